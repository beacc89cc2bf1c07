// File: host/ui/fields.cpp
//
// Labels, drop-down lists, check boxes, the partner field, buttons and hints.
#include "host/ui/fields.h"

#include <cmath>

#include "host/runtime/error.h"

namespace host {

// Implements the dialog fields, which mostly differ in how they hold their value. Values set by
// the program go through `UstawDana`, which turns anything unsuitable into "none chosen" and runs
// no action; in the drop-down list the user's choice goes through `userChoose`, which stores the
// value and then runs the action.
TAXSLIP_DEFINE_CLASS(NAPIS, "NAPIS", Control::Class())
TAXSLIP_DEFINE_CLASS(POLEZWIJANE, "POLEZWIJANE", Control::Class())
TAXSLIP_DEFINE_CLASS(POLEZAZNACZENIA, "POLEZAZNACZENIA", LogicalField::Class())
TAXSLIP_DEFINE_CLASS(POLEWSPOLNIKA, "POLEWSPOLNIKA", Control::Class())
TAXSLIP_DEFINE_CLASS(POMOC, "POMOC", objectClass())
TAXSLIP_DEFINE_CLASS(PRZYCISKZIKONA, "PRZYCISKZIKONA", Control::Class())

NAPIS::NAPIS(const std::shared_ptr<DrawingArea>& parent, Pair position, std::string text)
    : Control(ControlKind::Label, parent, position, {}), text(std::move(text)) {}

POLEZWIJANE::POLEZWIJANE(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size)
    : Control(ControlKind::Combo, parent, position, size) {}

void POLEZWIJANE::AddItem(std::string text) {
  // The shared list is const and may stand in other fields, so it is copied before the first
  // addition: with 3 shared items, this field then owns 4 and the others still see 3.
  if (shared_) {
    own_ = *shared_;
    shared_.reset();
  }
  own_.push_back(std::move(text));
}

void POLEZWIJANE::setItems(std::shared_ptr<const std::vector<std::string>> items) {
  own_.clear();
  shared_ = std::move(items);
  // A selection past the end of the new list is dropped, since `shownValue` indexes with it; a
  // null list leaves no items and so no selection.
  if (selected_ > this->items().size()) selected_ = 0;
}

void POLEZWIJANE::UstawDana(const Value& n) {
  selected_ = 0;
  if (!n.isNumber()) return;
  const double v = n.number();
  // The range is tested before the cast. With 3 items, 2 is selected, while 0, 2.5 and 4 leave
  // none.
  if (v >= 1 && v <= static_cast<double>(items().size()) && v == std::floor(v)) selected_ = static_cast<size_t>(v);
}

void POLEZWIJANE::userChoose(size_t n) {
  if (n < 1 || n > items().size()) throw RuntimeError("no item " + std::to_string(n) + " in the drop-down list");
  // Stored before the action runs, so that the action already reads the new choice from
  // `PobierzDana`.
  selected_ = n;
  runAction(itemSelected, {static_cast<double>(n)});
}

std::string POLEZWIJANE::shownValue() const { return selected_ ? items()[selected_ - 1] : ""; }

POLEZAZNACZENIA::POLEZAZNACZENIA(const std::shared_ptr<DrawingArea>& parent, Pair position, std::string caption)
    : LogicalField(ControlKind::Check, parent, position, {}), caption_(std::move(caption)) {}

POLEWSPOLNIKA::POLEWSPOLNIKA(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size,
                             std::string formName)
    : Control(ControlKind::Partner, parent, position, size), formName(std::move(formName)) {}

const std::vector<PartnerChoice>& POLEWSPOLNIKA::choices() const {
  // Loaded at first use and then kept; `loaded_` tells an empty answer from one not yet asked for.
  if (!loaded_) {
    auto& ui = UiState::current();
    choices_ = ui.partnerSource ? ui.partnerSource(formName) : ui.partners;
    loaded_ = true;
  }
  return choices_;
}

void POLEWSPOLNIKA::UstawDana(const Value& recno) {
  recno_ = 0;
  if (!recno.isNumber()) return;
  for (const auto& choice : choices()) {
    if (choice.recno == recno.number()) recno_ = choice.recno;
  }
}

std::string POLEWSPOLNIKA::shownValue() const {
  for (const auto& choice : choices()) {
    // Record number 0 means no partner, so it matches no choice.
    if (choice.recno == recno_ && recno_ != 0) return choice.label;
  }
  return "";
}

PRZYCISKZIKONA::PRZYCISKZIKONA(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size,
                               std::string caption, double icon, Value activate)
    : Control(ControlKind::Button, parent, position, size),
      text(std::move(caption)),
      icon(icon),
      activate(std::move(activate)) {}

void PRZYCISKZIKONA::userPress() { runAction(activate); }

}  // namespace host
