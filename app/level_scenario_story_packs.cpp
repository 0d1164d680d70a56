/*
 * Adds the lost backpack visit to a route and, apart from that, prints story pack and backpack
 * lines as level events arrive. The visit's steps are closures that share one heap-held record:
 * the walking step finds out whether a backpack is there, and the three steps added after it read
 * that answer, so their order matters. The printing half reacts to level creation, mission start
 * and loot spawning, and remembers the level from the first of these for use in the second. Its
 * callbacks point back at the object that subscribed them, so whoever asks for it has to keep it
 * as long as lines are wanted.
 */
#include "app/level_scenario_story_packs.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/level_scenario_crates.hpp"
#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "level_objects/story_packs/level_story_pack.hpp"
#include "level_objects/story_packs/level_story_packs_helper.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/rect_transform.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"

namespace Game {
namespace {

// Budgets are simulated seconds per step, as LevelRoute::Add takes them.
constexpr float kSceneBudget = 10.0f;
constexpr float kWalkBudget = 15.0f;
constexpr float kWindowBudget = 8.0f;
// A tap step spends this on both halves of TapOn: waiting for the button to be found, and waiting
// for the tap's effect.
constexpr float kTapBudget = 2.0f;
// Beside the lost backpack, inside its pick trigger.
constexpr float kBesideReach = 0.6f;

// The lost backpack of the current level, once it is placed.
LevelObjects::LootingObject* LostBackpack() {
    // Looked up afresh at each call, because the steps are added before the level they run in is
    // known. No manager, no level and no backpack in the level all give null, which the callers
    // read as no backpack now.
    Level::BaseLevelManager* manager = Level::BaseLevelManager::Instance();
    Level::Level* level = manager != nullptr ? manager->CurrentLevel() : nullptr;
    if (level == nullptr) return nullptr;
    return level->GetComponentInChildren<LevelObjects::LostBackPackLootingObject>();
}

// Two items with keys a and b and amounts 2 and 1 give "a x2, b x1". Empty entries are skipped, so
// a list made up of them reads "nothing", like an empty one.
std::string Stacks(const LevelObjects::LootingObject& loot) {
    std::string text;
    for (const auto& item : loot.GetItems())
        if (item) text += (text.empty() ? "" : ", ") + item->Key() + " x" + std::to_string(item->Amount());
    return text.empty() ? "nothing" : text;
}

// The brackets keep an empty list visible in the line, as "[]".
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return "[" + text + "]";
}

class Watcher : public StoryPacksLines {
public:
    // The callbacks capture this object's address, so it has to stay in one place; WatchStoryPacks
    // makes it on the heap for its whole life.
    explicit Watcher(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        missionStarted_ = Missions::MissionsManager::OnMissionStarted().Subscribe(
            [this](Missions::IMission*, Missions::MissionChapterInfo*) {
                // Before the first level creation, or when the reference no longer gives a level,
                // a mission start prints nothing.
                if (Level::Level* level = level_.Get()) PrintPacks(*level, "at the mission start");
            });
        lostBackpack_ = Inventory::PlayerStorageController::OnLoseLootSpawned().Subscribe(
            [this](LevelObjects::LootingObject* backpack) {
                if (backpack == nullptr) return;
                lines_.Line("lost backpack placed at %s, it holds %s",
                            Vector(backpack->transform()->position()).c_str(), Stacks(*backpack).c_str());
            });
    }

private:
    void Created(Level::Level* level) {
        // Stored before the null check, so that a creation event without a level also clears the
        // level the mission lines would print.
        level_ = level;
        if (level == nullptr) return;
        PrintPacks(*level, "at the level start");
        lines_.Line("  cleared_story_packs_levels %s",
                    Joined(Persistence::SaveManager::StoryPacksSavings().ClearedStoryPacksLevelsSavings()).c_str());
        // Asks for the presence of the record under this level's key, not for what it contains.
        const std::string record = Persistence::LevelSavings::LevelSaveDataKey(level->levelKey);
        lines_.Line("  store %s %s", record.c_str(), Persistence::CustomPrefs::HasKey(record) ? "holds" : "lacks");
    }

