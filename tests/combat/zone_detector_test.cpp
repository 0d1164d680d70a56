// The zone detector, stepped at 1/64 s: sharing of detectors, the passes
// around the update interval, entries and centres that go away, callbacks
// that change the entries during a pass, and colliders replaced in place.
// A small stand-in plays the crowd-defence skill, which counts the zombies
// around the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/modificators/dynamic_detection_entity.hpp"
#include "combat/modificators/static_detection_entity.hpp"
#include "combat/modificators/zone_detector_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/time/time.hpp"

namespace {

using Core::ZoneDetector::DynamicDetectionEntity;
using Core::ZoneDetector::StaticDetectionEntity;
using Core::ZoneDetector::ZoneDetectorManager;
using Engine::GameObject;

// A step of 1/64 has an exact float value, so frame times add up without rounding and the frame
// numbers named in the tests hold.
constexpr float kFrame = 1.0f / 64.0f;
// In frames this is 19.2, so passes come 20 frames apart: 20/64 = 0.3125 s is the first frame time
// above 0.3, and 40/64 = 0.625 s the first above 0.3125 + 0.3 = 0.6125.
constexpr float kInterval = 0.3f;

// An empty marker component: the entries are typed by it, so an object in reach counts when it
// carries a Zombie, whatever else is on it.
class Zombie : public Engine::Behaviour {};

// The skill's part: an entry around a centre and what its callbacks saw.
struct Counter {
    std::shared_ptr<DynamicDetectionEntity<Zombie>> entry;
    int enters = 0;
    int exits = 0;
    int stays = 0;
    std::vector<int> counts;  // DetectedObjects at each callback

    // The callbacks go in as enter, exit, stay, not in the order Text() prints them. They capture
    // this, so a Counter has to stay where it was built while passes can run; a copy would share
    // the entry, whose calls still count on the original.
    Counter(Engine::Transform* center, float radius) {
        entry = std::make_shared<DynamicDetectionEntity<Zombie>>(
            radius, [this] { Seen(enters); }, [this] { Seen(exits); }, [this] { Seen(stays); }, center);
    }
    // Takes the counter to raise by reference, so one body serves the three callbacks. The size is
    // read inside the callback, which shows whether the set was already updated when the call
    // came: 1 at the first enter, 0 at the last exit.
    void Seen(int& count) {
        ++count;
        counts.push_back(static_cast<int>(entry->DetectedObjects().size()));
    }
    std::string Text() const {
        return std::to_string(enters) + " in, " + std::to_string(stays) + " stay, " + std::to_string(exits) + " out";
    }
};

class ZoneDetectorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kFrame);  // the world sees each frame's moves
        // GetMask gives a bit mask for the overlap query, while SetLayer in MakeZombie takes a
        // layer index from NameToLayer; the two are not interchangeable.
        enemies = Engine::LayerMask::GetMask({"Enemy"});
        player = GameObject::Create("Player");
    }

    // ToFrame below subtracts the current frame count, so its arguments are absolute and must rise
    // within a test: ToFrame(40) after ToFrame(20) steps 20 frames.
    void Frames(int count) { StepFrames(count, kFrame); }
    // Steps to the frame whose game time is `frame` / 64 s.
    void ToFrame(int frame) { Frames(frame - Engine::Time::frameCount()); }

    GameObject* MakeZombie(const std::string& name, const glm::vec3& position, bool isZombie = true) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(Engine::LayerMask::NameToLayer("Enemy"));
        go->transform()->SetPosition(position);
        // The radius makes a collider reach past its pivot: a zombie at x = 3.2 still touches 2.8,
        // inside a detection radius of 3.
        go->AddComponent<Engine::SphereCollider>()->radius = 0.4f;
        // Without the component the object keeps the layer and the collider, so the overlap can
        // still find it and the entry has to turn it down by type.
        if (isZombie) go->AddComponent<Zombie>();
        return go;
    }
    void Add(Counter& counter, float interval = kInterval) {
        ZoneDetectorManager::AddDetector(counter.entry, enemies, interval);
    }
    static std::size_t DetectorCount() { return ZoneDetectorManager::Instance().Detectors().size(); }

    int enemies = 0;
    GameObject* player = nullptr;
};

