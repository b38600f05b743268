// A received R2 invoice of a non-profit body paid in half, matched on the non-profit open-items
// card by its bookkeeper: the card posts the voucher of the paid share (hand-worked from an
// invoice of 125,00 = 100,00 + 25,00 VAT paid with 62,50, share 1/2): the carrier pair -62,50 /
// +62,50 on the supplier account closed with each other, the input VAT 12,50 moved from the
// unpaid (1292) to the paid (1291) account, the unpaid R2 book reversed by half and the paid book
// given the half with all its VAT deductible, both on the payment's day. The rules are those a
// new non-profit settings row starts with on the shipped chart (2321 with the R2 suppliers' book
// and 1292 unpaid; 2321, 1291, "Knjiga ulaznih računa" and the kind "Plaćeni R2 računi" paid, the
// automatic posting on). A rule the bookkeeper empties in his settings window is refused with its
// message and posts nothing.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/PostavkeUProzoru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka;
using ledger::neprofitno::StavkaTemeljnice;
using ledger::neprofitno::TfrmNeprofitnoKnjizenje;

namespace {

QString knjigaPoNazivu(const char* naziv) {
    return skalar(vlasnik(), "SELECT ID FROM PorezneKnjige WHERE Naziv = '" + QString::fromUtf8(naziv) + "'");
}

// The seven rules of the bookkeeper's non-profit settings as account numbers, books and the kind,
// in the window's order, and the automatic posting.
QString pravilaR2() {
    QStringList dijelovi;
    for (const char* s : {"R2R2IznosKontoID", "R2R2PretporezKontoID", "R2R2KnjigaURAID", "R2IznosKontoID",
                          "R2PretporezKontoID", "R2KnjigaURAID"})
        dijelovi << (QLatin1String(s).contains(QLatin1String("Knjiga"))
                         ? QStringLiteral("(SELECT Naziv FROM PorezneKnjige WHERE ID = p.%1)")
                         : QStringLiteral("(SELECT Konto FROM NeprofitnoKontniPlan WHERE ID = p.%1)"))
                        .arg(QLatin1String(s));
    return skalar(knjigovodja(),
                  "SELECT concat_ws(' ', " + dijelovi.join(", ") +
                      ", (SELECT Naziv FROM NeprofitnoDokumentiKnjizenja WHERE ID = p.R2DokumentID), "
                      "p.AutomatskoKnjizenjeR2Racuna) FROM NeprofitnoPostavke p WHERE p.UserID = "
                      "(SELECT uid FROM sysusers WHERE login = current_user)");
}
const char* const kIsporucenaPravila = "2321 1292 Knjiga ulaznih računa - R2 dobavljači 2321 1291 Knjiga "
                                       "ulaznih računa Plaćeni R2 računi 1";

class NeprofitniR2 : public IzvjestajNeprofitnog {
protected:
    QPointer<TfrmFinancijskoKarticaOtvorenihStavaka> kartica;
    QString dobavljac;

