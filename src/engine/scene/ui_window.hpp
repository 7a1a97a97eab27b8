#pragma once

#include <cstdint>

#include "engine/scene/ui_extension.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

enum class UIWindowType { WindowNormal, WindowTop, WindowModel };
enum class ModalType { NormalType, TransparentType, NormalHaveClose, TransparentHaveClose, NoneType };

// The base of every window; see docs/windows.md. A window class names itself, and with that its layout:
//   static constexpr std::string_view kTypeName = "ShopPanel";
class UIWindow : public UIWindowBase {
 public:
  static constexpr int kMaxCanvasSortingOrder = 100;

  UIWindowBaseType BaseType() const override { return UIWindowBaseType::Window; }
  std::uint32_t WindowId() const { return windowId_; }

  // Hides the windows beneath it in its stack.
  virtual bool IsFullScreen() const { return false; }
  virtual bool AllowMultiInstance() const { return false; }
  // True: the layout gets the design size, in the middle of the screen. False: it fills the screen.
  virtual bool NeedCenterUI() const { return true; }
  virtual bool IsNewUI() const { return false; }
  virtual bool IsFixedSortingOrder() const { return false; }
  virtual int FixedAdditionalOrder() const { return kMaxCanvasSortingOrder; }
  virtual UIWindowType GetWindowType() const { return UIWindowType::WindowNormal; }
  // The two HaveClose types lay a dark layer under the window, which closes it when clicked.
  virtual ModalType GetModalType() const;

  // Destroys the window. Closing twice does no harm.
  virtual void Close();

 protected:
  void OnDestroy() final;

  float modalAlpha_ = 0.86f;

 private:
  friend class UIManager;
  bool Create();
  void SetModalState(ModalType type);

  std::uint32_t windowId_ = 0;
  bool isCreating_ = false;
  bool isClosed_ = false;
};

}  // namespace kalvor
