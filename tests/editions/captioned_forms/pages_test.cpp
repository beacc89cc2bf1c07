// File: tests/editions/captioned_forms/pages_test.cpp
//
// The pages of editions 2009 and 2011 over their tables: where page 1 lies
// in FormData, what the reading forces and switches, the change handlers of
// both pages and the ORD-ZU attachment page. Rows of both editions run the same case on
// both editions with each one's field numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editions/2009/form_tables.h"
#include "editions/2011/form_tables.h"
#include "editions/common/captioned_forms/pages.h"
#include "host/form/form_state.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

using namespace taxslip::editions::captioned;
using host::Value;

// A fresh host with the two pages in F and 150 empty slots in FormData.
struct OpenForm {
  // Page n becomes element n of F, counted from 1. FormData gets kFormDataSlots empty texts, so a
  // slot that nothing wrote reads as "", which the tests tell apart from "?".
  explicit OpenForm(const CaptionedForm& form) : f(form) {
    p1 = std::make_shared<host::FORMULARZ>(f.page1Fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
    p2 = std::make_shared<host::FORMULARZ>(f.page2Fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
    host::current().F = Value::array({Value(std::static_pointer_cast<host::Object>(p1)),
                                      Value(std::static_pointer_cast<host::Object>(p2))});
    host::Array slots(kFormDataSlots, Value(std::string()));
    host::current().FormData = Value::array(slots);
  }
  // Slots count from 1. An element that holds no text gives "?", so a check for "" cannot pass by
  // accident on such a value.
  std::string slot(size_t n) const { return host::current().FormData.get(n).textOr("?"); }
  void setSlot(size_t n, std::string text) { host::current().FormData.at(n) = Value(std::move(text)); }
  // Null when FOrdZu holds no page, which the tests take as "no attachment".
  std::shared_ptr<host::FORMULARZ> ordZu() const { return host::current().FOrdZu.as<host::FORMULARZ>(); }
  // Acts as typing does: the text goes into the field first and the page's handler is told
  // afterwards. The handler gets only the page and the field number, so it has to find the new
  // text on the page itself.
  void edit(int page, int field, const char* text) {
    auto& p = page == 1 ? p1 : p2;
    p->Pole[field]->tresc = text;
    if (page == 1) page1Change(f, Value(std::static_pointer_cast<host::Object>(p)), Value(field), Value(), Value());
    else page2Change(Value(std::static_pointer_cast<host::Object>(p)), Value(field), Value());
  }

  // Declared first and so destroyed last, after the page pointers are released.
  host::HostScope scope;
  const CaptionedForm& f;
  std::shared_ptr<host::FORMULARZ> p1, p2;
};

struct CaptionedCase {
  const char* name;
  const CaptionedForm& form;
};
const CaptionedCase kCaptionedCases[] = {{"2009", taxslip::e2009::kForm}, {"2011", taxslip::e2011::kForm}};

// Every field gets its own text "f<n>", so a slot filled from the wrong field shows at once. The
// rows list the spots where field and slot numbers part. In 2009 field 5 goes to slot 100, so
// field 6 takes slot 5; fields 10 and 11 go to 101 and 102, so field 12 takes slot 9; field 33
// goes to 103, so field 34 takes slot 30 and field 47 slot 43.
TEST(CaptionedFormPages, Page1SlotsOfBothEditions) {
  struct Row {
    const CaptionedForm& form;
    std::vector<std::pair<int, size_t>> fieldSlots;  // page-1 field, slot
    // The slot right after the one of the last field listed; it must stay empty.
    size_t unusedSlot;
  };
  const Row rows[] = {
      {taxslip::e2009::kForm, {{1, 1}, {4, 4}, {5, 100}, {6, 5}, {9, 8}, {10, 101}, {11, 102}, {12, 9}, {32, 29},
                                {33, 103}, {34, 30}, {47, 43}}, 44},
      {taxslip::e2011::kForm, {{1, 1}, {3, 3}, {4, 100}, {5, 4}, {8, 7}, {9, 101}, {10, 102}, {11, 8}, {31, 28},
                                {32, 103}, {33, 29}, {46, 42}}, 43},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.form.label);
    OpenForm form(r.form);
    for (int n = 1; n <= r.form.page1Fields; ++n) form.p1->Pole[n]->tresc = "f" + std::to_string(n);
    storePage1(r.form, *form.p1);
    for (const auto& [field, slot] : r.fieldSlots) EXPECT_EQ(form.slot(slot), "f" + std::to_string(field));
    EXPECT_EQ(form.slot(r.unusedSlot), "");
    // Every field reads back from the slot it went into, but the captions.
    for (int n = 1; n <= r.form.page1Fields; ++n) form.p1->Pole[n]->tresc = "";
    // The fields were just emptied, so text found in them now can only have come from FormData.
    showFormData(r.form);
    for (int n = 1; n <= r.form.page1Fields; ++n) {
      // Captions are left out because the reading puts the table's text into them, whatever their
      // slot holds.
      bool caption = false;
      for (const Caption& c : r.form.captions) caption = caption || c.field == n;
      if (!caption) {
        EXPECT_EQ(form.p1->Pole[n]->tresc, "f" + std::to_string(n)) << "field " << n;
      }
    }
  }
}

TEST(CaptionedFormPages, ReadingForcesCaptionsAndSwitchesThePayerBlockByKind) {
  struct Row {
    const char* kind;
    bool firm;
  };
  // The kind counts by its value, so a leading blank does no harm. Empty, zero, unreadable or
  // other text falls to the person's side.
  const Row rows[] = {{"1", true}, {" 1", true}, {"2", false}, {"", false}, {"0", false}, {"x", false}};
  for (const CaptionedCase& t : kCaptionedCases) {
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(t.name) + " kind '" + r.kind + "'");
      OpenForm form(t.form);
      // With text in every slot up to 103, a caption merely read back would show "stored" and
      // fail. Slot 100, the purpose, holds no "2" either, hence no attachment below.
      for (size_t s = 1; s <= 103; ++s) form.setSlot(s, "stored");
      // Has to follow the loop, which would overwrite it. slotOf turns the edition's field number
      // into its slot.
      form.setSlot(static_cast<size_t>(slotOf(t.form.page1Slots, t.form.places->payerKind.field)), r.kind);
      showFormData(t.form);
      for (const Caption& c : t.form.captions) EXPECT_EQ(form.p1->Pole[c.field]->tresc, c.text) << c.field;
      for (const PayerKinds& k : t.form.payerKinds)
        EXPECT_EQ(form.p1->Pole[k.field]->typ, r.firm ? k.firm : k.person) << "field " << k.field;
      EXPECT_FALSE(form.p1->przerysuj);
      EXPECT_EQ(form.ordZu(), nullptr);
    }
  }
  // The person's birth date is a date field, the firm's name an entry field.
  OpenForm form(taxslip::e2009::kForm);
  // All slots are empty here, and an empty kind means the person.
  showFormData(taxslip::e2009::kForm);
  EXPECT_EQ(form.p1->Pole[14]->typ, host::kTypDate);
  EXPECT_EQ(form.p1->Pole[12]->typ, host::kTypHidden);
}

