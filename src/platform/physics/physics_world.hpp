#pragma once
// Engine-internal: the Bullet world behind Physics, Collider and Rigidbody.
// This header pulls in Bullet: include it from the physics sources only.
//
// Every collider in the world has a ColliderState. A static collider (no
// rigidbody) and a trigger collider own a btCollisionObject; a solid
// collider of a rigidbody is a child shape of that body's compound shape.
// A body whose one solid collider is a box, sphere or capsule at its centre
// of mass collides through that shape itself (BodyState::direct): Bullet's
// compound pass over the pair adds nothing there but its cost.
// Every rigidbody in the world has a BodyState with a btRigidBody whose
// origin is the body's centre of mass. Every enabled character joint has a
// JointState, with a btGeneric6DofSpring2Constraint while it can act
// (physics_joints.cpp).
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/object/transform.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/index_ordered.hpp"
#include "platform/physics/mesh_shape_data.hpp"
#include "platform/physics/physics_statistics.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/stepped_world.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace Engine::detail {

struct BodyState;
struct JointState;
class QueryVolume;
class TriggerDistance;

// What a btCollisionObject stands for: its user index, with the state as
// its user pointer.
enum ObjectTag : int { kColliderObject = 1, kBodyObject = 2 };
// A body's third user index while it is direct (BodyState::direct), so that
// the near callback tells such a pair from the object alone.
constexpr int kDirectBody = 1;

// The values a collider's Bullet shape was built from; a change rebuilds it.
struct ShapeParams {
    ColliderShape kind = ColliderShape::Box;
    glm::vec3 halfExtents{0.0f};  // box, scaled
    float radius = 0.0f;          // sphere and capsule, scaled
    float cylinder = 0.0f;        // capsule: length between the cap centres, scaled
    int direction = 1;            // capsule axis
    glm::vec3 scale{1.0f};        // mesh scaling
    bool convex = false;          // mesh: hull or triangles
    int meshId = 0;               // mesh: the shared mesh's instance id (0 the own lists, -1 a destroyed mesh)
    std::uint32_t meshVersion = 0;
    std::size_t meshSize = 0;

    bool operator==(const ShapeParams& other) const = default;
};

// A collision object's shape's own box where it is, as one collision pass
// worked it out (SteppedWorld::CollisionPass): an object meets many others
// in a pass, and its box is worked out once.
struct PassBox {
    btVector3 min{0, 0, 0}, max{0, 0, 0};
    std::uint64_t pass = 0;  // none yet
};

// A pose without scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Pose& other) const = default;
};

// Its first two cache lines hold what the step's walk over every collider
// reads (PhysicsWorld::SyncColliderShapes): the owner, its transform, the
// object, the flags, the pose and the shape's values.
struct alignas(64) ColliderState {
    ColliderState() = default;
    // The object goes before the shape it refers to.
    ~ColliderState() { object.reset(); }
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;

    Collider* owner = nullptr;
    // Beside the owner, which a query reads, so that asking a found
    // collider for its rigidbody finds this line loaded.
    BodyState* body = nullptr;
    Transform* transform = nullptr;             // its object's, which is the object's for its whole life
    std::unique_ptr<btCollisionObject> object;  // static and trigger colliders
    Pose pose;             // as placed: world pose (static), or relative to the body's object (attached)
    bool placed = false;   // in the world: own object added, or child of its body
    bool trigger = false;  // as placed
    bool moved = false;    // a static collider listed to be placed anew in this sync (PhysicsWorld::SyncStatics)
    // Placed on a body of its own object: no change of the hierarchy can
    // give it another body (PhysicsWorld::ResolveAttachments), only another
    // rigidbody of that object (PhysicsWorld::AddBody).
    bool onBodyObject = false;
    ShapeParams params;

    std::uint32_t id = 0;          // unique while in the world
    std::uint32_t generation = 0;  // new for every entry into the world (and change of kind)
    std::size_t index = 0;         // in the world's list
    int childIndex = -1;           // in the body's compound
    // A mesh collider's geometry (mesh_shape_data.hpp), which its shape
    // refers to; declared first, so it outlives the shape.
    std::shared_ptr<MeshShapeData> meshData;
    std::unique_ptr<btCollisionShape> shape;
    float volume = 0.0f;

