// The output-VAT book entry opened for a journal item, filled and confirmed by the bookkeeper:
// where each amount lands (hand-worked), the refusals of the confirm, and the rows it leaves.
#include "ledger/pdv/TfrmFinancijskoIRA.h"
#include "KnjigePDVFixture.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "tax/ura/NumeriranjeURA.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>

using namespace knjigepdvtest;
using ledger::pdv::TfrmFinancijskoIRA;

namespace {

class KnjigaIRA : public KnjigePDV {
protected:
    // Opens the entry of the item as the journal does; `rad` works in the shown dialog and
    // decides how it ends.
    bool otvori(const QString& stavkaID, const std::function<void(TfrmFinancijskoIRA&)>& rad) {
        seam.onDialog([&](QDialog& d) {
            d.show();
            rad(dynamic_cast<TfrmFinancijskoIRA&>(d));
            return d.result();
        });
        return otvoriKnjiguStavke(QStringLiteral("TfrmFinancijskoIRA"), stavkaID);
    }
    // The voucher typed into the journal and its item's entry worked by `rad` in the dialog as the
    // journal opens it (KnjigePDV::unesiStavku); the item's ID.
    QString unesi(const QString& dokument, const QDate& datum, const QString& konto, const QString& dug,
                  const QString& pot, const std::function<void(TfrmFinancijskoIRA&)>& rad,
                  const QString& opis = {}) {
        return unesiStavku(QStringLiteral("TfrmFinancijskoIRA"), dokument, datum, konto, dug, pot, opis, {},
                           [&rad](QDialog& d) { rad(dynamic_cast<TfrmFinancijskoIRA&>(d)); });
    }
    static QString ira(const QString& s, const char* stupacIRA) {
        return stupac("FinancijskoIRA", s, stupacIRA);
    }
};

TEST_F(KnjigaIRA, NewEntrySplitsTheItemsAmountByBookDateAndVatSystem) {
    const Podaci& p = podaci();
    struct Slucaj {
        const char* naziv;
        QString dokument;
        QDate datum;
        QString konto;
        const char* dug;
        const char* pot;
        bool uSustavu;
        QString knjiga;
        // UkupanIznos, Osnovica25, Porez25, Osnovica23, Porez23, NePodlijezeOporezivanju,
        // TuzemniPrijenosPorezneObveze
        const char* ocekivano[7];
        // The voucher's number in the journal: the cases' vouchers of one kind and year in their
        // order (issued invoices of 2012: 1, 2 and the cash 3; of 2013: 1; of 2014: 1, 2, 3; the
        // opening balance of 2013: 1).
        int broj;
    } slucajevi[] = {
        {"25 % from March 2012",
         p.dokIRA,
         {2012, 6, 1},
         p.kontoIRA,
         "125",
         "0",
         true,
         p.iraHR,
         {"125.00", "100.00", "25.00", "0.00", "0.00", "0.00", "0.00"},
         1},
        {"23 % before March 2012",
         p.dokIRA,
         {2012, 2, 15},
         p.kontoIRA,
         "123",
         "0",
         true,
         p.iraHR,
         {"123.00", "0.00", "0.00", "100.00", "23.00", "0.00", "0.00"},
         2},
        {"outside the VAT system",
         p.dokIRA,
         {2013, 5, 10},
         p.kontoIRA,
         "125",
         "0",
         false,
         p.iraHR,
         {"125.00", "0.00", "0.00", "0.00", "0.00", "125.00", "0.00"},
         1},
        {"cash in the opening balance: credit times 1.25, carry-over book",
         p.dokPST,
         {2013, 5, 10},
         p.kontoBLA,
         "0",
         "100",
         true,
         p.iraDonos,
         {"125.00", "100.00", "25.00", "0.00", "0.00", "0.00", "0.00"},
         1},
        {"cash before March 2012: credit times 1.23",
         p.dokIRA,
         {2012, 1, 20},
         p.kontoBLA,
         "0",
         "100",
         true,
         p.iraHR,
         {"123.00", "0.00", "0.00", "100.00", "23.00", "0.00", "0.00"},
         3},
        {"account whose book is an input book: the default book",
         p.dokIRA,
         {2014, 3, 3},
         p.kontoIRAsKnjigomURA,
         "250",
         "0",
         true,
         p.iraHR,
         {"250.00", "200.00", "50.00", "0.00", "0.00", "0.00", "0.00"},
         1},
        {"reverse-charge book of the account",
         p.dokIRA,
         {2014, 3, 3},
         p.kontoIRATPPO,
         "125",
         "0",
         true,
         p.iraTPPO,
         {"125.00", "0.00", "", "", "", "0.00", "125.00"},
         2},
        {"account of no VAT book: total 0",
         p.dokIRA,
         {2014, 3, 3},
         p.kontoOstalo,
         "125",
         "0",
         true,
         p.iraHR,
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
         3},
    };
    const char* const stupci[] = {"UkupanIznos",
                                  "Osnovica25",
                                  "Porez25",
                                  "Osnovica23",
                                  "Porez23",
                                  "NePodlijezeOporezivanju",
                                  "TuzemniPrijenosPorezneObveze"};
    int redni = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // The entity's first page says it has left the VAT system, and again that it is in it after.
        if (!c.uSustavu)
            uSustavuPDVa(p.ro, false);
        const std::shared_ptr<void> vrati(nullptr, [&](void*) {
            if (!c.uSustavu)
                uSustavuPDVa(p.ro, true);
        });
        const QString broj = QString("R-%1/2026").arg(++redni);
        QString naslov;
        const QString s = unesi(
            c.dokument, c.datum, c.konto, c.dug, c.pot,
            [&](TfrmFinancijskoIRA& d) {
                naslov = d.Caption();
                klikni(d, "btnPotvrdi");
            },
            broj);
        // The voucher's number and the item's (the book's item is the voucher's first).
        EXPECT_EQ(naslov, QString("Knjiga izlaznih računa - Dodavanje - %1 / 1").arg(c.broj));
        ASSERT_EQ(redaka("FinancijskoIRA", s), 1) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT KnjigaID FROM FinancijskoIRA WHERE StavkaID = " + lit(s)), c.knjiga);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(ira(s, stupci[i]), c.ocekivano[i]) << stupci[i];
        // The item's description and the voucher's date, due in 15 days.
        EXPECT_EQ(
            tekst("SELECT BrojIzlaznogRacuna || ' ' || to_char(DatumDokumenta, 'YYYY-MM-DD') || ' ' || "
                  "to_char(DatumValute, 'YYYY-MM-DD') || ' ' || to_char(DatumIsporuke, 'YYYY-MM-DD') FROM "
                  "FinancijskoIRA WHERE StavkaID = " +
                  lit(s)),
            broj + " " + c.datum.toString(Qt::ISODate) + " " + c.datum.addDays(15).toString(Qt::ISODate) +
                " " + c.datum.toString(Qt::ISODate));
    }
}

