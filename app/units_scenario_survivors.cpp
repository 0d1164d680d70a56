/*
 * Plays three scenes with one survivor and the player, one after another: a dialog paid for in
 * wood, a gift chest, and the preview window. SurvivorsPart keeps the survivor as a reference that
 * can turn null and shares one list of subscriptions among the scenes. Each scene subscribes,
 * starts something, then runs frames through the stick's walk until a condition holds or a frame
 * limit is reached, while handlers print what happens. The dialog comes first because the wood and
 * the unlocking belong to it; the gift uses the same survivor afterwards, and the preview runs
 * once that survivor has been destroyed.
 */
#include "app/units_scenario_survivors.hpp"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "behaviour/interaction/survivor_unit.hpp"
#include "behaviour/interaction/survivor_unit_gift_loot_component.hpp"
#include "behaviour/interaction/unlock_dialog_with_items_unit_component.hpp"
#include "behaviour/ui_main_character_renderer.hpp"
#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/opened_with_items_survivor_dialog_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/resources/resources.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/main_character.hpp"
#include "windows/player_preview_window.hpp"

namespace Game {
namespace {

// 720 frames, which is twelve seconds at sixty frames a second. The limit applies to each waiting
// loop separately, so the dialog's walk and its wait for the end can take up to 1440 frames
// together.
constexpr int kMaxFrames = 60 * 12;
constexpr const char* kWood = "collectable_wood";

// Sets just the duration and the animation; the other fields of the step keep their defaults.
Behaviour::DialogStateModel Step(float duration, Units::AnimationType state) {
    Behaviour::DialogStateModel step;
    step.duration = duration;
    step.state = state;
    return step;
}

// Holds references to the lines, the player and the stick, so those must outlive it. It is meant
// for a single Run.
class SurvivorsPart {
public:
    SurvivorsPart(ScenarioLines& lines, Units::MainCharacter& player, const AiScenarioStick& stick)
        : lines_(lines), player_(player), stick_(stick) {}

