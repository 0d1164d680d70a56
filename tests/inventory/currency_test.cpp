// The currency wallet: the change protocol, the per-type callbacks, saving
// and loading, and what an unknown type or key or a corrupt save does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/events/action.hpp"

namespace {

using Core::Currency::CurrencyManager;
using Core::Currency::Model;
using Inventory::CurrencyType;

// The two currencies; a third type has no record.
class KeyTable : public Core::Currency::IItems {
public:
    // The two lookups mirror each other for the two known currencies and give nullopt for the
    // rest. CurrencyType::None and "currency_gems" rely on that gap to reach the error path or to
    // stand for a retired key.
    std::optional<std::string> GetKey(CurrencyType type) const override {
        if (type == CurrencyType::SkipTickets) return "currency_skip_tickets";
        if (type == CurrencyType::Bones) return "currency_bones";
        return std::nullopt;
    }
    std::optional<CurrencyType> GetCurrencyType(const std::string& key) const override {
        if (key == "currency_skip_tickets") return CurrencyType::SkipTickets;
        if (key == "currency_bones") return CurrencyType::Bones;
        return std::nullopt;
    }
};

// Keeps what it is given; starts from a saved wallet of the test's choice.
class MemorySaving : public Inventory::ICurrencySaving {
public:
    // Load answers with this wallet however many saves came in, so a second manager on the same
    // object would start from it again and not from the last save. A test has to fill it before it
    // makes the manager.
    Inventory::CurrenciesSaveData saved;
    // One entry per Save call, oldest first: size() counts the writes and back() is the latest
    // wallet.
    std::vector<Inventory::CurrenciesSaveData> saves;

    void Save(const Inventory::CurrenciesSaveData& data) override { saves.push_back(data); }
    Inventory::CurrenciesSaveData Load() override { return saved; }
};

// Flattens a wallet into pairs in its stored order, so comparing two results checks the order of
// the keys as well as the amounts.
std::vector<std::pair<std::string, int>> Entries(const Inventory::CurrenciesSaveData& data) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& currency : data.currencies) entries.emplace_back(currency.currencyKey, currency.amount);
    return entries;
}

// Records every event of one wallet in the order raised.
class Recorder {
public:
    // The callbacks hold this, so a recorder must stay where it was built, and the wallet must not
    // change once the recorder is gone. The tests declare it after the manager, so it is destroyed
    // first, when no more changes follow.
    explicit Recorder(Model& model) {
        for (CurrencyType type : {CurrencyType::SkipTickets, CurrencyType::Bones}) {
            // The per-type callback gets only the new total, so its line carries neither key nor
            // change: adding 5 bones to an empty wallet records "type bones 5".
            model.SubscribeToCurrencyChangedEvent(
                type, Engine::Action<int>([this, type](int total) {
                    events.push_back("type " + Name(type) + " " + std::to_string(total));
                }));
            model.SubscribeToCurrencyZeroEvent(
                type, Engine::Action<>([this, type] { events.push_back("zero " + Name(type)); }));
        }
        changed_ = model.OnCurrencyChanged.Subscribe(
            [this](const std::string& key, int total, int change, const std::string& placement) {
                // The same addition recorded here reads key, total, change, placement: "changed
                // currency_bones 5 5 zombie_killed". A negative change keeps its sign.
                events.push_back("changed " + key + " " + std::to_string(total) + " " + std::to_string(change) + " " +
                                 placement);
            });
        byType_ = model.OnCurrencyChangedByType.Subscribe([this](CurrencyType type, int total, int change) {
            events.push_back("by type " + Name(type) + " " + std::to_string(total) + " " + std::to_string(change));
        });
    }

    std::vector<std::string> events;

private:
    // Anything but Bones becomes "tickets", which is enough because the constructor subscribes to
    // just these two types.
    static std::string Name(CurrencyType type) { return type == CurrencyType::Bones ? "bones" : "tickets"; }
    Engine::Subscription changed_;
    Engine::Subscription byType_;
};

// The manager takes pointers to both members. As fixture members they outlive a manager that is
// local to a test body.
class CurrencyTest : public Testing::PlatformTest {
protected:
    KeyTable table_;
    MemorySaving saving_;
};

