// What the database holds of the books and of the modules' rights against a program login that
// connects with a plain client: every attack made as such a user refused, and the program's own
// path (the journal's storno, the users screen's rights) still working. The database is a new
// installation's: the shipped initial data, the owner's grants after the scripts
// (UrediPravaKorisnika), users made by the users screen.
#include "admin/AdministracijaKorisnika.h"
#include "framework/StatusKnjizenja.h"
#include "funkcije/ZaglavljeDana.h"
#include "funkcije/ZapisniciCijena.h"
#include "ledger/Podaci.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/izdokumenata/RacunIzDokumenata.h"
#include "pos/naplata/IzdavanjeRacuna.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "pos/zakljucak/ZakljucakBlagajne.h"
#include "tax/PredaniObrazacPDV.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace ledgertest;

namespace {

const QString kLozinka = QStringLiteral("Blagajna-1");

QString blagajnikIme() {
    return "blagajnik_" + QString::number(QCoreApplication::applicationPid());
}
QString drugiIme() {
    return "referent_" + QString::number(QCoreApplication::applicationPid());
}

// The SQLSTATE a statement ended with, empty when it went through (in a transaction rolled back
// after it, so that nothing a case wrote stays for the next).
QString stanje(ado::TADOConnection& c, const QString& sql) {
    c.BeginTrans();
    QString s;
    try {
        c.Execute(sql);
    } catch (const ado::EDatabaseError& e) {
        s = e.sqlState();
    }
    c.RollbackTrans();
    return s;
}

// A write tried over a connection and the SQLSTATE it is to end with (empty: it goes through).
struct Slucaj {
    const char* sto;
    QString sql;
    QString ocekivano;
};

template <std::size_t N> void provjeri(ado::TADOConnection& c, const Slucaj (&slucajevi)[N]) {
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(stanje(c, s.sql), s.ocekivano) << s.sto;
}

std::unique_ptr<ado::TADOConnection> veza(const QString& ime) {
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = kLozinka;
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

// The till sells from the entity's unit under the till's own kind.
void prodajeIzJedinice(const postest::Blagajna& b) {
    EXPECT_TRUE(testsupport::izmijeniBlagajnuURegistru(
        b.blagajna, {{"PoslovnaJedinicaID", b.pj}, {"DefDokumentFakturiranjaID", b.dok}}, b.ro));
}

class KnjigeUBazi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        korisnik();
        subjekt();
        // The cashier of the till (every right of "POS blagajna", nothing else) and a clerk the
        // tests give rights to, both made on the users screen by the administrator.
        admin::AdministracijaKorisnika a(vlasnik());
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        for (const QString& ime : {blagajnikIme(), drugiIme()}) {
            su.Execute("DROP ROLE IF EXISTS \"" + ime + "\"");
            a.DodajKorisnika(ime, kLozinka);
        }
        for (const QString& pravo : admin::OperacijeModula())
            a.PostaviPravoModula(a.UidKorisnika(blagajnikIme()), QStringLiteral("POS blagajna"), pravo, true);
    }
};

TEST_F(KnjigeUBazi, ACashierWithOnlyTheTillsRightsWritesNothingOutsideTheTill) {
    const Subjekt& s = subjekt();
    const QString jedinica =
        skalar(vlasnik(), "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, "
                          "Naziv) VALUES (" +
                              kljuc(s.ro) + ", 'Trgovina') RETURNING ID");
    const QString roba =
        skalar(vlasnik(), "INSERT INTO FakturiranjeRoba (Naziv, Cijena) VALUES ('Kava', 2) RETURNING ID");
    const QString temeljnica = zaglavlje(korisnik(), QString::number(QDate::currentDate().year()) + "-03-02");
    auto blagajnik = veza(blagajnikIme());
    const Slucaj slucajevi[] = {
        {"the company's OIB",
         "UPDATE RadneOrganizacije SET PorezniBroj = '12345678903' WHERE ID = " + kljuc(s.ro), "42501"},
        {"a new company", "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Lažna d.o.o.')", "42501"},
        {"a business unit",
         "UPDATE FakturiranjePoslovneJedinice SET Naziv = 'X' WHERE ID = " + kljuc(jedinica), "42501"},
        {"an article's price", "UPDATE FakturiranjeRoba SET Cijena = 0.01 WHERE ID = " + kljuc(roba),
         "42501"},
        {"a new article", "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Ukradeno')", "42501"},
        {"an article deleted", "DELETE FROM FakturiranjeRoba WHERE ID = " + kljuc(roba), "42501"},
        {"an account of the chart renamed",
         "UPDATE KontniPlan SET Naziv = 'Preimenovano' WHERE ID = " + kljuc(konto("1200")), "42501"},
        {"a ledger document kind",
         "UPDATE FinancijskoDokumentiKnjizenja SET Naziv = 'X' WHERE ID = " + kljuc(s.dokument), "42501"},
        {"the sales settings", "UPDATE FakturiranjePostavke SET KnjizenjeOdDatuma = '1999-01-01'", "42501"},
        {"a sales document kind", "UPDATE FakturiranjeDokumenti SET Naziv = 'X'", "42501"},
        {"a voucher of the general ledger",
         "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
             kljuc(s.ro) + ", " + kljuc(s.dokument) + ", now(), 999)",
         "42501"},
        {"another user's voucher deleted", "DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(temeljnica),
         "42501"},
        {"a module renamed", "UPDATE Moduli SET Naziv = Naziv || 'x' WHERE Naziv = 'Prodaja'", "42501"},
        {"the module of a table moved", "DELETE FROM ModuliTablice", "42501"},
        {"a cash-desk document", "INSERT INTO BlagajnaZaglavlja (Datum) VALUES (now())", "42501"},
        {"a cash-desk item changed", "UPDATE BlagajnaStavke SET Iznos = 0", "42501"},
        {"a cash-desk document deleted", "DELETE FROM BlagajnaZaglavlja", "42501"},
        {"the general settings", "UPDATE PostavkeOpce SET FisSOAP_Timeout = 1", "42501"},
        {"the payroll settings", "UPDATE PlacaPostavke SET KnjizenjeOdDatuma = '1999-01-01'", "42501"},
        {"the stock settings", "UPDATE SkladisnoPostavke SET KnjizenjeOdDatuma = '1999-01-01'", "42501"},
        {"the purchasing settings", "UPDATE NabavaPostavke SET KnjizenjeOdDatuma = '1999-01-01'", "42501"},
        {"the non-profit ledger's settings", "UPDATE NeprofitnoPostavke SET PrikazOdDatuma = '1999-01-01'",
         "42501"},
        {"the cash desk's settings", "DELETE FROM BlagajnaPostavke", "42501"},
        {"an exchange rate", "INSERT INTO ValuteTecajevi (Naziv, OdDatuma) VALUES ('EUR', now())", "42501"},
        {"an exchange rate deleted", "DELETE FROM ValuteTecajevi", "42501"},
        {"a currency", "UPDATE Valute SET Naziv = 'X'", "42501"},
        {"a tax book", "DELETE FROM PorezneKnjige", "42501"},
        {"a row of the purchase VAT book", "UPDATE FinancijskoURA SET Osnovica25 = 0", "42501"},
        {"a row of the sales VAT book", "INSERT INTO FinancijskoIRA (StavkaID) VALUES (NULL)", "42501"},
        {"the non-profit ledger's VAT book", "DELETE FROM NeprofitnoURA", "42501"},
        {"an employee", "INSERT INTO KadrovskaDjelatnici (Ime, Prezime) VALUES ('Lažni', 'Djelatnik')",
         "42501"},
        {"an employee deleted", "DELETE FROM KadrovskaDjelatnici", "42501"},
        {"an employee's job", "UPDATE KadrovskaDjelatniciRadnaMjesta SET DjelatnikID = NULL", "42501"},
        {"a payroll run", "DELETE FROM PlacaZaglavlja", "42501"},
        {"a credit of the ledger", "INSERT INTO FinancijskoKreditiZaglavlja (Naziv) VALUES ('Kredit')",
         "42501"},
        {"a financial plan", "INSERT INTO FinancijskoPlanZaglavlja (Godina) VALUES ('2026')", "42501"},
        {"a contract's instalments", "DELETE FROM MjestaTroskaStavke", "42501"},
        // The ledger's status letters are the ledger's (and held by their trigger for its users).
        {"a voucher status letter", "UPDATE FinancijskoStatusi SET Oznaka = 'Q' WHERE Oznaka = 'A'", "42501"},
        {"a voucher status deleted", "DELETE FROM FinancijskoStatusi WHERE Oznaka = 'Z'", "42501"},
        // His own work: the till's receipts, the marks his work keeps on the unit and the articles,
        // and reading stays as it was.
        {"a receipt being rung up", "INSERT INTO POSBlagajnaZaglavlja (Datum) VALUES (now())", ""},
        {"the unit's last fiscal reminder",
         "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = localtimestamp WHERE ID = " +
             kljuc(jedinica),
         ""},
        {"the mark of a running import", "UPDATE PostavkeOpce SET POSUvozTrenutnoAktivan = 0", ""},
        {"an article's button colour",
         "UPDATE FakturiranjeRoba SET BojaPozadineArtikla = 'clRed' WHERE ID = " + kljuc(roba), ""},
        {"an article's price beside its colour",
         "UPDATE FakturiranjeRoba SET BojaPozadineArtikla = 'clRed', Cijena = 0 WHERE ID = " + kljuc(roba),
         "42501"},
        {"reading the company", "SELECT PorezniBroj FROM RadneOrganizacije", ""},
        {"reading the chart", "SELECT Naziv FROM KontniPlan", ""},
    };
    provjeri(*blagajnik, slucajevi);
    EXPECT_EQ(
        skalar(vlasnik(), "SELECT Cijena::numeric(10, 2) FROM FakturiranjeRoba WHERE ID = " + kljuc(roba)),
        "2.00");
}

