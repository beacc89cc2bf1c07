// File: host/edecl/ordzu.h
//
// The ORD-ZU attachment objects, one class per generation of the attachment
// page (V2 of 2009 and 2011, V2V2012 of 2012 to 2015, V3 from 2016 on). Each
// takes the texts of the open attachment page (`FOrdZu`) when made, writes
// `zzu:Zalacznik_ORD-ZU` with its own header (form code, system code with
// its variant, the schema version it was given) and the reason text as
// `zzu:P_13`, and puts its texts back on the page for a preview. The
// "zzu:" prefix is bound by the edition's namespace declarations, so each
// edition writes the attachment under its own ORD-ZU namespace.
#pragma once

#include <string>
#include <vector>

#include "host/edecl/edeklaracja.h"

namespace host {

// One generation of the attachment page.
struct OrdZuAttachmentGeneration {
  const char* name;          // "V3"
  size_t fieldCount;           // fields of the page
  size_t reasonField;    // the field holding the reason (P_13)
  const char* variant;        // the form variant: "3"
  const char* defaultSchemaVersion; // the schema version when none is given
};

class EDeklaracjaOrdZu : public EDeklaracjaZalacznik {
  TAXSLIP_CLASS(EDeklaracjaOrdZu)
 public:
  EDeklaracjaOrdZu();
  // The page's texts: field n is fields[n - 1].
  std::vector<std::string> fields;
  std::string cWersjaSchemy;

  virtual const OrdZuAttachmentGeneration& generation() const;
  std::string reason() const;
  void setReason(const std::string& text);

  void StworzXML(const XmlElementRef& attachments) override;
  // Writes the reason back into the attachment page in FOrdZu, from its
  // field to the page's last (nothing when none is attached); the
  // identification fields before it keep what they hold. Answers the
  // attachment.
  Value WypelnijFormularzPodgladu();

 protected:
  // Takes the texts of the page in FOrdZu (none when it holds no page).
  void readFromPage();
};

class EDeklaracjaOrdZuV2 : public EDeklaracjaOrdZu {
  TAXSLIP_CLASS(EDeklaracjaOrdZuV2)
 public:
  EDeklaracjaOrdZuV2();
  const OrdZuAttachmentGeneration& generation() const override;
};

class EDeklaracjaOrdZuV2V2012 : public EDeklaracjaOrdZu {
  TAXSLIP_CLASS(EDeklaracjaOrdZuV2V2012)
 public:
  EDeklaracjaOrdZuV2V2012();
  const OrdZuAttachmentGeneration& generation() const override;
};

class EDeklaracjaOrdZuV3 : public EDeklaracjaOrdZu {
  TAXSLIP_CLASS(EDeklaracjaOrdZuV3)
 public:
  EDeklaracjaOrdZuV3();
  // The editions' form: (nothing, nothing, schema version).
  EDeklaracjaOrdZuV3(const Value&, const Value&, const std::string& schemaVersion);
  const OrdZuAttachmentGeneration& generation() const override;
};

const ClassObject& EDEKLARACJAORDZUV2();
const ClassObject& EDEKLARACJAORDZUV2V2012();
const ClassObject& EDEKLARACJAORDZUV3();

// The generation table, and the one whose variant is `variant` (V3 for an
// unknown one).
const std::vector<OrdZuAttachmentGeneration>& ordZuAttachmentGenerations();

}  // namespace host
