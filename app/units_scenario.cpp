#include "app/units_scenario.hpp"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/item_services.hpp"
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"
#include "app/units_scenario_bots.hpp"
#include "app/units_scenario_crowd.hpp"
#include "app/units_scenario_equipment.hpp"
#include "app/units_scenario_guns.hpp"
#include "app/units_scenario_interaction.hpp"
#include "app/units_scenario_looting.hpp"
#include "app/units_scenario_melee.hpp"
#include "app/units_scenario_modificators.hpp"
#include "app/units_scenario_player.hpp"
#include "app/units_scenario_remote.hpp"
#include "app/units_scenario_setup.hpp"
#include "app/units_scenario_slicing.hpp"
#include "app/units_scenario_slots.hpp"
#include "app/units_scenario_survivors.hpp"
#include "app/units_scenario_throwing.hpp"
#include "app/units_scenario_weapon_parts.hpp"
#include "app/units_scenario_zones.hpp"
#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/weapon.hpp"
#include "core/random/random_value_info.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/base_level_manager.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "level/model/enemies_config.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/input/input.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/time/time.hpp"
#include "platform/util/random.hpp"
#include "units/animation_unit_component.hpp"
#include "units/animations_randomizer_unit_component.hpp"
#include "units/animator_mixer.hpp"
#include "units/apply_force_sequence_handler.hpp"
#include "units/base_object.hpp"
#include "units/character_death_applier.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_explosion_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/forcable_virtual_character.hpp"
#include "units/health_unit_component.hpp"
#include "units/legs_animation_layer.hpp"
#include "units/main_character.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/object_ragdoll.hpp"
#include "units/total_animation_layer.hpp"
#include "units/unit_model.hpp"
#include "units/unit_weapon_component.hpp"

