#pragma once
// The info records of the loading windows. BaseLoadingWindowInfo carries the
// loading operation the window shows; FadeLoadingWindowInfo adds nothing;
// HintLoadingWindowInfo adds the destination location and the hint, value
// records copied into the info.
#include <memory>

#include "core/model/hint_window_content.hpp"
#include "core/scene_loading/loading_operation.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"

namespace Core {

class BaseLoadingWindowInfo : public UI::BaseWindowInfo {
public:
    std::shared_ptr<LoadingOperation> loadingOperation;
};

class FadeLoadingWindowInfo : public BaseLoadingWindowInfo {};

class HintLoadingWindowInfo : public BaseLoadingWindowInfo {
public:
    LocationInfo locationInfo;
    HintInfo hintInfo;
};

}  // namespace Core
