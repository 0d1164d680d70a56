/*
 * Polls the connected load from the update loop and passes its progress on as events.
 * ConnectAsyncOperation joins the loop and Leave undoes it, with inUpdate_ keeping both from
 * happening twice, so a load connected during another one just replaces it.
 */
#include "core/scene_loading/loading_operation.hpp"

#include "core/extensions/number_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "platform/scene/async_operation.hpp"

namespace Core {

LoadingOperation::~LoadingOperation() {
    *alive_ = false;
    Leave();
}

void LoadingOperation::Leave() {
    if (!inUpdate_) return;
    inUpdate_ = false;
    UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this));
}

void LoadingOperation::ConnectAsyncOperation(std::shared_ptr<Engine::AsyncOperation> asyncOperation) {
    asyncOperation_ = std::move(asyncOperation);
    if (!asyncOperation_ || inUpdate_) return;
    inUpdate_ = true;
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(this));
}

void LoadingOperation::ChangeProgress(float value) {
    currentProgress_ = value;
    onProgressChanged_.Raise(value);
}

void LoadingOperation::CustomUpdate(float) {
    if (!asyncOperation_) return;
    // This local copy keeps the flag readable after a handler has destroyed the operation; members
    // may be touched only while it is true.
    const std::shared_ptr<bool> alive = alive_;
    nextCurrentProgress_ = asyncOperation_->progress();
    // currentProgress_ starts at -1, so even a first progress of 0 is reported.
    if (!FyrnCommon::Extensions::FloatExtensions::Approximately(currentProgress_, nextCurrentProgress_)) {
        ChangeProgress(nextCurrentProgress_);
        if (!*alive) return;
    }
    if (!asyncOperation_->isDone()) return;
    Leave();
    ChangeProgress(1.0f);
    if (*alive) onCompleted_.Raise();
}

}  // namespace Core
