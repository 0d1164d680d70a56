/*
 * Drives the currency UI against a wallet: bars, price buttons, ad-paid buttons, the ad or ticket
 * icon and the gain announcers. The tests change amounts with Add, press buttons directly and move
 * time by hand with Step, StepFrames or StepSeconds, so a timed show, hide or queue is checked at
 * a known moment. Bindings and fields are set before a controller is made or an object is
 * activated, since the start state depends on them. Several tests then dispose or destroy a
 * controller or view and change the wallet again, to check that nothing still follows it.
 */
#include "fixtures/currency_views.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/currency/ads_add_currency_button_controller.hpp"
#include "ui/currency/ads_image_with_skip_tickets.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/currency/currency_bar_controller.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/currency/get_currency_announcer.hpp"

namespace {

using Inventory::CurrencyBarShowType;
using Inventory::CurrencyType;
using UI::CurrencyBar;
using UI::CurrencyBarController;

class CurrencyBarTest : public Testing::CurrencyViewsFixture {
protected:
    CurrencyBar* MakeBar(const char* path) {
        return Engine::Instantiate(Engine::Resources::LoadTemplate(path))->GetComponent<CurrencyBar>();
    }
    // With None as the override the bar takes the currency's own show type: CurrencyChange for
    // Bones, AlwaysShown for SkipTickets. Another value replaces it, though a bar that is not
    // allowed at all still ends up as None.
    std::unique_ptr<CurrencyBarController> Control(CurrencyBar* bar, CurrencyType type,
                                                   CurrencyBarShowType overriden = CurrencyBarShowType::None) {
        return std::make_unique<CurrencyBarController>(bar, wallet.get(), type, overriden, true);
    }
    // Asks the animation, not the object: a bar can be active and still be out of view, so the
    // tests check activeSelf separately where that matters.
    static bool Shown(CurrencyBar* bar) { return bar->ShowHideAnimation()->IsShow(); }
};

// Each show type over an amount change: AlwaysShown stays, CurrencyChange
// shows on a change and hides ShowOnChangeDuration (2 s) after its show
// ended, None never shows.
TEST_F(CurrencyBarTest, EachShowTypeOverAnAmountChange) {
    struct Case {
        CurrencyBarShowType type;
        bool atStart, afterChange, afterWait;
    };
    const Case cases[] = {
        {CurrencyBarShowType::AlwaysShown, true, true, true},
        {CurrencyBarShowType::CurrencyChange, false, true, false},
        {CurrencyBarShowType::None, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CurrencyBar* bar = MakeBar("ui/currency/BonesBar");
        auto controller = Control(bar, CurrencyType::Bones);
        // Set after construction, so the three cases run on the same currency whatever its own
        // type is.
        controller->ChangeBarType(c.type);
        // A step is 0.1 s, so three of them outlast the 0.2 s show or hide.
        Step(3);
        EXPECT_EQ(Shown(bar), c.atStart);
        Add(CurrencyType::Bones, 5);
        // The text follows the wallet even while the bar is hidden. The wallet is not reset
        // between cases, so the total grows 5, 10, 15 and is read back instead of written as a
        // constant.
        EXPECT_EQ(bar->Text()->text(), std::to_string(Amount(CurrencyType::Bones)));
        Step(3);
        EXPECT_EQ(Shown(bar), c.afterChange);
        // This is 2.8 s after the change; show, wait and hide take 0.2 + 2 + 0.2 = 2.4 s, so a
        // CurrencyChange bar is out of view by now.
        Step(25);
        EXPECT_EQ(Shown(bar), c.afterWait);
        // The controller goes first, while the bar it works on still exists.
        controller.reset();
        Engine::DestroyImmediate(bar->gameObject());
    }
}

TEST_F(CurrencyBarTest, ASecondChangeRestartsTheWaitBeforeTheHide) {
    CurrencyBar* bar = MakeBar("ui/currency/BonesBar");
    auto controller = Control(bar, CurrencyType::Bones);
    EXPECT_EQ(controller->CurrencyBarType(), CurrencyBarShowType::CurrencyChange) << "the currency's own type";
    Add(CurrencyType::Bones, 1);
    Step(2);   // 0.2 s: the show has ended, the 2 s wait begins
    Step(15);  // 1.7 s
    Add(CurrencyType::Bones, 1);
    Step(8);  // 2.5 s: the first wait would have ended at 2.2 s
    EXPECT_TRUE(Shown(bar));
    Step(14);  // 3.9 s: 1.7 + 2 s wait, then the 0.2 s hide
    EXPECT_FALSE(Shown(bar));
}

TEST_F(CurrencyBarTest, AnAfterShopBarWaitsForTheShop) {
    Shop::ShopManager closedShop(false);
    // Bound before the controller is made, so that it starts out with a closed shop.
    container->BindInstance<Shop::ShopManager>(&closedShop);
    CurrencyBar* bar = MakeBar("ui/currency/BonesBar");
    auto controller = Control(bar, CurrencyType::Bones, CurrencyBarShowType::AlwaysShown);
    Step(3);
    // AlwaysShown does not override the shop rule: until the shop is available the whole object is
    // inactive, not just out of view.
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(controller->IsAvailable());
    EXPECT_FALSE(bar->Button()->Button()->interactable) << "not clickable before the shop";
    // The object, its button and the plus group switch at once, with no step in between; only the
    // show animation needs time.
    closedShop.SetAvailable();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(bar->Button()->Button()->interactable);
    EXPECT_TRUE(bar->PlusGroup()->activeSelf());
    Step(3);
    EXPECT_TRUE(Shown(bar)) << "AlwaysShown comes into view once the shop is there";

    // The skip-ticket bar (Always) is available before the shop too, but not clickable.
    Shop::ShopManager otherShop(false);
    // Replaces the first shop, which is open by now; otherwise the ticket bar would never meet a
    // closed one.
    container->BindInstance<Shop::ShopManager>(&otherShop);
    CurrencyBar* tickets = MakeBar("ui/currency/SkipTicketsBar");
    auto ticketsController = Control(tickets, CurrencyType::SkipTickets);
    Step(3);
    EXPECT_TRUE(ticketsController->IsAvailable());
    EXPECT_TRUE(Shown(tickets));
    // The missing plus group is what tells the player that this visible bar does not lead to the
    // shop yet.
    EXPECT_FALSE(tickets->PlusGroup()->activeSelf());
}

TEST_F(CurrencyBarTest, TheBonesBarStaysHiddenWithAbilitiesOff) {
    Skills::PlayerAbilitiesManager off(false);
    // Must be bound before the controller is made, as with the shop above.
    container->BindInstance<Skills::PlayerAbilitiesManager>(&off);
    CurrencyBar* bar = MakeBar("ui/currency/BonesBar");
    auto controller = Control(bar, CurrencyType::Bones, CurrencyBarShowType::AlwaysShown);
    Add(CurrencyType::Bones, 3);
    // 3 s is longer than a full show, wait and hide, so neither the start nor the change may have
    // activated the bar.
    Step(30);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Abilities being off beats the AlwaysShown override that was passed in.
    EXPECT_EQ(controller->CurrencyBarType(), CurrencyBarShowType::None);
}

TEST_F(CurrencyBarTest, BarClicksAndTypeChangesAndDisposal) {
    CurrencyBar* bar = MakeBar("ui/currency/SkipTicketsBar");
    auto controller = Control(bar, CurrencyType::SkipTickets);
    std::vector<CurrencyType> clicked;
    // The event belongs to the class and not to one controller, so a listener hears every bar and
    // tells them apart by the type.
    auto subscription = CurrencyBarController::OnBarClicked().Subscribe([&](CurrencyType t) { clicked.push_back(t); });
    bar->Button()->Button()->Press();
    EXPECT_EQ(clicked, std::vector<CurrencyType>{CurrencyType::SkipTickets});
    Step(3);
    controller->ChangeBarType(CurrencyBarShowType::CurrencyChange);
    // Reset drops the type set by ChangeBarType and goes back to the currency's own, here
    // AlwaysShown.
    controller->ResetBarType();
    EXPECT_EQ(controller->CurrencyBarType(), CurrencyBarShowType::AlwaysShown);
    // Disposed while the bar itself lives on. The wallet then goes to 4 but the text keeps its 0,
    // and a press of the still existing button adds no second click.
    controller->Dispose();
    Add(CurrencyType::SkipTickets, 4);
    EXPECT_EQ(bar->Text()->text(), "0") << "a disposed controller follows nothing";
    bar->Button()->Button()->Press();
    EXPECT_EQ(clicked.size(), 1u);
}

// A currency whose UI data is missing: one error, the bar is left alone.
TEST_F(CurrencyBarTest, ACurrencyWithoutUiDataLogsOneError) {
    CurrencyBar* bar = MakeBar("ui/currency/SkipTicketsBar");
    // Cleared after the bar is made, so the count covers the controller alone.
    ClearLogs();
    auto controller = Control(bar, CurrencyType::None);
    EXPECT_EQ(CountLogsContaining("no UI data"), 1);
    Add(CurrencyType::SkipTickets, 1);
    EXPECT_EQ(bar->Text()->text(), "0");
}

// The using declarations make these two members public here, so a test can set them directly from
// code.
class PriceButton : public UI::CurrencyButton {
public:
    using CurrencyButton::currencyType;
    using CurrencyButton::shouldLockOnInsufficientFunds;
};

class CurrencyButtonTest : public Testing::CurrencyViewsFixture {
protected:
    // The fields are set before SetActive(true), so the button already knows its currency and its
    // lock rule when it comes to life.
    PriceButton* MakeButton(bool lockOnInsufficientFunds) {
        Engine::GameObject* go = Element("Price");
        go->AddComponent<Engine::UI::Button>();
        auto* button = go->AddComponent<PriceButton>();
        button->shouldLockOnInsufficientFunds = lockOnInsufficientFunds;
        button->currencyType = CurrencyType::Bones;
        go->SetActive(true);
        return button;
    }
};

TEST_F(CurrencyButtonTest, APriceButtonLocksBelowItsPriceAndAsksForTheShopWhenShort) {
    Add(CurrencyType::Bones, 10);
    PriceButton* button = MakeButton(true);
    // The button is given a label although the object has no text, and must cope: ButtonText()
    // stays null.
    button->Initialize(UiData(CurrencyType::Bones), 10, true, "Buy");
    EXPECT_EQ(button->ButtonText(), nullptr);
    EXPECT_FALSE(button->IsLocked());
    // The lock compares amount and price with the price included: 9 locks, 10 unlocks. The button
    // follows the wallet by itself, without another Initialize.
    Add(CurrencyType::Bones, -1);
    EXPECT_TRUE(button->IsLocked()) << "9 is below the price of 10";
    Add(CurrencyType::Bones, 1);
    EXPECT_FALSE(button->IsLocked()) << "10 pays the price";

    std::vector<std::string> log;
    // A class-wide event, while OnClick belongs to this one button. Both write to the same log so
    // that their order can be checked.
    auto shop = UI::CurrencyButton::OnCurrencyButtonClicked().Subscribe([&](CurrencyType) { log.push_back("shop"); });
    auto click = button->OnClick.Subscribe([&](UI::CustomButton*) { log.push_back("click"); });
    button->ButtonClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"click"})) << "affordable: only the click";
    // 10 - 5 = 5 is short of the price. The click event is still raised after the shop request, so
    // a listener of OnClick has to check for itself whether the price can be paid.
    Add(CurrencyType::Bones, -5);
    log.clear();
    button->ButtonClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"shop", "click"})) << "short: the shop request, then the click";

    // The wallet rises to 15, which would unlock a button that still listened, so staying locked
    // shows that it stopped.
    button->gameObject()->SetActive(false);
    Add(CurrencyType::Bones, 10);
    EXPECT_TRUE(button->IsLocked()) << "an inactive button follows nothing";
}

