#pragma once

// The documents an issue note of the stock form gives rise to: the charge document (an input
// document of another unit that takes the issued goods in, at the last purchase price and the
// unit's selling prices; the internal receipt is one), and with it the sales document to the
// buyer, priced from the contract or sales price list. Plain rules over a connection: the
// dialogs propose and show, these write. Each generation is one transaction, numbered under
// the shared counter's lock; a source that already has a document made from it gets nothing
// new.

#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace goods {

// "Za taj dokument napravljen je ... ." for the document made from the source (a sales document
// linked as made from a delivery note wins over a base-document link); empty when none.
QString PorukaNapravljenogDokumenta(ado::TADOConnection& conn, const QString& izvorID);

// The cash invoices of the kind dated on the day whose status is none of Z, K, S, listed as the
// generation refuses them; empty when there are none or the kind is no cash invoice kind.
QString NezakljuceniGotovinskiRacuni(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QString& dokumentID, const QDate& datum);

// One new document as chosen in a dialog.
struct NoviDokumentIzSkladisnog {
    QString poslovnaJedinicaID; // empty: a document without a unit
    QString dokumentID;
    QString poslovniPartnerID;
    QDate datum;
    int broj = 0; // the number shown; taken by another workstation meanwhile: the next free one
    QDate valuta; // the sales document's due date
};

struct GeneriraniDokumenti {
    QString zaduzenjeID, prodajaID;
    int brojZaduzenja = 0, brojProdaje = 0;
    QStringList bezNabavneCijene; // "Za ... nema nabavne cijene." for each goods item that is no service
};

// Refused before anything was written: the message says why (a document already made from the
// source, unclosed cash invoices of the day).
class EGeneriranjeOdbijeno : public std::runtime_error {
public:
    explicit EGeneriranjeOdbijeno(const QString& poruka)
        : std::runtime_error(poruka.toStdString()), poruka(poruka) {}
    QString poruka;
};

// A write that failed: nothing of the generation stays; which document failed and why.
class EDokumentNijeGeneriran : public std::runtime_error {
public:
    EDokumentNijeGeneriran(bool prodaja, const QString& greska)
        : std::runtime_error(greska.toStdString()), prodaja(prodaja), greska(greska) {}
    bool prodaja;
    QString greska;
};

class GeneriranjeIzSkladisnog {
public:
    GeneriranjeIzSkladisnog(ado::TADOConnection& conn, QString izvorID);

    // The charge document alone (the internal receipt): header, items, the link and the
    // source's status "O", in one transaction.
    GeneriraniDokumenti GenerirajZaduzenje(const NoviDokumentIzSkladisnog& z);
    // The charge and the sales document with their links and the source's status "O", in one
    // transaction: both or neither.
    GeneriraniDokumenti GenerirajZaduzenjeIProdaju(const NoviDokumentIzSkladisnog& z,
                                                   const NoviDokumentIzSkladisnog& p);

private:
    void pripremi();
    QString zaduzenje(const NoviDokumentIzSkladisnog& z, GeneriraniDokumenti& r);
    QString prodaja(const NoviDokumentIzSkladisnog& p, GeneriraniDokumenti& r);
    int broj(const NoviDokumentIzSkladisnog& d);
    void povezi(const QString& noviID, bool otpremnica);

    ado::TADOConnection& conn_;
    QString izvorID_, ro_;
    bool neOpis_ = false, neNapomenu_ = false;
};

} // namespace goods
