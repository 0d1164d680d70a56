/*
 * Walks the player by the stick through three trials in a fixed order, a fire floor, a spitter and
 * a flamer, and prints what the subscribed events and the polled state show. RunZonesScenario
 * makes one ZonesPart, whose Run saves the player's and camera's places, runs the trials and puts
 * both back. The event handlers capture that object, so their subscriptions are held in it and
 * dropped before the props are destroyed. PlaceBarrel works apart from this, but shares its barrel
 * through a static that Run reads for its opening report. The spawn helpers return null for a
 * missing template or component, and the trial concerned then prints a line and ends.
 */
#include "app/units_scenario_zones.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "app/units_scenario_setup.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/attacks/flame_attack_component.hpp"
#include "combat/attacks/zone_attack_component.hpp"
#include "combat/model/damage_over_time_zone_remote_info.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/objects/breakable_object.hpp"
#include "combat/objects/explosive_object.hpp"
#include "combat/weapon.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/resources.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Game {
namespace {

// The area of this part, far from the other parts' units.
const glm::vec3 kArea(-80.0f, 0.0f, 0.0f);
// Behind the last bomber, beyond the first one's blast.
const glm::vec3 kBarrelPoint(-10.8f, 0.0f, -10.0f);
// The longest any walk of this part lasts before the part goes on.
constexpr int kMaxWalkFrames = 60 * 12;

// Turns about the vertical axis: 0 leaves +z where it is, and 180 maps it to -z, the side from
// which the player walks up to the spitter.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

// Brings an enemy to life by hand, in the order create, place in physics, initialise, announce as
// spawned. The Enemy component may sit on a child of the template's root, and it is that
// component's object that gets the name.
Units::Enemy* SpawnEnemy(const char* path, const char* name, const glm::vec3& position, float yaw) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate(path);
    if (original == nullptr) return nullptr;
    Engine::GameObject* object = Engine::Instantiate(original, position, Yaw(yaw));
    auto* unit = object->GetComponentInChildren<Units::Enemy>();
    if (unit == nullptr) return nullptr;
    unit->gameObject()->SetName(name);
    // Hands the new pose to physics before the unit's components start, so that a query they make
    // finds the unit at its spawn point.
    Engine::Physics::SyncTransforms();
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
    return unit;
}

// Looks for the component on the root object only, unlike SpawnEnemy, which searches the children
// too. Null means either a missing template or a missing component, so one check at the caller
// covers both.
template <class T>
T* PlaceProp(const char* path, const glm::vec3& position, float yaw, Engine::Transform* parent = nullptr) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate(path);
    if (original == nullptr) return nullptr;
    Engine::GameObject* object = Engine::Instantiate(original, position, Yaw(yaw), parent);
    return object->GetComponent<T>();
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// The barrel placed behind the bombers in this run.
Engine::Ref<ExplosiveObjects::ExplosiveObject>& PlacedBarrel() {
    // Starts empty, so Run prints no barrel line unless PlaceBarrel has filled it before.
    static Engine::Ref<ExplosiveObjects::ExplosiveObject> barrel;
    return barrel;
}

// The level's zone handling: each overlap zone of the level is initialised
// with the entry of the level's remote zone list that bears its id, damage
// allowed to start, no owner. The list here is the one the level's zones
// give as their current values.
void InitializeAsTheLevelDoes(Combat::DamageOverTimeZoneOverlap& zone) {
    // With a single entry the search of the list shrinks to one comparison: an id that differs
    // passes null instead of the entry.
    const Combat::DamageOverTimeZoneRemoteInfo entry = zone.GetCurrentOverridingData();
    zone.Initialize(entry.id == zone.id ? &entry : nullptr, true, nullptr);
}

// Works on references to the caller's lines, player and stick, so it must not outlive the call
// that made it. It must also stay at one address while subscribed, because the handlers capture
// `this`.
class ZonesPart {
public:
    ZonesPart(ScenarioLines& lines, Units::BaseUnit& player, Combat::Weapon* bat, const AiScenarioStick& stick)
        : lines_(lines), player_(player), bat_(bat), stick_(stick) {}