class AdsButtonTest : public Testing::CurrencyViewsFixture {
protected:
    UI::AddCurrencyButton* MakeButton() {
        Engine::GameObject* go = Element("AddBones");
        go->AddComponent<Engine::UI::Button>();
        auto* button = go->AddComponent<UI::AddCurrencyButton>();
        go->SetActive(true);
        return button;
    }
};

TEST_F(AdsButtonTest, TheAdPaidButtonPaysWithAnAdOrATicketAndReportsItsOffers) {
    UI::AddCurrencyButton* button = MakeButton();
    const std::string place = "ad_rewarded_bones_skill_window";
    // The button is already active, so making the controller counts as showing the offer. Later
    // shows report again only after a Hide, which keeps repeated Show calls from inflating the
    // count.
    auto controller = std::make_unique<UI::AdsAddCurrencyButtonController>(
        button, Inventory::CurrencyItem(CurrencyType::Bones, 5), place, true);
    EXPECT_EQ(api->offers, std::vector<std::string>{place}) << "made active: one offer";
    controller->Show(false);
    EXPECT_EQ(api->offers.size(), 1u) << "already reported since the last hide";
    controller->Hide();
    controller->Show(false);
    EXPECT_EQ(api->offers.size(), 2u);

    std::vector<bool> closes;
    auto closed = controller->OnRewardClose.Subscribe([&](bool ok) { closes.push_back(ok); });
    button->Button()->Press();
    ASSERT_EQ(api->rewardedShown, std::vector<std::string>{place});
    // An ad closed without success pays nothing and reports no new offer, yet listeners still hear
    // of it as false. The offer count of 3 below therefore comes from the success alone.
    api->CloseRewarded(false);
    EXPECT_EQ(Amount(CurrencyType::Bones), 0);
    button->Button()->Press();
    api->CloseRewarded(true);
    EXPECT_EQ(Amount(CurrencyType::Bones), 5);
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    EXPECT_EQ(api->offers.size(), 3u) << "a success while active reports a new offer";

    // With a skip ticket no ad shows, the ticket pays, and no offer is
    // reported while tickets remain.
    Add(CurrencyType::SkipTickets, 2);
    // One ticket goes, 2 to 1, and the same 5 bones come in, 5 to 10. The shown ads stay at 2, and
    // the offers at 3 because a ticket is left.
    button->Button()->Press();
    EXPECT_EQ(api->rewardedShown.size(), 2u);
    EXPECT_EQ(Amount(CurrencyType::SkipTickets), 1);
    EXPECT_EQ(Amount(CurrencyType::Bones), 10);
    EXPECT_EQ(api->offers.size(), 3u);

    // An ad that closes after the controller is gone still pays, and calls
    // nothing of the controller.
    Add(CurrencyType::SkipTickets, -1);
    // With the last ticket taken away the press shows an ad again, the third. The controller is
    // destroyed while that ad is open, so the reward must not depend on it.
    button->Button()->Press();
    controller.reset();
    api->CloseRewarded(true);
    EXPECT_EQ(Amount(CurrencyType::Bones), 15);
    // The third close came from the ticket payment. The ad that closed after the reset paid its
    // bones but added no entry.
    EXPECT_EQ(closes.size(), 3u);
    button->Button()->Press();
    EXPECT_EQ(api->rewardedShown.size(), 3u) << "a disposed controller follows no click";
}

