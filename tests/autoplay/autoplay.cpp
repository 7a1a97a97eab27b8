/*
 * Plays whole runs of the game in this process and reports on them. InFreshProcess resets all
 * shared state, seeds the game's luck, installs the tables and builds a Sitting, which connects
 * the journal, the policy, the windows and the map view to the game. The Sitting then steps the
 * game clock until the map waits for the player, takes the player's turn there, and repeats this
 * until the game stops running. New runs and saved ones differ only in how they start.
 */
#include "autoplay/autoplay.hpp"

#include "autoplay/auto_map_view.hpp"
#include "autoplay/auto_setup.hpp"
#include "autoplay/auto_windows.hpp"
#include "battle/last_battle.hpp"
#include "commands/game_logic.hpp"
#include "data/instances.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/save_store.hpp"
#include "engine/core/scope_exit.hpp"
#include "interpreter/command_manager.hpp"
#include "run/map_game_manager.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

constexpr int kSlot = 0;
// Has to be the key under which the game saves kSlot: SaveText looks it up with at(), which throws
// if it is missing.
constexpr char kSlotKey[] = "GameRuntimeData0";

// Every delay of the game passes in one such frame, and a run takes some tens of thousands.
constexpr double kFrameSeconds = 10;
constexpr int kMostFrames = 2'000'000;

std::unique_ptr<Policy> MakePolicy(const PlayOptions& options) {
  // Flipping all bits gives every seed a partner of its own: 1 becomes 18446744073709551614.
  const std::uint64_t seed = ~options.seed;  // Not the stream that the game draws from.
  return options.policy == PolicyKind::Greedy ? MakeGreedyPolicy(seed) : MakeRandomPolicy(seed);
}

// One sitting of the player, in a process that has just been reset.
class Sitting {
 public:
  explicit Sitting(const PlayOptions& options) : options_(options) {
    InstallGameLogic();
    KeepLastBattle(false);
    CommandManager::Instance().SetObserver([this](const CommandArgs& call) { journal_.NoteCommand(call.Name()); });
    game_.SetMapGameUIOpener([this] { return &view_; });
    if (options.unlocked) UnlockEverything();
  }
  // The body of a destructor runs before the members go, so the tasks are cancelled while the
  // windows and the view they use still exist.
  ~Sitting() { CancelAllTasks(); }

  void StartNewRun() {
    AutoSetup setup(options_, *policy_);
    Finish(SetUpNewRun(setup));
    game_.Init(true);
  }

  // The start is inside the try as well, so a failed set-up also ends in a report and not in an
  // exception for the caller.
  RunReport Play(const std::function<void()>& start) {
    try {
      start();
      PlayToTheEnd();
    } catch (const std::exception& error) {
      journal_.Fail(Format("Nothing caught this: {0}", error.what()));
      journal_.Stall("An exception ended the run.");
    }
    return journal_.Close();
  }

 private:
  void PlayToTheEnd() {
    for (int frame = 0; game_.IsRunning(); ++frame) {
      if (frame == kMostFrames) return journal_.Stall("The run waits for something that never comes.");
      view_.IsWaiting() ? TakeTurn() : GameClock::Step(kFrameSeconds);
    }
  }

  // Like a player's clicks, this comes from outside the run's own tasks.
  void TakeTurn() {
    // Called before anything is played, so that a save made here holds the run just as it came to
    // the wait.
    if (options_.atWait) options_.atWait();
    if (options_.reload) Reload();
    PlayCards();
    // A card may have ended the wait or the run. There is then nothing to roll for, and the loop
    // in PlayToTheEnd takes over again.
    if (!view_.IsWaiting()) return;
    Await(game_.RunTask([this] { return windows_.ShowBoard(TheHero()); }));
    // Saves once more, now with the cards played and the board arranged.
    if (options_.reload && view_.IsWaiting()) Reload();
    if (view_.IsWaiting()) view_.Roll();
  }

