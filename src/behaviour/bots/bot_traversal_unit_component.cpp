/*
 * Drives a bot by letting event handlers and path callbacks write currentState while one coroutine
 * waits for that change and then picks the next step. The handlers do not resume the coroutine
 * themselves; it notices the new value when its own wait condition fails. currentTarget links the
 * two halves: the target search fills it, NavMeshTarget reports it as the goal of the path, and
 * SetNextSamplePosition steers the unit and detects arrival at it. Enemies and health affect the
 * state only once Initialize or Respawn has made the subscriptions.
 */
#include "behaviour/bots/bot_traversal_unit_component.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "behaviour/ai/bot_nearest_unit_activator.hpp"
#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "behaviour/model/bot_traversal_overriding_data.hpp"
#include "units/animation_unit_component.hpp"
#include "units/health_unit_component.hpp"

namespace Behaviour {

// The calculator was given this object's raw address, so the bot withdraws from it before its
// memory goes. OnSearchEnded is not raised from here; OnDestroy does that through StopLifecycle.
BotTraversalUnitComponent::~BotTraversalUnitComponent() { StopPath(); }

void BotTraversalUnitComponent::Initialize(Units::BaseObject* unit) {
    Units::UnitComponent<Units::BaseObject>::Initialize(unit);
    lootingWaitDuration = defaultLootingDuration;
    visitedPoints.clear();
    if (unit != nullptr) {
        animationUnitComponent = Engine::Ref<Units::AnimationUnitComponent>(unit->GetAnimationUnitComponent());
        healthUnitComponent =
            Engine::Ref<Units::HealthUnitComponent>(unit->GetUnitComponent<Units::HealthUnitComponent>());
        moveByNavMeshComponent = Engine::Ref<MoveByNavMeshComponent>(unit->GetUnitComponent<MoveByNavMeshComponent>());
        findNearestUnitComponent =
            Engine::Ref<FindNearestUnitComponent>(unit->GetUnitComponent<FindNearestUnitComponent>());
    }
    // Comes after the lookups because Subscribe reads healthUnitComponent; called earlier, it
    // would miss the component just found.
    Subscribe();
}

// Undoes what OnHealthCountChanged did for an escape: movement is unlocked and the bot detectors
// may again attack players and enemies.
void BotTraversalUnitComponent::UnitSpawned() {
    Units::UnitComponent<Units::BaseObject>::UnitSpawned();
    if (MoveByNavMeshComponent* mover = moveByNavMeshComponent.Get()) mover->SetIsLocked(false);
    SetDetectors(true, true, false);
}

void BotTraversalUnitComponent::Respawn() {
    Units::UnitComponent<Units::BaseObject>::Respawn();
    // A bot taken again from the pool is a new bot.
    StopLifecycle();
    visitedPoints.clear();
    killedUnits = 0;
    killWatches.clear();
    attackedUnit = Engine::Ref<Units::BaseObject>();
    lootingWaitDuration = defaultLootingDuration;
    // StartBotLifecycle has to be called afterwards, as no routine is left to leave this state.
    currentState = BotState::None;
    Subscribe();
}

// The kill count and currentState stay as they are until Respawn, while the watches go at once, so
// a victim that dies after the bot adds nothing to killedUnits.
void BotTraversalUnitComponent::Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) {
    Units::UnitComponent<Units::BaseObject>::Kill(killerName, killedAttackInfo);
    Unsubscribe();
    killWatches.clear();
    StopLifecycle();
}

// The subscriptions stay while disabled, so currentState may still change, but no routine acts on
// it until StartBotLifecycle is called again.
void BotTraversalUnitComponent::OnDisable() { StopLifecycle(); }

void BotTraversalUnitComponent::OnDestroy() {
    Unsubscribe();
    StopLifecycle();
}

void BotTraversalUnitComponent::Subscribe() {
    Unsubscribe();
    Units::BaseObject* unit = attachedObject.Get();
    if (unit == nullptr) return;
    enemyNearSubscription = unit->OnAnyEnemyNear.Subscribe([this](bool isNear) { OnAnyEnemyNear(isNear); });
    targetSubscription = unit->OnNewTargetEnemy.Subscribe(
        [this](bool isUnitNotNull, bool canAttack) { OnNewTargetEnemy(isUnitNotNull, canAttack); });
    if (Units::HealthUnitComponent* health = healthUnitComponent.Get())
        healthSubscription =
            health->OnHealthCountChanged.Subscribe([this](Units::HealthUnitComponent* h) { OnHealthCountChanged(h); });
}