    void SetUp() override {
        static int n = 0;
        const QString oznaka = QString::number(++n);
        Pripremi("Udruga R2 " + oznaka);
        vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + kljuc(ro));
        dobavljac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Tiskara R2 " + oznaka +
                                          "') RETURNING ID");
        framework::dokumentServisi().Korisnik = [] { return ledgertest::knjigovodja(); };
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        // The bookkeeper's settings: the year and the unpaid R2 book as his default incoming book;
        // the paid-R2 rules and their automatic posting are those his new row started with.
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2025-01-01', PrikazDoDatuma = '2025-12-31', DefKnjigaURAID = " +
                     kljuc(knjigaPoNazivu("Knjiga ulaznih računa - R2 dobavljači")));
        ASSERT_EQ(pravilaR2().toStdString(), kIsporucenaPravila);
    }
    void TearDown() override {
        delete kartica.data();
        // A rule a test emptied is picked again in the settings window.
        if (pravilaR2() != QString::fromUtf8(kIsporucenaPravila))
            EXPECT_EQ(
                uPostavke({{"R2PretporezKontoID", nkonto("1291")}, {"AutomatskoKnjizenjeR2Racuna", true}}),
                "");
        IzvjestajNeprofitnog::TearDown();
    }
    // The bookkeeper's non-profit settings typed into his settings window and confirmed; the
    // window's messages, empty when it saved them.
    std::string uPostavke(const std::vector<std::pair<QString, QVariant>>& polja) {
        const auto prije = seam.shown().size();
        ledger::TfrmFinancijskoPostavke prozor(nullptr, knjigovodja(), ledger::Neprofitno());
        if (!testsupport::upisiUPostavke(prozor, polja))
            return "not typed";
        framework::Guard([&] { prozor.btnPotvrdiClick(); });
        QStringList poruke;
        for (auto i = prije; i < seam.shown().size(); ++i)
            poruke << seam.shown()[i].text;
        if (prozor.result() != QDialog::Accepted && poruke.isEmpty())
            poruke << "not saved";
        return poruke.join(" | ").toStdString();
    }
    StavkaTemeljnice st(const char* konto, const char* d, const char* p, bool partner) {
        return {nkonto(QString::fromLatin1(konto)),
                partner ? dobavljac : QString(),
                {},
                {},
                QStringLiteral("R-44/2025"),
                QString::fromLatin1(d),
                QString::fromLatin1(p)};
    }
    QString stavka(const QString& zaglavlje, int rb) {
        return skalar(knjigovodja(), "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " +
                                         kljuc(zaglavlje) + " AND RedniBroj = " + QString::number(rb));
    }
    // The invoice with its row in the unpaid R2 book (through the entry dialog): its supplier item.
    QString racunUKnjiziR2() {
        const QString racun = ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {ro,
             ndokument("Ulazni računi"),
             0,
             {2025, 4, 1},
             {st("4244", "100", "0", false), st("1292", "25", "0", false), st("2321", "0", "125", true)}});
        const QString racunStavka = stavka(racun, 3);
        seam.onDialog([](QDialog& d) {
            d.show();
            auto& k = dynamic_cast<ledger::pdv::TfrmKnjigaPDV&>(d);
            EXPECT_EQ(k.cmbKnjiga->currentText(), "Knjiga ulaznih računa - R2 dobavljači");
            k.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
        EXPECT_TRUE(knjigepdvtest::otvoriKnjiguStavke(QStringLiteral("TfrmNeprofitnoURA"), racunStavka));
        return racunStavka;
    }
    // The invoice and the payment; the invoice's supplier item and the payment's.
    std::pair<QString, QString> racunIPlacanje() {
        const QString racunStavka = racunUKnjiziR2();
        const QString placanje = ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro,
                            ndokument("Bankovni izvod"),
                            0,
                            {2025, 4, 20},
                            {st("2321", "62.50", "0", true), st("1111", "0", "62.50", false)}});
        return {racunStavka, stavka(placanje, 1)};
    }
    // The invoice closed against the payment on the non-profit card.
    void zatvoriNaKartici(const QString& racun, const QString& placanje) {
        framework::FormRegistry registar;
        ledger::automatsko::registriraj(registar);
        kartica = qobject_cast<TfrmFinancijskoKarticaOtvorenihStavaka*>(
            registar.create("TfrmNeprofitnoKarticaOtvorenihStavaka", nullptr, {}));
        ASSERT_TRUE(kartica);
        kartica->show();
        EXPECT_EQ(kartica->Caption(), "Neprofitno knjigovodstvo - Kartica otvorenih stavaka");
        ASSERT_TRUE(kartica->OdaberiKonto(nkonto("2321")));
        ASSERT_TRUE(kartica->OdaberiPartnera(dobavljac));
        ASSERT_TRUE(kartica->OdaberiStavku(racun));
        framework::Guard([&] { kartica->btnZatvoriStavkuClick(); });
        ASSERT_TRUE(kartica->qZatvaranje->Active()) << seam.lastText().toStdString();
        kartica->rbSve->click();
        ASSERT_TRUE(kartica->qZatvaranje->Locate("ID", placanje));
        EXPECT_EQ(kartica->edtDugovni->text(), "62,50");
        EXPECT_EQ(kartica->edtPotrazni->text(), "0,00");
        framework::Guard([&] { kartica->btnZatvoriClick(); });
    }
    QString r2Temeljnica() {
        return skalar(knjigovodja(),
                      "SELECT ID FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                          " AND DokumentKnjizenjaID = " + kljuc(ndokument("Plaćeni R2 računi")));
    }
    // The items of a voucher: account, debit/credit, open parts, the book row where there is one.
    static std::string stavkeTemeljnice(const QString& zaglavlje) {
        return skalar(
                   knjigovodja(),
                   "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
                   "st.Potrazni::numeric(19,2) || "
                   "' otv ' || st.DugovniOtvoren::numeric(19,2) || '/' || st.PotrazniOtvoren::numeric(19,2) "
                   "|| "
                   "COALESCE(' ' || k.Naziv || ' ' || to_char(u.DatumDokumenta, 'YYYY-MM-DD') || ' ' || "
                   "u.UkupniIznos::numeric(19,2) || ' ' || u.Osnovica25::numeric(19,2) || ' ' || "
                   "u.Pretporez25MSO::numeric(19,2) || ' ' || u.Pretporez25NMSO::numeric(19,2), ''), ' | ' "
                   "ORDER BY st.RedniBroj) FROM NeprofitnoStavke st JOIN NeprofitnoKontniPlan kp ON kp.ID = "
                   "st.KontoID LEFT JOIN NeprofitnoURA u ON u.StavkaID = st.ID LEFT JOIN PorezneKnjige k ON "
                   "k.ID = u.KnjigaID WHERE st.ZaglavljeID = " +
                       kljuc(zaglavlje))
            .toStdString();
    }
};

