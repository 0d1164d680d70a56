/*
 * Plays four weapon steps one after another on a borrowed floor and writes what the weapons'
 * events report. A step readies a weapon, subscribes to its events, moves the player by the stick
 * and then polls flags that the handlers set, one frame at a time and with a limit, so a missing
 * event cannot hang the run. The steps that bring zombies switch the player's reacting on for the
 * fight and finish in EndStep, which clears the floor for the next one. Global settings, the clock
 * and the death forces, are put back by small guard objects on whichever path a step leaves.
 */
#include "app/units_scenario_weapons_more.hpp"

#include <string>

#include "app/units_scenario.hpp"
#include "app/units_scenario_setup.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/object_in_parts.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_components/drop_parts_component.hpp"
#include "combat/weapon_components/overheat_weapon_component.hpp"
#include "combat/weapon_components/pickable_weapon_component.hpp"
#include "combat/weapon_components/stick_breaking_parts_weapon_component.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level/presets/weapon_preset.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/clock.hpp"
#include "platform/ui/text.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "units/body_part_bone.hpp"
#include "units/enemy.hpp"
#include "units/healable_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {
namespace {

// The longest a walk, a fight or a wait of these steps lasts (twelve seconds).
constexpr int kMaxFrames = 720;

// An empty hand is a normal result here and reads "none" in the lines.
std::string KeyOf(const Units::IWeapon* weapon) { return weapon != nullptr ? weapon->WeaponKey() : "none"; }

const char* StateName(Combat::OverheatWeaponComponent::OverheatState state) {
    switch (state) {
        case Combat::OverheatWeaponComponent::OverheatState::Overheat:
            return "overheated";
        case Combat::OverheatWeaponComponent::OverheatState::Cooldown:
            return "cooling";
        // States other than the two above read as "none", the cooled-down state among them.
        default:
            return "none";
    }
}

class MoreWeaponSteps {
public:
    // Apart from the area and the notifications pointer, what comes from the floor is kept by
    // reference, so the floor has to outlive this object.
    explicit MoreWeaponSteps(WeaponPartsFloor& floor)
        : lines_(floor.lines),
          player_(floor.player),
          stick_(floor.stick),
          delayedCalls_(floor.delayedCalls),
          notifications_(floor.notifications),
          area_(floor.area),
          made_(floor.made) {}

    // Covers the steps that return early without EndStep: reacting is off and the holster is empty
    // afterwards in any case. The subscriptions are dropped first, so this last emptying writes no
    // event lines.
    ~MoreWeaponSteps() {
        subscriptions_.clear();
        player_.EnableReacting(false);
        EmptyHolster(player_);
    }

    void Run() {
        // Without a notification manager the steps still run, just without the lines for shown
        // texts. This subscription lasts for the whole run, across the steps.
        if (notifications_ != nullptr)
            subscriptions_.push_back(notifications_->OnTextShown.Subscribe(
                [this](UI::TextNotificationItem* item, Level::NotificationItemType type) {
                    // An item without a text field is still reported, with an empty text.
                    const Engine::UI::Text* field = item != nullptr ? item->textField.Get() : nullptr;
                    lines_.Line("text shown: \"%s\" (%s)", field != nullptr ? field->text().c_str() : "",
                                std::string(Engine::EnumName(type)).c_str());
                }));
        RewardPick();
        lines_.Line("the reward weapon: sounds [%s]", TakeRecordedSoundPlays().c_str());
        // Each step after the first needs a living player, since a fight may kill him. The sounds
        // line is written even when its step was skipped, so the output keeps the same headings.
        if (player_.IsAlive) Minigun();
        lines_.Line("the minigun: sounds [%s]", TakeRecordedSoundPlays().c_str());
        if (player_.IsAlive) WornAxe();
        lines_.Line("the worn axe: sounds [%s]", TakeRecordedSoundPlays().c_str());
        if (player_.IsAlive) StuckArm();
        lines_.Line("the stuck arm: sounds [%s]", TakeRecordedSoundPlays().c_str());
        stick_.release();
    }

private:
    Units::UnitWeaponComponent* Hand() { return player_.GetUnitWeaponComponent(); }
    std::string InHand() { return KeyOf(Hand()->CurrentWeapon()); }

