#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio_manager.hpp"

namespace kalvor {

// Notes what the game plays: `auto mixer = RecordingMixer::Install();`.
struct RecordingMixer : IMixer {
  static std::shared_ptr<RecordingMixer> Install() {
    auto mixer = std::make_shared<RecordingMixer>();
    AudioManager::Instance().SetMixer(mixer);
    return mixer;
  }

  bool Play(AudioSource, std::string_view clip) override {
    played.emplace_back(clip.substr(clip.rfind('/') + 1));
    return true;
  }
  void SetVolume(AudioSource source, float volume) override { volumes[source] = volume; }

  // File names, without their folder.
  std::vector<std::string> played;
  std::map<AudioSource, float> volumes;
};

}  // namespace kalvor
