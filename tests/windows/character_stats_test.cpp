// The character stats: the stat descriptions' popups, the three stat views
// over units built by code (a blocker double stands in for the armour),
// the panel, and the durability bar over a durability double.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/ui_main_character_renderer.hpp"
#include "combat/model/i_durability.hpp"
#include "core/architecture/game_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "skills/spells_manager.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/stats/durability_bar.hpp"
#include "units/stats/stat_data.hpp"
#include "units/stats/stats_items.hpp"
#include "units/stats/stats_visualisation.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Units::ArmorType;
using Units::CharacterStatType;

// A damage blocker with set values.
class BlockerDouble : public Units::UnitComponent<Units::BaseObject>, public Units::IDamageBlocker {
public:
    // The getters return armor and percent for whichever ArmorType is asked. The percent is a
    // fraction, so 0.3333 is shown as 33%. Neither writing a field nor calling AddArmor raises an
    // event; a test raises changed by hand.
    float armor = 0;
    float percent = 0;
    Engine::Event<ArmorType, float> changed;
    std::map<std::string, float> additional;

    std::map<std::string, float>& AdditionalArmor() override { return additional; }
    Engine::Event<ArmorType, float>& OnArmorCountChanged() override { return changed; }
    float GetArmorAmount(ArmorType) const override { return armor; }
    float GetBlockDamagePercent(ArmorType) const override { return percent; }
    void AddArmor(ArmorType, float amount) override { armor += amount; }
    int TryBlockDamage(int damage, std::span<const Units::ArmorDamageInfo>) override { return damage; }
    void AdditionalArmorUpdated() override {}
};

class DurabilityDouble : public Combat::IDurability {
public:
    float value = 1;
    Engine::Event<float> changed;
    float Durability() const override { return value; }
    Engine::Event<float>& OnDurabilityChanged() override { return changed; }
    void Dispose() override {}
    // Stores the value before raising the event, so a listener that reads Durability() meanwhile
    // gets the new one. Writing the field directly stays silent.
    void Set(float v) {
        value = v;
        changed.Raise(v);
    }
};

std::vector<std::pair<std::string, std::string>> Rows(const std::shared_ptr<const UI::IPopupInfo>& popup) {
    std::vector<std::pair<std::string, std::string>> rows;
    if (popup == nullptr || popup->Stats() == nullptr) return rows;
    for (const auto& stat : *popup->Stats())
        for (const auto& row : stat->GetStatInfo()) rows.push_back(row);
    return rows;
}

class CharacterStatsTest : public Testing::PlatformTest {
protected:
    // A health of 0 or less leaves out the health component, and a null blocker argument leaves
    // out the blocker; otherwise the caller gets the double back through that argument. Both must
    // be added before Spawn, which wakes and initialises the unit with the components listed by
    // then.
    Units::Enemy* UnitWith(float health, BlockerDouble** blocker = nullptr) {
        Testing::UnitBuilder<Units::Enemy> builder("Survivor");
        if (health > 0) builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = health;
        if (blocker != nullptr) {
            *blocker = builder.Add<BlockerDouble>();
            builder.unit->damageBlockComponentIfClothesEnabled = *blocker;
        }
        return builder.Spawn();
    }
    template <class V>
    V* View() {
        return Engine::GameObject::Create("View")->AddComponent<V>();
    }
    static Engine::UI::Text* Label() { return Engine::GameObject::Create("Label")->AddComponent<Engine::UI::Text>(); }
    static Engine::UI::Image* Fill() { return Engine::GameObject::Create("Fill")->AddComponent<Engine::UI::Image>(); }
};

TEST_F(CharacterStatsTest, TheGymLineShowsABoughtUpgradeAsAPlusOrAPercent) {
    struct Case {
        const char* key;
        float value;
        bool isPercent;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    const Case cases[] = {
        {"gym_health", 10, true, {{"Base", "120"}, {"Gym", "+10%"}}},
        {"gym_health", 25, false, {{"Base", "120"}, {"Gym", "+25"}}},
        {"gym_health", 0, true, {{"Base", "120"}}},
        {"", 10, true, {{"Base", "120"}}},  // no key, no upgrade
    };
    Units::Enemy* unit = UnitWith(120);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        // The upgrade is stored statically under its key, so the first three rows overwrite one
        // another: 10 percent, then a flat 25, then 0, which takes the Gym line away. The value is
        // shown as bought, +10%, not worked out as 12 of the 120 health.
        Progression::PlayerUpgradesHandler::SetSkillResultValue(c.key, CharacterStatType::Health, c.value, c.isPercent);
        Units::HealthStatData health;
        health.name = "Health";
        health.connectedSkill.key = c.key;
        auto popup = health.GetPopupInfo(unit);
        EXPECT_EQ(Rows(popup), c.rows);
        EXPECT_EQ(popup->Name(), "Health");
    }
}

