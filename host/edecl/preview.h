// File: host/edecl/preview.h
//
// The host's side of the preview of a signed e-declaration, which the
// command's "preview" verb drives: load the signed file into a declaration
// of its edition, ask `MoznaObejrzecFormularz`, set the collective-preview
// host variables (`FormPodgladZbiorczy`, `FormPodgladZbiorczyPozycje`,
// `FormPodgladEDeklaracja`, `FormPodgladZbiorczyNr`) and call
// `ObejrzyjFormularz` with the reference number and the three values that
// describe the signed document: its text, its file name and nothing.
#pragma once

#include <memory>
#include <string>

#include "host/edecl/signed_reader.h"
#include "host/runtime/status.h"

namespace host {

// Loads and shows the signed declaration in `path`. A file that cannot be
// read or shown reaches the user as a failure message and comes back as
// the Status; an official code list or page template that cannot be read
// stops the preview with DataFolderError (host/runtime/error.h). `isSigned`,
// when given, tells whether the file holds a signature (a file without one
// is shown all the same).
Status previewSignedDeclaration(const std::string& path, const std::string& referenceNumber,
                                bool* isSigned = nullptr);
// The same for a document already in memory (`fileName` is only passed on).
Status previewSignedDeclarationText(const std::string& xml, const std::string& fileName,
                                    const std::string& referenceNumber, bool* isSigned = nullptr);
// Shows collective position n (1-based) of the previewed declaration:
// `FormPodgladZbiorczyNr` := n, then the refill in `FormWypelnijPodglad`.
Status showCollectivePreviewPosition(size_t n);

}  // namespace host