    // Leaves before anything is changed when the template is missing. Otherwise the player's
    // position is noted first, since the dialog walks the player away and the end of this method
    // puts it back.
    void Run() {
        Engine::GameObject* original = Engine::Resources::LoadTemplate("units/SurvivorJames");
        if (original == nullptr) {
            lines_.Line("survivors: the survivor's template is missing");
            return;
        }
        const glm::vec3 start = player_.Position();
        const glm::vec3 at(start.x + 3.0f, start.y, start.z + 3.0f);
        // glm's quaternion constructor takes w first, so 1, 0, 0, 0 is the identity and the
        // survivor stands unrotated.
        Engine::GameObject* object = Engine::Instantiate(original, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* survivor = object->GetComponent<Behaviour::SurvivorUnit>();
        // Passes the new object's pose to physics before the unit's components start.
        Engine::Physics::SyncTransforms();
        // The components are set up before Initialize and UnitSpawned, and all three calls come
        // before the scenes look up components on the survivor.
        survivor->InitializeRuntimeComponents();
        survivor->Initialize(nullptr);
        survivor->UnitSpawned(false);
        survivor_ = survivor;
        lines_.Line("survivors: %s (%s) at %s", survivor->UnitKey().c_str(),
                    std::string(Engine::EnumName(survivor->SurvivorUnitType())).c_str(), Vector(at).c_str());
        Dialog();
        Gift();
        // The reference is asked again because the unit may have been destroyed during the first
        // two scenes, in which case there is nothing left to remove.
        if (Behaviour::SurvivorUnit* alive = survivor_.Get()) Engine::DestroyImmediate(alive->gameObject());
        Preview();
        PlaceUnit(player_, start);
        stick_.walk(1);
    }

private:
    void Dialog() {
        auto* dialogs = survivor_->GetUnitComponent<Behaviour::UnlockDialogWithItemsUnitComponent>();
        if (dialogs == nullptr) return;
        // Two pieces are exactly what StartDialog asks for below. A refusal is printed and the
        // scene goes on.
        const bool given = Inventory::PlayerStorageController::TryAddItem(kWood, 2);
        lines_.Line("survivors: the player gets 2 %s: %s, holds %d", kWood, given ? "yes" : "no",
                    Inventory::PlayerStorageController::GetAmount(kWood));
        Behaviour::DialogsStates states;
        states.unlockCharacterStateSequence = {Step(0.5f, Units::AnimationType::ShowFromBack),
                                               Step(0.25f, Units::AnimationType::Default)};
        states.startDialogState = Step(0.3f, Units::AnimationType::Speaking);
        states.endDialogState = Step(0.2f, Units::AnimationType::Default);
        LevelObjects::DialogsData data;
        data.firstDialogDelay = 0.5f;
        data.dialogDelay = 1.0f;
        LevelObjects::DialogConfig first;
        first.textKey.key = "bubble_survivor_thanks";
        LevelObjects::DialogConfig answer;
        // Marks the middle line as the player's. The first and last configs leave the speaker at
        // its default.
        answer.speakerType = LevelObjects::SpeakerType::MainCharacter;
        answer.textKey.key = "bubble_player_welcome";
        LevelObjects::DialogConfig second;
        second.textKey.key = "bubble_survivor_gift";
        data.dialogConfigs = {first, answer, second};
        bool ended = false;
        subscriptions_.push_back(dialogs->OnDialogEnded.Subscribe([this, &ended](Behaviour::UnlockDialogController&) {
            Say("dialog ended");
            ended = true;
        }));
        std::shared_ptr<Behaviour::UnlockDialogController> controller = dialogs->StartDialog(
            this, states, data, {Inventory::ItemData(kWood, 2, Inventory::BackpackItemType::None, false, "")}, false,
            "");
        if (!controller) {
            lines_.Line("survivors: no dialog started");
            return;
        }
        // The controller exists only once StartDialog has returned, so events it raised during
        // that call are not printed.
        Follow(*controller);
        Behaviour::ISurvivorDialogObject* dialogObject = controller->SurvivorDialogObject();
        const glm::vec3 point = dialogObject->DialogGameObject()->transform()->position();
        lines_.Line("survivors: dialog object %s at %s", dialogObject->SaveKey().c_str(), Vector(point).c_str());
        // The direction is worked out once, before the loop, so the player walks a straight line
        // towards the point and is not steered again.
        stick_.hold(Toward(player_.Position(), point, 1.0f));
        int frame = 0;
        // Stops when the object is opened, when the player is within 0.2 of the point on the
        // ground plane, or after 720 frames. The opened state is tested because the object may
        // open before the player gets that close.
        for (; frame < kMaxFrames && !controller->SurvivorDialogObject()->IsOpened() &&
               FlatDistance(player_.Position(), point) > 0.2f;
             ++frame)
            stick_.walk(1);
        stick_.release();
        lines_.Line("player: stick released at %s, holds %d %s", Vector(player_.Position()).c_str(),
                    Inventory::PlayerStorageController::GetAmount(kWood), kWood);
        // The player presses the repair button the dialog object offers in
        // its fix zone, then stands still until the repair completes.
        if (auto* fixable = dynamic_cast<LevelObjects::OpenedWithItemsSurvivorDialogObject*>(dialogObject))
            fixable->InteractAndUnlock();
        // `ended` is set by the OnDialogEnded handler while frames run. If the dialog has already
        // ended, the loop runs no frame at all.
        for (frame = 0; frame < kMaxFrames && !ended; ++frame) stick_.walk(1);
        // Drops the handlers here, while the local `ended` that one of them refers to still
        // exists.
        subscriptions_.clear();
    }

    // Adds its handlers to the shared list, so they are dropped together with the scene's other
    // ones.
    void Follow(Behaviour::UnlockDialogController& controller) {
        subscriptions_.push_back(controller.OnItemsGiven.Subscribe([this] { Say("items given"); }));
        subscriptions_.push_back(
            controller.OnDialogUnlocked.Subscribe([this](Behaviour::UnlockDialogController& unlocked) {
                // The count is read at the moment of the unlock, before the queued steps have
                // played out.
                Say("dialog unlocked, " + std::to_string(unlocked.QueuedSteps()) + " unlock steps queued");
            }));
        subscriptions_.push_back(controller.OnSpeakingStarted.Subscribe(
            [this](const UI::BubbleTextKey& key) { Say("survivor says " + key.key); }));
        subscriptions_.push_back(controller.OnSpeakingEnded.Subscribe([this] { Say("survivor stops speaking"); }));
        subscriptions_.push_back(controller.OnDialogSequenceStarted.Subscribe(
            [this](Behaviour::UnlockDialogController&) { Say("dialog sequence started"); }));
        subscriptions_.push_back(controller.OnDialogSequenceEnded.Subscribe(
            [this](Behaviour::UnlockDialogController&) { Say("dialog sequence ended"); }));
    }

    // Works on the survivor the dialog left. If the unit or its gift component is gone, the scene
    // is skipped without a line.
    void Gift() {
        Behaviour::SurvivorUnit* survivor = survivor_.Get();
        auto* gift =
            survivor != nullptr ? survivor->GetUnitComponent<Behaviour::SurvivorUnitGiftLootComponent>() : nullptr;
        if (gift == nullptr) return;
        subscriptions_.push_back(gift->OnAllItemsTakenFromChest.Subscribe([this] { Say("gift chest emptied"); }));
        int savings = 0;
        subscriptions_.push_back(gift->OnSavingsNeedToChange.Subscribe(
            [&savings](Base::SurvivorUnitType, const Behaviour::SurvivorUnitGiftLootComponent::SavedDataChange&) {
                ++savings;
            }));
        // The gift's analytics go to the SDK stand-in's events file.
        const ScenarioAds sdk(lines_);
        // The subscriptions and `sdk` are in place before this call, because it starts the gift
        // sequence and its events could otherwise be missed.
        gift->AddGiftItems({Inventory::ItemData(kWood, 3, Inventory::BackpackItemType::None, false, ""),
                            Inventory::ItemData("collectable_scrap", 1, Inventory::BackpackItemType::None, false, "")});
        Behaviour::ISurvivorGiftLootingObject* chest = gift->GiftLootingObject();
        if (chest == nullptr) {
            Say("no gift chest");
            return;
        }
        Say(std::string("gift sequence started, chest ") +
            (chest->GiftGameObject()->activeSelf() ? "shown" : "hidden"));
        int frame = 0;
        // The chest can start hidden, so frames run until its object becomes active. One that is
        // active already costs no frame.
        for (; frame < kMaxFrames && !chest->GiftGameObject()->activeSelf(); ++frame) stick_.walk(1);
        Say("gift chest shown at " + Vector(chest->GiftGameObject()->transform()->position()));
        for (const std::string& event : sdk.Events("special_bag_get")) lines_.Line("events file: %s", event.c_str());
        stick_.walk(40);
        LevelObjects::LootingObject* looting = chest->GiftLootingObject();
        // Null entries in the chest's list are passed over.
        for (const auto& item : looting->GetItems())
            if (item) looting->RemoveItem(item, -1, looting->ChestMoveEventPlacement(), false);
        // Gives the gift one frame to react to the emptied chest before its state and the count of
        // changes are printed.
        stick_.walk(1);
        lines_.Line("survivors: gift active %s, %d saving changes", gift->IsGiftActive ? "yes" : "no", savings);
        subscriptions_.clear();
    }

    // The player preview window opens through the window manager, as the
    // backpack's character panel does: its show starts the preview, which
    // renders once a frame, and its close ends the preview with the window.
    void Preview() {
        UI::WindowManager* windows = UI::WindowManager::Instance();
        // The event belongs to the camera class and not to one camera, so other cameras that
        // render during this scene would get lines as well.
        subscriptions_.push_back(Engine::Camera::OnRendered().Subscribe([this](const Engine::CameraRender& render) {
            char text[160];
            // A name too long for the buffer is cut off by snprintf. A camera without a target
            // texture prints as 0x0.
            std::snprintf(
                text, sizeof text, "preview render: %s into %dx%d, %d renderers",
                render.camera->gameObject()->name().c_str(), render.target != nullptr ? render.target->width() : 0,
                render.target != nullptr ? render.target->height() : 0, static_cast<int>(render.renderers.size()));
            Say(text);
        }));
        // With no window manager, `window` and `renderer` stay null and the scene still prints its
        // lines, with the preview "not made".
        auto* window = windows != nullptr ? windows->ShowWindow<Windows::PlayerPreviewWindow>() : nullptr;
        Behaviour::UiMainCharacterRenderer* renderer =
            window != nullptr ? window->mainCharacterRenderer.Get() : nullptr;
        lines_.Line("survivors: the player preview window opens: preview %s, studios %d",
                    renderer != nullptr && renderer->MainCharacter() != nullptr ? "made" : "not made",
                    static_cast<int>(Behaviour::RenderCameraStudio::AllRenderers().size()));
        stick_.walk(3);
        if (window != nullptr) {
            // The window may outlive the Hide call, so a reference watches it and frames run until
            // it turns null, at most 60 of them.
            const Engine::Ref<Windows::PlayerPreviewWindow> open(window);
            lines_.Line("survivors: the preview window closes");
            windows->Hide<Windows::PlayerPreviewWindow>();
            for (int frame = 0; frame < 60 && open; ++frame) stick_.walk(1);
        }
        stick_.walk(1);
        subscriptions_.clear();
        // Compared with the count printed at the opening, this shows whether the preview's studio
        // went away with the window.
        lines_.Line("survivors: preview window closed, studios %d",
                    static_cast<int>(Behaviour::RenderCameraStudio::AllRenderers().size()));
    }

    // The text is passed as an argument and not as the format, so a percent sign in a key or a
    // name is printed as it stands.
    void Say(const std::string& text) { lines_.Line("%s", text.c_str()); }

    ScenarioLines& lines_;
    Units::MainCharacter& player_;
    const AiScenarioStick& stick_;
    Engine::Ref<Behaviour::SurvivorUnit> survivor_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace

// The part is a temporary, so it and any subscriptions left in it are gone before this function
// returns.
void RunSurvivorsScenario(ScenarioLines& lines, Units::MainCharacter& player, const AiScenarioStick& stick) {
    SurvivorsPart(lines, player, stick).Run();
}

}  // namespace Game