    std::vector<ColliderState*> ignored;  // IgnoreCollision partners, each listing this one too

    // The object's layer as the queries filter by it: read when placed and
    // whenever a layer changed since (PhysicsWorld::FlushIfDirty), so that
    // a query looks at neither the collider nor its object.
    int queryLayer = 0;
    // The PhysicsCallback bits that the components of its object and of
    // its body's object receive, so that the contact tracker queues only
    // the callbacks someone hears: read when placed, and again by
    // Callbacks() once objects or components changed since (the world's
    // hierarchy version), so that no change walks every collider.
    std::uint8_t callbacks = 0;
    std::uint64_t callbacksVersion = 0;  // the hierarchy version they were read at
    PassBox passBox;                     // of its own object (a static or trigger collider's)

    static constexpr std::size_t kWalkedBytes = 128;

    int Layer() const;
    void ReadCallbacks();
    // The bits as they are now, read again only after a change.
    std::uint8_t Callbacks();
    // What a query filters by (the layer, and whether it is a trigger as
    // placed), as the collider's own collision object holds it in its
    // second user index: a query's broadphase walk reads it there.
    int QueryFilter() const { return queryLayer | (trigger ? kQueryFilterTrigger : 0); }
    static constexpr int kQueryFilterLayerMask = 31;
    static constexpr int kQueryFilterTrigger = 32;
    btCollisionObject* CollisionObject() const;
    // The shape's world transform.
    btTransform WorldTransform() const;
};

struct BodyState {
    Rigidbody* owner = nullptr;
    Transform* transform = nullptr;  // its object's, which is the object's for its whole life
    std::uint32_t generation = 0;
    std::size_t index = 0;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderState*> solids;    // the compound's children, in child order
    std::vector<ColliderState*> triggers;  // trigger colliders that move with the body
    // The Bullet body's shape is its one solid's own, which lies at the
    // centre of mass: the compound then only gives the mass frame and the
    // queries' child pose. A move of that collider against the body turns
    // the compound back on (PhysicsWorld::SyncBodies).
    bool direct = false;
    // Shapes of colliders that left the compound, kept until it is rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    bool shapeDirty = true;
    bool inWorld = false;
    // Kept out of the Bullet world while it can neither touch nor move
    // anything (PhysicsWorld::CanPark): a ragdoll's bones while their unit
    // lives and the animator moves them. Its Bullet body is left as it
    // was; its pose is its transform's. Set through PhysicsWorld::SetParked,
    // which lists it.
    bool parked = false;
    std::size_t parkedSlot = 0;  // in the world's list of parked bodies
    // Listed to be looked at by the next SyncBodies though parked
    // (PhysicsWorld::LookAgain).
    bool lookAgain = false;
    glm::vec3 centerOfMass{0.0f};    // from the object's origin, in its rotated frame
    btVector3 unitInertia{1, 1, 1};  // local inertia of a mass of 1

    float appliedMass = -1.0f;
    bool appliedKinematic = false;
    RigidbodyConstraints appliedConstraints = RigidbodyConstraints::None;
    bool appliedDetectCollisions = true;  // Rigidbody::detectCollisions as applied

    Pose synced;                  // the transform's pose as last read or written
    btTransform placedTransform;  // the body transform set before the step
    int depth = 0;                // of its object below its scene's root, as of the last OrderWriteBack

    btVector3 linearImpulse{0, 0, 0};  // N s, applied at the next step
    btVector3 velocityChange{0, 0, 0};
    btVector3 angularImpulse{0, 0, 0};
    btVector3 angularVelocityChange{0, 0, 0};
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    btVector3 preStepVelocity{0, 0, 0};  // dynamic bodies
    float ccdRadius = 0.0f;              // swept sphere of continuous detection
    // Continuous detection as applied (ApplyBodySettings): the world sweeps
    // the body itself (SweepMotion), so Bullet, which would sweep a body of
    // one convex shape on its own, is never told of it.
    float ccdThreshold = 0.0f;

    std::vector<JointState*> joints;  // joints of which this is one body
    PassBox passBox;                  // of its Bullet body

