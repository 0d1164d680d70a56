#pragma once
// The info records of the backpack-type windows: the backpack window's has
// no fields of its own; the chest-loot window's says whether it hides
// after a take-all, shows the item filter and shows the player's own
// storage. The shown and hidden callbacks are the base record's.
#include "ui/model/vocabulary/base_window_info.hpp"

namespace Windows {

class BackpackWindowInfo : public UI::BaseWindowInfo {
public:
    using UI::BaseWindowInfo::BaseWindowInfo;
};

class ChestLootWindowInfo : public UI::BaseWindowInfo {
public:
    bool shouldHideAfterTakeAll = false;
    bool shouldShowFilter = false;
    bool isPlayerStorageLoot = false;

    ChestLootWindowInfo() = default;
    ChestLootWindowInfo(bool shouldHideAfterTakeAll, bool shouldShowFilter, bool isPlayerStorageLoot,
                        std::function<void(UI::BaseWindow*, bool)> onHided = nullptr,
                        std::function<void(UI::BaseWindow*)> onShowed = nullptr)
        : UI::BaseWindowInfo(std::move(onHided), std::move(onShowed)),
          shouldHideAfterTakeAll(shouldHideAfterTakeAll),
          shouldShowFilter(shouldShowFilter),
          isPlayerStorageLoot(isPlayerStorageLoot) {}
};

}  // namespace Windows
