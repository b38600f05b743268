// The stock tools through their screens as a program user with the stock rights: the stock-level
// rebuild over receipts, issues, sales, a storno and kinds of both and of neither direction against
// a hand-worked table; the purchase prices of a period (FIFO over receipts at two prices, a supplier
// return, a customer storno put back into stock) worked by hand; the new year's opening document
// equal to the old year's closing stock, a kuna year opened in euro by the rate's operator, and
// waiting for a purchasing year initialisation of the unit running on another workstation; and runs
// refused by the database in the middle that leave every row as it was. The block deletion plays
// the database owner, who alone may open it.
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "goods/alati/GodisnjaInicijalizacijaSkladista.h"
#include "goods/alati/Modul.h"
#include "goods/alati/ObradaNabavneCijene.h"
#include "goods/alati/TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku.h"
#include "goods/alati/TfrmAdministriranjeRobnoBrisanjeZaglavlja.h"
#include "goods/alati/TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta.h"
#include "goods/alati/TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge.h"
#include "goods/alati/TfrmAzuriranjeStanjaZaliha.h"
#include "goods/alati/TfrmKontrolaPDVaPrometnihStavkiURobnom.h"
#include "goods/alati/TfrmKorekcijaIznosaURobnomKnjigovodstvu.h"
#include "goods/alati/TfrmSkladisnoGodisnjaInicijalizacija.h"
#include "goods/alati/TfrmSkladisnoObradaNabavneCijene.h"
#include "goods/nabava/GodisnjaInicijalizacija.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <algorithm>

namespace {

using namespace goods::alati;

class AlatiSkladista : public SkladisniDokumentFixture {
protected:
    int godina = QDate::currentDate().year();
    int broj = 0;
    QString racuni, oboje, bezSmjera;

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        seam.allowUnscriptedNotices(true);
        // The shipped invoices (output) and offers (no direction), and a kind of its own the owner
        // made in both directions, which the kinds' window offers the owner alone.
        racuni = isporucenaVrsta("Računi", "R", "Računi");
        oboje = skladisniId(
            QString::fromUtf8("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni, "
                              "Izlazni) VALUES ('Međuskladišnica', 'MS', ") +
            "(SELECT KlasaID FROM FakturiranjeDokumenti WHERE ID = " + lit(racuni) + "), 1, 1)");
        bezSmjera = isporucenaVrsta("Ponude", "P", "Prodaja");
        goods::alati::registriraj(framework::FormRegistry::instance());
    }

    struct Stavka {
        QString roba;
        const char* ulaz;   // UlaznaKolicina (NULL for none)
        const char* izlaz;  // IzlaznaKolicina
        const char* cijena; // UlaznaNabavnaCijena of an input line, IzlaznaNabavnaCijena of an output line
        const char* iznos;  // UlaznaNabavnaCijenaIznos, IzlaznaNabavnaCijenaIznos
    };
    // A header of the kind on the date with its lines; the IDs of the lines in order.
    QStringList dokument(const QString& vrsta, const QDate& datum, const QList<Stavka>& stavke) {
        const QString z =
            skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', %5)")
                            .arg(lit(ro), lit(pj), lit(vrsta), datum.toString(Qt::ISODate))
                            .arg(++broj));
        QStringList id;
        int rb = 0;
        for (const Stavka& s : stavke) {
            const bool ulazni = QLatin1String(s.ulaz) != QLatin1String("NULL");
            id << skladisniId(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                        "UlaznaKolicina, IzlaznaKolicina, %1, %2) VALUES (%3, %4, %5, %6, %7, %8, %9)")
                    .arg(ulazni ? "UlaznaNabavnaCijena" : "IzlaznaNabavnaCijena",
                         ulazni ? "UlaznaNabavnaCijenaIznos" : "IzlaznaNabavnaCijenaIznos", lit(z))
                    .arg(++rb)
                    .arg(lit(s.roba), QLatin1String(s.ulaz), QLatin1String(s.izlaz), QLatin1String(s.cijena),
                         QLatin1String(s.iznos)));
        }
        return id;
    }
    // The stock rows: goods, year, in, out and stock, ordered.
    QString stanja() {
        return tekst(
            "SELECT string_agg(r.Naziv || ' ' || st.Godina || ': ' || st.Ulaz::numeric(19, 3) || '/' || "
            "st.Izlaz::numeric(19, 3) || '/' || st.Stanje::numeric(19, 3), ', ' ORDER BY st.Godina, r.Naziv) "
            "FROM FakturiranjeStanje st JOIN FakturiranjeRoba r ON r.ID = st.RobaID");
    }
    template <class T> std::unique_ptr<T> otvoriAlat(const char* ime, const QString& modul = {}) {
        framework::FormArgs a;
        a.Modul = modul;
        std::unique_ptr<T> f(qobject_cast<T*>(framework::FormRegistry::instance().create(ime, nullptr, a)));
        EXPECT_TRUE(f) << ime;
        f->FormShow();
        return f;
    }
    // The documents of the rebuild, worked by hand for this year: Vijak M8 10 in, 3 issued, 2.25
    // sold and 1 returned by a storno: 10 / 4.25 / 5.75; Matica M8 5.5 in, 1 sold: 5.5 / 1 / 4.5;
    // Brtva 4 in and 1 out on a kind of both directions: 4 / 1 / 3. Last year Vijak M8 7 in, and
    // Matica M8 only on a kind of neither direction: a row of zeros.
    void dokumentiObnove() {
        const QDate d(godina, 2, 1), lani(godina - 1, 5, 1);
        dokument(primke, d, {{roba[0], "10", "NULL", "1", "10"}, {roba[1], "5.5", "NULL", "1", "5.5"}});
        dokument(izdatnice, d, {{roba[0], "NULL", "3", "0", "0"}});
        dokument(racuni, d, {{roba[0], "NULL", "2.25", "0", "0"}, {roba[1], "NULL", "1", "0", "0"}});
        dokument(racuni, d.addDays(1), {{roba[0], "NULL", "-1", "0", "0"}});
        dokument(oboje, d, {{roba[2], "4", "1", "0", "0"}});
        dokument(primke, lani, {{roba[0], "7", "NULL", "1", "7"}});
        dokument(bezSmjera, lani, {{roba[1], "100", "NULL", "1", "100"}});
    }
    // A trigger of the owner that refuses the rows of a table meeting the condition, dropped when
    // the returned guard goes.
    auto odbij(const char* tablica, const char* radnja, const QString& uvjet) {
        auto& vlasnik = testsupport::vlasnikVeze(db());
        const char* red = QLatin1String(radnja) == QLatin1String("DELETE") ? "OLD" : "NEW";
        vlasnik.Execute(
            QString("CREATE OR REPLACE FUNCTION welmo_test_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ "
                    "BEGIN IF %1 THEN RAISE EXCEPTION 'odbijeno'; END IF; RETURN %2; END $$")
                .arg(uvjet, QLatin1String(red)));
        vlasnik.Execute(
            QString("CREATE TRIGGER welmo_test_odbij BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION "
                    "welmo_test_odbij()")
                .arg(QLatin1String(radnja), QLatin1String(tablica)));
        return qScopeGuard([&vlasnik, t = QString::fromLatin1(tablica)] {
            vlasnik.Execute("DROP TRIGGER IF EXISTS welmo_test_odbij ON " + t);
            vlasnik.Execute("DROP FUNCTION IF EXISTS welmo_test_odbij()");
        });
    }
    QString ocekivanoStanje() const {
        return QString::fromUtf8("Matica M8 %1: 0.000/0.000/0.000, Vijak M8 %1: 7.000/0.000/7.000, Brtva %2: "
                                 "4.000/1.000/3.000, Matica M8 %2: 5.500/1.000/4.500, Vijak M8 %2: "
                                 "10.000/4.250/5.750")
            .arg(godina - 1)
            .arg(godina);
    }
};

