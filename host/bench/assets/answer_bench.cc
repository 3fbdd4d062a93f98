// Times the app-scheme answer for "/index.html" and for the largest packaged
// script against a bare Brotli decode of the same payload (target: answer at
// most 1.2 x decode). Runs over the packaged table and over a synthetic one.
//
//   tessaloom_assets_bench [rounds]

#include <brotli/decode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "assets/packaged_assets.h"
#include "assets/scheme_handler.h"
#include "synthetic_client.h"

namespace {

using tessaloom::assets::AssetEntry;
using tessaloom::assets::AssetTable;
using Clock = std::chrono::steady_clock;

// Keeps the optimiser from dropping work whose result is otherwise unused.
struct Sink {
  // Running total of output sizes plus last bytes; main returns 1 while it is still zero, so the
  // timed work cannot be dropped as dead code.
  std::size_t value = 0;
  void take(const std::vector<std::uint8_t>& bytes) {
    // Adding the last byte makes the total depend on the content, not only on its length; an empty
    // buffer adds nothing.
    value += bytes.size() + (bytes.empty() ? 0 : bytes.back());
  }
};

// Decodes one entry straight into a buffer of its stated plain size, with no scheme handling
// around it; a decode failure or a size that differs aborts the run.
std::vector<std::uint8_t> raw_decode(const AssetEntry& entry) {
  std::vector<std::uint8_t> out(entry.size);
  std::size_t decoded = out.size();
  // For an empty entry out.data() may be null, so a one-byte spare gives the decoder a valid
  // output pointer.
  std::uint8_t spare = 0;
  const auto result = BrotliDecoderDecompress(entry.payload.size(), entry.payload.data(), &decoded,
                                              out.empty() ? &spare : out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.size) std::abort();
  return out;
}

// Mean seconds per call over one block; calls must be at least 1.
template <class Work>
double seconds_per_call(int calls, Work&& work) {
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) work();
  return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

// Takes the vector by value so sorting leaves the caller's samples alone; an even count gives the
// upper of the two middle values. It needs at least one value, which main's rounds of 1 or more
// ensure.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Alternates short blocks of answers and decodes so that load from other
// processes hits both alike; reports the medians.
void measure(const char* label, const AssetTable& table, const AssetEntry& entry, int rounds,
             Sink& sink) {
  const std::string url = "app://localhost" + std::string(entry.key);
  const auto answer = [&] {
    auto response = tessaloom::assets::answer_app_request(table, url, "app://localhost");
    // A wrong status or body length aborts, so a fast failing answer is never timed as a success.
    if (response.status != 200 || response.body.size() != entry.size) std::abort();
    sink.take(response.body);
  };
  const auto decode = [&] { sink.take(raw_decode(entry)); };

  // Blocks of roughly 20 ms.
  const double once = seconds_per_call(3, decode);
  // Block size from three decodes: 50 us per decode gives 0.02 / 0.00005 = 400 calls. The 1e-9
  // floor avoids dividing by zero, and the clamp keeps 1 to 100000 calls.
  const int calls = std::clamp(static_cast<int>(0.02 / std::max(once, 1e-9)), 1, 100000);
  std::vector<double> answers;
  std::vector<double> decodes;
  for (int r = 0; r < rounds; ++r) {
    answers.push_back(seconds_per_call(calls, answer));
    decodes.push_back(seconds_per_call(calls, decode));
  }
  // Medians in microseconds; the ratio a / d is the figure the 1.2 target refers to.
  const double a = median(answers) * 1e6;
  const double d = median(decodes) * 1e6;
  std::printf("  %-34s %9zu B -> %9zu B  answer %10.1f us  decode %10.1f us  ratio %.3f\n", label,
              entry.payload.size(), entry.size, a, d, a / d);
}

// A copy of the .js entry with the greatest plain size; strict > keeps the first of equal sizes,
// and a table without scripts gives an empty optional.
std::optional<AssetEntry> largest_script(const AssetTable& table) {
  std::optional<AssetEntry> largest;
  for (const AssetEntry& entry : table.entries()) {
    if (entry.key.ends_with(".js") && (!largest || entry.size > largest->size)) largest = entry;
  }
  return largest;
}

void run(const char* title, const AssetTable& table, int rounds, Sink& sink) {
  std::size_t compressed = 0;
  std::size_t plain = 0;
  for (const AssetEntry& entry : table.entries()) {
    compressed += entry.payload.size();
    plain += entry.size;
  }
  std::printf("%s: %zu files, %zu B compressed, %zu B plain\n", title, table.entries().size(),
              compressed, plain);
  if (const auto index = table.find("/index.html")) {
    measure("/index.html", table, *index, rounds, sink);
  } else {
    std::printf("  no /index.html\n");
  }
  if (const auto script = largest_script(table)) {
    // The temporary key string lives until the end of the full statement, so the c_str label stays
    // valid for the whole measure call.
    measure(std::string(script->key).c_str(), table, *script, rounds, sink);
  } else {
    std::printf("  no script\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 on non-numeric text, which max raises to one round; the default 21 is odd, so the
  // median is a true middle value.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  Sink sink;
  std::printf("app-scheme answer vs raw Brotli decode (median of %d rounds; target ratio <= 1.2)\n",
              rounds);
  run("packaged table", tessaloom::assets::packaged_assets(), rounds, sink);
  std::printf("script hashes: %zu\n", tessaloom::assets::packaged_script_hashes().size());
  // The owned synthetic table must outlive the run over its table view.
  const auto synthetic = tessaloom::bench::synthetic_client();
  run("synthetic table", synthetic.table(), rounds, sink);
  return sink.value == 0 ? 1 : 0;
}
