#include "app/units_scenario_guns.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "combat/attacks/bullet.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/weapon.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "platform/camera_rig/camera_noise.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/base_unit.hpp"
#include "units/enemy.hpp"
#include "units/healable_unit_component.hpp"
#include "units/model/weapon_holster.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"
#include "windows/settings_window.hpp"

namespace Game {
namespace {

// The area of this part, far from the other parts' units.
const glm::vec3 kArea(-60.0f, 0.0f, -80.0f);

// The longest a fight of this part may last (ten seconds).
constexpr int kMaxFightFrames = 600;

float FlatDistance(const Units::BaseObject& a, const Units::BaseObject& b) {
    glm::vec3 way = b.Position() - a.Position();
    way.y = 0.0f;
    return glm::length(way);
}

std::string KeyOf(const Units::IWeapon* weapon) { return weapon != nullptr ? weapon->WeaponKey() : "none"; }

// The bullets in the scene, each with where it is and how it moves.
std::string Bullets() {
    std::string text;
    for (Weapons::Bullet* bullet : Engine::FindObjectsByType<Weapons::Bullet>()) {
        if (!bullet->IsFired() || bullet->HasEnded()) continue;
        const Engine::Rigidbody* body = bullet->rigidbody.Get();
        if (!text.empty()) text += "; ";
        text += bullet->gameObject()->name() + " at " + Vector(bullet->transform()->position());
        if (body != nullptr)
            text += ", velocity " + Vector(body->velocity()) + (body->isKinematic ? ", kinematic" : ", dynamic") +
                    (body->detectCollisions ? "" : ", no collisions");
    }
    return text.empty() ? "none" : text;
}

class GunsPart {
public:
    GunsPart(ScenarioLines& lines, Units::BaseUnit& player, Core::PausedDelayedCallsManager& delayedCalls,
             const AiScenarioStick& stick)
        : lines_(lines), player_(player), delayedCalls_(delayedCalls), stick_(stick) {}

    ~GunsPart() {
        subscriptions_.clear();
        // The guns leave the holster and the hand, which takes back what it
        // held before; then this part's objects go.
        EmptyHolster(player_);
        if (Units::UnitWeaponComponent* hand = Hand(); hand != nullptr && previous_)
            hand->ChangeWeapon(previous_.Get());
        for (const auto& object : made_)
            if (object) Engine::Destroy(object.Get());
    }

