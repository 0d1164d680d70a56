#pragma once
// The units scenario's last part: the playable character built by a level
// from its template, its saved health, a heal and its saved weapons; a
// units list of zombies; a kit on the player; a zombie's respawn after its
// countdown; the camera point following within its box; and the heal zone
// healing the player to full health. The sounds the units' voices played
// (the clips on the headless audio backend) and the player's haptics are
// printed after each step.
#include <cstdio>

namespace Game {

// Prints its lines to `out`, each with the frame number that `frame`
// counts on from.
void RunPlayerScenario(std::FILE* out, int& frame);

}  // namespace Game
