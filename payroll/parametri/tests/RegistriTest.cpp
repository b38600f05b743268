// Every payroll registry as the payroll clerk works it from the ribbon: a row added, changed and
// deleted through the navigators, belonging to the income kind of the module; a user without the
// payroll rights is refused by the form ("Niste ovlašteni.") and by the database.
#include "payroll/parametri/Registri.h"
#include "Place.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "payroll/hr/tests/UpisDjelatnika.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/OdbijenePromjene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace placetest;

namespace {

// One registry for the shared add, change and delete run. The class name opens the form and the
// table name goes into the SQL, so what the form did is checked against the database instead of
// against the form's own dataset.
struct Slucaj {
    const char* klasa;
    const char* tablica;
    // A list and not a map, because position counts: the change step writes to the first column
    // and then compares that same column in SQL. A new case must put the column to be changed
    // first.
    QList<QPair<QString, QVariant>> polja; // the new row's fields; the first is changed
    // New value for the first column. Text is put between quotes when the check builds its SQL,
    // any other type is inserted bare, so the type held here decides how the comparison reads.
    QVariant izmjena;
    // Where true, the saved row must carry the key of the income kind 'Plaća' although the test
    // never sets it; where false, that check is skipped.
    bool poVrstiDohotka;
};

// Built at each call and not kept as a static table, because two of the values are keys looked up
// in the database. Call it from a test's body, when the connection is there.
QList<Slucaj> slucajevi() {
    // Both keys serve the earnings kinds' case alone, whose row refers to a wage unit and to a
    // kind of personal income.
    const QString sat = id("PlacaJMZarada", "Naziv = 'Sat'");
    const QString sala = id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'");
    return {
        {"TfrmKadrovskaGrupeDoprinosa",
         "PlacaGrupaDoprinosa",
         {{"Naziv", "Ugovor o djelu - proba"}},
         "Ugovor - proba",
         true},
        {"TfrmKadrovskaGrupePoreza",
         "PlacaGrupaPoreza",
         {{"Naziv", "Porez - proba"}},
         "Porez - proba 2",
         true},
        {"TfrmKadrovskaOsnovniDoprinosi",
         "PlacaOsnovniDoprinosi",
         {{"Naziv", "Doprinos - proba"}, {"Sifra", "naPROBA"}},
         "Doprinos - proba 2",
         true},
        {"TfrmPlaceKrizniPorezi",
         "PlacaKrizniPorezi",
         {{"PrvaPoreznaStopa", "2"}, {"VaziOdDatuma", dan(2012, 11, 1)}, {"PrvaPoreznaGranica", "2000"}},
         "4",
         true},
        {"TfrmPlaceVrsteZarada",
         "PlacaVrsteZarada",
         {{"Naziv", "Dežurstvo - proba"},
          {"JMZaradaID", sat},
          {"NaloziVrstaOsobnogPrimanjaID", sala},
          {"RedovanRad", true},
          {"ObracunDoprinosa", true}},
         "Dežurstvo - proba 2",
         true},
        {"TfrmPlaceJediniceMjereZarade",
         "PlacaJMZarada",
         {{"Naziv", "Tjedan - proba"}, {"ObracunUDanima", true}},
         "Tjedan - proba 2",
         false},
        {"TfrmPlaceVrsteObracuna",
         "PlacaVrsteObracuna",
         {{"Naziv", "Proba"}, {"Sifra", "P1"}},
         "Proba 2",
         false},
        {"TfrmPlaceVrsteObveznika",
         "PlacaVrsteObveznika",
         {{"Naziv", "Proba"}, {"Sifra", "P1"}},
         "Proba 2",
         false},
        {"TfrmPlaceOsnovRSOsiguranja",
         "PlacaOsnovRSOsiguranja",
         {{"Naziv", "Proba"}, {"Sifra", "P1"}},
         "Proba 2",
         false},
        {"TfrmPlaceIdentifikatoriIsplate",
         "PlacaIdentifikatoriIsplate",
         {{"Naziv", "Proba"}, {"Oznaka", "9"}},
         "Proba 2",
         false},
        {"TfrmKadrovskaKreditori",
         "PlacaKreditori",
         {{"Naziv", "Sindikat - proba"}, {"ZiroRacun", "HR1210010051863000160"}},
         "Sindikat - proba 2",
         false},
    };
}

// Adds nothing to the fixture it extends; it gives these tests the suite name Registri.
class Registri : public PlaceTest {};

} // namespace

