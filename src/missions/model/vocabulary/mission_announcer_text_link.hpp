#pragma once
// MissionAnnouncerTextLink: a link to an announcer text by its key, as the
// shared settings records hold it. A source set with SetTextSource resolves
// keys; without one, and for an empty key, a link has no text.
#include <boost/describe/class.hpp>
#include <functional>
#include <optional>
#include <string>

namespace Missions {

class MissionAnnouncerTextLink {
public:
    using TextSource = std::function<std::optional<std::string>(const std::string& key)>;

    std::string key;

    // The linked text; none when the key is empty or names no text.
    std::optional<std::string> Text() const;
    MissionAnnouncerTextLink Clone() const { return *this; }

    static void SetTextSource(TextSource source);

    BOOST_DESCRIBE_CLASS(MissionAnnouncerTextLink, (), (key), (), ())
};

}  // namespace Missions
