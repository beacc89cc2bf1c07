// File: host/vars/host_variables.h
//
// The dynamic variables that the host application shares with the library,
// one member per variable, spelled as the host spells them. Members that the
// host may set to a value of any kind, or whose kind the library tests, are
// `Value`s; the others are typed. A fresh `Host` starts with the defaults the
// host application itself sets up before it calls the library.
#pragma once

#include <string>

#include "host/runtime/value.h"

namespace host {

// The host's options object `Opcje`: the settings the library reads.
struct HostOptions {
  // How many months ahead a pay paid out later still counts for its month.
  double nLiczbaMiesiecyZaliczaniaPlacWprzod = 0;
};

struct HostVariables {
  // --- the accounting period and the parent window ---
  Value RokKsiegowy = 2021;       // accounting year; any kind may reach the year table
  double MiesiacKsiegowy = 12;    // accounting month
  Value GOkno;                    // the host's main window object

  // --- directories of the office layout ---
  std::string KatalogBiura;       // office directory: one directory per business
  std::string KatalogKorzenia;    // the current business directory
  std::string KatalogDanych;      // the current data directory: a year of that business
  std::string KatalogProgramu;    // the host program's own directory

  // --- the open form ---
  Value JestFormularz;            // the host is itself showing a form (exactly true)
  Value FormTylkoPodglad = false; // read-only preview
  Value FormData;                 // the open form's slots: an array of texts
  Value OknoFormularza;           // the form window or nothing
  Value ZFormularz;               // the tab group over the pages or nothing
  Value F;                        // the array of page objects
  double Filosc = 0;              // how many pages
  Value FOrdZu;                   // the ORD-ZU attachment page or nothing
  Value FMapa;                    // the box map or nothing
  Value ZakonczIZapiszForm;       // action that saves the open form
  Value PrzeczytajForm;           // action that switches to another employee
  double TaxslipPracownik = 0;    // record number of the open employee in PRACOW
  Value TaxslipFirma;             // whether the last fill's payer was the firm (for the host)
  Value oScrH;                    // the form window's horizontal scroll bar
  Value oScrV;                    // the form window's vertical scroll bar

  // --- settings every window entry writes for the host's form library ---
  double Pit5Wersja = 0;          // the edition's version number (2009 ... 2019; 27 in V27)
  double FormWersja = 0;          // the form kind (10)
  double FormMaxMiesiac = 0;      // the last month of the form (12)
  Value FormSzaryK;               // the pages' grey, an RGB colour
  Value FormCiemnyK;              // the pages' dark colour, an RGB colour
  Value FormSzary;                // copy of FormSzaryK
  Value FormCiemny;               // copy of FormCiemnyK

  // --- the update dialogs' defaults; the fills write them back. Each may
  // --- hold nothing until a fill or the host sets it ---
  Value Pit11Firma = true;                                // the payer is the firm
  Value FormPit11WyplataZaGrudzien;                       // include December pay
  Value PitPlaceUwzgledniajGrudzien;                      // the same, for the payroll library
  Value FormPit11ScalajPoNIPPESEL;                        // merge records of the same NIP/PESEL/name
  // The pay rule: 1 by payroll rules, 2 by month entered. The host's first
  // value is the dialogs' first item, so that a fresh office's dialog shows
  // the rule its OK hands the fill.
  Value PitPlaceWyplataWNastepnymMiesiacu = 1.0;
  Value FormPit11AktualizujWszystkieDzialalnosci;         // fill from all businesses of the same NIP
  Value FormPit11AktualizujWszystkieDzialalnosciRoznyNIP; // fill from all businesses of any NIP

  // --- the host's form buttons: an object each, or nothing when absent ---
  Value FormPrzyciskAkt;
  Value FormPrzyciskEDeklaracja;
  Value FormPrzyciskDruk;

  // --- many-employee runs ---
  Value aPit11WieluPracownikow;         // record numbers chosen for a run
  Value aPit11WieluPracownikowPodglad;  // positions chosen in a collective preview
  Value lPit11WieluPracownikowScalaj;                 // the chooser's option: merge the same person
  Value lPit11WieluPracownikowZgodnieZZasadamiPlac;   // the chooser's option: pay by payroll rules
  Value lPit11WieluPracownikowTylkoNadalZatrudnieni;  // the chooser's option: only those still employed
  Value dData;                          // cut-off date of the month being summed

  // --- the e-declaration: the signer, the document, the signed-declaration preview ---
  Value Pit11ImiePodatnika;               // the signer's first name
  Value Pit11NazwiskoPodatnika;           // the signer's surname
  Value oXMLDeklaracja;                   // what the subject hook of the e-declaration answered
  Value FormEdeklaracjaPodgladu;          // the previewed e-declaration object
  Value FormEdeklaracjaNumerReferencyjny; // its reference number
  Value FormEdeklaracjaPodpisImie;        // its signer's first name
  Value FormEdeklaracjaPodpisNazwisko;    // its signer's surname
  Value FormEdeklaracjaPodpisData;        // its signing date
  Value FormWypelnijPodglad;              // action that refills the pages from it, or nothing
  Value FormPodgladZbiorczy;              // a collective declaration is previewed (exactly true)
  Value FormPodgladZbiorczyPozycje;       // its positions: {name, NIP, PESEL} each
  Value FormPodgladEDeklaracja;           // the collective declaration previewed
  Value FormPodgladZbiorczyNr;            // the position shown

  // --- host settings the library reads ---
  HostOptions Opcje;
  Value DrukarkaWysrodkowanaLP;         // exactly true: "L.p." centred
  Value BiuroNaLokalnejKopiiDanych;     // exactly true: the office works on a local copy
};

}  // namespace host
