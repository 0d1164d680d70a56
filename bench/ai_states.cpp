// AI routines and patrols: 50 zombies run a routine of a wait of 0.5 s and
// a walk to a drawn point 2 m off (there and back), and 50 zombies walk a
// patrol of three points with a wait of 0.25 s at each, for 600 frames of
// 1/64 s through the update loop's frame and physics-step walks and the
// tweens; the bench moves every unit by its move direction itself, through
// the unit's transform, which it holds as a physics body would. Against
// it, in the same run, the same vector maths over 100 plain structs. The
// allocations are counted in the frames in which no state of a routine
// ended (a state change may make a delayed call).
#include "behaviour/ai/ai_states.hpp"

#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/ai/patrol_movement_unit_component.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/base_object.hpp"

namespace {

constexpr int kRoutineUnits = 50;
constexpr int kPatrolUnits = 50;
constexpr int kFrames = 600;
constexpr float kStep = 1.0f / 64.0f;
constexpr float kSpeed = 2.0f;  // metres per second at a direction of length 1
constexpr float kDelay = 0.5f;
constexpr float kPatrolDelay = 0.25f;
constexpr float kPatrolCoefficient = 0.3f;
constexpr float kSpawnOffset = 0.25f;
constexpr float kStopDistance = 0.2f;

const bool kRow = bench::ReportRow("ai states, 50 routines + 50 patrols, 600 frames", "BM_AiStates", "BM_PlainAiLoop",
                                   "3", "allocs_in_quiet_frames", "0");

class BenchUnit : public Units::BaseObject {};

// Gives the two ends of a walk in turn.
class TwoPointsGetter : public LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter {
public:
    TwoPointsGetter(const glm::vec3& a, const glm::vec3& b) : a(a), b(b) {}
    bool TryGetPosition(glm::vec3& position, glm::quat& rotation) override {
        position = useB ? b : a;
        useB = !useB;
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return true;
    }
    std::shared_ptr<IPositionGetter> Clone() const override { return std::make_shared<TwoPointsGetter>(*this); }
    glm::vec3 a, b;
    bool useB = true;
};

glm::vec3 Home(int unit) {
    return glm::vec3(static_cast<float>(unit % 10) * 10, 0, static_cast<float>(unit / 10) * 10);
}
glm::vec3 PatrolPoint(int point) {
    const glm::vec3 points[] = {{0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
    return points[point];
}

// What the bench's mover moves: a unit and its transform, which the mover
// holds as a physics body holds its object's.
struct MovedUnit {
    Units::BaseObject* unit;
    Engine::Transform* transform;
};

void Move(const MovedUnit& moved) {
    // As the plain loop does: every unit moves by its direction, a standing
    // one by zero (which leaves its transform as it is).
    moved.transform->SetPosition(moved.transform->position() + moved.unit->TargetMoveDirection() * kSpeed * kStep);
}

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        Engine::Time::SetFixedDeltaTime(kStep);
        loop = Core::UpdateManager::Instance();
        delayedCalls.Initialize();
        for (int i = 0; i < kRoutineUnits + kPatrolUnits; ++i) {
            auto* object = Engine::GameObject::Create("Zombie");
            object->SetActive(false);
            object->transform()->SetPosition(Home(i));
            auto* unit = object->AddComponent<BenchUnit>();
            if (i < kRoutineUnits) {
                auto* routine = object->AddComponent<Behaviour::AiBehaviourStatesUnitComponent>();
                unit->unitComponents.emplace_back(routine);
                routine->shouldStartStatesOnUnitNear = false;
                routine->Construct(&delayedCalls);
                auto wait = std::make_shared<Behaviour::DelayState>();
                wait->info.delay = kDelay;
                auto walk = std::make_shared<Behaviour::GoToRandomPosition>();
                walk->info.randomPositionGetter =
                    std::make_shared<TwoPointsGetter>(Home(i), Home(i) + glm::vec3(2, 0, 0));
                wait->OnExit.Add(this, &Fixture::CountExit);
                walk->OnExit.Add(this, &Fixture::CountExit);
                routine->defaultStates = {Behaviour::StatesList{1, {wait, walk}}};
            } else {
                auto* patrol = object->AddComponent<Behaviour::PatrolMovementUnitComponent>();
                unit->unitComponents.emplace_back(patrol);
                patrol->patrolDelay = kPatrolDelay;
                for (int p = 0; p < 3; ++p) {
                    auto* point = Engine::GameObject::Create("Point");
                    point->transform()->SetPosition(Home(i) + PatrolPoint(p));
                    patrol->patrolPoints.emplace_back(point->transform());
                }
            }
            object->SetActive(true);
            unit->Initialize(nullptr);
            unit->UnitSpawned(false);
            units.push_back(MovedUnit{unit, unit->Transform()});
        }
        for (int i = 0; i < kFrames; ++i) Step();  // first-use storage in place
    }
    ~Fixture() {
        delayedCalls.Dispose();
        Engine::Platform::Reset();
    }
    void CountExit() { ++exits; }
    void Step() {
        loop->FixedUpdate();
        for (const MovedUnit& moved : units) Move(moved);
        loop->Update();
        Engine::Tweens::Update(kStep, kStep);
    }

    Core::UpdateManager* loop = nullptr;
    Core::PausedDelayedCallsManager delayedCalls;
    std::vector<MovedUnit> units;
    long exits = 0;
};

std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

// The same work over plain structs: a routine's wait counts down, then its
// walk heads for the far end and back, stopping within the stop distance;
// a patrol hands on the last direction, then waits at or walks to its point.
struct PlainRoutine {
    glm::vec3 position{0.0f}, a{0.0f}, b{0.0f}, target{0.0f}, direction{0.0f};
    bool walking = false, useB = true;
    float left = kDelay;
};
struct PlainPatrol {
    glm::vec3 position{0.0f}, target{0.0f}, direction{0.0f}, given{0.0f};
    glm::vec3 points[3];
    int index = -1;
    float pause = 0;
};

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

struct PlainFixture {
    PlainFixture() {
        for (int i = 0; i < kRoutineUnits; ++i) {
            PlainRoutine r;
            r.position = r.a = Home(i);
            r.b = Home(i) + glm::vec3(2, 0, 0);
            routines.push_back(r);
        }
        for (int i = kRoutineUnits; i < kRoutineUnits + kPatrolUnits; ++i) {
            PlainPatrol p;
            p.position = p.target = Home(i);
            for (int k = 0; k < 3; ++k) p.points[k] = Home(i) + PatrolPoint(k);
            patrols.push_back(p);
        }
    }
    void Step() {
        for (PlainPatrol& p : patrols) {
            p.given = NormalizedOrZero(p.direction) * kPatrolCoefficient;
            if (p.pause > kPatrolDelay) {
                p.pause = 0;
                p.index = (p.index + 1) % 3;
                p.target = p.points[p.index];
            } else if (glm::length(p.position - p.target) < kSpawnOffset) {
                p.pause += kStep;
            } else {
                p.pause = 0;
            }
            p.direction = p.pause == 0 ? p.target - p.position : glm::vec3(0.0f);
        }
        for (PlainPatrol& p : patrols) p.position += p.given * kSpeed * kStep;
        for (PlainRoutine& r : routines) r.position += r.direction * kSpeed * kStep;
        for (PlainRoutine& r : routines) {
            if (!r.walking) {
                r.left -= kStep;
                if (r.left > 0) continue;
                r.walking = true;
                r.target = r.useB ? r.b : r.a;
                r.useB = !r.useB;
                continue;
            }
            const glm::vec3 offset = r.target - r.position;
            if (glm::length(offset) >= kStopDistance) {
                r.direction = NormalizedOrZero(offset);
                continue;
            }
            r.direction = glm::vec3(0.0f);
            r.walking = false;
            r.left = kDelay;
        }
    }
    std::vector<PlainRoutine> routines;
    std::vector<PlainPatrol> patrols;
};

void BM_AiStates(benchmark::State& state) {
    std::unique_ptr<Fixture>& f = SharedSlot();
    if (f == nullptr) f = std::make_unique<Fixture>();
    long quietAllocations = 0;
    long quietFrames = 0;
    const long exitsBefore = f->exits;
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) {
            const long exits = f->exits;
            const long before = bench::AllocationCount();
            f->Step();
            if (f->exits != exits) continue;
            quietAllocations += bench::AllocationCount() - before;
            ++quietFrames;
        }
    state.counters["allocs_in_quiet_frames"] = static_cast<double>(quietAllocations);
    state.counters["quiet_frames_per_run"] = static_cast<double>(quietFrames) / static_cast<double>(state.iterations());
    state.counters["state_exits_per_run"] =
        static_cast<double>(f->exits - exitsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AiStates)->Unit(benchmark::kMillisecond);

void BM_PlainAiLoop(benchmark::State& state) {
    SharedSlot().reset();
    PlainFixture f;
    for (int i = 0; i < kFrames; ++i) f.Step();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f.Step();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_in_quiet_frames"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(BM_PlainAiLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    SharedSlot().reset();
    bench::PrintRatio(reporter, "BM_AiStates", "BM_PlainAiLoop",
                      "ai states, 50 routines and 50 patrols of zombies, 600 frames",
                      "baseline (the same vector maths over 100 plain structs)", 3.0);
    benchmark::Shutdown();
    return 0;
}
