#pragma once

// The payroll of one year as a card, for the whole company or one card per employee: for every
// wage kind the hours, gross and net of each month and of the year, in four groups of wage kinds
// with their totals and the year's total, then the contributions, tax, surtax, premiums, relief
// and the amount paid out month by month. The year is the runs' calculation year or the year
// they were paid in; for the calculation year 2022 the amounts of runs paid in 2023 (in euro)
// may be converted into kuna so that the year is summed in one currency. Each card is read by
// three set-based statements (wage kinds, contributions, header amounts) grouped by month.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

struct UvjetiKartice {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID, vrstaDohotkaID;
    int godina = 0;
    bool poGodiniIsplate = false;
    // The conversion box ("Preračunaj eure u kune ..."): with the calculation year 2022 it selects
    // the converted layout; not ticked, the card is marked as a check of the amounts as paid.
    bool pretvorba = true;
    bool bezPoduzetnicke = false;
    bool osjencaj = false;
    QString jedinicaID, nazivJedinice;
    // Cards of employees (key, "Ime Prezime"); empty with kartice false: the company's card.
    bool kartice = false;
    QList<std::pair<QString, QString>> djelatnici;

    // The converted layout: calculation year 2022 with the conversion box ticked.
    bool Prijelazno() const { return pretvorba && !poGodiniIsplate && godina == 2022; }
    // "KARTICA PODUZEĆA (s poduzetničkom plaćom) PREMA GODINI OBRAČUNA" and the like.
    QString NazivIzvjesca() const;
};

// One card's figures; index 0 of every array is the year, 1 to 12 the months.
using Mjeseci = std::array<double, 13>;

struct IznosiKartice {
    Mjeseci sati{}, bruto{}, neto{};
};

struct ZaradaKartice {
    QString sifra, naziv;
    bool ulaziUSatnicu = false;
    IznosiKartice iznosi;
    // The wage kind's whole name (the card prints its first 50 characters).
    QString punNaziv;
};

struct PodaciKartice {
    std::array<QList<ZaradaKartice>, 4> grupe;
    std::array<IznosiKartice, 4> ukupnoGrupe;
    IznosiKartice ukupno;
    // Contributions on pay, from pay, tax, surtax, premiums, relief, paid out.
    std::array<Mjeseci, 7> ostalo{};
};

// The figures of the cards: the company's (key "") or each employee's (by his key).
QList<PodaciKartice> ProcitajKartice(ado::TADOConnection& conn, const UvjetiKartice& u);

// The whole HTML page of the cards.
QStringList IspisKarticePoduzeca(ado::TADOConnection& conn, const UvjetiKartice& u);

} // namespace payroll::izvjestaji
