/*
 * Exercises what a unit carries and what shields it, in two parts. The first starts a level with
 * the Survivor, fills, swaps and empties its weapon slots, saves them and starts the level again
 * to read them back. The second lets one armed zombie swing at an armoured target and then at a
 * clothed one, and prints the damage that passes. Both need services found through global
 * containers, so two guard objects set up a container where there is none and take it away at the
 * end. Callbacks from both parts gather in one list, emptied while the second part's services
 * still exist.
 */
#include "app/units_scenario_equipment.hpp"

#include <cstdio>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/installers/game_installer.hpp"
#include "app/item_services.hpp"
#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "behaviour/unit_ui/progress_bar_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "combat/backpack_clothes_item.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/current_level.hpp"
#include "level/game_level_manager.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level/level.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/armor_bar_view_controller.hpp"
#include "units/armor_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"
#include "units/weapon_holster_manager.hpp"

namespace Game {
namespace {

using Lines = ScenarioLines;

// A unit root on an inactive object with a body and a model whose main
// renderer is a skinned mesh, so that its components can be listed first.
template <class T>
T* NewUnit(const std::string& name, Units::UnitType type, const glm::vec3& position) {
    auto* object = Engine::GameObject::Create(name);
    // Inactive while it is being built: the callers go on adding components and setting fields,
    // and Spawn switches the object on once that is done.
    object->SetActive(false);
    object->transform()->SetPosition(position);
    T* unit = object->AddComponent<T>();
    unit->unitType = type;
    unit->rigidbody = object->AddComponent<Engine::Rigidbody>();
    // Without gravity the unit stays at the height it was given, with no floor needed under it.
    unit->rigidbody->useGravity = false;
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    // Half the height is 1.8 / 2 = 0.9, so a centre at 0.9 puts the capsule's foot at the unit's
    // origin.
    capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    unit->collider = capsule;
    auto* modelObject = Engine::GameObject::Create("Model");
    modelObject->transform()->SetParent(object->transform(), false);
    auto* model = modelObject->AddComponent<Units::UnitModel>();
    model->meshRenderer = modelObject->AddComponent<Engine::SkinnedMeshRenderer>();
    unit->unitModel = model;
    return unit;
}

// Adds the component to the object and also to the unit's own list, in the order of the calls. It
// is meant for the time before Spawn, which initialises the unit; a component added to the object
// alone would not be in that list.
template <class C>
C* AddUnitComponent(Units::BaseObject* unit) {
    C* component = unit->gameObject()->template AddComponent<C>();
    unit->unitComponents.emplace_back(component);
    return component;
}

// Activation comes first, then the runtime components, then the unit, and the spawn notice last.
// The starting values of the health, armour and bars are set before this call, while the unit is
// still inactive.
void Spawn(Units::BaseObject* unit) {
    unit->gameObject()->SetActive(true);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
}

// The path must name a template that loads, as the result goes straight into Instantiate. A
// template without a Combat::Weapon on its root gives null, which KeyOf prints as "none".
Units::IWeapon* WeaponFromTemplate(const char* path, Engine::Transform* parent = nullptr) {
    Engine::GameObject* object = Engine::Instantiate(Engine::Resources::LoadTemplate(path));
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    return object->GetComponent<Combat::Weapon>();
}

std::string KeyOf(Units::IWeapon* weapon) { return weapon != nullptr ? weapon->WeaponKey() : "none"; }

// Borrowed pointers: the level owns the Survivor and its components, so a Holder is void once that
// level is closed. Start fills the three together or leaves them null, so testing the unit is
// enough.
struct Holder {
    Units::MainCharacter* unit = nullptr;
    Units::UnitWeaponComponent* weapons = nullptr;
    Units::WeaponHolsterComponent* holster = nullptr;
};

// The part's level: a catalogue entry that no location lists, which the
// scene's level manager starts as its test level with the Survivor's
// template. The level makes the Survivor at its start point, which is then
// the current level character; the Survivor's holster takes
// its slot counts from the part's slot manager, which the application
// container holds for the length of the part (unless the run already has
// one). The level goes with its manager, the Survivor with it, and so do
// the windows the manager opened for it.
class EquipmentLevel {
public:
    // An application container that is already there is left alone, and the given manager is then
    // not bound. Otherwise the manager is bound by address and must outlive this object.
    explicit EquipmentLevel(Units::WeaponHolsterManager& manager) {
        if (Core::GameExtensions::ApplicationContainer() != nullptr) return;
        container_.BindInstance<Units::WeaponHolsterManager>(&manager);
        Core::GameExtensions::SetApplicationContainer(&container_);
    }
    EquipmentLevel(const EquipmentLevel&) = delete;
    EquipmentLevel& operator=(const EquipmentLevel&) = delete;
    // The level closes while the container is still in place, since its units may look up services
    // on their way out. Comparing addresses leaves another container untouched, whether it was
    // there from the start or was set since.
    ~EquipmentLevel() {
        Close();
        if (Core::GameExtensions::ApplicationContainer() == &container_)
            Core::GameExtensions::SetApplicationContainer(nullptr);
    }

