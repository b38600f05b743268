// The VAT-book entries of the non-profit ledger as the bookkeeper meets them on the posting
// screen: saving a supplier's item on an incoming-invoice voucher (or a customer's on an
// outgoing one) opens the book's dialog by itself, proposing the split of the total by the
// entity's VAT system (hand-worked: 125,00 = 100,00 + 25 %); the "URA" button on an item of a
// general voucher asks first; a VAT amount off its base by more than 0,10 is refused; the
// entries land in the non-profit tables, never in the general ledger's.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"
#include "ledger/neprofitno/TfrmNeprofitnoKopirajDokument.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace neprofitnotest;
using ledger::neprofitno::TfrmNeprofitnoKnjizenje;
using ledger::pdv::TfrmKnjigaPDV;

namespace {

class NeprofitneKnjigePDV : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmNeprofitnoKnjizenje> form;
    QString ro, partner;
    int dijalozi = 0;
    // The invoice number the next item is described with.
    QString brojRacuna = QStringLiteral("R-7/2026");

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        const QString oznaka = QString::number(++n);
        ro = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Udruga Knjiga " +
                                   oznaka + "', 1) RETURNING ID");
        partner = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač Udruge " +
                                        oznaka + "') RETURNING ID");
        framework::shellHooks().connMain = &knjigovodja();
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::shellHooks().OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        const QString godina = QString::number(QDate::currentDate().year());
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '" + godina + "-01-01', KnjizenjeDoDatuma = '" + godina + "-12-31'");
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
    void otvoriEkran(const QString& dokument) {
        zatvori();
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        args.VrijednostFiltera = dokument;
        form =
            qobject_cast<TfrmNeprofitnoKnjizenje*>(registar.create("TfrmNeprofitnoKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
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
    // A new voucher and its item saved with F12; each book dialog the save opens is handed to
    // the handler, which confirms or cancels it.
    QString stavka(const char* konto, const char* dug, const char* pot,
                   const std::function<void(TfrmKnjigaPDV&)>& uDijalogu) {
        seam.onDialog([this, uDijalogu](QDialog& d) {
            ++dijalozi;
            d.show();
            uDijalogu(dynamic_cast<TfrmKnjigaPDV&>(d));
            return d.result();
        });
        key(Qt::Key_Plus);
        key(Qt::Key_F12);
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        set("KontoID", nkonto(QString::fromLatin1(konto)));
        set("PoslovniPartnerID", partner);
        set("Opis", brojRacuna);
        set("Dugovni", QString::fromLatin1(dug));
        set("Potrazni", QString::fromLatin1(pot));
        key(Qt::Key_F12);
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return form->qStavke->FieldByName("ID").AsString();
    }
    static void potvrdi(TfrmKnjigaPDV& d) { d.findChild<QPushButton*>("btnPotvrdi")->click(); }
    static QString red(const QString& upit) { return skalar(knjigovodja(), upit); }
};

TEST_F(NeprofitneKnjigePDV, AnItemSavedOpensItsBookWithTheTotalSplitByTheVatSystem) {
    // Totals as the dialog shows them, hand-worked from 125,00 at 25 %:
    // base, deductible (or output VAT), non-deductible, total.
    const struct {
        const char* sto;
        bool ura, uSustavu;
        const char *osnovica, *porez, *nmso, *ukupno;
        const char* red; // the row as stored
    } slucajevi[] = {
        {"incoming, in the VAT system", true, true, "100,00", "25,00", "0,00", "125,00",
         "125.00 100.00 25.00 0.00"},
        {"incoming, outside the VAT system", true, false, "100,00", "0,00", "25,00", "125,00",
         "125.00 100.00 0.00 25.00"},
        {"outgoing, in the VAT system", false, true, "100,00", "25,00", "", "125,00",
         "125.00 100.00 25.00 0.00"},
        {"outgoing, outside the VAT system", false, false, "0,00", "0,00", "", "125,00",
         "125.00 0.00 0.00 125.00"},
    };
    // Each case is an invoice of its own: the same invoice of the member again would ask whether it
    // is booked twice.
    int racun = 7;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sto);
        brojRacuna = QStringLiteral("R-%1/2026").arg(racun++);
        vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = " +
                          QString::number(c.uSustavu ? 1 : 0) + " WHERE ID = " + kljuc(ro));
        otvoriEkran(c.ura ? "Ulazni računi" : "Izlazni računi");
        dijalozi = 0;
        const QString s =
            stavka(c.ura ? "2321" : "1611", c.ura ? "0" : "125", c.ura ? "125" : "0", [&](TfrmKnjigaPDV& d) {
                EXPECT_TRUE(d.windowTitle().startsWith(c.ura ? "Knjiga ulaznih računa - Dodavanje"
                                                             : "Knjiga izlaznih računa - Dodavanje"))
                    << d.windowTitle().toStdString();
                EXPECT_EQ(d.edtBrojRacuna->text(), brojRacuna);
                EXPECT_EQ(d.TekstUkupno("Osnovica"), c.osnovica);
                EXPECT_EQ(d.TekstUkupno(c.ura ? "MSO" : "Porez"), c.porez);
                if (c.ura) {
                    EXPECT_EQ(d.TekstUkupno("NMSO"), c.nmso);
                }
                EXPECT_EQ(d.TekstUkupno("HR"), c.ukupno);
                potvrdi(d);
            });
        EXPECT_EQ(dijalozi, 1);
        const QString stupci = c.ura ? "UkupniIznos, Osnovica25, Pretporez25MSO, Pretporez25NMSO"
                                     : "UkupanIznos, Osnovica25, Porez25, NePodlijezeOporezivanju";
        EXPECT_EQ(red("SELECT concat_ws(' ', " +
                      QString(stupci).replace(", ", "::numeric(19,2), ").append("::numeric(19,2)") +
                      ") FROM " + (c.ura ? "NeprofitnoURA" : "NeprofitnoIRA") +
                      " WHERE StavkaID = " + kljuc(s))
                      .toStdString(),
                  c.red);
        EXPECT_EQ(red(QString("SELECT count(*) FROM ") + (c.ura ? "FinancijskoURA" : "FinancijskoIRA") +
                      " WHERE StavkaID = " + kljuc(s)),
                  "0");
    }
}

