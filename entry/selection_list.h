// File: entry/selection_list.h
//
// `PrzegladarkaPit11WyborPracownikow`, the employee selection list of the
// many-employee choosers: an editable list (`PRZEGLADARKAEDYTOWALNA`) with one
// row per employee of `PRACOW` (or, in a read-only preview, per position of
// the previewed collective e-declaration), a check-mark column and the
// columns name, NIP and PESEL.
//
// A row is an array of eight elements:
//   1 the employee's ID (in preview: the position number)
//   2 the record number in PRACOW, the value handed over (in preview: the
//     position number)
//   3 the mark (logical)
//   4 the name shown, 5 the NIP shown, 6 the PESEL shown (trimmed)
//   7 the NIP for matching: dashes removed, trimmed, "" for "9999999999"
//   8 the PESEL for matching: trimmed, "" for "99999999999"
//   (in preview 7 and 8 are the position's NIP and PESEL as they stand)
//
// A chooser makes the list with `New`(parent, position, size), reads the rows
// with `CzytajZPit11WieluPracownikow`, binds `ZapiszDoPit11WieluPracownikow`,
// `ZmienZaznaczenieWszystkich` and `WydrukujWybranych` to its buttons, and
// lets the user change only the check marks.
#pragma once

#include <memory>

#include "host/runtime/object.h"
#include "host/runtime/value.h"
#include "host/ui/editable_list.h"
#include "host/ui/geometry.h"

namespace taxslip {

class PrzegladarkaPit11WyborPracownikow : public host::PRZEGLADARKAEDYTOWALNA {
  TAXSLIP_CLASS(PrzegladarkaPit11WyborPracownikow)
 public:
  PrzegladarkaPit11WyborPracownikow() = default;

  // `new`(parent, position, size): a list made and set up with `init`, held by
  // its parent and already created on screen.
  static std::shared_ptr<PrzegladarkaPit11WyborPracownikow> New(const std::shared_ptr<host::DrawingArea>& parent,
                                                               host::Pair position, host::Pair size);
  // The class operation: runs the editable list's `initClass` and answers
  // this class.
  static const host::ClassObject& INITCLASS();

  // The option flags. Each holds what the host variable it was taken from
  // held (a logical, or nothing before any choice); only the logical true
  // turns an option on.
  host::Value lScalaj;                 // merge the records of one person into one row
  host::Value lZgodnieZZasadamiPlac;   // passed on to the payroll queries
  host::Value lTylkoNadalZatrudnieni;  // preselect only employees still employed

  // Takes the three flags from the host variables, sets the list up with one
  // empty row and the four columns, and creates it.
  void init(const std::shared_ptr<host::DrawingArea>& parent, host::Pair position, host::Pair size) override;

  // The cell editor for {row, column}: a check-box cell writing element 3 of
  // row `nPos` for column 1, a read-only text cell for columns 2 to 4, and
  // nothing for any other column (also a fractional one).
  host::Value edytuj(const host::Value& position) override;
  // {0, 0, false, "", "", "", "", ""}, a new array on every call.
  host::Value pustyWiersz() override;
  // A new array holding one empty row.
  host::Value pustaTablica() override;
  // Every row counts as full.
  bool pelnyWiersz(const host::Value& row) override;

  // Reads every row again (see selection_reading.cpp). Each argument that
  // holds nothing first receives the list's flag of the same meaning; then
  // the list's flags take the three arguments. Replaces `aArray` (an empty
  // array when there is nothing to list, never the empty row) and redraws.
  void CzytajZPit11WieluPracownikow(host::Value& merge, host::Value& rules, host::Value& stillEmployed);

  // Hands the marked rows over: in preview element 2 of each marked row into
  // a new `aPit11WieluPracownikowPodglad` (nothing else is written); outside
  // preview into a new `aPit11WieluPracownikow`, with the three flags copied
  // into the `lPit11WieluPracownikow...` variables. Row order is kept; no
  // marked row gives an empty array.
  void ZapiszDoPit11WieluPracownikow();

  // Marks every row when at least one is unmarked, else clears every mark (a
  // list without rows stays as it is); redraws.
  void ZmienZaznaczenieWszystkich();

  // Prints the marked rows as the numbered list "Wybrani pracownicy" in one
  // print job (selection_printout.cpp); returns when the job is over.
  void WydrukujWybranych();

 private:
  std::shared_ptr<host::PRZEGLADARKAEDYTOWALNA> self();
};

// The exported class function `PRZEGLADARKAPIT11WYBORPRACOWNIKOW`: answers
// the class object. The first call in a host runs `INITCLASS`; every call
// answers the same class object.
host::Value PRZEGLADARKAPIT11WYBORPRACOWNIKOW(host::Args& args);

}  // namespace taxslip
