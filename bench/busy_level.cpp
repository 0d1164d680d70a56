// The busy level: the sample level shop_01 as the game's own start-up makes
// it, with 10, 50, 100 and 200 zombies that the benchmark places on a grid
// over the floor (the free cells nearest the player, 1.8 m apart; the
// level's six zombies among them, the rest spawned by copies of its
// presets), the player standing where they reach it. Nobody dies: every
// unit's health is made too large for the run, so the zombies crowd round
// the player and fight. After a warm-up, 600 frames of 1/60 s are timed in
// the main thread's CPU time, with the physics world's pairs per step and
// the heap allocations of the frames in which no unit was spawned or
// killed.
//
// Beside it, in the same run: a raw Bullet world with the same shapes at the
// same places (a dynamic capsule for each unit, its detection spheres as
// sensor objects that follow it, the level's static boxes), its pairs
// filtered at the broadphase by the same rules as the game's world, stepped
// at the same fixed rate, each unit pushed towards the player, and its
// contact manifolds read after every step: the floor that any game on
// Bullet pays.
//
// Targets: at 100 zombies a frame costs at most 1.5 times the floor and at
// most 2 ms; from 10 to 200 zombies the game's cost grows no faster than
// the floor's; no allocation in a frame without a spawn or a kill.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "app/remote_savings_sources.hpp"
#include "app/scenario_data_directory.hpp"
#include "app/start_hooks.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "level/base_level_manager.hpp"
#include "level/enemy_preset.hpp"
#include "level/level.hpp"
#include "platform/async/task.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/di/project_context.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_statistics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/random.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"

