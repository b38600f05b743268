#pragma once

// The payroll runs as the calculation window enters them: a new run proposed from the entity's
// last one (or the first run's defaults), its dates kept with its year and month, its monthly
// hours from the working days, the checks before it is saved, saving, deleting, and the rule of
// who may change a run (the user's right to change runs, the run's lock, the annual tax
// reconciliation's lock).

#include "framework/Odbijanje.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::obracun {

// A run's values as the run panel shows them; amounts and coefficients as decimal texts
// ("176", "1.5"), empty when not entered.
struct ParametriObracuna {
    QString id;
    int godina = 0;
    int mjesec = 0;
    int brojUMjesecu = 0;
    int brojUGodini = 0;
    QDate datumObracuna;
    QDate datumIsplate;
    QString mjesecnaSatnica;
    QString vrijednostBoda;
    QString vrijednostDana;
    QString iznosStalnogDodatka;
    QString koeficijentUvjetaRada;
    bool obradaKredita = false;
    bool obradaObustava = false;
    bool minuliRad = false;
    bool isplataAkontacije = false;
    bool poAkontaciji = false;
    bool poduzetnicka = false;
    bool zakonOMinimalnojPlaci = false;
    QString vrstaObveznikaID;
    QString vrstaObracunaID;
    QString identifikatorObrazacIdID;
    QString identifikatorIsplateID;
    QString vrstaIzvjescaID;
    QString podnositeljIzvjescaID;
    QString oznakaObrascaJOPPD;
};

// What the checks before saving found: the lines of the one message, whether the save stops,
// and the field of the last stopping check (the run panel's column name).
struct NalazObracuna {
    QStringList poruke;
    bool zaustavlja = false;
    QString polje;
};

class ObracuniPlace {
public:
    ObracuniPlace(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

    // A new run: the last run's year, month + 1 (December gives January of the next year),
    // number in the year + 1, values and process marks; with no run yet the current year, the
    // month two before today's (January and February give December of the year before), values
    // 1, allowance and hours 0. Number in the month 1, calculated on the month's last day, paid
    // the day after or today when that is later; the entity's obligor kind, calculation kind,
    // submitter and payment identifier (else the identifier "0"), report kind "1", form
    // identifier "1".
    ParametriObracuna Novi(const QDate& danas);
    ParametriObracuna Ucitaj(const QString& obracunID);

    // A new year or month: the calculation day becomes the new month's last day; a new month
    // also moves the payment day and proposes the next number in that month. False with
    // Greska() when the year or month is no valid one (nothing changes).
    bool PromijeniGodinu(ParametriObracuna& o, int godina, const QDate& danas);
    bool PromijeniMjesec(ParametriObracuna& o, int mjesec, const QDate& danas);
    // The monthly hours: the hours of a day (as the user writes them, "8,00") times the working
    // days; false with Greska() when the hours are no number (the hours stay).
    bool SatiMjeseca(ParametriObracuna& o, const QString& satiUDanu, int radnihDana);

    // The checks before a run is saved, in their order.
    NalazObracuna Provjeri(const ParametriObracuna& o);
    // The question when the payment day gives another JOPPD mark than the run's (empty when it
    // does not, or the run has none: then it takes the day's); `nova` receives the day's mark.
    QString PitanjeOznakeJOPPD(ParametriObracuna& o, QString& nova);
    // Saves a new run (empty id: it gets one) or the run's changes; refused, naming no field,
    // when the database refuses (a new run then has no id again).
    framework::Odbijanje Spremi(ParametriObracuna& o);

    // Whether the user's rights let him change and delete runs.
    bool PravoIzmjeneObracuna();
    // Whether the user may change the run: refused, naming no field (the run as a whole), without
    // the right to change runs, for a locked run, for a run locked by the annual reconciliation.
    framework::Odbijanje ZasticenOdIzmjene(const QString& obracunID);
    // Whether the run has payrolls of employees.
    bool ImaDjelatnika(const QString& obracunID);
    // Deletes the run; refused, naming no field, when the database refuses.
    framework::Odbijanje Obrisi(const QString& obracunID);
    // Locks or unlocks the run; unlocking a run locked by the annual reconciliation is refused, and
    // a run whose JOPPD was filed is unlocked only on the correction's path (refused, naming no
    // field, when the database refuses).
    framework::Odbijanje Zakljucaj(const QString& obracunID, bool zakljucan);
    // Whether saving the run's changes recalculates all its employees.
    bool PreracunZaSveDjelatnike(const QString& obracunID);

    // The entry of the chosen employees into a run, as the older window makes it. From 2024 the
    // chosen employees whose personal deduction of the calculation day is not confirmed are named
    // in the warning that stops the entry ...
    framework::Odbijanje ProvjeriPotvrduOdbitka(const QString& obracunID, const QStringList& djelatnici);
    // ... and an employee put into a run paid from 2024 is refused while his municipality of
    // residence has no tax rates and limits of its own on the payment day.
    framework::Odbijanje ProvjeriStopeOpcine(const QString& obracunID, const QString& djelatnikID);
    // Whether the entity copies its earnings template into each employee put into a run.
    bool KoristiPredlozak();
    // Whether the entity's points are its employees' gross or their payout (a payroll may then be
    // recalculated from them), the payroll's points (else his latest work place's), and whether
    // a payroll's gross differs from its points.
    bool BodoviZaPreracun();
    QString BodoviPlace(const QString& zaglavljeID);
    bool BrutoRazlicitOdBodova(const QString& zaglavljeID);

    // The statements the window opens: the entity's runs paid from odDatuma to doDatuma (an invalid
    // day leaves its side open), newest first; the payrolls of a run with their amounts and master
    // data, by surname; a payroll's lines in their order.
    QString UpitObracuna(const QDate& odDatuma, const QDate& doDatuma) const;
    QString UpitPregleda(const QString& obracunID) const;
    QString UpitStavki(const QString& zaglavljeID) const;

    // The wage kinds of salaries, the runs' income kind, by name (ID and name), and the statement
    // of their list.
    QList<QPair<QString, QString>> VrsteZarada();
    QString UpitVrstaZarada() const;

    const QString& Greska() const { return greska_; }

private:
    void PostaviDatume(ParametriObracuna& o, const QDate& danas) const;
    int SljedeciBrojUMjesecu(int godina, int mjesec);

    ado::TADOConnection& conn_;
    QString ro_;
    QString placa_;
    QString greska_;
};

QString PorukaGodisnjiObracun();
QString PorukaBezPravaIzmjene();
QString PorukaObracunZakljucan();
QString PitanjePreracuna();

} // namespace payroll::obracun
