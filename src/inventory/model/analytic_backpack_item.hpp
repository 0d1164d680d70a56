#pragma once
// AnalyticBackpackItem: an item as the analytics catalogue reads it (its
// key, amount and item type), over an item that outlives the call.
#include <string>

#include "inventory/model/i_backpack_item.hpp"
#include "persistence/analytics/analytic_objects.hpp"

namespace Inventory {

class AnalyticBackpackItem : public Persistence::IAnalyticItem {
public:
    explicit AnalyticBackpackItem(const IBackpackItem& item) : item_(item) {}
    std::string Key() const override { return item_.Key(); }
    int Amount() const override { return item_.Amount(); }
    Persistence::SnakeCaseEnum AnalyticItemType() const override { return item_.BackpackItemType(); }

private:
    const IBackpackItem& item_;
};

}  // namespace Inventory
