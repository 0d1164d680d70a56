#include <functional>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"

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

    Probe(std::string n, std::vector<std::string>* l, bool ind = false) : name(std::move(n)), log(l), independent(ind) {}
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
    loop->UnlockUpdate(nullptr);  // a null id is not mapped
    EXPECT_FALSE(loop->CanUpdate());
    loop->ForceUnlockUpdate();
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

}  // namespace
