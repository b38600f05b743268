// The work-order till driven offscreen: opened on a new work order, a product and two goods
// found by their codes, a serial number entered, closed with "&Ispiši" on the receipt printer,
// and the till restarted for the next work order.
#include "pos/radninalozi/TfrmPOSKnjizenjeRadniNalozi.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "pos/radninalozi/TabliceRadnogNaloga.h"
#include "pos/radninalozi/TfrmPOSKnjizenjeRadniNaloziNacinPlacanja.h"
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"

#include "framework/ShellHooks.h"
#include "framework/TfrmTrazenje.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "shell/RawPrint.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using postest::g;

// Sets up all that the form needs to run without a person or a device: the till's documents, a
// price list, goods with marks, module rights, a report folder and a file in place of the receipt
// printer. The temporary folder is removed together with the fixture object.
class RadniNalogZaslon : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QTemporaryDir program;
    QString pisac;

    void SetUp() override {
        // The window title is expected to show number 1, and work-order tables left open by an
        // earlier run could push that number up.
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_rn_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        const QString razduzenje =
            postest::id(testsupport::vlasnikVeze(c),
                        "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Razduženje radnog naloga')");
        const QString zaduzenje =
            postest::id(testsupport::vlasnikVeze(c),
                        "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Zaduženje radnog naloga')");
        // The work-order till's documents as the administrator sets them in the tills' register.
        EXPECT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna,
                                                           {{"PoslovnaJedinicaID", b.pj},
                                                            {"DefDokumentFakturiranjaID", razduzenje},
                                                            {"DefDokRazduzenjaRadnogNalogaID", razduzenje},
                                                            {"DefDokZaduzenjaRadnogNalogaID", zaduzenje}},
                                                           b.ro));
        postest::izmijeniSubjektURegistru(
            b.ro, {{"Adresa", "Ilica 1"}, {"Mjesto", "Zagreb"}, {"PorezniBroj", "12345678903"}});
        // Lines go before the headers they point to. With the old price lists gone, the list
        // created below is the one the form can take its prices from.
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke");
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
        // The shipped euro, the home currency from 2023.
        const QString euro = postest::sifra(c, "Valute", "TroslovnaOznaka = 'EUR'");
        // The exchange-rate row is added just when the euro has none, so repeated runs on the same
        // database do not pile up overlapping periods.
        if (c.ExecuteScalar("SELECT count(*) FROM ValuteTecajevi WHERE ValutaID = " + g(euro)).toInt() == 0)
            testsupport::vlasnikVeze(c).Execute(
                "INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + g(euro) +
                ", '2023-01-01', '2099-12-31')");
        const QString cjenik =
            postest::id(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, ValutaID, "
                           "Vazeci, Datum) VALUES (" +
                               g(b.ro) + ", " + g(b.pj) + ", " + g(euro) + ", 1, '2026-01-01')");
        // The shipped unit of pieces.
        const QString kom = postest::sifra(c, "FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
        // The marks 101, 102 and 900 are what the test types in, and the last column makes the
        // table a product that can be chosen for the header. All three are inserted as services,
        // so no stock has to be prepared.
        const struct {
            const char* naziv;
            const char* oznaka;
            double cijena;
            int proizvod;
        } roba[] = {{"Vijak M8", "101", 2.50, 0},
                    {"Ljepilo za drvo", "102", 4.00, 0},
                    {"Stol hrastov", "900", 62.50, 1}};
        for (const auto& r : roba) {
            // The call with several texts fills %1 to %4 in one pass, and the separate one puts
            // the integer into %5.
            const QString id = postest::id(c, QString("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, "
                                                      "PorezNaDodanuVrijednostID, JedinicaMjereID, "
                                                      "Proizvod, Usluga) VALUES ('%1', '%2', %3, %4, %5, 1)")
                                                  .arg(r.naziv, r.oznaka, g(b.pdv[25]), g(kom))
                                                  .arg(r.proizvod));
            // Cijena is the price without VAT: 2.50 / 1.25 = 2, 4.00 / 1.25 = 3.2 and 62.50 / 1.25
            // = 50. CijenaSPDV keeps the full price that the form shows.
            c.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                      "CijenaSPDV, Rabat) VALUES (" +
                      g(cjenik) + ", " + g(id) + ", 1, " + QString::number(r.cijena / 1.25) + ", " +
                      QString::number(r.cijena) + ", 0)");
        }
        // Grants every module right, so the form opens without rights being entered for the test
        // user.
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        // The folder is given with its closing slash, and the folder for reports is made under it
        // beforehand.
        env.programFolder = program.path() + "/";
        env.userName = "blagajnik";
        env.connection = &c;
        pisac = program.path() + "/pos58.prn";
        // The printer's name leads to an ordinary file, so the test can read back the bytes sent
        // to the printer.
        shell::PostaviRawPrintere({{"POS58", pisac}});
    }
    // The hooks, the printers and the sales service are shared by the whole process, so they are
    // reset for the tests that follow. The service is set in the test body but cleared here,
    // because TearDown also runs when an ASSERT ends the test early.
    void TearDown() override {
        framework::shellHooks().ProvjeriPravoModula = nullptr;
        shell::PostaviRawPrintere({});
        pos::prodaja::uslugeProdaje().SpremiSmjenuIDatum = nullptr;
    }
};

