#pragma once
// FirstAidKitUseController: whether a first-aid kit can be used now: the
// current level's player character (the level manager's current level) has
// a health component, is alive and is hurt (health factor below 1). False
// when there is no level manager, no current level, no player character or
// no health component.
namespace Inventory {

class FirstAidKitUseController {
public:
    static bool CanUseAidKit();
};

}  // namespace Inventory
