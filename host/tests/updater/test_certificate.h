#pragma once

#include <string>
#include <vector>

namespace tessaloom::updater::testing {

// A self-signed TLS certificate and its key, both PEM, made fresh for the test run.
struct TestCertificate {
  std::string pem;
  std::string key_pem;
};

// `names` are subjectAltName entries ("IP:127.0.0.1", "DNS:localhost").
TestCertificate make_test_certificate(const std::string& names = "IP:127.0.0.1,DNS:localhost");

}  // namespace tessaloom::updater::testing
