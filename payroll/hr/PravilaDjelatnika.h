#pragma once

// The rules of the employee record that the employee form, the copy and the reports call: who
// is listed in a business entity for an income kind, the checks before an employee, a
// residence, a family member or an outside employment is saved, and the OIB warnings on entry.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace payroll::hr {

// The income kind a module's employee list is filtered by: "Plaća" for "Plaće", "Drugi
// dohodak" for "Drugi dohoci", "Svi" for any other module.
QString VrstaDohotkaModula(const QString& modul);

// The employee list of an entity for an income kind ("Plaća", "Drugi dohodak", "Svi"): the
// columns given (of KadrovskaDjelatnici) and the computed Aktivan, ordered by surname and name.
QString SqlListeDjelatnika(const QString& stupci, const QString& radnaOrganizacijaID,
                           const QString& vrstaDohotka);

// The latest work place of the employee being saved, as the save's checks read it.
struct TekuceRadnoMjesto {
    bool postoji = false;
    QString radnaOrganizacijaID;
    bool primaPlacu = false;
    QString opcinaRadaID, radnoMjestoID, radnoVrijemeID, koeficijentRada, brojBodova;
};

// The employee row as the save's checks read it (texts as typed).
struct PodaciDjelatnika {
    QString id;
    bool novi = false;
    QString ime, prezime, oib;
    QString racunPlace, racunDrugihDohodaka, zasticeniRacun;
    QString drzavaRodenja; // the country of birth's name: an OIB is checked for Croatia or none
};

// The lines that refuse the save of an employee (each ending with CR LF); empty when it may
// be saved. The names are trimmed first.
QString ProvjeriDjelatnika(ado::TADOConnection& conn, PodaciDjelatnika& d, const TekuceRadnoMjesto& rm);
// The error dialog's text for those lines.
QString PorukaSpremanja(const QString& razlozi);

// The lines of the name check before a child row is added; empty when both names are there.
QString ProvjeriImeIPrezime(const QString& ime, const QString& prezime);

// The warning shown on leaving the OIB edit (empty: none): the control digit when the country
// of birth is empty or Croatia, then the other employees of the entity with that OIB.
QString UpozorenjeOIB(ado::TADOConnection& conn, const QString& oib, const QString& drzavaRodenja,
                      const QString& radnaOrganizacijaID, const QString& djelatnikID);

// Residence before save: the lines of the address, post office and period checks.
QString ProvjeriPrebivaliste(ado::TADOConnection& conn, bool novi, const QString& id,
                             const QString& djelatnikID, QString& adresa, QString& mjesto,
                             const QString& postaID, const QDate& od, const QDate& do_);
// A family member before save: the message that refuses it, empty when it may be saved.
QString ProvjeriClanaObitelji(const QString& oib, const QDate& datumRodjenja, const QDate& od,
                              const QDate& do_, const QDate& danas);
// An outside employment before save: the message that refuses it, empty when it may be saved.
QString ProvjeriZaposlenje(ado::TADOConnection& conn, bool novi, const QString& id,
                           const QString& djelatnikID, const QDate& od, const QDate& do_);

// The mark of how the first-pillar base is reduced, as the employee's contributions and the
// payroll's review take it: the message that refuses it, empty for "0", "1", "2", "3" and, where
// the calculation fills it from the amount, for none (prazno dopusteno).
QString ProvjeriOznakuUmanjenjaMIO1(const QString& oznaka, bool praznoDopusteno);

// The key of a row of PlacaVrsteDohotka or PlacaIdentifikatoriObrazacId by its name or code.
QString VrstaDohotkaID(ado::TADOConnection& conn, const QString& naziv);
QString IdentifikatorObrascaID(ado::TADOConnection& conn, const QString& identifikator);

} // namespace payroll::hr
