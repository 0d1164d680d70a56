/*
 * Turns the names in a loaded controller into hashes and array indices, so that later lookups go
 * by number. Build runs the whole pass: parameters first, then for each layer its states, its
 * default state and its transitions, because each step looks up what an earlier one has filled in.
 * The helper Builder resolves parameter and state names against those results and reports failures
 * through the reader, whose nested scopes mark the entry being checked. The Find methods only read
 * the maps that Build fills, so before Build they find nothing.
 */
#include "platform/animation/animator_controller.hpp"

#include "platform/animation/animator_hash.hpp"
#include "platform/resources/content_registration.hpp"

namespace Engine {
namespace {

// Pairs a condition mode with the parameter types it can test. A Trigger is accepted only by If
// and IfNot, and a Float only by Greater and Less, so Equals on a Float parameter is rejected.
bool Suits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot:
            return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    // Reached only by a mode value outside the listed ones, which suits no parameter.
    return false;
}

// Holds references only, so it must not outlive the controller, reader and map given to it; Build
// keeps it as a local. The map must already contain every parameter before a name is looked up.
class Builder {
public:
    Builder(AnimatorController& controller, ContentReader& reader, const std::unordered_map<int, int>& parameterByHash)
        : controller_(controller), reader_(reader), parameterByHash_(parameterByHash) {}

    // Resolves one list of transitions in place, for a state's own list as well as the any-state
    // list. The layer's states must all be named by then, since a destination may stand later in
    // the list than the state that leads to it.
    void Transitions(AnimatorControllerLayer& layer, std::vector<AnimatorStateTransition>& transitions,
                     std::string_view listName) {
        ContentReader::Scope ls(reader_, listName);
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            ContentReader::Scope ts(reader_, i);
            AnimatorStateTransition& t = transitions[i];
            {
                ContentReader::Scope ds(reader_, "destinationState");
                t.destinationIndex = StateByName(layer, t.destinationState);
                // An empty destination also ends here, because Build has already refused states
                // without a name.
                if (t.destinationIndex < 0) reader_.Fail("unknown state " + t.destinationState);
            }
            if (!t.hasExitTime && t.conditions.empty())
                reader_.Fail("a transition without exit time needs a condition");
            ContentReader::Scope cs(reader_, "conditions");
            for (std::size_t c = 0; c < t.conditions.size(); ++c) {
                ContentReader::Scope one(reader_, c);
                AnimatorCondition& condition = t.conditions[c];
                ContentReader::Scope ps(reader_, "parameter");
                // Parameter either yields a valid index or fails, so the index can be used on the
                // next line without a check.
                condition.parameterIndex = Parameter(condition.parameter);
                const AnimatorControllerParameter& p =
                    controller_.parameters[static_cast<std::size_t>(condition.parameterIndex)];
                if (!Suits(condition.mode, p.type))
                    reader_.Fail("the condition " + std::string(EnumName(condition.mode)) + " does not suit the " +
                                 std::string(EnumName(p.type)) + " parameter " + p.name);
            }
        }
    }

    // Looks up by hash, then compares the real name, so an unknown name that happens to share a
    // parameter's hash is still refused. Fail must not return here, as the last line dereferences
    // the iterator.
    int Parameter(const std::string& name) {
        auto it = parameterByHash_.find(AnimatorNameHash(name));
        if (it == parameterByHash_.end() || controller_.parameters[static_cast<std::size_t>(it->second)].name != name)
            reader_.Fail("unknown parameter " + name);
        return it->second;
    }

    // Compares the names themselves, exactly and in order, and returns -1 for no match. It is
    // static because it needs nothing but the layer, and it does not depend on stateByHash.
    static int StateByName(const AnimatorControllerLayer& layer, const std::string& name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

private:
    AnimatorController& controller_;
    ContentReader& reader_;
    const std::unordered_map<int, int>& parameterByHash_;
};

}  // namespace

