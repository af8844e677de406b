#include "devices/voltaro/supply_texts.h"

#include "gui_assets/voltaro_texts.h"
#include "runtime/device_status.h"

namespace {

// The table holds each use as an English and Chinese pair; these catch a
// pair added to one side and not the other.
constexpr int Pair(int id) { return 2 * id; }
static_assert(voltaro_texts::kSetVoltEn == Pair(kTextSetVolt));
static_assert(voltaro_texts::kQc30OutEn == Pair(kTextQc30Out));
static_assert(voltaro_texts::kUserSet1En == Pair(kTextUserSet1));
static_assert(voltaro_texts::kRowFormatEn == Pair(kTextRowFormat));
static_assert(voltaro_texts::kBrowseKeysEn == Pair(kTextBrowseKeys));
static_assert(voltaro_texts::kEditKeysEn == Pair(kTextEditKeys));
static_assert(voltaro_texts::kMenuTitleEn == Pair(kTextMenuTitle));
static_assert(voltaro_texts::kMenuKeysEn == Pair(kTextMenuKeys));
static_assert(voltaro_texts::kMenuRowsEn == Pair(kTextMenuRows));
static_assert(voltaro_texts::kScreenNamesEn == Pair(kTextScreenNames));
static_assert(voltaro_texts::kPowerChoicesEn == Pair(kTextPowerChoices));
static_assert(voltaro_texts::kBeepChoicesEn == Pair(kTextBeepChoices));
static_assert(voltaro_texts::kChineseNameEn == Pair(kTextChineseName));
static_assert(voltaro_texts::kCount == Pair(kSupplyTextCount));

}  // namespace

const char* SupplyText(int id) {
  if (id < 0 || id >= kSupplyTextCount) return "";
  return voltaro_texts::kTexts[Pair(id) + (DeviceStatus.language != 0 ? 1 : 0)];
}
