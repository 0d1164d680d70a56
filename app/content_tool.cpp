#include "app/content_tool.hpp"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <type_traits>
#include <unordered_map>

#include "app/game.hpp"
#include "level/base_level_controller.hpp"
#include "level/controllers/save_level_objects_controller.hpp"
#include "level/level.hpp"
#include "level/model/level_save_object.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/util/durable_file.hpp"
#include "platform/util/regular_file.hpp"
#include "units/health_unit_component.hpp"

namespace ContentTool {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Engine::Ref<T>>> : std::true_type {};

constexpr std::size_t kMaxFileBytes = 64u << 20;

struct Failure {
    std::string message;
};

// The template path (below templates/, without .json) of a level named on
// the command line, checked to lie inside the content folder.
std::string TemplatePathOf(const fs::path& content, const std::string& level) {
    const fs::path templates = fs::weakly_canonical(content / "templates");
    fs::path file = level;
    if (file.extension() != ".json")
        file = templates / (level + ".json");
    else if (file.is_relative())
        file = fs::current_path() / file;
    const fs::path real = fs::weakly_canonical(file);
    const auto [end, rest] = std::mismatch(templates.begin(), templates.end(), real.begin(), real.end());
    if (end != templates.end() || rest == real.end())
        throw Failure{Engine::Log::Printable(level) + ": outside the content folder's templates"};
    fs::path relative = fs::relative(real, templates);
    relative.replace_extension();
    return relative.generic_string();
}

// One level file: its JSON and its objects as the content reader makes
// them, with each component of the file itself matched to its JSON entry
// (the components of objects placed through another template have none).
class LevelFile {
public:
    LevelFile(const fs::path& content, std::string templatePath)
        : path(std::move(templatePath)), file(content / "templates" / (path + ".json")) {
        Engine::RegularFileRead read = Engine::ReadRegularFile(file, kMaxFileBytes);
        if (!read.ok()) throw Failure{Engine::Log::Printable(file.string()) + ": " + read.reason};
        try {
            json = Json::parse(read.text);
        } catch (const Json::exception& error) {
            throw Failure{Engine::Log::Printable(file.string()) + ": " + Engine::Log::Printable(error.what())};
        }
        original = json;
        try {
            root = Engine::Resources::LoadTemplate(path);
        } catch (const Engine::ContentError& error) {
            throw Failure{error.what()};
        }
        if (root == nullptr) throw Failure{Engine::Log::Printable(file.string()) + ": no such template"};
        level = root->GetComponentInChildren<Level::Level>(true);
        if (level == nullptr) throw Failure{Engine::Log::Printable(file.string()) + ": not a level (no Level.Level)"};
        Match(json, *root);
        CollectIds(json);
    }

    // The level's authoring fill, written into the JSON; the problems that
    // cannot be written are added to `problems`.
    void Fill(std::vector<std::string>& problems) {
        std::map<Level::ISaveKeyObject*, std::string> keysBefore;
        for (Engine::Component* c : root->GetComponentsInChildren<Engine::Component>(true))
            if (auto* keyed = dynamic_cast<Level::ISaveKeyObject*>(c)) keysBefore[keyed] = keyed->SaveKey();
        level->FindAllEditor();
        WriteControllers(problems);
        for (const Engine::Ref<Level::BaseLevelController>& ref : level->levelControllers)
            if (auto* save = dynamic_cast<Level::SaveLevelObjectsController*>(ref.Get())) WriteLists(*save);
        for (const auto& [keyed, before] : keysBefore) {
            if (keyed->SaveKey() == before) continue;
            auto* component = dynamic_cast<Engine::Component*>(keyed);
            Json* entry = EntryOf(component);
            if (entry == nullptr) {
                warnings.push_back("the key \"" + Engine::Log::Printable(before) + "\" of " + NameOf(component) +
                                   " is repeated or empty; it comes from another template, whose instances share it");
                continue;
            }
            (*entry)["fields"][keyed->SaveKeyField()] = keyed->SaveKey();
        }
    }

