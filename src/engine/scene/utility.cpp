/*
 * Holds small helpers for lengths on screen, raw bytes, cloning of scene objects and file paths.
 * The density and the scratch block live in process-wide slots, so their callers share them:
 * SetScreenDpi has to run before a length is converted, and growing the scratch block affects
 * whoever still holds a span of it.
 */
#include "engine/scene/utility.hpp"

#include <QDir>
#include <QQuickItem>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor::Utility {
namespace {

constexpr float kDefaultDpi = 96;

struct Density {
  float dpi = 0;
};

struct Scratch {
  std::vector<std::byte> block;
};

float KnownDpi() {
  if (Converter::ScreenDpi() <= 0) throw std::logic_error("You must set screen DPI first.");
  return Converter::ScreenDpi();
}

}  // namespace

float Converter::ScreenDpi() { return ProcessSlot<Density>::Get().dpi; }
void Converter::SetScreenDpi(float reported) {
  // Zero, negative values and NaN all fail the comparison and become 96, so KnownDpi stops
  // throwing after the first call.
  ProcessSlot<Density>::Get().dpi = reported > 0 ? reported : kDefaultDpi;
}

float Converter::GetCentimetersFromPixels(float pixels) { return pixels * 2.54f / KnownDpi(); }
// The factor is 1 / 2.54, the inverse of the conversion above: at 96 dpi, 2.54 centimeters give
// about 96 pixels.
float Converter::GetPixelsFromCentimeters(float centimeters) { return centimeters * 0.3937008f * KnownDpi(); }
float Converter::GetInchesFromPixels(float pixels) { return pixels / KnownDpi(); }
float Converter::GetPixelsFromInches(float inches) { return inches * KnownDpi(); }

void Converter::CheckRange(std::size_t available, int startIndex, std::size_t needed) {
  // The sign is tested first because the sum is unsigned: -1 + 4 would wrap round to 3 and pass
  // for a buffer of 8. With index 5 the sum is 9, which throws.
  if (startIndex < 0 || startIndex + needed > available) throw std::out_of_range("Start index is invalid.");
}

std::vector<std::byte> Converter::GetBytes(std::string_view text) {
  const auto bytes = std::as_bytes(std::span(text));
  return {bytes.begin(), bytes.end()};
}

std::string Converter::GetString(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

int Marshal::CachedHGlobalSize() { return CountOf(ProcessSlot<Scratch>::Get().block); }

std::span<std::byte> Marshal::EnsureCachedHGlobalSize(int size) {
  if (size < 0) throw std::invalid_argument("Ensure size is invalid.");
  auto& block = ProcessSlot<Scratch>::Get().block;
  // The block never shrinks here, and the whole of it is returned: asking for 100 and then 40
  // yields 100 bytes both times. Growing replaces the storage, so spans handed out earlier become
  // invalid.
  if (CountOf(block) < size) block = std::vector<std::byte>(size);
  return block;
}

void Marshal::FreeCachedHGlobal() { ProcessSlot<Scratch>::Destroy(); }

SceneObject SceneObjectUtils::CloneObject(const SceneObject& source) {
  if (!source) return {};
  QQuickItem& item = *source.Item();
  QQmlComponent* origin = Stage::TemplateOf(item);
  // An item made from QML has a context, and a bare QQuickItem could not stand in for it. An item
  // without one was made in C++, and a plain new item is enough.
  if (!origin && qmlContext(&item)) {
    LogUtils::LogError("'{0}' has no template to be cloned from.", source.Name());
    return {};
  }
  const SceneObject clone =
      origin ? Stage::Instantiate(*origin, *item.parentItem()) : new QQuickItem(item.parentItem());
  clone.SetName(source.Name()).SetPosition(source.Position()).SetSize(source.Size());
  return clone.SetRotation(item.rotation()).SetScale(item.scale());
}

void Encryption::Xor(std::span<std::byte> bytes, std::span<const std::byte> key) {
  // The key index wraps: with a key of 3 bytes, bytes[4] meets key[1]. An empty key ends the loop
  // at once, before the modulo could divide by zero, and leaves the bytes as they are.
  for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
}

std::string Path::GetRegularPath(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

std::string Path::GetRemotePath(std::string_view path) {
  const std::string regular = GetRegularPath(path);
  return Contains(regular, "://") ? regular : ReplaceAll("file:///" + regular, "file:////", "file:///");
}

bool Path::RemoveEmptyDirectory(const std::string& directory) {
  // QDir takes an empty name for the current directory, which would then be the one cleared.
  if (directory.empty()) throw std::invalid_argument("Directory name is invalid.");
  const QDir folder(QString::fromStdString(directory));
  // Inner folders go first, so a folder that held only empty ones is empty itself by the time of
  // rmdir. Files are not listed; one that is present makes rmdir fail. Links to folders are not
  // followed.
  for (const QFileInfo& inner :
       folder.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
    RemoveEmptyDirectory(inner.filePath().toStdString());
  return QDir().rmdir(folder.path());
}

}  // namespace kalvor::Utility