    // Each walk relies on where the last one ended: the fire floor leaves the player about 3.5
    // ahead of the area's centre, and the spitter's walk goes on from there along +z. Only the
    // flamer's trial places the player anew.
    void Run() {
        const glm::vec3 start = player_.Position();
        Engine::Ref<Engine::GameObject> floor(
            MakeScenarioFloor("ZonesFloor", kArea + glm::vec3(0.0f, 0.0f, 8.0f), 60.0f, 60.0f));
        // The main camera looks at the area: the level's camera field, which
        // follows it, takes in the area's zones.
        Engine::Camera* camera = Engine::Camera::main();
        const glm::vec3 cameraStart = camera != nullptr ? camera->transform()->position() : glm::vec3(0.0f);
        // Adding the area's offset keeps the camera's height and its view of the ground: a camera
        // at (0, 10, -8) goes to (-80, 10, -8).
        if (camera != nullptr) camera->transform()->SetPosition(cameraStart + kArea);
        PlaceUnit(player_, kArea + glm::vec3(1.0f, 0.0f, -4.0f));
        // A full start makes the health printed in the later lines comparable from trial to trial.
        if (auto* health = player_.GetUnitComponent<Units::HealthUnitComponent>())
            health->SetHealth(health->MaxHealth());
        // Reacting stays off over the fire floor, the spitter and the walk past the flamer, so the
        // player only takes hits there; Flamer turns it on for the fight alone.
        player_.EnableReacting(false);
        FollowPlayerHits();
        lines_.Line("zones: player at %s, health %s", Vector(player_.Position()).c_str(), Health(player_).c_str());
        if (const ExplosiveObjects::ExplosiveObject* barrel = PlacedBarrel().Get()) {
            std::string shown;
            // Names only the bodies whose scene object still exists and is itself active, joined
            // by commas; with none the brackets stay empty.
            for (const ExplosiveObjects::ExplosiveObject::ExplodeBody& body : barrel->explodeBodies)
                if (const Engine::GameObject* object = body.SceneObject(); object != nullptr && object->activeSelf())
                    shown += (shown.empty() ? "" : ", ") + object->name();
            lines_.Line("barrel %s: exploded %s, loose bodies shown [%s]", barrel->SaveKey().c_str(),
                        YesNo(barrel->IsExploded()), shown.c_str());
        }

        FireFloor();
        Spitter();
        Flamer();

        // Goes before the teardown, so that moving the player back and destroying the props print
        // no further lines through handlers that use this object.
        subscriptions_.clear();
        stick_.release();
        player_.EnableReacting(false);
        PlaceUnit(player_, start);
        if (camera != nullptr) camera->transform()->SetPosition(cameraStart);
        // A trial that stopped early leaves its references null, hence the check. The crate's
        // pieces are an object of their own and have to be destroyed beside the crate.
        for (Engine::GameObject* object : {floor.Get(), fireFloor_.Get(), crate_.Get(), broken_.Get()})
            if (object != nullptr) Engine::Destroy(object);
        stick_.walk(1);
    }

private:
    // One subscription serves all three trials. Hits whose killing object is not an overlap zone
    // print nothing, and neither do hits without a killing object, since the cast of a null
    // pointer is null.
    void FollowPlayerHits() {
        auto* damageable = player_.GetUnitComponent<Units::DamageableUnitComponent>();
        if (damageable == nullptr) return;
        subscriptions_.push_back(damageable->OnHit.Subscribe([this](const Units::DamageableInfo& hit) {
            auto* zone = dynamic_cast<Combat::DamageOverTimeZoneOverlap*>(hit.killingObject.Get());
            if (zone == nullptr) return;
            lines_.Line("%s hits player at %s: damage %d, health %s (zone at %s)", zone->id.c_str(),
                        Vector(player_.Position()).c_str(), hit.damage, Health(player_).c_str(),
                        Vector(zone->transform()->position()).c_str());
        }));
    }

