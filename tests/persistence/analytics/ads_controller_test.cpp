// AdsController: skip tickets before ads, the offer report gate, and what
// a missing wallet or facade does.
#include "persistence/ads/ads_controller.hpp"

#include <gtest/gtest.h>

#include "app/application_services.hpp"
#include "app/installers/global_mangers.hpp"
#include "persistence/analytics/analytics_fixture.hpp"
#include "persistence/model/ads_places.hpp"

namespace {

using nlohmann::json;
using Persistence::AdsController;

// Adds the application services, and with them the currency manager, to the analytics fixture.
// They are created after the base SetUp and dropped before the base TearDown, so they live only
// while the fixture's own environment stands.
class AdsControllerTest : public Testing::Analytics::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        services_ = std::make_unique<Game::ApplicationServices>();
    }
    void TearDown() override {
        services_.reset();
        AnalyticsTest::TearDown();
    }

    // A negative amount takes tickets away. Both this helper and Tickets go through the global
    // currency manager, so they need services_ to be alive.
    static void GiveTickets(int amount) {
        Game::GlobalMangers::CurrencyManager()->GetCurrencyController().AddCurrency(
            Inventory::CurrencyType::SkipTickets, amount, "test_gift");
    }
    static int Tickets() {
        return Game::GlobalMangers::CurrencyManager()->GetModel().GetAmount(Inventory::CurrencyType::SkipTickets);
    }

    std::unique_ptr<Game::ApplicationServices> services_;
};

TEST_F(AdsControllerTest, TicketsAreSpentBeforeAdsAndCallBackAtOnce) {
    GiveTickets(2);
    std::vector<bool> results;
    auto onClosed = [&](bool rewarded) { results.push_back(rewarded); };
    AdsController::ShowRewarded("ad_rewarded_revive", onClosed);
    AdsController::ShowRewarded(Persistence::AdsPlaces::AD_REWARDED_BONES_SKILL_WINDOW, onClosed);
    // Both answers are in before any frame has passed: a ticket pays within the call itself.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(Testing::ReadSdkEvents("showRewarded").empty());
    // The two tickets are used up, so this call goes to the SDK, whose answer comes a frame later.
    AdsController::ShowRewarded("ad_rewarded_energy", onClosed);
    EXPECT_EQ(results.size(), 2u);  // the ad is showing
    StepFrames(1);
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(Testing::ReadSdkEvents("showRewarded").size(), 1u);
    EXPECT_EQ(Testing::ReadSdkEvents("showRewarded")[0]["args"]["place"], "ad_rewarded_energy");
    // Each ticket spent is a resource movement with the ad place.
    std::vector<std::string> placements;
    // The gift of two tickets is a movement as well, but an income, so the filter leaves just the
    // two spends, in call order.
    for (const json& event : Events()) {
        const json info = json::parse(event["param1Str"].get<std::string>());
        if (info["movement"] == "outcome") placements.push_back(info["placement"]);
    }
    EXPECT_EQ(placements, (std::vector<std::string>{"ad_rewarded_revive", "ad_rewarded_bones_skill_window"}));
}

TEST_F(AdsControllerTest, ATicketIsSpentEvenWithoutACallback) {
    GiveTickets(1);
    AdsController::ShowRewarded("ad_rewarded_revive", nullptr);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(Testing::ReadSdkEvents("showRewarded").empty());
}

TEST_F(AdsControllerTest, RewardedOffersAreReportedOnlyWithoutTickets) {
    GiveTickets(1);
    AdsController::TrackRewardedOffer("ad_rewarded_level_loot");
    EXPECT_TRUE(Testing::ReadSdkEvents("trackRewardedOffer").empty());
    // Empties the wallet, so the second call passes the gate. The single event at the end can then
    // come only from that call.
    GiveTickets(-1);
    AdsController::TrackRewardedOffer("ad_rewarded_level_loot");
    EXPECT_EQ(Testing::ReadSdkEvents("trackRewardedOffer").size(), 1u);
}

TEST_F(AdsControllerTest, TheCachedWalletIsResetWithTheManagers) {
    GiveTickets(1);
    services_.reset();                                          // resets the ads controller's cache
    services_ = std::make_unique<Game::ApplicationServices>();  // a new currency manager over the saved wallet
    bool rewarded = false;
    AdsController::ShowRewarded("ad_rewarded_revive", [&](bool result) { rewarded = result; });
    // No frame has been stepped, so the answer comes from a ticket and not from a simulated ad. A
    // wallet kept from the old services would not have changed the balance read below.
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(AdsControllerTest, WithoutAWalletThePlayerHasNoTickets) {
    // Takes the currency manager away. TearDown resets the pointer again, which does nothing on an
    // empty one.
    services_.reset();
    bool rewarded = false;
    AdsController::ShowRewarded("ad_rewarded_revive", [&](bool result) { rewarded = result; });
    // The missing manager is logged once during the call; the request then goes on to an ad as if
    // the player had zero tickets.
    EXPECT_EQ(CountLogsContaining("No currency manager"), 1);
    StepFrames(1);
    EXPECT_TRUE(rewarded);  // the SDK's simulated ad
    EXPECT_EQ(Testing::ReadSdkEvents("showRewarded").size(), 1u);
}

TEST_F(AdsControllerTest, WithoutAFacadeTheCallbackGetsFalseAtOnce) {
    Persistence::ApiService::Initialize(nullptr);
    // A list rather than a flag: it tells an answer of false from no answer, and one call from
    // two.
    std::vector<bool> results;
    AdsController::ShowRewarded("ad_rewarded_revive", [&](bool result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(CountLogsContaining("No service facade"), 1);
}

}  // namespace
