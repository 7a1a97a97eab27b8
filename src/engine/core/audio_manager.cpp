/*
 * Plays music, effects and voice through an optional mixer and fades the volume of each source. A
 * request becomes a Fade in fades_, which FadeTo fills and PushVolume hands to the mixer at once;
 * Update pushes it again each frame until it ends. Without a mixer the fades and settings still
 * change, so SetMixer can bring a new mixer up to date. A settings change runs through
 * ChangeVolume, which stores the factor, restarts the fades and writes the preferences.
 */
#include "engine/core/audio_manager.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_clock.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/preferences.hpp"

namespace kalvor {
namespace {

constexpr std::string_view kSettingsKey = "AudioSettings";
constexpr const char* kMusicFolder = "Assets/BuildSource/Music/";
constexpr double kEffectRepeatSeconds = 0.5;
constexpr AudioSource kSources[] = {AudioSource::Music, AudioSource::Effect, AudioSource::Voice};

// The names are the JSON keys for both reading and writing, so a renamed key loses its stored
// value and falls back to the default.
constexpr std::pair<const char*, float AudioSetting::*> kStoredVolumes[] = {
    {"TotalVolume", &AudioSetting::TotalVolume},
    {"BGMVolume", &AudioSetting::BGMVolume},
    {"SEVolume", &AudioSetting::SEVolume},
    {"VoiceVolume", &AudioSetting::VoiceVolume},
};

// Real time: sound goes on while a battle is paused.
double Now() { return GameClock::UnscaledTime(); }

// Whatever cannot be read keeps its default.
AudioSetting ParseSettings(const std::string& text) {
  // Text that does not parse gives a discarded value, for which contains is false, so every
  // default stays.
  const Json stored = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  AudioSetting settings;
  for (const auto& [name, volume] : kStoredVolumes) {
    if (stored.contains(name) && stored[name].is_number()) settings.*volume = stored[name].get<float>();
  }
  return settings;
}

}  // namespace

float AudioManager::Fade::VolumeAt(double time) const {
  // A duration of 0 means a finished fade, which also keeps the division below from dividing by
  // zero. From 0 to 0.5 over 2 seconds, the volume 1 second in is 0.25.
  if (duration <= 0 || time >= start + duration) return to;
  return from + (to - from) * static_cast<float>((time - start) / duration);
}

void AudioManager::Awake() {
  // On a first run the defaults are written, so the read below finds the key.
  if (!Preferences::HasKey(kSettingsKey)) SaveSettings();
  settings_ = ParseSettings(Preferences::GetString(kSettingsKey));
  ApplyVolumes(0);
}

void AudioManager::Update() {
  for (const AudioSource source : kSources) {
    Fade& fade = fades_[static_cast<int>(source)];
    if (fade.duration <= 0) continue;
    // Ending the fade before the push makes the last pushed volume exactly the target; later
    // frames then skip this source.
    if (Now() >= fade.start + fade.duration) fade.duration = 0;
    PushVolume(source);
  }
}

void AudioManager::SetMixer(std::shared_ptr<IMixer> mixer) {
  mixer_ = std::move(mixer);
  // The new mixer has not been told to play anything. Forgetting the clip lets the next PlayBGM
  // start it, even when it is the same one.
  currentBGM_.clear();
  for (const AudioSource source : kSources) PushVolume(source);
}

void AudioManager::PlayBGM(std::string_view clip, float fadeTime, bool recordBGM) {
  // This comes before the check for the same clip, so a clip that StopBGM silenced becomes audible
  // again without restarting.
  FadeTo(AudioSource::Music, settings_.TotalVolume * settings_.BGMVolume, fadeTime);
  if (clip == currentBGM_) return;
  currentBGM_ = clip;
  if (mixer_) mixer_->Play(AudioSource::Music, clip);
  if (recordBGM) lastBGM_ = clip;
}

void AudioManager::RePlayLastBGM() {
  if (!lastBGM_.empty()) PlayBGM(lastBGM_, 0.5f, false);
}

void AudioManager::StopBGM(float time) { FadeTo(AudioSource::Music, 0, time); }

void AudioManager::PlayEffect(std::string_view file) {
  if (!mixer_) return;
  const auto last = effectStartTimes_.find(file);
  if (last != effectStartTimes_.end() && Now() - last->second < kEffectRepeatSeconds) return;
  // The time is noted only when Play reports success, so a failed effect may be tried again at
  // once. One started at 10.0 is dropped at 10.3 and plays again at 10.5.
  if (mixer_->Play(AudioSource::Effect, std::string(kMusicFolder).append(file))) {
    effectStartTimes_[std::string(file)] = Now();
  }
}

void AudioManager::PlayEffectClip(std::string_view clip) {
  if (mixer_) mixer_->Play(AudioSource::Effect, clip);
}

void AudioManager::PlayVoice(std::string_view clip) {
  if (mixer_) mixer_->Play(AudioSource::Voice, clip);
}

void AudioManager::SetTotalVolume(int percent) { ChangeVolume(settings_.TotalVolume, percent, 0); }
void AudioManager::SetBGMVolume(int percent, float fadeTime) { ChangeVolume(settings_.BGMVolume, percent, fadeTime); }
void AudioManager::SetSEVolume(int percent, float fadeTime) { ChangeVolume(settings_.SEVolume, percent, fadeTime); }
void AudioManager::SetVoiceVolume(int percent, float fadeTime) {
  ChangeVolume(settings_.VoiceVolume, percent, fadeTime);
}

void AudioManager::ChangeVolume(float& volume, int percent, float fadeTime) {
  // The reference points into settings_, so it must be written before ApplyVolumes and
  // SaveSettings read it. A percent of 50 is stored as 0.5.
  volume = static_cast<float>(percent) / 100;
  ApplyVolumes(fadeTime);
  SaveSettings();
}

void AudioManager::ApplyVolumes(float fadeTime) {
  FadeTo(AudioSource::Music, settings_.BGMVolume * settings_.TotalVolume, fadeTime);
  FadeTo(AudioSource::Effect, settings_.SEVolume * settings_.TotalVolume, fadeTime);
  FadeTo(AudioSource::Voice, settings_.VoiceVolume * settings_.TotalVolume, fadeTime);
}

void AudioManager::FadeTo(AudioSource source, float volume, float seconds) {
  Fade& fade = fades_[static_cast<int>(source)];
  // Starting from the present volume avoids a jump when one fade interrupts another.
  fade = {.from = fade.VolumeAt(Now()), .to = volume, .start = Now(), .duration = seconds};
  PushVolume(source);
}

void AudioManager::PushVolume(AudioSource source) {
  if (!mixer_) return;
  const float volume = fades_[static_cast<int>(source)].VolumeAt(Now());
  // Keeps the mixer's volume within 0 to 1, even if the settings multiply to more.
  mixer_->SetVolume(source, volume > 0 ? std::min(volume, 1.0f) : 0);
}

void AudioManager::SaveSettings() const {
  Json stored;
  for (const auto& [name, volume] : kStoredVolumes) stored[name] = settings_.*volume;
  Preferences::SetString(kSettingsKey, stored.dump());
  Preferences::Save();
}

}  // namespace kalvor
