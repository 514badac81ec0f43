/*
 * Boots the game and follows its sound manager through the log: a played sound, a silenced one,
 * entries missing from the configuration, and the low-pass switch. The steps share one log and one
 * configuration, so their order matters.
 */
#include "Managers/SoundManager.h"
#include "Options/Config.h"
#include "Startup/GameFixture.h"

using namespace Hexhold;

TEST_F(GameFixture, TheSoundManagerPlaysConfiguredKindsAndNamesTheMissingOnes) {
    BootUntilInited();
    auto* sound = Get<SoundManager>();
    auto* config = Get<Config>();
    ASSERT_EQ(SoundManager::Instance, sound) << "set by its Init";

    sound->PlaySound(SoundType::Win);
    EXPECT_TRUE(world->Logged("Sound Win"));
    sound->SetSoundEnabled(false);
    // Lose has not been played before, so its line can only come from this call; the log is not
    // cleared between steps.
    sound->PlaySound(SoundType::Lose);
    EXPECT_FALSE(world->Logged("Sound Lose")) << "sound switched off";
    sound->SetSoundEnabled(true);

    // Erasing the first entry moves Win to the front, which the front() call below relies on.
    config->soundsConfig.Sounds.erase(config->soundsConfig.Sounds.begin());  // Click
    sound->PlaySound(SoundType::Click);
    EXPECT_TRUE(world->Logged("Missing sound Click category in SoundsConfig!"));
    config->soundsConfig.Sounds.front().AudioClips.clear();  // Win
    sound->PlaySound(SoundType::Win);
    EXPECT_TRUE(world->Logged("Missing any sound Audio Clips of Win type in SoundsConfig!"));
    sound->PlayMusic(MusicType::Undefined);
    EXPECT_TRUE(world->Logged("Missing music Undefined category in SoundsConfig!"));

    sound->ApplyLowPass(true);
    sound->ApplyLowPass(true);
    EXPECT_TRUE(sound->IsLowPass());
    sound->ApplyLowPass(false);
    EXPECT_EQ(world->CountLogged("Music low-pass on"), 1) << "only a change is logged";
    EXPECT_EQ(world->CountLogged("Music low-pass off"), 1);
}
