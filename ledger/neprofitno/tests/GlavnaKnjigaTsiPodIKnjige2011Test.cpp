// The general ledger's TSI-POD and its invoice books of the 2011 layout as the bookkeeper fills and
// prints them, the vouchers posted through the journal's posting routine and the payments matched
// through the matching functions. Worked by hand:
//   2024  10.2. fees           1000 D 500,00 / 7500 P 500,00
//   2025  10.2. fees           1000 D 800,40 / 7500 P 800,40
//          5.3. telephone      4100 D 120,00 / 1000 P 120,00
//         10.4. fees           1000 D 1.000,00 / 7500 P 1.000,00 (after the quarter)
// TSI-POD (AopOznakaTromjesecna of the general chart) for 1.1.-31.3.2025: 7500 -> 06 credit,
// 4100 -> 10 debit, 1000 -> 26 debit balance:
//   06 07 500 | 800 (800,40 cut); 10 0 | 120; 18 " " | 120; 26 0 (no opening voucher) | 680
//   (800,40 - 120,00 cut); 21 " " | " ".
// The books of March 2025: A-1 (10.3., 125,00: 25 % base 100,00, VAT 25,00) paid on 20.3.,
// B-1 (12.3., 250,00: 200,00 and 50,00) unpaid; the supplier's D-1 (15.3., 100,00: 80,00 and 20,00).
#include "framework/TKWDateEdit.h"
#include "framework/TfrmLookupForm.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazac.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazacKonta.h"
#include "ledger/neprofitno/tests/NeprofitniObrazac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace neprofitnotest;
using namespace ledger::neprofitno;

namespace {

QString fkonto(const char* broj) {
    return skalar(vlasnik(), QStringLiteral("SELECT ID FROM KontniPlan WHERE Konto = '%1'").arg(broj));
}

QString fdokument(const char* naziv) {
    return skalar(
        vlasnik(),
        QStringLiteral("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = '%1'").arg(naziv));
}

class GlavnaKnjiga : public ObrazacNeprofitnog {
protected:
    struct StavkaGK {
        const char *konto, *dug, *pot;
        QString partner;
    };
    // The voucher posted in the general ledger; its items' keys in order.
    QStringList knjiziGK(const char* dokument, QDate datum, std::initializer_list<StavkaGK> stavke) {
        std::vector<StavkaTemeljnice> s;
        for (const StavkaGK& x : stavke)
            s.push_back({fkonto(x.konto),
                         x.partner,
                         {},
                         {},
                         QStringLiteral("Stavka"),
                         QString::fromLatin1(x.dug),
                         QString::fromLatin1(x.pot)});
        const QString z =
            Proknjizi(knjigovodja(), {ro, fdokument(dokument), 0, datum, s}, ledger::Financijsko());
        QStringList id;
        for (int i = 1; i <= int(stavke.size()); ++i)
            id << skalar(vlasnik(), "SELECT ID FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(z) +
                                        " AND RedniBroj = " + QString::number(i));
        return id;
    }
    // The VAT-book row of an item, as the bookkeeper's entry dialog saves it.
    void knjigaPDV(const char* tablica, const QString& stavka, const char* knjiga, const QString& broj,
                   QDate datum, const QString& stupci, const QString& iznosi) {
        knjigovodja().Execute(
            QStringLiteral("INSERT INTO %1 (StavkaID, KnjigaID, %2, DatumDokumenta, DatumValute, "
                           "%3) VALUES (%4, (SELECT ID FROM PorezneKnjige WHERE Naziv = '%5'), "
                           "'%6', '%7', '%8', %9)")
                .arg(QLatin1String(tablica),
                     QLatin1String(QByteArray(tablica).endsWith("URA") ? "BrojUlaznogRacuna"
                                                                       : "BrojIzlaznogRacuna"),
                     stupci, kljuc(stavka), QString::fromUtf8(knjiga), broj, datum.toString(Qt::ISODate),
                     datum.addDays(15).toString(Qt::ISODate), iznosi));
    }