    // Starts the level (closing one started before); the Survivor it made,
    // or none (with a line saying why).
    Holder Start(Lines& lines) {
        // The old level has to be gone before the next one starts, or two Survivors would exist at
        // once. HolsterPart relies on this for its restart.
        Close();
        Holder holder;
        Engine::GameObject* survivor = Engine::Resources::LoadTemplate("units/Survivor");
        if (survivor == nullptr) {
            lines.Line("the Survivor's template is missing");
            return holder;
        }
        managerObject_ = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("EquipmentLevelManager"));
        auto* levelManager = managerObject_->AddComponent<Level::GameLevelManager>();
        // CreateLevel works from these fields, so the test level's key and the character's
        // template are filled in before it is called.
        levelManager->isTestLevel = true;
        levelManager->testLevel.levelLink.levelKey = "units_equipment_level";
        levelManager->mainCharacterTemplate = survivor->GetComponent<Units::MainCharacter>();
        levelManager->CreateLevel();
        Level::Level* level = levelManager->CurrentLevel();
        Units::MainCharacter* unit = level != nullptr ? level->currentCharacter.Get() : nullptr;
        if (unit == nullptr) {
            lines.Line("the equipment level made no Survivor");
            return holder;
        }
        holder.unit = unit;
        holder.weapons = unit->GetUnitComponent<Units::UnitWeaponComponent>();
        holder.holster = unit->GetUnitComponent<Units::WeaponHolsterComponent>();
        if (holder.weapons == nullptr || holder.holster == nullptr) {
            lines.Line("the Survivor lacks its weapon or holster component");
            // The callers test the unit alone, so a Survivor without one of the two components is
            // handed back as no Survivor.
            holder = Holder{};
        }
        return holder;
    }

