// File: editions/common/preview_refill.h
//
// The preview of a signed declaration, one body for every e-declaration that
// has one (editions 2015A to V27): the edition's window opened read-only,
// then its pages refilled from the declaration's objects and positions at
// the places of the edition's table (edeclaration_places.h): the payer, the
// header, the taxpayer (or the collective position shown) with the kind of
// tax obligation and the foreign identity number, the address, the cost
// choice, the amounts, the reference number and the signer, and the ORD-ZU
// attachment of a correction. What the editions' previews do differently is
// their PreviewRules (edeclaration_tables.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/exported_names.h"
#include "host/edecl/edeklaracja.h"
#include "host/vars/host.h"

namespace taxslip::editions {

// What one declaration's refill reads besides the declaration itself.
struct PreviewTables {
  std::string_view label;  // the exported names the refill calls end in it
  const DeclarationPlaces* places;
  PreviewRules rules;
  // True: a text of blanks only counts as empty where the refill tests a
  // text for content (the payer's NIP behind its choice, the kind of tax
  // obligation the identifier holds).
  bool blanksAreEmpty = false;
  // True: a natural person's payer empties the firm's places and a firm the
  // person's; false: they keep their text.
  bool clearsOtherPayerKind = false;
  std::string_view obligationPosition;  // the kind of tax obligation's; "" for a form without it
  std::string costPosition;             // the cost choice's, "P_28"
  // The amounts: P_n into box n from places->firstAmount (a box) to
  // lastAmountBox, and every one of fieldPositions but the cost choice and
  // the kind of tax obligation into its page field.
  int lastAmountBox = 0;
  std::span<const FieldPosition> fieldPositions;
  int signerBox = 0;  // the box that shows the signer's names, when the places have no signer
};

// The preview's opening: the open form closed, the declaration, the reference
// number and the signer kept in the host variables, FormWypelnijPodglad set
// to `refill`, the window entry `windowEntry` run read-only. Answers true when
// the window is open read-only and is to be refilled; a window the host keeps
// editable (JestFormularz) is closed unfilled, which a later save would store
// over the open employee's form, and the user told.
bool openPreview(host::EDeklaracja& d, const std::string& windowEntry, const host::Value& numerReferencyjny,
                 const host::Value& v1, const host::Value& v2, const host::Value& v3, const host::Value& refill);

// ObejrzyjFormularz of a declaration of class `Declaration` whose window
// entry ends in `label`: opens the preview and refills it through the
// declaration's WypelnijFormularzPodgladu, which the host also runs later
// for the declaration it holds then. Answers nothing.
template <class Declaration>
host::Value showPreview(Declaration& d, std::string_view label, const host::Value& numerReferencyjny,
                        const host::Value& v1, const host::Value& v2, const host::Value& v3);

// The window open is the PIT-11 form's (FormWersja 10), the only one the
// refill writes into.
bool previewWindowIsPit11();

// Writes the open form from `d` at the places of `t` (nothing outside the
// PIT-11 window). A part the declaration lacks (payer identity, header,
// taxpayer, address) leaves its places as they were. Answers `d`.
host::Value refillPreview(host::EDeklaracja& d, const PreviewTables& t);

template <class Declaration>
host::Value showPreview(Declaration& d, std::string_view label, const host::Value& numerReferencyjny,
                        const host::Value& v1, const host::Value& v2, const host::Value& v3) {
  // Reads the declaration held when it runs, not the one held now.
  const host::Value refill = host::Value::block([](host::Args&) -> host::Value {
    auto shown = host::current().FormEdeklaracjaPodgladu.as<Declaration>();
    return shown ? shown->WypelnijFormularzPodgladu() : host::Value();
  });
  if (openPreview(d, exportedName(label, Exported::WindowEntry), numerReferencyjny, v1, v2, v3, refill))
    d.WypelnijFormularzPodgladu();
  return {};
}

}  // namespace taxslip::editions
