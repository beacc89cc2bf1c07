// File: editions/common/edition_registration.cpp
//
// One registration for every edition (edition_registration.h): the form
// side (window entry, page functions, reader and writer, ...), the update
// dialog, fill and chooser, printing, and the e-declaration classes and
// entries, each under the name exported_names.h makes.
#include "editions/common/edition_registration.h"

#include <string>

#include "editions/common/collective_forms/edeclaration.h"
#include "editions/common/collective_forms/edeclaration_entries.h"
#include "editions/common/exported_names.h"
#include "editions/common/box_map.h"
#include "editions/common/collective_forms/fill_run.h"
#include "editions/common/ordzu.h"
#include "editions/common/page_handlers.h"
#include "editions/common/pages.h"
#include "editions/common/collective_forms/printing.h"
#include "editions/common/stored_form/stored_form.h"
#include "editions/common/collective_forms/update_dialog.h"
#include "editions/common/window_entry.h"
#include "host/util/messages.h"

namespace taxslip::editions {

namespace {

using host::Args;
using host::Value;

// An exported function that answers nothing.
template <typename Fn>
host::ExportedFunction answeringNothing(Fn fn) {
  // The wrapper gives a void callable the table's shape, which returns a Value. It holds its own
  // copy of fn, so the temporary lambdas written at the call sites may end with the statement that
  // registers them.
  return [fn](Args& a) {
    fn(a);
    return Value();
  };
}

// A class function's answer: its class object, referred to without being
// owned, since it lives as long as the program.
Value classValue(const host::ClassObject& cls) {
  // The empty first ObjectRef makes this an aliasing reference: it points at the class object but
  // shares no owner, so dropping the last copy deletes nothing. The const_cast is needed because
  // the reference is to a non-const object.
  return Value(host::ObjectRef(host::ObjectRef(), const_cast<host::ClassObject*>(&cls)));
}

// The form side: window entry, page makers, drawers and change handlers, box
// map, stored form, payer visibility, box 28, ORD-ZU.
void registerFormSide(host::ExportTable& table, const Edition& edition) {
  // The closures below keep this pointer, not a copy of the tables, so the edition must outlive
  // every call made through the table.
  const Edition* e = &edition;
  table.add(exportedName(edition, Exported::WindowEntry), [e](Args& a) { return Value(openFormWindow(*e, a)); });

  // Pages count from 1, and the closures capture the number by value because the loop variable is
  // gone when they run. Page 2 of V27 is registered as ZROBPIT112V27, RYSUJPIT112V27 and
  // ZMIANAPIT112V27.
  for (int page = 1; page <= edition.pageCount(); ++page) {
    table.add(exportedName(edition, Exported::MakePage, page), [e, page](Args& a) {
      return Value(std::static_pointer_cast<host::Object>(makePage(*e, page, a[1], a[2])));
    });
    table.add(exportedName(edition, Exported::DrawPage, page), answeringNothing([e, page](Args& a) { drawPage(*e, page, a[1]); }));
    // Arguments 1 to 4 go on in the order of PageChangeHandler: the change value, the changed
    // field, the tab group and the flag.
    table.add(exportedName(edition, Exported::PageChange, page),
              answeringNothing([e, page](Args& a) { pageChange(*e, page, a[1], a[2], a[3], a[4]); }));
  }

  // With an empty box map the name is not added at all, so a lookup by name finds nothing, rather
  // than a function that does nothing.
  if (!edition.boxMap.empty())
    table.add(exportedName(edition, Exported::BuildBoxMap), answeringNothing([e](Args&) { buildBoxMap(*e); }));

  table.add(exportedName(edition, Exported::SwitchEmployee), answeringNothing([e](Args& a) { switchEmployee(*e, a[1], a[2]); }));
  table.add(exportedName(edition, Exported::ReadEmployee), answeringNothing([e](Args& a) { readEmployee(*e, a[1]); }));
  table.add(exportedName(edition, Exported::ReadRecord), answeringNothing([e](Args&) { readRecord(*e); }));
  table.add(exportedName(edition, Exported::WriteForm), answeringNothing([e](Args&) { writeForm(*e); }));

  // The pointer is tested once, here, and its copy is called later without another test; a null
  // rule leaves the name out of the table.
  if (const auto rule = edition.showPayerByKind)
    table.add(exportedName(edition, Exported::ShowPayerByKind), answeringNothing([e, rule](Args&) { rule(*e); }));
  if (const auto rule = edition.keepChoiceConsistent)
    table.add(exportedName(edition, Exported::KeepBox28Consistent), answeringNothing([e, rule](Args&) { rule(*e); }));

  // Unlike the two rules above, the ORD-ZU names are added for every edition; a null pointer only
  // selects the box-map algorithm in place of the edition's own.
  table.add(exportedName(edition, Exported::CopyIntoOrdZu), answeringNothing([e, copy = edition.copyIntoOrdZu](Args&) {
              copy ? copy(*e) : copyBoxesIntoOrdZu(*e);
            }));
  table.add(exportedName(edition, Exported::FillOrdZu), answeringNothing([e, load = edition.fillOrdZu](Args&) {
              load ? load(*e) : fillOrdZuFromFormData(*e);
            }));
  // Only the edited field (argument 2) and the flag (argument 4) are passed on. This handler is
  // not wrapped in answeringNothing because its result goes back to the caller.
  table.add(exportedName(edition, Exported::OrdZuChange), [e, change = edition.ordZuChange](Args& a) {
    return change ? change(*e, a[2], a[4]) : ordZuChange(*e, a[2], a[4]);
  });
}

void registerFillAndPrinting(host::ExportTable& table, const Edition& edition) {
  const Edition* e = &edition;
  table.add(exportedName(edition, Exported::UpdateDialog), answeringNothing([e, dialog = edition.updateDialog](Args&) {
              dialog ? dialog(*e) : updateDialog(*e);
            }));
  // An edition's own fill gets the raw arguments, while the common one gets the FillChoice made
  // from them. The captured pointer named fill does not hide the namespace, since a name before ::
  // is looked up only among namespaces and types.
  table.add(exportedName(edition, Exported::Fill), answeringNothing([e, fill = edition.fill](Args& a) {
              fill ? fill(*e, a) : fill::fillFromPayroll(*e, FillChoice::of(a, kRunLeftOut));
            }));
  // The chooser answers whether it was closed with "OK" and writes its flags
  // back through arguments 3 to 5.
  if (edition.chooser)
    table.add(exportedName(edition, Exported::Chooser), [](Args& a) { return Value(chooseManyEmployees(a)); });
  // An empty printEntry ends the registration here, so a name that does not depend on printing has
  // to be added above this line.
  if (!edition.prints()) return;
  table.add(exportedName(edition, Exported::PrintMenu), answeringNothing([e](Args&) { printMenu(*e); }));
  table.add(exportedName(edition, Exported::PrintMany), answeringNothing([e](Args&) { printMany(*e); }));
  table.add(exportedName(edition, Exported::PrintManyPreview), answeringNothing([e](Args&) { printManyPreview(*e); }));
}

void registerEDeclaration(host::ExportTable& table, const Edition& edition) {
  const Edition* e = &edition;
  const EDeclarationClasses& classes = edition.edeclarationClasses;
  // The declaration pointer decides for the whole group. The header pointer is not tested on its
  // own, so an edition that sets declaration must set header too.
  if (!classes.declaration) return;  // an edition whose e-declaration is not built
  // This runs during registration itself, not when an exported name is called, and also for an
  // edition that only shows the unavailable message.
  if (classes.registerTemplates) classes.registerTemplates();
  table.add(exportedName(edition, Exported::DeclarationClass), [k = classes.declaration](Args&) { return classValue(k()); });
  table.add(exportedName(edition, Exported::HeaderClass), [k = classes.header](Args&) { return classValue(k()); });
  if (classes.taxpayerIdentifier)
    table.add(exportedName(edition, Exported::TaxpayerIdentifierClass),
              [k = classes.taxpayerIdentifier](Args&) { return classValue(k()); });

  // Collective declarations are reached only through the menu, so collectiveDeclarations, true by
  // default, has no effect while edeclarationMenu is false.
  const bool many = edition.edeclarationMenu && edition.collectiveDeclarations;
  if (!edition.edeclarationUnavailable.empty()) {
    // The entries only tell the user why no declaration is written; the
    // menu calls them directly.
    const auto tellUnavailable = [e] {
      host::NIEPOWODZENIE(std::string(e->edeclarationUnavailable));
      return Value();
    };
    // Without a menu the button's entry is the only one added, and the names for one and for many
    // employees stay out of the table.
    if (!edition.edeclarationMenu) {
      table.add(exportedName(edition, Exported::EDeclarationEntry), [tellUnavailable](Args&) { return tellUnavailable(); });
      return;
    }
    // This form of openDeclarationMenu takes the button and one action for each choice, so either
    // choice shows the message.
    table.add(exportedName(edition, Exported::EDeclarationEntry),
              [tellUnavailable](Args& a) { return openDeclarationMenu(a[1], tellUnavailable, tellUnavailable); });
    table.add(exportedName(edition, Exported::SingleDeclaration), [tellUnavailable](Args&) { return tellUnavailable(); });
    if (many) table.add(exportedName(edition, Exported::CollectiveDeclaration), [tellUnavailable](Args&) { return tellUnavailable(); });
    return;
  }
  // The class object is fetched at the press, not at registration. The same closure serves as the
  // button's entry without a menu and as the single-declaration entry with one.
  const auto one = [e](Args&) { return activateSingleDeclaration(e->edeclarationClasses.declaration()); };
  if (!edition.edeclarationMenu) {
    // The button makes the single declaration at once.
    table.add(exportedName(edition, Exported::EDeclarationEntry), one);
    return;
  }
  // The edeclaration pointer is dereferenced at the press, so an edition with a menu and an empty
  // edeclarationUnavailable must have it set.
  table.add(exportedName(edition, Exported::EDeclarationEntry), [e](Args& a) { return openDeclarationMenu(*e->edeclaration, a[1]); });
  table.add(exportedName(edition, Exported::SingleDeclaration), one);
  if (many)
    table.add(exportedName(edition, Exported::CollectiveDeclaration), [e](Args&) {
      return activateCollectiveDeclaration(*e->edeclaration, e->edeclarationClasses.declaration());
    });
}

}  // namespace

// The edition's data decides which names appear: empty tables, null rules and empty entry names
// leave theirs out. Code that calls by name should therefore be ready for a missing one, as
// callExported is.
void registerEdition(host::ExportTable& table, const Edition& edition) {
  registerFormSide(table, edition);
  registerFillAndPrinting(table, edition);
  registerEDeclaration(table, edition);
}

}  // namespace taxslip::editions
