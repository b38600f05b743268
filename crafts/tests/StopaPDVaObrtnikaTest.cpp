// The VAT of the entries without an invoice, on a database holding only the shipped data (no rate
// ships). The posting screen's entry of a receipt (TfrmObrtniciKPI, proposed by KnjigaPrimitaka)
// takes the craftsman's rate, which the bookkeeper types into the craftsmen's settings ("Razno",
// "Stopa PDV-a (%):") of the craftsman he works on: his second bookkeeper works with it without
// typing it, a rate either of them types is the one both work with, another craftsman has none of
// it. The book of receipts and expenses itself takes the general rate of the row's day (22 % until
// 31 July 2009, 23 % from 1 August 2009, 25 % from 1 March 2012), whatever the craftsman's rate,
// for a receipt and for an expense with its supplier; an expense without a partner has no
// supplier's invoice and so no input VAT to deduct, and an account marked "Ne inicijaliziraj PDV:"
// (the shipped depreciation account 4300) carries none. Hand-worked, VAT contained in a gross
// amount = amount × rate / (100 + rate):
//
//   rate   receipt   VAT                              income (receipt − VAT)
//   25 %   125,00    125 × 25 / 125 = 25,00           100,00
//   13 %   125,00    125 × 13 / 113 = 14,38 (.3805)   110,62
//   23 %   125,00    125 × 23 / 123 = 23,37 (.3739)   101,63
//   22 %   125,00    125 × 22 / 122 = 22,54 (.5410)   102,46
//
// Without a rate a craftsman in the VAT system is told where to set it and his posting screen's
// receipt without VAT is not saved (a VAT he types himself is); a craftsman outside the VAT system
// takes no VAT and needs no rate.
#include "crafts/KnjigaPrimitaka.h"
#include "crafts/Pomocne.h"
#include "crafts/TfrmObrtniciKPI.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/tests/Obrtnik.h"
#include "ledger/Knjige.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "schema/SchemaRunner.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;
using crafts::TfrmObrtniciKnjiga;