namespace Game {
namespace {

// The longest a fight may last before the scenario goes on (ten seconds).
constexpr int kMaxFightFrames = 600;

// The paused delayed calls of the bombers' waits. It outlives the run, so
// that no wait left in the tweening engine refers to a manager gone.
Core::PausedDelayedCallsManager& DelayedCalls() {
    static Core::PausedDelayedCallsManager manager;
    return manager;
}

// The guns of the object wait on the scene's paused delayed calls, as a
// level's guns do (its container injects them).
void UseSceneDelayedCalls(Engine::GameObject& object) {
    for (Combat::GunAttackComponent* gun : object.GetComponentsInChildren<Combat::GunAttackComponent>(true))
        gun->Construct(&DelayedCalls());
}

using Transcript = ScenarioLines;

std::string ShortTypeName(const Engine::Object& object) {
    std::string name = Engine::TypeRegistry::FullNameOf(typeid(object));
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The unit's components in the order the lifecycle reaches them.
std::string ComponentOrder(Units::BaseObject& unit) {
    std::string text;
    for (const auto& component : unit.UnitComponents()) {
        if (!component) continue;
        if (!text.empty()) text += ' ';
        text += ShortTypeName(*component) + "(" + std::to_string(component->Priority()) + ")";
    }
    return text;
}

// ---------------------------------------------------------------- animation

std::string StateName(int hash) {
    for (std::string_view name : Units::AnimatorStateNames::AllStates)
        if (Units::AnimatorStateNames::Hash(name) == hash) return std::string(name);
    return hash == 0 ? "-" : "?";
}

// The animator state that counts on a layer (the next one in a transition).
std::string PlayingState(const Engine::Animator& animator, int layer) {
    Engine::AnimatorStateInfo info = animator.IsInTransition(layer) ? animator.GetNextAnimatorStateInfo(layer)
                                                                    : animator.GetCurrentAnimatorStateInfo(layer);
    return StateName(info.shortNameHash);
}

std::string ClipName(const Engine::AnimationClip* clip) { return clip != nullptr ? clip->name() : "none"; }

// The clip the unit's animator plays in place of a clip of its controller.
std::string PlayedClip(Units::AnimationUnitComponent& animation, const std::string& clipPath) {
    auto* clip = Engine::Resources::LoadAnimation<Engine::AnimationClip>(clipPath);
    Units::AnimatorMixer* mixer = animation.Mixer();
    if (clip == nullptr || mixer == nullptr) return "none";
    return ClipName((*mixer->CurrentOverrideController())[clip]);
}

Units::AnimationUnitComponent& AnimationOf(Units::BaseObject& unit) { return *unit.GetAnimationUnitComponent(); }

void PrintMovement(Transcript& transcript, Units::BaseObject& unit) {
    Units::AnimationUnitComponent& animation = AnimationOf(unit);
    Engine::Animator& animator = *animation.Animator();
    transcript.Line(
        "%s: moving %s, MovementSpeedMultiplier %.2f, PrepareFightMovementSpeedMultiplier %.2f, "
        "WalkFactor %.2f, playing %s, legs %s at weight %.2f",
        NameOf(&unit), animation.IsMoving() ? "yes" : "no", Fixed(animator.GetFloat("MovementSpeedMultiplier")),
        Fixed(animator.GetFloat("PrepareFightMovementSpeedMultiplier")), Fixed(animator.GetFloat("WalkFactor")),
        PlayingState(animator, 0).c_str(), PlayingState(animator, 1).c_str(), Fixed(animator.GetLayerWeight(1)));
}

void PrintWeapon(Transcript& transcript, Units::BaseObject& unit) {
    Units::AnimationUnitComponent& animation = AnimationOf(unit);
    Engine::Animator& animator = *animation.Animator();
    float start = 0;
    float end = 0;
    animation.GetNormalizedTypeForAttack(Units::AnimationAttackType::FirstHit, start, end);
    transcript.Line(
        "%s: combat type %s, AttackAnimationSpeed %.2f, TakeWeaponAnimationSpeed %.2f, playing %s, "
        "FirstAttack plays %s (hits %.2f to %.2f), Walking plays %s",
        NameOf(&unit), std::string(Engine::EnumName(animation.CurrentCombatType())).c_str(),
        Fixed(animator.GetFloat("AttackAnimationSpeed")), Fixed(animator.GetFloat("TakeWeaponAnimationSpeed")),
        PlayingState(animator, 0).c_str(), PlayedClip(animation, "clips/humanoid/FirstAttack").c_str(), Fixed(start),
        Fixed(end), PlayedClip(animation, "clips/humanoid/Walking").c_str());
}

void PrintLooks(Transcript& transcript, Units::BaseObject& unit) {
    auto* randomizer = unit.GetUnitComponent<Units::AnimationsRandomizerUnitComponent>();
    std::string looks;
    if (randomizer != nullptr)
        for (const Core::AnimationClipOverrideInfo& record : randomizer->LastOverrides()) {
            if (!looks.empty()) looks += ", ";
            std::string base = record.clipsType != Units::ClipsType::None
                                   ? std::string(Engine::EnumName(record.clipsType))
                                   : ClipName(record.originalClip.Get());
            looks += base + " -> " + ClipName(record.overrideClipInfo.animationClip.Get());
        }
    Units::AnimationUnitComponent& animation = AnimationOf(unit);
    transcript.Line("%s: random looks [%s]; Idle plays %s, Walking plays %s (clip speeds walk %.2f, run %.2f)",
                    NameOf(&unit), looks.c_str(), PlayedClip(animation, "clips/humanoid/Idle").c_str(),
                    PlayedClip(animation, "clips/humanoid/Walking").c_str(),
                    Fixed(animation.ClipSpeeds().walkClipSpeed), Fixed(animation.ClipSpeeds().movementClipSpeed));
}

// Follows the attack events of the player's animation.
void FollowAttacks(Transcript& transcript, Units::BaseObject& unit, std::vector<Engine::Subscription>& subscriptions) {
    Units::AnimationUnitComponent& animation = AnimationOf(unit);
    subscriptions.push_back(animation.OnAttackStarted.Subscribe([&transcript, &unit](Units::AnimationAttackType type) {
        auto* body = dynamic_cast<Units::BaseUnit*>(&unit);
        transcript.Line("%s: attack %s started, body rotation %s", NameOf(&unit),
                        std::string(Engine::EnumName(type)).c_str(),
                        body != nullptr && body->IsBodyRotationEnabled ? "free" : "locked");
    }));
    subscriptions.push_back(
        animation.OnAttackStateExited.Subscribe([&transcript, &unit](Units::AnimationAttackType type) {
            auto* body = dynamic_cast<Units::BaseUnit*>(&unit);
            transcript.Line("%s: attack %s exited, body rotation %s", NameOf(&unit),
                            std::string(Engine::EnumName(type)).c_str(),
                            body != nullptr && body->IsBodyRotationEnabled ? "free" : "locked");
        }));
}

// The weapon's and its attack's own events: each equip with the values of
// the holder's unit type, each fire with the attacks left and the weapon's
// durability, each hit with the target's health after it.
void FollowWeapon(Transcript& transcript, Combat::Weapon& weapon, std::vector<Engine::Subscription>& subscriptions) {
    subscriptions.push_back(weapon.OnEquipped.Subscribe([&transcript](Combat::Weapon* equipped) {
        Combat::BaseAttackComponent* attack = equipped->attackComponent.Get();
        if (attack == nullptr) return;
        transcript.Line(
            "%s equipped by %s: walk %.2f, attack %.2f, aim %.2f; damage %d, first attack after %.2f s, "
            "fire delay %.2f s (variation %.2f), attacks left %d",
            equipped->gameObject()->name().c_str(), NameOf(equipped->Shooter()), Fixed(equipped->WalkRadius()),
            Fixed(equipped->AttackRadius()), Fixed(equipped->AimRadius()), attack->Damage,
            Fixed(attack->FirstAttackDelay), Fixed(attack->FireDelay), Fixed(attack->FireVariation),
            attack->GetAttackCountLeft());
    }));
    subscriptions.push_back(weapon.OnHit.Subscribe([&transcript, &weapon](const std::vector<Combat::HitInfo>& hits) {
        for (const Combat::HitInfo& hit : hits) {
            auto* target = hit.sceneObject ? hit.sceneObject->GetComponent<Units::BaseObject>() : nullptr;
            transcript.Line("%s hit %s: damage %d%s, factor %.2f, health %s", weapon.gameObject()->name().c_str(),
                            target != nullptr || !hit.sceneObject ? NameOf(target) : hit.sceneObject->name().c_str(),
                            hit.damageableInfo.damage, hit.damageableInfo.isCritical ? " (critical)" : "",
                            Fixed(hit.damageableInfo.damageMultiplyFactor),
                            target != nullptr ? Health(*target).c_str() : "none");
        }
    }));
    if (Combat::BaseAttackComponent* attack = weapon.attackComponent.Get())
        subscriptions.push_back(attack->OnFiredEvent.Subscribe([&transcript, &weapon](float, int attacksLeft) {
            transcript.Line("%s fired: attacks left %d, durability %.2f", weapon.gameObject()->name().c_str(),
                            attacksLeft, Fixed(weapon.Durability()));
        }));
}

// The weapon made ready for the unit as the unit's own weapons are (for its
// unit type, started, with its shooter), then taken through the unit's
// weapon component.
void PrepareWeapon(Units::BaseUnit& unit, Combat::Weapon& weapon) {
    weapon.Initialize(unit.GetUnitType(), false, false);
    weapon.Execute();
    weapon.SetShooter(&unit);
}

void ChangeWeapon(Transcript& transcript, Units::BaseUnit& unit, Combat::Weapon* weapon) {
    transcript.Line("%s: ChangeWeapon to %s", NameOf(&unit), weapon->gameObject()->name().c_str());
    unit.GetUnitWeaponComponent()->ChangeWeapon(weapon);
    PrintWeapon(transcript, unit);
}

// Prints the unit's aim and fire picks, as its detectors hand them over,
// whenever its OnNewTargetEnemy reports a change of either.
void FollowPicks(Transcript& transcript, Units::BaseObject& unit, std::vector<Engine::Subscription>& subscriptions) {
    struct Picks {
        const Units::BaseObject* aim = nullptr;
        const Units::BaseObject* fire = nullptr;
    };
    auto last = std::make_shared<Picks>();
    subscriptions.push_back(unit.OnNewTargetEnemy.Subscribe([&transcript, &unit, last](bool, bool) {
        const Units::BaseObject* aim = unit.NearestUnitToAim();
        const Units::BaseObject* fire = unit.NearestUnitToAttack();
        if (aim == last->aim && fire == last->fire) return;
        last->aim = aim;
        last->fire = fire;
        transcript.Line("%s: aim pick %s, fire pick %s", NameOf(&unit), NameOf(aim), NameOf(fire));
    }));
}

// Prints the routes the zombies chase along: the corners of each path the
// path calculator hands a chaser, whenever its turning corners (those
// between its start and its end) change, or the chase starts.
class RoutePrinter {
public:
    void Follow(Units::Enemy& zombie) {
        if (auto* mover = zombie.GetUnitComponent<Behaviour::MoveByNavMeshComponent>())
            chasers_.push_back(Chaser{Engine::Ref<Units::Enemy>(&zombie),
                                      Engine::Ref<Behaviour::MoveByNavMeshComponent>(mover), std::nullopt});
    }

    void Print(Transcript& transcript) {
        if (!Behaviour::NavMeshPathCalculator::IsInstanceExist()) return;
        Behaviour::NavMeshPathCalculator* calculator = Behaviour::NavMeshPathCalculator::Instance();
        for (Chaser& chaser : chasers_) {
            Behaviour::MoveByNavMeshComponent* mover = chaser.mover.Get();
            const Behaviour::NavMeshCalculatePathInfo* info = mover != nullptr ? calculator->Info(mover) : nullptr;
            if (info == nullptr || info->corners == nullptr) {
                chaser.turns.reset();
                continue;
            }
            const std::vector<glm::vec3>& corners = *info->corners;
            std::vector<glm::vec3> turns;
            if (corners.size() > 2) turns.assign(corners.begin() + 1, corners.end() - 1);
            if (chaser.turns && SameCorners(*chaser.turns, turns)) continue;
            chaser.turns = turns;
            const char* name = chaser.zombie ? chaser.zombie->gameObject()->name().c_str() : "none";
            if (corners.empty()) {
                transcript.Line("%s: no path, heads straight for %s", name, Vector(mover->NavMeshTarget()).c_str());
                continue;
            }
            std::string text;
            for (const glm::vec3& corner : corners) {
                if (!text.empty()) text += " -> ";
                text += Vector(corner);
            }
            transcript.Line("%s: path of %d corners %s", name, static_cast<int>(corners.size()), text.c_str());
        }
    }

private:
    struct Chaser {
        Engine::Ref<Units::Enemy> zombie;
        Engine::Ref<Behaviour::MoveByNavMeshComponent> mover;
        std::optional<std::vector<glm::vec3>> turns;  // none while it does not chase
    };

    // Corners as the transcript prints them (two decimals).
    static bool SameCorners(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Vector(a[i]) != Vector(b[i])) return false;
        return true;
    }

    std::vector<Chaser> chasers_;
};

// The on-screen movement stick, worked by the pointer as an input script
// would work it. A press puts the stick's centre under the pointer; from the
// next frame the pointer's offset from the centre, in stick radii, is the
// deflection, which the level's movement controller turns into the ground
// direction (x, 0, y). Pushed toward a point or a unit, the stick is worked
// anew before every frame from where the player stands.
class Stick {
public:
    static constexpr float kRadius = 100.0f;  // the scene's FloatingJoystick
    static constexpr glm::vec2 kCentre{500.0f, 500.0f};

