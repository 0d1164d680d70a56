// The unit component model and the unit root's lifecycle: the spawn
// protocol, kill, respawn and destruction reach the components by priority
// (equal priorities shuffled by the model's test hook), the runtime
// components where the contract says, and the events last.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/object/object_api.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Units::BaseObject;

// Handles that BuildUnit returns so a test can reach the unit and the parts it was given. The
// component pointers are non-owning and are only good while the unit exists. The configurations
// are shared, so their counters can still be read after the unit has let go of its own list.
struct Built {
    PlainUnit* unit;
    std::vector<RecordingComponent*> components;
    std::vector<std::shared_ptr<RecordingRuntimeConfig>> configs;
};

// Six components of priorities 50, 0, 45, 1, 50, 50 and two runtime
// configurations (and one that gives none in between).
Built BuildUnit(CallLog& log) {
    // The priorities are listed out of order on purpose: "a" (50) comes before "break" (0), so
    // calls made in order of insertion would fail the ordering checks.
    UnitBuilder<PlainUnit> builder("Unit");
    Built built{builder.unit, {}, {}};
    const std::pair<const char*, int> components[] = {{"a", 50},     {"break", 0}, {"health", 45},
                                                      {"weapon", 1}, {"e", 50},    {"f", 50}};
    for (const auto& [label, priority] : components) built.components.push_back(builder.Record(label, priority, &log));
    // The configuration built with true creates no component. It sits in the middle to show that a
    // gap neither stops the walk nor disturbs the order of r1 and r2.
    built.configs = {std::make_shared<RecordingRuntimeConfig>("r1", &log),
                     std::make_shared<RecordingRuntimeConfig>("none", &log, true),
                     std::make_shared<RecordingRuntimeConfig>("r2", &log)};
    builder.unit->unitRuntimeComponentsConfigs.emplace(built.configs.begin(), built.configs.end());
    builder.Finish();
    return built;
}

// Repeats the table in BuildUnit, and the two must be changed together. Labels that are not unit
// components, such as "r1" or "OnUnitKilled", give -1 and so are never counted among the priority
// 50 entries.
int PriorityOf(const std::string& label) {
    static const std::map<std::string, int> priorities = {{"a", 50},     {"break", 0}, {"health", 45},
                                                          {"weapon", 1}, {"e", 50},    {"f", 50}};
    auto it = priorities.find(label);
    return it == priorities.end() ? -1 : it->second;
}

// Log entries read "label.Call", so "health.Kill" gives "health". An entry without a dot, such as
// "OnUnitKilled", comes back whole, because find returns npos and substr then takes everything.
std::string Label(const std::string& entry) { return entry.substr(0, entry.find('.')); }

class UnitLifecycleTest : public PlatformTest {
protected:
    // Outlives the units (they are destroyed at the end of the test).
    CallLog log;
};

// One row of the phase table: how to bring a fresh unit to the phase, how to run it, and what the
// log must then hold.
struct PhaseCase {
    const char* name;
    // May be null, in which case the phase starts from the unit as BuildUnit left it.
    std::function<void(PlainUnit&)> before;  // brings the unit to the phase's start
    std::function<void(PlainUnit&)> run;
    // Null for the spawn protocol too, which makes two calls per component and is checked in a
    // branch of its own.
    const char* componentCall;              // the call every unit component gets, or null
    std::vector<std::string> runtimeAfter;  // runtime entries after the components, in order
    bool unitKilledLast;
};

