/*
 * Resolves text and sprite links through two process-wide source functions, one for each link
 * class. The source is looked up at each call and no result is kept, so a link made before its
 * source is set resolves afterwards.
 */
#include "missions/model/vocabulary/mission_announcer_text_link.hpp"
#include "missions/model/vocabulary/mission_sprite_link.hpp"
#include "platform/util/static_reset.hpp"

namespace Missions {
namespace {

MissionAnnouncerTextLink::TextSource& Texts() {
    static MissionAnnouncerTextLink::TextSource source;
    // Runs once, at first use, and registers a lambda that empties the source again.
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

MissionSpriteLink::SpriteSource& Sprites() {
    static MissionSpriteLink::SpriteSource source;
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

std::optional<std::string> MissionAnnouncerTextLink::Text() const {
    // The source is tested because calling an empty std::function throws.
    if (key.empty() || !Texts()) return std::nullopt;
    return Texts()(key);
}

void MissionAnnouncerTextLink::SetTextSource(TextSource source) { Texts() = std::move(source); }

Engine::Ref<Engine::Sprite> MissionSpriteLink::Sprite() const {
    if (key.empty() || !Sprites()) return {};
    return Sprites()(key);
}

void MissionSpriteLink::SetSpriteSource(SpriteSource source) { Sprites() = std::move(source); }

}  // namespace Missions
