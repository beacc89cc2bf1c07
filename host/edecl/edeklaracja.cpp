// File: host/edecl/edeklaracja.cpp
//
// The e-declaration base: positions, checks, restoring, the document and
// `Aktywuj` (see edeklaracja.h).
#include "host/edecl/edeklaracja.h"

#include <algorithm>
#include <cstdio>

#include "host/edecl/document_check.h"
#include "host/edecl/official_codes.h"
#include "host/form/form_access.h"
#include "host/runtime/error.h"
#include "host/runtime/output_file.h"
#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/util/rounding.h"
#include "host/vars/host.h"

namespace host {

// The parent given here is what isDerivedFrom follows. A declaration and a collective position
// share the parent EDeklaracjaCel, the target that the DodajPozycje methods write to.
TAXSLIP_DEFINE_CLASS(EDeklaracjaCel, "EDeklaracjaCel", ::host::objectClass())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPozycjaZbiorcza, "EDeklaracjaPozycjaZbiorcza", EDeklaracjaCel::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaZalacznik, "EDeklaracjaZalacznik", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracja, "EDeklaracja", EDeklaracjaCel::Class())

const ClassObject& EDEKLARACJA() { return EDeklaracja::Class(); }

// The base attachment writes nothing; a derived class adds its own elements under the given
// parent.
void EDeklaracjaZalacznik::StworzXML(const XmlElementRef&) {}

// --- the ordered list -----------------------------------------------------

namespace {

// What positions are ordered by: numbered names by their number, then by what follows it, and
// other names by their whole text.
struct PositionKey {
  bool numbered;
  long number;
  std::string rest;
};

// "P_10A" gives {true, 10, "A"} and "Opis" gives {false, 0, "Opis"}. At most ten digits are read
// as the number (indexes 2 to 11); further ones stay in the rest.
PositionKey positionKey(const std::string& n) {
  if (n.size() > 2 && (n[0] == 'P' || n[0] == 'p') && n[1] == '_') {
    size_t i = 2;
    long num = 0;
    while (i < n.size() && n[i] >= '0' && n[i] <= '9' && i < 12) num = num * 10 + (n[i++] - '0');
    if (i > 2) return {true, num, n.substr(i)};
  }
  return {false, 0, n};
}

}  // namespace

// Puts "P_9" before "P_10", which plain text order would not, then "P_10A", then "P_11", and names
// without a number after them. set and find search by this order, so both must use the same one.
bool positionNameBefore(const std::string& a, const std::string& b) {
  PositionKey ka = positionKey(a), kb = positionKey(b);
  if (ka.numbered != kb.numbered) return ka.numbered;
  if (ka.number != kb.number) return ka.number < kb.number;
  return ka.rest < kb.rest;
}

// Inserts at the sorted place, so the order of the calls does not decide the order in the
// document. A second value under the same name replaces the first together with its flags.
void EDeklaracjaListaPozycji::set(EDeklaracjaPozycja position) {
  auto it = std::lower_bound(positions_.begin(), positions_.end(), position.name,
                             [](const EDeklaracjaPozycja& p, const std::string& n) {
                               return positionNameBefore(p.name, n);
                             });
  if (it != positions_.end() && it->name == position.name) {
    *it = std::move(position);
    return;
  }
  positions_.insert(it, std::move(position));
}

// Answers null when the name is absent. The pointer leads into the list's own storage, so it
// should not be kept across a change to the list.
const EDeklaracjaPozycja* EDeklaracjaListaPozycji::find(const std::string& name) const {
  auto it = std::lower_bound(positions_.begin(), positions_.end(), name,
                             [](const EDeklaracjaPozycja& p, const std::string& n) {
                               return positionNameBefore(p.name, n);
                             });
  return it != positions_.end() && it->name == name ? &*it : nullptr;
}

// An empty position is left out unless it was added with a true flag, which marks it to be written
// in any case.
std::vector<const EDeklaracjaPozycja*> EDeklaracjaListaPozycji::written() const {
  std::vector<const EDeklaracjaPozycja*> out;
  for (const auto& p : positions_)
    if (p.always || !p.empty) out.push_back(&p);
  return out;
}

// --- values ---------------------------------------------------------------