    // May be called again at no cost: the reference is emptied after the first time, and the next
    // call returns at once. Destroying immediately matters because Start makes a new manager right
    // afterwards.
    void Close() {
        if (!managerObject_) return;
        Engine::DestroyImmediate(managerObject_.Get());
        managerObject_ = Engine::Ref<Engine::GameObject>();
        if (UI::WindowManager::IsInstanceExist()) {
            // A copy of the list, because destroying a window can change the manager's own list
            // during the loop. A window may also go along with an earlier one, hence the test of
            // each reference.
            const std::vector<Engine::Ref<UI::BaseWindow>> open = UI::WindowManager::Instance()->ActiveWindows();
            for (const Engine::Ref<UI::BaseWindow>& window : open)
                if (window) Engine::DestroyImmediate(window->gameObject());
        }
    }

private:
    Engine::DI::DiContainer container_;
    Engine::Ref<Engine::GameObject> managerObject_;
};

// The level's services as a game scene gets them: the game scene's
// installer, with the game's notification template, binds them in a scene
// container that starts here and goes with the part (unless the run already
// has one, whose bindings serve). The units find the notification manager
// in it as they initialise.
class EquipmentServices {
public:
    // With a scene container already present nothing is made here: the ownership flag stays false
    // and the installer object empty, so the destructor has nothing to undo.
    EquipmentServices() {
        if (Core::GameExtensions::Container() != nullptr) return;
        Engine::GameObject* notices = Engine::Resources::LoadTemplate("ui/notifications/InGameNotifications");
        installerObject_ = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("EquipmentSceneContext"));
        auto* installer = installerObject_->AddComponent<GameInstaller>();
        // A missing template leaves the field null instead of stopping the setup.
        installer->inGameNotificationManager =
            notices != nullptr ? notices->GetComponent<Level::InGameNotificationManager>() : nullptr;
        // The bindings go in before the container starts, and the container is made global after
        // that, so nobody finds it half filled.
        installer->InstallBindings(container_);
        container_.Start();
        Core::GameExtensions::SetContainer(&container_);
        ownsContainer_ = true;
    }
    EquipmentServices(const EquipmentServices&) = delete;
    EquipmentServices& operator=(const EquipmentServices&) = delete;
    // Undone in reverse: the global pointer is cleared first so that no lookup reaches a disposed
    // container, and the installer's object, which made the bindings, goes last.
    ~EquipmentServices() {
        if (ownsContainer_) {
            Core::GameExtensions::SetContainer(nullptr);
            container_.Dispose();
        }
        if (installerObject_) Engine::DestroyImmediate(installerObject_.Get());
    }

    // The scene's notification manager, or none.
    static Level::InGameNotificationManager* Notifications() {
        Engine::DI::DiContainer* container = Core::GameExtensions::Container();
        return container != nullptr ? container->TryResolve<Level::InGameNotificationManager>() : nullptr;
    }

private:
    Engine::DI::DiContainer container_;
    Engine::Ref<Engine::GameObject> installerObject_;
    bool ownsContainer_ = false;
};

// An empty slot shows as a dash and a crafted slot carries a mark behind it. A regular slot with
// weapon_axe followed by an empty crafted slot gives "[weapon_axe -(crafted)]".
std::string Slots(const Units::WeaponHolsterComponent& holster) {
    std::string text;
    for (const auto& h : holster.WeaponHolders()) {
        if (!text.empty()) text += ' ';
        text += h->IsEmpty() ? std::string("-") : h->Weapon()->WeaponKey();
        if (h->IsForCrafted()) text += "(crafted)";
    }
    return "[" + text + "]";
}

// The fist is asked for before the index, because it is kept by the holster under its own accessor
// and not printed as a numbered slot.
std::string SlotName(const Units::WeaponHolsterComponent& holster, const Units::BaseWeaponHolster* h) {
    if (h == nullptr) return "none";
    if (h == holster.FistWeaponHolster()) return "fist";
    return "slot " + std::to_string(holster.IndexOf(h));
}

// Copies the two component pointers out of the Holder, so the callbacks do not depend on that
// local struct, though they do depend on the level that owns the components. It is called after
// Start, so what happens to the slots while the level is made is not printed; the line about the
// spawned Survivor sums that up.
void FollowHolster(Lines& lines, Holder& holder, std::vector<Engine::Subscription>& subscriptions) {
    Units::WeaponHolsterComponent* holster = holder.holster;
    Units::UnitWeaponComponent* weapons = holder.weapons;
    subscriptions.push_back(holster->OnWeaponChangedInHolster.Subscribe(
        [&lines, holster](Units::IWeapon* weapon, Units::BaseWeaponHolster* h) {
            lines.Line("holster: %s <- %s", SlotName(*holster, h).c_str(), KeyOf(weapon).c_str());
        }));
    subscriptions.push_back(
        holster->OnCurrentHolsterChanged.Subscribe([&lines, holster, weapons](Units::BaseWeaponHolster* h) {
            // The weapon in hand is read from the other component at this moment, so the line
            // shows both sides of a switch together.
            lines.Line("holster: current %s, in hand %s", SlotName(*holster, h).c_str(),
                       KeyOf(weapons->CurrentWeapon()).c_str());
        }));
    subscriptions.push_back(holster->OnRegularSlotsCountChanged.Subscribe(
        [&lines, holster] { lines.Line("holster: regular slots changed: %s", Slots(*holster).c_str()); }));
}

