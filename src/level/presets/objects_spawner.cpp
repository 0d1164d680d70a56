/*
 * Runs a list of authored unit waves over time. StartSpawn expands them into a working list of
 * one-unit entries, settles the entries found in a save, then starts a chain: SpawnWave waits out
 * the wave's delay, RunWave schedules its entries, SpawnEntry creates the units through SpawnOne,
 * and the last entry starts the next wave until OnSpawnEnd is raised. Waiting steps are delayed
 * calls tied to the spawner, so a new start or its destruction cancels them. Unit setup and event
 * listeners may destroy or restart the spawner, so the steps check its life handle and their
 * indexes again.
 */
#include "level/presets/objects_spawner.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/format.hpp"
#include "units/base_object.hpp"

namespace Level {
namespace {

void LogError(const std::string& text) { FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(text); }

// A draw below zero becomes 0, so the running sums built from draws never go backwards.
float Draw(const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& range) {
    return std::max(0.0f, range.RandomValue(false));
}

// Written as a negated comparison so that a NaN bound counts as negative too.
bool IsNegative(const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& range) {
    return !(range.minValue >= 0.0f) || !(range.maxValue >= 0.0f);
}

}  // namespace

void ObjectsSpawner::Awake() {
    if (positionGetter) positionGetter->Initialize();
    getterInitialized_ = true;
}

void ObjectsSpawner::OnDestroy() { Engine::Tweens::KillTarget(this); }

// A delay of zero or less runs the call at once, inside the caller. Several entries, or even whole
// waves, can therefore finish before After returns, and a caller must not assume that the spawner
// or its lists are unchanged afterwards.
template <class F>
void ObjectsSpawner::After(float delay, F&& call) {
    if (delay <= 0.0f) {
        call(this);
        return;
    }
    const Engine::LifeHandle<ObjectsSpawner> self = lifeSlot_.Handle(this);
    Engine::Tweens::DelayedCall(
        delay,
        [self, call = std::forward<F>(call)]() mutable {
            if (ObjectsSpawner* spawner = self.Get()) call(spawner);
        },
        false)
        ->SetTarget(this);
}

// Spawning removes nothing from the working list, so this is the total for the current run, not
// what is still to come. Entries settled from a save are not in it.
int ObjectsSpawner::GetSpawnCount() const {
    int count = 0;
    for (const WaveInfo& wave : currentSpawnerInfos)
        for (const SpawnObjectInfo& entry : wave.spawnerInfos) count += entry.spawnCount;
    return count;
}

void ObjectsSpawner::StartSpawn(const std::vector<HordeSpawnSaveInfo>& savedWave) {
    // A new start drops whatever the last one still had waiting.
    Engine::Tweens::KillTarget(this);
    if (!getterInitialized_ && positionGetter) positionGetter->Initialize();
    getterInitialized_ = true;
    pointErrorLogged_ = false;
    isSpawning = true;
    currentWave = 0;

    currentSpawnerInfos.clear();
    int index = 0;
    // The index runs on across entries and waves: counts of 2 and 3 give indexes 0-1 and 2-4.
    // Saved records are matched by this number, so changing the authored order or counts changes
    // which unit a record means.
    for (const WaveInfo& authored : spawnerInfos) {
        WaveInfo& wave = currentSpawnerInfos.emplace_back();
        wave.delayToStartSpawn = authored.delayToStartSpawn;
        for (const SpawnObjectInfo& entry : authored.spawnerInfos) {
            for (int unit = 0; unit < entry.spawnCount; ++unit) {
                SpawnObjectInfo& copy = wave.spawnerInfos.emplace_back(entry.Clone());
                copy.spawnCount = 1;
                copy.index = index++;
            }
        }
    }

    if (!savedWave.empty()) {
        const Engine::LifeHandle<ObjectsSpawner> self = lifeSlot_.Handle(this);
        for (std::size_t w = 0; w < currentSpawnerInfos.size(); ++w) {
            // Walks backwards so that an erase does not shift the entries still to be visited. The
            // entry is copied first because SpawnOne needs it after the erase.
            for (std::size_t e = currentSpawnerInfos[w].spawnerInfos.size(); e-- > 0;) {
                const SpawnObjectInfo entry = currentSpawnerInfos[w].spawnerInfos[e];
                const auto record =
                    std::find_if(savedWave.begin(), savedWave.end(),
                                 [&](const HordeSpawnSaveInfo& saved) { return saved.enemyIndex == entry.index; });
                if (record == savedWave.end()) continue;
                auto& entries = currentSpawnerInfos[w].spawnerInfos;
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(e));
                // A killed unit is only dropped from the list; a living one returns at once at its
                // saved pose, without its wave's delay.
                if (!record->isKilled && !SpawnOne(entry, &*record)) return;
                if (self.Get() == nullptr) return;
            }
        }
    }

