// The busy level: the sample level shop_01 as the game's own start-up makes
// it, with 10, 50, 100 and 200 zombies that the benchmark places on a grid
// over the floor (the free cells nearest the player, 1.8 m apart; the
// level's six zombies among them, the rest spawned by copies of its
// presets that spawn at their start), the player standing where they
// reach it. Nobody dies: every unit's health is made too large for the
// run, so the zombies crowd round the player and fight. After a warm-up,
// 600 frames of 1/60 s are timed in the main thread's CPU time, with the
// physics world's pairs per step, the pairs that touch, the bodies it
// steps and those it keeps out (the living units' ragdoll bones), and the
// heap allocations of the frames in which no unit was spawned or killed.
//
// Beside it, in the same run: a raw Bullet world of the same bodies with
// the same shapes at the same places, copied from the game at the end of
// its warm-up (every enabled collider: a rigidbody with its solid colliders
// as one body, dynamic or kinematic as in the game, its trigger colliders
// as sensor objects that follow it, the static colliders as static
// objects), its pairs filtered at the broadphase by the game's pair rules
// and the project's layer matrix (settings/PhysicsSettings.json), stepped
// at the game's fixed rate, each zombie pushed towards the player, and its
// contact manifolds read after every step for the pairs that touch: the
// floor that any game on Bullet pays for these bodies.
//
// Targets: at 100 zombies a frame costs at most 1.5 times the floor and at
// most 2 ms; from 10 to 200 zombies the game's cost grows no faster than
// the floor's (printed as the two factors, and as what each zombie added
// costs either side); no allocation in a frame without a spawn or a kill.
//
// The second row, the level's full load: the same level with 100 zombies
// chasing the player on the navigation mesh, the player's pistol firing
// bullets at them, 30 of them burning or bleeding, 200 more presets in the
// camera field (they wait for a listener, so they never spawn), the level's
// wave started as the timing begins (its four zombies come during it, and
// the wave is saved every 0.2 s while they live), damage numbers over the
// hit units and their health bars. After 300 frames of warm-up, 1,200
// frames of 1/60 s are timed one by one (mean and 99th percentile), with
// the allocations of the frames without a spawn or a kill, and those of the
// spawn frames apart (a spawn's frame and the two after it, in which the
// new unit starts and its body joins the world: the wave makes its units,
// it does not take them from the pool). Beside it, in the same run: the same units, pistol
// and modificators without the level runtime's per-frame parts (no extra
// presets, no camera field, no wave or its saves, no damage numbers).
// Target: at most 1.3 times that baseline; no allocation in a quiet frame.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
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
#include "app/scenario_data_directory.hpp"
#include "app/start_hooks.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/modificators/modificators_manager.hpp"
#include "combat/modificators/weapon_modificators.hpp"
#include "combat/weapon.hpp"
#include "core/update/update_manager.hpp"
#include "cpu_time.hpp"
#include "level/base_level_manager.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level/level.hpp"
#include "level/presets/base_spawner.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/occlusion_field.hpp"
#include "platform/async/task.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/di/project_context.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/physics_statistics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/random.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"

namespace {

constexpr int kWarmFrames = 240;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 1.8f;
constexpr float kHealth = 1.0e9f;
constexpr int kTargetZombies = 100;
constexpr double kTargetRatio = 1.5;
constexpr double kTargetMs = 2.0;
// Colliders closer than this touch (the game's contact offset).
constexpr float kContactOffset = 0.01f;

const bool kRow10 = bench::ReportRow("busy level, 10 zombies, per frame", "BM_BusyLevel_10#ns_per_frame",
                                     "BM_RawBullet_10#ns_per_frame", "-", "allocs", "0");
const bool kRow50 = bench::ReportRow("busy level, 50 zombies, per frame", "BM_BusyLevel_50#ns_per_frame",
                                     "BM_RawBullet_50#ns_per_frame", "-", "allocs", "0");
const bool kRow100 = bench::ReportRow("busy level, 100 zombies, per frame", "BM_BusyLevel_100#ns_per_frame",
                                      "BM_RawBullet_100#ns_per_frame", "1.5", "allocs", "0");
// The second row's load.
constexpr int kWaveWarmFrames = 300;
constexpr int kWaveFrames = 1200;
constexpr int kWaveZombies = 100;
constexpr int kBurning = 30;
constexpr int kFieldPresets = 200;
constexpr double kWaveTargetRatio = 1.3;

const bool kWaveRow =
    bench::ReportRow("busy level with its runtime, 100 zombies, per frame", "BM_BusyLevelRuntime_100#ns_per_frame",
                     "BM_BusyLevelUnits_100#ns_per_frame", "1.3", "allocs", "0");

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

// ---------------------------------------------------------------- the places

// A solid box collider of the level's template that no rigidbody carries.
struct StaticBox {
    glm::vec3 center;
    glm::quat rotation;
    glm::vec3 halfExtents;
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
            if (box == nullptr || box->isTrigger) continue;
            const Engine::Transform& t = *object.transform();
            const glm::vec3 scale = t.lossyScale();
            boxes.push_back({t.position() + t.rotation() * (box->center * scale), t.rotation(),
                             glm::abs(box->size * scale) * 0.5f});
        }
    }
    const Engine::Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectBoxes(*t.GetChild(i)->gameObject(), boxes);
}

