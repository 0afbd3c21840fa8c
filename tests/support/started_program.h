// A built program run in the background as a player starts it from another
// folder: from "/", with its output streams thrown away, on SDL's dummy
// display; looked at every 50 ms while it runs, and stopped at the end.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace support {

class StartedProgram {
 public:
  explicit StartedProgram(const std::filesystem::path& bin) : pid_(::fork()) {
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1), ::dup2(null, 2);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      if (::chdir("/") == 0) ::execl(bin.c_str(), bin.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~StartedProgram() { stop(); }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // The child's process id; negative when no child could be made.
  pid_t pid() const { return pid_; }

  // Every 50 ms, at most 200 times: `look` is asked whether what the test
  // waits for has come, then the program must still be running; its early
  // end is a failure naming `name`.
  void wait_until(const std::function<bool()>& look, const std::string& name) {
    for (int i = 0; i < 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const bool come = look();
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        ADD_FAILURE() << name << " ended early with status " << status;
        return;
      }
      if (come) return;
    }
  }

  // Kills the program unless it has ended, and waits for it.
  void stop() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ended_ = true;
  }

 private:
  pid_t pid_;
  bool ended_ = false;
};

}  // namespace support