TEST_F(KnjigaIRA, EachRateTypedLandsInItsOwnColumnsWithItsVat) {
    // The bases typed over the total's split; each VAT follows its base at its own rate.
    const QString s =
        unesi(podaci().dokIRA, {2014, 6, 2}, podaci().kontoIRA, "410.50", "0", [&](TfrmFinancijskoIRA& d) {
            upisi(d, "edtOsnovica25", "0");
            upisi(d, "edtOsnovica23", "10");
            upisi(d, "edtOsnovica22", "10");
            upisi(d, "edtOsnovica13", "200");
            upisi(d, "edtOsnovica10", "50");
            upisi(d, "edtOsnovica5", "100");
            EXPECT_EQ(d.TekstUkupno("Osnovica"), "370,00");
            EXPECT_EQ(d.TekstUkupno("Porez"), "40,50");
            EXPECT_EQ(d.TekstUkupno("HR"), "410,50");
            EXPECT_EQ(d.TekstUkupno("13"), "226,00");
            testsupport::SlikaProzora(d, "fin-pdv-ira-stope.png", {760, 720});
            klikni(d, "btnPotvrdi");
        });
    const struct {
        const char* stupac;
        const char* iznos;
    } ocekivano[] = {{"Osnovica25", "0.00"},   {"Porez25", "0.00"},     {"Osnovica23", "10.00"},
                     {"Porez23", "2.30"},      {"Osnovica22", "10.00"}, {"Porez22", "2.20"},
                     {"Osnovica13", "200.00"}, {"Porez13", "26.00"},    {"Osnovica10", "50.00"},
                     {"Porez10", "5.00"},      {"Osnovica5", "100.00"}, {"Porez5", "5.00"},
                     {"UkupanIznos", "410.50"}};
    for (const auto& o : ocekivano)
        EXPECT_EQ(ira(s, o.stupac), o.iznos) << o.stupac;
}