// The issued invoice of 125,00 in the VAT system (home book): 100,00 base and 25,00 VAT at 25 %.
// Worked by hand: 25,00 typed as not taxed leaves the base and VAT as they are (the home page's
// total 150,00 then); typed instead as supplies at 0 % it takes the base to (125 - 25) / 1,25 =
// 80,00 with 20,00 VAT. On the EU book the home amounts go, the EU page holds the domestic reverse
// charge first, and 125,00 of it matches the total: the row is saved without a question.
TEST_F(NeprofitneKnjigePDV, TheIssuedInvoicesNotTaxedAmountSplitsNothingAndTheEUPageHoldsTheReverseCharge) {
    vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + kljuc(ro));
    otvoriEkran("Izlazni računi");
    const QString s = stavka("1611", "125", "0", [&](TfrmKnjigaPDV& d) {
        const auto polje = [&](const char* stupac) {
            return d.findChild<QLineEdit*>(QString("edt") + stupac);
        };
        const auto iznos = [&](const char* stupac) {
            return QString::number(d.qMain->FieldByName(stupac).AsFloat(), 'f', 2).toStdString();
        };
        ASSERT_EQ(iznos("Osnovica25"), "100.00");
        upisi(polje("NePodlijezeOporezivanju"), "25");
        EXPECT_EQ(iznos("Osnovica25"), "100.00");
        EXPECT_EQ(iznos("Porez25"), "25.00");
        EXPECT_EQ(d.TekstUkupno("HR"), "150,00");
        upisi(polje("NePodlijezeOporezivanju"), "0");
        upisi(polje("VrijednostIsporuke0"), "25");
        EXPECT_EQ(iznos("Osnovica25"), "80.00");
        EXPECT_EQ(iznos("Porez25"), "20.00");
        upisi(polje("VrijednostIsporuke0"), "0");
        EXPECT_EQ(d.tsHR->findChild<QLineEdit*>("edtTuzemniPrijenosPorezneObveze"), nullptr);
        d.cmbKnjiga->setCurrentIndex(d.cmbKnjiga->findText("Knjiga izlaznih računa - EU i treće zemlje"));
        ASSERT_GE(d.cmbKnjiga->currentIndex(), 0);
        emit d.cmbKnjiga->activated(d.cmbKnjiga->currentIndex());
        EXPECT_TRUE(d.qMain->FieldByName("Osnovica25").IsNull());
        auto* prijenos = d.tsEU->findChild<QLineEdit*>("edtTuzemniPrijenosPorezneObveze");
        ASSERT_TRUE(prijenos);
        upisi(prijenos, "125");
        EXPECT_EQ(d.TekstUkupno("EU"), "125,00");
        seam.clear();
        potvrdi(d);
        EXPECT_FALSE(seam.lastText().contains("Iznos računa ne odgovara")) << seam.lastText().toStdString();
    });
    EXPECT_EQ(
        red("SELECT concat_ws(' ', i.TuzemniPrijenosPorezneObveze::numeric(19,2), "
            "COALESCE(i.Osnovica25::text, '-'), k.Naziv) FROM NeprofitnoIRA i JOIN PorezneKnjige k ON k.ID "
            "= i.KnjigaID WHERE i.StavkaID = " +
            kljuc(s))
            .toStdString(),
        "125.00 - Knjiga izlaznih računa - EU i treće zemlje");
}

