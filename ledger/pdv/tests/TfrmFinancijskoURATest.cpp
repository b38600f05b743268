// The input-VAT book entry opened for a journal item, filled and confirmed by the bookkeeper:
// the base and input VAT of each rate slot, goods and services (hand-worked), the percentage
// split, the page of EU and reverse-charge books, and the refusals of the confirm.
#include "ledger/pdv/TfrmFinancijskoURA.h"
#include "KnjigePDVFixture.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/nalozi/Modul.h"
#include "ledger/nalozi/TfrmNaloziKnjizenje.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "tax/ura/NumeriranjeURA.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QUuid>

using namespace knjigepdvtest;
using ledger::pdv::TfrmFinancijskoURA;

namespace {

class KnjigaURA : public KnjigePDV {
protected:
    bool otvori(const QString& stavkaID, const std::function<void(TfrmFinancijskoURA&)>& rad) {
        seam.onDialog([&](QDialog& d) {
            d.show();
            rad(dynamic_cast<TfrmFinancijskoURA&>(d));
            return d.result();
        });
        return otvoriKnjiguStavke(QStringLiteral("TfrmFinancijskoURA"), stavkaID);
    }
    // The voucher typed into the journal and its item's entry worked by `rad` in the dialog as the
    // journal opens it (KnjigePDV::unesiStavku); the item's ID.
    QString unesi(const QString& dokument, const QDate& datum, const QString& konto, const QString& dug,
                  const QString& pot, const std::function<void(TfrmFinancijskoURA&)>& rad,
                  const QString& opis = {}, const QString& partner = {}) {
        return unesiStavku(QStringLiteral("TfrmFinancijskoURA"), dokument, datum, konto, dug, pot, opis,
                           partner, [&rad](QDialog& d) { rad(dynamic_cast<TfrmFinancijskoURA&>(d)); });
    }
    static QString ura(const QString& s, const QString& c) { return stupac("FinancijskoURA", s, c); }

    // The shipped module of payment orders given to the bookkeeper in the users' administration
    // and to the suite's user, on whose connection the windows enter and read the order (the
    // orders are read with the module's access), and a supplier added in the partner register
    // with its main account; the supplier's ID.
    static QString dobavljacNaloga(const QString& naziv) {
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena"}) {
            testsupport::dajPravoModulaKorisniku(imeKnjigovodje(), QString::fromUtf8("Nalozi za plaćanje"),
                                                 QString::fromLatin1(pravo));
            testsupport::dajPravoModula(QString::fromUtf8("Nalozi za plaćanje"), QString::fromLatin1(pravo));
        }
        ledger::nalozi::registriraj(framework::FormRegistry::instance());
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
            return k == "ID" ? podaci().ro : QString();
        };
        return noviPartner(podaci().ro, naziv, "HR6623400091110651272");
    }
};

