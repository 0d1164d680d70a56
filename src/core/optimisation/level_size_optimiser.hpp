#pragma once
// The level optimisers: authoring tools kept in level scenes. Nothing runs
// them while the game plays; an author (or a tool) calls their operations.
// LevelSizeOptimiser is the base of every optimiser; OptimiserTarget<T>
// marks a placed object and describes it as a record of type T.
#include "platform/object/behaviour.hpp"

namespace Optimisation {

struct OptimiserInfo {
    virtual ~OptimiserInfo() = default;
};

class LevelSizeOptimiser : public Engine::Behaviour {
public:
    virtual void DoOptimisation() = 0;
    virtual void PrepareForOptimisation() {}
    virtual void PrepareOptimisationData() {}
};

template <class T>
class OptimiserTarget : public Engine::Behaviour {
public:
    virtual T GetInfo() const = 0;
};

}  // namespace Optimisation
