/*
 * Prints how dead zombies' bodies are looted and drives that looting for the scenario. Two
 * watchers hang on the update manager for as long as their owners live: one reports a single
 * unit's looting objects, backpack window and outline, the other empties and hides chest windows
 * that open on the way. The two looting functions open a body's chest window, one directly and one
 * by walking the player to the body, and both finish in TakeAllAndClose. What they share is the
 * backpack windows manager's current controller: its presence means a window is open, and its
 * going away ends the wait for closing.
 */
#include "app/units_scenario_looting.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "behaviour/model/i_speaking_object.hpp"
#include "behaviour/outline_unit_component.hpp"
#include "behaviour/unit_ui/speaking_bubble_unit_component.hpp"
#include "core/update/update_interfaces.hpp"
#include "core/update/update_manager.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_windows_manager.hpp"
#include "inventory/windows/chest_loot_window_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level_objects/body_looting_object.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"
#include "platform/sdk/nuvokit_settings.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace Game {
namespace {

// The player's containers as the game starts them, with the stack and
// pocket record of the delivered remote defaults.
void StartPlayerStorage() {
    const NuvoKit::NuvoKitSettings& settings = NuvoKit::NuvoKitSdk::Settings();
    NuvoKit::NuvoKitRemoteConfigLoad delivered = NuvoKit::NuvoKitRemoteConfig::Load(
        settings.remoteDefaultsPath, Engine::DataDirectory::Path() / settings.overrideFileName);
    const NuvoKit::NuvoKitGameConfig* live = NuvoKit::NuvoKitSdk::GameConfig();
    // The live config is copied whole, or a default one taken if there is none, and just
    // stacks_remote_info is replaced, so the other settings stay as they were.
    NuvoKit::NuvoKitGameConfig config = live != nullptr ? *live : NuvoKit::NuvoKitGameConfig{};
    config.stacks_remote_info = std::move(delivered.config.stacks_remote_info);
    // Has to come before Initialize, so that the containers start with the replaced record in
    // place.
    NuvoKit::NuvoKitSdk::SetGameConfig(std::move(config));
    Persistence::AbTestController::Dispose();
    Inventory::PlayerStorageController::Initialize();
}

// The looted bubble shows over the current level's character: the
// scenario's player gets the speaking component the game's player has.
void GiveThePlayerABubble() {
    if (!Level::BaseLevelManager::IsInstanceExist()) return;
    Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
    Units::MainCharacter* player = level != nullptr ? level->currentCharacter.Get() : nullptr;
    // A player that can already speak is left alone, so calling this again, as the watchers do,
    // adds no second bubble. Without a level or a character nothing happens.
    if (player == nullptr || player->gameObject()->GetComponent<Behaviour::ISpeakingObject>() != nullptr) return;
    auto* speaker = player->gameObject()->AddComponent<Behaviour::SpeakingBubbleUnitComponent>();
    speaker->shouldPlaySpeakingAnimation = false;
    speaker->Initialize(player);
}

}  // namespace

// The handlers and the update manager hold this object's address, so it must stay in one place;
// its owner keeps it behind a unique_ptr. The events tell of looting as it happens, while
// CustomUpdate finds the rest by comparing with the last frame.
class BodyLootLines::Watch final : public Core::IUpdate {
public:
    Watch(ScenarioLines& lines, Units::Enemy& unit) : lines_(lines), unit_(&unit) {
        // The scene's window manager and the player's containers, as the
        // game has them, for the chest window.
        UI::WindowManager::Instance();
        // Containers that already exist are kept; the storage is started just when there are no
        // backpacks.
        if (Inventory::PlayerStorageController::GetBackpacks().empty()) StartPlayerStorage();
        GiveThePlayerABubble();
        loot_ = unit.GetUnitComponent<Behaviour::LootBodyUnitComponent>();
        outline_ = unit.GetUnitComponent<Behaviour::OutlineUnitComponent>();
        // Without a loot component no event is followed and the list of looting objects counts as
        // empty; window and outline lines still come.
        if (Behaviour::LootBodyUnitComponent* loot = loot_.Get()) {
            subscriptions_.push_back(loot->OnLoot.Subscribe([this](Behaviour::LootBodyUnitComponent&) {
                lines_.Line("OnLoot %s: %d items left", NameOf(unit_.Get()), ItemsLeft());
            }));
            subscriptions_.push_back(loot->OnLootAll.Subscribe([this](Behaviour::LootBodyUnitComponent&) {
                // From here on the loot outline is named as running backwards.
                emptied_ = true;
                lines_.Line("OnLootAll %s", NameOf(unit_.Get()));
            }));
            subscriptions_.push_back(
                loot->OnTextBubblesShown.Subscribe([this](Behaviour::LootBodyUnitComponent&, bool canShowAgain) {
                    lines_.Line("OnTextBubblesShown %s: may show again %s", NameOf(unit_.Get()),
                                canShowAgain ? "yes" : "no");
                }));
        }
        // Last in the constructor, so the refs and subscriptions are in place before the first
        // update.
        Core::UpdateManager::AddToUpdate(this);
    }
    ~Watch() override { Core::UpdateManager::RemoveFromUpdate(this); }

