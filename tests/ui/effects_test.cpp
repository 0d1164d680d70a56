// Effects: stop rules, one-shot removal into the pool or by destruction,
// replays within the removal delay, looping plays, delayed starts, the
// placement of created effects, the quality multiplier and the pause with
// the update loop; on the sample effect templates.
#include <gtest/gtest.h>

#include <vector>

#include "core/quality/quality_level_type.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/effects/effect_handler_quality_optimiser.hpp"

namespace Testing {
namespace {

using Engine::ParticleSystem;
using FyrnCommon::QualitySettings::Core::QualityLevelType;
using FyrnCommon::QualitySettings::Core::QualitySettingsManager;
using UI::EffectGenerationInfo;
using UI::EffectHandler;

// An eighth of a second is exact in binary floating point, so sums of steps carry no rounding
// error: 1.0 s is 8 steps and 1.75 s is 14. This lets the tests check close to a deadline.
constexpr float kStep = 0.125f;

class EffectsTest : public PlatformTest {
protected:
    // Returns the component on the loaded template itself, not on a copy. Writing through it
    // changes the template, so tests instantiate it or create through a record before they play
    // anything.
    static EffectHandler* Template(const char* name) {
        return Engine::Resources::LoadTemplate(std::string("effects/") + name)->GetComponent<EffectHandler>();
    }
    // Fills in the effect and the two pool flags and leaves the other fields at their defaults; a
    // test sets delay, loop or parent on the returned record.
    static EffectGenerationInfo Record(const char* name, bool fromPool, bool storeInPool) {
        EffectGenerationInfo info;
        info.effect = Template(name);
        info.isFromPool = fromPool;
        info.isStoreInPool = storeInPool;
        return info;
    }
    static ParticleSystem* System(EffectHandler* effect, int index = 0) {
        return effect->ParticleSystems()[static_cast<std::size_t>(index)].Get();
    }
};

TEST_F(EffectsTest, StopRulesFollowCanStopAndForce) {
    // A stop goes through when canStop or isForce is set. It then ends the emission, and with
    // isImmediate it also clears the particles; otherwise those in flight live on. The case
    // {false, true, false} is refused, so its particles stay although an immediate stop was asked
    // for.
    struct Case {
        bool canStop;
        bool isImmediate;
        bool isForce;
        bool stops;
        bool particlesLeft;
    };
    for (const Case& c : {Case{true, false, false, true, true}, Case{true, true, false, true, false},
                          Case{false, true, false, false, true}, Case{false, true, true, true, false},
                          Case{false, false, true, true, true}}) {
        EffectHandler* effect = Engine::Instantiate(Template("LoopingFire"));
        effect->PlayLoopingEffect(true);
        // Gives the system time to emit. Without particles in flight, the particlesLeft column
        // could not tell an immediate stop from a soft one.
        StepFrames(2, kStep);
        effect->SetCanStop(c.canStop);
        effect->StopEffect(c.isImmediate, c.isForce);
        EXPECT_EQ(System(effect)->isPlaying(), !c.stops) << c.canStop << c.isImmediate << c.isForce;
        EXPECT_EQ(System(effect)->particleCount() > 0, c.particlesLeft) << c.canStop << c.isImmediate << c.isForce;
        EXPECT_EQ(effect->TrailsRenderers()[0]->emitting, !c.stops);
        if (c.stops) {
            EXPECT_EQ(effect->IsStoppedImmediately(), c.isImmediate);
        }
    }
}

TEST_F(EffectsTest, APooledOneShotReturnsToItsPoolAfterTheDelayOfItsLastPlay) {
    EffectGenerationInfo record = Record("OneShotBurst", true, true);
    EffectHandler* effect = record.CreateAndPlayEffect(glm::vec3(1, 0, 0));
    ASSERT_NE(effect, nullptr);
    Engine::GameObject* object = effect->gameObject();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(System(effect, 1)->isPlaying()) << "every listed system";
    // Removal is due 1.5 s after a play. The first play is at 0 s and the replay at 1.0 s, which
    // moves the deadline from 1.5 s to 2.5 s: the effect is still spawned at 2.0 s and parked by
    // 2.75 s.
    StepSeconds(1.0, kStep);
    effect->PlayEffect(true, true);
    StepSeconds(1.0, kStep);
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(object)) << "1.5 s after the first play, 1 s after the replay";
    StepSeconds(0.75, kStep);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(object)) << "1.5 s after the replay";
    EXPECT_FALSE(object->activeSelf());
    // The pool is looked up by the template's game object, not by the copy's.
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(record.effect->gameObject()), 1);

    EffectHandler* again = record.CreateAndPlayEffect(glm::vec3(2, 0, 0));
    EXPECT_EQ(again, effect) << "the same copy, from the pool";
    EXPECT_EQ(again->ReturnToPoolTween(), effect->ReturnToPoolTween()) << "its removal call is kept and restarted";
    EXPECT_EQ(again->transform()->position(), glm::vec3(2, 0, 0));
    // A copy taken from the pool gets a full new delay: 1.75 s passes its 1.5 s.
    StepSeconds(1.75, kStep);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(object));
}

