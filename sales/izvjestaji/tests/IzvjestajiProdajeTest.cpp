// The sales reports over one fixed fixture: each page against its golden page, and the totals
// against a table worked out by hand (in the comments beside the fixture).
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "sales/izvjestaji/AnalizaNagrada.h"
#include "sales/izvjestaji/ArtikliPoLotBrojevima.h"
#include "sales/izvjestaji/KarticaEvidencijeRada.h"
#include "sales/izvjestaji/Modul.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"
#include "sales/izvjestaji/StatistikaProdaje.h"
#include "sales/izvjestaji/StorniraniRacuni.h"
#include "sales/izvjestaji/TfrmProdajaIzvjestaj.h"
#include "testsupport/DiskDoGranice.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace sales::izvjestaji;

namespace {

// The fixture, 2026 (amounts are the items' IzlazniIznos):
//  D1 Račun            15.1.  08:30 Centar Ana  Sok 10.00 (3 pcs, LOT L1), Kruh 5.00; tip 2.00 cash to Ivo
//  D2 Račun             3.2.  14:10 Centar Ivo  Sok 20.00 (1 pc, LOT L2), Kruh -3.00 (quantity -1, storno)
//  D3 Gotovinski račun 20.2.  21:45 Sjever Ana  Kruh 7.50; tips 5.00 cash and -5.00 by card
//  D4 Otpremnica       20.1.  no fiscal time Centar Ivo  Sok 100.00 (an output kind, not an invoice)
//  D5 Interni          10.1.  09:00 Centar Ana  Sok 1000.00 (kind outside sales analyses)
//  P1 Primka            5.1.  Centar: Sok 10 pcs / 10 (LOT L1), Kruh 4 pcs / 2.5 kg (LOT L1)
class IzvjestajiProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    QString ro, centar, sjever, ana, ivo, pica, hrana, sok, kruh, racun, gotovinski;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjePrijavaOdjavaDjelatnika");
        // The reports' header is the administrator's general setting, in the general settings' window
        // of the administration module, which the sales suites do not link: written as it stores it.
        testsupport::vlasnikVeze(conn).Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        // The euro is the home currency a new installation ships; the entity is the administrator's.
        ro = testsupport::connOwner()
                 .ExecuteScalar(
                     "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.') RETURNING ID")
                 .toString();
        centar =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
               ro + "', 'Centar', 'C')");
        sjever =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
               ro + "', 'Sjever', 'S')");
        ana = id("INSERT INTO FakturiranjeDjelatnici (Oznaka, Naziv, Ime) VALUES ('1', 'Ana Anić', 'Ana')");
        ivo = id("INSERT INTO FakturiranjeDjelatnici (Oznaka, Naziv, Ime) VALUES ('2', 'Ivo Ivić', 'Ivo')");
        // Two classifiers added in the classifiers' register (once for the suite's database).
        const auto klasifikator = [](const char* oznaka, const char* naziv) {
            const QString k =
                salestest::isporuceni(QStringLiteral("FakturiranjeKlasifikatori"),
                                      "Oznaka = " + rtl::QuotedStr(QString::fromLatin1(oznaka)));
            return k.isEmpty()
                       ? salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeKlasifikatori"),
                                                 {{QStringLiteral("Oznaka"), QString::fromLatin1(oznaka)},
                                                  {QStringLiteral("Naziv"), QString::fromUtf8(naziv)}})
                       : k;
        };
        pica = klasifikator("K1", "Pića");
        hrana = klasifikator("K2", "Hrana");
        ASSERT_FALSE(pica.isEmpty() || hrana.isEmpty());
        sok = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Roba) VALUES ('Sok', 'S1', '" +
                 pica + "', 1)");
        kruh = id(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Proizvod) VALUES ('Kruh', 'K2', '" +
            hrana + "', 1)");
        // The shipped invoices, cash invoices, delivery notes and receipts; an invoice kind kept out
        // of the sales analyses, which no installation ships, added in the document kinds' register
        // (once for the suite's database).
        racun = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        gotovinski = salestest::vrstaDokumenta(QStringLiteral("Gotovinski računi"));
        const QString otpremnica = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
        const QString primka = salestest::vrstaDokumenta(QStringLiteral("Primke"));
        QString interni = salestest::isporuceni(QStringLiteral("FakturiranjeDokumenti"),
                                                QStringLiteral("Naziv = 'Interni'"));
        if (interni.isEmpty()) {
            testsupport::dajPravoModula("Prodaja", "Dodavanje");
            interni = salestest::novaVrstaDokumenta(
                QStringLiteral("Interni"),
                {{QStringLiteral("KlasaID"),
                  salestest::isporuceniRed(QStringLiteral("FakturiranjeKlaseDokumenata"),
                                           QStringLiteral("Naziv = 'Računi'"))},
                 {QStringLiteral("Izlazni"), 1},
                 {QStringLiteral("ProdajaNeUlaziUAnalizuProdaje"), 1}});
        }
        ASSERT_FALSE(interni.isEmpty());
        const auto dokument = [&](const QString& vrsta, int broj, const char* datum, const char* fis,
                                  const QString& pj, const QString& tko, double ukupno) {
            return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                      "DokumentFakturiranjaID, Broj, Datum, FisDatumVrijemeIzdavanja, FakturiraID, "
                      "IznosUkupnoPotrazuje, FisIznosUkupno) VALUES ('" +
                      ro + "', '" + pj + "', '" + vrsta + "', " + QString::number(broj) + ", '" + datum +
                      "', " + (fis ? "'" + QString::fromLatin1(fis) + "'" : QStringLiteral("NULL")) + ", '" +
                      tko + "', " + QString::number(ukupno) + ", " + QString::number(ukupno) + ")");
        };
        const auto stavka = [&](const QString& z, const QString& roba, double iznos, double izlaz,
                                double ulaz, const char* lot) {
            testsupport::vlasnikVeze(conn).Execute(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlazniIznos, IzlaznaKolicina, "
                "IzlazKomada, UlaznaKolicina, UlazKomada, LOTBroj) VALUES ('" +
                z + "', '" + roba + "', " + QString::number(iznos) + ", " + QString::number(izlaz) + ", " +
                QString::number(izlaz) + ", " + QString::number(ulaz) + ", " +
                QString::number(ulaz == 2.5 ? 4 : ulaz) + ", " +
                (lot ? "'" + QString::fromLatin1(lot) + "'" : QStringLiteral("NULL")) + ")");
        };
        const QString d1 = dokument(racun, 1, "2026-01-15", "2026-01-15 08:30", centar, ana, 15);
        stavka(d1, sok, 10, 3, 0, "L1");
        stavka(d1, kruh, 5, 1, 0, nullptr);
        conn.Execute("UPDATE FakturiranjeZaglavlja SET NagradaGotovina = 2, NagradaDjelatnikID = '" + ivo +
                     "' WHERE ID = '" + d1 + "'");
        const QString d2 = dokument(racun, 2, "2026-02-03", "2026-02-03 14:10", centar, ivo, 17);
        stavka(d2, sok, 20, 1, 0, "L2");
        stavka(d2, kruh, -3, -1, 0, nullptr);
        const QString d3 = dokument(gotovinski, 3, "2026-02-20", "2026-02-20 21:45", sjever, ana, 7.5);
        stavka(d3, kruh, 7.5, 1, 0, nullptr);
        conn.Execute(
            "UPDATE FakturiranjeZaglavlja SET NagradaGotovina = 5, NagradaKartice = -5 WHERE ID = '" + d3 +
            "'");
        stavka(dokument(otpremnica, 4, "2026-01-20", nullptr, centar, ivo, 100), sok, 100, 10, 0, nullptr);
        stavka(dokument(interni, 5, "2026-01-10", "2026-01-10 09:00", centar, ana, 1000), sok, 1000, 1, 0,
               nullptr);
        const QString p1 = dokument(primka, 1, "2026-01-05", nullptr, centar, ana, 0);
        stavka(p1, sok, 0, 0, 10, "L1");
        stavka(p1, kruh, 0, 0, 2.5, "L1");

        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        env.currentEntityId = [this] { return ro; };
    }

    template <class F> QString stranica(F pisi) {
        framework::izvjestaj::RepBegin(10, false);
        pisi();
        framework::izvjestaj::RepClose(nullptr, false);
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(f.readAll());
    }

    static QString zlatni(const QString& ime, const QString& stvarno) {
        QFile z(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/izvjestaji/tests/golden/" + ime);
        const QString ocekivano =
            z.open(QIODevice::ReadOnly) ? QString::fromUtf8(z.readAll()).replace("\n", "\r\n") : QString();
        if (stvarno != ocekivano) {
            QFile f(QDir::temp().filePath(ime + ".actual"));
            if (f.open(QIODevice::WriteOnly))
                f.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
        }
        return ocekivano;
    }

    ParametriStatistike statistika(VrstaStatistike v) const {
        ParametriStatistike p;
        p.radnaOrganizacijaID = ro;
        p.vrsta = v;
        p.od = QDate(2026, 1, 1);
        p.do_ = QDate(2026, 2, 28);
        return p;
    }
};