TEST_F(KnjigaIRA, VatTypedOverTheRateIsRefusedBeyondTenCents) {
    const struct {
        const char* naziv;
        const char* osnovica;
        const char* porez;
        const char* ukupno;
        const char* razlog; // empty: accepted
    } slucajevi[] = {
        {"25 % eleven cents over", "edtOsnovica25", "25,11", "125,11",
         "- osnovica 25% ne odgovara upisanom porezu"},
        {"25 % five cents over", "edtOsnovica25", "25,05", "125,05", ""},
        {"13 % twenty cents over", "edtOsnovica13", "13,20", "113,20",
         "- osnovica 13% ne odgovara upisanom porezu"},
        {"5 % fifty cents over", "edtOsnovica5", "5,50", "105,50",
         "- osnovica 5% ne odgovara upisanom porezu"},
        {"10 % is not checked", "edtOsnovica10", "30,00", "130,00", ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        if (*c.razlog)
            seam.answer(QMessageBox::Ok, c.razlog);
        // The invoice's amount is the total the bookkeeper then types.
        const QString s =
            unesi(podaci().dokIRA, {2015, 1, 5}, podaci().kontoIRA, QString(c.ukupno).replace(',', '.'), "0",
                  [&](TfrmFinancijskoIRA& d) {
                      upisi(d, "edtUkupanIznos", c.ukupno);
                      upisi(d, "edtOsnovica25", "0");
                      upisi(d, c.osnovica, "100");
                      upisi(d, QString(c.osnovica).replace("Osnovica", "Porez"), c.porez);
                      klikni(d, "btnPotvrdi");
                      if (*c.razlog) {
                          EXPECT_TRUE(seam.lastText().startsWith("Ne možete nastaviti iz ovih razloga:\r\n"));
                          klikni(d, "btnOdustani");
                      }
                  });
        EXPECT_EQ(redaka("FinancijskoIRA", s), *c.razlog ? 0 : 1);
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }
}

TEST_F(KnjigaIRA, BadInputIsRefusedInCroatianAndNothingIsWritten) {
    const struct {
        const char* naziv;
        std::function<void(TfrmFinancijskoIRA&)> unos;
        const char* poruka;
        int odgovor;
    } slucajevi[] = {
        {"text in an amount", [](TfrmFinancijskoIRA& d) { upisi(d, "edtOsnovica25", "abc"); },
         "Niste ispravno upisali iznos", QMessageBox::Ok},
        {"NaN in an amount", [](TfrmFinancijskoIRA& d) { upisi(d, "edtPorez13", "NaN"); },
         "Niste ispravno upisali iznos", QMessageBox::Ok},
        {"two decimal commas", [](TfrmFinancijskoIRA& d) { upisi(d, "edtUkupanIznos", "1,2,3"); },
         "Niste ispravno upisali iznos", QMessageBox::Ok},
        {"a negative exchange rate", [](TfrmFinancijskoIRA& d) { upisi(d, "edtIznosTecaja", "-7,5"); },
         "Tečaj ne može biti negativan.", QMessageBox::Ok},
        {"the total does not match, not to go on",
         [](TfrmFinancijskoIRA& d) { upisi(d, "edtOslobodjenoTuzemstvo", "10"); },
         "Iznos računa ne odgovara.\r\nDa li želite nastaviti?", QMessageBox::No},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Leaving a box with text that is no number is refused at once, the confirm again.
        if (QString(c.poruka).startsWith("Niste ispravno"))
            seam.answer(QMessageBox::Ok, "nije ispravan broj");
        seam.answer(c.odgovor, c.poruka);
        const QString s =
            unesi(podaci().dokIRA, {2016, 2, 2}, podaci().kontoIRA, "125", "0", [&](TfrmFinancijskoIRA& d) {
                c.unos(d);
                klikni(d, "btnPotvrdi");
                EXPECT_TRUE(d.isVisible());
                klikni(d, "btnOdustani");
            });
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(redaka("FinancijskoIRA", s), 0);
    }
}

TEST_F(KnjigaIRA, AnEntryWhoseBookIsNoLongerAnOutputBookIsRefusedOnConfirm) {
    // The entry was saved on a book that the VAT book registry has since described as URA.
    const QString stara = knjiga("T IRA pa URA", "IRA", 0, 0);
    const QString s =
        unesi(podaci().dokIRA, {2016, 2, 2}, podaci().kontoIRA, "125", "0", [&](TfrmFinancijskoIRA& d) {
            d.cmbKnjiga->setCurrentIndex(d.cmbKnjiga->findText("T IRA pa URA"));
            ASSERT_GE(d.cmbKnjiga->currentIndex(), 0);
            emit d.cmbKnjiga->activated(d.cmbKnjiga->currentIndex());
            klikni(d, "btnPotvrdi");
        });
    ASSERT_EQ(tekst("SELECT KnjigaID FROM FinancijskoIRA WHERE StavkaID = " + lit(s)), stara);
    // No window changes a book's kind: the registry keeps it since the book was added.
    db().Execute("UPDATE PorezneKnjige SET OpisPorezneKnjigeID = (SELECT ID FROM OpisiPoreznihKnjiga WHERE "
                 "Naziv = 'URA') WHERE ID = " +
                 lit(stara));
    seam.answer(QMessageBox::Ok, "Odabrana knjiga nije knjiga IRA.");
    otvori(s, [&](TfrmFinancijskoIRA& d) {
        upisi(d, "edtUkupanIznos", "250");
        klikni(d, "btnPotvrdi");
        EXPECT_TRUE(d.isVisible());
        klikni(d, "btnOdustani");
    });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT concat_ws('|', KnjigaID, to_char(UkupanIznos, 'FM9990.00')) FROM FinancijskoIRA "
                    "WHERE StavkaID = " +
                    lit(s)),
              stara + "|125.00");
    obrisiUnos(QStringLiteral("TfrmFinancijskoIRA"), s);
    EXPECT_EQ(redaka("FinancijskoIRA", s), 0);
    obrisiKnjigu(stara, "URA");
}

