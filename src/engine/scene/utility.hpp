#pragma once

#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace kalvor::Utility {

// The conversions raise until the density is set, which the stage does.
namespace Converter {

float ScreenDpi();
// A screen that reports no density counts as 96.
void SetScreenDpi(float reported);

float GetCentimetersFromPixels(float pixels);
float GetPixelsFromCentimeters(float centimeters);
float GetInchesFromPixels(float pixels);
float GetPixelsFromInches(float inches);

inline constexpr bool IsLittleEndian = std::endian::native == std::endian::little;

// Numbers as bytes, in the machine's order. Each raises when the bytes do not reach.
void CheckRange(std::size_t available, int startIndex, std::size_t needed);

template <class T>
  requires std::is_arithmetic_v<T>
void GetBytes(T value, std::span<std::byte> buffer, int startIndex = 0) {
  CheckRange(buffer.size(), startIndex, sizeof value);
  std::memcpy(buffer.data() + startIndex, &value, sizeof value);
}

template <class T>
  requires std::is_arithmetic_v<T>
std::vector<std::byte> GetBytes(T value) {
  std::vector<std::byte> bytes(sizeof value);
  GetBytes(value, bytes);
  return bytes;
}

template <class T>
  requires std::is_arithmetic_v<T>
T GetValue(std::span<const std::byte> bytes, int startIndex = 0) {
  CheckRange(bytes.size(), startIndex, sizeof(T));
  if constexpr (std::is_same_v<T, bool>) return bytes[startIndex] != std::byte{};
  T value;
  std::memcpy(&value, bytes.data() + startIndex, sizeof value);
  return value;
}

// Texts as UTF-8.
std::vector<std::byte> GetBytes(std::string_view text);
std::string GetString(std::span<const std::byte> bytes);

}  // namespace Converter

// One block of scratch memory for the whole process.
namespace Marshal {

int CachedHGlobalSize();
// The block, grown to `size` bytes if it was smaller; what it held is then lost.
std::span<std::byte> EnsureCachedHGlobalSize(int size);
void FreeCachedHGlobal();

}  // namespace Marshal

namespace SceneObjectUtils {

// A sibling made anew from the template of `source`, with its name, place, size, rotation and scale but none of its
// components. A part of a layout has no template of its own: that is logged and yields nothing.
SceneObject CloneObject(const SceneObject& source);

}  // namespace SceneObjectUtils

namespace Encryption {

// Repeats the key along the bytes; doing it twice restores them.
void Xor(std::span<std::byte> bytes, std::span<const std::byte> key);

}  // namespace Encryption

namespace Path {

std::string GetRegularPath(std::string_view path);
// A "file:///" URL, unless the path has a scheme already.
std::string GetRemotePath(std::string_view path);
// Removes the empty folders in it, and then the folder itself if nothing is left; false when something stays.
bool RemoveEmptyDirectory(const std::string& directory);

}  // namespace Path
}  // namespace kalvor::Utility
