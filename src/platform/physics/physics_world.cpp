#include "platform/physics/physics_world.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform_store.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/broadphase_tree.hpp"
#include "platform/physics/physics_statistics.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/trigger_distance.hpp"
#include "platform/time/time.hpp"

namespace Engine::detail {
namespace {

constexpr float kMinExtent = 1e-4f;  // no shape collapses below this
constexpr float kPi = 3.14159265358979f;
// Bodies slower than this for a while fall asleep (Bullet's defaults would
// put slowly sliding bodies to sleep).
constexpr float kLinearSleepThreshold = 0.05f;
constexpr float kAngularSleepThreshold = 0.05f;
constexpr float kHullMargin = 0.01f;

// A collider's sphere. While it stands for its body (BodyState::direct) it
// gives the broadphase the box that the body's compound gave: the sphere's
// box turned with the body, as btCompoundShape::getAabb makes it; so the
// broadphase meets the same pairs at the same steps either way. Its own
// box stays btSphereShape's.
class BodySphereShape final : public btSphereShape {
public:
    using btSphereShape::btSphereShape;
    bool boxedAsCompound = false;

    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        if (!boxedAsCompound) {
            btSphereShape::getAabb(t, aabbMin, aabbMax);
            return;
        }
        const btScalar radius = getMargin();
        const btVector3 half(radius, radius, radius);
        const btMatrix3x3 turned = t.getBasis().absolute();
        const btVector3 extent = half.dot3(turned[0], turned[1], turned[2]);
        aabbMin = t.getOrigin() - extent;
        aabbMax = t.getOrigin() + extent;
    }
};

void BoxAsCompound(btCollisionShape& shape, bool boxed) {
    if (auto* sphere = dynamic_cast<BodySphereShape*>(&shape)) sphere->boxedAsCompound = boxed;
}

std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
int g_hookId = 0;

// Decides which pairs of collision objects the broadphase makes at all
// (PhysicsWorld::ObjectsMayMeet): a pair refused here is never processed.
// Whatever changes the answer for a pair already made or refused
// refilters it (PhysicsWorld::Refilter).
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return world_.ObjectsMayMeet(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                                     *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }

private:
    const PhysicsWorld& world_;
};

// The collider a contact's side stands for: the child shape of a body's
// compound, else the collision object's one collider.
const ColliderState* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
    if (wrapper == nullptr) return nullptr;
    if (const btCollisionShape* shape = wrapper->getCollisionShape())
        if (shape->getUserPointer() != nullptr) return static_cast<const ColliderState*>(shape->getUserPointer());
    const btCollisionObject* object = wrapper->getCollisionObject();
    if (object == nullptr) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const BodyState*>(object->getUserPointer());
        return body->solids.size() == 1 ? body->solids[0] : nullptr;
    }
    return nullptr;
}

// One side's surface values: its collider's material, or the default one.
struct SurfaceOf {
    float friction = PhysicMaterial::kDefaultFriction;
    float bounce = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static SurfaceOf Of(const ColliderState* collider) {
        SurfaceOf surface;
        const PhysicMaterial* m = collider != nullptr ? collider->owner->sharedMaterial.Get() : nullptr;
        if (m == nullptr) return surface;
        surface.friction = m->dynamicFriction;
        surface.bounce = m->bounciness;
        surface.frictionCombine = m->frictionCombine;
        surface.bounceCombine = m->bounceCombine;
        return surface;
    }
};

// Friction and bounciness of a new contact from the two colliders'
// materials (physic_material.hpp).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                      const btCollisionObjectWrapper* wrapper1, int, int) {
    // A trigger's contacts are never solved.
    constexpr int kNoResponse = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if ((wrapper0->getCollisionObject()->getCollisionFlags() & kNoResponse) != 0 ||
        (wrapper1->getCollisionObject()->getCollisionFlags() & kNoResponse) != 0)
        return false;
    SurfaceOf a = SurfaceOf::Of(ColliderOfWrapper(wrapper0));
    SurfaceOf b = SurfaceOf::Of(ColliderOfWrapper(wrapper1));
    float friction = PhysicMaterial::Combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
    float bounce = PhysicMaterial::Combine(a.bounce, a.bounceCombine, b.bounce, b.bounceCombine);
    point.m_combinedFriction = friction > 0.0f ? friction : 0.0f;  // so is NaN
    point.m_combinedRestitution = bounce > 0.0f ? std::min(bounce, 1.0f) : 0.0f;
    return false;
}

// Whether a manifold is one of the world's (and not of another Bullet
// world in the process).
bool OfTheWorld(const btPersistentManifold& manifold) {
    const int tag = manifold.getBody0()->getUserIndex();
    return tag == kColliderObject || tag == kBodyObject;
}

void ManifoldStarted(btPersistentManifold* const& manifold) {
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && OfTheWorld(*manifold))
        world->Contacts().ManifoldStarted(*manifold);
}

void ManifoldEnded(btPersistentManifold* const& manifold) {
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && OfTheWorld(*manifold))
        world->Contacts().ManifoldEnded(*manifold);
}

// The manifolds of the pair a direct look refreshes; kept, so that a look
// allocates nothing.
btManifoldArray& DirectLookManifolds() {
    static btManifoldArray manifolds;
    return manifolds;
}

// Whether the object is a body that collides through its one solid's own
// shape (BodyState::direct).
bool IsDirectBody(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyObject && object.getUserIndex3() == kDirectBody;
}

// A shape's own box where it is: a sphere's as Bullet gives it, whatever
// box it gives the broadphase.
void ShapeBox(const btCollisionObject& object, btVector3& min, btVector3& max) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        static_cast<const btSphereShape&>(shape).btSphereShape::getAabb(object.getWorldTransform(), min, max);
    else
        shape.getAabb(object.getWorldTransform(), min, max);
}

// The object's shape's own box in the running collision pass, worked out at
// its first pair of the pass.
const PassBox& PassBoxOf(const btCollisionObject& object, std::uint64_t pass, PassBox& scratch) {
    PassBox* box = &scratch;
    if (pass != 0 && object.getUserIndex() == kBodyObject)
        box = &static_cast<BodyState*>(object.getUserPointer())->passBox;
    else if (pass != 0 && object.getUserIndex() == kColliderObject)
        box = &static_cast<ColliderState*>(object.getUserPointer())->passBox;
    if (box == &scratch || box->pass != pass) {
        ShapeBox(object, box->min, box->max);
        box->pass = pass;
    }
    return *box;
}

// Whether the two objects' shapes' own boxes overlap where they are now.
bool ShapeBoxesOverlap(const btCollisionObject& object0, const btCollisionObject& object1) {
    const PhysicsWorld* world = PhysicsWorld::Existing();
    const std::uint64_t pass = world != nullptr ? world->CollisionPass() : 0;
    PassBox scratch0, scratch1;
    const PassBox& box0 = PassBoxOf(object0, pass, scratch0);
    const PassBox& box1 = PassBoxOf(object1, pass, scratch1);
    return TestAabbAgainstAabb2(box0.min, box0.max, box1.min, box1.max);
}

