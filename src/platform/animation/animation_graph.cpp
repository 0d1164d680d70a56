/*
 * Keeps the nodes of an animation graph in slot lists and hands out handles made of a slot index
 * and a generation. Playables are controllers or mixers, mixers refer to their sources by handle,
 * and outputs name the playable they draw from. Access goes through the Node and Output lookups,
 * which reject handles to dead or reused slots. Changing calls log an error on a bad handle, while
 * getters quietly return an empty value.
 */
#include "platform/animation/animation_graph.hpp"

#include <string>

#include "platform/animation/runtime_animator_controller.hpp"
#include "platform/log/log.hpp"

namespace Engine {
namespace {

std::string Describe(PlayableHandle playable) {
    return "playable " + std::to_string(playable.index) + "/" + std::to_string(playable.generation);
}

}  // namespace

PlayableHandle AnimationGraph::Add(PlayableKind kind) {
    // The first dead slot is reused before the list grows, so indices stay small and live handles
    // keep their index.
    std::size_t index = 0;
    while (index < playables_.size() && playables_[index].alive) ++index;
    if (index == playables_.size()) playables_.emplace_back();
    PlayableNode& node = playables_[index];
    node.alive = true;
    // Raising the generation on reuse is what outdates old handles: if slot 0 was last 0/4, its
    // next playable is 0/5, and a leftover 0/4 no longer matches.
    ++node.generation;
    node.kind = kind;
    node.controller.Reset();
    node.inputs.clear();
    return PlayableHandle{static_cast<int>(index), node.generation};
}

PlayableHandle AnimationGraph::CreateControllerPlayable(RuntimeAnimatorController* controller) {
    PlayableHandle handle = Add(PlayableKind::ControllerPlayer);
    Node(handle)->controller = controller;
    return handle;
}

PlayableHandle AnimationGraph::CreateMixerPlayable(int inputCount) {
    // Checked before the cast to size_t, where -1 would turn into a huge input count. The mixer is
    // still created, with no inputs.
    if (inputCount < 0) {
        Log::Error("AnimationGraph: a mixer of " + std::to_string(inputCount) + " inputs has none");
        inputCount = 0;
    }
    PlayableHandle handle = Add(PlayableKind::Mixer);
    Node(handle)->inputs.resize(static_cast<std::size_t>(inputCount));
    return handle;
}

void AnimationGraph::DestroyPlayable(PlayableHandle playable) {
    PlayableNode* node = Node(playable);
    if (node == nullptr) {
        Log::Error("AnimationGraph: DestroyPlayable: no " + Describe(playable));
        return;
    }
    node->alive = false;
    node->controller.Reset();
    node->inputs.clear();
    // Links to the destroyed playable are emptied in mixers and outputs alike. An input keeps its
    // place and its weight, so the mixer's input count does not change.
    for (PlayableNode& other : playables_)
        for (Input& input : other.inputs)
            if (input.source == playable) input.source = PlayableHandle{};
    for (OutputNode& output : outputs_)
        if (output.source == playable) output.source = PlayableHandle{};
}

const AnimationGraph::PlayableNode* AnimationGraph::Node(PlayableHandle playable) const {
    if (playable.index < 0 || static_cast<std::size_t>(playable.index) >= playables_.size()) return nullptr;
    const PlayableNode& node = playables_[static_cast<std::size_t>(playable.index)];
    // Both tests are needed: alive rejects a destroyed slot not yet reused, and the generation
    // rejects one that now holds another playable.
    return node.alive && node.generation == playable.generation ? &node : nullptr;
}

AnimationGraph::PlayableNode* AnimationGraph::Node(PlayableHandle playable) {
    // Shares the const lookup; dropping const is valid because this overload runs on a non-const
    // graph.
    return const_cast<PlayableNode*>(static_cast<const AnimationGraph*>(this)->Node(playable));
}

PlayableKind AnimationGraph::GetKind(PlayableHandle playable) const {
    const PlayableNode* node = Node(playable);
    return node != nullptr ? node->kind : PlayableKind::None;
}

RuntimeAnimatorController* AnimationGraph::GetController(PlayableHandle playable) const {
    const PlayableNode* node = Node(playable);
    return node != nullptr ? node->controller.Get() : nullptr;
}

int AnimationGraph::GetInputCount(PlayableHandle playable) const {
    const PlayableNode* node = Node(playable);
    return node != nullptr ? static_cast<int>(node->inputs.size()) : 0;
}

PlayableHandle AnimationGraph::GetInput(PlayableHandle mixer, int input) const {
    const PlayableNode* node = Node(mixer);
    if (node == nullptr || input < 0 || static_cast<std::size_t>(input) >= node->inputs.size()) return {};
    PlayableHandle source = node->inputs[static_cast<std::size_t>(input)].source;
    return IsValid(source) ? source : PlayableHandle{};
}

// Common lookup for the calls that change an input; what names the calling operation in the log.
// Use the returned pointer at once, since later changes to the graph can invalidate it.
AnimationGraph::Input* AnimationGraph::InputOf(PlayableHandle mixer, int input, const char* what) {
    PlayableNode* node = Node(mixer);
    if (node == nullptr) {
        Log::Error(std::string("AnimationGraph: ") + what + ": no " + Describe(mixer));
        return nullptr;
    }
    if (input < 0 || static_cast<std::size_t>(input) >= node->inputs.size()) {
        Log::Error(std::string("AnimationGraph: ") + what + ": " + Describe(mixer) + " has no input " +
                   std::to_string(input));
        return nullptr;
    }
    return &node->inputs[static_cast<std::size_t>(input)];
}

bool AnimationGraph::Connect(PlayableHandle source, PlayableHandle mixer, int input) {
    // Two empty handles also compare equal, hence the validity test: that case falls through to
    // InputOf, which reports the missing mixer instead.
    if (source == mixer && IsValid(source)) {
        Log::Error("AnimationGraph: Connect: " + Describe(mixer) + " cannot be its own source");
        return false;
    }
    Input* slot = InputOf(mixer, input, "Connect");
    if (slot == nullptr) return false;
    // An invalid source is not an error: it disconnects the input and still returns true. The
    // input's weight is left untouched.
    slot->source = IsValid(source) ? source : PlayableHandle{};
    return true;
}

void AnimationGraph::SetInputWeight(PlayableHandle mixer, int input, float weight) {
    // The weight is stored as given, neither clamped nor balanced against the other inputs.
    if (Input* slot = InputOf(mixer, input, "SetInputWeight")) slot->weight = weight;
}

float AnimationGraph::GetInputWeight(PlayableHandle mixer, int input) const {
    const PlayableNode* node = Node(mixer);
    if (node == nullptr || input < 0 || static_cast<std::size_t>(input) >= node->inputs.size()) return 0.0f;
    return node->inputs[static_cast<std::size_t>(input)].weight;
}

// Uses the same slot and generation scheme as Add. Names are not checked for duplicates.
PlayableOutputHandle AnimationGraph::CreateOutput(std::string_view name) {
    std::size_t index = 0;
    while (index < outputs_.size() && outputs_[index].alive) ++index;
    if (index == outputs_.size()) outputs_.emplace_back();
    OutputNode& output = outputs_[index];
    output.alive = true;
    ++output.generation;
    output.name = std::string(name);
    output.source = PlayableHandle{};
    return PlayableOutputHandle{static_cast<int>(index), output.generation};
}

void AnimationGraph::DestroyOutput(PlayableOutputHandle output) {
    OutputNode* node = Output(output);
    if (node == nullptr) {
        Log::Error("AnimationGraph: DestroyOutput: no output " + std::to_string(output.index));
        return;
    }
    node->alive = false;
    node->source = PlayableHandle{};
}

const AnimationGraph::OutputNode* AnimationGraph::Output(PlayableOutputHandle output) const {
    if (output.index < 0 || static_cast<std::size_t>(output.index) >= outputs_.size()) return nullptr;
    const OutputNode& node = outputs_[static_cast<std::size_t>(output.index)];
    return node.alive && node.generation == output.generation ? &node : nullptr;
}

AnimationGraph::OutputNode* AnimationGraph::Output(PlayableOutputHandle output) {
    return const_cast<OutputNode*>(static_cast<const AnimationGraph*>(this)->Output(output));
}

// When live outputs share a name, the one in the lowest slot wins, which need not be the oldest
// because slots are reused.
PlayableOutputHandle AnimationGraph::FindOutput(std::string_view name) const {
    for (std::size_t i = 0; i < outputs_.size(); ++i)
        if (outputs_[i].alive && outputs_[i].name == name)
            return PlayableOutputHandle{static_cast<int>(i), outputs_[i].generation};
    return {};
}

// The view points into the output's own string, so copy it if it must outlast changes to the
// outputs. An unknown handle gives an empty view.
std::string_view AnimationGraph::GetOutputName(PlayableOutputHandle output) const {
    const OutputNode* node = Output(output);
    return node != nullptr ? std::string_view(node->name) : std::string_view();
}

PlayableHandle AnimationGraph::GetSourcePlayable(PlayableOutputHandle output) const {
    const OutputNode* node = Output(output);
    if (node == nullptr || !IsValid(node->source)) return {};
    return node->source;
}

void AnimationGraph::SetSourcePlayable(PlayableOutputHandle output, PlayableHandle source) {
    OutputNode* node = Output(output);
    if (node == nullptr) {
        Log::Error("AnimationGraph: SetSourcePlayable: no output " + std::to_string(output.index));
        return;
    }
    // An invalid source detaches the output rather than failing.
    node->source = IsValid(source) ? source : PlayableHandle{};
}

// Dead slots stay in the list, so its size would count too many; only live nodes are added up.
int AnimationGraph::PlayableCount() const {
    int count = 0;
    for (const PlayableNode& node : playables_) count += node.alive ? 1 : 0;
    return count;
}

int AnimationGraph::OutputCount() const {
    int count = 0;
    for (const OutputNode& node : outputs_) count += node.alive ? 1 : 0;
    return count;
}

// Slots are marked dead rather than removed, which keeps their generations. Emptying the lists
// would restart the numbering, and a handle from before the clear could then match a new playable
// or output.
void AnimationGraph::Clear() {
    for (PlayableNode& node : playables_) {
        node.alive = false;
        node.controller.Reset();
        node.inputs.clear();
    }
    for (OutputNode& node : outputs_) {
        node.alive = false;
        node.source = PlayableHandle{};
    }
}

}  // namespace Engine
