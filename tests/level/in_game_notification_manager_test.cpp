// The level's damage numbers: shown after the delay in real time at the
// unit's notification point, pushed apart from the live numbers of the
// same unit only, forgotten when back in their pool, and never shown for a
// unit or by a manager that died meanwhile; the texts of each type.
#include "level/in_game_notification_manager.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/text.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Level::InGameNotificationManager;

// Leaves the height out, because numbers are pushed apart in x and z only: (0, 2, 0) and (0.2, 2,
// 0) are 0.2 apart, and so are the same two points at different heights.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class InGameNotificationManagerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        source = Engine::GameObject::Create("Damage");
        // The template itself stays inactive, so the checks on shown numbers concern its copies
        // and not this object.
        source->SetActive(false);
        // Half size rather than 1, so that a test can tell the template's scale from the hit's:
        // 0.5 times a hit scale of 0.8 must give 0.4.
        source->transform()->SetLocalScale(glm::vec3(0.5f));
        itemTemplate = source->AddComponent<UI::DamageNotificationItem>();
        itemTemplate->textField = source->AddComponent<Engine::UI::Text>();
        // Far longer than a test runs, so a number stays live until its test ends. The pool test
        // shortens it before its first hit.
        itemTemplate->duration = 10;
        itemTemplate->fadeCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
        manager = Engine::GameObject::Create("Notifications")->AddComponent<InGameNotificationManager>();
        manager->damageNotificationTemplate = itemTemplate;
        manager->pushAwayCircle = 1;
        // The steps in the tests are chosen around this half second: 0.4 must show nothing yet,
        // while 0.55 and 0.6 are just past it.
        manager->showDelay = 0.5f;
        // The list grows in the order the numbers are shown, which is the order the tests compare
        // with. The handler writes through this fixture, so it still works on the fixture's own
        // list after a test has destroyed the manager.
        shown =
            manager->OnDamageNumberShown.Subscribe([this](Units::BaseObject* unit, UI::DamageNotificationItem* item) {
                shownNumbers.push_back({unit, item});
            });
    }

    // A unit at `at` whose numbers appear 2 units above it.
    Units::DamageNotificationUnitComponent* Unit(const std::string& name, glm::vec3 at, bool withPoint = true) {
        UnitBuilder<PlainUnit> builder(name, false);
        auto* numbers = builder.Add<Units::DamageNotificationUnitComponent>();
        builder.gameObject->transform()->SetPosition(at);
        // Without the point the component's transform keeps its default, which is how a test gets
        // a unit that has nowhere to show a number.
        if (withPoint) {
            Engine::Transform* point = builder.AddChild("Numbers");
            // Local to the unit: one placed at (3, 0, 4) shows its numbers at (3, 2, 4), and the
            // point follows when a test moves the unit.
            point->SetLocalPosition({0, 2, 0});
            numbers->damageNotificationTransform = point;
        }
        // Set before Spawn, like the point above, so the component is completely wired by the time
        // the unit enters the level.
        numbers->SetManager(manager);
        builder.Spawn();
        return numbers;
    }
    // Only queues the number: the manager shows it once the delay has run, so a test has to step
    // time before it looks. The scale multiplies the template's, and the default of 1 leaves a
    // number at the template's 0.5.
    static void Hit(Units::DamageNotificationUnitComponent* numbers, int damage, float scale = 1) {
        numbers->RegisterNotification(damage, false, Units::ModificatorType::None, scale);
    }

    // Plain pointers that keep nothing alive. A number back in its pool still exists and may be
    // read, but one destroyed with its manager may not, so the test of that case takes a Ref
    // first.
    struct Shown {
        Units::BaseObject* unit;
        UI::DamageNotificationItem* item;
    };

    Engine::GameObject* source = nullptr;
    UI::DamageNotificationItem* itemTemplate = nullptr;
    InGameNotificationManager* manager = nullptr;
    std::vector<Shown> shownNumbers;
    // Declared after the list that its handler fills, so it is destroyed before that list.
    Engine::Subscription shown;
};

