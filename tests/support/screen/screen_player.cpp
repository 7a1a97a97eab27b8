/*
 * Plays the game through its screen as a person would, by mouse or by touch. Act takes the front
 * window, looks up the handler for its name and lets it make one move, or waits when there is
 * none; PlayUntil repeats this until its goal holds or a round drags on too long. Act sets window_
 * and moves_ before it calls a handler, and the handlers depend on both. They decide by the
 * properties and parts of the window, and AnyBelow varies their choices.
 */
#include "support/screen/screen_player.hpp"

#include <QQuickItem>
#include <map>

#include "app/start_game.hpp"
#include "app/wiring.hpp"
#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "data/skill_instance.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/stage.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "run/map_game_manager.hpp"
#include "ui/battle/battle_ui_board.hpp"
#include "ui/setup/setup_windows.hpp"

namespace kalvor {
namespace {

// The longest frame that the real window makes.
constexpr double kWaitingFrame = 0.1;
// Half a second a wait: 5 frames of 0.1 seconds.
constexpr int kFramesToAWait = 5;
// Half an hour of waiting, which outlasts the longest battle.
constexpr int kMostMovesToARound = 3600;

bool IsUsable(const SceneObject& part) { return part.IsActive() && part.Item()->isEnabled(); }

// Keeps the entries whose properties match every flag given.
std::vector<SceneObject> Having(const SceneObject& list, std::initializer_list<std::pair<const char*, bool>> flags) {
  std::vector<SceneObject> entries = list.Children();
  for (const auto& flag : flags)
    std::erase_if(entries, [&](const SceneObject& entry) { return entry.Get(flag.first).toBool() != flag.second; });
  return entries;
}

// An active skill with 2 stars and Rare 3 is worth 5 + 20 + 3 = 28, a passive one 23. One more
// star outweighs being active.
int Worth(const SkillInstance& skill) { return (skill.IsPassive() ? 0 : 5) + skill.Star * 10 + skill.Data().Rare; }

std::optional<SetSkillInfo> BestPlacement() {
  const MapPlayerPtr hero = MapGameManager::CurrentPlayer();
  std::optional<SetSkillInfo> best;
  for (const SkillInstancePtr& skill : hero->Skills) {
    // Checked before the search for a place, so a skill that could not win is not tried. On a tie
    // the earlier one in the bag stays.
    if (best && Worth(*skill) <= Worth(*best->skill)) continue;
    if (const auto placement = SkillBoardEditor(hero).FindPlacement(skill)) best = placement;
  }
  return best;
}

// A shape is held by its middle cell. One of an even length has another middle once it is turned about that cell.
GridPos CellUnderPointer(const SetSkillInfo& placement) {
  // Follows the held cell through each quarter turn: the old column becomes the row, and the old
  // row counts back from the height. Cell (0, 1) of a shape one high becomes (1, 0).
  BlockShape shape = placement.skill->Shape();
  GridPos held{shape.GetCenterPos().row, shape.GetCenterPos().column};
  for (int turn = 0; turn < placement.direction; ++turn) {
    held = {held.y, shape.Height() - 1 - held.x};
    shape = shape.Rotate(1);
  }
  // Shifts pos by the distance from the turned shape's middle to the held cell; where the two are
  // the same cell, the result is pos itself.
  return placement.pos + held + -GridPos{shape.GetCenterPos().row, shape.GetCenterPos().column};
}

}  // namespace

void OpenTitle(Screen& screen) {
  InstallWindows();
  StartGame(std::make_shared<SetupWindows>());
  screen.StepUntil(ScreenPlayer::IsAtTitle);
}

// Notices and hints are passed over, as they lie above the window that waits for a move. Of two
// windows with the same z the later child wins. The result is empty when no window is left.
SceneObject FrontWindow() {
  SceneObject front;
  for (const SceneObject& window : UIManager::Root().Children()) {
    if (!window.IsActive() || window.Name() == "PopInfo" || window.Name() == "HintInfo") continue;
    if (!front || window.Item()->z() >= front.Item()->z()) front = window;
  }
  return front;
}

// The system and log panels belong to the HUD, so it stays the front window while they are open
// and they have to be asked about separately.
bool ScreenPlayer::IsAtRest() {
  const SceneObject window = FrontWindow();
  return window.Name() == "TileMapHud" && MapGameManager::Instance().CanSave() && !window["systemPanel"].IsActive() &&
         !window["logPanel"].IsActive();
}

// -1 stands for no run, so that starting or ending one counts as progress too.
int ScreenPlayer::Progress() { return MapGameManager::Instance().IsRunning() ? MapGameManager::CurrentRound() : -1; }

void ScreenPlayer::Act() {
  // Keyed by the name of the window; one that is not listed gets a wait instead of a move.
  static const std::map<std::string, void (ScreenPlayer::*)()> kMoves{
      {"StartPanel", &ScreenPlayer::OnTitle},           {"AchievementPanel", &ScreenPlayer::Leave},
      {"PreparePanel", &ScreenPlayer::OnHeroes},        {"PickSkillCardBagPanel", &ScreenPlayer::OnSkillBags},
      {"DeckBuildingPanel", &ScreenPlayer::OnDeck},     {"TileMapHud", &ScreenPlayer::OnMap},
      {"SelectPanel", &ScreenPlayer::OnDialog},         {"InfoBox", &ScreenPlayer::OnDialog},
      {"SkillInfoBox", &ScreenPlayer::OnDialog},        {"SelectBonusPanel", &ScreenPlayer::OnCards},
      {"SelectItemPanel", &ScreenPlayer::OnCards},      {"SkillLevelUpPanel", &ScreenPlayer::OnCards},
      {"PropertyCheckPanel", &ScreenPlayer::OnCheck},   {"ShopPanel", &ScreenPlayer::OnShop},
      {"DiandangpuPanel", &ScreenPlayer::OnPawnshop},   {"PlayerPanel", &ScreenPlayer::OnSheet},
      {"ExpandXinfaPanel", &ScreenPlayer::OnExpansion}, {"BattlePanel", &ScreenPlayer::OnBattle},
  };
  // Each window is drawn as it comes to the front.
  if (std::exchange(window_, FrontWindow()) != FrontWindow()) screen_.Draw();
  const auto move = kMoves.find(window_.Name());
  if (move == kMoves.end()) return Wait();
  // Counted on the window, as dialogs come between the moves.
  moves_ = window_.Item()->property("movesOfPlayer").toInt();
  // moves_ keeps the number before this move, so a handler sees 0 on its first, as an unset
  // property reads as 0.
  window_.Item()->setProperty("movesOfPlayer", moves_ + 1);
  std::invoke(move->second, this);
}

bool ScreenPlayer::PlayUntil(const std::function<bool()>& goal) {
  for (int progress = Progress(), moves = 0; !goal(); Act()) {
    // Counts the moves in a row without a change of progress; a new round sets it back to 0.
    moves = std::exchange(progress, Progress()) == Progress() ? moves + 1 : 0;
    if (moves < kMostMovesToARound) continue;
    ADD_FAILURE() << "No way on from '" << FrontWindow().Name() << "' in round " << progress << ": "
                  << Join(screen_.Texts(), " | ");
    return false;
  }
  return true;
}

// --- Gestures

void ScreenPlayer::Wait() {
  // Steps the stage directly, as the frames of Screen are only a sixtieth of a second long.
  for (int frame = 0; frame < kFramesToAWait; ++frame) Stage::Instance().Step(kWaitingFrame);
}

void ScreenPlayer::Press(const Screen::Target& target) {
  hand_ == Hand::Mouse ? screen_.Click(target) : screen_.Tap(target);
  // What the press sets off may take a frame to begin.
  Stage::Instance().Step(kWaitingFrame);
}

// With nothing to choose from it waits, so callers may pass an empty list. When a part is named,
// that part of the chosen object is pressed.
void ScreenPlayer::PressAny(const std::vector<SceneObject>& objects, std::string_view part) {
  if (objects.empty()) return Wait();
  const SceneObject& object = objects[AnyBelow(objects.size())];
  Press(part.empty() ? object : object[part]);
}

// The panel has to be opened first, since its buttons can be found only while they are visible.
void ScreenPlayer::UseMenu(std::string_view button) {
  Press("system");
  Press(Format("systemPanel/{0}", button));
}

// Picks the card up, takes it to the cell, turns it while it is held and lets go. With the mouse
// the left button stays down while right clicks turn the shape; with touch the first finger stays
// down while a second taps the hint box.
void ScreenPlayer::Carry(const SceneObject& card, GridPos cell, int turns) {
  const QPointF place = window_["board"].GetComponent<BattleUIBoard>()->Grid().CanvasCenterOf(cell);
  if (hand_ == Hand::Mouse) {
    screen_.Press(card);
    screen_.MoveMouse(place);
    for (int turn = 0; turn < turns; ++turn) screen_.Click(place, Qt::RightButton);
    return screen_.Release();
  }
  // The shape floats up and to the right of the finger, so the finger aims as far down and to the
  // left: for a place at (600, 400) it goes to (500, 500).
  constexpr QPointF kShapeFromFinger(100, -100);
  screen_.TouchDown(card);
  screen_.TouchMove(place - kShapeFromFinger);
  for (int turn = 0; turn < turns; ++turn) {
    screen_.TouchDown(window_["hintBox"], 1);
    screen_.TouchUp(1);
  }
  screen_.TouchUp();
}

// --- Before the run

void ScreenPlayer::OnTitle() { Press(window_[window_["login"].IsActive() ? "login" : "start"]); }

void ScreenPlayer::OnHeroes() {
  // The first move picks a hero even if the confirm button is usable already.
  if (moves_ > 0 && IsUsable(window_["confirm"])) return Press(window_["confirm"]);
  PressAny(window_["heroes"].Children());
}

void ScreenPlayer::OnSkillBags() {
  if (IsUsable(window_["confirm"])) return Press(window_["confirm"]);
  // Having too many turns the choice round: with 7 chosen bags that are not own a chosen one is
  // picked, with 6 or fewer one not yet chosen.
  const bool hasTooMany = std::ssize(Having(window_["bags"], {{"chosen", true}, {"own", false}})) > 6;
  PressAny(Having(window_["bags"], {{"chosen", hasTooMany}, {"own", false}, {"locked", false}}));
  Press(window_["operation"]);
}

void ScreenPlayer::OnDeck() {
  const std::vector<SceneObject> affordable = Having(window_["offers"], {{"addable", true}});
  if (!affordable.empty()) return PressAny(affordable);
  // The slash ends the number, so that 100 would not match. Below that limit an entry of the deck
  // is pressed instead.
  if (Contains(window_["limits"].Text(), "牌组上限: 10/")) return Press(window_["confirm"]);
  PressAny(window_["deck"].Children());
}

// --- The map

void ScreenPlayer::OnMap() {
  // An open panel keeps IsAtRest false, so it must be closed before that test or the player would
  // wait for ever.
  for (const char* panel : {"systemPanel", "logPanel"})
    if (window_[panel].IsActive()) return Press(window_[panel]["close"]);
  if (window_["targeting"].IsActive()) return OnAim();
  if (!IsAtRest()) return Wait();
  // A skill that fits leads to the board unless AnyBelow(8) gives 0, which lets the run go on to
  // its cards and the roll even if one fits each time.
  if (BestPlacement() && AnyBelow(8) > 0) return Press(window_["build"]);
  std::vector<SceneObject> cards = window_["hand"].Children();
  // Children of the hand without a "place" are not cards to play.
  std::erase_if(cards, [](const SceneObject& child) { return !child.Has("place"); });
  if (!cards.empty() && AnyBelow(3) > 0) return PressAny(cards);
  Press(window_["roll"]);
}

void ScreenPlayer::OnAim() {
  const auto cells = MapCardPlay::Candidates();
  // Without a candidate cell, cancelling is the only way out of aiming.
  if (cells.empty() || AnyBelow(8) == 0) return Press(window_["targeting/cancel"]);
  // The cell is turned into a point only after this wait, so movement of the map during it does no
  // harm.
  Wait();
  const GridPos cell = cells[AnyBelow(cells.size())]->Position;
  const QPointF place = SceneManager::ActiveScene()["Grid"].ToCanvas(IsoGrid::TopCentre(cell));
  // The first press marks the cell, and the second confirms.
  for (int press = 0; press < 2 && window_["targeting"].IsActive(); ++press) Press(place);
}

// --- Choices and shops

void ScreenPlayer::OnDialog() {
  // While someone speaks a press beside the answers moves the talk on.
  if (window_.Get("speaking").toBool()) return Press(QPointF(200, 200));
  PressAny(window_["answers"].Children(), "button");
}

void ScreenPlayer::OnCards() {
  const std::vector<SceneObject> cards = Having(window_["cards"], {{"choosable", true}});
  // A window without an active close button has to be answered, however many moves it takes.
  const bool mayLeave = window_.Find("close").IsActive();
  if (mayLeave && (cards.empty() || moves_ > 5)) return Leave();
  PressAny(cards, "choose");
}

// Once the check is rolled there is nothing more to press, so the player waits for the window to
// go.
void ScreenPlayer::OnCheck() { window_.Get("rolled").toBool() ? Wait() : Press(window_["check"]); }

void ScreenPlayer::OnShop() {
  constexpr int kPurchases = 2;
  // Moves 0 and 1 buy and move 2 leaves; if the shop is still open, move 3 sells, move 4 tries to
  // leave again, and so on.
  if (moves_ >= kPurchases && moves_ % 2 == 0) return Leave();
  // Who is still here after trying to leave has a full bag.
  const bool buying = moves_ < kPurchases;
  // The switch is checked for buying, and is pressed only when it stands the other way.
  if (window_["switch"].IsActive() && window_["switch"].Get("checked").toBool() != buying) Press(window_["switch"]);
  PressAny(window_["goods"].Children());
  if (const SceneObject trade = window_[buying ? "buy" : "sell"]; IsUsable(trade)) Press(trade);
}

// Gambles once, then leaves.
void ScreenPlayer::OnPawnshop() { moves_ == 0 ? Press(window_["gamble"]) : Leave(); }

void ScreenPlayer::Leave() { Press(window_["close"]); }

// --- The board and the battle

bool ScreenPlayer::PlaceASkill() {
  const std::optional<SetSkillInfo> best = BestPlacement();
  if (!best) return false;
  const std::vector<SkillInstancePtr>& bag = MapGameManager::CurrentPlayer()->Skills;
  // The cards in the container stand in the order of the bag, so the index of the skill there
  // finds its card here.
  const auto index = std::ranges::find(bag, best->skill) - bag.begin();
  Carry(window_["skillContainer"].Children().at(index), CellUnderPointer(*best), best->direction);
  return true;
}

void ScreenPlayer::OnSheet() {
  // Now and then the board is laid anew, for the better skills that have come since.
  if (moves_ == 0 && AnyBelow(6) == 0) return Press(window_["clearSkillsButton"]);
  // The order panel is closed before the board is used.
  if (window_["orderPanel"].IsActive()) return Press(window_["closeOrder"]);
  // Two pieces of equipment of one kind would take each other's place for ever.
  if (moves_ % 20 < 15 && PlaceASkill()) return;
  // The same sheet opens before a battle and from the map, and each case has its own way on.
  Press(window_[window_.Get("beforeBattle").toBool() ? "startButton" : "backButton"]);
}

// Carries the first shape to one of the cells marked as inviting, with no turn or one. It goes
// back when cells or shapes run out, or after 13 moves, as a shape need not fit where it is
// dropped.
void ScreenPlayer::OnExpansion() {
  const CellGrid& grid = window_["board"].GetComponent<BattleUIBoard>()->Grid();
  std::vector<GridPos> cells = grid.Positions();
  std::erase_if(cells, [&](GridPos cell) { return !grid.Cell(cell)->Object().Get("inviting").toBool(); });
  const std::vector<SceneObject> shapes = window_["skillContainer"].Children();
  if (moves_ > 12 || cells.empty() || shapes.empty()) return Press(window_["backButton"]);
  const GridPos cell = cells[AnyBelow(cells.size())];
  Carry(shapes.front(), cell, AnyBelow(2));
}

// The battle runs by itself, so the player only lifts a pause and otherwise lets time pass.
void ScreenPlayer::OnBattle() { window_.Get("paused").toBool() ? Press(window_["pauseButton"]) : Wait(); }

}  // namespace kalvor
