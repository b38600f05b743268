// Around the stock documents, as a program user: the posting rules registry's save checks, the
// period postings of receipts, the search, the user's stock settings, numbers under load and
// the stock levels the database keeps.
#include "SkladisniDokumentFixture.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/TestDatabase.h"

#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/DopusteniPut.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "goods/skladiste/TfrmSkladisnoDokumentiDodatno.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"
#include "goods/skladiste/TfrmSkladisnoPostavke.h"
#include "goods/skladiste/TfrmSkladisnoUvid.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

class SkladisnoOkruzenje : public SkladisniDokumentFixture {
protected:
    // A receipt of the bolt at 2,00 saved through the stock form.
    QString primka(const QDate& datum, const QString& ulazniDokument, double kolicina) {
        return dokumentKrozFormu("Primke", "Primke", datum, {{roba[0], "2", kolicina}}, {}, ulazniDokument);
    }
};

// Twenty workstations that opened a new receipt of one kind and unit at once (each proposed
// number 1) save their headers as the entry form does: the number by the form's numbering
// routine, then the header written on the user's own connection. They get twenty numbers.
TEST_F(SkladisnoOkruzenje, TwentyConnectionsSavingReceiptsAtOnceGetDistinctNumbers) {
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < 20; ++i)
        veze.push_back(drugaRadnaStanica());
    std::mutex m;
    QList<int> brojevi;
    QStringList greske;
    std::vector<std::thread> niti;
    const QDate datum = QDate::currentDate();
    for (int i = 0; i < 20; ++i)
        niti.emplace_back([&, i] {
            try {
                ado::TADOConnection& c = *veze[i];
                const int broj = goods::skladiste::PravilaSkladisnogDokumenta(c).BrojNovogZaglavlja(
                    {primke, ro, pj, datum}, 1, 1);
                c.Execute(
                    QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                            "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID) VALUES (%1, %2, %3, "
                            "%4, %5, %6)")
                        .arg(lit(ro), lit(pj), lit(primke), "'" + datum.toString(Qt::ISODate) + "'")
                        .arg(broj)
                        .arg(lit(partner)));
                std::lock_guard l(m);
                brojevi << broj;
            } catch (const std::exception& e) {
                std::lock_guard l(m);
                greske << QString::fromUtf8(e.what());
            }
        });
    for (auto& t : niti)
        t.join();
    EXPECT_TRUE(greske.isEmpty()) << greske.join("\n").toStdString();
    std::sort(brojevi.begin(), brojevi.end());
    QList<int> ocekivano;
    for (int i = 1; i <= 20; ++i)
        ocekivano << i;
    EXPECT_EQ(brojevi, ocekivano);
    EXPECT_EQ(db().ExecuteScalar("SELECT count(DISTINCT Broj) FROM FakturiranjeZaglavlja").toInt(), 20);
}

// The stock form keeps the open purchase quantity of a receipt's line at its quantity; an
// issue note's line gets its uncosted rest from the purchase-price allocation.
TEST_F(SkladisnoOkruzenje, OnlyTheLinesOfAnInputKindStartWithAnOpenPurchaseQuantity) {
    seam.allowUnscriptedNotices(true);
    const struct {
        const char* slucaj;
        const char* klasa;
        double kolicina;
        QString ocekivano; // StanjeNabavno of the line
    } slucajevi[] = {{"receipt", "Primke", 4, "4.0000"},
                     // 6 issued against the 4 received: 2 left without a purchase price.
                     {"issue note", "Izdatnice", 6, "2.0000"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        const QString id =
            dokumentKrozFormu(c.klasa, c.klasa, QDate::currentDate(), {{roba[1], "2", c.kolicina}});
        EXPECT_EQ(
            tekst("SELECT ISNULL(StanjeNabavno::text, '-') FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                  lit(id)),
            c.ocekivano);
    }
}

// The stock follows a header moved to another unit or year, and a header deleted.
TEST_F(SkladisnoOkruzenje, StockFollowsAHeaderMovedOrDeleted) {
    const int godina = QDate::currentDate().year();
    const QString id = primka(QDate(godina, 3, 1), {}, 5);
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 5);
    const QString druga =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Skladisno) VALUES (" +
                    lit(ro) + ", 'Maloprodaja', 'MP', 1)");
    veza->Execute("UPDATE FakturiranjeZaglavlja SET PoslovnaJedinicaID = " + lit(druga) +
                  " WHERE ID = " + lit(id));
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 0);
    const QString uJedinici =
        "SELECT CAST(Stanje AS double precision) FROM FakturiranjeStanje WHERE RobaID = " + lit(roba[0]) +
        " AND PoslovnaJedinicaID = " + lit(druga) + " AND Godina = ";
    EXPECT_DOUBLE_EQ(db().ExecuteScalar(uJedinici + QString::number(godina)).toDouble(), 5);
    veza->Execute(QString("UPDATE FakturiranjeZaglavlja SET Datum = '%1-12-31' WHERE ID = ").arg(godina - 1) +
                  lit(id));
    EXPECT_DOUBLE_EQ(db().ExecuteScalar(uJedinici + QString::number(godina)).toDouble(), 0);
    EXPECT_DOUBLE_EQ(db().ExecuteScalar(uJedinici + QString::number(godina - 1)).toDouble(), 5);
    testsupport::vlasnikVeze(*veza).Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(id));
    EXPECT_DOUBLE_EQ(db().ExecuteScalar(uJedinici + QString::number(godina - 1)).toDouble(), 0);
}

// A line saved on one workstation while another moves its header to another unit ends up with
// the header: the line waits for the move, and no quantity stays behind in the old unit.
TEST_F(SkladisnoOkruzenje, ALineSavedWhileTheHeaderIsMovedFollowsTheHeader) {
    const QString id = primka(QDate::currentDate(), {}, 5);
    const QString druga =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Skladisno) VALUES (" +
                    lit(ro) + ", 'Maloprodaja', 'MP', 1)");
    auto drugaVeza = drugaRadnaStanica();
    veza->BeginTrans();
    veza->Execute("UPDATE FakturiranjeZaglavlja SET PoslovnaJedinicaID = " + lit(druga) +
                  " WHERE ID = " + lit(id));
    // The move is committed once the line is seen waiting for it, not after a guessed time.
    ado::TADOConnection& stavke = testsupport::vlasnikVeze(*drugaVeza);
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pid = stavke.ExecuteScalar("SELECT pg_backend_pid()").toString();
    EXPECT_EQ(testsupport::pustiKadCeka(
                  nadzor, "pid = " + pid, [&] { veza->CommitTrans(); },
                  [&] {
                      stavke.Execute(
                          "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                          "UlaznaKolicina) VALUES (" +
                          lit(id) + ", 2, " + lit(roba[0]) + ", 'Vijak M8', 3)");
                  }),
              1)
        << "the line did not wait for the move";
    const QString uJedinici =
        "SELECT CAST(ISNULL(sum(Stanje), 0) AS double precision) FROM FakturiranjeStanje "
        "WHERE RobaID = " +
        lit(roba[0]) + " AND PoslovnaJedinicaID = ";
    EXPECT_DOUBLE_EQ(db().ExecuteScalar(uJedinici + lit(pj)).toDouble(), 0);
    EXPECT_DOUBLE_EQ(db().ExecuteScalar(uJedinici + lit(druga)).toDouble(), 8);
}

