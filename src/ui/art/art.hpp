#pragma once

namespace kalvor {

// Makes `Figure` a type of the layouts, and has seals and role pictures drawn for addresses that have no file.
void RegisterArt();

}  // namespace kalvor