// The solid boxes of shop_01 as its template places them.
std::vector<StaticBox> LevelBoxes() {
    std::vector<StaticBox> boxes;
    if (const Engine::GameObject* level = Engine::Resources::LoadTemplate("levels/Shop01")) CollectBoxes(*level, boxes);
    return boxes;
}

// Whether a unit's capsule standing at `place` is clear of every solid box.
bool Free(const glm::vec3& place, const std::vector<StaticBox>& boxes) {
    constexpr float kClearance = 0.45f;
    for (const StaticBox& box : boxes) {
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

// ---------------------------------------------------------------- the game's world, copied

// One body of the game's world: a rigidbody's object pose and settings.
struct BodyCopy {
    enum class Role { Other, Player, Zombie };
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    Engine::RigidbodyConstraints constraints = Engine::RigidbodyConstraints::None;
    Role role = Role::Other;
};

// One collider of the game's world: its shape with the sizes the game's
// world makes of it (scale applied), its shape's world pose, its kind and
// layer, and the body it moves with.
struct ColliderCopy {
    Engine::ColliderShape shape = Engine::ColliderShape::Box;
    glm::vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;          // sphere and capsule
    float cylinder = 0.0f;        // capsule: between its cap centres
    int axis = 1;                 // capsule
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool trigger = false;
    int layer = 0;
    int body = -1;  // in WorldCopy::bodies; -1 a static collider
};

// An object's pose in one frame.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct WorldCopy {
    std::vector<BodyCopy> bodies;
    std::vector<ColliderCopy> colliders;
    int meshes = 0;  // mesh colliders, which the raw world leaves out
    // While the game runs: the rigidbodies the bodies were copied from.
    std::vector<Engine::Ref<Engine::Rigidbody>> sources;
    // The bodies' object poses at the end of each frame after the copy, one
    // list per frame, in the order of `bodies`.
    std::vector<std::vector<Pose>> path;

    // Adds the poses of the bodies at the end of this frame.
    void RecordFrame() {
        std::vector<Pose>& poses = path.emplace_back(bodies.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const Engine::Rigidbody* rigidbody = sources[i].Get();
            poses[i] =
                rigidbody != nullptr
                    ? Pose{rigidbody->transform()->position(), rigidbody->transform()->rotation()}
                    : (path.size() > 1 ? path[path.size() - 2][i] : Pose{bodies[i].position, bodies[i].rotation});
        }
    }
};

float Largest(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Every enabled collider of an active object of the running game, with the
// rigidbodies they move with.
WorldCopy CopyWorld(const Engine::Rigidbody* player, const std::vector<Engine::Ref<Units::Enemy>>& zombies) {
    WorldCopy copy;
    std::map<const Engine::Rigidbody*, int> bodies;
    auto bodyOf = [&](Engine::Rigidbody* rigidbody) {
        if (rigidbody == nullptr) return -1;
        auto [it, added] = bodies.emplace(rigidbody, static_cast<int>(copy.bodies.size()));
        if (!added) return it->second;
        copy.sources.emplace_back(rigidbody);
        BodyCopy& body = copy.bodies.emplace_back();
        const Engine::Transform& t = *rigidbody->transform();
        body.position = t.position();
        body.rotation = t.rotation();
        body.mass = rigidbody->mass;
        body.kinematic = rigidbody->isKinematic;
        body.useGravity = rigidbody->useGravity;
        body.constraints = rigidbody->constraints;
        if (rigidbody == player) body.role = BodyCopy::Role::Player;
        for (const Engine::Ref<Units::Enemy>& zombie : zombies)
            if (zombie && zombie->MainRigidbody() == rigidbody) body.role = BodyCopy::Role::Zombie;
        return it->second;
    };
    for (Engine::Collider* collider : Engine::FindObjectsByType<Engine::Collider>()) {
        if (!collider->enabled()) continue;
        ColliderCopy c;
        c.shape = collider->shape();
        const Engine::Transform& t = *collider->transform();
        const glm::vec3 scale = glm::abs(t.lossyScale());
        glm::vec3 center(0.0f);
        switch (collider->shape()) {
            case Engine::ColliderShape::Box: {
                const auto& box = static_cast<const Engine::BoxCollider&>(*collider);
                center = box.center;
                c.halfExtents = glm::abs(box.size) * scale * 0.5f;
                break;
            }
            case Engine::ColliderShape::Sphere: {
                const auto& sphere = static_cast<const Engine::SphereCollider&>(*collider);
                center = sphere.center;
                c.radius = std::abs(sphere.radius) * Largest(scale);
                break;
            }
            case Engine::ColliderShape::Capsule: {
                const auto& capsule = static_cast<const Engine::CapsuleCollider&>(*collider);
                center = capsule.center;
                c.axis = std::clamp(capsule.direction, 0, 2);
                c.radius = std::abs(capsule.radius) * std::max(scale[(c.axis + 1) % 3], scale[(c.axis + 2) % 3]);
                const float height = std::max(std::abs(capsule.height) * scale[c.axis], 2.0f * c.radius);
                c.cylinder = height - 2.0f * c.radius;
                break;
            }
            case Engine::ColliderShape::Mesh:
                ++copy.meshes;
                continue;
        }
        c.position = t.position() + t.rotation() * (center * t.lossyScale());
        c.rotation = t.rotation();
        c.trigger = collider->isTrigger;
        c.layer = collider->gameObject()->layer();
        c.body = bodyOf(collider->attachedRigidbody());
        copy.colliders.push_back(c);
    }
    return copy;
}

// ---------------------------------------------------------------- the game

// What runs beside the zombies: nothing more (the first row); the pistol
// and the modificators (the second row's baseline); those and the level
// runtime's per-frame parts (the second row).
enum class Load { Physics, Units, Runtime };

class BusyLevel {
public:
    explicit BusyLevel(int zombies, Load load = Load::Physics) : data_(""), load_(load) {
        Engine::Platform::Reset();
        Engine::Log::SetEcho(false);
        Engine::DataDirectory::Set(data_.Path());
        Game::Prepare(HF_CONTENT_DIR);
        Engine::DevicePrefs::OpenInMemory();
        Engine::Random::InitState(1);
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* l) { level_ = l; });
        Game::RunStartHooks();
        Engine::SceneManager::LoadScene(0);
        Core::UpdateManager::Instance();
        for (int i = 0; i < 1200 && !(level_ && Core::UpdateManager::Instance()->CanUpdate()); ++i)
            Engine::FrameDriver::Step(kFrame);
        if (!level_ || level_->CurrentCharacter() == nullptr) return;
        Engine::FrameDriver::StepFrames(2, kFrame);
        Place(zombies);
        if (load_ != Load::Physics) {
            ArmPlayer();
            Burn();
            if (load_ == Load::Runtime)
                AddFieldPresets();
            else
                StopLevelRuntime();
        }
        ready_ = true;
    }
    ~BusyLevel() {
        shown_.Reset();
        spawned_.Reset();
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
    int Zombies() const { return static_cast<int>(zombies_.size()); }
    // Zombies alive, so a frame that killed one shows (the level spawns
    // none while it runs).
    int Alive() const {
        int alive = 0;
        for (const Engine::Ref<Units::Enemy>& enemy : zombies_) alive += enemy && enemy->IsAlive ? 1 : 0;
        return alive;
    }
    void Frame() { Engine::FrameDriver::Step(kFrame); }
    // Starts the level's wave (the second row); its zombies cannot die.
    bool StartWave() {
        auto controllers = Engine::FindObjectsByType<Level::SpawnerLevelController>();
        if (controllers.empty() || controllers[0]->ObjectsSpawner() == nullptr) return false;
        Level::SpawnerLevelController* controller = controllers[0];
        spawned_ = controller->ObjectsSpawner()->OnSpawn.Subscribe([this](Units::BaseObject* unit, int, bool) {
            ++spawns_;
            if (auto* enemy = dynamic_cast<Units::Enemy*>(unit)) {
                Immortal(*enemy);
                zombies_.emplace_back(enemy);
            }
        });
        controller->StartSpawn();
        wave_ = Engine::Ref<Level::SpawnerLevelController>(controller);
        return controller->IsSpawning();
    }
    // Units the wave spawned so far.
    int Spawns() const { return spawns_; }
    // Times the wave was written to the saves.
    int WaveWrites() const { return wave_ ? wave_->WriteCount() : 0; }
    int FieldObjects() const {
        return Level::OcclusionField::IsInstanceExist() && Level::OcclusionField::Instance()->enabled()
                   ? Level::OcclusionField::Instance()->RegisteredCount()
                   : 0;
    }
    long DamageNumbers() const { return damageNumbers_; }
    WorldCopy Copy() const { return CopyWorld(level_->CurrentCharacter()->MainRigidbody(), zombies_); }

private:
    // The level's zombies go to the nearest cells, copies of its presets
    // spawn the rest in the others; then nobody can die.
    void Place(int zombies) {
        Units::MainCharacter* player = level_->CurrentCharacter();
        const glm::vec3 centre = player->Position();
        std::vector<glm::vec3> places = GridPlaces(zombies, centre, LevelBoxes());
        // Copies of the presets that spawn at their start, so that each
        // cell gets its zombie in the frames below.
        std::vector<Level::EnemyPreset*> presets = Engine::FindObjectsByType<Level::EnemyPreset>();
        std::erase_if(presets, [](const Level::EnemyPreset* preset) { return !preset->IsSpawnOnStart(); });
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
            // The model's own zombie stands below it: the copy spawns its own.
            for (Units::Enemy* copied : copy->gameObject()->GetComponentsInChildren<Units::Enemy>(true))
                Engine::DestroyImmediate(copied->gameObject());
            copy->saveKey = "busy_level_zombie_" + std::to_string(i);
        }
        for (std::size_t i = places.size(); i < authored.size(); ++i) authored[i]->gameObject()->SetActive(false);
        // The copies spawn at their start.
        Engine::FrameDriver::StepFrames(2, kFrame);
        Immortal(*player);
        for (Units::Enemy* enemy : Engine::FindObjectsByType<Units::Enemy>()) {
            Immortal(*enemy);
            zombies_.emplace_back(enemy);
        }
    }

    static void Immortal(Units::BaseObject& unit) {
        if (auto* health = unit.GetUnitComponent<Units::HealthUnitComponent>()) {
            health->SetMaxHealth(kHealth);
            health->SetHealth(kHealth);
        }
    }

    // A pistol in the player's hand, with ammunition for the whole run: the
    // player aims at the nearest zombie and fires.
    void ArmPlayer() {
        Units::MainCharacter* player = level_->CurrentCharacter();
        auto* weapons = player->gameObject()->GetComponentInChildren<Units::UnitWeaponComponent>(true);
        const Engine::GameObject* pistolTemplate = Engine::Resources::LoadTemplate("weapons/pistol");
        if (weapons == nullptr || pistolTemplate == nullptr) return;
        auto* pistol = Engine::Instantiate(pistolTemplate)->GetComponent<Combat::Weapon>();
        if (pistol == nullptr) return;
        if (Combat::BaseAttackComponent* attack = pistol->attackComponent.Get())
            attack->SetDefaultAttacksCount(1000000);
        weapons->PickWeapon(pistol, false);
    }

    // Burning on half of kBurning zombies, bleeding on the other half, for
    // the whole run.
    void Burn() {
        fire_.modificatorInfo.fireDuration = 1.0e6f;
        bleeding_.modificatorInfo.fireDuration = 1.0e6f;
        Combat::ModificatorsManager& manager = Combat::ModificatorsManager::Instance();
        for (int i = 0; i < kBurning && i < static_cast<int>(zombies_.size()); ++i) {
            Combat::ApplyModificatorData data;
            data.appliedDamageableInfo.damage = 40;
            data.layerMask = ~0;
            Units::Enemy* enemy = zombies_[static_cast<std::size_t>(i)].Get();
            if (enemy == nullptr) continue;
            if (i % 2 == 0)
                manager.TryAddModificatorOnUnit(enemy, nullptr, fire_, data);
            else
                manager.TryAddModificatorOnUnit(enemy, nullptr, bleeding_, data);
        }
    }

    // kFieldPresets presets on a grid round the player, 3 m apart, that the
    // camera field follows: some lie in its box, some enter and leave it as
    // the camera moves. They spawn only when a listener asks (none does).
    void AddFieldPresets() {
        std::vector<Level::EnemyPreset*> presets = Engine::FindObjectsByType<Level::EnemyPreset>();
        if (presets.empty()) return;
        Level::EnemyPreset* model = presets[0];
        const glm::vec3 centre = level_->CurrentCharacter()->Position();
        for (int i = 0; i < kFieldPresets; ++i) {
            const glm::vec3 place =
                centre + glm::vec3(static_cast<float>(i % 20 - 10) * 3.0f, 0.0f, static_cast<float>(i / 20 - 5) * 3.0f);
            auto* copy = Engine::Instantiate(model, place, glm::quat(1, 0, 0, 0), model->transform()->parent());
            for (Units::Enemy* copied : copy->gameObject()->GetComponentsInChildren<Units::Enemy>(true))
                Engine::DestroyImmediate(copied->gameObject());
            copy->saveKey = "busy_level_field_" + std::to_string(i);
            copy->spawnType = Level::SpawnType::ManualOcclusion;
            copy->shouldSpawnOnNewLogicForce = true;
            copy->Initialize();
        }
        if (auto managers = Engine::FindObjectsByType<Level::InGameNotificationManager>(); !managers.empty())
            shown_ = managers[0]->OnDamageNumberShown.Subscribe(
                [this](Units::BaseObject*, UI::DamageNotificationItem*) { ++damageNumbers_; });
    }

    // The baseline: the camera field, the wave controller and the damage
    // numbers stop; units, pistol and modificators run as in the full load.
    void StopLevelRuntime() {
        if (Level::OcclusionField::IsInstanceExist()) Level::OcclusionField::Instance()->SetEnabled(false);
        for (auto* controller : Engine::FindObjectsByType<Level::SpawnerLevelController>())
            controller->SetEnabled(false);
        for (auto* component : Engine::FindObjectsByType<Units::DamageNotificationUnitComponent>())
            component->SetManager(nullptr);
        for (auto* manager : Engine::FindObjectsByType<Level::InGameNotificationManager>()) manager->SetEnabled(false);
    }

    Game::ScenarioDataDirectory data_;
    Load load_;
    Engine::Subscription created_;
    Engine::Subscription spawned_;
    Engine::Subscription shown_;
    Engine::Ref<Level::Level> level_;
    Engine::Ref<Level::SpawnerLevelController> wave_;
    std::vector<Engine::Ref<Units::Enemy>> zombies_;
    Combat::FireModificator fire_;
    Combat::BleedingModificator bleeding_;
    int spawns_ = 0;
    long damageNumbers_ = 0;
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
    double touching = 0;
    double stepped = 0;
    double parked = 0;
    long quietAllocations = 0;
    int quietFrames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const int alive = level.Alive();
            const long allocationsBefore = bench::AllocationCount();
            const double start = bench::ThreadCpuNs();
            level.Frame();
            cpuNs += bench::ThreadCpuNs() - start;
            const long allocations = bench::AllocationCount() - allocationsBefore;
            const Engine::PhysicsStatistics statistics = Engine::GetPhysicsStatistics();
            pairs += statistics.broadphasePairs;
            emptyPairs += statistics.emptyShapePairs;
            touching += statistics.trackedPairs;
            stepped += statistics.steppedBodies;
            parked += statistics.parkedBodies;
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
    state.counters["touching_pairs"] = touching / kFrames;
    state.counters["stepped_bodies"] = stepped / kFrames;
    state.counters["parked_bodies"] = parked / kFrames;
    state.counters["quiet_frames"] = quietFrames;
    state.counters["allocs"] = quietFrames > 0 ? static_cast<double>(quietAllocations) / quietFrames : 0.0;
}