// The issued invoice of 125,00 in the VAT system: 100,00 base and 25,00 VAT at 25 %. The book's
// home page offers neither a consumption tax nor a currency, its EU page no export; its rates stand
// 25, 13, 5, 10, 23, 22 %, the Tab key passing over the last three and the 0 % supplies. Worked by hand:
// 10,00 typed as exempt export changes only the totals: exempt 10,00, home total 100 + 25 + 10 =
// 135,00, which is not the invoice's 125,00, so confirming asks (No keeps the dialog). On the EU
// book the export is emptied; 100,00 reverse charge and 25,00 supplies within the EU are 125,00,
// saved without a question and without an export.
TEST_F(NeprofitneKnjigePDV, TheIssuedInvoicesExportIsAHomeAmountAndTheBookHasNoCurrency) {
    vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + kljuc(ro));
    otvoriEkran("Izlazni računi");
    const QString s = stavka("1611", "125", "0", [&](TfrmKnjigaPDV& d) {
        for (const char* ime : {"edtPorezNaPotrosnju", "edtIznosUValuti", "edtIznosTecaja", "edtIznosUKunama",
                                "edtOslobodjenoIzvozEU"})
            EXPECT_EQ(d.findChild<QLineEdit*>(ime), nullptr) << ime;
        ASSERT_TRUE(d.findChild<QComboBox*>("cmbValuta"));
        EXPECT_FALSE(d.findChild<QComboBox*>("cmbValuta")->isVisible());
        for (QLabel* l : d.findChildren<QLabel*>())
            for (const char* natpis : {"Na potrošnju:", "Izvozne isporuke:", "Valuta:"})
                EXPECT_NE(l->text(), QString::fromUtf8(natpis));
        // The rates top to bottom; the Tab key reaches 25, 13 and 5 % and the exempt amounts only.
        auto* mreza = qobject_cast<QGridLayout*>(d.tsHR->layout());
        ASSERT_TRUE(mreza);
        QStringList stope;
        for (int r = 0; r < mreza->rowCount(); ++r)
            if (QLayoutItem* i = mreza->itemAtPosition(r, 0))
                if (auto* l = qobject_cast<QLabel*>(i->widget());
                    l && (l->text().startsWith("Stopa") || l->text().startsWith("Vrijednost")))
                    stope << l->text();
        EXPECT_EQ(stope, (QStringList{"Stopa poreza 25%:", "Stopa poreza 13%:", "Stopa poreza 5%:",
                                      "Stopa poreza 10%:", "Stopa poreza 23%:", "Stopa poreza 22%:",
                                      "Vrijednost isporuke 0%:"}));
        for (const auto& [stupac, tab] : {std::pair{"Osnovica25", true},
                                          {"Porez13", true},
                                          {"Osnovica5", true},
                                          {"NePodlijezeOporezivanju", true},
                                          {"OslobodjenoOstalo", true},
                                          {"Osnovica10", false},
                                          {"Porez23", false},
                                          {"Osnovica22", false},
                                          {"VrijednostIsporuke0", false}}) {
            auto* e = d.tsHR->findChild<QLineEdit*>(QString("edt") + stupac);
            ASSERT_TRUE(e) << stupac;
            EXPECT_EQ((e->focusPolicy() & Qt::TabFocus) != 0, tab) << stupac;
        }
        upisi(d.tsHR->findChild<QLineEdit*>("edtOslobodjenoIzvoz"), "10");
        EXPECT_EQ(d.qMain->FieldByName("Osnovica25").AsFloat(), 100.0);
        EXPECT_EQ(d.TekstUkupno("Oslobodjeno"), "10,00");
        EXPECT_EQ(d.TekstUkupno("HR"), "135,00");
        seam.answer(QMessageBox::No, "Iznos računa ne odgovara");
        potvrdi(d);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        ASSERT_TRUE(d.isVisible());
        d.cmbKnjiga->setCurrentIndex(d.cmbKnjiga->findText("Knjiga izlaznih računa - EU i treće zemlje"));
        ASSERT_GE(d.cmbKnjiga->currentIndex(), 0);
        emit d.cmbKnjiga->activated(d.cmbKnjiga->currentIndex());
        EXPECT_TRUE(d.qMain->FieldByName("OslobodjenoIzvoz").IsNull());
        upisi(d.tsEU->findChild<QLineEdit*>("edtTuzemniPrijenosPorezneObveze"), "100");
        upisi(d.tsEU->findChild<QLineEdit*>("edtIsporukaDobaraUnutarEU"), "25");
        EXPECT_EQ(d.TekstUkupno("EU"), "125,00");
        seam.clear();
        potvrdi(d);
        EXPECT_FALSE(seam.lastText().contains("Iznos računa ne odgovara")) << seam.lastText().toStdString();
    });
    EXPECT_EQ(red("SELECT concat_ws(' ', i.TuzemniPrijenosPorezneObveze::numeric(19,2), "
                  "i.IsporukaDobaraUnutarEU::numeric(19,2), COALESCE(i.OslobodjenoIzvoz::text, '-')) FROM "
                  "NeprofitnoIRA i WHERE i.StavkaID = " +
                  kljuc(s))
                  .toStdString(),
              "100.00 25.00 -");
}

