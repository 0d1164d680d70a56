#pragma once
// AnimatorStateInfo: what an animator tells of a state instance of a layer:
// its full path hash ("<layer>.<state>"), its short name hash, its
// normalized time (the integer part counts completed loops) and the length
// in seconds of the clip playing in it. All zero for no state.
namespace Engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
};

}  // namespace Engine
