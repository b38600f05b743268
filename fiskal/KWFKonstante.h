#pragma once

#include <QString>

namespace fiskal {

// Status enumerations of a fiscal worker thread and their display texts.

enum class Tstatus {
    stPocetakTransakcije,
    stObradaZahtjeva,
    stValidacijaUlaza,
    stGeneriranjeXML,
    stPotpisivanje,
    stSOAPrequest,
    stSOAPresponse,
    stValidacijaIzlaza,
    stObradaIzlaza,
    stKrajTransakcije,
    stGreska,
};

enum class Ttijekstatusa {
    tsZapoceto,
    tsUtijeku,
    tsZavrseno,
    tsOdbaceno,
    tsGreska,
};

enum class TTipFiskalnogDokumeta {
    fdRacun,
    fdNagrada,
    fdRacunPNP,
    fdRacunPPR,
    fdPrateciDokument,
    fdPProstor,
    fdEcho,
    fdTest,
};

// Display texts, looked up by ordinal.
QString TekstStatusa(Tstatus s);
QString TekstTijekaStatusa(Ttijekstatusa t);
QString TekstTipaDokumenta(TTipFiskalnogDokumeta t);
// "PRODUKCIJSKI MOD" or "TEST MOD".
QString NazivModa(bool testMod);

// Identifiers of the values as written to the debug log ("stSOAPrequest", "tsUtijeku").
QString ImeStatusa(Tstatus s);
QString ImeTijekaStatusa(Ttijekstatusa t);

} // namespace fiskal
