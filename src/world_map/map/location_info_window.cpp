/*
 * Builds and runs the popup of one map location: its loot, difficulty, refresh offer and travel
 * buttons. ShowWithInfo works through numbered steps, copying the info record into members that
 * later steps read and carrying one height through the item and difficulty parts until it becomes
 * panelHeight. While a run is in progress, Update refreshes texts and button states from the
 * energy manager's run model. The click handlers pass the choice to the map or the energy manager,
 * and a finished auto loot opens the cleared window. Hide and OnDestroy both drop the
 * subscriptions.
 */
#include "world_map/map/location_info_window.hpp"

#include <algorithm>
#include <cmath>

#include "core/extensions/time_convert_extensions.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level_objects/random_level_loot_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/spell_books_generators_manager.hpp"
#include "skills/spell_books_group_popup_info.hpp"
#include "ui/animations/rect_size_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/widgets/custom_group_container.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/energy/energy_extensions.hpp"
#include "world_map/energy/energy_panel_view.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/level_item_element.hpp"
#include "world_map/map/location_cleared_window.hpp"
#include "world_map/map/location_difficulty_warning_panel.hpp"
#include "world_map/map/location_entry_map_controller.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/map_windows.hpp"
#include "world_map/map/time_limited_location_view.hpp"

namespace WorldMap {

namespace {

using FyrnCommon::Extensions::TimeConvert;
using FyrnCommon::Extensions::TimeConvertExtensions;

// This and the button overload below accept a missing object, so callers need no checks for parts
// a layout leaves out.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void SetActive(UI::CustomButton* button, bool isActive) {
    if (button != nullptr) button->gameObject()->SetActive(isActive);
}

// The energy panel of the open map HUD; none without one.
EnergyPanelView* HudEnergyPanel() {
    // Tested before Instance() is used; having no window manager and having no open HUD both give
    // null.
    if (!UI::WindowManager::IsInstanceExist()) return nullptr;
    MapHudWindow* hud = UI::WindowManager::Instance()->GetActiveWindow<MapHudWindow>();
    return hud != nullptr ? hud->EnergyPanel() : nullptr;
}

void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Minutes and seconds with letters, seconds shown even when zero; the
// minutes count the whole trip, so a trip of over an hour keeps its hours.
std::string DurationText(float seconds) {
    // A negative time is shown as zero.
    return TimeConvertExtensions::ToTimeFormat(std::max(0.0f, seconds), TimeConvert::Minutes | TimeConvert::Seconds,
                                               true, ' ', TimeConvert::Seconds, 2, TimeConvert::Minutes);
}

// Keeps keys in the order they were first seen; an empty or already listed key changes nothing.
// FillItems relies on that order for items of equal value.
void AddOnce(std::vector<std::string>& keys, const std::string& key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

}  // namespace

LocationInfoWindow::LocationInfoWindow() = default;
LocationInfoWindow::~LocationInfoWindow() = default;

// Names only the first missing template; an empty result means all three are set.
std::string LocationInfoWindow::CheckContent() const {
    if (!goButtonTemplate) return "LocationInfoWindow: goButtonTemplate is not set";
    if (!levelItemElementTemplate) return "LocationInfoWindow: levelItemElementTemplate is not set";
    if (!rewardItemElementTemplate) return "LocationInfoWindow: rewardItemElementTemplate is not set";
    return {};
}

// Covers the null check too: code that has seen true here may use energyManager directly.
bool LocationInfoWindow::IsEnergyEnabled() const { return energyManager != nullptr && energyManager->IsEnabled(); }

// The answer follows the present button state: the run button counts only while it is active, so
// it can change after TryEnableEnergyButtons. In other cases the go button is returned, even if it
// is hidden or was not made.
UI::CustomButton* LocationInfoWindow::TutorialButton() const {
    if (IsEnergyEnabled() && runButton && runButton->gameObject()->activeSelf()) return runButton.Get();
    return goButton.Get();
}

void LocationInfoWindow::ShowWithInfo(std::shared_ptr<Windows::LocationInfoWindowInfo> info) {
    // A missing record becomes a default one, so the steps below can read it without checks.
    if (!info) info = std::make_shared<Windows::LocationInfoWindowInfo>();
    energyManager = UI::ResolveFromContainers<EnergyManager>();

    // 1.
    if (UI::CustomGroupContainer* groups = buttonsContainer.Get())
        if (UI::CustomButton* made = groups->InstantiateElement(goButtonTemplate.Get(), 0, 0)) {
            made->gameObject()->SetName(GO_BUTTON_NAME);
            made->gameObject()->SetActive(true);
            made->Show(true);
            goButton = Engine::Ref<UI::CustomButton>(made);
        }
    // Has to follow the creation of the go button, because it subscribes to goButton as it is now;
    // a button made later would get no click handler.
    AttachButtons();
    SetActive(runButton.Get(), IsEnergyEnabled());

    // 2.
    record = *info;
    // These members are working copies which the steps below correct and extend, while record
    // keeps the values as they arrived.
    locationInfo = info->locationInfo;
    locationType = info->locationType;
    isLevelOpened = info->isLevelOpened;
    levelsKeys = info->levelsKeys;
    currentLocationDifficulty = info->locationDifficulty;
    isBase = info->isBase;
    // Clearing both flags makes the location unavailable, so TryEnableEnergyButtons offers neither
    // go, walk nor run for it. The local display data is taken only when the record came without a
    // name.
    if (!LevelLocationsDataHandler::IsValidLocation(locationType)) {
        Engine::Log::Error("LocationInfoWindow: the location " + std::to_string(static_cast<int>(locationType)) +
                           " is not in the remote list; it shows locked");
        isLevelOpened = false;
        isBase = false;
        if (locationInfo.locationName.empty())
            if (const LocationInfo* display = LevelLocationsData::GetLocationInfo(locationType))
                locationInfo = *display;
    }

    if (isLevelOpened) {
        uiAutoLootLocation.Initialize(locationType, 0, buttonsContainer.Get(), UiAutoLootLocation::DEFAULT_BUTTON_TEXT,
                                      UiAutoLootLocation::ANALYTIC_AUTO_LOOT_LOCATION);
        autoLooted = uiAutoLootLocation.OnAutoLoot.Subscribe(
            [this](const UiAutoLootLocation::Items& items, float multiplier) { AutoLoot_OnDone(items, multiplier); });
    }

    // 3.
    const std::vector<std::string> ownKeys = levelsKeys;
    // Walks a copy because AddOnce appends to levelsKeys, and growing a vector while iterating
    // over it would invalidate the loop. Only the location's own levels are expanded: A with
    // sub-levels B and C gives A, B, C, but sub-levels of B are not looked up.
    for (const std::string& key : ownKeys) {
        std::vector<std::string> subLevels;
        if (Level::AllLevelsSettings::HasSubLevels(key, subLevels))
            for (const std::string& sub : subLevels) AddOnce(levelsKeys, sub);
    }

    // 4.
    for (const Engine::Ref<Engine::UI::Text>& text : lockedLevelDescriptionTexts) SetText(text, record.closedLevelText);
    for (const Engine::Ref<Engine::GameObject>& object : disableOnVariousValuableCargos)
        SetActive(object, !locationInfo.isVariousValuableCargo);

    // 5 to 9.
    float height = panelRectTransform ? panelRectTransform->rect().height : 0.0f;
    // Takes the height by reference: it may add to the panel's present height or, for various
    // valuable cargo, replace it.
    FillItems(height);

    // 10.
    const std::string name = locationInfo.LocationNameUpper();
    for (const Engine::Ref<Engine::UI::Text>& text : locationNameTexts) SetText(text, name);
    if (Engine::UI::Image* picture = locationImage.Get()) {
        picture->sprite = locationInfo.locationImage;
        picture->SetColor(isLevelOpened ? Engine::Color::white() : lockedImageColor);
    }
    SetActive(lockIcon, !isLevelOpened);
    // A locked location shows one of these two: the description while energy is enabled, the
    // locked button otherwise.
    SetActive(lockedDescription, IsEnergyEnabled() && !isLevelOpened);
    SetActive(lockedGoButton, !IsEnergyEnabled() && !isLevelOpened);
    // The base drops the height worked out so far for a fixed one, and its picture stays white
    // even when the level is not marked opened.
    if (isBase) {
        if (Engine::UI::Image* picture = locationImage.Get()) picture->SetColor(Engine::Color::white());
        for (const Engine::Ref<Engine::UI::Text>& text : locationDifficultyTexts) SetText(text, "");
        SetText(locationDifficultyFrontText, "");
        SetActive(additionalContentPanel, false);
        height = baseLocationPanelY;
        if (Engine::UI::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(false);
    } else {
        const LocationDifficultyInfo* difficulty =
            LevelLocationsData::GetLocationDifficultyInfo(currentLocationDifficulty);
        // Setup returns true only when the band is shown, so the extra height is reserved for a
        // visible band.
        if (LocationDifficultyWarningPanel* panel = warningPanel.Get())
            if (panel->Setup(currentLocationDifficulty, difficulty)) height += panelAdditionalYWithWarningPanel;
        // Without difficulty info the texts are emptied and the front text keeps its colour.
        const std::string difficultyName = difficulty != nullptr ? difficulty->difficultyName : std::string();
        for (const Engine::Ref<Engine::UI::Text>& text : locationDifficultyTexts) SetText(text, difficultyName);
        if (Engine::UI::Text* front = locationDifficultyFrontText.Get()) {
            front->SetText(difficultyName);
            if (difficulty != nullptr) front->SetColor(difficulty->difficultyMainColor);
        }
        SetActive(additionalContentPanel, true);
    }
    panelHeight = height;

    // 11.
    if (TimeLimitedLocationView* view = timeLimitedLocationView.Get()) {
        // Both flags are needed; a time-limited location whose timer should not update hides the
        // view.
        const bool shown = record.isTimeLimited && record.shouldUpdateTimeLimitedTimer;
        view->gameObject()->SetActive(shown);
        if (shown) {
            view->Initialize(locationType);
            view->Show();
        }
    }

    // 12.
    FillRefreshPart();

    // 13, 14.
    TryEnableEnergyButtons();

    // 16.
    if (UI::RectSizeAnimation* size = rectSizeAnimation.Get())
        size->RewriteHeightSize(0.0f, panelHeight, false);
    else if (Engine::UI::RectTransform* panel = panelRectTransform.Get())
        panel->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, panelHeight);
    // The base call can end with this window destroyed, so the reference is tested before the
    // members are used again.
    const Engine::Ref<LocationInfoWindow> self(this);
    UI::BaseWindowWithInfo<Windows::LocationInfoWindowInfo>::ShowWithInfo(info);
    if (!self) return;
    // Comes last because the go, auto-loot and refresh buttons are placed in this group by earlier
    // steps; done sooner, a container still waiting for its button could be switched off.
    if (UI::CustomGroupContainer* groups = buttonsContainer.Get()) groups->DisableEmptyContainers();
}

// Gathers the keys of all items the levels can give, moves the sure ones to their own cells, drops
// the hidden ones and makes one reward cell for each key that is left. The number of remaining
// keys then decides how much the height grows. It needs levelsKeys already extended with the
// sub-levels, or their loot would be missing.
void LocationInfoWindow::FillItems(float& height) {
    // 5.
    possibleItemKeys.clear();
    const auto* randomLoot = UI::ResolveFromContainers<LevelObjects::RandomLevelLootManager>();
    for (const std::string& key : levelsKeys) {
        for (const std::string& item : Level::AllLevelsSettings::GetLevelItems(key, true))
            AddOnce(possibleItemKeys, item);
        if (randomLoot != nullptr)
            for (const Inventory::ItemData& item : randomLoot->GetAllRandomItemsOnLevel(key))
                AddOnce(possibleItemKeys, item.itemKey);
    }

    // 6.
    if (const std::optional<std::vector<Inventory::ItemData>> sure =
            LevelLocationsDataHandler::GetLocationsItemDataList(locationType))
        for (const Inventory::ItemData& data : *sure) {
            if (levelItemElementTemplate && levelItemsParent)
                if (LevelItemElement* cell =
                        Engine::Instantiate(levelItemElementTemplate.Get(), levelItemsParent.Get())) {
                    cell->gameObject()->SetActive(true);
                    // When the data yields no backpack item, the cell still appears, with the
                    // amount but no icon.
                    if (std::shared_ptr<Inventory::IBackpackItem> item = data.CreateBackpackItem())
                        cell->Initialize(item);
                    else
                        cell->Initialize({}, nullptr, data.itemAmount);
                }
            // Keeps a sure item from being listed again among the possible ones. It stands outside
            // the template checks, so the key goes even when no cell could be made.
            std::erase(possibleItemKeys, data.itemKey);
        }
    // Hiding affects only the possible rewards; the cells of sure items made above stay.
    for (const std::string& hidden : LevelLocationsDataHandler::GetLocationHideInInfoWindowItemsKeys(locationType))
        std::erase(possibleItemKeys, hidden);

    // 7.
    const std::vector<Inventory::ItemValue> values = Persistence::AbTestController::ItemsValuesList();
    // With no values configured the keys keep the order in which they were found.
    if (!values.empty()) {
        Inventory::ItemsValuesList list;
        list.itemsValues = values;
        // Highest value first, and the stable sort keeps the found order for ties: a = 5, b = 9, c
        // = 5 becomes b, a, c.
        std::stable_sort(possibleItemKeys.begin(), possibleItemKeys.end(),
                         [&list](const std::string& a, const std::string& b) {
                             return list.GetItemValue(a) > list.GetItemValue(b);
                         });
    }
    Engine::Transform* grid = rewardItemsGridLayoutGroup ? rewardItemsGridLayoutGroup->transform() : nullptr;
    for (const std::string& key : possibleItemKeys)
        if (rewardItemElementTemplate && grid != nullptr)
            if (LevelItemElement* cell = Engine::Instantiate(rewardItemElementTemplate.Get(), grid)) {
                cell->gameObject()->SetActive(true);
                cell->Initialize(Inventory::ItemsFactory::CreateBackPackItem(key, 1, "", false));
            }

    // Called after the item cells are made, so the spell books follow them in the same grid.
    FillSpellBooks();

    // 9.
    const int count = static_cast<int>(possibleItemKeys.size());
    const Engine::UI::GridLayoutGroup* layout = rewardItemsGridLayoutGroup.Get();
    // True when the items need more than one row, such as 5 items in 4 fixed columns. It is false
    // for a missing grid, which lets the cargo branch below use layout without another check.
    const bool hasFewerColumns = layout != nullptr && layout->HasFixedColumnCount() && layout->constraintCount < count;
    isGrownForRows = false;
    if (!isBase && !locationInfo.isVariousValuableCargo && hasFewerColumns) {
        height += panelYIncreaseOnManyRewardRows;
        // Remembered for FillRefreshPart, which shifts the panel further when it has grown.
        isGrownForRows = true;
    }
    // Various valuable cargo starts from its own fixed height, so the measured one is dropped and
    // the ordinary row increase above does not apply.
    if (locationInfo.isVariousValuableCargo) {
        height = variousValuableCargoPanelHeight;
        if (hasFewerColumns) {
            const int columns = std::max(1, layout->constraintCount);
            // Rounds up: 9 items in 4 columns give (9 + 3) / 4 = 3 rows, and the increase listed
            // for 3 is added. A row count without an entry takes the last entry of the table, and
            // an empty table adds nothing.
            const int rows = (count + columns - 1) / columns;
            const auto found = panelYIncreaseOnManyRewardRowsForVariousCargo.find(rows);
            if (found != panelYIncreaseOnManyRewardRowsForVariousCargo.end())
                height += found->second;
            else if (!panelYIncreaseOnManyRewardRowsForVariousCargo.empty())
                height += panelYIncreaseOnManyRewardRowsForVariousCargo.rbegin()->second;
        }
    }
}

// Makes one cell per spell category and not per book: three books from two categories give two
// cells. The books of a category are left to the popup that its cell opens. Without a generators
// manager or available books, no cells are made and the category list stays empty.
void LocationInfoWindow::FillSpellBooks() {
    spellBookCategories.clear();
    const auto* generators = UI::ResolveFromContainers<Skills::SpellBooksGeneratorsManager>();
    if (generators == nullptr) return;
    const auto books = generators->GetAvailableBooks(levelsKeys);
    if (books.empty()) return;
    const auto* views = UI::ResolveFromContainers<Skills::ISpellBooksViewsContainer>();
    const auto* settings = UI::ResolveFromContainers<Skills::ISkillsViewConfig>();
    for (const auto& [key, range] : books) {
        // Without the views container all books fall under None and share a single cell.
        const Skills::SpellCategory category =
            views != nullptr ? views->GetBookCategory(key) : Skills::SpellCategory::None;
        if (std::find(spellBookCategories.begin(), spellBookCategories.end(), category) == spellBookCategories.end())
            spellBookCategories.push_back(category);
    }
    // Checked only after the categories are collected, so spellBookCategories is filled even when
    // no cell can be shown.
    Engine::Transform* grid = rewardItemsGridLayoutGroup ? rewardItemsGridLayoutGroup->transform() : nullptr;
    if (grid == nullptr || !rewardItemElementTemplate) return;
    for (const Skills::SpellCategory category : spellBookCategories) {
        LevelItemElement* cell = Engine::Instantiate(rewardItemElementTemplate.Get(), grid);
        if (cell == nullptr) continue;
        cell->gameObject()->SetActive(true);
        Engine::Ref<Engine::Sprite> icon;
        if (settings != nullptr)
            if (const Skills::ISpellCategoryViewData* view = settings->GetSpellCategoryViewData(category))
                icon = view->Icon();
        // The popup info is built when the cell asks for it, which can be after this method has
        // returned, so the books are captured by value. The views and settings are captured as
        // pointers and must still exist at that time.
        cell->Initialize(
            icon,
            [category, views, settings, books]() -> std::shared_ptr<const UI::IPopupInfo> {
                return std::make_shared<Skills::SpellBooksGroupPopupInfo>(category, views, settings, books);
            },
            0);
    }
}

// The timer appears for each location with refresh settings; the tests after it only decide
// whether a forced refresh is offered as well.
void LocationInfoWindow::FillRefreshPart() {
    if (!record.refreshingLocation) return;
    uiRefreshLocation.ShowRefreshTimer();
    // While a run is in progress, to whichever location, no refresh button is made and the layout
    // stays as it is.
    if (IsEnergyEnabled() && energyManager->IsRunStarted()) return;
    const std::optional<RefreshingLocationSavedInfo> saved =
        LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(locationType);
    // A forced refresh of a location not visited since its last one would
    // change nothing: it is not offered.
    if (!saved || !saved->CanRefreshForceRefresh() || !saved->wasLocationVisited) return;
    const RefreshingLocation& settings = *record.refreshingLocation;
    // A button needs a way to pay: ads, a currency, or both. ForceRefresh is handed over as the
    // action, and its result tells the button whether the refresh took place.
    if (settings.canRefreshByAds || settings.refreshCurrency.currencyType != Inventory::CurrencyType::None)
        uiRefreshLocation.CreateButton(buttonsContainer.Get(), settings, saved->adRefreshesLeft,
                                       [this] { return ForceRefresh(); });
    const LocationType current = Persistence::SaveManager::LevelSavings().CurrentLocation();
    // Walk and run are offered only away from the current location, so only then are they moved to
    // the refreshing layout and the panel repositioned to match.
    if (current != locationType && IsEnergyEnabled()) {
        if (Engine::UI::RectTransform* panel = panelRectTransform.Get())
            panel->SetAnchoredPosition(
                energyRefreshingPanelInfo.position +
                glm::vec2(0.0f, isGrownForRows ? panelAdditionalYIncreaseByRefreshingEnergyLayout : 0.0f));
        if (Engine::Transform* layout = energyRefreshingButtonsLayout.Get()) {
            if (runButton) runButton->transform()->SetParent(layout, false);
            if (walkButton) walkButton->transform()->SetParent(layout, false);
        }
    }
}

// The event returns nothing, so success is read from the saved record by comparing it before and
// after. With ad refreshes going from 2 to 1 the result is true; with no difference, or with
// either record missing, it is false. A listener therefore has to update the savings before Raise
// returns, as a later change would be reported as a failure.
bool LocationInfoWindow::ForceRefresh() {
    const std::optional<RefreshingLocationSavedInfo> before =
        LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(locationType);
    OnForceRefreshed.Raise();
    const std::optional<RefreshingLocationSavedInfo> after =
        LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(locationType);
    // The refresh went ahead when it started a new period.
    return before && after &&
           (after->refreshDateTime != before->refreshDateTime || after->adRefreshesLeft != before->adRefreshesLeft ||
            after->wasLocationVisited != before->wasLocationVisited);
}

// Chooses the travel controls from the run's state and the saved current location. With no run
// started, the current location offers go and another one offers walk and run. During a run, its
// destination shows speed-up on a slow run or the on-the-way panel on a fast one, while other
// available locations show the unavailable panel. With energy off, only the go button remains, and
// only for an opened level. Update repeats this during a run, so each control is set both on and
// off.
void LocationInfoWindow::TryEnableEnergyButtons() {
    UI::CustomButton* go = goButton.Get();
    if (!IsEnergyEnabled()) {
        SetActive(go, isLevelOpened);
        SetActive(walkButton.Get(), false);
        SetActive(runButton.Get(), false);
        SetActive(speedUpButton.Get(), false);
        SetActive(unavailableRunLocationPanel, false);
        SetActive(onTheWayPanel, false);
        return;
    }
    if (go != nullptr) go->SetText(ENTER_BUTTON_TEXT);
    TryUpdateTexts();
    // Tested first because this method is called again on updates during a run, and the highlight
    // should be started only once.
    if (EnergyPanelView* panel = HudEnergyPanel())
        if (!panel->IsHighlighted()) panel->HighlightPanel(true);
    const RunModel* run = energyManager->GetRunModel();
    // The base can be travelled to even when its level is not marked opened.
    const bool available = isLevelOpened || isBase;
    // Without a run model the three run flags are false, which is treated as no run started.
    const bool started = run != nullptr && run->IsStarted();
    const bool fast = run != nullptr && run->IsFast();
    const bool here = run != nullptr && run->DestinationLocation() == locationType;
    const bool current = Persistence::SaveManager::LevelSavings().CurrentLocation() == locationType;
    SetActive(unavailableRunLocationPanel, started && !here && available);
    SetActive(go, current && !started && available);
    SetActive(walkButton.Get(), !started && !current && available);
    SetActive(runButton.Get(), !started && !current && available);
    SetActive(speedUpButton.Get(), here && started && !fast);
    SetActive(onTheWayPanel, here && started && fast);
}

// Writes what a trip to this location would cost and how long it would take, running and walking,
// whatever the destination of the present run is. Without a run model the old texts stay.
void LocationInfoWindow::TryUpdateTexts() {
    const RunModel* run = energyManager != nullptr ? energyManager->GetRunModel() : nullptr;
    if (run == nullptr) return;
    const int cost = EnergyExtensions::CalculateEnergy(*run, locationType);
    if (runEnergyText) {
        // A cost under 1 hides the number and shows the empty-energy object instead, so the two
        // are never switched on together.
        runEnergyText->gameObject()->SetActive(cost >= 1);
        if (cost >= 1) runEnergyText->SetText(std::to_string(cost));
    }
    SetActive(emptyRunEnergyObject, cost < 1);
    SetText(runDurationText, DurationText(EnergyExtensions::CalculateDuration(*run, true, locationType)));
    SetText(walkDurationText, DurationText(EnergyExtensions::CalculateDuration(*run, false, locationType)));
}

void LocationInfoWindow::Update() {
    // The energy test comes before IsRunStarted because it also rules out a null manager.
    if (!IsShowed() || !IsEnergyEnabled() || !energyManager->IsRunStarted()) return;
    UpdateRunTexts();
    TryEnableEnergyButtons();
}

// To be called only during a started run: the manager and the run model are used directly, and
// Update makes that test first.
void LocationInfoWindow::UpdateRunTexts() {
    const RunModel* run = energyManager->GetRunModel();
    // The product gives the seconds shown: a progress of 0.25 on a 120 second trip shows 30
    // seconds. One text serves the on-the-way, speed-up and unavailable labels, so they agree.
    const float left = EnergyExtensions::CalculateProgress(*run) * EnergyExtensions::CalculateDuration(*run);
    const std::string leftText = DurationText(left);
    SetText(onTheWayDurationText, leftText);
    SetText(speedUpOnTheWayDurationText, leftText);
    SetText(unavailableLocationText, UNAVAILABLE_TEXT + leftText);
    SetText(speedUpEnergyText, std::to_string(EnergyExtensions::CalculateProgressiveEnergy(*run)));
    // Multiplies by the duration of a fast run, so the player can compare the time after speeding
    // up with the time left now.
    SetText(speedUpDurationText, DurationText(EnergyExtensions::CalculateProgress(*run, false) *
                                              EnergyExtensions::CalculateDuration(*run, true)));
}

// Detaches first, so calling it again does not make one click run a handler twice. Missing buttons
// are skipped.
void LocationInfoWindow::AttachButtons() {
    DetachButtons();
    auto follow = [this](UI::CustomButton* button, void (LocationInfoWindow::*handler)()) {
        if (button != nullptr)
            buttonClicks.push_back(
                button->OnClick.Subscribe([this, handler](UI::CustomButton*) { (this->*handler)(); }));
    };
    follow(goButton.Get(), &LocationInfoWindow::GoButton_OnClick);
    follow(walkButton.Get(), &LocationInfoWindow::WalkButton_OnClick);
    follow(runButton.Get(), &LocationInfoWindow::RunButton_OnClick);
    follow(speedUpButton.Get(), &LocationInfoWindow::SpeedUpButton_OnClick);
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (close) buttonClicks.push_back(close->OnClick.Subscribe([this](UI::CustomButton*) { Hide(); }));
}

void LocationInfoWindow::DetachButtons() { buttonClicks.clear(); }

// Hides first and acts afterwards, so the location and its state are copied while the window
// surely exists. The reference is tested again after each call that could destroy the window. A
// location that is not open skips the entry but still raises the tutorial event.
void LocationInfoWindow::GoButton_OnClick() {
    const Engine::Ref<LocationInfoWindow> self(this);
    const LocationType location = locationType;
    const bool opened = isLevelOpened || isBase;
    Hide();
    if (!self) return;
    if (opened) {
        OnGoButtonClicked.Raise();
        if (!self) return;
        if (MapController::IsInstanceExist())
            if (LocationEntryMapController* entry = MapController::Instance()->GetLocationEntryMapController())
                entry->TryGoToLevel(location, true);
        if (!self) return;
    }
    OnTutorialButtonClicked.Raise(this);
}

// A refused run leaves the window open and raises nothing. Unlike the go handler, this raises the
// tutorial event before hiding, so listeners still find the window showing.
void LocationInfoWindow::RunButton_OnClick() {
    if (energyManager == nullptr || !energyManager->TryFastRunToLocation(locationType)) return;
    const Engine::Ref<LocationInfoWindow> self(this);
    OnTutorialButtonClicked.Raise(this);
    if (self) Hide();
}

// The window closes whatever becomes of the walk, as no result is checked here.
void LocationInfoWindow::WalkButton_OnClick() {
    if (energyManager != nullptr) energyManager->SlowRunToLocation(locationType);
    Hide();
}

// Closes only when the speed-up was accepted; otherwise the player stays on the same choice.
void LocationInfoWindow::SpeedUpButton_OnClick() {
    if (energyManager != nullptr && energyManager->TrySpeedUp()) Hide();
}

// The items are handed to the cleared window before Hide, which drops the very subscription this
// call came through.
void LocationInfoWindow::AutoLoot_OnDone(const UiAutoLootLocation::Items& items, float multiplier) {
    const Engine::Ref<LocationInfoWindow> self(this);
    if (UI::WindowManager::IsInstanceExist())
        UI::WindowManager::Instance()->ShowWindowWithInfo<LocationClearedWindow>(
            std::make_shared<LocationClearedWindowInfo>(items, locationType, multiplier));
    if (self) Hide();
}

// Releases the clicks and the auto-loot subscription before the base starts hiding, so a second
// click while the window closes cannot run a handler again. The reference is needed because the
// base call may destroy the window, in which case the remaining clean-up is skipped.
void LocationInfoWindow::Hide(Callback onComplete, bool shouldDestroy) {
    const Engine::Ref<LocationInfoWindow> self(this);
    DetachButtons();
    autoLooted.Reset();
    UI::BaseWindowWithInfo<Windows::LocationInfoWindowInfo>::Hide(std::move(onComplete), shouldDestroy);
    if (!self) return;
    uiRefreshLocation.TryHide();
    uiAutoLootLocation.TryHide();
    // Takes back the highlight that TryEnableEnergyButtons put on the HUD's energy panel, which
    // belongs to another window and would otherwise stay lit.
    if (IsEnergyEnabled())
        if (EnergyPanelView* panel = HudEnergyPanel()) panel->HighlightPanel(false);
    if (UI::CustomButton* go = goButton.Get()) go->Hide(false);
}

// Covers a window destroyed without being hidden; after a Hide there is nothing left to release
// and both calls do no harm.
void LocationInfoWindow::OnDestroy() {
    DetachButtons();
    autoLooted.Reset();
    UI::BaseWindowWithInfo<Windows::LocationInfoWindowInfo>::OnDestroy();
}

}  // namespace WorldMap
