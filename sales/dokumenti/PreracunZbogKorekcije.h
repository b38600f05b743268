#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the document command or the filter form passes to the recalculation.
struct ParametriPreracuna {
    QString zaglavljeID;          // one document; empty: the filters below
    bool cijeneIzCjenika = false; // new output prices from the sales or contract price list
    bool kontrolaUgovornogCjenika = false;
    bool kontrolaPlanskogCjenika = false;
    bool kontrolaProdajnogCjenika = false;
    bool ulazni = false;                // the documents are input documents
    QString klasa;                      // class name; empty: each row's own
    bool svaKomisionaSkladista = false; // prices of the main web warehouse
    QString poslovnaJedinicaID, poslovniPartnerID, klasaID;
    QString odabir; // a kind ID, "ulazni", "izlazni", "nabavna cijena je planska" or empty
    QDate odDatuma, doDatuma;
    int odBroja = 0, doBroja = 0; // used only when both are above 0
};

struct RezultatPreracuna {
    bool imaStavaka = false; // the selection held at least one item
    int promijenjeno = 0;    // item rows written
    // A failed control: its caption and the partner and goods that have no price; nothing written.
    QString kontrola;
    QList<QPair<QString, QString>> bezCijene;
    // The statement that recalculates the selection (for the diagnostic switch of the window).
    QString upit;
};

// "Preračunaj zbog korekcije": the items of open (or processed) documents not posted to the
// ledger get the VAT of their goods and, on output documents of the classes "Računi",
// "Gotovinski računi" and "Prodaja", the new price, discount and amount from the contract or
// sales price list; on input documents of the production, receipt and stock-taking classes the
// selling prices, the margin and the planned purchase price. The controls run first; then all
// items are written by one statement in one transaction.
class PreracunZbogKorekcije {
public:
    explicit PreracunZbogKorekcije(ado::TADOConnection& conn) : conn_(conn) {}

    RezultatPreracuna Preracunaj(const ParametriPreracuna& p) const;
    // What the dialog reads for the parameters: whether the kind is an input one, and whether the
    // document's unit keeps the buyers' consignment stores (all of them are recalculated then).
    bool UlaznaVrsta(const QString& dokumentID) const;
    bool SvaKomisionaSkladista(const QString& zaglavljeID) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
