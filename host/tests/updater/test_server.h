#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessaloom::updater::testing {

// A plain-HTTP server on 127.0.0.1 for the transfer tests: one thread per connection, one
// request per connection.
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

  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  void route(const std::string& path, Route route);
  void route(const std::string& path, Response response);
  std::string url(const std::string& path) const;
  std::vector<Request> requests() const;

  // A URL on which nothing listens.
  static std::string unreachable_url(const std::string& path);

 private:
  void serve();
  void answer(int connection);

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
