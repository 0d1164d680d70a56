#pragma once
// LocationClearedWindow: lists the items an auto loot brought, the skill
// multiplier that raised them, and offers to repeat the auto loot at once.
// It pauses the game while open.
//
// Show: its auto-loot part is set up for the record's location with repeat
// count 1, no container (the button goes under its own place), text
// "REPEAT" and placement "auto_loot_repeat"; every close button hides that
// button and then the window; the record's items become cells and its
// multiplier line is set at once. A repeat replaces the cells with the new
// items and animates the multiplier line and the height.
// CreateItems(items): the cells made before go; a cell per item shows it
// and its amount, the i-th showing after delayBetweenItems x i seconds.
// RecreateMultiplier(multiplier, immediate): a multiplier of about 1 hides
// the increase line; another shows "Rewards increased by {0} from skill"
// with the percentage (1.25: 25%); then FixPopupSize.
// FixPopupSize(immediate): the start height, plus additionalHeightWithMoreRows
// when the line shows and the cells fill at least rowsCountForAdditionalHeight
// rows of the grid's columns; set at once, or tweened over
// changePopupSizeDuration. A height change raises the popup by half of it.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "world_map/map/ui_auto_loot_location.hpp"
#include "world_map/model/location_cleared_window_info.hpp"

namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace UI {
class CustomButton;
}

namespace WorldMap {

class LevelItemElement;

class LocationClearedWindow : public UI::BaseWindowWithInfo<LocationClearedWindowInfo> {
public:
    static constexpr const char* ANALYTIC_AUTO_LOOT_PLACEMENT = "auto_loot_repeat";
    static constexpr const char* BUTTON_TEXT = "REPEAT";
    static constexpr const char* MULTIPLIER_FORMAT = "Rewards increased by <color=#2BDC60>{0}</color> from skill";

    struct IncreaseInfo {
        Engine::Ref<Engine::GameObject> increaseRewardGroup;
        Engine::Ref<Engine::UI::Text> increasedRewardText;
        float changePopupSizeDuration = 0.2f;
        int rowsCountForAdditionalHeight = 2;
        float additionalHeightWithMoreRows = 0;

        BOOST_DESCRIBE_CLASS(IncreaseInfo, (),
                             (increaseRewardGroup, increasedRewardText, changePopupSizeDuration,
                              rowsCountForAdditionalHeight, additionalHeightWithMoreRows),
                             (), ())
    };

    Engine::Ref<Engine::UI::RectTransform> popupRectTransform;
    Engine::Ref<LevelItemElement> levelItemElementTemplate;
    Engine::Ref<Engine::UI::GridLayoutGroup> levelItemElementContainer;
    IncreaseInfo increaseRewardInfo;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;
    float delayBetweenItems = 0.05f;
    UiAutoLootLocation uiAutoLootLocation;

    bool ShouldDisableUpdate() const override { return true; }
    void Awake() override;
    void Show() override;
    void OnDestroy() override;
    // A missing cell template.
    std::string CheckContent() const;

    void CreateItems(const std::vector<std::shared_ptr<Inventory::IBackpackItem>>& items);
    void RecreateMultiplier(float multiplier, bool isImmediate);
    void FixPopupSize(bool isImmediate);

    const std::vector<Engine::Ref<LevelItemElement>>& CreatedItems() const { return createdItems; }
    bool IsWithIncreaseReward() const { return isWithIncreaseReward; }
    float StartPopupHeight() const { return startPopupHeight; }
    float TargetPopupHeight() const { return targetPopupHeight; }

    BOOST_DESCRIBE_CLASS(LocationClearedWindow, (UI::BaseWindowWithInfo<LocationClearedWindowInfo>),
                         (popupRectTransform, levelItemElementTemplate, levelItemElementContainer, increaseRewardInfo,
                          closeButtons, delayBetweenItems, uiAutoLootLocation),
                         (), ())

private:
    void SetPopupHeight(float height);

    std::vector<Engine::Ref<LevelItemElement>> createdItems;
    float startPopupHeight = 0;
    float targetPopupHeight = 0;
    bool isWithIncreaseReward = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace WorldMap
