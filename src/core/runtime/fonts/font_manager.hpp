#pragma once
// FontManager: the fonts by language (a scene singleton). It puts the font
// of the player's language first in the fallback list of the game's main
// text font, so that texts in scripts the main font lacks still render.
//
// Initialize, a start hook, starts a worker thread that waits until the
// service facade exists and reports the SDK initialised (polling with a
// short sleep, through ApiService::IsInitializedOnAnyThread). Back on the
// main thread, when the default-objects asset lists a FontManager template,
// the manager is created from it; otherwise nothing is created.
//
// UpdateFontByLanguage (run when the manager is created and by
// ChangeLanguage) logs "Selected language: <name>" for the SDK's current
// language, copies and clears the main font's fallback list, puts first the
// font of the first override of that language (its fontPath without the
// leading "Assets/Resources/" and the trailing ".asset", loaded as a font
// asset from the content folder) and remembers it as the added font, and
// appends the copied entries in their order. So the language font always
// comes first; a font added by an earlier update stays among the copied
// entries, and the added font is not listed twice. An override whose path
// leaves the content folder (absolute, or with ".."), or names no font, is
// skipped with one error line; the list is then as it was. When the
// manager is destroyed its added font leaves the main font's list.
//
// ChangeLanguage stores the application language, tells the facade, logs
// "Language changed on <name>" and updates the fonts of the manager when
// one exists.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/application/fyrn_language.hpp"
#include "core/singleton/singleton.hpp"
#include "platform/object/object.hpp"
#include "platform/sdk/nuvokit_language.hpp"
#include "platform/ui/font_asset.hpp"

namespace FyrnCommon::Fonts {

struct OverridenFontInfo {
    NuvoKit::NuvoKitLanguage systemLanguage = NuvoKit::NuvoKitLanguage::English;
    std::string fontPath;
};
BOOST_DESCRIBE_STRUCT(OverridenFontInfo, (), (systemLanguage, fontPath))

class FontManager : public FyrnCommon::Singleton::Singleton<FontManager> {
public:
    static constexpr const char* ASSET_PRE_PATH = "Assets/Resources/";
    static constexpr const char* ASSET_EXTENSION = ".asset";
    // How long the waiting worker sleeps between two looks at the facade.
    static constexpr int SDK_POLL_MILLISECONDS = 2;

    Engine::Ref<Engine::UI::FontAsset> mainFont;
    std::vector<OverridenFontInfo> overridenFontsInfo;
    bool isNeedClearCharactersForMainAssetInPrebuild = false;

    static void Initialize();
    static void ChangeLanguage(FyrnLanguage language);
    // Whether the start-up wait is still running.
    static bool IsWaitingForSdk();

    // The content path of a font path: the prefix dropped only at the
    // start and the extension only at the end.
    static std::string ContentPathOf(const std::string& fontPath);

    Engine::UI::FontAsset* MainFont() const { return mainFont.Get(); }
    const std::vector<OverridenFontInfo>& OverridenFontInfos() const { return overridenFontsInfo; }
    bool IsNeedClearCharactersForMainAssetInPrebuild() const { return isNeedClearCharactersForMainAssetInPrebuild; }
    Engine::UI::FontAsset* AddedFont() const { return addedFont.Get(); }

    void UpdateFontByLanguage();

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(FontManager, (), (mainFont, overridenFontsInfo, isNeedClearCharactersForMainAssetInPrebuild),
                         (), ())

private:
    Engine::UI::FontAsset* LoadOverride(const OverridenFontInfo& info) const;

    Engine::Ref<Engine::UI::FontAsset> addedFont;
};

}  // namespace FyrnCommon::Fonts
