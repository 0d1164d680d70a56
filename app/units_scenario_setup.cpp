/*
 * Gives the scenario's parts their common groundwork: moving and spawning units, handling weapons
 * and holsters, and turning popups, sounds and analytics into text. Most helpers are free
 * functions without state of their own that act on the objects passed in. ScenarioWallet and
 * ScenarioAds instead install process-wide services in their constructors and take back in their
 * destructors only what they installed themselves, so their lifetimes must enclose the steps that
 * need them. ScenarioAds holds a wallet, which is therefore in place before the facade is set up.
 */
#include "app/units_scenario_setup.hpp"

#include <fstream>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/units_scenario_ai.hpp"
#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/currency/currency_items.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/sdk/nuvokit_app.hpp"
#include "persistence/sdk/nuvokit_controller.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/headless_audio_backend.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "units/base_object.hpp"
#include "units/enemy.hpp"
#include "units/model/weapon_holster.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Game {

// Height is dropped before measuring: from (0, 0, 0) to (3, 7, 4) the distance is 5.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 way = b - a;
    return glm::length(glm::vec2(way.x, way.z));
}

glm::vec2 Toward(const glm::vec3& from, const glm::vec3& to, float strength) {
    const glm::vec2 way(to.x - from.x, to.z - from.z);
    const float length = glm::length(way);
    // Within a millimetre there is no usable direction, so the stick stays at rest instead of
    // dividing by nearly zero. A way of (3, 4) at strength 0.5 gives (0.3, 0.4).
    return length > 0.001f ? way / length * strength : glm::vec2(0.0f);
}

int WalkByStickTo(Units::BaseObject& unit, const AiScenarioStick& stick, const glm::vec3& point, float reach,
                  int maxFrames) {
    int frame = 0;
    // The test comes before the step, so a unit already within reach takes 0 frames. A result of
    // maxFrames does not prove failure, for the point may have been reached on the last frame.
    for (; frame < maxFrames && FlatDistance(unit.Position(), point) > reach && unit.IsAlive; ++frame) {
        // Aimed anew each frame, since the unit may be pushed off the straight line.
        stick.hold(Toward(unit.Position(), point, 1.0f));
        stick.walk(1);
    }
    stick.release();
    return frame;
}

void PlaceUnit(Units::BaseObject& unit, const glm::vec3& position) {
    unit.transform()->SetPosition(position);
    // The body gets the same point as the transform, so that neither is left at the old place; a
    // unit without a body is moved by its transform alone.
    if (Engine::Rigidbody* body = unit.MainRigidbody()) body->SetPosition(position);
    Engine::Physics::SyncTransforms();
}

Units::Enemy* SpawnScenarioZombie(std::vector<Engine::Ref<Engine::GameObject>>& made, const char* path,
                                  const char* name, const glm::vec3& position, float yaw) {
    Engine::GameObject* source = Engine::Resources::LoadTemplate(path);
    if (source == nullptr) return nullptr;
    auto* presetObject = Engine::GameObject::Create(std::string(name) + "Preset");
    presetObject->transform()->SetPosition(position);
    presetObject->transform()->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Joins the list before the unit is made, so the caller holds the preset object even when
    // CreateUnit gives nothing.
    made.emplace_back(presetObject);
    auto* preset = presetObject->AddComponent<Level::EnemyPreset>();
    preset->spawnType = Level::SpawnType::None;
    preset->OverrideEnemyType(EnemyKeyOf(source));
    preset->saveKey = name;
    Units::Enemy* zombie = preset->CreateUnit();
    if (zombie == nullptr) return nullptr;
    zombie->gameObject()->SetName(name);
    made.emplace_back(zombie->gameObject());
    return zombie;
}

