#pragma once
// CartoonRemoteConfig: whether the intro cartoon plays ("cartoon_remote_config").
#include <boost/describe/class.hpp>

namespace Progression {

struct CartoonRemoteConfig {
    bool isCartoonEnabled = false;
};
BOOST_DESCRIBE_STRUCT(CartoonRemoteConfig, (), (isCartoonEnabled))

}  // namespace Progression
