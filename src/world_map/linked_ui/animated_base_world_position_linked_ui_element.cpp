#include "world_map/linked_ui/animated_base_world_position_linked_ui_element.hpp"

#include <memory>
#include <utility>

#include "ui/animations/base_animation.hpp"

namespace WorldMap {

void AnimatedBaseWorldPositionLinkedUiElement::Show() {
    ++hideRequest;
    isShowed = true;
    for (const Engine::Ref<UI::BaseAnimation>& animation : animations)
        if (animation) animation->Show();
}

void AnimatedBaseWorldPositionLinkedUiElement::Hide(Callback callback) {
    const int request = ++hideRequest;
    std::vector<Engine::Ref<UI::BaseAnimation>> playing;
    for (const Engine::Ref<UI::BaseAnimation>& animation : animations)
        if (animation) playing.push_back(animation);
    Engine::Ref<AnimatedBaseWorldPositionLinkedUiElement> self(this);
    auto finish = [self, request, callback = std::move(callback)] {
        if (!self || self->hideRequest != request) return;
        self->isShowed = false;
        if (callback) callback();
    };
    if (playing.empty()) {
        finish();
        return;
    }
    // One shared count: the last completed hide finishes; an animation
    // completing at once inside Hide counts as any other. An animation
    // destroyed by an earlier one's completion is skipped (its hide never
    // completes, so the callback does not run).
    auto left = std::make_shared<std::size_t>(playing.size());
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    for (const Engine::Ref<UI::BaseAnimation>& animation : playing)
        if (animation)
            animation->Hide(false, [left, shared] {
                if (--*left == 0) (*shared)();
            });
}

}  // namespace WorldMap
