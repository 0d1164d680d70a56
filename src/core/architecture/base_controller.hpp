#pragma once
// BaseController: a plain feature controller. Initialize injects its
// dependencies from the scene container, Execute runs it, Dispose
// unsubscribes. BaseController<TModel> adds the model it works on.
// Controllers that take dependencies override Inject.
#include <utility>

#include "core/architecture/game_extensions.hpp"
#include "platform/di/container.hpp"

namespace Architecture {

template <class TModel = void>
class BaseController;

template <>
class BaseController<void> : public Engine::DI::IInjectable {
public:
    virtual void Initialize() { Core::GameExtensions::InjectSelf(this); }
    virtual void Execute() {}
    virtual void Dispose() = 0;
    void Inject(const Engine::DI::DiContainer&) override {}
};

template <class TModel>
class BaseController : public BaseController<void> {
public:
    explicit BaseController(TModel model) : model(std::move(model)) {}
    TModel model;
};

}  // namespace Architecture
