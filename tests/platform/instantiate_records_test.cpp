// A copied object gets its own copy of each record it holds by shared
// pointer to a polymorphic base: of the record's own type, its references
// pointing into the copied tree, one copy for a record held in several
// places; a record of a type registered for no copy stays shared.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/content_registration.hpp"

namespace Tests {

class CopiedShape {
public:
    virtual ~CopiedShape() = default;
    virtual float Size() const = 0;
    BOOST_DESCRIBE_CLASS(CopiedShape, (), (), (), ())
};

class CopiedSphere : public CopiedShape {
public:
    Engine::Ref<Engine::Transform> centre;
    float radius = 0;
    int runtimeHits = 0;  // not serialized: a copy starts without it
    float Size() const override { return radius; }
    BOOST_DESCRIBE_CLASS(CopiedSphere, (CopiedShape), (centre, radius), (), ())
};

// Known to no registry: it has no copy.
class UnregisteredShape : public CopiedShape {
public:
    float Size() const override { return 1; }
};

class ShapeHolder : public Engine::Behaviour {
public:
    std::shared_ptr<CopiedShape> shape;
    std::vector<std::shared_ptr<CopiedShape>> shapes;
    BOOST_DESCRIBE_CLASS(ShapeHolder, (), (shape, shapes), (), ())
};

}  // namespace Tests

namespace {

class InstantiateRecordsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        static const bool registered = [] {
            Engine::RegisterComponent<Tests::ShapeHolder>("Tests.ShapeHolder");
            Engine::RegisterContentRecord<Tests::CopiedSphere, Tests::CopiedShape>("Tests.CopiedSphere");
            return true;
        }();
        (void)registered;
        original = Engine::GameObject::Create("Original");
        child = Engine::GameObject::Create("Child");
        child->transform()->SetParent(original->transform(), false);
        holder = original->AddComponent<Tests::ShapeHolder>();
    }

    static std::shared_ptr<Tests::CopiedSphere> Sphere(Engine::Transform* centre, float radius) {
        auto sphere = std::make_shared<Tests::CopiedSphere>();
        sphere->centre = centre;
        sphere->radius = radius;
        sphere->runtimeHits = 7;
        return sphere;
    }

    Tests::ShapeHolder* Copy() { return Engine::Instantiate(holder); }

    Engine::GameObject* original = nullptr;
    Engine::GameObject* child = nullptr;
    Tests::ShapeHolder* holder = nullptr;
};

TEST_F(InstantiateRecordsTest, TheCopyHoldsItsOwnRecordWithReferencesIntoTheCopy) {
    struct Case {
        const char* name;
        bool centreOnChild;  // else on the copied root
    };
    for (const Case& c : {Case{"the root", false}, Case{"a child", true}}) {
        SCOPED_TRACE(c.name);
        holder->shape = Sphere(c.centreOnChild ? child->transform() : original->transform(), 1.5f);
        Tests::ShapeHolder* copy = Copy();
        auto* copied = dynamic_cast<Tests::CopiedSphere*>(copy->shape.get());
        ASSERT_NE(copied, nullptr);
        EXPECT_NE(copied, holder->shape.get());
        Engine::Transform* expected = c.centreOnChild ? copy->transform()->GetChild(0) : copy->transform();
        EXPECT_EQ(copied->centre.Get(), expected);
        EXPECT_FLOAT_EQ(copied->radius, 1.5f);
        EXPECT_EQ(copied->runtimeHits, 0);
        // A change to the copy's record leaves the original's alone.
        copied->radius = 4.0f;
        EXPECT_FLOAT_EQ(holder->shape->Size(), 1.5f);
        Engine::DestroyImmediate(copy->gameObject());
    }
}

TEST_F(InstantiateRecordsTest, ARecordHeldInSeveralPlacesStaysOneRecordInTheCopy) {
    std::shared_ptr<Tests::CopiedSphere> shared = Sphere(child->transform(), 2.0f);
    std::shared_ptr<Tests::CopiedSphere> other = Sphere(nullptr, 3.0f);
    holder->shape = shared;
    holder->shapes = {shared, other, shared, nullptr};
    Tests::ShapeHolder* copy = Copy();
    ASSERT_EQ(copy->shapes.size(), 4u);
    EXPECT_NE(copy->shape.get(), shared.get());
    EXPECT_EQ(copy->shapes[0].get(), copy->shape.get());
    EXPECT_EQ(copy->shapes[2].get(), copy->shape.get());
    EXPECT_NE(copy->shapes[1].get(), other.get());
    EXPECT_NE(copy->shapes[1].get(), copy->shape.get());
    EXPECT_EQ(copy->shapes[3], nullptr);
    EXPECT_FLOAT_EQ(copy->shapes[1]->Size(), 3.0f);
    // A second copy makes records of its own.
    Tests::ShapeHolder* second = Copy();
    EXPECT_NE(second->shape.get(), copy->shape.get());
    EXPECT_EQ(second->shapes[0].get(), second->shape.get());
}

TEST_F(InstantiateRecordsTest, ARecordOfATypeWithoutACopyStaysSharedAndNoneStaysNone) {
    holder->shape = std::make_shared<Tests::UnregisteredShape>();
    Tests::ShapeHolder* copy = Copy();
    EXPECT_EQ(copy->shape.get(), holder->shape.get());
    holder->shape.reset();
    copy = Copy();
    EXPECT_EQ(copy->shape, nullptr);
}

}  // namespace
