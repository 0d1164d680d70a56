/*
 * Forwards the shared name formatting to the common string helper, keeping no state.
 */
#include "inventory/model/item_ui_data.hpp"

#include "core/extensions/string_extensions.hpp"

namespace Inventory {

std::string IBackpackUiItemData::ToPascalCaseName(const std::string& name) {
    return FyrnCommon::Extensions::StringExtensions::ToPascalCaseWithSpace(name);
}

}  // namespace Inventory
