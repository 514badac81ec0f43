/*
 * Tests the settings a player switches during a level: the game speed, which has to survive a
 * pause but not a new level, and the sound and music switches, which have to survive a restart.
 * Booting a second time within a test replaces the whole world but keeps the store, so only saved
 * settings carry over.
 */
#include "Managers/PauseManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SoundManager.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Time.h"
#include "ResultPanelFixture.h"

using namespace Hexhold;

TEST_F(ResultPanelFixture, TheFastForwardDoublesTheGameSpeedAndAPauseStillStopsIt) {
    BootIntoLevel(1);
    // Forgets the sounds of booting, so that the press alone is counted.
    world->audio.ClearPlays();
    ASSERT_TRUE(Press("SpeedButton"));
    EXPECT_EQ(Platform::Time::timeScale(), 2.0f);
    EXPECT_EQ(world->PlayedSounds("Click"), 1) << "every button clicks";
    Get<ScenesLoader>()->LoadScene(SceneType::PausePanel);
    world->Seconds(0.5);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Press("ContinueButton"));
    world->Seconds(0.5);
    EXPECT_EQ(Platform::Time::timeScale(), 2.0f) << "the unpause goes back to the chosen speed";
    ASSERT_TRUE(Press("SpeedButton"));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    // The speed is raised again so that the normal speed after the next boot cannot be a leftover.
    Get<PauseManager>()->SetGameSpeed(2.0f);
    BootIntoLevel(1);  // the next level, from the lobby's restart of the main scene
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f) << "each level starts at normal speed";
}

TEST_F(ResultPanelFixture, TheSoundSwitchesApplyAndOutliveARestart) {
    BootIntoLevel(1);
    Get<ScenesLoader>()->LoadScene(SceneType::PausePanel);
    world->Seconds(0.5);
    auto* sound = Get<SoundManager>();
    ASSERT_TRUE(Press("SoundToggle"));
    ASSERT_TRUE(Press("MusicToggle"));
    EXPECT_FALSE(sound->SoundEnabled);
    EXPECT_FALSE(sound->MusicEnabled);
    ASSERT_NE(sound->CurrentMusicSource(), nullptr);
    EXPECT_TRUE(sound->CurrentMusicSource()->isPaused());
    EXPECT_EQ(store.GetString(ProgressManager::SOUND_SETTINGS_INFO), "{\n  \"sound\": false,\n  \"music\": false\n}");
    BootIntoLevel(1);
    // The manager is fetched again because the earlier pointer belonged to the world that the
    // second boot destroyed.
    EXPECT_FALSE(Get<SoundManager>()->SoundEnabled) << "read back at start-up";
    EXPECT_FALSE(Get<SoundManager>()->MusicEnabled);
    ASSERT_TRUE(Press("SpeedButton"));
    EXPECT_EQ(world->PlayedSounds("Click"), 0);
}
