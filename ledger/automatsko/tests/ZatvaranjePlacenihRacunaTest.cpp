// The voucher of a paid R2 invoice and of a paid import invoice, run by a program user after a
// matching: the shares of the book row and of the input VAT worked out by hand, the carrier items
// closed against each other, the link row; the rounding of a share; an invoice paid in parts and a
// storno of a payment, each matched first; the cases that write nothing. The R2 invoices post by the
// rules a new installation ships (the unpaid invoice on 2201 into the R2 suppliers' book, its VAT
// on 1405 at every rate; the carrier items on 2200, the paid VAT on 1400, 1401 and 1402 into
// "Knjiga ulaznih računa", the kind "Plaćeni R2 računi"); a rule the administrator changes is
// picked in "Postavke automatskog knjiženja". The import invoices post by the rules a new user's
// ledger settings start with (the unpaid invoice on 2211 and its VAT on 1406 in the book of unpaid
// imports; the carrier items on 2210, the paid VAT on 1404 into "Knjiga ulaznih računa - uvoz",
// the kind "Plaćeni uvozni računi"); a rule the closer changes is typed into his settings window.
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"

#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "ledger/TfrmFinancijskoPostavke.h"

#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/automatsko/tests/KnjigovodjaAutomatskog.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace ledger::automatsko;
using rtl::Currency;

