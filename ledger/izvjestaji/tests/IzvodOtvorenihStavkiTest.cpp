// The statement of open items on the fixture of FiksturaPocetnogPlana.h (the shipped chart)
// against the table worked by hand: one statement per partner on its own page, the open items, sums and
// balances, the side the balance favours, a closed partner's empty statement, the marking, one partner.
#include "ledger/izvjestaji/IzvodOtvorenihStavki.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

#include <algorithm>

using namespace izvjestajitest;
using ledger::izvjestaji::IzvodOtvorenihStavki;

namespace {

class IzvodTest : public FiksturaPlana {};

TEST_F(IzvodTest, EachPartnersStatementWithItsOpenItemsSumsAndBalance) {
    IzvodOtvorenihStavki izvod;
    Filteri f = filteri();
    f.Opcije["rbOznakaOpomena"] = true;
    const QString html = stranica(izvod, f);
    const QStringList r = redovi(html);
    EXPECT_EQ(html.count("page-break-before: always"), 2);
    EXPECT_EQ(html.count("<b>O P O M E N A</b>"), 3);
    EXPECT_EQ(html.count("Izvod otvorenih stavki</b>"), 3);
    // Alfa: the invoice open by 400,00; the payment closed and not listed; one account, no account sums.
    EXPECT_TRUE(r.contains("15.01.2026.|" +
                           skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem)) +
                           "|15.01.2026.|1|14.02.2026.|Račun 1|1.000,00|0,00|400,00|0,00"));
    EXPECT_FALSE(html.contains("Uplata Alfa"));
    EXPECT_TRUE(html.contains("<p> <b> &nbsp; Saldo &nbsp;400,00</b>&nbsp; U našu korist</p>"));
    // Beta: all closed, still a statement with its account row and zero sums, no favour.
    EXPECT_TRUE(html.contains("<p> <b> &nbsp; Saldo &nbsp;0,00</b></p>"));
    EXPECT_EQ(r.count("|0,00|0,00|0,00|0,00"), 2);
    // Gama: 750,00 open debit, 300,00 open credit.
    EXPECT_TRUE(r.contains("|750,00|300,00|750,00|300,00"));
    EXPECT_TRUE(r.contains("|450,00|0,00|450,00|0,00"));
    EXPECT_TRUE(html.contains("<p> <b> &nbsp; Saldo &nbsp;450,00</b>&nbsp; U našu korist</p>"));
    EXPECT_EQ(html.count("Konto: 1200 Kupci u zemlji"), 2);
    EXPECT_EQ(html.count("Konto: 2200 Dobavljači u zemlji"), 1);
    // Without a parameter block in the entity's header.
    EXPECT_FALSE(html.contains("<h1>"));
}

TEST_F(IzvodTest, OnePartnersLinesStandInTheParametersAndTheRateRowFollowsAnItem) {
    conn.Execute("UPDATE PoslovniPartneri SET Adresa = 'Ring 1', PorezniBroj = '12345678901', Telefon = "
                 "'01 234 567' WHERE ID = " +
                 sql(gama));
    IzvodOtvorenihStavki izvod;
    Filteri f = filteri();
    f.PartnerID = gama;
    uDolarima(f);
    f.IspisTecaja = true;
    const QString html = stranica(izvod, f);
    const QString parametri = html.left(html.indexOf("<div>&nbsp;</div>"));
    EXPECT_TRUE(parametri.contains("<tr><td><b>Poslovni partner:</b></td><td>" +
                                   skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(gama)) +
                                   "</td></tr><tr><td>&nbsp;</td><td>Ring 1  </td></tr><tr><td>&nbsp;</td>"
                                   "<td>OIB: 12345678901 </td></tr><tr><td>&nbsp;</td><td> Telefon: 01 234 "
                                   "567</td></tr>"))
        << parametri.toStdString();
    // The statement converts at the day's rate only: Gama's invoice at the rate of 1.1. (0,90),
    // not its book's 0,75: 750 / 0,90 = 833,33; its payment at the rate of 1.11. (0,80).
    const QStringList r = redovi(html);
    EXPECT_TRUE(r.contains("|Dugovni: 750,00 EUR  Tečaj: 0.9")) << r.join("\n").toStdString();
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const QString& x) {
        return x.endsWith("|Račun Gama|833,33|0,00|833,33|0,00");
    })) << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains("|Potražni: 300,00 EUR  Tečaj: 0.8")) << r.join("\n").toStdString();
}

TEST_F(IzvodTest, OnePartnerIsOneStatementUnderTheEntitysHeader) {
    IzvodOtvorenihStavki izvod;
    Filteri f = filteri();
    f.PartnerID = gama;
    f.PartnerNaziv = skalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(gama));
    const QString html = stranica(izvod, f);
    EXPECT_TRUE(html.contains("<h1>Financijsko knjigovodstvo: Izvod otvorenih stavki</h1>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Poslovni partner:</b></td><td>" + f.PartnerNaziv + "</td></tr>"));
    EXPECT_FALSE(html.contains("page-break-before"));
    EXPECT_TRUE(html.contains("Saldo &nbsp;450,00</b>&nbsp; U našu korist"));
    // A credit larger than the debit favours the partner.
    ASSERT_EQ(izvodBanke(QDate(2026, 12, 15),
                         {{"1200", "0", "1000", gama, "Preplata"}, {"1000", "1000", "0", {}, "Preplata"}})
                  .size(),
              2);
    EXPECT_TRUE(stranica(izvod, f).contains("Saldo &nbsp;550,00</b>&nbsp; U vašu korist"));
    EXPECT_EQ(izvod.Primatelj(), "");
}

} // namespace
