#include "core/update/update_manager.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/backward_timer.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Core::IFixedUpdate;
using Core::ILateUpdate;
using Core::IUpdate;
using Core::UpdateManager;

// A registered object whose call runs an optional action.
struct Probe : IUpdate, IFixedUpdate, ILateUpdate {
    std::string name;
    std::vector<std::string>* log;
    bool independent = false;
    std::function<void()> onUpdate;

    Probe(std::string n, std::vector<std::string>* l, bool ind = false)
        : name(std::move(n)), log(l), independent(ind) {}
    void CustomUpdate(float) override {
        log->push_back(name);
        if (onUpdate) onUpdate();
    }
    bool IsIndependenceUpdate() const override { return independent; }
    void CustomFixedUpdate(float) override { log->push_back(name + ".fixed"); }
    void CustomLateUpdate(float) override { log->push_back(name + ".late"); }
};

class UpdateManagerTest : public Testing::PlatformTest {
protected:
    std::vector<std::string> log;
    std::vector<std::string> Take() {
        auto l = log;
        log.clear();
        return l;
    }
};

TEST_F(UpdateManagerTest, CallsInRegistrationOrderAndIgnoresDoubleRegistration) {
    Probe a("a", &log), b("b", &log);
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&b));
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));
    UpdateManager::AddToUpdate(static_cast<ILateUpdate*>(&b));
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a", "b", "b.late"}));
    UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&a));
    UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&a));  // not registered: nothing
    UpdateManager::RemoveFromUpdate(static_cast<IFixedUpdate*>(&a));
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b", "b.late"}));
    EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 1);
}

TEST_F(UpdateManagerTest, ChangesDuringTheWalkFollowTheLinks) {
    Probe a("a", &log), b("b", &log), c("c", &log), late("late", &log);
    // a removes itself and registers a newcomer; b removes c.
    a.onUpdate = [&] {
        UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&a));
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(&late));
    };
    b.onUpdate = [&] { UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&c)); };
    for (Probe* p : {&a, &b, &c}) UpdateManager::AddToUpdate(static_cast<IUpdate*>(p));
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a", "b", "late"}))
        << "the newcomer runs in the same walk, the removed successor does not";
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b", "late"}));
}

// Objects registered during a walk, enough to move the list's storage, by
// the walk's own call or by a walk run from it: every one is called in the
// walk, after the objects registered before it.
TEST_F(UpdateManagerTest, AListGrownDuringTheWalkIsFollowedToItsNewEnd) {
    for (const bool fromInnerWalk : {false, true}) {
        SCOPED_TRACE(fromInnerWalk ? "registered in a walk run from the call" : "registered by the call");
        std::deque<Probe> newcomers;
        Probe grower("grower", &log), after("after", &log);
        bool grown = false;
        grower.onUpdate = [&] {
            if (grown) return;
            grown = true;
            for (int i = 0; i < 100; ++i) {
                newcomers.emplace_back("n" + std::to_string(i), &log);
                UpdateManager::AddToUpdate(static_cast<IUpdate*>(&newcomers.back()));
            }
            if (fromInnerWalk) UpdateManager::Instance()->Update();
        };
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(&grower));
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(&after));
        StepFrames(1);
        std::vector<std::string> expected = {"grower"};
        std::vector<std::string> newcomerNames;
        for (int i = 0; i < 100; ++i) newcomerNames.push_back("n" + std::to_string(i));
        if (fromInnerWalk) {
            expected.push_back("grower");
            expected.push_back("after");
            expected.insert(expected.end(), newcomerNames.begin(), newcomerNames.end());
        }
        expected.push_back("after");
        expected.insert(expected.end(), newcomerNames.begin(), newcomerNames.end());
        EXPECT_EQ(Take(), expected);
        for (Probe& p : newcomers) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&p));
        UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&grower));
        UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&after));
    }
}

TEST_F(UpdateManagerTest, LocksAreAnnouncedOnlyOnTheFirstLockAndTheLastUnlock) {
    std::vector<bool> changes;
    Engine::Subscription s = UpdateManager::OnCanUpdateChange().Subscribe([&](bool v) { changes.push_back(v); });
    UpdateManager* loop = UpdateManager::Instance();
    int first = 0, second = 0;
    loop->ForceUnlockUpdate();
    EXPECT_TRUE(changes.empty()) << "force unlock with no lock raises nothing";
    loop->LockUpdate(&first);
    loop->LockUpdate(&second);
    loop->LockUpdate(&first);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    loop->UnlockUpdate(&first);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_FALSE(loop->CanUpdate());
    loop->UnlockUpdate(&second);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    loop->UnlockUpdate(&second);  // not held: nothing
    loop->LockUpdate(nullptr);    // stands for the loop itself
    loop->UnlockUpdate(nullptr);  // and releases it
    EXPECT_TRUE(loop->CanUpdate());
    loop->ForceUnlockUpdate();  // nothing held: nothing
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false, true}));
}

