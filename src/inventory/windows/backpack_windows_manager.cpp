/*
 * Opens a backpack or chest-loot window through the active window manager and pairs it with a
 * controller picked by the dynamic types of the window and its record. The new controller moves
 * into a holder component on the window's object, while a static pointer that owns nothing
 * remembers it as the current one. That pointer is cleared when the controller reports OnWorked or
 * its holder lets it go, and both paths compare first, so an older controller can't clear a newer
 * one. The function-local statics register a reset, so StaticReset returns them to their empty
 * state.
 */
#include "inventory/windows/backpack_windows_manager.hpp"

#include "core/logging/custom_debug.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_window_controller.hpp"
#include "inventory/windows/chest_loot_window_controller.hpp"
#include "inventory/windows/lost_backpack_window_controller.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/backpack/backpack_window.hpp"
#include "windows/backpack/chest_loot_window.hpp"

namespace Inventory {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

IBackpackWindowController*& Current() {
    static IBackpackWindowController* current = nullptr;
    static const bool registered = Engine::StaticReset::Register([] { current = nullptr; });
    (void)registered;
    return current;
}

// Owns a window's controller: the controller dies with the window's object.
class BackpackWindowControllerHolder : public Engine::Behaviour {
public:
    std::unique_ptr<IBackpackWindowController> controller;

    void OnDestroy() override { Release(); }
    ~BackpackWindowControllerHolder() override { Release(); }

private:
    // Reached from OnDestroy and again from the destructor; the second call finds the holder empty
    // and returns. The current pointer is cleared and the member emptied before the controller is
    // destroyed, so code run by its destructor sees neither.
    void Release() {
        if (!controller) return;
        if (Current() == controller.get()) Current() = nullptr;
        std::unique_ptr<IBackpackWindowController> dying = std::move(controller);
        dying.reset();
    }
};

UI::IWindowManager*& GivenWindowManager() {
    static UI::IWindowManager* given = nullptr;
    static const bool registered = Engine::StaticReset::Register([] { given = nullptr; });
    (void)registered;
    return given;
}

// A manager given through SetWindowManager wins over the scene's one. With neither, the result is
// null, the callers below pass on a null window, and creation ends in the logged error.
UI::IWindowManager* ActiveWindowManager() {
    if (GivenWindowManager() != nullptr) return GivenWindowManager();
    return UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
}

PlayerStorageController::Backpacks OfType(BackpackType type) { return PlayerStorageController::GetBackpacks({type}); }

}  // namespace

