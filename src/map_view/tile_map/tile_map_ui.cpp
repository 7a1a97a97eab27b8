/*
 * Shows a run on the tile map and hands the player's decision to roll back to the game.
 * InitGameBoard clears the previous run, InitPlayer then places the roles and sets the hero, and
 * WaitingForPlayerOperation suspends each turn until the roll button is pressed. The other tasks
 * animate what the game reports, mostly by moving the camera to a figure and letting it act.
 * Figures, town, dice and tile layers live in the scene, while the panels are widgets of this
 * window.
 */
#include "map_view/tile_map/tile_map_ui.hpp"

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"
#include "map_view/chat_info.hpp"
#include "map_view/hud/card_hand.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "map_view/hud/menu_panels.hpp"
#include "map_view/hud/status_panels.hpp"
#include "map_view/tile_map/card_targeting.hpp"
#include "map_view/tile_map/follow_target.hpp"
#include "map_view/tile_map/map_figures.hpp"
#include "map_view/tile_map/map_pointer.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "map_view/tile_map/town.hpp"
#include "run/map_game_manager.hpp"
#include "ui/dialogs/select_panel.hpp"
#include "ui/dice/dice_manager.hpp"
#include "ui/dice/property_check_panel.hpp"
#include "ui/role/player_panel.hpp"

