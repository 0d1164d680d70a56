/*
 * Turns pointer drag events into three events of its own, with OnDragProcess giving moves relative
 * to the area's size.
 */
#include "ui/widgets/local_drag_controller.hpp"

#include "platform/ui/rect_transform.hpp"

namespace Map::Ui {

void LocalDragController::OnBeginDrag(const Engine::UI::PointerEventData& /*eventData*/) { OnDragStart.Raise(); }

void LocalDragController::OnDrag(const Engine::UI::PointerEventData& eventData) {
    const Engine::UI::RectTransform* rect = rectTransform.Get();
    const float width = rect != nullptr ? rect->rect().width : 0.0f;
    const float height = rect != nullptr ? rect->rect().height : 0.0f;
    // A 50 pixel move across a 200 wide area gives 0.25; without a rect both parts are 0 and the
    // event is still raised.
    OnDragProcess.Raise(
        {width != 0 ? eventData.delta.x / width : 0.0f, height != 0 ? eventData.delta.y / height : 0.0f});
}

void LocalDragController::OnEndDrag(const Engine::UI::PointerEventData& /*eventData*/) { OnDragEnded.Raise(); }

}  // namespace Map::Ui
