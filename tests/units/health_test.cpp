// Health: the factor rounding, pending factors, the maximum and its
// coefficient, overriding data, hits, the health bar and the low-health
// vignette, and the saved forms.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "behaviour/unit_ui/progress_bar_view.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/remote_config.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "ui/windows/low_health_vignette_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/saving_health_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Character::Components::Health::HealthOverridingData;
using Units::HealthUnitComponent;

// Build and Spawn are separate steps so that a test can change the component between them, while
// it is not yet alive.
class HealthTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        // A test that needs another maximum starts the platform again and calls Build itself.
        Build(300);
    }
    void Build(float healthCount) {
        UnitBuilder<PlainUnit> builder("Unit");
        health = builder.Add<HealthUnitComponent>();
        health->defaultHealthCount = healthCount;
        damageable = builder.Add<Units::DamageableUnitComponent>();
        damageable->shouldPlayHitAnimation = false;
        builder.Finish();
        unit = builder.unit;
        changes = 0;
        // The counter runs from Build on, so tests that count changes set it to 0 after Spawn.
        // Building again replaces both the subscription and the count.
        changed = health->OnHealthCountChanged.Subscribe([this](HealthUnitComponent*) { ++changes; });
    }
    void Spawn() {
        unit->Initialize(nullptr);
        unit->UnitSpawned(true);
    }
    void Hit(int damage) {
        // A hit goes through the damageable component and not straight to SetHealth, so it obeys
        // SetCanReceiveDamage.
        damageable->TryDealDamage(
            Units::DamageableInfo(damage, false, nullptr, glm::vec3(0), glm::vec3(0), 1, nullptr));
    }

    PlainUnit* unit = nullptr;
    HealthUnitComponent* health = nullptr;
    Units::DamageableUnitComponent* damageable = nullptr;
    int changes = 0;
    Engine::Subscription changed;
};

TEST_F(HealthTest, TheDefaultTemplateStartsFull) {
    Spawn();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 300);
    EXPECT_EQ(health->CurrentIntHealth(), 300);
}

TEST_F(HealthTest, ApplyHealthFactorRoundsTheDoubleProductToTwoDecimalsHalvesToEven) {
    struct Case {
        float factor;
        float max;
        float expected;
    };
    // The first three products are exact in binary, so they are true ties. Rounding halves away
    // from zero would give 0.13 and 0.63 where 0.12 and 0.62 are expected; the middle row gives
    // 0.38 either way and guards against plain truncation.
    const Case cases[] = {
        {0.5f, 0.25f, 0.12f},  // 0.125: half down to even
        {0.5f, 0.75f, 0.38f},  // 0.375: half up to even
        {0.5f, 1.25f, 0.62f},  // 0.625: half down to even
        {0.333f, 300, 99.9f},  // in double: 99.900001...
        {2, 300, 300},         // clamped to the maximum
        {-1, 300, 0},          // clamped to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        // Each case gets a fresh platform. The base SetUp is called and not the fixture's own,
        // which would also build a unit with 300 health. The last case is left standing for the
        // framework's own TearDown.
        TearDown();
        PlatformTest::SetUp();
        Build(c.max);
        Spawn();
        health->ApplyHealthFactor(c.factor);
        EXPECT_FLOAT_EQ(health->CurrentHealth(), c.expected);
    }
}

TEST_F(HealthTest, APendingFactorIsKeptOverRespawnsAndClearedAtInitialisation) {
    // The component is not alive yet, so the factor is stored and not applied. Spawning uses it,
    // 300 * 0.5 = 150, and puts back -1, which stands for no pending factor.
    health->SetHealthFactor(0.5f);
    EXPECT_FLOAT_EQ(health->NotAppliedHealthFactor(), 0.5f) << "pending before the component is alive";
    Spawn();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 150);
    EXPECT_FLOAT_EQ(health->NotAppliedHealthFactor(), -1) << "cleared at initialisation";

    unit->Kill("k", nullptr, Units::DamageableInfo());
    // Set while dead, so it waits for the respawn: 300 * 0.333 = 99.9. Unlike initialisation, a
    // respawn does not use the factor up, and the second one below gives 99.9 again without a new
    // call.
    health->SetHealthFactor(0.333f);
    unit->Respawn();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 99.9f);
    Hit(50);
    unit->Kill("k", nullptr, Units::DamageableInfo());
    unit->Respawn();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 99.9f) << "the pending factor stays for the next respawn";

    health->SetHealthFactor(0.25f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 75) << "alive: applied at once";
}

