#pragma once

#include <string>
#include <string_view>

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

}  // namespace Converter

namespace Path {

std::string GetRegularPath(std::string_view path);
// A "file:///" URL, unless the path has a scheme already.
std::string GetRemotePath(std::string_view path);
// Removes the empty folders in it, and then the folder itself if nothing is left; false when something stays.
bool RemoveEmptyDirectory(const std::string& directory);

}  // namespace Path
}  // namespace kalvor::Utility
