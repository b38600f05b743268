// The stock level report through its window over the fixture worked by hand: purchase and sale
// price bases, classifier groups and their totals, the receipt-printer printout sent raw, the
// export file and the register of hazardous chemicals.
#include "FiksturaAnaliza.h"

#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "sales/analize/TfrmSkladisnoIspisStanjeZaliha.h"
#include "shell/RawPrint.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <memory>

using namespace sales::analize;
using namespace reports;

namespace {

// The text of every cell of each data row after the table head, markup dropped.
QString redoviStanja(const QString& html) {
    QStringList l;
    const QString tijelo = html.mid(html.indexOf("</thead>"));
    auto tr = QRegularExpression("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                  .globalMatch(tijelo);
    while (tr.hasNext()) {
        QStringList celije;
        auto td = QRegularExpression("<td[^>]*>(.*?)</td>", QRegularExpression::DotMatchesEverythingOption)
                      .globalMatch(tr.next().captured(1));
        while (td.hasNext())
            celije << td.next()
                          .captured(1)
                          .replace("&nbsp;", " ")
                          .remove(QRegularExpression("<[^>]*>"))
                          .simplified();
        l << celije.join(" | ");
    }
    return l.join("\n");
}

class StanjeZaliha : public FiksturaAnaliza {
protected:
    testsupport::ScriptedDialogs seam;
    std::unique_ptr<TfrmSkladisnoIspisStanjeZaliha> f;

    void otvori(const char* modul = "Prodaja") {
        f.reset(
            framework::CreateForm<TfrmSkladisnoIspisStanjeZaliha>(nullptr, conn, QString::fromUtf8(modul)));
        f->show();
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    }
    void TearDown() override {
        f.reset();
        FiksturaAnaliza::TearDown();
    }
};

} // namespace

TEST_F(StanjeZaliha, AtPurchasePriceTheClassifierGroupsCarryTheirTotals) {
    otvori();
    EXPECT_EQ(f->windowTitle(), "Prodaja - Stanje zaliha");
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    // A unit with neither price flag set chosen later: the sale price without VAT.
    EXPECT_EQ(f->Osnova(), OsnovaCijene::ProdajnaBezPDV);
    EXPECT_EQ(f->edtDatotekaNaziv->text(), "OSNOVNA_C1");
    f->PostaviOsnovu(OsnovaCijene::Nabavna);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>Prodaja - Stanje zaliha (po nabavnoj cijeni)</title>"));
    EXPECT_EQ(
        redoviStanja(html).toStdString(),
        QString::fromUtf8("1. | Sok | S1 | 20,000 | 4,000 | 16,000 | 5,00 | 100,00 | 20,00 | 80,00\n"
                          "Ukupno za klasifikator: | 20,000 | 4,000 | 16,000 |  | 100,00 | 20,00 | 80,00\n"
                          "\n"
                          "K2 | Hrana\n"
                          "1. | Kruh | K2 | 50,000 | 14,000 | 36,000 | 0,80 | 40,00 | 11,20 | 28,80\n"
                          "Ukupno za klasifikator: | 50,000 | 14,000 | 36,000 |  | 40,00 | 11,20 | 28,80\n"
                          "\n"
                          "UKUPNO (2 stavki): | 140,00 | 31,20 | 108,80")
            .toStdString());
}

TEST_F(StanjeZaliha, AtBookSalePriceTheQueryValuesEveryUnitsRows) {
    otvori();
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->cbGrupirajPoKlasifikatoru->setChecked(false);
    f->btnPrikazi->click();
    // Sok 500.00 in, 97.50 out; Kruh 125.00 in, 35.00 out (the sale values).
    EXPECT_EQ(redoviStanja(izvjestaj()).toStdString(),
              QString::fromUtf8("1. | Kruh | K2 | 50,000 | 14,000 | 36,000 | 2,50 | 125,00 | 35,00 | 90,00\n"
                                "2. | Sok | S1 | 20,000 | 4,000 | 16,000 | 25,16 | 500,00 | 97,50 | 402,50\n"
                                "UKUPNO (2 stavki): | 625,00 | 132,50 | 492,50")
                  .toStdString());
    // Services only when their box is ticked.
    f->cbVrsta[0]->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_TRUE(izvjestaj().contains("Dostava"));
    // A stock condition leaves only Sok (stock below 20); a period without items says so.
    f->cbVrsta[0]->setChecked(false);
    f->cbStanjeIspod->setChecked(true);
    f->cbStanjeOperator->setCurrentText("<");
    f->edtStanjeIspod->setText("20");
    f->btnPrikazi->click();
    EXPECT_EQ(redoviStanja(izvjestaj()).count("\n"), 1);
    f->dtpOdDatuma->SetDate(QDate(2026, 4, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 4, 30));
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoje stavke za tražene uvjete."));
}

TEST_F(StanjeZaliha, TheReceiptPrinterGetsEachClassifierWithItsStock) {
    testsupport::FakeRawPrinter printer;
    shell::PostaviRawPrintere({{"Epson", printer.uri()}});
    vlasnik().Execute("INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSSaldoZakljucakZaglavlje, "
                      "POSSaldoZakljucakPodnozje) VALUES (1, 'Epson', '', 'TRGOVINA DRAVIK', 'HVALA')");
    framework::izvjestaj::reportEnvironment().indexPosPrintera = 0;
    framework::izvjestaj::reportEnvironment().oznakaPosPrintera = 1;
    otvori();
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->rbVrstaIspisaTXT->setChecked(true);
    f->btnPrikazi->click();
    const QList<QByteArray> poslano = printer.waitForJobs(1);
    ASSERT_EQ(poslano.size(), 1);
    const QString crta(40, '-');
    // The print starts with the printer's reset (ESC @); a code page it does not know sets no table.
    const QStringList ocekivano = {"\x1B@TRGOVINA DRAVIK",
                                   QString("PRODAJA - STANJE ZALIHA").leftJustified(40),
                                   " ",
                                   QString("PJ: Sve").leftJustified(40),
                                   QString("Do datuma: 31.03.2026").leftJustified(25),
                                   " ",
                                   QString("Naziv").leftJustified(40),
                                   "         Ulaz        Izlaz        Stanje",
                                   crta,
                                   QString("Sok").leftJustified(29) + " ",
                                   "       20,000        4,000        16,000",
                                   crta,
                                   "UKUPNO: Pica                      16,000",
                                   "",
                                   QString("Kruh").leftJustified(29) + " ",
                                   "       50,000       14,000        36,000",
                                   crta,
                                   "UKUPNO: Hrana                     36,000",
                                   "",
                                   "HVALA",
                                   ""};
    EXPECT_EQ(framework::izvjestaj::fromCp1250(poslano[0]).split("\r\n").join("\n").toStdString(),
              ocekivano.join("\n").toStdString());
}

TEST_F(StanjeZaliha, TheExportWritesOneLinePerGoodsItemOfTheUnit) {
    otvori();
    f->cbIzvoz->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Za izvoz u txt datoteku potrebno je odabrati poslovnu jedinicu."));
    EXPECT_TRUE(f->grpPoslovnaJedinica->rbJedna->isChecked());
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->btnPrikazi->click();
    QFile izvoz(framework::izvjestaj::reportEnvironment().reportFolder() + "OSNOVNA_C1.txt");
    ASSERT_TRUE(izvoz.open(QIODevice::ReadOnly));
    EXPECT_EQ(framework::izvjestaj::fromCp1250(izvoz.readAll()).toStdString(),
              "C1;S1;3850001;Sok;25,156;16;\r\nC1;K2;;Kruh;2,5;36;\r\n");
}

// An export the disk refuses says so with the system's reason and leaves no file of that name:
// a folder that is a plain file, and a disk that takes no byte (the file a link to /dev/full).
// The statement itself is shown as before.
TEST_F(StanjeZaliha, AnExportTheDiskRefusesIsReportedAndLeavesNoFile) {
    QTemporaryDir mapa;
    {
        QFile z(mapa.filePath("datoteka"));
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link("/dev/full", mapa.filePath("OSNOVNA_C1.txt")));
    const struct {
        const char* opis;
        QString lokacija;
        int greska;
    } odbijeni[] = {
        {"the folder a plain file", mapa.filePath("datoteka") + "/", ENOTDIR},
        {"a full disk", mapa.path() + "/", ENOSPC},
    };
    otvori();
    f->cbIzvoz->setChecked(true);
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    for (const auto& o : odbijeni) {
        f->edtLokacija->setText(o.lokacija);
        seam.clear();
        f->btnPrikazi->click();
        const QString datoteka = o.lokacija + "OSNOVNA_C1.txt";
        ASSERT_EQ(seam.shown().size(), 1) << o.opis;
        EXPECT_EQ(seam.lastText(), "Neuspio izvoz u datoteku " + datoteka + ".\r\n\r\n" +
                                       QString::fromLocal8Bit(std::strerror(o.greska)))
            << o.opis;
        EXPECT_FALSE(QFileInfo(datoteka).isSymLink()) << o.opis;
        EXPECT_FALSE(QFileInfo::exists(datoteka)) << o.opis;
        EXPECT_TRUE(izvjestaj().contains("Kruh")) << o.opis;
    }
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
}

TEST_F(StanjeZaliha, TheRegisterOfHazardousChemicalsListsWhatWasSold) {
    const QString litra = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('l', 'litra')");
    const QString klor =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, OpasnaKemikalija, KoeficijentPoJediniciMjere, "
           "MedjuodnosJedinicaMjereID) VALUES ('Klor', 'KL', 1, 1.5, " +
           q(litra) + ")");
    vlasnik().Execute(
        "INSERT INTO FakturiranjeRobaKemikalije (RobaID, NazivKemikalije, ZnakOpasnostiKemikalije, "
        "ProizvodacOpasneKemikalije) VALUES (" +
        q(klor) + ", 'Natrijev hipoklorit', 'GHS05', 'Kemika d.d.')");
    const QString izbjeljivac =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, OpasnaKemikalija) VALUES ('Izbjeljivač', 'IZ', 1)");
    const QString r8 = dokument(rkp, 8, "2026-03-12", "Gotovina", "30", 30);
    stavka(r8, klor, 20, 4, 25, 2);
    stavka(r8, izbjeljivac, 10, 2, 25, 2);
    otvori();
    f->cbIspisiOcevidnik->click();
    EXPECT_FALSE(f->cbGrupirajPoKlasifikatoru->isChecked());
    EXPECT_TRUE(f->cbVrsta[8]->isChecked());
    EXPECT_FALSE(f->cbVrsta[2]->isChecked());
    // Another kind beside the chemicals is refused.
    f->cbVrsta[2]->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().startsWith(
        QString::fromUtf8("Ako je izabran ispis Očevidnika, ne može biti izabrana")));
    f->cbVrsta[2]->setChecked(false);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("ZBIRNI OČEVIDNIK O PROMETU OPASNIH KEMIKALIJA NA MALO")))
        << seam.lastText().toStdString();
    EXPECT_TRUE(html.contains("Trgovina Dravik d.o.o.&nbsp;"));
    EXPECT_EQ(redoviStanja(html).section('\n', 0, 1).toStdString(),
              QString::fromUtf8(
                  "Izbjeljivač |  | 2,000 |  | \nNatrijev hipoklorit | Kemika d.d. | 6,000 | l | GHS05")
                  .toStdString());
}

