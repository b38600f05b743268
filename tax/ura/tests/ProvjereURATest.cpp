// The checks of a print of the received-invoice book: each refuses its case with its message,
// before anything is fetched, numbered or written, and leaves the button usable.
#include "KnjigaURAFixture.h"
#include "ledger/TfrmFinancijskoPostavke.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QTabWidget>
#include <functional>

using namespace uratest;

namespace {

// Drives the print form through tables of cases: a lambda brings a fresh form into one state, the
// print button is clicked, and the dialogs, the report file and the invoice's number are compared.
// The refusals share one invoice that has to stay unnumbered throughout, and the report file is
// removed before the click so that its absence proves something. The remaining tests look at how
// the options switch one another and at what the form fills in when it opens.
class ProvjereURA : public KnjigaURA {};

} // namespace

TEST_F(ProvjereURA, EachCheckRefusesItsCaseWithItsMessage) {
    const QString hr = partner("Dobavljač", suite().hr, "69435151530");
    const QString racunStavka =
        racun({2026, 4, 3}, suite().uraHR, hr, "R-1",
              {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    // With the books kept by a service, the form also checks the service's name and person, which
    // the service cases below need. This holds for all cases, so a case that is to get past that
    // check with the file ticked must fill in a name.
    db().Execute("UPDATE RadneOrganizacije SET KnjigovodstvoVodiServis = 1 WHERE ID = " + lit(ro));
    const QString uvjeti =
        "Kada je izabrano formiranje XML datoteke\r\na nije označen obračun PDV-a prema naplaćenim "
        "naknadama,\r\nmoraju biti izabrane ove opcije:\r\n\r\n";
    // Each lambda changes only what its case needs on a form with a valid period, 1 April to 30
    // June 2026. std::function lets lambdas of different types stand in one array.
    const struct {
        const char* slucaj;
        std::function<void(Forma*)> postavi;
        QString poruka;
    } slucajevi[] = {
        {"no from-date", [](Forma* f) { f->dtpOdDatuma->SetDate(QVariant()); },
         "Period nije ispravno upisan."},
        {"a mistyped to-date", [](Forma* f) { f->dtpDoDatuma->SetText("31.02.2026."); },
         "Period nije ispravno upisan."},
        {"a due-date period without its end",
         [](Forma* f) {
             // The click selects the due-date range. Without it the empty end date would belong to
             // an option not in use.
             f->rbNeplaceniOdDoDatuma->click();
             f->dtpDoDatumaValute->SetDate(QVariant());
         },
         "Period datuma valute nije ispravno upisan."},
        {"one book, none named", [](Forma* f) { f->rbKnjigaJedna->click(); }, "Niste odabrali Knjigu."},
        {"one document kind, none named", [](Forma* f) { f->rbDokumentJedan->click(); },
         "Niste odabrali Dokument."},
        {"the file with paid invoices in date order",
         [](Forma* f) {
             // Two conditions are broken at once, and the one message lists both. The service
             // fields are still empty here, yet nothing is said of them, so this check comes
             // before the one of the service and ends the print.
             f->cbFormirajXmlDatoteku->click();
             f->rbPlaceni->click();
             f->rbSortPoDatumu->click();
         },
         uvjeti + "- u sekciji Kriterij mora biti označeno Svi\r\n- u sekciji Osnovno mora biti označeno Po "
                  "rednom "
                  "broju iz Knjige URA\r\n"},
        {"the service's name with a person",
         [](Forma* f) {
             // A name and a person exclude each other. One filled field of the person is enough
             // for the refusal, the surname stays empty.
             f->cbFormirajXmlDatoteku->click();
             f->edtIzvjesceSastavioServis_Naziv->setText("Servis d.o.o.");
             f->edtIzvjesceSastavioServis_Ime->setText("Iva");
         },
         "- Ako knjigovodstvo vodi servis koji je pravna osoba,\r\n   upisujete Naziv servisa a Ime i "
         "Prezime su "
         "prazni.\r\n- Ako knjigovodstvo vodi fizička osoba,\r\n   upisujete Ime i Prezime te osobe a Naziv "
         "je "
         "prazan."},
        {"the service without a name or a whole person",
         [](Forma* f) {
             // A first name alone is not a whole person, and the service's name is empty, so
             // neither of the two allowed forms is met.
             f->cbFormirajXmlDatoteku->click();
             f->edtIzvjesceSastavioServis_Ime->setText("Iva");
         },
         "Kada knjigovodstvo vodi servis morate upisati ili Naziv servisa ili Ime i prezime fizičke osobe."},
        {"a count of unpaid invoices that is no number",
         [](Forma* f) {
             // The text starts with a digit, so a conversion that stops at the first wrong
             // character would take it for 5. The whole text has to be a number.
             f->rbNeplaceniDodatnoBrojNeplacenih->click();
             f->edtBrojNeplacenih->setText("5a");
         },
         "Broj neplaćenih računa nije ispravno upisan.\r\nUpišite cijeli broj od 1 do 32000."},
        {"a count of unpaid invoices of 0",
         [](Forma* f) {
             // 0 is a proper number, just under the lower limit of 1.
             f->rbNeplaceniDodatnoBrojNeplacenih->click();
             f->edtBrojNeplacenih->setText("0");
         },
         "Broj neplaćenih računa nije ispravno upisan.\r\nUpišite cijeli broj od 1 do 32000."},
        {"a total amount with a letter O for a zero",
         [](Forma* f) {
             // The last character is the letter O, so the text looks like 1.000,00 but is no
             // amount.
             f->rbNeplaceniDodatnoUkupanIznos->click();
             f->edtUkupniIznos->setText("1.000,0O");
         },
         "Ukupan iznos nije ispravno upisan.\r\nUpišite iznos, npr. 1.000,00."},
        {"an empty total amount",
         [](Forma* f) {
             f->rbNeplaceniDodatnoUkupanIznos->click();
             f->edtUkupniIznos->clear();
         },
         "Ukupan iznos nije ispravno upisan.\r\nUpišite iznos, npr. 1.000,00."},
        {"the file over two years",
         [](Forma* f) {
             f->cbFormirajXmlDatoteku->click();
             // The service's name is filled in so that the service check passes and the print gets
             // as far as the years: 1 December 2025 to 30 June 2026 touches two.
             f->edtIzvjesceSastavioServis_Naziv->setText("Servis d.o.o.");
             f->dtpOdDatuma->SetDate(QDate(2025, 12, 1));
         },
         "Ako formirate XML datoteku morate izabrati datume u istoj kalendarskoj godini."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        auto* f = forma({2026, 4, 1}, {2026, 6, 30});
        s.postavi(f);
        // A report left by an earlier print would make the check for a missing file fail without
        // cause.
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        dialogs.clear();
        f->btnPrikazi->click();
        // Exactly one dialog means that the print stopped at the first refusal. A failure here
        // ends the whole test, so the later cases are not run.
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText(), s.poruka);
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
        // The invoice of 3 April lies in the period of every case, so a print that went on to the
        // numbering could reach it.
        EXPECT_EQ(rbr(racunStavka), "NULL");
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
}

TEST_F(ProvjereURA, TheCraftsmensBookCallsTheDueDateByItsWordAndSaysWhatItsFileFollows) {
    // A due-date period without its end: the craftsmen's message says "dospjeća", the others' "valute".
    for (const bool obrtnik : {true, false}) {
        SCOPED_TRACE(obrtnik ? "craftsman" : "general ledger");
        // Both forms are held through this common type, so the same steps run on either.
        tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301* f = nullptr;
        if (obrtnik)
            f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 6, 30});
        else
            f = forma({2026, 4, 1}, {2026, 6, 30});
        f->rbNeplaceni->click();
        f->rbNeplaceniOdDoDatuma->click();
        f->dtpDoDatumaValute->SetDate(QVariant());
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText(), obrtnik
                                          ? QString::fromUtf8("Period datuma dospjeća nije ispravno upisan.")
                                          : QString("Period datuma valute nije ispravno upisan."));
    }
    // The craftsman's file outside cash-basis VAT: he is told it follows the invoices, and the checks go on
    // (the paid invoices in date order are refused as for the other ledgers).
    auto* f = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 4, 1}, {2026, 6, 30});
    // Date order is not chosen here, so the refusal ends with the line on the criterion. The
    // notice and the refusal make the two dialogs.
    f->cbFormirajXmlDatoteku->click();
    f->rbPlaceni->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().front().text,
              QString::fromUtf8("Formira se XML Obrazac URA prema izdanim/primljenim računima"));
    EXPECT_TRUE(dialogs.lastText().endsWith("- u sekciji Kriterij mora biti označeno Svi\r\n"))
        << dialogs.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    // On cash-basis VAT there is nothing to tell.
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    // The same form stays open across the UPDATE, so the VAT setting has to be read at the print
    // and not kept from the opening. Going back to Svi takes away the clash that refused the last
    // print.
    f->rbSvi->click();
    dialogs.clear();
    f->btnPrikazi->click();
    // With no dialog at all the loop below would check nothing and still pass.
    ASSERT_FALSE(dialogs.shown().isEmpty());
    for (const auto& d : dialogs.shown())
        EXPECT_FALSE(d.text.startsWith("Formira se XML")) << d.text.toStdString();
}