namespace {

QString zatvarateljIme() {
    return "zatvaratelj_" + QString::number(QCoreApplication::applicationPid());
}

std::unique_ptr<ado::TADOConnection> kaoZatvaratelj() {
    static bool napravljen = false;
    if (!napravljen) {
        testsupport::kreirajKorisnikaPrograma(zatvarateljIme(), QStringLiteral("Zatv-3"));
        // His job's rights: adding to the general ledger and changing it.
        for (const char* pravo : {"Dodavanje", "Izmjena"})
            testsupport::dajPravoModulaKorisniku(
                zatvarateljIme(), QStringLiteral("Financijsko knjigovodstvo"), QString::fromLatin1(pravo));
        napravljen = true;
    }
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = zatvarateljIme();
    p.Password = QStringLiteral("Zatv-3");
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

Currency iz(const char* s) {
    return *Currency::parse(QString::fromLatin1(s));
}

// The administrator who keeps the automatic postings' defaults: a program user with the general
// right to the settings.
ado::TADOConnection& postavljac() {
    static std::unique_ptr<ado::TADOConnection> c = [] {
        const QString ime = "postavke_r2_" + QString::number(QCoreApplication::applicationPid());
        auto v = testsupport::vezaNovogKorisnika(ime, QStringLiteral("Postavke-2"));
        testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("Postavke"));
        return v;
    }();
    return *c;
}

// The rules of paid R2 invoices picked in "Postavke automatskog knjiženja" (an account or book by
// its key, empty for none), saved with "&Potvrdi".
void pravilaR2(const QList<QPair<const char*, QString>>& izbor) {
    admin::TfrmPostavkeAutomatskogKnjizenja f(nullptr, postavljac());
    for (const auto& [stupac, redak] : izbor) {
        auto* c = f.findChild<QComboBox*>(QString::fromLatin1(stupac));
        ASSERT_TRUE(c) << stupac;
        c->setCurrentIndex(redak.isEmpty() ? 0 : c->findData(QUuid(redak).toString(QUuid::WithoutBraces)));
        if (!redak.isEmpty())
            ASSERT_GT(c->currentIndex(), 0) << stupac;
    }
    f.btnPotvrdi->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
}

// The ten rules as account numbers, the book and the kind, in the window's order.
QString procitajPravilaR2() {
    QStringList konta;
    for (const char* s :
         {"R2R2IznosKontoID", "R2R2PretporezKontoID", "R2R2Pretporez13KontoID", "R2R2Pretporez5KontoID",
          "R2IznosKontoID", "R2PretporezKontoID", "R2Pretporez13KontoID", "R2Pretporez5KontoID"})
        konta << QStringLiteral("(SELECT Konto FROM KontniPlan WHERE ID = p.%1)").arg(QLatin1String(s));
    return tekst("SELECT concat_ws(' ', " + konta.join(", ") +
                 ", (SELECT Naziv FROM PorezneKnjige WHERE ID = p.R2KnjigaURAID), (SELECT Naziv FROM "
                 "FinancijskoDokumentiKnjizenja WHERE ID = p.R2DokumentID)) FROM PostavkeOpce p");
}
const char* const kIsporucenaPravilaR2 =
    "2201 1405 1405 1405 2200 1400 1401 1402 Knjiga ulaznih računa Plaćeni R2 računi";

// The six import rules of the user's own ledger settings, read on his connection, as account
// numbers, the book and the kind, in the window's order, and the automatic posting.
QString procitajPravilaUvoza(ado::TADOConnection& korisnik) {
    QStringList dijelovi;
    for (const char* s : {"UvozIznosKontoID", "UvozPretporezKontoID", "UvozPlacenoPretporezKontoID"})
        dijelovi << QStringLiteral("(SELECT Konto FROM KontniPlan WHERE ID = p.%1)").arg(QLatin1String(s));
    dijelovi << "(SELECT Naziv FROM PorezneKnjige WHERE ID = p.UvozPlacenoKnjigaURAID)"
             << "(SELECT Konto FROM KontniPlan WHERE ID = p.UvozPlacenoIznosKontoID)"
             << "(SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = p.UvozPlacenoDokumentID)"
             << "p.AutomatskoKnjizenjeUvozRacuna";
    return korisnik
        .ExecuteScalar("SELECT concat_ws(' ', " + dijelovi.join(", ") +
                       ") FROM FinancijskoPostavke p WHERE p.UserID = (SELECT uid FROM sysusers WHERE name = "
                       "current_user)")
        .toString();
}

// x * a / b (at most x) to the cent, halves to the even cent.
TEST(UdioPlacenogRacuna, RoundsHalvesToTheEvenCentAndTakesAtMostTheWhole) {
    struct Slucaj {
        const char *x, *a, *b, *ocekivano;
    } slucajevi[] = {
        {"1.2500", "1", "2", "0.6200"},   // 0.625 -> even 0.62
        {"1.3500", "1", "2", "0.6800"},   // 0.675 -> even 0.68
        {"-1.2500", "1", "2", "-0.6200"}, // a credit amount the same way
        {"1247.0000", "498.8", "1247", "498.8000"},
        {"10.0000", "1", "3", "3.3300"},
        {"100.0000", "300", "200", "100.0000"},   // a payment larger than the invoice: the whole
        {"100.0000", "-50", "200", "-25.0000"},   // a negative payment moves a negative share
        {"100.0000", "-300", "200", "-150.0000"}, // below -1 too: the fraction has no lower bound
        {"-80.0000", "-50", "200", "20.0000"},    // a credit amount by a negative payment
        {"100.0000", "-50", "-200", "25.0000"},   // both negative: a positive fraction
        {"100.0000", "-300", "-200", "100.0000"}, // ... cut to 1
        {"100.0000", "1", "0", "0.0000"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(ZatvaranjePlacenihRacuna::Udio(iz(s.x), iz(s.a), iz(s.b)).toSqlString(),
                  QString::fromLatin1(s.ocekivano))
            << s.x << " * " << s.a << " / " << s.b;
}

class Zatvaranje : public ::testing::Test {
protected:
    QString ro, partner, dokRacun, dokBanka, dokR2, dokUvoz, knjigaURA, knjigaR2, knjigaUvoz,
        knjigaNeplaceniUvoz;
    QMap<QString, QString> konta;
    std::unique_ptr<ado::TADOConnection> conn;
    QStringList poruke, obavijesti;

    QString konto(const QString& broj, const QString& vrsta) {
        const QString vk = tekst("SELECT ID FROM VrsteKonta WHERE Naziv = " + lit(vrsta));
        return konta[broj] =
                   noviAdministratora("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) VALUES (" +
                                      lit(broj) + ", " + lit("Konto " + broj) + ", " + lit(vk) + ")");
    }

    void SetUp() override {
        // The suite's own user writes the invoices and payments the closing starts from, as the
        // ledger's bookkeeper, in every year (given once).
        static const bool knjigovoda =
            (automatskotest::knjigovodja({"Dodavanje", "Izmjena", "Brisanje"}, false, false), true);
        (void)knjigovoda;
        ado::TADOConnection& uprava = testsupport::connOwner();
        automatskotest::oslobodiProknjizene();
        db().Execute(
            "DELETE FROM FinancijskoR2Veze; DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoURA; "
            "DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoIRA; "
            "DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja");
        automatskotest::isporuceniSifrarnici({"Analitički", "Sintetički"}, {});
        const QString sufiks =
            QString::number(QCoreApplication::applicationPid()) + "-" +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        auto k = [&](const QString& b, const char* v) { return konto(b + "-" + sufiks, v); };
        k("1499", "Analitički"); // a paid input VAT account kept by partner
        k("1000", "Sintetički"); // bank
        for (auto it = konta.begin(); it != konta.end(); ++it)
            konta[it.key().section('-', 0, 0)] = it.value();
        // The shipped chart's accounts of the R2 and of the import invoices.
        for (const char* broj :
             {"2200", "2201", "1400", "1401", "1402", "1405", "2210", "2211", "1404", "1406"}) {
            konta[QString::fromLatin1(broj)] = tekst(
                QStringLiteral("SELECT ID FROM KontniPlan WHERE Konto = '%1'").arg(QLatin1String(broj)));
            ASSERT_FALSE(konta[QString::fromLatin1(broj)].isEmpty()) << "the shipped chart holds no " << broj;
        }
        // The administrator's row: the entity.
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Zatvaranje d.o.o.')");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + lit("Dobavljač " + sufiks) + ")");
        // The shipped voucher kinds of incoming invoices and of bank statements.
        dokRacun = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Ulazni računi'");
        dokBanka = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bankovni izvod'");
        ASSERT_FALSE(dokRacun.isEmpty() || dokBanka.isEmpty());
        dokR2 = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Plaćeni R2 računi'");
        dokUvoz = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Plaćeni uvozni računi'");
        // The shipped R2 suppliers' book, which stays out of the VAT return, and the book of paid
        // invoices, which enters it.
        knjigaURA =
            tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa - R2 dobavljači'");
        knjigaR2 = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa'");
        ASSERT_FALSE(dokR2.isEmpty() || knjigaURA.isEmpty() || knjigaR2.isEmpty());
        // The shipped book of unpaid imports, out of the VAT return, and that of paid imports.
        knjigaNeplaceniUvoz =
            tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz'");
        knjigaUvoz = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa - uvoz'");
        ASSERT_FALSE(dokUvoz.isEmpty() || knjigaNeplaceniUvoz.isEmpty() || knjigaUvoz.isEmpty());
        // The general settings hold the shipped rules (a test that changes one puts it back).
        ASSERT_EQ(procitajPravilaR2().toStdString(), kIsporucenaPravilaR2);
        conn = kaoZatvaratelj();
        uprava.Execute(
            "DELETE FROM FinancijskoPostavke WHERE UserID = (SELECT uid FROM sysusers WHERE name = " +
            lit(zatvarateljIme()) + ")");
        // The closer works in the fixture's year, 2026, whatever today is: his posting period is
        // that whole year, as a new settings row of the working year 2026 holds it, with the import
        // rules and the automatic posting a new row starts with.
        uprava.Execute(
            "INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) SELECT uid, 2026 FROM sysusers "
            "WHERE name = " +
            lit(zatvarateljIme()));
        ASSERT_EQ(procitajPravilaUvoza(*conn).toStdString(),
                  "2211 1406 1404 Knjiga ulaznih računa - uvoz 2210 Plaćeni uvozni računi 1");
    }

    void TearDown() override {
        if (procitajPravilaR2() != QString::fromUtf8(kIsporucenaPravilaR2))
            pravilaR2({{"R2PretporezKontoID", konta["1400"]}, {"R2Pretporez5KontoID", konta["1402"]}});
    }

    ZatvaranjePlacenihRacuna zatvaranje() {
        OkruzenjeKnjizenja o{*conn, ro, zatvarateljIme(), QDate(2026, 4, 10), {}, {}};
        o.Poruka = [this](const QString& t) { poruke << t; };
        ZatvaranjePlacenihRacuna z(o);
        z.Obavijest = [this](const QString& t) { obavijesti << t; };
        return z;
    }

    // The number asked for, or the next one of the kind and year when an earlier voucher has it
    // (numbers are unique per entity, kind and year).
    QString zaglavlje(const QString& dok, const QString& datum, int broj) {
        return novi(
            QStringLiteral(
                "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                "Datum, Broj) SELECT %1, %2, '%3', CASE WHEN count(*) FILTER (WHERE Broj = %4) = 0 "
                "THEN %4 ELSE max(Broj) + 1 END FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = "
                "%1 AND DokumentKnjizenjaID = %2 AND Godina = extract(year FROM DATE '%3')")
                .arg(lit(ro), lit(dok), datum)
                .arg(broj));
    }
    QString stavka(const QString& z, const QString& konto, const QString& dug, const QString& pot) {
        return novi(QStringLiteral("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                                   "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES (%1, 1, %2, %3, "
                                   "'UR 17/2026', %4, %5)")
                        .arg(lit(z), lit(konto), lit(partner), dug, pot));
    }

    // An invoice of 1,247.00 on `konto` (credit) with its book row: 25 % 800.00 + 200.00,
    // 13 % 200.00 + 26.00, 5 % 20.00 + 1.00, dated 1 March, due 31 March.
    QString racun(const QString& konto, const QString& knjigaUlaz) {
        const QString z = zaglavlje(dokRacun, "2026-03-01", 1);
        const QString s = stavka(z, konto, "0", "1247");
        db().Execute(
            QStringLiteral("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, "
                           "DatumDokumenta, DatumValute, UkupniIznos, Osnovica25, Pretporez25MSO, "
                           "Osnovica13, Pretporez13MSO, Osnovica5, Pretporez5MSO, Pretporez25NMSO) "
                           "VALUES (%1, %2, '17/1/1', '2026-03-01', '2026-03-31', 1247, 800, 200, 200, "
                           "26, 20, 1, 0)")
                .arg(lit(s), lit(knjigaUlaz)));
        return s;
    }
    QString placanje(const QString& konto, const QString& iznos) {
        return stavka(zaglavlje(dokBanka, "2026-04-10", 1), konto, iznos, "0");
    }

    // The voucher's items as "account debit credit open-debit open-credit partner?" lines.
    QStringList stavke(const QString& z) {
        QStringList r;
        const QString t = tekst(
            "SELECT string_agg(split_part(k.Konto, '-', 1) || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
            "s.Potrazni::numeric(19,2) || ' ' || s.DugovniOtvoren::numeric(19,2) || ' ' || "
            "s.PotrazniOtvoren::numeric(19,2) || CASE WHEN s.PoslovniPartnerID IS NULL THEN '' ELSE ' P' "
            "END, "
            "'|' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID "
            "WHERE s.ZaglavljeID = " +
            lit(z));
        return t.split('|');
    }
    QString knjiga(const QString& z, const QString& stupci) {
        return tekst("SELECT string_agg(" + stupci +
                     ", '|' ORDER BY s.RedniBroj) FROM FinancijskoURA u JOIN "
                     "FinancijskoStavke s ON s.ID = u.StavkaID WHERE s.ZaglavljeID = " +
                     lit(z));
    }
};

TEST_F(Zatvaranje, APaymentOfFortyPercentMovesFortyPercentOfTheBookRowAndOfEachRatesVat) {
    const QString r = racun(konta["2201"], knjigaURA);
    const QString p = placanje(konta["2201"], "498.80"); // 40 % of 1,247.00
    const QString z = zatvaranje().ZatvoriR2Racun(p, r, iz("498.80"));
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(stavke(z), (QStringList{"2200 0.00 -498.80 0.00 0.00 P", "2200 0.00 498.80 0.00 0.00 P",
                                      "1405 -80.00 0.00 0.00 0.00", "1405 -10.40 0.00 0.00 0.00",
                                      "1405 -0.40 0.00 0.00 0.00", "1400 80.00 0.00 0.00 0.00",
                                      "1401 10.40 0.00 0.00 0.00", "1402 0.40 0.00 0.00 0.00"}));
    EXPECT_EQ(tekst("SELECT Datum::date::text || ' ' || Broj || ' ' || Dugovni::numeric(19,2) || ' ' || "
                    "Potrazni::numeric(19,2) FROM FinancijskoZaglavlja WHERE ID = " +
                    lit(z)),
              "2026-04-10 1 0.00 0.00");
    // Book rows: out of the invoice's book, into the paid book; the invoice's date, the payment day
    // moved by the invoice's 30-day term.
    EXPECT_EQ(knjiga(z, "(u.KnjigaID = " + lit(knjigaURA) +
                            ")::text || ' ' || u.BrojUlaznogRacuna || ' ' || "
                            "u.DatumDokumenta::date || ' ' || u.DatumValute::date || ' ' || "
                            "u.UkupniIznos::numeric(19,2) || ' ' || u.Osnovica25::numeric(19,2) || ' ' || "
                            "u.Pretporez25MSO::numeric(19,2) || ' ' || u.Osnovica13::numeric(19,2) || ' ' || "
                            "u.Pretporez13MSO::numeric(19,2) || ' ' || u.Osnovica5::numeric(19,2) || ' ' || "
                            "u.Pretporez5MSO::numeric(19,2)"),
              "true 17/1/1 2026-03-01 2026-05-10 -498.80 -320.00 -80.00 -80.00 -10.40 -8.00 -0.40|"
              "false 17/1/1 2026-03-01 2026-05-10 498.80 320.00 80.00 80.00 10.40 8.00 0.40");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoVeze v JOIN FinancijskoStavke a ON a.ID = v.Stavka1ID "
                    "JOIN FinancijskoStavke b ON b.ID = v.Stavka2ID WHERE a.ZaglavljeID = " +
                    lit(z) + " AND b.ZaglavljeID = " + lit(z)),
              "1");
    EXPECT_EQ(tekst("SELECT Stavka1ID::text || Stavka2ID::text FROM FinancijskoR2Veze WHERE ZaglavljeID = " +
                    lit(z)),
              p + r);
    EXPECT_EQ(poruke, QStringList{"Generirana je temeljnica plaćenog R2 računa!"});
}

// A paid VAT account the administrator keeps by partner (an analytic account picked for the 25 % in
// "Postavke automatskog knjiženja") takes the invoice's partner, the accounts kept without partners
// take none: the 40 % case again.
TEST_F(Zatvaranje, APaidVatAccountKeptByPartnerTakesTheInvoicesPartner) {
    pravilaR2({{"R2PretporezKontoID", konta["1499"]}});
    const QString r = racun(konta["2201"], knjigaURA);
    const QString z = zatvaranje().ZatvoriR2Racun(placanje(konta["2201"], "498.80"), r, iz("498.80"));
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(stavke(z).mid(2), (QStringList{"1405 -80.00 0.00 0.00 0.00", "1405 -10.40 0.00 0.00 0.00",
                                             "1405 -0.40 0.00 0.00 0.00", "1499 80.00 0.00 0.00 0.00 P",
                                             "1401 10.40 0.00 0.00 0.00", "1402 0.40 0.00 0.00 0.00"}));
}

// A negative payment (a cancelled payment of -498.80, k = -0.4) moves a negative share: every
// amount of the 40 % case with the opposite sign.
TEST_F(Zatvaranje, ANegativePaymentMovesANegativeShare) {
    const QString r = racun(konta["2201"], knjigaURA);
    const QString p = placanje(konta["2201"], "-498.80");
    const QString z = zatvaranje().ZatvoriR2Racun(p, r, iz("-498.80"));
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(stavke(z), (QStringList{"2200 0.00 498.80 0.00 0.00 P", "2200 0.00 -498.80 0.00 0.00 P",
                                      "1405 80.00 0.00 0.00 0.00", "1405 10.40 0.00 0.00 0.00",
                                      "1405 0.40 0.00 0.00 0.00", "1400 -80.00 0.00 0.00 0.00",
                                      "1401 -10.40 0.00 0.00 0.00", "1402 -0.40 0.00 0.00 0.00"}));
    EXPECT_EQ(
        knjiga(z, "(u.KnjigaID = " + lit(knjigaURA) +
                      ")::text || ' ' || u.UkupniIznos::numeric(19,2) || ' ' || u.Osnovica25::numeric(19,2) "
                      "|| ' ' || u.Pretporez25MSO::numeric(19,2) || ' ' || u.Pretporez13MSO::numeric(19,2)"),
        "true 498.80 320.00 80.00 10.40|false -498.80 -320.00 -80.00 -10.40");
}

TEST_F(Zatvaranje, APaymentLargerThanTheInvoiceMovesItWholeAndTheNumberGoesOn) {
    const QString r = racun(konta["2201"], knjigaURA);
    const QString z1 = zatvaranje().ZatvoriR2Racun(r, placanje(konta["2201"], "2000"), iz("1247"));
    ASSERT_FALSE(z1.isEmpty());
    EXPECT_EQ(stavke(z1).mid(0, 3),
              (QStringList{"2200 0.00 -1247.00 0.00 0.00 P", "2200 0.00 1247.00 0.00 0.00 P",
                           "1405 -200.00 0.00 0.00 0.00"}));
    const QString z2 = zatvaranje().ZatvoriR2Racun(r, placanje(konta["2201"], "100"), iz("100"));
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM FinancijskoZaglavlja WHERE "
                    "DokumentKnjizenjaID = " +
                    lit(dokR2)),
              "1,2");
    EXPECT_EQ(stavke(z2).first(), "2200 0.00 -100.00 0.00 0.00 P");
}

