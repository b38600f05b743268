// The checks of the payroll registries on the clerk's bad input, through the forms: rates that
// are no percentage, tax brackets out of order and the proposal of the third rate, the
// personal allowance before 2017, an account with a bad IBAN check, the rules of a wage kind and
// of a wage unit, the dated values of a contribution, the order of a contribution set, a closed
// run, the JOPPD mark of a changed payment date and the user's posting settings.
#include "payroll/parametri/Pravila.h"
#include "Place.h"
#include "framework/TKWDBGrid.h"
#include "payroll/parametri/Registri.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace placetest;
using payroll::parametri::TfrmPlaceRegistar;

namespace {

// Each test opens a registry form as the payroll clerk, fills or edits its row through the helpers
// of PlaceTest, presses the navigator's button and then checks the message shown, the state of the
// dataset and often the stored row. The helpers act on `forma`, so a form has to be open before
// they are called. A refused save leaves the row in dsInsert or dsEdit, an accepted one ends in
// dsBrowse. Closing a form cancels what is unsaved but does not undo saved rows, so the tests use
// dates and names of their own, or put a shared row back at the end.
class Pravila : public PlaceTest {
public:
    void SetUp() override {
        // The base comes first: it prepares the initial data and the clerk's module rights, sets
        // the hooks and fills `registar`, from which otvori creates the forms.
        PlaceTest::SetUp();
        // The registers of the rates, the contributions and the wage units open from the ribbon
        // only for a clerk who also keeps the important data.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    }
    // The tax form on the group of that name, a new row of the day given.
    void noviPorez(const QString& grupa, const QDateTime& od) {
        // otvori closes the form that is still open and cancels its unsaved row, so this helper
        // can be called again straight after a refused save. The group is chosen before novi()
        // because the new row takes its group from the filter.
        auto* f = otvori<TfrmPlaceRegistar>("TfrmKadrovskaPorezi");
        f->cmbFilter->setCurrentIndex(f->cmbFilter->findText(grupa));
        novi();
        // ASSERT_EQ returns from the function it stands in, which is why this helper returns void.
        // A failure here is recorded but leaves only the helper.
        ASSERT_EQ(stanje(), ado::dsInsert);
        polje("VaziOdDatuma", od);
    }
    // Clearing first ties the returned text to this save and not to an earlier message. The helper
    // does not check that the save was refused: callers look at stanje() for that, and the tax row
    // test also uses it for rows that are expected to be saved.
    QString spremiOdbijeno() {
        seam.clear();
        spremi();
        return seam.lastText();
    }
};

} // namespace

TEST_F(Pravila, RatesThatAreNoPercentageAreRefused) {
    const struct {
        const char* stopa;
        const char* poruka;
    } slucajevi[] = {
        {"-1", "Prva porezna stopa mora biti između 0 i 100 %."},
        {"150", "Prva porezna stopa mora biti između 0 i 100 %."},
    };
    // One value below and one above the range 0 to 100. Both turns use the same date, which works
    // because neither row is ever saved.
    for (const auto& s : slucajevi) {
        noviPorez("Porez na dohodak", dan(2026, 1, 1));
        polje("PrvaPoreznaStopa", s.stopa);
        EXPECT_EQ(spremiOdbijeno(), QString::fromUtf8(s.poruka)) << s.stopa;
        EXPECT_EQ(stanje(), ado::dsInsert);
    }
    // A text is not taken into a rate at all.
    QString poruka;
    // Here the assignment itself throws, before any save, so the text is taken from the exception
    // and not from a dialog. If nothing were thrown, `poruka` would stay empty and the comparison
    // below would fail.
    try {
        polje("PrvaPoreznaStopa", "dvadeset");
    } catch (const std::exception& e) {
        poruka = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(poruka, "Vrijednost polja 'PrvaPoreznaStopa' nije ispravan broj (dvadeset).");
    // The same on a contribution's dated values.
    otvori("TfrmKadrovskaOsnovniDoprinosi");
    // The dated values are the detail rows of the contribution the main query stands on, so the
    // right one has to be located before Append.
    ASSERT_TRUE(forma->qMain->Locate("Sifra", "naZDRAVSTVENO"));
    for (const char* stopa : {"-1", "150"}) {
        forma->qStavke->Append();
        forma->qStavke->FieldByName("VaziOdDatuma").SetValue(dan(2026, 1, 1));
        forma->qStavke->FieldByName("BrutoPostotak").SetAsString(QString::fromUtf8(stopa));
        seam.clear();
        // Post is called directly on the detail query, so the refusal arrives both as an exception
        // and as a shown message. The row is still being inserted afterwards, and Cancel clears it
        // for the next value.
        EXPECT_ANY_THROW(forma->qStavke->Post());
        EXPECT_TRUE(seam.lastText().startsWith("Bruto postotak mora biti")) << seam.lastText().toStdString();
        forma->qStavke->Cancel();
    }
}

TEST_F(Pravila, TaxRowChecksOfTheEdgeCases) {
    const QString grupa = "Porez na dohodak";
    // The cases come in pairs around a limit. An allowance of 500 on 31.12.2016 is refused, while
    // 0 on the day before is saved. A second limit equal to the first (1000 after 1000) is saved,
    // a smaller one (1000 after 2000) is refused. The last case also falls, from 3000 to 1000, but
    // is dated 2018, has no third bracket and is saved. Each case has its own date, so a saved row
    // does not meet the next one.
    const struct {
        QDateTime od;
        const char *odbitak, *s1, *g1, *s2, *g2, *s3, *g3;
        const char* poruka; // empty: saved
    } slucajevi[] = {
        {dan(2016, 12, 31), "500", "20", "1000", "30", "2000", "30", "4000",
         "Osobni odbitak možete ažurirati od 1.1.2017. i dalje."},
        {dan(2016, 12, 30), "0", "20", "1000", "30", "2000", "30", "4000", ""},
        {dan(2020, 1, 1), "400", "20", "1000", "30", "1000", "30", "2000", ""},
        {dan(2020, 1, 2), "400", "20", "2000", "30", "1000", "30", "3000",
         "Svaka sljedeća porezna granica mora biti veća od prethodne."},
        {dan(2018, 6, 1), "400", "20", "3000", "30", "1000", "0", "0", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.od.date().toString(Qt::ISODate).toStdString());
        noviPorez(grupa, s.od);
        // The first element spells out std::pair and so fixes the type of the list; the others can
        // then be plain braces.
        for (const auto& [stupac, v] : {std::pair{"NeoporeziviOsobniOdbitak", s.odbitak},
                                        {"PrvaPoreznaStopa", s.s1},
                                        {"PrvaPoreznaGranica", s.g1},
                                        {"DrugaPoreznaStopa", s.s2},
                                        {"DrugaPoreznaGranica", s.g2},
                                        {"TrecaPoreznaStopa", s.s3},
                                        {"TrecaPoreznaGranica", s.g3}})
            polje(stupac, v);
        const QString poruka = spremiOdbijeno();
        // An empty expected text starts with its terminating zero, so this test is false for the
        // rows that must be saved.
        if (*s.poruka) {
            EXPECT_EQ(poruka, QString::fromUtf8(s.poruka));
            EXPECT_EQ(stanje(), ado::dsInsert);
        } else {
            EXPECT_EQ(stanje(), ado::dsBrowse) << poruka.toStdString();
        }
    }
    // 20 / 30 / 0 from 2019: the third rate is proposed; Yes fills it, No leaves the row as it is.
    for (const int odgovor : {int(QMessageBox::Yes), int(QMessageBox::No)}) {
        // Both answers can use the same date because neither turn saves its row: the proposal
        // stops the save whether it is taken or not.
        noviPorez(grupa, dan(2021, 3, 1));
        polje("PrvaPoreznaStopa", "20");
        polje("PrvaPoreznaGranica", "3000");
        polje("DrugaPoreznaStopa", "30");
        polje("DrugaPoreznaGranica", "4500");
        polje("TrecaPoreznaStopa", "0");
        seam.answer(odgovor, "Želite upisati predloženu treću stopu?");
        spremi();
        // Even after Yes the row stays in insert, so the clerk sees the filled-in bracket and has
        // to save again. No pending answer left over proves that the question was really asked.
        EXPECT_EQ(stanje(), ado::dsInsert);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        // value() throws when the field's text is no number, so an empty third rate cannot pass
        // for the 0 expected after No.
        const double treca =
            payroll::parametri::Broj(forma->qMain->FieldByName("TrecaPoreznaStopa").AsString()).value();
        if (odgovor == QMessageBox::Yes) {
            EXPECT_DOUBLE_EQ(treca, 30.0);
            EXPECT_DOUBLE_EQ(
                payroll::parametri::Broj(forma->qMain->FieldByName("TrecaPoreznaGranica").AsString()).value(),
                9000.0);
        } else {
            EXPECT_DOUBLE_EQ(treca, 0.0);
        }
    }
    // A new row takes the chosen group and today; the list holds the group's rows, newest first.
    noviPorez("Mladi do 25 godina - oslobođenje 100 %", dan(2026, 1, 1));
    forma->qMain->FieldByName("VaziOdDatuma").Clear();
    // The row without a date is dropped here: zatvori answers No to the question about saving and
    // cancels the insert. The count of three below relies on that, and on the rows saved above
    // belonging to another group.
    zatvori();
    auto* f = otvori<TfrmPlaceRegistar>("TfrmKadrovskaPorezi");
    f->cmbFilter->setCurrentIndex(f->cmbFilter->findText("Mladi do 25 godina - oslobođenje 100 %"));
    ASSERT_EQ(forma->qMain->RecordCount(), 3); // the shipped rows of 2023, 2024 and 2025
    forma->qMain->First();
    EXPECT_EQ(forma->qMain->FieldByName("VaziOdDatuma").AsDateTime().date(), QDate(2025, 1, 1));
    novi();
    EXPECT_EQ(forma->qMain->FieldByName("VaziOdDatuma").AsDateTime().date(), QDate::currentDate());
    // The field may give the identifier in braces and capitals while the database's text form has
    // neither, so both are brought to the same shape before comparing.
    EXPECT_EQ(forma->qMain->FieldByName("GrupaPorezaID").AsString().remove('{').remove('}').toLower(),
              id("PlacaGrupaPoreza", "Naziv = 'Mladi do 25 godina - oslobođenje 100 %'"));
}

TEST_F(Pravila, ACreditorsAccountMustBeAValidIban) {
    otvori("TfrmKadrovskaKreditori");
    novi();
    polje("Naziv", "Štedna zadruga - proba");
    // The two accounts differ only in the last digit, 1 here and 0 below, so the length and the
    // country code are right and only the check digits can refuse this one. The accepted one is
    // typed in groups of four, which shows that spaces do not spoil the check.
    polje("ZiroRacun", "HR1210010051863000161");
    EXPECT_EQ(spremiOdbijeno(), "Žiro račun kreditora nije ispravan IBAN (provjerite kontrolni broj).");
    EXPECT_EQ(stanje(), ado::dsInsert);
    polje("ZiroRacun", "HR12 1001 0051 8630 0016 0");
    spremi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
}

// The first save breaks three rules at once and expects them in one message, under the heading of
// the page each belongs to. The later saves correct the row step by step, so that each message
// holds just the one rule that is still broken.
TEST_F(Pravila, WageKindRulesInOneMessage) {
    const QString sala = id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'");
    otvori("TfrmPlaceVrsteZarada");
    novi();
    polje("Naziv", "Proba pravila");
    polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Sat'"));
    polje("RedovanRad", true);
    polje("Bolovanje", true);
    polje("ZasticenoOdOvrhe", true);
    EXPECT_EQ(spremiOdbijeno(),
              "[Općenito]\r\n- Možete označiti samo jednu od ponuđenih Vrsta.\r\n- Ako je označeno "
              "\"Zaštićeno od ovrhe\" mora biti označeno i \"Naknada\".\r\n[SEPA]\r\n- Morate "
              "izabrati Vrstu osobnog primanja.\r\n");
    EXPECT_EQ(stanje(), ado::dsInsert);
    // A wage unit of days with the factor 1,5; then gross only with contributions.
    polje("Bolovanje", false);
    polje("ZasticenoOdOvrhe", false);
    polje("NaloziVrstaOsobnogPrimanjaID", sala);
    polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Dan'"));
    // The coefficient is typed with a decimal comma. The unit "Dan" is not reckoned in gross, so
    // 1,5 is refused with it.
    polje("KoeficijentVrsteZarada", "1,5");
    EXPECT_EQ(spremiOdbijeno(), "[Općenito]\r\n- Samo vrste zarada koje se računaju u brutu mogu imati "
                                "Koeficijent različit od 1.\r\n");
    // A gross unit allows the coefficient 1,5, so that complaint goes away and the next rule
    // speaks: a gross wage kind needs its contributions marked.
    polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'"));
    EXPECT_EQ(spremiOdbijeno(), "[Općenito]\r\n- Vrste zarada koje se računaju u brutu moraju imati označen "
                                "\"Obračun doprinosa\".\r\n");
    polje("ObracunDoprinosa", true);
    spremi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
    // For other income a JOPPD period must be marked (the clerk keeps other income too).
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Drugi dohoci"), QString::fromLatin1(o));
    otvori("TfrmPlaceVrsteZarada", "Drugi dohoci");
    novi();
    polje("Naziv", "Ugovor o djelu - proba");
    polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'"));
    polje("ObracunDoprinosa", true);
    polje("NaloziVrstaOsobnogPrimanjaID", sala);
    EXPECT_EQ(spremiOdbijeno(), "[JOPPD obrazac]\r\n- Morate označiti jedno razdoblje obračuna.\r\n");
    polje("RazdobljeObracunaMjesec", true);
    spremi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
    // The test never sets the income kind; the form derives it from the module it was opened with,
    // here "Drugi dohoci".
    EXPECT_EQ(skalar(referent(),
                     "SELECT VrstaDohotkaID::text FROM PlacaVrsteZarada WHERE Naziv = 'Ugovor o djelu - "
                     "proba'"),
              id("PlacaVrsteDohotka", "Naziv = 'Drugi dohodak'"));
    // The wage kind saved above under "Plaće" must not appear in the list of other income.
    EXPECT_FALSE(forma->qMain->Locate("Naziv", "Proba pravila"));
}

TEST_F(Pravila, JoppdPeriodsOfAllWageKindsAtOnce) {
    otvori("TfrmPlaceVrsteZarada");
    auto* gumb = forma->findChild<QPushButton*>("btnBrzoAzuriranjeJOPPD");
    ASSERT_NE(gumb, nullptr);
    // While a wage kind is being edited nothing opens (an unscripted dialog would fail the test).
    uredi();
    gumb->click();
    // Cancelling a row in edit asks whether to save it, so the answer has to be scripted before
    // Cancel is called.
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    forma->qMain->Cancel();
    QStringList aktivnosti;
    // This takes the place of the neutral hook and joins module, form, action and data with bars,
    // so that a whole log entry can be compared as one text. TearDown sets the neutral hooks
    // again.
    framework::shellHooks().UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul,
                                                           const QString& f, const QString& akcija,
                                                           const QString& podatak) {
        aktivnosti << modul + "|" + f + "|" + akcija + "|" + podatak;
    };
    // The handler is registered before the click that opens the dialog, because it does its work
    // while the dialog is shown and has to close it itself at the end. The row is searched by
    // name, so its place in the grid does not matter.
    seam.onShownDialog([this](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>("grdVrsteZarada");
        ASSERT_NE(g, nullptr);
        int red = -1;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == "Plaća")
                red = r;
        ASSERT_GE(red, 0);
        g->item(red, 1)->setCheckState(Qt::Checked);
        seam.clear();
        // The month's box is already ticked and saved, so ticking the year's is refused: the
        // message appears and the box goes back to unticked. Clearing the messages just before
        // makes sure the text belongs to this tick.
        g->item(red, 2)->setCheckState(Qt::Checked);
        EXPECT_EQ(seam.lastText(), "Ne mogu istovremeno biti označena oba razdoblja obračuna.");
        EXPECT_EQ(g->item(red, 2)->checkState(), Qt::Unchecked);
        d.findChild<QPushButton*>("btnZatvori")->click();
    });
    gumb->click();
    // The two marks are joined as text, so "10" means month 1 and year 0: the first tick was
    // stored and the refused one was not.
    EXPECT_EQ(skalar(referent(), "SELECT RazdobljeObracunaMjesec::text || RazdobljeObracunaGodina::text FROM "
                                 "PlacaVrsteZarada WHERE Naziv = 'Plaća'"),
              "10");
    // The opening and the one saved change are logged; the refused one is not.
    ASSERT_EQ(aktivnosti.size(), 2);
    // Opening the dialog is logged with empty data, hence the bar at the end of the entry.
    EXPECT_EQ(aktivnosti[0], "Plaće|Vrste zarada - JOPPD|Ažuriranje|");
    EXPECT_TRUE(aktivnosti[1].startsWith("Plaće|Vrste zarada - JOPPD|Ažuriranje|Naziv: Plaća ID: "))
        << aktivnosti[1].toStdString();
    EXPECT_TRUE(aktivnosti[1].contains(id("PlacaVrsteZarada", "Naziv = 'Plaća'"), Qt::CaseInsensitive))
        << aktivnosti[1].toStdString();
    // "Plaća" is a shipped wage kind that other tests may use, so its mark is taken off again.
    referent().Execute("UPDATE PlacaVrsteZarada SET RazdobljeObracunaMjesec = 0 WHERE Naziv = 'Plaća'");
}

