// File: host/edecl/registry.cpp
//
// The process-wide registry of declaration factories (see registry.h).
#include "host/edecl/registry.h"

#include <mutex>
#include <vector>

#include "host/runtime/text.h"

namespace host {

namespace {

struct Rejestr {
  std::mutex lock;
  std::vector<EDeklaracjaWzor> wzory;
};

Rejestr& rejestr() {
  static Rejestr r;
  return r;
}

}  // namespace

void zarejestrujWzorEDeklaracji(EDeklaracjaWzor wzor) {
  Rejestr& r = rejestr();
  std::lock_guard<std::mutex> g(r.lock);
  wzor.kodFormularza = trim(wzor.kodFormularza);
  wzor.wariant = trim(wzor.wariant);
  for (auto& w : r.wzory)
    if (w.kodFormularza == wzor.kodFormularza && w.wariant == wzor.wariant) {
      w = std::move(wzor);
      return;
    }
  r.wzory.push_back(std::move(wzor));
}

std::optional<EDeklaracjaWzor> znajdzWzorEDeklaracji(const std::string& kodFormularza, const std::string& wariant) {
  Rejestr& r = rejestr();
  std::lock_guard<std::mutex> g(r.lock);
  for (const auto& w : r.wzory)
    if (w.kodFormularza == trim(kodFormularza) && w.wariant == trim(wariant)) return w;
  return std::nullopt;
}

void wyczyscWzoryEDeklaracji() {
  Rejestr& r = rejestr();
  std::lock_guard<std::mutex> g(r.lock);
  r.wzory.clear();
}

}  // namespace host
