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
      {"Welcome", 130, Make<CDialogWelcome>},
      {"Voltaro", 154, Make<CDialogVoltaro>},
      {"Shuntex", 188, Make<CDialogShuntex>},
      {"Clipora", 155, Make<CDialogClipora>},
      {"Corvane", 189, Make<CDialogCorvane>},
      {"Solvane", 152, Make<CDialogSolvane>},
      {"Calidor", 153, Make<CDialogCalidor>},
  }};
}
