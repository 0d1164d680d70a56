/*
 * Prints what happens to energy, trips, windows and currency while the map scene is shown. Scene
 * shows drive it: each one drops the previous map's subscriptions, and a map show then resolves
 * the energy manager and the wallet afresh and follows their events. Window events come from the
 * window manager for the whole life of the watcher and are narrowed down to the location window.
 * Things without an event, the end of a camera glide and the passing of simulated minutes, are
 * found by a hook that runs at the end of each frame.
 */
#include "app/level_scenario_energy.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/energy/energy_model.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/map/camera_movement_ui_controller.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"

namespace Game {
namespace {

// After the frame's own work.
constexpr int kEndFrameOrder = 1000;
// 60 seconds of 60 frames; the minute is counted in frames, not in wall-clock time.
constexpr int kMinuteFrames = 3600;
constexpr const char* kInboxKey = "inbox_data";

// Values without a described enumerator print as "unknown" instead of failing.
const char* NameOf(WorldMap::LocationType location) { return boost::describe::enum_to_string(location, "unknown"); }

const char* NameOf(Inventory::CurrencyType type) { return boost::describe::enum_to_string(type, "unknown"); }

bool IsVisible(const UI::CustomButton* button) {
    return button != nullptr && button->gameObject()->activeInHierarchy();
}

// An unset reference gives an empty string, so the callers can join texts without testing each
// one.
std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) { return text.Get() != nullptr ? text->text() : ""; }

// The location window's visible buttons, in the window's order, with the
// texts that go with them.
std::string ButtonsOf(const WorldMap::LocationInfoWindow& window) {
    std::vector<std::string> names;
    // Appends a button only if it is visible, so the order of the calls below is the order in the
    // line. The detail text is built before that test, which is why reading it has to work for
    // hidden and missing buttons as well.
    const auto add = [&names](const UI::CustomButton* button, const std::string& detail) {
        if (!IsVisible(button)) return;
        std::string name = button->gameObject()->name();
        // Instantiated objects carry a "(Clone)" suffix; cutting from there on turns "Run(Clone)"
        // into "Run" and keeps the names the same for placed and spawned buttons.
        if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        names.push_back(name + (detail.empty() ? "" : " (" + detail + ")"));
    };
    add(window.GoButton(), "");
    add(window.walkButton.Get(), TextOf(window.walkDurationText));
    add(window.runButton.Get(), TextOf(window.runDurationText) + ", energy " + TextOf(window.runEnergyText));
    add(window.speedUpButton.Get(),
        TextOf(window.speedUpDurationText) + ", energy " + TextOf(window.speedUpEnergyText));
    for (const Engine::Ref<UI::CustomButton>& close : window.closeButtons) add(close.Get(), "");
    const WorldMap::UiAutoLootLocation& autoLoot = window.uiAutoLootLocation;
    // The price is written only when the auto loot can't be had by an ad: an amount of 5 in Bones
    // reads "5 Bones", otherwise the detail is just "ad".
    add(autoLoot.CreatedButton(),
        autoLoot.CanBeByAds() ? std::string("ad")
                              : std::to_string(autoLoot.Price().amount) + " " + NameOf(autoLoot.Price().currencyType));
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return "[" + text + "]";
}

// An empty list gives "[]", so the line shows that there were no keys.
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return "[" + text + "]";
}