TEST_F(EffectsTest, AOneShotOutsideThePoolIsDestroyedAfterItsDelay) {
    EffectHandler* effect = Record("DelayedSparks", false, false).CreateAndPlayEffect();
    // The Ref turns false once its object is destroyed, which the raw pointer could not show. It
    // holds after 7 steps and is empty after 9, so the removal falls between 0.875 s and 1.125 s.
    Engine::Ref<EffectHandler> ref(effect);
    StepSeconds(0.875, kStep);
    EXPECT_TRUE(ref);
    StepSeconds(0.25, kStep);
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, ALoopingPlayIsNeverRemoved) {
    EffectGenerationInfo record = Record("LoopingFire", true, true);
    // isLoop selects a looping play, which arms no removal even though the record asks for storage
    // in the pool. With loopAll off the systems lose their loop flag, so the effect plays one
    // cycle and then stays spawned and silent until Destroy is called.
    record.isLoop = true;
    record.loopAll = false;
    EffectHandler* effect = record.CreateAndPlayEffect();
    EXPECT_FALSE(System(effect)->main.loop) << "loopAll off: the systems play once";
    EXPECT_FALSE(effect->IsLooping());
    EXPECT_TRUE(effect->TrailsRenderers()[0]->emitting);
    StepSeconds(5, kStep);
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(effect->gameObject()));
    EXPECT_FALSE(effect->ReturnToPoolTween());
    EXPECT_FALSE(System(effect)->isPlaying()) << "its one cycle ended";
    Engine::Ref<Engine::GameObject> object(effect->gameObject());
    // Destroy goes by the kind of the last play, not by where the copy came from: this one was
    // spawned from the pool and is destroyed all the same.
    effect->Destroy();
    StepFrames(1);
    EXPECT_FALSE(object) << "its last play was not a pooled one: destroyed";
}

TEST_F(EffectsTest, ADelayedStartIsCancelledByAnImmediateStop) {
    EffectGenerationInfo record = Record("DelayedSparks", false, false);
    record.delay = 0.5f;
    // Runs the same record without and with a stop during the wait. The check at 0.625 s comes one
    // step after the 0.5 s delay.
    for (bool stopFirst : {false, true}) {
        EffectHandler* effect = record.CreateAndPlayEffect();
        EXPECT_FALSE(effect->IsPlaying()) << "stopped and cleared until the delay passed";
        EXPECT_EQ(System(effect)->particleCount(), 0);
        ASSERT_TRUE(effect->DelayTween());
        if (stopFirst) effect->StopEffect(true, false);
        StepSeconds(0.625, kStep);
        EXPECT_EQ(effect->IsPlaying(), !stopFirst) << stopFirst;
        // The play arms the removal, not the creation. A start that was cancelled has no removal
        // pending, so the effect stays until the explicit Destroy below.
        EXPECT_EQ(effect->DestroyTween() != nullptr, !stopFirst) << "no play, no removal";
        effect->Destroy();
    }
}

