/*
 * Runs a staged melee fight frame by frame and prints what the weapons and units report.
 * RunMeleeScenario builds the floor, equips two weapons for the player, then runs the
 * order-switch, axe and sword parts in turn. Each part spawns its zombies through SpawnEnemy,
 * subscribes printing lambdas to their events and steps the game with the stick until a goal or a
 * frame limit is reached. Many lambdas hold references to locals or raw pointers to units, so a
 * part clears its subscriptions before those go. The list `made` collects the spawned objects, and
 * the end of the run destroys whichever of them are left.
 */
#include "app/units_scenario_melee.hpp"

#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "combat/attacks/collided_melee_attack_system.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/attacks/melee_attack_component.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/objects/switch_weapon_unit_component.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "combat/weapon_popup_content.hpp"
#include "level/objects/super_hit_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "units/animation_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/healable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/pushable_unit_component.hpp"
#include "units/super_hit_component.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {
namespace {

using Lines = ScenarioLines;
using Subscriptions = std::vector<Engine::Subscription>;

// The area of this part, far from the other parts' units.
const glm::vec3 kArea(-80.0f, 0.0f, -80.0f);

// Returns a string by value, so a c_str() taken from it holds until the end of the statement that
// prints it and must not be stored.
std::string KeyOf(const Units::IWeapon* weapon) { return weapon != nullptr ? weapon->WeaponKey() : "none"; }

// Joins the names with a comma and a space; a weapon without modificators gives an empty text,
// which the equip line shows as empty brackets.
std::string ModificatorNames(const Combat::Weapon& weapon) {
    std::string text;
    for (Units::ModificatorType type : weapon.GetModificatorTypesFromTemplate())
        text += (text.empty() ? "" : ", ") + std::string(Engine::EnumName(type));
    return text;
}

// Each equip prints the values the weapon took with the remote records,
// after the template's values for the holder's unit type, read when the
// weapon is followed, before an equip applies a record.
void FollowEquips(Lines& lines, Combat::Weapon& weapon, Units::UnitType type, Subscriptions& subscriptions) {
    // snprintf cuts a text that does not fit these 200 characters, so a longer format loses its
    // tail instead of overrunning the buffer.
    char authored[200];
    std::snprintf(authored, sizeof authored, "template attack %.2f, aim %.2f, damage %d, fire delay %.2f s, %d attacks",
                  Fixed(weapon.GetAttackRadiusFromTemplate(nullptr, type)),
                  Fixed(weapon.GetAimRadiusFromTemplate(nullptr, type)), weapon.GetDamageFromTemplate(nullptr, type),
                  Fixed(weapon.GetFireDelayFromTemplate(nullptr, type)),
                  weapon.GetAttacksCountFromTemplate(nullptr, type));
    // The lambda owns its own copy of the text, as the buffer is gone once this function returns.
    // `lines` is held by reference and has to outlive the subscription.
    subscriptions.push_back(
        weapon.OnEquipped.Subscribe([&lines, text = std::string(authored)](Combat::Weapon* equipped) {
            // The attack is looked up at each equip, not when the weapon is followed. A weapon
            // without one prints neither of the two lines.
            Combat::BaseAttackComponent* attack = equipped->attackComponent.Get();
            if (attack == nullptr) return;
            lines.Line("%s equipped by %s: %s", equipped->gameObject()->name().c_str(), NameOf(equipped->Shooter()),
                       text.c_str());
            // These values are read inside the event, so they are the ones the weapon holds at
            // that moment, to be compared with the stored template text above.
            lines.Line(
                "%s with the records: attack %.2f, aim %.2f, damage %d, fire delay %.2f s, attacks left %d, pushes %s "
                "(%.2f, critical %.2f), modificators [%s]",
                equipped->gameObject()->name().c_str(), Fixed(equipped->AttackRadius()), Fixed(equipped->AimRadius()),
                attack->Damage, Fixed(attack->FireDelay), attack->GetAttackCountLeft(),
                equipped->ShouldOverridePushForces() ? "on" : "off", Fixed(equipped->GetPushForce(false)),
                Fixed(equipped->GetPushForce(true)), ModificatorNames(*equipped).c_str());
        }));
}

// Each swing's hits with the target's health after it, each fire with the
// attacks left.
void FollowSwings(Lines& lines, Combat::Weapon& weapon, Subscriptions& subscriptions) {
    // The lambda refers to the weapon itself, so the subscription must be cleared before the
    // weapon is destroyed.
    subscriptions.push_back(weapon.OnHit.Subscribe([&lines, &weapon](const std::vector<Combat::HitInfo>& hits) {
        for (const Combat::HitInfo& hit : hits) {
            // The struck object may be gone or may carry no unit; the target is then null and its
            // health is printed as "none".
            auto* target = hit.sceneObject ? hit.sceneObject->GetComponent<Units::BaseObject>() : nullptr;
            lines.Line("%s hit %s: damage %d%s, factor %.2f, health %s", weapon.gameObject()->name().c_str(),
                       NameOf(target), hit.damageableInfo.damage, hit.damageableInfo.isCritical ? " (critical)" : "",
                       Fixed(hit.damageableInfo.damageMultiplyFactor),
                       target != nullptr ? Health(*target).c_str() : "none");
        }
    }));
    // A weapon with no attack component is still followed for its hits; just the fired lines are
    // left out.
    if (Combat::BaseAttackComponent* attack = weapon.attackComponent.Get())
        subscriptions.push_back(attack->OnFiredEvent.Subscribe([&lines, &weapon](float, int attacksLeft) {
            lines.Line("%s fired: attacks left %d, durability %.2f", weapon.gameObject()->name().c_str(), attacksLeft,
                       Fixed(weapon.Durability()));
        }));
}

// Prints the unit's death and, if it has a pushable component, each push. The push lambda refers
// to the unit, so the caller keeps the unit alive until it clears the subscriptions.
void FollowUnit(Lines& lines, Units::BaseObject& unit, Subscriptions& subscriptions) {
    subscriptions.push_back(unit.OnUnitKilled.Subscribe([&lines](Units::BaseObject* killed, Units::BaseObject* killer) {
        lines.Line("OnUnitKilled %s, killer %s", NameOf(killed), NameOf(killer));
    }));
    if (auto* pushable = unit.GetUnitComponent<Units::PushableUnitComponent>())
        subscriptions.push_back(
            pushable->OnPushed.Subscribe([&lines, &unit](const glm::vec3& force, Engine::ForceMode mode) {
                lines.Line("%s pushed: %s %s", NameOf(&unit), std::string(Engine::EnumName(mode)).c_str(),
                           Vector(force).c_str());
            }));
}

// A weapon made ready for the player as its own weapons are (for its unit
// type, started, with its shooter).
Combat::Weapon* PlayerWeapon(Units::MainCharacter& player, const char* path) {
    // A template that does not load gives null, and the caller then skips the steps that need this
    // weapon. The caller also puts a returned weapon's object into its own list for destruction.
    Engine::GameObject* source = Engine::Resources::LoadTemplate(path);
    if (source == nullptr) return nullptr;
    auto* weapon = Engine::Instantiate(source)->GetComponent<Combat::Weapon>();
    weapon->Initialize(player.GetUnitType(), false, false);
    weapon->Execute();
    weapon->SetShooter(&player);
    return weapon;
}

// Builds a single throwaway item from the key and prints its stat rows. An unknown item prints
// nothing, while an item without rows still gets a line saying so.
void PrintPopup(Lines& lines, const char* key) {
    auto item = Inventory::WeaponItems::Instance()->TryCreateInstance(key, 1, "", false);
    if (item == nullptr) return;
    const std::string rows = WeaponPopupRows(*item);
    lines.Line("popup of %s with the records: %s", key, rows.empty() ? "no stat rows" : rows.c_str());
}

// An enemy made by a preset of its own, as the level makes its enemies,
// facing the way given (degrees about the vertical).
Units::Enemy* SpawnEnemy(Lines& lines, const char* path, const char* name, const glm::vec3& position, float facing,
                         std::vector<Engine::Ref<Engine::GameObject>>& made) {
    // The template is loaded just to read its enemy key. The unit itself is made by the preset's
    // CreateUnit below, not instantiated from this object.
    Engine::GameObject* source = Engine::Resources::LoadTemplate(path);
    auto* presetObject = Engine::GameObject::Create(std::string(name) + "Preset");
    // The preset is listed before the unit is made, so it is destroyed at the end of the run even
    // when the spawn fails.
    made.emplace_back(presetObject);
    // Position, rotation, enemy type and save key are all set before CreateUnit is called, so that
    // the preset is complete when it makes the unit.
    presetObject->transform()->SetPosition(position);
    presetObject->transform()->SetRotation(glm::angleAxis(glm::radians(facing), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto* preset = presetObject->AddComponent<Level::EnemyPreset>();
    preset->spawnType = Level::SpawnType::None;
    preset->OverrideEnemyType(EnemyKeyOf(source));
    preset->saveKey = name;
    Units::Enemy* unit = preset->CreateUnit();
    if (unit == nullptr) {
        lines.Line("%s: the preset spawned nothing", name);
        return nullptr;
    }
    unit->gameObject()->SetName(name);
    made.emplace_back(unit->gameObject());
    return unit;
}

// Returns null in three cases: the unit has no weapon component, its hand is empty, or the weapon
// held is not a Combat::Weapon.
Combat::Weapon* HeldWeapon(Units::BaseObject& unit) {
    auto* hand = unit.GetUnitComponent<Units::UnitWeaponComponent>();
    return hand != nullptr ? dynamic_cast<Combat::Weapon*>(hand->CurrentWeapon()) : nullptr;
}

// The player is healed to full, as a heal item heals it.
void HealPlayer(Lines& lines, Units::MainCharacter& player) {
    auto* health = player.GetUnitComponent<Units::HealthUnitComponent>();
    auto* healable = player.GetUnitComponent<Units::HealableUnitComponent>();
    if (health == nullptr || healable == nullptr) return;
    // Heals by the difference: with a maximum of 100 and a current health of 70 it adds 30. At
    // full health nothing is added, but the line is still printed.
    const float missing = health->MaxHealth() - health->CurrentHealth();
    if (missing > 0) healable->AddHealth(missing);
    lines.Line("player healed: health %s", Health(player).c_str());
}

// The melee attack's combo as the frames go: a combo emptied without a fire
// (a lull past the combo-loss delay, or a hit on the player) is printed with
// the time since the player's last attack started.
class ComboWatch {
public:
    // The subscription made here captures `this`, so the watch must stay at its address and the
    // caller must clear `subscriptions` before the watch goes out of scope.
    ComboWatch(Lines& lines, Units::MainCharacter& player, Combat::MeleeAttackComponent* melee,
               Subscriptions& subscriptions)
        : lines_(lines), melee_(melee) {
        if (Units::AnimationUnitComponent* animation = player.GetAnimationUnitComponent())
            subscriptions.push_back(
                animation->OnAttackStarted.Subscribe([this](Units::AnimationAttackType) { framesSinceAttack_ = 0; }));
    }

    // Call this once after each single-frame step, because the frame counter is its clock. An
    // attack that starts during the step resets the counter to 0, and this call then makes it 1.
    void AfterFrame() {
        ++framesSinceAttack_;
        Combat::MeleeAttackComponent* melee = melee_.Get();
        if (melee == nullptr) return;
        // Compares the attacks left now with those left after the previous frame. If 2 were left
        // and now 0, with 45 frames since the last attack started, a loss with 2 attacks to come
        // is printed. The same drop after 5 frames counts as the combo's own last fire and prints
        // nothing.
        const std::size_t now = melee->CurrentAttackSequence().size();
        // The fire of a combo's last attack empties it too, in the frame its
        // attack starts; a loss comes later.
        if (now == 0 && left_ > 0 && framesSinceAttack_ > 30)
            lines_.Line("%s: combo lost %.2f s after the last attack started, with %zu of its attacks to come",
                        melee->gameObject()->name().c_str(), Fixed(framesSinceAttack_ * ScenarioLines::kFrame), left_);
        left_ = now;
    }

private:
    Lines& lines_;
    // Held as a Ref and fetched anew in every AfterFrame, which does nothing when the attack is
    // null or no longer there.
    Engine::Ref<Combat::MeleeAttackComponent> melee_;
    // Starts at 0, so the first reading cannot be taken for a lost combo.
    std::size_t left_ = 0;
    int framesSinceAttack_ = 0;
};

// The damage window of a swept weapon, read after each frame and when the
// weapon reports a hit or the end of a swing, so that an opening is printed
// before the hits of its own frame and a closing before its fired event.
class WindowWatch {
public:
    explicit WindowWatch(Lines& lines, Combat::MeleeAttackComponent* melee) : lines_(lines), melee_(melee) {}

    // Prints only when the state differs from the last one seen, so calling it several times in a
    // frame, from events and from the loop, gives one line per change. A missing weapon or system
    // counts as a closed window.
    void Check() {
        Combat::MeleeAttackComponent* melee = melee_.Get();
        Combat::CollidedMeleeAttackSystem* system = melee != nullptr ? melee->CollidedSystem() : nullptr;
        const bool open = system != nullptr && system->CanDoDamageByAnimation();
        if (open == open_) return;
        open_ = open;
        if (open) {
            // `system` cannot be null here, since `open` is true only when it was found.
            const Combat::ColliderAttackInfo& swing = system->CurrentColliderAttackInfo();
            // The type is remembered because the closing line needs it when the swing's data, or
            // the whole weapon, may no longer be there to ask.
            type_ = swing.animationAttackType;
            lines_.Line("%s: damage window of %s opens (%.2f to %.2f of the clip)", melee->gameObject()->name().c_str(),
                        std::string(Engine::EnumName(type_)).c_str(), Fixed(swing.startNormalizedTimeForAttack),
                        Fixed(swing.endNormalizedTimeForAttack));
        } else {
            lines_.Line("%s: damage window of %s closes",
                        melee != nullptr ? melee->gameObject()->name().c_str() : "none",
                        std::string(Engine::EnumName(type_)).c_str());
        }
    }

private:
    Lines& lines_;
    Engine::Ref<Combat::MeleeAttackComponent> melee_;
    bool open_ = false;
    Units::AnimationAttackType type_ = Units::AnimationAttackType::None;
};

// Gives a stick direction on the ground plane, ignoring height, with a length of 0.8. A way of 3
// along x and 4 along z has length 5, so the result is (0.48, 0.64). Units nearly at the same spot
// give zero, which avoids normalizing a vector without length.
glm::vec2 TowardUnit(const Units::BaseObject& from, const Units::BaseObject& to) {
    const glm::vec3 way = to.Position() - from.Position();
    const glm::vec2 flat(way.x, way.z);
    return glm::length(flat) > 0.001f ? glm::normalize(flat) * 0.8f : glm::vec2(0.0f);
}

// -------------------------------------------------------------- order switch

void OrderSwitchPart(Lines& lines, Units::MainCharacter& player, Core::PausedDelayedCallsManager& delayedCalls,
                     const AiScenarioStick& stick, std::vector<Engine::Ref<Engine::GameObject>>& made) {
    Subscriptions subscriptions;
    // The zombie stands 1.3 ahead of the player along z and is turned by 180 degrees, so the two
    // face each other along that axis.
    Units::Enemy* zombie = SpawnEnemy(lines, "units/ZombieAlternatingWeapons", "zombie_alternating",
                                      player.Position() + glm::vec3(0.0f, 0.0f, 1.3f), 180.0f, made);
    if (zombie == nullptr) return;
    // Its gun waits on the scene's paused delayed calls, as a level's guns do.
    for (Combat::GunAttackComponent* gun : zombie->GetComponentsInChildren<Combat::GunAttackComponent>(true))
        gun->Construct(&delayedCalls);
    // The order switch may be missing; the lines below then print its counts as 0.
    auto* order = zombie->GetUnitComponent<Combat::OrderSwitchWeaponUnitComponent>();
    lines.Line("zombie_alternating spawned holding %s: %d attacks to its extra weapon, %d back to its main one",
               KeyOf(zombie->GetUnitWeaponComponent()->CurrentWeapon()).c_str(),
               order != nullptr ? order->attacksCountToSetExtraAttack : 0,
               order != nullptr ? order->attacksCountToSetMainAttack : 0);
    for (Combat::Weapon* weapon : zombie->GetComponentsInChildren<Combat::Weapon>())
        if (weapon->weaponKey != "fist") {
            // Fists are left out, so the lines cover the weapons the zombie alternates between.
            FollowEquips(lines, *weapon, zombie->GetUnitType(), subscriptions);
            FollowSwings(lines, *weapon, subscriptions);
        }
    int changes = 0;
    subscriptions.push_back(zombie->OnWeaponChanged.Subscribe(
        [&lines, &changes, zombie](Units::IWeapon* from, Units::IWeapon* to, Units::AnimationType, bool) {
            ++changes;
            lines.Line("%s: weapon %s -> %s", NameOf(zombie), KeyOf(from).c_str(), KeyOf(to).c_str());
        }));
    // The switch counts both events of an attack: its end and its change.
    auto count = [&lines, zombie, order](const char* what) {
        lines.Line("%s: %s with %s, switch count %d", NameOf(zombie), what,
                   KeyOf(zombie->GetUnitWeaponComponent()->CurrentWeapon()).c_str(),
                   order != nullptr ? order->AttacksCount() : 0);
    };
    subscriptions.push_back(
        zombie->OnAttackEnded.Subscribe([count](Units::AnimationAttackType) { count("attack ended"); }));
    subscriptions.push_back(zombie->OnAttackChanged.Subscribe([count] { count("attack changed"); }));
    // The player holds back and stands within the zombie's reach.
    player.EnableReacting(false);
    stick.release();
    // Two changes are one full exchange, to the other weapon and back. The limit of 900 frames and
    // the two life checks end the wait when the exchange does not come.
    for (int frame = 0; frame < 900 && changes < 2 && zombie->IsAlive && player.IsAlive; ++frame) stick.walk(1);
    lines.Line("%s holds %s after %d changes; player health %s", NameOf(zombie),
               KeyOf(zombie->GetUnitWeaponComponent()->CurrentWeapon()).c_str(), changes, Health(player).c_str());
    // Cleared first, so that the destruction below prints no lines and no lambda is left with the
    // local `changes` or the dead zombie.
    subscriptions.clear();
    Engine::DestroyImmediate(zombie->gameObject());
    stick.walk(1);
}

// ------------------------------------------------------- the axe's fight

void FightPart(Lines& lines, Units::MainCharacter& player, Combat::Weapon& axe, const AiScenarioStick& stick,
               std::vector<Engine::Ref<Engine::GameObject>>& made) {
    Subscriptions subscriptions;
    // Null if the axe's attack is of another kind; the combo watch accepts that and stays silent.
    auto* melee = dynamic_cast<Combat::MeleeAttackComponent*>(axe.attackComponent.Get());
    std::vector<Units::Enemy*> zombies;
    // Side by side in front of the player, both within a swing; the
    // player's melee table gives a second target of a swing no damage, so
    // each swing hits one of them: the first the overlap finds.
    const glm::vec3 front = player.Position() + glm::vec3(0.0f, 0.0f, 1.4f);
    // The two stand 0.6 apart, 0.3 to each side of the line ahead, so each is about 1.43 from the
    // player: the root of 1.4 squared plus 0.3 squared.
    for (const auto& [name, offset] :
         {std::pair{"zombie_m", glm::vec3(-0.3f, 0.0f, 0.0f)}, std::pair{"zombie_n", glm::vec3(0.3f, 0.0f, 0.0f)}})
        if (Units::Enemy* zombie = SpawnEnemy(lines, "units/Zombie", name, front + offset, 180.0f, made)) {
            FollowUnit(lines, *zombie, subscriptions);
            zombies.push_back(zombie);
            lines.Line("%s spawned at %s, health %s", name, Vector(zombie->Position()).c_str(),
                       Health(*zombie).c_str());
        }
    if (zombies.empty()) return;
    // Refs replace the raw pointers from here on, because a killed zombie may be destroyed while
    // the fight still runs. The loops below test each Ref before using it.
    std::vector<Engine::Ref<Units::Enemy>> alive(zombies.begin(), zombies.end());
    auto anyAlive = [&alive] {
        for (const auto& zombie : alive)
            if (zombie && zombie->IsAlive) return true;
        return false;
    };
    // Measured anew for every frame of the fight. A tie keeps the earlier zombie of the list, and
    // null means that none is alive.
    auto nearest = [&alive, &player]() -> Units::Enemy* {
        Units::Enemy* best = nullptr;
        for (const auto& zombie : alive)
            if (zombie && zombie->IsAlive &&
                (best == nullptr || glm::length(zombie->Position() - player.Position()) <
                                        glm::length(best->Position() - player.Position())))
                best = zombie.Get();
        return best;
    };

    // The player's super hit, given for this fight; its own controller
    // takes its end.
    auto* superHit = player.gameObject()->AddComponent<Units::SuperHitComponent>();
    superHit->superHitsCount = 3;
    superHit->Initialize(&player);
    // The holsters are kept as bare pointers, null included, and turned into names after the
    // fight, while the player still has them.
    std::vector<const Units::BaseWeaponHolster*> disabledWith;
    subscriptions.push_back(superHit->Controller()->OnSuperHitDisabled.Subscribe(
        [&disabledWith](Units::BaseWeaponHolster* holster) { disabledWith.push_back(holster); }));
    // Subscribed before SetComboEnabled below, so that the start of the super hit is printed too.
    subscriptions.push_back(
        superHit->OnSuperHit.Subscribe([&lines](bool on) { lines.Line("super hit %s", on ? "on" : "off"); }));
    lines.Line("the player starts its super hit");
    superHit->SetComboEnabled(true);
    // This lambda uses the super hit by raw pointer, so it has to be cleared before that component
    // is destroyed.
    if (Combat::BaseAttackComponent* attack = axe.attackComponent.Get())
        subscriptions.push_back(attack->OnFiredEvent.Subscribe([&lines, superHit](float, int) {
            if (superHit->IsSuperHitStarted()) lines.Line("super hit attacks %d", superHit->CurrentAttacksCount());
        }));

    ComboWatch combo(lines, player, melee, subscriptions);
    int fired = 0;
    if (Combat::BaseAttackComponent* attack = axe.attackComponent.Get())
        subscriptions.push_back(attack->OnFiredEvent.Subscribe([&fired](float, int) { ++fired; }));
    // The goal is tested before each frame, so a goal already met costs no step. Reacting is on
    // just for the length of the call; afterwards the stick is released and reacting is off, which
    // leaves the player passive for whatever follows.
    auto fight = [&](auto until, int maxFrames) {
        player.EnableReacting(true);
        for (int frame = 0; frame < maxFrames && !until() && player.IsAlive; ++frame) {
            if (Units::Enemy* target = nearest()) stick.hold(TowardUnit(player, *target));
            stick.walk(1);
            combo.AfterFrame();
        }
        stick.release();
        player.EnableReacting(false);
    };
    // Two damaging swings, then a lull past the combo-loss delay.
    fight([&fired] { return fired >= 2; }, 600);
    lines.Line("player: reacting off after %d damaging swings", fired);
    // The watch runs through the lull as well, since the loss of the combo happens here, while the
    // player does not attack.
    for (int frame = 0; frame < 300; ++frame) {
        stick.walk(1);
        combo.AfterFrame();
    }
    lines.Line("player: reacting on");
    // The second bout goes on until no zombie is alive, for 900 frames at most; the line after it
    // tells which of the two ended it.
    fight([&anyAlive] { return !anyAlive(); }, 900);
    lines.Line("the fight: %s", anyAlive() ? "a zombie stands" : "both zombies fell");
    std::string reselected;
    // The component is needed to tell the fist holster from a numbered slot. Without it, a holster
    // that is not null is printed as slot -1.
    const Units::WeaponHolsterComponent* holster = player.GetUnitComponent<Units::WeaponHolsterComponent>();
    for (const Units::BaseWeaponHolster* h : disabledWith) {
        if (!reselected.empty()) reselected += ", ";
        if (h == nullptr)
            reselected += "none";
        else if (holster != nullptr && h == holster->FistWeaponHolster())
            reselected += "the fist holster";
        else
            reselected += "slot " + std::to_string(holster != nullptr ? holster->IndexOf(h) : -1);
    }
    lines.Line("super-hit controller asked to reselect: %s", reselected.empty() ? "nothing" : reselected.c_str());
    // Ends every lambda that refers to this function's locals, the combo watch or the super hit.
    // Switching off and destroying things below therefore adds no lines.
    subscriptions.clear();
    // A super hit that is still running is switched off before its component is removed from the
    // player.
    if (superHit->IsSuperHitStarted()) superHit->SetComboEnabled(false);
    Engine::DestroyImmediate(superHit);
    for (const auto& zombie : alive)
        if (zombie) Engine::DestroyImmediate(zombie->gameObject());
    stick.walk(1);
}

// ------------------------------------------------------ the swept sword

void SwordPart(Lines& lines, Units::MainCharacter& player, const AiScenarioStick& stick,
               std::vector<Engine::Ref<Engine::GameObject>>& made) {
    Subscriptions subscriptions;
    Units::Enemy* zombie = SpawnEnemy(lines, "units/ZombieWithSword", "zombie_sword",
                                      player.Position() + glm::vec3(0.0f, 0.0f, 1.2f), 180.0f, made);
    if (zombie == nullptr) return;
    // Used in place of the raw pointer once the zombie can die, as its object may be gone before
    // the loops end.
    Engine::Ref<Units::Enemy> zombieRef(zombie);
    FollowUnit(lines, *zombie, subscriptions);
    Combat::Weapon* sword = HeldWeapon(*zombie);
    auto* melee =
        sword != nullptr ? dynamic_cast<Combat::MeleeAttackComponent*>(sword->attackComponent.Get()) : nullptr;
    lines.Line("zombie_sword spawned holding %s: swept by its blade %s", KeyOf(sword).c_str(),
               melee != nullptr && melee->CollidedSystem() != nullptr ? "yes" : "no");
    // Leaving here needs no cleanup: the lambdas subscribed so far hold no locals of this
    // function, and `made` has the zombie.
    if (sword == nullptr || melee == nullptr) return;
    WindowWatch windows(lines, melee);
    subscriptions.push_back(sword->OnHit.Subscribe([&lines, &windows, sword](const std::vector<Combat::HitInfo>& hits) {
        // The check comes first so that a window opened in this very frame is printed ahead of its
        // hits, without waiting for the loop's own check.
        windows.Check();
        for (const Combat::HitInfo& hit : hits) {
            auto* target = hit.sceneObject ? hit.sceneObject->GetComponent<Units::BaseObject>() : nullptr;
            lines.Line("%s hit %s inside the window: damage %d, factor %.2f, health %s",
                       sword->gameObject()->name().c_str(), NameOf(target), hit.damageableInfo.damage,
                       Fixed(hit.damageableInfo.damageMultiplyFactor),
                       target != nullptr ? Health(*target).c_str() : "none");
        }
    }));
    subscriptions.push_back(melee->OnFiredEvent.Subscribe([&lines, &windows, sword](float, int attacksLeft) {
        windows.Check();
        lines.Line("%s fired: attacks left %d", sword->gameObject()->name().c_str(), attacksLeft);
    }));
    subscriptions.push_back(melee->OnDeathAttackStarted.Subscribe(
        [&lines, zombie] { lines.Line("%s: death attack started", NameOf(zombie)); }));
    // Counts ended attacks, whether or not they hit the player.
    int swings = 0;
    subscriptions.push_back(zombie->OnAttackEnded.Subscribe([&swings](Units::AnimationAttackType) { ++swings; }));
    // Three swings at the player, who holds back; then the player fights.
    player.EnableReacting(false);
    stick.release();
    for (int frame = 0; frame < 600 && swings < 3 && player.IsAlive; ++frame) {
        stick.walk(1);
        windows.Check();
    }
    lines.Line("player: reacting on after %d swings of the sword, health %s", swings, Health(player).c_str());
    player.EnableReacting(true);
    // The Ref is tested before the life flag, so the loop also ends cleanly when the zombie's
    // object is destroyed.
    for (int frame = 0; frame < 600 && zombieRef && zombieRef->IsAlive && player.IsAlive; ++frame) {
        stick.hold(TowardUnit(player, *zombieRef));
        stick.walk(1);
        windows.Check();
    }
    stick.release();
    player.EnableReacting(false);
    // The subscriptions are kept for 90 more frames, so that a death attack, its hits and the
    // closing of its window are still printed after the zombie falls. The player's health is read
    // after that.
    for (int frame = 0; frame < 90; ++frame) {
        stick.walk(1);
        windows.Check();
    }
    lines.Line("the sword fight: %s, player health %s",
               zombieRef && zombieRef->IsAlive ? "zombie_sword stands" : "zombie_sword fell", Health(player).c_str());
    // The watch and the swing counter are locals that the lambdas refer to, so the subscriptions
    // end before them. The zombie is left to `made`.
    subscriptions.clear();
}

}  // namespace

// Borrows the player: its position and weapon are noted first and given back at the end. Each part
// needs a living player, and the player is healed between parts so that one fight's damage does
// not carry into the next.
void RunMeleeScenario(ScenarioLines& lines, Units::MainCharacter& player, Core::PausedDelayedCallsManager& delayedCalls,
                      const AiScenarioStick& stick) {
    std::vector<Engine::Ref<Engine::GameObject>> made;
    made.emplace_back(MakeScenarioFloor("MeleeFloor", kArea, 40.0f, 40.0f));
    const glm::vec3 start = player.Position();
    Units::IWeapon* before = player.GetUnitWeaponComponent()->CurrentWeapon();
    // The interface pointer alone cannot tell whether the weapon still exists at the end, so a Ref
    // to the same object as a Behaviour is kept beside it.
    Engine::Ref<Engine::Behaviour> beforeRef(dynamic_cast<Engine::Behaviour*>(before));
    PlaceUnit(player, kArea);
    HealPlayer(lines, player);

    Subscriptions subscriptions;
    Combat::Weapon* pistol = PlayerWeapon(player, "weapons/pistol");
    Combat::Weapon* axe = PlayerWeapon(player, "weapons/axe");
    // A weapon whose template did not load is skipped here and in the steps below; the rest of the
    // scenario still runs.
    for (Combat::Weapon* weapon : {pistol, axe})
        if (weapon != nullptr) {
            made.emplace_back(weapon->gameObject());
            // Followed before ChangeWeapon is called, so that the template values are read ahead
            // of the equip and the equip itself is printed.
            FollowEquips(lines, *weapon, player.GetUnitType(), subscriptions);
            FollowSwings(lines, *weapon, subscriptions);
        }
    if (pistol != nullptr) {
        lines.Line("player: ChangeWeapon to %s", pistol->gameObject()->name().c_str());
        player.GetUnitWeaponComponent()->ChangeWeapon(pistol);
        stick.walk(30);
    }
    if (axe != nullptr) {
        lines.Line("player: ChangeWeapon to %s", axe->gameObject()->name().c_str());
        // The axe is equipped last, so it is in the player's hand when the parts with the zombies
        // begin.
        player.GetUnitWeaponComponent()->ChangeWeapon(axe);
        stick.walk(40);
    }
    PrintPopup(lines, "weapon_axe");
    PrintPopup(lines, "weapon_pistol");

    OrderSwitchPart(lines, player, delayedCalls, stick, made);
    HealPlayer(lines, player);
    if (axe != nullptr && player.IsAlive) FightPart(lines, player, *axe, stick, made);
    HealPlayer(lines, player);
    if (player.IsAlive) SwordPart(lines, player, stick, made);

    // The player takes its weapon back and leaves the area.
    stick.release();
    player.EnableReacting(false);
    // The old weapon goes back into the hand before the axe and the pistol are destroyed below. If
    // it no longer exists, the cast gives null and no change is made.
    if (auto* back = dynamic_cast<Units::IWeapon*>(beforeRef.Get()))
        player.GetUnitWeaponComponent()->ChangeWeapon(back);
    // The followed weapons are in `made`, and the lambdas refer to them, so the subscriptions go
    // before the objects do.
    subscriptions.clear();
    PlaceUnit(player, start);
    // The parts may have destroyed some of these already, such as the first zombie, so each Ref is
    // tested first.
    for (const auto& object : made)
        if (object) Engine::DestroyImmediate(object.Get());
    stick.walk(1);
}

}  // namespace Game
