#pragma once
// CustomVerticalLayout: stacks its child rects from the top, centred
// horizontally, each anchored at the layout's top-left corner; inactive
// children take no room (they are put at (0, 0)). With isYAutoSize the
// layout takes the height of its content. A relayout can move the children
// to their new places with a tween (set up by the given timing, linked to
// the layout); a relayout during a move stops it and starts from where the
// children are.
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
BOOST_DESCRIBE_STRUCT(LayoutPadding, (), (left, right, top, bottom))

class CustomVerticalLayout : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    float spacing = 10;
    LayoutPadding padding;
    bool isEditorAutoUpdate = true;
    bool isYAutoSize = true;

    void AddItemToLayout(Engine::UI::RectTransform* item, bool shouldRecalculatePosition);
    void RemoveItemFromLayout(Engine::UI::RectTransform* item, bool shouldRecalculatePosition);
    void SetItemsToLayout(std::vector<Engine::Ref<Engine::UI::RectTransform>> items,
                          std::optional<TweenAnimationInfo> moveAnimationInfo = std::nullopt);
    void UpdateCurrentLayout();

    struct Prediction {
        std::vector<glm::vec2> positions;  // per child, in list order
        float size = 0;
    };
    // Where the children go and the content height, without moving them.
    Prediction PredictPositions() const;
    const std::vector<Engine::Ref<Engine::UI::RectTransform>>& Childs() const { return childs; }
    bool IsMoving() const { return changeAnimationTween && changeAnimationTween->IsActive(); }

    BOOST_DESCRIBE_CLASS(CustomVerticalLayout, (), (rectTransform, spacing, padding, isEditorAutoUpdate, isYAutoSize),
                         (), ())

protected:
    void OnDestroy() override;

private:
    Engine::UI::RectTransform* OwnRect() const;
    void Relayout(const std::optional<TweenAnimationInfo>& moveAnimationInfo);
    static void AnchorTopLeft(Engine::UI::RectTransform& item);

    std::vector<Engine::Ref<Engine::UI::RectTransform>> childs;
    Engine::TweenPtr changeAnimationTween;
};

}  // namespace UI
