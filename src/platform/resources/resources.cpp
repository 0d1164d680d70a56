#include "platform/resources/resources.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "platform/log/log.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/broken_objects.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/serialization/json_library_parse.hpp"
#include "platform/util/regular_file.hpp"
#include "platform/util/world_limits.hpp"

#ifndef HF_CONTENT_DIR
#define HF_CONTENT_DIR "content"
#endif

namespace Engine {

using nlohmann::json;

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A text longer than head + tail bytes, cut in its middle: its first bytes
// up to a slash within `head` (or `head` bytes when there is none), "...",
// and its last bytes from a slash within `tail` (or `tail` bytes); never
// inside a UTF-8 character.
std::string CutInTheMiddle(const std::string& text, std::size_t head, std::size_t tail) {
    if (text.size() <= head + tail) return text;
    std::size_t headEnd = text.rfind('/', head);
    headEnd = headEnd == std::string::npos || headEnd == 0 ? head : headEnd + 1;
    std::size_t tailStart = text.find('/', text.size() - tail);
    if (tailStart == std::string::npos) tailStart = text.size() - tail;
    while (headEnd > 0 && IsUtf8Continuation(text[headEnd])) --headEnd;
    while (tailStart < text.size() && IsUtf8Continuation(text[tailStart])) ++tailStart;
    return text.substr(0, headEnd) + "..." + text.substr(tailStart);
}

// The text of a content error: printable, with a very long file or entry
// path cut in its middle (file() and entry() keep them whole).
std::string ErrorText(const std::string& file, const std::string& entry, const std::string& message) {
    constexpr std::size_t kHead = 120, kTail = 240, kRoom = kHead + kTail + 8;
    std::string text = Log::Printable(CutInTheMiddle(file, kHead, kTail), kRoom) + ": ";
    if (!entry.empty()) text += Log::Printable(CutInTheMiddle(entry, kHead, kTail), kRoom) + ": ";
    return text + Log::Printable(message, 1000);
}

}  // namespace

ContentError::ContentError(std::string file, std::string entry, const std::string& message)
    : std::runtime_error(ErrorText(file, entry, message)), file_(std::move(file)), entry_(std::move(entry)) {}

namespace {

// Limits that no real content comes near, so that hostile content cannot
// exhaust the stack: objects nested inside each other (children, counted
// on through the templates an object places), and templates and settings
// assets that load each other (through template instances and references).
constexpr int kMaxObjectDepth = 256;
constexpr std::size_t kMaxLoadNesting = 64;
constexpr std::size_t kMaxContentFileBytes = 64 * 1024 * 1024;

struct TemplateEntry {
    std::unique_ptr<GameObject> root;
    std::unordered_map<std::string, Object*> ids;
    int height = 1;  // levels of objects from the root down
};

struct ResourceState {
    std::filesystem::path root = HF_CONTENT_DIR;
    int unloadUnusedAssetsCount = 0;
    std::unordered_map<std::string, std::unique_ptr<Object>> assets;
    std::unordered_map<std::string, TemplateEntry> templates;
    // The files loading now, outermost first; a template cannot be placed
    // or referred to while its objects are built.
    struct Loading {
        std::string file;
        std::string name;  // the template's path, or the asset's file
        bool building;     // a template whose objects are being built
    };
    std::vector<Loading> loading;
    int objectDepth = 0;  // of the object being built
};

ResourceState& LoadedContent() {
    static ResourceState s;
    return s;
}

// Marks a file as loading for the lifetime of the scope.
class LoadingScope {
public:
    LoadingScope(std::string file, std::string name, bool building) {
        std::vector<ResourceState::Loading>& loading = LoadedContent().loading;
        if (loading.size() >= kMaxLoadNesting) {
            std::string chain;
            for (const ResourceState::Loading& l : loading) chain += l.file + " -> ";
            throw ContentError(file, "",
                               "templates and settings assets load each other more than " +
                                   std::to_string(kMaxLoadNesting) + " levels deep: " + chain + file);
        }
        loading.push_back({std::move(file), std::move(name), building});
        size_ = loading.size();
    }
    ~LoadingScope() { LoadedContent().loading.resize(size_ - 1); }
    // The template's objects are built: references to it resolve from now.
    void Built() { LoadedContent().loading[size_ - 1].building = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::size_t size_ = 0;
};

// A template placed (directly or through others) inside its own objects
// would be built for ever.
void CheckNoCycle(const std::string& path) {
    const std::vector<ResourceState::Loading>& loading = LoadedContent().loading;
    for (std::size_t i = 0; i < loading.size(); ++i) {
        if (!loading[i].building || loading[i].name != path) continue;
        std::string loop;
        for (std::size_t k = i; k < loading.size(); ++k) loop += loading[k].name + " -> ";
        throw ContentError("templates/" + path + ".json", "",
                           "the templates place each other in a loop: " + loop + path);
    }
}

// Runs a read of a content file: whatever else than a ContentError it
// throws (the JSON library's errors, above all) becomes one, naming the
// file and the entry where it happened.
template <class F>
auto Reading(const ContentReader& reader, F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentError(reader.file(), reader.failedEntry(), e.what());
    }
}

// The JSON of a content file. The parse tracks where it is, so that a
// syntax error, a number out of range or a key given twice in one object
// names its entry.
json ParseFile(const std::string& relative) {
    std::optional<std::string> text = Resources::ReadText(relative);
    if (!text) throw ContentError(relative, "", "file not found");
    JsonLibraryParseOptions options;
    options.refuseRepeatedKeys = true;
    try {
        return ParseJsonLibrary(*text, options);
    } catch (const JsonLibraryParseError& e) {
        throw ContentError(relative, e.where(), std::string("does not parse: ") + e.what());
    }
}

// What a template load does with an object whose entry names missing
// content: fail the whole load, or leave the object out.
enum class BrokenObjects { Fail, Skip };

// Builds objects from entries in two passes: first every object and
// component (so that ids resolve in any order), then every field.
class Builder {
public:
    explicit Builder(ContentReader& reader, BrokenObjects broken = BrokenObjects::Fail)
        : reader_(reader), broken_(broken) {}