TEST_F(AlatiSkladista, TheRebuildOfEverythingEmptiesTheTableAndGivesTheHandWorkedStock) {
    dokumentiObnove();
    auto& vlasnik = testsupport::vlasnikVeze(db());
    // The table gone wrong: every row off, one missing, and a row of a key without items.
    vlasnik.Execute("UPDATE FakturiranjeStanje SET Stanje = Stanje + 1, Ulaz = 0");
    vlasnik.Execute("DELETE FROM FakturiranjeStanje WHERE RobaID = " + lit(roba[2]));
    vlasnik.Execute(
        "INSERT INTO FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Ulaz, "
        "Izlaz, Stanje) VALUES (2001, " +
        lit(ro) + ", " + lit(pj) + ", " + lit(roba[2]) + ", 9, 0, 9)");
    auto f = otvoriAlat<TfrmAzuriranjeStanjaZaliha>("TfrmAzuriranjeStanjaZaliha");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("WELMO - Ažuriranje stanja zaliha"));
    EXPECT_TRUE(f->rbPoslovnaJedinicaSve->isChecked());
    EXPECT_TRUE(f->rbRobaSva->isChecked());
    EXPECT_TRUE(f->cbInicijalizirajPraznuTablicu->isChecked());
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(stanja(), ocekivanoStanje());
    EXPECT_EQ(f->Promijenjeno, 5); // every row rebuilt from an emptied table is listed
}

TEST_F(AlatiSkladista, WithoutTheOptionOnlyRowsThatDifferAtThreeDecimalsAreCorrected) {
    dokumentiObnove();
    auto f = otvoriAlat<TfrmAzuriranjeStanjaZaliha>("TfrmAzuriranjeStanjaZaliha");
    ASSERT_TRUE(f->btnPrikaziClick());
    ASSERT_EQ(stanja(), ocekivanoStanje());
    auto& vlasnik = testsupport::vlasnikVeze(db());
    const QString g = QString::number(godina);
    // Vijak M8: 5.7504 is 5.750 at three decimals and stays, with its wrong Ulaz; Matica M8:
    // 4.5006 is 4.501 and is corrected; last year's row of Vijak M8 is off by six.
    vlasnik.Execute("UPDATE FakturiranjeStanje SET Stanje = 5.7504, Ulaz = 99 WHERE Godina = " + g +
                    " AND RobaID = " + lit(roba[0]));
    vlasnik.Execute("UPDATE FakturiranjeStanje SET Stanje = 4.5006, Ulaz = 98 WHERE Godina = " + g +
                    " AND RobaID = " + lit(roba[1]));
    vlasnik.Execute("UPDATE FakturiranjeStanje SET Stanje = 1 WHERE Godina = " + QString::number(godina - 1) +
                    " AND RobaID = " + lit(roba[0]));
    f->cbInicijalizirajPraznuTablicu->setChecked(false);
    f->lePoslovnaJedinica->setCurrentIndex(f->lePoslovnaJedinica->findText("Veleprodaja"));
    EXPECT_TRUE(f->rbPoslovnaJedinicaJedna->isChecked());
    // One item chosen by its code: only its rows are looked at.
    f->leRobaOznaka->setText("101");
    f->PodesiIzborRobe("Oznaka");
    EXPECT_EQ(f->leRobaNaziv->text(), QString::fromUtf8("Matica M8"));
    EXPECT_TRUE(f->rbRobaJedna->isChecked());
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(f->Promijenjeno, 1);
    // Then the whole unit: Vijak M8 of this year agrees at three decimals, last year's does not.
    f->rbRobaSva->click();
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(f->Promijenjeno, 1);
    EXPECT_EQ(stanja(),
              QString::fromUtf8("Matica M8 %1: 0.000/0.000/0.000, Vijak M8 %1: 7.000/0.000/7.000, Brtva "
                                "%2: 4.000/1.000/3.000, Matica M8 %2: 5.500/1.000/4.500, Vijak M8 %2: "
                                "99.000/4.250/5.750")
                  .arg(godina - 1)
                  .arg(godina));
    // The one-unit choice without a unit, or one item without any field, does nothing.
    f->lePoslovnaJedinica->setCurrentIndex(0);
    EXPECT_FALSE(f->btnPrikaziClick());
}

// Opened by a till (the registry's unit and goods item): the unit and the item are chosen and the
// option is off, so only that item's rows of that unit are recomputed and the dialog closes with
// OK; with no line on the receipt every goods item of the unit, and rows kept stay kept.
TEST_F(AlatiSkladista, OpenedByATillItRebuildsOnlyTheTillsUnitAndCurrentItem) {
    dokumentiObnove();
    auto& vlasnik = testsupport::vlasnikVeze(db());
    const QString g = QString::number(godina);
    vlasnik.Execute("UPDATE FakturiranjeStanje SET Stanje = 42 WHERE Godina = " + g);
    // A row of a goods item with no line left this year: the option would delete it, the till keeps it.
    vlasnik.Execute(
        "INSERT INTO FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Ulaz, "
        "Izlaz, Stanje) VALUES (2001, " +
        lit(ro) + ", " + lit(pj) + ", " + lit(roba[2]) + ", 9, 0, 9)");
    const auto stanje = [&](const QString& id) {
        return tekst("SELECT Stanje::numeric(19, 3) FROM FakturiranjeStanje WHERE Godina = " + g +
                     " AND RobaID = " + lit(id));
    };
    const auto otvori = [&](const QString& robaID) {
        framework::FormArgs a;
        a.Modul = QStringLiteral("POS blagajna");
        a.PoslovnaJedinicaID = pj;
        a.RobaID = robaID;
        std::unique_ptr<TfrmAzuriranjeStanjaZaliha> f(qobject_cast<TfrmAzuriranjeStanjaZaliha*>(
            framework::FormRegistry::instance().create("TfrmAzuriranjeStanjaZaliha", nullptr, a)));
        EXPECT_TRUE(f);
        f->FormShow();
        return f;
    };
    auto f = otvori(roba[1]);
    EXPECT_TRUE(f->rbPoslovnaJedinicaJedna->isChecked());
    EXPECT_EQ(f->lePoslovnaJedinica->currentText(), "Veleprodaja");
    EXPECT_TRUE(f->rbRobaJedna->isChecked());
    EXPECT_EQ(f->leRobaNaziv->text(), QString::fromUtf8("Matica M8"));
    EXPECT_FALSE(f->cbInicijalizirajPraznuTablicu->isChecked());
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(stanje(roba[1]), "4.500");
    EXPECT_EQ(stanje(roba[0]), "42.000");
    EXPECT_EQ(stanje(roba[2]), "42.000");
    // An empty receipt: every goods item of the till's unit.
    f = otvori(QString());
    EXPECT_TRUE(f->rbRobaSva->isChecked());
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(stanje(roba[0]), "5.750");
    EXPECT_EQ(stanje(roba[2]), "3.000");
    EXPECT_EQ(tekst("SELECT Stanje::numeric(19, 3) FROM FakturiranjeStanje WHERE Godina = 2001"), "9.000");
    // Opened from the main window the form stays open after its run.
    auto m = otvoriAlat<TfrmAzuriranjeStanjaZaliha>("TfrmAzuriranjeStanjaZaliha");
    m->cbInicijalizirajPraznuTablicu->setChecked(false);
    EXPECT_TRUE(m->btnPrikaziClick());
    EXPECT_NE(m->result(), QDialog::Accepted);
}

