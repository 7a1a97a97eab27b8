/*
 * Turns the gestures of a test into Qt input events for an offscreen window, and reads back what
 * its Stage shows. A gesture resolves its target to a point on the canvas, maps that to window
 * pixels, sends the event and steps a frame. The mouse and the fingers are remembered in canvas
 * coordinates, so that a release lands where the last move ended. Lookups go through the visible
 * items from the front root to the back one, and a failed Find or FindText lists the texts on
 * screen.
 */
#include "support/screen/screen.hpp"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <map>

#include "app/wiring.hpp"
#include "engine/core/text_assets.hpp"
#include "engine/scene/pointer_area.hpp"
#include "engine/scene/rich_text.hpp"
#include "engine/scene/stage.hpp"
#include "support/screen/layout_faults.hpp"

// Fontconfig keeps its tables by offset, which the leak checker takes for lost memory.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace kalvor {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kDragSteps = 8;

// Critical and fatal messages fail the test as well, since only debug and info are let through.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << "Qt: " << message.toStdString();
}

// Qt allows one application a process; it stays to the end.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  // Qt chooses its platform plugin while the application is built, so the environment must be
  // ready before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  qputenv("QML_NO_TOUCH_COMPRESSION", "1");
  qputenv("LC_ALL", "C.UTF-8");
  // Static, because the folder is deleted along with this object and has to last as long as the
  // application.
  static const QTemporaryDir runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
  // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so neither
  // may be a plain local.
  static int argc = 1;
  static char name[] = "kalvor_tests";
  static char* argv[] = {name, nullptr};
  static const auto* application = new QGuiApplication(argc, argv);
  Q_UNUSED(application);
}

// Made at the first touch and then shared by each later Screen of the process.
QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

// A parent comes before its children, and a hidden item takes its whole subtree out of the result.
void CollectVisible(QQuickItem& item, std::vector<SceneObject>& found) {
  if (!item.isVisible()) return;
  found.emplace_back(&item);
  for (QQuickItem* child : item.childItems()) CollectVisible(*child, found);
}

// The order decides which of several matches a lookup returns: the overlay, the windows from the
// highest z down, the persistent root, and the scene last.
std::vector<SceneObject> VisibleObjects() {
  const Stage& stage = Stage::Instance();
  std::vector<SceneObject> roots = stage.UIRoot().Children();
  std::ranges::sort(roots, std::greater(), [](const SceneObject& window) { return window.Item()->z(); });
  roots.insert(roots.begin(), stage.Overlay());
  roots.insert(roots.end(), {stage.PersistentRoot(), stage.SceneRoot()});
  std::vector<SceneObject> found;
  for (const SceneObject& root : roots) CollectVisible(*root.Item(), found);
  return found;
}

std::string ShownText(const SceneObject& object) {
  const bool isText = object.Item()->inherits("QQuickText") || object.Item()->inherits("QQuickTextInput");
  return isText ? StripRichText(object.Text()) : "";
}

// The first name of the path is matched against each visible object, and the rest is looked up
// below that object. For "systemPanel/close" an object named "systemPanel" without an active
// "close" is passed over, and the search goes on to the next of that name. Without a slash the
// object itself is the part.
SceneObject FindVisible(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const SceneObject& object : VisibleObjects()) {
    if (object.Name() != path.substr(0, slash)) continue;
    const SceneObject part = slash == path.npos ? object : object.Find(path.substr(slash + 1));
    if (part.IsActive()) return part;
  }
  return {};
}

