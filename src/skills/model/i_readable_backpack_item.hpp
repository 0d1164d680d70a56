#pragma once
// IReadableBackpackItem: an item the player reads (spell books): whether it
// can be read now, and the reading with its context ("backpack" or
// "chest"), which tells whether it was read.
#include <string>

namespace Skills {

class IReadableBackpackItem {
public:
    virtual ~IReadableBackpackItem() = default;
    virtual bool CanBeRead() const = 0;
    virtual bool TryRead(const std::string& context) = 0;
};

}  // namespace Skills
