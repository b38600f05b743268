// Partner limits, turnover, the watched account and open general-ledger items, on the test database.
#include "funkcije/OtvoreneStavke.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Works through partner credit terms, turnover, the watched account and open ledger items by
// inserting small sets of rows and comparing what the routines answer with hand-worked amounts.
// SetUp runs before each test: it grants the rights, empties the ledger, invoice and sales-terms
// tables and makes an organisation, two partners, two accounts and a voucher kind, whose IDs the
// helpers then use. The ledger test builds its data through stavka, veza and dospijece in that
// order, because links and due dates refer to item IDs. Results come back in one array reused from
// call to call, and red turns a row into a single comparable text.
class OtvoreneStavke : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QString ro, alfa, beta, k1200, k2200, ira;

    // The result is in upper case with braces, the form the routines under test are given and also
    // return as PoslovniPartnerID, so IDs can be compared as plain text.
    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }

    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
    }
    // Cuts the 36 characters between the braces and puts them in SQL quotes. It expects the braced
    // form from id(); an ID without braces would lose its first character.
    static QString g(const QString& id) { return "'" + id.mid(1, 36) + "'"; }
    // An account number is once in the chart: every test of the suite takes the same row, the
    // shipped one where the chart ships (the chart is the administrator's).
    QString konto(const QString& broj, const QString& naziv) {
        // The final SELECT works on the snapshot taken before the INSERT, so it does not see a row
        // the same statement adds. A new account therefore comes from n and an existing one from
        // the table, and either way one ID is returned.
        return idAdministratora(
            "WITH n AS (INSERT INTO KontniPlan (Konto, Naziv) SELECT '" + broj + "', '" + naziv +
            "' WHERE NOT EXISTS (SELECT 1 FROM KontniPlan WHERE Konto = '" + broj +
            "') RETURNING ID) SELECT ID FROM n UNION ALL SELECT ID FROM KontniPlan WHERE Konto = '" + broj +
            "' LIMIT 1");
    }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The bookkeeper who posts the vouchers and links their items, in the years he works in.
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Dodavanje");
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Izmjena");
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Brisanje");
        testsupport::postaviRazdobljeKnjizenja(conn);
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Links, due dates and items go before the headers, so rows that refer to others are
        // removed first. The exact row counts expected below rely on an empty ledger.
        conn.Execute("DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoIRA; DELETE FROM FinancijskoURA;"
                     " DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja");
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "PoslovniPartneriUvjetiProdaje");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        // The partners are inserted anew for each test and used by ID, so an older partner with
        // the same name does not matter.
        alfa = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Alfa') RETURNING ID");
        beta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Beta') RETURNING ID");
        k1200 = konto("1200", "Kupci u zemlji");
        k2200 = konto("2200", "Dobavljači u zemlji");
        // The voucher kind and its type are the administrator's code lists.
        const QString tip = idAdministratora(
            "INSERT INTO TipoviDokumenataKnjizenja (Naziv) VALUES ('Izlazni računi') RETURNING ID");
        ira = idAdministratora(
            "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, TipDokumentaKnjizenjaID) VALUES ('IRA', " +
            g(tip) + ") RETURNING ID");
    }
    // One item of a new ledger header.
    QString stavka(const QString& partner, const QString& konto, const QString& datum, int broj,
                   const QString& d, const QString& p, const QString& dOtv, const QString& pOtv) {
        // Each item gets a header of its own, because the posting date and document number are
        // stored there. The ID returned is the item's, which veza and dospijece need. Amounts are
        // passed as SQL text, so a value such as 80.005 reaches the server without passing through
        // a double.
        const QString z =
            id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
               "Broj) VALUES (" +
               g(ro) + ", " + g(ira) + ", '" + datum + "', " + QString::number(broj) + ") RETURNING ID");
        return id(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, PoslovniPartnerID, KontoID, Dugovni, Potrazni, "
            "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
            g(z) + ", " + g(partner) + ", " + g(konto) + ", " + d + ", " + p + ", " + dOtv + ", " + pOtv +
            ") RETURNING ID");
    }
    // Only Iznos1 varies, Iznos2 being fixed at 0. The order of a and b is free: the test below
    // links invoice to payment and payment to invoice.
    void veza(const QString& a, const QString& b, const QString& iznos1, const QString& iks = "0") {
        conn.Execute("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                     g(a) + ", " + g(b) + ", " + iznos1 + ", 0, " + iks + ")");
    }
    // An item without such a row has no due date, and its DatumValute is expected to be empty.
    void dospijece(const QString& s, const QString& datum) {
        conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumValute) VALUES (" + g(s) + ", '" + datum +
                     "')");
    }
    // Amounts are written with four decimals, so a rounding difference shows in the text. The
    // partner ID and the document count are left out and have to be checked on their own.
    static QString red(const recFinOtvoreneStavke& r) {
        return QStringList{r.KontoBrojNaziv,
                           r.DatumKnjizenja,
                           r.DatumValute,
                           r.NazivDokumenta,
                           QString::number(r.BrojDokumenta),
                           r.IznosDugovni.toSqlString(),
                           r.IznosPotrazni.toSqlString(),
                           r.IznosDugovniOtvoren.toSqlString(),
                           r.IznosPotrazniOtvoren.toSqlString()}
            .join('|');
    }
};

} // namespace

