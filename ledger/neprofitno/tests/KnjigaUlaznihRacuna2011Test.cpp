// The book of received invoices (2011 layout) of a non-profit body in the VAT system, as its
// bookkeeper prints it for March 2025 after posting four supplier invoices (each voucher: 4244 D
// base, 1291 D VAT, 2321 P total to the supplier; the book row entered through the item's URA
// dialog) and paying one in half. Worked by hand, all at 25 %:
//
//   U1 15.1. Dobavljač Jedan  250,00 = 200,00 + 50,00   (before the period: "DONOS")
//   U2 10.3. Dobavljač Jedan 1250,00 = 1000,00 + 250,00 (paid 625,00 on 20.3., matched: q = 0,5)
//   U3 12.3. Dobavljač Dva    500,00 = 400,00 + 100,00
//   U4 14.3. Dobavljač Dva    100,00 = 80,00 + 20,00
//
// Printed columns (only 25 % has a base in March): Neoporezivo | 0 % | 25 % | total | "Ukupno" of
// the input VAT | 25 % deductible | 25 % not deductible.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace neprofitnotest;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

class KnjigaURA2011 : public IzvjestajNeprofitnog {
protected:
    QString jedan, dva, u2;
    std::unique_ptr<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV> forma;

    StavkaTemeljnice st(const char* konto, const char* d, const char* p, const QString& partner = {}) {
        return {nkonto(QString::fromLatin1(konto)),
                partner,
                {},
                {},
                QStringLiteral("Račun"),
                QString::fromLatin1(d),
                QString::fromLatin1(p)};
    }
    QString stavka(const QString& zaglavlje, int rb) {
        return skalar(knjigovodja(), "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " +
                                         kljuc(zaglavlje) + " AND RedniBroj = " + QString::number(rb));
    }
    // A supplier's invoice posted and entered into the book through its dialog as proposed.
    QString ulazni(QDate datum, const QString& dobavljac, const char* osnovica, const char* pdv,
                   const char* ukupno, const char* broj) {
        const QString z = ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {ro,
             ndokument("Ulazni računi"),
             0,
             datum,
             {st("4244", osnovica, "0"), st("1291", pdv, "0"), st("2321", "0", ukupno, dobavljac)}});
        seam.onDialog([&](QDialog& d) {
            d.show();
            auto& k = dynamic_cast<ledger::pdv::TfrmKnjigaPDV&>(d);
            upisi(k.edtBrojRacuna, QString::fromLatin1(broj));
            k.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
        EXPECT_TRUE(knjigepdvtest::otvoriKnjiguStavke("TfrmNeprofitnoURA", stavka(z, 3)));
        EXPECT_EQ(skalar(knjigovodja(),
                         "SELECT count(*) FROM NeprofitnoURA WHERE StavkaID = " + kljuc(stavka(z, 3))),
                  "1")
            << seam.lastText().toStdString();
        return z;
    }

    void SetUp() override {
        knjigovodja();
        static int n = 0;
        const QString oznaka =
            QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
        Pripremi("Udruga URA " + oznaka);
        vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + kljuc(ro));
        const QString posta = skalar(vlasnik(), "INSERT INTO Poste (Broj, Naziv) VALUES ('U" + oznaka +
                                                    "', 'Velika Gorica') RETURNING ID");
        jedan = skalar(vlasnik(),
                       "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, MaticniBroj, PostaID) VALUES "
                       "('Dobavljač Jedan d.o.o. " +
                           oznaka + "', '12345678903', '0123456', " + kljuc(posta) + ") RETURNING ID");
        dva = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač Dva  " + oznaka +
                                    "') RETURNING ID");
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31'");
        ulazni({2025, 1, 15}, jedan, "200", "50", "250", "U-1");
        u2 = ulazni({2025, 3, 10}, jedan, "1000", "250", "1250", "U-2");
        ulazni({2025, 3, 12}, dva, "400", "100", "500", "U-3");
        ulazni({2025, 3, 14}, dva, "80", "20", "100", "U-4");
        const QString izvod = ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro,
                            ndokument("Bankovni izvod"),
                            0,
                            {2025, 3, 20},
                            {st("2321", "625", "0", jedan), st("1111", "0", "625")}});
        ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), stavka(u2, 3), stavka(izvod, 1),
                              *rtl::Currency::parse("625"), rtl::Currency());
        forma = Forma<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
            "TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201101");
        ASSERT_TRUE(forma);
        forma->leKnjiga->setText("Knjiga ulaznih računa");
        forma->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
        forma->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
        // Five rows a portrait page, less three for the rates' heading: two on the first page,
        // eight on the next.
        forma->edtIspisPortretBrojStavki->setText("5");
    }
    void TearDown() override {
        forma.reset();
        IzvjestajNeprofitnog::TearDown();
    }
    QString stranica() {
        seam.clear();
        forma->btnPrikazi->click();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << p.text.toStdString();
        return Stranica();
    }
    // The table's rows as printed, its cells by "|", a line break inside a cell as " / ".
    static QStringList tijelo(QString html) {
        html = html.mid(html.indexOf("<thead")).replace("<br>", " / ");
        html.replace("<tr style=\"page-break-after: always\">", "<tr>[prijelom]");
        QStringList t;
        static const QRegularExpression red("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression celija("<td[^>]*>(.*?)</td>",
                                               QRegularExpression::DotMatchesEverythingOption);
        for (auto m = red.globalMatch(html); m.hasNext();) {
            const QString unutra = m.next().captured(1);
            if (unutra.contains("<th"))
                continue;
            QStringList c;
            for (auto n = celija.globalMatch(unutra); n.hasNext();)
                c << n.next().captured(1).replace("&nbsp;", " ").trimmed();
            t << (unutra.startsWith("[prijelom]") ? "[prijelom] " : "") + c.join("|");
        }
        return t;
    }
};