    void SetUp() override {
        static int n = 0;
        Pripremi("Poduzetnik GK " + QString::number(++n) + "-" +
                 QString::number(QCoreApplication::applicationPid()));
        // The bookkeeper's rights in the general ledger, given by the administrator.
        const QString uid =
            skalar(vlasnik(), "SELECT uid FROM sysusers WHERE login = '" + ledgertest::knjigovodja() + "'");
        vlasnik().Execute(
            "DELETE FROM PravaModuli WHERE UserID = " + uid +
            " AND ModulID IN (SELECT ID FROM Moduli WHERE Naziv = 'Financijsko knjigovodstvo')");
        vlasnik().Execute("INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, "
                          "Brisanje) SELECT " +
                          uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = 'Financijsko knjigovodstvo'");
        postavke(knjigovodja(), "FinancijskoPostavke",
                 "KnjizenjeOdDatuma = '2024-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2025-03-01', PrikazDoDatuma = '2025-03-31'");
    }
};

} // namespace

TEST_F(GlavnaKnjiga, TsiPodIsFilledFromThePostedYearOverTheGeneralChart) {
    knjiziGK("Temeljnica", {2024, 2, 10}, {{"1000", "500", "0", {}}, {"7500", "0", "500", {}}});
    knjiziGK("Temeljnica", {2025, 2, 10}, {{"1000", "800.40", "0", {}}, {"7500", "0", "800.40", {}}});
    knjiziGK("Temeljnica", {2025, 3, 5}, {{"4100", "120", "0", {}}, {"1000", "0", "120", {}}});
    knjiziGK("Temeljnica", {2025, 4, 10}, {{"1000", "1000", "0", {}}, {"7500", "0", "1000", {}}});
    // One chart for every entity: its TSI-POD column cleared, then mapped as the dialog maps.
    vlasnik().Execute("UPDATE KontniPlan SET AopOznakaTromjesecna = NULL");
    const OpisObrasca& t = ObrazacTSIPODFinancijsko();
    for (const auto& [aop, konto, d, p, s] :
         {std::tuple{"06", "7500", false, true, false}, std::tuple{"10", "4100", true, false, false},
          std::tuple{"26", "1000", true, false, true}}) {
        MapiranjeObrasca m(knjigovodja(), t, QString::fromLatin1(aop));
        EXPECT_EQ(m.Dodaj(fkonto(konto), d, p, s), QString()) << aop;
    }
    EXPECT_EQ(skalar(vlasnik(), "SELECT AopOznakaTromjesecna FROM KontniPlan WHERE Konto = '7500'"), "06");
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM NeprofitnoKontniPlan WHERE AopOznakaTromjesecna = '06' "
                                "AND Konto = '7500'"),
              "0");

    // The entity's street and place without a post office.
    vlasnik().Execute("UPDATE RadneOrganizacije SET Adresa = 'Vukovarska', Adresa_KucniBroj = '12', "
                      "Adresa_DodatakKucnomBroju = NULL, Mjesto = 'Split', PostaID = NULL WHERE ID = " +
                      kljuc(ro));
    auto f = Forma<TfrmNeprofitnoIspisObrazac>("TfrmFinancijskoIspisObrazacTSIPOD");
    ASSERT_TRUE(f);
    f->FormShow();
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Obrazac TSI-POD");
    EXPECT_EQ(f->Edit("edtAdresa")->text(), "Vukovarska 12, Split") << "no comma for the missing post office";
    // Every position's name is shown whole: a long one wraps in a row tall enough for it.
    int omotano = 0;
    for (QLabel* l : f->findChildren<QLabel*>(QRegularExpression("^labAOP"))) {
        const QRect potrebno = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000),
                                                             l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
        EXPECT_LE(potrebno.width(), l->width()) << l->text().toStdString();
        EXPECT_LE(potrebno.height(), l->height()) << l->text().toStdString();
        omotano += potrebno.height() > l->fontMetrics().height();
    }
    EXPECT_GE(omotano, 2) << "the names of the own products' use and of the business lease";
    f->edtGodina->setText(QStringLiteral("2025"));
    f->edtDatumDoGodina->setText(QStringLiteral("2025"));
    f->cbRazdoblje->setCurrentIndex(0);
    f->btnUcitaj->click();
    const struct {
        int red;
        const char *a, *b;
    } ocekivano[] = {{6, "500", "800"}, {7, "500", "800"}, {10, "0", "120"}, {18, " ", "120"},
                     {26, "0", "680"},  {21, " ", " "},    {1, "0", "0"}};
    for (const auto& r : ocekivano) {
        EXPECT_EQ(f->Edit("edtAOP" + t.Broj(r.red) + "a")->text(), QString::fromLatin1(r.a)) << r.red;
        EXPECT_EQ(f->Edit("edtAOP" + t.Broj(r.red) + "b")->text(), QString::fromLatin1(r.b)) << r.red;
    }

    // The mapping dialog of a position lists the general chart's accounts of the position.
    {
        TfrmNeprofitnoIspisObrazacKonta dlg(f.get(), t, QStringLiteral("06"), QDate(2025, 1, 1),
                                            QDate(2025, 3, 31));
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), "Financijsko knjigovodstvo - Obrazac TSI-POD - Konta - AOP: 06");
        MapiranjeObrasca m(knjigovodja(), t, QStringLiteral("06"));
        const auto dodijeljena = m.Dodijeljena();
        ASSERT_EQ(dodijeljena.size(), 1u);
        EXPECT_EQ(dodijeljena.front().konto, "7500");
    }

    seam.clear();
    f->btnPrikazi->click();
    const QString html = Stranica();
    for (const char* tekst : {"<title>FINANCIJSKO KNJIGOVODSTVO - OBRAZAC TSI-POD</title>",
                              "od 01.01.2025. do 31.03.2025. godine", "FINANCIJSKA AGENCIJA"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(tekst))) << tekst;
}