TEST_F(ProvjereURA, TheOptionsFollowEachOther) {
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    // Not on cash-basis VAT: "Svi" with the analysis over all books.
    EXPECT_TRUE(f->rbSvi->isChecked());
    EXPECT_TRUE(f->cbAnalizaPoSvimKnjigama->isChecked());
    // One click on a detail of the unpaid invoices has to select the whole path to it: the unpaid
    // criterion and, within it, all of them. It also turns off the carry-over and the line count
    // that goes with it.
    f->cbNeplaceniIspisiSamoUkupnoZaPP->click();
    EXPECT_TRUE(f->rbNeplaceni->isChecked());
    EXPECT_TRUE(f->rbNeplaceniSvi->isChecked());
    EXPECT_FALSE(f->cbZaPrijenos->isChecked());
    EXPECT_FALSE(f->edtIspisPortretBrojStavki->isEnabled());
    // Ticking the additional condition selects its first kind, so it is not left without one.
    f->cbNeplaceniDodatno->click();
    EXPECT_TRUE(f->rbNeplaceniDodatnoBrojNeplacenih->isChecked());
    f->rbSvi->click();
    // Radio buttons in a group normally keep one checked, so the form itself has to bring these
    // back to none when the criterion returns to Svi.
    EXPECT_FALSE(f->rbNeplaceniSvi->isChecked());
    EXPECT_FALSE(f->cbNeplaceniDodatno->isChecked());
    EXPECT_FALSE(f->rbNeplaceniDodatnoBrojNeplacenih->isChecked());
    EXPECT_FALSE(f->cbNeplaceniIspisiSamoUkupnoZaPP->isChecked());
    EXPECT_TRUE(f->cbZaPrijenos->isChecked());
    EXPECT_TRUE(f->edtIspisPortretBrojStavki->isEnabled());
    EXPECT_TRUE(f->pnlDatoteka->isEnabled());
    // Nothing has been printed from this form yet, so there is no file to copy.
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
}