TEST(InGameNotificationPushAway, MovesAPointOutOfTheCircleOfEachOtherInXAndZOnly) {
    struct Case {
        const char* name;
        glm::vec3 point;
        std::vector<glm::vec3> others;
        glm::vec3 expected;
    };
    // All cases use a circle of 1. In the second the point is 0.4 from the other along x, so it
    // moves 0.6 further the same way and ends at x = 1. In the third it is 0.25 away along -z and
    // ends at z = -1, although the other point is 6 higher. A point exactly on another gives a
    // zero vector, which has no direction to push along, so it stays where it is. At a distance of
    // exactly 1 the point counts as outside already.
    const Case cases[] = {
        {"nothing near", {1, 3, 1}, {}, {1, 3, 1}},
        {"out along x to the circle", {0.4f, 3, 0}, {{0, 0, 0}}, {1, 3, 0}},
        {"out along z, the height ignored", {0, 3, -0.25f}, {{0, 9, 0}}, {0, 3, -1}},
        {"on top: no direction, no move", {2, 3, 2}, {{2, 0, 2}}, {2, 3, 2}},
        {"at the circle already", {1, 3, 0}, {{0, 0, 0}}, {1, 3, 0}},
        {"farther", {0, 3, 5}, {{0, 0, 0}}, {0, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 moved = InGameNotificationManager::PushAway(c.point, c.others, 1);
        // A push goes through a length and a division, so x and z are compared with a tolerance.
        // The height takes no part in it and must come back as it went in.
        EXPECT_NEAR(moved.x, c.expected.x, 1e-5f);
        EXPECT_FLOAT_EQ(moved.y, c.expected.y);
        EXPECT_NEAR(moved.z, c.expected.z, 1e-5f);
    }
}

TEST(InGameNotificationPushAway, PointsItCannotLeaveStopItAfterFivePasses) {
    // Two points 1 apart each side of it: every pass moves it, so only the
    // pass limit ends the passes; it ends between them, height unchanged.
    const glm::vec3 moved = InGameNotificationManager::PushAway({0.1f, 2, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}}, 1);
    EXPECT_GT(moved.x, -0.5f);
    EXPECT_LT(moved.x, 0.5f);
    EXPECT_FLOAT_EQ(moved.y, 2);
    // All three points have z = 0, so no push has a part along z.
    EXPECT_FLOAT_EQ(moved.z, 0);
}

TEST_F(InGameNotificationManagerTest, AHitShowsItsNumberAtThePointAfterTheDelayInRealTime) {
    Units::DamageNotificationUnitComponent* numbers = Unit("Zombie", {3, 0, 4});
    // Time scale zero separates the two clocks: a delay counted in scaled time would never run out
    // here.
    Engine::Time::SetTimeScale(0);  // paused: the delay runs all the same
    int registered = 0;
    auto registration = manager->OnDamageRegistered.Subscribe(
        [&](Units::DamageNotificationUnitComponent*, const Level::DamagedUnitInfo&) { ++registered; });
    // The event must arrive inside this call, before any time has been stepped. The number itself
    // comes only after the delay.
    Hit(numbers, 12, 0.8f);
    ASSERT_EQ(registered, 1) << "told at once";
    StepSeconds(0.4, 0.05f);
    EXPECT_TRUE(shownNumbers.empty());
    EXPECT_TRUE(manager->DamageNotificationItems().empty());
    // Brings the total to 0.55 seconds, one step of 0.05 past the delay.
    StepSeconds(0.15, 0.05f);
    ASSERT_EQ(shownNumbers.size(), 1u);
    UI::DamageNotificationItem* item = shownNumbers[0].item;
    EXPECT_EQ(shownNumbers[0].unit, numbers->AttachedObject());
    EXPECT_EQ(item->textField->text(), "12");
    EXPECT_EQ(item->transform()->parent(), manager->transform());
    EXPECT_TRUE(item->IsAnimationStarted());
    // The item's animation has started but gets no time while the scale is zero, so the position
    // can be compared with the bare point: unit (3, 0, 4) plus 2 in height.
    const glm::vec3 at = item->transform()->position();
    EXPECT_NEAR(glm::length(at - glm::vec3(3, 2, 4)), 0, 1e-4f) << "at the notification point (time stands still)";
    EXPECT_NEAR(item->transform()->localScale().x, 0.4f, 1e-6f) << "the template's scale times the hit's";
    ASSERT_EQ(manager->DamageNotificationItems().size(), 1u);
    EXPECT_EQ(manager->DamageNotificationItems()[0].notificationItem.Get(), item);
    Engine::Time::SetTimeScale(1);
}

TEST_F(InGameNotificationManagerTest, NumbersOfOneUnitArePushedApartAndThoseOfOthersAreNot) {
    // The first unit's numbers 0.2 apart (it stepped aside between its
    // hits), the second unit's where the first unit's second one appears.
    Units::DamageNotificationUnitComponent* first = Unit("First", {0, 0, 0});
    // Shown at (0, 2, 0) by the next step and still live, with its duration of 10, when the later
    // numbers appear.
    Hit(first, 5);
    StepSeconds(0.6, 0.05f);
    first->AttachedObject()->transform()->SetPosition({0.2f, 0, 0});
    Units::DamageNotificationUnitComponent* second = Unit("Second", {0.2f, 0, 0});
    // Both hits are registered in the same moment, so they fall due together and are shown in the
    // order of these two calls. The items below are therefore 5, 6 and 7.
    Hit(first, 6);
    Hit(second, 7);
    StepSeconds(0.6, 0.05f);
    ASSERT_EQ(shownNumbers.size(), 3u);
    const auto& items = manager->DamageNotificationItems();
    ASSERT_EQ(items.size(), 3u);
    // The second number would appear 0.2 from the first along x and has to move out to a distance
    // of 1. The small allowance is for rounding.
    EXPECT_GE(FlatDistance(items[0].originalPosition, items[1].originalPosition), 1 - 1e-4f)
        << "the second number of a unit leaves the first's circle";
    EXPECT_FLOAT_EQ(items[1].originalPosition.y, items[0].originalPosition.y);
    // This number is 0.2 from the first unit's first number, well inside the circle. It stays only
    // because the manager compares a number with those of the same unit.
    EXPECT_LT(FlatDistance(items[2].originalPosition, glm::vec3(0.2f, 2, 0)), 1e-4f)
        << "another unit's number stays at its point";
    EXPECT_EQ(items[2].baseObject.Get(), second->AttachedObject());
}

TEST_F(InGameNotificationManagerTest, AUnitThatCannotShowNumbersShowsNone) {
    struct Case {
        const char* name;
        bool withPoint;
        bool canShow;
    };
    // One obstacle at a time, with the other condition met, so each is shown to be enough by
    // itself. The list of shown numbers is not cleared in between, so a number that slipped
    // through in the first case would fail the second too.
    for (const Case c : {Case{"no notification point", false, true}, Case{"numbers switched off", true, false}}) {
        SCOPED_TRACE(c.name);
        Units::DamageNotificationUnitComponent* numbers = Unit(c.name, {0, 0, 0}, c.withPoint);
        numbers->canShowDamageNotifications = c.canShow;
        Hit(numbers, 9);
        StepSeconds(0.6, 0.05f);
        EXPECT_TRUE(shownNumbers.empty());
        EXPECT_TRUE(manager->DamageNotificationItems().empty());
    }
}

TEST_F(InGameNotificationManagerTest, ANumberBackInItsPoolIsForgottenAndNoLongerPushesTheNext) {
    // Changed on the template before the first hit, so that the copy made for the hit has it.
    itemTemplate->duration = 0.3f;
    Units::DamageNotificationUnitComponent* numbers = Unit("Zombie", {0, 0, 0});
    Hit(numbers, 5);
    // Ends between the two limits: past the delay of 0.5, and before 0.8, when a number with a
    // duration of 0.3 is over.
    StepSeconds(0.55, 0.05f);
    ASSERT_EQ(manager->DamageNotificationItems().size(), 1u);
    StepSeconds(0.5, 0.05f);
    EXPECT_TRUE(manager->DamageNotificationItems().empty()) << "back in the pool";
    // Returning to the pool takes the item out of play without destroying it, so the pointer noted
    // when it was shown may still be used here.
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(shownNumbers[0].item->gameObject()));
    Hit(numbers, 6);
    StepSeconds(0.55, 0.05f);
    ASSERT_EQ(manager->DamageNotificationItems().size(), 1u);
    const glm::vec3 at = manager->DamageNotificationItems()[0].originalPosition;
    EXPECT_LT(FlatDistance(at, glm::vec3(0, 2, 0)), 0.1f) << "not pushed from the returned number";
}

