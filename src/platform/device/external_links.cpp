/*
 * Checks addresses before accepting them and finds the game's own pages in text fixed at build
 * time. OpenURL takes an address only if it starts with a listed scheme and has no control
 * characters; an accepted one is added to a list, which a reset empties, and logged.
 */
#include "platform/device/external_links.hpp"

#include <array>

#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

// Supplied with the build (src/platform/CMakeLists.txt).
#ifndef HF_STORE_PAGE_URL
#error "the build supplies the game's store page"
#endif
#ifndef HF_SOCIAL_PAGE_URLS
#error "the build supplies the game's social pages"
#endif

namespace Engine {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    static const bool registered = StaticReset::Register([] { opened.clear(); });
    (void)registered;
    return opened;
}

bool HasAllowedScheme(std::string_view url) {
    constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "itms-apps://"};
    for (std::string_view scheme : kSchemes)
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

bool HasControlCharacters(std::string_view url) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would count as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

bool ExternalLinks::OpenURL(std::string_view url) {
    if (!HasAllowedScheme(url) || HasControlCharacters(url)) {
        Log::Error(url.empty() ? std::string("ExternalLinks: no address to open")
                               : "ExternalLinks: refused to open an address that is no http, https or store link");
        return false;
    }
    Opened().emplace_back(url);
    Log::Info("ExternalLinks: opened " + Log::Printable(url));
    return true;
}

const std::vector<std::string>& ExternalLinks::OpenedUrls() { return Opened(); }

std::string ExternalLinks::StorePage() { return HF_STORE_PAGE_URL; }

std::string ExternalLinks::SocialPage(std::string_view network) {
    // The text has the form name=address;name=address. From "a=u?x=1;b=v" the network a gives
    // "u?x=1", since only the first = splits a pair; an address therefore cannot hold a semicolon.
    std::string_view pairs = HF_SOCIAL_PAGE_URLS;
    while (!pairs.empty()) {
        std::size_t end = pairs.find(';');
        std::string_view pair = pairs.substr(0, end);
        pairs = end == std::string_view::npos ? std::string_view{} : pairs.substr(end + 1);
        std::size_t eq = pair.find('=');
        if (eq != std::string_view::npos && pair.substr(0, eq) == network) return std::string(pair.substr(eq + 1));
    }
    return {};
}

}  // namespace Engine