// Two administrators change the server's name at once: one deletes the old name while the other
// enters a new one. A receipt saved afterwards, whose lines the stock rules write with their user
// and time, records the name that stays, as it would have with the changes one after the other.
TEST_F(SkladisnoOkruzenje, TwoServerNameChangesAtOnceLeaveTheNameThatStaysOnNewLines) {
    ado::TADOConnection& prvi = testsupport::connOwner();
    prvi.Execute("DELETE FROM PostavkeServer");
    prvi.Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('CENTRALA')");
    ado::TADOConnection drugi;
    drugi.Open(testsupport::ownerParams());
    const QString pid = drugi.ExecuteScalar("SELECT pg_backend_pid()").toString();
    prvi.BeginTrans();
    prvi.Execute("DELETE FROM PostavkeServer");
    std::atomic<bool> gotovo{false};
    std::string greska;
    std::thread nit([&] {
        try {
            drugi.Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('PODRUZNICA')");
        } catch (const std::exception& e) {
            greska = e.what();
        }
        gotovo = true;
    });
    // The second change has ended, or waits for the first one to end.
    for (int i = 0;
         i < 100000 && !gotovo &&
         db().ExecuteScalar(
                 "SELECT count(*) FROM pg_locks WHERE NOT granted AND locktype <> 'extend' AND pid = " + pid)
                 .toInt() == 0;
         ++i) {
    }
    prvi.CommitTrans();
    nit.join();
    EXPECT_EQ(greska, "");
    const QString id = primka(QDate::currentDate(), {}, 5);
    EXPECT_EQ(tekst("SELECT string_agg(DISTINCT coalesce(s.InsertServer, '-') || ' ' || "
                    "coalesce(z.InsertServer, '-'), ', ') FROM FakturiranjeStavke s JOIN "
                    "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.ID = " +
                    lit(id)),
              "PODRUZNICA PODRUZNICA");
    prvi.Execute("DELETE FROM PostavkeServer");
}

// The period posting of receipts runs the ledger's receipt posting for every kind of the class
// and adds what they posted; a period across the changeover to the euro is refused first.
TEST_F(SkladisnoOkruzenje, ThePeriodPostingOfReceiptsAddsUpTheKindsAndStaysWithinOneCurrency) {
    seam.allowUnscriptedNotices(true);
    // The class "Primke" ships with three kinds: the opening stock, the receipts and the entry note.
    const QString pocetno = isporucenaVrsta("Početno stanje", "PS", "Primke");
    const QString temeljnica = isporucenaVrsta("Temeljnica ulaza", "TU", "Primke");
    QStringList pozvano;
    funkcije::RutineKnjizenja::instance().Registriraj(
        funkcije::kKnjiziPrimkeUFinancijsko, [&](const funkcije::ZahtjevKnjizenja& z) {
            pozvano << z.DokumentID + "|" + z.OdDatuma.toString(Qt::ISODate) + "|" +
                           z.DoDatuma.toString(Qt::ISODate) + "|" + z.ZaglavljeID;
            return z.DokumentID == primke ? 3 : 2;
        });
    goods::registriraj(framework::FormRegistry::instance());
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoKnjizenjePrimki", nullptr, {}));
    auto* d = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenjePerioda*>(w.get());
    ASSERT_TRUE(d);
    d->FormShow();
    EXPECT_EQ(d->Caption(), QString::fromUtf8("Skladišno poslovanje - Knjiženje primki"));
    EXPECT_TRUE(d->rbNacini.isEmpty());
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(d->meOdDatuma->Date().toDate(), QDate(danas.year(), danas.month(), 1));
    // Across the changeover: nothing posted.
    d->meOdDatuma->setText("01.12.2022");
    d->meDoDatuma->setText("31.01.2023");
    d->btnPotvrdi->click();
    EXPECT_TRUE(pozvano.isEmpty());
    EXPECT_TRUE(seam.lastText().contains("jedne domaće valute")) << seam.lastText().toStdString();
    // Every kind of the class in name order, for the period.
    d->meOdDatuma->setText("01.02.2024");
    d->meDoDatuma->setText("29.02.2024");
    d->btnPotvrdi->click();
    EXPECT_EQ(pozvano, (QStringList{pocetno + "|2024-02-01|2024-02-29|", primke + "|2024-02-01|2024-02-29|",
                                    temeljnica + "|2024-02-01|2024-02-29|"}));
    // 2 + 3 + 2 documents.
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ukupno proknjiženih primki: 7."));
    // Without the right to add to the general ledger, the rights message and nothing else.
    oduzmiPravo("Financijsko knjigovodstvo", "Dodavanje");
    pozvano.clear();
    d->btnPotvrdi->click();
    EXPECT_TRUE(pozvano.isEmpty());
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste ovlašteni."));
}

// The receipts' period posting refuses a from-date after the to-date and a period across the
// changeover to the euro at its edges; a one-day period on either side is posted.
TEST_F(SkladisnoOkruzenje, ThePeriodPostingRefusesAReversedPeriodAndOneAcrossTheChangeover) {
    seam.allowUnscriptedNotices(true);
    QStringList pozvano;
    funkcije::RutineKnjizenja::instance().Registriraj(funkcije::kKnjiziPrimkeUFinancijsko,
                                                      [&](const funkcije::ZahtjevKnjizenja& z) {
                                                          pozvano << z.DokumentID;
                                                          return 0;
                                                      });
    goods::registriraj(framework::FormRegistry::instance());
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoKnjizenjePrimki", nullptr, {}));
    auto* d = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenjePerioda*>(w.get());
    ASSERT_TRUE(d);
    d->FormShow();
    const QString obrnuto = QString::fromUtf8("\"Od datuma\" ne može biti veći od \"Do datuma\".");
    const QString valuta = QString::fromUtf8(
        "Period mora biti unutar jedne domaće valute (kuna do 31.12.2022., euro od 1.1.2023.).");
    const struct {
        const char* od;
        const char* doDatuma;
        QString poruka; // empty: posted for every kind of the class
    } slucajevi[] = {
        {"02.01.2023", "01.01.2023", obrnuto},
        {"31.12.2022", "01.01.2023", valuta},
        {"01.01.2023", "01.01.2023", {}},
        {"31.12.2022", "31.12.2022", {}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.od) + " - " + c.doDatuma);
        pozvano.clear();
        seam.clear();
        d->meOdDatuma->setText(c.od);
        d->meDoDatuma->setText(c.doDatuma);
        d->btnPotvrdi->click();
        if (!c.poruka.isEmpty()) {
            EXPECT_EQ(seam.lastText(), c.poruka);
            EXPECT_TRUE(pozvano.isEmpty());
        } else {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ukupno proknjiženih primki: 0."));
            EXPECT_EQ(pozvano.size(), 3); // the three kinds the class ships with
        }
    }
}

