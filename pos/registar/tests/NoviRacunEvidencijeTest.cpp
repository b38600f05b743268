// A receipt header entered by the database owner in the receipt register: numbers of one
// sequence per unit, kind and year across the unit's tills, the open receipt's notice, the
// checks before the save (number, period, buyer, closed and earlier open days), the buyer's
// discounts and lines, the day's float asked only for the first receipt of a day; the window
// entering one, and refusing everybody but the owner.
#include "pos/registar/NoviRacunEvidencije.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"

#include "admin/tests/OpcePostavke.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Checks how a new receipt header gets its number, date, buyer and float, first through the
// functions of NoviRacunEvidencije.h and then through the register's window. The constructor
// builds a working set for each test: an organization, a unit with two tills, two document kinds
// and a buyer with dated rebates. zaglavlje gives an unsaved header over that set, while racun and
// status write straight to the tables to create the state a check has to notice. The window test
// also puts a function into the shared sales services, which the destructor takes out again.
struct NoviRacun : ::testing::Test {
    QString oznaka, ro, pj, blagajna, druga, dokGotovinski, dokR1, partner;
    const QDate dan = QDate(2026, 3, 14);

    NoviRacun() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // Set before the first table is written, so the setup below already runs with these hooks.
        testsupport::postaviNeutralneKuke();
        // Eight characters of a fresh UUID mark this test's kinds, buyer and rebate group, so
        // their names do not collide with rows of another test; the window test also recognizes
        // its kind by them.
        oznaka = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana')");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID, Prodaja) VALUES "
            "('PJ1', 'Centar', " +
            lit(ro) + ", 1)");
        // Takes the class by its name and creates it only when there is none, so repeated runs of
        // this constructor do not pile up classes of the same name. The name matters, because the
        // checks choose their rules by it.
        const auto klasa = [](const char* naziv) {
            QString id = tekst(
                QString::fromUtf8("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = '%1' LIMIT 1")
                    .arg(QString::fromUtf8(naziv)));
            return id.isEmpty()
                       ? novi(QString::fromUtf8("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES "
                                                "('%1')")
                                  .arg(QString::fromUtf8(naziv)))
                       : id;
        };
        dokGotovinski = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('G " + oznaka +
                             "', " + lit(klasa("Gotovinski računi")) + ")");
        dokR1 = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('R1 " + oznaka + "', " +
                     lit(klasa("Računi")) + ")");
        // The tills are the administrator's, made in the tills' register.
        const auto till = [&](int broj) {
            // Both tills share the unit, the default kind and the float of 50; only the number in
            // Oznaka differs. The 50 is the amount the window test later expects in the day's
            // status.
            return testsupport::blagajnaIzRegistra({{"Oznaka", broj},
                                                    {"Naziv", "B"},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"DefDokumentFakturiranjaID", dokGotovinski},
                                                    {"PologBlagajneEUR", 50}},
                                                   ro);
        };
        blagajna = till(1);
        druga = till(2);
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa) VALUES ('Mlin d.o.o.', '" +
                       oznaka + "', 'Ilica 1')");
        // Its sales conditions' rebate group: 5 % and 2,5 % from 2026, 9 % before.
        const QString skupina =
            novi("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('" + oznaka + "')");
        // The newer row goes in first: a lookup that took the last one entered, and not the one
        // valid on the receipt's date, would give 9 % in 2026 and fail.
        for (const char* red : {"'2026-01-01', 5, 2.5", "'2020-01-01', 9, 0"})
            db().Execute("INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, Rabat1, "
                         "Rabat2) VALUES (" +
                         lit(skupina) + ", " + red + ")");
        // Valid from 2019, before both rebate rows, so the date of the receipt decides between the
        // rebates and never the conditions themselves.
        db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, RabatnaSkupinaID, "
                     "OdDatuma) VALUES (" +
                     lit(partner) + ", " + lit(skupina) + ", '2019-01-01')");
    }
    // The services object is shared and outlives the fixture, while the function stored by the
    // window test refers to that test's local variables. Leaving it there would let a later test
    // call into variables that are gone.
    ~NoviRacun() override { pos::prodaja::uslugeProdaje().UnosPologaBlagajne.reset(); }

    // Broj is not set here. A test that is about the number, or has to get past the number check,
    // sets it itself.
    pos::registar::NoviRacunEvidencije zaglavlje(const QString& dok, const QDate& datum) const {
        pos::registar::NoviRacunEvidencije z;
        z.RadnaOrganizacijaID = ro;
        z.DokumentFakturiranjaID = dok;
        z.PoslovnaJedinicaID = pj;
        z.BlagajnaID = blagajna;
        z.Datum = datum;
        return z;
    }
    // Writes a receipt of the cash kind directly, without any of the checks under test. gotovina
    // goes into the SQL as it stands, so "NULL" makes a receipt with no cash entered and the
    // default "1" a paid one.
    void racun(const QString& till, const QDate& datum, int broj, const char* gotovina = "1") {
        db().Execute(
            QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, POSBlagajnaBlagajnaID, Datum, Broj, Gotovina) VALUES (%1, %2, "
                    "%3, %4, '%5', %6, %7)")
                .arg(lit(ro), lit(pj), lit(dokGotovinski), lit(till), datum.toString(Qt::ISODate))
                .arg(broj)
                .arg(gotovina));
    }
    // Writes the till's status for one day: zakljucena 1 is a closed day, 0 one still open.
    void status(const QDate& datum, int zakljucena, const QString& till) {
        db().Execute(
            QString("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, "
                    "DokumentFakturiranjaID, Datum, IznosPologa, Zakljucena) VALUES (%1, %2, %3, '%4', 50, "
                    "%5)")
                .arg(lit(pj), lit(till), lit(dokGotovinski), datum.toString(Qt::ISODate))
                .arg(zakljucena));
    }
};

