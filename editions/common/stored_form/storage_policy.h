// File: editions/common/stored_form/storage_policy.h
//
// How an edition keeps its stored form in the memo TAXSLIP of the employee's
// record: the encoding of the slot array (the form library's codec, or the
// runtime's value serialisation of the editions before V24), what a stored
// array shorter than the edition's slot count means, whether the reader trims
// the slots, and how many writes the writer reads back and compares.
// stored_form/stored_form.h reads and writes by the edition's policy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

struct Edition;

// Turns a slot array into the memo's bytes and back. `decode` answers
// nullopt when the bytes hold no form of this encoding and key (an empty
// memo, a stored form of another edition's encoding or key) and a Damaged
// Status when they are damaged or are no stored form of either encoding,
// its message the reason as the user reads it (in Polish).
struct StoredFormCodec {
  std::string (*encode)(const host::Array& slots, std::string_view key);
  host::Result<std::optional<host::Array>> (*decode)(std::string_view stored, std::string_view key);
};

// A stored array of fewer slots than the edition reads:
//   KeptAndPadded  its slots stay in place, empty texts are added at the end;
//   ReadAsEmpty    it is another edition's layout: the form opens empty.
enum class ShortStoredForm { KeptAndPadded, ReadAsEmpty };

struct StoragePolicy {
  StoredFormCodec codec;
  ShortStoredForm shortForm;
  bool trimsSlots;     // the reader trims blanks at both ends of every slot
  // Writes whose read-back is compared, each retried with one blank more on
  // every slot when it differs; after that many one more, unchecked. 0: one
  // write only (its read-back still tells whether it was stored).
  int comparedWrites;
};

// The form library's codec under the form name "PIT11" and the edition's key.
std::string encodeWithFormCodec(const host::Array& slots, std::string_view key);
host::Result<std::optional<host::Array>> decodeWithFormCodec(std::string_view stored, std::string_view key);

// The runtime's value serialisation of the slot array; the key is not used,
// the encoding itself carries no mark of the edition that wrote it (see
// stored_form/stored_layout.h). A form of the codec holds no form of this encoding; a
// serialised value that is damaged or no array, and bytes of neither
// encoding, are damaged.
std::string encodeSerialisedForm(const host::Array& slots, std::string_view key);
host::Result<std::optional<host::Array>> decodeSerialisedForm(std::string_view stored, std::string_view key);

inline constexpr StoredFormCodec kFormCodec{encodeWithFormCodec, decodeWithFormCodec};
inline constexpr StoredFormCodec kValueSerialisation{encodeSerialisedForm, decodeSerialisedForm};

// Editions V24 on.
inline constexpr StoragePolicy kFormLibraryStorage{kFormCodec, ShortStoredForm::KeptAndPadded, true, 10};
// Editions 2013 to 2016: a shorter form is another layout, slots trimmed,
// the write read back and retried.
inline constexpr StoragePolicy kSerialisedVerifiedStorage{kValueSerialisation, ShortStoredForm::ReadAsEmpty, true,
                                                          10};
// Edition 2012: a shorter form is another layout, slots kept as stored, one write.
inline constexpr StoragePolicy kSerialisedSingleWriteStorage{kValueSerialisation, ShortStoredForm::ReadAsEmpty,
                                                             false, 0};
// Editions 2009 and 2011: a shorter form is kept and padded, slots kept as
// stored, one write.
inline constexpr StoragePolicy kSerialisedPaddedStorage{kValueSerialisation, ShortStoredForm::KeptAndPadded, false,
                                                        0};

// The edition's policy (kFormLibraryStorage when it names none).
const StoragePolicy& storageOf(const Edition& e);

}  // namespace taxslip::editions