// The issue notes' period posting offers the two methods; an unregistered run is
// named in a Croatian message and nothing is posted.
TEST_F(SkladisnoOkruzenje, TheIssueNotesPostingChoosesItsMethodAndAMissingRunSaysWhich) {
    seam.allowUnscriptedNotices(true);
    goods::registriraj(framework::FormRegistry::instance());
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoKnjizenjeIzdatnica", nullptr, {}));
    auto* d = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenjePerioda*>(w.get());
    ASSERT_TRUE(d);
    d->FormShow();
    ASSERT_EQ(d->rbNacini.size(), 2);
    EXPECT_TRUE(d->rbNacini[0]->isChecked());
    d->rbNacini[1]->setChecked(true);
    QString rutina;
    funkcije::RutineKnjizenja::instance().Registriraj(funkcije::kKnjiziIzdatnice, [&](const auto&) {
        rutina = "stari";
        return 1;
    });
    framework::Guard([&] { d->btnPotvrdiClick(); });
    EXPECT_TRUE(rutina.isEmpty());
    EXPECT_TRUE(seam.lastText().startsWith(
        QString::fromUtf8("Knjiženje u financijsko knjigovodstvo nije dostupno: rutina knjiženja "
                          "KnjiziIzdatnicuUFinancijsko")))
        << seam.lastText().toStdString();
    d->rbNacini[0]->setChecked(true);
    framework::Guard([&] { d->btnPotvrdiClick(); });
    EXPECT_EQ(rutina, "stari");
    // One document of each of the six kinds the class "Izdatnice" ships with (the issue notes, the
    // loss, the transfer, the write-off, the scrapping and the exit note).
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ukupno proknjiženih izdatnica: 6."));
}

// The search lists stock documents with an accompanying-document kind, by the chosen filters.
TEST_F(SkladisnoOkruzenje, TheSearchFindsDocumentsWithTheirAccompanyingDocumentAndOpensOne) {
    seam.allowUnscriptedNotices(true);
    const QString racun =
        skladisniId(QString::fromUtf8("INSERT INTO FakturiranjeUlazniDokumenti (Naziv, Oznaka) "
                                      "VALUES ('Račun dobavljača', 'RD')"));
    const int godina = QDate::currentDate().year();
    const QString s = primka(QDate(godina, 2, 3), racun, 1);
    primka(QDate(godina, 2, 4), {}, 1); // no accompanying document: not listed
    goods::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = QString::fromUtf8("Skladišno poslovanje");
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoUvid", nullptr, args));
    auto* u = qobject_cast<goods::skladiste::TfrmSkladisnoUvid*>(w.get());
    ASSERT_TRUE(u);
    u->FormShow();
    EXPECT_EQ(u->Caption(), QString::fromUtf8("Skladišno poslovanje - Uvid"));
    EXPECT_EQ(u->meOdDatuma->Date().toDate(), QDate(godina, 1, 1));
    u->btnPrikazi->click();
    ASSERT_EQ(u->qMain->RecordCount(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(u->qMain->FieldByName("ID").AsString().toUpper(), s.toUpper());
    // Output kinds only: none.
    u->rbDokumentiIzlazni->setChecked(true);
    u->btnPrikazi->click();
    EXPECT_EQ(u->qMain->RecordCount(), 0);
    // A single partner chosen with an empty lookup keeps the list as it was.
    u->rbDokumentiUlazni->setChecked(true);
    u->btnPrikazi->click();
    u->rbPartnerJedan->setChecked(true);
    u->btnPrikazi->click();
    EXPECT_EQ(u->qMain->RecordCount(), 1);
    // Opened: a new entry form on the receipts, on that header.
    u->rbPartnerSvi->setChecked(true);
    u->btnOtvoriDokumentClick();
    goods::skladiste::TfrmSkladisnoKnjizenje* forma2 = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(top))
            forma2 = k;
    ASSERT_TRUE(forma2);
    forma = forma2;
    EXPECT_EQ(forma->qFilter->FieldByName("Naziv").AsString(), "Primke");
    EXPECT_EQ(forma->qZaglavlja->FieldByName("ID").AsString().toUpper(), s.toUpper());
}

// The search's list is for reading: a number typed into a found document's cell, and the row
// left, changes nothing in the saved header.
TEST_F(SkladisnoOkruzenje, TheSearchsListTakesNoTypedChanges) {
    seam.allowUnscriptedNotices(true);
    const QString racun = skladisniId("INSERT INTO FakturiranjeUlazniDokumenti (Naziv, Oznaka) "
                                      "VALUES ('Račun za uvid', 'RU')");
    const int godina = QDate::currentDate().year();
    const QString prvi = primka(QDate(godina, 3, 3), racun, 1);
    primka(QDate(godina, 3, 4), racun, 2);
    goods::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = QString::fromUtf8("Skladišno poslovanje");
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoUvid", nullptr, args));
    auto* u = qobject_cast<goods::skladiste::TfrmSkladisnoUvid*>(w.get());
    ASSERT_TRUE(u);
    u->FormShow();
    u->btnPrikazi->click();
    ASSERT_GE(u->qMain->RecordCount(), 2) << seam.lastText().toStdString();
    ASSERT_TRUE(u->qMain->Locate("ID", prvi, {}));
    testsupport::UpisiUCelijuINapustiRed(*u->grdMain, "UlazniDokumentBroj", "R-99");
    EXPECT_EQ(u->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE UlazniDokumentBroj = 'R-99'")
            .toInt(),
        0);
}

// An entry form on stock-taking receipts (no price, discount or note on a line) that the search
// switches to a receipt takes the price, the discount and the note again.
TEST_F(SkladisnoOkruzenje, AStockTakingFormSwitchedByTheSearchToAReceiptTakesPricesAgain) {
    seam.allowUnscriptedNotices(true);
    db().Execute("DELETE FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Otpremnica'");
    const QString racun =
        skladisniId("INSERT INTO FakturiranjeUlazniDokumenti (Naziv, Oznaka) VALUES ('Otpremnica', 'OT')");
    const QString s = primka(QDate(QDate::currentDate().year(), 2, 3), racun, 1);
    otvori(QString::fromUtf8("Inventurne primke"), QString::fromUtf8("Inventurni višak"));
    const QList<QWidget*> unosCijene{forma->edtCijena,      forma->dbeRabatPosto, forma->btnUnosRabata,
                                     forma->dbeRabatCijena, forma->dbeRabatIznos, forma->dbeNapomena};
    for (QWidget* w : unosCijene)
        ASSERT_TRUE(w->isHidden()) << w->objectName().toStdString();
    ASSERT_FALSE(forma->pnlCijene->isEnabled());
    framework::FormArgs args;
    args.Modul = QString::fromUtf8("Skladišno poslovanje");
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoUvid", nullptr, args));
    auto* u = qobject_cast<goods::skladiste::TfrmSkladisnoUvid*>(w.get());
    ASSERT_TRUE(u);
    u->FormShow();
    u->btnPrikazi->click();
    ASSERT_EQ(u->qMain->RecordCount(), 1) << seam.lastText().toStdString();
    u->btnOtvoriDokumentClick();
    EXPECT_EQ(forma->qFilter->FieldByName("Naziv").AsString(), "Primke");
    EXPECT_EQ(forma->qZaglavlja->FieldByName("ID").AsString().toUpper(), s.toUpper());
    for (QWidget* x : unosCijene)
        EXPECT_FALSE(x->isHidden()) << x->objectName().toStdString();
    EXPECT_TRUE(forma->pnlCijene->isEnabled());
}

// The settings dates take a date typed in the ways a user types it, whatever today is.
TEST_F(SkladisnoOkruzenje, TheSettingsDatesTakeADateAsTyped) {
    const struct {
        const char* tipke;
        QDate datum;
    } slucajevi[] = {
        {"29.02.2028", QDate(2028, 2, 29)}, {"29022028", QDate(2028, 2, 29)},
        {"31.01.2025", QDate(2025, 1, 31)}, {"5.3.2025", QDate(2025, 3, 5)},
        {"1.1.2025", QDate(2025, 1, 1)},    {"30.11.2024", QDate(2024, 11, 30)},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tipke);
        db().Execute("DELETE FROM SkladisnoPostavke");
        goods::skladiste::TfrmSkladisnoPostavke p(nullptr, *veza);
        p.RunCreate();
        p.FormShow();
        auto* od = p.findChild<QDateEdit*>("KnjizenjeOdDatuma");
        ASSERT_TRUE(od);
        od->setFocus();
        QTest::keyClicks(od, c.tipke);
        p.btnPotvrdi->click();
        EXPECT_EQ(db().ExecuteScalar("SELECT KnjizenjeOdDatuma FROM SkladisnoPostavke").toDate(), c.datum);
    }
}