namespace {

const QString kGdjeUpisati = QStringLiteral(
    "Obrt je u sustavu PDV-a, a nije upisana stopa PDV-a za primitke i izdatke bez računa.\r\nUpišite je u "
    "Knjigovodstvo obrtnika - Postavke, na stranici \"Razno\" u polje \"Stopa PDV-a (%):\".");

class StopaPDVaObrtnika : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    framework::FormRegistry registar;
    std::vector<std::unique_ptr<QWidget>> forme;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt(QStringLiteral("S") + QString::number(++n));
        postaviKuke(obrt.ro, [] { return QList<QWidget*>{}; });
        razdobljeObrtnika("2026-04-01", "2026-04-30");
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}});
        crafts::registriraj(registar);
    }
    void TearDown() override {
        forme.clear();
        upisiStopuPDVa(QStringLiteral("25"));
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    QString upit(const QString& sql) { return skalar(knjigovodja(), sql); }
    QString stopa() {
        return upit("SELECT coalesce((SELECT PoreznaStopa::numeric(9,2)::text FROM ObrtniciPostavkeSubjekta "
                    "WHERE RadnaOrganizacijaID = " +
                    kljuc(obrt.ro) + "), 'nema')");
    }
    // The book of receipts and expenses the shipped data carry, with a cash receipt of 125,00 on
    // the shipped cash-sale account typed into a new row.
    TfrmObrtniciKnjiga* primitak125() {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = QStringLiteral("Knjiga primitaka i izdataka");
        QWidget* w = registar.create("TfrmObrtniciKnjigaPrimitakaIIzdataka", nullptr, args);
        forme.emplace_back(w);
        w->show();
        auto* f = dynamic_cast<TfrmObrtniciKnjiga*>(w);
        EXPECT_TRUE(f);
        if (!f)
            return nullptr;
        f->Dodaj();
        upisi(f->edtDatumKnjizenja, QStringLiteral("16.04.2026"));
        f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
        upisi(f->edtOpis, QStringLiteral("Prodaja za gotovinu"));
        upisi(f->edtIznosi.at("PrimitakGotovina"), QStringLiteral("125,00"));
        return f;
    }
    // A cash voucher of the craftsman's sale of 125,00 posted by the given bookkeeper; its receipt item.
    QString prodaja125(ado::TADOConnection& c) {
        const QString z = ledger::neprofitno::Proknjizi(c,
                                                        {obrt.ro,
                                                         odokument(QStringLiteral("Blagajna")),
                                                         0,
                                                         QDate(2026, 4, 16),
                                                         {{okonto("1020"),
                                                           {},
                                                           {},
                                                           {},
                                                           QStringLiteral("Prodaja"),
                                                           QStringLiteral("125"),
                                                           QStringLiteral("0")},
                                                          {okonto("7510"),
                                                           {},
                                                           {},
                                                           {},
                                                           QStringLiteral("Prodaja"),
                                                           QStringLiteral("0"),
                                                           QStringLiteral("125")}}},
                                                        ledger::Obrtnici());
        return upit("SELECT ID FROM ObrtniciStavke WHERE RedniBroj = 2 AND ZaglavljeID = " + kljuc(z));
    }
    // The posting screen's entry of that receipt as its dialog shows it and confirms it.
    void primitakKnjizenja(ado::TADOConnection& c, const char* pdv) {
        const crafts::KnjigaPrimitaka knjiga(c);
        const crafts::RedKPI r = knjiga.Predlozi(prodaja125(c));
        crafts::TfrmObrtniciKPI dlg(nullptr, c, r, rtl::Currency(), *rtl::Currency::parse("125"));
        EXPECT_TRUE(dlg.lblStopaPDV->isHidden());
        EXPECT_EQ(dlg.edtPrimitakPDV->text(), QString::fromLatin1(pdv));
        upisi(dlg.edtPrimitakGotovina, QStringLiteral("125,00"));
        EXPECT_EQ(dlg.edtPrimitakPDV->text(), QString::fromLatin1(pdv));
        dlg.btnPotvrdiClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    QString spremljeno() {
        return upit(
            "SELECT coalesce(string_agg(k.PrimitakGotovina::numeric(19,2) || ' ' || "
            "k.PrimitakPDV::numeric(19,2) || ' ' || (k.PrimitakGotovina - k.PrimitakPDV)::numeric(19,2), "
            "'; ' ORDER BY k.InsertTime, k.ID), 'nema') FROM ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = "
            "k.StavkaID JOIN "
            "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
            kljuc(obrt.ro));
    }
};

TEST_F(StopaPDVaObrtnika, TheRateTypedInTheSettingsGivesACashReceiptItsVatAndIncome) {
    const struct {
        const char *stopa, *spremljena, *pdv, *redak;
    } slucajevi[] = {{"25", "25.00", "25,00", "125.00 25.00 100.00"},
                     {"13", "13.00", "14,38", "125.00 14.38 110.62"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.stopa);
        upisiStopuPDVa(QString::fromLatin1(s.stopa));
        EXPECT_EQ(stopa(), QString::fromLatin1(s.spremljena));
        primitakKnjizenja(knjigovodja(), s.pdv);
        EXPECT_TRUE(spremljeno().endsWith(QString::fromLatin1(s.redak))) << spremljeno().toStdString();
    }
}

TEST_F(StopaPDVaObrtnika, TheRateIsTheCraftsmansOneForAllHisBookkeepers) {
    upisiStopuPDVa(QStringLiteral("13"));
    // His second bookkeeper, who never opened the settings, books the receipt at the craftsman's 13 %.
    framework::shellHooks().connMain = &drugiKnjigovodja();
    primitakKnjizenja(drugiKnjigovodja(), "14,38");
    EXPECT_EQ(spremljeno(), "125.00 14.38 110.62");
    // His settings show that rate; the rate he types is the first bookkeeper's as well.
    {
        std::unique_ptr<QWidget> w(registar.create("TfrmObrtniciPostavke", nullptr, {}));
        auto* e = w ? w->findChild<QLineEdit*>("PoreznaStopa") : nullptr;
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text(), "13,00");
    }
    upisiStopuPDVa(QStringLiteral("25"));
    framework::shellHooks().connMain = &knjigovodja();
    const QDate dan(2026, 4, 16);
    const std::optional<rtl::Currency> prvi = crafts::KnjigaPrimitaka(knjigovodja()).StopaNaDan(obrt.ro, dan);
    ASSERT_TRUE(prvi.has_value());
    EXPECT_EQ(prvi->toSqlString(), "25.0000");
    EXPECT_EQ(
        upit("SELECT count(*) FROM ObrtniciPostavkeSubjekta WHERE RadnaOrganizacijaID = " + kljuc(obrt.ro)),
        "1");
    // Another craftsman in the VAT system has no rate until one is typed for him.
    const Obrt drugi = noviObrt(QStringLiteral("Drugi"));
    EXPECT_FALSE(crafts::KnjigaPrimitaka(drugiKnjigovodja()).StopaNaDan(drugi.ro, dan).has_value());
}