// The books of March 2025 in the 2011 layout: all issued invoices with their sums, "Plaćeni" with
// the payment of A-1 and the paid sums; the received invoice in its own book.
TEST_F(GlavnaKnjiga, TheInvoiceBooksOf2011AreTheGeneralLedgersOwn) {
    const QString kupac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                                            "('Kupac GK', 0) RETURNING ID");
    const QString dobavljac =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                          "('Dobavljač GK', 0) RETURNING ID");
    const QStringList a =
        knjiziGK("Izlazni računi", {2025, 3, 10},
                 {{"1200", "125", "0", kupac}, {"7500", "0", "100", {}}, {"2400", "0", "25", {}}});
    knjigaPDV("FinancijskoIRA", a[0], "Knjiga izlaznih računa", "A-1", {2025, 3, 10},
              "Osnovica25, Porez25, UkupanIznos", "100, 25, 125");
    const QStringList b =
        knjiziGK("Izlazni računi", {2025, 3, 12},
                 {{"1200", "250", "0", kupac}, {"7500", "0", "200", {}}, {"2400", "0", "50", {}}});
    knjigaPDV("FinancijskoIRA", b[0], "Knjiga izlaznih računa", "B-1", {2025, 3, 12},
              "Osnovica25, Porez25, UkupanIznos", "200, 50, 250");
    const QStringList izvod =
        knjiziGK("Bankovni izvod", {2025, 3, 20}, {{"1000", "125", "0", {}}, {"1200", "0", "125", kupac}});
    ledger::knjizenje::ZatvoriStavke(knjigovodja(), izvod[1], a[0], rtl::Currency::fromInt(125), {});
    const QStringList d =
        knjiziGK("Ulazni računi", {2025, 3, 15},
                 {{"4100", "80", "0", {}}, {"1400", "20", "0", {}}, {"2200", "0", "100", dobavljac}});
    knjigaPDV("FinancijskoURA", d[2], "Knjiga ulaznih računa", "D-1", {2025, 3, 15},
              "Osnovica25, Pretporez25MSO, UkupniIznos", "80, 20, 100");

    auto ira = Forma<TfrmNeprofitnoIspisKnjigaPDV>("TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(ira);
    ira->FormShow();
    EXPECT_EQ(ira->windowTitle(), "Financijsko knjigovodstvo - Knjiga izlaznih računa (_v.2011.01)");
    // A typed name of no book chooses none.
    ira->leKnjiga->setText("Knjiga nepostojeća");
    seam.clear();
    ira->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali knjigu IRA.");
    ira->leKnjiga->setText("Knjiga izlaznih računa");
    ira->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    ira->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    ira->rbSvi->setChecked(true);
    ira->rbRedniBrojAutomatski->setChecked(true);
    ira->cbIspisKolonaPoreza->setChecked(false);
    ira->btnPrikazi->click();
    // The general ledger's own head texts of the issued-invoice book.
    {
        const QString html = Stranica();
        for (const char* glava : {"rowspan=\"3\">Rbr</th>", "rowspan=\"3\">Ne podl<br>oporez.</th>",
                                  "colspan=\"3\">OSLOBOĐENO</th>", "rowspan=\"2\">OIB<br>MB / MBG)</th>",
                                  "rowspan=\"2\">Tuzem</th>"})
            EXPECT_TRUE(html.contains(QString::fromUtf8(glava))) << glava;
    }
    // Columns: total, not taxable, export, domestic, other, 0 %, 10 %, 5 %, 23 %, 25 % (base, VAT).
    const QString nule = "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00";
    QStringList r = redovi(Stranica());
    auto redak = [&r](const QString& pocetak) {
        QStringList n;
        for (const QString& x : r)
            if (x.startsWith(pocetak))
                n << x;
        return n.join('\n');
    };
    EXPECT_EQ(redak("1|A-1|"), "1|A-1|10.03.2025.|Kupac GK||125,00|" + nule + "|100,00|25,00");
    EXPECT_EQ(redak("2|B-1|"), "2|B-1|12.03.2025.|Kupac GK||250,00|" + nule + "|200,00|50,00");
    EXPECT_EQ(redak("Ukupno:"), "Ukupno:|375,00|" + nule + "|300,00|75,00");

    ira->rbPlaceni->setChecked(true);
    ira->btnPrikazi->click();
    r = redovi(Stranica());
    // The paid book keeps every row and adds the payment of A-1 with its paid sums.
    EXPECT_EQ(redak("PLAĆENO:"), "PLAĆENO:||20.03.2025.; BI; 1|125,00|" + nule + "|100,00|25,00");
    EXPECT_EQ(redak("Plaćeno u periodu:"), "Plaćeno u periodu:|125,00|" + nule + "|100,00|25,00");
    EXPECT_EQ(redak("Ukupno plaćeno:"), "Ukupno plaćeno:|125,00|" + nule + "|100,00|25,00");
    EXPECT_EQ(redak("Ukupno:"), "Ukupno:|375,00|" + nule + "|300,00|75,00");

    auto ura = Forma<TfrmNeprofitnoIspisKnjigaPDV>("TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201101");
    ASSERT_TRUE(ura);
    ura->FormShow();
    EXPECT_EQ(ura->windowTitle(), "Financijsko knjigovodstvo - Knjiga ulaznih računa (_v.2011.01)");
    // The book is picked from the list of received-invoice books by its button.
    EXPECT_EQ(ura->lbKnjiga->objectName(), "lbKnjigaURA");
    QStringList knjige;
    for (ura->qKnjige->First(); !ura->qKnjige->Eof(); ura->qKnjige->Next())
        knjige << ura->qKnjige->FieldByName("Naziv").AsString();
    EXPECT_TRUE(knjige.contains("Knjiga ulaznih računa"));
    EXPECT_FALSE(knjige.contains("Knjiga izlaznih računa"));
    ura->leKnjiga->clear();
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = static_cast<framework::TfrmLookupForm&>(d);
        dlg.PostaviFilter(QString());
        ASSERT_TRUE(ura->qKnjige->Locate("Naziv", "Knjiga ulaznih računa", 0));
        dlg.btnPrikazi->click();
    });
    ura->lbKnjiga->click();
    EXPECT_EQ(ura->leKnjiga->text(), "Knjiga ulaznih računa");
    ura->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    ura->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    ura->rbSvi->setChecked(true);
    ura->cbIspisKolonaPoreza->setChecked(true);
    ura->btnPrikazi->click();
    // The received-invoice book keeps its heads.
    EXPECT_TRUE(Stranica().contains("rowspan=\"3\">R. br.</th>"));
    EXPECT_TRUE(Stranica().contains("rowspan=\"2\">OIB<br>MB / MBG</th>"));
    r = redovi(Stranica());
    // The number from the posting (voucher 1, item 3); not taxable, 0 %, 25 % base, total, input
    // VAT, deductible and not.
    EXPECT_EQ(redak("1-3|"), "1-3|D-1|15.03.2025.|Dobavljač GK||0,00|0,00|80,00|100,00|20,00|20,00|0,00");
    EXPECT_EQ(redak("Ukupno:"), "Ukupno:|0,00|0,00|80,00|100,00|20,00|20,00|0,00");
}

