// The price-change record form offscreen, on the test database: a record entered as a user
// would, its item prices recalculated and carried into the valid price list.
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniCijena.h"

#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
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
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace framework;
using sales::cjenik::TfrmFakturiranjeZapisnikOPromjeniCijena;

namespace {

// Drives the price-change record form through its own key handlers against the test database, then
// compares datasets, widgets and stored rows. SetUp seeds one unit, one goods item, its stock, an
// earlier priced item and a valid price list. open() must then run before key(), z() and s(),
// which all reach through the form. F12 saves the header first and then an item, and saving a
// price-change item also writes its price into the valid list. IDs travel in braces and upper
// case, the spelling in which the unit fields and the unit combo are compared.
QString id(const QString& sql) {
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

// With WELMO_SCREENSHOT_DIR set, a picture of the form for docs/.
void slika(QWidget& w, const QString& ime) {
    // An unset or empty variable makes the call do nothing, so an ordinary run writes no pictures.
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        w.resize(1280, 860);
        // The resize has to be processed before the grab, so that the picture shows the form laid
        // out at its new size.
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

// The hooks installed in SetUp capture this fixture, so TearDown puts the neutral ones back before
// the fixture goes away.
class ZapisnikForm : public ::testing::Test {
protected:
    QString ro, pj, promjena, popust, kava, cjenik, ranijaStavka;
    // Read once, so the stock row, the earlier record's date and the date refused as outside the
    // period all refer to the same year.
    const int godina = QDate::currentDate().year();

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        // The tests count price list lines over the whole table (2 after a price change, 1 after a
        // discount), so rows left by an earlier test would break those counts.
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeStavke; "
            "DELETE FROM FakturiranjeZaglavlja");
        ro = salestest::uViticama(
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.')"));
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Nabava) "
                "VALUES ('" +
                ro + "', 'Centar', 'C', 1)");
        const QString eur = salestest::uViticama(salestest::euro());
        // The shipped price-change and discount records' kinds.
        promjena =
            salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Zapisnik o promjeni cijena")));
        popust =
            salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Zapisnik o odobrenom popustu")));
        const QString pdv = salestest::uViticama(salestest::pdv("PDV25"));
        kava = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID) VALUES ('Kava', "
                  "'K1', '" +
                  pdv + "')");
        // The stock is stored for the current year. A price-change line takes it as its quantity,
        // so 12.5 is the factor in each amount checked later: 12.5 x (15 - 12.5) = 31.25.
        testsupport::vlasnikVeze(db()).Execute(
            QString("INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, "
                    "Godina, Stanje) VALUES ('%1', '%2', '%3', %4, 12.5)")
                .arg(ro, pj, kava)
                .arg(godina));
        // The current price: set by an earlier record (purchase 8, margin 2, 10 and 12.50).
        const QString raniji =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
               ro + "', '" + pj + "', '" + promjena + "', '" + QString::number(godina - 1) + "-06-01', 1)");
        // The figures agree with each other: 8 + 2 = 10 without VAT, 2 / 8 = 25 % margin, and 10 x
        // 1.25 = 12.5 with VAT. The form recalculates from them, so change them together.
        ranijaStavka =
            id("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaNabavnaCijena, "
               "RUCPosto, RUCCijena, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, PovratnaNaknadaCijena) "
               "VALUES ('" +
               raniji + "', 1, '" + kava + "', 8, 25, 2, 10, 12.5, 0)");
        cjenik =
            id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "ValutaID, Datum, Vazeci) VALUES ('" +
               ro + "', '" + pj + "', '" + eur + "', '2023-01-01', 1)");
        // PrimkaID ties a list price to the item that set it. The seeded entry points to the
        // earlier record's item, and the first test expects the added entry to point to the new
        // one.
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                     "CijenaSPDV, PrimkaID) VALUES ('" +
                     cjenik + "', 1, '" + kava + "', 10, 12.5, '" + ranijaStavka + "')");

        auto& h = shellHooks();
        h.connMain = &db();
        // The lambda reads the pointer at the time of the call, so it follows a form that is
        // deleted and opened again. With no form the list holds one null entry.
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        // Two columns get an answer and any other gives an empty string. The default unit returned
        // here is what the form preselects in an ordinary session.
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
            // A test may end with a record still in insert, as the refused header does. Such
            // records are cancelled, items before the header, before the form is deleted.
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        // A scripted answer still waiting means that an expected message never appeared, so the
        // test fails even if its other checks passed.
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    // The kind's name goes in as the filter value and decides how the record behaves: a price
    // change starts from stock and the last price, a discount does neither. The registry is local,
    // as it is needed just to create the form.
    void open(const QString& vrsta) {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::cjenik::registriraj(registar);
        framework::FormArgs args;
        args.Modul = "Prodaja";
        args.VrijednostFiltera = vrsta;
        // The cast gives null if the registry returns nothing or a form of another class, and the
        // assertion below reports both cases.
        form = qobject_cast<TfrmFakturiranjeZapisnikOPromjeniCijena*>(
            registar.create("TfrmFakturiranjeZapisnikOPromjeniCijena", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
    }
    // Calls the handlers directly instead of sending a key event. The down handler gets a copy of
    // the code, so the up handler receives the original whatever happens to that copy. If the down
    // handler throws, the up handler is skipped.
    void key(int k) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    ado::TField& z(const char* f) { return form->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    // Writes through the dataset field rather than a widget. The tests read the dependent fields
    // straight afterwards, so the recalculation has to happen within this call.
    void set(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    // Reads the item from its table, which shows what was really saved and not what the form's
    // dataset still holds.
    QVariant stavka(const QString& col, const QString& stavkaID) {
        return db().ExecuteScalar("SELECT " + col + " FROM FakturiranjeStavke WHERE ID = '" + stavkaID + "'");
    }

    testsupport::ScriptedDialogs seam;
    // The pointer does not own the form: TearDown deletes it. It turns null by itself when a test
    // deletes the form early, and TearDown checks for that.
    QPointer<TfrmFakturiranjeZapisnikOPromjeniCijena> form;
};

} // namespace

TEST_F(ZapisnikForm, ARecordLineStartsFromStockAndLastPriceAndSetsTheNewPrice) {
    open("Zapisnik o promjeni cijena");
    EXPECT_EQ(form->cmbFilter->currentText(), "Zapisnik o promjeni cijena");
    EXPECT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj);
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    // With no period set the period is this year: today's date, the first number of the unit.
    EXPECT_EQ(z("Datum").AsDate(), QDate::currentDate());
    // The earlier header of the same unit and kind also has number 1, but it is dated last year,
    // so numbering starts again with the year.
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    EXPECT_EQ(z("PoslovnaJedinicaID").AsString(), pj);
    key(Qt::Key_F12);
    // The streamed text is the last message shown, so a refused save explains itself in the
    // failure output.
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString zaglavlje = z("ID").AsString();

    // Saving a new header moves to the items tab and starts an item by itself, which is why no
    // second plus key is pressed here.
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    set(s("RobaID"), kava);
    // The stock in the unit, the rate of the goods, both groups from the last price.
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
    EXPECT_DOUBLE_EQ(s("StaraProdajnaCijenaSPDVom").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("UlaznaNabavnaCijena").AsFloat(), 8);
    // The new price with VAT 15: 12 without VAT, margin 4, 50 % of the purchase price.
    set(s("ProdajnaCijenaSPDVom"), 15);
    // The purchase price stays at 8 and the margin takes the whole change: 15 / 1.25 = 12, 12 - 8
    // = 4, 4 / 8 = 50 %.
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaBezPDVa").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(s("RUCCijena").AsFloat(), 4);
    EXPECT_DOUBLE_EQ(s("RUCPosto").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(s("RazlikaUCijeniIznos").AsFloat(), 31.25); // 12.5 x (15 - 12.5)
    // The widgets show a decimal comma, with four decimals for amounts and three for the stock
    // below, so these checks depend on the display format as well as on the values.
    EXPECT_EQ(form->eRazlikaUCijeniIznos->text(), "31,2500");
    EXPECT_EQ(form->eProdajniPDV->text(), "3,0000"); // 15 - 12
    EXPECT_EQ(form->eStariProdajniPDV->text(), "2,5000");
    EXPECT_EQ(form->lbStanjeUJedinici->text(), "Centar: 12,500");
    EXPECT_EQ(form->leRobaOznaka->text(), "K1");
    slika(*form, "zapisnik-o-promjeni-cijena.png");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString nova = s("ID").AsString();
    EXPECT_EQ(stavka("RobaNaziv", nova).toString(), "Kava");
    // For this record the stored sales amount is the price difference over the stock, 31.25, and
    // not 12.5 x 15 = 187.5.
    EXPECT_DOUBLE_EQ(stavka("ProdajniIznosSPDVom", nova).toDouble(), 31.25);
    EXPECT_DOUBLE_EQ(stavka("StaraProdajnaCijenaBezPDVa", nova).toDouble(), 10);
    // The valid list carries the new price as the goods' newest entry, without a question.
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(RedniBroj || ':' || Cijena::float8 || ':' || "
                                 "CijenaSPDV::float8, ' ' ORDER BY "
                                 "RedniBroj) FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" +
                                 cjenik + "'")
                  .toString(),
              "1:10:12.5 2:12:15");
    // The database prints an ID without braces, so mid(1, 36) cuts them off the field's text, and
    // upper() evens out the case.
    EXPECT_EQ(db().ExecuteScalar("SELECT upper(PrimkaID::text) FROM FakturiranjeProdajniCjenikStavke WHERE "
                                 "RedniBroj = 2 AND ZaglavljeID = '" +
                                 cjenik + "'")
                  .toString(),
              nova.mid(1, 36));

    // Editing the line corrects its own entry.
    Guard([&] { form->qStavke->Edit(); });
    set(s("ProdajnaCijenaSPDVom"), 13.75);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // 13.75 / 1.25 = 11, so entry 2 now reads 11 and 13.75 where it had 12 and 15.
    EXPECT_EQ(db().ExecuteScalar("SELECT Cijena::float8 || ':' || CijenaSPDV::float8 FROM "
                                 "FakturiranjeProdajniCjenikStavke WHERE "
                                 "RedniBroj = 2 AND ZaglavljeID = '" +
                                 cjenik + "'")
                  .toString(),
              "11:13.75");
    // Still the seeded entry and one new one: saving the item a second time added no third line.
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeProdajniCjenikStavke").toInt(), 2);
    (void)zaglavlje;
}

TEST_F(ZapisnikForm, DiscountRecordsStartAtOneAndWriteNoPrice) {
    open("Zapisnik o odobrenom popustu");
    EXPECT_EQ(form->cmbFilter->currentText(), "Zapisnik o odobrenom popustu");
    // isVisibleTo() asks whether the panel itself is hidden within the form, whatever the state of
    // the window.
    EXPECT_FALSE(form->pnlEditi1->isVisibleTo(form));
    key(Qt::Key_Plus);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    set(s("RobaID"), kava);
    // A discount applies per piece, so the quantity starts at 1 although the unit has 12.5 in
    // stock.
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 1);
    EXPECT_DOUBLE_EQ(s("StaraProdajnaCijenaSPDVom").AsFloat(), 0); // no last price looked up
    set(s("ProdajnaCijenaSPDVom"), 11);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The one line is the seeded price: saving the discount at 11 left the list alone.
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeProdajniCjenikStavke").toInt(), 1);
}

