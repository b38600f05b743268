// The VAT return opened from the "Financijsko" tab of the running program by program users made
// by KreirajKorisnika: the bookkeeper with the module's access right gets the form, a user
// without it is refused and no form opens.
#include "apps/welmo/Sesija.h"
#include "framework/ShellHooks.h"
#include "platform/rtl/Hook.h"
#include "shell/frmMain.h"
#include "shell/ribbon/Ribbon.h"
#include "shell/tests/ShellTestDb.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include <QApplication>

using namespace shelltest;

namespace {

const QString kLozinkaPoreza = "Porez-26";

QString knjigovodaPDV() {
    static const QString ime = uloga("pdv_knjigovoda");
    return ime;
}
QString bezPravaPDV() {
    static const QString ime = uloga("pdv_bez_prava");
    return ime;
}

class ObrazacPDVKrozVrpcu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const QString& ime : {knjigovodaPDV(), bezPravaPDV()}) {
            testsupport::connOwner().Execute("SELECT KreirajKorisnika(" + sql(ime) + ", " + sql(kLozinkaPoreza) + ")");
            testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
        }
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    static void TearDownTestSuite() {
        for (const QString& ime : {knjigovodaPDV(), bezPravaPDV()})
            testsupport::connSuperuser().Execute("DROP OWNED BY \"" + ime + "\"; DROP ROLE IF EXISTS \"" + ime + "\"");
    }
    void SetUp() override {
        rtl::resetHooks();
        dialogs.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }

    // The user's entity, the general ledger among its modules, and its access right there.
    static void prava(const QString& ime, const QString& ro, bool pristup) {
        const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(ime)).toInt();
        QString m = db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM Moduli WHERE Naziv = "
                                       "'Financijsko knjigovodstvo'")
                        .toString();
        if (m.isEmpty())
            m = modul("Financijsko knjigovodstvo", "Financijsko", 1);
        postavke(uid, ro, m);
        pravoModula(uid, m, pristup, true);
    }

    tax::TfrmZajednickiIspis_ObrazacPDV_v202601* otvoreniObrazac() {
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* f = dynamic_cast<tax::TfrmZajednickiIspis_ObrazacPDV_v202601*>(w))
                return f;
        return nullptr;
    }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini;
    std::unique_ptr<welmo::Sesija> sesija;
};

} // namespace

TEST_F(ObrazacPDVKrozVrpcu, TheAccessRightOfTheLedgerDecidesWhetherTheFormOpens) {
    const QString ro = subjekt("Porezni obveznik");
    db().Execute("UPDATE RadneOrganizacije SET PorezniBroj = '12345678903' WHERE ID = " + sql(ro));
    prava(knjigovodaPDV(), ro, true);
    prava(bezPravaPDV(), ro, false);
    const struct {
        QString korisnik;
        bool otvara;
    } slucajevi[] = {{knjigovodaPDV(), true}, {bezPravaPDV(), false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.korisnik.toStdString());
        sesija.reset();
        sesija = std::make_unique<welmo::Sesija>(
            QStringList{ini.sw(), "/login", s.korisnik, kLozinkaPoreza, "/nobg"}, false);
        sesija->glavniProzor().FormShow();
        sesija->glavniProzor().show();
        ASSERT_TRUE(sesija->glavniProzor().prijavljen());
        ribbon::Ribbon& vrpca = *sesija->glavniProzor().ribbonTabs();
        ASSERT_TRUE(vrpca.omogucena("actFinancijskoIzvjestajObrazacPDV_v202601"))
            << vrpca.razlogNedostupnosti("actFinancijskoIzvjestajObrazacPDV_v202601").toStdString();
        dialogs.clear();
        ASSERT_TRUE(vrpca.izvrsi("actFinancijskoIzvjestajObrazacPDV_v202601"));
        QApplication::processEvents();
        auto* f = otvoreniObrazac();
        if (s.otvara) {
            ASSERT_NE(f, nullptr) << dialogs.lastText().toStdString();
            EXPECT_EQ(f->Caption(), "Financijsko knjigovodstvo - Obrazac PDV (v.2026.01)");
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->edtPorObveznik_OIB->text(), "12345678903");
            EXPECT_EQ(f->edtPorObveznik_Naziv->text(), "Porezni obveznik");
        } else {
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
        }
    }
}
