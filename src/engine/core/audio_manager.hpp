#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine_core.hpp"
#include "engine/core/mixer.hpp"

namespace kalvor {

struct AudioSetting {
  float TotalVolume = 1;
  float BGMVolume = 0.5f;
  float SEVolume = 0.5f;
  float VoiceVolume = 0.5f;
};

// Music, effects and voice, with volumes that are kept in the preferences. Any layer may call it at
// any time: without a mixer it is simply silent. A clip is an asset address, such as
// "Assets/BuildSource/Music/Main Theme.mp3".
class AudioManager : public BehaviourSingleton<AudioManager> {
 public:
  void SetMixer(std::shared_ptr<IMixer> mixer);

  // Fades in; a clip that is already playing goes on from where it is.
  void PlayBGM(std::string_view clip, float fadeTime, bool recordBGM);
  void RePlayLastBGM();
  // Fades out, but the clip runs on silently.
  void StopBGM(float time);

  // A file of the music folder by name, such as "hit.wav"; at most once in any half second.
  void PlayEffect(std::string_view file);
  // By full address, however recently it was played.
  void PlayEffectClip(std::string_view clip);
  void PlayVoice(std::string_view clip);

  void SetTotalVolume(int percent);
  void SetBGMVolume(int percent, float fadeTime);
  void SetSEVolume(int percent, float fadeTime);
  void SetVoiceVolume(int percent, float fadeTime);
  const AudioSetting& AudioConfigs() const { return settings_; }

  void Awake() override;
  void Update() override;

 private:
  struct Fade {
    float from = 0;
    float to = 0;
    double start = 0;
    double duration = 0;

    float VolumeAt(double time) const;
  };

  void ChangeVolume(float& volume, int percent, float fadeTime);
  void ApplyVolumes(float fadeTime);
  void FadeTo(AudioSource source, float volume, float seconds);
  void PushVolume(AudioSource source);
  void SaveSettings() const;

  std::shared_ptr<IMixer> mixer_;
  AudioSetting settings_;
  std::array<Fade, 3> fades_;
  std::string currentBGM_;
  std::string lastBGM_;
  std::map<std::string, double, std::less<>> effectStartTimes_;
};

}  // namespace kalvor