TEST_F(ZapisnikForm, AHeaderOutsideThePeriodOrWithoutAUnitIsRefused) {
    open("Zapisnik o promjeni cijena");
    form->cmbPoslovnaJedinica->setCurrentIndex(0); // all units
    form->cmbPoslovnaJedinicaChange();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    // With all units selected the new header gets no unit, not even the default one, and that is
    // what the first refusal rests on.
    EXPECT_TRUE(z("PoslovnaJedinicaID").IsNull());
    // The answer has to be queued before the key, because the message comes up while F12 is being
    // handled.
    seam.answer(QMessageBox::Ok, QString::fromUtf8("Niste izabrali poslovnu jedinicu."));
    key(Qt::Key_F12);
    // A refused save leaves the header in insert with its values, so the test can correct the same
    // record and try again.
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("PoslovnaJedinicaID"), pj);
    set(z("Datum"), QDateTime(QDate(godina - 1, 12, 31), QTime(0, 0)));
    // The unit is filled in by now, so the date is the remaining obstacle. 31 December of last
    // year is one day before the period, which is this year.
    seam.answer(QMessageBox::Ok, QString::fromUtf8("Datum je izvan perioda."));
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
}

TEST_F(ZapisnikForm, ARemoteDesktopSessionTakesItsClientsUnit) {
    // A second unit is needed to tell the two sources apart, since the hook keeps answering with
    // the first one.
    const QString pj2 =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Nabava) "
           "VALUES ('" +
           ro + "', 'Skladište', 'S', 1)");
    // Both variables must be in place before open(). The client name has to match the Naziv of the
    // row inserted further down.
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA2");
    // No unit for the client: the message, and the form closes.
    seam.answer(QMessageBox::Ok,
                QString::fromUtf8("Morate definirati pretpostavljenu poslovnu jedinicu za remote "
                                  "desktop pristup.\r\n\r\n[Program - Matični podaci - Remote "
                                  "desktop klijenti - Prodaja...]"));
    open("Zapisnik o promjeni cijena");
    // Pending events run first, so that a close requested during opening has taken effect before
    // visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    delete form.data();
    // The client's unit, not the entity's.
    db().Execute(
        "INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, ProdajaDefaultPoslovnaJedinicaID) "
        "VALUES ('KASA2', '" +
        ro + "', '" + pj2 + "')");
    open("Zapisnik o promjeni cijena");
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj2);
    // The environment belongs to the whole process, so a session left set here would change which
    // unit the forms of later tests select.
    qunsetenv("XRDP_SESSION");
    qunsetenv("CLIENTNAME");
}
