#pragma once
// OpenProgressBarView: a bar that fills over openTime seconds and then
// hides and raises OnFilled, once per StartFill.
//
// Every frame while filling (its own frame callback, which update locks do
// not stop): the fill is currentOpenTime / openTime clamped to 0..1; while
// the time is short of openTime the frame's time is added; once it is
// reached the fill stops, the time goes back to 0, the hide animation
// plays (forced) and OnFilled is raised. StopFill stops without raising.
// Show and Hide play the forced show or hide animation.
#include <boost/describe/class.hpp>
#include <functional>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

class OpenProgressBarView : public Engine::Behaviour {
public:
    Engine::Event<> OnFilled;

    float openTime = 3.0f;
    Engine::Ref<Engine::UI::Image> openProgressImage;
    Engine::Ref<BaseAnimation> showHideAnimation;

    void StartFill();
    void StopFill() { canUpdate = false; }
    void Show(bool isImmediately, std::function<void()> callback = nullptr);
    void Hide(bool isImmediately, std::function<void()> callback = nullptr);
    bool IsFilling() const { return canUpdate; }

    void Update() override;

    BOOST_DESCRIBE_CLASS(OpenProgressBarView, (), (openTime, openProgressImage, showHideAnimation), (), ())

private:
    float currentOpenTime = 0.0f;
    bool canUpdate = false;
};

}  // namespace UI