    void Run() {
        Engine::GameObject* arenaTemplate = Engine::Resources::LoadTemplate("units/GunsArena");
        if (arenaTemplate == nullptr) {
            lines_.Line("guns: the arena template is missing");
            return;
        }
        made_.emplace_back(Engine::Instantiate(arenaTemplate, kArea, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
        if (Units::UnitWeaponComponent* hand = Hand())
            previous_ = Engine::Ref<Combat::Weapon>(dynamic_cast<Combat::Weapon*>(hand->CurrentWeapon()));
        FollowWindows();
        stick_.release();
        PlaceUnit(player_, kArea + glm::vec3(-10.0f, 0.0f, -10.0f));
        player_.EnableReacting(true);
        lines_.Line("guns: player at %s, health %s, reacting on", Vector(player_.Position()).c_str(),
                    Health(player_).c_str());
        // A first-aid kit's healing, so that the gunner's shots do not end the part.
        if (auto* healable = player_.GetUnitComponent<Units::HealableUnitComponent>()) {
            healable->AddHealth(100.0f);
            lines_.Line("player heals: health %s", Health(player_).c_str());
        }

        PistolAndShotgun();
        if (player_.IsAlive) Gunner();
        if (player_.IsAlive) Rocket();

        stick_.release();
        player_.EnableReacting(false);
        lines_.Line("guns: player health %s, reacting off", Health(player_).c_str());
    }

private:
    Units::UnitWeaponComponent* Hand() { return player_.GetUnitWeaponComponent(); }
    Units::WeaponHolsterComponent* Holster() { return player_.GetUnitComponent<Units::WeaponHolsterComponent>(); }

    // A gun of `path`, its shots on the paused delayed calls, followed.
    // A gun for the holster is the holster's to destroy.
    Combat::Weapon* MakeGun(const char* path, bool forHolster) {
        Engine::GameObject* object = Engine::Instantiate(Engine::Resources::LoadTemplate(path));
        if (object == nullptr) return nullptr;
        if (!forHolster) made_.emplace_back(object);
        auto* weapon = object->GetComponent<Combat::Weapon>();
        if (weapon == nullptr) return nullptr;
        // Initialised for the player as a level initialises a weapon it
        // lays out to be picked up; the weapon's start executes it, and
        // taking it in hand equips it.
        weapon->Initialize(player_.GetUnitType(), false, false);
        FollowGun(*weapon, player_);
        return weapon;
    }

    void FollowGun(Combat::Weapon& weapon, const Units::BaseObject& holder) {
        if (auto* gun = dynamic_cast<Combat::GunAttackComponent*>(weapon.attackComponent.Get()))
            gun->Construct(&delayedCalls_);
        // Named by its holder and its key ("Player's weapon_pistol").
        const std::string name = std::string(NameOf(&holder)) + "'s " + weapon.weaponKey;
        subscriptions_.push_back(weapon.OnEquipped.Subscribe([this, name](Combat::Weapon* equipped) {
            Combat::BaseAttackComponent* attack = equipped->attackComponent.Get();
            lines_.Line("%s equipped: attack radius %.2f, damage %d, fire delay %.2f s, attacks left %d", name.c_str(),
                        Fixed(equipped->AttackRadius()), attack != nullptr ? attack->Damage : 0,
                        attack != nullptr ? Fixed(attack->FireDelay) : 0.0,
                        attack != nullptr ? attack->GetAttackCountLeft() : 0);
        }));
        subscriptions_.push_back(weapon.OnShot.Subscribe([this, name](Combat::Weapon* shot, bool) {
            auto* gun = dynamic_cast<Combat::GunAttackComponent*>(shot->attackComponent.Get());
            const Units::BaseObject* target = shot->Shooter() != nullptr ? shot->Shooter()->TargetUnit() : nullptr;
            lines_.Line("%s shoots at %s%s", name.c_str(), NameOf(target),
                        gun != nullptr && gun->CurrentDamageInfo().IsCritical() ? " (critical)" : "");
        }));
        subscriptions_.push_back(weapon.OnBeforeDamageDealToObject.Subscribe(
            [this, name](Engine::Transform* contact, Units::DamageableInfo info) {
                lines_.Line("%s bullet meets %s: damage %d, factor %.2f", name.c_str(),
                            contact != nullptr ? contact->gameObject()->name().c_str() : "none", info.damage,
                            Fixed(info.damageMultiplyFactor));
            }));
        subscriptions_.push_back(weapon.OnHit.Subscribe([this, name](const std::vector<Combat::HitInfo>& hits) {
            for (const Combat::HitInfo& hit : hits) {
                auto* target = hit.sceneObject ? hit.sceneObject->GetComponent<Units::BaseObject>() : nullptr;
                lines_.Line("%s hit %s: damage %d%s, health %s", name.c_str(), NameOf(target),
                            hit.damageableInfo.damage, hit.damageableInfo.isCritical ? " (critical)" : "",
                            target != nullptr ? Health(*target).c_str() : "none");
            }
        }));
        Engine::Ref<Combat::Weapon> held(&weapon);
        if (Combat::BaseAttackComponent* attack = weapon.attackComponent.Get())
            subscriptions_.push_back(attack->OnFiredEvent.Subscribe([this, name, held](float, int attacksLeft) {
                ++shots_;
                lines_.Line("%s fired: attacks left %d, durability %.2f", name.c_str(), attacksLeft,
                            held ? Fixed(held->Durability()) : 0.0);
            }));
    }

    void FollowPicks(Units::BaseObject& unit) {
        auto last = std::make_shared<std::string>();
        subscriptions_.push_back(unit.OnNewTargetEnemy.Subscribe([this, &unit, last](bool, bool) {
            const std::string now =
                std::string(NameOf(unit.NearestUnitToAim())) + "/" + NameOf(unit.NearestUnitToAttack());
            if (now == *last) return;
            *last = now;
            lines_.Line("%s: aim pick %s, fire pick %s", NameOf(&unit), NameOf(unit.NearestUnitToAim()),
                        NameOf(unit.NearestUnitToAttack()));
        }));
        subscriptions_.push_back(unit.OnUnitKilled.Subscribe([this](Units::BaseObject* u, Units::BaseObject* killer) {
            lines_.Line("OnUnitKilled %s, killer %s", NameOf(u), NameOf(killer));
        }));
    }

    void FollowWindows() {
        subscriptions_.push_back(UI::WindowManager::OnWindowShowed().Subscribe([this](UI::BaseWindow* window) {
            lines_.Line("window shown %s; bullets: %s", window->gameObject()->name().c_str(), Bullets().c_str());
        }));
        subscriptions_.push_back(UI::WindowManager::OnWindowHided().Subscribe([this](UI::BaseWindow* window) {
            lines_.Line("window hidden %s; bullets: %s", window->gameObject()->name().c_str(), Bullets().c_str());
        }));
    }

    void FollowHolster() {
        Units::WeaponHolsterComponent* holster = Holster();
        if (holster == nullptr) return;
        subscriptions_.push_back(holster->OnWeaponChangedInHolster.Subscribe(
            [this, holster](Units::IWeapon* weapon, Units::BaseWeaponHolster* slot) {
                lines_.Line("holster: slot %d <- %s", holster->IndexOf(slot), KeyOf(weapon).c_str());
            }));
        subscriptions_.push_back(
            holster->OnCurrentHolsterChanged.Subscribe([this, holster](Units::BaseWeaponHolster* slot) {
                lines_.Line("holster: current slot %d, in hand %s", holster->IndexOf(slot),
                            KeyOf(Hand() != nullptr ? Hand()->CurrentWeapon() : nullptr).c_str());
            }));
    }

    // The player turns toward `unit` by a short light push of the stick.
    void Face(const Units::BaseObject& unit) {
        glm::vec3 way = unit.Position() - player_.Position();
        way.y = 0.0f;
        if (glm::length(way) < 0.001f) return;
        way = glm::normalize(way);
        stick_.hold(glm::vec2(way.x, way.z) * 0.2f);
        Walk(6);
        stick_.release();
        Walk(1);
    }

    // Frames until `done` or `frames` passed; each frame the arena
    // camera's shake is watched.
    template <class Done>
    void WalkUntil(int frames, Done done) {
        for (int i = 0; i < frames && !done(); ++i) Walk(1);
    }
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            stick_.walk(1);
            WatchShake();
        }
    }

