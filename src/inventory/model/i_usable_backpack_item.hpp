#pragma once
// IUsableBackpackItem: an item that is used rather than worn (first-aid
// kits). The item reports through the callback, possibly frames later,
// whether the use succeeded; it does not take the used piece away itself.
#include <functional>

namespace Inventory {

class IUsableBackpackItem {
public:
    using UseCallback = std::function<void(bool isSucceeded)>;

    virtual ~IUsableBackpackItem() = default;
    virtual void Use(UseCallback callback) = 0;
};

}  // namespace Inventory
