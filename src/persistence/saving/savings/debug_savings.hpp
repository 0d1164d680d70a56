#pragma once
// DebugSavings: the saved state of the developer switches. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class DebugSavings {
public:
    DebugSavings() = default;
};

}  // namespace Persistence