    bool Changed() const { return json != original; }
    // The entries that differ, as JSON pointers with their old and new values.
    std::vector<std::string> Differences() const {
        std::vector<std::string> lines;
        for (const auto& op : Json::diff(original, json)) {
            std::string line = op.value("path", "");
            if (op.contains("value"))
                line += " = " + op["value"].dump();
            else
                line += " removed";
            lines.push_back(line);
        }
        return lines;
    }
    void Write() const {
        if (std::error_code error = Engine::DurableFile::Replace(file, json.dump(2) + "\n"))
            throw Failure{Engine::Log::Printable(file.string()) + ": " + error.message()};
    }

    std::string path;
    fs::path file;

private:
    void Match(Json& entry, Engine::GameObject& object) {
        if (!entry.is_object() || entry.contains("$template")) return;
        if (entry.contains("components") && entry["components"].is_array()) {
            const auto& live = object.Components();
            std::size_t next = 0;
            for (Json& component : entry["components"]) {
                const std::string type = component.value("type", "");
                while (next < live.size() && Engine::TypeRegistry::FullNameOf(typeid(*live[next])) != type) ++next;
                if (next == live.size()) break;
                components[live[next++].get()] = &component;
            }
        }
        if (entry.contains("children") && entry["children"].is_array()) {
            Engine::Transform* t = object.transform();
            for (std::size_t i = 0; i < entry["children"].size() && static_cast<int>(i) < t->childCount(); ++i)
                Match(entry["children"][i], *t->GetChild(static_cast<int>(i))->gameObject());
        }
    }
    void CollectIds(const Json& node) {
        if (node.is_object()) {
            if (auto it = node.find("id"); it != node.end() && it->is_string()) ids.insert(it->get<std::string>());
            for (const auto& [key, value] : node.items()) CollectIds(value);
        } else if (node.is_array()) {
            for (const auto& value : node) CollectIds(value);
        }
    }
    Json* EntryOf(const Engine::Component* component) const {
        auto it = components.find(component);
        return it != components.end() ? it->second : nullptr;
    }
    static std::string NameOf(const Engine::Component* component) {
        if (component == nullptr) return "an object";
        std::string name = "\"";
        name += Engine::Log::Printable(component->gameObject()->name());
        name += '"';
        return name;
    }
    // The component's id in the file, given one when it has none.
    std::string IdOf(Json& entry, const Engine::Component& component) {
        if (auto it = entry.find("id"); it != entry.end() && it->is_string()) return it->get<std::string>();
        std::string base = Engine::TypeRegistry::ShortNameOf(typeid(component));
        if (!base.empty()) base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
        std::string id = base;
        for (int n = 2; ids.count(id) != 0; ++n) id = base + std::to_string(n);
        ids.insert(id);
        // The id goes right after the type, where the content puts it.
        Json rebuilt = Json::object();
        for (auto& [key, value] : entry.items()) {
            rebuilt[key] = value;
            if (key == "type") rebuilt["id"] = id;
        }
        if (!rebuilt.contains("id")) rebuilt["id"] = id;
        entry = std::move(rebuilt);
        return id;
    }
    // The level's controller list: the controllers it listed that are still
    // under it keep their places, the others follow in tree order.
    void WriteControllers(std::vector<std::string>& problems) {
        Json* levelEntry = EntryOf(level);
        if (levelEntry == nullptr) {
            problems.push_back("the level component comes from another template");
            return;
        }
        std::vector<std::pair<Level::BaseLevelController*, std::string>> found;
        for (const Engine::Ref<Level::BaseLevelController>& ref : level->levelControllers) {
            Level::BaseLevelController* controller = ref.Get();
            Json* entry = EntryOf(controller);
            if (entry == nullptr) {
                warnings.push_back("the level controller " + NameOf(controller) +
                                   " comes from another template and is not listed");
                continue;
            }
            found.emplace_back(controller, IdOf(*entry, *controller));
        }
        levelEntry = EntryOf(level);  // an id given above may have rebuilt entries
        Json& fields = (*levelEntry)["fields"];
        Json list = Json::array();
        std::set<std::string> listed;
        if (auto it = fields.find("levelControllers"); it != fields.end() && it->is_array())
            for (const Json& ref : *it) {
                const std::string id = ref.is_object() ? ref.value("$ref", "") : "";
                const bool present =
                    std::any_of(found.begin(), found.end(), [&id](const auto& f) { return f.second == id; });
                if (present && listed.insert(id).second) list.push_back(ref);
            }
        for (const auto& [controller, id] : found)
            if (listed.insert(id).second) list.push_back(Json{{"$ref", id}});
        const bool had = fields.contains("levelControllers");
        if ((had && fields["levelControllers"] != list) || (!had && !list.empty()))
            fields["levelControllers"] = std::move(list);
    }

