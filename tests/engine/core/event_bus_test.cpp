/*
 * Checks how the event bus matches listeners to ids, argument types and live objects. A listener
 * is tied to a Trackable object. The methods append to that object's text, so the text shows who
 * was called and in what order.
 */
#include "engine/core/event_bus.hpp"

#include <gmock/gmock.h>

#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct Listener : Trackable {
  void Ping() { heard += "p"; }
  void Pong() { heard += "q"; }
  void Hint(const std::string& title, std::string text) { heard += title + text; }
  void Number(int number) { heard += ToText(number); }

  std::string heard;
};

struct EventBusTest : FreshProcessTest {
  GameEventManager& bus = GameEventManager::Instance();
  Listener a, b;
};

TEST_F(EventBusTest, ListenersAreKnownByObjectAndMethod) {
  bus.AddEventListener("e", &a, &Listener::Ping);
  bus.AddEventListener("e", &a, &Listener::Pong);
  bus.AddEventListener("e", &a, &Listener::Ping);
  bus.Send("e");
  EXPECT_EQ(a.heard, "pqp");

  // Removing a listener that was not added has no effect, however often. Of two equal entries the
  // later one goes: ping, pong, ping becomes ping, pong.
  for (int i = 0; i < 5; ++i) bus.RemoveEventListener("e", &b, &Listener::Ping);
  bus.RemoveEventListener("e", &a, &Listener::Ping);
  bus.Send("e");
  EXPECT_EQ(a.heard, "pqppq");
}

TEST_F(EventBusTest, AnIdKeepsItsArgumentTypesWhileItHasListeners) {
  bus.AddEventListener("e", EventHandler());
  bus.AddEventListener("e", &a, &Listener::Hint);
  EXPECT_THAT([&] { bus.AddEventListener("e", &b, &Listener::Ping); },
              ThrowsMessage<std::logic_error>(StrEq("The Same GameEventId AddEventListener Need Same Args")));
  EXPECT_THROW(bus.RemoveEventListener("e", &b, &Listener::Ping), std::logic_error);
  const ExpectLoggedError expected{"发送的参数类型不匹配"};
  bus.Send("e", 1, 2);
  bus.Send("e", "x", std::string_view("y"));
  EXPECT_THAT(log.Errors(), ElementsAre("The GameEventId e 发送的参数类型不匹配"));

  // With its last listener gone, the id is free to take a new argument type.
  bus.RemoveEventListener("e", &a, &Listener::Hint);
  bus.AddEventListener("e", &a, &Listener::Number);
  bus.Send("e", 7);
  EXPECT_EQ(a.heard, "xy7");
}

TEST_F(EventBusTest, ChangesDuringASendAffectLaterSendsButTheDeadAreNeverCalled) {
  auto doomed = std::make_unique<Listener>();
  bus.AddEventListener("e", &a, [&] {
    // The handler clears the bus that is running it and then uses its captures, so the send has to
    // keep the handler alive. The send goes on with the list it began with, so b still hears the
    // ping, but it skips the dead object.
    bus.Clear();
    bus.AddEventListener("e", &b, &Listener::Pong);
    doomed.reset();
  });
  bus.AddEventListener("e", doomed.get(), [] { ADD_FAILURE() << "called after its object went"; });
  bus.AddEventListener("e", &b, &Listener::Ping);
  bus.Send("e");
  bus.Send("e");
  EXPECT_EQ(b.heard, "pq");
}

TEST_F(EventBusTest, IntegerIdsAreApartFromTexts) {
  const int id = StringId::StringToHash("first");
  EXPECT_EQ(StringId::StringToHash("second"), 2);
  EXPECT_EQ(StringId::StringToHash("first"), 1);
  EXPECT_EQ(StringId::HashToString(3), "");

  bus.AddEventListener(id, &a, &Listener::Number);
  const ExpectLoggedError expected{"发送的参数类型不匹配"};
  // The text "1" is not the integer 1, so a does not hear this.
  bus.Send("1", 4);
  bus.Send(id, 5);
  // A bool is not converted to int: the mismatch is logged and nothing is delivered.
  bus.Send(id, true);
  EXPECT_EQ(a.heard, "5");
  EXPECT_TRUE(log.Contains("The GameEventId first 发送的参数类型不匹配，需要的参数类型为 "));
}

TEST_F(EventBusTest, AReleasedTableIsNotSharedWithItsNextUser) {
  bus.AddEventListener("e", &a, &Listener::Ping);
  bus.Release();
  bus.AddEventListener("e", &b, &Listener::Ping);
  // Had the bus kept the released table, this would draw the same one from the pool and b would
  // hear twice.
  MemoryPool::Acquire<GameEvent>()->Send("e");
  bus.Send("e");
  EXPECT_EQ(a.heard, "");
  EXPECT_EQ(b.heard, "p");
}

}  // namespace
}  // namespace kalvor