// The first opening of the settings makes the user's row; the close box keeps the stored period.
TEST_F(SkladisnoOkruzenje, TheSettingsRowIsMadeOnFirstOpeningAndSavedOnlyByPotvrdi) {
    db().Execute("DELETE FROM SkladisnoPostavke");
    {
        goods::skladiste::TfrmSkladisnoPostavke p(nullptr, *veza);
        p.RunCreate();
        p.FormShow();
        EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM SkladisnoPostavke WHERE KnjizenjeOdDatuma IS NULL")
                      .toInt(),
                  1);
        auto* od = p.findChild<QDateEdit*>("KnjizenjeOdDatuma");
        auto* doD = p.findChild<QDateEdit*>("KnjizenjeDoDatuma");
        ASSERT_TRUE(od && doD);
        od->setDate(QDate(2025, 1, 1));
        doD->setDate(QDate(2025, 12, 31));
        p.close();
    }
    EXPECT_TRUE(db().ExecuteScalar("SELECT KnjizenjeOdDatuma FROM SkladisnoPostavke").isNull());
    // The period typed into the empty dates as a new user types it.
    goods::skladiste::TfrmSkladisnoPostavke p(nullptr, *veza);
    p.RunCreate();
    p.FormShow();
    auto* od = p.findChild<QDateEdit*>("KnjizenjeOdDatuma");
    od->setFocus();
    QTest::keyClick(od, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(od, "01.01.2025");
    QTest::keyClicks(p.findChild<QDateEdit*>("KnjizenjeDoDatuma"), "31122025");
    p.btnPotvrdi->click();
    EXPECT_EQ(db().ExecuteScalar("SELECT KnjizenjeOdDatuma FROM SkladisnoPostavke").toDate(),
              QDate(2025, 1, 1));
    EXPECT_EQ(db().ExecuteScalar("SELECT KnjizenjeDoDatuma FROM SkladisnoPostavke").toDate(),
              QDate(2025, 12, 31));
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM SkladisnoPostavke").toInt(), 1);
}

// A clerk who enters stock documents but may not change them (the stock module's "Pristup",
// "Pregled" and "Dodavanje") saves his own period in the settings form; the posting rules of the
// rows and the other users' rows stay the administration's, which the suite's user (with the right
// to the important master data) keeps.
TEST_F(SkladisnoOkruzenje, AClerkSavesHisOwnSettingsAndOnlyThose) {
    const QString login = "unosnik_" + QString::number(QCoreApplication::applicationPid());
    auto unosnik = testsupport::vezaNovogKorisnika(login, "Unosnik-1");
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje"})
        testsupport::dajPravoModulaKorisniku(login, QString::fromUtf8("Skladišno poslovanje"),
                                             QString::fromLatin1(pravo));
    const QString uid = tekst("SELECT uid FROM sysusers WHERE login = " + lit(login));
    {
        goods::skladiste::TfrmSkladisnoPostavke p(nullptr, *unosnik);
        p.RunCreate();
        p.FormShow();
        p.findChild<QDateEdit*>("KnjizenjeOdDatuma")->setDate(QDate(2026, 2, 1));
        p.findChild<QDateEdit*>("KnjizenjeDoDatuma")->setDate(QDate(2026, 2, 28));
        framework::Guard([&] { p.btnPotvrdiClick(); });
    }
    EXPECT_EQ(tekst("SELECT KnjizenjeOdDatuma::date::text || '/' || KnjizenjeDoDatuma::date::text FROM "
                    "SkladisnoPostavke WHERE UserID = " +
                    uid),
              "2026-02-01/2026-02-28");
    EXPECT_EQ(seam.shown().size(), 0) << seam.lastText().toStdString();
    const QString skladistar = tekst("SELECT uid FROM sysusers WHERE login = " + lit(korisnikSkladista()));
    const QString skladistarOd =
        tekst("SELECT KnjizenjeOdDatuma::date::text FROM SkladisnoPostavke WHERE UserID = " + skladistar);
    ASSERT_FALSE(skladistarOd.isEmpty()) << "the storekeeper's settings row";
    // The clerk holds no update of the rest of the row; the storekeeper, who may change the stock
    // documents ("Izmjena"), is held by the row's rules: his own columns of his own row only.
    const struct {
        ado::TADOConnection* veza;
        QString sql, poruka;
    } odbijeni[] = {
        {unosnik.get(),
         "UPDATE SkladisnoPostavke SET PravilaKnjizenjaOpis = 'Moja pravila' WHERE UserID = " + uid,
         "Nemate pravo na tu radnju u tablici SkladisnoPostavke"},
        {unosnik.get(),
         "UPDATE SkladisnoPostavke SET KnjizenjeOdDatuma = '2026-03-01' WHERE UserID = " + skladistar,
         "drugog korisnika mijenja samo administrator"},
        {veza.get(),
         "UPDATE SkladisnoPostavke SET PravilaKnjizenjaOpis = 'Moja pravila' WHERE UserID = " + skladistar,
         "skladisnopostavke.pravilaknjizenjaopis mijenja samo administrator"},
        {veza.get(),
         "UPDATE SkladisnoPostavke SET PravilaKnjizenjaKontoUkupnoID = NULL, DefaultDjelatnikID = NULL, "
         "PravilaKnjizenjaDokumentID = gen_random_uuid() WHERE UserID = " +
             skladistar,
         "skladisnopostavke.pravilaknjizenjadokumentid mijenja samo administrator"},
        {veza.get(), "UPDATE SkladisnoPostavke SET KnjizenjeOdDatuma = '2026-03-01' WHERE UserID = " + uid,
         "drugog korisnika mijenja samo administrator"},
        {veza.get(), "UPDATE SkladisnoPostavke SET UserID = " + uid + " WHERE UserID = " + skladistar,
         "drugog korisnika mijenja samo administrator"},
        {veza.get(), "DELETE FROM SkladisnoPostavke WHERE UserID = " + uid,
         "drugog korisnika mijenja samo administrator"},
    };
    for (const auto& c : odbijeni) {
        SCOPED_TRACE(c.sql.toStdString());
        QString poruka;
        try {
            c.veza->Execute(c.sql);
        } catch (const std::exception& e) {
            poruka = ado::messageOf(e);
        }
        EXPECT_TRUE(poruka.contains(c.poruka)) << poruka.toStdString();
    }
    EXPECT_EQ(
        tekst(
            "SELECT count(*) FROM SkladisnoPostavke WHERE PravilaKnjizenjaOpis IS NOT NULL AND UserID IN (" +
            uid + ", " + skladistar + ")"),
        "0");
    // The storekeeper's own period he changes himself.
    veza->Execute("UPDATE SkladisnoPostavke SET KnjizenjeDoDatuma = '2026-12-31' WHERE UserID = " +
                  skladistar);
    EXPECT_EQ(
        tekst("SELECT KnjizenjeDoDatuma::date::text FROM SkladisnoPostavke WHERE UserID = " + skladistar),
        "2026-12-31");
    EXPECT_EQ(
        tekst("SELECT KnjizenjeOdDatuma::date::text FROM SkladisnoPostavke WHERE UserID = " + skladistar),
        skladistarOd);
    // The administration's user sets the clerk's posting rules.
    db().Execute("UPDATE SkladisnoPostavke SET PravilaKnjizenjaOpis = 'Pravila skladišta' WHERE UserID = " +
                 uid);
    EXPECT_EQ(tekst("SELECT PravilaKnjizenjaOpis FROM SkladisnoPostavke WHERE UserID = " + uid),
              QString::fromUtf8("Pravila skladišta"));
}

