/*
 * Builds the page list from factories instead of pages, so no page exists until its factory is
 * called.
 */
#include "app/page_table.h"

#include "devices/registry.h"
#include "pages/dialog_welcome.h"
#include "pages/instrument_page.h"

PageTable MakePageTable() {
  PageTable table{{"Welcome",
                   [](QWidget* parent) -> CSAPrefsSubDlg* { return new CDialogWelcome(parent); },
                   {1002, 143, "!Welcome!", "欢迎使用"}}};
  for (const Instrument* instrument : Instruments()) {
    table.push_back({instrument->page_title,
                     [instrument](QWidget* parent) -> CSAPrefsSubDlg* {
                       // The lambda keeps only the pointer, so the instrument must outlive the
                       // table; profile() is called when the page is made.
                       return MakeInstrumentPage(*instrument, instrument->profile(), parent);
                     },
                     instrument->nav, instrument->nav_highlight});
  }
  return table;
}
