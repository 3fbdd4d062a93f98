#include "acl/url.h"

#include <uriparser/Uri.h>

#include <algorithm>
#include <array>
#include <vector>

#include "acl/host_parser.h"

namespace tessaloom::acl {
namespace {

constexpr std::array<std::string_view, 6> kSpecialSchemes = {"ftp",   "file", "http",
                                                             "https", "ws",   "wss"};

std::string_view range_text(const UriTextRangeA& range) {
  if (range.first == nullptr || range.afterLast == nullptr) return {};
  return {range.first, static_cast<std::size_t>(range.afterLast - range.first)};
}

bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the scheme at the start of text (0 when there is none, ":" not included).
std::size_t scheme_length(std::string_view text) {
  if (text.empty() || !is_ascii_alpha(text[0])) return 0;
  std::size_t i = 1;
  while (i < text.size() && (is_ascii_alpha(text[i]) || (text[i] >= '0' && text[i] <= '9') ||
                             text[i] == '+' || text[i] == '-' || text[i] == '.')) {
    ++i;
  }
  return i < text.size() && text[i] == ':' ? i : 0;
}

// Leading and trailing controls and spaces go, tabs and newlines anywhere are ignored.
std::string strip_ignored(std::string_view text) {
  const auto outside = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && outside(text.front())) text.remove_prefix(1);
  while (!text.empty() && outside(text.back())) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
  }
  return out;
}

// Browsers read "https:\\\\host\\a" and "https:host" as "https://host/a"; rewrite such URLs to
// that form first so the RFC parser sees the same authority and path the browser does.
std::string as_browser_reads_special(std::string_view scheme, std::string_view rest) {
  while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
  const std::size_t tail = std::min(rest.find('?'), rest.find('#'));
  std::string head(rest.substr(0, tail));
  std::replace(head.begin(), head.end(), '\\', '/');
  std::string out(scheme);
  out += "://";
  out += head;
  if (tail != std::string_view::npos) out += rest.substr(tail);
  return out;
}

// Browsers' percent-encode sets: controls and non-ASCII always, plus these characters.
constexpr std::string_view kFragmentSet = " \"<>`";
constexpr std::string_view kQuerySet = " \"#<>";
constexpr std::string_view kSpecialQuerySet = " \"#<>'";
constexpr std::string_view kPathSet = " \"#<>?`{}";
constexpr std::string_view kUserinfoSet = " \"#<>?`{}/:;=@[\\]^|";

void percent_encode_into(std::string& out, std::string_view text, std::string_view set) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e || set.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Characters RFC 3986 allows after the authority, besides letters, digits and "%" escapes.
bool rfc_allows(char c) {
  return std::string_view("-._~!$&'()*+,;=:@/?").find(c) != std::string_view::npos ||
         (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Browsers accept more than RFC 3986 after the authority: "[" or "|" in a path or query, a
// second "#", raw UTF-8, a stray "%". This view percent-encodes such bytes so that uriparser
// accepts the URL and decides where each component starts and ends, and maps every offset of
// that text back to the original so the components are read from the original bytes. The
// authority is not widened: anything RFC 3986 refuses there stays refused.
class RfcView {
 public:
  RfcView(std::string_view original, std::size_t authority_end) : original_(original) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    bool fragment = false;
    for (std::size_t i = 0; i < original.size(); ++i) {
      const char c = original[i];
      const bool escape =
          c == '%' && i + 2 < original.size() && is_hex(original[i + 1]) && is_hex(original[i + 2]);
      const bool first_hash = c == '#' && !fragment;
      fragment = fragment || c == '#';
      if (i < authority_end || escape || first_hash || rfc_allows(c)) {
        push(c, i);
      } else {
        const auto byte = static_cast<unsigned char>(c);
        push('%', i);
        push(kHex[byte >> 4], i);
        push(kHex[byte & 0xf], i);
      }
    }
    origin_.push_back(original.size());
  }

  std::string_view text() const { return text_; }

  std::string_view original_of(const UriTextRangeA& range) const {
    // Empty ranges may point at a constant of uriparser's rather than into the text.
    if (range.first == nullptr || range.first == range.afterLast) return {};
    const std::size_t first = origin_[static_cast<std::size_t>(range.first - text_.data())];
    const std::size_t last = origin_[static_cast<std::size_t>(range.afterLast - text_.data())];
    return original_.substr(first, last - first);
  }

 private:
  void push(char c, std::size_t origin) {
    text_.push_back(c);
    origin_.push_back(origin);
  }

  std::string_view original_;
  std::string text_;
  std::vector<std::size_t> origin_;  // offset in original_ of each byte of text_
};

// Where the authority ends (or the scheme, for URLs without one): the first "/", "?" or "#"
// after "//".
std::size_t authority_end(std::string_view text, std::size_t scheme_end) {
  const std::size_t after = scheme_end + 1;
  if (text.substr(after, 2) != "//") return after;
  return std::min(text.size(), text.find_first_of("/?#", after + 2));
}

bool is_single_dot(std::string_view s) { return s == "." || s == "%2e" || s == "%2E"; }

bool is_double_dot(std::string_view s) {
  if (s.size() == 2) return s == "..";
  const auto lower = [](std::string_view t) {
    std::string out(t);
    std::transform(out.begin(), out.end(), out.begin(), to_lower);
    return out;
  };
  const std::string l = lower(s);
  return l == ".%2e" || l == "%2e." || l == "%2e%2e";
}

// Owns what uriparser allocated for one successful parse.
class ParsedUri {
 public:
  explicit ParsedUri(std::string_view text)
      : ok_(uriParseSingleUriExA(&uri_, text.data(), text.data() + text.size(), nullptr) ==
            URI_SUCCESS) {}
  ~ParsedUri() {
    if (ok_) uriFreeUriMembersA(&uri_);
  }
  ParsedUri(const ParsedUri&) = delete;
  ParsedUri& operator=(const ParsedUri&) = delete;

  bool ok() const { return ok_; }
  const UriUriA* operator->() const { return &uri_; }

 private:
  UriUriA uri_{};
  bool ok_;
};

std::optional<std::string> parse_port(std::string_view digits, std::string_view scheme) {
  if (digits.empty()) return std::string();
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 5) return std::nullopt;
  const unsigned value = static_cast<unsigned>(std::stoul(std::string(digits)));
  if (value > 65535) return std::nullopt;
  std::string port = std::to_string(value);
  if (port == default_port(scheme)) return std::string();
  return port;
}

}  // namespace

