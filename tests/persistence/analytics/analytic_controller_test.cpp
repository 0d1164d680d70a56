// AnalyticController: currency changes as resource movements, spell changes
// as book_skill events, and what it attaches and removes.
#include "persistence/analytics_controller/analytic_controller.hpp"

#include <gtest/gtest.h>

#include "inventory/currency/currency_manager.hpp"
#include "persistence/analytics/analytics_fixture.hpp"
#include "skills/spells_manager.hpp"

namespace {

using Inventory::CurrencyType;
using nlohmann::json;
using Persistence::AnalyticController;

// Knows a single currency, Bones, and maps it the same way in both directions. Every other type or
// key gives an empty optional.
class Keys : public Core::Currency::IItems {
public:
    std::optional<std::string> GetKey(CurrencyType type) const override {
        return type == CurrencyType::Bones ? std::optional<std::string>("currency_bones") : std::nullopt;
    }
    std::optional<CurrencyType> GetCurrencyType(const std::string& key) const override {
        return key == "currency_bones" ? std::optional<CurrencyType>(CurrencyType::Bones) : std::nullopt;
    }
};

// Holds the currency manager that the controllers under test listen to. Each test makes its own
// spells manager and controller, declared in that order, so that the controller is destroyed
// first, while the objects it has handlers on still exist.
class AnalyticControllerTest : public Testing::Analytics::AnalyticsTest {
protected:
    // The flag is read when a controller is created and decides whether it follows the spell
    // events at all.
    static Skills::SpellsConfig Spells(bool isEnabled) {
        Skills::SpellsConfig config;
        config.isEnabled = isEnabled;
        return config;
    }
    void AddBones(int amount, const std::string& placement) {
        currency_.GetCurrencyController().AddCurrency(CurrencyType::Bones, amount, placement);
    }
    static Skills::SpellInfo FireSpell(int level) {
        Skills::SpellInfo spell;
        spell.skill = {Skills::SkillType::SpellsWeaponsFire, level};
        spell.spellConfig.category = Skills::SpellCategory::Weapons;
        return spell;
    }
    // Raises the controller's events directly, without equipping anything. The same spell goes to
    // all three, at level 2 for the first two and at level 3 for the upgrade, so the level sent
    // shows which state each handler saw.
    static void RaiseEverySpellEvent(Skills::SpellsManager& spells) {
        Skills::SpellInfo spell = FireSpell(2);
        spells.GetSpellsController().OnSpellEquipped.Raise(&spell);
        spells.GetSpellsController().OnSpellUnequipped.Raise(&spell);
        spell.skill.level = 3;
        spells.GetSpellsController().OnSpellUpgraded.Raise(&spell, "spell_book");
    }

    // Must stay above currency_, which takes its address: members are built in the order of
    // declaration and destroyed in reverse.
    Keys keys_;
    Core::Currency::CurrencyManager currency_{&keys_, nullptr};
};

TEST_F(AnalyticControllerTest, CurrencyChangesBecomeResourceMovements) {
    Skills::SpellsManager spells(Spells(false));
    // The spells are off here, so only the currency handler can produce events.
    AnalyticController controller(&currency_, &spells);
    struct Case {
        int amount;
        const char* placement;
        const char* movement;  // none: nothing sent
        int sentAmount;
        int total;
    };
    // The cases share one wallet, so their order matters: 0 + 10 = 10, then 10 - 5 = 5, then 0
    // leaves 5. The amount is sent without its sign, and a change of 0 counts as an outcome. The
    // last gift does reach the wallet, but without a placement it sends nothing.
    const Case cases[] = {
        {10, "zombie_killed", "income", 10, 10},
        {-5, "ability_bought", "outcome", 5, 5},
        {0, "refund", "outcome", 0, 5},
        {3, "", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        const std::size_t before = Events().size();
        AddBones(c.amount, c.placement);
        std::vector<json> events = Events();
        if (c.movement == nullptr) {
            EXPECT_EQ(events.size(), before);
            continue;
        }
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back()["eventName"], "resource_movement");
        const json info = json::parse(events.back()["param1Str"].get<std::string>());
        EXPECT_EQ(info["movement"], c.movement);
        EXPECT_EQ(info["amount"], c.sentAmount);
        EXPECT_EQ(info["amountTotal"], c.total);
        EXPECT_EQ(info["resource"], "currency_bones");
        EXPECT_EQ(info["placement"], c.placement);
    }
}

TEST_F(AnalyticControllerTest, SpellChangesBecomeBookSkillEvents) {
    Skills::SpellsManager spells(Spells(true));
    AnalyticController controller(&currency_, &spells);
    RaiseEverySpellEvent(spells);
    std::vector<json> events = Events();
    // One event for each Raise, in the same order.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["eventName"], "book_skill_equipped");
    EXPECT_EQ(events[0]["param1Int"], 2);
    EXPECT_EQ(events[0]["param1Str"], R"({"skillCategory":"weapons","skillName":"spells_weapons_fire"})");
    EXPECT_EQ(events[1]["eventName"], "book_skill_unequipped");
    EXPECT_EQ(events[2]["eventName"], "book_skill_upgraded");
    EXPECT_EQ(events[2]["param1Int"], 3);
    EXPECT_EQ(events[2]["param1Str"],
              R"({"skillCategory":"weapons","skillName":"spells_weapons_fire","source":"spell_book"})");
    // The second text parameter carries the general info, here with the level name used outside
    // any level.
    EXPECT_EQ(json::parse(events[2]["param2Str"].get<std::string>())["levelName"], "between_levels");
}

TEST_F(AnalyticControllerTest, WithTheSpellsModelOffAtCreationSpellsAreNotFollowed) {
    Skills::SpellsManager spells(Spells(false));
    AnalyticController controller(&currency_, &spells);
    // Switching the model on afterwards does not attach anything.
    spells.model.isEnabled = true;
    RaiseEverySpellEvent(spells);
    EXPECT_TRUE(Events().empty());
    // A count of 0 shows that no handler was attached, and not merely that one stayed silent.
    EXPECT_EQ(spells.GetSpellsController().OnSpellEquipped.Count(), 0u);
}

TEST_F(AnalyticControllerTest, DisposeRemovesWhatTheControllerAdded) {
    Skills::SpellsManager spells(Spells(true));
    {
        AnalyticController controller(&currency_, &spells);
        // Switched off meanwhile: the handlers attached at creation still go.
        spells.model.isEnabled = false;
        controller.Dispose();
        // Checked while the controller still exists, so it is Dispose and not the destructor that
        // removed the handlers.
        EXPECT_EQ(spells.GetSpellsController().OnSpellUpgraded.Count(), 0u);
        EXPECT_EQ(currency_.GetModel().OnCurrencyChanged.Count(), 0u);
        controller.Dispose();  // twice is harmless
    }
    // A controller destroyed without Dispose leaves nothing behind either.
    spells.model.isEnabled = true;
    { AnalyticController controller(&currency_, &spells); }
    // A handler left behind by either controller would now send an event, so the empty list covers
    // both ways of going away.
    RaiseEverySpellEvent(spells);
    AddBones(1, "gift");
    EXPECT_TRUE(Events().empty());
}

}  // namespace
