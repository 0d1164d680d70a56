// The overheating weapon at 1/64 s: the attacks left, the shoot blocker,
// the cooling while the holder does not attack, the time away while
// holstered (also with a clock set back), the glow, the text, and the
// ranges that would divide by nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "combat/model/overheat_weapon_overriding_data.hpp"
#include "combat/weapon_components/overheat_weapon_component.hpp"
#include "combat/weapons/gun_test_support.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/text.hpp"
#include "ui/notifications/damage_notification_item.hpp"

namespace Testing {
namespace {

using Combat::OverheatWeaponComponent;
using State = OverheatWeaponComponent::OverheatState;

class OverheatTest : public GunFixture {
public:
    void SetUp() override {
        GunFixture::SetUp();
        DeviceClock();
        notifications = Engine::GameObject::Create("Notifications")->AddComponent<Level::InGameNotificationManager>();
        Engine::GameObject* overheatText = Engine::GameObject::Create("OverheatText");
        overheatText->SetActive(false);
        auto* item = overheatText->AddComponent<UI::TextNotificationItem>();
        item->textField = overheatText->AddComponent<Engine::UI::Text>();
        item->duration = 10;
        notifications->overheatNotificationTemplate = item;
        shown = notifications->OnTextShown.Subscribe(
            [this](UI::TextNotificationItem* text, Level::NotificationItemType type) {
                texts.emplace_back(text, type);
            });
    }

    // A gun whose overheat takes attacks 10..30 and delays 3..8 unless told.
    OverheatWeaponComponent* MakeOverheatingGun(float attacksMin = 10, float attacksMax = 30, float delayMin = 3,
                                                float delayMax = 8) {
        MakeGun({});
        overheat = weapon->gameObject()->AddComponent<OverheatWeaponComponent>();
        weapon->weaponBaseComponents.emplace_back(overheat);
        overheat->attacksToOverheat = {attacksMin, attacksMax};
        overheat->overheatDelays = {delayMin, delayMax};
        overheat->Construct(notifications);
        return overheat;
    }
    void Fire(int times) {
        for (int i = 0; i < times; ++i) weapon->InvokeOnFired();
    }
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 64.0f))); }
    void Holster() { weapon->UnEquip(); }
    void Draw() { weapon->Equip(shooter); }

    Level::InGameNotificationManager* notifications = nullptr;
    OverheatWeaponComponent* overheat = nullptr;
    // The texts the manager showed, with their types.
    std::vector<std::pair<UI::TextNotificationItem*, Level::NotificationItemType>> texts;
    Engine::Subscription shown;
};

TEST_F(OverheatTest, ACoolWeaponOverheatsAtItsLastAttackAndRefillsWhileTheHolderRests) {
    MakeOverheatingGun();
    Equip(shooter);
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 30);
    int overheated = 0;
    auto counting = weapon->OnOverheated.Subscribe([&] { ++overheated; });
    Fire(29);
    EXPECT_FALSE(weapon->IsOverheated());
    EXPECT_FALSE(gun->IsShootBlocked());
    Fire(1);
    EXPECT_TRUE(weapon->IsOverheated()) << "the 30th attack";
    EXPECT_EQ(overheated, 1);
    EXPECT_TRUE(gun->IsShootBlocked());
    EXPECT_EQ(overheat->State(), State::Overheat);

    Seconds(2.984375f);  // one step short of 3 s
    EXPECT_TRUE(gun->IsShootBlocked());
    Step();
    EXPECT_FALSE(gun->IsShootBlocked()) << "blocked for exactly 3 s";
    EXPECT_FALSE(weapon->IsOverheated());
    EXPECT_EQ(overheated, 1) << "clearing the flag raises nothing";
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 10);

    // 20 attacks over 5 s of cooling: 4 per idle second; attacking pauses it.
    Seconds(1);
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 14);
    shooter->IsAttacking = true;
    Seconds(2);
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 14) << "no cooling while attacking";
    shooter->IsAttacking = false;
    for (float expected : {18.0f, 22.0f, 26.0f, 30.0f, 30.0f}) {
        Seconds(1);
        EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), expected);
    }
}

