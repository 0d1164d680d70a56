/*
 * Runs four fights in a separate area, one for each kind of thrown weapon, and prints the events
 * of the weapons and the zombies. Run prepares the services, the floor and the player; each fight
 * then takes a weapon, spawns targets and lets WalkTowards steer the player until a condition on
 * the weapon or the targets holds. The fights are chained: the axe's target is passed on to the
 * knives, and the knives' second target to the boomerang, so their order matters. The destructor
 * undoes the setup, and RunThrowingScenario moves the player back once that is done.
 */
#include "app/units_scenario_throwing.hpp"

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_components/boomerang_throw_component.hpp"
#include "combat/weapon_components/weapon_base_throw_component.hpp"
#include "core/architecture/game_extensions.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/resources.hpp"
#include "units/base_unit.hpp"
#include "units/enemy.hpp"
#include "units/healable_unit_component.hpp"
#include "units/model/weapon_holster.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {
namespace {

// The area of this part, far from the other parts' units.
const glm::vec3 kArea(40.0f, 0.0f, -80.0f);

// The longest a fight of this part may last (ten seconds).
constexpr int kMaxFightFrames = 600;

// Gives "none" for a weapon that is not a UniversalWeapon and for one without a main collider.
std::string LayerOf(const Combat::Weapon& weapon) {
    const auto* universal = dynamic_cast<const Combat::UniversalWeapon*>(&weapon);
    const Engine::Collider* collider = universal != nullptr ? universal->MainCollider() : nullptr;
    return collider != nullptr ? Engine::LayerMask::LayerToName(collider->gameObject()->layer()) : "none";
}

// Its lifetime brackets the change to the player: Run sets things up and the destructor restores
// them, also when Run leaves early.
class ThrowingPart {
public:
    ThrowingPart(ScenarioLines& lines, Units::BaseUnit& player, const AiScenarioStick& stick)
        : lines_(lines), player_(player), stick_(stick) {}

    // The subscriptions go first, so that emptying the holster and destroying objects print no
    // event lines. The container is taken out last, so the services can still be found while the
    // weapons are removed.
    ~ThrowingPart() {
        subscriptions_.clear();
        EmptyHolster(player_);
        // With no earlier weapon, or one that has since been destroyed, the hand is left as it is.
        if (Units::UnitWeaponComponent* hand = Hand(); hand != nullptr && previous_)
            hand->ChangeWeapon(previous_.Get());
        for (const auto& object : made_)
            if (object) Engine::Destroy(object.Get());
        // Taken out only if Run put it there; a container that was already set stays.
        if (ownsContainer_) Core::GameExtensions::SetContainer(nullptr);
    }

    void Run() {
        // The level's services the thrown weapons find: the collider
        // spawner of their bodies (a level's scene container binds it).
        if (Core::GameExtensions::Container() == nullptr) {
            // The container is given a plain pointer to the spawner, so both are members and last
            // as long as the part.
            spawner_ = std::make_unique<Combat::ColliderSpawner>(
                Engine::Resources::Load<Combat::ColliderSpawnerConfig>("ColliderSpawnerConfig"));
            container_.Bind<Combat::ColliderSpawner>().FromInstance(spawner_.get());
            Core::GameExtensions::SetContainer(&container_);
            ownsContainer_ = true;
        }
        Units::WeaponHolsterComponent* holster = Holster();
        Units::UnitWeaponComponent* hand = Hand();
        if (holster == nullptr || hand == nullptr) {
            lines_.Line("throwing: the player has no holster");
            return;
        }
        // The floor is made before the player is moved, so there is ground under the new position.
        made_.emplace_back(MakeScenarioFloor("ThrowingFloor", kArea, 40.0f, 40.0f));
        // Noted before the holster is emptied and new weapons reach the hand, because the
        // destructor gives this one back.
        previous_ = Engine::Ref<Combat::Weapon>(dynamic_cast<Combat::Weapon*>(hand->CurrentWeapon()));
        stick_.release();
        // The player starts at z -80 - 12 = -92, twelve units from the middle of the area.
        PlaceUnit(player_, kArea + glm::vec3(0.0f, 0.0f, -12.0f));
        player_.EnableReacting(true);
        if (auto* healable = player_.GetUnitComponent<Units::HealableUnitComponent>()) healable->AddHealth(100.0f);
        lines_.Line("throwing: player at %s, health %s, reacting on", Vector(player_.Position()).c_str(),
                    Health(player_).c_str());
        EmptyHolster(player_, &lines_);

        Axe();
        // The zombies can hurt the player, so each further fight starts only if the player came
        // through the one before.
        if (player_.IsAlive) Knives();
        if (player_.IsAlive) Boomerang();
        if (player_.IsAlive) Jar();

        stick_.release();
        player_.EnableReacting(false);
        lines_.Line("throwing: player health %s, reacting off", Health(player_).c_str());
    }

private:
    Units::UnitWeaponComponent* Hand() { return player_.GetUnitWeaponComponent(); }
    Units::WeaponHolsterComponent* Holster() { return player_.GetUnitComponent<Units::WeaponHolsterComponent>(); }