TEST_F(InGameNotificationManagerTest, NothingIsShownForAUnitOrByAManagerThatDiedDuringTheDelay) {
    Units::DamageNotificationUnitComponent* gone = Unit("Gone", {0, 0, 0});
    Hit(gone, 5);
    // The hit is already waiting when its unit goes, so the manager has to find out at the end of
    // the delay, or before, that nobody is left to show it for.
    Engine::DestroyImmediate(gone->gameObject());
    StepSeconds(0.6, 0.05f);
    EXPECT_TRUE(shownNumbers.empty()) << "the unit died";

    // The same manager serves this second half, so it must have come through the dropped hit in
    // working order. This time the unit stays and the manager goes.
    Units::DamageNotificationUnitComponent* numbers = Unit("Zombie", {0, 0, 0});
    Hit(numbers, 6);
    Engine::DestroyImmediate(manager->gameObject());
    StepSeconds(0.6, 0.05f);
    EXPECT_TRUE(shownNumbers.empty()) << "the manager died";
}

TEST_F(InGameNotificationManagerTest, ANumberLiveWhenItsManagerDiesGoesWithIt) {
    Units::DamageNotificationUnitComponent* numbers = Unit("Zombie", {0, 0, 0});
    Hit(numbers, 5);
    StepSeconds(0.6, 0.05f);
    ASSERT_EQ(shownNumbers.size(), 1u);
    // Taken while the item is alive: the Ref turns false when its object is destroyed, which the
    // plain pointer in the list could not tell.
    Engine::Ref<UI::DamageNotificationItem> item(shownNumbers[0].item);
    Engine::DestroyImmediate(manager->gameObject());
    StepSeconds(1, 0.05f);
    EXPECT_FALSE(item) << "destroyed with the manager it sat under";
    // The component still exists and was given a manager that is now destroyed, so registering
    // must cope with that and do nothing.
    Hit(numbers, 6);  // the unit's manager is gone: nothing to tell
    StepSeconds(0.6, 0.05f);
    EXPECT_EQ(shownNumbers.size(), 1u);
}