TEST_F(HealthTest, TheCoefficientKeepsTheFactorAndTheMaximumAloneLeavesTheCurrentValue) {
    Spawn();
    health->ApplyHealthFactor(0.5f);
    int maxChanges = 0;
    Engine::Subscription m = health->OnMaxHealthChanged.Subscribe([&] { ++maxChanges; });
    // Health is 150 of 300, a factor of 0.5. Doubling the maximum to 600 keeps that factor, so the
    // current value rises to 300.
    health->SetHealthDefaultCoefficient(2);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 600);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300);
    // Going back to 1 halves both values, to 150 of 300, and the factor of 1 then fills health to
    // 300 before the maximum alone is changed.
    health->SetHealthDefaultCoefficient(1);
    health->ApplyHealthFactor(1);
    health->AddMaxHealth(50);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 350);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300);
    health->SubtractMaxHealth(100);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 250);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300) << "not clamped by a change of the maximum alone";
    // Two coefficient changes, one addition and one subtraction. Applying a health factor does not
    // count as a change of the maximum.
    EXPECT_EQ(maxChanges, 4);
    // 300 + 50 - 100 = 250 with a coefficient of 1: adding and subtracting move the default count
    // too.
    EXPECT_FLOAT_EQ(health->DefaultHealthCountWithMultiplier(), 250);
}

TEST_F(HealthTest, SetHealthIgnoresNegativeAndNaNAndClampsTheRest) {
    Spawn();
    changes = 0;
    // Both calls are dropped whole: no clamping to 0 and no change event. A NaN let through would
    // spoil later comparisons and factors.
    health->SetHealth(-5);
    health->SetHealth(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300);
    health->SetHealth(500);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300);
    health->SetHealth(12.2f);
    EXPECT_EQ(health->CurrentIntHealth(), 13) << "rounded up";
    // A negative amount is accepted here, unlike in SetHealth: 12.2 - 100 is below zero and ends
    // at 0.
    health->AddHealth(-100);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    // The calls with 500, 12.2 and -100 count. The first raises the event although clamping leaves
    // the value at 300, so listeners must expect an event without a new value.
    EXPECT_EQ(changes, 3);
}

TEST_F(HealthTest, AKillingHitEndsAtZeroWithOneChange) {
    Spawn();
    changes = 0;
    // The damage exceeds the 300 health by 100. Listeners get one event for the final 0, not one
    // for a negative value and another for its correction.
    Hit(400);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    EXPECT_EQ(changes, 1);
    health->SetCanReceiveDamage(false);
    // SetHealth still works while damage is refused; only the hit after it is ignored.
    health->SetHealth(10);
    Hit(5);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 10) << "ignored while it cannot receive damage";
}

TEST_F(HealthTest, AZeroMaximumGivesAFactorOfZero) {
    TearDown();
    PlatformTest::SetUp();
    Build(0);
    Spawn();
    // Dividing 0 by 0 would give NaN, so an empty maximum is answered with a factor of 0.
    EXPECT_FLOAT_EQ(health->CurrentHealthFactor(), 0);
    unit->Respawn();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    // The coefficient rescales health by the current factor, so a NaN factor would end up in the
    // health value here.
    health->SetHealthDefaultCoefficient(2);
    EXPECT_FALSE(std::isnan(health->CurrentHealth()));
}

