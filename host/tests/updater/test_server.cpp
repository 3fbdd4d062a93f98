/*
 * Runs a small HTTP/1.1 server on the loopback interface for tests of the updater's transfers,
 * using TLS when given a certificate. The constructor builds the TLS context, binds an ephemeral
 * port and starts an acceptor thread running serve. serve polls the listener and spawns one thread
 * per connection, each running answer. answer reads only the request head, records it, looks up a
 * route by path and writes one response before the connection closes. mutex_ guards the routes,
 * the recorded requests and the connection threads; the acceptor adds threads and the destructor
 * joins them once the acceptor has stopped.
 */
#include "test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace tessaloom::updater::testing {
namespace {

int bound_socket(std::uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// One accepted connection, in TLS when the server has a certificate.
class Stream {
 public:
  // The handshake runs in the constructor. A failure only marks the stream, so answer can return
  // before reading anything. The caller keeps ownership of fd and closes it.
  Stream(int fd, SSL_CTX* tls) : fd_(fd) {
    if (tls == nullptr) return;
    ssl_.reset(SSL_new(tls));
    if (!ssl_ || SSL_set_fd(ssl_.get(), fd) != 1 || SSL_accept(ssl_.get()) != 1) failed_ = true;
  }
  ~Stream() {
    // close_notify is sent only after a completed handshake.
    if (ssl_ && !failed_) SSL_shutdown(ssl_.get());
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // False when the client refused the handshake (a certificate it does not trust).
  bool ready() const { return !failed_; }

  long receive(char* buffer, std::size_t size) {
    // Returns the byte count, or zero or less when the peer closed or an error occurred.
    if (!ssl_) return ::recv(fd_, buffer, size, 0);
    return SSL_read(ssl_.get(), buffer, static_cast<int>(size));
  }

  void send_all(const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      // MSG_NOSIGNAL stops a plain send to a closed peer from raising SIGPIPE. TLS writes go
      // through OpenSSL and rely instead on the signal mask set in serve.
      const long n =
          ssl_ ? SSL_write(ssl_.get(), data.data() + sent, static_cast<int>(data.size() - sent))
               : ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      // A failed write ends the response silently, so the client sees a short reply.
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

 private:
  struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
  };
  int fd_;
  std::unique_ptr<SSL, SslDeleter> ssl_;
  bool failed_ = false;
};

std::unique_ptr<BIO, decltype(&BIO_free)> memory_bio(const std::string& pem) {
  // The BIO reads pem's bytes directly, so pem must outlive it.
  return {BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free};
}

SSL_CTX* server_context(const TestCertificate& certificate) {
  SSL_CTX* const context = SSL_CTX_new(TLS_server_method());
  if (context == nullptr) throw std::runtime_error("SSL_CTX_new");
  const auto certificate_bio = memory_bio(certificate.pem);
  const auto key_bio = memory_bio(certificate.key_pem);
  const std::unique_ptr<X509, decltype(&X509_free)> x509(
      PEM_read_bio_X509(certificate_bio.get(), nullptr, nullptr, nullptr), &X509_free);
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_bio_PrivateKey(key_bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
  // Any parse or load failure frees the context before throwing, since nothing owns it yet.
  if (!x509 || !key || SSL_CTX_use_certificate(context, x509.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context, key.get()) != 1) {
    SSL_CTX_free(context);
    throw std::runtime_error("the test certificate does not load");
  }
  return context;
}

std::string reason_of(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      // The transfer tests expect these phrases in error text, for example "404 Not Found"; codes
      // without a case get "Status".
      return "Status";
  }
}

}  // namespace

void TestServer::TlsDeleter::operator()(ssl_ctx_st* context) const { SSL_CTX_free(context); }

TestServer::TestServer(std::optional<TestCertificate> tls) {
  // tls_ must be set before the acceptor starts, because every connection thread reads it.
  if (tls) tls_.reset(server_context(*tls));
  listener_ = bound_socket(port_);
  ::listen(listener_, 16);
  acceptor_ = std::thread([this] { serve(); });
}

TestServer::~TestServer() {
  // The acceptor sees the flag within one 20 ms poll and exits, so no connection thread can be
  // added after the join.
  stopping_ = true;
  acceptor_.join();
  ::close(listener_);
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    // Threads are joined outside the lock. Each connection thread takes mutex_ in answer, so
    // joining while holding it could deadlock.
    connections.swap(connections_);
  }
  for (auto& connection : connections) connection.join();
}

void TestServer::route(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  // A later route for the same path replaces the earlier one.
  routes_[path] = std::move(route);
}

void TestServer::route(const std::string& path, Response response) {
  // The response is captured by value and returned unchanged for every request.
  route(path, [response](const Request&) { return response; });
}

std::string TestServer::url(const std::string& path, const std::string& host) const {
  // host changes only the URL text and the server still listens on 127.0.0.1. Passing "localhost"
  // therefore reaches it while making the client check that name.
  return std::string(tls_ ? "https" : "http") + "://" + host + ":" + std::to_string(port_) + path;
}

std::vector<TestServer::Request> TestServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string TestServer::unreachable_url(const std::string& path) const {
  std::uint16_t port = 0;
  ::close(bound_socket(port));  // bound, never listening, now closed: refused
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + path;
}

void TestServer::serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    // The 20 ms timeout bounds how long the destructor waits for stopping_ to be noticed.
    if (::poll(&ready, 1, 20) <= 0) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // The lock is needed because the destructor swaps connections_ out.
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] {
      // TLS writes to a client that hung up must not end the test run; a SIGPIPE raised on
      // this thread stays pending and goes with it.
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
      // answer's Stream is destroyed, sending any TLS close_notify, before the socket is closed.
      answer(connection);
      ::close(connection);
    });
  }
}

