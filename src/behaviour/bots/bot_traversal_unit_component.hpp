#pragma once
// BotTraversalUnitComponent: a rival bot's walk through a level, as a small
// state machine (BotState) run by one lifecycle routine on the component's
// object. Fighting is left to the unit's detectors, AI and weapon; this
// component switches its detectors and decides where the bot walks when it
// is not fighting.
//
// The routine (StartBotLifecycle starts it in Searching) repeats:
// - Searching: the nearest reachable free loot point not yet visited becomes
//   the target (OnSearchStarted, the bots' traversal controller reserves
//   it); the bot walks there as a path user of the path calculator until the
//   state changes, then OnSearchEnded releases the point. No such point:
//   Leaving.
// - Looting: the looting animation for the looting duration (scaled time),
//   then its exit clip; then Searching unless Escaping.
// - Escaping, Leaving: the nearest reachable free escape point becomes the
//   target and the bot walks there while the state stays; without one it
//   waits FIND_TARGET_WAIT_TIME and looks again.
// - Exiting: OnExit, and the routine ends.
// - Fighting (and None): waits while Fighting.
// Arrival is within DISTANCE_TO_STOP_TRAVERSAL of the target: Searching
// turns to Looting, Escaping and Leaving to Exiting, and the point joins
// the visited ones. An enemy near switches to Fighting and back to
// Searching, except while escaping. Health at or below
// healthFactorToEscape starts the escape: the navigation movement is
// locked and both bot detectors stop fighting; only StartBotLifecycle
// leaves it. After enemiesCountToEndAttack deaths of attacked units the
// detectors leave zombies alone: every unit reported as the target is
// watched once until it dies (also after the target moved on, since a dead
// target is often dropped before its death is reported), and its death
// counts once.
//
// A kill, a disable or the destruction stops the routine and the path, and
// a loot point the bot was heading for is released (OnSearchEnded), so no
// point stays reserved by a bot that cannot reach it. A respawn (a pooled
// bot taken again) makes a new bot: subscriptions renewed, no visited
// points, no kills, the looting wait of the current duration.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <typeindex>
#include <vector>

#include "behaviour/model/bot_state.hpp"
#include "behaviour/model/i_nav_mesh_path_user.hpp"
#include "platform/async/task.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/i_overridable_component.hpp"
#include "units/unit_component.hpp"

namespace Units {
class AnimationUnitComponent;
class HealthUnitComponent;
}  // namespace Units

namespace Behaviour {

class MoveByNavMeshComponent;
class FindNearestUnitComponent;

// A list of points shared by every bot until the bots' controller next
// computes them.
using BotPoints = std::shared_ptr<const std::vector<Engine::Ref<Engine::Transform>>>;

class BotTraversalUnitComponent : public Units::UnitComponent<Units::BaseObject>,
                                  public INavMeshPathUser,
                                  public Units::IOverridableComponent {
public:
    static constexpr float DISTANCE_TO_STOP_TRAVERSAL = 2.0f;
    static constexpr float FIND_TARGET_WAIT_TIME = 4.0f;
    static constexpr float PATH_UPDATE_TIME = 0.5f;

    Engine::Event<Engine::Transform*> OnSearchStarted;
    Engine::Event<Engine::Transform*> OnSearchEnded;
    Engine::Event<BotTraversalUnitComponent*> OnExit;

    // Authored.
    Units::AnimationType defaultLootingState = Units::AnimationType::None;
    float defaultLootingDuration = 0.0f;
    int enemiesCountToEndAttack = -1;
    float healthFactorToEscape = 0.0f;

    ~BotTraversalUnitComponent() override;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* unit) override;
    void UnitSpawned() override;
    void Respawn() override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartBotLifecycle();
    // Sets the state unless the bot is escaping.
    void TrySwitchCurrentState(BotState state);
    void Exit() { OnExit.Raise(this); }
    bool TryFindLootTarget();
    bool TryFindMapTarget();