TEST_F(AdsButtonTest, TheSkipTicketIconSwitchesBothWays) {
    Engine::GameObject* go = Element("AdIcon");
    Engine::GameObject* adIcon = Testing::CreateUiObject("Ad", go->transform());
    Engine::GameObject* ticketIcon = Testing::CreateUiObject("Ticket", go->transform());
    Engine::GameObject* noAds = Testing::CreateUiObject("NoAds", go->transform());
    auto* icon = go->AddComponent<FyrnCommon::UI::Images::AdsImageWithSkipTickets>();
    // The references and the place name are filled in before SetActive(true), when the icon picks
    // its first state.
    icon->adsImage = adIcon->AddComponent<Engine::UI::Image>();
    icon->skipTicketImage = ticketIcon->AddComponent<Engine::UI::Image>();
    icon->noAdsGroup = noAds;
    icon->adsPlaceName = "ad_rewarded_revive";
    // An ad is available for every place, so the no-ads group has no reason to appear and the
    // choice is between ad and ticket alone.
    api->available = [](const std::string&) { return true; };
    std::vector<bool> states;
    // Subscribed before activation so that the first state is recorded too; that is the leading
    // false in the expected list of three.
    auto changed = icon->OnStateChanged.Subscribe([&](bool byTickets) { states.push_back(byTickets); });
    go->SetActive(true);
    EXPECT_FALSE(icon->IsByTickets());
    EXPECT_TRUE(adIcon->activeSelf());
    EXPECT_FALSE(ticketIcon->activeSelf());
    Add(CurrencyType::SkipTickets, 1);
    EXPECT_TRUE(icon->IsByTickets());
    EXPECT_TRUE(ticketIcon->activeSelf());
    EXPECT_FALSE(adIcon->activeSelf());
    EXPECT_FALSE(noAds->activeSelf());
    Add(CurrencyType::SkipTickets, -1);
    EXPECT_FALSE(icon->IsByTickets());
    EXPECT_FALSE(ticketIcon->activeSelf());
    EXPECT_TRUE(adIcon->activeSelf());
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
    Engine::DestroyImmediate(go);
    Add(CurrencyType::SkipTickets, 1);  // nothing follows the wallet any more
    EXPECT_EQ(states.size(), 3u);
}