// The selling price lists are kept by sales, stock and purchasing: neither the cashier with the
// till's rights nor a clerk without those modules writes them (until the users screen gives him
// sales).
TEST_F(KnjigeUBazi, TheSellingPriceListsAreWrittenOnlyWithTheirModulesRights) {
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(drugiIme());
    auto referent = veza(drugiIme());
    auto blagajnik = veza(blagajnikIme());
    const QString cjenik =
        skalar(vlasnik(), "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Datum, Vazeci) VALUES "
                          "('2026-01-01', 1) RETURNING ID");
    const QString novi =
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID) VALUES (" + kljuc(cjenik) + ")";
    const QString izmjena =
        "UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " + kljuc(cjenik);
    EXPECT_EQ(stanje(*referent, novi), "42501");
    EXPECT_EQ(stanje(*referent, izmjena), "42501");
    EXPECT_EQ(stanje(*referent, "DELETE FROM FakturiranjeProdajniCjenikZaglavlja"), "42501");
    EXPECT_EQ(stanje(*blagajnik, novi), "42501");
    EXPECT_EQ(stanje(*blagajnik, izmjena), "42501");
    EXPECT_EQ(stanje(*blagajnik, "DELETE FROM FakturiranjeProdajniCjenikStavke"), "42501");
    a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Izmjena"), true);
    EXPECT_EQ(stanje(*referent, izmjena), "");
    EXPECT_EQ(stanje(*referent, novi), "42501") << "Izmjena does not add";
    a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Izmjena"), false);
    EXPECT_EQ(stanje(*referent, izmjena), "42501");
}

// A cashier writes sales and stock documents only as his till books them: an invoice of a kind
// the till does not book (made by the sales routine that numbers documents) and its lines, and the
// till's set-up that names the kinds, are refused; a document of the till's own kind is his.
TEST_F(KnjigeUBazi, ACashierWritesOnlyTheDocumentsHisTillBooks) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    postest::Blagajna b{vlasnik()};
    prodajeIzJedinice(b);
    const QString vrstaRacuna =
        skalar(vlasnik(), "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun R1') RETURNING ID");
    const QString racun = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaRacuna,
                                                             QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(racun.isEmpty());
    const QString stavka =
        skalar(vlasnik(), "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, "
                          "IzlaznaCijena) VALUES (" +
                              kljuc(racun) + ", 1, 1, 100) RETURNING ID");
    const QString dokumentDana =
        funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, b.dok, QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(dokumentDana.isEmpty());
    // An offer of the same entity, and an invoice of an entity none of the tills sells for.
    const QString ponuda = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaRacuna,
                                                              QDateTime(b.datum, QTime(9, 30)));
    const QString drugiSubjekt = skalar(
        vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka bez blagajne') RETURNING ID");
    const QString drugaJedinica =
        skalar(vlasnik(), "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" +
                              kljuc(drugiSubjekt) + ", 'Skladište') RETURNING ID");
    const QString tudi = funkcije::DodajNumeriranoZaglavlje(vlasnik(), drugiSubjekt, drugaJedinica,
                                                            vrstaRacuna, QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(ponuda.isEmpty());
    ASSERT_FALSE(tudi.isEmpty());
    const QString uFakturirano = "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM "
                                 "StatusiKnjizenja WHERE Oznaka = "
                                 "'F' LIMIT 1) WHERE ID = ";
    // A new header of a kind, checked as the transaction commits (here: as the check is made
    // immediate).
    const auto novi = [&](const QString& vrsta) {
        return "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum) VALUES (" +
               postest::g(b.ro) + ", " + postest::g(b.pj) + ", " + vrsta + ", localtimestamp)";
    };
    const QString odmah = QStringLiteral("; SET CONSTRAINTS ALL IMMEDIATE");
    auto blagajnik = veza(blagajnikIme());
    const Slucaj slucajevi[] = {
        {"a new invoice", novi(kljuc(vrstaRacuna)) + odmah, "42501"},
        {"a new invoice with its line",
         "WITH z AS (" + novi(kljuc(vrstaRacuna)) +
             " RETURNING ID) INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) SELECT "
             "ID, "
             "1, 1 FROM z" +
             odmah,
         "42501"},
        {"a new document of the till's kind", novi(postest::g(b.dok)) + odmah, ""},
        {"another entity's invoice marked invoiced", uFakturirano + kljuc(tudi), "42501"},
        {"an offer of his entity marked invoiced", uFakturirano + kljuc(ponuda), ""},
        {"an invoice's amount", "UPDATE FakturiranjeZaglavlja SET Gotovina = 0 WHERE ID = " + kljuc(racun),
         "42501"},
        {"an invoice moved to the till's kind",
         "UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = " + postest::g(b.dok) +
             " WHERE ID = " + kljuc(racun),
         "42501"},
        {"an invoice deleted", "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(racun), "42501"},
        {"an invoice's line changed",
         "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ID = " + kljuc(stavka), "42501"},
        {"a line added to an invoice",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" + kljuc(racun) +
             ", 2, 1)",
         "42501"},
        {"an invoice's line deleted", "DELETE FROM FakturiranjeStavke WHERE ID = " + kljuc(stavka), "42501"},
        {"the till's set-up pointed at the invoices",
         "UPDATE POSBlagajnaBlagajne SET DefDokumentFakturiranjaID = " + kljuc(vrstaRacuna), "42501"},
        {"a new till",
         "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka) VALUES (" + postest::g(b.ro) + ", 9)",
         "42501"},
        {"the invoices offered at the till",
         "UPDATE FakturiranjeDokumenti SET PrikazUPOSBlagajni = 1 WHERE ID = " + kljuc(vrstaRacuna), "42501"},
        // The till's own kind is the cashier's.
        {"a line on a document of the till's kind",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" +
             kljuc(dokumentDana) + ", 1, 1)",
         ""},
        {"a document of the till's kind",
         "UPDATE FakturiranjeZaglavlja SET Napomena = 'Smjena' WHERE ID = " + kljuc(dokumentDana), ""},
    };
    provjeri(*blagajnik, slucajevi);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                                    kljuc(racun) + " AND IzlaznaCijena = 100"),
              "1");
    // Committed on its own, the new invoice is refused at the commit and leaves nothing.
    QString stanjeNovog;
    try {
        blagajnik->Execute(novi(kljuc(vrstaRacuna)));
    } catch (const ado::EDatabaseError& e) {
        stanjeNovog = e.sqlState();
    }
    EXPECT_EQ(stanjeNovog, "42501");
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                                    kljuc(vrstaRacuna) + " AND RadnaOrganizacijaID = " + postest::g(b.ro)),
              "2");
    // The same writes are the sales clerk's once the users screen gives him sales.
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(blagajnikIme());
    a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Izmjena"), true);
    EXPECT_EQ(
        stanje(*blagajnik, "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ID = " + kljuc(stavka)),
        "");
    a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Izmjena"), false);
    EXPECT_EQ(
        stanje(*blagajnik, "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ID = " + kljuc(stavka)),
        "42501");
}