    // The deepest level of objects this build reached, counted from the
    // outermost object being built (templates loaded inside count on).
    int deepest() const { return deepest_; }

    std::unique_ptr<GameObject> BuildObject(const json& entry) {
        DepthScope depth(*this);
        if (!entry.is_object()) reader_.Fail("expected an object entry");
        if (entry.contains("$template")) return BuildInstance(entry);

        std::string name = "GameObject";
        if (entry.contains("name")) {
            ContentReader::Scope s(reader_, "name");
            ReadContentValue(name, entry["name"], reader_);
        }
        auto object = std::make_unique<GameObject>(name, TransformTypeOf(entry));
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            ContentReader::Scope s(reader_, key);
            if (key == "name" || ReadObjectKey(*object, key, it.value())) continue;
            if (key == "components")
                ReadComponents(*object, it.value());
            else if (key == "children")
                ReadChildren(*object, it.value());
            else
                reader_.Fail("unknown key");
        }
        return object;
    }

    // Reads the fields of up to `budget` waiting entries, oldest first.
    void ReadPendingFields(std::size_t budget = std::numeric_limits<std::size_t>::max()) {
        while (budget > 0 && nextPending_ < pending_.size()) {
            const Pending p = pending_[nextPending_++];
            --budget;
            GameObject* owner = OwnerOf(p.object);
            if (IsSkipped(owner)) continue;
            reader_.SetEntry(p.entry);
            if (broken_ == BrokenObjects::Fail || owner == nullptr || owner->transform()->parent() == nullptr) {
                p.info->readContent(p.object, ToJsonNode(*p.fields), reader_);
                continue;
            }
            try {
                p.info->readContent(p.object, ToJsonNode(*p.fields), reader_);
            } catch (const MissingContentError& e) {
                Skip(e);
                skipped_.push_back(Hierarchy::Detach(*owner));
                ForgetIdsBelow(*owner);
            }
        }
        if (nextPending_ < pending_.size()) {
            reader_.SetEntry({});
            return;
        }
        std::vector<Pending> checks;
        checks.swap(checks_);
        for (const Pending& c : checks) {
            if (IsSkipped(OwnerOf(c.object))) continue;
            std::string error = c.info->checkContent(c.object);
            if (error.empty()) continue;
            reader_.SetEntry(c.entry);
            reader_.Fail(error);
        }
        reader_.SetEntry({});
        skipped_.clear();
    }
    std::size_t PendingFieldsCount() const { return pending_.size() - nextPending_; }

private:
    struct Pending {
        Object* object;
        const TypeInfo* info;
        const json* fields;
        std::string entry;
    };