// Hits waiting together each keep their own values, a unit that died
// takes only its own hits with it, and the waiting places are used again:
// later hits show theirs, not an earlier hit's.
TEST_F(InGameNotificationManagerTest, HitsWaitingTogetherShowTheirOwnNumbersAndTheirPlacesAreUsedAgain) {
    Units::DamageNotificationUnitComponent* a = Unit("A", {0, 0, 0});
    Units::DamageNotificationUnitComponent* b = Unit("B", {10, 0, 0});
    // Reads the texts from the items when called, not when they were shown, so a text overwritten
    // in the meantime by a later number would show up as well.
    auto texts = [this] {
        std::vector<std::string> out;
        for (const Shown& shown : shownNumbers) out.push_back(shown.item->textField->text());
        return out;
    };
    // In each round a's first hit falls due at 0.5 and the other two at 0.7, so at 0.2 all three
    // are waiting. The round ends at 0.8 with, for round 1, "11", "21", "31". Rounds two and three
    // run on places that earlier hits have left.
    for (int round = 0; round < 3; ++round) {
        shownNumbers.clear();
        Hit(a, 10 + round);
        StepSeconds(0.2, 0.05f);
        Hit(b, 20 + round);
        Hit(a, 30 + round);
        StepSeconds(0.6, 0.05f);
        EXPECT_EQ(texts(), (std::vector<std::string>{std::to_string(10 + round), std::to_string(20 + round),
                                                     std::to_string(30 + round)}))
            << "round " << round;
    }
    shownNumbers.clear();
    Hit(a, 1);
    Hit(b, 2);
    // Dies between b's two hits with its own still waiting. Hit 1 must vanish, hit 2 must not
    // vanish with it, and hit 3, registered afterwards, must still come after 2.
    Engine::DestroyImmediate(a->gameObject());
    Hit(b, 3);
    StepSeconds(0.6, 0.05f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"2", "3"}));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// The texts: each type's template after the delay in real time, in the
