/*
 * Ties the bunker sections' lifetime and completion events to the controller, with isInitialized_
 * pairing each set-up with one tear-down.
 */
#include "level/controllers/bunker_sections_level_controller.hpp"

namespace Level {

void BunkerSectionsLevelController::Initialize(Level* level, LevelSaver* levelSaver) {
    BaseLevelController::Initialize(level, levelSaver);
    if (isInitialized_) return;
    isInitialized_ = true;
    for (const auto& section : baseBunkerSection) {
        if (!section) continue;
        // Following comes first, so a completion raised inside the section's own Initialize is
        // still passed on.
        section->OnCompleted.Add(this, &BunkerSectionsLevelController::Section_OnCompleted);
        section->Initialize();
    }
}

void BunkerSectionsLevelController::OnDestroy() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    for (const auto& section : baseBunkerSection) {
        if (!section) continue;
        // Unfollowed before Dispose, so disposal cannot raise a completion here.
        section->OnCompleted.Remove(this, &BunkerSectionsLevelController::Section_OnCompleted);
        section->Dispose();
    }
}

}  // namespace Level