void EmptyHolster(Units::BaseObject& unit, ScenarioLines* lines) {
    auto* holster = unit.GetUnitComponent<Units::WeaponHolsterComponent>();
    if (holster == nullptr) return;
    for (const auto& slot : holster->WeaponHolders()) {
        if (slot->IsEmpty()) continue;
        // Named before the removal, because the weapon is destroyed by it.
        if (lines != nullptr) lines->Line("player puts away %s", slot->Weapon()->WeaponKey().c_str());
        holster->RemoveWeaponFromHolster(slot.get(), Units::WeaponSwitchType::Destroy, Units::ChangeHolderType::None);
    }
}

Combat::Weapon* MakeHolderWeapon(const Units::BaseObject& holder, const char* path, const char* part,
                                 ScenarioLines& lines) {
    Engine::GameObject* object = Engine::Instantiate(Engine::Resources::LoadTemplate(path));
    auto* weapon = object != nullptr ? object->GetComponent<Combat::Weapon>() : nullptr;
    // Covers both a failed instance and an instance without a weapon component.
    if (weapon == nullptr) {
        lines.Line("%s: no weapon at %s", part, path);
        return nullptr;
    }
    weapon->Initialize(holder.GetUnitType(), false, false);
    return weapon;
}

void PickUpIntoHand(Units::BaseObject& unit, Combat::Weapon& weapon, ScenarioLines& lines) {
    lines.Line("player picks up %s", weapon.weaponKey.c_str());
    unit.GetUnitWeaponComponent()->PickWeapon(&weapon, false);
    auto* holster = unit.GetUnitComponent<Units::WeaponHolsterComponent>();
    // Searches for the slot that took the weapon, as the pick-up does not say which one it was.
    // When no slot holds it, nothing is drawn and the second line is not printed.
    for (const auto& slot : holster->WeaponHolders())
        if (!slot->IsEmpty() && slot->Weapon() == static_cast<Units::IWeapon*>(&weapon)) {
            lines.Line("player takes %s from the holster", weapon.weaponKey.c_str());
            holster->SetCurrentWeaponHolster(slot.get(), true);
        }
}