// A bookkeeper on another workstation has the journal's next voucher of the kind open: the number
// the journal's numbering proposed to him for a voucher of April (1, none of the kind exists yet)
// is not given to the closing's voucher, which takes the number after it; each kind by its own
// counter.
TEST_F(Zatvaranje, ANumberTheJournalOfAnotherWorkstationHoldsIsNotGivenAgain) {
    auto druga = testsupport::newConnection();
    const QDateTime travanj(QDate(2026, 4, 20), QTime(0, 0));
    EXPECT_EQ(
        funkcije::DajSljedeciBrojDokumenta(*druga, ro, dokR2, QStringLiteral("Financijsko"), {}, travanj, {}),
        1);
    const QString r = racun(konta["2201"], knjigaURA);
    const QString z1 = zatvaranje().ZatvoriR2Racun(placanje(konta["2201"], "498.80"), r, iz("498.80"));
    ASSERT_FALSE(z1.isEmpty());
    EXPECT_EQ(tekst("SELECT Broj::text FROM FinancijskoZaglavlja WHERE ID = " + lit(z1)), "2");
    EXPECT_EQ(funkcije::DajSljedeciBrojDokumenta(*druga, ro, dokUvoz, QStringLiteral("Financijsko"), {},
                                                 travanj, {}),
              1);
    const QString u = racun(konta["2211"], knjigaNeplaceniUvoz);
    const QString z2 = zatvaranje().ZatvoriUvozniRacun(u, placanje(konta["2211"], "623.50"), iz("623.50"));
    ASSERT_FALSE(z2.isEmpty());
    EXPECT_EQ(tekst("SELECT Broj::text FROM FinancijskoZaglavlja WHERE ID = " + lit(z2)), "2");
}