// Tests the pair's shapes with `first` as the algorithm's first object,
// making the algorithm at the first test.
void TestPair(btBroadphasePair& pair, btCollisionObject& first, btCollisionObject& second,
              btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    btCollisionObjectWrapper wrap0(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper wrap1(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1, -1);
    if (pair.m_algorithm == nullptr)
        pair.m_algorithm = dispatcher.findAlgorithm(&wrap0, &wrap1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (pair.m_algorithm == nullptr) return;
    btManifoldResult result(&wrap0, &wrap1);
    pair.m_algorithm->processCollision(&wrap0, &wrap1, info, &result);
}

// A direct body's pair is tested as Bullet's compound pass tested the
// body's one child: with a body second in the pair (direct or not) that
// body's shape first, as the compound pass names its own child first;
// otherwise in the pair's order.
bool BodyFirst(const btCollisionObject& object1) { return object1.getUserIndex() == kBodyObject; }

// A pair's look as Bullet's compound pass gives it to a body's one child:
// the manifolds that hold points are refreshed first (but a trigger's,
// whose points only tell whether the two touch: its test refreshes them
// after adding its point, which comes to the same), and the shapes are
// tested only while their own boxes overlap (the broadphase's are wider);
// once they no longer do, the pair's algorithm goes with its manifold.
// A direct body's pairs keep this rule, so they make, keep and drop their
// manifolds as they did through the compound.
void DirectBodyLook(btBroadphasePair& pair, btCollisionObject& object0, btCollisionObject& object1,
                    btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (!ShapeBoxesOverlap(object0, object1)) {
        if (pair.m_algorithm != nullptr) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    if (pair.m_algorithm != nullptr && object0.hasContactResponse() && object1.hasContactResponse()) {
        btManifoldArray& manifolds = DirectLookManifolds();
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) {
            btPersistentManifold& m = *manifolds[i];
            if (m.getNumContacts() > 0)
                m.refreshContactPoints(m.getBody0()->getWorldTransform(), m.getBody1()->getWorldTransform());
        }
    }
    if (BodyFirst(object1))
        TestPair(pair, object1, object0, dispatcher, info);
    else
        TestPair(pair, object0, object1, dispatcher, info);
}

// Asks the memory for what the pairs a few on in the collision pass will
// read (their algorithms, proxies and objects lie anywhere in memory), so
// that each test finds it loaded; a pair outside the world's pair list
// (none is) fetches nothing.
void FetchPairsAhead(const btBroadphasePair& pair) {
    const PhysicsWorld* world = PhysicsWorld::Existing();
    if (world == nullptr) return;
    const btBroadphasePairArray& pairs = world->Pairs();
    const int count = pairs.size();
    if (count == 0) return;
    const auto first = reinterpret_cast<std::uintptr_t>(&pairs[0]);
    const auto at = reinterpret_cast<std::uintptr_t>(&pair);
    if (at < first || at >= first + static_cast<std::uintptr_t>(count) * sizeof(btBroadphasePair)) return;
    const int index = static_cast<int>((at - first) / sizeof(btBroadphasePair));
    constexpr int kNear = 4;
    constexpr int kFar = 8;
    if (index + kFar < count) {
        const btBroadphasePair& far = pairs[index + kFar];
        __builtin_prefetch(far.m_algorithm);
        __builtin_prefetch(far.m_pProxy0);
        __builtin_prefetch(far.m_pProxy1);
    }
    if (index + kNear < count) {
        const btBroadphasePair& near = pairs[index + kNear];
        __builtin_prefetch(near.m_pProxy0->m_clientObject);
        __builtin_prefetch(near.m_pProxy1->m_clientObject);
    }
}

// The dispatcher's look at a pair, with two additions. A pair with a
// trigger that was never looked at is looked at once even when both its
// objects rest. Bullet skips a pair whose two objects are inactive, and a
// static trigger never is active: a trigger placed, switched on or let
// through the filter around a sleeping body would miss its enter until
// the body woke. After that first look the pair follows Bullet's rule (no
// stays while both rest), and the body sleeps on. And a direct body's
// pair is looked at as its compound child's was (DirectBodyLook).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    FetchPairsAhead(pair);
    auto* object0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* object1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool direct = IsDirectBody(*object0) || IsDirectBody(*object1);
    // A direct body's pair whose first look found the shapes apart has no
    // algorithm, but it was looked at (its compound's algorithm stayed).
    constexpr int kLookedAt = 1;
    const bool firstLookAtRest = pair.m_algorithm == nullptr && !(direct && pair.m_internalTmpValue == kLookedAt) &&
                                 !object0->isActive() && !object1->isActive() &&
                                 (!object0->hasContactResponse() || !object1->hasContactResponse());
    if (!firstLookAtRest || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        if (!direct || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        } else if (dispatcher.needsCollision(object0, object1)) {
            DirectBodyLook(pair, *object0, *object1, dispatcher, info);
        }
        return;
    }
    if (!object0->checkCollideWith(object1) || !object1->checkCollideWith(object0)) return;
    if (direct) {
        pair.m_internalTmpValue = kLookedAt;
        if (!ShapeBoxesOverlap(*object0, *object1)) return;
        if (BodyFirst(*object1)) {
            TestPair(pair, *object1, *object0, dispatcher, info);
            return;
        }
    }
    btCollisionObjectWrapper wrap0(nullptr, object0->getCollisionShape(), object0, object0->getWorldTransform(), -1,
                                   -1);
    btCollisionObjectWrapper wrap1(nullptr, object1->getCollisionShape(), object1, object1->getWorldTransform(), -1,
                                   -1);
    pair.m_algorithm = dispatcher.findAlgorithm(&wrap0, &wrap1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (pair.m_algorithm == nullptr) return;
    btManifoldResult result(&wrap0, &wrap1);
    pair.m_algorithm->processCollision(&wrap0, &wrap1, info, &result);
}

bool ChildShapesMayMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    auto* a = static_cast<const ColliderState*>(shape0->getUserPointer());
    auto* b = static_cast<const ColliderState*>(shape1->getUserPointer());
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (a == nullptr || b == nullptr || world == nullptr) return true;
    return world->PairAllowed(*a, *b);
}

glm::vec3 CenterOf(const Collider& c) {
    switch (c.shape()) {
        case ColliderShape::Box:
            return static_cast<const BoxCollider&>(c).center;
        case ColliderShape::Sphere:
            return static_cast<const SphereCollider&>(c).center;
        case ColliderShape::Capsule:
            return static_cast<const CapsuleCollider&>(c).center;
        case ColliderShape::Mesh:
            break;
    }
    return glm::vec3(0.0f);
}

// The world pose of a collider's shape (its centre applied), and its scale.
Pose ShapeWorldPose(const Collider& c, const Transform& t, glm::vec3& scale) {
    scale = t.lossyScale();
    Pose pose = TransformPose(t);
    pose.position += pose.rotation * (CenterOf(c) * scale);
    return pose;
}
Pose ShapeWorldPose(const Collider& c, glm::vec3& scale) { return ShapeWorldPose(c, *c.transform(), scale); }

// A solid collider's pose in its body's object frame. One on the body's own
// object lies at its centre, scaled, and turns with the body: its pose is
// that exactly, so that the rounding of world poses from step to step never
// reads as a move against the body (which would place its shape anew).
Pose BodyLocalPose(const ColliderState& s, const Pose& frame) {
    if (s.onBodyObject) return {CenterOf(*s.owner) * s.transform->lossyScale(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    glm::vec3 scale;
    return RelativeTo(ShapeWorldPose(*s.owner, *s.transform, scale), frame);
}

// Asks the memory for the cache lines that hold the bytes [from, to).
void Prefetch(const void* from, const void* to) {
    constexpr std::uintptr_t kLine = 64;
    const auto last = reinterpret_cast<std::uintptr_t>(to) - 1;
    for (auto at = reinterpret_cast<std::uintptr_t>(from) & ~(kLine - 1); at <= last; at += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(at));
}
void Prefetch(const void* from, std::size_t bytes) { Prefetch(from, static_cast<const char*>(from) + bytes); }

btTransform Compose(const Pose& frame, const Pose& local) {
    return btTransform(ToBt(glm::normalize(frame.rotation * local.rotation)),
                       ToBt(frame.position + frame.rotation * local.position));
}

btTransform BodyTransform(const Pose& objectPose, const glm::vec3& centerOfMass) {
    return btTransform(ToBt(objectPose.rotation), ToBt(objectPose.position + objectPose.rotation * centerOfMass));
}

float MaxComponent(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// A size that Bullet can work with: at least kMinExtent, and never NaN.
float Extent(float v) { return v >= kMinExtent ? std::min(v, 1e30f) : kMinExtent; }
glm::vec3 Extent(const glm::vec3& v) { return {Extent(v.x), Extent(v.y), Extent(v.z)}; }

}  // namespace

// ---------------------------------------------------------------- states

int ColliderState::Layer() const {
    int layer = owner->gameObject()->layer();
    return layer >= 0 && layer < 32 ? layer : 0;
}

namespace {
std::uint8_t CallbacksOf(const GameObject& object) {
    std::uint8_t bits = 0;
    for (const auto& component : object.Components()) bits |= component->GetComponentType().physicsCallbacks;
    return bits;
}
}  // namespace

void ColliderState::ReadCallbacks() {
    callbacksVersion = World::Get().hierarchyVersion;
    const GameObject& own = *owner->gameObject();
    std::uint8_t bits = CallbacksOf(own);
    if (body != nullptr && body->owner->gameObject() != &own) bits |= CallbacksOf(*body->owner->gameObject());
    callbacks = bits;
}

std::uint8_t ColliderState::Callbacks() {
    if (callbacksVersion != World::Get().hierarchyVersion) ReadCallbacks();
    return callbacks;
}

btCollisionObject* ColliderState::CollisionObject() const {
    if (object) return object.get();
    return body != nullptr ? body->body.get() : nullptr;
}

btTransform ColliderState::WorldTransform() const {
    if (object) return object->getWorldTransform();
    if (body != nullptr && body->compound && childIndex >= 0 && childIndex < body->compound->getNumChildShapes())
        return body->body->getWorldTransform() * body->compound->getChildTransform(childIndex);
    return btTransform::getIdentity();
}

int BodyState::SolidLayers() const {
    unsigned layers = 0;
    for (const ColliderState* s : solids) layers |= 1u << s->queryLayer;
    return static_cast<int>(layers);
}

Pose BodyState::ObjectPose() const {
    const btTransform& t = body->getWorldTransform();
    Pose pose;
    pose.rotation = glm::normalize(ToGlm(t.getRotation()));
    pose.position = ToGlm(t.getOrigin()) - pose.rotation * centerOfMass;
    return pose;
}

// ---------------------------------------------------------------- the world

PhysicsWorld& PhysicsWorld::Get() {
    auto& world = Instance();
    if (!world) world = std::make_unique<PhysicsWorld>();
    return *world;
}

PhysicsWorld* PhysicsWorld::Existing() { return Instance().get(); }

void PhysicsWorld::Destroy() {
    Instance().reset();
    g_hookId = 0;  // the frame driver drops its hooks in its own reset
}

void PhysicsWorld::Install() {
    if (g_hookId != 0) return;
    g_hookId = FrameDriver::AddHook(FrameHook::FixedStep, 0, [] {
        if (PhysicsWorld* world = Existing()) world->Step(Time::fixedDeltaTime());
    });
}

std::uint64_t PhysicsWorld::CurrentHierarchyVersion() { return World::Get().hierarchyVersion; }
std::uint64_t PhysicsWorld::CurrentReparentVersion() { return World::Get().reparentVersion; }
std::uint64_t PhysicsWorld::CurrentLayerVersion() { return World::Get().layerVersion; }

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    // Trigger spheres meet capsules and boxes by their distance in closed form.
    TriggerDistance::Register(*config_, *dispatcher_, triggerDistances_);
    dispatcher_->setNearCallback(&NearCallback);
    pairFilter_ = std::make_unique<PairFilter>(*this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity));
    // Static colliders are brought up to date when they move; the others
    // every step.
    world_->setForceUpdateAllAabbs(false);
    gCompoundChildShapePairCallback = &ChildShapesMayMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayMeet;
    gContactAddedCallback = &CombineMaterials;
    gContactStartedCallback = &ManifoldStarted;
    gContactEndedCallback = &ManifoldEnded;
    queryStack_.reserve(256);
    hierarchyVersion_ = CurrentHierarchyVersion();
    reparentVersion_ = CurrentReparentVersion();
    layerVersion_ = CurrentLayerVersion();
}

PhysicsWorld::~PhysicsWorld() {
    // The manifolds that go with the objects are no longer followed.
    gContactStartedCallback = nullptr;
    gContactEndedCallback = nullptr;
    // Take everything out of the Bullet world before it goes, and tell the
    // components they are no longer in it.
    for (auto& v : vehicles_) DropVehicle(*v);
    vehicles_.clear();
    wheels_.clear();
    for (auto& j : joints_) {
        DropConstraint(*j);
        j->owner->state_ = nullptr;
    }
    joints_.clear();
    for (auto& s : colliders_) {
        if (s->object) world_->removeCollisionObject(s->object.get());
        s->owner->state_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->owner->state_ = nullptr;
    }
    contacts_.Clear();
    colliders_.clear();
    bodies_.clear();
    world_.reset();
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    gContactAddedCallback = nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.state_ != nullptr) return;
    auto state = std::make_unique<ColliderState>();
    state->owner = &collider;
    state->transform = collider.transform();
    state->id = nextGeneration_++;
    state->generation = state->id;
    state->index = colliders_.size();
    collider.state_ = state.get();
    pending_.push_back(state.get());
    colliders_.push_back(std::move(state));
    dirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderState* s = collider.state_;
    if (s == nullptr) return;
    Unplace(*s);
    std::erase(pending_, s);
    std::erase(recheck_, s);
    for (ColliderState* partner : s->ignored) std::erase(partner->ignored, s);
    collider.state_ = nullptr;
    std::size_t i = s->index;
    if (i + 1 != colliders_.size()) {
        colliders_[i] = std::move(colliders_.back());
        colliders_[i]->index = i;
    }
    colliders_.pop_back();  // s is gone from here on
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.state_ != nullptr) return;
    auto state = std::make_unique<BodyState>();
    BodyState& b = *state;
    b.owner = &rigidbody;
    b.transform = rigidbody.transform();
    b.generation = nextGeneration_++;
    b.index = bodies_.size();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &emptyShape_, btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    b.body->setUserIndex2(0);  // no solid collider yet
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    b.body->setDamping(0.0f, 0.0f);
    b.body->setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
    b.synced = TransformPose(*rigidbody.transform());
    b.placedTransform = BodyTransform(b.synced, b.centerOfMass);
    b.body->setWorldTransform(b.placedTransform);
    b.body->setInterpolationWorldTransform(b.placedTransform);
    rigidbody.state_ = state.get();
    bodies_.push_back(std::move(state));
    dirty_ = true;
    writeOrderDirty_ = true;
    // The placed colliders that may now belong to it: those of its object
    // (already on another of its rigidbodies) and those below it. No other
    // collider has it on its way up.
    std::vector<const GameObject*> open{rigidbody.gameObject()};
    while (!open.empty()) {
        const GameObject* go = open.back();
        open.pop_back();
        for (const auto& component : go->Components())
            if (auto* collider = ComponentCast<Collider>::Of(component.get()))
                if (ColliderState* s = collider->state_; s != nullptr && s->placed) recheck_.push_back(s);
        const Transform* t = go->transform();
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i)->gameObject());
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyState* b = rigidbody.state_;
    if (b == nullptr) return;
    // Its joints leave the world with it.
    while (!b->joints.empty()) {
        JointState& joint = *b->joints.back();
        DropConstraint(joint);
        AttachJoint(joint, joint.a == b ? nullptr : joint.a, joint.b == b ? nullptr : joint.b);
    }
    RemoveBodyFromWorld(*b);
    // Its colliders look for another rigidbody, or become static.
    for (ColliderState* s : b->solids) {
        s->placed = false;
        s->childIndex = -1;
        s->body = nullptr;
        s->onBodyObject = false;
        pending_.push_back(s);
    }
    for (ColliderState* s : b->triggers) {
        if (s->object) world_->removeCollisionObject(s->object.get());
        ++treeVersion_;
        s->object.reset();
        s->placed = false;
        s->body = nullptr;
        s->onBodyObject = false;
        pending_.push_back(s);
    }
    SetParked(*b, false);
    if (b->lookAgain) std::erase(lookAgain_, b);
    rigidbody.state_ = nullptr;
    std::size_t i = b->index;
    if (i + 1 != bodies_.size()) {
        // The last body takes its place, and its place among the bodies
        // in the world.
        BodyState& moved = *bodies_.back();
        if (moved.inWorld) stepped_.Erase(moved);
        bodies_[i] = std::move(bodies_.back());
        moved.index = i;
        if (moved.inWorld) stepped_.Insert(moved);
    }
    bodies_.pop_back();
    std::erase(writeOrder_, b);
    // Only its own colliders had it as their body, and they look again.
    dirty_ = true;
    writeOrderDirty_ = true;
}