void HolsterPart(Lines& lines, std::vector<Engine::Subscription>& subscriptions) {
    const auto remoteSlots = Persistence::AbTestController::WeaponsSlotsRemoteInfo();
    // Used for the printed line alone. The slot manager below gets its own counts of one regular
    // and two crafted, so the rest of the part runs the same whatever the remote settings say.
    const Combat::WeaponsSlotsRemoteInfo remote = remoteSlots ? *remoteSlots : Combat::WeaponsSlotsRemoteInfo{};
    lines.Line("remote weapon slots: %d regular, %d crafted", remote.regularWeaponsCount, remote.craftWeaponsCount);
    // The published default ("weapons_slots_remote_info" in content/remote).
    Units::WeaponHolsterManager manager(Combat::WeaponsSlotsRemoteInfo{1, 2});
    lines.Line("the survivor's slots: %d regular, %d crafted", manager.RegularSlotsCount, manager.CraftSlotsCount);
    // A fresh start: no weapons saved by an earlier run.
    Persistence::SaveManager::StorageSavings().ClearEquippedWeaponsData();
    // The savings are reset before the level starts, because a new Survivor loads the saved slots
    // and would otherwise begin with old weapons.
    Persistence::SaveManager::StorageSavings().SetSelectedWeaponSlotIndex(-1);
    // Declared after the slot manager and therefore destroyed before it, which the binding by
    // address needs.
    EquipmentLevel level(manager);
    Holder holder = level.Start(lines);
    if (holder.unit == nullptr) return;
    FollowHolster(lines, holder, subscriptions);
    lines.Line("Survivor spawned: %s, in hand %s", Slots(*holder.holster).c_str(),
               KeyOf(holder.weapons->CurrentWeapon()).c_str());

    // Pick-ups: the axe, then the pistol swaps it out of the one regular slot.
    Units::IWeapon* axe = WeaponFromTemplate("weapons/axe");
    lines.Line("pick up %s", KeyOf(axe).c_str());
    holder.weapons->PickWeapon(axe, false);
    // Held as a testable reference because the pistol's pick-up may destroy the axe; a bare
    // pointer could not tell that afterwards.
    Engine::Ref<Combat::Weapon> axeRef(dynamic_cast<Combat::Weapon*>(axe));
    lines.Line("pick up weapon_pistol");
    holder.weapons->PickWeapon(WeaponFromTemplate("weapons/pistol"), true);
    const char* axeState = !axeRef                ? "gone"
                           : axeRef->IsPickable() ? "lies in the world, pickable"
                           : axeRef->IsDropped()  ? "lies in the world, pickable after its pick delay"
                                                  : "gone";
    lines.Line("the axe taken out: %s", axeState);

    // A slot added at run time (to the level's character); a second axe
    // fills it; a crafted pistol.
    lines.Line("the current level character is %s",
               Level::FindCurrentLevelCharacter() == holder.unit ? "the Survivor" : "another");
    // This raises the count of one to two, so the second axe finds a free slot and does not swap
    // the pistol out as the pistol did with the first axe.
    manager.AddRegularSlot(1);
    lines.Line("regular slots now %d", manager.RegularSlotsCount);
    lines.Line("pick up weapon_axe");
    holder.weapons->PickWeapon(WeaponFromTemplate("weapons/axe"), false);
    // The item store may return nothing for the key, and the crafted step is then left out. The
    // mark is set before the weapon is handed over, as the holster has separate slots for crafted
    // weapons.
    auto crafted = Inventory::WeaponItems::Instance()->TryCreateInstance("weapon_pistol", 1, "", false);
    if (crafted != nullptr) {
        crafted->SetCrafted();
        lines.Line("equip a crafted weapon_pistol");
        holder.holster->AddNewWeapon(crafted);
    }
    // The pistol breaks: a gap before the axe, which is taken in hand.
    lines.Line("the pistol is destroyed");
    const auto& holsters = holder.holster->WeaponHolders();
    // Index 0 is the pistol's slot and index 1 the axe's, so at least two are needed. The current
    // slot is set by hand because the removal asks for no change of holder. What gets saved is
    // then an empty slot in front of a full one, a case that a reload which skips empty slots
    // would get wrong.
    if (holsters.size() >= 2) {
        holder.holster->RemoveWeaponFromHolster(holsters[0].get(), Units::WeaponSwitchType::Destroy,
                                                Units::ChangeHolderType::None);
        holder.holster->SetCurrentWeaponHolster(holsters[1].get(), true);
    }
    // One frame passes so that the destruction is carried through before the slots are saved.
    lines.Step(1);
    holder.holster->TrySaveData();
    // Both values are read back from the preferences, not from the holster, so they show what was
    // written. The fallback of -9 differs from the -1 set at the start, so a key that was not
    // written can be told from no selection.
    lines.Line("saved \"equippped_weapons\" = %s",
               Persistence::CustomPrefs::GetString(Persistence::StorageSavings::EQUIPPED_WEAPONS, "").c_str());
    lines.Line("saved \"selected_weapon_slot_index\" = %d",
               Persistence::CustomPrefs::GetInt(Persistence::StorageSavings::SELECTED_WEAPON_SLOT_INDEX, -9));

    // The level goes with the Survivor; started again, it makes a new one,
    // which reloads the saved slots.
    Holder reloaded = level.Start(lines);
    // From the restart on, the first Holder points into a destroyed level, so just the new one may
    // be used. It is not followed by callbacks; the summary line is what shows the result of the
    // reload.
    if (reloaded.unit == nullptr) return;
    lines.Line("reloaded: %s, current %s, in hand %s", Slots(*reloaded.holster).c_str(),
               SlotName(*reloaded.holster, reloaded.holster->CurrentWeaponHolster()).c_str(),
               KeyOf(reloaded.weapons->CurrentWeapon()).c_str());
}