TEST_F(OverheatTest, HolsteringKeepsTheHeatAndTheTimeAwayIsReplayed) {
    struct Case {
        const char* what;
        float intoOverheat;  // seconds into the overheat at unequip (< 0: cooling, not overheated)
        double away;         // seconds the weapon stays holstered (< 0: the clock set back)
        bool overheated;     // still overheated when drawn again
        float attacks;       // attacks left when drawn (when not overheated)
        float leftSeconds;   // overheat left when drawn (when overheated)
    };
    for (const Case& c : {
             Case{"1 s in, 1 s away", 1, 1, true, 0, 1},
             Case{"1 s in, 6 s away: cooling", 1, 6, false, 26, 0},
             Case{"1 s in, an hour away", 1, 3600, false, 30, 0},
             Case{"1 s in, the clock set back", 1, -100, true, 0, 2},
             // Holstered in the frame it overheated: no time into the
             // overheat yet, which used to read as cool.
             Case{"at once, 1 s away", 0, 1, true, 0, 2},
             Case{"at once, 6 s away: cooling", 0, 6, false, 22, 0},
             Case{"unequipped while cooling", -1, 1, false, 30, 0},
         }) {
        SCOPED_TRACE(c.what);
        MakeOverheatingGun();
        Equip(shooter);
        Fire(30);
        if (c.intoOverheat >= 0) {
            Seconds(c.intoOverheat);
        } else {
            Seconds(3.5f);  // out of the overheat, 10 attacks and cooling
            ASSERT_FALSE(weapon->IsOverheated());
        }
        Holster();
        EXPECT_FALSE(gun->IsShootBlocked()) << "the blocker goes with the unequip";
        AppClosedForSeconds(c.away);
        Draw();
        EXPECT_EQ(weapon->IsOverheated(), c.overheated);
        EXPECT_EQ(gun->IsShootBlocked(), c.overheated);
        if (c.overheated) {
            Seconds(c.leftSeconds - 1.0f / 64.0f);
            EXPECT_TRUE(gun->IsShootBlocked());
            Step();
            EXPECT_FALSE(gun->IsShootBlocked()) << "the rest of the overheat";
            EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 10);
        } else {
            EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), c.attacks);
        }
        weapon->UnEquip();
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(OverheatTest, TheGlowFollowsTheGradientOnTheThirdMaterialAndTheTextIsRed) {
    MakeOverheatingGun();
    overheat->overheatGradient.colorKeys = {{Engine::Color(0, 0, 0, 1), 0}, {Engine::Color(1, 0, 0, 1), 1}};
    overheat->overheatTextColor = Engine::Color(0.5f, 1.5f, -1, 1);
    std::vector<std::unique_ptr<Engine::Material>> materials;
    auto renderer = [&](int count) {
        auto* r = Engine::GameObject::Create("Barrel")->AddComponent<Engine::MeshRenderer>();
        for (int i = 0; i < count; ++i) {
            materials.push_back(std::make_unique<Engine::Material>());
            materials.back()->SetColor(Engine::Color(0, 0, 1, 1));
            r->sharedMaterials.emplace_back(materials.back().get());
        }
        return r;
    };
    Engine::MeshRenderer* glowing = renderer(3);
    overheat->overheatRenderer = glowing;
    weapon->transform()->SetPosition(glm::vec3(2, 0, 3));
    Equip(shooter);
    Fire(30);
    // The text shows after the manager's delay (none), at the next step.
    Step();
    ASSERT_EQ(texts.size(), 1u);
    UI::TextNotificationItem* text = texts[0].first;
    EXPECT_EQ(texts[0].second, Level::NotificationItemType::Overheat);
    EXPECT_EQ(text->textField->text(), "Overheat");
    EXPECT_EQ(text->textField->color(), Engine::Color(0.5f, 1, 0, 1)) << "each channel within 0..1";
    EXPECT_EQ(text->transform()->position(), glm::vec3(2, 0, 3));

    // The heat target is 30 / 30; the displayed heat moves 1/64 of the way.
    EXPECT_NEAR(overheat->RednessFactor(), 1.0f / 64.0f, 1e-6f);
    EXPECT_NEAR(glowing->materials()[2]->color().r, 1.0f / 64.0f, 1e-6f);
    EXPECT_EQ(glowing->materials()[1]->color(), Engine::Color(0, 0, 1, 1)) << "only the third material";
    EXPECT_EQ(materials[2]->color(), Engine::Color(0, 0, 1, 1)) << "the shared material stays";

    // A renderer with two materials does not glow.
    Engine::MeshRenderer* plain = renderer(2);
    overheat->overheatRenderer = plain;
    Seconds(1);
    for (Engine::Material* m : plain->materials()) EXPECT_EQ(m->color(), Engine::Color(0, 0, 1, 1));
}

