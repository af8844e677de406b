/*
 * Builds the spoken names of keys, knobs, the LCD and its screens, picking English or Chinese
 * through HostText at each call. Screen names come from constant tables, found first by instrument
 * name and then by screen number, while key names are worked out from the key's own fields. A
 * screen that can't be named gives an empty string.
 */
#include "pages/accessible_texts.h"

#include <span>

#include "pages/app_language.h"
#include "runtime/shown_screen.h"

namespace {

struct PairedName {
  const char* english;
  const char* chinese;
};

// Each instrument's screens in its own numbering.
constexpr PairedName kVoltaroScreens[] = {
    {"Standard screen", "标准界面"}, {"Car mode screen", "车载模式界面"}, {"Curve screen", "曲线界面"},
    {"Energy screen", "能量界面"},   {"Presets screen", "预设界面"},      {"Digital screen", "数字界面"},
};
// The position is the screen number, so entries must keep their order: here 2 is the analog meter
// and 3 has no name.
constexpr PairedName kCliporaScreens[] = {
    {"Standard screen", "标准界面"}, {"Simple screen", "简洁界面"}, {"Analog meter screen", "指针表界面"}};
constexpr PairedName kShuntexScreens[] = {{"Main screen", "主界面"}};
constexpr PairedName kSolvaneScreens[] = {
    {"Standard screen", "标准界面"},    {"Simple screen", "简洁界面"},  {"Analog wave screen", "模拟波形界面"},
    {"Arc meter screen", "弧形表界面"}, {"Digital screen", "数字界面"}, {"Wave table screen", "波形表界面"},
};
constexpr PairedName kCalidorScreens[] = {
    {"Standard screen", "标准界面"},
    {"Simple screen", "简洁界面"},
    {"Curve screen", "曲线界面"},
    {"Power-off delay screen", "延时关机界面"},
    {"Factory adjust screen", "工厂校准界面"},
};
constexpr PairedName kCorvaneScreens[] = {{"Port monitor screen", "端口监视界面"}};

struct InstrumentScreens {
  std::string_view instrument;
  std::span<const PairedName> screens;
};
constexpr InstrumentScreens kScreens[] = {
    {"Voltaro", kVoltaroScreens}, {"Clipora", kCliporaScreens}, {"Shuntex", kShuntexScreens},
    {"Solvane", kSolvaneScreens}, {"Calidor", kCalidorScreens}, {"Corvane", kCorvaneScreens},
};

QString Host(const PairedName& name) { return HostText(name.english, name.chinese); }

}  // namespace

QString KeyAccessibleName(const PageKey& key) {
  const QString knob = QString::number(key.knob);
  switch (key.part) {
    case KnobPart::kLeftArc: return HostText("Knob %1, turn left", "旋钮 %1，向左转").arg(knob);
    case KnobPart::kRightArc: return HostText("Knob %1, turn right", "旋钮 %1，向右转").arg(knob);
    case KnobPart::kFace: return HostText("Knob %1, press", "旋钮 %1，按下").arg(knob);
    case KnobPart::kNone: break;
  }
  // A caption of blanks alone counts as none, so such a key is named by its function key, or
  // plainly "Key" when that is 0 too.
  const QString caption = QString::fromUtf8(key.caption).trimmed();
  if (!caption.isEmpty()) return caption;
  if (key.function_key == 0) return HostText("Key", "按键");
  return HostText("Key F%1", "按键 F%1").arg(key.function_key);
}

QString LcdAccessibleName(std::string_view instrument) {
  // A string_view need not end in a zero byte, so its length is passed along.
  const QString name = QString::fromUtf8(instrument.data(), static_cast<qsizetype>(instrument.size()));
  return HostText("%1 screen", "%1 屏幕").arg(name);
}

QString LcdScreenDescription(std::string_view instrument, int shown) {
  // Tested before the number serves as an index, so the menu is never looked up in an instrument's
  // table.
  if (shown == kShownMenu) return HostText("Settings menu", "设置菜单");
  if (shown < 0) return {};
  for (const InstrumentScreens& entry : kScreens) {
    if (entry.instrument != instrument) continue;
    const auto index = static_cast<std::size_t>(shown);
    return index < entry.screens.size() ? Host(entry.screens[index]) : QString();
  }
  return {};
}