    // Walks with the stick held until `done` or the longest walk.
    template <class Done>
    void WalkUntil(glm::vec2 deflection, Done done) {
        // The stick stays held over all the frames and is let go on both ways out, so the next
        // step starts with a player that is not being driven.
        stick_.hold(deflection);
        // The goal is tested before each frame, so a goal already met costs no frame. After 720
        // frames, 12 s at 60 a second, the walk gives up without a word; the caller's next line
        // prints the true position and shows it.
        for (int frame = 0; frame < kMaxWalkFrames && !done(); ++frame) {
            stick_.walk(1);
        }
        stick_.release();
    }

    // The player crosses the floor's fan (its 120 degrees ahead) and stands
    // in it for a few of its periods.
    void FireFloor() {
        auto* zone = PlaceProp<Combat::DamageOverTimeZoneOverlap>("level_objects/FireFloor", kArea, 0.0f);
        if (zone == nullptr) {
            lines_.Line("zones: the fire floor template is missing");
            return;
        }
        // Kept for Run, which destroys it at the end; the zone therefore stays in the scene during
        // the other two trials.
        fireFloor_ = zone->gameObject();
        InitializeAsTheLevelDoes(*zone);
        // The period is the delay and the damage time added up: a delay of 0.5 s and a duration of
        // 1 s print as every 1.50 s for 1.00 s.
        lines_.Line("fire floor %s at %s: damage %d every %.2f s for %.2f s, angle %.0f, damage on %s",
                    zone->id.c_str(), Vector(zone->transform()->position()).c_str(), zone->Damage,
                    Fixed(zone->DelayToTakeDamage + zone->DamageDuration), Fixed(zone->DamageDuration),
                    static_cast<double>(zone->Angle), YesNo(zone->IsDamageEnabled()));
        // One frame has to pass between placing the zone and asking about it, so that the camera
        // field has updated with the zone in the scene.
        stick_.walk(1);
        lines_.Line("fire floor: seen by the camera field %s", YesNo(zone->IsOccluded()));
        WalkUntil(glm::vec2(0.0f, 1.0f), [this] { return player_.Position().z > kArea.z + 0.5f; });
        lines_.Line("player: on the fire floor at %s", Vector(player_.Position()).c_str());
        // Stands still for 300 frames, 5 s at 60 a second, while the hit handler prints each hit
        // by the zone.
        stick_.walk(60 * 5);
        WalkUntil(glm::vec2(0.0f, 1.0f), [this] { return player_.Position().z > kArea.z + 3.5f; });
        lines_.Line("player: off the fire floor at %s, health %s", Vector(player_.Position()).c_str(),
                    Health(player_).c_str());
        // The zone object lives on until the end of Run, so its damage is turned off here to keep
        // it out of the later trials' health figures.
        zone->DisableDamage();
    }

