#pragma once

// The model of a payroll run as a document, as the run windows enter it: a new run proposed from
// the entity's last one (or the first run's defaults), its dates kept with its year and month, its
// monthly hours from the working days, the checks before it is saved, saving, deleting, the rule
// of who may change a run (the user's right to change runs, the run's lock, the annual tax
// reconciliation's lock), what a change of a payroll's line asks before it is saved, and the
// statements and readings the windows show. The calculation of the run's payrolls is
// ObracunPlace's.
//
// Every refusal is a framework::Odbijanje. Two answers stay other shapes on purpose: the checks
// before saving (NalazObracuna) are several findings, one of which only informs, and the JOPPD
// mark of the payment day (PitanjeOznakeJOPPD) is a question to the user, a text.

#include "framework/Odbijanje.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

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

// What the checks before saving found: a notice that only informs (the obligor kind changed for
// this run alone) and the refusals, each with its field (the run panel's column name, empty for
// none), in the checks' order. The save stops on any refusal; the user reads one message of the
// notice and every refusal, a line each, and the focus goes to the last refusal naming a field.
struct NalazObracuna {
    QString obavijest;
    QList<framework::Odbijanje> odbijanja;

    bool Zaustavlja() const { return !odbijanja.isEmpty(); }
    QString Poruka() const;
    QString Polje() const;
};

// What a change of a saved line's cell asks before it is saved, read from the line and its wage
// kind: another wage kind (the user is warned that the amounts must be entered again) with the
// line's period, which may be offered to be moved to the month that counts for the new kind;
// whether the payment method the line keeps or takes pays nothing (method "0", confirmed at
// every save);
// a coefficient other than the kind's (confirmed, else the kind's is taken); an end date in
// another year than the line's start (warned of).
struct IzmjenaStavke {
    bool novaVrsta = false;
    QDate odDatuma;
    QDate doDatuma;
    bool bezIsplate = false;
    bool drugiKoeficijent = false;
    QString koeficijentVrste;
    bool drugaGodina = false;
};

// The month that counts for a wage kind in a run (the payment day's for a kind dated in it, the
// run's otherwise): invalid when a period already lies in it.
struct MjesecVrste {
    QDate prvi;
    bool mjesecIsplate = false;
};

// A payroll's reduction of the first-pillar base: the method mark, the amount, the gross at all
// employers and the share of the base (amounts as decimal texts to the cent).
struct UmanjenjeMIO1 {
    QString oznaka;
    QString iznosUmanjenja;
    QString brutoSvihPoslodavaca;
    QString postotakOsnovice;
};

