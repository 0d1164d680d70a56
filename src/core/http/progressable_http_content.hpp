#pragma once
// ProgressableHttpContent: a request body that reports its upload progress.
// It wraps another body (owned, disposed with it), copies its headers, and
// when sent copies the wrapped body to the connection in chunks of
// bufferSize bytes on a worker thread, calling the progress callback with
// (bytes sent, total) before each chunk is written. The total is the
// wrapped body's length, 0 when it has none.
//
// A wrapped body without a length leaves this one without a length too, so
// the client sends it in chunks rather than declaring it empty.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/http/http_content.hpp"

namespace FyrnCommon::Http {

class ProgressableHttpContent : public Engine::Http::HttpContent {
public:
    static constexpr int DEFAULT_BUFFER_SIZE = 20480;
    using ProgressCallback = std::function<void(std::int64_t sent, std::int64_t total)>;

    ProgressableHttpContent(std::unique_ptr<Engine::Http::HttpContent> content, ProgressCallback progressCallback);
    ProgressableHttpContent(std::unique_ptr<Engine::Http::HttpContent> content, int bufferSize,
                            ProgressCallback progressCallback);
    ~ProgressableHttpContent() override;
    using Engine::Http::HttpContent::Dispose;

    std::future<void> SerializeToStream(Engine::Http::Stream& output) override;
    std::unique_ptr<Engine::Http::Stream> ReadAsStream() override;
    int BufferSize() const { return bufferSize; }

protected:
    bool TryComputeLength(std::int64_t& length) override;
    void Dispose(bool disposing) override;

private:
    std::unique_ptr<Engine::Http::HttpContent> content;
    int bufferSize;
    ProgressCallback progressCallback;
};

}  // namespace FyrnCommon::Http
