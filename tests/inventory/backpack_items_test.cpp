// The item kinds: their answers, the stack-limit cache, the copies, and the
// rules of bags, armour, clothes, first-aid kits and weapons.
#include "fixtures/backpack_items.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/backpack_clothes_item.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/weapon_data_factory.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "fixtures/player_storage.hpp"
#include "inventory/containers/simple_backpack.hpp"
#include "inventory/currency/backpack_currency_item.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/items/backpack_collectable_item.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/items/backpack_gacha_chest_item.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "items_fixture.hpp"
#include "persistence/records/unique_keys_holder.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "skills/spell_books/spell_book_item.hpp"
#include "skills/spells_manager.hpp"
#include "units/healing_controller.hpp"
#include "units/main_character_saving.hpp"

namespace {

using Character::Inventory::BackpackArmorItem;
using Character::Inventory::BackpackClothesItem;
using Character::Inventory::BackpackContainerItem;
using Character::Inventory::BackpackFirstAidItem;
using Inventory::IBackpackItem;
using Inventory::StorageType;
using TypesAndSettings::Item::BackpackCollectableItem;
using Weapons::Data::BackpackWeaponItem;

// Creates items by key, asks them a question, changes something the answer depends on and asks
// again. What changes is the remote stack record, the player storages, the dresser, the
// non-removable list or the scene container, which are set through fixture helpers or static calls
// and not handed to the item. The order of the steps is therefore part of each check. A test that
// sets a scene container takes it back before its local container is destroyed.
class BackpackItemsTest : public Testing::ItemsTest {};

TEST_F(BackpackItemsTest, EachKindAnswersItsKindPrefixAndLostBackpackRule) {
    struct Case {
        const char* key;
        Inventory::BackpackItemType type;
        // The spell book keeps its leading underscore: "spell_book_fire_1" gives "_fire_1", while
        // "collectable_vaccine" gives "vaccine" with the underscore gone.
        const char* keyWithoutPrefix;
        // The weapon is the one row with false, and it is not crafted; the crafted one is checked
        // at the end of the test.
        bool isSavedInLostBackpack;
    } cases[] = {
        {"collectable_vaccine", Inventory::BackpackItemType::CollectableItem, "vaccine", true},
        {"currency_bones", Inventory::BackpackItemType::Currency, "bones", true},
        {"weapon_bat", Inventory::BackpackItemType::Weapon, "bat", false},
        {"armor_vest", Inventory::BackpackItemType::Armor, "vest", true},
        {"clothes_helmet", Inventory::BackpackItemType::Clothes, "helmet", true},
        {"backpack_big", Inventory::BackpackItemType::BackpackContainer, "big", true},
        {"medicine_medkit", Inventory::BackpackItemType::FirstAidKit, "medkit", true},
        {"gacha_chest_resources", Inventory::BackpackItemType::GachaChest, "resources", true},
        {"spell_book_fire_1", Inventory::BackpackItemType::SpellBook, "_fire_1", true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<IBackpackItem> item = Create<IBackpackItem>(c.key);
        // Stops the test on a missing item, because the lines below dereference it.
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(item->BackpackItemType(), c.type) << c.key;
        EXPECT_EQ(item->KeyWithoutPrefix(), c.keyWithoutPrefix) << c.key;
        EXPECT_EQ(item->CanBeSavedInLoseBackpack(), c.isSavedInLostBackpack) << c.key;
        ASSERT_NE(item->BackpackUiItemData(), nullptr) << c.key;
        EXPECT_EQ(item->BackpackUiItemData()->BackpackItemType(), c.type) << c.key;
        EXPECT_FALSE(item->IsNonRemovableItem()) << c.key;
    }
    // The prefix is taken out wherever it stands.
    EXPECT_EQ(Create<BackpackCollectableItem>("collectable_wood")->KeyWithoutPrefix(), "wood");
    BackpackCollectableItem odd("collectable_x_collectable_", 1, "");
    // Both occurrences go: "collectable_x_collectable_" loses its first twelve characters and its
    // last twelve, which leaves "x_".
    EXPECT_EQ(odd.KeyWithoutPrefix(), "x_");
    // A crafted weapon goes into the lost backpack.
    EXPECT_TRUE(Create<BackpackWeaponItem>("weapon_bat", 1, "", true)->CanBeSavedInLoseBackpack());
}

TEST_F(BackpackItemsTest, TheStackLimitIsLookedUpOncePerStorageType) {
    SetStacksRemoteInfo(R"({"itemTypeToStackInfo":{"CollectableItem":{"stackCount":20}},
                            "itemTypeToVipStackInfo":{"CollectableItem":{"stackCount":50}}})");
    auto wood = Create<BackpackCollectableItem>("collectable_wood");
    EXPECT_EQ(wood->GetStackByStorage(StorageType::Player), 20);
    // A new record is not looked up while the storage type stays.
    SetStacksRemoteInfo(R"({"itemTypeToStackInfo":{"CollectableItem":{"stackCount":7}}})");
    EXPECT_EQ(wood->GetStackByStorage(StorageType::Player), 20);
    // The first record still answers for the types asked later: 50 from its VIP table here and 20,
    // not 7, for the base storage on the next line.
    EXPECT_EQ(wood->GetStackByStorage(StorageType::VipStorage), 50);
    EXPECT_EQ(wood->GetStackByStorage(StorageType::BaseStorage), 20);
    // A copy keeps its own cache.
    auto copy = std::dynamic_pointer_cast<BackpackCollectableItem>(wood->Clone());
    EXPECT_EQ(copy->GetStackByStorage(StorageType::BaseStorage), 20);
}

TEST_F(BackpackItemsTest, AStackIsDividableFromTwoPiecesWhenAStorageHasAFreeSlot) {
    // One piece here and two in the kits, so that the amount and the free slot can be told apart
    // as reasons for a refusal.
    auto wood = Create<BackpackCollectableItem>("collectable_wood", 1);
    auto kits = Create<BackpackFirstAidItem>("medicine_bandage", 2);
    EXPECT_FALSE(kits->CanBeDivided(false));  // no free slot yet
    Testing::SetUpPlayerStorage({.pocketSlots = 1});
    // The pocket slot is free now, so only the amount is left to refuse: one piece cannot make two
    // stacks.
    EXPECT_FALSE(wood->CanBeDivided(false));
    EXPECT_TRUE(kits->CanBeDivided(false));
    EXPECT_FALSE(kits->CanBeDivided(true));  // the base storage has none
    // The argument picks the storage that needs the free slot: true asks the base storage, which
    // gets its first slot here.
    Testing::SetUpPlayerStorage({.pocketSlots = 1, .baseStorageSlots = 1});
    EXPECT_TRUE(kits->CanBeDivided(true));
    // In a given container: a free slot there.
    Inventory::SimpleBackpack full(Inventory::BackpackInfo(1, false));
    // The kits take the container's only slot themselves, so there is no room for a second half
    // until Resize(2) adds one.
    full.TryAddItemWithoutStackableCheck(kits);
    EXPECT_FALSE(kits->CanBeDivided(full));
    full.Resize(2);
    EXPECT_TRUE(kits->CanBeDivided(full));
    EXPECT_FALSE(wood->CanBeDivided(full));
}

TEST_F(BackpackItemsTest, ArmourStartsAtItsMaximumOnTheFirstReadAndKeepsItsPoints) {
    auto vest = Create<BackpackArmorItem>("armor_vest");
    EXPECT_FALSE(vest->isInitialized);
    EXPECT_EQ(vest->CurrentArmorAmount(), 100);
    EXPECT_TRUE(vest->isInitialized);
    // The first read has already set isInitialized, so the next read must not put the maximum of
    // 100 back over these 35 points.
    vest->SetCurrentArmorAmount(35);
    EXPECT_EQ(vest->CurrentArmorAmount(), 35);
    EXPECT_EQ(vest->EquipmentType(), Combat::EquipmentType::Armor);
    EXPECT_NE(vest->VisualEquipInfo(), nullptr);
    // A record that is gone: no points, and the item waits for one.
    BackpackArmorItem orphan("armor_gone", 1, "");
    EXPECT_EQ(orphan.CurrentArmorAmount(), 0);
    EXPECT_FALSE(orphan.isInitialized);
    EXPECT_EQ(orphan.VisualEquipInfo(), nullptr);
    EXPECT_EQ(orphan.BackpackUiItemData(), nullptr);
    // An output argument. It starts as true so that the false below proves the call wrote it, and
    // the second call has to turn it back. The return value is true both times: armour may come
    // off even when there is no room for it, and the flag alone tells whether it fits.
    bool canBeSavedInBackpack = true;
    EXPECT_TRUE(vest->CanBeUnEquippable(canBeSavedInBackpack));
    EXPECT_FALSE(canBeSavedInBackpack);
    Testing::SetUpPlayerStorage({.pocketSlots = 1});
    EXPECT_TRUE(vest->CanBeUnEquippable(canBeSavedInBackpack));
    EXPECT_TRUE(canBeSavedInBackpack);
}

TEST_F(BackpackItemsTest, ABagGetsItsSaveKeyOnFirstNeedKeepsItAndForgetsItWhenDestroyed) {
    auto bag = Create<BackpackContainerItem>("backpack_small");
    // Looks at the field, because calling BackpackSaveKey() would already create the key.
    EXPECT_EQ(bag->backpackSaveKey, "");
    const std::string key = bag->BackpackSaveKey();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // The rest of the key is left open.
    EXPECT_EQ(key.rfind("DynamicKey_backpack_", 0), 0u) << key;
    EXPECT_EQ(bag->BackpackSaveKey(), key);
    EXPECT_TRUE(Persistence::UniqueKeysHolder::Keys()["backpack"].contains(key));
    EXPECT_EQ(bag->EquipmentType(), Combat::EquipmentType::Backpack);
    EXPECT_TRUE(bag->HasVisualEquipInfo());
    // The item object is still alive here: it is OnDestroy that gives the key back, not the
    // release of the pointer.
    bag->OnDestroy();
    EXPECT_FALSE(Persistence::UniqueKeysHolder::Keys()["backpack"].contains(key));
}

TEST_F(BackpackItemsTest, AFreshCopySharesNothingWhileTheCloneSharesReferencesButNotAWeaponsState) {
    // A weapon's state.
    auto weapon = Create<BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0.8,"isReward":true})", true);
    // Changes the read state alone and leaves the text at 0.8. Copies that answer 0.6 must have
    // taken the state, not read the text again.
    weapon->AdditionalSavedInfo().durability = 0.6f;
    auto clone = std::dynamic_pointer_cast<BackpackWeaponItem>(weapon->Clone());
    auto fresh = std::dynamic_pointer_cast<BackpackWeaponItem>(weapon->FreshCopy());
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(&clone->AdditionalSavedInfo(), &weapon->AdditionalSavedInfo()) << "each copy saves its own values";
    EXPECT_FLOAT_EQ(clone->AdditionalSavedInfo().durability, 0.6f);
    EXPECT_NE(&fresh->AdditionalSavedInfo(), &weapon->AdditionalSavedInfo());
    EXPECT_FLOAT_EQ(fresh->AdditionalSavedInfo().durability, 0.6f);
    EXPECT_TRUE(fresh->AdditionalSavedInfo().isReward);
    EXPECT_TRUE(fresh->IsCrafted());
    // Written through the copy to show that the original's 0.6 does not follow.
    fresh->AdditionalSavedInfo().durability = 0.1f;
    EXPECT_FLOAT_EQ(weapon->AdditionalSavedInfo().durability, 0.6f);
    // A weapon never read copies its text and reads its own state.
    auto unread = Create<BackpackWeaponItem>("weapon_axe", 1, R"({"durability":0.4})");
    auto unreadCopy = std::dynamic_pointer_cast<BackpackWeaponItem>(unread->FreshCopy());
    // Neither weapon had read its text when the copy was made. The copy reads and changes its
    // state first, and the original's first read on the next line still gives the 0.4 of the text.
    unreadCopy->AdditionalSavedInfo().durability = 0.2f;
    EXPECT_FLOAT_EQ(unread->AdditionalSavedInfo().durability, 0.4f);

    // A bag's container key.
    auto bag = Create<BackpackContainerItem>("backpack_big");
    const std::string key = bag->BackpackSaveKey();
    // A clone keeps the key and so names the same container, while a fresh copy starts without
    // one. Two bags meant to live side by side therefore need FreshCopy.
    auto bagClone = std::dynamic_pointer_cast<BackpackContainerItem>(bag->Clone());
    auto bagCopy = std::dynamic_pointer_cast<BackpackContainerItem>(bag->FreshCopy());
    EXPECT_EQ(bagClone->backpackSaveKey, key);
    // Has to come before the next check, whose call to BackpackSaveKey() fills the field.
    EXPECT_EQ(bagCopy->backpackSaveKey, "");
    EXPECT_NE(bagCopy->BackpackSaveKey(), key);
    EXPECT_EQ(bagCopy->Key(), "backpack_big");

    // Plain kinds copy their saved values.
    auto kits = Create<BackpackFirstAidItem>("medicine_bandage", 4);
    kits->SetCrafted();
    std::shared_ptr<IBackpackItem> kitsCopy = kits->FreshCopy();
    EXPECT_NE(kitsCopy, kits);
    EXPECT_EQ(kitsCopy->Amount(), 4);
    EXPECT_TRUE(kitsCopy->IsCrafted());
    // The pointer is of the interface type; typeid on the object behind it gives the real class,
    // so a copy cut down to a base kind would fail.
    EXPECT_EQ(typeid(*kitsCopy), typeid(BackpackFirstAidItem));
}

