/*
 * Turns the level's remote settings and saved records into the running state of its enemy and bot
 * presets, and writes what happens to enemies back into the save. The enemy side works as a chain:
 * the remote step picks the active presets, the saver restores them, and the creation event of
 * each then opens the subscriptions that feed the save until the kill closes them. The bot side
 * stops after the remote step. Both sides share the merging of overriding data, which clones what
 * it takes. The static tools at the end work only on the presets and entries passed in.
 */
#include "level/objects/enemy_objects_helper.hpp"

#include <algorithm>
#include <array>
#include <glm/vec3.hpp>
#include <map>

#include "core/extensions/number_extensions.hpp"
#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/ignore_level_overridings_remote_info.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/model/zombies_remote_config.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/saving/level_saver.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/game_object.hpp"
#include "units/enemy.hpp"

namespace Level {

namespace {

using OverridingList = std::vector<std::shared_ptr<Units::IOverridingData>>;

// The zombie settings' overriding data of the preset's unit key, after the
// old-to-new replacement; empty when the settings have no such key.
OverridingList ZombieOverridingData(const EnemyPreset& preset) {
    // The lookup uses the preset's current key, so a caller that overrides the enemy type must do
    // it first to get the settings of the new type. The list returned is a copy, but its pointers
    // still lead to the shared records, which is why Merge clones them.
    const auto byUnitKey = Persistence::AbTestController::ZombieRemoteConfigByUnitKey();
    if (!byUnitKey) return {};
    const auto found = byUnitKey->find(preset.FixedEnemyKey());
    return found != byUnitKey->end() ? found->second.overridingData : OverridingList{};
}

// Each item is merged as a copy, so the preset never shares the cached
// remote records, and IgnoreLevelData on the preset never changes them.
void Merge(EnemyPreset& preset, const OverridingList& list) {
    // List order is merge order, and null items are skipped.
    for (const auto& data : list)
        if (data) preset.AddOverridingData(data->Clone());
}

// Matches on the concrete class: typeid through a reference to a polymorphic type gives the
// dynamic type, so a listed base class would not cover its derived classes.
bool IsNotOverridingData(const Units::IOverridingData& data) {
    const std::vector<std::type_index>& kept = EnemyObjectsHelper::NotOverridingData();
    return std::find(kept.begin(), kept.end(), std::type_index(typeid(data))) != kept.end();
}

}  // namespace

// The subscriptions on one followed preset: its creation, then the six
// events of its enemy.
struct EnemyObjectsHelper::Followed {
    // Identifies the entry: FollowedOf finds it by comparing this reference with the preset an
    // event came from.
    Engine::Ref<EnemyPreset> preset;
    // Kept apart from the six others because it ends at the first creation, which is the moment
    // they begin.
    Engine::Subscription created;
    std::array<Engine::Subscription, 6> events;

