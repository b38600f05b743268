// The posting period and the refusals of posting twice, held the same for the general ledger, the
// non-profit ledger and the craftsmen's books: one table of cases run over all three, as the
// bookkeeper (a program user with the rights of the three) meets them. His period is March 2026
// with February closed: over a plain connection every write of a February voucher, item or
// VAT-book row is refused with the journal's message while matching goes through; the closing of
// a class dated in February is refused, and a class closed for the year cannot be closed again
// (the ledgers that close classes); a voucher number taken in the year cannot be posted again.
#include "framework/ShellHooks.h"
#include "ledger/Knjige.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "ledger/zakljucak/ZatvaranjeKlase.h"

#include <functional>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

const QString kIzvan = QStringLiteral("Datum je izvan perioda.");

QString odgovor(const std::function<void()>& radnja) {
    try {
        radnja();
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// One ledger as the cases write to it: its tables, a document kind, two accounts and the class
// it closes with its closing rules (0: it closes none).
struct Knjiga {
    const ledger::Knjiga* knjiga;
    QString dokument, konto1, konto2, kontoStavke;
    int klasa;
    QString pravila; // the SET list of the closing rules on the user's settings row
    QString t(const char* ime) const { return knjiga->Tablica(ime); }
};

std::vector<Knjiga> knjige() {
    const ledgertest::Subjekt& s = ledgertest::subjekt();
    const QString tem = ndokument("Temeljnica");
    return {
        {&ledger::Financijsko(), s.dokument, ledgertest::konto("1200"), ledgertest::konto("7600"),
         ledgertest::konto("1000"), 4,
         "Zatvaranje4DokumentID = " + kljuc(s.dokument) +
             ", Zatvaranje4RasporedTroskovaKlasa4KontoID = " + kljuc(ledgertest::konto("4900")) +
             ", Zatvaranje4TroskoviKlasa7KontoID = " + kljuc(ledgertest::konto("7000"))},
        {&ledger::Neprofitno(), tem, nkonto("1611"), nkonto("3111"), nkonto("1111"), 4,
         "Zatvaranje4DokumentID = " + kljuc(tem) + ", Zatvaranje4RasporedTroskovaKlasa4KontoID = " +
             kljuc(nkonto("4911")) + ", Zatvaranje4ObracunKlasa5KontoID = " + kljuc(nkonto("5291"))},
        {&ledger::Obrtnici(), odokument("Temeljnica ulaza"), okonto("2200"), okonto("4000"), okonto("1000"),
         0, "Predlosci = 0"},
    };
}

QString zaglavlje(const Knjiga& k, const QString& datum, int broj) {
    return skalar(knjigovodja(), "INSERT INTO " + k.t("Zaglavlja") +
                                     " (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
                                     kljuc(ledgertest::subjekt().ro) + ", " + kljuc(k.dokument) + ", '" +
                                     datum + "', " + QString::number(broj) + ") RETURNING ID");
}

QString stavka(const Knjiga& k, const QString& z, int rb, const QString& konto, const char* d,
               const char* p) {
    return skalar(knjigovodja(),
                  "INSERT INTO " + k.t("Stavke") +
                      " (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, Potrazni) "
                      "VALUES (" +
                      kljuc(z) + ", " + QString::number(rb) + ", " + kljuc(konto) + ", " +
                      kljuc(ledgertest::subjekt().partner) + ", " + d + ", " + p + ") RETURNING ID");
}

void razdoblje(const QString& od, const QString& do_) {
    for (const char* t : {"FinancijskoPostavke", "NeprofitnoPostavke", "ObrtniciPostavke"})
        postavke(knjigovodja(), t, "KnjizenjeOdDatuma = '" + od + "', KnjizenjeDoDatuma = '" + do_ + "'");
}

class RazdobljeObjeKnjige : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dialogs;
    void SetUp() override {
        dialogs.allowUnscriptedNotices(true);
        razdoblje("1900-01-01", "2099-12-31");
    }
    void TearDown() override { razdoblje("1900-01-01", "2099-12-31"); }
};

TEST_F(RazdobljeObjeKnjige, AClosedMonthAndAClosedClassHoldForBothLedgers) {
    for (const Knjiga& k : knjige()) {
        const QString ime = QString::fromLatin1(k.knjiga->prefiks);
        // February written while open, with an input-VAT row on its first item; March too.
        const QString veljaca = zaglavlje(k, "2026-02-20", 901);
        const QString sv = stavka(k, veljaca, 1, k.konto1, "125", "0");
        stavka(k, veljaca, 2, k.konto2, "0", "125");
        knjigovodja().Execute("INSERT INTO " + k.t("URA") + " (StavkaID, UkupniIznos) VALUES (" + kljuc(sv) +
                              ", 125)");
        const QString ozujak = zaglavlje(k, "2026-03-10", 902);
        const QString so = stavka(k, ozujak, 1, k.konto1, "0", "50");
        stavka(k, ozujak, 2, k.kontoStavke, "50", "0");
        postavke(knjigovodja(), k.t("Postavke"), k.pravila);
        razdoblje("2026-03-01", "2026-03-31");

        const QString novo = "INSERT INTO " + k.t("Zaglavlja") +
                             " (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
                             kljuc(ledgertest::subjekt().ro) + ", " + kljuc(k.dokument) + ", ";
        const struct {
            const char* sto;
            std::function<void()> radnja;
            QString ocekivano; // empty: it goes through
        } slucajevi[] = {
            {"a voucher dated in February", [&] { knjigovodja().Execute(novo + "'2026-02-27', 903)"); },
             kIzvan},
            {"a voucher dated in April", [&] { knjigovodja().Execute(novo + "'2026-04-01', 903)"); }, kIzvan},
            {"a voucher on the period's last day",
             [&] { knjigovodja().Execute(novo + "'2026-03-31', 903)"); },
             {}},
            {"an item added to February", [&] { stavka(k, veljaca, 3, k.kontoStavke, "1", "0"); }, kIzvan},
            {"a February item's amount",
             [&] {
                 knjigovodja().Execute("UPDATE " + k.t("Stavke") +
                                       " SET Dugovni = 126 WHERE ID = " + kljuc(sv));
             },
             kIzvan},
            {"February's voucher moved into March",
             [&] {
                 knjigovodja().Execute("UPDATE " + k.t("Zaglavlja") +
                                       " SET Datum = '2026-03-02' WHERE ID = " + kljuc(veljaca));
             },
             kIzvan},
            {"a February item deleted",
             [&] { knjigovodja().Execute("DELETE FROM " + k.t("Stavke") + " WHERE ID = " + kljuc(sv)); },
             kIzvan},
            {"a February VAT row's total",
             [&] {
                 knjigovodja().Execute("UPDATE " + k.t("URA") +
                                       " SET UkupniIznos = 99 WHERE StavkaID = " + kljuc(sv));
             },
             kIzvan},
            {"a February item matched to a March one",
             [&] {
                 knjigovodja().Execute("SELECT " + QString::fromLatin1(k.knjiga->zatvori) + "(" + kljuc(sv) +
                                       "::uuid, " + kljuc(so) + "::uuid, 0, 50)");
             },
             {}},
            {"a class closed on a February date",
             [&] {
                 ledger::zakljucak::ZatvoriKlasu(knjigovodja(), k.klasa, ledgertest::subjekt().ro,
                                                 {2026, 1, 1}, {2026, 2, 28}, {2026, 2, 28}, *k.knjiga);
             },
             kIzvan},
        };
        for (const auto& c : slucajevi) {
            if (k.klasa == 0 && QString::fromLatin1(c.sto).startsWith(QStringLiteral("a class")))
                continue;
            knjigovodja().BeginTrans();
            const QString o = odgovor(c.radnja);
            knjigovodja().RollbackTrans();
            EXPECT_EQ(o, c.ocekivano) << ime.toStdString() << ": " << c.sto;
        }
        EXPECT_EQ(skalar(knjigovodja(),
                         "SELECT count(*) FROM " + k.t("Stavke") + " WHERE ZaglavljeID = " + kljuc(veljaca)),
                  "2")
            << ime.toStdString();
        if (k.klasa == 0) {
            razdoblje("1900-01-01", "2099-12-31");
            continue;
        }
        // Posting twice: the class closed once for 2026 is refused a second time.
        EXPECT_EQ(odgovor([&] {
                      ledger::zakljucak::ZatvoriKlasu(knjigovodja(), k.klasa, ledgertest::subjekt().ro,
                                                      {2026, 3, 1}, {2026, 3, 31}, {2026, 3, 31}, *k.knjiga);
                  }),
                  QString())
            << ime.toStdString();
        EXPECT_TRUE(odgovor([&] {
                        ledger::zakljucak::ZatvoriKlasu(knjigovodja(), k.klasa, ledgertest::subjekt().ro,
                                                        {2026, 3, 1}, {2026, 3, 31}, {2026, 3, 31},
                                                        *k.knjiga);
                    }).startsWith("Klasa 4 je već zatvorena za 2026. godinu"))
            << ime.toStdString();
        razdoblje("1900-01-01", "2099-12-31");
    }
}

// A voucher's number of the non-profit ledger and of the craftsmen's books is taken once per
// entity, kind and year: the same number in another year, or of another kind, is posted.
TEST_F(RazdobljeObjeKnjige, AVoucherNumberIsPostedOncePerKindAndYear) {
    const QString ro = ledgertest::subjekt().ro;
    const struct {
        const ledger::Knjiga* knjiga;
        QString dok, drugi, konto1, konto2;
    } knjige[] = {
        {&ledger::Neprofitno(), ndokument("Temeljnica"), ndokument("Bankovni izvod"), nkonto("1111"),
         nkonto("3211")},
        {&ledger::Obrtnici(), odokument("Temeljnica ulaza"), odokument("Bankovni izvod"), okonto("1000"),
         okonto("7500")},
    };
    for (const auto& k : knjige) {
        const std::string ime = k.knjiga->prefiks;
        const auto temeljnica = [&](const QString& dok, int broj, QDate datum) {
            return ledger::neprofitno::Temeljnica{
                ro,
                dok,
                broj,
                datum,
                {{k.konto1, {}, {}, {}, "Uplata", "10", "0"}, {k.konto2, {}, {}, {}, "Uplata", "0", "10"}}};
        };
        const QString prvi =
            ledger::neprofitno::Proknjizi(knjigovodja(), temeljnica(k.dok, 5, {2025, 6, 1}), *k.knjiga);
        const struct {
            const char* sto;
            QString dok;
            QDate datum;
            QString ocekivano;
        } slucajevi[] = {
            {"the same number, kind and year",
             k.dok,
             {2025, 9, 1},
             QStringLiteral("Već postoji zaglavlje s tim brojem.")},
            {"the same number in 2024", k.dok, {2024, 9, 1}, {}},
            {"the same number of another kind", k.drugi, {2025, 9, 1}, {}},
        };
        for (const auto& c : slucajevi) {
            knjigovodja().BeginTrans();
            EXPECT_EQ(odgovor([&] {
                          ledger::neprofitno::Proknjizi(knjigovodja(), temeljnica(c.dok, 5, c.datum),
                                                        *k.knjiga);
                      }),
                      c.ocekivano)
                << ime << ": " << c.sto;
            knjigovodja().RollbackTrans();
        }
        EXPECT_EQ(ledger::neprofitno::PravilaTemeljnice(knjigovodja(), *k.knjiga)
                      .PredlozeniBroj(ro, k.dok, {2025, 12, 1}),
                  6)
            << ime;
        EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM " + k.knjiga->Tablica("Stavke") +
                                            " WHERE ZaglavljeID = " + kljuc(prvi)),
                  "2")
            << ime;
    }
}

} // namespace