TEST_F(NeprofitniR2, HalfAPaymentMovesHalfTheInvoiceIntoThePaidAccountsAndBooks) {
    const auto [racun, placanje] = racunIPlacanje();
    zatvoriNaKartici(racun, placanje);
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT DugovniOtvoren::numeric(19,2) || '/' || PotrazniOtvoren::numeric(19,2) "
                              "FROM NeprofitnoStavke WHERE ID = " +
                                  kljuc(racun)),
        "0.00/62.50")
        << "half the invoice is still open";
    const QString r2 = r2Temeljnica();
    ASSERT_FALSE(r2.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT Broj || ' ' || to_char(Datum, 'YYYY-MM-DD') FROM NeprofitnoZaglavlja "
                              "WHERE ID = " +
                                  kljuc(r2)),
        "1 2025-04-20");
    // Account: debit/credit, open parts; the book row where there is one.
    EXPECT_EQ(
        stavkeTemeljnice(r2),
        "2321:0.00/-62.50 otv 0.00/0.00 Knjiga ulaznih računa - R2 dobavljači 2025-04-20 -62.50 -50.00 "
        "-12.50 "
        "0.00 | 2321:0.00/62.50 otv 0.00/0.00 Knjiga ulaznih računa 2025-04-20 62.50 50.00 12.50 0.00 | "
        "1292:-12.50/0.00 otv 0.00/0.00 | 1291:12.50/0.00 otv 0.00/0.00");
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro)),
              "0");

    // The book of received invoices (2011 layout) of the paid book for April: the paid half alone,
    // its input VAT deductible at 25 % (the whole input VAT beside the total).
    auto forma = Forma<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
        "TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201101");
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Knjiga ulaznih računa (v.2011.01)");
    forma->leKnjiga->setText("Knjiga ulaznih računa");
    forma->dtpOdDatuma->SetDate(QDate(2025, 4, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 4, 30));
    forma->rbSvi->setChecked(true);
    forma->rbRedniBrojAutomatski->setChecked(true);
    forma->cbIspisKolonaPoreza->setChecked(false);
    forma->btnPrikazi->click();
    // Non-taxable, bases 0/10/5/23/25, total, input VAT, then deductible/non-deductible of 5/10/23/25.
    const QString iznosi =
        "0,00|0,00|0,00|0,00|0,00|50,00|62,50|12,50|0,00|0,00|0,00|0,00|0,00|0,00|12,50|0,00";
    QStringList tijelo;
    for (const QString& x : redovi(Stranica()))
        if (x.startsWith("1|") || x.startsWith("U periodu:") || x.startsWith("DONOS"))
            tijelo << x;
    ASSERT_EQ(tijelo.size(), 3) << tijelo.join("\n").toStdString();
    EXPECT_EQ(tijelo[0],
              "DONOS|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00");
    EXPECT_TRUE(tijelo[1].contains("|20.04.2025.|Tiskara R2 ")) << tijelo[1].toStdString();
    EXPECT_TRUE(tijelo[1].endsWith("|" + iznosi)) << tijelo[1].toStdString();
    EXPECT_EQ(tijelo[2], "U periodu:|" + iznosi);
    // With every rate the supplier's group spans its six columns and the four bases.
    const QString stranica = Stranica();
    EXPECT_TRUE(stranica.contains("colspan=\"10\">DOBAVLJAČ (ISPORUČITELJ DOBARA ILI USLUGA)</th>"));
    EXPECT_TRUE(stranica.contains("colspan=\"8\">PRETPOREZ</th>"));
}