bool is_special_scheme(std::string_view scheme) {
  return std::find(kSpecialSchemes.begin(), kSpecialSchemes.end(), scheme) != kSpecialSchemes.end();
}

std::string_view default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  if (scheme == "ftp") return "21";
  return {};
}

std::string url_scheme(std::string_view text) {
  const std::string stripped = strip_ignored(text);
  std::string scheme = stripped.substr(0, scheme_length(stripped));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), to_lower);
  return scheme;
}

std::string normalize_path(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const bool last = slash == std::string_view::npos;
    const std::string_view segment = path.substr(start, last ? path.npos : slash - start);
    if (is_double_dot(segment)) {
      if (!segments.empty()) segments.pop_back();
      if (last) segments.emplace_back();
    } else if (is_single_dot(segment)) {
      if (last) segments.emplace_back();
    } else {
      segments.push_back(segment);
    }
    if (last) break;
    start = slash + 1;
  }
  std::string out;
  for (const std::string_view segment : segments) {
    out += '/';
    out += segment;
  }
  return out.empty() ? "/" : out;
}

std::optional<Url> parse_url(std::string_view text) {
  const std::string stripped = strip_ignored(text);
  const std::size_t scheme_end = scheme_length(stripped);
  if (scheme_end == 0) return std::nullopt;
  std::string scheme = stripped.substr(0, scheme_end);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), to_lower);
  // Pages are never loaded from files; their rules differ and are not needed.
  if (scheme == "file") return std::nullopt;
  const bool special = is_special_scheme(scheme);
  const std::string_view rest = std::string_view(stripped).substr(scheme_end + 1);
  const std::string prepared =
      special ? as_browser_reads_special(scheme, rest) : scheme + ":" + std::string(rest);

  const RfcView view(prepared, authority_end(prepared, scheme_end));
  const ParsedUri uri(view.text());
  if (!uri.ok()) return std::nullopt;

  Url url;
  url.protocol = scheme;
  const std::string_view user_info = range_text(uri->userInfo);
  const std::size_t colon = user_info.find(':');
  // Browsers escape these in credentials; do the same so patterns compare equal text.
  percent_encode_into(url.username, user_info.substr(0, colon), kUserinfoSet);
  if (colon != std::string_view::npos) {
    percent_encode_into(url.password, user_info.substr(colon + 1), kUserinfoSet);
  }

  const bool has_authority = uri->hostText.first != nullptr;
  if (uri->hostData.ip6 != nullptr) {
    std::array<std::uint8_t, 16> address{};
    std::copy(std::begin(uri->hostData.ip6->data), std::end(uri->hostData.ip6->data),
              address.begin());
    url.hostname = serialize_ipv6(address);
  } else if (uri->hostData.ipFuture.first != nullptr) {
    return std::nullopt;
  } else if (special) {
    auto host = canonical_domain_host(range_text(uri->hostText));
    if (!host) return std::nullopt;
    url.hostname = std::move(*host);
  } else {
    // Other schemes keep the host as written; fold its case all the same, as hosts compare.
    url.hostname = std::string(range_text(uri->hostText));
    std::transform(url.hostname.begin(), url.hostname.end(), url.hostname.begin(), to_lower);
  }

  const auto port = parse_port(range_text(uri->portText), scheme);
  if (!port) return std::nullopt;
  url.port = *port;

  const bool hierarchical = special || has_authority || uri->absolutePath;
  std::string path;
  for (const UriPathSegmentA* segment = uri->pathHead; segment != nullptr;
       segment = segment->next) {
    if (segment != uri->pathHead || hierarchical) path += '/';
    percent_encode_into(path, view.original_of(segment->text), hierarchical ? kPathSet : "");
  }
  if (special) {
    url.pathname = normalize_path(path);
  } else if (has_authority || uri->absolutePath) {
    url.pathname = path.empty() ? std::string() : normalize_path(path);
  } else {
    url.pathname = path;  // an opaque path such as the address of "mailto:"
  }

  percent_encode_into(url.search, view.original_of(uri->query),
                      special ? kSpecialQuerySet : kQuerySet);
  percent_encode_into(url.hash, view.original_of(uri->fragment), kFragmentSet);
  return url;
}

}  // namespace tessaloom::acl
