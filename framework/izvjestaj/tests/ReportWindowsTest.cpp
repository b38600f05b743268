/*
 * Drives the report windows end to end: printing an envelope, finding a help page, choosing a
 * printer and printing from the viewer. Each test gets a temporary program folder through the
 * shared report environment, so reports and help pages are read and written there. Windows the
 * code opens land in a list the fixture owns, and message boxes are captured as text the tests
 * compare.
 */
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIspisOmotnice.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"
#include "framework/izvjestaj/TfrmPomoc.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace framework::izvjestaj;

namespace {

class ReportWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("izvjestaji");
        QDir(dir.path()).mkdir("Pomoc");
        ReportEnvironment& env = reportEnvironment();
        // Must run before the assignments below, since it would overwrite them with its own
        // values.
        testsupport::postaviNeutralneKuke(); // also the report environment's values
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
        // Takes ownership of each opened viewer, so it is destroyed with the fixture.
        env.openMdiForm = [this](QWidget* viewer) { viewers.emplace_back(viewer); };
    }

    QString report() const {
        // Passing false selects the HTML report, true the text one.
        QFile f(reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return fromCp1250(f.readAll());
    }

    QTemporaryDir dir;
    // Declared after the folder, so the viewers are destroyed before the folder is removed.
    std::vector<std::unique_ptr<QWidget>> viewers;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(ReportWindowsTest, EnvelopeWithThePackagePreset) {
    auto* envelope = new TfrmIspisOmotnice(nullptr);
    EXPECT_EQ(envelope->edtLijevaMargina->text(), "140"); // right-hand envelope by default
    envelope->rbPaket->setChecked(true);
    envelope->memoAdresa->setPlainText("Alfa d.o.o.\nNabava\nIlica 1\n10000 Zagreb");
    envelope->btnPotvrdiClick();

    QFile golden(qEnvironmentVariable("WELMO_SOURCE_DIR") +
                 "/framework/izvjestaj/tests/golden/envelope_package.html");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The golden file has bare line feeds while the report ends its lines with CR LF, hence the
    // replacement before comparing.
    EXPECT_EQ(report().toStdString(),
              QString::fromUtf8(golden.readAll()).replace("\n", "\r\n").toStdString());
    ASSERT_EQ(viewers.size(), 1u);
    auto* viewer = static_cast<TfrmIzvjestaj*>(viewers[0].get());
    EXPECT_EQ(viewer->FHeader, "");
    EXPECT_EQ(viewer->FFooter, " "); // no footer
    EXPECT_EQ(viewer->windowTitle(), "I - Ispis");
}

TEST_F(ReportWindowsTest, EnvelopeSizesMustBePositiveIntegers) {
    for (const char* wrong : {"0", "-5", "abc", "4.5", ""}) {
        TfrmIspisOmotnice envelope(nullptr);
        // The form lives on the stack here, so Qt must not delete it when it closes.
        envelope.setAttribute(Qt::WA_DeleteOnClose, false);
        envelope.edtVisinaSlova->setText(wrong);
        // Without this, a message left from the previous value could satisfy the check.
        dialogs.clear();
        envelope.btnPotvrdiClick();
        EXPECT_EQ(dialogs.lastText(), "Neispravno upisane veličine.") << wrong;
        EXPECT_NE(envelope.result(), QDialog::Accepted) << wrong;
    }
    EXPECT_TRUE(viewers.empty());
}

TEST_F(ReportWindowsTest, HelpPageOfTheNearestControlThenTheFormThenTheIndex) {
    for (const char* page : {"index.html", "frmPartneri_pnlGore.html", "FRMPARTNERI.html"}) {
        QFile f(dir.path() + "/Pomoc/" + page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QWidget form;
    form.setObjectName("frmPartneri");
    // The form is declared first, so children are destroyed before their parents and no parent
    // deletes a stack object.
    QWidget pnlGore(&form), pnlDolje(&form);
    pnlGore.setObjectName("pnlGore");
    pnlDolje.setObjectName("pnlDolje");
    QLineEdit edtNaziv(&pnlGore), edtNapomena(&pnlDolje);
    edtNaziv.setObjectName("edtNaziv");
    edtNapomena.setObjectName("edtNapomena");
    const QString index = dir.path() + "/Pomoc/index.html";
    EXPECT_EQ(TfrmPomoc::adresaPomoci(&edtNaziv), QUrl("file://" + index + "?frmPartneri_pnlGore.html"));
    // Neither the edit nor pnlDolje has a page, so the form's is used. It is found as
    // FRMPARTNERI.html regardless of case, yet the address keeps the object name's spelling.
    EXPECT_EQ(TfrmPomoc::adresaPomoci(&edtNapomena), QUrl("file://" + index + "?frmPartneri.html"));
    QFile::remove(dir.path() + "/Pomoc/FRMPARTNERI.html");
    EXPECT_EQ(TfrmPomoc::adresaPomoci(&edtNapomena), QUrl("file://" + index));
}

TEST_F(ReportWindowsTest, WithoutPrintersTheChoiceAndThePrintSaySo) {
    if (!installedPrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    TfrmIzborPrinteraIzWinListe choice(nullptr);
    EXPECT_EQ(choice.exec(), QDialog::Rejected);
    EXPECT_EQ(dialogs.lastText(), "Nema instaliranih Windows printera.");

    RepBegin(1, true);
    RepWrite("Račun");
    RepClose();
    auto* viewer = new TfrmIzvjestaj(nullptr, "Ispis", true);
    viewer->Ispisi();
    EXPECT_EQ(dialogs.lastText(), noPrinterMessage());
    // Created directly rather than received through openMdiForm, so the test deletes it.
    delete viewer;
}

} // namespace