// A cashier's new document of a kind his till does not book is not kept by the ways round the
// check at the commit that a plain connection has: the check made immediate before the insert, a
// new document changed to another kind after an immediate check, or a right to look at sales
// beside the till's.
TEST_F(KnjigeUBazi, ACashiersNewDocumentIsNotKeptByAnImmediateCheckOrAViewRight) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    postest::Blagajna b{vlasnik()};
    prodajeIzJedinice(b);
    const QString vrstaRacuna = skalar(
        vlasnik(), "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun R1 zaobilazno') RETURNING ID");
    auto blagajnik = veza(blagajnikIme());
    const auto novi = [&](const QString& id, const QString& vrsta) {
        return "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum) VALUES (" +
               kljuc(id) + ", " + postest::g(b.ro) + ", " + postest::g(b.pj) + ", " + vrsta +
               ", localtimestamp)";
    };
    const auto kljucNovog = [] { return skalar(vlasnik(), "SELECT gen_random_uuid()"); };
    // Each way committed on its own (one implicit transaction), as psql sends it.
    const auto ostaje = [&](ado::TADOConnection& c, const QString& id, const QString& sql) {
        try {
            c.Execute(sql);
        } catch (const ado::EDatabaseError&) {
        }
        return skalar(vlasnik(), "SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(id));
    };
    {
        const QString id = kljucNovog();
        EXPECT_EQ(ostaje(*blagajnik, id, "SET CONSTRAINTS ALL IMMEDIATE; " + novi(id, kljuc(vrstaRacuna))),
                  "0")
            << "the check made immediate before the insert";
    }
    {
        const QString id = kljucNovog();
        EXPECT_EQ(ostaje(*blagajnik, id,
                         "SET CONSTRAINTS ALL IMMEDIATE; " + novi(id, postest::g(b.dok)) +
                             "; UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = " +
                             kljuc(vrstaRacuna) + " WHERE ID = " + kljuc(id)),
                  "0")
            << "a new document of the till's kind moved to the invoice's after an immediate check";
    }
    // A right to look at sales documents writes none of them.
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(blagajnikIme());
    a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true);
    const auto vrati = qScopeGuard(
        [&] { a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Pregled"), false); });
    auto gledatelj = veza(blagajnikIme());
    {
        const QString id = kljucNovog();
        EXPECT_EQ(ostaje(*gledatelj, id, novi(id, kljuc(vrstaRacuna))), "0") << "with sales' view right";
    }
    // The till's own kind stays his.
    {
        const QString id = kljucNovog();
        EXPECT_EQ(ostaje(*blagajnik, id, novi(id, postest::g(b.dok))), "1") << "the till's kind";
    }
}

// A till's path opened by the cashier himself over a plain connection keeps only what that path's
// run writes: a document of an invoice kind is not kept by the automatic charge's path, by the
// booking's, or by the path of the receipt made from documents; that path keeps the storno of a
// document of his entity taken over, its lines taking back the source's, and nothing else.
TEST_F(KnjigeUBazi, ATillsPathTheCashierOpensHimselfKeepsOnlyWhatItsRunWrites) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    postest::Blagajna b{vlasnik()};
    prodajeIzJedinice(b);
    const QString vrstaRacuna =
        skalar(vlasnik(), "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun R1 put') RETURNING ID");
    const QString izvor = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaRacuna,
                                                             QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(izvor.isEmpty());
    vlasnik().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) "
        "VALUES (" +
        kljuc(izvor) + ", 1, 2, 100)");
    auto blagajnik = veza(blagajnikIme());
    const auto novi = [&](const QString& id, const QString& status) {
        return "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum, StatusKnjizenjaID) VALUES (" +
               kljuc(id) + ", " + postest::g(b.ro) + ", " + postest::g(b.pj) + ", " + kljuc(vrstaRacuna) +
               ", localtimestamp, (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '" + status + "' LIMIT 1))";
    };
    const auto otvori = [](const QString& put, const QString& id) {
        return "SELECT welmo_putevi.OtvoriPut('" + put + "', ARRAY[" + kljuc(id) + "]::uuid[])";
    };
    const auto vezaIzvora = [&](const QString& id) {
        return "INSERT INTO FakturiranjeVeze (ID, NaTemeljuID, RacunID) VALUES (gen_random_uuid(), " +
               kljuc(izvor) + ", " + kljuc(id) + ")";
    };
    const auto linija = [](const QString& id, const char* kolicina) {
        return "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) "
               "VALUES (" +
               kljuc(id) + ", 1, " + kolicina + ", 100)";
    };
    struct Put {
        const char* sto;
        std::function<QString(const QString&)> sql;
        const char* ostaje;
    };
    const Put putevi[] = {
        {"an invoice under the automatic charge's path",
         [&](const QString& id) { return novi(id, "O") + "; " + otvori("automatsko_zaduzenje", id); }, "0"},
        {"an invoice under the booking's path",
         [&](const QString& id) { return novi(id, "Z") + "; " + otvori("knjizenje_racuna_blagajne", id); },
         "0"},
        {"an invoice under the path of the receipt from documents",
         [&](const QString& id) { return otvori("racun_iz_dokumenata", id) + "; " + novi(id, "Z"); }, "0"},
        {"a copy of a document linked to it whose line adds to the source's",
         [&](const QString& id) {
             return otvori("racun_iz_dokumenata", id) + "; " + novi(id, "Z") + "; " + vezaIzvora(id) + "; " +
                    linija(id, "2");
         },
         "0"},
        {"the storno of the document taken over",
         [&](const QString& id) {
             return otvori("racun_iz_dokumenata", id) + "; " + novi(id, "Z") + "; " + vezaIzvora(id) + "; " +
                    linija(id, "-2");
         },
         "1"},
        {"a second storno of the same source",
         [&](const QString& id) {
             return otvori("racun_iz_dokumenata", id) + "; " + novi(id, "Z") + "; " + vezaIzvora(id) + "; " +
                    linija(id, "-2");
         },
         "0"},
    };
    for (const Put& p : putevi) {
        const QString id = skalar(vlasnik(), "SELECT gen_random_uuid()");
        try {
            blagajnik->Execute(p.sql(id));
        } catch (const ado::EDatabaseError&) {
        }
        EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(id)),
                  p.ostaje)
            << p.sto;
    }
}

// The receipt made from documents as the cashier runs it at the till: an offer of his entity taken
// over into the receipt gets its storno, kept under the path the run opens for it.
TEST_F(KnjigeUBazi, TheCashierTakesAnOfferOverIntoHisReceipt) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    postest::Blagajna b{vlasnik()};
    prodajeIzJedinice(b);
    const QString ponude =
        skalar(vlasnik(), "INSERT INTO FakturiranjeDokumenti (Oznaka, Naziv, Izlazni) VALUES "
                          "('PON', 'Ponude za blagajnu', 1) RETURNING ID");
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava za ponudu", 2.50, 25);
    const QString ponuda =
        funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, ponude, QDateTime(b.datum, QTime(8, 0)));
    ASSERT_FALSE(ponuda.isEmpty());
    vlasnik().Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina, "
        "IzlaznaCijena, IzlazniIznos, NamjenaID) VALUES (" +
        kljuc(ponuda) + ", 1, " + postest::g(kava.ID) + ", 'Kava', 2, 2.50, 5, " + postest::g(b.neoporezivo) +
        ")");
    auto blagajnik = veza(blagajnikIme());
    const pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Novi);
    QStringList greske;
    ASSERT_TRUE(
        pos::prodaja::FormirajTempTablice(*blagajnik, t, pos::prodaja::VrstaEkrana::Novi, true, greske))
        << greske.join("; ").toStdString();
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(
                  *blagajnik, 3,
                  pos::prodaja::PostaviPodatkeTempZaglavlja("11", "4", b.datum, 1, b.smjena, b.blagajna,
                                                            b.dok, b.pj, b.ro, t.Stavke, t.Zaglavlja)),
              "");
    pos::izdokumenata::UvjetiDokumenata u;
    u.RadnaOrganizacijaID = b.ro;
    u.DokumentFakturiranjaID = ponude;
    u.PoslovnaJedinicaID = b.pj;
    u.OdDatuma = QDate(b.datum.year(), 1, 1);
    u.DoDatuma = QDate(b.datum.year(), 12, 31);
    const QList<pos::izdokumenata::DokumentZaRacun> otvoreni =
        pos::izdokumenata::DohvatiDokumenteZaRacun(*blagajnik, u);
    ASSERT_EQ(otvoreni.size(), 1);
    EXPECT_EQ(pos::izdokumenata::RacunIzDokumenata(*blagajnik, t, b.uvjeti(), 4).Prenesi(otvoreni).size(), 1)
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(skalar(vlasnik(), "SELECT string_agg(s.IzlaznaKolicina::numeric(10, 2)::text, ' ') FROM "
                                "FakturiranjeVeze v JOIN FakturiranjeStavke s ON s.ZaglavljeID = v.RacunID "
                                "WHERE v.NaTemeljuID = " +
                                    kljuc(ponuda)),
              "-2.00");
}

// The till's booking records an approved discount of a line sold off its list price
// (GenerirajZapisnikOOdobrenomPopustu) in a record of the general settings' kind, or, with none
// set, of the shipped kind "Zapisnik o odobrenom popustu": as the cashier's, that record of the
// day is a document the till books, its header made by him and its lines written after it.
TEST_F(KnjigeUBazi, TheTillsDiscountRecordOfTheShippedKindIsTheCashiers) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    postest::Blagajna b{vlasnik()};
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava popust", 2.50, 25);
    prodajeIzJedinice(b);
    vlasnik().Execute("UPDATE FakturiranjeDokumenti SET Izlazni = 1 WHERE ID = " + postest::g(b.dok));
    vlasnik().Execute("UPDATE PostavkeOpce SET DefDokumentZapisnikOOdobrenomPopustuID = NULL");
    const QString zapisnik = skalar(vlasnik(), "SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = "
                                               "'Zapisnik o odobrenom popustu' ORDER BY ID LIMIT 1");
    ASSERT_FALSE(zapisnik.isEmpty()) << "the shipped kind";
    auto kasa = veza(blagajnikIme());
    // The day's sales document of the till's kind and two coffees sold at 2,00 instead of 2,50.
    const QString dan = skalar(*kasa, "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                      "PoslovnaJedinicaID, DokumentFakturiranjaID, Datum) VALUES (" +
                                          postest::g(b.ro) + ", " + postest::g(b.pj) + ", " +
                                          postest::g(b.dok) + ", localtimestamp) RETURNING ID");
    int redni = 0;
    auto linija = [&] {
        return skalar(*kasa,
                      "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                      "IzlazniIznos, IzlaznaCijenaCjenik, IzlaznaCijenaCjenikSPDVom) VALUES (" +
                          kljuc(dan) + ", " + QString::number(++redni) + ", " + postest::g(kava.ID) +
                          ", 2, 4, 2, 2.50) RETURNING ID");
    };
    const QString prva = linija(), druga = linija();
    // The first discount of the day makes the record, the next one writes into it.
    EXPECT_TRUE(funkcije::GenerirajZapisnikOOdobrenomPopustu(*kasa, prva))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(funkcije::GenerirajZapisnikOOdobrenomPopustu(*kasa, druga))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(skalar(vlasnik(),
                     "SELECT count(DISTINCT z.ID) || ' ' || count(*) || ' ' || "
                     "sum(s.ProdajniIznosSPDVom)::numeric(10, 2) FROM FakturiranjeStavke s JOIN "
                     "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
                         kljuc(zapisnik) + " AND s.IzlazniDokumentID IN (" + kljuc(prva) + ", " +
                         kljuc(druga) + ")"),
              "1 2 -2.00");
}

