// Skills, talents and triggers given to a role or taken from it.
#include "commands/argument_bounds.hpp"
#include "commands/general/general_commands.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/random.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor::GeneralCommands {
namespace {

using TriggerGenerateLogic::kRandom;

int TriggerCountOf(const CommandArgs& args) { return args.Has(2) ? RepeatCount(args, 2) : kRandom; }

// Null, which the generator logs, when the table has no such skill.
SkillInstancePtr GenerateSkill(const MapPlayerPtr& role, const std::string& key, int star, int triggerCount) {
  return TriggerGenerateLogic::GenerateSkillInstance(role, ConfigTables::Tables().TbSkills.Get(key, star),
                                                     triggerCount);
}

bool GiveSkill(const MapPlayerPtr& role, const std::string& key, int star, int triggerCount) {
  const SkillInstancePtr skill = GenerateSkill(role, key, star, triggerCount);
  if (skill) role->AddSkill(skill);
  return skill != nullptr;
}

// Names the skill as the content wrote it, alternatives and all.
Task<bool> AnnounceSkill(const MapPlayer& role, const CommandArgs& args) {
  return UITools::ShowMessageAsync(Format("{0}获得了{1}({2}级)", role.PlayerName, args.Text(0), args.Text(1)));
}

// (old key, old star, new key, new star). A skill on the board is never replaced.
Task<bool> ReplaceSkill(CommandContext context, CommandArgs args) {
  MapPlayer& role = *context.SourcePlayer;
  const int oldStar = args.Int(1);
  const SkillInstancePtr replacement = GenerateSkill(context.SourcePlayer, args.Text(2), args.Int(3), kRandom);
  if (!replacement) co_return false;

  const auto old = std::ranges::find_if(
      role.Skills, [&](const SkillInstancePtr& skill) { return skill->Key == args.Text(0) && skill->Star == oldStar; });
  if (old == role.Skills.end()) {
    LogUtils::LogError("{0}没有{1}({2}级)技能", role.PlayerName, args.Text(0), args.Text(1));
    co_return false;
  }
  role.RemoveSkill(*old);
  role.AddSkill(replacement);
  role.InitTriggers();
  co_return true;
}

// Those on the board stay.
Task<bool> RemoveAllSkills(CommandContext context, CommandArgs) {
  context.SourcePlayer->Skills.clear();
  context.SourcePlayer->InitTriggers();
  co_return true;
}

// (key, star, [trigger count])
Task<bool> AddSkillWithTrigger(CommandContext context, CommandArgs args) {
  if (!GiveSkill(context.SourcePlayer, args.Text(0), args.Int(1), TriggerCountOf(args))) co_return false;
  co_return co_await AnnounceSkill(*context.SourcePlayer, args);
}

// (keys "a|b|c" of which one is drawn, star, [trigger count])
Task<bool> AddSkillSilent(CommandContext context, CommandArgs args) {
  const int triggerCount = TriggerCountOf(args);
  const std::string key = ToolsShared::GetRandomElement(Split(args.Text(0), '|'));
  co_return GiveSkill(context.SourcePlayer, key, args.Int(1), triggerCount);
}

Task<bool> AddSkill(CommandContext context, CommandArgs args) {
  if (!co_await AddSkillSilent(context, args)) co_return false;
  co_return co_await AnnounceSkill(*context.SourcePlayer, args);
}

// (talent)
Task<bool> AddTalent(CommandContext context, CommandArgs args) {
  context.SourcePlayer->AddTalent(ConfigTables::Tables().TbTalent.Get(args.Text(0)), true);
  co_return true;
}

// (key, value)
Task<bool> AddTrigger(CommandContext context, CommandArgs args) {
  MapPlayerLogic::GiveTrigger(context.SourcePlayer, Trigger(args.Text(0), args.Text(1)));
  co_return true;
}

}  // namespace

void RegisterSkills(CommandManager& commands) {
  commands.Register({
      {"替换技能", ReplaceSkill},
      {"移除所有技能", RemoveAllSkills},
      {"获得技能附带词条", AddSkillWithTrigger},
      {"获得技能静默", AddSkillSilent},
      {"获得技能", AddSkill},
      {"获得天赋", AddTalent},
      {"增加词条", AddTrigger},
  });
}

}  // namespace kalvor::GeneralCommands