TEST_F(StanjeZaliha, TheWindowOpensOnThePostingPeriodOfTheModuleThatOpensIt) {
    // The program user's own settings rows: the sales, stock and production settings.
    const QString ja = conn.ExecuteScalar("SELECT current_user").toString();
    framework::izvjestaj::reportEnvironment().userName = ja;
    const int godina = QDate::currentDate().year();
    const QString kraj = q(QString::number(godina) + "-12-31");
    const auto postavke = [&](const char* tablica, const QString& od) {
        vlasnik().Execute(QString("DELETE FROM %1 WHERE UserID = (SELECT uid FROM sysusers WHERE login = %2)")
                              .arg(tablica, q(ja)));
        if (!od.isEmpty())
            vlasnik().Execute(
                QString("INSERT INTO %1 (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) SELECT uid, %2, %3 "
                        "FROM sysusers WHERE login = %4")
                    .arg(tablica, q(od), kraj, q(ja)));
    };
    postavke("FakturiranjePostavke", "2026-03-01");
    postavke("SkladisnoPostavke", "2026-02-01");
    postavke("ProizvodnjaPostavke", {});
    // A set posting end (even the usual 31.12.) runs the report to today; none runs it to 31.12.
    const struct {
        const char* modul;
        QDate od, do_;
    } slucajevi[] = {{"Prodaja", QDate(2026, 3, 1), QDate::currentDate()},
                     {"Skladišno poslovanje", QDate(2026, 2, 1), QDate::currentDate()},
                     {"Proizvodnja", QDate(godina, 1, 1), QDate(godina, 12, 31)}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.modul);
        f.reset(
            framework::CreateForm<TfrmSkladisnoIspisStanjeZaliha>(nullptr, conn, QString::fromUtf8(c.modul)));
        f->show();
        EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), c.od);
        EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), c.do_);
    }
    postavke("FakturiranjePostavke", {});
    postavke("SkladisnoPostavke", {});
}