    void PrintPacks(Level::Level& level, const char* moment) {
        auto* objects = level.GetLevelController<Level::LevelObjectsController>();
        // A level without story packs gets no heading either; the lines Created prints after this
        // call still follow.
        if (objects == nullptr || objects->LevelStoryPacks().empty()) return;
        // The packs can be listed while there is no helper; the entries then print as "[]".
        const LevelObjects::LevelStoryPacksHelper* helper = objects->GetLevelStoryPacksHelper();
        lines_.Line("story packs %s: current entries %s", moment,
                    Joined(helper != nullptr ? helper->CurrentStoryPackKeys() : std::vector<std::string>{}).c_str());
        for (const Engine::Ref<LevelObjects::LevelStoryPack>& ref : objects->LevelStoryPacks()) {
            const LevelObjects::LevelStoryPack* pack = ref.Get();
            if (pack == nullptr) continue;
            std::string shown;
            // Both lists run into one text, the objects to enable first. The line gives each
            // object's present state and not the list it came from, so the order is the one hint
            // of that.
            for (const auto& lists : {pack->enableObjects, pack->disableObjects})
                for (const Engine::Ref<Engine::Transform>& object : lists)
                    if (const Engine::Transform* t = object.Get())
                        shown += (shown.empty() ? "" : ", ") + t->gameObject()->name() +
                                 (t->gameObject()->activeSelf() ? " shown" : " hidden");
            lines_.Line("  pack %s: %s", pack->saveKey.c_str(), shown.c_str());
        }
    }

    ScenarioLines& lines_;
    Engine::Ref<Level::Level> level_;
    Engine::Subscription created_;
    Engine::Subscription missionStarted_;
    Engine::Subscription lostBackpack_;
};

}  // namespace

void AddStoryPacksVisit(LevelRoute& route) {
    // The first scene shows when the boot scene's splash has hidden.
    route.Add("shop_01 shows", kSceneBudget, route.UntilSplashHidden());
    // The walk's goal is made when the backpack is there to walk to; a level
    // without one skips the visit's steps.
    struct Visit {
        // Empty until the first frame that finds the backpack, which is how the walking step knows
        // whether its goal has been made.
        LevelRoute::Goal walk;
        bool hasBackpack = true;
    };
    // The steps run long after this function has returned, so each closure holds a share of the
    // record, and what the walking step writes is seen by the later ones.
    auto visit = std::make_shared<Visit>();
    // Wraps a goal so that without a backpack it counts as reached in its first frame and the
    // wrapped goal is not called: no tap is sent, and no budget is waited out.
    const auto unlessNoBackpack = [visit](LevelRoute::Goal goal) {
        return [visit, goal](int frame) { return !visit->hasBackpack || goal(frame); };
    };
    route.Add("beside the lost backpack", kWalkBudget, [&route, visit](int frame) {
        LevelObjects::LootingObject* backpack = LostBackpack();
        // Decided in the step's first frame alone. A backpack that goes away during the walk ends
        // the walk but leaves the flag true, so the window steps still run.
        if (frame == 0) visit->hasBackpack = backpack != nullptr;
        if (backpack == nullptr) return true;
        // WalkTo takes a fixed point, so the goal has to wait for a placed backpack. Made once and
        // then kept, it goes on with the same walk in the following frames.
        if (!visit->walk) visit->walk = route.WalkTo(backpack->transform()->position(), kBesideReach);
        return visit->walk(frame);
    });
    route.Add("the lost backpack's window open", kWindowBudget, unlessNoBackpack(route.StandUntil(ChestWindowShown)));
    // A backpack that is gone counts as emptied, so the step also ends if taking the last item
    // removes the object.
    route.Add("everything taken from the lost backpack", kTapBudget, unlessNoBackpack(route.TapOn(TakeAllButton, [] {
                  LevelObjects::LootingObject* backpack = LostBackpack();
                  return backpack == nullptr || backpack->IsEmpty();
              })));
    route.Add("the lost backpack's window closed", kTapBudget,
              unlessNoBackpack(route.TapOn(ChestCloseButton, ChestWindowHidden)));
}

std::unique_ptr<StoryPacksLines> WatchStoryPacks(ScenarioLines& lines) { return std::make_unique<Watcher>(lines); }

}  // namespace Game
