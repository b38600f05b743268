#pragma once

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// The facsimile switched on for every sales document of a kind (and of a unit, when one is
// chosen) dated within a range, under an authorised employee. Documents that already print it
// are left alone.
struct KriterijFaksimila {
    QString radnaOrganizacijaID;
    QString dokumentFakturiranjaID;
    QString poslovnaJedinicaID; // empty: every unit
    QDate odDatuma, doDatuma;
    QString djelatnikID;
};

struct RezultatFaksimila {
    int dokumenata = 0; // found without the facsimile
    int uspjelo = 0;    // switched on
};

// The messages of a range typed against the form's working period ("" when it is fine), each
// followed by "\r\n": an invalid pair of dates, or dates outside the period.
QString ProvjeriRazdobljeFaksimila(bool datumiIspravni, const QDate& od, const QDate& doDatuma,
                                   const QDate& periodOd, const QDate& periodDo);

// Switches the facsimile on document by document in one transaction; a document whose update
// fails is reported and counted, the others go on. A failed read of the documents throws.
RezultatFaksimila UkljuciFaksimilNaViseDokumenata(ado::TADOConnection& conn, const KriterijFaksimila& k);

// "Ispis faksimila je postavljen na 3/4 dokumenata." or, when none was switched on, the refusal.
QString PorukaFaksimila(const RezultatFaksimila& r);

} // namespace sales::dokumenti
