#pragma once
// JsonValue<T>: a JSON text (package form) parsed into a T on first use, and
// only once.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>

#include "persistence/json/fyrn_json.hpp"

namespace Persistence {

template <class T>
class JsonValue {
public:
    std::string json;
    T currentValue{};
    T defaultValue{};
    bool isJsonConverted = false;

    JsonValue() = default;
    JsonValue(std::string json, T defaultValue, bool isConvertOnStart)
        : json(std::move(json)), defaultValue(std::move(defaultValue)) {
        if (isConvertOnStart) ConvertValue();
    }

    const T& Value() {
        if (!isJsonConverted) ConvertValue();
        return currentValue;
    }

    void ConvertValue() {
        currentValue = FyrnJson::GetFromJson(json, defaultValue, false);
        isJsonConverted = true;
    }

    BOOST_DESCRIBE_CLASS(JsonValue, (), (json, currentValue, defaultValue, isJsonConverted), (), ())
};

}  // namespace Persistence
