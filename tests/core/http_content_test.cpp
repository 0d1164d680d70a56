// Request bodies with upload progress, sent by the platform's HTTP client
// to a local server on the loopback address: chunked copies with their
// progress reports, bodies without a length and empty ones, headers, and a
// server that drops the connection, whose failure ends the body's task.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "core/http/progressable_http_content.hpp"
#include "platform/http/http_client.hpp"

namespace {

using Engine::Http::ByteArrayContent;
using Engine::Http::HttpClient;
using Engine::Http::HttpRequest;
using Engine::Http::StreamContent;
using FyrnCommon::Http::ProgressableHttpContent;

// Yields `size` bytes of a repeating pattern.
class PatternStream : public Engine::Http::Stream {
public:
    explicit PatternStream(std::size_t size) : left(size) {}
    // Gives the smaller of `count` and what is left, so the last piece may be short and reads
    // after it return 0, which marks the end. `produced` carries the pattern from one read to the
    // next: a read of 30 bytes ends on 'd' and the next begins with 'e', whatever buffer size the
    // reader picks.
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
        const std::size_t n = std::min(count, left);
        for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<std::uint8_t>('a' + (produced + i) % 26);
        left -= n;
        produced += n;
        return n;
    }
    void Write(const std::uint8_t*, std::size_t) override {}

private:
    std::size_t left;
    std::size_t produced = 0;
};

// The same bytes PatternStream yields, built in one piece, so that a received body can be compared
// whole. Both must keep the same formula; index 26 is 'a' again.
std::string Pattern(std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

class LocalServer {
public:
    LocalServer() {
        // Runs on one of the server's own threads, so what it saw is stored under the mutex. The
        // reply names the size of the body, which lets a test check the count from the client's
        // side too.
        server.Post("/upload", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            received = request.body;
            chunked = request.get_header_value("Transfer-Encoding") == "chunked";
            tag = request.get_header_value("X-Tag");
            response.set_content("stored " + std::to_string(request.body.size()), "text/plain");
        });
        // 1u << 20 is 1048576 bytes, well above the largest body this server is sent here, 50000,
        // so the limit plays no part in the results.
        server.set_payload_max_length(1u << 20);
        // The system picks a free port, so tests running side by side do not fight over one.
        // Binding here, before the thread starts, means the port is known to Url() as soon as the
        // constructor is done.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop() is called, hence the thread. The wait below keeps
        // a test from sending before the server is up.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return, and only then can join() finish. Without the join,
    // destroying a thread that is still joinable would end the process.
    ~LocalServer() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/upload"; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::string received;
    bool chunked = false;
    std::string tag;
};

// Collects the progress reports in the order they come. The callback holds `this`, so a Progress
// has to outlive the content it is given to; the tests declare it first for that reason.
struct Progress {
    std::mutex mutex;
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    ProgressableHttpContent::ProgressCallback Callback() {
        return [this](std::int64_t sent, std::int64_t total) {
            std::lock_guard lock(mutex);
            reports.emplace_back(sent, total);
        };
    }
};

TEST(HttpContent, ABodyOfSeveralChunksReportsEachBeforeItIsWritten) {
    LocalServer server;
    Progress progress;
    auto wrapped = std::make_unique<ByteArrayContent>(Pattern(50000));
    // Set on the inner body before it is moved away. The wrapper must show it as its own header,
    // and the lookup below in lower case shows that names match without regard to case.
    wrapped->Headers().Add("X-Tag", "bag");
    ProgressableHttpContent content(std::move(wrapped), progress.Callback());
    EXPECT_EQ(content.ContentLength(), 50000);
    ASSERT_NE(content.Headers().Find("x-tag"), nullptr);

    HttpRequest request;
    request.url = server.Url();
    request.content = &content;
    const auto response = HttpClient::Send(request);
    ASSERT_TRUE(response.IsSuccess()) << response.error << " status " << response.status
                                      << (response.contentError ? " body failed" : "");
    EXPECT_EQ(response.body, "stored 50000");
    EXPECT_EQ(server.received, Pattern(50000));
    // The length is known, so the body goes out without chunked transfer encoding even though it
    // is read in several pieces.
    EXPECT_FALSE(server.chunked);
    EXPECT_EQ(server.tag, "bag");
    // No chunk size was given, so the default of 20480 applies: 20480, then 40960, then the
    // remaining 9040 bytes bring the sum to 50000. The first number is the running sum, not the
    // size of the piece.
    EXPECT_EQ(progress.reports,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{20480, 50000}, {40960, 50000}, {50000, 50000}}));
}

