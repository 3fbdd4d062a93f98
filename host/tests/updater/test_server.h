#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "test_certificate.h"

struct ssl_ctx_st;

namespace tessaloom::updater::testing {

// An HTTPS server (plain HTTP without a certificate) on 127.0.0.1 for the transfer tests: one
// thread per connection, one request per connection.
class TestServer {
 public:
  struct Request {
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
  };
  struct Response {
    int status = 200;
    std::string body{};
    std::vector<std::pair<std::string, std::string>> headers{};
    bool chunked = false;  // no Content-Length: the body in chunks of `chunk_size`
    std::size_t chunk_size = 7;
    std::chrono::milliseconds delay{0};  // before the head is sent
  };
  using Route = std::function<Response(const Request&)>;

  explicit TestServer(std::optional<TestCertificate> tls = std::nullopt);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  void route(const std::string& path, Route route);
  void route(const std::string& path, Response response);
  // "https://127.0.0.1:port/path" ("http" without a certificate).
  std::string url(const std::string& path, const std::string& host = "127.0.0.1") const;
  std::vector<Request> requests() const;

  // A URL of the same scheme on which nothing listens.
  std::string unreachable_url(const std::string& path) const;

 private:
  void serve();
  void answer(int connection);

  struct TlsDeleter {
    void operator()(ssl_ctx_st* context) const;
  };
  std::unique_ptr<ssl_ctx_st, TlsDeleter> tls_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<Request> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace tessaloom::updater::testing
