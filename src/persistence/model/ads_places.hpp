#pragma once
// AdsPlaces: the rewarded ad place of the skills window; NuvoKitApp holds
// the game's other places.
namespace Persistence {

class AdsPlaces {
public:
    // The ad button that adds bones in the abilities tab of the skills window.
    static constexpr const char* AD_REWARDED_BONES_SKILL_WINDOW = "ad_rewarded_bones_skill_window";
};

}  // namespace Persistence
