// A year of a non-profit body, as its bookkeeper (a program user with the rights of "Neprofitno
// knjigovodstvo") posts it: the opening balance, membership fees and a state donation, a rent
// invoice of a supplier (R2) with its VAT-book row paid from the bank and matched, wages and bank
// charges, an issued invoice left open with its VAT-book row; class 3 closed through its dialog
// and class 4 by its rule, then the year transferred into 2026 through the transfer's dialog.
// Every balance is compared with the table worked by hand in the comments; the transfer run a
// second time writes nothing. The VAT-book rows are entered through their dialogs.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "ledger/tests/PravaModulaKorisnika.h"
#include "ledger/zakljucak/GodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"
#include "ledger/zakljucak/ZatvaranjeKlase.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace neprofitnotest;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

struct Udruga {
    QString ro, dobavljac, kupac;
};

const Udruga& udruga() {
    static Udruga u;
    if (u.ro.isEmpty()) {
        u.ro = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Udruga Zeleni "
                                 "grad', 1) RETURNING ID");
        u.dobavljac =
            skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Najam prostora d.o.o.') "
                              "RETURNING ID");
        u.kupac =
            skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Grad Zeleni') RETURNING ID");
    }
    return u;
}

StavkaTemeljnice st(const char* konto, const char* d, const char* p, const QString& partner = {}) {
    return {nkonto(QString::fromLatin1(konto)),
            partner,
            {},
            {},
            QStringLiteral("Stavka"),
            QString::fromLatin1(d),
            QString::fromLatin1(p)};
}

QString proknjizi(const char* dokument, QDate datum, std::vector<StavkaTemeljnice> stavke) {
    return ledger::neprofitno::Proknjizi(
        knjigovodja(), {udruga().ro, ndokument(QString::fromUtf8(dokument)), 0, datum, std::move(stavke)});
}

QString stavkaBr(const QString& zaglavlje, int rb) {
    return skalar(knjigovodja(), "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(zaglavlje) +
                                     " AND RedniBroj = " + QString::number(rb));
}

// The year's balance of every account with one, "konto=saldo" in account order (debit positive).
QString salda(int godina) {
    return skalar(
        knjigovodja(),
        "SELECT string_agg(Konto || '=' || to_char(s, 'FM9999990.00'), ' ' ORDER BY Konto) FROM (SELECT "
        "kp.Konto::text AS Konto, sum(st.Dugovni - st.Potrazni) AS s FROM NeprofitnoStavke st JOIN "
        "NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID "
        "WHERE z.RadnaOrganizacijaID = " +
            kljuc(udruga().ro) + " AND z.Godina = " + QString::number(godina) +
            " GROUP BY kp.Konto HAVING sum(st.Dugovni - st.Potrazni) <> 0) x");
}

class NeprofitnaGodina : public ::testing::Test {
protected:
    // Another association of the suite's, written by the administrator (in the VAT system or
    // not), the one the documents' services name from here on.
    static QString udrugaTesta(const QString& naziv, bool uSustavuPDVa) {
        const QString ro =
            skalar(vlasnik(), QStringLiteral("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) "
                                             "VALUES (%1, %2) RETURNING ID")
                                  .arg(rtl::QuotedStr(naziv))
                                  .arg(uSustavuPDVa ? 1 : 0));
        framework::dokumentServisi().PodatakRadneOrganizacije = [ro, naziv](const QString& k) {
            return k == "ID" ? ro : naziv;
        };
        return ro;
    }
    testsupport::ScriptedDialogs dialogs;

