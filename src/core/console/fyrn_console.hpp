#pragma once
// FyrnConsole: the in-game console. Only its start hook is here: the
// console and its log capture come with their own work; until then the hook
// does nothing.
namespace FyrnCommon::Console {

class FyrnConsole {
public:
    // The earliest start hook, before every other.
    static void Initialize() {}
};

}  // namespace FyrnCommon::Console