TEST_F(HealthTest, OverridingDataAppliesAliveKeepingTheFactorAndOnlyDefaultsWhileDead) {
    Spawn();
    health->ApplyHealthFactor(0.5f);
    EXPECT_EQ(health->OverridingDataType(), std::type_index(typeid(HealthOverridingData)));
    HealthOverridingData data(100, 0.8f);
    // The living unit goes from 150 of 300 to 50 of 100. Its own factor of 0.5 is kept, and the
    // 0.8 in the data does not touch the current health.
    health->TryApplyOverridingData(&data);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 100);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50) << "the factor is kept";
    auto current =
        std::dynamic_pointer_cast<HealthOverridingData>(health->GetCurrentOverridingData(Units::UnitType::None));
    ASSERT_NE(current, nullptr);
    // The reported data equals what was applied, even though the living unit's factor is 0.5 and
    // not 0.8.
    EXPECT_TRUE(current->IsEqual(&data));

    // A negative count, a NaN count, data of another type and null are each ignored, so the
    // default stays at the 100 set before.
    HealthOverridingData negative(-1, 1), nan(std::numeric_limits<float>::quiet_NaN(), 1);
    Character::Components::UnitOverridingData other;
    health->TryApplyOverridingData(&negative);
    health->TryApplyOverridingData(&nan);
    health->TryApplyOverridingData(&other);
    health->TryApplyOverridingData(nullptr);
    EXPECT_FLOAT_EQ(health->DefaultHealthCount(), 100);

    unit->Kill("k", nullptr, Units::DamageableInfo());
    HealthOverridingData dead(40, 0.5f);
    // The dead unit keeps its maximum of 100 until the respawn reads the new default. It then
    // starts full at 40 of 40, and the data's factor of 0.5 does not lower that.
    health->TryApplyOverridingData(&dead);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 100) << "while dead only the defaults change";
    unit->Respawn();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 40);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 40);
}

TEST(HealthOverridingDataTest, CloneEqualityAndIgnoringTheLevel) {
    HealthOverridingData data(50, 0.5f);
    auto clone = std::dynamic_pointer_cast<HealthOverridingData>(data.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEqual(&data));
    // Only the clone is reset, to -1 and 1. That it no longer equals the source shows that the two
    // do not share their values.
    clone->IgnoreLevelData();
    EXPECT_FLOAT_EQ(clone->healthCount, -1);
    EXPECT_FLOAT_EQ(clone->currentHealthFactor, 1);
    EXPECT_FALSE(clone->IsEqual(&data));
    EXPECT_FALSE(data.IsEqual(nullptr));
}

TEST(VignetteAlphaTest, TheAlphaIsMappedFromTheFactorRangeAndEqualEndsGiveTheTop) {
    using Units::HealthBarViewController;
    EXPECT_FLOAT_EQ(HealthBarViewController::VignetteAlpha(0.15f, 0, 0.15f, 0.5f, 1), 1);
    // The arguments are the factor, the ends of the factor range and the ends of the alpha range.
    // 0.075 lies halfway between 0 and 0.15, so the alpha is 0.5 + 0.5 * (1 - 0.5) = 0.75.
    EXPECT_FLOAT_EQ(HealthBarViewController::VignetteAlpha(0.075f, 0, 0.15f, 0.5f, 1), 0.75f);
    EXPECT_FLOAT_EQ(HealthBarViewController::VignetteAlpha(0, 0, 0.15f, 0.5f, 1), 0.5f);
    // A range of zero width would mean dividing by zero, so the top alpha is returned, even for a
    // factor below the range.
    EXPECT_FLOAT_EQ(HealthBarViewController::VignetteAlpha(0.1f, 0.2f, 0.2f, 0.5f, 1), 1);
}

// The player with a health bar and the vignette, a UI anchor, and the HUD
// overlay in the scene.
class HealthBarTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        barTemplate = Engine::Resources::LoadTemplate("units/HealthBar")->GetComponent<Behaviour::ProgressBarView>();
        // The HUD overlay, opened by the scene's window manager.
        auto* ui = Engine::GameObject::Create("UI")->AddComponent<UI::WindowManager>();
        overlay = ui->ShowWindow<UI::LowHealthVignetteWindow>();
        ASSERT_NE(overlay, nullptr);
    }
    // The health pointer is moved to the newest player, so Bar() also speaks of that one. A
    // distance of -1 leaves the distance rule off.
    Units::MainCharacter* MakePlayer(float distanceForShow = -1, float factorForShow = 0.2f) {
        UnitBuilder<Units::MainCharacter> builder("Player");
        // The bar needs this anchor; a unit without one gets a controller but no bar.
        builder.unit->uiTransform = builder.AddChild("UiAnchor");
        health = builder.Add<HealthUnitComponent>();
        health->defaultHealthCount = 100;
        health->healthBarTemplate = barTemplate;
        health->factorForShow = factorForShow;
        health->distanceForShow = distanceForShow;
        health->shouldShowLowHealthVignette = true;
        return builder.Spawn();
    }
    Behaviour::ProgressBarView* Bar() const {
        // Null can mean that there is no controller or that the bar has not been made yet, so
        // tests that care check the controller first.
        return health->GetHealthBarViewController() != nullptr
                   ? dynamic_cast<Behaviour::ProgressBarView*>(health->GetHealthBarViewController()->Bar())
                   : nullptr;
    }

    Behaviour::ProgressBarView* barTemplate = nullptr;
    UI::LowHealthVignetteWindow* overlay = nullptr;
    HealthUnitComponent* health = nullptr;
};

