/*
 * Brings the engine's subsystems up and takes their state down again. Initialize registers the
 * content types by name before it installs the systems, and Reset clears in an order that lets
 * objects run their last callbacks while what they may call on is still there. Reset does not
 * register or install anything, so a restart calls Initialize after it.
 */
#include "platform/platform.hpp"

#include "platform/animation/animation_types.hpp"
#include "platform/animation/animator.hpp"
#include "platform/async/task.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_types.hpp"
#include "platform/camera_rig/camera_rig_types.hpp"
#include "platform/di/project_context.hpp"
#include "platform/di/scene_context.hpp"
#include "platform/input/input.hpp"
#include "platform/jobs/jobs.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/object/object.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physic_material.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/render/render_types.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_types.hpp"
#include "platform/util/random.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::Platform {

void Initialize() {
    // The string is the name the type is registered under, separate from the C++ name, so renaming
    // a class does not by itself change it.
    RegisterComponent<Transform>("Engine.Transform");
    RegisterAnimationTypes();
    RegisterRenderTypes();
    UI::RegisterUiTypes();
    RegisterAudioTypes();
    RegisterComponent<BoxCollider>("Engine.BoxCollider");
    RegisterComponent<SphereCollider>("Engine.SphereCollider");
    RegisterComponent<CapsuleCollider>("Engine.CapsuleCollider");
    RegisterComponent<MeshCollider>("Engine.MeshCollider");
    RegisterComponent<Rigidbody>("Engine.Rigidbody");
    RegisterComponent<CharacterJoint>("Engine.CharacterJoint");
    RegisterComponent<WheelCollider>("Engine.WheelCollider");
    RegisterComponent<NavMeshBuildSettings>("Engine.NavMeshBuildSettings");
    RegisterSettingsAsset<PhysicMaterial>("Engine.PhysicMaterial");
    RegisterSettingsAsset<PhysicsSettings>("Engine.PhysicsSettings");
    RegisterComponent<DI::SceneContext>("Engine.DI.SceneContext");
    RegisterComponent<DI::ProjectContext>("Engine.DI.ProjectContext");
    RegisterComponent<TweenAnimation>("Engine.TweenAnimation");
    Tweens::Install();
    Animator::Install();
    detail::PhysicsSystem::Install();
    DevicePrefs::Install();
    Input::Install();
    UI::Canvas::Install();
    Audio::Install();
    CameraRig::RegisterCameraRigTypes();
    Jobs::Install();
}

// Works from the users of a system down to the system: routines and tweens, then objects, then
// physics, resources and static state, with the clock and the counters last.
void Reset() {
    // Running routines and tweens end first, so that none of them is
    // resumed or called while the objects they belong to are destroyed.
    Scheduler::Reset();
    Tweens::Reset();
    World::Reset();
    // Follows World::Reset so that physics still exists while the OnDisable and OnDestroy of
    // colliders and bodies run.
    detail::PhysicsSystem::Destroy();
    Resources::Reset();
    StaticReset::RunAll();
    // Destroying the objects ran their OnDisable and OnDestroy, and the
    // static resets ran too; what those started (a routine, a tween) goes
    // here, so the next run starts with none.
    Scheduler::Reset();
    // Repeats the earlier call on purpose: the first protects the objects being destroyed, this
    // one drops what their callbacks added.
    Tweens::Reset();
    SceneManager::Reset();
    FrameDriver::Reset();
    Time::Reset();
    // Numbering restarts only after the world's objects are gone, so new ids cannot meet those of
    // objects destroyed above.
    Object::ResetInstanceIds();
    Random::Reset();
}

}  // namespace Engine::Platform
