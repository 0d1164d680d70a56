#pragma once
// MissionSpriteLink: a link to a mission sprite by its key, as the shared
// settings records hold it. A source set with SetSpriteSource resolves keys;
// without one, and for an empty key, a link has no sprite.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Missions {

class MissionSpriteLink {
public:
    using SpriteSource = std::function<Engine::Ref<Engine::Sprite>(const std::string& key)>;

    std::string key;

    // The linked sprite; none when the key is empty or names no sprite.
    Engine::Ref<Engine::Sprite> Sprite() const;
    MissionSpriteLink Clone() const { return *this; }

    static void SetSpriteSource(SpriteSource source);

    BOOST_DESCRIBE_CLASS(MissionSpriteLink, (), (key), (), ())
};

}  // namespace Missions