// One target for two kinds of blocker: the type parameter picks armour or clothes, and the
// reference hands the component back with its full type. The unit comes back inactive, so the
// caller finishes the blocker's settings and then calls Spawn.
template <class Blocker>
Units::Enemy* BuildTarget(const std::string& name, float x, Blocker*& blocker) {
    // Of the player's kind, on the player's layer: what a zombie's detectors
    // and its weapon look for.
    auto* unit = NewUnit<Units::Enemy>(name, Units::UnitType::Player, glm::vec3(x, 0.0f, 10.0f));
    unit->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    auto* upper = Engine::GameObject::Create("Upper");
    upper->transform()->SetParent(unit->transform(), false);
    unit->rotationTransform = upper->transform();
    auto* anchor = Engine::GameObject::Create("UiAnchor");
    anchor->transform()->SetParent(unit->transform(), false);
    unit->uiTransform = anchor->transform();
    AddUnitComponent<Units::HealthUnitComponent>(unit)->defaultHealthCount = 100;
    AddUnitComponent<Units::DamageableUnitComponent>(unit);
    // The blocker is registered twice, in the unit's list of components and as the unit's damage
    // block.
    blocker = AddUnitComponent<Blocker>(unit);
    unit->damageBlockComponentIfClothesEnabled = blocker;
    AddUnitComponent<Units::DamageNotificationUnitComponent>(unit);
    return unit;
}

