/*
 * Plays music, voice and effects through SDL_mixer. Music has its own stream, voice has one
 * reserved channel and effects share the rest. Clips are loaded on first use and then kept until
 * the mixer goes, when they are freed before the device is closed. If the device does not open,
 * the mixer is discarded and the caller gets null.
 */
#include "platform/sdl_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("Mixer");
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
constexpr int kVoiceChannel = 0;  // The others play effects.

// Loads each clip once, so a missing one is also reported once.
template <class Clip, Clip* (*Load)(const char*), void (*Free)(Clip*)>
class ClipCache {
 public:
  Clip* Get(std::string_view address) {
    // A failed load stays in the map as a null entry, so later calls return null without trying
    // the disk again.
    const auto [entry, isNew] = clips_.try_emplace(std::string(address), nullptr, Free);
    if (isNew) {
      entry->second.reset(Load(AssetPath(address).c_str()));
      if (!entry->second) kLogger.Error("Cannot load {0}: {1}", address, Mix_GetError());
    }
    return entry->second.get();
  }

 private:
  std::map<std::string, std::unique_ptr<Clip, void (*)(Clip*)>> clips_;
};

class Device {
 public:
  Device() {
    // SDL would turn Ctrl+C and SIGTERM into events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, /*channels=*/2, kBufferFrames) == 0;
    if (!isOpen_) kLogger.Info("No sound device, so the game is silent: {0}", SDL_GetError());
  }
  ~Device() {
    // Closes only what was opened; the two calls below also run after a failed start.
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool IsOpen() const { return isOpen_; }

 private:
  bool isOpen_;
};

class SdlMixer : public IMixer {
 public:
  SdlMixer() {
    if (!IsOpen()) return;
    Mix_AllocateChannels(kChannels);
    // Reserving channel 0 keeps it out of the choice that SDL_mixer makes for channel -1, so an
    // effect never takes the voice's place.
    Mix_ReserveChannels(kVoiceChannel + 1);
  }

  bool IsOpen() const { return device_.IsOpen(); }

  bool Play(AudioSource source, std::string_view clip) override {
    if (source == AudioSource::Music) return PlayMusic(clip);
    Mix_Chunk* sound = sounds_.Get(clip);
    // With every channel busy, one more effect would not be heard anyway.
    if (sound) Mix_PlayChannel(source == AudioSource::Voice ? kVoiceChannel : -1, sound, /*loops=*/0);
    return sound != nullptr;
  }

  void SetVolume(AudioSource source, float volume) override {
    // Maps 0 to 1 onto SDL_mixer's range of 0 to 128. The added half is for rounding: 0.3 gives
    // 38.4, so 38.9 is converted.
    const int level = ToInt(volume * MIX_MAX_VOLUME + 0.5f);
    switch (source) {
      case AudioSource::Music: Mix_VolumeMusic(level); break;
      case AudioSource::Voice: Mix_Volume(kVoiceChannel, level); break;
      case AudioSource::Effect:
        // Set channel by channel, from 1 to 23, because addressing all of them at once would
        // change the voice too.
        for (int channel = kVoiceChannel + 1; channel < kChannels; ++channel) Mix_Volume(channel, level);
        break;
    }
  }

 private:
  bool PlayMusic(std::string_view clip) {
    // The old music stops even when the new clip cannot be loaded.
    Mix_HaltMusic();
    Mix_Music* music = music_.Get(clip);
    return music && Mix_PlayMusic(music, /*loops=*/-1) == 0;
  }

  Device device_;  // Outlives the clips.
  ClipCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music_;
  ClipCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> sounds_;
};

}  // namespace

std::shared_ptr<IMixer> OpenSdlMixer() {
  auto mixer = std::make_shared<SdlMixer>();
  return mixer->IsOpen() ? mixer : nullptr;
}

}  // namespace kalvor
