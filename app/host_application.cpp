// File: app/host_application.cpp
//
// The host application's own windows, buttons, options and clock.
#include "app/host_application.h"

#include <memory>

#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/form_button.h"
#include "host/ui/toolkit.h"
#include "host/ui/window.h"

namespace taxslip::app {

namespace {

// The firm's partners as the partner field offers them: every record of
// WSPOLNIK in the data directory current when a field asks, in the table's
// first order (surname, first name), labelled "NAZWISKO IMIE". A table that
// cannot be opened offers none. The form name does not narrow the list.
std::vector<host::PartnerChoice> partnersOfTheFirm(const std::string&) {
  std::vector<host::PartnerChoice> partners;
  host::OTWORZZBIOR("WSPOLNIK");
  struct Closer {
    ~Closer() { host::ZAMKNIJZBIOR(); }
  } closer;
  host::WorkArea& table = host::selected();
  if (!table.isOpen()) return partners;
  table.setOrder(1);
  for (table.goTop(); !table.eof(); table.skip()) {
    partners.push_back({static_cast<double>(table.recNo()),
                        host::trim(host::trim(table.text("NAZWISKO")) + " " + host::trim(table.text("IMIE")))});
  }
  return partners;
}

}  // namespace

void setUpHostApplication(host::Host& host, const AppOptions& options) {
  host.GOkno = std::make_shared<host::MainWindow>();
  // The buttons stand in the main window until the form library moves them
  // onto the form window it opens.
  host.FormPrzyciskAkt = std::make_shared<host::FormButton>(kButtonCaptionAkt, host.GOkno);
  host.FormPrzyciskEDeklaracja = std::make_shared<host::FormButton>(kButtonCaptionEDeclaration, host.GOkno);
  host.FormPrzyciskDruk = std::make_shared<host::FormButton>(kButtonCaptionDruk, host.GOkno);
  host::UiState::of(host).partnerSource = partnersOfTheFirm;
  host.Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod = options.payMonthsAhead;
  if (options.signerFirstName) host.Pit11ImiePodatnika = *options.signerFirstName;
  if (options.signerSurname) host.Pit11NazwiskoPodatnika = *options.signerSurname;
  if (!options.today.empty()) host.setToday(host::Date::parse(options.today));
}

}  // namespace taxslip::app