namespace kalvor {
namespace {

constexpr double kPopSeconds = 2;
constexpr double kPopRise = 70;
constexpr double kPopLine = 44;
constexpr double kBubbleHeight = 176;

// A question asked from inside another window (the shop, the board, a reward) is that window's own, not the place's.
bool IsAskedOnTheMap() {
  // Only the topmost window of the stack, its last entry, decides.
  const std::vector<UIWindow*>& windows =
      UIManager::Instance().GetUIWindowStack(UIWindowType::WindowNormal).WindowsList;
  return !windows.empty() &&
         (dynamic_cast<TileMapUI*>(windows.back()) || dynamic_cast<PropertyCheckPanel*>(windows.back()));
}

// Whoever the hero is meeting, or else the place he has walked to.
SelectPanel::Asker AskerOnTheRoad() {
  const GameRuntimeData* run = GameRuntimeData::Current();
  // While the game waits for the player's operation no place or role is asking, so the asker stays
  // empty.
  if (!run || run->IsWaitingForOperation || !IsAskedOnTheMap()) return {};
  if (const MapPlayerPtr role = run->GetPlayer(run->CurrentMeetEnemyId))
    return {.name = role->PlayerName, .picture = Format("Assets/UIResource/AI/{0}.png", role->Data().Avatar)};
  const MapPlayerPtr hero = run->CurrentPlayer();
  const LocationInstance* place = hero ? hero->CurrentLocationInstance() : nullptr;
  if (!place) return {};
  return {.name = place->Location().Name, .picture = Town::PictureOf(*place), .about = place->Location().Desc};
}

}  // namespace

// ---- Creation

void TileMapUI::ScriptGenerator() {
  // The scene must have been set up already: the camera, the town and the tile layers are looked
  // up here, while the dice, figures and pointer are added.
  const SceneObject scene = SceneManager::ActiveScene();
  camera_ = scene["Camera"].GetComponent<FollowTarget>();
  if (!camera_) throw std::logic_error("The tile map's window needs the tile map's scene.");
  dice_ = scene["DiceManager"].AddComponent<DiceManager>();
  effects_ = scene["Grid/Effects"].GetComponent<TileMap>();
  highlight_ = scene["Grid/Highlight"].GetComponent<TileMap>();
  town_ = scene["Grid"].GetComponent<Town>();
  figures_ = scene["Grid/Standing"].AddComponent<MapFigures>();

  status_ = RegisterWidget<StatusPanel>(Part("status"));
  quests_ = RegisterWidget<QuestPanel>(Part("quests"));
  hint_ = RegisterWidget<HintPanel>(Part("hint"));
  log_ = CreateWidget<LogPanel>(Part("logPanel"), false);
  hand_ = RegisterWidget<CardHand>(Part("hand"));
  targeting_ = RegisterWidget<CardTargeting>(Part("targeting"));
  targeting_->Bind(*highlight_, *scene["Ground"].AddComponent<MapPointer>(scene["Grid"]));
}

void TileMapUI::BindMemberProperty() {
  // Hand and targeting know each other only through these two callbacks: a pick starts the aiming,
  // and the aiming reports its card to be raised, or null when it ends.
  hand_->onPick = [this](const MapCardInstancePtr& card) { targeting_->ReadyForApplyMapCard(card); };
  targeting_->onAimChanged = [this](const MapCardInstancePtr& card) { hand_->Raise(card); };

  SystemMenu* system = CreateWidget<SystemMenu>(Part("systemPanel"), false);
  UIExtension::BindButton(Part("system"), [system] { system->Show(true); });
  UIExtension::BindButton(Part("log"), [this] { log_->Open(); });
  UIExtension::BindButton(Part("roll"), [this] { OnRollButton(); });
  UIExtension::BindButton(Part("roleInfo"), [this] { ShowRoleInfo(); });
  UIExtension::BindButton(Part("build"), [this] { ShowRoleInfo(); });
  BossProgress::BindHint(Part("progress"));
}

void TileMapUI::RegisterEvent() {
  AddUIEvent(GameEventID::OnPlayerAttributeChanged, this, &TileMapUI::RefreshPlayerInfo);
}

void TileMapUI::OnSpawn() {
  MapGameManager::PlayBigMapBGM();
  EnableControls(false);
  // The source is a plain function that reads the current run at each question, so it holds no
  // pointer to this window. OnDespawn takes it away again.
  SelectPanel::SetAskerSource(AskerOnTheRoad);
}

void TileMapUI::OnDespawn() { SelectPanel::SetAskerSource(nullptr); }

// ---- Drawing a run

Task<> TileMapUI::InitGameBoard(MapInstance&) {
  // Ends a wait left over from the previous run: it wakes up, finds its number outdated and
  // cancels itself instead of rolling.
  ++wait_;
  rollDice_ = false;
  // The controls stay off until the first turn begins.
  EnableControls(false);
  targeting_->Cancel();
  figures_->ClearRoles();
  figures_->ClearGods();
  effects_->ClearAllTiles();
  dice_->ResetDice();
  town_->Build();
  hint_->Clear();
  quests_->Clear();
  Part("news").Set("latest", "").Set("earlier", "");
  co_return;
}

Task<> TileMapUI::InitPlayer(std::vector<MapPlayerPtr> players) {
  for (const MapPlayerPtr& role : players) figures_->AddRole(role);
  // The hero has to come first in the list; an empty one makes at() throw. His figure must exist
  // before FocusOnHero looks it up.
  player_ = players.at(0);
  FocusOnHero();
  RefreshPlayerInfo(player_);
  co_return;
}

Task<> TileMapUI::RefreshLocations(MapInstance& mapInstance) {
  // The gods are rebuilt from the locations, so one that no longer stands on any of them
  // disappears.
  figures_->ClearGods();
  highlight_->ClearAllTiles();
  for (const LocationInstance* location : mapInstance.LocationList()) {
    if (location->God) figures_->AddGod(location->God->Key, location->Position);
    if (!location->TriggersMap.empty()) highlight_->SetTile(location->Position, Tiles::kEffectMarker);
  }
  co_return;
}

Task<> TileMapUI::RefreshLocation(LocationInstance*) { co_return; }

Task<> TileMapUI::AddTriggerToLocation(std::string, LocationInstance* location) {
  effects_->SetTile(location->Position, Tiles::kEffectMarker);
  co_return;
}

// ---- The player's turn

Task<PlayerOperation> TileMapUI::WaitingForPlayerOperation() {
  // Each wait takes a number of its own. If wait 4 is pending when InitGameBoard or a new wait
  // raises wait_ to 5, wait 4 is cancelled, even if the roll button was pressed too.
  const int wait = ++wait_;
  rollDice_ = false;
  FocusOnHero();
  // The settlement's draw is not announced.
  RefreshPlayerInfo(player_);
  EnableControls(true);
  co_await WaitUntil([this, wait] { return rollDice_ || wait != wait_; });
  if (wait != wait_) co_await CancelCurrentTask();

  // The camera drops its target while any key or button is down, so the press that led here may
  // have undone the focus set before.
  FocusOnHero();
  effects_->ClearAllTiles();
  co_return PlayerOperation::RollDice;
}

void TileMapUI::OnRollButton() {
  // Only the first press counts. The flag stays set until the next wait or a new board, so presses
  // in between do nothing.
  if (std::exchange(rollDice_, true)) return;
  // An unfinished aim is dropped, so that no card can be confirmed on the map once the roll is
  // decided.
  targeting_->Cancel();
  FocusOnHero();
  hint_->HideHintInfo();
  AudioManager::Instance().PlayEffectClip("Assets/BuildSource/Music/dice.mp3");
  Tweens::After(Object(), 0.5, [this, wait = wait_] {
    // If another wait has begun within the half second, the button belongs to it and must stay on.
    if (wait == wait_) Part("roll").SetEnabled(false);
  });
}

void TileMapUI::EnableControls(bool enabled) {
  for (const char* control : {"roll", "system", "roleInfo", "hand"}) Part(control).SetEnabled(enabled);
}

void TileMapUI::ShowRoleInfo() {
  if (auto* panel = UIManager::Instance().ShowWindow<PlayerPanel>()) panel->Show(player_);
}

void TileMapUI::SetCameraFocus(const SceneObject& figure) { camera_->SetTarget(figure); }

// Looks the figure up anew each time, as AddRole replaces it. Without a figure the target is empty
// and the camera stops following.
void TileMapUI::FocusOnHero() { SetCameraFocus(figures_->Role(player_)); }

// ---- Roles and gods

Task<> TileMapUI::SpawnMonster(MapPlayerPtr monster) {
  figures_->AddRole(monster);
  co_return;
}

Task<> TileMapUI::DestroyMonster(MapPlayerPtr player) {
  // The hero's figure stays on the map.
  if (!player->IsPlayer()) figures_->RemoveRole(player);
  co_return;
}

Task<> TileMapUI::MovePlayer(MapPlayerPtr player, int) {
  // A role without a figure leaves the camera as it is, since an empty target would end its
  // following. The step count is not needed, as Walk goes by the role's CurrentLocation.
  if (const SceneObject figure = figures_->Role(player)) SetCameraFocus(figure);
  return figures_->Walk(std::move(player));
}

Task<> TileMapUI::MapPlayerSpeak(MapPlayerPtr player, std::string content) {
  return ChatInfo::Say(figures_->Role(player), std::move(content), kBubbleHeight);
}

Task<> TileMapUI::GodSpeak(std::string key, std::string content) {
  return ChatInfo::Say(figures_->God(key), std::move(content), kBubbleHeight);
}

Task<> TileMapUI::SayOneOf(std::string key, std::vector<std::string> lines) {
  // A god without lines says nothing and costs no time.
  if (!lines.empty()) co_await GodSpeak(std::move(key), ToolsShared::GetRandomElement(lines));
}

Task<> TileMapUI::AddGod(std::string key, LocationInstance* location) {
  const cfg::God& god = ConfigTables::Tables().TbGods.Get(key);
  // The figure has to be there before the god speaks, as GodSpeak finds it by key. The camera
  // stays on it until the message is closed.
  SetCameraFocus(figures_->AddGod(key, location->Position));
  co_await WhileAlive(SayOneOf(key, god.SpawnDialog));
  co_await Delay(1.0);
  co_await WhileAlive(UITools::ShowMessageAsync("地图上出现了" + god.ShowName + "！", "确认"));
  FocusOnHero();
}

Task<> TileMapUI::RemoveGod(std::string key, bool isDisappear) {
  if (!figures_->God(key)) co_return;
  const cfg::God& god = ConfigTables::Tables().TbGods.Get(key);
  SetCameraFocus(figures_->God(key));
  co_await WhileAlive(SayOneOf(key, isDisappear ? god.LeaveMapDialog : god.JoinDialog));
  const std::string message = isDisappear ? god.ShowName + "消失了，江湖无人知道他的行踪"
                                          : Format("{0}加入了队伍，持续{1}回合", god.ShowName, god.Time);
  co_await WhileAlive(UITools::ShowMessageAsync(message, "确定"));
  co_await Delay(1.0);
  // Removed last, because the camera and the speech bubble both need the figure until then.
  figures_->RemoveGod(key);
  FocusOnHero();
}

// ---- The display

void TileMapUI::RefreshPlayerInfo(MapPlayerPtr player) {
  // The event may name any role, but the panels show only the hero.
  if (!player || player != MapGameManager::GameData().Zhujue()) return;
  RefreshStatus(*player);
  hand_->RefreshCardInfo(*player);
}

// Many commands change the hero without a word to the view, and some of them between the questions of one stay.
void TileMapUI::Update() {
  const GameRuntimeData* run = GameRuntimeData::Current();
  // The hero drawn here may belong to an earlier run than the current one, and then nothing is
  // refreshed. The hand is left out, as only RefreshPlayerInfo updates it.
  if (player_ && run && player_ == run->Zhujue()) RefreshStatus(*player_);
}

void TileMapUI::RefreshStatus(const MapPlayer& hero) {
  status_->Refresh(hero);
  BossProgress::Refresh(Part("progress"));
  quests_->RefreshTask();
}

Task<> TileMapUI::PopPassInfo(std::string info) {
  // A step heals and counts a round, and this is all that the view hears of it.
  RefreshStatus(*player_);
  // Pops with the same clock time are stacked: the first sits at the feet, the second 44 higher
  // and the third 88. A later time starts again at 0.
  popsAtOnce_ = std::exchange(lastPopTime_, GameClock::Time()) == GameClock::Time() ? popsAtOnce_ + 1 : 0;

  const SceneObject layer = Part("pops");
  // The feet are a point of the world, which the camera moves and scales, while the pop lies in a
  // layer of the window. Going through the canvas joins the two.
  const QPointF feet = figures_->Object().ToCanvas(IsoGrid::StandPoint(player_->CurrentLocation));
  const SceneObject pop =
      ResourceLoader::CreateAssetInstance(ResourceLoader::UITemplateAddress("LocationPopInfo"), layer);
  pop.SetText(info).SetPosition(layer.FromCanvas(feet) - QPointF(0, popsAtOnce_ * kPopLine));
  Tweens::MoveY(pop, pop.Position().y() - kPopRise, kPopSeconds);
  // The pop stays solid for the first second and fades during the next, so it is destroyed just as
  // its two-second rise ends.
  Tweens::Fade(pop, 0, kPopSeconds / 2).SetDelay(kPopSeconds / 2).OnComplete([pop] { pop.Destroy(); });
  co_return;
}

Task<> TileMapUI::ShowRollDice(std::vector<int> diceNumbers) {
  // Logged first, because the numbers are moved into the roll below.
  LogDice(diceNumbers);
  co_await Delay(0.1);
  co_await WhileAlive(dice_->RollDice(std::move(diceNumbers)));
  co_await Delay(0.5);
  // The result stays visible for half a second before the dice are cleared.
  dice_->ResetDice();
}

Task<> TileMapUI::DebugLog(std::string log) {
  log_->Add(log);
  const SceneObject news = Part("news");
  // The former line is copied before the new one replaces it, so the two latest entries stay in
  // view.
  news.Set("earlier", news.Get("latest")).Set("latest", log);
  // Whoever awaits this goes on a frame later, so lines logged one after another do not all fall
  // into one frame.
  return NextFrame();
}

}  // namespace kalvor
