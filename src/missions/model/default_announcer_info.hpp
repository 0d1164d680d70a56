#pragma once
// DefaultAnnouncerInfo: the default announcer settings of missions, which a
// mission's own announcer settings take where they do not rewrite them, as
// the shared settings records use them.
#include <boost/describe/class.hpp>

#include "missions/model/vocabulary/mission_announcer_text_link.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Missions {

struct DefaultAnnouncerInfo {
    MissionAnnouncerTextLink announcerTextLink;
    Engine::Ref<Engine::Sprite> sprite;
    bool isWithProgressBar = false;
    bool isNeedChangeText = false;
    float rewriteAnnouncerShowHoldTime = 0;
    bool isAutoShowCameraHint = false;
};
BOOST_DESCRIBE_STRUCT(DefaultAnnouncerInfo, (),
                      (announcerTextLink, sprite, isWithProgressBar, isNeedChangeText, rewriteAnnouncerShowHoldTime,
                       isAutoShowCameraHint))

}  // namespace Missions
