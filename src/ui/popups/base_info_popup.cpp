/*
 * Places an info popup beside an item and runs its show and hide. Show measures the root at once
 * but leaves the placement to a coroutine that waits a frame; the root size and the arrow settings
 * reach it through members. A new Show, a Hide or the disabling of the object cancels a waiting
 * placement, so at most one is pending.
 */
#include "ui/popups/base_info_popup.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"

namespace UI {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

void BaseInfoPopup::OnEnable() {
    if (arrowsTaken) return;
    // Set before the source is looked up, so a missing source is not searched for again and the
    // arrows keep their default values.
    arrowsTaken = true;
    const InfoPopupSettings* source = settings ? settings.Get() : InfoPopupSettings::Instance();
    if (source == nullptr) return;
    arrows.left = source->leftArrowInfo;
    arrows.right = source->rightArrowInfo;
    arrows.top = source->topArrowInfo;
    arrows.bottom = source->bottomArrowInfo;
    arrows.minMaxXPivot = source->minMaxXPivot;
    arrows.minMaxYPivot = source->minMaxYPivot;
    arrows.topOffsetFromBorder = source->topOffsetFromBorder;
    arrows.leftRightBorderOffset = source->leftRightBorderOffset;
}

void BaseInfoPopup::OnDisable() { StopShowRoutine(); }

void BaseInfoPopup::StopShowRoutine() {
    if (showRoutine && !showRoutine->IsDone()) showRoutine->Cancel();
    showRoutine.reset();
}

void BaseInfoPopup::Show(std::shared_ptr<const IPopupInfo> content, const Engine::UI::RectTransform* itemRect,
                         glm::vec2 position) {
    info = std::move(content);
    if (mainRectTransform) {
        mainRectTransform->SetAnchoredPosition({0, 0});
        mainRectSize = mainRectTransform->rect().size();
    }
    // Without an item rect the item counts as a point of size zero at the given position.
    const glm::vec2 itemSize = itemRect != nullptr ? itemRect->rect().size() : glm::vec2{0.0f};
    StopShowRoutine();
    Engine::Task<void> task = ShowRoutine(itemSize, position);
    // Only a task that is still waiting is kept and handed to the behaviour; a finished one leaves
    // nothing to cancel.
    if (!task.IsDone()) {
        showRoutine = task.State();
        AddRoutine(task.State());
    }
}

Engine::Task<void> BaseInfoPopup::ShowRoutine(glm::vec2 itemSize, glm::vec2 position) {
    co_await Engine::NextFrame();
    SetupPopupPosition(itemSize, position);
    if (showHideAnimation) showHideAnimation->Show(false, nullptr, 0, true);
}

void BaseInfoPopup::SetupPopupPosition(glm::vec2 itemSize, glm::vec2 position) {
    if (!popupRectTransform) return;
    PopupPlacementInput input{mainRectSize, position, itemSize, popupRectTransform->rect().size()};
    lastPlacement = PlacePopup(input, arrows);
    // A failed fit is logged, but the placement that came back is still applied below.
    if (!lastPlacement.fitted) CustomDebug::LogError("Can't find position for popup");
    if (arrow) {
        auto* arrowRect = dynamic_cast<Engine::UI::RectTransform*>(arrow->transform());
        if (arrowRect != nullptr) {
            // Equal min and max anchors pin the arrow to one point, from which the anchored
            // position is then measured.
            arrowRect->SetAnchorMin(lastPlacement.arrowAnchor);
            arrowRect->SetAnchorMax(lastPlacement.arrowAnchor);
            arrowRect->SetLocalEulerAngles({0, 0, lastPlacement.arrow.angle});
            arrowRect->SetPivot(lastPlacement.arrow.pivot);
            arrowRect->SetAnchoredPosition(lastPlacement.arrowPosition);
        }
        arrow->sprite = lastPlacement.arrow.sprite;
    }
    popupRectTransform->SetPivot(lastPlacement.panelPivot);
    popupRectTransform->SetAnchoredPosition(lastPlacement.panelPosition);
}

void BaseInfoPopup::Hide() {
    StopShowRoutine();
    // The hide animation may end after the popup is destroyed, so the callback checks this
    // reference before despawning. With no animation it runs at once.
    Engine::Ref<BaseInfoPopup> self(this);
    auto done = [self] {
        if (self) Engine::ObjectPool::Despawn(self->gameObject());
    };
    if (showHideAnimation)
        showHideAnimation->Hide(false, done, 0, true);
    else
        done();
}

}  // namespace UI
