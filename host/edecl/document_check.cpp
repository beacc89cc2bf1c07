// File: host/edecl/document_check.cpp
//
// The parts of a written e-declaration that the tax authority refuses (see
// document_check.h), found in one streaming pass over the document, so that
// a collective declaration of many thousand positions is never held as a
// tree.
#include "host/edecl/document_check.h"

#include <libxml/xmlreader.h>

#include <map>
#include <memory>

#include "host/edecl/edeklaracja.h"
#include "host/edecl/libxml_errors.h"
#include "host/edecl/official_codes.h"
#include "host/runtime/text.h"

namespace host {

namespace {

using Kind = RefusedPart::Kind;

// One open element of the walk.
struct Frame {
  std::string local;
  std::string poz;
  // Holds the element's own text, not that of its children, gathered until the end tag because it
  // can come in several pieces.
  std::string text;
  bool hasChild = false;
};

// The names of one taxpayer, as its Podmiot2 holds them.
struct TaxpayerNames {
  std::string surname, firstName, pesel, nip;
  std::string text() const {
    // trim drops the joining space when one of the two names is missing, and leaves "" when both
    // are, which lets the numbers take over.
    const std::string names = trim(surname + " " + firstName);
    if (!names.empty()) return names;
    // The eleven nines that stand in for a missing number name nobody.
    if (!pesel.empty() && pesel != "99999999999") return pesel;
    return nip;
  }
};

// What the header holds of what is checked at the end of the document.
struct Header {
  bool seen = false;
  // Kept apart from the values, so that an element that was written empty is told from one that
  // was not written.
  bool hasPurpose = false, hasOffice = false;
  std::string purpose, purposePoz, office;
  std::string from, fromPoz, to, toPoz;
};

// True for names such as "P_1" or "P_10A"; "PESEL" fails at the underscore and "P_" at the length.
bool isPosition(const std::string& name) {
  return name.size() > 2 && name[0] == 'P' && name[1] == '_' && name[2] >= '0' && name[2] <= '9';
}

// A document date (YYYY-MM-DD) whose year is before 1900.
bool isEarlyDate(const std::string& text) {
  if (text.size() < 5 || text[4] != '-') return false;
  int year = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    year = year * 10 + (text[i] - '0');
  }
  // "1899-12-31" gives 1899 and is early, "1900-01-01" is not; text that does not start with four
  // digits and a dash was already answered with false.
  return year < 1900;
}

// Looks at the shape alone, ten characters with dashes in the fifth and eighth place, which is
// what comparing two dates as plain text in headerParts relies on.
bool isDocumentDate(const std::string& text) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-';
}

// An absent attribute and an empty one both give "". libxml2 allocates the value, so it is copied
// and then released with xmlFree.
std::string attributeOf(xmlTextReaderPtr reader, const char* name) {
  xmlChar* value = xmlTextReaderGetAttribute(reader, BAD_CAST name);
  if (!value) return "";
  std::string out = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return out;
}

// Follows the reader with a stack of open elements: start pushes a frame, text fills it, and end
// pops it and judges the finished element. What depends on the whole document, such as whether it
// is collective, waits for finish, which moves the findings out and so is meant to be called once,
// last.
class Walk {
 public:
  explicit Walk(OfficialCodeLists& codes) : offices_(codes.offices()), countries_(codes.countries()) {}

