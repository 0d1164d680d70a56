#pragma once
// The item info popups. ItemsInfoPopup writes the name and the description
// (an empty description hides its back), then shows as BaseInfoPopup.
// DefaultItemInfoPopup fills the usual item layout on top: the text over the
// description, a stats group and a where-to-get group (each made anew per
// show under groupsParent, the last show's groups destroyed), the modifier
// icon, and the description back, which shows only when something sits on
// it. WhereToGetGroup shows the where-to-get entries as one text and takes
// the text's height plus its top offset.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/ui/text.hpp"
#include "ui/popups/base_info_popup.hpp"
#include "ui/stats/stats_group.hpp"
#include "ui/widgets/preferred_text_size_fitter.hpp"

namespace UI {

class WhereToGetGroup : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> whereToGetText;
    Engine::Ref<Engine::UI::RectTransform> mainRectTransform;
    float yTopOffset = 0;

    void Initialize(const std::vector<WhereToGetInfo>& whereToGetInfos);

    BOOST_DESCRIBE_CLASS(WhereToGetGroup, (), (whereToGetText, mainRectTransform, yTopOffset), (), ())
};

class ItemsInfoPopup : public BaseInfoPopup {
public:
    Engine::Ref<Engine::UI::Text> itemName;
    Engine::Ref<Engine::UI::Text> description;

    void Show(std::shared_ptr<const IPopupInfo> info, const Engine::UI::RectTransform* itemRect,
              glm::vec2 position) override;
    bool IsDescriptionDisabled() const { return isDescriptionDisabled; }

    BOOST_DESCRIBE_CLASS(ItemsInfoPopup, (BaseInfoPopup), (itemName, description), (), ())

protected:
    virtual void DisableDescription();
    virtual void EnableDescription();
    // The description's back; none in this popup.
    virtual Engine::GameObject* DescriptionBack() const { return nullptr; }

    bool isDescriptionDisabled = false;
};

class DefaultItemInfoPopup : public ItemsInfoPopup {
public:
    Engine::Ref<StatsGroup> statsGroupTemplate;
    Engine::Ref<WhereToGetGroup> whereToGetGroup;
    Engine::Ref<Engine::UI::RectTransform> rectForSetMainPopupYSize;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> updatedRectTransforms;
    Engine::Ref<Engine::UI::Image> descriptionTextBack;
    Engine::Ref<PreferredTextSizeFitter> descriptionTextSizeFitter;
    bool shouldAutoCalculateDescriptionBackHeight = false;
    float descriptionBackgroundAdditionalYHeight = 0;
    Engine::Ref<Engine::Transform> groupsParent;
    Engine::Ref<Engine::UI::Image> modificatorImage;
    Engine::Ref<Engine::UI::RectTransform> overDescriptionInfoContainer;
    Engine::Ref<Engine::UI::Text> overDescriptionInfoText;

    void Show(std::shared_ptr<const IPopupInfo> info, const Engine::UI::RectTransform* itemRect,
              glm::vec2 position) override;

    StatsGroup* CreatedStatsGroup() const { return createdStatsGroup.Get(); }
    WhereToGetGroup* CreatedWhereToGetGroup() const { return createdWhereToGetGroup.Get(); }

    BOOST_DESCRIBE_CLASS(DefaultItemInfoPopup, (ItemsInfoPopup),
                         (statsGroupTemplate, whereToGetGroup, rectForSetMainPopupYSize, updatedRectTransforms,
                          descriptionTextBack, descriptionTextSizeFitter, shouldAutoCalculateDescriptionBackHeight,
                          descriptionBackgroundAdditionalYHeight, groupsParent, modificatorImage,
                          overDescriptionInfoContainer, overDescriptionInfoText),
                         (), ())

protected:
    Engine::GameObject* DescriptionBack() const override {
        return descriptionTextBack ? descriptionTextBack->gameObject() : nullptr;
    }

private:
    Engine::Ref<StatsGroup> createdStatsGroup;
    Engine::Ref<WhereToGetGroup> createdWhereToGetGroup;
};

}  // namespace UI
