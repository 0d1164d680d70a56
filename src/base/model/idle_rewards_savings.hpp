#pragma once
// IdleRewardsSavings: the saved state of the idle rewards, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
#include "persistence/saving/save_manager.hpp"
namespace Base {

class IdleRewardsSavings {
public:
    IdleRewardsSavings() = default;
};

}  // namespace Base

namespace Persistence::SaveManager {
Base::IdleRewardsSavings& IdleRewardsSavings();
}
