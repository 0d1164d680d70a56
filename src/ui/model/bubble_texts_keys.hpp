#pragma once
// BubbleTextsKeys: the settings of the speech-bubble texts: per key, its
// text and the delay before its bubble opens. Every key begins with
// "bubble_" (KEY_PREFIX); the content tests hold the sample texts to it.
// titleEditorPath only groups the entries for authors.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"

namespace UI {

struct BubbleTextsKeysData {
    std::string titleEditorPath;
    std::string key;
    float delay = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(BubbleTextsKeysData, (), (titleEditorPath, key, delay, text))

class BubbleTextsKeys : public FyrnCommon::Singleton::SettingsAssetSingleton<BubbleTextsKeys> {
public:
    static constexpr const char* KEY_PREFIX = "bubble_";

    std::vector<BubbleTextsKeysData> bubbleTextsKeysData;

    // The first entry of `key`: true with its text and delay, else false
    // with an empty text and 0.
    bool TryGetBubbleData(const std::string& key, std::string& text, float& delay) const;

    BOOST_DESCRIBE_CLASS(BubbleTextsKeys, (), (bubbleTextsKeysData), (), ())
};

}  // namespace UI