    // A weapon of `path` for the player's holster, followed, picked up and
    // taken into the hand.
    Combat::Weapon* Take(const char* path) {
        // Follow comes before the pickup, so events raised while the weapon is taken into the hand
        // are printed too. A null result means no weapon was made, and the fights then return at
        // once.
        Combat::Weapon* weapon = MakeHolderWeapon(player_, path, "throwing", lines_);
        if (weapon == nullptr) return nullptr;
        Follow(*weapon);
        PickUpIntoHand(player_, *weapon, lines_);
        return weapon;
    }

    void Follow(Combat::Weapon& weapon) {
        // The key is copied into the handlers, so their lines don't have to read it from the
        // weapon.
        const std::string key = weapon.weaponKey;
        subscriptions_.push_back(weapon.OnShot.Subscribe([this, key](Combat::Weapon* shot, bool) {
            // The target is looked up at the moment of the throw, so the line names the one the
            // shooter had then.
            const Units::BaseObject* shooter = shot->Shooter();
            lines_.Line("%s thrown at %s", key.c_str(), NameOf(shooter != nullptr ? shooter->TargetUnit() : nullptr));
        }));
        subscriptions_.push_back(weapon.OnDrop.Subscribe([this, key](Combat::Weapon* dropped) {
            lines_.Line("%s leaves the hand at %s", key.c_str(), Vector(dropped->transform()->position()).c_str());
        }));
        subscriptions_.push_back(weapon.OnHit.Subscribe([this, key](const std::vector<Combat::HitInfo>& hits) {
            // One event can carry several hits, as when a jar splashes, and each gets its own
            // line.
            for (const Combat::HitInfo& hit : hits) {
                // A hit on a unit prints its name and health, a hit on another object prints "an
                // object", and a hit without an object prints "none".
                auto* unit = hit.sceneObject ? hit.sceneObject->GetComponent<Units::BaseObject>() : nullptr;
                lines_.Line("%s hit %s: damage %d, %s, health %s", key.c_str(),
                            unit != nullptr ? NameOf(unit) : (hit.sceneObject ? "an object" : "none"),
                            hit.damageableInfo.damage, hit.damageable ? "taken" : "not taken",
                            unit != nullptr ? Health(*unit).c_str() : "none");
            }
        }));
        // The handler checks this reference because the event may come when the weapon is already
        // gone; the durability then prints as 0.00.
        Engine::Ref<Combat::Weapon> held(&weapon);
        if (Combat::BaseAttackComponent* attack = weapon.attackComponent.Get())
            subscriptions_.push_back(attack->OnFiredEvent.Subscribe([this, key, held](float, int left) {
                lines_.Line("%s fired: throws left %d, durability %.2f", key.c_str(), left,
                            held ? Fixed(held->Durability()) : 0.0);
            }));
    }

    // `offset` is measured from the middle of the area: (0, 0, -3) puts the zombie at (40, 0,
    // -83), nine units from the player's starting point. The result is null when none could be
    // spawned.
    Units::Enemy* Zombie(const char* name, const glm::vec3& offset) {
        Units::Enemy* zombie = SpawnScenarioZombie(made_, "units/Zombie", name, kArea + offset, 180.0f);
        if (zombie == nullptr) return nullptr;
        subscriptions_.push_back(zombie->OnUnitKilled.Subscribe([this](Units::BaseObject* u, Units::BaseObject* by) {
            lines_.Line("OnUnitKilled %s, killer %s", NameOf(u), NameOf(by));
        }));
        lines_.Line("%s at %s, health %s", name, Vector(zombie->Position()).c_str(), Health(*zombie).c_str());
        return zombie;
    }

