// The processing runs beside the reports, as the bookkeeper runs them on the fixture of
// FiksturaPocetnogPlana.h (the shipped chart and kinds, the year typed into the journal window):
// the refresh of every voucher header and item ("Osvježi zaglavlja i stavke") and the check of
// invoice and cash items against the VAT books. The vouchers the refresh mends (amounts with parts
// of a cent, headers that do not follow their items) are written by the bookkeeper's statements,
// as an import leaves them; the journal window writes none of them.
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "ledger/Modul.h"
#include "ledger/ProvjeraVezaStavki.h"
#include "ledger/TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/OsvjezavanjeTemeljnica.h"
#include "shell/vrpca/Ribbon.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>

using namespace izvjestajitest;

namespace {

class Obrade : public FiksturaPlana {
protected:
    QString polje(const QString& tablica, const QString& stupac, const QString& id) {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT " + stupac + "::text FROM " + tablica + " WHERE ID = " + sql(id))
            .toString();
    }
};

// Amounts to two decimals half away from zero, the header from its first item and the sums of
// its items, open amounts 0 on non-analytic accounts only; a voucher without items keeps no
// partner, cost centre or description; a second run changes nothing; "No" changes nothing.
TEST_F(Obrade, RefreshBringsHeadersInLineWithTheirItemsAndTidiesAmounts) {
    const QString z = zaglavljeIzvana(tem, 70, "2026-10-10");
    const QString prva = stavkaIzvana(z, 2, k1200, beta, uprava, "Prva", "1.005", "0");
    const QString druga = stavkaIzvana(z, 3, k1200, gama, prodaja, "Druga", "0", "1.005");
    const QString sint = stavkaIzvana(z, 4, k4191, {}, prodaja, "Trošak", "2", "0");
    conn.Execute("UPDATE FinancijskoStavke SET DugovniOtvoren = 2 WHERE ID = " + sql(sint));
    conn.Execute("UPDATE FinancijskoZaglavlja SET PoslovniPartnerID = " + sql(alfa) +
                 ", Opis = 'staro' WHERE ID = " + sql(z));
    const QString prazna = zaglavljeIzvana(tem, 71, "2026-10-11");
    conn.Execute("UPDATE FinancijskoZaglavlja SET PoslovniPartnerID = " + sql(alfa) +
                 ", MjestoTroskaID = " + sql(uprava) + ", Opis = 'bez stavaka' WHERE ID = " + sql(prazna));

    dialogs.answer(QMessageBox::No, "Želite osvježiti zaglavlja i stavke?");
    ledger::knjizenje::OsvjeziZaglavljaIStavkeTemeljnica(conn);
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", prva), "1.0050");
    EXPECT_EQ(polje("FinancijskoZaglavlja", "Opis", z), "staro");

    // Through the ribbon's action: refused without the ledger's "Pristup", then run as the
    // bookkeeper starts it; the second run once more by hand.
    struct Domacin : framework::IRibbonHost {
        QSet<QString> prava;
        QWidget vlasnik;
        QWidget* ownerWidget() override { return &vlasnik; }
        bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool) override {
            return prava.contains(modul + "/" + operacija);
        }
        bool posebnoPravo(const QString&) override { return false; }
        bool jeVlasnikBaze() override { return false; }
        bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&,
                                  bool) override {
            return false;
        }
        void OtvoriMDIFormu(QWidget*) override {}
        void ZatvoriOtvoreneForme(const QString&, bool) override {}
    } domacin;
    framework::FormRegistry registar;
    ledger::knjizenje::registriraj(registar);
    shell::vrpca::Ribbon traka(domacin, &registar);
    // The answer scripted here is left for the first permitted run: the refused one never asks.
    dialogs.answer(QMessageBox::Yes, "Želite osvježiti zaglavlja i stavke?");
    traka.izvrsi("actFinancijskoOsvjeziZaglavljaIStavke");
    EXPECT_EQ(dialogs.pendingAnswers(), 1);
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", prva), "1.0050");
    domacin.prava = {"Financijsko knjigovodstvo/Pristup"};
    for (int i = 0; i < 2; ++i) {
        if (i > 0)
            dialogs.answer(QMessageBox::Yes, "Želite osvježiti zaglavlja i stavke?");
        if (i == 0)
            EXPECT_TRUE(traka.izvrsi("actFinancijskoOsvjeziZaglavljaIStavke"));
        else
            ledger::knjizenje::OsvjeziZaglavljaIStavkeTemeljnica(conn);
        EXPECT_EQ(dialogs.lastText(), "Zaglavlja i stavke temeljnice su osvježeni!");
        EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", prva), "1.0100");
        EXPECT_EQ(polje("FinancijskoStavke", "Potrazni", druga), "1.0100");
        EXPECT_EQ(polje("FinancijskoStavke", "DugovniOtvoren", prva), "1.0100");
        EXPECT_EQ(polje("FinancijskoStavke", "DugovniOtvoren", sint), "0.0000");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "PoslovniPartnerID", z),
                  QString(beta).remove('{').remove('}').toLower());
        EXPECT_EQ(polje("FinancijskoZaglavlja", "MjestoTroskaID", z),
                  QString(uprava).remove('{').remove('}').toLower());
        EXPECT_EQ(polje("FinancijskoZaglavlja", "Opis", z), "Prva");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "Dugovni", z), "3.0100");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "Potrazni", z), "1.0100");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "PoslovniPartnerID", prazna), "");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "MjestoTroskaID", prazna), "");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "Opis", prazna), "");
        EXPECT_EQ(polje("FinancijskoZaglavlja", "Dugovni", prazna), "0.0000");
    }
    // The analytic item closed by a link keeps its open amount.
    EXPECT_EQ(polje("FinancijskoStavke", "DugovniOtvoren", racun1), "400.0000");
}