TEST_F(CharacterStatsTest, TheArmourPopupRoundsTheBlockPercentHalvesToEven) {
    struct Case {
        bool hasBlocker;
        float armor, percent;
        std::string clothes, description;
    };
    const Case cases[] = {
        {true, 12.7f, 0.3333f, "+12", "Blocks 33%"},
        {true, 5, 0.125f, "+5", "Blocks 12%"},
        {true, 5, 0.135f, "+5", "Blocks 14%"},
        {true, 0, 0.5f, "+0", "Blocks 0%"},
        {false, 0, 0, "+0", "Blocks 0%"},
    };
    Units::ArmorStatData data;
    data.description = "Blocks {0}%";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description + " " + std::to_string(c.armor));
        BlockerDouble* blocker = nullptr;
        Units::Enemy* unit = UnitWith(0, c.hasBlocker ? &blocker : nullptr);
        if (blocker != nullptr) {
            blocker->armor = c.armor;
            blocker->percent = c.percent;
        }
        auto popup = data.GetPopupInfo(unit);
        EXPECT_EQ(Rows(popup), (std::vector<std::pair<std::string, std::string>>{{"Clothes", c.clothes}}));
        EXPECT_EQ(popup->Description(), c.description);
    }
}

TEST_F(CharacterStatsTest, SelectedCrowdDefenceSpellsAddTheirArmourOnlyWhileTheSpellsAreOn) {
    BlockerDouble* blocker = nullptr;
    Units::Enemy* unit = UnitWith(0, &blocker);
    blocker->armor = 10;
    blocker->percent = 0.2f;
    Units::ArmorStatData data;
    data.description = "{0}";
    auto* view = View<Units::DefaultArmorUiVisualisation>();
    view->armorBarText = Label();
    for (bool isOn : {false, true}) {
        SCOPED_TRACE(isOn);
        Skills::SpellsConfig config;
        config.isEnabled = isOn;
        Skills::SpellsManager spells(config);
        spells.GetSpellsController().selectedCrowdDefenceSkills = {{"Shield wall", 6.9f}};
        Engine::DI::DiContainer container;
        container.BindInstance<Skills::SpellsManager>(&spells);
        // The stat code reaches the spells manager through this static container. Manager and
        // container live for one pass of the loop, so the view is disposed and the container taken
        // out again before they go out of scope; otherwise the static pointer would dangle.
        Core::GameExtensions::SetContainer(&container);
        std::vector<std::pair<std::string, std::string>> rows{{"Clothes", "+10"}};
        // The spell's 6.9 shows as +6 in a row of its own, and the bar text adds it to the 10 of
        // the clothes to read 16. With the spells off, the selected spell counts for neither.
        if (isOn) rows.emplace_back("Shield wall", "+6");
        EXPECT_EQ(Rows(data.GetPopupInfo(unit)), rows);
        view->ConnectToCharacter(unit);
        EXPECT_EQ(view->armorBarText->text(), isOn ? "16" : "10");
        spells.GetSpellsController().selectedCrowdDefenceSkills.clear();
        spells.GetSpellsController().OnSelectedSkillsChanged.Raise();
        EXPECT_EQ(view->armorBarText->text(), "10");
        view->Dispose();
        Core::GameExtensions::SetContainer(nullptr);
    }
}

TEST_F(CharacterStatsTest, DamageAfterSpellBonusesIsRoundedUpButNotPastAFloatHair) {
    using Entry = Combat::SpellExtraDamage;
    struct Case {
        float damage;
        std::vector<Entry> entries;
        int shown;
    };
    const Case cases[] = {
        {20, {}, 20},
        {22, {{"fire", 1.1f, true}}, 25},                     // 24.2
        {20, {{"fire", 1.1f, true}}, 22},                     // 22.000002 in float
        {10, {{"bat", 2.5f, false}, {"rage", 2, true}}, 23},  // multipliers first: 22.5
        {7, {{"a", 0.5f, true}, {"b", 0.5f, true}}, 2},       // 1.75
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Units::DamageStatData::ApplySpellExtraDamage(c.damage, c.entries), c.shown);
    }
}

