#pragma once
// CartoonHelper: the intro cartoon's static flag, set when the intro
// cartoon was shown in this run (the first level after it wakes the player
// up). Dispose clears it.
namespace Progression {

class CartoonHelper {
public:
    static inline bool isCartoonShown = false;

    static void Dispose() { isCartoonShown = false; }
};

}  // namespace Progression
