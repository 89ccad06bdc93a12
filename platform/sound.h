#pragma once
// Looping a WAV held in memory (the bell). Silent where no audio device exists.
#include <QByteArray>

namespace sound {
// Starts looping the WAV; does nothing when it is already looping the same sound.
void play_loop(const QByteArray& wav_bytes);
void stop();
bool is_playing();
}  // namespace sound