// The "2" in slot 100 is what makes the reading attach the page. Attachment fields do not lie in
// slots by their number: field 1 is in 104, field 11 in 109, field 15 in 113, but field 2 in 118,
// 9 in 121 and 10 in 122.
TEST(CaptionedFormPages, ReadingACorrectionAttachesTheOrdZuFilledFromItsSlots) {
  for (const CaptionedCase& t : kCaptionedCases) {
    SCOPED_TRACE(t.name);
    OpenForm form(t.form);
    form.setSlot(100, "2");
    form.setSlot(104, "payer NIP");
    form.setSlot(113, "reason 15");
    form.setSlot(118, "taxpayer NIP");
    form.setSlot(122, "PESEL");
    form.setSlot(51, "1000");  // page-2 field 1: row 1 shows its zeros
    showFormData(t.form);
    auto attachment = form.ordZu();
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->Pole[1]->tresc, "payer NIP");
    EXPECT_EQ(attachment->Pole[15]->tresc, "reason 15");
    EXPECT_EQ(attachment->Pole[2]->tresc, "taxpayer NIP");
    EXPECT_EQ(attachment->Pole[10]->tresc, "PESEL");
    // Fields 3 and 5 belong to the row of field 1, which holds 1000. Field 9 belongs to the next
    // row, which is empty.
    EXPECT_TRUE(form.p2->Pole[3]->zerowpis);
    EXPECT_TRUE(form.p2->Pole[5]->zerowpis);
    EXPECT_FALSE(form.p2->Pole[9]->zerowpis);
    // An edit of attachment field 9 rewrites all fifteen slots.
    attachment->Pole[9]->tresc = "01021970";
    attachment->Pole[11]->tresc = "reason 11";
    // Only field 9 is reported, yet the text of field 11 must reach slot 109 too. Slot 104 keeps
    // its text because the reading had put it into field 1, from where it is written back.
    ordZuChange(Value(9), Value());
    EXPECT_EQ(form.slot(121), "01021970");
    EXPECT_EQ(form.slot(109), "reason 11");
    EXPECT_EQ(form.slot(104), "payer NIP");
  }
}

