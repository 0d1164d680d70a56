// The currency store as the wallet's key table and the currency UI table,
// and currency items paid into the wallet.
#include "inventory/currency/currency_items.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "inventory/currency/backpack_currency_item.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "items_fixture.hpp"
#include "persistence/model/storage_savings.hpp"
#include "platform/di/container.hpp"

namespace {

using Inventory::CurrencyItems;
using Inventory::CurrencyType;

// Checks how currencies are looked up and how a currency item turns into money. The store
// translates between currency types and item keys and supplies the display data, and the wallet
// uses it as its key table. A currency item does not go into a slot when it is offered: it hands
// out an action that finds the wallet through the application container and pays into it. The
// tests cover the shipped records, a store with a doubled type, and payment with and without a
// wallet.
class CurrencyItemsTest : public Testing::ItemsTest {};

TEST_F(CurrencyItemsTest, TheStoreIsTheKeyTableAndTheUiTableOfTheCurrencies) {
    const CurrencyItems* store = CurrencyItems::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetKey(CurrencyType::SkipTickets), "currency_skip_tickets");
    EXPECT_EQ(store->GetKey(CurrencyType::Bones), "currency_bones");
    // A type or key outside the table gives an empty optional and no log line, so callers have to
    // check the result before using it.
    EXPECT_EQ(store->GetKey(CurrencyType::None), std::nullopt);
    EXPECT_EQ(store->GetCurrencyType("currency_bones"), CurrencyType::Bones);
    EXPECT_EQ(store->GetCurrencyType("collectable_wood"), std::nullopt);
    EXPECT_FLOAT_EQ(store->ShowBonesBarDuration(), 3);

    const Inventory::CurrencyItemData* bones = CurrencyItems::GetData(CurrencyType::Bones);
    ASSERT_NE(bones, nullptr);
    // Both lookups lead to the same record in the store and not to copies, so comparing pointers
    // is enough here and in the line below.
    EXPECT_EQ(bones, CurrencyItems::GetData("currency_bones"));
    EXPECT_EQ(store->GetCurrencyUiData(CurrencyType::Bones), bones);
    EXPECT_EQ(store->GetCurrencyUiData(CurrencyType::None), nullptr);
    EXPECT_EQ(bones->CurrencyBarShowType(), Inventory::CurrencyBarShowType::CurrencyChange);
    EXPECT_EQ(bones->CurrencyBarAvailableType(), Inventory::CurrencyBarAvailableType::AfterShop);
    EXPECT_FLOAT_EQ(bones->ShowOnChangeDuration(), 2);
    EXPECT_EQ(bones->AnnouncerAnchoredPosition(), glm::vec3(0, 40, 0));
    // Without a notification icon of its own a currency shows its icon.
    EXPECT_EQ(bones->NotificationIcon(), bones->Icon());
    EXPECT_TRUE(Logs().empty());
}

TEST_F(CurrencyItemsTest, ASecondRecordOfACurrencyTypeIsLeftOutWithOneErrorLine) {
    // A store of its own, filled by hand, keeps the doubled type out of the shared instance that
    // other tests read.
    auto store = std::make_unique<CurrencyItems>();
    store->items = {{"currency_tickets", {}}, {"currency_more_tickets", {}}, {"currency_bones", {}}};
    store->items[0].value.currencyType = CurrencyType::SkipTickets;
    store->items[1].value.currencyType = CurrencyType::SkipTickets;
    store->items[2].value.currencyType = CurrencyType::Bones;
    EXPECT_EQ(store->GetKey(CurrencyType::SkipTickets), "currency_tickets");
    // The first record wins in both directions: the type leads to the first key, and the second
    // key leads to no type at all, so the wallet cannot book under it.
    EXPECT_EQ(store->GetCurrencyType("currency_more_tickets"), std::nullopt);
    EXPECT_EQ(store->GetKey(CurrencyType::Bones), "currency_bones");
    // Three lookups have run by now, so a single line also shows that the error is not repeated
    // with each of them.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("currency_more_tickets is a second record of the currency SkipTickets"), 1);
    // The item is still an item of the store.
    EXPECT_NE(store->TryCreateInstance("currency_more_tickets", 1, "", false), nullptr);
}

TEST_F(CurrencyItemsTest, ACurrencyItemOfferedToThePlayerPaysTheWalletWithThePlacement) {
    Persistence::StorageSavings savings;
    Core::Currency::CurrencyManager manager(CurrencyItems::Instance(), &savings);
    Engine::DI::DiContainer application;
    application.BindInstance<Core::Currency::CurrencyManager>(&manager);
    // The payment takes no wallet argument and looks it up here when it runs, so the container has
    // to be set before the action is called.
    Core::GameExtensions::SetApplicationContainer(&application);
    std::vector<std::string> placements;
    Engine::Subscription subscription = manager.GetModel().OnCurrencyChanged.Subscribe(
        [&](const std::string& key, int total, int change, const std::string& placement) {
            placements.push_back(key + " " + std::to_string(total) + " " + std::to_string(change) + " " + placement);
        });

    // Extra save data is passed in on purpose: a currency item drops it and reports none.
    auto bones = Create<Currency::BackpackCurrencyItem>("currency_bones", 7, "{\"ignored\":true}");
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bones->AdditionalSaveData(), "");
    Inventory::IBackpackItem::AddItemAction pay = bones->CustomAddItemAction();
    ASSERT_TRUE(pay);
    bones.reset();  // the action holds no reference to the item
    pay("zombie_killed");
    // The wallet starts at 0, so the new total and the change are both 7, and the placement
    // arrives as it was given to the action.
    EXPECT_EQ(placements, std::vector<std::string>{"currency_bones 7 7 zombie_killed"});
    EXPECT_EQ(manager.GetModel().GetAmount(CurrencyType::Bones), 7);
    // Every other kind is stored as it is.
    EXPECT_FALSE(Create<Inventory::IBackpackItem>("collectable_wood")->CustomAddItemAction());
    // The container and the manager are locals of this test. Clearing the global pointer keeps
    // later tests from reaching them after they are gone, and the next test relies on there being
    // no wallet.
    Core::GameExtensions::SetApplicationContainer(nullptr);
}

// The item offers its action even when no wallet exists, and the lack shows only when the action
// runs. It then logs the amount and the key instead of failing, so the log tells what was not
// paid.
TEST_F(CurrencyItemsTest, WithoutAWalletACurrencyItemPaysNothingAndLogsOneError) {
    auto tickets = Create<Currency::BackpackCurrencyItem>("currency_skip_tickets", 2);
    tickets->CustomAddItemAction()("reward");
    EXPECT_EQ(CountLogsContaining("no wallet to pay 2 currency_skip_tickets"), 1);
}

}  // namespace
