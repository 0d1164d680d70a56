#pragma once
// AdsLootUiView: the world view over a looting object whose content the
// player may take for watching a rewarded ad (a template of the common
// objects settings' ads views). Show lists the stacks on offer as
// AdsLootUiItems made from itemTemplate under itemsParent (made and
// destroyed, not pooled; the items of the previous Show are destroyed), at
// sibling indexes from startItemSiblingIndex, and plays every show
// animation; Hide plays every hide animation and calls back when the
// longest has ended. It counts as shown while its component is enabled.
//
// Two flare sweeps run over it: the label's sweep starts once per pass of
// the main sweep, when the main sweep's flare reaches the world x of the
// marker rectangle (checked in the engine's per-frame callback; each start
// of the main sweep opens a new pass).
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "behaviour/unit_ui/ads_loot_ui_item.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/flare_ui_animation.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace Inventory {
class IBackpackItem;
}

namespace Behaviour {

class AdsLootUiView : public WorldMap::BaseWorldPositionLinkedUiElement {
public:
    Engine::Ref<AdsLootUiItem> itemTemplate;
    Engine::Ref<UI::FlareUiAnimation> freeLabelFlareAnimation;
    Engine::Ref<UI::FlareUiAnimation> mainFlareAnimation;
    Engine::Ref<Engine::UI::RectTransform> mainFlareRectTransformForStartFreeLabelFlare;
    int startItemSiblingIndex = 0;
    Engine::Ref<Engine::Transform> itemsParent;
    std::vector<Engine::Ref<UI::BaseAnimation>> showHideAnimations;

    void Show(const std::vector<std::shared_ptr<Inventory::IBackpackItem>>& backpackItems);
    void Hide(std::function<void()> callback);
    bool IsShowed() const override { return enabled(); }

    const std::vector<Engine::Ref<AdsLootUiItem>>& CreatedItems() const { return createdItems; }
    bool IsFreeLabelFlareStarted() const { return isFreeLabelFlareStarted; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(AdsLootUiView, (WorldMap::BaseWorldPositionLinkedUiElement),
                         (itemTemplate, freeLabelFlareAnimation, mainFlareAnimation,
                          mainFlareRectTransformForStartFreeLabelFlare, startItemSiblingIndex, itemsParent,
                          showHideAnimations),
                         (), ())

private:
    void MainFlareStarted() { isFreeLabelFlareStarted = false; }

    Engine::Ref<UI::FlareUiAnimation> followedMainFlare;
    bool isFreeLabelFlareStarted = false;
    std::vector<Engine::Ref<AdsLootUiItem>> createdItems;
};

}  // namespace Behaviour
