#pragma once

#include "documents/PravilaZaglavljaProdaje.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace ado {
class TADOConnection;
}

namespace sales::servis {

// What the save check of a work order header reads.
struct NalogZaProvjeru {
    QString id;
    documents::KljucBroja kljuc;
    int broj = 0;
    QString nazivDokumenta; // name of the kind
    QString poslovniPartnerID;
    // The user's working period (FakturiranjePostavke), inclusive.
    QDate knjizenjeOd, knjizenjeDo;
};

// How a sales document is made from a work order.
struct ZahtjevRacuna {
    QString nalogID;
    QString dokumentID;         // kind of the new document
    QString poslovnaJedinicaID; // its unit; empty: the work order's, else the entity's sales default
    QDate datum;                // its date
    QString nacinPlacanjaID;
    QString korisnik;
};

// The document made, or why none was.
struct NapravljeniRacun {
    QString id;
    int broj = 0;
    long double iznos = 0;
    QString postojeci; // the sentence naming the document made earlier, when there is one
    QString odbijanje; // why nothing was written, when no unit can be found for the document
};

// The rules of service work orders over one connection: the save checks, the status moves
// of the order's commands, renumbering in number order, and the sales document made from an
// order through the sales document rules with the link written. The screen, tests and
// any generator call them alike.
class PravilaRadnogNaloga {
public:
    explicit PravilaRadnogNaloga(ado::TADOConnection& conn) : conn_(conn) {}

    // The checks before a work order is saved, in their order; the first failure.
    documents::Odbijanje ProvjeriSpremanje(const NalogZaProvjeru& n) const;

    // Renumbers the orders of the counter's kind, entity, unit (none: the orders without
    // unit) and year 1, 2, 3 ... in their old number order, in one statement; rows changed.
    int Prenumeriraj(const documents::KljucBroja& k) const;

    // Makes the sales document of a work order in one transaction: the header and items
    // written by the sales document rules (number, amounts, total), the links in
    // FakturiranjeVeze and FakturiranjeRacuniOtpremnice, and status "F" on the order. When a
    // document was already made from the order, nothing is written but the status "F", and
    // the answer names that document. The document's unit is the one asked for, else the order's,
    // else the entity's default sales unit (an active unit of the entity); without any nothing is
    // written and the answer says what to set.
    NapravljeniRacun NapraviRacun(const ZahtjevRacuna& z) const;

    // The status an order gets when it is saved: "G" for an order without status whose
    // subject is under warranty; otherwise its status stays.
    static QString StatusNakonSpremanja(const QString& status, bool uGaranciji);
    // "G" and "X" are set by hand only on an order without status.
    static bool MozeRucniStatus(const QString& status);
    // The refusal of closing an order by its button: the completion date is required.
    static QString ProvjeriZakljucivanje(const QDate& datumZavrsetka);
    // Whether an order may be posted: its kind of class "Računi" (else the message) and a
    // status empty, "Z" or "R" (else silently not).
    static QString ProvjeriKnjizenje(const QString& klasa);
    static bool MozeKnjiziti(const QString& status);

    // The warning about a new item that takes the goods below zero: the entity's stock less
    // the quantity, for goods that are not a service on a kind that issues goods; empty when
    // there is nothing to say. It informs and never refuses.
    static QString UpozorenjeStanja(const QString& naziv, const QString& oznaka,
                                    const QString& kataloskaOznaka, const QString& jedinicaMjere,
                                    double stanje, double kolicina);

    // The completion time as it is shown and typed ("hh:mm"), and the value a typed time
    // stores: null for an empty time, the time on the given day (the order's date) otherwise;
    // no value when the text is not a time of the day.
    static QString TekstVremenaZavrsetka(const QVariant& vrijeme);
    static std::optional<QVariant> VrijemeZavrsetka(const QString& tekst, const QDate& dan);

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::servis
