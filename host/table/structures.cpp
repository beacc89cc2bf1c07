// File: host/table/structures.cpp
//
// The declared structures, one aligned row per field. Tables:
//   PRACOW    employees (one record per employment; the stored form in TAXSLIP)
//   FIRMA     the firm (one record: the firm's own data and address)
//   WSPOLNIK  the firm's partners with their addresses (order 1: surname, first name)
//   DZIENNIK  the journal (only its existence matters to the library)
//   PLACE     the payroll: one record per pay, with the month it is for, the
//             date it is paid out and every stored value a payroll record answers
#include "host/table/structures.h"

#include <array>
#include <iterator>

#include "host/runtime/text.h"

namespace host {
namespace {

using enum FieldType;

constexpr FieldDeclaration kPracowFields[] = {
    {"ID",         Numeric,   8, 0},  // employee record identifier (the payroll's key)
    {"NAZWISKO",   Character, 40, 0},
    {"IMIE_P",     Character, 30, 0},  // first name
    {"NIP",        Character, 13, 0},  // as typed, dashes allowed
    {"PESEL",      Character, 11, 0},
    {"DATA_UR",    Date,      8, 0},   // birth date
    {"DATA_ZA",    Date,      8, 0},   // hired on
    {"DATA_ZW",    Date,      8, 0},   // left on (empty: still employed)
    {"TYP_UMOWY",  Character, 1, 0},   // contract kind: P employment, Z mandate, D specific work
    {"RODZ_PRZ",   Character, 1, 0},   // income kind; " " is ordinary employment
    {"KOSZT_UP",   Numeric,   1, 0},   // deductible-cost choice (1 basic, 2 raised)
    {"WSPOLPRAC",  Logical,   1, 0},   // a cooperating person (family member)
    {"US",         Character, 60, 0},  // the employee's tax office
    {"OGROBPOD",   Logical,   1, 0},   // limited tax obligation (non-resident)
    {"ZAGRNUMID",  Character, 20, 0},  // foreign identity number
    {"RODZZNI",    Numeric,   1, 0},   // kind of that number (1..6)
    {"KRAJZNI",    Character, 2, 0},   // country that issued it
    {"KRAJ",       Character, 30, 0},
    {"WOJEWODZ",   Character, 30, 0},
    {"POWIAT",     Character, 30, 0},
    {"GMINA",      Character, 30, 0},
    {"ULICA",      Character, 40, 0},
    {"NR_DOMU",    Character, 10, 0},
    {"NR_LOKALU",  Character, 10, 0},
    {"MIEJSCOWOS", Character, 40, 0},
    {"KOD_POCZT",  Character, 6, 0},
    {"POCZTA",     Character, 40, 0},
    {"TAXSLIP",    Memo,      10, 0},  // the stored PIT-11 form of the record
};

// The address of the firm and of each partner, as the payer's address.
constexpr FieldDeclaration kPayerAddressFields[] = {
    {"KRAJ",       Character, 30, 0},
    {"WOJEWODZTW", Character, 30, 0},  // voivodeship
    {"POWIAT",     Character, 30, 0},
    {"GMINA",      Character, 30, 0},
    {"ULICA",      Character, 40, 0},
    {"NRDOMU",     Character, 10, 0},
    {"NRLOKALU",   Character, 10, 0},
    {"MIEJSCOWOS", Character, 40, 0},  // town
    {"KOD",        Character, 6, 0},   // postal code
    {"POCZTA",     Character, 40, 0},  // post office
};

// `own` followed by the payer's address.
template <size_t N>
constexpr auto withPayerAddress(const FieldDeclaration (&own)[N]) {
  std::array<FieldDeclaration, N + std::size(kPayerAddressFields)> all{};
  size_t i = 0;
  for (const FieldDeclaration& f : own) all[i++] = f;
  for (const FieldDeclaration& f : kPayerAddressFields) all[i++] = f;
  return all;
}

constexpr FieldDeclaration kFirmaOwnFields[] = {
    {"NAZWAPELNA", Character, 120, 0},  // full name; "#" marks a line break
    {"NIP",        Character, 16, 0},  // as typed: "PL 123-456-32-18" fits
    {"REGON",      Character, 14, 0},
    {"URZADSKARB", Character, 60, 0},
};
constexpr auto kFirmaFields = withPayerAddress(kFirmaOwnFields);

constexpr FieldDeclaration kWspolnikOwnFields[] = {
    {"NAZWISKO",   Character, 40, 0},
    {"IMIE",       Character, 30, 0},
    {"NIP",        Character, 13, 0},
    {"PESEL",      Character, 11, 0},
    {"DATAURODZE", Date,      8, 0},
    {"URZADSKARB", Character, 60, 0},
};
constexpr auto kWspolnikFields = withPayerAddress(kWspolnikOwnFields);

constexpr FieldDeclaration kDziennikFields[] = {
    {"DATA",       Date,      8, 0},
    {"OPIS",       Character, 60, 0},
    {"KWOTA",      Numeric,   12, 2},
};

// Stored forms set aside before they could be written over: a form that
// could not be read (damaged, or stored in another edition's layout), with
// whose it was and when it was set aside.
constexpr FieldDeclaration kOdlozoneFields[] = {
    {"ID",         Numeric,   8, 0},   // the employee record's ID in PRACOW
    {"NAZWISKO",   Character, 40, 0},
    {"IMIE_P",     Character, 30, 0},
    {"ROK",        Numeric,   4, 0},   // the accounting year of the form
    {"CZAS",       Character, 19, 0},  // when it was set aside: YYYY-MM-DD HH:MM:SS
    {"DANE",       Memo,      10, 0},  // the stored bytes, exactly
};

// One record per pay. Names of the payroll record's answers in comments.
constexpr FieldDeclaration kPlaceFields[] = {
    {"ID",         Numeric,   8, 0},   // the employee record's ID in PRACOW
    {"MIESIAC",    Numeric,   2, 0},   // month the pay is for (miesiac)
    {"ROK",        Numeric,   4, 0},   // year the pay is for
    {"DATA_WYP",   Date,      8, 0},   // date it is paid out
    {"STAWKA",     Numeric,   5, 2},   // stawkaPodatku
    {"RYCZALT",    Logical,   1, 0},   // ryczalt
    {"CRYCZALT",   Character, 1, 0},   // cRyczalt: N never flat-rate, A flat-rate up to the limit, T always
    {"PRZYCHOD",   Numeric,   12, 2},  // przychodPIT11
    {"PLACA_POD",  Numeric,   12, 2},  // placaPodstawowa
    {"PLACA_POZ",  Numeric,   12, 2},  // placaPozostala
    {"KOSZTY",     Numeric,   12, 2},  // kosztyUzyskaniaPrzychodu
    {"KOSZTY50",   Logical,   1, 0},   // kosztyUzyskaniaPrzychoduArt22Ust9Pkt3
    {"ZALICZKA",   Numeric,   12, 2},  // nZaliczkaNaPodatek
    {"UB_SPOL",    Numeric,   12, 2},  // ubezpieczenieSpoleczne
    {"UB_ZDR_OD",  Numeric,   12, 2},  // nUbezpieczenieZdrowotneDoOdliczenia
    {"UB_ZDR_HIP", Numeric,   12, 2},  // ubezpieczenieZdrowotneHipotetyczne
    {"ZWOLNIONY",  Logical,   1, 0},   // lZwolnienieZPodatku
    {"PRZYSL_ZW",  Logical,   1, 0},   // przyslugujeZwolnienieZPodatku
    {"ZWROT_ZUS",  Numeric,   12, 2},  // zwrotZZUS
    {"ZWROT_ZP",   Numeric,   12, 2},  // nZwrotZZakladuPracy
    {"ZWROT_FGSP", Numeric,   12, 2},  // nZwrotZFunduszuGwarancyjnego
};

constexpr std::string_view kSurnameFirstName[] = {"NAZWISKO", "IMIE_P"};
constexpr std::string_view kPartnerName[] = {"NAZWISKO", "IMIE"};
constexpr std::string_view kPayKey[] = {"ID", "ROK", "MIESIAC", "DATA_WYP"};

// An employee record is found by its ID (the payroll's key) for every
// employee of a fill and for every pay's employee object.
constexpr std::string_view kEmployeeId[] = {"ID"};

constexpr OrderDeclaration kPracowOrders[] = {{3, kSurnameFirstName}};
constexpr OrderDeclaration kWspolnikOrders[] = {{1, kPartnerName}};
constexpr OrderDeclaration kPlaceOrders[] = {{1, kPayKey}};

constexpr std::array<TableDeclaration, 6> kTables = {{
    {"PRACOW",   kPracowFields,   kPracowOrders, kEmployeeId},
    {"FIRMA",    kFirmaFields,    {}},
    {"WSPOLNIK", kWspolnikFields, kWspolnikOrders},
    {"DZIENNIK", kDziennikFields, {}},
    {"PLACE",    kPlaceFields,    kPlaceOrders},
    {"ODLOZONE", kOdlozoneFields, {}},
}};
// Whether a name holds nothing but ASCII letters, digits and "_", as every
// caller in the program spells one.
bool isPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (const char ch : name) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// Whether plain `asked` is `declared` (upper case) but for the case of its letters.
bool sameUpperCase(std::string_view declared, std::string_view asked) {
  if (declared.size() != asked.size()) return false;
  for (size_t i = 0; i < asked.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(asked[i]);
    if (static_cast<unsigned char>(declared[i]) != (c >= 'a' && c <= 'z' ? c - 32 : c)) return false;
  }
  return true;
}

// The first declaration whose name is `asked` in any case and without
// surrounding blanks; nullptr when none. A plain name is matched without
// making its upper-case copy, as upperCase and trim would leave it the same.
template <typename Declarations>
auto findByName(const Declarations& declarations, std::string_view asked) -> decltype(&*std::begin(declarations)) {
  if (isPlainName(asked)) {
    for (const auto& d : declarations)
      if (sameUpperCase(d.name, asked)) return &d;
    return nullptr;
  }
  const std::string wanted = upperCase(trim(asked));
  for (const auto& d : declarations)
    if (d.name == wanted) return &d;
  return nullptr;
}

}  // namespace

int TableDeclaration::fieldIndex(std::string_view fieldName) const {
  const FieldDeclaration* found = findByName(fields, fieldName);
  return found ? static_cast<int>(found - fields.data()) : -1;
}

const OrderDeclaration* TableDeclaration::order(int number) const {
  for (const OrderDeclaration& o : orders)
    if (o.number == number) return &o;
  return nullptr;
}

const TableDeclaration* findTable(std::string_view name) { return findByName(kTables, name); }

std::span<const TableDeclaration> declaredTables() { return kTables; }

}  // namespace host