    class DepthScope {
    public:
        explicit DepthScope(Builder& builder) {
            int& depth = LoadedContent().objectDepth;
            if (depth >= kMaxObjectDepth)
                builder.reader_.Fail("objects are nested deeper than " + std::to_string(kMaxObjectDepth) +
                                     " levels (counting the templates they place)");
            ++depth;
            builder.deepest_ = std::max(builder.deepest_, depth);
        }
        ~DepthScope() { --LoadedContent().objectDepth; }
        DepthScope(const DepthScope&) = delete;
        DepthScope& operator=(const DepthScope&) = delete;
    };

    // The keys that an object entry and a template instance both take: id,
    // layer, tag, active and transform. False for any other key.
    bool ReadObjectKey(GameObject& object, const std::string& key, const json& v) {
        if (key == "id")
            RegisterId(v, &object);
        else if (key == "layer")
            object.SetLayer(ReadLayer(v));
        else if (key == "tag")
            object.SetTag(ReadText(v));
        else if (key == "active")
            object.SetActive(ReadBool(v));
        else if (key == "transform")
            ReadTransform(*object.transform(), v);
        else
            return false;
        return true;
    }
    std::string ReadText(const json& v) {
        std::string out;
        ReadContentValue(out, v, reader_);
        return out;
    }
    bool ReadBool(const json& v) {
        bool out = false;
        ReadContentValue(out, v, reader_);
        return out;
    }
    void RegisterId(const json& v, Object* object) {
        std::string id = ReadText(v);
        if (id.empty()) reader_.Fail("an id must not be empty");
        if (reader_.FindId(id) != nullptr) reader_.Fail("the id " + id + " is used twice");
        reader_.RegisterId(id, object);
        if (broken_ == BrokenObjects::Skip) registeredIds_.push_back(id);
    }
    int ReadLayer(const json& v) {
        if (v.is_string()) {
            int layer = LayerMask::NameToLayer(v.get<std::string>());
            if (layer < 0) reader_.Fail("unknown layer " + v.get<std::string>());
            return layer;
        }
        int layer = 0;
        ReadContentValue(layer, v, reader_);
        if (layer < 0 || layer >= LayerMask::kLayerCount) reader_.Fail("layer out of range");
        return layer;
    }
    // The transform class an entry asks for ("transform": {"type": ...}).
    const ComponentType& TransformTypeOf(const json& entry) {
        const ComponentType& plain = ComponentTypeOf<Transform>();
        if (!entry.contains("transform") || !entry["transform"].is_object() || !entry["transform"].contains("type"))
            return plain;
        ContentReader::Scope s(reader_, "transform");
        ContentReader::Scope ts(reader_, "type");
        std::string typeName = ReadText(entry["transform"]["type"]);
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (info == nullptr || info->kind != TypeKind::Component || info->component == nullptr)
            reader_.Fail("unknown transform type " + typeName);
        GameObject probe("probe", *info->component);
        if (probe.transform()->GetComponentType().type != info->type) reader_.Fail(typeName + " is not a transform");
        return *info->component;
    }
    void ReadTransform(Transform& t, const json& v) {
        if (!v.is_object()) reader_.Fail("expected an object");
        for (auto it = v.begin(); it != v.end(); ++it) {
            ContentReader::Scope s(reader_, it.key());
            if (it.key() == "type") {
                // Chosen when the object was made; an instance must keep its template's.
                const TypeInfo* info = TypeRegistry::Find(ReadText(it.value()));
                if (info == nullptr || info->type != t.GetComponentType().type)
                    reader_.Fail("the transform type differs from the object's");
            } else if (it.key() == "position") {
                glm::vec3 p;
                ReadContentValue(p, it.value(), reader_);
                CheckLength(p, "a position");
                t.SetLocalPosition(p);
            } else if (it.key() == "rotation") {
                glm::quat q;
                ReadContentValue(q, it.value(), reader_);
                t.SetLocalRotation(q);
            } else if (it.key() == "scale") {
                glm::vec3 sc;
                ReadContentValue(sc, it.value(), reader_);
                CheckLength(sc, "a scale");
                t.SetLocalScale(sc);
            } else if (it.key() == "fields") {
                // Fields of a Transform subclass (rect transforms).
                if (const TypeInfo* info = TypeRegistry::Find(t.GetComponentType().type))
                    pending_.push_back({&t, info, &it.value(), reader_.entry()});
                else
                    reader_.Fail("this transform has no fields");
            } else {
                reader_.Fail("unknown key");
            }
        }
    }
    // Places and sizes stay within the world (WorldLimits::kMaxLength).
    void CheckLength(const glm::vec3& value, const char* what) {
        if (!WorldLimits::IsFiniteWithin(value, WorldLimits::kMaxLength))
            reader_.Fail(std::string(what) + " must be finite and at most 10000 in magnitude");
    }
    void ReadComponents(GameObject& object, const json& list) {
        if (!list.is_array()) reader_.Fail("expected an array of components");
        for (std::size_t i = 0; i < list.size(); ++i) {
            ContentReader::Scope s(reader_, i);
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type")) reader_.Fail("a component needs a type");
            std::string typeName;
            {
                ContentReader::Scope ts(reader_, "type");
                typeName = ReadText(c["type"]);
            }
            const TypeInfo* info = TypeRegistry::Find(typeName);
            if (info == nullptr || info->kind != TypeKind::Component) {
                ContentReader::Scope ts(reader_, "type");
                reader_.Fail("unknown component type " + typeName);
            }
            Component* component = object.AddComponent(*info->component);
            if (info->checkContent != nullptr) checks_.push_back({component, info, nullptr, reader_.entry()});
            for (auto it = c.begin(); it != c.end(); ++it) {
                ContentReader::Scope ks(reader_, it.key());
                if (it.key() == "type") continue;
                if (it.key() == "id")
                    RegisterId(it.value(), component);
                else if (it.key() == "enabled") {
                    auto* b = dynamic_cast<Behaviour*>(component);
                    if (b == nullptr) reader_.Fail("this component has no enabled flag");
                    b->SetEnabled(ReadBool(it.value()));
                } else if (it.key() == "fields") {
                    pending_.push_back({component, info, &it.value(), reader_.entry()});
                } else {
                    reader_.Fail("unknown key");
                }
            }
            // An entry without fields keeps the defaults, which the
            // after-read hook sees at once.
            if (!c.contains("fields") && info->component->afterRead != nullptr) info->component->afterRead(*component);
        }
    }
    void ReadChildren(GameObject& object, const json& list) {
        if (!list.is_array()) reader_.Fail("expected an array of objects");
        for (std::size_t i = 0; i < list.size(); ++i) {
            ContentReader::Scope s(reader_, i);
            if (broken_ == BrokenObjects::Fail) {
                Hierarchy::AttachChild(BuildObject(list[i]), object);
                continue;
            }
            // What this child's build adds is taken back when it fails.
            const std::size_t pending = pending_.size(), checks = checks_.size(), ids = registeredIds_.size();
            try {
                Hierarchy::AttachChild(BuildObject(list[i]), object);
            } catch (const MissingContentError& e) {
                Skip(e);
                pending_.resize(pending);
                checks_.resize(checks);
                for (std::size_t k = ids; k < registeredIds_.size(); ++k)
                    detail::ForgetContentId(reader_, registeredIds_[k]);
                registeredIds_.resize(ids);
                ForgetIdsIn(list[i]);
            }
        }
    }
    void Skip(const MissingContentError& e) const { Log::Error(std::string(e.what()) + " (the object is left out)"); }
    static GameObject* OwnerOf(Object* object) {
        if (auto* go = dynamic_cast<GameObject*>(object)) return go;
        if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
        return nullptr;
    }
    bool IsSkipped(const GameObject* object) const {
        if (object == nullptr || skipped_.empty()) return false;
        for (const Transform* t = object->transform(); t != nullptr; t = t->parent())
            for (const auto& skipped : skipped_)
                if (t->gameObject() == skipped.get()) return true;
        return false;
    }
    // The ids an entry left out gives to itself, its components and its
    // children name nothing from now on, whether or not they were read.
    void ForgetIdsIn(const json& entry) {
        std::vector<const json*> open{&entry};
        while (!open.empty()) {
            const json* e = open.back();
            open.pop_back();
            if (!e->is_object()) continue;
            if (auto id = e->find("id"); id != e->end() && id->is_string())
                detail::ForgetContentId(reader_, id->get<std::string>());
            for (const char* list : {"components", "children"})
                if (auto l = e->find(list); l != e->end() && l->is_array())
                    for (const json& item : *l) open.push_back(&item);
        }
    }
    // Ids of the object and what is below it name nothing from now on.
    void ForgetIdsBelow(const GameObject& object) {
        std::vector<std::string> gone;
        for (const auto& [id, target] : reader_.Ids()) {
            const GameObject* owner = OwnerOf(target);
            for (const Transform* t = owner != nullptr ? owner->transform() : nullptr; t != nullptr; t = t->parent())
                if (t->gameObject() == &object) {
                    gone.push_back(id);
                    break;
                }
        }
        for (const std::string& id : gone) detail::ForgetContentId(reader_, id);
    }
    std::unique_ptr<GameObject> BuildInstance(const json& entry) {
        GameObject* source = nullptr;
        {
            ContentReader::Scope s(reader_, "$template");
            std::string path = ReadText(entry["$template"]);
            source = Resources::LoadTemplate(path);
            if (source == nullptr) detail::FailMissingContent(reader_, "template not found: " + path);
            // The copy brings the template's levels below this object.
            const int reached = LoadedContent().objectDepth + LoadedContent().templates[path].height - 1;
            if (reached > kMaxObjectDepth)
                reader_.Fail("objects are nested deeper than " + std::to_string(kMaxObjectDepth) +
                             " levels (counting the templates they place)");
            deepest_ = std::max(deepest_, reached);
        }
        ObjectRemap remap;
        auto object = detail::CloneDetached(*source, remap);
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            ContentReader::Scope s(reader_, key);
            if (key == "$template" || ReadObjectKey(*object, key, it.value())) continue;
            if (key == "name")
                object->SetName(ReadText(it.value()));
            else
                reader_.Fail("unknown key (a template instance takes name, id, active, layer, tag, transform)");
        }
        return object;
    }

    ContentReader& reader_;
    BrokenObjects broken_;
    std::vector<std::string> registeredIds_;
    // Objects left out while their fields were read, destroyed once all are read.
    std::vector<std::unique_ptr<GameObject>> skipped_;
    std::vector<Pending> pending_;
    std::size_t nextPending_ = 0;
    std::vector<Pending> checks_;  // components whose whole entry is checked once all fields are read
    int deepest_ = 0;
};