// The posting rules registry refuses rules the ledger could not post by, nothing written.
TEST_F(SkladisnoOkruzenje, ThePostingRulesRegistryRefusesAnalyticPurchaseAccountsAndTransitWithoutAnalytic) {
    seam.allowUnscriptedNotices(true);
    // The kinds' posting rules are important master data, kept with that right.
    testsupport::dajOpcePravoKorisniku(korisnikSkladista(), QStringLiteral("VazniMaticniIFiskalniPodaci"));
    // The shipped chart's goods account 6600 (synthetic) and suppliers' account 2200 (analytic),
    // and the shipped debit side.
    const QString roba660 =
        isporuceniId("KontniPlan", QString::fromUtf8("Konto = '6600' AND VrstaKontaID = (SELECT ID FROM "
                                                     "VrsteKonta WHERE Naziv = 'Sintetički')"));
    const QString dobavljac =
        isporuceniId("KontniPlan", QString::fromUtf8("Konto = '2200' AND VrstaKontaID = (SELECT ID FROM "
                                                     "VrsteKonta WHERE Naziv = 'Analitički')"));
    const QString dug = isporuceniId("Strane", "Naziv = 'Dugovna'");
    ASSERT_FALSE(roba660.isEmpty() || dobavljac.isEmpty() || dug.isEmpty());
    goods::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = QString::fromUtf8("Skladišno poslovanje");
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoDokumentiDodatno", nullptr, args));
    auto* r = qobject_cast<goods::skladiste::TfrmSkladisnoDokumentiDodatno*>(w.get());
    ASSERT_TRUE(r);
    r->FormShow();
    ASSERT_TRUE(r->qMain->Locate("ID", primke));
    // The receipts ship posted from 6600 against 2200; a refused save keeps that.
    const QString isporucen = tekst(
        "SELECT KnjizenjePrimkeNabavniIznosKontoID FROM FakturiranjeDokumenti WHERE ID = " + lit(primke));
    EXPECT_EQ("{" + isporucen.toUpper() + "}", tekst("SELECT '{' || upper(ID::text) || '}' FROM KontniPlan "
                                                     "WHERE Konto = '6600'"));
    const struct {
        const char* slucaj;
        const char* nabavni; // account of the purchase value
        bool prijelazniAnaliticki, dobavljacNaPrijelazni;
        const char* poruka; // empty: saved
    } slucajevi[] = {
        {"analytic purchase account", "2200", true, false, "Konto za nabavni iznos ne može biti analitički."},
        {"transit not analytic", "6600", false, true,
         "Ako je uključeno knjiženje dobavljača na prijelazni konto onda prijelazni konto mora biti "
         "analitički."},
        {"sound rules", "6600", true, true, ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (r->qMain->State() == ado::dsBrowse)
            framework::Guard([&] { r->qMain->Edit(); });
        ASSERT_EQ(r->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
        postavi(r->qMain->FieldByName("KnjizenjePrimkeNabavniIznosKontoID"),
                QString(c.nabavni) == "2200" ? dobavljac : roba660);
        postavi(r->qMain->FieldByName("KnjizenjePrimkeNabavniIznosStranaID"), dug);
        postavi(r->qMain->FieldByName("KnjizenjePrimkePrijelazniKontoID"),
                c.prijelazniAnaliticki ? dobavljac : roba660);
        postavi(r->qMain->FieldByName("KnjizenjePrimkeDobavljacNaPrijelazni"),
                c.dobavljacNaPrijelazni ? 1 : 0);
        // A side ticked for an account left empty does not stay.
        postavi(r->qMain->FieldByName("KnjizenjeIzdatniceNabavniIznosStranaID"), dug);
        seam.answer(QMessageBox::Yes);
        framework::Guard([&] { r->qMain->Post(); });
        const QString spremljeno = tekst(
            "SELECT KnjizenjePrimkeNabavniIznosKontoID FROM FakturiranjeDokumenti WHERE ID = " + lit(primke));
        if (*c.poruka) {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
            EXPECT_EQ(spremljeno, isporucen);
            EXPECT_EQ(r->qMain->State(), ado::dsEdit); // the values stay for the user to correct
        } else {
            EXPECT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
            EXPECT_EQ("{" + spremljeno.toUpper() + "}", roba660);
            EXPECT_TRUE(
                tekst("SELECT KnjizenjeIzdatniceNabavniIznosStranaID FROM FakturiranjeDokumenti WHERE ID = " +
                      lit(primke))
                    .isEmpty());
        }
    }
}

} // namespace

// The registry refuses the goods-received notes' rules in their order: a supplier on a transit
// account that is not analytic for the purchase invoice, then, with the unit posted on the total
// charge, a dependent-cost account that is no cost centre (transport first, an empty one
// included); the values stay for the user to correct, and sound rules are saved.
TEST_F(SkladisnoOkruzenje, ThePostingRulesRegistryRefusesTheReceivedNotesTransitAndCostCentreRules) {
    seam.allowUnscriptedNotices(true);
    testsupport::dajOpcePravoKorisniku(korisnikSkladista(), QStringLiteral("VazniMaticniIFiskalniPodaci"));
    const QString roba660 =
        isporuceniId("KontniPlan", QString::fromUtf8("Konto = '6600' AND VrstaKontaID = (SELECT ID FROM "
                                                     "VrsteKonta WHERE Naziv = 'Sintetički')"));
    const QString dobavljac =
        isporuceniId("KontniPlan", QString::fromUtf8("Konto = '2200' AND VrstaKontaID = (SELECT ID FROM "
                                                     "VrsteKonta WHERE Naziv = 'Analitički')"));
    ASSERT_FALSE(roba660.isEmpty() || dobavljac.isEmpty());
    goods::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = QString::fromUtf8("Skladišno poslovanje");
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoDokumentiDodatno", nullptr, args));
    auto* r = qobject_cast<goods::skladiste::TfrmSkladisnoDokumentiDodatno*>(w.get());
    ASSERT_TRUE(r);
    r->FormShow();
    ASSERT_TRUE(r->qMain->Locate("ID", primke));
    const QString spremljeno = "SELECT ISNULL(KnjizenjePrijemniListoviUlazniRacun, 0) || '/' || "
                               "ISNULL(KnjizenjePrijemniListoviPoslovnaJedinicaNaUkupnoZaduzenje, 0) FROM "
                               "FakturiranjeDokumenti WHERE ID = ";
    const QString isporuceno = tekst(spremljeno + lit(primke));
    const struct {
        const char* slucaj;
        bool uraNaPrijelazni, uraPrijelazniAnaliticki, jedinicaNaZaduzenje;
        const char* poruka; // empty: saved
    } slucajevi[] = {
        {"purchase invoice's transit synthetic", true, false, false,
         "Ako je uključeno knjiženje dobavljača na prijelazni konto (URA) onda prijelazni konto mora biti "
         "analitički."},
        {"unit on the total charge, transport account empty", false, false, true,
         "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih troškova transporta mora "
         "biti mjesto troška."},
        {"purchase invoice's transit analytic", true, true, false, ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        seam.clear();
        if (r->qMain->State() == ado::dsBrowse)
            framework::Guard([&] { r->qMain->Edit(); });
        ASSERT_EQ(r->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
        postavi(r->qMain->FieldByName("KnjizenjePrijemniListoviUlazniRacun"), 1);
        postavi(r->qMain->FieldByName("KnjizenjePrijemniListoviURADobavljacNaPrijelazni"),
                c.uraNaPrijelazni ? 1 : 0);
        postavi(r->qMain->FieldByName("KnjizenjePrijemniListoviURAPrijelazniKontoID"),
                c.uraPrijelazniAnaliticki ? dobavljac : roba660);
        postavi(r->qMain->FieldByName("KnjizenjePrijemniListoviPrijemniList"), c.jedinicaNaZaduzenje ? 1 : 0);
        postavi(r->qMain->FieldByName("KnjizenjePrijemniListoviPoslovnaJedinicaNaUkupnoZaduzenje"),
                c.jedinicaNaZaduzenje ? 1 : 0);
        seam.answer(QMessageBox::Yes);
        framework::Guard([&] { r->qMain->Post(); });
        if (*c.poruka) {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
            EXPECT_EQ(tekst(spremljeno + lit(primke)), isporuceno);
            EXPECT_EQ(r->qMain->State(), ado::dsEdit);
        } else {
            EXPECT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
            EXPECT_EQ(tekst(spremljeno + lit(primke)), "1/0");
        }
    }
}

// The posting rules registry keeps a kind's direction while the kind has lines, as does the
// database, and a standard kind keeps its name; a kind without lines may change direction.
TEST_F(SkladisnoOkruzenje, TheRulesRegistryKeepsTheDirectionOfAKindWithLinesAndTheNameOfAStandardKind) {
    // The document kinds are important master data: the storekeeper who keeps their rules holds
    // that right.
    testsupport::dajOpcePravoKorisniku(korisnikSkladista(), QStringLiteral("VazniMaticniIFiskalniPodaci"));
    seam.allowUnscriptedNotices(true);
    primka(QDate::currentDate(), {}, 5);
    goods::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = QString::fromUtf8("Skladišno poslovanje");
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmSkladisnoDokumentiDodatno", nullptr, args));
    auto* r = qobject_cast<goods::skladiste::TfrmSkladisnoDokumentiDodatno*>(w.get());
    ASSERT_TRUE(r);
    r->FormShow();
    const QString smjer = "SELECT ISNULL(Ulazni, 0) || '/' || ISNULL(Izlazni, 0) FROM FakturiranjeDokumenti "
                          "WHERE ID = ";
    const struct {
        const char* slucaj;
        QString vrsta;
        const char* polje;
        QVariant vrijednost;
        QString ocekivano; // the stored value after the save
        bool odbijeno;
    } slucajevi[] = {
        {"receipt kind with lines turned to output", primke, "Izlazni", 1, "1/0", true},
        {"receipt kind with lines no longer input", primke, "Ulazni", 0, "1/0", true},
        {"issue kind without lines turned to input", izdatnice, "Ulazni", 1, "1/1", false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        ASSERT_TRUE(r->qMain->Locate("ID", c.vrsta));
        seam.clear();
        framework::Guard([&] { r->qMain->Edit(); });
        postavi(r->qMain->FieldByName(c.polje), c.vrijednost);
        seam.answer(QMessageBox::Yes);
        framework::Guard([&] { r->qMain->Post(); });
        EXPECT_EQ(tekst(smjer + lit(c.vrsta)), c.ocekivano);
        if (c.odbijeno) {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ulazni i izlazni dokument ne mogu se mijenjati jer "
                                                         "vrsta već ima stavke dokumenata."));
            seam.answer(QMessageBox::No);
            framework::Guard([&] { r->qMain->Cancel(); });
        } else {
            EXPECT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
    }
    // Past the form, the database refuses the same.
    try {
        veza->Execute("UPDATE FakturiranjeDokumenti SET Izlazni = 1 WHERE ID = " + lit(primke));
        ADD_FAILURE() << "the direction of a kind with lines changed";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("vrsta već ima stavke")))
            << e.message().toStdString();
    }
    EXPECT_EQ(tekst(smjer + lit(primke)), "1/0");
    // A standard kind ("Inventurni višak" of the stock-taking receipts) keeps its name and class
    // for a user without the right to the settings; the receipts' kind, off that list, is renamed.
    ASSERT_TRUE(r->qMain->Locate("ID", visak));
    framework::Guard([&] { r->qMain->Edit(); });
    postavi(r->qMain->FieldByName("Naziv"), "Moj višak");
    seam.answer(QMessageBox::Yes);
    framework::Guard([&] { r->qMain->Post(); });
    EXPECT_EQ(tekst("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + lit(visak)),
              QString::fromUtf8("Inventurni višak"));
    if (ado::InEditModes(r->qMain->State()))
        framework::Guard([&] { r->qMain->Cancel(); });
    ASSERT_TRUE(r->qMain->Locate("ID", primke));
    framework::Guard([&] { r->qMain->Edit(); });
    postavi(r->qMain->FieldByName("Naziv"), "Primke robe");
    seam.answer(QMessageBox::Yes);
    framework::Guard([&] { r->qMain->Post(); });
    EXPECT_EQ(tekst("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + lit(primke)), "Primke robe");
}

// The database holds a closed or posted document's lines against a program user; the purchase
// allocation's column stays writable, and a run's path for the transaction opens no quantity or
// new line it does not write.
TEST_F(SkladisnoOkruzenje, TheDatabaseHoldsTheLinesOfAClosedOrPostedDocument) {
    const QString id = primka(QDate::currentDate(), {}, 5);
    const QString stavka = "(SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(id) + ")";
    const struct {
        const char* status;
        const char* poruka;
    } slucajevi[] = {
        {"Z", "Dokument se ne može mijenjati jer je zaključen."},
        {"K", "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo."},
        {"O", "Dokument se ne može mijenjati jer je obrađen."},
        {"A", "Dokument se ne može mijenjati jer je automatski generirana temeljnica."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.status);
        // Each status as its run leaves it (a closed document moves on with the run's voucher or
        // document): set by the owner.
        framework::StatusiKnjizenja(testsupport::connOwner())
            .PostaviStatus("FakturiranjeZaglavlja", id, c.status);
        // A new line is refused whether or not it moves any stock (no goods item, no quantity).
        for (const QString& sql :
             {"UPDATE FakturiranjeStavke SET UlaznaKolicina = 7 WHERE ID = " + stavka,
              "DELETE FROM FakturiranjeStavke WHERE ID = " + stavka,
              "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
                  lit(id) + ", 2, " + lit(roba[1]) + ", 1)",
              "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaNaziv) VALUES (" + lit(id) +
                  ", 3, 'Napomena')",
              "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
                  lit(id) + ", 4, " + lit(roba[1]) + ", 0)",
              "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(id)}) {
            try {
                veza->Execute(sql);
                ADD_FAILURE() << sql.toStdString();
            } catch (const ado::EDatabaseError& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.poruka))) << e.message().toStdString();
            }
        }
        EXPECT_DOUBLE_EQ(stanje(roba[0]), 5);
        EXPECT_EQ(brojStavki(), 1);
    }
    testsupport::vlasnikVeze(*veza).Execute("UPDATE FakturiranjeStavke SET StanjeNabavno = 2 WHERE ID = " +
                                            stavka);
    // The rounding's path opens the amounts it rounds, not the quantities, nor new lines.
    veza->BeginTrans();
    funkcije::OtvoriDopusteniPut(*veza, funkcije::DopusteniPut::KorekcijaIznosa);
    EXPECT_THROW(veza->Execute("UPDATE FakturiranjeStavke SET UlaznaKolicina = 6 WHERE ID = " + stavka),
                 ado::EDatabaseError);
    veza->RollbackTrans();
    veza->BeginTrans();
    funkcije::OtvoriDopusteniPut(*veza, funkcije::DopusteniPut::KorekcijaIznosa);
    EXPECT_THROW(
        veza->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) "
                      "VALUES (" +
                      lit(id) + ", 2, " + lit(roba[1]) + ", 1.5)"),
        ado::EDatabaseError);
    veza->RollbackTrans();
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 5);
    EXPECT_EQ(brojStavki(), 1);
    // The owner's maintenance changes and adds lines of the closed document, and they book their
    // quantities.
    testsupport::connOwner().Execute("UPDATE FakturiranjeStavke SET UlaznaKolicina = 6 WHERE ID = " + stavka);
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 6);
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" + lit(id) +
        ", 2, " + lit(roba[1]) + ", 1.5)");
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 1.5);
    EXPECT_EQ(brojStavki(), 2);
}

