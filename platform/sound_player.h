#pragma once
// The entry points of the bell's player module (platform/sound_player/), which alone links
// Qt Multimedia. The program loads it when the bell first rings, so start-up never maps the
// audio libraries; sound.cpp is its one loader.
#include <QString>

extern "C" {
// True when the system has an audio output to play on.
using SoundHasOutput = bool (*)();
// Starts looping the WAV held in bytes (size bytes); false when it could not be started.
using SoundPlayLoop = bool (*)(const char* bytes, long long size);
using SoundStop = void (*)();
}

inline constexpr const char* kSoundHasOutput = "el_sound_has_output";
inline constexpr const char* kSoundPlayLoop = "el_sound_play_loop";
inline constexpr const char* kSoundStop = "el_sound_stop";

// The module's base name (QLibrary adds "lib" and ".so"), looked for beside the program and then
// in the folder the install puts it in, relative to the program's.
inline const QString kSoundPlayerModule = QStringLiteral("el_sound_player");
inline const QString kSoundPlayerInstallFolder = QStringLiteral("../lib/ampelora");
