// The owner's items of a receipt in the receipt register: the goods chosen for an item through the
// price chain (prices worked by hand), the goods list and stock with its warning, the refusals
// (not the owner, a protective code, a closed day, another workstation's change meanwhile, a
// workstation bound to another unit) and the header delete rules, each change whole or not at all;
// the item panel driven as a user would.
#include "pos/registar/StavkeEvidencije.h"

#include "pos/registar/TfrmPOSEvidencijaRacuna.h"

#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/tests/IsporuceniRedovi.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// The fixture is built anew for each test and holds row IDs as text, which the tests splice into
// SQL through lit(). The constructor makes one complete chain of entity, unit, document kind,
// till, receipt and goods, and a test then changes only what its case needs.
struct StavkeEvidencije : ::testing::Test {
    QString oznaka, ro, pj, blagajna, dok, zaglavlje, roba, pdv;
    // The day lies after the VAT step of 1.4.2026, so the 5 % rate applies to receipts made by
    // racun(). The closed-day row, the stock rows for 2026 and the one-day period of the window
    // test depend on it too.
    const QDate dan = QDate(2026, 4, 9);

    // The order follows the references: the unit needs the entity, the till needs the unit and the
    // document kind, racun() reads all four members, and the goods need the VAT rate. Moving a
    // step up would put an empty ID into its SQL.
    StavkeEvidencije() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::postaviNeutralneKuke();
        // Eight hexadecimal digits of a fresh UUID keep names apart between tests and runs. Being
        // only digits and letters, they can stand inside quoted SQL text without escaping.
        oznaka = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Pekara')");
        // PovratnaNaknada is 1 for this unit; the price tests expect the goods' fee of 0.10 on top
        // of the price.
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID, Prodaja, "
                  "PovratnaNaknada) VALUES ('P', 'Trg', " +
                  lit(ro) + ", 1, 1)");
        dok = novi("INSERT INTO FakturiranjeDokumenti (Naziv, PrikazUPOSBlagajni) VALUES ('G " + oznaka +
                   "', 1)");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra(
            {{"Oznaka", 1}, {"Naziv", "B"}, {"PoslovnaJedinicaID", pj}, {"DefDokumentFakturiranjaID", dok}},
            ro);
        // Number 1 matters later: the failing trigger in HeaderDeleteRules is limited to receipts
        // with Broj = 1.
        zaglavlje = racun(1, "NULL");
        // The three VAT treatments, as every database has them.
        db().Execute(
            "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) SELECT n, o, u FROM (VALUES "
            "('Neoporezivo', 0, 0), ('Porez nije u cijeni', 1, 0), ('Porez je u cijeni', 1, 1)) v(n, o, u) "
            "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeNamjene f WHERE f.Oporezivo = v.o AND "
            "f.PorezUCijeni = v.u)");
        // A VAT of 13 % that falls to 5 % on 1.4.2026, as the administrator enters it in the VAT register.
        pdv = salestest::redSifarnikaSaStavkama(
            "TfrmMaticniPoreziNaDodanuVrijednost", {{"Oznaka", "SE"}, {"Naziv", "PDV " + oznaka}},
            {{{"OdDatuma", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}, {"Stopa", 13}},
             {{"OdDatuma", QDateTime(QDate(2026, 4, 1), QTime(0, 0))}, {"Stopa", 5}}},
            testsupport::vlasnikVeze(db()));
        // A constructor can't use the ASSERT macros, so a missing rate is recorded as a failure
        // but the test body still runs, with an empty pdv.
        EXPECT_FALSE(pdv.isEmpty()) << "the VAT register saved no rate";
        // CijenaEuro, 2.00 without VAT, is the price the tests get while no price list covers the
        // goods. The fee of 0.10 is a fixed sum that bears no VAT and takes no discount.
        roba = novi(
            "INSERT INTO FakturiranjeRoba (Naziv, Naziv2, Oznaka, PorezNaDodanuVrijednostID, CijenaEuro, "
            "AmbalazaIznosPovratneNaknadeEUR) VALUES ('Sok " +
            oznaka + "', 'Sok od jabuke', 'S-" + oznaka + "', " + lit(pdv) + ", 2.00, 0.10)");
    }
    // Inserts a receipt header of the fixture's till and day and returns its ID. The last argument
    // is a raw piece of SQL, so the caller passes NULL bare, or a code with its own single quotes.
    QString racun(int broj, const char* zki) {
        return novi(QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                            "DokumentFakturiranjaID, POSBlagajnaBlagajnaID, Datum, Broj, "
                            "FisZastitniKodIzdavatelja) VALUES (%1, %2, %3, %4, '%5', %6, %7)")
                        .arg(lit(ro), lit(pj), lit(dok), lit(blagajna), dan.toString(Qt::ISODate))
                        .arg(broj)
                        .arg(QString::fromLatin1(zki)));
    }
    // Counts the items stored under a header, which lets a test prove that a refused or failed
    // change left the rows alone.
    int stavki(const QString& z) {
        return tekst("SELECT COUNT(*) FROM POSBlagajnaStavke WHERE ZaglavljeID = " + lit(z)).toInt();
    }
    // Gives an item filled from the goods for a seller inside the VAT system, but not yet written:
    // its ID stays empty until UpisiStavkuEvidencije stores it.
    pos::registar::StavkaEvidencije stavka(const QString& z) {
        pos::registar::StavkaEvidencije s;
        s.ZaglavljeID = z;
        s.RobaID = roba;
        pos::registar::PostaviRobuStavke(db(), s, true);
        return s;
    }
};