TEST(CaptionedFormPages, Page1PurposeAndPayerKindEditsAndTheCopyIntoFormData) {
  for (const CaptionedCase& t : kCaptionedCases) {
    SCOPED_TRACE(t.name);
    const taxslip::editions::DeclarationPlaces& at = *t.form.places;
    OpenForm form(t.form);
    showFormData(t.form);
    // No handler is told of these six fields, so the edits of kind and purpose below must pick
    // them up from the page.
    form.p1->Pole[at.payerNip.field]->tresc = "111-222";
    form.p1->Pole[at.payerName.field]->tresc = "Nowak Kowalska Anna";
    form.p1->Pole[at.payerBirthDate.field]->tresc = "01021970";
    form.p1->Pole[at.payerPesel.field]->tresc = "70020112345";
    form.p1->Pole[at.payerFullName.field]->tresc = "Firma";
    form.p1->Pole[at.payerRegon.field]->tresc = "123456785";
    form.edit(1, at.payerKind.field, "2");
    EXPECT_EQ(form.p1->Pole[at.payerBirthDate.field]->typ, host::kTypDate);
    // Neither edition has its purpose in field 9 (it is 5 in 2009 and 4 in 2011), so the checks
    // below show that the edit moves aktPole.
    form.p1->aktPole = 9;
    form.edit(1, at.purpose.field, "2");
    auto attachment = form.ordZu();
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(form.p1->aktPole, at.purpose.field);
    EXPECT_EQ(form.p1->aktPoleP, at.purpose.field);
    EXPECT_EQ(form.slot(104), "111-222");
    // The name is split at its last blank, so a surname of two words stays whole.
    EXPECT_EQ(form.slot(105), "Nowak Kowalska");
    EXPECT_EQ(form.slot(106), "Anna");
    EXPECT_EQ(form.slot(107), "01021970");
    EXPECT_EQ(form.slot(108), "70020112345");
    EXPECT_EQ(form.slot(100), "2");
    // The firm: the full name twice, no birth date, the REGON.
    form.edit(1, at.payerKind.field, "1");
    EXPECT_EQ(form.p1->Pole[at.payerFullName.field]->typ, host::kTypEntry);
    // Read through the pointer taken before the edit: the page already attached is refilled, not
    // replaced by a new one.
    EXPECT_EQ(attachment->Pole[3]->tresc, "Firma");
    EXPECT_EQ(attachment->Pole[4]->tresc, "Firma");
    EXPECT_EQ(form.slot(107), "");
    EXPECT_EQ(form.slot(108), "123456785");
    // Back to a filing: the attachment goes, its slots stay.
    form.edit(1, at.purpose.field, "1");
    EXPECT_EQ(form.ordZu(), nullptr);
    EXPECT_EQ(form.slot(104), "111-222");
  }
}