// Goes outwards through each flickable around the object and scrolls only those where its centre
// is out of sight. The centre is read anew each time, since scrolling an inner view has moved it.
// In a view 400 high with content of 1000, scrolled to 0, a centre at 700 gives 0 + 700 - 200 =
// 500; a centre at 950 would give 750 and is held to the range of 600.
void ScrollIntoSight(const SceneObject& object) {
  for (SceneObject view = object.Parent(); view.Item(); view = view.Parent()) {
    if (!view.Item()->inherits("QQuickFlickable")) continue;
    const QPointF offset = view.FromCanvas(object.CanvasRect().center());
    if (offset.y() >= 0 && offset.y() <= view.Size().height()) continue;
    const double range = std::max(0.0, view.Get("contentHeight").toDouble() - view.Size().height());
    view.Set("contentY",
             std::clamp(view.Get("contentY").toDouble() + offset.y() - view.Size().height() / 2, 0., range));
  }
}

}  // namespace

// The stage is built on the window, so it is declared after it and thereby destroyed before it.
struct Screen::State {
  QQuickWindow window;
  Stage stage{window};
  QPointF mouse;
  std::map<int, QPointF> fingers;
  bool framesHeld = false;
};

// The application must exist before State creates a window, and the message handler is in place by
// then, so that warnings from building the stage count too.
Screen::Screen() {
  EnsureApplication();
  qInstallMessageHandler(FailOnWarning);
  state_ = std::make_unique<State>();
  RegisterViews();
  Window().resize(Stage::kDesignSize);
  Window().show();
  Window().requestActivate();
  QCoreApplication::processEvents();
}

// Fingers still down are lifted while there is a window to receive it; each TouchUp erases its
// finger, which ends the loop. The handler is removed last, so that warnings during the teardown
// still fail the test.
Screen::~Screen() {
  while (!state_->fingers.empty()) TouchUp(state_->fingers.begin()->first);
  state_.reset();
  qInstallMessageHandler(nullptr);
}

QQuickWindow& Screen::Window() { return state_->window; }

void Screen::Resize(int width, int height) {
  Window().resize(width, height);
  // Lets the new size reach the window before the frame that is to show it.
  QCoreApplication::processEvents();
  StepFrames();
}

// The function keeps this Screen and the bare pointer, so both must outlive it.
std::function<std::string()> Screen::TextOf(const char* part) {
  return [this, part] { return Find(part).Text(); };
}

void Screen::ExpectEachShown(std::span<const SilentChange> changes) {
  for (const SilentChange& change : changes) {
    const std::string before = change.shown();
    change.make();
    StepFrames();
    EXPECT_EQ(change.shown(), change.truth()) << change.what << " was " << before;
  }
}

// The layout is rebuilt even when no frame is stepped. StepFrames(0) thus brings positions up to
// date without letting time pass, which Resolve and Grab rely on.
void Screen::StepFrames(int count) {
  for (int frame = 0; frame < count && !state_->framesHeld; ++frame) state_->stage.Step(kFrame);
  state_->stage.Canvas().RebuildLayout();
}

// Rounds up to whole frames: 0.02 seconds are 1.2 frames, so two are stepped.
void Screen::Step(double seconds) { StepFrames(static_cast<int>(std::ceil(seconds / kFrame))); }

// The condition is tried before the first frame, so one that already holds costs no time. The
// stage is stepped directly, and so time runs here even while frames are held.
bool Screen::StepUntil(const std::function<bool()>& condition, double mostSeconds) {
  bool met = condition();
  for (double time = 0; !met && time < mostSeconds; time += kFrame) {
    state_->stage.Step(kFrame);
    met = condition();
  }
  StepFrames(0);
  EXPECT_TRUE(met) << "Still waiting, with these texts on the screen: " << Join(Texts(), " | ");
  return met;
}

void Screen::HoldFrames(bool held) { state_->framesHeld = held; }

void Screen::Draw() {
  // Objects given to deleteLater wait for an event loop, so they are cleared out by hand before
  // the drawing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QEvent draw(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Window(), &draw);
}

SceneObject Screen::Find(std::string_view path) {
  const SceneObject part = FindVisible(path);
  if (!part) ADD_FAILURE() << "No visible part '" << path << "' among: " << Join(Texts(), " | ");
  return part;
}

