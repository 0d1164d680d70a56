#include "ui/popups/item_popup_info.hpp"

#include <map>

#include "core/logging/custom_debug.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace UI {

namespace {

std::map<Inventory::BackpackItemType, ItemPopupInfo::ContentFiller>& Fillers() {
    static std::map<Inventory::BackpackItemType, ItemPopupInfo::ContentFiller> fillers;
    static const bool registered = Engine::StaticReset::Register([] { fillers.clear(); });
    (void)registered;
    return fillers;
}

}  // namespace

ItemPopupInfo::ItemPopupInfo(const Inventory::IBackpackItem& item) : key(item.Key()) {
    if (const Inventory::IBackpackUiItemData* uiData = item.BackpackUiItemData()) {
        name = uiData->Name();
        description = uiData->GetDescription(&item);
    }
    auto it = Fillers().find(item.BackpackItemType());
    if (it != Fillers().end() && it->second) it->second(item, *this);
}

std::shared_ptr<const ItemPopupInfo> ItemPopupInfo::Create(const std::string& itemKey) {
    std::shared_ptr<Inventory::IBackpackItem> item = Inventory::ItemsFactory::CreateBackPackItem(itemKey, 1, "", false);
    if (!item) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("No item " + Engine::Log::Printable(itemKey) +
                                                                  " to show an info popup of");
        return nullptr;
    }
    return std::make_shared<const ItemPopupInfo>(*item);
}

std::shared_ptr<const ItemPopupInfo> ItemPopupInfo::Create(const Inventory::ItemData& itemData) {
    std::shared_ptr<Inventory::IBackpackItem> item = Inventory::ItemsFactory::CreateBackPackItem(itemData);
    if (!item) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("No item to show an info popup of");
        return nullptr;
    }
    return std::make_shared<const ItemPopupInfo>(*item);
}

void ItemPopupInfo::SetContentFiller(Inventory::BackpackItemType type, ContentFiller filler) {
    if (filler)
        Fillers()[type] = std::move(filler);
    else
        Fillers().erase(type);
}

}  // namespace UI
