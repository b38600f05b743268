// Document amounts to the cent against a table worked out in decimal arithmetic outside the
// program (data/iznosi_dokumenata.py writes data/iznosi_dokumenata.txt).
#include "funkcije/IznosiDokumenta.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using funkcije::IznosiDokumenta;
using funkcije::IznosStope;

// Comparing whole cents keeps binary noise out of the checks: a 2.50 held as 2.4999999 still gives
// 250. llround takes halves away from zero, so negative amounts mirror positive ones.
long long centi(long double x) {
    return std::llround(x * 100);
}
long long centi(const QString& tekst) {
    return std::llround(tekst.toDouble() * 100);
}

// One document of the table, its figures kept as text until they are compared. A row of stavke
// holds three figures of the line, its VAT rate and the expected amount; a row of stope holds
// rate, base, VAT and total; ukupno holds base, VAT and total.
struct Dokument {
    QString broj;
    bool sPDVom = false;
    QList<QStringList> stavke, stope;
    QStringList ukupno;
};

QList<Dokument> ucitajTablicu() {
    QFile f(QStringLiteral(WELMO_SALES_TEST_DATA "/iznosi_dokumenata.txt"));
    // An unreadable table gives an empty list, which the caller's minimum of 50 documents turns
    // into a failure instead of a pass with nothing checked.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Dokument> dokumenti;
    for (const QByteArray& red : f.readAll().split('\n')) {
        // Skipping empty parts lets columns be padded with several spaces, and leaves a blank
        // line, such as the piece after the last newline, with no parts at all.
        const QStringList p = QString::fromLatin1(red).split(' ', Qt::SkipEmptyParts);
        if (p.isEmpty())
            continue;
        // The first letter chooses the row kind. L, S and T rows belong to the latest D row, so a
        // D must come before them: last() needs a non-empty list. Rows with another first word are
        // ignored.
        if (p[0] == "D")
            dokumenti.append({p[1], p[2] == "B", {}, {}, {}});
        else if (p[0] == "L")
            dokumenti.last().stavke.append(p.mid(1));
        else if (p[0] == "S")
            dokumenti.last().stope.append(p.mid(1));
        else if (p[0] == "T")
            dokumenti.last().ukupno = p.mid(1);
    }
    return dokumenti;
}

TEST(IznosiDokumenta, TableOfAwkwardDocumentsAgreesToTheCent) {
    const QList<Dokument> dokumenti = ucitajTablicu();
    ASSERT_GE(dokumenti.size(), 50);
    int sPDVom = 0;
    for (const Dokument& d : dokumenti) {
        SCOPED_TRACE(("document " + d.broj).toStdString());
        sPDVom += d.sPDVom;
        IznosiDokumenta iznosi;
        for (const QStringList& s : d.stavke) {
            // DodajStavku both adds the line to the document and returns its amount, so a wrong
            // line is reported by itself before it shows up in the sums.
            const long double iznos = iznosi.DodajStavku(d.sPDVom, s[3].toDouble(), s[0].toDouble(),
                                                         s[1].toDouble(), s[2].toDouble());
            EXPECT_EQ(centi(iznos), centi(s[4])) << s.join(' ').toStdString();
        }
        const QList<IznosStope> stope = iznosi.Stope();
        // Rates are compared by position, so the table must list them in the order Stope() returns
        // them. The size has to be asserted first, as the loop indexes d.stope with the same i.
        ASSERT_EQ(stope.size(), d.stope.size());
        for (int i = 0; i < stope.size(); ++i) {
            const QStringList& o = d.stope[i];
            EXPECT_EQ(centi(stope[i].stopa), centi(o[0]));
            EXPECT_EQ(centi(stope[i].osnovica), centi(o[1])) << "rate " << o[0].toStdString();
            EXPECT_EQ(centi(stope[i].pdv), centi(o[2])) << "rate " << o[0].toStdString();
            EXPECT_EQ(centi(stope[i].ukupno), centi(o[3])) << "rate " << o[0].toStdString();
        }
        EXPECT_EQ(centi(iznosi.Osnovica()), centi(d.ukupno[0]));
        EXPECT_EQ(centi(iznosi.Pdv()), centi(d.ukupno[1]));
        EXPECT_EQ(centi(iznosi.Ukupno()), centi(d.ukupno[2]));
    }
    EXPECT_GE(sPDVom, 25) << "both kinds of pricing";
    EXPECT_GE(dokumenti.size() - sPDVom, 25);
}

