// The weapon holster: which holster becomes current when one is emptied,
// where a new weapon goes, saving and reloading through the store (with the
// selected index written as the place its weapon takes at reload), slots
// added at run time, removal by switch type, and the clamped slot counts.
#include <gtest/gtest.h>

#include "fixtures/backpack_items.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "units/equipment/equipment_test_support.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/weapon_holster_manager.hpp"

namespace Testing {
namespace {

using Units::ChangeHolderType;
using Units::WeaponSwitchType;

// This is a reference into the shared store, so a test that writes through it before BuildPlayer
// decides what the next player loads.
Persistence::StorageSavings& Savings() { return Persistence::SaveManager::StorageSavings(); }

// BuildPlayer has to run before Fill or At, because both go through the holster pointer of the
// player built last. The manager test sets that pointer by hand instead.
class WeaponHolsterTest : public EquipmentFixture {
public:
    // Fills holster i with a weapon of key keys[i] ("-" leaves it empty).
    void Fill(const std::vector<std::string>& keys) {
        // The position in keys is the holster index, regular slots first and crafted last, so
        // {"axe", "-", "bow"} fills holsters 0 and 2. There must not be more keys than holsters.
        // The result of equipping is not looked at here, so a refused weapon shows up only in the
        // caller's later checks.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != "-") holster->TryEquipWeaponToHolster(MakeItem(keys[i]), holster->WeaponHolders()[i].get());
    }
    // The pointer is borrowed, as the holster component keeps ownership. An index is good only
    // until a regular slot is added, which moves the crafted holsters one place up.
    Units::BaseWeaponHolster* At(int index) const { return holster->WeaponHolders()[index].get(); }
};

struct ChangeCase {
    const char* name;
    std::vector<std::string> slots;  // regular, regular, crafted
    int current;
    ChangeHolderType type;
    // Compared with Current(), which gives the index of the current holster as text, or "fist".
    std::string expected;
};

TEST_F(WeaponHolsterTest, EmptyingTheCurrentHolsterChoosesTheNextByChangeHolderType) {
    // In the rows where axe, gun and bow are all filled, holster 0 is emptied and 1 and 2 stay
    // available, so the change type alone decides: NonCrafterFirst gives "1", CraftedFirst gives
    // "2", and None and Fist give "fist" although both others hold weapons.
    const ChangeCase cases[] = {
        {"None goes to the fist", {"axe", "gun", "bow"}, 0, ChangeHolderType::None, "fist"},
        {"AnyFilled takes the first other filled", {"axe", "-", "bow"}, 0, ChangeHolderType::AnyFilled, "2"},
        {"Fist", {"axe", "gun", "bow"}, 0, ChangeHolderType::Fist, "fist"},
        {"AnyFilledCrafted", {"axe", "gun", "bow"}, 0, ChangeHolderType::AnyFilledCrafted, "2"},
        {"AnyFilledCrafted without crafted", {"axe", "gun", "-"}, 0, ChangeHolderType::AnyFilledCrafted, "fist"},
        {"NonCrafterFirst prefers regular", {"axe", "gun", "bow"}, 0, ChangeHolderType::NonCrafterFirst, "1"},
        {"NonCrafterFirst falls to crafted", {"axe", "-", "bow"}, 0, ChangeHolderType::NonCrafterFirst, "2"},
        {"NonCrafterFirst with nothing filled", {"axe", "-", "-"}, 0, ChangeHolderType::NonCrafterFirst, "fist"},
        {"CraftedFirst prefers crafted", {"axe", "gun", "bow"}, 0, ChangeHolderType::CraftedFirst, "2"},
        {"CraftedFirst falls to regular", {"axe", "gun", "-"}, 0, ChangeHolderType::CraftedFirst, "1"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPlayer({});
        Fill(c.slots);
        // The holster has to be current before it is emptied, since the change type is about what
        // replaces the current one.
        holster->SetCurrentWeaponHolster(At(c.current), true);
        holster->RemoveWeaponFromHolster(At(c.current), WeaponSwitchType::None, c.type);
        EXPECT_EQ(Current(), c.expected);
        EXPECT_TRUE(At(c.current)->IsEmpty());
    }
}

struct PlaceCase {
    const char* name;
    std::vector<std::string> slots;
    int current;  // -1: the fist
    std::string weapon;
    // Listed by holster index in the form Slots() returns, with "-" for an empty holster.
    std::vector<std::string> expectedSlots;
    std::string expectedCurrent;
};

TEST_F(WeaponHolsterTest, ANewWeaponGoesToAnEmptySuitableSlotElseReplacesAndIsTakenInHand) {
    // A replacement happens only in a holster of the weapon's own kind. In the last row regular
    // slot 1 is empty, yet "bow2" does not go there: it takes the place of "bow" in slot 2, and
    // the selection moves from 0 to 2 with it.
    const PlaceCase cases[] = {
        {"first empty regular", {"-", "-", "-"}, -1, "axe", {"axe", "-", "-"}, "0"},
        {"full regular bar swaps the current regular", {"axe", "gun", "-"}, 1, "club", {"axe", "club", "-"}, "1"},
        {"full regular bar with the fist current swaps the first",
         {"axe", "gun", "-"},
         -1,
         "club",
         {"club", "gun", "-"},
         "0"},
        {"crafted goes to the crafted slot", {"-", "-", "-"}, -1, "bow", {"-", "-", "bow"}, "2"},
        {"full crafted, current regular: the first crafted is replaced",
         {"axe", "-", "bow"},
         0,
         "bow2",
         {"axe", "-", "bow2"},
         "2"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPlayer({});
        Fill(c.slots);
        // A null holster selects the fist, which is how the rows with -1 start.
        holster->SetCurrentWeaponHolster(c.current < 0 ? nullptr : At(c.current), true);
        holster->AddNewWeapon(MakeItem(c.weapon));
        EXPECT_EQ(Slots(), c.expectedSlots);
        EXPECT_EQ(Current(), c.expectedCurrent);
        EXPECT_EQ(InHand(), c.weapon);
    }
}

TEST_F(WeaponHolsterTest, AReplacedWeaponIsDroppedIntoTheWorld) {
    BuildPlayer({});
    Fill({"axe", "gun", "-"});
    holster->SetCurrentWeaponHolster(At(1), true);
    // The reference is taken before the club arrives, because slot 1 no longer leads to the gun
    // afterwards. It turns false if the object is destroyed, so the check below tells a dropped
    // weapon from a destroyed one.
    Engine::Ref<Combat::Weapon> gun(dynamic_cast<Combat::Weapon*>(At(1)->Weapon()));
    holster->AddNewWeapon(MakeItem("club"));
    ASSERT_TRUE(gun) << "a weapon with durability stays in the world";
    EXPECT_FALSE(gun->IsPickable()) << "pickable only once its pick delay has passed";
    EXPECT_TRUE(gun->IsDropped());
}

TEST_F(WeaponHolsterTest, ACraftedWeaponWithoutACraftedHolsterIsNotPlaced) {
    // Two regular holsters and no crafted one. Both regular holsters are empty, so an unchanged
    // strip shows that a crafted weapon does not fall back to a regular slot.
    BuildPlayer({2, 0});
    holster->AddNewWeapon(MakeItem("bow"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(Current(), "fist");
}

TEST_F(WeaponHolsterTest, SavingWritesTheFilledHolstersAndTheSelectedPlaceAtReload) {
    BuildPlayer({});
    Fill({"axe", "-", "bow"});
    struct Select {
        int holster;
        int saved;
    };
    // At reload the axe takes regular slot 0 and the bow the crafted slot 2, so both keep their
    // index, and the fist is written as -1. The read default of -5 differs from these values, so a
    // missing preference cannot pass for a saved fist.
    for (Select s : {Select{0, 0}, Select{2, 2}, Select{-1, -1}}) {
        holster->SetCurrentWeaponHolster(s.holster < 0 ? nullptr : At(s.holster), true);
        holster->TrySaveData();
        EXPECT_EQ(Persistence::CustomPrefs::GetInt("selected_weapon_slot_index", -5), s.saved);
    }
    // Three holsters give two records: the empty one is left out, and the rest stay in holster
    // order.
    const auto saved = Savings().EquippedWeaponsData();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].key, "axe");
    EXPECT_FALSE(saved[0].isCrafted);
    EXPECT_EQ(saved[1].key, "bow");
    EXPECT_TRUE(saved[1].isCrafted);
}

TEST_F(WeaponHolsterTest, AGapBeforeTheSelectedWeaponReloadsWithThatWeaponInHand) {
    BuildPlayer({});
    Fill({"-", "gun", "-"});
    // The gun sits in slot 1, but records carry no gaps, so it will be loaded into slot 0. Writing
    // 1 would select an empty holster after the reload.
    holster->SetCurrentWeaponHolster(At(1), true);
    holster->TrySaveData();
    EXPECT_EQ(Persistence::CustomPrefs::GetInt("selected_weapon_slot_index", -5), 0)
        << "the gun is the first regular weapon at reload";

    // The second player loads what TrySaveData wrote for the first.
    BuildPlayer({});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"gun", "-", "-"}));
    EXPECT_EQ(Current(), "0");
    EXPECT_EQ(InHand(), "gun");
}

TEST_F(WeaponHolsterTest, ReloadingSkipsCraftedAndUnreadableRecordsAndChecksTheIndex) {
    // The first record yields no weapon and takes up no slot, so the axe from the second record
    // lands in slot 0 and not in slot 1.
    Savings().SetEquippedWeaponsData({{"weapon_bad", "", false}, {"axe", "{}", false}, {"bow", "", true}});
    Savings().SetSelectedWeaponSlotIndex(7);
    BuildPlayer({});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"axe", "-", "-"}));
    EXPECT_EQ(Current(), "fist") << "an index past the end selects the fist";
    EXPECT_EQ(InHand(), "fist");
    // Looking up with count adds no entry to the map, and zero means that the bow's item was not
    // even made, not merely left unplaced.
    EXPECT_EQ(itemsMade.count("bow"), 0u) << "crafted weapons come back through the equipment";
}