// No price list exists for the new unit, so the price comes from the goods themselves. The same
// goods are then chosen with and without VAT to show that the flag decides the rate.
TEST_F(StavkeEvidencije, ChosenGoodsTakeThePriceWithVatAndFeeOnTheReceiptsDate) {
    pos::registar::StavkaEvidencije s = stavka(zaglavlje);
    EXPECT_EQ(s.RobaNaziv, "Sok " + oznaka);
    // IDs are compared as QUuid because their text may differ in braces or letter case while
    // naming the same row.
    EXPECT_EQ(QUuid(s.PorezNaDodanuVrijednostID), QUuid(pdv));
    EXPECT_TRUE(s.c.porezUCijeni);
    // 5 % from April: 2,00 × 1,05 + 0,10
    EXPECT_NEAR(s.c.p, 5, 1e-9);
    EXPECT_DOUBLE_EQ(s.c.Q, 1);
    EXPECT_NEAR(s.c.C, 2.20, 1e-9);
    EXPECT_NEAR(s.c.G, 2.20, 1e-9);
    EXPECT_NEAR(s.c.A, 2.20, 1e-9);
    EXPECT_NEAR(s.c.F, 0.10, 1e-9);

    pos::registar::StavkaEvidencije izvan;
    izvan.ZaglavljeID = zaglavlje;
    izvan.RobaID = roba;
    // The flag overrides the 5 % that the goods' own VAT would give, leaving 2.00 + 0.10 = 2.10.
    pos::registar::PostaviRobuStavke(db(), izvan, false); // outside the VAT system: rate 0
    EXPECT_NEAR(izvan.c.p, 0, 1e-9);
    EXPECT_NEAR(izvan.c.C, 2.10, 1e-9);
}

// Takes one item through insert, update and delete, with a second item beside it to check the
// numbering and to show that the delete removes only its own row.
TEST_F(StavkeEvidencije, WrittenChangedAndDeleted) {
    pos::registar::StavkaEvidencije s = stavka(zaglavlje);
    s.c.Q = 3;
    // The amounts have to be worked out again after an input changes and before the item is
    // written. Here 3 × 2.20 gives 6.60 and 3 × 0.10 gives a fee of 0.30, the values read back
    // below.
    pos::registar::ObracunajStavkuEvidencije(s.c);
    const QString id = pos::registar::UpisiStavkuEvidencije(db(), s);
    pos::registar::StavkaEvidencije druga = stavka(zaglavlje);
    // Writing a new item also fills in its ID, which the query for its number relies on. As the
    // second item of the receipt it gets RedniBroj 2.
    pos::registar::UpisiStavkuEvidencije(db(), druga);
    EXPECT_EQ(tekst("SELECT RedniBroj || ' ' || IzlazniIznos::numeric(19,2) || ' ' || "
                    "PovratnaNaknadaIznos::numeric(19,2) FROM POSBlagajnaStavke WHERE ID = " +
                    lit(id)),
              "1 6.60 0.30");
    EXPECT_EQ(tekst("SELECT RedniBroj FROM POSBlagajnaStavke WHERE ID = " + lit(druga.ID)), "2");
    s.c.R = 10;
    pos::registar::ObracunajStavkuEvidencije(s.c); // (2,20 − 0,10) × 0,9 = 1,89; + 0,10 = 1,99 × 3
    // The item now carries an ID, so the same call updates the stored row; the new amount is read
    // back under the ID the first save returned.
    pos::registar::UpisiStavkuEvidencije(db(), s);
    EXPECT_EQ(tekst("SELECT IzlazniIznos::numeric(19,2) FROM POSBlagajnaStavke WHERE ID = " + lit(id)),
              "5.97");
    // The serial number hangs on the item by StavkaID. Deleting the item has to remove it as well,
    // or it would be left pointing at nothing.
    db().Execute("INSERT INTO POSBlagajnaStavkeSerijskiBrojevi (StavkaID, SerijskiBroj) VALUES (" + lit(id) +
                 ", 'S1')");
    pos::registar::ObrisiStavkuEvidencije(db(), id);
    EXPECT_EQ(stavki(zaglavlje), 1);
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM POSBlagajnaStavkeSerijskiBrojevi WHERE StavkaID = " + lit(id)),
              "0");
}

