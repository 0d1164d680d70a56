#pragma once
// DialogStateModel: one animation step of a survivor in a dialog: a state
// to play or leave (changeAnimationStateInfo, when it names a unit state),
// else a state to play (state), and how long the step lasts before the
// next one starts. DialogsStates: the steps a dialog plays when it is
// unlocked, and the steps of the start and the end of each of the
// survivor's lines. Clones copy every step.
#include <boost/describe/class.hpp>
#include <vector>

#include "units/model/animation_type.hpp"
#include "units/model/change_animation_state_info.hpp"

namespace Behaviour {

struct DialogStateModel {
    float duration = 0.0f;
    Units::AnimationType state = Units::AnimationType::None;
    Units::ChangeAnimationStateInfo changeAnimationStateInfo;

    DialogStateModel Clone() const {
        DialogStateModel copy = *this;
        copy.changeAnimationStateInfo = changeAnimationStateInfo.Clone();
        return copy;
    }
};
BOOST_DESCRIBE_STRUCT(DialogStateModel, (), (duration, state, changeAnimationStateInfo))

struct DialogsStates {
    std::vector<DialogStateModel> unlockCharacterStateSequence;
    DialogStateModel startDialogState;
    DialogStateModel endDialogState;

    DialogsStates Clone() const {
        DialogsStates copy;
        for (const DialogStateModel& step : unlockCharacterStateSequence)
            copy.unlockCharacterStateSequence.push_back(step.Clone());
        copy.startDialogState = startDialogState.Clone();
        copy.endDialogState = endDialogState.Clone();
        return copy;
    }
};
BOOST_DESCRIBE_STRUCT(DialogsStates, (), (unlockCharacterStateSequence, startDialogState, endDialogState))

}  // namespace Behaviour
