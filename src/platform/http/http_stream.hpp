#pragma once
// Byte streams of the HTTP client: a body's source (Read) and the request's
// connection (Write, Flush). A failure of either throws HttpError.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine::Http {

class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Stream {
public:
    virtual ~Stream() = default;
    // Up to `count` bytes into `buffer`; 0 at the end.
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t count) = 0;
    virtual void Write(const std::uint8_t* buffer, std::size_t count) = 0;
    virtual void Flush() {}
};

}  // namespace Engine::Http