// ZabranaPromjeneStavki answers with the text of the refusal, or with an empty string when the
// change is allowed. Its third argument tells whether the user is the owner, and the kind of
// change picks the wording for someone who is not.
TEST_F(StavkeEvidencije, Refusals) {
    const QString zasticen = racun(2, "'a1b2c3'");
    using P = pos::registar::PromjenaEvidencije;
    EXPECT_EQ(pos::registar::ZabranaPromjeneStavki(db(), zaglavlje, false, P::Dodavanje),
              "Nije dozvoljeno dodavanje podataka.");
    EXPECT_EQ(pos::registar::ZabranaPromjeneStavki(db(), zaglavlje, false, P::Izmjena),
              "Nije dozvoljena izmjena podataka.");
    EXPECT_EQ(pos::registar::ZabranaPromjeneStavki(db(), zaglavlje, false, P::Brisanje),
              "Nije dozvoljeno brisanje podataka.");
    EXPECT_EQ(pos::registar::ZabranaPromjeneStavki(db(), zaglavlje, true, P::Dodavanje), "");
    // Being the owner does not help once a receipt has a protective code.
    EXPECT_EQ(pos::registar::ZabranaPromjeneStavki(db(), zasticen, true, P::Izmjena),
              QString::fromUtf8("Račun sa zaštitnim kodom nije dozvoljeno mijenjati."));
    // The day is closed only now, because the row matches the fixture receipt's unit, till,
    // document kind and date. Inserted earlier, it would spoil the check above that the owner may
    // add an item.
    db().Execute(
        "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, DokumentFakturiranjaID, "
        "Datum, IznosPologa, Zakljucena) VALUES (" +
        lit(pj) + ", " + lit(blagajna) + ", " + lit(dok) + ", '" + dan.toString(Qt::ISODate) + "', 0, 1)");
    for (P p : {P::Dodavanje, P::Izmjena, P::Brisanje})
        EXPECT_EQ(pos::registar::ZabranaPromjeneStavki(db(), zaglavlje, true, p),
                  QString::fromUtf8("Blagajna je za taj datum zaključena."));
    // Asking to delete the receipt together with its items does not get round the closed day
    // either.
    EXPECT_EQ(pos::registar::ZabranaBrisanjaRacuna(db(), zaglavlje, true, true),
              QString::fromUtf8("Blagajna je za taj datum zaključena."));
}

// First checks the reasons for refusing a header delete one at a time, then the delete itself,
// once failing and once succeeding. The last argument of ZabranaBrisanjaRacuna tells whether the
// items may go with the header.
TEST_F(StavkeEvidencije, HeaderDeleteRules) {
    pos::registar::StavkaEvidencije s = stavka(zaglavlje);
    // The receipt needs a stored item, both for the refusal while items exist and to show later
    // that a failed delete keeps it.
    pos::registar::UpisiStavkuEvidencije(db(), s);
    EXPECT_EQ(pos::registar::ZabranaBrisanjaRacuna(db(), zaglavlje, false, true),
              "Nije dozvoljeno brisanje podataka.");
    EXPECT_EQ(pos::registar::ZabranaBrisanjaRacuna(db(), zaglavlje, true, false),
              "Brisanje nije dozvoljeno dok postoje stavke.");
    EXPECT_EQ(pos::registar::ZabranaBrisanjaRacuna(db(), racun(3, "'x9'"), true, true),
              QString::fromUtf8("Račun sa zaštitnim kodom nije dozvoljeno mijenjati."));
    // This receipt has no items and no protective code, so only its link to an invoicing document
    // can cause the refusal.
    const QString uDokumentu = racun(4, "NULL");
    const QString dokument = novi("INSERT INTO FakturiranjeZaglavlja DEFAULT VALUES");
    db().Execute("UPDATE POSBlagajnaZaglavlja SET GeneriranFakturiranjeZaglavljaID = " + lit(dokument) +
                 " WHERE ID = " + lit(uDokumentu));
    EXPECT_EQ(pos::registar::ZabranaBrisanjaRacuna(db(), uDokumentu, true, true),
              QString::fromUtf8("Od računa je izrađen dokument fakturiranja; brisanje nije dozvoljeno."));
    ASSERT_EQ(pos::registar::ZabranaBrisanjaRacuna(db(), zaglavlje, true, true),
              ""); // Ctrl+Shift: with its items

    // A failure half-way leaves the header and its items as they were.
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION u52_odbij() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'odbijeno'; "
        "END $$ LANGUAGE plpgsql");
    // The trigger raises an error when the header row itself is deleted. If the items were already
    // gone by then, only a rollback of the whole delete could bring them back.
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE TRIGGER u52_odbij BEFORE DELETE ON POSBlagajnaZaglavlja FOR EACH ROW WHEN (OLD.Broj = 1) "
        "EXECUTE FUNCTION u52_odbij()");
    // The type of the error is left open, since it comes from the database; what counts is the
    // state checked afterwards.
    EXPECT_ANY_THROW(pos::registar::ObrisiRacunEvidencije(db(), zaglavlje));
    // The trigger must go before the second attempt, which would otherwise fail the same way. The
    // function may stay, as it is made with CREATE OR REPLACE.
    testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER u52_odbij ON POSBlagajnaZaglavlja");
    EXPECT_EQ(stavki(zaglavlje), 1);
    pos::registar::ObrisiRacunEvidencije(db(), zaglavlje);
    EXPECT_EQ(stavki(zaglavlje), 0);
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = " + lit(zaglavlje)), "0");
}

