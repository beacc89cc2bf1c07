// File: tests/host/edecl/test_edition.cpp
//
// The class objects of the test edition.
#include "test_edition.h"

namespace edecl_test {

TAXSLIP_DEFINE_CLASS(TestNaglowek, "TestNaglowek", ::host::EDeklaracjaNaglowek::Class())
TAXSLIP_DEFINE_CLASS(TestIdentyfikator, "TestIdentyfikator", ::host::EDeklaracjaIdentyfikatorOsobyFizycznej::Class())
TAXSLIP_DEFINE_CLASS(TestDeklaracja, "TestDeklaracja", ::host::EDeklaracja::Class())

}  // namespace edecl_test
