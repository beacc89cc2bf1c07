// File: editions/common/open_form.h
//
// The open form as the host variables hold it, for the editions' algorithms:
// the page objects in `F`, the box map in `FMapa`, the ORD-ZU page in
// `FOrdZu`, the slots of `FormData`, the preview flag, and the copy of a
// page's fields into FormData.
#pragma once

#include <memory>
#include <string>

#include "editions/common/edition.h"
#include "host/form/box_map.h"
#include "host/form/page.h"

namespace taxslip::editions {

// Page n (1-based) of `F`. A RuntimeError when F holds no page there.
std::shared_ptr<host::FORMULARZ> page(int n);
// The box map in FMapa. A RuntimeError when FMapa holds none.
std::shared_ptr<host::FORMMAPA> boxMap();
// The ORD-ZU attachment page in FOrdZu, or nullptr when none is attached.
std::shared_ptr<host::FORMULARZ> ordZuPage();

// The text of `place` on the open form: through the box map for a box, else
// the page field's text ("" for a field the page does not have).
std::string placeText(const Place& place);

// A page as a value, as the form library's page operations take it.
host::Value pageValue(const std::shared_ptr<host::FORMULARZ>& p);
// Z:wybrana, the selected tab of the tab group Z; nothing when Z is no tab
// group or none is selected.
host::Value selectedTab(const host::Value& Z);

// FormTylkoPodglad is exactly true: the read-only preview of a signed
// e-declaration.
bool isPreview();
// What a function of the form that cannot work on a previewed declaration
// tells the user.
inline constexpr const char* kNotInPreview = "Ta funkcja nie jest dostępna w podglądzie e-deklaracji.";

// FormData[slot] becomes `text`. A RuntimeError when FormData has no such slot.
void setSlot(size_t slot, std::string text);
// The text of FormData[slot]; "" for a slot that is missing or not a text.
std::string slotText(size_t slot);

// Every field of page n that lies in one of the page's slot ranges goes into
// its FormData slot, for as many fields as the page object has.
void copyPageIntoFormData(const Edition& e, int n);
// The other way: each such field becomes the text of its slot ("" for a
// slot that is missing or not a text).
void copyFormDataIntoPage(const Edition& e, int n);

// Whether a FormData slot is to become the empty text when the readers and
// the writer clean FormData: it is not a text, or it is empty, or its first
// character has the code 0.
bool isBlankSlot(const host::Value& slot);

}  // namespace taxslip::editions