TEST_F(ProvjereURA, APeriodAcrossTheChangeOfCurrencyIsRefused) {
    const QString hr = partner("Dobavljač", suite().hr, "69435151530");
    const QString racunStavka =
        racun({2023, 1, 3}, suite().uraHR, hr, "R-1",
              {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    const struct {
        const char* slucaj;
        // The underscore is needed because do is a C++ keyword.
        QDate od, do_;
        std::function<void(Forma*)> postavi;
        QString prvi, drugi; // the two ends the message names
    } slucajevi[] = {
        {"the period", {2022, 12, 1}, {2023, 1, 31}, [](Forma*) {}, "01.12.2022", "31.01.2023"},
        {"the due-date period",
         {2023, 1, 1},
         {2023, 1, 31},
         [](Forma* f) {
             // The main period lies wholly in 2023, so only the due dates, 15 December 2022 to 15
             // February 2023, cross the change on 1 January 2023. The message must then name the
             // due dates and not the period.
             f->rbNeplaceniOdDoDatuma->click();
             f->dtpOdDatumaValute->SetDate(QDate(2022, 12, 15));
             f->dtpDoDatumaValute->SetDate(QDate(2023, 2, 15));
         },
         "15.12.2022",
         "15.02.2023"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        auto* f = forma(s.od, s.do_);
        // With the file ticked, the first case, 1 December 2022 to 31 January 2023, also breaks
        // the rule of one calendar year. The single dialog is the one on currency, so that check
        // comes first.
        f->cbFormirajXmlDatoteku->click();
        s.postavi(f);
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        const QString poruka = dialogs.lastText();
        EXPECT_TRUE(poruka.startsWith(
            "POZOR!\r\n\r\nU traženom periodu datuma valuta nije ista.\r\n- na datum " + s.prvi))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.contains("- na datum " + s.drugi)) << poruka.toStdString();
        EXPECT_TRUE(poruka.contains("Podesite datume da budu u periodu iste valute:\r\n- za Kune do datuma "
                                    "31.12.2022"))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.contains("- za Eure od datuma 01.01.2023")) << poruka.toStdString();
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
        EXPECT_EQ(rbr(racunStavka), "NULL");
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
}

TEST_F(ProvjereURA, OpeningTheFormTakesTheEntitysAndTheUsersSettings) {
    // The folder is stored without a closing slash; the form is expected to add it to XmlPutanja.
    const QString mapa = program.path() + "/eporezna";
    QDir().mkpath(mapa);
    db().Execute("UPDATE RadneOrganizacije SET EPoreznaSufiksNazivaObrazaca = '_Lipa', "
                 "EPoreznaPutanjaDoObrazaca = " +
                 lit(mapa) +
                 ", KnjigovodstvoVodiServis = 1, NazivKnjigovodstvenogServisa = 'Brojka d.o.o.' WHERE ID = " +
                 lit(ro));
    // Today is read once, so all values derived from it in the table agree with one another.
    const QDate danas = QDate::currentDate();
    // The to-date is the earlier of today and the end of the display period, valuta is the day
    // after it, and odValute is 1 January of valuta's year. An end on 31 December 2025 gives
    // valuta 1 January 2026, and so odValute 1 January 2026 and not 2025. Cash-basis VAT,
    // naplacene 1, opens the form on the paid invoices with the analysis over all books off.
    const struct {
        const char* slucaj;
        QDate prikazOd, prikazDo;
        int naplacene;
        QDate doDatuma, valuta, odValute;
        bool placeni;
    } slucajevi[] = {
        {"today inside the display period",
         {danas.year(), 1, 1},
         {danas.year(), 12, 31},
         0,
         danas,
         danas.addDays(1),
         {danas.addDays(1).year(), 1, 1},
         false},
        {"today after the display period, cash-basis VAT",
         {2026, 1, 1},
         {2026, 3, 31},
         1,
         {2026, 3, 31},
         {2026, 4, 1},
         {2026, 1, 1},
         true},
        {"a period ending on 31 December",
         {2025, 1, 1},
         {2025, 12, 31},
         0,
         {2025, 12, 31},
         {2026, 1, 1},
         {2026, 1, 1},
         false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        // The bookkeeper's display period, saved by him in his ledger settings' window.
        {
            // The window lives only in this block, so it is gone before the form under test opens.
            ledger::TfrmFinancijskoPostavke postavke(nullptr, korisnik, ledger::Financijsko());
            postavke.findChild<QDateEdit*>("PrikazOdDatuma")->setDate(s.prikazOd);
            postavke.findChild<QDateEdit*>("PrikazDoDatuma")->setDate(s.prikazDo);
            postavke.btnPotvrdiClick();
            // If the settings were not saved, the form would open with other dates and the checks
            // below would fail for the wrong reason.
            ASSERT_EQ(postavke.result(), QDialog::Accepted) << dialogs.lastText().toStdString();
        }
        db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = " +
                     QString::number(s.naplacene) + " WHERE ID = " + lit(ro));
        // The form is opened by hand and not with forma(), which is given a period: here the dates
        // the form sets by itself are the thing tested. It is created only after the settings and
        // the VAT flag are written, because it takes them while opening.
        auto* f = new Forma(nullptr);
        prozori.emplace_back(f);
        f->RunCreate();
        f->show();
        EXPECT_EQ(f->pcOpcije->currentWidget(), f->tsOsnovno);
        EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), s.prikazOd);
        EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), s.doDatuma);
        EXPECT_EQ(f->dtpDoDatumaValute1->Date().toDate(), s.valuta);
        EXPECT_EQ(f->dtpDoDatumaValute->Date().toDate(), s.valuta);
        EXPECT_EQ(f->dtpOdDatumaValute->Date().toDate(), s.odValute);
        EXPECT_EQ(f->rbPlaceni->isChecked(), s.placeni);
        EXPECT_EQ(f->rbSvi->isChecked(), !s.placeni);
        EXPECT_EQ(f->cbAnalizaPoSvimKnjigama->isChecked(), !s.placeni);
        EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacURAFinancijsko_Lipa");
        EXPECT_EQ(f->edtDatotekaEXT->text(), "xml");
        EXPECT_FALSE(f->edtDatotekaEXT->isEnabled());
        // XmlPutanja is a static member, shared by all forms of the type, so it is read through
        // the class.
        EXPECT_EQ(Forma::XmlPutanja, mapa + "/");
        EXPECT_EQ(f->edtObrazacSastavioIme->text(), "Ana");
        EXPECT_EQ(f->edtObrazacSastavioPrezime->text(), "Horvat");
        // isHidden() tells whether the group itself was hidden. isVisible() would also be false
        // for a group that merely lies on a tab not in front.
        EXPECT_TRUE(f->gbFizickaOsoba->isHidden());
        EXPECT_FALSE(f->gbKnjigovodstvoVodiServis->isHidden());
        EXPECT_EQ(f->edtIzvjesceSastavioServis_Naziv->text(), "Brojka d.o.o.");
        EXPECT_TRUE(f->rbKnjigaSve->isChecked());
        EXPECT_TRUE(f->rbDokumentSvi->isChecked());
        EXPECT_TRUE(f->rbSortPoRednomBrojuIzKnjigeURA->isChecked());
        EXPECT_TRUE(f->rbRedniBrojIzKnjizenja->isChecked());
        // The defaults pass the form's own checks: 5 lies within 1 to 32000, and 1.000,00 is
        // written as the message on a wrong amount asks.
        EXPECT_EQ(f->edtBrojNeplacenih->text(), "5");
        EXPECT_EQ(f->edtUkupniIznos->text(), "1.000,00");
        EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "54");
        EXPECT_EQ(f->edtIspisPejzazBrojStavki->text(), "24");
        EXPECT_TRUE(f->rbIspisPortret->isChecked());
        EXPECT_TRUE(f->cbZaPrijenos->isChecked());
        EXPECT_TRUE(f->cbIspisKolonaPoreza->isChecked());
        EXPECT_FALSE(f->cbUkupnoZaPP->isChecked());
        EXPECT_TRUE(f->rbUkupnoZaPPsaStavkama->isChecked());
        EXPECT_FALSE(f->cbFormirajXmlDatoteku->isChecked());
        EXPECT_FALSE(f->cbOdDoDatumaIzdavanja->isChecked());
        EXPECT_EQ(f->dtpOdDatumaIzdavanja->Text(), "23.08.2006.");
        EXPECT_FALSE(f->sqlTextPrikazi);
    }
}
