// Level-object link holders and the link that finds them by key.
#include <map>
#include <string>

#include "fixtures/platform_test.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/model/level_object_holder_link.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Level::LevelObjectHolderLink;
using Level::LevelObjectLinkHolder;

// The controller sits on an object of its own with no level around it. The links are handed that
// controller directly, so a test decides what a lookup finds by filling the controller's holder
// list.
class LevelObjectLinksTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        controller = Engine::GameObject::Create("Level")->AddComponent<Level::LevelObjectsController>();
    }
    // The key is set by hand instead of through Reset, which lets several holders share one key.
    // Holders are appended, so list order is creation order until a test changes it.
    LevelObjectLinkHolder* Holder(const std::string& name, const std::string& key) {
        auto* holder = Engine::GameObject::Create(name)->AddComponent<LevelObjectLinkHolder>();
        holder->key = key;
        controller->levelObjectLinkHolders.emplace_back(holder);
        return holder;
    }
    // The level key stays fixed because GetObject is given the controller; the clone test alone
    // reads it back.
    LevelObjectHolderLink Link(const std::string& key) {
        LevelObjectHolderLink link;
        link.levelLink.levelKey = "forest_1";
        link.objectKey = key;
        return link;
    }

    Level::LevelObjectsController* controller = nullptr;
};

TEST_F(LevelObjectLinksTest, HolderKeyIsTheSnakeCaseNameWithoutParentheses) {
    EXPECT_EQ(LevelObjectLinkHolder::KeyFromName("Big Crate (1)"), "big_crate_1");
    EXPECT_EQ(LevelObjectLinkHolder::KeyFromName("RadioTower"), "radio_tower");
    auto* holder = Engine::GameObject::Create("Old Well (2)")->AddComponent<LevelObjectLinkHolder>();
    // Reset is what turns the object's name into the key; "Old Well (2)" loses its parentheses and
    // becomes old_well_2.
    holder->Reset();
    EXPECT_EQ(holder->Key(), "old_well_2");
}

TEST_F(LevelObjectLinksTest, GetObjectFindsTheFirstHolderWithTheKeyInListOrder) {
    LevelObjectLinkHolder* late = Holder("Late", "gate");
    Holder("Other", "tower");
    Holder("Early", "gate");
    // The list's order counts, not the order of creation.
    std::swap(controller->levelObjectLinkHolders[0], controller->levelObjectLinkHolders[2]);
    EXPECT_EQ(Link("gate").GetObject(*controller)->gameObject()->name(), "Early");
    EXPECT_EQ(Link("Gate").GetObject(*controller), nullptr);  // keys match exactly
    EXPECT_EQ(Link("bridge").GetObject(*controller), nullptr);

    // The dead entry stays in the list at index 0, so the search has to pass it and go on to
    // "Late" at index 2.
    Engine::DestroyImmediate(controller->levelObjectLinkHolders[0]->gameObject());
    EXPECT_EQ(Link("gate").GetObject(*controller), late);  // destroyed holders are skipped
}

TEST_F(LevelObjectLinksTest, TitlesByKeyKeepTheFirstHolderOfAKey) {
    Holder("North Gate", "gate");
    Holder("Tower", "tower");
    Holder("South Gate", "gate");
    // The link's own key is empty here: the titles come from the holders, whatever the link points
    // at.
    std::map<std::string, std::string> titles = Link("").GetAllObjectTitleByKeyEditor(*controller);
    EXPECT_EQ(titles, (std::map<std::string, std::string>{{"gate", "North Gate"}, {"tower", "Tower"}}));
}

TEST_F(LevelObjectLinksTest, CloneIsAMemberWiseCopyAndKeysChangeNothing) {
    LevelObjectHolderLink link = Link("gate");
    auto copy = link.Clone();
    // The original is changed after the copy is made, so a state shared between the two would show
    // in the copy.
    link.levelLink.levelKey = "changed";
    link.objectKey = "changed";
    EXPECT_EQ(copy->LevelLink().levelKey, "forest_1");
    EXPECT_EQ(copy->objectKey, "gate");
    EXPECT_NE(dynamic_cast<LevelObjectHolderLink*>(copy.get()), nullptr);
    // Starts as true so that the check below proves the call itself writes false.
    bool shouldUpdate = true;
    EXPECT_FALSE(copy->EditorKeyChanged(*controller, shouldUpdate));
    EXPECT_FALSE(shouldUpdate);
}

}  // namespace
