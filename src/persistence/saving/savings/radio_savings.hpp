#pragma once
// RadioSavings: the saved state of the radio. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class RadioSavings {
public:
    RadioSavings() = default;
};

}  // namespace Persistence
