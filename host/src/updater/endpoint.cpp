/*
 * Fills an updater endpoint template by replacing each placeholder, whether literal or
 * percent-encoded, with the escaped current version, the target or the arch.
 */
#include "updater/endpoint.h"

#include <cstdio>

namespace tessaloom::updater {
namespace {

std::string encode_version(std::string_view version) {
  std::string encoded;
  for (const char c : version) {
    const auto byte = static_cast<unsigned char>(c);
    // Only control bytes, DEL and '+' are escaped; for example "1.0.0+build" becomes
    // "1.0.0%2Bbuild".
    if (byte < 0x20 || byte == 0x7f || c == '+') {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      encoded += escape;
    } else {
      encoded += c;
    }
  }
  return encoded;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos)) {
    text.replace(pos, from.size(), to);
    // The search resumes after the inserted text, so a value that itself contains the placeholder
    // is not replaced again and the loop always ends.
    pos += to.size();
  }
}

}  // namespace

std::string expand_endpoint(std::string_view endpoint, std::string_view current_version,
                            std::string_view target, std::string_view arch) {
  const std::string version = encode_version(current_version);
  std::string url(endpoint);
  const struct {
    std::string_view name;
    std::string_view value;
  } fields[] = {{"current_version", version}, {"target", target}, {"arch", arch}};
  for (const auto& field : fields) {
    const std::string name(field.name);
    replace_all(url, "{{" + name + "}}", field.value);
    replace_all(url, "%7B%7B" + name + "%7D%7D", field.value);
  }
  return url;
}

}  // namespace tessaloom::updater
