/*
 * Switches between an open and a closed state over one list of value and name pairs. A click on
 * the filter button goes through OnFilterButtonClick to ShowFilters or DeactivateChoice, and a
 * click on an entry goes to SetFilterType, which closes the list before it compares values.
 * isFilterSelected is true while the list is closed. Entries are made from filterNames at the
 * first opening and then reused, so Initialize has to run before that.
 */
#pragma once
// FilterView<T>: a drop-down selector over filter values. Its button shows
// the current filter's name and an arrow; a click opens the list (one
// pooled DropdownButton per value, made on the first opening and reused,
// the current one highlighted) or closes it. Choosing a value closes the
// list and, when it differs from the current one, shows its name and
// raises OnFilterSelected(new, previous).
//
// Initialize puts the all-items value first, named "ALL", before the given
// names. A given name for the all-items value itself is dropped with one
// error, so "ALL" stays.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/custom_debug.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "ui/widgets/dropdown_button.hpp"

namespace UI {

template <class T>
class FilterView : public Engine::Behaviour {
public:
    static constexpr const char* ALL_TEXT = "ALL";
    using Names = std::vector<std::pair<T, std::string>>;

    Engine::Event<T, T> OnFilterSelected;

    Engine::Ref<Engine::UI::Text> filterText;
    Engine::Ref<Engine::UI::Button> filterButton;
    Engine::Ref<Engine::UI::Image> arrowImage;
    Engine::Ref<Engine::Sprite> filterSelectedSprite;
    Engine::Ref<Engine::Sprite> filterNotSelectedSprite;
    Engine::Ref<DropdownButton> dropdownButtonTemplate;
    Engine::Ref<Engine::GameObject> filtersRoot;

    void Initialize(const Names& names, const T& allItemsValue) {
        filterNames.clear();
        filterNames.emplace_back(allItemsValue, ALL_TEXT);
        for (const auto& entry : names) {
            if (entry.first == allItemsValue) {
                FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                    "FilterView: the names hold the all-items value; it stays \"ALL\"");
                continue;
            }
            filterNames.push_back(entry);
        }
    }

    void SetFilterType(const T& type) {
        // Closes the list even when the current value is chosen again; only the text and the event
        // are skipped then.
        DeactivateChoice();
        if (type == currentFilter) return;
        const T previous = currentFilter;
        if (filterText) filterText->SetText(NameOf(type));
        currentFilter = type;
        // Raised last, so handlers already see the new value in CurrentFilter and the new name on
        // the label.
        OnFilterSelected.Raise(type, previous);
    }

    const T& CurrentFilter() const { return currentFilter; }
    bool IsFilterSelected() const { return isFilterSelected; }
    const std::vector<Engine::Ref<DropdownButton>>& DropdownButtons() const { return dropdownButtons; }
    void SetActive(bool isOn) {
        if (filterButton) filterButton->SetEnabled(isOn);
    }

    BOOST_DESCRIBE_CLASS(FilterView, (),
                         (filterText, filterButton, arrowImage, filterSelectedSprite, filterNotSelectedSprite,
                          dropdownButtonTemplate, filtersRoot),
                         (), ())

protected:
    void OnEnable() override {
        // The starting label is set only on the first enable, so a later disable and enable keeps
        // the chosen name.
        if (!wasActivated) {
            wasActivated = true;
            if (filterText) filterText->SetText(ALL_TEXT);
            SetArrow(filterSelectedSprite);
        }
        if (filterButton) clickSubscription = filterButton->onClick.Subscribe([this] { OnFilterButtonClick(); });
    }
    void OnDisable() override { clickSubscription.Reset(); }

private:
    void OnFilterButtonClick() {
        if (isFilterSelected) {
            ShowFilters();
            SetArrow(filterNotSelectedSprite);
            isFilterSelected = false;
        } else {
            DeactivateChoice();
        }
    }

    void ShowFilters() {
        // Built while no entry exists; if each spawn gave null, the next opening tries again.
        if (dropdownButtons.empty()) {
            for (const auto& [value, name] : filterNames) CreateDropdownButton(value, name);
        } else {
            // Reused entries still carry the highlight of the last opening, so each is set again
            // from currentFilter.
            for (const auto& button : dropdownButtons) {
                if (!button) continue;
                // The pointer form of any_cast gives null for another stored type instead of
                // throwing, and such an entry is shown unselected.
                const T* value = std::any_cast<T>(&button->GetItemType());
                button->SetActive(value != nullptr && *value == currentFilter);
            }
        }
        if (filtersRoot) filtersRoot->SetActive(true);
    }

    void CreateDropdownButton(const T& value, const std::string& name) {
        Engine::Transform* parent = filtersRoot ? filtersRoot->transform() : transform();
        DropdownButton* button = Engine::ObjectPool::Spawn(dropdownButtonTemplate.Get(), parent);
        if (button == nullptr) return;
        button->Initialize(name, value, value == currentFilter);
        // The value is captured by copy, so the handler does not depend on filterNames, which
        // Initialize clears.
        buttonSubscriptions.push_back(button->OnClicked.Subscribe([this, value] { SetFilterType(value); }));
        dropdownButtons.emplace_back(button);
    }

    // Also reached when SetFilterType is called while the list is closed, in which case it just
    // sets the same state again.
    void DeactivateChoice() {
        if (filtersRoot) filtersRoot->SetActive(false);
        SetArrow(filterSelectedSprite);
        isFilterSelected = true;
    }

    void SetArrow(const Engine::Ref<Engine::Sprite>& sprite) {
        if (arrowImage) arrowImage->sprite = sprite;
    }

    std::string NameOf(const T& type) const {
        // The first match wins, so the all-items value gives "ALL"; an unknown value gives an
        // empty label.
        for (const auto& [value, name] : filterNames)
            if (value == type) return name;
        return "";
    }

    // Starts as T{} and is not set by Initialize, so the all-items entry is highlighted at first
    // only if its value equals T{}.
    T currentFilter{};
    bool isFilterSelected = true;
    bool wasActivated = false;
    std::vector<Engine::Ref<DropdownButton>> dropdownButtons;
    std::vector<Engine::Subscription> buttonSubscriptions;
    Names filterNames;
    Engine::Subscription clickSubscription;
};

// The filter of the backpack item kinds (the chest-loot window's).
class BackpackItemTypeFilterView : public FilterView<Inventory::BackpackItemType> {
public:
    BOOST_DESCRIBE_CLASS(BackpackItemTypeFilterView, (FilterView<Inventory::BackpackItemType>), (), (), ())
};

}  // namespace UI
