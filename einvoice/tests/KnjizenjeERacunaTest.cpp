// Incoming e-invoices posted into the general ledger and the received-invoice book through the
// posting dialog, by a program user made by KreirajKorisnika: an invoice of 125,00 (net 100,00,
// VAT 25 % 25,00) gives the supplier's credit 125,00, the input VAT 25,00 and the balancing debit
// 100,00 on the account this supplier's postings took last; outside the VAT system the whole
// 125,00 is untaxed and balanced; the register row is marked and linked, the voucher "E"; a
// second posting of the row is refused; missing defaults are named and nothing is written.

#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "einvoice/registri/TfrmFinancijskoUvozERacuniKnjizenje.h"
#include "einvoice/tests/DokumentUvoza.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/ShellHooks.h"
#include "funkcije/Numeracija.h"
#include "ledger/tests/RegistriKnjigovodje.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"
#include "testsupport/RazdobljeKnjizenja.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <memory>

using namespace einvoice;

// Texts as text in the failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}

namespace {

const QString kKnjigovodja = "knjigovodja_e_" + QString::number(QCoreApplication::applicationPid());

class KnjizenjeERacuna : public einvoice::test::OkruzenjeERacuna {
protected:
    QTemporaryDir mapa;
    QString dokument, knjiga, dobavljacKonto, pretporez25, trosak, redak, partner;
    inline static int broj = 0;
    bool izlazni = false; // an outgoing e-invoice into IRA

    // The one who keeps the automatic postings' defaults: a program user with the general right to
    // the settings.
    inline static std::unique_ptr<ado::TADOConnection> postavljac;

    static void SetUpTestSuite() {
        testsupport::kreirajKorisnikaPrograma(kKnjigovodja, "Knjige-7");
        const QString ime = "postavke_e_" + QString::number(QCoreApplication::applicationPid());
        postavljac = testsupport::vezaNovogKorisnika(ime, "Postavke-7");
        testsupport::dajOpcePravoKorisniku(ime, "Postavke");
    }
    static void TearDownTestSuite() { postavljac.reset(); }

