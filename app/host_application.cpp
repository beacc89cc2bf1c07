// File: app/host_application.cpp
//
// The host application's own windows, buttons, options and clock.
#include "app/host_application.h"

#include <memory>

#include "host/ui/form_button.h"
#include "host/ui/toolkit.h"

namespace taxslip::app {

void setUpHostApplication(host::Host& host, const AppOptions& options) {
  host.GOkno = std::make_shared<host::MainWindow>();
  // The buttons stand in the main window until the form library moves them
  // onto the form window it opens.
  host.FormPrzyciskAkt = std::make_shared<host::FormButton>(kButtonCaptionAkt, host.GOkno);
  host.FormPrzyciskEDeklaracja = std::make_shared<host::FormButton>(kButtonCaptionEDeklaracja, host.GOkno);
  host.FormPrzyciskDruk = std::make_shared<host::FormButton>(kButtonCaptionDruk, host.GOkno);
  host.Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod = options.payMonthsAhead;
  if (!options.today.empty()) host.setToday(host::Date::parse(options.today));
}

}  // namespace taxslip::app