TEST_F(KnjigaIRA, AnEuBookKeepsOnlyTheEuColumnsAndChecksTheEuTotal) {
    const QString s =
        unesi(podaci().dokIRA, {2017, 4, 4}, podaci().kontoIRA, "125", "0", [&](TfrmFinancijskoIRA& d) {
            EXPECT_EQ(d.pcKnjiga->currentWidget(), d.tsHR);
            d.cmbKnjiga->setCurrentIndex(d.cmbKnjiga->findText("Knjiga izlaznih računa - EU i treće zemlje"));
            ASSERT_GE(d.cmbKnjiga->currentIndex(), 0);
            emit d.cmbKnjiga->activated(d.cmbKnjiga->currentIndex());
            EXPECT_EQ(d.pcKnjiga->currentWidget(), d.tsEU);
            EXPECT_TRUE(d.qMain->FieldByName("Osnovica25").IsNull());
            upisi(d, "edtIsporukaDobaraUnutarEU", "100");
            upisi(d, "edtOslobodjenoIzvozEU", "25");
            // Changing the total of an EU book touches no column.
            upisi(d, "edtUkupanIznos", "125,00");
            EXPECT_EQ(d.TekstUkupno("EU"), "125,00");
            klikni(d, "btnPotvrdi");
        });
    EXPECT_EQ(tekst("SELECT KnjigaID FROM FinancijskoIRA WHERE StavkaID = " + lit(s)), podaci().iraEU);
    EXPECT_EQ(ira(s, "IsporukaDobaraUnutarEU"), "100.00");
    EXPECT_EQ(ira(s, "OslobodjenoIzvoz"), "25.00");
    for (const char* c : {"Osnovica25", "Porez25", "NePodlijezeOporezivanju", "TuzemniPrijenosPorezneObveze"})
        EXPECT_EQ(ira(s, c), "") << c;
}