    // The automatic postings' defaults window over the settings user's connection: the step picks
    // the rows, "&Potvrdi" saves them.
    static void
    postavkeKnjizenja(const std::function<void(admin::TfrmPostavkeAutomatskogKnjizenja&)>& korak) {
        admin::TfrmPostavkeAutomatskogKnjizenja f(nullptr, *postavljac);
        korak(f);
        f.btnPotvrdi->click();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    // The row of the ID picked in the window's list of the column (empty: none).
    static void izaberi(QWidget& f, const char* stupac, const QString& redak) {
        auto* c = f.findChild<QComboBox*>(QString::fromLatin1(stupac));
        ASSERT_TRUE(c) << stupac;
        c->setCurrentIndex(redak.isEmpty() ? 0 : c->findData(QUuid(redak).toString(QUuid::WithoutBraces)));
        if (!redak.isEmpty())
            ASSERT_GT(c->currentIndex(), 0) << stupac;
    }

    // The ledger's configuration (kinds, books, accounts, the e-invoices' posting settings) as the
    // administrator keeps it.
    static ado::TADOConnection& vlasnik() { return testsupport::connOwner(); }
    static QString u(const QString& sql) { return vlasnik().ExecuteScalar(sql).toString(); }
    static QString id(const QString& sql) { return u(sql + " RETURNING ID"); }

    void SetUp() override {
        OkruzenjeERacuna::SetUp();
        pravaKnjigovodjeERacuna();
        // The administrator who clears the earlier tests' vouchers is held to his own posting period,
        // which the program's first run opened on the current year.
        testsupport::postaviRazdobljeKnjizenja(vlasnik());
        const QString s = QString::number(QCoreApplication::applicationPid()) + "-" + QString::number(++broj);
        vlasnik().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
        vlasnik().Execute("DELETE FROM FinancijskoURA; DELETE FROM FinancijskoStavke; DELETE FROM "
                          "FinancijskoZaglavlja; DELETE FROM FinancijskoUlazniERacuni; DELETE FROM "
                          "PostavkeOpceERacuni");
        // The clerk adds the received invoices' voucher kind and book in their registers and the
        // accounts in the chart window.
        kaoReferentKnjiga();
        dokument = ledgertest::vrstaTemeljniceURegistru("URA e " + s, QStringLiteral("URA"));
        knjiga = ledgertest::knjigaURegistru(QStringLiteral("URA"), "URA e " + s);
        auto konto = [&](const QString& k) { return ledgertest::kontoUProzoru(k + "-" + s, "Konto " + k); };
        dobavljacKonto = konto("2200");
        pretporez25 = konto("1400");
        trosak = konto("4000");
        // The incoming e-invoices' defaults on their window: the voucher kind, the supplier's account,
        // the book and the input VAT account of 25 %.
        postavkeKnjizenja([this](admin::TfrmPostavkeAutomatskogKnjizenja& f) {
            izaberi(f, "DefDokumentKnjizenjaERacunaID_URA", dokument);
            izaberi(f, "DefKontoERacunaID_URA", dobavljacKonto);
            izaberi(f, "DefKnjigaERacunaID_URA", knjiga);
            izaberi(f, "DefKontoPretporeza25ERacunaID_URA", pretporez25);
        });
    }

    // The windows work over the suite's clerk's session; what he may write is what his login's
    // grants let him write (the ledger's rights given once), the screens' own check lets him in.
    void kaoReferentKnjiga() {
        framework::shellHooks().connMain = &dm->connMain;
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
    }

    // One VAT subtotal of the document.
    static QString podzbroj(const char* kategorija, const char* stopa, const char* osnovica,
                            const char* porez) {
        return QString(
                   "<cac:TaxTotal><cbc:TaxAmount currencyID=\"EUR\">%4</cbc:TaxAmount><cac:TaxSubtotal>"
                   "<cbc:TaxableAmount currencyID=\"EUR\">%3</cbc:TaxableAmount><cbc:TaxAmount "
                   "currencyID=\"EUR\">%4</cbc:TaxAmount><cac:TaxCategory><cbc:ID>%1</cbc:ID><cbc:Percent>%2"
                   "</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory>"
                   "</cac:TaxSubtotal></cac:TaxTotal>")
            .arg(kategorija, stopa, osnovica, porez);
    }

    // The entity (in the VAT system or not) and the e-invoice (by default 125,00: 100,00 at 25 %)
    // in its incoming register.
    void racunURegistru(bool uSustavuPDVa, einvoice::test::DokumentUvoza dokumentUvoza = {},
                        const QString& porezi = podzbroj("S", "25", "100.00", "25.00")) {
        subjekt({{"ERacunPutanjaDoURA", "'" + mapa.path() + "'"},
                 {"ERacunPutanjaDoIRA", "'" + mapa.path() + "'"},
                 {"USustavuPDVa", uSustavuPDVa ? "1" : "0"}});
        if (izlazni) {
            dokumentUvoza.dobavljac = oib;
            dokumentUvoza.kupac = "98765432106";
        }
        const QString registar = izlazni ? "FinancijskoIzlazniERacuni" : "FinancijskoUlazniERacuni";
        QString xml = einvoice::test::xmlUvoza(dokumentUvoza);
        xml.replace("<cac:LegalMonetaryTotal>", porezi + "<cac:LegalMonetaryTotal>");
        const QString put = mapa.filePath("racun.xml");
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        f.close();
        posrednici::recObradaERacunDatoteke o;
        ASSERT_EQ(einvoice::razmjena::UveziERacunUKnjige(o, oib, {}, {}, {registar}, registar, put, {}, false,
                                                         false, false),
                  "");
        redak = u("SELECT ID FROM " + registar + " WHERE RadnaOrganizacijaID = '" + ro + "'");
        partner = u("SELECT PoslovniPartnerID FROM " + registar + " WHERE ID = '" + redak + "'");
        ASSERT_FALSE(partner.isEmpty());
        // The supplier's earlier invoice of the kind: its cost went to 4000.
        const QString ranija =
            id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
               "Datum, PoslovniPartnerID, InsertTime) VALUES ('" +
               ro + "', '" + dokument + "', 1, '2026-02-01', '" + partner + "', '2026-02-01')");
        vlasnik().Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, "
            "Potrazni) VALUES ('" +
            ranija + "', 1, '" + dobavljacKonto + "', '" + partner +
            (izlazni ? "', 50, 0), ('" : "', 0, 50), ('") + ranija + "', 2, '" + trosak +
            (izlazni ? "', NULL, 0, 50)" : "', NULL, 50, 0)"));
        // From here on the program runs as the bookkeeper.
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = kKnjigovodja;
        p.Password = "Knjige-7";
        dm->connMain.Close();
        dm->connMain.Open(p);
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        framework::shellHooks().connMain = &dm->connMain;
        // The program's own rights check over the bookkeeper's rows of PravaModuli.
        framework::shellHooks().ProvjeriPravoModula = [](const QString& modul, const QString& pravo,
                                                         bool poruka) {
            return shell::ProvjeriPravoModula(modul, pravo, poruka);
        };
        pravoDodavanjaUKnjigama(kKnjigovodja, true);
    }
    void TearDown() override {
        framework::shellHooks().connMain = nullptr;
        framework::shellHooks().ProvjeriPravoModula = {};
        OkruzenjeERacuna::TearDown();
    }

