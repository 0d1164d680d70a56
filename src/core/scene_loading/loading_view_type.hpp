#pragma once
// LoadingViewType: the kind of window that covers a change of scene.
#include <boost/describe/enum.hpp>

namespace Core {

enum class LoadingViewType : int { None = 0, Hint = 1, Fade = 2 };
BOOST_DESCRIBE_ENUM(LoadingViewType, None, Hint, Fade)

}  // namespace Core
