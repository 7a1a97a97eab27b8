#pragma once

namespace kalvor {

class IMapGameUI;

void RegisterMapScenes();

// Opens the map window of the current scene; null when that is no map.
IMapGameUI* OpenMapView();

}  // namespace kalvor