// The label and amount cells of a period table (the first table unless drugi), and its total.
QStringList redovi(const QString& html, bool drugi = false) {
    const QStringList tablice = html.split("Za period<br>");
    const QString t = tablice.value(drugi ? 2 : 1);
    QStringList r;
    auto it = QRegularExpression("<tr><td class=\"okvirT\" align=\"\\w+\">([^<]*)</td><td class=\"okvirT\" "
                                 "align=\"right\">([^<]*)</td></tr>")
                  .globalMatch(t);
    while (it.hasNext()) {
        const auto m = it.next();
        r << m.captured(1) + "=" + m.captured(2);
    }
    r << "UKUPNO=" + QRegularExpression("UKUPNO:</b></td><td class=\"okvirT\" align=\"right\"><b>([^<]*)</b>")
                         .match(t)
                         .captured(1);
    return r;
}

} // namespace

TEST_F(IzvjestajiProdaje, StatisticsByMonthsMatchesItsGoldenPageAndTheHandWorkedSums) {
    // January: D1 15.00 (D4 is no invoice, D5 outside analyses); February: D2 17.00 + D3 7.50.
    const QString html =
        stranica([&] { IspisiStatistiku(conn, statistika(VrstaStatistike::Mjeseci), "EUR"); });
    EXPECT_EQ(redovi(html), (QStringList{"siječanj=15,00", "veljača=24,50", "UKUPNO=39,50"}));
    EXPECT_EQ(html.toStdString(), zlatni("statistika-mjeseci.html", html).toStdString());
    // The chart the page shows, drawn beside the report file.
    const QImage grafikon(program.path() + "/izvjestaji/chart1.png");
    EXPECT_EQ(grafikon.size(), QSize(1300, 800));
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        grafikon.save(dir + "/statistika-prodaje-grafikon.png");
}