    // A wave left empty would still cost its start delay. Later waves move down, so currentWave
    // counts the remaining waves; with none left, SpawnWave(0) ends the run immediately.
    std::erase_if(currentSpawnerInfos, [](const WaveInfo& wave) { return wave.spawnerInfos.empty(); });
    SpawnWave(0);
}

void ObjectsSpawner::SpawnWave(std::size_t wave) {
    if (wave >= currentSpawnerInfos.size()) {
        // Cleared before the event, so a listener that calls StartSpawn does not have its new
        // state overwritten.
        isSpawning = false;
        OnSpawnEnd.Raise();
        return;
    }
    if (positionGetter) positionGetter->RegenerateSeed();
    currentWave = static_cast<int>(wave);
    After(Draw(currentSpawnerInfos[wave].delayToStartSpawn),
          [wave](ObjectsSpawner* spawner) { spawner->RunWave(wave); });
}

void ObjectsSpawner::RunWave(std::size_t wave) {
    if (wave >= currentSpawnerInfos.size()) return;
    // Every entry's delay is drawn now, as a running sum.
    const std::size_t count = currentSpawnerInfos[wave].spawnerInfos.size();
    if (count == 0) {
        SpawnWave(wave + 1);
        return;
    }
    const Engine::LifeHandle<ObjectsSpawner> self = lifeSlot_.Handle(this);
    float sum = 0.0f;
    for (std::size_t entry = 0; entry < count; ++entry) {
        // Delays of 1, 2 and 0.5 spawn at 1, 3 and 3.5 seconds after the wave starts. The last
        // entry is thus never due before the others, which lets it start the next wave.
        sum += Draw(currentSpawnerInfos[wave].spawnerInfos[entry].delay);
        // The indexes as two 32-bit numbers: with the spawner's handle the
        // call fits in the delayed call's own storage, so that a wave's
        // start allocates nothing.
        const auto waveIndex = static_cast<std::uint32_t>(wave);
        const auto entryIndex = static_cast<std::uint32_t>(entry);
        After(sum, [waveIndex, entryIndex](ObjectsSpawner* spawner) { spawner->SpawnEntry(waveIndex, entryIndex); });
        if (self.Get() == nullptr || wave >= currentSpawnerInfos.size()) return;
    }
}

