// The received-invoice book opened from the "Financijsko" tab of the running program by program
// users made by KreirajKorisnika: the bookkeeper with the module's access right gets a new form
// each time, with the e-filing file named after the ledger; a user without it is refused.
#include "apps/welmo/Sesija.h"
#include "framework/ShellHooks.h"
#include "platform/rtl/Hook.h"
#include "shell/frmMain.h"
#include "shell/ribbon/Ribbon.h"
#include "shell/tests/ShellTestDb.h"
#include "tax/ura/FinancijskoIspisKnjigaUlaznihRacuna_v202301.h"

#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include <QApplication>
#include <QLineEdit>

using namespace shelltest;

namespace {

const QString kLozinkaURA = "Knjiga-23";

QString knjigovodaURA() {
    static const QString ime = uloga("ura_knjigovoda");
    return ime;
}
QString bezPravaURA() {
    static const QString ime = uloga("ura_bez_prava");
    return ime;
}

class KnjigaURAKrozVrpcu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const QString& ime : {knjigovodaURA(), bezPravaURA()}) {
            testsupport::connOwner().Execute("SELECT KreirajKorisnika(" + sql(ime) + ", " + sql(kLozinkaURA) + ")");
            testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
        }
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    static void TearDownTestSuite() {
        for (const QString& ime : {knjigovodaURA(), bezPravaURA()})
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

    std::vector<tax::ura::TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301*> otvoreneKnjige() {
        std::vector<tax::ura::TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301*> r;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* f = dynamic_cast<tax::ura::TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301*>(w))
                r.push_back(f);
        return r;
    }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini;
    std::unique_ptr<welmo::Sesija> sesija;
};

} // namespace

TEST_F(KnjigaURAKrozVrpcu, TheAccessRightOfTheLedgerDecidesWhetherTheBookOpens) {
    const QString ro = subjekt("Obveznik knjige");
    db().Execute("UPDATE RadneOrganizacije SET EPoreznaSufiksNazivaObrazaca = '_2026' WHERE ID = " + sql(ro));
    prava(knjigovodaURA(), ro, true);
    prava(bezPravaURA(), ro, false);
    const QString akcija = "actFinancijskoIzvjestajKnjigaUlaznihRacuna_v202301";
    const struct {
        QString korisnik;
        bool otvara;
    } slucajevi[] = {{knjigovodaURA(), true}, {bezPravaURA(), false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.korisnik.toStdString());
        sesija.reset();
        sesija = std::make_unique<welmo::Sesija>(
            QStringList{ini.sw(), "/login", s.korisnik, kLozinkaURA, "/nobg"}, false);
        sesija->glavniProzor().FormShow();
        sesija->glavniProzor().show();
        ASSERT_TRUE(sesija->glavniProzor().prijavljen());
        ribbon::Ribbon& vrpca = *sesija->glavniProzor().ribbonTabs();
        ASSERT_TRUE(vrpca.omogucena(akcija)) << vrpca.razlogNedostupnosti(akcija).toStdString();
        dialogs.clear();
        ASSERT_TRUE(vrpca.izvrsi(akcija));
        QApplication::processEvents();
        if (s.otvara) {
            ASSERT_EQ(otvoreneKnjige().size(), 1u) << dialogs.lastText().toStdString();
            auto* f = otvoreneKnjige().front();
            EXPECT_EQ(f->Caption(), "Financijsko knjigovodstvo - Knjiga ulaznih računa (v.2023.01)");
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacURAFinancijsko_2026");
            // Every use of the action is a new window.
            ASSERT_TRUE(vrpca.izvrsi(akcija));
            QApplication::processEvents();
            EXPECT_EQ(otvoreneKnjige().size(), 2u);
        } else {
            EXPECT_TRUE(otvoreneKnjige().empty());
            EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
        }
    }
}
