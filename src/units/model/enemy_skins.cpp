/*
 * Looks the settings instance up on every call; returned pointers and references lead into its
 * skins list, so resizing or replacing that list invalidates them.
 */
#include "units/model/enemy_skins.hpp"

#include "units/model/vocabulary/enemy_skin_index.hpp"

namespace Units {

const SkinInfo* EnemySkins::GetSkinByIndex(int index) {
    EnemySkins* settings = Instance();
    if (settings == nullptr || index < 0 || index >= static_cast<int>(settings->skins.size())) return nullptr;
    return &settings->skins[static_cast<std::size_t>(index)];
}

const std::vector<SkinInfo>& EnemySkins::SkinsForEnemy() {
    // Static, so the returned reference outlives the call.
    static const std::vector<SkinInfo> kNone;
    EnemySkins* settings = Instance();
    return settings != nullptr ? settings->skins : kNone;
}

const SkinInfo* EnemySkinIndex::GetSkin() const { return EnemySkins::GetSkinByIndex(index); }

}  // namespace Units
