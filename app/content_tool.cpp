/*
 * Fills, checks, exports and pastes level templates from the command line. Run chooses the command
 * and sets up the types and the content root before any LevelFile is built. A LevelFile holds one
 * level twice, as JSON and as live objects, with pointers from each object and component to its
 * JSON entry. Level code changes the live objects, and LevelFile then carries the differences into
 * the JSON. Fill and Paste write the file only when that JSON differs from what was read, while
 * Check does the same fill and only reports. Errors travel up to Run as exceptions and become exit
 * code 1.
 */
#include "app/content_tool.hpp"

#include <algorithm>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/game.hpp"
#include "base/upgradable_object_unit_component.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "level/base_level_controller.hpp"
#include "level/controllers/save_level_objects_controller.hpp"
#include "level/level.hpp"
#include "level/model/level_remote_infos.hpp"
#include "level/model/level_save_object.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/level_objects_level_helpers.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/util/durable_file.hpp"
#include "platform/util/regular_file.hpp"
#include "units/health_unit_component.hpp"

namespace ContentTool {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// True only for a vector of Engine::Ref. WriteLists uses it to pick, at compile time, the fields
// it writes as lists of "$ref" entries.
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Engine::Ref<T>>> : std::true_type {};

// 64 * 1048576 = 67108864 bytes, the limit for a level file and for a pasted record alike.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// The authored fields that a paste may change, one record per kind of
// object, each member named as its field in the content.
struct PresetFields {
    Level::EnemyTypeKey enemyTypeKey;
    Units::EnemySkinIndex enemySkinIndex;
    std::vector<std::shared_ptr<Units::IOverridingData>> overridingData;
};
// The macro lists the members by hand, so a member added to one of these records must be added to
// its macro too, or code that walks the described members does not see it.
BOOST_DESCRIBE_STRUCT(PresetFields, (), (enemyTypeKey, enemySkinIndex, overridingData))
struct LootingFields {
    std::vector<Inventory::ItemData> storedItems;
};
BOOST_DESCRIBE_STRUCT(LootingFields, (), (storedItems))
struct FixableFields {
    bool shouldOpenOnlyAfterInteraction = false;
    std::vector<Inventory::ItemData> neededItems;
    bool shouldCheckLockableObjects = true;
};
BOOST_DESCRIBE_STRUCT(FixableFields, (), (shouldOpenOnlyAfterInteraction, neededItems, shouldCheckLockableObjects))
struct UpgradableFields {
    std::vector<Base::ItemsToUpgradeBuilding> itemsToUpgradeBuilding;
};
BOOST_DESCRIBE_STRUCT(UpgradableFields, (), (itemsToUpgradeBuilding))
struct ZoneFields {
    float delayToTakeDamage = 0;
    float damageDuration = 0;
    int damage = 0;
};
BOOST_DESCRIBE_STRUCT(ZoneFields, (), (delayToTakeDamage, damageDuration, damage))

struct Failure {
    // Run prints this after "error: " as it stands, so names and paths given by the user go
    // through Log::Printable where the message is built.
    std::string message;
};

// The template path (below templates/, without .json) of a level named on
// the command line, checked to lie inside the content folder.
std::string TemplatePathOf(const fs::path& content, const std::string& level) {
    // weakly_canonical resolves links and ".." without needing the whole path to exist. Both sides
    // are resolved before they are compared, so "levels/../../x" is seen as lying beside
    // templates, not in it.
    const fs::path templates = fs::weakly_canonical(content / "templates");
    fs::path file = level;
    // A name without ".json" is taken below templates, so "levels/town" means
    // templates/levels/town.json. A name that ends in ".json" is a file path, counted from the
    // current directory when relative.
    if (file.extension() != ".json")
        file = templates / (level + ".json");
    else if (file.is_relative())
        file = fs::current_path() / file;
    const fs::path real = fs::weakly_canonical(file);
    // The paths are compared element by element, not as text, so a folder "templates2" does not
    // pass for "templates". When `rest` is at the end, the path is the templates folder itself,
    // which is no level.
    const auto [end, rest] = std::mismatch(templates.begin(), templates.end(), real.begin(), real.end());
    if (end != templates.end() || rest == real.end())
        throw Failure{Engine::Log::Printable(level) + ": outside the content folder's templates"};
    fs::path relative = fs::relative(real, templates);
    // "levels/town.json" becomes "levels/town". The generic form has forward slashes on every
    // platform.
    relative.replace_extension();
    return relative.generic_string();
}

// One level file: its JSON and its objects as the content reader makes
// them, with each component of the file itself matched to its JSON entry
// (the components of objects placed through another template have none).
class LevelFile {
public:
    // Throws Failure when the file cannot be read or parsed, when there is no such template, or
    // when it holds no Level.Level. An object that was built therefore has both `root` and `level`
    // set.
    LevelFile(const fs::path& content, std::string templatePath)
        : path(std::move(templatePath)), file(content / "templates" / (path + ".json")) {
        Engine::RegularFileRead read = Engine::ReadRegularFile(file, kMaxFileBytes);
        if (!read.ok()) throw Failure{Engine::Log::Printable(file.string()) + ": " + read.reason};
        try {
            json = Json::parse(read.text);
        } catch (const Json::exception& error) {
            throw Failure{Engine::Log::Printable(file.string()) + ": " + Engine::Log::Printable(error.what())};
        }
        // The untouched copy that Changed and Differences compare against.
        original = json;
        try {
            root = Engine::Resources::LoadTemplate(path);
        } catch (const Engine::ContentError& error) {
            throw Failure{error.what()};
        }
        if (root == nullptr) throw Failure{Engine::Log::Printable(file.string()) + ": no such template"};
        level = root->GetComponentInChildren<Level::Level>(true);
        if (level == nullptr) throw Failure{Engine::Log::Printable(file.string()) + ": not a level (no Level.Level)"};
        // From here on the maps hold pointers into `json`, so it must not be reassigned, and a
        // LevelFile must not be copied or moved.
        Match(json, *root);
        CollectIds(json);
    }

