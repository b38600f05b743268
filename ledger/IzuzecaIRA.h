#pragma once

// The ten columns of a book of issued invoices that an invoice's untaxed amount moves to, each
// beside the flag of the invoice's VAT calculation kind (FakturiranjeObracuniPDVa) that sends it
// there, in the order the flags are tried.

namespace ledger {

inline constexpr const char* kIzuzecaIRA[][2] = {
    {"NeoporezivoTuzemniPrijenosPorezneObveze", "TuzemniPrijenosPorezneObveze"},
    {"NeoporezivoTuzemneIsporuke", "OslobodjenoTuzemstvo"},
    {"NeoporezivoIzvozneIsporuke", "OslobodjenoIzvoz"},
    {"NeoporezivoOstalaOslobodjenja", "OslobodjenoOstalo"},
    {"NeoporezivoIsporukeUDrugimClanicamaEU", "IsporukaDobaraUDrugimClanicamaEU"},
    {"NeoporezivoIsporukeDobaraUnutarEU", "IsporukaDobaraUnutarEU"},
    {"NeoporezivoObavljeneUslugeUnutarEU", "ObavljeneUslugeUnutarEU"},
    {"NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH", "ObavljeneUslugeOsobamaIzvanHR"},
    {"NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU", "SastavljanjeDobaraUDrugojClaniciEU"},
    {"NeoporezivoIsporukeNPSuEU", "IsporukeNPSuEU"},
};

} // namespace ledger
