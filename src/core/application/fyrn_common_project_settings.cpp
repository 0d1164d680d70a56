/*
 * Serves two separate things from one static state: the settings asset, loaded through the
 * resources, and the tool settings, read from a local JSON file. Both are fetched on first use and
 * then held. Reading the tool settings can itself write the file, when it is missing or empty.
 * Edits go through testSettingsToView: load copies the cached settings into it, save copies it
 * back to the cache and to disk.
 */
#include "core/application/fyrn_common_project_settings.hpp"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/device/data_directory.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/util/durable_file.hpp"
#include "platform/util/static_reset.hpp"

namespace FYRNCommon::CommonSettings {
namespace {

constexpr const char* ASSET_NAME = "FyrnCommonProjectSettings";

// An empty editorSettings means not read yet, which differs from settings that were read and equal
// the defaults.
struct State {
    Engine::Ref<FyrnCommonProjectSettings> instance;
    std::optional<EditorSettings> editorSettings;
};

State& ProjectSettingsState() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

// Turns unreadable content into null, so callers have a single failure to check; other exceptions
// pass through.
FyrnCommonProjectSettings* LoadAsset() {
    try {
        return Engine::Resources::Load<FyrnCommonProjectSettings>(ASSET_NAME);
    } catch (const Engine::ContentError& e) {
        Engine::Log::Error(std::string("FyrnCommonProjectSettings: the project settings do not read: ") + e.what());
        return nullptr;
    }
}

// The tool settings as the file holds them: the engine JSON of the record,
// laid out in field order by the JSON library's pretty-printer (line breaks
// only between values, never inside a text).
std::string PrettyJson(const EditorSettings& settings) {
    // The ordered JSON type keeps the field order, where the library's default type would sort the
    // keys by name. The last argument of dump escapes non-ASCII characters, so the file is plain
    // ASCII.
    return nlohmann::ordered_json::parse(Engine::ToJson(settings, Engine::JsonForm::Engine)).dump(4, ' ', true) + "\n";
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    // An existing directory is not an error here, so this can run before every write.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Engine::Log::Error("FyrnCommonProjectSettings: cannot create " + file.parent_path().string() + ": " +
                           error.message());
        return false;
    }
    // Written beside the file, synced and moved over it (DurableFile::Replace),
    // so that neither a failed write nor a power loss leaves half a file.
    if (std::error_code failed = Engine::DurableFile::Replace(file, text); failed) {
        Engine::Log::Error("FyrnCommonProjectSettings: cannot write " + file.string() + ": " + failed.message());
        return false;
    }
    return true;
}

// Gives usable settings on every path. Only a missing or empty file is written; one with content
// that fails to read or parse is left for its owner to repair.
EditorSettings ReadEditorSettings() {
    const std::filesystem::path file = FyrnCommonProjectSettings::EditorSettingsFile();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // exists answers false both for an absent file and for a failed lookup, and only the error
        // code tells them apart. Without this check a failed lookup would lead to writing defaults
        // over a file that may be there.
        if (error) {
            Engine::Log::Error("FyrnCommonProjectSettings: cannot look for " + file.string() + ": " + error.message());
            return EditorSettings{};
        }
        EditorSettings defaults;
        WriteFile(file, PrettyJson(defaults));
        return defaults;
    }
    std::ifstream in;
    // Anything but a regular file, such as a directory, leaves the stream closed and so ends in
    // the error branch below.
    if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
    std::string text;
    if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Engine::Log::Error("FyrnCommonProjectSettings: cannot read " + file.string() +
                           "; the tool settings keep their defaults");
        return EditorSettings{};
    }
    if (text.empty()) {
        EditorSettings defaults;
        WriteFile(file, PrettyJson(defaults));
        return defaults;
    }
    EditorSettings settings;
    try {
        Engine::FromJson(text, settings, Engine::JsonForm::Engine);
    } catch (const std::exception& e) {
        Engine::Log::Error("FyrnCommonProjectSettings: " + file.string() + " does not read (" +
                           Engine::Log::Printable(e.what()) + "); the tool settings keep their defaults");
        // Returns a fresh record because the failed parse may already have changed some fields of
        // settings.
        return EditorSettings{};
    }
    return settings;
}

}  // namespace

FyrnCommonProjectSettings* FyrnCommonProjectSettings::Instance() {
    State& state = ProjectSettingsState();
    // A failed load leaves the reference empty, so the next call tries again.
    if (!state.instance) {
        FyrnCommonProjectSettings* loaded = LoadAsset();
        if (loaded == nullptr) loaded = LoadAsset();
        state.instance = Engine::Ref<FyrnCommonProjectSettings>(loaded);
    }
    return state.instance.Get();
}

// BuildVersion, which asks the service facade for the SDK's version, is
// defined beside the facade (persistence/api/api_service.cpp).

int FyrnCommonProjectSettings::BuildServerNumber() {
    if (FyrnCommonProjectSettings* self = Instance()) return self->buildServerNumber;
    Engine::Log::Error("FyrnCommonProjectSettings: there are no project settings; the build number is 0");
    return 0;
}

void FyrnCommonProjectSettings::SetBuildServerNumber(int value) {
    // Changes the loaded asset in memory only; without an asset the value is dropped.
    if (FyrnCommonProjectSettings* self = Instance()) self->buildServerNumber = value;
}

std::filesystem::path FyrnCommonProjectSettings::EditorSettingsFile() {
    return Engine::DataDirectory::Path() / EDITOR_SETTINGS_PATH;
}

// The reference points into the cache, so do not hold it across ForceResetLocalSettings or
// SaveSettingsToJson. Defaults returned after a failed read are cached too, and a later repair of
// the file is seen only after a reset.
const EditorSettings& FyrnCommonProjectSettings::GetEditorSettings() {
    State& state = ProjectSettingsState();
    if (!state.editorSettings) state.editorSettings = ReadEditorSettings();
    return *state.editorSettings;
}

void FyrnCommonProjectSettings::ForceResetLocalSettings() { ProjectSettingsState().editorSettings.reset(); }

bool FyrnCommonProjectSettings::HasSubFolder(const std::string& path) {
    // A plain, case-sensitive text search at any position: "C:/game/Assets/Models/a.fbx" matches
    // "Assets/Models".
    for (const std::string& folder : GetEditorSettings().subFoldersToCheck)
        if (path.find(folder) != std::string::npos) return true;
    return false;
}

void FyrnCommonProjectSettings::LoadSettingsFromJson() { testSettingsToView = GetEditorSettings(); }

bool FyrnCommonProjectSettings::SaveSettingsToJson() {
    // The cache changes before the write, so the new settings apply in this run even when false is
    // returned.
    ProjectSettingsState().editorSettings = testSettingsToView;
    return WriteFile(EditorSettingsFile(), PrettyJson(testSettingsToView));
}

}  // namespace FYRNCommon::CommonSettings