// A user who works only in modules that never write sales and stock documents (payroll here)
// writes none of them; with the till's right beside it he is held as a cashier, and the right of
// a module that works on them (sales) frees him.
TEST_F(KnjigeUBazi, AUserOfAnotherModuleAloneWritesNoSalesDocument) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    postest::Blagajna b{vlasnik()};
    prodajeIzJedinice(b);
    const QString vrstaRacuna =
        skalar(vlasnik(), "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun R1 place') RETURNING ID");
    const QString racun = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaRacuna,
                                                             QDateTime(b.datum, QTime(9, 0)));
    const QString dokumentDana =
        funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, b.dok, QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(racun.isEmpty());
    ASSERT_FALSE(dokumentDana.isEmpty());
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(drugiIme());
    auto referent = veza(drugiIme());
    const QString racunSmjena = "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(racun);
    const QString danSmjena =
        "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(dokumentDana);
    const QString noviRacun =
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
        "Datum) VALUES (" +
        postest::g(b.ro) + ", " + kljuc(vrstaRacuna) + ", localtimestamp)";
    const QString novaStavka =
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" + kljuc(racun) +
        ", 1, 1)";
    const QString brisanje = "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(racun);
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        a.PostaviPravoModula(uid, QStringLiteral("Plaće"), QString::fromLatin1(pravo), true);
    const auto vrati = qScopeGuard([&] {
        for (const char* modul : {"Plaće", "POS blagajna", "Prodaja"})
            for (const QString& pravo : admin::OperacijeModula())
                a.PostaviPravoModula(uid, QString::fromUtf8(modul), pravo, false);
    });
    const struct {
        const char* sto;
        const char* modul;
        QString zaDokument, zaDan, zaNovi, zaStavku, zaBrisanje;
    } koraci[] = {
        {"payroll alone", nullptr, "42501", "42501", "42501", "42501", "42501"},
        {"payroll and the till", "POS blagajna", "42501", "", "42501", "42501", "42501"},
        {"payroll, the till and sales", "Prodaja", "", "", "", "", ""},
    };
    for (const auto& k : koraci) {
        SCOPED_TRACE(k.sto);
        if (k.modul)
            for (const QString& pravo : admin::OperacijeModula())
                a.PostaviPravoModula(uid, QString::fromUtf8(k.modul), pravo, true);
        EXPECT_EQ(stanje(*referent, racunSmjena), k.zaDokument);
        EXPECT_EQ(stanje(*referent, danSmjena), k.zaDan);
        EXPECT_EQ(stanje(*referent, noviRacun + "; SET CONSTRAINTS ALL IMMEDIATE"), k.zaNovi);
        EXPECT_EQ(stanje(*referent, novaStavka), k.zaStavku);
        EXPECT_EQ(stanje(*referent, brisanje), k.zaBrisanje);
    }
}

// The recalculation selects the invoice's line once its kind is of the class "Računi" and the
// line sells a goods item the unit's valid sales list prices: 7.00 with no tax and no rebate.
// The goods item the line sells.
QString robaNaCjeniku(const postest::Blagajna& b, const QString& vrstaRacuna, const QString& stavka) {
    const QString klasa =
        skalar(vlasnik(), "WITH n AS (INSERT INTO FakturiranjeKlaseDokumenata (Naziv) SELECT 'Računi' WHERE "
                          "NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi') "
                          "RETURNING ID) SELECT ID FROM n UNION ALL SELECT ID FROM "
                          "FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi' LIMIT 1");
    vlasnik().Execute("UPDATE FakturiranjeDokumenti SET KlasaID = " + kljuc(klasa) +
                      " WHERE ID = " + kljuc(vrstaRacuna));
    const QString valuta = skalar(vlasnik(), "INSERT INTO Valute (Naziv) VALUES ('Euro') RETURNING ID");
    vlasnik().Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + kljuc(valuta) +
                      ", '2000-01-01', '2099-12-31')");
    const QString roba =
        skalar(vlasnik(), "INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES "
                          "('Kava bez poreza', " +
                              postest::g(b.pdv[0]) + ") RETURNING ID");
    const QString cjenik =
        skalar(vlasnik(), "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                          "PoslovnaJedinicaID, ValutaID, Vazeci) VALUES (" +
                              postest::g(b.ro) + ", " + postest::g(b.pj) + ", " + kljuc(valuta) +
                              ", 1) RETURNING ID");
    vlasnik().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, "
                      "Cijena, CijenaSPDV, Rabat) VALUES (" +
                      kljuc(cjenik) + ", " + kljuc(roba) + ", 1, 7, 7, 0)");
    vlasnik().Execute("UPDATE FakturiranjeStavke SET RobaID = " + kljuc(roba) +
                      ", PorezNaDodanuVrijednostID = " + postest::g(b.pdv[0]) +
                      ", PorezNaDodanuVrijednostPosto = 0 WHERE ID = " + kljuc(stavka));
    return roba;
}

// What a write leaves in the stamps of the row it changes: the login and whether the time is the
// transaction's, or the SQLSTATE it ended with (rolled back after it).
QString zigovi(ado::TADOConnection& c, const QString& sql, const QString& tablica, const QString& id) {
    c.BeginTrans();
    QString s;
    try {
        c.Execute(sql);
        s = skalar(c, "SELECT UpdateUser::text || ' ' || (UpdateTime = localtimestamp)::text "
                      "FROM " +
                          tablica + " WHERE ID = " + kljuc(id));
    } catch (const ado::EDatabaseError& e) {
        s = e.sqlState();
    }
    c.RollbackTrans();
    return s;
}

