// Zones: 50 spike traps of the sample content (the zone with its five
// components: trigger, damage cycle, animation, effects and look-at), each
// with a player standing in it, and 100 zombies walking to and fro through
// 20 mud puddles, for 120 frames of 1/64 s through the frame driver (the
// physics step's trigger events, the update loop, the routines and the
// tweens). Against it, in the same run, the same scene of colliders and
// bodies without the zone components, with a plain loop doing the zones'
// arithmetic on the same data: each trap's countdowns switching its spikes'
// collider, its look point and constraint weight, and each walker's
// containment in each puddle with its multiplier taken and given back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "level_objects/zones/base_zone.hpp"
#include "level_objects/zones/zone.hpp"
#include "level_objects/zones/zone_components.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/enemy.hpp"

namespace {

constexpr int kTraps = 50;
constexpr int kPuddles = 20;
constexpr int kWalkers = 100;
constexpr int kFrames = 120;
// A power of two, so a walker's step of 4 / 64 = 0.0625 is exact in a float and its positions
// gather no rounding error.
constexpr float kStep = 1.0f / 64.0f;
constexpr float kWalkSpeed = 4.0f;
constexpr float kLane = 120.0f;  // the walkers' lane: x from 0 to kLane and back

// The "2" here and the 2.0 that main passes to PrintRatio are one target written twice; change
// them together.
const bool kRow = bench::ReportRow("zones, 50 traps and 100 walkers through 20 puddles, 120 frames", "BM_Zones",
                                   "BM_PlainZones", "2", "allocs_per_frame", "0");

// Rows of ten, 12 apart: trap 37 stands at x 84, z 336. Starting at z 300 keeps the traps far from
// the walkers, whose z stays below 2.
glm::vec3 TrapPosition(int i) { return {static_cast<float>(i % 10) * 12.0f, 0.0f, 300.0f + (i / 10) * 12.0f}; }
// Centres run from x 6 to x 120, so the last puddle lies on the lane's turning point.
glm::vec3 PuddlePosition(int i) { return {6.0f + static_cast<float>(i) * 6.0f, 0.0f, 0.0f}; }

// A unit as the zones see one: a kinematic body with a capsule.
template <class T>
T* MakeBody(const char* name, const glm::vec3& at, Units::UnitType type) {
    auto* object = Engine::GameObject::Create(name);
    // Kept inactive while it is put together, so that by the time it is switched on at the end its
    // collider is sized and its unit fields are filled in.
    object->SetActive(false);
    object->transform()->SetPosition(at);
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    // With half the height as its centre the capsule stands on the object's position, reaching
    // from y 0 to 1.8.
    capsule->center = {0, 0.9f, 0};
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    T* unit = object->AddComponent<T>();
    // Marker is no BaseObject, so for the plain scene these assignments are not compiled and the
    // type argument goes unused.
    if constexpr (std::is_base_of_v<Units::BaseObject, T>) {
        unit->unitType = type;
        unit->rigidbody = body;
        unit->collider = capsule;
    }
    object->SetActive(true);
    return unit;
}

// Walks to and fro along the lane.
struct Walker {
    Engine::Transform* transform = nullptr;
    float x = 0.0f;
    float direction = 1.0f;
    // x may pass an end by one step, and the turn then takes effect on the next call: 120.0625
    // flips the direction and the next step lands on exactly 120, which is not past the end. A
    // walker still outside after that step would flip again and stay stuck there. The z is read
    // back from the transform, so it keeps its starting value.
    void Walk() {
        x += direction * kWalkSpeed * kStep;
        if (x > kLane || x < 0.0f) direction = -direction;
        transform->SetPosition({x, 0.0f, transform->position().z});
    }
};

// Gives MakeBody a component to add where the plain scene needs a body without unit logic.
class Marker : public Engine::Behaviour {};

struct Fixture {
    Fixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        // The physics step is made as long as the frame that Step passes to the driver; the two
        // must stay equal for frames and physics steps to match one to one.
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        for (int i = 0; i < kTraps; ++i) {
            Engine::GameObject* trap = Engine::Instantiate(Engine::Resources::LoadTemplate("level_objects/SpikeTrap"));
            trap->transform()->SetPosition(TrapPosition(i));
            // An Enemy object whose unitType is set to Player, standing 0.3 to the side of the
            // trap's centre.
            MakeBody<Units::Enemy>("Player", TrapPosition(i) + glm::vec3(0.3f, 0, 0), Units::UnitType::Player);
        }
        for (int i = 0; i < kPuddles; ++i)
            Engine::Instantiate(Engine::Resources::LoadTemplate("level_objects/MudPuddle"))
                ->transform()
                ->SetPosition(PuddlePosition(i));
        for (int i = 0; i < kWalkers; ++i) {
            auto* zombie =
                MakeBody<Units::Enemy>("Zombie", {static_cast<float>(i), 0, 0.02f * i}, Units::UnitType::Zombie);
            // Even walkers start up the lane and odd ones down it, from x 0 to 99, one apart. The
            // plain scene uses the same starts and directions, so both loads match.
            walkers.push_back(Walker{zombie->transform(), static_cast<float>(i), i % 2 == 0 ? 1.0f : -1.0f});
            zombies.push_back(zombie);
        }
        for (int i = 0; i < kFrames; ++i) Step();  // the traps wake, first-use storage in place
    }
    ~Fixture() { Engine::Platform::Reset(); }
    // The walkers move before the driver steps, so the frame's physics works with their new
    // places.
    void Step() {
        for (Walker& walker : walkers) walker.Walk();
        Engine::FrameDriver::StepFrames(1, kStep);
    }
    // Reported as a counter by both benchmarks, so the walkers' slowing can be compared between
    // the two scenes.
    float Speeds() const {
        float sum = 0;
        for (const Units::Enemy* zombie : zombies) sum += zombie->CurrentSpeedMultiplier;
        return sum;
    }
    std::vector<Walker> walkers;
    std::vector<Units::Enemy*> zombies;
};

