// The reprint of a till receipt: HTML or text by the workstation's receipt printer and the
// register's setting, the page around the receipt that the till's print writes through the hook,
// the text sent raw to the receipt printer, the home currency of the receipt's date, a missing
// or unreadable receipt, and the hook left unset failing by its name.
#include "funkcije/PonovniIspisRacuna.h"

#include "IsporuceniPodaci.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "shell/RawPrint.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace funkcije;

struct Poziv {
    QString id, naziv, format, valuta;
    bool slike = false;
    bool naPosKaoHTML = false; // the workstation flag as the print found it
};

class PonovniIspisRacuna : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir program;
    QList<Poziv> pozivi;
    QList<QPointer<QWidget>> prozori;
    QStringList a4;
    QString blagajnaHTML, blagajnaTekst, vrsta;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QString racun(const QString& blagajna, const QString& datum) {
        return '{' +
               id("INSERT INTO POSBlagajnaZaglavlja (PosBlagajnaBlagajnaID, DokumentFakturiranjaID, Datum) "
                  "VALUES ('" +
                  blagajna + "', '" + vrsta + "', '" + datum + "')")
                   .toUpper() +
               '}';
    }
    QString pisac() const { return program.path() + "/pos58.prn"; }
    QByteArray ispisano() const {
        QFile f(pisac());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString izvjestaj(bool txt) const {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(txt));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(f.readAll());
    }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The shipped home currencies: the kuna through 2022, the euro from 2023.
        funkcijetest::domaceValute();
        // The tills are the administrator's rows (his tills' register belongs to the till's module,
        // above these functions).
        const auto blagajna = [](const QString& sql) {
            return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID").toString();
        };
        blagajnaHTML =
            blagajna("INSERT INTO POSBlagajnaBlagajne (Oznaka, POSRacunIspisiKaoHTML) VALUES (7, 1)");
        blagajnaTekst =
            blagajna("INSERT INTO POSBlagajnaBlagajne (Oznaka, POSRacunIspisiKaoHTML) VALUES (8, NULL)");
        vrsta = id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Gotovinski račun POS')");

        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "blagajnik";
        env.connection = &conn;
        env.currentEntityId = [] { return QString(); };
        env.openMdiForm = [this](QWidget* w) {
            prozori << w;
            w->show();
        };
        env.marginaPrintera = [](const QString&, const QString&, int) { return QString(); };
        env.ponistiFooterPrintera = [](const QString&, int) { return false; };
        env.oznakaPosPrintera = 1;
        env.indexA4Printera = 1; // an A4 printer: the reprint still goes to the default printer
        env.ispisiHTMLDatoteku = [this](const QString& f, int i) { a4 << f + "@" + QString::number(i); };
        env.ispisNaPosKaoHTML = false;
        shell::PostaviRawPrintere({{"POS58", pisac()}});

        ponovniIspisRacunaUsluge().IspisiPOSRacun = [this](const QString& i, const QString& n,
                                                           const QString& f, const QString& v, bool s,
                                                           bool ladica) {
            EXPECT_FALSE(ladica) << "a printed copy opens no drawer";
            pozivi << Poziv{i, n, f, v, s, framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML};
            framework::izvjestaj::RepWrite("RACUN " + n + " " + f + " " + v);
        };
    }
    void TearDown() override {
        ponovniIspisRacunaUsluge().IspisiPOSRacun = nullptr;
        framework::izvjestaj::reportEnvironment().indexA4Printera = -1;
        framework::izvjestaj::reportEnvironment().indexPosPrintera = -1;
        shell::PostaviRawPrintere({});
    }
};

