/*
 * Checks volume settings, repeated effects and music fades against a recording mixer. Time moves
 * through Pass, so fades and intervals have exact values. A source sounds at the total volume
 * times its own volume.
 */
#include "engine/core/audio_manager.hpp"

#include <gmock/gmock.h>

#include "engine/core/game_clock.hpp"
#include "engine/core/preferences.hpp"
#include "support/fresh_process.hpp"
#include "support/recording_mixer.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using AudioManagerTest = FreshProcessTest;

// The clock steps first, so that the update sees the new time.
void Pass(double seconds) {
  GameClock::Step(seconds);
  EngineCore::Instance().Update();
}

TEST_F(AudioManagerTest, VolumesSurviveARestartAndAnUnreadableRecordGivesTheDefaults) {
  AudioManager::Instance().SetBGMVolume(0, 0);
  AudioManager::Instance().SetTotalVolume(50);
  const std::string stored = Preferences::GetString("AudioSettings");
  EXPECT_EQ(stored, R"({"TotalVolume":0.5,"BGMVolume":0.0,"SEVolume":0.5,"VoiceVolume":0.5})");

  // The stored record gives 0.5 × 0.5 = 0.25 for effects. A value of the wrong type falls back to
  // its default of 0.5, and 7 is capped at 1.
  const struct {
    std::string text;
    float music, effect;
  } cases[] = {{stored, 0, 0.25f}, {"{broken", 0.5f, 0.5f}, {R"({"BGMVolume":"loud","SEVolume":7})", 0.5f, 1}};
  for (const auto& [text, music, effect] : cases) {
    ResetProcessState();
    Preferences::SetString("AudioSettings", text);
    const auto mixer = RecordingMixer::Install();
    EXPECT_EQ(mixer->volumes[AudioSource::Music], music) << text;
    EXPECT_EQ(mixer->volumes[AudioSource::Effect], effect) << text;
  }
}

TEST_F(AudioManagerTest, AnEffectSoundsOnceInHalfASecondOfRealTime) {
  const auto mixer = RecordingMixer::Install();
  // A time scale of 0 stops game time, so the half second must come from real time: hit.wav is
  // dropped at 0.1 s and sounds again at 0.6 s. The clip has no such limit.
  GameClock::SetTimeScale(0);
  for (const double gap : {0.0, 0.1, 0.5}) {
    Pass(gap);
    AudioManager::Instance().PlayEffect("hit.wav");
    AudioManager::Instance().PlayEffectClip("Assets/dice.mp3");
  }
  EXPECT_THAT(mixer->played, ElementsAre("hit.wav", "dice.mp3", "dice.mp3", "hit.wav", "dice.mp3"));
}

TEST_F(AudioManagerTest, StoppedMusicFadesBackInWithoutRestarting) {
  const auto mixer = RecordingMixer::Install();
  AudioManager& audio = AudioManager::Instance();
  audio.PlayBGM("Assets/map.mp3", 0, true);
  audio.StopBGM(1);
  Pass(0.5);
  EXPECT_FLOAT_EQ(mixer->volumes[AudioSource::Music], 0.25f);
  // The fade in starts from the level reached, 0.25, so half of it gives 0.375.
  audio.PlayBGM("Assets/map.mp3", 1, true);
  Pass(0.5);
  EXPECT_FLOAT_EQ(mixer->volumes[AudioSource::Music], 0.375f);
  Pass(3);
  EXPECT_FLOAT_EQ(mixer->volumes[AudioSource::Music], 0.5f);

  audio.PlayBGM("Assets/battle.mp3", 0, false);
  audio.RePlayLastBGM();
  EXPECT_THAT(mixer->played, ElementsAre("map.mp3", "battle.mp3", "map.mp3"));
}

}  // namespace
}  // namespace kalvor