// ---------------------------------------------------------------- placing

void PhysicsWorld::Flush() {
    dirty_ = false;
    const std::uint64_t version = CurrentHierarchyVersion();
    // Components or objects came or went: the callbacks a pair's colliders
    // hear are read again as the contact tracker next needs them
    // (ColliderState::Callbacks), for the pairs it tracks only.
    if (version != hierarchyVersion_) contacts_.CallbacksChanged();
    hierarchyVersion_ = version;
    // A placed collider finds another body only when it or an object above
    // it moved to another parent (every collider is looked at), or when a
    // rigidbody came on its object or above it (those looked at are listed
    // when it comes; one that went re-places its own colliders). An object
    // made or a component added elsewhere, as each bone of a unit being
    // made, does not send a walk over every collider of the level.
    const std::uint64_t reparented = CurrentReparentVersion();
    if (reparented != reparentVersion_) {
        reparentVersion_ = reparented;
        ResolveAttachments(true);
    } else if (!recheck_.empty()) {
        ResolveAttachments(false);
    }
    // A large batch (a level's static geometry) keeps the broadphase trees
    // balanced while it goes in, so that no insert walks a lopsided tree.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Place(*pending_[i]);
        if ((i & 1023) == 1023) RebuildGrownTrees();
    }
    pending_.clear();
    for (auto& b : bodies_)
        if (b->shapeDirty) RebuildBody(*b);
    RebuildGrownTrees();
}

