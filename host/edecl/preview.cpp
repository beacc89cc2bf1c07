// File: host/edecl/preview.cpp
//
// The host's side of the signed-declaration preview (see preview.h).
#include "host/edecl/preview.h"

#include "host/edecl/edeklaracja.h"
#include "host/edecl/official_codes.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace host {

namespace {

// The preview of the document `xml` (a text), which is passed on as it is:
// a document of many thousand positions is held once.
Status preview(const Value& xml, const std::string& fileName, const std::string& referenceNumber,
               bool* isSigned) {
  // The pages show the codes' names from the lists.
  current().service<OfficialCodeLists>().require();
  // The declaration read here brings its signer's data along. A failure reaches the user as a
  // message and goes back as the same status, with isSigned left as the caller set it.
  Result<SignedDeclaration> r = readSignedDeclaration(xml.text());
  if (!r) {
    NIEPOWODZENIE(r.status().message());
    return r.status();
  }
  // Set as soon as the file has been read, so the caller learns about the signature even when the
  // preview is refused or fails further on.
  if (isSigned) *isSigned = r->signer.signatureFound;
  std::shared_ptr<EDeklaracja> d = r->declaration;
  Host& host = current();
  // A RuntimeError from here to the end of the block becomes a Damaged status; exceptions of other
  // types pass through to the caller.
  try {
    if (!d->MoznaObejrzecFormularz()) {
      Status s(StatusCode::Refused, "Tej e-deklaracji nie można obejrzeć jako formularza.");
      NIEPOWODZENIE(s.message());
      return s;
    }
    host.FormPodgladZbiorczy = d->lZbiorcza;
    Array positions;
    // One entry per position, in order, so that entry n of the list and aPozycje[n - 1] are the
    // same position. A position without a natural person still adds three empty texts, which keeps
    // the numbering in step.
    for (const auto& p : d->aPozycje) {
      std::string name, nip, pesel;
      if (p->oPodatnik) {
        if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(p->oPodatnik->oOsoba)) {
          // The outer trim drops the joining space when one part is empty: surname "" and first
          // name "Jan" give "Jan", not " Jan".
          name = trim(trim(o->cNazwisko) + " " + trim(o->cImiePierwsze));
          nip = o->cNIP;
          pesel = o->cPESEL;
        }
      }
      positions.push_back(Value::array({name, nip, pesel}));
    }
    host.FormPodgladZbiorczyPozycje = Value::array(std::move(positions));
    // An ordinary declaration leaves this variable empty, so showCollectivePreviewPosition finds
    // nothing to page through and answers NotFound. The page number follows the same rule: 1 for
    // the first collective position, 0 when there are none.
    host.FormPodgladEDeklaracja = d->lZbiorcza ? Value(d) : Value();
    host.FormPodgladZbiorczyNr = d->lZbiorcza ? 1 : 0;
    d->ObejrzyjFormularz(referenceNumber, xml, fileName, Value());
  } catch (const RuntimeError& e) {
    Status s(StatusCode::Damaged, std::string("Nie udało się pokazać e-deklaracji: ") + e.what());
    NIEPOWODZENIE(s.message());
    return s;
  }
  return Status::ok();
}

}  // namespace

Status previewSignedDeclarationText(const std::string& xml, const std::string& fileName,
                                    const std::string& referenceNumber, bool* isSigned) {
  return preview(Value(xml), fileName, referenceNumber, isSigned);
}

Status previewSignedDeclaration(const std::string& path, const std::string& referenceNumber, bool* isSigned) {
  Result<std::string> text = readDeclarationFile(path);
  if (!text) {
    NIEPOWODZENIE(text.status().message());
    return text.status();
  }
  return preview(Value(std::move(text.value())), path, referenceNumber, isSigned);
}

Status showCollectivePreviewPosition(size_t n) {
  Host& host = current();
  auto d = host.FormPodgladEDeklaracja.as<EDeklaracja>();
  // Positions count from 1: with two positions, 0 and 3 are both refused, and the current number
  // and the page stay as they were.
  if (!d || n < 1 || n > d->aPozycje.size())
    return Status(StatusCode::NotFound, "no collective position " + std::to_string(n) + " in the previewed declaration");
  host.FormPodgladZbiorczyNr = static_cast<double>(n);
  try {
    // The number is set before the refill block runs. Without a block the number still changes and
    // the call succeeds; if the block fails, the number stays at n.
    if (host.FormWypelnijPodglad.isBlock()) host.FormWypelnijPodglad.call();
  } catch (const RuntimeError& e) {
    return Status(StatusCode::Damaged, std::string("the preview refill failed: ") + e.what());
  }
  return Status::ok();
}

}  // namespace host
