#pragma once
// LocationInfoWindow: the window a location's marker opens: the location's
// name, picture and difficulty (with the warning band of the difficulties
// its panel lists), the items it surely holds, the items its levels may
// drop, its lock, the countdowns of a time-limited or refreshing location,
// and the actions that fit the moment. It does not pause the game; the
// window manager makes it on every show and destroys it on hide.
//
// ShowWithInfo(record):
//  1. the go button is made from its template in the button container's
//     first group (named "GoButton") and shown; the buttons are followed;
//     the run button is active exactly while the energy is on;
//  2. the record is kept (a location outside the remote list shows locked,
//     with one error line); an opened location offers its auto loot in the
//     button container ("AUTO", placement "map_auto_loot"), whose success
//     opens the location cleared window with the items, the location and
//     the multiplier, and hides this window;
//  3. the level keys gain the catalogue's sub-levels of each, after the
//     location's own;
//  4. the locked texts read the record's closed text; the objects of
//     disableOnVariousValuableCargos are active unless the location is a
//     various-cargo one;
//  5. the possible items: the keys of each level's drops (with its looting
//     objects'), in order, once each;
//  6. the sure items: a cell per item of the location's list (with its
//     amount), each key taken out of the possible ones; the keys hidden in
//     the info window are taken out as well;
//  7. with an items-values list the possible items are ordered by
//     descending value, ties keeping their order; each becomes a reward cell
//     of one item;
//  8. the spell books the generators can place on those levels are grouped
//     by their views' categories; each category, in the order met, is one
//     more reward cell with the category's icon, no amount, and a popup of
//     its books and level ranges;
//  9. the panel height starts at the panel's own; a reward grid of fixed
//     columns fewer than the possible items grows it by
//     panelYIncreaseOnManyRewardRows (not for the base or a various-cargo
//     location, "grown for rows"); a various-cargo location takes
//     variousValuableCargoPanelHeight plus, with such a grid, the table's
//     value for its row count (the largest key's when the count is missing,
//     0 for an empty table);
// 10. the name (upper case), the picture (white, or lockedImageColor when
//     locked), the lock icon, the locked description (energy on) or locked
//     go button (energy off); the base: white picture, no difficulty, no
//     additional content, baseLocationPanelY and no scrolling; any other:
//     the warning band (adding panelAdditionalYWithWarningPanel when it
//     shows) and the difficulty texts in the difficulty's colour;
// 11. a time-limited location with its timer running shows its countdown;
// 12. a refreshing location shows its refresh countdown; when no run is
//     under way (or the energy is off), a forced refresh is left and the
//     location was visited since its last refresh, the settings' ad or
//     currency refresh button is offered (its refresh raises
//     OnForceRefreshed); with the energy on and another location current
//     the panel moves to energyRefreshingPanelInfo's position (plus
//     panelAdditionalYIncreaseByRefreshingEnergyLayout when grown for rows)
//     and the run and walk buttons under energyRefreshingButtonsLayout;
// 13. the travel buttons (TryEnableEnergyButtons), with the energy on: the
//     go button reads "ENTER" and the map HUD's energy panel is highlighted; with available = opened or the base,
//     started/fast the run's state, here = the run's destination, current
//     = the saved current location:
//     unavailable panel: started, not here, available; go: current, not
//     started, available; walk and run: not started, not current,
//     available; speed-up: here, started, not fast; on-the-way panel:
//     here, started, fast. With the energy off only the go button shows,
//     exactly when the location is opened;
// 14. the travel texts (TryUpdateTexts): the run cost (below 1: the free
//     marker instead) and the run and walk durations, minutes and seconds;
// 16. the panel opens from height 0 to its height, the window shows and
//     the button container hides its empty groups.
// Every frame while a run is under way (energy on): the time left in the
// on-the-way texts and the unavailable text, the speed-up price and the
// time a speed-up would leave, then the buttons again.
//
// The actions: go hides the window and, for an opened location, raises
// OnGoButtonClicked and enters it (loading its scene), then raises
// OnTutorialButtonClicked; run starts a run (on success the tutorial event
// and the hide; without the energy the refill offer opens over the
// window); walk starts a walk and hides; speed-up hides when it went
// ahead; the close buttons hide. Hide hides the refresh, auto-loot and go
// buttons, leaves every button and, with the energy on, switches the energy
// panel's highlight off.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"
#include "skills/model/spell_category.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "windows/model/location_info_window_info.hpp"
#include "world_map/map/ui_auto_loot_location.hpp"
#include "world_map/map/ui_refresh_location.hpp"
#include "world_map/model/panel_info.hpp"

