/*
 * Stands between the HTTP client and a wrapped body: headers are copied once at construction, the
 * length is asked of the wrapped body each time, and the bytes are pumped through a buffer on a
 * worker thread. Disposal releases the wrapped body, after which no length is reported and reading
 * throws.
 */
#include "core/http/progressable_http_content.hpp"

#include <vector>

namespace FyrnCommon::Http {

ProgressableHttpContent::ProgressableHttpContent(std::unique_ptr<Engine::Http::HttpContent> wrapped,
                                                 ProgressCallback callback)
    : ProgressableHttpContent(std::move(wrapped), DEFAULT_BUFFER_SIZE, std::move(callback)) {}

ProgressableHttpContent::ProgressableHttpContent(std::unique_ptr<Engine::Http::HttpContent> wrapped, int size,
                                                 ProgressCallback callback)
    : content(std::move(wrapped)),
      bufferSize(size > 0 ? size : DEFAULT_BUFFER_SIZE),
      progressCallback(std::move(callback)) {
    if (!content) return;
    // A header with several values is added once per value under the same name, so none is lost.
    for (const auto& [name, values] : content->Headers().Entries())
        for (const std::string& value : values) Headers().Add(name, value);
}

// In a destructor the call reaches this class's own Dispose; after an earlier explicit Dispose it
// returns at once.
ProgressableHttpContent::~ProgressableHttpContent() { Dispose(true); }

bool ProgressableHttpContent::TryComputeLength(std::int64_t& length) {
    const std::optional<std::int64_t> wrapped = content ? content->Headers().ContentLength() : std::nullopt;
    // The length is set to 0 even when unknown; the returned false is what tells an unknown length
    // from an empty body.
    length = wrapped.value_or(0);
    return wrapped.has_value();
}

std::unique_ptr<Engine::Http::Stream> ProgressableHttpContent::ReadAsStream() {
    if (!content) throw Engine::Http::HttpError("the wrapped body was disposed");
    return content->ReadAsStream();
}

std::future<void> ProgressableHttpContent::SerializeToStream(Engine::Http::Stream& output) {
    // The task holds this object and the output by reference, so both must outlive it. An
    // exception thrown inside, such as the one for a disposed body, surfaces from the future's
    // get().
    return std::async(std::launch::async, [this, &output] {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bufferSize));
        const std::int64_t total = content ? content->Headers().ContentLength().value_or(0) : 0;
        std::int64_t sent = 0;
        std::unique_ptr<Engine::Http::Stream> input = ReadAsStream();
        while (true) {
            const std::size_t read = input->Read(buffer.data(), buffer.size());
            if (read == 0) break;
            sent += static_cast<std::int64_t>(read);
            // With the default 20480-byte buffer and reads that fill it, a 50000-byte body reports
            // 20480, 40960 and 50000. The callback runs on the worker thread, and an empty body
            // never triggers it.
            if (progressCallback) progressCallback(sent, total);
            output.Write(buffer.data(), read);
            output.Flush();
        }
        output.Flush();
    });
}

void ProgressableHttpContent::Dispose(bool disposing) {
    if (IsDisposed()) return;
    if (disposing && content) {
        content->Dispose();
        content.reset();
    }
    HttpContent::Dispose(disposing);
}

}  // namespace FyrnCommon::Http
