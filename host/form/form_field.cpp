// File: host/form/form_field.cpp
//
// Page fields and a page's field list.
#include "host/form/form_field.h"

#include "host/runtime/error.h"

namespace host {

TAXSLIP_DEFINE_CLASS(POLEFORMULARZA, "POLEFORMULARZA", objectClass())

POLEFORMULARZA::POLEFORMULARZA(FieldDefinition definition)
    : typ(definition.typ), zerowpis(definition.zerowpis), definicja(std::move(definition)) {}

PolaFormularza::PolaFormularza(size_t count) {
  fields_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    auto field = std::make_shared<POLEFORMULARZA>();
    field->definicja.number = static_cast<int>(i + 1);
    fields_.push_back(std::move(field));
  }
}

PolaFormularza::PolaFormularza(const std::vector<FieldDefinition>& definitions) { *this = definitions; }

PolaFormularza& PolaFormularza::operator=(const std::vector<FieldDefinition>& definitions) {
  fields_.clear();
  fields_.reserve(definitions.size());
  for (const FieldDefinition& d : definitions) fields_.push_back(std::make_shared<POLEFORMULARZA>(d));
  return *this;
}

namespace {

// Whether n is a whole number in 1..count. Within that range n converts to
// an integer exactly when it is whole, which is cheaper to test than its floor.
bool isFieldNumber(double n, size_t count) {
  return n >= 1 && n <= static_cast<double>(count) && static_cast<double>(static_cast<size_t>(n)) == n;
}

}  // namespace

std::shared_ptr<POLEFORMULARZA> PolaFormularza::find(double n) const {
  if (!isFieldNumber(n, fields_.size())) return nullptr;
  return fields_[static_cast<size_t>(n) - 1];
}

const std::shared_ptr<POLEFORMULARZA>& PolaFormularza::operator[](double n) const {
  if (!isFieldNumber(n, fields_.size())) {
    throw RuntimeError("Pole: no field " + std::to_string(static_cast<long long>(n)) + " (the page has " +
                       std::to_string(fields_.size()) + ")");
  }
  return fields_[static_cast<size_t>(n) - 1];
}

}  // namespace host