namespace Engine::UI {
class GridLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace UI {
class CustomButton;
class CustomGroupContainer;
class RectSizeAnimation;
}  // namespace UI

namespace WorldMap {

class EnergyManager;
class LevelItemElement;
class LocationDifficultyWarningPanel;
class TimeLimitedLocationView;

class LocationInfoWindow : public UI::BaseWindowWithInfo<Windows::LocationInfoWindowInfo> {
public:
    static constexpr const char* ENTER_BUTTON_TEXT = "ENTER";
    static constexpr const char* GO_BUTTON_NAME = "GoButton";
    static constexpr const char* UNAVAILABLE_TEXT = "Location is unavailable while\nyou are on the way: ";

    Engine::Ref<Engine::UI::RectTransform> panelRectTransform;
    float baseLocationPanelY = 0;
    std::vector<Engine::Ref<Engine::GameObject>> disableOnVariousValuableCargos;
    Engine::Ref<UI::CustomButton> goButtonTemplate;
    Engine::Ref<UI::CustomButton> walkButton;
    Engine::Ref<UI::CustomButton> runButton;
    Engine::Ref<UI::CustomButton> speedUpButton;
    Engine::Ref<Engine::UI::Text> speedUpDurationText;
    Engine::Ref<Engine::UI::Text> speedUpEnergyText;
    Engine::Ref<Engine::UI::Text> unavailableLocationText;
    Engine::Ref<Engine::UI::Text> onTheWayDurationText;
    Engine::Ref<Engine::UI::Text> speedUpOnTheWayDurationText;
    Engine::Ref<Engine::UI::Text> walkDurationText;
    Engine::Ref<Engine::UI::Text> runDurationText;
    Engine::Ref<Engine::UI::Text> runEnergyText;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;
    std::vector<Engine::Ref<Engine::UI::Text>> locationNameTexts;
    std::vector<Engine::Ref<Engine::UI::Text>> locationDifficultyTexts;
    Engine::Ref<Engine::UI::Text> locationDifficultyFrontText;
    Engine::Ref<Engine::UI::Image> locationImage;
    Engine::Ref<LevelItemElement> levelItemElementTemplate;
    Engine::Ref<Engine::Transform> levelItemsParent;
    Engine::Ref<LevelItemElement> rewardItemElementTemplate;
    Engine::Ref<Engine::UI::GridLayoutGroup> rewardItemsGridLayoutGroup;
    float panelYIncreaseOnManyRewardRows = 0;
    Engine::Ref<Engine::GameObject> additionalContentPanel;
    Engine::Ref<Engine::GameObject> lockIcon;
    Engine::Ref<Engine::GameObject> lockedDescription;
    Engine::Ref<Engine::GameObject> lockedGoButton;
    Engine::Ref<Engine::GameObject> emptyRunEnergyObject;
    std::vector<Engine::Ref<Engine::UI::Text>> lockedLevelDescriptionTexts;
    Engine::Ref<TimeLimitedLocationView> timeLimitedLocationView;
    UiRefreshLocation uiRefreshLocation;
    UiAutoLootLocation uiAutoLootLocation;
    Engine::Ref<UI::CustomGroupContainer> buttonsContainer;
    Engine::Ref<Engine::GameObject> unavailableRunLocationPanel;
    Engine::Ref<Engine::GameObject> onTheWayPanel;
    Engine::Color lockedImageColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    float variousValuableCargoPanelHeight = 0;
    std::map<int, float> panelYIncreaseOnManyRewardRowsForVariousCargo;
    Engine::Ref<UI::RectSizeAnimation> rectSizeAnimation;
    PanelInfo energyRefreshingPanelInfo;
    Engine::Ref<Engine::Transform> energyRefreshingButtonsLayout;
    float panelAdditionalYIncreaseByRefreshingEnergyLayout = 0;
    Engine::Ref<LocationDifficultyWarningPanel> warningPanel;
    float panelAdditionalYWithWarningPanel = 0;

