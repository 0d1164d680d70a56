#pragma once
// BackpackWindowsManager: the one entry that opens the backpack window and
// the chest-loot window with their controllers, remembers the controller of
// the window now open (Controller) and tells listeners when a controller
// was made (OnBackpackWindowCreated).
//
// A window type shows at most once at a time (the window manager gives no
// window then): no controller is made and the error "Didn't create backpack
// window controller! For {window} and {info}" is logged. A chest-loot
// window of the lost backpack gets the lost-backpack controller, any other
// looting object the ordinary one.
//
// Ownership: a controller belongs to its window (it is destroyed with the
// window's object, after the window hid). Controller() is cleared when the
// current controller reports OnWorked or is destroyed; a controller that is
// not the current one leaves it alone.
//
// The HUD's backpack button and the looting objects' ShowWindow open their
// windows here.
#include <memory>

#include "inventory/windows/backpack_window_controller_infos.hpp"
#include "inventory/windows/i_backpack_window_controller.hpp"
#include "platform/events/event.hpp"
#include "ui/model/i_window_manager.hpp"
#include "ui/windows/base_window.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace Inventory {

class BackpackWindowsManager {
public:
    static Engine::Event<IBackpackWindowController*, UI::BaseWindow*>& OnBackpackWindowCreated();
    static IBackpackWindowController* Controller();

    static void ShowBackpackWindow(std::shared_ptr<BackpackWindowControllerInfo> controllerInfo,
                                   std::shared_ptr<Windows::BackpackWindowInfo> windowInfo);
    static IBackpackWindowController* ShowChestLootWindow(std::shared_ptr<ChestLootWindowControllerInfo> controllerInfo,
                                                          std::shared_ptr<Windows::ChestLootWindowInfo> windowInfo);

    // The records the HUD button and a looting object open their windows
    // with.
    static std::shared_ptr<BackpackWindowControllerInfo> PlayerBackpackInfo();
    static std::shared_ptr<ChestLootWindowControllerInfo> LootingObjectInfo(LevelObjects::LootingObject& lootingObject);

    // The window manager the windows open through; none: the scene's
    // WindowManager (tests give their own).
    static void SetWindowManager(UI::IWindowManager* windowManager);

private:
    static IBackpackWindowController* CreateBackpackWindowController(
        UI::BaseWindow* window, std::shared_ptr<BaseBackpackWindowControllerInfo> info, const char* infoTypeName);
};

}  // namespace Inventory
