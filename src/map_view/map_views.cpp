/*
 * Registers the set-up functions of the map scenes and opens the window that fits the active one.
 * Registration has to come before a scene is entered by name. The puppet scene is registered too
 * but has no map window, so OpenMapView gives null there, and callers must expect that.
 */
#include "map_view/map_views.hpp"

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_manager.hpp"
#include "map_view/scroll_map/scroll_map_hud.hpp"
#include "map_view/scroll_map/scroll_map_scenes.hpp"
#include "map_view/tile_map/tile_map_scene.hpp"
#include "map_view/tile_map/tile_map_ui.hpp"

namespace kalvor {

void RegisterMapScenes() {
  SceneManager::Register(kTileMapScene, SetUpTileMapScene);
  SceneManager::Register(kScrollMapScene, SetUpScrollMapScene);
  SceneManager::Register(kPuppetScene, SetUpPuppetScene);
}

IMapGameUI* OpenMapView() {
  if (SceneManager::ActiveSceneName() == kTileMapScene)
    return UIManager::Instance().ShowWindow<TileMapUI>(TileMapUI::kLayout);
  if (SceneManager::ActiveSceneName() == kScrollMapScene) return UIManager::Instance().ShowWindow<ScrollMapHud>();
  return nullptr;
}

}  // namespace kalvor
