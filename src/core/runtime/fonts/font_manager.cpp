/*
 * Creates the font manager once the SDK is ready, and keeps the main font's fallback list in step
 * with the current language. A worker thread polls for the SDK and sets a flag; a routine watching
 * that flag then creates the manager, whose Awake puts the language's font in front of the other
 * fallbacks. The main font asset holds that list, so OnDestroy takes the added font out again.
 */
#include "core/runtime/fonts/font_manager.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stop_token>
#include <string_view>
#include <thread>

#include "core/application/fyrn_app.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/singleton/singleton_default_objects.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/async/task.hpp"
#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::Fonts {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// The start-up wait: the worker sets `ready`, which the main thread's
// routine watches each frame. The worker is declared last, so that at the
// end of the process it is joined before the flag goes.
struct WaitState {
    // The only field the worker thread writes; the others are left to the code that starts and
    // stops the wait.
    std::atomic<bool> ready{false};
    Engine::Task<void> routine;
    bool waiting = false;
    std::jthread worker;

    // The order matters. The routine is cancelled first, so it cannot act on the flag any more,
    // and the worker is joined before the flag is cleared, or it could set it again afterwards.
    // The join may last about one poll interval, as a sleeping worker sees the stop request only
    // when it wakes.
    void Stop() {
        routine.Cancel();
        if (worker.joinable()) {
            worker.request_stop();
            worker.join();
        }
        ready = false;
        waiting = false;
    }
};

WaitState& Wait() {
    static WaitState state;
    static const bool registered = Engine::StaticReset::Register([] { state.Stop(); });
    (void)registered;
    return state;
}

void CreateFromDefaultList() {
    // Without a default object for the manager nothing is created. Instance() is called for its
    // effect; the result is not needed.
    if (FyrnCommon::Singleton::SingletonDefaultObjects::GetObject<FontManager>().first != nullptr)
        FontManager::Instance();
}

Engine::Task<void> WaitThenCreate() {
    // The acquire load pairs with the worker's release store, so what the worker saw before
    // setting the flag is visible here.
    co_await Engine::WaitUntil([] { return Wait().ready.load(std::memory_order_acquire); });
    WaitState& state = Wait();
    // The worker returns right after setting the flag, so this join is brief.
    if (state.worker.joinable()) state.worker.join();
    state.waiting = false;
    CreateFromDefaultList();
}

// Compares whole path parts: "a/../b" is refused although it ends up inside, while "a..b" passes.
// The root name check also covers a Windows path such as "C:font", which has a drive but is not
// absolute.
bool LeavesContentFolder(const std::string& path) {
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return true;
    return std::any_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

void FontManager::Initialize() {
    WaitState& state = Wait();
    if (state.waiting) return;
    // Clears what a finished wait left behind. A flag still true from it would let the new routine
    // go on before the worker has asked.
    state.Stop();
    state.waiting = true;
    std::atomic<bool>* ready = &state.ready;
    state.worker = std::jthread([ready](std::stop_token stop) {
        while (!stop.stop_requested()) {
            if (Persistence::ApiService::IsInitializedOnAnyThread()) {
                ready->store(true, std::memory_order_release);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(SDK_POLL_MILLISECONDS));
        }
    });
    state.routine = WaitThenCreate();
}

bool FontManager::IsWaitingForSdk() { return Wait().waiting; }

// The order counts: UpdateFontByLanguage takes no language but reads the SDK's current one, so the
// service is told first. The instance check keeps a language change from creating a manager.
void FontManager::ChangeLanguage(FyrnLanguage language) {
    FyrnApplication::FyrnApp::SetNewLanguage(language);
    if (Persistence::ApiService* api = Persistence::ApiService::Instance()) api->ChangeLanguage(language);
    CustomDebug::Log("Language changed on " + std::string(Engine::EnumName(language)));
    if (IsInstanceExist()) Instance()->UpdateFontByLanguage();
}

// Prefix and extension are each cut only when present, so a path already in content form comes
// back unchanged.
std::string FontManager::ContentPathOf(const std::string& fontPath) {
    std::string_view path = fontPath;
    const std::string_view prefix = ASSET_PRE_PATH;
    const std::string_view extension = ASSET_EXTENSION;
    if (path.starts_with(prefix)) path.remove_prefix(prefix.size());
    if (path.ends_with(extension)) path.remove_suffix(extension.size());
    return std::string(path);
}

// Returns null for each failure after logging one error, and the caller then goes on without an
// override. The folder check runs on the shortened path, the one that is loaded, while messages
// show the path as configured. An empty path is never loaded and ends in the "names no font"
// error.
Engine::UI::FontAsset* FontManager::LoadOverride(const OverridenFontInfo& info) const {
    const std::string path = ContentPathOf(info.fontPath);
    const std::string shown = Engine::Log::Printable(info.fontPath);
    if (LeavesContentFolder(path)) {
        CustomDebug::LogError("FontManager: the font path " + shown + " leaves the content folder; override skipped");
        return nullptr;
    }
    Engine::UI::FontAsset* font = nullptr;
    if (!path.empty()) {
        try {
            font = Engine::UI::FontAsset::Load(path);
        } catch (const Engine::ContentError& e) {
            CustomDebug::LogError("FontManager: the font " + shown + " could not be read: " + e.what());
            return nullptr;
        }
    }
    if (font == nullptr)
        CustomDebug::LogError("FontManager: the font path " + shown + " names no font; override skipped");
    return font;
}

void FontManager::UpdateFontByLanguage() {
    const NuvoKit::NuvoKitLanguage language = NuvoKit::NuvoKitSdk::getCurrentLanguage();
    CustomDebug::Log("Selected language: " + std::string(Engine::EnumName(language)));
    Engine::UI::FontAsset* main = mainFont.Get();
    if (main == nullptr) {
        CustomDebug::LogError("FontManager: no main font to set the fallbacks of");
        return;
    }
    // The old list is copied, then rebuilt with the language font first. With fallbacks A, B, C
    // and language font B the result is B, A, C: the loop skips B so that it is not listed twice.
    // Without a language font all three return in their old order.
    std::vector<Engine::Ref<Engine::UI::FontAsset>> copied = main->fallbackFontAssetTable;
    main->fallbackFontAssetTable.clear();
    // If a language is listed twice, the first entry wins.
    auto found = std::find_if(overridenFontsInfo.begin(), overridenFontsInfo.end(),
                              [language](const OverridenFontInfo& info) { return info.systemLanguage == language; });
    Engine::UI::FontAsset* languageFont = found != overridenFontsInfo.end() ? LoadOverride(*found) : nullptr;
    if (languageFont != nullptr) {
        main->fallbackFontAssetTable.emplace_back(languageFont);
        addedFont = Engine::Ref<Engine::UI::FontAsset>(languageFont);
    }
    for (const Engine::Ref<Engine::UI::FontAsset>& font : copied)
        if (languageFont == nullptr || font.Get() != languageFont) main->fallbackFontAssetTable.push_back(font);
}

void FontManager::Awake() { UpdateFontByLanguage(); }

void FontManager::OnDestroy() {
    Engine::UI::FontAsset* main = mainFont.Get();
    Engine::UI::FontAsset* added = addedFont.Get();
    // Nothing to undo when no override was ever loaded or the main font is gone.
    if (main == nullptr || added == nullptr) return;
    auto& list = main->fallbackFontAssetTable;
    auto it = std::find_if(list.begin(), list.end(),
                           [added](const Engine::Ref<Engine::UI::FontAsset>& f) { return f.Get() == added; });
    if (it != list.end()) list.erase(it);
}

}  // namespace FyrnCommon::Fonts