// A document with lines of both kinds adds them per rate; the VAT of a lone line as shown beside it.
TEST(IznosiDokumenta, MixedPricingAndTheVatOfOneLine) {
    IznosiDokumenta iznosi;
    iznosi.Dodaj(false, 25, 10.01L); // VAT 2.5025 -> 2.50
    iznosi.Dodaj(true, 25, 12.51L);  // base 10.008 -> 10.01, VAT 2.50
    iznosi.Dodaj(true, 0, 3.33L);
    const QList<IznosStope> stope = iznosi.Stope();
    // Three lines make two rates, and the 0 % row comes first although it was added last.
    ASSERT_EQ(stope.size(), 2);
    EXPECT_EQ(centi(stope[0].ukupno), 333);
    EXPECT_EQ(centi(stope[0].pdv), 0);
    // The net line and the retail line each give a base of 10.01 and VAT of 2.50, hence 20.02 and
    // 5.00; with the 3.33 the document comes to 28.35.
    EXPECT_EQ(centi(stope[1].osnovica), 2002);
    EXPECT_EQ(centi(stope[1].pdv), 500);
    EXPECT_EQ(centi(iznosi.Ukupno()), 2835);
    struct {
        bool sPDVom;
        long double stopa, iznos;
        long long pdv;
    } const slucajevi[] = {
        {false, 25, 7.33L, 183},                           // 1.8325
        {false, 13, 0.5L, 7},                              // 0.065 away from zero
        {false, 25, -7.33L, -183}, {true, 25, 9.16L, 183}, // 9.16 / 1.25 = 7.328 -> 7.33
        {true, 5, 0.21L, 1},                               // 0.2 base
        {true, 0, 4.44L, 0},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(centi(IznosiDokumenta::PdvStavke(s.sPDVom, s.stopa, s.iznos)), s.pdv)
            << static_cast<double>(s.iznos) << " at " << static_cast<double>(s.stopa);
}

// The pieces the e-invoice and the stored lines use, each at a half cent or a binary-fraction
// trap (worked by hand: 3 x 1.015 = 3.045 and 0.7 x 5 % = 0.035 round up).
TEST(IznosiDokumenta, PiecesOfTheRuleAtTheirRoundingSteps) {
    using Korak = long double (*)(long double, long double, long double);
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // Korak and sit in one table. Those wrapping a two-argument function ignore the third value.
    const Korak linija = [](long double q, long double c, long double d) {
        return IznosiDokumenta::IznosStavkeSPopustom(q, c, d);
    };
    const Korak osnovica = [](long double s, long double b, long double) {
        return IznosiDokumenta::OsnovicaIzBruta(s, b);
    };
    const Korak pdv = [](long double s, long double o, long double) {
        return IznosiDokumenta::PdvNaOsnovicu(s, o);
    };
    // From a stored amount with VAT back to the net one: 0.41 / 1.25 = 0.328 -> 0.33. At 25 % a
    // net 0.33 stores as 0.41 and 0.34 as 0.43, so 0.42 lies between two possible lines and still
    // has to give 0.34.
    const Korak bezPdva = [](long double s, long double i, long double) {
        return IznosiDokumenta::IznosBezPdva(s, i);
    };
    // The amount comes first and the percentage second, the reverse of the VAT steps above, where
    // the rate leads.
    const Korak popust = [](long double o, long double p, long double) {
        return IznosiDokumenta::PopustNaRed(o, p);
    };
    struct {
        const char* naziv;
        Korak f;
        long double a, b, c;
        long long centi;
    } const slucajevi[] = {
        {"line 3 x 1.015", linija, 3, 1.015L, 0, 305},
        {"line 0.333 x 1.005", linija, 0.333L, 1.005L, 0, 33},
        {"line 1 x 10 less 0.005", linija, 1, 10, 0.005L, 1000},
        {"line -2 x 1.005", linija, -2, 1.005L, 0, -201},
        {"base of 0.83 at 25", osnovica, 25, 0.83L, 0, 66},
        {"base of 0.10 at 25", osnovica, 25, 0.10L, 0, 8},
        {"VAT of 0.70 at 5", pdv, 5, 0.70L, 0, 4},
        {"VAT of 0.66 at 25", pdv, 25, 0.66L, 0, 17},
        {"stored 0.41 at 25", bezPdva, 25, 0.41L, 0, 33},
        {"stored 0.83 at 25", bezPdva, 25, 0.83L, 0, 66},
        {"stored 0.42 at 25, no line gives it", bezPdva, 25, 0.42L, 0, 34},
        {"discount 10 % of 90.91", popust, 90.91L, 10, 0, 909},
        {"discount 10 % of 0.05 (a half cent)", popust, 0.05L, 10, 0, 1},
        {"discount 2 % of -3.78", popust, -3.78L, 2, 0, -8},
        {"discount 33.33 % of 1.50", popust, 1.5L, 33.33L, 0, 50},
        {"discount 0.000001 % of 1000000.00", popust, 1000000, 0.000001L, 0, 1},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(centi(c.f(c.a, c.b, c.c)), c.centi) << c.naziv;

    // Two stored lines of 0.33 + 0.08 VAT each and a retail line of 0.83, all at 25 %: the VAT is
    // taken once per kind on the sums, 0.66 x 25 % = 0.165 -> 0.17 and 0.83 - 0.66.
    IznosiDokumenta iznosi;
    // The amount passed includes VAT even for the kind priced without it; each 0.41 is first taken
    // back to 0.33.
    iznosi.DodajSpremljenu(false, 25, 0.41L);
    iznosi.DodajSpremljenu(false, 25, 0.41L);
    iznosi.DodajSpremljenu(true, 25, 0.83L);
    const QList<IznosStope> stope = iznosi.Stope();
    ASSERT_EQ(stope.size(), 1);
    EXPECT_EQ(centi(stope[0].osnovica), 132);
    // VAT on the joint base would be 1.32 x 25 % = 0.33, so 0.34 shows that the two kinds are
    // rounded apart. The total of 1.66 is therefore a cent above the 1.65 of the stored lines.
    EXPECT_EQ(centi(stope[0].pdv), 34);
    EXPECT_EQ(centi(iznosi.Ukupno()), 166);
}

// Lines with a consumption tax, worked by hand: per pair of rates the gross, its base
// round(gross / (1 + (VAT + tax) / 100)), the tax round(base x tax / 100), the VAT the rest.
TEST(IznosiDokumenta, ConsumptionTaxLinesSplitTheirGrossPerPairOfRates) {
    // 1.07 / 1.28 = 0.8359 -> 0.84; 0.84 x 3 % = 0.0252 -> 0.03; VAT 1.07 - 0.84 - 0.03 = 0.20.
    IznosiDokumenta jedna;
    jedna.DodajSPorezomNaPotrosnju(25, 3, 1.07L);
    ASSERT_EQ(jedna.Stope().size(), 1);
    EXPECT_EQ(centi(jedna.Stope()[0].osnovica), 84);
    // VAT as the rest keeps the three parts equal to the gross. Worked out directly, 0.84 x 25 % =
    // 0.21 would make them 1.08.
    EXPECT_EQ(centi(jedna.Stope()[0].pdv), 20);
    EXPECT_EQ(centi(jedna.OsnovicaPnp()), 84);
    EXPECT_EQ(centi(jedna.Pnp()), 3);
    EXPECT_EQ(centi(jedna.Ukupno()), 107);

    // With a retail line of the same VAT rate and a pair of another:
    // 25 % retail 10.00: base 8.00, VAT 2.00;
    // 25 % + 3 %: 1.07 + 3.31 = 4.38, base 4.38 / 1.28 = 3.4219 -> 3.42, tax 0.1026 -> 0.10, VAT 0.86;
    // 13 % + 3 %: 5.00 / 1.16 = 4.3103 -> 4.31, tax 0.1293 -> 0.13, VAT 0.56.
    IznosiDokumenta iznosi;
    iznosi.Dodaj(true, 25, 10);
    iznosi.DodajSPorezomNaPotrosnju(25, 3, 1.07L);
    iznosi.DodajSPorezomNaPotrosnju(25, 3, 3.31L);
    iznosi.DodajSPorezomNaPotrosnju(13, 3, 5);
    const QList<IznosStope> stope = iznosi.Stope();
    ASSERT_EQ(stope.size(), 2);
    EXPECT_EQ(centi(stope[0].stopa), 1300);
    EXPECT_EQ(centi(stope[0].osnovica), 431);
    EXPECT_EQ(centi(stope[0].pdv), 56);
    // A rate's total is its base and VAT without the consumption tax: 5.00 - 0.13 = 4.87.
    EXPECT_EQ(centi(stope[0].ukupno), 487);
    // 8.00 + 3.42. Splitting the two taxed lines one by one would give 0.84 + 2.59 = 3.43, so
    // their gross has to be summed before the division.
    EXPECT_EQ(centi(stope[1].osnovica), 1142);
    EXPECT_EQ(centi(stope[1].pdv), 286);
    EXPECT_EQ(centi(stope[1].ukupno), 1428);
    // Just the taxed pairs count here, 3.42 + 4.31; the retail line's 8.00 stays out.
    EXPECT_EQ(centi(iznosi.OsnovicaPnp()), 773);
    EXPECT_EQ(centi(iznosi.Pnp()), 23);
    EXPECT_EQ(centi(iznosi.Osnovica()), 1573);
    EXPECT_EQ(centi(iznosi.Pdv()), 342);
    // Every cent of the lines: 10 + 1.07 + 3.31 + 5.
    EXPECT_EQ(centi(iznosi.Ukupno()), 1938);
}

} // namespace
