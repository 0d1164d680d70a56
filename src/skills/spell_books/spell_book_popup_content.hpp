#pragma once
// The spell-book kind's part of an item info popup: the title
// "<CATEGORY>: <book name> (LVL <level>)" (the spell category's view name in
// capitals) and the spells popup template of the skills view configuration,
// both from the skills data bound in the scene's or the application's
// container. Without skills data or without a view of the book's category
// the title is "<book name> (LVL <level>)" (the lookup logs its error) and
// the default popup is used. ItemPopupInfo adds it for
// BackpackItemType::SpellBook.
namespace Inventory {
class IBackpackItem;
}
namespace UI {
class ItemPopupInfo;
}

namespace Skills {

class ISkillsViewConfig;

void FillSpellBookPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info);
// The same with the given skills view configuration (none: as above).
void FillSpellBookPopupInfo(const Inventory::IBackpackItem& item, const ISkillsViewConfig* config,
                            UI::ItemPopupInfo& info);

}  // namespace Skills