    Engine::Event<LocationInfoWindow*> OnTutorialButtonClicked;
    Engine::Event<> OnGoButtonClicked;
    Engine::Event<> OnForceRefreshed;

    LocationInfoWindow();
    ~LocationInfoWindow() override;

    bool ShouldDisableUpdate() const override { return false; }
    void ShowWithInfo(std::shared_ptr<Windows::LocationInfoWindowInfo> info) override;
    void Hide(Callback onComplete = nullptr, bool shouldDestroy = true) override;
    void Update() override;
    void OnDestroy() override;
    // A missing template of a cell or of the go button.
    std::string CheckContent() const;

    void TryEnableEnergyButtons();
    void TryUpdateTexts();
    void UpdateTimer(float seconds) { uiRefreshLocation.UpdateTimer(seconds); }
    void ShowRefreshTimer() { uiRefreshLocation.ShowRefreshTimer(); }
    void HideRefreshView() { uiRefreshLocation.HideRefreshView(); }

    LocationType GetLocationType() const { return locationType; }
    UI::CustomButton* TutorialButton() const;
    UI::CustomButton* GoButton() const { return goButton.Get(); }
    // The panel height the show opens to, and whether it grew for rows.
    float PanelHeight() const { return panelHeight; }
    bool IsPanelGrownForRows() const { return isGrownForRows; }
    // The possible items' keys in their shown order.
    const std::vector<std::string>& PossibleItemKeys() const { return possibleItemKeys; }
    const std::vector<std::string>& LevelsKeys() const { return levelsKeys; }
    const std::vector<Skills::SpellCategory>& SpellBookCategories() const { return spellBookCategories; }

    BOOST_DESCRIBE_CLASS(LocationInfoWindow, (UI::BaseWindowWithInfo<Windows::LocationInfoWindowInfo>),
                         (panelRectTransform, baseLocationPanelY, disableOnVariousValuableCargos, goButtonTemplate,
                          walkButton, runButton, speedUpButton, speedUpDurationText, speedUpEnergyText,
                          unavailableLocationText, onTheWayDurationText, speedUpOnTheWayDurationText, walkDurationText,
                          runDurationText, runEnergyText, closeButtons, locationNameTexts, locationDifficultyTexts,
                          locationDifficultyFrontText, locationImage, levelItemElementTemplate, levelItemsParent,
                          rewardItemElementTemplate, rewardItemsGridLayoutGroup, panelYIncreaseOnManyRewardRows,
                          additionalContentPanel, lockIcon, lockedDescription, lockedGoButton, emptyRunEnergyObject,
                          lockedLevelDescriptionTexts, timeLimitedLocationView, uiRefreshLocation, uiAutoLootLocation,
                          buttonsContainer, unavailableRunLocationPanel, onTheWayPanel, lockedImageColor, scrollRect,
                          variousValuableCargoPanelHeight, panelYIncreaseOnManyRewardRowsForVariousCargo,
                          rectSizeAnimation, energyRefreshingPanelInfo, energyRefreshingButtonsLayout,
                          panelAdditionalYIncreaseByRefreshingEnergyLayout, warningPanel,
                          panelAdditionalYWithWarningPanel),
                         (), ())

private:
    bool IsEnergyEnabled() const;
    void AttachButtons();
    void DetachButtons();
    void FillItems(float& height);
    void FillSpellBooks();
    void FillRefreshPart();
    void GoButton_OnClick();
    void RunButton_OnClick();
    void WalkButton_OnClick();
    void SpeedUpButton_OnClick();
    void UpdateRunTexts();
    void AutoLoot_OnDone(const UiAutoLootLocation::Items& items, float multiplier);
    bool ForceRefresh();

    EnergyManager* energyManager = nullptr;
    Engine::Ref<UI::CustomButton> goButton;
    Windows::LocationInfoWindowInfo record;
    LocationInfo locationInfo;
    LocationType locationType = LocationType::None;
    bool isLevelOpened = false;
    std::vector<std::string> levelsKeys;
    LocationDifficulty currentLocationDifficulty = LocationDifficulty::None;
    bool isBase = false;
    float panelHeight = 0;
    bool isGrownForRows = false;
    std::vector<std::string> possibleItemKeys;
    std::vector<Skills::SpellCategory> spellBookCategories;
    std::vector<Engine::Subscription> buttonClicks;
    Engine::Subscription autoLooted;
};

}  // namespace WorldMap