TEST_F(StanjeZaliha, AUserBarredFromPurchasePricesGetsNoPurchasePriceBasis) {
    const QString ja = conn.ExecuteScalar("SELECT current_user").toString();
    const auto prava = [&](const char* zabrana) {
        vlasnik().Execute(
            "DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = " + q(ja) + ")");
        vlasnik().Execute(QString("INSERT INTO Prava (UserID, NeUvidNabavneCijene) SELECT uid, %1 FROM "
                                  "sysusers WHERE login = %2")
                              .arg(zabrana, q(ja)));
    };
    // A unit valued at the last purchase price when chosen.
    vlasnik().Execute("UPDATE FakturiranjePoslovneJedinice SET PoNabavnojCijeni = 1 WHERE ID = " + q(centar));
    const struct {
        const char* zabrana;
        OsnovaCijene otvoreno, poJedinici;
    } slucajevi[] = {{"0", OsnovaCijene::Nabavna, OsnovaCijene::ZadnjaNabavna},
                     {"1", OsnovaCijene::KnjigovodstvenaSPDV, OsnovaCijene::KnjigovodstvenaSPDV}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.zabrana);
        prava(c.zabrana);
        const bool zabranjeno = QString(c.zabrana) == "1";
        otvori("Skladišno poslovanje");
        EXPECT_EQ(f->Osnova(), c.otvoreno);
        EXPECT_EQ(f->rbCijena[0]->isEnabled(), !zabranjeno);
        EXPECT_EQ(f->cbAnalizaNabavnihCijena->isEnabled(), !zabranjeno);
        otvori("Prodaja");
        f->Izaberi(*f->grpPoslovnaJedinica, centar);
        EXPECT_EQ(f->Osnova(), c.poJedinici);
        // Even a purchase basis set behind the controls' back does not run for a barred user.
        f->rbCijena[0]->setChecked(true);
        seam.clear();
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        f->btnPrikazi->click();
        if (zabranjeno) {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste ovlašteni za uvid u nabavne cijene."));
            EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
        } else {
            EXPECT_TRUE(izvjestaj().contains("(po nabavnoj cijeni)"));
        }
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
    vlasnik().Execute("DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = " + q(ja) +
                      ")");
}