// An R2 invoice closed against its credit note (the supplier's debit of 1,247.00 with its book row
// of minus the invoice) is cancelled, not paid: no VAT becomes deductible, in either order, and
// the import invoices' kind likewise.
TEST_F(Zatvaranje, AnInvoiceClosedAgainstItsCreditNoteMovesNothing) {
    auto odobrenje = [&](const QString& konto, const QString& knjigaUlaz) {
        const QString s = stavka(zaglavlje(dokRacun, "2026-03-05", 2), konto, "1247", "0");
        db().Execute(
            QStringLiteral("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, "
                           "DatumDokumenta, DatumValute, UkupniIznos, Osnovica25, Pretporez25MSO, "
                           "Osnovica13, Pretporez13MSO, Osnovica5, Pretporez5MSO) VALUES (%1, %2, '3/1/1', "
                           "'2026-03-05', '2026-03-05', -1247, -800, -200, -200, -26, -20, -1)")
                .arg(lit(s), lit(knjigaUlaz)));
        return s;
    };
    const QString r = racun(konta["2201"], knjigaURA);
    const QString o = odobrenje(konta["2201"], knjigaURA);
    EXPECT_TRUE(zatvaranje().ZatvoriR2Racun(o, r, iz("-1247")).isEmpty());
    EXPECT_TRUE(zatvaranje().ZatvoriR2Racun(r, o, iz("-1247")).isEmpty());
    const QString u = racun(konta["2211"], knjigaNeplaceniUvoz);
    EXPECT_TRUE(zatvaranje()
                    .ZatvoriUvozniRacun(odobrenje(konta["2211"], knjigaNeplaceniUvoz), u, iz("-1247"))
                    .isEmpty());
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID IN (" + lit(dokR2) +
                    ", " + lit(dokUvoz) + ")"),
              "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoURA"), "4");
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// One payment of 2,000.00 that settles the invoice of 1,247.00 by only 623.50 (matched first, the
// rest of the payment closed elsewhere) pays half of it: 100.00 of the 25 % VAT, 13.00 of the 13 %, 0.50 of
// the 5 %; a matching that closed nothing moves nothing.
TEST_F(Zatvaranje, TheInvoiceIsPaidByTheAmountClosedNotByTheWholePayment) {
    const QString r = racun(konta["2201"], knjigaURA);
    const QString p = placanje(konta["2201"], "2000");
    ledger::ZatvoriStavku(*conn, ledger::Financijsko(), p, r, Currency(), iz("623.50"));
    const QString z = zatvaranje().ZatvoriR2Racun(p, r, iz("623.50"));
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(stavke(z), (QStringList{"2200 0.00 -623.50 0.00 0.00 P", "2200 0.00 623.50 0.00 0.00 P",
                                      "1405 -100.00 0.00 0.00 0.00", "1405 -13.00 0.00 0.00 0.00",
                                      "1405 -0.50 0.00 0.00 0.00", "1400 100.00 0.00 0.00 0.00",
                                      "1401 13.00 0.00 0.00 0.00", "1402 0.50 0.00 0.00 0.00"}));
    EXPECT_EQ(knjiga(z, "u.UkupniIznos::numeric(19,2) || ' ' || u.Osnovica25::numeric(19,2) || ' ' || "
                        "u.Pretporez25MSO::numeric(19,2)"),
              "-623.50 -400.00 -100.00|623.50 400.00 100.00");
    EXPECT_TRUE(zatvaranje().ZatvoriR2Racun(placanje(konta["2201"], "300"), r, Currency()).isEmpty());
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " + lit(dokR2)),
              "1");
}

