#pragma once

// The extra data an e-invoice of one sales invoice carries beyond the invoice itself: the order
// number, the buyer's e-invoice contact, the copy mark, business process and invoice type, the
// identifiers and references of the header (buyer's reference, invoiced object, cost centre,
// payment terms, prepaid amount, project, contract, delivery order, receipt, delivery note,
// tender lot), the tax point date, description and note and a few header fields; and the
// references to previous documents (advance payments) the invoice carries. Read and written
// here without a screen; "Ažuriraj podatke za eRačun" shows them.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace einvoice::razmjena {

struct PodaciIzmjeneERacuna {
    QString brojNarudzbenice; // NaTemelju (BT-13)
    QString kontaktOsoba;
    QString kontaktEmail;
    QString oznakaKopije; // eRacunEkstenzije (HR-BT-1), one character
    QString poslovniProcesID;
    QString vrstaRacunaID;
    QString interniIdentifikatorKupca; // BT-10
    QString fakturiraniObjekt;         // BT-18
    QString shemaFakturiranogObjekta;  // its scheme
    QString mjestoTroska;              // BT-19
    QString uvjetiPlacanja;            // BT-20
    double placenoUnaprijed = 0;       // BT-113
    QString projekt;                   // BT-11
    QString ugovor;                    // BT-12
    QString nalogZaIsporuku;           // BT-14
    QString primka;                    // BT-15
    QString otpremnica;                // BT-16
    QString javnoNadmetanje;           // BT-17
    QDate datumPorezneObaveze;         // invalid: none
    QString opis;
    QString napomena;
    QString poslovniPartnerID;
    QDate datum;
    QDate valuta;
    int broj = 0;
    bool zakljucen = false;
    QVariant fiskalniBroj;
    QString jedinicaKupcaID; // PoslovniPartnerKontaktID
    QString fakturiraID;
    // Read only: what the closing and the fiscal number are counted by.
    QString radnaOrganizacijaID;
    QString dokumentFakturiranjaID;
    QString poslovnaJedinicaID;
    bool zakljucenUBazi = false;
    bool poslan = false; // an electronic ID of an intermediary is stored
};

// The invoice's data; throws when there is no such invoice.
PodaciIzmjeneERacuna UcitajPodatkeIzmjene(ado::TADOConnection& veza, const QString& zaglavljeID);
// Writes the buyer's contact, the header, the one extra row (made when missing), description
// and note, partner, dates, number and closing in one transaction.
void SpremiPodatkeIzmjene(ado::TADOConnection& veza, const QString& zaglavljeID,
                          const PodaciIzmjeneERacuna& p);

// "Zaključen:" may be changed on an open invoice and on a closed one never sent.
bool ZakljucenSeMozeMijenjati(const PodaciIzmjeneERacuna& p);
// The fiscal number the invoice gets when its closed flag becomes zakljucen.
int FiskalniBrojZaZakljucen(ado::TADOConnection& veza, const PodaciIzmjeneERacuna& p, bool zakljucen,
                            const QDate& danas = QDate::currentDate());
// The copy mark after "+": 1 for none, then the next character that is a digit or a letter
// (or the grave accent between the capitals and the small letters).
QString SljedecaOznakaKopije(const QString& oznaka);
// The public contracting authority's e-invoice contact: the fixed person and the mailbox of the
// public-sector e-invoice service ([eRacun] JavniNaruciteljEmail of the settings file).
QString KontaktOsobaJavnogNarucitelja();
QString& EmailJavnogNarucitelja();

// The label above the references: the numbers of the storno invoices the send will refer to.
QString NapomenaStornoReferenci(ado::TADOConnection& veza, const QString& zaglavljeID);

struct ReferencaERacuna {
    QString id; // empty: a new row
    QDate datum;
    QString identifikator;
    QString opis;
    double iznos = 0;
    bool povrat = false;
};
// The invoice's references to invoices (or to no document), in date order.
QList<ReferencaERacuna> ReferenceERacuna(ado::TADOConnection& veza, const QString& zaglavljeID);
// A refund is stored negative.
double IznosReference(double iznos, bool povrat);
// Inserts or updates one reference of the invoice; returns its ID. Refuses an identifier longer
// than 120 characters.
QString SpremiReferencu(ado::TADOConnection& veza, const QString& zaglavljeID, const ReferencaERacuna& r);
void ObrisiReferencu(ado::TADOConnection& veza, const QString& zaglavljeID, const QString& referencaID);

// An advance-payment document of the buyer that a reference may name.
struct DokumentZaReferencu {
    QString id;
    QString broj;
    QDate datum;
    double iznos = 0;
};
QList<DokumentZaReferencu> DokumentiZaReferencu(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                                const QString& poslovniPartnerID);
// The reference to the chosen document: its printable number, date, payment description and
// minus its amount.
void DodajReferencuNaDokument(ado::TADOConnection& veza, const QString& zaglavljeID,
                              const QString& dokumentID);

// One choice of a lookup: key and shown text.
struct StavkaIzbora {
    QString id;
    QString tekst;
};
QList<StavkaIzbora> PoslovniProcesiERacuna(ado::TADOConnection& veza);
QList<StavkaIzbora> VrsteERacuna(ado::TADOConnection& veza);
QList<StavkaIzbora> AktivniPartneri(ado::TADOConnection& veza);
QList<StavkaIzbora> JediniceKupca(ado::TADOConnection& veza, const QString& poslovniPartnerID);
QList<StavkaIzbora> AktivniDjelatnici(ado::TADOConnection& veza);

} // namespace einvoice::razmjena