namespace {

// Text is parsed and a logical counts as 1 or 0; any other value, a date or an empty one, counts
// as 0.
double numberOf(const Value& v) {
  if (v.isNumber()) return v.number();
  if (v.isText()) return textToNumber(v.text());
  if (v.isLogical()) return v.logical() ? 1 : 0;
  return 0;
}

// Rounds by the program's own rule first, so that snprintf merely lays out the digits: 12.5 with
// two decimals becomes "12.50".
std::string amountText(double x, int decimals) {
  double r = ZAOKRAGLIJ(x, decimals);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  return buf;
}

// Replaces the characters that Windows does not allow in a file name, so "A/B" becomes "A_B.xml".
// A blank name falls back to a fixed one.
std::string outputFileName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  if (trim(name).empty()) name = "e-deklaracja";
  return name + ".xml";
}

}  // namespace

// --- the declaration --------------------------------------------------------

EDeklaracja::EDeklaracja() = default;

// While a collective position is open, positions added without a target go to it; otherwise they
// go to the declaration itself.
EDeklaracjaCel& EDeklaracja::defaultTarget() {
  if (openCollective_) return *openCollective_;
  return *this;
}

// Lets one declaration object be filled again: Stworz marks the build as finished, and the first
// addition after it empties the lists. The mark is cleared at once, so later additions pile up as
// usual. Header, subject and remarks are not touched here.
void EDeklaracja::dropFinishedBuild() {
  if (!built_) return;
  built_ = false;
  aPozycjeSzczegolowe.clear();
  aPozycje.clear();
  aZalaczniki.clear();
  openCollective_.reset();
}

// The way into the list for all the DodajPozycje methods. Dropping the finished build comes first
// because it also closes the open collective position, which defaultTarget would otherwise still
// answer.
void EDeklaracja::setPosition(const std::string& name, std::string text, bool empty, const Value& flag,
                              EDeklaracjaCel* target) {
  dropFinishedBuild();
  EDeklaracjaCel& c = target ? *target : defaultTarget();
  c.aPozycjeSzczegolowe.set({name, std::move(text), flag.isTrue(), empty});
}

// Numbers, dates (in ISO form) and text are turned into text; a value of any other type gives an
// empty position. Blank text counts as empty but is kept untrimmed.
void EDeklaracja::DodajPozycje(const std::string& name, const Value& value, const Value& flag, EDeklaracjaCel* target) {
  std::string t;
  if (value.isText())
    t = value.text();
  else if (value.isNumber())
    t = trim(numberToText(value.number()));
  else if (value.isDate())
    t = value.date().textIso();
  bool empty = trim(t).empty();
  setPosition(name, t, empty, flag, target);
}

// A negative amount leaves a remark but is stored all the same: -3.5 is written as "-3.50". The
// test comes after rounding, so an amount that rounds to 0.00 gives no remark, and it counts as
// empty.
void EDeklaracja::DodajPozycjeKwote2Nieujemna(const std::string& name, const Value& value, const Value& flag,
                                             EDeklaracjaCel* target) {
  double x = ZAOKRAGLIJ(numberOf(value), 2);
  if (x < 0) aUwagi.push_back("Kwota w pozycji " + name + " nie może być ujemna: " + amountText(x, 2));
  setPosition(name, amountText(x, 2), x == 0, flag, target);
}

// Same rule in whole units: 0.4 rounds to 0, counts as empty and is written only with a true flag.
void EDeklaracja::DodajPozycjeKwoteCNieujemna(const std::string& name, const Value& value, const Value& flag,
                                             EDeklaracjaCel* target) {
  double x = ZAOKRAGLIJ(numberOf(value), 0);
  if (x < 0) aUwagi.push_back("Kwota w pozycji " + name + " nie może być ujemna: " + amountText(x, 0));
  setPosition(name, amountText(x, 0), x == 0, flag, target);
}

// Here a negative amount is allowed and leaves no remark.
void EDeklaracja::DodajPozycjeKwoteC(const std::string& name, const Value& value, const Value& flag,
                                    EDeklaracjaCel* target) {
  double x = ZAOKRAGLIJ(numberOf(value), 0);
  setPosition(name, amountText(x, 0), x == 0, flag, target);
}

// The choice is written as a whole number. A logical true becomes "1"; false becomes "0", which
// counts as empty like no choice at all.
void EDeklaracja::DodajPozycjeWyborTakNie(const std::string& name, const Value& value, const Value& flag,
                                         EDeklaracjaCel* target) {
  double x = ZAOKRAGLIJ(numberOf(value), 0);
  setPosition(name, amountText(x, 0), x == 0, flag, target);
}

