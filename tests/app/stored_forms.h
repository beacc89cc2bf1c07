// File: tests/app/stored_forms.h
//
// The stored forms of an office's employee table, read straight from its
// file as the end-to-end tests compare them before and after a command.
#pragma once

#include <map>
#include <string>

namespace taxslip::test {

// The stored form of every employee record of `business` in `year`: the
// TAXSLIP memo by record number ("" for a record with no form). Fails the
// test when the table cannot be read.
std::map<long, std::string> storedForms(const std::string& office, int year, const std::string& business = "ALFA");

}  // namespace taxslip::test
