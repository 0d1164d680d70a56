/*
 * Scripts a walk through two crates as a fixed list of route steps, and separately prints what the
 * level's containers do while any route runs. The steps pair a goal (walk, stand, tap) with the
 * window lookups further down, which are passed as functions and so look the window up when
 * called, not while the route is being built. The watcher hangs on level creation: each new level
 * replaces the per-level subscriptions, lists its containers and then reports their events through
 * the shared ScenarioLines. Contents and Pockets both go through Stacks, so crate and pocket lines
 * read alike and can be compared.
 */
#include "app/level_scenario_crates.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "inventory/model/i_backpack.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/open_backpack_button.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/base_window.hpp"
#include "windows/backpack/plain_backpack_window.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"

namespace Game {
namespace {

// The crates of shop_01's south-west corner; the player stands on the
// north side of each, inside its pick trigger and clear of its box.
const glm::vec3 kCrate1(-5.0f, 0.0f, -4.0f);
const glm::vec3 kRewardedCrate(-8.0f, 0.0f, -4.0f);
// Added to a crate's position to get the standing point: crate_1 at (-5, 0, -4) gives (-5, 0, -3).
// Moving a crate constant moves its standing point too, but kOffTheRewardedCrate is a separate
// absolute position and has to be moved by hand.
const glm::vec3 kStandOffset(0.0f, 0.0f, 1.0f);
// Off the rewarded crate's trigger, on the way back north.
const glm::vec3 kOffTheRewardedCrate(-8.0f, 0.0f, -1.5f);
const glm::vec3 kStart(0.0f, 0.0f, 0.0f);
constexpr float kStandReach = 0.15f;
constexpr float kSceneBudget = 10.0f;
constexpr float kWalkBudget = 15.0f;
constexpr float kWindowBudget = 8.0f;
constexpr float kTapBudget = 2.0f;

// The pockets' stacks ("none" without pockets).
std::string Pockets() {
    // The first backpack with the pockets key decides the text. Pockets that exist but hold
    // nothing give "empty" from Stacks, so "none" in the output means that no such backpack was
    // found. A null item yields an empty key, which Stacks drops.
    for (const auto& backpack : Inventory::PlayerStorageController::GetBackpacks())
        if (backpack != nullptr && backpack->Key() == Inventory::PlayerStorageController::POCKETS_KEY)
            return Stacks(
                backpack->AllItemsNonCached(),
                [](const Inventory::IBackpack::ItemPtr& item) { return item ? item->Key() : std::string(); },
                [](const Inventory::IBackpack::ItemPtr& item) { return item ? item->Amount() : 0; });
    return "none";
}

// Whether the player can start the container's interaction: it is shown
// and its interaction trigger is on.
bool CanInteract(const LevelObjects::LootingObject& chest) {
    // The trigger reference can be unset, so it is tested before enabled() is read; a container
    // without a trigger counts as one the player can't interact with.
    const Engine::Collider* trigger = chest.collider.Get();
    return chest.gameObject()->activeInHierarchy() && trigger != nullptr && trigger->enabled();
}

// Two subscriptions last as long as the object (level creation and loot window close), while those
// in events_ belong to the current level. The handlers capture this, so the object must stay at
// one address while subscribed; it is made on the heap and handed out by unique_ptr.
class CratesLines final : public LevelCratesLines {
public:
    explicit CratesLines(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        closed_ = LevelObjects::LootingObject::OnLootWindowClosedStatic().Subscribe(
            [this](LevelObjects::LootingObject&) { lines_.Line("  pockets: %s", Pockets().c_str()); });
    }

private:
    void Created(Level::Level* level) {
        // The old level's handles go first. Otherwise the ad-close handler would pile up, and
        // after the second level one ad would print two lines.
        events_.clear();
        // Subscribed ahead of the null check on the level, so ad closes are reported even when
        // there is no level to list.
        if (Persistence::ApiService* api = Persistence::ApiService::Instance())
            events_.push_back(api->OnRewardClose.Subscribe([this](bool isRewarded) {
                lines_.Line("the rewarded ad closes: rewarded %s", isRewarded ? "yes" : "no");
            }));
        if (level == nullptr) return;
        // The records are read when the level goes, long after its openings.
        events_.push_back(level->OnDestroyEvent().Subscribe([this](Level::Level*) { records_.PrintNew(lines_); }));
        auto* objects = level->GetLevelController<Level::LevelObjectsController>();
        if (objects == nullptr) return;
        // Only the containers in this list are looked at, once, at level creation. One that joins
        // the list later gets neither a line nor subscriptions.
        for (const Engine::Ref<LevelObjects::LootingObject>& listed : objects->preSpawnedLootingObjects) {
            LevelObjects::LootingObject* chest = listed.Get();
            if (chest == nullptr) continue;
            const bool active = chest->gameObject()->activeInHierarchy();
            std::string rewarded;
            // The suffix stays empty for a plain container, whose line ends after "can interact
            // yes" or "no". A rewarded one not yet opened in this level session gets ", rewarded,
            // ad watched in this visit no" appended.
            if (chest->IsRewarded())
                rewarded = std::string(", rewarded, ad watched in this visit ") +
                           (chest->WasOpenedOnceInCurrentLevelSession() ? "yes" : "no");
            lines_.Line("  container %s: %s, holds %s, can interact %s%s", chest->saveKey.c_str(),
                        active ? "active" : "inactive", Contents(*chest).c_str(), CanInteract(*chest) ? "yes" : "no",
                        rewarded.c_str());
            // An inactive container still has its line above, but its events aren't followed, even
            // if it becomes active later in the level.
            if (!active) continue;
            // The event hands over the ILootingObject interface, so the handler captures the
            // LootingObject pointer for the key and contents. That raw pointer has to stay valid
            // for as long as the event can fire. OnItemsChanged passes the LootingObject itself
            // and needs no such capture.
            events_.push_back(chest->OnLootOpened.Subscribe([this, chest](LevelObjects::ILootingObject&) {
                lines_.Line("container %s opened, it holds %s", chest->saveKey.c_str(), Contents(*chest).c_str());
            }));
            events_.push_back(chest->OnItemsChanged.Subscribe([this](LevelObjects::LootingObject& changed) {
                lines_.Line("container %s items changed: %s, can interact %s", changed.saveKey.c_str(),
                            Contents(changed).c_str(), CanInteract(changed) ? "yes" : "no");
            }));
        }
    }

