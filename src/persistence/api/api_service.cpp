#include "persistence/api/api_service.hpp"

#include "core/application/fyrn_common_project_settings.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {
std::unique_ptr<ApiService>& Stored() {
    static std::unique_ptr<ApiService> instance;
    static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    return instance;
}
}  // namespace

ApiService* ApiService::Instance() { return Stored().get(); }

void ApiService::Initialize(std::unique_ptr<ApiService> apiService) {
    Stored() = std::move(apiService);
    // The build version of the project settings (core) names the SDK's
    // version through the facade.
    FYRNCommon::CommonSettings::FyrnCommonProjectSettings::SetSdkVersionSource([]() -> std::optional<std::string> {
        if (ApiService* api = Instance()) return api->NuvoKitVersion();
        return std::nullopt;
    });
}

}  // namespace Persistence
