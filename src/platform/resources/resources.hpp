#pragma once
// Resources: the content pack on disk, read through the reflection.
//
// Layout of content/ (every file is JSON):
//   settings/<Path>.json   a settings asset: {"type": "<Full.Type>", "fields": {...}};
//                          singleton settings live at settings/<ClassShortName>.json
//   animation/<Path>.json  an animation asset (clips, animator controllers and
//                          override controllers), in the same form as a
//                          settings asset
//   templates/<path>.json  an object template (a tree of objects)
//   scenes/build.json      {"scenes": ["Boot", ...]}: scene names by build index
//   scenes/<Name>.json     {"name": "<Name>", "objects": [<object>, ...]}
//
// An object entry:
//   {"name": "Zombie", "id": "root", "layer": "Enemy" | 9, "tag": "Untagged",
//    "active": true,
//    "transform": {"position": [x,y,z], "rotation": [ex,ey,ez] (degrees) | [x,y,z,w],
//                  "scale": [x,y,z], "type": "<Full.Type>" (a Transform subclass,
//                  such as Engine.UI.RectTransform; default Engine.Transform),
//                  "fields": {...} (the described fields of that subclass)},
//    "components": [{"type": "<Full.Type>", "id": "health", "enabled": true,
//                    "fields": {...}}],
//    "children": [<object>, ...]}
// or an instance of a template, with optional overrides of name, active and
// transform:  {"$template": "weapons/bat", "name": "Bat", "transform": {...}}.
//
// Field values: numbers, booleans, texts; enums by member name (or number);
// vectors as arrays; 4x4 matrices as 16 numbers, column by column; lists as
// arrays; records as objects; dictionaries as objects (enum keys by member
// name or number); layer masks as a number or a list of layer names
// (["Enemy", "Player"]); a polymorphic record (a field holding a
// std::shared_ptr to a record base) as null or {"type": "<Full.Type>",
// "fields": {...}} naming a class registered for content as that base
// (RegisterContentRecord); references as
//   {"$ref": "<id>"}            an object or component with that id in the same file
//   {"$asset": "<Path>"}        the settings asset settings/<Path>.json
//   {"$animation": "<Path>"}    the animation asset animation/<Path>.json
//   {"$template": "<path>"}     the root of templates/<path>.json (the first
//                               component of the field's type on it), or
//   {"$template": "<path>#<id>"} the object or component with that id in it
//   null                        no reference.
// A reference to a game object in a component field picks that object's
// first component of the field's type.
//
// Paths are relative to the content folder: absolute paths and ".." are
// rejected, and so is a path whose real path (symbolic links resolved) does
// not lie under the content folder's real path. Only regular files are
// read. Unknown types, unknown fields, wrong value kinds, numbers out of
// range, unresolved references and text that does not parse are errors
// (ContentError) that name the file and the entry (the JSON path); so is
// what a component's own check finds once the whole file is read
// (`std::string CheckContent() const`, see TypeInfo::checkContent). Every
// error of reading a content file is one. Its message is printable (see
// Log::Printable).
//
// Content holds no number that is not finite (nor a text for one). A
// transform's position and scale numbers are at most WorldLimits::kMaxLength
// (10,000) in magnitude, and so are the colliders' places and sizes
// (collider.hpp). A key is given once in one JSON object (the JSON library
// would keep the last one without a word).
//
// Limits, far beyond any real content: objects nest at most 256 levels deep
// (counting on through the templates they place), and templates and
// settings assets load each other at most 64 levels deep. A template that
// places itself, directly or through others, is an error naming the loop.
// A build list must name at least one scene.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class Object;
class GameObject;

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string entry, const std::string& message);
    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }

private:
    std::string file_;
    std::string entry_;
};

// SceneBuild: the objects of scenes/<name>.json built step by step, so that
// a load can be spread over frames. Making it reads and parses the file
// (ContentError when it is missing or does not parse). Each Step builds root
// objects (each with its whole subtree) until `budget` objects are built,
// at least one root per step, and, once every object exists, reads the
// fields of up to `budget` components; it throws ContentError at the first
// malformed entry (the build is then useless). Progress is the share of
// objects and component fields done. TakeRoots hands the built roots over,
// detached and without any lifecycle, once Done.
class SceneBuild {
public:
    explicit SceneBuild(const std::string& name);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    const std::string& file() const;
    void Step(int budget);
    bool Done() const;
    float Progress() const;
    std::vector<std::unique_ptr<GameObject>> TakeRoots();

private:
    struct State;
    void Check(const std::string& name);
    void BuildSome(int budget);
    std::unique_ptr<State> state_;
};

class Resources {
public:
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();

    // A content-relative path checked to stay inside the content folder;
    // throws ContentError for absolute paths and "..".
    static std::filesystem::path Resolve(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);
    // The text of a content file, or none when it does not exist.
    static std::optional<std::string> ReadText(const std::string& relativePath);

    // The settings asset at settings/<path>.json, loaded once; null when the
    // file does not exist. Throws ContentError when it is malformed.
    static Object* LoadAsset(const std::string& path);
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    // The animation asset at animation/<path>.json, loaded once; null when
    // the file does not exist. Throws ContentError when it is malformed.
    static Object* LoadAnimationAsset(const std::string& path);
    template <class T>
    static T* LoadAnimation(const std::string& path) {
        return dynamic_cast<T*>(LoadAnimationAsset(path));
    }
    // The template at templates/<path>.json, loaded once; null when absent.
    static GameObject* LoadTemplate(const std::string& path);
    // The object or component with a local id inside a loaded template.
    static Object* FindInTemplate(const std::string& path, const std::string& id);

    // Builds the objects of scenes/<name>.json, detached and without any
    // lifecycle; throws ContentError when the file is missing or malformed.
    static std::vector<std::unique_ptr<GameObject>> BuildScene(const std::string& name);
    static std::vector<std::string> ReadBuildList();

    // Asks to free the assets that nothing uses. Assets stay loaded for the
    // whole run here, so a request is only counted.
    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();

    // Forgets every loaded asset and template (they are destroyed).
    static void Reset();

private:
    // The asset in a content file, loaded once; named after the last part
    // of `path`.
    static Object* LoadAssetFile(const std::string& file, const std::string& path);
};

}  // namespace Engine
