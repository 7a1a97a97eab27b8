/*
 * Keeps the listeners of each event id and delivers sends to them. Adding, removing and
 * dispatching all look the id up through FindLive, which drops listeners whose objects have gone
 * and erases an entry left empty. An entry it returns therefore has at least one listener, whose
 * signature stands for the whole list. Number and text ids live in separate maps, and their
 * entries are taken from MemoryPool and released to it.
 */
#include "engine/core/event_bus.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace kalvor {

// The listeners of one id. A change replaces the list, so a send can walk the old one in place.
class EventInfo final : public IMemory {
 public:
  using List = std::vector<EventHandler>;

  std::shared_ptr<const List> Actions() const { return actions_; }
  bool IsEmpty() const { return !actions_ || actions_->empty(); }
  // Reads the first listener, so the list must not be empty. One is enough, since AddEventListener
  // lets no other signature in.
  const std::type_info& Signature() const { return actions_->front().Signature(); }

  void AddAction(const EventHandler& handler) { Edit().push_back(handler); }

  void RmvAction(const EventHandler& handler) {
    List& list = Edit();
    // Searches from the back, so of equal handlers the latest goes: removing A from A, B, A leaves
    // A, B. A handler added twice needs two removals. base() points one past the match, hence the
    // prev.
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last != list.rend()) list.erase(std::prev(last.base()));
  }

  void DropDeadListeners() {
    const auto isDead = std::not_fn(&EventHandler::IsAlive);
    // Looks before editing, so the usual send, with no dead listener, copies no list.
    if (std::ranges::any_of(*actions_, isDead)) std::erase_if(Edit(), isDead);
  }

  void Clear() override { actions_.reset(); }

 private:
  List& Edit() {
    // Copies the list even when nobody is walking it; a send under way keeps the old one alive
    // through its own pointer.
    actions_ = actions_ ? std::make_shared<List>(*actions_) : std::make_shared<List>();
    return *actions_;
  }

  std::shared_ptr<List> actions_;
};

namespace {

struct StringIds {
  std::vector<std::string> names;
};

void LogMismatch(EventId id, const std::type_info& expected, int argumentCount) {
  const int* number = std::get_if<int>(&id.value);
  const std::string name = number ? StringId::HashToString(*number) : std::string(std::get<std::string_view>(id.value));
  std::string message = "The GameEventId " + name + " 发送的参数类型不匹配";
  // The expected type is added only for number ids sent with one or two arguments.
  if (number && (argumentCount == 1 || argumentCount == 2)) {
    message += "，需要的参数类型为 " + TypeName(expected);
  }
  LogUtils::LogError(message);
}

EventInfo* Lookup(const auto& table, auto key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second.get();
}

// The key must be in the table, as extract cannot take the end iterator. The entry is out of the
// table before the pool gets it.
void ReleaseEntry(auto& table, auto key) { MemoryPool::Release(table.extract(table.find(key)).mapped()); }

}  // namespace

int StringId::StringToHash(std::string_view name) {
  auto& names = ProcessSlot<StringIds>::Get().names;
  // A name not found gives the index one past the end, which is where it is then appended. The
  // third new name has index 2 and so the id 3; 0 is never handed out.
  const auto index = std::ranges::find(names, name) - names.begin();
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(index) + 1;
}

std::string StringId::HashToString(int id) {
  const auto& names = ProcessSlot<StringIds>::Get().names;
  return id >= 1 && id <= std::ssize(names) ? names[id - 1] : std::string();
}

bool EventHandler::operator==(const EventHandler& other) const {
  // Copies of a handler share one call object, which is the only way lambdas can match, as their
  // sameMethod_ is null.
  if (call_ == other.call_) return true;
  return sameMethod_ && lifetime_.lock() == other.lifetime_.lock() && sameMethod_(method_, other.method_);
}

void GameEvent::AddEventListener(EventId id, const EventHandler& handler) {
  if (!handler) return;
  // Dead listeners are dropped first, so an id whose listeners have all gone accepts a new
  // signature.
  EventInfo* entry = FindLive(id);
  if (entry && entry->Signature() != handler.Signature()) {
    throw std::logic_error("The Same GameEventId AddEventListener Need Same Args");
  }
  (entry ? *entry : Create(id)).AddAction(handler);
}

void GameEvent::RemoveEventListener(EventId id, const EventHandler& handler) {
  EventInfo* entry = FindLive(id);
  if (!handler || !entry) return;
  if (entry->Signature() != handler.Signature()) {
    throw std::logic_error("The Same GameEventId RemoveEventListener Need Same Args");
  }
  entry->RmvAction(handler);
  // Erasing the empty entry frees the id for other argument types.
  if (entry->IsEmpty()) Erase(id);
}

void GameEvent::Dispatch(EventId id, const std::type_info& signature, const void* arguments, int count) {
  const EventInfo* entry = FindLive(id);
  if (!entry) return;
  if (entry->Signature() != signature) {
    LogMismatch(id, entry->Signature(), count);
    return;
  }
  // Holds the list for the whole walk, since a listener may edit the entry or even have it
  // released. One removed during the send is still called while its object lives.
  const auto listeners = entry->Actions();
  for (const EventHandler& listener : *listeners) {
    // Checked just before each call, because an earlier listener may have destroyed this one's
    // object.
    if (listener.IsAlive()) listener.Call(arguments);
  }
}

void GameEvent::Clear() {
  // Each map is emptied before its entries are released.
  for (auto& [id, entry] : std::exchange(byNumber_, {})) MemoryPool::Release(entry);
  for (auto& [id, entry] : std::exchange(byText_, {})) MemoryPool::Release(entry);
}

EventInfo* GameEvent::FindLive(EventId id) {
  const int* number = std::get_if<int>(&id.value);
  EventInfo* entry = number ? Lookup(byNumber_, *number) : Lookup(byText_, std::get<std::string_view>(id.value));
  if (!entry) return nullptr;
  entry->DropDeadListeners();
  if (!entry->IsEmpty()) return entry;
  Erase(id);
  return nullptr;
}

EventInfo& GameEvent::Create(EventId id) {
  const int* number = std::get_if<int>(&id.value);
  // A text id is only a view of the caller's string, so the map needs its own copy. The new entry
  // has no list until the caller adds an action.
  auto& entry = number ? byNumber_[*number] : byText_[std::string(std::get<std::string_view>(id.value))];
  entry = MemoryPool::Acquire<EventInfo>();
  return *entry;
}

void GameEvent::Erase(EventId id) {
  if (const int* number = std::get_if<int>(&id.value)) {
    ReleaseEntry(byNumber_, *number);
  } else {
    ReleaseEntry(byText_, std::get<std::string_view>(id.value));
  }
}

void GameEventManager::Init() { table_ = MemoryPool::Acquire<GameEvent>(); }

void GameEventManager::Release() {
  MemoryPool::Release(std::move(table_));
  // The forwarding calls use table_ unchecked, so a new table must take its place.
  Init();
}

}  // namespace kalvor
