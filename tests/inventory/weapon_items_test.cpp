// The weapon store over its templates, and the weapon data factory.
#include "combat/weapon_items.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_durability.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "items_fixture.hpp"
#include "platform/resources/resources.hpp"
#include "skills/model/weapon_extra_damage_type.hpp"

namespace {

using Inventory::WeaponDataFactory;
using Inventory::WeaponItems;
using Weapons::Data::BackpackWeaponItem;

// Checks the weapon store, which takes its item keys from weapon templates, and the factory that
// combines those weapons with remote settings, durabilities and overrides. Most tests use the
// store shared by the whole program; the one about faulty entries builds its own. The factory
// keeps its registries and its lists by extra damage kind in static state, which ResetAll empties.
// Tests that register something therefore see it in every later call until it is removed or reset.
class WeaponItemsTest : public Testing::ItemsTest {
protected:
    static Combat::Weapon* Template(const char* path) {
        return Engine::Resources::LoadTemplate(path)->GetComponent<Combat::Weapon>();
    }
};

TEST_F(WeaponItemsTest, TheItemKeysAreTheTemplatesWeaponKeys) {
    const WeaponItems* store = WeaponItems::Instance();
    ASSERT_NE(store, nullptr);
    // The order is part of the check. The list has 19 keys, and that number comes back below
    // wherever the whole store is counted.
    EXPECT_EQ(store->AllKeys(), (std::vector<std::string>{
                                    "weapon_bat", "weapon_axe", "weapon_pistol", "weapon_vip_pistol", "weapon_shotgun",
                                    "weapon_rocket_launcher", "weapon_minigun", "weapon_sword", "weapon_cleaver",
                                    "weapon_flamethrower", "weapon_spitter_spit", "weapon_throwing_axe",
                                    "weapon_knife_pack", "weapon_jar_pack", "weapon_boomerang", "weapon_fire_bat",
                                    "weapon_electric_baton", "weapon_bleeding_blade", "weapon_stun_hammer"}));
    EXPECT_EQ(store->ItemType(), Inventory::BackpackItemType::Weapon);
    const Inventory::WeaponData* axe = WeaponItems::GetData("weapon_axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->Name(), "Axe");
    // The lookup works both ways: key to data, and data pointer back to the key. GetUiData answers
    // with the very same object, not an equal one.
    EXPECT_EQ(WeaponItems::GetKey(axe), "weapon_axe");
    EXPECT_EQ(store->GetUiData("weapon_axe"), axe);
    // An unknown key gives nullptr quietly; the check for empty logs at the end of the test covers
    // this call too.
    EXPECT_EQ(WeaponItems::GetData("weapon_spoon"), nullptr);
    EXPECT_EQ(WeaponItems::GetWeaponsKeys(Units::CombatType::TwoHandedWeapon),
              (std::vector<std::string>{"weapon_axe", "weapon_cleaver"}));
    EXPECT_EQ(store->AllItems().size(), 19u);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(WeaponItemsTest, EntriesWithoutATemplateOrWithARepeatedKeyAreLeftOutEverywhereWithOneErrorEach) {
    // Four entries of which two count: the second has no template and the third repeats the first
    // one's key. The first entry with a key wins, so the name found for weapon_bat is "Bat" and
    // not "Second bat".
    auto store = std::make_unique<WeaponItems>();
    store->weaponsData.resize(4);
    store->weaponsData[0].weaponName = "Bat";
    store->weaponsData[0].weaponTemplate = Template("weapons/bat");
    store->weaponsData[1].weaponName = "Nothing";
    store->weaponsData[2].weaponName = "Second bat";
    store->weaponsData[2].weaponTemplate = Template("weapons/bat");
    store->weaponsData[3].weaponName = "Pistol";
    store->weaponsData[3].weaponTemplate = Template("weapons/pistol");
    EXPECT_EQ(store->AllKeys(), (std::vector<std::string>{"weapon_bat", "weapon_pistol"}));
    EXPECT_EQ(store->GetUiData("weapon_bat")->Name(), "Bat");
    const auto items = store->AllItems();
    ASSERT_EQ(items.size(), 2u);
    // The lists close up over the entries left out, so the pistol stands at position 1 here
    // although it is entry 3 of weaponsData. An index from one list must not be used in the other.
    EXPECT_EQ(items[1]->Key(), "weapon_pistol");
    EXPECT_EQ(store->GetAllWeaponKeysNonCached().size(), 2u);
    EXPECT_EQ(store->RandomItem().itemType, Inventory::BackpackItemType::Weapon);
    // Five queries have gone over the same entries by now. Two errors in total mean each bad entry
    // was reported once and not again per query.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(CountLogsContaining("(Nothing) has no weapon template"), 1);
    EXPECT_EQ(CountLogsContaining("(Second bat) repeats the weapon key weapon_bat"), 1);
}

TEST_F(WeaponItemsTest, RandomWeaponsAreDistinctAndCrafted) {
    // Asks for one weapon more than the store holds; the draw ends at 19 instead of repeating a
    // weapon. Of the range {2, 3} only the 2 is expected in the loop below, so its upper end does
    // not count as a possible amount.
    std::vector<Inventory::ItemData> drawn = WeaponItems::GetRandomItems(20, {2, 3});
    ASSERT_EQ(drawn.size(), 19u);
    std::set<std::string> keys;
    for (const auto& item : drawn) {
        keys.insert(item.itemKey);
        EXPECT_TRUE(item.isCrafted);
        EXPECT_EQ(item.itemAmount, 2);
        EXPECT_EQ(item.itemType, Inventory::BackpackItemType::Weapon);
    }
    // The set drops repeated keys, so 19 here means that no weapon was drawn twice.
    EXPECT_EQ(keys.size(), 19u);
    // The single draw follows other rules than the draw of many: one piece, not crafted.
    const Inventory::ItemData one = WeaponItems::Instance()->RandomItem();
    EXPECT_EQ(one.itemAmount, 1);
    EXPECT_FALSE(one.isCrafted);
}

TEST_F(WeaponItemsTest, CommonDataOfAUnitTypeWithoutATableIsThePlayers) {
    const auto* player = WeaponItems::GetCommonData(Units::UnitType::Player, Units::CombatType::TwoHandedWeapon);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->animationSettings.animationSpeed, 0.8f);
    // The same pointer is expected, so the raider shares the player's record rather than getting a
    // copy. The fallback goes no further: a combat type without a record still gives nullptr.
    EXPECT_EQ(WeaponItems::GetCommonData(Units::UnitType::Raider, Units::CombatType::TwoHandedWeapon), player);
    EXPECT_EQ(WeaponItems::GetCommonData(Units::UnitType::Raider, Units::CombatType::Rpg), nullptr);
    EXPECT_EQ(WeaponItems::WeaponCollisionCheckLayerMask().value(), 1);
}

TEST_F(WeaponItemsTest, TheStatsListTheDamageDurabilityAndSpeedRowsOfTheTemplatesHandlers) {
    auto bat = std::make_shared<BackpackWeaponItem>("weapon_bat", 1, "");
    EXPECT_EQ(WeaponItems::GetWeaponStats(*bat),
              (WeaponItems::WeaponStats{{"Damage", "20"}, {"Durability", "40"}, {"Speed", "0.8s"}}));
    // A key without a weapon gives no rows at all, rather than rows with zeros.
    EXPECT_TRUE(WeaponItems::GetWeaponStats(BackpackWeaponItem("weapon_spoon", 1, "")).empty());
}

TEST_F(WeaponItemsTest, TheFactoryGivesRemoteAndCommonDataDurabilitiesAndOverrides) {
    // Two records share one key and only the first sets a delay. Finding 3 below shows that the
    // first record is the one used. The fist record gets a 7 so that the three sources can be told
    // apart.
    auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
    list->weaponRemoteConfigs.resize(2);
    list->weaponRemoteConfigs[0].weaponKey = "weapon_bat";
    list->weaponRemoteConfigs[0].loseComboDelay = 3;
    list->weaponRemoteConfigs[1].weaponKey = "weapon_bat";
    list->playerFistWeaponRemoteConfig.loseComboDelay = 7;
    const Combat::WeaponRemoteConfig* remote = nullptr;
    const Combat::WeaponCommonData* common = nullptr;
    Combat::Weapon* bat = Template("weapons/bat");
    // remote and common are filled through references. Without a remote list the first becomes
    // null while the common data is still found.
    WeaponDataFactory::GetWeaponData(*bat, Units::UnitType::Player, remote, common);
    EXPECT_EQ(remote, nullptr);  // before the remote list is handed over
    ASSERT_NE(common, nullptr);
    Combat::WeaponRemoteConfigController::Initialize(list);
    WeaponDataFactory::GetWeaponData(*bat, Units::UnitType::Player, remote, common);
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->loseComboDelay, 3);

    auto* fist = Engine::GameObject::Create("Fist")->AddComponent<Combat::FistWeapon>();
    fist->weaponKey = "weapon_bat";
    WeaponDataFactory::GetWeaponData(*fist, Units::UnitType::Player, remote, common);
    EXPECT_EQ(remote->loseComboDelay, 7);
    // The fist record belongs to the player alone. The same fist on a zombie is looked up by its
    // weapon key, so it gets the 3 of weapon_bat instead of the 7.
    WeaponDataFactory::GetWeaponData(*fist, Units::UnitType::Zombie, remote, common);
    EXPECT_EQ(remote->loseComboDelay, 3);

    // Durability: the default reads the item's saved state; a maker of the
    // key replaces it.
    auto item = std::make_shared<BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0.4})");
    std::unique_ptr<Combat::IDurability> durability = WeaponDataFactory::TryCreateDurability(item);
    ASSERT_NE(durability, nullptr);
    EXPECT_FLOAT_EQ(durability->Durability(), 0.4f);
    EXPECT_EQ(WeaponDataFactory::TryCreateDurability(std::shared_ptr<BackpackWeaponItem>()), nullptr);
    // The cast picks the overload for weapons; a bare nullptr would fit a shared pointer just as
    // well.
    EXPECT_EQ(WeaponDataFactory::TryCreateDurability(static_cast<Combat::Weapon*>(nullptr)), nullptr);
    // The template brings no saved state of its own, so it counts as unworn, which is 1.
    EXPECT_FLOAT_EQ(WeaponDataFactory::TryCreateDurability(bat)->Durability(), 1);
    WeaponDataFactory::AddCustomDurabilityHandler("weapon_bat", [item] {
        return std::make_unique<Combat::WeaponBackpackDurability>(
            std::make_shared<BackpackWeaponItem>("x", 1, R"({"durability":0.1})"));
    });
    // The same item that gave 0.4 a moment ago now gives 0.1: a maker registered for the key goes
    // before the state saved in the item.
    EXPECT_FLOAT_EQ(WeaponDataFactory::TryCreateDurability(item)->Durability(), 0.1f);
    EXPECT_THROW(WeaponDataFactory::AddCustomDurabilityHandler("weapon_bat", {}), std::invalid_argument);

    // Maximum durability: the template's attack count, or the provider's.
    std::optional<std::string> postfix = "stale";
    EXPECT_FLOAT_EQ(WeaponDataFactory::TryGetMaxDurability(*bat, postfix), 40);
    EXPECT_EQ(postfix, std::nullopt);
    WeaponDataFactory::AddCustomMaxDurabilityHandler("weapon_bat",
                                                     [] { return std::make_pair(5.0f, std::string("uses")); });
    EXPECT_FLOAT_EQ(WeaponDataFactory::TryGetMaxDurability(*bat, postfix), 5);
    EXPECT_EQ(postfix, "uses");
    // Removing the provider brings the template's 40 back, so the 5 was never written into the
    // weapon.
    WeaponDataFactory::RemoveCustomMaxDurabilityHandler("weapon_bat");
    EXPECT_FLOAT_EQ(WeaponDataFactory::TryGetMaxDurability(*bat, postfix), 40);

    // ResetAll empties the registries.
    WeaponDataFactory::AddShouldKeepAfterDeathOverride("weapon_bat", true);
    EXPECT_TRUE(WeaponDataFactory::ShouldKeepAfterDeath(*item));
    WeaponDataFactory::ResetAll();
    EXPECT_FALSE(WeaponDataFactory::ShouldKeepAfterDeath(*item));
    // The maker registered earlier is gone as well, and the durability comes from the item's saved
    // 0.4 again.
    EXPECT_FLOAT_EQ(WeaponDataFactory::TryCreateDurability(item)->Durability(), 0.4f);
    WeaponDataFactory::AddShouldKeepAfterDeathOverride("weapon_bat", false);
}

