/*
 * Copies, destroys and visits trees of game objects. A copy takes two passes: CloneTree builds the
 * whole tree and enters its objects in the remap, then CloneDetached copies the fields through the
 * completed remap. InstantiateObject names and poses the detached copy before it hands ownership
 * to a parent or the active scene. Destroy only queues an entry in the World, while
 * DestroyImmediate acts within the call.
 */
#include "platform/object/object_api.hpp"

#include <boost/container/small_vector.hpp>

#include "platform/log/log.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/lifecycle.hpp"
#include "platform/object/world.hpp"
#include "platform/time/time.hpp"

namespace Engine {

namespace {

struct ClonePair {
    const Component* from;
    Component* to;
};
// A small tree's pairs (a bullet's, an effect's) in place.
using ClonePairs = boost::container::small_vector<ClonePair, 8>;

// Copies no fields yet: a component may refer to an object deeper in the tree that has no copy at
// this point. Parents precede their children in the pairs.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, ObjectRemap& remap, ClonePairs& pairs) {
    auto copy = std::make_unique<GameObject>(src.name(), src.transform()->GetComponentType());
    copy->SetActive(src.activeSelf());
    copy->SetLayer(src.layer());
    copy->SetTag(src.tag());
    remap.Add(&src, copy.get());
    Transform* fromT = src.transform();
    Transform* toT = copy->transform();
    remap.Add(fromT, toT);
    toT->SetLocalPosition(fromT->localPosition());
    toT->SetLocalRotation(fromT->localRotation());
    toT->SetLocalScale(fromT->localScale());
    pairs.push_back({fromT, toT});
    for (const auto& c : src.Components()) {
        // The copy got its transform from the GameObject constructor, which was given the type;
        // adding it here would make a second one.
        if (c.get() == fromT) continue;
        Component* made = c->GetComponentType().add(*copy);
        remap.Add(c.get(), made);
        pairs.push_back({c.get(), made});
    }
    for (const auto& child : src.Children()) Hierarchy::AttachChild(CloneTree(*child, remap, pairs), *copy);
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> detail::CloneDetached(const GameObject& original, ObjectRemap& remap) {
    ClonePairs pairs;
    auto copy = CloneTree(original, remap, pairs);
    // ObjectRemap::Map leaves a reference alone when it finds no copy, so a parent's reference to
    // its child would still point at the original's child if this ran before the tree was
    // complete.
    for (const ClonePair& p : pairs) p.from->GetComponentType().copyFields(*p.from, *p.to, remap);
    return copy;
}

GameObject* detail::InstantiateObject(const GameObject& original, Transform* parent, bool worldPositionStays,
                                      const glm::vec3* position, const glm::quat* rotation, ObjectRemap& remap) {
    glm::vec3 worldPosition = original.transform()->position();
    glm::quat worldRotation = original.transform()->rotation();
    std::unique_ptr<GameObject> copy = CloneDetached(original, remap);
    copy->SetName(original.name() + "(Clone)");
    GameObject* raw = copy.get();
    // Place it before it joins the scene, so Awake sees its pose.
    Transform* t = raw->transform();
    // Sets position and rotation but not scale. With no position given, a copy without a parent,
    // or with worldPositionStays false, skips this and keeps its cloned local pose.
    auto placeWorld = [&](const glm::vec3& p, const glm::quat& q) {
        if (parent == nullptr) {
            t->SetLocalPosition(p);
            t->SetLocalRotation(q);
        } else {
            // For an unrotated parent at (10, 0, 0) with scale 2, the world point (14, 0, 0)
            // becomes the local point (2, 0, 0).
            t->SetLocalPosition(glm::vec3(parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)));
            t->SetLocalRotation(glm::inverse(parent->rotation()) * q);
        }
    };
    if (position != nullptr)
        placeWorld(*position, rotation != nullptr ? *rotation : worldRotation);
    else if (parent != nullptr && worldPositionStays)
        placeWorld(worldPosition, worldRotation);
    if (parent != nullptr) return Hierarchy::AttachChild(std::move(copy), *parent->gameObject());
    return Hierarchy::AttachToActiveScene(std::move(copy));
}

void Destroy(Object* object, float delay) {
    if (object == nullptr) return;
    auto* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr && dynamic_cast<Component*>(object) == nullptr) {
        Log::Error("Destroy: only game objects and components can be destroyed");
        return;
    }
    if (go != nullptr && go->SceneHandle() == 0 && go->Parent() == nullptr) {
        Log::Error("Destroy: templates and detached objects cannot be destroyed");
        return;
    }
    // A negative delay counts as zero: at time 12, a delay of 0.5 is due at 12.5 and a delay of -3
    // at 12.
    World::Get().pendingDestroy.push_back({Ref<Object>(object), Time::timeAsDouble() + (delay > 0 ? delay : 0)});
}

void DestroyImmediate(Object* object) {
    if (object != nullptr && !Lifecycle::DestroyNow(*object))
        Log::Error("DestroyImmediate: only game objects and components can be destroyed");
}

namespace {
// Visits a parent before its children; true travels up through the recursion and ends the whole
// walk.
bool VisitTree(GameObject& go, const std::function<bool(GameObject&)>& visitor) {
    Ref<GameObject> self(&go);
    if (visitor(go)) return true;
    // The visitor may have destroyed the object, and then its children must not be touched.
    if (!self) return false;
    // Indexed, with the size read again on each pass, because a visitor that adds children could
    // invalidate iterators.
    for (std::size_t i = 0; i < go.Children().size(); ++i)
        if (VisitTree(*go.Children()[i], visitor)) return true;
    return false;
}
}  // namespace

void detail::VisitLoadedObjects(const std::function<bool(GameObject&)>& visitor) {
    World& world = World::Get();
    for (std::size_t s = 0; s < world.scenes.size(); ++s) {
        SceneData& scene = *world.scenes[s];
        if (!scene.isLoaded) continue;
        for (std::size_t i = 0; i < scene.roots.size(); ++i)
            if (VisitTree(*scene.roots[i], visitor)) return;
    }
}

}  // namespace Engine
