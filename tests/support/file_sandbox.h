#pragma once
// For tests of how files are read and written: a scratch folder any user may
// write in, and checks run in a child process, where they may lower a limit
// or give up root. Permissions mean nothing to root, and the tests run as
// root on the build machines, so every check that depends on them runs as
// another user.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace quorvin::testing_support {

// Whether a user who is neither the owner nor of the group of any folder on
// the way may pass through each of them to dir.
inline bool EveryoneMayEnter(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::path step = std::filesystem::canonical(dir, error);
  if (error) return false;
  for (;;) {
    struct stat st {};
    if (::stat(step.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
    if (step == step.root_path()) return true;
    step = step.parent_path();
  }
}

// Where scratch folders are made: the temporary directory. A check of
// root's runs as another user, who cannot reach into a private temporary
// directory (mode 0700, as mktemp -d makes it and many CI runners set
// TMPDIR to one); root's folders then go to the first of the system's shared
// temporary directories that every user may enter, and stay in the private
// one only where there is none (such a check then says why and skips).
inline std::filesystem::path ScratchBase() {
  std::error_code error;
  std::filesystem::path own = std::filesystem::temp_directory_path(error);
  if (error) own = "/tmp";
  if (::geteuid() != 0 || EveryoneMayEnter(own)) return own;
  for (const char* shared : {"/tmp", "/var/tmp", "/dev/shm"})
    if (EveryoneMayEnter(shared) && ::access(shared, W_OK | X_OK) == 0) return shared;
  return own;
}

// A fresh folder in the temporary directory that every user may write in;
// removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (ScratchBase() / "quorvin-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    ::chmod(path_.c_str(), 0777);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  std::string path() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // The names the folder (or its subfolder sub) holds, sorted, so a
  // left-over temporary file shows.
  std::string listing(const std::string& sub = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_ / sub))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ::chmod(path.c_str(), mode);
}

inline mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What a check found wrong, one line each; empty when everything held.
struct Findings {
  std::string text;
  void expect(bool ok, const std::string& what) {
    if (!ok) text += what + "\n";
  }
};

struct ChildRun {
  bool ran = false;     // false: the child could not become another user
  std::string result;   // the check's findings, or why it did not run
};

// Runs check in a child process and hands back its findings. With
// asOtherUser, a child of root first becomes "nobody" (user and group 65534
// when the user database has no such entry); a child of any other user stays
// who it is. The check does not run (ran is false, and result says why)
// when root cannot become that user, or that user cannot enter the folder
// mustReach (when given) and write in it.
inline ChildRun RunInChild(const std::function<std::string()>& check, bool asOtherUser,
                           const std::string& mustReach = "") {
  int fds[2];
  if (::pipe(fds) != 0) return {true, std::string("no pipe: ") + std::strerror(errno)};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return {true, std::string("no child: ") + std::strerror(errno)};
  if (pid == 0) {
    ::close(fds[0]);
    std::string out;
    int code = 0;
    if (asOtherUser && ::geteuid() == 0) {
      uid_t uid = 65534;
      gid_t gid = 65534;
      if (const passwd* pw = ::getpwnam("nobody")) uid = pw->pw_uid, gid = pw->pw_gid;
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
          ::geteuid() == 0) {
        out = "no user other than root to check permissions as: root cannot become user " +
              std::to_string(uid) + ": " + std::strerror(errno);
        code = 2;
      }
    }
    if (code == 0 && !mustReach.empty() && ::access(mustReach.c_str(), W_OK | X_OK) != 0) {
      out = "user " + std::to_string(::geteuid()) + " cannot reach the scratch folder " +
            mustReach + " (" + std::strerror(errno) +
            "): no temporary directory every user may enter";
      code = 2;
    }
    if (code == 0) {
      try {
        out = check();
      } catch (const std::exception& e) {
        out = std::string("the check threw: ") + e.what();
      }
    }
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(code);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return {false, text};
  if (!WIFEXITED(status))
    text += "the check ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
  return {true, text};
}

}  // namespace quorvin::testing_support

// Runs a check (a callable returning its findings' text) on the files of a
// ScratchFolder as a user other than root, in a child process. Skips the
// test, saying why, only when no other user can be had or that user cannot
// reach the folder.
#define QUORVIN_EXPECT_AS_OTHER_USER(folder, ...)                                          \
  do {                                                                                     \
    const auto run_ =                                                                      \
        ::quorvin::testing_support::RunInChild(__VA_ARGS__, true, (folder).path());        \
    if (!run_.ran) GTEST_SKIP() << run_.result;                                            \
    EXPECT_EQ(run_.result, "");                                                            \
  } while (0)
