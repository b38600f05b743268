// Supplier orders offscreen as a program user with the purchasing rights: an order written on its
// form, printed for the supplier (codes and quantities, no prices) and, once closed, turned into
// a sales document for a buyer, one item per ordered item in the same goods and quantities; an
// open order refused, and a sales document whose item the price lists refuse leaves nothing.
#include "framework/Upit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "goods/nabava/GeneriranjeDokumentaProdaje.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaProdaje.h"
#include "goods/nabava/TfrmNabavaNarudzbenicaDobavljacu.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace {

using goods::nabava::TfrmNabavaNarudzbenicaDobavljacu;

class NarudzbenicaDobavljacu : public SkladisniDokumentFixture {
protected:
    QString narudzbenice, racuni, kupac, djelatnik, nacin;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        db().Execute("DELETE FROM NabavaPostavke");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(pj) +
                     " WHERE ID = " + lit(ro));
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1, Mjesto = 'Zagreb', UlicaIBroj = "
                     "'Ilica 1' WHERE ID = " +
                     lit(pj));
        narudzbenice = isporucenaVrsta("Narudžbenica dobavljaču", "ND", "Narudžbenice dobavljaču");
        racuni = isporucenaVrsta("Računi", "R", "Računi");
        // The storekeeper's purchasing period, this year, typed into his purchasing settings.
        ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(QDate::currentDate().year(), 1, 1),
                                        QDate(QDate::currentDate().year(), 12, 31)));
        db().Execute(
            "UPDATE PoslovniPartneri SET EMail = 'narudzbe@dobavljac.hr', Adresa = 'Savska 5' WHERE ID = " +
            lit(partner));
        kupac = skladisniId("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac j.d.o.o.')");
        djelatnik = skladisniId("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana')");
        // The shipped payment method (the administration's code list).
        nacin = "{" +
                db().ExecuteScalar("SELECT ID FROM FakturiranjeNaciniPlacanja WHERE Oznaka = 'T'")
                    .toString()
                    .toUpper() +
                "}";
    }
    TfrmNabavaNarudzbenicaDobavljacu* narudzba() {
        return qobject_cast<TfrmNabavaNarudzbenicaDobavljacu*>(forma.data());
    }
    void otvoriNarudzbenicu() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs args;
        args.Modul = "Nabava";
        args.VrijednostFiltera = QString::fromUtf8("Narudžbenica dobavljaču");
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmNabavaNarudzbenicaDobavljacu", nullptr, args));
        ASSERT_TRUE(narudzba());
        forma->show();
        QApplication::setActiveWindow(forma);
    }
    QString izvjestaj() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        return f.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(f.readAll()) : QString();
    }
    // An order of two goods, saved with its items.
    void narudzbaDvijuRoba() {
        otvoriNarudzbenicu();
        novoZaglavlje();
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        tipka(Qt::Key_Plus);
        // A kind without direction marks, as the initial data has it: the typed quantity is the
        // ordered (input) quantity.
        EXPECT_EQ(forma->dbeKolicina->DataField(), "UlaznaKolicina");
        postavi(s("RobaID"), roba[0]);
        postavi(s("UlaznaKolicina"), 12);
        postavi(s("Opis"), "prva isporuka\ndruga isporuka");
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        tipka(Qt::Key_Plus);
        postavi(s("RobaID"), roba[2]);
        postavi(s("UlaznaKolicina"), 2.5);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
};