// Each payment matched first, as the journal and the card do, then the voucher asked for. A
// payment of 623,50 moves half of each rate (100,00, 13,00 and 0,50); its storno (-623,50,
// reopening the invoice) takes exactly that back; then three payments of 415,67, 415,67 and
// 415,66 move each rate's share paid so far less the share paid before, each rounded:
// 25 %: 200 x 415,67 / 1247 = 66,667 -> 66,67; 200 x 831,34 / 1247 = 133,334 -> 133,33 (66,66);
// 200 (66,67). 13 %: 8,667 -> 8,67; 17,333 -> 17,33 (8,66); 26 (8,67). 5 %: 0,333 -> 0,33;
// 0,667 -> 0,67 (0,34); 1 (0,33). Each rate reaches the paid account whole, to the cent.
TEST_F(Zatvaranje, AStornoOfAPaymentTakesBackWhatItMovedAndPartsAddUpPerRate) {
    const QString r = racun(konta["2201"], knjigaURA);
    QStringList pdv25;
    auto plati = [&](const char* iznos) {
        const QString p = placanje(konta["2201"], iznos);
        ledger::ZatvoriStavku(*conn, ledger::Financijsko(), p, r, Currency(), iz(iznos));
        const QString z = zatvaranje().ZatvoriR2Racun(p, r, iz(iznos));
        EXPECT_FALSE(z.isEmpty()) << iznos;
        pdv25 << tekst("SELECT Dugovni::numeric(19,2)::text FROM FinancijskoStavke WHERE ZaglavljeID = " +
                       lit(z) + " AND KontoID = " + lit(konta["1400"]));
    };
    plati("623.50");
    plati("-623.50");
    EXPECT_EQ(
        tekst("SELECT (PotrazniOtvoren::numeric(19,2))::text FROM FinancijskoStavke WHERE ID = " + lit(r)),
        "1247.00");
    for (const char* iznos : {"415.67", "415.67", "415.66"})
        plati(iznos);
    EXPECT_EQ(pdv25, (QStringList{"100.00", "-100.00", "66.67", "66.66", "66.67"}));
    // Each rate's items of a voucher on an account, in their order (the unpaid VAT of the three
    // rates stands on the one account 1405: its first item of a voucher is the 25 %, the second the
    // 13 %, the third the 5 %).
    auto suma = [&](const char* konto, int stopa) {
        return tekst("SELECT SUM(x.Dugovni)::numeric(19,2)::text FROM (SELECT s.Dugovni, row_number() OVER "
                     "(PARTITION BY s.ZaglavljeID ORDER BY s.RedniBroj) AS n FROM FinancijskoStavke s JOIN "
                     "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentKnjizenjaID = " +
                     lit(dokR2) + " AND s.KontoID = " + lit(konta[konto]) +
                     ") x WHERE x.n = " + QString::number(stopa));
    };
    EXPECT_EQ(QStringList({suma("1400", 1), suma("1401", 1), suma("1402", 1), suma("1405", 1),
                           suma("1405", 2), suma("1405", 3)}),
              (QStringList{"200.00", "26.00", "1.00", "-200.00", "-26.00", "-1.00"}));
    EXPECT_EQ(
        tekst("SELECT SUM(u.UkupniIznos)::numeric(19,2) || ' ' || SUM(u.Osnovica25)::numeric(19,2) || ' ' "
              "|| SUM(u.Osnovica13)::numeric(19,2) || ' ' || SUM(u.Osnovica5)::numeric(19,2) FROM "
              "FinancijskoURA u WHERE u.KnjigaID = " +
              lit(knjigaR2)),
        "1247.00 800.00 200.00 20.00");
}

