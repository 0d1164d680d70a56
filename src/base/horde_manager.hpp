#pragma once
// HordeManager: the horde siege of the base (one per scene). This is the part
// the containers make: it holds its constructor arguments; the siege
// completes it.
#include "base/model/horde_siege_config.hpp"

namespace Base {

class HordeManager {
public:
    explicit HordeManager(const HordeSiegeConfig* hordeSiegeConfig) : hordeSiegeConfig(hordeSiegeConfig) {}

    const HordeSiegeConfig* hordeSiegeConfig;
};

}  // namespace Base
