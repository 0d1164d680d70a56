#include "app/units_scenario_player.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/equipment_services.hpp"
#include "app/player_character_services.hpp"
#include "app/scenario_lines.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/currency_on_kill/currency_on_kill.hpp"
#include "inventory/model/i_currency_saving.hpp"
#include "level/enemy_preset.hpp"
#include "level/level.hpp"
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
#include "units/camera_target_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/equipment_services.hpp"
#include "units/heal_zone_unit_component.hpp"
#include "units/healable_unit_component.hpp"
#include "units/healing_controller.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/main_character_saving.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/respawn_unit_component.hpp"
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
        std::string sounds;
        if (Engine::HeadlessAudioBackend* backend = Engine::Audio::headless()) {
            for (const Engine::AudioCall& call : backend->Record())
                if (call.kind == Engine::AudioCallKind::Play) sounds += (sounds.empty() ? "" : ", ") + call.clip;
            backend->ClearRecord();
        }
        std::string haptics;
        for (const Engine::HapticCall& call : Engine::Haptics::Record())
            if (call.kind == Engine::HapticCallKind::Play)
                haptics += (haptics.empty() ? "" : ", ") + std::string(Engine::EnumName(call.preset)) +
                           (call.value ? "" : " (not played)");
        Engine::Haptics::ClearRecord();
        print.Line("%s: sounds [%s], haptics [%s]", when, sounds.c_str(), haptics.c_str());
    }
};

// The scenario's wallet, kept in memory, so that every run starts with
// none of the kill currency.
class MemoryCurrencySaving : public Inventory::ICurrencySaving {
public:
    void Save(const Inventory::CurrenciesSaveData& data) override { saved_ = data; }
    Inventory::CurrenciesSaveData Load() override { return saved_; }

private:
    Inventory::CurrenciesSaveData saved_;
};

// The wallet in an application container of its own for the length of the
// part, unless the run already has an application container.
class ScenarioWallet {
public:
    ScenarioWallet() : manager_(Inventory::CurrencyItems::Instance(), &saving_) {
        if (Core::GameExtensions::ApplicationContainer() != nullptr) return;
        container_.BindInstance<Core::Currency::CurrencyManager>(&manager_);
        Core::GameExtensions::SetApplicationContainer(&container_);
    }
    ScenarioWallet(const ScenarioWallet&) = delete;
    ScenarioWallet& operator=(const ScenarioWallet&) = delete;
    ~ScenarioWallet() {
        if (Core::GameExtensions::ApplicationContainer() == &container_)
            Core::GameExtensions::SetApplicationContainer(nullptr);
    }
    int Bones() const {
        Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer();
        auto* manager = container == nullptr ? nullptr : container->TryResolve<Core::Currency::CurrencyManager>();
        return manager != nullptr ? manager->GetModel().GetAmount(Inventory::CurrencyType::Bones) : 0;
    }

private:
    MemoryCurrencySaving saving_;
    Core::Currency::CurrencyManager manager_;
    Engine::DI::DiContainer container_;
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
    InstallEquipmentServices();
    InstallPlayerCharacterServices();
    // The units' voices play through the content's sound manager; each kill
    // of a zombie of the group pays bones into the wallet.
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
    auto pistol = Units::EquipmentServices::CreateWeaponItem("weapon_pistol", "");
    auto bat = Units::EquipmentServices::CreateWeaponItem("weapon_bat", "");
    for (const auto& item : {pistol, bat})
        if (item != nullptr) item->SetCrafted();
    Combat::EquipmentDresser::SetEquippedItems(Combat::EquipmentType::Weapon, {pistol, bat});
    Combat::EquipmentSlotIndexesSavedData indexes;
    indexes.equipmentSlotIndexesByTypes.push_back({Combat::EquipmentType::Weapon, {1, 0}});
    Persistence::SaveManager::StorageSavings().SetEquipmentSlotIndexesSavedData(indexes);

