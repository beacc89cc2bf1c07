// File: host/edecl/document_check.h
//
// What the tax authority is known to refuse in a written e-declaration,
// found in the document itself, whatever edition wrote it: an element
// written without content (`<P_10/>`, an address without its parts), a
// required element of the header left out because its value was empty
// (`CelZlozenia`, `KodUrzedu`; also the `KodUrzedu` of a collective
// position), a date before 1900, a period that ends before it starts, an
// office or country code that no official list has, a purpose other than
// 1 or 2, and a collective
// declaration made as a correction. The document is still written as the
// declaration built it; these findings are for the user (the e-declaration
// window keeps them, DeclarationWindow::refused).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/status.h"

namespace host {

class OfficialCodeLists;

struct RefusedPart {
  enum class Kind {
    Empty,                 // written without text or child elements
    Missing,               // a required element not written
    EarlyDate,             // a date before 1900
    ReversedPeriod,        // OkresDo before OkresOd (the part is OkresDo)
    UnknownOffice,         // a KodUrzedu of no official list
    UnknownCountry,        // a KodKraju or KodKrajuWydania of no official list
    UnknownPurpose,        // a CelZlozenia other than 1 (a declaration) or 2 (a correction)
    CollectiveCorrection,  // a collective declaration whose purpose is 2
  };
  Kind kind = Kind::Empty;
  std::string element;   // its local name ("P_10", "CelZlozenia")
  // Where it lies: "Naglowek", "Podmiot1", "Podmiot2", "Informacja" (a
  // collective position's own elements), else "" (the positions P_n).
  std::string subject;
  // Its position: the "poz" attribute, else its own name when it is a
  // position P_n; "" for neither. A missing CelZlozenia has none.
  std::string position;
  std::string text;  // what it holds (ReversedPeriod: the period's end)
  // ReversedPeriod: the period's start and its position.
  std::string startText, startPosition;
  size_t entry = 0;  // the collective position (from 1) it lies in; 0: the declaration's own
  // That position's (or the declaration's) taxpayer as the document names
  // them: "Surname First-name", else the PESEL (not the placeholder of
  // eleven nines) or NIP; "" when none of them is there.
  std::string taxpayer;
};

// The refused parts of the declaration `xml`, in document order (a
// collective position's together, the header's first); the ORD-ZU
// attachment is not looked into. A text that does not parse is a Status.
Result<std::vector<RefusedPart>> findRefusedParts(std::string_view xml, OfficialCodeLists& codes);

}  // namespace host