// The sample zombie that holds an axe, made by a preset as the level makes
// its enemies.
Units::Enemy* SpawnArmedZombie(Lines& lines) {
    Engine::GameObject* source = Engine::Resources::LoadTemplate("units/ZombieWithAxe");
    auto* presetObject = Engine::GameObject::Create("ArmedZombiePreset");
    presetObject->transform()->SetPosition(glm::vec3(-22.0f, 0.0f, 7.0f));
    auto* preset = presetObject->AddComponent<Level::EnemyPreset>();
    preset->spawnType = Level::SpawnType::None;
    // The kind is taken from the template itself, so the key does not have to be repeated here.
    // Kind and save key are set before CreateUnit makes the zombie from them.
    preset->OverrideEnemyType(EnemyKeyOf(source));
    preset->saveKey = "zombie_armed";
    Units::Enemy* zombie = preset->CreateUnit();
    if (zombie == nullptr) {
        lines.Line("the armed zombie's preset spawned nothing");
        return nullptr;
    }
    zombie->gameObject()->SetName("zombie_armed");
    auto* hand = zombie->GetUnitComponent<Units::UnitWeaponComponent>();
    Units::IWeapon* weapon = hand != nullptr ? hand->CurrentWeapon() : nullptr;
    // Any link from hand to weapon, attack and settings may be missing. Each step tests the one
    // before it, so the line below prints zeros or "none" instead of failing.
    auto* attack = weapon != nullptr ? dynamic_cast<Combat::BaseAttackComponent*>(weapon->AttackComponent()) : nullptr;
    const Combat::AttackSettings* settings =
        attack != nullptr ? attack->GetAttackSettingsByUnitType(zombie->GetUnitType()) : nullptr;
    auto* armour = zombie->GetUnitComponent<Units::ArmorUnitComponent>();
    lines.Line("zombie_armed spawned holding %s: damage %d, armour damage %.0f, %d attacks; its armour %.0f, bar %s",
               KeyOf(weapon).c_str(), settings != nullptr ? settings->damage : 0,
               settings != nullptr ? settings->armourDamage : 0.0f,
               attack != nullptr ? attack->GetAttackCountLeft() : 0, armour != nullptr ? armour->CurrentAmount() : 0.0f,
               armour != nullptr && armour->BarViewController() != nullptr ? "ready" : "none");
    return zombie;
}

// The armed zombie's attack cycle swings at the target standing in front
// of it until the target has taken `swings` hits (ten seconds at most);
// each hit is printed from the target's damageable, after its blockers.
void SwingsAt(Lines& lines, Units::Enemy* zombie, Units::Enemy* target, int swings) {
    // The target is carried to the zombie and away again. With the zombie at (-22, 0, 7) it stands
    // at (-22, 0, 8.1) for the swings and at (-16, 0, 8.1) afterwards, which clears the spot for
    // the next target.
    auto* hand = zombie->GetUnitComponent<Units::UnitWeaponComponent>();
    Units::IWeapon* weapon = hand != nullptr ? hand->CurrentWeapon() : nullptr;
    auto* attack = weapon != nullptr ? dynamic_cast<Combat::BaseAttackComponent*>(weapon->AttackComponent()) : nullptr;
    auto* damageable = target->GetUnitComponent<Units::DamageableUnitComponent>();
    if (attack == nullptr || damageable == nullptr) {
        lines.Line("%s holds no weapon with an attack", zombie->gameObject()->name().c_str());
        return;
    }
    int hits = 0;
    // The subscription is a local on purpose: its callback counts into a local variable, so it
    // must end with this function. It is also why a second call starts its count from zero.
    Engine::Subscription hit = damageable->OnHit.Subscribe([&lines, &hits, zombie, target, weapon,
                                                            attack](const Units::DamageableInfo& info) {
        ++hits;
        auto* health = target->GetUnitComponent<Units::HealthUnitComponent>();
        lines.Line("%s hits %s with %s: %d passes, health %.0f; %d attacks left", zombie->gameObject()->name().c_str(),
                   target->gameObject()->name().c_str(), KeyOf(weapon).c_str(), info.damage,
                   health != nullptr ? health->CurrentHealth() : 0.0f, attack->GetAttackCountLeft());
    });
    // In front of the zombie, within its fire detector.
    target->SetPosition(zombie->Position() + glm::vec3(0.0f, 0.0f, 1.1f));
    // The count grows inside Step, through the callback. Two hits in one frame can take it past
    // the wanted number, and 600 frames without enough hits end the loop too.
    for (int frame = 0; frame < 600 && hits < swings; ++frame) lines.Step(1);
    // Out of its reach again.
    target->SetPosition(target->Position() + glm::vec3(6.0f, 0.0f, 0.0f));
    // A frame passes with the target out of reach, so the move has been seen before the caller
    // goes on.
    lines.Step(1);
}