// The work units of an object entry for a scene build's progress: the
// object and each of its entries of fields, with its children. Entries
// nested beyond the depth limit are not counted (their build fails).
std::size_t CountBuildUnits(const json& entry, int depth = 1) {
    if (!entry.is_object()) return 1;
    std::size_t units = 1;
    if (auto t = entry.find("transform"); t != entry.end() && t->is_object() && t->contains("fields")) ++units;
    if (auto c = entry.find("components"); c != entry.end() && c->is_array())
        for (const json& component : *c)
            if (component.is_object() && component.contains("fields")) ++units;
    if (auto c = entry.find("children"); depth < kMaxObjectDepth && c != entry.end() && c->is_array())
        for (const json& child : *c) units += CountBuildUnits(child, depth + 1);
    return units;
}

std::size_t CountObjects(const json& entry, int depth = 1) {
    std::size_t objects = 1;
    if (entry.is_object() && depth < kMaxObjectDepth)
        if (auto c = entry.find("children"); c != entry.end() && c->is_array())
            for (const json& child : *c) objects += CountObjects(child, depth + 1);
    return objects;
}

}  // namespace

// ---------------------------------------------------------------- SceneBuild

struct SceneBuild::State {
    explicit State(const std::string& name) : file("scenes/" + name + ".json"), doc(ParseFile(file)), reader(file) {}

