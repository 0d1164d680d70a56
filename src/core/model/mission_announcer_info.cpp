/*
 * Settles which announcer fields come from the mission and which from the defaults, and picks the
 * text to show.
 */
#include "core/model/mission_announcer_info.hpp"

namespace Core {

// The rewrite flags are still false here, so every branch takes the defaults.
MissionAnnouncerInfo::MissionAnnouncerInfo(const Missions::DefaultAnnouncerInfo& defaults) {
    TryRewriteDefaultInfo(defaults);
}

void MissionAnnouncerInfo::TryRewriteDefaultInfo(const Missions::DefaultAnnouncerInfo& defaults) {
    if (!shouldRewriteText) textLink = defaults.announcerTextLink.Clone();
    // Unlike the text link, this is assigned in both cases, so each call replaces a sprite set at
    // run time.
    Sprite = shouldRewriteSprite ? spriteLink.Sprite() : defaults.sprite;
    if (!shouldRewriteLogic) {
        isWithProgressBar = defaults.isWithProgressBar;
        isNeedChangeText = defaults.isNeedChangeText;
        rewriteAnnouncerShowHoldTime = defaults.rewriteAnnouncerShowHoldTime;
        isAutoShowCameraHint = defaults.isAutoShowCameraHint;
    }
}

std::optional<std::string> MissionAnnouncerInfo::Text() const {
    if (!RewriteText.empty()) return RewriteText;
    return textLink.Text();
}

}  // namespace Core
