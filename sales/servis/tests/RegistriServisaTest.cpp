// The work-order registers as code lists: the subject register saves a subject with its group,
// kind and model, refuses a subject without a name, and the database refuses a second subject
// of the same name.
#include "PrimjerNaloga.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"

#include <QMessageBox>

namespace sales::servis::test {
namespace {

// Fixture that lets a test drive a register form with no user present. Its set-up points the
// shell's hooks at the test connection, grants every right asked for and drops activity records,
// while the scripted dialogs answer questions and keep the last text shown for the checks.
class RegistriServisa : public PrimjerNaloga {
protected:
    void SetUp() override {
        PrimjerNaloga::SetUp();
        auto& h = framework::shellHooks();
        h.connMain = &conn;
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.UpisiAktivnost = [](const QString&, const QString&, const QString&, const QString&,
                              const QString&) {};
    }
    testsupport::ScriptedDialogs seam;
};

TEST_F(RegistriServisa, SubjectIsSavedWithItsLookupsAndANameIsRequired) {
    const masterdata::Sifarnik* opis = masterdata::NadjiSifarnik("TfrmServisPredmetiRadnihNaloga");
    ASSERT_TRUE(opis);
    masterdata::TfrmSifarnik f(nullptr, "Prodaja", *opis);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(f.qMain->RecordCount(), 1);
    // Queued before the Post, because the question comes up inside that call and has to find its
    // answer waiting.
    seam.answer(QMessageBox::Yes, "spremiti");
    // Guard turns the refusal raised by Post into a message, so the test runs on and can read it
    // from the seam.
    framework::Guard([&] {
        f.qMain->Append();
        f.qMain->FieldByName("KlasifikatorPredmetaRadnihNalogaID").SetValue(grupa);
        f.qMain->FieldByName("Model").SetValue("T-800");
        f.qMain->Post();
    });
    EXPECT_EQ(seam.lastText().toStdString(), "Morate upisati Naziv.");
    // The refused row stays in insert with its group and model, so the second attempt fills in
    // only the name and the kind.
    EXPECT_EQ(f.qMain->State(), ado::dsInsert);
    seam.answer(QMessageBox::Yes, "spremiti");
    framework::Guard([&] {
        f.qMain->FieldByName("Naziv").SetValue("Tablet T");
        f.qMain->FieldByName("VrstaPredmetaRadnihNalogaID").SetValue(vrstaPredmeta);
        f.qMain->Post();
    });
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Both joins are inner: a subject stored without its group or kind would return no row, so the
    // one string proves both links and the model typed before the refusal.
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT k.Naziv || '|' || v.Naziv || '|' || p.Model FROM ServisPredmetiRadnihNaloga p "
                      "JOIN ServisKlasifikatoriPredmetaRadnihNaloga k ON k.ID = "
                      "p.KlasifikatorPredmetaRadnihNalogaID JOIN ServisVrstePredmetaRadnihNaloga v ON "
                      "v.ID = p.VrstaPredmetaRadnihNalogaID WHERE p.Naziv = 'Tablet T'")
                  .toString(),
              "Mobiteli|Pametni telefon|T-800");
    // The name is unique whatever its case.
    EXPECT_ANY_THROW(conn.Execute("INSERT INTO ServisPredmetiRadnihNaloga (Naziv) VALUES ('TABLET t')"));
}

} // namespace
} // namespace sales::servis::test
