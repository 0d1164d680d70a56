/*
 * Keeps a request body's headers and pumps its bytes into an output stream on a worker task. Both
 * kinds of body serialize alike: ReadAsStream gives a reader, and CopyStream moves its bytes until
 * a read returns 0. Readers of a ByteArrayContent share its constant bytes and each begin at the
 * start, while readers of a StreamContent all draw on the one source it owns, so a second one goes
 * on where the first stopped.
 */
#include "platform/http/http_content.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace Engine::Http {

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter too: tolower is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : bytes(std::move(bytes)) {}
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
        // position never passes the size, so the subtraction cannot wrap. With 10 bytes, position
        // 8 and a count of 4, this gives 2, and the next read gives 0.
        const std::size_t n = std::min(count, bytes->size() - position);
        if (n > 0) std::memcpy(buffer, bytes->data() + position, n);
        position += n;
        return n;
    }
    void Write(const std::uint8_t*, std::size_t) override { throw HttpError("the body's stream is read-only"); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::size_t position = 0;
};

// Reads the owner's stream without owning it.
class BorrowedStream : public Stream {
public:
    explicit BorrowedStream(Stream& inner) : inner(inner) {}
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override { return inner.Read(buffer, count); }
    void Write(const std::uint8_t* buffer, std::size_t count) override { inner.Write(buffer, count); }

private:
    Stream& inner;
};

}  // namespace

void HttpHeaders::Add(const std::string& name, const std::string& value) {
    for (Entry& entry : entries) {
        if (!SameName(entry.first, name)) continue;
        entry.second.push_back(value);
        return;
    }
    entries.push_back({name, {value}});
}

// Leaves exactly one entry with one value. It goes to the end of the list and takes the spelling
// given here, whereas Add keeps the place and spelling of the first entry.
void HttpHeaders::Set(const std::string& name, const std::string& value) {
    Remove(name);
    entries.push_back({name, {value}});
}

void HttpHeaders::Remove(const std::string& name) {
    std::erase_if(entries, [&name](const Entry& entry) { return SameName(entry.first, name); });
}

// The pointer leads into the entries, so it holds only until the headers next change.
const std::vector<std::string>* HttpHeaders::Find(const std::string& name) const {
    for (const Entry& entry : entries)
        if (SameName(entry.first, name)) return &entry.second;
    return nullptr;
}

std::optional<std::int64_t> HttpHeaders::ContentLength() const {
    const std::vector<std::string>* values = Find("Content-Length");
    if (values == nullptr || values->empty()) return std::nullopt;
    const std::string& text = values->front();
    std::int64_t length = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The whole text has to be a number that fits: "12" gives 12, while "12a", " 12", "-1" and an
    // overflowing value count as no length.
    if (error != std::errc() || end != text.data() + text.size() || length < 0) return std::nullopt;
    return length;
}

HttpContent::~HttpContent() = default;

// A readable header wins and is not compared with the real size. Otherwise the computed length
// replaces whatever the header held, so later calls find it there.
std::optional<std::int64_t> HttpContent::ContentLength() {
    if (auto length = headers.ContentLength()) return length;
    std::int64_t computed = 0;
    if (!TryComputeLength(computed)) return std::nullopt;
    headers.SetContentLength(computed);
    return computed;
}

void HttpContent::Dispose(bool) { disposed = true; }

void CopyStream(Stream& input, Stream& output, std::size_t bufferSize) {
    // At least one byte, since a read into an empty buffer would return 0 and pass for the end of
    // the input.
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(bufferSize, 1));
    while (true) {
        const std::size_t read = input.Read(buffer.data(), buffer.size());
        if (read == 0) break;
        output.Write(buffer.data(), read);
    }
    output.Flush();
}

ByteArrayContent::ByteArrayContent(std::vector<std::uint8_t> data)
    : bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(data))) {
    Headers().SetContentLength(static_cast<std::int64_t>(bytes->size()));
}

ByteArrayContent::ByteArrayContent(const std::string& text)
    : ByteArrayContent(std::vector<std::uint8_t>(text.begin(), text.end())) {}

bool ByteArrayContent::TryComputeLength(std::int64_t& length) {
    length = static_cast<std::int64_t>(bytes->size());
    return true;
}

std::unique_ptr<Stream> ByteArrayContent::ReadAsStream() { return std::make_unique<MemoryStream>(bytes); }

std::future<void> ByteArrayContent::SerializeToStream(Stream& output) {
    // The reader is made before the task starts and holds its own share of the bytes.
    return std::async(std::launch::async,
                      [source = ReadAsStream(), &output]() mutable { CopyStream(*source, output, 16384); });
}

StreamContent::StreamContent(std::unique_ptr<Stream> source) : source(std::move(source)) {}

bool StreamContent::TryComputeLength(std::int64_t&) { return false; }

std::unique_ptr<Stream> StreamContent::ReadAsStream() {
    if (!source) throw HttpError("the body's stream was disposed");
    return std::make_unique<BorrowedStream>(*source);
}

std::future<void> StreamContent::SerializeToStream(Stream& output) {
    // ReadAsStream runs inside the task, so a disposed source shows up when the future is read,
    // not as an exception from this call.
    return std::async(std::launch::async, [this, &output] { CopyStream(*ReadAsStream(), output, 16384); });
}

void StreamContent::Dispose(bool disposing) {
    // From here on ReadAsStream throws; a reader handed out earlier refers to the destroyed source
    // and must not be used again.
    if (disposing) source.reset();
    HttpContent::Dispose(disposing);
}

}  // namespace Engine::Http