// All cases go through one loop, and each deletes its own row again, so a registry is left without
// the trial row. A failed ASSERT ends the whole test, so the registries after it are then not
// tried.
TEST_F(Registri, EachRegistryAddsChangesAndDeletesARowOfItsIncomeKind) {
    // The registers of the contributions, the taxes and the wage units open from the ribbon only
    // for a clerk who also keeps the important data.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    // Compared below with VrstaDohotkaID::text, which PostgreSQL writes in lower case and without
    // braces.
    const QString placa = id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
    for (const Slucaj& s : slucajevi()) {
        // The checks below are the same lines for every registry, so a failure is told apart by
        // the class name this adds to the message.
        SCOPED_TRACE(s.klasa);
        otvori(s.klasa);
        novi();
        ASSERT_EQ(stanje(), ado::dsInsert);
        for (const auto& [stupac, v] : s.polja)
            polje(stupac, v);
        spremi();
        // Back in browse means the row was posted. If the form refused it, the state stays in
        // insert and the last message shown is printed as the reason.
        ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString kljuc = forma->qMain->FieldByName("ID").AsString();
        // The braces are taken off a copy, because QString::remove changes the string it is called
        // on. The key itself stays as the dataset gave it, for the Locate before the delete.
        const QString uvjet = "ID = " + QString("'%1'").arg(QString(kljuc).remove('{').remove('}'));
        EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM " + QString(s.tablica) + " WHERE " + uvjet), "1");
        if (s.poVrstiDohotka) {
            EXPECT_EQ(skalar(referent(),
                             "SELECT VrstaDohotkaID::text FROM " + QString(s.tablica) + " WHERE " + uvjet),
                      placa);
        }

        uredi();
        ASSERT_EQ(stanje(), ado::dsEdit);
        // Just the first field is changed, for example PrvaPoreznaStopa from 2 to 4 in the special
        // taxes' case.
        polje(s.polja.first().first, s.izmjena);
        spremi();
        ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        // The database does the comparing, so the column's type decides what is equal: for
        // PrvaPoreznaStopa the query asks = '4', PostgreSQL reads the quoted literal as the
        // column's type, and 4 matches however many decimals the column would print.
        EXPECT_TRUE(
            referent()
                .ExecuteScalar("SELECT " + s.polja.first().first + " = " +
                               (s.izmjena.typeId() == QMetaType::QString ? "'" + s.izmjena.toString() + "'"
                                                                         : s.izmjena.toString()) +
                               " FROM " + s.tablica + " WHERE " + uvjet)
                .toBool());

        // The delete works on the current row. Finding the row by its key first makes sure that
        // the trial row goes and not one the registry already had.
        ASSERT_TRUE(forma->qMain->Locate("ID", kljuc));
        obrisi();
        EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM " + QString(s.tablica) + " WHERE " + uvjet), "0");
    }
}

TEST_F(Registri, AUserWithoutPayrollRightsIsRefusedByTheFormAndTheDatabase) {
    // Must come before the forms are opened, so that they work under the user without rights.
    koristi(bezPrava());
    for (const Slucaj& s : slucajevi()) {
        SCOPED_TRACE(s.klasa);
        otvori(s.klasa);
        // The same refusal is expected for each registry, so the text left by the previous one
        // would pass the check. Clearing it first proves that this form spoke.
        seam.clear();
        novi();
        EXPECT_EQ(stanje(), ado::dsBrowse);
        EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
        // Goes past the form, straight over the user's own connection, so the form's check plays
        // no part and the refusal has to come from the database.
        EXPECT_THROW(
            bezPrava().Execute("INSERT INTO " + QString(s.tablica) + " (ID) VALUES (gen_random_uuid())"),
            ado::EDatabaseError);
    }
    // Runs, rates and deductions are not even read without "Pristup".
    for (const char* t : {"PlacaPorezi", "PlacaOsnovniDoprinosiStavke", "PlacaObracunParametri",
                          "PlacaZaglavlja", "PlacaStavke", "PlacaObustave"})
        EXPECT_EQ(skalar(bezPrava(), QString("SELECT count(*) FROM ") + t), "0") << t;
    // Counterpart to the zeros above: the clerk does see rows in PlacaPorezi, so for that table
    // the zero comes from the missing right and not from an empty table.
    EXPECT_NE(skalar(referent(), "SELECT count(*) FROM PlacaPorezi"), "0");
}

