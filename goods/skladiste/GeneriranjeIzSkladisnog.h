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

namespace goods::skladiste {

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

// What a generation dialog offers for an issue note: its entity, date and partner, the kind's
// default unit and kind of the charge document and, for a sales document, the kind's sales unit
// and kind (falling back to the entity's unit and the general invoice kind) and the entity's
// payment term in days (15 when it holds none).
struct PonudaIzSkladisnog {
    bool postoji = false;
    QString radnaOrganizacijaID, partnerID;
    QDate datum;
    QString jedinicaZaduzenja, dokumentZaduzenja, jedinicaProdaje, dokumentProdaje;
    int rokPlacanja = 15;
};

class GeneriranjeIzSkladisnog {
public:
    GeneriranjeIzSkladisnog(ado::TADOConnection& conn, QString izvorID);

    // The units (":ro" the entity: every unit, the purchasing ones) and kinds offered for the
    // sales document, the charge document and the internal receipt.
    static constexpr const char* UpitJedinica =
        "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = CAST(:ro AS "
        "uuid) ORDER BY Naziv";
    static constexpr const char* UpitDokumenataProdaje =
        "SELECT d.ID, d.Oznaka, d.Naziv, k.Naziv AS Klasa FROM FakturiranjeDokumenti d JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski računi', "
        "'Prodaja') ORDER BY d.Naziv";
    static constexpr const char* UpitJedinicaZaduzenja =
        "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = CAST(:ro AS "
        "uuid) AND Nabava = 1 ORDER BY Naziv";
    static constexpr const char* UpitDokumenataZaduzenja =
        "SELECT d.ID, d.Oznaka, d.Naziv, k.Naziv AS Klasa FROM FakturiranjeDokumenti d JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Nabava = 1 ORDER BY d.Naziv";

    static constexpr const char* UpitUlaznihDokumenata =
        "SELECT d.ID, d.Oznaka, d.Naziv, k.Naziv AS Klasa FROM FakturiranjeDokumenti d JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.Ulazni = 1 ORDER BY d.Naziv";

    // The source's offer for the sales generation dialog, and for the internal receipt (no
    // sales fields).
    PonudaIzSkladisnog PonudaProdaje() const;
    PonudaIzSkladisnog PonudaInternePrimke() const;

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

} // namespace goods::skladiste
