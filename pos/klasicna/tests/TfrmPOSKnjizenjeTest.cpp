// The classic sale screen driven offscreen like a cashier: goods found by the search box, a
// quantity and a receipt discount, and the receipt handed to the payment dialog; what the
// register row must hold before the screen opens; what stays of a receipt when it closes.
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/klasicna/RegistracijaKlasicne.h"

#include "framework/ShellHooks.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "funkcije/Tablice.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using postest::g;
using postest::id;

class KlasicniZaslon : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    testsupport::ScriptedDialogs dijalozi;
    pos::NaziviTempTablica t = pos::NaziviTempTablica::novi(3, pos::VrstaEkrana::Klasicni);

    void SetUp() override {
        pos::uslugeProdaje().PravoKorisnika = [](const QString&) { return true; };
        postest::postaviStartZaslona(b);
        c.Execute("UPDATE POSBlagajnaBlagajne SET PoslovnaJedinicaID = " + g(b.pj) +
                  ", DefDokumentFakturiranjaID = " + g(b.dok) + " WHERE ID = " + g(b.blagajna));
        roba("Kava s mlijekom", 1.60, 25, "101");
        roba("Sok od naranče", 2.99, 13, "102");
        dijalozi.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        c.Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = NULL");
        c.Execute("DELETE FROM FakturiranjeRoba");
        c.Execute("DELETE FROM FisKatalog");
        pos::uslugeProdaje().PravoKorisnika = nullptr;
        pos::uslugeKlasicneProdaje().OtvoriNacinPlacanja = nullptr;
        framework::shellHooks().connMain = nullptr;
        postest::ocistiStartZaslona();
    }
    QString roba(const QString& naziv, double bruto, int stopa, const QString& oznaka) {
        return id(c, "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID, CijenaEuro, "
                     "CijenaSPDVEuro) VALUES ('" +
                         naziv + "', '" + oznaka + "', " + g(b.pdv[stopa]) + ", " +
                         QString::number(bruto / (1 + stopa / 100.0), 'f', 4) + ", " +
                         QString::number(bruto, 'f', 2) + ")");
    }
    std::unique_ptr<pos::TfrmPOSKnjizenje> otvori(int blagajna = 3) {
        pos::PokretanjeProdaje p;
        p.DefaultPOSBlagajna = blagajna;
        p.RadnaOrganizacijaID = b.ro;
        p.DefaultFakturiraDjelatnikID = b.djelatnik;
        p.DefaultPOSDatum = b.datum;
        p.korisnik = "Ana";
        if (blagajna == 3)
            postest::potvrdiSmjenu(dijalozi, b);
        auto f = std::make_unique<pos::TfrmPOSKnjizenje>(nullptr, c, p, 0, false, t.Zaglavlja, true);
        f->RunCreate();
        f->show();
        QApplication::processEvents();
        return f;
    }
    static void trazi(pos::TfrmPOSKnjizenje& f, const QString& tekst) {
        f.edtRoba->setText(tekst);
        QTest::keyClick(f.edtRoba, Qt::Key_Return);
    }
    void broj(const QString& naslov, const QString& vrijednost) {
        dijalozi.onDialog([naslov, vrijednost](QDialog& d) {
            auto* unos = dynamic_cast<framework::TfrmPorukaInputBroj*>(&d);
            EXPECT_TRUE(unos);
            if (!unos)
                return int(QDialog::Rejected);
            EXPECT_EQ(d.windowTitle(), naslov);
            unos->edtPoruka->setText(vrijednost);
            return int(QDialog::Accepted);
        });
    }
    QStringList iznosi(pos::TfrmPOSKnjizenje& f) {
        QStringList out;
        for (int i = 0; i < f.grdRacun->rowCount(); ++i)
            out << f.grdRacun->item(i, 0)->text() + ": " + f.grdRacun->item(i, 4)->text();
        return out;
    }
};

TEST_F(KlasicniZaslon, ASaleFromTheSearchBoxToThePaymentDialog) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->windowTitle(), "POS Izdavanje računa");
    trazi(*f, "101");     // by the goods' mark
    trazi(*f, "naranče"); // by a part of the name
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,60", "Sok od naranče: 2,99"}));
    broj("POS - Unos", "2");
    f->btnUnosKolicine->click();
    // 1,60 + 2 x 2,99 = 7,58.
    EXPECT_EQ(f->dbeUkupanIznos->text(), "7,58");
    broj("UNOS POPUSTA NA RAČUN", "10");
    EXPECT_TRUE(f->UnosPopustaNaRacun(1));
    // 10 % off each: 1,60 -> 1,44; 2,99 -> 2,691, to the cent 2,69, twice 5,38; together 6,82.
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,44", "Sok od naranče: 5,38"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "6,82");

    // F12 hands the receipt to the payment dialog of the till.
    framework::shellHooks().connMain = &c;
    pos::PostaviUslugeKlasicneProdaje();
    bool naplata = false;
    dijalozi.onDialog([&](QDialog& d) {
        auto* p = dynamic_cast<pos::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d);
        EXPECT_TRUE(p) << d.windowTitle().toStdString();
        if (p) {
            naplata = true;
            EXPECT_TRUE(p->labUkupno->text().contains("6,82")) << p->labUkupno->text().toStdString();
        }
        return int(QDialog::Rejected);
    });
    int f12 = Qt::Key_F12;
    f->FormKeyUp(f12, Qt::NoModifier);
    EXPECT_TRUE(naplata);
    EXPECT_EQ(f->grdRacun->rowCount(), 2) << "a receipt not paid stays on the screen";
}