    // Held at a fixed deflection.
    void Hold(glm::vec2 deflection) {
        Set(Mode::Fixed);
        deflection_ = deflection;
    }
    // Pushed toward the player's target (its aim or fire pick), or toward
    // `fallback` while it has none.
    void TowardTarget(Units::BaseObject* player, Units::BaseObject* fallback, float strength) {
        Set(Mode::TowardTarget);
        Aim(player, fallback, strength);
    }
    // Pushed toward a unit.
    void Toward(Units::BaseObject* player, Units::BaseObject* unit, float strength) {
        Set(Mode::Toward);
        Aim(player, unit, strength);
    }
    void Release() {
        Set(Mode::Released);
        if (!isHeld_) return;
        Engine::InputInjection::PointerUp(pointer_);
        isHeld_ = false;
    }

    // Before a frame: the pointer goes where the stick is to be.
    void Work() {
        if (mode_ == Mode::Released) return;
        if (!isHeld_) {
            pointer_ = kCentre;
            Engine::InputInjection::PointerDown(pointer_);
            isHeld_ = true;
            return;
        }
        pointer_ = kCentre + Deflection() * kRadius;
        Engine::InputInjection::PointerMove(pointer_);
    }

private:
    enum class Mode { Released, Fixed, TowardTarget, Toward };

    void Set(Mode mode) { mode_ = mode; }
    void Aim(Units::BaseObject* player, Units::BaseObject* unit, float strength) {
        player_ = Engine::Ref<Units::BaseObject>(player);
        unit_ = Engine::Ref<Units::BaseObject>(unit);
        strength_ = strength;
    }

    glm::vec2 Deflection() const {
        if (mode_ == Mode::Fixed) return deflection_;
        Units::BaseObject* player = player_.Get();
        if (player == nullptr) return glm::vec2(0.0f);
        Units::BaseObject* goal = unit_.Get();
        if (mode_ == Mode::TowardTarget && player->TargetUnit() != nullptr) goal = player->TargetUnit();
        if (goal == nullptr) return glm::vec2(0.0f);
        glm::vec3 way = goal->Position() - player->Position();
        way.y = 0.0f;
        const float distance = glm::length(way);
        if (distance <= 0.001f) return glm::vec2(0.0f);
        return glm::vec2(way.x, way.z) / distance * strength_;
    }

    Mode mode_ = Mode::Released;
    bool isHeld_ = false;
    glm::vec2 pointer_ = kCentre;
    glm::vec2 deflection_{0.0f};
    Engine::Ref<Units::BaseObject> player_;
    Engine::Ref<Units::BaseObject> unit_;
    float strength_ = 1.0f;
};

struct Scene {
    Engine::Ref<Level::Level> level;
    Engine::Ref<Units::MainCharacter> player;
    std::vector<Engine::Ref<Level::EnemyPreset>> presets;
    std::vector<Engine::Ref<Units::Enemy>> zombies;
    std::vector<Engine::Ref<Units::Enemy>> bombers;  // standing where they were made
    RoutePrinter routes;
    Stick stick;
};

// Prints each bone force of the running death-force sequences once, when
// its step starts.
class ForcePrinter {
public:
    explicit ForcePrinter(Units::UnitModel* model) {
        if (model == nullptr) return;
        if (Units::ForcableCharacterBehaviour* behaviour = model->forcableCharacterBehaviour.Get())
            character_ = behaviour->VirtualCharacter();
    }