    // The dialog over the row, confirmed: whether it closed with OK.
    bool potvrdi(const QStringList& redovi) {
        registri::TfrmFinancijskoUvozERacuniKnjizenje d(nullptr, !izlazni);
        d.Inicijaliziraj(redovi, "Financijsko knjigovodstvo");
        d.show();
        d.btnPrikazi->click();
        return d.result() == QDialog::Accepted;
    }

    QString temeljnica() {
        return u("SELECT z.ID FROM FinancijskoZaglavlja z WHERE z.RadnaOrganizacijaID = '" + ro +
                 "' AND z.Broj = 2");
    }
    QString stavke(const QString& z) {
        return u(
            "SELECT string_agg(split_part(k.Konto, '-', 1) || ' ' || s.Dugovni::numeric(19, 2) || '/' || "
            "s.Potrazni::numeric(19, 2), ', ' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN KontniPlan "
            "k "
            "ON k.ID = s.KontoID WHERE s.ZaglavljeID = '" +
            z + "'");
    }
};

TEST_F(KnjizenjeERacuna, AnIncomingInvoiceIsPostedWithItsVatAndBalancingLinesOnce) {
    const struct {
        const char* slucaj;
        bool uSustavuPDVa;
        const char* stavke;
        const char* knjiga; // UkupniIznos/Osnovica25/Pretporez25MSO/Neoporezivo
    } slucajevi[] = {
        {"in the VAT system", true, "2200 0.00/125.00, 1400 25.00/0.00, 4000 100.00/0.00",
         "125.00/100.00/25.00/0.00"},
        {"outside the VAT system", false, "2200 0.00/125.00, 4000 125.00/0.00", "125.00/0.00/0.00/125.00"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (!ro.isEmpty()) {
            TearDown();
            SetUp();
        }
        racunURegistru(c.uSustavuPDVa);
        dijalozi.allowUnscriptedNotices(true);
        EXPECT_TRUE(potvrdi({redak})) << dijalozi.lastText().toStdString();
        const QString t = temeljnica();
        ASSERT_FALSE(t.isEmpty())
            << u("SELECT string_agg(ISNULL(Broj::text, '-') || ' ' || ISNULL(Datum::text, '-') || ' ' || "
                 "ISNULL(DokumentKnjizenjaID::text, '-'), '; ') FROM FinancijskoZaglavlja")
                   .toStdString();
        EXPECT_EQ(stavke(t), c.stavke);
        EXPECT_EQ(u("SELECT s.Oznaka || '/' || z.Datum::date || '/' || (z.DokumentKnjizenjaID = '" +
                    dokument +
                    "')::text FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID "
                    "WHERE z.ID = '" +
                    t + "'"),
                  "E/2026-03-02/true");
        EXPECT_EQ(u("SELECT u.UkupniIznos::numeric(19, 2) || '/' || ISNULL(u.Osnovica25, 0)::numeric(19, 2) "
                    "|| '/' || "
                    "ISNULL(u.Pretporez25MSO, 0)::numeric(19, 2) || '/' || ISNULL(u.Neoporezivo, "
                    "0)::numeric(19, 2) FROM "
                    "FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID WHERE s.ZaglavljeID = '" +
                    t + "' AND u.KnjigaID = '" + knjiga + "' AND u.BrojUlaznogRacuna = '7-PJ1-1'"),
                  c.knjiga);
        EXPECT_EQ(u("SELECT ISNULL(KnjizenjeURA, 0)::int || '/' || (FinancijskoZaglavljaID = '" + t +
                    "')::text FROM FinancijskoUlazniERacuni WHERE ID = '" + redak + "'"),
                  "1/true");

        // Posted once: the dialog names the row and stays open, nothing more is written.
        EXPECT_FALSE(potvrdi({redak}));
        EXPECT_TRUE(dijalozi.lastText().contains("eRačun je već uvezen u knjigu URA."))
            << dijalozi.lastText().toStdString();
        EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'"),
                  "2");
    }
}