// The unit is saved with no basis, with two and then with one. The first two give the same
// message, and only the single basis is accepted.
TEST_F(Pravila, AWageUnitHoldsExactlyOneBasis) {
    otvori("TfrmPlaceJediniceMjereZarade");
    novi();
    polje("Naziv", "Proba osnova");
    EXPECT_EQ(spremiOdbijeno(), "Morate označiti točno jedan osnov obračuna.");
    polje("ObracunUSatima", true);
    polje("ObracunUDanima", true);
    EXPECT_EQ(spremiOdbijeno(), "Morate označiti točno jedan osnov obračuna.");
    polje("ObracunUDanima", false);
    spremi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
}

// The values page of "Osnovni doprinosi" shows the reduction band in its group "Bruto umanjenje:"
// and the payee of the contribution's payment order in "Nalog za plaćanje:", each field under its
// own label.
TEST_F(Pravila, TheContributionValuesPageGroupsTheReductionBandAndThePaymentOrder) {
    otvori("TfrmKadrovskaOsnovniDoprinosi");
    const struct {
        const char* grupa;
        const char* polje;
        const char* natpis;
    } slucajevi[] = {{"Bruto umanjenje:", "BrutoUmanjenjeDonjaGranica", "Donja granica:"},
                     {"Bruto umanjenje:", "BrutoUmanjenjeGornjaGranica", "Gornja granica:"},
                     {"Bruto umanjenje:", "BrutoUmanjenjeKoeficijent", "Koeficijent:"},
                     {"Bruto umanjenje:", "BrutoUmanjenjeFiksniIznos", "Fiksni iznos:"},
                     {"Nalog za plaćanje:", "VirmanBrojRacunaPrimatelja", "Račun primatelja:"},
                     {"Nalog za plaćanje:", "VirmanSifraOpisaPlacanja", "Šifra opisa plaćanja:"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        QGroupBox* grupa = nullptr;
        for (QGroupBox* g : forma->findChildren<QGroupBox*>())
            if (g->title() == QString::fromUtf8(c.grupa))
                grupa = g;
        ASSERT_NE(grupa, nullptr);
        // The editor is looked up inside the group, not in the whole form, so a field placed in
        // another group fails here even if it exists.
        QWidget* e = grupa->findChild<QWidget*>(QStringLiteral("edt") + QString::fromLatin1(c.polje));
        ASSERT_NE(e, nullptr);
        auto* l = qobject_cast<QFormLayout*>(grupa->layout());
        ASSERT_NE(l, nullptr);
        // labelForField finds a label only when the editor was added to the form layout as a field
        // of its own row; an editor wrapped in another widget would give null.
        auto* natpis = qobject_cast<QLabel*>(l->labelForField(e));
        ASSERT_NE(natpis, nullptr);
        EXPECT_EQ(natpis->text(), QString::fromUtf8(c.natpis));
    }
    // The lowest and highest base stay on the page itself.
    QWidget* najveca = forma->findChild<QWidget*>(QStringLiteral("edtNajvecaOsnovica"));
    ASSERT_NE(najveca, nullptr);
    EXPECT_EQ(qobject_cast<QGroupBox*>(najveca->parentWidget()), nullptr);
}

TEST_F(Pravila, ContributionValuesAndTheOrderOfASet) {
    otvori("TfrmKadrovskaOsnovniDoprinosi");
    ASSERT_TRUE(forma->qMain->Locate("Sifra", "izMIO2_punoRV"));
    // `v` refers to a query of the form now open, so it must not be used after the next otvori,
    // which deletes that form.
    ado::TADOQuery& v = *forma->qStavke;
    v.First();
    EXPECT_EQ(v.FieldByName("VaziOdDatuma").AsDateTime().date(), QDate(2025, 1, 1));
    // Changing the older values warns and goes on.
    v.Next();
    seam.clear();
    v.Edit();
    EXPECT_EQ(seam.lastText(), "Pozor! Mijenjate zapis koji nije zadnji.");
    v.Cancel();
    v.Append();
    v.FieldByName("VaziOdDatuma").SetValue(dan(2026, 1, 1));
    v.FieldByName("BrutoPostotak").SetAsString("5");
    v.FieldByName("DoprinosIzPlace").SetAsBoolean(true);
    v.Post();
    // The row is found by its date alone, so no other contribution may have values of 1.1.2026.
    // The rates test, which types that date too, cancels its rows.
    EXPECT_EQ(skalar(referent(),
                     "SELECT RedniBroj FROM PlacaOsnovniDoprinosiStavke WHERE VaziOdDatuma = '2026-01-01'"),
              "3");

    // The set of the two-pillar group: "Dolje" swaps the first line with the second.
    auto* d = otvori<TfrmPlaceRegistar>("TfrmKadrovskaDoprinosi");
    d->cmbFilter->setCurrentIndex(d->cmbFilter->findText("Radnik - I. i II. stup mirovinskog osiguranja"));
    ASSERT_EQ(forma->qMain->RecordCount(), 2); // the shipped sets of 2023 and 2024
    const QString skup = forma->qMain->FieldByName("ID").AsString();
    ado::TADOQuery& s = *forma->qStavke;
    ASSERT_EQ(s.RecordCount(), 3);
    // Each line shows its basic contribution's newest values: the shipped rows of 1.1.2025
    // (15 % and 16,5 %) and, for the second pillar, the row of 1.1.2026 typed above.
    QStringList stupci;
    for (int c = 0; c < forma->grdStavke->ColumnCount(); ++c)
        stupci << forma->grdStavke->ColumnTitle(c);
    // The comparison starts at "Osnovni doprinos", so columns to its left may change without
    // breaking the test.
    EXPECT_EQ(stupci.mid(stupci.indexOf("Osnovni doprinos")),
              QStringList({"Osnovni doprinos", "Bruto %", "Neto %", "Iz plaće", "Od datuma"}));
    QStringList vrijednosti;
    for (s.First(); !s.Eof(); s.Next()) {
        QStringList red;
        for (const char* p : {"BrutoPostotak", "NetoPostotak", "DoprinosIzPlace", "VaziOdDatuma"})
            red << s.FieldByName(p).AsString();
        vrijednosti << red.join('|');
    }
    // Nothing between the first two bars is the empty net percentage. Texts are compared as the
    // fields show them: decimal comma, "Da" or "Ne", day before month.
    EXPECT_EQ(vrijednosti,
              QStringList({"15,00||Da|01.01.2025", "5,00||Da|01.01.2026", "16,50||Ne|01.01.2025"}));
    s.First();
    const QString prvi = s.FieldByName("ID").AsString();
    // Moving the first line up changes nothing; it keeps number 1.
    forma->findChild<QPushButton*>("btnGore")->click();
    EXPECT_EQ(s.FieldByName("RedniBroj").AsInteger(), 1);
    // The cursor follows the moved line: the same ID is still current, now with number 2.
    forma->findChild<QPushButton*>("btnDolje")->click();
    EXPECT_EQ(s.FieldByName("ID").AsString(), prvi);
    EXPECT_EQ(s.FieldByName("RedniBroj").AsInteger(), 2);
    // The order is read from the database as well, to show that the swap was stored and not only
    // displayed.
    EXPECT_EQ(skalar(referent(),
                     "SELECT string_agg(O.Sifra, ',' ORDER BY S.RedniBroj) FROM PlacaDoprinosiStavke S "
                     "JOIN PlacaOsnovniDoprinosi O ON O.ID = S.OsnovniDoprinosID WHERE S.ZaglavljeID = '" +
                         skup + "'"),
              "izMIO2_punoRV,izMIO1s2_punoRV,naZDRAVSTVENO");
    s.Last();
    forma->findChild<QPushButton*>("btnDolje")->click();
    EXPECT_EQ(s.FieldByName("RedniBroj").AsInteger(), 3);
    // The first line is now izMIO2_punoRV, so one more "Dolje" swaps the pair back and leaves the
    // set in its shipped order.
    s.First();
    forma->findChild<QPushButton*>("btnDolje")->click();
}

TEST_F(Pravila, AClosedRunAndTheJoppdMarkOfItsPaymentDate) {
    // An organisation of its own keeps the record counts below free of other tests' runs.
    const QString ro =
        skalar(testsupport::connOwner(),
               "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj) VALUES ('JOPPD "
               "proba d.o.o.', 'Ilica 2', 'Zagreb', '12345678903') RETURNING ID::text");
    const QString placa = id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
    const QString drugi = id("PlacaVrsteDohotka", "Naziv = 'Drugi dohodak'");
    // The JOPPD mark is the two-digit year and the day of the year: 4.3.2024 is day 31 + 29 + 4 =
    // 64, hence 24064. A `zakljucen` of 1 makes a closed run.
    auto run = [&](const QString& vrsta, int mjesec, int zakljucen) {
        referent().Execute(
            "INSERT INTO PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, "
            "MjesecObracuna, DatumObracuna, DatumIsplate, OznakaObrascaJOPPD, PlacaObracunata) VALUES ('" +
            ro + "', '" + vrsta + "', 2024, " + QString::number(mjesec) +
            ", '2024-02-29', '2024-03-04', '24064', " + QString::number(zakljucen) + ")");
    };
    run(placa, 2, 0);
    run(placa, 1, 1);
    run(drugi, 3, 0);
    // This form takes the organisation in its constructor, so it is made directly and not through
    // otvori. RunCreate therefore has to be called here, before show. Handing it to `forma` lets
    // the helpers work on it and leaves its deletion to zatvori.
    auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", ro);
    f->RunCreate();
    f->show();
    forma = f;
    // Other income's run is not listed.
    EXPECT_EQ(forma->qMain->RecordCount(), 2);
    ASSERT_TRUE(forma->qMain->Locate("MjesecObracuna", 1));
    seam.clear();
    uredi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), "Ova plaća je zaključena, ako imate potrebe mijenjati parametre morate prvo "
                               "otključati plaću na obračunu!");
    ASSERT_TRUE(forma->qMain->Locate("MjesecObracuna", 2));
    uredi();
    ASSERT_EQ(stanje(), ado::dsEdit);
    polje("DatumIsplate", dan(2024, 3, 5));
    // The payment date moves by one day and the form asks before changing the mark with it. No
    // keeps the row in edit with nothing saved; the second save answers Yes and goes through.
    seam.answer(QMessageBox::No, "Promjenom datuma isplate mijenja se i oznaka obrasca JOPPD.");
    spremi();
    EXPECT_EQ(stanje(), ado::dsEdit);
    seam.answer(QMessageBox::Yes, "Želite spremiti ove promjene?");
    spremi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
    // 5.3.2024 is day 65 of the year, so the stored mark follows the date from 24064 to 24065.
    EXPECT_EQ(skalar(referent(),
                     "SELECT OznakaObrascaJOPPD FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = '" +
                         ro + "' AND MjesecObracuna = 2"),
              "24065");
    // "Pridruži ->" on a run without a calculation date.
    novi();
    seam.clear();
    forma->qMain->FieldByName("DatumObracuna").Clear();
    f->btnPridruziClick();
    EXPECT_EQ(seam.lastText(), "Prvo morate upisati datum obračuna.");
}

