// The cloth modifications on a wearer built by code: health keeps its
// fraction, the damage bonus follows the held weapon, speed is added by its
// owner; the stat lines; the durability to and from the saved percent; the
// remote record against the store's, and a remote record of an unknown kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/backpack_clothes_item.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/cloth_model.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment/stat_cloth_modifications.hpp"
#include "fixtures/clothes_config.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "units/player/player_fixture.hpp"

namespace Testing {
namespace {

using Units::ArmorType;

// Each test puts a modification, or a whole cloth model, on the player that the inherited
// MakePlayer builds, and reads the effect back from health, speed, the weapon's attack component
// or the item's saved text. Apply and Cancel are checked as a pair: what the first adds, the
// second has to take away exactly. The later tests look modifications up by cloth key, so the
// store and remote records have to be set before the lookup.
class ClothModificationsTest : public PlayerFixture {
protected:
    // Gives -1 when there is no weapon or its attack component is of another type, so a missing
    // component can't pass for a bonus that was taken off, which reads 0.
    static float Bonus(Units::IWeapon* weapon) {
        auto* attack =
            weapon != nullptr ? dynamic_cast<Combat::BaseAttackComponent*>(weapon->AttackComponent()) : nullptr;
        return attack != nullptr ? attack->ClothAdditionalDamage : -1;
    }
};

TEST_F(ClothModificationsTest, HealthKeepsItsFractionOnAndOff) {
    MakePlayer();
    health->defaultHealthCount = 80;
    health->SetMaxHealth(80);
    // Half of the maximum. With 20 more the maximum is 100 and half of it is 50; adding the 20 to
    // the current health as well would give 60, and leaving it alone 40.
    health->SetCurrentHealth(40);
    Combat::HealthClothModification modification;
    modification.addedMaxHealth = 20;
    modification.Apply(nullptr, player);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 100);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50);
    modification.Cancel();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 80);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 40);
    // A cancel that took the 20 off again without checking would leave a maximum of 60.
    modification.Cancel();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 80) << "a second cancel changes nothing";
}

TEST_F(ClothModificationsTest, TheDamageBonusFollowsTheHeldWeaponAndLeavesOnCancel) {
    MakePlayer();
    Combat::Weapon* axe = MakeWeapon("axe");
    Combat::Weapon* club = MakeWeapon("club");
    Combat::DamageClothModification modification;
    modification.additionalDamage = 2.5f;
    modification.Apply(nullptr, player);
    // Right after Apply the bonus sits on the current weapon, or on the start weapon when nothing
    // is held.
    EXPECT_EQ(modification.ModifiedWeapon(),
              player->CurrentWeapon() != nullptr ? player->CurrentWeapon() : player->StartWeapon());
    // The change of weapon is played by raising the event by hand with the old and the new weapon.
    // Here the old one is null, so the modification has to know by itself which weapon it changed
    // last.
    player->OnWeaponChanged.Raise(nullptr, axe, Units::AnimationType::None, false);
    EXPECT_FLOAT_EQ(Bonus(axe), 2.5f);
    player->OnWeaponChanged.Raise(axe, club, Units::AnimationType::None, false);
    EXPECT_FLOAT_EQ(Bonus(club), 2.5f);
    EXPECT_FLOAT_EQ(Bonus(axe), 0) << "moved, not copied";
    // A handler that adds before it takes off, or skips the taking off, would show here as 5
    // instead of 2.5.
    player->OnWeaponChanged.Raise(club, club, Units::AnimationType::None, false);
    EXPECT_FLOAT_EQ(Bonus(club), 2.5f) << "the same weapon again: added once";
    modification.Cancel();
    EXPECT_FLOAT_EQ(Bonus(club), 0) << "taken off whichever weapon has it";
    // The handler has to be gone after Cancel; if it still listened, the axe would get 2.5 that no
    // later Cancel is sure to remove.
    player->OnWeaponChanged.Raise(club, axe, Units::AnimationType::None, false);
    EXPECT_FLOAT_EQ(Bonus(axe), 0) << "cancelled: it follows nothing";
}

