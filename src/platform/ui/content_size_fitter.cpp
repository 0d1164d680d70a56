#include "platform/ui/content_size_fitter.hpp"

#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/layout_utility.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (rect == nullptr || fit == FitMode::Unconstrained) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), size);
}

}  // namespace Engine::UI
