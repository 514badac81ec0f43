/*
 * Boots the game on a recording audio backend and checks what the sound manager sends to it. Tests
 * edit the live configuration, request sounds or music, let time pass and then read the recorded
 * plays or the state of a voice. The manager's own counters, current track and filter are compared
 * with that record. Several tests stop the game's time scale to show that sound runs on real time,
 * and they set it back at the end.
 */
#include "Managers/SoundManager.h"
#include "Options/Config.h"
#include "Platform/Audio/AudioLowPassFilter.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Time.h"
#include "Startup/GameFixture.h"

using namespace Hexhold;

namespace {

class SoundFixture : public GameFixture {
protected:
    // The manager and the configuration are fetched only after the boot has finished. Clearing the
    // record comes last, so that nothing played during startup is counted in a test.
    void SetUp() override {
        GameFixture::SetUp();
        BootUntilInited();
        sound = Get<SoundManager>();
        config = Get<Config>();
        world->audio.ClearPlays();
    }
    // Returns a reference into the live configuration, so a change made through it affects the
    // next request. A missing type fails the test but still yields the first row, because a
    // reference has to refer to something.
    SoundConfig& Row(SoundType type) {
        for (SoundConfig& row : config->soundsConfig.Sounds)
            if (row.Type == type) return row;
        ADD_FAILURE() << ToString(type);
        return config->soundsConfig.Sounds.front();
    }
    // Matches the start of the source's name, so "Sound_Click" finds every clip of that kind and a
    // longer prefix a single clip. The entries are copies and stay valid when the record is
    // cleared.
    std::vector<Platform::RecordingAudioBackend::Played> Plays(const std::string& prefix) const {
        std::vector<Platform::RecordingAudioBackend::Played> found;
        for (const auto& p : world->audio.Plays())
            if (p.source.rfind(prefix, 0) == 0) found.push_back(p);
        return found;
    }

    SoundManager* sound = nullptr;
    Config* config = nullptr;
};

}  // namespace

TEST_F(SoundFixture, TenRapidClicksWithALimitOfThreePlayThreeCopiesTheLaterOnesDelayedAndDetuned) {
    SoundConfig& click = Row(SoundType::Click);
    // The limit and the single clip are set here, so the counts and the source names below do not
    // depend on the configured values.
    click.InstancesLimit = 3;
    click.AudioClips = {"Sounds/click.wav"};
    // Paused: the copies are counted off in real time all the same.
    Platform::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) sound->PlaySound(SoundType::Click);
    // The copies are counted at the moment of the request, before any frame runs, and the seven
    // calls over the limit leave no trace.
    EXPECT_EQ(sound->CurrentSoundsAmount(SoundType::Click), 3);
    world->Seconds(0.1);

    const auto plays = Plays("Sound_Click_click");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].pitch, 1.0f);
    EXPECT_EQ(plays[0].delay, 0.0f);
    EXPECT_EQ(plays[0].volume, click.Volume);
    // Only the first copy has exact values; the later ones are held to a range of pitch and delay.
    for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].pitch, 0.5f);
        EXPECT_LE(plays[i].pitch, 1.5f);
        EXPECT_GE(plays[i].delay, 0.02f);
        EXPECT_LE(plays[i].delay, 0.05f);
        EXPECT_NE(plays[i].voice, plays[0].voice) << "each copy has a source of its own";
    }
    world->Seconds(0.2);  // longer than the click and its delay
    EXPECT_EQ(sound->CurrentSoundsAmount(SoundType::Click), 0);
    sound->PlaySound(SoundType::Click);
    EXPECT_EQ(Plays("Sound_Click").back().pitch, 1.0f) << "the first copy again";
    EXPECT_LE(world->audio.LiveVoices(), 4) << "the released sources are reused";
    // The time scale is static, so a test that left it at 0 could stop the game time of later
    // ones.
    Platform::Time::SetTimeScale(1.0f);
}