    void CustomUpdate(float) override {
        Behaviour::LootBodyUnitComponent* loot = loot_.Get();
        const std::vector<Behaviour::IBodyLootingObject*> objects =
            loot != nullptr ? loot->BodyLootingObjects() : std::vector<Behaviour::IBodyLootingObject*>{};
        // Only the number is compared. With placed_ at 0 a body prints nothing until its first
        // object appears; going from 0 to 2 prints one line naming both parents, and going back to
        // 0 prints a line without names.
        if (objects.size() != placed_) {
            placed_ = objects.size();
            std::string where;
            for (Behaviour::IBodyLootingObject* object : objects) {
                Engine::Transform* parent = object->LootingGameObject()->transform()->parent();
                where += where.empty() ? "" : ", ";
                where += parent != nullptr ? parent->gameObject()->name() : "none";
            }
            // Looks at the first and the last object: the same container by address and an equal
            // id make them one. With fewer than two the result isn't printed.
            const bool shared =
                objects.size() < 2 || (&objects.front()->Backpack() == &objects.back()->Backpack() &&
                                       objects.front()->MainInteractionId() == objects.back()->MainInteractionId());
            lines_.Line("%s: %d looting objects%s%s%s", NameOf(unit_.Get()), static_cast<int>(objects.size()),
                        where.empty() ? "" : " on ", where.c_str(),
                        objects.size() > 1 ? (shared ? ", one container and one id" : ", apart") : "");
        }
        // True for whichever backpack window is open, so the line can come from a window that
        // isn't this body's.
        const bool windowOpen = Inventory::BackpackWindowsManager::Controller() != nullptr;
        if (windowOpen != windowOpen_) {
            lines_.Line("a backpack window %s", windowOpen ? "opens" : "is gone");
            windowOpen_ = windowOpen;
        }
        const Behaviour::OutlineUnitComponent* outline = outline_.Get();
        const Behaviour::MaterialAnimationSequence* playing =
            outline != nullptr ? outline->CurrentPlayedAnimator() : nullptr;
        // A direct change from one animation to another prints "done" for the old one and then
        // "plays" for the new one, in the same frame. The old pointer is compared but not
        // dereferenced, so it may outlive its sequence.
        if (outline != nullptr && playing != playing_) {
            if (playing_ != nullptr) lines_.Line("outline of %s: %s done", NameOf(unit_.Get()), NameOf(playing_));
            if (playing != nullptr) lines_.Line("outline of %s: %s plays", NameOf(unit_.Get()), NameOf(playing));
            playing_ = playing;
        }
    }
    bool IsIndependenceUpdate() const override { return true; }

private:
    // Adds up amounts and not stacks: stacks of 3 and 5 with an empty entry between them give 8.
    // Only the first object's container is counted; no component or no object gives 0.
    int ItemsLeft() const {
        Behaviour::LootBodyUnitComponent* loot = loot_.Get();
        if (loot == nullptr || loot->BodyLootingObjects().empty()) return 0;
        int count = 0;
        for (const auto& item : loot->BodyLootingObjects().front()->Backpack().StackedBackpackItemsNonCached())
            if (item) count += item->Amount();
        return count;
    }
    // Told apart by address: the outline's own lootAnimator is the loot outline, and any other
    // sequence counts as the death animation. The comma after "backwards" is there because the
    // caller's text goes on with "plays" or "done".
    const char* NameOf(const Behaviour::MaterialAnimationSequence* sequence) const {
        const Behaviour::OutlineUnitComponent* outline = outline_.Get();
        if (outline == nullptr) return "?";
        if (sequence != &outline->lootAnimator) return "the death animation";
        return emptied_ ? "the loot outline, backwards," : "the loot outline";
    }
    // The overload above hides the namespace's NameOf inside this class, so this one passes units
    // on to it by its qualified name.
    static const char* NameOf(const Units::BaseObject* unit) { return Game::NameOf(unit); }

