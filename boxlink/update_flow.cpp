/*
 * Looks up the box's model and hands its loaded image to the matching flash routine; a model
 * missing from the table takes the paged one.
 */
#include "boxlink/update_flow.h"

#include "boxlink/firmware_models.h"
#include "boxlink/flash_f40x.h"
#include "boxlink/flash_paged.h"
#include "boxlink/mervox_box.h"

int RunUpdateFlow(MervoxBox& box) {
  const FirmwareModel* model = FindFirmwareModel(box.Model());
  if (model != nullptr && model->flow == FlashFlow::kF40x) {
    return FlashF40x(box, kF40xFlashBase, box.Image(), box.ImageLength());
  }
  return FlashPaged(box, kPagedFlashBase, box.Image(), box.ImageLength());
}
