/*
 * Reads and writes the blood switch straight through the debug savings, so no second copy is kept
 * here.
 */
#include "ui/visual/blood_object.hpp"

#include "persistence/saving/save_manager.hpp"
#include "persistence/saving/savings/debug_savings.hpp"

namespace Core {

bool BloodObject::IsBloodEnabled() { return Persistence::SaveManager::DebugSavings().IsBloodEnabled(); }
void BloodObject::SetIsBloodEnabled(bool value) { Persistence::SaveManager::DebugSavings().SetIsBloodEnabled(value); }

}  // namespace Core