namespace {

constexpr int kWarmFrames = 240;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 1.8f;
constexpr float kHealth = 1.0e9f;
constexpr int kTargetZombies = 100;
constexpr double kTargetRatio = 1.5;
constexpr double kTargetMs = 2.0;

const bool kRow10 = bench::ReportRow("busy level, 10 zombies, per frame", "BM_BusyLevel_10#ns_per_frame",
                                     "BM_RawBullet_10#ns_per_frame", "-", "allocs", "0");
const bool kRow50 = bench::ReportRow("busy level, 50 zombies, per frame", "BM_BusyLevel_50#ns_per_frame",
                                     "BM_RawBullet_50#ns_per_frame", "-", "allocs", "0");
const bool kRow100 = bench::ReportRow("busy level, 100 zombies, per frame", "BM_BusyLevel_100#ns_per_frame",
                                      "BM_RawBullet_100#ns_per_frame", "1.5", "allocs", "0");
const bool kRow200 = bench::ReportRow("busy level, 200 zombies, per frame", "BM_BusyLevel_200#ns_per_frame",
                                      "BM_RawBullet_200#ns_per_frame", "-", "allocs", "0");

// Each run's CPU nanoseconds per frame by benchmark, for the summary.
std::map<std::string, std::vector<double>>& Results() {
    static std::map<std::string, std::vector<double>> results;
    return results;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// ---------------------------------------------------------------- the level's boxes

// A box collider of the level's template that no rigidbody carries.
struct StaticBox {
    glm::vec3 center;
    glm::quat rotation;
    glm::vec3 halfExtents;
    bool trigger;
    int layer;
};

bool OnRigidbody(const Engine::GameObject& object) {
    for (const Engine::Transform* t = object.transform(); t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<Engine::Rigidbody>() != nullptr) return true;
    return false;
}

void CollectBoxes(const Engine::GameObject& object, std::vector<StaticBox>& boxes) {
    if (!OnRigidbody(object)) {
        for (const auto& component : object.Components()) {
            const auto* box = dynamic_cast<const Engine::BoxCollider*>(component.get());
            if (box == nullptr) continue;
            const Engine::Transform& t = *object.transform();
            const glm::vec3 scale = t.lossyScale();
            boxes.push_back({t.position() + t.rotation() * (box->center * scale), t.rotation(),
                             glm::abs(box->size * scale) * 0.5f, box->isTrigger, object.layer()});
        }
    }
    const Engine::Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectBoxes(*t.GetChild(i)->gameObject(), boxes);
}

// The boxes of shop_01 as its template places them.
std::vector<StaticBox> LevelBoxes() {
    std::vector<StaticBox> boxes;
    if (const Engine::GameObject* level = Engine::Resources::LoadTemplate("levels/Shop01")) CollectBoxes(*level, boxes);
    return boxes;
}

// Whether a unit's capsule standing at `place` is clear of every solid box.
bool Free(const glm::vec3& place, const std::vector<StaticBox>& boxes) {
    constexpr float kClearance = 0.45f;
    for (const StaticBox& box : boxes) {
        if (box.trigger) continue;
        for (float height : {0.9f, 1.4f}) {
            glm::vec3 local = glm::conjugate(box.rotation) * (place + glm::vec3(0, height, 0) - box.center);
            glm::vec3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
            if (glm::length(local - nearest) < kClearance) return false;
        }
    }
    return true;
}

// The `count` cells of a grid over the floor nearest the player that a
// unit can stand in; the player's own cell stays free.
std::vector<glm::vec3> GridPlaces(int count, const glm::vec3& player, const std::vector<StaticBox>& boxes) {
    std::vector<glm::vec3> cells;
    for (int x = -8; x <= 8; ++x)
        for (int z = -8; z <= 8; ++z) {
            glm::vec3 place =
                player + glm::vec3(static_cast<float>(x) * kSpacing, 0.0f, static_cast<float>(z) * kSpacing);
            if ((x != 0 || z != 0) && std::abs(place.x) < 14.0f && std::abs(place.z) < 14.0f && Free(place, boxes))
                cells.push_back(place);
        }
    std::stable_sort(cells.begin(), cells.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return glm::length(a - player) < glm::length(b - player);
    });
    if (static_cast<int>(cells.size()) > count) cells.resize(static_cast<std::size_t>(count));
    return cells;
}

// ---------------------------------------------------------------- the game

// A unit's shapes as the game made them: its capsule and the trigger
// spheres that move with it, offsets from its body's position.
struct UnitShapes {
    glm::vec3 position;
    float mass;
    float radius;
    float height;
    glm::vec3 center;
    int layer;
    struct Sphere {
        glm::vec3 offset;
        float radius;
        int layer;
    };
    std::vector<Sphere> spheres;
};

UnitShapes ShapesOf(Units::BaseObject& unit) {
    UnitShapes shapes{};
    Engine::Rigidbody* body = unit.MainRigidbody();
    const glm::vec3 at = unit.transform()->position();
    shapes.position = at;
    shapes.mass = body != nullptr ? body->mass : 60.0f;
    shapes.layer = unit.gameObject()->layer();
    if (const auto* capsule = unit.gameObject()->GetComponent<Engine::CapsuleCollider>()) {
        shapes.radius = capsule->radius;
        shapes.height = capsule->height;
        shapes.center = capsule->center;
    }
    std::vector<Engine::SphereCollider*> spheres;
    unit.gameObject()->GetComponentsInChildren(spheres);
    for (Engine::SphereCollider* sphere : spheres) {
        if (!sphere->isTrigger || !sphere->enabled() || !sphere->gameObject()->activeInHierarchy()) continue;
        const Engine::Transform& t = *sphere->transform();
        const glm::vec3 scale = t.lossyScale();
        const float largest = std::max(std::abs(scale.x), std::max(std::abs(scale.y), std::abs(scale.z)));
        shapes.spheres.push_back({t.position() + t.rotation() * (sphere->center * scale) - at, sphere->radius * largest,
                                  sphere->gameObject()->layer()});
    }
    return shapes;
}

class BusyLevel {
public:
    explicit BusyLevel(int zombies) : data_("") {
        Engine::Platform::Reset();
        Engine::Log::SetEcho(false);
        Engine::DataDirectory::Set(data_.Path());
        Game::Prepare(HF_CONTENT_DIR);
        Engine::DevicePrefs::OpenInMemory();
        Engine::Random::InitState(1);
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* l) { level_ = l; });
        Game::InstallRemoteSavingsDefaults();
        Game::RunStartHooks();
        Engine::SceneManager::LoadScene(0);
        Core::UpdateManager::Instance();
        for (int i = 0; i < 1200 && !(level_ && Core::UpdateManager::Instance()->CanUpdate()); ++i)
            Engine::FrameDriver::Step(kFrame);
        if (!level_ || level_->CurrentCharacter() == nullptr) return;
        Engine::FrameDriver::StepFrames(2, kFrame);
        Place(zombies);
        ready_ = true;
    }
    ~BusyLevel() {
        created_.Reset();
        Engine::Scheduler::Reset();
        Engine::Tweens::Reset();
        Engine::World::Reset();
        Engine::DI::ProjectContext::Dispose();
        Engine::Platform::Reset();
        Engine::DataDirectory::Set({});
    }
    BusyLevel(const BusyLevel&) = delete;
    BusyLevel& operator=(const BusyLevel&) = delete;

    bool Ready() const { return ready_; }
    int Zombies() const { return static_cast<int>(Engine::FindObjectsByType<Units::Enemy>().size()); }
    // Zombies alive, so a frame that killed one shows (the level spawns
    // none while it runs).
    int Alive() const {
        int alive = 0;
        for (const Engine::Ref<Units::Enemy>& enemy : zombies_) alive += enemy && enemy->IsAlive ? 1 : 0;
        return alive;
    }
    void Frame() { Engine::FrameDriver::Step(kFrame); }
    // The player first, then every zombie.
    std::vector<UnitShapes> Shapes() const {
        std::vector<UnitShapes> shapes{ShapesOf(*level_->CurrentCharacter())};
        for (Units::Enemy* enemy : Engine::FindObjectsByType<Units::Enemy>()) shapes.push_back(ShapesOf(*enemy));
        return shapes;
    }

