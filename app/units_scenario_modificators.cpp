/*
 * Runs one scripted fight and prints what the weapon modificators do in it. Run lays the floor,
 * spawns four zombies and calls StunHammer, ElectricBaton and FireBat in turn; each of these takes
 * a weapon, walks the player by the stick and empties the holster again. Lines come mostly from
 * callbacks, which Take, Zombie and FollowHandlers subscribe and subscriptions_ keeps. The frames
 * of the fight pass through Walk, which also compares the status icons with the counts last
 * printed. RunModificatorsScenario puts the fight in a scope of its own, so that the clean-up is
 * over before the player goes back to its start.
 */
#include "app/units_scenario_modificators.hpp"

#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/modificators/damage_in_period_handlers.hpp"
#include "combat/modificators/modificators_manager.hpp"
#include "combat/weapon.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/healable_unit_component.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {
namespace {

// Origin of the fight: the floor, the player and the zombies are placed by offsets from this
// point.
const glm::vec3 kArea(-40.0f, 0.0f, -80.0f);
// Limit in frames for one approach or one stun wait, so that a fight that goes nowhere still ends;
// the wait for the fire gets twice this, 1200.
constexpr int kMaxFightFrames = 600;

// Holds the player, the lines and the stick by reference, so the three must outlive it. Its
// callbacks capture this, so the object must stay in place while subscriptions_ is filled.
class ModificatorsPart {
public:
    ModificatorsPart(ScenarioLines& lines, Units::BaseUnit& player, const AiScenarioStick& stick)
        : lines_(lines), player_(player), stick_(stick) {}

    ~ModificatorsPart() {
        // The subscriptions go first: their callbacks write to lines_ and look up units, which
        // must not happen while the weapons and zombies are being taken down.
        subscriptions_.clear();
        EmptyHolster(player_);
        // previous_ is empty if Run returned early, if the hand held no Combat::Weapon, or if that
        // weapon is gone by now; the hand is then left as it is.
        if (Units::UnitWeaponComponent* hand = Hand(); hand != nullptr && previous_)
            hand->ChangeWeapon(previous_.Get());
        // An object may have been destroyed during the fight, which leaves an empty reference
        // here.
        for (const auto& object : made_)
            if (object) Engine::Destroy(object.Get());
    }

    void Run() {
        // Checked before anything is made or moved, so an early return leaves the destructor
        // little to undo.
        if (Holster() == nullptr || Hand() == nullptr) {
            lines_.Line("modificators: the player has no holster");
            return;
        }
        made_.emplace_back(MakeScenarioFloor("ModificatorsFloor", kArea, 40.0f, 40.0f));
        // Must be read before EmptyHolster below, so that the destructor can give this weapon back
        // to the hand.
        previous_ = Engine::Ref<Combat::Weapon>(dynamic_cast<Combat::Weapon*>(Hand()->CurrentWeapon()));
        stick_.release();
        PlaceUnit(player_, kArea + glm::vec3(0.0f, 0.0f, -12.0f));
        player_.EnableReacting(true);
        if (auto* healable = player_.GetUnitComponent<Units::HealableUnitComponent>()) healable->AddHealth(100.0f);
        lines_.Line("modificators: player at %s, health %s, fire stacking %s", Vector(player_.Position()).c_str(),
                    Health(player_).c_str(),
                    Persistence::AbTestController::ShouldStackFireModificator() ? "on" : "off");
        EmptyHolster(player_, &lines_);
        // The player settles on the floor before the first zombie comes.
        Walk(30);

        // The zombies of the three weapons come at the player together.
        group_.emplace_back(Zombie("shocked_zombie", glm::vec3(0.0f, 0.0f, -4.0f)));
        // The bystanders stand 1.6 aside and 1.2 behind, so each starts sqrt(1.6² + 1.2²) = 2.0
        // from shocked_zombie. A failed spawn still adds an empty entry to group_, which keeps the
        // indexes 0 to 2 valid for ElectricBaton.
        group_.emplace_back(Zombie("bystander_left", glm::vec3(-1.6f, 0.0f, -2.8f)));
        group_.emplace_back(Zombie("bystander_right", glm::vec3(1.6f, 0.0f, -2.8f)));
        // The hammer's zombie waits further off, sturdier.
        stunTarget_ = Zombie("stunned_zombie", glm::vec3(0.0f, 0.0f, -5.2f));
        if (stunTarget_)
            if (auto* health = stunTarget_->GetUnitComponent<Units::HealthUnitComponent>()) {
                // The maximum is raised first, so that 300 is within it when the health is set.
                health->SetMaxHealth(300);
                health->SetHealth(300);
                lines_.Line("stunned_zombie: health %s", Health(*stunTarget_).c_str());
            }
        StunHammer();
        // A dead player could not finish an approach, so the remaining weapons are skipped; the
        // closing lines are printed all the same.
        if (player_.IsAlive) ElectricBaton();
        if (player_.IsAlive) FireBat();

        stick_.release();
        player_.EnableReacting(false);
        lines_.Line("modificators: player health %s, reacting off", Health(player_).c_str());
    }

private:
    Units::UnitWeaponComponent* Hand() { return player_.GetUnitWeaponComponent(); }
    Units::WeaponHolsterComponent* Holster() { return player_.GetUnitComponent<Units::WeaponHolsterComponent>(); }