TEST_F(HealthBarTest, TheBarIsMadeOnFirstNeedAndShownByTheFactor) {
    MakePlayer();
    ASSERT_NE(health->GetHealthBarViewController(), nullptr);
    EXPECT_EQ(Bar(), nullptr) << "not made at spawn";
    // 50 of 100 is a factor of 0.5, above the limit of 0.2. The change is enough to make the bar
    // but not to show it.
    health->SetHealth(50);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->Amount(), 50);
    EXPECT_FALSE(Bar()->IsShown()) << "0.5 is above factorForShow";
    // 0.15 is under the limit of 0.2, so the same bar is now shown.
    health->SetHealth(15);
    EXPECT_TRUE(Bar()->IsShown());
    EXPECT_TRUE(health->GetHealthBarViewController()->IsShownByHealthFactor());
    health->SetHealth(0);
    EXPECT_FALSE(Bar()->IsShown()) << "a factor of 0 hides it";
}

// Whether the vignette's running tween is the endless pulse.
bool IsPulsing(const UI::LowHealthVignetteWindow& overlay) {
    // The loop count tells the pulse from a plain fade, which is also an active tween. The first
    // two checks cover an overlay with no tween or a finished one.
    return overlay.FadeTween() && overlay.FadeTween()->IsActive() && overlay.FadeTween()->Loops() == INT_MAX;
}

TEST_F(HealthBarTest, TheVignetteFollowsTheFactorAndResetsOnDeath) {
    Units::MainCharacter* player = MakePlayer();
    const float fade = health->FadeInfo().duration;
    health->SetHealth(50);
    EXPECT_FALSE(overlay->IsVignetteShown());
    // A factor of 0.075 calls for the pulse, but a fade to its alpha comes first, so the pulse is
    // looked for only after the fade time and a small margin.
    health->SetHealth(7.5f);
    EXPECT_TRUE(overlay->IsVignetteShown());
    StepSeconds(fade + 0.05f);
    EXPECT_TRUE(IsPulsing(*overlay)) << "pulsing at or below 0.1, after the fade to the pulse alpha";
    // 0.15 is still low enough to show the vignette but above the pulse limit of 0.1, so it
    // settles at a steady alpha of 1.
    health->SetHealth(15);
    StepSeconds(fade + 0.05f);
    EXPECT_FALSE(IsPulsing(*overlay));
    EXPECT_NEAR(overlay->VignetteAlpha(), 1, 1e-4);
    health->SetHealth(60);
    StepFrames(2);
    EXPECT_FALSE(overlay->IsVignetteShown()) << "switched off again once the reset completed";
    EXPECT_FLOAT_EQ(overlay->VignetteAlpha(), 0);
    health->SetHealth(5);
    // The vignette is forced on just before the kill, so that its absence afterwards can only come
    // from the death.
    overlay->ShowLowHealthVignette(true);
    player->Kill("zombie", nullptr, Units::DamageableInfo());
    StepSeconds(health->FadeInfo().duration + 0.05f);
    EXPECT_FALSE(overlay->IsVignetteShown()) << "the death resets and hides the vignette";
    EXPECT_FLOAT_EQ(overlay->VignetteAlpha(), 0);
}

TEST_F(HealthBarTest, ThePulseOnHitLogicPulsesOnEveryChangeBelowTheRemoteFactor) {
    // The config is changed before the player is made, so that its health bar starts out with this
    // logic and the limit of 0.3.
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.vignette_remote_info = R"({"isPulsateOnHitLogic":true,"healthFactorToShowVignette":0.3})";
    });
    MakePlayer();
    health->SetHealth(25);
    EXPECT_TRUE(overlay->IsVignetteShown());
    // No frame is stepped in between, so this is the alpha set at the moment of the hit, before
    // the pulse has moved it.
    EXPECT_FLOAT_EQ(overlay->VignetteAlpha(), health->VignettePulsationOnHitAlphaRange().maxValue)
        << "each hit starts the pulse from the top of the range";
    // The first tween is held so that it can be checked after its replacement. Were it still
    // active, two tweens would drive the same alpha.
    const Engine::TweenPtr first = overlay->FadeTween();
    ASSERT_TRUE(first);
    health->SetHealth(20);
    EXPECT_NE(overlay->FadeTween(), first) << "a new pulse replaces the running one";
    EXPECT_FALSE(first->IsActive());
}

