/*
 * Drives the dresser through a fixed sequence of calls and prints what it reports and holds after
 * them. RunEquipmentSlotsScenario subscribes to the dresser's events first, so many of its lines
 * are printed by handlers running inside the calls it makes. The steps build on each other: the
 * clothes put on first provide the jacket that is later worn out, and the undress works on
 * whatever is still equipped by then. The last part swaps the global clock source for a manual
 * one, which lets it move time between two VIP weapon controllers, and takes it out again at the
 * end.
 */
#include "app/units_scenario_slots.hpp"

#include <memory>
#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "combat/equipment/cloth.hpp"
#include "combat/equipment/cloth_model.hpp"
#include "combat/equipment/vip_weapon_controller.hpp"
#include "combat/equipment_dresser.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/items_factory.hpp"
#include "offers/vip/vip_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/clock.hpp"

namespace Game {
namespace {

using Combat::EquipmentDresser;
using Combat::EquipmentType;
using ItemPtr = EquipmentDresser::ItemPtr;

// A null item and an item that is not an IEquippableItem both make the cast give null, which is
// read as None and ends in "other".
const char* TypeName(const ItemPtr& item) {
    const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get());
    switch (equippable != nullptr ? equippable->EquipmentType() : EquipmentType::None) {
        case EquipmentType::Hat:
            return "Hat";
        case EquipmentType::Body:
            return "Body";
        case EquipmentType::Weapon:
            return "Weapon";
        case EquipmentType::Backpack:
            return "Backpack";
        case EquipmentType::Accessory:
            return "Accessory";
        default:
            return "other";
    }
}

// Gives one entry per slot in index order: the item's key, "blocked" or "-". An item in the slot
// wins over the blocked flag. With an axe in the first of two slots and an open, empty second one,
// the text is "[weapon_axe -]".
std::string WeaponSlots() {
    std::string text;
    for (int index = 0; index < EquipmentDresser::WeaponSlotsCount(); ++index) {
        // Starts as false for each slot, so a flag set for one slot cannot carry over to the next.
        bool blocked = false;
        const ItemPtr item = EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, index, blocked);
        if (index > 0) text += ' ';
        text += item ? item->Key() : std::string(blocked ? "blocked" : "-");
    }
    return "[" + text + "]";
}

// Reads each key without a null check, so it relies on the dresser listing real items. With
// nothing equipped the result is "[]".
std::string AllEquipped() {
    std::string text;
    for (const ItemPtr& item : EquipmentDresser::GetAllEquippedItems()) {
        if (!text.empty()) text += ' ';
        text += item->Key();
    }
    return "[" + text + "]";
}

// The result can be null when the factory makes nothing for `key`, so a caller has to check it.
// The crafted mark is set here, before the item reaches the dresser.
ItemPtr Make(const char* key, bool crafted) {
    ItemPtr item = Inventory::ItemsFactory::CreateBackPackItem(key, 1, "", false);
    if (item != nullptr && crafted) item->SetCrafted();
    return item;
}

const char* StateName(Combat::VipWeaponState state) {
    switch (state) {
        case Combat::VipWeaponState::ReloadingWithoutWeapon:
            return "ReloadingWithoutWeapon";
        case Combat::VipWeaponState::Reloaded:
            return "Reloaded";
        case Combat::VipWeaponState::ReloadingWithWeapon:
            return "ReloadingWithWeapon";
        case Combat::VipWeaponState::VipNotActive:
            return "VipNotActive";
        default:
            return "None";
    }
}

}  // namespace

