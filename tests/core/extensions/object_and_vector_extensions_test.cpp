/*
 * Checks the helpers for vectors, directions, layers, flags, game objects and resource paths. Pure
 * calculations are plain tests, while those that create objects, set the screen or count logs run
 * on the platform fixture. Several helpers are templates, so the tests pass them pointers, Refs,
 * plain numbers and small fake types in turn. Most object tests also check what must stay
 * untouched: skipped children, null entries, or an output reset after a miss.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/extensions/direction_extensions.hpp"
#include "core/extensions/enumeration_extensions.hpp"
#include "core/extensions/game_object_extensions.hpp"
#include "core/extensions/layers.hpp"
#include "core/extensions/template_loader.hpp"
#include "core/extensions/unit_objects_extensions.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/random.hpp"

namespace {

using namespace FyrnCommon::Extensions;
using Helper::Direction;
namespace HE = Helper::Extensions;

class ObjectExtensionsTest : public Testing::PlatformTest {};

class Marker : public Engine::Behaviour {};

TEST(VectorExtensionsTest, ComponentHelpers) {
    const glm::vec3 v(1, 2, 3);
    // Keep marks a component to leave alone. Zero cannot play that part, since it is a value a
    // caller may want to set, as the next check does.
    EXPECT_EQ(Vector3Extensions::SetValues(v, Vector3Extensions::Keep, 7), glm::vec3(1, 7, 3));
    EXPECT_EQ(Vector3Extensions::SetValues(v, 0, 0, 0), glm::vec3(0, 0, 0));
    EXPECT_EQ(Vector3Extensions::AddValues(v, 1, Vector3Extensions::Keep, -3), glm::vec3(2, 2, 0));
    EXPECT_EQ(Vector3Extensions::ToVector2(v), glm::vec2(1, 2));
    // The inverse is taken per component, 1 / x: 4 gives 0.25 and -0.5 gives -2. It is not a
    // change of sign.
    EXPECT_EQ(Vector3Extensions::Invert(glm::vec3(2, 4, -0.5f)), glm::vec3(0.5f, 0.25f, -2));
    // A positive quarter turn takes +X to +Z and leaves the height of 5 alone.
    const glm::vec3 rotated = Vector3Extensions::RotatePointByYAxis(glm::vec3(1, 5, 0), Engine::Mathf::PI / 2);
    // The float cosine of PI / 2 is not exactly 0, so the expected x is computed the same way.
    EXPECT_TRUE(Vector3Extensions::Approximately(rotated, glm::vec3(std::cos(Engine::Mathf::PI / 2), 5, 1)));
    EXPECT_FALSE(Vector3Extensions::Approximately(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.001f)));
    EXPECT_TRUE(Vector2Extensions::Approximately(glm::vec2(1, 2), glm::vec2(1, 2)));
}

TEST_F(ObjectExtensionsTest, ScreenPointsAndRandomAngles) {
    Engine::Screen::SetResolution(1000, 2000);
    // Each axis is divided by its own screen size: 500 / 1000 and 500 / 2000.
    EXPECT_EQ(Vector2Extensions::ScreenToPoint(glm::vec2(500, 500)), glm::vec2(0.5f, 0.25f));
    Engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        glm::vec3 angle = Vector3Extensions::RandomAngle();
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(angle[k] >= 0 && angle[k] <= 360);
    }
}

TEST(DirectionExtensionsTest, DirectionsAnglesAndRounding) {
    struct Case {
        float angle;
        Direction expected;
    };
    // Each direction covers a quarter turn that includes its lower bound: 45 is already
    // SidewaysRight and 315 is Forward again. Angles outside one turn wrap first, so 404 counts as
    // 44, -225 as 135 and -46 as 314.
    const Case cases[] = {
        {-45, Direction::Forward},         {0, Direction::Forward},       {44.9f, Direction::Forward},
        {45, Direction::SidewaysRight},    {180, Direction::Backwards},   {225, Direction::SidewaysLeft},
        {314.9f, Direction::SidewaysLeft}, {315, Direction::Forward},     {404, Direction::Forward},
        {-225, Direction::Backwards},      {-46, Direction::SidewaysLeft}};
    for (const Case& c : cases) EXPECT_EQ(HE::GetDirection(c.angle), c.expected) << c.angle;
    EXPECT_EQ(HE::GetDirectionAngle(Direction::Backwards), 180);
    EXPECT_EQ(HE::GetDirectionAngle(Direction::SidewaysLeft), 90);
    EXPECT_EQ(HE::GetDirectionAngle(Direction::Forward), 0);
    EXPECT_EQ(HE::GetDirectionAngle(Direction::SidewaysRight), 270);
    EXPECT_EQ(HE::GetDirectionAngle(Direction::None), 0);

    const int rounding[][2] = {{12, 10}, {13, 15}, {-13, -10}, {0, 0}, {3, 5}, {-3, 0}, {25, 25}, {-18, -15}};
    for (const auto& r : rounding) EXPECT_EQ(HE::RoundToNearestFive(r[0]), r[1]) << r[0];

    // Height is ignored, which leaves a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(HE::GetXZDistance(glm::vec3(0, 5, 0), glm::vec3(3, -2, 4)), 5.0f);
    // The result is the second point minus the first with y set to 0. It is not scaled to length
    // 1.
    EXPECT_EQ(HE::GetXZDirection(glm::vec3(1, 5, 1), glm::vec3(3, -2, 4)), glm::vec3(2, 0, 3));
}

TEST(LayerExtensionsTest, LayersFlagsAndMasks) {
    struct Case {
        int mask;
        int layer;
    };
    // The highest set bit decides: bits 3 and 5 together give 5. An empty mask gives 31, the same
    // as a mask whose top bit is set.
    const Case cases[] = {{0, 31}, {-1, 31}, {(1 << 3) | (1 << 5), 5}, {1, 0}, {1 << 30, 30}};
    for (const Case& c : cases) EXPECT_EQ(HE::ToLayer(c.mask), c.layer) << c.mask;

    EXPECT_EQ(Helper::Layers::DefaultLayer(), 0);
    EXPECT_EQ(Helper::Layers::GroundObjectLayer(), Engine::LayerMask::NameToLayer("GroundObejct"));
    EXPECT_EQ(Helper::Layers::Bullet(), Helper::Layers::BulletLayer());
    // An unknown name gives -1, as checked below, so 0 or more means the layer exists.
    EXPECT_GE(Helper::Layers::Player(), 0);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("NoSuchLayer"), -1);

    enum class Flags { None = 0, A = 1, B = 2, C = 4 };
    // 1 and 4 combine to 5, which has no name in the enum, hence the cast. Removing a flag that is
    // not set changes nothing.
    EXPECT_EQ(Helper::EnumerationExtensions::Add(Flags::A, Flags::C), static_cast<Flags>(5));
    EXPECT_EQ(Helper::EnumerationExtensions::Remove(static_cast<Flags>(7), Flags::B), static_cast<Flags>(5));
    EXPECT_EQ(Helper::EnumerationExtensions::Remove(Flags::A, Flags::B), Flags::A);
}

TEST_F(ObjectExtensionsTest, ChangeLayerReachesActiveChildrenThatPass) {
    auto* root = Engine::GameObject::Create("Root");
    auto* child = Engine::GameObject::Create("Child");
    auto* grandChild = Engine::GameObject::Create("GrandChild");
    auto* inactive = Engine::GameObject::Create("Inactive");
    auto* skipped = Engine::GameObject::Create("Skipped");
    child->transform()->SetParent(root->transform());
    grandChild->transform()->SetParent(child->transform());
    inactive->transform()->SetParent(root->transform());
    skipped->transform()->SetParent(root->transform());
    inactive->SetActive(false);

    // The inactive child and the one the filter refuses keep layer 0, while the grandchild is
    // reached through its parent.
    HE::ChangeLayer(root, 9, true, [](Engine::GameObject& go) { return go.name() != "Skipped"; });
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 9);
    EXPECT_EQ(grandChild->layer(), 9);
    EXPECT_EQ(inactive->layer(), 0);
    EXPECT_EQ(skipped->layer(), 0);

    // Without the extra arguments only the object itself changes.
    HE::ChangeLayer(root, 4);
    EXPECT_EQ(root->layer(), 4);
    EXPECT_EQ(child->layer(), 9);
    // The filter refuses the root, yet the child is still reached: a refused object does not end
    // the walk.
    HE::ChangeLayer(root, 5, true, [](Engine::GameObject& go) { return go.name() == "Child"; });
    EXPECT_EQ(root->layer(), 4);
    EXPECT_EQ(child->layer(), 5);
}

TEST_F(ObjectExtensionsTest, FindClosestAndTryFind) {
    auto* a = Engine::GameObject::Create("A")->AddComponent<Marker>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<Marker>();
    auto* far = Engine::GameObject::Create("Far")->AddComponent<Marker>();
    a->transform()->SetPosition(glm::vec3(2, 0, 0));
    b->transform()->SetPosition(glm::vec3(0, 0, -2));
    far->transform()->SetPosition(glm::vec3(9, 0, 0));
    // The null comes first to show that it is skipped. A and B are both 2 units from the origin,
    // so the earlier one in the list wins; the Refs below hold them the other way round and give
    // B.
    const std::vector<Marker*> list{nullptr, far, a, b};
    EXPECT_EQ(HE::FindClosest(list, glm::vec3(0)), a);
    EXPECT_EQ(HE::FindClosest(std::vector<Marker*>{}, glm::vec3(0)), nullptr);
    const std::vector<Engine::Ref<Marker>> refs{b, a};
    EXPECT_EQ(HE::FindClosest(refs, glm::vec3(0)).Get(), b);
    // The last argument supplies the position to measure from. Negating it keeps the distances, so
    // A still wins the tie.
    EXPECT_EQ(HE::FindClosest(list, glm::vec3(0), [](Marker* m) { return -m->transform()->position(); }), a);

    Marker* found = nullptr;
    // The list starts with a null, so the predicate checks for it before asking for the name.
    EXPECT_TRUE(HE::TryFind(
        list, [](Marker* m) { return m != nullptr && m->name() == "B"; }, found));
    EXPECT_EQ(found, b);
    // A match on a null element counts as not found, and the earlier result in found is
    // overwritten with null.
    EXPECT_FALSE(HE::TryFind(
        list, [](Marker* m) { return m == nullptr; }, found));
    EXPECT_EQ(found, nullptr);

    // Plain values: a miss is reported, a match that equals the default is
    // found.
    const std::vector<int> numbers{0, 4};
    auto aboveNine = [](int v) { return v > 9; };
    auto zero = [](int v) { return v == 0; };
    auto aboveOne = [](int v) { return v > 1; };
    int number = -1;
    // A miss overwrites the -1 with the default 0. The next call succeeds with the same 0, so only
    // the return value tells the two apart.
    EXPECT_FALSE(HE::TryFind(numbers, aboveNine, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(HE::TryFind(numbers, zero, number));
    EXPECT_TRUE(HE::TryFind(numbers, aboveOne, number));
    EXPECT_EQ(number, 4);
}

TEST_F(ObjectExtensionsTest, TransformAndSceneObjectHelpers) {
    auto* source = Engine::GameObject::Create("Source");
    source->transform()->SetPosition(glm::vec3(1, 2, 3));
    source->transform()->SetEulerAngles(glm::vec3(0, 90, 0));
    source->transform()->SetLocalScale(glm::vec3(2, 2, 2));
    auto* target = Engine::GameObject::Create("Target");
    HE::CopyFrom(target->transform(), source->transform());
    EXPECT_TRUE(Vector3Extensions::Approximately(target->transform()->position(), glm::vec3(1, 2, 3)));
    EXPECT_NEAR(target->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(target->transform()->localScale(), glm::vec3(2, 2, 2));

    auto* scaled = Engine::GameObject::Create("Scaled");
    scaled->transform()->SetLocalPosition(glm::vec3(3, 0, 0));
    // The object sits 2 units from the pivot at x 1. Doubling the x scale doubles that distance,
    // so it ends at 1 + 4 = 5.
    UnitObjectsExtensions::ScaleAround(scaled->transform(), glm::vec3(1, 0, 0), glm::vec3(2, 1, 1));
    EXPECT_EQ(scaled->transform()->localScale(), glm::vec3(2, 1, 1));
    EXPECT_EQ(scaled->transform()->localPosition(), glm::vec3(5, 0, 0));
    // With an old scale of 0 there is no ratio between new and old, so the position must stay
    // finite: x remains 5 and only the scale is set.
    scaled->transform()->SetLocalScale(glm::vec3(0, 1, 1));
    UnitObjectsExtensions::ScaleAround(scaled->transform(), glm::vec3(1, 0, 0), glm::vec3(3, 3, 3));
    EXPECT_EQ(scaled->transform()->localPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(scaled->transform()->localScale(), glm::vec3(3, 3, 3));

    source->SetLayer(9);
    // The mask holds one bit per layer, so layer 9 is tested against 1 << 9.
    EXPECT_TRUE(UnitObjectsExtensions::IsInLayerMask(source, 1 << 9));
    EXPECT_FALSE(UnitObjectsExtensions::IsInLayerMask(source, 1 << 8));

    // The null entry must be passed over without stopping the others from being switched off.
    std::vector<Engine::GameObject*> objects{source, target, nullptr};
    UnitObjectsExtensions::SetActive(objects, false);
    EXPECT_FALSE(source->activeSelf());
    EXPECT_FALSE(target->activeSelf());

    auto* marker = scaled->AddComponent<Marker>();
    Engine::Ref<Engine::GameObject> scaledRef(scaled);
    // Given a component, the helper destroys the whole object that carries it. The Ref to the
    // object shows this after a frame.
    UnitObjectsExtensions::DestroySceneObject(marker);
    // The cast gives the bare null a component type; the call then does nothing.
    UnitObjectsExtensions::DestroySceneObject(static_cast<Engine::Component*>(nullptr));
    StepFrames(1);
    EXPECT_FALSE(scaledRef);
}

// Stand-ins of a collider and its rigidbody.
struct FakeBody {
    Engine::GameObject* owner;
    Engine::GameObject* gameObject() const { return owner; }
};
// The lookup asks a collider only for its object and its attached body, so these fakes work
// without any physics set up.
struct FakeCollider {
    Engine::GameObject* owner;
    const FakeBody* body;
    Engine::GameObject* gameObject() const { return owner; }
    const FakeBody* attachedRigidbody() const { return body; }
};

TEST_F(ObjectExtensionsTest, TryGetComponentInRootPrefersTheRigidbodysObject) {
    auto* root = Engine::GameObject::Create("Root");
    Marker* rootMarker = root->AddComponent<Marker>();
    auto* part = Engine::GameObject::Create("Part");
    part->transform()->SetParent(root->transform());
    FakeBody body{root};
    Marker* found = nullptr;
    // The collider's own object has no Marker. It is found only because the body belongs to the
    // root.
    FakeCollider withBody{part, &body};
    EXPECT_TRUE(HE::TryGetComponentInRoot(&withBody, found));
    EXPECT_EQ(found, rootMarker);
    // Without a body the collider's own object is searched, and the old result in found is cleared
    // on the miss.
    FakeCollider alone{part, nullptr};
    EXPECT_FALSE(HE::TryGetComponentInRoot(&alone, found));  // the parent is not searched
    EXPECT_EQ(found, nullptr);
}

TEST_F(ObjectExtensionsTest, TemplateLoaderPaths) {
    // Everything up to and including the Resources folder is cut, and so is the extension.
    EXPECT_EQ(Helper::TemplateLoader::ToResourcePath("Assets/Resources/Levels/Level1.prefab"), "Levels/Level1");
    // The dot is in a folder name, not in the last part, so nothing is cut.
    EXPECT_EQ(Helper::TemplateLoader::ToResourcePath("Levels/Level.v2/Level1"), "Levels/Level.v2/Level1");
    // A missing resource is an ordinary result, null with no error line.
    EXPECT_EQ(Helper::TemplateLoader::LoadObject<Engine::GameObject>("Assets/Resources/no/such.prefab"), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    // A path that climbs out with two dots also gives null, but logs one error.
    EXPECT_EQ(Helper::TemplateLoader::LoadObject<Marker>("../outside.prefab"), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_TRUE(HE::FindTemplatesByType<Marker>("Assets").empty());
}

}  // namespace