TEST_F(AlatiSkladista, ARebuildRefusedInTheMiddleLeavesTheTableAsItWas) {
    dokumentiObnove();
    auto& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute("UPDATE FakturiranjeStanje SET Stanje = 42 WHERE RobaID = " + lit(roba[0]));
    vlasnik.Execute("DELETE FROM FakturiranjeStanje WHERE RobaID = " + lit(roba[2]));
    const QString prije = stanja();
    // The database refuses the row of Brtva after the table was emptied and other rows written.
    const auto makni = odbij("FakturiranjeStanje", "INSERT", "NEW.RobaID = " + lit(roba[2]));
    auto f = otvoriAlat<TfrmAzuriranjeStanjaZaliha>("TfrmAzuriranjeStanjaZaliha");
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Dohvat podataka nije uspio!")))
        << seam.lastText().toStdString();
    EXPECT_EQ(stanja(), prije);
}

// Vijak M8 this year, by hand (line order = date order):
//   1.3. receipt 4 at 2,00; 2.3. receipt 10 at 3,00; 1.4. supplier return -3 (matched with the
//   nearest receipt before it: 3 of the 10 at 3,00, so 3,00, amount -9,00; the receipt keeps 7);
//   5.3. issue 10: 4 x 2,00 + 6 x 3,00 = 26,00 / 10 = 2,60;
//   6.3. issue 5: 1 left at 3,00 covers 1 only, so 3,00 (the covered part), amount 15,00;
//   7.3. storno -2: the issue before it at 3,00, amount -6,00; its 2 go back into the receipt at 3,00;
//   8.3. issue 1: takes one of those 2 at 3,00 (without the put-back it would take the average
//        price (8 + 30 - 9) / 11 = 2,6364).
// Matica M8 has issues but no receipt: its price 9,99 stays.
TEST_F(AlatiSkladista, PurchasePricesOfThePeriodFirstInFirstOutWithAReturnAndAStorno) {
    const QDate d(godina, 3, 1);
    dokument(primke, d, {{roba[0], "4", "NULL", "2", "8"}});
    dokument(primke, d.addDays(1), {{roba[0], "10", "NULL", "3", "30"}});
    const QString povrat = dokument(primke, QDate(godina, 4, 1), {{roba[0], "-3", "NULL", "0", "0"}})[0];
    const QString i10 = dokument(izdatnice, d.addDays(4), {{roba[0], "NULL", "10", "0", "0"}})[0];
    const QString i5 = dokument(izdatnice, d.addDays(5), {{roba[0], "NULL", "5", "0", "0"}})[0];
    const QString storno = dokument(racuni, d.addDays(6), {{roba[0], "NULL", "-2", "0", "0"}})[0];
    const QString i1 = dokument(izdatnice, d.addDays(7), {{roba[0], "NULL", "1", "0", "0"}})[0];
    const QString bez = dokument(izdatnice, d, {{roba[1], "NULL", "2", "9.99", "19.98"}})[0];
    const auto izlaz = [](const QString& id) {
        return tekst(
            "SELECT IzlaznaNabavnaCijena::numeric(19, 4) || '/' || IzlaznaNabavnaCijenaIznos::numeric(19, 2) "
            "FROM FakturiranjeStavke WHERE ID = " +
            lit(id));
    };
    const auto ulaz = [](const QString& id) {
        return tekst(
            "SELECT UlaznaNabavnaCijena::numeric(19, 4) || '/' || UlaznaNabavnaCijenaIznos::numeric(19, 2) "
            "FROM FakturiranjeStavke WHERE ID = " +
            lit(id));
    };

    auto f = otvoriAlat<TfrmSkladisnoObradaNabavneCijene>("TfrmSkladisnoObradaNabavneCijene",
                                                          QString::fromUtf8("Skladišno poslovanje"));
    EXPECT_EQ(f->windowTitle(),
              QString::fromUtf8("Skladišno poslovanje - Obrada nabavne cijene na izlaznim dokumentima"));
    // The stock period of the user's settings, and the entity's default stock unit.
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(godina, 1, 1));
    EXPECT_TRUE(f->rbPoslovnaJedinicaJedna->isChecked());

    // Without the right to change stock nothing is written.
    oduzmiPravo("Skladišno poslovanje", "Izmjena");
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(izlaz(i10), "0.0000/0.00");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PravaModuli SET Izmjena = 1 WHERE UserID = (SELECT uid FROM sysusers WHERE name = " +
        rtl::QuotedStr(korisnikSkladista()) + ")");
    dm->qPravaModuli.Requery();

    // A run the database refuses at the last issue leaves every price as it was.
    {
        const auto makni = odbij("FakturiranjeStavke", "UPDATE", "NEW.ID = " + lit(i1));
        EXPECT_FALSE(f->btnPrikaziClick());
        EXPECT_EQ(ulaz(povrat), "0.0000/0.00");
        EXPECT_EQ(izlaz(i10), "0.0000/0.00");
    }

    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Obrada je završena."));
    EXPECT_EQ(ulaz(povrat), "3.0000/-9.00");
    EXPECT_EQ(izlaz(i10), "2.6000/26.00");
    EXPECT_EQ(izlaz(i5), "3.0000/15.00");
    EXPECT_EQ(izlaz(storno), "3.0000/-6.00");
    EXPECT_EQ(izlaz(i1), "3.0000/3.00");
    EXPECT_EQ(izlaz(bez), "9.9900/19.98");
    // The run's bar: the three input lines of Vijak M8 as they are loaded, of the three counted.
    UvjetiObradeNabavne u;
    u.RadnaOrganizacijaID = ro;
    u.PoslovnaJedinicaID = pj;
    u.Od = QDate(godina, 1, 1);
    u.Do = QDate(godina, 12, 31);
    ObradaNabavneCijene obrada(db(), u);
    int koraka = 0;
    obrada.Pokreni({}, [&koraka](int n) { koraka += n; });
    EXPECT_EQ(koraka, 3);
    EXPECT_EQ(obrada.BrojUlaza(), 3);
    EXPECT_EQ(izlaz(i10), "2.6000/26.00");
}

// The second method, by hand: Vijak M8 receipts 4 at 2,00 and 10 at 3,00, issue 10 consumes the
// open quantities through the costing routine: (4 x 2,00 + 6 x 3,00) / 10 = 2,60 in two slices, 4
// left open on the second receipt. Matica M8 has an issue this year but its only receipt (5 at 7,00,
// still open) is of last year: it is not visited, so its issue keeps 9,99 and last year's receipt
// keeps its open 5.
TEST_F(AlatiSkladista, TheSecondMethodConsumesTheOpenQuantitiesOfTheVisitedItemsOnly) {
    const QDate d(godina, 3, 1);
    const QString p1 = dokument(primke, d, {{roba[0], "4", "NULL", "2", "8"}})[0];
    const QString p2 = dokument(primke, d.addDays(1), {{roba[0], "10", "NULL", "3", "30"}})[0];
    const QString i10 = dokument(izdatnice, d.addDays(4), {{roba[0], "NULL", "10", "0", "0"}})[0];
    const QString lani = dokument(primke, QDate(godina - 1, 6, 1), {{roba[1], "5", "NULL", "7", "35"}})[0];
    const QString bez = dokument(izdatnice, d, {{roba[1], "NULL", "2", "9.99", "19.98"}})[0];
    auto& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute("UPDATE FakturiranjeStavke SET StanjeNabavno = 5 WHERE ID = " + lit(lani));
    const auto red = [](const QString& id) {
        return tekst("SELECT IzlaznaNabavnaCijena::numeric(19, 4) || '/' || "
                     "coalesce(IzlaznaNabavnaCijenaIznos, 0)::numeric(19, 2) || '/' || "
                     "coalesce(StanjeNabavno, 0)::numeric(19, 2) FROM FakturiranjeStavke WHERE ID = " +
                     lit(id));
    };
    auto f = otvoriAlat<TfrmSkladisnoObradaNabavneCijene>("TfrmSkladisnoObradaNabavneCijene",
                                                          QString::fromUtf8("Skladišno poslovanje"));
    f->cbObradaPoDrugojMetodi->setChecked(true);
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(red(i10), "2.6000/26.00/0.00");
    EXPECT_EQ(
        tekst("SELECT string_agg(Kolicina::numeric(19, 2) || ' x ' || NabavnaCijena::numeric(19, 2), "
              "', ' ORDER BY NabavnaCijena) FROM FakturiranjeNabavnaCijena WHERE FakturiranjeIzlazID = " +
              lit(i10)),
        "4.00 x 2.00, 6.00 x 3.00");
    EXPECT_EQ(tekst("SELECT StanjeNabavno::numeric(19, 2) FROM FakturiranjeStavke WHERE ID = " + lit(p1)),
              "0.00");
    EXPECT_EQ(tekst("SELECT StanjeNabavno::numeric(19, 2) FROM FakturiranjeStavke WHERE ID = " + lit(p2)),
              "4.00");
    EXPECT_EQ(red(bez), "9.9900/19.98/0.00");
    EXPECT_EQ(tekst("SELECT StanjeNabavno::numeric(19, 2) FROM FakturiranjeStavke WHERE ID = " + lit(lani)),
              "5.00");
}

