/*
 * Owns the QML engine, the layers of the canvas and the list of components, and drives them frame
 * by frame. Step advances the clock, updates core, components and tweens, runs the late updates
 * and then frees what was destroyed. Destruction has two stages: Discard moves items to a hidden
 * layer and removes their components, and FreeDiscarded later cancels tasks and deletes. Templates
 * are cached by address, and Instantiate creates items from them or from delegates declared in a
 * layout.
 */
#include "engine/scene/stage.hpp"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <cassert>

#include "engine/core/engine_core.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/text_assets.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/painted_items.hpp"
#include "engine/scene/pointer_area.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/rich_text.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"
#include "engine/scene/utility.hpp"

namespace kalvor {
namespace {

constexpr auto kTemplateProperty = "madeFromTemplate";

// Set while a stage lives. Instance() and the QML singleton read it, so there can be one stage at
// a time.
Stage* currentStage = nullptr;

void RegisterNativeTypes() {
  static bool registered = false;
  // QML types are registered for the whole process, not for one engine, so a later stage must not
  // repeat this.
  if (std::exchange(registered, true)) return;
  constexpr auto kModule = "Kalvor.Native";
  qmlRegisterType<PointerArea>(kModule, 1, 0, "PointerArea");
  qmlRegisterType<Painted>(kModule, 1, 0, "Painted");
  qmlRegisterType<Plate>(kModule, 1, 0, "Plate");
  qmlRegisterType<Picture>(kModule, 1, 0, "Picture");
  qmlRegisterSingletonType<Stage>(kModule, 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) {
    // The engine would otherwise take ownership of the singleton and delete the stage.
    QQmlEngine::setObjectOwnership(currentStage, QQmlEngine::CppOwnership);
    return currentStage;
  });
}

SceneObject NewLayer(std::string_view name, QQuickItem* parent) {
  return SceneObject(new QQuickItem(parent)).SetName(name);
}

void RemoveComponents(QQuickItem& item) {
  for (Component* component : SceneObject(&item).Components()) component->Remove();
  for (QQuickItem* child : item.childItems()) RemoveComponents(*child);
}

bool IsWithin(const QObject* object, const QObject& root) {
  for (; object; object = object->parent())
    if (object == &root) return true;
  return false;
}

// The item and what it made that lies elsewhere on the screen, such as the open list of a dropdown in it. They leave
// the screen together.
std::vector<QQuickItem*> ItemsLeavingWith(QQuickItem& item) {
  std::vector<QQuickItem*> leaving{&item};
  // findChildren follows ownership, while parentItem tells where an item is shown. An item owned
  // from inside but shown outside would stay on the screen if only the root moved.
  for (QQuickItem* made : item.findChildren<QQuickItem*>())
    if (made->parentItem() && !IsWithin(made->parentItem(), item)) leaving.push_back(made);
  return leaving;
}

}  // namespace

Stage::Stage(QQuickWindow& window) : window_(window), engine_(std::make_unique<QQmlEngine>()) {
  assert(!currentStage);
  currentStage = this;
  RegisterNativeTypes();
  engine_->addImportPath(QString::fromStdString(AssetPath(ConStr::TemplatePath)));
  engine_->setOutputWarningsToStandardError(false);
  connect(engine_.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) LogUtils::LogError(warning.toString().toStdString());
  });

  canvas_ = NewLayer("Canvas", window.contentItem());
  // Scaling from the default origin, the centre, would move the canvas away from the window's
  // corner.
  canvas_.Item()->setTransformOrigin(QQuickItem::TopLeft);
  // Siblings are drawn in the order they are made, so the overlay covers the windows and the scene
  // lies at the bottom. Reordering these lines changes what is on top.
  sceneRoot_ = NewLayer("Scene", canvas_.Item());
  persistentRoot_ = NewLayer("EngineRoot", canvas_.Item());
  uiRoot_ = NewLayer("UIRoot", canvas_.Item());
  overlay_ = NewLayer("Overlay", canvas_.Item());
  // A hidden parent hides whatever moves under it. It lies beside the canvas, so clearing the
  // canvas layers does not touch it.
  discarded_ = NewLayer("Discarded", window.contentItem()).SetActive(false);

  Utility::Converter::SetScreenDpi(static_cast<float>(window.screen()->physicalDotsPerInch()));
  window.setColor(QColor(0xEF, 0xE6, 0xD0));
  window.installEventFilter(this);
  connect(&window, &QWindow::widthChanged, this, &Stage::FitCanvas);
  connect(&window, &QWindow::heightChanged, this, &Stage::FitCanvas);
  // The signals above report only later changes, so the initial size is fitted here.
  FitCanvas();
}