    // The spitter stands and spits at the player, who stands within its
    // reach, then walks away.
    void Spitter() {
        Engine::Ref<Units::Enemy> spitter(
            SpawnEnemy("units/ZombieSpitter", "spitter", kArea + glm::vec3(0.0f, 0.0f, 12.0f), 180.0f));
        // A missing spitter gives a null attack as well, so the one check below covers both.
        auto* spit =
            spitter ? spitter->GetComponentInChildren<Weapons::WeaponComponents::ZoneAttackComponent>() : nullptr;
        if (spit == nullptr) {
            lines_.Line("zones: the spitter or its zone attack is missing");
            return;
        }
        lines_.Line("spitter at %s: zone radius %.2f, first damage %.2f s after the zone, zone for %.2f s",
                    Vector(spitter->Position()).c_str(), Fixed(spit->Radius), Fixed(spit->DelayToTakeDamage),
                    Fixed(spit->DisableZoneInterval));
        // The handler may run after the component is gone, so it holds a reference it can test and
        // not the bare pointer.
        Engine::Ref<Weapons::WeaponComponents::ZoneAttackComponent> attack(spit);
        if (auto* weapon = spit->gameObject()->GetComponent<Combat::Weapon>())
            subscriptions_.push_back(weapon->OnShot.Subscribe([this, attack](Combat::Weapon*, bool) {
                lines_.Line("spitter fired: zones out %d", attack ? static_cast<int>(attack->PlacedZones().size()) : 0);
            }));
        // Taken once by value: all distances of this trial are measured to the spot where the
        // spitter first stood, wherever it is later.
        const glm::vec3 spitterAt = spitter->Position();
        WalkUntil(glm::vec2(0.0f, 1.0f),
                  [this, spitterAt] { return FlatDistance(player_.Position(), spitterAt) < 4.2f; });
        lines_.Line("player: stops %.2f from the spitter", Fixed(FlatDistance(player_.Position(), spitterAt)));
        stick_.walk(60 * 8);
        // Sideways along +x: with about 4.08 still between them along z, a distance of 9 is passed
        // once x is about 8 from the spitter's, a walk of some 7.
        WalkUntil(glm::vec2(1.0f, 0.0f),
                  [this, spitterAt] { return FlatDistance(player_.Position(), spitterAt) > 9.0f; });
        lines_.Line("player: %.2f from the spitter, health %s", Fixed(FlatDistance(player_.Position(), spitterAt)),
                    Health(player_).c_str());
        stick_.walk(60 * 3);
        // Three seconds after the walk this count shows how many zones are still out; -1 tells a
        // vanished component from a count of zero.
        lines_.Line("spitter: zones out %d", attack ? static_cast<int>(attack->PlacedZones().size()) : -1);
        Engine::Destroy(spitter->gameObject());
        stick_.walk(1);
    }

