// Floating notifications: the fade follows its curve, the motion covers its
// offset whatever the frame rate, damage numbers take their colour by the
// first rule that holds, and an item disabled mid-motion returns to its
// pool 0.3 s later, telling its owner once.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "ui/notifications/damage_notification_item.hpp"

namespace {

using Engine::Color;
using Engine::GameObject;
using UI::DamageNotificationItem;
using Units::ModificatorType;
using Units::UnitType;

class NotificationsTest : public Testing::PlatformTest {
protected:
    // Sets up a template whose values make the expected numbers easy to derive: a motion of 1 s, a
    // rise of 2 units, and an alpha that falls in a straight line from 1 to 0. Tests change the
    // template before they spawn, so the items take those values over.
    void SetUp() override {
        PlatformTest::SetUp();
        source = GameObject::Create("Damage");
        source->SetActive(false);
        itemTemplate = source->AddComponent<DamageNotificationItem>();
        itemTemplate->textField = source->AddComponent<Engine::UI::Text>();
        itemTemplate->duration = 1;
        itemTemplate->offset = {0, 2, 0};
        itemTemplate->fadeCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
        parent = GameObject::Create("World");
    }
    DamageNotificationItem* Spawn() {
        auto* item =
            Engine::ObjectPool::Spawn(itemTemplate, glm::vec3{0, 0, 0}, glm::quat(1, 0, 0, 0), parent->transform());
        // A failed EXPECT does not stop the test, so a null item would still be returned and the
        // caller would crash on it.
        EXPECT_NE(item, nullptr);
        return item;
    }
    // A spawned item in motion that counts its returns in `despawns`.
    DamageNotificationItem* Moving(int& despawns) {
        DamageNotificationItem* item = Spawn();
        Level::DamagedUnitInfo info;
        // The counter is captured by reference, so it has to live as long as the item can still
        // report its return.
        info.onDespawn = [&despawns](DamageNotificationItem*) { ++despawns; };
        item->Initialize(info);
        item->SetupMotion();
        return item;
    }
    // Leaves the record's gradient switch at its default, which the gradient test relies on to see
    // the gradient turned off.
    static UI::TextColor Plain(Color color) {
        UI::TextColor record;
        record.color = color;
        return record;
    }

