#pragma once
// PlayerSkillsesSaving: the saved state of the player's skills. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class PlayerSkillsesSaving {
public:
    PlayerSkillsesSaving() = default;
};

}  // namespace Persistence