    void Heal() {
        if (auto* healable = player_.GetUnitComponent<Units::HealableUnitComponent>()) healable->AddHealth(100.0f);
    }

    // Walks by the stick until the player is within `reach` of the point,
    // then stands; the frames it took.
    int WalkTo(const glm::vec3& point, float reach) { return WalkByStickTo(player_, stick_, point, reach, kMaxFrames); }
    template <class Done>
    int Wait(Done done, int frames = kMaxFrames) {
        // The limit can be set per call. With a condition that is never true this is a plain
        // delay: a limit of 120 runs 120 frames, two seconds at sixty frames a second. Otherwise
        // the result is the number of frames run before the condition held, 0 if it held at once.
        int frame = 0;
        for (; frame < frames && !done(); ++frame) stick_.walk(1);
        return frame;
    }

    void FollowPick(Combat::Weapon& weapon) {
        auto* pick = weapon.GetWeaponComponent<Combat::PickableWeaponComponent>();
        if (pick == nullptr) return;
        // The key is copied because the handler stays subscribed until this object is destroyed,
        // which may be later than the weapon.
        const std::string key = weapon.weaponKey;
        subscriptions_.push_back(pick->OnPickUp.Subscribe([this, key](Combat::PickableWeaponComponent* picked) {
            ++picks_;
            lines_.Line("OnPickUp %s, picked once %s", key.c_str(), picked->WasPickableOnce() ? "yes" : "no");
        }));
    }

    // A zombie `ahead` metres in front of the floor's line of the player,
    // facing it; it joins the step's zombies. None when it cannot be made.
    Units::Enemy* Zombie(const char* path, const char* name, float ahead) {
        // The place is counted from where the player stands now, along positive z: with 7 metres
        // ahead and the player at z -132 the zombie stands at z -125. The turn of 180 degrees
        // makes it look back at him.
        Units::Enemy* zombie =
            SpawnScenarioZombie(made_, path, name, player_.Position() + glm::vec3(0.0f, 0.0f, ahead), 180.0f);
        if (zombie == nullptr) return nullptr;
        // Its guns wait on the scene's paused delayed calls, as a level's do.
        for (Combat::GunAttackComponent* gun : zombie->GetComponentsInChildren<Combat::GunAttackComponent>(true))
            gun->Construct(&delayedCalls_);
        // Kept apart from the floor's list so that EndStep can remove this step's zombies at once
        // and not leave them for the next step.
        stepZombies_.emplace_back(zombie);
        lines_.Line("%s at %s, health %s", name, Vector(zombie->Position()).c_str(), Health(*zombie).c_str());
        return zombie;
    }
    // The player walks by the stick toward the unit until it is within
    // `reach`, so that it faces it, and stands.
    void Approach(const Units::BaseObject& unit, float reach) {
        WalkTo(unit.Position(), reach);
        lines_.Line("player: stick released %.2f from %s", Fixed(FlatDistance(player_.Position(), unit.Position())),
                    NameOf(&unit));
    }
    // The player turns toward the unit by a short light push of the stick
    // and stands.
    void Face(const Units::BaseObject& unit) {
        // With both at the same place there is no direction to push the stick in, so the player is
        // left as he faces.
        if (FlatDistance(player_.Position(), unit.Position()) < 0.001f) return;
        // One fifth of the full push for six frames, a tenth of a second, turns the player while
        // moving him very little. The frame after the release lets him come to a stop before the
        // caller goes on.
        stick_.hold(Toward(player_.Position(), unit.Position(), 0.2f));
        stick_.walk(6);
        stick_.release();
        stick_.walk(1);
    }
    // The end of a step: reacting off, the step's zombies (and their
    // bodies) gone, the holster emptied.
    void EndStep() {
        // Reacting goes off first, so that the player does not start another attack while the
        // zombies and the weapons are being taken away.
        player_.EnableReacting(false);
        stick_.release();
        for (const auto& zombie : stepZombies_)
            if (zombie) Engine::Destroy(zombie->gameObject());
        stepZombies_.clear();
        stick_.walk(1);
        EmptyHolster(player_, &lines_);
    }

