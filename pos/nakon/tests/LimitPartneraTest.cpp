// A buyer's per-document limit at the till: what is shown, a new limit approved from today
// (replacing one approved the same day), and the payment check refusing a sale over the limit
// until a larger one is approved.
#include "pos/nakon/LimitPartnera.h"
#include "../../tests/BlagajnaTestOkolina.h"
#include "framework/Poruke.h"
#include "pos/nakon/TfrmPOSProvjeraPoslovnogPartnera.h"
#include "pos/naplata/ProvjeraPlacanja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using postest::g;

// Each test starts from the same two partners: one with an approved limit, an allowed overrun and
// one earlier sale, the other with none of these. The helpers read through the program's own
// classes, so the tests compare computed results and not the rows inserted here.
class LimitNaDokument : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QString partner, bezLimita;

    // Rows that refer to others go first: document items, then their headers, then sale
    // conditions, then the partners. The first three tables are emptied completely, so no earlier
    // test's sales or limits can enter the sums.
    void SetUp() override {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        c.Execute("DELETE FROM PoslovniPartneriUvjetiProdaje");
        c.Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 IN ('Bistro Ana', 'Ivo')");
        const QString posta = postest::sifra(c, "Poste", "Broj = '10000'");
        // The InitIznosLimita of 50 comes back as the allowed overrun, the second amount in
        // iznosi.
        partner =
            postest::id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, PostaID, Telefon, "
                           "KontaktOsoba, InitIznosLimita) VALUES ('Bistro Ana', 'j.d.o.o.', 'Ilica 1', " +
                               g(posta) + ", '01 234 567', 'Ana', 50)");
        // Address, post office and phone stay unset, which tests how the texts are joined when
        // parts are missing.
        bezLimita =
            postest::id(c, "INSERT INTO PoslovniPartneri (Naziv1, KontaktOsoba) VALUES ('Ivo', 'Ivo')");
        // Open-ended 1.000,00 from last month; 250,00 sold on credit-side documents.
        c.Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, "
                  "OdobreniLimitNaDokument) "
                  "VALUES (" +
                  g(partner) + ", CURRENT_DATE - 30, 1000)");
        const QString racuni =
            postest::sifra(c, "FakturiranjeDokumenti", "Naziv = 'Računi' AND Oznaka = 'R' AND Potrazni = 1");
        // Dated three days ago, inside the validity of the limit that began thirty days ago. Its
        // 250 is the used amount.
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                  "PoslovniPartnerID, Datum, Broj, IznosUkupnoPotrazuje) VALUES (" +
                  g(b.ro) + ", " + g(racuni) + ", " + g(partner) + ", CURRENT_DATE - 3, 1, 250)");
    }
    // One string in fixed order: approved limit, allowed overrun, used, remaining. A single
    // comparison thus covers all four amounts.
    std::string iznosi(const QString& p) {
        const pos::nakon::PodaciLimitaNaDokument d = pos::nakon::LimitPartnera(c).Podaci(p);
        return (d.odobreniLimit.toSqlString() + " " + d.dozvoljenoPrekoracenje.toSqlString() + " " +
                d.iskoristeno.toSqlString() + " " + d.ostalo.toSqlString())
            .toStdString();
    }
    // The payment check of a sale of `iznos` on document to the partner.
    QString prodaja(double iznos) {
        // Returns the refusal text, empty when the sale may go on. No sale is booked here, so
        // successive calls don't use up the limit.
        pos::naplata::PodaciProvjere p;
        p.RadnaOrganizacijaID = b.ro;
        p.PoslovniPartnerID = partner;
        // The on-document amount equals the total, so the whole sale counts against the limit.
        p.placanja.IznosNaDokument = rtl::Currency::fromDouble(iznos);
        p.placanja.IznosUkupnoPotrazuje = rtl::Currency::fromDouble(iznos);
        // Read anew on each call, so a limit approved between two calls takes effect in the
        // second.
        const pos::naplata::PodaciLimitaPartnera l =
            pos::naplata::ProcitajLimitePartnera(c, b.ro, partner, QDate::currentDate());
        return pos::naplata::ProvjeriLimitePartnera(p, l).odbijanje;
    }
};

TEST_F(LimitNaDokument, ShowsThePartnerAndItsLimitOnlyWhenOneIsValidToday) {
    const pos::nakon::PodaciLimitaNaDokument d = pos::nakon::LimitPartnera(c).Podaci(partner);
    EXPECT_EQ(d.Naziv1, "Bistro Ana");
    EXPECT_EQ(d.Naziv2, "j.d.o.o.");
    EXPECT_EQ(d.adresa, "Ilica 1; 10000 Zagreb");
    EXPECT_EQ(d.kontakt, "01 234 567;  Ana");
    EXPECT_TRUE(d.prikaziIznose());
    // Remaining is 1000 - 250 = 750; the overrun of 50 is shown separately and not added to it.
    EXPECT_EQ(iznosi(partner), "1000.0000 50.0000 250.0000 750.0000");

    const pos::nakon::PodaciLimitaNaDokument n = pos::nakon::LimitPartnera(c).Podaci(bezLimita);
    EXPECT_EQ(n.Naziv1, "Ivo");
    EXPECT_EQ(n.adresa, "");
    EXPECT_EQ(n.kontakt, "Ivo");
    EXPECT_FALSE(n.prikaziIznose());
}

