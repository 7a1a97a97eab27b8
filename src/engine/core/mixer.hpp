#pragma once

#include <string_view>

namespace kalvor {

enum class AudioSource { Music, Effect, Voice };

// The sound device. Clips are named by their asset address.
class IMixer {
 public:
  virtual ~IMixer() = default;

  // Music loops; music and voice replace what they played; effects overlap. False, with the reason
  // in the log, when the clip cannot be loaded.
  virtual bool Play(AudioSource source, std::string_view clip) = 0;
  // From 0 to 1; also changes what is playing.
  virtual void SetVolume(AudioSource source, float volume) = 0;
};

}  // namespace kalvor