TEST_F(OverheatTest, RangesThatWouldDivideByNothingAreMended) {
    // No cooling range: a finished overheat refills at once.
    MakeOverheatingGun(10, 30, 3, 3);
    Equip(shooter);
    Fire(30);
    Seconds(3);
    EXPECT_FALSE(weapon->IsOverheated());
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 30);
    Seconds(2);
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 30);
    EXPECT_TRUE(std::isfinite(overheat->RednessFactor()));
    weapon->UnEquip();
    Engine::DestroyImmediate(weapon->gameObject());

    // No attacks: the component is off, with one warning.
    ClearLogs();
    MakeOverheatingGun(0, 0, 3, 8);
    Equip(shooter);
    EXPECT_TRUE(overheat->IsSwitchedOff());
    Fire(5);
    Seconds(1);
    EXPECT_FALSE(weapon->IsOverheated());
    EXPECT_EQ(CountLogsContaining("no attacks to overheat"), 1);
    weapon->UnEquip();
    Engine::DestroyImmediate(weapon->gameObject());

    // A minimum above its maximum reads as equal bounds, with one warning.
    ClearLogs();
    MakeOverheatingGun(10, 30, 8, 3);
    Equip(shooter);
    EXPECT_FLOAT_EQ(overheat->overheatDelays.maxValue, 8);
    Fire(30);
    Seconds(8);
    EXPECT_FALSE(weapon->IsOverheated());
    EXPECT_FLOAT_EQ(overheat->CurrentAttacksCount(), 30);
    EXPECT_EQ(CountLogsContaining("minimum above its maximum"), 1);
}

TEST_F(OverheatTest, TheOverridingRecordReplacesTheRangesAndItsCloneIsDeep) {
    MakeOverheatingGun();
    Combat::OverheatWeaponOverridingData record;
    record.attacksToOverheat = {2, 4};
    record.overheatDelays = {1, 2};
    record.overheatGradient.colorKeys = {{Engine::Color(0, 1, 0, 1), 0}};
    auto clone = record.Clone();
    record.overheatGradient.colorKeys[0].color = Engine::Color(1, 1, 1, 1);
    record.attacksToOverheat.maxValue = 99;
    EXPECT_EQ(clone->overheatGradient.colorKeys[0].color, Engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(clone->attacksToOverheat.maxValue, 4);

    ASSERT_TRUE(overheat->AcceptsOverridingData(*clone));
    overheat->TryApplyOverridingData(clone.get());
    EXPECT_FLOAT_EQ(overheat->attacksToOverheat.maxValue, 4);
    EXPECT_TRUE(overheat->overheatGradient.colorKeys.empty()) << "the gradient only when asked";
    clone->shouldOverrideOverheatGradient = true;
    overheat->TryApplyOverridingData(clone.get());
    EXPECT_EQ(overheat->overheatGradient.colorKeys.size(), 1u);
    auto current = std::dynamic_pointer_cast<Combat::OverheatWeaponOverridingData>(
        overheat->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->shouldOverrideOverheatGradient);
    EXPECT_FLOAT_EQ(current->overheatDelays.maxValue, 2);
}

}  // namespace
}  // namespace Testing