// The rates payroll computes with are the administration's important data: a payroll clerk with
// every right of payroll and of other income, and the right to change runs, over his own plain
// login changes none of the contributions' percentages, groups and payees, the tax rates and
// allowances, the special taxes, the annual scales or the wage units, nor adds or deletes one.
TEST_F(Registri, APayrollClerkWithoutTheImportantDataRightChangesNoRate) {
    // The process id keeps the login's name apart from that of another test process running at the
    // same time: process 4711 gets stope_4711.
    const QString ime = "stope_" + QString::number(QCoreApplication::applicationPid());
    auto napadac = testsupport::vezaNovogKorisnika(ime, "Stope-1");
    // Two modules with five rights each, ten grants in all. The module names hold a letter outside
    // Latin-1 and are read as UTF-8; the rights' names are plain ASCII.
    for (const char* modul : {"Plaće", "Drugi dohoci"})
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, QString::fromUtf8(modul), QString::fromLatin1(o));
    // VazniMaticniIFiskalniPodaci, which the first test grants, is deliberately not among the
    // rights given here: its absence is what this test is about.
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("PlaceIzmjenaObracuna"));
    // The order matters: the check below picks PlacaOsnovniDoprinosiStavke by index 1 and
    // PlacaPorezi by index 6. Inserting a table before either of them shifts those indexes.
    const QStringList tablice = {
        "PlacaOsnovniDoprinosi", "PlacaOsnovniDoprinosiStavke", "PlacaGrupaDoprinosa",
        "PlacaDoprinosi",        "PlacaDoprinosiStavke",        "PlacaGrupaPoreza",
        "PlacaPorezi",           "PlacaKrizniPorezi",           "PlacaPoreziGodisnjeStope",
        "PlacaJMZarada"};
    // One fingerprint for each table, row count and hash, such as "12:" followed by the md5 of all
    // its rows. Ordering by ID makes equal content give equal text. string_agg over no rows is
    // NULL and would turn the whole result into NULL, hence the coalesce; an empty table then
    // begins with "0:". Read as the owner, so that no user's rights narrow what is counted. The
    // name hides the fixture's stanje() within this test.
    const auto stanje = [&tablice] {
        QStringList s;
        for (const QString& t : tablice)
            s << skalar(
                testsupport::connOwner(),
                "SELECT count(*) || ':' || md5(coalesce(string_agg(x::text, ',' ORDER BY x.ID), '')) FROM " +
                    t + " x");
        return s;
    };
    const QStringList prije = stanje();
    // The shipped contributions' values and tax rates are there to be attacked.
    ASSERT_FALSE(prije[1].startsWith("0:") || prije[6].startsWith("0:")) << prije.join(' ').toStdString();
    // The UPDATE and DELETE statements have no WHERE, so they aim at the whole table. The INSERT
    // ... SELECT ones take their foreign keys from rows already there. The wage units' flag is
    // flipped instead of set: 1 becomes 0, 0 or NULL becomes 1, so the statement would alter a row
    // whatever it held.
    testsupport::provjeriOdbijenePromjene(
        *napadac,
        {
            "UPDATE PlacaOsnovniDoprinosiStavke SET BrutoPostotak = 0",
            "INSERT INTO PlacaOsnovniDoprinosiStavke (ZaglavljeID, RedniBroj, VaziOdDatuma, BrutoPostotak) "
            "SELECT ID, 99, '2026-01-01', 0 FROM PlacaOsnovniDoprinosi",
            "UPDATE PlacaOsnovniDoprinosiStavke SET VirmanBrojRacunaPrimatelja = 'HR1210010051863000160'",
            "DELETE FROM PlacaOsnovniDoprinosi",
            "UPDATE PlacaGrupaDoprinosa SET OsiguranSamoUPrvomStupuMIO = 1",
            "UPDATE PlacaDoprinosi SET VaziOdDatuma = '2099-01-01'",
            "DELETE FROM PlacaDoprinosiStavke",
            "UPDATE PlacaPorezi SET PrvaPoreznaStopa = 0, NeoporeziviOsobniOdbitak = 99999",
            "INSERT INTO PlacaPorezi (GrupaPorezaID, VrstaDohotkaID, VaziOdDatuma, PrvaPoreznaStopa) "
            "SELECT GrupaPorezaID, VrstaDohotkaID, '2026-01-01', 0 FROM PlacaPorezi",
            "DELETE FROM PlacaGrupaPoreza",
            "INSERT INTO PlacaKrizniPorezi (VaziOdDatuma, PrvaPoreznaStopa, PrvaPoreznaGranica) "
            "VALUES ('2026-01-01', 50, 0)",
            "UPDATE PlacaPoreziGodisnjeStope SET PrvaPoreznaStopa = 0",
            "INSERT INTO PlacaPoreziGodisnjeStope (ZaGodinu, PrvaPoreznaStopa) VALUES (2040, 0)",
            "UPDATE PlacaJMZarada SET ObracunUDanima = 1 - coalesce(ObracunUDanima, 0)",
        },
        tablice);
}