TEST_F(SoundFixture, MissingConfigurationIsNamedAndNothingPlays) {
    struct Case {
        std::function<void()> breakIt;
        std::function<void()> play;
        std::string message;
    };
    // The cases run in order on one configuration and their damage adds up, so each one has to
    // break something the earlier ones left usable.
    const Case cases[] = {
        {[&] { std::erase_if(config->soundsConfig.Sounds, [](auto& r) { return r.Type == SoundType::Click; }); },
         [&] { sound->PlaySound(SoundType::Click); }, "Missing sound Click category in SoundsConfig!"},
        {[&] { Row(SoundType::Win).AudioClips.clear(); }, [&] { sound->PlaySound(SoundType::Win); },
         "Missing any sound Audio Clips of Win type in SoundsConfig!"},
        {[&] { config->soundsConfig.Music.clear(); }, [&] { sound->PlayMusic(MusicType::Level); },
         "Missing music Level category in SoundsConfig!"},
        {[&] {
             // The row exists but has no clips, which leads to a different message from the
             // missing row in the case before.
             config->soundsConfig.Music = {MusicConfig{MusicType::Lobby, {}, 1.0f}};
         },
         [&] { sound->PlayMusic(MusicType::Lobby); }, "Missing any music Audio Clips of Lobby type in SoundsConfig!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        c.breakIt();
        c.play();
        EXPECT_TRUE(world->Logged(c.message));
        // The record is not cleared between cases, so this also covers the ones before.
        EXPECT_TRUE(world->audio.Plays().empty());
    }
    // No case touched the Lose row, so the silence comes from the switch and not from a missing
    // clip.
    sound->SetSoundEnabled(false);
    sound->PlaySound(SoundType::Lose);
    world->Frames(5);
    EXPECT_TRUE(world->audio.Plays().empty()) << "sound switched off";
}

TEST_F(SoundFixture, TheMusicLoopsAndARepeatedRequestKeepsItRunning) {
    const MusicType before = sound->CurrentMusicType();
    // If the level track were already running, the first request below would be cancelled as a
    // repeat and nothing would be recorded.
    if (before == MusicType::Level) sound->PlayMusic(MusicType::Lobby);
    world->audio.ClearPlays();
    sound->PlayMusic(MusicType::Level);
    sound->PlayMusic(MusicType::Level);
    EXPECT_TRUE(world->Logged("Attempt to play the music of the same type: Level, cancelled"));
    const auto plays = Plays("Music_Level_music_level");
    // Two requests, one play: the second was refused and did not restart the track.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.45f);
    ASSERT_NE(sound->CurrentMusicSource(), nullptr);
    world->Seconds(20.0);  // past the track's end
    EXPECT_TRUE(sound->CurrentMusicSource()->isPlaying());
    EXPECT_EQ(world->audio.VoiceState(plays[0].voice).lowPass, 22000.0f) << "open";

    sound->SetMusicEnabled(false);
    // Switching music off pauses the voice and keeps it, so the same voice continues when music is
    // switched on again.
    EXPECT_TRUE(world->audio.VoiceState(plays[0].voice).paused);
    sound->SetMusicEnabled(true);
    EXPECT_FALSE(world->audio.VoiceState(plays[0].voice).paused);
    sound->PlayMusic(MusicType::Lobby);
    ASSERT_EQ(Plays("Music_Lobby_music_lobby").size(), 1u) << "another kind replaces the track";
    EXPECT_EQ(sound->CurrentMusicType(), MusicType::Lobby);
}

TEST_F(SoundFixture, TheLowPassTweensInUnscaledTimeWhilePaused) {
    if (sound->CurrentMusicType() != MusicType::Level) sound->PlayMusic(MusicType::Level);
    const int voice = Plays("Music_Level").back().voice;
    // With the time scale at 0, the filter can only move if its tween runs on unscaled time.
    Platform::Time::SetTimeScale(0.0f);
    sound->ApplyLowPass(true);
    world->Seconds(0.15);
    const float halfway = sound->CurrentMusicLowPassFilter()->cutoffFrequency();
    // After 0.15 s the cutoff must lie strictly between open and muffled, and after 0.35 s exactly
    // at 1000. That rejects both a jump and a tween that takes too long.
    EXPECT_LT(halfway, 22000.0f);
    EXPECT_GT(halfway, 1000.0f);
    world->Seconds(0.2);
    EXPECT_EQ(sound->CurrentMusicLowPassFilter()->cutoffFrequency(), 1000.0f);
    // The filter component and the backend's voice are checked separately, since a changed
    // component alone would not be heard.
    EXPECT_EQ(world->audio.VoiceState(voice).lowPass, 1000.0f) << "the device muffles the track";
    sound->ApplyLowPass(false);
    world->Seconds(0.35);
    EXPECT_EQ(world->audio.VoiceState(voice).lowPass, 22000.0f);
    Platform::Time::SetTimeScale(1.0f);
}
