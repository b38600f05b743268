#pragma once

// The till data export: one package per business unit, from the server to a till ("naPOS"),
// from a till to the server ("saPOS") or the first load of an empty till, with the fixed table
// set of each kind, the rows of the unit changed on this server since the other side last took
// a package, and (unless cleared) only the predefined columns. The packages are those the till
// data import reads (pos::uvoz::UveziPaket): the table list with each table's column definitions,
// every table's file and its identifier files.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace razmjena {

enum class VrstaIzvozaPOS { ServerPOS, POSServer, ServerPOSPrazna };
// "naPOS" server to till, "saPOS" till to server, any other text the first load.
VrstaIzvozaPOS VrstaIzvozaPOSIzTeksta(const QString& tekst);

enum class DatumiIzvozaPOS { SviDatumi, OdZadnjegPrijenosa, OdDatuma };

struct OpcijeIzvozaPOS {
    VrstaIzvozaPOS vrsta = VrstaIzvozaPOS::ServerPOS;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // one unit; empty: every unit with an export mark
    DatumiIzvozaPOS datumi = DatumiIzvozaPOS::OdZadnjegPrijenosa;
    QDate odDatuma;
    bool doPrvogNezakljucenogDatuma = true; // "Izvoz do prvog nezaključenog datuma svih blagajni u PJ"
    bool samoPredefiniraneKolone = true;    // "Izvoz samo predefiniranih kolona"
    bool kontniPlan = false;                // "Izvezi i kontni plan"
    bool xml = false;
    QString radnaMapa;
    QDate danas = QDate::currentDate();
};

// The fixed tables of a kind in the order they are listed (the first load's references and
// the tables this database lacks aside).
QStringList TabliceIzvozaPOS(VrstaIzvozaPOS vrsta);
// The predefined column list of a table ("T.ID", ", T.col" ..., the six audit columns); empty
// when the table travels whole.
QStringList KoloneIzvozaPOS(const QString& tablica, bool kontniPlan);

class IzvozPOSPodataka {
public:
    IzvozPOSPodataka(ado::TADOConnection& conn, const OpcijeIzvozaPOS& opcije);

    // Writes the packages; their file names in the work folder. Throws EPaket with the user's
    // message (the start checks, a table that cannot be saved).
    QStringList Izvezi();

    // The tables of the last run in reading order.
    QStringList tablice;
    // The progress label's text as it changes.
    std::function<void(const QString&)> Labela;

private:
    QString upitTablice(const QString& tablica, const QString& ro, const QString& pj, const QString& zadnji,
                        const QString& granica, const QStringList& kolone) const;
    bool ima(const QString& tablica, const QString& kolona) const;

    ado::TADOConnection& conn_;
    OpcijeIzvozaPOS o_;
};

} // namespace razmjena
