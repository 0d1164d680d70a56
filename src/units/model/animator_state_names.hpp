/*
 * Defines the state names as compile-time strings, groups them in one array per layer, and offers
 * one function that turns a name into the integer hash by which the animator code compares states.
 * A state is matched by that hash alone, so a name here has to equal the name in the controller
 * exactly.
 */
#pragma once
// The animator state names the unit animation states play. Every unit
// controller has them on layer 0; the legs layer (1) has the idle and
// walking ones. Their hashes are computed at compile time
// (Engine::Animator::StringToHash).
#include <array>
#include <string_view>

#include "platform/animation/animator.hpp"

namespace Units::AnimatorStateNames {

// A new name must also go into AllStates and raise its size of 37. Too many entries fail to
// compile, but a size larger than the entries given compiles and leaves empty names at the end.
inline constexpr std::string_view Idle = "Idle";
// Not in LegsStates, so the legs layer has the plain idle but no extended one.
inline constexpr std::string_view IdleExtended = "IdleExtended";
inline constexpr std::string_view PrepareFightIdle = "PrepareFightIdle";
inline constexpr std::string_view Walking = "Walking";
inline constexpr std::string_view PrepareFightWalking = "PrepareFightWalking";
// From here to the end of the names the states belong to layer 0 only.
inline constexpr std::string_view ChangeWeapon = "ChangeWeapon";
inline constexpr std::string_view TakeWeapon = "TakeWeapon";
inline constexpr std::string_view Interact = "Interact";
inline constexpr std::string_view DropAnimation = "DropAnimation";
inline constexpr std::string_view Speaking = "Speaking";
// The matching AnimationType value is called ZombieEating; state names and enum names differ in
// places, so one cannot be derived from the other.
inline constexpr std::string_view Eating = "Eating";
inline constexpr std::string_view DiggingOut = "DiggingOut";
inline constexpr std::string_view Healing = "Healing";
inline constexpr std::string_view GetOutOfCloset = "GetOutOfCloset";
inline constexpr std::string_view StunFlying = "StunFlying";
inline constexpr std::string_view StunFlyingExit = "StunFlyingExit";
inline constexpr std::string_view StunMovement = "StunMovement";
inline constexpr std::string_view SitDownLaying = "SitDownLaying";
inline constexpr std::string_view Laying = "Laying";
inline constexpr std::string_view StandUpLaying = "StandUpLaying";
// The four dash states correspond to the four transitions of DashStateInfo: enter, idle, move and
// exit.
inline constexpr std::string_view DashEnter = "DashEnter";
inline constexpr std::string_view DashIdle = "DashIdle";
inline constexpr std::string_view DashMove = "DashMove";
inline constexpr std::string_view DashExit = "DashExit";
inline constexpr std::string_view ShowFromBack = "ShowFromBack";
inline constexpr std::string_view TakeDamage = "TakeDamage";
inline constexpr std::string_view DoctorCooking = "DoctorCooking";
// The attack states are nine numbered ones and a critical one, ten of the 37 names.
inline constexpr std::string_view FirstAttack = "FirstAttack";
inline constexpr std::string_view SecondAttack = "SecondAttack";
inline constexpr std::string_view ThirdAttack = "ThirdAttack";
inline constexpr std::string_view FourthAttack = "FourthAttack";
inline constexpr std::string_view FifthAttack = "FifthAttack";
inline constexpr std::string_view SixthAttack = "SixthAttack";
inline constexpr std::string_view SeventhAttack = "SeventhAttack";
inline constexpr std::string_view EighthAttack = "EighthAttack";
inline constexpr std::string_view NinthAttack = "NinthAttack";
inline constexpr std::string_view CriticalAttack = "CriticalAttack";

// Every name above: the states of layer 0.
inline constexpr std::array<std::string_view, 37> AllStates = {
    Idle,           IdleExtended,  PrepareFightIdle, Walking,        PrepareFightWalking,
    ChangeWeapon,   TakeWeapon,    Interact,         DropAnimation,  Speaking,
    Eating,         DiggingOut,    Healing,          GetOutOfCloset, StunFlying,
    StunFlyingExit, StunMovement,  SitDownLaying,    Laying,         StandUpLaying,
    DashEnter,      DashIdle,      DashMove,         DashExit,       ShowFromBack,
    TakeDamage,     DoctorCooking, FirstAttack,      SecondAttack,   ThirdAttack,
    FourthAttack,   FifthAttack,   SixthAttack,      SeventhAttack,  EighthAttack,
    NinthAttack,    CriticalAttack};
// The states of the legs layer.
inline constexpr std::array<std::string_view, 4> LegsStates = {Idle, PrepareFightIdle, Walking, PrepareFightWalking};

// Being constexpr, it can give constants for a fixed name and still accepts a name known only at
// run time. The names carry no layer prefix, so the result is meant to match a state's short name
// hash.
constexpr int Hash(std::string_view name) { return Engine::Animator::StringToHash(name); }

}  // namespace Units::AnimatorStateNames