// Items the database holds as posted (one closed by a link, one on a closed voucher) keep their
// amounts of four decimals; the refresh still runs through: the free item beside them gets its
// two decimals, every header its first item and the open amounts of non-analytic items 0.
TEST_F(Obrade, RefreshLeavesHeldItemsAsPostedAndRefreshesTheRest) {
    const QString racun = zaglavljeIzvana(tem, 80, "2026-11-02");
    const QString vezana = stavkaIzvana(racun, 1, k1200, beta, {}, "Vezana", "10.005", "0");
    const QString slobodna = stavkaIzvana(racun, 2, k1200, gama, {}, "Slobodna", "2.345", "0");
    const QString uplata = zaglavljeIzvana(tem, 81, "2026-11-03");
    const QString placanje = stavkaIzvana(uplata, 1, k1200, beta, {}, "Uplata", "0", "10.005");
    ledger::knjizenje::ZatvoriStavke(conn, vezana, placanje, rtl::Currency(),
                                     *rtl::Currency::parse("10.005"));
    const QString zakljucena = zaglavljeIzvana(tem, 82, "2026-11-04");
    const QString zakljucenaStavka =
        stavkaIzvana(zakljucena, 1, k4191, {}, prodaja, "Zaključena", "3.335", "0");
    conn.Execute("UPDATE FinancijskoStavke SET DugovniOtvoren = 3.335 WHERE ID = " + sql(zakljucenaStavka));
    conn.Execute("UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi WHERE "
                 "Oznaka = 'Z'), Opis = 'staro' WHERE ID = " +
                 sql(zakljucena));

    dialogs.answer(QMessageBox::Yes, "Želite osvježiti zaglavlja i stavke?");
    ASSERT_NO_THROW(ledger::knjizenje::OsvjeziZaglavljaIStavkeTemeljnica(conn));
    EXPECT_EQ(dialogs.lastText(), "Zaglavlja i stavke temeljnice su osvježeni!");
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", vezana), "10.0050");
    EXPECT_EQ(polje("FinancijskoStavke", "Potrazni", placanje), "10.0050");
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", zakljucenaStavka), "3.3350");
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", slobodna), "2.3500");
    EXPECT_EQ(polje("FinancijskoStavke", "DugovniOtvoren", slobodna), "2.3500");
    // The closed voucher's header and the open amount of its cost item are still tidied.
    EXPECT_EQ(polje("FinancijskoZaglavlja", "Opis", zakljucena), "Zaključena");
    EXPECT_EQ(polje("FinancijskoStavke", "DugovniOtvoren", zakljucenaStavka), "0.0000");
}