// The general ledger's issued-invoice book of 2011 for an entity liable to the tax on consumption:
// both options are on at show, the column follows the rates and the total is shown less the tax
// (135,00 less 10,00).
TEST_F(GlavnaKnjiga, TheIssuedBookOf2011ShowsTheTaxOnConsumption) {
    vlasnik().Execute("UPDATE RadneOrganizacije SET PorezNaPotrosnju = 1 WHERE ID = " + kljuc(ro));
    const QString kupac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                                            "('Gost GK', 0) RETURNING ID");
    const QStringList a = knjiziGK("Izlazni računi", {2025, 3, 10},
                                   {{"1200", "135", "0", kupac},
                                    {"7500", "0", "100", {}},
                                    {"2400", "0", "25", {}},
                                    {"2400", "0", "10", {}}});
    knjigaPDV("FinancijskoIRA", a[0], "Knjiga izlaznih računa", "R-1", {2025, 3, 10},
              "Osnovica25, Porez25, PorezNaPotrosnju, UkupanIznos", "100, 25, 10, 135");
    auto ira = Forma<TfrmNeprofitnoIspisKnjigaPDV>("TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(ira);
    ira->FormShow();
    EXPECT_TRUE(ira->cbIspisKolonaPorezNaPotrosnju->isChecked());
    EXPECT_TRUE(ira->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked());
    ira->leKnjiga->setText("Knjiga izlaznih računa");
    ira->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    ira->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    ira->rbSvi->setChecked(true);
    ira->cbIspisKolonaPoreza->setChecked(true);
    ira->btnPrikazi->click();
    const QString html = Stranica();
    EXPECT_TRUE(html.contains("rowspan=\"3\">Porez<br>na<br>potrošnju</th>"));
    // Total, not taxable, export, domestic, other, 0 %, 25 % base and VAT, the tax on consumption.
    QStringList r = redovi(html);
    auto redak = [&r](const QString& pocetak) {
        QStringList n;
        for (const QString& x : r)
            if (x.startsWith(pocetak))
                n << x;
        return n.join('\n');
    };
    EXPECT_EQ(redak("1-1|"),
              "1-1|R-1|10.03.2025.|Gost GK||125,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00|10,00");
    EXPECT_EQ(redak("Ukupno:"), "Ukupno:|125,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00|10,00");
}

