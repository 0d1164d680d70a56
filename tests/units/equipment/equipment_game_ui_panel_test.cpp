// The equipment HUD panel in its own canvas over a player built by code:
// the clothes parts by the slots and their saved durability, the weapon
// part by the held weapon with the low-count threshold, bare hands, the
// parts that always show unequipped, and the guard of a default count of 0.
#include "combat/equipment/equipment_game_ui_panel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/attacks/attack_component.hpp"
#include "combat/backpack_clothes_item.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/remote_config.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "units/characters_manager.hpp"
#include "units/player/player_fixture.hpp"

namespace Testing {
namespace {

using Combat::EquipmentType;

// Puts a panel with one part per listed equipment type over a player whose clothes and weapon the
// tests change, then reads back what each part shows as a number: 0 for unequipped, 1 for
// equipped, 2 for damaged or low. Clothes go through the dresser, whose equip and unequip events
// refresh the panel by themselves. Weapons go through Hold, which asks the panel to update
// directly. The remote thresholds and the main character are set before the panel is constructed
// and started.
class EquipmentPanelTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
            config.clothes_remote_configs = R"({"durabilityPercentToShowAlert":0.3})";
            config.weapons_remote_configs = R"({"durabilityPercentToShowAlert":0.3})";
        });
        MakePlayer();
        player->Initialize(nullptr);  // finds its weapon component
        characters.SetMainCharacter(player);
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::UI::Canvas>();
        auto* panelObject = Engine::GameObject::Create("Panel");
        panelObject->transform()->SetParent(canvasObject->transform(), false);
        panel = panelObject->AddComponent<Combat::EquipmentGameUiPanel>();
        // Look dereferences whatever the table holds for a type, so a type that a test asks about
        // has to be listed here.
        for (EquipmentType type : {EquipmentType::Hat, EquipmentType::Body, EquipmentType::Weapon,
                                   EquipmentType::Backpack, EquipmentType::Accessory, EquipmentType::Armor}) {
            auto* part = Engine::GameObject::Create("Part")->AddComponent<Combat::EquipmentGameUiPart>();
            part->equippedPartImages.push_back(part->gameObject()->AddComponent<Engine::UI::Image>());
            panel->equipmentGameUiParts[type] = part;
        }
        panel->Construct(&characters);
        panel->Start();
    }
    int Look(EquipmentType type) { return panel->equipmentGameUiParts[type]->Look(); }
    // The durability travels as saved data, the way a stored item carries it. Every type but Hat
    // gets the jacket key.
    static ItemPtr Clothes(EquipmentType type, float percent) {
        return std::make_shared<Character::Inventory::BackpackClothesItem>(
            type == EquipmentType::Hat ? "clothes_helmet" : "clothes_jacket", 1,
            Inventory::ClothesAdditionalInfo(percent).GetSavedData(), type);
    }
    // A held weapon of that many attacks, with attacks left.
    void Hold(int defaultCount, int left) {
        // The melee flag is on, and MakeWeapon leaves a default count of 20, which the lines below
        // replace.
        Combat::Weapon* weapon = MakeWeapon("axe", nullptr, true);
        auto* attack = dynamic_cast<Combat::AttackComponent*>(weapon->AttackComponent());
        // A failed assertion returns from Hold alone; the calling test carries on to its own
        // check.
        ASSERT_NE(attack, nullptr);
        attack->SetDefaultAttacksCount(defaultCount);
        attack->defaultAttacksCount = defaultCount;
        attack->SetCurrentAttacksCount(left);
        weapons->SetCurrentWeapon(weapon);
        panel->UpdateParts();
    }

    Units::CharactersManager characters;
    Combat::EquipmentGameUiPanel* panel = nullptr;
};

TEST_F(EquipmentPanelTest, ClothesPartsFollowTheSlotsAndShowDamagedStrictlyBelowTheThreshold) {
    EXPECT_EQ(Look(EquipmentType::Hat), 0);
    struct Case {
        float percent;
        int look;
    };
    // The passes do not unequip in between. 0.3 equals the remote threshold and still shows 1,
    // while 0.29 is under it and shows 2.
    for (const Case& c : {Case{1, 1}, Case{0.3f, 1}, Case{0.29f, 2}}) {
        SCOPED_TRACE(c.percent);
        EquipThroughDresser(Clothes(EquipmentType::Hat, c.percent));
        EXPECT_EQ(Look(EquipmentType::Hat), c.look) << "the equip event updates the part";
    }
    // The hat worn here is the 0.29 one, so the part has to go from 2 back to 0 on the unequip
    // event.
    Combat::EquipmentDresser::UnEquipItem(Combat::EquipmentDresser::GetEquippedItem(EquipmentType::Hat));
    EXPECT_EQ(Look(EquipmentType::Hat), 0);
    for (EquipmentType type : {EquipmentType::Backpack, EquipmentType::Accessory, EquipmentType::Armor})
        EXPECT_EQ(Look(type), 0) << "never shown equipped";
}

TEST_F(EquipmentPanelTest, TheWeaponPartSwitchesToTheLowCountThresholdAndBareHandsShowUnequipped) {
    panel->UpdateParts();
    EXPECT_EQ(Look(EquipmentType::Weapon), 0) << "bare hands";
    struct Case {
        int defaultCount;
        int left;
        int look;
        const char* why;
    };
    // Unlike clothes, a weapon at its threshold already shows 2: 6/20 is 0.3. At 5 left, 0.25
    // would be under 0.3, but the threshold is now 1/20, or 0.05, so the part shows 1 until a
    // single attack is left. A default of 0 cannot give a 1/default threshold.
    const Case cases[] = {
        {20, 20, 1, "whole"},
        {20, 6, 2, "0.3: at the remote threshold"},
        {20, 5, 1, "5 left: the threshold becomes 1/20"},
        {20, 1, 2, "0.05 at 1/20"},
        {0, 0, 2, "a default of 0: the remote threshold is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Hold(c.defaultCount, c.left);
        EXPECT_EQ(Look(EquipmentType::Weapon), c.look);
    }
}

TEST_F(EquipmentPanelTest, ADestroyedPanelHearsNothing) {
    // The panel pointer dangles from here on, so neither Look nor Hold may be used. The test
    // passes by getting through both calls below without a crash.
    Engine::DestroyImmediate(panel->gameObject());
    EquipThroughDresser(Clothes(EquipmentType::Hat, 1));
    player->ChangeWeaponDurability();
    SUCCEED();
}

}  // namespace
}  // namespace Testing
