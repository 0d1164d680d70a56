/*
 * Looks up a key in the localisation service at Awake and writes the result into the label, with
 * an added auto-sizing step in the derived class.
 */
#include "ui/widgets/localization_item_text.hpp"

#include "persistence/api/api_service.hpp"
#include "platform/ui/text.hpp"

namespace FyrnCommon::UI::LocalizationItems {

bool LocalizationItemText::ApplyLocalizedText() {
    Engine::UI::Text* label = text.Get();
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    if (label == nullptr || api == nullptr) return false;
    label->SetText(api->GetLocalizedString(key, "", "", "", "", ""));
    return true;
}

void LocalizationItemText::Awake() { ApplyLocalizedText(); }

void UiLocalizationItemText::Awake() {
    ApplyLocalizedText();
    Engine::UI::Text* label = text.Get();
    // Runs whether or not the text was replaced, so an authored text is fitted too.
    if (label == nullptr || label->enableAutoSizing) return;
    const float size = label->fontSize();
    label->enableAutoSizing = true;
    label->fontSizeMin = MIN_BEST_FIT_SIZE;
    label->fontSizeMax = size;
}

}  // namespace FyrnCommon::UI::LocalizationItems
