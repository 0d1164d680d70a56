#pragma once
// PickProgress: the progress view of a stand-still interaction, kept over
// the interacted object by the world-linked UI elements. InitializeAndShow
// puts the icon on pickImage (sized to the given size, else to the icon's
// own), empties the progress fill and colours it, shows the icon or, for an
// interaction paid by a rewarded ad, the ad mark instead, and shows the
// view. Show and Hide play showAnimation (not immediate, forced); Hide
// calls back with the view when its hide has ended (at once without an
// animation). It counts as shown by its animation's state.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"
#include "ui/animations/base_animation.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace Behaviour {

class PickProgress : public WorldMap::BaseWorldPositionLinkedUiElement {
public:
    Engine::Ref<Engine::UI::Image> pickImage;
    Engine::Ref<Engine::UI::Image> progressImage;
    Engine::Ref<Engine::GameObject> adsImage;
    Engine::Ref<UI::BaseAnimation> showAnimation;

    void InitializeAndShow(Engine::Sprite* icon, const Engine::Color& fillColor, bool isAds,
                           std::optional<glm::vec2> overridenSize);
    void Show();
    void Hide(std::function<void(PickProgress*)> callback);
    void SetProgress(float amount);
    bool IsShowed() const override;
    Engine::UI::Image* PickImage() const { return pickImage.Get(); }
    // The fill shown now (0 without a progress image).
    float Progress() const;

    BOOST_DESCRIBE_CLASS(PickProgress, (WorldMap::BaseWorldPositionLinkedUiElement),
                         (pickImage, progressImage, adsImage, showAnimation), (), ())
};

}  // namespace Behaviour
