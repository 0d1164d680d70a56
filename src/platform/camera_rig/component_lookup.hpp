#pragma once
// ComponentLookup<T>: GetComponent<T> on one object, kept from one call to
// the next while the answer cannot have changed, for the rig's per-frame
// look-ups (a target's group, the brain's rendering camera).
//
// An object's component list only grows at its end (AddComponent), and a
// component only leaves it by being destroyed, which raises
// Object::DestructionCount. So while that count and the list's length are
// what they were at the last look-up, the list, and with it the answer, is
// the same, and every object seen then is still alive. Any destruction
// anywhere, or a component added to the object, makes the next call look
// again. Nothing is allocated.
#include <cstddef>
#include <cstdint>

#include "platform/object/game_object.hpp"

namespace Engine::CameraRig {

template <class T>
class ComponentLookup {
public:
    T* Find(const GameObject& object) {
        // The count first: while it holds, object_ is alive and comparing it means something.
        if (destructions_ != Object::DestructionCount() || object_ != &object ||
            components_ != object.Components().size()) [[unlikely]] {
            found_ = object.GetComponent<T>();
            object_ = &object;
            components_ = object.Components().size();
            destructions_ = Object::DestructionCount();
        }
        return found_;
    }

private:
    const GameObject* object_ = nullptr;
    T* found_ = nullptr;
    std::size_t components_ = 0;
    // A count never reached: the first call always looks.
    std::uint64_t destructions_ = ~std::uint64_t{0};
};

}  // namespace Engine::CameraRig
