/*
 * Tests how component singletons and settings asset singletons find or make their instance.
 * Instance() on a component class answers with an object already enabled in the scene, else with a
 * copy of the template in the default list, else with a new object. A settings class takes its
 * asset from the default list, then from the resources, and otherwise gives null. The classes
 * below do little themselves: the path each one takes depends on the content folder that the
 * fixture selects.
 */
#include "core/singleton/singleton.hpp"

#include "core/singleton/settings_asset_singleton.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/resources/content_reader.hpp"

namespace Tests {

// The description of setting lets content fill it: the template gives 5, while a newly made object
// would have 0.
class KeptManager : public FyrnCommon::Singleton::Singleton<KeptManager> {
public:
    int setting = 0;
    BOOST_DESCRIBE_CLASS(KeptManager, (), (setting), (), ())
};
class PerSceneManager : public FyrnCommon::Singleton::Singleton<PerSceneManager> {};
class SceneOnlyManager : public FyrnCommon::Singleton::Singleton<SceneOnlyManager> {};
class UnlistedManager : public FyrnCommon::Singleton::Singleton<UnlistedManager> {};

class ListedSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<ListedSettings> {
public:
    int value = 0;
    BOOST_DESCRIBE_CLASS(ListedSettings, (), (value), (), ())
};
class LoadedSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<LoadedSettings> {
public:
    int value = 0;
    BOOST_DESCRIBE_CLASS(LoadedSettings, (), (value), (), ())
};
// The fixture does not register this class. Asking for it gives null, where an absent component
// class would get a new object.
class MissingSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<MissingSettings> {};

}  // namespace Tests

namespace {

using Engine::SceneManager;

class SingletonTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The static makes the registrations run once for the whole test program, while the
        // content root and the build scenes are set again for each test.
        static const bool registered = [] {
            Engine::RegisterComponent<Tests::KeptManager>("Tests.KeptManager");
            Engine::RegisterComponent<Tests::PerSceneManager>("Tests.PerSceneManager");
            Engine::RegisterComponent<Tests::SceneOnlyManager>("Tests.SceneOnlyManager");
            Engine::RegisterComponent<Tests::UnlistedManager>("Tests.UnlistedManager");
            Engine::RegisterSettingsAsset<Tests::ListedSettings>("Tests.ListedSettings");
            Engine::RegisterSettingsAsset<Tests::LoadedSettings>("Tests.LoadedSettings");
            return true;
        }();
        (void)registered;
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_singletons");
        // The build list is read from the content, so the content root has to be set first.
        SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
    }
};

TEST_F(SingletonTest, ListedTemplateIsCopiedNamedAndKeptAcrossScenes) {
    SceneManager::LoadScene("One");
    EXPECT_FALSE(Tests::KeptManager::IsInstanceExist());
    Tests::KeptManager* kept = Tests::KeptManager::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject()->name(), "KeptManager(Create from default list)");
    EXPECT_EQ(kept->setting, 5) << "the copy carries the template's settings";
    EXPECT_TRUE(kept->gameObject()->activeInHierarchy());

    Tests::PerSceneManager* perScene = Tests::PerSceneManager::Instance();
    ASSERT_NE(perScene, nullptr);
    SceneManager::LoadScene("Two");
    EXPECT_EQ(Tests::KeptManager::Instance(), kept) << "the same copy answers after a scene change";
    EXPECT_FALSE(Tests::PerSceneManager::IsInstanceExist()) << "died with its scene";
    EXPECT_NE(Tests::PerSceneManager::Instance(), nullptr) << "a new one for the new scene";
}

TEST_F(SingletonTest, AnObjectInTheSceneIsFoundAndNothingIsCreated) {
    SceneManager::LoadScene("One");
    // This is the scene's one root object, and the root count of 1 below shows that Instance()
    // used it instead of adding another.
    Engine::GameObject* existing = SceneManager::GetActiveScene().GetRootGameObjects()[0];
    EXPECT_TRUE(Tests::SceneOnlyManager::IsInstanceExist()) << "it became the instance when enabled";
    EXPECT_EQ(Tests::SceneOnlyManager::Instance(), existing->GetComponent<Tests::SceneOnlyManager>());
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);

    // A second one enabled later does not replace it and is not destroyed.
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Tests::SceneOnlyManager>();
    // One frame passes before the checks, so that anything the second object does on its first
    // update has happened.
    StepFrames(1);
    EXPECT_NE(Tests::SceneOnlyManager::Instance(), second);
    EXPECT_TRUE(second->gameObject()->activeInHierarchy());

    SceneManager::LoadScene("Two");
    EXPECT_FALSE(Tests::SceneOnlyManager::IsInstanceExist()) << "its scene was unloaded";
}

TEST_F(SingletonTest, AnUnlistedAbsentClassGetsANewObjectNamedAfterItsFullTypeName) {
    Tests::UnlistedManager* made = Tests::UnlistedManager::Instance();
    ASSERT_NE(made, nullptr);
    // The name includes the namespace, unlike that of a copy from the default list, which has the
    // short class name.
    EXPECT_EQ(made->gameObject()->name(), "Tests.UnlistedManager(create automatics)");
    EXPECT_EQ(Tests::UnlistedManager::Instance(), made);
}

TEST_F(SingletonTest, SettingsAssetsComeFromTheDefaultListThenFromTheResources) {
    ASSERT_NE(Tests::ListedSettings::Instance(), nullptr);
    EXPECT_EQ(Tests::ListedSettings::Instance()->value, 1) << "the listed asset wins over settings/ListedSettings";
    ASSERT_NE(Tests::LoadedSettings::Instance(), nullptr);
    EXPECT_EQ(Tests::LoadedSettings::Instance()->value, 3);
    EXPECT_EQ(Tests::LoadedSettings::Instance(), Tests::LoadedSettings::Instance());
    EXPECT_EQ(Tests::MissingSettings::Instance(), nullptr);
}

}  // namespace
