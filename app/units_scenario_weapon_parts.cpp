/*
 * Sets up a temporary stage around the player, runs one drop and take-back of a weapon on it, then
 * hands the stage to the further weapon steps. Run first adds to the scene container the services
 * it lacks, since the weapons look them up there, and only then makes the floor and starts the
 * pick. The event handlers and the step share one counter: a handler raises it while the step
 * polls it frame by frame. Cleanup sits in the destructor, so it also happens when Run leaves
 * early.
 */
#include "app/units_scenario_weapon_parts.hpp"

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "app/units_scenario_weapons_more.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_components/pickable_weapon_component.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "units/healable_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {
namespace {

// The area of this part, far from the other parts' units.
const glm::vec3 kArea(-40.0f, 0.0f, -120.0f);

// The longest a walk or wait of this part lasts (twelve seconds).
constexpr int kMaxFrames = 720;

using FyrnCommon::SoundManager::SoundManager;

// Meant to be built, run once and dropped within one call. It borrows the player and puts him back
// with the weapon he held before, if that weapon still exists.
class WeaponPartsPart {
public:
    WeaponPartsPart(ScenarioLines& lines, Units::MainCharacter& player, Core::PausedDelayedCallsManager& delayedCalls,
                    const AiScenarioStick& stick)
        : lines_(lines), player_(player), delayedCalls_(delayedCalls), stick_(stick) {}

    // The order matters. The subscriptions go first, so that emptying the holster and destroying
    // objects write no more lines through handlers that use this object. The old weapon comes back
    // once the holster is empty. The global container is reset only if this part installed its
    // own, because a scene's container has to stay in place.
    ~WeaponPartsPart() {
        subscriptions_.clear();
        EmptyHolster(player_);
        if (Units::UnitWeaponComponent* hand = player_.GetUnitWeaponComponent(); hand != nullptr && previous_)
            hand->ChangeWeapon(previous_.Get());
        // A weapon or other object in the list may be gone by now, so each reference is tested
        // before it is destroyed.
        for (const auto& object : made_)
            if (object) Engine::Destroy(object.Get());
        if (ownsContainer_) Core::GameExtensions::SetContainer(nullptr);
    }

    void Run() {
        // The level's services the weapons find (a level's scene container
        // binds them): the collider spawner of the pick triggers, the sound
        // manager (the content's, whose plays the audio device records) and
        // the notification manager of the floating texts; a
        // container of this part's own holds what the scene's lacks.
        Engine::DI::DiContainer* container = Core::GameExtensions::Container();
        // container_ is a member, so the pointer set here is valid until the destructor takes it
        // back.
        if (container == nullptr) {
            container = &container_;
            Core::GameExtensions::SetContainer(container);
            ownsContainer_ = true;
        }
        // Each service is looked up first and bound only when missing, so a scene's own binding is
        // never replaced.
        if (container->TryResolve<Combat::ColliderSpawner>() == nullptr) {
            spawner_ = std::make_unique<Combat::ColliderSpawner>(
                Engine::Resources::Load<Combat::ColliderSpawnerConfig>("ColliderSpawnerConfig"));
            container->Bind<Combat::ColliderSpawner>().FromInstance(spawner_.get());
        }
        notifications_ = container->TryResolve<Level::InGameNotificationManager>();
        if (notifications_ == nullptr) {
            // The game scene's notifications, with their text templates.
            Engine::GameObject* notices = Engine::Resources::LoadTemplate("ui/notifications/InGameNotifications");
            Engine::GameObject* notificationsObject = notices != nullptr ? Engine::Instantiate(notices) : nullptr;
            auto* made = notificationsObject != nullptr
                             ? notificationsObject->GetComponent<Level::InGameNotificationManager>()
                             : nullptr;
            // Two cases end here: the template gave an object without the manager, or there was no
            // object at all. The first gets the component added to the object it has; the second
            // gets a bare object, which has no text templates from the scene.
            if (made == nullptr) {
                if (notificationsObject == nullptr)
                    notificationsObject = Engine::GameObject::Create("WeaponPartsNotifications");
                made = notificationsObject->AddComponent<Level::InGameNotificationManager>();
            }
            made_.emplace_back(notificationsObject);
            notifications_ = made;
            container->Bind<Level::InGameNotificationManager>().FromInstance(made);
        }
        // A manager that is already running is used as it is; a second one is not made.
        if (SoundManager::Instance() == nullptr)
            if (Engine::GameObject* soundsTemplate = Engine::Resources::LoadTemplate("core/SoundManager"))
                made_.emplace_back(Engine::Instantiate(soundsTemplate));
        // Instance is asked again because the lines above may just have made the manager. It can
        // still be null when there is no template, and then nothing is bound.
        if (SoundManager* sounds = SoundManager::Instance();
            sounds != nullptr && container->TryResolve<SoundManager>() == nullptr)
            container->Bind<SoundManager>().FromInstance(sounds);
        // The result is dropped on purpose: plays recorded before this point do not belong in the
        // sounds line of the pick.
        TakeRecordedSoundPlays();

        Units::UnitWeaponComponent* hand = player_.GetUnitWeaponComponent();
        // The later code uses the hand and the holster without testing them again, here and in the
        // further steps, so a player without either must not get past this check.
        if (hand == nullptr || player_.GetUnitComponent<Units::WeaponHolsterComponent>() == nullptr) {
            lines_.Line("weapon parts: the player has no holster");
            return;
        }
        made_.emplace_back(MakeScenarioFloor("WeaponPartsFloor", kArea, 40.0f, 40.0f));
        // Taken before the holster is emptied, or there would be nothing to give back. An empty
        // hand leaves the reference empty and the destructor then skips the change.
        previous_ = Engine::Ref<Combat::Weapon>(dynamic_cast<Combat::Weapon*>(hand->CurrentWeapon()));
        stick_.release();
        PlaceUnit(player_, kArea + glm::vec3(0.0f, 0.0f, -12.0f));
        if (auto* healable = player_.GetUnitComponent<Units::HealableUnitComponent>()) healable->AddHealth(100.0f);
        lines_.Line("weapon parts: player at %s, health %s", Vector(player_.Position()).c_str(),
                    Health(player_).c_str());
        EmptyHolster(player_, &lines_);

        PickUpDropped();
        lines_.Line("the pick: sounds [%s]", TakeRecordedSoundPlays().c_str());
        stick_.release();
        // The further steps work on the same player, stick and floor area, and they add what they
        // make to the list handed over here.
        WeaponPartsFloor floor{lines_, player_, stick_, delayedCalls_, notifications_.Get(), kArea, made_};
        if (player_.IsAlive) RunMoreWeaponSteps(floor);
        stick_.release();
        lines_.Line("weapon parts: player health %s", Health(player_).c_str());
    }

private:
    Units::UnitWeaponComponent* Hand() { return player_.GetUnitWeaponComponent(); }
    std::string InHand() {
        Units::IWeapon* weapon = Hand()->CurrentWeapon();
        return weapon != nullptr ? weapon->WeaponKey() : std::string("none");
    }

    // Must be called before the drop, or the first pickability change would be missed. The key is
    // copied into the handlers and the weapon is held by a tested reference, so a late event does
    // not read a weapon that is gone.
    void FollowPick(Combat::Weapon& weapon) {
        const std::string key = weapon.weaponKey;
        auto* pick = weapon.GetWeaponComponent<Combat::PickableWeaponComponent>();
        if (pick == nullptr) return;
        const Engine::Ref<Combat::Weapon> weaponRef(&weapon);
        subscriptions_.push_back(weapon.OnIsPickableChanged.Subscribe([this, key, weaponRef](bool isPickable) {
            lines_.Line("%s pickable %s at %s", key.c_str(), isPickable ? "yes" : "no",
                        weaponRef ? Vector(weaponRef->transform()->position()).c_str() : "none");
        }));
        subscriptions_.push_back(pick->OnPickUp.Subscribe([this, key](Combat::PickableWeaponComponent* picked) {
            // This count is what ends the wait in PickUpDropped.
            ++picks_;
            lines_.Line("OnPickUp %s after the stand-still pick, picked once %s", key.c_str(),
                        picked->WasPickableOnce() ? "yes" : "no");
        }));
    }

    // Walks by the stick until the player is within `reach` of the point,
    // then stands; the frames it took.
    int WalkTo(const glm::vec3& point, float reach) { return WalkByStickTo(player_, stick_, point, reach, kMaxFrames); }
    template <class Done>
    int Wait(Done done) {
        // The condition is tested before each frame, so one that already holds returns 0. If it
        // first holds after the 45th frame the result is 45. A result of 720 usually means that
        // the time ran out, and the caller has to look at the state to know.
        int frame = 0;
        for (; frame < kMaxFrames && !done(); ++frame) stick_.walk(1);
        return frame;
    }
    // The throwing axe leaves the hand, lies on the floor until it is
    // pickable, and the player takes it back by standing beside it.
    void PickUpDropped() {
        Combat::Weapon* axe = MakeHolderWeapon(player_, "weapons/throwing_axe", "weapon parts", lines_);
        if (axe == nullptr) return;
        Engine::Ref<Combat::Weapon> axeRef(axe);
        FollowPick(*axe);
        PickUpIntoHand(player_, *axe, lines_);
        lines_.Line("player drops %s", axe->weaponKey.c_str());
        // Reset after the axe has gone into the hand, so that a pick counted earlier cannot end
        // the wait for the one after the drop.
        picks_ = 0;
        Hand()->RemoveWeapon(axe, Units::WeaponSwitchType::Drop);
        // The drop may end the weapon. The plain pointer is used below only after this test.
        if (!axeRef) return;
        // A dropped weapon is no longer in the holster, so EmptyHolster would not reach it if the
        // pick failed. The list lets the destructor remove it.
        made_.emplace_back(axe->gameObject());
        lines_.Line("%s lies at %s, pickable %s, in hand %s", axe->weaponKey.c_str(),
                    Vector(axe->transform()->position()).c_str(), axe->IsPickable() ? "yes" : "no", InHand().c_str());
        WalkTo(axe->transform()->position(), 0.5f);
        // The stick was let go by WalkTo, so these frames are spent standing, which the pick
        // needs. Without a pick the wait ends after 720 frames and the line below still reports
        // what is in the hand.
        const int frames = Wait([&] { return picks_ > 0; });
        lines_.Line("player stood %d frames beside it; in hand %s", frames, InHand().c_str());
        EmptyHolster(player_, &lines_);
    }

    ScenarioLines& lines_;
    Units::MainCharacter& player_;
    Core::PausedDelayedCallsManager& delayedCalls_;
    const AiScenarioStick& stick_;
    Engine::DI::DiContainer container_;
    // True only when the scene had no container and container_ stands in for it.
    bool ownsContainer_ = false;
    int picks_ = 0;
    std::unique_ptr<Combat::ColliderSpawner> spawner_;
    Engine::Ref<Level::InGameNotificationManager> notifications_;
    Engine::Ref<Combat::Weapon> previous_;
    std::vector<Engine::Ref<Engine::GameObject>> made_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace

void RunWeaponPartsScenario(ScenarioLines& lines, Units::MainCharacter& player,
                            Core::PausedDelayedCallsManager& delayedCalls, const AiScenarioStick& stick) {
    // The part is a local, so its cleanup is done before this function returns.
    WeaponPartsPart part(lines, player, delayedCalls, stick);
    part.Run();
}

}  // namespace Game
