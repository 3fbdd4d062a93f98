// Reads the differential case table and prints our answers, one JSON line per case:
// {"line":N,"standard":true|false|"error","adjusted":true|false|"error"}

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "acl/url_pattern.h"

namespace {

const char* answer(const tessaloom::acl::Result<tessaloom::acl::UrlPattern>& pattern,
                   const std::string& url, tessaloom::acl::Matching matching) {
  if (!pattern) return "\"error\"";
  return pattern->test(url, matching) ? "true" : "false";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " CASES.tsv\n";
    return 2;
  }
  std::ifstream cases(argv[1]);
  if (!cases) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  std::string line;
  for (int number = 1; std::getline(cases, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      std::cerr << "line " << number << ": expected PATTERN<TAB>URL[<TAB>MARK]\n";
      return 2;
    }
    const std::size_t second = line.find('\t', tab + 1);
    const std::string pattern_text = line.substr(0, tab);
    const std::string url =
        line.substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1);
    const auto pattern = tessaloom::acl::UrlPattern::parse(pattern_text);
    std::printf("{\"line\":%d,\"standard\":%s,\"adjusted\":%s}\n", number,
                answer(pattern, url, tessaloom::acl::Matching::standard),
                answer(pattern, url, tessaloom::acl::Matching::permission_set));
  }
  return 0;
}
