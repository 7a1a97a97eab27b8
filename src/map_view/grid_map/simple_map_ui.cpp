/*
 * Draws the map as a grid of named blocks with a marker for each role, and turns the roll button
 * into the player's operation. The board has to be built first, because markers take their
 * positions from the blocks. A press on the button sets a flag, which WaitingForPlayerOperation
 * picks up. The status texts are written when the player is placed and again when an attribute
 * event concerns the hero.
 */
#include "map_view/grid_map/simple_map_ui.hpp"

#include "config/enum_names.hpp"
#include "config/records/roles.hpp"
#include "data/dialogs.hpp"
#include "data/experience.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_extension.hpp"
#include "run/map_game_manager.hpp"
#include "ui/battle/dantian_ui.hpp"

namespace kalvor {
namespace {

constexpr double kSpawnDelay = 0.1;
constexpr double kMoveSeconds = 0.3;
constexpr double kRollPause = 1;

std::string BlockName(GridPos position) { return Format("Block({0},{1})", position.x, position.y); }

void Paint(const SceneObject& block, const LocationInstance& location) {
  const LocationColor color = location.GetColor();
  block.SetText(location.Location().Name).Set("tint", QColor::fromRgbF(color.r, color.g, color.b));
  block.Set("open", location.IsOpen());
}

std::string Describe(const LocationInstance& location) {
  return Format("地点类型：{0}\n地点等级：{1}\n地点名称：{2}\n地点描述：{3}\n", location.LocationType(), location.Level,
                location.LocationName, location.Location().Desc);
}

}  // namespace

void SimpleMapUI::Awake() {
  UIExtension::BindButton(Part("roll"), [this] { OnRollButton(); });
  // Until InitPlayer has run there is no player, and this button and the next do nothing.
  UIExtension::BindButton(Part("build"), [this] {
    if (player_) DantianUI::Open(player_);
  });
  UIExtension::BindButton(Part("roleInfo"), [this] {
    if (player_) UITools::ShowInfoAsync(player_->GetDescription()).Forget();
  });
  GameEventManager::Instance().AddEventListener(GameEventID::OnPlayerAttributeChanged, this,
                                                &SimpleMapUI::RefreshPlayerInfo);
}

void SimpleMapUI::OnDestroy() {
  // Matches the registration in Awake; the listener is bound to this object and must not outlast
  // it.
  GameEventManager::Instance().RemoveEventListener(GameEventID::OnPlayerAttributeChanged, this,
                                                   &SimpleMapUI::RefreshPlayerInfo);
}

// The button rests for a second after each press, so quick repeated clicks make one request.
void SimpleMapUI::OnRollButton() {
  RollDice();
  const SceneObject button = Part("roll").SetEnabled(false);
  Tweens::After(button, kRollPause, [button] { button.SetEnabled(true); });
}

// ---- The board

Task<> SimpleMapUI::InitGameBoard(MapInstance& mapInstance) {
  // Markers are not children of "blocks", so clearing the blocks would leave them behind. The
  // exchange empties the map before they are destroyed.
  for (const auto& [role, marker] : std::exchange(markers_, {})) marker.Destroy();
  const SceneObject blocks = Part("blocks");
  blocks.ClearChildren();
  blocks.Set("columns", mapInstance.Width);
  for (int y = 0; y < mapInstance.Height; ++y) {
    for (int x = 0; x < mapInstance.Width; ++x) AddBlock({x, y}, mapInstance.GetLocationInstance(x, y));
  }
  // The centre is read from the laid out blocks, so the layout has to be rebuilt before the board
  // is shifted by it.
  blocks.RebuildLayout();
  Part("board").SetPosition(-blocks.Center());
  co_return;
}

void SimpleMapUI::AddBlock(GridPos position, const LocationInstance* location) {
  // A cell without a location still gets its block, since the grid fills by column count and a gap
  // would shift the cells after it.
  const SceneObject block = Part("blocks").Add(Object(), "block").SetName(BlockName(position));
  if (!location) return;
  Paint(block, *location);
  // The text is made at the click, so it shows the location's level at that moment. The location
  // must live as long as its block.
  UIExtension::BindButton(block, [this, location] { Part("infoText").SetText(Describe(*location)); });
}

SceneObject SimpleMapUI::Block(GridPos position) const { return Part("blocks")[BlockName(position)]; }

// Goes through canvas coordinates, because the block and `within` can have different parents and
// offsets.
QPointF SimpleMapUI::CentreOf(GridPos position, const SceneObject& within) const {
  return within.FromCanvas(Block(position).CanvasRect().center());
}

Task<> SimpleMapUI::RefreshLocation(LocationInstance* location) {
  Paint(Block(location->Position), *location);
  co_return;
}

// ---- Markers

Task<> SimpleMapUI::InitPlayer(std::vector<MapPlayerPtr> players) {
  co_await Delay(kSpawnDelay);
  // The first player is the one shown; an empty list throws here.
  player_ = players.at(0);
  AddMarker(player_, "Player", Part("board"));
  RefreshStatus(*player_);
}

Task<> SimpleMapUI::SpawnMonster(MapPlayerPtr monster) {
  co_await Delay(kSpawnDelay);
  AddMarker(monster, "Monster", Part("monsters"));
}

void SimpleMapUI::AddMarker(const MapPlayerPtr& role, std::string_view name, const SceneObject& parent) {
  const SceneObject marker = parent.Add(Object(), "marker").SetName(name).Set("avatar", role->Data().Avatar);
  marker.Set("hero", role->IsPlayer()).SetPosition(CentreOf(role->CurrentLocation, parent));
  // Stores the new marker and destroys the one it replaces, so a role placed twice keeps a single
  // marker.
  std::exchange(markers_[role], marker).Destroy();
}

Task<> SimpleMapUI::DestroyMonster(MapPlayerPtr player) {
  // Takes the entry out of the map as well; a role without a marker is ignored.
  if (const auto entry = markers_.extract(player)) entry.mapped().Destroy();
  co_return;
}

// The step count is unused: the marker slides straight to CurrentLocation, which the caller must
// have updated already.
Task<> SimpleMapUI::MovePlayer(MapPlayerPtr player, int) {
  if (!markers_.contains(player)) co_return;
  const SceneObject marker = markers_[player];
  Tweens::Move(marker, CentreOf(player->CurrentLocation, marker.Parent()), kMoveSeconds);
  co_await Delay(kMoveSeconds);
  // Moves the board by the opposite of the block's position in it: a block at (120, -40) puts the
  // board at (-120, 40), which brings that block to the origin.
  co_await Tweens::Move(Part("board"), -CentreOf(player->CurrentLocation, Part("board")), kMoveSeconds);
}

// ---- The player's turn, and texts

Task<PlayerOperation> SimpleMapUI::WaitingForPlayerOperation() {
  co_await WaitUntil([this] { return rollDice_; });
  // Taking the request clears it, so one press gives one roll. A press made before the wait began
  // ends it at once, and several such presses count as one.
  rollDice_ = false;
  co_return PlayerOperation::RollDice;
}

Task<> SimpleMapUI::ShowRollDice(std::vector<int> diceNumbers) {
  LogDice(diceNumbers);
  co_return;
}

Task<> SimpleMapUI::DebugLog(std::string log) {
  const SceneObject text = Part("debugText");
  // The newest entry goes on top.
  text.SetText(log + "\n" + text.Text());
  co_await NextFrame();
}

void SimpleMapUI::RefreshPlayerInfo(MapPlayerPtr player) {
  const GameRuntimeData* run = GameRuntimeData::Current();
  // The event can concern other roles or come while no run exists; the texts belong to the hero
  // alone.
  if (player && run && player == run->Zhujue()) RefreshStatus(*player);
}

void SimpleMapUI::RefreshStatus(const MapPlayer& player) const {
  Part("moneyText").SetText(ToText(player.Money()));
  Part("xunText").SetText(ToText(MapGameManager::CurrentXun()));
  Part("roundText").SetText(ToText(MapGameManager::CurrentRound()));
  Part("levelText").SetText(ToText(player.Level));
  Part("expText").SetText(Format("{0}/{1}", player.Exp, Helpers::GetExperienceToNextLevel(player.Level, player)));
}

}  // namespace kalvor
