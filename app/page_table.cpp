#include "app/page_table.h"

#include "pages/dialog_calidor.h"
#include "pages/dialog_clipora.h"
#include "pages/dialog_corvane.h"
#include "pages/dialog_shuntex.h"
#include "pages/dialog_solvane.h"
#include "pages/dialog_voltaro.h"
#include "pages/dialog_welcome.h"

namespace {
template <typename Page>
CSAPrefsSubDlg* Make(QWidget* parent) {
  return new Page(parent);
}
}  // namespace

PageTable MakePageTable() {
  return {{
      {"Welcome", 130, Make<CDialogWelcome>, {1002, 143, "!Welcome!", "欢迎使用"}},
      {"Voltaro", 154, Make<CDialogVoltaro>, {1004, 149, "Voltaro", "Voltaro电源"}},
      {"Shuntex", 188, Make<CDialogShuntex>, {1007, 149, "Shuntex", "Shuntex"}},
      {"Clipora", 155, Make<CDialogClipora>, {1003, 145, "Clipora", "mini电源"}},
      {"Corvane", 189, Make<CDialogCorvane>, {1008, 145, "Corvane", "Corvane"}},
      {"Solvane", 152, Make<CDialogSolvane>, {1005, 148, "Solvane", "智能焊台"}},
      {"Calidor", 153, Make<CDialogCalidor>, {1006, 147, "Calidor", "热风焊枪"}},
  }};
}