TEST_F(NoviRacun, NumbersRunAcrossTheUnitsTillsAndRestartEachYear) {
    // With no receipts of the unit and kind in that year the sequence starts at 1.
    EXPECT_EQ(pos::registar::IduciBrojRacuna(db(), zaglavlje(dokGotovinski, dan)), 1);
    racun(blagajna, dan, 1);
    racun(druga, dan, 2);
    // A gap on purpose: 2025 has one receipt, numbered 40, and the next must be 41. Counting the
    // receipts would give 2.
    racun(blagajna, QDate(2025, 12, 31), 40);
    EXPECT_EQ(pos::registar::IduciBrojRacuna(db(), zaglavlje(dokGotovinski, dan)), 3);
    EXPECT_EQ(pos::registar::IduciBrojRacuna(db(), zaglavlje(dokGotovinski, QDate(2025, 6, 1))), 41);
    EXPECT_EQ(pos::registar::IduciBrojRacuna(db(), zaglavlje(dokR1, dan)),
              1); // another kind, its own sequence
    // A date inside the period is kept; one past its end is moved to the last day, so 14 March
    // becomes 31 January in the next check.
    EXPECT_EQ(pos::registar::DatumNovogRacuna(dan, dan.addDays(-3), dan.addDays(3)), dan);
    EXPECT_EQ(pos::registar::DatumNovogRacuna(dan, QDate(2026, 1, 1), QDate(2026, 1, 31)),
              QDate(2026, 1, 31));
}