TEST_F(StanjeZaliha, TheChosenUnitsPriceFlagsChooseTheBasis) {
    // Worked from the flags' table: with VAT only, purchase only, both, neither.
    const struct {
        const char *sPDV, *nabavna;
        OsnovaCijene ocekivano;
    } slucajevi[] = {{"1", "0", OsnovaCijene::KnjigovodstvenaSPDV},
                     {"0", "1", OsnovaCijene::ZadnjaNabavna},
                     {"1", "1", OsnovaCijene::SPDViNabavnaZaRepromaterijale},
                     {"0", "0", OsnovaCijene::ProdajnaBezPDV},
                     {"1", nullptr, OsnovaCijene::KnjigovodstvenaSPDV}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.sPDV) + "/" + (c.nabavna ? c.nabavna : "NULL"));
        vlasnik().Execute(QString("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = %1, "
                                  "PoNabavnojCijeni = %2 WHERE ID = %3")
                              .arg(c.sPDV, c.nabavna ? c.nabavna : "NULL", q(centar)));
        for (const char* modul : {"Prodaja", "Nabava"}) {
            SCOPED_TRACE(modul);
            otvori(modul);
            f->Izaberi(*f->grpPoslovnaJedinica, centar);
            EXPECT_EQ(f->Osnova(), c.ocekivano);
        }
        // The stock module values at the purchase price whatever the unit says.
        otvori("Skladišno poslovanje");
        f->Izaberi(*f->grpPoslovnaJedinica, centar);
        EXPECT_EQ(f->Osnova(), OsnovaCijene::Nabavna);
    }
}

TEST_F(StanjeZaliha, GoodsAreOrderedByNameWhateverTheirCase) {
    // "ananas" written in small letters sorts before "Kruh" and "Sok", as the names compare
    // without regard to case; descending turns the whole order round.
    const QString ananas =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES ('ananas', "
           "'A1', " +
           q(hrana) + ", 1)");
    const QString p = dokument(primka, 2, "2026-03-02", {}, {}, 0);
    ulaz(p, ananas, 3, 1, 2);
    status(p, zZ);
    otvori();
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->cbGrupirajPoKlasifikatoru->setChecked(false);
    const auto nazivi = [&] {
        QStringList n;
        for (const QString& r : redoviStanja(izvjestaj()).split('\n'))
            if (r.contains(". | "))
                n << r.section(" | ", 1, 1);
        return n.join(",");
    };
    f->btnPrikazi->click();
    EXPECT_EQ(nazivi(), "ananas,Kruh,Sok");
    f->rbSortDirekacijaOpadajuca->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(nazivi(), "Sok,Kruh,ananas");
}

