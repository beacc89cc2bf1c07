// File: app/page_picture.h
//
// `--png PAGE FILE` of the verbs that show a form (`show`, `preview`): page
// PAGE of the open form, the ORD-ZU attachment page counting as the page
// after the form's last, drawn into a PNG file as the screen shows it.
#pragma once

#include <string>

namespace taxslip::app {

// Draws the page and says so on stdout; answers the exit status: usage for a
// page the form does not have, environment when the picture cannot be
// written.
int drawPagePicture(const std::string& page, const std::string& file);

}  // namespace taxslip::app
