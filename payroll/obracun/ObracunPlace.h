#pragma once

// The calculation of a payroll run, as the calculation form calls it: employees put into a run
// with their master data of the run's days, their earnings lines, and the calculation of the
// whole run or of one payroll, each one transaction that holds the run while it works (a second
// user calculating the same run at that moment is refused, nothing is done twice). A run closed
// for the JOPPD return is not calculated again. Amounts pass as decimal texts ("1234.56"),
// never as floating point.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace payroll::obracun {

// A run's sums over its payrolls, keyed by the header's column name in lower case.
using Sume = QHash<QString, QString>;

// What the entry gives a new line beyond its wage kind and amount: its period and JOPPD marks
// (empty: the period of the payroll's last line or the run's month, the wage kind's marks).
struct PodaciStavke {
    QDate odDatuma;
    QDate doDatuma;
    QString oznakaMjesecaUOsiguranjuID;
    QString nacinIsplateID;
};

// A payroll taxed by the general rates: its municipality has no rates of its own for the year.
struct OpceStope {
    QString zaglavljeID;
    QString djelatnik;
    QString opcina;
    int godina = 0;
    double prvaStopa = 0;
    double drugaStopa = 0;
    // "za općinu X nema stopa za 2026.: primijenjene su stope 20 % i 30 %"
    QString Napomena() const;
};

// What the entry shows of a payroll beside its lines; amounts as decimal texts, all empty
// without the payroll.
struct PrikazPlace {
    // A new line's period: the payroll's last line's, the run's month for the first.
    QString odDatuma, doDatuma;
    // The payroll's row was read: its protected account, the gross at all employers and the share
    // of the first-pillar base.
    bool ima = false;
    bool zasticeniAktivan = false, viseIsplata = false;
    QString zasticeniRacun, zasticeniIznos, brutoSvihPoslodavaca, postotakMIO1;
    // The years of service on the first day of the run's month, and whether he is a sole trader.
    QString staz;
    bool samostalniPoduzetnik = false;
    // The non-taxable part of the payroll's tax row.
    QString neoporezivo;
};

class ObracunPlace {
public:
    explicit ObracunPlace(ado::TADOConnection& conn) : conn_(conn) {}

    // The older window turns a payout typed into a line of a run paid before 2024 into the net by
    // the tax row's four rates, three limits and the payroll's surtax (as its recalculation does);
    // the entry's own conversion takes the new bands whatever the date.
    void PorezIsplatePrije2024(bool da) { porezPrije2024_ = da; }

