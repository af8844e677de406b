#include "boxlink/update_session.h"

#include <chrono>
#include <thread>

#include "boxlink/flash_f40x.h"
#include "boxlink/flash_paged.h"
#include "boxlink/mervox_box.h"
#include "platform/hid_backend.h"
#include "runtime/host_ui.h"

namespace {

constexpr int kBootLoader = 0;
constexpr int kApplication = 1;
// A box restarting into its boot loader or its new firmware is back on the
// bus within a few seconds.
constexpr auto kReturnWait = std::chrono::seconds(15);
constexpr auto kReturnPoll = std::chrono::milliseconds(100);

using End = UpdateResult::End;

}  // namespace

UpdateSession::UpdateSession(MervoxBox& box, UpdateListener& listener,
                             std::optional<std::span<const std::uint8_t>> bytes)
    : box_(box), listener_(listener), model_(FindFirmwareModel(box.Model())), given_(bytes) {}

UpdateResult UpdateSession::Run(Reach reach) {
  box_.SetUpdateListener(&listener_);
  const UpdateResult result = Go(reach);
  box_.SetUpdateListener(nullptr);
  listener_.Finished(result);
  // Told once the runner has heard the end (the window is no longer busy).
  if (result.end == End::kNoImage) Host().ShowMessage("Load source code failed!");
  return result;
}

UpdateResult UpdateSession::Go(Reach reach) {
  if (box_.Mode() < 0) return {End::kNoGreeting};
  const bool application = box_.Mode() != kBootLoader;
  if (reach == Reach::kBootLoader && !application) return {End::kInBootLoader};
  if (reach != Reach::kBootLoader && !LoadImage()) return {End::kNoImage};

  if (application) {
    // The flow only sends the application on its way; the box restarts.
    if (const int code = RunFlow(); code != 0) return {End::kFailed, code};
    if (reach == Reach::kOneFlow) return {End::kInBootLoader};
    if (!WaitForReturn(kBootLoader)) {
      listener_.Line("The box did not come back in its boot loader.");
      return {End::kNotBack};
    }
    if (reach == Reach::kBootLoader) return {End::kInBootLoader};
  }
  if (const int code = RunFlow(); code != 0) return {End::kFailed, code};
  if (reach == Reach::kNewFirmware && !WaitForReturn(kApplication)) {
    listener_.Line("The new firmware was written, but the box did not come back online.");
    return {End::kNotBack};
  }
  return {End::kFlashed};
}

bool UpdateSession::LoadImage() {
  if (model_ == nullptr) return false;
  image_ = given_ ? LoadFirmwareImage(*model_, *given_) : LoadFirmwareImage(*model_);
  return image_.has_value();
}

int UpdateSession::RunFlow() {
  // A model without an image still goes to its boot loader the paged way.
  const FlashFlow flow = model_ != nullptr ? model_->flow : FlashFlow::kPaged;
  const std::uint32_t base = model_ != nullptr ? model_->base : kPagedFlashBase;
  const std::uint8_t* bytes = image_ ? image_->bytes.get() : nullptr;
  const std::uint32_t length = image_ ? image_->length : 0;
  return flow == FlashFlow::kF40x ? FlashF40x(box_, base, bytes, length) : FlashPaged(box_, base, bytes, length);
}

bool UpdateSession::WaitForReturn(int mode) {
  box_.Disconnect();
  const auto give_up = std::chrono::steady_clock::now() + kReturnWait;
  while (!box_.StopRequested() && std::chrono::steady_clock::now() < give_up) {
    // A simulated box comes back once its removal has been seen.
    while (ActiveHidBackend().NextHotPlugEvent()) {
    }
    const int found = box_.Connect();
    box_.SetMode(found);
    if (box_.Connected() && found == mode) return box_.Identify();
    if (box_.Connected()) box_.Disconnect();
    std::this_thread::sleep_for(kReturnPoll);
  }
  return false;
}
