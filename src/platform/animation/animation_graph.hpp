#pragma once
// AnimationGraph: an animator's graph of playables, for what its controller
// does not author: playing another controller beside it and blending the
// two. Every animator has one (Animator::graph()), empty at first, and it
// dies with the animator.
//
// Headless, like the animator itself, the graph evaluates no pose: it keeps
// its nodes, their connections and their input weights, so that game code
// can build a blend, weigh it and take it down again, and tests can read
// it. The animator's own states step as before, whatever the graph holds.
//
// Nodes (playables):
//   controller player   plays a runtime animator controller;
//   mixer               a fixed number of inputs, each holding a source
//                       playable (or none) and a weight (0 at creation).
// Outputs: named, each with one source playable (none at creation).
//
// Handles are plain values that read as invalid once their node is
// destroyed (a destroyed slot is never given out again under the same
// handle). Connecting a source to a mixer input replaces what the input
// held; connecting an invalid source empties the input. Destroying a
// playable empties every mixer input and output that held it.
//
// Errors: a request naming an invalid handle, an input out of range, or a
// playable as its own source is logged and changes nothing; reads of such
// handles give none, 0 and false without a log.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/object.hpp"

namespace Engine {

class RuntimeAnimatorController;

struct PlayableHandle {
    int index = -1;
    int generation = 0;
    bool operator==(const PlayableHandle&) const = default;
};

struct PlayableOutputHandle {
    int index = -1;
    int generation = 0;
    bool operator==(const PlayableOutputHandle&) const = default;
};

enum class PlayableKind { None, ControllerPlayer, Mixer };

class AnimationGraph {
public:
    AnimationGraph() = default;
    AnimationGraph(const AnimationGraph&) = delete;
    AnimationGraph& operator=(const AnimationGraph&) = delete;

    PlayableHandle CreateControllerPlayable(RuntimeAnimatorController* controller);
    PlayableHandle CreateMixerPlayable(int inputCount);
    void DestroyPlayable(PlayableHandle playable);
    bool IsValid(PlayableHandle playable) const { return Node(playable) != nullptr; }
    PlayableKind GetKind(PlayableHandle playable) const;
    // The controller a controller player plays (null for others).
    RuntimeAnimatorController* GetController(PlayableHandle playable) const;

    int GetInputCount(PlayableHandle playable) const;
    PlayableHandle GetInput(PlayableHandle mixer, int input) const;
    // Puts `source` into input `input` of `mixer`; false (logged) when the
    // mixer or the input is invalid or the source is the mixer itself.
    bool Connect(PlayableHandle source, PlayableHandle mixer, int input);
    void SetInputWeight(PlayableHandle mixer, int input, float weight);
    float GetInputWeight(PlayableHandle mixer, int input) const;

    PlayableOutputHandle CreateOutput(std::string_view name);
    void DestroyOutput(PlayableOutputHandle output);
    bool IsValid(PlayableOutputHandle output) const { return Output(output) != nullptr; }
    // The first living output of this name (an invalid handle when none).
    PlayableOutputHandle FindOutput(std::string_view name) const;
    std::string_view GetOutputName(PlayableOutputHandle output) const;
    PlayableHandle GetSourcePlayable(PlayableOutputHandle output) const;
    void SetSourcePlayable(PlayableOutputHandle output, PlayableHandle source);

    // Living nodes and outputs.
    int PlayableCount() const;
    int OutputCount() const;
    // Destroys every node and output.
    void Clear();

private:
    struct Input {
        PlayableHandle source;
        float weight = 0;
    };
    struct PlayableNode {
        bool alive = false;
        int generation = 0;
        PlayableKind kind = PlayableKind::None;
        Ref<RuntimeAnimatorController> controller;
        std::vector<Input> inputs;
    };
    struct OutputNode {
        bool alive = false;
        int generation = 0;
        std::string name;
        PlayableHandle source;
    };

    PlayableHandle Add(PlayableKind kind);
    const PlayableNode* Node(PlayableHandle playable) const;
    PlayableNode* Node(PlayableHandle playable);
    const OutputNode* Output(PlayableOutputHandle output) const;
    OutputNode* Output(PlayableOutputHandle output);
    Input* InputOf(PlayableHandle mixer, int input, const char* what);

    std::vector<PlayableNode> playables_;
    std::vector<OutputNode> outputs_;
};

}  // namespace Engine