void BotTraversalUnitComponent::Unsubscribe() {
    enemyNearSubscription.Reset();
    targetSubscription.Reset();
    healthSubscription.Reset();
}

void BotTraversalUnitComponent::StartBotLifecycle() {
    StopLifecycle();
    // Set before the coroutine is created, as its first switch reads currentState. The direct
    // write also replaces Escaping, which TrySwitchCurrentState would keep.
    currentState = BotState::Searching;
    lifecycleRoutine = Lifecycle();
    if (!lifecycleRoutine.IsDone()) AddRoutine(lifecycleRoutine.State());
}

// Cancelling skips the rest of Search, including its own cleanup, so the path and the reserved
// point are given up here instead.
void BotTraversalUnitComponent::StopLifecycle() {
    lifecycleRoutine.Cancel();
    lifecycleRoutine = Engine::Task<>();
    StopPath();
    ReleaseSearchTarget();
}

void BotTraversalUnitComponent::StopPath() {
    if (NavMeshPathCalculator::IsInstanceExist()) NavMeshPathCalculator::Instance()->StopCalculatingPath(this);
}

void BotTraversalUnitComponent::ReleaseSearchTarget() {
    if (!searchTarget.IsSet()) return;
    Engine::Transform* point = searchTarget.Get();
    // Cleared before the event goes out, so a handler that leads back here finds nothing set and
    // the point is not released twice.
    searchTarget = Engine::Ref<Engine::Transform>();
    OnSearchEnded.Raise(point);
}

void BotTraversalUnitComponent::TrySwitchCurrentState(BotState state) {
    if (currentState != BotState::Escaping) currentState = state;
}

// Both have a side effect: on success currentTarget is replaced, and with it the goal that
// NavMeshTarget reports. On failure the old target stays.
bool BotTraversalUnitComponent::TryFindLootTarget() { return TryFindTarget(availableLootPoints, true); }
bool BotTraversalUnitComponent::TryFindMapTarget() { return TryFindTarget(availableEscapePoints, false); }