TEST_F(UpdateManagerTest, WhileLockedOnlyIndependentObjectsUpdateAndNothingFixedOrLateRuns) {
    Probe normal("n", &log), independent("i", &log, true);
    for (Probe* p : {&normal, &independent}) {
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(p));
        UpdateManager::AddToUpdate(static_cast<IFixedUpdate*>(p));
        UpdateManager::AddToUpdate(static_cast<ILateUpdate*>(p));
    }
    int id = 0;
    UpdateManager::Instance()->LockUpdate(&id);
    StepFrames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"i", "i", "i"}));
    UpdateManager::Instance()->UnlockUpdate(&id);
    StepFrames(1, 0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"n.fixed", "i.fixed", "n", "i", "n.late", "i.late"}));
}

TEST_F(UpdateManagerTest, ALockTakenDuringTheWalkStopsTheObjectsAfterTheLocker) {
    Probe a("a", &log), b("b", &log), c("c", &log, true);
    int id = 0;
    a.onUpdate = [&] { UpdateManager::Instance()->LockUpdate(&id); };
    for (Probe* p : {&a, &b, &c}) UpdateManager::AddToUpdate(static_cast<IUpdate*>(p));
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(UpdateManagerTest, NextUpdateActionsRunOnceAtTheStartOfTheNextFrameInCallOrder) {
    Probe a("a", &log);
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));
    StepFrames(1);
    Take();
    UpdateManager::CallInNextUpdate([&](float) { log.push_back("first"); });
    UpdateManager::CallInNextUpdate([&](float dt) { log.push_back(dt > 0 ? "second" : "no delta"); });
    EXPECT_TRUE(log.empty());
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first", "second", "a"}));
    EXPECT_EQ(UpdateManager::Instance()->CallInNextUpdateFrameCount(), -1);
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a"}));
}

TEST_F(UpdateManagerTest, AnErrorEndsThatWalkForTheFrameOnly) {
    Probe a("a", &log), b("b", &log);
    bool fail = true;
    a.onUpdate = [&] {
        if (fail) throw std::runtime_error("update failed");
    };
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&b));
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(CountLogsContaining("update failed"), 1);
    fail = false;
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a", "b"}));
}