TEST_F(WeaponItemsTest, TheWeaponsOfAnExtraDamageKindAreListedOnceAndKeptUntilReset) {
    // The spells' condition gives None for every weapon: None lists every
    // weapon of the store, any other kind none.
    const auto& none = WeaponDataFactory::GetWeaponDataFromExtraDamageType(Skills::WeaponExtraDamageType::None);
    // none refers to the factory's own list and is not a copy, which lets a later check compare
    // addresses.
    ASSERT_EQ(none.size(), 19u);
    EXPECT_NE(std::find(none.begin(), none.end(), WeaponItems::GetData("weapon_bat")), none.end());
    EXPECT_TRUE(WeaponDataFactory::GetWeaponDataFromExtraDamageType(Skills::WeaponExtraDamageType::Bat).empty());
    // Asked again, the kind's list is the one built first.
    EXPECT_EQ(&WeaponDataFactory::GetWeaponDataFromExtraDamageType(Skills::WeaponExtraDamageType::None), &none);
    WeaponDataFactory::ResetAll();
    // Taken by value this time. The reference from before is not used after the reset, because the
    // list behind it belonged to the factory.
    const std::vector<const Inventory::WeaponData*> rebuilt =
        WeaponDataFactory::GetWeaponDataFromExtraDamageType(Skills::WeaponExtraDamageType::None);
    EXPECT_EQ(rebuilt.size(), 19u);
}

TEST_F(WeaponItemsTest, AWeaponsItemIsMadeFromItsKeyOnceAndIsAFistWithoutAStore) {
    Combat::Weapon* bat = Template("weapons/bat");
    const auto& item = bat->BackpackItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Key(), "weapon_bat");
    // The item is made on the first request and kept: the second call returns the same pointer, so
    // state held in the item is shared by all who ask this weapon for it.
    EXPECT_EQ(bat->BackpackItem(), item);
    auto* hands = Engine::GameObject::Create("Hands")->AddComponent<Combat::FistWeapon>();
    EXPECT_EQ(hands->BackpackItem()->Key(), "fist");
}

}  // namespace
