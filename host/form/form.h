// File: host/form/form.h
//
// The whole form library (the stored-form codec is host/form/codec). How an
// edition uses it:
// - opening: window_entry.h shows the call order of a window entry
//   (FORMULARZEINIT, FORMULARZSPRAWDZILOSC, USUNBLOKIOBSLUGIFORMULARZA, the
//   OKNOFORMULARZA window, INICJALIZACJAFORMULARZA, PRZESUNPRZYCISKI,
//   ShowOrDestroy); FormState (form_state.h) holds the checks' answers.
// - pages: page.h shows a page maker (FORMULARZ, Tlo, Pole from
//   REPLIKATOR::WczytajZmienna, Zmiana); fields are form_field.h's.
// - boxes: FORMMAPA (box_map.h), `Polacz`/`PolaczSub` per box, kept in FMapa.
// - identifiers: the NIP/PESEL switches (nip_pesel.h).
// - ORD-ZU: OBSLUZDOLACZANIEORDZUV3 and its namesakes (ordzu.h).
// - update dialog: POLEDANYCHPODATNIKA (payer_field.h).
// - printing: DRUKUJFORMULARZ, DRUKUJFORMULARZ_SAMWYDRUK,
//   USTALPROPONOWANANAZWEWYDRUKU and the page pictures (form_printing.h).
#pragma once

#include "host/form/box_map.h"
#include "host/form/field_text.h"
#include "host/form/form_field.h"
#include "host/form/form_printing.h"
#include "host/form/form_state.h"
#include "host/form/form_window.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/form/payer_field.h"
#include "host/form/window_entry.h"