// A payout identifier's mark ends the payment orders' references: the clerk cannot type more than
// its two characters, and the row keeps the two typed.
TEST_F(Registri, APayoutIdentifiersMarkHoldsTwoCharacters) {
    otvori("TfrmPlaceIdentifikatoriIsplate");
    novi();
    ASSERT_EQ(stanje(), ado::dsInsert);
    auto* oznaka = forma->findChild<QLineEdit*>(QStringLiteral("edtOznaka"));
    ASSERT_NE(oznaka, nullptr);
    oznaka->setFocus();
    // Sent as key presses to the editor itself, so its own limit on length is at work: 7 and 8 go
    // in, 9 is dropped.
    QTest::keyClicks(oznaka, QStringLiteral("789"));
    EXPECT_EQ(oznaka->text(), "78");
    polje("Naziv", "Proba oznake");
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    // The editor's text was checked before saving; this reads what reached the table. The name
    // typed above is what finds the row again.
    EXPECT_EQ(
        skalar(referent(), "SELECT Oznaka FROM PlacaIdentifikatoriIsplate WHERE Naziv = 'Proba oznake'"),
        "78");
    obrisi();
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaIdentifikatoriIsplate WHERE Naziv = 'Proba oznake'"),
        "0");
}

// Runs of the current entity with their own checks; deductions of the chosen creditor with
// their employees.
TEST_F(Registri, RunParametersAndDeductionsWithTheirLines) {
    // RETURNING makes the INSERT hand back the new key as its single value. The entity is made
    // fresh here, so the run counts below, taken by its key, can meet no other runs.
    const QString ro =
        skalar(testsupport::connOwner(),
               "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj) VALUES ('Plaće "
               "proba d.o.o.', 'Ilica 1', 'Zagreb', '12345678903') RETURNING ID::text");
    // Run parameters: the entity the composition root names.
    {
        // Built directly, since the entity is an argument of the constructor. Handing the pointer
        // to forma lets novi, polje, spremi and the others work on this form; zatvori() at the end
        // of the block closes it, so f must not be used after that.
        auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", ro);
        f->RunCreate();
        f->show();
        forma = f;
        novi();
        ASSERT_EQ(stanje(), ado::dsInsert);
        // Nothing has been typed yet, so these two keys are what the form itself puts into a new
        // run. Braces and letter case are levelled to match what id() returns.
        EXPECT_EQ(forma->qMain->FieldByName("PlacaIdentifikatorIsplateID")
                      .AsString()
                      .remove('{')
                      .remove('}')
                      .toLower(),
                  id("PlacaIdentifikatoriIsplate", "Oznaka = '0'"));
        EXPECT_EQ(forma->qMain->FieldByName("VrstaIzvjescaID").AsString().remove('{').remove('}').toLower(),
                  id("PlacaVrsteIzvjesca", "Oznaka = '1'"));
        polje("DatumObracuna", dan(2025, 1, 31));
        // Fills year and month from the calculation date, which must therefore be set first: 31
        // January 2025 gives 2025 and 1. The payout date in February is entered afterwards, so it
        // cannot be the source of the month.
        f->btnPridruziClick();
        EXPECT_EQ(forma->qMain->FieldByName("GodinaObracuna").AsInteger(), 2025);
        EXPECT_EQ(forma->qMain->FieldByName("MjesecObracuna").AsInteger(), 1);
        polje("DatumIsplate", dan(2025, 2, 5));
        polje("OznakaObrascaJOPPD", "25036");
        spremi();
        ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            skalar(referent(), "SELECT count(*) FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" +
                                   ro + "' AND GodinaObracuna = 2025 AND MjesecObracuna = 1"),
            "1");
        uredi();
        polje("BrojObracunaUMjesecu", 2);
        spremi();
        EXPECT_EQ(skalar(referent(), "SELECT BrojObracunaUMjesecu FROM PlacaObracunParametri WHERE "
                                     "RadnaOrganizacijaID = '" +
                                         ro + "'"),
                  "2");
        obrisi();
        EXPECT_EQ(
            skalar(referent(),
                   "SELECT count(*) FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" + ro + "'"),
            "0");
        zatvori();
    }
    // A creditor, then its deduction with one employee line, changed and deleted.
    const QString kreditor =
        skalar(referent(), "INSERT INTO PlacaKreditori (Naziv) VALUES ('Banka - proba') RETURNING ID::text");
    hrtest::NoviDjelatnik horvat;
    horvat.prezime = QStringLiteral("Horvat");
    horvat.ime = QStringLiteral("Ivana");
    horvat.radnaOrganizacijaID = ro;
    const QString djelatnik = hrtest::upisiDjelatnika(referent(), horvat);
    ASSERT_FALSE(djelatnik.isEmpty());
    otvori("TfrmPlaceObustave");
    // forma is a pointer to a more general form; the creditor filter is a member of
    // TfrmPlaceRegistar, so the cast is needed to reach it.
    auto* r = dynamic_cast<payroll::parametri::TfrmPlaceRegistar*>(forma);
    ASSERT_NE(r, nullptr);
    // Chosen before the new row is begun, because the deduction takes its creditor from here, as
    // the KreditorID check shows. findText gives -1 for a missing name, which would leave no
    // creditor selected; the creditor is therefore inserted before the form opens.
    r->cmbFilter->setCurrentIndex(r->cmbFilter->findText("Banka - proba"));
    novi();
    polje("Naziv", "Kredit - proba");
    // Allowing corrections has two effects tested below: a line must have a date, and the
    // correction button can be used.
    polje("DozvoljenaKorekcija", true);
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(referent(), "SELECT KreditorID::text FROM PlacaObustave WHERE Naziv = 'Kredit - proba'"),
              kreditor);
    ado::TADOQuery& st = *forma->qStavke;
    st.Append();
    st.FieldByName("DjelatnikID").SetAsString(djelatnik);
    // Emptied explicitly, so the refusal does not depend on whether a new line comes with a date.
    st.FieldByName("Datum").Clear();
    seam.clear();
    EXPECT_ANY_THROW(st.Post());
    EXPECT_EQ(seam.lastText(), "Pošto je nad obustavom dozvoljena korekcija, morate upisati datum obustave.");
    // The refused Post leaves the line in insert with its employee kept, so the missing values are
    // filled in and the same line is posted again without another Append.
    st.FieldByName("Datum").SetValue(dan(2025, 1, 15));
    st.FieldByName("UkupanIznos").SetAsString("1200");
    st.Post();
    EXPECT_EQ(skalar(referent(), "SELECT UkupanIznos::numeric(19, 2)::text FROM PlacaDjelatnikObustave WHERE "
                                 "DjelatnikID = '" +
                                     djelatnik + "'"),
              "1200.00");
    st.Edit();
    st.FieldByName("UkupanIznos").SetAsString("-5");
    seam.clear();
    EXPECT_ANY_THROW(st.Post());
    EXPECT_EQ(seam.lastText(), "Iznosi obustave ne mogu biti negativni.");
    // Still the same edit after the refusal of -5. The comma is taken as the decimal sign, so the
    // table holds 1000.50; the cast to two decimals in the query fixes how it prints.
    st.FieldByName("UkupanIznos").SetAsString("1000,50");
    st.Post();
    EXPECT_EQ(skalar(referent(), "SELECT UkupanIznos::numeric(19, 2)::text FROM PlacaDjelatnikObustave WHERE "
                                 "DjelatnikID = '" +
                                     djelatnik + "'"),
              "1000.50");
    // A correction of the active line: the amount as typed with the thousands point; zero is
    // refused without a word and the dialog stays.
    const QString linija = st.FieldByName("ID").AsString();
    QStringList aktivnosti;
    // Records each activity as module|form|action|data, leaving out the first argument. It has to
    // be in place before the button is clicked, because opening the dialog already writes the
    // first entry.
    framework::shellHooks().UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul,
                                                           const QString& f, const QString& akcija,
                                                           const QString& podatak) {
        aktivnosti << modul + "|" + f + "|" + akcija + "|" + podatak;
    };
    // Registered ahead of the click, since the dialog is opened and worked within it. Zero must
    // leave the dialog open; then 1.234,50 is read with the point as thousands and the comma as
    // decimals, giving 1234.50.
    seam.onShownDialog([](QDialog& d) {
        auto* iznos = d.findChild<QLineEdit*>("edtIznosKorekcije");
        iznos->setText("0");
        d.findChild<QPushButton*>("btnPrikazi")->click();
        EXPECT_TRUE(d.isVisible());
        iznos->setText("1.234,50");
        d.findChild<QPushButton*>("btnPrikazi")->click();
    });
    forma->findChild<QPushButton*>("btnKorekcija")->click();
    EXPECT_EQ(seam.lastText(), "Korekcija je obavljena.");
    // string_agg joins all corrections of the line, so one comparison checks both amount and
    // number: had the zero been recorded too, a second amount would stand in the text.
    EXPECT_EQ(skalar(referent(), "SELECT string_agg(IznosKorekcije::numeric(19, 2)::text, ',') FROM "
                                 "PlacaObustavePrometna WHERE DjelatnikObustaveID = '" +
                                     QString(linija).remove('{').remove('}') + "'"),
              "1234.50");
    // The opening of the dialog and the row it recorded are in the activity log.
    const QString korekcija = skalar(referent(), "SELECT ID::text FROM PlacaObustavePrometna WHERE "
                                                 "DjelatnikObustaveID = '" +
                                                     QString(linija).remove('{').remove('}') + "'");
    // ASSERT, because the entries are read by index next. The first, for the opening, ends with an
    // empty data part; the second names the recorded row's key and, on a line of its own, the key
    // of the deduction line.
    ASSERT_EQ(aktivnosti.size(), 2);
    EXPECT_EQ(aktivnosti[0], "Plaće|Korekcija obustava|Ažuriranje|");
    EXPECT_TRUE(aktivnosti[1].startsWith("Plaće|Korekcija obustava|INSERT INTO PlacaObustavePrometna|ID: "))
        << aktivnosti[1].toStdString();
    EXPECT_TRUE(aktivnosti[1].contains(korekcija, Qt::CaseInsensitive)) << aktivnosti[1].toStdString();
    EXPECT_TRUE(aktivnosti[1].contains("\r\nDjelatnikObustaveID: " + linija)) << aktivnosti[1].toStdString();
    // An inactive line shows only with "Samo aktivne" unticked.
    st.Edit();
    st.FieldByName("ObustavaAktivna").SetAsBoolean(false);
    st.Post();
    // Posting the line as inactive does not take it off the list; the condition on active lines is
    // applied when the rows are fetched again.
    st.Requery();
    EXPECT_EQ(st.RecordCount(), 0);
    auto* samoAktivne = forma->findChild<QCheckBox*>("cbSamoAktivni");
    ASSERT_NE(samoAktivne, nullptr);
    samoAktivne->setChecked(false);
    // Unticking the box fetches the rows by itself, with no Requery here. The line must be back
    // before Delete, which works on the current row.
    ASSERT_EQ(st.RecordCount(), 1);
    st.Delete();
    EXPECT_EQ(skalar(referent(),
                     "SELECT count(*) FROM PlacaDjelatnikObustave WHERE DjelatnikID = '" + djelatnik + "'"),
              "0");
}

