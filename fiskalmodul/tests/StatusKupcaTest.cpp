// The buyer's status before a sales document is generated: the stored flag, the company
// markers of the name, the question when neither tells, and the payment choice dialogs.
#include "fiskalmodul/StatusKupca.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/Modul.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmPorukaOdabir.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

const QString kGotovinski = QString::fromUtf8("Gotovinski račun");

class StatusKupcaT : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    std::unique_ptr<fiskalmodul::Transakcija> t;

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        t = std::make_unique<fiskalmodul::Transakcija>(conn); // everything is rolled back
        testsupport::connOwner().Execute("UPDATE PostavkeOpce SET DefDokumentTransakcijskiID = NULL");
    }
    // A sales document of a new partner; its key.
    QString dokument(const QString& naziv, bool gradanin) {
        const QString pp = fiskalmodul::JednaVrijednost(
                               conn,
                               "INSERT INTO PoslovniPartneri (Naziv1, KupacGradanin) VALUES (:N, :G)"
                               " RETURNING ID",
                               {{"N", naziv}, {"G", gradanin ? 1 : 0}})
                               .toString();
        return fiskalmodul::JednaVrijednost(
                   conn, "INSERT INTO FakturiranjeZaglavlja (PoslovniPartnerID) VALUES (:P) RETURNING ID",
                   {{"P", pp}})
            .toString();
    }
    // The next choice dialog: remembers which box came ticked, ticks box 1 or 2 and confirms
    // (or gives up when box is 0).
    void odaberi(int box, bool* drugiBioOznacen = nullptr) {
        seam.onDialog([box, drugiBioOznacen](QDialog& d) {
            auto& o = dynamic_cast<framework::TfrmPorukaOdabir&>(d);
            // Both payment kinds are offered to the user.
            EXPECT_FALSE(o.chBox1->isHidden());
            EXPECT_FALSE(o.chBox2->isHidden());
            if (drugiBioOznacen)
                *drugiBioOznacen = o.chBox2->isChecked();
            if (box == 0)
                return int(framework::mrNo);
            o.chBox1->setChecked(box == 1);
            o.chBox2->setChecked(box == 2);
            return int(framework::mrYes);
        });
    }
};

} // namespace

TEST_F(StatusKupcaT, CompanyMarkersInTheName) {
    const struct {
        const char* naziv;
        bool firma;
    } slucajevi[] = {{"Alfa d.o.o.", true},  {"Kaldoone", true},      {"OPG Horvat", true},
                     {"Ivan Horvat", false}, {"  Obrt MARKO ", true}, {"Dd trgovina", false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        EXPECT_EQ(fiskalmodul::JeKupacGradanin(conn, dokument(s.naziv, false)).vrsta == "firma", s.firma);
    }
}

TEST_F(StatusKupcaT, ACompanyFlaggedPrivateIsReportedAndGetsTheF2Choice) {
    const QString d = dokument("Obrt Kovač", true);
    odaberi(1);
    const fiskal::OdabirKupca o = fiskalmodul::OdaberiStatusKupca(conn, false, kGotovinski, d);
    EXPECT_EQ(o.vrsta, "Transakcijski");
    EXPECT_FALSE(o.gradanin);
    ASSERT_FALSE(seam.shown().isEmpty());
    EXPECT_TRUE(seam.shown().first().text.startsWith(
        QString::fromUtf8("Provjerite postavke poslovnog partnera Obrt Kovač. ")));
    // The exception of F2 gives a cash invoice.
    odaberi(2);
    EXPECT_EQ(fiskalmodul::OdaberiStatusKupca(conn, false, kGotovinski, d).vrsta, kGotovinski);
}

TEST_F(StatusKupcaT, AnUnknownBuyerIsAskedOnceAndStoredAsPrivate) {
    const QString d = dokument("Ivan Horvat", false);
    seam.answer(framework::kCustomButtonBase, "Molimo vas da odredite status kupca!");
    bool drugi = false;
    odaberi(1, &drugi);
    fiskal::OdabirKupca o = fiskalmodul::OdaberiStatusKupca(conn, false, "Transakcijski", d);
    EXPECT_TRUE(drugi) << "a proposed transaction kind pre-ticks F1 transakcijski";
    EXPECT_EQ(o.vrsta, kGotovinski);
    EXPECT_TRUE(o.gradanin);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT P.KupacGradanin FROM PoslovniPartneri P JOIN FakturiranjeZaglavlja Z ON "
                           "Z.PoslovniPartnerID = P.ID WHERE Z.ID = '" +
                           d + "'")
            .toInt(),
        1);
    // Next time straight to F1; F1 by transaction account needs the default kind.
    const int pitanja = seam.shown().size();
    odaberi(2);
    o = fiskalmodul::OdaberiStatusKupca(conn, false, kGotovinski, d);
    EXPECT_EQ(o.vrsta, "");
    EXPECT_EQ(seam.shown().size(), pitanja + 1);
    EXPECT_TRUE(seam.lastText().startsWith("Nije definiran inicijalni dokument krajnja potrošnja"));
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET DefDokumentTransakcijskiID = gen_random_uuid()");
    odaberi(2);
    EXPECT_EQ(fiskalmodul::OdaberiStatusKupca(conn, false, kGotovinski, d).vrsta, "Transakcijski");
    odaberi(0);
    EXPECT_EQ(fiskalmodul::OdaberiStatusKupca(conn, false, kGotovinski, d).vrsta, "") << "Odustani";
}

