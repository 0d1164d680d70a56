#pragma once
// The three small interfaces through which the update loop calls the
// objects registered with it. An object implements the ones it needs and
// registers in each list separately.
namespace Core {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
    // True when the object keeps updating while the loop is locked.
    virtual bool IsIndependenceUpdate() const = 0;
};

class IFixedUpdate {
public:
    virtual ~IFixedUpdate() = default;
    virtual void CustomFixedUpdate(float fixedDeltaTime) = 0;
};

class ILateUpdate {
public:
    virtual ~ILateUpdate() = default;
    virtual void CustomLateUpdate(float deltaTime) = 0;
};

}  // namespace Core