// Opening a second position without closing the first just moves the default target; the first
// stays in aPozycje and is still written.
std::shared_ptr<EDeklaracjaPozycjaZbiorcza> EDeklaracja::DodajPozycjeZbiorcza() {
  dropFinishedBuild();
  openCollective_ = std::make_shared<EDeklaracjaPozycjaZbiorcza>();
  aPozycje.push_back(openCollective_);
  return openCollective_;
}

// The position lives on in aPozycje; what ends is its role as default target, so later positions
// go to the declaration again. Closing when none is open does nothing.
void EDeklaracja::ZamknijPozycjeZbiorcza() {
  if (openCollective_) openCollective_->aPozycjeSzczegolowe.shrinkToFit();
  openCollective_.reset();
}

// A null attachment is not added, so the loops over aZalaczniki can use each one without a test.
void EDeklaracja::DodajZalacznik(const std::shared_ptr<EDeklaracjaZalacznik>& attachment) {
  dropFinishedBuild();
  if (attachment) aZalaczniki.push_back(attachment);
}

// Answers the first attachment of the wanted class or of one derived from it, in the order they
// were added.
std::shared_ptr<EDeklaracjaZalacznik> EDeklaracja::ZnajdzZalacznik(const ClassObject& wanted) const {
  for (const auto& z : aZalaczniki)
    if (z->classObject().isDerivedFrom(wanted)) return z;
  return nullptr;
}

// --- checks ---------------------------------------------------------------

bool EDeklaracja::WymaganaTresc(const Value& value, const std::string& remark) {
  // Any number is content, 0 included, unlike in WymaganaWartoscNiezerowa. A logical is not. The
  // remark is only recorded; the caller decides what to do with false.
  bool present = (value.isText() && !trim(value.text()).empty()) || value.isNumber() ||
              (value.isDate() && !value.date().empty());
  if (!present) aUwagi.push_back(remark);
  return present;
}

bool EDeklaracja::WymaganaWartoscNiezerowa(const Value& value, const std::string& remark) {
  Value v = value;
  // An array stands for a place on the form: its first element is the page in F, its second the
  // box on that page. A page that is not there leaves v empty, which counts as missing.
  if (v.isArray() && v.size() >= 2) {
    Value pages = current().F;
    FormPageAccess* page = asFormPage(pages.get(static_cast<size_t>(numberOf(v.get(1)))));
    v = page ? Value(page->trescPola(static_cast<size_t>(numberOf(v.get(2))))) : Value();
  }
  bool present = false;
  if (v.isNumber()) present = v.number() != 0;
  // Text is judged by its number, so "0" is as absent as an empty box.
  if (v.isText()) present = textToNumber(trim(v.text())) != 0;
  if (v.isLogical()) present = v.logical();
  if (v.isDate()) present = !v.date().empty();
  if (!present) aUwagi.push_back(remark);
  return present;
}

// --- restoring ------------------------------------------------------------

void EDeklaracja::PrzywrocPozycje(const std::string& name, Value& text, EDeklaracjaCel* target) const {
  // Without a target the declaration itself is read, even while a collective position is open,
  // which differs from adding. A position not found clears the caller's variable instead of
  // leaving its old value.
  const EDeklaracjaCel& c = target ? *target : static_cast<const EDeklaracjaCel&>(*this);
  const EDeklaracjaPozycja* p = c.aPozycjeSzczegolowe.find(name);
  text = p ? p->text : std::string();
}

// The box number makes the name, so 10 reads "P_10" and fills box 10. A position that was not
// stored puts empty text in the box.
void EDeklaracja::PrzywrocPozycjeZMapy(double n, EDeklaracjaCel* target) const {
  BoxMapAccess* boxMap = currentBoxMap();
  if (!boxMap) throw RuntimeError("PrzywrocPozycjeZMapy: FMapa holds no box map");
  Value t;
  PrzywrocPozycje("P_" + trim(numberToText(n)), t, target);
  boxMap->P(n, t);
}

