/*
 * The fixture builds units, hands hits straight to the manager singleton and advances the game one
 * frame at a time. A test calls Zombie, then Hit, then Step or StepUntil, and reads what the OnHit
 * handlers filed under the zombie's name. The per-name lists grow together in one handler, so the
 * same index in each describes the same hit. Frames are counted in Step, so a test that calls
 * StepFrames itself leaves the recorded frame numbers behind the real ones.
 */
#pragma once
// Units for the modificator tests, stepped at 1/64 s: zombies with health,
// a damage receiver and a death component, and on request damage numbers,
// a stun component and a UI anchor; every hit each takes is recorded with
// its frame. Hits go to the manager as the attacks hand them over.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/modificators/modificators_manager.hpp"
#include "combat/modificators/weapon_modificators.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/time.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/stun_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

struct ZombieOptions {
    float health = 1000;
    bool death = true;
    bool numbers = false;
    bool stun = false;
    bool ui = false;
    glm::vec3 position{0.0f};
};

class ModificatorsFixture : public PlatformTest {
public:
    // A power of two, so adding steps up loses nothing to rounding: 32 steps are exactly 0.5 s,
    // the default delay in Fire.
    static constexpr float kStep = 1.0f / 64.0f;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        Core::UpdateManager::Instance();
        shooter = UnitBuilder<Units::Enemy>("Shooter", false).Spawn();
        // Created before any zombie, because Zombie passes this pointer to SetManager when damage
        // numbers are asked for.
        notifications = Engine::GameObject::Create("Level")->AddComponent<Level::InGameNotificationManager>();
        damageNumbers.clear();
        subscriptions.push_back(notifications->OnDamageRegistered.Subscribe(
            [this](Units::DamageNotificationUnitComponent*, const Level::DamagedUnitInfo& info) {
                damageNumbers.push_back(info);
            }));
    }
    void TearDown() override {
        // The handlers capture the fixture and references into its maps, so they are let go before
        // the platform is torn down.
        subscriptions.clear();
        PlatformTest::TearDown();
    }

    Combat::ModificatorsManager& Manager() { return Combat::ModificatorsManager::Instance(); }

    Units::Enemy* Zombie(const std::string& name, const ZombieOptions& options = {}) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = Units::UnitType::Zombie;
        builder.unit->unitKey = name;
        builder.gameObject->transform()->SetPosition(options.position);
        builder.AddModel();
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = options.health;
        builder.Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
        if (options.death) builder.Add<Units::DeathUnitComponent>()->delayBeforeHide = 1000;
        Units::DamageNotificationUnitComponent* numbers = nullptr;
        if (options.numbers) numbers = builder.Add<Units::DamageNotificationUnitComponent>();
        if (options.stun) builder.Add<Units::StunUnitComponent>()->defaultStunForce = 50;
        if (options.ui) builder.unit->uiTransform = builder.AddChild("Ui");
        // Components are added and configured before Spawn, and the manager is set here for the
        // same reason. The pointer stays null unless numbers were requested.
        if (numbers != nullptr) numbers->SetManager(notifications);
        Units::Enemy* unit = builder.Spawn();
        // A std::map keeps references to its values valid while other names are inserted, so the
        // handler below can hold them. Two zombies with the same name would write into the same
        // lists.
        auto& hits = hitsOf[name];
        auto& frames = hitFramesOf[name];
        auto& byHandler = byHandlerOf[name];
        subscriptions.push_back(unit->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
            [this, &hits, &frames, &byHandler](const Units::DamageableInfo& info) {
                hits.push_back(info);
                frames.push_back(frame);
                // The cast gives null both for a missing killing object and for one of another
                // type, so either is recorded as false.
                byHandler.push_back(dynamic_cast<Combat::WeaponModificatorHandler*>(info.killingObject.Get()) !=
                                    nullptr);
            }));
        return unit;
    }

    // A hit of `damage` handed to the manager with the modificator.
    void Hit(Units::BaseObject* unit, const Combat::WeaponModificator& modificator, int damage = 40,
             bool critical = false, int attackCount = 1, int layerMask = Engine::Physics::AllLayers) {
        Combat::ApplyModificatorData data;
        data.appliedDamageableInfo.damage = damage;
        data.appliedDamageableInfo.isCritical = critical;
        data.layerMask = layerMask;
        data.attackCount = attackCount;
        // The shooter is the attacker for every hit. Nothing is reported back, so a test judges
        // the outcome by the hits recorded later.
        Manager().TryAddModificatorOnUnit(unit, shooter, modificator, data);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs: a hit during the first step is recorded as frame 1,
            // one dealt inside Hit before any step as frame 0.
            ++frame;
            StepFrames(1, kStep);
        }
    }
    // The condition is tested before each step, so one that already holds returns 0. A result
    // equal to the limit can mean a timeout or success on the very last step; 2000 steps are 31.25
    // s.
    template <class F>
    int StepUntil(F&& done, int limit = 2000) {
        int steps = 0;
        while (!done() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    static void SetFireStacking(int value) {
        ChangeRemoteConfig(
            [value](NuvoKit::NuvoKitGameConfig& config) { config.should_stack_fire_modificator = value; });
    }
    static Combat::FireModificator Fire(float duration = 2, float percent = 10, float delay = 0.5f) {
        Combat::FireModificator fire;
        // Both values of each pair are the same, which leaves no spread in the percentage or in
        // the delay.
        fire.modificatorInfo.damagePercent = {percent, percent};
        fire.modificatorInfo.everyHitDelay = {delay, delay};
        fire.modificatorInfo.fireDuration = duration;
        return fire;
    }
    // Looking up an unknown name inserts an empty list, so a misspelt name reads as 0 hits rather
    // than as an error.
    int Hits(const std::string& name) { return static_cast<int>(hitsOf[name].size()); }

    Units::Enemy* shooter = nullptr;
    Level::InGameNotificationManager* notifications = nullptr;
    // The damage numbers registered with the manager, in order.
    std::vector<Level::DamagedUnitInfo> damageNumbers;
    std::map<std::string, std::vector<Units::DamageableInfo>> hitsOf;
    std::map<std::string, std::vector<int>> hitFramesOf;
    // Whether each hit named a modificator handler as its killing object.
    std::map<std::string, std::vector<bool>> byHandlerOf;
    std::vector<Engine::Subscription> subscriptions;
    int frame = 0;
};

}  // namespace Testing
