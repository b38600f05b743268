// The e-invoice dialog: the document's text shown, saved unchanged; the module registers it
// under the name the sales form opens.

#include "einvoice/TfrmPregledERacuna.h"
#include "einvoice/Modul.h"
#include "einvoice/tests/PrimjeriERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"
#include "framework/FormRegistry.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace einvoice;

namespace {

// The XML is compared twice because the paths differ: the editor holds decoded text, so its check
// encodes back to UTF-8, while the saved file is read without text mode, so a changed line ending
// or byte would show. The last save targets a folder that was never made and must return false.
TEST(TfrmPregledERacuna, ShowsTheDocumentAndSavesItUnchanged) {
    const zapis::RezultatERacuna rez = zapis::NapraviERacun(test::OsnovniRacun());
    ASSERT_TRUE(rez.uspjeh());
    TfrmPregledERacuna d(nullptr, rez.xml, "12-PP1-1");
    EXPECT_EQ(d.memXml->toPlainText().toUtf8(), rez.xml);
    EXPECT_TRUE(d.memXml->isReadOnly());
    EXPECT_EQ(d.windowTitle(), "eRačun 12-PP1-1");
    QTemporaryDir dir;
    const QString put = dir.filePath("racun.xml");
    ASSERT_TRUE(d.Spremi(put));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), rez.xml);
    EXPECT_FALSE(d.Spremi(dir.filePath("nema/racun.xml")));
}

// The registry instance is shared, so the name is removed first; otherwise an earlier registration
// could satisfy the check without registriraj. A bare QWidget is no document form, so running the
// dialog on it must return false.
TEST(TfrmPregledERacuna, TheModuleRegistersTheSalesFormsDialogWhichNeedsADocumentForm) {
    framework::FormRegistry& r = framework::FormRegistry::instance();
    r.unregister("PregledERacuna");
    registriraj(r);
    ASSERT_TRUE(r.hasDocumentDialog("PregledERacuna"));
    QWidget nijeDokument;
    EXPECT_FALSE(r.runDocumentDialog("PregledERacuna", nijeDokument, 0));
}

} // namespace
