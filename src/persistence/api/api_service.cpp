#include "persistence/api/api_service.hpp"

#include <mutex>

#include "core/application/fyrn_common_project_settings.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

// Taken by every change of the facade and by the any-thread query; never
// destroyed, so a worker may still ask while the process ends.
std::mutex& FacadeMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

// The facade, released under the lock (also at the end of the process).
struct Holder {
    std::unique_ptr<ApiService> instance;
    void Set(std::unique_ptr<ApiService> next) {
        std::unique_ptr<ApiService> old;
        {
            std::lock_guard lock(FacadeMutex());
            old = std::move(instance);
            instance = std::move(next);
        }
    }
    ~Holder() { Set(nullptr); }
};

Holder& Stored() {
    static Holder holder;
    static const bool registered = Engine::StaticReset::Register([] { holder.Set(nullptr); });
    (void)registered;
    return holder;
}

}  // namespace

ApiService* ApiService::Instance() { return Stored().instance.get(); }

bool ApiService::IsInitializedOnAnyThread() {
    Holder& holder = Stored();
    std::lock_guard lock(FacadeMutex());
    return holder.instance != nullptr && holder.instance->IsInitialized();
}

void ApiService::Initialize(std::unique_ptr<ApiService> apiService) { Stored().Set(std::move(apiService)); }

}  // namespace Persistence

namespace FYRNCommon::CommonSettings {

std::string FyrnCommonProjectSettings::BuildVersion() {
    std::string sdkVersion;
    if (Persistence::ApiService* api = Persistence::ApiService::Instance()) {
        sdkVersion = api->NuvoKitVersion();
    } else {
        Engine::Log::Error(std::string("FyrnCommonProjectSettings: no service facade is installed; the build version "
                                       "takes the SDK version ") +
                           MISSING_SDK_VERSION);
        sdkVersion = MISSING_SDK_VERSION;
    }
    return sdkVersion + "." + std::to_string(BuildServerNumber());
}

}  // namespace FYRNCommon::CommonSettings
