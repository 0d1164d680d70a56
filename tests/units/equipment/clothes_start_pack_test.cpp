// The clothes' start pack: it runs once per save, and its armour-to-clothes
// conversion turns the armour of each storage into clothes in that storage.
#include <gtest/gtest.h>

#include "inventory/player_storage_fixture.hpp"
#include "persistence/model/clothes_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

class ClothesStartPackTest : public PlayerStorageTest {
public:
    Units::ClothesUnitComponent* BuildPlayer() {
        UnitBuilder<Units::Enemy> builder("Player");
        builder.unit->rotationTransform = builder.AddChild("Upper");
        auto* clothes = builder.Add<Units::ClothesUnitComponent>();
        clothes->armorToClothesModels = {{"armor_vest", "clothes_helmet"}};
        builder.Spawn();
        return clothes;
    }
};

TEST_F(ClothesStartPackTest, ArmourBecomesClothesInEachStorageWhereItLiesOncePerSave) {
    FillStorages("vest wood:2", "vest vest", "vest");
    BuildPlayer();
    EXPECT_EQ(Places(), "wood:2 hat:1 | hat:1 hat:1 | hat:1");
    EXPECT_TRUE(Persistence::SaveManager::ClothesSavings().IsClothesStartPackEquipped());

    FillStorages("vest");
    BuildPlayer();
    EXPECT_EQ(Places(), "vest:1 hat:1 | hat:1 hat:1 | hat:1") << "the start pack ran once: the vest stays";
}

}  // namespace
}  // namespace Testing