class AnnouncerTest : public Testing::CurrencyViewsFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, as the element and the UI data used below come from that
        // fixture.
        CurrencyViewsFixture::SetUp();
        Engine::GameObject* go = Element("Announcers");
        container = go->AddComponent<UI::CurrencyAnnouncerContainer>();
        container->announcerParent = go->transform();
        container->minDelayBetweenAnnouncers = 0.3f;
        container->minYOffsetBetweenAnnouncers = 10;
        go->SetActive(true);
        announcerTemplate = UiData(CurrencyType::Bones)->GetCurrencyAnnouncerTemplate().Get();
    }
    // Skips inactive children, so only announcers on screen count. They come in child order, which
    // lets a test take the oldest one at index 0.
    std::vector<UI::GetCurrencyAnnouncer*> Shown() const {
        std::vector<UI::GetCurrencyAnnouncer*> shown;
        for (int i = 0; i < container->transform()->childCount(); ++i) {
            Engine::GameObject* child = container->transform()->GetChild(i)->gameObject();
            if (child->activeSelf()) shown.push_back(child->GetComponent<UI::GetCurrencyAnnouncer>());
        }
        return shown;
    }
    // Each gain starts at y = 40, the base of the end positions worked out below.
    void Gain(int amount, bool pooled) {
        container->ShowAnnouncer(announcerTemplate, UiData(CurrencyType::Bones), amount, {0, 40, 0}, pooled);
    }

    // Hides the inherited member of the same name, the one the bar tests bind instances on. In
    // this fixture the name means the announcer container.
    UI::CurrencyAnnouncerContainer* container = nullptr;
    Engine::GameObject* announcerTemplate = nullptr;
};