TEST_F(IzvjestajiProdaje, StatisticsWhoseChartCannotBeSavedFailsInsteadOfShowingAPageWithoutIt) {
    // A folder under the chart's name: the picture cannot be written beside the report.
    ASSERT_TRUE(QDir(program.path() + "/izvjestaji").mkpath("chart1.png"));
    try {
        PrikaziStatistiku(nullptr, conn, statistika(VrstaStatistike::Mjeseci));
        ADD_FAILURE() << "the page was shown without its chart";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Grafikon nije spremljen: ")) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith("/izvjestaji/chart1.png")) << e.what();
    }
}

TEST_F(IzvjestajiProdaje, StatisticsWhoseChartTheDiskRefusesFailsAndLeavesNoPicture) {
    // A disk that takes no byte (the chart's file a link to /dev/full), and one whose quota runs
    // out at the chart's last byte: the picture is not whole, so the page is not shown, and none
    // of it stays under the chart's name.
    const QString grafikon = program.path() + "/izvjestaji/chart1.png";
    ASSERT_TRUE(PrikaziStatistiku(nullptr, conn, statistika(VrstaStatistike::Mjeseci)));
    const qint64 velicina = QFileInfo(grafikon).size();
    ASSERT_GT(velicina, QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).size());
    const struct {
        const char* opis;
        std::function<void()> pripremi;
        qint64 granica; // the bytes the disk takes of a file (0: no limit)
    } odbijeni[] = {
        {"a full disk", [&] { ASSERT_TRUE(QFile::link("/dev/full", grafikon)); }, 0},
        {"a quota that runs out at the last byte", [] {}, velicina - 1},
    };
    for (const auto& o : odbijeni) {
        QFile::remove(grafikon);
        o.pripremi();
        bool prikazano = false;
        QString greska;
        {
            std::optional<testsupport::DiskDoGranice> disk;
            if (o.granica > 0)
                disk.emplace(o.granica);
            try {
                prikazano = PrikaziStatistiku(nullptr, conn, statistika(VrstaStatistike::Mjeseci));
            } catch (const std::runtime_error& e) {
                greska = QString::fromUtf8(e.what());
            }
        }
        EXPECT_FALSE(prikazano) << o.opis;
        EXPECT_EQ(greska.toStdString(), "Grafikon nije spremljen: " + grafikon.toStdString()) << o.opis;
        EXPECT_FALSE(QFileInfo(grafikon).isSymLink()) << o.opis;
        EXPECT_FALSE(QFileInfo::exists(grafikon)) << o.opis;
    }
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
}

