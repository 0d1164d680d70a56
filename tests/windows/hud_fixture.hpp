#pragma once
// The HUD's world for tests: the currency views' fixture with the scene's
// window manager, which opens the sample content's overlay, game and
// mission windows; and windows with a chosen currency-bar status and
// sorting order that the overlay tracks when they start showing.
#include <boost/describe/class.hpp>

#include "fixtures/currency_views.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/window_manager.hpp"

namespace Testing {

class BarStatusWindow : public TestWindow {
public:
    using BaseWindow::currencyBarStatus;

    BOOST_DESCRIBE_CLASS(BarStatusWindow, (TestWindow), (), (), ())
};

class HudFixture : public CurrencyViewsFixture {
protected:
    void SetUp() override {
        CurrencyViewsFixture::SetUp();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        Engine::GameObject* windows = Engine::GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<UI::WindowManager>();
        manager->windowTransform = windows->transform();
    }
    UI::UniversalWindow* OpenOverlay() { return manager->ShowWindow<UI::UniversalWindow>(); }
    // A window of the status and order that starts showing through the
    // manager's event, as the manager raises it.
    BarStatusWindow* StartWindow(UI::CurrencyBarStatus status, int order, float show = 0.1f, float hide = 0.1f) {
        auto* window = MakeWindow<BarStatusWindow>(show, hide, "Tracked");
        window->currencyBarStatus = status;
        window->GetComponent<Engine::UI::Canvas>()->sortingOrder = order;
        window->Show();
        UI::WindowManager::OnWindowStartShowing().Raise(window);
        return window;
    }

    UI::WindowManager* manager = nullptr;
};

}  // namespace Testing