// One pass through a whole shift step by step. Modal dialogs block the call that opens them, so
// each answer or handler is queued before the action that brings the dialog up.
TEST_F(RadniNalogZaslon, IssuedAtTheTillPrintedAndRestarted) {
    testsupport::ScriptedDialogs dijalozi;
    postest::potvrdiSmjenu(dijalozi, b);
    // Replaces the saving of shift and date with a function that does nothing, so the test leaves
    // no such setting behind.
    pos::prodaja::uslugeProdaje().SpremiSmjenuIDatum = [](int, const QDate&) {};
    pos::radninalozi::PokretanjeRadnogNaloga p;
    p.DefaultPOSBlagajna = 3;
    p.RadnaOrganizacijaID = b.ro;
    p.DefaultFakturiraDjelatnikID = b.djelatnik;
    p.IndexPosPrintera = 0;
    // The form is given the header table's name; the test keeps the whole set in order to look
    // into the same tables directly.
    const pos::prodaja::NaziviTempTablica t = pos::radninalozi::NoviNaziviRadnogNaloga(3);
    auto* z = new pos::radninalozi::TfrmPOSKnjizenjeRadniNalozi(nullptr, c, p, t.Zaglavlja, true);
    z->RunCreate();
    ASSERT_TRUE(z->Pokreni());
    EXPECT_EQ(z->windowTitle(), "POS: 3 Radni nalog: 1");
    EXPECT_FALSE(z->pnlZaglavljeProizvod->isHidden());

    // The product: quantity 1 at its price, then 2 pieces.
    z->leRNProizvodNaziv->setCurrentIndex(z->leRNProizvodNaziv->findText("Stol hrastov"));
    EXPECT_EQ(z->edtRNCijena->text(), "62,50");
    z->edtRNKolicina->setText("2");
    // Setting the text from code does not emit editingFinished, so it is sent by hand. The form
    // then recalculates and writes 2 x 62.50 = 125 into the header.
    emit z->edtRNKolicina->editingFinished();
    EXPECT_DOUBLE_EQ(c.ExecuteScalar("SELECT RNIznos FROM " + t.Zaglavlja).toDouble(), 125);

    // Two goods by their marks; an unknown mark adds nothing.
    z->PotraziRobu("101");
    z->PotraziRobu("102");
    dijalozi.answer(QMessageBox::Ok, "Ne postoji roba s Oznakom: \"777\"");
    z->PotraziRobu("777");
    ASSERT_EQ(z->BrojStavaka(), 2);
    // 2.50 + 4.00, one piece of each. The product's 125 is not part of the items' total.
    EXPECT_EQ(z->labUkupno->text(), "6,50");

    // "&Traži" finds an item by a part of its name; it becomes the current item.
    QPushButton* trazi = nullptr;
    // The button is looked up by its caption among the form's children. The loop variable hides
    // the imported function g inside this loop.
    for (QPushButton* g : z->findChildren<QPushButton*>())
        if (g->text() == QString::fromUtf8("&Traži"))
            trazi = g;
    ASSERT_TRUE(trazi);
    QStringList stupci;
    // Runs while the search dialog is open, inside the click below, so the list captured by
    // reference is still alive. A dialog of another type makes the reference cast throw.
    dijalozi.onShownDialog([&stupci](QDialog& d) {
        auto& t = dynamic_cast<framework::TfrmTrazenje&>(d);
        for (int i = 0; i < t.cmbPodatak->count(); ++i)
            stupci << t.cmbPodatak->itemText(i);
        EXPECT_EQ(t.cmbPodatak->currentText(), "Naziv");
        // Lower case and just the beginning of the name: the search has to find Vijak M8 by a part
        // of it and without regard to case.
        t.edtVrijednost->setText("vijak");
        t.btnPotvrdi->click();
        t.btnZatvori->click();
    });
    trazi->click();
    EXPECT_EQ(stupci, (QStringList{"Rbr", "Naziv", "Oznaka", "JM", QString::fromUtf8("Količina"), "Cijena",
                                   "Popust %", "PDV %", "Iznos"}));
    EXPECT_EQ(z->grdStavke->item(z->grdStavke->currentRow(), 1)->text(), "Vijak M8");
    // The search has left the screws as the current item. The serial-number dialog works on the
    // current item, so the glue in the second row is selected first.
    z->grdStavke->selectRow(1);

    // A serial number of the glue (the current item), the count equal to its quantity.
    dijalozi.onDialog([](QDialog& d) {
        // The check is an EXPECT, since ASSERT cannot be used in a lambda that returns a value. On
        // a dialog of another type the handler returns Rejected instead of using a null pointer.
        auto* s = dynamic_cast<pos::radninalozi::TfrmPOSUnosSerijskihBrojeva*>(&d);
        EXPECT_TRUE(s);
        if (!s)
            return int(QDialog::Rejected);
        s->Dodaj();
        s->grdUnos->item(0, 0)->setText("LJ-77");
        s->btnZatvoriClick();
        return s->result();
    });
    z->UnosSerijskihBrojeva();
    EXPECT_EQ(c.ExecuteScalar("SELECT SerijskiBroj FROM " + t.StavkeSerijskiBrojevi).toString(), "LJ-77");

    // Closed and printed.
    dijalozi.onDialog([](QDialog& d) {
        auto* n = dynamic_cast<pos::radninalozi::TfrmPOSKnjizenjeRadniNaloziNacinPlacanja*>(&d);
        EXPECT_TRUE(n);
        if (!n)
            return int(QDialog::Rejected);
        EXPECT_EQ(n->windowTitle(), "POS -Radni nalozi - zaključak");
        n->btnIspisiClick();
        return n->result();
    });
    z->ZakljuciNalog();
    // Nothing may be left in the queue: a scripted answer still pending would mean that an
    // expected dialog, such as the notice about mark 777, never appeared.
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    // The joins run from the header through the item to its serial number, so a count of 1 proves
    // that all three levels were written and linked.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaStavke s ON "
                        "s.ZaglavljeID = z.ID JOIN POSBlagajnaStavkeSerijskiBrojevi x ON x.StavkaID = s.ID "
                        "WHERE z.Broj = 1 AND z.PotvrdiObradu = 1 AND x.SerijskiBroj = 'LJ-77'")
            .toInt(),
        1);
    QFile f(pisac);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so control codes between the texts cannot spoil
    // the decoding. The expected lines are plain ASCII.
    const QString ispis = QString::fromLatin1(f.readAll());
    for (const char* linija :
         {"Radni nalog br.: 1", "POS blagajna: 3 Smjena: 1", "Djelatnik: Ana", "Stol hrastov",
          "KOM      2,000      62,50     125,00 EUR", "KOM          1,000       2,50       2,50",
          "KOM          1,000       4,00       4,00"})
        EXPECT_TRUE(ispis.contains(QString::fromLatin1(linija))) << linija << "\n" << ispis.toStdString();

    // The till stands on the next work order: new number, no items, no product.
    EXPECT_EQ(z->windowTitle(), "POS: 3 Radni nalog: 2");
    EXPECT_EQ(z->BrojStavaka(), 0);
    EXPECT_EQ(z->leRNProizvodNaziv->currentText(), "");
    // The amount kept from the closed work order is the items' total, not the product's 125.
    EXPECT_EQ(z->edIznosZadnjegRacuna->text(), "6,50");

    // "Izbor djelatnika": Ivo identifies in "Identifikacija djelatnika" and the work order is his.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeDjelatnici SET OIB = '12345678903', Oznaka = Identifikator");
    dijalozi.onDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
        EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
        if (!izbor)
            return int(QDialog::Rejected);
        izbor->edtIdentifikator->setText("22");
        izbor->btnPotvrdi->click();
        return izbor->result();
    });
    z->IzborDjelatnika();
    // The employee is written to the header row of the work order now open, not just shown on the
    // form.
    EXPECT_EQ(c.ExecuteScalar("SELECT FakturiraIME FROM " + t.Zaglavlja).toString(), "Ivo");

    // Closed empty, its tables go.
    z->close();
    // The form was created without a parent, so the test owns it and deletes it.
    delete z;
    // pg_tables holds the names in lower case, as unquoted names are stored, so the name is
    // lowered before it is compared.
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM pg_tables WHERE tablename = " +
                              rtl::QuotedStr(t.Zaglavlja.toLower()))
                  .toInt(),
              0);
}

} // namespace
