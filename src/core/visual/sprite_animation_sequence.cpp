/*
 * Turns the sprite list into a chain of callbacks and intervals, and keeps the handle so that Stop
 * can kill it. Awake has to find the image before Play, which copies that reference into the
 * callbacks.
 */
#include "core/visual/sprite_animation_sequence.hpp"

#include "platform/object/game_object.hpp"

namespace Core {

void SpriteAnimationSequence::Awake() { image = GetComponent<Engine::UI::Image>(); }

void SpriteAnimationSequence::Start() {
    if (shouldPlayOnStart) Play();
}

void SpriteAnimationSequence::OnDestroy() { Stop(); }

void SpriteAnimationSequence::Play() {
    Stop();
    sequence = Engine::NewSequence();
    sequence->AppendInterval(startDelay);
    for (const Engine::Ref<Engine::Sprite>& sprite : spriteSequence) {
        Engine::Ref<Engine::UI::Image> target = image;
        sequence->AppendCallback([target, sprite] {
            if (target) target->sprite = sprite;
        });
        // The last sprite gets its interval too, so three sprites at 0.1 after a start delay of
        // 0.5 make a pass of 0.8.
        sequence->AppendInterval(interval);
    }
    if (shouldLoop) sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
}

void SpriteAnimationSequence::Stop() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

}  // namespace Core