// The second row: each frame timed apart, for the mean and the 99th
// percentile.
struct FrameTimes {
    double mean = 0;
    double p99 = 0;
};
std::map<std::string, std::vector<FrameTimes>>& WaveResults() {
    static std::map<std::string, std::vector<FrameTimes>> results;
    return results;
}

void BM_BusyLevelLoad(benchmark::State& state, Load load) {
    BusyLevel level(kWaveZombies, load);
    if (!level.Ready()) {
        state.SkipWithError("shop_01 was not created");
        return;
    }
    for (int i = 0; i < kWaveWarmFrames; ++i) level.Frame();
    if (load == Load::Runtime && !level.StartWave()) {
        state.SkipWithError("shop_01's wave did not start");
        return;
    }
    std::vector<double> frames;
    frames.reserve(kWaveFrames);
    long quietAllocations = 0;
    int quietFrames = 0;
    long spawnAllocations = 0;
    int spawnFrames = 0;
    int spawnWindow = 0;
    const int writesBefore = level.WaveWrites();
    for (auto _ : state) {
        for (int i = 0; i < kWaveFrames; ++i) {
            const int alive = level.Alive();
            const int spawns = level.Spawns();
            const long allocationsBefore = bench::AllocationCount();
            const double start = bench::ThreadCpuNs();
            level.Frame();
            const double spent = bench::ThreadCpuNs() - start;
            const long allocations = bench::AllocationCount() - allocationsBefore;
            if (frames.size() < frames.capacity()) frames.push_back(spent);
            // A spawned unit starts in the next frame and its body joins
            // the physics world's joints in the one after: both belong to
            // its spawn.
            if (level.Spawns() != spawns) spawnWindow = 3;
            if (spawnWindow > 0) {
                --spawnWindow;
                spawnAllocations += allocations;
                ++spawnFrames;
            } else if (level.Alive() == alive) {
                quietAllocations += allocations;
                ++quietFrames;
            }
        }
    }
    FrameTimes times;
    for (double ns : frames) times.mean += ns;
    times.mean /= static_cast<double>(std::max<std::size_t>(frames.size(), 1));
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) times.p99 = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    const std::string name = load == Load::Runtime ? "runtime" : "units";
    WaveResults()[name].push_back(times);
    state.counters["zombies"] = level.Zombies();
    state.counters["ns_per_frame"] = times.mean;
    state.counters["p99_ns"] = times.p99;
    state.counters["quiet_frames"] = quietFrames;
    state.counters["allocs"] = quietFrames > 0 ? static_cast<double>(quietAllocations) / quietFrames : 0.0;
    state.counters["spawn_frames"] = spawnFrames;
    state.counters["spawn_allocs"] = spawnFrames > 0 ? static_cast<double>(spawnAllocations) / spawnFrames : 0.0;
    state.counters["field_objects"] = level.FieldObjects();
    state.counters["wave_writes"] = level.WaveWrites() - writesBefore;
    state.counters["damage_numbers"] = static_cast<double>(level.DamageNumbers());
}