TEST_F(UnitLifecycleTest, EachPhaseReachesTheComponentsByPriorityWithEqualPrioritiesShuffled) {
    auto spawn = [](PlainUnit& u) {
        u.InitializeRuntimeComponents();
        u.Initialize(nullptr);
        u.UnitSpawned(true);
    };
    const PhaseCase cases[] = {
        {"spawn protocol", nullptr, spawn, nullptr, {}, false},
        {"kill",
         spawn,
         [](PlainUnit& u) { u.Kill("test", nullptr, Units::DamageableInfo()); },
         "Kill",
         {"r1.Kill", "r2.Kill"},
         true},
        {"respawn", spawn, [](PlainUnit& u) { u.Respawn(); }, "Respawn", {}, false},
        {"destroy",
         spawn,
         [](PlainUnit& u) { Engine::DestroyImmediate(u.gameObject()); },
         nullptr,
         {"r1.Dispose", "r2.Dispose"},
         false},
    };
    for (const PhaseCase& phase : cases) {
        std::set<std::vector<std::string>> equalOrders;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(phase.name) + ", seed " + std::to_string(seed));
            // Enabled before the unit is built, so building, preparation and the phase itself all
            // run under the same seed.
            ObjectModel::EqualPriorityShuffle::Enable(seed);
            log.clear();
            Built built = BuildUnit(log);
            if (phase.before) phase.before(*built.unit);
            // Drops what building and the preparing spawn logged, so that index 0 is the first
            // call of the phase under test.
            log.clear();
            Engine::Subscription killed =
                built.unit->OnUnitKilled.Subscribe([&](BaseObject*, BaseObject*) { log.push_back("OnUnitKilled"); });
            phase.run(*built.unit);

            if (phase.name == std::string("spawn protocol")) {
                // Runtime components first (made and initialised in order, the
                // empty one skipped), then every component's Initialize by
                // priority, then UnitSpawned by priority, then the runtime
                // components' UnitSpawned.
                ASSERT_EQ(log.size(), 2u + 6u + 6u + 2u);
                // The sixteen entries fall into fixed blocks: 0-1 runtime Initialize, 2-7
                // component Initialize, 8-13 component UnitSpawned, 14-15 runtime UnitSpawned.
                EXPECT_EQ(log[0], "r1.Initialize");
                EXPECT_EQ(log[1], "r2.Initialize");
                // Compares neighbours inside one block only, from the pair 2-3 to the pair 6-7.
                // Crossing into the next block would compare a 50 with the 0 that starts it.
                // Less-or-equal lets the three 50s come in any order.
                for (std::size_t i = 2; i + 1 < 8; ++i) {
                    EXPECT_LE(PriorityOf(Label(log[i])), PriorityOf(Label(log[i + 1])));
                }
                for (std::size_t i = 8; i + 1 < 14; ++i) {
                    EXPECT_LE(PriorityOf(Label(log[i])), PriorityOf(Label(log[i + 1])));
                }
                EXPECT_EQ(log[14], "r1.UnitSpawned");
                EXPECT_EQ(log[15], "r2.UnitSpawned");
            } else {
                std::size_t componentCalls = phase.componentCall ? 6u : 0u;
                // Kill expects 6 + 2 + 1 = 9 entries, respawn 6 and destroy 2. It is an ASSERT
                // because the checks below index into the log and would run past its end if it
                // were short.
                ASSERT_EQ(log.size(), componentCalls + phase.runtimeAfter.size() + (phase.unitKilledLast ? 1u : 0u));
                std::set<std::string> reached;
                for (std::size_t i = 0; i < componentCalls; ++i) {
                    EXPECT_EQ(log[i].substr(log[i].find('.') + 1), phase.componentCall);
                    reached.insert(Label(log[i]));
                    if (i + 1 < componentCalls) {
                        EXPECT_LE(PriorityOf(Label(log[i])), PriorityOf(Label(log[i + 1])));
                    }
                }
                // The set drops repeats, so six labels from six entries mean that no component was
                // called twice and none was missed.
                EXPECT_EQ(reached.size(), componentCalls) << "each component once";
                for (std::size_t i = 0; i < phase.runtimeAfter.size(); ++i) {
                    EXPECT_EQ(log[componentCalls + i], phase.runtimeAfter[i]);
                }
                if (phase.unitKilledLast) {
                    EXPECT_EQ(log.back(), "OnUnitKilled");
                }
            }
            // Keeps just the order of "a", "e" and "f". A kill gives three labels, the spawn
            // protocol six, since each component appears once for Initialize and once for
            // UnitSpawned.
            std::vector<std::string> equal;
            for (const std::string& entry : log)
                if (PriorityOf(Label(entry)) == 50) equal.push_back(Label(entry));
            equalOrders.insert(equal);
            // After the destroy phase the unit is already gone and its pointer must not be
            // followed. For the others, the Dispose entries logged here come after the checks and
            // are cleared by the next seed.
            if (std::string(phase.name) != "destroy") Engine::DestroyImmediate(built.unit->gameObject());
        }
        // Destroy logs no unit component, so its set holds one empty order and is left out. The
        // spawn protocol has a null componentCall but does reach the components, hence the test by
        // name.
        if (phase.componentCall != nullptr || std::string(phase.name) == "spawn protocol") {
            EXPECT_GT(equalOrders.size(), 1u) << phase.name << ": the equal priorities came in one order only";
        }
    }
}