// The lines of a receipt saved together move each goods item's level by the sum of its lines; a
// statement that adds lines to an open and a closed document at once is refused whole.
TEST_F(SkladisnoOkruzenje, LinesSavedTogetherMoveTheLevelsByTheirSums) {
    seam.allowUnscriptedNotices(true);
    const QString id = dokumentKrozFormu("Primke", "Primke", QDate::currentDate(), {});
    veza->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
                  lit(id) + ", 1, " + lit(roba[0]) + ", 5), (" + lit(id) + ", 2, " + lit(roba[1]) +
                  ", 4), (" + lit(id) + ", 3, " + lit(roba[0]) + ", 2.5), (" + lit(id) + ", 4, " +
                  lit(roba[2]) + ", 0)");
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 7.5);
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 4);
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStanje WHERE RobaID = " + lit(roba[0])), "1");
    const QString zatvoren = primka(QDate::currentDate(), {}, 1);
    framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", zatvoren, "Z");
    try {
        veza->Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
            lit(id) + ", 5, " + lit(roba[1]) + ", 3), (" + lit(zatvoren) + ", 2, " + lit(roba[1]) + ", 3)");
        ADD_FAILURE() << "a line of a closed document was written";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(
            e.message().contains(QString::fromUtf8("Dokument se ne može mijenjati jer je zaključen.")))
            << e.message().toStdString();
    }
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 4);
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 8.5);
    EXPECT_EQ(brojStavki(), 5);
}