    // The VAT-book entry of an item through its dialog: the bookkeeper checks what the dialog
    // proposes from the item (caption, book, totals) and confirms it.
    template <class Fn> bool knjigaPDV(bool ura, const QString& stavka, Fn provjeri) {
        dialogs.onDialog([&](QDialog& d) {
            d.show();
            auto& k = dynamic_cast<ledger::pdv::TfrmKnjigaPDV&>(d);
            provjeri(k);
            k.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
        return knjigepdvtest::otvoriKnjiguStavke(
            ura ? QStringLiteral("TfrmNeprofitnoURA") : QStringLiteral("TfrmNeprofitnoIRA"), stavka);
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &knjigovodja();
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
            return k == "ID" ? udruga().ro : QStringLiteral("Udruga Zeleni grad");
        };
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [] { return udruga().ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        const QString tem = kljuc(ndokument("Temeljnica"));
        postavke(
            knjigovodja(), "NeprofitnoPostavke",
            "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2026-12-31', Zatvaranje3DokumentID = " +
                tem + ", Zatvaranje3RasporedPrihodaKlasa3KontoID = " + kljuc(nkonto("3911")) +
                ", Zatvaranje3ObracunKlasa5KontoID = " + kljuc(nkonto("5291")) +
                ", Zatvaranje4DokumentID = " + tem + ", Zatvaranje4RasporedTroskovaKlasa4KontoID = " +
                kljuc(nkonto("4911")) + ", Zatvaranje4ObracunKlasa5KontoID = " + kljuc(nkonto("5291")));
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
};

TEST_F(NeprofitnaGodina, AYearPostedMatchedClosedAndTransferredBalancesAsWorkedByHand) {
    const Udruga& u = udruga();
    // Opening: bank 5.000,00 and office equipment 2.000,00 against own sources 7.000,00.
    proknjizi("Početno stanje", {2025, 1, 1},
              {st("1111", "5000", "0"), st("0221", "2000", "0"), st("5111", "0", "7000")});
    // Income by source: fees 3.000,00, a state donation 10.000,00.
    proknjizi("Bankovni izvod", {2025, 2, 10}, {st("1111", "3000", "0"), st("3211", "0", "3000")});
    proknjizi("Bankovni izvod", {2025, 3, 5}, {st("1111", "10000", "0"), st("3511", "0", "10000")});
    // The rent invoice: 1.000,00 + 25 % VAT 250,00 owed to the supplier, with its VAT-book row.
    const QString ura =
        proknjizi("Ulazni računi", {2025, 4, 1},
                  {st("4244", "1000", "0"), st("1291", "250", "0"), st("2321", "0", "1250", u.dobavljac)});
    const QString uraStavka = stavkaBr(ura, 3);
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT DugovniOtvoren || '/' || PotrazniOtvoren FROM NeprofitnoStavke WHERE ID = " +
                         kljuc(uraStavka)),
              "0.0000/1250.0000")
        << "the supplier's item is open for its amount";
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT PotrazniOtvoren FROM NeprofitnoStavke WHERE ID = " + kljuc(stavkaBr(ura, 1))),
              "0.0000")
        << "a synthetic item is not an open item";
    // Its URA row: the dialog proposes the credit as the total, the 25 % base and the deductible
    // input VAT of a body in the VAT system (1.250,00 = 1.000,00 + 250,00), in the user's default book.
    ASSERT_TRUE(knjigaPDV(true, uraStavka, [](ledger::pdv::TfrmKnjigaPDV& d) {
        EXPECT_EQ(d.windowTitle(), "Knjiga ulaznih računa - Dodavanje - 1 / 3");
        EXPECT_EQ(d.cmbKnjiga->currentText(), "Knjiga ulaznih računa");
        EXPECT_EQ(d.TekstUkupno("Osnovica"), "1.000,00");
        EXPECT_EQ(d.TekstUkupno("MSO"), "250,00");
        EXPECT_EQ(d.TekstUkupno("NMSO"), "0,00");
        EXPECT_EQ(d.TekstUkupno("HR"), "1.250,00");
        upisi(d.edtBrojRacuna, "14/2025");
    })) << dialogs.lastText().toStdString();
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT k.Naziv || ' ' || u.BrojUlaznogRacuna || ' ' || to_char(u.DatumDokumenta, "
               "'YYYY-MM-DD') || ' ' || u.UkupniIznos::numeric(19,2) || ' ' || u.Osnovica25::numeric(19,2) "
               "|| ' ' || u.Pretporez25MSO::numeric(19,2) || ' ' || u.Pretporez25NMSO::numeric(19,2) FROM "
               "NeprofitnoURA u JOIN PorezneKnjige k ON k.ID = u.KnjigaID WHERE u.StavkaID = " +
                   kljuc(uraStavka))
            .toStdString(),
        "Knjiga ulaznih računa 14/2025 2025-04-01 1250.00 1000.00 250.00 0.00");
    // Paid from the bank and matched.
    const QString placanje = proknjizi("Bankovni izvod", {2025, 4, 20},
                                       {st("2321", "1250", "0", u.dobavljac), st("1111", "0", "1250")});
    ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), uraStavka, stavkaBr(placanje, 1),
                          *rtl::Currency::parse("1250"), rtl::Currency());
    // Wages 4.000,00 and bank charges 50,00.
    proknjizi("Temeljnica", {2025, 6, 30}, {st("4111", "4000", "0"), st("1111", "0", "4000")});
    proknjizi("Bankovni izvod", {2025, 7, 31}, {st("4431", "50", "0"), st("1111", "0", "50")});
    // An issued invoice of 500,00 + VAT 125,00, left open, with its VAT-book row.
    const QString ira =
        proknjizi("Izlazni računi", {2025, 11, 15},
                  {st("1611", "625", "0", u.kupac), st("3111", "0", "500"), st("2391", "0", "125")});
    // Its IRA row: the debit 625,00 is the total, 500,00 at 25 % and 125,00 VAT.
    ASSERT_TRUE(knjigaPDV(false, stavkaBr(ira, 1), [](ledger::pdv::TfrmKnjigaPDV& d) {
        EXPECT_EQ(d.windowTitle(), "Knjiga izlaznih računa - Dodavanje - 1 / 1");
        EXPECT_EQ(d.TekstUkupno("Osnovica"), "500,00");
        EXPECT_EQ(d.TekstUkupno("Porez"), "125,00");
        EXPECT_EQ(d.TekstUkupno("HR"), "625,00");
        upisi(d.edtBrojRacuna, "1-1-1");
    })) << dialogs.lastText().toStdString();
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT k.Naziv || ' ' || i.BrojIzlaznogRacuna || ' ' || i.UkupanIznos::numeric(19,2) || ' ' "
               "|| i.Osnovica25::numeric(19,2) || ' ' || i.Porez25::numeric(19,2) FROM NeprofitnoIRA i JOIN "
               "PorezneKnjige k ON k.ID = i.KnjigaID WHERE i.StavkaID = " +
                   kljuc(stavkaBr(ira, 1)))
            .toStdString(),
        "Knjiga izlaznih računa 1-1-1 625.00 500.00 125.00");
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT DugovniOtvoren + PotrazniOtvoren FROM NeprofitnoStavke WHERE ID IN (" +
                                  kljuc(uraStavka) + ", " + kljuc(stavkaBr(placanje, 1)) +
                                  ") ORDER BY 1 DESC LIMIT 1"),
        "0.0000")
        << "both sides of the matched invoice are closed";

    // Class 3 through its dialog: revenues 3.000 + 10.000 + 500 = 13.500 debited, through 3911
    // into 5291.
    {
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k3(nullptr, 3, ledger::Neprofitno());
        EXPECT_EQ(k3.windowTitle(), "Neprofitno knjigovodstvo - Zatvaranje klase 3");
        // It offers the posting period (1.1.2025 to today, within it) and a voucher on its end.
        EXPECT_EQ(k3.dtpOdDatuma->Date().toDate(), QDate(2025, 1, 1));
        EXPECT_EQ(k3.dtpNaDatum->Date().toDate(), k3.dtpDoDatuma->Date().toDate());
        k3.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        k3.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        k3.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        k3.btnPotvrdi->click();
    }
    // Class 4 by its rule: expenses 1.000 + 4.000 + 50 = 5.050 credited, through 4911 into 5291.
    const ledger::zakljucak::RezultatZatvaranja z4 = ledger::zakljucak::ZatvoriKlasu(
        knjigovodja(), 4, u.ro, {2025, 1, 1}, {2025, 12, 31}, {2025, 12, 31}, ledger::Neprofitno());
    EXPECT_EQ(z4.Stavke, 6);
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
                     "st.Potrazni::numeric(19,2), ' ' ORDER BY st.RedniBroj) FROM NeprofitnoStavke st "
                     "JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE st.ZaglavljeID = " +
                         kljuc(z4.ZaglavljeID)),
              "4111:0.00/4000.00 4244:0.00/1000.00 4431:0.00/50.00 4911:5050.00/0.00 4911:0.00/5050.00 "
              "5291:5050.00/0.00");

    // 31 December 2025, worked by hand:
    //   1111 bank   5.000 + 3.000 + 10.000 - 1.250 - 4.000 - 50 = 12.700,00 debit
    //   0221 equipment 2.000,00 debit; 1291 input VAT 250,00 debit; 1611 customer 625,00 debit
    //   2321 supplier 1.250 - 1.250 = 0; 2391 output VAT 125,00 credit
    //   5111 own sources 7.000,00 credit; 5291 result 13.500 - 5.050 = 8.450,00 credit
    //   classes 3 and 4 and both allocation accounts 0.
    EXPECT_EQ(salda(2025), "0221=2000.00 1111=12700.00 1291=250.00 1611=625.00 2391=-125.00 5111=-7000.00 "
                           "5291=-8450.00");

    // The transfer into 2026 through its dialog.
    ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
    EXPECT_EQ(gp.windowTitle(), "Neprofitno knjigovodstvo - Godišnji prijenos");
    gp.edtIzGodine->setText("2025");
    gp.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
    gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
    gp.btnPrikazi->click();
    // Voucher 1 carries the synthetic balances (classes 3 and 4 none), voucher 2 the open
    // customer's item fully open with its VAT-book row in the carry-over book.
    EXPECT_EQ(salda(2026), "0221=2000.00 1111=12700.00 1291=250.00 1611=625.00 2391=-125.00 5111=-7000.00 "
                           "5291=-8450.00");
    const QString pst = kljuc(ndokument("Početno stanje"));
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(z.Broj || ':' || cnt, ' ' ORDER BY z.Broj) FROM (SELECT "
                     "ZaglavljeID, count(*) AS cnt FROM NeprofitnoStavke GROUP BY ZaglavljeID) s JOIN "
                     "NeprofitnoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Godina = 2026 AND "
                     "z.RadnaOrganizacijaID = " +
                         kljuc(u.ro) + " AND z.DokumentKnjizenjaID = " + pst),
              "1:6 2:1");
    EXPECT_EQ(
        skalar(
            knjigovodja(),
            "SELECT st.DugovniOtvoren::numeric(19,2) || ' ' || k.Naziv || ' ' || "
            "i.UkupanIznos::numeric(19,2) "
            "FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN NeprofitnoIRA "
            "i ON i.StavkaID = st.ID JOIN PorezneKnjige k ON k.ID = i.KnjigaID WHERE z.Godina = 2026 AND "
            "z.RadnaOrganizacijaID = " +
                kljuc(u.ro)),
        "625.00 Knjiga izlaznih računa - donos 625.00");

    // Run again: refused for both parts, nothing written.
    const QString prije = skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke");
    ledger::zakljucak::ParametriPrijenosa p{u.ro, 2025, {2026, 1, 1}, ndokument("Početno stanje"),
                                            true, true, false,        {}};
    p.Knjiga_ = &ledger::Neprofitno();
    EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(knjigovodja(), p),
              QStringList({"- Već postoji početno stanje za sintetička konta.",
                           "- Već postoji početno stanje za analitička konta."}));
    EXPECT_THROW(ledger::zakljucak::ObaviPrijenos(knjigovodja(), p), std::runtime_error);
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke"), prije);
    // The transfer is recorded, not read from the vouchers' numbers: the record is no program
    // user's to write, and renumbered by the administrator the vouchers still refuse a second run.
    const auto stanjeNaredbe = [](const QString& sql) {
        try {
            knjigovodja().Execute(sql);
            return QString();
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    };
    const QString prijenosi =
        "SELECT string_agg(g.Vrsta || ':' || z.Broj, ' ' ORDER BY g.Vrsta) FROM "
        "NeprofitnoGodisnjiPrijenosi g JOIN NeprofitnoZaglavlja z ON z.ID = g.ZaglavljeID "
        "WHERE g.Godina = 2026 AND g.RadnaOrganizacijaID = " +
        kljuc(u.ro);
    EXPECT_EQ(skalar(knjigovodja(), prijenosi), "1:1 2:2");
    const QString prvi =
        skalar(knjigovodja(), "SELECT ZaglavljeID FROM NeprofitnoGodisnjiPrijenosi WHERE Vrsta = 1 "
                              "AND Godina = 2026 AND RadnaOrganizacijaID = " +
                                  kljuc(u.ro));
    EXPECT_EQ(stanjeNaredbe("DELETE FROM NeprofitnoGodisnjiPrijenosi"), "42501");
    EXPECT_EQ(stanjeNaredbe("UPDATE NeprofitnoGodisnjiPrijenosi SET Godina = 1999"), "42501");
    EXPECT_EQ(stanjeNaredbe("SELECT NeprofitnoZapisiGodisnjiPrijenos(" + kljuc(prvi) + ", 1)"), "42501")
        << "only a voucher the calling transaction wrote";
    // The administrator renumbers them within his own posting period, opened on the new year
    // whatever today is.
    postavke(vlasnik(), "NeprofitnoPostavke",
             "KnjizenjeOdDatuma = '2026-01-01', KnjizenjeDoDatuma = '2026-12-31'");
    vlasnik().Execute("UPDATE NeprofitnoZaglavlja SET Broj = Broj + 10 WHERE Godina = 2026 AND "
                      "RadnaOrganizacijaID = " +
                      kljuc(u.ro) + " AND DokumentKnjizenjaID = " + pst);
    EXPECT_EQ(skalar(knjigovodja(), prijenosi), "1:11 2:12");
    EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(knjigovodja(), p),
              QStringList({"- Već postoji početno stanje za sintetička konta.",
                           "- Već postoji početno stanje za analitička konta."}));
    EXPECT_THROW(ledger::zakljucak::ObaviPrijenos(knjigovodja(), p), std::runtime_error);
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke"), prije);
    EXPECT_EQ(salda(2026), "0221=2000.00 1111=12700.00 1291=250.00 1611=625.00 2391=-125.00 5111=-7000.00 "
                           "5291=-8450.00");
}

