/*
 * Lists the loot on offer and ties the label's flare to the main one. Show rebuilds the items from
 * scratch, while Awake, Update and OnDestroy run the flares on their own through
 * isFreeLabelFlareStarted, which the main flare's start event clears and Update sets.
 */
#include "behaviour/unit_ui/ads_loot_ui_view.hpp"

#include <utility>

#include "inventory/model/i_backpack_item.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "ui/animations/animation_list.hpp"

namespace Behaviour {

void AdsLootUiView::Awake() {
    if (UI::FlareUiAnimation* main = mainFlareAnimation.Get()) {
        main->OnStarted.Add(this, &AdsLootUiView::MainFlareStarted);
        // Kept so that OnDestroy unsubscribes from this same animation even if mainFlareAnimation
        // is reassigned.
        followedMainFlare = main;
    }
}

void AdsLootUiView::OnDestroy() {
    if (UI::FlareUiAnimation* main = followedMainFlare.Get())
        main->OnStarted.Remove(this, &AdsLootUiView::MainFlareStarted);
    followedMainFlare.Reset();
}

void AdsLootUiView::Update() {
    if (isFreeLabelFlareStarted) return;
    const UI::FlareUiAnimation* main = mainFlareAnimation.Get();
    const Engine::UI::RectTransform* flare = main != nullptr ? main->FlareRectTransform() : nullptr;
    const Engine::UI::RectTransform* marker = mainFlareRectTransformForStartFreeLabelFlare.Get();
    if (flare == nullptr || marker == nullptr) return;
    // Compares world positions, so the two rectangles may have different parents; it expects a
    // sweep from left to right.
    if (flare->position().x < marker->position().x) return;
    if (UI::FlareUiAnimation* label = freeLabelFlareAnimation.Get()) label->StartAnimation();
    // Set even without a label animation, which ends the checks until the next main sweep.
    isFreeLabelFlareStarted = true;
}

void AdsLootUiView::Show(const std::vector<std::shared_ptr<Inventory::IBackpackItem>>& backpackItems) {
    // Items that were already destroyed elsewhere are skipped.
    for (const Engine::Ref<AdsLootUiItem>& item : createdItems)
        if (item) Engine::DestroyImmediate(item->gameObject());
    createdItems.clear();
    // Plays before the items are made, so the view appears even with no template or an empty list.
    UI::Show(showHideAnimations, false, nullptr);
    const AdsLootUiItem* itemTemplateComponent = itemTemplate.Get();
    if (itemTemplateComponent == nullptr) return;
    Engine::Transform* parent = itemsParent ? itemsParent.Get() : transform();
    int position = 0;
    for (const auto& backpackItem : backpackItems) {
        if (!backpackItem) continue;
        AdsLootUiItem* made = Engine::Instantiate(itemTemplateComponent, parent);
        if (made == nullptr) continue;
        made->gameObject()->SetActive(true);
        made->Initialize(*backpackItem);
        // position counts only the items made, so null entries leave no gap: with a start index of
        // 2 and the second of three entries null, the items get 2 and 3.
        made->transform()->SetSiblingIndex(startItemSiblingIndex + position);
        ++position;
        createdItems.emplace_back(made);
    }
}

void AdsLootUiView::Hide(std::function<void()> callback) { UI::Hide(showHideAnimations, false, std::move(callback)); }

}  // namespace Behaviour