    // The noise of the game camera's active virtual camera: a line when a
    // shake starts and when it is over.
    void WatchShake() {
        const Level::GameCameraController* camera = Level::GameCameraController::IsCameraInstanceExist()
                                                        ? Level::GameCameraController::CameraInstance()
                                                        : nullptr;
        const Engine::CameraRig::VirtualCamera* active =
            camera != nullptr ? camera->CurrentActiveVirtualCamera() : nullptr;
        const auto* noise =
            active != nullptr ? active->gameObject()->GetComponent<Engine::CameraRig::CameraNoise>() : nullptr;
        const float gain = noise != nullptr ? noise->amplitudeGain : 0.0f;
        ++shakeFrames_;
        if (gain == shakeGain_) return;
        if (gain != 0.0f)
            lines_.Line("camera shakes: %s at amplitude %.2f", active->gameObject()->name().c_str(), Fixed(gain));
        else
            lines_.Line("camera shake over after %.2f s",
                        Fixed(static_cast<float>(shakeFrames_) * ScenarioLines::kFrame));
        shakeGain_ = gain;
        shakeFrames_ = 0;
    }

    // The pistol and the shotgun go into the holster; the pistol's attack
    // cycle shoots a zombie, then the shotgun is taken from the holster and
    // its fan shoots another.
    void PistolAndShotgun() {
        Units::WeaponHolsterComponent* holster = Holster();
        Units::UnitWeaponComponent* hand = Hand();
        if (holster == nullptr || hand == nullptr) {
            lines_.Line("guns: the player has no holster");
            return;
        }
        // The guns take the holster to themselves: what the player brought
        // into the level (its bat) leaves it first.
        EmptyHolster(player_, &lines_);
        FollowHolster();
        Combat::Weapon* pistol = MakeGun("weapons/pistol", true);
        Combat::Weapon* shotgun = MakeGun("weapons/shotgun", true);
        if (pistol == nullptr || shotgun == nullptr) return;
        lines_.Line("player picks up %s", pistol->weaponKey.c_str());
        hand->PickWeapon(pistol, false);
        lines_.Line("player picks up %s", shotgun->weaponKey.c_str());
        hand->PickWeapon(shotgun, false);
        TakeFromHolster(*holster, *pistol);
        Walk(30);
        if (!FightTarget("gun_target_a", kArea + glm::vec3(-10.0f, 0.0f, -3.0f))) return;
        Walk(30);

        TakeFromHolster(*holster, *shotgun);
        Walk(30);
        if (!FightTarget("gun_target_b", kArea + glm::vec3(-10.0f, 0.0f, -4.5f))) return;
        Walk(60);
    }

