#pragma once
// HttpClient: sends one HTTP request on libcurl and waits for its answer.
//
// The body is copied by its own task (HttpContent::SerializeToStream, on a
// worker thread) into a bounded pipe that the connection reads from, so a
// body is never held in memory whole. A body with a length is sent with
// its Content-Length; one without is sent in chunks. When the connection
// fails, the pipe closes and the body's next write fails, which ends its
// task with that failure (HttpResponse::contentError); a failing body
// aborts the request.
//
// A body without a Content-Type header goes as application/octet-stream.
// Only http and https addresses are followed; TLS peer and host
// verification are on. A request that takes longer than timeoutSeconds, or
// whose answer exceeds maxResponseBytes, fails.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/http/http_content.hpp"

namespace Engine::Http {

struct HttpRequest {
    std::string method = "POST";  // POST or PUT
    std::string url;
    HttpHeaders headers;
    HttpContent* content = nullptr;
    long timeoutSeconds = 30;
    std::size_t maxResponseBytes = 16u << 20;
};

struct HttpResponse {
    bool transportOk = false;
    long status = 0;
    std::string body;
    std::string error;
    std::exception_ptr contentError;

    bool IsSuccess() const { return transportOk && !contentError && status >= 200 && status < 300; }
};

class HttpClient {
public:
    static HttpResponse Send(const HttpRequest& request);
};

}  // namespace Engine::Http
