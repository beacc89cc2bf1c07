// File: host/edecl/edeklaracja.h
//
// `EDeklaracja`, the e-declaration base class that every edition's
// declaration derives from (class function `EDEKLARACJA`), with its
// collective position "EDeklaracjaPozycjaZbiorcza" and the attachment base.
//
// An edition overrides the hooks and calls the base explicitly:
//   Stworz()                 builds (the edition's own work, then
//                            EDeklaracja::Stworz(), which completes the build)
//   StworzXML()              EDeklaracja::StworzXML() makes the root
//                            "Deklaracja"; the edition adds its namespaces
//   StworzPoPodmiocieXML(e)  after Podmiot1: the edition writes Podmiot2;
//                            EDeklaracja::StworzPoPodmiocieXML() answers
//                            the document
//   PobierzKodSystemowy(), PobierzKodNazwe(), WypelnijWierszeIntefejsu(rows),
//   MoznaObejrzecFormularz(), ObejrzyjFormularz(...)
// `Aktywuj` builds, writes the document to the file the user chooses and
// shows the rows (recorded in the DeclarationWindows service). Signing and
// sending need the tax authority's gateway and are not done by this host.
//
// Positions (name, value[, flag, target]): the flag true means the position
// is written even when its value is zero or empty; without it such a
// position is left out. A position without a target goes into the
// collective position open at that moment, else into the declaration. The
// first position, check or collective position of a new build (after a
// completed `Stworz`) drops what the previous build added, so a second build
// on one object does not double anything. P_n are written in ascending
// numeric order whatever the order of the calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/edecl/companions.h"
#include "host/edecl/interface_rows.h"
#include "host/edecl/xml_element.h"
#include "host/runtime/object.h"
#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace host {

// One position P_n as the document holds it: its text ("1234.50", "1").
struct EDeklaracjaPozycja {
  std::string name;
  std::string text;
  bool always = false;  // written even when zero or empty
  bool empty = false;   // zero or empty: left out unless always
};

// The ordered positions of a declaration or of one collective position.
class EDeklaracjaListaPozycji {
 public:
  // Adds or replaces the position of that name, keeping the numeric order.
  void set(EDeklaracjaPozycja position);
  const EDeklaracjaPozycja* find(const std::string& name) const;
  const std::vector<EDeklaracjaPozycja>& all() const { return positions_; }
  void clear() { positions_.clear(); }
  // Gives back the room kept for more positions (a closed collective
  // position gets no more; a declaration holds thousands of them).
  void shrinkToFit() { positions_.shrink_to_fit(); }
  // The positions that are written (flagged, or not zero/empty).
  std::vector<const EDeklaracjaPozycja*> written() const;

 private:
  std::vector<EDeklaracjaPozycja> positions_;
};

// Orders position names: P_7 < P_15 < P_15A < P_100; other names after, by name.
bool positionNameBefore(const std::string& a, const std::string& b);

// What receives a taxpayer and positions: the declaration itself, or one of
// its collective positions.
class EDeklaracjaCel : public Object {
  TAXSLIP_CLASS(EDeklaracjaCel)
 public:
  std::shared_ptr<EDeklaracjaOsobaFizyczna> oPodatnik;
  std::string cKodUrzedu;
  EDeklaracjaListaPozycji aPozycjeSzczegolowe;
};

class EDeklaracjaPozycjaZbiorcza : public EDeklaracjaCel {
  TAXSLIP_CLASS(EDeklaracjaPozycjaZbiorcza)
};

// An attachment of the declaration (the ORD-ZU attachments derive from it).
class EDeklaracjaZalacznik : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaZalacznik)
 public:
  virtual void StworzXML(const XmlElementRef& attachments);
};

class EDeklaracja : public EDeklaracjaCel {
  TAXSLIP_CLASS(EDeklaracja)
 public:
  EDeklaracja();