Stage::~Stage() {
  // Goes through Destroy so that components are removed in the usual way. The persistent root
  // comes last, while the scene and windows that may use it go first.
  for (const auto& layer : {overlay_, uiRoot_, sceneRoot_, persistentRoot_}) layer.ClearChildren();
  Tweens::Update(0);
  FreeDiscarded();
  delete canvas_.Item();
  delete discarded_.Item();
  Tweens::Reset();
  Input::Reset();
  // Items are deleted before this point, then the templates, then the engine that both depend on.
  templates_.clear();
  engine_.reset();
  // Cleared last, because handles used during the teardown call Instance(), which asserts that a
  // stage exists.
  currentStage = nullptr;
}

Stage& Stage::Instance() {
  assert(currentStage);
  return *currentStage;
}

void Stage::FitCanvas() {
  // At least one unit each way keeps the scale above zero for the division below.
  const QSizeF size = window_.size().expandedTo({1, 1});
  // The smaller ratio lets the whole design area fit, and the layers grow to fill the rest. With a
  // design of 1000 by 500 and a window of 2000 by 2000, the scale is min(2, 4) = 2 and the layers
  // measure 1000 by 1000.
  scale_ = std::min(size.width() / kDesignSize.width(), size.height() / kDesignSize.height());
  canvas_.SetScale(scale_);
  for (const auto& layer : {canvas_, sceneRoot_, persistentRoot_, uiRoot_, overlay_}) layer.SetSize(size / scale_);
  Q_EMIT resized();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  Input::Observe(*event, scale_);
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A held key sends repeats, and skipping them makes one press count as one Escape.
    if (key.key() == Qt::Key_Escape && !key.isAutoRepeat()) Guarded([] { UIManager::Instance().Escape(); });
  }
  // False lets the event go on to the window, which handles it as usual.
  return false;
}

void Stage::Step(double realSeconds) {
  GameClock::Advance(realSeconds);
  Guarded([] { EngineCore::Instance().Update(); });
  ForEachActiveComponent([](Component& component) {
    // Start waits for the first pass in which the component is active, and runs once. It may
    // destroy the component, so that is tested again before Update.
    if (!std::exchange(component.started_, true)) component.Start();
    if (!component.destroyed_) component.Update();
  });
  // Placed before the late updates, so that those see this frame's tweened values.
  Tweens::Update(GameClock::DeltaTime());
  Guarded([] { EngineCore::Instance().LateUpdate(); });
  ForEachActiveComponent([](Component& component) {
    // A component added since the update pass has not had its Start, so its late updates wait
    // until it has.
    if (component.started_) component.LateUpdate();
  });
  GameClock::EndFrame();
  Input::EndFrame();
  FreeDiscarded();
}

void Stage::ForEachActiveComponent(void (*call)(Component&)) {
  // By index: a call may add components, and those have their turn in the same pass.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Copied out, since a call that adds components can make the vector reallocate. A destroyed
    // component keeps its slot until FreeDiscarded, so indices do not shift during a pass.
    Component* component = components_[i];
    if (component && !component->destroyed_ && component->object_.IsActive()) Guarded([&] { call(*component); });
  }
}

