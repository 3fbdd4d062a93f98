/*
 * Runs the minisign command-line program inside one working directory to make key pairs and
 * signature files for tests. generate and sign both go through run, which spawns the program with
 * no terminal, waits for it, and throws with the program's combined output if it fails. sign
 * writes the data to `data` in that directory and reads back `data.minisig`. Calls on the same
 * directory therefore share these files, and overlapping calls would overwrite each other's input.
 */
#include "minisign_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

// posix_spawnp is handed the current environment through this declaration.
extern char** environ;

namespace tessaloom::updater::testing {
namespace {

constexpr const char* kMissing =
    "the `minisign` program is needed to make real signatures: install the Debian package "
    "`minisign`";

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void MinisignTool::run(std::initializer_list<std::string> arguments) const {
  // argv[0] is the program name, followed by the given arguments. The pointers below point into
  // these strings and stay valid only while argv is not resized.
  std::vector<std::string> argv = {"minisign"};
  argv.insert(argv.end(), arguments);
  std::vector<char*> pointers;
  for (auto& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  // No terminal: stdin is empty and both outputs go to a file quoted on failure.
  const auto output = dir_ / "minisign.out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The dup2 runs after the open, so standard error goes to the same output file as standard
  // output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // Relative key and data names then resolve inside dir_.
  posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "minisign", &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A program missing from PATH is reported as ENOENT and turned into the install hint.
  if (spawned == ENOENT) throw std::runtime_error(kMissing);
  if (spawned != 0) {
    throw std::runtime_error(std::string("minisign did not start: ") + std::strerror(spawned));
  }
  int status = 0;
  // Retries only when a signal interrupted the wait.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by signal and a nonzero exit both fail. The message rebuilds the command line and quotes
  // what the program printed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string command;
    for (const auto& argument : argv) command += " " + argument;
    throw std::runtime_error("`" + command.substr(1) + "` failed: " + read_file(output));
  }
}

std::string MinisignTool::generate(const std::string& name) const {
  // -W leaves the secret key without a password, so signing later needs no input on the empty
  // stdin.
  run({"-G", "-W", "-p", name + ".pub", "-s", name + ".key"});
  return read_file(dir_ / (name + ".pub"));
}

std::string MinisignTool::sign(const std::string& name, std::span<const std::uint8_t> data,
                               const SignOptions& options) const {
  const auto file = dir_ / "data";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
  }
  // Removing the old file means the one read afterwards can only come from this run.
  std::filesystem::remove(dir_ / "data.minisig");
  if (options.legacy) {
    // -l signs the data itself rather than its digest; -t sets the trusted comment.
    run({"-S", "-l", "-s", name + ".key", "-m", "data", "-t", options.trusted_comment});
  } else {
    run({"-S", "-s", name + ".key", "-m", "data", "-t", options.trusted_comment});
  }
  return read_file(dir_ / "data.minisig");
}

}  // namespace tessaloom::updater::testing
