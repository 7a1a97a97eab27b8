/*
 * Gives the rest of the engine a weak handle through which to read and change Qt Quick items.
 * Reads test item_ and fall back to empty answers, while the bool operator is stricter and also
 * rejects an item that waits in the stage's discard layer. Property changes end in Write. Creation
 * from templates, waking of components and destruction are passed on to Stage, so a stage must
 * exist.
 */
#include "engine/scene/scene_object.hpp"

#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/painted_items.hpp"
#include "engine/scene/pointer_area.hpp"
#include "engine/scene/property_watcher.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

// Breadth first, so that a window's own part wins over one of that name in a row further in.
QQuickItem* FindNearest(QQuickItem& root, const QString& name) {
  // The list grows while it is walked, hence the index instead of iterators. The root itself is
  // not a candidate.
  QList<QQuickItem*> queue = root.childItems();
  for (qsizetype i = 0; i < queue.size(); ++i) {
    if (queue[i]->objectName() == name) return queue[i];
    queue += queue[i]->childItems();
  }
  return nullptr;
}

// Sizes flow up the tree and widths down, so each item is placed before and after its children.
void Polish(QQuickItem& item) {
  item.ensurePolished();
  const QList<QQuickItem*> children = item.childItems();  // Constant, or the loop would copy it.
  for (QQuickItem* child : children)
    if (child->isVisible()) Polish(*child);
  item.ensurePolished();
}

}  // namespace

SceneObject::SceneObject(QQuickItem* item) : item_(item) {}

SceneObject SceneObject::Create(std::string_view name, const SceneObject& parent) {
  // A plain new item has neither owner nor QML context, so SetParent does not take it as held
  // elsewhere and makes the container its owner.
  return SceneObject(new QQuickItem).SetName(name).SetParent(parent);
}

// A discarded item keeps its memory for a while, so a pointer that is not null does not prove that
// the item still counts.
SceneObject::operator bool() const { return item_ && !Stage::Instance().IsDiscarded(*Item()); }

QQuickItem* SceneObject::Item() const { return static_cast<QQuickItem*>(item_.data()); }

void SceneObject::Destroy() const {
  // The test makes a second call do nothing, as the item then already lies under the discard
  // layer.
  if (*this) Stage::Instance().Discard(*Item());
}

SceneObject SceneObject::operator[](std::string_view path) const {
  const SceneObject part = Find(path);
  // An empty handle stays silent, so in a["b"]["c"] a missing b is logged once and c not at all.
  if (item_ && !part.item_) LogUtils::LogError("'{0}' has no part '{1}'.", Name(), path);
  return part;
}

SceneObject SceneObject::Find(std::string_view path) const {
  QQuickItem* item = Item();
  // The search commits to the nearest match of each name. With two items named a, of which only
  // the farther holds a b, "a/b" finds nothing.
  for (const QString& name : ToQString(path).split('/'))
    if (item) item = FindNearest(*item, name);
  return item;
}

SceneObject SceneObject::Parent() const { return item_ ? Item()->parentItem() : nullptr; }

std::string SceneObject::Name() const { return item_ ? item_->objectName().toStdString() : ""; }

SceneObject SceneObject::SetName(std::string_view name) const { return Set("objectName", name); }

QQuickItem* SceneObject::Container() const { return Has("container") ? Get("container").value<QQuickItem*>() : Item(); }

std::vector<SceneObject> SceneObject::Children() const {
  std::vector<SceneObject> children;
  if (!item_) return children;
  for (QQuickItem* child : Container()->childItems())
    if (child->objectName() != PointerArea::kUnderlayName) children.emplace_back(child);
  return children;
}

SceneObject SceneObject::SetParent(const SceneObject& parent, bool worldPositionStays) const {
  if (!*this) return *this;
  QQuickItem* container = parent.item_ ? parent.Container() : Stage::Instance().SceneRoot().Item();
  // Read before the move, because the canvas position depends on the old parent.
  const QPointF center = CanvasRect().center();
  // An item that something else manages keeps its owner, and only its place on the screen changes.
  if (!Stage::IsHeldElsewhere(*Item())) Item()->setParent(container);
  Item()->setParentItem(container);
  // Only the centre is kept. An item of 40 by 20 centred on canvas point (300, 200), moved under
  // an unscaled parent whose corner is at (100, 50), gets the centre (200, 150) and so the
  // position (180, 140).
  return worldPositionStays ? SetCenter(Parent().FromCanvas(center)) : *this;
}

void SceneObject::ClearChildren() const {
  // A copy of the list is needed, as each Destroy takes a child out of the live one. A child that
  // goes along with an earlier one is skipped by the test in Destroy.
  const auto children = Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) child->Destroy();
}

SceneObject SceneObject::Add(const SceneObject& source, const char* property) const {
  if (!*this) return {};
  // An empty source or an absent property gives an invalid variant, which turns into a null
  // delegate and ends in the error below.
  auto* delegate = source.Get(property).value<QQmlComponent*>();
  if (delegate) return Stage::Instantiate(*delegate, *Container());
  LogUtils::LogError("'{0}' has no template '{1}'.", source.Name(), property);
  return {};
}

SceneObject SceneObject::SetActive(bool active) const { return Set("visible", active); }

// Qt reports the effective visibility here, so after SetActive(true) under a hidden parent this is
// still false.
bool SceneObject::IsActive() const { return item_ && Item()->isVisible(); }

