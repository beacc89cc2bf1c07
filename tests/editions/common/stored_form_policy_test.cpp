// File: tests/editions/common/stored_form_policy_test.cpp
//
// The stored form under the value serialisation of the editions before V24:
// the reader's length rules (a shorter form another layout or kept and
// padded, a longer one cut), trimmed or untrimmed slots, the verified write
// with its blanks and the single write, each told when nothing was stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/common/edition.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "tests/support/sample_office_host.h"

namespace {

using namespace host;
using taxslip::editions::Edition;
using taxslip::editions::StoragePolicy;

Edition serialisedEdition(const StoragePolicy& policy, int slots) {
  Edition e{};
  e.label = "T";
  e.codecKey = "00";
  e.entrySlots = 150;
  e.formDataSlots = slots;
  e.storage = &policy;
  return e;
}

Array numbered(size_t n) {
  Array slots;
  for (size_t i = 1; i <= n; ++i) slots.push_back(Value(" s" + std::to_string(i) + " "));
  return slots;
}

class SerialisedStoredForm : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  SerialisedStoredForm() : OfficeHost("serialised", "FIRMA", 2016) {
    auto w = TableWriter::create(host().KatalogDanych, "PRACOW");
    EXPECT_TRUE(w.isOk()) << w.status().message();
    for (const char* surname : {"Alfa", "Beta"}) EXPECT_TRUE(w->append({{"NAZWISKO", surname}, {"IMIE_P", "Jan"}}).isOk());
    EXPECT_TRUE(w->finish().isOk());
    host().TaxslipPracownik = 2;
  }

  void storeRaw(const std::string& bytes) { storeMemo(2, bytes); }
  void store(const Array& slots) { storeRaw(serializeValue(Value::array(slots))); }
  std::string memo() { return storedMemo(2); }
  Value stored() { return deserializeValue(memo()); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("<not text>"); }
  std::vector<std::string> failures() {
    std::vector<std::string> out;
    for (const auto& m : host().recordingUi().messages)
      if (m.kind == MessageKind::Failure) out.push_back(m.text);
    return out;
  }
};