Engine::Event<IBackpackWindowController*, UI::BaseWindow*>& BackpackWindowsManager::OnBackpackWindowCreated() {
    static Engine::Event<IBackpackWindowController*, UI::BaseWindow*> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

IBackpackWindowController* BackpackWindowsManager::Controller() { return Current(); }

IBackpackWindowController* BackpackWindowsManager::CreateBackpackWindowController(
    UI::BaseWindow* window, std::shared_ptr<BaseBackpackWindowControllerInfo> info, const char* infoTypeName) {
    Current() = nullptr;
    std::unique_ptr<IBackpackWindowController> made;
    // A cast of a null window gives null, so a missing window falls through both branches. A
    // window whose record is of the other type also leaves nothing made.
    if (auto* backpack = dynamic_cast<Windows::BackpackWindow*>(window)) {
        if (auto backpackInfo = std::dynamic_pointer_cast<BackpackWindowControllerInfo>(info))
            made = std::make_unique<BackpackWindowController>(*backpack, std::move(backpackInfo));
    } else if (auto* chest = dynamic_cast<Windows::ChestLootWindow*>(window)) {
        if (auto chestInfo = std::dynamic_pointer_cast<ChestLootWindowControllerInfo>(info)) {
            if (dynamic_cast<LevelObjects::LostBackPackLootingObject*>(chestInfo->lootingObject.Get()) != nullptr)
                made = std::make_unique<LostBackpackWindowController>(*chest, std::move(chestInfo));
            else
                made = std::make_unique<ChestLootWindowController>(*chest, std::move(chestInfo));
        }
    }
    if (!made) {
        // Typeid of the dereferenced pointer names the window's real class, and would throw for a
        // null pointer, hence the test.
        const std::string windowName = window != nullptr ? Engine::TypeRegistry::FullNameOf(typeid(*window)) : "";
        CustomDebug::LogError("Didn't create backpack window controller! For " + windowName + " and " + infoTypeName);
        return nullptr;
    }
    // The raw pointer is taken before the move empties the owner; it stays valid as long as the
    // holder keeps the controller.
    IBackpackWindowController* controller = made.get();
    auto* holder = window->gameObject()->AddComponent<BackpackWindowControllerHolder>();
    holder->controller = std::move(made);
    Current() = controller;
    controller->OnWorked.Add(+[](IBackpackWindowController* reporting) {
        if (Current() == reporting) Current() = nullptr;
    });
    OnBackpackWindowCreated().Raise(controller, window);
    // A listener of the event may already have closed the window or opened another. Then the
    // current pointer differs and the caller gets null instead of a pointer to a controller that
    // may be gone.
    return Current() == controller ? controller : nullptr;
}

void BackpackWindowsManager::ShowBackpackWindow(std::shared_ptr<BackpackWindowControllerInfo> controllerInfo,
                                                std::shared_ptr<Windows::BackpackWindowInfo> windowInfo) {
    UI::BaseWindow* window = nullptr;
    if (UI::IWindowManager* manager = ActiveWindowManager())
        window = manager->ShowWindowWithInfo<Windows::BackpackWindow>(std::move(windowInfo));
    CreateBackpackWindowController(window, std::move(controllerInfo), "Inventory.BackpackWindowControllerInfo");
}

IBackpackWindowController* BackpackWindowsManager::ShowChestLootWindow(
    std::shared_ptr<ChestLootWindowControllerInfo> controllerInfo,
    std::shared_ptr<Windows::ChestLootWindowInfo> windowInfo) {
    UI::BaseWindow* window = nullptr;
    if (UI::IWindowManager* manager = ActiveWindowManager())
        window = manager->ShowWindowWithInfo<Windows::ChestLootWindow>(std::move(windowInfo));
    return CreateBackpackWindowController(window, std::move(controllerInfo), "Inventory.ChestLootWindowControllerInfo");
}

std::shared_ptr<BackpackWindowControllerInfo> BackpackWindowsManager::PlayerBackpackInfo() {
    const auto pockets = OfType(BackpackType::Pocket);
    return std::make_shared<BackpackWindowControllerInfo>(
        pockets.empty() ? nullptr : pockets.front(), [] { return OfType(BackpackType::BackpackContainer); },
        [] { return OfType(BackpackType::ExtraBag); });
}

std::shared_ptr<ChestLootWindowControllerInfo> BackpackWindowsManager::LootingObjectInfo(
    LevelObjects::LootingObject& lootingObject) {
    const auto pockets = OfType(BackpackType::Pocket);
    const Engine::Ref<LevelObjects::LootingObject> object(&lootingObject);
    // The pockets are looked up once, here, while the bags are asked for at each call, so a bag
    // changed later is seen. The looting object is captured as a Ref, and an object that is gone
    // yields an empty item list.
    return std::make_shared<ChestLootWindowControllerInfo>(
        &lootingObject, lootingObject.disableInLootActions,
        [object] { return object ? object->GetItems() : ChestLootWindowControllerInfo::Items{}; },
        pockets.empty() ? nullptr : pockets.front(), [] { return OfType(BackpackType::BackpackContainer); },
        [] { return OfType(BackpackType::ExtraBag); });
}

void BackpackWindowsManager::SetWindowManager(UI::IWindowManager* windowManager) {
    GivenWindowManager() = windowManager;
}

}  // namespace Inventory