// colour given, under the manager; none without the template.
TEST_F(InGameNotificationManagerTest, TextsShowWithTheirTypesTemplateAfterTheDelayInRealTime) {
    auto makeTemplate = [](const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* item = object->AddComponent<UI::TextNotificationItem>();
        item->textField = object->AddComponent<Engine::UI::Text>();
        item->duration = 10;
        return item;
    };
    UI::TextNotificationItem* plain = makeTemplate("Plain");
    UI::TextNotificationItem* overheat = makeTemplate("Overheat");
    manager->textNotificationTemplate = plain;
    manager->overheatNotificationTemplate = overheat;
    std::vector<std::pair<UI::TextNotificationItem*, Level::NotificationItemType>> texts;
    auto subscription = manager->OnTextShown.Subscribe(
        [&](UI::TextNotificationItem* item, Level::NotificationItemType type) { texts.emplace_back(item, type); });
    Engine::Time::SetTimeScale(0);
    struct Case {
        Level::NotificationItemType type;
        const UI::TextNotificationItem* expected;
    };
    const Engine::Color red{1, 0, 0, 1};
    // None has no template of its own and gets the plain one, as SimpleText does.
    for (const Case c :
         {Case{Level::NotificationItemType::SimpleText, plain}, Case{Level::NotificationItemType::Overheat, overheat},
          Case{Level::NotificationItemType::None, plain}}) {
        texts.clear();
        manager->RegisterTextNotification({1, 2, 3}, "Save", red, c.type);
        StepSeconds(0.4, 0.05f);
        EXPECT_TRUE(texts.empty());
        StepSeconds(0.15, 0.05f);
        ASSERT_EQ(texts.size(), 1u);
        UI::TextNotificationItem* item = texts[0].first;
        // Tests for a prefix, not equality, so a copy may carry a suffix after the template's
        // name. "Plain" and "Overheat" do not begin alike, so the prefix tells which template was
        // copied.
        EXPECT_EQ(item->gameObject()->name().rfind(c.expected->gameObject()->name(), 0), 0u)
            << "a copy of its type's template";
        EXPECT_EQ(item->transform()->parent(), manager->transform());
        EXPECT_EQ(item->transform()->position(), glm::vec3(1, 2, 3));
        EXPECT_EQ(item->textField->text(), "Save");
        EXPECT_FLOAT_EQ(item->textField->color().r, 1);
        EXPECT_TRUE(item->IsAnimationStarted());
    }
    // The plain template is still set, so an empty list also shows that Overheat does not fall
    // back to it.
    manager->overheatNotificationTemplate.Reset();
    texts.clear();
    manager->RegisterTextNotification({0, 0, 0}, "Hot", red, Level::NotificationItemType::Overheat);
    StepSeconds(0.6, 0.05f);
    EXPECT_TRUE(texts.empty()) << "no template, no text";
}

}  // namespace
}  // namespace Testing
