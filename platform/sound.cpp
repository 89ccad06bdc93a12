#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>

namespace {

struct Player {
    bool playing = false;
    QByteArray current;  // the WAV being looped
    // QSoundEffect plays only from a file or URL; the file lives as long as it is used.
    std::unique_ptr<QTemporaryFile> file;
    // Owned by the application object, so it goes before the audio system does.
    QPointer<QSoundEffect> effect;
};

Player& player() {
    static Player p;
    return p;
}

// Headless runs and machines without an audio output keep the state but make no sound.
bool silent() {
    static const bool value = [] {
        if (qEnvironmentVariable("EL_SILENT") == QLatin1String("1")) return true;
        if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) return true;
        if (!QCoreApplication::instance()) return true;
        return QMediaDevices::audioOutputs().isEmpty();
    }();
    return value;
}

bool start_effect(Player& p, const QByteArray& wav) {
    auto file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("el_sound_XXXXXX.wav")));
    if (!file->open() || file->write(wav) != wav.size() || !file->flush()) return false;
    if (!p.effect) p.effect = new QSoundEffect(QCoreApplication::instance());
    p.effect->stop();
    p.effect->setSource(QUrl::fromLocalFile(file->fileName()));
    p.effect->setLoopCount(QSoundEffect::Infinite);
    p.effect->play();
    p.file = std::move(file);
    return true;
}

}  // namespace

namespace sound {

void play_loop(const QByteArray& wav_bytes) {
    Player& p = player();
    if (wav_bytes.isEmpty()) return;
    if (p.playing && p.current == wav_bytes) return;
    if (!silent()) {
        if (p.effect) p.effect->stop();
        if (!start_effect(p, wav_bytes)) {
            p.playing = false;
            p.current.clear();
            return;
        }
    }
    p.playing = true;
    p.current = wav_bytes;
}

void stop() {
    Player& p = player();
    if (p.effect) p.effect->stop();
    p.playing = false;
}

bool is_playing() { return player().playing; }

}  // namespace sound