// Objects that leave the loop when they die, as timers do; each case lets
// one of them change the others during its call in the first frame. A
// removed object must never be called again in the walk, whoever removed it.
TEST_F(UpdateManagerTest, ARemovedObjectIsNeverCalledAgainInTheWalk) {
    struct Leaving : Probe {
        using Probe::Probe;
        ~Leaving() override { UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this)); }
    };
    using Objects = std::map<std::string, std::unique_ptr<Leaving>>;
    auto remove = [](Objects& o, const char* name) {
        UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(o[name].get()));
    };
    struct Case {
        const char* name;
        const char* actor;
        std::function<void(Objects&)> change;
        std::vector<std::string> first, second;
    };
    const std::vector<Case> cases = {
        {"removes itself, then removes and deletes its successor",
         "a",
         [&](Objects& o) {
             remove(o, "a");
             remove(o, "b");
             o.erase("b");
         },
         {"a", "c", "d"},
         {"c", "d"}},
        {"removes and deletes its successor",
         "a",
         [&](Objects& o) {
             remove(o, "b");
             o.erase("b");
         },
         {"a", "c", "d"},
         {"a", "c", "d"}},
        {"deletes its successor, which leaves on its way out",
         "a",
         [](Objects& o) { o.erase("b"); },
         {"a", "c", "d"},
         {"a", "c", "d"}},
        {"deletes itself", "a", [](Objects& o) { o.erase("a"); }, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        {"deletes an earlier one and a later one",
         "c",
         [](Objects& o) {
             o.erase("a");
             o.erase("d");
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"removes two and adds one of them back",
         "b",
         [&](Objects& o) {
             remove(o, "c");
             remove(o, "d");
             UpdateManager::AddToUpdate(static_cast<IUpdate*>(o["c"].get()));
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Objects objects;
        for (const char* name : {"a", "b", "c", "d"}) {
            objects[name] = std::make_unique<Leaving>(name, &log);
            UpdateManager::AddToUpdate(static_cast<IUpdate*>(objects[name].get()));
        }
        bool changed = false;
        objects[c.actor]->onUpdate = [&] {
            if (changed) return;
            changed = true;
            c.change(objects);  // may delete the actor itself: nothing of it is used after
        };
        StepFrames(1);
        EXPECT_EQ(Take(), c.first);
        StepFrames(1);
        EXPECT_EQ(Take(), c.second);
        objects.clear();
        EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 0);
    }
}

// Timers are stepped by the walk itself (they are registered marked): they
// keep their place among the other objects and the walk's rules, also after
// the holes are closed.
TEST_F(UpdateManagerTest, TimersKeepTheirPlaceAndTheWalkRulesAmongOtherObjects) {
    struct World {
        std::map<std::string, std::unique_ptr<Probe>> probes;
        std::map<std::string, std::unique_ptr<Core::BackwardTimer>> timers;
    };
    struct Case {
        const char* name;
        // Called once, in the first frame, by the object named `actor`.
        const char* actor;
        std::function<void(World&)> change;
        std::vector<std::string> first, second;
    };
    auto removeProbe = [](World& w, const char* name) {
        UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(w.probes[name].get()));
    };
    const std::vector<Case> cases = {
        {"no change", "", nullptr, {"a", "T1", "b", "T2", "c"}, {"a", "T1", "b", "T2", "c"}},
        {"a deletes the timer after it",
         "a",
         [](World& w) { w.timers.erase("T1"); },
         {"a", "b", "T2", "c"},
         {"a", "b", "T2", "c"}},
        {"a timer removes the object after it and deletes itself",
         "T1",
         [&](World& w) {
             removeProbe(w, "b");
             w.timers.erase("T1");
         },
         {"a", "T1", "T2", "c"},
         {"a", "T2", "c"}},
        {"holes closed, then a timer and an object added",
         "c",
         [&](World& w) {
             removeProbe(w, "a");
             removeProbe(w, "b");
             w.timers.erase("T1");
             w.timers["T3"] = std::make_unique<Core::BackwardTimer>();
             UpdateManager::AddToUpdate(static_cast<IUpdate*>(w.probes["a"].get()));
         },
         {"a", "T1", "b", "T2", "c", "a"},
         {"T2", "c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        bool changed = false;
        auto act = [&](const std::string& name) {
            if (changed || name != c.actor) return;
            changed = true;
            c.change(world);  // may delete the actor: nothing of it is used after
        };
        auto startTimer = [&](const std::string& name) {
            // Each change logs the timer's name, and the actor makes its change then.
            world.timers[name]->Start(100, nullptr, [this, name, &act](float value) {
                if (value == 100) return;  // the start's own announcement
                log.push_back(name);
                act(name);
            });
        };
        for (const char* name : {"a", "T1", "b", "T2", "c"}) {
            if (name[0] == 'T') {
                world.timers[name] = std::make_unique<Core::BackwardTimer>();
                startTimer(name);
            } else {
                world.probes[name] = std::make_unique<Probe>(name, &log);
                world.probes[name]->onUpdate = [&act, name = std::string(name)] { act(name); };
                UpdateManager::AddToUpdate(static_cast<IUpdate*>(world.probes[name].get()));
            }
        }
        StepFrames(1);
        EXPECT_EQ(Take(), c.first);
        if (world.timers.count("T3") != 0) startTimer("T3");
        StepFrames(1);
        std::vector<std::string> second = c.second;
        if (world.timers.count("T3") != 0) second.push_back("T3");
        EXPECT_EQ(Take(), second);
        world.timers.clear();
        for (auto& [name, probe] : world.probes) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(probe.get()));
        EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 0);
    }
}

TEST_F(UpdateManagerTest, ManyRemovalsInAndOutOfTheWalkKeepTheOrder) {
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 200; ++i) {
        probes.push_back(std::make_unique<Probe>(std::to_string(i), &log));
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(probes.back().get()));
    }
    auto expectRegistered = [&](const std::vector<int>& order) {
        std::vector<std::string> names;
        for (int i : order) names.push_back(std::to_string(i));
        StepFrames(1);
        EXPECT_EQ(Take(), names);
        EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), static_cast<int>(order.size()));
    };
    // Out of a walk: every odd one leaves; 1 and 3 come back, at the end.
    std::vector<int> order;
    for (int i = 0; i < 200; ++i) {
        if (i % 2 == 1)
            UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(probes[i].get()));
        else
            order.push_back(i);
    }
    for (int i : {1, 3}) {
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(probes[i].get()));
        order.push_back(i);
    }
    expectRegistered(order);
    // In a walk: 0 takes out every even one above 100 and 3, then adds 5.
    probes[0]->onUpdate = [&] {
        for (int i = 102; i < 200; i += 2) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(probes[i].get()));
        UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(probes[3].get()));
        UpdateManager::AddToUpdate(static_cast<IUpdate*>(probes[5].get()));
    };
    std::vector<int> walked, after;
    for (int i : order)
        if (!(i == 3 || (i > 100 && i % 2 == 0))) walked.push_back(i);
    walked.push_back(5);
    StepFrames(1);
    std::vector<std::string> names;
    for (int i : walked) names.push_back(std::to_string(i));
    EXPECT_EQ(Take(), names) << "the removed are skipped and the newcomer runs in the same walk";
    probes[0]->onUpdate = nullptr;
    expectRegistered(walked);
}

