#pragma once
// ItemsInfoPopupManager: the pointer handling of item info popups for the
// whole run. It follows its own touch controller (an independent update, so
// popups work while the game is paused) and keeps at most one popup, on its
// own overlay canvas ("InfoPopups", sorting order 31000, rebuilt when a
// scene change destroyed it).
//
// A press selects the topmost UI hit when that object itself is a popup
// user that wants a popup (IPopupInfoUser). A Hold user's popup opens after
// the settings' hold time and closes on release; a Click user's opens on
// release and stays until the next press (a second click on it closes it).
// Moving the pointer by MAX_DRAG_VIEWPORT_SQR_MAGNITUDE_FOR_CANCEL (a
// squared distance in screen widths and heights) or more cancels; a Click
// press also cancels when the pointer leaves the item.
//
// A user is marked shown only when its popup opened: content without a
// template (neither its own nor the default) opens nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/popup_info.hpp"
#include "ui/popups/base_info_popup.hpp"

namespace UI {

class ItemsInfoPopupManager {
public:
    static constexpr float MAX_DRAG_VIEWPORT_SQR_MAGNITUDE_FOR_CANCEL = 0.0005f;
    static constexpr float MAX_DRAG_VIEWPORT_SQR_MAGNITUDE_FOR_CANCEL_CLICK = 0.0005f;

    // The start hook: makes the touch controller and follows it. Running it
    // again does nothing.
    static void Initialize();

    static BaseInfoPopup* ShowItemInfoPopup(std::shared_ptr<const IPopupInfo> popupInfo,
                                            const Engine::UI::RectTransform* itemRect, glm::vec2 position,
                                            Engine::Transform* parent);
    static void ShowPopUp(IPopupInfoUser* user);
    static void TryHideCurrentPopup();
    static void TryStopPopUpShowing();
    static void ShowCurrentInfo();

    static BaseInfoPopup* Popup();
    static IPopupInfoUser* CurrentUser();
    // The parent of every popup (made on first use).
    static Engine::UI::RectTransform* MainCanvasTransform();

    // The pointer steps (the touch controller's events).
    static void OnPressDown(glm::vec2 position);
    static void OnPressUp(glm::vec2 position);
    static void OnDrag(glm::vec3 position);

private:
    static void Cancel();
};

}  // namespace UI