// The bookkeeper's posting period is March 2026 and February is closed: the refresh still runs
// through. February's header gets its first item's partner, cost centre and description (its
// summary, which books nothing); February's item of four decimals stays as it was booked, since
// the database keeps a closed month's amounts; March's item gets its two decimals. Any other
// change of February's header is still refused.
TEST_F(Obrade, RefreshRunsThroughAClosedMonthAndKeepsItsBookedAmounts) {
    const QString veljaca = zaglavljeIzvana(tem, 90, "2026-02-10");
    const QString stavkaVeljace = stavkaIzvana(veljaca, 1, k1200, beta, uprava, "Veljača", "4.005", "0");
    conn.Execute("UPDATE FinancijskoZaglavlja SET PoslovniPartnerID = " + sql(alfa) +
                 ", MjestoTroskaID = NULL, Opis = 'staro' WHERE ID = " + sql(veljaca));
    const QString ozujak = zaglavljeIzvana(tem, 91, "2026-03-10");
    const QString stavkaOzujka = stavkaIzvana(ozujak, 1, k1200, gama, {}, "Ožujak", "2.345", "0");
    testsupport::postaviRazdobljeKnjizenja(conn, "2026-03-01", "2026-03-31");

    dialogs.answer(QMessageBox::Yes, "Želite osvježiti zaglavlja i stavke?");
    ASSERT_NO_THROW(ledger::knjizenje::OsvjeziZaglavljaIStavkeTemeljnica(conn));
    EXPECT_EQ(dialogs.lastText(), "Zaglavlja i stavke temeljnice su osvježeni!");
    EXPECT_EQ(polje("FinancijskoZaglavlja", "Opis", veljaca), "Veljača");
    EXPECT_EQ(polje("FinancijskoZaglavlja", "PoslovniPartnerID", veljaca),
              QString(beta).remove('{').remove('}').toLower());
    EXPECT_EQ(polje("FinancijskoZaglavlja", "MjestoTroskaID", veljaca),
              QString(uprava).remove('{').remove('}').toLower());
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", stavkaVeljace), "4.0050");
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", stavkaOzujka), "2.3500");
    // What February books is still held: its date cannot move into March, nor its header take a
    // description that is not its first item's.
    for (const QString& izmjena : {QString("Datum = '2026-03-02'"), QString("Opis = 'drugo'")}) {
        QString odgovor;
        try {
            conn.Execute("UPDATE FinancijskoZaglavlja SET " + izmjena + " WHERE ID = " + sql(veljaca));
        } catch (const std::exception& e) {
            odgovor = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(odgovor.contains("Datum je izvan perioda.")) << izmjena.toStdString();
    }
    EXPECT_EQ(polje("FinancijskoZaglavlja", "Opis", veljaca), "Veljača");
}

// Storno amounts (negative) go to two decimals half away from zero like positive ones, and the
// header takes the sums of the rounded items; a voucher of another entity and year is refreshed
// too. Worked by hand:
//
//   item   debit     credit      ->  debit    credit   (open amounts the same: analytic account)
//   1     -1,005     0               -1,01     0
//   2      0        -2,3449           0       -2,34
//   3     -0,005     0               -0,01     0
//   4      0,0049    0                0,00     0
//   5      0         3,335            0        3,34
//   header                           -1,02     1,00
//   other entity, 2019:  5,555 : 0 -> 5,56 : 0, header 5,56 : 0
TEST_F(Obrade, RefreshRoundsStornoAmountsAwayFromZeroAndSumsTheRoundedItems) {
    const QString z = zaglavljeIzvana(tem, 90, "2026-12-01");
    const QStringList iznosi{"-1.005|0", "0|-2.3449", "-0.005|0", "0.0049|0", "0|3.335"};
    QStringList stavke;
    for (int i = 0; i < iznosi.size(); ++i)
        stavke << stavkaIzvana(z, i + 1, k1200, beta, {}, "Storno " + QString::number(i + 1),
                               iznosi[i].section('|', 0, 0), iznosi[i].section('|', 1, 1));
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString drugi =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga za osvježavanje') RETURNING ID")
            .toString();
    const QString tudja =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
                "VALUES (" +
                sql(drugi) + ", " + sql(tem) + ", '2019-06-06', 1) RETURNING ID")
            .toString();
    const QString tudjaStavka = stavkaIzvana(tudja, 1, k1200, beta, {}, "Tuđa", "5.555", "0");

    dialogs.answer(QMessageBox::Yes, "Želite osvježiti zaglavlja i stavke?");
    ledger::knjizenje::OsvjeziZaglavljaIStavkeTemeljnica(conn);
    EXPECT_EQ(dialogs.lastText(), "Zaglavlja i stavke temeljnice su osvježeni!");
    QStringList dobiveno;
    for (const QString& st : stavke)
        dobiveno << polje("FinancijskoStavke",
                          "Dugovni || ':' || Potrazni || ':' || DugovniOtvoren || ':' || "
                          "PotrazniOtvoren",
                          st);
    EXPECT_EQ(dobiveno, (QStringList{"-1.0100:0.0000:-1.0100:0.0000", "0.0000:-2.3400:0.0000:-2.3400",
                                     "-0.0100:0.0000:-0.0100:0.0000", "0.0000:0.0000:0.0000:0.0000",
                                     "0.0000:3.3400:0.0000:3.3400"}));
    EXPECT_EQ(polje("FinancijskoZaglavlja", "Dugovni || ':' || Potrazni", z), "-1.0200:1.0000");
    EXPECT_EQ(polje("FinancijskoStavke", "Dugovni", tudjaStavka), "5.5600");
    EXPECT_EQ(polje("FinancijskoZaglavlja", "Dugovni || ':' || Potrazni", tudja), "5.5600:0.0000");
}