TEST_F(Zatvaranje, NoR2ItemAmongTheTwoOrAMissingRuleWritesNothing) {
    const QString r = racun(konta["2201"], knjigaURA);
    const QString banka = placanje(konta["1000"], "100");
    const QString druga = placanje(konta["1000"], "50");
    EXPECT_TRUE(zatvaranje().ZatvoriR2Racun(banka, druga, iz("50")).isEmpty());
    // The invoice's own voucher holds both items: no payment day, nothing written.
    const QString istaTemeljnica =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) SELECT "
             "ZaglavljeID, 2, " +
             lit(konta["2201"]) + ", 10, 0 FROM FinancijskoStavke WHERE ID = " + lit(r));
    EXPECT_TRUE(zatvaranje().ZatvoriR2Racun(r, istaTemeljnica, iz("10")).isEmpty());
    EXPECT_TRUE(poruke.isEmpty());
    // The administrator empties the paid 5 % VAT account.
    pravilaR2({{"R2Pretporez5KontoID", QString()}});
    EXPECT_TRUE(zatvaranje().ZatvoriR2Racun(r, placanje(konta["2201"], "100"), iz("100")).isEmpty());
    EXPECT_EQ(poruke, QStringList{"Nisu definirana pravila knjiženja R2 računa.\r\nProgram > Opće postavke"});
    EXPECT_EQ(obavijesti,
              QStringList{"[ZatvoriR2Racun] Nisu definirana pravila knjiženja R2 računa. Program > "
                          "Opće postavke. "});
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " + lit(dokR2)),
              "0");
}

