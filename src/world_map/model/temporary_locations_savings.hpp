#pragma once
// TemporaryLocationsSavings: the saved state of the time-limited locations, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
#include "persistence/saving/save_manager.hpp"
namespace WorldMap {

class TemporaryLocationsSavings {
public:
    TemporaryLocationsSavings() = default;
};

}  // namespace WorldMap

namespace Persistence::SaveManager {
WorldMap::TemporaryLocationsSavings& TemporaryLocationsSavings();
}