// ---------------------------------------------------------------- raw Bullet

// What the broadphase filter knows of a collision object.
struct RawInfo {
    int body = -1;  // -1 for a static object
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
};

// The game world's pair rules (platform/physics/physics.hpp): two shapes
// of one body never meet, nor do two static ones, nor two of which neither
// is a trigger nor dynamic, nor two whose layers the matrix keeps apart.
class RawFilter final : public btOverlapFilterCallback {
public:
    explicit RawFilter(const std::array<std::uint32_t, Engine::LayerMask::kLayerCount>& ignored) : ignored_(ignored) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const RawInfo& a = InfoOf(proxy0);
        const RawInfo& b = InfoOf(proxy1);
        if (a.body < 0 && b.body < 0) return false;
        if (a.body == b.body) return false;
        if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
        return (ignored_[static_cast<std::size_t>(a.layer)] >> b.layer & 1u) == 0;
    }

private:
    static const RawInfo& InfoOf(const btBroadphaseProxy* proxy) {
        return *static_cast<const RawInfo*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }
    std::array<std::uint32_t, Engine::LayerMask::kLayerCount> ignored_;
};

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(position));
}

std::unique_ptr<btCollisionShape> ShapeOf(const ColliderCopy& c) {
    switch (c.shape) {
        case Engine::ColliderShape::Box:
            return std::make_unique<btBoxShape>(ToBt(c.halfExtents));
        case Engine::ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(c.radius);
        case Engine::ColliderShape::Capsule:
            if (c.axis == 0) return std::make_unique<btCapsuleShapeX>(c.radius, c.cylinder);
            if (c.axis == 2) return std::make_unique<btCapsuleShapeZ>(c.radius, c.cylinder);
            return std::make_unique<btCapsuleShape>(c.radius, c.cylinder);
        case Engine::ColliderShape::Mesh:
            break;
    }
    return nullptr;
}

