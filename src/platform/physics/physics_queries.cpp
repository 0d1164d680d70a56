// The queries of the physics world: rays, overlaps and sphere casts. They
// write into caller buffers and allocate nothing: overlaps walk the
// broadphase trees with a reused stack and test shapes directly; rays and
// casts go through Bullet's ray and sweep tests, whose broadphase walk reuses
// its own stack.
//
// Among many colliders a query meets far more candidates of the broadphase
// than hits, each in memory of its own: a candidate is filtered and tested
// by what its collision object holds (the query filter in its second user
// index, its shape and transform), and only a hit reaches the collider's
// state.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/physics_world.hpp"
#include "platform/physics/shape_overlap.hpp"

namespace Engine::detail {
namespace {

// Whether a query filter (ColliderState::QueryFilter) passes.
bool FilterAccepts(int filter, int layerMask, bool hitTriggers) {
    // The masked bits are a layer index, used as a shift count. DefaultRaycastLayers is ~4, so a
    // collider on layer 2 shifts a 0 into the low bit and fails, while layer 3 passes. The cast to
    // unsigned keeps the shift well defined for masks with the top bit set, such as AllLayers.
    const int layer = filter & ColliderState::kQueryFilterLayerMask;
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0 &&
           (hitTriggers || (filter & ColliderState::kQueryFilterTrigger) == 0);
}

// The exact test for one collider, needed after ObjectMayPass because a body may pass for the sake
// of a different collider on it.
bool Accepts(const ColliderState& c, int layerMask, bool hitTriggers) {
    return FilterAccepts(c.QueryFilter(), layerMask, hitTriggers);
}

// By the object alone: a collider's object holds its query filter, a
// body's the layers of its solid colliders (whose layers are then tested
// one by one).
bool ObjectMayPass(const btCollisionObject& object, int layerMask, bool hitTriggers) {
    // For a collider's own object this answer is already the exact filter.
    if (object.getUserIndex() == kColliderObject) return FilterAccepts(object.getUserIndex2(), layerMask, hitTriggers);
    // For a body it is a coarse yes. With solids on layers 0 and 3 the body holds 0b1001, so mask
    // 0b1000 lets it through and the collider on layer 0 must still be refused by Accepts. Objects
    // of other kinds are refused here.
    return object.getUserIndex() == kBodyObject &&
           (static_cast<unsigned>(object.getUserIndex2()) & static_cast<unsigned>(layerMask)) != 0;
}

// Where hits go: the nearest one, or every collider once (its nearest hit)
// into a buffer that may grow.
struct HitSink {
    // Picks the mode: false uses `found` and `best`; true fills `grow` if it is set, else `buffer`
    // up to `count`.
    bool all = false;
    bool found = false;
    RaycastHit best;
    std::span<RaycastHit> buffer;
    std::vector<RaycastHit>* grow = nullptr;
    int count = 0;