// A closed run is kept whole: deleting it from the run parameters is refused, and its employees
// stay with it.
TEST_F(Pravila, AClosedRunIsNotDeletedWithItsEmployees) {
    const QString ro =
        skalar(testsupport::connOwner(),
               "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj) VALUES ('Zaključana "
               "proba d.o.o.', 'Ilica 3', 'Zagreb', '12345678903') RETURNING ID::text");
    const QString placa = id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
    const QString obracun = skalar(
        referent(), "INSERT INTO PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, "
                    "MjesecObracuna, PlacaObracunata) VALUES ('" +
                        ro + "', '" + placa + "', 2024, 5, 1) RETURNING ID::text");
    // An employee's header is tied to the run, so that the last count would show it if a deletion
    // took the employees along.
    referent().Execute("INSERT INTO PlacaZaglavlja (ObracunID, RadnaOrganizacijaID) VALUES ('" + obracun +
                       "', '" + ro + "')");
    auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", ro);
    f->RunCreate();
    f->show();
    forma = f;
    ASSERT_EQ(forma->qMain->RecordCount(), 1);
    seam.clear();
    // obrisi() scripts Yes to the question about deleting, so the run cannot survive merely
    // because the clerk declined.
    obrisi();
    EXPECT_EQ(seam.lastText(), "Ova plaća je zaključena, ako imate potrebe mijenjati parametre morate prvo "
                               "otključati plaću na obračunu!");
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaObracunParametri WHERE ID = '" + obracun + "'"),
              "1");
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + obracun + "'"),
              "1");
}