TEST_F(KnjigaURA, NewEntrySplitsTheCreditByBookDateAndVatSystem) {
    const Podaci& p = podaci();
    struct Slucaj {
        const char* naziv;
        QDate datum;
        QString konto;
        const char* pot;
        bool uSustavu;
        QString knjiga;
        // UkupniIznos, Osnovica25, Pretporez25MSO, Pretporez25NMSO, Osnovica23, Pretporez23MSO, Neoporezivo
        const char* ocekivano[7];
        // The voucher's number in the journal: received invoices of 2013 are 1, 2, 3 in the cases'
        // order, of 2012 1, of 2014 1, 2.
        int broj;
    } slucajevi[] = {
        {"in the VAT system",
         {2013, 5, 10},
         p.kontoURA,
         "1250",
         true,
         p.uraHR,
         {"1250.00", "1000.00", "250.00", "0.00", "0.00", "0.00", "0.00"},
         1},
        {"outside the VAT system",
         {2013, 5, 10},
         p.kontoURA,
         "1250",
         false,
         p.uraHR,
         {"1250.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1250.00"},
         2},
        {"23 % before March 2012",
         {2012, 1, 20},
         p.kontoURA,
         "123",
         true,
         p.uraHR,
         {"123.00", "0.00", "0.00", "0.00", "100.00", "23.00", "0.00"},
         1},
        {"account whose book is an output book: the default book",
         {2013, 5, 10},
         p.kontoURAsKnjigomIRA,
         "1250",
         true,
         p.uraHR,
         {"1250.00", "1000.00", "250.00", "0.00", "0.00", "0.00", "0.00"},
         3},
        {"EU book: the net amount becomes the base",
         {2014, 2, 2},
         p.kontoURAEU,
         "100",
         true,
         p.uraEU,
         {"125.00", "100.00", "25.00", "0.00", "", "", ""},
         1},
        {"reverse-charge book",
         {2014, 2, 2},
         p.kontoURATPPO,
         "100",
         true,
         p.uraTPPO,
         {"125.00", "100.00", "25.00", "0.00", "0.00", "0.00", "0.00"},
         2},
    };
    const char* const stupci[] = {"UkupniIznos", "Osnovica25",     "Pretporez25MSO", "Pretporez25NMSO",
                                  "Osnovica23",  "Pretporez23MSO", "Neoporezivo"};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // The entity's first page says it has left the VAT system, and again that it is in it after.
        if (!c.uSustavu)
            uSustavuPDVa(p.ro, false);
        const std::shared_ptr<void> vrati(nullptr, [&](void*) {
            if (!c.uSustavu)
                uSustavuPDVa(p.ro, true);
        });
        const QString s = unesi(p.dokURA, c.datum, c.konto, "0", c.pot, [&](TfrmFinancijskoURA& d) {
            // The voucher's number and the item's (the book's item is the voucher's first).
            EXPECT_EQ(d.Caption(), QString("Knjiga ulaznih računa - Dodavanje - %1 / 1").arg(c.broj));
            const bool euStranica = c.knjiga != p.uraHR;
            EXPECT_EQ(d.pcKnjiga->currentWidget(), euStranica ? d.tsEU : d.tsHR);
            EXPECT_EQ(d.gbUsluge->isHidden(), c.knjiga == p.uraTPPO);
            klikni(d, "btnPotvrdi");
        });
        ASSERT_EQ(redaka("FinancijskoURA", s), 1) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT KnjigaID FROM FinancijskoURA WHERE StavkaID = " + lit(s)), c.knjiga);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(ura(s, stupci[i]), c.ocekivano[i]) << stupci[i];
    }
}

TEST_F(KnjigaURA, EachRateAndServiceSlotLandsInItsColumns) {
    const Podaci& p = podaci();
    // Domestic page: the slot named 10 is computed at 13 %.
    const QString s = unesi(p.dokURA, {2015, 3, 3}, p.kontoURA, "0", "701", [&](TfrmFinancijskoURA& d) {
        for (const char* b : {"25", "23", "22", "13", "10", "5"})
            upisi(d, QString("edtOsnovica") + b, "100");
        EXPECT_EQ(d.TekstUkupno("MSO"), "101,00");
        EXPECT_EQ(d.TekstUkupno("HR"), "701,00");
        klikni(d, "btnPotvrdi");
    });
    const struct {
        const char* stupac;
        const char* iznos;
    } domace[] = {{"Pretporez25MSO", "25.00"}, {"Pretporez23MSO", "23.00"}, {"Pretporez22MSO", "22.00"},
                  {"Pretporez13MSO", "13.00"}, {"Pretporez10MSO", "13.00"}, {"Pretporez5MSO", "5.00"},
                  {"Pretporez25NMSO", "0.00"}, {"Osnovica10", "100.00"},    {"Osnovica5_Usluge", ""}};
    for (const auto& o : domace)
        EXPECT_EQ(ura(s, o.stupac), o.iznos) << o.stupac;

    // EU page: services at 25, 13 (slot 10) and 5 %.
    // The EU invoice's amount is the total the bookkeeper then types.
    const QString eu = unesi(p.dokURA, {2015, 3, 3}, p.kontoURAEU, "0", "343", [&](TfrmFinancijskoURA& d) {
        upisi(d, "edtUkupniIznos", "343");
        upisi(d, "edtOsnovica25EU", "0");
        upisi(d, "edtOsnovica25_Usluge", "100");
        upisi(d, "edtOsnovica10_Usluge", "100");
        upisi(d, "edtOsnovica5_Usluge", "100");
        EXPECT_EQ(d.TekstUkupno("EUUslugeMSO"), "43,00");
        EXPECT_EQ(d.TekstUkupno("EU"), "343,00");
        testsupport::SlikaProzora(d, "fin-pdv-ura-eu-usluge.png", {820, 760});
        klikni(d, "btnPotvrdi");
    });
    const struct {
        const char* stupac;
        const char* iznos;
    } usluge[] = {{"Pretporez25MSO_Usluge", "25.00"},
                  {"Pretporez10MSO_Usluge", "13.00"},
                  {"Pretporez5MSO_Usluge", "5.00"},
                  {"Pretporez25NMSO_Usluge", "0.00"},
                  {"Osnovica25", "0.00"},
                  {"Osnovica23", ""},
                  {"Neoporezivo", ""}};
    for (const auto& o : usluge)
        EXPECT_EQ(ura(eu, o.stupac), o.iznos) << o.stupac;
}