TEST_F(UnitLifecycleTest, ComponentStateFollowsInitializeKillAndRespawn) {
    UnitBuilder<PlainUnit> builder("Unit");
    RecordingComponent* component = builder.Record("c", 50, &log);
    builder.Finish();
    EXPECT_FALSE(component->IsInitialized());
    EXPECT_FALSE(component->IsAlive());
    builder.unit->Initialize(nullptr);
    EXPECT_TRUE(component->IsInitialized());
    EXPECT_TRUE(component->IsAlive());
    EXPECT_EQ(component->AttachedObject(), builder.unit);
    builder.unit->UnitSpawned(true);
    EXPECT_TRUE(component->IsAlive()) << "spawning changes nothing";
    builder.unit->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(component->IsAlive());
    EXPECT_TRUE(builder.unit->IsAlive) << "the root never clears IsAlive; the death component does";
    builder.unit->Respawn();
    EXPECT_TRUE(component->IsAlive());
}

TEST_F(UnitLifecycleTest, RuntimeComponentsAreRebuiltDisposedAndToleratedTwice) {
    Built built = BuildUnit(log);
    PlainUnit& unit = *built.unit;
    unit.InitializeRuntimeComponents();
    ASSERT_EQ(unit.RuntimeComponents().size(), 2u);
    // The cast holds because every configuration from BuildUnit is a recording one. The pointer is
    // read only before the list is rebuilt further down.
    auto* first = static_cast<RecordingRuntimeComponent*>(unit.RuntimeComponents()[0].get());
    EXPECT_EQ(first->initializedWith, static_cast<Units::IUnit*>(&unit));
    EXPECT_EQ(unit.GetUnitRuntimeComponent<RecordingRuntimeComponent>(), first);

    // Overrides reverted after the body is hidden: disposed, list kept.
    unit.ClearRuntimeComponents();
    EXPECT_EQ(unit.RuntimeComponents().size(), 2u);
    EXPECT_EQ(first->disposeCount, 1);
    // The pooled unit spawned again: disposed a second time, then rebuilt.
    log.clear();
    unit.InitializeRuntimeComponents();
    EXPECT_EQ(log, (CallLog{"r1.Dispose", "r2.Dispose", "r1.Initialize", "r2.Initialize"}));
    // The count goes up once per InitializeRuntimeComponents call, even though this configuration
    // yields no component.
    EXPECT_EQ(built.configs[1]->created, 2) << "the configuration that gives none was asked again";

    // Without a configuration list nothing happens and the components stay.
    unit.unitRuntimeComponentsConfigs.reset();
    log.clear();
    unit.InitializeRuntimeComponents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(unit.RuntimeComponents().size(), 2u);

    // A respawn does not reach the runtime components.
    log.clear();
    unit.Respawn();
    for (const std::string& entry : log) {
        EXPECT_TRUE(entry.rfind("r1.", 0) != 0 && entry.rfind("r2.", 0) != 0) << "runtime component told: " << entry;
    }
}