// The elements over the unit from the bottom up: name, shown, height.
std::string StackOf(Units::BaseObject& unit) {
    // A unit without a stack, or with one of another class, is reported in words so that the
    // caller's line still prints.
    auto* holder = dynamic_cast<Behaviour::UnitObjectUi*>(unit.UnitObjectUi());
    if (holder == nullptr) return "no stack";
    std::string text;
    for (int i = 0; i < holder->ElementCount(); ++i) {
        const Units::UnitUiElement* element = holder->ElementAt(i);
        if (element == nullptr) continue;
        char entry[96];
        // The comma depends on the text so far and not on the index, so a skipped null element
        // leaves no stray separator. A very long name is cut at the buffer's end by snprintf.
        std::snprintf(entry, sizeof entry, "%s%s %s at %.2f", text.empty() ? "" : ", ",
                      element->gameObject()->name().c_str(), element->IsShown() ? "shown" : "hidden",
                      Fixed(element->transform()->localPosition().y));
        text += entry;
    }
    return "stack [" + text + "]";
}

// "no bar" stands for three cases: no controller, a controller without a bar, and a bar that is
// not a ProgressBarView.
std::string BarState(const Units::ArmorUnitComponent& armour) {
    const Units::ArmorBarViewController* controller = armour.BarViewController();
    auto* bar = controller != nullptr ? dynamic_cast<Behaviour::ProgressBarView*>(controller->Bar()) : nullptr;
    if (bar == nullptr) return "no bar";
    char text[64];
    std::snprintf(text, sizeof text, "bar %d at %.2f, %s", bar->Amount(), bar->Factor(),
                  bar->IsShown() ? "shown" : "hidden");
    return text;
}