// The transfer's and the closing's checks as the bookkeeper meets them, and the activity rows of
// a finished run; on an entity of its own, so that its years are its own.
TEST_F(NeprofitnaGodina, TheTransferStopsAtItsFieldAndBothRunsLeaveTheirActivityRow) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Plavi grad"), false);
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul,
                                                           const QString& forma, const QString& akcija,
                                                           const QString& podatak) {
        aktivnosti << modul + " | " + forma + " | " + akcija + " | " + podatak;
    };
    const auto stavke = [ro] {
        return skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON "
                                     "z.ID = st.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                                         kljuc(ro));
    };
    // Fees 300,00 to the bank, bank charges 40,00.
    ledger::neprofitno::Proknjizi(knjigovodja(), {ro,
                                                  ndokument("Bankovni izvod"),
                                                  0,
                                                  {2025, 2, 10},
                                                  {st("1111", "300", "0"), st("3211", "0", "300")}});
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro, ndokument("Bankovni izvod"), 0, {2025, 7, 31}, {st("4431", "40", "0"), st("1111", "0", "40")}});
    const QString prije = stavke();

    struct Slucaj {
        const char *datum, *godina, *poruka, *polje;
    };
    for (const Slucaj& s :
         {Slucaj{"32.13.2026", "2025", "Datum nije pravilno upisan.", "dtpDatumDokumentaPST"},
          Slucaj{"", "2025", "Datum nije pravilno upisan.", "dtpDatumDokumentaPST"},
          Slucaj{"01.01.2026", "dvije", "Godina nije ispravno upisana.", "edtIzGodine"},
          Slucaj{"01.01.2026", "", "Godina nije ispravno upisana.", "edtIzGodine"},
          Slucaj{"32.13.2026", "x", "Datum nije pravilno upisan.", "dtpDatumDokumentaPST"}}) {
        SCOPED_TRACE(std::string(s.datum) + " / " + s.godina);
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.show();
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.dtpDatumDokumentaPST->SetText(QString::fromLatin1(s.datum));
        gp.edtIzGodine->setText(QString::fromLatin1(s.godina));
        gp.edtIzGodine->setFocus();
        gp.leDokument->setFocus();
        gp.btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText().toStdString(), s.poruka) << "its own message, not a list of reasons";
        QWidget* polje = gp.findChild<QWidget*>(QString::fromLatin1(s.polje));
        ASSERT_TRUE(polje);
        EXPECT_TRUE(gp.focusWidget() == polje || polje->isAncestorOf(gp.focusWidget()));
        EXPECT_EQ(stavke(), prije);
    }
    EXPECT_TRUE(aktivnosti.isEmpty());

    // Class 4 closed through its dialog: 4431 credited 40,00, through 4911 into 5291.
    dialogs.clear();
    {
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k4(nullptr, 4, ledger::Neprofitno());
        k4.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        k4.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        k4.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        k4.btnPotvrdi->click();
    }
    EXPECT_EQ(dialogs.lastText().toStdString(), "Knjiženje klase 4 je završeno.");
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
                     "st.Potrazni::numeric(19,2), ' ' ORDER BY st.RedniBroj) FROM NeprofitnoStavke st JOIN "
                     "NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = "
                     "st.KontoID WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND z.Datum = '2025-12-31'"),
              "4431:0.00/40.00 4911:40.00/0.00 4911:0.00/40.00 5291:40.00/0.00");
    EXPECT_EQ(aktivnosti, QStringList({"Neprofitno knjigovodstvo | Zatvaranje klase 4 | Obavljeno knjiženje "
                                       "klase 4 | "}));

    // The transfer itself: voucher 1 carries the bank's 260,00 (300 - 40) and the result's debit
    // 40,00 of the class-4 closing; class 3, not closed, is not carried.
    dialogs.clear();
    {
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.edtIzGodine->setText("2025");
        gp.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.btnPrikazi->click();
    }
    EXPECT_EQ(dialogs.lastText().toStdString(), "Godišnji prijenos je završen.");
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
                     "st.Potrazni::numeric(19,2), ' ' ORDER BY kp.Konto) FROM NeprofitnoStavke st JOIN "
                     "NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = "
                     "st.KontoID WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND z.Godina = 2026"),
              "1111:260.00/0.00 5291:40.00/0.00");
    EXPECT_EQ(aktivnosti.value(1).toStdString(),
              "Neprofitno knjigovodstvo | Godišnji prijenos | Obavljen godišnji prijenos | ");

    // Run again through the dialog: the first part that exists is named alone, in its own words.
    dialogs.clear();
    const QString poPrijenosu = stavke();
    {
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.edtIzGodine->setText("2025");
        gp.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.btnPrikazi->click();
    }
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText().toStdString(), "Već postoji početno stanje za sintetička konta.");
    EXPECT_EQ(stavke(), poPrijenosu);
    EXPECT_EQ(aktivnosti.size(), 2);
}