TEST_F(KnjigaURA, APercentageTypedWithShiftFiveSplitsTheInputVat) {
    // The split changes no total: the bookkeeper goes on past the question.
    seam.answer(QMessageBox::Yes, "Iznos računa ne odgovara.");
    const QString s =
        unesi(podaci().dokURA, {2016, 4, 4}, podaci().kontoURA, "0", "1250", [&](TfrmFinancijskoURA& d) {
            // The domestic 13 % row's non-deductible field keeps the split uncut.
            upisi(d, "edtOsnovica13", "1");
            upisi(d, "edtPretporez13NMSO", "50");
            postotak(d, "edtPretporez13NMSO");
            EXPECT_EQ(ledger::pdv::Iznos(*d.qMain, "Pretporez13NMSO"), rtl::Currency::fromRaw(650));
            EXPECT_EQ(ledger::pdv::Iznos(*d.qMain, "Pretporez13MSO"), rtl::Currency::fromRaw(650));
            upisi(d, "edtPretporez25NMSO", "30");
            postotak(d, "edtPretporez25NMSO");
            EXPECT_EQ(ledger::pdv::Iznos(*d.qMain, "Pretporez25NMSO"), rtl::Currency::fromInt(75));
            EXPECT_EQ(ledger::pdv::Iznos(*d.qMain, "Pretporez25MSO"), rtl::Currency::fromInt(175));
            EXPECT_EQ(d.TekstUkupno("Pretporez25"), "250,00");
            testsupport::SlikaProzora(d, "fin-pdv-ura-postotak.png", {900, 720});
            klikni(d, "btnPotvrdi");
        });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(ura(s, "Pretporez25MSO"), "175.00");
    EXPECT_EQ(ura(s, "Pretporez25NMSO"), "75.00");
    EXPECT_EQ(tekst("SELECT Pretporez13NMSO FROM FinancijskoURA WHERE StavkaID = " + lit(s)), "0.0650");
}