TEST_F(WeaponHolsterTest, LoadingOnlyCraftedWeaponsMovesTheIndexToTheFirstCraftedSlot) {
    struct OnlyCraftedCase {
        int savedIndex;
        bool craftedFilled;
        std::string expected;
    };
    // With two regular slots the first crafted holster has index 2. A saved 0 points at a regular
    // slot that this mode leaves unloaded, so it moves to 2, a saved 2 stays, and with the crafted
    // slot empty the fist is taken.
    for (OnlyCraftedCase c :
         {OnlyCraftedCase{0, true, "2"}, OnlyCraftedCase{2, true, "2"}, OnlyCraftedCase{0, false, "fist"}}) {
        SCOPED_TRACE(c.savedIndex);
        Savings().SetEquippedWeaponsData({{"axe", "", false}});
        Savings().SetSelectedWeaponSlotIndex(c.savedIndex);
        // The bow is equipped from inside BuildPlayer, as the selection is already settled when it
        // returns. The saved axe stays out because only crafted weapons are wanted.
        BuildPlayer({.regular = 2, .crafted = 1, .shouldSave = true, .shouldLoadOnlyCraftWeapons = true}, [&] {
            if (c.craftedFilled) holster->TryEquipWeaponToCraftedHolsterAt(MakeItem("bow"), 0);
        });
        EXPECT_EQ(Current(), c.expected);
    }
}

