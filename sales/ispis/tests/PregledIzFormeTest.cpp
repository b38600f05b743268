// The sales document form's preview runs this module's print once the module is registered.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/report/Cp1250.h"
#include "framework/report/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/ispis/Modul.h"
#include "sales/ispis/tests/PrimjerRacuna.h"
#include "testsupport/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

class PregledIzForme : public sales::ispis::test::PrimjerRacuna {};

TEST_F(PregledIzForme, ThePreviewButtonOpensTheViewerWithTheInvoice) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    auto& h = framework::shellHooks();
    h.connMain = &conn;
    h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
        return kolona == "ID" ? ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    framework::ReportEnvironment& env = framework::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    env.programFolder = program.path() + "/";
    env.userName = "ana";
    env.connection = &conn;
    env.currentEntityId = [this] { return ro; };
    std::vector<std::unique_ptr<QWidget>> prozori;
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };

    sales::TfrmFakturiranjeKnjizenje::PeriodOdDatuma = QDate(2026, 1, 1);
    sales::TfrmFakturiranjeKnjizenje::PeriodDoDatuma = QDate(2026, 12, 31);
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    sales::registriraj(registar);
    sales::ispis::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Prodaja";
    QPointer<sales::TfrmFakturiranjeKnjizenje> forma = qobject_cast<sales::TfrmFakturiranjeKnjizenje*>(
        registar.create("TfrmFakturiranjeKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    forma->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", zaglavlje));
    forma->btnPregledClick();
    ASSERT_EQ(prozori.size(), 1u);
    QFile f(env.reportFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString izvjestaj = framework::fromCp1250(f.readAll());
    EXPECT_TRUE(izvjestaj.contains(QString::fromUtf8("Račun: 7-POS1-1")));
    EXPECT_TRUE(izvjestaj.contains("font-size: 3.3mm\">265,47</td>"));
    EXPECT_FALSE(izvjestaj.contains("Total amount:"));
    f.close();
    // The variant in the currency of the year: a 2026 invoice in euro, so with English labels.
    ASSERT_TRUE(registar.runDocumentDialog("PregledDokumentaProdajeVarijanta", *forma, 2));
    ASSERT_EQ(prozori.size(), 2u);
    QFile v(env.reportFile(false));
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    const QString uValuti = framework::fromCp1250(v.readAll());
    EXPECT_TRUE(uValuti.contains("Total amount:"));
    EXPECT_TRUE(uValuti.contains("7-POS1-1"));
    delete forma.data();
    registar.clear();
    testsupport::postaviNeutralneKuke();
}

} // namespace