    // The level makes the playable character at its start.
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(
        Units::PlayableCharacterInitializer::SubscribeOnUpdate([&print](Units::PlayableCharacterInitializer* current) {
            print.Line("playable character: %s", current != nullptr ? NameOf(current->GetMainCharacter()) : "none");
        }));
    Engine::GameObject* levelTemplate = Engine::Resources::LoadTemplate("levels/UnitsPlayerLevel");
    Engine::GameObject* playerTemplate = Engine::Resources::LoadTemplate("units/Player");
    if (levelTemplate == nullptr || playerTemplate == nullptr) {
        print.Line("the player level or the player template is missing");
        return;
    }
    Engine::Ref<Level::Level> level(Engine::Instantiate(levelTemplate)->GetComponent<Level::Level>());
    level->Initialize(playerTemplate->GetComponent<Units::MainCharacter>());
    Engine::Ref<Units::MainCharacter> player(dynamic_cast<Units::MainCharacter*>(level->currentCharacter.Get()));
    if (!player) {
        print.Line("the level made no player");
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
        zombie->unitRuntimeComponentsConfigs =
            Units::BaseObject::RuntimeComponentConfigs{std::make_shared<Inventory::CurrencyOnKillConfig>(
                Inventory::CurrencyItem(Inventory::CurrencyType::Bones, 5))};
        zombie->InitializeRuntimeComponents();
        print.Line("units list made %s at %s, health %s", NameOf(zombie), Vector(zombie->Position()).c_str(),
                   HealthOf(*zombie).c_str());
        subscriptions.push_back(zombie->OnRespawn.Subscribe([&print, zombie] {
            print.Line("OnRespawn %s at %s, health %s", NameOf(zombie), Vector(zombie->Position()).c_str(),
                       HealthOf(*zombie).c_str());
        }));
    }
    print.Line("a second TryCreateAllEnemies gives %d", static_cast<int>(list->TryCreateAllEnemies().size()));
    subscriptions.push_back(Inventory::CurrencyOnKillComponent::OnCurrencyAdded().Subscribe(
        [&print, &wallet](Inventory::CurrencyType type, int amount) {
            print.Line("kill paid %d %s; wallet %d bones", amount, std::string(Engine::EnumName(type)).c_str(),
                       wallet.Bones());
        }));
    feedback.Print(print, "the level built");

    // A zombie hits the player; the saved health follows; a kit heals it.
    auto* playerDamageable = player->GetUnitComponent<Units::DamageableUnitComponent>();
    if (playerDamageable != nullptr && !zombies.empty()) {
        Units::DamageableInfo bite(45, false, zombies[0].Get(), player->GetCenterPosition(), glm::vec3(0, 0, -1), 1.0f,
                                   nullptr);
        playerDamageable->TryDealDamage(bite);
    }
    print.Line("player bitten: health %s, saved health %.2f, healed %.2f", HealthOf(*player).c_str(),
               Fixed(saving.PlayerSavedData().healthCount), Fixed(saving.PlayerSavedData().healedHealthCount));
    feedback.Print(print, "the bite");
    UseKit(print, "on the player");
    print.Line("player: health %s", HealthOf(*player).c_str());
    feedback.Print(print, "the kit");

    // The first zombie dies and comes back after its countdown.
    if (!zombies.empty()) {
        Units::Enemy* zombie = zombies[0].Get();
        auto* respawn = zombie->GetUnitComponent<Units::RespawnUnitComponent>();
        auto* damageable = zombie->GetUnitComponent<Units::DamageableUnitComponent>();
        for (int hit = 0; hit < 10 && zombie->IsAlive && damageable != nullptr; ++hit) {
            Units::DamageableInfo info(60, false, player.Get(), zombie->GetCenterPosition(),
                                       glm::normalize(zombie->Position() - player->Position()), 1.0f, nullptr);
            damageable->TryDealDamage(info);
        }
        print.Line("%s: alive %s, respawn countdown %s (%.2f s)", NameOf(zombie), zombie->IsAlive ? "yes" : "no",
                   respawn != nullptr && respawn->IsStarted() ? "running" : "idle",
                   respawn != nullptr ? Fixed(respawn->respawnTime) : 0.0);
        feedback.Print(print, "the hits and the kill");
        // The dead body takes another hit and its health is written again:
        // the kill was paid once.
        if (damageable != nullptr) {
            Units::DamageableInfo info(60, false, player.Get(), zombie->GetCenterPosition(), glm::vec3(0, 0, 1), 1.0f,
                                       nullptr);
            damageable->TryDealDamage(info);
        }
        if (auto* health = zombie->GetUnitComponent<Units::HealthUnitComponent>()) {
            health->SetCurrentHealth(10);
            health->SetCurrentHealth(0);
        }
        print.Line("%s hit and set to 0 health again while dead: wallet %d bones", NameOf(zombie), wallet.Bones());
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

    // The level goes: the playable character with it.
    Engine::DestroyImmediate(level->gameObject());
    print.Line("level destroyed; playable character %s",
               Units::PlayableCharacterInitializer::PlayableCharacter() != nullptr ? "kept" : "none");
    for (const auto& zombie : zombies)
        if (zombie) Engine::Destroy(zombie->gameObject());
    if (sounds) Engine::Destroy(sounds.Get());
    print.Step(1);
}

}  // namespace Game