// A sensor object that moves with its body.
struct RawSensor {
    btCollisionObject* object;
    btTransform offset;  // in its body's frame
};

struct RawBody {
    std::unique_ptr<btRigidBody> body;  // none for a rigidbody with triggers only (they stay where they are)
    btTransform fromObject;             // the body's transform in its object's frame
    std::vector<RawSensor> sensors;
    BodyCopy::Role role = BodyCopy::Role::Other;
};

class RawBulletLevel {
public:
    explicit RawBulletLevel(int zombies) {
        // The game's world for this many zombies at the end of its warm-up,
        // and where its bodies went in the frames after: a game is started
        // for them and torn down again.
        std::array<std::uint32_t, Engine::LayerMask::kLayerCount> ignored{};
        {
            BusyLevel game(zombies);
            if (game.Ready()) {
                for (int i = 0; i < kWarmFrames; ++i) game.Frame();
                copy_ = game.Copy();
                for (int i = 0; i < kWarmFrames + kFrames; ++i) {
                    game.Frame();
                    copy_.RecordFrame();
                }
                copy_.sources.clear();
                if (const auto* settings = Engine::Resources::Load<Engine::PhysicsSettings>("PhysicsSettings"))
                    ignored = settings->IgnoredLayers();
                fixedStep_ = Engine::Time::fixedDeltaTime();
            }
        }
        filter_ = std::make_unique<RawFilter>(ignored);
        const WorldCopy& copy = copy_;

        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        world_->setGravity(btVector3(0, -9.81f, 0));
        world_->setForceUpdateAllAabbs(false);
        broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
        infos_.reserve(copy.colliders.size() + copy.bodies.size());
        bodies_.resize(copy.bodies.size());
        for (std::size_t i = 0; i < copy.bodies.size(); ++i) AddBody(static_cast<int>(i), copy);
        for (const ColliderCopy& c : copy.colliders)
            if (c.body < 0 || c.trigger) AddObject(c);
    }
    ~RawBulletLevel() {
        for (auto& object : objects_) world_->removeCollisionObject(object.get());
        for (RawBody& body : bodies_)
            if (body.body) world_->removeRigidBody(body.body.get());
    }
    RawBulletLevel(const RawBulletLevel&) = delete;
    RawBulletLevel& operator=(const RawBulletLevel&) = delete;

