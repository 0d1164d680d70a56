#pragma once
// The start and teardown hooks a dependency-injection container calls on the
// objects it created (container.hpp): Initialize once the container has
// started, Dispose when it is torn down.
namespace Engine::DI {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine::DI
