// File: host/table/structures.h
//
// The declared structures of the host's record tables: for each table its
// fields (name, type C/N/D/L/M, width, decimals) and its numbered index
// orders. This is the one place that says which tables and fields exist;
// every table or field name that reaches the engine (and so SQL text) is
// checked against it first. Names compare case-insensitively.
//
// Field types: C character (read back blank-padded to `width` characters,
// code points), N number (`decimals` after the point by convention; values
// are stored as given), D date (the empty date is earlier than every date),
// L logical, M memo (binary-safe bytes; width unused).
#pragma once

#include <span>
#include <string_view>

namespace host {

enum class FieldType : char { Character = 'C', Numeric = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

struct FieldDeclaration {
  std::string_view name;
  FieldType type;
  int width;
  int decimals;
};

// A numbered index order: records sorted by the keys in turn (character keys
// in Polish collation, ignoring trailing blanks), ties by record number.
struct OrderDeclaration {
  int number;
  std::span<const std::string_view> keys;
};

struct TableDeclaration {
  std::string_view name;  // upper case, as the host names the table
  std::span<const FieldDeclaration> fields;
  std::span<const OrderDeclaration> orders;
  // Fields the host's own libraries look single records up by
  // (WorkArea::recordsWhere, the payroll library's employee lookup): each
  // gets an SQL index when the table file is made (TableWriter), so such a
  // lookup stays logarithmic in the number of records.
  std::span<const std::string_view> lookupKeys = {};

  // The 0-based index of a field by name (any case); -1 when there is none.
  int fieldIndex(std::string_view fieldName) const;
  // The declared order with this number; nullptr when there is none.
  const OrderDeclaration* order(int number) const;
};

// The declared table of this name (any case); nullptr when none is declared.
const TableDeclaration* findTable(std::string_view name);

// All declared tables: PRACOW, FIRMA, WSPOLNIK, DZIENNIK, PLACE.
std::span<const TableDeclaration> declaredTables();

// The payroll table's name ("PLACE"): one record per pay, see structures.cpp.
inline constexpr std::string_view kPayrollTable = "PLACE";

}  // namespace host
