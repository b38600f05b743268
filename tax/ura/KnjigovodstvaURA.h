#pragma once

// What the received-invoice book's form and print do their own way in each of the three
// ledgers (general, non-profit, craftsmen's), as data: the form reads it where the ledgers part.

#include <QString>
#include <QStringList>

namespace tax::ura {

enum class VrstaKnjigovodstva { Financijsko, Neprofitno, Obrtnici };

struct KnjigovodstvoURA {
    VrstaKnjigovodstva vrsta;
    QString prefiks;         // of the ledger's tables and of the ObrazacURA file's name
    QString modul;           // the module of the rights, the caption's and the report's department
    bool prikazniPeriod;     // the form opens on the display period (else the posting period)
    bool gumbiDatuma;        // the period buttons "D" ... "M"
    bool naplaceneNaknade;   // the VAT system on the to-date chooses the criterion
    bool placeniNaPocetku;   // the form opens with "Plaćeni" (else "Svi")
    bool dokumenti;          // the "Dokument:" group
    bool dodatno;            // "Dodatno" with its limits
    bool analiza;            // "Analiza po svim knjigama"
    bool datumiKnjizenja;    // "Datumi knjiženja od / do:"
    bool ostalo;             // the "Ostalo:" group and the help button of the rows per page
    bool neIspisujNeplacene; // "Ne ispisuj stavke računa koji nisu plaćeni"
    QStringList opisi;       // the descriptions of the books offered
    QString stavkiPortret, stavkiPejzaz;
    QString naslovKolonaPoreza; // the caption of cbIspisKolonaPoreza
    QString poDatumu;           // the caption of rbSortPoDatumu
    // The hint of a file without invoices outside cash-basis VAT.
    QString uputaNaplacenih =
        QStringLiteral("Provjerite da li je uključen Obračun PDV-a prema naplaćenim naknadama.");
    // The refusal of a mistyped range of the unpaid's dates; empty: the ledger's own.
    QString porukaRokaNeplacenih = {};
};

// The layout of the book by the year it came into use: its label in the caption ("2023.01"),
// the suffix of the form's name and the schema version of its ObrazacURA file.
struct IzdanjeURA {
    QString oznaka, sufiks;
    QString verzijaObrasca; // "2.0", "1.0"
    // The craftsmen's regular books leave out the R2 suppliers' books besides the EU and TPPO ones
    // (numbering and paid carry-forward): from the 2023.01 books on.
    bool bezKnjigaR2 = true;
};

inline const IzdanjeURA& Izdanje202301() {
    static const IzdanjeURA i{QStringLiteral("2023.01"), QStringLiteral("v202301"), QStringLiteral("2.0")};
    return i;
}

inline const IzdanjeURA& Izdanje201307() {
    static const IzdanjeURA i{QStringLiteral("2013.07"), QStringLiteral("v201307"), QStringLiteral("1.0"),
                              false};
    return i;
}

inline const KnjigovodstvoURA& FinancijskoURA() {
    static const KnjigovodstvoURA k{VrstaKnjigovodstva::Financijsko,
                                    "Financijsko",
                                    "Financijsko knjigovodstvo",
                                    true,
                                    true,
                                    true,
                                    true,
                                    true,
                                    true,
                                    true,
                                    true,
                                    true,
                                    false,
                                    {"URA"},
                                    "54",
                                    "24",
                                    "Ispiši samo kolone poreza koje imaju promet",
                                    "Po datumu (datum knjiženja, dokument, datum dokumenta, broj)"};
    return k;
}

inline const KnjigovodstvoURA& NeprofitnoURA() {
    static const KnjigovodstvoURA k{VrstaKnjigovodstva::Neprofitno,
                                    "Neprofitno",
                                    "Neprofitno knjigovodstvo",
                                    false,
                                    false,
                                    false,
                                    false,
                                    false,
                                    true,
                                    false,
                                    false,
                                    false,
                                    false,
                                    {"URA"},
                                    "30",
                                    "10",
                                    "Prikaži stupac PRETPOREZ samo za pretporeze različite od 0",
                                    "Po datumu"};
    return k;
}

inline const KnjigovodstvoURA& ObrtniciURA() {
    static const KnjigovodstvoURA k{VrstaKnjigovodstva::Obrtnici,
                                    "Obrtnici",
                                    "Knjigovodstvo obrtnika",
                                    false,
                                    true,
                                    true,
                                    true,
                                    false,
                                    false,
                                    false,
                                    false,
                                    false,
                                    true,
                                    {"URA", "GOT"},
                                    "48",
                                    "20",
                                    "Ispiši samo kolone poreza koje imaju promet",
                                    "Po datumu (datum knjiženja, dokument, datum dokumenta, broj)"};
    return k;
}

} // namespace tax::ura