void PhysicsWorld::RebuildGrownTrees() {
    constexpr int kFewestLeaves = 256;
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    for (int i = 0; i < 2; ++i) {
        btDbvt& tree = broadphase.m_sets[i];
        // A tree that shrank counts its growth from what it holds now.
        builtLeaves_[i] = std::min(builtLeaves_[i], tree.m_leaves);
        if (tree.m_leaves < kFewestLeaves || tree.m_leaves < 2 * builtLeaves_[i]) continue;
        // Makes the inner nodes anew (the leaves stay), then moves every
        // node into memory in the order the queries' walks meet them.
        tree.optimizeTopDown();
        LayOutForWalks(tree);
        builtLeaves_[i] = tree.m_leaves;
    }
}

void PhysicsWorld::ReadQueryLayers() {
    layerVersion_ = CurrentLayerVersion();
    for (auto& owned : colliders_) {
        ColliderState& s = *owned;
        if (!s.placed) continue;
        const int layer = s.Layer();
        if (layer == s.queryLayer) continue;
        s.queryLayer = layer;
        contacts_.FiltersChanged();
        ++treeVersion_;
        if (s.object)
            s.object->setUserIndex2(s.QueryFilter());
        else if (s.body != nullptr)
            s.body->body->setUserIndex2(s.body->SolidLayers());
        // The pairs the collider's object makes follow its layer.
        if (btCollisionObject* object = s.CollisionObject()) Refilter(*object);
    }
}

BodyState* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const GameObject* go = collider.gameObject(); go != nullptr; go = go->Parent()) {
        for (const auto& component : go->Components()) {
            auto* rigidbody = ComponentCast<Rigidbody>::Of(component.get());
            if (rigidbody != nullptr && rigidbody->state_ != nullptr) return rigidbody->state_;
        }
    }
    return nullptr;
}

void PhysicsWorld::ResolveAttachments(bool everyCollider) {
    // A collider's body is the first rigidbody on the way from its object
    // up: the hierarchy above a body's own object never comes first.
    for (ColliderState* s : recheck_) s->onBodyObject = false;
    const auto check = [this](ColliderState& s) {
        if (!s.placed || s.onBodyObject) return;
        if (FindBody(*s.owner) == s.body) {
            s.onBodyObject = s.body != nullptr && s.body->owner->gameObject() == s.owner->gameObject();
            return;
        }
        Unplace(s);
        pending_.push_back(&s);
    };
    if (everyCollider) {
        for (auto& s : colliders_) check(*s);
    } else {
        for (ColliderState* s : recheck_) check(*s);
    }
    recheck_.clear();
}

void PhysicsWorld::Place(ColliderState& s) {
    if (s.placed) return;
    Collider& c = *s.owner;
    s.body = FindBody(c);
    s.onBodyObject = s.body != nullptr && s.body->owner->gameObject() == c.gameObject();
    s.trigger = c.isTrigger;
    s.queryLayer = s.Layer();
    s.ReadCallbacks();
    glm::vec3 scale;
    Pose world = ShapeWorldPose(c, scale);
    if (!s.shape || !(ParamsOf(c, scale, s.body != nullptr) == s.params)) BuildShape(s, scale);
    s.placed = true;
    if (s.body != nullptr && !s.trigger) {
        s.body->solids.push_back(&s);
        s.body->shapeDirty = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape.get());
    object->setUserPointer(&s);
    object->setUserIndex(kColliderObject);
    object->setUserIndex2(s.QueryFilter());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    int group = btBroadphaseProxy::DefaultFilter;
    int mask = btBroadphaseProxy::AllFilter;
    if (s.body != nullptr) {
        // A trigger that moves with its rigidbody.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
        s.pose = RelativeTo(world, TransformPose(*s.body->transform));
        // A parked body's Bullet pose is where it was parked; its transform
        // is where it is.
        const Pose frame = s.body->parked ? TransformPose(*s.body->transform) : s.body->ObjectPose();
        object->setWorldTransform(Compose(frame, s.pose));
        s.body->triggers.push_back(&s);
        LookAgain(*s.body);  // a parked body comes back with it
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
        s.pose = world;
        object->setWorldTransform(ToBt(world));
        group = btBroadphaseProxy::StaticFilter;
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    }
    object->setCollisionFlags(flags);
    world_->addCollisionObject(object.get(), group, mask);
    ++treeVersion_;
    s.object = std::move(object);
}

void PhysicsWorld::Unplace(ColliderState& s) {
    if (!s.placed) return;
    s.placed = false;
    if (s.moved) {
        std::erase(moved_, &s);
        s.moved = false;
    }
    if (s.object) {
        WakeTouching(*s.object);
        world_->removeCollisionObject(s.object.get());
        ++treeVersion_;
        s.object.reset();
        if (s.body != nullptr) std::erase(s.body->triggers, &s);
    } else if (s.body != nullptr) {
        BodyState& b = *s.body;
        std::erase(b.solids, &s);
        b.shapeDirty = true;
        dirty_ = true;
        // The body's compound refers to the shape until the body is rebuilt.
        if (s.shape) {
            s.shape->setUserPointer(nullptr);
            b.retired.push_back(std::move(s.shape));
        }
    }
    s.childIndex = -1;
    s.body = nullptr;
    s.onBodyObject = false;
}

ShapeParams PhysicsWorld::ParamsOf(const Collider& c, const glm::vec3& worldScale, bool attached) const {
    ShapeParams p;
    p.kind = c.shape();
    glm::vec3 scale = glm::abs(worldScale);
    switch (c.shape()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(c);
            p.halfExtents = Extent(glm::abs(box.size) * scale * 0.5f);
            break;
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(c);
            p.radius = Extent(std::abs(sphere.radius) * MaxComponent(scale));
            break;
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            p.direction = std::clamp(capsule.direction, 0, 2);
            float along = scale[p.direction];
            float across = std::max(scale[(p.direction + 1) % 3], scale[(p.direction + 2) % 3]);
            p.radius = Extent(std::abs(capsule.radius) * across);
            float height = std::max(Extent(std::abs(capsule.height) * along), 2.0f * p.radius);
            p.cylinder = height - 2.0f * p.radius;
            break;
        }
        case ColliderShape::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            p.scale = Extent(scale);
            p.convex = mesh.convex || attached;
            if (mesh.sharedMesh.IsSet()) {
                const Mesh* shared = mesh.sharedMesh.Get();
                p.meshId = shared != nullptr ? shared->GetInstanceID() : -1;
                p.meshSize = shared != nullptr ? shared->vertices.size() * 3 + MeshIndexCount(*shared) : 0;
            } else {
                p.meshVersion = mesh.MeshVersion();
                p.meshSize = mesh.vertices.size() * 3 + mesh.triangles.size();
            }
            break;
        }
    }
    return p;
}

