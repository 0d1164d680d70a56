#pragma once
// BunkerSavings: the bunker's door code and its radio message.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "base/model/bunker_saved_data.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class BunkerSavings {
public:
    static constexpr const char* BUNKER_SAVE_KEY = "bunker_save_key";

    BunkerSavings() = default;

    // Engine JSON; a new record when absent.
    Base::BunkerSavedData BunkerSavedData() const;
    void SetBunkerSavedData(const Base::BunkerSavedData& value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::BunkerSavings& BunkerSavings();
}