// Three quick gains appear one after the other at the container's spacing,
// each pushing the shown ones up by its height plus the offset.
TEST_F(AnnouncerTest, ThreeQuickGainsQueueAndPushTheShownOnesUp) {
    ASSERT_NE(announcerTemplate, nullptr);
    Gain(1, true);
    Gain(2, true);
    Gain(3, true);
    // The first gain has nothing to wait for and shows at once; the other two stay in the queue.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(container->QueuedCount(), 2u);
    UI::GetCurrencyAnnouncer* first = Shown()[0];
    EXPECT_EQ(first->CurrencyAmountText()->text(), "+1");
    // An announcer ends 120 above its start when nothing has pushed it: 40 + 120 = 160.
    EXPECT_FLOAT_EQ(first->EndMovePosition().y, 40 + 120);
    // Just past one delay of 0.3 s, so exactly one queued gain has followed. The next 16 frames
    // pass the second delay at 0.6 s.
    StepFrames(17, 0.02f);  // 0.34 s
    ASSERT_EQ(Shown().size(), 2u);
    const float push = first->Height() + 10;
    // The push moves the end position, not just the current one, so an announcer already on its
    // way goes on to the higher goal. After two later gains the first has moved by two pushes.
    EXPECT_FLOAT_EQ(first->EndMovePosition().y, 160 + push);
    StepFrames(16, 0.02f);  // 0.66 s
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_FLOAT_EQ(first->EndMovePosition().y, 160 + 2 * push);
    EXPECT_EQ(container->QueuedCount(), 0u);
    // Each rises at most maxPositionChangeByFrame (40) a frame.
    const float before = first->RectTransform()->anchoredPosition().y;
    StepFrames(1, 0.02f);
    // The small margin absorbs float rounding at the limit.
    EXPECT_LE(first->RectTransform()->anchoredPosition().y - before, 40.0f + 1e-3f);
    StepSeconds(2, 0.02f);
    EXPECT_TRUE(Shown().empty()) << "every announcer reached its end and was released";
    // All three were pooled, so their copies wait in the pool to be used again.
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(announcerTemplate), 3);
    EXPECT_EQ(container->ShownCount(), 0u);
}

