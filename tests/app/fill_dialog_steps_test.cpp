// File: tests/app/fill_dialog_steps_test.cpp
//
// The fill's steps in an update dialog, made from the dialog's captions: the
// newest dialog (payer-data field, pay-rule list, chooser) and a five-field
// dialog of employees only with a plain firm box; and whether the employee
// list stands on the open form's employee.
#include <gtest/gtest.h>

#include "app/fill_dialog_steps.h"
#include "host/ui/fields.h"

namespace taxslip::app {
namespace {

using editions::UpdateDialogTexts;

// A dialog of five fields: no "<wielu>", no chooser, no pay-rule list, no
// all-businesses boxes, the payer a plain check box.
constexpr UpdateDialogTexts kFiveFields{
    .title = "Aktualizacja",
    .employeeLabel = "Pracownik",
    .payerIsFirm = "w polu B będą umieszczone dane firmy",
    .partnerLabel = "Płatnik podatku",
    .december = "uwzględnianie wypłaty za miesiąc grudzień",
    .merge = "uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL",
};

// The whole step text is compared, so the order of the steps, the quoted captions, the yes/no
// words and the closing line breaks are all fixed here.
TEST(FillDialogSteps, OptionsAreSetByTheDialogsOwnCaptions) {
  FillOptions all;
  all.december = true;
  all.merge = false;
  // One option gives two steps: partner 2 first sets the firm box to no, then picks record 2 as
  // the partner.
  all.partner = 2;
  EXPECT_EQ(optionSteps(kFiveFields, all),
            "in \"Aktualizacja\": set check \"w polu B będą umieszczone dane firmy\" = no\n"
            "in \"Aktualizacja\": set partner \"Płatnik podatku\" = record 2\n"
            "in \"Aktualizacja\": set check \"uwzględnianie wypłaty za miesiąc grudzień\" = yes\n"
            "in \"Aktualizacja\": set check \"uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL\" = no\n");

  // The same options object goes on to the newest dialog, so December, merge and partner still
  // hold. These two are added only now because the five-field dialog has no caption for either.
  all.payRule = "entered";
  all.anyNip = true;
  // The payer is set here as field 1, not by a check box caption, and "entered" becomes item 2 of
  // the pay-rule combo, placed between December and merge.
  EXPECT_EQ(optionSteps(editions::kUpdateDialogTextsV25V27, all),
            "in \"Aktualizacja\": set payer 1 = no\n"
            "in \"Aktualizacja\": set partner \"Płatnik podatku\" = record 2\n"
            "in \"Aktualizacja\": set check \"uwzględnij wypłaty za miesiąc grudzień\" = yes\n"
            "in \"Aktualizacja\": set combo \"Wypłata\" = item 2\n"
            "in \"Aktualizacja\": set check \"uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku\" = no\n"
            "in \"Aktualizacja\": set check \"aktualizacja na podstawie wszystkich działalności (dowolny NIP)\" = yes\n");
  // Not given differs from given as false: merge = false above writes "= no", while an untouched
  // option writes no step.
  EXPECT_EQ(optionSteps(kFiveFields, FillOptions{}), "") << "options not given stay as the dialog shows them";
}

TEST(FillDialogSteps, AnOptionTheDialogLacksIsNamed) {
  struct Case {
    const char* what;
    FillOptions options;
    const char* fiveFields;  // what the five-field dialog lacks
  };
  // Each object carries a single option, so the name returned can come from that option alone.
  // December is given as false, which still counts as given.
  FillOptions payRule, sameNip, anyNip, december;
  payRule.payRule = "payroll";
  sameNip.sameNip = true;
  anyNip.anyNip = true;
  december.december = false;
  const Case cases[] = {
      {"pay rule", payRule, "--pay-rule"},
      {"same NIP", sameNip, "--all-businesses-same-nip"},
      {"any NIP", anyNip, "--all-businesses-any-nip"},
      {"December, which every dialog has", december, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(unofferedOption(kFiveFields, c.options), c.fiveFields);
    EXPECT_EQ(unofferedOption(editions::kUpdateDialogTextsV25V27, c.options), "");
  }
}

TEST(FillDialogSteps, TheEmployeeListMustStandOnTheOpenEmployee) {
  struct Case {
    const char* what;
    const UpdateDialogTexts& texts;
    std::vector<std::string> items;
    // Counted from 1: in the first case 3 picks the Lis row after "<wielu>" and Kowalski. The
    // empty list goes with 0.
    double selected;
    bool standsOnLis;
  };
  const UpdateDialogTexts& newest = editions::kUpdateDialogTextsV25V27;
  // Rows of the newest dialog add a date and a letter in brackets after the name, those of the
  // five-field dialog are the bare name. The match must accept the first form yet refuse "Lis
  // Katarzyna Maria".
  const Case cases[] = {
      {"listed after <wielu>", newest, {"<wielu>", "Kowalski Jan (01-02-2005, P)", "Lis Katarzyna (01-04-2010, P)"}, 3,
       true},
      {"not listed: <wielu>", newest, {"<wielu>", "Kowalski Jan (01-02-2005, P)"}, 1, false},
      {"listed", kFiveFields, {"Kowalski Jan", "Lis Katarzyna"}, 2, true},
      {"not listed: the first employee stands", kFiveFields, {"Kowalski Jan", "Śliwa Tomasz"}, 1, false},
      {"a longer name that begins alike", kFiveFields, {"Lis Katarzyna Maria"}, 1, false},
      {"nobody listed", kFiveFields, {"Nie ma wprowadzonych pracowników"}, 1, false},
      {"an empty list", kFiveFields, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh list for each case keeps rows and selection from carrying over; the rows go in
    // before the position that refers to them is set.
    host::POLEZWIJANE list;
    for (const std::string& item : c.items) list.AddItem(item);
    list.UstawDana(c.selected);
    EXPECT_EQ(standsOnEmployee(list, c.texts, "Lis Katarzyna"), c.standsOnLis);
  }
}

}  // namespace
}  // namespace taxslip::app