    // True when the hit became the nearest one so far (nearest mode).
    bool Add(const RaycastHit& hit) {
        // On equal distances the hit that came first stays.
        if (!all) {
            if (found && hit.distance >= best.distance) return false;
            best = hit;
            found = true;
            return true;
        }
        // Fetched anew on each call, since push_back may have moved the list's memory.
        RaycastHit* list = grow != nullptr ? grow->data() : buffer.data();
        int size = grow != nullptr ? static_cast<int>(grow->size()) : count;
        for (int i = 0; i < size; ++i) {
            // One collider can be hit several times, for example in several triangles of a mesh.
            // It keeps one entry, overwritten in place by a nearer hit, so the order of entries
            // says nothing about distance. The search is linear, so its cost grows with the number
            // of colliders already hit.
            if (list[i].collider.RawPointer() != hit.collider.RawPointer()) continue;
            if (hit.distance < list[i].distance) list[i] = hit;
            return false;
        }
        // With a full buffer a new collider is dropped, but the query goes on, and entries already
        // kept can still be replaced by nearer hits.
        if (grow != nullptr)
            grow->push_back(hit);
        else if (count < static_cast<int>(buffer.size()))
            buffer[static_cast<std::size_t>(count++)] = hit;
        // False in this mode even when the hit was stored: the callbacks shorten the query on
        // true, which would lose the colliders further along.
        return false;
    }
};

// The child of a compound (bodies) or the triangle of a mesh that was hit.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

// Turns Bullet's ray results into RaycastHits for the sink. It holds the query and the sink by
// reference, so both must outlive the ray test.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(PhysicsWorld& world, const PhysicsWorld::RayQuery& query, HitSink& sink)
        : world(world), query(query), sink(sink) {
        // Triangles that face away from the ray are not hit, so a ray can leave a mesh through its
        // back side unnoticed.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(*static_cast<const btCollisionObject*>(proxy->m_clientObject), query.layerMask,
                             query.hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        bool body = object.getUserIndex() == kBodyObject;
        int part = PartOf(result.m_localShapeInfo);
        // The part has two meanings. On a body it is the compound child and selects the collider;
        // on a collider's own object it is a triangle, which goes to triangleIndex below and must
        // not be used to look up the collider.
        ColliderState* c = world.ColliderOf(object, body ? part : -1);
        // Returning the unchanged fraction tells Bullet to carry on as if this hit had not
        // happened, so a filtered collider hides nothing behind it.
        if (c == nullptr || !Accepts(*c, query.layerMask, query.hitTriggers)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.length2() > btScalar(0)) normal.normalize();
        RaycastHit hit;
        // The fraction runs from 0 at `from` to 1 at `to`. With from (0,0,0), to (0,0,10) and
        // length 10, a fraction of 0.25 gives point (0,0,2.5) and distance 2.5. This needs
        // query.length to be the real distance between the two ends.
        hit.point = ToGlm(query.from.lerp(query.to, result.m_hitFraction));
        hit.normal = ToGlm(normal);
        hit.distance = result.m_hitFraction * query.length;
        hit.triangleIndex = body ? -1 : part;
        hit.collider = c->owner;
        // In nearest mode the shorter fraction makes Bullet discard anything further away from
        // here on.
        if (sink.Add(hit)) {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = &object;
        }
        return m_closestHitFraction;
    }

    PhysicsWorld& world;
    const PhysicsWorld::RayQuery& query;
    HitSink& sink;
};

// The sweep's counterpart of RayCallback, which also leaves out colliders that the shape touches
// at its start. `start` must be the swept shape at its starting pose and, like the sink, must
// outlive the sweep.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(PhysicsWorld& world, const QueryVolume& start, float length, int layerMask, bool hitTriggers,
                  HitSink& sink)
        : world(world), start(start), length(length), layerMask(layerMask), hitTriggers(hitTriggers), sink(sink) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(*static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        bool body = object.getUserIndex() == kBodyObject;
        int part = PartOf(result.m_localShapeInfo);
        ColliderState* c = world.ColliderOf(object, body ? part : -1);
        // StartsInside comes last because it runs a shape test, while the checks before it just
        // compare bits.
        if (c == nullptr || !Accepts(*c, layerMask, hitTriggers) || StartsInside(*c)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.length2() > btScalar(0)) normal.normalize();
        RaycastHit hit;
        // The point is taken as it comes, without a transform, whereas the normal is turned by the
        // object's rotation when Bullet gives it in local space.
        hit.point = ToGlm(result.m_hitPointLocal);
        hit.normal = ToGlm(normal);
        hit.distance = result.m_hitFraction * length;
        hit.triangleIndex = body ? -1 : part;
        hit.collider = c->owner;
        if (sink.Add(hit)) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    // Colliders the sphere starts in are not hits of the sweep.
    bool StartsInside(const ColliderState& c) {
        // Remembers the last collider, as a mesh can report many triangles in a row. The answer
        // stays valid because neither the start volume nor the world changes during one sweep.
        if (&c != lastChecked) {
            lastChecked = &c;
            lastInside = start.Touches(*c.shape, c.WorldTransform());
        }
        return lastInside;
    }

    PhysicsWorld& world;
    const QueryVolume& start;
    float length;
    int layerMask;
    bool hitTriggers;
    HitSink& sink;
    const ColliderState* lastChecked = nullptr;
    bool lastInside = false;
};

}  // namespace

