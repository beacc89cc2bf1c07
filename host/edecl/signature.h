// File: host/edecl/signature.h
//
// The signer of a signed document: the first ds:Signature (XML-DSig) found
// anywhere in it, matched by namespace URI. The names are the certificate
// subject's given name (GN, givenName) and surname (SN) from
// ds:X509Certificate, or, without a certificate, from ds:X509SubjectName;
// the date is the XAdES SigningTime. The signature is not verified: that
// is the tax authority's gateway's work.
#pragma once

#include <libxml/tree.h>

#include "host/edecl/signer.h"

namespace host::edecl {

SignerData readSigner(xmlDocPtr doc);

}  // namespace host::edecl