// Runs the same goods through three setups of one receipt: sales list with a partner's discount,
// sales list with VAT included and no partner, and the partner's contract list. Each setup changes
// the database and then chooses the goods again.
TEST_F(StavkeEvidencije, ChosenGoodsFollowThePriceChainOfTheReceipt) {
    // A year of its own with the euro as the home currency; the unit's valid sales price list.
    const QString danCjenika = "2031-05-05";
    // The shipped euro, whose rate runs over 2031.
    const QString euro = tekst("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR' ORDER BY ID LIMIT 1");
    // Without the currency the price lists below could not be made, so the test stops here instead
    // of failing on SQL with an empty ID.
    ASSERT_FALSE(euro.isEmpty());
    const QString partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac " + oznaka + "')");
    // The receipt is dated 2031, when the 5 % rate from April 2026 is still the latest one, and it
    // names the partner whose terms are tested.
    const QString z =
        novi("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
             "DokumentFakturiranjaID, POSBlagajnaBlagajnaID, Datum, Broj, PoslovniPartnerID) VALUES (" +
             lit(ro) + ", " + lit(pj) + ", " + lit(dok) + ", " + lit(blagajna) + ", '" + danCjenika +
             "', 7, " + lit(partner) + ")");
    // Makes a valid price list header and returns its ID. The first argument becomes part of the
    // table name, Prodajni or Ugovorni; the second is a piece of SQL, either NULL or a quoted
    // partner ID.
    const auto cjenik = [&](const QString& vrsta, const QString& partnerID) {
        return novi(
            "INSERT INTO Fakturiranje" + vrsta +
            "CjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, ValutaID, PoslovniPartnerID, Datum, "
            "Vazeci) VALUES (" +
            lit(ro) + ", " + lit(pj) + ", " + lit(euro) + ", " + partnerID + ", '2031-01-01', 1)");
    };
    // The price with VAT, 3.39, is 3.00 with 13 % and not with the 5 % valid on the receipt's
    // date. The mismatch shows which column a result came from: 3.00 × 1.05 would give 3.15.
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena, Rabat) VALUES (" +
        lit(cjenik("Prodajni", "NULL")) + ", " + lit(roba) + ", 1, 3.00, 3.39, 2.00, 5)");
    // The partner's item discount takes the place of the sales list's rebate.
    const QString skupina =
        novi("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('S " + oznaka + "')");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
        lit(skupina) + ", '2031-01-01', 3)");
    // The discount reaches the partner in two steps: his sales conditions name the discount group,
    // and the group's dated row holds the 3 %. Both start on 2031-01-01, before the receipt's
    // date.
    db().Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) VALUES (" +
        lit(partner) + ", '2031-01-01', " + lit(skupina) + ")");
    // Starts from an empty item each time, so that nothing from the previous setup carries over
    // into the next result.
    const auto izaberi = [&] {
        pos::registar::StavkaEvidencije s;
        s.ZaglavljeID = z;
        s.RobaID = roba;
        pos::registar::PostaviRobuStavke(db(), s, true);
        return s;
    };
    // 3,00 × 1,05 + 0,10 = 3,25; (3,25 − 0,10) × 0,97 = 3,0555 → 3,06 + 0,10.
    pos::registar::StavkaEvidencije s = izaberi();
    // The 3 % of the partner's group, not the 5 % of the sales list.
    EXPECT_NEAR(s.c.R, 3, 1e-9);
    EXPECT_NEAR(s.c.C, 3.25, 1e-9);
    // The discounted price without the fee is kept unrounded at 3.0555; rounding to 3.06 comes
    // before the fee of 0.10 is added back.
    EXPECT_NEAR(s.c.S, 3.0555, 1e-9);
    EXPECT_NEAR(s.c.G, 3.16, 1e-9);
    // These fields keep what the sales list said, untouched by VAT on the receipt's date, the fee
    // or the discount.
    EXPECT_NEAR(s.IzlaznaCijenaCjenik, 3.00, 1e-9);
    EXPECT_NEAR(s.IzlaznaOsnovnaCijena, 3.00, 1e-9);
    EXPECT_NEAR(s.IzlaznaOsnovnaCijenaSPDVom, 3.39, 1e-9);
    EXPECT_NEAR(s.NabavnaCijenaIzProdajnogCjenika, 2.00, 1e-9);
    // The margin is taken on the net price: 3.16 less the fee is 3.06, without 5 % VAT about
    // 2.9143, and less the purchase price of 2.00 about 0.9143.
    EXPECT_NEAR(pos::registar::RUCProdajniStavke(s), (3.16 - 0.10) / 1.05 - 2.00, 1e-9);

    // A unit keeping prices with VAT: the list's price with VAT less the fee, back to 3,39;
    // without the partner the list's rebate 5 %: 3,29 × 0,95 = 3,1255 → 3,13 + 0,10.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 1 WHERE ID = " + lit(pj));
    // Taking the partner off the receipt removes both his discount and any contract price, so the
    // list's own 5 % shows through.
    db().Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = NULL WHERE ID = " + lit(z));
    s = izaberi();
    EXPECT_NEAR(s.c.R, 5, 1e-9);
    EXPECT_NEAR(s.c.C, 3.39, 1e-9);
    EXPECT_NEAR(s.c.G, 3.23, 1e-9);

    // The partner's contract price comes first, with its own rebate: 2,50 × 1,05 + 0,10 = 2,725
    // → 2,73; 2,63 × 0,99 = 2,6037 → 2,60 + 0,10.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 0 WHERE ID = " + lit(pj));
    // The partner returns together with net pricing, as the contract list below belongs to him.
    db().Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = " + lit(partner) +
                 " WHERE ID = " + lit(z));
    db().Execute(
        "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "Rabat) VALUES (" +
        lit(cjenik("Ugovorni", lit(partner))) + ", " + lit(roba) + ", 1, 2.50, 2.83, 1)");
    s = izaberi();
    EXPECT_NEAR(s.c.R, 1, 1e-9);
    EXPECT_NEAR(s.c.C, 2.73, 1e-9);
    EXPECT_NEAR(s.c.G, 2.70, 1e-9);
    // The base price now follows the contract, while IzlaznaCijenaCjenik still reports the 3.00 of
    // the sales list.
    EXPECT_NEAR(s.IzlaznaOsnovnaCijena, 2.50, 1e-9);
    EXPECT_NEAR(s.IzlaznaCijenaCjenik, 3.00, 1e-9);
}