TEST_F(KnjigaURA, ConfirmRefusesWhatDoesNotAddUpAndWritesNothing) {
    const Podaci& p = podaci();
    const struct {
        const char* naziv;
        QString konto;
        std::function<void(TfrmFinancijskoURA&)> unos;
        const char* poruka;
        int odgovor;
        bool spremljeno;
        const char* pitanje = ""; // answered Yes before the message
    } slucajevi[] = {
        {"25 % input VAT eleven cents off", p.kontoURA,
         [](TfrmFinancijskoURA& d) { upisi(d, "edtPretporez25NMSO", "0,11"); },
         "- osnovica 25% ne odgovara upisanom pretporezu", QMessageBox::Ok, false,
         "Iznos računa ne odgovara.\r\nDa li želite nastaviti?"},
        {"the EU page's 13 % row is not checked", p.kontoURAEU,
         [](TfrmFinancijskoURA& d) {
             upisi(d, "edtOsnovica10EU", "100");
             upisi(d, "edtPretporez10MSOEU", "20");
             upisi(d, "edtUkupniIznos", "1370");
             upisi(d, "edtOsnovica25EU", "1000");
         },
         "", 0, true},
        {"EU total does not match, not to go on", p.kontoURAEU,
         [](TfrmFinancijskoURA& d) { upisi(d, "edtOsnovica5_Usluge", "10"); },
         "Iznos URA računa ne odgovara.\r\nŽelite nastaviti?", QMessageBox::No, false},
        {"text in an amount", p.kontoURA,
         [](TfrmFinancijskoURA& d) { upisi(d, "edtNeoporezivo", "dvadeset"); },
         "Niste ispravno upisali iznos", QMessageBox::Ok, false},
        {"services in a reverse-charge book are cleared", p.kontoURATPPO,
         [](TfrmFinancijskoURA& d) { upisi(d, "edtOsnovica25_Usluge", "100"); },
         "Kod tuzemnog prijenosa porezne obaveze ne popunjavaju se polja za usluge!", QMessageBox::Ok, true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        if (QString(c.poruka).startsWith("Niste ispravno"))
            seam.answer(QMessageBox::Ok, "nije ispravan broj");
        if (*c.pitanje)
            seam.answer(QMessageBox::Yes, c.pitanje);
        if (*c.poruka)
            seam.answer(c.odgovor, c.poruka);
        const QString s = unesi(p.dokURA, {2017, 5, 5}, c.konto, "0", "1000", [&](TfrmFinancijskoURA& d) {
            c.unos(d);
            klikni(d, "btnPotvrdi");
            if (!c.spremljeno)
                klikni(d, "btnOdustani");
        });
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(redaka("FinancijskoURA", s), c.spremljeno ? 1 : 0);
        if (c.spremljeno && c.konto == p.kontoURATPPO) {
            EXPECT_EQ(ura(s, "Osnovica25_Usluge"), "");
        }
    }
}

TEST_F(KnjigaURA, AnEntryWhoseBookIsNoLongerAnInputBookIsRefusedOnConfirm) {
    const Podaci& p = podaci();
    // The entry was saved on a book that the VAT book registry has since described as IRA.
    const QString stara = knjiga("T URA pa IRA", "URA", 0, 0);
    const QString s = unesi(
        p.dokURA, {2017, 5, 5}, p.kontoURA, "0", "1000",
        [&](TfrmFinancijskoURA& d) {
            d.cmbKnjiga->setCurrentIndex(d.cmbKnjiga->findText("T URA pa IRA"));
            ASSERT_GE(d.cmbKnjiga->currentIndex(), 0);
            emit d.cmbKnjiga->activated(d.cmbKnjiga->currentIndex());
            klikni(d, "btnPotvrdi");
        },
        "R-1/2017");
    ASSERT_EQ(tekst("SELECT KnjigaID FROM FinancijskoURA WHERE StavkaID = " + lit(s)), stara);
    // No window changes a book's kind: the registry keeps it since the book was added.
    db().Execute("UPDATE PorezneKnjige SET OpisPorezneKnjigeID = (SELECT ID FROM OpisiPoreznihKnjiga WHERE "
                 "Naziv = 'IRA') WHERE ID = " +
                 lit(stara));
    seam.answer(QMessageBox::Ok, "Odabrana knjiga nije knjiga URA.");
    otvori(s, [&](TfrmFinancijskoURA& d) {
        upisi(d, "edtBrojUlaznogRacuna", "U-99");
        klikni(d, "btnPotvrdi");
        EXPECT_TRUE(d.isVisible());
        klikni(d, "btnOdustani");
    });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', KnjigaID, BrojUlaznogRacuna) FROM FinancijskoURA WHERE StavkaID = " +
              lit(s)),
        stara + "|R-1/2017");
    obrisiUnos(QStringLiteral("TfrmFinancijskoURA"), s);
    EXPECT_EQ(redaka("FinancijskoURA", s), 0);
    obrisiKnjigu(stara, "IRA");
}

TEST_F(KnjigaURA, OpeningBalanceWithoutACarryOverBookTakesTheFirstBookOfTheList) {
    const Podaci& p = podaci();
    // Every shipped input book that takes invoices has its carry-over book: the bookkeeper adds an
    // input book of his own without one and chooses it in his settings as his default input book
    // (the main one again after).
    const QString uvoz = knjiga("Uvoz bez knjige donosa", "URA", 0, 0);
    pretpostavljeneKnjige(p.iraHR, uvoz);
    const std::shared_ptr<void> vrati(nullptr, [&p, uvoz](void*) {
        pretpostavljeneKnjige(p.iraHR, p.uraHR);
        obrisiKnjigu(uvoz, "URA");
    });
    // The user's default input book has no carry-over book: the first input book by name.
    ASSERT_EQ(tekst("SELECT DonosID FROM PorezneKnjige WHERE ID = " + lit(uvoz)), "");
    const QString prva = knjiga("A URA prva po nazivu", "URA", 0, 0);
    const QString s = unesi(p.dokPST, {2013, 1, 1}, p.kontoURA, "0", "1250",
                            [&](TfrmFinancijskoURA& d) { klikni(d, "btnPotvrdi"); });
    EXPECT_EQ(tekst("SELECT KnjigaID FROM FinancijskoURA WHERE StavkaID = " + lit(s)), prva);
    obrisiUnos(QStringLiteral("TfrmFinancijskoURA"), s);
    EXPECT_EQ(redaka("FinancijskoURA", s), 0);
    obrisiKnjigu(prva, "URA");
}