// Calls `visit` for each collider that passes the filter and touches the volume, until `visit`
// returns false. Colliders come in the order of the trees, not by distance.
template <class Visit>
void PhysicsWorld::ForEachTouching(const QueryVolume& volume, int layerMask, bool hitTriggers, Visit&& visit) {
    btVector3 min, max;
    volume.Bounds(min, max);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    for (const btDbvt& tree : broadphase.m_sets) {
        if (tree.m_root == nullptr) continue;
        // The stack is a member that keeps its capacity between queries. `visit` must therefore
        // not start another walk, which would clear the stack under this one. Entries left by an
        // early return are dropped here by the next walk.
        queryStack_.clear();
        queryStack_.push_back(tree.m_root);
        while (!queryStack_.empty()) {
            const btDbvtNode* node = queryStack_.back();
            queryStack_.pop_back();
            // Compares bounding boxes, so a leaf that gets past this is still a candidate that
            // needs the exact Touches test.
            if (!Intersect(node->volume, bounds)) continue;
            if (node->isinternal()) {
                queryStack_.push_back(node->childs[0]);
                queryStack_.push_back(node->childs[1]);
                continue;
            }
            const auto& object = *static_cast<const btCollisionObject*>(
                static_cast<const btBroadphaseProxy*>(node->data)->m_clientObject);
            if (object.getUserIndex() == kColliderObject) {
                // The object's shape is the collider's (Place).
                if (FilterAccepts(object.getUserIndex2(), layerMask, hitTriggers) &&
                    volume.Touches(*object.getCollisionShape(), object.getWorldTransform()) &&
                    !visit(*static_cast<ColliderState*>(object.getUserPointer())))
                    return;
            } else if (ObjectMayPass(object, layerMask, hitTriggers)) {
                // The user pointer's type depends on the user index: a BodyState here, a
                // ColliderState in the branch above.
                const auto& b = *static_cast<const BodyState*>(object.getUserPointer());
                if (!b.compound) continue;
                const btTransform& frame = object.getWorldTransform();
                // solids[i] and child i of the compound must describe the same collider. If their
                // orders drifted apart, the wrong collider would be tested and reported.
                for (std::size_t i = 0; i < b.solids.size(); ++i) {
                    ColliderState& c = *b.solids[i];
                    if (!Accepts(c, layerMask, hitTriggers)) continue;
                    // The child's transform is relative to the body, so the body's world transform
                    // is applied on the left.
                    btTransform transform = frame * b.compound->getChildTransform(static_cast<int>(i));
                    if (volume.Touches(*c.shape, transform) && !visit(c)) return;
                }
            }
        }
    }
}

namespace {

// What a Bullet world's ray test does with each broadphase leaf the ray
// crosses: the object's own test when the callback wants it, until a hit
// at the ray's start ends the search.
struct RayLeaves final : btDbvt::ICollide {
    // rayTestSingle takes transforms, but a ray needs just their origins, hence the identity
    // rotations.
    RayLeaves(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
        : from(btQuaternion::getIdentity(), from), to(btQuaternion::getIdentity(), to), callback(callback) {}

    void Process(const btDbvtNode* leaf) override {
        // Nothing can be nearer than fraction 0. When every collider is collected the fraction is
        // not lowered, so this does not cut that search short.
        if (callback.m_closestHitFraction == btScalar(0)) return;
        auto* object = static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
        if (!callback.needsCollision(object->getBroadphaseHandle())) return;
        btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                        callback);
    }

    btTransform from, to;
    btCollisionWorld::RayResultCallback& callback;
};

}  // namespace

// The layers of everything in the broadphase's dynamic tree, as one bit mask, cached until
// treeVersion_ changes. Any change to which objects are in that tree, or to their layers, must
// therefore change treeVersion_, or RayTest may skip the tree although it holds a match.
unsigned PhysicsWorld::MovingLayers() {
    if (movingLayersVersion_ == treeVersion_) return movingLayers_;
    movingLayersVersion_ = treeVersion_;
    unsigned layers = 0;
    const auto& broadphase = static_cast<const btDbvtBroadphase&>(*broadphase_);
    // Bullet links the proxies of its dynamic tree into the lists 0 to STAGECOUNT - 1; the list
    // after those belongs to the fixed tree and is left out.
    for (int stage = 0; stage < btDbvtBroadphase::STAGECOUNT; ++stage) {
        for (const btDbvtProxy* proxy = broadphase.m_stageRoots[stage]; proxy != nullptr; proxy = proxy->links[1]) {
            const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // A collider on layer 5 adds 1 << 5 = 32, and a body adds its whole mask. An object of
            // another kind sets all bits, so that the tree is walked rather than wrongly skipped.
            // Triggers count too, whatever the query wants, since the mask may promise too much
            // but not too little.
            if (object.getUserIndex() == kColliderObject)
                layers |= 1u << (object.getUserIndex2() & ColliderState::kQueryFilterLayerMask);
            else if (object.getUserIndex() == kBodyObject)
                layers |= static_cast<unsigned>(object.getUserIndex2());
            else
                layers = ~0u;
        }
    }
    movingLayers_ = layers;
    return layers;
}