    // Makes a weapon, subscribes to its hits and only then puts it into the hand, so that the
    // first swing is already followed. Null means that no weapon was made, and the caller drops
    // its section.
    Combat::Weapon* Take(const char* path) {
        Combat::Weapon* weapon = MakeHolderWeapon(player_, path, "modificators", lines_);
        if (weapon == nullptr) return nullptr;
        // Copied, because the callback stays subscribed until the destructor, after the holster
        // has been emptied of this weapon.
        const std::string key = weapon->weaponKey;
        subscriptions_.push_back(weapon->OnHit.Subscribe([this, key](const std::vector<Combat::HitInfo>& hits) {
            for (const Combat::HitInfo& hit : hits) {
                // A hit may have no scene object, or one without a unit; its line then gives the
                // health as "none".
                auto* unit = hit.sceneObject ? hit.sceneObject->GetComponent<Units::BaseObject>() : nullptr;
                lines_.Line("%s hit %s: damage %d%s, health %s", key.c_str(), NameOf(unit), hit.damageableInfo.damage,
                            hit.damageableInfo.isCritical ? " critical" : "",
                            unit != nullptr ? Health(*unit).c_str() : "none");
                // Handlers are looked up only here, for units in a weapon's hit list. A handler
                // that reaches a unit in another way gets its "begins" line at that unit's next
                // weapon hit, if one comes.
                if (unit != nullptr) FollowHandlers(*unit);
                // The cast gives null unless a fire handler is on the unit, so the count of
                // running sequences follows hits on burning units alone, whichever weapon dealt
                // them.
                if (auto* fire = dynamic_cast<Combat::FireModificationHandlerWithInfo*>(
                        Combat::ModificatorsManager::Instance().FindHandler(unit, Units::ModificatorType::Fire)))
                    if (const Combat::ModificatorOnUnitInfo* running = fire->RunningInfo())
                        lines_.Line("%s: %d fire sequence%s", NameOf(unit), running->DamageControllersCount(),
                                    running->DamageControllersCount() == 1 ? "" : "s");
            }
        }));
        PickUpIntoHand(player_, *weapon, lines_);
        return weapon;
    }

    // Every handler on the unit is followed to its end, once.
    void FollowHandlers(Units::BaseObject& unit) {
        const Combat::AppliedOnUnitModificatorsInfo* entry = Combat::ModificatorsManager::Instance().Find(&unit);
        if (entry == nullptr) return;
        for (const auto& handler : entry->weaponModificatorsHandlers) {
            const int id = handler->GetInstanceID();
            // A further hit finds the same handler still running; without this check it would
            // print "begins" again and its end twice.
            if (followed_.count(id) != 0) continue;
            followed_[id] = true;
            const std::string kind(Engine::EnumName(handler->ModificatorType()));
            // The name is copied, since the unit may be gone by the time the handler ends.
            const std::string name = unit.gameObject()->name();
            lines_.Line("%s: %s begins", name.c_str(), kind.c_str());
            subscriptions_.push_back(
                handler->OnModificatorEnded.Subscribe([this, kind, name](Combat::WeaponModificatorHandler*) {
                    lines_.Line("%s: %s ended", name.c_str(), kind.c_str());
                }));
        }
    }

