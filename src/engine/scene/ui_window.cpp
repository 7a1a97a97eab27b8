/*
 * Creates a window and closes it, and lays the dark layer that can close it on a click. Closing
 * goes through the UIManager, except while the creation hooks run: then Close only leaves a flag,
 * on which Create gives up and returns false.
 */
#include "engine/scene/ui_window.hpp"

#include "engine/scene/ui_extension.hpp"
#include "engine/scene/ui_manager.hpp"

namespace kalvor {

ModalType UIWindow::GetModalType() const {
  return IsFullScreen() || GetWindowType() == UIWindowType::WindowTop ? ModalType::TransparentType
                                                                      : ModalType::NormalType;
}

void UIWindow::Close() {
  if (isCreating_)
    isClosed_ = true;
  else
    UIManager::Instance().CloseWindow(*this);
}

// Its object may be destroyed behind the manager's back.
void UIWindow::OnDestroy() {
  UIManager::Instance().CloseWindow(*this);
  Destroy();
}

bool UIWindow::Create() {
  if (!CreateBase()) return false;
  isCreating_ = true;
  RunCreationHooks();
  isCreating_ = false;
  if (isClosed_ || IsDestroyed()) return false;
  SetModalState(GetModalType());
  return true;
}

void UIWindow::SetModalState(ModalType type) {
  // NormalHaveClose keeps the member's own alpha, 0.86 unless a subclass has changed it.
  // TransparentHaveClose gets 0.85, and the other types get 0, so the next line leaves before a
  // layer is made.
  if (type != ModalType::NormalHaveClose) modalAlpha_ = type == ModalType::TransparentHaveClose ? 0.85f : 0;
  if (modalAlpha_ <= 0) return;
  const auto layer = ResourceLoader::CreateAssetInstance(ResourceLoader::UITemplateAddress("ModalSprite"), Object());
  UIExtension::MarkWayOut(layer).SetColor(QColor::fromRgbF(0, 0, 0, modalAlpha_));
  layer.On(PointerEventType::Click, [this] { Close(); });
}

}  // namespace kalvor