namespace {

// An employee entered by the clerk in the HR window, as its office enters one: his name and one
// salaried work place on the shipped rows; his key.
QString djelatnikKadrovske(const QString& ime, const QString& prezime) {
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
    // A local object, so the window is gone when the function returns and the key has to be read
    // before that. The employee goes to the first entity by name.
    payroll::hr::TfrmKadrovskaDjelatnici f(nullptr, QStringLiteral("Kadrovska evidencija"),
                                           skalar(referent(), "SELECT ID::text FROM RadneOrganizacije "
                                                              "ORDER BY Naziv LIMIT 1"));
    f.RunCreate();
    f.show();
    // The navigator's buttons are clicked instead of calling the dataset, so whatever the window
    // ties to them takes part as it does for a clerk.
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Ime").SetAsString(ime);
    f.qMain->FieldByName("Prezime").SetAsString(prezime);
    auto* n = f.findChild<framework::TDBNavigator*>("dbnRadnaMjesta");
    if (!n) {
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // QString. The failure is recorded and an empty key returned, which the caller asserts on.
        ADD_FAILURE() << "no work places' navigator";
        return {};
    }
    n->Button(framework::nbInsert)->click();
    const QList<std::pair<QString, QVariant>> rm = {
        {"OdDatuma", dan(2024, 1, 1)},
        {"PrimaPlacu", 1},
        {"RadnoMjestoID", id("KadrovskaRadnaMjesta", "Naziv = 'Administrativni referent'")},
        {"RadnoVrijemeID", id("KadrovskaRadnaVremena", "Naziv = 'Puno radno vrijeme'")},
        {"OpcinaRadaID", id("Opcine", "Naziv = 'Zagreb'")},
        {"KoeficijentRada", 1},
        {"BrojBodova", 1}};
    for (const auto& [p, v] : rm)
        f.qRadnaMjesta->FieldByName(p).SetAsVariant(v);
    // The work place is posted while the employee is still being entered, and the employee after
    // it.
    n->Button(framework::nbPost)->click();
    f.dbnPC->Button(framework::nbPost)->click();
    // Still in an edit mode means the save was refused. Both datasets are cancelled, the work
    // place before its employee, so the window is not destroyed with a row half entered.
    if (ado::InEditModes(f.qMain->State())) {
        ADD_FAILURE() << "the employee was not saved";
        f.qRadnaMjesta->Cancel();
        f.qMain->Cancel();
        return {};
    }
    // Lower case and without braces, the form in which the test later compares it with a line's
    // DjelatnikID.
    return f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
}

} // namespace