TEST_F(IzvjestajiProdaje, StatisticsOfEveryKindBucketsTheSameItemsAsWorkedByHand) {
    const struct {
        const char* naziv;
        VrstaStatistike vrsta;
        std::function<void(ParametriStatistike&)> uz;
        QStringList ocekivano;
    } slucajevi[] = {
        // All output kinds: D4's 100.00 joins January.
        {"output kinds",
         VrstaStatistike::Mjeseci,
         [](ParametriStatistike& p) { p.racuni = false; },
         {"siječanj=115,00", "veljača=24,50", "UKUPNO=139,50"}},
        // Weeks of the month: 15.1.2026 (Thursday; 1.1. a Thursday) is in week 3 of January and
        // week 3 of the year; 3.2. (Tuesday; 1.2. a Sunday) in week 2 of February, week 6; 20.2.
        // in week 4 of February, week 8.
        {"weeks",
         VrstaStatistike::Tjedni,
         nullptr,
         {"siječanj - 3. tjedan=15,00", "veljača - 2. tjedan=17,00", "veljača - 4. tjedan=7,50",
          "UKUPNO=39,50"}},
        // Days sort by the day of the month.
        {"days",
         VrstaStatistike::Dani,
         nullptr,
         {"utorak, 3.2.=17,00", "četvrtak, 15.1.=15,00", "petak, 20.2.=7,50", "UKUPNO=39,50"}},
        {"hours", VrstaStatistike::Sati, nullptr, {"8-9=15,00", "14-15=17,00", "21-22=7,50", "UKUPNO=39,50"}},
        // Three days with sales: each hour's sum divided by 3.
        {"daily average",
         VrstaStatistike::ProsjekSati,
         nullptr,
         {"8-9=5,00", "14-15=5,67", "21-22=2,50", "UKUPNO=13,17"}},
        {"employees", VrstaStatistike::Djelatnici, nullptr, {"Ana=22,50", "Ivo=17,00", "UKUPNO=39,50"}},
        // Start 0, 5 hours: 5-10 and 10-15; 21:45 falls after the last whole bucket.
        {"interval from 0",
         VrstaStatistike::Interval,
         [](ParametriStatistike& p) {
             p.pocetniSat = "0";
             p.brojSati = "5";
         },
         {"5-10=15,00", "10-15=17,00", "=7,50", "UKUPNO=39,50"}},
        // Start 6, 8 hours: 6-14 and 14-22, nothing outside them counted.
        {"interval from 6",
         VrstaStatistike::Interval,
         [](ParametriStatistike& p) {
             p.pocetniSat = "6";
             p.brojSati = "8";
         },
         {"6-14=15,00", "14-22=24,50", "UKUPNO=39,50"}},
        // One classifier: only Sok.
        {"classifier",
         VrstaStatistike::Mjeseci,
         [](ParametriStatistike& p) {
             p.klasifikatorOd = p.klasifikatorDo = "K1";
             p.klasifikatorOdNaziv = p.klasifikatorDoNaziv = "Pića";
         },
         {"siječanj=10,00", "veljača=20,00", "UKUPNO=30,00"}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ParametriStatistike p = statistika(s.vrsta);
        if (s.uz)
            s.uz(p);
        const QString html = stranica([&] { IspisiStatistiku(conn, p, "EUR"); });
        EXPECT_EQ(redovi(html), s.ocekivano);
    }
    // A comparison period with no sales: its own table, empty, total 0,00.
    ParametriStatistike p = statistika(VrstaStatistike::Mjeseci);
    p.usporedba = true;
    p.usporedbaOd = QDate(2025, 1, 1);
    p.usporedbaDo = QDate(2025, 2, 28);
    const QString html = stranica([&] { IspisiStatistiku(conn, p, "EUR"); });
    EXPECT_EQ(redovi(html, true), QStringList{"UKUPNO=0,00"});
}

TEST_F(IzvjestajiProdaje, StatisticsChecksRefuseInTheirOrder) {
    const struct {
        std::function<void(ParametriStatistike&)> uz;
        QString poruka;
    } slucajevi[] = {
        {[](ParametriStatistike& p) { p.do_ = QDate(2025, 1, 1); }, "Neispravno upisan datum."},
        {[](ParametriStatistike& p) {
             p.vrsta = VrstaStatistike::ProsjekSati;
             p.do_ = p.od;
         },
         "Ako ste izabrali Dnevni prosjek po satima, datumi moraju biti različiti."},
        // The hour checks run whatever the kind.
        {[](ParametriStatistike& p) { p.pocetniSat = "x"; }, "Početni sat mora biti između 0 i 23 sata."},
        {[](ParametriStatistike& p) { p.brojSati = "25"; }, "Interval sati mora biti između 1 i 24 sata."},
        {[](ParametriStatistike& p) {
             p.pocetniSat = "20";
             p.brojSati = "5";
         },
         "Interval sati zbrojen s početnim satom ne može biti veći 24 sata."},
        {[](ParametriStatistike& p) {
             p.od = QDate(2026, 3, 1);
             p.do_ = QDate(2026, 3, 31);
         },
         "Za pregled po mjesecima izaberite period od najmanje 2 mjeseca ili izaberite drugi period u Vrsti "
         "statistike."},
        // 15 March to 10 March of the next year is accepted.
        {[](ParametriStatistike& p) {
             p.od = QDate(2025, 3, 15);
             p.do_ = QDate(2026, 3, 10);
         },
         QString()},
    };
    for (const auto& s : slucajevi) {
        ParametriStatistike p = statistika(VrstaStatistike::Mjeseci);
        s.uz(p);
        EXPECT_EQ(ProvjeriStatistiku(p), s.poruka);
        EXPECT_EQ(ProvjeriStatistiku(p).isNull(), s.poruka.isNull());
    }
    // Comparing January to March with February to April: a note, and the run goes on.
    ParametriStatistike p = statistika(VrstaStatistike::Mjeseci);
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 3, 31);
    p.usporedba = true;
    p.usporedbaOd = QDate(2025, 2, 1);
    p.usporedbaDo = QDate(2025, 4, 30);
    QString napomena;
    EXPECT_TRUE(ProvjeriStatistiku(p, &napomena).isNull());
    EXPECT_EQ(napomena,
              "Za usporedbu po mjesecima bilo bi smisleno\r\nizabrati iste početne i završne mjesece oba "
              "perioda.");
}

TEST_F(IzvjestajiProdaje, CancelledInvoicesMatchTheirGoldenPage) {
    // Only D2 carries a storno item: -3.00 beside its total 17.00.
    ParametriStorna p;
    p.radnaOrganizacijaID = ro;
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 2, 28);
    const QString html = stranica([&] { IspisiStornirane(conn, p, "EUR"); });
    EXPECT_TRUE(html.contains(
        "<td class=\"cell\" align=\"right\">2. </td><td class=\"cell\" align=\"right\">03.02.2026"
        "</td><td class=\"cell\" align=\"left\">14:10</td><td class=\"cell\" align=\"left\">Ivo "
        "Ivić</td><td class=\"cell\" align=\"right\">-3,00</td><td class=\"cell\" "
        "align=\"right\">17,00</td>"));
    EXPECT_EQ(html.toStdString(), zlatni("stornirani.html", html).toStdString());
    // One unit: no grand total; the other unit: only the header row.
    p.poslovnaJedinicaID = sjever;
    p.poslovnaJedinica = "Sjever";
    const QString sjeverHtml = stranica([&] { IspisiStornirane(conn, p, "EUR"); });
    EXPECT_FALSE(sjeverHtml.contains("U K U P N O"));
    EXPECT_FALSE(sjeverHtml.contains("class=\"cell\""));
}