// Entries with the same centre, mask and interval are served by one query of the largest radius,
// and each entry then applies its own. The walker at distance 6 is therefore found by the query of
// 8, kept by far and dropped by near.
TEST_F(ZoneDetectorTest, EntriesOfOneCentreMaskAndIntervalShareOneOverlap) {
    Counter near(player->transform(), 5.0f);
    Counter far(player->transform(), 8.0f);
    Add(near);
    Add(far);
    ASSERT_EQ(DetectorCount(), 1u);
    EXPECT_EQ(ZoneDetectorManager::Instance().Detectors()[0]->MaxUpdateRadius(), 8.0f);
    MakeZombie("Walker", {6, 0, 0});
    ToFrame(20);
    EXPECT_EQ(near.entry->DetectedObjects().size(), 0u);
    EXPECT_EQ(far.entry->DetectedObjects().size(), 1u);

    // Another centre kind, mask or interval: a detector of its own.
    auto atPoint = std::make_shared<StaticDetectionEntity<Zombie>>(5.0f, nullptr, nullptr, nullptr,
                                                                   player->transform()->position());
    // This and the next two entries each differ from the first detector in one part of what is
    // compared: a fixed point instead of a transform, then the mask, then the interval. That makes
    // 1 + 3 = 4 detectors.
    ZoneDetectorManager::AddDetector(atPoint, enemies, kInterval);
    Counter otherMask(player->transform(), 5.0f);
    ZoneDetectorManager::AddDetector(otherMask.entry, Engine::LayerMask::GetMask({"Player"}), kInterval);
    Counter otherInterval(player->transform(), 5.0f);
    Add(otherInterval, 0.5f);
    EXPECT_EQ(DetectorCount(), 4u);
    // A static entry shares a static detector within 1e-5 of its point.
    auto close =
        std::make_shared<StaticDetectionEntity<Zombie>>(2.0f, nullptr, nullptr, nullptr, glm::vec3(0.000001f, 0, 0));
    // The point lies 1e-6 from the player's position at the origin, under the tolerance. The
    // radius, 2 against 5, plays no part in the match, so the entry joins the static detector,
    // which was made second and sits at index 1.
    ZoneDetectorManager::AddDetector(close, enemies, kInterval);
    EXPECT_EQ(DetectorCount(), 4u);
    EXPECT_EQ(ZoneDetectorManager::Instance().Detectors()[1]->EntriesCount(), 2);
}

TEST_F(ZoneDetectorTest, EnterStayAndExitComeAtThePassesOfTheInterval) {
    Counter skill(player->transform(), 3.0f);
    Add(skill);
    // Made after the entry was added and well before the first pass, so the enter has to wait for
    // that pass; being in reach is not enough by itself.
    GameObject* zombie = MakeZombie("Zombie", {2, 0, 0});
    // The first pass once the game time passes the interval: 20 / 64 s.
    ToFrame(19);
    EXPECT_EQ(skill.Text(), "0 in, 0 stay, 0 out");
    ToFrame(20);
    EXPECT_EQ(skill.Text(), "1 in, 0 stay, 0 out");
    EXPECT_EQ(skill.counts, std::vector<int>{1});
    // The next more than 0.3 s later: 40 / 64 s.
    ToFrame(39);
    // At frame 39 the time since the last pass is 19/64 = 0.297 s, just short of the interval.
    EXPECT_EQ(skill.stays, 0);
    ToFrame(40);
    EXPECT_EQ(skill.Text(), "1 in, 1 stay, 0 out");
    // It walks away; its pivot counts, not its collider reaching in.
    zombie->transform()->SetPosition({3.2f, 0, 0});
    ToFrame(60);
    EXPECT_EQ(skill.Text(), "1 in, 1 stay, 1 out");
    // The exit callback already sees the set without the zombie, so a handler can use the size as
    // the number still in reach.
    EXPECT_EQ(skill.counts.back(), 0);
    EXPECT_TRUE(skill.entry->DetectedObjects().empty());
}