// The payment typed on the posting screen's bank statement and matched from item entry with half
// the invoice: with the automatic posting on, the paid share's voucher follows at once, dated on
// the statement's day (the posting period's last day, 31 December 2025, as the new statement's
// date); with it off the matching alone stands. Hand-worked as on the card: 62,50 of 125,00.
TEST_F(NeprofitniR2, ThePostingScreensMatchingPostsThePaidShareWhenTheSettingsAskForIt) {
    framework::shellHooks().OtvoreneForme = [] { return QList<QWidget*>{}; };
    const struct {
        bool automatski;
        std::string stavke;
    } slucajevi[] = {
        {false, ""},
        {true,
         "2321:0.00/-62.50 otv 0.00/0.00 Knjiga ulaznih računa - R2 dobavljači 2025-12-31 -62.50 -50.00 "
         "-12.50 0.00 | 2321:0.00/62.50 otv 0.00/0.00 Knjiga ulaznih računa 2025-12-31 62.50 50.00 12.50 "
         "0.00 | 1292:-12.50/0.00 otv 0.00/0.00 | 1291:12.50/0.00 otv 0.00/0.00"},
    };
    int n = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.automatski ? "automatic posting on" : "automatic posting off");
        // Each case its own supplier, so that only its invoice is offered.
        dobavljac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Papirnica R2 " + ro +
                                          QString::number(++n) + "') RETURNING ID");
        ASSERT_EQ(uPostavke({{"AutomatskoKnjizenjeR2Racuna", c.automatski}}), "");
        const QString racun = racunUKnjiziR2();
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        args.VrijednostFiltera = QStringLiteral("Bankovni izvod");
        std::unique_ptr<TfrmNeprofitnoKnjizenje> ekran(qobject_cast<TfrmNeprofitnoKnjizenje*>(
            registar.create("TfrmNeprofitnoKnjizenje", nullptr, args)));
        ASSERT_TRUE(ekran);
        ekran->show();
        auto tipka = [&](int k) {
            framework::Guard([&] {
                int dolje = k;
                ekran->FormKeyDown(dolje, Qt::NoModifier);
                ekran->FormKeyUp(k, Qt::NoModifier);
            });
        };
        tipka(Qt::Key_Plus);
        tipka(Qt::Key_F12);
        ASSERT_EQ(ekran->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(ekran->qZaglavlja->FieldByName("Datum").AsDateTime().date(), QDate(2025, 12, 31));
        if (ekran->qStavke->State() != ado::dsInsert)
            tipka(Qt::Key_Plus);
        ASSERT_EQ(ekran->qStavke->State(), ado::dsInsert);
        framework::Guard([&] {
            ekran->qStavke->FieldByName("KontoID").SetValue(nkonto("2321"));
            ekran->qStavke->FieldByName("PoslovniPartnerID").SetValue(dobavljac);
        });
        for (int i = 0; i < ekran->grdStavke->ColumnCount(); ++i)
            if (ekran->grdStavke->ColumnField(i) &&
                ekran->grdStavke->ColumnField(i)->FieldName() == "PoslovniPartner")
                ekran->grdStavke->SetSelectedIndex(i);
        framework::Guard([&] { ekran->grdStavkeColExit(); });
        ASSERT_EQ(ekran->pcZaglavljaStavke->currentWidget(), ekran->tsZatvaranje)
            << seam.lastText().toStdString();
        EXPECT_EQ(ekran->edtDugovni->text(), "125,00") << "the invoice's open credit proposed as debit";
        ekran->edtDugovni->setText(QStringLiteral("62,50"));
        framework::Guard([&] { ekran->btnPotvrdiClick(); });
        EXPECT_EQ(
            skalar(knjigovodja(),
                   "SELECT PotrazniOtvoren::numeric(19,2) FROM NeprofitnoStavke WHERE ID = " + kljuc(racun)),
            "62.50")
            << "half the invoice is matched";
        const QString r2 = r2Temeljnica();
        EXPECT_EQ(r2.isEmpty() ? std::string() : stavkeTemeljnice(r2), c.stavke);
        framework::Guard([&] {
            if (ado::InEditModes(ekran->qStavke->State()))
                ekran->qStavke->Cancel();
        });
    }
}

TEST_F(NeprofitniR2, MissingRulesAreRefusedAndPostNothing) {
    const auto [racun, placanje] = racunIPlacanje();
    ASSERT_EQ(uPostavke({{"R2PretporezKontoID", QVariant()}}), "");
    ASSERT_EQ(
        pravilaR2().toStdString(),
        "2321 1292 Knjiga ulaznih računa - R2 dobavljači 2321 Knjiga ulaznih računa Plaćeni R2 računi 1");
    zatvoriNaKartici(racun, placanje);
    EXPECT_EQ(seam.lastText(), "Nisu definirana pravila knjiženja R2 računa.\r\nMatični podaci > Postavke");
    EXPECT_TRUE(r2Temeljnica().isEmpty());
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT PotrazniOtvoren::numeric(19,2) FROM NeprofitnoStavke WHERE ID = " + kljuc(racun)),
        "62.50")
        << "the matching itself stands";
}

} // namespace
