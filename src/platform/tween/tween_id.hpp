#pragma once
// TweenId: what a tween is identified by for kill and complete by id: a text,
// or the identity (address) of any object, as owner objects identify their
// tweens. An empty id matches nothing.
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(const char* text) : kind_(text != nullptr ? Kind::Text : Kind::None), text_(text ? text : "") {}  // NOLINT
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}                                  // NOLINT
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}                                        // NOLINT
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>>>
    TweenId(const T* object)  // NOLINT: any object identity
        : kind_(object != nullptr ? Kind::Object : Kind::None), object_(static_cast<const void*>(object)) {}

    bool IsSet() const { return kind_ != Kind::None; }
    bool IsText() const { return kind_ == Kind::Text; }
    const std::string& Text() const { return text_; }
    const void* ObjectIdentity() const { return object_; }

    bool operator==(const TweenId& other) const {
        if (kind_ != other.kind_ || kind_ == Kind::None) return false;
        return kind_ == Kind::Text ? text_ == other.text_ : object_ == other.object_;
    }

private:
    enum class Kind { None, Text, Object };
    Kind kind_ = Kind::None;
    std::string text_;
    const void* object_ = nullptr;
};

}  // namespace Engine