private:
    // The level's zombies go to the nearest cells, copies of its presets
    // spawn the rest in the others; then nobody can die.
    void Place(int zombies) {
        Units::MainCharacter* player = level_->CurrentCharacter();
        const glm::vec3 centre = player->Position();
        std::vector<glm::vec3> places = GridPlaces(zombies, centre, LevelBoxes());
        std::vector<Level::EnemyPreset*> presets = Engine::FindObjectsByType<Level::EnemyPreset>();
        std::vector<Units::Enemy*> authored = Engine::FindObjectsByType<Units::Enemy>();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const glm::vec3 toPlayer = centre - places[i];
            const glm::quat facing = glm::quatLookAt(glm::normalize(-toPlayer), glm::vec3(0, 1, 0));
            if (i < authored.size()) {
                Units::Enemy* enemy = authored[i];
                enemy->MainRigidbody()->SetPosition(places[i]);
                enemy->transform()->SetPositionAndRotation(places[i], facing);
                continue;
            }
            if (presets.empty()) break;
            Level::EnemyPreset* model = presets[i % presets.size()];
            auto* copy = Engine::Instantiate(model, places[i], facing, model->transform()->parent());
            copy->saveKey = "busy_level_zombie_" + std::to_string(i);
        }
        for (std::size_t i = places.size(); i < authored.size(); ++i) authored[i]->gameObject()->SetActive(false);
        // The copies spawn at their start.
        Engine::FrameDriver::StepFrames(2, kFrame);
        auto immortal = [](Units::BaseObject& unit) {
            if (auto* health = unit.GetUnitComponent<Units::HealthUnitComponent>()) {
                health->SetMaxHealth(kHealth);
                health->SetHealth(kHealth);
            }
        };
        immortal(*player);
        for (Units::Enemy* enemy : Engine::FindObjectsByType<Units::Enemy>()) {
            immortal(*enemy);
            zombies_.emplace_back(enemy);
        }
    }

    Game::ScenarioDataDirectory data_;
    Engine::Subscription created_;
    Engine::Ref<Level::Level> level_;
    std::vector<Engine::Ref<Units::Enemy>> zombies_;
    bool ready_ = false;
};