// The replay alone, on the cases whose figures are given by hand: an output beyond the whole
// stock is costed on the covered part; nothing left takes the average; a zero line the average.
TEST(TrosiPoFifo, OutputsBeyondTheStockAndZeroLines) {
    using rtl::Currency;
    const auto c = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    struct Slucaj {
        const char* izlaz;
        const char* cijena;
    };
    // Receipts 4 at 2,00 and 10 at 3,00; average (8 + 30) / 14 = 2,7143. 5 take 4 x 2,00 + 1 x 3,00
    // = 2,2000; 16 find 9 left at 3,00; 3 find nothing; a zero line.
    const Slucaj slucajevi[] = {{"5", "2.2000"}, {"16", "3.0000"}, {"3", "2.7143"}, {"0", "2.7143"}};
    QVector<recUlaz> ulazi = {{"a", c("4"), c("4"), c("2")}, {"b", c("10"), c("10"), c("3")}};
    QVector<recIzlaz> izlazi;
    for (const Slucaj& s : slucajevi)
        izlazi.append({"x", QDate(), c(s.izlaz), Currency(), c(s.izlaz)});
    TrosiPoFifo(ulazi, izlazi, c("2.7143"));
    for (int i = 0; i < izlazi.size(); ++i)
        EXPECT_EQ(izlazi[i].Cijena.toSqlString(), QLatin1String(slucajevi[i].cijena)) << i;
}

// Last year, by hand (receipts debit, issues credit at purchase value):
//   Vijak M8: 10 in for 80,00, 4 out for 32,00: 6 at 48,00 / 6 = 8,0000, with 25 % VAT 10,0000 / 60,0000;
//   Matica M8: 3 in for 10,00: 3,3333 / 10,0000, with VAT 4,1666 / 12,5000;
//   Brtva: 2 out for 5,00 and nothing in: -2 at 2,5000 / -5,0000, with VAT 3,1250 / -6,2500;
//   a fourth item 3 in and 3 out keeps its value 1,00 but gets no line; a service never does.
TEST_F(AlatiSkladista, TheNewYearsOpeningStockIsTheOldYearsClosingStock) {
    // The shipped receipts are a debit kind, the issue notes a credit one.
    const QString pocetno = isporucenaVrsta("Početno stanje", "PS", "Primke");
    const QString cetvrti = novaRoba("Zakovica", "104");
    const QString usluga =
        skladisniId("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Prijevoz', '900', 1)");
    const QDate lani(godina - 1, 6, 1);
    dokument(primke, lani,
             {{roba[0], "10", "NULL", "8", "80"},
              {roba[1], "3", "NULL", "3.3333", "10"},
              {cetvrti, "3", "NULL", "1", "4"},
              {usluga, "1", "NULL", "5", "5"}});
    dokument(izdatnice, lani.addDays(1),
             {{roba[0], "NULL", "4", "8", "32"},
              {roba[2], "NULL", "2", "2.5", "5"},
              {cetvrti, "NULL", "3", "1", "3"}});
    dokument(primke, QDate(godina, 1, 10), {{roba[0], "100", "NULL", "9", "900"}});

    auto f = otvoriAlat<TfrmSkladisnoGodisnjaInicijalizacija>("TfrmSkladisnoGodisnjaInicijalizacija");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Skladišno - Godišnja inicijalizacija"));
    EXPECT_EQ(f->edtIzGodine->text(), QString::number(godina - 1));
    EXPECT_EQ(f->dtpDatum->Date().toDate(), QDate(godina, 1, 1));
    EXPECT_EQ(f->lePoslovnaJedinica->currentText(), "Veleprodaja");
    EXPECT_EQ(f->leDokument->currentText(), QString::fromUtf8("Početno stanje"));

    // A year that is not a whole number writes nothing.
    f->edtIzGodine->setText("20x4");
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(pocetno)),
        "0");
    f->edtIzGodine->setText(QString::number(godina - 1));
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Godišnja inicijalizacija je završena."));
    EXPECT_EQ(tekst("SELECT string_agg(s.RedniBroj || ':' || s.RobaNaziv || ':' || "
                    "s.UlaznaKolicina::numeric(19, 3) || "
                    "'/' || s.UlaznaNabavnaCijena::numeric(19, 4) || '/' || "
                    "s.UlaznaNabavnaCijenaIznos::numeric(19, 4) "
                    "|| '/' || s.UlaznaCijenaBezPDVa::numeric(19, 4) || '/' || "
                    "s.UlazniIznosBezPDVa::numeric(19, 4) || "
                    "'/' || s.UlaznaCijenaSPDVom::numeric(19, 4) || '/' || s.UlazniIznosSPDVom::numeric(19, "
                    "4) || '/' "
                    "|| s.PorezNaDodanuVrijednostPosto::numeric(19, 0), ', ' ORDER BY s.RedniBroj) FROM "
                    "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                    "z.DokumentFakturiranjaID = " +
                    lit(pocetno)),
              QString::fromUtf8("1:Brtva:-2.000/2.5000/-5.0000/2.5000/-5.0000/3.1250/-6.2500/25, "
                                "2:Matica M8:3.000/3.3333/10.0000/3.3333/10.0000/4.1666/12.5000/25, "
                                "3:Vijak M8:6.000/8.0000/48.0000/8.0000/48.0000/10.0000/60.0000/25"));
    // The opening document's stock in the new year (before its own receipt) is the old year's closing
    // stock of every goods item with a stock.
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(r.Naziv || ' ' || (sum_n)::numeric(19, 3), ', ' ORDER BY r.Naziv) FROM "
            "(SELECT "
            "s.RobaID, sum(s.UlaznaKolicina) AS sum_n FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z "
            "ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
            lit(pocetno) + " GROUP BY s.RobaID) x JOIN FakturiranjeRoba r ON r.ID = x.RobaID"),
        tekst("SELECT string_agg(r.Naziv || ' ' || st.Stanje::numeric(19, 3), ', ' ORDER BY r.Naziv) FROM "
              "FakturiranjeStanje st JOIN FakturiranjeRoba r ON r.ID = st.RobaID WHERE st.Godina = " +
              QString::number(godina - 1) + " AND st.Stanje <> 0 AND coalesce(r.Usluga, 0) = 0"));
    // A second run for the same unit and date is refused.
    f = otvoriAlat<TfrmSkladisnoGodisnjaInicijalizacija>("TfrmSkladisnoGodisnjaInicijalizacija");
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Početno stanje već postoji."));
    // The run itself checks again under the unit's lock (another workstation may have written the
    // document since the screen looked): refused, nothing more written.
    {
        UvjetiSkladisneInicijalizacije u;
        u.RadnaOrganizacijaID = ro;
        u.PoslovnaJedinicaID = pj;
        u.DokumentID = pocetno;
        u.IzGodine = godina - 1;
        u.Datum = QDate(godina, 1, 1);
        try {
            GodisnjaInicijalizacijaSkladista(db(), u).Pokreni();
            ADD_FAILURE() << "a second opening document was written";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Početno stanje već postoji."));
        }
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                        lit(pocetno)),
                  "1");
    }
    // A run refused at one line leaves no header and no line behind; another date is allowed.
    {
        const auto makni = odbij("FakturiranjeStavke", "INSERT", "NEW.RobaID = " + lit(roba[1]));
        f->dtpDatum->SetDate(QDateTime(QDate(godina, 1, 2), QTime(0, 0)));
        EXPECT_FALSE(f->btnPrikaziClick());
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                        lit(pocetno)),
                  "1");
    }
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(pocetno)),
        "2");
}

