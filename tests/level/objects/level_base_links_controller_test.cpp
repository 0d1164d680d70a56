// The base links: the run-time tracker list, the flat building list, the
// lookups by type, key and survivor type, and buildings added at run time.
#include <gtest/gtest.h>

#include <vector>

#include "level/objects/base_links_fixture.hpp"

namespace {

using Testing::BaseLinksTest;

// The fixture authors entries for Workbench and Fence but none for Gym, so the first lookup gives
// null and the add has to create the entry.
TEST_F(BaseLinksTest, ABuildingOfANewTypeGetsAnEntryOfItsOwnAndIsAnnounced) {
    MakeBase();
    EXPECT_EQ(links->GetFirstBuilding(Base::BuildingType::Gym), nullptr);
    std::vector<Units::BaseObject*> announced;
    auto token = links->OnNewBuildingAdded().Subscribe([&](Units::BaseObject* b) { announced.push_back(b); });
    Units::BaseObject* gym = MakeBuilding("Gym", Base::BuildingType::Gym, "gym_1", {0, 0, 9});
    links->AddBuilding(gym);
    EXPECT_EQ(links->GetFirstBuilding(Base::BuildingType::Gym), gym);
    // The two authored entries plus the new gym entry make 3 in the run-time list.
    EXPECT_EQ(links->BuildingTrackerInfos().size(), 3u);
    EXPECT_EQ(announced, std::vector<Units::BaseObject*>{gym});
    // The authored list stays as authored.
    EXPECT_EQ(links->buildingTrackerInfos.size(), 2u);
    EXPECT_EQ(links->GetBuilding("gym_1"), gym);
}

TEST_F(BaseLinksTest, BuildingsListsEachObjectOnceBeforeAndAfterAnAdd) {
    struct Row {
        const char* name;
        bool readBefore;
        bool addAuthored;  // add an object the authored list already has
    };
    // The first two rows add a second workbench, with and without an earlier read of the flat
    // list. The last row adds the fixture's own workbench, which must not appear twice.
    for (const Row& row : {Row{"read first", true, false}, Row{"not read first", false, false},
                           Row{"an authored one again", false, true}}) {
        // MakeBase builds a new level without removing the last one, so the old base goes first.
        // On the first row there is no level yet and this does nothing.
        DestroyBase();
        SCOPED_TRACE(row.name);
        MakeBase();
        // Reading here means the list has been asked for before the add, and the later read must
        // still include the new building.
        if (row.readBefore) {
            EXPECT_EQ(links->Buildings().size(), 2u);
        }
        Units::BaseObject* added =
            row.addAuthored ? workbench : MakeBuilding("Workbench2", Base::BuildingType::Workbench, "wb_2", {});
        links->AddBuilding(added);
        const auto& buildings = links->Buildings();
        int count = 0;
        for (const auto& b : buildings) count += b.Get() == added ? 1 : 0;
        EXPECT_EQ(count, 1);
        // Workbench and fence make 2; a new object brings it to 3, while the repeated one leaves
        // it at 2.
        EXPECT_EQ(buildings.size(), row.addAuthored ? 2u : 3u);
        // The authored workbench stays first of its type, whichever object was added.
        EXPECT_EQ(links->GetFirstBuilding(Base::BuildingType::Workbench), workbench);
    }
}

TEST_F(BaseLinksTest, LookupsByTypeKeyAndSurvivor) {
    MakeBase();
    // The fixture makes one popup for Workbench and one for Gym, so filtering by Gym leaves
    // exactly one.
    const auto popups = links->GetAllPlayerBaseUpgradeBuildingPopUpControllers(Base::BuildingType::Gym);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->BuildingType(), Base::BuildingType::Gym);
    EXPECT_TRUE(links->GetAllPlayerBaseUpgradeBuildingPopUpControllers(Base::BuildingType::Quarry).empty());
    EXPECT_EQ(links->GetBuilding("fence_1"), fence);
    EXPECT_EQ(links->GetBuilding("nothing"), nullptr);
    EXPECT_EQ(links->GetSurvivalUnitTransform(Base::SurvivorUnitType::Kate), kateSpot);
    EXPECT_EQ(links->GetSurvivalUnitTransform(Base::SurvivorUnitType::Doctor), nullptr);
}

// The crate is built without the part component. It and the null pointer are both turned away: no
// announcement, no list change, and one log line each.
TEST_F(BaseLinksTest, AnObjectThatIsNoBuildingPartIsRefused) {
    MakeBase();
    Testing::UnitBuilder<Units::LevelObject> plain("Crate", false);
    int announced = 0;
    auto token = links->OnNewBuildingAdded().Subscribe([&](Units::BaseObject*) { ++announced; });
    links->AddBuilding(plain.unit);
    links->AddBuilding(nullptr);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(links->Buildings().size(), 2u);
    EXPECT_EQ(CountLogsContaining("is no building part"), 2);
}

}  // namespace