// The general ledger's books carry forward from the user's display period (from 1.3.2025), not
// from his posting period (from 1.1.2024). F-1 of 10.2.2025 (250,00: 200,00 and 50,00) lies before
// it, A-1 of 10.3.2025 (125,00: 100,00 and 25,00) in it. Columns as in the book of March:
//   March: "DONOS" 0 (the period starts where the display does); "Ukupno:" A-1 alone, 125,00.
//   April: "DONOS" A-1 alone, 125,00 | 100,00 | 25,00 (F-1 stays out); "Ukupno:" the same.
TEST_F(GlavnaKnjiga, TheBooksOf2011CarryForwardFromTheDisplayPeriod) {
    const QString kupac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                                            "('Kupac donosa', 0) RETURNING ID");
    const QStringList f1 =
        knjiziGK("Izlazni računi", {2025, 2, 10},
                 {{"1200", "250", "0", kupac}, {"7500", "0", "200", {}}, {"2400", "0", "50", {}}});
    knjigaPDV("FinancijskoIRA", f1[0], "Knjiga izlaznih računa", "F-1", {2025, 2, 10},
              "Osnovica25, Porez25, UkupanIznos", "200, 50, 250");
    const QStringList a1 =
        knjiziGK("Izlazni računi", {2025, 3, 10},
                 {{"1200", "125", "0", kupac}, {"7500", "0", "100", {}}, {"2400", "0", "25", {}}});
    knjigaPDV("FinancijskoIRA", a1[0], "Knjiga izlaznih računa", "A-1", {2025, 3, 10},
              "Osnovica25, Porez25, UkupanIznos", "100, 25, 125");

    auto ira = Forma<TfrmNeprofitnoIspisKnjigaPDV>("TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(ira);
    ira->FormShow();
    ira->leKnjiga->setText("Knjiga izlaznih računa");
    ira->rbSvi->setChecked(true);
    ira->cbIspisKolonaPoreza->setChecked(false);
    const QString nule = "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00";
    const auto ispis = [&](const QDate& od, const QDate& do_) {
        ira->dtpOdDatuma->SetDate(od);
        ira->dtpDoDatuma->SetDate(do_);
        ira->btnPrikazi->click();
        QMap<QString, QString> r;
        for (const QString& x : redovi(Stranica()))
            for (const char* oznaka : {"DONOS|", "Ukupno:|"})
                if (x.startsWith(QLatin1String(oznaka)))
                    r[QString::fromLatin1(oznaka)] = x;
        return r;
    };
    const QString a1Iznosi = "125,00|" + nule + "|100,00|25,00";
    auto r = ispis({2025, 3, 1}, {2025, 3, 31});
    EXPECT_EQ(r.value("DONOS|"), "DONOS|0,00|" + nule + "|0,00|0,00");
    EXPECT_EQ(r.value("Ukupno:|"), "Ukupno:|" + a1Iznosi);
    r = ispis({2025, 4, 1}, {2025, 4, 30});
    EXPECT_EQ(r.value("DONOS|"), "DONOS|" + a1Iznosi);
    EXPECT_EQ(r.value("Ukupno:|"), "Ukupno:|" + a1Iznosi);
}

