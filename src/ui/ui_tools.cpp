/*
 * Serves views with hints, an arrow over a target, and tasks that no window owns. Both ShowHint
 * overloads end in the HintInfo window, while ShowTarget and HideTarget share one arrow through a
 * ProcessSlot.
 */
#include "ui/ui_tools.hpp"

#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"
#include "ui/dialogs/hint_info.hpp"

namespace kalvor::UITools {
namespace {

constexpr double kArrowBob = 40;

struct TargetArrow {
  SceneObject object;
};

}  // namespace

void ShowHint(std::string title, std::string message, bool showCover) {
  // Fixed texts are wrapped in functions that return copies, with no anchor and no refresh
  // interval.
  ShowHint([title] { return title; }, [message] { return message; }, {}, 0, showCover);
}

void ShowHint(std::function<std::string()> title, std::function<std::string()> message, const SceneObject& anchor,
              double refreshTime, bool showCover) {
  if (auto* hint = UIManager::Instance().ShowWindow<HintInfo>())
    hint->Show(std::move(title), std::move(message), anchor, refreshTime, showCover);
}

void HideHint() { UIManager::Instance().CloseWindow<HintInfo>(); }

void ShowTarget(const SceneObject& target) {
  SceneObject& arrow = ProcessSlot<TargetArrow>::Get().object;
  if (arrow || !target) return;
  arrow = ResourceLoader::CreateAssetInstance(ResourceLoader::UITemplateAddress("TargetArrow"), target.Parent());
  // Puts the arrow's lower edge on the target's top. With the top at 200 and an arrow 60 high the
  // centre lands at 170, so the arrow spans 140 to 200. The tween then moves it between 140 and
  // 100.
  arrow.SetName("TargetArrow").SetCenter({target.Center().x(), target.Position().y() - arrow.Size().height() / 2});
  Tweens::MoveY(arrow, arrow.Position().y() - kArrowBob, 1.0).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void HideTarget() { ProcessSlot<TargetArrow>::Get().object.Destroy(); }

void RunAsync(const std::function<Task<>()>& start) { RunUngrouped(start).Forget(); }

}  // namespace kalvor::UITools