// The payment of 10 April was booked while April was open; the bookkeeper's period is now May. The
// closing of the paid R2 and of the paid import invoice, dated on the payment's day, is refused with
// the journal's reason and writes nothing (no voucher, no book rows, no matching); once April is open
// again the same closing posts.
TEST_F(Zatvaranje, AClosingDatedInAClosedMonthIsRefusedWholeAndPostsOnceTheMonthIsOpen) {
    const struct {
        const char* racunKonto;
        bool r2;
        const char* poruka;
    } slucajevi[] = {
        {"2201", true, "Generirana je temeljnica plaćenog R2 računa!"},
        {"2211", false, "Generirana je temeljnica plaćenog uvoznog ulaznog računa!"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.racunKonto);
        poruke.clear();
        const QString r = racun(konta[s.racunKonto], s.r2 ? knjigaURA : knjigaNeplaceniUvoz);
        const QString p = placanje(konta[s.racunKonto], "498.80");
        auto zatvori = [&] {
            return s.r2 ? zatvaranje().ZatvoriR2Racun(p, r, iz("498.80"))
                        : zatvaranje().ZatvoriUvozniRacun(r, p, iz("498.80"));
        };
        const QString dokument = s.r2 ? dokR2 : dokUvoz;
        testsupport::postaviRazdobljeKnjizenja(*conn, "2026-05-01", "2026-05-31");
        QString greska;
        try {
            zatvori();
        } catch (const std::exception& e) {
            greska = funkcije::TekstGreske(e);
        }
        EXPECT_EQ(greska, "Datum je izvan perioda.");
        EXPECT_TRUE(poruke.isEmpty());
        EXPECT_EQ(
            tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " + lit(dokument)),
            "0");
        EXPECT_EQ(tekst("SELECT count(*) || ' ' || sum(DugovniOtvoren + PotrazniOtvoren)::numeric(19,2) FROM "
                        "FinancijskoStavke WHERE ID IN (" +
                        lit(r) + ", " + lit(p) + ")"),
                  "2 1745.80");
        EXPECT_EQ(
            tekst("SELECT count(*) FROM FinancijskoURA u JOIN FinancijskoStavke st ON st.ID = u.StavkaID "
                  "JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID WHERE z.DokumentKnjizenjaID = " +
                  lit(dokument)),
            "0");

        testsupport::postaviRazdobljeKnjizenja(*conn, "2026-04-01", "2026-05-31");
        EXPECT_FALSE(zatvori().isEmpty());
        EXPECT_EQ(poruke, QStringList{QString::fromUtf8(s.poruka)});
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " +
                        lit(dokument) + " AND Datum = '2026-04-10'"),
                  "1");
    }
}

