#pragma once
// ClothesSavings: the starting clothes.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class ClothesSavings {
public:
    static constexpr const char* IS_CLOTHES_START_PACK_EQUIPPED = "is_clothes_start_pack_equipped";

    ClothesSavings() = default;

    bool IsClothesStartPackEquipped() const;
    void SetIsClothesStartPackEquipped(bool value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::ClothesSavings& ClothesSavings();
}