TEST_F(BackpackItemsTest, ReplacingAWeaponsTextDropsWhatWasReadAndSavingWritesTheState) {
    auto weapon = Create<BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0.8})");
    // This read is needed: it makes the weapon hold a state of 0.8, which SetAdditionalSaveData
    // then has to drop. Without it the 0.3 below would prove nothing.
    EXPECT_FLOAT_EQ(weapon->AdditionalSavedInfo().durability, 0.8f);
    weapon->SetAdditionalSaveData(R"({"durability":0.3})");
    EXPECT_FLOAT_EQ(weapon->AdditionalSavedInfo().durability, 0.3f);
    weapon->AdditionalSavedInfo().cooldownFactor = 0.5f;
    // The text is rebuilt from the state, so it names all three members although the text set
    // above held durability alone.
    weapon->SaveAdditionalInfo();
    EXPECT_EQ(weapon->AdditionalSaveData(), R"({"durability":0.3,"cooldownFactor":0.5,"isReward":false})");
}

TEST_F(BackpackItemsTest, AccessoriesFollowTheirOwnRules) {
    auto glasses = Create<BackpackClothesItem>("clothes_sunglasses");
    auto helmet = Create<BackpackClothesItem>("clothes_helmet");
    ASSERT_NE(glasses, nullptr);
    EXPECT_EQ(glasses->EquipmentType(), Combat::EquipmentType::Accessory);
    EXPECT_EQ(helmet->EquipmentType(), Combat::EquipmentType::Hat);
    EXPECT_TRUE(glasses->UseDefaultUiItem());
    EXPECT_FALSE(helmet->UseDefaultUiItem());
    EXPECT_FALSE(glasses->ShouldUnEquipAfterDeath());
    EXPECT_TRUE(helmet->ShouldUnEquipAfterDeath());
    EXPECT_FALSE(glasses->HasVisualEquipInfo());
    EXPECT_TRUE(helmet->HasVisualEquipInfo());

    // Equipped, an accessory stays out of the lost backpack.
    EXPECT_TRUE(glasses->CanBeSavedInLoseBackpack());
    // The questions go to the item the dresser gives back as worn; the answer for glasses was
    // taken before anything was equipped.
    const auto wornGlasses = Testing::EquipThroughDresser(glasses);
    const auto wornHelmet = Testing::EquipThroughDresser(helmet);
    ASSERT_NE(wornGlasses, nullptr);
    ASSERT_NE(wornHelmet, nullptr);
    EXPECT_FALSE(wornGlasses->CanBeSavedInLoseBackpack());
    EXPECT_TRUE(wornHelmet->CanBeSavedInLoseBackpack());

    // While the scene's spells manager (the real one) has its feature on,
    // accessories cannot be equipped.
    EXPECT_TRUE(glasses->CanBeEquippable());
    Skills::SpellsManager spells(Skills::SpellsConfig{});
    Engine::DI::DiContainer scene;
    scene.BindInstance<Skills::SpellsManager>(&spells);
    Core::GameExtensions::SetContainer(&scene);
    // A bound manager is not enough to forbid accessories. Its model's isEnabled decides, as the
    // next two lines show, and the helmet is not touched by it.
    EXPECT_TRUE(glasses->CanBeEquippable());
    spells.model.isEnabled = true;
    EXPECT_FALSE(glasses->CanBeEquippable());
    EXPECT_TRUE(helmet->CanBeEquippable());
    // The scene container and the manager are locals of this test, so the global pointer has to be
    // cleared before they are destroyed, or later lookups would follow a dangling pointer.
    Core::GameExtensions::SetContainer(nullptr);
}

