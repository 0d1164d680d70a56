#pragma once
// AdsWeaponUi: the world view that offers a weapon for a rewarded ad, kept
// over its point in the world by the linked UI placer. Show plays the show
// animations; Hide plays the hide animations and calls back when they end.
// It counts as shown while its object is active.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace Combat {

class AdsWeaponUi : public WorldMap::BaseWorldPositionLinkedUiElement {
public:
    std::vector<Engine::Ref<UI::BaseAnimation>> showHideAnimations;

    void Show();
    void Hide(std::function<void()> callback);
    bool IsShowed() const override;

    BOOST_DESCRIBE_CLASS(AdsWeaponUi, (WorldMap::BaseWorldPositionLinkedUiElement), (showHideAnimations), (), ())
};

}  // namespace Combat