    ScenarioLines& lines_;
    Engine::Ref<Units::Enemy> unit_;
    Engine::Ref<Behaviour::LootBodyUnitComponent> loot_;
    Engine::Ref<Behaviour::OutlineUnitComponent> outline_;
    std::vector<Engine::Subscription> subscriptions_;
    std::size_t placed_ = 0;
    const Behaviour::MaterialAnimationSequence* playing_ = nullptr;
    bool emptied_ = false;
    bool windowOpen_ = false;
};

// Keeps chest windows from standing open while the scenario does something else. It looks once per
// update and acts on whatever chest window it finds, whoever opened it.
class ChestWindowsCloser::Watch final : public Core::IUpdate {
public:
    explicit Watch(ScenarioLines& lines) : lines_(lines) { Core::UpdateManager::AddToUpdate(this); }
    ~Watch() override { Core::UpdateManager::RemoveFromUpdate(this); }

    void CustomUpdate(float) override {
        auto* chest =
            dynamic_cast<Inventory::ChestLootWindowController*>(Inventory::BackpackWindowsManager::Controller());
        // Other backpack windows fail the cast and are left open, as is a chest controller that
        // has no window.
        if (chest == nullptr || chest->Window() == nullptr) return;
        LevelObjects::LootingObject* object = chest->LootingObject();
        Engine::Transform* parent = object != nullptr ? object->transform()->parent() : nullptr;
        lines_.Line("a chest window opened at %s on the way: take-all, closed",
                    parent != nullptr ? parent->gameObject()->name().c_str() : "none");
        // Asked for at each window, since the level's current character may have come after this
        // watcher was made; it has to be there before the loot is taken.
        GiveThePlayerABubble();
        chest->TakeAll();
        // The window is asked for again, because TakeAll may have let it go.
        if (chest->Window() != nullptr) chest->Window()->Window().Hide();
    }
    bool IsIndependenceUpdate() const override { return true; }

private:
    ScenarioLines& lines_;
};

ChestWindowsCloser::ChestWindowsCloser(ScenarioLines& lines) : watch_(std::make_unique<Watch>(lines)) {}

// Defined here and not in the header, because the unique_ptr can delete Watch only where that
// class is complete. Deleting it takes the watcher off the update manager.
ChestWindowsCloser::~ChestWindowsCloser() = default;

BodyLootLines::BodyLootLines(ScenarioLines& lines, Units::Enemy& unit) : watch_(std::make_unique<Watch>(lines, unit)) {}

// Ends the watching: the Watch leaves the update manager first, then its subscriptions go.
BodyLootLines::~BodyLootLines() = default;

namespace {

// Takes everything through the open chest window and closes it; steps
// frames by `step` until the window is gone (or a bounded wait ended).
template <class Step>
bool TakeAllAndClose(ScenarioLines& lines, Units::Enemy& unit, Inventory::ChestLootWindowController& chest, Step step) {
    constexpr int kMaxFrames = 900;
    UI::BaseWindow& window = chest.Window()->Window();
    // Needed just for the slot count; a window of another type prints 0 slots.
    const auto* shown = dynamic_cast<const Windows::ChestLootWindow*>(&window);
    lines.Line("the chest window of %s is open: \"%s\", %d slots", NameOf(&unit),
               chest.LootingObject() != nullptr ? chest.LootingObject()->uiName.c_str() : "?",
               shown != nullptr ? static_cast<int>(shown->ChestSlots().size()) : 0);
    lines.Line("take-all");
    chest.TakeAll();
    window.Hide();
    // The controller may outlast Hide by some frames, so its going away is what counts as closed.
    // If it is gone at once, no frame is stepped.
    for (int frame = 0; frame < kMaxFrames && Inventory::BackpackWindowsManager::Controller() != nullptr; ++frame)
        step();
    // Asked again after the loop, which also ends when the 900 frames run out; in that case the
    // result is false.
    const bool closed = Inventory::BackpackWindowsManager::Controller() == nullptr;
    lines.Line("the chest window is %s", closed ? "closed" : "open");
    return closed;
}

}  // namespace