TEST_F(Registri, TheDeductionLinesCountAndTheCorrectionShowsOnlyWhereOneCanBeMade) {
    const QString horvat = djelatnikKadrovske("Ana", "Horvat");
    const QString kovac = djelatnikKadrovske("Ivo", "Kovač");
    ASSERT_FALSE(horvat.isEmpty());
    ASSERT_FALSE(kovac.isEmpty());
    otvori("TfrmKadrovskaKreditori");
    novi();
    polje("Naziv", "Kasa uzajamne pomoći - brojač");
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    otvori("TfrmPlaceObustave");
    auto* r = dynamic_cast<payroll::parametri::TfrmPlaceRegistar*>(forma);
    ASSERT_NE(r, nullptr);
    r->cmbFilter->setCurrentIndex(r->cmbFilter->findText("Kasa uzajamne pomoći - brojač"));
    novi();
    polje("Naziv", "Kasa - brojač");
    polje("DozvoljenaKorekcija", true);
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    auto* broj = forma->findChild<QLabel*>("lblBrojStavki");
    auto* korekcija = forma->findChild<QPushButton*>("btnKorekcija");
    auto* samoAktivne = forma->findChild<QCheckBox*>("cbSamoAktivni");
    ASSERT_TRUE(broj && korekcija && samoAktivne);
    ado::TADOQuery& st = *forma->qStavke;
    // A new deduction has no lines: nothing to correct.
    EXPECT_EQ(broj->text(), "0");
    // isHidden tells whether the button itself was hidden; isVisible would also depend on its
    // parents being on screen.
    EXPECT_TRUE(korekcija->isHidden());
    // Leaves the line in insert on purpose: the caller looks at the button in that state and posts
    // itself. A date is given because this deduction allows corrections, and the active flag is
    // left as the new line brings it.
    const auto linija = [&st](const QString& djelatnik) {
        st.Append();
        st.FieldByName("DjelatnikID").SetAsString(djelatnik);
        st.FieldByName("Datum").SetValue(dan(2026, 1, 15));
        st.FieldByName("UkupanIznos").SetAsString("500");
    };
    // While a line is entered the button is away; saved and active, it shows.
    linija(horvat);
    EXPECT_TRUE(korekcija->isHidden());
    st.Post();
    EXPECT_EQ(broj->text(), "1");
    EXPECT_FALSE(korekcija->isHidden());
    linija(kovac);
    st.Post();
    EXPECT_EQ(broj->text(), "2");
    EXPECT_FALSE(korekcija->isHidden());
    // Kovač's line made inactive: on it the button goes, on Horvat's it comes back.
    st.Edit();
    EXPECT_TRUE(korekcija->isHidden());
    st.FieldByName("ObustavaAktivna").SetAsBoolean(false);
    st.Post();
    // The inactive line is still listed and still current, since nothing was fetched again.
    // Without this check the hidden button below could belong to another row.
    EXPECT_EQ(st.FieldByName("DjelatnikID").AsString().remove('{').remove('}').toLower(), kovac);
    EXPECT_TRUE(korekcija->isHidden());
    // Moving between the rows is enough to switch the button: Horvat's line was entered first and
    // is active, Kovač's is last and inactive.
    st.First();
    EXPECT_FALSE(korekcija->isHidden());
    st.Last();
    EXPECT_TRUE(korekcija->isHidden());
    // "Samo aktivne" lists one of the two lines; unticked, both.
    st.Requery();
    // Two lines become one when the rows are fetched again with the box ticked; the box then takes
    // the count to 2 and back to 1 without a Requery.
    EXPECT_EQ(broj->text(), "1");
    samoAktivne->setChecked(false);
    EXPECT_EQ(broj->text(), "2");
    samoAktivne->setChecked(true);
    EXPECT_EQ(broj->text(), "1");
    EXPECT_FALSE(korekcija->isHidden());
    // The last active line deleted: none listed, nothing to correct.
    st.Delete();
    EXPECT_EQ(broj->text(), "0");
    EXPECT_TRUE(korekcija->isHidden());
    // A deduction that allows no corrections never shows the button, even on an active line.
    novi();
    polje("Naziv", "Sindikat - brojač");
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(broj->text(), "0");
    linija(horvat);
    st.Post();
    EXPECT_EQ(broj->text(), "1");
    // Rules out the other reason for a hidden button: the line is saved and active, so it is the
    // deduction that keeps the button away.
    EXPECT_EQ(st.FieldByName("ObustavaAktivna").AsInteger(), 1);
    EXPECT_TRUE(korekcija->isHidden());
}