Engine::GameObject* MakeScenarioFloor(const char* name, const glm::vec3& centre, float width, float depth) {
    auto* floor = Engine::GameObject::Create(name);
    floor->SetLayer(Engine::LayerMask::NameToLayer("GroundObejct"));
    // The box is 1 high and centred on its object, so lowering it by half puts its top at the
    // given height: a centre at y = 2 spans 1 to 2.
    floor->transform()->SetPosition(centre + glm::vec3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<Engine::BoxCollider>()->size = glm::vec3(width, 1.0f, depth);
    return floor;
}

std::string WeaponPopupRows(const Inventory::IBackpackItem& item) {
    const UI::ItemPopupInfo info(item);
    std::string rows;
    if (const UI::StatInfos* stats = info.Stats())
        for (const auto& stat : *stats)
            for (const auto& [name, value] : stat->GetStatInfo())
                rows += (rows.empty() ? "" : "; ") + name + " " + value;
    return rows;
}

std::string TakeRecordedSoundPlays() {
    std::string sounds;
    Engine::HeadlessAudioBackend* backend = Engine::Audio::headless();
    if (backend == nullptr) return sounds;
    for (const Engine::AudioCall& call : backend->Record())
        if (call.kind == Engine::AudioCallKind::Play) sounds += (sounds.empty() ? "" : ", ") + call.clip;
    // Clears the whole record, calls of other kinds included, so the next call reports only what
    // was played after this one.
    backend->ClearRecord();
    return sounds;
}

Level::EnemyTypeKey EnemyKeyOf(const Engine::GameObject* enemyTemplate) {
    const auto* enemy = enemyTemplate != nullptr ? enemyTemplate->GetComponent<Units::Enemy>() : nullptr;
    return Level::EnemyTypeKey{enemy != nullptr ? enemy->UnitKey() : std::string()};
}

ScenarioWallet::ScenarioWallet() : manager_(Inventory::CurrencyItems::Instance(), &saving_) {
    // An application container already in place is left alone, and this wallet then stays unbound.
    if (Core::GameExtensions::ApplicationContainer() != nullptr) return;
    container_.BindInstance<Core::Currency::CurrencyManager>(&manager_);
    Core::GameExtensions::SetApplicationContainer(&container_);
}

ScenarioWallet::~ScenarioWallet() {
    // Takes the container away only if it is still this one, so a container set by others
    // survives.
    if (Core::GameExtensions::ApplicationContainer() == &container_)
        Core::GameExtensions::SetApplicationContainer(nullptr);
    Persistence::AdsController::ResetManager();
}

ScenarioAds::ScenarioAds(ScenarioLines& lines) : lines_(lines) {
    if (Persistence::ApiService::Instance() == nullptr) {
        Persistence::ApiService::Initialize(std::make_unique<Persistence::NuvoKitController>());
        ownsFacade_ = true;
    }
    if (!NuvoKit::NuvoKitSdk::isInitialized()) {
        const NuvoKit::NuvoKitGameConfig* live = NuvoKit::NuvoKitSdk::GameConfig();
        // Copied by value, because starting the SDK may replace the live record; the copy is put
        // back once the wait is over.
        const NuvoKit::NuvoKitGameConfig played = live != nullptr ? *live : NuvoKit::NuvoKitGameConfig{};
        Persistence::NuvoKitApp::init();
        // Steps frames until the SDK reports itself started, 60 at most; a start that takes longer
        // shows up in ready_.
        for (int frame = 0; frame < 60 && !NuvoKit::NuvoKitSdk::isInitialized(); ++frame) lines_.Step(1);
        NuvoKit::NuvoKitSdk::SetGameConfig(played);
    }
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    ready_ = api != nullptr && api->IsInitialized();
    if (ready_)
        closed_ = api->OnRewardClose.Subscribe([this](bool isRewarded) {
            ++closes_;
            lines_.Line("the rewarded ad closes: rewarded %s", isRewarded ? "yes" : "no");
        });
}

ScenarioAds::~ScenarioAds() {
    // The subscription captures this object, so it is dropped before the facade goes; the wallet,
    // as a member, is destroyed after this body.
    closed_ = {};
    if (ownsFacade_) Persistence::ApiService::Initialize(nullptr);
}

std::vector<std::string> SdkEventRecords(const std::string& name) {
    std::vector<std::string> found;
    std::ifstream file(NuvoKit::NuvoKitSdk::EventsFile());
    for (std::string line; std::getline(file, line);) {
        // Parsing without exceptions turns a malformed line into a discarded value, which is no
        // object and is skipped.
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object() || !record.contains("args") || !record["args"].is_object()) continue;
        const nlohmann::json& args = record["args"];
        bool named = false;
        // The name may stand under any key of the arguments, as long as the value is a string
        // equal to it. With the name "start", {"call":"Log","args":{"id":"start"}} gives: Log
        // {"id":"start"}.
        for (const auto& [key, value] : args.items())
            if (value.is_string() && value.get<std::string>() == name) named = true;
        if (named) found.push_back(record.value("call", std::string()) + " " + args.dump());
    }
    return found;
}

void SdkRecordsPrinter::PrintNew(ScenarioLines& lines) {
    for (std::size_t n = 0; n < names_.size(); ++n) {
        const std::vector<std::string> records = SdkEventRecords(names_[n]);
        // The file is read whole each time, and the count already printed serves as the starting
        // index: with 2 printed and 5 found, records 2, 3 and 4 come out and 5 is stored. This
        // relies on records being appended in order.
        for (std::size_t i = printed_[n]; i < records.size(); ++i) lines.Line("  analytics %s", records[i].c_str());
        if (records.size() > printed_[n]) printed_[n] = records.size();
    }
}

std::vector<std::string> ScenarioAds::Events(const std::string& name) const { return SdkEventRecords(name); }

}  // namespace Game
