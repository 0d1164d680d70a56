#pragma once
// StorageSavings: the saved state of containers, currencies and storage. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class StorageSavings {
public:
    StorageSavings() = default;
};

}  // namespace Persistence
