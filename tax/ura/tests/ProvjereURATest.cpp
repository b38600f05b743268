// The checks of a print of the received-invoice book: each refuses its case with its message,
// before anything is fetched, numbered or written, and leaves the button usable.
#include "KnjigaURAFixture.h"

#include <functional>

using namespace uratest;

namespace {

class ProvjereURA : public KnjigaURA {};

} // namespace

TEST_F(ProvjereURA, EachCheckRefusesItsCaseWithItsMessage) {
    const QString hr = partner("Dobavljač", suite().hr, "69435151530");
    const QString racunStavka =
        racun({2026, 4, 3}, suite().uraHR, hr, "R-1",
              {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    db().Execute("UPDATE RadneOrganizacije SET KnjigovodstvoVodiServis = 1 WHERE ID = " + lit(ro));
    const QString uvjeti =
        "Kada je izabrano formiranje XML datoteke\r\na nije označen obračun PDV-a prema naplaćenim "
        "naknadama,\r\nmoraju biti izabrane ove opcije:\r\n\r\n";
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
             f->rbNeplaceniOdDoDatuma->click();
             f->dtpDoDatumaValute->SetDate(QVariant());
         },
         "Period datuma valute nije ispravno upisan."},
        {"one book, none named", [](Forma* f) { f->rbKnjigaJedna->click(); }, "Niste odabrali Knjigu."},
        {"one document kind, none named", [](Forma* f) { f->rbDokumentJedan->click(); },
         "Niste odabrali Dokument."},
        {"the file with paid invoices in date order",
         [](Forma* f) {
             f->cbFormirajXmlDatoteku->click();
             f->rbPlaceni->click();
             f->rbSortPoDatumu->click();
         },
         uvjeti + "- u sekciji Kriterij mora biti označeno Svi\r\n- u sekciji Osnovno mora biti označeno Po "
                  "rednom "
                  "broju iz Knjige URA\r\n"},
        {"the service's name with a person",
         [](Forma* f) {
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
             f->cbFormirajXmlDatoteku->click();
             f->edtIzvjesceSastavioServis_Ime->setText("Iva");
         },
         "Kada knjigovodstvo vodi servis morate upisati ili Naziv servisa ili Ime i prezime fizičke osobe."},
        {"the file over two years",
         [](Forma* f) {
             f->cbFormirajXmlDatoteku->click();
             f->edtIzvjesceSastavioServis_Naziv->setText("Servis d.o.o.");
             f->dtpOdDatuma->SetDate(QDate(2025, 12, 1));
         },
         "Ako formirate XML datoteku morate izabrati datume u istoj kalendarskoj godini."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        auto* f = forma({2026, 4, 1}, {2026, 6, 30});
        s.postavi(f);
        QFile::remove(framework::reportEnvironment().reportFile(false));
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText(), s.poruka);
        EXPECT_FALSE(QFile::exists(framework::reportEnvironment().reportFile(false)));
        EXPECT_EQ(rbr(racunStavka), "NULL");
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
}

TEST_F(ProvjereURA, TheOptionsFollowEachOther) {
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    // Not on cash-basis VAT: "Svi" with the analysis over all books.
    EXPECT_TRUE(f->rbSvi->isChecked());
    EXPECT_TRUE(f->cbAnalizaPoSvimKnjigama->isChecked());
    f->cbNeplaceniIspisiSamoUkupnoZaPP->click();
    EXPECT_TRUE(f->rbNeplaceni->isChecked());
    EXPECT_TRUE(f->rbNeplaceniSvi->isChecked());
    EXPECT_FALSE(f->cbZaPrijenos->isChecked());
    EXPECT_FALSE(f->edtIspisPortretBrojStavki->isEnabled());
    f->cbNeplaceniDodatno->click();
    EXPECT_TRUE(f->rbNeplaceniDodatnoBrojNeplacenih->isChecked());
    f->rbSvi->click();
    EXPECT_FALSE(f->rbNeplaceniSvi->isChecked());
    EXPECT_FALSE(f->cbNeplaceniDodatno->isChecked());
    EXPECT_FALSE(f->rbNeplaceniDodatnoBrojNeplacenih->isChecked());
    EXPECT_FALSE(f->cbNeplaceniIspisiSamoUkupnoZaPP->isChecked());
    EXPECT_TRUE(f->cbZaPrijenos->isChecked());
    EXPECT_TRUE(f->edtIspisPortretBrojStavki->isEnabled());
    EXPECT_TRUE(f->pnlDatoteka->isEnabled());
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
}