// Loots without the player walking there. Returns true when the window opened and closed again;
// failures print a line and return false.
bool LootBodyAtOnce(ScenarioLines& lines, Units::Enemy& unit) {
    auto* loot = unit.GetUnitComponent<Behaviour::LootBodyUnitComponent>();
    // The body's looting objects appear after their delay.
    for (int frame = 0; frame < 120 && loot != nullptr && loot->BodyLootingObjects().empty(); ++frame) lines.Step(1);
    auto* object = loot != nullptr && !loot->BodyLootingObjects().empty()
                       ? dynamic_cast<LevelObjects::LootingObject*>(loot->BodyLootingObjects().front())
                       : nullptr;
    // Three cases end here: no loot component, no object within the 120 frames, or a first object
    // that is no LootingObject.
    if (object == nullptr) {
        lines.Line("%s holds no looting object", NameOf(&unit));
        return false;
    }
    object->OpenLoot();
    // Read right after OpenLoot with no frame between, so the window has to open within that call
    // to count.
    auto* chest = dynamic_cast<Inventory::ChestLootWindowController*>(Inventory::BackpackWindowsManager::Controller());
    if (chest == nullptr) {
        lines.Line("no chest window opened for %s", NameOf(&unit));
        return false;
    }
    return TakeAllAndClose(lines, unit, *chest, [&lines] { lines.Step(1); });
}

// Unlike LootBodyAtOnce this doesn't wait for the looting objects: they must have appeared before
// the call, or it returns false at once.
bool LootBody(ScenarioLines& lines, Units::BaseObject& player, Units::Enemy& unit, const AiScenarioStick& stick) {
    constexpr int kMaxFrames = 900;
    auto* loot = unit.GetUnitComponent<Behaviour::LootBodyUnitComponent>();
    if (loot == nullptr || loot->BodyLootingObjects().empty()) {
        lines.Line("%s holds no looting object", NameOf(&unit));
        return false;
    }
    // The transform is kept and its position read anew each frame, so the walk follows a body that
    // still moves.
    Engine::Transform* point = loot->BodyLootingObjects().front()->LootingGameObject()->transform();
    lines.Line("the player walks to the body of %s", NameOf(&unit));
    auto* chest = static_cast<Inventory::ChestLootWindowController*>(nullptr);
    auto* interaction = player.GetUnitComponent<Behaviour::CharacterInteractionComponent>();
    std::string lastState;
    for (int frame = 0; frame < kMaxFrames && chest == nullptr; ++frame) {
        if (interaction != nullptr) {
            // Any active interactable counts as "at the body"; which one it is isn't checked.
            const bool onBody = interaction->ActiveInteractable() != nullptr;
            char state[96];
            std::snprintf(state, sizeof state, "interaction: %s, standing %s", onBody ? "at the body" : "none",
                          interaction->WasCharacterStanding() ? "yes" : "no");
            if (state != lastState) {
                lines.Line("%s", state);
                lastState = state;
            }
        }
        // Steered afresh each frame: at 0.6 from the body the stick is held towards it, at 0.4 it
        // is let go so that the player stands, which the interaction needs. A player pushed out
        // again walks back.
        if (FlatDistance(player.Position(), point->position()) > 0.5f)
            stick.hold(Toward(player.Position(), point->position(), 1.0f));
        else
            stick.release();
        stick.walk(1);
        chest = dynamic_cast<Inventory::ChestLootWindowController*>(Inventory::BackpackWindowsManager::Controller());
    }
    // The loop can end with the stick still held, on a window or on running out of frames; the
    // frames walked while the window closes would otherwise carry the player on.
    stick.release();
    if (chest == nullptr) {
        lines.Line("no chest window opened for %s", NameOf(&unit));
        return false;
    }
    return TakeAllAndClose(lines, unit, *chest, [&stick] { stick.walk(1); });
}

}  // namespace Game