TEST_F(NoviRacun, ChecksBeforeTheSave) {
    // Takes number 1 on the first till, for the case that tries the same number from the second.
    racun(blagajna, dan, 1);
    const QDate od(2026, 1, 1), doDatuma(2026, 12, 31);
    struct Slucaj {
        const char* opis;
        std::function<void(pos::registar::NoviRacunEvidencije&)> izmjena;
        const char* klasa;
        const char* poruka;
    };
    // The class is handed over as text and need not match the header's kind, so the buyer rule can
    // be tried on a header of the cash kind. An empty message means the header may be saved.
    const Slucaj slucajevi[] = {
        {"a free number", [](auto& z) { z.Broj = 2; }, "Gotovinski računi", ""},
        {"the number taken, by another till too",
         [this](auto& z) {
             z.Broj = 1;
             z.BlagajnaID = druga;
         },
         "Gotovinski računi", "Već postoji zaglavlje s tim brojem."},
        {"before the period", [](auto& z) { z.Datum = QDate(2025, 12, 31); }, "Gotovinski računi",
         "Datum je izvan perioda."},
        {"an invoice kind needs a buyer", [](auto& z) { z.Broj = 2; }, "Računi",
         "Niste izabrali poslovnog partnera."},
    };
    // Each case starts from a fresh header, so a change made by one does not reach the next.
    for (const Slucaj& s : slucajevi) {
        pos::registar::NoviRacunEvidencije z = zaglavlje(dokGotovinski, dan);
        s.izmjena(z);
        EXPECT_EQ(pos::registar::ProvjeriNoviRacun(db(), z, QString::fromUtf8(s.klasa), od, doDatuma),
                  QString::fromUtf8(s.poruka))
            << s.opis;
    }
    // The till's day closed; then an earlier day of the unit still open on the other till.
    pos::registar::NoviRacunEvidencije z = zaglavlje(dokGotovinski, dan);
    z.Broj = 2;
    // The status is written only now, because a closed day would change the outcome of the cases
    // above, which use the same till and day.
    status(dan, 1, blagajna);
    EXPECT_EQ(pos::registar::ProvjeriNoviRacun(db(), z, "Gotovinski računi", od, doDatuma),
              QString::fromUtf8("Blagajna je za taj datum zaključena."));
    // Moves the header to 15 March, past the closed day, so the closed-day message no longer
    // applies. The open status of 12 March belongs to the other till, which shows that the check
    // looks across the unit.
    z.Datum = dan.addDays(1);
    status(dan.addDays(-2), 0, druga);
    EXPECT_EQ(pos::registar::ProvjeriNoviRacun(db(), z, "Gotovinski računi", od, doDatuma),
              QString::fromUtf8("Blagajna za datum 12.03.2026. nije zaključena."));
    // The 15th has no status yet, so a float is needed; the 14th already has one for this till, so
    // it is not asked again.
    EXPECT_TRUE(pos::registar::TrebaPologDana(db(), z));
    z.Datum = dan;
    EXPECT_FALSE(pos::registar::TrebaPologDana(db(), z));
}

TEST_F(NoviRacun, BuyerDiscountsLinesAndTheWrittenHeader) {
    pos::registar::NoviRacunEvidencije z = zaglavlje(dokR1, dan);
    z.Broj = 7;
    // Reads the header's date to choose the rebate, so the date has to be set first: 14 March 2026
    // falls under the row from 1 January 2026.
    pos::registar::PostaviPartnera(db(), z, partner);
    EXPECT_EQ(z.Popust1, 5);
    EXPECT_EQ(z.Popust2, 2.5);
    EXPECT_EQ(z.kupac.Opis1, "Mlin d.o.o.");
    EXPECT_EQ(z.kupac.Opis3, "Ilica 1");
    // Returns the ID of the written header, by which the row is read back.
    const QString id = pos::registar::UpisiNoviRacun(db(), z);
    EXPECT_EQ(
        tekst("SELECT Broj || ' ' || ROUND(Popust1::numeric, 2) || ' ' || ROUND(Popust2::numeric, 2) || "
              "' ' || Opis1 FROM POSBlagajnaZaglavlja WHERE ID = " +
              lit(id)),
        "7 5.00 2.50 Mlin d.o.o.");
    // Before 2026 the group's older row.
    pos::registar::NoviRacunEvidencije ranije = zaglavlje(dokR1, QDate(2025, 5, 1));
    // Same buyer, but 1 May 2025 is before the 2026 row, so the one from 2020 applies: 9 and 0.
    pos::registar::PostaviPartnera(db(), ranije, partner);
    EXPECT_EQ(ranije.Popust1, 9);
    EXPECT_EQ(ranije.Popust2, 0);
    // An empty buyer clears what the earlier one left: the discounts go back to 0 and the buyer's
    // text is emptied.
    pos::registar::PostaviPartnera(db(), z, QString());
    EXPECT_EQ(z.Popust1, 0);
    EXPECT_TRUE(z.kupac.Opis1.isEmpty());
}

