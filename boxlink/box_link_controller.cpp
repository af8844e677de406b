#include "boxlink/box_link_controller.h"

#include <system_error>

#include "boxlink/firmware_image.h"
#include "boxlink/firmware_models.h"
#include "boxlink/flash_f40x.h"
#include "boxlink/flash_paged.h"

BoxLinkController::BoxLinkController(std::uint16_t app_language)
    : app_language_(app_language), status_text_(LinkStatusText(LinkStatus::kOffline, app_language)) {}

BoxLinkController::~BoxLinkController() {
  if (worker_.joinable()) worker_.join();
}

void BoxLinkController::Start() {
  box_.SetCallback(nullptr);
  box_.ClearNotification();
  box_.RegisterNotification();
  RunConnect();
}

void BoxLinkController::HandleHotPlugEvents() {
  while (ActiveHidBackend().NextHotPlugEvent()) OnDeviceChange();
}

void BoxLinkController::OnDeviceChange() {
  // Some other device came or went: a box that is still there stays
  // connected as it is. Only its own removal takes it offline.
  if (box_.Connected() && box_.DevicePresent()) return;
  RunConnect();
}

bool BoxLinkController::RunConnect() {
  const int mode = box_.Connect();
  box_.SetMode(mode);
  if (!box_.Connected()) {
    SetStatus(LinkStatus::kOffline);
    return false;
  }
  if (mode == 0) SetStatus(LinkStatus::kBootMode);
  if (mode == 1) SetStatus(LinkStatus::kOnline);
  return box_.Identify();
}

void BoxLinkController::SetStatus(LinkStatus status) {
  status_text_ = LinkStatusText(status, app_language_);
  if (listener_) listener_(status_text_);
}

void BoxLinkController::UpdateCommand() {
  if (box_.Mode() < 0) return;
  // Checked before loading: the running worker is still reading the image
  // that a new load would free.
  if (UpdateBusy()) return;
  if (!LoadFirmwareImage(box_)) {
    Host().ShowMessage("Load source code failed!");
    return;
  }
  if (worker_.joinable()) worker_.join();
  busy_.store(1, std::memory_order_release);
  try {
    worker_ = std::thread([this] { UpdateWorker(); });
  } catch (const std::system_error&) {
    busy_.store(0, std::memory_order_release);
  }
}

void BoxLinkController::UpdateWorker() {
  if (UpdateBusy()) {
    box_.SetProgressBar(&Host());
    // The image was loaded for this model, so the table has its entry.
    if (const FirmwareModel* model = FindFirmwareModel(box_.Model())) {
      if (model->flow == FlashFlow::kF40x) {
        FlashF40x(box_, model->base, box_.Image(), box_.ImageLength());
      } else {
        FlashPaged(box_, model->base, box_.Image(), box_.ImageLength());
      }
    }
  }
  busy_.store(0, std::memory_order_release);
}
