#include <gtest/gtest.h>

#include "test_server.h"
#include "updater/download.h"
#include "updater/release_check.h"

namespace tessaloom::updater {
namespace {

using namespace std::chrono_literals;
using testing::TestServer;
using Response = TestServer::Response;

const std::string kRelease =
    R"({"version": "v3.2.0", "url": "https://u.example/a.tar.gz", "signature": "c2ln"})";
const std::string kNoUrl = R"({"version": "3.2.0", "signature": "c2ln"})";

CheckRequest check_of(std::vector<std::string> endpoints) {
  return CheckRequest{.endpoints = std::move(endpoints),
                      .current_version = "3.1.53",
                      .target = "linux",
                      .arch = "x86_64"};
}

TEST(ReleaseCheck, EndpointLoopRemembersSkipsAndStopsAsItShould) {
  TestServer server;
  server.route("/release", Response{.body = kRelease});
  server.route("/no-update", Response{.status = 204});
  server.route("/broken", Response{.status = 500, .body = "oops"});
  server.route("/no-url", Response{.body = kNoUrl});
  server.route("/not-json", Response{.body = "<html>"});
  server.route("/slow", Response{.body = kRelease, .delay = 800ms});
  const std::string unreachable = TestServer::unreachable_url("/release");

  const struct {
    const char* fault;
    std::vector<std::string> endpoints;
    const char* outcome;  // "release", "null", or the start of the error text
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
       "request to http://127.0.0.1:"},
      {"invalid metadata is remembered",
       {server.url("/no-url"), server.url("/broken")},
       "the `url` field was not set on the updater response"},
      {"a later valid release forgets the invalid one",
       {server.url("/no-url"), server.url("/release")},
       "release"},
      {"a body that is not JSON ends the check",
       {server.url("/not-json"), server.url("/release")},
       "error decoding the response body of http://127.0.0.1:"},
      {"no endpoints", {}, "Updater does not have any endpoints set."},
  };
  for (const auto& c : cases) {
    const auto found = fetch_release(check_of(c.endpoints));
    const std::string outcome(c.outcome);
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
      EXPECT_EQ(found.error().message.substr(0, outcome.size()), outcome) << c.fault;
    }
  }
  // The endpoint after a 204 was never asked.
  std::size_t after_204 = 0;
  for (const auto& request : server.requests()) after_204 += request.path == "/release";
  EXPECT_EQ(after_204, 2u);  // only by the two cases whose first endpoint failed

  // A request that outlives its timeout is a transport failure like any other.
  auto timed = check_of({server.url("/slow"), server.url("/release")});
  timed.timeout = 200ms;
  const auto after_timeout = fetch_release(timed);
  ASSERT_TRUE(after_timeout.ok()) << after_timeout.error().message;
  EXPECT_TRUE(after_timeout->has_value());
  timed.endpoints = {server.url("/slow")};
  const auto only_slow = fetch_release(timed);
  ASSERT_FALSE(only_slow.ok());
  EXPECT_NE(only_slow.error().message.find("timed out"), std::string::npos)
      << only_slow.error().message;
}

TEST(ReleaseCheck, EndpointTemplatesAndHeadersReachTheServer) {
  TestServer server;
  server.route("/linux/x86_64/3.1.53", Response{.body = kRelease});
  auto request = check_of({server.url("/{{target}}/%7B%7Barch%7D%7D/{{current_version}}")});
  request.headers = {{"X-Team", "demo"}};
  ASSERT_TRUE(fetch_release(request).ok());
  request.headers = {{"accept", "application/vnd.release+json"}};
  ASSERT_TRUE(fetch_release(request).ok());

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/linux/x86_64/3.1.53");
  EXPECT_EQ(requests[0].headers.at("accept"), "application/json");
  EXPECT_EQ(requests[0].headers.at("x-team"), "demo");
  EXPECT_EQ(requests[0].headers.at("user-agent"), updater_user_agent());
  EXPECT_EQ(requests[1].headers.at("accept"), "application/vnd.release+json");
}

struct Recorded {
  std::vector<nlohmann::json> events;
  DownloadEvents sink() {
    return [this](const nlohmann::json& event) { events.push_back(event); };
  }
};

TEST(Download, EventsFollowTheBodyExactly) {
  TestServer server;
  const std::string archive(1000, 'x');
  server.route("/sized", Response{.body = archive});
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
  for (const auto& c : cases) {
    Recorded recorded;
    const auto bytes = download_release({.url = server.url(c.path)}, recorded.sink());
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
  EXPECT_EQ(server.requests().front().headers.at("accept"), "application/octet-stream");
}

TEST(Download, AFailedStatusIsAnErrorWithCodeAndReason) {
  TestServer server;
  server.route("/gone", Response{.status = 404, .body = "no such archive"});
  Recorded recorded;
  const auto bytes = download_release({.url = server.url("/gone")}, recorded.sink());
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error().message, "Download request failed with status: 404 Not Found");
  EXPECT_TRUE(recorded.events.empty());

  const auto refused =
      download_release({.url = TestServer::unreachable_url("/a.tar.gz")}, recorded.sink());
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().message.starts_with("request to http://127.0.0.1:"));

  // Only web transfers: a metadata URL cannot make the updater read a local file.
  const auto local = download_release({.url = "file:///etc/hostname"}, recorded.sink());
  ASSERT_FALSE(local.ok());
  EXPECT_TRUE(recorded.events.empty());
}

}  // namespace
}  // namespace tessaloom::updater