// The hold on a closed document's new line takes its verdict from the statement that writes the
// line: a program user who clears the setting that carries it, for his session, for his
// transaction or within the statement itself, still has the line refused, and a verdict he writes
// himself does not refuse a line of an open document. A refusal leaves nothing behind that holds
// his next line.
TEST_F(SkladisnoOkruzenje, AUsersOwnSettingNeitherLiftsNorMakesTheHoldOnANewLine) {
    const QString zatvoren = primka(QDate::currentDate(), {}, 5);
    const QString otvoren = primka(QDate::currentDate(), {}, 1);
    framework::StatusiKnjizenja(testsupport::connOwner())
        .PostaviStatus("FakturiranjeZaglavlja", zatvoren, "Z");
    const auto unos = [&](const QString& dokument, int redniBroj) {
        return "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) SELECT " +
               lit(dokument) + ", " + QString::number(redniBroj) + ", " + lit(roba[1]) + ", 2";
    };
    const struct {
        const char* kako;
        QStringList prije;
        QString naredba;
    } slucajevi[] = {
        {"for the session", {"SELECT set_config('welmo.odbijene_stavke', '', false)"}, unos(zatvoren, 2)},
        {"for the transaction", {"SELECT set_config('welmo.odbijene_stavke', '', true)"}, unos(zatvoren, 2)},
        {"within the statement",
         {},
         "WITH s AS (SELECT set_config('welmo.odbijene_stavke', '', true) AS x) " + unos(zatvoren, 2) +
             " FROM s"},
    };
    int redniBroj = 2;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kako);
        veza->BeginTrans();
        try {
            for (const QString& sql : c.prije)
                veza->Execute(sql);
            veza->Execute(c.naredba);
            ADD_FAILURE() << "a line of a closed document was written";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(
                e.message().contains(QString::fromUtf8("Dokument se ne može mijenjati jer je zaključen.")))
                << e.message().toStdString();
        }
        veza->RollbackTrans();
        // The next line, into the open document, is written and moves its level.
        veza->Execute(unos(otvoren, redniBroj++));
    }
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 6);
    // A verdict the user writes himself before his line refuses nothing.
    veza->Execute("SELECT set_config('welmo.odbijene_stavke', 'Z', false)");
    veza->Execute(unos(otvoren, redniBroj++));
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 8);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(zatvoren)), "1");
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 6);
}

