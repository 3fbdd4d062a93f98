#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::acl {

// Host of a URL with a special scheme (http, https, ws, wss, ftp) in the form browsers use:
// percent-decoded, lower-case, numeric forms ("0x7f.1", "2130706433") as dotted IPv4.
// Empty when the host is not acceptable: forbidden characters after decoding, a bad IPv4
// number, or non-ASCII text (international names are not supported and are refused).
std::optional<std::string> canonical_domain_host(std::string_view raw);

// "[" + the shortest IPv6 text + "]", lower-case, first longest zero run compressed.
std::string serialize_ipv6(const std::array<std::uint8_t, 16>& address);

}  // namespace tessaloom::acl