TEST_F(AnnouncerTest, PooledAndMadeAnnouncersAreBothReleasedAlsoWithTheContainer) {
    Gain(1, false);
    StepSeconds(2, 0.02f);
    EXPECT_EQ(container->transform()->childCount(), 0) << "a made announcer is destroyed";
    Gain(1, true);
    // 0.32 s passes the 0.3 s delay, so the next gain shows at once and both kinds are on screen
    // together.
    StepFrames(16, 0.02f);
    Gain(1, false);
    ASSERT_EQ(container->ShownCount(), 2u);
    // Update locks do not stop the rise.
    Core::UpdateManager::Instance()->LockUpdate(this);
    StepSeconds(2, 0.02f);
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_EQ(container->ShownCount(), 0u);
    // The second gain falls within the delay of the first, so the container is destroyed with one
    // announcer shown and one still queued. The frames after that must run without touching
    // either.
    Gain(5, true);
    Gain(6, false);
    Engine::DestroyImmediate(container->gameObject());
    StepFrames(2);
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(announcerTemplate), 0) << "the pooled copy died with its parent";
}

TEST_F(AnnouncerTest, ATemplateWithoutAnAnnouncerLogsOneError) {
    Engine::GameObject plain("Plain");
    // Cleared so that only the message of the call below is counted.
    ClearLogs();
    container->ShowAnnouncer(&plain, UiData(CurrencyType::Bones), 1, {0, 0, 0}, true);
    EXPECT_EQ(CountLogsContaining("has no GetCurrencyAnnouncer"), 1);
    // The failed show must not leave the container locked, or later gains would be held back by
    // it.
    EXPECT_FALSE(container->IsShowLocked());
}

}  // namespace
