#pragma once
// FyrnLanguage: the application's languages, numbered as the publisher SDK
// numbers its own: both enums are made from one list
// (platform/sdk/language_members.hpp).
#include "platform/sdk/language_members.hpp"

namespace FyrnCommon {

HF_LANGUAGE_ENUM(FyrnLanguage)

}  // namespace FyrnCommon