    // The flamer fires while the player is inside its frustum; the player
    // walks across its front and close past it, then fights it with the bat
    // beside the crate.
    void Flamer() {
        const glm::vec3 flamerAt = kArea + glm::vec3(14.0f, 0.0f, 11.0f);
        Engine::Ref<Units::Enemy> flamer(SpawnEnemy("units/ZombieFlamer", "flamer", flamerAt, 180.0f));
        // The same pattern as for the spitter: a null flamer makes the flame attack null too.
        auto* flame = flamer ? flamer->GetComponentInChildren<Weapons::Componets::FlameAttackComponent>() : nullptr;
        if (flame == nullptr) {
            lines_.Line("zones: the flamer or its flame attack is missing");
            return;
        }
        // The crate beside the flamer, on the side the bat's swings pass (the
        // player's right hand as it comes from the east).
        auto* crate = PlaceProp<BreakableObject::BreakableObject>("props/BreakableCrate",
                                                                  flamerAt + glm::vec3(0.3f, 0.0f, 0.8f), 0.0f);
        if (crate != nullptr) {
            crate_ = crate->gameObject();
            // The pieces exist only from the break on, so this handler is the one place that can
            // note them for Run's cleanup. The crate's own object is still read after the break,
            // for its health here and for IsBroken in the fight.
            subscriptions_.push_back(crate->OnBreak.Subscribe([this](BreakableObject::BreakableObject* broken) {
                BreakableObject::BrokenObject* pieces = broken->Broken();
                if (pieces != nullptr) broken_ = pieces->gameObject();
                lines_.Line("crate broke: health %.2f, pieces %d, intact model shown %s", Fixed(broken->health),
                            pieces != nullptr ? static_cast<int>(pieces->rigidbodies.size()) : 0,
                            YesNo(broken->model && broken->model->gameObject()->activeSelf()));
            }));
        }
        lines_.Line("flamer at %s, crate at %s", Vector(flamer->Position()).c_str(),
                    crate != nullptr ? Vector(crate->transform()->position()).c_str() : "none");
        if (auto* weapon = flame->gameObject()->GetComponent<Combat::Weapon>())
            subscriptions_.push_back(weapon->OnShot.Subscribe([this](Combat::Weapon*, bool) {
                lines_.Line("flamer fired: player at %s", Vector(player_.Position()).c_str());
            }));
        subscriptions_.push_back(
            flamer->OnUnitKilled.Subscribe([this](Units::BaseObject* unit, Units::BaseObject* killer) {
                lines_.Line("OnUnitKilled %s, killer %s", NameOf(unit), NameOf(killer));
            }));
        if (crate != nullptr && bat_ != nullptr) {
            Engine::Ref<BreakableObject::BreakableObject> watched(crate);
            // The bat reports all targets of a swing in one list, so the crate's hits are picked
            // out by scene object. The bat belongs to the caller and outlives this part, which
            // makes the clearing of subscriptions in Run necessary.
            subscriptions_.push_back(bat_->OnHit.Subscribe([this, watched](const std::vector<Combat::HitInfo>& hits) {
                for (const Combat::HitInfo& hit : hits)
                    if (watched && hit.sceneObject == watched->gameObject())
                        lines_.Line("bat hits the crate: damage %d, health %.2f", hit.damageableInfo.damage,
                                    Fixed(watched->health));
            }));
        }

        // The walk across the flamer's front, and close past it.
        Engine::Ref<Weapons::Componets::FlameAttackComponent> flameRef(flame);
        // Starting from false means that a player already inside on the first watched frame prints
        // an "enters" line.
        bool inside = false;
        // Steps frame by frame and prints only when the answer changes. A flame component that is
        // gone counts as outside, so losing it while the player is inside prints "leaves". The
        // distance is to the flamer's spawn point. The lambda uses this function's locals by
        // reference and must not be kept beyond it.
        auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                stick_.walk(1);
                const bool now = flameRef && flameRef->IsPointInFrustum(player_.Position());
                if (now == inside) continue;
                inside = now;
                lines_.Line("flamer: player %s its frustum at %s, %.2f away", now ? "enters" : "leaves",
                            Vector(player_.Position()).c_str(), Fixed(FlatDistance(player_.Position(), flamerAt)));
            }
        };
        // Starts 8 to the west of the flamer and 1 in front of it. The walk along +x runs from x =
        // 6 to x = 19 of the area, passes at about 1 and ends 5 to the east, where the fight
        // begins.
        PlaceUnit(player_, kArea + glm::vec3(6.0f, 0.0f, 10.0f));
        stick_.hold(glm::vec2(1.0f, 0.0f));
        // Watches one frame at a time, so that the end of the walk and the frustum are both
        // checked on each frame, under the same limit as WalkUntil.
        for (int frame = 0; frame < kMaxWalkFrames && player_.Position().x < flamerAt.x + 5.0f; ++frame) watch(1);
        stick_.release();
        watch(30);

        // The fight: the player takes the bat and reacts again; its attack
        // cycle swings at the flamer once it stands within reach.
        if (bat_ == nullptr || player_.GetUnitWeaponComponent() == nullptr) return;
        // The weapon is changed before reacting comes on, so the attack cycle begins with the bat
        // in hand.
        player_.GetUnitWeaponComponent()->ChangeWeapon(bat_);
        player_.EnableReacting(true);
        lines_.Line("player: takes the bat, reacting on, %.2f from the flamer",
                    Fixed(FlatDistance(player_.Position(), flamerAt)));
        // Ends when the flamer is dead or its object gone, or at the frame limit; the reference is
        // tested before IsAlive is read.
        for (int frame = 0; frame < kMaxWalkFrames && flamer && flamer->IsAlive; ++frame) {
            // The player stands where its swings reach the crate beside the
            // flamer, and steps closer once the crate is broken.
            const bool crateBroken = crate_ && crate_->GetComponent<BreakableObject::BreakableObject>()->IsBroken();
            // Uses the flamer's present position, not its spawn point, since the player has to
            // keep within reach if it moves.
            const float distance = FlatDistance(player_.Position(), flamer->Position());
            // At a distance of 1.6 the player stands while the crate is whole, as 1.6 is under
            // 1.75, and steps in once it is broken, as 1.6 is over 1.4. Without a crate the nearer
            // distance holds from the start.
            if (distance > (crateBroken || !crate_ ? 1.4f : 1.75f))
                stick_.hold(Toward(player_.Position(), flamer->Position(), 0.8f));
            else
                stick_.release();
            watch(1);
        }
        stick_.release();
        // No new attacks are wanted in the closing second, which is left for events still under
        // way to print their lines before the summary.
        player_.EnableReacting(false);
        watch(60);
        lines_.Line("after the fight: flamer alive %s, crate broken %s, player health %s",
                    YesNo(flamer && flamer->IsAlive),
                    YesNo(crate_ && crate_->GetComponent<BreakableObject::BreakableObject>()->IsBroken()),
                    Health(player_).c_str());
        if (flamer) Engine::Destroy(flamer->gameObject());
    }

    ScenarioLines& lines_;
    Units::BaseUnit& player_;
    // May be null: the flamer's trial then ends after the walk, without a fight.
    Combat::Weapon* bat_;
    const AiScenarioStick& stick_;
    // Holds all handlers that capture this object; Run empties it before it returns.
    std::vector<Engine::Subscription> subscriptions_;
    Engine::Ref<Engine::GameObject> fireFloor_;
    Engine::Ref<Engine::GameObject> crate_;
    // Set by the crate's OnBreak handler, so it stays null if the crate never breaks.
    Engine::Ref<Engine::GameObject> broken_;
};

}  // namespace