    // The player walks by the stick towards `unit` until `done`, at most
    // the frames of a fight; the stick is let go within throwing range.
    template <class Done>
    void WalkTowards(Units::BaseObject* unit, Done done) {
        // The unit may be destroyed on the way, so it is held by a reference that is tested on
        // each frame.
        const Engine::Ref<Units::BaseObject> towards(unit);
        // `done` is tested before each frame, so a condition that already holds costs none. The
        // player's death ends the walk as well.
        for (int i = 0; i < kMaxFightFrames && !done() && player_.IsAlive; ++i) {
            // A target that is gone gives a zero vector. The stick is then released, and frames go
            // on until `done` or the limit.
            glm::vec3 way = towards ? towards->Position() - player_.Position() : glm::vec3(0.0f);
            way.y = 0.0f;
            // The stick gets a unit vector: a way of (0, 9) becomes (0, 1). Since the division
            // happens only above a length of 4, a zero length is not divided by.
            if (glm::length(way) > 4.0f)
                stick_.hold(glm::vec2(way.x, way.z) / glm::length(way));
            else
                stick_.release();
            stick_.walk(1);
        }
        stick_.release();
    }

    // True both for a zombie that was destroyed and for one that is dead but still in the scene.
    static bool Gone(const Engine::Ref<Units::Enemy>& zombie) { return !zombie || !zombie->IsAlive; }

    // The axe's one throw hits the zombie and lies on the ground.
    void Axe() {
        Combat::Weapon* axe = Take("weapons/throwing_axe");
        if (axe == nullptr) return;
        Engine::Ref<Combat::Weapon> axeRef(axe);
        auto* attack = axe->attackComponent.Get();
        // Read before the throw, to be printed beside the count that is left.
        const int before = attack != nullptr ? attack->GetAttackCountLeft() : 0;
        axeTarget_ = Zombie("throw_target_a", glm::vec3(0.0f, 0.0f, -3.0f));
        // The axe counts as landed once it is out of the hand and lower than 0.3. The reference is
        // tested first, so `axe` is not read after it has been destroyed.
        WalkTowards(axeTarget_.Get(), [&] {
            return !axeRef || (attack != nullptr && !axe->IsEquipped() && axe->transform()->position().y < 0.3f);
        });
        // Thirty more frames let the axe come to rest before its place and layer are printed.
        stick_.walk(30);
        if (!axeRef) return;
        lines_.Line("%s lies at %s on layer %s, throws left %d of %d, in hand %s", axe->weaponKey.c_str(),
                    Vector(axe->transform()->position()).c_str(), LayerOf(*axe).c_str(), attack->GetAttackCountLeft(),
                    before, Hand()->CurrentWeapon() != nullptr ? Hand()->CurrentWeapon()->WeaponKey().c_str() : "none");
        // The thrown axe is added to the objects the destructor destroys.
        made_.emplace_back(axe->gameObject());
    }

    // The pack throws a knife at each attack until it is empty.
    void Knives() {
        Combat::Weapon* pack = Take("weapons/knife_pack");
        if (pack == nullptr) return;
        Engine::Ref<Combat::Weapon> packRef(pack);
        Engine::Ref<Units::Enemy> second(Zombie("throw_target_b", glm::vec3(-1.0f, 0.0f, -2.0f)));
        // The first walk goes for the axe's target if it still exists and ends when that one is
        // dead or the pack is gone. The second waits for the pack alone, so it can go on after
        // throw_target_b has died.
        WalkTowards(axeTarget_ ? axeTarget_.Get() : second.Get(), [&] { return Gone(axeTarget_) || !packRef; });
        WalkTowards(second.Get(), [&] { return !packRef; });
        stick_.walk(30);
        lines_.Line("knife pack in hand %s; throw_target_b alive %s, health %s", packRef ? "yes" : "no",
                    !Gone(second) ? "yes" : "no", second ? Health(*second).c_str() : "none");
        // Handed on even if it is dead; the boomerang's fight checks it and spawns another when
        // needed.
        knifeTarget_ = second;
    }

