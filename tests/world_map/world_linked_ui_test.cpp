// UI elements kept over world points: placement through the main camera,
// hidden elements, destroyed targets, removal, offsets per target and the
// draw order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/content_reader.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace Testing {

// A concrete element whose visibility and sorting order are plain fields, so a test can hide it or
// reorder it by assignment and then see how the manager reacts.
class LinkedElement : public WorldMap::BaseWorldPositionLinkedUiElement {
public:
    bool shown = true;
    int order = 0;
    bool IsShowed() const override { return shown; }
    int SortingOrder() const override { return order; }
    // The element kind is inherited state that the tests cannot write directly. It is set on the
    // template before an element is added, because the new element takes its kind from there.
    void SetType(WorldMap::UiElementType type) { elementType = type; }

    BOOST_DESCRIBE_CLASS(LinkedElement, (WorldMap::BaseWorldPositionLinkedUiElement), (shown, order), (), ())
};

namespace {

using Engine::GameObject;
using WorldMap::WorldPositionLinkedUiElements;

class WorldLinkedUiTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::RegisterComponent<LinkedElement>("Testing.LinkedElement");
        // An orthographic camera over a square screen: viewport x = 0.5 + x / 10.
        Engine::Screen::SetResolution(1000, 1000);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // The size is half the view height, so the view is 10 units high, and 10 wide on the
        // square screen. World coordinates from -5 to 5 therefore cover the viewport from 0 to 1.
        camera->orthographicSize = 5;

        GameObject* canvas = CreateUiObject("Canvas");
        // Width and height differ so that a mixed-up axis would show. A target at the world origin
        // lands at (100, 50), half of each side.
        RectOf(canvas)->SetSizeDelta({200, 100});
        GameObject* managerObject = CreateUiObject("Linked", canvas->transform());
        // Inactive while the component is added, so the canvas and both parents are filled in
        // before the manager first becomes active.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<WorldPositionLinkedUiElements>();
        manager->canvasRectTransform = RectOf(canvas);
        manager->popUpsParent = CreateUiObject("Popups", canvas->transform())->transform();
        manager->healthBarsParent = CreateUiObject("Bars", canvas->transform())->transform();
        managerObject->SetActive(true);

        GameObject* source = CreateUiObject("Marker");
        // The template stays inactive and only serves as the source for copies. The tests check
        // the elements handed back by the manager, not this object.
        source->SetActive(false);
        elementTemplate = source->AddComponent<LinkedElement>();
    }

    GameObject* Target(const char* name, glm::vec3 position) {
        GameObject* target = GameObject::Create(name);
        target->transform()->SetPosition(position);
        return target;
    }
    // Without an offset, nullopt is passed on and the manager picks the default for the element's
    // kind. An explicit offset, even a zero one, is a value of its own.
    LinkedElement* Add(GameObject* target, std::optional<glm::vec2> offset = std::nullopt) {
        LinkedElement* element = nullptr;
        EXPECT_TRUE(manager->TryAddUiElement(target->transform(), elementTemplate, element, offset));
        return element;
    }
    // The result is in canvas units: viewport position times canvas size, plus the element's
    // offset.
    static glm::vec2 Position(LinkedElement* element) { return element->RectTransform()->anchoredPosition(); }

    WorldPositionLinkedUiElements* manager = nullptr;
    LinkedElement* elementTemplate = nullptr;
};

TEST_F(WorldLinkedUiTest, ShownElementsFollowTheirTargetsAfterEachFrame) {
    GameObject* target = Target("Crate", {0, 0, 10});
    LinkedElement* element = Add(target, glm::vec2{3, 4});
    EXPECT_EQ(element->gameObject()->name(), "Marker- Linked to - Crate");
    // The starting place is (-1000, -1000) with the offset already added, which gives -997 and
    // -996. Whole numbers of this size are exact in a float, so plain equality works here.
    EXPECT_EQ(Position(element), glm::vec2(-997, -996));  // off screen until the first pass

    StepFrames(1);
    EXPECT_NEAR(Position(element).x, 103, 1e-3);  // 0.5 x 200 + 3
    EXPECT_NEAR(Position(element).y, 54, 1e-3);   // 0.5 x 100 + 4

    // Moving the target after a first placement proves that its position is read again on later
    // frames and not just once when the element is added.
    target->transform()->SetPosition({2.5f, -2.5f, 10});
    StepFrames(1);
    EXPECT_NEAR(Position(element).x, 153, 1e-3);  // 0.75 x 200 + 3
    EXPECT_NEAR(Position(element).y, 29, 1e-3);   // 0.25 x 100 + 4
}

