/*
 * Plays the list and then destroys the owner, held through a Ref because it may already be gone
 * when the callback runs.
 */
#include "ui/animations/play_animated_item.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/animations/animation_list.hpp"

namespace UI {

void PlayAnimatedItem::Play() {
    Engine::Ref<Engine::GameObject> self(gameObject());
    UI::Play(animations, [self] {
        if (self) Engine::Destroy(self.Get());
    });
}

}  // namespace UI