TEST_F(WeaponHolsterTest, ClearingWritesNoWeaponsAndNoSelection) {
    BuildPlayer({});
    Fill({"axe", "gun", "-"});
    holster->TrySaveData();
    holster->ClearSavedWeapons();
    // The key has to match the stored one letter for letter, or the read returns its default and
    // the check fails.
    EXPECT_EQ(Persistence::CustomPrefs::GetString("equippped_weapons", "x"), "");
    // The default of 5 differs from the expected -1, so the check passes only if clearing really
    // wrote the value.
    EXPECT_EQ(Persistence::CustomPrefs::GetInt("selected_weapon_slot_index", 5), -1);
    EXPECT_TRUE(Savings().EquippedWeaponsData().empty());
    // Clearing empties the live holsters too, not just the stored records.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(WeaponHolsterTest, AnAddedSlotTakesTheNextSavedWeaponThatLoadingDidNotPlace) {
    // One regular slot; the unreadable first record used to shift the
    // record "at the new slot's position" onto the axe already placed.
    Savings().SetEquippedWeaponsData({{"weapon_bad", "", false}, {"axe", "", false}, {"gun", "", false}});
    // With one regular slot the axe is placed and the gun's record is left waiting for room.
    BuildPlayer({1, 1});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"axe", "-"}));
    int changes = 0;
    auto subscription = holster->OnRegularSlotsCountChanged.Subscribe([&] { ++changes; });
    // The new regular slot goes in before the crafted one, which moves from index 1 to 2, and it
    // is filled at once with the waiting gun.
    holster->AddRegularSlotsCount(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"axe", "gun", "-"}));
    EXPECT_EQ(itemsMade["axe"], 1) << "the axe is made once";
    EXPECT_EQ(changes, 1);
    holster->AddRegularSlotsCount(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"axe", "gun", "-", "-"})) << "nothing saved is left";
}