  void PlayCards() {
    MapCardPlay& play = game_.CardPlay();
    // Goes through a copy, because playing a card can change the hand. CanPick is asked again for
    // each card, as an earlier one may have changed what is possible.
    for (const MapCardInstancePtr& card : std::vector(TheHero()->HandCards)) {
      if (!play.CanPick(card)) continue;
      const std::optional<LocationInstance*> target = policy_->Aim(card->Data());
      if (!target) continue;
      journal_.Note("card", card->CardId);
      Await(play.Pick(card));
      // Only a card that still waits for a target after the pick is confirmed.
      if (play.AimedCard()) Await(play.Confirm(*target));
    }
  }

  void Reload() {
    // SaveText leaves its new save files installed, and LoadData reads the run back from those.
    const std::string saved = Autoplay::SaveText();
    if (const SaveOutcome load = game_.LoadData(kSlot); !load.succeeded) return journal_.Fail(load.message);
    if (!view_.IsWaiting()) return journal_.Stall("The loaded run does not wait where it was saved.");
    const std::string again = Autoplay::SaveText();
    if (again == saved) return;
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(saved, again).in1 - saved.begin());
    // Shows the text that leads up to the first difference: at position 200 it is the 80 bytes
    // from 120 on. The minimum keeps the start from falling below zero.
    journal_.Fail("A loaded run saves differently after " + saved.substr(at - std::min<std::size_t>(at, 80), 80));
  }

  // The run may end meanwhile, and take the task along.
  template <class T>
  void Await(Task<T> task) {
    // A task that is done at once takes no frame.
    for (int frame = 0; task.IsPending(); ++frame) {
      if (frame == kMostFrames) return journal_.Stall("A move of the player never completes.");
      GameClock::Step(kFrameSeconds);
    }
    if (!task.IsCancelled()) task.Result();
  }

  const PlayOptions& options_;
  MapGameManager& game_ = MapGameManager::Instance();
  // The order of these members matters: the windows and the view keep references to the journal
  // and the policy, so those must be built before them and destroyed after them.
  Journal journal_{options_};
  std::unique_ptr<Policy> policy_ = MakePolicy(options_);
  AutoWindows windows_{*policy_, journal_};
  AutoMapView view_{journal_};
};

RunReport InFreshProcess(std::shared_ptr<const cfg::Tables> tables, const PlayOptions& options,
                         const std::function<void(Sitting&)>& start) {
  ResetProcessState();
  // Declared before the sitting and so run after its destructor, even when something throws.
  const ScopeExit reset(ResetProcessState);
  SeedRandom(options.seed);
  ConfigTables::Install(std::move(tables));
  Sitting sitting(options);
  return sitting.Play([&] { start(sitting); });
}

// New, empty save files, whose bytes can be read and planted. The profile lives on in memory.
std::shared_ptr<MemorySaveBackend> InstallSaveFiles() {
  auto files = std::make_shared<MemorySaveBackend>();
  SaveStore::Install(files);
  return files;
}

}  // namespace

Autoplay::Autoplay() : tables_(std::make_shared<cfg::Tables>(ConfigTables::LoadByteBuf)) {}

std::vector<std::string> Autoplay::CommandNames() {
  const ScopeExit reset(ResetProcessState);
  InstallGameLogic();
  return CommandManager::Instance().Names();
}

RunReport Autoplay::Play(const PlayOptions& options) const {
  return InFreshProcess(tables_, options, &Sitting::StartNewRun);
}

RunReport Autoplay::Resume(const PlayOptions& options, std::string savedRun) const {
  return InFreshProcess(tables_, options, [&](Sitting&) {
    // The text must be in place before the load. A refused load throws nothing here, and the
    // report then has no hero.
    InstallSaveFiles()->Write(SaveStore::kDefaultFile, {{kSlotKey, std::move(savedRun)}});
    MapGameManager::Instance().LoadData(kSlot);
  });
}

std::string Autoplay::SaveText() {
  // Each call installs new files in place of the last ones, so only the latest save can be loaded.
  const auto files = InstallSaveFiles();
  if (const SaveOutcome save = MapGameManager::Instance().SaveData(kSlot); !save.succeeded)
    throw SaveError(save.message);
  return files->Read(SaveStore::kDefaultFile)->at(kSlotKey);
}

}  // namespace kalvor
