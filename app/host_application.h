// File: app/host_application.h
//
// What the host application sets up before it calls the library, beyond the
// office directories (office_session.h): its main window in `GOkno`, its
// three form buttons in `FormPrzyciskAkt`, `FormPrzyciskEDeklaracja` and
// `FormPrzyciskDruk` (the library sets their actions when a form opens), its
// partners for the partner fields (from WSPOLNIK), its options `Opcje`, the
// signer (`Pit11ImiePodatnika`, `Pit11NazwiskoPodatnika`)
// and its clock.
#pragma once

#include "app/app_options.h"
#include "host/vars/host.h"

namespace taxslip::app {

// The captions of the host's form buttons, in the order of their variables.
inline constexpr const char* kButtonCaptionAkt = "Aktualizuj";
inline constexpr const char* kButtonCaptionEDeclaration = "E-deklaracja";
inline constexpr const char* kButtonCaptionDruk = "Drukuj";

// Sets up `host` as the host application does. `options.today` must be a date
// the host reads (the command line checks it); "" keeps the system clock.
void setUpHostApplication(host::Host& host, const AppOptions& options);

}  // namespace taxslip::app