// The purchasing year initialisation of the unit has written its opening document on another
// workstation and not yet committed when the stock year initialisation starts: the stock run waits
// for it on the unit's lock, then finds that document and refuses a second opening stock.
TEST_F(AlatiSkladista,
       AStockYearInitialisationWaitsForThePurchasingOneOfTheUnitAndWritesNoSecondOpeningStock) {
    isporucenaVrsta("Početno stanje", "PS", "Primke");
    const QString temeljnica = isporucenaVrsta("Temeljnica početnog stanja", "TPS", "Prijemni list");
    dokument(primke, QDate(godina - 1, 6, 1), {{roba[0], "10", "NULL", "8", "80"}});
    auto druga = drugaRadnaStanica();
    goods::nabava::UvjetiInicijalizacije u;
    u.RadnaOrganizacijaID = ro;
    u.DokumentID = temeljnica;
    u.IzGodine = godina - 1;
    u.DoDatuma = QDate(godina - 1, 12, 31);
    u.Datum = QDate(godina, 1, 1);
    druga->BeginTrans();
    int bezCijene = 0;
    EXPECT_EQ(
        goods::nabava::GodisnjaInicijalizacija(*druga, u).NabavaGodisnjaInicijalizacija(pj, false, bezCijene),
        1);

    auto f = otvoriAlat<TfrmSkladisnoGodisnjaInicijalizacija>("TfrmSkladisnoGodisnjaInicijalizacija");
    ASSERT_EQ(f->leDokument->currentText(), QString::fromUtf8("Početno stanje"));
    bool upisano = true;
    EXPECT_TRUE(potvrdiKadCeka(*druga, [&] { upisano = f->btnPrikaziClick(); }));
    EXPECT_FALSE(upisano);
    EXPECT_EQ(
        seam.lastText().toStdString(),
        "Godišnja inicijalizacija nije uspjela; ništa nije upisano.\r\n\r\nPočetno stanje već postoji.");
    EXPECT_EQ(tekst("SELECT count(*) || '|' || string_agg(d.Oznaka || ':' || s.RobaNaziv || ' ' || "
                    "s.UlaznaKolicina::numeric(19, 3), ', ') FROM FakturiranjeZaglavlja z JOIN "
                    "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeStavke s ON "
                    "s.ZaglavljeID = z.ID WHERE z.PoslovnaJedinicaID = " +
                    lit(pj) + " AND z.Datum = '" + QDate(godina, 1, 1).toString(Qt::ISODate) + "'"),
              "1|TPS:Vijak M8 10.000");
}

// The kuna year 2022 opened in euro in 2023, the rate 7,5345 of the kuna's period on 31.12.2022.
// taken as its operator says. Vijak M8 in 2022: 2 in for 30,138 kn, so C = 15,0690, I = 30,1380,
// with 25 % VAT 1,25 × 15,069 = 18,83625 -> 18,8363 and 1,25 × 30,138 = 37,6725. Worked by hand:
//   "/": 15,069 / 7,5345 = 2,0000; 30,138 / 7,5345 = 4,0000; 18,8363 / 7,5345 = 2,50001 -> 2,5000;
//        37,6725 / 7,5345 = 5,0000;
//   "*": 15,069 × 7,5345 = 113,5373805 -> 113,5374; 30,138 × 7,5345 = 227,074761 -> 227,0748;
//        18,8363 × 7,5345 = 141,92210235 -> 141,9221; 37,6725 × 7,5345 = 283,84345125 -> 283,8435;
//   no operator: the rate says neither, so every amount is 0, as the conversion of one amount gives
//        (never multiplied as if it were "*"). The quantity and the VAT rate stay as they are.
TEST_F(AlatiSkladista, AKunaYearIsOpenedInEuroByTheOperatorOfTheKunasRate) {
    auto& vlasnik = testsupport::vlasnikVeze(db());
    const QString pocetno = isporucenaVrsta("Početno stanje", "PS", "Primke");
    vlasnik.Execute("INSERT INTO Valute (Naziv, TroslovnaOznaka) SELECT 'Kuna', 'HRK' WHERE NOT EXISTS "
                    "(SELECT 1 FROM Valute WHERE TroslovnaOznaka = 'HRK')");
    dokument(primke, QDate(2022, 6, 1), {{roba[0], "2", "NULL", "15.069", "30.138"}});
    const struct {
        const char* oper;
        int dan; // the day of January 2023 the opening document is dated on
        const char* stavka;
    } slucajevi[] = {
        {"'/'", 1, "Vijak M8:2.000/2.0000/4.0000/2.0000/4.0000/2.5000/5.0000/25"},
        {"'*'", 2, "Vijak M8:2.000/113.5374/227.0748/113.5374/227.0748/141.9221/283.8435/25"},
        {"NULL", 3, "Vijak M8:2.000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/25"},
        {"''", 4, "Vijak M8:2.000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/25"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.oper);
        vlasnik.Execute("DELETE FROM ValuteTecajevi");
        vlasnik.Execute(
            QString("INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, TecajValute, "
                    "OperatorPretvaranja) SELECT ID, 'Kuna', '1994-05-30', '2022-12-31', 7.5345, "
                    "%1 FROM Valute WHERE TroslovnaOznaka = 'HRK'")
                .arg(QLatin1String(s.oper)));
        auto f = otvoriAlat<TfrmSkladisnoGodisnjaInicijalizacija>("TfrmSkladisnoGodisnjaInicijalizacija");
        ASSERT_EQ(f->leDokument->currentText(), QString::fromUtf8("Početno stanje"));
        f->edtIzGodine->setText("2022");
        f->dtpDatum->SetDate(QDateTime(QDate(2023, 1, s.dan), QTime(0, 0)));
        EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
        EXPECT_EQ(
            tekst("SELECT string_agg(s.RobaNaziv || ':' || s.UlaznaKolicina::numeric(19, 3) || '/' || "
                  "s.UlaznaNabavnaCijena::numeric(19, 4) || '/' || "
                  "s.UlaznaNabavnaCijenaIznos::numeric(19, 4) || '/' || "
                  "s.UlaznaCijenaBezPDVa::numeric(19, 4) || '/' || s.UlazniIznosBezPDVa::numeric(19, 4) "
                  "|| '/' || s.UlaznaCijenaSPDVom::numeric(19, 4) || '/' || "
                  "s.UlazniIznosSPDVom::numeric(19, 4) || '/' || "
                  "s.PorezNaDodanuVrijednostPosto::numeric(19, 0), ', ') FROM FakturiranjeStavke s JOIN "
                  "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
                  lit(pocetno) + " AND z.Datum = '2023-01-0" + QString::number(s.dan) + "'")
                .toStdString(),
            s.stavka);
    }
}