TEST_F(EffectsTest, CreatedEffectsArePlacedByTheRecord) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    // Turned by 90 degrees about y, the holder's x axis points along world -z. Local (1, 0, 0)
    // below a holder at (10, 0, 0) therefore lands at (10, 0, -1); without the rotation it would
    // be (11, 0, 0).
    holder->transform()->SetEulerAngles({0, 90, 0});
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    Engine::GameObject* plane = Engine::GameObject::Create("Floor");

    EffectGenerationInfo record = Record("LoopingFire", false, false);
    // record.effect is the template itself, so the creations below that pass no position start
    // from this one.
    record.effect->transform()->SetLocalPosition({1, 0, 0});
    record.parent = holder->transform();
    record.shouldSetCollisionPlane = true;
    record.collisionPlane = plane->transform();
    record.canStop = false;
    EffectHandler* effect = record.CreateEffect();
    EXPECT_EQ(effect->transform()->parent(), holder->transform());
    glm::vec3 at = effect->transform()->position();
    EXPECT_NEAR(at.x, 10, 1e-4f);
    EXPECT_NEAR(at.z, -1, 1e-4f) << "the template's position read below the parent";
    EXPECT_FALSE(effect->CanStop());
    EXPECT_EQ(System(effect)->collision.GetPlane(0), plane->transform());
    EXPECT_FALSE(effect->IsPlaying()) << "created, not playing";

    // Arguments win over the record: the given parent replaces the holder, and the given position
    // replaces the template's.
    EffectHandler* overridden = record.CreateEffect(glm::vec3(0, 5, 0), std::nullopt, other->transform());
    EXPECT_EQ(overridden->transform()->parent(), other->transform());
    EXPECT_EQ(overridden->transform()->position(), glm::vec3(0, 5, 0));

    record.isNeedSetItsParent = false;
    EXPECT_EQ(record.CreateEffect()->transform()->parent(), nullptr);

    record.isFromPool = true;
    record.isNeedSetItsParent = true;
    // The position argument has no effect here. For a copy from the pool that goes under a parent,
    // the template's local (1, 0, 0) is used instead of (50, 0, 0).
    EffectHandler* pooled = record.CreateEffect(glm::vec3(50, 0, 0));
    EXPECT_EQ(pooled->transform()->localPosition(), glm::vec3(1, 0, 0))
        << "under a parent from the pool: the template's local placement";

    // A record without an effect gives null instead of a created object, so a caller has to expect
    // that.
    EffectGenerationInfo none;
    EXPECT_EQ(none.CreateAndPlayEffect(), nullptr);
}

TEST_F(EffectsTest, ThePoolOfATemplateTakesItsCapacityAndRecycles) {
    EffectGenerationInfo record = Record("OneShotBurst", true, true);
    std::vector<EffectHandler*> effects;
    // No time passes in this loop, so no copy goes back to the pool by itself. With capacity 8 and
    // recycle on, the ninth request takes over the oldest copy while it is still in use, and the
    // pointer from the first request then refers to the newest effect.
    for (int i = 0; i < 9; ++i) effects.push_back(record.CreateAndPlayEffect(glm::vec3(0)));
    Engine::GameObjectPool* pool = Engine::ObjectPool::FindPool(record.effect->gameObject());
    EXPECT_EQ(pool->capacity, 8);
    EXPECT_TRUE(pool->recycle);
    EXPECT_EQ(pool->Count(), 8);
    EXPECT_EQ(effects[8], effects[0]) << "the ninth reuses the oldest";
}

TEST_F(EffectsTest, TheQualityMultiplierScalesTheAuthoredValuesHalvesToEven) {
    struct Case {
        int maxParticles;
        float rate;
        float distanceRate;
        int lowMax;
        float lowRate;
        float lowDistanceRate;
    };
    // Low halves each value and rounds to a whole number, with ties going to the even one: 25
    // gives 12.5 and then 12, 3 gives 1.5 and then 2, 7 gives 3.5 and then 4. Small values can
    // drop to 0, as 0.8 and 1 do.
    const std::vector<Case> cases{
        {25, 3, 0.8f, 12, 2, 0}, {5, 7, 1, 2, 4, 0}, {1, 0, 9, 0, 0, 4}, {60, 30, 3, 30, 15, 2}};
    std::vector<EffectHandler*> effects;
    for (const Case& c : cases) {
        EffectHandler* effect = Engine::Instantiate(Template("LoopingFire"));
        // The authored values of this case, then a fresh optimiser reads them.
        System(effect)->main.maxParticles = c.maxParticles;
        System(effect)->emission.rateOverTimeMultiplier = c.rate;
        System(effect)->emission.rateOverDistanceMultiplier = c.distanceRate;
        Engine::GameObject* go = effect->gameObject();
        // The optimiser that came with the template goes first, at once, so that it does not scale
        // the same system alongside the new one.
        Engine::DestroyImmediate(go->GetComponent<UI::EffectHandlerQualityOptimiser>());
        // While the object is inactive the new component does not start, which leaves time to set
        // effectHandler. Added to an active object it would start without a handler, the case of
        // the next test.
        go->SetActive(false);
        go->AddComponent<UI::EffectHandlerQualityOptimiser>()->effectHandler = effect;
        go->SetActive(true);
        effects.push_back(effect);
    }
    ASSERT_TRUE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Low));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(System(effects[i])->main.maxParticles, cases[i].lowMax) << i;
        EXPECT_EQ(System(effects[i])->emission.rateOverTimeMultiplier, cases[i].lowRate) << i;
        EXPECT_EQ(System(effects[i])->emission.rateOverDistanceMultiplier, cases[i].lowDistanceRate) << i;
    }
    // Going back up must not work from the scaled numbers: doubling 12 would give 24 instead of
    // 25, and a value that became 0 could not be regained.
    ASSERT_TRUE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::High));
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(System(effects[i])->main.maxParticles, cases[i].maxParticles) << "from the authored values again";
}

