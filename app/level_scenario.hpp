#pragma once
// The level scenario (hordefall --scenario level --seed N [--input FILE]):
// the game's own start-up as the headless run makes it (the start hooks,
// the boot scene and its splash, the first scene a new player gets), on the
// scenario's data folder, with fixed frames of 1/60 s, the shared random
// source seeded with N, a manual device clock that starts at 2024-01-01
// 12:00 UTC and moves with each frame, and an input script of timed pointer
// events when one is given. Its lines come only from observers of game
// events: each scene shown, each level created (key and name), at the first
// creation every level of the location list (open or closed with its
// description, and the next level of the opening order), and each level
// opened. Floats are printed with two decimals, so one seed gives the same
// bytes.
#include <cstdint>
#include <cstdio>
#include <string>

namespace Game {

// Runs the scenario on the prepared content and writes the transcript to
// `out`; returns the exit code.
int RunLevelScenario(std::uint32_t seed, std::FILE* out, const std::string& inputFile = {});

}  // namespace Game