// A pass works through colliders, not objects. The first collider of the zombie enters it; the
// second finds it already in the set and counts as a stay in the same pass. Code that counts stays
// must allow for this, while the set lists the zombie once.
TEST_F(ZoneDetectorTest, AZombieWithTwoCollidersInReachEntersAndStaysInOnePass) {
    Counter skill(player->transform(), 3.0f);
    Add(skill);
    GameObject* zombie = MakeZombie("Zombie", {1, 0, 0});
    zombie->AddComponent<Engine::BoxCollider>();
    ToFrame(20);
    EXPECT_EQ(skill.Text(), "1 in, 1 stay, 0 out");
    EXPECT_EQ(skill.entry->DetectedObjects().size(), 1u);
}

TEST_F(ZoneDetectorTest, PassesStopWhileTheGameIsPaused) {
    Counter skill(player->transform(), 3.0f);
    Add(skill);
    MakeZombie("Zombie", {1, 0, 0});
    int lock = 0;
    // The address of the local serves as the key of the lock, so the unlock has to pass the same
    // one.
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    ToFrame(40);
    EXPECT_EQ(skill.enters, 0);
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
    // One frame is enough after the unlock: the pass that fell due under the lock runs at once,
    // and the interval is not counted again from the unlock.
    Frames(1);
    EXPECT_EQ(skill.enters, 1);
}

// The two entries differ in their centre, so each has its own detector, and the test ends one by
// destroying its centre and the other by removing its only entry. Neither path reports the zombie
// as leaving, so an owner that needs an exit must do that work itself.
TEST_F(ZoneDetectorTest, AGoneCentreOrARemovedEntryEndsWithoutExits) {
    GameObject* center = GameObject::Create("Center");
    Counter followsCenter(center->transform(), 3.0f);
    Add(followsCenter);
    Counter removed(player->transform(), 3.0f);
    Add(removed);
    MakeZombie("Zombie", {1, 0, 0});
    ToFrame(20);
    ASSERT_EQ(followsCenter.enters, 1);
    ASSERT_EQ(removed.enters, 1);
    ASSERT_EQ(DetectorCount(), 2u);

    Engine::DestroyImmediate(center);
    ZoneDetectorManager::RemoveDetector(*removed.entry);
    // Frame 21 is far from the next pass at frame 40, so a detector that has lost its centre or
    // its entries goes without waiting for the interval.
    Frames(1);
    EXPECT_EQ(DetectorCount(), 0u);
    ToFrame(80);
    EXPECT_EQ(followsCenter.Text(), "1 in, 0 stay, 0 out");
    EXPECT_EQ(removed.Text(), "1 in, 0 stay, 0 out");
    EXPECT_EQ(removed.entry->DetectedObjects().size(), 1u) << "the set survives the removal";
    // Removing by an ID that no entry has must pass quietly.
    ZoneDetectorManager::RemoveDetector(std::string("no such entry"));
}

// Guards the pass against changes to the list it is walking. With two zombies in reach an entry
// that takes a full part gets two enters, so the counts tell who was served: first and second get
// 2, third and added 0.
TEST_F(ZoneDetectorTest, CallbacksMayRemoveAndAddEntriesDuringAPass) {
    MakeZombie("First", {1, 0, 0});
    MakeZombie("Second", {-1, 0, 0});
    // Three entries on one detector: the first removes itself and the
    // third, and adds a fourth.
    std::shared_ptr<DynamicDetectionEntity<Zombie>> first, third, added;
    int firstCalls = 0, thirdCalls = 0, addedCalls = 0;
    added = std::make_shared<DynamicDetectionEntity<Zombie>>(
        3.0f, [&] { ++addedCalls; }, nullptr, nullptr, player->transform());
    first = std::make_shared<DynamicDetectionEntity<Zombie>>(
        3.0f,
        [&] {
            ++firstCalls;
            // The local shared_ptr still owns the entry, so it outlives its own removal while its
            // callback is running.
            ZoneDetectorManager::RemoveDetector(*first);
            ZoneDetectorManager::RemoveDetector(third->ID());
            // The enter callback comes once for each zombie, so the guard keeps the second call
            // from adding the entry again.
            if (firstCalls == 1) ZoneDetectorManager::AddDetector(added, enemies, kInterval);
        },
        nullptr, nullptr, player->transform());
    Counter second(player->transform(), 3.0f);
    third = std::make_shared<DynamicDetectionEntity<Zombie>>(
        3.0f, [&] { ++thirdCalls; }, nullptr, nullptr, player->transform());
    ZoneDetectorManager::AddDetector(first, enemies, kInterval);
    Add(second);
    ZoneDetectorManager::AddDetector(third, enemies, kInterval);

    ToFrame(20);
    EXPECT_EQ(firstCalls, 2) << "its own pass goes on over both zombies";
    EXPECT_EQ(first->DetectedObjects().size(), 2u);
    EXPECT_EQ(second.enters, 2) << "the pass goes on for the others";
    EXPECT_EQ(thirdCalls, 0) << "removed before its turn";
    EXPECT_EQ(addedCalls, 0) << "added during the pass: from the next one on";
    ASSERT_EQ(DetectorCount(), 1u);
    // The two left are second and added; first and third are gone.
    EXPECT_EQ(ZoneDetectorManager::Instance().Detectors()[0]->EntriesCount(), 2);

    ToFrame(40);
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(second.stays, 2);
    // At frame 40 both zombies are new to this entry, while for second the same pass brings two
    // stays.
    EXPECT_EQ(addedCalls, 2);
}

