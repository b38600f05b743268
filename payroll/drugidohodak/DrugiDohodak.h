#pragma once

// Other income (fees for contracts of work, author's fees, supervisory-board fees) calculated in
// runs of its own in the payroll run tables, marked by the income kind "Drugi dohodak": the run's
// defaults and checks, the persons a run may pay, an item's amounts from its gross or back from the
// amount paid out, and what saving an item writes (its contribution and deduction lines, its wage
// line). The parameters are the income kind's rows valid on the run's dates: the person's
// contribution group on the calculation date, his tax group and his municipality's rates on the
// payout date.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::drugidohodak {

inline constexpr const char* kModul = "Drugi dohoci";
inline constexpr const char* kVrstaDohotka = "Drugi dohodak";

// x moved by 0.0000000001 away from zero and rounded to the cent, so a half cent goes away from zero.
double R2(double x);

// One contribution of the person's group: its rate row, the group row.
struct Doprinos {
    QString ID, Naziv, DoprinosiID;
    double BrutoPostotak = 0;
    bool IzPlace = false;
};

struct PorezniRed {
    QString ID;
    double PrvaStopa = 0, PrvaGranica = 0, DrugaStopa = 0, DrugaGranica = 0, NeoporezivaOsiguranja = 0;
};

// A person the run may pay, with the residence's municipality and its rates on the payout date.
struct Osoba {
    QString ID, Djelatnik, OIB, Oznaka, NacinIsplateID, IdentifikatorIPID, OpcinaID, OpcinaPorezID, Sifra5;
    double PrirezPostotak = 0, PrvaStopa = 0, PrvaGranica = 0, DrugaStopa = 0, DrugaGranica = 0;
};

struct ParametriOsobe {
    Osoba osoba;
    QList<Doprinos> doprinosi;
    bool imaIzPlace = false;     // the person has contributions from the payment
    double doprinosiIzPlace = 0; // their percents summed
    bool imaPorez = false;
    PorezniRed porez;
};

// What the run says for the calculation of its items.
struct PostavkeObracuna {
    bool ObradaDoprinosa = false, ObradaPoreza = false, ObradaObustava = false, NePorezIzOpcina = false;
    QDate DatumIsplate;
};

// The amounts of one item.
struct IznosiStavke {
    double PriznatiPostotak = 0, DodatniPostotak = 0;
    double Bruto = 0, Priznati = 0, Dodatni = 0, DoprinosiIzPlace = 0, Neto = 0, Osnovica = 0, Porez = 0,
           Prirez = 0, PrirezPostotak = 0, Isplata = 0;
    double PZ_PrvaStopa = 0, PZ_PrvaGranica = 0, PZ_DrugaStopa = 0, PZ_DrugaGranica = 0;
    QString OpcinaPorezID;
};

// From the gross: expenses, base, contributions from the payment, net, tax and surtax, amount paid.
// From 2024 a municipality without its four tax values refuses (greska: the message) unless the
// run takes the tax table's rate; the amounts written before the refusal stay.
bool ObracunIzBruta(double bruto, IznosiStavke& s, const ParametriOsobe& p, const PostavkeObracuna& o,
                    QString* greska = nullptr);
// Back from the amount paid: the gross that yields it, with one correction by the difference left.
bool ObracunIzNeta(double isplata, IznosiStavke& s, const ParametriOsobe& p, const PostavkeObracuna& o,
                   QString* greska = nullptr);

// The defaults of a new run.
struct NoviObracun {
    int Godina = 0, Mjesec = 0, BrojUMjesecu = 0, BrojUGodini = 0;
    double PriznatiIzdatak = 0, DodatniIzdatak = 0;
    QString BrojcanaOznaka, Kolona, VrstaObracunaID;
    bool ObradaObustava = false, ObradaPoreza = false, ObradaDoprinosa = false;
};

// A wage kind of other income with what it puts into a run.
struct VrstaZarade {
    QString ID, Naziv, BrojcanaOznaka, Kolona, NacinIsplateID;
    double PriznatiIzdatak = 0, DodatniIzdatak = 0;
    bool ObracunPoreza = false, ObracunDoprinosa = false, NePorezIzOpcina = false;
};

class DrugiDohodak {
public:
    DrugiDohodak(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID() const { return ro_; }
    QString VrstaDohotkaID() const { return vrsta_; }

    // The next run: the last run's year, month, number and settings, else this month's first.
    NoviObracun Zadano(const QDate& danas = QDate::currentDate()) const;
    // One above the entity's largest number in the year over every income kind.
    int BrojUGodini(int godina) const;
    // One above the largest number of other-income runs of the entity in that month.
    int BrojUMjesecu(int godina, int mjesec) const;
    QList<VrstaZarade> VrsteZarada() const;
    VrstaZarade Vrsta(const QString& id) const;

    // The refusals of saving a run, empty when it may be saved.
    static QString ProvjeriObracun(const QString& vrstaZaradeID, const QString& kolona,
                                   const QDate& datumObracuna, int godina, int mjesec);

    // The persons the run may pay: an other-income work place of the entity on the calculation
    // date, a residence then and its municipality's rates on the payout date.
    QList<Osoba> Djelatnici(const QString& obracunID) const;
    ParametriOsobe Parametri(const QString& obracunID, const QString& djelatnikID) const;
    PostavkeObracuna Postavke(const QString& obracunID) const;

    // Saving an item: its missing contribution and deduction lines made, the deductions
    // calculated, the wage line written, the contribution lines recalculated, the group row of its
    // contributions noted; one transaction. poruka gets the warning of a municipality without code.
    bool SpremiStavku(const QString& stavkaID, QString* poruka = nullptr);

    // New items of the run for the persons of the groups that the run may pay, one per person,
    // each saved; the number made.
    int PopuniIzSkupina(const QString& obracunID, const QStringList& skupine, QString* greska = nullptr);
    // The run's items without a gross deleted; the number deleted.
    int Zavrsi(const QString& obracunID);

    // The groups of the entity and the persons a group may take (any work place in the entity).
    QList<QPair<QString, QString>> Skupine() const;
    QList<Osoba> OsobeSkupina() const;

    // The user's right to change and delete runs.
    bool PravoIzmjeneObracuna() const;

    QString Greska() const { return greska_; }

private:
    ado::TADOConnection& conn_;
    QString ro_, vrsta_;
    mutable QString greska_;
};

} // namespace payroll::drugidohodak