TEST_F(StanjeZaliha, GroupedByClassifierCodesAndNamesFollowTheCroatianAlphabet) {
    // The Croatian order, worked out letter by letter: digits before letters and compared one by
    // one ("10" before "2"), c < č < ć < d < dž < đ, l < lj, n < nj, s < š, z < ž, the two-letter
    // letters standing after every word of their first letter. Codes: C9 < Č1 < K1 < K2.
    const QString ostalo =
        id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('C9', 'Ostalo')");
    const QString zacini = id(
        QString::fromUtf8("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('Č1', 'Začini')"));
    const QString p = dokument(primka, 2, "2026-03-02", {}, {}, 0);
    int oznaka = 0;
    const auto roba = [&](const char* naziv, const QString& klasifikator) {
        ulaz(p,
             id(QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES "
                                  "('%1', 'X%2', %3, 1)")
                    .arg(QString::fromUtf8(naziv))
                    .arg(++oznaka)
                    .arg(q(klasifikator))),
             1, 1, 2);
    };
    // Entered out of order.
    for (const char* n : {"Žele", "Ljutika", "2 jaja", "Šampinjon", "Ćup", "Njoki", "Đumbir", "Zob", "Čvarci",
                          "Lubenica", "10 jaja", "Džem", "Svinjetina", "Nutela", "Cvijet", "Dunja"})
        roba(n, hrana);
    roba("Papar", zacini);
    roba("Ocat", ostalo);
    status(p, zZ);
    otvori();
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->cbGrupirajPoKlasifikatoru->setChecked(true);
    f->btnPrikazi->click();
    QStringList klasifikatori, nazivi;
    for (const QString& r : redoviStanja(izvjestaj()).split('\n')) {
        if (r.contains(". | "))
            nazivi << r.section(" | ", 1, 1);
        else if (!r.isEmpty() && !r.startsWith("Ukupno") && !r.startsWith("UKUPNO"))
            klasifikatori << r.section(" | ", 0, 0);
    }
    // The first group (C9, with Ocat) opens the page without a heading row of its own.
    EXPECT_EQ(klasifikatori.join(",").toStdString(), QString::fromUtf8("Č1,K1,K2").toStdString());
    EXPECT_EQ(nazivi.join(",").toStdString(),
              QString::fromUtf8("Ocat,Papar,Sok,10 jaja,2 jaja,Cvijet,Čvarci,Ćup,Dunja,Džem,Đumbir,Kruh,"
                                "Lubenica,Ljutika,Nutela,Njoki,Svinjetina,Šampinjon,Zob,Žele")
                  .toStdString());
}

TEST_F(StanjeZaliha, GroupedByClassifierCodesEqualButForCaseAndMissingCodesShareTheirPlace) {
    // Codes compare without regard to case and as text: k1 and K1 share one place, so their goods
    // (Jabuka, Sok) go by name together; k10 comes after k1 and before k2. A classifier without a
    // code (carried over from older data) and goods without a classifier both print as "***" and
    // share the last place: Ananas and Banana go by name under the one "***" heading.
    const QString voce =
        id(QString::fromUtf8("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('k1', 'Voće')"));
    const QString povrce = id(
        QString::fromUtf8("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K10', 'Povrće')"));
    const QString razno = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES (NULL, 'Razno')");
    const QString p = dokument(primka, 2, "2026-03-02", {}, {}, 0);
    int oznaka = 0;
    const auto roba = [&](const char* naziv, const QString& klasifikator) {
        ulaz(p,
             id(QStringLiteral("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES "
                               "('%1', 'Y%2', %3, 1)")
                    .arg(QString::fromLatin1(naziv))
                    .arg(++oznaka)
                    .arg(klasifikator.isEmpty() ? QStringLiteral("NULL") : q(klasifikator))),
             1, 1, 2);
    };
    roba("Banana", razno);
    roba("Grah", povrce);
    roba("Ananas", {});
    roba("Jabuka", voce);
    status(p, zZ);
    otvori();
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->cbGrupirajPoKlasifikatoru->setChecked(true);
    f->btnPrikazi->click();
    QStringList naslovi, nazivi;
    for (const QString& r : redoviStanja(izvjestaj()).split('\n')) {
        if (r.contains(". | "))
            nazivi << r.section(" | ", 1, 1);
        else if (!r.isEmpty() && !r.startsWith("Ukupno") && !r.startsWith("UKUPNO"))
            naslovi << r;
    }
    // The first group (k1, with Jabuka) opens the page without a heading row of its own; a heading
    // follows each change of the code as written.
    EXPECT_EQ(
        naslovi.join(",").toStdString(),
        QString::fromUtf8("K1 | Pića,K10 | Povrće,K2 | Hrana,*** | Neupisan klasifikator").toStdString());
    EXPECT_EQ(nazivi.join(",").toStdString(), "Jabuka,Sok,Grah,Kruh,Ananas,Banana");
}