// Three subscriptions and the frame hook last as long as the object; those in events_ last for one
// scene show. All of them capture this and write to lines_, which must outlive the watcher.
class WatchedEnergy final : public MapEnergyLines {
public:
    explicit WatchedEnergy(ScenarioLines& lines) : lines_(lines) {
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) { Shown(type); });
        windowShowed_ = UI::WindowManager::OnWindowShowed().Subscribe(
            [this](UI::BaseWindow* window) { PrintWindow(window, "shown"); });
        windowHided_ = UI::WindowManager::OnWindowHided().Subscribe(
            [this](UI::BaseWindow* window) { PrintWindow(window, "hidden"); });
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, kEndFrameOrder, [this] { Observe(); });
    }
    // The hook is known only by its number, so it has to be removed by hand; left in place, it
    // would call Observe on a destroyed object. The subscriptions are members and need no line
    // here.
    ~WatchedEnergy() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    void Shown(Core::SceneType type) {
        // Done for every scene, not only the map, so that handlers on the previous map's models
        // are gone once another scene shows.
        events_.clear();
        onMap_ = type == Core::SceneType::Map;
        if (!onMap_) return;
        ++mapShows_;
        // Restarts the minute count at each map show, and forgets a glide that was cut off by
        // leaving the map, which would otherwise be reported as a stop on the first frame of the
        // next one.
        mapFrames_ = 0;
        gliding_ = false;
        const Engine::DI::DiContainer* container = Core::GameExtensions::Container();
        // No container, no manager or a disabled one all mean that no energy or trip lines are
        // printed; the wallet below is resolved on its own and is still followed.
        if (auto* energy = container != nullptr ? container->TryResolve<WorldMap::EnergyManager>() : nullptr;
            energy != nullptr && energy->IsEnabled())
            Follow(*energy);
        if (auto* wallet = UI::ResolveFromContainers<Core::Currency::CurrencyManager>()) {
            lines_.Line("  wallet: %d Bones", wallet->GetModel().GetAmount(Inventory::CurrencyType::Bones));
            events_.push_back(wallet->GetModel().OnCurrencyChangedByType.Subscribe(
                [this](Inventory::CurrencyType currency, int total, int change) {
                    lines_.Line("currency %s %d (change %d)", NameOf(currency), total, change);
                    // Printed with every currency change, whatever its type, so that the saved
                    // inbox can be read next to the total it belongs to.
                    lines_.Line("  inbox %s", Persistence::CustomPrefs::GetString(kInboxKey).c_str());
                }));
        }
        if (mapShows_ >= 2) PrintCountdown();
    }

    // Both models are required: if either is missing, nothing is subscribed and the energy line is
    // left out too.
    void Follow(WorldMap::EnergyManager& energy) {
        WorldMap::EnergyModel* model = energy.GetEnergyModel();
        WorldMap::RunModel* run = energy.GetRunModel();
        if (model == nullptr || run == nullptr) return;
        lines_.Line("  energy %d/%d", model->Energy(), model->MaxEnergy());
        // The new value comes first in the event's arguments. The records follow at once, so they
        // stand under the energy change that they go with.
        events_.push_back(model->OnEnergyTracked.Subscribe([this](int now, int old) {
            lines_.Line("energy %d (was %d)", now, old);
            records_.PrintNew(lines_);
        }));
        events_.push_back(run->OnRunStarted.Subscribe([this](WorldMap::LocationType destination, bool isFast) {
            lines_.Line("trip to %s starts, %s", NameOf(destination), isFast ? "running" : "walking");
        }));
        events_.push_back(run->OnSpeedUp.Subscribe([this] { lines_.Line("trip sped up"); }));
        // The event carries no destination, so the location is read from the savings at that
        // moment.
        events_.push_back(run->OnRunEnded.Subscribe([this] {
            lines_.Line("trip ends, current location %s",
                        NameOf(Persistence::SaveManager::LevelSavings().CurrentLocation()));
        }));
    }

    // Called for every window of the game; the cast drops those that aren't a location window, and
    // a null pointer as well.
    void PrintWindow(UI::BaseWindow* window, const char* moment) {
        const auto* location = dynamic_cast<const WorldMap::LocationInfoWindow*>(window);
        if (location == nullptr) return;
        lines_.Line("  %s's window %s, buttons %s", NameOf(location->GetLocationType()), moment,
                    ButtonsOf(*location).c_str());
        // Made into a std::string so that the text is compared, not the addresses of two literals.
        if (std::string(moment) == "shown")
            lines_.Line("  items it may drop %s", Joined(location->PossibleItemKeys()).c_str());
    }

    // Silent when the map, the holder or its marker doesn't exist. The seconds left are printed
    // even if the marker hides its timer, for example "countdown hidden (120 s left)".
    void PrintCountdown() {
        if (!WorldMap::MapController::IsInstanceExist()) return;
        WorldMap::LevelMapElementHolder* holder =
            WorldMap::MapController::Instance()->FindHolder(WorldMap::LocationType::Hospital);
        const Windows::LevelMapElement* marker = holder != nullptr ? holder->SpawnedUiLocationMarker() : nullptr;
        if (marker == nullptr) return;
        lines_.Line("Hospital's marker countdown %s (%.0f s left)",
                    marker->IsRefreshTimerShown() ? marker->RefreshTimerValue().c_str() : "hidden",
                    static_cast<double>(holder->RefreshTimer()));
    }

    void Observe() {
        if (!onMap_ || !WorldMap::MapController::IsInstanceExist()) return;
        // Only frames with the map shown and its controller present count, so the minute lines
        // fall on counted frames 3600, 7200 and so on.
        ++mapFrames_;
        if (mapShows_ >= 2 && mapFrames_ % kMinuteFrames == 0) PrintCountdown();
        const WorldMap::CameraMovementUiController* movement =
            WorldMap::MapController::Instance()->GetCameraMovementUiController();
        if (movement == nullptr) return;
        // A glide is the time after the drag has ended in which the last delta is still not zero.
        // The line is printed on the change from true to false, once for each glide, so gliding_
        // must be updated after the comparison.
        const bool gliding = movement->IsDragEnded() && movement->LastDragDelta() != glm::vec2(0.0f);
        if (gliding_ && !gliding) PrintViewStop();
        gliding_ = gliding;
    }

    void PrintViewStop() {
        const WorldMap::MapCameraController* camera = WorldMap::MapCameraController::CameraInstance();
        const Engine::CameraRig::VirtualCamera* view = camera != nullptr ? camera->VirtualCamera() : nullptr;
        if (view == nullptr) return;
        lines_.Line("map view glides to a stop at %s", Vector(view->transform()->position()).c_str());
    }

    ScenarioLines& lines_;
    Engine::Subscription shown_;
    Engine::Subscription windowShowed_;
    Engine::Subscription windowHided_;
    std::vector<Engine::Subscription> events_;
    int hook_ = -1;
    bool onMap_ = false;
    // Counts over the life of the watcher and is never reset, unlike mapFrames_; the countdown
    // lines depend on it reaching 2.
    int mapShows_ = 0;
    int mapFrames_ = 0;
    bool gliding_ = false;
    SdkRecordsPrinter records_{{"energy_used"}};
};

}  // namespace

std::unique_ptr<MapEnergyLines> WatchMapEnergy(ScenarioLines& lines) { return std::make_unique<WatchedEnergy>(lines); }

}  // namespace Game
