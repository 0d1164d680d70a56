#pragma once
// MissionAnnouncerInfo: how a mission's line on the announcers panel looks
// and behaves: its text, sprite, difficulty and progress logic, each either
// the mission's own (when its rewrite flag is set) or the default announcer
// settings' (TryRewriteDefaultInfo). A negative rewriteAnnouncerShowHoldTime
// means not set. At run time it also carries the sprite in use, a text that
// replaces the linked one, and the callbacks of the line's life.
#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "missions/model/default_announcer_info.hpp"
#include "missions/model/vocabulary/mission_announcer_text_link.hpp"
#include "missions/model/vocabulary/mission_difficulty.hpp"
#include "missions/model/vocabulary/mission_sprite_link.hpp"
#include "platform/events/action.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Progression {
// The announcer's UI line (progression); the callbacks only pass it on.
class MissionAnnouncer;
}  // namespace Progression

namespace Core {

class MissionAnnouncerInfo {
public:
    bool shouldRewriteText = false;
    Missions::MissionAnnouncerTextLink textLink;
    bool shouldRewriteSprite = false;
    Missions::MissionSpriteLink spriteLink;
    Missions::MissionDifficulty missionDifficulty = Missions::MissionDifficulty::None;
    bool shouldRewriteLogic = false;
    bool isWithProgressBar = false;
    bool isNeedChangeText = false;
    float rewriteAnnouncerShowHoldTime = -1;  // seconds
    bool isAutoShowCameraHint = false;
    bool shouldDisableCameraShowOnWrongLevel = false;

    // Run-time state, not authored.
    Engine::Ref<Engine::Sprite> Sprite;
    std::string RewriteText;
    Engine::Action<Progression::MissionAnnouncer*> OnAnnouncerHided;
    Engine::Action<Progression::MissionAnnouncer*> OnAnnouncerSpawn;
    Engine::Action<> OnAnnouncerCompleteButtonClick;
    Engine::Action<> OnHintButtonClick;

    MissionAnnouncerInfo() = default;
    // All from the defaults: TryRewriteDefaultInfo with nothing rewritten.
    explicit MissionAnnouncerInfo(const Missions::DefaultAnnouncerInfo& defaults);

    // Takes from the defaults what this record does not rewrite: the text
    // link (a copy) unless shouldRewriteText; the sprite of spriteLink when
    // shouldRewriteSprite, else the defaults' sprite; the progress bar, text
    // change, hold time and camera hint unless shouldRewriteLogic.
    void TryRewriteDefaultInfo(const Missions::DefaultAnnouncerInfo& defaults);
    // RewriteText when it is not empty, else the text of textLink, else none.
    std::optional<std::string> Text() const;
    // A member-wise copy with copies of both links.
    MissionAnnouncerInfo Clone() const { return *this; }

    BOOST_DESCRIBE_CLASS(MissionAnnouncerInfo, (),
                         (shouldRewriteText, textLink, shouldRewriteSprite, spriteLink, missionDifficulty,
                          shouldRewriteLogic, isWithProgressBar, isNeedChangeText, rewriteAnnouncerShowHoldTime,
                          isAutoShowCameraHint, shouldDisableCameraShowOnWrongLevel),
                         (), ())
};

}  // namespace Core
