// The items of a craftsman's voucher as his bookkeeper types them into the posting screen. A row
// with an amount or a partner but no account is refused with "Niste odabrali konto." and stays
// for the account (the amount typed is not lost); a wholly empty row, and a row with only a
// description, go without a word. An item of an invoice voucher whose description and partner
// another invoice voucher of the year already has asks first: No keeps it unsaved, Yes saves
// it; another partner, another year's voucher or a bank statement ask nothing. An item's
// e-invoice is let go only once the database has deleted the item.
#include "crafts/Modul.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace obrtnicitest;

namespace {

class StavkeTemeljnice : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    QPointer<crafts::TfrmObrtniciKnjizenje> form;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt("S" + QString::number(++n));
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return obrt.ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        razdobljeObrtnika("2025-12-01", "2026-04-30");
        // Without templates (their offer has its own test).
        postavkeObrtnika(
            {{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}, {"Predlosci", "1"}});
    }
    void TearDown() override {
        zatvori();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void zatvori() {
        if (!form)
            return;
        for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
            if (ado::InEditModes(q->State()))
                framework::Guard([&] { q->Cancel(); });
        delete form.data();
    }
    void otvori(const char* dokument) {
        zatvori();
        framework::FormRegistry registar;
        crafts::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = QString::fromUtf8(dokument);
        form = qobject_cast<crafts::TfrmObrtniciKnjizenje*>(
            registar.create("TfrmObrtniciKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
    }
    void key(int k) {
        framework::Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    void set(const char* polje, const QVariant& v) {
        framework::Guard([&] { form->qStavke->FieldByName(polje).SetValue(v); });
    }
    // A new voucher of the screen's document on the day, its first item row open.
    QString novaTemeljnica(const QDate& datum) {
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        framework::Guard(
            [&] { form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(datum, QTime(0, 0))); });
        key(Qt::Key_F12);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        novaStavka();
        return form->qZaglavlja->FieldByName("ID").AsString();
    }
    void novaStavka() {
        if (form->qStavke->State() != ado::dsInsert)
            key(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    }
    QString stavaka(const QString& zaglavlje) {
        return skalar(knjigovodja(),
                      "SELECT count(*) FROM ObrtniciStavke WHERE ZaglavljeID = " + kljuc(zaglavlje));
    }
    // A voucher posted earlier by the ledger's own rules.
    void proknjizeno(const char* dokument, const QDate& datum, const char* konto, const QString& partner,
                     const char* opis) {
        ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {obrt.ro,
             odokument(QString::fromUtf8(dokument)),
             0,
             datum,
             {{okonto(QString::fromLatin1(konto)), partner, {}, {}, QString::fromUtf8(opis), "100", "0"},
              {okonto("7500"), {}, {}, {}, QString::fromUtf8(opis), "0", "100"}}},
            ledger::Obrtnici());
    }
};

TEST_F(StavkeTemeljnice, ARowWithoutAccountIsRefusedUnlessNothingWasTyped) {
    otvori("Bankovni izvod");
    const QString z = novaTemeljnica(QDate(2026, 4, 3));
    const struct {
        const char* sto;
        bool partner;
        const char *opis, *dug, *pot;
        bool odbijeno;
    } slucajevi[] = {
        {"a partner and a credit", true, "Uplata", "0", "400", true},
        {"only a debit", false, "", "250", "0", true},
        {"only a partner", true, "", "0", "0", true},
        {"only a description", false, "Uplata", "0", "0", false},
        {"nothing", false, "", "0", "0", false},
    };
    for (const auto& k : slucajevi) {
        seam.clear();
        novaStavka();
        if (k.partner)
            set("PoslovniPartnerID", obrt.kupac);
        set("Opis", QString::fromUtf8(k.opis));
        set("Dugovni", QString::fromLatin1(k.dug));
        set("Potrazni", QString::fromLatin1(k.pot));
        key(Qt::Key_F12);
        if (k.odbijeno) {
            EXPECT_EQ(seam.lastText(), "Niste odabrali konto.") << k.sto;
            ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << k.sto;
            // What was typed waits for the account.
            EXPECT_EQ(form->qStavke->FieldByName("Potrazni").AsCurrency(),
                      *rtl::Currency::parse(QString::fromLatin1(k.pot)))
                << k.sto;
            framework::Guard([&] { form->qStavke->Cancel(); });
        } else {
            EXPECT_TRUE(seam.shown().isEmpty()) << k.sto << ": " << seam.lastText().toStdString();
            EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << k.sto;
        }
        EXPECT_EQ(stavaka(z), "0") << k.sto;
    }
    // Given its account, the refused row is saved.
    seam.clear();
    novaStavka();
    set("KontoID", okonto("1000"));
    set("Opis", QStringLiteral("Izvod 3"));
    set("Dugovni", QStringLiteral("400"));
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(stavaka(z), "1");
}

// "-" on the vouchers' page asks whether the chosen voucher goes with its items: No keeps it, Yes
// deletes it.
TEST_F(StavkeTemeljnice, DeletingAVoucherAsksForTheVoucherWithItsItems) {
    otvori("Bankovni izvod");
    const QString z = novaTemeljnica(QDate(2026, 4, 8));
    framework::Guard([&] { form->qStavke->Cancel(); });
    form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja);
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", z, {}));
    const auto temeljnica = [&] {
        return skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciZaglavlja WHERE ID = " + kljuc(z));
    };
    for (const int odgovor : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        seam.clear();
        seam.answer(odgovor, "Želite obrisati odabrano zaglavlje sa stavkama?");
        key(Qt::Key_Minus);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        ASSERT_FALSE(seam.shown().isEmpty());
        EXPECT_EQ(seam.shown().first().text,
                  QStringLiteral("Želite obrisati odabrano zaglavlje sa stavkama?"));
        EXPECT_EQ(temeljnica(), odgovor == QMessageBox::Yes ? "0" : "1");
    }
}

TEST_F(StavkeTemeljnice, AnInvoiceItemOfADescriptionPostedBeforeAsksFirst) {
    proknjizeno("Izlazni računi", QDate(2026, 4, 2), "1200", obrt.kupac, "R-5/2026");
    proknjizeno("Izlazni računi", QDate(2025, 12, 20), "1200", obrt.kupac, "R-6");
    proknjizeno("Bankovni izvod", QDate(2026, 4, 2), "1200", obrt.kupac, "R-7");
    otvori("Izlazni računi");
    const QString z = novaTemeljnica(QDate(2026, 4, 10));
    // The sales item has no partner: the earlier voucher's sales item without one is found.
    const QString pitanje = QString::fromUtf8(
        "Već postoji dokument s takvim opisom knjiženja:\r\n\r\nIzlazni računi br. 1 od 02.04.2026\r\n\r\n"
        "Ipak želite spremiti ovu stavku?");
    const struct {
        const char* sto;
        const char *opis, *pitanje;
        int odgovor;
        const char* stavaka;
    } slucajevi[] = {
        {"same description, No", "R-5/2026", "Izlazni", QMessageBox::No, "0"},
        {"same description, Yes", "R-5/2026", "Izlazni", QMessageBox::Yes, "1"},
        {"only another year's voucher has it", "R-6", nullptr, 0, "2"},
        {"only a bank statement has it", "R-7", nullptr, 0, "3"},
        {"a new description", "R-8", nullptr, 0, "4"},
    };
    for (const auto& k : slucajevi) {
        seam.clear();
        if (k.pitanje)
            seam.answer(k.odgovor, pitanje);
        novaStavka();
        set("KontoID", okonto("7500"));
        set("Opis", QString::fromUtf8(k.opis));
        set("Potrazni", QStringLiteral("100"));
        key(Qt::Key_F12);
        EXPECT_EQ(seam.pendingAnswers(), 0) << k.sto;
        if (k.pitanje) {
            ASSERT_FALSE(seam.shown().isEmpty()) << k.sto;
            EXPECT_EQ(seam.shown().first().text, pitanje) << k.sto;
        } else {
            EXPECT_TRUE(seam.shown().isEmpty()) << k.sto << ": " << seam.lastText().toStdString();
        }
        EXPECT_EQ(form->qStavke->State(), k.odgovor == QMessageBox::No ? ado::dsInsert : ado::dsBrowse)
            << k.sto;
        if (k.odgovor == QMessageBox::No)
            framework::Guard([&] { form->qStavke->Cancel(); });
        EXPECT_EQ(stavaka(z), k.stavaka) << k.sto;
    }
    // The customer's item of the same description but another customer asks nothing either.
    const QString drugi =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi kupac') RETURNING ID");
    seam.clear();
    seam.onDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); }); // its IRA entry
    novaStavka();
    set("KontoID", okonto("1200"));
    set("PoslovniPartnerID", drugi);
    set("Opis", QStringLiteral("R-5/2026"));
    set("Dugovni", QStringLiteral("100"));
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    for (const auto& s : seam.shown())
        EXPECT_FALSE(s.text.startsWith(QString::fromUtf8("Već postoji"))) << s.text.toStdString();
    EXPECT_EQ(stavaka(z), "5");
}

