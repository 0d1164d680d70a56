/*
 * Resolves the objects behind a hit or collision and manages a collision's fixed contact array.
 * Object lookups prefer the rigidbody, fall back to the collider, and give null when neither is
 * there. contactCount_ bounds each read of the array, and only AddContact raises it.
 */
#include "platform/physics/physics_types.hpp"

#include <stdexcept>
#include <string>

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Engine {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.Get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    Collider* c = collider.Get();
    return c != nullptr ? c->transform() : nullptr;
}

GameObject* Collision::gameObject() const {
    if (rigidbody != nullptr) return rigidbody->gameObject();
    return collider != nullptr ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go != nullptr ? go->transform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
    // The negative test must come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= contactCount_)
        throw std::out_of_range("Collision::GetContact: index " + std::to_string(index) + " of " +
                                std::to_string(contactCount_) + " contacts");
    return contacts_[static_cast<std::size_t>(index)];
}

int Collision::GetContacts(std::span<ContactPoint> out) const {
    // With 3 contacts and room for 2, the first 2 are copied and 2 is returned.
    int n = std::min(contactCount_, static_cast<int>(out.size()));
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = contacts_[static_cast<std::size_t>(i)];
    return n;
}

void Collision::AddContact(const ContactPoint& contact) {
    // Contacts fill slots 0 to 3 in order of arrival; a fifth leaves array and count unchanged.
    if (contactCount_ < kMaxContacts) contacts_[static_cast<std::size_t>(contactCount_++)] = contact;
}

}  // namespace Engine
