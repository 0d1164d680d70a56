#pragma once
// StartUpSettings: the settings of start-up (a settings asset reached as a
// singleton; its defaults hold when the content has none).
// sdkInitializationTimeout: the seconds of real time that start-up and the
// splash wait for the publisher's SDK to report itself initialised; after
// them both go on with the remote defaults (one warning each), so a device
// that is offline still starts. 0 or less waits without end.
#include <boost/describe/class.hpp>

#include "core/singleton/settings_asset_singleton.hpp"

namespace Core {

class StartUpSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<StartUpSettings> {
public:
    static constexpr float DEFAULT_SDK_INITIALIZATION_TIMEOUT = 10.0f;

    float sdkInitializationTimeout = DEFAULT_SDK_INITIALIZATION_TIMEOUT;

    // The asset's time-out, or the default without one.
    static float SdkInitializationTimeout() {
        const StartUpSettings* self = Instance();
        return self != nullptr ? self->sdkInitializationTimeout : DEFAULT_SDK_INITIALIZATION_TIMEOUT;
    }

    BOOST_DESCRIBE_CLASS(StartUpSettings, (), (sdkInitializationTimeout), (), ())
};

}  // namespace Core
