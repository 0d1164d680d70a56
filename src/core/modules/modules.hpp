#pragma once
// Modules: a Module owns a list of plain controllers that share a
// configuration record, a model, or both, and disposes them together.
// Configuration and model are held by value: a plain value record is copied
// in at construction (later changes by the caller do not reach it); pass a
// pointer type to share an object instead.
#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/logging/fyrn_logger.hpp"

namespace FYRNCommon::Modules {

class IConfig {
public:
    virtual ~IConfig() = default;
};

namespace Model {
class IModel {
public:
    virtual ~IModel() = default;
};
}  // namespace Model

namespace Controllers {

class Controller {
public:
    virtual ~Controller() = default;
    virtual void Dispose() = 0;
};

template <class TConfig>
class ConfigController : public Controller {
public:
    explicit ConfigController(TConfig config) : config(std::move(config)) {}
    TConfig config;
};

template <class TModel>
class ModelController : public Controller {
public:
    explicit ModelController(TModel model) : model(std::move(model)) {}
    TModel model;
};

template <class TConfig, class TModel>
class ConfigModelController : public Controller {
public:
    ConfigModelController(TConfig config, TModel model, FYRNCommon::Logger::IFyrnLogger* logger)
        : config(std::move(config)), model(std::move(model)), logger(logger) {}

    TConfig config;
    TModel model;
    FYRNCommon::Logger::IFyrnLogger* logger;

    void Log(std::string_view message) { FYRNCommon::Logger::Extensions::Log(logger, message); }
    void LogWarning(std::string_view message) { FYRNCommon::Logger::Extensions::LogWarning(logger, message); }
    void LogError(std::string_view message) { FYRNCommon::Logger::Extensions::LogError(logger, message); }
    void ThrowException(std::exception_ptr exception) {
        FYRNCommon::Logger::Extensions::ThrowException(logger, std::move(exception));
    }
};

}  // namespace Controllers

template <class TController>
class Module {
public:
    virtual ~Module() = default;

    // Appends; the module owns the controller.
    template <class C>
    C* AddController(std::unique_ptr<C> controller) {
        C* raw = controller.get();
        controllers.push_back(std::move(controller));
        return raw;
    }
    // The first controller (list order) that is a T, or none.
    template <class T>
    T* GetController() const {
        for (const auto& c : controllers)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Disposes every controller in list order; the list is kept.
    virtual void Dispose() {
        for (const auto& c : controllers) c->Dispose();
    }

    std::vector<std::unique_ptr<TController>> controllers;
};

template <class TModel>
class ModelModule : public Module<Controllers::ModelController<TModel>> {
public:
    explicit ModelModule(TModel model) : model(std::move(model)) {}
    TModel model;
};

template <class TConfig>
class ConfigModule : public Module<Controllers::ConfigController<TConfig>> {
public:
    explicit ConfigModule(TConfig config) : config(std::move(config)) {}
    TConfig config;
};

template <class TConfig, class TModel>
class ConfigModelModule : public Module<Controllers::ConfigModelController<TConfig, TModel>> {
public:
    ConfigModelModule(TConfig config, TModel model) : config(std::move(config)), model(std::move(model)) {}
    TConfig config;
    TModel model;
};

}  // namespace FYRNCommon::Modules