    // The reward bat lies where a weapon preset laid it out. The player
    // stands beside it; the completed pick asks for the rewarded ad, and the
    // bat comes into the hand when the ad closes rewarded. Dropped and
    // picked again, it asks for no ad.
    void RewardPick() {
        // One ads object serves both picks, so its count of closed ads runs on. If the first pick
        // shows 1, the second must show 1 again when no further ad was asked for.
        ScenarioAds ads(lines_);
        if (!ads.Ready()) {
            lines_.Line("reward weapon: the ad facade is not ready");
            return;
        }
        Engine::GameObject* batTemplate = Engine::Resources::LoadTemplate("weapons/bat");
        Engine::GameObject* presetObject = Engine::GameObject::Create("RewardWeaponPreset");
        made_.emplace_back(presetObject);
        // With the area at (-40, 0, -120) the preset stands at (-36, 0, -128), four metres to the
        // side and four ahead of the place where the player was put at the start.
        presetObject->transform()->SetPosition(area_ + glm::vec3(4.0f, 0.0f, -8.0f));
        auto* preset = presetObject->AddComponent<Level::WeaponPreset>();
        preset->saveKey = "units_reward_bat";
        preset->weaponLink.weapon = batTemplate != nullptr ? batTemplate->GetComponent<Combat::Weapon>() : nullptr;
        // Has to be set before the weapon is created, as the preset makes the weapon from its own
        // settings.
        preset->isRewarded = true;
        if (!preset->TryCreateWeapon()) {
            lines_.Line("reward weapon: the preset made no weapon");
            return;
        }
        Combat::Weapon* reward = preset->Weapon();
        const Engine::Ref<Combat::Weapon> rewardRef(reward);
        // The preset's weapon is an object of its own, so it goes on the list beside the preset.
        made_.emplace_back(reward->gameObject());
        FollowPick(*reward);
        stick_.walk(1);
        lines_.Line("reward %s lies at %s, pickable %s, reward %s", reward->weaponKey.c_str(),
                    Vector(reward->transform()->position()).c_str(), reward->IsPickable() ? "yes" : "no",
                    reward->IsPickableByReward() ? "yes" : "no");
        picks_ = 0;
        WalkTo(reward->transform()->position(), 0.5f);
        // The wait also ends when the weapon disappears, since no pick could follow then.
        int frames = Wait([&] { return picks_ > 0 || !rewardRef; });
        lines_.Line("player stood %d frames beside it; ads closed %d; in hand %s", frames, ads.Closes(),
                    InHand().c_str());
        // The second half needs a weapon that was really picked up. Without that there is nothing
        // in the hand to drop.
        if (!rewardRef || picks_ == 0) return;

        lines_.Line("player drops %s", reward->weaponKey.c_str());
        Hand()->RemoveWeapon(reward, Units::WeaponSwitchType::Drop);
        if (!rewardRef) return;
        // Just after the drop the weapon may not be pickable yet, and walking about before that
        // would test nothing.
        Wait([&] { return !rewardRef || reward->IsPickable(); });
        if (!rewardRef) return;
        lines_.Line("%s lies at %s, pickable %s", reward->weaponKey.c_str(),
                    Vector(reward->transform()->position()).c_str(), reward->IsPickable() ? "yes" : "no");
        // The player steps out of the pick trigger and back in: standing
        // where the weapon fell, it was in the trigger before it was made.
        picks_ = 0;
        // The aim is three metres to the side and the walk stops within half a metre of it, so the
        // player ends at least 2.5 metres from the weapon if he gets there.
        WalkTo(reward->transform()->position() + glm::vec3(3.0f, 0.0f, 0.0f), 0.5f);
        // The weapon is tested again after each stretch of frames, because the plain pointer is
        // used in the next line.
        if (!rewardRef) return;
        WalkTo(reward->transform()->position(), 0.5f);
        frames = Wait([&] { return picks_ > 0 || !rewardRef; });
        lines_.Line("player stood %d frames beside it; ads closed %d; in hand %s", frames, ads.Closes(),
                    InHand().c_str());
        EmptyHolster(player_, &lines_);
    }