TEST_F(NarudzbenicaDobavljacu, AnOrderIsPrintedForTheSupplierAndOnceClosedBecomesASalesDocument) {
    seam.allowUnscriptedNotices(true);
    narudzbaDvijuRoba();
    EXPECT_EQ(forma->Caption(),
              QString::fromUtf8("Nabava - Narudžbenica dobavljaču: Narudžbenica dobavljaču"));
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    EXPECT_FALSE(forma->mnuKnjiziUFinancijsko->isEnabled());
    // Leaving the date of the header being edited moves the delivery date with it.
    forma->btnZaglavljaClick();
    const QDate prvi(QDate::currentDate().year(), 1, 2);
    framework::Guard([&] { forma->qZaglavlja->Edit(); });
    forma->meDatum->setText(prvi.toString("dd.MM.yyyy."));
    forma->meDatum->exited();
    EXPECT_EQ(z("DatumDopreme").AsDateTime().date(), prvi);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT to_char(DatumDopreme, 'YYYY-MM-DD') FROM FakturiranjeZaglavlja"),
              prvi.toString(Qt::ISODate));
    forma->btnStavkeClick();

    // Printed: unit, supplier, number, goods codes and quantities to three decimals; no price.
    forma->btnPregled->click();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    const QString html = izvjestaj();
    for (const char* dio : {"Nabava - Narudžbenica dobavljaču", "<h1>Nabava: Narudžbenica dobavljaču</h1>",
                            "Poslovni partner:", "Dobavljač d.d.", "Savska 5", "VP Veleprodaja",
                            "Zagreb, Ilica 1", "Naziv artikla / usluge", "Vijak M8", "<b>100</b>", "12,000",
                            "Brtva", "2,500", "prva isporuka<br>druga isporuka", "M.P.", "Djelatnik:"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
    EXPECT_FALSE(html.contains(QString::fromUtf8("Cijena")));
    EXPECT_FALSE(html.contains(QString::fromUtf8("Matica M8")));

    // An open order is not turned into anything.
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Da bi obavili ovu obradu status dokumenta mora biti zaključen"));

    // Closed, then the sales document for the buyer, chosen in the dialog as the user does.
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
    const QString datum = QDate::currentDate().toString("dd.MM.yyyy");
    const QString valuta = QDate::currentDate().addDays(15).toString("dd.MM.yyyy");
    seam.onShownDialog([&](QDialog& d) {
        auto* g = qobject_cast<goods::nabava::TfrmNabavaGeneriranjeDokumentaProdaje*>(&d);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->windowTitle(), QString::fromUtf8("Nabava - Generiranje dokumenta prodaje"));
        EXPECT_EQ(g->dtpDatumValute->text(), valuta + ".");
        // Nothing happens without the buyer.
        g->btnPrikazi->click();
        EXPECT_TRUE(g->NoviDokumentID.isEmpty());
        g->qParametri->Edit();
        g->qParametri->FieldByName("PoslovnaJedinicaID").SetAsString(pj);
        g->qParametri->FieldByName("DokumentID").SetAsString(racuni);
        g->qParametri->FieldByName("PoslovniPartnerID").SetAsString(kupac);
        g->qParametri->FieldByName("FakturiraID").SetAsString(djelatnik);
        g->qParametri->FieldByName("NacinPlacanjaID").SetAsString(nacin);
        for (framework::TKWLookupEdit* e :
             {g->lePoslovnaJedinica, g->leDokument, g->lePoslovniPartner, g->leFakturira, g->leNacinPlacanja})
            e->PrikaziPolje();
        g->btnPrikazi->click();
    });
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta izlaza je obavljeno."));
    // One sales document for the buyer, dated today with its due date 15 days on, and the goods
    // and quantities of the order numbered 1 and 2.
    EXPECT_EQ(
        tekst(
            "SELECT count(*) || '|' || min(p.Naziv1) || '|' || to_char(min(z.Datum), 'DD.MM.YYYY') || '|' || "
            "to_char(min(z.Valuta), 'DD.MM.YYYY') FROM FakturiranjeZaglavlja z JOIN PoslovniPartneri p ON "
            "p.ID = z.PoslovniPartnerID WHERE z.DokumentFakturiranjaID = " +
            lit(racuni)),
        QString::fromUtf8("1|Kupac j.d.o.o.|") + datum + "|" + valuta);
    EXPECT_EQ(
        tekst("SELECT string_agg(s.RedniBroj || ':' || r.Naziv || ':' || s.IzlaznaKolicina::numeric(19, 3), "
              "',' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
              "s.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE z.DokumentFakturiranjaID = " +
              lit(racuni)),
        "1:Vijak M8:12.000,2:Brtva:2.500");
}