SceneObject SceneObject::SetText(std::string_view text) const { return Set(Has("markup") ? "markup" : "text", text); }

// Asks for markup first, as SetText does, so an item that has it gives back the tagged source and
// not the contents of its text property.
std::string SceneObject::Text() const {
  const QVariant markup = Get("markup");
  return (markup.isValid() ? markup : Get("text")).toString().toStdString();
}

SceneObject SceneObject::SetPainter(std::function<void(QPainter&, QSizeF)> painter) const {
  if (auto* painted = qobject_cast<Painted*>(item_))
    painted->SetPainter(std::move(painter));
  else if (item_)
    LogUtils::LogError("'{0}' is not a Painted item.", Name());
  return *this;
}

QStringList SceneObject::ToQStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list += ToQString(text);
  return list;
}

// Unlike QObject::setProperty, QQmlProperty drops the layout's binding, which would else undo the write later.
SceneObject SceneObject::Write(const char* property, const QVariant& value) const {
  if (item_ && !QQmlProperty::write(item_, QString::fromLatin1(property), value))
    LogUtils::LogError("Can not set '{0}' of '{1}'.", property, Name());
  return *this;
}

QVariant SceneObject::Get(const char* property) const { return item_ ? item_->property(property) : QVariant(); }

// Looks at declared properties only. Get also sees dynamic ones, such as the template mark that
// Stage leaves on an item.
bool SceneObject::Has(const char* property) const {
  return item_ && item_->metaObject()->indexOfProperty(property) >= 0;
}

void SceneObject::Watch(const char* property, std::function<void()> callback) const {
  if (!item_) return;
  const QString name = QString::fromLatin1(property);
  // The watcher is a direct child named after the property. A second Watch finds it and swaps the
  // callback without connecting the signal twice.
  auto* watcher = item_->findChild<PropertyWatcher*>(name, Qt::FindDirectChildrenOnly);
  if (!watcher) {
    watcher = new PropertyWatcher(item_);
    watcher->setObjectName(name);
    if (!QQmlProperty(item_, name).connectNotifySignal(watcher, SLOT(Notify())))
      LogUtils::LogError("Can not watch '{0}' of '{1}'.", property, Name());
  }
  // The captured handle does not keep the item alive. It is tested at each call, so changes to an
  // item that is already discarded do not reach the callback.
  watcher->callback = [self = *this, callback = std::move(callback)] {
    if (self && callback) callback();
  };
}

QPointF SceneObject::Position() const { return item_ ? Item()->position() : QPointF(); }

SceneObject SceneObject::SetPosition(QPointF position) const { return Set("x", position.x()).Set("y", position.y()); }

QPointF SceneObject::Center() const { return QRectF(Position(), Size()).center(); }

SceneObject SceneObject::SetCenter(QPointF center) const { return SetPosition(center - QRectF({}, Size()).center()); }

QSizeF SceneObject::Size() const { return item_ ? Item()->size() : QSizeF(0, 0); }

SceneObject SceneObject::SetSize(QSizeF size) const { return Set("width", size.width()).Set("height", size.height()); }

QPointF SceneObject::ToCanvas(QPointF local) const {
  return item_ ? Item()->mapToItem(Stage::Instance().Canvas().Item(), local) : local;
}

QPointF SceneObject::FromCanvas(QPointF point) const {
  return item_ ? Item()->mapFromItem(Stage::Instance().Canvas().Item(), point) : point;
}

QRectF SceneObject::CanvasRect() const {
  // The result is the upright rectangle around the mapped corners, so for a rotated item it can be
  // larger than the item.
  return item_ ? Item()->mapRectToItem(Stage::Instance().Canvas().Item(), QRectF({}, Size())) : QRectF();
}

void SceneObject::RebuildLayout() const {
  // A paragraph's height follows from the width that the first pass gives it.
  for (int pass = 0; pass < 2 && item_; ++pass) Polish(*Item());
}

SceneObject SceneObject::On(PointerEventType type, PointerListener listener) const {
  if (item_) PointerArea::Of(*Item()).AddListener(type, std::move(listener));
  return *this;
}

SceneObject SceneObject::On(PointerEventType type, std::function<void()> listener) const {
  // Wrapped in the lambda below, an empty function would pass for a real listener and throw when
  // the event comes.
  if (!listener) return *this;
  return On(type, [listener = std::move(listener)](const PointerEvent&) { listener(); });
}

SceneObject SceneObject::RemoveListeners(PointerEventType type) const {
  if (item_) PointerArea::Of(*Item()).RemoveListeners(type);
  return *this;
}

std::vector<Component*> SceneObject::Components() const {
  std::vector<Component*> components;
  if (!item_) return components;
  // Components are QObject children of their item, so those of nested items are not included.
  // Destroyed ones can remain children until the stage frees them, hence the second test.
  for (QObject* child : item_->children())
    if (auto* component = dynamic_cast<Component*>(child); component && !component->IsDestroyed())
      components.push_back(component);
  return components;
}

void SceneObject::Attach(Component& component) const {
  // The parent is set first because Wake runs Awake at once, and a GetComponent call in there
  // finds only children of the item.
  component.setParent(item_);
  Stage::Instance().Wake(component, *this);
}

}  // namespace kalvor
