// Round-trip time of `__HOST_INTERNALS__.invoke` in a real WebKitGTK window: a page on the
// app scheme awaits a trivial command 1,000 times in a row (after 100 to warm up) and the
// figures are printed. Not a test.
//   cmake --build build/host --target bench_bridge
#include <glib.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <string>

#include "../../tests/bridge/window/window_harness.h"

namespace {

using namespace tessaloom;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUp = 100;
// Only the kCalls timings that follow the kWarmUp discarded calls are kept and reported.
constexpr int kCalls = 1000;

// Each invoke is awaited before the next starts, so the timings are sequential round trips; the
// array appears on window.__times only once the whole loop ends, which is what measure polls for.
constexpr const char* kPage = R"html(<!doctype html><title>invoke bench</title><script>
  window.runBench = async (command, warmUp, calls) => {
    const times = [];
    for (let i = 0; i < warmUp + calls; i++) {
      const start = performance.now();
      await window.__HOST_INTERNALS__.invoke(command);
      if (i >= warmUp) times.push(performance.now() - start);
    }
    window.__times = times;
  };
</script>)html";

// Iterates the default GLib main context until done() holds, returning false past the deadline; an
// iteration may block waiting for events, so the deadline is only checked between iterations.
template <class Done>
bool spin_until(Done done, std::chrono::seconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    g_main_context_iteration(nullptr, TRUE);
  }
  return true;
}

// Runs script in the page and spins the main loop up to 30 s for its result; the value is empty
// when evaluation fails or does not finish in time.
std::optional<json> evaluate(platform::Webview& webview, const std::string& source) {
  std::optional<json> value;
  bool done = false;
  webview.evaluate_script(source, "", [&](Result<std::string> result) {
    if (result) value = json::parse(result.value());
    done = true;
  });
  spin_until([&] { return done; }, std::chrono::seconds(30));
  return value;
}

// Nearest-rank pick, index = round(p * (n - 1)): with 1000 samples p = 0.95 gives 949.05 + 0.5,
// index 949, and p = 0.5 gives index 500. The vector must be sorted and non-empty.
double percentile(std::vector<double> sorted, double p) {
  const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[at];
}

int measure(platform::Webview& page, const std::string& command) {
  const auto started = Clock::now();
  // Clearing __times first keeps a previous run's array from being read; dump() quotes the command
  // as a string literal; the trailing "1" makes the script's result a plain number rather than
  // runBench's pending promise.
  evaluate(page, "window.__times = undefined; runBench(" + json(command).dump() + ", " +
                     std::to_string(kWarmUp) + ", " + std::to_string(kCalls) + "); 1");
  std::optional<json> times;
  // Polls with a fresh evaluation per step, each spinning the loop in turn, for up to 300 s in
  // all.
  spin_until(
      [&] {
        times = evaluate(page, "window.__times ?? null");
        return times && times->is_array();
      },
      std::chrono::seconds(300));
  // Wall time covers warm-up and polling as well as the timed calls.
  const double wall_ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  if (!times || !times->is_array()) {
    std::fprintf(stderr, "%s: the page did not finish\n", command.c_str());
    return 1;
  }
  std::vector<double> ms = times->get<std::vector<double>>();
  std::sort(ms.begin(), ms.end());
  const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  std::printf(
      "%-44s calls %d  mean %.3f ms  median %.3f ms  p95 %.3f ms  max %.3f ms  (wall %.0f ms)\n",
      command.c_str(), kCalls, mean, percentile(ms, 0.5), percentile(ms, 0.95), ms.back(), wall_ms);
  return 0;
}

}  // namespace

int main() {
  const auto home = std::filesystem::temp_directory_path() /
                    ("tessaloom-invoke-bench-" + std::to_string(getpid()));
  tessaloom::bridge::window_test::use_private_data_dirs(home);
  auto started = tessaloom::bridge::window_test::start_host(
      tessaloom::bridge::window_test::pages({{"/", kPage}}));
  if (auto* failure = std::get_if<app::StartupFailure>(&started)) {
    std::fprintf(stderr, "%s\n", app::failure_line(*failure).c_str());
    return 1;
  }
  // start_host yields either the startup failure handled above or the host, so only the host is
  // left here.
  auto& host = *std::get<std::unique_ptr<app::Host>>(started);
  platform::WindowSetup setup;
  setup.label = "main";
  setup.title = "invoke bench";
  // The label "main" is one of the window globs build_permission_set grants, and "/" is the path
  // the page was registered under.
  setup.url = "app://localhost/";
  auto window = host.shell().create_window(setup, host.webview_content(setup));
  if (!window) {
    std::fprintf(stderr, "%s\n", window.error().message.c_str());
    return 1;
  }
  platform::Webview& page = (*window)->webview();
  // No measurement starts until the page script has defined runBench.
  if (!spin_until(
          [&] {
            const auto loaded = evaluate(page, "typeof window.runBench === 'function'");
            return loaded && *loaded == true;
          },
          std::chrono::seconds(60))) {
    std::fprintf(stderr, "the page did not load\n");
    return 1;
  }
  // A command answered on a worker thread, and one that goes on to the main thread.
  int status = measure(page, "plugin:notification|is_permission_granted");
  // With |=, the status stays 1 if either measurement did not finish.
  status |= measure(page, "plugin:window|get_all_windows");
  std::filesystem::remove_all(home);
  return status;
}
