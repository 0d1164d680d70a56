#pragma once
// UiTimer: a countdown (or count-up) shown as whole numbers from `from` to
// `to` over |to - from| seconds, with an optional fill. StartTimer kills a
// running countdown and starts a new one linked to the timer's object: on
// each update with progress t the text shows from + clamp(t) x (to - from)
// cut toward zero, and the fill is t (1 - t with isInverseFill); at the end
// OnTimerEnd is raised. Stop kills it (no OnTimerEnd). With
// shouldStartOnSpawn it starts when created.
//
// The countdown moves linearly, so its whole numbers tick in real seconds
// (the tween library's default ease is not linear).
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace UI {

class UiTimer : public Engine::Behaviour {
public:
    Engine::Event<> OnTimerEnd;
    Engine::Ref<Engine::UI::Text> timeText;
    Engine::Ref<Engine::UI::Image> fill;
    bool isInverseFill = false;
    float from = 0;
    float to = 0;
    bool shouldStartOnSpawn = false;

    void Awake() override;
    void OnDestroy() override;
    void StartTimer();
    void Stop();
    bool IsRunning() const { return tween && tween->IsActive(); }

    BOOST_DESCRIBE_CLASS(UiTimer, (), (timeText, fill, isInverseFill, from, to, shouldStartOnSpawn), (), ())

private:
    void Apply(float t);

    Engine::TweenPtr tween;
};

}  // namespace UI