std::string EDeklaracja::PrzywrocDate(const std::string& date, const std::string& format) const {
  std::optional<Date> d = Date::parse(trim(date));
  if (!d || d->empty()) return "";
  // An explicit format wins over the form's own setting; any format other than DDMMYYYY gives the
  // dashed form.
  bool compact = format.empty() ? lDataFormularzaBezKresek : format == "DDMMYYYY";
  return compact ? d->textCompact() : d->textDashed();
}

// --- hooks ----------------------------------------------------------------

std::shared_ptr<EDeklaracja> EDeklaracja::Stworz() {
  // Adds no content: it closes the open collective position and marks the build finished, while
  // the lists stay for ZbudujXML to read. The object must be owned by a shared_ptr, as
  // shared_from_this requires.
  openCollective_.reset();
  built_ = true;
  return std::static_pointer_cast<EDeklaracja>(shared_from_this());
}

XmlElementRef EDeklaracja::StworzXML() {
  // ZbudujXML has already made a fresh document when it calls this; one is made here for a direct
  // call.
  if (!document_) document_ = edecl::XmlDocument::make();
  return document_->root("Deklaracja");
}

// Called between Podmiot1 and the collective positions, so what a derived class adds here lands in
// that place. The base adds nothing.
Value EDeklaracja::StworzPoPodmiocieXML(const XmlElementRef&) { return Value(ObjectRef(document_)); }

std::string EDeklaracja::PobierzKodSystemowy() {
  if (oNaglowek && oNaglowek->oKodFormularza) return oNaglowek->oKodFormularza->cKodSystemowy;
  return "";
}

std::string EDeklaracja::PobierzKodNazwe() {
  if (oNaglowek && oNaglowek->oKodFormularza) return oNaglowek->oKodFormularza->cKodFormularza;
  return "Nieokreślony";
}

Value EDeklaracja::WypelnijWierszeIntefejsu(EDeklaracjaWiersze&) {
  return Value(shared_from_this());
}

bool EDeklaracja::MoznaObejrzecFormularz() { return false; }

Value EDeklaracja::ObejrzyjFormularz(const Value&, const Value&, const Value&, const Value&) { return {}; }

void EDeklaracja::addPositions(const XmlElementRef& parent, const EDeklaracjaListaPozycji& list) const {
  auto toWrite = list.written();
  // Without this test an empty PozycjeSzczegolowe would be written, which findRefusedParts reports
  // as an element without content.
  if (toWrite.empty()) return;
  auto e = parent->addChild("PozycjeSzczegolowe");
  for (const EDeklaracjaPozycja* p : toWrite) e->addChild(p->name, p->text);
}

// The order of the steps is the order of the elements in the document. Each call starts a new
// tree, so building twice does not double the content.
Result<std::string> EDeklaracja::ZbudujXML() {
  document_ = edecl::XmlDocument::make();
  XmlElementRef root = StworzXML();
  if (!root || !root->exists()) return Status(StatusCode::Invalid, "e-deklaracja: StworzXML answered no root element");
  if (oNaglowek) oNaglowek->StworzXML(root);
  if (oPodmiot) oPodmiot->StworzXML(root, "Podmiot1");
  StworzPoPodmiocieXML(root);
  for (const auto& position : aPozycje) {
    auto e = root->addChild(kCollectivePositionElement);
    // With no office code the element is left out, and findRefusedParts then reports it as Missing
    // for this position.
    if (!position->cKodUrzedu.empty()) e->addChild("KodUrzedu", position->cKodUrzedu);
    if (position->oPodatnik) position->oPodatnik->StworzXML(e, "Podmiot2");
    addPositions(e, position->aPozycjeSzczegolowe);
  }
  addPositions(root, aPozycjeSzczegolowe);
  if (!trim(cPouczenie).empty()) root->addChild(cElementPouczenia, trim(cPouczenie));
  if (!trim(cOswiadczenie).empty()) root->addChild("Oswiadczenie", cOswiadczenie);
  if (!aZalaczniki.empty()) {
    auto z = root->addChild("Zalaczniki");
    for (const auto& attachment : aZalaczniki) attachment->StworzXML(z);
  }
  Result<std::string> text = document_->text();
  // Texts from the tables may hold what the document cannot carry: it was
  // left out, and the remarks say where and what was written.
  for (const edecl::XmlDocument::CleanedText& c : document_->cleanedTexts()) {
    std::string remark = "Z pozycji " + c.name +
                        " usunięto znaki, których nie można zapisać w e-deklaracji (znaki sterujące lub bajty spoza "
                        "UTF-8); zapisano: \"" + c.kept + "\"";
    // Building again cleans the same texts again, so a remark already in the list is not repeated.
    if (std::find(aUwagi.begin(), aUwagi.end(), remark) == aUwagi.end()) aUwagi.push_back(std::move(remark));
  }
  document_.reset();  // the tree is not needed once written
  return text;
}