TEST_F(IzvjestajiProdaje, AttendanceCardCountsWholeMinutesPerRecordAndPerEmployee) {
    const auto zapis = [&](const QString& tko, const char* od, const char* do_) {
        conn.Execute(
            "INSERT INTO FakturiranjePrijavaOdjavaDjelatnika (DjelatnikID, Prijava, Odjava) VALUES ('" + tko +
            "', '" + od + "', " + (do_ ? "'" + QString::fromLatin1(do_) + "'" : QStringLiteral("NULL")) +
            ")");
    };
    zapis(ana, "2026-03-02 07:50", "2026-03-02 16:05");       // 495 minutes, 08:15
    zapis(ana, "2026-03-03 08:00:00", "2026-03-03 08:00:59"); // 0 minutes
    zapis(ivo, "2026-03-02 22:00", "2026-03-03 06:00");       // 480 minutes, 08:00
    zapis(ivo, "2026-03-03 10:00", nullptr);                  // still open: not listed
    zapis(ana, "2026-02-28 23:00", "2026-03-01 01:00");       // began before the period
    zapis(ivo, "2026-03-03 22:00", "2026-03-04 02:00");       // ends after the period
    ParametriKartice p;
    p.od = QDate(2026, 3, 1);
    p.do_ = QDate(2026, 3, 3);
    const QString html = stranica([&] { IspisiKarticu(conn, p); });
    EXPECT_EQ(html.toStdString(), zlatni("kartica.html", html).toStdString());
    p.samoUkupno = true;
    const QString ukupno = stranica([&] { IspisiKarticu(conn, p); });
    EXPECT_TRUE(ukupno.contains("Ana Anić</td><td class=\"cell\" align=\"right\">08:15</td>"));
    EXPECT_TRUE(ukupno.contains("Ivo Ivić</td><td class=\"cell\" align=\"right\">08:00</td>"));
    EXPECT_EQ(SatiIMinute(6000), "100:00");
    EXPECT_EQ(SatiIMinute(0), "00:00");
}

TEST_F(IzvjestajiProdaje, TipsGoToTheirRecipientWithSubtotalsAndAGrandTotal) {
    // Ana: D3 7.50, tips 5.00 and -5.00 (listed though they sum to 0); Ivo: D1 15.00 with the
    // 2.00 that Ana's invoice gave him. Grand total 22.50, 7.00, -5.00, 0, 0, 2.00.
    ParametriNagrada p;
    p.radnaOrganizacijaID = ro;
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 2, 28);
    p.poRacunima = true;
    const QString html = stranica([&] { IspisiNagrade(conn, p, "EUR"); });
    EXPECT_EQ(html.toStdString(), zlatni("nagrade.html", html).toStdString());
    EXPECT_TRUE(html.contains(
        "U K U P N O:</b></td><td class=\"okvirTB\" align=\"right\"><b>22,50</b></td><td "
        "class=\"okvirTB\" align=\"right\"><b>7,00</b></td><td class=\"okvirTB\" "
        "align=\"right\"><b>-5,00</b></td><td class=\"okvirTB\" align=\"right\"><b>0,00</b></td>"
        "<td class=\"okvirTB\" align=\"right\"><b>0,00</b></td><td class=\"okvirTB\" "
        "align=\"right\"><b>2,00</b></td>"));
}

TEST_F(IzvjestajiProdaje, LotReportGroupsGoodsByLotWithBalancesAndTotals) {
    // L1: Kruh 4 in / 2.5 in; Sok 10 in, 3 out, 7 / 10, 3, 7; total 14, 3, 11 / 12.5, 3, 9.5.
    // L2: Sok 1 out: -1 / -1 (running number 3 continues over the groups).
    ParametriLot p;
    p.radnaOrganizacijaID = ro;
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 2, 28);
    const QString html = stranica([&] { IspisiLot(conn, p); });
    EXPECT_EQ(html.toStdString(), zlatni("lot.html", html).toStdString());
    EXPECT_TRUE(html.contains(
        "Ukupno za LOT broj L1:</b></td><td class=\"okvirT\" align=\"right\" nowrap>14,000</td>"
        "<td class=\"okvirT\" align=\"right\" nowrap>3,000</td><td class=\"okvirT\" "
        "align=\"right\" nowrap>11,000</td><td class=\"okvirT\" align=\"right\" nowrap>12,500</td>"
        "<td class=\"okvirT\" align=\"right\" nowrap>3,000</td><td class=\"okvirT\" "
        "align=\"right\" nowrap>9,500</td>"));
    EXPECT_TRUE(html.contains("<td align=\"right\">3.</td><td align=\"left\">Sok</td>"));
    // Only products: Kruh alone; no kind checked: every kind.
    p.vrste = QStringList{"Proizvod"};
    const QString proizvodi = stranica([&] { IspisiLot(conn, p); });
    EXPECT_TRUE(proizvodi.contains(">Kruh<"));
    EXPECT_FALSE(proizvodi.contains(">Sok<"));
    p.vrste = QStringList{"Neoznaceno"};
    EXPECT_FALSE(stranica([&] { IspisiLot(conn, p); }).contains("LOT broj:"));
}