TEST_F(CharacterStatsTest, StatsItemsFindsItsEntriesAndAMissingTypeGivesNoPopup) {
    Units::StatsItems* items = Units::StatsItems::Instance();
    ASSERT_NE(items, nullptr);
    EXPECT_NE(items->GetStatData<Units::DamageStatData>(), nullptr);
    EXPECT_NE(items->GetStatData<Units::ArmorStatData>(), nullptr);
    // A type without an entry gives a null popup. The armour entry, in contrast, has to build its
    // popup even though no unit is passed.
    EXPECT_EQ(items->GetPopupInfoData(CharacterStatType::None, nullptr), nullptr);
    auto armor = items->GetPopupInfoData(CharacterStatType::DefaultArmor, nullptr);
    ASSERT_NE(armor, nullptr);
    EXPECT_EQ(armor->Name(), items->GetStatData<Units::ArmorStatData>()->Name());
}

TEST_F(CharacterStatsTest, ViewsFollowTheirCharacterUntilDestroyedAndAViewWithoutItsPartsStaysUnconnected) {
    BlockerDouble* blocker = nullptr;
    Units::Enemy* unit = UnitWith(300, &blocker);
    auto* health = unit->GetUnitComponent<Units::HealthUnitComponent>();
    auto* healthView = View<Units::HealthUiVisualisation>();
    healthView->healthBar = Fill();
    healthView->healthBarText = Label();
    auto* armorView = View<Units::DefaultArmorUiVisualisation>();
    armorView->armorBarText = Label();
    blocker->armor = 4.6f;
    auto* damageView = View<Units::DamageUiVisualisation>();
    damageView->damageText = Label();
    damageView->damageText->SetText("-");

    auto* rendererObject = Engine::GameObject::Create("Preview");
    auto* renderer = rendererObject->AddComponent<Behaviour::UiMainCharacterRenderer>();
    Testing::UnitBuilder<Units::MainCharacter> previewBuilder("Preview character");
    // No components are listed for the preview character, so the health view takes it as its
    // character but stays uninitialised. That state must not hinder the later connection to a unit
    // that has health.
    renderer->mainCharacter = previewBuilder.Spawn();
    auto* panel = rendererObject->AddComponent<Units::StatsVisualisationPanel>();
    panel->statsVisualisations = {healthView, armorView, damageView};
    panel->ShowWithInfo(renderer);
    EXPECT_FALSE(healthView->IsInitialized()) << "the preview has no health";
    EXPECT_EQ(healthView->Character(), renderer->MainCharacter());

    // Connecting again moves the views to the new unit. The damage view has its label, but this
    // unit gives it no weapon to read, and the untouched "-" shows that a failed connection writes
    // nothing.
    for (auto* view : std::vector<Units::BaseObjectStatsVisualisation*>{healthView, armorView, damageView})
        view->ConnectToCharacter(unit);
    EXPECT_TRUE(healthView->IsInitialized());
    EXPECT_TRUE(armorView->IsInitialized());
    EXPECT_FALSE(damageView->IsInitialized()) << "no holster, no weapon component";
    EXPECT_EQ(damageView->damageText->text(), "-");
    EXPECT_EQ(healthView->healthBarText->text(), "300/300");
    EXPECT_EQ(armorView->armorBarText->text(), "4");

    health->SetCurrentHealth(150);
    EXPECT_EQ(healthView->healthBarText->text(), "150/300");
    EXPECT_FLOAT_EQ(healthView->healthBar->fillAmount(), 0.5f);
    // The blocker's own armor is still 4.6, so the 9 can only come from the 9.8 that the event
    // carries.
    blocker->changed.Raise(ArmorType::Default, 9.8f);
    EXPECT_EQ(armorView->armorBarText->text(), "9");
    blocker->changed.Raise(ArmorType::Gas, 50);
    EXPECT_EQ(armorView->armorBarText->text(), "9") << "other armour types are ignored";

    armorView->ConnectToCharacter(unit);  // shown again: still one subscription
    EXPECT_EQ(blocker->changed.Count(), 1u);
    // The blocker and the health component outlive the views, so a handler left behind would run
    // on a destroyed view at the next change. The subscriber counts below show that destruction
    // removes them.
    Engine::DestroyImmediate(armorView->gameObject());
    Engine::DestroyImmediate(healthView->gameObject());
    Engine::DestroyImmediate(damageView->gameObject());
    EXPECT_EQ(blocker->changed.Count(), 0u);
    EXPECT_EQ(health->OnHealthCountChanged.Count(), 0u);
    health->SetCurrentHealth(10);  // nothing reaches the destroyed views
}

