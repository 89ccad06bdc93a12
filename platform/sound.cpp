#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "platform/sound_player.h"

namespace {

// The player module's entry points; all null when it could not be loaded.
struct Module {
    SoundHasOutput has_output = nullptr;
    SoundPlayLoop play_loop = nullptr;
    SoundStop stop = nullptr;
};

Module load_module() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder : {QStringLiteral("."), kSoundPlayerInstallFolder}) {
        // Never unloaded: the sound effect it makes lives until the application object goes.
        auto* library = new QLibrary(QDir::cleanPath(program.filePath(folder + '/' + kSoundPlayerModule)));
        Module m{reinterpret_cast<SoundHasOutput>(library->resolve(kSoundHasOutput)),
                 reinterpret_cast<SoundPlayLoop>(library->resolve(kSoundPlayLoop)),
                 reinterpret_cast<SoundStop>(library->resolve(kSoundStop))};
        if (m.has_output && m.play_loop && m.stop) return m;
        delete library;
    }
    qWarning("The bell stays silent: its player module %s was not found beside the program.",
             qPrintable(kSoundPlayerModule));
    return {};
}

struct Player {
    bool playing = false;
    QByteArray current;  // the WAV being looped
    const Module* module = nullptr;  // set once the bell has rung where sound can be made
};

Player& player() {
    static Player p;
    return p;
}

// Headless runs and machines without an audio output or without the player module keep the
// state but make no sound. Asked when the bell first rings, so that start-up loads no audio.
bool silent() {
    static const bool value = [] {
        if (qEnvironmentVariable("EL_SILENT") == QLatin1String("1")) return true;
        if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) return true;
        if (!QCoreApplication::instance()) return true;
        static const Module module = load_module();
        if (!module.has_output || !module.has_output()) return true;
        player().module = &module;
        return false;
    }();
    return value;
}

}  // namespace

namespace sound {

void play_loop(const QByteArray& wav_bytes) {
    Player& p = player();
    if (wav_bytes.isEmpty()) return;
    if (p.playing && p.current == wav_bytes) return;
    if (!silent() && !p.module->play_loop(wav_bytes.constData(), wav_bytes.size())) {
        p.playing = false;
        p.current.clear();
        return;
    }
    p.playing = true;
    p.current = wav_bytes;
}

void stop() {
    Player& p = player();
    if (p.module) p.module->stop();
    p.playing = false;
}

bool is_playing() { return player().playing; }

}  // namespace sound
