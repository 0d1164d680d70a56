/*
 * Clears the list before looking for a manager, so no stale texts remain, and moves the new texts
 * out of the temporary result instead of copying them.
 */
#include "combat/modificators/modificators_debugger.hpp"

#ifdef HF_DEVELOPER_TOOLS
#include "combat/modificators/modificators_manager.hpp"
#include "units/base_object.hpp"

namespace Combat {

void ModificatorsDebugger::LateUpdate() {
    modificatorsOnUnitDebugInfo.clear();
    if (!ModificatorsManager::IsInstanceExist()) return;
    for (auto& [unit, text] : ModificatorsManager::Instance().GetDebugModificatorInfo())
        modificatorsOnUnitDebugInfo.push_back(DebugInfo{unit, std::move(text)});
}

}  // namespace Combat
#endif
