#pragma once
// MainCharacterInitializer: sets a main character up and keeps it dressed
// in the player's equipment. It alone serves the preview characters of the
// UI; PlayableCharacterInitializer adds what the character the player
// controls needs.
//
// Construction, in this order:
//   1. the application's WeaponHolsterManager gives the character's
//      holster its slot counts;
//   2. InitializeRuntimeComponents(), then Initialize(none);
//   3. the clothes initializer;
//   4. the player's upgrades (PlayerUpgradesHandler);
//   5. the saved health (MainCharacterSaving::ApplySavedDataToCharacter);
//   6. the armour, then the bag initializer;
//   7. with shouldInitializeCraftWeapon, the craft weapon initializer;
//   8. UnitSpawned(true);
//   9. the initializer joins AllCharacterInitializers.
// Each equipped-item initializer puts its items on as it is made, so the
// clothes are on before the upgrades and the saved health, and the weapons
// are in the holster before the character is spawned.
//
// Dispose disposes the armour, bag, craft weapon and clothes initializers
// and leaves AllCharacterInitializers; a second call does nothing, and the
// destructor runs it. The character is held by reference: a destroyed
// character reads as none.
#include <memory>
#include <vector>

#include "platform/object/object.hpp"
#include "units/equipped_item_character_initializers.hpp"

namespace Units {

class MainCharacterInitializer {
public:
    using ItemPtr = IEquippableItemCharacterInitializer::ItemPtr;

    explicit MainCharacterInitializer(MainCharacter* mainCharacter, bool shouldInitializeCraftWeapon = true,
                                      bool isPreviewCharacter = false, bool shouldCopyingPlayableCharacter = true);
    virtual ~MainCharacterInitializer();
    MainCharacterInitializer(const MainCharacterInitializer&) = delete;
    MainCharacterInitializer& operator=(const MainCharacterInitializer&) = delete;

    // Every initializer made and not yet disposed, in the order they were made.
    static const std::vector<MainCharacterInitializer*>& AllCharacterInitializers();

    virtual void Dispose();
    // Shows each item on the character through the first equipped-item
    // initializer whose types hold the item's equipment type; items none
    // covers are skipped.
    void EquipVisualItems(const std::vector<ItemPtr>& items);

    MainCharacter* GetMainCharacter() const { return mainCharacter.Get(); }
    CraftWeaponMainCharacterInitializer* CraftWeaponInitializer() const { return craftWeapon.get(); }
    ArmorMainCharacterInitializer* ArmorInitializer() const { return armor.get(); }
    const std::vector<IEquippableItemCharacterInitializer*>& EquippableItemCharacterInitializers() const {
        return equippableItemCharacterInitializers;
    }
    bool IsDisposed() const { return isDisposed; }

private:
    Engine::Ref<MainCharacter> mainCharacter;
    std::unique_ptr<ClothesMainCharacterInitializer> clothes;
    std::unique_ptr<ArmorMainCharacterInitializer> armor;
    std::unique_ptr<BackpackMainCharacterInitializer> backpack;
    std::unique_ptr<CraftWeaponMainCharacterInitializer> craftWeapon;
    std::vector<IEquippableItemCharacterInitializer*> equippableItemCharacterInitializers;
    bool isDisposed = false;
};

}  // namespace Units