// A removal leaves a hole that later appends and the end of a walk drop or
// close; the objects removed are destroyed at once (so that a pass touching
// one of them fails under the sanitizers), and the order of the others holds.
TEST_F(UpdateManagerTest, HolesAreClosedWithoutTouchingTheRemovedAndKeepTheOrder) {
    struct Leaving : Probe {
        using Probe::Probe;
        ~Leaving() override { UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this)); }
    };
    std::map<int, std::unique_ptr<Leaving>> objects;
    int next = 0;
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i, ++next) {
            objects[next] = std::make_unique<Leaving>(std::to_string(next), &log);
            UpdateManager::AddToUpdate(static_cast<IUpdate*>(objects[next].get()));
        }
    };
    auto expectOrder = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::string> names;
        for (auto& [i, object] : objects) names.push_back(object->name);
        StepFrames(1);
        EXPECT_EQ(Take(), names);
        EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), static_cast<int>(objects.size()));
    };
    // Out of a walk: all but every tenth go, then as many come as the vector
    // needs to fill up more than once, then the newest go again (holes at
    // the end).
    add(300);
    for (int i = 0; i < 300; ++i)
        if (i % 10 != 0) objects.erase(i);
    add(700);
    for (int i = 900; i < 1000; ++i) objects.erase(i);
    for (int i = 301; i < 700; i += 3) objects.erase(i);
    add(5);
    expectOrder("appends after removals out of a walk");

    // In a walk: the last one deletes itself and the four before it and
    // registers a newcomer, which is called in the same walk after the rest.
    const int last = objects.rbegin()->first;
    std::vector<int> gone;
    for (auto it = objects.rbegin(); gone.size() < 5; ++it) gone.push_back(it->first);
    std::vector<std::string> walked;
    for (auto& [i, object] : objects) walked.push_back(object->name);
    const std::function<void()> change = [&] {
        for (int i : gone) objects.erase(i);
        add(1);
    };
    objects[last]->onUpdate = [&change] { change(); };  // deletes the actor: nothing of it is used after
    walked.push_back(std::to_string(next));
    StepFrames(1);
    EXPECT_EQ(Take(), walked) << "the newcomer appended behind the holes runs in the same walk";
    expectOrder("after the walk that closed its holes");
    objects.clear();
    EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 0);
}