// An issued invoice left open in a book that has no carry-over book stops the transfer before
// anything is written, naming that book.
TEST_F(NeprofitnaGodina, AnOpenInvoiceInABookWithoutItsCarryOverStopsTheTransfer) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Sivi grad"), true);
    ledger::pdv::okruzenje().RadnaOrganizacijaID = [ro] { return ro; };
    const QString ira = ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro,
         ndokument("Izlazni računi"),
         0,
         {2025, 11, 15},
         {st("1611", "625", "0", udruga().kupac), st("3111", "0", "500"), st("2391", "0", "125")}});
    const QString knjiga = QStringLiteral("Knjiga izlaznih računa - donos");
    ASSERT_TRUE(knjigaPDV(false, stavkaBr(ira, 1), [&knjiga](ledger::pdv::TfrmKnjigaPDV& d) {
        const int i = d.cmbKnjiga->findText(knjiga);
        ASSERT_GE(i, 0);
        d.cmbKnjiga->setCurrentIndex(i);
        emit d.cmbKnjiga->activated(i);
        upisi(d.edtBrojRacuna, "2-1-1");
    })) << dialogs.lastText().toStdString();
    ASSERT_EQ(skalar(knjigovodja(), "SELECT k.Naziv || ' ' || (k.DonosID IS NULL) FROM NeprofitnoIRA i JOIN "
                                    "PorezneKnjige k ON k.ID = i.KnjigaID WHERE i.StavkaID = " +
                                        kljuc(stavkaBr(ira, 1))),
              knjiga + " true");
    dialogs.clear();
    {
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.edtIzGodine->setText("2025");
        gp.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.btnPrikazi->click();
    }
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText().toStdString(),
              "Nisu definirane knjige donosa za:\r\nKnjiga izlaznih računa - donos\r\n");
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoZaglavlja WHERE Godina = 2026 AND "
                                    "RadnaOrganizacijaID = " +
                                        kljuc(ro)),
              "0");
}

