#pragma once
// CartoonHelper: the intro cartoon's static flag. Only its teardown is here:
// the cartoon comes with the progression; until then the flag stays clear.
namespace Progression {

class CartoonHelper {
public:
    // Clears the static flag.
    static void Dispose() {}
};

}  // namespace Progression
