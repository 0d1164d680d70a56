/*
 * Computes child positions and the content height in PredictPositions and applies them in
 * Relayout, which adding, removing, replacing and updating lead to. Positions are offsets from the
 * layout's top-left corner, with y negative going down, so children are anchored there before they
 * are placed. The childs list sets the stacking order, and changeAnimationTween holds the one move
 * that may be running.
 */
#include "ui/widgets/custom_vertical_layout.hpp"

#include <algorithm>
#include <memory>

#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace UI {

Engine::UI::RectTransform* CustomVerticalLayout::OwnRect() const {
    // An assigned rectTransform wins; otherwise the layout's own transform is used, or null if it
    // is not a RectTransform.
    if (rectTransform) return rectTransform.Get();
    return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void CustomVerticalLayout::AnchorTopLeft(Engine::UI::RectTransform& item) {
    item.SetAnchorMin({0, 1});
    item.SetAnchorMax({0, 1});
}

void CustomVerticalLayout::AddItemToLayout(Engine::UI::RectTransform* item, bool shouldRecalculatePosition) {
    if (item == nullptr) return;
    item->SetParent(transform(), false);
    childs.emplace_back(item);
    AnchorTopLeft(*item);
    if (shouldRecalculatePosition) Relayout(std::nullopt);
}

void CustomVerticalLayout::RemoveItemFromLayout(Engine::UI::RectTransform* item, bool shouldRecalculatePosition) {
    // Erases each matching entry, duplicates included, and leaves the rect's parent and position
    // as they are.
    std::erase_if(childs, [item](const auto& child) { return child.Get() == item; });
    if (shouldRecalculatePosition) Relayout(std::nullopt);
}

void CustomVerticalLayout::SetItemsToLayout(std::vector<Engine::Ref<Engine::UI::RectTransform>> items,
                                            std::optional<TweenAnimationInfo> moveAnimationInfo) {
    // Replaces the whole list; rects that were only in the old one keep their parent and place.
    childs = std::move(items);
    for (const auto& child : childs) {
        if (!child) continue;
        if (child->parent() != transform()) child->SetParent(transform(), false);
        AnchorTopLeft(*child);
    }
    Relayout(moveAnimationInfo);
}

void CustomVerticalLayout::UpdateCurrentLayout() { Relayout(std::nullopt); }

CustomVerticalLayout::Prediction CustomVerticalLayout::PredictPositions() const {
    Prediction prediction;
    const Engine::UI::RectTransform* own = OwnRect();
    const float width = own != nullptr ? own->rect().width : 0.0f;
    float offset = static_cast<float>(padding.top);
    float size = static_cast<float>(padding.top);
    for (std::size_t i = 0; i < childs.size(); ++i) {
        const Engine::UI::RectTransform* item = childs[i].Get();
        if (item == nullptr || !item->gameObject()->activeSelf()) {
            // The placeholder keeps positions[i] matched to childs[i], which Relayout relies on.
            prediction.positions.emplace_back(0.0f, 0.0f);
            continue;
        }
        const Engine::UI::Rect rect = item->rect();
        const glm::vec2 pivot = item->pivot();
        // With width 200, no left padding, top padding 10 and a 100 by 40 child with pivot (0.5,
        // 0.5), this gives x = 0 + 50 + 50 = 100 and y = -10 - 20 = -30.
        prediction.positions.emplace_back(padding.left + rect.width * pivot.x + (width - rect.width) / 2,
                                          -offset - rect.height * (1 - pivot.y));
        offset += rect.height + spacing;
        size += rect.height;
        if (i + 1 < childs.size()) size += spacing;
    }
    size += static_cast<float>(padding.bottom);
    prediction.size = size > 0 ? size : 0.0f;
    return prediction;
}

void CustomVerticalLayout::Relayout(const std::optional<TweenAnimationInfo>& moveAnimationInfo) {
    for (const auto& child : childs)
        if (child) AnchorTopLeft(*child);
    Prediction prediction = PredictPositions();
    // An old move must end before new positions are written, or its next step would overwrite
    // them.
    if (changeAnimationTween && changeAnimationTween->IsActive()) changeAnimationTween->Kill();
    changeAnimationTween.reset();
    if (!moveAnimationInfo) {
        for (std::size_t i = 0; i < childs.size(); ++i)
            if (childs[i]) childs[i]->SetAnchoredPosition(prediction.positions[i]);
    } else {
        struct Move {
            Engine::Ref<Engine::UI::RectTransform> item;
            glm::vec2 from;
            glm::vec2 to;
        };
        // The tween's setter runs after this method returns, so it shares ownership of the moves.
        auto moves = std::make_shared<std::vector<Move>>();
        for (std::size_t i = 0; i < childs.size(); ++i)
            if (childs[i]) moves->push_back({childs[i], childs[i]->anchoredPosition(), prediction.positions[i]});
        auto tween =
            Engine::TweenTo<float>([] { return 0.0f; },
                                   [moves](const float& value) {
                                       // The clamp keeps an easing that overshoots from carrying a
                                       // child past its target; from 0 to -60, a value of 0.25
                                       // gives -15.
                                       const float t = std::clamp(value, 0.0f, 1.0f);
                                       for (const Move& move : *moves)
                                           if (move.item)
                                               move.item->SetAnchoredPosition(move.from + (move.to - move.from) * t);
                                   },
                                   1.0f, moveAnimationInfo->Duration());
        moveAnimationInfo->Setup(tween, gameObject());
        changeAnimationTween = tween;
    }
    // The height is set at once, even while the children are still moving.
    if (isYAutoSize)
        if (Engine::UI::RectTransform* own = OwnRect())
            own->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, prediction.size);
}

void CustomVerticalLayout::OnDestroy() {
    if (changeAnimationTween && changeAnimationTween->IsActive()) changeAnimationTween->Kill();
    changeAnimationTween.reset();
}

}  // namespace UI