    bool Dynamic() const { return !appliedKinematic; }
    // The layers of its solid colliders as a layer mask, which its Bullet
    // body holds in its second user index for the queries
    // (ColliderState::queryLayer of each).
    int SolidLayers() const;
    // The pose of the body's object derived from the Bullet body.
    Pose ObjectPose() const;
};

// What a joint's rest pose was taken for; a change takes it anew.
struct JointParams {
    const void* connected = nullptr;  // the connected body's identity, or null
    bool connectedSet = false;
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{0.0f};
    glm::vec3 swingAxis{0.0f};
    glm::vec3 connectedAnchor{0.0f};  // only when not automatic
    bool autoConfigure = false;
    bool enableCollision = false;

    bool operator==(const JointParams& other) const = default;
};

// The joint's limits as applied to its constraint.
struct JointLimits {
    SoftJointLimitSpring twistSpring;
    SoftJointLimit lowTwist, highTwist, swing1, swing2;
    float step = 0.0f;  // the spring's softness depends on the step length

    bool operator==(const JointLimits& other) const = default;
};

struct JointState {
    CharacterJoint* owner = nullptr;
    std::size_t index = 0;

    BodyState* a = nullptr;  // the joint's own body, while in the world
    BodyState* b = nullptr;  // the connected body, while in the world
    JointParams params;
    bool hasRest = false;
    Pose restA;  // the joint frame in A's object space
    Pose restB;  // and in B's object space, or in the world
    JointLimits applied;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    bool inWorld = false;
    // Listed for the joint walk (PhysicsWorld::WalkJoint): every joint but
    // one that rests between two parked bodies.
    bool walked = false;
};

// The vehicle of one rigidbody: Bullet's raycast vehicle over the wheel
// colliders below the body (physics_vehicles.cpp).
struct VehicleState {
    BodyState* body = nullptr;
    std::uint32_t generation = 0;
    std::vector<WheelCollider*> wheels;  // as built, one Bullet wheel each
    std::vector<WheelCollider*> found;   // this step's wheels
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

// The collision filter's view of one collision object.
struct ObjectInfo {
    BodyState* body = nullptr;
    ColliderState* single = nullptr;  // the one collider it stands for, if one
    bool trigger = false;
    bool dynamic = false;
};

class PhysicsWorld {
public:
    // The world, made on first use.
    static PhysicsWorld& Get();
    static PhysicsWorld* Existing();
    // Drops the world with every setting (Platform::Reset).
    static void Destroy();
    // Hooks the physics step into the frame driver's fixed step.
    static void Install();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    // Has the next step look at a parked body: something that CanPark asks
    // of it may have changed (a trigger came, a move was asked, a joint or a
    // joint's partner changed). Steps look only at the bodies in the world
    // and those listed so; a parked body costs a step one look at its
    // rigidbody's kind (SyncBodies).
    void LookAgain(BodyState& body);
    // Rebuilds the body's shape and mass frame before the next step or query.
    void RebuildLater(BodyState& body) {
        body.shapeDirty = true;
        dirty_ = true;
    }

    // One step of `dt` seconds, with the callbacks.
    void Step(float dt);
    // Reads transforms and fields into the world without stepping.
    void SyncTransforms();
    // Places new colliders and rebuilds bodies whose colliders changed.
    // Also reads the colliders' layers again when an object's layer changed.
    void FlushIfDirty() {
        if (dirty_ || hierarchyVersion_ != CurrentHierarchyVersion()) Flush();
        if (layerVersion_ != CurrentLayerVersion()) ReadQueryLayers();
    }

    // Settings.
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    void SetLayerIgnore(int layer1, int layer2, bool ignore);
    // The whole matrix at once: for each layer, the bits of the layers it
    // does not meet (symmetric).
    void SetLayerMatrix(const std::array<std::uint32_t, 32>& ignored);
    bool LayerIgnored(int layer1, int layer2) const { return (layerIgnore_[layer1] >> layer2 & 1u) != 0; }
    void SetIgnore(ColliderState& a, ColliderState& b, bool ignore);
    bool Ignored(const ColliderState& a, const ColliderState& b) const;

