#pragma once
// HordeManager: the horde siege of the base (one per scene), as the
// containers make it: it holds its constructor arguments.
#include "base/model/horde_siege_config.hpp"

namespace Base {

class HordeManager {
public:
    explicit HordeManager(const HordeSiegeConfig* hordeSiegeConfig) : hordeSiegeConfig(hordeSiegeConfig) {}

    const HordeSiegeConfig* hordeSiegeConfig;
};

}  // namespace Base