// The database owner deletes receipts 1 to 1 of this year: the header, its lines, the links that
// point to it and its purchase-price records go; the line of another document that pointed to its
// line keeps its data with the pointer emptied; receipt 2 and the issue stay. A deletion refused at
// one header leaves everything.
TEST_F(AlatiSkladista, TheBlockDeletionCountsAsksAndDeletesAllOrNothing) {
    auto& vlasnik = testsupport::vlasnikVeze(db());
    framework::shellHooks().connMain = &vlasnik;
    const QDate d(godina, 5, 1);
    const QString p1 =
        dokument(primke, d, {{roba[0], "10", "NULL", "2", "20"}, {roba[1], "1", "NULL", "1", "1"}})[0];
    const QString h1 = tekst("SELECT ZaglavljeID FROM FakturiranjeStavke WHERE ID = " + lit(p1));
    const QString p2 = dokument(primke, d.addDays(1), {{roba[0], "5", "NULL", "2", "10"}})[0];
    const QString i1 = dokument(izdatnice, d.addDays(2), {{roba[0], "NULL", "3", "2", "6"}})[0];
    vlasnik.Execute("UPDATE FakturiranjeStavke SET IzlazniDokumentID = " + lit(p1) +
                    " WHERE ID = " + lit(i1));
    vlasnik.Execute("INSERT INTO FakturiranjeNabavnaCijena (RobaID, FakturiranjeIzlazID, FakturiranjeUlazID, "
                    "NabavnaCijena, Kolicina) VALUES (" +
                    lit(roba[0]) + ", " + lit(i1) + ", " + lit(p1) + ", 2, 3)");
    vlasnik.Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) SELECT " + lit(h1) +
                    ", ZaglavljeID FROM FakturiranjeStavke WHERE ID = " + lit(i1));
    const auto stanje = [] {
        return tekst("SELECT (SELECT count(*) FROM FakturiranjeZaglavlja) || '/' || (SELECT count(*) FROM "
                     "FakturiranjeStavke) || '/' || (SELECT count(*) FROM FakturiranjeVeze) || '/' || "
                     "(SELECT count(*) "
                     "FROM FakturiranjeNabavnaCijena) || '/' || (SELECT count(IzlazniDokumentID) FROM "
                     "FakturiranjeStavke)");
    };
    EXPECT_EQ(stanje(), "3/4/1/1/1");

    auto f =
        otvoriAlat<TfrmAdministriranjeRobnoBrisanjeZaglavlja>("TfrmAdministriranjeRobnoBrisanjeZaglavlja");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Robno - Brisanje zaglavlja"));
    f->leDokument->setCurrentIndex(f->leDokument->findText("Primke"));
    EXPECT_TRUE(f->rbDokumentJedan->isChecked());
    EXPECT_EQ(f->edtOdBroja->text(), "1");
    EXPECT_EQ(f->edtDoBroja->text(), "2");
    // A number range turned round is refused.
    f->cbBrojDokumenta->setChecked(true);
    f->edtOdBroja->setText("2");
    f->edtDoBroja->setText("1");
    EXPECT_FALSE(f->btnProvjeriClick());
    EXPECT_EQ(seam.lastText(), "Neispravno upisani podaci!");
    f->edtOdBroja->setText("1");
    EXPECT_TRUE(f->btnProvjeriClick());
    EXPECT_TRUE(f->mmoInfo->toPlainText().contains("Ukupno zaglavlja: 1\nUkupno stavki:    2"))
        << f->mmoInfo->toPlainText().toStdString();

    // Refused at the header: nothing of the earlier steps stays.
    {
        const auto makni = odbij("FakturiranjeZaglavlja", "DELETE", "OLD.ID = " + lit(h1));
        seam.answer(QMessageBox::Yes, "Želite obrisati?");
        EXPECT_FALSE(f->btnPrikaziClick());
        EXPECT_EQ(stanje(), "3/4/1/1/1");
    }
    // The range follows the conditions again after a run.
    EXPECT_EQ(f->edtDoBroja->text(), "2");
    f->edtDoBroja->setText("1");
    // Said no: nothing happens.
    seam.answer(QMessageBox::No, "Želite obrisati?");
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(stanje(), "3/4/1/1/1");
    seam.answer(QMessageBox::Yes, "Želite obrisati?");
    EXPECT_TRUE(f->btnPrikaziClick()) << f->mmoInfo->toPlainText().toStdString();
    EXPECT_EQ(stanje(), "2/2/0/0/0");
    EXPECT_TRUE(f->mmoInfo->toPlainText().contains(QString::fromUtf8("OBRADA ZAGLAVLJA ZAVRŠENA!")));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ID IN (" + lit(p2) + ", " + lit(i1) + ")"),
              "2");
    EXPECT_EQ(f->edtDoBroja->text(), "2"); // the number range follows: receipt 2 is the highest left
}

// The owner cleans the receipts: their outgoing quantity goes, and as a debit kind their outgoing
// amount and price where the amount is not 0; a price without an amount stays; the issue note's
// lines are not touched. The check lists a kind of output and debit flags.
TEST_F(AlatiSkladista, TheCleanUpByKindAsksWithTheCountsAndClearsOnlyWhatTheFlagsExclude) {
    auto& vlasnik = testsupport::vlasnikVeze(db());
    framework::shellHooks().connMain = &vlasnik;
    const QString d = QDate(godina, 2, 1).toString(Qt::ISODate);
    const QStringList p = dokument(primke, QDate(godina, 2, 1),
                                   {{roba[0], "10", "2", "1", "10"}, {roba[1], "5", "0", "1", "5"}});
    vlasnik.Execute("UPDATE FakturiranjeStavke SET IzlaznaCijena = 3.5, IzlazniIznos = 7 WHERE ID = " +
                    lit(p[0]));
    vlasnik.Execute("UPDATE FakturiranjeStavke SET IzlaznaCijena = 5, IzlazniIznos = 0 WHERE ID = " +
                    lit(p[1]));
    const QString izd = dokument(izdatnice, QDate(godina, 2, 2), {{roba[0], "4", "3", "0", "0"}})[0];
    const auto red = [](const QString& id) {
        return tekst(
            "SELECT coalesce(UlaznaKolicina, 0)::numeric(19, 2) || '/' || coalesce(IzlaznaKolicina, "
            "0)::numeric(19, "
            "2) || '/' || coalesce(IzlaznaCijena, 0)::numeric(19, 2) || '/' || coalesce(IzlazniIznos, "
            "0)::numeric(19, 2) FROM FakturiranjeStavke "
            "WHERE ID = " +
            lit(id));
    };
    auto f = otvoriAlat<TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta>(
        "TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta");
    f->btnProvjeriClick();
    EXPECT_TRUE(
        seam.lastText().startsWith(QString::fromUtf8("Oznake vrsta nisu korektne u ovim dokumentima:")))
        << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("- Međuskladišnica: Ulazni Izlazni  \r\n")));
    EXPECT_FALSE(seam.lastText().contains("Primke"));
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), "Niste odabrali dokument.");
    f->leDokument->setCurrentIndex(f->leDokument->findText("Primke"));
    seam.answer(QMessageBox::No, QString::fromUtf8("izlazna količina za ulazne dokumente: 1 stavki"));
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(red(p[0]), "10.00/2.00/3.50/7.00");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("izlazni iznos i cijena za dugovne dokumente: 1 stavki"));
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(red(p[0]), "10.00/0.00/0.00/0.00");
    EXPECT_EQ(red(p[1]), "5.00/0.00/5.00/0.00");
    EXPECT_EQ(red(izd), "4.00/3.00/0.00/0.00");
    Q_UNUSED(d);
}