// A slot that can be emptied, not a plain static fixture, because both fixtures build their scene
// in the same global platform and reset it when destroyed. The zone scene must be gone before the
// plain one is built.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

// The same bodies and colliders, with the zones' arithmetic written plainly.
struct PlainTrap {
    // The constructor fills the first three fields by position (spikes, player, look), so their
    // order matters; the rest start from their defaults.
    Engine::Collider* spikes = nullptr;
    glm::vec3 player{0.0f};
    glm::vec3 look{0.0f};
    float weight = 0.0f;
    float countdown = 0.3f;
    int phase = 0;  // 0 attack wait, 1 activation, 2 active
};
struct PlainWalker {
    Walker walker;
    float multiplier = 1.0f;
    // What each puddle took from the multiplier, kept so that leaving gives back that same amount
    // and not a share of the current value.
    float lost[kPuddles] = {};
    bool inside[kPuddles] = {};
};

struct PlainFixture {
    PlainFixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        for (int i = 0; i < kTraps; ++i) {
            auto* object = Engine::GameObject::Create("Trap");
            object->transform()->SetPosition(TrapPosition(i));
            auto* near = object->AddComponent<Engine::SphereCollider>();
            near->isTrigger = true;
            near->radius = 4.0f;
            auto* spikes = Engine::GameObject::Create("Spikes");
            spikes->transform()->SetPosition(TrapPosition(i));
            auto* box = spikes->AddComponent<Engine::BoxCollider>();
            box->isTrigger = true;
            box->size = {2, 1, 2};
            MakeBody<Marker>("Player", TrapPosition(i) + glm::vec3(0.3f, 0, 0), Units::UnitType::Player);
            traps.push_back(
                PlainTrap{box, TrapPosition(i) + glm::vec3(0.3f, 0, 0), TrapPosition(i) + glm::vec3(0, 1, 2)});
        }
        for (int i = 0; i < kPuddles; ++i) {
            auto* object = Engine::GameObject::Create("Puddle");
            object->transform()->SetPosition(PuddlePosition(i));
            auto* box = object->AddComponent<Engine::BoxCollider>();
            box->isTrigger = true;
            box->center = {0, 0.5f, 0};
            box->size = {4, 1, 3};
        }
        for (int i = 0; i < kWalkers; ++i) {
            auto* zombie = MakeBody<Marker>("Zombie", {static_cast<float>(i), 0, 0.02f * i}, Units::UnitType::Zombie);
            PlainWalker walker;
            walker.walker = Walker{zombie->transform(), static_cast<float>(i), i % 2 == 0 ? 1.0f : -1.0f};
            walkers.push_back(walker);
        }
        // As many frames ahead of the measurement as the zone scene runs, so both start from the
        // same point in the walk.
        for (int i = 0; i < kFrames; ++i) Step();
    }
    ~PlainFixture() { Engine::Platform::Reset(); }
    void Step() {
        for (PlainWalker& w : walkers) {
            w.walker.Walk();
            for (int p = 0; p < kPuddles; ++p) {
                const float dx = w.walker.x - PuddlePosition(p).x;
                // Half the puddle's width of 4 plus the capsule's radius of 0.3, so a walker
                // counts as inside once its side touches the box. Puddle 0, at x 6, holds walkers
                // between 3.7 and 8.3. Only x is compared.
                const bool in = dx > -2.3f && dx < 2.3f;
                // Acts only on the frame of entering or leaving, told by last frame's flag. A
                // walker at 1 drops to 0.5 on entry and returns to 1 on leaving; puddles are 6
                // apart and reach 2.3 each way, so it is in one at most.
                if (in && !w.inside[p]) {
                    w.lost[p] = w.multiplier * 0.5f;
                    w.multiplier -= w.lost[p];
                } else if (!in && w.inside[p]) {
                    w.multiplier += w.lost[p];
                }
                w.inside[p] = in;
            }
        }
        for (PlainTrap& trap : traps) {
            // Covers 4 / 64 of the remaining distance a frame, so the point slows as it nears the
            // player. The weight closes 2 / 64 of its gap to 1 in the same way: 0.03125 after one
            // frame, about 0.0615 after two.
            trap.look += (trap.player - trap.look) * std::clamp(4.0f * kStep, 0.0f, 1.0f);
            trap.weight += (1.0f - trap.weight) * std::clamp(2.0f * kStep, 0.0f, 1.0f);
            trap.countdown -= kStep;
            // What follows runs only when a countdown ends; work needed on every frame belongs
            // above this line.
            if (trap.countdown > 0) continue;
            trap.phase = (trap.phase + 1) % 3;
            // The new wait replaces the old one, so time overrun is not carried on. The first 0.3
            // s ends on frame 20, the 0.4 s activation 26 frames later, and the spikes then stay
            // enabled for 0.5 s, exactly 32 frames.
            trap.countdown = trap.phase == 0 ? 1.5f : trap.phase == 1 ? 0.4f : 0.5f;
            trap.spikes->SetEnabled(trap.phase == 2);
        }
        // The driver still steps the same colliders and bodies, so the ratio sets the zone
        // components against the arithmetic and not against an empty scene.
        Engine::FrameDriver::StepFrames(1, kStep);
    }
    float Speeds() const {
        float sum = 0;
        for (const PlainWalker& w : walkers) sum += w.multiplier;
        return sum;
    }
    std::vector<PlainTrap> traps;
    std::vector<PlainWalker> walkers;
};