// A login the users screen has made and given no right to write in a documents module (none at
// all, only a general right, or only the rights to open and look at sales or stock) writes no
// sales or stock document over a plain connection: no header, line or stock document made,
// changed or deleted; a write right of such a module lets him write them all.
TEST_F(KnjigeUBazi, ALoginWithNoModuleRightWritesNoSalesOrStockDocument) {
    postest::Blagajna b{vlasnik()};
    const QString vrstaRacuna = skalar(
        vlasnik(), "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun R1 bez prava') RETURNING ID");
    const QString vrstaPrimke = skalar(
        vlasnik(),
        "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primka bez prava', 1) RETURNING ID");
    const QString racun = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaRacuna,
                                                             QDateTime(b.datum, QTime(9, 0)));
    const QString primka = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaPrimke,
                                                              QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(racun.isEmpty());
    ASSERT_FALSE(primka.isEmpty());
    const QString ime = "bezprava_" + QString::number(QCoreApplication::applicationPid());
    admin::AdministracijaKorisnika a(vlasnik());
    {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("DROP ROLE IF EXISTS \"" + ime + "\"");
    }
    const int uid = a.DodajKorisnika(ime, kLozinka);
    ASSERT_GT(uid, 0);
    auto korisnikBezPrava = veza(ime);
    const auto pravaProdaje = [&](bool ukljuceno) {
        for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QString::fromLatin1(pravo), ukljuceno);
    };
    // The line the cases change and delete, written by him while he holds the sales rights.
    pravaProdaje(true);
    const QString stavka =
        skalar(*korisnikBezPrava, "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) "
                                  "VALUES (" +
                                      kljuc(racun) + ", 1, 2) RETURNING ID");
    pravaProdaje(false);
    const auto noviDokument = [&](const QString& vrsta) {
        return "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum) VALUES (" +
               postest::g(b.ro) + ", " + postest::g(b.pj) + ", " + kljuc(vrsta) +
               ", localtimestamp); SET CONSTRAINTS ALL IMMEDIATE";
    };
    const struct {
        const char* sto;
        QString sql;
    } slucajevi[] = {
        {"a new sales header", noviDokument(vrstaRacuna)},
        {"a sales header changed",
         "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(racun)},
        {"a sales header deleted", "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(racun)},
        {"a new line", "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" +
                           kljuc(racun) + ", 2, 1)"},
        {"a line changed", "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 200 WHERE ID = " + kljuc(stavka)},
        {"a line deleted", "DELETE FROM FakturiranjeStavke WHERE ID = " + kljuc(stavka)},
        {"a new stock document", noviDokument(vrstaPrimke)},
        {"a stock document changed",
         "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(primka)},
        {"a stock document deleted", "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(primka)},
    };
    // Each state starts from no right at all; the modules' rights are set as the users screen sets them.
    const QString skladiste = QStringLiteral("Skladišno poslovanje");
    vlasnik().Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT " + rtl::QuotedStr(skladiste) +
                      ", 'Skladište' WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = " +
                      rtl::QuotedStr(skladiste) + ")");
    const auto bezIcega = [&] {
        for (const QString& modul : {QStringLiteral("Prodaja"), skladiste})
            for (const QString& pravo : admin::OperacijeModula())
                a.PostaviPravoModula(uid, modul, pravo, false);
        a.PostaviPravo(uid, QStringLiteral("Postavke"), false);
    };
    const auto vrati = qScopeGuard(bezIcega);
    const auto prava = [&](std::vector<std::pair<QString, const char*>> popis) {
        return [&, popis] {
            for (const auto& [modul, pravo] : popis)
                a.PostaviPravoModula(uid, modul, QString::fromLatin1(pravo), true);
        };
    };
    const QString prodaja = QStringLiteral("Prodaja");
    const struct {
        const char* sto;
        std::function<void()> prava;
        QString ocekivano;
    } koraci[] = {
        {"no right at all", [] {}, "42501"},
        {"a general right only", [&] { a.PostaviPravo(uid, QStringLiteral("Postavke"), true); }, "42501"},
        {"sales opened only", prava({{prodaja, "Pristup"}}), "42501"},
        {"sales looked at only", prava({{prodaja, "Pregled"}}), "42501"},
        {"sales opened and looked at, stock looked at",
         prava({{prodaja, "Pristup"}, {prodaja, "Pregled"}, {skladiste, "Pregled"}}), "42501"},
        {"stock looked at only", prava({{skladiste, "Pregled"}}), "42501"},
        {"the sales module's write rights", [&] { pravaProdaje(true); }, ""},
        {"stock opened and added to", prava({{skladiste, "Pristup"}, {skladiste, "Dodavanje"}}), ""},
        {"sales opened and changed", prava({{prodaja, "Pristup"}, {prodaja, "Izmjena"}}), ""},
    };
    for (const auto& k : koraci) {
        SCOPED_TRACE(k.sto);
        bezIcega();
        k.prava();
        for (const auto& s : slucajevi)
            EXPECT_EQ(stanje(*korisnikBezPrava, s.sql), k.ocekivano) << s.sto;
    }
    // The two runs such a user starts from the sales screens with their own general rights (the
    // recalculation for corrected prices, the status control) write just what they change, and
    // only on their open path.
    bezIcega();
    prava({{prodaja, "Pristup"}, {prodaja, "Pregled"}})();
    for (const char* pravo : {"RobnoOmoguciPreracunZbogKorekcije", "Postavke", "KontrolaStatusaDokumenata"})
        a.PostaviPravo(uid, QString::fromLatin1(pravo), true);
    // The invoice's line on a goods item of the unit's valid sales list, for the recalculation.
    const QString roba = robaNaCjeniku(b, vrstaRacuna, stavka);
    // The recalculation opens its path for the transaction and for the documents it selects.
    const QString cijeliPreracun = "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije'); ";
    const QString preracun = cijeliPreracun +
                             "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije', ARRAY[" +
                             kljuc(racun) + "]::uuid[]); ";
    const QString status =
        "SELECT welmo_putevi.OtvoriPut('status_dokumenta', ARRAY[" + kljuc(racun) + "]::uuid[]); ";
    const QString zatvoren = "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM "
                             "StatusiKnjizenja WHERE Oznaka = "
                             "'Z') WHERE ID = " +
                             kljuc(racun);
    const Slucaj putevi[] = {
        // 2 pieces at the list's 7 with no tax, rebate or purpose: 14.
        {"a price and its amount, its path open",
         preracun +
             "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniIznos = 14 WHERE ID = " + kljuc(stavka),
         ""},
        // The recalculation writes 2 × 7.00 = 14.00, not a cent a piece more.
        {"a price and its amount a cent a piece off, its path open",
         preracun + "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniIznos = 14.02 WHERE ID = " +
             kljuc(stavka),
         "42501"},
        {"a price with the amount left as it was",
         preracun + "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7 WHERE ID = " + kljuc(stavka), "42501"},
        {"an amount that is not quantity × price",
         preracun + "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniIznos = 0.01 WHERE ID = " +
             kljuc(stavka),
         "42501"},
        {"a rebate per unit that is not the rebate % of the price",
         preracun +
             "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniRabatPosto = 10, "
             "IzlazniRabatCijena = 5, IzlazniRabatIznos = 10, IzlazniIznos = 12.6 WHERE ID = " +
             kljuc(stavka),
         "42501"},
        // 10 % of 7 is 0.70 a piece, 1.40 for two; 2 × 7 × 0.9 = 12.60: it hangs together, but the
        // list gives no rebate.
        {"a rebate that hangs together, of no list",
         preracun +
             "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniRabatPosto = 10, "
             "IzlazniRabatCijena = 0.7, IzlazniRabatIznos = 1.4, IzlazniIznos = 12.6 WHERE ID = " +
             kljuc(stavka),
         "42501"},
        // 2 × 0.01 = 0.02: a price and amount that hang together, of no list.
        {"a cent a piece",
         preracun + "UPDATE FakturiranjeStavke SET IzlaznaCijena = 0.01, IzlazniIznos = 0.02 WHERE ID = " +
             kljuc(stavka),
         "42501"},
        {"a tax rate of no goods item",
         preracun +
             "UPDATE FakturiranjeStavke SET PorezNaDodanuVrijednostPosto = 13 WHERE ID = " + kljuc(stavka),
         "42501"},
        // The line has no input quantity: its selling amounts are 0 whatever the price.
        {"a selling amount that is not the input quantity × its price",
         preracun +
             "UPDATE FakturiranjeStavke SET ProdajnaCijenaBezPDVa = 2, ProdajniIznosBezPDVa = 100 "
             "WHERE ID = " +
             kljuc(stavka),
         "42501"},
        // They hang together, but an invoice's line takes no selling prices of a receipt.
        {"selling prices with and without tax, no input quantity",
         preracun +
             "UPDATE FakturiranjeStavke SET ProdajnaCijenaBezPDVa = 2, ProdajniIznosBezPDVa = 0, "
             "ProdajnaCijenaSPDVom = 2, ProdajniIznosSPDVom = 0 WHERE ID = " +
             kljuc(stavka),
         "42501"},
        {"the price of a line whose document the path was not opened for",
         cijeliPreracun +
             "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniIznos = 14 WHERE ID = " + kljuc(stavka),
         "42501"},
        {"another user's name in the stamps (its insert stamps)",
         preracun +
             "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniIznos = 14, InsertUser = "
             "'upravitelj' WHERE ID = " +
             kljuc(stavka),
         "42501"},
        {"a price, no path", "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7 WHERE ID = " + kljuc(stavka),
         "42501"},
        {"a quantity on the prices' path",
         preracun + "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 9 WHERE ID = " + kljuc(stavka), "42501"},
        {"a new line on the prices' path",
         preracun + "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) VALUES (" + kljuc(racun) +
             ", 3)",
         "42501"},
        {"a line deleted on the prices' path",
         preracun + "DELETE FROM FakturiranjeStavke WHERE ID = " + kljuc(stavka), "42501"},
        {"a header's note on the prices' path",
         preracun + "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(racun), "42501"},
        {"a closing status on the status path", status + zatvoren, "42501"},
        {"the status, no path", zatvoren, "42501"},
        {"a header's note on the status path",
         status + "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(racun), "42501"},
        {"the status of another document on the status path",
         status +
             "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
             "WHERE Oznaka = 'Z') WHERE ID = " +
             kljuc(primka),
         "42501"},
    };
    provjeri(*korisnikBezPrava, putevi);
    // A change on either path carries the database's stamps: his login and the transaction's
    // time, whatever the write sends.
    const QString lazniZigovi = ", UpdateUser = 'upravitelj', UpdateTime = '2001-02-03 04:05' WHERE ID = ";
    EXPECT_EQ(zigovi(*korisnikBezPrava,
                     preracun + "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7, IzlazniIznos = 14" +
                         lazniZigovi + kljuc(stavka),
                     QStringLiteral("FakturiranjeStavke"), stavka),
              ime + " true");
    // The status cases below take the invoice's kind without its class again and the line without
    // its goods item, as they were made; the item and its list go, so the next fixture's taxes can.
    vlasnik().Execute("UPDATE FakturiranjeDokumenti SET KlasaID = NULL WHERE ID = " + kljuc(vrstaRacuna) +
                      "; UPDATE FakturiranjeStavke SET RobaID = NULL WHERE ID = " + kljuc(stavka) +
                      "; DELETE FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = " + kljuc(roba) +
                      "; DELETE FROM FakturiranjeRoba WHERE ID = " + kljuc(roba));
    // The status control clears a closed document's status; without a right of the sales module
    // (no document form to start either run from) neither path lets him write.
    framework::StatusiKnjizenja statusi(vlasnik());
    const QString ponisten =
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + kljuc(racun);
    statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QStringLiteral("Z"));
    const Slucaj ponistavanje[] = {
        {"the status cleared, no path (the closed document's own hold)", ponisten, "P0001"},
        {"the status cleared on its path", status + ponisten, ""},
    };
    provjeri(*korisnikBezPrava, ponistavanje);
    statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QStringLiteral("Z"));
    EXPECT_EQ(zigovi(*korisnikBezPrava,
                     status + "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL" + lazniZigovi +
                         kljuc(racun),
                     QStringLiteral("FakturiranjeZaglavlja"), racun),
              ime + " true");
    // Closed, the document no longer opens to the prices' path.
    EXPECT_EQ(skalar(*korisnikBezPrava, "SELECT CASE WHEN welmo_putevi.OtvoriPut('preracun_zbog_korekcije', "
                                        "ARRAY[" +
                                            kljuc(racun) + "]::uuid[]) THEN 'otvoren' ELSE 'drzan' END"),
              "drzan");
    // The status control's routine, run by him, leaves his login on the header.
    statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QString());
    vlasnik().Execute("UPDATE FakturiranjeZaglavlja SET UpdateUser = 'netko' WHERE ID = " + kljuc(racun));
    statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QStringLiteral("Z"));
    framework::StatusiKnjizenja(*korisnikBezPrava)
        .PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QString());
    EXPECT_EQ(skalar(vlasnik(),
                     "SELECT coalesce(s.Oznaka::text, '-') || ' ' || z.UpdateUser FROM "
                     "FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
                     "WHERE z.ID = " +
                         kljuc(racun)),
              "- " + ime);
    statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QStringLiteral("Z"));
    for (const QString& pravo : admin::OperacijeModula())
        a.PostaviPravoModula(uid, prodaja, pravo, false);
    const Slucaj bezModula[] = {
        {"a price on its path, no module right",
         preracun + "UPDATE FakturiranjeStavke SET IzlaznaCijena = 7 WHERE ID = " + kljuc(stavka), "42501"},
        {"the status cleared on its path, no module right", status + ponisten, "42501"},
    };
    provjeri(*korisnikBezPrava, bezModula);
    statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), racun, QString());
    for (const char* pravo : {"RobnoOmoguciPreracunZbogKorekcije", "Postavke", "KontrolaStatusaDokumenata"})
        a.PostaviPravo(uid, QString::fromLatin1(pravo), false);
    pravaProdaje(false);
    try {
        korisnikBezPrava->Execute("UPDATE FakturiranjeStavke SET IzlaznaKolicina = 200 WHERE ID = " +
                                  kljuc(stavka));
        ADD_FAILURE() << "the line was changed";
    } catch (const ado::EDatabaseError& e) {
        // Refused by the database's rights of the modules before the documents' own hold.
        EXPECT_EQ(e.sqlState(), QStringLiteral("42501")) << e.message().toStdString();
    }
    // Nothing of the refused writes stayed: the line still holds its 2 pieces, both documents are there.
    EXPECT_EQ(skalar(vlasnik(), "SELECT IzlaznaKolicina::numeric(10, 2) || ' ' || (SELECT count(*) FROM "
                                "FakturiranjeZaglavlja WHERE ID IN (" +
                                    kljuc(racun) + ", " + kljuc(primka) +
                                    ")) FROM FakturiranjeStavke WHERE ID = " + kljuc(stavka)),
              "2.00 2");
}

