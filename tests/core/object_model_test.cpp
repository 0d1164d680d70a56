/*
 * Checks a model that sorts its components by priority and finds them by type, and a module that
 * owns controllers and disposes them in order. Each component sits on a game object of its own and
 * is listed while the model's object is inactive; activating that object sorts the list, and
 * lookups then follow the sorted order. Found answers and the cast list are kept by the model, so
 * a later change to `unitComponents` does not show in them.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/modules/modules.hpp"
#include "core/object_model/model.hpp"
#include "fixtures/platform_test.hpp"

namespace {

// Declared ahead because TestComponent names it as a template argument, while TestModel in turn
// needs TestComponent.
class TestModel;

// Shared by both features, so one request can match two components and the order of the list
// decides.
class ITestFeature {
public:
    virtual ~ITestFeature() = default;
};

class TestComponent : public ObjectModel::Component<TestModel> {
public:
    int priority = 50;
    int initialized = 0;
    int Priority() const override { return priority; }
    void Initialize(TestModel* model) override {
        // The override replaces the base version, which has to be called by hand to receive the
        // model too.
        Component::Initialize(model);
        ++initialized;
    }
};
class FeatureA : public TestComponent, public ITestFeature {};
class FeatureB : public TestComponent, public ITestFeature {};

class TestModel : public ObjectModel::Model<TestModel, TestComponent> {};

class ObjectModelTest : public Testing::PlatformTest {
protected:
    // A model on an inactive object, so its components can be listed before it wakes.
    TestModel* MakeModel(std::vector<TestComponent*> components) {
        Engine::GameObject* go = Engine::GameObject::Create("Unit");
        go->SetActive(false);
        auto* model = go->AddComponent<TestModel>();
        for (TestComponent* c : components) model->unitComponents.emplace_back(c);
        // The model wakes here, with its list already full, and sorts it.
        go->SetActive(true);
        return model;
    }
    template <class T>
    T* Add(int priority) {
        Engine::GameObject* go = Engine::GameObject::Create("Part");
        auto* c = go->AddComponent<T>();
        // Set after the component exists, so it has to happen before MakeModel, where the order is
        // settled.
        c->priority = priority;
        return c;
    }
};

TEST_F(ObjectModelTest, SortsByPriorityWhenCreatedAndInitializesInThatOrder) {
    auto* late = Add<FeatureA>(50);
    auto* early = Add<FeatureB>(10);
    // Listed against their priorities, 50 before 10, so `early` can stand first only if the list
    // was sorted.
    TestModel* model = MakeModel({late, early});
    ASSERT_EQ(model->unitComponents.size(), 2u);
    EXPECT_EQ(model->unitComponents[0].Get(), early);
    model->InitializeComponents();
    EXPECT_EQ(early->initialized, 1);
    EXPECT_EQ(late->AttachedObject(), model);
}

TEST_F(ObjectModelTest, TypedLookupIsCachedPerRequestedTypeAndMissesAreNot) {
    auto* a = Add<FeatureA>(10);
    auto* b = Add<FeatureB>(20);
    // Again in the wrong order: `a` with 10 must win over `b` with 20 for the interface both
    // carry.
    TestModel* model = MakeModel({b, a});
    EXPECT_EQ(model->GetUnitComponent<ITestFeature>(), a) << "the first in sorted order";
    EXPECT_EQ(model->GetUnitComponent<FeatureB>(), b);
    EXPECT_EQ(model->GetUnitComponent<ITestFeature>(), a) << "still the cached answer";

    class Absent : public TestComponent {};
    EXPECT_EQ(model->GetUnitComponent<Absent>(), nullptr);
    auto* absent = Engine::GameObject::Create("Late")->AddComponent<Absent>();
    // Added after the model woke and after a lookup had found nothing. Had that empty answer been
    // cached, the next call would still return null.
    model->unitComponents.emplace_back(absent);
    EXPECT_EQ(model->GetUnitComponent<Absent>(), absent) << "a miss searches again";

    // Both entries derive from TestComponent, but neither is exactly that class, so this lookup
    // finds nothing where a cast would succeed.
    EXPECT_EQ(model->GetUnitComponentNonCached(typeid(TestComponent)), nullptr) << "exact class only";
    EXPECT_EQ(model->GetUnitComponentNonCached(typeid(FeatureB)), b);
}

TEST_F(ObjectModelTest, TheCastListIsBuiltOnceAndValidationDropsUnsuitableEntries) {
    auto* a = Add<FeatureA>(10);
    TestModel* model = MakeModel({a});
    const auto& list = model->UnitComponents();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), a);
    // Goes into the source list only. The cast list was built above and keeps its size of 1.
    model->unitComponents.emplace_back(nullptr);
    EXPECT_EQ(&model->AllComponents(), &list);
    EXPECT_EQ(model->AllComponents().size(), 1u);
    // Drops the null entry, which brings the source list from 2 back to 1.
    model->OnValidate();
    EXPECT_EQ(model->unitComponents.size(), 1u);
}

// Modules.
struct Disposals {
    std::vector<std::string> order;
};

class NamedController : public FYRNCommon::Modules::Controllers::ModelController<Disposals*> {
public:
    NamedController(Disposals* d, std::string n) : ModelController(d), name(std::move(n)) {}
    // Writes into the Disposals that the test owns, so the order can still be read after the
    // disposal.
    void Dispose() override { model->order.push_back(name); }
    std::string name;
};
class OtherController : public NamedController {
public:
    using NamedController::NamedController;
};

TEST(ModulesTest, FindsControllersByTypeAndDisposesAllInOrder) {
    // Declared before the module, whose controllers hold a pointer to it.
    Disposals d;
    FYRNCommon::Modules::ModelModule<Disposals*> module(&d);
    EXPECT_EQ(module.GetController<OtherController>(), nullptr);
    module.Dispose();  // empty: nothing
    module.AddController(std::make_unique<NamedController>(&d, "first"));
    // The module takes ownership and returns a plain pointer of the added type, good for as long
    // as the module keeps the controller.
    auto* other = module.AddController(std::make_unique<OtherController>(&d, "second"));
    EXPECT_EQ(module.GetController<OtherController>(), other);
    // The second controller is a NamedController as well, so both match and the one added first is
    // returned.
    EXPECT_EQ(module.GetController<NamedController>()->name, "first");
    module.Dispose();
    EXPECT_EQ(d.order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(module.controllers.size(), 2u) << "the list is kept";
}

struct ValueConfig {
    int amount = 1;
};
class ConfigUser : public FYRNCommon::Modules::Controllers::ConfigController<ValueConfig> {
public:
    using ConfigController::ConfigController;
    void Dispose() override {}
};

TEST(ModulesTest, AValueConfigurationIsCopiedIn) {
    ValueConfig config{3};
    ConfigUser controller(config);
    // Changed after the controller was made. A controller holding a reference would now show 9
    // instead of 3.
    config.amount = 9;
    EXPECT_EQ(controller.config.amount, 3);
}

}  // namespace
