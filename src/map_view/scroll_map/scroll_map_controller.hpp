#pragma once

#include <vector>

#include "map_view/scroll_map/role_views.hpp"

namespace kalvor {

class ScrollBackground;

// Turns the arrow keys into the hero's travel. He stays where he stands while the scenery and the other roles slide
// past; each location of the ring is one step, at whose end the run moves him on. Its object is the scene's world.
class ScrollMapController : public Component {
 public:
  static Task<> ShowTalk(IScrollMapRoleView& view, std::string content);
  // The first other role on the hero's location, or null.
  static MapPlayerPtr RoleAhead();

  SceneObject PlayerStandPointTrs() const { return Part("PlayerStandPoint"); }
  SceneObject SpawnRolePointTrs() const { return Part("SpawnRolePoint"); }
  SceneObject RoleStandPointTrs() const { return Part("RoleStandPoint"); }

  // Empties the road for a run that begins or is loaded.
  void Restart();
  // Starts a step on the hero's location: brings in the role there, if there is one, and measures the step by it.
  Task<> BeginStep();

  IScrollMapRoleView* Player() const { return player_; }
  void SetPlayerRoleView(IScrollMapRoleView* view) { player_ = view; }
  void SetControlEnable(bool enable) { canMove_ = enable; }
  // False during a meeting, and while anything else has the player's attention.
  bool HasControl() const;
  // Turns the hero and has him walk or stand.
  void SetMoveDirection(float direction);

  // By the role's key, so that a battle's copy of a role finds the view too. Null when there is none.
  IScrollMapRoleView* GetMonsterRoleView(const MapPlayer& role) const;
  void AddMonsterRoleView(MapPlayerPtr role, IScrollMapRoleView& view);
  void DestroyMonsterRoleView(const MapPlayerPtr& role);
  Task<> MoveRoleToStandPoint(IScrollMapRoleView& view, double time);

  bool IsInInteractionRange(const IScrollMapRoleView* view) const;
  // The role ahead if it is within range, else null.
  MapPlayerPtr RoleInRange() const;

  // In world units. The role's stand point must lie further ahead of the hero's than the range, or no step would end.
  float moveSpeed = 2;
  float normalGridLength = 2;
  float npcInteractionRange = 2;

 private:
  struct NPCMovementData {
    MapPlayerPtr role;  // null once a later view has taken this one's place
    QPointer<IScrollMapRoleView> RoleView;
    bool ShouldDestroy = false;
  };

  void Awake() override;
  void Update() override;

  void HandleInput();
  void HandleKeyboardInput();
  bool CanWalkForward() const;
  float CheckForwardMovement() const;
  void UpdateMovement(float direction);
  void UpdatePositions(float distance);
  void UpdateNPCPositions(float distance);
  void CleanupDestroyedNPCs();
  void CheckGridTransition();
  Task<> MoveToNextGrid();
  float GetNPCGridLength(const IScrollMapRoleView* view) const;
  float DistanceAhead(const IScrollMapRoleView& view) const;

  Task<> MoveAll(float direction, float distance);
  Task<> MoveToBattlePos(const IScrollMapRoleView& enemy);
  Task<> TryInteractWithNPC();
  Task<> TryTalkWithNPC();
  Task<> HandleNPCInteraction(MapPlayerPtr role);
  Task<> HandleBattle(MapPlayerPtr role);
  Task<> HandleDialog(MapPlayerPtr role);
  void StandReady();

  ScrollBackground* bgCtrl_ = nullptr;
  QPointer<IScrollMapRoleView> player_;
  std::vector<NPCMovementData> activeNPCs_;
  float currentGridLength_ = 2;
  float currentGridPosition_ = 0;  // from 0 to 1
  bool canMove_ = true;
  bool canMoveForward_ = true;
  bool isMeeting_ = false;
  bool hadControl_ = false;
  TaskGroup travel_;  // Last, so that the tasks end before the flags that they restore.
};

}  // namespace kalvor
