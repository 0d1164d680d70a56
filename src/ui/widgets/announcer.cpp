/*
 * Plays a randomly chosen cheer and lets a timer hide it again.
 */
#include "ui/widgets/announcer.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/image.hpp"
#include "platform/util/random.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

void Announcer::Show() {
    if (announcers.empty()) return;
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out:
    // three entries give 0, 1 or 2.
    const AnnouncerInfo& info =
        announcers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(announcers.size())))];
    UI::Show(info.showHideAnimations, false, nullptr);
    if (Engine::UI::Image* image = info.image.Get(); image != nullptr && !info.announcerSprites.empty())
        image->sprite = info.announcerSprites[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(info.announcerSprites.size())))];
    float showTime = 0;
    for (const Engine::Ref<BaseAnimation>& animation : info.showHideAnimations)
        if (const BaseAnimation* a = animation.Get()) showTime += a->ShowTime();
    // The lambda holds its own copy of the animation list, since info is only a reference into
    // announcers. Show times of 0.3 s and 0.5 s put the hide at 0.8 s.
    Engine::Tweens::DelayedCall(
        showTime, [animations = info.showHideAnimations] { UI::Hide(animations, false, nullptr); }, false)
        ->SetLink(gameObject());
}

}  // namespace UI