    // Puts the employee into the run and returns his payroll header (the one he has when he is
    // in it already); empty with Greska() set when the run is closed or held by another user.
    QString DodajDjelatnika(const QString& obracunID, const QString& djelatnikID);
    // Adds an earnings line of the wage kind to the payroll: the amount is the gross basis of a
    // gross-amount wage unit, the net of a net-amount one, the days of a day unit, and the payout
    // of a payout unit, kept and turned into the line's net by the employee's tax in his payroll
    // (NetoIzIsplate). The line takes the given period and marks, else the period of the
    // payroll's last line (the run's month for the first) and the wage kind's marks. Returns the
    // line.
    QString DodajStavku(const QString& zaglavljeID, const QString& vrstaZaradeID, const QString& iznos,
                        const PodaciStavke& podaci = {});
    // Deletes the employee's payroll of the run with its lines and rows; false with Greska() when
    // the run is closed or held by another user.
    bool ObrisiDjelatnika(const QString& obracunID, const QString& zaglavljeID);
    // A payroll opened for entry: when an active deduction of the employee has no row in it, or
    // (in a run that processes loans) an active loan not paid off has no instalment, its rows are
    // made and the payroll calculated; otherwise nothing changes.
    bool PripremiObustaveIKredite(const QString& obracunID, const QString& zaglavljeID);
    // Makes the payroll's deduction rows and loan instalments anew and calculates it; false with
    // Greska() as Izracunaj.
    bool IzracunObustavaIKredita(const QString& obracunID, const QString& zaglavljeID);
    // The older window's recalculation from an amount: with the entity's points as the total gross
    // the amount is the gross G, with them as the payout the gross G that gives it (the payout less
    // the allowances' net turned into the net, over 1 less the employee's contribution rates from
    // the pay); G is shared over the gross-amount lines that are no allowance by their hours (G / H
    // x hours, H the hours times the coefficient of the lines counted into hours that are no
    // allowance), a line of no hours gets 0 and the message of `bezSati`; the payroll's points
    // become the amount and it is calculated, in one transaction. A payout of a run paid before
    // 2024 is turned into the net by the tax row's four rates and three limits and the payroll's
    // surtax. False with Greska(), also when
    // the lines or the payroll cannot hold the amount (nothing is changed).
    bool Preracunaj(const QString& obracunID, const QString& zaglavljeID, double iznos, bool& bezSati);
    // A payroll without lines in a run paid after an advance: for each of the employee's lines of
    // the wage kind "Akontacija" in the advance run, a line of "Akontacija storno" with its hours,
    // days and gross basis, the net and the gross at the storno kind's coefficient (to the cent);
    // the number of lines made.
    int StornoAkontacije(const QString& zaglavljeID, const QString& akontacijaID);
    // Deletes the payroll's lines whose hours, net and gross are all 0 and calculates it again;
    // the number of lines the database deleted (none without the right "Brisanje"), -1 with
    // Greska() when the run refuses.
    int ObrisiPrazneStavke(const QString& obracunID, const QString& zaglavljeID);
    // Deletes a line of the payroll (the caller calculates the payroll again).
    bool ObrisiStavku(const QString& zaglavljeID, const QString& stavkaID);
    // The entry's line added (as DodajStavku) or deleted and the payroll calculated, in one
    // transaction that holds the run: when the run refuses (closed, held by another user, the
    // employee's master data changed) or the database refuses the amount, nothing is saved and
    // Greska() says why.
    bool DodajStavkuIIzracunaj(const QString& obracunID, const QString& zaglavljeID,
                               const QString& vrstaZaradeID, const QString& iznos,
                               const PodaciStavke& podaci);
    bool ObrisiStavkuIIzracunaj(const QString& obracunID, const QString& zaglavljeID,
                                const QString& stavkaID);
    // Why a new line of the wage kind may not be saved so (empty when it may): a payout wage kind
    // only as the payroll's first line, both JOPPD marks chosen, the period of mark "3" whole
    // months.
    QString ProvjeriStavku(const QString& zaglavljeID, const QString& vrstaZaradeID,
                           const PodaciStavke& podaci);
    // The payment method "0" of the JOPPD return: nothing is paid.
    bool NemaIsplate(const QString& nacinIsplateID);
    // Sets the amount of a line (as DodajStavku reads it).
    bool PromijeniStavku(const QString& stavkaID, const QString& iznos);
    // Changes one input of a saved line (a column of PlacaStavke) and calculates the payroll, in
    // one transaction that holds the run: an amount only where the line's wage kind lets it be
    // typed (UredivaPolja), rounded to the cent, a payout also setting the net it gives; a new
    // start date sets the end to the last day of its month; a new wage kind brings its
    // coefficient, flags, method and marks and clears the hours, days and amounts typed (given
    // `mjesec`, the first day of a month, the line's period becomes that whole month in the same
    // save). Nothing is saved when the line would then break a rule of the entry (dates from
    // 1900, a payout kind only as the payroll's only line, both JOPPD marks, whole months under
    // mark "3"); Greska() says why.
    bool PromijeniPolje(const QString& obracunID, const QString& zaglavljeID, const QString& stavkaID,
                        const QString& polje, const QString& vrijednost, const QDate& mjesec = {});
    // The inputs of the saved line that may be typed, as UredivaPolja gives them for its wage kind,
    // the user's setting and the employee's work place.
    QStringList UredivaPoljaStavke(const QString& stavkaID);

    // Calculates every payroll of the run, or only the one given: false with Greska() when the
    // run is closed or another user is calculating it, when the database cannot calculate one of
    // its payrolls (nothing is written), and for one payroll also when the employee's master
    // data changed since he was put into the run (the recalculation of the whole run takes the
    // payrolls as they are).
    bool Izracunaj(const QString& obracunID, const QString& zaglavljeID = {});

    // The message when the employee's master data no longer give what his payroll took from them
    // (municipality, surtax, rates, relief, contributions, tax row); empty when nothing changed.
    QString PromjenaMaticnihPodataka(const QString& zaglavljeID);

    // The sums of the run's payrolls.
    Sume SumeObracuna(const QString& obracunID);

    // The run's payrolls (or only those given) paid from 2024 on whose employee lives in a
    // municipality without income-tax rates of its own on the payment day: his tax row's general
    // rates were applied. By surname and name.
    QList<OpceStope> OpceStopeObracuna(const QString& obracunID, const QStringList& zaglavlja = {});

    // The pension contributions of the run's payrolls whose values row holds no highest base for
    // the run's year (none entered, or one dated in an earlier year): the notice of each, which
    // says what caps its base (nothing, or the earlier row's highest base and its date) and where
    // the year's base is entered.
    QStringList BezNajveceOsnovice(const QString& obracunID);