  void start(xmlTextReaderPtr reader) {
    if (!stack_.empty()) stack_.back().hasChild = true;
    Frame f;
    f.local = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(reader));
    f.poz = attributeOf(reader, "poz");
    // A stack of one means a direct child of the root. The number is set on opening, so that every
    // finding and name inside the position carries it; end sets it back to 0.
    if (stack_.size() == 1 && f.local == kCollectivePositionElement) entry_ = ++entries_;
    if (stack_.size() == 1 && f.local == "Zalaczniki") ++inAttachments_;
    stack_.push_back(std::move(f));
  }

  void text(const char* value) {
    if (!stack_.empty() && value) stack_.back().text += value;
  }

  void end() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) return;  // the root
    // Elements below the attachments are popped but not judged. The count drops when the stack is
    // back to the root alone, which is when Zalaczniki itself closes.
    if (inAttachments_ > 0) {
      if (stack_.size() == 1) --inAttachments_;
      return;
    }
    const std::string value = trim(f.text);
    // From here on the stack holds the ancestors of the closed element, not the element itself,
    // and subject() and the size checks below count on that.
    noteName(f, value);
    if (stack_.size() == 1 && f.local == "Naglowek") header_.seen = true;
    if (stack_.size() == 2 && stack_.back().local == "Naglowek") noteHeader(f, value);
    if (stack_.size() == 1 && f.local == kCollectivePositionElement) {
      // This must come before entry_ goes back to 0, because add stamps the finding with the
      // current position number.
      if (!positionHasOffice_) add(Kind::Missing, "KodUrzedu", "Informacja", "", "");
      positionHasOffice_ = false;
      entry_ = 0;
    }
    // Noted before the check for emptiness, so an office code written empty is reported as Empty
    // and not as Missing too.
    if (f.local == "KodUrzedu" && stack_.size() == 2 && stack_.back().local == kCollectivePositionElement)
      positionHasOffice_ = true;

    // A container without text of its own is no finding as long as it has a child; `<P_10/>` and
    // `<P_10> </P_10>` both are.
    if (!f.hasChild && value.empty()) {
      add(Kind::Empty, f.local, subject(), positionOf(f), "");
      return;
    }
    if ((f.local == "DataUrodzenia" || f.local == "OkresOd" || f.local == "OkresDo") && isEarlyDate(value))
      add(Kind::EarlyDate, f.local, subject(), positionOf(f), value);
    // The header's office is left to headerParts, since "0000" is accepted there in a collective
    // declaration, and whether this is one is known when its positions have been counted.
    if (f.local == "KodUrzedu" && !(stack_.size() == 2 && stack_.back().local == "Naglowek") &&
        !offices_.count(value))
      add(Kind::UnknownOffice, f.local, subject(), positionOf(f), value);
    if ((f.local == "KodKraju" || f.local == "KodKrajuWydania") && !countries_.count(value))
      add(Kind::UnknownCountry, f.local, subject(), positionOf(f), value);
  }

  // The header's findings first, then the rest, each naming its taxpayer.
  std::vector<RefusedPart> finish() {
    std::vector<RefusedPart> out = headerParts();
    for (RefusedPart& p : parts_) out.push_back(std::move(p));
    // Names are filled in last because a finding may precede the taxpayer's own elements. Entry 0
    // stands for the declaration itself, and header findings keep that default.
    for (RefusedPart& p : out) {
      auto names = names_.find(p.entry);
      if (names != names_.end()) p.taxpayer = names->second.text();
    }
    return out;
  }

 private:
  // The subject the element lies in: the innermost Naglowek, Podmiot1,
  // Podmiot2 or collective position.
  std::string subject() const {
    // Searched from the innermost element outwards, so an element of a Podmiot2 within a
    // collective position answers "Podmiot2", not the position.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
      if (it->local == "Naglowek" || it->local == "Podmiot1" || it->local == "Podmiot2" ||
          it->local == kCollectivePositionElement)
        return it->local;
    return "";
  }

  static std::string positionOf(const Frame& f) { return !f.poz.empty() ? f.poz : isPosition(f.local) ? f.local : ""; }

  void add(Kind kind, std::string element, std::string subject, std::string position, std::string text) {
    RefusedPart p;
    p.kind = kind;
    p.element = std::move(element);
    p.subject = std::move(subject);
    p.position = std::move(position);
    p.text = std::move(text);
    p.entry = entry_;
    parts_.push_back(std::move(p));
  }

  void noteName(const Frame& f, const std::string& value) {
    // An entry is made for the current collective position, or for 0 outside of them, as soon as
    // any element closes inside a Podmiot2.
    if (subject() != "Podmiot2") return;
    TaxpayerNames& n = names_[entry_];
    if (f.local == "Nazwisko") n.surname = value;
    if (f.local == "ImiePierwsze") n.firstName = value;
    if (f.local == "PESEL") n.pesel = value;
    if (f.local == "NIP") n.nip = value;
  }

  void noteHeader(const Frame& f, const std::string& value) {
    if (f.local == "CelZlozenia") header_.hasPurpose = true, header_.purpose = value, header_.purposePoz = f.poz;
    if (f.local == "KodUrzedu") header_.hasOffice = true, header_.office = value;
    if (f.local == "OkresOd") header_.from = value, header_.fromPoz = f.poz;
    if (f.local == "OkresDo") header_.to = value, header_.toPoz = f.poz;
  }

  std::vector<RefusedPart> headerParts() const {
    std::vector<RefusedPart> out;
    // Without a header nothing is said of its parts, not even that they are missing.
    if (!header_.seen) return out;
    auto part = [&out](Kind kind, const char* element, std::string position, std::string text) {
      RefusedPart p;
      p.kind = kind;
      p.element = element;
      p.subject = "Naglowek";
      p.position = std::move(position);
      p.text = std::move(text);
      out.push_back(std::move(p));
    };
    const bool collective = entries_ > 0;
    if (!header_.hasPurpose)
      part(Kind::Missing, "CelZlozenia", "", "");
    else if (header_.purpose != "1" && header_.purpose != "2")
      part(Kind::UnknownPurpose, "CelZlozenia", header_.purposePoz, header_.purpose);
    // Comes on top of the purpose check, since 2 is a known purpose and is refused here for the
    // collective form alone.
    if (collective && header_.purpose == "2") part(Kind::CollectiveCorrection, "CelZlozenia", header_.purposePoz, "2");
    if (!header_.hasOffice)
      part(Kind::Missing, "KodUrzedu", "", "");
    else if (!(collective && header_.office == "0000") && !offices_.count(header_.office))
      part(Kind::UnknownOffice, "KodUrzedu", "", header_.office);
    // Year, month and day run from the largest unit to the smallest, so text order is date order:
    // "2023-01-31" < "2023-02-01". Equal dates pass as a period of one day.
    if (isDocumentDate(header_.from) && isDocumentDate(header_.to) && header_.to < header_.from) {
      part(Kind::ReversedPeriod, "OkresDo", header_.toPoz, header_.to);
      out.back().startText = header_.from;
      out.back().startPosition = header_.fromPoz;
    }
    return out;
  }

  const std::map<std::string, std::string>& offices_;
  const std::map<std::string, std::string>& countries_;
  std::vector<Frame> stack_;
  std::vector<RefusedPart> parts_;
  std::map<size_t, TaxpayerNames> names_;
  Header header_;
  // entries_ counts the collective positions met so far; entry_ is the number of the open one, or
  // 0 between and outside them.
  size_t entries_ = 0, entry_ = 0;
  int inAttachments_ = 0;
  bool positionHasOffice_ = false;
};