// An exact match further back wins over a partial one in front, so the search ends early only for
// an exact one.
SceneObject Screen::FindText(std::string_view text) {
  SceneObject partial;
  for (const SceneObject& object : VisibleObjects()) {
    const std::string shown = ShownText(object);
    if (shown == text) return object;
    if (!partial && Contains(shown, text)) partial = object;
  }
  if (!partial) ADD_FAILURE() << "No visible text '" << text << "' among: " << Join(Texts(), " | ");
  return partial;
}

bool Screen::Shows(std::string_view path) { return static_cast<bool>(FindVisible(path)); }

bool Screen::ShowsText(std::string_view part) {
  return std::ranges::any_of(Texts(), [part](const std::string& text) { return Contains(text, part); });
}

std::vector<std::string> Screen::Texts() {
  std::vector<std::string> texts;
  for (const SceneObject& object : VisibleObjects())
    if (std::string text = ShownText(object); !text.empty()) texts.push_back(std::move(text));
  return texts;
}

// The first pass gathers the plates of the notices, the second the parts of the other windows. An
// object covered by two notices is listed twice.
std::vector<std::string> Screen::ControlsUnderNotices() {
  StepFrames(0);
  std::vector<QRectF> notices;
  for (const SceneObject& window : UIManager::Root().Children())
    if (window.Name() == "PopInfo") notices.push_back(window["plate"].CanvasRect());
  std::vector<SceneObject> parts;
  for (const SceneObject& window : UIManager::Root().Children())
    if (window.Name() != "PopInfo") CollectVisible(*window.Item(), parts);
  std::vector<std::string> covered;
  for (const SceneObject& object : parts) {
    if (!qobject_cast<PointerArea*>(object.Item())) continue;
    const QRectF rect = object.CanvasRect();
    // An area as large as the stage would lie under every notice, so it is left out.
    if (rect.width() >= Stage::Instance().Width() && rect.height() >= Stage::Instance().Height()) continue;
    for (const QRectF& notice : notices)
      if (notice.intersects(rect)) covered.push_back(object.Name());
  }
  return covered;
}

// The layout is rebuilt first, so that the rectangle read below is current. A point is taken as it
// is, without scrolling, and a name goes before an object. With nothing to point at it throws,
// which ends the gesture before an event is sent.
QPointF Screen::Resolve(const Target& target) {
  StepFrames(0);
  if (target.point) return *target.point;
  const SceneObject object = target.name.empty() ? target.object : Find(target.name);
  if (!object) throw std::runtime_error("There is nothing to point at.");
  ScrollIntoSight(object);
  return object.CanvasRect().center();
}

QPoint Screen::ToWindow(QPointF canvasPoint) const {
  // To QTest the origin means the middle of the window.
  const QPoint point = (canvasPoint * state_->stage.Scale()).toPoint();
  return point.isNull() ? QPoint(1, 1) : point;
}

void Screen::MoveMouse(const Target& target) {
  state_->mouse = Resolve(target);
  QTest::mouseMove(&Window(), ToWindow(state_->mouse));
  StepFrames();
}

// The mouse moves there first and a frame passes, so that hovering has taken effect before the
// button goes down.
void Screen::Press(const Target& target, Qt::MouseButton button) {
  MoveMouse(target);
  QTest::mousePress(&Window(), button, {}, ToWindow(state_->mouse));
  StepFrames();
}

void Screen::Release(Qt::MouseButton button) {
  QTest::mouseRelease(&Window(), button, {}, ToWindow(state_->mouse));
  StepFrames();
}

void Screen::Click(const Target& target, Qt::MouseButton button) {
  Press(target, button);
  Release(button);
}

void Screen::DoubleClick(const Target& target) {
  constexpr int kApartMs = 100;
  Click(target);
  Step(kApartMs / 1000.0);
  // QTest keeps its clicks a double click's time apart; this one follows sooner.
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - kApartMs;
  // Aims at the point of the first click, not at the target, which may have moved or gone by now.
  Click(state_->mouse);
}