    GameObject* source = nullptr;
    GameObject* parent = nullptr;
    DamageNotificationItem* itemTemplate = nullptr;
};

TEST_F(NotificationsTest, TheTextsAlphaIsTheFadeCurvesValueAtEveryFrame) {
    DamageNotificationItem* item = Spawn();
    item->SetupMotion();
    for (int frame = 0; frame < 10; ++frame) {
        // The factor is read before the step because a frame applies the value for the time
        // reached so far and then advances. The first frame therefore shows factor 0 and alpha 1,
        // the second factor 0.1 and alpha 0.9.
        const float factor = item->AnimationTimeFactor();
        StepFrames(1, 0.1f);
        // Ten steps of 0.1 s add up to about the whole duration, so rounding may end the motion on
        // the last one. After the end the colour is no longer compared with the curve.
        if (!item->IsAnimationStarted()) break;
        EXPECT_NEAR(item->textField->color().a, 1 - factor, 1e-4) << "frame " << frame;
    }
}

TEST_F(NotificationsTest, MotionCoversItsOffsetWhateverTheFrameRate) {
    // Equal lower and upper bounds leave one possible spawn offset, so the expected x is exactly
    // 1.
    itemTemplate->minMaxSpawnOffset = {{1, 0, 0}, {1, 0, 0}};
    // These deltas are binary fractions, so 8, 4 or 2 steps add up to 0.5 s without rounding. Half
    // of the duration then covers half of the offset, 2 * 0.5 = 1.
    for (float delta : {0.0625f, 0.125f, 0.25f}) {
        DamageNotificationItem* item = Spawn();
        item->SetupMotion();
        EXPECT_EQ(item->MoveOffset(), glm::vec3(1, 0, 0));
        StepSeconds(0.5, delta);
        EXPECT_NEAR(item->transform()->position().y, 1.0f, 1e-4) << "delta " << delta;
        StepSeconds(0.5, delta);
        EXPECT_NEAR(item->transform()->position().y, 2.0f, 1e-4) << "delta " << delta;
        EXPECT_NEAR(item->transform()->position().x, 1.0f, 1e-4);
        StepFrames(1, delta);  // the frame after the end returns it
        EXPECT_FALSE(Engine::ObjectPool::IsSpawned(item->gameObject())) << "delta " << delta;
    }
}

TEST_F(NotificationsTest, TheScaleFollowsItsCurveTowardTheTarget) {
    itemTemplate->useScaleTween = true;
    // This names the template's own transform, while the check reads the spawned item's scale. The
    // reference therefore has to point to the copy's transform after spawning.
    itemTemplate->scaleTransform = source->transform();
    itemTemplate->targetScale = {3, 3, 3};
    itemTemplate->scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    DamageNotificationItem* item = Spawn();
    item->SetupMotion();
    // Five frames bring the time to 0.5 and the sixth applies it. From scale 1 toward 3 that gives
    // 1 + (3 - 1) * 0.5 = 2.
    StepFrames(6, 0.1f);  // the scale of factor 0.5 is applied on the sixth frame
    EXPECT_NEAR(item->transform()->localScale().x, 2.0f, 1e-4);
}

TEST_F(NotificationsTest, DamageColoursFollowTheFirstRuleThatHolds) {
    const Color main{1, 1, 1, 1}, crit{1, 0, 0, 1}, critFire{1, 0.5f, 0, 1}, extra{0, 0, 1, 1},
        plain{0.5f, 0.5f, 0.5f, 1}, fire{1, 1, 0, 1};
    itemTemplate->mainColor = Plain(main);
    itemTemplate->defaultCriticalColor = Plain(crit);
    itemTemplate->criticalModificatorColors = {{ModificatorType::Fire, Plain(critFire)}};
    itemTemplate->playerExtraDamageColor = Plain(extra);
    itemTemplate->playerExtraDamageSize = 50;
    itemTemplate->defaultColor = Plain(plain);
    itemTemplate->modificatorColors = {{ModificatorType::Fire, Plain(fire)}};
    // Ordinary damage takes the lower size and critical or player damage the upper one. The extra
    // damage size of 50 lies between them, so the size also shows which rule was used.
    itemTemplate->textSize = {30, 60};

    struct Case {
        const char* name;
        UnitType unit;
        bool critical;
        ModificatorType modificator;
        Units::DamageType damage;
        Color color;
        float size;
    };
    // Several rows satisfy more than one rule, which is what tests the order. The player row is
    // also critical, fire and extra. The electric row has no critical colour of its own and falls
    // back to the default critical one, ahead of the extra damage rule. The extra row is fire as
    // well, but extra damage comes first.
    const Case cases[] = {
        {"player, even critical", UnitType::Player, true, ModificatorType::Fire, Units::DamageType::Extra, main, 60},
        {"critical fire", UnitType::Zombie, true, ModificatorType::Fire, Units::DamageType::Base, critFire, 60},
        {"critical electric", UnitType::Zombie, true, ModificatorType::Electric, Units::DamageType::Extra, crit, 60},
        {"extra damage", UnitType::Zombie, false, ModificatorType::Fire, Units::DamageType::Extra, extra, 50},
        {"fire", UnitType::Zombie, false, ModificatorType::Fire, Units::DamageType::Base, fire, 30},
        {"plain", UnitType::Zombie, false, ModificatorType::None, Units::DamageType::Base, plain, 30},
    };
    for (const Case& c : cases) {
        DamageNotificationItem* item = Spawn();
        Level::DamagedUnitInfo info;
        info.unitType = c.unit;
        info.isCriticalDamage = c.critical;
        info.modificatorType = c.modificator;
        info.damageType = c.damage;
        info.damageAmount = 42;
        item->Initialize(info);
        EXPECT_EQ(item->textField->text(), "42") << c.name;
        EXPECT_EQ(item->textField->color(), c.color) << c.name;
        EXPECT_EQ(item->textField->fontSize(), c.size) << c.name;
        // No motion was started, so nothing else would return the item. Later rows may get the
        // same item again, and Initialize must then replace its text, colour and size completely.
        item->BackToPool();
    }
}

TEST_F(NotificationsTest, AGradientRecordSwitchesTheVertexGradientOn) {
    UI::TextColor gradient;
    gradient.shouldUseGradient = true;
    gradient.colorGradient = {Color::red(), Color::green(), Color::blue(), Color::black()};
    itemTemplate->defaultColor = gradient;
    DamageNotificationItem* item = Spawn();
    item->Initialize({});
    EXPECT_TRUE(item->textField->enableVertexGradient);
    EXPECT_EQ(item->textField->colorGradient, gradient.colorGradient);
    item->BackToPool();
    // The pool may hand out the item that was just returned, with its gradient still on.
    // Initialize has to switch it off for a plain record, not just leave it alone.
    item = Spawn();
    // Set on the item itself, because a change to the template's colour would not concern an item
    // already spawned.
    item->defaultColor = Plain(Color::white());
    item->Initialize({});
    EXPECT_FALSE(item->textField->enableVertexGradient);
}

TEST_F(NotificationsTest, DisabledMidMotionItReturnsAfterAShortPauseAndTellsOnce) {
    int despawns = 0;
    DamageNotificationItem* item = Moving(despawns);
    StepFrames(5, 0.1f);
    // Switching the parent off disables the item in the hierarchy at 0.5 s, halfway through its
    // motion.
    parent->SetActive(false);
    // The pause is 0.3 s: after 0.25 s the item is still out, and after a further 0.1 s, 0.35 s in
    // all, it is back.
    StepSeconds(0.25, 0.05f);
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(item->gameObject()));
    StepSeconds(0.1, 0.05f);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(item->gameObject()));
    EXPECT_EQ(despawns, 1);
    parent->SetActive(true);
    // Two seconds are longer than a whole motion, so a motion that resumed, or a second delayed
    // return, would raise the count here.
    StepSeconds(2, 0.1f);
    EXPECT_EQ(despawns, 1);
}

TEST_F(NotificationsTest, AnItemDestroyedBeforeItsDelayedReturnIsLeftAlone) {
    int despawns = 0;
    Moving(despawns);
    StepFrames(2, 0.1f);
    parent->SetActive(false);
    // The item is a child of this object and goes with it. The delayed return falls due within the
    // following second and must find nothing to return or report.
    Engine::Destroy(parent);
    StepSeconds(1, 0.05f);
    EXPECT_EQ(despawns, 0);
}

TEST_F(NotificationsTest, TextNotificationsTakeAnEightBitColour) {
    GameObject* textSource = GameObject::Create("Text");
    textSource->SetActive(false);
    auto* textTemplate = textSource->AddComponent<UI::TextNotificationItem>();
    textTemplate->textField = textSource->AddComponent<Engine::UI::Text>();
    auto* item = Engine::ObjectPool::Spawn(textTemplate, parent->transform());
    item->SetText("Overheat!", 255, 51, 0);
    EXPECT_EQ(item->textField->text(), "Overheat!");
    // Channels are divided by 255, so 51 becomes 0.2, and the alpha is full although none was
    // passed.
    EXPECT_EQ(item->textField->color(), (Color{1, 0.2f, 0, 1}));
}

}  // namespace
