/*
 * Forwards both calls to the debug savings, so no copy of the flag is held here to go stale.
 */
#include "core/runtime/visual/blood_object.hpp"

#include "persistence/model/debug_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Core {

bool BloodObject::IsBloodEnabled() { return Persistence::SaveManager::DebugSavings().IsBloodEnabled(); }
void BloodObject::SetIsBloodEnabled(bool value) { Persistence::SaveManager::DebugSavings().SetIsBloodEnabled(value); }

}  // namespace Core
