#pragma once
// The animation types that content names: Engine.Animator,
// Engine.AnimationClip, Engine.AnimatorController and
// Engine.AnimatorOverrideController.
namespace Engine {

void RegisterAnimationTypes();

}  // namespace Engine