    std::string file;
    json doc;
    ContentReader reader;
    Builder builder{reader};
    const json* objects = nullptr;  // the entry list, once the scene's keys are checked
    std::size_t nextRoot = 0;
    std::size_t unitsTotal = 0;
    std::size_t unitsDone = 0;
    bool fieldsRead = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

SceneBuild::SceneBuild(const std::string& name) : state_(std::make_unique<State>(name)) {
    Reading(state_->reader, [&] { Check(name); });
}

void SceneBuild::Check(const std::string& name) {
    State& s = *state_;
    ContentReader& reader = s.reader;
    if (!s.doc.is_object()) reader.Fail("a scene is an object with name and objects");
    for (auto it = s.doc.begin(); it != s.doc.end(); ++it) {
        ContentReader::Scope sc(reader, it.key());
        if (it.key() == "name") {
            if (!it.value().is_string() || it.value().get<std::string>() != name)
                reader.Fail("the scene's name must match its file name");
        } else if (it.key() == "objects") {
            if (!it.value().is_array()) reader.Fail("expected an array of objects");
            s.objects = &it.value();
        } else {
            reader.Fail("unknown key");
        }
    }
    if (s.objects != nullptr)
        for (const json& entry : *s.objects) s.unitsTotal += CountBuildUnits(entry);
}

SceneBuild::~SceneBuild() = default;

const std::string& SceneBuild::file() const { return state_->file; }

void SceneBuild::Step(int budget) {
    Reading(state_->reader, [&] { BuildSome(budget); });
}

void SceneBuild::BuildSome(int budget) {
    State& s = *state_;
    std::size_t left = budget > 0 ? static_cast<std::size_t>(budget) : 1;
    const std::size_t rootCount = s.objects != nullptr ? s.objects->size() : 0;
    bool builtOne = false;
    while (s.nextRoot < rootCount && (left > 0 || !builtOne)) {
        const json& entry = (*s.objects)[s.nextRoot];
        ContentReader::Scope sc(s.reader, "objects");
        ContentReader::Scope oi(s.reader, s.nextRoot);
        s.roots.push_back(s.builder.BuildObject(entry));
        ++s.nextRoot;
        builtOne = true;
        const std::size_t objects = CountObjects(entry);
        left = left > objects ? left - objects : 0;
        s.unitsDone += objects;
    }
    if (s.nextRoot < rootCount || left == 0) return;
    const std::size_t before = s.builder.PendingFieldsCount();
    s.builder.ReadPendingFields(left);
    s.unitsDone += before - s.builder.PendingFieldsCount();
    s.fieldsRead = s.builder.PendingFieldsCount() == 0;
}

bool SceneBuild::Done() const {
    const State& s = *state_;
    return s.fieldsRead && s.nextRoot == (s.objects != nullptr ? s.objects->size() : 0);
}

float SceneBuild::Progress() const {
    const State& s = *state_;
    if (Done()) return 1.0f;
    if (s.unitsTotal == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(s.unitsDone) / static_cast<float>(s.unitsTotal));
}

std::vector<std::unique_ptr<GameObject>> SceneBuild::TakeRoots() { return std::move(state_->roots); }

// ---------------------------------------------------------------- Resources

void Resources::SetContentRoot(std::filesystem::path root) { LoadedContent().root = std::move(root); }
const std::filesystem::path& Resources::ContentRoot() { return LoadedContent().root; }

namespace {

// Whether `path` is `folder` or lies inside it (both real paths).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end()) break;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path Resources::Resolve(const std::string& relativePath) {
    std::filesystem::path p(relativePath);
    if (relativePath.empty()) throw ContentError(relativePath, "", "an empty content path");
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        throw ContentError(relativePath, "", "content paths must be relative to the content folder");
    for (const auto& part : p)
        if (part == "..") throw ContentError(relativePath, "", "content paths must not contain \"..\"");
    // A symbolic link inside the content folder must not lead out of it:
    // the real path (links resolved) must lie under the folder's.
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::weakly_canonical(LoadedContent().root, ec);
    std::filesystem::path real;
    if (!ec) real = std::filesystem::weakly_canonical(LoadedContent().root / p, ec);
    if (ec) throw ContentError(relativePath, "", "the path cannot be resolved: " + ec.message());
    if (!IsInside(real, root))
        throw ContentError(relativePath, "", "the path leads out of the content folder (through a symbolic link)");
    return real;
}

bool Resources::Exists(const std::string& relativePath) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(relativePath), ec);
}