TEST_F(StopaPDVaObrtnika, ThePostingScreensEntryTakesTheRateOfTheSettings) {
    const QString z = ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {obrt.ro,
         odokument(QStringLiteral("Blagajna")),
         0,
         QDate(2026, 4, 16),
         {{okonto("1020"), {}, {}, {}, QStringLiteral("Prodaja"), QStringLiteral("125"), QStringLiteral("0")},
          {okonto("7510"),
           {},
           {},
           {},
           QStringLiteral("Prodaja"),
           QStringLiteral("0"),
           QStringLiteral("125")}}},
        ledger::Obrtnici());
    const QString stavka =
        upit("SELECT ID FROM ObrtniciStavke WHERE RedniBroj = 2 AND ZaglavljeID = " + kljuc(z));
    const crafts::KnjigaPrimitaka knjiga(knjigovodja());
    const crafts::RedKPI r = knjiga.Predlozi(stavka);
    EXPECT_EQ(r.PrimitakPDV.toSqlString() + " " + r.UkupnoPrimitak().toSqlString(), "25.0000 100.0000");

    // Without the rate the entry is not begun, and an entry already kept warns and keeps its
    // receipt without VAT from being confirmed.
    upisiStopuPDVa(QString());
    EXPECT_EQ(stopa(), "nema");
    try {
        knjiga.Predlozi(stavka);
        ADD_FAILURE() << "an entry without a rate was proposed";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), kGdjeUpisati);
    }
    crafts::RedKPI bezPDVa = r;
    bezPDVa.PrimitakPDV = rtl::Currency();
    bezPDVa.ID = knjiga.Spremi(bezPDVa);
    crafts::TfrmObrtniciKPI dlg(nullptr, knjigovodja(), bezPDVa, rtl::Currency(),
                                *rtl::Currency::parse("125"));
    EXPECT_FALSE(dlg.lblStopaPDV->isHidden());
    EXPECT_EQ(dlg.lblStopaPDV->text(), kGdjeUpisati);
    upisi(dlg.edtPrimitakGotovina, QStringLiteral("125,00"));
    EXPECT_EQ(dlg.edtPrimitakPDV->text(), "0,00");
    dlg.btnPotvrdiClick();
    EXPECT_EQ(seam.lastText(), kGdjeUpisati);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The VAT he types himself is kept.
    upisi(dlg.edtPrimitakPDV, QStringLiteral("25,00"));
    dlg.btnPotvrdiClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(spremljeno(), "125.00 25.00 100.00");
}