    int Zombies() const {
        return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(), [](const RawBody& body) {
            return body.role == BodyCopy::Role::Zombie && body.body;
        }));
    }
    int Meshes() const { return copy_.meshes; }
    int Pairs() { return broadphase_.getOverlappingPairCache()->getNumOverlappingPairs(); }
    int Touching() const { return touching_; }
    // One frame of the game: its fixed steps, in which every body moves to
    // where the game's body was at the end of the frame.
    void Frame() {
        accumulated_ += kFrame;
        int steps = 0;
        for (float left = accumulated_; left >= fixedStep_; left -= fixedStep_) ++steps;
        const std::vector<Pose>* poses = nullptr;
        if (!copy_.path.empty()) poses = &copy_.path[std::min(frame_++, copy_.path.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            accumulated_ -= fixedStep_;
            if (poses != nullptr) Follow(*poses, static_cast<float>(steps - step) * fixedStep_);
            Step();
        }
    }

private:
    // Sets each dynamic body's velocity so that it arrives where its game
    // body was in `time` seconds (turned as that was), and places each
    // kinematic one there.
    void Follow(const std::vector<Pose>& poses, float time) {
        for (std::size_t i = 0; i < bodies_.size() && i < poses.size(); ++i) {
            RawBody& raw = bodies_[i];
            if (!raw.body) continue;
            btRigidBody& body = *raw.body;
            const btTransform target = ToBt(poses[i].position, poses[i].rotation) * raw.fromObject;
            btTransform now = body.getWorldTransform();
            if (body.isKinematicObject()) {
                body.setWorldTransform(target);
                continue;
            }
            now.setBasis(target.getBasis());
            body.setWorldTransform(now);
            body.setLinearVelocity((target.getOrigin() - now.getOrigin()) / time);
            body.activate(true);
        }
    }

    RawInfo* Info(int body, const ColliderCopy& c, bool dynamic) {
        return &infos_.emplace_back(RawInfo{body, c.layer, c.trigger, dynamic});
    }

    // A rigidbody with its solid colliders as one body: the one collider's
    // shape placed where it is, or a compound of several at the object.
    void AddBody(int index, const WorldCopy& copy) {
        const BodyCopy& b = copy.bodies[static_cast<std::size_t>(index)];
        RawBody& raw = bodies_[static_cast<std::size_t>(index)];
        raw.role = b.role;
        std::vector<const ColliderCopy*> solids;
        for (const ColliderCopy& c : copy.colliders)
            if (c.body == index && !c.trigger) solids.push_back(&c);
        if (solids.empty()) return;
        btCollisionShape* shape = nullptr;
        btTransform place;
        if (solids.size() == 1) {
            shapes_.push_back(ShapeOf(*solids[0]));
            shape = shapes_.back().get();
            place = ToBt(solids[0]->position, solids[0]->rotation);
        } else {
            place = ToBt(b.position, b.rotation);
            auto compound = std::make_unique<btCompoundShape>();
            for (const ColliderCopy* c : solids) {
                shapes_.push_back(ShapeOf(*c));
                compound->addChildShape(place.inverse() * ToBt(c->position, c->rotation), shapes_.back().get());
            }
            shape = compound.get();
            shapes_.push_back(std::move(compound));
        }
        const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-7f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        raw.body = std::make_unique<btRigidBody>(info);
        raw.fromObject = ToBt(b.position, b.rotation).inverse() * place;
        btRigidBody& body = *raw.body;
        body.setWorldTransform(place);
        body.setDamping(0.0f, 0.0f);
        body.setSleepingThresholds(0.05f, 0.05f);
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (b.kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        } else if (b.useGravity) {
            body.setGravity(btVector3(0, -9.81f, 0));
        }
        using Engine::HasConstraint;
        using Engine::RigidbodyConstraints;
        auto factor = [&](RigidbodyConstraints frozen) { return HasConstraint(b.constraints, frozen) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                       factor(RigidbodyConstraints::FreezePositionY),
                                       factor(RigidbodyConstraints::FreezePositionZ)));
        body.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                        factor(RigidbodyConstraints::FreezeRotationY),
                                        factor(RigidbodyConstraints::FreezeRotationZ)));
        body.setUserPointer(Info(index, *solids[0], !b.kinematic));
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    // A static collider, or a trigger that follows its body.
    void AddObject(const ColliderCopy& c) {
        shapes_.push_back(ShapeOf(c));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes_.back().get());
        const btTransform place = ToBt(c.position, c.rotation);
        object->setWorldTransform(place);
        int flags = c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        int group = btBroadphaseProxy::DefaultFilter;
        int mask = btBroadphaseProxy::AllFilter;
        if (c.body < 0) {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            group = btBroadphaseProxy::StaticFilter;
            mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        } else {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            object->setActivationState(DISABLE_DEACTIVATION);
            RawBody& body = bodies_[static_cast<std::size_t>(c.body)];
            if (body.body) body.sensors.push_back({object.get(), body.body->getWorldTransform().inverse() * place});
        }
        object->setCollisionFlags(flags);
        object->setUserPointer(Info(c.body, c, false));
        world_->addCollisionObject(object.get(), group, mask);
        objects_.push_back(std::move(object));
    }

    void Step() {
        world_->stepSimulation(fixedStep_, 0, fixedStep_);
        for (RawBody& body : bodies_) {
            if (!body.body) continue;
            for (RawSensor& sensor : body.sensors) {
                sensor.object->setWorldTransform(body.body->getWorldTransform() * sensor.offset);
                world_->updateSingleAabb(sensor.object);
            }
        }
        // The pairs that touch, as a game reads them for its callbacks.
        touching_ = 0;
        const int manifolds = dispatcher_.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold& m = *dispatcher_.getManifoldByIndexInternal(i);
            for (int j = 0; j < m.getNumContacts(); ++j)
                if (m.getContactPoint(j).getDistance() < kContactOffset) {
                    ++touching_;
                    break;
                }
        }
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<RawFilter> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<RawInfo> infos_;
    std::vector<RawBody> bodies_;
    float fixedStep_ = 0.02f;
    float accumulated_ = 0.0f;
    int touching_ = 0;
    WorldCopy copy_;
    std::size_t frame_ = 0;
};

