/*
 * Sets up the shared scene for updater tests: a temporary directory holding a bundle whose
 * executable reads "old build", an HTTPS test server that serves a one-file tar.gz archive, and a
 * signer. options() points an updater at that bundle and trusts the server's certificate for
 * 127.0.0.1. release() builds metadata whose platform entry carries the archive URL and the
 * signer's signature over that archive. Member order matters here: dir must exist before bundle,
 * and certificate before server.
 */
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/resource_table.h"
#include "test_archive.h"
#include "test_certificate.h"
#include "test_server.h"
#include "test_signer.h"
#include "updater/updater.h"

namespace tessaloom::updater::testing {

// A host at version 3.1.53 installed in a temporary directory, an HTTPS update server whose
// certificate the updater is given, and a signer.
namespace fs = std::filesystem;

struct Fixture {
  TempDir dir;
  fs::path bundle = dir.path() / "Tessaloom";
  TestCertificate certificate = make_test_certificate();
  TestServer server{certificate};
  TestSigner signer;
  bridge::ResourceTable resources;
  std::vector<std::uint8_t> archive =
      make_tar_gz({{TarEntry::kFile, "Tessaloom/tessaloom-host", "new build"}});

  Fixture() {
    write_file(bundle / "tessaloom-host", "old build");
    server.route("/app.tar.gz",
                 TestServer::Response{.body = std::string(archive.begin(), archive.end())});
  }

  // An empty pubkey selects this fixture signer's key, so a test can pass another signer's key to
  // make signature checks fail.
  UpdaterOptions options(std::vector<std::string> endpoints, std::string pubkey = "") {
    return UpdaterOptions{
        .endpoints = std::move(endpoints),
        .pubkey = pubkey.empty() ? signer.pubkey_setting() : pubkey,
        .current_version = "3.1.53",
        .locate_executable = [this]() -> Result<fs::path> { return bundle / "tessaloom-host"; },
        .trusted_certificates = {{"127.0.0.1", certificate.pem}},
    };
  }
  // The updater registers its records in the fixture's resources table, so tests can look them up
  // or close them directly.
  Updater updater(std::vector<std::string> endpoints, std::string pubkey = "") {
    return Updater(options(std::move(endpoints), std::move(pubkey)), resources);
  }

  nlohmann::json release(const std::string& version, const std::string& key = "linux-x86_64") {
    return {{"version", version},
            {"notes", "Faster sync"},
            {"pub_date", "2026-12-01T10:00:00.500+01:00"},
            {"platforms",
             {{key,
               {{"url", server.url("/app.tar.gz")},
                {"signature", signer.signature_setting(archive)}}}}}};
  }
};

}  // namespace tessaloom::updater::testing
