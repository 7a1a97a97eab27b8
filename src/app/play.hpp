#pragma once

namespace kalvor {

struct DevelopmentScene;

// The game, from the opening of its window to its closing, with the command line already read. Answers the exit
// status.
int Play(int argc, char** argv, const DevelopmentScene* scene);

}  // namespace kalvor