TEST(DatumiIzvjestaja, ShortcutButtonsGiveTheirPeriods) {
    const QDate danas(2026, 1, 14);
    const QPair<QDate, QDate> knjizenje{QDate(2025, 3, 1), QDate(2026, 6, 30)};
    const struct {
        char gumb;
        QDate od, do_;
    } slucajevi[] = {
        {'D', danas, danas},
        {'J', QDate(2026, 1, 13), QDate(2026, 1, 13)},
        {'G', QDate(2025, 1, 1), QDate(2026, 12, 31)},
        {'T', QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {'P', QDate(2025, 1, 1), QDate(2025, 12, 31)},
        {'M', QDate(2025, 12, 1), QDate(2025, 12, 31)}, // December of last year in January
    };
    for (const auto& s : slucajevi) {
        const auto d = DatumiGumba(s.gumb, danas, knjizenje);
        EXPECT_EQ(d.first, s.od) << s.gumb;
        EXPECT_EQ(d.second, s.do_) << s.gumb;
    }
}

// Every report window the ribbon names is registered and opens with its caption and its own
// parameter groups: the shift choice only at the till, the tills only for the till's tips.
TEST_F(IzvjestajiProdaje, EveryReportWindowOpensWithItsCaptionAndGroups) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    framework::FormRegistry registar;
    registriraj(registar);
    const struct {
        const char* klasa;
        const char* modul;
        const char* naslov;
    } prozori[] = {
        {"TfrmFakturiranjeIspisStatistikaPoPerioduIzdavanjaRacuna", "Prodaja",
         "Prodaja - Statistika prodaje po periodima izdavanja računa"},
        {"TfrmFakturiranjeIspisStatistikaPoPerioduIzdavanjaRacuna", "POS blagajna",
         "POS blagajna - Statistika prodaje po periodima izdavanja računa"},
        {"TfrmFakturiranjeIspisAnalizaNagradaPoDjelatnicima", "POS blagajna",
         "POS blagajna - Analiza nagrada po djelatnicima"},
        {"TfrmFakturiranjeIspisStorniranihRacuna", "", "Prodaja - Pregled storniranih računa"},
        {"TfrmFakturiranjeIspisKarticaEvidencijeRada", "", "Kartica evidencije rada"},
        {"TfrmFakturiranjeIspisPregledArtikalaPoLotBrojevima", "Prodaja",
         "Prodaja - Pregled artikala po LOT brojevima"},
        {"TfrmFakturiranjeIspisStatistikaPromjeneCjena", "Prodaja", "Prodaja - Statistika promjene cijena"},
    };
    for (const auto& p : prozori) {
        SCOPED_TRACE(p.klasa);
        framework::FormArgs a;
        a.Modul = QString::fromUtf8(p.modul);
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(p.klasa), nullptr, a));
        auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
        ASSERT_TRUE(f);
        f->show();
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(p.naslov));
        const bool pos = a.Modul == "POS blagajna";
        if (f->cmbSmjena) {
            EXPECT_EQ(f->cmbSmjena->isVisibleTo(f), pos);
        }
        if (f->cmbVrstaStatistike) {
            EXPECT_EQ(f->cmbVrstaStatistike->count(), pos ? 8 : 7) << "the shift kind only at the till";
        }
        EXPECT_EQ(f->cmbBlagajna != nullptr, pos && f->Opis.vrsta == VrstaIzvjestaja::Nagrade);
        // The price-change statistics choose one goods item or all, and no employee.
        const bool promjena = f->Opis.vrsta == VrstaIzvjestaja::PromjenaCijena;
        EXPECT_EQ(f->cmbRoba != nullptr, promjena);
        if (promjena) {
            EXPECT_EQ(f->cmbRoba->itemText(0), "Sva");
            EXPECT_GT(f->cmbRoba->findText("Sok"), 0);
            EXPECT_EQ(f->cmbDjelatnik, nullptr);
            EXPECT_EQ(f->cmbVrstaGrafikona->currentText(), "Linijski");
            EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate::currentDate());
        }
        if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
            !dir.isEmpty() && QByteArray(p.klasa).contains("Statistika") && !pos) {
            f->resize(720, 520);
            QApplication::processEvents();
            f->grab().save(dir + "/statistika-prodaje-parametri.png");
        }
    }
}

// Every sales report with a unit choice, opened on a remote workstation bound to one unit, offers
// that unit alone.
TEST_F(IzvjestajiProdaje, APriceChangeStatisticsWindowOfARemoteWorkstationKeepsToItsUnit) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    conn.Execute(
        "DELETE FROM RemoteDesktopKlijenti; INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, "
        "IUDPoslovnaJedinicaID, UvidUOstalePoslovneJedinice) VALUES ('KASA2', '" +
        ro + "', '" + centar + "', 0)");
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA2");
    framework::FormRegistry registar;
    registriraj(registar);
    for (const char* klasa :
         {"TfrmFakturiranjeIspisStatistikaPromjeneCjena",
          "TfrmFakturiranjeIspisStatistikaPoPerioduIzdavanjaRacuna",
          "TfrmFakturiranjeIspisAnalizaNagradaPoDjelatnicima", "TfrmFakturiranjeIspisStorniranihRacuna",
          "TfrmFakturiranjeIspisPregledArtikalaPoLotBrojevima"}) {
        SCOPED_TRACE(klasa);
        framework::FormArgs a;
        a.Modul = "Prodaja";
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(klasa), nullptr, a));
        auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
        ASSERT_TRUE(f);
        f->show();
        // No "Sve" and no other unit: the workstation's unit alone.
        EXPECT_EQ(f->cmbPoslovnaJedinica->currentText(), "Centar");
        EXPECT_EQ(f->cmbPoslovnaJedinica->findText("Sve"), -1);
        EXPECT_EQ(f->cmbPoslovnaJedinica->findText("Sjever"), -1);
    }
    qunsetenv("XRDP_SESSION");
    qunsetenv("CLIENTNAME");
    conn.Execute("DELETE FROM RemoteDesktopKlijenti");
}