void BlockersPart(Lines& lines, std::vector<Engine::Subscription>& subscriptions) {
    // The damage numbers the hits register, printed after the swings (the units' names are taken as they register).
    struct Registered {
        std::string unit;
        int damage;
        float scale;
    };
    std::vector<Registered> registered;
    // Asked for before anything is spawned, so leaving here has nothing to clean up.
    Level::InGameNotificationManager* numbers = EquipmentServices::Notifications();
    if (numbers == nullptr) {
        lines.Line("the scene binds no notification manager");
        return;
    }
    // Declared after the list it fills, so it is destroyed first and cannot write into a list that
    // is gone.
    Engine::Subscription registration = numbers->OnDamageRegistered.Subscribe(
        [&registered](Units::DamageNotificationUnitComponent* component, const Level::DamagedUnitInfo& number) {
            registered.push_back({component != nullptr ? component->gameObject()->name() : std::string("none"),
                                  number.damageAmount, number.scaleFactor});
        });
    Units::Enemy* armed = SpawnArmedZombie(lines);
    if (armed == nullptr) return;
    Units::ArmorUnitComponent* armour = nullptr;
    Units::Enemy* armoured = BuildTarget("Armoured", -20.0f, armour);
    // These fields are set while the target is still inactive, because initialising it in Spawn is
    // what puts them to use.
    armour->defaultDamageBlock = 0.3f;
    armour->defaultArmorCount = 7;
    armour->armorBarTemplate =
        Engine::Resources::LoadTemplate("units/ArmorBar")->GetComponent<Units::UnitProgressBar>();
    armour->factorForShowBar = 0.99f;
    if (auto* health = armoured->GetUnitComponent<Units::HealthUnitComponent>()) {
        health->healthBarTemplate =
            Engine::Resources::LoadTemplate("units/HealthBar")->GetComponent<Units::UnitProgressBar>();
        health->factorForShow = 0.99f;
    }
    Spawn(armoured);
    // Hooked after the spawn, so the lines show changes caused by the swings and not the first
    // filling of the pool.
    subscriptions.push_back(
        armour->OnArmorCountChanged().Subscribe([&lines, armour, armoured](Units::ArmorType, float amount) {
            lines.Line("armour pool %.0f, %s; %s", amount, BarState(*armour).c_str(), StackOf(*armoured).c_str());
        }));
    SwingsAt(lines, armed, armoured, 4);
    // Thirty frames let the bars follow the last hit before the stack is read once more.
    lines.Step(30);
    lines.Line("Armoured after the swings: %s", StackOf(*armoured).c_str());

    Units::ClothesUnitComponent* clothes = nullptr;
    Units::Enemy* clothed = BuildTarget("Clothed", -24.0f, clothes);
    // Clothes are put on after the spawn, through the component's equip call, whereas the armour
    // above was configured before it.
    Spawn(clothed);
    auto jacket = std::make_shared<Character::Inventory::BackpackClothesItem>("clothes_jacket", 1, "",
                                                                              Combat::EquipmentType::Body);
    clothes->TryEquipItem(jacket);
    // Null when the item brought no visual. The line then says "none", and the crash event, which
    // belongs to the visual, is not followed.
    Combat::Cloth* visual = clothes->EquippedVisual(Combat::EquipmentType::Body);
    lines.Line("Clothed wears clothes_jacket: visual %s, armour %.0f, block share %.2f (coefficient %.0f)",
               visual != nullptr ? visual->gameObject()->name().c_str() : "none",
               clothes->GetArmorAmount(Units::ArmorType::Default),
               clothes->GetBlockDamagePercent(Units::ArmorType::Default),
               clothes->Coefficient(Units::ArmorType::Default));
    if (visual != nullptr)
        subscriptions.push_back(visual->OnCrashed.Subscribe([&lines] { lines.Line("clothes_jacket crashed"); }));
    subscriptions.push_back(clothes->OnDurabilityChanged.Subscribe([&lines, clothes] {
        // The first item speaks for the list, as the jacket is the one piece equipped here. The
        // cast drops the fraction, so 12.7 prints as 12, and an empty list prints "none".
        const auto& models = clothes->Clothers();
        lines.Line(
            "clothes durability %s",
            models.empty() ? "none" : std::to_string(static_cast<int>(models.front()->CurrentDurability())).c_str());
    }));
    subscriptions.push_back(clothes->OnItemUnequipped.Subscribe([&lines, clothes] {
        lines.Line("clothes taken off: %zu worn, armour %.0f", clothes->Clothers().size(),
                   clothes->GetArmorAmount(Units::ArmorType::Default));
    }));
    // The same zombie swings again, so the number of attacks left goes on from where the armoured
    // target left it.
    SwingsAt(lines, armed, clothed, 4);

    // Printed after both rounds, so the numbers of the two targets stand together and do not break
    // up the lines about the hits.
    for (const Registered& number : registered)
        lines.Line("damage number %d on %s at scale %.2f", number.damage, number.unit.c_str(), number.scale);
    Engine::DestroyImmediate(armoured->gameObject());
    Engine::DestroyImmediate(clothed->gameObject());
    // The preset has to be asked for while the zombie still exists. The cast holds because this
    // zombie was made by an EnemyPreset. The preset's object is separate from the unit and needs
    // its own removal.
    Engine::GameObject* preset = armed->EnemyPreset() != nullptr
                                     ? static_cast<Level::EnemyPreset*>(armed->EnemyPreset())->gameObject()
                                     : nullptr;
    Engine::DestroyImmediate(armed->gameObject());
    if (preset != nullptr) Engine::DestroyImmediate(preset);
}

}  // namespace

void RunEquipmentScenario(std::FILE* out, int& frame) {
    Lines lines(out, frame);
    // Weapon items come from the item stores.
    if (Inventory::ItemsFactory::ItemsStores().empty()) Inventory::ItemsFactory::InitializeStores(AllItemsStores());
    // Lives across both parts, since each of them adds callbacks that must last beyond the
    // statement that made them.
    std::vector<Engine::Subscription> subscriptions;
    HolsterPart(lines, subscriptions);
    {
        // Made just for the second part, and in a block of its own so that its end is fixed. It
        // has to exist before the units are spawned, as they look up the notification manager
        // while initialising.
        EquipmentServices services;
        BlockersPart(lines, subscriptions);
        // Emptied inside the block, so the callbacks are dropped before the services are taken
        // down.
        subscriptions.clear();
    }
}

}  // namespace Game
