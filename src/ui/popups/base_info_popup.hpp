#pragma once
// BaseInfoPopup: the info popup view: a root that covers the popup parent
// (mainRectTransform) and, anchored at the root's lower-left corner, the
// visible panel (popupRectTransform) with its arrow. Show stores the
// content and, one frame later (when the filled content has its layout),
// places the panel beside the item (popup_placement.hpp) and plays the show
// animation; Hide plays the hide animation and then returns the popup to
// the object pool. The arrow and pivot settings are copied from the
// settings when the popup first becomes active.
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/model/info_popup_settings.hpp"
#include "ui/model/popup_info.hpp"
#include "ui/model/popup_placement.hpp"

namespace UI {

class BaseInfoPopup : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> mainRectTransform;
    Engine::Ref<BaseAnimation> showHideAnimation;
    Engine::Ref<Engine::UI::RectTransform> popupRectTransform;
    Engine::Ref<Engine::UI::Image> arrow;
    Engine::Ref<InfoPopupSettings> settings;

    // `itemRect` gives the item's size; `position` is the item's centre from
    // the popup parent's lower-left corner.
    virtual void Show(std::shared_ptr<const IPopupInfo> info, const Engine::UI::RectTransform* itemRect,
                      glm::vec2 position);
    void Hide();

    const IPopupInfo* Info() const { return info.get(); }
    const PopupPlacement& LastPlacement() const { return lastPlacement; }

    BOOST_DESCRIBE_CLASS(BaseInfoPopup, (), (mainRectTransform, showHideAnimation, popupRectTransform, arrow, settings),
                         (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> ShowRoutine(glm::vec2 itemSize, glm::vec2 position);
    void SetupPopupPosition(glm::vec2 itemSize, glm::vec2 position);
    void StopShowRoutine();

    glm::vec2 mainRectSize{0.0f};
    PopupArrows arrows;
    bool arrowsTaken = false;
    std::shared_ptr<Engine::TaskState> showRoutine;
    std::shared_ptr<const IPopupInfo> info;
    PopupPlacement lastPlacement;
};

}  // namespace UI