// An item whose account carries it into a VAT book or the receipts-and-expenses book keeps an
// account of the same description while it has that row; an item without such a row changes
// freely.
TEST_F(StavkeTemeljnice, AnAccountIsNotChangedAwayFromTheBookRowsOfItsItem) {
    auto konto = [](const QString& stavka) {
        return skalar(knjigovodja(),
                      "SELECT k.Konto FROM ObrtniciStavke s JOIN ObrtniciKontniPlan k ON k.ID = "
                      "s.KontoID WHERE s.ID = " +
                          kljuc(stavka));
    };
    auto potvrdi = [this](bool da) {
        seam.onDialog([da](QDialog& d) {
            d.show();
            if (da)
                d.findChild<QPushButton*>("btnPotvrdi")->click();
            else
                d.reject();
            return d.result();
        });
    };
    auto promijeni = [this](const char* novi) {
        framework::Guard([&] { form->qStavke->Edit(); });
        set("KontoID", okonto(QString::fromLatin1(novi)));
        key(Qt::Key_F12);
    };
    // The customer's invoice item and its outgoing-invoice row.
    otvori("Izlazni računi");
    novaTemeljnica(QDate(2026, 4, 6));
    potvrdi(true);
    set("KontoID", okonto("1200"));
    set("PoslovniPartnerID", obrt.kupac);
    set("Opis", QStringLiteral("R-11"));
    set("Dugovni", QStringLiteral("100"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString racun = form->qStavke->FieldByName("ID").AsString();
    ASSERT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciIRA WHERE StavkaID = " + kljuc(racun)),
              "1");
    seam.clear();
    promijeni("4000");
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Konto se ne može promijeniti jer\r\npostoji veza na knjige URA/IRA."));
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit);
    framework::Guard([&] { form->qStavke->Cancel(); });
    EXPECT_EQ(konto(racun), "1200");

    // A cash sale and its receipt.
    otvori("Blagajna");
    novaTemeljnica(QDate(2026, 4, 7));
    potvrdi(true);
    set("KontoID", okonto("7510"));
    set("Opis", QStringLiteral("Gotovinska prodaja 7.4."));
    set("Potrazni", QStringLiteral("250"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString prodaja = form->qStavke->FieldByName("ID").AsString();
    ASSERT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciKPI WHERE StavkaID = " + kljuc(prodaja)),
              "1");
    seam.clear();
    promijeni("7520");
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Konto se ne može promijeniti jer\r\npostoji veza na KPI."));
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit);
    framework::Guard([&] { form->qStavke->Cancel(); });
    EXPECT_EQ(konto(prodaja), "7510");

    // A cost without a book row takes another account (whose entry then opens, and is left).
    seam.clear();
    key(Qt::Key_Plus);
    set("KontoID", okonto("4000"));
    set("Opis", QStringLiteral("Sitni materijal"));
    set("Dugovni", QStringLiteral("30"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString trosak = form->qStavke->FieldByName("ID").AsString();
    seam.clear();
    potvrdi(false);
    promijeni("4100");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(konto(trosak), "4100");
}

// An e-invoice posted with an item stays linked while the database refuses the item's delete (a
// matched item), and is let go once the item is deleted.
TEST_F(StavkeTemeljnice, AnItemsEInvoiceIsLetGoOnlyWhenTheItemIsDeleted) {
    const QString racun = ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {obrt.ro,
         odokument(QStringLiteral("Ulazni računi")),
         0,
         QDate(2026, 4, 3),
         {{okonto("2200"), obrt.dobavljac, {}, {}, QStringLiteral("U-31"), "0", "100"},
          {okonto("4000"), {}, {}, {}, QStringLiteral("U-31"), "100", "0"}}},
        ledger::Obrtnici());
    const QString izvod = ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {obrt.ro,
         odokument(QStringLiteral("Bankovni izvod")),
         0,
         QDate(2026, 4, 9),
         {{okonto("2200"), obrt.dobavljac, {}, {}, QStringLiteral("Plaćen U-31"), "100", "0"},
          {okonto("1000"), {}, {}, {}, QStringLiteral("Plaćen U-31"), "0", "100"}}},
        ledger::Obrtnici());
    auto stavka = [](const QString& zaglavlje) {
        return skalar(knjigovodja(), "SELECT s.ID FROM ObrtniciStavke s JOIN ObrtniciKontniPlan k ON k.ID = "
                                     "s.KontoID WHERE k.Konto = '2200' AND s.ZaglavljeID = " +
                                         kljuc(zaglavlje));
    };
    const QString dug = stavka(racun), placanje = stavka(izvod);
    ledger::ZatvoriStavku(knjigovodja(), ledger::Obrtnici(), dug, placanje, rtl::Currency::fromInt(100),
                          rtl::Currency());
    // The register's row as the e-invoice exchange links it to the craftsman's voucher.
    const QString eracun = skalar(vlasnik(), "INSERT INTO FinancijskoUlazniERacuni (ObrtniciZaglavljaID, "
                                             "ObrtniciStavkaID, KnjizenjeURA) VALUES (" +
                                                 kljuc(racun) + ", " + kljuc(dug) + ", 1) RETURNING ID");
    auto veza = [&] {
        return skalar(
            knjigovodja(),
            "SELECT coalesce(ObrtniciZaglavljaID::text, '-') || ' ' || coalesce(ObrtniciStavkaID::text, "
            "'-') || ' ' || KnjizenjeURA FROM FinancijskoUlazniERacuni WHERE ID = " +
                kljuc(eracun));
    };
    const QString povezan =
        skalar(knjigovodja(), "SELECT CAST(" + kljuc(racun) + " AS uuid)::text || ' ' || CAST(" + kljuc(dug) +
                                  " AS uuid)::text || ' 1'");
    ASSERT_EQ(veza().toStdString(), povezan.toStdString());

    otvori("Ulazni računi");
    auto obrisi = [&] {
        framework::Guard([&] {
            ASSERT_TRUE(form->qZaglavlja->Locate("ID", racun, {}));
            form->pcZaglavljaStavke->setCurrentWidget(form->tsStavke);
            form->qStavke->Requery();
            ASSERT_TRUE(form->qStavke->Locate("ID", dug, {}));
        });
        seam.answer(QMessageBox::Yes, "Želite obrisati stavku?");
        key(Qt::Key_Minus);
        EXPECT_EQ(seam.pendingAnswers(), 0);
    };
    seam.clear();
    obrisi();
    EXPECT_TRUE(seam.lastText().contains(QStringLiteral("Stavka je zatvorena")))
        << seam.lastText().toStdString();
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciStavke WHERE ID = " + kljuc(dug)), "1");
    EXPECT_EQ(veza().toStdString(), povezan.toStdString());

    ledger::OtvoriStavku(knjigovodja(), ledger::Obrtnici(), dug);
    seam.clear();
    obrisi();
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciStavke WHERE ID = " + kljuc(dug)), "0");
    EXPECT_EQ(veza().toStdString(), "- - 0");
}
} // namespace

