#pragma once
// PlayerStatsSavings: the saved state of the player's stats. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class PlayerStatsSavings {
public:
    PlayerStatsSavings() = default;
};

}  // namespace Persistence
