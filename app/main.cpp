#include "app/korvantis_app.h"

int main(int argc, char** argv) {
  CKorvantisApp app(argc, argv);
  return app.InitInstance();
}