// The second change goes in by key and the first by type, so the expected list also shows that
// both overloads raise the same sequence. The zero callback comes last, after both events have
// reported the total of 0.
TEST_F(CurrencyTest, OneChangeRaisesTheTypeCallbackThenBothEventsThenTheZeroCallbackThenSaves) {
    CurrencyManager manager(&table_, &saving_);
    Recorder recorder(manager.GetModel());
    manager.GetCurrencyController().AddCurrency(CurrencyType::Bones, 5, "zombie_killed");
    manager.GetCurrencyController().AddCurrency("currency_bones", -5, "ability_bought");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "type bones 5",
                                   "changed currency_bones 5 5 zombie_killed",
                                   "by type bones 5 5",
                                   "type bones 0",
                                   "changed currency_bones 0 -5 ability_bought",
                                   "by type bones 0 -5",
                                   "zero bones",
                               }));
    // Each of the two additions saved once. A currency spent down to 0 keeps its entry, so the
    // second save still lists it.
    ASSERT_EQ(saving_.saves.size(), 2u);
    EXPECT_EQ(Entries(saving_.saves[1]), (std::vector<std::pair<std::string, int>>{{"currency_bones", 0}}));
}

TEST_F(CurrencyTest, WalletEdgeCases) {
    struct Step {
        CurrencyType type;
        int amount;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::pair<std::string, int>> saved;  // after the last step
        int zeroEvents;
    };
    // The zero event depends on the total after a step, not on the path to it: 0 - 3 lands on -3
    // and raises nothing, while 0 + 0 lands on 0 and raises one. In the second case the later 3
    // bones join the existing entry, 2 + 3 = 5, which stays first.
    const Case cases[] = {
        {"spending more than there is goes below zero, without a zero event",
         {{CurrencyType::SkipTickets, -3}},
         {{"currency_skip_tickets", -3}},
         0},
        {"keys keep the order in which they first appeared",
         {{CurrencyType::Bones, 2}, {CurrencyType::SkipTickets, 1}, {CurrencyType::Bones, 3}},
         {{"currency_bones", 5}, {"currency_skip_tickets", 1}},
         0},
        {"adding 0 to an empty wallet stores 0 and is a zero",
         {{CurrencyType::SkipTickets, 0}},
         {{"currency_skip_tickets", 0}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A local saving and manager for each case hide nothing from the previous one; with the
        // fixture's saving_ the save count would run on across cases.
        MemorySaving saving;
        CurrencyManager manager(&table_, &saving);
        int zeroEvents = 0;
        // One callback serves both types, so the counter holds the zero events of the whole
        // wallet.
        auto onZero = Engine::Action<>([&] { ++zeroEvents; });
        manager.GetModel().SubscribeToCurrencyZeroEvent(CurrencyType::SkipTickets, onZero);
        manager.GetModel().SubscribeToCurrencyZeroEvent(CurrencyType::Bones, onZero);
        for (const Step& step : c.steps) manager.GetCurrencyController().AddCurrency(step.type, step.amount, "test");
        // One save per step, so the step that adds 0 is written too.
        ASSERT_EQ(saving.saves.size(), c.steps.size());
        EXPECT_EQ(Entries(saving.saves.back()), c.saved);
        EXPECT_EQ(zeroEvents, c.zeroEvents);
    }
}

TEST_F(CurrencyTest, TheAmountOfACurrencyNeverTouchedIsZeroAndMakesNoEntry) {
    CurrencyManager manager(&table_, &saving_);
    // Reading must not create an entry, otherwise a mere look at the amount would add a 0 row to
    // the next save.
    EXPECT_EQ(manager.GetModel().GetAmount(CurrencyType::Bones), 0);
    EXPECT_TRUE(manager.GetModel().Currencies().empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(CurrencyTest, AnUnsubscribedCallbackIsNotCalled) {
    CurrencyManager manager(&table_, &saving_);
    int calls = 0;
    // Kept in a variable because unsubscribing takes the same Action that was subscribed.
    auto callback = Engine::Action<int>([&](int) { ++calls; });
    manager.GetModel().SubscribeToCurrencyChangedEvent(CurrencyType::Bones, callback);
    manager.GetCurrencyController().AddCurrency(CurrencyType::Bones, 1, "p");
    manager.GetModel().UnsubscribeFromCurrencyChangedEvent(CurrencyType::Bones, callback);
    manager.GetCurrencyController().AddCurrency(CurrencyType::Bones, 1, "p");
    // The wallet went to 1 and then to 2, but the second change came after the unsubscribe, so the
    // count stays at 1.
    EXPECT_EQ(calls, 1);
}

TEST_F(CurrencyTest, ASavedWalletLoadsEveryKeyAndKeepsOnesTheTableNoLongerKnows) {
    // "currency_gems" has no type in KeyTable. It must still survive the next save, or the
    // player's 3 gems would be lost by a change to another currency.
    saving_.saved.currencies = {{"currency_bones", 7}, {"currency_gems", 3}};
    CurrencyManager manager(&table_, &saving_);
    EXPECT_EQ(manager.GetModel().GetAmount(CurrencyType::Bones), 7);
    manager.GetCurrencyController().AddCurrency(CurrencyType::SkipTickets, 1, "p");
    // A save writes the whole wallet: the loaded rows in their loaded order, then the newly
    // touched key at the end.
    EXPECT_EQ(Entries(saving_.saves.back()),
              (std::vector<std::pair<std::string, int>>{
                  {"currency_bones", 7}, {"currency_gems", 3}, {"currency_skip_tickets", 1}}));
}

TEST_F(CurrencyTest, ATypeOrKeyWithoutARecordLogsOneErrorAndChangesNothing) {
    CurrencyManager manager(&table_, &saving_);
    Recorder recorder(manager.GetModel());
    manager.GetCurrencyController().AddCurrency(CurrencyType::None, 4, "p");
    // The error counts here are running totals, so each call below adds exactly one.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    manager.GetCurrencyController().AddCurrency("currency_gems", 4, "p");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    // Asking for the amount of a type without a record also logs, unlike asking for a known type
    // that was never touched; both answer 0.
    EXPECT_EQ(manager.GetModel().GetAmount(CurrencyType::None), 0);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(saving_.saves.empty());
    EXPECT_TRUE(manager.GetModel().Currencies().empty());
}

// The ads spend a ticket as an addition of -1 with the ad place.
TEST_F(CurrencyTest, ASpentSkipTicketIsAChangeWithTheAdPlace) {
    CurrencyManager manager(&table_, &saving_);
    Recorder recorder(manager.GetModel());
    manager.GetCurrencyController().AddCurrency(Inventory::CurrencyItem(CurrencyType::SkipTickets, 2), "gift");
    EXPECT_EQ(manager.GetModel().GetAmount(CurrencyType::SkipTickets), 2);
    manager.GetCurrencyController().AddCurrency(CurrencyType::SkipTickets, -1, "ad_rewarded_revive");
    EXPECT_EQ(manager.GetModel().GetAmount(CurrencyType::SkipTickets), 1);
    // The spend leaves 2 - 1 = 1, so no zero callback follows and the by-type event is the last
    // line, with the keyed event just before it.
    EXPECT_EQ(recorder.events.back(), "by type tickets 1 -1");
    EXPECT_EQ(recorder.events[recorder.events.size() - 2], "changed currency_skip_tickets 1 -1 ad_rewarded_revive");
}

// The wallet saved under "currency" by the storage savings.
TEST_F(CurrencyTest, TheWalletIsSavedUnderCurrencyInTheEngineForm) {
    Persistence::StorageSavings savings;
    {
        CurrencyManager manager(&table_, &savings);
        manager.GetCurrencyController().AddCurrency(CurrencyType::SkipTickets, 2, "p");
        manager.GetCurrencyController().AddCurrency(CurrencyType::Bones, 40, "p");
    }
    // The text is compared whole, so the order of the rows and of the fields within a row is part
    // of the expected format.
    EXPECT_EQ(
        Persistence::CustomPrefs::GetString("currency", ""),
        R"({"currencies":[{"currencyKey":"currency_skip_tickets","amount":2},{"currencyKey":"currency_bones","amount":40}]})");
    // The first manager is already gone, so these amounts can reach the new one only through the
    // savings.
    CurrencyManager reloaded(&table_, &savings);
    EXPECT_EQ(reloaded.GetModel().GetAmount(CurrencyType::Bones), 40);
    EXPECT_EQ(reloaded.GetModel().GetAmount(CurrencyType::SkipTickets), 2);
}

TEST_F(CurrencyTest, ASavedWalletThatDoesNotReadGivesAnEmptyWalletAndOneError) {
    // The JSON breaks off in the middle of a row, so no part of it can be taken over.
    Persistence::CustomPrefs::SetString("currency", "{\"currencies\":[{\"currencyKey\":");
    Persistence::StorageSavings savings;
    CurrencyManager manager(&table_, &savings);
    EXPECT_TRUE(manager.GetModel().Currencies().empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    // The unreadable value stays until the wallet changes.
    EXPECT_EQ(Persistence::CustomPrefs::GetString("currency", ""), "{\"currencies\":[{\"currencyKey\":");
}

}  // namespace
