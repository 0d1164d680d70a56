#pragma once
// ISaveKeysContainer: an object that holds further save-key objects (the
// level's save-key check walks into it).
#include <vector>

#include "level/model/level_save_object.hpp"

namespace Level {

class ISaveKeysContainer {
public:
    virtual ~ISaveKeysContainer() = default;
    virtual std::vector<ISaveKeyObject*> GetObjects() = 0;
};

}  // namespace Level