// A login made by KreirajKorisnika alone (no rights row, no module right), as an administrator
// makes one by hand over psql or the logins' script makes one on another server: the screens let
// him do nothing, and over a plain connection he writes no sales or stock document (header,
// line, line attribute: added, changed or deleted) nor any module's table; he reads as every
// program user does. The users screen's write right of sales then lets him write the documents.
TEST_F(KnjigeUBazi, ALoginMadeByKreirajKorisnikaAloneWritesNoDocumentNorModuleTable) {
    postest::Blagajna b{vlasnik()};
    const QString vrstaRacuna = skalar(
        vlasnik(), "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun R1 samo login') RETURNING ID");
    const QString racun = funkcije::DodajNumeriranoZaglavlje(vlasnik(), b.ro, b.pj, vrstaRacuna,
                                                             QDateTime(b.datum, QTime(9, 0)));
    ASSERT_FALSE(racun.isEmpty());
    const QString stavka = skalar(
        vlasnik(), "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" +
                       kljuc(racun) + ", 1, 2) RETURNING ID");
    const QString atribut =
        skalar(vlasnik(), "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, Opis, Kolicina) VALUES (" +
                              kljuc(stavka) + ", 'Boja', 1) RETURNING ID");
    const QString temeljnica = zaglavlje(korisnik(), QString::number(QDate::currentDate().year()) + "-03-04");
    const QString ime = "samologin_" + QString::number(QCoreApplication::applicationPid());
    auto login = testsupport::vezaNovogKorisnika(ime, kLozinka);
    // Neither a rights row nor a module right: what KreirajKorisnika leaves.
    ASSERT_EQ(skalar(vlasnik(), "SELECT (SELECT count(*) FROM Prava p JOIN sysusers u ON u.uid = p.UserID "
                                "WHERE u.login = " +
                                    rtl::QuotedStr(ime) +
                                    ") || ' ' || (SELECT count(*) FROM PravaModuli p JOIN sysusers u ON "
                                    "u.uid = p.UserID WHERE u.login = " +
                                    rtl::QuotedStr(ime) + ")"),
              "0 0");
    const QString noviRacun = "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                              "DokumentFakturiranjaID, Datum) VALUES (" +
                              postest::g(b.ro) + ", " + postest::g(b.pj) + ", " + kljuc(vrstaRacuna) +
                              ", localtimestamp); SET CONSTRAINTS ALL IMMEDIATE";
    const QString promjenaZaglavlja =
        "UPDATE FakturiranjeZaglavlja SET Napomena = 'X' WHERE ID = " + kljuc(racun);
    const Slucaj slucajevi[] = {
        {"a new sales header", noviRacun, "42501"},
        {"a sales header changed", promjenaZaglavlja, "42501"},
        {"a sales header deleted", "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(racun), "42501"},
        {"a new line",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" + kljuc(racun) +
             ", 2, 1)",
         "42501"},
        {"a line changed", "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 200 WHERE ID = " + kljuc(stavka),
         "42501"},
        {"a line deleted", "DELETE FROM FakturiranjeStavke WHERE ID = " + kljuc(stavka), "42501"},
        {"a new line attribute",
         "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, Opis) VALUES (" + kljuc(stavka) + ", 'Veličina')",
         "42501"},
        {"a line attribute changed",
         "UPDATE FakturiranjeStavkeAtributi SET Kolicina = 9 WHERE ID = " + kljuc(atribut), "42501"},
        {"a line attribute deleted", "DELETE FROM FakturiranjeStavkeAtributi WHERE ID = " + kljuc(atribut),
         "42501"},
        {"the company's OIB",
         "UPDATE RadneOrganizacije SET PorezniBroj = '12345678903' WHERE ID = " + postest::g(b.ro), "42501"},
        {"an article's price", "UPDATE FakturiranjeRoba SET Cijena = 0.01", "42501"},
        {"a new article", "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Ukradeno')", "42501"},
        {"a sales document kind renamed",
         "UPDATE FakturiranjeDokumenti SET Naziv = 'X' WHERE ID = " + kljuc(vrstaRacuna), "42501"},
        {"an account of the chart renamed",
         "UPDATE KontniPlan SET Naziv = 'Preimenovano' WHERE ID = " + kljuc(konto("1200")), "42501"},
        {"a voucher deleted", "DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(temeljnica), "42501"},
        {"a cash-desk document", "INSERT INTO BlagajnaZaglavlja (Datum) VALUES (now())", "42501"},
        {"reading the documents", "SELECT count(*) FROM FakturiranjeZaglavlja", ""},
        {"reading the lines", "SELECT count(*) FROM FakturiranjeStavke", ""},
    };
    provjeri(*login, slucajevi);
    // Nothing of the refused writes stayed: the line keeps its 2 pieces and its attribute, the
    // header its note.
    EXPECT_EQ(
        skalar(vlasnik(), "SELECT s.IzlaznaKolicina::numeric(10, 2) || ' ' || coalesce(z.Napomena, '-') "
                          "|| ' ' || (SELECT count(*) FROM FakturiranjeStavkeAtributi a WHERE a.StavkaID "
                          "= s.ID) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                          "s.ZaglavljeID WHERE s.ID = " +
                              kljuc(stavka)),
        "2.00 - 1");
    // The users screen gives him the write rights of sales: the documents are his to write.
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(ime);
    for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
        a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QString::fromLatin1(pravo), true);
    const Slucaj sPravom[] = {
        {"a new sales header, with the right", noviRacun, ""},
        {"a sales header changed, with the right", promjenaZaglavlja, ""},
        {"a line changed, with the right",
         "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 3 WHERE ID = " + kljuc(stavka), ""},
    };
    provjeri(*login, sPravom);
}

// The cashier's own day at the till goes on through the program's routines with every other
// module's tables held: the till started, a receipt rung up and issued into the day's sales
// document, the day closed.
TEST_F(KnjigeUBazi, TheCashierStillSellsAndClosesHisDay) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    // The administrator sets up the till and its goods; the cashier's workstation makes its own
    // tables at the till's start.
    postest::Blagajna b{vlasnik()};
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    prodajeIzJedinice(b);
    vlasnik().Execute(
        "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
        "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', "
        "t); END LOOP; END $$");
    auto kasa = veza(blagajnikIme());
    QStringList greske;
    ASSERT_TRUE(pos::prodaja::FormirajTempTablice(*kasa, b.t, pos::prodaja::VrstaEkrana::Novi, true, greske))
        << greske.join("\n").toStdString();
    kasa->Execute(
        "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena) "
        "VALUES (" +
        postest::g(b.pj) + ", " + postest::g(b.blagajna) + ", '" + b.datum.toString(Qt::ISODate) + "', 0)");
    // Two coffees, paid in cash.
    pos::prodaja::DodajTempZaglavlje(*kasa, 3, b.pozicija(1));
    pos::prodaja::UpisStavke upis(*kasa, b.t, b.uvjeti(), 1);
    upis.DodajStavku(kava, 2, std::nullopt, b.datum);
    pos::prodaja::ZakljucakProdaje(*kasa, b.t, 1).SpremiUkupanIznos();
    kasa->Execute(
        "UPDATE " + b.t.Zaglavlja +
        " SET Gotovina = 3.20, Kartice = 0, Uplata = 0, Cekovi = 0, IznosNaDokument = 0, Kredit = 0, "
        "Ostalo = 0, Odgoda = 0, FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) "
        "WHERE Pozicija = 1");
    pos::naplata::ZahtjevIzdavanja z;
    z.tablice = b.t;
    z.pozicija = 1;
    const pos::naplata::IshodIzdavanja ishod = pos::naplata::IzdavanjeRacuna(*kasa).UpisiZaglavljaStavke(z);
    ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();
    pos::zakljucak::UvjetiSalda u;
    u.RadnaOrganizacijaID = b.ro;
    u.PoslovnaJedinicaID = b.pj;
    u.BlagajnaID = b.blagajna;
    u.Datum = b.datum;
    ASSERT_EQ(pos::zakljucak::ZakljucakBlagajne(*kasa).Zakljuci(u, false),
              pos::zakljucak::IshodZakljucka::Zakljucen);
    // The day's sales document holds the receipt's 3,20 in cash and is closed.
    EXPECT_EQ(
        skalar(vlasnik(), "SELECT s.Oznaka || ' ' || z.Gotovina::numeric(10, 2) FROM FakturiranjeZaglavlja z "
                          "JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = " +
                              kljuc(ishod.FakturiranjeZaglavljeID)),
        "Z 3.20");
}

