#pragma once
// CurrentLevelKey: the key of the level now running, as units find it (the
// start-up connects the level runtime's); "" without a source or a level.
#include <functional>
#include <string>

namespace Units {

class CurrentLevelKey {
public:
    static void SetSource(std::function<std::string()> source);
    static std::string Get();
};

}  // namespace Units