// The mapping dialog of a period across the change of the home currency (kuna to 31.12.2022, euro
// from 1.1.2023, as a new installation ships them) names it when shown and opens all the same; a
// period of one currency shows nothing.
TEST_F(GlavnaKnjiga, TheMappingDialogNamesAPeriodOfTwoHomeCurrencies) {
    const OpisObrasca& t = ObrazacTSIPODFinancijsko();
    seam.clear();
    TfrmNeprofitnoIspisObrazacKonta jedna(nullptr, t, QStringLiteral("06"), QDate(2025, 1, 1),
                                          QDate(2025, 3, 31));
    jedna.FormShow();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    TfrmNeprofitnoIspisObrazacKonta dvije(nullptr, t, QStringLiteral("06"), QDate(2022, 12, 1),
                                          QDate(2023, 1, 31));
    dvije.FormShow();
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_TRUE(seam.lastText().contains("U traženom periodu datuma valuta nije ista."))
        << seam.lastText().toStdString();
    EXPECT_EQ(dvije.windowTitle(), "Financijsko knjigovodstvo - Obrazac TSI-POD - Konta - AOP: 06");
}

// The general ledger's unpaid received invoices of March 2025: D-2 (5.3., 1.000,00: 25 % base
// 800,00, input VAT 200,00) paid 400,00 on 20.3., E-1 (6.3., 100,00: 80,00 and 20,00) not paid.
// Columns: not taxable, 0 %, 25 % base, total, input VAT, deductible, not deductible.
//   D-2 on a white row in full; "PLAĆENO:" 0,4 of it: 320,00 | 400,00 | 80,00;
//   "NEPLAĆENO:" the rest: 480,00 | 600,00 | 120,00; E-1 on a grey row, nothing under it.
//   "Ukupno:" what is left to pay: 480 + 80 = 560,00 | 600 + 100 = 700,00 | 120 + 20 = 140,00.
TEST_F(GlavnaKnjiga, TheUnpaidReceivedBookOf2011ListsAPartPaymentAndTheRest) {
    const QString dobavljac =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                          "('Dobavljač dijela', 0) RETURNING ID");
    const QStringList d =
        knjiziGK("Ulazni računi", {2025, 3, 5},
                 {{"4100", "800", "0", {}}, {"1400", "200", "0", {}}, {"2200", "0", "1000", dobavljac}});
    // The voucher's item of the account (the voucher keeps its items in its own order).
    const auto konta = [](const QStringList& stavke, const char* konto) {
        for (const QString& id : stavke)
            if (skalar(vlasnik(), "SELECT k.Konto FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = "
                                  "s.KontoID WHERE s.ID = " +
                                      kljuc(id)) == QLatin1String(konto))
                return id;
        return QString();
    };
    const QString racunD = konta(d, "2200");
    knjigaPDV("FinancijskoURA", racunD, "Knjiga ulaznih računa", "D-2", {2025, 3, 5},
              "Osnovica25, Pretporez25MSO, UkupniIznos", "800, 200, 1000");
    const QStringList e =
        knjiziGK("Ulazni računi", {2025, 3, 6},
                 {{"4100", "80", "0", {}}, {"1400", "20", "0", {}}, {"2200", "0", "100", dobavljac}});
    knjigaPDV("FinancijskoURA", konta(e, "2200"), "Knjiga ulaznih računa", "E-1", {2025, 3, 6},
              "Osnovica25, Pretporez25MSO, UkupniIznos", "80, 20, 100");
    const QStringList izvod = knjiziGK("Bankovni izvod", {2025, 3, 20},
                                       {{"2200", "400", "0", dobavljac}, {"1000", "0", "400", {}}});
    ledger::knjizenje::ZatvoriStavke(knjigovodja(), racunD, konta(izvod, "2200"), rtl::Currency::fromInt(400),
                                     {});

    auto ura = Forma<TfrmNeprofitnoIspisKnjigaPDV>("TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201101");
    ASSERT_TRUE(ura);
    ura->FormShow();
    ura->leKnjiga->setText("Knjiga ulaznih računa");
    ura->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    ura->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    ura->rbNeplaceni->setChecked(true);
    ura->cbIspisKolonaPoreza->setChecked(true);
    seam.clear();
    ura->btnPrikazi->click();
    const QString html = Stranica();
    const QStringList r = redovi(html);
    const auto pocinje = [&r](const QString& pocetak) {
        QStringList n;
        for (const QString& x : r)
            if (x.startsWith(pocetak))
                n << x;
        return n;
    };
    const auto zavrsava = [](const QStringList& l, const QString& kraj) {
        return l.size() == 1 && l.front().endsWith(kraj);
    };
    EXPECT_TRUE(zavrsava(pocinje("1-3|D-2|"), "|0,00|0,00|800,00|1.000,00|200,00|200,00|0,00"))
        << pocinje("1-3|D-2|").join('\n').toStdString() << "\n"
        << seam.lastText().toStdString();
    EXPECT_TRUE(zavrsava(pocinje("PLAĆENO:"), "|0,00|0,00|320,00|400,00|80,00|80,00|0,00"))
        << pocinje("PLAĆENO:").join('\n').toStdString();
    EXPECT_TRUE(zavrsava(pocinje("NEPLAĆENO:"), "|0,00|0,00|480,00|600,00|120,00|120,00|0,00"))
        << pocinje("NEPLAĆENO:").join('\n').toStdString();
    EXPECT_TRUE(zavrsava(pocinje("2-3|E-1|"), "|0,00|0,00|80,00|100,00|20,00|20,00|0,00"))
        << pocinje("2-3|E-1|").join('\n').toStdString();
    EXPECT_TRUE(html.contains("style=\"background: #F0F0F0;\">E-1</td>"));
    EXPECT_FALSE(html.contains("style=\"background: #F0F0F0;\">D-2</td>"));
    EXPECT_EQ(pocinje("Ukupno:"), QStringList({"Ukupno:|0,00|0,00|560,00|700,00|140,00|140,00|0,00"}));
}