    // The player takes the gun out of the holster slot that holds it.
    void TakeFromHolster(Units::WeaponHolsterComponent& holster, Combat::Weapon& gun) {
        for (const auto& slot : holster.WeaponHolders())
            if (!slot->IsEmpty() && slot->Weapon() == static_cast<Units::IWeapon*>(&gun)) {
                lines_.Line("player takes %s from the holster", gun.weaponKey.c_str());
                holster.SetCurrentWeaponHolster(slot.get(), true);
            }
    }

    // A plain zombie comes at the player, who walks and shoots until it dies
    // or the fight runs out of frames; false when the zombie cannot be made.
    bool FightTarget(const char* name, const glm::vec3& at) {
        Engine::Ref<Units::Enemy> target(SpawnScenarioZombie(made_, "units/Zombie", name, at, 180.0f));
        if (!target) return false;
        FollowPicks(*target);
        lines_.Line("%s at %s, health %s", name, Vector(target->Position()).c_str(), Health(*target).c_str());
        WalkUntil(kMaxFightFrames, [&] { return !target || !target->IsAlive; });
        lines_.Line("%s: alive %s; player health %s", name, target && target->IsAlive ? "yes" : "no",
                    Health(player_).c_str());
        return true;
    }

    // A zombie gunner stands behind the wall; the player, on the other side,
    // turns to it and holds its shotgun at it. The wall takes the player's pellets and the
    // gunner holds fire; the player walks out by the stick and both fire.
    void Gunner() {
        PlaceUnit(player_, kArea + glm::vec3(0.0f, 0.0f, 4.0f));
        Engine::Ref<Units::Enemy> gunner(SpawnScenarioZombie(made_, "units/ZombieGunner", "zombie_gunner",
                                                             kArea + glm::vec3(0.0f, 0.0f, 9.5f), 180.0f));
        if (!gunner) return;
        FollowPicks(*gunner);
        Units::IWeapon* held = gunner->GetUnitWeaponComponent()->CurrentWeapon();
        if (auto* gun = dynamic_cast<Combat::Weapon*>(held)) FollowGun(*gun, *gunner);
        // Whichever way the last fight left the player, it turns to the
        // gunner: its aim takes only a unit in front of it.
        Face(*gunner);
        lines_.Line("zombie_gunner at %s holding %s, the wall between it and the player at %s",
                    Vector(gunner->Position()).c_str(), KeyOf(held).c_str(), Vector(player_.Position()).c_str());
        const int before = shots_;
        Walk(120);
        const auto* gun = dynamic_cast<Combat::GunAttackComponent*>(
            held != nullptr ? dynamic_cast<Combat::Weapon*>(held)->attackComponent.Get() : nullptr);
        lines_.Line(
            "zombie_gunner: %.2f from the player, %d shots in 2.00 s, its gun can fire at the player %s; "
            "player health %s",
            Fixed(FlatDistance(*gunner, player_)), shots_ - before,
            gun != nullptr && gun->CanFireToUnit(&player_) ? "yes" : "no", Health(player_).c_str());
        // The player steps out from behind the wall.
        stick_.hold(glm::vec2(1.0f, 0.0f));
        WalkUntil(kMaxFightFrames, [&] { return player_.Position().x > kArea.x + 1.6f; });
        stick_.release();
        lines_.Line("player: stick released at %s, the line to zombie_gunner clear",
                    Vector(player_.Position()).c_str());
        Face(*gunner);
        WalkUntil(kMaxFightFrames, [&] { return !gunner || !gunner->IsAlive || !player_.IsAlive; });
        lines_.Line("zombie_gunner: alive %s; player health %s", gunner && gunner->IsAlive ? "yes" : "no",
                    Health(player_).c_str());
        Walk(60);
    }