// Starts from one case that must warn, then changes one circumstance at a time and expects
// silence.
TEST_F(StavkeEvidencije, StockWarningForNewGoodsItemsOfOutputKinds) {
    const QString jm = novi("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kom', 'komad')");
    // The marks are set to fixed values because they appear word for word in the warning, as does
    // the unit of measure.
    db().Execute("UPDATE FakturiranjeRoba SET JedinicaMjereID = " + lit(jm) +
                 ", Oznaka = 'S1', KataloskaOznaka = "
                 "'K1' WHERE ID = " +
                 lit(roba));
    const QString druga =
        novi("INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID) "
             "VALUES ('D', 'Skladište', " +
             lit(ro) + ")");
    // The stock is 1.5 in the receipt's unit and 0.5 in the second one for 2026, plus 1 left from
    // 2025 that counts only when the entity's setting says so.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Stanje) "
        "VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(roba) + ", 2026, 1.5), (" + lit(ro) + ", " + lit(druga) + ", " +
        lit(roba) + ", 2026, 0.5), (" + lit(ro) + ", " + lit(pj) + ", " + lit(roba) + ", 2025, 1)");
    db().Execute("UPDATE FakturiranjeDokumenti SET Izlazni = 1 WHERE ID = " + lit(dok));
    const pos::registar::StanjeRobeEvidencije st = pos::registar::ProcitajStanjeRobe(db(), zaglavlje, roba);
    // The total is 1.5 + 0.5 = 2, without the row from 2025; the figure below it, 1.5, is the
    // receipt's own unit.
    EXPECT_NEAR(st.Stanje, 2, 1e-9);
    EXPECT_NEAR(st.Veleprodaja, 1.5, 1e-9);
    ASSERT_EQ(st.poJedinicama.size(), 2u);
    // The second unit comes first in the list, although it was created later and holds less.
    EXPECT_EQ(st.poJedinicama[0].first, QString::fromUtf8("Skladište"));

    pos::registar::StavkaEvidencije s = stavka(zaglavlje);
    s.c.Q = 3;
    // The warning works with the stock of all units: 2 − 3 = −1, where the receipt's unit alone
    // would give −1.5. With value_or a missing warning shows up as a failed comparison instead of
    // an exception.
    EXPECT_EQ(pos::registar::UpozorenjeNaMinusEvidencije(db(), s, false).value_or(QString()),
              QString::fromUtf8("Molimo Vas da provjerite da li artikal-roba:\r\n\r\nSok ") + oznaka +
                  " - Oznaka: S1 - Kat.oznaka: K1\r\n\r\nodlazi u minus: -1 kom\r\n\r\nUkupno stanje zaliha "
                  "na svim poslovnim jedinicama: 2 kom");
    // One row per reason not to warn; the text in opis names the failing case in the test output.
    struct Slucaj {
        const char* opis;
        double Q;
        bool postojeca, neUpozori, usluga, izlazni, prethodnaGodina;
    };
    // In the first case 2 − 2 = 0, which is not below zero. In the last one the row from 2025
    // raises the stock to 3, so 3 − 3 = 0 as well.
    const Slucaj bez[] = {
        {"the stock just reaches 0", 2, false, false, false, true, false},
        {"an item already written", 3, true, false, false, true, false},
        {"the user is not warned", 3, false, true, false, true, false},
        {"a service", 3, false, false, true, true, false},
        {"not an output kind", 3, false, false, false, false, false},
        {"the previous year's stock counts", 3, false, false, false, true, true},
    };
    // Each pass sets all three database flags, also those its case leaves at the usual value, so
    // no case inherits a setting from the one before.
    for (const Slucaj& b : bez) {
        SCOPED_TRACE(b.opis);
        db().Execute(QString("UPDATE FakturiranjeRoba SET Usluga = %1 WHERE ID = ").arg(b.usluga ? 1 : 0) +
                     lit(roba));
        db().Execute(
            QString("UPDATE FakturiranjeDokumenti SET Izlazni = %1 WHERE ID = ").arg(b.izlazni ? 1 : 0) +
            lit(dok));
        testsupport::vlasnikVeze(db()).Execute(
            QString("UPDATE RadneOrganizacije SET RobnoStanjeIZaPrethodnuGodinu = %1 WHERE ID = ")
                .arg(b.prethodnaGodina ? 1 : 0) +
            lit(ro));
        pos::registar::StavkaEvidencije t = s;
        t.c.Q = b.Q;
        // An ID that is not empty is enough for the item to count as already written; no stored
        // row has to stand behind it.
        t.ID = b.postojeca ? QStringLiteral("{00000000-0000-0000-0000-000000000001}") : QString();
        EXPECT_FALSE(pos::registar::UpozorenjeNaMinusEvidencije(db(), t, b.neUpozori).has_value());
    }
}