// The general ledger's unpaid issued invoices of March 2025 over the books: A-1 (125,00: 100,00 and
// 25,00) in "Knjiga izlaznih računa", X-1 (250,00: 200,00 and 50,00) in the shipped book of the EU
// and third countries, neither paid. "Neplaćeni" ticks "Analiza po svim knjigama": the chosen
// book's A-1 alone, "Ukupno:" 125,00; the analysis off: every book, 375,00 | 300,00 | 75,00; "Svi"
// clears it and reads the chosen book again, 125,00.
TEST_F(GlavnaKnjiga, TheUnpaidIssuedBookOf2011ReadsEveryBookWithoutTheAnalysis) {
    const QString kupac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                                            "('Kupac knjiga', 0) RETURNING ID");
    const QStringList a =
        knjiziGK("Izlazni računi", {2025, 3, 10},
                 {{"1200", "125", "0", kupac}, {"7500", "0", "100", {}}, {"2400", "0", "25", {}}});
    knjigaPDV("FinancijskoIRA", a[0], "Knjiga izlaznih računa", "A-1", {2025, 3, 10},
              "Osnovica25, Porez25, UkupanIznos", "100, 25, 125");
    const QStringList x =
        knjiziGK("Izlazni računi", {2025, 3, 11},
                 {{"1200", "250", "0", kupac}, {"7500", "0", "200", {}}, {"2400", "0", "50", {}}});
    knjigaPDV("FinancijskoIRA", x[0], "Knjiga izlaznih računa - EU i treće zemlje", "X-1", {2025, 3, 11},
              "Osnovica25, Porez25, UkupanIznos", "200, 50, 250");

    auto ira = Forma<TfrmNeprofitnoIspisKnjigaPDV>("TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(ira);
    ira->FormShow();
    ira->leKnjiga->setText("Knjiga izlaznih računa");
    ira->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    ira->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    ira->cbIspisKolonaPoreza->setChecked(false);
    const QString nule = "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00";
    const auto ukupno = [&] {
        seam.clear();
        ira->btnPrikazi->click();
        QStringList n;
        for (const QString& r : redovi(Stranica()))
            if (r.startsWith("Ukupno:"))
                n << r;
        return n.join('\n');
    };
    EXPECT_FALSE(ira->cbAnalizaPoSvimKnjigama->isChecked());
    ira->rbNeplaceni->setChecked(true);
    EXPECT_TRUE(ira->cbAnalizaPoSvimKnjigama->isChecked());
    EXPECT_EQ(ukupno(), "Ukupno:|125,00|" + nule + "|100,00|25,00");
    ira->cbAnalizaPoSvimKnjigama->setChecked(false);
    EXPECT_TRUE(ira->rbNeplaceni->isChecked());
    EXPECT_EQ(ukupno(), "Ukupno:|375,00|" + nule + "|300,00|75,00") << seam.lastText().toStdString();
    ira->rbSvi->setChecked(true);
    ira->cbAnalizaPoSvimKnjigama->setChecked(true);
    EXPECT_TRUE(ira->rbNeplaceni->isChecked());
    ira->rbSvi->setChecked(true);
    EXPECT_FALSE(ira->cbAnalizaPoSvimKnjigama->isChecked());
    EXPECT_EQ(ukupno(), "Ukupno:|125,00|" + nule + "|100,00|25,00");
}