    // The level's authoring fill, written into the JSON; the problems that
    // cannot be written are added to `problems`.
    void Fill(std::vector<std::string>& problems) {
        // The keys have to be read before FindAllEditor runs, because comparing with them
        // afterwards is the only way to tell which ones it changed.
        std::map<Level::ISaveKeyObject*, std::string> keysBefore;
        for (Engine::Component* c : root->GetComponentsInChildren<Engine::Component>(true))
            if (auto* keyed = dynamic_cast<Level::ISaveKeyObject*>(c)) keysBefore[keyed] = keyed->SaveKey();
        level->FindAllEditor();
        // Runs after FindAllEditor, since it reads the controller list that the fill left on the
        // live level.
        WriteControllers(problems);
        for (const Engine::Ref<Level::BaseLevelController>& ref : level->levelControllers)
            if (auto* save = dynamic_cast<Level::SaveLevelObjectsController*>(ref.Get())) WriteLists(*save);
        for (const auto& [keyed, before] : keysBefore) {
            // An unchanged key is not written, so a key that the file leaves out stays out.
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

    // The level's remote record as the level-template tools export it.
    Level::LevelRemoteInfo Export() const { return Level::ExportLevelRemoteInfo(*level); }
    const std::string& LevelKey() const { return level->LevelKey(); }

    // Pastes the record into the level's objects and writes into the JSON
    // what the paste changed: an object's activity, and the authored fields
    // of the presets, looting objects, fixable objects, upgradable objects
    // and zones.
    void Paste(const Level::LevelRemoteInfo& info) {
        // The activity and fields are recorded before PasteLevelRemoteInfo changes the live
        // objects. What differs afterwards is what the paste did.
        pastedActivity.clear();
        RecordActivity(*root);
        std::map<const Engine::Component*, Json> fieldsBefore;
        // Components of kinds that a paste does not write give null here and null again
        // afterwards, so they compare equal and are skipped below.
        for (const Engine::Component* component : root->GetComponentsInChildren<Engine::Component>(true))
            fieldsBefore[component] = PastedFields(*component);
        for (const Level::WeaponRemoteInfo& weapon : info.weaponsRemoteInfos)
            if (!weapon.isEnabled)
                warnings.push_back("the weapon entry \"" + Engine::Log::Printable(weapon.id) +
                                   "\" is not enabled: whether a preset creates its weapon is no authored field, "
                                   "so it is not written");
        Level::PasteLevelRemoteInfo(*level, info);
        for (const Engine::GameObject* object : ObjectsWithoutEntry()) {
            std::string warning = "\"";
            warning += Engine::Log::Printable(object->name());
            warning += "\" comes from another template; a change of its activity is not written";
            warnings.push_back(std::move(warning));
        }
        for (auto& [component, before] : fieldsBefore) {
            const Json after = PastedFields(*component);
            if (after == before) continue;
            Json* entry = EntryOf(component);
            if (entry == nullptr) {
                std::string warning = NameOf(component);
                warning += " comes from another template; the fields the paste changed are not written";
                warnings.push_back(std::move(warning));
                continue;
            }
            Json& fields = (*entry)["fields"];
            // Only the members that differ are written. If a paste changes a zone's damage from 5
            // to 8, "damage" is set and the two durations stay as the file has them, even when it
            // leaves them out.
            for (const auto& [name, value] : after.items())
                if (!before.contains(name) || before[name] != value)
                    fields[name] = ContentForm(value, fields.contains(name) ? fields[name] : Json());
        }
        // A key added to an object's entry moves (copies) what the entry
        // holds, so the entries below it are written first: the activity
        // last, the deepest objects first.
        std::vector<std::pair<int, const Engine::GameObject*>> switched;
        // Objects without an entry were already reported by the warnings above, so only those with
        // one are collected here.
        for (const auto& [object, before] : pastedActivity)
            if (object->activeSelf() != before && objects.count(object) != 0)
                switched.emplace_back(Depth(*object), object);
        // Depth 3 comes before depth 1. Objects of equal depth cannot contain one another, so
        // their order among themselves does not matter.
        std::sort(switched.begin(), switched.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // Afterwards the stored pointers to entries below a switched object may no longer be good.
        // After a Paste, use only what reads `json` itself: Changed, Differences and Write.
        for (const auto& [depth, object] : switched) (*objects.at(object))["active"] = object->activeSelf();
    }

    bool Changed() const { return json != original; }
    // The entries that differ, as JSON pointers with their old and new values.
    std::vector<std::string> Differences() const {
        std::vector<std::string> lines;
        // The diff yields add, replace and remove steps. A changed value gives a line such as
        // "/components/2/fields/damage = 8", and a dropped one ends in " removed".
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
        // The whole file is written anew with an indent of two and a final newline. Callers ask
        // Changed first, so a level with equal JSON keeps its own layout.
        if (std::error_code error = Engine::DurableFile::Replace(file, json.dump(2) + "\n"))
            throw Failure{Engine::Log::Printable(file.string()) + ": " + error.message()};
    }

    // Must stay declared before `file`, whose initializer reads it: members are initialized in the
    // order of their declaration.
    std::string path;
    fs::path file;

private:
    // The objects of the level that have no entry of their own (inside
    // another template's instance) and whose activity the paste changed.
    std::vector<const Engine::GameObject*> ObjectsWithoutEntry() const {
        std::vector<const Engine::GameObject*> found;
        // Match stops at a "$template" entry, so everything below the root of an instance has no
        // entry. The root itself has one and is not reported here.
        for (const auto& [object, active] : pastedActivity)
            if (objects.count(object) == 0 && object->activeSelf() != active) found.push_back(object);
        return found;
    }
    // The authored fields that a paste may change, in the engine JSON form;
    // null for a component of another kind.
    static Json PastedFields(const Engine::Component& component) {
        // The records are turned into JSON at once. overridingData holds shared pointers, so a
        // kept copy of the vector would show the paste's changes in the "before" state as well,
        // while the JSON does not.
        if (auto* preset = dynamic_cast<const Level::EnemyPreset*>(&component))
            return Parse(Persistence::FyrnJson::ToJson(
                PresetFields{preset->enemyTypeKey, preset->enemySkinIndex, preset->overridingData}, true));
        if (auto* looting = dynamic_cast<const LevelObjects::LootingObject*>(&component))
            return Parse(Persistence::FyrnJson::ToJson(LootingFields{looting->storedItems}, true));
        if (auto* fixable = dynamic_cast<const LevelObjects::FixableObject*>(&component))
            return Parse(Persistence::FyrnJson::ToJson(
                FixableFields{fixable->ShouldOpenOnlyAfterInteraction(), fixable->NeededItems(),
                              fixable->ShouldCheckLockableObjects()},
                true));
        if (auto* upgradable = dynamic_cast<const Base::UpgradableObjectUnitComponent*>(&component))
            return Parse(Persistence::FyrnJson::ToJson(UpgradableFields{upgradable->itemsToUpgradeBuilding}, true));
        if (auto* zone = dynamic_cast<const Combat::DamageOverTimeZoneOverlap*>(&component))
            return Parse(Persistence::FyrnJson::ToJson(
                ZoneFields{zone->delayToTakeDamage, zone->damageDuration, zone->damage}, true));
        return Json();
    }
    static Json Parse(const std::string& text) { return Json::parse(text); }
    static int Depth(const Engine::GameObject& object) {
        int depth = 0;
        // Counts the parents, so an object without one has depth 0.
        for (const Engine::GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) ++depth;
        return depth;
    }
    void RecordActivity(const Engine::GameObject& object) {
        // Takes in the objects inside other templates' instances too, which lets
        // ObjectsWithoutEntry notice the changes that cannot be written.
        pastedActivity[&object] = object.activeSelf();
        for (const auto& child : object.Children()) RecordActivity(*child);
    }
    // A value of the engine JSON form in the content form, over the value
    // the content held: a record held through its base as {"type",
    // "fields"}, a vector or quaternion as the array of its components; the
    // members the JSON form never writes (references, dictionaries) keep
    // what the content held.
    static Json ContentForm(const Json& value, const Json& held) {
        // Elements are paired by position. With two held elements and three new ones, the third is
        // converted over null and keeps nothing.
        if (value.is_array()) {
            Json result = Json::array();
            for (std::size_t i = 0; i < value.size(); ++i)
                result.push_back(ContentForm(value[i], held.is_array() && i < held.size() ? held[i] : Json()));
            return result;
        }
        if (!value.is_object()) return value;
        // Exactly the two members "type" and "data" mark a record held through its base: {"type":
        // T, "data": {...}} becomes {"type": T, "fields": {...}}.
        if (value.size() == 2 && value.contains("type") && value.contains("data")) {
            Json result = Json::object();
            result["type"] = value["type"];
            // Held fields are merged only when the type is the same. Otherwise members of the old
            // type would stay behind in the new record.
            const bool sameType = held.is_object() && held.value("type", "") == value["type"];
            // The conditional makes a temporary copy, and binding it to the reference keeps it
            // alive to the end of the block.
            const Json& heldFields = sameType && held.contains("fields") ? held["fields"] : Json();
            result["fields"] = value["data"].is_null() ? Json::object() : ContentForm(value["data"], heldFields);
            return result;
        }
        // Must come before the general object case, which would keep the axis names. {"x": 1, "y":
        // 2, "z": 3} becomes [1, 2, 3].
        if (IsVector(value)) {
            Json result = Json::array();
            for (const char* axis : {"x", "y", "z", "w"})
                if (value.contains(axis)) result.push_back(value[axis]);
            return result;
        }
        // Starts from the held object, so members missing from `value` survive: {"a": 1, "b": 5}
        // held with {"a": 2} new gives {"a": 2, "b": 5}.
        Json result = held.is_object() ? held : Json::object();
        for (const auto& [name, member] : value.items())
            result[name] = ContentForm(member, held.is_object() && held.contains(name) ? held[name] : Json());
        return result;
    }
    // An object of exactly the components x, y, z (and w), all numbers.
    static bool IsVector(const Json& value) {
        // The size check and the axis checks work together. {x, y, z} and {x, y, z, w} pass, while
        // {x, y} and an object of x, y, z and some other member stay objects.
        if (value.size() != 3 && value.size() != 4) return false;
        for (const char* axis : {"x", "y", "z", "w"}) {
            if (std::string(axis) == "w" && value.size() == 3) continue;
            if (!value.contains(axis) || !value[axis].is_number()) return false;
        }
        return true;
    }

    void Match(Json& entry, Engine::GameObject& object) {
        if (!entry.is_object()) return;
        // Recorded before the "$template" test, so that the root of an instance can still have its
        // activity written.
        objects[&object] = &entry;
        // What lies inside the instance belongs to the other template's file. Its components and
        // children get no entry, and changes to them end up as warnings.
        if (entry.contains("$template")) return;
        if (entry.contains("components") && entry["components"].is_array()) {
            const auto& live = object.Components();
            // `next` only moves forward, past live components the file does not list. With T, A,
            // B, C live and A, C in the file, A pairs with index 1 and C with index 3. Two
            // components of one type pair in their order.
            std::size_t next = 0;
            const auto typeOf = [](const Engine::Component& c) { return Engine::TypeRegistry::FullNameOf(typeid(c)); };
            for (Json& component : entry["components"]) {
                const std::string type = component.value("type", "");
                while (next < live.size() && typeOf(*live[next]) != type) ++next;
                // A type that is not found uses up the live list, so this entry and those after it
                // stay unmatched.
                if (next == live.size()) break;
                components[live[next++].get()] = &component;
            }
        }
        if (entry.contains("children") && entry["children"].is_array()) {
            Engine::Transform* t = object.transform();
            // Children pair by index, and the shorter of the two lists sets the end.
            for (std::size_t i = 0; i < entry["children"].size() && static_cast<int>(i) < t->childCount(); ++i)
                Match(entry["children"][i], *t->GetChild(static_cast<int>(i))->gameObject());
        }
    }
    void CollectIds(const Json& node) {
        if (node.is_object()) {
            // Takes every string named "id" at any depth, wherever it stands. One too many costs a
            // new id no more than a higher number, while one too few could give two entries the
            // same id.
            if (auto it = node.find("id"); it != node.end() && it->is_string()) ids.insert(it->get<std::string>());
            for (const auto& [key, value] : node.items()) CollectIds(value);
        } else if (node.is_array()) {
            for (const auto& value : node) CollectIds(value);
        }
    }
    Json* EntryOf(const Engine::Component* component) const {
        // A null component is not in the map and gives null as well, so callers can pass an empty
        // reference straight in.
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
        // An id already in the file is kept, since references in the file may name it.
        if (auto it = entry.find("id"); it != entry.end() && it->is_string()) return it->get<std::string>();
        // A short name "FireZone" gives "fireZone", then "fireZone2" and "fireZone3" while the
        // earlier ones are taken. The cast to unsigned char is needed because tolower is undefined
        // for negative values.
        std::string base = Engine::TypeRegistry::ShortNameOf(typeid(component));
        if (!base.empty()) base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
        std::string id = base;
        for (int n = 2; ids.count(id) != 0; ++n) id = base + std::to_string(n);
        ids.insert(id);
        // The id goes right after the type, where the content puts it.
        Json rebuilt = Json::object();
        // An ordered object appends new keys at its end, so placing the id after the type means
        // building the object again.
        for (auto& [key, value] : entry.items()) {
            rebuilt[key] = value;
            if (key == "type") rebuilt["id"] = id;
        }
        if (!rebuilt.contains("id")) rebuilt["id"] = id;
        // The entry keeps its address, so the pointers in `components` stay good. References to
        // members of the entry, such as its "fields", do not, so take those after calling this.
        entry = std::move(rebuilt);
        return id;
    }
    // The level's controller list: the controllers it listed that are still
    // under it keep their places, the others follow in tree order.
    void WriteControllers(std::vector<std::string>& problems) {
        Json* levelEntry = EntryOf(level);
        // Without an entry for the level there is nowhere to put the list. This is a problem, not
        // a warning, so the command ends with 1.
        if (levelEntry == nullptr) {
            problems.push_back("the level component comes from another template");
            return;
        }
        // The live controllers that have an entry, with their ids, in the order in which the fill
        // left them.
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
        // With b, x, a in the file and a, b, c found, this loop keeps b and a and drops x, and the
        // next one adds c, giving b, a, c. `listed` also drops a reference that is repeated.
        if (auto it = fields.find("levelControllers"); it != fields.end() && it->is_array())
            for (const Json& ref : *it) {
                const std::string id = ref.is_object() ? ref.value("$ref", "") : "";
                const bool present =
                    std::any_of(found.begin(), found.end(), [&id](const auto& f) { return f.second == id; });
                if (present && listed.insert(id).second) list.push_back(ref);
            }
        for (const auto& [controller, id] : found)
            if (listed.insert(id).second) list.push_back(Json{{"$ref", id}});
        // An equal list is not assigned, and an empty list is not added where the file had none,
        // so filling a filled level changes nothing.
        const bool had = fields.contains("levelControllers");
        if ((had && fields["levelControllers"] != list) || (!had && !list.empty()))
            fields["levelControllers"] = std::move(list);
    }

    // The reference lists of T's described fields, as its fill left them.
    template <class T>
    void WriteLists(T& object) {
        // An object that comes from another template has no entry, and its lists are left alone
        // without a warning.
        Json* entry = EntryOf(&object);
        if (entry == nullptr) return;
        using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
        // Calls the lambda once for each described member, private ones included. The `if
        // constexpr` drops all but the reference lists at compile time.
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(object.*member.pointer)>;
            if constexpr (IsRefList<Field>::value) {
                // Built in the fill's order alone. Unlike the controller list, the order held in
                // the file is not kept.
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
                // Looked up again, and "fields" taken only now, because IdOf may have rebuilt this
                // very entry when a reference points back to the object.
                entry = EntryOf(&object);
                Json& fields = (*entry)["fields"];
                const bool had = fields.contains(member.name);
                if ((had && fields[member.name] != list) || (!had && !list.empty()))
                    fields[member.name] = std::move(list);
            }
        });
    }

public:
    // Things left unwritten that do not fail a command. They are printed but do not touch the exit
    // code, whereas a problem makes it 1.
    std::vector<std::string> warnings;

private:
    Json json;
    Json original;
    // Plain pointers to the loaded template's objects; LevelFile does not delete them.
    Engine::GameObject* root = nullptr;
    Level::Level* level = nullptr;
    std::unordered_map<const Engine::Component*, Json*> components;
    // Each object's entry: its own, or the instance entry of a template
    // placed in the file (which may override its activity).
    std::unordered_map<const Engine::GameObject*, Json*> objects;
    // The activity each object had before the paste, not the one it was given.
    std::map<const Engine::GameObject*, bool> pastedActivity;
    // The ids in the file together with those IdOf has handed out, so two new ids cannot clash
    // either.
    std::set<std::string> ids;
};

int Fill(const fs::path& content, const std::string& level, std::ostream& out, std::ostream& err) {
    LevelFile file(content, TemplatePathOf(content, level));
    std::vector<std::string> problems;
    file.Fill(problems);
    // Problems do not stop the command. What could be filled is still written below, and the exit
    // code then reports the rest.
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

int Export(const fs::path& content, const std::string& level, std::ostream& out) {
    LevelFile file(content, TemplatePathOf(content, level));
    Level::LevelRemoteInfos record;
    // The single record is wrapped in a list because Paste reads a list and picks the level by its
    // key.
    record.infos.push_back(file.Export());
    out << Json::parse(Persistence::FyrnJson::ToJson(record, true)).dump(2) << "\n";
    return 0;
}

int Paste(const fs::path& content, const std::string& level, const std::string& recordPath, std::ostream& out,
          std::ostream& err) {
    // The level is loaded first, as its key is needed to find the right record.
    LevelFile file(content, TemplatePathOf(content, level));
    Engine::RegularFileRead read = Engine::ReadRegularFile(recordPath, kMaxFileBytes);
    if (!read.ok()) throw Failure{Engine::Log::Printable(recordPath) + ": " + read.reason};
    Level::LevelRemoteInfos record;
    try {
        Engine::FromJson(read.text, record, Engine::JsonForm::Engine);
    } catch (const std::exception& error) {
        throw Failure{Engine::Log::Printable(recordPath) + ": " + Engine::Log::Printable(error.what())};
    }
    const Level::LevelRemoteInfo* info = nullptr;
    // The first record with the level's key is used, and later ones with the same key are ignored.
    for (const Level::LevelRemoteInfo& entry : record.infos)
        if (entry.levelLink.levelKey == file.LevelKey()) {
            info = &entry;
            break;
        }
    if (info == nullptr)
        throw Failure{Engine::Log::Printable(recordPath) + ": no record of the level \"" +
                      Engine::Log::Printable(file.LevelKey()) + "\""};
    file.Paste(*info);
    for (const std::string& warning : file.warnings)
        err << file.file.generic_string() << ": warning: " << warning << "\n";
    if (!file.Changed()) {
        out << file.path << ": unchanged\n";
        return 0;
    }
    file.Write();
    for (const std::string& line : file.Differences()) out << file.path << ": " << line << "\n";
    out << file.path << ": written\n";
    return 0;
}

int Check(const fs::path& content, std::ostream& out, std::ostream& err) {
    std::vector<std::string> levels;
    const fs::path folder = content / "templates" / "levels";
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty range instead of
    // throwing, so the error is tested after the loop. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            levels.push_back("levels/" + entry.path().stem().string());
    if (error) throw Failure{Engine::Log::Printable(folder.string()) + ": " + error.message()};
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(levels.begin(), levels.end());
    int result = 0;
    for (const std::string& level : levels) {
        // A level that cannot be loaded throws out of the loop and ends the whole check, so the
        // levels after it are not reported.
        LevelFile file(content, level);
        std::vector<std::string> problems;
        file.Fill(problems);
        for (const std::string& problem : problems) err << file.file.generic_string() << ": " << problem << "\n";
        for (const std::string& warning : file.warnings)
            err << file.file.generic_string() << ": warning: " << warning << "\n";
        for (const std::string& line : file.Differences()) out << level << ": " << line << "\n";
        // Warnings alone leave the result at 0. A level fails when fill would change it or has met
        // a problem.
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
        // The option may stand anywhere, and the last one given wins. With no folder after it, it
        // counts as an ordinary word, so "check --content" ends in the usage text.
        if (args[i] == "--content" && i + 1 < args.size())
            content = args[++i];
        else
            rest.push_back(args[i]);
    }
    // The number of words must match exactly, so at most one of these four is true, and the last
    // return below can only mean "check".
    const bool fill = rest.size() == 2 && rest[0] == "fill";
    const bool check = rest.size() == 1 && rest[0] == "check";
    const bool exportRecord = rest.size() == 2 && rest[0] == "export";
    const bool paste = rest.size() == 3 && rest[0] == "paste";
    if (!fill && !check && !exportRecord && !paste) {
        err << "usage: hordefall-content [--content DIR] fill LEVEL | check | export LEVEL | paste LEVEL FILE\n";
        return 2;
    }
    // Failure has no base class, so it needs a handler of its own. Errors thrown by the filesystem
    // calls reach the std::exception handler.
    try {
        if (!fs::is_directory(content)) throw Failure{Engine::Log::Printable(content.string()) + ": no content folder"};
        // This and the content root come before any command, because building a LevelFile loads a
        // template and asks the type registry for type names.
        Game::RegisterAllTypes();
        Engine::Resources::SetContentRoot(content);
        if (fill) return Fill(content, rest[1], out, err);
        if (exportRecord) return Export(content, rest[1], out);
        if (paste) return Paste(content, rest[1], rest[2], out, err);
        return Check(content, out, err);
    } catch (const Failure& failure) {
        err << "error: " << failure.message << "\n";
        return 1;
    } catch (const Engine::ContentError& error) {
        err << "error: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        err << "error: " << Engine::Log::Printable(error.what()) << "\n";
        return 1;
    }
}

}  // namespace ContentTool