void TestServer::answer(int connection) {
  Stream stream(connection, tls_.get());
  if (!stream.ready()) return;
  std::string head;
  char buffer[4096];
  // Only the head is read and any request body is ignored. A peer that closes before the blank
  // line gets no answer and is not recorded.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const auto n = stream.receive(buffer, sizeof buffer);
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  Request request;
  const auto first_space = head.find(' ');
  // The path is the second word of the request line, query included: "GET /a?x=1 HTTP/1.1" gives
  // "/a?x=1".
  request.path = head.substr(first_space + 1, head.find(' ', first_space + 1) - first_space - 1);
  std::size_t line_start = head.find("\r\n") + 2;
  while (true) {
    const auto line_end = head.find("\r\n", line_start);
    // An empty line ends the headers.
    if (line_end == line_start || line_end == std::string::npos) break;
    const auto line = head.substr(line_start, line_end - line_start);
    const auto colon = line.find(':');
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    // Names are lower-cased and leading spaces are dropped from values; a repeated header keeps
    // its last value.
    request.headers[name] = value;
    line_start = line_end + 2;
  }

  Route route;
  {
    std::lock_guard lock(mutex_);
    // Every parsed request is recorded before routing, including those that end in 404.
    requests_.push_back(request);
    // The query is cut off for the lookup, so "/release?x=1" matches the "/release" route.
    const auto found = routes_.find(request.path.substr(0, request.path.find('?')));
    if (found != routes_.end()) route = found->second;
  }
  // The route is copied under the lock and called outside it, so a slow route blocks neither other
  // connections nor route changes.
  const Response response = route ? route(request) : Response{.status = 404, .body = "missing"};
  // Delaying before any byte of the head lets tests exceed a client timeout.
  if (response.delay.count() > 0) std::this_thread::sleep_for(response.delay);

  std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                    reason_of(response.status) + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
  if (response.chunked) {
    out += "Transfer-Encoding: chunked\r\n\r\n";
    // Each chunk is its size in hex, CRLF, the data and CRLF. A 1000-byte body with chunk_size 300
    // gives chunks sized 12c, 12c, 12c and 64.
    for (std::size_t at = 0; at < response.body.size(); at += response.chunk_size) {
      const auto piece = response.body.substr(at, response.chunk_size);
      char size[32];
      std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
      out += size + piece + "\r\n";
    }
    // The zero-size chunk ends the body; an empty body consists of this terminator alone.
    out += "0\r\n\r\n";
  } else if (response.status == 204) {
    // A 204 response gets neither a Content-Length nor a body.
    out += "\r\n";
  } else {
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n\r\n" + response.body;
  }
  stream.send_all(out);
}

}  // namespace tessaloom::updater::testing
