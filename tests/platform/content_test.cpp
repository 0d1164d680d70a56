#include <map>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"

namespace Tests {

enum class SampleKind { First, Second };
BOOST_DESCRIBE_ENUM(SampleKind, First, Second)

struct Nested {
    int weight = 0;
    std::vector<std::string> names;
};
BOOST_DESCRIBE_STRUCT(Nested, (), (weight, names))

class SampleSettings : public Engine::SettingsAsset {
public:
    float speed = 0;
    BOOST_DESCRIBE_CLASS(SampleSettings, (), (speed), (), ())
};

class Sample : public Engine::Behaviour {
public:
    int count = 0;
    float ratio = 0;
    std::string label;
    SampleKind kind = SampleKind::First;
    std::vector<glm::vec3> offsets;
    Engine::Ref<Sample> partner;
    Engine::Ref<Engine::GameObject> partnerObject;
    Engine::Ref<SampleSettings> settings;
    Engine::Ref<Sample> prefab;
    Engine::Ref<Engine::GameObject> prefabPart;
    Nested nested;
    BOOST_DESCRIBE_CLASS(Sample, (),
                         (count, ratio, label, kind, offsets, partner, partnerObject, settings, prefab, prefabPart,
                          nested),
                         (), ())
};

}  // namespace Tests

