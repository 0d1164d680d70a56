#pragma once
// SpellsSavings: the saved state of the spells, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
#include "persistence/saving/save_manager.hpp"
namespace Skills {

class SpellsSavings {
public:
    SpellsSavings() = default;
};

}  // namespace Skills

namespace Persistence::SaveManager {
Skills::SpellsSavings& SpellsSaving();
}
