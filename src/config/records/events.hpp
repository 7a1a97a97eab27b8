#pragma once

#include "config/command.hpp"
#include "config/enums.hpp"

namespace kalvor::cfg {

struct Event {
  KALVOR_RECORD(Event);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(CommandList, Commands);
};

// A spoken line or, when `Role` is "*" and a command's name, that command with `Content` as arguments.
struct StoryLine {
  KALVOR_RECORD(StoryLine);
  KALVOR_FIELD(std::string, Role);
  KALVOR_FIELD(std::string, Content);

  void CheckNumbers() const;
};

struct Story {
  KALVOR_RECORD(Story);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::vector<StoryLine>, Content);
  KALVOR_FIELD(std::string, Desc);
};

// Runs at a fixed moment of the run: its event if it has one, else its story.
struct TriggerEvent {
  KALVOR_RECORD(TriggerEvent);
  KALVOR_FIELD(int, Id);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(TriggerEventType, Type);
  KALVOR_FIELD(bool, Repeat);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD_AS(std::string, CommandEvent, "CommandEvent");
  KALVOR_FIELD_AS(std::string, CommandStory, "CommandStory");
  KALVOR_REF(Event, CommandEvent);
  KALVOR_REF(Story, CommandStory);
};

// Runs at most once a run: its story if it has one, else its event.
struct XunSettleEvent {
  KALVOR_RECORD(XunSettleEvent);
  KALVOR_FIELD(std::string, Name);  // what the run remembers it by
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD_AS(std::string, CommandEvent, "CommandEvent");
  KALVOR_FIELD_AS(std::string, CommandStory, "CommandStory");
  KALVOR_FIELD_AS(bool, ForceActive, "ForceActive");  // taken without a draw
  KALVOR_FIELD(int, Weight);
  KALVOR_REF(Event, CommandEvent);
  KALVOR_REF(Story, CommandStory);
};

struct EventSet {
  KALVOR_RECORD(EventSet);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::vector<XunSettleEvent>, EventPool);
};

// A bonus collection that the ten-day settlement offers while the conditions hold.
struct XunSettle {
  KALVOR_RECORD(XunSettle);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(std::string, BonusKey);
};

}  // namespace kalvor::cfg