// The bookkeeper's posting period starts in April: the e-invoice of 2 March is refused with the
// journal's reason (not as a database failure), the dialog stays open and nothing is written; once
// March is open the same row is posted.
TEST_F(KnjizenjeERacuna, AnInvoiceOfAClosedMonthIsRefusedWithTheJournalsReasonAndPostedOnceItIsOpen) {
    racunURegistru(true);
    dijalozi.allowUnscriptedNotices(true);
    testsupport::postaviRazdobljeKnjizenja(dm->connMain, "2026-04-01", "2026-12-31");
    EXPECT_FALSE(potvrdi({redak}));
    EXPECT_TRUE(dijalozi.lastText().endsWith("Datum je izvan perioda.")) << dijalozi.lastText().toStdString();
    EXPECT_FALSE(dijalozi.lastText().contains("Greška u bazi")) << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoURA"), "0");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'"), "1");
    EXPECT_EQ(
        u("SELECT ISNULL(KnjizenjeURA, 0)::int FROM FinancijskoUlazniERacuni WHERE ID = '" + redak + "'"),
        "0");
    testsupport::postaviRazdobljeKnjizenja(dm->connMain, "2026-03-01", "2026-12-31");
    EXPECT_TRUE(potvrdi({redak})) << dijalozi.lastText().toStdString();
    EXPECT_EQ(stavke(temeljnica()), "2200 0.00/125.00, 1400 25.00/0.00, 4000 100.00/0.00");
    testsupport::postaviRazdobljeKnjizenja(dm->connMain);
}

// A domestic reverse charge (category AE) of 1000,10: the buyer owes 25 % of it and deducts it
// again. A quarter of 1000,10 is 250,025; the VAT is an amount to the cent, 250,03, in the book
// and on both VAT lines, and the book's total is 1000,10 + 250,03 = 1250,13. A credit note takes
// the same amounts off.
// Posting writes the ledger's VAT book: a bookkeeper without the ledger's right to add is told
// so by the program's own check, from the register and from the posting dialog, and nothing is
// written; with it the invoice is posted.
TEST_F(KnjizenjeERacuna, PostingAsksForTheLedgersRightToAdd) {
    racunURegistru(true);
    dijalozi.allowUnscriptedNotices(true);
    pravoDodavanjaUKnjigama(kKnjigovodja, false);
    EXPECT_FALSE(potvrdi({redak}));
    EXPECT_EQ(dijalozi.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoURA"), "0");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE Broj = 2"), "0");
    pravoDodavanjaUKnjigama(kKnjigovodja, true);
    EXPECT_TRUE(potvrdi({redak})) << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoURA"), "1");
}