// Class 3 closed through its dialog on an entity of its own, worked by hand: in 2025 fees 300,00
// with a refund of 20,00, a donation 1.000,00, bank charges 40,00 (class 4, not closed here), and
// fees of January 2026 outside the period:
//   3211 credit balance 300 - 20 = 280,00, debited 280,00; 3511 debited 1.000,00; T = 1.280,00
//   3911 credited 1.280,00 and debited 1.280,00, 5291 credited 1.280,00;
// voucher 2 of "Temeljnica" in 2025 (the refund is number 1), every item open for its amount.
TEST_F(NeprofitnaGodina, ClassThreeIsClosedThroughItsDialogAsWorkedByHand) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Žuti grad"), false);
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul,
                                                           const QString& forma, const QString& akcija,
                                                           const QString& podatak) {
        aktivnosti << modul + " | " + forma + " | " + akcija + " | " + podatak;
    };
    const auto knjizi = [&ro](const char* dokument, QDate datum, std::vector<StavkaTemeljnice> stavke) {
        ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro, ndokument(QString::fromUtf8(dokument)), 0, datum, std::move(stavke)});
    };
    knjizi("Bankovni izvod", {2025, 2, 10}, {st("1111", "300", "0"), st("3211", "0", "300")});
    knjizi("Bankovni izvod", {2025, 3, 5}, {st("1111", "1000", "0"), st("3511", "0", "1000")});
    knjizi("Temeljnica", {2025, 4, 1}, {st("3211", "20", "0"), st("1111", "0", "20")});
    knjizi("Bankovni izvod", {2025, 5, 2}, {st("4431", "40", "0"), st("1111", "0", "40")});
    knjizi("Bankovni izvod", {2026, 1, 15}, {st("1111", "70", "0"), st("3211", "0", "70")});
    dialogs.clear();
    {
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k3(nullptr, 3, ledger::Neprofitno());
        k3.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        k3.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        k3.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        k3.show();
        k3.btnPotvrdi->click();
        EXPECT_EQ(k3.result(), framework::mrOk) << "the dialog is done once the voucher is posted";
        EXPECT_FALSE(k3.isVisible());
    }
    EXPECT_EQ(dialogs.lastText().toStdString(), "Knjiženje klase 3 je završeno.");
    const QString zatvaranje =
        " FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID "
        "JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE "
        "z.RadnaOrganizacijaID = " +
        kljuc(ro) + " AND z.Datum = '2025-12-31'";
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
                              "st.Potrazni::numeric(19,2), ' ' ORDER BY st.RedniBroj)" +
                                  zatvaranje),
        "3211:280.00/0.00 3511:1000.00/0.00 3911:0.00/1280.00 3911:1280.00/0.00 5291:0.00/1280.00");
    EXPECT_EQ(skalar(knjigovodja(), "SELECT string_agg(DISTINCT z.Broj::text, ' ') || ' ' || "
                                    "string_agg(st.RedniBroj::text, ',' ORDER BY st.RedniBroj)" +
                                        zatvaranje),
              "2 1,2,3,4,5");
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*)" + zatvaranje +
                                        " AND (st.DugovniOtvoren <> st.Dugovni OR st.PotrazniOtvoren <> "
                                        "st.Potrazni)"),
              "0")
        << "every closing item open for its amount";
    // The year's revenue accounts and the allocation account stand at zero, the result at the
    // credit of 1.280,00.
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT string_agg(Konto || '=' || to_char(s, 'FM9999990.00'), ' ' ORDER BY Konto) FROM "
               "(SELECT kp.Konto::text AS Konto, sum(st.Dugovni - st.Potrazni) AS s FROM NeprofitnoStavke "
               "st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON "
               "kp.ID = st.KontoID WHERE z.RadnaOrganizacijaID = " +
                   kljuc(ro) + " AND z.Godina = 2025 AND kp.Konto::text ~ '^[35]' GROUP BY kp.Konto) x"),
        "3211=0.00 3511=0.00 3911=0.00 5291=-1280.00");
    EXPECT_EQ(aktivnosti, QStringList({"Neprofitno knjigovodstvo | Zatvaranje klase 3 | Obavljeno knjiženje "
                                       "klase 3 | "}));
}

