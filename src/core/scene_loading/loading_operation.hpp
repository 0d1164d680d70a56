#pragma once
// LoadingOperation: turns the engine's asynchronous scene load into the
// progress and completion events that a loading window shows.
//
// ConnectAsyncOperation stores the load and joins the update loop as an
// independent update, so it runs while the loop is locked. Every frame it
// takes the load's progress; when that differs (approximately) from the
// last one it raises OnProgressChanged with it; once the load is done it
// raises OnProgressChanged(1) and OnCompleted and leaves the update loop. A
// load that failed completes the same way (the scene loader tells the
// failure apart). ChangeProgress sets the progress and raises
// OnProgressChanged. Destroying the operation leaves the update loop; a
// handler may destroy it (nothing of it runs after that).
#include <memory>

#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"

namespace Engine {
class AsyncOperation;
}

namespace Core {

class LoadingOperation : public IUpdate {
public:
    LoadingOperation() = default;
    LoadingOperation(const LoadingOperation&) = delete;
    LoadingOperation& operator=(const LoadingOperation&) = delete;
    ~LoadingOperation() override;

    Engine::Event<>& OnCompleted() { return onCompleted_; }
    Engine::Event<float>& OnProgressChanged() { return onProgressChanged_; }

    void ConnectAsyncOperation(std::shared_ptr<Engine::AsyncOperation> asyncOperation);
    void ChangeProgress(float value);
    float CurrentProgress() const { return currentProgress_; }
    const std::shared_ptr<Engine::AsyncOperation>& AsyncOperation() const { return asyncOperation_; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

private:
    void Leave();

    Engine::Event<> onCompleted_;
    Engine::Event<float> onProgressChanged_;
    std::shared_ptr<Engine::AsyncOperation> asyncOperation_;
    float currentProgress_ = -1.0f;
    float nextCurrentProgress_ = 0.0f;
    bool inUpdate_ = false;
    // Cleared by the destructor: a handler may destroy the operation.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core