namespace {

using Engine::GameObject;
using Engine::Resources;
using Engine::SceneManager;

class ContentTest : public Testing::PlatformTest {
protected:
    void UsePack(const char* name) {
        static const bool registered = [] {
            Engine::RegisterComponent<Tests::Sample>("Tests.Sample");
            Engine::RegisterSettingsAsset<Tests::SampleSettings>("Tests.SampleSettings");
            return true;
        }();
        (void)registered;
        Resources::SetContentRoot(Testing::FixturesDir() / name);
        SceneManager::SetBuildScenes(Resources::ReadBuildList());
    }
};

TEST_F(ContentTest, LoadsASceneWithFieldsReferencesAssetsAndTemplates) {
    UsePack("content_basic");
    Engine::Scene scene = SceneManager::LoadScene("First");
    ASSERT_TRUE(scene.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "single mode replaced the test scene";
    auto roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    GameObject* holder = roots[0];
    EXPECT_EQ(holder->layer(), Engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(holder->tag(), "Respawn");
    EXPECT_EQ(holder->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(holder->transform()->eulerAngles().y, 90.0f, 1e-3);

    auto* s = holder->GetComponent<Tests::Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->count, 3);
    EXPECT_FLOAT_EQ(s->ratio, 0.5f);
    EXPECT_EQ(s->label, "hello");
    EXPECT_EQ(s->kind, Tests::SampleKind::Second);
    EXPECT_EQ(s->offsets, (std::vector<glm::vec3>{{1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(s->nested.weight, 2);
    EXPECT_EQ(s->nested.names, (std::vector<std::string>{"a", "b"}));

    GameObject* partner = holder->transform()->Find("Partner")->gameObject();
    EXPECT_EQ(s->partnerObject.Get(), partner);
    EXPECT_EQ(s->partner.Get(), partner->GetComponent<Tests::Sample>());
    EXPECT_FALSE(partner->activeSelf());
    EXPECT_FALSE(s->partner->enabled());
    ASSERT_TRUE(s->settings);
    EXPECT_FLOAT_EQ(s->settings->speed, 4.5f);
    EXPECT_EQ(s->settings.Get(), Resources::Load<Tests::SampleSettings>("SampleSettings")) << "assets load once";

    // References to a template point at the template itself, outside any scene.
    GameObject* crate = Resources::LoadTemplate("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(s->prefab.Get(), crate->GetComponent<Tests::Sample>());
    EXPECT_EQ(s->prefabPart.Get(), crate->transform()->Find("Lid")->gameObject());
    EXPECT_FALSE(crate->activeInHierarchy());

    // A template instance is a copy whose inner references point into it.
    Engine::Transform* placed = holder->transform()->Find("PlacedCrate");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->position(), glm::vec3(1, 12, 3)) << "its local position scaled by the parent";
    auto* placedSample = placed->gameObject()->GetComponent<Tests::Sample>();
    EXPECT_EQ(placedSample->count, 10);
    EXPECT_EQ(placedSample->partner.Get(), placed->Find("Lid")->gameObject()->GetComponent<Tests::Sample>());
}

TEST_F(ContentTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    UsePack("content_basic");
    SceneManager::LoadScene("First");
    GameObject* kept = GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(kept);
    Engine::Ref<GameObject> holder(SceneManager::GetActiveScene().GetRootGameObjects()[0]);
    SceneManager::LoadScene("Second");
    EXPECT_FALSE(holder);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(kept->name(), "Kept");
    EXPECT_TRUE(kept->activeInHierarchy());
    SceneManager::LoadScene("First", Engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

struct BadCase {
    const char* scene;
    const char* expected;  // a part of the error text
};

class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ContentErrorTest, BadContentGivesOneErrorNamingTheFileAndEntry) {
    UsePack("content_bad");
    const BadCase& c = GetParam();
    try {
        SceneManager::LoadScene(c.scene);
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        EXPECT_EQ(e.file(), std::string("scenes/") + c.scene + ".json");
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test") << "nothing was loaded";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorTest,
    ::testing::Values(BadCase{"NotJson", "does not parse"},
                      BadCase{"UnknownType", "/objects/0/components/0/type: unknown component type Tests.Nope"},
                      BadCase{"UnknownField", "/objects/0/components/0/fields/cuont: unknown field"},
                      BadCase{"WrongKind", "/objects/0/components/0/fields/count: expected a number"},
                      BadCase{"MissingRef", "/fields/partner: no object or component with id ghost"}));

TEST_F(ContentTest, PathsOutsideTheContentFolderAreRejected) {
    UsePack("content_basic");
    EXPECT_THROW(Resources::Resolve("../secrets.json"), Engine::ContentError);
    EXPECT_THROW(Resources::Resolve("/etc/passwd"), Engine::ContentError);
    EXPECT_THROW(Resources::LoadTemplate("a/../../b"), Engine::ContentError);
    EXPECT_EQ(Resources::LoadTemplate("missing"), nullptr);
    EXPECT_EQ(Resources::LoadAsset("Missing"), nullptr);
}

TEST(ContentValues, LayerMasksReadAsANumberOrLayerNames) {
    Engine::ContentReader reader("test.json");
    Engine::LayerMask mask;
    Engine::ReadContentValue(mask, nlohmann::json(5), reader);
    EXPECT_EQ(mask.value(), 5);
    Engine::ReadContentValue(mask, nlohmann::json::parse(R"(["Enemy", "Player"])"), reader);
    EXPECT_EQ(mask.value(), (1 << 9) | (1 << 17));
    Engine::ReadContentValue(mask, nlohmann::json::array(), reader);
    EXPECT_EQ(mask.value(), 0);
    EXPECT_THROW(Engine::ReadContentValue(mask, nlohmann::json::parse(R"(["Enemy", "Nope"])"), reader),
                 Engine::ContentError);
    EXPECT_THROW(Engine::ReadContentValue(mask, nlohmann::json("Enemy"), reader), Engine::ContentError);
}

}  // namespace

namespace {

TEST(ContentValues, EnumKeysReadByMemberNameOrNumber) {
    Engine::ContentReader reader("test.json");
    std::map<Tests::SampleKind, int> byKind;
    Engine::ReadContentValue(byKind, nlohmann::json::parse(R"({"First": 1, "1": 2})"), reader);
    EXPECT_EQ(byKind,
              (std::map<Tests::SampleKind, int>{{Tests::SampleKind::First, 1}, {Tests::SampleKind::Second, 2}}));
    EXPECT_THROW(Engine::ReadContentValue(byKind, nlohmann::json::parse(R"({"Third": 1})"), reader),
                 Engine::ContentError);
}

}  // namespace