TEST_F(BackpackItemsTest, KeepingAfterDeathFollowsTheNonRemovableListAndForWeaponsTheFactory) {
    // The flag beside each key is its keep-after-death answer. Being listed and being kept are
    // separate: the axe is listed, so it is non-removable, but its false means it is not kept.
    SetNonRemovableItems({{"collectable_vaccine", true}, {"weapon_axe", false}});
    Inventory::NonRemovableItemsController::Initialize();
    auto vaccine = Create<BackpackCollectableItem>("collectable_vaccine");
    auto axe = Create<BackpackWeaponItem>("weapon_axe");
    auto bat = Create<BackpackWeaponItem>("weapon_bat");
    EXPECT_TRUE(vaccine->IsNonRemovableItem());
    EXPECT_TRUE(vaccine->ShouldKeepAfterDeath());
    EXPECT_TRUE(axe->IsNonRemovableItem());
    EXPECT_FALSE(axe->ShouldKeepAfterDeath());
    EXPECT_FALSE(bat->ShouldKeepAfterDeath());
    // The override wins over the list's false, and removing it brings the list's answer back.
    Inventory::WeaponDataFactory::AddShouldKeepAfterDeathOverride("weapon_axe", true);
    EXPECT_TRUE(axe->ShouldKeepAfterDeath());
    Inventory::WeaponDataFactory::RemoveShouldKeepAfterDeathOverride("weapon_axe");
    EXPECT_FALSE(axe->ShouldKeepAfterDeath());
}

