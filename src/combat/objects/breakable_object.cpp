/*
 * Takes damage off a prop's health and, once that is used up, swaps the intact prop for its broken
 * copy. Break() can also be called directly; it and the damage path test the same flag, so the
 * swap runs once.
 */
#include "combat/objects/breakable_object.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace BreakableObject {

bool BreakableObject::TryDealDamage(const Units::DamageableInfo& damageableInfo) {
    if (isBroken) return false;
    health -= static_cast<float>(damageableInfo.damage);
    // With health 15, hits of 10 and 5 leave 5 and then exactly 0, so the second one breaks the
    // prop.
    if (health <= 0) Break();
    return true;
}

glm::vec3 BreakableObject::Forward() const { return transform()->forward(); }

void BreakableObject::Break() {
    if (isBroken) return;
    isBroken = true;
    Engine::Ref<BreakableObject> self(this);
    if (Engine::Collider* own = collider.Get()) own->SetEnabled(false);
    if (const BrokenObject* original = brokenObjectTemplate.Get()) {
        BrokenObject* copy = Engine::Instantiate(original, transform()->position(), transform()->rotation());
        broken = copy;
        if (copy != nullptr) {
            const Engine::Transform* blast = explosionPosition.Get();
            const glm::vec3 center = blast != nullptr ? blast->position() : transform()->position();
            for (const Engine::Ref<Engine::Rigidbody>& body : copy->rigidbodies)
                if (Engine::Rigidbody* piece = body.Get())
                    piece->AddExplosionForce(explosionForce, center, explosionRadius);
        }
    }
    if (!self) return;
    if (Engine::Transform* intact = model.Get()) intact->gameObject()->SetActive(false);
    effectGenerateInfo.CreateAndPlayEffect();
    // The effect may end this prop's life, and listeners receive its pointer, so the event needs
    // self to still hold.
    if (!self) return;
    OnBreak.Raise(this);
}

}  // namespace BreakableObject
