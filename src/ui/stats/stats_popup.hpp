#pragma once
// StatsPopup<T>: a stand-alone stats panel for one item (crafted weapons
// and clothes), closed by the next press anywhere. Show makes one row per
// stat pair of GetStats(item) (the derived popup's list), sizes the panel
// to the rows plus its two offsets and plays the show animations; Hide
// plays the hide animations and then destroys the panel. The panel's own
// touch controller dies with it.
#include <memory>
#include <vector>

#include "core/input/touch_controller.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/stats/stats_group.hpp"

namespace UI {

template <class T>
class StatsPopup : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaseAnimation>> showHideAnimations;
    Engine::Ref<Engine::UI::RectTransform> mainItemRectTransform;
    float topOffsetFromStats = 0;
    float bottomOffsetFromStats = 0;
    Engine::Ref<Engine::UI::RectTransform> statsParentRectTransform;
    Engine::Ref<StatsUiItem> weaponStatsUiItemTemplate;

    void Show(const T* item) {
        touchController = std::make_unique<Core::TouchController>();
        if (item == nullptr) return;
        CreateStatRows(GetStats(*item), weaponStatsUiItemTemplate.Get(), statsParentRectTransform.Get());
        if (statsParentRectTransform && mainItemRectTransform) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*statsParentRectTransform);
            mainItemRectTransform->SetSizeWithCurrentAnchors(
                Engine::UI::RectAxis::Vertical,
                statsParentRectTransform->rect().height + topOffsetFromStats + bottomOffsetFromStats);
        }
        UI::Show(showHideAnimations, false, nullptr);
        pressSubscription = touchController->OnPressDown.Subscribe([this](glm::vec2) {
            pressSubscription.Reset();
            Hide();
        });
    }

    void Hide() {
        Engine::Ref<StatsPopup> self(this);
        UI::Hide(showHideAnimations, false, [self] {
            if (self) Engine::Destroy(self->gameObject());
        });
    }

    bool IsFollowingTouches() const { return pressSubscription.IsActive(); }

protected:
    virtual StatInfos GetStats(const T& item) const = 0;

    void OnDestroy() override {
        pressSubscription.Reset();
        touchController.reset();
    }

private:
    std::unique_ptr<Core::TouchController> touchController;
    Engine::Subscription pressSubscription;
};

}  // namespace UI