    // INavMeshPathUser, in slot order.
    void SetNextSamplePosition(const glm::vec3& position) override;
    glm::vec3 Position() const override;
    glm::vec3 NavMeshTarget() const override;
    bool IsRewriteUpdateTime() const override { return isRewriteUpdateTime; }
    float UpdateTime() const override { return PATH_UPDATE_TIME; }
    bool ShouldSampleSourcePositionOnNavMesh() const override { return true; }

    // IOverridableComponent.
    std::type_index OverridingDataType() const override;
    void TryApplyOverridingData(const Units::IOverridingData* overridingData) override;
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType unitType) override;

    // Written by the bots' traversal controller.
    const BotPoints& AvailableLootPoints() const { return availableLootPoints; }
    const BotPoints& AvailableEscapePoints() const { return availableEscapePoints; }
    void SetAvailableLootPoints(BotPoints points) { availableLootPoints = std::move(points); }
    void SetAvailableEscapePoints(BotPoints points) { availableEscapePoints = std::move(points); }

    BotState CurrentState() const { return currentState; }
    Engine::Transform* CurrentTarget() const { return currentTarget.Get(); }
    const std::vector<Engine::Ref<Engine::Transform>>& VisitedPoints() const { return visitedPoints; }
    int KilledUnits() const { return killedUnits; }
    Units::BaseObject* AttackedUnit() const { return attackedUnit.Get(); }
    bool IsLifecycleRunning() const { return !lifecycleRoutine.IsDone(); }
    float LootingWaitDuration() const { return lootingWaitDuration; }

    BOOST_DESCRIBE_CLASS(BotTraversalUnitComponent, (),
                         (defaultLootingState, defaultLootingDuration, enemiesCountToEndAttack, healthFactorToEscape),
                         (isRewriteUpdateTime), ())

protected:
    bool isRewriteUpdateTime = false;

private:
    Engine::Task<> Lifecycle();
    Engine::Task<> Search();
    Engine::Task<> Loot();
    Engine::Task<> MoveToEscapePoint(BotState state);
    bool TryFindTarget(const BotPoints& points, bool shouldSkipIfVisited);

    void Subscribe();
    void Unsubscribe();
    // Ends the routine and the path, and releases the point being sought.
    void StopLifecycle();
    void StopPath();
    void ReleaseSearchTarget();
    void SetDetectors(bool canAttackPlayer, bool canAttackEnemies, bool onlyEnemies);

    void OnAnyEnemyNear(bool isNear);
    void OnNewTargetEnemy(bool isUnitNotNull, bool canAttack);
    void OnHealthCountChanged(Units::HealthUnitComponent* health);
    void AttackedUnit_OnUnitKilled(Units::BaseObject* killed);

    struct KillWatch {
        Engine::Ref<Units::BaseObject> unit;
        Engine::Subscription subscription;
    };

    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    Engine::Ref<Units::HealthUnitComponent> healthUnitComponent;
    Engine::Ref<MoveByNavMeshComponent> moveByNavMeshComponent;
    Engine::Ref<FindNearestUnitComponent> findNearestUnitComponent;
    std::vector<Engine::Ref<Engine::Transform>> visitedPoints;
    Engine::Ref<Engine::Transform> currentTarget;
    // The loot point between OnSearchStarted and OnSearchEnded.
    Engine::Ref<Engine::Transform> searchTarget;
    BotState currentState = BotState::None;
    Engine::Task<> lifecycleRoutine;
    Engine::Ref<Units::BaseObject> attackedUnit;
    // The attacked units whose death is awaited, each once.
    std::vector<KillWatch> killWatches;
    int killedUnits = 0;
    float lootingWaitDuration = 0.0f;
    BotPoints availableLootPoints;
    BotPoints availableEscapePoints;
    Engine::Subscription enemyNearSubscription;
    Engine::Subscription targetSubscription;
    Engine::Subscription healthSubscription;
};

}  // namespace Behaviour