// Items of vouchers posted with a document described "URA" on an account whose VAT book is
// described "URA": none listed under neither check with one book row, the item without a row
// under the first, the one with two rows under the second; the title names ledger and year.
TEST_F(Obrade, LinkCheckListsItemsWithoutOrWithMoreThanOneVATBookRow) {
    // The shipped kind of received invoices and the shipped suppliers' account 2201, which books
    // into the R2 suppliers' book, both described "URA".
    const QString dok =
        skalar("SELECT d.ID FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON "
               "o.ID = d.OpisDokumentaKnjizenjaID WHERE d.Naziv = 'Ulazni računi' AND o.Naziv = 'URA'");
    const QString kontoURA = kontoID("2201");
    const QString knjiga =
        skalar("SELECT k.ID FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID "
               "JOIN KontniPlan p ON p.KnjigaID = k.ID WHERE p.ID = " +
               sql(kontoURA) + " AND o.Naziv = 'URA'");
    ASSERT_FALSE(dok.isEmpty() || knjiga.isEmpty())
        << "the initial data hold the kind of received invoices and an account of their book";
    const QString z = zaglavljeIzvana(dok, 1, "2026-05-05");
    stavkaIzvana(z, 1, kontoURA, beta, {}, "Bez veze", "0", "10");
    const QString jedna = stavkaIzvana(z, 2, kontoURA, beta, {}, "Jedna veza", "0", "20");
    const QString dvije = stavkaIzvana(z, 3, kontoURA, beta, {}, "Dvije veze", "0", "30");
    stavkaIzvana(z, 4, k1000, {}, {}, "Bez knjige", "60", "0");
    for (const QString& s : {jedna, dvije, dvije})
        conn.Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID) VALUES (" + sql(s) + ", " +
                     sql(knjiga) + ")");
    const QString z25 = zaglavljeIzvana(dok, 2, "2025-05-05");
    stavkaIzvana(z25, 1, kontoURA, beta, {}, "Druga godina", "0", "40");

    EXPECT_EQ(ledger::NapisiProvjeruVeza(conn, ledger::Financijsko(), ro, 2026,
                                         ledger::VrstaProvjereVeza::NemajuVezu),
              1);
    framework::izvjestaj::RepClose();
    QString html = procitaj();
    EXPECT_TRUE(html.contains("Financijsko knjiženje 2026. - SVE STAVKE KOJE NEMAJU VEZU NA KNJIGE URA/IRA"))
        << html.toStdString();
    EXPECT_EQ(redovi(html),
              (QStringList{"05.05.2026.|" + polje("FinancijskoDokumentiKnjizenja", "Naziv", dok) +
                           "|1.|1.|2201|" + polje("PoslovniPartneri", "Naziv1", beta) + "|0,00|10,00"}));

    // Through the form: the second kind of check, run by "&Pokreni".
    ledger::TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja f(nullptr, conn, ro);
    f.RunCreate();
    f.show();
    EXPECT_EQ(f.seGodina->value(), QDate::currentDate().year());
    f.seGodina->setValue(2026);
    f.rbVrstaImajuViseVeza->setChecked(true);
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString&) {
        aktivnosti << modul + "|" + forma + "|" + akcija;
    };
    f.btnPrikazi->click();
    html = procitaj();
    EXPECT_EQ(redovi(html).size(), 1);
    EXPECT_TRUE(html.contains("|3.|") || redovi(html).value(0).contains("|3.|2201|")) << html.toStdString();
    EXPECT_TRUE(aktivnosti.contains("Program - Administratorski alati|Financijsko knjiženje 2026. - SVE "
                                    "STAVKE KOJE IMAJU VIŠE OD JEDNE VEZE NA "
                                    "KNJIGE URA/IRA|Pregled prikazan"))
        << aktivnosti.join("\n").toStdString();
}

