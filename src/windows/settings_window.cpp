/*
 * Builds the settings window's link buttons at creation and spreads them over three containers.
 * AddButton counts each button it makes, and that shared count decides both where the next button
 * goes and which containers UpdateContainers leaves active. Clicks arrive through subscriptions
 * held until OnDestroy; closing hides the window, while using the rate-us button removes it and
 * recounts.
 */
#include "windows/settings_window.hpp"

#include <string>

#include "persistence/api/api_service.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/external_links.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Windows {
namespace {

constexpr const char* kCommunityChat = "Discord";

// An unset container is skipped.
void SetActive(const Engine::Ref<Engine::Transform>& container, bool active) {
    if (Engine::Transform* t = container.Get()) t->gameObject()->SetActive(active);
}

}  // namespace

void SettingsWindow::Awake() {
    UI::BaseWindow::Awake();
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get())
            clicks.push_back(button->OnClick.Subscribe([this](UI::CustomButton* b) { CloseButton_OnClick(b); }));

    AddButton(supportButtonTemplate);
    // The handler captures nothing, as it needs no state of the window.
    if (UI::CustomButton* discord = AddButton(discordButtonTemplate))
        clicks.push_back(discord->OnClick.Subscribe([](UI::CustomButton*) {
            const std::string page = Engine::ExternalLinks::SocialPage(kCommunityChat);
            if (page.empty())
                Engine::Log::Warning("SettingsWindow: the build names no community chat page (HF_SOCIAL_PAGE_URLS)");
            else
                Engine::ExternalLinks::OpenURL(page);
        }));
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    // Without an API service the consent question cannot be asked, so the button is left out.
    if (api != nullptr && api->IsNeedShowGdpr()) AddButton(withDrawConsentButtonTemplate);
    // This button is made last, so it holds the last place. Removing it later leaves no gap, and
    // the lowered count still matches the containers that hold buttons.
    if (!Persistence::SaveManager::GeneralSavings().WasOnRateUsUrl())
        if (UI::CustomButton* rateUs = AddButton(rateUsButtonTemplate))
            clicks.push_back(rateUs->OnClick.Subscribe([this](UI::CustomButton* b) { RateUsButton_OnClick(b); }));

    const bool sounds = Persistence::AbTestController::IsSoundsEnabled();
    for (const Engine::Ref<Engine::GameObject>& container : soundSettingsContainers)
        if (Engine::GameObject* object = container.Get()) object->SetActive(sounds);

    SetActive(buttonsContainer1, true);
    // Has to wait until all the buttons are made, since it goes by the final count.
    UpdateContainers();
}

void SettingsWindow::OnDestroy() {
    clicks.clear();
    UI::BaseWindow::OnDestroy();
}

// Returns null for an unset template, which takes up no place. The count is raised before the
// choice, so it is the new button's position starting from 1: button 2 goes to the first
// container, button 3 to the second and button 5 to the third.
UI::CustomButton* SettingsWindow::AddButton(const Engine::Ref<UI::CustomButton>& buttonTemplate) {
    const UI::CustomButton* original = buttonTemplate.Get();
    if (original == nullptr) return nullptr;
    ++buttonsCount;
    const Engine::Ref<Engine::Transform>& place = buttonsCount <= MAX_BUTTONS_COUNT_IN_CONTAINER ? buttonsContainer1
                                                  : buttonsCount <= 2 * MAX_BUTTONS_COUNT_IN_CONTAINER
                                                      ? buttonsContainer2
                                                      : buttonsContainer3;
    return Engine::Instantiate(original, place.Get(), false);
}

// With 3 buttons the second container is active (3 > 2) and the third is not (3 > 4 fails). When
// the rate-us button then goes, the count of 2 switches the second off as well.
void SettingsWindow::UpdateContainers() {
    SetActive(buttonsContainer2, buttonsCount > MAX_BUTTONS_COUNT_IN_CONTAINER);
    SetActive(buttonsContainer3, buttonsCount > 2 * MAX_BUTTONS_COUNT_IN_CONTAINER);
}

void SettingsWindow::CloseButton_OnClick(UI::CustomButton*) {
    // Locking them all keeps another close button from asking for a second hide.
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get()) button->Lock(true);
    Hide(nullptr, true);
}

void SettingsWindow::RateUsButton_OnClick(UI::CustomButton* button) {
    // Awake reads this flag, so the next settings window is built without the button.
    Persistence::SaveManager::GeneralSavings().SetWasOnRateUsUrl(true);
    if (button != nullptr) Engine::Destroy(button->gameObject());
    --buttonsCount;
    UpdateContainers();
    Engine::ExternalLinks::OpenURL(Engine::ExternalLinks::StorePage());
}

}  // namespace Windows
