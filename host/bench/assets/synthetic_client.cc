/*
 * Builds a two-file asset table for the benchmark: a shell HTML page and a script of roughly 1.5
 * MB made of repeated identifier fragments, both passed to compress_table. The script comes from a
 * fixed-seed generator, so every run yields the same bytes and the same compressed sizes.
 */
#include "synthetic_client.h"

#include <random>
#include <string>

namespace tessaloom::bench {
namespace {

// The loop stops on the first fragment that reaches this size, so the script ends slightly past
// it.
constexpr std::size_t kScriptBytes = 1'500'000;

std::string shell_page() {
  std::string page =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\" />\n"
      "<title>Tessaloom</title>\n"
      "<script type=\"module\" crossorigin src=\"/assets/index-Q1w2E3r4.js\"></script>\n"
      "<link rel=\"stylesheet\" crossorigin href=\"/assets/index-T5y6U7i8.css\">\n</head>\n"
      "<body>\n<div id=\"root\"></div>\n";
  // The 24 preload links name chunk files that the table does not hold; they only add size to the
  // page.
  for (int i = 0; i < 24; ++i) {
    page += "<link rel=\"modulepreload\" href=\"/assets/chunk-" + std::to_string(i) + ".js\">\n";
  }
  return page + "</body>\n</html>\n";
}

// Repetitive identifiers with varying numbers compress about as well as a
// real bundle (roughly 3:1 to 4:1).
std::string minified_script() {
  static constexpr const char* kWords[] = {
      "function", "return",  "const",     "useState",  "props",    "children", "className",
      "onClick",  "Promise", "undefined", "this",      "default",  "export",   "import",
      "cache",    "query",   "mutation",  "variables", "typename", "length",   "Object"};
  // Fixed seed 7 keeps the script, and so its compressed size, the same on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
  std::uniform_int_distribution<int> number(0, 99999);
  std::string script;
  // Each fragment is at most 42 characters (longest word 9, number 5 digits), so the extra 64
  // covers the final overshoot without a reallocation.
  script.reserve(kScriptBytes + 64);
  while (script.size() < kScriptBytes) {
    script += kWords[word(random)];
    script += '(';
    script += std::to_string(number(random));
    script += ',';
    // A lower-case letter taken from the number's remainder mod 26.
    script += static_cast<char>('a' + number(random) % 26);
    script += ")=>{";
    script += kWords[word(random)];
    script += ".";
    script += kWords[word(random)];
    script += "};";
  }
  return script;
}

}  // namespace

// The keys are the paths the benchmark looks up: "/index.html", and the single .js entry, which is
// therefore the largest script.
asset_pack::OwnedAssetTable synthetic_client() {
  return asset_pack::compress_table(
      {{"/index.html", shell_page()}, {"/assets/index-Q1w2E3r4.js", minified_script()}});
}

}  // namespace tessaloom::bench
