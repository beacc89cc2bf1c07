// File: host/templates/drawn_text.cpp
//
// Replacing what cannot be drawn, and keeping note of it.
#include "host/templates/drawn_text.h"

#include <algorithm>
#include <utility>

#include "host/runtime/text.h"

namespace host {

void ReplacedTexts::note(std::string_view text) {
  if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.emplace_back(text);
}

std::vector<std::string> ReplacedTexts::take() { return std::exchange(texts_, {}); }

std::string drawnText(std::string_view text) {
  std::string drawn = showable(text, ShownOn::Page);
  if (drawn != text) current().service<ReplacedTexts>().note(text);
  return drawn;
}

}  // namespace host
