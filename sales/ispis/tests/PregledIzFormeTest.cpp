// The sales document form's preview runs this module's print once the module is registered.
#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/ispis/IspisDokumentaProdaje.h"
#include "sales/ispis/Modul.h"
#include "sales/ispis/tests/PrimjerRacuna.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

// The connection, the entity, the program folder and the example invoice come from the base
// fixture. Tests that need the form call otvori() themselves, so a test of the currency rules
// alone can do without it.
class PregledIzForme : public sales::ispis::test::PrimjerRacuna {
protected:
    testsupport::ScriptedDialogs seam;
    std::vector<std::unique_ptr<QWidget>> prozori;
    // The pointer becomes null when the form is destroyed elsewhere, and it stays null in a test
    // that never opens one; the delete in TearDown is harmless in both cases.
    QPointer<sales::dokumenti::TfrmFakturiranjeKnjizenje> forma;

    // The sales form over the example invoice, with the print module registered.
    void otvori() {
        // Lets messages appear that no test has scripted; the text of the last one can then be
        // read from seam.
        seam.allowUnscriptedNotices(true);
        auto& h = framework::shellHooks();
        h.connMain = &conn;
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        // Answers only the question for the entity's ID; any other column gets an empty text.
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            return kolona == "ID" ? ro : QString();
        };
        framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };

        // The period is held in static members, so it is set before the form exists. The whole of
        // 2026 takes in the example invoice.
        sales::dokumenti::TfrmFakturiranjeKnjizenje::PeriodOdDatuma = QDate(2026, 1, 1);
        sales::dokumenti::TfrmFakturiranjeKnjizenje::PeriodDoDatuma = QDate(2026, 12, 31);
        framework::FormRegistry& registar = framework::FormRegistry::instance();
        // The form is created by name, so the modules must be registered first; the last of them
        // brings in the prints that the previews run.
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        sales::ispis::registriraj(registar);
        framework::FormArgs args;
        args.Modul = "Prodaja";
        forma = qobject_cast<sales::dokumenti::TfrmFakturiranjeKnjizenje*>(
            registar.create("TfrmFakturiranjeKnjizenje", nullptr, args));
        ASSERT_TRUE(forma);
        forma->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
        // The previews work on the form's current document, so the cursor has to stand on the
        // example invoice before a test starts one.
        ASSERT_TRUE(forma->qZaglavlja->Locate("ID", zaglavlje));
    }
    void TearDown() override {
        // The form goes first, while the registry and the hooks it was opened with are still in
        // place. Both are shared, so they are then reset for the next test.
        delete forma.data();
        framework::FormRegistry::instance().clear();
        testsupport::postaviNeutralneKuke();
    }
    // Returns an empty text when there is no report. A check that some text is absent would then
    // pass as well, so the tests pair it with a check for text that must be present.
    QString izvjestaj() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        return f.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(f.readAll()) : QString();
    }
};

TEST_F(PregledIzForme, ThePreviewButtonOpensTheViewerWithTheInvoice) {
    otvori();
    forma->btnPregledClick();
    ASSERT_EQ(prozori.size(), 1u);
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("Račun: 7-POS1-1")));
    EXPECT_TRUE(html.contains("font-size: 3.3mm\">265,47</td>"));
    // The ordinary preview has Croatian labels only; the currency variant below must bring the
    // English one.
    EXPECT_FALSE(html.contains("Total amount:"));
    // The cash form's variant in the currency of the year: a 2026 invoice in euro, so with English labels.
    ASSERT_TRUE(
        framework::FormRegistry::instance().runDocumentDialog("PregledDokumentaProdajeVarijanta", *forma, 2));
    // The second preview opens a viewer of its own, and the report is read again because the first
    // page's text was taken before this print.
    ASSERT_EQ(prozori.size(), 2u);
    const QString uValuti = izvjestaj();
    EXPECT_TRUE(uValuti.contains("Total amount:"));
    EXPECT_TRUE(uValuti.contains("7-POS1-1"));
}

