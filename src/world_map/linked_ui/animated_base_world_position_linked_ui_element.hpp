#pragma once
// AnimatedBaseWorldPositionLinkedUiElement: a world-linked element that
// shows and hides through its animations (the base of the map markers and
// the timer views).
//
// Show: the element counts as shown at once, then every animation plays
// its show. Hide(callback): every animation plays its hide; when the last
// of them completes the element counts as hidden and the callback runs
// (at once without animations). A Show during a hide cuts it short: that
// hide never completes, its callback does not run and the element stays
// shown.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace WorldMap {

class AnimatedBaseWorldPositionLinkedUiElement : public BaseWorldPositionLinkedUiElement {
public:
    using Callback = std::function<void()>;

    virtual void Show();
    virtual void Hide(Callback callback = nullptr);
    bool IsShowed() const override { return isShowed; }

    BOOST_DESCRIBE_CLASS(AnimatedBaseWorldPositionLinkedUiElement, (BaseWorldPositionLinkedUiElement), (), (),
                         (animations))

protected:
    std::vector<Engine::Ref<UI::BaseAnimation>> animations;
    bool isShowed = false;

private:
    // Counts the hides asked for, so only the last one's completion ends it.
    int hideRequest = 0;
};

}  // namespace WorldMap