void Report(benchmark::State& state, long allocations, float speeds) {
    // An iteration is kFrames frames, so the count is divided by both to give a figure per frame.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kFrames);
    state.counters["walker_speed_sum"] = speeds;
}

void BM_Zones(benchmark::State& state) {
    std::unique_ptr<Fixture>& f = SharedSlot();
    // Built outside the timed loop and kept between calls, as the library may call this function
    // several times to settle its iteration count. Walkers and traps go on from where the last
    // call left them.
    if (f == nullptr) f = std::make_unique<Fixture>();
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) f->Step();
    Report(state, bench::AllocationCount() - before, f->Speeds());
}
BENCHMARK(BM_Zones)->Unit(benchmark::kMillisecond);

void BM_PlainZones(benchmark::State& state) {
    // Must come before the plain fixture is built: destroying the zone scene resets the platform,
    // which would take a newer scene with it. The empty slot also makes a later BM_Zones build its
    // scene afresh.
    SharedSlot().reset();
    PlainFixture f;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f.Step();
        benchmark::ClobberMemory();
    }
    Report(state, bench::AllocationCount() - before, f.Speeds());
}
BENCHMARK(BM_PlainZones)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    // Frees the zone scene while main is still running, for runs in which BM_PlainZones did not
    // come last to empty the slot, such as a filtered one.
    SharedSlot().reset();
    bench::PrintRatio(reporter, "BM_Zones", "BM_PlainZones",
                      "zones, 50 spike traps and 100 walkers through 20 mud puddles, 120 frames",
                      "baseline (the same colliders, the zones' arithmetic in a plain loop)", 2.0);
    benchmark::Shutdown();
    return 0;
}