TEST_F(NeprofitneKnjigePDV, AVatAmountOffItsBaseIsRefusedAndAGeneralVoucherAsksFirst) {
    otvoriEkran("Ulazni računi");
    // 25,20 on a base of 100,00 is 0,20 off: refused, the dialog stays open and nothing is
    // written; 25,05 (0,05 off) is taken.
    const QString s = stavka("2321", "0", "125.20", [&](TfrmKnjigaPDV& d) {
        upisi(d.findChild<QLineEdit*>("edtOsnovica25"), "100");
        upisi(d.findChild<QLineEdit*>("edtPretporez25MSO"), "25.20");
        potvrdi(d);
        EXPECT_TRUE(seam.lastText().contains("- osnovica 25% ne odgovara upisanom pretporezu"))
            << seam.lastText().toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(red("SELECT count(*) FROM NeprofitnoURA WHERE StavkaID = " +
                      kljuc(d.qMain->FieldByName("StavkaID").AsString())),
                  "0");
        upisi(d.edtUkupno, "125.05");
        upisi(d.findChild<QLineEdit*>("edtOsnovica25"), "100");
        upisi(d.findChild<QLineEdit*>("edtPretporez25MSO"), "25.05");
        potvrdi(d);
    });
    EXPECT_EQ(
        red("SELECT UkupniIznos::numeric(19,2) || ' ' || Pretporez25MSO::numeric(19,2) FROM NeprofitnoURA "
            "WHERE StavkaID = " +
            kljuc(s)),
        "125.05 25.05");

    // On a general voucher the "URA" button asks; No opens nothing.
    otvoriEkran("Temeljnica");
    dijalozi = 0;
    stavka("2321", "0", "50", [](TfrmKnjigaPDV& d) { potvrdi(d); });
    EXPECT_EQ(dijalozi, 0) << "a general voucher opens no book by itself";
    seam.answer(QMessageBox::No, "Ovaj dokument nije za knjigu URA.");
    form->btnURA->click();
    EXPECT_EQ(seam.lastText(), "Ovaj dokument nije za knjigu URA.\r\nŽelite otvoriti knjigu URA?");
    EXPECT_EQ(dijalozi, 0);
    seam.answer(QMessageBox::Yes, "Ovaj dokument nije za knjigu URA.");
    form->btnURA->click();
    EXPECT_EQ(dijalozi, 1) << "Yes opens the book";
}

