/*
 * Connects the drawn art to the engine: RegisterArt adds the Figure type and three fallbacks, each
 * of which turns a picture address into a Drawing. A fallback answers with an empty Drawing when
 * the address is not of its folder.
 */
#include "ui/art/art.hpp"

#include <QtQml/qqml.h>
#include <QPainter>

#include "engine/scene/pictures.hpp"
#include "engine/scene/resource_loader.hpp"
#include "ui/art/seal.hpp"
#include "ui/figures/figure.hpp"

namespace kalvor {
namespace {

// The NAME of "folder/NAME.png"; empty for any other address.
std::string_view NameIn(std::string_view folder, std::string_view address) {
  constexpr std::string_view kExtension = ".png";
  if (!address.starts_with(folder) || !address.ends_with(kExtension)) return {};
  // The result is a view into `address` and must not outlive it.
  return address.substr(folder.size(), address.size() - folder.size() - kExtension.size());
}

Drawing Icon(const std::string& address) {
  const std::optional<Seal> seal = FindSeal(NameIn(ConStr::ItemIconPath, address));
  if (!seal) return {};
  return {{128, 128}, [seal](QPainter& painter, const QRectF& target) { DrawSeal(painter, target, *seal); }};
}

Drawing RolePicture(std::string_view avatar, QImage (*draw)(const Avatar&, int)) {
  if (avatar.empty()) return {};
  // The avatar is looked up once, but the picture is drawn at every painting, at the target's
  // height rounded up, so it is not stretched from a fixed size.
  return {{256, 256}, [look = Avatars::Get(avatar), draw](QPainter& painter, const QRectF& target) {
            painter.drawImage(target, draw(look, qCeil(target.height())));
          }};
}

}  // namespace

void RegisterArt() {
  // Being static, this registers the type on the first call only.
  [[maybe_unused]] static const int figureType = qmlRegisterType<Figure>("Kalvor.Native", 1, 0, "Figure");
  Pictures::AddFallback(Icon);
  Pictures::AddFallback(
      [](const std::string& address) { return RolePicture(NameIn("Assets/UIResource/AI/", address), DrawStanding); });
  Pictures::AddFallback([](const std::string& address) {
    return RolePicture(NameIn("Assets/UIResource/Portraits/", address), DrawPortrait);
  });
}

}  // namespace kalvor