TEST_F(KnjigaURA, AnExistingEntryHidesOwnConsumptionAndIsChangedNotDoubled) {
    const QString s =
        unesi(podaci().dokURA, {2018, 6, 6}, podaci().kontoURA, "0", "1250", [&](TfrmFinancijskoURA& d) {
            EXPECT_FALSE(d.chkVlastitaPotrosnja->isHidden());
            klikni(d, "btnPotvrdi");
        });
    ASSERT_TRUE(otvori(s, [&](TfrmFinancijskoURA& d) {
        EXPECT_EQ(d.Caption(), "Knjiga ulaznih računa - Izmjena - 1 / 1");
        EXPECT_TRUE(d.chkVlastitaPotrosnja->isHidden());
        upisi(d, "edtBrojUlaznogRacuna", "U-77");
        klikni(d, "btnPotvrdi");
    }));
    EXPECT_EQ(redaka("FinancijskoURA", s), 1);
    EXPECT_EQ(tekst("SELECT BrojUlaznogRacuna FROM FinancijskoURA WHERE StavkaID = " + lit(s)), "U-77");
}

TEST_F(KnjigaURA, AnExistingEuEntryKeepsItsInputVatWhenItsTotalChanges) {
    // Credit 100,00 on an EU book: the entry is 125,00 with base 100,00 and input VAT 25,00.
    const QString s = unesi(podaci().dokURA, {2019, 7, 7}, podaci().kontoURAEU, "0", "100",
                            [&](TfrmFinancijskoURA& d) { klikni(d, "btnPotvrdi"); });
    ASSERT_EQ(ura(s, "Pretporez25MSO"), "25.00");
    // Reopened and the total typed as 250,00: base 250 / 1,25 = 200,00, input VAT 25 % = 50,00.
    ASSERT_TRUE(otvori(s, [&](TfrmFinancijskoURA& d) {
        EXPECT_EQ(d.Caption(), "Knjiga ulaznih računa - Izmjena - 1 / 1");
        upisi(d, "edtUkupniIznos", "250");
        EXPECT_EQ(d.TekstUkupno("EU"), "250,00");
        klikni(d, "btnPotvrdi");
    })) << seam.lastText().toStdString();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(ura(s, "UkupniIznos"), "250.00");
    EXPECT_EQ(ura(s, "Osnovica25"), "200.00");
    EXPECT_EQ(ura(s, "Pretporez25MSO"), "50.00");
    EXPECT_EQ(ura(s, "Pretporez25NMSO"), "0.00");
}

TEST_F(KnjigaURA, ANewEntryOfAnItemEnteredMeanwhileIsRefusedAndOpensNoFollowUp) {
    // Both open the item while it has no entry; the other one confirms first. The refused one has
    // own consumption and a payment order ticked: neither opens.
    seam.answer(
        QMessageBox::Ok,
        "Za ovu stavku je u međuvremenu upisan zapis u knjizi URA. Odustanite i otvorite knjigu ponovno.");
    const QString s =
        unesi(podaci().dokURA, {2020, 10, 10}, podaci().kontoURA, "0", "1250", [&](TfrmFinancijskoURA& d) {
            EXPECT_EQ(d.Caption(), "Knjiga ulaznih računa - Dodavanje - 1 / 1");
            upisi(d, "edtBrojUlaznogRacuna", "U-PRVI");
            d.chkVlastitaPotrosnja->setChecked(true);
            d.chkNalogZaPlacanje->setChecked(true);
            // The other workstation opens the same item.
            ASSERT_TRUE(otvori(d.stavka->ID, [&](TfrmFinancijskoURA& drugi) {
                upisi(drugi, "edtBrojUlaznogRacuna", "U-DRUGI");
                klikni(drugi, "btnPotvrdi");
            }));
            klikni(d, "btnPotvrdi");
            EXPECT_TRUE(d.isVisible());
            klikni(d, "btnOdustani");
        });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(redaka("FinancijskoURA", s), 1);
    EXPECT_EQ(tekst("SELECT BrojUlaznogRacuna FROM FinancijskoURA WHERE StavkaID = " + lit(s)), "U-DRUGI");
    // 1250,00 with 25 % in: 1000,00 base and 250,00 input VAT.
    EXPECT_EQ(ura(s, "Osnovica25"), "1000.00");
    EXPECT_EQ(ura(s, "Pretporez25MSO"), "250.00");
}