// A class of revenues that ends its year with a debit net (fees 200,00, a grant of 300,00 paid
// back on the same account) is closed on the other sides, every amount positive, worked by hand:
//   3211 debit 300,00, credit 200,00: credited its debit net 100,00; T = 200 - 300 = -100,00
//   3911 debited 100,00 and credited 100,00, 5291 debited 100,00; 200,00 : 200,00
TEST_F(NeprofitnaGodina, ARevenueClassWithADebitNetIsClosedOnTheOtherSides) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Plavi grad"), false);
    ledger::neprofitno::Proknjizi(knjigovodja(), {ro,
                                                  ndokument("Bankovni izvod"),
                                                  0,
                                                  {2025, 2, 10},
                                                  {st("1111", "200", "0"), st("3211", "0", "200")}});
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro, ndokument("Temeljnica"), 0, {2025, 9, 1}, {st("3211", "300", "0"), st("1111", "0", "300")}});
    dialogs.clear();
    {
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k3(nullptr, 3, ledger::Neprofitno());
        k3.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        k3.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        k3.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        k3.show();
        k3.btnPotvrdi->click();
    }
    EXPECT_EQ(dialogs.lastText().toStdString(), "Knjiženje klase 3 je završeno.");
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
                              "st.Potrazni::numeric(19,2), ' ' ORDER BY st.RedniBroj) || ' | ' || "
                              "sum(st.Dugovni)::numeric(19,2) || '/' || sum(st.Potrazni)::numeric(19,2) FROM "
                              "NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN "
                              "NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE z.RadnaOrganizacijaID = " +
                                  kljuc(ro) + " AND z.Datum = '2025-12-31'")
            .toStdString(),
        "3211:0.00/100.00 3911:100.00/0.00 3911:0.00/100.00 5291:100.00/0.00 | 200.00/200.00");
}

