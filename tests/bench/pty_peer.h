#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The far end of a pseudo-terminal, standing in for a device's serial
// console: the code under test opens slave_path() as its port.
class PtyPeer {
 public:
  // Part of an answer, sent after a pause.
  struct Piece {
    int pause_ms;
    std::string text;
  };
  using Script = std::map<std::string, std::vector<Piece>>;

  PtyPeer() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
      char name[128];
      if (ptsname_r(master_, name, sizeof name) == 0) slave_path_ = name;
    }
  }
  ~PtyPeer() {
    stop_.store(true);
    if (console_.joinable()) console_.join();
    if (master_ >= 0) close(master_);
  }
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  bool ok() const { return !slave_path_.empty(); }
  const std::string& slave_path() const { return slave_path_; }

  // Writes everything, waiting while the terminal's buffer is full.
  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // What arrives from the port within the given time.
  std::string ReceiveFor(std::chrono::milliseconds duration) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + duration;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return got;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0 || !(p.revents & POLLIN)) return got;
      char buf[256];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return got;
      got.append(buf, static_cast<std::size_t>(n));
    }
  }

  // Closes the far end, as a console that is switched off or unplugged.
  void HangUp() {
    close(master_);
    master_ = -1;
  }

  // True once nobody holds the port open any more.
  bool HungUp() {
    pollfd p{master_, POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & POLLHUP);
  }

  // Answers every command line ending in "\r\n" from the script, like a
  // console would, on a thread of its own. Unknown commands get no answer.
  void RunConsole(Script script) {
    console_ = std::thread([this, script = std::move(script)] {
      std::string pending;
      while (!stop_.load()) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
        char buf[256];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) continue;
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
          const std::string command = pending.substr(0, end + 2);
          pending.erase(0, end + 2);
          {
            std::lock_guard lock(mutex_);
            commands_.push_back(command);
          }
          const auto answer = script.find(command);
          if (answer == script.end()) continue;
          for (const Piece& piece : answer->second) {
            std::this_thread::sleep_for(std::chrono::milliseconds(piece.pause_ms));
            Send(piece.text);
          }
        }
      }
    });
  }

  std::vector<std::string> commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
  }

 private:
  int master_ = -1;
  std::string slave_path_;
  std::thread console_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
};