void Stage::FreeDiscarded() {
  // Ending a task may destroy more, so all tasks are ended before any memory goes.
  std::vector<QPointer<Component>> destroyed;
  const auto isDestroyed = [](const QPointer<Component>& component) { return !component || component->destroyed_; };
  // Searches from the beginning each time, because a cancelled task may destroy a component that
  // the search has already passed.
  for (auto next = components_.end(); (next = std::ranges::find_if(components_, isDestroyed)) != components_.end();) {
    const QPointer<Component> component = destroyed.emplace_back(*next);
    // Erased before Cancel, since code that runs during the cancellation may add components and
    // invalidate the iterator.
    components_.erase(next);
    if (component) component->tasks_.Cancel();
  }
  // Taken after the cancellations, so items that they discarded are freed in the same call.
  const auto items = discarded_.Children();
  // Components go before the items that own them. One that is already gone has left a null
  // pointer, which delete ignores.
  for (const auto& component : destroyed) delete component.data();
  // The others go with whoever holds them. Deleting one item may delete others of the list, which the handles see.
  for (const SceneObject& item : items)
    if (item.Item() && item.Item()->parent() == discarded_.Item()) delete item.Item();
}

QString Stage::richText(const QString& markup, bool onDarkGround) const {
  const TextGround ground = onDarkGround ? TextGround::Dark : TextGround::Light;
  return QString::fromStdString(TranslateRichText(markup.toStdString(), ground));
}

QObject* Stage::OverlayItem() const { return overlay_.Item(); }

QQmlComponent* Stage::Template(const std::string& fileAddress) {
  // A failed load leaves a null entry, so the next request tries the file again.
  auto& source = templates_[fileAddress];
  if (source) return source.get();
  const auto text = TextAssets::Load(fileAddress);
  if (!text) return nullptr;
  source = std::make_unique<QQmlComponent>(engine_.get());
  // The address lets relative references in the layout resolve from its own folder. Errors in the
  // text surface in Instantiate, when the component is not ready.
  source->setData(text->c_str(), QUrl::fromLocalFile(QString::fromStdString(AssetPath(fileAddress))));
  return source.get();
}

SceneObject Stage::Instantiate(QQmlComponent& source, QQuickItem& parent) {
  // A delegate declared in a layout needs the context it was written in to reach the names there.
  // A template made by Template has none and gets the root context.
  QQmlContext* context = source.creationContext() ? source.creationContext() : source.engine()->rootContext();
  QObject* object = source.isReady() ? source.beginCreate(context) : nullptr;
  if (!object) {
    LogUtils::LogError(source.errorString().trimmed().toStdString());
    return {};
  }
  // The parent is set before the bindings first run, as most of them read it.
  auto* item = qobject_cast<QQuickItem*>(object);
  // The QObject parent owns the object and the parent item shows it, so both are set. A root that
  // is not an item still gets an owner, but the returned handle is empty.
  object->setParent(&parent);
  if (item) item->setParentItem(&parent);
  source.completeCreate();
  // A guarded pointer, so TemplateOf gives null once the template is deleted.
  object->setProperty(kTemplateProperty, QVariant::fromValue(QPointer(&source)));
  return item;
}

QQmlComponent* Stage::TemplateOf(const QQuickItem& item) {
  return item.property(kTemplateProperty).value<QPointer<QQmlComponent>>();
}

void Stage::Wake(Component& component, const SceneObject& object) {
  // Handle and list entry come before Awake, where a singleton calls Object() and looks for itself
  // with FindComponent. The order of entries decides which of two is the oldest.
  component.object_ = object;
  components_.emplace_back(&component);
  component.Awake();
}

void Stage::Discard(QQuickItem& item) {
  for (QQuickItem* leaving : ItemsLeavingWith(item)) {
    // Ownership by the discard layer is what makes FreeDiscarded delete the item. A held one only
    // moves out of sight and is left to its holder.
    if (!IsHeldElsewhere(*leaving)) leaving->setParent(discarded_.Item());
    leaving->setParentItem(discarded_.Item());
    RemoveComponents(*leaving);
  }
}

bool Stage::IsHeldElsewhere(const QQuickItem& item) {
  const QObject* owner = item.parent();
  // The rows of a Repeater have no owner but the Repeater, which made them from a layout; ours always have one.
  if (!owner) return qmlContext(&item) != nullptr;
  // SetParent and Instantiate make owner and visual parent the same, so a difference points to
  // another holder. A Loader can be both and still manages its item, hence the extra test.
  return owner != item.parentItem() || owner->inherits("QQuickLoader");
}

bool Stage::IsDiscarded(const QQuickItem& item) const { return discarded_.Item()->isAncestorOf(&item); }

}  // namespace kalvor
