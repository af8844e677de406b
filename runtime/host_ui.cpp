/*
 * Holds the process-wide host pointer and hands out a fallback object while it is null, so callers
 * need no null check.
 */
#include "runtime/host_ui.h"

#include <atomic>
#include <cstdio>

namespace {

class HeadlessHost final : public HostUi {
 public:
  void ShowMessage(std::string_view text, MessageKind) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
  std::optional<std::string> AskSaveFileName(std::string_view) override { return std::nullopt; }
  void SetProgressRange(int) override {}
  void SetProgressPos(int) override {}
  void SetProgressText(std::string_view) override {}
  void SetControlsVisible(std::span<const int>, bool) override {}
};

HeadlessHost headless;
std::atomic<HostUi*> installed{nullptr};

}  // namespace

HostUi& Host() {
  HostUi* h = installed.load(std::memory_order_acquire);
  return h ? *h : headless;
}

// Pairs with the acquire in Host(), so a thread that gets the new host sees it fully built.
void InstallHost(HostUi* host) { installed.store(host, std::memory_order_release); }
