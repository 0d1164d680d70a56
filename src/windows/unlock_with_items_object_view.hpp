#pragma once
// UnlockWithItemsObjectView: the panel over a level object that the player
// opens with items (a fixable object, a chest unlocked with items). It lists
// the needed stacks with the amount held in the storages it counts in, and
// offers an unlock button once every needed amount is there.
//
// Initialize(items, storageType, overriddenUnlockText) appends the items
// and counts them (an unlock text that is not empty becomes the button's
// text, upper-cased). UpdateCounters recounts every entry in the storages
// and sets IsReady when each needed amount is present. Show and Hide play
// the element's animations (AnimatedBaseWorldPositionLinkedUiElement). The
// button starts hidden; TryShowUnlockButton unlocks and shows it,
// TryHideUnlockButton locks and hides it; its click raises
// OnUnlockButtonClicked. Dispose hides the button and forgets the
// entries, so a view taken again from the pool starts empty.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "inventory/model/storage_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "world_map/linked_ui/animated_base_world_position_linked_ui_element.hpp"

namespace UI {
class CustomButton;
}

namespace Windows {

class UnlockWithItemsObjectView : public WorldMap::AnimatedBaseWorldPositionLinkedUiElement {
public:
    // One needed stack: the amount held (capped at the needed one when
    // counted at Initialize) over the amount needed.
    struct Counter {
        std::string itemKey;
        int currentAmount = 0;
        int neededAmount = 0;
    };

    // Authored.
    Engine::Ref<UI::CustomButton> unlockButton;

    Engine::Event<> OnUnlockButtonClicked;

    ~UnlockWithItemsObjectView() override;

    void Initialize(const std::vector<Inventory::ItemData>& items, Inventory::StorageType storageToCheckItems,
                    const std::string& overriddenUnlockText);
    void UpdateCounters();
    bool IsReady() const { return isReady_; }
    const std::vector<Counter>& Counters() const { return counters_; }
    bool IsUnlockButtonShown() const { return isUnlockButtonShown_; }
    void TryShowUnlockButton();
    void TryHideUnlockButton();
    void Dispose();

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UnlockWithItemsObjectView, (WorldMap::AnimatedBaseWorldPositionLinkedUiElement),
                         (unlockButton), (), ())

private:
    void UnlockClicked(UI::CustomButton* button);
    int Count(const std::string& key) const;

    std::vector<Inventory::ItemData> neededItems_;
    std::vector<Counter> counters_;
    Inventory::StorageType storageType_ = Inventory::StorageType::Player;
    Engine::Ref<UI::CustomButton> followedButton_;
    bool isReady_ = false;
    bool isUnlockButtonShown_ = false;
};

}  // namespace Windows
