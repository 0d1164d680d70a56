/*
 * Reads the skin list through the settings singleton, fetched anew on each call, so both accessors
 * handle its absence themselves.
 */
#include "behaviour/model/bot_skins_config.hpp"

namespace Behaviour {

const std::vector<Units::SkinInfo>& BotSkinsConfig::BotSkins() {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<Units::SkinInfo> kNone;
    BotSkinsConfig* settings = Instance();
    return settings != nullptr ? settings->skins : kNone;
}

const Units::SkinInfo* BotSkinsConfig::GetSkinByIndex(int index) {
    BotSkinsConfig* settings = Instance();
    if (settings == nullptr || index < 0 || index >= static_cast<int>(settings->skins.size())) return nullptr;
    // Points into the vector itself, so a change to the list can leave the pointer dangling.
    return &settings->skins[static_cast<std::size_t>(index)];
}

}  // namespace Behaviour
