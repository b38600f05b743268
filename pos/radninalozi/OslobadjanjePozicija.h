#pragma once

// Releasing the items parked on positions of the sale screens when positions are stuck: all
// positions, the storno positions, or one position number of one till or of every till of
// the entity. Who may do it, what is checked and which releases run, as rules.

#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

enum class IzborOslobadjanja { SvePozicije, PodUvjetom, Storno };

struct ZahtjevOslobadjanja {
    IzborOslobadjanja izbor = IzborOslobadjanja::Storno;
    QString brojPozicije = QStringLiteral("0"); // as typed
    bool jednaBlagajna = false;                 // false: "Sve"
    QString blagajnaID, blagajnaNaziv;
};

// The position released: -1 for storno, else the typed whole number (0 when it is none).
int PozicijaOslobadjanja(const ZahtjevOslobadjanja& z);

// Another user must authorise unless the user may (access right, no cancel ban, may delete
// ordered items) or is the database owner "sa".
struct AutorizacijaOslobadjanja {
    bool potrebna = false;
    QString naslov, pravo, filterKorisnika;
};
AutorizacijaOslobadjanja TrebaAutorizacija(const ZahtjevOslobadjanja& z, bool pravoPristupa,
                                           bool POSNeDozvoliPonistiUnos,
                                           bool POSOmoguciBrisanjeStavkeNarudzbe,
                                           const QString& korisnikBaze);

// "Ne možete nastaviti iz ovih razloga: ..." for the conditional choice; empty when it may go.
QString RazloziProtivOslobadjanja(const ZahtjevOslobadjanja& z);

struct PozivOslobadjanja {
    QString blagajnaID; // empty: every till of the entity
    int pozicija = 0;
    bool storno = false;
    bool pozicije = true; // the position tables, else the plain till tables
};
// The releases to run, each for both table families; `blagajne`: the entity's tills.
QList<PozivOslobadjanja> PoziviOslobadjanja(const ZahtjevOslobadjanja& z, const QStringList& blagajne);

// Runs the releases; true when any of them answered true.
bool OslobodiPozicijeZahtjeva(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QList<PozivOslobadjanja>& pozivi);

} // namespace pos::radninalozi