// The amount correction of the entity: the selling value with VAT of an input line and the output
// amount of an output line to two decimals; another entity's line and a kind of neither direction
// stay; with "Svi dokumenti" a date that is not a date is still refused. A closed and a posted
// output document are rounded too: the correction is a run of its own rules, not an edit.
TEST_F(AlatiSkladista, TheAmountCorrectionRoundsTheEntitysAmountsToCents) {
    const QString p = dokument(primke, QDate(godina, 3, 1), {{roba[0], "1", "NULL", "1", "1"}})[0];
    const QString i = dokument(izdatnice, QDate(godina, 3, 1), {{roba[0], "NULL", "1", "1", "1"}})[0];
    const QString zakljucen = dokument(izdatnice, QDate(godina, 3, 2), {{roba[0], "NULL", "1", "1", "1"}})[0];
    const QString proknjizen =
        dokument(izdatnice, QDate(godina, 3, 3), {{roba[0], "NULL", "1", "1", "1"}})[0];
    const QString n = dokument(bezSmjera, QDate(godina, 3, 1), {{roba[0], "1", "NULL", "1", "1"}})[0];
    const QString ro2 = skladisniId("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga d.o.o.')");
    const QString tudji =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                    lit(ro2) + ", " + lit(pj) + ", " + lit(primke) + ", '" +
                    QDate(godina, 3, 1).toString(Qt::ISODate) + "', 99)");
    const QString t =
        skladisniId("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) "
                    "VALUES (" +
                    lit(tudji) + ", 1, " + lit(roba[0]) + ", 1)");
    for (const QString& id : {p, n, t})
        db().Execute("UPDATE FakturiranjeStavke SET ProdajniIznosSPDVom = 10.0061 WHERE ID = " + lit(id));
    for (const QString& id : {i, zakljucen, proknjizen})
        db().Execute("UPDATE FakturiranjeStavke SET IzlazniIznos = 3.3349 WHERE ID = " + lit(id));
    for (const auto& [id, status] : {std::pair{zakljucen, "Z"}, std::pair{proknjizen, "K"}})
        framework::StatusiKnjizenja(db()).PostaviStatus(
            "FakturiranjeZaglavlja",
            tekst("SELECT ZaglavljeID FROM FakturiranjeStavke WHERE ID = " + lit(id)), status);
    auto f = otvoriAlat<TfrmKorekcijaIznosaURobnomKnjigovodstvu>("TfrmKorekcijaIznosaURobnomKnjigovodstvu");
    f->dtpDoDatuma->setText("32.13.2020.");
    EXPECT_FALSE(f->btnPrikaziClick());
    // Dates across the change of the home currency are refused, also with "Svi dokumenti" (the
    // currency periods as the installation writes them: kuna to 31.12.2022., euro from 1.1.2023.).
    auto& vlasnik = testsupport::vlasnikVeze(db());
    for (const char* v : {"('Kuna', 'HRK')", "('Euro', 'EUR')"})
        vlasnik.Execute(
            QString("INSERT INTO Valute (Naziv, TroslovnaOznaka) SELECT * FROM (VALUES %1) v(n, o) "
                    "WHERE NOT EXISTS (SELECT 1 FROM Valute WHERE TroslovnaOznaka = v.o)")
                .arg(QLatin1String(v)));
    vlasnik.Execute(
        "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma) SELECT ID, Naziv, "
        "CASE TroslovnaOznaka WHEN 'HRK' THEN DATE '1994-05-30' ELSE DATE '2023-01-01' END, CASE "
        "TroslovnaOznaka WHEN 'HRK' THEN DATE '2022-12-31' ELSE DATE '2099-12-31' END FROM Valute "
        "WHERE TroslovnaOznaka IN ('HRK', 'EUR')");
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2022, 12, 15), QTime(0, 0)));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2023, 1, 15), QTime(0, 0)));
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("U traženom periodu datuma valuta nije ista.")))
        << seam.lastText().toStdString();
    f->dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(godina, 12, 31), QTime(0, 0)));
    seam.answer(QMessageBox::Yes,
                QString::fromUtf8("- ulazni dokumenti (ProdajniIznosSPDVom): 1 stavki\r\n- izlazni "
                                  "dokumenti (IzlazniIznos): 3 stavki"));
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    const auto iznos = [](const QString& id, const char* stupac) {
        return tekst(QString("SELECT %1::numeric(19, 4) FROM FakturiranjeStavke WHERE ID = ").arg(stupac) +
                     lit(id));
    };
    EXPECT_EQ(iznos(p, "ProdajniIznosSPDVom"), "10.0100");
    EXPECT_EQ(iznos(i, "IzlazniIznos"), "3.3300");
    EXPECT_EQ(iznos(zakljucen, "IzlazniIznos"), "3.3300");
    EXPECT_EQ(iznos(proknjizen, "IzlazniIznos"), "3.3300");
    EXPECT_EQ(iznos(n, "ProdajniIznosSPDVom"), "10.0061");
    EXPECT_EQ(iznos(t, "ProdajniIznosSPDVom"), "10.0061");
}

// Sales lines of this year against Vijak M8's 25 % VAT: a line at 13 % is listed, a line at 25 % is
// not, a line of a receipt in the fiscalization process is listed and refused by the correction;
// the program user lists but cannot correct, the owner corrects the one line.
TEST_F(AlatiSkladista, TheTaxControlListsTheLinesThatDifferAndTheOwnerCorrectsAllButTheFiscalized) {
    const QDate d(godina, 4, 1);
    const QString krivi = dokument(racuni, d, {{roba[0], "NULL", "1", "0", "0"}})[0];
    const QString dobar = dokument(racuni, d, {{roba[0], "NULL", "1", "0", "0"}})[0];
    const QString fiskal = dokument(racuni, d, {{roba[0], "NULL", "1", "0", "0"}})[0];
    for (const QString& id : {krivi, dobar, fiskal})
        db().Execute("UPDATE FakturiranjeStavke SET PorezNaDodanuVrijednostID = " + lit(pdv) +
                     ", PorezNaDodanuVrijednostPosto = " + (id == dobar ? "25" : "13") +
                     " WHERE ID = " + lit(id));
    db().Execute("UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = 'abc123' WHERE ID = (SELECT "
                 "ZaglavljeID "
                 "FROM FakturiranjeStavke WHERE ID = " +
                 lit(fiskal) + ")");
    const auto stopa = [](const QString& id) {
        return tekst(
            "SELECT PorezNaDodanuVrijednostPosto::numeric(19, 0) FROM FakturiranjeStavke WHERE ID = " +
            lit(id));
    };
    auto f = otvoriAlat<TfrmKontrolaPDVaPrometnihStavkiURobnom>("TfrmKontrolaPDVaPrometnihStavkiURobnom",
                                                                "Prodaja");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Prodaja -  Kontrola PDV-a prometnih stavki"));
    EXPECT_FALSE(f->cbObaviKorekciju->isEnabled());
    f->lePoslovnaJedinica->setCurrentIndex(f->lePoslovnaJedinica->findText("Veleprodaja"));
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(stopa(krivi), "13");
    const QString izvjestaj = [&] {
        QFile file(framework::izvjestaj::reportEnvironment().programFolder + "izvjestaji/" +
                   korisnikSkladista() + ".html");
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }();
    EXPECT_EQ(izvjestaj.count("<td class=\"cell\" align=\"right\">13,00</td>"), 2) << izvjestaj.toStdString();
    EXPECT_EQ(izvjestaj.count(">DA</td>"), 1);

    auto& vlasnik = testsupport::vlasnikVeze(db());
    framework::shellHooks().connMain = &vlasnik;
    f = otvoriAlat<TfrmKontrolaPDVaPrometnihStavkiURobnom>("TfrmKontrolaPDVaPrometnihStavkiURobnom",
                                                           "Prodaja");
    EXPECT_TRUE(f->cbObaviKorekciju->isEnabled());
    f->lePoslovnaJedinica->setCurrentIndex(f->lePoslovnaJedinica->findText("Veleprodaja"));
    f->cbObaviKorekciju->setChecked(true);
    seam.answer(QMessageBox::Yes, "2 stavki");
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_TRUE(std::any_of(seam.shown().begin(), seam.shown().end(), [&](const auto& s) {
        return s.text == QString::fromUtf8(
                             "KOREKCIJA POREZA JE OBAVLJENA ZA 1 STAVKI UZ OVE IZUZETKE:\r\n\r\nKorekcija "
                             "Poreza na dodanu vrijednost za stavku (") +
                             fiskal + QString::fromUtf8(") nije moguća jer je u procesu fiskalizacije\r\n");
    })) << seam.lastText().toStdString();
    EXPECT_EQ(stopa(krivi), "25");
    EXPECT_EQ(stopa(fiskal), "13");
}