TEST_F(PonovniIspisRacuna, HtmlOrTextByPrinterAndRegister) {
    const struct {
        bool registarHTML;
        int indexPosPrintera;
        QString datum;
        bool slike;
        QString format, valuta;
    } slucajevi[] = {
        {false, 0, "2023-01-01 08:15", true, "TXT", "EUR"},
        {false, 0, "2022-12-31 23:59", false, "TXT", "HRK"},
        {true, 0, "2024-06-30", true, "HTML", "EUR"},    // the register prints HTML though a printer is set
        {false, -1, "2022-12-31", false, "HTML", "HRK"}, // no receipt printer at this workstation
        {true, -1, "2023-03-01", false, "HTML", "EUR"},
    };
    const QString naziv = QString::fromUtf8("Gotovinski račun POS");
    for (const auto& s : slucajevi) {
        SCOPED_TRACE((s.format + " " + s.datum).toStdString());
        pozivi.clear();
        a4.clear();
        QFile::remove(pisac());
        framework::izvjestaj::reportEnvironment().indexPosPrintera = s.indexPosPrintera;
        const QString r = racun(s.registarHTML ? blagajnaHTML : blagajnaTekst, s.datum);

        PonovoIspisiPOSRacun(conn, r, s.slike);

        ASSERT_EQ(pozivi.size(), 1);
        EXPECT_EQ(pozivi[0].id, r);
        EXPECT_EQ(pozivi[0].naziv, naziv);
        EXPECT_EQ(pozivi[0].format, s.format);
        EXPECT_EQ(pozivi[0].valuta, s.valuta);
        EXPECT_EQ(pozivi[0].slike, s.slike);
        const QString linija = "RACUN " + naziv + " " + s.format + " " + s.valuta;
        if (s.format == "TXT") {
            EXPECT_FALSE(pozivi[0].naPosKaoHTML);
            EXPECT_EQ(izvjestaj(true), linija + "\r\n");
            // The text goes raw to the receipt printer, each line ended by CR LF.
            EXPECT_EQ(framework::izvjestaj::fromCp1250(ispisano()), linija + "\r\n");
            EXPECT_TRUE(prozori.isEmpty());
            continue;
        }
        EXPECT_TRUE(pozivi[0].naPosKaoHTML);
        const QString html = izvjestaj(false);
        const QStringList redovi = html.split("\r\n");
        ASSERT_GE(redovi.size(), 18);
        EXPECT_TRUE(redovi[0].startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""));
        EXPECT_TRUE(html.contains("charset=windows-1250"));
        EXPECT_TRUE(html.contains("href=\"print.css\""));
        EXPECT_TRUE(html.contains("<title>Prodaja</title>"));
        EXPECT_TRUE(html.contains("th { padding: 0.5mm; background: #E4E4E4; }"));
        EXPECT_TRUE(html.contains("function resizeAllLogo"));
        EXPECT_LT(html.indexOf("<body onload=\"resizeAllLogo()\">"), html.indexOf(linija));
        EXPECT_TRUE(html.trimmed().endsWith(linija + "\r\n</body>\r\n</html>"));
        EXPECT_TRUE(ispisano().isEmpty()); // nothing raw
        // Printed at once on the default printer, never on the A4 printer; the viewer is closed.
        EXPECT_TRUE(a4.isEmpty());
        if (framework::izvjestaj::installedPrinters().isEmpty()) {
            EXPECT_EQ(dialogs.lastText(), framework::izvjestaj::noPrinterMessage());
        }
        ASSERT_EQ(prozori.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(prozori[0].isNull());
        prozori.clear();
        EXPECT_FALSE(framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML); // taken by the viewer
    }
}

TEST_F(PonovniIspisRacuna, MissingOrUnreadableReceiptPrintsNothing) {
    framework::izvjestaj::reportEnvironment().indexPosPrintera = 0;
    for (const QString& r :
         {QString("{9D7E1A52-0C5B-4F0E-9B7A-2E5C1D3F4A6B}"), QString("nije-kljuc"), QString()}) {
        PonovoIspisiPOSRacun(conn, r, true);
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Ne postoji račun s tim ID-om.")) << r.toStdString();
    }
    // The register table cannot be read: the message with the database's error text.
    const QString r = racun(blagajnaTekst, "2024-01-01");
    // The owner takes the table away for the moment and gives it back.
    testsupport::connOwner().Execute("ALTER TABLE POSBlagajnaBlagajne RENAME TO POSBlagajnaBlagajneNema");
    PonovoIspisiPOSRacun(conn, r, true);
    testsupport::connOwner().Execute("ALTER TABLE POSBlagajnaBlagajneNema RENAME TO POSBlagajnaBlagajne");
    EXPECT_TRUE(dialogs.lastText().startsWith("Neuspjelo otvaranje tablice POSBlagajnaZaglavlja.\r\n"));
    EXPECT_TRUE(dialogs.lastText().contains("posblagajnablagajne", Qt::CaseInsensitive));
    EXPECT_TRUE(pozivi.isEmpty());
    EXPECT_TRUE(ispisano().isEmpty());
    EXPECT_TRUE(prozori.isEmpty());
}

TEST_F(PonovniIspisRacuna, UnsetPrintHookFailsByItsName) {
    ponovniIspisRacunaUsluge().IspisiPOSRacun = nullptr;
    for (int printer : {0, -1}) {
        framework::izvjestaj::reportEnvironment().indexPosPrintera = printer;
        try {
            PonovoIspisiPOSRacun(conn, racun(blagajnaTekst, "2024-01-01"), false);
            FAIL() << "an unset hook must raise";
        } catch (const rtl::EHookNotSet& e) {
            EXPECT_EQ(e.hook(), "PonovniIspisRacunaUsluge::IspisiPOSRacun");
        }
        EXPECT_FALSE(framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML);
    }
    EXPECT_TRUE(ispisano().isEmpty());
    EXPECT_TRUE(prozori.isEmpty());
}

} // namespace