void BM_BusyLevel(benchmark::State& state, int zombies) {
    BusyLevel level(zombies);
    if (!level.Ready()) {
        state.SkipWithError("shop_01 was not created");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i) level.Frame();
    double cpuNs = 0;
    double pairs = 0;
    double emptyPairs = 0;
    long quietAllocations = 0;
    int quietFrames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const int alive = level.Alive();
            const long allocationsBefore = bench::AllocationCount();
            const double start = ThreadCpuNs();
            level.Frame();
            cpuNs += ThreadCpuNs() - start;
            const long allocations = bench::AllocationCount() - allocationsBefore;
            const Engine::PhysicsStatistics statistics = Engine::GetPhysicsStatistics();
            pairs += statistics.broadphasePairs;
            emptyPairs += statistics.emptyShapePairs;
            if (level.Alive() == alive) {
                quietAllocations += allocations;
                ++quietFrames;
            }
        }
    }
    Results()["BM_BusyLevel_" + std::to_string(zombies)].push_back(cpuNs / kFrames);
    state.counters["zombies"] = level.Zombies();
    state.counters["ns_per_frame"] = cpuNs / kFrames;
    state.counters["pairs_per_step"] = pairs / kFrames;
    state.counters["empty_shape_pairs"] = emptyPairs / kFrames;
    state.counters["quiet_frames"] = quietFrames;
    state.counters["allocs"] = quietFrames > 0 ? static_cast<double>(quietAllocations) / quietFrames : 0.0;
}

// ---------------------------------------------------------------- raw Bullet

// What the broadphase filter knows of a collision object.
struct RawInfo {
    int unit = -1;  // -1 for the level's boxes
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
};

// The game world's pair rules (platform/physics/physics.hpp): one unit's
// shapes never meet, nor do two shapes of which neither is a trigger nor
// dynamic, nor two of the level's boxes.
struct RawFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto& a =
            *static_cast<const RawInfo*>(static_cast<btCollisionObject*>(proxy0->m_clientObject)->getUserPointer());
        const auto& b =
            *static_cast<const RawInfo*>(static_cast<btCollisionObject*>(proxy1->m_clientObject)->getUserPointer());
        if (a.unit < 0 && b.unit < 0) return false;
        if (a.unit == b.unit) return false;
        return a.trigger || b.trigger || a.dynamic || b.dynamic;
    }
};

struct RawSensor {
    std::unique_ptr<btSphereShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btVector3 offset;
};

struct RawUnit {
    std::unique_ptr<btCapsuleShape> capsule;
    std::unique_ptr<btRigidBody> body;
    btVector3 offset;  // of the capsule's centre from the unit's position
    std::vector<RawSensor> sensors;
};