struct ReaderFree {
  void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};

}  // namespace

Result<std::vector<RefusedPart>> findRefusedParts(std::string_view xml, OfficialCodeLists& codes) {
  edecl::LibxmlErrors quiet;
  std::unique_ptr<xmlTextReader, ReaderFree> reader(
      xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET));
  if (!reader) return Status(StatusCode::Invalid, "e-deklaracja: the document cannot be read");
  Walk walk(codes);
  int r = 0;
  // The reader answers 1 for each node, 0 at the end of the document and a negative number on an
  // error, so r is tested after the loop.
  while ((r = xmlTextReaderRead(reader.get())) == 1) {
    switch (xmlTextReaderNodeType(reader.get())) {
      case XML_READER_TYPE_ELEMENT: {
        const bool empty = xmlTextReaderIsEmptyElement(reader.get()) == 1;
        walk.start(reader.get());
        // The reader gives no end node for `<P_10/>`, so the element is closed here; otherwise its
        // frame would stay on the stack and shift the depth of all that follows.
        if (empty) walk.end();
        break;
      }
      case XML_READER_TYPE_END_ELEMENT:
        walk.end();
        break;
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
        walk.text(reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get())));
        break;
      default:
        break;
    }
  }
  // Findings gathered before the error are dropped with the walk, so the caller gets a full list
  // or none.
  if (r != 0) return Status(StatusCode::Invalid, "e-deklaracja: the document is not well-formed XML");
  return walk.finish();
}

}  // namespace host