class DurabilityBarTest : public Testing::PlatformTest {
protected:
    Units::DurabilityBar* Bar(std::vector<float> thresholds, bool withFill = true) {
        Engine::GameObject* go = Engine::GameObject::Create("Bar");
        // Kept inactive while the image and the table are filled in, so that the bar wakes with
        // both in place. An empty table would bring the warning about the first threshold.
        go->SetActive(false);
        auto* bar = go->AddComponent<Units::DurabilityBar>();
        if (withFill) bar->durabilityFill = go->AddComponent<Engine::UI::Image>();
        // Each threshold is also written into the red part of its colour, so LookOf can read back
        // which entry was chosen: a red of 0.5 means the 0.5 entry.
        for (float t : thresholds) bar->durabilityToSprite.push_back({t, {nullptr, Engine::Color(t, 0, 0, 1)}});
        go->SetActive(true);
        return bar;
    }
    static float LookOf(Units::DurabilityBar* bar) { return bar->durabilityFill->color().r; }
};

// The thresholds run downwards, and the pick is the last one that is at least as large as the
// fill. 0.7 is within 1 but above 0.5, so it takes the look of 1; 0.5 equals its threshold and
// takes that one; 0.2 and 0 both end at 0.25.
TEST_F(DurabilityBarTest, TheLookIsTheLastThresholdTheFillIsNotAbove) {
    Units::DurabilityBar* bar = Bar({1, 0.5f, 0.25f});
    struct Case {
        float fill, look;
    };
    for (const Case c :
         {Case{1, 1}, Case{0.7f, 1}, Case{0.5f, 0.5f}, Case{0.3f, 0.5f}, Case{0.2f, 0.25f}, Case{0.0f, 0.25f}}) {
        SCOPED_TRACE(c.fill);
        bar->UpdateDurability(c.fill);
        EXPECT_FLOAT_EQ(bar->durabilityFill->fillAmount(), c.fill);
        EXPECT_FLOAT_EQ(LookOf(bar), c.look);
    }
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 0);
}

TEST_F(DurabilityBarTest, ATableNotStartingAtOneWarnsOnceAndAFullerBarKeepsItsLook) {
    Units::DurabilityBar* bar = Bar({0.9f, 0.5f});
    EXPECT_EQ(CountLogsContaining("does not begin at 1"), 1);
    // 0.6 lies between the two thresholds, so the bar takes the 0.9 look. The 1 that follows is
    // above both and matches no entry, which leaves that look in place.
    bar->UpdateDurability(0.6f);
    bar->UpdateDurability(1);
    EXPECT_FLOAT_EQ(LookOf(bar), 0.9f);
    Bar({});
    EXPECT_EQ(CountLogsContaining("does not begin at 1"), 2);
}

TEST_F(DurabilityBarTest, SetItemFollowsOneSourceAndNoSourceLetsGoAndShowsFull) {
    Units::DurabilityBar* bar = Bar({1, 0.5f, 0.25f});
    int raised = 0;
    Engine::Subscription counting = bar->OnDurabilityChanged.Subscribe([&] { ++raised; });
    DurabilityDouble first, second;
    // Written without an event, so SetItem itself has to read the current value to show 0.4.
    first.value = 0.4f;
    bar->SetItem(&first);
    EXPECT_FLOAT_EQ(bar->durabilityFill->fillAmount(), 0.4f);
    first.Set(0.3f);
    EXPECT_FLOAT_EQ(bar->durabilityFill->fillAmount(), 0.3f);
    bar->SetItem(&second);
    first.Set(0.1f);  // replaced: no longer followed
    EXPECT_FLOAT_EQ(bar->durabilityFill->fillAmount(), 1.0f);
    bar->SetItem(&first);
    bar->SetItem(nullptr);
    EXPECT_FLOAT_EQ(bar->durabilityFill->fillAmount(), 1.0f);
    first.Set(0.2f);  // the stale source moves nothing
    EXPECT_FLOAT_EQ(bar->durabilityFill->fillAmount(), 1.0f);
    EXPECT_EQ(first.changed.Count(), 0u);
    // The five are binding first, its change to 0.3, binding second, binding first again and
    // letting go. The changes of first to 0.1 and 0.2 came while it was not bound and do not
    // count.
    EXPECT_EQ(raised, 5);

    // The source outlives the bar here, so destroying the bar has to end the subscription, or the
    // later Set would call into a destroyed object.
    bar->SetItem(&second);
    Engine::DestroyImmediate(bar->gameObject());
    EXPECT_EQ(second.changed.Count(), 0u);
    second.Set(0.5f);

    Units::DurabilityBar* bare = Bar({1}, false);
    bare->SetItem(&first);
    EXPECT_EQ(first.changed.Count(), 0u) << "without a fill image nothing is bound";
}

}  // namespace
