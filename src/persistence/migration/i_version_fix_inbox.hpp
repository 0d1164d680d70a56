#pragma once
// IVersionFixInbox: what the hand-over of waiting replacement items needs of
// the inbox manager.
#include <string>

namespace Persistence {

class IVersionFixInbox {
public:
    virtual ~IVersionFixInbox() = default;
    virtual void AddItem(const std::string& itemKey, int amount, const std::string& analyticEventPlacement) = 0;
};

}  // namespace Persistence