// A period across 1.1.2023 would sum kuna and euro amounts: every report window refuses it with
// the currency message and shows nothing else.
TEST_F(IzvjestajiProdaje, EveryReportRefusesAPeriodAcrossTheChangeToEuro) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    // The kuna's period until 2022 is the one a new installation ships.
    framework::FormRegistry registar;
    registriraj(registar);
    for (const char* klasa :
         {"TfrmFakturiranjeIspisStatistikaPoPerioduIzdavanjaRacuna",
          "TfrmFakturiranjeIspisAnalizaNagradaPoDjelatnicima", "TfrmFakturiranjeIspisStorniranihRacuna",
          "TfrmFakturiranjeIspisStatistikaPromjeneCjena"}) {
        SCOPED_TRACE(klasa);
        framework::FormArgs a;
        a.Modul = "Prodaja";
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(klasa), nullptr, a));
        auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
        ASSERT_TRUE(f);
        f->show();
        f->dtpOdDatuma->SetDate(QDate(2022, 12, 15));
        f->dtpDoDatuma->SetDate(QDate(2023, 1, 15));
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        framework::Guard([&] { f->btnPrikaziClick(); });
        ASSERT_EQ(dijalozi.shown().size(), 1);
        EXPECT_TRUE(dijalozi.lastText().contains(
            "U traženom periodu datuma valuta nije ista.\r\n- na datum "
            "15.12.2022. valuta je Kuna\r\n- na datum 15.01.2023. valuta je Euro"))
            << dijalozi.lastText().toStdString();
    }
}

// The comparison period of the sales statistics is checked before its currency: missing or
// reversed dates are refused as such, with the focus on its first date, and a comparison period
// across 1.1.2023 gets the currency message.
TEST_F(IzvjestajiProdaje, TheComparisonPeriodIsCheckedBeforeItsCurrency) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    // The kuna's period until 2022 is the one a new installation ships.
    framework::FormRegistry registar;
    registriraj(registar);
    framework::FormArgs a;
    a.Modul = "Prodaja";
    std::unique_ptr<QWidget> w(registar.create(
        QStringLiteral("TfrmFakturiranjeIspisStatistikaPoPerioduIzdavanjaRacuna"), nullptr, a));
    auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
    ASSERT_TRUE(f);
    f->show();
    f->activateWindow();
    f->dtpOdDatuma->SetDate(QDate(2023, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2023, 3, 31));
    f->cbUsporedba->setChecked(true);
    const struct {
        QVariant od, do_;
        const char* poruka;
        bool fokus;
    } slucajevi[] = {
        {QVariant(), QDate(2023, 1, 15), "Neispravno upisan usporedni datum.", true},
        {QDate(2023, 2, 1), QDate(2022, 12, 1), "Neispravno upisan usporedni datum.", true},
        {QDate(2022, 12, 15), QDate(2023, 1, 15), "U traženom periodu datuma valuta nije ista.", false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        f->dtpUsporedbaOd->SetDate(c.od);
        f->dtpUsporedbaDo->SetDate(c.do_);
        f->dtpOdDatuma->setFocus();
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        framework::Guard([&] { f->btnPrikaziClick(); });
        ASSERT_EQ(dijalozi.shown().size(), 1);
        EXPECT_TRUE(dijalozi.lastText().contains(QString::fromUtf8(c.poruka)))
            << dijalozi.lastText().toStdString();
        if (c.fokus) {
            EXPECT_TRUE(f->focusWidget() == f->dtpUsporedbaOd ||
                        f->dtpUsporedbaOd->isAncestorOf(f->focusWidget()));
        }
    }
}

// The attendance card has no amounts: a period across 1.1.2023 is printed, not refused, and its
// employee list holds only the active staff with an identifier, an OIB and a code.
TEST_F(IzvjestajiProdaje, TheAttendanceCardTakesAPeriodAcrossTheChangeToEuroAndListsActiveStaff) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    // The kuna's period until 2022 is the one a new installation ships.
    conn.Execute("UPDATE FakturiranjeDjelatnici SET Identifikator = '11', OIB = '12345678903' WHERE ID = '" +
                 ana + "'");
    id("INSERT INTO FakturiranjeDjelatnici (Oznaka, Naziv, Ime, Identifikator, OIB, NijeAktivan) VALUES "
       "('3', 'Eva Bivša', 'Eva', '13', '69435151530', 1)");
    conn.Execute("INSERT INTO FakturiranjePrijavaOdjavaDjelatnika (DjelatnikID, Prijava, Odjava) VALUES ('" +
                 ana + "', '2022-12-31 07:00', '2022-12-31 12:30')");
    framework::FormRegistry registar;
    registriraj(registar);
    framework::FormArgs a;
    std::unique_ptr<QWidget> w(
        registar.create(QStringLiteral("TfrmFakturiranjeIspisKarticaEvidencijeRada"), nullptr, a));
    auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
    ASSERT_TRUE(f);
    f->show();
    QStringList djelatnici;
    for (int i = 0; i < f->cmbDjelatnik->count(); ++i)
        djelatnici << f->cmbDjelatnik->itemText(i);
    EXPECT_EQ(djelatnici, QStringList({"Svi", "1 - Ana Anić"}))
        << "Ivo has no identifier or OIB, Eva is not active";
    f->dtpOdDatuma->SetDate(QDate(2022, 12, 15));
    f->dtpDoDatuma->SetDate(QDate(2023, 1, 15));
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    framework::Guard([&] { f->btnPrikaziClick(); });
    EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
    QFile stranica(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(stranica.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(stranica.readAll());
    EXPECT_TRUE(html.contains("31.12.2022 07:00:00")) << html.toStdString();
    EXPECT_TRUE(html.contains("Ukupno sati: &nbsp;05:30")); // 7:00 to 12:30
}

// The tips page names the chosen employee by the name the staff goes by (Ime), as its groups do.
TEST_F(IzvjestajiProdaje, TheTipsPageNamesTheChosenEmployeeByHisName) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    framework::FormRegistry registar;
    registriraj(registar);
    framework::FormArgs a;
    a.Modul = "Prodaja";
    std::unique_ptr<QWidget> w(
        registar.create(QStringLiteral("TfrmFakturiranjeIspisAnalizaNagradaPoDjelatnicima"), nullptr, a));
    auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
    ASSERT_TRUE(f);
    f->show();
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 2, 28));
    for (int i = 1; i < f->cmbDjelatnik->count(); ++i)
        if (f->cmbDjelatnik->itemData(i).toString().remove('{').remove('}').toLower() == ivo.toLower())
            f->cmbDjelatnik->setCurrentIndex(i);
    ASSERT_GT(f->cmbDjelatnik->currentIndex(), 0);
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    framework::Guard([&] { f->btnPrikaziClick(); });
    QFile stranica(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(stranica.open(QIODevice::ReadOnly)) << dijalozi.lastText().toStdString();
    const QString html = framework::izvjestaj::fromCp1250(stranica.readAll());
    EXPECT_TRUE(html.contains("<tr><td><b>Djelatnik:</b></td><td>Ivo</td></tr>")) << html.toStdString();
    EXPECT_TRUE(html.contains("UKUPNO ZA Ivo:")) << "Ivo received the tip of Ana's invoice";
}