// Matches by pointer, not by clip name. Null gives -1, since Build enters only non-null clips.
int AnimatorController::FindClip(const AnimationClip* clip) const {
    auto it = clipIndex_.find(clip);
    return it == clipIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(int nameHash) const {
    auto it = parameterByHash_.find(nameHash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

// The negative test comes before the cast to size_t, which would otherwise turn -1 into a huge
// index.
int AnimatorController::FindState(int layer, int stateHash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& map = layers[static_cast<std::size_t>(layer)].stateByHash;
    auto it = map.find(stateHash);
    return it == map.end() ? -1 : it->second;
}

void AnimatorController::Build(ContentReader& reader) {
    // Emplace never replaces an entry, so leftovers from an earlier Build would show up as
    // duplicates or as stale clip numbers.
    clips_.clear();
    clipIndex_.clear();
    parameterByHash_.clear();

    {
        ContentReader::Scope ps(reader, "parameters");
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            ContentReader::Scope one(reader, i);
            AnimatorControllerParameter& p = parameters[i];
            if (p.name.empty()) reader.Fail("a parameter needs a name");
            p.nameHash = AnimatorNameHash(p.name);
            auto [it, added] = parameterByHash_.emplace(p.nameHash, static_cast<int>(i));
            if (!added) {
                // After a failed emplace the iterator points at the earlier entry. With Speed at 0
                // and again at 2, it->second is 0 and the names match, so the error is a repeated
                // name; different names mean a hash collision.
                const std::string& other = parameters[static_cast<std::size_t>(it->second)].name;
                reader.Fail(other == p.name ? "the parameter " + p.name + " is named twice"
                                            : "the parameters " + other + " and " + p.name + " have the same hash");
            }
        }
    }

    if (layers.empty()) reader.Fail("a controller needs a layer");
    Builder builder(*this, reader, parameterByHash_);
    ContentReader::Scope ls(reader, "layers");
    for (std::size_t l = 0; l < layers.size(); ++l) {
        ContentReader::Scope one(reader, l);
        AnimatorControllerLayer& layer = layers[l];
        if (layer.name.empty()) reader.Fail("a layer needs a name");
        // Compares with the earlier layers only, so each pair is checked once. State names need to
        // be unique only within their layer, as each layer has its own map.
        for (std::size_t other = 0; other < l; ++other)
            if (layers[other].name == layer.name) reader.Fail("the layer " + layer.name + " is named twice");

        layer.stateByHash.clear();
        {
            ContentReader::Scope ss(reader, "states");
            for (std::size_t s = 0; s < layer.states.size(); ++s) {
                ContentReader::Scope st(reader, s);
                AnimatorState& state = layer.states[s];
                if (state.name.empty()) reader.Fail("a state needs a name");
                state.nameHash = AnimatorNameHash(state.name);
                state.fullPathHash = AnimatorNameHash(layer.name + "." + state.name);
                // Both hashes share one map, so FindState accepts either form. In layer Base, a
                // state Walk enters the hashes of Walk and Base.Walk; a second state literally
                // named Base.Walk would then fail as a collision.
                for (int hash : {state.nameHash, state.fullPathHash}) {
                    auto [it, added] = layer.stateByHash.emplace(hash, static_cast<int>(s));
                    if (added) continue;
                    const std::string& other = layer.states[static_cast<std::size_t>(it->second)].name;
                    reader.Fail(other == state.name
                                    ? "the state " + state.name + " is named twice"
                                    : "the states " + other + " and " + state.name + " have the same hash");
                }
                if (!state.speedParameter.empty()) {
                    ContentReader::Scope sp(reader, "speedParameter");
                    state.speedParameterIndex = builder.Parameter(state.speedParameter);
                    if (parameters[static_cast<std::size_t>(state.speedParameterIndex)].type !=
                        AnimatorControllerParameterType::Float)
                        reader.Fail("the speed parameter " + state.speedParameter + " is not a float");
                } else {
                    // Resets the index so that a repeated Build does not keep an old one.
                    state.speedParameterIndex = -1;
                }
                state.clipIndex = -1;
                if (AnimationClip* clip = state.clip.Get()) {
                    // The candidate index is the current size, which is exactly where the clip
                    // lands if it is new. States playing A, B, A get 0, 1, 0 and clips_ holds A,
                    // B. The map spans all layers, so a clip shared between layers keeps one
                    // number.
                    auto [it, added] = clipIndex_.emplace(clip, static_cast<int>(clips_.size()));
                    if (added) clips_.emplace_back(clip);
                    state.clipIndex = it->second;
                }
            }
        }
        {
            ContentReader::Scope ds(reader, "defaultState");
            if (layer.defaultState.empty()) {
                // A layer may have no states at all; its default index is then -1.
                layer.defaultStateIndex = layer.states.empty() ? -1 : 0;
            } else {
                layer.defaultStateIndex = Builder::StateByName(layer, layer.defaultState);
                if (layer.defaultStateIndex < 0) reader.Fail("unknown state " + layer.defaultState);
            }
        }
        {
            // A second pass over the states, so that transitions can lead forward to states named
            // later in the list.
            ContentReader::Scope ss(reader, "states");
            for (std::size_t s = 0; s < layer.states.size(); ++s) {
                ContentReader::Scope st(reader, s);
                builder.Transitions(layer, layer.states[s].transitions, "transitions");
            }
        }
        builder.Transitions(layer, layer.anyStateTransitions, "anyStateTransitions");
    }
}

}  // namespace Engine