    const QString& Greska() const { return greska_; }
    // What the last calculation warns of: a line paid by the average whose months before held no
    // hours (its net is 0); a line of a wage kind entered by its gross without contributions (a
    // net with no gross); a line with more hours than the run's month (SatiIznadSatnice); a line
    // in hours of an employee without the points or coefficients it is worked from
    // (BezPodatakaZaSate).
    const QStringList& Upozorenja() const { return upozorenja_; }
    // The lines of the run (of one payroll when given) whose hours exceed the run's monthly hours,
    // one notice each naming the employee, the wage kind and both figures.
    QStringList SatiIznadSatnice(const QString& obracunID, const QString& zaglavljeID = {});
    // The lines in hours of the run (of one payroll when given) whose employee lacks the points or
    // the work coefficient of his work place on the payment day, or his qualification's
    // coefficient: one notice each naming what is missing, where it is entered, and the wage kind
    // of a monthly gross that needs none of them.
    QStringList BezPodatakaZaSate(const QString& obracunID, const QString& zaglavljeID = {});

    // What the entry shows of the payroll (PrikazPlace).
    PrikazPlace Prikaz(const QString& zaglavljeID);
    // The totals of the payroll's lines: the hours of the kinds counted into hours, the net, the
    // gross basis and the gross (empty without the payroll).
    QStringList ZbrojStavki(const QString& zaglavljeID);

private:
    // `izmjena` runs first in the calculation's transaction.
    bool Obracunaj(const QString& obracunID, const QString& zaglavljeID, bool obustaveIKrediti,
                   const std::function<void()>& izmjena = {});
    // Runs the work in one transaction that holds the run: false with Greska() when the payroll
    // is not the run's, the run is closed or held by another user, or the work refuses (all
    // rolled back).
    bool UTransakciji(const QString& obracunID, const QString& zaglavljeID,
                      const std::function<bool()>& posao);
    bool Zakljucaj(const QString& obracunID);
    bool UObracunu(const QString& zaglavljeID, const QString& obracunID);

    ado::TADOConnection& conn_;
    QString greska_;
    QStringList upozorenja_;
    bool porezPrije2024_ = false;
};

// The unit of a line's wage kind as the entry reads it, and whether the kind is a stimulation.
struct JedinicaStavke {
    bool sati = false;
    bool dani = false;
    bool prijevoz = false;
    bool naRuke = false;
    bool neto = false;
    bool bruto = false;
    bool prosjek = false;
    bool stimulacija = false;
};

// The amount inputs of a line the user may type (columns of PlacaStavke): each unit of the wage
// kind sets them all, a later one of hours, days or commuting, payout, net, gross and average
// winning; the coefficient not when the user's setting skips it; an owner (sole trader) types
// hours and days on every line; a stimulation kind its percentage.
QStringList UredivaPolja(const JedinicaStavke& j, bool koeficijentSeNeUnosi, bool samostalni);
// The inputs a line of the wage kind lets the user type, by its unit and the user's setting
// (UredivaPolja); none for an unknown kind.
QStringList UredivaPoljaVrsteZarade(ado::TADOConnection& conn, const QString& vrstaZaradeID,
                                    bool samostalni = false);

// The SET of a line's period or JOPPD mark as typed (a column of PlacaStavke or PlacaPredlosci): a
// date from 1900 (a new start date ending on its month's last day too), a mark's key or none.
// Empty with `greska` set for a wrong date; empty for another column.
QString PostaviPeriodIliOznaku(const QString& polje, const QString& vrijednost, QString& greska);

// A decimal text ("1234.56", "-3") as a numeric literal; NULL when it is no decimal.
QString IznosSql(const QString& iznos);

// The employee's tax as the conversion of a payout into a net reads it (as the calculation does:
// his own rates, else his tax row's): the tax-free amount and
// the first two rates (per cent) with their limits of the taxed part; for a payment before 2024
// the tax row's third and fourth rates, its third limit and the surtax (per cent of the tax).
// The amount and the limits are money, exact; the rates are per cent.
struct PorezIsplate {
    rtl::Currency neoporezivo;
    double prvaStopa = 0;
    double drugaStopa = 0;
    rtl::Currency prvaGranica;
    rtl::Currency drugaGranica;
    double trecaStopa = 0;
    double cetvrtaStopa = 0;
    rtl::Currency trecaGranica = rtl::Currency::fromInt(9999999);
    double prirez = 0;
};

// The net before income tax whose payout after the tax and its surtax equals `isplata`, to the
// cent, worked in decimal: the tax by the bands above the tax-free amount.
rtl::Currency NetoIzIsplate(rtl::Currency isplata, const PorezIsplate& p);

// The messages of a refused calculation, and of an amount typed that is not a number.
QString PorukaZakljucanObracun();
QString PorukaNeispravnogIznosa();
QString PorukaObracunURadu();

} // namespace payroll::obracun