TEST_F(StanjeZaliha, QuantitiesKeepTheirFourthDecimalAndAmountsRoundPerLineHalfAwayFromZero) {
    // Ulje, worked by hand. In: 2.0004 + 1.0001 = 3.0005 (printed 3,001), sale values 10.005 and
    // 0.004 rounded per line to 10.01 + 0.00 = 10.01, purchase 2.00 a piece: 6.0010. Out: an
    // invoice of 1, a storno of -0.5 and two lines of 0.0004 = 0.5008 (0,501); values 4.005,
    // -1.005, 0.004, 0.004 rounded per line half away from zero: 4.01 - 1.01 + 0.00 + 0.00 = 3.00
    // (rounding the sum instead gives 3.01, rounding the half upwards 3.01 too); stored purchase
    // values 1.0025 - 0.5025 + 0.0025 + 0.0025 = 0.5050 (0,51; rounding each line first gives
    // 0,50). Stock 3.0005 - 0.5008 = 2.4997 (2,500); at sale price the balance 10.01 - 3.00 = 7.01
    // and the price 7.01 / 2.4997 = 2.8043 (2,80); at purchase price the balance 6.0010 - 0.5050 =
    // 5.4960 (5,50) and the price (6.00 - 0.51) / (3.001 - 0.501) = 2.196 (2,20).
    const QString ulje =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES ('Ulje', 'U1', " +
           q(hrana) + ", 1)");
    const QString p = dokument(primka, 3, "2026-03-02", {}, {}, 0);
    const QString r = dokument(racuni, 1, "2026-03-12", {}, {}, 0);
    const QString st = dokument(racuni, 2, "2026-03-13", {}, {}, 0);
    for (const QString& z : {p, r, st})
        status(z, zZ);
    vlasnik().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaNabavnaCijena, "
        "ProdajniIznosSPDVom, PorezNaDodanuVrijednostPosto) VALUES (" +
        q(p) + ", " + q(ulje) + ", 2.0004, 2, 10.005, 25), (" + q(p) + ", " + q(ulje) +
        ", 1.0001, 2, 0.004, 25)");
    const auto izlaz = [&](const QString& z, const char* kolicina, const char* iznos, const char* nabavni) {
        vlasnik().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos, "
            "IzlaznaNabavnaCijenaIznos, PorezNaDodanuVrijednostPosto) VALUES (" +
            q(z) + ", " + q(ulje) + ", " + kolicina + ", " + iznos + ", " + nabavni + ", 25)");
    };
    izlaz(r, "1", "4.005", "1.0025");
    izlaz(st, "-0.5", "-1.005", "-0.5025");
    izlaz(r, "0.0004", "0.004", "0.0025");
    izlaz(r, "0.0004", "0.004", "0.0025");
    const auto redUlja = [&] {
        for (const QString& red : redoviStanja(izvjestaj()).split('\n'))
            if (red.contains(" | Ulje | "))
                return red.section(" | ", 1).toStdString();
        return std::string();
    };
    otvori();
    f->PostaviOsnovu(OsnovaCijene::KnjigovodstvenaSPDV);
    f->cbGrupirajPoKlasifikatoru->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(redUlja(), "Ulje | U1 | 3,001 | 0,501 | 2,500 | 2,80 | 10,01 | 3,00 | 7,01");
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    f->PostaviOsnovu(OsnovaCijene::Nabavna);
    f->btnPrikazi->click();
    EXPECT_EQ(redUlja(), "Ulje | U1 | 3,001 | 0,501 | 2,500 | 2,20 | 6,00 | 0,51 | 5,50");
}

TEST_F(StanjeZaliha, TheSummedColumnsOfTheLinesHoldAtMostFourDecimalPlaces) {
    // The stock level adds the lines' quantities and amounts as whole numbers of 1/10,000: a
    // column of more decimal places, or a numeric of no fixed scale, would be rounded on the way.
    const QString sql = QStringLiteral(
        "SELECT string_agg(table_name || '.' || column_name, ', ' ORDER BY table_name, column_name) FROM "
        "information_schema.columns WHERE table_schema = 'public' AND table_name IN ('fakturiranjestavke', "
        "'posblagajnastavke') AND column_name IN ('ulaznakolicina', 'izlaznakolicina', 'izlazniiznos', "
        "'prodajniiznosspdvom', 'ulaznanabavnacijena', 'izlaznanabavnacijena', 'ulaznanabavnacijenaiznos', "
        "'izlaznanabavnacijenaiznos', 'povratnanaknadaiznos') AND NOT (data_type = 'numeric' AND "
        "coalesce(numeric_scale, 5) <= 4)");
    EXPECT_EQ(conn.ExecuteScalar(sql).toString().toStdString(), "");
}

