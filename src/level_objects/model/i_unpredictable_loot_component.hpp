#pragma once
// IUnpredictableLootComponent: a surprise a looting object holds (an enemy
// that jumps out instead of the container opening). The object initialises
// each with itself and its lid animator; a completed interaction asks each
// whether it can act (CanBePerformed) and lets those that can act instead
// of opening; the object disposes them when it is destroyed.
namespace Engine {
class Animator;
}

namespace LevelObjects {

class LootingObject;

class IUnpredictableLootComponent {
public:
    virtual ~IUnpredictableLootComponent() = default;
    virtual void Initialize(LootingObject* lootingObject, Engine::Animator* animator) = 0;
    virtual bool CanBePerformed() const = 0;
    virtual void Execute() = 0;
    virtual void Dispose() = 0;
};

}  // namespace LevelObjects