// The list takes its date and unit from the receipt, shows the stock beside the goods and leaves
// out goods marked inactive.
TEST_F(StavkeEvidencije, GoodsListOfTheItemPanel) {
    // StatusAktivnosti 1 marks goods that are no longer active; the last check expects them to be
    // missing from the list.
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, StatusAktivnosti) VALUES ('Neaktivna " + oznaka +
                 "', 1)");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Stanje) "
        "VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(roba) + ", 2026, 4)");
    const pos::registar::RobaParametriEvidencije p = pos::registar::ParametriRobeRacuna(db(), zaglavlje);
    EXPECT_EQ(p.RobaParametriDatum, dan);
    EXPECT_EQ(QUuid(p.RobaParametriPoslovnaJedinicaID), QUuid(pj));
    ado::TADOQuery q;
    q.SetConnection(&db());
    pos::registar::OtvoriPopisRobeEvidencije(q, p);
    // Locate also moves the cursor to the found row, which the field reads below depend on, so the
    // test stops if the goods are missing.
    ASSERT_TRUE(q.Locate("Naziv", "Sok " + oznaka));
    EXPECT_EQ(q.FieldByName("Naziv2").AsString(), "Sok od jabuke");
    EXPECT_NEAR(q.FieldByName("Stanje").AsFloat(), 4, 1e-9);
    EXPECT_NEAR(q.FieldByName("Veleprodaja").AsFloat(), 4, 1e-9);
    EXPECT_FALSE(q.Locate("Naziv", "Neaktivna " + oznaka));
}

// A save or delete carries the row version that was read with the data, and is refused when the
// stored row has a different one. Checked for an item's save, for the header under a new item and
// for a delete.
TEST_F(StavkeEvidencije, ChangedMeanwhileIsRefused) {
    pos::registar::StavkaEvidencije s = stavka(zaglavlje);
    pos::registar::UpisiStavkuEvidencije(db(), s);
    // The version can be read only after the insert, when the row exists and the item has its ID.
    s.VerzijaStavke = pos::registar::VerzijaStavkeEvidencije(db(), s.ID);
    ASSERT_FALSE(s.VerzijaStavke.isEmpty());
    // Another workstation changes the item: this save is refused and its change stays.
    db().Execute("UPDATE POSBlagajnaStavke SET Napomena = 'druga' WHERE ID = " + lit(s.ID));
    s.Napomena = "prva";
    // The exception is caught by hand because its text is checked as well, not only that something
    // was thrown.
    try {
        pos::registar::UpisiStavkuEvidencije(db(), s);
        ADD_FAILURE() << "saved over another workstation's change";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(pos::registar::kSpremanjeMijenjano));
    }
    EXPECT_EQ(tekst("SELECT Napomena FROM POSBlagajnaStavke WHERE ID = " + lit(s.ID)), "druga");
    // Read again, it saves.
    s.VerzijaStavke = pos::registar::VerzijaStavkeEvidencije(db(), s.ID);
    // The item still holds the note typed before the refusal; only its version was renewed, so the
    // earlier input is now stored.
    pos::registar::UpisiStavkuEvidencije(db(), s);
    EXPECT_EQ(tekst("SELECT Napomena FROM POSBlagajnaStavke WHERE ID = " + lit(s.ID)), "prva");

    // A header changed meanwhile refuses a new item; nothing is written.
    pos::registar::StavkaEvidencije nova = stavka(zaglavlje);
    // PostgreSQL's xmin names the transaction that wrote the current row version. An update from
    // another transaction changes it, so it serves as a version without a column of its own.
    nova.VerzijaZaglavlja = tekst("SELECT xmin::text FROM POSBlagajnaZaglavlja WHERE ID = " + lit(zaglavlje));
    db().Execute("UPDATE POSBlagajnaZaglavlja SET Opis = 'drugi' WHERE ID = " + lit(zaglavlje));
    EXPECT_THROW(pos::registar::UpisiStavkuEvidencije(db(), nova), std::runtime_error);
    EXPECT_EQ(stavki(zaglavlje), 1);

    // A delete with the version the list showed before another change is refused.
    const QString staraVerzija = pos::registar::VerzijaStavkeEvidencije(db(), s.ID);
    // This update makes the version read just before it out of date, as if the list had been shown
    // before another workstation saved.
    db().Execute("UPDATE POSBlagajnaStavke SET Napomena = 'treca' WHERE ID = " + lit(s.ID));
    try {
        pos::registar::ObrisiStavkuEvidencije(db(), s.ID, staraVerzija);
        ADD_FAILURE() << "deleted over another workstation's change";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(pos::registar::kBrisanjeMijenjano));
    }
    EXPECT_EQ(stavki(zaglavlje), 1);
    pos::registar::ObrisiStavkuEvidencije(db(), s.ID, pos::registar::VerzijaStavkeEvidencije(db(), s.ID));
    EXPECT_EQ(stavki(zaglavlje), 0);
}

