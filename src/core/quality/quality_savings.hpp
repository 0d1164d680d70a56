#pragma once
// QualitySavings: the chosen frame rate and quality level.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance; the quality controller, below SaveManager's layer, keeps its
// own (any instance reads and writes the same keys).
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class QualitySavings {
public:
    static constexpr const char* FPS_COUNT_KEY = "fps_count_key";
    static constexpr const char* QUALITY_LEVEL_KEY = "quality_level_key";
    static constexpr const char* WAS_BASE_QUALITY_SET = "was_base_quality_set";
    static constexpr int DEFAULT_FPS_COUNT = 60;
    static constexpr int DEFAULT_QUALITY_LEVEL = 15;

    QualitySavings() = default;

    int FpsCount() const;
    void SetFpsCount(int value) const;
    // A quality level value (High, 15, when absent).
    int QualityLevelType() const;
    void SetQualityLevelType(int value) const;
    bool WasDefaultQualitySet() const;
    void SetWasDefaultQualitySet(bool value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::QualitySavings& QualitySavings();
}
