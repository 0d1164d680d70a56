#include "app/units_scenario_player.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/weapon_items.hpp"
#include "combat/weapon_popup_content.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "level/game_level_manager.hpp"
#include "level/level.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/headless_audio_backend.hpp"
#include "platform/device/haptics.hpp"
#include "platform/di/container.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/heal_zone_unit_component.hpp"
#include "units/healable_unit_component.hpp"
#include "units/healing_controller.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/main_character_saving.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/respawn_unit_component.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/units_list.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {
namespace {

std::string HealthOf(Units::BaseObject& unit) {
    auto* health = unit.GetUnitComponent<Units::HealthUnitComponent>();
    if (health == nullptr) return "none";
    char text[48];
    std::snprintf(text, sizeof(text), "%.2f/%.2f", Fixed(health->CurrentHealth()), Fixed(health->MaxHealth()));
    return text;
}

std::string HolsterSlots(Units::BaseObject& unit) {
    auto* holster = unit.GetUnitComponent<Units::WeaponHolsterComponent>();
    if (holster == nullptr) return "none";
    std::string text;
    for (const auto& slot : holster->WeaponHolders()) {
        if (!text.empty()) text += ' ';
        text += slot->IsEmpty() ? "-" : slot->Weapon()->WeaponKey();
    }
    return "[" + text + "]";
}

// What the sound manager and the haptics were asked since the last call:
// the clips played (on the headless backend) and the haptic presets.
class FeedbackLog {
public:
    FeedbackLog() {
        if (Engine::HeadlessAudioBackend* backend = Engine::Audio::headless()) backend->ClearRecord();
        Engine::Haptics::ClearRecord();
    }
    void Print(ScenarioLines& print, const char* when) {
        const std::string sounds = TakeRecordedSoundPlays();
        std::string haptics;
        for (const Engine::HapticCall& call : Engine::Haptics::Record())
            if (call.kind == Engine::HapticCallKind::Play)
                haptics += (haptics.empty() ? "" : ", ") + std::string(Engine::EnumName(call.preset)) +
                           (call.value ? "" : " (not played)");
        Engine::Haptics::ClearRecord();
        print.Line("%s: sounds [%s], haptics [%s]", when, sounds.c_str(), haptics.c_str());
    }
};

void UseKit(ScenarioLines& print, const char* when) {
    bool result = false;
    Units::HealingController::Instance().TryUseHealItemToPlayer("medicine_medkit", [&](bool ok) { result = ok; });
    const Level::PlayerObjectSavedData& saved = Units::MainCharacterSaving::Instance().PlayerSavedData();
    print.Line("first-aid kit used %s: %s; saved health %.2f, healed %.2f", when, result ? "true" : "false",
               Fixed(saved.healthCount), Fixed(saved.healedHealthCount));
}

}  // namespace

