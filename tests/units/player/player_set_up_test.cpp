// The main character's set-up: the saved health it starts with, the
// set-up steps, the playable character's notification, and the
// equipped-item initializers following the equipment slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "units/main_character_initializer.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/player/player_fixture.hpp"
#include "units/weapon_holster_manager.hpp"

namespace Testing {
namespace {

using Units::MainCharacterInitializer;
using Units::MainCharacterSaving;
using Units::PlayableCharacterInitializer;

// Builds a playable character from prepared state and checks what reaches its health, armour,
// holsters and saving. A test first writes that state (a saved record, equipment slots or a
// container), then constructs an initializer around MakePlayer(); the constructor itself does the
// set-up, so the results can be read right after it. MainCharacterSaving::Instance() stands
// between the stored record and the character: it supplies the start health and takes later health
// changes back. The record has to be stored before anything asks for the saving, because it is
// read on the first request and then kept in memory.
class PlayerSetUpTest : public PlayerFixture {};

TEST_F(PlayerSetUpTest, TheStartHealthFollowsTheSavedRecord) {
    struct Case {
        const char* name;
        Level::PlayerObjectSavedData record;
        float startHealth;
    };
    // A saved health above 0 starts the character at that health plus the heal, as in 40 + 20 =
    // 60. A saved health of -1 or 0 means a full start of 100, and the heal is not counted: 0 with
    // 30 healed gives 100, not 30.
    const Case cases[] = {
        {"never saved", {-1, 0}, 100},
        {"saved", {40, 0}, 40},
        {"saved and healed", {40, 20}, 60},
        {"died, then healed on the map", {-1, 20}, 100},
        {"saved at 0 by an older build", {0, 30}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord(c.record);
        {
            // The inner block destroys the initializer before TearDown() runs, so it does not
            // outlive the state it was set up on.
            PlayableCharacterInitializer initializer(MakePlayer());
            EXPECT_FLOAT_EQ(health->CurrentHealth(), c.startHealth);
            // The remote difficulty's health multiplier, applied last, sets
            // the health again: the saving holds the start health.
            EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerHealthCount(), c.startHealth);
        }
        // A fresh run: the saving reads its record again.
        TearDown();
        // Calling the fixture's steps by hand stays balanced: the framework's own TearDown() at
        // the end of the test pairs with the last SetUp() made here.
        SetUp();
    }
}

TEST_F(PlayerSetUpTest, AHealthChangeReplacesTheSavedHealthAndClearsTheHeal) {
    StoreRecord({40, 20});
    PlayableCharacterInitializer initializer(MakePlayer());
    // The character starts at 40 + 20 = 60. The change to 35 already includes the heal, so the
    // heal must go back to 0; left at 20, it would be added again and the next start would give
    // 55.
    health->SetCurrentHealth(35);
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerSavedData().healthCount, 35);
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerSavedData().healedHealthCount, 0);
    // After the disposal the character's changes are no longer saved.
    initializer.Dispose();
    health->SetCurrentHealth(10);
    // The character is at 10 by now, while the saving still holds the 35 reported before the
    // disposal.
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerHealthCount(), 35);
}

TEST_F(PlayerSetUpTest, SavingAtNoHealthWritesNotSetAndTheNextStartIsFull) {
    MainCharacterSaving& saving = MainCharacterSaving::Instance();
    saving.HealthCountChanged(0);
    saving.AddHealableHealth(15);
    saving.Save();
    // WrittenRecord() may hold nothing and is dereferenced right below, so the test has to stop
    // here if no record was written.
    ASSERT_TRUE(WrittenRecord());
    EXPECT_FLOAT_EQ(WrittenRecord()->healthCount, -1);
    EXPECT_FLOAT_EQ(WrittenRecord()->healedHealthCount, 15);
    PlayableCharacterInitializer initializer(MakePlayer());
    // The heal of 15 stays in the record but does not count without a saved health, so the start
    // is 100 rather than 15.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
}

TEST_F(PlayerSetUpTest, TheRecordIsReadOnceWhenTheSavingIsFirstAskedFor) {
    StoreRecord({70, 0});
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerHealthCount(), 70);
    StoreRecord({10, 0});  // not read again
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerHealthCount(), 70);
    // The value kept in memory follows reported changes, not the stored record: 70 becomes 50, and
    // the 10 stored in between plays no part.
    MainCharacterSaving::Instance().HealthCountChanged(50);
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerHealthCount(), 50);
}

TEST_F(PlayerSetUpTest, AnUnreadableRecordGivesTheDefaultsWithOneError) {
    // The array is opened and never closed, so the text cannot be parsed as JSON.
    Persistence::CustomPrefs::SetString(Persistence::LevelSavings::PLAYER_SAVE_DATA, "{\"healthCount\": [oops");
    PlayableCharacterInitializer initializer(MakePlayer());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    // The next save writes a readable record again.
    health->SetCurrentHealth(25);
    MainCharacterSaving::Instance().Save();
    EXPECT_FLOAT_EQ(Persistence::SaveManager::LevelSavings().PlayerObjectSavedData().healthCount, 25);
}