// The link check of each of the three ledgers run from its form, on one table worked by hand.
// In each ledger a voucher of 2026 posted with a document described "IRA" holds these items
// (all on an account whose VAT book is described "IRA" unless said otherwise):
//
//  item  rows in the ledger's books         no link   more links
//  1     none                               listed    -
//  2     one IRA                            -         -
//  3     two IRA                            -         listed
//  4     one URA and one IRA                -         -
//  5     two URA                            -         listed
//  6     none, account without a book       listed in the craftsmen's books only
//  7     none, account whose book is "PDV"  listed in the craftsmen's books only
//
// A voucher of 2025 and one posted with a document described otherwise ("TEM"), each with an
// item without rows, are never listed; nor is a voucher of another entity. The check changes
// nothing: the books hold as many rows after it as before.
TEST_F(Obrade, LinkCheckOfEachLedgerListsItsItemsWithoutOrWithMoreThanOneBookRow) {
    // The bookkeeper keeps the non-profit and the craftsmen's ledgers as well.
    for (const char* modul : {"Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
        for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(izvjestajitest::knjigovoda().ime, QString::fromUtf8(modul),
                                                 QString::fromLatin1(pravo));
    auto opis = [&](const QString& tablica, const QString& naziv) {
        const QString o = skalar("SELECT ID FROM " + tablica + " WHERE Naziv = " + sql(naziv) + " LIMIT 1");
        return o.isEmpty() ? id("INSERT INTO " + tablica + " (Naziv) VALUES (" + sql(naziv) + ")") : o;
    };
    const QString suf = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString knjigaIRA =
        id("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES (" + sql("IRA veze " + suf) + ", " +
           sql(opis("OpisiPoreznihKnjiga", "IRA")) + ")");
    const QString knjigaPDV =
        id("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES (" + sql("PDV veze " + suf) + ", " +
           sql(opis("OpisiPoreznihKnjiga", "PDV")) + ")");
    const QString opisIRA = opis("OpisiDokumenataKnjizenja", "IRA"),
                  opisTEM = opis("OpisiDokumenataKnjizenja", "TEM");
    const QString druga =
        id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Druga veze " + suf) + ")");

    struct Slucaj {
        const char* radio;
        const ledger::Knjiga& knjiga;
        QStringList nemajuVezu, imajuViseVeza; // hand-worked: the numbers ("R.br.") of the items listed
    } const knjige[] = {
        {"rbFinancijskoKnjizenje", ledger::Financijsko(), {"1"}, {"3", "5"}},
        {"rbNeprofitnoKnjizenje", ledger::Neprofitno(), {"1"}, {"3", "5"}},
        {"rbObrtniciKnjizenje", ledger::Obrtnici(), {"1", "6", "7"}, {"3", "5"}},
    };
    for (const Slucaj& k : knjige) {
        SCOPED_TRACE(k.radio);
        const QString p = QString::fromLatin1(k.knjiga.prefiks),
                      kp = QString::fromLatin1(k.knjiga.kontniPlan);
        auto konto = [&](const QString& broj, const QString& knjiga) {
            return id("INSERT INTO " + kp + " (Konto, Naziv, KnjigaID) VALUES (" + sql(broj + "-" + suf) +
                      ", 'Kupci', " + (knjiga.isEmpty() ? QString("NULL") : sql(knjiga)) + ")");
        };
        const QString kontoIRA = konto("12", knjigaIRA), kontoBez = konto("13", {}),
                      kontoPDV = konto("14", knjigaPDV);
        auto dokument = [&](const QString& naziv, const QString& opisID) {
            return id("INSERT INTO " + p + "DokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES (" +
                      sql(naziv + " " + p + " " + suf) + ", " + sql(opisID) + ")");
        };
        const QString dokIRA = dokument("Izlazni", opisIRA), dokTEM = dokument("Temeljnica", opisTEM);
        auto zaglavlje = [&](const QString& ro_, const QString& dok, const QString& datum, int broj) {
            return id("INSERT INTO " + p +
                      "Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
                      "VALUES (" +
                      sql(ro_) + ", " + sql(dok) + ", " + sql(datum) + ", " + QString::number(broj) + ")");
        };
        auto stavka = [&](const QString& z, int rb, const QString& kontoID) {
            return id("INSERT INTO " + p +
                      "Stavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni) "
                      "VALUES (" +
                      sql(z) + ", " + QString::number(rb) + ", " + sql(kontoID) + ", " +
                      sql(QString::number(rb)) + ", " + QString::number(rb * 10) + ", 0)");
        };
        auto red = [&](const QString& knjiga, const QString& stavkaID) {
            conn.Execute("INSERT INTO " + p + knjiga + " (StavkaID) VALUES (" + sql(stavkaID) + ")");
        };
        const QString z = zaglavlje(ro, dokIRA, "2026-05-05", 1);
        QStringList s;
        for (int rb = 1; rb <= 5; ++rb)
            s << stavka(z, rb, kontoIRA);
        stavka(z, 6, kontoBez);
        stavka(z, 7, kontoPDV);
        red("IRA", s[1]);
        red("IRA", s[2]);
        red("IRA", s[2]);
        red("URA", s[3]);
        red("IRA", s[3]);
        red("URA", s[4]);
        red("URA", s[4]);
        stavka(zaglavlje(ro, dokIRA, "2025-12-31", 2), 1, kontoIRA);
        stavka(zaglavlje(ro, dokTEM, "2026-05-06", 3), 1, kontoIRA);
        stavka(zaglavlje(druga, dokIRA, "2026-05-07", 4), 1, kontoIRA);
        const QString redova =
            "SELECT (SELECT count(*) FROM " + p + "URA) + (SELECT count(*) FROM " + p + "IRA)";
        const QString prije = skalar(redova);

        ledger::TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja f(nullptr, conn, ro);
        f.RunCreate();
        f.show();
        f.findChild<QRadioButton*>(QString::fromLatin1(k.radio))->setChecked(true);
        f.seGodina->setValue(2026);
        for (const bool vise : {false, true}) {
            (vise ? f.rbVrstaImajuViseVeza : f.rbVrstaNemajuVezu)->setChecked(true);
            dialogs.clear();
            f.btnPrikazi->click();
            EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
            QStringList opisi;
            for (const QString& r : redovi(procitaj())) {
                const QStringList c = r.split('|');
                // Date, document, number, item number, account, partner, debit, credit: the
                // item number names the case, its debit is ten times that.
                EXPECT_EQ(c.value(0), "05.05.2026.");
                EXPECT_EQ(c.value(2), "1.");
                EXPECT_EQ(c.value(6), QString::number(c.value(3).chopped(1).toInt() * 10) + ",00");
                opisi << c.value(3).chopped(1);
            }
            EXPECT_EQ(opisi, vise ? k.imajuViseVeza : k.nemajuVezu) << (vise ? "more links" : "no link");
        }
        EXPECT_EQ(skalar(redova), prije);
    }
}

// A check whose statement fails (its table held by another session past the lock timeout)
// says so with the error's text, writes no report and records no activity.
TEST_F(Obrade, LinkCheckWhoseStatementFailsSaysSoAndWritesNoReport) {
    ledger::TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja f(nullptr, conn, ro);
    f.RunCreate();
    f.show();
    f.seGodina->setValue(2026);
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString&,
                                                 const QString& akcija,
                                                 const QString&) { aktivnosti << modul + "|" + akcija; };
    const QString datoteka = framework::izvjestaj::reportEnvironment().reportFile(false);
    QFile::remove(datoteka);
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.Execute("BEGIN");
    vlasnik.Execute("LOCK TABLE FinancijskoURA IN ACCESS EXCLUSIVE MODE");
    conn.Execute("SET lock_timeout = '100ms'");
    dialogs.clear();
    f.btnPrikazi->click();
    conn.Execute("RESET lock_timeout");
    vlasnik.Execute("ROLLBACK");
    EXPECT_TRUE(dialogs.lastText().startsWith("Dohvat podataka nije uspio!\r\n\r\n"))
        << dialogs.lastText().toStdString();
    EXPECT_GT(dialogs.lastText().size(), QString("Dohvat podataka nije uspio!\r\n\r\n").size());
    EXPECT_FALSE(QFile::exists(datoteka));
    EXPECT_TRUE(aktivnosti.isEmpty()) << aktivnosti.join("\n").toStdString();
}

} // namespace