std::optional<std::string> Resources::ReadText(const std::string& relativePath) {
    RegularFileRead file = ReadRegularFile(Resolve(relativePath), kMaxContentFileBytes);
    if (file.status == RegularFileRead::Status::Missing) return std::nullopt;
    if (!file.ok()) throw ContentError(relativePath, "", "cannot be read: " + file.reason);
    return std::move(file.text);
}

Object* Resources::LoadAsset(const std::string& path) { return LoadAssetFile("settings/" + path + ".json", path); }

Object* Resources::LoadAnimationAsset(const std::string& path) {
    return LoadAssetFile("animation/" + path + ".json", path);
}

Object* Resources::LoadAssetFile(const std::string& file, const std::string& path) {
    ResourceState& s = LoadedContent();
    if (auto it = s.assets.find(file); it != s.assets.end()) return it->second.get();
    if (!Exists(file)) return nullptr;
    LoadingScope loading(file, file, false);
    json doc = ParseFile(file);
    ContentReader reader(file);
    return Reading(reader, [&]() -> Object* {
        if (!doc.is_object() || !doc.contains("type")) reader.Fail("an asset needs a type");
        if (!doc["type"].is_string()) {
            ContentReader::Scope sc(reader, "type");
            reader.Fail("expected a text");
        }
        std::string typeName = doc["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (info == nullptr || info->kind != TypeKind::SettingsAsset) {
            ContentReader::Scope sc(reader, "type");
            reader.Fail("unknown asset type " + typeName);
        }
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "type" && it.key() != "fields") {
                ContentReader::Scope sc(reader, it.key());
                reader.Fail("unknown key");
            }
        std::unique_ptr<Object> asset = info->createAsset();
        auto slash = path.rfind('/');
        asset->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
        Object* raw = asset.get();
        s.assets[file] = std::move(asset);  // before its fields, so that references to it resolve
        try {
            ContentReader::Scope sc(reader, "fields");
            info->readContent(raw, ToJsonNode(doc.contains("fields") ? doc["fields"] : json::object()), reader);
        } catch (...) {
            s.assets.erase(file);
            throw;
        }
        return raw;
    });
}