TEST_F(KnjigaURA, AnEntryNumberedMeanwhileOnAnotherWorkstationIsNotDeleted) {
    const Podaci& p = podaci();
    // The shipped main input book is a book of the URA form, whose rows are numbered.
    ASSERT_EQ(tekst("SELECT ObrazacURA FROM PorezneKnjige WHERE ID = " + lit(p.uraHR)), "1");
    const QString s = unesi(p.dokURA, {2010, 10, 10}, p.kontoURA, "0", "1230",
                            [&](TfrmFinancijskoURA& d) { klikni(d, "btnPotvrdi"); });
    ASSERT_EQ(ura(s, "Osnovica23"), "1000.00");
    // The entry is open for change without a number when the book of the year is numbered
    // for the tax administration on another workstation.
    ado::ConnectionParams cp = testsupport::suiteParams();
    cp.User = imeKnjigovodje();
    cp.Password = "Lozinka.1";
    ado::TADOConnection drugi;
    drugi.Open(cp);
    seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis u knjizi URA?");
    seam.answer(QMessageBox::Ok, "Ne možete brisati zapis koji ima generiran Redni broj knjige URA.");
    otvori(s, [&](TfrmFinancijskoURA& d) {
        EXPECT_EQ(d.Caption(), "Knjiga ulaznih računa - Izmjena - 1 / 1");
        const tax::ura::RezultatNumeriranja r =
            tax::ura::AzurirajRbrKnjigeURA(drugi, "Financijsko", p.ro, {2010, 1, 1}, {2010, 12, 31});
        ASSERT_TRUE(r.uspjeh) << r.poruka.toStdString();
        ASSERT_EQ(r.numerirano, 1);
        klikni(d, "btnObrisi");
        klikni(d, "btnOdustani");
    });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(redaka("FinancijskoURA", s), 1);
    EXPECT_EQ(tekst("SELECT RbrKnjigeURA FROM FinancijskoURA WHERE StavkaID = " + lit(s)), "1");
    EXPECT_EQ(ura(s, "Pretporez23MSO"), "230.00");
}

TEST_F(KnjigaURA, ATickedPaymentOrderOpensTheOrderPrefilledFromTheEntry) {
    const Podaci& p = podaci();
    const QString dobavljac = dobavljacNaloga("Dobavljač Nalog d.o.o.");
    // The year's first received invoice, number 1.

    bool nalogOtvoren = false;
    const QString s = unesi(
        p.dokURA, {2024, 8, 8}, p.kontoURA, "0", "1250",
        [&](TfrmFinancijskoURA& d) {
            seam.onDialog([&](QDialog& dn) {
                dn.show();
                auto& f = dynamic_cast<ledger::nalozi::TfrmNaloziKnjizenje&>(dn);
                nalogOtvoren = true;
                ado::TADOQuery& q = *f.qMain;
                EXPECT_EQ(q.State(), ado::dsInsert);
                EXPECT_EQ(QUuid(q.FieldByName("PoslovniPartnerID").AsString()), QUuid(dobavljac));
                EXPECT_EQ(q.FieldByName("PPZiroRacun").AsString(), "HR6623400091110651272");
                EXPECT_EQ(ledger::pdv::Iznos(q, "Iznos"), rtl::Currency::fromInt(1250));
                // Due date: issue date 8 August + the 15 days of the entry.
                EXPECT_EQ(q.FieldByName("Datum").Value().toDate(), QDate(2024, 8, 23));
                EXPECT_EQ(q.FieldByName("DatumRacuna").Value().toDate(), QDate(2024, 8, 8));
                // The payer's reference (the voucher number) wants a model: the bookkeeper adds it.
                q.FieldByName("ModelZaduzenja").SetAsString("HR00");
                testsupport::SlikaProzora(dn, "fin-pdv-ura-nalog.png", {1100, 720});
                f.dbnPC->Button(framework::nbPost)->click();
                EXPECT_EQ(q.State(), ado::dsBrowse) << seam.lastText().toStdString();
                return dn.result();
            });
            d.chkNalogZaPlacanje->setChecked(true);
            klikni(d, "btnPotvrdi");
        },
        "2024-41", dobavljac);
    EXPECT_TRUE(nalogOtvoren) << seam.lastText().toStdString();
    EXPECT_EQ(redaka("FinancijskoURA", s), 1);
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', to_char(Iznos, 'FM999990.00'), PozivNaBrojZaduzenja, ModelOdobrenja, "
              "PozivNaBrojOdobrenja, Opis, to_char(Datum, 'YYYY-MM-DD'), to_char(DatumRacuna, "
              "'YYYY-MM-DD')) FROM Nalozi WHERE PoslovniPartnerID = " +
              lit(dobavljac)),
        "1250.00|1|HR02|2024-41|plaćanje rn. 2024-41|2024-08-23|2024-08-08")
        << seam.lastText().toStdString();
}

