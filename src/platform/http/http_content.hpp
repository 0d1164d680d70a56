#pragma once
// HttpContent: a request body. It has its headers (names compared without
// case, each with its values in order), a length when it knows one, its
// own bytes as a stream, and the copy of those bytes to the connection
// (SerializeToStream), which returns a task. The client sends a body with
// a length with its Content-Length header and one without in chunks.
//
// ByteArrayContent is a body of bytes in memory; StreamContent reads its
// bytes from a stream it owns and has no length unless told one.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/http_stream.hpp"

namespace Engine::Http {

class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::vector<std::string>>;

    void Add(const std::string& name, const std::string& value);
    void Set(const std::string& name, const std::string& value);
    void Remove(const std::string& name);
    const std::vector<std::string>* Find(const std::string& name) const;
    const std::vector<Entry>& Entries() const { return entries; }

    std::optional<std::int64_t> ContentLength() const;
    void SetContentLength(std::int64_t length) { Set("Content-Length", std::to_string(length)); }

private:
    std::vector<Entry> entries;
};

class HttpContent {
public:
    virtual ~HttpContent();
    HttpContent() = default;
    HttpContent(const HttpContent&) = delete;
    HttpContent& operator=(const HttpContent&) = delete;

    HttpHeaders& Headers() { return headers; }
    const HttpHeaders& Headers() const { return headers; }

    // The Content-Length header, else the computed length (kept in the
    // header), else none.
    std::optional<std::int64_t> ContentLength();
    // Writes the body to `output`; the task ends with a failure of a read or
    // a write. The content must outlive the task.
    virtual std::future<void> SerializeToStream(Stream& output) = 0;
    // The body's own bytes.
    virtual std::unique_ptr<Stream> ReadAsStream() = 0;

    void Dispose() { Dispose(true); }

protected:
    virtual bool TryComputeLength(std::int64_t& length) = 0;
    virtual void Dispose(bool disposing);
    bool IsDisposed() const { return disposed; }

private:
    HttpHeaders headers;
    bool disposed = false;
};

class ByteArrayContent : public HttpContent {
public:
    explicit ByteArrayContent(std::vector<std::uint8_t> bytes);
    explicit ByteArrayContent(const std::string& text);

    std::future<void> SerializeToStream(Stream& output) override;
    std::unique_ptr<Stream> ReadAsStream() override;

protected:
    bool TryComputeLength(std::int64_t& length) override;

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

class StreamContent : public HttpContent {
public:
    explicit StreamContent(std::unique_ptr<Stream> source);
    using HttpContent::Dispose;

    std::future<void> SerializeToStream(Stream& output) override;
    std::unique_ptr<Stream> ReadAsStream() override;

protected:
    bool TryComputeLength(std::int64_t& length) override;
    void Dispose(bool disposing) override;

private:
    std::unique_ptr<Stream> source;
};

// Copies `input` to `output` in chunks of `bufferSize` bytes, flushing at
// the end.
void CopyStream(Stream& input, Stream& output, std::size_t bufferSize);

}  // namespace Engine::Http