class RawBulletLevel {
public:
    explicit RawBulletLevel(int zombies) {
        // The shapes the game makes for this many zombies: a game is
        // started for them and torn down again. The places are those the
        // units spawned at; the detection spheres' sizes are those their
        // weapons give them by the end of the warm-up.
        std::vector<UnitShapes> units;
        {
            BusyLevel game(zombies);
            if (game.Ready()) {
                units = game.Shapes();
                for (int i = 0; i < kWarmFrames; ++i) game.Frame();
                std::vector<UnitShapes> warm = game.Shapes();
                for (std::size_t i = 0; i < units.size() && i < warm.size(); ++i) {
                    const glm::vec3 at = units[i].position;
                    units[i] = warm[i];
                    units[i].position = at;
                }
            }
        }
        bench::StartGameScene(bench::SampleContent::Yes);
        Engine::Log::SetEcho(false);
        const std::vector<StaticBox> boxes = LevelBoxes();
        fixedStep_ = Engine::Time::fixedDeltaTime();
        Engine::Platform::Reset();

        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        world_->setGravity(btVector3(0, -9.81f, 0));
        world_->setForceUpdateAllAabbs(false);
        broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
        std::size_t objects = boxes.size();
        for (const UnitShapes& unit : units) objects += 1 + unit.spheres.size();
        infos_.reserve(objects);

        for (const StaticBox& box : boxes) {
            auto shape =
                std::make_unique<btBoxShape>(btVector3(box.halfExtents.x, box.halfExtents.y, box.halfExtents.z));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(
                btTransform(btQuaternion(box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w),
                            btVector3(box.center.x, box.center.y, box.center.z)));
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (box.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            object->setUserPointer(&infos_.emplace_back(RawInfo{-1, box.layer, box.trigger, false}));
            world_->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            boxShapes_.push_back(std::move(shape));
            statics_.push_back(std::move(object));
        }
        units_.reserve(units.size());
        for (const UnitShapes& unit : units) AddUnit(unit);
    }
    ~RawBulletLevel() {
        for (RawUnit& unit : units_) {
            for (RawSensor& sensor : unit.sensors) world_->removeCollisionObject(sensor.object.get());
            world_->removeRigidBody(unit.body.get());
        }
        for (auto& object : statics_) world_->removeCollisionObject(object.get());
    }
    RawBulletLevel(const RawBulletLevel&) = delete;
    RawBulletLevel& operator=(const RawBulletLevel&) = delete;

    int Units() const { return static_cast<int>(units_.size()) - 1; }
    int Pairs() { return broadphase_.getOverlappingPairCache()->getNumOverlappingPairs(); }
    int Touching() const { return touching_; }

    void Frame() {
        accumulated_ += kFrame;
        while (accumulated_ >= fixedStep_) {
            accumulated_ -= fixedStep_;
            Step();
        }
    }

private:
    void AddUnit(const UnitShapes& shapes) {
        const int index = static_cast<int>(units_.size());
        RawUnit& unit = units_.emplace_back();
        const float cylinder = std::max(shapes.height - 2.0f * shapes.radius, 0.0f);
        unit.capsule = std::make_unique<btCapsuleShape>(shapes.radius, cylinder);
        btVector3 inertia(0, 0, 0);
        unit.capsule->calculateLocalInertia(shapes.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(shapes.mass, nullptr, unit.capsule.get(), inertia);
        unit.body = std::make_unique<btRigidBody>(info);
        const glm::vec3 centre = shapes.position + shapes.center;
        unit.offset = btVector3(shapes.center.x, shapes.center.y, shapes.center.z);
        unit.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(centre.x, centre.y, centre.z)));
        unit.body->setAngularFactor(btVector3(0, 0, 0));
        unit.body->setFlags(unit.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        unit.body->setDamping(0.0f, 0.0f);
        unit.body->setSleepingThresholds(0.05f, 0.05f);
        unit.body->setUserPointer(&infos_.emplace_back(RawInfo{index, shapes.layer, false, true}));
        world_->addRigidBody(unit.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        for (const UnitShapes::Sphere& sphere : shapes.spheres) {
            RawSensor sensor;
            sensor.shape = std::make_unique<btSphereShape>(sphere.radius);
            sensor.object = std::make_unique<btCollisionObject>();
            sensor.object->setCollisionShape(sensor.shape.get());
            sensor.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                             btCollisionObject::CF_KINEMATIC_OBJECT);
            sensor.object->setActivationState(DISABLE_DEACTIVATION);
            sensor.offset = btVector3(sphere.offset.x, sphere.offset.y, sphere.offset.z) - unit.offset;
            sensor.object->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), unit.body->getWorldTransform().getOrigin() + sensor.offset));
            sensor.object->setUserPointer(&infos_.emplace_back(RawInfo{index, sphere.layer, true, false}));
            world_->addCollisionObject(sensor.object.get(), btBroadphaseProxy::DefaultFilter,
                                       btBroadphaseProxy::AllFilter);
            unit.sensors.push_back(std::move(sensor));
        }
    }

    void Step() {
        if (units_.empty()) return;
        // Every zombie walks to the player and stops 1 m from it.
        const btVector3 player = units_[0].body->getWorldTransform().getOrigin();
        for (std::size_t i = 1; i < units_.size(); ++i) {
            btRigidBody& body = *units_[i].body;
            btVector3 towards = player - body.getWorldTransform().getOrigin();
            towards.setY(0);
            const btScalar distance = towards.length();
            body.setLinearVelocity(distance > 1.0f ? towards * (kWalkSpeed / distance) : btVector3(0, 0, 0));
            body.activate(true);
        }
        world_->stepSimulation(fixedStep_, 0, fixedStep_);
        for (RawUnit& unit : units_) {
            const btVector3 at = unit.body->getWorldTransform().getOrigin();
            for (RawSensor& sensor : unit.sensors) {
                sensor.object->getWorldTransform().setOrigin(at + sensor.offset);
                world_->updateSingleAabb(sensor.object.get());
            }
        }
        // The pairs that touch, as a game reads them for its callbacks.
        touching_ = 0;
        const int manifolds = dispatcher_.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold& m = *dispatcher_.getManifoldByIndexInternal(i);
            for (int j = 0; j < m.getNumContacts(); ++j)
                if (m.getContactPoint(j).getDistance() < 0.01f) {
                    ++touching_;
                    break;
                }
        }
    }

    static constexpr float kWalkSpeed = 1.5f;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    RawFilter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btBoxShape>> boxShapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<RawInfo> infos_;
    std::vector<RawUnit> units_;
    float fixedStep_ = 0.02f;
    float accumulated_ = 0.0f;
    int touching_ = 0;
};

