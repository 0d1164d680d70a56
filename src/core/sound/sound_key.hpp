#pragma once
// SoundKey: how callers name a sound: the key of its entry in the sound
// table and an extra start delay in seconds. A key that is "none" or empty
// is an empty key and plays nothing; so does a missing SoundKey
// (SoundKeyExtensions::IsNullEmpty of a null pointer).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace FYRNCommon::SoundManager {

enum class SoundType { Common = 0, Music = 1 };
BOOST_DESCRIBE_ENUM(SoundType, Common, Music)

class SoundKey {
public:
    static constexpr const char* NONE_KEY = "none";

    std::string key;
    float soundDelay = 0;

    SoundKey() = default;
    explicit SoundKey(std::string key, float soundDelay = 0) : key(std::move(key)), soundDelay(soundDelay) {}

    SoundKey Clone() const { return SoundKey(key, soundDelay); }
    static bool IsKeyEmpty(std::string_view key) { return key.empty() || key == NONE_KEY; }
    bool IsKeyEmpty() const { return IsKeyEmpty(key); }

    BOOST_DESCRIBE_CLASS(SoundKey, (), (key, soundDelay), (), ())
};

struct SoundKeyExtensions {
    static bool IsNullEmpty(const SoundKey* key) { return key == nullptr || key->IsKeyEmpty(); }
};

}  // namespace FYRNCommon::SoundManager
