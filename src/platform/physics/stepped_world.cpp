#include "platform/physics/stepped_world.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <new>

namespace Engine::detail {
namespace {

// Orders objects by their place in the world.
bool BeforeIndex(const btCollisionObject* object, int index) { return object->getWorldArrayIndex() < index; }

}  // namespace

// Bullet's island passes (updateActivationState, storeIslandActivationState)
// over the walked objects only. A fixed object keeps the island tag -1 it
// was made with, which is what Bullet's passes give a static object, and
// nothing reads its companion id.
class SteppedWorld::Islands final : public btSimulationIslandManager {
public:
    explicit Islands(const std::vector<btCollisionObject*>& movers) : movers_(movers) {}

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* object : movers_) {
            if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
            object->setHitFraction(btScalar(1.0));
            object->setCompanionId(-1);
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (btCollisionObject* object : movers_) {
            if (!object->isStaticOrKinematicObject()) {
                object->setIslandTag(getUnionFind().find(index));
                getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
                object->setCompanionId(-1);
                ++index;
            } else {
                object->setIslandTag(-1);
                object->setCompanionId(-2);
            }
        }
    }

private:
    const std::vector<btCollisionObject*>& movers_;
};

class SteppedWorld::Removal {
public:
    Removal(SteppedWorld& world, btCollisionObject& object) : world_(world), object_(object) {
        if (world_.removing_++ != 0) return;
        index_ = object.getWorldArrayIndex();
        const btCollisionObjectArray& objects = world_.getCollisionObjectArray();
        if (index_ < 0 || index_ >= objects.size() || objects[index_] != &object) index_ = -1;
        if (index_ >= 0) last_ = objects[objects.size() - 1];
    }
    Removal(const Removal&) = delete;
    Removal& operator=(const Removal&) = delete;

    ~Removal() {
        if (--world_.removing_ != 0) return;
        std::vector<btCollisionObject*>& movers = world_.movers_;
        if (!IsFixed(object_)) {
            auto at = std::find(movers.begin(), movers.end(), &object_);
            if (at != movers.end()) movers.erase(at);
        }
        if (index_ < 0) {
            // Not where the world said it was: Bullet searched its list, and
            // the order is taken anew.
            std::sort(movers.begin(), movers.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
                return a->getWorldArrayIndex() < b->getWorldArrayIndex();
            });
            return;
        }
        // The world's last object took the removed one's place: as a walked
        // object it was the last of the list, and moves to its new place.
        if (last_ != &object_ && !IsFixed(*last_) && !movers.empty() && movers.back() == last_) {
            movers.pop_back();
            auto at = std::lower_bound(movers.begin(), movers.end(), last_->getWorldArrayIndex(), BeforeIndex);
            movers.insert(at, last_);
        }
    }

private:
    SteppedWorld& world_;
    btCollisionObject& object_;
    int index_ = -1;
    btCollisionObject* last_ = nullptr;
};

SteppedWorld::SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                           btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The island manager the base made, replaced by one over the walked
    // objects (the base still owns it and destroys it through its virtual
    // destructor).
    const bool split = m_islandManager->getSplitIslands();
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    void* memory = btAlignedAlloc(sizeof(Islands), 16);
    m_islandManager = new (memory) Islands(movers_);
    m_islandManager->setSplitIslands(split);
}

bool SteppedWorld::IsFixed(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) == nullptr && object.isStaticObject();
}

void SteppedWorld::Added(btCollisionObject& object) {
    // A new object is the world's last; Bullet's own adds call each other,
    // so it may be listed already.
    if (object.getWorldArrayIndex() < 0 || IsFixed(object)) return;
    if (!movers_.empty() && movers_.back() == &object) return;
    movers_.push_back(&object);
}

void SteppedWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    Added(*object);
}

void SteppedWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    Added(*body);
}

void SteppedWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    Added(*body);
}

void SteppedWorld::removeCollisionObject(btCollisionObject* object) {
    Removal removal(*this, *object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void SteppedWorld::removeRigidBody(btRigidBody* body) {
    Removal removal(*this, *body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SteppedWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    // Bullet updates the active objects only, and a fixed one never is.
    for (btCollisionObject* object : movers_)
        if (object->isActive()) updateSingleAabb(object);
}

void SteppedWorld::performDiscreteCollisionDetection() {
    ++collisionPass_;
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
}

void SteppedWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* object : movers_) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body != nullptr && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace Engine::detail