// A sales document whose second item cannot be priced is not left half-made: the header and the
// first item go with it.
TEST_F(NarudzbenicaDobavljacu, ASalesDocumentWithARefusedItemLeavesNothing) {
    seam.allowUnscriptedNotices(true);
    goods::nabava::NoviDokumentProdaje d;
    d.RadnaOrganizacijaID = ro;
    d.PoslovnaJedinicaID = pj;
    d.DokumentID = racuni;
    d.PoslovniPartnerID = kupac;
    d.FakturiraID = djelatnik;
    d.NacinPlacanjaID = nacin;
    d.Datum = QDateTime(QDate::currentDate(), QTime(0, 0));
    d.Valuta = d.Datum.addDays(15);
    QList<goods::nabava::IzvornaStavka> stavke{{roba[0], 3, 0, {}}, {"nije-roba", 1, 0, {}}};
    EXPECT_TRUE(goods::nabava::GeneriranjeDokumentaProdaje(*veza).Generiraj(d, stavke).isEmpty());
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(racuni)),
        "0");
    EXPECT_EQ(brojStavki(), 0);
    // The same with only the good item is made.
    stavke.removeLast();
    EXPECT_FALSE(goods::nabava::GeneriranjeDokumentaProdaje(*veza).Generiraj(d, stavke).isEmpty());
    EXPECT_EQ(brojStavki(), 1);
}

// A user who has not yet set his purchasing period, with no settings row or with the empty row the
// settings window stores at once: the window opens with an empty list, and a new order is refused
// for its date, nothing written.
TEST_F(NarudzbenicaDobavljacu, WithoutAPurchasingPeriodTheWindowOpensAndRefusesTheDate) {
    seam.allowUnscriptedNotices(true);
    const struct {
        const char* slucaj;
        bool red; // the row kept, its period emptied in the settings window
    } slucajevi[] = {
        {"the empty row", true},
        {"no settings row", false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (c.red)
            ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(), QDate()));
        else
            db().Execute("DELETE FROM NabavaPostavke");
        const int prije = seam.shown().size();
        otvoriNarudzbenicu();
        ASSERT_TRUE(forma->qZaglavlja->Active());
        EXPECT_TRUE(forma->qZaglavlja->IsEmpty());
        ASSERT_EQ(seam.shown().size(), prije) << seam.lastText().toStdString();
        novoZaglavlje();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Datum je izvan perioda."));
        EXPECT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "0");
        framework::Guard([&] { forma->qZaglavlja->Cancel(); });
        delete forma.data();
    }
}

// Orders stay open across periods: an order of this year is listed while the user's purchasing
// period is last year's.
TEST_F(NarudzbenicaDobavljacu, TheOrderListIsNotKeptToThePurchasingPeriod) {
    seam.allowUnscriptedNotices(true);
    narudzbaDvijuRoba();
    const QString id = z("ID").AsString();
    delete forma.data();
    const int lani = QDate::currentDate().year() - 1;
    ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(lani, 1, 1), QDate(lani, 12, 31)));
    otvoriNarudzbenicu();
    ASSERT_TRUE(forma->qZaglavlja->Active());
    EXPECT_EQ(forma->qZaglavlja->RecordCount(), 1);
    EXPECT_TRUE(forma->qZaglavlja->Locate("ID", id));
}

// Without a kind of the class the window says so and closes.
TEST_F(NarudzbenicaDobavljacu, WithoutAKindOfTheClassTheWindowClosesWithItsMessage) {
    seam.allowUnscriptedNotices(true);
    // The administrator removed both kinds the class ships with (the order and the inquiry).
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FakturiranjeDokumenti WHERE KlasaID = (SELECT "
                                           "KlasaID FROM FakturiranjeDokumenti WHERE ID = " +
                                           lit(narudzbenice) + ")");
    otvoriNarudzbenicu();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8(
                  "Prvo morate definirati dokumente za klasu dokumenata \"Narudžbenice dobavljaču\"."));
}

} // namespace