// Objects registered for the physics step with their final type's step
// (AddToFixedUpdate) among objects registered plainly: the walk keeps one
// order and its rules for both, also after closing the holes moved the
// entries, and each object gets its own step. Removed objects are destroyed
// at once, so that a call reaching one fails under the sanitizers.
TEST_F(UpdateManagerTest, DirectPhysicsStepsKeepTheOrderAndTheWalkRules) {
    struct Direct final : IFixedUpdate {
        std::string name;
        std::vector<std::string>* log;
        std::function<void()> onStep;
        Direct(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
        ~Direct() override { UpdateManager::RemoveFromUpdate(static_cast<IFixedUpdate*>(this)); }
        void CustomFixedUpdate(float) final {
            log->push_back(name);
            if (onStep) onStep();
        }
    };
    struct Plain : Probe {
        using Probe::Probe;
        ~Plain() override { UpdateManager::RemoveFromUpdate(static_cast<IFixedUpdate*>(this)); }
    };
    std::map<int, std::unique_ptr<Direct>> direct;
    std::map<int, std::unique_ptr<Plain>> plain;
    std::vector<int> order;  // registration order; plain ones log "<n>.fixed"
    auto add = [&](int n) {
        if (n % 3 == 0) {
            plain[n] = std::make_unique<Plain>(std::to_string(n), &log);
            UpdateManager::AddToUpdate(static_cast<IFixedUpdate*>(plain[n].get()));
        } else {
            direct[n] = std::make_unique<Direct>(std::to_string(n), &log);
            UpdateManager::AddToFixedUpdate(direct[n].get());
            UpdateManager::AddToFixedUpdate(direct[n].get());  // registered already: nothing
        }
        order.push_back(n);
    };
    auto erase = [&](int n) {
        direct.erase(n);
        plain.erase(n);
        std::erase(order, n);
    };
    auto names = [&](const std::vector<int>& ns) {
        std::vector<std::string> out;
        for (int n : ns) out.push_back(std::to_string(n) + (n % 3 == 0 ? ".fixed" : ""));
        return out;
    };
    auto step = [&] { UpdateManager::Instance()->FixedUpdate(); };
    for (int n = 0; n < 12; ++n) add(n);
    step();
    EXPECT_EQ(Take(), names(order));

    // In a walk: 1 deletes itself and 2 (both direct) and 3 (plain), and
    // registers 100, which runs in the same walk after the rest.
    const std::function<void()> change = [&] {
        for (int n : {1, 2, 3}) erase(n);
        add(100);
    };
    direct[1]->onStep = [&change] { change(); };  // deletes the actor: nothing of it is used after
    std::vector<int> walked = {0, 1};
    for (int n : order)
        if (n > 3) walked.push_back(n);
    walked.push_back(100);
    step();
    EXPECT_EQ(Take(), names(walked));
    step();
    EXPECT_EQ(Take(), names(order));

    // Out of a walk: most go, so that the holes are closed and the entries
    // left move down, each with its own call.
    for (int n = 200; n < 260; ++n) add(n);
    for (int n = 200; n < 260; ++n)
        if (n % 7 != 0) erase(n);
    for (int n : {4, 5, 6}) erase(n);
    step();
    EXPECT_EQ(Take(), names(order));
    add(300);
    step();
    EXPECT_EQ(Take(), names(order));

    // In a walk: 7 registers more than the list ever held (its storage
    // holds less than four times that), direct and plain, so that the
    // storage moves; the walk goes on over the rest and then calls the
    // newcomers, each in its own way.
    bool grown = false;
    direct[7]->onStep = [&] {
        if (grown) return;
        grown = true;
        for (int n = 400; n < 800; ++n) add(n);
    };
    step();
    EXPECT_EQ(Take(), names(order));
    step();
    EXPECT_EQ(Take(), names(order));
    EXPECT_EQ(UpdateManager::Instance()->FixedUpdatesCount(), static_cast<int>(order.size()));
    direct.clear();
    plain.clear();
    EXPECT_EQ(UpdateManager::Instance()->FixedUpdatesCount(), 0);
}

// Each object keeps its own place in the list: a copy of a registered
// object is not registered, and a place in a loop that is gone means
// nothing to the next one.
TEST_F(UpdateManagerTest, ARegistrationBelongsToTheObjectAndItsLoop) {
    Probe a("a", &log);
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));
    Probe copy = a;
    copy.name = "copy";
    UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&copy));  // not registered: nothing
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a"}));
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&copy));
    EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 2);

    Engine::DestroyImmediate(UpdateManager::Instance()->gameObject());
    Probe b("b", &log);
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&b));
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));  // registered in the loop that is gone only
    EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 2);
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b", "a"}));
    UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(&copy));  // its place was in the old loop
    EXPECT_EQ(UpdateManager::Instance()->UpdatesCount(), 2);
}

TEST_F(UpdateManagerTest, TheLoopDestroyedDuringItsWalkStopsIt) {
    Probe a("a", &log), b("b", &log);
    a.onUpdate = [] { Engine::DestroyImmediate(UpdateManager::Instance()->gameObject()); };
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&a));
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(&b));
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(UpdateManager::IsInstanceExist());
}

}  // namespace