TEST_F(BackpackItemsTest, UsingAKitHealsThroughTheHealingControllerWhichReportsTheResult) {
    // No player character is in the scene: the healing controller adds the
    // kit's heal to the saved player health and reports success.
    auto kits = Create<BackpackFirstAidItem>("medicine_medkit", 3);
    // Registered before the use so that it counts: the expected 55 includes this 5, which leaves
    // 50 for the kit itself.
    Units::HealingController::Instance().AddAdditionalHeal("medicine_medkit", "skill", 5);
    // The saved data belongs to a shared instance, so the test measures the difference and does
    // not rely on a start at zero.
    const float before = Units::MainCharacterSaving::Instance().PlayerSavedData().healedHealthCount;
    // A list, not a flag, so that a callback called twice, or never, fails as well as a wrong
    // result.
    std::vector<bool> results;
    kits->Use([&](bool isSucceeded) { results.push_back(isSucceeded); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(Units::MainCharacterSaving::Instance().PlayerSavedData().healedHealthCount - before, 55);
    // The kit leaves its amount to whoever used it.
    EXPECT_EQ(kits->Amount(), 3);
}

TEST_F(BackpackItemsTest, UsingAKitPlaysItsSoundThroughTheScenesSoundManagerOrTheApplicationsOne) {
    using FyrnCommon::SoundManager::SoundManager;
    SoundManager* sample = Engine::Resources::LoadTemplate("core/SoundManager")->GetComponent<SoundManager>();
    // The order of these two lines matters: Instance() answers with the manager made last, so the
    // scene's one has to come second.
    auto* application = Engine::Instantiate(sample);
    auto* scene = Engine::Instantiate(sample);
    auto kit = Create<BackpackFirstAidItem>("medicine_bandage");  // its use sound is "pickup"
    Engine::DI::DiContainer container;
    Core::GameExtensions::SetContainer(&container);
    // The container is set but holds no manager yet, so the sound falls back to Instance(). The
    // null callback shows that a kit can be used without anyone waiting for the result.
    kit->Use(nullptr);
    EXPECT_EQ(SoundManager::Instance(), scene);  // the one made last
    EXPECT_EQ(scene->ActiveSounds().size(), 1u);
    // A bound manager goes before Instance(): the next sound lands in this one, and the scene's
    // count stays at 1.
    container.BindInstance<SoundManager>(application);
    kit->Use(nullptr);
    EXPECT_EQ(application->ActiveSounds().size(), 1u);
    EXPECT_EQ(scene->ActiveSounds().size(), 1u);
    // The container still refers to the application's manager, so it is detached before that
    // manager is destroyed below.
    Core::GameExtensions::SetContainer(nullptr);
    // A manager that is gone plays nothing and the use goes on.
    Engine::DestroyImmediate(scene->gameObject());
    Engine::DestroyImmediate(application->gameObject());
    bool isHealed = false;
    kit->Use([&](bool isSucceeded) { isHealed = isSucceeded; });
    EXPECT_TRUE(isHealed);
}

TEST_F(BackpackItemsTest, AGachaChestTellsItsKind) {
    auto chest = Create<Character::Inventory::BackpackGachaChestItem>("gacha_chest_resources");
    EXPECT_EQ(chest->GachaType(), Offers::GachaType::Resources);
    // Made directly, with a key that has no record behind it; the answer is then None and not a
    // failure.
    Character::Inventory::BackpackGachaChestItem orphan("gacha_chest_gone", 1, "");
    EXPECT_EQ(orphan.GachaType(), Offers::GachaType::None);
}

TEST_F(BackpackItemsTest, ASpellBookCannotBeReadUntilTheSpellsCome) {
    auto book = Create<Game::Items::SpellBooks::SpellBookItem>("spell_book_fire_1");
    EXPECT_FALSE(book->CanBeRead());
    // TryRead refuses by itself and reports it through its result, so the refusal does not depend
    // on the caller asking CanBeRead first.
    EXPECT_FALSE(book->TryRead("backpack"));
}

}  // namespace