TEST_F(KnjizenjeERacuna, AReverseChargePurchaseTakesItsVatToTheCent) {
    const struct {
        const char* korijen;
        const char* stavke;
        const char* knjiga; // UkupniIznos/Osnovica25/Pretporez25MSO/Neoporezivo
    } slucajevi[] = {
        {"Invoice",
         "2200 0.0000/1000.1000, 1406 250.0300/0.0000, 2406 0.0000/250.0300, 4000 1000.1000/0.0000",
         "1250.1300/1000.1000/250.0300/0.0000"},
        {"CreditNote",
         "2200 0.0000/-1000.1000, 1406 -250.0300/0.0000, 2406 0.0000/-250.0300, 4000 -1000.1000/0.0000",
         "-1250.1300/-1000.1000/-250.0300/0.0000"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.korijen);
        if (!ro.isEmpty()) {
            TearDown();
            SetUp();
        }
        // The accounts of the self-assessed VAT: the input VAT deducted and the VAT owed.
        const QString s = QString::number(QCoreApplication::applicationPid()) + "-" + QString::number(broj);
        kaoReferentKnjiga();
        const QString pretporezPPO = ledgertest::kontoUProzoru("1406-" + s, QStringLiteral("Pretporez PPO"));
        const QString porezPPO = ledgertest::kontoUProzoru("2406-" + s, QStringLiteral("PDV PPO"));
        ASSERT_EQ(u("SELECT count(*) FROM PostavkeOpce"), "1") << "the shipped general settings' row";
        postavkeKnjizenja([&](admin::TfrmPostavkeAutomatskogKnjizenja& f) {
            izaberi(f, "KontoUlazniRacunPretporezaTPPOID", pretporezPPO);
            izaberi(f, "KontoUlazniRacunPorezaTPPOID", porezPPO);
        });
        einvoice::test::DokumentUvoza d;
        d.korijen = c.korijen;
        d.ukupno = "1000.10";
        racunURegistru(true, d, podzbroj("AE", "0", "1000.10", "0.00"));
        dijalozi.allowUnscriptedNotices(true);
        const bool potvrdjeno = potvrdi({redak});
        postavkeKnjizenja([](admin::TfrmPostavkeAutomatskogKnjizenja& f) {
            izaberi(f, "KontoUlazniRacunPretporezaTPPOID", {});
            izaberi(f, "KontoUlazniRacunPorezaTPPOID", {});
        });
        EXPECT_TRUE(potvrdjeno) << dijalozi.lastText().toStdString();
        const QString t = temeljnica();
        ASSERT_FALSE(t.isEmpty()) << dijalozi.lastText().toStdString();
        EXPECT_EQ(
            u("SELECT string_agg(split_part(k.Konto, '-', 1) || ' ' || s.Dugovni::numeric(19, 4) || '/' "
              "|| s.Potrazni::numeric(19, 4), ', ' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN "
              "KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = '" +
              t + "'")
                .toStdString(),
            c.stavke);
        EXPECT_EQ(
            u("SELECT u.UkupniIznos::numeric(19, 4) || '/' || u.Osnovica25::numeric(19, 4) || '/' || "
              "u.Pretporez25MSO::numeric(19, 4) || '/' || ISNULL(u.Neoporezivo, 0)::numeric(19, 4) FROM "
              "FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID WHERE s.ZaglavljeID = '" +
              t + "' AND u.KnjigaID = '" + knjiga + "'")
                .toStdString(),
            c.knjiga);
        EXPECT_EQ(
            u("SELECT PrijenostPorezneObveze::int FROM FinancijskoUlazniERacuni WHERE ID = '" + redak + "'"),
            "1");
    }
}

