#pragma once
// Sequence: a tween made of other tweens placed on one timeline.
//
// Append places a tween at the end of the timeline, Join at the start of
// the last placed tween (or interval or callback), Insert at a given time;
// AppendInterval lengthens the timeline; AppendCallback and InsertCallback
// place a call. A placed tween's own delay and loops count inside its slot
// (endless loops count as one); its time mode, time scale, link to the
// running set and auto-kill are the sequence's business from then on.
// The sequence's length is the end of its latest slot; its own delay,
// ease, loops and time mode apply to the timeline as a whole. Build a
// sequence before it starts.
//
// Playing forward, the children advance in order of their start times
// (insertion order for equal times) and run their callbacks; a child reads
// its start value when the timeline reaches its slot, so a tween appended
// after another starts where the other ended. Moving backwards (yoyo loops,
// rewinds) sets the children silently. Killing a sequence kills its
// children (their OnKill runs after the sequence's children are all dead,
// before the sequence's own; a child whose link is gone dies silently).
#include <cstddef>
#include <memory>

// Private: the engine's side of a sequence, which Sequence derives from.
#include "platform/tween/detail/sequence_core.hpp"

namespace Engine {

class Sequence final : public TweenDetail::SequenceCore {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

    std::size_t ChildCount() const { return children_.size(); }
};

using SequencePtr = std::shared_ptr<Sequence>;

// A new running, empty sequence.
SequencePtr NewSequence();

}  // namespace Engine