// What was learnt about a collider must not pass to another one made after it was destroyed. The
// swap tries both mistakes: a crate counted as the old zombie, and a new zombie dismissed as the
// old crate.
TEST_F(ZoneDetectorTest, AColliderMadeWhereADestroyedOneWasIsNotTakenForIt) {
    Counter skill(player->transform(), 3.0f);
    Add(skill);
    GameObject* zombie = MakeZombie("Zombie", {1, 0, 0});
    GameObject* crate = MakeZombie("Crate", {-1, 0, 0}, false);
    ToFrame(20);
    ASSERT_EQ(skill.enters, 1);

    // The zombie goes, a crate comes in its place; the crate goes, a zombie comes.
    Engine::DestroyImmediate(zombie);
    Engine::DestroyImmediate(crate);
    MakeZombie("Crate2", {1, 0, 0}, false);
    GameObject* newcomer = MakeZombie("Zombie2", {-1, 0, 0});
    ToFrame(40);
    // The newcomer's enter makes two, the destroyed zombie's exit makes one, and no stay appears
    // because neither zombie was in reach at both passes.
    EXPECT_EQ(skill.Text(), "2 in, 0 stay, 1 out");
    ASSERT_EQ(skill.entry->DetectedObjects().size(), 1u);
    EXPECT_EQ(skill.entry->DetectedObjects()[0].Get(), newcomer->GetComponent<Zombie>());

    // A component removed from a live collider's object is looked up again.
    Engine::DestroyImmediate(newcomer->GetComponent<Zombie>());
    ToFrame(60);
    EXPECT_EQ(skill.Text(), "2 in, 0 stay, 2 out");
}

// With the interval at 0 each frame brings a pass: frame 1 gives the enter and frame 2 the stay.
// The other two entries share a detector of 0.5 s, and by frame 70, about 1.09 s, two of its
// intervals have gone by.
TEST_F(ZoneDetectorTest, ANegativeIntervalIsZeroAndARadiusOfZeroOrLessDetectsNothing) {
    Counter everyFrame(player->transform(), 3.0f);
    Add(everyFrame, -1.0f);
    EXPECT_EQ(ZoneDetectorManager::Instance().Detectors()[0]->UpdateInterval(), 0.0f);
    Counter zero(player->transform(), 0.0f);
    Add(zero, 0.5f);
    Counter negative(player->transform(), -2.0f);
    Add(negative, 0.5f);
    // Placed right on the centre, at distance 0, where a plain "distance <= radius" would accept a
    // radius of 0 and a comparison of squares would turn -2 into 4.
    MakeZombie("Zombie", {0, 0, 0});
    Frames(2);
    EXPECT_EQ(everyFrame.Text(), "1 in, 1 stay, 0 out");
    ToFrame(70);
    EXPECT_EQ(zero.Text(), "0 in, 0 stay, 0 out");
    EXPECT_EQ(negative.Text(), "0 in, 0 stay, 0 out");
}

}  // namespace