TEST_F(KnjigaIRA, AnEntryWithASequenceNumberOpensForChangeAndCannotBeDeleted) {
    // The entry of an invoice due 30 April, before its date.
    const QString s =
        unesi(podaci().dokIRA, {2018, 5, 5}, podaci().kontoIRA, "125", "0", [&](TfrmFinancijskoIRA& d) {
            d.qMain->FieldByName("DatumValute").SetAsDate(QDate(2018, 4, 30));
            klikni(d, "btnPotvrdi");
        });
    ASSERT_EQ(redaka("FinancijskoIRA", s), 1) << seam.lastText().toStdString();
    // The book of the year numbered for the tax administration: the year's only row is 1.
    const tax::ura::RezultatNumeriranja r = tax::ura::AzurirajRbrKnjige(
        korisnik_, "Financijsko", true, podaci().ro, {2018, 1, 1}, {2018, 12, 31});
    ASSERT_TRUE(r.uspjeh) << r.poruka.toStdString();
    ASSERT_EQ(tekst("SELECT RbrKnjigeIRA FROM FinancijskoIRA WHERE StavkaID = " + lit(s)), "1");
    seam.answer(QMessageBox::Ok, "Za ovu Knjigu je generiran Redni broj.");
    seam.answer(QMessageBox::Ok, "Ne možete brisati zapis koji ima generiran Redni broj knjige IRA.");
    otvori(s, [&](TfrmFinancijskoIRA& d) {
        EXPECT_EQ(d.Caption(), "Knjiga izlaznih računa - Izmjena - 1 / 1");
        // A due date before the issue date shows the distance as a positive number of days.
        EXPECT_EQ(d.edtDani->text(), "5");
        klikni(d, "btnObrisi");
        klikni(d, "btnOdustani");
    });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(redaka("FinancijskoIRA", s), 1);
    // Without a sequence number the entry is deleted after the question (numbers once given are
    // never taken back by the program: the owner clears it).
    testsupport::vlasnikVeze(db()).Execute("UPDATE FinancijskoIRA SET RbrKnjigeIRA = NULL WHERE StavkaID = " +
                                           lit(s));
    seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis u knjizi IRA?");
    otvori(s, [&](TfrmFinancijskoIRA& d) { klikni(d, "btnObrisi"); });
    EXPECT_EQ(redaka("FinancijskoIRA", s), 0);
}

