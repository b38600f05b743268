#pragma once

// Documents from the tills' sales of one business unit over a range of days: for every POS day
// the automatic charge of produced goods (through funkcije's charge) and one sales document that
// sums the day's cash receipts (payments in the header, one item per goods item and tax rates).
// Each day's sales document is written in one transaction: its header and all its items, or
// nothing. The receipts are only read; a day whose document exists is not written again.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::dokumenti {

class DokumentiIzPOSProdaje {
public:
    DokumentiIzPOSProdaje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                          const QString& PoslovnaJedinicaID, const QDate& od, const QDate& do_);

    // The charge documents of the range; the message of the run.
    QString GeneriranjeDokumentaAutomatskogzaduzenja();
    // Whether the goods item's charge document of the unit and day exists.
    bool DokumentAutomatskogZaduzenjaVecGeneriran(const QString& RobaID, const QDate& dan);
    // The sales documents of the range; the message of the run.
    QString GeneriranjeDokumentaProdaje();
    // The sales document of one day (header and items in one transaction); empty when written,
    // else the message why not. noviID: the new header.
    QString UpisiDokumentProdaje(const QString& DokumentID, const QDate& dan, QString* noviID = nullptr);

    // The activity rows of successful runs are written through this (module, form, action, data).
    bool upisujAktivnost = true;

private:
    // The items of the day's document (one statement), inside its transaction.
    void UpisiStavke_GeneriranjeDokumentaProdaje(const QString& ZaglavljeID, const QString& uvjetDana,
                                                 const QDate& dan);

    ado::TADOConnection& conn;
    QString ro, pj;
    QDate od, do_;
};

} // namespace pos::dokumenti
