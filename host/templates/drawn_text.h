// File: host/templates/drawn_text.h
//
// Text as a drawn page or printout shows it. Text from the tables may hold
// bytes that are not UTF-8 (written by another program); the drawing library
// refuses such a text and draws nothing more on its page, so such a byte is
// drawn as U+FFFD, the replacement character, and the text is kept in the
// host's `ReplacedTexts` for the host application to tell the user which
// texts were not drawn as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/vars/host.h"

namespace host {

class ReplacedTexts : public Service {
 public:
  explicit ReplacedTexts(Host&) {}
  // Keeps `text` (as stored) unless it is kept already.
  void note(std::string_view text);
  // The texts kept since the last call, each once, in the order first drawn;
  // the list is then empty.
  std::vector<std::string> take();

 private:
  std::vector<std::string> texts_;
};

// `text` as a page draws it (host::showable for a page); a text that had to
// be changed is noted in the current host's ReplacedTexts.
std::string drawnText(std::string_view text);

}  // namespace host