    // Collision filter.
    ObjectInfo InfoOf(const btCollisionObject& object) const;
    // The layers as the world last read them (ColliderState::queryLayer).
    bool PairAllowed(const ColliderState& a, const ColliderState& b) const {
        return !LayerIgnored(a.queryLayer, b.queryLayer) && (a.ignored.empty() || !Ignored(a, b));
    }
    // Whether the broadphase makes a pair of the two objects: what MayMeet
    // asks of the colliders they stand for, and never an object without a
    // shape.
    bool ObjectsMayMeet(const btCollisionObject& object0, const btCollisionObject& object1) const;
    // Whether two colliders may touch at all (kinds, same body, layers, ignores).
    bool MayMeet(const ColliderState& a, const ColliderState& b) const;
    ColliderState* ColliderOf(const btCollisionObject& object, int childIndex) const;

    btDiscreteDynamicsWorld& World() { return *world_; }
    // The broadphase's pairs, in the order the collision pass tests them.
    const btBroadphasePairArray& Pairs() const {
        return broadphase_->getOverlappingPairCache()->getOverlappingPairArray();
    }
    std::uint64_t CollisionPass() const { return world_->CollisionPass(); }
    // Brings an object's broadphase box up to its transform now.
    void UpdateBox(btCollisionObject& object) {
        world_->updateSingleAabb(&object);
        ++treeVersion_;
    }
    ContactTracker& Contacts() { return contacts_; }
    PhysicsStatistics Statistics();
    std::size_t ColliderCount() const { return colliders_.size(); }

    // Queries (physics_queries.cpp).
    struct RayQuery {
        btVector3 from, to;
        float length;
        int layerMask;
        bool hitTriggers;
    };
    bool RaycastClosest(const RayQuery& q, RaycastHit* hit);
    int RaycastAll(const RayQuery& q, std::span<RaycastHit> results, std::vector<RaycastHit>* grow);
    enum class VolumeKind { Sphere, Box, Capsule };
    struct Volume {
        VolumeKind kind;
        glm::vec3 center;
        glm::vec3 halfExtents;
        glm::quat orientation;
        glm::vec3 point0, point1;
        float radius;
    };
    int Overlap(const Volume& volume, std::span<Collider*> results, int layerMask, bool hitTriggers);
    bool SphereCastClosest(const glm::vec3& origin, float radius, const glm::vec3& direction, float distance,
                           int layerMask, bool hitTriggers, RaycastHit& hit);
    int SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float distance, int layerMask,
                      bool hitTriggers, std::span<RaycastHit> results);
    // Box and capsule casts, with SphereCastAll's rules: the colliders the
    // shape starts in come first, at distance 0, then those it meets.
    int BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                   const glm::vec3& direction, float distance, int layerMask, bool hitTriggers,
                   std::span<RaycastHit> results);
    int CapsuleCastAll(const glm::vec3& point0, const glm::vec3& point1, float radius, const glm::vec3& direction,
                       float distance, int layerMask, bool hitTriggers, std::span<RaycastHit> results);

    // Brings the broadphase's pairs of the object in line with
    // ObjectsMayMeet after something that it asks of the object changed:
    // drops the pairs it now refuses and makes those it now allows with the
    // objects whose boxes overlap the object's.
    void Refilter(btCollisionObject& object);
    // The same for every object (the layer matrix changed).
    void RefilterAll();
    // The same for the one pair of two objects.
    void RefilterPair(btCollisionObject& a, btCollisionObject& b);

    // Lets every body that touches the object wake up (it is going away).
    void WakeTouching(const btCollisionObject& object);
    // Drops the contact caches of the pair of two objects (found in constant
    // time).
    void CleanPair(btCollisionObject& a, btCollisionObject& b);