// Picks by straight-line distance, not by path length; the nav mesh only decides whether a point
// can be reached. The comparison is strict, so ties keep the earlier point: with reachable points
// at distances 5, 3 and 3 the second wins. A null or empty list gives false.
bool BotTraversalUnitComponent::TryFindTarget(const BotPoints& points, bool shouldSkipIfVisited) {
    if (!points) return false;
    const glm::vec3 from = Position();
    Engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Engine::Transform>& ref : *points) {
        Engine::Transform* point = ref.Get();
        if (point == nullptr) continue;
        if (shouldSkipIfVisited && std::any_of(visitedPoints.begin(), visitedPoints.end(),
                                               [point](const auto& visited) { return visited.Get() == point; }))
            continue;
        const glm::vec3 to = point->position();
        if (!NavMeshPathCalculator::CanArriveTarget(from, to)) continue;
        const float distance = glm::length(to - from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    if (best == nullptr) return false;
    currentTarget = Engine::Ref<Engine::Transform>(best);
    return true;
}

Engine::Task<> BotTraversalUnitComponent::Lifecycle() {
    while (true) {
        switch (currentState) {
            case BotState::Searching:
                co_await Search();
                break;
            case BotState::Looting:
                co_await Loot();
                break;
            case BotState::Escaping:
            case BotState::Leaving:
                // The state is passed by value, so a change from Leaving to Escaping also ends the
                // wait and a target is chosen afresh.
                co_await MoveToEscapePoint(currentState);
                break;
            case BotState::Exiting:
                // The answer may despawn the bot: nothing is touched after it.
                Exit();
                co_return;
            case BotState::Fighting:
                co_await Engine::WaitWhile([this] { return currentState == BotState::Fighting; });
                break;
            case BotState::None:
                // Nothing to run: look again next frame rather than spin.
                co_await Engine::NextFrame();
                break;
        }
    }
}

Engine::Task<> BotTraversalUnitComponent::Search() {
    if (!TryFindTarget(availableLootPoints, true)) {
        currentState = BotState::Leaving;
        co_return;
    }
    Engine::Ref<Engine::Transform> target = currentTarget;
    searchTarget = target;
    OnSearchStarted.Raise(target.Get());
    NavMeshPathCalculator::Instance()->StartCalculatingPath(this);
    co_await Engine::WaitWhile([this] { return currentState == BotState::Searching; });
    ReleaseSearchTarget();
    StopPath();
    if (Units::BaseObject* unit = attachedObject.Get()) unit->TrySetTargetMoveDirection(glm::vec3(0.0f));
}

Engine::Task<> BotTraversalUnitComponent::Loot() {
    if (Units::AnimationUnitComponent* animation = animationUnitComponent.Get())
        animation->PlayAnimation(defaultLootingState, nullptr, false);
    // A state change does not cut this delay short. When it ends, Escaping is kept and any other
    // state set meanwhile, Fighting included, becomes Searching.
    co_await Engine::Delay(lootingWaitDuration);
    if (Units::AnimationUnitComponent* animation = animationUnitComponent.Get())
        animation->ExitAnimationStateWithExitClip(defaultLootingState, nullptr);
    if (currentState != BotState::Escaping) currentState = BotState::Searching;
}

Engine::Task<> BotTraversalUnitComponent::MoveToEscapePoint(BotState state) {
    if (!TryFindTarget(availableEscapePoints, false)) {
        co_await Engine::Delay(FIND_TARGET_WAIT_TIME);
        co_return;
    }
    NavMeshPathCalculator* calculator = NavMeshPathCalculator::Instance();
    calculator->StopCalculatingPath(this);
    calculator->StartCalculatingPath(this);
    co_await Engine::WaitWhile([this, state] { return currentState == state; });
    StopPath();
    if (Units::BaseObject* unit = attachedObject.Get()) unit->TrySetTargetMoveDirection(glm::vec3(0.0f));
}

// Steering ignores height and has unit length: for a bot at the origin, a sample at (3, 5, 4)
// gives the direction (0.6, 0, 0.8).
void BotTraversalUnitComponent::SetNextSamplePosition(const glm::vec3& position) {
    Units::BaseObject* unit = attachedObject.Get();
    if (unit == nullptr) return;
    const glm::vec3 from = Position();
    glm::vec3 direction(position.x - from.x, 0.0f, position.z - from.z);
    const float length = glm::length(direction);
    // A sample at the bot's place or straight above it has a flat length near zero; dividing by
    // zero would give NaN, so the direction becomes zero instead.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    unit->TrySetTargetMoveDirection(direction);
    Engine::Transform* target = currentTarget.Get();
    // Arrival is measured to the final target, not to the sample, and includes height, unlike the
    // steering. A distance of exactly 2.0 counts as arrived, 2.1 does not.
    if (target == nullptr || glm::length(target->position() - from) > DISTANCE_TO_STOP_TRAVERSAL) return;
    switch (currentState) {
        case BotState::Searching:
            currentState = BotState::Looting;
            break;
        case BotState::Escaping:
        case BotState::Leaving:
            currentState = BotState::Exiting;
            break;
        default:
            break;
    }
    if (std::none_of(visitedPoints.begin(), visitedPoints.end(),
                     [target](const auto& visited) { return visited.Get() == target; }))
        visitedPoints.emplace_back(target);
}

glm::vec3 BotTraversalUnitComponent::Position() const { return transform()->position(); }

glm::vec3 BotTraversalUnitComponent::NavMeshTarget() const {
    const Engine::Transform* target = currentTarget.Get();
    return target != nullptr ? target->position() : Position();
}

// A false isNear does not restore the earlier state: a bot that was Leaving searches again and
// returns to Leaving if no loot point qualifies.
void BotTraversalUnitComponent::OnAnyEnemyNear(bool isNear) {
    if (currentState == BotState::Escaping) return;
    currentState = isNear ? BotState::Fighting : BotState::Searching;
}

// With a threshold of 0.3, a factor of 0.3 starts the escape and 0.31 does not. A later rise above
// the threshold only returns early, so healing does not end the escape.
void BotTraversalUnitComponent::OnHealthCountChanged(Units::HealthUnitComponent* health) {
    if (health == nullptr || health->CurrentHealthFactor() > healthFactorToEscape) return;
    currentState = BotState::Escaping;
    if (MoveByNavMeshComponent* mover = moveByNavMeshComponent.Get()) mover->SetIsLocked(true);
    SetDetectors(false, false, false);
}

void BotTraversalUnitComponent::OnNewTargetEnemy(bool isUnitNotNull, bool /*canAttack*/) {
    Units::BaseObject* unit = attachedObject.Get();
    if (isUnitNotNull && unit != nullptr) {
        // UnitToAttack takes precedence, and NearestUnitToAim is used when it is null. If both are
        // null, attackedUnit is cleared and no watch is added.
        Units::BaseObject* target = unit->UnitToAttack() != nullptr ? unit->UnitToAttack() : unit->NearestUnitToAim();
        attackedUnit = Engine::Ref<Units::BaseObject>(target);
        if (target == nullptr) return;
        // Each attacked unit's death is awaited once, however often it is reported.
        std::erase_if(killWatches, [](const KillWatch& watch) { return !watch.unit; });
        if (std::any_of(killWatches.begin(), killWatches.end(),
                        [target](const KillWatch& watch) { return watch.unit.Get() == target; }))
            return;
        killWatches.push_back({Engine::Ref<Units::BaseObject>(target),
                               target->OnUnitKilled.Subscribe([this](Units::BaseObject* killed, Units::BaseObject*) {
                                   AttackedUnit_OnUnitKilled(killed);
                               })});
        return;
    }
    // The target is lost. Its death is still awaited: a unit's own reaction
    // to the death of its forced target, or a detector dropping a dead unit,
    // may end the target before the death is reported.
    attackedUnit = Engine::Ref<Units::BaseObject>();
}

void BotTraversalUnitComponent::AttackedUnit_OnUnitKilled(Units::BaseObject* killed) {
    // The watch goes, so a second report of the same death counts no more.
    // The handler runs inside the watch's subscription: the entry is erased
    // after the count, and nothing of it is touched afterwards.
    auto it = std::find_if(killWatches.begin(), killWatches.end(),
                           [killed](const KillWatch& watch) { return watch.unit.Get() == killed; });
    if (it == killWatches.end()) return;
    killWatches.erase(it);
    ++killedUnits;
    // Limits below 1 switch this rule off, as the default -1 does. With a limit of 3, the third
    // counted death turns CanAttackEnemies off, while the true for onlyEnemies leaves
    // CanAttackPlayer as it was.
    if (enemiesCountToEndAttack >= 1 && killedUnits >= enemiesCountToEndAttack) SetDetectors(false, false, true);
}

void BotTraversalUnitComponent::SetDetectors(bool canAttackPlayer, bool canAttackEnemies, bool onlyEnemies) {
    FindNearestUnitComponent* finder = findNearestUnitComponent.Get();
    if (finder == nullptr) return;
    for (NearestUnitActivator* activator : {finder->AimActivator(), finder->FireActivator()}) {
        // Activators of another kind and null ones both give null here, so only bot detectors are
        // switched.
        auto* bot = dynamic_cast<BotNearestUnitActivator*>(activator);
        if (bot == nullptr) continue;
        if (!onlyEnemies) bot->CanAttackPlayer = canAttackPlayer;
        bot->CanAttackEnemies = canAttackEnemies;
    }
}

std::type_index BotTraversalUnitComponent::OverridingDataType() const { return typeid(BotTraversalOverridingData); }

void BotTraversalUnitComponent::TryApplyOverridingData(const Units::IOverridingData* overridingData) {
    const auto* data = dynamic_cast<const BotTraversalOverridingData*>(overridingData);
    if (data == nullptr) return;
    // The looting wait keeps the duration it was made with.
    defaultLootingState = data->lootingState;
    defaultLootingDuration = data->lootingDuration;
    healthFactorToEscape = data->healthFactorToEscape;
    // Read at the next counted death: lowering it to 2 when killedUnits is already 2 does not
    // switch the detectors by itself.
    enemiesCountToEndAttack = data->enemiesCountToEndAttack;
}

// Builds a new object on each call from the same four fields that TryApplyOverridingData reads, so
// a field added to one belongs in the other too. The unit type makes no difference.
std::shared_ptr<Units::IOverridingData> BotTraversalUnitComponent::GetCurrentOverridingData(Units::UnitType) {
    auto data = std::make_shared<BotTraversalOverridingData>();
    data->lootingState = defaultLootingState;
    data->lootingDuration = defaultLootingDuration;
    data->healthFactorToEscape = healthFactorToEscape;
    data->enemiesCountToEndAttack = enemiesCountToEndAttack;
    return data;
}

}  // namespace Behaviour
