#include <gtest/gtest.h>

#include "test_certificate.h"
#include "test_server.h"
#include "updater/download.h"
#include "updater/release_check.h"

namespace tessaloom::updater {
namespace {

using namespace std::chrono_literals;
using platform::TrustedCertificate;
using testing::make_test_certificate;
using testing::TestCertificate;
using testing::TestServer;
using Response = TestServer::Response;

// The loop test expects this version, with its leading v, to be read as 3.2.0; the check never
// fetches the url.
const std::string kRelease =
    R"({"version": "v3.2.0", "url": "https://u.example/a.tar.gz", "signature": "c2ln"})";
// Valid JSON without a url, for the invalid-metadata cases.
const std::string kNoUrl = R"({"version": "3.2.0", "signature": "c2ln"})";

CheckRequest check_of(std::vector<std::string> endpoints,
                      std::vector<TrustedCertificate> trusted = {}) {
  // The endpoint template test expects this version, target and arch to be substituted into the
  // path.
  return CheckRequest{.endpoints = std::move(endpoints),
                      .current_version = "3.1.53",
                      .target = "linux",
                      .arch = "x86_64",
                      .trusted_certificates = std::move(trusted)};
}

// The transfers over https, as a release runs them, and over plain http, which a build with
// the insecure-transport switch allows. The updater is given the server's certificate.
class Transfer : public ::testing::TestWithParam<std::string> {
 protected:
  // Member order matters: certificate is made before server and trusted, which both use it.
  TestCertificate certificate = make_test_certificate();
  // Only the https instance gives the server the certificate. The http server runs without TLS,
  // while the same trusted list is still passed to the updater.
  TestServer server{GetParam() == "https" ? std::optional(certificate) : std::nullopt};
  std::vector<TrustedCertificate> trusted{{"127.0.0.1", certificate.pem}};

