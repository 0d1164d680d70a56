/*
 * Ties the windows and HUD pieces of this folder to the text names under which the component
 * registry knows them. The work is one flat run of RegisterComponent calls, each pairing a C++
 * type with a string written out by hand. Nothing is kept here: the pairs live in the registry,
 * and RegisterWindowsTypes is the single way in.
 */
#include "windows/windows_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/text_with_underlay.hpp"
#include "ui/widgets/ui_timer.hpp"
#include "windows/backpack/plain_backpack_window.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"
#include "windows/backpack/simple_backpack_slot.hpp"
#include "windows/death_windows.hpp"
#include "windows/dps_calculator_window.hpp"
#include "windows/enter_code_window.hpp"
#include "windows/floating_joystick.hpp"
#include "windows/hud_components.hpp"
#include "windows/level_map_element.hpp"
#include "windows/note_window.hpp"
#include "windows/player_preview_window.hpp"
#include "windows/settings_window.hpp"
#include "windows/sound_settings_button.hpp"
#include "windows/unlock_with_items_object_view.hpp"

namespace Windows {

// The string is not derived from the class, so renaming a class leaves its registered name as it
// was, while editing the string changes the name the type is found by. A name is known only once
// its line has run.
void RegisterWindowsTypes() {
    Engine::RegisterComponent<Windows::SettingsWindow>("Windows.SettingsWindow");
    Engine::RegisterComponent<Windows::EnterCodeWindow>("Windows.EnterCodeWindow");
    Engine::RegisterComponent<Windows::UnlockWithItemsObjectView>("Windows.UnlockWithItemsObjectView");
    Engine::RegisterComponent<Windows::LevelMapElement>("Windows.LevelMapElement");
    Engine::RegisterComponent<Windows::DpsCalculatorWindow>("Windows.DpsCalculatorWindow");
    Engine::RegisterComponent<Windows::PlayerPreviewWindow>("Windows.PlayerPreviewWindow");
    Engine::RegisterComponent<Windows::NoteWindow>("Windows.NoteWindow");
    Engine::RegisterComponent<Windows::PlainChestLootWindow>("Windows.PlainChestLootWindow");
    Engine::RegisterComponent<Windows::PlainBackpackWindow>("Windows.PlainBackpackWindow");
    Engine::RegisterComponent<Windows::SimpleBackpackSlot>("Windows.SimpleBackpackSlot");
    Engine::RegisterComponent<Windows::BackgroundMusicSettingsButton>("Windows.BackgroundMusicSettingsButton");
    Engine::RegisterComponent<Windows::GameSoundsSettingsButton>("Windows.GameSoundsSettingsButton");
    Engine::RegisterComponent<Windows::MissionPointersPanel>("Windows.MissionPointersPanel");
    Engine::RegisterComponent<Windows::SuperHitButton>("Windows.SuperHitButton");
    Engine::RegisterComponent<Windows::WeaponHolsterView>("Windows.WeaponHolsterView");
    Engine::RegisterComponent<Windows::WeaponHolsterSlot>("Windows.WeaponHolsterSlot");
    // A derived slot needs its own entry although WeaponHolsterSlot is registered just above: the
    // two types are told apart by name, and the crafted one overrides Serves.
    Engine::RegisterComponent<Windows::CraftedWeaponHolsterSlot>("Windows.CraftedWeaponHolsterSlot");
    Engine::RegisterComponent<Windows::UseHealItemButton>("Windows.UseHealItemButton");
    // From here on the types are written without Windows::, which resolves to the same namespace;
    // the strings still carry the full prefix.
    Engine::RegisterComponent<FloatingJoystick>("Windows.FloatingJoystick");
    Engine::RegisterComponent<ReviveWindow>("Windows.ReviveWindow");
    Engine::RegisterComponent<NewReviveWindow>("Windows.NewReviveWindow");
    Engine::RegisterComponent<DeathWindow>("Windows.DeathWindow");
    Engine::RegisterComponent<NewDeathWindow>("Windows.NewDeathWindow");
    Engine::RegisterComponent<DeathPointerWindow>("Windows.DeathPointerWindow");
    Engine::RegisterComponent<ReviveCountResetTimer>("Windows.ReviveCountResetTimer");
    Engine::RegisterComponent<AimPointer>("Windows.AimPointer");
}

}  // namespace Windows