TEST_F(KnjigaURA, ThePaymentOrderOfAnEuOrReverseChargeInvoicePaysItWithoutTheSelfChargedVat) {
    const Podaci& p = podaci();
    const QString dobavljac = dobavljacNaloga("Dobavljač EU Nalog GmbH");
    const struct {
        const char* naziv;
        QString konto;
        const char* pot;
        // The goods and the services base the user types over the base the entry proposed
        // (none: left as proposed).
        const char* robe;
        const char* usluge;
        // The entry takes the credit with the VAT the business charges itself (25 %); the
        // supplier is paid the credit.
        const char* ukupno;
        int nalog;
    } slucajevi[] = {
        {"EU book", p.kontoURAEU, "100", nullptr, nullptr, "125.00", 100},
        {"reverse-charge book", p.kontoURATPPO, "80", nullptr, nullptr, "100.00", 80},
        // 250,00 split into goods 120,00 + 30,00 VAT and services 80,00 + 20,00 VAT: both
        // VAT amounts stay with the business, the supplier is paid 250,00 - 50,00.
        {"EU book with goods and services", p.kontoURAEU, "200", "120", "80", "250.00", 200},
        // A credit note of 100,00: -125,00 with its VAT, the order -100,00.
        {"EU credit note", p.kontoURAEU, "-100", nullptr, nullptr, "-125.00", -100},
    };
    int racun = 77;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        std::optional<rtl::Currency> iznosNaloga;
        const QString s = unesi(
            p.dokURA, {2021, 6, 1}, c.konto, "0", c.pot,
            [&](TfrmFinancijskoURA& d) {
                seam.onDialog([&](QDialog& dn) {
                    dn.show();
                    ado::TADOQuery& q = *dynamic_cast<ledger::nalozi::TfrmNaloziKnjizenje&>(dn).qMain;
                    iznosNaloga = ledger::pdv::Iznos(q, "Iznos");
                    seam.answer(QMessageBox::No);
                    q.Cancel();
                    return dn.result();
                });
                if (c.robe) {
                    upisi(d, "edtOsnovica25", c.robe);
                    upisi(d, "edtOsnovica25_Usluge", c.usluge);
                }
                d.chkNalogZaPlacanje->setChecked(true);
                klikni(d, "btnPotvrdi");
            },
            QString("2021-%1").arg(racun++), dobavljac);
        EXPECT_EQ(ura(s, "UkupniIznos"), c.ukupno);
        if (c.usluge) {
            EXPECT_EQ(ura(s, "Pretporez25MSO"), "30.00");
            EXPECT_EQ(ura(s, "Pretporez25MSO_Usluge"), "20.00");
        }
        ASSERT_TRUE(iznosNaloga.has_value()) << seam.lastText().toStdString();
        EXPECT_EQ(*iznosNaloga, rtl::Currency::fromInt(c.nalog));
    }
}

TEST_F(KnjigaURA, WithoutThePaymentOrdersATickedOrderIsReportedAndTheEntryStaysSaved) {
    framework::FormRegistry::instance().unregister(ledger::pdv::kNalogZaPlacanjeIzURA);
    seam.answer(QMessageBox::Ok, "Nalog za plaćanje se ne može otvoriti");
    const QString s =
        unesi(podaci().dokURA, {2023, 9, 9}, podaci().kontoURA, "0", "1250", [&](TfrmFinancijskoURA& d) {
            d.chkNalogZaPlacanje->setChecked(true);
            klikni(d, "btnPotvrdi");
        });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(ura(s, "Pretporez25MSO"), "250.00");
}

} // namespace
