#pragma once
// SurvivorSavings: the saved state of a survivor. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class SurvivorSavings {
public:
    SurvivorSavings() = default;
};

}  // namespace Persistence