// "Plaćeni" (the default): U2's payment halves every amount; the first page closes after the
// payment row with both carry-over rows and the page break, the rest fits the second page.
TEST_F(KnjigaURA2011, ThePaidBookWithItsPageAndPaidSums) {
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Knjiga ulaznih računa (v.2011.01)");
    const QString html = stranica();
    const QStringList ocekivano = {
        "DONOS|0,00|0,00|200,00|250,00|50,00|50,00|0,00",
        "DONOS PLAĆENI|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
        "2-3|Račun / URA 2|10.03.2025.|Dobavljač Jedan / Velika Gorica|12345678903  / "
        "0123456|0,00|0,00|1.000,00|1.250,00|"
        "250,00|250,00|0,00",
        "PLAĆENO:|/|20.03.2025.; BI; 1|0,00|0,00|500,00|625,00|125,00|125,00|0,00",
        "Za prijenos:|0,00|0,00|1.200,00|1.500,00|300,00|300,00|0,00",
        "[prijelom] Za prijenos plaćeni:|0,00|0,00|500,00|625,00|125,00|125,00|0,00",
        "3-3|Račun / URA 3|12.03.2025.|Dobavljač Dva /|/|0,00|0,00|400,00|500,00|100,00|100,00|0,00",
        "4-3|Račun / URA 4|14.03.2025.|Dobavljač Dva /|/|0,00|0,00|80,00|100,00|20,00|20,00|0,00",
        "U periodu:|0,00|0,00|1.480,00|1.850,00|370,00|370,00|0,00",
        "Plaćeno u periodu:|0,00|0,00|500,00|625,00|125,00|125,00|0,00",
        "Ukupno:|0,00|0,00|1.680,00|2.100,00|420,00|420,00|0,00",
        "Ukupno plaćeno:|0,00|0,00|500,00|625,00|125,00|125,00|0,00",
    };
    EXPECT_EQ(tijelo(html).join("\n").toStdString(), ocekivano.join("\n").toStdString());
    // The supplier's cell, the heading over one rate, the sum cells that may wrap.
    EXPECT_TRUE(html.contains("<td class=\"cell\" style=\"\">Dobavljač Jedan<br>Velika Gorica&nbsp;</td>"));
    EXPECT_TRUE(html.contains("<td class=\"cell\" style=\"\">12345678903&nbsp;<br>0123456&nbsp;</td>"));
    EXPECT_TRUE(
        html.contains("<th class=\"cell\" style=\"text-align: center; border-bottom: 1px solid gray; "
                      "border-right: 1px solid gray\" colspan=\"7\">DOBAVLJAČ (ISPORUČITELJ DOBARA ILI "
                      "USLUGA)</th>"));
    EXPECT_TRUE(html.contains("<td class=\"sum\" style=\"text-align: right\">1.480,00</td>"));
    EXPECT_TRUE(html.contains("<td class=\"sum\" style=\"background: #F0F0F0; text-align: right; border: "
                              "none\">625,00</td>"));
    // The carry-over after the payment row: its label's style before the span, amounts that may wrap.
    EXPECT_TRUE(html.contains("<tr><td class=\"sum\" style=\"text-align: left\" colspan=\"5\">Za "
                              "prijenos:</td><td class=\"sum\" style=\"text-align: right\">0,00</td>"));
    EXPECT_TRUE(html.contains("<tr style=\"page-break-after: always\"><td class=\"sum\" style=\"border: "
                              "none; text-align: left\" colspan=\"5\">Za prijenos plaćeni:</td><td "
                              "class=\"sum\" style=\"border: none; text-align: right\">0,00</td>"));
    EXPECT_TRUE(html.contains("th.cell { padding: 1mm }"));
    EXPECT_TRUE(html.contains("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
}

// "Neplaćeni": U2 is paid in the period and left out; the unpaid book's heading takes one more row
// (one row on the first page), so the page breaks after U3 with the running sums.
TEST_F(KnjigaURA2011, TheUnpaidBookBreaksItsPageAfterTheFirstInvoice) {
    forma->rbNeplaceni->setChecked(true);
    const QString html = stranica();
    const QStringList ocekivano = {
        "DONOS|0,00|0,00|200,00|250,00|50,00|50,00|0,00",
        "3-3|Račun / URA 3|12.03.2025.|Dobavljač Dva /|/|0,00|0,00|400,00|500,00|100,00|100,00|0,00",
        "[prijelom] Za prijenos:|0,00|0,00|600,00|750,00|150,00|150,00|0,00",
        "4-3|Račun / URA 4|14.03.2025.|Dobavljač Dva /|/|0,00|0,00|80,00|100,00|20,00|20,00|0,00",
        "U periodu:|0,00|0,00|480,00|600,00|120,00|120,00|0,00",
        "Ukupno:|0,00|0,00|680,00|850,00|170,00|170,00|0,00",
    };
    EXPECT_EQ(tijelo(html).join("\n").toStdString(), ocekivano.join("\n").toStdString());
    EXPECT_TRUE(html.contains("<tr><td colspan=\"2\"><b>Neplaćeni računi</b></td></tr>"));
    EXPECT_TRUE(html.contains(">Nadnevak<br>Valuta</th>"));
}

} // namespace