void PhysicsWorld::BuildShape(ColliderState& s, const glm::vec3& scale) {
    const Collider& c = *s.owner;
    ShapeParams p = ParamsOf(c, scale, s.body != nullptr);
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<MeshShapeData> meshData;
    float volume = 0.0f;
    switch (p.kind) {
        case ColliderShape::Box:
            shape = std::make_unique<btBoxShape>(ToBt(p.halfExtents));
            volume = 8.0f * p.halfExtents.x * p.halfExtents.y * p.halfExtents.z;
            break;
        case ColliderShape::Sphere:
            shape = std::make_unique<BodySphereShape>(p.radius);
            volume = 4.0f / 3.0f * kPi * p.radius * p.radius * p.radius;
            break;
        case ColliderShape::Capsule:
            if (p.direction == 0)
                shape = std::make_unique<btCapsuleShapeX>(p.radius, p.cylinder);
            else if (p.direction == 2)
                shape = std::make_unique<btCapsuleShapeZ>(p.radius, p.cylinder);
            else
                shape = std::make_unique<btCapsuleShape>(p.radius, p.cylinder);
            volume = kPi * p.radius * p.radius * (p.cylinder + 4.0f / 3.0f * p.radius);
            break;
        case ColliderShape::Mesh: {
            // A small shape of the collider's own over the geometry's data,
            // which every collider of a shared mesh shares.
            const auto& mesh = static_cast<const MeshCollider&>(c);
            btVector3 scaling = ToBt(p.scale);
            if (p.convex) {
                meshData = mesh.HullData();
                if (meshData->BulletHullPointCount() == 0) break;
                auto hull = std::make_unique<btConvexPointCloudShape>(meshData->BulletHullPoints(),
                                                                      meshData->BulletHullPointCount(), scaling);
                hull->setMargin(kHullMargin);
                hull->recalcLocalAabb();
                btVector3 lo, hi;
                hull->getAabb(btTransform::getIdentity(), lo, hi);
                btVector3 extent = hi - lo;
                volume = extent.x() * extent.y() * extent.z();
                shape = std::move(hull);
                break;
            }
            meshData = mesh.TriangleData();
            if (btBvhTriangleMeshShape* tree = meshData->Tree())
                shape = std::make_unique<btScaledBvhTriangleMeshShape>(tree, scaling);
            break;
        }
    }
    if (!shape) shape = std::make_unique<btEmptyShape>();
    shape->setUserPointer(&s);
    s.shape = std::move(shape);
    s.meshData = std::move(meshData);  // after the shape that referred to the old data
    s.params = p;
    s.volume = volume;
}

void PhysicsWorld::RebuildBody(BodyState& b) {
    b.shapeDirty = false;
    // The joints' frames are relative to the centre of mass: they are made
    // again before the next step.
    for (JointState* joint : b.joints) DropConstraint(*joint);
    RemoveBodyFromWorld(b);
    Pose frame = TransformPose(*b.transform);
    float total = 0.0f;
    glm::vec3 weighted(0.0f);
    for (ColliderState* s : b.solids) {
        s->pose = BodyLocalPose(*s, frame);
        float weight = std::max(s->volume, 1e-9f);
        weighted += s->pose.position * weight;
        total += weight;
    }
    b.centerOfMass = b.solids.empty() ? glm::vec3(0.0f) : weighted / total;
    if (b.solids.size() == 1) b.centerOfMass = b.solids[0]->pose.position;
    if (const glm::vec3* custom = b.owner->CustomCenterOfMass()) b.centerOfMass = *custom;
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &emptyShape_;
    b.unitInertia = btVector3(0.1f, 0.1f, 0.1f);
    for (ColliderState* s : b.solids) BoxAsCompound(*s->shape, false);
    if (!b.solids.empty()) {
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            ColliderState& s = *b.solids[i];
            s.childIndex = static_cast<int>(i);
            Pose local{s.pose.position - b.centerOfMass, s.pose.rotation};
            compound->addChildShape(ToBt(local), s.shape.get());
        }
        compound->calculateLocalInertia(1.0f, b.unitInertia);
        shape = compound.get();
    }
    b.direct = CanCollideDirectly(b, compound.get());
    b.body->setUserIndex3(b.direct ? kDirectBody : 0);
    if (b.direct) {
        shape = b.solids[0]->shape.get();
        BoxAsCompound(*shape, true);
    }
    b.ccdRadius = 0.0f;
    if (compound) {
        btVector3 lo, hi;
        compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = hi - lo;
        b.ccdRadius = 0.5f * std::min(extent.x(), std::min(extent.y(), extent.z()));
    }
    b.body->setCollisionShape(shape);
    b.body->setUserIndex2(b.SolidLayers());
    b.compound = std::move(compound);
    b.retired.clear();
    b.appliedMass = -1.0f;  // inertia changed
    b.placedTransform = BodyTransform(frame, b.centerOfMass);
    b.body->setWorldTransform(b.placedTransform);
    b.body->setInterpolationWorldTransform(b.placedTransform);
    b.synced = frame;
    ApplyBodySettings(b);
    if (CanPark(b))
        Park(b);
    else
        AddBodyToWorld(b);
    for (ColliderState* s : b.triggers) {
        if (!s->object) continue;
        s->object->setWorldTransform(Compose(frame, s->pose));
        world_->updateSingleAabb(s->object.get());
    }
    ++treeVersion_;
}

bool PhysicsWorld::CanPark(const BodyState& b) const {
    if (!b.owner->isKinematic || !b.solids.empty() || !b.triggers.empty() || b.hasMovePosition || b.hasMoveRotation)
        return false;
    for (const JointState* joint : b.joints) {
        const BodyState* other = joint->a == &b ? joint->b : joint->a;
        if (other != nullptr && !other->owner->isKinematic) return false;
    }
    return true;
}

void PhysicsWorld::Park(BodyState& b) {
    for (JointState* joint : b.joints) {
        if (!joint->inWorld) continue;
        world_->removeConstraint(joint->constraint.get());
        joint->inWorld = false;
    }
    RemoveBodyFromWorld(b);
    // The velocities Bullet derived from its kinematic moves are no longer
    // followed.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    SetParked(b, true);
}

void PhysicsWorld::Unpark(BodyState& b) {
    SetParked(b, false);
    const Pose pose = TransformPose(*b.transform);
    b.placedTransform = BodyTransform(pose, b.centerOfMass);
    b.body->setWorldTransform(b.placedTransform);
    b.body->setInterpolationWorldTransform(b.placedTransform);
    b.synced = pose;
    ApplyBodySettings(b);
    AddBodyToWorld(b);
}

void PhysicsWorld::AddBodyToWorld(BodyState& b) {
    SetParked(b, false);
    if (b.inWorld) return;
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ++treeVersion_;
    b.inWorld = true;
    stepped_.Insert(b);
    writeOrderDirty_ = true;
    // Its joints may act again.
    WalkJointsOf(b);
}

void PhysicsWorld::RemoveBodyFromWorld(BodyState& b) {
    if (!b.inWorld) return;
    DropVehiclesOf(b);
    WakeTouching(*b.body);
    world_->removeRigidBody(b.body.get());
    ++treeVersion_;
    b.inWorld = false;
    stepped_.Erase(b);
    writeOrderDirty_ = true;
}

void PhysicsWorld::SetParked(BodyState& b, bool parked) {
    if (b.parked == parked) return;
    b.parked = parked;
    if (parked) {
        b.parkedSlot = parked_.size();
        parked_.push_back(&b);
        return;
    }
    BodyState* last = parked_.back();
    parked_[b.parkedSlot] = last;
    last->parkedSlot = b.parkedSlot;
    parked_.pop_back();
}

void PhysicsWorld::LookAgain(BodyState& b) {
    if (!b.parked || b.lookAgain) return;
    b.lookAgain = true;
    lookAgain_.push_back(&b);
}

void PhysicsWorld::LookAtPartners(const BodyState& b) {
    for (const JointState* joint : b.joints) {
        BodyState* other = joint->a == &b ? joint->b : joint->a;
        if (other != nullptr && other->parked) LookAgain(*other);
    }
}

void PhysicsWorld::ApplyBodySettings(BodyState& b) {
    Rigidbody& rb = *b.owner;
    btRigidBody& body = *b.body;
    bool kinematic = rb.isKinematic;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) {
        if (!b.appliedKinematic || b.appliedMass != 0.0f) {
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.forceActivationState(DISABLE_DEACTIVATION);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            b.appliedMass = 0.0f;
        }
    } else {
        float mass = rb.mass > 1e-7f ? rb.mass : 1e-7f;  // so is a NaN mass
        if (b.appliedKinematic || mass != b.appliedMass) {
            body.setCollisionFlags(flags);
            body.setMassProps(mass, b.unitInertia * mass);
            body.updateInertiaTensor();
            if (b.appliedKinematic) {
                // The velocity Bullet derived from the kinematic moves is not the body's own.
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                body.forceActivationState(ACTIVE_TAG);
                body.activate(true);
            }
            b.appliedMass = mass;
        }
    }
    // Which pairs the body's objects make depends on both (ObjectsMayMeet):
    // pairs made so far whose contacts must not be solved or reported again
    // go, and pairs refused so far are made.
    const bool kindChanged = kinematic != b.appliedKinematic;
    b.appliedKinematic = kinematic;
    if (rb.detectCollisions != b.appliedDetectCollisions) {
        b.appliedDetectCollisions = rb.detectCollisions;
        contacts_.FiltersChanged();
        Refilter(body);
        for (ColliderState* s : b.triggers)
            if (s->object) Refilter(*s->object);
    } else if (kindChanged) {
        contacts_.FiltersChanged();
        Refilter(body);
    }
    RigidbodyConstraints c = rb.constraints;
    body.setLinearFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                   HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                   HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    body.setGravity(rb.useGravity && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    bool continuous = !kinematic && rb.collisionDetectionMode != CollisionDetectionMode::Discrete && b.ccdRadius > 0.0f;
    b.ccdThreshold = continuous ? b.ccdRadius : 0.0f;
}

