// The remote level changes: building parts (a fence moves its parent), parts
// added later, survivor spots, linked objects of the current level (shown,
// hidden, both), the rescale under a "ScaleParent" keeping the world pose,
// the first record of a repeated part key, a level without base links, and
// records that would break their object.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "level/objects/base_links_fixture.hpp"

namespace {

using Testing::BaseLinksTest;

// Compares the distance between the points with a fixed tolerance instead of exact equality,
// because rotations and parent transforms leave small rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

// One linked-object record of player_base with the given extra fields.
std::string LinkedChange(const std::string& fields, const std::string& key = "radio_tower",
                         const std::string& levelKey = "player_base") {
    // The record always asks for the position (1, 2, 3), so a test can tell whether it was
    // applied. `fields` is inserted straight after the position and must therefore be empty or
    // begin with a comma. The outer list picks the level, and the inner one of the same name picks
    // the object within it.
    return R"({"customObjectChangeInfos":[{"levelLink":{"levelKey":")" + levelKey +
           R"("},"customObjectChangeInfos":[{"levelObjectHolderLink":{"objectKey":")" + key +
           R"("},"localPosition":{"x":1,"y":2,"z":3})" + fields + "}]}]}";
}

TEST_F(BaseLinksTest, PartsFenceParentsSurvivorSpotsAndLinkedObjectsChange) {
    SetRemoteChanges(R"({"baseBuildingChangeInfos":[
        {"buildingPart":{"buildingType":46,"partKey":"workbench_1"},"localPosition":{"x":4,"y":0,"z":4},
         "shouldRewriteRotation":true,"localRotation":{"x":0,"y":90,"z":0}},
        {"buildingPart":{"buildingType":5,"partKey":"fence_1"},"localPosition":{"x":-7,"y":0,"z":0}}],
      "baseSurvivorsChangeInfos":[{"survivorUnitType":1,"localPosition":{"x":0,"y":0,"z":6},
         "shouldRewriteRotation":true,"localRotation":{"x":0,"y":180,"z":0}}],
      "customObjectChangeInfos":[{"levelLink":{"levelKey":"player_base"},"customObjectChangeInfos":[
         {"levelObjectHolderLink":{"objectKey":"radio_tower"},"localPosition":{"x":9,"y":0,"z":9},
          "shouldRewriteRotation":true,"localRotation":{"x":0,"y":45,"z":0}}]}]})");
    MakeBase();
    // Read before the controllers run, as the value the fence part must still have after its
    // parent has moved.
    const glm::vec3 fenceLocal = fence->transform()->localPosition();
    InitializeControllers();
    EXPECT_TRUE(Near(workbench->transform()->localPosition(), {4, 0, 4}));
    // A turn of 90 degrees about y takes forward from +z to (sin 90, 0, cos 90) = (1, 0, 0). In
    // the same way the survivor's 180 degrees give (0, 0, -1).
    EXPECT_TRUE(Near(workbench->transform()->forward(), {1, 0, 0}));
    // The fence's parent moved; the fence part kept its place in it.
    EXPECT_TRUE(Near(fenceRoot->localPosition(), {-7, 0, 0}));
    EXPECT_TRUE(Near(fence->transform()->localPosition(), fenceLocal));
    EXPECT_TRUE(Near(jamesSpot->localPosition(), {0, 0, 6}));
    EXPECT_TRUE(Near(jamesSpot->forward(), {0, 0, -1}));
    // The only survivor record is for the other spot, so this one must stay where the base put it.
    EXPECT_TRUE(Near(kateSpot->localPosition(), {-1, 0, 1}));
    EXPECT_TRUE(Near(radioTower->localPosition(), {9, 0, 9}));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(BaseLinksTest, ALevelWithoutBaseLinksIsLeftUntouched) {
    SetRemoteChanges(LinkedChange(R"(,"shouldDisableObject":true)"));
    // The record itself is valid and would move and hide the tower. Only the absence of the base
    // links keeps it at its starting place and active.
    MakeBase(false);
    InitializeControllers();
    EXPECT_TRUE(Near(radioTower->localPosition(), {8, 0, 8}));
    EXPECT_TRUE(radioTower->gameObject()->activeSelf());
}

TEST_F(BaseLinksTest, ShowingAndHidingALinkedObject) {
    struct Row {
        const char* name;
        const char* fields;
        bool startsActive;
        bool endsActive;
    };
    // Hiding wins when both flags are set, and with neither flag the object keeps the state it
    // had. The position is applied in every row, also to an object that ends hidden.
    for (const Row& row :
         {Row{"shown", R"(,"shouldEnableObject":true)", false, true},
          Row{"hidden", R"(,"shouldDisableObject":true)", true, false},
          Row{"both: hidden", R"(,"shouldEnableObject":true,"shouldDisableObject":true)", false, false},
          Row{"neither", "", false, false}}) {
        // Each row needs a fresh base; otherwise the tower would already stand at the position
        // that the previous row gave it.
        DestroyBase();
        SCOPED_TRACE(row.name);
        SetRemoteChanges(LinkedChange(row.fields));
        MakeBase();
        // Set between making the base and starting the controllers, so the record acts on a known
        // state.
        radioTower->gameObject()->SetActive(row.startsActive);
        InitializeControllers();
        EXPECT_EQ(radioTower->gameObject()->activeSelf(), row.endsActive);
        EXPECT_TRUE(Near(radioTower->localPosition(), {1, 2, 3}));
    }
}

