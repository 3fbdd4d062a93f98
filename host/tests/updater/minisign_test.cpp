/*
 * Tests verify_release_signature on key and signature files the minisign program would not
 * produce, built with TestSigner and edited one line at a time with with_line. Each case passes
 * the archive bytes, a Base64 public key setting and a Base64 signature file. It expects either
 * success or one exact error message, usually one of the shared kInvalidEncoding or
 * kUnsupportedAlgorithm texts. Whole key and signature files are Base64-encoded once more before
 * the call, the form the settings carry.
 */
#include "updater/minisign.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_signer.h"

namespace tessaloom::updater {
namespace {

using testing::base64;
using testing::bytes_of;
using testing::TestSigner;
using testing::with_line;

// Only its bytes matter here; the signer signs whatever it is given.
constexpr std::string_view kArchive = "a gzip tar archive, or anything else that was signed";

// Signatures the minisign program does not make; its own are checked in minisign_tool_test.
TEST(Minisign, EmptyDataAndUnknownAlgorithmsAreHandled) {
  const TestSigner signer;
  const std::string archive(kArchive);
  const struct {
    const char* fault;
    std::string data;
    std::string signature_file;
    std::string_view expected;  // empty: accepted
  } cases[] = {
      {"empty data signed", "", signer.signature_file(bytes_of("")), ""},
      {"an unknown algorithm", archive,
       signer.signature_file(bytes_of(archive), {.algorithm = "EX"}), kUnsupportedAlgorithm},
  };
  for (const auto& c : cases) {
    const auto verified = verify_release_signature(bytes_of(c.data), signer.pubkey_setting(),
                                                   base64(c.signature_file));
    // An empty expectation marks a case that must verify.
    if (c.expected.empty()) {
      EXPECT_TRUE(verified.ok()) << c.fault << ": " << verified.error().message;
    } else {
      ASSERT_FALSE(verified.ok()) << c.fault;
      EXPECT_EQ(verified.error().message, c.expected) << c.fault;
    }
  }
}

// Each case breaks one line or length in an otherwise valid file, and all are expected to give the
// same kInvalidEncoding text, so the message does not say which part was wrong.
TEST(Minisign, MalformedKeyAndSignatureFilesAreInvalidEncoding) {
  const TestSigner signer;
  const std::string archive(kArchive);
  const std::string signature = signer.signature_file(bytes_of(archive));
  const std::string key = signer.public_key_file();
  // Ed25519 signatures are 64 bytes, so 63 decoded bytes must be refused.
  const std::string short_global = base64(std::string(63, 'g'));

  const struct {
    const char* fault;
    std::string key_file;
    std::string signature_file;
  } cases[] = {
      {"signature without its global signature line", key,
       signature.substr(0, signature.rfind('\n', signature.size() - 2) + 1)},
      {"third line is not a trusted comment", key, with_line(signature, 2, "comment: x")},
      {"global signature of 63 bytes", key, with_line(signature, 3, short_global)},
      {"signature line not Base64", key, with_line(signature, 1, "not*base64")},
      {"signature line too short", key, with_line(signature, 1, base64(std::string(73, 's')))},
      {"an extra line", key, signature + "extra\n"},
      {"empty signature file", key, ""},
      {"key line not Base64", with_line(key, 1, "%%%"), signature},
      {"key of 41 bytes", with_line(key, 1, base64(std::string("Ed") + std::string(39, 'k'))),
       signature},
      {"key with another algorithm",
       with_line(key, 1, base64(std::string("ED") + std::string(40, 'k'))), signature},
      {"key without its comment line", key.substr(key.find('\n') + 1), signature},
  };
  for (const auto& c : cases) {
    const auto verified =
        verify_release_signature(bytes_of(archive), base64(c.key_file), base64(c.signature_file));
    ASSERT_FALSE(verified.ok()) << c.fault;
    EXPECT_EQ(verified.error().message, kInvalidEncoding) << c.fault;
  }
}

// Failures to decode the Base64 wrapper get their own texts naming the file expected. Decoded
// content that is not a valid key, including an empty key, still gives kInvalidEncoding.
TEST(Minisign, ValuesThatAreNotBase64TextSayWhatTheyMustBe) {
  const TestSigner signer;
  const std::string archive(kArchive);
  const std::string signature = base64(signer.signature_file(bytes_of(archive)));
  // The explicit length 12 covers three high bytes, a space and `minisign`. The Base64 is sound,
  // but what it decodes to is not valid text.
  const std::string not_utf8 = base64(std::string("\xff\xfe\x80 minisign", 12));
  const std::string sig_text =
      "The signature could not be decoded: it must be the Base64-encoded content of the `.sig` "
      "file made by the packaging tool";
  const std::string key_text =
      "The public key could not be decoded: it must be the Base64-encoded content of the `.pub` "
      "file made by the packaging tool";

  const struct {
    const char* fault;
    std::string pubkey;
    std::string signature;
    std::string expected;
  } cases[] = {
      {"signature is the raw file, not Base64", signer.pubkey_setting(),
       signer.signature_file(bytes_of(archive)), sig_text},
      {"signature decodes to bytes that are not text", signer.pubkey_setting(), not_utf8, sig_text},
      {"key decodes to bytes that are not text", not_utf8, signature, key_text},
      {"key is empty", "", signature, std::string(kInvalidEncoding)},
  };
  for (const auto& c : cases) {
    const auto verified = verify_release_signature(bytes_of(archive), c.pubkey, c.signature);
    ASSERT_FALSE(verified.ok()) << c.fault;
    EXPECT_EQ(verified.error().message, c.expected) << c.fault;
  }
  // Line breaks inside the Base64 (a wrapped setting) are not a fault.
  std::string wrapped = signer.pubkey_setting();
  // A newline at offset 40 splits the Base64 mid-value, yet verification must still succeed, so
  // line breaks are skipped while decoding.
  wrapped.insert(40, "\n");
  EXPECT_TRUE(verify_release_signature(bytes_of(archive), wrapped, signature).ok());
}

}  // namespace
}  // namespace tessaloom::updater