    // The boomerang cuts two zombies in one flight and comes back: the
    // player steps back from the zombie the knives left, and another comes
    // on right behind it.
    void Boomerang() {
        Combat::Weapon* boomerang = Take("weapons/boomerang");
        if (boomerang == nullptr) return;
        // Null if the weapon has another attack component. The flight is then never seen, and the
        // first walk below ends at its frame limit or with the player's death.
        auto* flight = dynamic_cast<Combat::BoomerangThrowComponent*>(boomerang->attackComponent.Get());
        Engine::Ref<Units::Enemy> first = knifeTarget_;
        if (Gone(first)) first = Zombie("throw_target_b2", glm::vec3(0.0f, 0.0f, 2.0f));
        if (!first) return;
        // Seven units away is beyond the 4 at which the stick is released, so the player first
        // walks up to the zombie.
        PlaceUnit(player_, first->Position() + glm::vec3(0.0f, 0.0f, -7.0f));
        // Zombie adds the area's position itself, so it is subtracted here. With the first zombie
        // at (40, 0, -78) the offset is (0, 0, 2.9) and the new one stands at z -77.1.
        Engine::Ref<Units::Enemy> behind(
            Zombie("throw_target_c", first->Position() + glm::vec3(0.0f, 0.0f, 0.9f) - kArea));
        lines_.Line("player steps back to %s; %s at %s", Vector(player_.Position()).c_str(), NameOf(first.Get()),
                    Vector(first->Position()).c_str());
        bool flew = false;
        // The boomerang is not flying before the throw either, so `flew` remembers that a flight
        // was seen. Without it the walk would end on its first test.
        WalkTowards(first.Get(), [&] {
            flew = flew || (flight != nullptr && flight->IsFlying());
            return flew && flight != nullptr && !flight->IsFlying();
        });
        lines_.Line("boomerang back: parent %s, throws left %d; %s %s, throw_target_c %s",
                    boomerang->transform()->parent() != nullptr
                        ? boomerang->transform()->parent()->gameObject()->name().c_str()
                        : "none",
                    flight != nullptr ? flight->GetAttackCountLeft() : 0, NameOf(first.Get()),
                    first ? Health(*first).c_str() : "gone", behind ? Health(*behind).c_str() : "gone");
        // Goes on until both zombies are dead or gone, within a new frame limit.
        WalkTowards(behind.Get(), [&] { return Gone(behind) && Gone(first); });
        stick_.walk(30);
    }

    // A jar lands on one zombie and splashes the other by its distance.
    void Jar() {
        Combat::Weapon* pack = Take("weapons/jar_pack");
        if (pack == nullptr) return;
        Engine::Ref<Combat::Weapon> packRef(pack);
        Engine::Ref<Units::Enemy> near(Zombie("throw_target_d", glm::vec3(0.0f, 0.0f, 5.0f)));
        // It stands 1.2 to the side and 0.6 behind the other, about 1.34 away from it.
        Engine::Ref<Units::Enemy> beside(Zombie("throw_target_e", glm::vec3(1.2f, 0.0f, 5.6f)));
        int hits = 0;
        // Counts hit events, not the units in them. The handler refers to a local, so it has to be
        // dropped before this method returns.
        subscriptions_.push_back(pack->OnHit.Subscribe([&hits](const std::vector<Combat::HitInfo>&) { ++hits; }));
        // Stops at the first hit, so the health printed below shows the state soon after it,
        // before the fight is played to its end.
        WalkTowards(near.Get(), [&] { return hits > 0; });
        stick_.walk(30);
        lines_.Line("jar: throw_target_d %s, throw_target_e %s", near ? Health(*near).c_str() : "gone",
                    beside ? Health(*beside).c_str() : "gone");
        WalkTowards(near.Get(), [&] { return (Gone(near) && Gone(beside)) || !packRef; });
        stick_.walk(30);
        // Removes the counting handler. It is the last in the list because nothing after it
        // subscribes; a subscription added in between would be removed in its place.
        subscriptions_.pop_back();
    }

    ScenarioLines& lines_;
    Units::BaseUnit& player_;
    const AiScenarioStick& stick_;
    std::vector<Engine::Subscription> subscriptions_;
    // The floor, the zombies and the thrown axe. Some may be gone by the end, so the destructor
    // tests each reference.
    std::vector<Engine::Ref<Engine::GameObject>> made_;
    Engine::Ref<Combat::Weapon> previous_;  // in hand before this part
    Engine::Ref<Units::Enemy> axeTarget_;
    Engine::Ref<Units::Enemy> knifeTarget_;
    std::unique_ptr<Combat::ColliderSpawner> spawner_;
    // Declared after `spawner_` and therefore destroyed before it, so the container does not
    // outlive the spawner it points to.
    Engine::DI::DiContainer container_;
    bool ownsContainer_ = false;
};

}  // namespace

// The inner block ends the part before the player is moved, so the holster and the hand are
// restored while the player is still in the area. The position is read beforehand, as Run changes
// it.
void RunThrowingScenario(ScenarioLines& lines, Units::BaseUnit& player, const AiScenarioStick& stick) {
    const glm::vec3 start = player.Position();
    {
        ThrowingPart part(lines, player, stick);
        part.Run();
    }
    stick.release();
    PlaceUnit(player, start);
    stick.walk(1);
}

}  // namespace Game
