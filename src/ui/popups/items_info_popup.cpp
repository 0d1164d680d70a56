/*
 * Fills the item popups with text, groups and icons, and sizes the parts to fit. Each Show level
 * does its own share: the base one writes the name and description and starts the delayed
 * placement, and the default one then builds the rest in the same call. The placement reads the
 * panel size a frame later, so it sees what was added here. The description flag set by the base
 * level steers several later steps of the default one.
 */
#include "ui/popups/items_info_popup.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/layout_rebuilder.hpp"

namespace UI {

namespace {

void Rebuild(const Engine::Component* component) {
    if (component == nullptr) return;
    // A component whose transform is not a RectTransform is left alone.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(component->transform()))
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SetHeight(Engine::UI::RectTransform* rect, float height) {
    if (rect != nullptr) rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, height);
}

}  // namespace

void WhereToGetGroup::Initialize(const std::vector<WhereToGetInfo>& whereToGetInfos) {
    std::string text;
    // The entries are joined with nothing between them, so any separator or line break has to be
    // in the texts themselves.
    for (const WhereToGetInfo& info : whereToGetInfos) text += info.whereText + info.infoText;
    if (!whereToGetText) return;
    whereToGetText->SetText(text);
    Rebuild(whereToGetText.Get());
    // A preferred text height of 60 with a top offset of 12 makes the group 72 high.
    SetHeight(mainRectTransform.Get(), whereToGetText->preferredHeight() + yTopOffset);
}

void ItemsInfoPopup::DisableDescription() {
    // The back comes from a virtual method, so in a popup that has none this does nothing.
    if (Engine::GameObject* back = DescriptionBack()) back->SetActive(false);
}

void ItemsInfoPopup::EnableDescription() {
    if (Engine::GameObject* back = DescriptionBack()) back->SetActive(true);
}

void ItemsInfoPopup::Show(std::shared_ptr<const IPopupInfo> content, const Engine::UI::RectTransform* itemRect,
                          glm::vec2 position) {
    if (content) {
        if (itemName) itemName->SetText(content->Name());
        const std::string text = content->Description();
        // Set on each show with content, since a pooled popup may still carry the flag of its
        // former item.
        isDescriptionDisabled = text.empty();
        if (isDescriptionDisabled) {
            DisableDescription();
        } else {
            EnableDescription();
            if (description) description->SetText(text);
        }
        Rebuild(description.Get());
    }
    BaseInfoPopup::Show(std::move(content), itemRect, position);
}

void DefaultItemInfoPopup::Show(std::shared_ptr<const IPopupInfo> content, const Engine::UI::RectTransform* itemRect,
                                glm::vec2 position) {
    // The content is passed as a copy, not moved, because it is read all through the rest of this
    // method.
    ItemsInfoPopup::Show(content, itemRect, position);
    if (!content) return;
    if (!isDescriptionDisabled && descriptionTextSizeFitter) descriptionTextSizeFitter->FixSize();

    Engine::Transform* parent = groupsParent ? groupsParent.Get() : transform();
    // Destroyed at once rather than at the end of the frame, so the old group does not take up
    // room in the layouts rebuilt below. It goes even when the new content has no stats.
    if (createdStatsGroup) Engine::DestroyImmediate(createdStatsGroup->gameObject());
    createdStatsGroup.Reset();
    bool showsSomething = false;

    if (overDescriptionInfoContainer && overDescriptionInfoText) {
        const std::string over = content->OverDescriptionInfo();
        // Switched off for an empty text, which also clears what the previous item left.
        overDescriptionInfoContainer->gameObject()->SetActive(!over.empty());
        if (!over.empty()) {
            overDescriptionInfoText->SetText(over);
            showsSomething = true;
        }
    }
    const StatInfos* stats = content->Stats();
    if (stats != nullptr && !stats->empty()) {
        Engine::Ref<StatsGroup> statsTemplate = content->OverridenStatsTemplate();
        // The content's own template wins over the popup's; if neither is set, no stats group is
        // made.
        const StatsGroup* chosen = statsTemplate ? statsTemplate.Get() : statsGroupTemplate.Get();
        if (chosen != nullptr) {
            StatsGroup* group = Engine::Instantiate(chosen, parent);
            group->Initialize(*stats);
            createdStatsGroup = group;
            showsSomething = true;
        }
    }
    if (createdWhereToGetGroup) Engine::DestroyImmediate(createdWhereToGetGroup->gameObject());
    createdWhereToGetGroup.Reset();
    const std::vector<WhereToGetInfo>* whereToGet = content->WhereToGetInfos();
    if (whereToGet != nullptr && !whereToGet->empty() && whereToGetGroup) {
        WhereToGetGroup* group = Engine::Instantiate(whereToGetGroup.Get(), parent);
        group->Initialize(*whereToGet);
        createdWhereToGetGroup = group;
        showsSomething = true;
    }
    // Toggles only the image, not its object, so the back's object stays active. It runs after the
    // groups are made because showsSomething is complete only then.
    if (!isDescriptionDisabled && descriptionTextBack) descriptionTextBack->SetEnabled(showsSomething);
    if (modificatorImage) {
        Engine::Ref<Engine::Sprite> icon = content->ModificatorIcon();
        modificatorImage->gameObject()->SetActive(static_cast<bool>(icon));
        if (icon) modificatorImage->sprite = icon;
    }
    if (!shouldAutoCalculateDescriptionBackHeight && descriptionTextBack && description) {
        auto* backRect = dynamic_cast<Engine::UI::RectTransform*>(descriptionTextBack->transform());
        // A preferred height of 80 with an addition of 20 gives a back of 100.
        SetHeight(backRect, description->preferredHeight() + descriptionBackgroundAdditionalYHeight);
    }
    // Done last, when the texts, groups and heights above are final, and in list order.
    for (const auto& rect : updatedRectTransforms)
        if (rect) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace UI