namespace {

// The vouchers' list of an invoice document names the first item's partner and cost centre in one
// column; a bank statement's list does not show it.
TEST_F(StavkeTemeljnice, TheListOfInvoiceVouchersNamesTheFirstItemsPartner) {
    proknjizeno("Izlazni računi", QDate(2026, 4, 2), "1200", obrt.kupac, "R-9/2026");
    otvori("Izlazni računi");
    ado::TField& ppmt = form->qZaglavlja->FieldByName("PPMT");
    EXPECT_EQ(ppmt.DisplayLabel(), "Poslovni partner / Profitni centar / mjesto troška");
    EXPECT_TRUE(ppmt.Visible());
    EXPECT_FALSE(form->qZaglavlja->FieldByName("PoslovniPartner").Visible());
    ASSERT_TRUE(form->qZaglavlja->Locate("Broj", 1, {}));
    EXPECT_EQ(ppmt.AsString(),
              skalar(knjigovodja(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.kupac)));
    otvori("Bankovni izvod");
    EXPECT_FALSE(form->qZaglavlja->FieldByName("PPMT").Visible());
}

// Tab through an item: the amount goes on the debit side when the account is of the document's
// type, on the credit side otherwise; after the account's name, the partner or what the account's
// kind lets be typed.
TEST(TabKrozStavku, TheAccountTakesTheCursorOn) {
    const struct {
        const char *dolazak, *tipKonta, *tipDokumenta;
        bool partner, mjesto;
        const char* cilj;
    } slucajevi[] = {
        {"Potrazni", "Dugovni", "Dugovni", false, false, "+"},
        {"Potrazni", "Potražni", "Potražni", false, false, "+"},
        {"Dugovni", "Dugovni", "Dugovni", false, false, ""},
        {"Dugovni", "Potražni", "Dugovni", false, false, "Potrazni"},
        {"Dugovni", "Dugovni", "Potražni", false, false, "Potrazni"},
        {"Potrazni", "Potražni", "Dugovni", false, false, ""},
        {"NazivKonta", "Dugovni", "Dugovni", true, false, "PoslovniPartner"},
        {"NazivKonta", "Dugovni", "Dugovni", false, true, "MjestoTroska"},
        {"NazivKonta", "Dugovni", "Dugovni", false, false, "Opis"},
        {"Opis", "Dugovni", "Potražni", false, false, ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(crafts::TfrmObrtniciKnjizenje::StupacNakonTaba(
                      QString::fromLatin1(s.dolazak), QString::fromUtf8(s.tipKonta),
                      QString::fromUtf8(s.tipDokumenta), s.partner, s.mjesto),
                  QString::fromLatin1(s.cilj))
            << s.dolazak << " " << s.tipKonta << " " << s.tipDokumenta;
}

} // namespace
