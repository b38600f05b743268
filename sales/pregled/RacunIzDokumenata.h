#pragma once

// "Napravi račun" of the sales documents overview: one sales document (as a rule an invoice)
// from several selected documents of one partner, and the charge documents of those sources.
// Plain rules over a connection; the overview asks the questions and shows the messages.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace sales::pregled {

// One selected document as the invoice reads it.
struct IzabraniDokument {
    QString id, radnaOrganizacijaID, dokumentID, dokumentNaziv;
    bool izlazni = false;
    bool neKontrolirajPostavke = false; // the kind's NeKontrolirajPostavkeDokumenta
    QDate datum;
    int broj = 0;
    QString poslovniPartnerID, kontakt, kontaktID, mjestoTroskaID, fakturiraID, poNaloguID, nacinPlacanja;
    QVariant provizija, popust1, popust2;
};

// The headers of the IDs, in the order given (IDs that do not exist are left out).
QList<IzabraniDokument> UcitajIzabrane(ado::TADOConnection& conn, const QStringList& ids);

// A Yes/No question (warning: the warning icon, else the information icon); true for Yes.
using Pitanje = std::function<bool(const QString& tekst, bool upozorenje)>;

// The checks of a selection before the dialog, in their order.
struct ProvjeraIzbora {
    bool prekid = false; // stop: with poruka shown, or silently after a No
    QString poruka;
    bool neKontrolirajPostavke = false;     // every selected kind has NeKontrolirajPostavkeDokumenta
    bool izlazniIzabran = false;            // a selected document is of an output kind
    bool kontaktPostavljen = false;         // a reference contact stands at the end
    bool robaNijeUslugaNijeIzlazni = false; // goods that are no service on a non-output kind
    bool robaNijeUslugaNiUlazniNiIzlazni = false;
};
ProvjeraIzbora ProvjeriIzbor(ado::TADOConnection& conn, const QList<IzabraniDokument>& izabrani,
                             const Pitanje& pitaj);

// What the direction of the kind of the new document must agree with in the selection.
struct SmjerIzbora {
    bool izlazniIzabran = false;                  // a selected document is of an output kind
    bool robaNijeUslugaNijeIzlazni = false;       // goods that are no service on a non-output kind
    bool robaNijeUslugaNiUlazniNiIzlazni = false; // such goods on a kind neither input nor output
    bool neKontrolirajPostavke = false;           // every selected kind has NeKontrolirajPostavkeDokumenta
};
// The selection's facts as the database holds them now.
SmjerIzbora ProcitajSmjer(ado::TADOConnection& conn, const QList<IzabraniDokument>& izabrani);
// The reasons against a kind for the selection, in their order (a reason may run over two lines):
// an output kind for sources of an output kind (their goods would leave twice), a kind that is not
// output for goods of sources that did not take them out (they would never leave). Empty when the
// kind's direction suits.
QStringList RazloziSmjera(const SmjerIzbora& s, bool vrstaIzlazna);

// The kind proposed for the new document: the overview's one kind when it names a kind for
// sales generation, else the general setting DefDokumentRacunaID, else the kind "Računi".
QString PredlozenaVrsta(ado::TADOConnection& conn, const QString& jedanDokumentID);

// Whether any selected document lies in another year than the date.
bool RazlicitaGodina(const QList<IzabraniDokument>& izabrani, const QDate& datum);

// What the make-invoice dialog confirmed, and what the overview adds.
struct NoviRacun {
    QString radnaOrganizacijaID; // the current business entity
    QString dokumentID, klasa, poslovnaJedinicaID;
    QString poslovniPartnerID, poslovniPartner;
    int broj = 0;
    QDate datum, valuta;
    QString fakturiraID, nacinPlacanjaID; // chosen in the dialog, may be empty
    bool sviDatumi = false;               // the overview lists all dates
    QDate odDatuma, doDatuma;             // else its period
    bool neInicijalizirajOpis = false, neInicijalizirajNapomenu = false;
    bool kontaktPostavljen = false;
    QString partnerZaduzenjaID; // partner of the charge documents
    QString korisnik;
};

struct RezultatRacuna {
    QString racunID;
    int broj = 0;                 // the number written (the next free one when the dialog's was taken)
    QString sazetakZaduzenja;     // "\r\n" + kind + " br. " + number + ". od " + date per charge document
    QStringList bezNabavneCijene; // goods names of charge items without a purchase price
};

// A selection refused inside the invoice's transaction, before anything was written; the message
// is the user's.
class ERacunOdbijen : public std::runtime_error {
public:
    explicit ERacunOdbijen(const QString& poruka)
        : std::runtime_error(poruka.toStdString()), poruka(poruka) {}
    QString poruka;
};
// A source was invoiced by another workstation after the selection passed its check.
class ERacunVecPostoji : public ERacunOdbijen {
public:
    using ERacunOdbijen::ERacunOdbijen;
};
// The chosen kind's direction does not agree with the selection (RazloziSmjera).
class ESmjerVrste : public ERacunOdbijen {
public:
    using ERacunOdbijen::ERacunOdbijen;
};

// Writes the invoice, its items (one running sequence over the sources in selection order),
// the links of every source, the sources' status "F" and the charge documents, all in one
// transaction: all or nothing. The sources are locked before they are read, so two
// workstations invoicing the same documents take turns, and the check for an invoice already
// made of them is made again under the lock: a source linked meanwhile throws ERacunVecPostoji.
// A kind whose direction does not agree with the sources as they are under the lock throws
// ESmjerVrste ("Ne možete nastaviti iz ovih razloga:" and the reasons), whoever calls.
RezultatRacuna NapraviRacun(ado::TADOConnection& conn, const QList<IzabraniDokument>& izabrani,
                            const NoviRacun& n, const QDateTime& sada = QDateTime::currentDateTime());

// The charge documents of the sources (each source whose kind names a kind for new documents):
// a copy of the source header under that kind, dated datum, with its goods items valued at the
// purchase price of the valid sales price list. Runs in the connection's transaction.
struct RezultatZaduzenja {
    QStringList ids;
    QString sazetak;
    QStringList bezNabavneCijene;
};
RezultatZaduzenja GenerirajDokumenteZaduzenja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                              const QStringList& izvori, const QDate& datum,
                                              const QString& poslovniPartnerID);

} // namespace sales::pregled