void ObjectsSpawner::SpawnEntry(std::size_t wave, std::size_t entry) {
    if (wave >= currentSpawnerInfos.size() || entry >= currentSpawnerInfos[wave].spawnerInfos.size()) return;
    // A copy, since a listener of OnSpawn may restart the spawner and clear the list.
    const SpawnObjectInfo info = currentSpawnerInfos[wave].spawnerInfos[entry];
    const bool isLast = entry + 1 == currentSpawnerInfos[wave].spawnerInfos.size();
    // An entry with a count of 0 spawns nothing but still hands over to the next wave when it is
    // last.
    if (info.spawnCount > 0 && !SpawnOne(info, nullptr)) return;
    if (info.spawnCount <= 1) {
        if (isLast) SpawnWave(wave + 1);
        return;
    }
    // Units past the first (only where a working copy holds more than one).
    float sum = 0.0f;
    for (int unit = 1; unit < info.spawnCount; ++unit) {
        sum += Draw(info.delayBetweenEveryObjectSpawn);
        // With a count of 3 and a delay of 2, units come at 0, 2 and 4 seconds, and the one at 4
        // starts the next wave if the entry is last.
        const bool isFinal = isLast && unit + 1 == info.spawnCount;
        After(sum, [info, isFinal, wave](ObjectsSpawner* spawner) {
            if (spawner->SpawnOne(info, nullptr) && isFinal) spawner->SpawnWave(wave + 1);
        });
    }
}

// The result tells whether the spawner still exists, not whether a unit came: a missing template
// gives true, so the wave goes on. After false, the caller must not touch any member.
bool ObjectsSpawner::SpawnOne(const SpawnObjectInfo& info, const HordeSpawnSaveInfo* restored) {
    const Units::BaseObject* original = info.objectTemplate.Get();
    if (original == nullptr) {
        LogError("ObjectsSpawner " + Engine::Log::Printable(gameObject()->name()) + ": spawn entry " +
                 std::to_string(info.index) + " has no unit template; nothing is spawned");
        return true;
    }
    glm::vec3 position = transform()->position();
    glm::quat rotation = transform()->rotation();
    if (restored != nullptr) {
        position = restored->transformInfo.position;
        rotation = restored->transformInfo.rotation;
    } else if (!positionGetter || !positionGetter->TryGetPosition(position, rotation)) {
        // Sets the pose again, as the failed getter was handed both variables by reference. The
        // error is logged once per start.
        position = transform()->position();
        rotation = transform()->rotation();
        if (!pointErrorLogged_) {
            pointErrorLogged_ = true;
            LogError("ObjectsSpawner " + Engine::Log::Printable(gameObject()->name()) +
                     ": the position getter has no point to give; units spawn at the spawner's position");
        }
    }
    Units::BaseObject* unit = Engine::Instantiate(original, position, rotation);
    if (unit == nullptr) return true;
    // Taken before the unit's setup, which may already destroy the spawner.
    const Engine::LifeHandle<ObjectsSpawner> self = lifeSlot_.Handle(this);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
    if (self.Get() == nullptr) return false;
    OnSpawn.Raise(unit, info.index, restored != nullptr);
    return self.Get() != nullptr;
}

// Returns the first problem found in the authored waves, with its path, such as
// spawnerInfos[1].spawnerInfos[0].delay, or an empty string when there is none.
std::string ObjectsSpawner::CheckContent() const {
    const std::string name = gameObject() != nullptr ? gameObject()->name() : std::string();
    for (std::size_t w = 0; w < spawnerInfos.size(); ++w) {
        const WaveInfo& wave = spawnerInfos[w];
        const std::string at = "spawnerInfos[" + std::to_string(w) + "]";
        if (IsNegative(wave.delayToStartSpawn))
            return "ObjectsSpawner " + name + ": " + at + ".delayToStartSpawn is a negative delay range";
        for (std::size_t e = 0; e < wave.spawnerInfos.size(); ++e) {
            const SpawnObjectInfo& entry = wave.spawnerInfos[e];
            const std::string field = at + ".spawnerInfos[" + std::to_string(e) + "]";
            const std::string unit =
                entry.objectTemplate ? " (template " + entry.objectTemplate->gameObject()->name() + ")" : "";
            if (IsNegative(entry.delay))
                return "ObjectsSpawner " + name + ": " + field + ".delay is a negative delay range" + unit;
            if (IsNegative(entry.delayBetweenEveryObjectSpawn))
                return "ObjectsSpawner " + name + ": " + field +
                       ".delayBetweenEveryObjectSpawn is a negative delay range" + unit;
        }
    }
    return {};
}

}  // namespace Level