// Amounts with four decimals are summed and rounded as money, to the cent the database gives
// (ROUND(x, 2), half away from zero): 1.234.567,015 is 1.234.567,02 on every report, though the
// nearest binary fraction lies just below it.
TEST_F(IzvjestajiProdaje, AmountsOfFourDecimalsRoundToTheCentAsTheDatabaseDoes) {
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeStavke SET IzlazniIznos = -1234567.015 WHERE IzlaznaKolicina < 0; "
        "UPDATE FakturiranjeStavke s SET IzlazniIznos = 1234567.015 FROM FakturiranjeZaglavlja z WHERE "
        "z.ID = s.ZaglavljeID AND z.Broj = 3 AND z.Datum = '2026-02-20'; "
        "UPDATE FakturiranjeZaglavlja SET NagradaGotovina = 1234567.015 WHERE Broj = 1 AND Datum = "
        "'2026-01-15'");
    EXPECT_EQ(conn.ExecuteScalar("SELECT round(CAST(-1234567.015 AS numeric), 2)::text").toString(),
              "-1234567.02");
    ParametriStorna storno;
    storno.radnaOrganizacijaID = ro;
    storno.od = QDate(2026, 1, 1);
    storno.do_ = QDate(2026, 2, 28);
    ParametriNagrada nagrade;
    nagrade.radnaOrganizacijaID = ro;
    nagrade.od = storno.od;
    nagrade.do_ = storno.do_;
    nagrade.djelatnikID = ivo;
    const struct {
        const char* izvjestaj;
        std::function<void()> pisi;
        const char* ocekivano;
    } slucajevi[] = {
        {"stornirani", [&] { IspisiStornirane(conn, storno, "EUR"); },
         "<td class=\"cell\" align=\"right\">-1.234.567,02</td>"},
        {"nagrade", [&] { IspisiNagrade(conn, nagrade, "EUR"); },
         "<td class=\"okvirT\" align=\"right\"><b>1.234.567,02</b></td>"},
        // February: D2 20.00 + D3 1.234.567,015 + the storno item -1.234.567,015 = 20.00; the
        // invoices of Sjever alone carry the sale.
        {"statistika",
         [&] {
             ParametriStatistike s = statistika(VrstaStatistike::Mjeseci);
             s.poslovnaJedinicaID = sjever;
             IspisiStatistiku(conn, s, "EUR");
         },
         "align=\"right\"><b>1.234.567,02</b></td></tr>"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.izvjestaj);
        const QString html = stranica(c.pisi);
        EXPECT_TRUE(html.contains(QString::fromLatin1(c.ocekivano))) << html.toStdString();
    }
}

// The LOT report's bottom panel: a double click arms the diagnostic switch, and the next
// "Prikaži" puts the report's statement on the clipboard before the page is made.
TEST_F(IzvjestajiProdaje, TheLotReportsDoubleClickPutsItsStatementOnTheClipboard) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    framework::FormRegistry registar;
    registriraj(registar);
    framework::FormArgs a;
    a.Modul = "Prodaja";
    std::unique_ptr<QWidget> w(
        registar.create(QStringLiteral("TfrmFakturiranjeIspisPregledArtikalaPoLotBrojevima"), nullptr, a));
    auto* f = qobject_cast<TfrmProdajaIzvjestaj*>(w.get());
    ASSERT_TRUE(f);
    f->show();
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 2, 28));
    QApplication::clipboard()->clear();
    testsupport::ScriptedDialogs dijalozi;
    QMouseEvent dvaput(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    dijalozi.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    auto* panel = f->findChild<QWidget*>("pnlBottom");
    ASSERT_TRUE(panel);
    QApplication::sendEvent(panel, &dvaput);
    dijalozi.answer(QMessageBox::Ok, "SQL.Text je u Clipboardu...");
    framework::Guard([&] { f->btnPrikaziClick(); });
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("s.LOTBroj"))
        << QApplication::clipboard()->text().toStdString();
    // The switch is off again: the next run asks nothing of the clipboard.
    QApplication::clipboard()->clear();
    framework::Guard([&] { f->btnPrikaziClick(); });
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}
