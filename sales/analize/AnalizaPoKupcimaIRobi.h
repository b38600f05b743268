#pragma once

// What every customer bought: per customer and goods item (grouped by classifier when asked) the
// quantity, the net amount before and after the document discounts, the purchase amount at the chosen
// basis and the margin, the VAT and the total, summed in the database over sales documents or,
// in the till module, over till receipts (whose lines are stored after discounts).

#include "reports/OpcijeIzvjestaja.h"

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

// The filters of the analyses by customers and goods and by goods and customers.
struct ParametriKupacRoba {
    QString RadnaOrganizacijaID;
    QString prefiks = QStringLiteral("Fakturiranje"); // or "POSBlagajna"
    QString modul = QStringLiteral("Prodaja");
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    // Documents: one kind (its ID and name), else all invoices or all output documents.
    QString DokumentID, Dokument;
    bool sviIzlazni = false;
    int odBroja = 0, doBroja = 0; // applied when both are set
    // Customers: one, or internal (1) / external (2) ones; goods, supplier (goods and customers).
    QString PoslovniPartnerID, RobaID, DobavljacID, Dobavljac;
    int vrstaPartnera = 0;
    // The classifier range (codes and names), the grouping by classifier.
    QString odKlasifikatora, doKlasifikatora, odNazivaKlasifikatora, doNazivaKlasifikatora;
    bool grupirajPoKlasifikatoru = true;
    bool nabavnaCijena = true;
    // The user is barred from purchase prices: no purchase amounts or margins are printed.
    bool bezNabavnih = false;
    reports::OsnovaNabavneCijene::Osnova osnova = reports::OsnovaNabavneCijene::NabavnaDoDatuma;
    QString PlanskiCjenikID, PlanskiCjenik;
};

QString UpitAnalizePoKupcimaIRobi(const ParametriKupacRoba& p);
void IspisiAnalizuPoKupcimaIRobi(ado::TADOConnection& conn, QWidget* forma, const ParametriKupacRoba& p);

// The common parameter rows: unit, document, numbers, period and currency, classifier range.
void ParametriKupacRobaZaglavlje(ado::TADOConnection& conn, const ParametriKupacRoba& p);
// The filters as the WHERE of a statement over the headers `z` and lines `s` joined to the goods,
// the customers, the classifiers and the document kinds with their classes.
QString UvjetiKupacRoba(const ParametriKupacRoba& p, const QString& z, const QString& s);
// Apart: the WHERE on the headers, their kinds and the lines, and the conditions ("AND ...") on
// the goods, the customers and the classifiers.
QString UvjetiZaglavljaKupacRoba(const ParametriKupacRoba& p, const QString& z, const QString& s);
QString UvjetiNazivaKupacRoba(const ParametriKupacRoba& p);

} // namespace sales::analize