TEST(HttpContent, ABodyWithoutALengthGoesInChunksWithTotalZero) {
    LocalServer server;
    Progress progress;
    // The second argument is the chunk size, so 30000 bytes make exactly three pieces.
    ProgressableHttpContent content(std::make_unique<StreamContent>(std::make_unique<PatternStream>(30000)), 10000,
                                    progress.Callback());
    EXPECT_EQ(content.ContentLength(), std::nullopt);
    HttpRequest request;
    request.url = server.Url();
    request.content = &content;
    const auto response = HttpClient::Send(request);
    ASSERT_TRUE(response.IsSuccess()) << response.error << " status " << response.status
                                      << (response.contentError ? " body failed" : "");
    EXPECT_TRUE(server.chunked);
    EXPECT_EQ(server.received, Pattern(30000));
    // A total of 0 stands for an unknown length. The read that finds the end of the stream adds no
    // fourth report.
    EXPECT_EQ(progress.reports,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{10000, 0}, {20000, 0}, {30000, 0}}));
}

TEST(HttpContent, AnEmptyBodyReportsNothing) {
    LocalServer server;
    Progress progress;
    // A length of 0 is known, unlike the missing length above, but there is no piece to report.
    ProgressableHttpContent content(std::make_unique<ByteArrayContent>(std::string()), progress.Callback());
    HttpRequest request;
    request.url = server.Url();
    request.content = &content;
    const auto response = HttpClient::Send(request);
    ASSERT_TRUE(response.IsSuccess()) << response.error << " status " << response.status
                                      << (response.contentError ? " body failed" : "");
    EXPECT_EQ(response.body, "stored 0");
    EXPECT_TRUE(progress.reports.empty());
}

TEST(HttpContent, AServerThatDropsTheConnectionEndsTheBodysTask) {
    // A server that reads a little and closes.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the empty initializer, so bind picks a free one. getsockname below
    // writes the chosen port back into `address`, where the URL takes it from.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t size = sizeof(address);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    // Takes one connection, reads at most 1024 bytes and closes it with nearly the whole body
    // still to come, so that the client's writes fail midway.
    std::thread dropper([listener] {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[1024];
        (void)!read(connection, buffer, sizeof(buffer));
        close(connection);
    });

    // Atomic because the callback may run on another thread than the one that reads the value at
    // the end.
    std::atomic<std::int64_t> reported{0};
    // 256u << 20 is 268435456 bytes, far more than socket buffers hold. A small body could be
    // handed over in full before the close is noticed, and the send would not fail while writing.
    ProgressableHttpContent content(std::make_unique<StreamContent>(std::make_unique<PatternStream>(256u << 20)),
                                    [&reported](std::int64_t sent, std::int64_t) { reported = sent; });
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/upload";
    request.content = &content;
    request.timeoutSeconds = 20;
    const auto response = HttpClient::Send(request);
    // Joined before the listener is closed, so the thread is never left using a descriptor that is
    // gone.
    dropper.join();
    close(listener);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(response.transportOk);
    // Must be an ASSERT: rethrowing a null exception_ptr on the next line is undefined behaviour.
    ASSERT_TRUE(response.contentError);
    EXPECT_THROW(std::rethrow_exception(response.contentError), Engine::Http::HttpError);
    // The last report stays below the full size, so the body's task stopped early rather than
    // reading the stream to its end.
    EXPECT_LT(reported.load(), std::int64_t{256} << 20);
}

TEST(HttpContent, OnlyWebAddressesAreSent) {
    ByteArrayContent content(std::string("x"));
    // Each has a scheme other than the web's, and must fail with an error text instead of being
    // sent. The second one names the loopback host, so the host alone does not let an address
    // through.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://x"}) {
        HttpRequest request;
        request.url = url;
        request.content = &content;
        const auto response = HttpClient::Send(request);
        EXPECT_FALSE(response.transportOk) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST(HttpContent, DisposingTheWrapperDisposesTheWrappedBody) {
    auto wrapped = std::make_unique<StreamContent>(std::make_unique<PatternStream>(10));
    // The content owns the body after the move; this plain pointer only serves to look at it while
    // the content is alive.
    StreamContent* inner = wrapped.get();
    // A null callback is allowed here: the wrapper is then used without progress reports.
    ProgressableHttpContent content(std::move(wrapped), nullptr);
    EXPECT_NO_THROW(inner->ReadAsStream());
    content.Dispose();
    EXPECT_THROW(content.ReadAsStream(), Engine::Http::HttpError);
}

}  // namespace
