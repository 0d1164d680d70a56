// Currency on kill: zombies built by code whose runtime components pay the
// wallet when they die, and the currency bars' announcers over the player.
#include "inventory/currency_on_kill/currency_on_kill.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "fixtures/currency_views.hpp"
#include "inventory/currency_on_kill/currency_on_kill_announcer_controller.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/currency/currency_bar_controller.hpp"
#include "units/characters_container.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Inventory::CurrencyItem;
using Inventory::CurrencyOnKillConfig;
using Inventory::CurrencyOnKillOverride;
using Inventory::CurrencyType;

// An override counts when it is of the right class and names a currency. In the other cases the
// authored 5 Bones must stay as they are.
TEST(CurrencyOnKillConfigTest, AnOverrideNamingACurrencyReplacesTheAuthoredItem) {
    struct Case {
        const char* name;
        std::shared_ptr<Units::IOverridingData> data;
        // The item the configuration should report once the data has been applied.
        CurrencyItem paid;
    };
    // The type None row carries the amount 9 to show that such an override is dropped whole: the
    // result is 5 Bones, not 9 Bones.
    const Case cases[] = {
        {"none", nullptr, {CurrencyType::Bones, 5}},
        {"Bones 3",
         std::make_shared<CurrencyOnKillOverride>(CurrencyItem(CurrencyType::Bones, 3)),
         {CurrencyType::Bones, 3}},
        {"type None",
         std::make_shared<CurrencyOnKillOverride>(CurrencyItem(CurrencyType::None, 9)),
         {CurrencyType::Bones, 5}},
        {"another class",
         std::make_shared<Character::Components::Health::HealthOverridingData>(),
         {CurrencyType::Bones, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new configuration per case, so an override applied in one row cannot leak into the
        // next.
        CurrencyOnKillConfig config(CurrencyItem(CurrencyType::Bones, 5));
        config.TryApplyOverridingData(c.data.get());
        EXPECT_EQ(config.CurrencyItem().currencyType, c.paid.currencyType);
        EXPECT_EQ(config.CurrencyItem().amount, c.paid.amount);
        // The data handed out for restoring holds the authored item and not the current one. In
        // the Bones 3 row the configuration reports 3 while this still says 5.
        auto restore = std::dynamic_pointer_cast<CurrencyOnKillOverride>(config.GetCurrentOverridingData({}));
        ASSERT_NE(restore, nullptr);
        EXPECT_EQ(restore->currencyItem.amount, 5) << "restoring gives the authored item";
        // The declared type stays that of the currency override, even after null or data of
        // another class was passed in.
        EXPECT_EQ(config.OverridingDataType(), std::type_index(typeid(CurrencyOnKillOverride)));
    }
}

// The scene's main-unit UI container, bound in the scene container: the
// player's unit UI holder while the test says the player has one.
class MainUnitUi : public Units::IMainUnitUiContainer {
public:
    // The announcers are reached through the unit UI, so these tests get by without a player unit.
    Units::IUnit* Unit() const override { return nullptr; }
    // The flag is read on each call, so a test can take the player's UI away and give it back
    // between two kills without binding anything again.
    Units::IUnitUi* UnitUi() const override { return hasPlayerUi ? holder.Get() : nullptr; }

    Engine::Ref<Behaviour::UnitObjectUi> holder;
    bool hasPlayerUi = true;
};

class CurrencyOnKillTest : public Testing::CurrencyViewsFixture {
protected:
    void SetUp() override {
        // The base comes first because the element helper and the container used below belong to
        // it.
        CurrencyViewsFixture::SetUp();
        Engine::GameObject* go = Element("PlayerAnnouncers");
        announcers = go->AddComponent<UI::CurrencyAnnouncerContainer>();
        // The container is its own parent for announcers, so what it shows hangs directly under
        // this object.
        announcers->announcerParent = go->transform();
        mainUnitUi.holder = go->AddComponent<Behaviour::UnitObjectUi>();
        mainUnitUi.holder->currencyAnnouncerContainer = announcers;
        // Switched on last, after its references are wired, so whatever runs on activation finds
        // them set.
        go->SetActive(true);
        // The container is given a pointer to a fixture member and does not own it, so the binding
        // must not be used once the fixture is gone.
        container->BindInstance<Units::IMainUnitUiContainer>(&mainUnitUi);
    }

    // A zombie with health, damage intake, a death and the payment.
    Units::Enemy* Zombie(std::shared_ptr<CurrencyOnKillConfig> config) {
        Testing::UnitBuilder<Units::Enemy> builder("Zombie");
        builder.unit->unitType = Units::UnitType::Zombie;
        // With 10 health a single hit of 50 kills, and the tests treat one Hit as one kill.
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 10;
        // The hit animation and the death preset are both off, so the kill runs on health, damage
        // and death alone.
        builder.Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
        builder.Add<Units::DeathUnitComponent>()->shouldApplyDeathPreset = false;
        // Set before Spawn, because the payment component is built from the configuration at that
        // point. The pointer is shared, so one configuration can serve several zombies and later
        // changes to it reach the next one.
        builder.unit->unitRuntimeComponentsConfigs = Units::BaseObject::RuntimeComponentConfigs{std::move(config)};
        return builder.Spawn();
    }
    static void Hit(Units::Enemy* zombie, int damage) {
        // The third argument is the hit's owner. It is null, so the kills in this fixture have no
        // killer and must pay all the same.
        Units::DamageableInfo info(damage, false, nullptr, zombie->GetCenterPosition(), {0, 0, 1}, 1.0f, nullptr);
        zombie->GetUnitComponent<Units::DamageableUnitComponent>()->TryDealDamage(info);
    }
    // Makes a live copy of the bar's template and a controller on the fixture's wallet. The caller
    // owns the controller, while the wallet is just borrowed and has to outlive it.
    std::unique_ptr<UI::CurrencyBarController> Bar(const char* path, CurrencyType type) {
        auto* bar = Engine::Instantiate(Engine::Resources::LoadTemplate(path))->GetComponent<UI::CurrencyBar>();
        return std::make_unique<UI::CurrencyBarController>(bar, wallet.get(), type,
                                                           Inventory::CurrencyBarShowType::None, false);
    }

    Engine::Ref<UI::CurrencyAnnouncerContainer> announcers;
    MainUnitUi mainUnitUi;
};

// The payment belongs to the death and not to health reaching 0, so repeated writes of 0 must not
// pay again.
TEST_F(CurrencyOnKillTest, EachKillPaysOnceWhoeverMadeItAndWhateverHealthWritesFollow) {
    std::vector<std::string> added;
    Engine::Subscription follow =
        Inventory::CurrencyOnKillComponent::OnCurrencyAdded().Subscribe([&](CurrencyType type, int amount) {
            // Type and amount go into one string, so a single comparison of the list checks what
            // was paid, how much and how often.
            added.push_back(std::string(Engine::EnumName(type)) + " " + std::to_string(amount));
        });
    auto config = std::make_shared<CurrencyOnKillConfig>(CurrencyItem(CurrencyType::Bones, 4));
    Units::Enemy* zombie = Zombie(config);
    Hit(zombie, 50);  // no killer: paid all the same
    auto* health = zombie->GetUnitComponent<Units::HealthUnitComponent>();
    // Four attempts at a second payment follow the kill: writing 0 again, hitting the dead zombie,
    // raising health to 5 and dropping it back to 0.
    health->SetCurrentHealth(0);
    Hit(zombie, 50);
    health->SetCurrentHealth(5);
    health->SetCurrentHealth(0);
    // Still the 4 Bones of the first death. The list below shows that listeners were told once as
    // well.
    EXPECT_EQ(Amount(CurrencyType::Bones), 4);
    EXPECT_EQ(added, (std::vector<std::string>{"Bones 4"}));

    // Overridden before the next spawn: the rebuilt component pays the override.
    config->TryApplyOverridingData(CurrencyOnKillOverride(CurrencyItem(CurrencyType::Bones, 3)).Clone().get());
    Units::Enemy* second = Zombie(config);
    Hit(second, 50);
    // The second zombie shares the configuration but spawned after the override, so it adds 3 to
    // the 4 already there.
    EXPECT_EQ(Amount(CurrencyType::Bones), 7);
}

TEST_F(CurrencyOnKillTest, WithoutAWalletAKillPaysNothingAndTellsNothing) {
    // Without the application container the payment has no way to reach a wallet. It has to be
    // cleared before the kill, which is when the payment is made.
    Core::GameExtensions::SetApplicationContainer(nullptr);
    int told = 0;
    Engine::Subscription follow =
        Inventory::CurrencyOnKillComponent::OnCurrencyAdded().Subscribe([&](CurrencyType, int) { ++told; });
    Hit(Zombie(std::make_shared<CurrencyOnKillConfig>(CurrencyItem(CurrencyType::Bones, 4))), 50);
    EXPECT_EQ(told, 0);
    // The wallet itself still lives in the fixture, so its untouched amount can be read even
    // though the kill could not find it.
    EXPECT_EQ(Amount(CurrencyType::Bones), 0);
}

// Both announcers hear of the same gains. Each must pick out its own currency, and showing one
// also needs a player UI at that moment.
TEST_F(CurrencyOnKillTest, OnlyTheBarOfThePaidCurrencyAnnouncesAndOnlyOverAPlayerUi) {
    auto bones = Bar("ui/currency/BonesBar", CurrencyType::Bones);
    auto tickets = Bar("ui/currency/SkipTicketsBar", CurrencyType::SkipTickets);
    // Declared after the bars they point to, so they are destroyed before them.
    Inventory::CurrencyOnKillAnnouncerController bonesAnnouncer(bones.get());
    Inventory::CurrencyOnKillAnnouncerController ticketsAnnouncer(tickets.get());

    Hit(Zombie(std::make_shared<CurrencyOnKillConfig>(CurrencyItem(CurrencyType::Bones, 2))), 50);
    // One gain of Bones gives one announcement on the matching bar, none on the other, and one
    // announcer shown over the player.
    EXPECT_EQ(bonesAnnouncer.AnnouncedGains(), 1);
    EXPECT_EQ(ticketsAnnouncer.AnnouncedGains(), 0);
    EXPECT_EQ(announcers->ShownCount(), 1u);

    mainUnitUi.hasPlayerUi = false;
    Hit(Zombie(std::make_shared<CurrencyOnKillConfig>(CurrencyItem(CurrencyType::Bones, 2))), 50);
    // The wallet goes from 2 to 4 while the announced count below stays at 1: payment and
    // announcement are separate, and a missing UI stops just the second.
    EXPECT_EQ(Amount(CurrencyType::Bones), 4) << "paid without a player UI";
    EXPECT_EQ(bonesAnnouncer.AnnouncedGains(), 1);

    // The UI is put back before the disposal. Otherwise the count could stay at 1 for want of a UI
    // and prove nothing about Dispose.
    mainUnitUi.hasPlayerUi = true;
    bonesAnnouncer.Dispose();
    Hit(Zombie(std::make_shared<CurrencyOnKillConfig>(CurrencyItem(CurrencyType::Bones, 2))), 50);
    EXPECT_EQ(bonesAnnouncer.AnnouncedGains(), 1) << "a disposed announcer follows nothing";
}

// The sample's zombies carry their payment on their templates; each copy
// of a template holds a configuration of its own.
TEST_F(CurrencyOnKillTest, TemplatesAuthorThePaymentAndEachCopyOverridesItsOwn) {
    for (const char* path : {"units/ZombieWithClaws", "units/ZombieWithAxe", "units/RingZombie"}) {
        SCOPED_TRACE(path);
        // Read from the template itself, without making a copy, so these are the authored values.
        auto* unit = Engine::Resources::LoadTemplate(path)->GetComponent<Units::Enemy>();
        ASSERT_NE(unit, nullptr);
        // The list is optional, so its presence is asserted before its size and first entry are
        // read.
        ASSERT_TRUE(unit->unitRuntimeComponentsConfigs);
        ASSERT_EQ(unit->unitRuntimeComponentsConfigs->size(), 1u);
        const auto* config =
            dynamic_cast<const CurrencyOnKillConfig*>(unit->unitRuntimeComponentsConfigs->front().get());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->CurrencyItem().currencyType, CurrencyType::Bones);
        EXPECT_EQ(config->CurrencyItem().amount, 1);
    }

    auto* original = Engine::Resources::LoadTemplate("units/RingZombie")->GetComponent<Units::Enemy>();
    // Both copies are made before the override, so the check on the second one shows separate
    // configurations and not just a later copy.
    Units::Enemy* first = Engine::Instantiate(original);
    Units::Enemy* second = Engine::Instantiate(original);
    // The override goes in as a cloned object in a list, and the unit has to match it to the
    // configuration it is meant for.
    first->TryOverrideRuntimeComponentConfigs({CurrencyOnKillOverride(CurrencyItem(CurrencyType::Bones, 7)).Clone()});
    // Hands back the unit's own configuration, shared and not copied. The zombie killed at the end
    // therefore pays from the very object that was overridden.
    const auto configOf = [](const Units::Enemy* unit) {
        return std::dynamic_pointer_cast<CurrencyOnKillConfig>(unit->unitRuntimeComponentsConfigs->front());
    };
    EXPECT_EQ(configOf(first)->CurrencyItem().amount, 7);
    EXPECT_EQ(configOf(second)->CurrencyItem().amount, 1) << "the other copy keeps its own";
    // The template must keep its 1, or copies made from it later would start with 7.
    EXPECT_EQ(configOf(original)->CurrencyItem().amount, 1) << "the template keeps its own";

    // The overridden copy's configuration pays its override on a kill.
    Hit(Zombie(configOf(first)), 50);
    EXPECT_EQ(Amount(CurrencyType::Bones), 7);
}

// A bad entry must stop the load with an error a content author can act on, one that gives the
// template file, the field and the cause.
TEST_F(CurrencyOnKillTest, BadConfigurationsInATemplateAreContentErrorsNamingTheEntry) {
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_currency_on_kill");
    struct Case {
        const char* file;
        const char* message;
    };
    // The second row names a class that does exist in code. It is override data and not a
    // configuration, so it has to be refused like an unknown name.
    const Case cases[] = {
        {"UnknownConfigType", "unknown record type Inventory.NoSuchConfig"},
        {"OverridingDataAsConfig", "unknown record type Inventory.CurrencyOnKillOverride"},
        {"UnknownConfigField", "unknown field"},
        {"UnknownCurrency", "unknown enum member Gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A try block, because the message is checked and not just the throw. An exception of
        // another type is not caught here and fails the test.
        try {
            Engine::Resources::LoadTemplate(c.file);
            // Reached when the load succeeds, which would otherwise let the row pass without a
            // single check.
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(std::string("templates/") + c.file + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find("unitRuntimeComponentsConfigs"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // This template of the same folder has to load, which also shows that the errors above come
    // from their content and not from the content root.
    auto* none = Engine::Resources::LoadTemplate("NoConfigs")->GetComponent<Units::Enemy>();
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->unitRuntimeComponentsConfigs) << "null leaves the list absent";
}

// A payment below 0 would take currency on a kill: an authored one is
// logged and pays nothing, an override is logged and ignored.
TEST_F(CurrencyOnKillTest, APaymentBelowZeroNeverTakesCurrency) {
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_currency_on_kill");
    auto* authored = Engine::Resources::LoadTemplate("NegativeAmount")->GetComponent<Units::Enemy>();
    ASSERT_NE(authored, nullptr);
    // Taken from the template as it was loaded: the negative amount survives loading and is dealt
    // with when the kill is paid.
    auto negative = std::dynamic_pointer_cast<CurrencyOnKillConfig>(authored->unitRuntimeComponentsConfigs->front());
    ASSERT_NE(negative, nullptr);
    int told = 0;
    Engine::Subscription follow =
        Inventory::CurrencyOnKillComponent::OnCurrencyAdded().Subscribe([&](CurrencyType, int) { ++told; });
    Hit(Zombie(negative), 50);
    EXPECT_EQ(Amount(CurrencyType::Bones), 0);
    // Listeners are not told either, so a bar cannot announce a payment that was not made.
    EXPECT_EQ(told, 0);
    EXPECT_EQ(CountLogsContaining("the authored -4 Bones is below 0; nothing is paid"), 1);

    auto config = std::make_shared<CurrencyOnKillConfig>(CurrencyItem(CurrencyType::Bones, 2));
    config->TryApplyOverridingData(CurrencyOnKillOverride(CurrencyItem(CurrencyType::Bones, -5)).Clone().get());
    EXPECT_EQ(CountLogsContaining("an override paying -5 Bones is below 0 and is ignored"), 1);
    // The refused override leaves the authored 2 in place. It is neither taken as -5 nor turned
    // into 0.
    EXPECT_EQ(config->CurrencyItem().amount, 2);
    Hit(Zombie(config), 50);
    EXPECT_EQ(Amount(CurrencyType::Bones), 2);
    // The counter runs through both kills. The 1 comes from the second, so the negative payment
    // added nothing to it.
    EXPECT_EQ(told, 1);
}

}  // namespace