    // Spawns a zombie, subscribes to its kill, its modificator damage and the hiding of its body,
    // and enters it in watched_. On a failed spawn it returns null and watches nothing.
    Units::Enemy* Zombie(const char* name, const glm::vec3& offset) {
        Units::Enemy* zombie = SpawnScenarioZombie(made_, "units/Zombie", name, kArea + offset, 180.0f);
        if (zombie == nullptr) return nullptr;
        subscriptions_.push_back(zombie->OnUnitKilled.Subscribe([this](Units::BaseObject* u, Units::BaseObject* by) {
            lines_.Line("OnUnitKilled %s, killer %s", NameOf(u), NameOf(by));
        }));
        if (auto* damageable = zombie->GetUnitComponent<Units::DamageableUnitComponent>()) {
            const std::string unitName = name;
            // A checked reference instead of the raw pointer: the callback can outlast the zombie,
            // and then prints "gone".
            const Engine::Ref<Units::Enemy> ref(zombie);
            subscriptions_.push_back(
                damageable->OnHit.Subscribe([this, unitName, ref](const Units::DamageableInfo& info) {
                    // Damage without a modificator type is left out here, as weapon hits are
                    // printed by the callback from Take; what remains is the modificators' own
                    // damage.
                    if (info.modificatorType == Units::ModificatorType::None) return;
                    lines_.Line("%s takes %s damage %d, health %s", unitName.c_str(),
                                std::string(Engine::EnumName(info.modificatorType)).c_str(), info.damage,
                                ref ? Health(*ref).c_str() : "gone");
                }));
        }
        if (auto* death = zombie->GetUnitComponent<Units::DeathUnitComponent>()) {
            const std::string unitName = name;
            subscriptions_.push_back(death->OnEndHide.Subscribe(
                [this, unitName](Units::DeathUnitComponent*) { lines_.Line("%s: body hidden", unitName.c_str()); }));
        }
        // watched_ and icons_ grow together, since WatchIcons pairs them by index.
        watched_.emplace_back(zombie);
        icons_.push_back(0);
        lines_.Line("%s at %s, health %s", name, Vector(zombie->Position()).c_str(), Health(*zombie).c_str());
        return zombie;
    }

    // The status icons shown over each watched zombie, printed when they change.
    void WatchIcons() {
        // A destroyed zombie, or one without a modificators entry, counts as 0 icons. One that
        // vanishes with 1 icon therefore gets a single "a gone zombie: 0 status icons" line, after
        // which the stored count matches.
        for (std::size_t i = 0; i < watched_.size(); ++i) {
            Units::Enemy* zombie = watched_[i].Get();
            int shown = 0;
            if (zombie != nullptr)
                if (const auto* entry = Combat::ModificatorsManager::Instance().Find(zombie))
                    if (auto* group = dynamic_cast<Behaviour::ModificatorsOnUnitGroupView*>(
                            entry->modificatorOnUnitViewController->Group()))
                        shown = group->ShownCount();
            if (shown == icons_[i]) continue;
            lines_.Line("%s: %d status icon%s", zombie != nullptr ? NameOf(zombie) : "a gone zombie", shown,
                        shown == 1 ? "" : "s");
            icons_[i] = shown;
        }
    }