// A line's quantity corrected in an open document moves the level by the difference, from and to
// nothing as well, and only by the quantity its kind counts (a receipt's input, an issue note's
// output; the shipped kinds). Hand-worked: a receipt of 5 and an issue note of 2 leave 3.
TEST_F(SkladisnoOkruzenje, ACorrectedQuantityMovesTheLevelByTheDifference) {
    const QString ulaz = primka(QDate::currentDate(), {}, 5);
    const QString izlaz =
        dokumentKrozFormu("Izdatnice", "Izdatnice", QDate::currentDate(), {{roba[0], {}, 2}});
    ASSERT_DOUBLE_EQ(stanje(roba[0]), 3);
    const struct {
        const QString& dokument;
        const char* stupac;
        const char* kolicina;
        double stanje;
    } ispravci[] = {
        {ulaz, "UlaznaKolicina", "8", 6},     {ulaz, "UlaznaKolicina", "2", 0},
        {izlaz, "IzlaznaKolicina", "0", 2},   {ulaz, "UlaznaKolicina", "0", 0},
        {ulaz, "UlaznaKolicina", "3.5", 3.5}, {ulaz, "IzlaznaKolicina", "4", 3.5},
        {izlaz, "IzlaznaKolicina", "1", 2.5}, {izlaz, "UlaznaKolicina", "9", 2.5},
    };
    for (const auto& i : ispravci) {
        SCOPED_TRACE(QString("%1 = %2").arg(i.stupac, i.kolicina).toStdString());
        veza->Execute(QString("UPDATE FakturiranjeStavke SET %1 = %2 WHERE ZaglavljeID = %3")
                          .arg(i.stupac, i.kolicina, lit(i.dokument)));
        EXPECT_DOUBLE_EQ(stanje(roba[0]), i.stanje);
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStanje WHERE RobaID = " + lit(roba[0])), "1");
}

// The header of a closed, posted, processed or generated stock document is held as its lines
// are: a program user over a plain connection changes none of what the document says and
// deletes nothing, while the status moves, the refresh of the stored name and total writes,
// and an open document (or a sales kind, which keeps its own rules) stays writable.
TEST_F(SkladisnoOkruzenje, TheDatabaseHoldsTheHeaderOfAClosedOrPostedDocument) {
    const QString id = primka(QDate::currentDate(), {}, 5);
    const QString gdje = " WHERE ID = " + lit(id);
    const struct {
        const char* status;
        const char* poruka;
    } slucajevi[] = {
        {"Z", "Dokument se ne može mijenjati jer je zaključen."},
        {"K", "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo."},
        {"O", "Dokument se ne može mijenjati jer je obrađen."},
        {"A", "Dokument se ne može mijenjati jer je automatski generirana temeljnica."},
    };
    const QStringList promjene{
        "UPDATE FakturiranjeZaglavlja SET Broj = 99" + gdje,
        "UPDATE FakturiranjeZaglavlja SET Datum = Datum - interval '1 day'" + gdje,
        "UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = NULL" + gdje,
        "UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = " + lit(visak) + gdje,
        "UPDATE FakturiranjeZaglavlja SET UlazniDokumentBroj = 'R-7', URUkupniIznos = 1" + gdje,
        "UPDATE FakturiranjeZaglavlja SET Opis = 'drugo'" + gdje,
        "UPDATE FakturiranjeZaglavlja SET Popust1 = 5" + gdje,
        "DELETE FROM FakturiranjeZaglavlja" + gdje,
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.status);
        // Each status as its run leaves it (a closed document moves on with the run's voucher or
        // document): set by the owner.
        framework::StatusiKnjizenja(testsupport::connOwner())
            .PostaviStatus("FakturiranjeZaglavlja", id, c.status);
        for (const QString& sql : promjene) {
            try {
                veza->Execute(sql);
                ADD_FAILURE() << sql.toStdString();
            } catch (const ado::EDatabaseError& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.poruka)))
                    << sql.toStdString() << ": " << e.message().toStdString();
            }
        }
        EXPECT_EQ(tekst("SELECT concat_ws('/', Broj, Opis, PoslovniPartnerID IS NOT NULL) FROM "
                        "FakturiranjeZaglavlja" +
                        gdje),
                  "1/t");
        // The refresh of the stored partner name and total writes on a closed document.
        veza->Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartner = 'x', IznosUkupnoPotrazuje = 0" +
                      gdje);
    }
    // The status leaves the closed ones only through the status control (cleared, as "Poništi status"
    // does, by a user with its rights: "Postavke" and "KontrolaStatusaDokumenata"), then the
    // document is open again.
    EXPECT_THROW(framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", id, ""),
                 framework::EStatusKnjizenja);
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO Prava (ID, UserID, UserNAME, Postavke, KontrolaStatusaDokumenata) SELECT "
        "gen_random_uuid(), "
        "u.uid, u.name, 1, 1 FROM sysusers u WHERE u.login = " +
        rtl::QuotedStr(korisnikSkladista()) +
        " AND NOT EXISTS (SELECT 1 FROM Prava p WHERE p.UserID = u.uid); UPDATE Prava SET Postavke = 1, "
        "KontrolaStatusaDokumenata = 1 WHERE UserID = "
        "(SELECT uid FROM sysusers WHERE login = " +
        rtl::QuotedStr(korisnikSkladista()) + ")");
    framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", id, "");
    veza->Execute("UPDATE FakturiranjeZaglavlja SET Opis = 'ispravak'" + gdje);
    EXPECT_EQ(tekst("SELECT Opis FROM FakturiranjeZaglavlja" + gdje), "ispravak");

    // A closed document of a sales kind is not held here.
    const QString ponude = isporucenaVrsta("Ponude", "P", "Prodaja");
    const QString ponuda =
        skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                    "Datum, Broj) VALUES (" +
                    lit(ro) + ", " + lit(ponude) + ", CURRENT_DATE, 1)");
    framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", ponuda, "Z");
    veza->Execute("UPDATE FakturiranjeZaglavlja SET Opis = 'ponuda' WHERE ID = " + lit(ponuda));

    // Renumbering the year is a path of its own: a closed receipt numbered 2 behind a gap becomes 1.
    framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", id, "Z");
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET Broj = 2" + gdje);
    EXPECT_EQ(goods::skladiste::PravilaSkladisnogDokumenta(*veza).Prenumeriraj(
                  {primke, ro, pj, QDate::currentDate()}),
              1);
    EXPECT_EQ(tekst("SELECT Broj FROM FakturiranjeZaglavlja" + gdje), "1");
}
