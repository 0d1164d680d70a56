/*
 * Fills the type registry with the animation components and assets under the names content uses.
 * Components and plain settings assets go through shared register helpers, while the two
 * controller types use a local template whose reader first fills the object's fields and then
 * calls its Build on them.
 */
#include "platform/animation/animation_types.hpp"

#include "platform/animation/aim_constraint.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/animation/animator_override_controller.hpp"
#include "platform/resources/content_registration.hpp"

namespace Engine {
namespace {

// A settings-asset type whose Build resolves and checks what was read.
template <class T>
void RegisterBuiltAsset(std::string fullName) {
    // T has to be default constructible, derive from Object and offer a Build that takes the
    // reader, or the functions stored below do not compile.
    TypeInfo info;
    info.fullName = std::move(fullName);
    info.type = typeid(T);
    info.kind = TypeKind::SettingsAsset;
    info.createAsset = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    info.readContent = [](Object* object, const JsonNode& fields, ContentReader& reader) {
        detail::ReadObjectContent<T>(object, fields, reader);
        static_cast<T*>(object)->Build(reader);
    };
    TypeRegistry::Add(std::move(info));
}

}  // namespace

void RegisterAnimationTypes() {
    RegisterComponent<Animator>("Engine.Animator");
    RegisterComponent<AimConstraint>("Engine.AimConstraint");
    RegisterSettingsAsset<AnimationClip>("Engine.AnimationClip");
    RegisterBuiltAsset<AnimatorController>("Engine.AnimatorController");
    RegisterBuiltAsset<AnimatorOverrideController>("Engine.AnimatorOverrideController");
}

}  // namespace Engine