    // Goes one frame at a time, so that an icon shown for a single frame is still noticed:
    // Walk(30) makes 30 checks.
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            stick_.walk(1);
            WatchIcons();
        }
    }

    // Steers the player to the unit until done() holds, the player dies or kMaxFightFrames pass.
    // done is asked before each frame, so it may already end the walk at frame 0. The unit may be
    // null or vanish on the way: the player then stands still while the loop goes on waiting for
    // done.
    template <class Done>
    void WalkTowards(Units::BaseObject* unit, Done done) {
        const Engine::Ref<Units::BaseObject> towards(unit);
        for (int i = 0; i < kMaxFightFrames && !done() && player_.IsAlive; ++i) {
            glm::vec3 way = towards ? towards->Position() - player_.Position() : glm::vec3(0.0f);
            // Height is dropped, so that both the distance and the stick direction are measured on
            // the floor.
            way.y = 0.0f;
            // Within 1.2 the player stops and leaves the swinging to its attack cycle. The limit
            // also keeps the division below away from zero length. Example: way (3, 0, 4) has
            // length 5 and gives the stick (0.6, 0.8).
            if (glm::length(way) > 1.2f)
                stick_.hold(glm::vec2(way.x, way.z) / glm::length(way));
            else
                stick_.release();
            Walk(1);
        }
        stick_.release();
    }

    static bool Gone(const Engine::Ref<Units::Enemy>& zombie) { return !zombie || !zombie->IsAlive; }

    // Unlike Gone, this does not ask whether the zombie is alive: a dead one counts as long as the
    // manager keeps an entry for it, which lets FireBat wait for burning bodies.
    bool HasModificators(const Engine::Ref<Units::Enemy>& zombie) {
        return zombie && Combat::ModificatorsManager::Instance().Find(zombie.Get()) != nullptr;
    }

    // The fire bat sets the zombies the baton left burning; they die and
    // burn on until their bodies hide or the fire runs out.
    void FireBat() {
        Combat::Weapon* bat = Take("weapons/fire_bat");
        if (bat == nullptr) return;
        player_.EnableReacting(true);
        // Those left are sturdier, so that several fire hits land on one alive.
        for (const auto& zombie : watched_) {
            if (Gone(zombie)) continue;
            zombie->EnableReacting(true);
            if (auto* health = zombie->GetUnitComponent<Units::HealthUnitComponent>()) {
                health->SetMaxHealth(100);
                health->SetHealth(100);
            }
            lines_.Line("%s: health %s", NameOf(zombie.Get()), Health(*zombie).c_str());
        }
        // One zombie, the last of the group still standing.
        for (int round = 0; round < 1; ++round) {
            Engine::Ref<Units::Enemy> target;
            // No break here, so the last living zombie in spawn order wins; stunned_zombie was
            // spawned last and is taken if it still lives.
            for (const auto& zombie : watched_)
                if (!Gone(zombie)) target = zombie;
            if (!target) break;
            WalkTowards(target.Get(), [&] { return Gone(target); });
        }
        // The bat goes before the wait, so that the frames counted below belong to fires already
        // lit.
        EmptyHolster(player_, &lines_);
        int waited = 0;
        const auto anyBurning = [this] {
            for (const auto& zombie : watched_)
                if (HasModificators(zombie)) return true;
            return false;
        };
        // Ends when no watched zombie has an entry, or after 1200 frames; the line below tells
        // which. With nothing burning it reports "out after 0 frames".
        while (anyBurning() && waited < 2 * kMaxFightFrames) {
            Walk(1);
            ++waited;
        }
        lines_.Line("fire: %s after %d frames", anyBurning() ? "still burning" : "out", waited);
    }

    // The baton's shock jumps to the two zombies standing by the target.
    void ElectricBaton() {
        Combat::Weapon* baton = Take("weapons/electric_baton");
        if (baton == nullptr) return;
        Engine::Ref<Units::Enemy> carrier = group_[0], left = group_[1], right = group_[2];
        // Until the first chain has run out.
        const auto anyCharged = [this] {
            for (const auto& zombie : watched_)
                if (HasModificators(zombie)) return true;
            return false;
        };
        // Remembers that a charge was seen. Without it the walk would end at once, as nobody is
        // charged at the start. The sequence is: none yet, go on; charged, go on; none again,
        // stop.
        bool shocked = false;
        WalkTowards(carrier.Get(), [&] {
            shocked = shocked || anyCharged();
            return shocked && !anyCharged();
        });
        lines_.Line("electric: shocked_zombie %s, bystander_left %s, bystander_right %s",
                    carrier ? Health(*carrier).c_str() : "gone", left ? Health(*left).c_str() : "gone",
                    right ? Health(*right).c_str() : "gone");
        EmptyHolster(player_, &lines_);
        Walk(30);
    }

    // A critical hammer hit stuns a zombie until its exit animation; the
    // player stops swinging while it is stunned.
    void StunHammer() {
        Combat::Weapon* hammer = Take("weapons/stun_hammer");
        if (hammer == nullptr) return;
        Engine::Ref<Units::Enemy> stunned;
        // Besides answering, this stores the stunned zombie in the outer variable, which the code
        // after the loop relies on.
        const auto findStunned = [&] {
            for (const auto& zombie : watched_)
                if (!Gone(zombie) && zombie->IsStunned()) stunned = zombie;
            return static_cast<bool>(stunned);
        };
        // Up to four approaches: one ends on a stun, on the target's death or at the frame limit,
        // and the next picks the nearest living zombie anew.
        for (int round = 0; round < 4 && !findStunned(); ++round) {
            Engine::Ref<Units::Enemy> nearest;
            float best = 0;
            for (const auto& zombie : watched_) {
                if (Gone(zombie)) continue;
                const float distance = glm::length(zombie->Position() - player_.Position());
                // The test for an empty nearest must come first: best starts at 0, and no distance
                // is below that.
                if (!nearest || distance < best) {
                    nearest = zombie;
                    best = distance;
                }
            }
            if (!nearest) break;
            WalkTowards(nearest.Get(), [&] { return findStunned() || Gone(nearest); });
        }
        if (!stunned) {
            lines_.Line("stun: nobody stunned");
            EmptyHolster(player_, &lines_);
            return;
        }
        // Reacting goes off so that no further swing disturbs the stun being timed; it is turned
        // on again below, before the baton's turn.
        player_.EnableReacting(false);
        lines_.Line("%s: stunned, health %s", NameOf(stunned.Get()), Health(*stunned).c_str());
        int waited = 0;
        // The reference is tested again in each pass, as the zombie may disappear while stunned;
        // that counts as "over".
        while (stunned && stunned->IsStunned() && waited < kMaxFightFrames) {
            Walk(1);
            ++waited;
        }
        lines_.Line("%s: stun %s after %d frames", NameOf(stunned.Get()),
                    stunned && stunned->IsStunned() ? "still on" : "over", waited);
        EmptyHolster(player_, &lines_);
        player_.EnableReacting(true);
        Walk(30);
    }

    ScenarioLines& lines_;
    Units::BaseUnit& player_;
    const AiScenarioStick& stick_;
    std::vector<Engine::Subscription> subscriptions_;
    // What the part made, destroyed by the destructor.
    std::vector<Engine::Ref<Engine::GameObject>> made_;
    // Zombies in spawn order, the dead ones included; entries may turn empty, so users test them
    // first.
    std::vector<Engine::Ref<Units::Enemy>> watched_;
    // Icon count last printed for the zombie at the same index in watched_.
    std::vector<int> icons_;
    // Keyed by the handler's instance id; an id stays here after its handler has ended.
    std::map<int, bool> followed_;
    Engine::Ref<Combat::Weapon> previous_;
    Engine::Ref<Units::Enemy> stunTarget_;
    std::vector<Engine::Ref<Units::Enemy>> group_;
};

}  // namespace

void RunModificatorsScenario(ScenarioLines& lines, Units::BaseUnit& player, const AiScenarioStick& stick) {
    // Read before the part moves the player to its own floor.
    const glm::vec3 start = player.Position();
    {
        // The braces end the part's life here: the old weapon is back in the hand and the made
        // objects are given up for destruction before the player is moved.
        ModificatorsPart part(lines, player, stick);
        part.Run();
    }
    stick.release();
    PlaceUnit(player, start);
    // One more frame with the stick released, so that the game runs once with the player back in
    // place.
    stick.walk(1);
}

}  // namespace Game
