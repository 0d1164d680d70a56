/*
 * Exercises the dependency container with small classes that write their making, hooks and
 * deletion to one shared list, g_di, so a test can compare the exact order of events. The fixture
 * clears the list before each test, and Take empties it on reading, so an expectation covers only
 * what happened since the previous Take. Most tests bind into containers of their own. The last
 * two use the fixture content, where installers fill the application and scene containers and a
 * component injects itself from them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/di/container.hpp"
#include "platform/di/project_context.hpp"
#include "platform/di/scene_context.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"

namespace Tests {

using Engine::DI::DiContainer;

// Written by every Service and by the component and installer below, whichever container made
// them. Events logged while a test's locals are destroyed land here too, and the next SetUp drops
// them.
std::vector<std::string> g_di;

class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// Logs its making, hooks and deletion.
class Service : public INamed, public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<INamed, Engine::DI::IInitializable, Engine::DI::IDisposable>;
    // The default number lets a binding pass one argument or two.
    explicit Service(std::string name, int number = 0) : name(std::move(name)), number(number) {
        // The parameter of the same name has been moved from by now, so the member must be read.
        g_di.push_back("make " + this->name);
    }
    // Logged apart from Dispose, so a test can tell that the hooks of several objects run before
    // the first of them is deleted.
    ~Service() override { g_di.push_back("delete " + name); }
    void Initialize() override { g_di.push_back("init " + name); }
    void Dispose() override { g_di.push_back("dispose " + name); }
    std::string Name() const override { return name; }
    std::string name;
    int number;
};

// Has no interfaces, hooks or log entries; its value of 7 shows that a default-constructed object
// was really made.
class Plain {
public:
    int value = 7;
};

// Abstract on purpose: it can be bound only with a source, and several implementations can be
// bound under it to form a list.
class Controller {
public:
    virtual ~Controller() = default;
    virtual std::string Kind() const = 0;
};
class SpellsController : public Controller {
public:
    std::string Kind() const override { return "spells"; }
};
class WeaponController : public Controller {
public:
    std::string Kind() const override { return "weapon"; }
};

// Takes its controllers as a list and a service when it is made.
class Manager : public Engine::DI::IInjectable {
public:
    // Runs while the container makes the manager, so these lookups can themselves cause lazy
    // bindings to be made. With no Service bound, service stays null instead of failing.
    void Inject(const DiContainer& container) override {
        controllers = container.ResolveAll<Controller>();
        service = container.TryResolve<Service>();
    }
    // Not owned: the pointers refer to objects held by the container or its parent and must not be
    // used after those are disposed.
    std::vector<Controller*> controllers;
    Service* service = nullptr;
};

// A component bound from a prefab. It logs Dispose and OnDestroy separately because the
// container's hook and the destruction of the game object are two steps.
class DiComponentService : public Engine::Behaviour, public Engine::DI::IDisposable {
public:
    void Dispose() override { g_di.push_back("dispose component"); }
    void OnDestroy() override { g_di.push_back("destroy component"); }
    BOOST_DESCRIBE_CLASS(DiComponentService, (), (), (), ())
};

class DiAppInstaller : public Engine::DI::MonoInstaller {
public:
    // Listed as a public member in the description below, which is what makes it visible to
    // reflection.
    Engine::Ref<DiComponentService> servicePrefab;
    void InstallBindings(DiContainer& container) override {
        // Bound under its interfaces as well as its own class, so INamed can be found here from a
        // scene's container.
        container.BindInterfacesAndSelfTo<Service>().WithArguments(std::string("app")).NonLazy();
        // Without KeptAcrossLoads the copy would belong to the loaded scene's lifetime; the test
        // loads another scene and expects the same component afterwards.
        container.Bind<DiComponentService>().FromComponentInNewPrefab(servicePrefab.Get()).KeptAcrossLoads().NonLazy();
    }
    BOOST_DESCRIBE_CLASS(DiAppInstaller, (), (servicePrefab), (), ())
};

class DiSceneInstaller : public Engine::DI::MonoInstaller {
public:
    std::string label;
    void InstallBindings(DiContainer& container) override {
        // Logged before binding, so the test can place the installer's run between the
        // application's start and the making of the scene's service.
        g_di.push_back("install " + label);
        container.Bind<Service>().To<Service>(label).NonLazy();
    }
    BOOST_DESCRIBE_CLASS(DiSceneInstaller, (), (label), (), ())
};

// A scene object that injects itself when it starts.
class DiUser : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    // Looks for the context among the root objects of its own scene only. A context without a
    // container is passed over, which leaves both pointers null.
    void Start() override {
        for (Engine::GameObject* root : gameObject()->scene().GetRootGameObjects())
            if (auto* context = root->GetComponent<Engine::DI::SceneContext>())
                if (context->Container() != nullptr) context->Container()->Inject(*this);
    }
    // The scene binds Service by class only, so the first lookup ends there, while INamed is not
    // bound in the scene and is answered by the application container.
    void Inject(const DiContainer& container) override {
        sceneService = container.TryResolve<Service>();
        appService = container.TryResolve<INamed>();
    }
    Service* sceneService = nullptr;
    INamed* appService = nullptr;
    BOOST_DESCRIBE_CLASS(DiUser, (), (), (), ())
};

}  // namespace Tests

namespace {

using Engine::DI::DiContainer;
using Tests::g_di;
using Tests::Service;
using Strings = std::vector<std::string>;

class DiContainerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A static local is initialised once per process, so the components are registered by the
        // first test and not again by later ones.
        static const bool registered = [] {
            Engine::RegisterComponent<Tests::DiComponentService>("Tests.DiComponentService");
            Engine::RegisterComponent<Tests::DiAppInstaller>("Tests.DiAppInstaller");
            Engine::RegisterComponent<Tests::DiSceneInstaller>("Tests.DiSceneInstaller");
            Engine::RegisterComponent<Tests::DiUser>("Tests.DiUser");
            return true;
        }();
        (void)registered;
        // The content root comes first because the build list is read without a path of its own.
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_di");
        Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
        g_di.clear();
    }
    void TearDown() override {
        // The application container outlives a single test unless it is disposed here. Some tests
        // have disposed it already or never made it, so the call must also work with no container.
        Engine::DI::ProjectContext::Dispose();
        PlatformTest::TearDown();
    }
    // Copies the events before clearing, so calling it and ignoring the result simply discards
    // what has been logged so far.
    static Strings Take() {
        Strings events = g_di;
        g_di.clear();
        return events;
    }
};

TEST_F(DiContainerTest, EachBindingFormGivesItsObject) {
    DiContainer container;
    Tests::Plain given;
    // A plain pointer stays the test's own; the container only hands it out.
    container.Bind<Tests::Plain>().FromInstance(&given);
    container.Bind<Service>().To<Service>("made", 42);
    auto owned = std::make_shared<Service>("owned");
    // The listed interfaces lead to this same object, which the container now shares with the
    // test.
    container.BindInterfacesAndSelfTo<Service>().FromInstance(owned);
    container.Bind<Tests::INamed>().To<Service>("under an interface");
    container.Bind<Tests::Manager>().FromMethod<Tests::Manager>([](const DiContainer& c) {
        auto manager = std::make_shared<Tests::Manager>();
        manager->service = c.TryResolve<Service>();  // an argument the container holds
        return manager;
    });
    container.Start();
    // The one entry comes from make_shared above, not from the container.
    EXPECT_EQ(Take(), Strings{"make owned"}) << "bindings are lazy unless asked";

    EXPECT_EQ(container.TryResolve<Tests::Plain>(), &given);
    Service* made = container.TryResolve<Service>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "made") << "the first binding of a class answers";
    EXPECT_EQ(made->number, 42) << "constructor arguments in order";
    EXPECT_EQ(container.TryResolve<Service>(), made) << "single: one object per binding";
    // The Service named "made" is bound by class only, so it is not in this list although it
    // implements INamed. The call also makes the interface binding's object.
    EXPECT_EQ(container.ResolveAll<Tests::INamed>().size(), 2u) << "the owned instance and the interface binding";
    EXPECT_EQ(container.ResolveAll<Tests::INamed>()[0], owned.get());
    EXPECT_EQ(container.TryResolve<Engine::DI::IDisposable>(), owned.get()) << "bound under its listed interfaces";
    EXPECT_EQ(container.TryResolve<Tests::Controller>(), nullptr);
    // Resolve demands a binding and throws; TryResolve on the line before answers null for the
    // same class.
    EXPECT_THROW(container.Resolve<Tests::Controller>(), std::logic_error);
    // The order follows the first lookups, not the bindings. No "init owned" appears, because
    // instances made elsewhere are not initialised.
    EXPECT_EQ(Take(), (Strings{"make made", "init made", "make under an interface", "init under an interface"}))
        << "made after the start: initialised at once";
    EXPECT_EQ(container.Resolve<Tests::Manager>().service, made) << "made by its method";

    container.Dispose();
    // Hooks run in reverse order of making, and all of them finish before the first deletion. The
    // manager was made last but logs nothing.
    EXPECT_EQ(Take(),
              (Strings{"dispose under an interface", "dispose made", "delete under an interface", "delete made"}))
        << "given and owned instances get no hooks";
    EXPECT_EQ(container.TryResolve<Service>(), nullptr);
    // The container has dropped its share, so this is the last one and the deletion happens at
    // once.
    owned.reset();
    EXPECT_EQ(Take(), Strings{"delete owned"}) << "the container let go of the owned instance";
}

TEST_F(DiContainerTest, EagerBindingsAreMadeInBindingOrderThenInitialisedThenDisposedInReverse) {
    DiContainer container;
    // Bound first but made last, which separates binding order from making order in the
    // expectations below.
    container.Bind<Tests::INamed>().To<Service>("lazy");
    container.BindInterfacesAndSelfTo<Service>().WithArguments(std::string("first")).NonLazy();
    container.Bind<Tests::Manager>().To<Tests::Manager>().NonLazy();  // asks for the first Service when made
    container.Bind<Service>().To<Service>("second").NonLazy();
    EXPECT_TRUE(Take().empty()) << "nothing is made before the start";

    container.Start();
    // Making and initialising are two passes: both services exist before either is initialised, so
    // an Initialize can rely on other eager objects.
    EXPECT_EQ(Take(), (Strings{"make first", "make second", "init first", "init second"}));
    EXPECT_EQ(container.Resolve<Tests::Manager>().service->name, "first");

    container.Resolve<Tests::INamed>();
    EXPECT_EQ(Take(), (Strings{"make lazy", "init lazy"}));
    container.Dispose();
    // The reverse of making, not of binding: "lazy" was bound first but made last, so it goes
    // first.
    EXPECT_EQ(Take(), (Strings{"dispose lazy", "dispose second", "dispose first", "delete lazy", "delete second",
                               "delete first"}));
}

TEST_F(DiContainerTest, AClassBoundSeveralTimesIsInjectedAsAListHereThenFromTheParent) {
    DiContainer parent;
    parent.Bind<Tests::Controller>().To<Tests::WeaponController>();
    DiContainer& sub = parent.CreateSubContainer();
    sub.Bind<Tests::Controller>().To<Tests::SpellsController>();
    sub.Bind<Tests::Controller>().To<Tests::SpellsController>();
    // With no source given, the bound class itself is made, which works because it is concrete.
    sub.Bind<Tests::Manager>();
    // Starting the parent starts the sub-container too, so sub needs no call of its own.
    parent.Start();
    Tests::Manager& manager = sub.Resolve<Tests::Manager>();
    // Two from the sub-container, then one from its parent.
    ASSERT_EQ(manager.controllers.size(), 3u);
    EXPECT_EQ(manager.controllers[0]->Kind(), "spells");
    EXPECT_NE(manager.controllers[0], manager.controllers[1]) << "each binding is its own object";
    EXPECT_EQ(manager.controllers[2]->Kind(), "weapon");
    EXPECT_EQ(parent.TryResolve<Tests::Manager>(), nullptr) << "a parent does not see its sub-container's bindings";
}

TEST_F(DiContainerTest, AShortFormInstanceBindingIsReplacedByTheNextOneButABindAddsToTheList) {
    DiContainer container;
    Tests::SpellsController first;
    Tests::SpellsController second;
    // The second short-form call takes the place of the first, so the list holds one entry, not
    // two.
    container.BindInstance<Tests::Controller>(&first);
    container.BindInstance<Tests::Controller>(&second);
    EXPECT_EQ(container.TryResolve<Tests::Controller>(), &second);
    EXPECT_EQ(container.ResolveAll<Tests::Controller>().size(), 1u);
    auto owned = std::make_shared<Tests::WeaponController>();
    // The owned form replaces in the same way, here putting the weapon controller in place of
    // second.
    container.BindOwned<Tests::Controller>(owned);
    EXPECT_EQ(container.TryResolve<Tests::Controller>(), owned.get());
    // Bind appends instead: the list becomes the owned controller followed by first, and a single
    // lookup would still find the owned one.
    container.Bind<Tests::Controller>().FromInstance(&first);
    EXPECT_EQ(container.ResolveAll<Tests::Controller>(), (std::vector<Tests::Controller*>{owned.get(), &first}));
}

TEST_F(DiContainerTest, ASubContainerRebindsFallsBackAndIsDisposedFirst) {
    DiContainer parent;
    parent.Bind<Service>().To<Service>("parent");
    parent.Bind<Tests::Plain>();
    DiContainer& sub = parent.CreateSubContainer();
    sub.Bind<Service>().To<Service>("sub").NonLazy();
    parent.Start();
    // The parent's own Service is lazy and therefore missing here; it is made by the lookup two
    // lines below.
    EXPECT_EQ(Take(), (Strings{"make sub", "init sub"})) << "sub-containers start with their parent";
    EXPECT_EQ(sub.Resolve<Service>().name, "sub") << "its own binding first";
    EXPECT_EQ(parent.Resolve<Service>().name, "parent");
    // Equal pointers show that the fallback returns the parent's single object and does not make
    // another for the sub-container.
    EXPECT_EQ(sub.TryResolve<Tests::Plain>(), parent.TryResolve<Tests::Plain>()) << "lookups fall back to the parent";
    EXPECT_EQ(sub.Resolve<Tests::Plain>().value, 7);

    DiContainer& late = parent.CreateSubContainer();
    EXPECT_TRUE(late.IsStarted()) << "one made after the start starts at once";
    // Disposing the parent destroys the sub-container and leaves the reference dangling, so its
    // end is observed through a weak pointer.
    std::weak_ptr<const void> subLife = sub.Lifetime();
    // Drops the making and initialising of "parent" so that only the disposal is compared.
    Take();
    parent.Dispose();
    EXPECT_TRUE(subLife.expired());
    // The sub-container is finished completely, deletion included, before the parent's first hook,
    // so its objects can still use the parent's while they are disposed.
    EXPECT_EQ(Take(), (Strings{"dispose sub", "delete sub", "dispose parent", "delete parent"}));
}

TEST_F(DiContainerTest, MistakesAreErrorsAndAThrowingHookLeavesTheOthersRunning) {
    DiContainer container;
    container.Bind<Tests::Controller>();  // abstract, and no source follows
    // The mistake shows at the lookup, not at Bind. TryResolve throws here because a binding
    // exists but cannot be made; null is kept for classes with no binding.
    EXPECT_THROW(container.TryResolve<Tests::Controller>(), std::logic_error);

    class Throwing : public Engine::DI::IInitializable {
    public:
        void Initialize() override { throw std::runtime_error("broken start"); }
    };
    DiContainer hooks;
    hooks.Bind<Throwing>().To<Throwing>().NonLazy();
    hooks.Bind<Service>().To<Service>("after").NonLazy();
    // The exception does not leave Start: it is logged once and the next object is still
    // initialised.
    hooks.Start();
    EXPECT_EQ(CountLogsContaining("broken start"), 1);
    EXPECT_EQ(Take(), (Strings{"make after", "init after"}));
}

TEST_F(DiContainerTest, TheApplicationContainerComesFromItsTemplateAndKeepsItsCopyAcrossLoads) {
    // The first call makes the container, runs its installers and starts it.
    DiContainer& app = Engine::DI::ProjectContext::Container();
    EXPECT_TRUE(app.IsStarted());
    EXPECT_EQ(Take(), (Strings{"make app", "init app"}));
    auto* component = app.TryResolve<Tests::DiComponentService>();
    ASSERT_NE(component, nullptr);
    // A Ref tests false once its object is destroyed, which the raw pointer could not show.
    Engine::Ref<Tests::DiComponentService> copy(component);
    EXPECT_NE(component->gameObject()->name().find("Service"), std::string::npos) << "a copy of the template";
    EXPECT_EQ(&Engine::DI::ProjectContext::Container(), &app) << "made once";

    Engine::SceneManager::LoadScene("Other");
    EXPECT_TRUE(copy) << "the copy is kept across loads";
    EXPECT_EQ(app.TryResolve<Tests::DiComponentService>(), component);

    Engine::DI::ProjectContext::Dispose();
    // The component was made after the service, so its Dispose comes first. Its game object is
    // destroyed only after both hooks have run.
    EXPECT_EQ(Take(), (Strings{"dispose component", "dispose app", "destroy component", "delete app"}));
    EXPECT_FALSE(copy) << "the container destroys the copies it made";
    EXPECT_FALSE(Engine::DI::ProjectContext::HasContainer());
}

TEST_F(DiContainerTest, ASceneContainerFallsBackToTheApplicationAndDiesWithItsScene) {
    Engine::SceneManager::LoadScene("Contexts");
    Engine::GameObject* root = Engine::SceneManager::GetActiveScene().GetRootGameObjects()[0];
    auto* context = root->GetComponent<Engine::DI::SceneContext>();
    ASSERT_NE(context->Container(), nullptr);
    EXPECT_EQ(Take(), (Strings{"make app", "init app", "install scene", "make scene", "init scene"}))
        << "the application container first, then the scene's installers, then its start";
    std::weak_ptr<const void> sceneLife = context->Container()->Lifetime();

    // The user injects itself in Start, which needs a frame to run; before this step its pointers
    // would still be null.
    StepFrames(1);
    auto* user = Engine::FindFirstObjectByType<Tests::DiUser>();
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->sceneService, nullptr);
    EXPECT_EQ(user->sceneService->name, "scene");
    ASSERT_NE(user->appService, nullptr) << "a lookup falls back to the application container";
    EXPECT_EQ(user->appService->Name(), "app");

    // A template copy of the application container that is destroyed
    // resolves to null and gets no Dispose.
    Engine::DestroyImmediate(
        Engine::DI::ProjectContext::Container().TryResolve<Tests::DiComponentService>()->gameObject());
    EXPECT_EQ(Engine::DI::ProjectContext::Container().TryResolve<Tests::DiComponentService>(), nullptr);
    // Discards the component's destruction, leaving only the scene's events for the next check.
    Take();

    Engine::SceneManager::LoadScene("Other");
    EXPECT_TRUE(sceneLife.expired());
    // Nothing of "app" appears, because the application container is not tied to a scene.
    EXPECT_EQ(Take(), (Strings{"dispose scene", "delete scene"})) << "the scene's objects die with the scene";
    EXPECT_TRUE(Engine::DI::ProjectContext::Container().IsStarted());
    Engine::DI::ProjectContext::Dispose();
    // There is no "dispose component" entry, since that copy was destroyed earlier and its binding
    // is passed over.
    EXPECT_EQ(Take(), (Strings{"dispose app", "delete app"}));
}

}  // namespace
