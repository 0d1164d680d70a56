/*
 * Hands out places from a grid with one vector per row and one ItemInfo per place. EnsurePlaces
 * builds that grid on first need, from the row list and the place count as they are then, and the
 * two place finders and DisableEmptyContainers call it first. The finders only choose a place; the
 * Place template marks it filled, and RemoveItem frees it for the next search.
 */
#include "ui/widgets/custom_group_container.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"

namespace UI {

bool CustomGroupContainer::EnsurePlaces() {
    if (containers.empty() || maxElementsCountInContainer < 1) {
        if (!errorLogged) {
            errorLogged = true;
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                "CustomGroupContainer: needs at least one row with at least one place; nothing is placed");
        }
        return false;
    }
    // Sized only once, so records of filled places survive later calls; three rows of two places
    // give three vectors with sibling indices 0 and 1.
    if (filledElements.empty()) {
        filledElements.resize(containers.size());
        for (auto& row : filledElements) {
            row.resize(static_cast<std::size_t>(maxElementsCountInContainer));
            for (std::size_t i = 0; i < row.size(); ++i) row[i].siblingIndex = static_cast<int>(i);
        }
    }
    return true;
}

Engine::Transform* CustomGroupContainer::FirstFreePlace(ItemInfo*& place) {
    if (!EnsurePlaces()) return nullptr;
    for (std::size_t c = 0; c < filledElements.size(); ++c) {
        for (ItemInfo& info : filledElements[c]) {
            if (!info.isFilled) {
                place = &info;
                return containers[c].Get();
            }
        }
    }
    // Place then overwrites this record, so the element it held before is no longer tracked here.
    place = &filledElements.back().back();
    return containers.back().Get();
}

Engine::Transform* CustomGroupContainer::PlaceAt(int containerIndex, int elementIndex, ItemInfo*& place) {
    if (!EnsurePlaces()) return nullptr;
    int last = static_cast<int>(filledElements.size()) - 1;
    std::size_t c = static_cast<std::size_t>(std::clamp(containerIndex, 0, last));
    // With two places, -1 gives index 1, 0 gives 0 and 5 gives 1.
    int index =
        elementIndex <= -1 ? maxElementsCountInContainer - 1 : std::min(elementIndex, maxElementsCountInContainer - 1);
    place = &filledElements[c][static_cast<std::size_t>(index)];
    return containers[c].Get();
}

void CustomGroupContainer::RemoveItem(const Engine::GameObject* item) {
    for (auto& row : filledElements) {
        for (ItemInfo& info : row) {
            if (info.isFilled && info.item.Get() == item) {
                info.isFilled = false;
                info.item.Reset();
                return;
            }
        }
    }
}

void CustomGroupContainer::DisableEmptyContainers() {
    if (!EnsurePlaces()) return;
    for (std::size_t c = 0; c < containers.size(); ++c) {
        if (!containers[c]) continue;
        bool filled = std::any_of(filledElements[c].begin(), filledElements[c].end(),
                                  [](const ItemInfo& info) { return info.isFilled; });
        containers[c]->gameObject()->SetActive(filled);
    }
}

}  // namespace UI