TEST_F(EffectsTest, AnOptimiserWithoutAHandlerWarnsOnceAndNeverAdjusts) {
    Engine::GameObject* go = Engine::GameObject::Create("Lonely");
    auto* system = go->AddComponent<ParticleSystem>();
    system->main.maxParticles = 20;
    // The object is active, so the component starts within AddComponent, before a handler could be
    // assigned, and the warning is there when the call returns.
    auto* optimiser = go->AddComponent<UI::EffectHandlerQualityOptimiser>();
    EXPECT_EQ(CountLogsContaining("Effect handler (Lonely) is null, disable particle quality optimiser"), 1);
    EXPECT_FALSE(optimiser->IsActive());
    // An active optimiser would halve the 20 to 10 here. The warning count also stays at one, so
    // the level change does not repeat it.
    QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Low);
    EXPECT_EQ(system->main.maxParticles, 20);
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1);
    Engine::DestroyImmediate(go);
}

TEST_F(EffectsTest, ALockedUpdateLoopPausesEffectsAndTheirRemoval) {
    EffectHandler* effect = Record("OneShotBurst", true, true).CreateAndPlayEffect(glm::vec3(0));
    Engine::GameObject* object = effect->gameObject();
    StepFrames(2, kStep);
    int particles = System(effect)->particleCount();
    // The fixture's own pointer names the holder of the lock; the matching UnlockUpdate passes the
    // same one.
    Core::UpdateManager::Instance()->LockUpdate(this);
    EXPECT_TRUE(effect->IsPaused());
    // Twice the 1.5 s removal delay, so a removal that kept running under the lock would have
    // taken the effect away.
    StepSeconds(3, kStep);
    EXPECT_EQ(System(effect)->particleCount(), particles);
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(object)) << "its removal waits too";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_TRUE(effect->IsPlaying());
    // The 0.25 s before the lock and these 1.5 s together pass the delay; the 3 s spent locked do
    // not count.
    StepSeconds(1.5, kStep);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(object));

    Core::UpdateManager::Instance()->LockUpdate(this);
    EffectHandler* late = Engine::Instantiate(Template("LoopingFire"));
    late->PlayLoopingEffect(true);
    // The effect was not there when the lock was taken, so it has to ask for the state itself. The
    // frame lets its start run.
    StepFrames(1);
    EXPECT_TRUE(late->IsPaused()) << "made while locked, it pauses at its start";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_TRUE(late->IsPlaying());
}

TEST_F(EffectsTest, AParkedEffectIgnoresTheLockAndFollowsItAgainWhenSpawned) {
    EffectGenerationInfo record = Record("OneShotBurst", true, true);
    EffectHandler* effect = record.CreateAndPlayEffect(glm::vec3(0));
    // Parked by hand, well before its own removal would be due.
    Engine::ObjectPool::Despawn(effect);
    Core::UpdateManager::Instance()->LockUpdate(this);
    EXPECT_FALSE(effect->IsPaused()) << "parked: the lock is not its business";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EffectHandler* again = record.CreateAndPlayEffect(glm::vec3(1, 0, 0));
    // The rest depends on getting the same copy back: it shows that a copy which ignored the lock
    // while parked takes it up again.
    ASSERT_EQ(again, effect);
    Core::UpdateManager::Instance()->LockUpdate(this);
    EXPECT_TRUE(again->IsPaused()) << "spawned again, it follows the lock";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_TRUE(again->IsPlaying());
    Engine::Ref<Engine::GameObject> object(again->gameObject());
    Engine::DestroyImmediate(again->gameObject());
    Core::UpdateManager::Instance()->LockUpdate(this);  // a destroyed listener hears nothing
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Testing