// With no tax group of the income kind the tax form says so, lists nothing and makes no row that
// would belong to no group.
TEST_F(Pravila, TaxesWithoutATaxGroupOfTheIncomeKind) {
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Drugi dohoci"), QString::fromLatin1(o));
    // A company that has taken away the tax group other income comes with.
    testsupport::connOwner().Execute("DELETE FROM PlacaPorezi WHERE GrupaPorezaID IN (SELECT G.ID FROM "
                                     "PlacaGrupaPoreza G JOIN PlacaVrsteDohotka V "
                                     "ON V.ID = G.VrstaDohotkaID WHERE V.Naziv = 'Drugi dohodak')");
    // The tax rows refer to their group, so they are deleted above before the groups. Neither is
    // put back, so a later test on this database cannot count on a tax group of other income.
    testsupport::connOwner().Execute("DELETE FROM PlacaGrupaPoreza WHERE VrstaDohotkaID IN (SELECT ID FROM "
                                     "PlacaVrsteDohotka WHERE Naziv = 'Drugi dohodak')");
    ASSERT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaGrupaPoreza G JOIN PlacaVrsteDohotka V ON V.ID = "
                                 "G.VrstaDohotkaID WHERE V.Naziv = 'Drugi dohodak'"),
              "0");
    seam.clear();
    otvori("TfrmKadrovskaPorezi", "Drugi dohoci");
    EXPECT_EQ(seam.lastText(), "Prvo morate definirati grupe poreza.");
    EXPECT_EQ(forma->qMain->RecordCount(), 0);
    const QString prije = skalar(referent(), "SELECT count(*) FROM PlacaPorezi");
    // The same message was already shown on opening; without clearing it, the check after novi()
    // would pass on the old text.
    seam.clear();
    novi();
    EXPECT_EQ(stanje(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), "Prvo morate definirati grupe poreza.");
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaPorezi"), prije);
}