TEST_F(HealthBarTest, WithoutTheOverlayOrAUiHolderNothingIsShown) {
    // The bar and the vignette are independent: with the overlay gone the low health below still
    // produces a bar.
    Engine::DestroyImmediate(overlay->gameObject());
    MakePlayer();
    health->SetHealth(5);
    ASSERT_NE(Bar(), nullptr);
    UnitBuilder<PlainUnit> builder("NoUi");
    auto* noUi = builder.Add<HealthUnitComponent>();
    // The template is supplied, so the missing anchor is the only reason for having no bar.
    noUi->healthBarTemplate = barTemplate;
    builder.Spawn();
    noUi->SetHealth(5);
    EXPECT_EQ(noUi->GetHealthBarViewController()->Bar(), nullptr) << "no UI anchor: no bar";
}

TEST_F(HealthBarTest, TheDistanceRuleRunsInTheUpdateLoopOnlyWhenAShowDistanceIsSet) {
    int before = Core::UpdateManager::Instance()->UpdatesCount();
    MakePlayer(-1);
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), before);
    // The show factor of 0 keeps the factor rule from showing the bar, so what is seen below comes
    // from the distance alone. This player adds one update, where the one with -1 added none.
    Units::MainCharacter* player = MakePlayer(3, 0);
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), before + 1);
    UnitBuilder<Units::MainCharacter> near("Near", false);
    near.unit->transform()->SetPosition(glm::vec3(2, 0, 0));
    Units::MainCharacter* watcher = near.Spawn();
    // The watcher becomes the level's character, and the distance is measured to it: 2 is within
    // the limit of 3, and the later 10 is not.
    MakeCurrentLevel(watcher);
    player->transform()->SetPosition(glm::vec3(0, 0, 0));
    // The bar is made on a health change, so one is needed before the distance rule has anything
    // to show.
    health->SetHealth(80);
    StepFrames(1);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(Bar()->IsShown()) << "the player is within 3";
    watcher->transform()->SetPosition(glm::vec3(10, 0, 0));
    StepFrames(1);
    EXPECT_FALSE(Bar()->IsShown());
    player->Kill("k", nullptr, Units::DamageableInfo());
    // The bar itself leaves the loop once its hide has ended and it is back
    // in the pool.
    StepSeconds(0.5);
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), before) << "disposed at the kill";
}

TEST_F(HealthBarTest, SavedHealthRecords) {
    UnitBuilder<PlainUnit> builder("Building", false);
    auto* saving = builder.Add<Units::SavingHealthUnitComponent>();
    saving->saveKey = "wall_1";
    saving->defaultHealthCount = 200;
    auto defaults = saving->GetDefaultData();
    EXPECT_EQ(defaults->key, "wall_1");
    EXPECT_FLOAT_EQ(defaults->healthFactor, 1);
    EXPECT_EQ(saving->SavedObjectType(), Level::SavedObjectType::LevelObjectHealth);
    Level::HealthObjectSaveData record("wall_1", 0.25f);
    // The record arrives before Spawn, so its factor waits like any pending one and gives 200 *
    // 0.25 = 50 at initialisation.
    saving->SetupSavedData(&record, nullptr);
    builder.Spawn();
    EXPECT_FLOAT_EQ(saving->CurrentHealth(), 50) << "restored before initialisation: pending";

    Units::MainCharacter* player = MakePlayer();
    Level::PlayerObjectSavedData notSet;
    // This player is already spawned, so the saved data acts on its health at once.
    player->SetupSavedData(&notSet, nullptr);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100) << "-1 is not set: full health";
    Level::PlayerObjectSavedData saved;
    saved.healthCount = 40;
    // Healing is recorded apart from the saved count and added on restore: 40 + 10 = 50.
    saved.AddHealedHealthCount(10);
    player->SetupSavedData(&saved, nullptr);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50);
    // Null data leaves health at 50, where the unset record above gave full health.
    player->SetupSavedData(nullptr, nullptr);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50);
}

}  // namespace
}  // namespace Testing