TEST_F(StanjeZaliha, TheDocumentKindsChosenByTheirFlagsChooseTheLines) {
    // An internal receipt of 5 Sok, an offer (a kind of no flag) of 7 Sok and 2 Ananas, and a
    // production order that issues 3 Kruh: the offer is never read (no row for Ananas, which no
    // other document holds), the internal receipt only while internal documents are not left out,
    // the production order only while production orders are not. Otherwise Sok: 20 in, 4 out;
    // Kruh: 50 in, 14 out.
    const QString interna = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Ulazni, Dugovni, "
                               "InterniPrijemniList) SELECT 'Interna primka', KlasaID, 1, 1, 1 FROM "
                               "FakturiranjeDokumenti WHERE ID = " +
                               q(primka));
    const QString ponuda =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) SELECT 'Ponuda', KlasaID FROM "
           "FakturiranjeDokumenti WHERE ID = " +
           q(primka));
    const QString narudzbenica =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, Potrazni, NarudzbeniceProizvodnje) "
           "SELECT 'Narudžbenica proizvodnje', KlasaID, 1, 1, 1 FROM FakturiranjeDokumenti WHERE ID = " +
           q(primka));
    const QString ananas = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES "
                              "('Ananas', 'A1', " +
                              q(hrana) + ", 1)");
    const QString zi = dokument(interna, 7, "2026-03-05", {}, {}, 0);
    ulaz(zi, sok, 5, 5, 25);
    status(zi, zZ);
    const QString zp = dokument(ponuda, 8, "2026-03-06", {}, {}, 0);
    ulaz(zp, sok, 7, 5, 25);
    ulaz(zp, ananas, 2, 1, 2);
    status(zp, zZ);
    const QString zn = dokument(narudzbenica, 9, "2026-03-07", {}, {}, 0);
    stavka(zn, kruh, 0, 3, 5, 0.8);
    status(zn, zZ);
    otvori();
    f->PostaviOsnovu(OsnovaCijene::Nabavna);
    f->cbGrupirajPoKlasifikatoru->setChecked(false);
    struct Slucaj {
        const char* opis;
        QRadioButton* dokumenti;
        bool bezInternih, bezNarudzbenica;
        const char *sok, *kruh; // in | out
    };
    const Slucaj slucajevi[] = {
        {"all kinds", f->rbSviDokumenti, false, false, "25,000 | 4,000", "50,000 | 17,000"},
        {"internal documents left out", f->rbSviDokumenti, true, false, "20,000 | 4,000", "50,000 | 17,000"},
        {"production orders left out", f->rbSviDokumenti, false, true, "25,000 | 4,000", "50,000 | 14,000"},
        {"receipts", f->rbUlazniDokumenti, false, false, "25,000 | 0,000", "50,000 | 0,000"},
        {"issues", f->rbIzlazniDokumenti, false, false, "0,000 | 4,000", "0,000 | 17,000"},
        {"issues, internal left out", f->rbIzlazniDokumenti, true, false, "0,000 | 4,000", "0,000 | 17,000"},
        {"issues, production orders left out", f->rbIzlazniDokumenti, false, true, "0,000 | 4,000",
         "0,000 | 14,000"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        c.dokumenti->setChecked(true);
        f->cbIskljuciInterneDokumente->setChecked(c.bezInternih);
        f->cbIskljuciDokumenteNarudzbenica->setChecked(c.bezNarudzbenica);
        f->btnPrikazi->click();
        const QString redovi = redoviStanja(izvjestaj());
        QString sokRed, kruhRed;
        for (const QString& r : redovi.split('\n')) {
            if (r.contains(" | Sok | "))
                sokRed = r.section(" | ", 3, 4);
            if (r.contains(" | Kruh | "))
                kruhRed = r.section(" | ", 3, 4);
        }
        EXPECT_EQ(sokRed.toStdString(), c.sok);
        EXPECT_EQ(kruhRed.toStdString(), c.kruh);
        EXPECT_FALSE(redovi.contains("Ananas"));
    }
    // One kind, the production order (number 9, proposed as the last): its Kruh issue alone, and
    // nothing once production orders are left out.
    f->leDokumenti->setCurrentIndex(f->leDokumenti->findText(QString::fromUtf8("Narudžbenica proizvodnje")));
    ASSERT_TRUE(f->rbJedanDokument->isChecked());
    EXPECT_EQ(f->edtDoBroja->text(), "9");
    f->cbIskljuciInterneDokumente->setChecked(false);
    f->cbIskljuciDokumenteNarudzbenica->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(redoviStanja(izvjestaj()).section('\n', 0, 0).section(" | ", 1, 4).toStdString(),
              "Kruh | K2 | 0,000 | 3,000");
    EXPECT_EQ(redoviStanja(izvjestaj()).count('\n'), 1);
    f->cbIskljuciDokumenteNarudzbenica->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoje stavke za tražene uvjete."));
}

