#pragma once
// Announcer: a random cheer. Show picks one AnnouncerInfo at random, plays
// the show of its animations, gives its image a random sprite of its list,
// and after the sum of the show times of its animations plays their hide
// (a delayed call linked to the announcer's object).

#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace UI {

class BaseAnimation;

class Announcer : public Engine::Behaviour {
public:
    struct AnnouncerInfo {
        std::vector<Engine::Ref<BaseAnimation>> showHideAnimations;
        Engine::Ref<Engine::UI::Image> image;
        std::vector<Engine::Ref<Engine::Sprite>> announcerSprites;

        BOOST_DESCRIBE_CLASS(AnnouncerInfo, (), (showHideAnimations, image, announcerSprites), (), ())
    };

    std::vector<AnnouncerInfo> announcers;

    void Show();

    BOOST_DESCRIBE_CLASS(Announcer, (), (announcers), (), ())
};

}  // namespace UI