TEST_F(Zatvaranje, AnImportInvoiceMovesTheSumOfItsVatWithoutThe13PercentColumnsOrTheNumber) {
    const QString r = racun(konta["2211"], knjigaNeplaceniUvoz);
    const QString z =
        zatvaranje().ZatvoriUvozniRacun(r, placanje(konta["2211"], "623.50"), iz("623.50")); // half
    ASSERT_FALSE(z.isEmpty());
    // VAT summed over the rates it carries: 200.00 + 1.00 (the 13 % VAT is not among them) = 201.00, half
    // 100.50, moved from the unpaid 1406 to the paid 1404, both items with the invoice's partner; the
    // carrier items on the foreign suppliers' 2210.
    EXPECT_EQ(stavke(z), (QStringList{"2210 0.00 -623.50 0.00 0.00 P", "2210 0.00 623.50 0.00 0.00 P",
                                      "1406 -100.50 0.00 0.00 0.00 P", "1404 100.50 0.00 0.00 0.00 P"}));
    // Half the row out of the book of unpaid imports, into the book of paid imports.
    EXPECT_EQ(
        knjiga(z, "(SELECT Naziv FROM PorezneKnjige WHERE ID = u.KnjigaID) || ' ' || (u.BrojUlaznogRacuna "
                  "IS NULL)::text || ' ' || u.Osnovica25::numeric(19,2) || ' ' || "
                  "u.Pretporez25MSO::numeric(19,2) || ' ' || ISNULL(u.Osnovica13, -1)::numeric(19,2) || ' ' "
                  "|| u.Pretporez5MSO::numeric(19,2)"),
        "Knjiga ulaznih računa - neplaćeni uvoz true -400.00 -100.00 -1.00 -0.50|"
        "Knjiga ulaznih računa - uvoz true 400.00 100.00 -1.00 0.50");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoR2Veze"), "0");
    EXPECT_EQ(poruke, QStringList{"Generirana je temeljnica plaćenog uvoznog ulaznog računa!"});
}

// The closer empties the paid imports' kind in his ledger settings window.
TEST_F(Zatvaranje, AnImportRuleMissingShowsItsMessageAndSendsNoReport) {
    const QString r = racun(konta["2211"], knjigaNeplaceniUvoz);
    {
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        ledger::TfrmFinancijskoPostavke prozor(nullptr, *conn, ledger::Financijsko());
        ASSERT_TRUE(testsupport::upisiUPostavke(prozor, {{"UvozPlacenoDokumentID", QVariant()}}));
        prozor.btnPotvrdiClick();
        ASSERT_EQ(prozor.result(), QDialog::Accepted) << testsupport::porukeProzora(dijalozi);
    }
    ASSERT_EQ(procitajPravilaUvoza(*conn).toStdString(),
              "2211 1406 1404 Knjiga ulaznih računa - uvoz 2210 1");
    EXPECT_TRUE(zatvaranje().ZatvoriUvozniRacun(r, placanje(konta["2211"], "100"), iz("100")).isEmpty());
    EXPECT_EQ(poruke,
              QStringList{"Nisu definirana pravila knjiženja uvoznih ulaznih računa.\r\nMatični podaci > "
                          "Postavke"});
    EXPECT_TRUE(obavijesti.isEmpty());
}

} // namespace
