#pragma once
// ZoneController: the ring zone, a marked rectangle on the ground that
// holds a group of enemies. On its first frame it colours its two sprites
// their start colours, gives the inline sprite the outline's size, sizes
// its box collider to the drawn rectangle (outline width, its own height,
// outline height), starts an endless colour pulse on each sprite (to the
// end colour after startColorDelay, back after endColorDelay, each over
// colorChangeDuration), switches the enemies' respawning off and follows
// their deaths. When the last of them dies it stops the pulses, fades both
// sprites back to their start colours, raises OnComplete and destroys its
// object. An empty list never completes; a listed enemy that is destroyed
// before dying counts as none.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/physics/collision_checker.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/util/color.hpp"

namespace Units {
class BaseObject;
class Enemy;
}  // namespace Units

namespace LevelObjects {

class ZoneController : public Engine::Behaviour {
public:
    Engine::Event<> OnComplete;

    std::vector<Engine::Ref<Units::Enemy>> enemies;
    Engine::Ref<Engine::SpriteRenderer> outlineSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> inlineSpriteRenderer;
    Engine::Color startOutlineColor = Engine::Color::white();
    Engine::Color endOutlineColor = Engine::Color::white();
    Engine::Color startInlineColor = Engine::Color::white();
    Engine::Color endInlineColor = Engine::Color::white();
    float colorChangeDuration = 1.0f;
    float startColorDelay = 0.0f;
    float endColorDelay = 0.0f;
    Engine::Ref<CollisionChecker> collisionChecker;
    Engine::Ref<Engine::BoxCollider> collider;

    ~ZoneController() override;

    void Start() override;
    void OnDestroy() override;

    int ZoneEnemies() const { return zoneEnemies; }

    BOOST_DESCRIBE_CLASS(ZoneController, (),
                         (enemies, outlineSpriteRenderer, inlineSpriteRenderer, startOutlineColor, endOutlineColor,
                          startInlineColor, endInlineColor, colorChangeDuration, startColorDelay, endColorDelay,
                          collisionChecker, collider),
                         (), ())

private:
    Engine::SequencePtr Pulse(Engine::SpriteRenderer& renderer, const Engine::Color& start, const Engine::Color& end);
    void OnEnemyKilled(Units::BaseObject* killed, Units::BaseObject* killer);
    void OnCheckerEnter(Engine::Collider*) {}
    void OnCheckerExit(Engine::Collider*) {}
    void Forget();

    int zoneEnemies = 0;
    bool completed = false;
    std::vector<Engine::Ref<Units::Enemy>> followed;
    Engine::SequencePtr outlineSequence;
    Engine::SequencePtr inlineSequence;
};

}  // namespace LevelObjects