TEST_F(WorldLinkedUiTest, AHiddenElementKeepsItsPlaceUntilItShowsAgain) {
    GameObject* target = Target("Crate", {0, 0, 10});
    LinkedElement* element = Add(target);
    StepFrames(1);
    element->shown = false;
    // The target now sits at the viewport corner (1, 1), which is (200, 100) on the canvas. While
    // hidden, the element must stay at x = 100 through both frames, and one frame after showing it
    // must catch up.
    target->transform()->SetPosition({5, 5, 10});
    StepFrames(2);
    EXPECT_NEAR(Position(element).x, 100, 1e-3);
    element->shown = true;
    StepFrames(1);
    EXPECT_NEAR(Position(element).x, 200, 1e-3);
    EXPECT_NEAR(Position(element).y, 100, 1e-3);
}

TEST_F(WorldLinkedUiTest, DefaultOffsetsAndParentsFollowTheElementKind) {
    struct Case {
        WorldMap::UiElementType type;
        glm::vec2 offset;
        const char* parent;
    };
    // The z of 99 must not reach the two-dimensional result; only x and y count. A popup should
    // end at (100, 43) and a health bar at (102, 59).
    manager->popUpsOffset = {0, -7, 99};
    manager->healthbarsOffset = {2, 9, 99};
    const Case cases[] = {{WorldMap::UiElementType::Popup, {0, -7}, "Popups"},
                          {WorldMap::UiElementType::HealthBar, {2, 9}, "Bars"},
                          {WorldMap::UiElementType::None, {0, 0}, "Linked"}};
    for (const Case& c : cases) {
        elementTemplate->SetType(c.type);
        LinkedElement* element = Add(Target("Crate", {0, 0, 10}));
        EXPECT_EQ(element->transform()->parent()->gameObject()->name(), c.parent);
        StepFrames(1);
        EXPECT_NEAR(Position(element).x, 100 + c.offset.x, 1e-3);
        EXPECT_NEAR(Position(element).y, 50 + c.offset.y, 1e-3);
    }
}

TEST_F(WorldLinkedUiTest, TwoElementsOnOneTargetKeepTheirOwnOffsets) {
    GameObject* target = Target("Crate", {0, 0, 10});
    LinkedElement* first = Add(target, glm::vec2{10, 0});
    LinkedElement* second = Add(target, glm::vec2{-10, 0});
    StepFrames(1);
    EXPECT_NEAR(Position(first).x, 110, 1e-3);
    EXPECT_NEAR(Position(second).x, 90, 1e-3);
    // The count is of distinct targets, not elements, so two elements on one crate still give 1.
    EXPECT_EQ(manager->TargetsCount(), 1u);
}

TEST_F(WorldLinkedUiTest, ADestroyedTargetSendsItsElementsBackToThePool) {
    GameObject* target = Target("Crate", {0, 0, 10});
    LinkedElement* first = Add(target);
    LinkedElement* second = Add(target);
    Engine::Destroy(target);
    // No removal is requested here: the manager has to notice the dead target during its own
    // frames. The element pointers stay usable afterwards because the elements are parked in the
    // pool, not destroyed with the target.
    StepFrames(2);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(first->gameObject()));
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(second->gameObject()));
    EXPECT_EQ(manager->TargetsCount(), 0u);
    // The pool hands the parked copies out again.
    LinkedElement* again = Add(Target("Barrel", {0, 0, 10}));
    // Either parked copy will do, since the test does not depend on the order in which the pool
    // reuses them.
    EXPECT_TRUE(again == first || again == second);
}

TEST_F(WorldLinkedUiTest, RemovalReturnsToThePoolAndReportsUnknownPairs) {
    GameObject* crate = Target("Crate", {0, 0, 10});
    GameObject* barrel = Target("Barrel", {0, 0, 10});
    LinkedElement* element = Add(crate);
    LinkedElement* other = Add(barrel);

    EXPECT_FALSE(manager->TryRemoveElement(nullptr, element));
    EXPECT_FALSE(manager->TryRemoveElement(crate->transform(), nullptr));
    // Never added under the barrel: false, and it stays drawn.
    EXPECT_FALSE(manager->TryRemoveElement(barrel->transform(), element));
    EXPECT_EQ(manager->CreatedElements().size(), 2u);
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(element->gameObject()));

    EXPECT_TRUE(manager->TryRemoveElement(crate->transform(), element));
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(element->gameObject()));
    // Taking away a target's last element drops the target too, so the count goes from 2 to 1 and
    // then to 0.
    EXPECT_EQ(manager->TargetsCount(), 1u);
    EXPECT_TRUE(manager->TryRemoveElement(barrel->transform(), other));
    EXPECT_EQ(manager->TargetsCount(), 0u);
}