class DokumentObracunaPlace {
public:
    DokumentObracunaPlace(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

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
    // also moves the payment day and proposes the next number in that month. Refused, naming the
    // year's or month's field, when it is no valid one (nothing changes).
    framework::Odbijanje PromijeniGodinu(ParametriObracuna& o, int godina, const QDate& danas);
    framework::Odbijanje PromijeniMjesec(ParametriObracuna& o, int mjesec, const QDate& danas);
    // The monthly hours: the hours of a day (as the user writes them, "8,00") times the working
    // days; refused, naming the monthly hours, when the hours are no number (the hours stay).
    framework::Odbijanje SatiMjeseca(ParametriObracuna& o, const QString& satiUDanu, int radnihDana);

    // The checks before a run is saved, in their order.
    NalazObracuna Provjeri(const ParametriObracuna& o);
    // The question when the payment day gives another JOPPD mark than the run's (empty when it
    // does not, or the run has none: then it takes the day's); `nova` receives the day's mark.
    // A question the user answers, not a refusal: a text.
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

    // The advance runs of the entity, newest first (the advance picker's statement).
    QString UpitAkontacija() const;
    // The payroll of the employee in the run (empty when he is not in it).
    QString PlacaDjelatnika(const QString& obracunID, const QString& djelatnikID);

    // What the change of a saved line's cell to `vrijednost` (a key, a date "dd.MM.yyyy" or a
    // decimal text) asks before it is saved.
    IzmjenaStavke ProcitajIzmjenuStavke(const QString& stavkaID, const QString& polje,
                                        const QString& vrijednost);
    // The month that counts for the wage kind in the run, when the period from `od` to `doDatuma`
    // is not in it (else invalid).
    MjesecVrste MjesecZaVrstuZarade(const QString& obracunID, const QString& vrstaZaradeID, const QDate& od,
                                    const QDate& doDatuma);
    // The wage kind's JOPPD marks a new line takes: the insurance month's and the payment
    // method's keys.
    QPair<QString, QString> OznakeVrsteZarade(const QString& vrstaZaradeID);
    // The statements of the JOPPD marks' lists (ID, code, description) and the marks by code
    // (ID and code) the line's lists offer.
    QString UpitOznakaMjesecaUOsiguranju() const;
    QString UpitNacinaIsplate() const;
    QList<QPair<QString, QString>> OznakeMjesecaUOsiguranju();
    QList<QPair<QString, QString>> NaciniIsplate();
    // The code and name of the run's obligor kind and calculation kind.
    QPair<QString, QString> VrstaObveznika(const QString& id);
    QPair<QString, QString> VrstaObracuna(const QString& id);

    // A payroll's readings the entry shows: the employee's name ("Ime Prezime"), whether he works
    // for several employers in the run's month, whether his municipality has no code (his name
    // "Prezime Ime" then, else empty), the number of lines, whether the payout after deductions
    // is below 0, the amount for the bank, the reduction of the first-pillar base.
    QString ImeDjelatnika(const QString& zaglavljeID);
    bool RadKodVisePoslodavaca(const QString& zaglavljeID);
    QString DjelatnikBezSifreOpcine(const QString& zaglavljeID);
    int BrojStavki(const QString& zaglavljeID);
    bool IsplataManjaOdNule(const QString& zaglavljeID);
    QString IznosZaBanku(const QString& zaglavljeID);
    QString IznosUmanjenjaMIO1(const QString& zaglavljeID);
    // The payrolls of the run without hours, net, gross and allowances (ID, "Ime Prezime"), by
    // surname: they are dropped when the entry is left.
    QList<QPair<QString, QString>> PraznePlace(const QString& obracunID);
    // The statements of a payroll's contributions from (izPlace) or on the pay (ID, name with a
    // colon, amount), and of its deductions and loan instalments; under a run by the minimum-wage
    // law the payroll's reduction of the contributions on the pay (empty when none).
    QString UpitDoprinosa(const QString& zaglavljeID, bool izPlace) const;
    QString UpitObustavaIKredita(const QString& zaglavljeID) const;
    QString PostotakUmanjenjaDoprinosa(const QString& zaglavljeID);

    // The payroll's reduction of the first-pillar base (nothing when there is no such payroll).
    std::optional<UmanjenjeMIO1> UcitajUmanjenjeMIO1(const QString& zaglavljeID);
    // Saves the method mark alone, or the mark with the three amounts as the user writes them
    // ("1.234,56", empty as 0): a mark other than 0 to 3 is refused naming its field (the mark
    // alone is refused also when empty, naming none), an amount
    // that is no number naming its own, the database's refusal naming none.
    framework::Odbijanje SpremiOznakuUmanjenjaMIO1(const QString& zaglavljeID, const QString& oznaka);
    framework::Odbijanje SpremiUmanjenjeMIO1(const QString& zaglavljeID, const UmanjenjeMIO1& u);

private:
    void PostaviDatume(ParametriObracuna& o, const QDate& danas) const;
    int SljedeciBrojUMjesecu(int godina, int mjesec);
    QString Procitaj(const QString& sql, const QString& id);

    ado::TADOConnection& conn_;
    QString ro_;
    QString placa_;
};

QString PorukaGodisnjiObracun();
QString PorukaBezPravaIzmjene();
QString PorukaObracunZakljucan();
QString PitanjePreracuna();

} // namespace payroll::obracun
