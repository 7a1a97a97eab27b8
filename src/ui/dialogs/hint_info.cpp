#include "ui/dialogs/hint_info.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/pointer_area.hpp"

namespace kalvor {
namespace {

// Lets the pointer cross the gap between the subject and the hint.
constexpr QMarginsF kSlack(32, 32, 32, 32);

QRectF SubjectUnderPointer() {
  const QPointF pointer = Input::PointerPosition();
  const QRectF source = PointerArea::LastSourceRect();
  return source.contains(pointer) ? source : QRectF(pointer, pointer) + kSlack;
}

}  // namespace

void HintInfo::OnSpawn() {
  UIExtension::BindWayOut(Part("cover"), [this] { Close(); }, false);
}

void HintInfo::Show(TextSource title, TextSource message, const SceneObject& anchor, double refreshTime,
                    bool showCover) {
  title_ = std::move(title);
  message_ = std::move(message);
  refreshTime_ = refreshTime;
  time_ = 0;
  subject_ = anchor ? anchor.CanvasRect() : SubjectUnderPointer();
  Part("cover").SetActive(showCover);
  Object().Set("at", anchor ? subject_.center() : Input::PointerPosition());
  ReadTexts();
}

void HintInfo::ReadTexts() {
  Part("title").SetText(title_());
  Part("message").SetText(message_());
  Object().RebuildLayout();
}

void HintInfo::Update() {
  // A press decides nothing until it ends: it may be what holds the hint open, or a click meant for the cover.
  const QPointF pointer = Input::PointerPosition();
  const bool isNear = subject_.contains(pointer) || (Part("panel").CanvasRect() + kSlack).contains(pointer);
  if (!isNear && !Input::IsPointerDown()) return Close();

  if (refreshTime_ <= 0) return;
  time_ += GameClock::DeltaTime();
  if (time_ <= refreshTime_) return;
  time_ = 0;
  ReadTexts();
}

}  // namespace kalvor
