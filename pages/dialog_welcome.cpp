#include "pages/dialog_welcome.h"

#include "pages/page_colors.h"

CDialogWelcome::CDialogWelcome(QWidget* parent) : CSAPrefsSubDlg(130, WhitePageColor(), parent) {}
