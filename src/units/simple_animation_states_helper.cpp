/*
 * Turns an animation type into a new state object by searching a fixed table that pairs each
 * listed type with the animator state it starts from and a function that constructs it. The
 * animator's layer is checked for that start state before anything is built. On a null result the
 * completion callback is dropped without being called, so the caller has to handle the refusal
 * itself.
 */
#include "units/simple_animation_states_helper.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/logging/custom_debug.hpp"
#include "platform/serialization/reflection.hpp"
#include "units/dash_animation_state.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/one_clip_animation_states.hpp"
#include "units/sit_laying_animation_state.hpp"
#include "units/stun_flying_animation_state.hpp"

namespace Units {
namespace {

using Factory = std::shared_ptr<SimpleAnimationState> (*)(const AnimationStateData&, std::function<void()>);

// Gives every state class the same function signature, so its address fits Factory and can be
// stored in the table. T must derive from SimpleAnimationState and be constructible from the state
// data and the callback.
template <class T>
std::shared_ptr<SimpleAnimationState> Make(const AnimationStateData& data, std::function<void()> completed) {
    return std::make_shared<T>(data, std::move(completed));
}

// The name is a view that owns no text, so it must refer to a constant that outlives the table.
struct Row {
    AnimationType type;
    std::string_view entryState;  // the first animator state the state plays
    Factory create;
};

namespace Names = AnimatorStateNames;

// The size is written out and has to grow with a new row: too many rows do not compile, while too
// few leave zeroed rows whose create pointer is null. Each type appears once, as the search stops
// at its first match.
constexpr std::array<Row, 16> kRows = {{
    {AnimationType::PickingWeapon, Names::TakeWeapon, &Make<PickWeaponAnimationState>},
    {AnimationType::Interacting, Names::Interact, &Make<InteractAnimationState>},
    {AnimationType::Dropping, Names::DropAnimation, &Make<DropAnimationState>},
    {AnimationType::Speaking, Names::Speaking, &Make<SpeakingAnimationState>},
    {AnimationType::ZombieEating, Names::Eating, &Make<ZombieEatingAnimationState>},
    {AnimationType::DiggingOut, Names::DiggingOut, &Make<DiggingOutAnimationState>},
    {AnimationType::Healing, Names::Healing, &Make<HealAnimationState>},
    {AnimationType::GetOutOfCloset, Names::GetOutOfCloset, &Make<GetOutOfClosetAnimationState>},
    {AnimationType::StunFlyingEnterExit, Names::StunFlying, &Make<StunFlyingAnimationState>},
    {AnimationType::StunMovement, Names::StunMovement, &Make<StunMovementAnimationState>},
    {AnimationType::SitLayingEnterExit, Names::SitDownLaying, &Make<SitLayingAnimationState>},
    {AnimationType::StandUpLaying, Names::StandUpLaying, &Make<StandUpLayingAnimationState>},
    {AnimationType::DashEnterExit, Names::DashEnter, &Make<DashAnimationState>},
    {AnimationType::ShowFromBack, Names::ShowFromBack, &Make<ShowFromBackAnimationState>},
    {AnimationType::TakeDamage, Names::TakeDamage, &Make<TakeDamageAnimationState>},
    {AnimationType::DoctorCooking, Names::DoctorCooking, &Make<DoctorCookingAnimationState>},
}};

// Keeps the log readable for a value with no enumerator name: an unnamed 99 is reported as "99"
// instead of as an empty string.
std::string TypeName(AnimationType type) {
    std::string_view name = Engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

std::shared_ptr<SimpleAnimationState> SimpleAnimationStatesHelper::CreateAnimationState(
    AnimationType animationType, const AnimationStateData& stateData, std::function<void()> onAnimationCompleted) {
    for (const Row& row : kRows) {
        if (row.type != animationType) continue;
        // The row's name must stay the clip that the state plays first, or this check tests the
        // wrong one. The SitLayingEnterExit row, for example, names SitDownLaying, which
        // SitLayingAnimationState plays on entry.
        if (!AnimationState::CheckLayerHasState(stateData.animator.Get(), stateData.layerIndex,
                                                AnimatorStateNames::Hash(row.entryState), row.entryState))
            return nullptr;
        return row.create(stateData, std::move(onAnimationCompleted));
    }
    // Reached when no row matched; a matched type has already returned, with a state or with null.
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("Can't find animation state for " +
                                                              TypeName(animationType));
    return nullptr;
}

}  // namespace Units
