#pragma once
// External links: addresses handed to the device's browser or store
// application, and the game's own pages, which are settings of the build.
//
// OpenURL takes an absolute address of the schemes http, https, market
// (the Android store) or itms-apps (the iOS store); anything else (an
// empty text, a file or script address, a relative path) is refused with
// one error and opens nothing, since the addresses come from content and
// build settings. Headless an accepted address is only recorded, in order;
// a reset forgets them.
//
// The game's pages are CMake cache variables (src/platform/CMakeLists.txt),
// never written in the code: HF_STORE_PAGE_URL, the game's page in the
// store (a placeholder page by default; release builds pass the real one),
// and HF_SOCIAL_PAGE_URLS, the social network pages as "Name=address"
// pairs separated by ";" (none by default).
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ExternalLinks {
public:
    // Returns whether the address was accepted.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    static std::string StorePage();
    // The build's page of a social network by its name (exact match), or an
    // empty text when the build has none.
    static std::string SocialPage(std::string_view network);
};

}  // namespace Engine