// The preview menu's variants: quantities only leave the amounts out; a foreign currency without
// a rate is refused before anything is written.
TEST_F(PregledIzForme, PreviewVariantsOfTheMenu) {
    otvori();
    forma->Pregledaj("PregledDokumentaSamoSaKolicinama");
    ASSERT_EQ(prozori.size(), 1u);
    QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("Račun: 7-POS1-1")));
    EXPECT_TRUE(html.contains("1,50")) << "the service's quantity";
    EXPECT_FALSE(html.contains("100,00")) << "the chair's price";
    EXPECT_FALSE(html.contains("249,99")) << "the amount of the base";
    // The same invoice through the ordinary preview shows both amounts, which proves that the
    // variant left them out and that they were not simply missing from the data.
    forma->Pregledaj("PregledDokumenta");
    ASSERT_EQ(prozori.size(), 2u);
    html = izvjestaj();
    EXPECT_TRUE(html.contains("100,00"));
    EXPECT_TRUE(html.contains("249,99"));

    const QString usd = isporucenaValuta("USD");
    // A foreign currency with rate 0 is the case that cannot be converted.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET URUkupniIznosValutaID = '" + usd +
                 "', URUkupniIznosTecaj = 0 WHERE ID = '" + zaglavlje + "'");
    forma->Pregledaj("PregledDokumentaUValuti");
    EXPECT_EQ(seam.lastText(), "Za dokument je izabrana valuta [USD] ali nije upisan tečaj.\r\n\r\n"
                               "Ispis se prekida.");
    // The count is still that of the two earlier previews, so the refused one opened no viewer.
    EXPECT_EQ(prozori.size(), 2u);
}

// The currency of the currency previews, by the header's currency, its rate and the date.
TEST_F(PregledIzForme, CurrencyOfTheCurrencyPreviews) {
    const QString usd = isporucenaValuta("USD");
    const QString eur = isporucenaValuta("EUR");
    // One row of the table: the header's date, currency and rate going in, then the expected
    // currency code, rate, English labels and refusal. An empty valuta is stored as NULL.
    struct Slucaj {
        const char* naziv;
        const char* datum;
        QString valuta;
        double tecaj;
        const char* oznaka;
        double ocekivaniTecaj;
        bool engleski;
        bool odbijen;
    };
    // Without a currency the date decides: the euro in 2026, the kuna in 2022, before Croatia
    // adopted the euro. English labels go with the euro here, and not with the kuna or the dollar.
    // Rate 0 is refused for dollars but becomes 1 for the home currency.
    const Slucaj slucajevi[] = {
        {"2026 without a currency", "2026-03-02", {}, 0, "EUR", 1, true, false},
        {"2022 without a currency", "2022-06-01", {}, 0, "HRK", 1, false, false},
        {"dollars at 0,92", "2026-03-02", usd, 0.92, "USD", 0.92, false, false},
        {"dollars without a rate", "2026-03-02", usd, 0, "USD", 0, false, true},
        {"the home currency needs no rate", "2026-03-02", eur, 0, "EUR", 1, true, false},
    };
    for (const Slucaj& c : slucajevi) {
        // Adds the case's name to any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.naziv);
        // The document is fiscalized: its date is set here as the owner sets up a case.
        testsupport::vlasnikVeze(conn).Execute(
            QString("UPDATE FakturiranjeZaglavlja SET Datum = '%1', URUkupniIznosValutaID = %2, "
                    "URUkupniIznosTecaj = %3 WHERE ID = '%4'")
                .arg(QString::fromLatin1(c.datum),
                     c.valuta.isEmpty() ? QStringLiteral("NULL") : "'" + c.valuta + "'")
                .arg(c.tecaj)
                .arg(zaglavlje));
        // Each case has just overwritten date, currency and rate together, so none depends on the
        // one before it.
        const sales::ispis::ValutaPregleda v = sales::ispis::ValutaZaPregled(conn, zaglavlje);
        EXPECT_EQ(v.oznaka, QString::fromLatin1(c.oznaka));
        EXPECT_DOUBLE_EQ(v.tecaj, c.ocekivaniTecaj);
        EXPECT_EQ(v.naEngleskom, c.engleski);
        // A refusal is recognised by its message: poruka is empty whenever the preview may go on.
        // The refused case still reports USD, with rate 0.
        EXPECT_EQ(!v.poruka.isEmpty(), c.odbijen);
    }
}

} // namespace
