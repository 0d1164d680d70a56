#include "world_map/model/loading_hints_data.hpp"

#include <iterator>

#include "platform/log/log.hpp"
#include "platform/util/random.hpp"

namespace WorldMap {

std::vector<std::string> LoadingHintsData::AllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(hintInfosByKeys.size());
    for (const auto& [key, info] : hintInfosByKeys) keys.push_back(key);
    return keys;
}

const HintInfo* LoadingHintsData::GetRandomHintInfo() const {
    if (hintInfosByKeys.empty()) {
        Engine::Log::Error("LoadingHintsData: the table of hints is empty");
        return nullptr;
    }
    auto it = hintInfosByKeys.begin();
    std::advance(it, Engine::Random::Range(0, static_cast<int>(hintInfosByKeys.size())));
    return &it->second;
}

const HintInfo* LoadingHintsData::GetHintInfoByKey(const std::string& key) const {
    if (auto it = hintInfosByKeys.find(key); it != hintInfosByKeys.end()) return &it->second;
    Engine::Log::Error("LoadingHintsData: no hint with key " + Engine::Log::Printable(key) +
                       "; a random hint is shown");
    return GetRandomHintInfo();
}

}  // namespace WorldMap