TEST_F(WorldLinkedUiTest, ReplacingMovesAnElementToItsNewTargetWithItsOffset) {
    GameObject* crate = Target("Crate", {0, 0, 10});
    GameObject* barrel = Target("Barrel", {5, 0, 10});
    LinkedElement* element = Add(crate, glm::vec2{1, 2});
    // No offset is passed, so (1, 2) has to travel with the element. The barrel at x = 5 maps to
    // 200, giving 201, and y gives 50 + 2.
    manager->ReplaceUiElement(element, crate->transform(), barrel->transform());
    StepFrames(1);
    EXPECT_NEAR(Position(element).x, 201, 1e-3);
    EXPECT_NEAR(Position(element).y, 52, 1e-3);
    // Removal under the barrel succeeds only if the element is now filed under its new target.
    EXPECT_TRUE(manager->TryRemoveElement(barrel->transform(), element));
}

// The draw order follows the sorting orders whatever order the elements
// come in (equal orders in arrival order), and under their parent the
// elements' sibling indices follow the draw order.
TEST_F(WorldLinkedUiTest, DrawOrderAndSiblingsFollowTheSortingOrders) {
    struct Row {
        const char* what;
        std::vector<int> orders;  // in the order added
    };
    const std::vector<Row> rows = {
        {"rising", {0, 1, 2, 3}},
        {"falling", {3, 2, 1, 0}},
        {"the highest first", {5, 0, 0, 2}},
        {"mixed with repeats", {2, 0, 5, 2, 1, 5, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from a fresh scene, so elements of the previous row cannot mix into the
        // list. The calls stay paired: this closes the set-up made by the framework or the
        // previous row, and the framework closes the last one.
        TearDown();
        SetUp();
        GameObject* target = Target("Crate", {0, 0, 10});
        std::vector<LinkedElement*> added;
        for (int order : row.orders) {
            // The order is set on the template before adding, so the copy already carries it when
            // its place in the list is chosen. The mixed row should draw as 0, 0, 1, 2, 2, 5, 5.
            elementTemplate->order = order;
            added.push_back(Add(target));
        }
        const auto& list = manager->CreatedElements();
        ASSERT_EQ(list.size(), row.orders.size());
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_LE(list[i - 1]->SortingOrder(), list[i]->SortingOrder()) << "at " << i;
            // Sorting orders may be equal, but siblings under one parent have distinct indices, so
            // this comparison is strict.
            EXPECT_LT(list[i - 1]->transform()->GetSiblingIndex(), list[i]->transform()->GetSiblingIndex())
                << "at " << i;
        }
        // Equal orders keep their arrival order.
        for (std::size_t a = 0; a < added.size(); ++a)
            for (std::size_t b = a + 1; b < added.size(); ++b) {
                // Only pairs with equal orders are compared. In the mixed row the two zeros, added
                // second and last, must take the first two places in that sequence.
                if (added[a]->order != added[b]->order) continue;
                auto pos = [&](LinkedElement* e) {
                    return std::find_if(list.begin(), list.end(), [e](const auto& ref) { return ref.Get() == e; }) -
                           list.begin();
                };
                EXPECT_LT(pos(added[a]), pos(added[b]));
            }
    }
}

TEST_F(WorldLinkedUiTest, AFailedRemovalLeavesTheDrawOrder) {
    GameObject* crate = Target("Crate", {0, 0, 10});
    GameObject* barrel = Target("Barrel", {0, 0, 10});
    LinkedElement* element = Add(crate);
    Add(barrel);
    EXPECT_FALSE(manager->TryRemoveElement(barrel->transform(), element));
    ASSERT_EQ(manager->CreatedElements().size(), 2u);
    // Both elements have the same order, so the crate's element, added first, must still be at the
    // front after the refused removal.
    EXPECT_EQ(manager->CreatedElements()[0].Get(), element);
    EXPECT_TRUE(manager->TryRemoveElement(crate->transform(), element));
    EXPECT_EQ(manager->CreatedElements().size(), 1u);
}

TEST_F(WorldLinkedUiTest, AMissingTemplateOrTargetAddsNothingAndLogs) {
    LinkedElement* element = nullptr;
    EXPECT_FALSE(manager->TryAddUiElement<LinkedElement>(nullptr, elementTemplate, element));
    // A null template carries no element type to deduce, so the type is written out.
    EXPECT_FALSE(manager->TryAddUiElement<LinkedElement>(Target("Crate", {0, 0, 0})->transform(), nullptr, element));
    EXPECT_EQ(element, nullptr);
    // Each refused call logs one error, two in total.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    ClearLogs();
}

}  // namespace
}  // namespace Testing