TEST(CaptionedFormPages, RefusedChangesAndPreviewLeaveFormDataAlone) {
  for (const CaptionedCase& t : kCaptionedCases) {
    SCOPED_TRACE(t.name);
    OpenForm form(t.form);
    // With this answer the handlers must stop before they store anything, and before they derive:
    // field 3 stays empty although field 1 holds 100.
    host::FormState::current().changeAnswer = false;
    form.edit(1, 1, "123");
    form.edit(2, 1, "100");
    EXPECT_EQ(form.slot(1), "");
    EXPECT_EQ(form.slot(51), "");
    EXPECT_EQ(form.p2->Pole[3]->tresc, "");
    // Without the reset the refusal, and not the preview, could be what keeps the slots empty
    // below.
    host::FormState::current().changeAnswer.reset();
    host::current().FormTylkoPodglad = true;
    form.edit(1, t.form.places->purpose.field, "2");
    form.edit(2, 1, "100");
    EXPECT_EQ(form.ordZu(), nullptr);
    EXPECT_EQ(form.slot(100), "");
    EXPECT_EQ(form.slot(51), "");
  }
}

TEST(CaptionedFormPages, Page2DerivedAmountsCapsAndZeroDisplay) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::pair<int, double>> numbers;
    std::vector<int> flagged;  // every other field of 1 to 49 unflagged
  };
  // Row 1 takes fields 1 and 6 less 2 and 7: 1000 + 50 - 200 - 30 = 820, while 1000 - 1200 stops
  // at 0. Rows without costs copy the revenue, even a negative one. Field 42 is cut from 150 to
  // the 100 of field 41, and 44 stays at 20 because 43 allows 50. In the last case the 999 typed
  // into field 3 gives way to 10, computed from field 1.
  const Case cases[] = {
      {"costs above revenue give no income", {{1, "1000"}, {2, "1200"}}, {{3, 0}}, {3, 4, 5}},
      {"the further revenue and costs count in row 1", {{1, "1000"}, {2, "200"}, {6, "50"}, {7, "30"}},
       {{3, 820}}, {3, 4, 5}},
      {"field 6 alone shows row 1's zeros", {{6, "10"}}, {{3, 10}}, {3, 4, 5}},
      {"a negative revenue is kept", {{8, "-100"}}, {{9, -100}}, {9, 10}},
      {"rows without costs copy the revenue", {{11, "5"}, {15, "6"}, {18, "7"}, {37, "8"}},
       {{12, 5}, {16, 6}, {19, 7}, {38, 8}}, {12, 13, 14, 16, 17, 19, 20, 38, 39, 40}},
      {"rows with costs", {{21, "500"}, {22, "800"}, {25, "800"}, {26, "500"}, {29, "10"}, {33, "3"}, {34, "1"}},
       {{23, 0}, {27, 300}, {31, 10}, {35, 2}}, {23, 24, 27, 28, 31, 32, 35, 36}},
      {"42 and 44 kept within 41 and 43", {{41, "100"}, {42, "150"}, {43, "50"}, {44, "20"}}, {{42, 100}, {44, 20}},
       {}},
      {"an edit of field 47 recomputes all", {{1, "10"}, {3, "999"}, {47, "1"}}, {{3, 10}}, {3, 4, 5}},
  };
  for (const CaptionedCase& t : kCaptionedCases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(t.name) + ": " + c.name);
      OpenForm form(t.form);
      // Amounts go through the handler one at a time, in the order listed, so each edit works on
      // those typed so far: field 41 already holds 100 when 150 goes into 42.
      for (const auto& [field, text] : c.typed) form.edit(2, field, text);
      for (const auto& [field, number] : c.numbers) EXPECT_EQ(form.p2->W(field), number) << "field " << field;
      for (int n = 1; n <= 49; ++n) {
        const bool flagged = std::find(c.flagged.begin(), c.flagged.end(), n) != c.flagged.end();
        EXPECT_EQ(form.p2->Pole[n]->zerowpis, flagged) << "flag of " << n;
        // Page-2 field n lies in slot 50 + n, so 49 fields fill slots 51 to 99, just below the
        // purpose in slot 100. Derived amounts must be stored like typed ones.
        EXPECT_EQ(form.slot(50 + static_cast<size_t>(n)), form.p2->Pole[n]->tresc) << "slot of " << n;
      }
    }
  }
}

}  // namespace
