#pragma once
// IObjectInParts: an object that falls apart into loose pieces (combat's
// ObjectInParts implements it; units never include combat). Break starts
// its material animation, detaches it, moves its main parts under
// mainPartRoot with their collisions off, breaks all parts apart with
// their forces, and later hides the parts and destroys the object.
namespace Engine {
class Transform;
}

namespace Units {

class IObjectInParts {
public:
    virtual ~IObjectInParts() = default;
    virtual void Break(Engine::Transform* mainPartRoot) = 0;
};

}  // namespace Units