  CheckRequest check_of(std::vector<std::string> endpoints) const {
    // Qualified so the free check_of is called instead of this member.
    return updater::check_of(std::move(endpoints), trusted);
  }
  HttpRequest get(const std::string& path) const {
    return {.url = server.url(path), .trusted_certificates = trusted};
  }
};
INSTANTIATE_TEST_SUITE_P(Over, Transfer, ::testing::Values("https", "http"),
                         [](const auto& info) { return info.param; });

TEST_P(Transfer, EndpointLoopRemembersSkipsAndStopsAsItShould) {
  server.route("/release", Response{.body = kRelease});
  server.route("/no-update", Response{.status = 204});
  server.route("/broken", Response{.status = 500, .body = "oops"});
  server.route("/no-url", Response{.body = kNoUrl});
  server.route("/not-json", Response{.body = "<html>"});
  server.route("/slow", Response{.body = kRelease, .delay = 800ms});
  const std::string unreachable = server.unreachable_url("/release");
  // The port varies between servers, so errors are matched by prefix.
  const std::string request_failed = "request to " + GetParam() + "://127.0.0.1:";

  // In the fourth case the error kept is the unreachable endpoint's transport failure, not the
  // later 500. In the fifth, the invalid-metadata error outlives a later 500.
  const struct {
    const char* fault;
    std::vector<std::string> endpoints;
    std::string outcome;  // "release", "null", or the start of the error text
  } cases[] = {
      {"204 must win over a later release",
       {server.url("/no-update"), server.url("/release")},
       "null"},
      {"an unreachable first endpoint must not hide the second",
       {unreachable, server.url("/release")},
       "release"},
      {"500 everywhere",
       {server.url("/broken"), server.url("/broken")},
       "Could not fetch a valid release JSON from the remote"},
      {"a non-2xx answer is skipped without an error",
       {unreachable, server.url("/broken")},
       request_failed},
      {"invalid metadata is remembered",
       {server.url("/no-url"), server.url("/broken")},
       "the `url` field was not set on the updater response"},
      {"a later valid release forgets the invalid one",
       {server.url("/no-url"), server.url("/release")},
       "release"},
      {"a body that is not JSON ends the check",
       {server.url("/not-json"), server.url("/release")},
       "error decoding the response body of " + GetParam() + "://127.0.0.1:"},
      {"no endpoints", {}, "Updater does not have any endpoints set."},
  };
  for (const auto& c : cases) {
    const auto found = fetch_release(check_of(c.endpoints));
    const std::string& outcome = c.outcome;
    if (outcome == "release") {
      ASSERT_TRUE(found.ok()) << c.fault << ": " << found.error().message;
      ASSERT_TRUE(found->has_value()) << c.fault;
      EXPECT_EQ((*found)->metadata.version.to_string(), "3.2.0") << c.fault;
      EXPECT_EQ((*found)->raw, nlohmann::json::parse(kRelease)) << c.fault;
    } else if (outcome == "null") {
      ASSERT_TRUE(found.ok()) << c.fault << ": " << found.error().message;
      EXPECT_FALSE(found->has_value()) << c.fault;
    } else {
      ASSERT_FALSE(found.ok()) << c.fault;
      // Only the prefix is compared, so messages longer than the expected text still match.
      EXPECT_EQ(found.error().message.substr(0, outcome.size()), outcome) << c.fault;
    }
  }
  // The endpoint after a 204 was never asked.
  std::size_t after_204 = 0;
  // Counted before the timeout part below, which requests /release again. The 204, not-JSON and
  // no-endpoint cases never reach /release.
  for (const auto& request : server.requests()) after_204 += request.path == "/release";
  EXPECT_EQ(after_204, 2u);  // only by the two cases whose first endpoint failed

  // A request that outlives its timeout is a transport failure like any other.
  auto timed = check_of({server.url("/slow"), server.url("/release")});
  // The 800 ms delay on /slow exceeds this 200 ms timeout, so the first endpoint fails and the
  // loop moves on to /release.
  timed.timeout = 200ms;
  const auto after_timeout = fetch_release(timed);
  ASSERT_TRUE(after_timeout.ok()) << after_timeout.error().message;
  EXPECT_TRUE(after_timeout->has_value());
  timed.endpoints = {server.url("/slow")};
  const auto only_slow = fetch_release(timed);
  // With no other endpoint, the timeout itself becomes the error.
  ASSERT_FALSE(only_slow.ok());
  EXPECT_NE(only_slow.error().message.find("timed out"), std::string::npos)
      << only_slow.error().message;
}

TEST_P(Transfer, EndpointTemplatesAndHeadersReachTheServer) {
  server.route("/linux/x86_64/3.1.53", Response{.body = kRelease});
  // The placeholders appear both raw and percent-encoded; both must be replaced to reach the route
  // path /linux/x86_64/3.1.53.
  auto request = check_of({server.url("/{{target}}/%7B%7Barch%7D%7D/{{current_version}}")});
  request.headers = {{"X-Team", "demo"}};
  ASSERT_TRUE(fetch_release(request).ok());
  // A caller-given accept header replaces the updater's default application/json.
  request.headers = {{"accept", "application/vnd.release+json"}};
  ASSERT_TRUE(fetch_release(request).ok());

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/linux/x86_64/3.1.53");
  // The server lower-cases header names, hence the lower-case keys.
  EXPECT_EQ(requests[0].headers.at("accept"), "application/json");
  EXPECT_EQ(requests[0].headers.at("x-team"), "demo");
  EXPECT_EQ(requests[0].headers.at("user-agent"), updater_user_agent());
  EXPECT_EQ(requests[1].headers.at("accept"), "application/vnd.release+json");
}

// A server the updater reaches as 127.0.0.1 with a certificate it must refuse; a good server
// reached as localhost, whose certificate it is given for that host, stays usable.
TEST(Tls, ACertificateTheUpdaterWasNotGivenIsRefused) {
  // The default names make this certificate valid for localhost as well as 127.0.0.1.
  const auto good_certificate = make_test_certificate();
  TestServer good(good_certificate);
  good.route("/release", Response{.body = kRelease});
  const auto stranger = make_test_certificate();
  const auto misnamed = make_test_certificate("DNS:other.example");
  // Appended to every case's list, so the good server is trusted in every case, and only for
  // localhost.
  const TrustedCertificate good_for_localhost{"localhost", good_certificate.pem};

  const struct {
    const char* fault;
    const TestCertificate& served;
    std::vector<TrustedCertificate> given;
  } cases[] = {
      {"no certificate given: the system's authorities do not know it", stranger, {}},
      {"another certificate given for the host", stranger, {{"127.0.0.1", good_certificate.pem}}},
      {"the certificate given for another host only", good_certificate, {}},
      {"the given certificate names another host", misnamed, {{"127.0.0.1", misnamed.pem}}},
  };
  for (const auto& c : cases) {
    TestServer untrusted(c.served);
    untrusted.route("/release", Response{.body = kRelease});
    untrusted.route("/a.tar.gz", Response{.body = "archive"});
    auto given = c.given;
    given.push_back(good_for_localhost);

    const auto refused = fetch_release(check_of({untrusted.url("/release")}, given));
    ASSERT_FALSE(refused.ok()) << c.fault;
    EXPECT_TRUE(refused.error().message.starts_with("request to https://127.0.0.1:"))
        << c.fault << ": " << refused.error().message;
    // The refused endpoint must not end the loop: the next endpoint, reached as localhost, still
    // yields the release.
    const auto second = fetch_release(
        check_of({untrusted.url("/release"), good.url("/release", "localhost")}, given));
    ASSERT_TRUE(second.ok()) << c.fault << ": " << second.error().message;
    EXPECT_TRUE(second->has_value()) << c.fault;

    std::vector<nlohmann::json> events;
    const auto download =
        download_release({.url = untrusted.url("/a.tar.gz"), .trusted_certificates = given},
                         [&events](const nlohmann::json& event) { events.push_back(event); });
    EXPECT_FALSE(download.ok()) << c.fault;
    EXPECT_TRUE(events.empty()) << c.fault;
    // Requests are recorded only after a completed handshake, so an empty list shows that nothing
    // was sent over the refused connection.
    EXPECT_TRUE(untrusted.requests().empty()) << c.fault << ": a request crossed the handshake";
  }
}

struct Recorded {
  std::vector<nlohmann::json> events;
  // The sink captures this, so the Recorded must outlive every call made through it.
  DownloadEvents sink() {
    return [this](const nlohmann::json& event) { events.push_back(event); };
  }
};

TEST_P(Transfer, DownloadEventsFollowTheBodyExactly) {
  const std::string archive(1000, 'x');
  server.route("/sized", Response{.body = archive});
  // A chunk_size of 300 splits the 1000-byte body into four chunks.
  server.route("/chunked", Response{.body = archive, .chunked = true, .chunk_size = 300});
  server.route("/empty", Response{.body = ""});
  server.route("/empty-chunked", Response{.body = "", .chunked = true});

  const struct {
    const char* fault;
    const char* path;
    std::size_t size;
    nlohmann::json content_length;  // of the Started event; absent for an empty body
    bool started;
  } cases[] = {
      {"Content-Length is reported", "/sized", archive.size(), 1000, true},
      {"no Content-Length gives null", "/chunked", archive.size(), nullptr, true},
      {"an empty body sends only Finished", "/empty", 0, nullptr, false},
      {"an empty chunked body sends only Finished", "/empty-chunked", 0, nullptr, false},
  };
  // Every download must end with Finished. A non-empty one starts with Started, and its Progress
  // events in between must have chunkLength values that add up to the body size.
  for (const auto& c : cases) {
    Recorded recorded;
    const auto bytes = download_release(get(c.path), recorded.sink());
    ASSERT_TRUE(bytes.ok()) << c.fault << ": " << bytes.error().message;
    EXPECT_EQ(bytes->size(), c.size) << c.fault;
    ASSERT_FALSE(recorded.events.empty()) << c.fault;
    EXPECT_EQ(recorded.events.back(), nlohmann::json({{"event", "Finished"}})) << c.fault;
    if (!c.started) {
      EXPECT_EQ(recorded.events.size(), 1u) << c.fault;
      continue;
    }
    ASSERT_GE(recorded.events.size(), 3u) << c.fault;
    EXPECT_EQ(
        recorded.events.front(),
        nlohmann::json({{"event", "Started"}, {"data", {{"contentLength", c.content_length}}}}))
        << c.fault;
    std::size_t total = 0;
    for (std::size_t i = 1; i + 1 < recorded.events.size(); ++i) {
      EXPECT_EQ(recorded.events[i]["event"], "Progress") << c.fault;
      total += recorded.events[i]["data"]["chunkLength"].get<std::size_t>();
    }
    EXPECT_EQ(total, c.size) << c.fault;
  }
  // The first recorded request is the /sized download, so it shows the accept header downloads
  // send.
  EXPECT_EQ(server.requests().front().headers.at("accept"), "application/octet-stream");
}

TEST_P(Transfer, DownloadFailedStatusIsAnErrorWithCodeAndReason) {
  server.route("/gone", Response{.status = 404, .body = "no such archive"});
  Recorded recorded;
  const auto bytes = download_release(get("/gone"), recorded.sink());
  ASSERT_FALSE(bytes.ok());
  // The reason phrase comes from the server's status line.
  EXPECT_EQ(bytes.error().message, "Download request failed with status: 404 Not Found");
  EXPECT_TRUE(recorded.events.empty());

  auto unreachable = get("/a.tar.gz");
  unreachable.url = server.unreachable_url("/a.tar.gz");
  const auto refused = download_release(unreachable, recorded.sink());
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().message.starts_with("request to " + GetParam() + "://127.0.0.1:"));

  // Only web transfers: a metadata URL cannot make the updater read a local file.
  const auto local = download_release({.url = "file:///etc/hostname"}, recorded.sink());
  ASSERT_FALSE(local.ok());
  // recorded is shared by all three downloads, so an empty list here means none of them emitted an
  // event.
  EXPECT_TRUE(recorded.events.empty());
}

}  // namespace
}  // namespace tessaloom::updater