TEST_F(NoviRacun, OpenReceiptWithoutPaymentIsNamed) {
    const pos::registar::NoviRacunEvidencije z = zaglavlje(dokGotovinski, dan);
    // With no receipt entered yet there is nothing to report.
    EXPECT_TRUE(
        pos::registar::OtvoreniRacunBezPlacanja(db(), z, "Računi krajnja potrošnja").poruka.isEmpty());
    racun(blagajna, dan, 5, "NULL");
    // The setting decides only whether the notice stops the entry. Receipt 5 is named in both
    // rounds; prekini and the sentence about finishing it first come only with the setting on.
    for (int zabrana : {0, 1}) {
        ASSERT_EQ(testsupport::opcePostavke({{"RobnoNeNoviRacunAkoImaOtvorenih", zabrana == 1}}), "");
        const pos::registar::OtvoreniRacunEvidencije o =
            pos::registar::OtvoreniRacunBezPlacanja(db(), z, "Računi krajnja potrošnja");
        EXPECT_TRUE(o.poruka.startsWith(QString::fromUtf8("Za račun broj 5 niste izabrali način plaćanja.")));
        EXPECT_EQ(o.prekini, zabrana == 1);
        EXPECT_EQ(o.poruka.contains(QString::fromUtf8("prvo morate završiti započeti račun.")), zabrana == 1);
    }
    // Puts the setting back to off, since the loop ends with it switched on.
    EXPECT_EQ(testsupport::opcePostavke({{"RobnoNeNoviRacunAkoImaOtvorenih", false}}), "");
    // Only the retail kind asks.
    EXPECT_TRUE(pos::registar::OtvoreniRacunBezPlacanja(db(), z, "Ponude").poruka.isEmpty());
}

// The window: nobody but the owner enters; the owner's first receipt of a day asks for the
// float (the initial one: written without a question), the receipt is written and current.
TEST_F(NoviRacun, WindowEntersTheOwnersReceiptWithTheDaysFloat) {
    testsupport::ScriptedDialogs seam;
    pos::registar::TfrmPOSEvidencijaRacuna f(nullptr, db(), "POS blagajna", QString(), ro, blagajna,
                                             QString());
    // IDs are compared without braces and in lower case, because the same ID may be written either
    // way in the filter's data and in dokGotovinski.
    for (int i = 0; i < f.cmbFilter->count(); ++i)
        if (f.cmbFilter->itemData(i).toString().remove('{').remove('}').toLower() == dokGotovinski.toLower())
            f.cmbFilter->setCurrentIndex(i);
    // Without the right kind chosen the receipt would be entered under another one, so the test
    // stops here.
    ASSERT_EQ(f.cmbFilter->currentText(), "G " + oznaka);
    // VlasnikBaze has not been set yet, so this first call must end in the refusal and write
    // nothing.
    f.NoviRacun();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8(pos::registar::kNijeDozvoljenoDodavanje));
    f.VlasnikBaze = true;
    // Wide enough to hold today's date, which the new receipt gets; otherwise the period would
    // interfere.
    f.KnjizenjeOd = QDate(2000, 1, 1);
    f.KnjizenjeDo = QDate(2100, 1, 1);
    QString naslovPologa;
    // Stands in for the float entry: it keeps the title it was called with and hands back the
    // initial amount unchanged, as if the user had confirmed it.
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = [&](QWidget*, const QString& naslov,
                                                           rtl::Currency inicijalni, const QDate&) {
        naslovPologa = naslov;
        return std::optional<pos::prodaja::UnosPologa>(pos::prodaja::UnosPologa{inicijalni, {}, {}});
    };
    // Must be in place before the next call, which opens the dialog and waits for its result. The
    // function chooses the second entry of the combo box and presses OK.
    seam.onDialog([](QDialog& d) {
        d.findChild<QComboBox*>()->setCurrentIndex(1);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    f.NoviRacun();
    EXPECT_EQ(seam.shown().size(), 1u) << seam.lastText().toStdString();
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(naslovPologa, "POLOG BLAGAJNE na dan " + danas.toString("dd.MM.yyyy"));
    // Limited to this fixture's till, so receipts of other tests do not enter the count.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE Broj = 1 AND POSBlagajnaBlagajnaID = " +
                    lit(blagajna)),
              "1");
    EXPECT_EQ(
        tekst("SELECT IznosPologa FROM POSBlagajnaStatusiBlagajne WHERE POSBlagajnaID = " + lit(blagajna))
            .toDouble(),
        50.0);
    // Checked before row 0 is read: the list has to be refreshed after the save and hold just the
    // new receipt.
    ASSERT_EQ(f.model->rowCount(), 1);
    EXPECT_EQ(f.model->red(0).value("Broj").toInt(), 1);
}

} // namespace