// The caller owns the subscription list. The handler put there refers to `lines`, which must
// therefore live as long as that subscription does.
void PlaceBarrel(ScenarioLines& lines, Engine::Transform* parent, std::vector<Engine::Subscription>& subscriptions) {
    auto* barrel = PlaceProp<ExplosiveObjects::ExplosiveObject>("props/ExplosiveBarrel", kBarrelPoint, 0.0f, parent);
    // Emptied before the check, so that a failed call does not leave the barrel of an earlier one
    // to be reported by Run.
    PlacedBarrel().Reset();
    if (barrel == nullptr) {
        lines.Line("the explosive barrel template is missing");
        return;
    }
    PlacedBarrel() = barrel;
    lines.Line("barrel %s placed at %s", barrel->SaveKey().c_str(), Vector(barrel->transform()->position()).c_str());
    // The count must outlive this function, so it is shared with the handler; a local int would be
    // gone by the time the barrel explodes.
    auto raised = std::make_shared<int>(0);
    subscriptions.push_back(barrel->OnExploded.Subscribe([&lines, raised](ExplosiveObjects::ExplosiveObject* exploded) {
        ++*raised;
        std::string bodies;
        // Bodies whose rigidbody no longer exists are left out. A kinematic one is not moved by
        // forces and is printed as held, the others as thrown.
        for (const ExplosiveObjects::ExplosiveObject::ExplodeBody& body : exploded->explodeBodies)
            if (const Engine::Rigidbody* rigidbody = body.rigidbody.Get())
                bodies += (bodies.empty() ? "" : ", ") + rigidbody->gameObject()->name() +
                          (rigidbody->isKinematic ? " held" : " thrown");
        lines.Line("barrel %s exploded (OnExploded raised %d time%s): %s", exploded->SaveKey().c_str(), *raised,
                   *raised == 1 ? "" : "s", bodies.c_str());
    }));
}

// Returns only when all trials are over, with the player back at its first position and reacting
// off. `bat` may be null.
void RunZonesScenario(ScenarioLines& lines, Units::BaseUnit& player, Combat::Weapon* bat,
                      const AiScenarioStick& stick) {
    // The temporary lives until the end of this statement, so `this` stays valid for the handlers
    // during the whole of Run.
    ZonesPart(lines, player, bat, stick).Run();
}

}  // namespace Game