TEST_F(ClothModificationsTest, SpeedIsAddedOnceByItsOwner) {
    MakePlayer();
    // Read from the built player, so the test holds whatever base speed the fixture gives.
    const float before = player->Speed();
    Combat::SpeedClothModification modification;
    modification.addedSpeed = 0.5f;
    modification.Apply(nullptr, player);
    // Adding both in the modification and in its owner would give 1 more instead of 0.5.
    EXPECT_FLOAT_EQ(player->Speed(), before + 0.5f);
    modification.Cancel();
    EXPECT_FLOAT_EQ(player->Speed(), before);
}

// Runs without a player: the lines are made from the modification's own fields, before any Apply.
TEST(ClothStatLinesTest, EachKindFormatsItsLine) {
    Combat::DamageClothModification damage;
    damage.additionalDamage = 2.5f;
    Combat::HealthClothModification health;
    health.addedMaxHealth = 20;
    Combat::SpeedClothModification speed;
    speed.addedSpeed = 0.125f;
    // Nothing is set on it, so the +10% expected below is its default value.
    Combat::LuckClothModification luck;
    Combat::DamageBlockClothModification block;
    block.maxDurability = 7.5f;
    // The Gas entry stands first on purpose: the main line has to look for the Default entry, not
    // take the first one. Its 2.5 becomes 2, where rounding half up would give 3.
    block.armorInfos = {{0, ArmorType::Gas}, {2.5f, ArmorType::Default}};
    Combat::DamageBlockClothModification halfUp;
    // Goes with the 2.5 above: cutting off the fraction would also turn 2.5 into 2, but would turn
    // 3.5 into 3. Only rounding half to even gives both 2 and 4.
    halfUp.armorInfos = {{3.5f, ArmorType::Default}};
    struct Case {
        const char* name;
        UI::StatInfo line;
        std::string text;
        std::string value;
    };
    // An empty name leaves the kind's own label, and a given one replaces it, as "Jacket" does for
    // health.
    const Case cases[] = {
        {"damage", damage.GetMainStat(""), "Damage", "+2.5"},
        {"health, overridden name", health.GetMainStat("Jacket"), "Jacket", "+20"},
        {"speed", speed.GetMainStat(""), "Speed", "+0.125"},
        {"luck", luck.GetMainStat(""), "Luck", "+10%"},
        {"block: the Default line, half to even", block.GetMainStat(""), "Armor", "2"},
        {"3.5 rounds to 4", halfUp.GetMainStat(""), "Armor", "4"},
        {"gas of 0", *block.GetArmorStat(ArmorType::Gas, ""), "Gas protection", "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.statText, c.text);
        EXPECT_EQ(c.line.valueText, c.value);
    }
    // No Gas entry means no line at all, unlike an entry of 0, which gives a line reading "No".
    EXPECT_FALSE(halfUp.GetArmorStat(ArmorType::Gas, "").has_value());
    EXPECT_EQ(block.GetStats().size(), 3u) << "one line per entry, then the durability";
    EXPECT_EQ(luck.GetStats().size(), 1u);
}

TEST_F(ClothModificationsTest, DurabilityIsReadFromAndWrittenToTheSavedPercent) {
    MakePlayer();
    auto block = std::make_shared<Combat::DamageBlockClothModification>();
    block->maxDurability = 100;
    block->armorInfos = {{5, ArmorType::Default}};
    // Makes this object the record of the key, so the model finds its modification without a store
    // entry for the coat.
    SetRemoteClothModifications({{"clothes_test_coat", block}});
    struct Case {
        const char* name;
        std::string saved;
        float durability;
    };
    // The saved value is a fraction of the maximum: 0.25 of 100 is 25. Empty text stands for a
    // piece with no saved state and starts at the full 100.
    for (const Case& c : {Case{"a saved quarter", Inventory::ClothesAdditionalInfo(0.25f).GetSavedData(), 25},
                          Case{"never worn: whole", "", 100}}) {
        SCOPED_TRACE(c.name);
        auto item = std::make_shared<Character::Inventory::BackpackClothesItem>("clothes_test_coat", 1, c.saved,
                                                                                Combat::EquipmentType::Body);
        Combat::ClothModel model(item, nullptr);
        float heard = -1;
        // Subscribed before Equip, since the event expected below is raised during it; the -1
        // stays if it never comes.
        auto subscription = model.OnCurrentDurabilityChanged.Subscribe([&](float value) { heard = value; });
        model.Equip(player);
        EXPECT_FLOAT_EQ(model.CurrentDurability(), c.durability);
        EXPECT_FLOAT_EQ(heard, c.durability) << "raised when put on";
        // Applying the record itself would make all pieces of one key share a single modification
        // and whatever it keeps between Apply and Cancel.
        EXPECT_NE(model.modification, Combat::ClothesHelper::GetModification("clothes_test_coat"))
            << "each piece applies its own clone";
        model.SetCurrentDurability(20);
        EXPECT_EQ(item->AdditionalSaveData(), Inventory::ClothesAdditionalInfo(0.2f).GetSavedData());
        model.UnEquip();
        // Writing this through would save 0.1; the item has to keep the 0.2 from the time it was
        // worn.
        model.SetCurrentDurability(10);
        EXPECT_EQ(item->AdditionalSaveData(), Inventory::ClothesAdditionalInfo(0.2f).GetSavedData())
            << "taken off: no longer written";
    }
}

TEST_F(ClothModificationsTest, ARemoteRecordWinsOverTheStoreAndOneOfAnUnknownKindIsDropped) {
    auto own = std::make_shared<Combat::HealthClothModification>();
    // Asserted, because the comparisons with this object below mean nothing if the store did not
    // take it.
    ASSERT_TRUE(SetStoreClothModification("clothes_jacket", own));
    EXPECT_EQ(Combat::ClothesHelper::GetModification("clothes_jacket"), own) << "no remote record: the store's";
    // Of another kind than the store's, so the type alone tells which of the two was returned.
    auto remote = std::make_shared<Combat::SpeedClothModification>();
    remote->addedSpeed = 1;
    SetRemoteClothModifications({{"clothes_jacket", remote}, {"clothes_cap", remote}});
    EXPECT_NE(
        dynamic_cast<Combat::SpeedClothModification*>(Combat::ClothesHelper::GetModification("clothes_jacket").get()),
        nullptr);
    Combat::ClothesRemoteConfig record;
    EXPECT_TRUE(Combat::ClothesHelper::TryGetRemoteConfig("clothes_cap", record));
    EXPECT_FALSE(Combat::ClothesHelper::TryGetRemoteConfig("clothes_helmet", record));

    // The first record names a kind no build has.
    Combat::ClothesRemoteConfigList list;
    // The order matters: the text replacement below changes only the first record, the jacket's.
    list.clothesRemoteConfigs = {{"clothes_jacket", remote}, {"clothes_cap", remote}};
    std::string json = Persistence::FyrnJson::ToJson(list, true);
    const std::string kind = "Combat.SpeedClothModification";
    // Only the first occurrence is replaced, so the cap's record stays readable. If the type name
    // were not in the text, find would give npos and replace would throw, so the test can't pass
    // on unchanged text.
    json.replace(json.find(kind), kind.size(), "Combat.NoSuchModification");
    ChangeRemoteConfig([&json](NuvoKit::NuvoKitGameConfig& config) { config.clothes_remote_configs = json; });
    // Cleared just before the read, so the single error counted below comes from reading the list
    // and not from the setup.
    ClearLogs();
    const auto read = Persistence::AbTestController::ClothesRemoteConfigs();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->clothesRemoteConfigs.size(), 1u) << "the unknown record is dropped, the other kept";
    EXPECT_EQ(read->clothesRemoteConfigs[0].clothKey, "clothes_cap");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    // With its remote record dropped, the jacket falls back to the store, and the speed record set
    // earlier no longer counts.
    EXPECT_EQ(Combat::ClothesHelper::GetModification("clothes_jacket"), own) << "the store's again";
}

}  // namespace
}  // namespace Testing
