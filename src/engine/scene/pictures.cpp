/*
 * Finds pictures by address and renders them to images of a wanted pixel size. An address is
 * resolved once into a Drawing, from a file or else from a fallback, and Render then keeps
 * finished images in a cache bounded by bytes. Both stores and the fallbacks live in one library,
 * which a process reset discards.
 */
#include "engine/scene/pictures.hpp"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor::Pictures {
namespace {

// Room for the three backdrops of battle at 1920×1080, and for the small pictures of a window or two.
constexpr qsizetype kCacheBytes = 40 << 20;

struct Library {
  std::vector<std::function<Drawing(const std::string&)>> fallbacks;
  std::map<std::string, Drawing> drawings;
  QCache<QString, QImage> images{kCacheBytes};
};

// Built on first use, and again on the first use after a reset, when it starts without drawings,
// images or fallbacks.
Library& TheLibrary() {
  static std::unique_ptr<Library> library;
  if (!library) {
    library = std::make_unique<Library>();
    OnProcessReset([] { library.reset(); });
  }
  return *library;
}

// A missing or unreadable file gives an empty size, which Find takes as no picture.
Drawing LoadFile(const std::string& address) {
  const QString file = QString::fromStdString(AssetPath(address));
  // "A.png" is looked for as "A.svg" first.
  const QString vector = file.endsWith(".png") ? file.chopped(4) + ".svg" : file;
  if (vector.endsWith(".svg") && QFile::exists(vector)) {
    // A backdrop's paths take as much memory as its pixels, so they are kept only up to their first drawing.
    auto unused = std::make_shared<QSvgRenderer>(vector);
    const QSizeF size = unused->defaultSize();
    return {
        size, [vector, unused](QPainter& painter, const QRectF& target) mutable {
          (unused ? std::exchange(unused, nullptr) : std::make_shared<QSvgRenderer>(vector))->render(&painter, target);
        }};
  }
  const QImage image(file);
  return {image.size(), [image](QPainter& painter, const QRectF& target) { painter.drawImage(target, image); }};
}

// The pointer stays good as more drawings are added, since a std::map does not move its entries. A
// failed address is not stored, so it is looked up afresh next time and a fallback added later can
// still supply it.
const Drawing* Find(const std::string& address) {
  Library& library = TheLibrary();
  if (const auto known = library.drawings.find(address); known != library.drawings.end()) return &known->second;
  if (address.empty()) return nullptr;
  Drawing drawing = LoadFile(address);
  for (const auto& fallback : library.fallbacks)
    if (drawing.size.isEmpty()) drawing = fallback(address);
  return drawing.size.isEmpty() ? nullptr : &library.drawings.emplace(address, std::move(drawing)).first->second;
}

const Drawing* Require(const std::string& address) {
  const Drawing* drawing = Find(address);
  if (!drawing && !address.empty()) LogUtils::LogError("No picture at '{0}'.", address);
  return drawing;
}

}  // namespace

void AddFallback(std::function<Drawing(const std::string&)> drawer) {
  TheLibrary().fallbacks.push_back(std::move(drawer));
}

bool Exists(const std::string& address) { return Find(address) != nullptr; }

QSizeF NaturalSize(const std::string& address) {
  const Drawing* drawing = Require(address);
  return drawing ? drawing->size : QSizeF(0, 0);
}

QImage Render(const std::string& address, QSize pixels) {
  // The size is part of the key, as in "64x32 A.png", so one picture may be cached at several
  // sizes.
  const QString key = QString::fromStdString(Format("{0}x{1} {2}", pixels.width(), pixels.height(), address));
  if (const QImage* cached = TheLibrary().images.object(key)) return *cached;
  const Drawing* drawing = Require(address);
  if (!drawing || pixels.isEmpty()) return {};

  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  drawing->draw(painter, image.rect());
  painter.end();
  // The cost is in bytes: 1920×1080 at 4 bytes a pixel takes 8,294,400. The cache owns its copy
  // and may drop it at once if it exceeds the whole limit, so the local image is what gets
  // returned.
  TheLibrary().images.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace kalvor::Pictures
