// The bell's player module: the names the loader resolves are the ones the module exports.
#include <gtest/gtest.h>

#include <QLibrary>

#include "platform/sound_player.h"

TEST(SoundPlayerModule, ExportsEveryEntryPointTheLoaderResolves) {
    QLibrary module(QStringLiteral(EL_SOUND_PLAYER));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    const auto has_output = reinterpret_cast<SoundHasOutput>(module.resolve(kSoundHasOutput));
    const auto play_loop = reinterpret_cast<SoundPlayLoop>(module.resolve(kSoundPlayLoop));
    const auto stop = reinterpret_cast<SoundStop>(module.resolve(kSoundStop));
    ASSERT_TRUE(has_output && play_loop && stop);
    has_output();  // either answer is right; asking must not need anything else set up
    stop();        // stopping before anything played is harmless
}
