// The VAT-change record form offscreen, on the test database: the record's kind made on first
// opening, an item filled from the goods' two rates, the stock and the last price, "SC" and the
// old rate recalculating their sides, and the saved price carried into the valid price list.
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniPoreza.h"

#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "masterdata/Modul.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "sales/cjenik/Modul.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace framework;
using sales::cjenik::TfrmFakturiranjeZapisnikOPromjeniPoreza;

namespace {

// Opens the VAT-change record form on the test database and follows one item from the choice of
// goods to the valid price list. SetUp gives the goods a rate that changes on the first day of
// this year, so an item has both an old and a new rate to work with. The form keeps an old and a
// new side of the price, and the tests change one and check that the other stays. open() comes
// first, then the plus key and F12 for the header, which starts the item that the next F12 saves.
QString idPoreza(const QString& sql) {
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

// With WELMO_SCREENSHOT_DIR set, a picture of the form for docs/.
void slikaPoreza(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    // Pictures are written on request alone; without the directory the form keeps its size and
    // nothing is saved.
    if (!dir.isEmpty()) {
        w.resize(1280, 860);
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

// Differs from an ordinary price setup in two ways: the goods' VAT rate has two dated steps, and
// the last price comes from a receipt instead of an earlier record of this kind.
class ZapisnikPorezaForm : public ::testing::Test {
protected:
    QString ro, pj, kava, cjenik;
    const int godina = QDate::currentDate().year();

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        // Clears documents and price lists but not the VAT register, which is why the rate further
        // down is looked up before it is created.
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeStavke; "
            "DELETE FROM FakturiranjeZaglavlja");
        ro = salestest::uViticama(
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.')"));
        pj = idPoreza("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Nabava) "
                      "VALUES ('" +
                      ro + "', 'Centar', 'C', 1)");
        const QString eur = salestest::uViticama(salestest::euro());
        // VAT 25 % until the end of last year, 13 % from this year's first day: a rate and its change
        // the administrator enters in the VAT rates' register (once for the suite's database).
        QString pdv = salestest::isporuceni(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"),
                                            QStringLiteral("Oznaka = 'PDV promjena'"));
        // The rate outlives a single test, so it is entered just once. Its two steps make 25 %
        // valid up to 31 December of last year and 13 % from 1 January, so a record dated on any
        // day of this year finds 13 as the new rate and 25 as the one before it.
        if (pdv.isEmpty())
            pdv = salestest::redSifarnikaSaStavkama(
                QStringLiteral("TfrmMaticniPoreziNaDodanuVrijednost"),
                {{QStringLiteral("Oznaka"), QStringLiteral("PDV promjena")},
                 {QStringLiteral("Naziv"), QStringLiteral("PDV")}},
                {{{QStringLiteral("OdDatuma"), QDateTime(QDate(2013, 1, 1), QTime(0, 0))},
                  {QStringLiteral("Stopa"), 25}},
                 {{QStringLiteral("OdDatuma"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                  {QStringLiteral("Stopa"), 13}}},
                testsupport::connOwner());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with goods
        // that have no rate.
        ASSERT_FALSE(pdv.isEmpty());
        pdv = salestest::uViticama(pdv);
        kava = idPoreza(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID) VALUES ('Kava', "
            "'K1', '" +
            pdv + "')");
        // This quantity multiplies the differences checked later. With 12.5 in stock a price drop
        // of 1.20 gives -15.
        testsupport::vlasnikVeze(db()).Execute(
            QString("INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, "
                    "Godina, Stanje) VALUES ('%1', '%2', '%3', %4, 12.5)")
                .arg(ro, pj, kava)
                .arg(godina));
        // The current price, set by a receipt of last year: purchase 8, margin 2, 10 and 12.50.
        // The shipped receipts.
        const QString primke = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Primke")));
        // The receipt is dated last year, when 25 % still applied, so its price with VAT belongs
        // to the old rate.
        const QString primka = idPoreza(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
            ro + "', '" + pj + "', '" + primke + "', '" + QString::number(godina - 1) + "-06-01', 1)");
        // 8 + 2 = 10 without VAT and 10 x 1.25 = 12.5 with it. The old rate has to stay at 25 %
        // for the item's old side to come out at these values.
        const QString stavka = idPoreza(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaNabavnaCijena, "
            "RUCPosto, RUCCijena, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, PovratnaNaknadaCijena) "
            "VALUES ('" +
            primka + "', 1, '" + kava + "', 8, 25, 2, 10, 12.5, 0)");
        cjenik = idPoreza(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "ValutaID, Datum, Vazeci) VALUES ('" +
            ro + "', '" + pj + "', '" + eur + "', '2023-01-01', 1)");
        // Entry 1 is the price the form takes as the last one, linked to the receipt's item
        // through PrimkaID. The saved record has to add entry 2 and leave this one as it is.
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                     "CijenaSPDV, PrimkaID) VALUES ('" +
                     cjenik + "', 1, '" + kava + "', 10, 12.5, '" + stavka + "')");

        auto& h = shellHooks();
        h.connMain = &db();
        // The form is looked up at each call, because it does not exist yet when the hook is
        // installed.
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        // The form learns its organisation and default unit here. With the unit supplied, a header
        // can be saved with no field typed in.
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return ro;
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return pj;
            return {};
        };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    }
    void TearDown() override {
        if (form) {
            // The last test leaves its item in insert, so editing is cancelled here before the
            // form is deleted.
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        // Catches a scripted answer that no dialog asked for.
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    void open() {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::cjenik::registriraj(registar);
        framework::FormArgs args;
        args.Modul = "Prodaja";
        // This text differs from what the form then shows: the filter ends up on the shipped kind
        // 'Zapisnik o promjeni PDV-a', which the tests check.
        args.VrijednostFiltera = "Zapisnik o promjeni poreza";
        form = qobject_cast<TfrmFakturiranjeZapisnikOPromjeniPoreza*>(
            registar.create("TfrmFakturiranjeZapisnikOPromjeniPoreza", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
    }
    // One press is a down and an up call within a single guard, so an exception from the first
    // ends the press.
    void key(int k) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    ado::TField& z(const char* f) { return form->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    void set(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    // Reads the item's current value before or after saving. Despite the name it also serves for
    // rates and quantities.
    double cijena(const char* f) { return s(f).AsFloat(); }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFakturiranjeZapisnikOPromjeniPoreza> form;
};

} // namespace

TEST_F(ZapisnikPorezaForm, AnItemTakesBothRatesTheStockAndTheLastPriceAndSavesTheNewPrice) {
    open();
    // The shipped kind of its own class, a debit sales kind only.
    EXPECT_EQ(form->cmbFilter->currentText(), "Zapisnik o promjeni PDV-a");
    // Packs the flags into one text: after the code come debit 1, incoming 0 and outgoing 0, then
    // sales 1 and stock 0, giving ZOPP:100:10. ISNULL matters because joining a single null with
    // || would make the whole result null.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT d.Oznaka || ':' || ISNULL(d.Dugovni, 0) || ISNULL(d.Ulazni, 0) || "
                           "ISNULL(d.Izlazni, 0) || ':' || ISNULL(k.Prodaja, 0) || ISNULL(k.Skladisno, 0) "
                           "FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
                           "d.KlasaID WHERE k.Naziv = 'Zapisnik o promjeni PDV-a'")
            .toString(),
        "ZOPP:100:10");
    EXPECT_EQ(form->lbNovaCijena->text(), "Novi porez");
    EXPECT_EQ(form->btnStaraCijena->toolTip(), "Prihvati staru prodajnu cijenu s PDV-om");
    EXPECT_FALSE(z("NaTemelju").Visible()); // the record is based on nothing
    // Checked besides the field, because hiding a dataset field and hiding its edit box are
    // separate things.
    EXPECT_FALSE(form->dbeNaTemelju->isVisibleTo(form));
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    // The receipt with number 1 does not count here: it belongs to another kind and to last year.
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The item is already open for input after the header's save, so the goods can be set at once.
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);

    set(s("RobaID"), kava);
    EXPECT_DOUBLE_EQ(cijena("UlaznaKolicina"), 12.5);
    EXPECT_DOUBLE_EQ(cijena("PorezNaDodanuVrijednostPosto"), 13);
    // The old rate is the step before the one valid on the record's date, found from the goods'
    // rate without being typed.
    EXPECT_DOUBLE_EQ(cijena("StariPDVPosto"), 25);
    // The net price is kept: 10 x 1.13 new, the last 12.50 old.
    EXPECT_DOUBLE_EQ(cijena("ProdajnaCijenaBezPDVa"), 10);
    // The new price follows from the unchanged net price and the new rate, so the buyer's price
    // falls from 12.50 to 11.30 until the user decides otherwise.
    EXPECT_DOUBLE_EQ(cijena("ProdajnaCijenaSPDVom"), 11.3);
    EXPECT_DOUBLE_EQ(cijena("StaraProdajnaCijenaBezPDVa"), 10);
    EXPECT_DOUBLE_EQ(cijena("StaraProdajnaCijenaSPDVom"), 12.5);
    // Negative because the price goes down. A tolerance is used here since 11.3 has no exact
    // binary form and the error grows with the multiplication.
    EXPECT_NEAR(cijena("RazlikaUCijeniIznos"), -15, 1e-9); // 12.5 x (11.30 - 12.50)
    EXPECT_NEAR(cijena("PDVIznos"), 16.25, 1e-9);          // 12.5 x 1.30
    EXPECT_NEAR(cijena("StariPDVIznos"), 31.25, 1e-9);     // 12.5 x 2.50
    // Taken before the button is pressed, so the picture shows the item as the form filled it.
    slikaPoreza(*form, "prodaja-promjena-pdv-stavka.png");

    // "SC": the old price with VAT stays; the net price and margin take the change.
    form->btnStaraCijena->click();
    EXPECT_DOUBLE_EQ(cijena("ProdajnaCijenaSPDVom"), 12.5);
    // The net price is rounded to four decimals, and this rounded value is what the margin and the
    // price list build on.
    EXPECT_DOUBLE_EQ(cijena("ProdajnaCijenaBezPDVa"), 11.0619); // 12.50 / 1.13 = 11.06194...
    // The purchase price is unchanged, so the margin is 11.0619 - 8 = 3.0619, up from 2.
    EXPECT_NEAR(cijena("RUCCijena"), 3.0619, 1e-9);
    // Old and new price with VAT are both 12.50 now, so the difference over the stock disappears.
    EXPECT_NEAR(cijena("RazlikaUCijeniIznos"), 0, 1e-9);
    // The old rate typed as 5 %: the old side alone, 10 x 1.05.
    set(s("StariPDVPosto"), 5);
    EXPECT_DOUBLE_EQ(cijena("StaraProdajnaCijenaSPDVom"), 10.5);
    // The price accepted with the button must survive a change of the old rate; if the new side
    // were recalculated too, it would not stay at 12.50.
    EXPECT_DOUBLE_EQ(cijena("ProdajnaCijenaSPDVom"), 12.5);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString nova = s("ID").AsString();
    // The cast to float8 drops the trailing zeros of a numeric column, so the text reads 25 and 5
    // whatever scale the columns have. The amount is no longer 0, because the old price fell to
    // 10.50 after the button was used.
    EXPECT_EQ(db().ExecuteScalar("SELECT RobaNaziv || ':' || ProdajniIznosSPDVom::float8 || ':' || "
                                 "StariPDVPosto::float8 FROM FakturiranjeStavke WHERE ID = '" +
                                 nova + "'")
                  .toString(),
              "Kava:25:5"); // 12.5 x (12.50 - 10.50)
    // The valid list carries the new price as the goods' newest entry.
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(RedniBroj || ':' || Cijena::float8 || ':' || "
                                 "CijenaSPDV::float8, ' ' ORDER BY RedniBroj) FROM "
                                 "FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" +
                                 cjenik + "'")
                  .toString(),
              "1:10:12.5 2:11.0619:12.5");
}

// A new installation ships one kind for the record: opening the form adds no kind and no class,
// and a record typed in is saved under the shipped kind.
TEST_F(ZapisnikPorezaForm, OpeningAddsNoKindAndTheRecordIsSavedUnderTheShippedKind) {
    const auto broj = [](const char* sql) { return db().ExecuteScalar(sql).toInt(); };
    // Both counts are taken before the form opens, since they are the baseline for the checks
    // after opening and after saving.
    const int vrsta = broj("SELECT count(*) FROM FakturiranjeDokumenti");
    const int klasa = broj("SELECT count(*) FROM FakturiranjeKlaseDokumenata");
    // One kind for the record among the shipped ones, of the class the form lists.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeDokumenti WHERE Naziv LIKE 'Zapisnik o promjeni P%'"),
              1);
    // Name, code and class must all match. The ID is kept without braces because it is compared
    // with the plain text the database returns for the saved header.
    const QString isporucena = salestest::isporuceniRed(
        QStringLiteral("FakturiranjeDokumenti"),
        QStringLiteral(
            "Naziv = 'Zapisnik o promjeni PDV-a' AND Oznaka = 'ZOPP' AND KlasaID = (SELECT ID FROM "
            "FakturiranjeKlaseDokumenata WHERE Naziv = 'Zapisnik o promjeni PDV-a')"));
    open();
    EXPECT_EQ(form->cmbFilter->currentText(), "Zapisnik o promjeni PDV-a");
    // An unchanged number of kinds and classes shows that the form found the shipped ones and did
    // not create its own.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeDokumenti"), vrsta);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeKlaseDokumenata"), klasa);
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Reads the stored header, so the check covers the kind that was written and not just the one
    // shown in the filter.
    EXPECT_EQ(db().ExecuteScalar("SELECT DokumentFakturiranjaID FROM FakturiranjeZaglavlja WHERE ID = '" +
                                 z("ID").AsString() + "'")
                  .toString(),
              isporucena);
    // Counted again because a kind could also be added while the record is being saved, after the
    // earlier check had passed.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeDokumenti"), vrsta);
}

TEST_F(ZapisnikPorezaForm, AGoodsItemWithoutAListPriceTakesItsRatesAndStockOnly) {
    // The tea borrows the coffee's VAT rate, so both rates can be found, but it has no stock row
    // and no price list entry. That separates what comes from the goods from what comes from stock
    // and the last price.
    const QString caj =
        idPoreza("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID) SELECT "
                 "'Čaj', 'C1', PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE Oznaka = 'K1'");
    open();
    key(Qt::Key_Plus);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    set(s("RobaID"), caj);
    EXPECT_DOUBLE_EQ(cijena("PorezNaDodanuVrijednostPosto"), 13);
    EXPECT_DOUBLE_EQ(cijena("StariPDVPosto"), 25);
    // A missing stock row gives a quantity of 0, not an error or a default of 1.
    EXPECT_DOUBLE_EQ(cijena("UlaznaKolicina"), 0);
    // With no last price there is no net price to apply the new rate to, so both sides stay at 0
    // and the item waits for the user's price.
    EXPECT_DOUBLE_EQ(cijena("ProdajnaCijenaSPDVom"), 0);
    EXPECT_DOUBLE_EQ(cijena("StaraProdajnaCijenaSPDVom"), 0);
}
