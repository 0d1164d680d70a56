/*
 * Checks how JSON content becomes scenes, templates and settings assets, and how bad content is
 * reported. A few described sample types are registered with the engine under string names; tests
 * then point the content root at a fixture pack, or at a folder they fill themselves, and load
 * from it. A successful load is checked through object trees, fields and references, a failed one
 * through the file, entry path and message of the ContentError. The content root, loaded templates
 * and scenes sit behind static calls and outlive a single load, so a test that rewrites a template
 * under the same name calls Resources::Reset before loading it again.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/broken_objects.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"

namespace Tests {

enum class SampleKind { First, Second };
// Content can name an enumerator because this description carries its name. The number behind it
// counts too: Second is 1, which the enum key test below relies on.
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

// Each field stands for one kind of value the reader must handle: numbers, text, an enum, a list
// of vectors, references to components and objects, a settings asset, references into a template
// and a nested struct. Many tests below write these field names in their JSON, so renaming one
// breaks them.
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
    // A template named in a field of component type gives the component of that type on the
    // template's root, while the field below holds a plain object inside a template.
    Engine::Ref<Sample> prefab;
    Engine::Ref<Engine::GameObject> prefabPart;
    Nested nested;
    // The names listed here are the keys content may use under "fields". A new member has to be
    // added to this list as well before content can set it.
    BOOST_DESCRIBE_CLASS(Sample, (),
                         (count, ratio, label, kind, offsets, partner, partnerObject, settings, prefab, prefabPart,
                          nested),
                         (), ())
};

// Converts an older flag once its fields are set, as a preset converts its
// spawn type, and counts the calls.
class Converting : public Engine::Behaviour {
public:
    bool isConverted = false;
    bool oldFlag = false;
    int kind = 0;
    // Left out of the described members on purpose of the copy test: a copy does not take over the
    // count, so it starts at 0 and shows its own hook calls.
    int afterReads = 0;
    // The count rises before the early return, so calls on an already converted object are seen
    // too. The flag makes a second call harmless: with oldFlag true the first call sets kind to 1
    // and later ones leave it, and content that arrives with isConverted true and kind 7 keeps the
    // 7.
    void OnAfterDeserialize() {
        ++afterReads;
        if (isConverted) return;
        isConverted = true;
        kind = oldFlag ? 1 : 2;
    }
    BOOST_DESCRIBE_CLASS(Converting, (), (isConverted, oldFlag, kind), (), ())
};

}  // namespace Tests

namespace {

using Engine::GameObject;
using Engine::Resources;
using Engine::SceneManager;

class ContentTest : public Testing::PlatformTest {
protected:
    // Selects a fixture pack by its folder name. Every test that uses the sample types goes
    // through here first, since content can name a component type only after it is registered.
    void UsePack(const char* name) {
        // A static local is initialized once per process, so the types are registered on the first
        // call and not again for each later test.
        static const bool registered = [] {
            Engine::RegisterComponent<Tests::Sample>("Tests.Sample");
            Engine::RegisterComponent<Tests::Converting>("Tests.Converting");
            Engine::RegisterSettingsAsset<Tests::SampleSettings>("Tests.SampleSettings");
            return true;
        }();
        (void)registered;
        // The root must be set before the next line, because the build list is read from
        // scenes/build.json below it.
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
    // The partner is inactive and its component disabled, as the next checks show, yet both
    // references resolve: being switched off does not hide an object from them.
    EXPECT_EQ(s->partnerObject.Get(), partner);
    EXPECT_EQ(s->partner.Get(), partner->GetComponent<Tests::Sample>());
    EXPECT_FALSE(partner->activeSelf());
    EXPECT_FALSE(s->partner->enabled());
    ASSERT_TRUE(s->settings);
    EXPECT_FLOAT_EQ(s->settings->speed, 4.5f);
    // Compares addresses, not values: loading the asset by name must give the very object the
    // field already points at.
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
    // The holder stands at (1, 2, 3), so the instance lies (0, 10, 0) away from it in world space.
    EXPECT_EQ(placed->position(), glm::vec3(1, 12, 3)) << "its local position scaled by the parent";
    auto* placedSample = placed->gameObject()->GetComponent<Tests::Sample>();
    EXPECT_EQ(placedSample->count, 10);
    // The copy's partner must be the Lid below the placed instance. If copying left inner
    // references alone, this would still point at the Lid of the template.
    EXPECT_EQ(placedSample->partner.Get(), placed->Find("Lid")->gameObject()->GetComponent<Tests::Sample>());
}

TEST_F(ContentTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    UsePack("content_basic");
    SceneManager::LoadScene("First");
    GameObject* kept = GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(kept);
    // Held as a Ref and not a raw pointer because the object goes away with its scene: the Ref
    // then tests false, where a raw pointer would dangle.
    Engine::Ref<GameObject> holder(SceneManager::GetActiveScene().GetRootGameObjects()[0]);
    SceneManager::LoadScene("Second");
    EXPECT_FALSE(holder);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(kept->name(), "Kept");
    EXPECT_TRUE(kept->activeInHierarchy());
    SceneManager::LoadScene("First", Engine::LoadSceneMode::Additive);
    // The two are Second and First. The kept object lives on without adding to the count, and the
    // additive load leaves Second as the active scene.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

struct BadCase {
    const char* scene;
    const char* expected;  // a part of the error text
};

// Adds the case parameter to the content fixture, so each bad scene runs as its own test with a
// fresh fixture.
class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ContentErrorTest, BadContentGivesOneErrorNamingTheFileAndEntry) {
    UsePack("content_bad");
    const BadCase& c = GetParam();
    try {
        SceneManager::LoadScene(c.scene);
        // Reached when the load returns normally. FAIL leaves the test body at once, so the check
        // on the active scene is not run in that case.
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        // The file is given relative to the content root, with forward slashes, and not as a full
        // path on disk.
        EXPECT_EQ(e.file(), std::string("scenes/") + c.scene + ".json");
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    // The load uses single mode, which replaces the current scenes when it succeeds. The test
    // scene still being active shows that the content is read before anything is torn down.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test") << "nothing was loaded";
}

// Entry paths give the keys and zero-based indices from the top of the file:
// /objects/0/components/0/fields/count is the count field of the first object's first component.
// The text is searched for and not compared whole, so the last case can leave out which object
// holds the reference.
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
    // The name goes down one folder and up two, so the step out is hidden behind an ordinary first
    // part. Leaving the folder throws, while a well-formed name that matches no file gives null,
    // as the next two checks show.
    EXPECT_THROW(Resources::LoadTemplate("a/../../b"), Engine::ContentError);
    EXPECT_EQ(Resources::LoadTemplate("missing"), nullptr);
    EXPECT_EQ(Resources::LoadAsset("Missing"), nullptr);
}

// A content pack written by the test.
class WrittenPackTest : public ContentTest {
public:
    // The order matters: UsePack also sets the content root, so the switch to the written folder
    // has to come after it. The build scenes stay those of content_basic, which is why the tests
    // below build a written scene with Resources::BuildScene and do not load it by name through
    // SceneManager.
    void SetUp() override {
        ContentTest::SetUp();
        UsePack("content_basic");  // registers the sample types
        Resources::SetContentRoot(pack.path());
    }
    // Takes a path relative to the pack and makes the folders on the way, so a test can start from
    // an empty pack. Writing does not reset Resources; callers that replace a template do that
    // themselves.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((pack / path).parent_path());
        Testing::WriteFileBytes(pack / path, text);
    }
    // The error a call throws, or "no error".
    static std::string ErrorOf(const std::function<void()>& call, std::string* file = nullptr,
                               std::string* entry = nullptr) {
        // Catches nothing but ContentError, so an exception of another type, such as one from the
        // JSON library, escapes and fails the test. When nothing is thrown, file and entry keep
        // the values the caller gave them.
        try {
            call();
        } catch (const Engine::ContentError& e) {
            if (file != nullptr) *file = e.file();
            if (entry != nullptr) *entry = e.entry();
            return e.what();
        }
        return "no error";
    }
    // Wraps the innermost text in the given number of objects, so the innermost object sits one
    // level deeper than that number. Nested(2, "{}") gives a level holding a level holding {}.
    // Loops build the text, so even 20,000 levels use no deep call stack here.
    static std::string Nested(int levels, const std::string& innermost) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += R"({"name": "level", "children": [)";
        text += innermost;
        for (int i = 0; i < levels; ++i) text += "]}";
        return text;
    }

    // The test framework makes a new fixture for each test, so each one starts with its own
    // folder.
    Testing::TempDir pack;
};

TEST_F(WrittenPackTest, TheAfterReadHookRunsOnceFieldsAreReadOrCopied) {
    // The four components cover an old flag that is set, one that is not, no fields at all, and
    // content already in the converted form. The expected kinds below follow this order: 1, 2, 2
    // and 7.
    Write("templates/old.json", R"({"name": "Old", "components": [
        {"type": "Tests.Converting", "fields": {"oldFlag": true}},
        {"type": "Tests.Converting", "fields": {"oldFlag": false}},
        {"type": "Tests.Converting"},
        {"type": "Tests.Converting", "fields": {"isConverted": true, "kind": 7}}]})");
    GameObject* loaded = Resources::LoadTemplate("old");
    ASSERT_NE(loaded, nullptr);
    struct Expected {
        int kind;
        int afterReads;
    };
    const Expected expected[] = {{1, 1}, {2, 1}, {2, 1}, {7, 1}};
    std::vector<Tests::Converting*> read = loaded->GetComponents<Tests::Converting>();
    ASSERT_EQ(read.size(), 4u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->kind, expected[i].kind) << i;
        EXPECT_EQ(read[i]->afterReads, expected[i].afterReads) << i << ": once, with or without fields";
    }
    // A copy gets the hook once its fields are set, before its Awake: the
    // converted form stays as it is.
    GameObject* copy = Engine::Instantiate(loaded);
    std::vector<Tests::Converting*> copied = copy->GetComponents<Tests::Converting>();
    ASSERT_EQ(copied.size(), 4u);
    for (std::size_t i = 0; i < copied.size(); ++i) {
        // The copied isConverted flag is what keeps these values. If the hook ran on the copy
        // before its fields were set, the fourth kind would not end as the 7 that was copied.
        EXPECT_EQ(copied[i]->kind, expected[i].kind) << i;
        EXPECT_EQ(copied[i]->afterReads, 1) << i << ": the copy's own call (the counter is not serialized)";
    }
}

TEST_F(WrittenPackTest, ATemplateThatPlacesItselfIsAnErrorNamingTheLoop) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* loop;
    };
    // The last case forms a loop without placing a twice: a places b, and a field in b refers to a
    // while a is still being built, so there is no finished object to point at. Each loop text
    // lists the templates in load order and ends with the one that closes it.
    const Case cases[] = {
        {"directly", {{"templates/a.json", R"({"children": [{"$template": "a"}]})"}}, "a -> a"},
        {"through another",
         {{"templates/a.json", R"({"children": [{"$template": "b"}]})"},
          {"templates/b.json", R"({"children": [{"name": "x", "children": [{"$template": "a"}]}]})"}},
         "a -> b -> a"},
        {"through a reference while it is built",
         {{"templates/a.json", R"({"children": [{"$template": "b"}]})"},
          {"templates/b.json",
           R"({"components": [{"type": "Tests.Sample", "fields": {"prefab": {"$template": "a"}}}]})"}},
         "a -> b -> a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the names a and b. Without the reset a template from an earlier case
        // could be served again, and without removing the folder an old b.json would stay on disk.
        // The content root survives the reset, so the new files are found.
        Engine::Resources::Reset();
        std::filesystem::remove_all(pack / "templates");
        for (const auto& [path, text] : c.files) Write(path, text);
        EXPECT_EQ(ErrorOf([] { Resources::LoadTemplate("a"); }),
                  std::string("templates/a.json: the templates place each other in a loop: ") + c.loop);
    }
    // A template may refer to itself once its objects are built.
    Engine::Resources::Reset();
    // Here the reference sits in the template's own component, and the root it points at already
    // exists when the field is filled. That is the difference from the third case above, where the
    // reference is met in the middle of building another template.
    Write("templates/self.json",
          R"({"components": [{"type": "Tests.Sample", "fields": {"prefab": {"$template": "self"}}}]})");
    GameObject* self = Resources::LoadTemplate("self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->GetComponent<Tests::Sample>()->prefab.Get(), self->GetComponent<Tests::Sample>());
}

// A template loaded skipping its broken objects leaves out each object below
// its root that names missing content (in its own entry, in a field, or
// inside a template it places), with one error naming the file and the
// entry; the others load, and references to what was left out read as none.
TEST_F(WrittenPackTest, SkippingBrokenObjectsLeavesThemOutWithOneErrorEach) {
    // The missing asset is on this template's root. Placed in another template, it makes the
    // placed object the broken one, and the error must name this file and not the one that places
    // it.
    Write("templates/broken_inside.json",
          R"({"components": [{"type": "Tests.Sample", "fields": {"settings": {"$asset": "gone"}}}]})");
    struct Case {
        const char* name;
        // Goes into the level between Before and After, so it is child 1 in the file and its entry
        // begins with /children/1 whenever the error lies in level.json. Each has the id "bad",
        // which After refers to.
        const char* child;
        const char* file;   // named in the error
        const char* entry;  // named in the error
    };
    const Case cases[] = {
        {"a missing template", R"({"$template": "missing", "id": "bad"})", "templates/level.json",
         "/children/1/$template"},
        {"a missing asset in a field",
         R"({"name": "Bad", "id": "bad", "components": [{"type": "Tests.Sample", "id": "badSample",
             "fields": {"settings": {"$asset": "gone"}}}], "children": [{"name": "Below", "id": "below"}]})",
         "templates/level.json", "/children/1/components/0/fields/settings"},
        {"a missing template in a field",
         R"({"name": "Bad", "id": "bad", "components": [{"type": "Tests.Sample", "fields": {"prefab": {"$template": "gone"}}}]})",
         "templates/level.json", "/children/1/components/0/fields/prefab"},
        {"a placed template that names a missing asset", R"({"$template": "broken_inside", "id": "bad"})",
         "templates/broken_inside.json", "/components/0/fields/settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resources::Reset();
        ClearLogs();
        // References run both ways across the broken object: the root points forward to After,
        // which must still resolve, and After points at the broken one, which must read as none.
        Write("templates/level.json", std::string(R"({"name": "Level", "components": [{"type": "Tests.Sample",
              "fields": {"partnerObject": {"$ref": "after"}, "label": "root"}}],
              "children": [{"name": "Before"}, )") +
                                          c.child +
                                          R"(, {"name": "After", "id": "after", "components": [
              {"type": "Tests.Sample", "fields": {"partnerObject": {"$ref": "bad"}, "count": 3}}]}]})");
        EXPECT_NE(ErrorOf([] { Resources::LoadTemplate("level"); }), "no error") << "strict by default";
        // Resets again so that the tolerant load starts from the files and not from anything the
        // strict attempt left behind.
        Resources::Reset();
        GameObject* level = Engine::LoadTemplateSkippingBrokenObjects("level");
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->transform()->childCount(), 2);
        EXPECT_EQ(level->transform()->GetChild(0)->gameObject()->name(), "Before");
        // After is child 2 in the file but child 1 here, because the broken entry leaves no gap or
        // empty placeholder.
        GameObject* after = level->transform()->GetChild(1)->gameObject();
        EXPECT_EQ(after->name(), "After");
        EXPECT_EQ(after->GetComponent<Tests::Sample>()->count, 3);
        EXPECT_EQ(after->GetComponent<Tests::Sample>()->partnerObject.Get(), nullptr);
        EXPECT_EQ(level->GetComponent<Tests::Sample>()->partnerObject.Get(), after);
        EXPECT_EQ(Resources::FindInTemplate("level", "bad"), nullptr);
        // In the second case "below" is a healthy child of the broken object and goes with it. The
        // other cases have no such id, so the lookup gives null there as well.
        EXPECT_EQ(Resources::FindInTemplate("level", "below"), nullptr);
        EXPECT_EQ(Resources::FindInTemplate("level", "after"), after);
        // The log was cleared before the strict load, so this count covers both loads. The strict
        // one must report by throwing alone, and a reference to the omitted object must not log an
        // error of its own.
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining(std::string(c.file) + ": " + c.entry + ": "), 1);
    }
    // The root's own missing content still fails the load.
    Resources::Reset();
    Write("templates/level.json",
          R"({"components": [{"type": "Tests.Sample", "fields": {"settings": {"$asset": "gone"}}}]})");
    // A broken root leaves no object to return, so even the tolerant load throws, with the same
    // file and entry form as a strict one.
    EXPECT_EQ(ErrorOf([] { Engine::LoadTemplateSkippingBrokenObjects("level"); }),
              "templates/level.json: /components/0/fields/settings: settings asset not found: gone");
}

TEST_F(WrittenPackTest, NestingPastTheLimitIsAnErrorNamingTheFileAndWhereItWasPassed) {
    struct Case {
        const char* name;
        // The case receives the fixture as a reference to the base class, through which a test
        // body could not reach a protected member. Write is public for that reason.
        std::function<void(WrittenPackTest&)> write;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"20,000 nested children",
         [](WrittenPackTest& t) { t.Write("scenes/Deep.json", R"({"objects": [)" + Nested(20000, "{}") + "]}"); },
         "scenes/Deep.json", "objects are nested deeper than 256 levels"},
        {"a deep template placed deep",
         [](WrittenPackTest& t) {
             // Neither file passes the limit of 256 alone: the template is about 200 levels deep
             // and the scene places it about 100 deep. Together they reach about 300, so the depth
             // of a copied template has to be added to the depth of its place.
             t.Write("templates/deep.json", Nested(200, "{}"));
             t.Write("scenes/Deep.json", R"({"objects": [)" + Nested(100, R"({"$template": "deep"})") + "]}");
             ASSERT_NE(Resources::LoadTemplate("deep"), nullptr);  // already loaded: copied, not built
         },
         "scenes/Deep.json", "objects are nested deeper than 256 levels"},
        {"a long chain of templates",
         [](WrittenPackTest& t) {
             // Each template places the next, and t100 is never written. With t0 as level 1, t63
             // is level 64 and t64 the first past the limit, so loading stops there and does not
             // get as far as the missing file.
             for (int i = 0; i < 100; ++i)
                 t.Write("templates/t" + std::to_string(i) + ".json",
                         R"({"children": [{"$template": "t)" + std::to_string(i + 1) + R"("}]})");
             t.Write("scenes/Deep.json", R"({"objects": [{"$template": "t0"}]})");
         },
         "templates/t64.json", "templates and settings assets load each other more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Resources::Reset();
        c.write(*this);
        std::string file;
        std::string entry;
        const std::string error = ErrorOf([] { Resources::BuildScene("Deep"); }, &file, &entry);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(file, c.file);
        // The chain case fails in a template, where entries do not begin with /objects. For the
        // scene cases a prefix is enough, since the full path runs through hundreds of levels.
        if (file.starts_with("scenes/")) {
            EXPECT_TRUE(entry.starts_with("/objects/0/children/0/children/0/")) << entry;
        }
    }
    // 200 levels are fine.
    Engine::Resources::Reset();
    Write("scenes/Deep.json", R"({"objects": [)" + Nested(200, "{}") + "]}");
    // The result holds the root objects, so 200 nested levels still count as one.
    EXPECT_EQ(Resources::BuildScene("Deep").size(), 1u);
}

TEST_F(WrittenPackTest, EveryReadErrorIsAContentErrorNamingTheFileAndTheEntry) {
    struct Case {
        const char* fields;
        const char* entry;
        const char* message;
    };
    // Three different limits are at work. 1e400 does not fit a double and fails as the text is
    // parsed; 1e300 fits a double but not the float ratio; 4294967296 is 2 to the 32nd, too large
    // for the int count. The unclosed string swallows the brackets that the test adds after it,
    // and the error still names the field being read.
    const Case cases[] = {
        {R"({"count": 1e400})", "/objects/0/components/0/fields/count", "number overflow"},
        {R"({"offsets": [[1, 2, 3], [1e400, 0, 0]]})", "/objects/0/components/0/fields/offsets/1/0", "number overflow"},
        {R"({"ratio": 1e300})", "/objects/0/components/0/fields/ratio", "number out of range"},
        {R"({"count": 4294967296})", "/objects/0/components/0/fields/count", "number out of range"},
        {R"({"label": "open)", "/objects/0/components/0/fields/label", "does not parse"},
        // A key given twice in one object (the JSON library would keep the
        // last without a word), at any depth.
        {R"({"count": 1, "count": 2})", "/objects/0/components/0/fields/count", "the key \"count\" is given twice"},
        {R"({"partner": {"$ref": "a", "$ref": "b"}})", "/objects/0/components/0/fields/partner/$ref", "given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Write("scenes/Numbers.json",
              std::string(R"({"objects": [{"components": [{"type": "Tests.Sample", "fields": )") + c.fields + "}]}]}");
        std::string file;
        std::string entry;
        const std::string error = ErrorOf([] { Resources::BuildScene("Numbers"); }, &file, &entry);
        EXPECT_EQ(file, "scenes/Numbers.json");
        EXPECT_EQ(entry, c.entry);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A place or size that is not finite or lies beyond the world's lengths
// (10,000) is a content error naming the file and the entry; its neighbour
// at the limit reads.
TEST_F(WrittenPackTest, APlaceOrSizePastTheWorldsLengthsIsAContentErrorNamingTheEntry) {
    struct Case {
        const char* object;  // the members of one object entry after its name
        const char* entry;   // "" when it reads
        const char* message = "must be finite and at most 10000 in magnitude";
    };
    // The limit itself is allowed, so 10000 and -10000 read while 10001 and -10001 do not. 3.4e38
    // and 3e38 still fit a float, so they pass the number check and are stopped by the world
    // limit; 1e39 does not fit and fails earlier, with the field in its entry. For colliders the
    // world limit is reported on the whole component, so those entries stop at /components/0.
    const Case cases[] = {
        {R"("transform": {"position": [10000, -10000, 0]})", ""},
        {R"("transform": {"position": [10001, 0, 0]})", "/objects/0/transform/position"},
        {R"("transform": {"position": [0, 3.4e38, 0]})", "/objects/0/transform/position"},
        // Content holds no text for a number that is not finite.
        {R"("transform": {"position": ["NaN", 0, 0]})", "/objects/0/transform/position/0", "expected a number"},
        {R"("transform": {"scale": [1, 10000, 1]})", ""},
        {R"("transform": {"scale": [1, 1, -10001]})", "/objects/0/transform/scale"},
        {R"("components": [{"type": "Engine.BoxCollider", "fields": {"size": [10000, 0, 1]}}])", ""},
        {R"("components": [{"type": "Engine.BoxCollider", "fields": {"size": [3.4e38, 1, 1]}}])",
         "/objects/0/components/0"},
        {R"("components": [{"type": "Engine.BoxCollider", "fields": {"center": [0, -10001, 0]}}])",
         "/objects/0/components/0"},
        {R"("components": [{"type": "Engine.SphereCollider", "fields": {"radius": 10001}}])",
         "/objects/0/components/0"},
        {R"("components": [{"type": "Engine.CapsuleCollider", "fields": {"height": 1e39}}])",
         "/objects/0/components/0/fields/height", "number out of range"},
        {R"("components": [{"type": "Engine.CapsuleCollider", "fields": {"height": 3e38}}])",
         "/objects/0/components/0"},
        {R"("components": [{"type": "Engine.MeshCollider", "fields": {"vertices": [[0, 0, 0], [0, 0, 1e5]]}}])",
         "/objects/0/components/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Engine::Resources::Reset();
        Write("scenes/Places.json", std::string(R"({"objects": [{"name": "Thing", )") + c.object + "}]}");
        std::string file;
        std::string entry;
        const std::string error = ErrorOf([] { Resources::BuildScene("Places"); }, &file, &entry);
        if (std::string(c.entry).empty()) {
            EXPECT_EQ(error, "no error");
            continue;
        }
        EXPECT_EQ(file, "scenes/Places.json");
        EXPECT_EQ(entry, c.entry);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A very long entry path is cut in its middle for the message, at a slash
// where there is one and never inside a character; the error names the file.
TEST_F(WrittenPackTest, AVeryLongEntryIsCutInItsMiddleAndTheErrorNamesTheFile) {
    struct Case {
        const char* name;
        std::string key;
    };
    std::string accented;
    // Each character takes two bytes, which makes 400 bytes. A cut at an arbitrary byte could fall
    // between the two halves of one.
    for (int i = 0; i < 200; ++i) accented += "\xc3\xa9";  // é
    const Case cases[] = {
        {"one long last segment", std::string(400, 'a')},
        {"two-byte characters", accented},
        {"long segments on both sides", std::string(130, 'b') + "/" + std::string(300, 'c')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("scenes/Long.json", R"({"objects": [{"name": "x", ")" + c.key + R"(": 1}]})");
        std::string file;
        std::string entry;
        const std::string error = ErrorOf([] { Resources::BuildScene("Long"); }, &file, &entry);
        EXPECT_EQ(file, "scenes/Long.json");
        // The error keeps the whole entry for code that reads it; the shortening applies to the
        // message alone. The slash inside the third key is kept as it is, without escaping.
        EXPECT_EQ(entry, "/objects/0/" + c.key);
        EXPECT_TRUE(error.starts_with("scenes/Long.json: /objects/0/")) << error;
        EXPECT_TRUE(error.ends_with(": unknown key")) << error;
        EXPECT_NE(error.find("..."), std::string::npos) << error;
        // Uncut, the first case would come to 442 characters: 18 for the file and its separator,
        // 11 for /objects/0/, 400 for the key and 13 for the ending. The bound therefore fails if
        // nothing is removed.
        EXPECT_LT(error.size(), 420u);
        EXPECT_EQ(error.find("\\x"), std::string::npos) << "no character is cut: " << error;
    }
}

TEST_F(WrittenPackTest, ASymbolicLinkMustNotLeadOutOfTheContentFolder) {
    Testing::TempDir outside;
    Testing::WriteFileBytes(outside / "secret.json", R"({"name": "Secret"})");
    std::filesystem::create_directories(pack / "templates");
    std::filesystem::create_directory_symlink(outside.path(), pack / "templates" / "out");
    std::filesystem::create_directory_symlink("/", pack / "templates" / "root");
    std::filesystem::create_symlink(outside / "secret.json", pack / "templates" / "secret.json");
    // The three names cover a linked folder, a link to the file system root and a linked file. The
    // target need not exist: the answer must be this error and not the null given for a missing
    // template.
    for (const char* path : {"out/secret", "root/etc/hostname", "secret"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(ErrorOf([&] { Resources::LoadTemplate(path); }).find("leads out of the content folder"),
                  std::string::npos);
    }
    // A link that stays inside is followed.
    Write("shared/crate.json", R"({"name": "Crate"})");
    // The link leads out of templates but stays within the pack, so the border that counts is the
    // content root and not the templates folder.
    std::filesystem::create_directory_symlink(pack / "shared", pack / "templates" / "inside");
    ASSERT_NE(Resources::LoadTemplate("inside/crate"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("inside/crate")->name(), "Crate");
}

TEST_F(WrittenPackTest, AnEmptyBuildListIsBadContent) {
    Write("scenes/build.json", R"({"scenes": []})");
    std::string entry;
    EXPECT_EQ(ErrorOf([] { Resources::ReadBuildList(); }, nullptr, &entry),
              "scenes/build.json: /scenes: the build list names no scene");
}

TEST(ContentValues, LayerMasksReadAsANumberOrLayerNames) {
    Engine::ContentReader reader("test.json");
    Engine::LayerMask mask;
    Engine::ReadContentValue(mask, nlohmann::json(5), reader);
    EXPECT_EQ(mask.value(), 5);
    Engine::ReadContentValue(mask, nlohmann::json::parse(R"(["Enemy", "Player"])"), reader);
    // The two names stand for bits 9 and 17, so the mask is 512 + 131072 = 131584. It replaces the
    // earlier 5 and is not merged with it, just as the empty list below brings the mask back to 0.
    EXPECT_EQ(mask.value(), (1 << 9) | (1 << 17));
    Engine::ReadContentValue(mask, nlohmann::json::array(), reader);
    EXPECT_EQ(mask.value(), 0);
    EXPECT_THROW(Engine::ReadContentValue(mask, nlohmann::json::parse(R"(["Enemy", "Nope"])"), reader),
                 Engine::ContentError);
    // A single layer name must still be written as a list; bare text is refused even when the
    // layer exists.
    EXPECT_THROW(Engine::ReadContentValue(mask, nlohmann::json("Enemy"), reader), Engine::ContentError);
}

}  // namespace

namespace {

TEST(ContentValues, EnumKeysReadByMemberNameOrNumber) {
    Engine::ContentReader reader("test.json");
    std::map<Tests::SampleKind, int> byKind;
    // JSON object keys are text, so a number arrives as "1" and has to be turned into the
    // enumerator with that value, here Second. A name that is no enumerator throws and is not
    // skipped.
    Engine::ReadContentValue(byKind, nlohmann::json::parse(R"({"First": 1, "1": 2})"), reader);
    EXPECT_EQ(byKind,
              (std::map<Tests::SampleKind, int>{{Tests::SampleKind::First, 1}, {Tests::SampleKind::Second, 2}}));
    EXPECT_THROW(Engine::ReadContentValue(byKind, nlohmann::json::parse(R"({"Third": 1})"), reader),
                 Engine::ContentError);
}

}  // namespace