// The rights routines keep the group roles in step: a module's right writes its tables while the
// user has it, the right to important master data writes the entities, and a right taken away
// (or the user's rights deleted) takes the writes with it.
TEST_F(KnjigeUBazi, TheWritesFollowTheRightsTheUsersScreenGives) {
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(drugiIme());
    auto referent = veza(drugiIme());
    const QString konto1200 = kljuc(konto("1200"));
    const QString racun = "UPDATE KontniPlan SET Naziv = Naziv WHERE ID = " + konto1200;
    const QString tvrtka = "UPDATE RadneOrganizacije SET Naziv = Naziv WHERE ID = " + kljuc(subjekt().ro);
    EXPECT_EQ(stanje(*referent, racun), "42501");
    a.PostaviPravoModula(uid, QStringLiteral("Financijsko knjigovodstvo"), QStringLiteral("Izmjena"), true);
    EXPECT_EQ(stanje(*referent, racun), "");
    EXPECT_EQ(stanje(*referent, "DELETE FROM KontniPlan WHERE ID = " + konto1200), "42501")
        << "Izmjena does not delete";
    EXPECT_EQ(stanje(*referent, tvrtka), "42501");
    a.PostaviPravo(uid, QStringLiteral("VazniMaticniIFiskalniPodaci"), true);
    EXPECT_EQ(stanje(*referent, tvrtka), "");
    a.PostaviPravoModula(uid, QStringLiteral("Financijsko knjigovodstvo"), QStringLiteral("Izmjena"), false);
    a.PostaviPravo(uid, QStringLiteral("VazniMaticniIFiskalniPodaci"), false);
    EXPECT_EQ(stanje(*referent, racun), "42501");
    EXPECT_EQ(stanje(*referent, tvrtka), "42501");
    // The owner gives no one a role of another database, nor a role that is no right's.
    EXPECT_EQ(stanje(vlasnik(), "SELECT welmo_uprava.ulogamodula('welmo_m_1_" + QString(32, 'a') + "_d', '" +
                                    drugiIme() + "', true)"),
              "42501");
    EXPECT_EQ(
        stanje(vlasnik(), "SELECT welmo_uprava.ulogamodula('welmo_program', '" + drugiIme() + "', true)"),
        "42501");
}