// The same control over the till's tables: a receipt line at 13 % against Vijak M8's 25 % is
// listed for the till module, and the owner's correction writes the till line.
TEST_F(AlatiSkladista, TheTaxControlOfTheTillReadsAndCorrectsTheTillsReceiptLines) {
    // The till's rows go with the test (the fixture clears the goods tables only).
    const auto pocisti = qScopeGuard([] {
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja");
    });
    const QString z =
        skladisniId("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                    lit(ro) + ", " + lit(pj) + ", " + lit(racuni) + ", '" +
                    QDate(godina, 4, 1).toString(Qt::ISODate) + "', 7)");
    const QString s =
        skladisniId("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                    "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto) VALUES (" +
                    lit(z) + ", 1, " + lit(roba[0]) + ", 1, " + lit(pdv) + ", 13)");
    const auto izvjestaj = [&] {
        QFile file(framework::izvjestaj::reportEnvironment().programFolder + "izvjestaji/" +
                   korisnikSkladista() + ".html");
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    auto f = otvoriAlat<TfrmKontrolaPDVaPrometnihStavkiURobnom>("TfrmKontrolaPDVaPrometnihStavkiURobnom",
                                                                "POS blagajna");
    f->lePoslovnaJedinica->setCurrentIndex(f->lePoslovnaJedinica->findText("Veleprodaja"));
    EXPECT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(izvjestaj().count("<td class=\"cell\" align=\"right\">13,00</td>"), 1)
        << izvjestaj().toStdString();

    auto& vlasnik = testsupport::vlasnikVeze(db());
    framework::shellHooks().connMain = &vlasnik;
    f = otvoriAlat<TfrmKontrolaPDVaPrometnihStavkiURobnom>("TfrmKontrolaPDVaPrometnihStavkiURobnom",
                                                           "POS blagajna");
    f->lePoslovnaJedinica->setCurrentIndex(f->lePoslovnaJedinica->findText("Veleprodaja"));
    f->cbObaviKorekciju->setChecked(true);
    seam.answer(QMessageBox::Yes, "1 stavki");
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(tekst("SELECT PorezNaDodanuVrijednostPosto::numeric(19, 0) FROM POSBlagajnaStavke WHERE ID = " +
                    lit(s)),
              "25");
}

// Initial suppliers: Vijak M8 bought from two suppliers takes the later one; Matica M8, bought only
// through a kind that keeps the supplier, keeps its own; a receipt without a partner and an issue
// note never set one. The price-list link: the current line of Vijak M8 at 12,50 takes the later of
// two receipts at that price; Matica M8's price was never on a receipt and keeps its link.
TEST_F(AlatiSkladista, TheItemToolsSetTheLatestSupplierAndTheReceiptBehindThePrice) {
    const QString drugi = skladisniId("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi dobavljač')");
    const QString stari = skladisniId("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Stari dobavljač')");
    // The shipped receipt notes, and the internal receipt notes set in the kinds' window to keep the
    // goods' supplier.
    const QString prijemni = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
    const QString bezDobavljaca = isporucenaVrsta("Interni prijemni listovi", "IPL", "Prijemni list");
    postaviVrstu(
        bezDobavljaca,
        [](ado::TDataSet& d) { d.FieldByName("NabavaNeInicijalizirajDobavljacaURobi").SetValue(1); },
        "Nabava");
    db().Execute("UPDATE FakturiranjeRoba SET DobavljacID = " + lit(stari) + " WHERE ID IN (" + lit(roba[1]) +
                 ", " + lit(roba[2]) + ")");
    const auto sPartnerom = [&](const QString& vrsta, const QDate& dan, const QString& partnerID,
                                const QString& r, const char* cijena) {
        const QString s = dokument(vrsta, dan, {{r, "1", "NULL", "1", "1"}})[0];
        db().Execute("UPDATE FakturiranjeStavke SET ProdajnaCijenaSPDVom = " + QString::fromLatin1(cijena) +
                     " WHERE ID = " + lit(s));
        db().Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = " +
                     (partnerID.isEmpty() ? QString("NULL") : lit(partnerID)) +
                     " WHERE ID = (SELECT ZaglavljeID FROM FakturiranjeStavke WHERE ID = " + lit(s) + ")");
        return s;
    };
    const QString ranija = sPartnerom(prijemni, QDate(godina, 1, 5), partner, roba[0], "12.5");
    const QString kasnija = sPartnerom(prijemni, QDate(godina, 2, 5), drugi, roba[0], "12.5");
    sPartnerom(prijemni, QDate(godina, 3, 5), QString(), roba[0], "11");
    sPartnerom(bezDobavljaca, QDate(godina, 3, 5), drugi, roba[1], "7");
    sPartnerom(izdatnice, QDate(godina, 4, 5), partner, roba[2], "7");

    auto f = otvoriAlat<TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge>(
        "TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge");
    EXPECT_TRUE(f->rbPoslovnaJedinicaSve->isChecked()); // the entity has no default purchasing unit
    EXPECT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Ažuriranje inicijalnih dobavljača je obavljeno za 1 artikala."));
    const auto dobavljac = [](const QString& r) {
        return tekst(
            "SELECT p.Naziv1 FROM FakturiranjeRoba r JOIN PoslovniPartneri p ON p.ID = r.DobavljacID WHERE "
            "r.ID = " +
            lit(r));
    };
    EXPECT_EQ(dobavljac(roba[0]), QString::fromUtf8("Drugi dobavljač"));
    EXPECT_EQ(dobavljac(roba[1]), QString::fromUtf8("Stari dobavljač"));
    EXPECT_EQ(dobavljac(roba[2]), QString::fromUtf8("Stari dobavljač"));

    auto& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute("DELETE FROM ValuteTecajevi; DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
                    "FakturiranjeProdajniCjenikZaglavlja");
    const QString eur = skladisniId("INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')");
    db().Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + lit(eur) +
                 ", '2023-01-01', '2099-12-31')");
    const QString cjenik =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (PoslovnaJedinicaID, ValutaID, "
                    "Vazeci) VALUES (" +
                    lit(pj) + ", " + lit(eur) + ", 1)");
    const QString cv =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, "
                    "CijenaSPDV) VALUES (" +
                    lit(cjenik) + ", " + lit(roba[0]) + ", 1, 12.5)");
    const QString cm =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, "
                    "CijenaSPDV, PrimkaID) VALUES (" +
                    lit(cjenik) + ", " + lit(roba[1]) + ", 2, 99, " + lit(ranija) + ")");
    auto v = otvoriAlat<TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku>(
        "TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku");
    EXPECT_FALSE(v->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), "Niste izabrali poslovnu jedinicu.");
    v->lePoslovnaJedinica->setCurrentIndex(v->lePoslovnaJedinica->findText("Veleprodaja"));
    v->leDokument->setCurrentIndex(v->leDokument->findText("Prijemni listovi"));
    EXPECT_TRUE(v->btnPrikaziClick());
    EXPECT_TRUE(
        seam.lastText().endsWith(QString::fromUtf8("Ukupno ažuriranih stavki u prodajnom cjeniku: 1.")));
    const auto veza = [](const QString& id) {
        return tekst("SELECT PrimkaID FROM FakturiranjeProdajniCjenikStavke WHERE ID = " + lit(id)).toUpper();
    };
    EXPECT_EQ("{" + veza(cv) + "}", kasnija);
    EXPECT_EQ("{" + veza(cm) + "}", ranija);
}

} // namespace
