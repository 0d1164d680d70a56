#pragma once
// The languages as the publisher SDK numbers them: one list for the two enums
// that share the numbering, the SDK's NuvoKit::NuvoKitLanguage and the
// application's FyrnCommon::FyrnLanguage, so that the game can convert
// between them by number. The spelling "Hugarian" is the saved member name.
//
// HF_LANGUAGE_MEMBERS(X) calls X(name, number) for each language in order;
// HF_LANGUAGE_ENUM(Name) defines the enum class Name of them in the current
// namespace and describes its members.
#include <boost/describe/enum.hpp>

// clang-format off
#define HF_LANGUAGE_MEMBERS(X)                                                                                   \
    X(Afrikaans, 0) X(Arabic, 1) X(Basque, 2) X(Belarusian, 3) X(Bulgarian, 4) X(Catalan, 5) X(Chinese, 6)        \
    X(Czech, 7) X(Danish, 8) X(Dutch, 9) X(English, 10) X(Estonian, 11) X(Faroese, 12) X(Finnish, 13)             \
    X(French, 14) X(German, 15) X(Greek, 16) X(Hebrew, 17) X(Hugarian, 18) X(Icelandic, 19) X(Indonesian, 20)     \
    X(Italian, 21) X(Japanese, 22) X(Korean, 23) X(Latvian, 24) X(Lithuanian, 25) X(Norwegian, 26)                \
    X(Polish, 27) X(Portuguese, 28) X(Romanian, 29) X(Russian, 30) X(SerboCroatian, 31) X(Slovak, 32)             \
    X(Slovenian, 33) X(Spanish, 34) X(Swedish, 35) X(Thai, 36) X(Turkish, 37) X(Ukrainian, 38)                    \
    X(Vietnamese, 39) X(ChineseSimplified, 40) X(ChineseTraditional, 41) X(Unknown, 42) X(Hindi, 43)
// clang-format on

#define HF_LANGUAGE_ENUMERATOR(name, number) name = number,
#define HF_LANGUAGE_DESCRIBED_NAME(name, number) , name
// The arguments are expanded before BOOST_DESCRIBE_ENUM splits them.
#define HF_LANGUAGE_DESCRIBE(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)
#define HF_LANGUAGE_ENUM(Name)                                       \
    enum class Name { HF_LANGUAGE_MEMBERS(HF_LANGUAGE_ENUMERATOR) }; \
    HF_LANGUAGE_DESCRIBE(Name HF_LANGUAGE_MEMBERS(HF_LANGUAGE_DESCRIBED_NAME))
