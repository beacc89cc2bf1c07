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
Status obejrzyj(const Value& xml, const std::string& nazwaPliku, const std::string& numerReferencyjny,
                bool* podpisana) {
  // The pages show the codes' names from the lists.
  current().service<OfficialCodeLists>().require();
  Result<SignedDeclaration> r = readSignedDeclaration(xml.text());
  if (!r) {
    NIEPOWODZENIE(r.status().message());
    return r.status();
  }
  if (podpisana) *podpisana = r->signer.signatureFound;
  std::shared_ptr<EDeklaracja> d = r->declaration;
  Host& host = current();
  try {
    if (!d->MoznaObejrzecFormularz()) {
      Status s(StatusCode::Refused, "Tej e-deklaracji nie można obejrzeć jako formularza.");
      NIEPOWODZENIE(s.message());
      return s;
    }
    host.FormPodgladZbiorczy = d->lZbiorcza;
    Array pozycje;
    for (const auto& p : d->aPozycje) {
      std::string nazwa, nip, pesel;
      if (p->oPodatnik) {
        if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(p->oPodatnik->oOsoba)) {
          nazwa = trim(trim(o->cNazwisko) + " " + trim(o->cImiePierwsze));
          nip = o->cNIP;
          pesel = o->cPESEL;
        }
      }
      pozycje.push_back(Value::array({nazwa, nip, pesel}));
    }
    host.FormPodgladZbiorczyPozycje = Value::array(std::move(pozycje));
    host.FormPodgladEDeklaracja = d->lZbiorcza ? Value(d) : Value();
    host.FormPodgladZbiorczyNr = d->lZbiorcza ? 1 : 0;
    d->ObejrzyjFormularz(numerReferencyjny, xml, nazwaPliku, Value());
  } catch (const RuntimeError& e) {
    Status s(StatusCode::Damaged, std::string("Nie udało się pokazać e-deklaracji: ") + e.what());
    NIEPOWODZENIE(s.message());
    return s;
  }
  return Status::ok();
}

}  // namespace

Status ObejrzyjPodpisanaEDeklaracjeZTekstu(const std::string& xml, const std::string& nazwaPliku,
                                          const std::string& numerReferencyjny, bool* podpisana) {
  return obejrzyj(Value(xml), nazwaPliku, numerReferencyjny, podpisana);
}

Status ObejrzyjPodpisanaEDeklaracje(const std::string& plik, const std::string& numerReferencyjny, bool* podpisana) {
  Result<std::string> text = readDeclarationFile(plik);
  if (!text) {
    NIEPOWODZENIE(text.status().message());
    return text.status();
  }
  return obejrzyj(Value(std::move(text.value())), plik, numerReferencyjny, podpisana);
}

Status PokazPozycjePodgladuZbiorczego(size_t n) {
  Host& host = current();
  auto d = host.FormPodgladEDeklaracja.as<EDeklaracja>();
  if (!d || n < 1 || n > d->aPozycje.size())
    return Status(StatusCode::NotFound, "no collective position " + std::to_string(n) + " in the previewed declaration");
  host.FormPodgladZbiorczyNr = static_cast<double>(n);
  try {
    if (host.FormWypelnijPodglad.isBlock()) host.FormWypelnijPodglad.call();
  } catch (const RuntimeError& e) {
    return Status(StatusCode::Damaged, std::string("the preview refill failed: ") + e.what());
  }
  return Status::ok();
}

}  // namespace host
