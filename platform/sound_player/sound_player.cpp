// The bell's player: loops a WAV with QSoundEffect. Built as a module of its own so that only
// a ringing bell brings Qt Multimedia and the audio system into the process.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>
#include <type_traits>

#include "platform/sound_player.h"

namespace {

struct Player {
    // QSoundEffect plays only from a file or URL; the file lives as long as it is used.
    std::unique_ptr<QTemporaryFile> file;
    // Owned by the application object, so it goes before the audio system does.
    QPointer<QSoundEffect> effect;
};

Player& player() {
    static Player p;
    return p;
}

}  // namespace

extern "C" {

Q_DECL_EXPORT bool el_sound_has_output() { return !QMediaDevices::audioOutputs().isEmpty(); }

Q_DECL_EXPORT bool el_sound_play_loop(const char* bytes, long long size) {
    Player& p = player();
    if (p.effect) p.effect->stop();
    auto file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("el_sound_XXXXXX.wav")));
    if (!file->open() || file->write(bytes, size) != size || !file->flush()) return false;
    if (!p.effect) p.effect = new QSoundEffect(QCoreApplication::instance());
    p.effect->setSource(QUrl::fromLocalFile(file->fileName()));
    p.effect->setLoopCount(QSoundEffect::Infinite);
    p.effect->play();
    p.file = std::move(file);
    return true;
}

Q_DECL_EXPORT void el_sound_stop() {
    if (player().effect) player().effect->stop();
}

}  // extern "C"

// The loader resolves these names; a changed signature fails to compile here.
static_assert(std::is_same_v<decltype(&el_sound_has_output), SoundHasOutput>);
static_assert(std::is_same_v<decltype(&el_sound_play_loop), SoundPlayLoop>);
static_assert(std::is_same_v<decltype(&el_sound_stop), SoundStop>);