// The end is resolved before the press, so what the drag itself shifts does not change it. Each
// step covers the remaining way divided by the steps left: over 80 pixels that is 80/8, then 70/7,
// and the last step lands exactly on the end.
void Screen::Drag(const Target& from, const Target& to) {
  const QPointF end = Resolve(to);
  Press(from);
  for (int left = kDragSteps; left > 0; --left) MoveMouse(state_->mouse + (end - state_->mouse) / left);
  Release();
}

void Screen::Wheel(const Target& target, int notches) {
  MoveMouse(target);
  const QPoint point = ToWindow(state_->mouse);
  // Qt counts 120 to a notch of the wheel; a positive number turns it away from the user.
  QWheelEvent event(point, Window().mapToGlobal(point), {}, {0, notches * 120}, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Window(), &event);
  StepFrames();
}

// A touch event carries the fingers that are down together, so the others are sent along at their
// own places. The finger in question must be in the map already, or its change is not sent.
void Screen::SendTouch(int finger, int state) {
  auto sequence = QTest::touchEvent(&Window(), TouchScreen(), false);
  for (const auto& [id, position] : state_->fingers) {
    const QPoint point = ToWindow(position);
    if (id == finger && state == QEventPoint::Pressed)
      sequence.press(id, point);
    else if (id == finger && state == QEventPoint::Released)
      sequence.release(id, point);
    else
      sequence.move(id, point);
  }
  sequence.commit();
  StepFrames();
}

void Screen::TouchDown(const Target& target, int finger) {
  state_->fingers[finger] = Resolve(target);
  SendTouch(finger, QEventPoint::Pressed);
}

void Screen::TouchMove(const Target& target, int finger) {
  // Throws for a finger that is not down.
  state_->fingers.at(finger) = Resolve(target);
  SendTouch(finger, QEventPoint::Updated);
}

// The finger is erased only after the event, because SendTouch takes its position from the map.
void Screen::TouchUp(int finger) {
  SendTouch(finger, QEventPoint::Released);
  state_->fingers.erase(finger);
}

void Screen::Tap(const Target& target) {
  TouchDown(target);
  TouchUp();
}

void Screen::TouchDrag(const Target& from, const Target& to) {
  const QPointF end = Resolve(to);
  TouchDown(from);
  // A reference into the map, so it follows each TouchMove and the remaining way shrinks as in
  // Drag. It holds until TouchUp erases the entry.
  const QPointF& finger = state_->fingers.at(0);
  for (int left = kDragSteps; left > 0; --left) TouchMove(finger + (end - finger) / left);
  TouchUp();
}

void Screen::KeyDown(Qt::Key key) {
  QTest::keyPress(&Window(), key);
  StepFrames();
}

void Screen::KeyUp(Qt::Key key) {
  QTest::keyRelease(&Window(), key);
  StepFrames();
}

// Each character travels as the text of an unknown key, since Chinese characters have no key of
// their own.
void Screen::Type(std::string_view text) {
  for (const QChar character : QString::fromUtf8(text.data(), std::ssize(text)))
    QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(character), {});
  StepFrames();
}

QImage Screen::Grab() {
  StepFrames(0);
  return Window().grabWindow();
}

void Screen::Screenshot(std::string_view name) {
  const QDir folder(QCoreApplication::applicationDirPath() + "/../screens");
  folder.mkpath(".");
  // Qt reads the quality of a PNG as its compression, where a higher number means less of it.
  constexpr int kQuickCompression = 80;
  EXPECT_TRUE(Grab().save(folder.filePath(QString::fromStdString(Format("{0}.png", name))), "png", kQuickCompression));
  // Every screenshot is thus a check of the layout too; the picture is written first, so it is
  // there to look at when this fails.
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << name;
}

void Screen::DefineLayout(std::string_view name, std::string_view qml) {
  TextAssets::Substitute(Format("{0}{1}.qml", ConStr::UITemplatePath, name),
                         Format("import QtQuick\nimport QtQuick.Layouts\nimport Kit\n{0}", qml));
}

}  // namespace kalvor