// The book of receipts and expenses takes the general rate of the row's day, with the craftsman's
// rate at 13 % or with none: the receipt of 125,00 holds 25,00 on 16.04.2026 and on 01.03.2012,
// 23,37 from 01.08.2009 to 29.02.2012, and 22,54 on 31.07.2009 (the table above).
TEST_F(StopaPDVaObrtnika, TheBookTakesTheGeneralRateOfTheDayWhateverTheCraftsmansRate) {
    const struct {
        const char *stopa, *datum, *pdv;
    } slucajevi[] = {{"13", "16.04.2026", "25,00"}, {"", "16.04.2026", "25,00"},
                     {"13", "15.02.2012", "23,37"}, {"", "29.02.2012", "23,37"},
                     {"", "01.03.2012", "25,00"},   {"", "31.07.2009", "22,54"},
                     {"13", "01.08.2009", "23,37"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.stopa) + " " + s.datum);
        upisiStopuPDVa(QString::fromLatin1(s.stopa));
        TfrmObrtniciKnjiga* f = primitak125();
        ASSERT_TRUE(f);
        upisi(f->edtDatumKnjizenja, QString::fromLatin1(s.datum));
        upisi(f->edtIznosi.at("PrimitakGotovina"), QStringLiteral("125,00"));
        EXPECT_EQ(f->edtIznosi.at("PrimitakPDV")->text(), QString::fromLatin1(s.pdv));
        f->Odustani();
    }
    upisiStopuPDVa(QString());
    TfrmObrtniciKnjiga* f = primitak125();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    EXPECT_EQ(spremljeno(), "125.00 25.00 100.00");
}

// Which rows of the book take the rate (16.04.2026, 25 %: 125,00 holds 25,00): a receipt with a
// partner or without one, an expense with its supplier; not an expense without a partner, nor a
// row on the depreciation account 4300. The expense without a partner is saved as shown.
TEST_F(StopaPDVaObrtnika, TheBookGivesTheRateOnlyToTheRowsThatCarryVat) {
    const struct {
        const char* konto;
        bool sPartnerom;
        const char *polje, *pdv;
    } slucajevi[] = {
        {"7510", false, "PrimitakGotovina", "25,00"}, {"1200", true, "PrimitakZiro", "25,00"},
        {"4100", true, "IzdatakGotovina", "25,00"},   {"2200", true, "IzdatakZiro", "25,00"},
        {"4300", true, "IzdatakNarav", "0,00"},       {"7510", false, "PrimitakNarav", "25,00"},
        {"4300", false, "IzdatakNarav", "0,00"},      {"4100", false, "IzdatakGotovina", "0,00"}};
    TfrmObrtniciKnjiga* f = nullptr;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.konto) + " " + s.polje + (s.sPartnerom ? " s partnerom" : ""));
        if (f)
            f->Odustani();
        f = primitak125();
        ASSERT_TRUE(f);
        upisi(f->edtIznosi.at("PrimitakGotovina"), QString());
        f->cmbKonto->setCurrentIndex(
            f->cmbKonto->findData(crafts::Kljuc(okonto(QString::fromLatin1(s.konto)))));
        ASSERT_GE(f->cmbKonto->currentIndex(), 0);
        const bool izdatak = QByteArray(s.polje).startsWith("Izdatak");
        if (s.sPartnerom) {
            f->cmbPoslovniPartner->setCurrentIndex(
                f->cmbPoslovniPartner->findData(crafts::Kljuc(izdatak ? obrt.dobavljac : obrt.kupac)));
            ASSERT_GE(f->cmbPoslovniPartner->currentIndex(), 0);
        }
        upisi(f->edtIznosi.at(QString::fromLatin1(s.polje)), QStringLiteral("125,00"));
        EXPECT_EQ(f->edtIznosi.at(izdatak ? "IzdatakPDV" : "PrimitakPDV")->text(),
                  QString::fromLatin1(s.pdv));
    }
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    EXPECT_EQ(
        upit("SELECT k.IzdatakGotovina::numeric(19,2) || ' ' || k.IzdatakPDV::numeric(19,2) FROM "
             "ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
             "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
             kljuc(obrt.ro)),
        "125.00 0.00");
}

