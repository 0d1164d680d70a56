#pragma once
// The three small interfaces through which the update loop calls the
// objects registered with it. An object implements the ones it needs and
// registers in each list separately.
//
// Each interface also carries the object's place in the list it is
// registered in (UpdatePlace: which list, and where in it), which only that
// list reads and writes (update_list.hpp): it makes the registration test
// and the removal constant time without a look-up. A copied or moved object
// starts with no place of its own.
#include <cstdint>
#include <limits>

namespace Core {

template <class T, bool kDirect = false>
class UpdateList;

class UpdatePlace {
public:
    UpdatePlace() noexcept = default;
    UpdatePlace(const UpdatePlace&) noexcept {}
    UpdatePlace& operator=(const UpdatePlace&) noexcept { return *this; }

private:
    template <class T, bool kDirect>
    friend class UpdateList;
    std::uint32_t list = 0;  // the number of the list; 0: none
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
};

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
    // True when the object keeps updating while the loop is locked.
    virtual bool IsIndependenceUpdate() const = 0;

private:
    template <class T, bool kDirect>
    friend class UpdateList;
    UpdatePlace updatePlace;
};

class IFixedUpdate {
public:
    virtual ~IFixedUpdate() = default;
    virtual void CustomFixedUpdate(float fixedDeltaTime) = 0;

private:
    template <class T, bool kDirect>
    friend class UpdateList;
    UpdatePlace updatePlace;
};

class ILateUpdate {
public:
    virtual ~ILateUpdate() = default;
    virtual void CustomLateUpdate(float deltaTime) = 0;

private:
    template <class T, bool kDirect>
    friend class UpdateList;
    UpdatePlace updatePlace;
};

}  // namespace Core