TEST_F(WeaponHolsterTest, TheManagerClampsTheRemoteCountsAndAddsSlotsToThePlayer) {
    struct CountCase {
        int regular, crafted, expectedRegular, expectedCrafted, errors;
    };
    // Each count that has to be clamped logs one error: 1000000 is cut to the maximum and -4 is
    // raised to 0, which makes two.
    for (CountCase c :
         {CountCase{3, 2, 3, 2, 0}, CountCase{1000000, -4, Units::WeaponHolsterComponent::MAX_SLOTS_COUNT, 0, 2}}) {
        // The logs are emptied before the manager is constructed, so the count covers this case
        // alone.
        ClearLogs();
        Units::WeaponHolsterManager manager(Combat::WeaponsSlotsRemoteInfo{c.regular, c.crafted});
        EXPECT_EQ(manager.RegularSlotsCount, c.expectedRegular);
        EXPECT_EQ(manager.CraftSlotsCount, c.expectedCrafted);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors);
    }
    // The playable character, set up as the level sets it up.
    Units::WeaponHolsterManager manager(Combat::WeaponsSlotsRemoteInfo{3, 2});
    UnitBuilder<Units::MainCharacter> builder("Player");
    // BuildPlayer is not used here, so the fixture's pointers are set by hand for Slots(),
    // Current() and At() to work on this player.
    weapons = builder.Add<Units::UnitWeaponComponent>();
    holster = builder.Add<Units::WeaponHolsterComponent>();
    builder.Finish();
    // The manager passes its counts to the character before the playable setup runs. The result is
    // 3 regular and 2 crafted holsters, five in all.
    manager.InitializeCharacter(builder.unit);
    Units::PlayableCharacterInitializer playable(builder.unit);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    EXPECT_TRUE(dynamic_cast<Units::CraftBaseWeaponHolster*>(At(3)) != nullptr);
    // This index counts crafted holsters only: 1 is holster 3 + 1 = 4 overall, and 2 is past the
    // end and is refused.
    EXPECT_TRUE(holster->TryEquipWeaponToCraftedHolsterAt(MakeItem("bow"), 1));
    EXPECT_EQ(Slots()[4], "bow");
    EXPECT_FALSE(holster->TryEquipWeaponToCraftedHolsterAt(MakeItem("bow"), 2));

    // Both the manager's count and the living player change. The bow keeps its crafted holster,
    // whose overall index goes from 4 to 5.
    manager.AddRegularSlot(1);
    EXPECT_EQ(manager.RegularSlotsCount, 4);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-", "-", "bow"}));
}

TEST_F(WeaponHolsterTest, ARemovedWeaponLeavesItsSlotByItsSwitchType) {
    BuildPlayer({});
    Fill({"axe", "gun", "bow"});
    holster->SetCurrentWeaponHolster(At(0), true);
    // Both references are taken while the slots still hold the weapons. They turn false on
    // destruction, which separates the Drop case from the Destroy case below.
    Engine::Ref<Combat::Weapon> axe(dynamic_cast<Combat::Weapon*>(At(0)->Weapon()));
    Engine::Ref<Combat::Weapon> gun(dynamic_cast<Combat::Weapon*>(At(1)->Weapon()));
    weapons->RemoveCurrentWeapon(WeaponSwitchType::Drop);
    EXPECT_TRUE(axe && axe->IsDropped()) << "dropped into the world";
    EXPECT_EQ(Current(), "1") << "the next regular weapon";
    weapons->RemoveWeapon(gun.Get(), WeaponSwitchType::Destroy);
    // A frame is stepped so that the destruction has taken effect before the reference is read.
    StepFrames(1);
    EXPECT_FALSE(gun) << "destroyed";
    EXPECT_EQ(Current(), "2");
    // The crafted weapon worn in the equipment's slots, as the character's
    // initializer hands it to the holster: the item the equipment holds.
    const ItemPtr worn = EquipThroughDresser(At(2)->Weapon()->WeaponBackpackItem());
    ASSERT_NE(worn, nullptr);
    // The weapon has to carry the very item that the equipment holds, so that its removal is
    // passed on to the equipment.
    At(2)->Weapon()->SetBackpackItem(worn);
    weapons->RemoveWeapon(At(2)->Weapon(), WeaponSwitchType::Destroy);
    EXPECT_EQ(unequipped, (std::vector<std::string>{"bow"})) << "a crafted weapon leaves through the equipment";
    // The removal was only handed to the equipment, so the holster itself still has the bow at
    // this point.
    EXPECT_FALSE(At(2)->IsEmpty());
}

}  // namespace
}  // namespace Testing