// Walks the broadphase trees itself and hands each leaf the ray crosses to RayLeaves. `layerMask`
// must be the mask the callback filters by, because it decides whether the dynamic tree is visited
// at all. The two ends must differ, as the direction is normalised.
void PhysicsWorld::RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback,
                           int layerMask) {
    // The ray's direction, as Bullet prepares it for its trees.
    btVector3 direction = to - from;
    direction.normalize();
    btVector3 inverse;
    // A zero component gets a huge number in place of a division by zero. Direction (0,0,-1) gives
    // the inverse (large, large, -1) and the signs (0,0,1), which tell the box test which side of
    // a node the ray enters first.
    for (int i = 0; i < 3; ++i) inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
    unsigned signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    // The direction has unit length, so this is the ray's length: 10 from (0,0,0) to (0,0,-10). It
    // stays fixed during the walk; after a hit, further leaves still reach Process, and the
    // callback's fraction limits their tests.
    const btScalar lambda = direction.dot(to - from);
    // Zero extents make this a thin ray; the tree walk could otherwise widen its boxes for a swept
    // box.
    const btVector3 none(0, 0, 0);
    RayLeaves leaves(from, to, callback);
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    for (int set = 0; set < 2; ++set) {
        if (set == btDbvtBroadphase::DYNAMIC_SET && (MovingLayers() & static_cast<unsigned>(layerMask)) == 0) continue;
        const btDbvt& tree = broadphase.m_sets[set];
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, lambda, none, none, rayStack_, leaves);
    }
}

// `hit` may be null when just the yes or no matters, and is left untouched on a miss.
bool PhysicsWorld::RaycastClosest(const RayQuery& query, RaycastHit* hit) {
    // Pending changes must reach the world before its trees are read.
    FlushIfDirty();
    HitSink sink;
    RayCallback callback(*this, query, sink);
    RayTest(query.from, query.to, callback, query.layerMask);
    if (sink.found && hit != nullptr) *hit = sink.best;
    return sink.found;
}

// With `grow` set, `results` is ignored and the returned count is the list's whole size. The list
// must therefore come in empty: old entries would be counted and would be matched against new
// hits.
int PhysicsWorld::RaycastAll(const RayQuery& query, std::span<RaycastHit> results, std::vector<RaycastHit>* grow) {
    FlushIfDirty();
    HitSink sink;
    sink.all = true;
    sink.buffer = results;
    sink.grow = grow;
    RayCallback callback(*this, query, sink);
    RayTest(query.from, query.to, callback, query.layerMask);
    return grow != nullptr ? static_cast<int>(grow->size()) : sink.count;
}

namespace {
// Negative half extents are made positive and the orientation is normalised, just as BoxCastAll
// does for its box.
QueryVolume MakeVolume(const PhysicsWorld::Volume& v) {
    switch (v.kind) {
        case PhysicsWorld::VolumeKind::Box:
            return QueryVolume::Box(ToBt(v.center), ToBt(glm::abs(v.halfExtents)), ToBt(glm::normalize(v.orientation)));
        case PhysicsWorld::VolumeKind::Capsule:
            return QueryVolume::Capsule(ToBt(v.point0), ToBt(v.point1), v.radius);
        case PhysicsWorld::VolumeKind::Sphere:
            break;
    }
    return QueryVolume::Sphere(ToBt(v.center), v.radius);
}
}  // namespace

int PhysicsWorld::Overlap(const Volume& v, std::span<Collider*> results, int layerMask, bool hitTriggers) {
    // Needed for more than speed: the visitor below writes first and checks the room afterwards,
    // so it must have at least one slot.
    if (results.empty()) return 0;
    FlushIfDirty();
    QueryVolume volume = MakeVolume(v);
    int count = 0;
    ForEachTouching(volume, layerMask, hitTriggers, [&](ColliderState& c) {
        results[static_cast<std::size_t>(count++)] = c.owner;
        // With two slots, the second collider makes this 2 < 2, which is false and ends the walk
        // before a third write.
        return count < static_cast<int>(results.size());
    });
    return count;
}

// `direction` must have unit length, or the distance reported, fraction times `distance`, would
// not match the path swept. `distance` must be finite, because it is multiplied into the end
// point. `hit` is written on success alone.
bool PhysicsWorld::SphereCastClosest(const glm::vec3& origin, float radius, const glm::vec3& direction, float distance,
                                     int layerMask, bool hitTriggers, RaycastHit& hit) {
    FlushIfDirty();
    QueryVolume start = QueryVolume::Sphere(ToBt(origin), radius);
    btSphereShape sphere(radius);
    HitSink sink;
    // Passing the start sphere lets the callback pass over colliders around the origin, so that
    // one of them does not hide the first real hit beyond.
    SweepCallback callback(*this, start, distance, layerMask, hitTriggers, sink);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * distance));
    world_->convexSweepTest(&sphere, from, to, callback);
    if (sink.found) hit = sink.best;
    return sink.found;
}

int PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float distance,
                                int layerMask, bool hitTriggers, std::span<RaycastHit> results) {
    btSphereShape sphere(radius);
    return ConvexCastAll(QueryVolume::Sphere(ToBt(origin), radius), sphere,
                         btTransform(btQuaternion::getIdentity(), ToBt(origin)), direction, distance, layerMask,
                         hitTriggers, results);
}

// Shared by the sphere, box and capsule casts: an overlap at the start, then a sweep for the rest.
// `start` and `shape` at `from` must describe the same volume, or a collider could be reported by
// both steps or by neither.
int PhysicsWorld::ConvexCastAll(const QueryVolume& start, const btConvexShape& shape, const btTransform& from,
                                const glm::vec3& direction, float distance, int layerMask, bool hitTriggers,
                                std::span<RaycastHit> results) {
    if (results.empty()) return 0;
    FlushIfDirty();
    HitSink sink;
    sink.all = true;
    sink.buffer = results;
    // Colliders the shape starts in come first, at distance 0.
    ForEachTouching(start, layerMask, hitTriggers, [&](ColliderState& c) {
        // Written straight into the buffer, without the sink's search for duplicates, because the
        // walk meets each collider once. Advancing sink.count makes the sweep append behind these:
        // with four slots and one collider at the start, three remain.
        RaycastHit& hit = results[static_cast<std::size_t>(sink.count++)];
        // Clears what the caller's buffer held before, which leaves distance and point at their
        // defaults.
        hit = RaycastHit{};
        hit.normal = -direction;
        hit.collider = c.owner;
        return sink.count < static_cast<int>(results.size());
    });
    // A full buffer makes the sweep pointless, as it leaves out the colliders found above and has
    // no room for others.
    if (sink.count < static_cast<int>(results.size())) {
        SweepCallback callback(*this, start, distance, layerMask, hitTriggers, sink);
        // Start and end share one rotation, so the shape slides without turning.
        btTransform to(from.getBasis(), from.getOrigin() + ToBt(direction * distance));
        world_->convexSweepTest(&shape, from, to, callback);
    }
    return sink.count;
}

int PhysicsWorld::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                             const glm::vec3& direction, float distance, int layerMask, bool hitTriggers,
                             std::span<RaycastHit> results) {
    const btVector3 half = ToBt(glm::abs(halfExtents));
    const btQuaternion turn = ToBt(glm::normalize(orientation));
    // The overlap volume and the swept box are built from the same `half` and `turn`, which keeps
    // the two steps of ConvexCastAll in agreement.
    QueryVolume start = QueryVolume::Box(ToBt(center), half, turn);
    btBoxShape box(half);
    box.setMargin(0);  // an exact box, as the overlap's
    return ConvexCastAll(start, box, btTransform(turn, ToBt(center)), direction, distance, layerMask, hitTriggers,
                         results);
}

int PhysicsWorld::CapsuleCastAll(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                 const glm::vec3& direction, float distance, int layerMask, bool hitTriggers,
                                 std::span<RaycastHit> results) {
    QueryVolume start = QueryVolume::Capsule(ToBt(point0), ToBt(point1), radius);
    // Bullet's capsule stands along y between its cap centres.
    btVector3 axis = ToBt(point1 - point0);
    // The distance between the cap centres, which is the height btCapsuleShape expects, without
    // the caps. From (0,0,0) to (0,0,2) with radius 0.5 it is 2, the whole capsule is 3 long, y is
    // turned onto z and the centre lies at (0,0,1).
    btScalar length = axis.length();
    // When both centres coincide there is no axis to divide by its length; the capsule is then a
    // sphere and any rotation will do.
    btQuaternion turn =
        length > btScalar(1e-6) ? shortestArcQuat(btVector3(0, 1, 0), axis / length) : btQuaternion::getIdentity();
    btCapsuleShape capsule(radius, length);
    return ConvexCastAll(start, capsule, btTransform(turn, ToBt((point0 + point1) * 0.5f)), direction, distance,
                         layerMask, hitTriggers, results);
}

}  // namespace Engine::detail