void EDeklaracja::DodajWierszeUwag(EDeklaracjaWiersze& w) const {
  if (aUwagi.empty()) return;
  w.NowyWierszOpisu();
  // Aktywuj knows that remarks are shown by a caption row whose first element reads "Uwagi", so
  // this text and the one compared there must stay the same.
  w.DodajOpis(20, "Uwagi");
  for (const std::string& remark : aUwagi) {
    w.NowyWierszPola();
    w.DodajPole(20, 400, remark, Value(), true);
  }
}

// Builds the document, checks it, collects the rows for the window, then offers to save. Each path
// answers an empty value; the outcome is seen in the messages and in the window added to
// DeclarationWindows. If the build fails, no window is added.
Value EDeklaracja::Aktywuj() {
  Host& host = current();
  // Without every code list the document would differ from the one the lists
  // give (a country code left out, a Polish address written as a foreign
  // one): the step stops before anything is built.
  host.service<OfficialCodeLists>().require();
  DeclarationWindow window;
  try {
    Stworz();
    Result<std::string> xml = ZbudujXML();
    if (!xml) {
      NIEPOWODZENIE("Nie udało się utworzyć dokumentu e-deklaracji: " + xml.status().message());
      return {};
    }
    window.xml = xml.value();
    // The findings are for information: if the check itself fails, the list stays empty and the
    // declaration goes on.
    if (auto refused = findRefusedParts(window.xml, host.service<OfficialCodeLists>())) window.refused = std::move(refused.value());
    auto rows = std::make_shared<EDeklaracjaWiersze>();
    // Must follow ZbudujXML, which may still add remarks on removed characters that the rows
    // should show.
    WypelnijWierszeIntefejsu(*rows);
    // An edition whose rows show no remarks still lets the user see them
    // (a negative amount, a required value missing), after its rows.
    const bool remarksShown = std::any_of(rows->rows().begin(), rows->rows().end(), [](const auto& w) {
      return w.kind == EDeklaracjaWiersz::Kind::Caption && !w.elements.empty() && w.elements[0].text == "Uwagi";
    });
    if (!remarksShown) DodajWierszeUwag(*rows);
    // Taken after the remarks were added, so that rows and text both include them.
    window.rows = rows->rows();
    window.text = rows->text();
    window.name = PobierzKodNazwe();
    window.systemCode = PobierzKodSystemowy();
  } catch (const RuntimeError& e) {
    NIEPOWODZENIE(std::string("Nie udało się utworzyć e-deklaracji: ") + e.what());
    return {};
  }
  // When no file is chosen, nothing is written, but the window is still kept below with the
  // document in it.
  window.file = host.ui().chooseOutputFile(outputFileName(window.name));
  if (window.file) {
    // Written whole or not at all: a failed write leaves the previous file.
    const Status written = writeOutputFile(*window.file, window.xml);
    if (!written) {
      NIEPOWODZENIE("Nie można zapisać e-deklaracji do pliku " + *window.file + " (" + written.message() + ")");
      window.writeError = written.message();
      // Cleared after the message has used the name, so the window does not claim a file that was
      // not written; writeError keeps the reason.
      window.file.reset();
    }
  }
  host.service<DeclarationWindows>().windows.push_back(std::move(window));
  return {};
}

// --- form access ----------------------------------------------------------

BoxMapAccess* currentBoxMap() {
  // Null means that FMapa holds no object or one that is not a box map; callers must test for it.
  // The pointer owns nothing and lasts as long as the object is held elsewhere.
  const Value& m = current().FMapa;
  if (!m.isObject()) return nullptr;
  return dynamic_cast<BoxMapAccess*>(m.object().get());
}

// Null for a value that is no object or no form page. The pointer does not keep the page alive, so
// the caller needs something that does, such as the array it came from.
FormPageAccess* asFormPage(const Value& page) {
  if (!page.isObject()) return nullptr;
  return dynamic_cast<FormPageAccess*>(page.object().get());
}

}  // namespace host
