/*
 * Decides from touches when the one shared item popup opens and closes. A press finds the popup
 * user under the pointer; a Click user opens on release and closes on a second click, while a Hold
 * user opens after a delay and closes on release. Drags can cancel both. All state sits in one
 * static object, where the current user is the one pressed or showing and the previous user tells
 * a first click from a second. Initialize has to run before touches are heard.
 */
#include "ui/popups/items_info_popup_manager.hpp"

#include <vector>

#include "core/input/touch_controller.hpp"
#include "core/input/touch_manager.hpp"
#include "inventory/model/general_backpack_items_ui_data.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/adaptation/safe_area.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"

namespace UI {

namespace {

// A popup user kept across frames: none once its object is destroyed.
struct UserRef {
    // Tracks the lifetime of the object; the interface pointer below is used only while this
    // reference is alive.
    Engine::Ref<Engine::Object> object;
    IPopupInfoUser* user = nullptr;

    UserRef() = default;
    explicit UserRef(IPopupInfoUser* value) {
        // A user that is not an engine object cannot be tracked, so it leaves the reference empty.
        if (auto* asObject = dynamic_cast<Engine::Object*>(value)) {
            object = Engine::Ref<Engine::Object>(asObject);
            user = value;
        }
    }
    IPopupInfoUser* Get() const { return object ? user : nullptr; }
    // Two references without a living user are equal, even if they once pointed to different
    // users.
    bool operator==(const UserRef& other) const { return Get() == other.Get(); }
};

// What lasts between touches. The raycast list is kept here only to reuse its storage; it is
// emptied after each press.
struct ManagerState {
    Engine::TweenPtr holdTween;
    Engine::Ref<BaseInfoPopup> popup;
    UserRef currentUser;
    UserRef previousUser;
    std::unique_ptr<Core::TouchController> touchController;
    std::vector<Engine::UI::RaycastResult> raycastResults;
    Engine::Ref<Engine::UI::RectTransform> mainCanvasTransform;
    glm::vec3 startDragMousePosition{0.0f};
    Engine::Subscription down, up, drag;
};

ManagerState& State() {
    static ManagerState state;
    // The static makes the registration happen once. A reset replaces the whole state, so the
    // touch controller is gone and Initialize can set it up again.
    static const bool registered = Engine::StaticReset::Register([] { state = ManagerState{}; });
    (void)registered;
    return state;
}

bool HoldPlaying() {
    const Engine::TweenPtr& hold = State().holdTween;
    return hold && hold->IsActive() && hold->IsPlaying();
}

void KillHold() {
    ManagerState& state = State();
    // A tween that has already ended is not killed, only forgotten.
    if (state.holdTween && state.holdTween->IsActive()) state.holdTween->Kill();
    state.holdTween.reset();
}

}  // namespace

void ItemsInfoPopupManager::Initialize() {
    ManagerState& state = State();
    // The controller doubles as the mark of a finished setup; a second call would otherwise
    // subscribe the handlers twice.
    if (state.touchController) return;
    state.touchController = std::make_unique<Core::TouchController>();
    state.down = state.touchController->OnPressDown.Subscribe([](glm::vec2 p) { OnPressDown(p); });
    state.up = state.touchController->OnPressUp.Subscribe([](glm::vec2 p) { OnPressUp(p); });
    state.drag = state.touchController->OnDrag.Subscribe([](glm::vec3 p) { OnDrag(p); });
}

BaseInfoPopup* ItemsInfoPopupManager::Popup() { return State().popup.Get(); }
IPopupInfoUser* ItemsInfoPopupManager::CurrentUser() { return State().currentUser.Get(); }

Engine::UI::RectTransform* ItemsInfoPopupManager::MainCanvasTransform() {
    ManagerState& state = State();
    // Built on first use and then shared. If the canvas is destroyed, the reference reads as none
    // and the next call builds a new one.
    if (state.mainCanvasTransform) return state.mainCanvasTransform.Get();
    Engine::GameObject canvasSource("InfoPopups", Engine::ComponentTypeOf<Engine::UI::RectTransform>());
    Engine::GameObject* canvasObject = Engine::Instantiate(&canvasSource);
    canvasObject->SetName("InfoPopups");
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
    canvas->overrideSorting = true;
    canvas->sortingOrder = 31000;
    auto* scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    TabletCanvasScaler(scaler).Initialize();

    Engine::GameObject parentSource("Parent", Engine::ComponentTypeOf<Engine::UI::RectTransform>());
    Engine::GameObject* parentObject = Engine::Instantiate(&parentSource, canvasObject->transform(), false);
    parentObject->SetName("Parent");
    auto* rect = static_cast<Engine::UI::RectTransform*>(parentObject->transform());
    // Anchors at opposite corners with zero offsets stretch the parent over the whole canvas.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->SetLocalScale({1, 1, 1});
    auto* safeArea = parentObject->AddComponent<SafeArea>();
    safeArea->UpdateArea(false, true);
    state.mainCanvasTransform = Engine::Ref<Engine::UI::RectTransform>(rect);
    return rect;
}

BaseInfoPopup* ItemsInfoPopupManager::ShowItemInfoPopup(std::shared_ptr<const IPopupInfo> popupInfo,
                                                        const Engine::UI::RectTransform* itemRect, glm::vec2 position,
                                                        Engine::Transform* parent) {
    if (!popupInfo) return nullptr;
    // The content's own template comes first, then the default from the settings; with neither,
    // nothing is spawned and the result is null.
    const BaseInfoPopup* popupTemplate = popupInfo->OverridenPopupTemplate().Get();
    if (popupTemplate == nullptr) {
        const auto* settings = Inventory::GeneralBackpackItemsUiData::Instance();
        if (settings != nullptr && settings->defaultItemInfoPopupTemplate)
            popupTemplate = settings->defaultItemInfoPopupTemplate->GetComponent<BaseInfoPopup>();
    }
    if (popupTemplate == nullptr) return nullptr;
    BaseInfoPopup* popup = Engine::ObjectPool::Spawn(popupTemplate, parent);
    if (popup != nullptr) popup->Show(std::move(popupInfo), itemRect, position);
    return popup;
}

void ItemsInfoPopupManager::ShowPopUp(IPopupInfoUser* user) {
    if (user == nullptr) return;
    std::shared_ptr<const IPopupInfo> info = user->PopupInfo();
    Engine::UI::RectTransform* point = user->SpawnPopUpPoint();
    // Checked before the current popup is hidden, so a user with nothing to show leaves it open.
    if (!info || point == nullptr) return;
    // Hiding marks the current user as not shown, so it has to come before the mark set at the end
    // of this method.
    if (State().popup) TryHideCurrentPopup();
    Engine::UI::RectTransform* parent = MainCanvasTransform();
    const glm::vec3 local = parent->InverseTransformPoint(point->position());
    // Moves the origin from the parent's centre to its lower-left corner, as Show expects. In a
    // parent of 1080 by 1920, a local point (-200, 300) becomes (340, 1260).
    const glm::vec2 centre = glm::vec2(local) + parent->rect().size() * 0.5f;
    BaseInfoPopup* popup = ShowItemInfoPopup(std::move(info), point, centre, parent);
    State().popup = Engine::Ref<BaseInfoPopup>(popup);
    if (popup != nullptr) user->SetIsPopupShown(true);
}

void ItemsInfoPopupManager::TryHideCurrentPopup() {
    ManagerState& state = State();
    BaseInfoPopup* popup = state.popup.Get();
    // Cleared before the user is told and the popup hidden, so a call back into this method finds
    // nothing left to hide.
    state.popup.Reset();
    if (popup == nullptr) return;
    if (IPopupInfoUser* user = state.currentUser.Get()) user->SetIsPopupShown(false);
    popup->Hide();
}

void ItemsInfoPopupManager::TryStopPopUpShowing() { Cancel(); }

void ItemsInfoPopupManager::ShowCurrentInfo() {
    // The delay has done its work when this runs, so the tween is forgotten and HoldPlaying
    // reports false from here on.
    State().holdTween.reset();
    ShowPopUp(State().currentUser.Get());
}

void ItemsInfoPopupManager::Cancel() {
    KillHold();
    // Has to precede the change of user below, because it reports the closing to the current user.
    TryHideCurrentPopup();
    ManagerState& state = State();
    state.previousUser = state.currentUser;
    state.currentUser = UserRef();
}

void ItemsInfoPopupManager::OnPressDown(glm::vec2 position) {
    ManagerState& state = State();
    const UserRef previous = state.currentUser;
    UserRef newUser;
    if (Engine::UI::EventSystem* eventSystem = Core::TouchManager::MainEventSystem()) {
        Engine::UI::PointerEventData data;
        // The raycast uses the input's mouse position; the position passed in serves only as the
        // start of a drag.
        data.position = glm::vec2(Engine::Input::mousePosition());
        eventSystem->RaycastAll(data, state.raycastResults);
        // Only the topmost hit counts: an object without a popup user in front of an item keeps
        // its popup from opening.
        if (!state.raycastResults.empty() && state.raycastResults.front().gameObject != nullptr) {
            auto* user = state.raycastResults.front().gameObject->GetComponent<IPopupInfoUser>();
            if (user != nullptr && user->ShouldShowPopup()) newUser = UserRef(user);
        }
        state.raycastResults.clear();
        // A second press on the same Click user keeps the popup open for now. Making both users
        // equal tells OnPressUp that this release should close it.
        if (newUser.Get() != nullptr && newUser == previous && newUser.Get()->ShowType() == ShowType::Click) {
            state.currentUser = newUser;
            state.previousUser = newUser;
            return;
        }
    }
    // Runs while the former user is still current, so that user learns its popup has closed.
    TryHideCurrentPopup();
    state.currentUser = newUser;
    state.previousUser = previous;
    IPopupInfoUser* current = state.currentUser.Get();
    if (current == nullptr) return;
    if (current->ShowType() == ShowType::Hold) {
        // Ends an earlier delay first, so only one can be waiting.
        KillHold();
        const auto* settings = Inventory::GeneralBackpackItemsUiData::Instance();
        // Without settings the delay is zero.
        const float delay = settings != nullptr ? settings->timeToShowPopUpOnLongTouch : 0.0f;
        state.holdTween = Engine::Tweens::DelayedCall(
            delay, [] { ShowCurrentInfo(); }, false);
    }
    state.startDragMousePosition = {position.x, position.y, 0.0f};
}

void ItemsInfoPopupManager::OnPressUp(glm::vec2) {
    ManagerState& state = State();
    IPopupInfoUser* current = state.currentUser.Get();
    // On the first click the users differ, so the popup opens and the user stays current. On the
    // second they are equal, and the release falls through to the closing steps.
    if (current != nullptr && current->ShowType() == ShowType::Click && !(state.currentUser == state.previousUser)) {
        ShowCurrentInfo();
        return;
    }
    TryHideCurrentPopup();
    // A Hold user released before the delay ends gets no popup.
    if (HoldPlaying()) KillHold();
    state.previousUser = state.currentUser;
    state.currentUser = UserRef();
}

void ItemsInfoPopupManager::OnDrag(glm::vec3 position) {
    ManagerState& state = State();
    IPopupInfoUser* current = state.currentUser.Get();
    if (current == nullptr) return;
    const glm::vec2 screen{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    // Movement is measured in fractions of the screen, so the limits do not depend on resolution.
    // On 1080 by 1920, a drag of 54 by 96 pixels is (0.05, 0.05), with a squared length of 0.005;
    // the limits are squared too, so no root is needed.
    const glm::vec2 moved = (glm::vec2(position) - glm::vec2(state.startDragMousePosition)) / screen;
    const float distance = moved.x * moved.x + moved.y * moved.y;
    switch (current->ShowType()) {
        case ShowType::Click: {
            if (distance >= MAX_DRAG_VIEWPORT_SQR_MAGNITUDE_FOR_CANCEL_CLICK) {
                Cancel();
                return;
            }
            Engine::UI::RectTransform* point = current->SpawnPopUpPoint();
            if (point == nullptr) return;
            const auto corners = point->GetWorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right.
            const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
            // Leaving the item's rect cancels the click even after a short drag; a point exactly
            // on the edge counts as outside.
            if (position.x <= left || position.x >= right || position.y <= bottom || position.y >= top) Cancel();
            return;
        }
        case ShowType::Hold:
            // A long enough drag cancels a delay that is still running. Once the popup is open, it
            // closes only if the user asks to hide on drag; otherwise it stays until release.
            if ((HoldPlaying() || (state.popup && current->ShouldHideOnDrag())) &&
                distance >= MAX_DRAG_VIEWPORT_SQR_MAGNITUDE_FOR_CANCEL)
                Cancel();
            return;
        default:
            return;
    }
}

}  // namespace UI