    // Held by reference and used from event handlers, so the ScenarioLines must outlive this
    // object.
    ScenarioLines& lines_;
    Engine::Subscription created_;
    Engine::Subscription closed_;
    std::vector<Engine::Subscription> events_;
    // Kept outside events_ so that it survives a change of level and one printer serves every
    // level's records.
    SdkRecordsPrinter records_{{"chest_opened"}};
};

}  // namespace

// Order matters throughout: each step starts from the state the one before it left, such as a
// window that has to be shown before its button can be tapped, and hidden again before the next
// walk. The name given to a step describes the state that ends it.
void AddCrateVisit(LevelRoute& route) {
    // The first scene shows when the boot scene's splash has hidden.
    route.Add("shop_01 shows", kSceneBudget, route.UntilSplashHidden());
    route.Add("the player stands at crate_1", kWalkBudget, route.WalkTo(kCrate1 + kStandOffset, kStandReach));
    // There is no tap here: the window is expected to open from standing beside the crate, so the
    // step only waits for it.
    route.Add("crate_1's chest window shows", kWindowBudget, route.StandUntil(ChestWindowShown));
    // Ends while the window is still shown, because ChestTakenAll is false without a window;
    // closing it is a step of its own.
    route.Add("crate_1's stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, ChestTakenAll));
    route.Add("crate_1's chest window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
    route.Add("the backpack window shows", kTapBudget, route.TapOn(HudBackpackButton, BackpackWindowShown));
    route.Add("the backpack window hides", kTapBudget, route.TapOn(BackpackCloseButton, BackpackWindowHidden));
    route.Add("the player stands at the rewarded crate", kWalkBudget,
              route.WalkTo(kRewardedCrate + kStandOffset, kStandReach));
    // The ad runs before the window opens, so this wait gets 8 + 10 = 18 instead of the usual 8.
    route.Add("the rewarded crate's window shows after its ad", kWindowBudget + 10.0f,
              route.StandUntil(ChestWindowShown));
    // Closed without taking anything, so the stacks are still there for take-all on the second
    // opening.
    route.Add("the rewarded crate's window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
    // From the standing point at z = -3 to z = -1.5. Leaving the trigger is what makes the next
    // walk a fresh entry into it.
    route.Add("the player steps off the rewarded crate", kWalkBudget, route.WalkTo(kOffTheRewardedCrate, kStandReach));
    route.Add("the player stands at the rewarded crate again", kWalkBudget,
              route.WalkTo(kRewardedCrate + kStandOffset, kStandReach));
    // Only the plain window budget of 8, without the extra 10 that the first opening had for its
    // ad.
    route.Add("the rewarded crate's window shows without an ad", kWindowBudget, route.StandUntil(ChestWindowShown));
    route.Add("the rewarded crate's stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, ChestTakenAll));
    route.Add("the rewarded crate's window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
    route.Add("the player is back at the start", kWalkBudget, route.WalkTo(kStart, kStandReach));
}

bool ChestWindowShown() { return ShownWindow<Windows::PlainChestLootWindow>() != nullptr; }
// Also true before the window has ever been shown, so a step that waits for it proves a close only
// after a step that waited for ChestWindowShown.
bool ChestWindowHidden() { return !ChestWindowShown(); }

bool BackpackWindowShown() { return ShownWindow<Windows::PlainBackpackWindow>() != nullptr; }
bool BackpackWindowHidden() { return !BackpackWindowShown(); }

Engine::UI::RectTransform* TakeAllButton() {
    auto* window = ShownWindow<Windows::PlainChestLootWindow>();
    return window != nullptr ? RectOf(window->takeAllButton.Get()) : nullptr;
}

Engine::UI::RectTransform* ChestCloseButton() {
    auto* window = ShownWindow<Windows::PlainChestLootWindow>();
    // The list is tested for emptiness before front(), which is undefined on an empty vector. When
    // there are several close buttons, the first is used.
    return window != nullptr && !window->closeButtons.empty() ? RectOf(window->closeButtons.front().Get()) : nullptr;
}

// A missing window gives false, not true, so a window that closes early isn't mistaken for a
// finished take-all. True doesn't mean an empty crate: stacks that can't be taken may remain.
bool ChestTakenAll() {
    auto* window = ShownWindow<Windows::PlainChestLootWindow>();
    return window != nullptr && !window->CanTakeAny();
}

Engine::UI::RectTransform* HudBackpackButton() {
    auto* hud = ShownWindow<UI::UniversalWindow>();
    // Both the HUD window and its backpack button may be absent; either case ends in a null rect.
    Inventory::OpenBackpackButton* button = hud != nullptr ? hud->OpenBackpackButton() : nullptr;
    return button != nullptr ? RectOf(button->button.Get()) : nullptr;
}

Engine::UI::RectTransform* BackpackCloseButton() {
    auto* window = ShownWindow<Windows::PlainBackpackWindow>();
    return window != nullptr && !window->closeButtons.empty() ? RectOf(window->closeButtons.front().Get()) : nullptr;
}

// Two stacks read as "a x2, b x1", and a crate with nothing in it as "empty".
std::string Contents(const LevelObjects::LootingObject& chest) {
    return Stacks(
        chest.GetCurrentChestItems(), [](const Inventory::ItemData& item) { return item.itemKey; },
        [](const Inventory::ItemData& item) { return item.itemAmount; });
}

// The caller owns the watcher and must keep it for as long as lines are wanted. Levels created
// before this call aren't listed.
std::unique_ptr<LevelCratesLines> WatchLevelCrates(ScenarioLines& lines) {
    return std::make_unique<CratesLines>(lines);
}

}  // namespace Game
