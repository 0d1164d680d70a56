#pragma once
// BunkerSavings: the saved state of the bunker. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class BunkerSavings {
public:
    BunkerSavings() = default;
};

}  // namespace Persistence