private:
    // Bullet's ray test of the world, but for the tree of moving proxies
    // when none of its objects has a layer of the mask (and nothing in it
    // could be hit): a ray for walls, say, then walks the fixed objects
    // only. The hits are those of Bullet's test.
    void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback,
                 int layerMask);
    // The layers of the objects in the broadphase's tree of moving proxies
    // (its dynamic set).
    unsigned MovingLayers();
    // Calls visit(ColliderState&) for every accepted collider that touches
    // the volume, until it returns false.
    template <class Visit>
    void ForEachTouching(const QueryVolume& volume, int layerMask, bool hitTriggers, Visit&& visit);
    // A convex cast of `shape` placed at `from`, which `start` describes.
    int ConvexCastAll(const QueryVolume& start, const btConvexShape& shape, const btTransform& from,
                      const glm::vec3& direction, float distance, int layerMask, bool hitTriggers,
                      std::span<RaycastHit> results);
    static std::uint64_t CurrentHierarchyVersion();
    static std::uint64_t CurrentReparentVersion();
    static std::uint64_t CurrentLayerVersion();
    void Flush();
    // Reads every placed collider's layer again (ColliderState::queryLayer).
    void ReadQueryLayers();
    // Places anew every collider whose rigidbody changed, of all colliders
    // (everyCollider) or of those listed in recheck_: those on their body's
    // own object only when another rigidbody came to that object.
    void ResolveAttachments(bool everyCollider);
    BodyState* FindBody(const Collider& collider) const;
    void Place(ColliderState& state);
    // Takes the collider out of the Bullet world (a compound child's shape
    // is handed to its body until the body is rebuilt).
    void Unplace(ColliderState& state);
    void BuildShape(ColliderState& state, const glm::vec3& scale);
    ShapeParams ParamsOf(const Collider& collider, const glm::vec3& scale, bool attached) const;
    void RebuildBody(BodyState& body);
    void ApplyBodySettings(BodyState& body);
    // Reads every placed collider's fields and scale, and a static
    // collider's pose, in one walk: the static colliders whose pose changed
    // are listed for SyncStatics (nothing between the two moves a
    // transform).
    void SyncColliderShapes();
    void SyncBodies(float dt);
    // Places anew the listed static colliders, in the world's order, and
    // the triggers that move with bodies.
    void SyncStatics();
    void PlaceAttachedTriggers(BodyState& body);
    // Writes the bodies' poses to their transforms, in the order of
    // OrderWriteBack, which is made again only when bodies or the
    // hierarchy changed.
    void WriteBack();
    void OrderWriteBack();
    void AddBodyToWorld(BodyState& body);
    void RemoveBodyFromWorld(BodyState& body);
    // Whether the body may stay out of the Bullet world: kinematic (as its
    // rigidbody now says), without a solid or trigger collider, no move
    // asked of it, and every joint of it between kinematic bodies (such a
    // joint does not act). Such a body touches nothing, is found by no
    // query and moves nothing: it costs a step nothing out of the world.
    bool CanPark(const BodyState& body) const;
    // Takes the body out of the Bullet world with its joints' constraints,
    // at rest.
    void Park(BodyState& body);
    // Puts a parked body back into the Bullet world where its transform
    // now is.
    void Unpark(BodyState& body);
    // Marks the body parked or not, and keeps the list of parked bodies.
    void SetParked(BodyState& body, bool parked);
    // The same for the parked bodies joined to this one.
    void LookAtPartners(const BodyState& body);
    // Caps the spin of a dynamic body at its maxAngularVelocity.
    static void ClampAngularVelocity(BodyState& body);
    // Whether the compound's one child lies at the body's centre of mass, so
    // that its shape can stand for the body (BodyState::direct).
    static bool AtCentreOfMass(const btTransform& child);
    static bool CanCollideDirectly(const BodyState& body, const btCompoundShape* compound);
    // Gives a direct body its compound back (its collider moved away from
    // the centre of mass).
    void CollideThroughCompound(BodyState& body);
    // Continuous detection after the step: a body that moved farther than
    // its swept sphere's radius is stopped where that sphere met a collider.
    // (Bullet sweeps only bodies of one convex shape, never a compound.)
    void SweepMotion(BodyState& body);

    // Joints (physics_joints.cpp): makes, updates, adds and removes the
    // constraints before the step.
    void SyncJoints(float dt);
    // Vehicles (physics_vehicles.cpp): groups the wheels by body, builds a
    // body's vehicle when its wheels change and hands each wheel's settings
    // to Bullet before the step; the wheels' speeds are read after it.
    void SyncVehicles(float dt);
    void ReadVehicles(float dt);
    void DropVehicle(VehicleState& vehicle);
    void DropVehiclesOf(const BodyState& body);
    // Takes the joint's constraint out and drops it (the rest pose stays).
    // Rebuilds a broadphase tree top-down once it holds twice the leaves it
    // held at its last build (from 256 leaves on): inserted one by one, as a
    // level's colliders are placed or move to the tree of fixed proxies, the
    // leaves of neighbouring colliders form long chains, and every query
    // walks far more nodes than a built tree has on its way. Doubling keeps
    // the rebuilds' cost at a constant share per leaf. The built tree's
    // nodes are then laid out in the order a walk meets them
    // (broadphase_tree.hpp).
    void RebuildGrownTrees();
    // Offers the pair cache a pair of the proxy with every proxy whose
    // broadphase box overlaps its own: the cache keeps the pairs it has and
    // asks the filter about the others.
    void OfferOverlaps(btBroadphaseProxy& proxy);
    void DropConstraint(JointState& joint);
    // Lists the joint for the joint walk: it is new, lost its constraint or
    // a body, or a body of it came into the world. A joint whose two bodies
    // are parked, with its constraint made, leaves the list when the walk
    // meets it (it cannot act); what changed on it meanwhile is read when a
    // body of it comes back.
    void WalkJoint(JointState& joint);
    void WalkJointsOf(const BodyState& body);
    // Moves the joint to the given bodies' joint lists.
    void AttachJoint(JointState& joint, BodyState* a, BodyState* b);
    void TakeRest(JointState& joint);
    void BuildConstraint(JointState& joint);
    void ApplyLimits(JointState& joint, const JointLimits& limits);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<TriggerDistance> triggerDistances_[4];  // trigger_distance.hpp
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;  // outlives the broadphase that calls it
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<SteppedWorld> world_;  // stepped_world.hpp
    btEmptyShape emptyShape_;

    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<std::unique_ptr<JointState>> joints_;
    std::vector<WheelCollider*> wheels_;
    std::vector<std::unique_ptr<VehicleState>> vehicles_;
    std::vector<ColliderState*> pending_;  // colliders waiting to be placed
    // Placed colliders on the object of a rigidbody that came since the
    // last flush, or below it: their body is looked for again.
    std::vector<ColliderState*> recheck_;
    std::vector<ColliderState*> moved_;  // static colliders whose pose changed, in the world's order (one sync)
    std::uint32_t nextGeneration_ = 1;
    bool dirty_ = false;
    bool stepping_ = false;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t reparentVersion_ = 0;
    std::uint64_t layerVersion_ = 0;

    std::array<std::uint32_t, 32> layerIgnore_{};

    ContactTracker contacts_;
    std::vector<const btDbvtNode*> queryStack_;
    btAlignedObjectArray<const btDbvtNode*> rayStack_;
    // The layers of the objects in the broadphase's tree of moving proxies
    // (MovingLayers), as of treeVersion_, which grows with every change of
    // the trees or of an object's layer.
    std::uint64_t treeVersion_ = 1;
    std::uint64_t movingLayersVersion_ = 0;
    unsigned movingLayers_ = 0;
    btAlignedObjectArray<const btDbvtNode*> refilterStack_;
    int builtLeaves_[2] = {0, 0};            // each broadphase tree's leaves at its last build (RebuildGrownTrees)
    IndexOrdered<BodyState> stepped_;        // the bodies in the Bullet world
    std::vector<BodyState*> parked_;         // the parked bodies, in no order (BodyState::parkedSlot)
    std::vector<BodyState*> lookAgain_;      // parked bodies for the next SyncBodies (LookAgain)
    std::vector<BodyState*> visits_;         // the bodies SyncBodies looks at in one call
    IndexOrdered<JointState> walkedJoints_;  // the joints the joint walk meets (WalkJoint)
    std::vector<BodyState*> writeOrder_;     // the bodies in the world, parents first (OrderWriteBack)
    std::uint64_t writeOrderVersion_ = 0;
    bool writeOrderDirty_ = true;
};

// Conversions.
inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose ToPose(const btTransform& t) { return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }

// A transform's world pose.
inline Pose TransformPose(const Transform& t) { return {t.position(), t.rotation()}; }
// A world pose seen from a frame.
inline Pose RelativeTo(const Pose& world, const Pose& frame) {
    glm::quat inverse = glm::conjugate(frame.rotation);
    return {inverse * (world.position - frame.position), glm::normalize(inverse * world.rotation)};
}

}  // namespace Engine::detail