    // The minigun and the bat go into the holster, the minigun into the
    // hand; the player walks up to one zombie after another until the
    // minigun overheats. The bat is taken out while the minigun is hot and
    // the minigun comes back a second later (on the scenario's clock) still
    // overheated; then it cools.
    void Minigun() {
        // With a manual clock the time away from the hand is set by the step itself and does not
        // depend on how fast the frames run on the machine.
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::Clock::SetSource(clock);
        // Gives the default clock back on each way out, the early returns included. It is declared
        // before the subscriptions and so is destroyed after them.
        struct RestoreClock {
            ~RestoreClock() { Engine::Clock::SetSource(nullptr); }
        } restoreClock;
        Heal();
        Combat::Weapon* bat = MakeHolderWeapon(player_, "weapons/bat", "minigun", lines_);
        Combat::Weapon* minigun = MakeHolderWeapon(player_, "weapons/minigun", "minigun", lines_);
        if (bat == nullptr || minigun == nullptr) return;
        auto* overheat = minigun->GetWeaponComponent<Combat::OverheatWeaponComponent>();
        Combat::BaseAttackComponent* attack = minigun->attackComponent.Get();
        if (overheat == nullptr || attack == nullptr) {
            lines_.Line("minigun: no overheat");
            return;
        }
        // The minigun's attack gets the same delayed calls as the zombies' guns. An attack of
        // another kind is left as it is.
        if (auto* gun = dynamic_cast<Combat::GunAttackComponent*>(attack)) gun->Construct(&delayedCalls_);
        const Engine::Ref<Combat::Weapon> minigunRef(minigun);
        // Both are captured by reference in the handlers below and polled by the loop, so they
        // must outlive the subscriptions. Locals are destroyed in reverse order, which is why the
        // vector comes after them.
        int shots = 0;
        bool overheated = false;
        // Goes before the counts its handlers write.
        std::vector<Engine::Subscription> followed;
        followed.push_back(attack->OnFiredEvent.Subscribe([&](float, int) {
            ++shots;
            lines_.Line("weapon_minigun fired at %s: attacks to overheat %.2f", NameOf(player_.NearestUnitToAttack()),
                        Fixed(overheat->CurrentAttacksCount()));
        }));
        followed.push_back(minigun->OnOverheated.Subscribe([&] {
            overheated = true;
            lines_.Line("OnOverheated weapon_minigun: shooting blocked %s",
                        minigunRef && minigunRef->IsOverheated() ? "yes" : "no");
        }));
        PickUpIntoHand(player_, *bat, lines_);
        // The minigun goes second so that it is the one left in the hand, with the bat waiting in
        // the holster.
        PickUpIntoHand(player_, *minigun, lines_);
        player_.EnableReacting(true);
        lines_.Line("minigun: player at %s, health %s, reacting on", Vector(player_.Position()).c_str(),
                    Health(player_).c_str());
        Engine::Ref<Units::Enemy> zombie;
        // Four zombies at most, one at a time. The loop stops as soon as the weapon overheats or
        // the player dies, so fewer may appear. Those already beaten stay on the step's list until
        // EndStep.
        for (int n = 0; n < 4 && !overheated && player_.IsAlive; ++n) {
            const std::string name = "minigun_target_" + std::to_string(n + 1);
            zombie = Engine::Ref<Units::Enemy>(Zombie("units/ZombieGunner", name.c_str(), 7.0f));
            if (!zombie) break;
            Face(*zombie);
            // Ten seconds at most for each zombie, so the whole fight is bounded at 2400 frames of
            // waiting, forty seconds.
            Wait([&] { return overheated || !zombie || !zombie->IsAlive; }, 600);
            // The zombie's object may already be gone after its death; it then counts as not alive
            // and its health reads "none".
            lines_.Line("%s: alive %s, health %s", name.c_str(), zombie && zombie->IsAlive ? "yes" : "no",
                        zombie ? Health(*zombie).c_str() : "none");
        }
        lines_.Line("minigun: %d shots, overheated %s", shots, overheated ? "yes" : "no");
        if (overheated && minigunRef) {
            // The holster change while hot.
            auto* holster = player_.GetUnitComponent<Units::WeaponHolsterComponent>();
            // Finds the slot that holds the weapon and makes it the current one. The slots store
            // the weapon interface, so the weapon is cast to that type before the pointers are
            // compared. A weapon that is in no slot changes nothing and writes no line.
            auto take = [&](Combat::Weapon& weapon) {
                for (const auto& slot : holster->WeaponHolders())
                    if (!slot->IsEmpty() && slot->Weapon() == static_cast<Units::IWeapon*>(&weapon)) {
                        lines_.Line("player takes %s from the holster", weapon.weaponKey.c_str());
                        holster->SetCurrentWeaponHolster(slot.get(), true);
                    }
            };
            // Reacting is off so that no new attack adds to the heat while the weapons are being
            // exchanged.
            player_.EnableReacting(false);
            take(*bat);
            lines_.Line("minigun holstered: cool-down factor %.2f", Fixed(minigun->CoolDownFactor()));
            // The manual clock is moved by one second and then sixty frames are run, so both
            // measures of time agree on the second that the minigun spends in the holster.
            clock->Advance(Engine::TimeSpan::FromSeconds(1.0));
            stick_.walk(60);
            take(*minigun);
            lines_.Line("minigun back after 1.00 s away: shooting blocked %s, %s, attacks to overheat %.2f",
                        minigun->IsOverheated() ? "yes" : "no", StateName(overheat->State()),
                        Fixed(overheat->CurrentAttacksCount()));
            // Ends when shooting is no longer blocked. The heat and the glow may still be above
            // zero then, which is why both are read again after 120 more frames.
            const int frames = Wait([&] { return !minigunRef || !minigun->IsOverheated(); });
            lines_.Line("minigun cooled after %d more frames: %s, attacks to overheat %.2f, glow %.2f", frames,
                        StateName(overheat->State()), Fixed(overheat->CurrentAttacksCount()),
                        Fixed(overheat->RednessFactor()));
            Wait([] { return false; }, 120);
            lines_.Line("minigun 2.00 s later: attacks to overheat %.2f, glow %.2f",
                        Fixed(overheat->CurrentAttacksCount()), Fixed(overheat->RednessFactor()));
        }
        // The manual clock is still in place here, because the guard acts only when the function
        // returns.
        EndStep();
    }