void RunEquipmentSlotsScenario(std::FILE* out, int& frame) {
    ScenarioLines lines(out, frame);
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(EquipmentDresser::OnEquipped().Subscribe(
        [&lines](const ItemPtr& item) { lines.Line("slots: equipped %s (%s)", item->Key().c_str(), TypeName(item)); }));
    subscriptions.push_back(EquipmentDresser::OnUnEquipped().Subscribe(
        [&lines](const ItemPtr& item) { lines.Line("slots: took off %s (%s)", item->Key().c_str(), TypeName(item)); }));
    lines.Line("slots: %d weapon slots %s, equipped %s", EquipmentDresser::WeaponSlotsCount(), WeaponSlots().c_str(),
               AllEquipped().c_str());

    // An item that could not be made and one the dresser turns down both print "refused".
    // `previous` starts out null, and its key joins the line if the dresser hands back a replaced
    // item.
    auto equip = [&lines](const char* key, bool crafted) {
        ItemPtr item = Make(key, crafted);
        ItemPtr previous;
        EquipmentType type = EquipmentType::None;
        const bool equipped =
            item != nullptr &&
            EquipmentDresser::TryEquipItem(item, previous, type, Persistence::ItemSourceType::Craft, false, true);
        lines.Line("slots: equip %s %s%s%s", key, equipped ? "done" : "refused", previous ? ", replacing " : "",
                   previous ? previous->Key().c_str() : "");
    };
    for (const char* key : {"clothes_cap", "clothes_jacket", "backpack_small", "clothes_lucky_charm"})
        equip(key, false);
    lines.Line("slots: weapons %s, full %s", WeaponSlots().c_str(),
               EquipmentDresser::IsFull(EquipmentType::Weapon) ? "yes" : "no");
    equip("weapon_axe", true);
    lines.Line("slots: weapons %s", WeaponSlots().c_str());

    // The saved keys read again, as a reopened store would give them.
    EquipmentDresser::Save();
    EquipmentDresser::Load();
    lines.Line("slots: read again: weapons %s, equipped %s", WeaponSlots().c_str(), AllEquipped().c_str());

    // The jacket worn out: its durability from its saved percent down to 0,
    // then the crash of its worn model.
    if (const ItemPtr jacket = EquipmentDresser::GetEquippedItem(EquipmentType::Body)) {
        // The wear and the crash work on an instance, not on the loaded template. If the template
        // is missing, `cloth` stays null and the durability steps still run, without the crash.
        Engine::Ref<Engine::GameObject> visual;
        Combat::Cloth* cloth = nullptr;
        if (Engine::GameObject* model = Engine::Resources::LoadTemplate("clothes/Jacket")) {
            visual = Engine::Instantiate(model);
            cloth = visual->GetComponent<Combat::Cloth>();
        }
        Combat::ClothModel worn(jacket, cloth);
        // Subscribed before Equip, so a durability change raised by Equip itself would get a line
        // too.
        subscriptions.push_back(worn.OnCurrentDurabilityChanged.Subscribe(
            [&lines](float value) { lines.Line("slots: jacket durability %.2f", Fixed(value)); }));
        if (cloth != nullptr)
            subscriptions.push_back(cloth->OnCrashed.Subscribe([&lines] { lines.Line("slots: jacket crashed"); }));
        worn.Equip(nullptr);
        worn.SetCurrentDurability(4);
        worn.SetCurrentDurability(0);
        // The crash is called directly; the sequence does not depend on durability 0 to bring it
        // about.
        if (cloth != nullptr) cloth->Crash();
        worn.UnEquip();
        lines.Line("slots: jacket saved data %s", jacket->AdditionalSaveData().c_str());
        if (visual) Engine::DestroyImmediate(visual.Get());
    }

    // The player dies: all but the accessory comes off.
    EquipmentDresser::UndressOnLose();
    lines.Line("slots: after the death: equipped %s", AllEquipped().c_str());
    lines.Step(1);

    // A VIP player's weapon on the scenario's clock.
    auto clock = std::make_shared<Engine::ManualClock>();
    // The source is global, so from here on code that asks Engine::Clock gets the time this
    // function sets.
    Engine::Clock::SetSource(clock);
    auto remote = std::make_shared<Vip::Configs::VipRemoteConfig>();
    remote->isVipAvailable = true;
    remote->vipWeaponKey = "weapon_vip_pistol";
    remote->vipWeaponReloadTime = Core::DurationSettings(1, 0, 0, 0);
    remote->weaponDuration = Core::DurationSettings(0, 0, 30, 0);
    Vip::VipModel model;
    model.remoteInfo = remote;
    model.isVipAvailable = true;
    model.isVipActive = true;
    // Builds a fresh controller on the same VIP model, as a newly opened game would.
    auto start = [&] {
        auto controller = std::make_unique<Combat::VipWeaponController>();
        controller->OnInitialized(model);
        // The weapon model is fetched after OnInitialized, and the handler is in place before
        // OnVipActivityChanged, so state changes raised by that call print ahead of the "started"
        // line.
        subscriptions.push_back(controller->WeaponModel()->OnStateChanged.Subscribe(
            [&lines](Combat::VipWeaponState state) { lines.Line("vip weapon: %s", StateName(state)); }));
        controller->OnVipActivityChanged(true);
        lines.Line("vip weapon: started %s, weapons %s", StateName(controller->WeaponModel()->State()),
                   WeaponSlots().c_str());
        return controller;
    };
    auto controller = start();
    lines.Line("vip weapon: take %s", controller->TryApplyVipWeapon() ? "done" : "refused");
    lines.Line("vip weapon: weapons %s", WeaponSlots().c_str());
    for (int minutes : {20, 15}) {
        // The steps add up: the clock stands 20 minutes after the take on the first pass and 20 +
        // 15 = 35 on the second, on either side of the 30 in weaponDuration.
        clock->Advance(Engine::TimeSpan::FromSeconds(minutes * 60.0));
        lines.Line("vip weapon: %d minutes later, the game opened again", minutes);
        // The old controller is destroyed before start() builds the next. Assigning the new one
        // directly would leave both alive for a moment.
        controller.reset();
        controller = start();
    }
    // The controller goes while the manual clock is still the source, so its teardown reads the
    // same time as its life did.
    controller.reset();
    Engine::Clock::SetSource(nullptr);
}

}  // namespace Game