TEST_F(KnjizenjeERacuna, MissingDefaultsAndAnEmptyListAreNamedAndNothingIsPosted) {
    racunURegistru(true);
    postavkeKnjizenja([](admin::TfrmPostavkeAutomatskogKnjizenja& f) {
        izaberi(f, "DefKnjigaERacunaID_URA", {});
        izaberi(f, "DefDokumentKnjizenjaERacunaID_URA", {});
    });
    dijalozi.allowUnscriptedNotices(true);
    EXPECT_FALSE(potvrdi({redak}));
    EXPECT_EQ(dijalozi.lastText(),
              "- Niste upisali knjigu ulaznog računa. \r\n- Niste upisali dokument ulaznog računa.");
    EXPECT_FALSE(potvrdi({}));
    EXPECT_TRUE(dijalozi.lastText().startsWith("- Nije pronađen niti jedan eRačun za uvoz."))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'"), "1");
    EXPECT_EQ(
        u("SELECT ISNULL(KnjizenjeURA, 0)::int FROM FinancijskoUlazniERacuni WHERE ID = '" + redak + "'"),
        "0");
}

// Another workstation numbers a voucher of the same kind and year and holds the counter in its
// transaction, and the import here waits only a moment for it: the invoice is refused with the
// reason and nothing of it is written (before, its voucher went into the journal without a
// number). Once the counter is free the same row is posted under the next number, 2.
TEST_F(KnjizenjeERacuna, AnInvoiceWhoseVoucherGetsNoNumberIsRefusedAndNothingIsWritten) {
    racunURegistru(true);
    dijalozi.allowUnscriptedNotices(true);
    const std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    druga->BeginTrans();
    ASSERT_EQ(funkcije::DajSljedeciBrojDokumenta(*druga, ro, dokument, "Financijsko", {},
                                                 QDateTime(QDate(2026, 3, 2), QTime(0, 0)), {}),
              2);
    dm->connMain.Execute("SET lock_timeout = '300ms'");
    const bool potvrdjeno = potvrdi({redak});
    dm->connMain.Execute("RESET lock_timeout");
    druga->RollbackTrans();
    EXPECT_FALSE(potvrdjeno);
    EXPECT_TRUE(dijalozi.lastText().contains("Broj temeljnice nije dodijeljen."))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(
        u("SELECT count(*) || '/' || count(Broj) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = '" +
          ro + "'"),
        "1/1");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoURA"), "0");
    EXPECT_EQ(u("SELECT ISNULL(KnjizenjeURA, 0)::int || '/' || (FinancijskoZaglavljaID IS NULL)::text FROM "
                "FinancijskoUlazniERacuni WHERE ID = '" +
                redak + "'"),
              "0/true");

    EXPECT_TRUE(potvrdi({redak})) << dijalozi.lastText().toStdString();
    const QString t = temeljnica();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(stavke(t), "2200 0.00/125.00, 1400 25.00/0.00, 4000 100.00/0.00");
}

// An outgoing e-invoice of 125,00 (net 100,00, VAT 25 % 25,00) into the issued-invoice book: the
// customer's debit 125,00, the output VAT 25,00 and the balancing credit 100,00 on the revenue
// account this customer's postings took last; the book row, the register row marked.
TEST_F(KnjizenjeERacuna, AnOutgoingInvoiceIsPostedIntoTheIssuedInvoiceBook) {
    izlazni = true;
    // The issued invoices' voucher kind and book, of the kind "IRA" the window offers for them.
    const QString s = QString::number(QCoreApplication::applicationPid()) + "-" + QString::number(broj);
    kaoReferentKnjiga();
    dokument = ledgertest::vrstaTemeljniceURegistru("IRA e " + s, QStringLiteral("IRA"));
    knjiga = ledgertest::knjigaURegistru(QStringLiteral("IRA"), "IRA e " + s);
    postavkeKnjizenja([this](admin::TfrmPostavkeAutomatskogKnjizenja& f) {
        izaberi(f, "DefDokumentKnjizenjaERacunaID_IRA", dokument);
        izaberi(f, "DefKontoERacunaID_IRA", dobavljacKonto);
        izaberi(f, "DefKnjigaERacunaID_IRA", knjiga);
        izaberi(f, "DefKontoPoreza25ERacunaID_IRA", pretporez25);
    });
    vlasnik().Execute("DELETE FROM FinancijskoIRA; DELETE FROM FinancijskoIzlazniERacuni");
    racunURegistru(true);
    dijalozi.allowUnscriptedNotices(true);
    EXPECT_TRUE(potvrdi({redak})) << dijalozi.lastText().toStdString();
    const QString t = temeljnica();
    ASSERT_FALSE(t.isEmpty()) << dijalozi.lastText().toStdString();
    EXPECT_EQ(stavke(t), "2200 125.00/0.00, 1400 0.00/25.00, 4000 0.00/100.00");
    EXPECT_EQ(u("SELECT i.UkupanIznos::numeric(19, 2) || '/' || i.Osnovica25::numeric(19, 2) || '/' || "
                "i.Porez25::numeric(19, 2) || '/' || i.BrojIzlaznogRacuna FROM FinancijskoIRA i JOIN "
                "FinancijskoStavke s ON s.ID = i.StavkaID WHERE s.ZaglavljeID = '" +
                t + "' AND i.KnjigaID = '" + knjiga + "'"),
              "125.00/100.00/25.00/7-PJ1-1");
    EXPECT_EQ(u("SELECT ISNULL(KnjizenjeIRA, 0)::int || '/' || (FinancijskoZaglavljaID = '" + t +
                "')::text FROM FinancijskoIzlazniERacuni WHERE ID = '" + redak + "'"),
              "1/true");
}