    // An axe with two swings left: a zombie comes, the second swing is its
    // last; the axe breaks, its main piece stays in the hand for a moment,
    // and the pieces sink.
    void WornAxe() {
        Heal();
        // Made directly and not through MakeHolderWeapon, because this step needs its own
        // durability in place before Initialize.
        Engine::GameObject* object = Engine::Instantiate(Engine::Resources::LoadTemplate("weapons/axe"));
        auto* axe = object != nullptr ? object->GetComponent<Combat::Weapon>() : nullptr;
        if (axe == nullptr) {
            lines_.Line("worn axe: no weapon at weapons/axe");
            return;
        }
        // The attacks left printed after the pick-up show what this durability comes to in swings.
        axe->SetDurability(0.05f);
        axe->Initialize(player_.GetUnitType(), false, false);
        auto* breaking = axe->GetWeaponComponent<Combat::DropPartsComponent>();
        const Engine::Ref<Combat::Weapon> axeRef(axe);
        // Empty until the axe breaks. It also tells the fired handler that the break has already
        // been handled.
        Engine::Ref<Combat::ObjectInParts> copy;
        bool dropped = false;
        bool gone = false;
        // Goes before the state its handlers write.
        std::vector<Engine::Subscription> followed;
        Combat::BaseAttackComponent* attack = axe->attackComponent.Get();
        // The rest of the step waits for the break, so it makes no sense for a weapon without an
        // attack or without parts to drop.
        if (attack == nullptr || breaking == nullptr) {
            lines_.Line("worn axe: it does not break");
            return;
        }
        // After the breaking component's own handler, which makes the copy.
        followed.push_back(attack->OnFiredEvent.Subscribe([&, breaking](float, int left) {
            lines_.Line("weapon_axe fired: attacks left %d", left);
            Combat::ObjectInParts* broken = breaking != nullptr ? breaking->BrokenCopy() : nullptr;
            // With two swings left, the first finds no broken copy and returns here. The second
            // finds one, stores it and writes the break line. Any later event returns because the
            // copy is set.
            if (broken == nullptr || copy) return;
            copy = Engine::Ref<Combat::ObjectInParts>(broken);
            lines_.Line("weapon_axe breaks into %d pieces, main pieces %s", static_cast<int>(broken->infos.size()),
                        broken->HasMainPart() ? "yes" : "no");
            // Subscribed from inside the handler, since the copy does not exist earlier. It joins
            // the same vector and so ends with the other subscriptions, before the flag it writes
            // is destroyed.
            followed.push_back(broken->OnMainPartsDrop.Subscribe([&] {
                dropped = true;
                lines_.Line("OnMainPartsDrop: in hand %s", InHand().c_str());
            }));
        }));
        followed.push_back(axe->OnDestroyed.Subscribe([&](Combat::Weapon*) {
            gone = true;
            lines_.Line("weapon_axe destroyed");
        }));
        PickUpIntoHand(player_, *axe, lines_);
        lines_.Line("worn axe: attacks left %d, durability %.2f", attack->GetAttackCountLeft(),
                    Fixed(axe->Durability()));
        Engine::Ref<Units::Enemy> zombie(Zombie("units/Zombie", "axe_target", 5.0f));
        if (!zombie) return;
        player_.EnableReacting(true);
        Approach(*zombie, 1.2f);
        // Two things must have happened: the main piece has left the hand, told by its event or by
        // a copy without a main part, and the axe itself is destroyed. If the zombie dies before
        // the second swing the limit ends the wait and the line reports no copy.
        Wait([&] { return (dropped || (copy && !copy->HasMainPart())) && gone; });
        player_.EnableReacting(false);
        lines_.Line("worn axe: in hand %s, broken copy %s", InHand().c_str(), copy ? "lies" : "none");
        if (copy) {
            // The copy outlives the axe, so its pieces can be watched for another 180 frames,
            // three seconds.
            Wait([] { return false; }, 180);
            std::string pieces;
            // Builds one line with the pieces parted by commas. A piece whose transform is gone is
            // left out, and one whose object is switched off is marked as parked.
            for (const auto& info : copy->infos) {
                const Engine::Transform* piece = info.Transform();
                if (piece == nullptr) continue;
                pieces += (pieces.empty() ? "" : ", ") + piece->gameObject()->name() + " at " +
                          Vector(piece->position()) + (piece->gameObject()->activeSelf() ? "" : " (parked)");
            }
            lines_.Line("broken axe 3.00 s later: %s", pieces.c_str());
        }
        EndStep();
    }

