#pragma once
// FontManager: the fonts by language. Only its start hook is here: the
// manager (which waits for the SDK's language, then sets the fonts) comes
// with its own work; until then the hook does nothing.
namespace Core {

class FontManager {
public:
    // A start hook, run before the first scene loads.
    static void Initialize() {}
};

}  // namespace Core