TEST_F(LimitNaDokument, ANewLimitIsAddedFromTodayAndReplacesOneApprovedTheSameDay) {
    pos::nakon::LimitPartnera limit(c);
    ASSERT_TRUE(limit.OdobriNoviLimit(partner, "500,00"));
    // The new limit adds to the open-ended one: 1000 + 500 = 1500, less 250 used leaves 1250.
    EXPECT_EQ(iznosi(partner), "1500.0000 50.0000 250.0000 1250.0000");
    ASSERT_TRUE(limit.OdobriNoviLimit(partner, "1.200,50"));
    // The second approval takes the place of the 500: 1000 + 1200.50 = 2200.50, not 2700.50.
    EXPECT_EQ(iznosi(partner), "2200.5000 50.0000 250.0000 1950.5000");
    // Two rows remain: the open-ended limit and the single one approved today.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT COUNT(*) FROM PoslovniPartneriUvjetiProdaje WHERE PoslovniPartnerID = " +
                        g(partner))
            .toInt(),
        2);
    for (const char* los : {"0", "-5,00", "pet", ""}) {
        SCOPED_TRACE(los);
        EXPECT_FALSE(limit.OdobriNoviLimit(partner, QString::fromUtf8(los)));
    }
    // A refused entry must also leave today's earlier approval in place.
    EXPECT_EQ(iznosi(partner), "2200.5000 50.0000 250.0000 1950.5000");
}

TEST_F(LimitNaDokument, ASaleOverTheLimitIsRefusedUntilALargerLimitIsApproved) {
    // 250 used of 1.000 with 50 of allowed overrun: up to 800 more may be sold on document.
    EXPECT_EQ(prodaja(800), "");
    EXPECT_TRUE(prodaja(800.01).startsWith("Nije dozvoljena prodaja zbog prekoračenog limita"))
        << prodaja(800.01).toStdString();
    // Refused before the approval, so the pass below can only come from the new limit.
    EXPECT_FALSE(prodaja(1300).isEmpty());
    ASSERT_TRUE(pos::nakon::LimitPartnera(c).OdobriNoviLimit(partner, "500"));
    // 1500 + 50 - 250 = 1300 is now the highest sale allowed, and 1300.01 is already over it.
    EXPECT_EQ(prodaja(1300), "");
    EXPECT_FALSE(prodaja(1300.01).isEmpty());
}

} // namespace

namespace {

TEST_F(LimitNaDokument, TheDialogShowsThePartnerAndAnAuthorisedUserApprovesANewLimit) {
    testsupport::ScriptedDialogs seam;
    pos::nakon::TfrmPOSProvjeraPoslovnogPartnera d(nullptr, c);
    d.FPoslovniPartnerID = partner;
    QStringList autorizacije;
    // Stands in for the authorisation prompt: it grants the request and records which right was
    // asked for and under what title.
    d.autoriziraj = [&](const QString& filter, const QString&, const QString& naslov, const QString&) {
        autorizacije << filter + " | " + naslov;
        return true;
    };
    // Runs while the dialog is open in ShowModal, so it has to end by closing the dialog for that
    // call to return.
    seam.onShownDialog([&](QDialog&) {
        EXPECT_EQ(d.lblNaziv1->text(), "Bistro Ana");
        EXPECT_EQ(d.lblLimit->text(), "1.000,00");
        EXPECT_EQ(d.lblOstalo->text(), "750,00");
        testsupport::SlikaProzora(d, "pos-limit-na-dokument.png", QSize(520, 420));
        d.btnOdobri->click();
        EXPECT_TRUE(d.gbNoviLimit->isVisible());
        d.edtNoviLimit->setText("1.500,00");
        d.btnPotvrdiLimit->click();
        // The 1.500,00 typed is added to the valid 1.000,00, and the dialog refreshes its labels
        // without being reopened.
        EXPECT_EQ(d.lblLimit->text(), "2.500,00");
        EXPECT_FALSE(d.gbNoviLimit->isVisible());
        // Another partner without a limit: names only.
        d.cmbPartner->setCurrentIndex(d.cmbPartner->findText("Ivo"));
        EXPECT_EQ(d.lblNaziv1->text(), "Ivo");
        // Without a valid limit the label is empty, not zero, and the previous partner's amount
        // must not linger.
        EXPECT_EQ(d.lblLimit->text(), "");
        d.btnZatvori->click();
    });
    framework::ShowModal(d);
    // Exactly one entry: opening the new limit asks for authorisation, while confirming it and
    // changing partner don't ask again.
    EXPECT_EQ(autorizacije,
              QStringList{"VazniMaticniIFiskalniPodaci = 1 | Autorizacija korisnika za odobrenje novog "
                          "limita na dokument"});
}

} // namespace