namespace {

// Forgets the ids a reader forgot when its load ends.
struct ForgottenIdsScope {
    const ContentReader& reader;
    ~ForgottenIdsScope() { detail::ClearForgottenContentIds(reader); }
};

GameObject* LoadTemplateWith(const std::string& path, BrokenObjects broken) {
    ResourceState& s = LoadedContent();
    if (auto it = s.templates.find(path); it != s.templates.end()) return it->second.root.get();
    CheckNoCycle(path);
    std::string file = "templates/" + path + ".json";
    if (!Resources::Exists(file)) return nullptr;
    LoadingScope loading(file, path, true);
    json doc = ParseFile(file);
    ContentReader reader(file);
    ForgottenIdsScope forgotten{reader};
    return Reading(reader, [&]() -> GameObject* {
        const int base = s.objectDepth;
        Builder builder(reader, broken);
        std::unique_ptr<GameObject> root = builder.BuildObject(doc);
        loading.Built();
        GameObject* raw = root.get();
        // Kept before its fields are read: self references.
        s.templates[path] = TemplateEntry{std::move(root), reader.Ids(), builder.deepest() - base};
        try {
            builder.ReadPendingFields();
        } catch (...) {
            s.templates.erase(path);
            throw;
        }
        // Objects left out took their ids with them.
        if (broken == BrokenObjects::Skip) s.templates[path].ids = reader.Ids();
        return raw;
    });
}

}  // namespace

GameObject* Resources::LoadTemplate(const std::string& path) { return LoadTemplateWith(path, BrokenObjects::Fail); }

GameObject* LoadTemplateSkippingBrokenObjects(const std::string& path) {
    return LoadTemplateWith(path, BrokenObjects::Skip);
}

Object* Resources::FindInTemplate(const std::string& path, const std::string& id) {
    if (LoadTemplate(path) == nullptr) return nullptr;
    auto& ids = LoadedContent().templates[path].ids;
    auto it = ids.find(id);
    return it == ids.end() ? nullptr : it->second;
}

std::vector<std::unique_ptr<GameObject>> Resources::BuildScene(const std::string& name) {
    SceneBuild build(name);
    while (!build.Done()) build.Step(std::numeric_limits<int>::max());
    return build.TakeRoots();
}

std::vector<std::string> Resources::ReadBuildList() {
    const std::string file = "scenes/build.json";
    json doc = ParseFile(file);
    ContentReader reader(file);
    return Reading(reader, [&] {
        if (!doc.is_object() || !doc.contains("scenes")) reader.Fail("expected {\"scenes\": [names]}");
        std::vector<std::string> names;
        ContentReader::Scope sc(reader, "scenes");
        ReadContentValue(names, doc["scenes"], reader);
        // The game starts at the first scene: a list without one is no game.
        if (names.empty()) reader.Fail("the build list names no scene");
        return names;
    });
}

void Resources::UnloadUnusedAssets() { ++LoadedContent().unloadUnusedAssetsCount; }
int Resources::UnloadUnusedAssetsCount() { return LoadedContent().unloadUnusedAssetsCount; }

void Resources::Reset() {
    ResourceState& s = LoadedContent();
    s.unloadUnusedAssetsCount = 0;
    s.templates.clear();
    s.assets.clear();
}

}  // namespace Engine
