#pragma once
// UiAnimatedElement: a view that shows and hides a group of animations
// together (the base of many small views: the experience bar, reward
// items, refresh views). Show plays the group's show with a completion
// that runs the callback and then raises OnShown; Hide plays the group's
// hide with the callback; Play plays each (after recalculating their
// values when asked): show, then hide, with the callback. IsShowed is the
// shown state of the first animation (an element has at least one; false
// without any). MainRectTransform is the element's own rect.
//
// UiTextAnimatedElement adds a label, SetText.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace UI {

class BaseAnimation;

class UiAnimatedElement : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    Engine::Event<> OnShown;
    std::vector<Engine::Ref<BaseAnimation>> animations;

    // Virtual operations, in slot order.
    virtual void Show(bool isImmediately, Callback callback = nullptr);
    virtual void Hide(bool isImmediately, Callback callback = nullptr);

    void Play(Callback callback, bool shouldRecalculateValues);
    bool IsShowed() const;
    Engine::UI::RectTransform* MainRectTransform();

    BOOST_DESCRIBE_CLASS(UiAnimatedElement, (), (animations), (), (mainRectTransform))

protected:
    Engine::Ref<Engine::UI::RectTransform> mainRectTransform;
};

class UiTextAnimatedElement : public UiAnimatedElement {
public:
    Engine::Ref<Engine::UI::Text> text;

    void SetText(const std::string& value);

    BOOST_DESCRIBE_CLASS(UiTextAnimatedElement, (UiAnimatedElement), (text), (), ())
};

}  // namespace UI