    void Print(Transcript& transcript) {
        if (character_ == nullptr) return;
        for (const Units::ApplyForceSequenceHandler& sequence : character_->Sequences()) {
            Engine::Rigidbody* body = sequence.Body();
            if (body == nullptr) continue;
            auto [entry, isNew] = printedSteps_.try_emplace(body, -1);
            int& printed = entry->second;
            if (sequence.CurrentForceIndex() <= printed) continue;
            printed = sequence.CurrentForceIndex();
            for (const Units::AnyForceHandler& any : sequence.CurrentForceHandlers()) {
                const Units::ForceHandler& handler = Units::AsHandler(any);
                transcript.Line("force on %s, step %d: %s %s for %.2f s after %.2f s",
                                body->gameObject()->name().c_str(), printed,
                                std::holds_alternative<Units::TorqueForceHandler>(any) ? "torque" : "push",
                                Vector(handler.Force()).c_str(), Fixed(handler.Duration()), Fixed(handler.Delay()));
            }
        }
    }

private:
    Units::ForcableVirtualCharacter* character_ = nullptr;
    std::map<const Engine::Rigidbody*, int> printedSteps_;
};

float DistanceBetween(const Units::BaseObject& a, const Units::BaseObject& b) {
    glm::vec3 way = b.Position() - a.Position();
    way.y = 0.0f;
    return glm::length(way);
}

void PrintPositions(Transcript& transcript, Scene& scene) {
    std::string text = "player " + Vector(scene.player->Position());
    for (const auto& zombie : scene.zombies)
        if (zombie) text += ", " + zombie->gameObject()->name() + " " + Vector(zombie->Position());
    for (const auto& bomber : scene.bombers)
        if (bomber) text += ", " + bomber->gameObject()->name() + " " + Vector(bomber->Position());
    transcript.Line("positions: %s", text.c_str());
}

// Steps frames: the stick is worked before each, the chasers' new routes
// are printed after it.
void WalkFrames(Transcript& transcript, Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.stick.Work();
        transcript.Step(1);
        scene.routes.Print(transcript);
    }
}

// Walks for whole seconds, printing the positions every half second and the
// movement parameters of every unit once a second.
void WalkSeconds(Transcript& transcript, Scene& scene, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        WalkFrames(transcript, scene, 30);
        PrintPositions(transcript, scene);
        WalkFrames(transcript, scene, 30);
        PrintPositions(transcript, scene);
        PrintMovement(transcript, *scene.player);
        for (const auto& zombie : scene.zombies)
            if (zombie) PrintMovement(transcript, *zombie);
    }
}

}  // namespace

void SetNewDeathForces(bool on) {
    const NuvoKit::NuvoKitGameConfig* live = NuvoKit::NuvoKitSdk::GameConfig();
    NuvoKit::NuvoKitGameConfig config = live != nullptr ? *live : NuvoKit::NuvoKitGameConfig{};
    config.should_use_new_force_on_death_logic = on ? 1 : 0;
    NuvoKit::NuvoKitSdk::SetGameConfig(config);
}