// A year with nothing to close in class 3 or 4 (only the bank and own sources posted): each
// closing still posts its voucher, the three closing items of its class each at 0, numbered on
// in "Temeljnica" 2025 (1 for class 3, 2 for class 4), and ends its dialog.
TEST_F(NeprofitnaGodina, AClassWithNothingToCloseGetsTheThreeClosingItemsAtZero) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Sivi grad"), false);
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro, ndokument("Bankovni izvod"), 0, {2025, 3, 3}, {st("1111", "100", "0"), st("5111", "0", "100")}});
    struct Slucaj {
        int klasa;
        const char *poruka, *stavke;
    };
    for (const Slucaj& s :
         {Slucaj{3, "Knjiženje klase 3 je završeno.", "1 | 3911:0.00/0.00 3911:0.00/0.00 5291:0.00/0.00"},
          Slucaj{4, "Knjiženje klase 4 je završeno.", "2 | 4911:0.00/0.00 4911:0.00/0.00 5291:0.00/0.00"}}) {
        SCOPED_TRACE(s.klasa);
        dialogs.clear();
        {
            ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k(nullptr, s.klasa, ledger::Neprofitno());
            k.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
            k.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
            k.dtpNaDatum->SetDate(QDate(2025, 12, 31));
            k.show();
            k.btnPotvrdi->click();
            EXPECT_EQ(k.result(), framework::mrOk);
        }
        EXPECT_EQ(dialogs.lastText().toStdString(), s.poruka);
        EXPECT_EQ(skalar(knjigovodja(),
                         "SELECT min(z.Broj) || ' | ' || string_agg(kp.Konto || ':' || "
                         "st.Dugovni::numeric(19,2) || '/' || st.Potrazni::numeric(19,2), ' ' ORDER BY "
                         "st.RedniBroj) FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = "
                         "st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE "
                         "z.RadnaOrganizacijaID = " +
                             kljuc(ro) + " AND z.Datum = '2025-12-31' AND z.Broj = " +
                             QString::number(s.klasa == 3 ? 1 : 2))
                      .toStdString(),
                  s.stavke);
    }
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT count(*) FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro)),
              "3");
}

// A closing rule left empty on the settings form stops its class's dialog with the class's own
// message, nothing written: each of the three rules of both classes.
TEST_F(NeprofitnaGodina, AClosingWithoutItsRulesSaysSoAndWritesNothing) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Bijeli grad"), false);
    ledger::neprofitno::Proknjizi(knjigovodja(), {ro,
                                                  ndokument("Bankovni izvod"),
                                                  0,
                                                  {2025, 2, 10},
                                                  {st("1111", "300", "0"), st("3211", "0", "300")}});
    const QString prije = skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoZaglavlja WHERE "
                                                "RadnaOrganizacijaID = " +
                                                    kljuc(ro));
    struct Slucaj {
        int klasa;
        const char* stupac;
    };
    for (const Slucaj& s :
         {Slucaj{3, "Zatvaranje3DokumentID"}, Slucaj{3, "Zatvaranje3RasporedPrihodaKlasa3KontoID"},
          Slucaj{3, "Zatvaranje3ObracunKlasa5KontoID"}, Slucaj{4, "Zatvaranje4DokumentID"},
          Slucaj{4, "Zatvaranje4RasporedTroskovaKlasa4KontoID"},
          Slucaj{4, "Zatvaranje4ObracunKlasa5KontoID"}}) {
        SCOPED_TRACE(s.stupac);
        const QString stupac = QString::fromLatin1(s.stupac);
        const QString uid = QStringLiteral("(SELECT uid FROM sysusers WHERE login = current_user)");
        const QString bilo =
            skalar(knjigovodja(), "SELECT " + stupac + " FROM NeprofitnoPostavke WHERE UserID = " + uid);
        ASSERT_FALSE(bilo.isEmpty());
        postavke(knjigovodja(), "NeprofitnoPostavke", stupac + " = NULL");
        dialogs.clear();
        {
            ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k(nullptr, s.klasa, ledger::Neprofitno());
            k.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
            k.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
            k.dtpNaDatum->SetDate(QDate(2025, 12, 31));
            k.btnPotvrdi->click();
        }
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText(), s.klasa == 3
                                          ? QStringLiteral("Pravila zatvaranja klase 3 nisu definirana.\r\n"
                                                           "Matični podaci > Postavke")
                                          : QStringLiteral("Pravila zatvaranja klase 4 nisu definirana.\r\n"
                                                           "Matični podaci > Postavke"));
        EXPECT_EQ(skalar(knjigovodja(),
                         "SELECT count(*) FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro)),
                  prije);
        postavke(knjigovodja(), "NeprofitnoPostavke", stupac + " = " + kljuc(bilo));
    }
}