void BM_RawBullet(benchmark::State& state, int zombies) {
    RawBulletLevel level(zombies);
    if (level.Zombies() == 0) {
        state.SkipWithError("shop_01 was not created");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i) level.Frame();
    double cpuNs = 0;
    double pairs = 0;
    double touching = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const double start = bench::ThreadCpuNs();
            level.Frame();
            cpuNs += bench::ThreadCpuNs() - start;
            pairs += level.Pairs();
            touching += level.Touching();
        }
    }
    Results()["BM_RawBullet_" + std::to_string(zombies)].push_back(cpuNs / kFrames);
    state.counters["zombies"] = level.Zombies();
    state.counters["ns_per_frame"] = cpuNs / kFrames;
    state.counters["pairs_per_step"] = pairs / kFrames;
    state.counters["touching_pairs"] = touching / kFrames;
    state.counters["meshes_left_out"] = level.Meshes();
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
    benchmark::RegisterBenchmark("BM_BusyLevelRuntime_100", BM_BusyLevelLoad, Load::Runtime)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BusyLevelUnits_100", BM_BusyLevelLoad, Load::Units)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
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
        // The same growth as the cost of each zombie added.
        const double added = static_cast<double>(kSizes[3] - kSizes[0]);
        std::printf("each zombie added from 10 to 200: ours %.1f us, the floor %.1f us per frame\n",
                    (ours[3] - ours[0]) * 1e3 / added, (floor[3] - floor[0]) * 1e3 / added);
    }
    auto medianOf = [](const std::vector<FrameTimes>& runs, double FrameTimes::*field) {
        std::vector<double> values;
        for (const FrameTimes& run : runs) values.push_back(run.*field * 1e-6);
        return Median(values);
    };
    const auto runtime = WaveResults().find("runtime");
    const auto units = WaveResults().find("units");
    if (runtime != WaveResults().end() && units != WaveResults().end()) {
        const double mean = medianOf(runtime->second, &FrameTimes::mean);
        const double base = medianOf(units->second, &FrameTimes::mean);
        const double ratio = base > 0 ? mean / base : 0;
        std::printf(
            "%d zombies with the level runtime: mean %.3f ms, p99 %.3f ms per frame; without it: mean %.3f ms, "
            "p99 %.3f ms; ratio %.2f (target: at most %g)%s\n",
            kWaveZombies, mean, medianOf(runtime->second, &FrameTimes::p99), base,
            medianOf(units->second, &FrameTimes::p99), ratio, kWaveTargetRatio,
            ratio <= kWaveTargetRatio ? "" : "  OVER TARGET");
    }
    benchmark::Shutdown();
    return 0;
}
