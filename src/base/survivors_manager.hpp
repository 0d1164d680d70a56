#pragma once
// SurvivorsManager: the survivors of the base (one per scene). This is the
// part the containers make: it holds its constructor arguments; the survivors
// complete it.
#include "base/model/survivors_data.hpp"

namespace Base {

class SurvivorsManager {
public:
    explicit SurvivorsManager(const SurvivorsData* survivorsData) : survivorsData(survivorsData) {}

    const SurvivorsData* survivorsData;
};

}  // namespace Base