TEST_F(OtvoreneStavke, LimitsTurnoverAndWatchedAccount) {
    // Alfa has open-ended terms from 2025, an extra row for March only and one that ended in 2024.
    // Beta's row must not leak into Alfa's sums.
    conn.Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, DoDatuma, OdobreniLimit, "
        "OdobreniLimitNaDokument, OdobreniBrojNeplacenihRacunaNaDokument) VALUES"
        " (" +
        g(alfa) +
        ", '2025-01-01', NULL, 1000, 200, 2),"
        " (" +
        g(alfa) +
        ", '2025-03-01', '2025-03-31', 500.25, NULL, 1),"
        " (" +
        g(alfa) +
        ", '2024-01-01', '2024-12-31', 9999, 9999, 9),"
        " (" +
        g(beta) + ", '2025-01-01', NULL, 7, 7, 7)");
    const QDate ozujak(2025, 3, 31), travanj(2025, 4, 1);
    // Rows valid on the day are added up, the last day included: 1000 + 500.25 on 31 March, but
    // 1000 alone on 1 April.
    EXPECT_EQ(DohvatiOdobreniLimitPoslovnogPartnera(conn, "odgoda", alfa, ozujak).toSqlString(), "1500.2500");
    EXPECT_EQ(DohvatiOdobreniLimitPoslovnogPartnera(conn, "odgoda", alfa, travanj).toSqlString(),
              "1000.0000");
    // The March row has NULL for the document limit and adds nothing, which leaves 200.
    EXPECT_EQ(DohvatiOdobreniLimitPoslovnogPartnera(conn, "dokument", alfa, ozujak).toSqlString(),
              "200.0000");
    // The kind of limit is matched by exact case; an unknown one gives 0, as does a date before
    // the first row.
    EXPECT_EQ(DohvatiOdobreniLimitPoslovnogPartnera(conn, "Odgoda", alfa, ozujak).raw(), 0);
    EXPECT_EQ(DohvatiOdobreniLimitPoslovnogPartnera(conn, "odgoda", alfa, QDate(2023, 6, 1)).raw(), 0);
    // The permitted counts are summed in the same way: 2 + 1 in March, 2 in April.
    EXPECT_EQ(DohvatiOdobreniBrojNeplacenihRacuna(conn, alfa, ozujak), 3);
    EXPECT_EQ(DohvatiOdobreniBrojNeplacenihRacuna(conn, alfa, travanj), 2);

    const QString potrazni =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Potrazni) VALUES ('Račun', 1) RETURNING ID");
    const QString drugi =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Potrazni) VALUES ('Ponuda', 0) RETURNING ID");
    conn.Execute(
        "INSERT INTO FakturiranjeZaglavlja (PoslovniPartnerID, DokumentFakturiranjaID, IznosUkupnoPotrazuje) "
        "VALUES (" +
        g(alfa) + ", " + g(potrazni) + ", 120.5), (" + g(alfa) + ", " + g(potrazni) + ", 79.5001), (" +
        g(alfa) + ", " + g(drugi) + ", 1000), (" + g(beta) + ", " + g(potrazni) + ", 5)");
    // Only Alfa's documents of the kind with Potrazni = 1 count: 120.5 + 79.5001 = 200.0001. The
    // offer of 1000 and Beta's 5 stay out.
    EXPECT_EQ(DohvatiSumuPrometaPoslovnogPartnera(conn, alfa).toSqlString(), "200.0001");
    EXPECT_EQ(DohvatiSumuPrometaPoslovnogPartnera(conn, "").raw(), 0);

    EXPECT_EQ(DohvatiPostavkeOtvorenihStavkiZaPP(conn, ro, alfa), ""); // the check is off
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET RobnoOtvoreneStavkeZaPPProvjeri = 1, "
                                     "RobnoOtvoreneStavkeZaPPKontoID = " +
                                     g(k1200) + " WHERE ID = " + g(ro));
    EXPECT_EQ(DohvatiPostavkeOtvorenihStavkiZaPP(conn, ro, alfa), "1200");
    conn.Execute("UPDATE PoslovniPartneri SET RobnoOtvoreneStavkeZaPPKontoID = " + g(k2200) +
                 " WHERE ID = " + g(beta));
    // The partner's own account takes precedence over the organisation's 1200. An empty partner
    // gives no account even though the organisation has one.
    EXPECT_EQ(DohvatiPostavkeOtvorenihStavkiZaPP(conn, ro, beta), "2200");
    EXPECT_EQ(DohvatiPostavkeOtvorenihStavkiZaPP(conn, ro, ""), "");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(OtvoreneStavke, OpenItemsFromTheirLinksInThePeriod) {
    // Debit of 100 with a link of 40 to a payment posted within the period, so 60 is open.
    const QString r1 = stavka(alfa, k1200, "2025-02-10", 5, "100", "0", "60", "0");
    const QString p1 = stavka(alfa, k1200, "2025-02-20", 9, "0", "40", "0", "0");
    veza(r1, p1, "40");
    dospijece(r1, "2025-02-25");
    // The stored open amount is 70, but the period ends on 31 March and the payment is from 15
    // April, so the expected open amount is the full 100.
    const QString r2 = stavka(alfa, k1200, "2025-03-01", 6, "100", "0", "70", "0");
    const QString p2 = stavka(alfa, k1200, "2025-04-15", 10, "0", "30", "0", "0");
    veza(p2, r2, "30"); // paid after the period: open as it was then
    dospijece(r2, "2025-04-01");
    // It has no link, so its links alone would leave 70 open; the stored open amount of 0 keeps it
    // off the list.
    stavka(alfa, k1200, "2025-03-02", 7, "70", "0", "0", "0"); // closed by now
    // For a negative debit the link moves the balance towards zero: -50 + 20 = -30.
    const QString cn = stavka(alfa, k1200, "2025-03-05", 8, "-50", "0", "-30", "0");
    const QString p3 = stavka(alfa, k1200, "2025-03-10", 11, "0", "-20", "0", "0");
    veza(cn, p3, "-20"); // counted as 20
    // The three decimals test rounding: the posted amount stays 80.0050, while the open one is
    // rounded to 80.0100.
    const QString b1 = stavka(beta, k2200, "2025-01-15", 1, "0", "80.005", "0", "80.005");
    const QString b2 = stavka(beta, k2200, "2025-01-16", 2, "0", "10", "0", "10");
    // The item stays on the list because its stored open amount is 10, yet the open amount
    // computed for the period is expected to be 0, not 7 or 13.
    veza(b2, p1, "-3", "1"); // a link kept with its sign gives nothing to subtract
    stavka(beta, k2200, "2024-12-31", 3, "0", "5", "0", "5"); // before the period

    const QDate od(2025, 1, 1), doD(2025, 3, 31), dosp(2025, 3, 15);
    arrFinOtvoreneStavke s;
    // Empty account bounds mean every account. The first flag limits the list to overdue items,
    // the second asks for a single total row.
    DohvatiOtvoreneStavkePoslovnogPartnera(conn, ro, "", "", alfa, od, doD, dosp, false, false, s);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(red(s[0]), "1200 Kupci u zemlji|10.02.2025.|25.02.2025.|IRA|5|100.0000|0.0000|60.0000|0.0000");
    EXPECT_EQ(red(s[1]), "1200 Kupci u zemlji|01.03.2025.|01.04.2025.|IRA|6|100.0000|0.0000|100.0000|0.0000");
    EXPECT_EQ(red(s[2]), "1200 Kupci u zemlji|05.03.2025.||IRA|8|-50.0000|0.0000|-30.0000|0.0000");
    EXPECT_EQ(s[0].PoslovniPartnerID, alfa);

    // An empty partner means all partners. Five rows, not eight, also show that the array is
    // refilled and not appended to.
    DohvatiOtvoreneStavkePoslovnogPartnera(conn, ro, "", "", "", od, doD, dosp, false, false, s);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(red(s[3]),
              QString::fromUtf8("2200 Dobavljači u zemlji|15.01.2025.||IRA|1|0.0000|80.0050|0.0000|80.0100"));
    EXPECT_EQ(red(s[4]),
              QString::fromUtf8("2200 Dobavljači u zemlji|16.01.2025.||IRA|2|0.0000|10.0000|0.0000|0.0000"));

    // Overdue by 15.3.: r2 is due later; the link of r1 counts, being posted before the limit.
    DohvatiOtvoreneStavkePoslovnogPartnera(conn, ro, "1200", "1299", "", od, doD, dosp, true, false, s);
    // The credit note has no due date and is still listed, its posting date of 5 March being
    // before the limit.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].BrojDokumenta, 5);
    EXPECT_EQ(s[1].BrojDokumenta, 8);
    DohvatiOtvoreneStavkePoslovnogPartnera(conn, ro, "1200", "", "", od, doD, dosp, true, false, s);
    EXPECT_EQ(s.size(), 4); // one bound only: no account condition

    DohvatiOtvoreneStavkePoslovnogPartnera(conn, ro, "", "", "", od, doD, dosp, true, true, s);
    // The total adds the four overdue items: debit 100 - 50, credit 80.005 + 10, open debit 60 -
    // 30, open credit 80.01 + 0. The text fields stay empty and the number 0.
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(red(s[0]), "||||0|50.0000|90.0050|30.0000|80.0100");
    // The expected value is 1 for four items, so this field is not a count of the items summed.
    EXPECT_EQ(s[0].UkupanBrojDokumenata, 1);
    // With nothing in the period even the total is an empty array, not a row of zeros, so callers
    // must check the size before reading s[0].
    DohvatiOtvoreneStavkePoslovnogPartnera(conn, ro, "", "", alfa, QDate(2026, 1, 1), QDate(2026, 12, 31),
                                           dosp, true, true, s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    Q_UNUSED(b1);
}