// With no document to take the buyer from (the first bill of a new office), the answer
// "Krajnja potrošnja - građanin" goes on to the payment choice and marks no partner.
TEST_F(StatusKupcaT, AnUnknownBuyerWithoutADocumentGoesOnToThePayment) {
    seam.answer(framework::kCustomButtonBase, "Molimo vas da odredite status kupca!");
    odaberi(1);
    const fiskal::OdabirKupca o = fiskalmodul::OdaberiStatusKupca(conn, false, kGotovinski, QString());
    EXPECT_EQ(o.vrsta, kGotovinski);
    EXPECT_TRUE(o.gradanin);
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

TEST_F(StatusKupcaT, OnlyTransactionAsksNothing) {
    const fiskal::OdabirKupca o =
        fiskalmodul::OdaberiStatusKupca(conn, true, kGotovinski, dokument("Ivan", false));
    EXPECT_EQ(o.vrsta, "Transakcijski");
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(fiskalmodul::JeKupacGradanin(conn, "").vrsta, "");
}

// The generators reach the decision through the hooks the module's entry point sets: the
// proposed kind comes from the program's database and pre-ticks the F1 dialog.
TEST_F(StatusKupcaT, TheGeneratorsAskThroughTheModulesHooks) {
    framework::FormRegistry registar;
    ado::TADOConnection* prije = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &conn;
    fiskalmodul::registriraj(registar);
    const QString d = dokument("Ivan Horvat", true);
    conn.Execute("UPDATE FakturiranjeDokumenti SET OmogucenaProdajaNaTransakcijski = 1");
    for (const bool gotovinskaVrsta : {false, true}) {
        SCOPED_TRACE(gotovinskaVrsta);
        if (gotovinskaVrsta) {
            const QString klasa =
                fiskalmodul::JednaVrijednost(
                    conn, QString::fromUtf8("INSERT INTO FakturiranjeKlaseDokumenata (Naziv)"
                                            " VALUES ('Gotovinski računi') RETURNING ID"))
                    .toString();
            fiskalmodul::Izvrsi(
                conn,
                "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, OmogucenaProdajaNaTransakcijski)"
                " VALUES ('GR proba', :K, 0)",
                {{"K", klasa}});
        }
        bool drugi = false;
        odaberi(1, &drugi);
        const fiskal::OdabirKupca o = fiskal::OdaberiStatusKupcaZaGeneriranje(d);
        EXPECT_EQ(drugi, !gotovinskaVrsta) << "F1 transakcijski comes ticked when that is proposed";
        EXPECT_EQ(o.vrsta, kGotovinski);
        EXPECT_TRUE(o.gradanin);
    }
    EXPECT_EQ(fiskal::OdaberiStatusKupcaZaGeneriranje(d, true).vrsta, "Transakcijski");
    framework::shellHooks().connMain = prije;
}