namespace {
// The first solid collision object that a body's swept sphere meets, left
// out those it already touches (it slides along them) and those it may not
// meet.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& world, btRigidBody& body, btDispatcher& dispatcher, btOverlappingPairCache& pairs,
                  const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world_(world), body_(body), dispatcher_(dispatcher), pairs_(pairs) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == &body_) return false;
        if (!world_.ObjectsMayMeet(body_, *other) || !dispatcher_.needsCollision(&body_, other) ||
            !dispatcher_.needsResponse(&body_, other))
            return false;
        if (btBroadphasePair* pair = pairs_.findPair(body_.getBroadphaseHandle(), proxy)) {
            if (pair->m_algorithm != nullptr) {
                manifolds_.resize(0);
                pair->m_algorithm->getAllContactManifolds(manifolds_);
                for (int i = 0; i < manifolds_.size(); ++i)
                    if (manifolds_[i]->getNumContacts() > 0) return false;
            }
        }
        return true;
    }

private:
    const PhysicsWorld& world_;
    btRigidBody& body_;
    btDispatcher& dispatcher_;
    btOverlappingPairCache& pairs_;
    mutable btManifoldArray manifolds_;
};
}  // namespace

void PhysicsWorld::SweepMotion(BodyState& b) {
    btRigidBody& body = *b.body;
    btVector3 from = b.placedTransform.getOrigin();
    btVector3 to = body.getWorldTransform().getOrigin();
    const btScalar radius = b.ccdThreshold;
    if ((to - from).length2() <= radius * radius || radius <= 0.0f) return;
    btSphereShape sphere(radius);
    SweepCallback hits(*this, body, *dispatcher_, *broadphase_->getOverlappingPairCache(), from, to);
    hits.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    hits.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
    btTransform start(body.getWorldTransform().getBasis(), from);
    btTransform end(body.getWorldTransform().getBasis(), to);
    world_->convexSweepTest(&sphere, start, end, hits, 0.0f);
    if (!hits.hasHit()) return;
    // Stopped where the sphere meets the collider: the contact of the next
    // step takes it from there.
    btTransform clamped = body.getWorldTransform();
    clamped.setOrigin(from + (to - from) * hits.m_closestHitFraction);
    body.setWorldTransform(clamped);
    body.setInterpolationWorldTransform(clamped);
}

void PhysicsWorld::ClampAngularVelocity(BodyState& b) {
    float limit = b.owner->maxAngularVelocity;
    if (!(limit >= 0.0f)) limit = 0.0f;  // so is NaN
    btVector3 w = b.body->getAngularVelocity();
    btScalar length2 = w.length2();
    if (length2 > limit * limit) b.body->setAngularVelocity(w * (limit / std::sqrt(length2)));
}

bool PhysicsWorld::AtCentreOfMass(const btTransform& child) {
    return child.getOrigin().isZero() && child.getBasis() == btMatrix3x3::getIdentity();
}

bool PhysicsWorld::CanCollideDirectly(const BodyState& b, const btCompoundShape* compound) {
    if (compound == nullptr || b.solids.size() != 1) return false;
    const ColliderShape kind = b.solids[0]->params.kind;
    if (kind != ColliderShape::Box && kind != ColliderShape::Sphere && kind != ColliderShape::Capsule) return false;
    return AtCentreOfMass(compound->getChildTransform(0));
}

void PhysicsWorld::CollideThroughCompound(BodyState& b) {
    b.direct = false;
    b.body->setUserIndex3(0);
    BoxAsCompound(*b.solids[0]->shape, false);
    btRigidBody& body = *b.body;
    body.setCollisionShape(b.compound.get());
    if (!b.inWorld) return;
    // The pairs' algorithms were made for the shape that went: they are made
    // again at the next test, and the touching manifolds they drop are
    // followed by new ones in the same step.
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), dispatcher_.get());
    world_->updateSingleAabb(&body);
    ++treeVersion_;
}

// ---------------------------------------------------------------- syncing

void PhysicsWorld::SyncColliderShapes() {
    // The walk waits on memory: the states, colliders and transforms a few
    // colliders on are fetched while this one is read.
    constexpr std::size_t kAhead = 8;
    const std::size_t count = colliders_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) Prefetch(colliders_[i + 2 * kAhead].get(), ColliderState::kWalkedBytes);
        if (i + kAhead < count) {
            const ColliderState& next = *colliders_[i + kAhead];
            // The collider's fields, which follow its base's.
            Prefetch(&next.owner->isTrigger, reinterpret_cast<const char*>(next.owner) + sizeof(CapsuleCollider));
            Prefetch(next.transform, sizeof(Transform));
            Prefetch(TransformStore::RecordOf(next.transform), TransformStore::kRecordBytes);
        }
        ColliderState& s = *colliders_[i];
        if (!s.placed) continue;
        Collider& c = *s.owner;
        if (c.isTrigger != s.trigger) {
            // A collider that changes kind starts over: its pairs end
            // silently and begin again.
            Unplace(s);
            s.generation = nextGeneration_++;
            pending_.push_back(&s);
            dirty_ = true;
            continue;
        }
        glm::vec3 scale;
        if (s.object && s.body == nullptr) {
            // A static collider: its pose is read here, with its scale.
            if (!(ShapeWorldPose(c, *s.transform, scale) == s.pose) && !s.moved) {
                s.moved = true;
                moved_.push_back(&s);
            }
        } else {
            scale = s.transform->lossyScale();
        }
        if (ParamsOf(c, scale, s.body != nullptr) == s.params) continue;
        Unplace(s);
        s.shape.reset();  // Place builds it anew
        pending_.push_back(&s);
        dirty_ = true;
    }
}