void BM_RawBullet(benchmark::State& state, int zombies) {
    RawBulletLevel level(zombies);
    for (int i = 0; i < kWarmFrames; ++i) level.Frame();
    double cpuNs = 0;
    double pairs = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const double start = ThreadCpuNs();
            level.Frame();
            cpuNs += ThreadCpuNs() - start;
            pairs += level.Pairs();
        }
    }
    Results()["BM_RawBullet_" + std::to_string(zombies)].push_back(cpuNs / kFrames);
    state.counters["zombies"] = level.Units();
    state.counters["ns_per_frame"] = cpuNs / kFrames;
    state.counters["pairs_per_step"] = pairs / kFrames;
    state.counters["touching"] = level.Touching();
}

constexpr int kSizes[] = {10, 50, 100, 200};

}  // namespace

int main(int argc, char** argv) {
    for (int size : kSizes) {
        const std::string n = std::to_string(size);
        benchmark::RegisterBenchmark(("BM_BusyLevel_" + n).c_str(), BM_BusyLevel, size)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RawBullet_" + n).c_str(), BM_RawBullet, size)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    if (!bench::RunSpecified(argc, argv)) return 1;
    double ours[4] = {};
    double floor[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(kSizes[i]);
        ours[i] = Median(Results()["BM_BusyLevel_" + n]) * 1e-6;
        floor[i] = Median(Results()["BM_RawBullet_" + n]) * 1e-6;
        if (ours[i] <= 0 || floor[i] <= 0) continue;
        const double ratio = ours[i] / floor[i];
        const bool judged = kSizes[i] == kTargetZombies;
        const bool met = ratio <= kTargetRatio && ours[i] <= kTargetMs;
        std::printf("%d zombies: %.3f ms per frame, the raw Bullet floor %.3f ms, ratio %.2f%s\n", kSizes[i], ours[i],
                    floor[i], ratio,
                    judged ? (met ? " (targets: 1.5, 2 ms)" : " (targets: 1.5, 2 ms)  OVER TARGET") : "");
    }
    if (ours[0] > 0 && floor[0] > 0 && ours[3] > 0 && floor[3] > 0) {
        const double growth = ours[3] / ours[0];
        const double floorGrowth = floor[3] / floor[0];
        std::printf("from 10 to 200 zombies: ours x%.1f, the floor x%.1f%s\n", growth, floorGrowth,
                    growth <= floorGrowth ? "" : "  OVER TARGET");
    }
    benchmark::Shutdown();
    return 0;
}
