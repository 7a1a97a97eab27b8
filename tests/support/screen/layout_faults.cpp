/*
 * Walks the visible items of each window and then of the scene, parents before children, and
 * gathers one line of text per fault. One Inspection serves the whole walk, so the faults add up,
 * while the count of primary buttons starts again at each root.
 */
#include "support/screen/layout_faults.hpp"

#include <QFont>
#include <QQuickItem>

#include "engine/core/text.hpp"
#include "engine/scene/rich_text.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

constexpr int kSmallestText = 24;
constexpr double kThumb = 72;
constexpr double kSlack = 2;

struct Inspection {
  std::vector<std::string> faults;
  int primaryButtons = 0;

  // The path grows from the object upwards, each name put in front, and nameless items are left
  // out: a label "price" in a nameless row of "ShopPanel" gives "/ShopPanel/price".
  void Report(const SceneObject& object, std::string_view fault) {
    std::string path;
    for (SceneObject up = object; up.Item(); up = up.Parent())
      if (!up.Name().empty()) path.insert(0, "/" + up.Name());
    faults.push_back(Format("{0}: {1}", path, fault));
  }

  void InspectText(const SceneObject& label) {
    const std::string text = StripRichText(label.Text());
    if (text.empty()) return;
    // QFont gives -1 for a font sized in points, which is reported as too small.
    const int size = label.Get("font").value<QFont>().pixelSize();
    if (size < kSmallestText) Report(label, Format("{0} is only {1} high", text, size));
    // Qt never shortens a text with colours, though it may go on saying so.
    if (label.Get("truncated").toBool() && label.Get("textFormat").toInt() != Qt::RichText)
      Report(label, text + " is cut short");
    if (label.Get("contentWidth").toDouble() > label.Size().width() + kSlack) Report(label, text + " spills out");
  }

  void Inspect(QQuickItem& item) {
    // Returning here leaves out the children too, as they are hidden with their parent.
    if (!item.isVisible() || item.opacity() == 0) return;
    const SceneObject object(&item);
    if (item.inherits("QQuickText")) InspectText(object);
    if (item.property("stopsWheel").toBool()) primaryButtons = 0;  // a veil, over all that came before
    if (item.property("primary").toBool()) ++primaryButtons;
    // The shorter side decides: a button of 200×60 is reported, since 60 is less than 72.
    if (item.property("handCursor").toBool() && std::min(item.width(), item.height()) < kThumb)
      Report(object, Format("only {0}×{1} to press", item.width(), item.height()));
    for (QQuickItem* child : item.childItems()) Inspect(*child);
  }
};

}  // namespace

std::vector<std::string> LayoutFaults() {
  std::vector<SceneObject> roots = Stage::Instance().UIRoot().Children();
  roots.push_back(Stage::Instance().SceneRoot());
  Inspection inspection;
  for (const SceneObject& root : roots) {
    inspection.primaryButtons = 0;
    inspection.Inspect(*root.Item());
    if (inspection.primaryButtons > 1) inspection.Report(root, "several cinnabar buttons");
  }
  return inspection.faults;
}

}  // namespace kalvor