    void ResetEvents() {
        for (Engine::Subscription& subscription : events) subscription.Reset();
    }
};

EnemyObjectsHelper::EnemyObjectsHelper(const std::vector<Engine::Ref<EnemyPreset>>& allEnemyPresets,
                                       LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), allEnemyPresets(allEnemyPresets) {
    // Must come first: it fills activeEnemyPresets, which every later step of the constructor
    // reads.
    ApplyRemoteConfig();

    std::vector<EnemyPreset*> perVisit;
    std::vector<EnemyPreset*> permanent;
    for (const Engine::Ref<EnemyPreset>& entry : activeEnemyPresets)
        if (EnemyPreset* preset = entry.Get()) (preset->IsPermanent() ? permanent : perVisit).push_back(preset);
    // Without a saver nothing is restored, but the presets are still counted, followed and
    // initialised.
    if (levelSaver != nullptr) {
        levelSaver->SetupObjects<EnemyObjectSavedData>(perVisit, false);
        levelSaver->SetupObjects<EnemyObjectSavedData>(permanent, true);
    }

    // Counted after the restore, so that CanSpawn is asked of restored presets, and before any
    // Initialize, because a kill from then on is added by Preset_OnEnemyKilled. Counting later
    // could take the same kill twice.
    killedEnemiesCount = 0;
    for (const Engine::Ref<EnemyPreset>& entry : activeEnemyPresets)
        if (const EnemyPreset* preset = entry.Get(); preset != nullptr && !preset->CanSpawn()) ++killedEnemiesCount;

    // A preset's initialisation may spawn at once; the list is read by
    // index and each preset through its reference.
    for (std::size_t i = 0; i < activeEnemyPresets.size(); ++i) {
        // Fetched anew on each pass, since initialising an earlier preset may have removed this
        // one.
        EnemyPreset* preset = activeEnemyPresets[i].Get();
        if (preset == nullptr) continue;
        auto follow = std::make_unique<Followed>();
        follow->preset = preset;
        follow->created = preset->OnEnemyCreated.Subscribe(
            [this](EnemyPreset* from, Units::Enemy* enemy) { Preset_OnEnemyCreated(from, enemy); });
        // The record has to be in the list before Initialize: a preset that spawns at once raises
        // OnEnemyCreated inside that call, and the handler gives up when FollowedOf finds no
        // record.
        followed.push_back(std::move(follow));
        preset->Initialize();
    }
}

// Defined here because Followed is complete only in this file, and destroying the unique_ptr
// elements needs the complete type.
EnemyObjectsHelper::~EnemyObjectsHelper() = default;

// The divisor is the number of active presets, not of enemies created. With 3 kills among 8 active
// presets the result is 300 / 8 = 37.5.
float EnemyObjectsHelper::KilledEnemiesPercent() const {
    if (activeEnemyPresets.empty()) return 0.0f;
    return static_cast<float>(killedEnemiesCount) * 100.0f / static_cast<float>(activeEnemyPresets.size());
}

void EnemyObjectsHelper::ApplyRemoteConfig() {
    using FyrnCommon::Extensions::FloatExtensions;
    for (const Engine::Ref<EnemyPreset>& entry : allEnemyPresets) {
        EnemyPreset* preset = entry.Get();
        if (preset == nullptr) continue;
        // Runs before the lookup and before anything is merged, so it acts on the template's own
        // overriding data, and inactive presets get it too.
        preset->IgnoreLevelOverridingData();
        const EnemyPresetRemoteInfo* info =
            levelRemoteInfo != nullptr ? FindEntry(levelRemoteInfo->enemyPresetRemoteInfos, preset->saveKey) : nullptr;
        // A missing entry counts as active, so a level without remote settings keeps all its
        // presets.
        bool isActive = true;
        if (info != nullptr) {
            preset->ChangeSpawnStatus(info->isActive);
            isActive = info->isActive;
        }
        // An inactive preset has received its spawn status by now, but it stays out of the active
        // list and is therefore not restored, counted, followed or initialised.
        if (!isActive) continue;
        activeEnemyPresets.push_back(preset);
        const float damage = levelRemoteInfo != nullptr ? levelRemoteInfo->zombieDamageMultiplier : 1.0f;
        const float health = levelRemoteInfo != nullptr ? levelRemoteInfo->zombieHealthMultiplier : 1.0f;
        // A multiplier of 1.0 leaves the preset's own value untouched instead of setting it to 1;
        // one of 1.5 is passed on as it is.
        if (!FloatExtensions::Approximately(damage, 1.0f)) preset->SetDamageMultiplier(damage);
        if (!FloatExtensions::Approximately(health, 1.0f)) preset->SetHealthMultiplier(health);
        if (info != nullptr) {
            // An entry that names no enemy kind keeps the preset's: an empty
            // key has no template, and the preset would spawn nothing.
            if (!info->enemyType.unitKey.empty()) preset->OverrideEnemyType(info->enemyType);
            preset->OverrideEnemySkin(info->enemySkin);
        }
        // The general settings of the unit key go in first and the level entry's data second. The
        // type override above must already have happened, or the data of the old key would be
        // merged. This merge needs no level entry, unlike the one for bots.
        Merge(*preset, ZombieOverridingData(*preset));
        if (info != nullptr) Merge(*preset, info->OverridingData());
    }
}

// A linear search; the pointer returned stays valid while the list grows, because each record is
// held through its own unique_ptr.
EnemyObjectsHelper::Followed* EnemyObjectsHelper::FollowedOf(const EnemyPreset* preset) {
    for (const auto& follow : followed)
        if (follow->preset.Get() == preset) return follow.get();
    return nullptr;
}

// The change is a callable that edits the record in place, so each event handler sets just its own
// field and leaves the rest of the record as it was.
template <class Change>
void EnemyObjectsHelper::Write(EnemyPreset* preset, Units::Enemy* enemy, Change change) {
    // The saver is asked for at every write, not captured when the handlers are set up. With none,
    // the change is dropped silently.
    LevelSaver* saver = LiveSaver();
    if (saver == nullptr || preset == nullptr) return;
    // The enemy carries its preset's flag; a forced spawn that made no enemy
    // goes by the preset's own.
    const bool isPermanent = enemy != nullptr ? enemy->IsPermanent : preset->IsPermanent();
    saver->SetData<EnemyObjectSavedData>(*preset, change, isPermanent);
}

void EnemyObjectsHelper::Preset_OnEnemyCreated(EnemyPreset* preset, Units::Enemy* enemy) {
    Followed* follow = FollowedOf(preset);
    if (follow == nullptr) return;
    // The creation is followed once; its handler is dropped after this call.
    follow->created.Reset();
    // A killed enemy is not taken out again, so the size of this list says nothing about how many
    // are still alive.
    if (enemy != nullptr) enemiesInScene.emplace_back(enemy);
    // These subscriptions start only now, so changes a preset raises before its first creation
    // event are not written. The handlers capture the helper itself, which holds their tokens
    // through the followed list.
    follow->events[0] =
        preset->OnEnemyKilled.Subscribe([this](EnemyPreset* from, Units::Enemy* killed, Units::BaseObject* killer) {
            Preset_OnEnemyKilled(from, killed, killer);
        });
    follow->events[1] = preset->OnForceSpawned.Subscribe([this](EnemyPreset* from, Units::Enemy* unit) {
        Write(from, unit, [](EnemyObjectSavedData& record) { record.isForceSpawned = true; });
    });
    follow->events[2] =
        preset->OnEnemyHealthCountChanged.Subscribe([this](EnemyPreset* from, Units::Enemy* unit, float factor) {
            Write(from, unit, [factor](EnemyObjectSavedData& record) { record.healthFactor = factor; });
        });
    follow->events[3] =
        preset->OnLootedBubbleShown.Subscribe([this](EnemyPreset* from, Units::Enemy* unit, bool canShow) {
            Write(from, unit, [canShow](EnemyObjectSavedData& record) { record.canShowLootedBubbleText = canShow; });
        });
    follow->events[4] = preset->OnPlayerFocused.Subscribe([this](EnemyPreset* from, Units::Enemy* unit, bool focused) {
        Write(from, unit, [focused](EnemyObjectSavedData& record) { record.isFocusedOnPlayer = focused; });
    });
    follow->events[5] =
        preset->OnPositionToSaveChanged.Subscribe([this](EnemyPreset* from, Units::Enemy* unit, glm::vec3 position) {
            Write(from, unit, [position](EnemyObjectSavedData& record) { record.position = position; });
        });
}

void EnemyObjectsHelper::Preset_OnEnemyKilled(EnemyPreset* preset, Units::Enemy* enemy, Units::BaseObject* killer) {
    // The six handlers go (this one among them: nothing it captured is
    // read after the reset).
    if (Followed* follow = FollowedOf(preset)) follow->ResetEvents();
    // A kill reported without an enemy changes neither the record nor the count, yet the event
    // below is still raised for it.
    if (enemy != nullptr) {
        Write(preset, enemy, [](EnemyObjectSavedData& record) { record.isEnabled = false; });
        ++killedEnemiesCount;
    }
    // Raised last, so a listener that reads KilledEnemiesCount or the percentage already sees this
    // kill.
    OnEnemyUnitKilled.Raise(enemy, preset, killer);
}

// Bots need only the remote step here; the saver is just handed to the base class.
BotsObjectsHelper::BotsObjectsHelper(const std::vector<Engine::Ref<EnemyPreset>>& botsPresets, LevelSaver* levelSaver,
                                     const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), botsPresets(botsPresets) {
    ApplyRemoteConfig();
}

void BotsObjectsHelper::ApplyRemoteConfig() {
    for (const Engine::Ref<EnemyPreset>& entry : botsPresets) {
        EnemyPreset* preset = entry.Get();
        if (preset == nullptr) continue;
        preset->IgnoreLevelOverridingData();
        const BotRemoteInfo* info =
            levelRemoteInfo != nullptr ? FindEntry(levelRemoteInfo->botsRemoteInfos, preset->saveKey) : nullptr;
        // The preset's level data has been handled above even without an entry. Everything from
        // here on needs one, the merge of the zombie settings included.
        if (info == nullptr) continue;
        preset->gameObject()->SetActive(info->isActive);
        Merge(*preset, ZombieOverridingData(*preset));
        Merge(*preset, info->OverridingData());
    }
}

// ---- template tools

const std::vector<std::type_index>& EnemyObjectsHelper::NotOverridingData() {
    // A function-local static, so the returned reference stays valid for every caller. While it is
    // empty, IsNotOverridingData is false for all data: exports leave no type out and a paste
    // keeps none of the preset's own data.
    static const std::vector<std::type_index> none;
    return none;
}

std::vector<EnemyPresetRemoteInfo> EnemyObjectsHelper::GetEnemyRemoteInfos(
    const std::vector<Engine::Ref<EnemyPreset>>& presets) {
    // Without these settings the list of ignored types is empty and nothing gets marked.
    const auto ignoredRemote = Persistence::AbTestController::IgnoreLevelOverridingsRemoteInfo();
    const std::vector<std::type_index> ignored =
        ignoredRemote != nullptr ? ignoredRemote->OverridingDataTypes() : std::vector<std::type_index>{};
    std::vector<EnemyPresetRemoteInfo> infos;
    for (EnemyPreset* preset : Present(presets)) {
        EnemyPresetRemoteInfo info;
        info.id = preset->saveKey;
        info.isActive = preset->gameObject()->activeSelf();
        info.enemyType.unitKey = preset->NotFixedEnemyKey();
        info.enemySkin = preset->EnemySkinIndex();
        OverridingList list;
        for (const std::shared_ptr<Units::IOverridingData>& data : preset->OverridingData()) {
            if (!data || IsNotOverridingData(*data)) continue;
            const Units::IOverridingData& element = *data;
            if (std::find(ignored.begin(), ignored.end(), std::type_index(typeid(element))) != ignored.end()) {
                // Cloned before marking, because the data still belongs to the template's preset,
                // which an export must not change.
                std::shared_ptr<Units::IOverridingData> marked = data->Clone();
                marked->IgnoreLevelData();
                list.push_back(std::move(marked));
            } else {
                list.push_back(data);
            }
        }
        info.SetOverridingData(list);
        infos.push_back(std::move(info));
    }
    return infos;
}

void EnemyObjectsHelper::SetEnemyRemoteInfoToTemplate(const std::vector<Engine::Ref<EnemyPreset>>& presets,
                                                      const std::vector<EnemyPresetRemoteInfo>& infos) {
    for (EnemyPreset* preset : Present(presets)) {
        const EnemyPresetRemoteInfo* info = FindEntry(infos, preset->saveKey);
        if (info == nullptr) continue;
        preset->gameObject()->SetActive(info->isActive);
        preset->OverrideEnemyType(info->enemyType);
        preset->OverrideEnemySkin(info->enemySkin);
        // Collected before the clear below: the shared pointers in this list keep the data alive
        // while the preset's own list is emptied. If a preset holds A and B, only A is of a kept
        // type and the entry brings C, then A and C are added, in that order.
        OverridingList kept;
        for (const std::shared_ptr<Units::IOverridingData>& data : preset->OverridingData())
            if (data && IsNotOverridingData(*data)) kept.push_back(data);
        preset->overridingData.clear();
        for (const std::shared_ptr<Units::IOverridingData>& data : kept) preset->AddOverridingData(data);
        // Cloned so that the preset and the entry do not share objects, and later edits to one
        // leave the other alone.
        for (const std::shared_ptr<Units::IOverridingData>& data : info->OverridingData())
            if (data) preset->AddOverridingData(data->Clone());
    }
}

// Unlike the enemy export, this one marks nothing as ignoring level data and records neither unit
// key nor skin.
std::vector<BotRemoteInfo> BotsObjectsHelper::GetBotsRemoteInfos(const std::vector<Engine::Ref<EnemyPreset>>& presets) {
    std::vector<BotRemoteInfo> infos;
    for (EnemyPreset* preset : Present(presets)) {
        BotRemoteInfo info;
        info.id = preset->saveKey;
        info.isActive = preset->gameObject()->activeSelf();
        OverridingList list;
        for (const std::shared_ptr<Units::IOverridingData>& data : preset->OverridingData())
            if (data && !IsNotOverridingData(*data)) list.push_back(data);
        info.SetOverridingData(list);
        infos.push_back(std::move(info));
    }
    return infos;
}

// Only the active flag is pasted; the overriding data of the entry is not applied to the preset.
void BotsObjectsHelper::PasteRemotesToTemplate(const std::vector<Engine::Ref<EnemyPreset>>& presets,
                                               const std::vector<BotRemoteInfo>& infos) {
    for (EnemyPreset* preset : Present(presets))
        if (const BotRemoteInfo* info = FindEntry(infos, preset->saveKey))
            preset->gameObject()->SetActive(info->isActive);
}

}  // namespace Level