TEST_F(UnitLifecycleTest, KillTellsEveryoneThenRaisesOnUnitKilledWithTheKillRecord) {
    UnitBuilder<PlainUnit> killerBuilder("Killer");
    PlainUnit* killer = killerBuilder.Spawn();
    Built built = BuildUnit(log);
    built.unit->InitializeRuntimeComponents();
    built.unit->Initialize(nullptr);
    built.unit->UnitSpawned(true);
    Units::DamageableInfo hit(17, true, killer, glm::vec3(1, 2, 3), glm::vec3(0, 0, 1), 1.0f, nullptr);
    // Starts at -1 so that a listener that never ran can be told from a cleared record, whose
    // damage is 0.
    int seenDamage = -1;
    BaseObject* seenKiller = nullptr;
    Engine::Subscription s = built.unit->OnUnitKilled.Subscribe([&](BaseObject* killed, BaseObject* by) {
        seenDamage = killed->KillDamageableInfo.damage;
        seenKiller = by;
    });
    built.unit->Kill("Killer", killer, hit);
    EXPECT_EQ(seenDamage, 17) << "OnUnitKilled sees the kill record already set";
    EXPECT_EQ(seenKiller, killer);
    built.unit->UnitSpawned(true);
    EXPECT_EQ(built.unit->KillDamageableInfo.damage, 0) << "spawning clears the kill record";
}

TEST_F(UnitLifecycleTest, AUnitMayBeKilledOrDestroyedInsideItsOwnRaises) {
    UnitBuilder<PlainUnit> builder("Unit");
    builder.Record("c", 50, &log);
    PlainUnit* unit = builder.Spawn();
    // A listener of the unit's own kill destroys it: the kill completes
    // without touching the freed unit.
    Engine::Ref<PlainUnit> ref(unit);
    Engine::Subscription destroy = unit->OnUnitKilled.Subscribe(
        [](BaseObject* killed, BaseObject*) { Engine::DestroyImmediate(killed->gameObject()); });
    unit->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(ref);

    // A listener of the initialisation kills the unit at once.
    UnitBuilder<PlainUnit> second("Second");
    second.Record("d", 50, &log);
    second.Finish();
    Engine::Subscription kill = second.unit->OnAfterInitialization.Subscribe(
        [](BaseObject* u) { u->Kill("init", nullptr, Units::DamageableInfo()); });
    log.clear();
    second.unit->Initialize(nullptr);
    second.unit->UnitSpawned(true);
    // The kill lands between the two steps of the protocol, once Initialize has reached the
    // component. UnitSpawned is still delivered to the killed unit.
    EXPECT_EQ(log, (CallLog{"d.Initialize", "d.Kill", "d.UnitSpawned"}));
}

TEST_F(UnitLifecycleTest, SelfInitialisingUnitsRunTheProtocolAtCreationOrAtTheirFirstFrame) {
    for (bool onAwake : {true, false}) {
        SCOPED_TRACE(onAwake ? "on creation" : "at start");
        log.clear();
        UnitBuilder<PlainUnit> builder(onAwake ? "Awake" : "Start");
        builder.Record("c", 50, &log);
        // Both flags are set before Finish, since the unit that initialises on creation has run
        // the whole protocol by the time Finish returns.
        builder.unit->isSelfInitialize = true;
        builder.unit->isInitializeOnAwake = onAwake;
        builder.Finish();
        EXPECT_EQ(log.size(), onAwake ? 2u : 0u);
        StepFrames(1);
        // The full comparison also shows that the unit initialised at creation does not run the
        // protocol again in its first frame.
        EXPECT_EQ(log, (CallLog{"c.Initialize", "c.UnitSpawned"}));
        EXPECT_TRUE(builder.unit->IsInitialized);
    }
}

// The hook is static state rather than part of a unit, so the first check needs it off on entry,
// and the closing Disable leaves it off again.
TEST_F(UnitLifecycleTest, TheModelShuffleHookIsOffByDefault) {
    EXPECT_EQ(ObjectModel::EqualPriorityShuffle::Generator(), nullptr);
    ObjectModel::EqualPriorityShuffle::Enable(3);
    EXPECT_NE(ObjectModel::EqualPriorityShuffle::Generator(), nullptr);
    ObjectModel::EqualPriorityShuffle::Disable();
    EXPECT_EQ(ObjectModel::EqualPriorityShuffle::Generator(), nullptr);
}

}  // namespace
}  // namespace Testing
