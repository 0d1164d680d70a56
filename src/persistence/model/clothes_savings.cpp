/*
 * Keeps one boolean in the store through CustomPrefs, read afresh on each call; a save that has
 * never written the key reads as not equipped, so the flag needs no setup.
 */
#include "persistence/model/clothes_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

bool ClothesSavings::IsClothesStartPackEquipped() const {
    return CustomPrefs::GetBool(IS_CLOTHES_START_PACK_EQUIPPED, false);
}
void ClothesSavings::SetIsClothesStartPackEquipped(bool value) const {
    CustomPrefs::SetBool(IS_CLOTHES_START_PACK_EQUIPPED, value);
}

}  // namespace Persistence

namespace Persistence {

Persistence::ClothesSavings& SaveManager::ClothesSavings() { return Instance<Persistence::ClothesSavings>(); }

}  // namespace Persistence
