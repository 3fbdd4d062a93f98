#include "updater/install.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "updater/archive_extract.h"
#include "updater/minisign.h"

extern char** environ;

namespace tessaloom::updater {
namespace {

namespace fs = std::filesystem;

// Moves the bundle aside, the new build in, and the old one back if the second move fails.
constexpr const char* kReplaceScript =
    "mv -T -- \"$1\" \"$3\" || exit 1\n"
    "if ! mv -T -- \"$2\" \"$1\"; then mv -T -- \"$3\" \"$1\"; exit 1; fi\n"
    "rm -rf -- \"$3\"\n";

// A fresh directory for the unpacked build and the backup, removed with everything in it.
// Beside the bundle when possible, so that both moves are renames on one file system.
class Staging {
 public:
  static Result<Staging> create(const fs::path& bundle) {
    const std::string name = "." + bundle.filename().string() + ".update-XXXXXX";
    std::string beside = (bundle.parent_path() / name).string();
    if (::mkdtemp(beside.data()) != nullptr) return Staging(beside, true);
    std::error_code error;
    std::string temporary = (fs::temp_directory_path(error) / "tessaloom-update-XXXXXX").string();
    if (error || ::mkdtemp(temporary.data()) == nullptr) {
      return fail("Failed to create a temporary directory for the update");
    }
    return Staging(temporary, false);
  }
  Staging(Staging&& other) noexcept : path_(std::move(other.path_)), beside_(other.beside_) {
    other.path_.clear();
  }
  Staging& operator=(Staging&&) = delete;
  ~Staging() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  bool beside_bundle() const { return beside_; }
  // The old bundle is only here: keep it when it could not be put back.
  void keep() { path_.clear(); }

 private:
  Staging(fs::path path, bool beside) : path_(std::move(path)), beside_(beside) {}
  fs::path path_;
  bool beside_;
};

bool permission_denied(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

}  // namespace

std::error_code InstallOps::default_rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

Result<void> InstallOps::run_program(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    return fail(std::string(kMoveFailed));
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return fail(std::string(kMoveFailed));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail(std::string(kMoveFailed));
  return {};
}

std::vector<std::string> elevated_replace_argv(const fs::path& bundle, const fs::path& unpacked,
                                               const fs::path& backup) {
  return {"pkexec",        "/bin/sh",         "-c",           kReplaceScript, "sh",
          bundle.string(), unpacked.string(), backup.string()};
}

Result<void> install_update(std::span<const std::uint8_t> archive, std::string_view pubkey,
                            std::string_view signature, const fs::path& bundle,
                            const InstallOps& ops) {
  if (auto verified = verify_release_signature(archive, pubkey, signature); !verified) {
    return verified;
  }
  auto staging = Staging::create(bundle);
  if (!staging) return staging.error();
  const fs::path unpacked = staging->path() / "unpacked";
  const fs::path backup = staging->path() / "current_app";
  std::error_code error;
  fs::create_directory(unpacked, error);
  if (error) return fail("Failed to create a temporary directory for the update");
  if (auto extracted = extract_update_archive(archive, unpacked); !extracted) return extracted;

  error = staging->beside_bundle() ? ops.rename(bundle, backup)
                                   : std::make_error_code(std::errc::permission_denied);
  if (permission_denied(error)) {
    if (!ops.run_elevated(elevated_replace_argv(bundle, unpacked, backup))) {
      std::error_code ignored;
      if (!fs::exists(bundle, ignored) && fs::exists(backup, ignored)) {
        staging->keep();  // the script could not put the old build back: never delete it
        return fail(std::string(kMoveFailed) + "; the previous version is kept in " +
                    backup.string());
      }
      return fail(std::string(kMoveFailed));
    }
  } else if (error) {
    return fail(std::string(kMoveFailed) + ": " + error.message());
  } else {
    std::error_code ignored;
    fs::remove_all(bundle, ignored);  // something that appeared there meanwhile
    if (const auto moved = ops.rename(unpacked, bundle); moved) {
      if (ops.rename(backup, bundle)) {
        staging->keep();
        return fail(std::string(kMoveFailed) + ": " + moved.message() +
                    "; the previous version is kept in " + backup.string());
      }
      return fail(std::string(kMoveFailed) + ": " + moved.message());
    }
  }
  // Tell file managers and launchers that the application changed; the outcome is not needed.
  fs::last_write_time(bundle, fs::file_time_type::clock::now(), error);
  return {};
}

}  // namespace tessaloom::updater
