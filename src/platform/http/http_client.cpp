/*
 * Runs one blocking upload with two threads that meet in a Pipe: a task started by Send writes the
 * body in, while curl_easy_perform on the calling thread pulls it out through ReadBody and
 * collects the answer through WriteAnswer. Each side closes its end of the pipe when it finishes,
 * which wakes the other if it is waiting. Send checks the address and method before it creates a
 * handle, and joins the task before it returns, because the pipe lives on its stack.
 */
#include "platform/http/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

namespace Engine::Http {

namespace {

constexpr std::size_t kPipeCapacity = 64 * 1024;

// The bounded buffer between the body's task (writer) and the connection
// (reader).
class Pipe : public Stream {
public:
    // Blocks until there are bytes or a side has closed, then takes what is there: with 100 bytes
    // queued and a count of 16384 it returns 100. Bytes queued before CloseWrite are still
    // delivered, so for a non-zero count, 0 comes only when the pipe is empty and closed.
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !bytes.empty() || writeClosed || readClosed; });
        const std::size_t n = std::min(count, bytes.size());
        std::copy_n(bytes.begin(), n, buffer);
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        changed.notify_all();
        return n;
    }
    void Write(const std::uint8_t* buffer, std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return bytes.size() < kPipeCapacity || readClosed; });
            if (readClosed) throw HttpError("the connection closed before the body was sent");
            // Takes as much as fits and loops for the rest. With 60000 bytes queued, a write of
            // 10000 puts in 5536, waits for a read, then goes on with the remaining 4464.
            const std::size_t n = std::min(count - done, kPipeCapacity - bytes.size());
            bytes.insert(bytes.end(), buffer + done, buffer + done + n);
            done += n;
            changed.notify_all();
        }
    }
    void CloseWrite(bool failed) {
        std::lock_guard lock(mutex);
        writeClosed = true;
        // Set under the same lock as writeClosed, so a reader that sees the end can also tell a
        // failed body from a finished one.
        writeFailed = failed;
        changed.notify_all();
    }
    void CloseRead() {
        std::lock_guard lock(mutex);
        readClosed = true;
        changed.notify_all();
    }
    bool WriteFailed() {
        std::lock_guard lock(mutex);
        return writeFailed;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::uint8_t> bytes;
    bool writeClosed = false;
    bool writeFailed = false;
    bool readClosed = false;
};

struct Transfer {
    Pipe* pipe = nullptr;
    std::string* body = nullptr;
    std::size_t maxResponseBytes = 0;
};

std::size_t ReadBody(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = transfer->pipe->Read(reinterpret_cast<std::uint8_t*>(buffer), size * count);
    // libcurl takes 0 as the normal end of the body. A failed body has to abort instead, or a
    // chunked request would look complete with bytes missing.
    if (n == 0 && transfer->pipe->WriteFailed()) return CURL_READFUNC_ABORT;
    return n;
}

std::size_t WriteAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the limit; an answer of exactly
    // maxResponseBytes passes. What was collected so far stays in the body.
    if (transfer->body->size() + n > transfer->maxResponseBytes) return 0;  // ends the transfer
    transfer->body->append(data, n);
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    // Concurrent first calls wait here until the one initialization is done.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Searching backwards from position 0 can match only at the start. The comparison is
// case-sensitive, so a scheme in capitals is refused.
bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request) {
    HttpResponse response;
    if (!IsWebAddress(request.url)) {
        response.error = "only http and https addresses are sent";
        return response;
    }
    if (request.method != "POST" && request.method != "PUT") {
        response.error = "only POST and PUT requests carry a body";
        return response;
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "the HTTP client could not start";
        return response;
    }

    Pipe pipe;
    Transfer transfer{&pipe, &response.body, request.maxResponseBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    // A missing content counts as a known length of 0, not as an unknown one, so such a request is
    // not chunked.
    std::optional<std::int64_t> length = request.content != nullptr ? request.content->ContentLength() : 0;

    auto addHeaders = [&headers](const HttpHeaders& from) {
        for (const auto& [name, values] : from.Entries()) {
            if (name.empty() || name.find_first_of(":\r\n") != std::string::npos) continue;
            if (values.empty()) continue;
            std::string line = name + ": ";
            for (std::size_t i = 0; i < values.size(); ++i) line += (i > 0 ? ", " : "") + values[i];
            // Checked on the joined line, so a line break in one value drops the whole header
            // without an error; sent as it is, the break would start another header line.
            if (line.find_first_of("\r\n") != std::string::npos) continue;
            headers = curl_slist_append(headers, line.c_str());
        }
    };
    addHeaders(request.headers);
    if (request.content != nullptr) {
        HttpHeaders contentHeaders = request.content->Headers();
        contentHeaders.Remove("Content-Length");  // set by the client itself
        addHeaders(contentHeaders);
    }
    // A body that names no type is sent as plain bytes (not as a form).
    if (request.headers.Find("Content-Type") == nullptr &&
        (request.content == nullptr || request.content->Headers().Find("Content-Type") == nullptr))
        headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    if (!length) headers = curl_slist_append(headers, "Transfer-Encoding: chunked");
    // An empty Expect header stops libcurl from sending its own, so the body does not wait for an
    // interim 100 answer.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(request.timeoutSeconds, 10L));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadBody);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteAnswer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    if (request.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        if (length) curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(*length));
    } else {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // A size of -1 means unknown: libcurl then reads until ReadBody returns 0, which goes with
        // the chunked header above.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length ? *length : -1));
    }

    // The body's task writes into the pipe; its end (or failure) closes the
    // pipe's writing side.
    std::future<void> writer = std::async(std::launch::async, [&request, &pipe] {
        if (request.content == nullptr) {
            pipe.CloseWrite(false);
            return;
        }
        try {
            // Waits for the content's own task and rethrows its failure here, so that the pipe can
            // be closed as failed before the exception moves on into the writer future.
            request.content->SerializeToStream(pipe).get();
        } catch (...) {
            pipe.CloseWrite(true);
            throw;
        }
        pipe.CloseWrite(false);
    });

    const CURLcode result = curl_easy_perform(curl);
    // Must come before writer.get(): if the transfer ended early, the task may be waiting for room
    // in a full pipe that nobody reads any more, and the join would never return.
    pipe.CloseRead();
    try {
        writer.get();
    } catch (...) {
        response.contentError = std::current_exception();
    }
    if (result == CURLE_OK) {
        // Says only that an answer arrived: a 404 sets it too, with the error left empty.
        response.transportOk = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace Engine::Http
