// AbTestController's accessors of the remote records of offers, VIP and the fortune wheel.
#include "offers/model/bundles_remote_configs.hpp"
#include "offers/model/fortune_wheel_remote_info.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

// Uses a slot in State, so the result can be kept between calls.
auto AbTestController::VipRemoteInfo() -> Shared<Vip::Configs::VipRemoteConfig> {
    return Cached(Caches().vipRemoteInfo, Config().vip_remote_info, kEngine);
}

// Parsed at every call, as there is no slot for it; keep the pointer while working with one wheel.
auto AbTestController::FortuneWheelRemoteInfo() -> Shared<FortuneWheel::Models::FortuneWheelRemoteInfo> {
    return Parse<FortuneWheel::Models::FortuneWheelRemoteInfo>(Config().fortune_wheel_remote_info, kEngine);
}

// The configuration field is called offers_remote_configs although the record and its slot speak
// of bundles.
auto AbTestController::BundlesRemoteConfigs() -> Shared<Offers::BundlesRemoteConfigs> {
    return Cached(Caches().bundlesRemoteConfigs, Config().offers_remote_configs, kEngine);
}

}  // namespace Persistence
