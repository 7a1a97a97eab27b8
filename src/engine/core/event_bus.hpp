#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event_handler.hpp"
#include "engine/core/memory_pool.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {

// Numbers names 1, 2, 3... in the order of their first use, for integer event ids.
namespace StringId {
int StringToHash(std::string_view name);
// Empty for a number that was never handed out.
std::string HashToString(int id);
}  // namespace StringId

namespace SharedEventId {
inline int BattlePVEStart() { return StringId::StringToHash("BattlePVEStart"); }
}  // namespace SharedEventId

// A text or an integer; the two kinds never name the same event.
struct EventId {
  EventId(int id) : value(id) {}
  EventId(const std::convertible_to<std::string_view> auto& id) : value(std::string_view(id)) {}

  std::variant<std::string_view, int> value;
};

class EventInfo;

// Listeners by event id. An id keeps the argument types of its first listener while it has any.
class GameEvent final : public IMemory {
 public:
  // Both raise when the id's listeners take other arguments.
  void AddEventListener(EventId id, const EventHandler& handler);
  void RemoveEventListener(EventId id, const EventHandler& handler);

  // Calls the listeners that stood when the send began, in the order they were added.
  template <class... Args>
  void Send(EventId id, const Args&... args) {
    SendExactly(id, AsArgument(args)...);
  }

  void Clear() override;
  void Destroy() { Clear(); }

 private:
  template <class T>
  static decltype(auto) AsArgument(const T& value) {
    if constexpr (std::is_same_v<T, EventArgument<const T&>>) {
      return value;
    } else {
      return EventArgument<const T&>(value);
    }
  }
  template <class... Args>
  void SendExactly(EventId id, const Args&... args) {
    const EventArguments<Args...> arguments(args...);
    Dispatch(id, typeid(arguments), &arguments, sizeof...(args));
  }
  void Dispatch(EventId id, const std::type_info& signature, const void* arguments, int count);

  EventInfo* FindLive(EventId id);
  EventInfo& Create(EventId id);
  void Erase(EventId id);

  std::map<int, std::shared_ptr<EventInfo>> byNumber_;
  std::map<std::string, std::shared_ptr<EventInfo>, std::less<>> byText_;
};

// The one bus on which the game logic tells the views what changed. Listeners derive from Trackable:
//   GameEventManager::Instance().AddEventListener(id, this, &Hud::OnPlayerLevelUp);
//   GameEventManager::Instance().Send(id, player);
class GameEventManager : public LazySingleton<GameEventManager> {
 public:
  void AddEventListener(EventId id, const EventHandler& handler) { table_->AddEventListener(id, handler); }
  void AddEventListener(EventId id, auto* object, auto method) {
    AddEventListener(id, EventHandler(object, std::move(method)));
  }
  void RemoveEventListener(EventId id, const EventHandler& handler) { table_->RemoveEventListener(id, handler); }
  void RemoveEventListener(EventId id, auto* object, auto method) {
    RemoveEventListener(id, EventHandler(object, method));
  }
  void Send(EventId id, const auto&... args) { table_->Send(id, args...); }

  void Clear() { table_->Clear(); }
  // Hands the table back to the pools and goes on with a fresh one.
  void Release();

 protected:
  void Init() override;

 private:
  std::shared_ptr<GameEvent> table_;
};

}  // namespace kalvor