TEST_F(PlayerSetUpTest, TheSetUpAppliesTheSavedHealthTheEquipmentAndTheWeapons) {
    StoreRecord({40, 0});
    // The slots are filled before the initializer exists: its set-up has to take over what is
    // already equipped, with no equip event to tell it.
    SetSlots(Combat::EquipmentType::Armor, {MakeArmor(30)});
    SetSlots(Combat::EquipmentType::Weapon, {MakeItem("weapon_bat")});
    PlayableCharacterInitializer initializer(MakePlayer());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 40);
    EXPECT_NE(armor->ArmorItem(), nullptr);
    // Slots() lists the holsters in order, with "-" for an empty one.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"weapon_bat", "-", "-", "-"}));
    EXPECT_EQ(MainCharacterInitializer::AllCharacterInitializers(),
              std::vector<MainCharacterInitializer*>{&initializer});
    EXPECT_EQ(initializer.EquippableItemCharacterInitializers().size(), 4u);
}

TEST_F(PlayerSetUpTest, TheHolsterTakesTheSlotCountsOfTheApplicationsManager) {
    // The two counts of 1 give two holsters, where the tests without a bound manager get four. The
    // manager and the container are declared before the initializer, so they are destroyed after
    // it.
    Units::WeaponHolsterManager manager(Combat::WeaponsSlotsRemoteInfo{1, 1});
    Engine::DI::DiContainer application;
    application.Bind<Units::WeaponHolsterManager>().FromInstance(&manager);
    application.Start();
    Core::GameExtensions::SetApplicationContainer(&application);
    PlayableCharacterInitializer initializer(MakePlayer());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(PlayerSetUpTest, ASubscriberHearsOfEveryPlayableCharacter) {
    std::vector<PlayableCharacterInitializer*> heard;
    Engine::Subscription early =
        PlayableCharacterInitializer::SubscribeOnUpdate([&](PlayableCharacterInitializer* p) { heard.push_back(p); });
    // Subscribing calls the listener at once with the current character, which is null as long as
    // none exists.
    ASSERT_EQ(heard, std::vector<PlayableCharacterInitializer*>{nullptr});
    auto first = std::make_unique<PlayableCharacterInitializer>(MakePlayer("First"));
    std::vector<PlayableCharacterInitializer*> lateHeard;
    Engine::Subscription late = PlayableCharacterInitializer::SubscribeOnUpdate(
        [&](PlayableCharacterInitializer* p) { lateHeard.push_back(p); });
    EXPECT_EQ(lateHeard, std::vector<PlayableCharacterInitializer*>{first.get()});
    first->Dispose();
    first->Dispose();
    // The second Dispose() raises nothing, so the two calls add a single null.
    EXPECT_EQ(heard, (std::vector<PlayableCharacterInitializer*>{nullptr, first.get(), nullptr}));
    PlayableCharacterInitializer::UnsubscribeOnUpdate(late);
    auto second = std::make_unique<PlayableCharacterInitializer>(MakePlayer("Second"));
    // The two entries are the first character, given on subscribing, and the null of its disposal.
    // The second character came after the unsubscribing and adds none, while the early listener
    // still hears of it.
    EXPECT_EQ(lateHeard.size(), 2u);
    EXPECT_EQ(heard.back(), second.get());
}

TEST_F(PlayerSetUpTest, DisposingAnOlderInitializerKeepsTheNewerCurrent) {
    auto old = std::make_unique<PlayableCharacterInitializer>(MakePlayer("Old"));
    auto current = std::make_unique<PlayableCharacterInitializer>(MakePlayer("New"));
    std::vector<PlayableCharacterInitializer*> heard;
    Engine::Subscription subscription =
        PlayableCharacterInitializer::SubscribeOnUpdate([&](PlayableCharacterInitializer* p) { heard.push_back(p); });
    old.reset();
    EXPECT_EQ(PlayableCharacterInitializer::PlayableCharacter(), current.get());
    // The older initializer was no longer the current one, so its end raises nothing: the list
    // still holds just the value given on subscribing.
    EXPECT_EQ(heard, std::vector<PlayableCharacterInitializer*>{current.get()});
    EXPECT_EQ(MainCharacterInitializer::AllCharacterInitializers(),
              std::vector<MainCharacterInitializer*>{current.get()});
    current.reset();
    EXPECT_EQ(PlayableCharacterInitializer::PlayableCharacter(), nullptr);
    EXPECT_EQ(heard.back(), nullptr);
    EXPECT_TRUE(MainCharacterInitializer::AllCharacterInitializers().empty());
}

TEST_F(PlayerSetUpTest, TheCharacterFollowsTheEquipmentSlots) {
    PlayableCharacterInitializer initializer(MakePlayer());
    // The equipment wears copies: they are what comes off again.
    const ItemPtr bat = Equip(MakeItem("weapon_bat"));
    const ItemPtr bow = Equip(MakeItem("weapon_bow"));
    // The bow goes to position 2, the first of the two crafted holsters, although the ordinary
    // holster at position 1 is free.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"weapon_bat", "-", "weapon_bow", "-"}));
    TakeOff(bow);
    TakeOff(bat);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-"}));
    // Emptied so that the exact comparison below sees the armour's entry alone.
    unequipped.clear();

    // Used-up armour comes off; armour with points left stays.
    const ItemPtr vest = Equip(MakeArmor(10));
    EXPECT_EQ(armor->ArmorItem(), vest);
    armor->ReduceArmorAmount(4);
    EXPECT_TRUE(unequipped.empty());
    // 10 - 4 left 6 points; taking these 6 brings the vest to 0, and it is unequipped without a
    // TakeOff() call.
    armor->ReduceArmorAmount(6);
    EXPECT_EQ(unequipped, std::vector<std::string>{"armor_vest"});
    EXPECT_EQ(armor->ArmorItem(), nullptr);

    // Once disposed it follows nothing.
    initializer.Dispose();
    Equip(MakeItem("weapon_axe"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-"}));
}

TEST_F(PlayerSetUpTest, NothingIsCalledOnAGoneInitializerOrCharacter) {
    // The initializer goes first: the slots' events and the armour's reach
    // nothing.
    auto initializer = std::make_unique<PlayableCharacterInitializer>(MakePlayer());
    auto vest = MakeArmor(1);
    Equip(vest);
    initializer.reset();
    armor->ReduceArmorAmount(5);
    Equip(MakeItem("weapon_bat"));
    // The vest had 1 point and lost 5, which would take it off if an initializer were still
    // listening.
    EXPECT_TRUE(unequipped.empty());
    // The character goes first: the initializer's components read as none.
    initializer = std::make_unique<PlayableCharacterInitializer>(MakePlayer("Second"));
    health->SetCurrentHealth(30);
    Engine::DestroyImmediate(player->gameObject());
    Equip(MakeItem("weapon_axe"));
    TakeOff(vest);
    initializer->EquipVisualItems({MakeItem("weapon_bow")});
    EXPECT_EQ(initializer->GetMainCharacter(), nullptr);
    initializer.reset();
    // The 30 set before the character was destroyed is still there: neither its destruction nor
    // the end of the initializer wrote over it.
    EXPECT_FLOAT_EQ(MainCharacterSaving::Instance().PlayerHealthCount(), 30);
}

TEST_F(PlayerSetUpTest, SavedCraftedIndexesPlaceTheStartWeaponsInOrder) {
    Combat::EquipmentSlotIndexesSavedData saved;
    saved.equipmentSlotIndexesByTypes.push_back({Combat::EquipmentType::Weapon, {1, 9}});
    Persistence::SaveManager::StorageSavings().SetEquipmentSlotIndexesSavedData(saved);
    // Three crafted weapons for two crafted holsters: the longbow finds no place and does not
    // appear in the result.
    SetSlots(Combat::EquipmentType::Weapon,
             {MakeItem("weapon_bow"), MakeItem("weapon_crossbow"), MakeItem("weapon_longbow")});
    PlayableCharacterInitializer initializer(MakePlayer());
    // The equipment loads the first into its saved slot (1), the second
    // (9 is no slot) into the free slot 0, and keeps the third as saved (no
    // slot left); the character gets them in slot order and applies the
    // same indexes: the first (crossbow) to crafted holster 1, the second
    // to the empty one.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "weapon_bow", "weapon_crossbow"}));
    // The set-up uses the saved indexes up: once the start weapons are placed, none are left to
    // apply.
    EXPECT_TRUE(initializer.CraftWeaponInitializer()->SavedWeaponIndexes().empty());
}

TEST_F(PlayerSetUpTest, APreviewShowsOnlyWhatItIsGiven) {
    SetSlots(Combat::EquipmentType::Armor, {MakeArmor(30)});
    // The base initializer with these flags takes nothing from the filled armour slot, and the bat
    // equipped next does not reach its holsters either.
    MainCharacterInitializer preview(MakePlayer("Preview"), true, true, false);
    EXPECT_EQ(armor->ArmorItem(), nullptr);
    Equip(MakeItem("weapon_bat"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-"}));
    auto vest = MakeArmor(5);
    // The null entry is skipped, and the items around it are still shown.
    preview.EquipVisualItems({vest, MakeItem("weapon_bow"), nullptr});
    EXPECT_EQ(armor->ArmorItem(), vest);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "weapon_bow", "-"}));
    // The bow's holster, position 2, has also become the current one.
    EXPECT_EQ(Current(), "2");
}

}  // namespace
}  // namespace Testing