// The bookkeeper's rights as the users screen gives them, checked by the program: without
// "Dodavanje" the transfer is refused, without "Izmjena" both closings; nothing is written and
// nothing logged. With the rights the same transfer runs.
TEST_F(NeprofitnaGodina, WithoutTheModulesRightTheTransferAndTheClosingsAreRefused) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Crni grad"), false);
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost =
        [&aktivnosti](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                      const QString&) { aktivnosti << modul + " | " + forma + " | " + akcija; };
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro, ndokument("Bankovni izvod"), 0, {2025, 7, 31}, {st("4431", "40", "0"), st("1111", "0", "40")}});
    const auto zaglavlja = [&ro] {
        return skalar(knjigovodja(),
                      "SELECT count(*) FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro));
    };
    ASSERT_EQ(zaglavlja(), "1");
    const QString modul = QStringLiteral("Neprofitno knjigovodstvo");
    ledgertest::PravaModulaKorisnika prava(ledgertest::knjigovodja(), "Knjige-1");
    // Every right back for the suite's other tests, however this one ends.
    struct Vrati {
        ledgertest::PravaModulaKorisnika& p;
        ~Vrati() {
            p.postavi("Neprofitno knjigovodstvo", {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
        }
    } vrati{prava};
    const auto prijenos = [this] {
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.edtIzGodine->setText("2025");
        gp.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.btnPrikazi->click();
        return dialogs.lastText().toStdString();
    };
    const auto zatvaranje = [this](int klasa) {
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k(nullptr, klasa, ledger::Neprofitno());
        k.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        k.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        k.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        k.btnPotvrdi->click();
        return dialogs.lastText().toStdString();
    };
    prava.postavi(modul, {"Pristup", "Pregled", "Izmjena", "Brisanje"});
    EXPECT_EQ(prijenos(), "Niste ovlašteni.");
    EXPECT_EQ(dialogs.shown().size(), 1);
    prava.postavi(modul, {"Pristup", "Pregled", "Dodavanje", "Brisanje"});
    for (const int klasa : {3, 4}) {
        SCOPED_TRACE(klasa);
        EXPECT_EQ(zatvaranje(klasa), "Niste ovlašteni.");
        EXPECT_EQ(dialogs.shown().size(), 1);
    }
    EXPECT_EQ(zaglavlja(), "1");
    EXPECT_TRUE(aktivnosti.isEmpty());
    // The rights to add and to change given back: the transfer carries the bank's credit of 40,00
    // (class 4 is never carried).
    prava.postavi(modul, {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
    EXPECT_EQ(prijenos(), "Godišnji prijenos je završen.");
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT string_agg(z.Broj || ' ' || kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
               "st.Potrazni::numeric(19,2), ' ' ORDER BY kp.Konto) FROM NeprofitnoStavke st JOIN "
               "NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = "
               "st.KontoID WHERE z.RadnaOrganizacijaID = " +
                   kljuc(ro) + " AND z.Godina = 2026"),
        "1 1111:0.00/40.00");
    EXPECT_EQ(aktivnosti,
              QStringList({"Neprofitno knjigovodstvo | Godišnji prijenos | Obavljen godišnji prijenos"}));
}

// A bookkeeper whom the administrator gave "Dodavanje" of the non-profit ledger but not
// "Izmjena": the transfer writes its opening vouchers only with both, as the database holds them,
// so the program refuses it with its own words before anything is written, and the refusal is
// not the database's. With "Izmjena" given back the same transfer runs.
TEST_F(NeprofitnaGodina, WithAddingButWithoutChangingTheTransferIsRefusedBeforeAnythingIsWritten) {
    const QString ro = udrugaTesta(QStringLiteral("Udruga Sivi grad"), false);
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro, ndokument("Bankovni izvod"), 0, {2025, 8, 29}, {st("4431", "15", "0"), st("1111", "0", "15")}});
    const auto temeljnice = [&ro] {
        return skalar(knjigovodja(),
                      "SELECT count(*) FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro));
    };
    const QString modul = QStringLiteral("Neprofitno knjigovodstvo");
    ledgertest::PravaModulaKorisnika prava(ledgertest::knjigovodja(), "Knjige-1");
    // The administrator's rights step for the database's roles, on or off.
    const auto izmjena = [&modul](bool da) {
        vlasnik().Execute(
            QString("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = "
                    "'%1'), '%2', 'Izmjena', %3)")
                .arg(ledgertest::knjigovodja(), modul, da ? "true" : "false"));
    };
    struct Vrati {
        ledgertest::PravaModulaKorisnika& p;
        std::function<void(bool)> izmjena;
        ~Vrati() {
            izmjena(true);
            p.postavi("Neprofitno knjigovodstvo", {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
        }
    } vrati{prava, izmjena};
    prava.postavi(modul, {"Pristup", "Pregled", "Dodavanje", "Brisanje"});
    izmjena(false);
    const auto prijenos = [this] {
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.edtIzGodine->setText("2025");
        gp.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.btnPrikazi->click();
        return dialogs.lastText().toStdString();
    };
    EXPECT_EQ(prijenos(), "Niste ovlašteni.");
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(temeljnice(), "1");
    // "Izmjena" given back: the bank's credit of 15,00 is carried.
    izmjena(true);
    prava.postavi(modul, {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
    EXPECT_EQ(prijenos(), "Godišnji prijenos je završen.");
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
               "st.Potrazni::numeric(19,2), ' ') FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON "
               "z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE "
               "z.RadnaOrganizacijaID = " +
                   kljuc(ro) + " AND z.Godina = 2026"),
        "1111:0.00/15.00");
}

} // namespace