// A closed voucher becomes cancelled only by its storno, written in the same transaction; a
// cancelled one is then held as a closed one.
TEST_F(KnjigeUBazi, AClosedVoucherIsCancelledOnlyByItsStorno) {
    const QString godina = QString::number(QDate::currentDate().year());
    const QString t = zaglavlje(korisnik(), godina + "-04-10");
    stavka(korisnik(), t, 1, "1200", "100", "0");
    stavka(korisnik(), t, 2, "1000", "0", "100");
    ledger::knjizenje::NaredbeTemeljnice n{korisnik(), knjigovodja()};
    ASSERT_EQ(n.Zakljuci(t).poruka, "");
    const QString statusS = "(SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'S')";
    const QString statusZ = "(SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'Z')";
    const QString uS = "UPDATE FinancijskoZaglavlja SET StatusID = " + statusS + " WHERE ID = " + kljuc(t);
    // The status alone, and a storno-looking voucher that does not take the items back.
    EXPECT_EQ(stanje(korisnik(), uS), "42501");
    const QString lazni =
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
        "Broj) VALUES (" +
        kljuc(subjekt().ro) + ", " + kljuc(subjekt().dokument) + ", '" + godina +
        "-04-11', 900) RETURNING ID";
    korisnik().BeginTrans();
    const QString l = skalar(korisnik(), lazni);
    stavka(korisnik(), l, 1, "1200", "-1", "0");
    QString odgovor;
    try {
        korisnik().Execute(uS);
    } catch (const ado::EDatabaseError& e) {
        odgovor = e.sqlState();
    }
    korisnik().RollbackTrans();
    EXPECT_EQ(odgovor, "42501");
    // The journal's storno.
    const QString storno = n.Storniraj(t, QDate(QDate::currentDate().year(), 4, 12)).ID;
    ASSERT_FALSE(storno.isEmpty());
    EXPECT_EQ(
        skalar(korisnik(), "SELECT s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = "
                           "z.StatusID WHERE z.ID = " +
                               kljuc(t)),
        "S");
    // Cancelled, it is held: its items, its number, its deletion, and closed again.
    EXPECT_EQ(stanje(korisnik(), "UPDATE FinancijskoStavke SET Dugovni = 90 WHERE ZaglavljeID = " + kljuc(t) +
                                     " AND Dugovni = 100"),
              "P0001");
    EXPECT_EQ(stanje(korisnik(), "UPDATE FinancijskoZaglavlja SET Broj = 901 WHERE ID = " + kljuc(t)),
              "P0001");
    EXPECT_EQ(stanje(korisnik(), "DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(t)), "P0001");
    EXPECT_EQ(stanje(korisnik(),
                     "UPDATE FinancijskoZaglavlja SET StatusID = " + statusZ + " WHERE ID = " + kljuc(t)),
              "42501");
}

// The storno that let a closed voucher be cancelled stays to the commit: written, the source
// cancelled and the storno deleted again in one transaction, the commit is refused.
TEST_F(KnjigeUBazi, AStornoDeletedInItsOwnTransactionDoesNotLeaveTheVoucherCancelled) {
    const QString godina = QString::number(QDate::currentDate().year());
    const QString t = zaglavlje(korisnik(), godina + "-07-10");
    stavka(korisnik(), t, 1, "1200", "100", "0");
    stavka(korisnik(), t, 2, "1000", "0", "100");
    ledger::knjizenje::NaredbeTemeljnice n{korisnik(), knjigovodja()};
    ASSERT_EQ(n.Zakljuci(t).poruka, "");
    const auto oznaka = [&] {
        return skalar(vlasnik(), "SELECT s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON "
                                 "s.ID = z.StatusID WHERE z.ID = " +
                                     kljuc(t));
    };
    QString odgovor;
    korisnik().BeginTrans();
    try {
        const QString l = skalar(korisnik(), "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, "
                                             "DokumentKnjizenjaID, Datum, Broj) VALUES (" +
                                                 kljuc(subjekt().ro) + ", " + kljuc(subjekt().dokument) +
                                                 ", '" + godina + "-07-11', 950) RETURNING ID");
        stavka(korisnik(), l, 1, "1200", "-100", "0");
        stavka(korisnik(), l, 2, "1000", "0", "-100");
        korisnik().Execute("UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi "
                           "WHERE Oznaka = 'S') WHERE ID = " +
                           kljuc(t));
        korisnik().Execute("DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(l));
        korisnik().Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(l));
        korisnik().CommitTrans();
    } catch (const ado::EDatabaseError& e) {
        odgovor = e.sqlState();
        if (korisnik().InTransaction())
            korisnik().RollbackTrans();
    }
    EXPECT_EQ(odgovor, "42501");
    EXPECT_EQ(oznaka(), "Z");
    // The journal's storno, kept, still cancels it.
    ASSERT_FALSE(n.Storniraj(t, QDate(QDate::currentDate().year(), 7, 12)).ID.isEmpty());
    EXPECT_EQ(oznaka(), "S");
}

// The status menu's refusals are the journal's messages and write nothing: an unbalanced voucher
// (100,00 against 90,00) is not closed, and a voucher cancelled once gets no second storno.
TEST_F(KnjigeUBazi, TheStatusMenuRefusesAnUnbalancedCloseAndASecondStorno) {
    const int godina = QDate::currentDate().year();
    const QString t = zaglavlje(korisnik(), QString::number(godina) + "-06-10");
    stavka(korisnik(), t, 1, "1200", "100", "0");
    stavka(korisnik(), t, 2, "1000", "0", "90");
    const auto oznaka = [&] {
        return skalar(korisnik(), "SELECT COALESCE(s.Oznaka, '') FROM FinancijskoZaglavlja z LEFT JOIN "
                                  "FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = " +
                                      kljuc(t));
    };
    const auto temeljnica = [&] {
        return skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " +
                                      kljuc(subjekt().dokument));
    };
    ledger::knjizenje::NaredbeTemeljnice n{korisnik(), knjigovodja()};
    EXPECT_EQ(n.Zakljuci(t).poruka, "Temeljnica nije uparena.");
    EXPECT_EQ(oznaka(), "");
    const ledger::knjizenje::NovaTemeljnica storno = n.Storniraj(t, QDate(godina, 6, 12));
    ASSERT_FALSE(storno.ID.isEmpty());
    EXPECT_EQ(storno.odbijanje.poruka, "");
    EXPECT_EQ(oznaka(), "S");
    const QString prije = temeljnica();
    const ledger::knjizenje::NovaTemeljnica drugi = n.Storniraj(t, QDate(godina, 6, 13));
    EXPECT_EQ(drugi.ID, "");
    EXPECT_EQ(drugi.odbijanje.poruka,
              "Temeljnica nije stornirana jer joj je u međuvremenu promijenjen status.");
    EXPECT_EQ(temeljnica(), prije);
}

// A VAT-book row numbered for the tax administration keeps its number, item and book and is not
// deleted; an unnumbered one is deleted, and the numbered one's amounts stay the book dialog's.
TEST_F(KnjigeUBazi, ANumberedVatBookRowIsHeld) {
    const QString godina = QString::number(QDate::currentDate().year());
    const QString t = zaglavlje(korisnik(), godina + "-05-03");
    const QString s = stavka(korisnik(), t, 1, "1200", "125", "0");
    korisnik().Execute(
        "INSERT INTO FinancijskoURA (StavkaID, UkupniIznos, Osnovica25, Pretporez25MSO) VALUES (" + kljuc(s) +
        ", 125, 100, 25)");
    const QString red = " WHERE StavkaID = " + kljuc(s);
    EXPECT_EQ(stanje(korisnik(), "DELETE FROM FinancijskoURA" + red), "");
    korisnik().Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 17" + red);
    EXPECT_EQ(stanje(korisnik(), "UPDATE FinancijskoURA SET RbrKnjigeURA = NULL" + red), "P0001");
    EXPECT_EQ(stanje(korisnik(), "UPDATE FinancijskoURA SET RbrKnjigeURA = 1" + red), "P0001");
    EXPECT_EQ(stanje(korisnik(), "UPDATE FinancijskoURA SET StavkaID = NULL" + red), "P0001");
    EXPECT_EQ(stanje(korisnik(), "DELETE FROM FinancijskoURA" + red), "P0001");
    EXPECT_EQ(stanje(korisnik(), "UPDATE FinancijskoURA SET Osnovica25 = 100" + red), "");
    EXPECT_EQ(skalar(vlasnik(),
                     "SELECT RbrKnjigeURA || ':' || Osnovica25::numeric(10, 2) FROM FinancijskoURA" + red),
              "17:100.00");
}

// A produced VAT return is recorded only by the ledger's bookkeeper (the ledger's "Izmjena"), as
// the return's screen does after "Prikaži": neither the cashier nor a clerk without the ledger
// freezes a period's book rows. Once recorded, no book row is added to the period, while the next
// month still takes its rows.
TEST_F(KnjigeUBazi, AVatReturnIsRecordedByTheBookkeeperAndItsPeriodTakesNoNewRows) {
    const QString godina = QString::number(QDate::currentDate().year());
    const QDate od(QDate::currentDate().year(), 11, 1), do_(QDate::currentDate().year(), 11, 30);
    const QString zapis = "SELECT ZapisiObrazacPDV('Financijsko', " + kljuc(subjekt().ro) + ", '" +
                          od.toString(Qt::ISODate) + "', '" + do_.toString(Qt::ISODate) + "')";
    const QString zapisano =
        "SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + kljuc(subjekt().ro) +
        " AND DatumOd = '" + od.toString(Qt::ISODate) + "'";
    auto blagajnik = veza(blagajnikIme());
    auto referent = veza(drugiIme());
    EXPECT_EQ(stanje(*blagajnik, zapis), "42501");
    EXPECT_EQ(stanje(*referent, zapis), "42501");
    admin::AdministracijaKorisnika a(vlasnik());
    const int uid = a.UidKorisnika(drugiIme());
    a.PostaviPravoModula(uid, QStringLiteral("Financijsko knjigovodstvo"), QStringLiteral("Izmjena"), true);
    EXPECT_EQ(stanje(*referent, zapis), "") << "the users screen gave him the ledger";
    a.PostaviPravoModula(uid, QStringLiteral("Financijsko knjigovodstvo"), QStringLiteral("Izmjena"), false);
    EXPECT_EQ(skalar(vlasnik(), zapisano), "0");

    const QString studeni =
        stavka(korisnik(), zaglavlje(korisnik(), godina + "-11-14"), 1, "1200", "125", "0");
    const QString prosinac =
        stavka(korisnik(), zaglavlje(korisnik(), godina + "-12-01"), 1, "1200", "125", "0");
    const auto redURA = [](const QString& s) {
        return "INSERT INTO FinancijskoURA (StavkaID, UkupniIznos, Osnovica25, Pretporez25MSO) VALUES (" +
               kljuc(s) + ", 125, 100, 25)";
    };
    tax::ZapisiPredaniObrazacPDV(korisnik(), QStringLiteral("Financijsko"), subjekt().ro, od, do_);
    EXPECT_EQ(skalar(vlasnik(), zapisano), "1");
    EXPECT_EQ(stanje(korisnik(), redURA(studeni)), "P0001");
    EXPECT_EQ(stanje(korisnik(), "INSERT INTO FinancijskoIRA (StavkaID) VALUES (" + kljuc(studeni) + ")"),
              "P0001");
    EXPECT_EQ(stanje(korisnik(), redURA(prosinac)), "");
    vlasnik().Execute("DELETE FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + kljuc(subjekt().ro));
}

// The posting period is the administrator's (or a user's with the settings right): the user it
// limits neither widens it, nor adds a second row before it, nor deletes it.
TEST_F(KnjigeUBazi, ThePostingPeriodIsSetOnlyWithTheSettingsRight) {
    admin::AdministracijaKorisnika a(vlasnik());
    const QString uid = QString::number(a.UidKorisnika(drugiIme()));
    // He works in the general ledger (its access, as the users screen gives it), so his settings
    // row is his to keep.
    const QString financijsko = QStringLiteral("Financijsko knjigovodstvo");
    a.PostaviPravoModula(uid.toInt(), financijsko, QStringLiteral("Pristup"), true);
    const auto bezPristupa = qScopeGuard(
        [&] { a.PostaviPravoModula(uid.toInt(), financijsko, QStringLiteral("Pristup"), false); });
    auto referent = veza(drugiIme());
    testsupport::postaviRazdobljeKnjizenja(*referent, "2026-01-01", "2026-12-31");
    const QString mojRed = " WHERE UserID = " + uid;
    const struct {
        const char* sto;
        QString sql;
    } napadi[] = {
        {"widened", "UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '1999-01-01'" + mojRed},
        {"its end removed", "UPDATE FinancijskoPostavke SET KnjizenjeDoDatuma = NULL" + mojRed},
        {"a second row of 1999",
         "INSERT INTO FinancijskoPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
         "VALUES (" +
             uid + ", '1999-01-01', '2099-12-31')"},
        {"a second row of the year", "INSERT INTO FinancijskoPostavke (UserID) VALUES (" + uid + ")"},
        {"the row deleted", "DELETE FROM FinancijskoPostavke" + mojRed},
        {"the other ledgers' period", "INSERT INTO NeprofitnoPostavke (UserID, KnjizenjeOdDatuma, "
                                      "KnjizenjeDoDatuma) VALUES (" +
                                          uid + ", '1999-01-01', '2099-12-31')"},
    };
    for (const auto& n : napadi)
        EXPECT_EQ(stanje(*referent, n.sql), "42501") << n.sto;
    // Other settings of his row stay his.
    EXPECT_EQ(stanje(*referent, "UPDATE FinancijskoPostavke SET PrikazOdDatuma = '2020-01-01'" + mojRed), "");
    // With the settings right, given on the users screen, he sets it.
    a.PostaviPravo(uid.toInt(), QStringLiteral("Postavke"), true);
    EXPECT_EQ(stanje(*referent, "UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '1999-01-01'" + mojRed),
              "");
    a.PostaviPravo(uid.toInt(), QStringLiteral("Postavke"), false);
}

// A voucher number is unique per entity, document kind and year, whoever writes it, an empty kind
// included.
TEST_F(KnjigeUBazi, AVoucherNumberIsUniquePerEntityKindAndYear) {
    const int godina = QDate::currentDate().year();
    const QString t = zaglavlje(korisnik(), QString::number(godina) + "-06-01");
    const QString broj = skalar(korisnik(), "SELECT Broj FROM FinancijskoZaglavlja WHERE ID = " + kljuc(t));
    const auto nova = [&](int g) {
        return "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
               "VALUES (" +
               kljuc(subjekt().ro) + ", " + kljuc(subjekt().dokument) + ", '" + QString::number(g) +
               "-06-02', " + broj + ")";
    };
    EXPECT_EQ(stanje(korisnik(), nova(godina)), "23505");
    EXPECT_EQ(stanje(vlasnik(), nova(godina)), "23505");
    EXPECT_EQ(stanje(korisnik(), nova(godina - 1)), "");
    // Vouchers with no kind share one numbering too: two of the same number and year are refused,
    // one beside the kind's voucher of that number goes in, and so do two of different numbers.
    const auto bezVrste = [&](const QString& drugiBroj) {
        const QString red = "(" + kljuc(subjekt().ro) + ", '" + QString::number(godina) + "-06-03', ";
        return "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Datum, Broj) VALUES " + red + broj +
               "), " + red + drugiBroj + ")";
    };
    EXPECT_EQ(stanje(korisnik(), bezVrste(broj)), "23505");
    EXPECT_EQ(stanje(vlasnik(), bezVrste(broj)), "23505");
    EXPECT_EQ(stanje(korisnik(), bezVrste(QString::number(broj.toInt() + 1))), "");
}

} // namespace