    // The cleaver, its slice presets emptied as a remote list may set them,
    // kills a sliceable zombie with the new death forces: the death tears an
    // arm off, which the cleaver carries at its connect point, lets fall
    // and hides.
    void StuckArm() {
        Heal();
        // The flag is global, so it is switched off again on each return, or the deaths of later
        // scenario parts would use the new forces too. The guard stands before the flag is set.
        struct RestoreFlag {
            ~RestoreFlag() { SetNewDeathForces(false); }
        } restoreFlag;
        SetNewDeathForces(true);
        Combat::Weapon* cleaver = MakeHolderWeapon(player_, "weapons/cleaver", "stuck arm", lines_);
        if (cleaver == nullptr) return;
        auto* stick = cleaver->GetWeaponComponent<Combat::StickBreakingPartsWeaponComponent>();
        // Both are used below without a further test: the slicing object at once and the sticking
        // component in the waits.
        if (stick == nullptr || cleaver->SlicingObject() == nullptr) {
            lines_.Line("stuck arm: the cleaver carries no part");
            return;
        }
        cleaver->SlicingObject()->SetAvailableSlicePresetKeys({});
        lines_.Line("the cleaver's slice presets set to none");
        PickUpIntoHand(player_, *cleaver, lines_);
        Engine::Ref<Units::Enemy> zombie(Zombie("units/SliceableZombie", "cleaver_target", 5.0f));
        if (!zombie) return;
        player_.EnableReacting(true);
        Approach(*zombie, 1.2f);
        // Any of three events ends the fight: the zombie is gone, it is dead, or a part already
        // hangs on the blade.
        Wait([&] { return !zombie || !zombie->IsAlive || stick->IsPartSticked(); });
        player_.EnableReacting(false);
        // The part may reach the blade some frames after the death, so it gets half a second more.
        // If it is there already this takes no frames.
        Wait([&] { return stick->IsPartSticked(); }, 30);
        Units::BodyPartBone* part = stick->StickedPart();
        // A death without a torn part, or no death at all, is a valid outcome. The step is closed
        // here because the lines below need a part.
        if (part == nullptr) {
            lines_.Line("cleaver_target: alive %s, no part on the cleaver", zombie && zombie->IsAlive ? "yes" : "no");
            EndStep();
            return;
        }
        const Engine::Ref<Units::BodyPartBone> partRef(part);
        lines_.Line("cleaver_target died; %s on the cleaver, under its connect point %s",
                    std::string(Engine::EnumName(part->PartType())).c_str(),
                    part->transform()->parent() == stick->connectPoint.Get() ? "yes" : "no");
        // Twenty frames for the part to move to the connect point before its distance is measured.
        // They belong to the time on the cleaver and are added back below.
        Wait([] { return false; }, 20);
        if (partRef && stick->connectPoint)
            lines_.Line("the part moved to the connect point: %.2f from it",
                        Fixed(glm::length(part->transform()->position() - stick->connectPoint->position())));
        const int held = Wait([&] { return !stick->IsPartSticked(); });
        // If the wait took 40 frames, the part was carried for (40 + 20) / 60 = 1.00 second. A
        // wait that runs out gives 740 / 60, about 12.33 seconds.
        lines_.Line("the part falls after %.2f s on the cleaver", Fixed(static_cast<float>(held + 20) / 60.0f));
        // Hidden means inactive in the hierarchy, so switching off a parent counts too, as does a
        // part that was destroyed. The time is counted from the fall, not from the death.
        const int hidden = Wait([&] { return !partRef || !part->gameObject()->activeInHierarchy(); });
        lines_.Line("the part is hidden %.2f s later", Fixed(static_cast<float>(hidden) / 60.0f));
        EndStep();
    }

    ScenarioLines& lines_;
    Units::MainCharacter& player_;
    const AiScenarioStick& stick_;
    Core::PausedDelayedCallsManager& delayedCalls_;
    // May be null, and then no shown texts are reported.
    Level::InGameNotificationManager* notifications_;
    glm::vec3 area_;
    std::vector<Engine::Ref<Engine::GameObject>>& made_;
    // Raised by the pick handler and set back to 0 before each pick that a step waits for.
    int picks_ = 0;
    std::vector<Engine::Ref<Units::Enemy>> stepZombies_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace

// The steps object is a temporary, so its destructor has emptied the holster and dropped the
// handlers before this function returns to the caller.
void RunMoreWeaponSteps(WeaponPartsFloor& floor) { MoreWeaponSteps(floor).Run(); }

}  // namespace Game