// Plays a whole session in the window: refusals, two items entered, one changed, a refused item
// delete and at last the receipt deleted with its items. The steps build on each other, so their
// order matters.
TEST_F(StavkeEvidencije, WindowOwnerEntersAnItemAndDeletesTheReceipt) {
    testsupport::ScriptedDialogs seam;
    pos::registar::TfrmPOSEvidencijaRacuna f(nullptr, db(), "POS blagajna", QString(), ro, blagajna,
                                             QString());
    seam.allowUnscriptedNotices(true);
    // The bar code is needed only for the search with the second item.
    db().Execute("UPDATE FakturiranjeRoba SET BarCode = '3850001234567' WHERE ID = " + lit(roba));
    for (int i = 0; i < f.cmbFilter->count(); ++i)
        if (QUuid(f.cmbFilter->itemData(i).toString()) == QUuid(dok))
            f.cmbFilter->setCurrentIndex(i);
    f.PostaviRazdoblje(dan, dan);
    // Only the fixture's receipt belongs to this document kind and day, so row 0 is sure to be the
    // right one.
    ASSERT_EQ(f.model->rowCount(), 1);
    f.grdZaglavlja->setCurrentIndex(f.model->index(0, 0));
    f.UnosStavke(true); // not the owner
    EXPECT_EQ(seam.lastText(), "Nije dozvoljeno dodavanje podataka.");
    // Set after the refusal above, which relied on the window not treating the user as the owner
    // by default.
    f.VlasnikBaze = true;
    // A workstation bound to another unit opens no item.
    bool otvoren = false;
    {
        // A separate script in its own block notes whether a dialog opens at all and closes it, so
        // a wrongly opened panel fails the check below without disturbing the main script.
        testsupport::ScriptedDialogs zasebno;
        zasebno.onDialog([&otvoren](QDialog&) {
            otvoren = true;
            return int(QDialog::Rejected);
        });
        framework::dokumentServisi().ProvjeriPravoAzuriranjaPJ = [](const QString&) { return false; };
        f.UnosStavke(true);
    }
    EXPECT_FALSE(otvoren);
    // The hook is shared and not part of the window, so it has to allow changes again before the
    // real entries start.
    framework::dokumentServisi().ProvjeriPravoAzuriranjaPJ = [](const QString&) { return true; };
    // The script must be in place before UnosStavke is called, because it runs while that call has
    // the item panel open. Its return value stands for the dialog's result.
    seam.onDialog([this, &seam](QDialog& d) {
        // The name typed into its lookup: the other six show the goods' values.
        auto* naziv = d.findChild<framework::TKWLookupEdit*>("leRobaNaziv");
        // Real key strokes are sent instead of setting the text, so that the lookup finds the
        // goods as it does for a user.
        QTest::keyClicks(naziv, "Sok " + oznaka);
        EXPECT_EQ(d.findChild<framework::TKWLookupEdit*>("leRobaOznaka")->text(), "S-" + oznaka);
        EXPECT_EQ(d.findChild<framework::TKWLookupEdit*>("leRobaNaziv2")->text(), "Sok od jabuke");
        // "Neoporezivo" asks first; No keeps the tax in the price, 2,00 + 0,10.
        QRadioButton* uCijeni = nullptr;
        QRadioButton* neoporezivo = nullptr;
        // The buttons are found by their captions, so a changed caption ends in the failure
        // reported below.
        for (QRadioButton* b : d.findChildren<QRadioButton*>()) {
            if (b->text() == "Neoporezivo")
                neoporezivo = b;
            else if (b->text() == "Porez je u cijeni")
                uCijeni = b;
        }
        // An ASSERT macro would not compile in a lambda that returns int, so the failure is
        // recorded and the panel is closed by hand.
        if (!neoporezivo || !uCijeni) {
            ADD_FAILURE() << "the treatment buttons are missing";
            return int(QDialog::Rejected);
        }
        // The answer has to be ready before the click, since the question appears while click() is
        // still running.
        seam.answer(QMessageBox::No, "inicijalizirati");
        neoporezivo->click();
        EXPECT_TRUE(uCijeni->isChecked());
        EXPECT_DOUBLE_EQ(d.findChild<QDoubleSpinBox*>("eCijenaSPDV")->value(), 2.10);
        // The quantity is taken as the first numeric field among the panel's children. Another
        // such field placed before it would shift this index.
        const auto brojevi = d.findChildren<QDoubleSpinBox*>();
        brojevi.at(0)->setValue(4); // quantity
        // setValue does not emit editingFinished; without the explicit signal the panel would not
        // be told that the input is complete.
        emit brojevi.at(0)->editingFinished();
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    f.UnosStavke(true);
    // The entity has no VAT registration: rate 0, 4 × (2,00 + 0,10).
    EXPECT_EQ(tekst("SELECT IzlazniIznos::numeric(19,2) || ' ' || PovratnaNaknadaIznos::numeric(19,2) FROM "
                    "POSBlagajnaStavke WHERE ZaglavljeID = " +
                    lit(zaglavlje)),
              "8.40 0.40");
    // The item list was read again after the save, without a call from the test.
    ASSERT_EQ(f.grdStavke->rowCount(), 1);
    // A new item alters the receipt, so the window notes that its header row has to be refreshed.
    EXPECT_TRUE(f.ZaglavljeTrebaOsvjeziti);
    // The free search field: a bar code finds the goods; the stored item is the second line.
    seam.onDialog([](QDialog& d) {
        d.show(); // the search serves a visible panel only
        auto* trazi = d.findChild<QLineEdit*>("edtRoba");
        trazi->setText("3850001234567");
        // Setting the text does not end the editing, so the signal that starts the search is sent
        // by hand.
        emit trazi->editingFinished();
        EXPECT_EQ(d.findChild<framework::TKWLookupEdit*>("leRobaBarKod")->text(), "3850001234567");
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    f.UnosStavke(true);
    // The first item is unchanged and the second has the default quantity of 1: 2.00 + 0.10 =
    // 2.10.
    EXPECT_EQ(
        tekst("SELECT string_agg(RedniBroj || ' ' || IzlazniIznos::numeric(19,2), ', ' ORDER BY RedniBroj) "
              "FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
              lit(zaglavlje)),
        "1 8.40, 2 2.10");
    // The second item changed by its gross price: price mode, no VAT, the fee stays in.
    f.grdStavke->setCurrentCell(1, 0);
    seam.onDialog([](QDialog& d) {
        auto* bruto = d.findChild<QDoubleSpinBox*>("eCijenaSPDV");
        bruto->setValue(2.50);
        emit bruto->editingFinished();
        // With a quantity of 1 and no discount the amount equals the gross price entered.
        EXPECT_DOUBLE_EQ(d.findChild<QDoubleSpinBox*>("dbeIznos")->value(), 2.50);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    // With false the call opens the item selected in the list, here the second one, instead of a
    // new one.
    f.UnosStavke(false);
    EXPECT_EQ(tekst("SELECT IzlaznaCijena::numeric(19,2) || ' ' || IzlazniIznos::numeric(19,2) FROM "
                    "POSBlagajnaStavke WHERE ZaglavljeID = " +
                    lit(zaglavlje) + " AND RedniBroj = 2"),
              "2.50 2.50");
    // Changed by another workstation after the list was read: the delete is refused.
    f.grdStavke->setCurrentCell(1, 0);
    // The list on screen still holds the version from before this update, and that is what the
    // delete passes on.
    db().Execute("UPDATE POSBlagajnaStavke SET Napomena = 'drugdje' WHERE ZaglavljeID = " + lit(zaglavlje) +
                 " AND RedniBroj = 2");
    // The user is asked first and says yes; the refusal comes only afterwards, from the comparison
    // of versions.
    seam.answer(QMessageBox::Yes, "obrisati");
    f.ObrisiStavku();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8(pos::registar::kBrisanjeMijenjano));
    EXPECT_EQ(stavki(zaglavlje), 2);
    // Without the items, the delete stops at the rule before any question is asked, so no answer
    // is scripted for it.
    f.ObrisiRacun(false);
    EXPECT_EQ(seam.lastText(), "Brisanje nije dozvoljeno dok postoje stavke.");
    seam.answer(QMessageBox::Yes, "obrisati");
    // True stands for the delete together with the items. It passes although one item was changed
    // elsewhere, and the list of receipts is then empty.
    f.ObrisiRacun(true);
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = " + lit(zaglavlje)), "0");
    EXPECT_EQ(stavki(zaglavlje), 0);
    EXPECT_EQ(f.model->rowCount(), 0);
}

} // namespace