    // The reference lists of T's described fields, as its fill left them.
    template <class T>
    void WriteLists(T& object) {
        Json* entry = EntryOf(&object);
        if (entry == nullptr) return;
        using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(object.*member.pointer)>;
            if constexpr (IsRefList<Field>::value) {
                Json list = Json::array();
                for (const auto& ref : object.*member.pointer) {
                    auto* component = static_cast<Engine::Component*>(ref.Get());
                    Json* target = EntryOf(component);
                    if (target == nullptr) {
                        warnings.push_back(std::string(member.name) + ": " + NameOf(component) +
                                           " comes from another template and is not listed");
                        continue;
                    }
                    list.push_back(Json{{"$ref", IdOf(*target, *component)}});
                }
                entry = EntryOf(&object);
                Json& fields = (*entry)["fields"];
                const bool had = fields.contains(member.name);
                if ((had && fields[member.name] != list) || (!had && !list.empty()))
                    fields[member.name] = std::move(list);
            }
        });
    }

public:
    std::vector<std::string> warnings;

private:
    Json json;
    Json original;
    Engine::GameObject* root = nullptr;
    Level::Level* level = nullptr;
    std::unordered_map<const Engine::Component*, Json*> components;
    std::set<std::string> ids;
};

int Fill(const fs::path& content, const std::string& level, std::ostream& out, std::ostream& err) {
    LevelFile file(content, TemplatePathOf(content, level));
    std::vector<std::string> problems;
    file.Fill(problems);
    for (const std::string& problem : problems) err << file.file.generic_string() << ": " << problem << "\n";
    for (const std::string& warning : file.warnings)
        err << file.file.generic_string() << ": warning: " << warning << "\n";
    if (!file.Changed()) {
        out << file.path << ": unchanged\n";
        return problems.empty() ? 0 : 1;
    }
    file.Write();
    for (const std::string& line : file.Differences()) out << file.path << ": " << line << "\n";
    out << file.path << ": written\n";
    return problems.empty() ? 0 : 1;
}

int Check(const fs::path& content, std::ostream& out, std::ostream& err) {
    std::vector<std::string> levels;
    const fs::path folder = content / "templates" / "levels";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            levels.push_back("levels/" + entry.path().stem().string());
    if (error) throw Failure{Engine::Log::Printable(folder.string()) + ": " + error.message()};
    std::sort(levels.begin(), levels.end());
    int result = 0;
    for (const std::string& level : levels) {
        LevelFile file(content, level);
        std::vector<std::string> problems;
        file.Fill(problems);
        for (const std::string& problem : problems) err << file.file.generic_string() << ": " << problem << "\n";
        for (const std::string& warning : file.warnings)
            err << file.file.generic_string() << ": warning: " << warning << "\n";
        for (const std::string& line : file.Differences()) out << level << ": " << line << "\n";
        if (file.Changed() || !problems.empty()) result = 1;
    }
    out << (result == 0 ? "check: every level is as fill leaves it\n" : "check: run fill on the levels above\n");
    return result;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    fs::path content = HF_CONTENT_DIR;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content" && i + 1 < args.size())
            content = args[++i];
        else
            rest.push_back(args[i]);
    }
    const bool fill = rest.size() == 2 && rest[0] == "fill";
    const bool check = rest.size() == 1 && rest[0] == "check";
    if (!fill && !check) {
        err << "usage: hordefall-content [--content DIR] fill LEVEL | check\n";
        return 2;
    }
    try {
        if (!fs::is_directory(content)) throw Failure{Engine::Log::Printable(content.string()) + ": no content folder"};
        Game::RegisterAllTypes();
        Engine::Resources::SetContentRoot(content);
        return fill ? Fill(content, rest[1], out, err) : Check(content, out, err);
    } catch (const Failure& failure) {
        err << "error: " << failure.message << "\n";
        return 1;
    } catch (const Engine::ContentError& error) {
        err << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace ContentTool
