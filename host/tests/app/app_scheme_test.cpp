#include "app/app_scheme.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "assets/packaged_assets.h"
#include "headless_host.h"

namespace tessaloom::app {
namespace {

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string header(const platform::SchemeResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return {};
}

TEST(AppScheme, SecondWebviewOnTheAppSchemeGetsThePackagedShellPage) {
  testing::HeadlessHostParts headless;
  headless.parts.tables.packaged_assets = &assets::packaged_assets();
  headless.parts.app_scheme = [](const config::HostConfig& config) {
    return app_scheme_handler(*config.packaged_assets);
  };
  const auto host = testing::start_or_die(headless.parts);
  ASSERT_TRUE(host);
  ASSERT_TRUE(host->run([](Host& running) {
                    platform::WindowSetup packaged;
                    packaged.label = "packaged";
                    packaged.url = "app://localhost/";
                    ASSERT_TRUE(running.shell().create_window(packaged, {}).ok());
                  })
                  .ok());

  const auto& document = headless.shell->window("packaged")->headless_webview().document();
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ(document->status, 200);
  EXPECT_EQ(header(*document, "Content-Type"), "text/html");
  EXPECT_EQ(header(*document, "Access-Control-Allow-Origin"), "app://localhost");
  EXPECT_EQ(document->body, read_file(TESSALOOM_CLIENT_INDEX_HTML));

  // A page of the main window asking the app scheme gets its own origin back.
  auto answer =
      headless.shell->window("main")->headless_webview().fetch("app://localhost/tasks/123?x=1");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(header(*answer, "Access-Control-Allow-Origin"), "https://localhost:3000");
  EXPECT_EQ(answer->body, read_file(TESSALOOM_CLIENT_INDEX_HTML));
}

}  // namespace
}  // namespace tessaloom::app
