#pragma once
// NullReferenceException: thrown when code reaches through an empty Ref or
// calls an Action that is none; the frame driver logs it and goes on with
// the next callback, as the engine does with its null reference.
#include <stdexcept>

namespace Engine {

class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
