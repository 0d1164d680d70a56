/*
 * Adds the steps that enter levels a second time from the map, and reports how the loot in their
 * containers compares. The steps reuse the map's marker and window taps and the route's walking
 * and scene goals. The watcher works in two stages: at a level's creation it prints the boxes and
 * notes what the listed containers hold, and at the end of that frame it reads them again and
 * prints those that differ. A pending flag links the two stages.
 */
#include "app/level_scenario_revisits.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/level_scenario_fog_and_timed_locations.hpp"
#include "app/level_scenario_map.hpp"
#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "inventory/model/item_data.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/looting_objects_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Game {
namespace {

// hospital_01's way back to its map exit, west of the spike trap and east
// of the ring zone.
const glm::vec3 kWestOfTheTrap(-0.8f, 0.0f, -4.5f);
const glm::vec3 kMapExit(0.0f, 0.0f, -8.0f);
// How near to the waypoint counts as reached, as flat distance.
constexpr float kReach = 0.2f;
constexpr float kWalkBudget = 12.0f;
constexpr float kLevelBudget = 15.0f;
// After the frame drivers' own end-of-frame work.
constexpr int kEndFrameOrder = 1001;

// The text is also what AfterStart compares, so the order of the stacks matters: "a x1, b x2" and
// "b x2, a x1" count as different.
std::string Stacks(const std::vector<Inventory::ItemData>& items) {
    std::string text;
    for (const Inventory::ItemData& item : items)
        text += (text.empty() ? "" : ", ") + item.itemKey + " x" + std::to_string(item.itemAmount);
    return text.empty() ? "empty" : text;
}

class RevisitsLines final : public LevelRevisitsLines {
public:
    explicit RevisitsLines(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, kEndFrameOrder, [this] { AfterStart(); });
    }
    // The hook calls into this object, so it has to go before the members are destroyed.
    ~RevisitsLines() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    // The contents are kept as text, so later changes to the container cannot alter the record.
    struct Watched {
        Engine::Ref<LevelObjects::LootingObject> container;
        std::string atCreation;
    };

    void Created(Level::Level* level) {
        // The former level's containers are forgotten first, even when the new level is null.
        watched_.clear();
        if (level == nullptr) return;
        // The boxes made by controllers are printed here only; the comparison at the end of the
        // frame covers just the containers listed by the objects controller.
        for (LevelObjects::LootingObjectsController* boxes :
             level->GetComponentsInChildren<LevelObjects::LootingObjectsController>(true)) {
            const std::vector<LevelObjects::LootingObject*> spawned = boxes->SpawnedLootingObjects();
            lines_.Line("  box controller %s: %zu boxes", boxes->saveKey.c_str(), spawned.size());
            for (const LevelObjects::LootingObject* box : spawned)
                lines_.Line("  box %s (%s) at %s: holds %s", box->SaveKey().c_str(), box->gameObject()->name().c_str(),
                            Vector(box->transform()->position()).c_str(), Stacks(box->GetCurrentChestItems()).c_str());
        }
        // Inactive containers are not watched, so one that is switched on later in the frame is
        // not reported.
        if (auto* objects = level->GetLevelController<Level::LevelObjectsController>())
            for (const Engine::Ref<LevelObjects::LootingObject>& listed : objects->preSpawnedLootingObjects)
                if (LevelObjects::LootingObject* container = listed.Get();
                    container != nullptr && container->gameObject()->activeInHierarchy())
                    watched_.push_back({listed, Stacks(container->GetCurrentChestItems())});
        // Set even when no container is watched, because AfterStart also prints the records that
        // arrived in the meantime.
        pending_ = true;
        records_.PrintNew(lines_);
    }

    // The end of the creation's frame: the containers the refill changed.
    void AfterStart() {
        // The hook runs at the end of every frame; the flag limits the work to the frame of a
        // creation.
        if (!pending_) return;
        pending_ = false;
        for (const Watched& entry : watched_) {
            const LevelObjects::LootingObject* container = entry.container.Get();
            if (container == nullptr) continue;
            const std::string now = Stacks(container->GetCurrentChestItems());
            // Unchanged containers stay silent. One that went from "a x1" to "a x3" prints "holds
            // a x3 (held a x1)".
            if (now != entry.atCreation)
                lines_.Line("container %s after the refill: holds %s (held %s)", container->SaveKey().c_str(),
                            now.c_str(), entry.atCreation.c_str());
        }
        // Second call for the same creation: it picks up what was recorded between the level's
        // creation and the end of the frame.
        records_.PrintNew(lines_);
    }

    ScenarioLines& lines_;
    Engine::Subscription created_;
    int hook_ = -1;
    bool pending_ = false;
    std::vector<Watched> watched_;
    SdkRecordsPrinter records_{{"random_loot_available", "random_loot_opened"}};
};

}  // namespace

// Hospital is entered without Run, so the player must already stand there when these steps begin;
// Shop needs the journey first, and its marker is tapped again after the arrival.
void AddRevisits(LevelRoute& route) {
    AddMarkerTap(route, WorldMap::LocationType::Hospital);
    AddLocationWindowEnter(route, WorldMap::LocationType::Hospital);
    route.Add("hospital_01's scene shows again", kLevelBudget, route.UntilSceneShown(Core::SceneType::Game));
    // The walking goals steer in a straight line and avoid nothing, so this waypoint is what leads
    // the player round the trap before the exit.
    route.Add("the player walks west of the trap", kWalkBudget, route.WalkTo(kWestOfTheTrap, kReach));
    route.Add("the player takes hospital_01's map exit again", kWalkBudget, route.WalkToMapExit(kMapExit));
    route.Add("the map shows after the second visit", kLevelBudget, route.UntilSceneShown(Core::SceneType::Map));
    // Comes before Shop's marker is tapped, so that the window is dealt with first.
    AddTemporaryLocationWindowClose(route);
    AddMarkerTap(route, WorldMap::LocationType::Shop);
    AddLocationWindowRun(route, WorldMap::LocationType::Shop);
    AddMarkerTap(route, WorldMap::LocationType::Shop);
    AddLocationWindowEnter(route, WorldMap::LocationType::Shop);
    route.Add("shop_01's scene shows afresh", kLevelBudget, route.UntilSceneShown(Core::SceneType::Game));
}

std::unique_ptr<LevelRevisitsLines> WatchRevisits(ScenarioLines& lines) {
    return std::make_unique<RevisitsLines>(lines);
}

}  // namespace Game