void PhysicsWorld::SyncBodies(float dt) {
    // A parked body comes back when it turns dynamic, or a body joined to it
    // is or turns dynamic: the only things CanPark asks that are plain
    // fields. Whatever else it asks changes through the world, which lists
    // the body then (LookAgain).
    constexpr std::size_t kAhead = 8;
    const std::size_t parkedCount = parked_.size();
    for (std::size_t i = 0; i < parkedCount; ++i) {
        if (i + 2 * kAhead < parkedCount) __builtin_prefetch(parked_[i + 2 * kAhead]);
        if (i + kAhead < parkedCount) __builtin_prefetch(&parked_[i + kAhead]->owner->isKinematic);
        BodyState& b = *parked_[i];
        if (b.owner->isKinematic) continue;
        LookAgain(b);
        LookAtPartners(b);
    }
    for (BodyState* b : stepped_)
        if (!b->joints.empty() && !b->owner->isKinematic) LookAtPartners(*b);
    // The bodies in the world and the listed parked ones, in the world's
    // order, as a walk over every body would meet them (a parked body that
    // stays parked is passed over without a change).
    visits_.clear();
    std::sort(lookAgain_.begin(), lookAgain_.end(),
              [](const BodyState* x, const BodyState* y) { return x->index < y->index; });
    auto listed = lookAgain_.begin();
    for (BodyState* b : stepped_) {
        for (; listed != lookAgain_.end() && (*listed)->index < b->index; ++listed)
            if ((*listed)->parked) visits_.push_back(*listed);
        visits_.push_back(b);
    }
    for (; listed != lookAgain_.end(); ++listed)
        if ((*listed)->parked) visits_.push_back(*listed);
    for (BodyState* b : lookAgain_) b->lookAgain = false;
    lookAgain_.clear();
    for (BodyState* visited : visits_) {
        BodyState& b = *visited;
        if (!b.inWorld) {
            if (!b.parked || CanPark(b)) continue;
            Unpark(b);
        }
        ApplyBodySettings(b);
        if (CanPark(b)) {
            Park(b);
            continue;
        }
        btRigidBody& body = *b.body;
        Pose current = TransformPose(*b.transform);
        Pose target = current;
        if (b.hasMovePosition) target.position = b.movePosition;
        if (b.hasMoveRotation) target.rotation = glm::normalize(b.moveRotation);
        if (b.appliedKinematic) {
            // Bullet derives the kinematic velocity from the previous pose.
            btTransform t = BodyTransform(target, b.centerOfMass);
            if (!(t == body.getWorldTransform())) body.setWorldTransform(t);
        } else if (b.hasMovePosition || b.hasMoveRotation || !(current == b.synced)) {
            btTransform t = BodyTransform(target, b.centerOfMass);
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
            body.activate(true);
        }
        b.synced = current;

        // Colliders that moved against the body (child objects, changed centres).
        if (b.compound) {
            bool moved = false;
            for (ColliderState* s : b.solids) {
                Pose local = BodyLocalPose(*s, current);
                if (local == s->pose) continue;
                s->pose = local;
                b.compound->updateChildTransform(s->childIndex,
                                                 ToBt(Pose{local.position - b.centerOfMass, local.rotation}), false);
                moved = true;
            }
            if (moved) {
                if (b.direct && !AtCentreOfMass(b.compound->getChildTransform(0))) CollideThroughCompound(b);
                b.compound->recalculateLocalAabb();
            }
        }
        for (ColliderState* s : b.triggers) {
            glm::vec3 scale;
            s->pose = RelativeTo(ShapeWorldPose(*s->owner, *s->transform, scale), current);
        }

        if (dt > 0.0f) {
            if (!b.appliedKinematic) {
                btVector3 v = body.getLinearVelocity();
                btVector3 w = body.getAngularVelocity();
                bool pushed = !b.linearImpulse.fuzzyZero() || !b.velocityChange.fuzzyZero() ||
                              !b.angularImpulse.fuzzyZero() || !b.angularVelocityChange.fuzzyZero();
                if (pushed) {
                    v += b.linearImpulse * body.getInvMass() + b.velocityChange;
                    w += body.getInvInertiaTensorWorld() * b.angularImpulse + b.angularVelocityChange;
                    body.activate(true);
                }
                if (body.isActive()) {
                    // Frozen axes keep no velocity, whenever it was set.
                    float drag = b.owner->drag > 0.0f ? b.owner->drag : 0.0f;
                    float angularDrag = b.owner->angularDrag > 0.0f ? b.owner->angularDrag : 0.0f;
                    v *= body.getLinearFactor() / (1.0f + drag * dt);
                    w *= body.getAngularFactor() / (1.0f + angularDrag * dt);
                    body.setLinearVelocity(v);
                    body.setAngularVelocity(w);
                    ClampAngularVelocity(b);
                }
            }
            b.linearImpulse.setZero();
            b.velocityChange.setZero();
            b.angularImpulse.setZero();
            b.angularVelocityChange.setZero();
        }
        b.preStepVelocity = body.getLinearVelocity();
        b.placedTransform = body.getWorldTransform();
    }
}

void PhysicsWorld::PlaceAttachedTriggers(BodyState& b) {
    if (b.triggers.empty()) return;
    Pose frame = b.ObjectPose();
    for (ColliderState* s : b.triggers)
        if (s->object) s->object->setWorldTransform(Compose(frame, s->pose));
}

void PhysicsWorld::SyncStatics() {
    // In the world's order, as SyncColliderShapes listed them: the order in
    // which they reach the broadphase decides its pairs'. A listed collider
    // placed anew since (its shape or body changed) is no longer listed.
    for (ColliderState* listed : moved_) {
        ColliderState& s = *listed;
        s.moved = false;
        glm::vec3 scale;
        Pose world = ShapeWorldPose(*s.owner, *s.transform, scale);
        if (world == s.pose) continue;
        s.pose = world;
        s.object->setWorldTransform(ToBt(world));
        world_->updateSingleAabb(s.object.get());
        ++treeVersion_;
    }
    moved_.clear();
    for (BodyState* b : stepped_) PlaceAttachedTriggers(*b);
}

void PhysicsWorld::SyncTransforms() {
    FlushIfDirty();
    SyncColliderShapes();
    FlushIfDirty();
    SyncBodies(0.0f);
    SyncJoints(Time::fixedDeltaTime());
    SyncStatics();
    world_->updateAabbs();
    ++treeVersion_;
}

void PhysicsWorld::OrderWriteBack() {
    writeOrderVersion_ = CurrentReparentVersion();
    writeOrderDirty_ = false;
    writeOrder_.clear();
    for (BodyState* b : stepped_) {
        b->depth = 0;
        for (const GameObject* go = b->owner->gameObject()->Parent(); go != nullptr; go = go->Parent()) ++b->depth;
        writeOrder_.push_back(b);
    }
    // Parents first, so children are placed under their parent's new pose;
    // bodies of one depth in the world's order.
    std::sort(writeOrder_.begin(), writeOrder_.end(), [](const BodyState* a, const BodyState* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->index < b->index;
    });
}

void PhysicsWorld::WriteBack() {
    if (writeOrderDirty_ || writeOrderVersion_ != CurrentReparentVersion()) OrderWriteBack();
    for (BodyState* b : writeOrder_) {
        if (!b->inWorld) continue;
        Transform& t = *b->transform;
        bool wrote = false;
        if (b->appliedKinematic) {
            if (b->hasMovePosition || b->hasMoveRotation) {
                Pose target = b->ObjectPose();
                t.SetPosition(target.position);
                t.SetRotation(target.rotation);
                wrote = true;
            }
        } else if (!(b->body->getWorldTransform() == b->placedTransform) ||
                   (b->depth > 0 && !(TransformPose(t) == b->synced))) {
            // A dynamic body keeps its own pose, also when a parent body
            // written before it carried its transform along.
            Pose pose = b->ObjectPose();
            t.SetPosition(pose.position);
            t.SetRotation(pose.rotation);
            wrote = true;
        }
        if (wrote) b->synced = TransformPose(t);
        b->hasMovePosition = false;
        b->hasMoveRotation = false;
        PlaceAttachedTriggers(*b);
    }
}

void PhysicsWorld::Step(float dt) {
    if (stepping_) {
        Log::Error("Physics: a physics step cannot run inside a physics callback");
        return;
    }
    struct SteppingScope {
        explicit SteppingScope(bool& flag) : flag(flag) { flag = true; }
        ~SteppingScope() { flag = false; }
        bool& flag;
    } scope(stepping_);
    FlushIfDirty();
    SyncColliderShapes();
    FlushIfDirty();
    SyncBodies(dt);
    SyncJoints(dt);
    SyncVehicles(dt);
    SyncStatics();
    if (dt > 0.0f) {
        world_->stepSimulation(dt, 0, dt);
        ReadVehicles(dt);
        // The step moves resting proxies into the tree of fixed ones.
        RebuildGrownTrees();
    }
    for (BodyState* b : stepped_) {
        if (!b->Dynamic()) continue;
        ClampAngularVelocity(*b);
        if (b->ccdThreshold > 0.0f) SweepMotion(*b);
    }
    WriteBack();
    world_->updateAabbs();
    ++treeVersion_;
    contacts_.Update(*this);
    contacts_.Dispatch();
}

// ---------------------------------------------------------------- filters

ObjectInfo PhysicsWorld::InfoOf(const btCollisionObject& object) const {
    ObjectInfo info;
    if (object.getUserIndex() == kColliderObject) {
        auto* c = static_cast<ColliderState*>(object.getUserPointer());
        info.single = c;
        info.body = c->body;
        info.trigger = c->trigger;
        info.dynamic = c->body != nullptr && c->body->Dynamic();
    } else if (object.getUserIndex() == kBodyObject) {
        auto* b = static_cast<BodyState*>(object.getUserPointer());
        info.body = b;
        info.dynamic = b->Dynamic();
        info.single = b->solids.size() == 1 ? b->solids[0] : nullptr;
    }
    return info;
}