// The craftsmen's books: the URA book chosen in the dialog (its lookup writes the defaults row
// being edited) gives this run its book, and through the book its posting document and account; the
// defaults row itself is never saved.
TEST_F(KnjizenjeERacuna, TheCraftsmansBookChosenInTheDialogPostsThisRunOnly) {
    // The shipped received invoices' book with the craftsmen's voucher kind and supplier account a
    // new installation links to it.
    const QString dokObrt = u("SELECT ID FROM ObrtniciDokumentiKnjizenja WHERE Naziv = 'Ulazni računi'");
    const QString kontoObrt = u("SELECT ID FROM ObrtniciKontniPlan WHERE Konto = '2200'");
    const QString knjigaObrt = u("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa' AND "
                                 "DokumentKnjizenjaID = '" +
                                 dokObrt + "' AND KontoID = '" + kontoObrt + "'");
    ASSERT_FALSE(knjigaObrt.isEmpty()) << "the initial data link no craftsmen's voucher kind and account "
                                          "to the received invoices' book";
    vlasnik().Execute("DELETE FROM ObrtniciURA; DELETE FROM ObrtniciStavke; DELETE FROM ObrtniciZaglavlja");
    racunURegistru(true);
    dijalozi.allowUnscriptedNotices(true);
    registri::TfrmFinancijskoUvozERacuniKnjizenje d(nullptr, true);
    d.Inicijaliziraj({redak}, "Knjigovodstvo obrtnika");
    d.show();
    // Without a book the run stops with its reason.
    d.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(), "U postavkama nije definirana knjiga eRačuna - obrtnici.");
    EXPECT_EQ(u("SELECT count(*) FROM ObrtniciZaglavlja"), "0");
    // The book chosen as its lookup writes it.
    d.qPostavkeOpceERacuni->Edit();
    d.qPostavkeOpceERacuni->FieldByName("DefObrtniciKnjigaERacunaID_URA").SetValue(knjigaObrt);
    d.btnPrikazi->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted)) << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) || '/' || bool_and(z.DokumentKnjizenjaID = '" + dokObrt +
                "') FROM ObrtniciZaglavlja z WHERE z.RadnaOrganizacijaID = '" + ro + "'"),
              "1/true");
    EXPECT_EQ(u("SELECT count(*) FROM ObrtniciURA u JOIN ObrtniciStavke st ON st.ID = u.StavkaID WHERE "
                "u.KnjigaID = '" +
                knjigaObrt + "' AND st.KontoID = '" + kontoObrt + "'"),
              "1");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'"), "1");
    d.close();
    EXPECT_EQ(u("SELECT count(*) FROM PostavkeOpceERacuni WHERE DefObrtniciKnjigaERacunaID_URA IS NOT NULL"),
              "0");
}

} // namespace