  // --- members -------------------------------------------------------------
  bool lZbiorcza = false;
  bool lUrzadSkarbowyZFirmyLubWlasciciela = true;
  bool lMoznaPodpisacDanymi = false;
  bool lMoznaPodpisacDanymiWOgole = false;
  std::shared_ptr<EDeklaracjaNaglowek> oNaglowek;
  std::shared_ptr<EDeklaracjaPodmiot> oPodmiot;
  std::string cPouczenie;
  // The element that holds cPouczenie: the edition's name for it.
  std::string cElementPouczenia = "Pouczenie";
  std::string cOswiadczenie;
  // The collective positions, in the order they were opened.
  std::vector<std::shared_ptr<EDeklaracjaPozycjaZbiorcza>> aPozycje;
  std::vector<std::shared_ptr<EDeklaracjaZalacznik>> aZalaczniki;
  // Remarks about missing or replaced data; the base's checks add here too.
  std::vector<std::string> aUwagi;
  // true: the pages of this edition hold dates as DDMMYYYY (older editions);
  // false: DD-MM-YYYY.
  bool lDataFormularzaBezKresek = false;

  // --- hooks ----------------------------------------------------------------
  // Completes a build; answers the declaration.
  virtual std::shared_ptr<EDeklaracja> Stworz();
  // Makes the document and its root "Deklaracja"; answers the root.
  virtual XmlElementRef StworzXML();
  // Called after Podmiot1 with the element the subjects stand in; the base
  // writes nothing and answers the document (a Value holding XmlDocument).
  virtual Value StworzPoPodmiocieXML(const XmlElementRef& parent = nullptr);
  // The header's system code ("" without a header).
  virtual std::string PobierzKodSystemowy();
  // The display name; the base answers "Nieokreślony" or the form code.
  virtual std::string PobierzKodNazwe();
  virtual Value WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows);
  // The base cannot show a declaration as a form: false.
  virtual bool MoznaObejrzecFormularz();
  virtual Value ObejrzyjFormularz(const Value& referenceNumber, const Value& v1, const Value& v2, const Value& v3);

  // Builds, writes the document to the file the user chooses and shows the
  // rows; the window keeps what the tax authority is known to refuse in the
  // document (DeclarationWindow::refused, document_check.h), which is
  // written all the same. Failures reach the user as a failure message; an official code
  // list that cannot be read stops it first, nothing built or written
  // (DataFolderError, host/runtime/error.h).
  Value Aktywuj();

  // The document of the last build as text: the hooks StworzXML, the header,
  // Podmiot1, StworzPoPodmiocieXML, the collective positions,
  // PozycjeSzczegolowe, the note (cElementPouczenia), Oswiadczenie, Zalaczniki.
  Result<std::string> ZbudujXML();

  // --- positions ---------------------------------------------------------
  // A text position; a number is written as its text without blanks.
  void DodajPozycje(const std::string& name, const Value& value, const Value& flag = {}, EDeklaracjaCel* target = nullptr);
  // An amount with two decimals, at least 0 (a negative one is a remark and
  // is written as given).
  void DodajPozycjeKwote2Nieujemna(const std::string& name, const Value& value, const Value& flag = {},
                                   EDeklaracjaCel* target = nullptr);
  // A whole-zloty amount, at least 0 (negative: a remark, written as given).
  void DodajPozycjeKwoteCNieujemna(const std::string& name, const Value& value, const Value& flag = {},
                                   EDeklaracjaCel* target = nullptr);
  // A whole number, any sign.
  void DodajPozycjeKwoteC(const std::string& name, const Value& value, const Value& flag = {},
                          EDeklaracjaCel* target = nullptr);
  // A yes/no choice (1 yes, 2 no), written as its whole number.
  void DodajPozycjeWyborTakNie(const std::string& name, const Value& value, const Value& flag = {},
                               EDeklaracjaCel* target = nullptr);

  // Opens, appends and answers a new collective position.
  std::shared_ptr<EDeklaracjaPozycjaZbiorcza> DodajPozycjeZbiorcza();
  void ZamknijPozycjeZbiorcza();
  void DodajZalacznik(const std::shared_ptr<EDeklaracjaZalacznik>& attachment);
  // The first attachment of that class (or derived), or nullptr.
  std::shared_ptr<EDeklaracjaZalacznik> ZnajdzZalacznik(const ClassObject& wanted) const;

  // --- checks: the remark goes into aUwagi, the build goes on ------------
  // Missing: nothing, or a text of blanks only.
  bool WymaganaTresc(const Value& value, const std::string& remark);
  // Missing: nothing, false, 0, a text whose number is 0 ("", "0000"); an
  // array {page, field} checks the text of that field of F[page].
  bool WymaganaWartoscNiezerowa(const Value& value, const std::string& remark);

  // The remarks as window rows: "Uwagi", then one row per remark; nothing
  // without remarks.
  void DodajWierszeUwag(EDeklaracjaWiersze& rows) const;

  // --- restoring for the preview ----------------------------------------
  // `text` := the text of the position (of `target`, or of the declaration
  // when target is nullptr); "" when it holds none.
  void PrzywrocPozycje(const std::string& name, Value& text, EDeklaracjaCel* target = nullptr) const;
  // Box n := position P_n (through FMapa); "" when the position is absent.
  void PrzywrocPozycjeZMapy(double n, EDeklaracjaCel* target = nullptr) const;
  // A document date (YYYY-MM-DD) as the pages hold it; "" for an empty or
  // unreadable date. `format` "" takes the edition's page format.
  std::string PrzywrocDate(const std::string& date, const std::string& format = {}) const;

  // --- class operations (EDEKLARACJA():...) -----------------------------
  // The digits of a NIP or PESEL; "" for an empty or blank text.
  static std::string PrzygotujNIP(const std::string& text);
  // A page date (DD-MM-YYYY, DDMMYYYY, or already YYYY-MM-DD) as the
  // document's YYYY-MM-DD; "" for an empty, blank or invalid date.
  static std::string PrzygotujDate(const std::string& text);
  // The four-digit office code at the start of the text; "" when none.
  static std::string PrzygotujKodUrzedu(const std::string& text);
  // The two-letter country code: a leading code ("PL", "pl - Polska") or
  // a country name of the official list ("Polska" gives "PL"); "" when none.
  static std::string PrzygotujKodKraju(const std::string& text);
  // "CODE NAME" for a known office, else the code as given.
  static std::string ZdekodujKodUrzedu(const std::string& code);
  // The country's name for a code ("PL" gives "POLSKA"); else the code.
  static std::string ZdekodujKodKraju(const std::string& code);
  static std::string ZdekodujCelZlozenia(const std::string& code);
  // True for a code of the official office list (the second argument, as
  // the editions pass it, is the length of the field and is not needed).
  static bool SprawdzKodUrzedu(const std::string& code, const Value& length = {});
  static bool SprawdzCelZlozenia(const std::string& code);
  // Signer data of a signed document: `v1` is the signed XML as text
  // (v2 and v3 are not needed by this host). Sets the first name, surname
  // (texts) and signing date (a Date; the empty date when unknown).
  static void PobierzDanePodpisuZXMLPodpisanego(const Value& v1, const Value& v2, const Value& v3, Value& firstName,
                                                Value& surname, Value& date);

  // The position holder that a call without target reaches.
  EDeklaracjaCel& defaultTarget();

 protected:
  // Drops the previous build's positions, collective positions and
  // attachments on the first change of a new build.
  void dropFinishedBuild();

 private:
  void setPosition(const std::string& name, std::string text, bool empty, const Value& flag, EDeklaracjaCel* target);
  void addPositions(const XmlElementRef& parent, const EDeklaracjaListaPozycji& list) const;
  std::shared_ptr<edecl::XmlDocument> document_;
  std::shared_ptr<EDeklaracjaPozycjaZbiorcza> openCollective_;
  bool built_ = false;
};

const ClassObject& EDEKLARACJA();

// The element name of one collective position in a collective document.
inline constexpr const char* kCollectivePositionElement = "Informacja";

}  // namespace host
