#pragma once
// CurrentLevelCharacter: the player character of the level now running,
// as units find it (the level runtime connects the source at start-up);
// none without a source or a level.
#include <functional>

namespace Units {

class BaseObject;

class CurrentLevelCharacter {
public:
    static void SetSource(std::function<BaseObject*()> source);
    static BaseObject* Get();
};

}  // namespace Units
