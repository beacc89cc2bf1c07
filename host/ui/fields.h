// File: host/ui/fields.h
//
// The dialog fields of the core library, each made as `new(...)` makes it:
// - `NAPIS`(parent, position, text): a label; it names the field beside it.
// - `POLEZWIJANE`(parent, position, size): a drop-down list; its value is the
//   1-based number of the selected item; `itemSelected` runs after a choice
//   by the user, with the item number.
// - `POLEZAZNACZENIA`(parent, position, caption): a check box; `selected`
//   runs after each change by the user, with the new value.
// - `POLEWSPOLNIKA`(parent, position, size, form name): the partner field;
//   its value is the chosen partner's record number in WSPOLNIK.
// - `PRZYCISKZIKONA`(parent, position, size, caption, icon): a button;
//   `activate` runs when it is pressed; `helpLink` holds its `POMOC`.
// - `POMOC`(text): a help hint.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ui/control.h"

namespace host {

class NAPIS : public Control {
  TAXSLIP_CLASS(NAPIS)
 public:
  NAPIS() : Control(ControlKind::Label) {}
  NAPIS(const std::shared_ptr<DrawingArea>& parent, Pair position, std::string text);
  std::string text;
  void UstawDana(const Value& value) { text = value.textOr(""); }
  std::string PobierzDana() const { return text; }
  std::string shownValue() const override { return text; }
};

class POLEZWIJANE : public Control {
  TAXSLIP_CLASS(POLEZWIJANE)
 public:
  POLEZWIJANE() : Control(ControlKind::Combo) {}
  POLEZWIJANE(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size);

  void AddItem(std::string text);
  // Shows `items` in place of the items added so far, without copying them:
  // a long list made once can stand in every dialog opened after.
  void setItems(std::shared_ptr<const std::vector<std::string>> items);
  const std::vector<std::string>& items() const { return shared_ ? *shared_ : own_; }
  // Selects item `n` (1-based); a number outside 1..items, or anything that
  // is not a number, leaves no item selected.
  void UstawDana(const Value& n);
  // The 1-based number of the selected item; 0 when none is selected.
  double PobierzDana() const { return static_cast<double>(selected_); }
  Value itemSelected;

  // The user chooses item `n` (1..items): it is selected and `itemSelected`
  // runs with `n`, also when it was selected already.
  void userChoose(size_t n);

  std::string shownValue() const override;
  double rowY() const override { return position.y + size.y - 20; }
  void releaseActions() override { itemSelected = Value(); }

 private:
  std::vector<std::string> own_;
  std::shared_ptr<const std::vector<std::string>> shared_;  // when set, the items
  size_t selected_ = 0;
};

class POLEZAZNACZENIA : public LogicalField {
  TAXSLIP_CLASS(POLEZAZNACZENIA)
 public:
  POLEZAZNACZENIA() : LogicalField(ControlKind::Check) {}
  POLEZAZNACZENIA(const std::shared_ptr<DrawingArea>& parent, Pair position, std::string caption);
  std::string caption() const override { return caption_; }

 private:
  std::string caption_;
};

// The partner field offers the partners that the current host's `UiState`
// gives for its form name when it is created (window.h: `partnerSource`, or
// the fixed list `partners`), and at once again if it had none when made.
class POLEWSPOLNIKA : public Control {
  TAXSLIP_CLASS(POLEWSPOLNIKA)
 public:
  POLEWSPOLNIKA() : Control(ControlKind::Partner) {}
  POLEWSPOLNIKA(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size, std::string formName);
  std::string formName;

  const std::vector<PartnerChoice>& choices() const;
  // Chooses the partner of record number `recno`; one that is not offered,
  // or a value that is not a number, leaves no partner chosen.
  void UstawDana(const Value& recno);
  // The chosen partner's record number in WSPOLNIK; 0 when none is chosen.
  double PobierzDana() const { return recno_; }
  // The user chooses the partner of `recno` (one of `choices()`).
  void userChoose(double recno) { recno_ = recno; }

  std::string shownValue() const override;

 private:
  mutable std::vector<PartnerChoice> choices_;
  mutable bool loaded_ = false;
  double recno_ = 0;
};

class POMOC : public Object {
  TAXSLIP_CLASS(POMOC)
 public:
  explicit POMOC(std::string text = "") : text(std::move(text)) {}
  std::string text;
};

class PRZYCISKZIKONA : public Control {
  TAXSLIP_CLASS(PRZYCISKZIKONA)
 public:
  PRZYCISKZIKONA() : Control(ControlKind::Button) {}
  PRZYCISKZIKONA(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size, std::string caption,
                 double icon = 0, Value activate = {});
  std::string text;
  double icon = 0;
  Value activate;
  Value helpLink;  // a POMOC or nothing

  // The user presses it: `activate` runs with no argument.
  void userPress();

  std::string caption() const override { return text; }
  void releaseActions() override { activate = Value(); }
};

}  // namespace host