TEST_F(StopaPDVaObrtnika, OutsideTheVatSystemNoVatIsTakenAndNoRateIsAsked) {
    vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 0 WHERE ID = " + kljuc(obrt.ro));
    upisiStopuPDVa(QString());
    TfrmObrtniciKnjiga* f = primitak125();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edtIznosi.at("PrimitakPDV")->text(), "0,00");
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    EXPECT_EQ(spremljeno(), "125.00 0.00 125.00");
}

// The upgrade that brought the craftsman's own rate (run again here, as the owner runs an upgrade)
// takes over the rate the users kept in their general rows, where it is unambiguous: when all the
// users who set one set the same, every craftsman with vouchers and no rate of his own gets it; a
// craftsman with his own rate keeps it, one without vouchers gets none, and users whose rates differ
// give none. Hand-worked: 13 and 13 give 13; 13 and 25 give nothing.
TEST_F(StopaPDVaObrtnika, TheUpgradeTakesOverTheUsersRateWhereItIsUnambiguous) {
    QFile skripta(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/schema/5351_obrtnici_stopa_pdv_subjekta.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    const QString nadogradnja = schema::withDefinitions(QString::fromUtf8(skripta.readAll()));
    const auto stopaUsera = [](ado::TADOConnection& c, const char* stopa) {
        vlasnik().Execute(
            QStringLiteral("UPDATE Postavke SET PoreznaStopa = %1 WHERE UserID = (SELECT uid FROM "
                           "sysusers WHERE login = '%2')")
                .arg(QString::fromLatin1(stopa), c.Params().User));
    };
    const auto stopaObrta = [this](const Obrt& o) {
        return upit("SELECT coalesce((SELECT PoreznaStopa::numeric(9,2)::text FROM ObrtniciPostavkeSubjekta "
                    "WHERE RadnaOrganizacijaID = " +
                    kljuc(o.ro) + "), 'nema')");
    };
    const auto sVaucerom = [](const QString& oznaka) {
        const Obrt o = noviObrt(oznaka);
        ledger::neprofitno::Proknjizi(knjigovodja(),
                                      {o.ro,
                                       odokument(QStringLiteral("Blagajna")),
                                       0,
                                       QDate(2026, 4, 16),
                                       {{okonto("1020"),
                                         {},
                                         {},
                                         {},
                                         QStringLiteral("Prodaja"),
                                         QStringLiteral("10"),
                                         QStringLiteral("0")},
                                        {okonto("7510"),
                                         {},
                                         {},
                                         {},
                                         QStringLiteral("Prodaja"),
                                         QStringLiteral("0"),
                                         QStringLiteral("10")}}},
                                      ledger::Obrtnici());
        return o;
    };
    for (ado::TADOConnection* c : {&knjigovodja(), &drugiKnjigovodja()})
        c->Execute(
            "INSERT INTO Postavke (ID, UserID) SELECT gen_random_uuid(), uid FROM sysusers WHERE login = "
            "current_user AND NOT EXISTS (SELECT 1 FROM Postavke p WHERE p.UserID = sysusers.uid)");
    vlasnik().Execute("UPDATE Postavke SET PoreznaStopa = NULL");
    stopaUsera(knjigovodja(), "13");
    stopaUsera(drugiKnjigovodja(), "13");
    const Obrt jednaka = sVaucerom(QStringLiteral("Jednaka"));
    const Obrt bezVaucera = noviObrt(QStringLiteral("Bez temeljnica"));
    vlasnik().Execute(nadogradnja);
    EXPECT_EQ(stopaObrta(jednaka), "13.00");
    EXPECT_EQ(stopaObrta(bezVaucera), "nema");
    EXPECT_EQ(stopaObrta(obrt), "25.00");

    stopaUsera(drugiKnjigovodja(), "25");
    const Obrt razlicite = sVaucerom(QStringLiteral("Razlicite"));
    vlasnik().Execute(nadogradnja);
    EXPECT_EQ(stopaObrta(razlicite), "nema");
    EXPECT_EQ(stopaObrta(jednaka), "13.00");
    vlasnik().Execute("UPDATE Postavke SET PoreznaStopa = NULL");
}

} // namespace
