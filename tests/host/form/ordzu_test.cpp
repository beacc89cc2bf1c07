// File: tests/host/form/ordzu_test.cpp
//
// The ORD-ZU attachment pages of each generation: attaching, keeping,
// removing, "holds anything", the reason text.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace form_test {
namespace {

using OrdZuTest = FormFixture;

// Ties a generation's description to its own attach and "holds anything" functions, so one
// sequence of steps can test them all. attach returns true only when it has made a new page; both
// keeping and removing return false, and FOrdZu shows which of the two happened.
struct Generation {
  const OrdZuGeneration* g;
  bool (*attach)(const Value&);
  bool (*holds)();
};
const Generation kGenerations[] = {{&kOrdZuV3, OBSLUZDOLACZANIEORDZUV3, CZYCOSJESTORDZUV3},
                                   {&kOrdZuV2V2012, OBSLUZDOLACZANIEORDZUV2V2012, CZYCOSJESTORDZUV2V2012},
                                   {&kOrdZuV2, OBSLUZDOLACZANIEORDZUV2, CZYCOSJESTORDZUV2}};

TEST_F(OrdZuTest, AttachKeepAndRemoveInEachGeneration) {
  Host& host = scope.host();
  // Each pass ends with the attachment removed, so the next generation starts without one.
  for (const Generation& gen : kGenerations) {
    SCOPED_TRACE(gen.g->name);
    EXPECT_FALSE(gen.holds());
    ASSERT_TRUE(gen.attach(true));  // new: the caller wires it up
    auto page = host.FOrdZu.as<FORMULARZ>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Pole.size(), static_cast<size_t>(gen.g->fieldCount));
    // The generation is recognised from the page itself and compared by address, so the
    // description must be the one shared object and not a copy.
    EXPECT_EQ(ordZuGenerationOf(host.FOrdZu), gen.g);
    EXPECT_FALSE(gen.holds());  // attached, but empty

    // The two trailing blanks are there to show that the reason text comes back trimmed.
    page->Pole[gen.g->reasonFirst]->tresc = "Błędna kwota przychodu.  ";
    EXPECT_TRUE(gen.holds());
    EXPECT_EQ(ordZuReasonText(host.FOrdZu), "Błędna kwota przychodu.");

    EXPECT_FALSE(gen.attach(true));  // already there: kept as it is
    // The same page object must remain, otherwise the text already typed into it would be lost.
    EXPECT_EQ(host.FOrdZu.as<FORMULARZ>(), page);
    // The number 1 is not the truth value true, so this call takes the attached page away.
    EXPECT_FALSE(gen.attach(Value(1)));  // only exactly true attaches
    EXPECT_TRUE(host.FOrdZu.isNothing());
    EXPECT_FALSE(gen.holds());
  }
}

TEST_F(OrdZuTest, AnotherGenerationsPageIsReplaced) {
  Host& host = scope.host();
  ASSERT_TRUE(OBSLUZDOLACZANIEORDZUV2(true));
  EXPECT_FALSE(CZYCOSJESTORDZUV3());
  // A page of another generation does not count as already attached, so the call makes a new one
  // and returns true.
  ASSERT_TRUE(OBSLUZDOLACZANIEORDZUV3(true));
  EXPECT_EQ(ordZuGenerationOf(host.FOrdZu), &kOrdZuV3);
}

TEST_F(OrdZuTest, ReasonOfTheOldestGenerationRunsOverItsContinuationFields) {
  Host& host = scope.host();
  ASSERT_TRUE(OBSLUZDOLACZANIEORDZUV2(true));
  auto page = host.FOrdZu.as<FORMULARZ>();
  page->Pole[11]->tresc = "Korekta kwoty";
  page->Pole[13]->tresc = "z tytułu umowy zlecenia";
  // The filled fields are joined by one line break, and the field left empty between them adds no
  // blank line.
  EXPECT_EQ(ordZuReasonText(host.FOrdZu), "Korekta kwoty\nz tytułu umowy zlecenia");
}

TEST_F(OrdZuTest, UserEditsTheAttachmentPage) {
  Host& host = scope.host();
  // With no attachment page the edit is answered with a failed status.
  EXPECT_FALSE(window->editOrdZu(12, "x").isOk());
  ASSERT_TRUE(OBSLUZDOLACZANIEORDZUV3(true));
  int edits = 0;
  // Counts only changes reported for field 12. The block refers to a local variable, so the page
  // must not be edited once the test body has ended.
  host.FOrdZu.as<FORMULARZ>()->Zmiana = Value::block([&edits](Args& a) {
    edits += a[2].numberOr(0) == 12;
    return Value();
  });
  ASSERT_TRUE(window->editOrdZu(12, "Uzasadnienie").isOk());
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(host.FOrdZu.as<FORMULARZ>()->Pole[12]->tresc, "Uzasadnienie");
  // What the attachment page refuses is told of that page, not of page 1.
  host.FOrdZu.as<FORMULARZ>()->Pole[3]->typ = -2;  // closed, as by the NIP/PESEL choice
  EXPECT_EQ(window->editOrdZu(3, "1").message(), "field 3 of the ORD-ZU page is not open to entry");
  const size_t fields = host.FOrdZu.as<FORMULARZ>()->Pole.size();
  EXPECT_EQ(window->editOrdZu(99, "x").message(),
            "the ORD-ZU page has no field 99 (it has " + std::to_string(fields) + ")");
  EXPECT_EQ(edits, 1);
}

}  // namespace
}  // namespace form_test
