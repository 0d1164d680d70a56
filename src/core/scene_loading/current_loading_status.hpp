#pragma once
// CurrentLoadingStatus: where a change of scene stands. SceneNotLoaded: the
// change has begun; SceneLoaded: the new scene is loaded and active;
// VisualHidden: its loading view is gone (no change in progress).
#include <boost/describe/enum.hpp>

namespace Core {

enum class CurrentLoadingStatus : int { None = 0, SceneNotLoaded = 1, SceneLoaded = 2, VisualHidden = 3 };
BOOST_DESCRIBE_ENUM(CurrentLoadingStatus, None, SceneNotLoaded, SceneLoaded, VisualHidden)

}  // namespace Core