TEST_F(Pravila, TheUsersPostingSettingsRowIsMadeOnFirstOpening) {
    // The deletion runs on the owner's connection, where session_user would be the owner, so the
    // clerk is named by the login of the test suite. The later queries run on the clerk's own
    // connection and can use session_user.
    testsupport::connOwner().Execute(
        "DELETE FROM PlacaPostavke WHERE UserID = (SELECT uid FROM sysusers WHERE login = '" +
        testsupport::suiteParams().User + "')");
    // The form is opened with no module, for which the rights check of the fixture lets everyone
    // through.
    otvori("TfrmPlacePostavke", "");
    EXPECT_EQ(forma->qMain->RecordCount(), 1);
    const QString uvjet = "UserID = (SELECT uid FROM sysusers WHERE login = session_user::citext)";
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaPostavke WHERE " + uvjet), "1");
    uredi();
    polje("PKOpis", "Plaća za mjesec");
    polje("PKNetoStranaID", id("Strane", "Naziv = 'Potražna'"));
    spremi();
    EXPECT_EQ(skalar(referent(), "SELECT PKOpis FROM PlacaPostavke WHERE " + uvjet), "Plaća za mjesec");
    zatvori();
    otvori("TfrmPlacePostavke", "");
    // A second opening finds the row made by the first and does not add another.
    EXPECT_EQ(forma->qMain->RecordCount(), 1);
}
