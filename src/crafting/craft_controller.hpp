#pragma once
// CraftController: the craft flow. Only its start-up and teardown are here
// (Initialize starts to follow the player storage and takes the saved
// crafted items; Dispose stops): the crafting comes with its own work.
namespace Crafting {

class CraftController {
public:
    static void Initialize();
    static void Dispose();
    static bool IsInitialized();
};

}  // namespace Crafting
