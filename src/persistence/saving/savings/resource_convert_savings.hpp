#pragma once
// ResourceConvertSavings: the saved state of the resource converters. A savings class keeps no copy of the
// data: each member reads or writes its keys in the store when called. The
// members come with the feature that owns the keys; SaveManager hands out
// the one instance.
namespace Persistence {

class ResourceConvertSavings {
public:
    ResourceConvertSavings() = default;
};

}  // namespace Persistence