// "Kopiraj temeljnicu  u novu": the voucher of an incoming invoice copied to another day takes
// the next number of its kind, its item open for its amount again and its book row without the
// book's number; the original stays as it was.
TEST_F(NeprofitneKnjigePDV, AVoucherIsCopiedWithItsBookRowToANewNumber) {
    otvoriEkran("Ulazni računi");
    const QString s = stavka("2321", "0", "125", [](TfrmKnjigaPDV& d) { potvrdi(d); });
    const QString izvor = form->qZaglavlja->FieldByName("ID").AsString();
    const int broj = form->qZaglavlja->FieldByName("Broj").AsInteger();
    const QDate datum(QDate::currentDate().year(), 6, 1);
    QStringList aktivnosti;
    const auto upisiAktivnost = framework::shellHooks().UpisiAktivnost;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString&, const QString&,
                                                 const QString& akcija, const QString& podatak) {
        aktivnosti << akcija + " | " + podatak;
    };
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<ledger::neprofitno::TfrmNeprofitnoKopirajDokument&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Neprofitno knjigovodstvo - Kopiraj dokument");
        EXPECT_EQ(dlg.dtpDatum->Date().toDate(), QDate::currentDate());
        dlg.dtpDatum->SetDate(datum);
        dlg.btnPotvrdi->click();
        return d.result();
    });
    // The copy is the entry of the menu of "Zaključi".
    ASSERT_TRUE(form->btnZakljuciIzbornik && form->btnZakljuciIzbornik->menu());
    EXPECT_EQ(form->btnZakljuci->text().toStdString(), "Zaključi");
    ASSERT_EQ(form->btnZakljuciIzbornik->menu()->actions().size(), 1);
    EXPECT_EQ(form->btnZakljuciIzbornik->menu()->actions().first()->text().toStdString(),
              "Kopiraj temeljnicu  u novu\tCtrl+C");
    form->btnZakljuciIzbornik->menu()->actions().first()->trigger();
    const QString novi = form->qZaglavlja->FieldByName("ID").AsString();
    framework::shellHooks().UpisiAktivnost = upisiAktivnost;
    ASSERT_NE(novi, izvor) << seam.lastText().toStdString();
    // The log names the copy by its number, date and kind.
    EXPECT_EQ(aktivnosti,
              QStringList{"Obavljeno kopiranje dokumenta | Novi dokument broj: " + QString::number(broj + 1) +
                          " od " + datum.toString("dd.MM.yyyy") + " - Ulazni računi"});
    EXPECT_EQ(red("SELECT Broj || ' ' || to_char(Datum, 'YYYY-MM-DD') FROM NeprofitnoZaglavlja WHERE ID = " +
                  kljuc(novi)),
              QString::number(broj + 1) + " " + datum.toString(Qt::ISODate));
    EXPECT_EQ(
        red("SELECT string_agg(k.Konto || ' ' || s.Potrazni::numeric(19,2) || ' ' || "
            "s.PotrazniOtvoren::numeric(19,2) || ' ' || coalesce(s.Opis, ''), ';') FROM NeprofitnoStavke s "
            "JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
            kljuc(novi)),
        "2321 125.00 125.00 R-7/2026");
    EXPECT_EQ(
        red("SELECT u.UkupniIznos::numeric(19,2) || ' ' || coalesce(u.RbrKnjigeURA::text, '-') || ' ' || "
            "u.BrojUlaznogRacuna FROM NeprofitnoURA u JOIN NeprofitnoStavke s ON s.ID = u.StavkaID WHERE "
            "s.ZaglavljeID = " +
            kljuc(novi)),
        "125.00 - R-7/2026");
    EXPECT_EQ(red("SELECT count(*) FROM NeprofitnoURA WHERE StavkaID = " + kljuc(s)), "1");
}

} // namespace
