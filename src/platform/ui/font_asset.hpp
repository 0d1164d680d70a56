#pragma once
// FontAsset: a font of the text renderer, authored as settings/<path>.json
// of type "Engine.UI.FontAsset". `fontFile` is its font file relative to the
// content folder (for example "fonts/NotoSans.ttf"), which a drawing front
// end may read; headless it is never read, and every font has the same
// metrics (text.hpp). `fallbackFontAssetTable` lists the fonts asked, in
// order, for a character this one lacks; the game edits the list at run
// time.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Engine::UI {

class FontAsset : public SettingsAsset {
public:
    std::string fontFile;
    std::vector<Ref<FontAsset>> fallbackFontAssetTable;

    // The font asset at settings/<path>.json, loaded once; null when there
    // is none or the asset is no font. Throws ContentError for a path that
    // leaves the content folder and for a malformed file.
    static FontAsset* Load(const std::string& path);

    BOOST_DESCRIBE_CLASS(FontAsset, (), (fontFile, fallbackFontAssetTable), (), ())
};

}  // namespace Engine::UI