int RunUnitsScenario(std::uint32_t seed, std::FILE* out, bool newDeathForces) {
    int transcriptFrame = 0;  // the frame counter of every line, shared with the parts below
    Transcript transcript(out, transcriptFrame);
    // A run is one run of the game: the shared source and the seeded
    // sequences (the random looks) start anew, whatever ran before it in
    // this process.
    Engine::Random::InitState(seed);
    Core::RandomSeedsHolder::Clear();
    // One physics step per frame, so the bodies move in every frame and the
    // animation sees a move (or a stop) each frame.
    Engine::Time::SetFixedDeltaTime(ScenarioLines::kFrame);
    std::fprintf(out, "units scenario, seed %u, %s death forces\n", seed, newDeathForces ? "new" : "plain");
    // The whole run goes on the published weapon records and clothes
    // coefficients, as the SDK delivers them.
    ApplyDeliveredRemoteRecords(transcript);
    SetNewDeathForces(newDeathForces);
    // No weapons saved by an earlier run on the same data folder.
    Persistence::SaveManager::StorageSavings().ClearEquippedWeaponsData();
    DelayedCalls().Initialize();
    struct DisposeDelayedCalls {
        ~DisposeDelayedCalls() { DelayedCalls().Dispose(); }
    } disposeDelayedCalls;

    // Everything the run makes lives in its own scene, the active one while
    // it runs, and in the object pools, which keep their parked copies
    // across scenes. The run starts on empty pools, and at its end,
    // whichever way it ends, its scene and its pools go, so no unit,
    // manager or parked copy of this run meets the next one.
    struct RunScene {
        Engine::Scene previous = Engine::SceneManager::GetActiveScene();
        Engine::Scene scene;
        RunScene() {
            Engine::ObjectPool::Clear();
            scene = Engine::SceneManager::CreateScene("Units");
            Engine::SceneManager::SetActiveScene(scene);
        }
        ~RunScene() {
            Engine::SceneManager::UnloadScene(scene);
            Engine::ObjectPool::Clear();
            if (previous.IsValid()) Engine::SceneManager::SetActiveScene(previous);
        }
    } runScene;
    Engine::GameObject* sceneTemplate = Engine::Resources::LoadTemplate("units/UnitsScene");
    if (sceneTemplate == nullptr) {
        std::fprintf(stderr, "hordefall: the units scenario needs templates/units/UnitsScene.json\n");
        return 1;
    }
    Engine::GameObject* root = Engine::Instantiate(sceneTemplate);
    Scene scene;
    scene.level = root->GetComponent<Level::Level>();
    for (Level::EnemyPreset* preset : root->GetComponentsInChildren<Level::EnemyPreset>())
        scene.presets.emplace_back(preset);

    // The player: the spawn protocol, then it becomes the level's character.
    std::vector<Engine::Subscription> subscriptions;
    auto follow = [&](Units::BaseObject& unit) {
        FollowPicks(transcript, unit, subscriptions);
        subscriptions.push_back(unit.OnAfterInitialization.Subscribe([&transcript](Units::BaseObject* u) {
            transcript.Line("initialised %s: %s", NameOf(u), ComponentOrder(*u).c_str());
        }));
        subscriptions.push_back(
            unit.OnUnitKilled.Subscribe([&transcript](Units::BaseObject* u, Units::BaseObject* killer) {
                transcript.Line("OnUnitKilled %s, killer %s, kill record damage %d", NameOf(u), NameOf(killer),
                                u->KillDamageableInfo.damage);
            }));
        if (auto* damageable = unit.GetUnitComponent<Units::DamageableUnitComponent>())
            subscriptions.push_back(damageable->OnHit.Subscribe([&transcript, &unit](const Units::DamageableInfo& hit) {
                auto* bomb = dynamic_cast<Units::DeathExplosionUnitComponent*>(hit.killingObject.Get());
                if (bomb == nullptr) return;
                transcript.Line("blast of %s hits %s: damage %d, factor %.2f, owner %s, health %s",
                                NameOf(bomb->AttachedObject()), NameOf(&unit), hit.damage,
                                Fixed(hit.damageMultiplyFactor), NameOf(hit.owner.Get()), Health(unit).c_str());
            }));
        subscriptions.push_back(unit.OnRespawn.Subscribe([&transcript, &unit] {
            transcript.Line("OnRespawn %s: health %s, at %s", NameOf(&unit), Health(unit).c_str(),
                            Vector(unit.Position()).c_str());
        }));
    };
    // The level makes the player at its start point from the player's
    // template and spawns it; the level is the current one of the scene's
    // level manager, so from then on its character is the current level
    // character. The manager goes before the equipment part starts a level
    // of its own. The level's movement controller moves the player by the
    // on-screen stick. The item stores exist first, as in the game: the
    // player's holster takes its backpack weapon from them.
    Engine::Ref<Engine::GameObject> levelManager(Engine::GameObject::Create("LevelManager"));
    levelManager->AddComponent<Level::BaseLevelManager>()->SetCurrentLevel(scene.level.Get());
    if (Inventory::ItemsFactory::ItemsStores().empty()) Inventory::ItemsFactory::InitializeStores(AllItemsStores());
    Engine::GameObject* playerTemplate = Engine::Resources::LoadTemplate("units/Player");
    scene.level->Initialize(playerTemplate != nullptr ? playerTemplate->GetComponent<Units::MainCharacter>() : nullptr);
    scene.player = scene.level->currentCharacter;
    if (!scene.player) {
        transcript.Line("the level made no player");
        return 1;
    }
    scene.player->gameObject()->SetName("Player");
    follow(*scene.player);
    transcript.Line("the level made %s at %s: %s", NameOf(scene.player.Get()), Vector(scene.player->Position()).c_str(),
                    ComponentOrder(*scene.player).c_str());
    transcript.Line("spawned %s: health %s, ui %s, the current level character %s", NameOf(scene.player.Get()),
                    Health(*scene.player).c_str(), scene.player->UnitObjectUi() != nullptr ? "yes" : "no",
                    NameOf(Level::FindCurrentLevelCharacter()));

    // Three zombies and three bombers: their presets are OnStart presets,
    // which spawn their enemies when they start (in the frame stepped here,
    // of no time); each spawn is followed from the preset's OnEnemyCreated.
    for (const auto& preset : scene.presets) {
        if (preset->gameObject()->name() == "ZombiePresetB") preset->SetDamageMultiplier(1.5f);
        if (preset->gameObject()->name() == "ZombiePresetC") preset->EnableCharacterUi(false);
        subscriptions.push_back(
            preset->OnEnemyCreated.Subscribe([&](Level::EnemyPreset* spawner, Units::Enemy* zombie) {
                zombie->gameObject()->SetName(spawner->saveKey);
                if (auto* bomb = zombie->GetUnitComponent<Units::DeathExplosionUnitComponent>()) {
                    bomb->Construct(nullptr, &DelayedCalls());
                    scene.bombers.emplace_back(zombie);
                } else {
                    scene.zombies.emplace_back(zombie);
                }
                transcript.Line("preset %s spawned %s: %s", spawner->gameObject()->name().c_str(), NameOf(zombie),
                                ComponentOrder(*zombie).c_str());
                transcript.Line(
                    "%s: skin %s, analytics key %s, health %s, damage x%.2f, ui %s", NameOf(zombie),
                    zombie->CurrentSkinInfo() != nullptr ? zombie->CurrentSkinInfo()->previewName.c_str() : "none",
                    zombie->KeyForAnalytic().c_str(), Health(*zombie).c_str(), zombie->DamageMultiplier,
                    zombie->UnitObjectUi() != nullptr ? "yes" : "no");
                follow(*zombie);
                scene.routes.Follow(*zombie);
                PrintLooks(transcript, *zombie);
            }));
    }
    Engine::FrameDriver::Step(0.0f);
    for (const auto& preset : scene.presets)
        if (preset->Instance() == nullptr)
            transcript.Line("preset %s spawned nothing", preset->gameObject()->name().c_str());
    transcript.Line("a second CreateUnit of %s gives %s", scene.presets[0]->gameObject()->name().c_str(),
                    NameOf(scene.presets[0]->CreateUnit()));

    // The crowd-defence skill's stand-in counts the zombies around the player.
    CrowdDefenceWatch crowdDefence(transcript, *scene.player);

    PrintPositions(transcript, scene);

    // The zombies' detectors find the player, and the zombies chase it along
    // the navigation mesh, around the walls. The player walks with the
    // on-screen stick pushed (the pointer, as an input script would push it).
    scene.stick.Hold(glm::vec2(0.6f, 0.4f));
    WalkFrames(transcript, scene, 1);
    WalkSeconds(transcript, scene, 2);
    scene.stick.Release();
    transcript.Line("player: stick released; prepare fight %s with %d units in the aim trigger",
                    AnimationOf(*scene.player).IsPrepareFight() ? "on" : "off",
                    AnimationOf(*scene.player).EnemiesInAimRangeCount());

    // The player takes the bat. Its wear is kept in its weapon item, which
    // comes from the item stores.
    FollowAttacks(transcript, *scene.player, subscriptions);
    Engine::GameObject* batObject = Engine::Instantiate(Engine::Resources::LoadTemplate("weapons/bat"));
    Engine::GameObject* pistolObject = Engine::Instantiate(Engine::Resources::LoadTemplate("weapons/pistol"));
    UseSceneDelayedCalls(*pistolObject);
    auto* bat = batObject->GetComponent<Combat::Weapon>();
    auto* pistol = pistolObject->GetComponent<Combat::Weapon>();
    for (Combat::Weapon* weapon : {bat, pistol}) {
        PrepareWeapon(*scene.player, *weapon);
        FollowWeapon(transcript, *weapon, subscriptions);
    }
    ChangeWeapon(transcript, *scene.player, bat);
    WalkFrames(transcript, scene, 1);
    transcript.Line("player: playing %s", PlayingState(*AnimationOf(*scene.player).Animator(), 0).c_str());
    WalkFrames(transcript, scene, 40);
    transcript.Line("player: playing %s", PlayingState(*AnimationOf(*scene.player).Animator(), 0).c_str());

    // The player pushes the stick toward its target, which its detectors
    // pick; the bat's attack cycle swings at the fire pick by itself. The
    // first zombie to fall is the hunted one.
    Units::Enemy* hunted = nullptr;
    scene.stick.TowardTarget(scene.player.Get(), nullptr, 0.8f);
    for (int frame = 0; frame < kMaxFightFrames && hunted == nullptr; ++frame) {
        WalkFrames(transcript, scene, 1);
        for (const auto& zombie : scene.zombies)
            if (zombie && !zombie->IsAlive && hunted == nullptr) hunted = zombie.Get();
    }
    scene.stick.Release();
    // Between its fights the player holds back: not reacting, its detectors
    // are blocked.
    scene.player->EnableReacting(false);
    transcript.Line("player: stick released, reacting off");
    if (hunted == nullptr) {
        transcript.Line("no zombie fell");
        return 1;
    }
    transcript.Line("hunted: %s", NameOf(hunted));
    Level::EnemyPreset* huntedPreset = static_cast<Level::EnemyPreset*>(hunted->EnemyPreset());

    // Its death: the ragdoll falls, pushed by a preset or by the plain force;
    // its loot and outline are followed until it hid.
    std::optional<BodyLootLines> huntedLoot(std::in_place, transcript, *hunted);
    auto* death = hunted->GetUnitComponent<Units::DeathUnitComponent>();
    glm::vec3 hiddenAt = hunted->Position();
    glm::quat hiddenFacing = hunted->transform()->rotation();
    subscriptions.push_back(death->OnStartHide.Subscribe([&transcript, &hiddenAt, &hiddenFacing, hunted] {
        hiddenAt = hunted->Position();
        hiddenFacing = hunted->transform()->rotation();
        transcript.Line("OnStartHide %s", NameOf(hunted));
    }));
    subscriptions.push_back(death->OnEndHide.Subscribe([&transcript, hunted](Units::DeathUnitComponent*) {
        Units::UnitModel* shown = hunted->GetUnitModel();
        transcript.Line("OnEndHide %s: model shown %s", NameOf(hunted),
                        shown != nullptr && shown->gameObject()->activeSelf() ? "yes" : "no");
    }));
    const Units::CharacterDeathApplier* applier = death->DeathApplier();
    if (applier != nullptr && applier->IsNewDeathValid()) {
        transcript.Line("death of %s: a death preset of its killer's", NameOf(hunted));
    } else {
        transcript.Line(
            "death of %s: the plain ragdoll, force %s", NameOf(hunted),
            Vector(Units::CharacterDeathApplier::FallbackForce(hunted->KillDamageableInfo.direction, death->deathForce))
                .c_str());
    }
    Units::UnitModel* model = hunted->GetUnitModel();
    Units::ObjectRagdoll* ragdoll = model != nullptr ? model->ragdoll.Get() : nullptr;
    ForcePrinter forces(model);
    for (int frame = 0; frame <= 120; ++frame) {
        forces.Print(transcript);
        if (frame % 15 == 0 && ragdoll != nullptr) {
            Engine::Rigidbody* pelvis = ragdoll->GetBone(Units::RagdollBoneType::Pelvis);
            transcript.Line("pelvis of %s at height %.2f (ragdoll %s)", NameOf(hunted),
                            pelvis != nullptr ? Fixed(pelvis->transform()->position().y) : 0.0,
                            ragdoll->IsRagdollEnabled() ? "on" : "off");
        }
        if (frame < 120) WalkFrames(transcript, scene, 1);
    }

    // Its body holds loot: the hide waits for the loot blocker.
    WalkFrames(transcript, scene, 120);
    transcript.Line("%s: dead %s, hiding blocked %s, hiding %s", NameOf(hunted), death->IsDead() ? "yes" : "no",
                    death->IsBodyHidingBlocked() ? "yes" : "no", death->IsHiding() ? "yes" : "no");
    if (hunted->GetUnitComponent<Behaviour::LootBodyUnitComponent>() != nullptr) {
        transcript.Line("the player loots %s", NameOf(hunted));
        LootBody(transcript, *scene.player, *hunted,
                 {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
                  [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    }
    transcript.Line("%s: hiding blocked %s, hiding %s", NameOf(hunted), death->IsBodyHidingBlocked() ? "yes" : "no",
                    death->IsHiding() ? "yes" : "no");
    WalkFrames(transcript, scene, 300);
    huntedLoot.reset();
    // From here on the player loots out the bodies it stands at on its way.
    const ChestWindowsCloser closer(transcript);
    // At the end of its hide the preset gave the body back to the pool and
    // is spent for the visit; the same zombie comes back from the pool where
    // it hid, and respawns.
    transcript.Line("%s: in the pool %s, its preset's enemy %s", NameOf(hunted),
                    Engine::ObjectPool::IsSpawned(hunted->gameObject()) ? "no" : "yes",
                    NameOf(huntedPreset->Instance()));
    const Units::Enemy* huntedTemplate = Level::EnemiesConfig::GetEnemyTemplateByUnitKey(hunted->UnitKey());
    Engine::GameObject* back = huntedTemplate != nullptr
                                   ? Engine::ObjectPool::Spawn(huntedTemplate->gameObject(), hiddenAt, hiddenFacing)
                                   : nullptr;
    transcript.Line("the pool gives %s back: %s", NameOf(hunted), back == hunted->gameObject() ? "yes" : "no");
    PrintPositions(transcript, scene);
    transcript.Line("Respawn %s after its hide", NameOf(hunted));
    hunted->Respawn();
    hunted->UnitSpawned(true);
    transcript.Line(
        "%s: model shown %s, ragdoll %s", NameOf(hunted),
        hunted->GetUnitModel() != nullptr && hunted->GetUnitModel()->gameObject()->activeSelf() ? "yes" : "no",
        ragdoll != nullptr && ragdoll->IsRagdollEnabled() ? "on" : "off");

    WalkFrames(transcript, scene, 50);
    transcript.Line("player: playing %s", PlayingState(*AnimationOf(*scene.player).Animator(), 0).c_str());

    // The gun and back: the pistol's clips, then the bat's clips again.
    ChangeWeapon(transcript, *scene.player, pistol);
    WalkFrames(transcript, scene, 80);
    ChangeWeapon(transcript, *scene.player, bat);
    WalkFrames(transcript, scene, 40);
    transcript.Line("player: playing %s", PlayingState(*AnimationOf(*scene.player).Animator(), 0).c_str());

    // A zombie digs itself out (a one-clip state) and returns to its default.
    Units::Enemy* digger = scene.zombies[0].Get() != hunted ? scene.zombies[0].Get() : scene.zombies[1].Get();
    bool dug = false;
    transcript.Line("%s: PlayAnimation DiggingOut", NameOf(digger));
    AnimationOf(*digger).PlayAnimation(
        Units::AnimationType::DiggingOut,
        [&transcript, &dug, digger] {
            dug = true;
            transcript.Line("%s: DiggingOut completed", NameOf(digger));
        },
        false);
    WalkFrames(transcript, scene, 1);
    auto effects = AnimationOf(*digger).EffectHandlerInstances();
    auto dust = effects.find(Units::AnimationType::DiggingOut);
    transcript.Line("%s: playing %s, effect %s %s", NameOf(digger),
                    PlayingState(*AnimationOf(*digger).Animator(), 0).c_str(),
                    dust != effects.end() && dust->second ? dust->second->gameObject()->name().c_str() : "none",
                    dust != effects.end() && dust->second && dust->second->IsPlaying() ? "playing" : "not playing");
    for (int i = 0; i < 240 && !dug; ++i) WalkFrames(transcript, scene, 1);
    WalkFrames(transcript, scene, 1);
    transcript.Line("%s: back to %s", NameOf(digger), PlayingState(*AnimationOf(*digger).Animator(), 0).c_str());

    // The debug kill: every component, then OnUnitKilled.
    transcript.Line("debug kill of %s (its spent preset reaches it no more)", NameOf(hunted));
    hunted->Kill("debug", nullptr, Units::DamageableInfo());
    std::string dead;
    for (const auto& component : hunted->UnitComponents()) {
        if (!component || component->IsAlive()) continue;
        if (!dead.empty()) dead += ' ';
        dead += ShortTypeName(*component);
    }
    transcript.Line("killed components of %s: %s; preset alive: %s", NameOf(hunted), dead.c_str(),
                    huntedPreset->IsAlive() ? "yes" : "no");
    Units::AnimationUnitComponent& huntedAnimation = AnimationOf(*hunted);
    transcript.Line("%s: animator %s, default states blocked: total %s, legs %s", NameOf(hunted),
                    huntedAnimation.Animator()->enabled() ? "on" : "off",
                    huntedAnimation.TotalLayer()->IsDefaultStatesBlocked() ? "yes" : "no",
                    huntedAnimation.LegsLayer()->IsDefaultStatesBlocked() ? "yes" : "no");
    bool answered = false;
    huntedAnimation.PlayAnimation(
        Units::AnimationType::Default, [&answered] { answered = true; }, false);
    transcript.Line("%s: a Default request is answered %s and leaves it in %s", NameOf(hunted),
                    answered ? "at once" : "later", PlayingState(*huntedAnimation.Animator(), 0).c_str());
    WalkFrames(transcript, scene, 30);
    PrintPositions(transcript, scene);

    // The respawn.
    const Units::AnimatorMixer* mixerBefore = huntedAnimation.Mixer();
    transcript.Line("Respawn %s", NameOf(hunted));
    hunted->Respawn();
    hunted->UnitSpawned(true);
    transcript.Line("%s: targets cleared (%s), can move %s, look direction %s", NameOf(hunted),
                    NameOf(hunted->TargetUnit()), hunted->CanMove ? "yes" : "no",
                    Vector(hunted->LookDirection()).c_str());
    transcript.Line("%s: new mixer %s, animator %s, default states blocked: total %s", NameOf(hunted),
                    huntedAnimation.Mixer() != mixerBefore ? "yes" : "no",
                    huntedAnimation.Animator()->enabled() ? "on" : "off",
                    huntedAnimation.TotalLayer()->IsDefaultStatesBlocked() ? "yes" : "no");
    PrintLooks(transcript, *hunted);
    WalkFrames(transcript, scene, 30);
    PrintPositions(transcript, scene);
    PrintMovement(transcript, *hunted);

    // The bombers: the first one's blast kills the next, whose blast kills the
    // last; a barrel behind them goes off in the chain.
    PlaceBarrel(transcript, root->transform(), subscriptions);
    if (!scene.bombers.empty()) {
        Units::Enemy* first = scene.bombers[0].Get();
        // The player walks to the bombers with the stick. Once the first one
        // is within its aim it reacts again: its detectors prefer the bombers
        // (a higher priority for enemies), and the bat swings at the first
        // until it dies. Then the player holds back again; the bombers'
        // blasts hurt the units around them, not the player.
        const float aimRadius =
            scene.player->CurrentWeapon() != nullptr ? scene.player->CurrentWeapon()->AimRadius() : 0.0f;
        scene.stick.Toward(scene.player.Get(), first, 0.8f);
        for (int frame = 0; frame < kMaxFightFrames && DistanceBetween(*scene.player, *first) > aimRadius - 0.5f;
             ++frame)
            WalkFrames(transcript, scene, 1);
        scene.player->EnableReacting(true);
        transcript.Line("player: reacting on, %.2f from %s", Fixed(DistanceBetween(*scene.player, *first)),
                        NameOf(first));
        scene.stick.TowardTarget(scene.player.Get(), first, 0.8f);
        for (int frame = 0; frame < kMaxFightFrames && first->IsAlive; ++frame) WalkFrames(transcript, scene, 1);
        scene.stick.Release();
        scene.player->EnableReacting(false);
        transcript.Line("player: stick released, reacting off");
        WalkFrames(transcript, scene, 180);
        for (const auto& bomber : scene.bombers)
            if (bomber)
                transcript.Line("%s: alive %s, health %s, at %s", NameOf(bomber.Get()), bomber->IsAlive ? "yes" : "no",
                                Health(*bomber).c_str(), Vector(bomber->Position()).c_str());
        for (const auto& zombie : scene.zombies)
            if (zombie)
                transcript.Line("%s: alive %s, health %s", NameOf(zombie.Get()), zombie->IsAlive ? "yes" : "no",
                                Health(*zombie).c_str());
        transcript.Line("player: alive %s, health %s", scene.player->IsAlive ? "yes" : "no",
                        Health(*scene.player).c_str());
    }
    WalkFrames(transcript, scene, 60);
    PrintPositions(transcript, scene);

    crowdDefence.Withdraw();

    // A zombie with an axe and a pistol switches by the distance to its
    // target through its own switch component: the pistol while the
    // player is far, the axe once it comes within reach. The player walks
    // to it by the stick, holding back, and walks away again.
    if (Engine::GameObject* switcherTemplate = Engine::Resources::LoadTemplate("units/ZombieWithAxeAndPistol")) {
        auto* presetObject = Engine::GameObject::Create("SwitcherPreset");
        presetObject->transform()->SetParent(root->transform(), false);
        presetObject->transform()->SetPosition(glm::vec3(-7.0f, 0.0f, 1.0f));
        presetObject->transform()->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        auto* preset = presetObject->AddComponent<Level::EnemyPreset>();
        preset->spawnType = Level::SpawnType::None;
        preset->OverrideEnemyType(EnemyKeyOf(switcherTemplate));
        preset->saveKey = "zombie_switcher";
        Units::Enemy* switcher = preset->CreateUnit();
        if (switcher != nullptr) {
            switcher->gameObject()->SetName("zombie_switcher");
            UseSceneDelayedCalls(*switcher->gameObject());
            for (Combat::Weapon* weapon : switcher->GetComponentsInChildren<Combat::Weapon>())
                if (weapon->weaponKey != "fist") FollowWeapon(transcript, *weapon, subscriptions);
            subscriptions.push_back(switcher->OnWeaponChanged.Subscribe(
                [&transcript, switcher](Units::IWeapon* from, Units::IWeapon* to, Units::AnimationType, bool) {
                    const Units::BaseObject* target = switcher->TargetUnit();
                    transcript.Line("%s: weapon %s -> %s, target %s at %.2f", NameOf(switcher),
                                    from != nullptr ? from->WeaponKey().c_str() : "none",
                                    to != nullptr ? to->WeaponKey().c_str() : "none", NameOf(target),
                                    target != nullptr ? Fixed(DistanceBetween(*switcher, *target)) : 0.0);
                }));
            Units::IWeapon* held = switcher->GetUnitWeaponComponent()->CurrentWeapon();
            transcript.Line("SwitcherPreset made %s holding %s at %s", NameOf(switcher),
                            held != nullptr ? held->WeaponKey().c_str() : "none", Vector(switcher->Position()).c_str());
            scene.stick.Toward(scene.player.Get(), switcher, 1.0f);
            for (int frame = 0; frame < kMaxFightFrames && DistanceBetween(*scene.player, *switcher) > 2.0f; ++frame)
                WalkFrames(transcript, scene, 1);
            scene.stick.Release();
            transcript.Line("player: stick released %.2f from %s", Fixed(DistanceBetween(*scene.player, *switcher)),
                            NameOf(switcher));
            WalkFrames(transcript, scene, 60);
            scene.stick.Hold(glm::vec2(0.0f, -1.0f));
            for (int frame = 0; frame < kMaxFightFrames && DistanceBetween(*scene.player, *switcher) < 9.0f; ++frame)
                WalkFrames(transcript, scene, 1);
            scene.stick.Release();
            transcript.Line("player: stick released %.2f from %s, health %s",
                            Fixed(DistanceBetween(*scene.player, *switcher)), NameOf(switcher),
                            Health(*scene.player).c_str());
            WalkFrames(transcript, scene, 60);
            held = switcher->GetUnitWeaponComponent()->CurrentWeapon();
            transcript.Line("%s holds %s", NameOf(switcher), held != nullptr ? held->WeaponKey().c_str() : "none");
            Engine::DestroyImmediate(switcher->gameObject());
        }
        Engine::DestroyImmediate(presetObject);
    }

    // The weapons, holsters, armour, clothes and the combat reactions.
    if (levelManager) Engine::DestroyImmediate(levelManager.Get());
    RunEquipmentScenario(out, transcriptFrame);
    // Slicing and body parts broken off, on the sliceable zombie kind.
    RunSlicingScenario(out, transcriptFrame, scene.player.Get(), newDeathForces);
    // Scripted AI: the boss zombie's routine and the patrol zombie.
    if (scene.player)
        RunAiScenario(
            transcript, *scene.player, DelayedCalls(),
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // Guns: the pistol, the shotgun's fan, the gunner behind a wall, the rocket and the pausing window.
    if (scene.player && scene.player->IsAlive)
        RunGunsScenario(
            transcript, *scene.player, DelayedCalls(),
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // Melee fights, the swept sword and the remote weapon records.
    if (scene.player)
        RunMeleeScenario(
            transcript, *scene.player, DelayedCalls(),
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // Damage zones: the fire floor, the spitter's acid, the flame zombie and the crate.
    if (scene.player)
        RunZonesScenario(
            transcript, *scene.player, bat,
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // Thrown weapons: the axe, the knife pack, the boomerang and the jar.
    if (scene.player && scene.player->IsAlive)
        RunThrowingScenario(
            transcript, *scene.player,
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // Weapon modificators: the fire bat, the electric baton and the stun hammer.
    if (scene.player && scene.player->IsAlive)
        RunModificatorsScenario(
            transcript, *scene.player,
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // The stand-still interaction at the two crates of the ground.
    if (scene.player && scene.player->IsAlive)
        RunInteractionScenario(
            transcript, *scene.player, *root,
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // A survivor's dialog, its gift chest and the player preview.
    if (scene.player && scene.player->IsAlive)
        RunSurvivorsScenario(
            transcript, *scene.player,
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // Weapons picked up (a reward one after its ad), overheating, breaking into pieces and carrying a torn-off arm.
    if (scene.player && scene.player->IsAlive)
        RunWeaponPartsScenario(
            transcript, *scene.player, DelayedCalls(),
            {[&scene](glm::vec2 deflection) { scene.stick.Hold(deflection); }, [&scene] { scene.stick.Release(); },
             [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); }});
    // The rival bots on a ground of their own.
    RunBotsScenario(transcript, [&transcript, &scene](int frames) { WalkFrames(transcript, scene, frames); });
    // The scene's level goes, and its player with it, before the next level
    // makes its own playable character; the ground stays.
    scene.stick.Release();
    if (scene.player) Engine::DestroyImmediate(scene.player->gameObject());
    Engine::DestroyImmediate(scene.level.Get());
    // The playable character of a level, its zombie group, healing and camera.
    RunPlayerScenario(out, transcriptFrame);
    // The equipment slots, the clothes and the VIP weapon.
    RunEquipmentSlotsScenario(out, transcriptFrame);
    transcript.Line("end");
    return 0;
}

}  // namespace Game
