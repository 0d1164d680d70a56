/*
 * Connects the click of a toolkit button to one call on the service facade. Each component looks
 * its button up once and uses that same reference in OnDestroy to unsubscribe, so a button that is
 * already gone is skipped.
 */
#include "ui/buttons/service_buttons.hpp"

#include "persistence/api/api_service.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/button.hpp"

namespace UI {

void GdprSettingsButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &GdprSettingsButton::Button_OnClick);
}

void GdprSettingsButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &GdprSettingsButton::Button_OnClick);
}

void GdprSettingsButton::Button_OnClick() {
    if (Persistence::ApiService* api = Persistence::ApiService::Instance()) api->RevokeGdprConsent();
}

// Subscribes in Start, not in Awake as GdprSettingsButton does; if Start never ran, OnDestroy
// finds no button and removes nothing.
void SupportButton::Start() {
    button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &SupportButton::Button_OnClick);
}

void SupportButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &SupportButton::Button_OnClick);
}

void SupportButton::Button_OnClick() {
    if (Persistence::ApiService* api = Persistence::ApiService::Instance()) api->OpenSupportPage();
}

}  // namespace UI