TEST_F(StanjeZaliha, TheStatementShownIsTheOneTheRunReads) {
    // With the statement display on, the clipboard gets the statement every output runs: the kinds
    // read named by their keys (receipts: the receipt kind alone, no kind of sale), and the user
    // who runs it gets the rows of the report, Kruh 50 in and Sok 20 in.
    otvori();
    f->PostaviOsnovu(OsnovaCijene::Nabavna);
    f->cbGrupirajPoKlasifikatoru->setChecked(false);
    f->rbUlazniDokumenti->setChecked(true);
    f->pnlBottomDblClick();
    QApplication::clipboard()->clear();
    f->btnPrikazi->click();
    const QString sql = QApplication::clipboard()->text();
    EXPECT_TRUE(sql.contains(primka, Qt::CaseInsensitive)) << sql.toStdString();
    EXPECT_FALSE(sql.contains(rkp, Qt::CaseInsensitive));
    EXPECT_FALSE(sql.contains(racuni, Qt::CaseInsensitive));
    EXPECT_EQ(redoviStanja(izvjestaj()).count('\n'), 2);
    ado::TADOQuery upit;
    upit.SetConnection(&conn);
    upit.SQL.SetText(sql);
    upit.Open();
    QStringList redovi;
    for (upit.First(); !upit.Eof(); upit.Next())
        redovi << upit.FieldByName("Naziv").AsString() + ' ' +
                      QString::number(upit.FieldByName("UlaznaKolicina").AsFloat()) + ' ' +
                      QString::number(upit.FieldByName("IzlaznaKolicina").AsFloat());
    EXPECT_EQ(redovi.join(", ").toStdString(), "Kruh 50 0, Sok 20 0");
}

TEST_F(StanjeZaliha, ARunGivesTheSessionBackThePlannerSettingsItHad) {
    // Settings of the session that differ from the server's defaults and from the run's own: a
    // run that put the defaults back instead would leave the session planning its next
    // statements otherwise.
    conn.Execute("SET jit = on; SET work_mem = '5MB'; SET max_parallel_workers_per_gather = 1; SET "
                 "parallel_setup_cost = 500; SET parallel_tuple_cost = 0.05");
    otvori();
    f->PostaviOsnovu(OsnovaCijene::Nabavna);
    f->btnPrikazi->click();
    EXPECT_TRUE(redoviStanja(izvjestaj()).startsWith(QString::fromUtf8("1. | Sok | S1 | 20,000")));
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('jit')").toString(), "on");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('work_mem')").toString(), "5MB");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('max_parallel_workers_per_gather')").toString(),
              "1");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('parallel_setup_cost')").toString(), "500");
    EXPECT_EQ(conn.ExecuteScalar("SELECT current_setting('parallel_tuple_cost')").toString(), "0.05");
    conn.Execute(
        "RESET jit; RESET work_mem; RESET max_parallel_workers_per_gather; RESET parallel_setup_cost; "
        "RESET parallel_tuple_cost");
}

// The statement runs under the window "Dohvat podataka u tijeku..." (its caption its own, no
// bar, animation or cancel), which is gone before the page is written; a statement that times out
// while the headers are held closes it and leaves "&Prikaži" usable, with no page.
TEST_F(StanjeZaliha, TheStatementRunsUnderItsReadingWindowWhichClosesAlsoWhenItFails) {
    otvori();
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    f->PostaviOsnovu(OsnovaCijene::Nabavna);
    {
        ProzoriTijekomUpita prozori(conn);
        prozori.prati(" AS STANJE");
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.kod(" AS STANJE"),
                  QString::fromUtf8("Generiranje izvještaja: Dohvat podataka u tijeku..."));
        EXPECT_EQ(prozori.promjene.join("\n").toStdString(),
                  "Generiranje izvještaja: Dohvat podataka u tijeku...\n"
                  "Generiranje izvještaja: Obrada je u tijeku... [traka] [animacija] [odustani]");
    }
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(redoviStanja(izvjestaj())
                    .endsWith(QString::fromUtf8("UKUPNO (2 stavki): | 140,00 | 31,20 | 108,80")));
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    {
        ZakljucanaZaglavlja zakljucana(conn, vlasnik(), "FakturiranjeZaglavlja");
        ProzoriTijekomUpita prozori(conn);
        prozori.prati(" AS STANJE");
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.kod(" AS STANJE"),
                  QString::fromUtf8("Generiranje izvještaja: Dohvat podataka u tijeku..."));
        EXPECT_EQ(seam.lastText(),
                  "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.");
    }
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
}