TEST_F(SerialisedStoredForm, TheReaderTakesWhatTheEditionsLayoutHolds) {
  const Edition verified = serialisedEdition(taxslip::editions::kSerialisedVerifiedStorage, 151);
  const Edition padded = serialisedEdition(taxslip::editions::kSerialisedPaddedStorage, 150);
  Array odd = numbered(151);
  odd[3] = Value(12.5);                       // no text: ""
  odd[4] = Value(std::string("\0x", 2));      // code 0 first: ""
  odd[5] = Value("  12,50 ");
  struct Row {
    const char* what;
    const Edition* edition;
    std::string stored;
    size_t kept;         // slots read as stored (trimmed or not)
    bool trimmed;
    bool told;           // set aside and told: another layout or damaged
  };
  std::string damaged = serializeValue(Value::array(numbered(151)));
  damaged[damaged.size() / 2] ^= 0x20;
  const Row rows[] = {
      {"151 slots", &verified, serializeValue(Value::array(numbered(151))), 151, true, false},
      {"160 slots are cut", &verified, serializeValue(Value::array(numbered(160))), 151, true, false},
      {"150 slots are another layout", &verified, serializeValue(Value::array(numbered(150))), 0, true, true},
      {"a codec form is another layout", &verified, encodeFormData(numbered(151), "PIT11", "25"), 0, true, true},
      {"no array", &verified, serializeValue(Value("text")), 0, true, true},
      {"damaged", &verified, damaged, 0, true, true},
      {"never saved", &verified, "", 0, true, false},
      {"120 slots kept and padded, untrimmed", &padded, serializeValue(Value::array(numbered(120))), 120, false, false},
      {"151 slots cut to 150, untrimmed", &padded, serializeValue(Value::array(numbered(151))), 150, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storeRaw(row.stored);
    host().recordingUi().messages.clear();
    taxslip::editions::readRecord(*row.edition);
    const size_t slots = static_cast<size_t>(row.edition->formDataSlots);
    ASSERT_EQ(host().FormData.size(), slots);
    for (size_t i = 1; i <= slots; ++i) {
      const std::string as = " s" + std::to_string(i) + " ";
      ASSERT_EQ(slot(i), i <= row.kept ? (row.trimmed ? as.substr(1, as.size() - 2) : as) : "") << "slot " << i;
    }
    EXPECT_EQ(failures().size(), row.told ? 1u : 0u);
    EXPECT_TRUE(tables().openAreas().empty());
  }
  store(odd);
  taxslip::editions::readRecord(verified);
  EXPECT_EQ(slot(4), "");
  EXPECT_EQ(slot(5), "");
  EXPECT_EQ(slot(6), "12,50");
}

TEST_F(SerialisedStoredForm, ThePreviewNeitherReadsNorWrites) {
  const Edition verified = serialisedEdition(taxslip::editions::kSerialisedVerifiedStorage, 151);
  store(numbered(151));
  const std::string before = memo();
  host().FormTylkoPodglad = true;
  host().FormData = Value::array(Array(3, Value("x")));
  taxslip::editions::readRecord(verified);
  taxslip::editions::writeForm(verified);
  EXPECT_EQ(host().FormData.size(), 3u);
  EXPECT_EQ(memo(), before);
}

TEST_F(SerialisedStoredForm, TheWritersReadBackAndTellWhatWasNotStored) {
  struct Row {
    const char* what;
    const StoragePolicy* policy;
    int differingReads;  // read-backs altered before they agree (99: never)
    bool refuseLocks;
    int attempts;
    size_t blanks;       // trailing blanks of every stored slot
    bool told;
  };
  const Row rows[] = {
      {"verified, agreeing", &taxslip::editions::kSerialisedVerifiedStorage, 0, false, 1, 0, false},
      {"verified, second agrees", &taxslip::editions::kSerialisedVerifiedStorage, 1, false, 2, 1, false},
      {"verified, never agrees", &taxslip::editions::kSerialisedVerifiedStorage, 99, false, 11, 10, true},
      {"verified, every lock refused", &taxslip::editions::kSerialisedVerifiedStorage, 0, true, 11, 0, true},
      {"single write", &taxslip::editions::kSerialisedSingleWriteStorage, 0, false, 1, 0, false},
      {"single write, lock refused", &taxslip::editions::kSerialisedSingleWriteStorage, 0, true, 1, 0, true},
      {"single write, read back different", &taxslip::editions::kSerialisedPaddedStorage, 99, false, 1, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Edition e = serialisedEdition(*row.policy, 151);
    storeRaw("");
    taxslip::editions::readRecord(e);
    host().recordingUi().messages.clear();
    Array slots(151, Value(""));
    slots[22] = Value("Beta");
    slots[30] = Value(7.0);  // no text: stored as ""
    host().FormData = Value::array(slots);
    tables().faults.refuseLocks = row.refuseLocks;
    // A stored form of fewer than differingReads blanks after "Beta" reads
    // altered, however often it is read.
    tables().faults.alterMemoRead = [&](std::string_view, std::string bytes) {
      Value altered = deserializeValue(bytes);
      if (!altered.isArray() || altered.size() < 23) return bytes;
      const std::string beta = altered.get(23).textOr("");
      if (beta.size() >= 4 + static_cast<size_t>(row.differingReads)) return bytes;
      altered.items()[0] = Value("altered");
      return serializeValue(altered);
    };
    const auto report = taxslip::editions::writeForm(e);
    tables().faults = TableFaults();
    EXPECT_EQ(report.attempts, row.attempts);
    EXPECT_EQ(failures().size(), row.told ? 1u : 0u);
    EXPECT_EQ(slot(31), "");  // FormData itself is cleaned, never padded
    EXPECT_EQ(slot(23), "Beta");
    if (row.refuseLocks) {
      EXPECT_EQ(memo(), "");
      continue;
    }
    const Value written = stored();
    ASSERT_TRUE(written.isArray());
    ASSERT_EQ(written.size(), 151u);
    EXPECT_EQ(written.get(23), Value("Beta" + std::string(row.blanks, ' ')));
    EXPECT_EQ(written.get(31), Value(std::string(row.blanks, ' ')));
  }
}

// Under both writers: a form that another writer saved after it was read
// here is left as that writer stored it, and the save says so; in an office
// this process cannot write, a save of the stored slots has nothing to
// store and any other is refused.
TEST_F(SerialisedStoredForm, TheWritersLeaveAnotherWritersFormAndAReadOnlyOffice) {
  struct Row {
    const char* what;
    const StoragePolicy* policy;
    bool otherWriter;  // saves the form between the read and the save
    bool readOnly;
    bool edited;       // the user changed a slot after the read
    bool saved;
    const char* cause;
  };
  const char* changed = "inny użytkownik zapisał ten formularz po jego otwarciu";
  const char* readOnly = "tabela PRACOW jest tylko do odczytu";
  const Row rows[] = {
      {"verified, another writer", &taxslip::editions::kSerialisedVerifiedStorage, true, false, true, false, changed},
      {"single write, another writer", &taxslip::editions::kSerialisedSingleWriteStorage, true, false, true, false, changed},
      {"verified, nobody else", &taxslip::editions::kSerialisedVerifiedStorage, false, false, true, true, ""},
      {"read-only, as stored", &taxslip::editions::kSerialisedPaddedStorage, false, true, false, true, ""},
      {"read-only, edited", &taxslip::editions::kSerialisedVerifiedStorage, false, true, true, false, readOnly},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Edition e = serialisedEdition(*row.policy, 151);
    store(numbered(151));
    tables().faults.unwritableOffice = row.readOnly;
    taxslip::editions::readRecord(e);
    if (row.otherWriter) store(numbered(150));
    const std::string before = memo();
    if (row.edited) host().FormData.at(5) = Value("edited");
    host().recordingUi().messages.clear();
    const auto report = taxslip::editions::writeForm(e);
    tables().faults = TableFaults();
    EXPECT_EQ(report.saved, row.saved);
    EXPECT_EQ(report.changedElsewhere, row.cause == changed);
    if (row.saved) {
      EXPECT_TRUE(failures().empty());
    } else {
      ASSERT_EQ(failures().size(), 1u);
      EXPECT_NE(failures()[0].find(row.cause), std::string::npos) << failures()[0];
      EXPECT_EQ(memo(), before);
    }
    if (row.readOnly) {
      EXPECT_EQ(memo(), before);
    }
  }
}

// A retried save takes what it wrote or read back in its previous attempt as
// its own, so that a read-back that differs once costs one attempt, and the
// next save of the open form is not taken for another writer's; a form that
// another writer stores between two attempts still stops the save.
TEST_F(SerialisedStoredForm, ARetriedSaveTakesItsOwnWriteButNotAnotherWritersBetweenAttempts) {
  struct Row {
    const char* what;
    int alteredReadBacks;  // read-backs altered, from the first on
    bool otherWriter;      // has stored its form when the second attempt takes the lock
    bool saved;
    int attempts;
  };
  const Row rows[] = {
      {"the first read-back differs", 1, false, true, 2},
      {"every read-back differs", 99, false, false, 11},
      {"another writer between the attempts", 1, true, false, 2},
  };
  for (const StoragePolicy* policy :
       {&taxslip::editions::kSerialisedVerifiedStorage, &taxslip::editions::kFormLibraryStorage}) {
    const Edition e = serialisedEdition(*policy, 151);
    const auto encode = [&](const Array& slots) { return policy->codec.encode(slots, e.codecKey); };
    const auto decode = [&](const std::string& bytes) {
      auto slots = policy->codec.decode(bytes, e.codecKey);
      return slots && slots.value() ? *slots.value() : Array();
    };
    const std::string theirs = encode(Array(151, Value("theirs")));
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.what) + (policy == &taxslip::editions::kFormLibraryStorage ? ", codec" : ""));
      storeRaw(encode(numbered(151)));
      taxslip::editions::readRecord(e);
      host().FormData.at(23) = Value("Beta");
      host().recordingUi().messages.clear();
      int reads = 0;  // two per attempt: the form under the lock, then the read-back
      tables().faults.alterMemoRead = [&](std::string_view, std::string bytes) {
        ++reads;
        if (row.otherWriter && reads == 3) return theirs;  // what the record holds under the second lock
        Array slots = decode(bytes);
        if (reads % 2 == 1 || reads / 2 > row.alteredReadBacks || slots.empty()) return bytes;
        slots[0] = Value("altered");
        return encode(slots);
      };
      const auto report = taxslip::editions::writeForm(e);
      tables().faults = TableFaults();
      EXPECT_EQ(report.saved, row.saved);
      EXPECT_EQ(report.attempts, row.attempts);
      EXPECT_EQ(report.changedElsewhere, row.otherWriter);
      EXPECT_EQ(failures().size(), row.saved ? 0u : 1u);
      if (row.otherWriter) {  // the second attempt wrote nothing
        EXPECT_EQ(decode(memo()).at(22).textOr(""), "Beta");
        continue;
      }
      if (row.saved) {
        EXPECT_EQ(decode(memo()).at(22).textOr(""), "Beta ");
      }
      // The open form saves again: the record holds this process's own write.
      host().recordingUi().messages.clear();
      host().FormData.at(24) = Value("Gamma");
      const auto again = taxslip::editions::writeForm(e);
      EXPECT_TRUE(again.saved);
      EXPECT_TRUE(failures().empty()) << failures().front();
      EXPECT_EQ(decode(memo()).at(23).textOr(""), "Gamma");
    }
  }
}

}  // namespace
