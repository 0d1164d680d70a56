#pragma once
// The application's languages and the SDK's are two enums numbered alike;
// the facade converts between them by number, which holds only while both
// list the same members with the same numbers (checked here).
#include "core/application/fyrn_language.hpp"
#include "platform/sdk/nuvokit_language.hpp"
#include "platform/serialization/reflection.hpp"

namespace Persistence {

static_assert(Engine::SameEnumMembers<FyrnCommon::FyrnLanguage, NuvoKit::NuvoKitLanguage>(),
              "FyrnLanguage and NuvoKitLanguage must list the same members with the same numbers");

inline NuvoKit::NuvoKitLanguage ToNuvoKitLanguage(FyrnCommon::FyrnLanguage language) {
    return static_cast<NuvoKit::NuvoKitLanguage>(static_cast<int>(language));
}

inline FyrnCommon::FyrnLanguage ToFyrnLanguage(NuvoKit::NuvoKitLanguage language) {
    return static_cast<FyrnCommon::FyrnLanguage>(static_cast<int>(language));
}

}  // namespace Persistence