void RunPlayerScenario(std::FILE* out, int& frame) {
    ScenarioLines print(out, frame);
    // The units' voices play through the content's sound manager; the
    // level's windows follow the wallet.
    Engine::Ref<Engine::GameObject> sounds;
    if (FyrnCommon::SoundManager::SoundManager::Instance() == nullptr)
        if (Engine::GameObject* soundsTemplate = Engine::Resources::LoadTemplate("core/SoundManager"))
            sounds = Engine::Ref<Engine::GameObject>(Engine::Instantiate(soundsTemplate));
    ScenarioWallet wallet;
    FeedbackLog feedback;

    // What the last run left: 40 health, two crafted weapons equipped in
    // crafted holsters 1 and 0 (the regular weapons the holster saved
    // itself); then a kit used on the map.
    Units::MainCharacterSaving& saving = Units::MainCharacterSaving::Instance();
    saving.HealthCountChanged(40);
    saving.ResetHealableHealth();
    UseKit(print, "on the map");
    auto pistol = Inventory::WeaponItems::Instance()->TryCreateInstance("weapon_pistol", 1, "", false);
    auto bat = Inventory::WeaponItems::Instance()->TryCreateInstance("weapon_bat", 1, "", false);
    for (const auto& item : {pistol, bat})
        if (item != nullptr) item->SetCrafted();
    // The saved equipment as the dresser writes it: slot by slot, with the
    // occupied slot indexes ascending (bat in slot 0, pistol in slot 1).
    std::vector<Inventory::BackpackSavedObject> saved;
    for (const auto& item : {bat, pistol})
        if (item != nullptr) saved.emplace_back(item);
    Persistence::SaveManager::StorageSavings().SetEquippedItemsData(saved);
    // The rows the item popup's filler gives for the two weapons.
    for (const auto& item : {pistol, bat}) {
        if (item == nullptr) continue;
        const std::string rows = WeaponPopupRows(*item);
        print.Line("popup of %s: %s", item->Key().c_str(), rows.empty() ? "no stat rows" : rows.c_str());
    }
    Combat::EquipmentSlotIndexesSavedData indexes;
    indexes.equipmentSlotIndexesByTypes.push_back({Combat::EquipmentType::Weapon, {0, 1}});
    Persistence::SaveManager::StorageSavings().SetEquipmentSlotIndexesSavedData(indexes);
    Combat::EquipmentDresser::Load();

    // The level makes the playable character at its start.
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(
        Units::PlayableCharacterInitializer::SubscribeOnUpdate([&print](Units::PlayableCharacterInitializer* current) {
            print.Line("playable character: %s", current != nullptr ? NameOf(current->GetMainCharacter()) : "none");
        }));
    // The part's level is a catalogue entry that no location lists; the
    // scene's level manager starts it as its test level, with the player
    // character's template.
    Engine::GameObject* playerTemplate = Engine::Resources::LoadTemplate("units/Player");
    if (playerTemplate == nullptr) {
        print.Line("the player template is missing");
        return;
    }
    Engine::GameObject* managerObject = Engine::GameObject::Create("LevelManager");
    auto* manager = managerObject->AddComponent<Level::GameLevelManager>();
    manager->isTestLevel = true;
    manager->testLevel.levelLink.levelKey = "units_player_level";
    manager->mainCharacterTemplate = playerTemplate->GetComponent<Units::MainCharacter>();
    manager->CreateLevel();
    Engine::Ref<Level::Level> level(manager->CurrentLevel());
    if (!level) {
        print.Line("the level manager made no level");
        Engine::DestroyImmediate(managerObject);
        return;
    }
    Engine::Ref<Units::MainCharacter> player(level->currentCharacter.Get());
    if (!player) {
        print.Line("the level made no player");
        Engine::DestroyImmediate(managerObject);
        return;
    }
    print.Line("level %s: %s at %s, health %s, holsters %s", level->levelKey.c_str(), NameOf(player.Get()),
               Vector(player->Position()).c_str(), HealthOf(*player).c_str(), HolsterSlots(*player).c_str());
    subscriptions.push_back(player->GetUnitComponent<Units::HealableUnitComponent>()->OnHealed.Subscribe(
        [&print](float amount) { print.Line("player healed by %.2f", Fixed(amount)); }));

    // The zombie group.
    Units::UnitsList* list = level->gameObject()->GetComponentInChildren<Units::UnitsList>();
    std::vector<Engine::Ref<Units::Enemy>> zombies;
    for (Units::Enemy* zombie : list->TryCreateAllEnemies()) {
        if (auto* preset = dynamic_cast<Level::EnemyPreset*>(zombie->EnemyPreset()))
            zombie->gameObject()->SetName(preset->saveKey);
        zombies.emplace_back(zombie);
        print.Line("units list made %s at %s, health %s", NameOf(zombie), Vector(zombie->Position()).c_str(),
                   HealthOf(*zombie).c_str());
        subscriptions.push_back(zombie->OnRespawn.Subscribe([&print, zombie] {
            print.Line("OnRespawn %s at %s, health %s", NameOf(zombie), Vector(zombie->Position()).c_str(),
                       HealthOf(*zombie).c_str());
        }));
    }
    print.Line("a second TryCreateAllEnemies gives %d", static_cast<int>(list->TryCreateAllEnemies().size()));
    feedback.Print(print, "the level built");

    // Every hit of the part, as the units' damageables report it.
    auto followHits = [&print, &subscriptions](Units::BaseObject& unit) {
        auto* damageable = unit.GetUnitComponent<Units::DamageableUnitComponent>();
        if (damageable == nullptr) return;
        subscriptions.push_back(damageable->OnHit.Subscribe([&print, &unit](const Units::DamageableInfo& hit) {
            auto* weapon = dynamic_cast<Units::IWeapon*>(hit.killingObject.Get());
            print.Line("%s hits %s with %s: damage %d%s, factor %.2f, health %s", NameOf(hit.owner.Get()),
                       NameOf(&unit), weapon != nullptr ? weapon->WeaponKey().c_str() : "none", hit.damage,
                       hit.isCritical ? " (critical)" : "", Fixed(hit.damageMultiplyFactor), HealthOf(unit).c_str());
        }));
    };
    followHits(*player);
    for (const auto& zombie : zombies) followHits(*zombie);
    subscriptions.push_back(player->OnUnitKilled.Subscribe(
        [&print](Units::BaseObject* unit, Units::BaseObject*) { print.Line("%s killed", NameOf(unit)); }));

    // The player takes the bat from its holster and walks up to the first
    // zombie holding back (not reacting): the zombie's claws hurt it, and
    // the saved health follows. Then it fights back: its bat swings until
    // the zombie falls.
    auto* holster = player->GetUnitComponent<Units::WeaponHolsterComponent>();
    if (holster != nullptr)
        for (const auto& slot : holster->WeaponHolders())
            if (!slot->IsEmpty() && slot->Weapon()->WeaponKey() == "weapon_bat") {
                holster->SetCurrentWeaponHolster(slot.get(), true);
                break;
            }
    auto* hand = player->GetUnitComponent<Units::UnitWeaponComponent>();
    print.Line("player takes %s", hand != nullptr && hand->CurrentWeapon() != nullptr
                                      ? hand->CurrentWeapon()->WeaponKey().c_str()
                                      : "none");
    if (!zombies.empty()) {
        Units::Enemy* zombie = zombies[0].Get();
        player->EnableReacting(false);
        int held = 0;
        for (int i = 0; i < 900 && zombie->IsAlive && player->IsAlive; ++i) {
            glm::vec3 way = zombie->Position() - player->Position();
            way.y = 0.0f;
            const bool near = glm::length(way) <= 1.2f;
            // It stops at arm's length; after three seconds there it reacts
            // and its attack cycle swings.
            if (near && ++held == 180) {
                player->EnableReacting(true);
                print.Line("player: reacting on");
            }
            player->TrySetTargetMoveDirection(near ? glm::vec3(0.0f) : glm::normalize(way));
            print.Step(1);
        }
        player->TrySetTargetMoveDirection(glm::vec3(0.0f));
    }
    print.Line("after the fight: player health %s, saved health %.2f, healed %.2f", HealthOf(*player).c_str(),
               Fixed(saving.PlayerSavedData().healthCount), Fixed(saving.PlayerSavedData().healedHealthCount));
    feedback.Print(print, "the fight");
    UseKit(print, "on the player");
    print.Line("player: health %s", HealthOf(*player).c_str());
    feedback.Print(print, "the kit");

    // The first zombie's body: it comes back after its countdown.
    if (!zombies.empty()) {
        Units::Enemy* zombie = zombies[0].Get();
        auto* respawn = zombie->GetUnitComponent<Units::RespawnUnitComponent>();
        print.Line("%s: alive %s, respawn countdown %s (%.2f s)", NameOf(zombie), zombie->IsAlive ? "yes" : "no",
                   respawn != nullptr && respawn->IsStarted() ? "running" : "idle",
                   respawn != nullptr ? Fixed(respawn->respawnTime) : 0.0);
        for (int i = 0; i < 240 && respawn != nullptr && respawn->IsStarted(); ++i) print.Step(1);
    }

    // The camera point follows the player within its box while it walks.
    auto* camera = player->GetUnitComponent<Units::CameraTargetUnitComponent>();
    if (camera != nullptr) {
        for (int second = 0; second < 3; ++second) {
            for (int i = 0; i < 60; ++i) {
                player->TrySetTargetMoveDirection(glm::vec3(0.6f, 0, 0.8f));
                print.Step(1);
            }
            print.Line("player at %s, camera point %s in the box %s .. %s, enemy near %s",
                       Vector(player->Position()).c_str(), Vector(camera->Target()->position()).c_str(),
                       Vector(camera->LeftDown()).c_str(), Vector(camera->RightUp()).c_str(),
                       camera->IsEnemyNear() ? "yes" : "no");
        }
        player->TrySetTargetMoveDirection(glm::vec3(0.0f));
    }

    feedback.Print(print, "the respawn and the walk");

    // The player stands in the level's heal zone (the building's upgrade
    // sets its heal: 5 every second) until it is at full health.
    auto* zone = level->gameObject()->GetComponentInChildren<Units::HealZoneUnitComponent>();
    if (zone != nullptr) {
        zone->SetHealInfo(1.0f, 5.0f);
        glm::vec3 inside = zone->transform()->position();
        inside.y = 0;
        player->transform()->SetPosition(inside);
        print.Step(150);
        print.Line("heal zone: player inside %s, health %s", zone->CharacterInside() != nullptr ? "yes" : "no",
                   HealthOf(*player).c_str());
        feedback.Print(print, "the heal zone");
    }

    // The level goes with its manager: the playable character with it. The
    // windows the manager opened for the level go too, before the part's
    // wallet, which their currency bars follow.
    Engine::DestroyImmediate(managerObject);
    if (UI::WindowManager::IsInstanceExist()) {
        const std::vector<Engine::Ref<UI::BaseWindow>> open = UI::WindowManager::Instance()->ActiveWindows();
        for (const Engine::Ref<UI::BaseWindow>& window : open)
            if (window) Engine::DestroyImmediate(window->gameObject());
    }
    print.Line("level destroyed; playable character %s",
               Units::PlayableCharacterInitializer::PlayableCharacter() != nullptr ? "kept" : "none");
    for (const auto& zombie : zombies)
        if (zombie) Engine::Destroy(zombie->gameObject());
    if (sounds) Engine::Destroy(sounds.Get());
    print.Step(1);
}

}  // namespace Game