bool PhysicsWorld::ObjectsMayMeet(const btCollisionObject& object0, const btCollisionObject& object1) const {
    // An object without a shape (a rigidbody without a solid collider, a
    // mesh without geometry) can touch nothing.
    if (object0.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE ||
        object1.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
        return false;
    ObjectInfo a = InfoOf(object0);
    ObjectInfo b = InfoOf(object1);
    if (a.body == nullptr && b.body == nullptr) return false;
    if (a.body != nullptr && a.body == b.body) return false;
    if ((a.body != nullptr && !a.body->appliedDetectCollisions) ||
        (b.body != nullptr && !b.body->appliedDetectCollisions))
        return false;
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    // Pairs with several colliders on one side are filtered per child
    // shape (ChildShapesMayMeet).
    if (a.single != nullptr && b.single != nullptr) return PairAllowed(*a.single, *b.single);
    return true;
}

bool PhysicsWorld::MayMeet(const ColliderState& a, const ColliderState& b) const {
    if (a.body == nullptr && b.body == nullptr) return false;
    if (a.body != nullptr && a.body == b.body) return false;
    if ((a.body != nullptr && !a.body->appliedDetectCollisions) ||
        (b.body != nullptr && !b.body->appliedDetectCollisions))
        return false;
    bool dynamic = (a.body != nullptr && a.body->Dynamic()) || (b.body != nullptr && b.body->Dynamic());
    if (!a.trigger && !b.trigger && !dynamic) return false;
    return PairAllowed(a, b);
}

ColliderState* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == kColliderObject) return static_cast<ColliderState*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto* b = static_cast<const BodyState*>(object.getUserPointer());
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->solids.size())
        return b->solids[static_cast<std::size_t>(childIndex)];
    return b->solids.size() == 1 ? b->solids[0] : nullptr;
}

void PhysicsWorld::SetLayerIgnore(int layer1, int layer2, bool ignore) {
    std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    bool was = LayerIgnored(layer1, layer2);
    if (ignore) {
        layerIgnore_[layer1] |= bit2;
        layerIgnore_[layer2] |= bit1;
    } else {
        layerIgnore_[layer1] &= ~bit2;
        layerIgnore_[layer2] &= ~bit1;
    }
    // Pairs already made between those layers go (their contacts must not
    // be solved again), or pairs refused so far are made.
    if (ignore != was) {
        contacts_.FiltersChanged();
        RefilterAll();
    }
}

void PhysicsWorld::SetLayerMatrix(const std::array<std::uint32_t, 32>& ignored) {
    if (ignored == layerIgnore_) return;
    layerIgnore_ = ignored;
    contacts_.FiltersChanged();
    RefilterAll();
}

void PhysicsWorld::SetIgnore(ColliderState& a, ColliderState& b, bool ignore) {
    if (ignore != Ignored(a, b)) contacts_.FiltersChanged();
    if (ignore) {
        if (Ignored(a, b)) return;
        a.ignored.push_back(&b);
        b.ignored.push_back(&a);
        // Only the pair of the two objects can hold contacts of these two
        // colliders (a collider not placed yet has none).
        // A pair of objects that stands for other colliders too stays, with
        // its contacts dropped.
        btCollisionObject* objectA = a.CollisionObject();
        btCollisionObject* objectB = b.CollisionObject();
        if (objectA != nullptr && objectB != nullptr) {
            RefilterPair(*objectA, *objectB);
            CleanPair(*objectA, *objectB);
        }
    } else if (Ignored(a, b)) {
        std::erase(a.ignored, &b);
        std::erase(b.ignored, &a);
        btCollisionObject* objectA = a.CollisionObject();
        btCollisionObject* objectB = b.CollisionObject();
        if (objectA != nullptr && objectB != nullptr) RefilterPair(*objectA, *objectB);
    }
}

// Each side lists the other: the shorter list is searched (a bullet ignores
// its shooter and its fan, while the shooter ignores every bullet it fired).
bool PhysicsWorld::Ignored(const ColliderState& a, const ColliderState& b) const {
    const bool aShorter = a.ignored.size() <= b.ignored.size();
    const std::vector<ColliderState*>& list = aShorter ? a.ignored : b.ignored;
    const ColliderState* other = aShorter ? &b : &a;
    return std::find(list.begin(), list.end(), other) != list.end();
}

void PhysicsWorld::WakeTouching(const btCollisionObject& object) {
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (m->getBody0() == &object)
            other = m->getBody1();
        else if (m->getBody1() == &object)
            other = m->getBody0();
        if (other != nullptr && !other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
}

namespace {

// The pairs that the filter now refuses: of one proxy, or of every proxy.
class RefusedPairs final : public btOverlapCallback {
public:
    RefusedPairs(const PhysicsWorld& world, const btBroadphaseProxy* proxy) : world_(world), proxy_(proxy) {}

    bool processOverlap(btBroadphasePair& pair) override {
        if (proxy_ != nullptr && pair.m_pProxy0 != proxy_ && pair.m_pProxy1 != proxy_) return false;
        return !world_.ObjectsMayMeet(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                      *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    }

private:
    const PhysicsWorld& world_;
    const btBroadphaseProxy* proxy_;
};

class OverlapOffer final : public btDbvt::ICollide {
public:
    OverlapOffer(btOverlappingPairCache& cache, btBroadphaseProxy& proxy) : cache_(cache), proxy_(proxy) {}

    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other != &proxy_) cache_.addOverlappingPair(&proxy_, other);
    }

private:
    btOverlappingPairCache& cache_;
    btBroadphaseProxy& proxy_;
};

}  // namespace

void PhysicsWorld::OfferOverlaps(btBroadphaseProxy& proxy) {
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    const btDbvtNode* leaf = static_cast<btDbvtProxy&>(proxy).leaf;
    if (leaf == nullptr) return;
    OverlapOffer offer(*broadphase.getOverlappingPairCache(), proxy);
    for (btDbvt& tree : broadphase.m_sets)
        if (tree.m_root != nullptr) tree.collideTVNoStackAlloc(tree.m_root, leaf->volume, refilterStack_, offer);
}

void PhysicsWorld::Refilter(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr) return;
    RefusedPairs refused(*this, proxy);
    broadphase_->getOverlappingPairCache()->processAllOverlappingPairs(&refused, dispatcher_.get());
    OfferOverlaps(*proxy);
}

void PhysicsWorld::RefilterAll() {
    RefusedPairs refused(*this, nullptr);
    broadphase_->getOverlappingPairCache()->processAllOverlappingPairs(&refused, dispatcher_.get());
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle()) OfferOverlaps(*proxy);
}

void PhysicsWorld::RefilterPair(btCollisionObject& a, btCollisionObject& b) {
    btBroadphaseProxy* proxyA = a.getBroadphaseHandle();
    btBroadphaseProxy* proxyB = b.getBroadphaseHandle();
    if (proxyA == nullptr || proxyB == nullptr || proxyA == proxyB) return;
    btOverlappingPairCache& cache = *broadphase_->getOverlappingPairCache();
    const bool made = cache.findPair(proxyA, proxyB) != nullptr;
    if (made && !ObjectsMayMeet(a, b)) {
        cache.removeOverlappingPair(proxyA, proxyB, dispatcher_.get());
        return;
    }
    const btDbvtNode* leafA = static_cast<btDbvtProxy*>(proxyA)->leaf;
    const btDbvtNode* leafB = static_cast<btDbvtProxy*>(proxyB)->leaf;
    if (!made && leafA != nullptr && leafB != nullptr && Intersect(leafA->volume, leafB->volume))
        cache.addOverlappingPair(proxyA, proxyB);
}

void PhysicsWorld::CleanPair(btCollisionObject& a, btCollisionObject& b) {
    btBroadphaseProxy* proxyA = a.getBroadphaseHandle();
    btBroadphaseProxy* proxyB = b.getBroadphaseHandle();
    if (proxyA == nullptr || proxyB == nullptr || proxyA == proxyB) return;
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    if (btBroadphasePair* pair = cache->findPair(proxyA, proxyB)) cache->cleanOverlappingPair(*pair, dispatcher_.get());
}

PhysicsStatistics PhysicsWorld::Statistics() {
    PhysicsStatistics statistics;
    btOverlappingPairCache& cache = *broadphase_->getOverlappingPairCache();
    statistics.broadphasePairs = cache.getNumOverlappingPairs();
    auto empty = [](const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
    };
    const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
        if (empty(pairs[i].m_pProxy0) || empty(pairs[i].m_pProxy1)) ++statistics.emptyShapePairs;
    statistics.trackedPairs = static_cast<int>(contacts_.PairCount());
    statistics.steppedBodies = static_cast<int>(stepped_.size());
    statistics.parkedBodies = static_cast<int>(parked_.size());
    return statistics;
}

void PhysicsSystem::Install() { PhysicsWorld::Install(); }
void PhysicsSystem::Destroy() { PhysicsWorld::Destroy(); }

}  // namespace Engine::detail

namespace Engine {

PhysicsStatistics GetPhysicsStatistics() {
    detail::PhysicsWorld* world = detail::PhysicsWorld::Existing();
    return world != nullptr ? world->Statistics() : PhysicsStatistics{};
}

}  // namespace Engine
