// The preview of a sales document: copies by document class, the home currency of the date,
// the page around the body that the sales print writes through the hook, the viewer's settings,
// and the hook left unset failing by its name.
#include "funkcije/PregledDokumenta.h"

#include "IsporuceniPodaci.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace funkcije;

class PregledDokumenta : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;
    QString korisnik;
    int uid = 0;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    // A header of a kind of the given class on the date.
    QString dokument(const QString& klasa, const QString& vrsta, const QString& datum) {
        const QString k = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('" + klasa + "')");
        const QString d =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('" + vrsta + "', '" + k + "')");
        return '{' +
               id("INSERT INTO FakturiranjeZaglavlja (Broj, DokumentFakturiranjaID, Datum) VALUES (1, '" + d +
                  "', '" + datum + "')")
                   .toUpper() +
               '}';
    }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The shipped home currencies: the kuna through 2022, the euro from 2023.
        funkcijetest::domaceValute();
        korisnik = conn.ExecuteScalar("SELECT current_user").toString();
        uid = conn.ExecuteScalar("SELECT uid FROM sysusers WHERE login = current_user").toInt();
        conn.Execute(QString("DELETE FROM FakturiranjePostavke WHERE UserID = %1").arg(uid));

        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = korisnik;
        env.connection = &conn;
        env.currentEntityId = [] { return QString(); };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString&) { return QString(); };
    }

    QString izvjestaj() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
};

TEST_F(PregledDokumenta, CopiesCurrencyPageAndViewer) {
    struct Poziv {
        QString id, naziv, valuta;
        int primjeraka = 0;
    };
    std::vector<Poziv> pozivi;
    pregledDokumentaUsluge().IspisiDokumentFakturiranja = [&](const QString& d, const QString& n, int p,
                                                              const QString& v) {
        pozivi.push_back({d, n, v, p});
        framework::izvjestaj::RepWrite("<p>TIJELO " + n + "</p>");
        return QStringLiteral("kupac@example.com");
    };
    // Copies: the user's settings for invoices and cash invoices, 1 when empty; other classes 1
    // whatever the settings say.
    struct Slucaj {
        const char* klasa;
        const char* vrsta;
        const char* datum;
        const char* racuna;      // BrojPrimjerakaRacuna of the user's settings (NULL: none)
        const char* gotovinskih; // BrojPrimjerakaGotovinskihRacuna
        int primjeraka;
        const char* valuta;
    };
    const Slucaj slucajevi[] = {
        {"Gotovinski računi", "Gotovinski račun", "2026-03-05", "2", "NULL", 1, "EUR"},
        {"Gotovinski računi", "Gotovinski račun", "2026-03-05", "NULL", "3", 3, "EUR"},
        {"Računi", "Račun R1", "2022-12-31", "2", "3", 2, "HRK"},
        {"Računi", "Račun R1", "2023-01-01", "0", "3", 1, "EUR"},
        {"Ponude", "Ponuda", "2026-03-05", "4", "4", 1, "EUR"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(std::string(s.klasa) + " " + s.racuna + "/" + s.gotovinskih);
        conn.Execute(
            QString("DELETE FROM FakturiranjePostavke WHERE UserID = %1; INSERT INTO FakturiranjePostavke "
                    "(UserID, BrojPrimjerakaRacuna, BrojPrimjerakaGotovinskihRacuna) VALUES (%1, %2, %3)")
                .arg(uid)
                .arg(QString::fromLatin1(s.racuna), QString::fromLatin1(s.gotovinskih)));
        const QString zaglavlje = dokument(QString::fromUtf8(s.klasa), QString::fromUtf8(s.vrsta), s.datum);
        pozivi.clear();
        QWidget forma;
        framework::izvjestaj::TfrmIzvjestaj* v = PregledajDokument(&forma, conn, zaglavlje);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(pozivi.size(), 1u);
        EXPECT_EQ(pozivi[0].id, zaglavlje);
        EXPECT_EQ(pozivi[0].naziv, QString::fromUtf8(s.vrsta));
        EXPECT_EQ(pozivi[0].primjeraka, s.primjeraka);
        EXPECT_EQ(pozivi[0].valuta, QString::fromLatin1(s.valuta));
        EXPECT_EQ(v->FFooter, "&b&b&p");
        EXPECT_EQ(v->FMarginTop, "0.39370");
        EXPECT_EQ(v->FMarginBottom, "0.39370");
        EXPECT_EQ(v->FDefaultEmail, "kupac@example.com");
    }
    // The page: the head lines in their order, the body, the end.
    const QString html = izvjestaj();
    const QStringList redovi = html.split("\r\n");
    ASSERT_GE(redovi.size(), 8);
    EXPECT_EQ(redovi[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\">");
    EXPECT_EQ(redovi.mid(1, 7),
              (QStringList{"<html>", "<head>",
                           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
                           "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">",
                           "<title>Prodaja</title>", "<style type=\"text/css\">",
                           "th { padding: 0.5mm; background: #E4E4E4; }"}));
    EXPECT_TRUE(html.contains("tr {page-break-inside: avoid; page-break-after: auto; }\r\n</style>\r\n"
                              "<script type=\"text/javascript\">\r\nfunction resizeImg("));
    EXPECT_TRUE(
        html.contains("</script>\r\n</head>\r\n<body onload=\"resizeAllLogo()\">\r\n<p>TIJELO Ponuda</p>\r\n"
                      "</body>\r\n</html>"));

    // A header that is not there opens nothing and prints nothing.
    pozivi.clear();
    QWidget forma;
    EXPECT_EQ(PregledajDokument(&forma, conn, "{00000000-0000-0000-0000-0000000000AB}"), nullptr);
    EXPECT_TRUE(pozivi.empty());
}

TEST_F(PregledDokumenta, WithoutTheSalesPrintItFailsByName) {
    pregledDokumentaUsluge().IspisiDokumentFakturiranja.reset();
    const QString zaglavlje = dokument("Računi", "Račun R2", "2026-03-05");
    QWidget forma;
    try {
        PregledajDokument(&forma, conn, zaglavlje);
        FAIL() << "an unset print must raise";
    } catch (const rtl::EHookNotSet& e) {
        EXPECT_EQ(e.hook(), "PregledDokumentaUsluge::IspisiDokumentFakturiranja");
    }
}

} // namespace
