#pragma once
// NuvoKitLanguage: the SDK's languages. The numbers are the application's
// (FyrnCommon::FyrnLanguage is made from the same list), so the game
// converts between the two by number.
#include "platform/sdk/language_members.hpp"

namespace NuvoKit {

HF_LANGUAGE_ENUM(NuvoKitLanguage)

}  // namespace NuvoKit