TEST_F(KnjigaIRA, TwoWorkstationsAddingTheEntryOfOneItemLeaveOneRow) {
    // Both open the item while it has no entry; the other one confirms first.
    seam.answer(
        QMessageBox::Ok,
        "Za ovu stavku je u međuvremenu upisan zapis u knjizi IRA. Odustanite i otvorite knjigu ponovno.");
    const QString s =
        unesi(podaci().dokIRA, {2019, 8, 19}, podaci().kontoIRA, "125", "0", [&](TfrmFinancijskoIRA& d) {
            EXPECT_EQ(d.Caption(), "Knjiga izlaznih računa - Dodavanje - 1 / 1");
            upisi(d, "edtBrojIzlaznogRacuna", "R-PRVI");
            // The other workstation opens the same item.
            const QString stavkaID = d.stavka->ID;
            ASSERT_TRUE(otvori(stavkaID, [&](TfrmFinancijskoIRA& drugi) {
                EXPECT_EQ(drugi.Caption(), "Knjiga izlaznih računa - Dodavanje - 1 / 1");
                upisi(drugi, "edtBrojIzlaznogRacuna", "R-DRUGI");
                klikni(drugi, "btnPotvrdi");
            }));
            ASSERT_EQ(redaka("FinancijskoIRA", stavkaID), 1);
            klikni(d, "btnPotvrdi");
            EXPECT_TRUE(d.isVisible());
            klikni(d, "btnOdustani");
        });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(redaka("FinancijskoIRA", s), 1);
    EXPECT_EQ(tekst("SELECT BrojIzlaznogRacuna FROM FinancijskoIRA WHERE StavkaID = " + lit(s)), "R-DRUGI");
    // Opened again, the entry is the other one's, for change.
    otvori(s, [&](TfrmFinancijskoIRA& d) {
        EXPECT_EQ(d.Caption(), "Knjiga izlaznih računa - Izmjena - 1 / 1");
        EXPECT_EQ(ira(s, "Porez25"), "25.00");
        klikni(d, "btnOdustani");
    });
}

TEST_F(KnjigaIRA, AnEntryDeletedMeanwhileOnAnotherWorkstationIsDeletedWithoutAnError) {
    const QString s = unesi(podaci().dokIRA, {2020, 8, 21}, podaci().kontoIRA, "125", "0",
                            [&](TfrmFinancijskoIRA& d) { klikni(d, "btnPotvrdi"); });
    ASSERT_EQ(redaka("FinancijskoIRA", s), 1);
    // Both open the entry for change; the other one deletes it first.
    seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis u knjizi IRA?");
    seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis u knjizi IRA?");
    otvori(s, [&](TfrmFinancijskoIRA& d) {
        EXPECT_EQ(d.Caption(), "Knjiga izlaznih računa - Izmjena - 1 / 1");
        ASSERT_TRUE(otvori(s, [&](TfrmFinancijskoIRA& drugi) { klikni(drugi, "btnObrisi"); }));
        ASSERT_EQ(redaka("FinancijskoIRA", s), 0);
        klikni(d, "btnObrisi");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(redaka("FinancijskoIRA", s), 0);
}

TEST_F(KnjigaIRA, TheJournalOpensTheDialogByItsRegisteredName) {
    framework::FormRegistry registar;
    ledger::pdv::registriraj(registar);
    // The module's hooks read the program's data module; the test's are put back.
    ledger::pdv::okruzenje().RadnaOrganizacijaID = [] { return podaci().ro; };
    ledger::pdv::okruzenje().KorisnikID = [] { return podaci().uid; };
    const QString s = stavka(podaci().dokIRA, {2021, 7, 1}, podaci().kontoIRA, "125", "0");
    framework::FormArgs args;
    args.VrijednostFiltera = s;
    std::unique_ptr<QWidget> w(registar.create("TfrmFinancijskoIRA", nullptr, args));
    auto* d = dynamic_cast<TfrmFinancijskoIRA*>(w.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Knjiga izlaznih računa - Dodavanje - 1 / 1");
    EXPECT_EQ(ledger::pdv::Iznos(*d->qMain, "Osnovica25"), rtl::Currency::fromInt(100));
    // An item that does not exist opens nothing.
    seam.answer(QMessageBox::Ok, "Nije odabrana niti jedna stavka.");
    args.VrijednostFiltera = framework::NoviGUID();
    EXPECT_EQ(registar.create("TfrmFinancijskoIRA", nullptr, args), nullptr);
}

} // namespace
