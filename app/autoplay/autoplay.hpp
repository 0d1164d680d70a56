#pragma once
// The autoplay (hordefall --autoplay --seed N [--clock INSTANT]): the level
// scenario's runner (level_scenario.hpp: the game's own start-up on the
// scenario's data folder, fixed frames, the seeded random source, the
// manual clock from `clockStart`, the same observers and transcript) with
// the autoplayer as its only input: the goals of autoplay_route.hpp, which
// act through the pointer alone. At the start and after each scene shown it
// skips the goals the game's state shows done, so a second run on the same
// folder goes on from the first one's save. The run ends at the device's
// quit, or at the first goal not reached within its budget: that goal is
// named on the transcript's "route: ..." line and on one line of `err`, and
// the answer is kExitGoalNotReached. The transcript ends with the clock,
// which `clockEnd`, when given, receives.
#include <cstdint>
#include <cstdio>

#include "platform/time/date_time.hpp"

namespace Game {

int RunAutoplay(std::uint32_t seed, std::FILE* out, std::FILE* err, Engine::DateTime clockStart,
                Engine::DateTime* clockEnd = nullptr);

}  // namespace Game