    // The rocket launcher in hand; two zombies come on side by side. While
    // the rocket flies the settings window pauses the game.
    void Rocket() {
        Units::UnitWeaponComponent* hand = Hand();
        Combat::Weapon* launcher = MakeGun("weapons/rocket_launcher", false);
        if (hand == nullptr || launcher == nullptr) return;
        PlaceUnit(player_, kArea + glm::vec3(10.0f, 0.0f, -10.0f));
        lines_.Line("player: ChangeWeapon to %s", launcher->weaponKey.c_str());
        hand->ChangeWeapon(launcher);
        Walk(30);
        Engine::Ref<Units::Enemy> left(SpawnScenarioZombie(made_, "units/Zombie", "rocket_target_a",
                                                           kArea + glm::vec3(9.4f, 0.0f, -1.5f), 180.0f));
        Engine::Ref<Units::Enemy> right(SpawnScenarioZombie(made_, "units/Zombie", "rocket_target_b",
                                                            kArea + glm::vec3(11.0f, 0.0f, -1.0f), 180.0f));
        if (!left || !right) return;
        FollowPicks(*left);
        FollowPicks(*right);
        lines_.Line("rocket_target_a at %s, rocket_target_b at %s", Vector(left->Position()).c_str(),
                    Vector(right->Position()).c_str());
        Face(*left);
        const int before = shots_;
        WalkUntil(kMaxFightFrames, [&] { return shots_ > before; });
        Walk(10);
        lines_.Line("bullets: %s", Bullets().c_str());
        UI::WindowManager* windows = UI::WindowManager::Instance();
        lines_.Line("the window manager shows the settings window");
        windows->ShowWindow<Windows::SettingsWindow>();
        Walk(60);
        lines_.Line("after 1.00 s open, bullets: %s", Bullets().c_str());
        lines_.Line("the window manager hides the settings window");
        windows->Hide<Windows::SettingsWindow>();
        Walk(1);
        lines_.Line("bullets: %s", Bullets().c_str());
        WalkUntil(kMaxFightFrames, [&] { return Bullets() == "none"; });
        Walk(30);
        lines_.Line("rocket_target_a: alive %s, health %s; rocket_target_b: alive %s, health %s",
                    left && left->IsAlive ? "yes" : "no", left ? Health(*left).c_str() : "none",
                    right && right->IsAlive ? "yes" : "no", right ? Health(*right).c_str() : "none");
        player_.EnableReacting(false);
        Walk(60);
    }

    ScenarioLines& lines_;
    Units::BaseUnit& player_;
    Core::PausedDelayedCallsManager& delayedCalls_;
    const AiScenarioStick& stick_;
    std::vector<Engine::Subscription> subscriptions_;
    std::vector<Engine::Ref<Engine::GameObject>> made_;
    Engine::Ref<Combat::Weapon> previous_;  // in hand before this part
    int shots_ = 0;
    float shakeGain_ = 0.0f;  // the camera noise's gain last seen
    int shakeFrames_ = 0;     // frames since it changed
};

}  // namespace

void RunGunsScenario(ScenarioLines& lines, Units::BaseUnit& player, Core::PausedDelayedCallsManager& delayedCalls,
                     const AiScenarioStick& stick) {
    const glm::vec3 start = player.Position();
    {
        GunsPart part(lines, player, delayedCalls, stick);
        part.Run();
    }
    stick.release();
    PlaceUnit(player, start);
    stick.walk(1);
}

}  // namespace Game