// Without a discount nothing else writes the header's total: F12 writes it, and the payment
// dialog opens at the receipt's amount (before the fix at 0,00).
TEST_F(KlasicniZaslon, PaymentDialogOpensAtTheReceiptsTotalWithoutADiscount) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    trazi(*f, "102");
    // 1,60 + 2,99 = 4,59.
    EXPECT_EQ(f->dbeUkupanIznos->text(), "4,59");
    framework::shellHooks().connMain = &c;
    pos::PostaviUslugeKlasicneProdaje();
    QString ukupno, gotovina;
    dijalozi.onDialog([&](QDialog& d) {
        if (auto* p = dynamic_cast<pos::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d)) {
            ukupno = p->labUkupanIznos->text();
            gotovina = p->labUkupno->text();
        }
        return int(QDialog::Rejected);
    });
    int f12 = Qt::Key_F12;
    f->FormKeyUp(f12, Qt::NoModifier);
    EXPECT_EQ(ukupno, "4,59");
    EXPECT_EQ(gotovina, "4,59");
    EXPECT_DOUBLE_EQ(
        c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + f->tablice().Zaglavlja + " WHERE Pozicija = 0")
            .toDouble(),
        4.59);
}

TEST_F(KlasicniZaslon, DeletingAnItemAsksAndCancellingEmptiesTheReceipt) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    trazi(*f, "101");
    trazi(*f, "102");
    dijalozi.answer(QMessageBox::No, "Želite obrisati izabranu stavku?\r\n\r\n[Sok od naranče]");
    f->btnObrisi->click();
    EXPECT_EQ(f->grdRacun->rowCount(), 2);
    dijalozi.answer(QMessageBox::Yes, "[Sok od naranče]");
    f->btnObrisi->click();
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,60"}));
    dijalozi.answer(QMessageBox::Yes, "Ana - želite li odustati\r\ni poništiti sve upisane stavke?");
    f->btnPonistiSveStavke->click();
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "0,00");
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

TEST_F(KlasicniZaslon, AReceiptWithItemsOutlivesItsScreenAnEmptyOneLeavesNoTables) {
    {
        auto f = otvori();
        trazi(*f, "101");
        f->close();
    }
    EXPECT_TRUE(funkcije::TablicaPostoji(c, t.Stavke))
        << "the interrupted receipt waits for the next opening";
    dijalozi.answer(QMessageBox::Yes, "poništiti sve upisane stavke");
    {
        auto f = otvori();
        f->btnPonistiSveStavke->click();
        f->close();
    }
    EXPECT_FALSE(funkcije::TablicaPostoji(c, t.Zaglavlja));
    EXPECT_FALSE(funkcije::TablicaPostoji(c, t.Stavke));
}

TEST_F(KlasicniZaslon, PlantProtectionGoodsWaitForTheBuyersValidation) {
    c.Execute("UPDATE RadneOrganizacije SET OpasneKemikalije = 1 WHERE ID = " + g(b.ro));
    const QString katalog = id(c, "INSERT INTO FisKatalog (SzbID, KodUporabe) VALUES ('77', '2')");
    const QString sredstvo = roba("Fungicid", 12.50, 25, "301");
    c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = " + g(katalog) + " WHERE ID = " + g(sredstvo));
    auto f = otvori();
    trazi(*f, "301");
    EXPECT_EQ(dijalozi.lastText(), "Roba zahtijeva fitosanitarnu verifikaciju a kupac nije verificiran.");
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    c.Execute("UPDATE RadneOrganizacije SET OpasneKemikalije = 0 WHERE ID = " + g(b.ro));
}

TEST(KlasicniZaslonBlagajna, TheRegisterRowMustNameItsUnitAndDocuments) {
    const QString pj = "{7C3D0000-0000-4000-8000-000000000001}";
    const QString dok = "{7C3D0000-0000-4000-8000-000000000002}";
    const QString kredit = "{7C3D0000-0000-4000-8000-000000000003}";
    const struct {
        const char* naziv;
        bool nadena;
        int oznaka;
        QString pj, dok, kredit, greska;
    } slucajevi[] = {
        {"number 0", false, 0, {}, {}, {}, "U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n"},
        {"negative",
         false,
         -2,
         {},
         {},
         {},
         "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = -2\r\n"},
        {"no row",
         false,
         12,
         {},
         {},
         {},
         "U matičnim podacima nije definirana POS blagajna s oznakom 12.\r\n"},
        {"no unit",
         true,
         3,
         {},
         dok,
         {},
         "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n"},
        {"neither: only the document",
         true,
         3,
         {},
         {},
         {},
         "U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n"},
        {"same documents", true, 3, pj, dok, dok.toLower(),
         "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na dokument i Na "
         "kredit "
         "ne mogu biti iste.\r\n"},
        {"complete", true, 3, pj, dok, kredit, {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::GreskaBlagajneKlasicneProdaje(s.nadena, s.oznaka, s.pj, s.dok, s.kredit), s.greska)
            << s.naziv;
}

} // namespace
