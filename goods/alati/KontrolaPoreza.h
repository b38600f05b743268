#pragma once

// The tax-rate control of document lines: the lines of a business unit's sales documents or till
// receipts whose tax or rate differs from the item's current tax and its rate on the document
// date, and their correction (lines in the fiscalization process are never changed).

#include <QDate>
#include <QString>
#include <QVector>

namespace ado {
class TADOConnection;
}

namespace goods::alati {

enum class VrstaKontrole { PDV, PNP };

struct UvjetiKontrolePoreza {
    QString Modul; // "Prodaja" or "POS blagajna": the tables
    QString RadnaOrganizacijaID, PoslovnaJedinicaID;
    QString DokumentID;  // one kind; empty: the kinds of the direction
    bool Ulazni = false; // the direction when no kind is chosen
    QDate Od, Do;        // invalid: every date
    VrstaKontrole Vrsta = VrstaKontrole::PDV;
};

struct RazlikaPoreza {
    QString RobaNaziv, RobaOznaka, DokumentNaziv, FisZKI, StavkaID, RobaPorezID;
    QDate Datum;
    int Broj = 0;
    QString StavkePorezPosto, RobaPorezPosto; // numbers as the database gives them, empty for none
};

struct RezultatKorekcije {
    int Ispravljeno = 0;
    QString Izuzeci;
    QString Poruka() const;
};

class KontrolaPoreza {
public:
    KontrolaPoreza(ado::TADOConnection& conn, UvjetiKontrolePoreza u) : conn_(conn), u_(std::move(u)) {}

    // The caption word of the control: "Poreza na dodanu vrijednost" or "Poreza na potrošnju".
    QString porezNaslov() const;
    // The lines that differ, by item name, kind name and number. Throws when the module is
    // neither of the two.
    QVector<RazlikaPoreza> Razlike() const;
    // The lines corrected in one transaction: each gets the item's current tax and its rate on
    // the date; a line in the fiscalization process, or one the database refuses, is skipped and
    // named among the exceptions while the others are corrected.
    RezultatKorekcije ObaviKorekciju(const QVector<RazlikaPoreza>& razlike);

private:
    QString prefiksTablice() const;
    QString prefiksKolonePoreza() const;
    ado::TADOConnection& conn_;
    UvjetiKontrolePoreza u_;
};

} // namespace goods::alati
