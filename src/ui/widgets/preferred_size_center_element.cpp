/*
 * Polls the centre rect's width on each update and, when it has moved, splits what it leaves of
 * the main rect evenly among the listed elements.
 */
#include "ui/widgets/preferred_size_center_element.hpp"

#include "core/update/update_manager.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/util/mathf.hpp"

namespace UI {

void PreferredSizeCenterElement::OnEnable() { Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this)); }

void PreferredSizeCenterElement::OnDisable() {
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void PreferredSizeCenterElement::CustomUpdate(float /*deltaTime*/) {
    if (!centerRect) return;
    if (!Engine::Mathf::Approximately(centerRect->rect().width, oldWidth)) UpdateWidths();
}

void PreferredSizeCenterElement::UpdateWidths() {
    if (!mainRect || !centerRect) return;
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*mainRect);
    // Stored before the early return, otherwise an empty list would bring a layout rebuild on
    // every update.
    oldWidth = centerRect->rect().width;
    if (changeWidthElements.empty()) return;
    // A main width of 500 and a centre of 200 give two elements 150 each; an unset entry still
    // counts as a share.
    float width = (mainRect->rect().width - oldWidth) / static_cast<float>(changeWidthElements.size());
    for (const auto& element : changeWidthElements) {
        if (element) element->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, width);
    }
}

}  // namespace UI