TEST_F(BaseLinksTest, ABuildingAddedLaterIsChangedWhenAdded) {
    SetRemoteChanges(R"({"baseBuildingChangeInfos":[
        {"buildingPart":{"buildingType":20,"partKey":"gym_1"},"localPosition":{"x":0,"y":1,"z":0}}]})");
    MakeBase();
    InitializeControllers();
    // Made after the controllers have run, so their first pass cannot have found it. It keeps its
    // own position until AddBuilding announces it, and only then is the waiting record applied.
    Units::BaseObject* gym = MakeBuilding("Gym", Base::BuildingType::Gym, "gym_1", {5, 0, 5});
    EXPECT_TRUE(Near(gym->transform()->localPosition(), {5, 0, 5}));
    links->AddBuilding(gym);
    EXPECT_TRUE(Near(gym->transform()->localPosition(), {0, 1, 0}));
}

TEST_F(BaseLinksTest, ARescaleKeepsTheWorldPoseUnderAScaleParent) {
    SetRemoteChanges(R"({"baseBuildingChangeInfos":[
        {"buildingPart":{"buildingType":46,"partKey":"workbench_1"},"localPosition":{"x":2,"y":0,"z":3},
         "shouldRewriteScale":true,"scaleMultiplayer":2}]})");
    MakeBase();
    // A turn and an uneven scale are set first, so that a rescale which lost the rotation or
    // flattened the proportions would show.
    workbench->transform()->SetEulerAngles({0, 30, 0});
    workbench->transform()->SetLocalScale({1, 1.5f, 1});
    // The record's position (2, 0, 3) is also where the workbench starts, so the world pose read
    // here must come out unchanged.
    const glm::vec3 position = workbench->transform()->position();
    const glm::vec3 forward = workbench->transform()->forward();
    InitializeControllers();
    Engine::Transform* scaleParent = workbench->transform()->parent();
    ASSERT_NE(scaleParent, nullptr);
    EXPECT_EQ(scaleParent->gameObject()->name(), "WorkbenchScaleParent");
    // The new object is put between the workbench and its former parent, so the workbench still
    // hangs under the level, one step deeper.
    EXPECT_EQ(scaleParent->parent(), level->transform());
    EXPECT_TRUE(Near(workbench->transform()->position(), position));
    EXPECT_TRUE(Near(workbench->transform()->forward(), forward));
    // The multiplier acts on the scale already there, on each axis: (1, 1.5, 1) times 2 gives (2,
    // 3, 2).
    EXPECT_TRUE(Near(workbench->transform()->lossyScale(), {2, 3, 2}));
}

TEST_F(BaseLinksTest, TheFirstRecordOfARepeatedPartKeyCounts) {
    // The two records differ on every axis, so any part taken from the second would show in the
    // position.
    SetRemoteChanges(R"({"baseBuildingChangeInfos":[
        {"buildingPart":{"buildingType":46,"partKey":"workbench_1"},"localPosition":{"x":1,"y":0,"z":0}},
        {"buildingPart":{"buildingType":46,"partKey":"workbench_1"},"localPosition":{"x":9,"y":9,"z":9}}]})");
    MakeBase();
    InitializeControllers();
    EXPECT_TRUE(Near(workbench->transform()->localPosition(), {1, 0, 0}));
}

TEST_F(BaseLinksTest, RecordsThatWouldBreakTheirObjectChangeItNotAtAll) {
    struct Row {
        const char* name;
        std::string json;
        const char* error;
    };
    // An empty error text means that only the number of errors is checked for that row, not their
    // wording.
    const Row rows[] = {
        {"unreadable", "{not json", ""},
        {"unknown key", LinkedChange("", "no_such_key"), "has the link key"},
        {"scale 0", LinkedChange(R"(,"shouldRewriteScale":true,"scaleMultiplayer":0)"), "not above 0"},
    };
    for (const Row& row : rows) {
        DestroyBase();
        SCOPED_TRACE(row.name);
        SetRemoteChanges(row.json);
        MakeBase();
        // Drops whatever was logged while the base was set up, so the one error expected must come
        // from starting the controllers.
        ClearLogs();
        InitializeControllers();
        // The record with scale 0 also carries a valid position. It must not be applied either: a
        // record is refused as a whole, before any part of it takes effect.
        EXPECT_TRUE(Near(radioTower->localPosition(), {8, 0, 8}));
        EXPECT_EQ(radioTower->parent(), level->transform());
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        if (*row.error != '\0') {
            EXPECT_EQ(CountLogsContaining(row.error), 1);
        }
    }
}

TEST_F(BaseLinksTest, ANegativeBuildingRescaleLeavesThePartWhereItIs) {
    SetRemoteChanges(R"({"baseBuildingChangeInfos":[
        {"buildingPart":{"buildingType":46,"partKey":"workbench_1"},"localPosition":{"x":1,"y":2,"z":3},
         "shouldRewriteScale":true,"scaleMultiplayer":-1}]})");
    MakeBase();
    InitializeControllers();
    // Still the starting position and not the record's (1, 2, 3). Buildings follow the same rule
    // as linked objects, and -1 is refused like 0, with no scale parent added.
    EXPECT_TRUE(Near(workbench->transform()->localPosition(), {2, 0, 3}));
    EXPECT_EQ(workbench->transform()->parent(), level->transform());
    EXPECT_EQ(CountLogsContaining("not above 0"), 1);
}

}  // namespace
