// Ledger and POS document checks, goods attribute queries and the second-currency receipt
// template lines.
#include "funkcije/ProvjereDokumenata.h"
#include "funkcije/AtributiRobe.h"
#include "funkcije/IspisRacuna.h"

#include "IsporuceniPodaci.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// The statement must be a bare INSERT, without a closing semicolon or a RETURNING of its own,
// because the clause is appended to it. The caller picks the connection and so the user who owns
// the insert.
QString umetni(ado::TADOConnection& conn, const QString& sql) {
    return conn.ExecuteScalar(sql + " RETURNING ID::text").toString();
}

TEST(ProvjereDokumenata, TillTurnoverInAYear) {
    ado::TADOConnection& conn = testsupport::connMain();
    const QString ro =
        umetni(testsupport::connOwner(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Promet')");
    const QString pj =
        umetni(conn, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID) VALUES ('" + ro + "')");
    // The tills are the administrator's rows (his tills' register belongs to the till's module,
    // above these functions).
    ado::TADOConnection& administrator = testsupport::connOwner();
    const QString kasa =
        umetni(administrator, "INSERT INTO POSBlagajnaBlagajne (PoslovnaJedinicaID) VALUES ('" + pj + "')");
    const QString kasa2 =
        umetni(administrator, "INSERT INTO POSBlagajnaBlagajne (PoslovnaJedinicaID) VALUES ('" + pj + "')");
    // The time matters: at 23:30 on the last day the receipt falls after midnight of 31.12., so a
    // year range that ended at that midnight would miss it.
    conn.Execute(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID,"
        " Datum) VALUES ('" +
        ro + "', '" + pj + "', '" + kasa + "', '2024-12-31 23:30')");
    // An empty pj or kasa means no restriction by unit or till. The last case passes the entity's
    // ID as the unit, simply as an ID that no unit of this receipt has.
    struct Case {
        const char* naziv;
        QString pj, kasa;
        int godina;
        bool promet;
    } cases[] = {
        {"31.12. counts for its year", "", "", 2024, true},
        {"and not for the next", "", "", 2025, false},
        {"the unit", pj, "", 2024, true},
        {"the till", pj, kasa, 2024, true},
        {"another till", pj, kasa2, 2024, false},
        {"another unit", ro, "", 2024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(PostojiPrometBlagajneUGodini(conn, ro, c.pj, c.kasa, c.godina), c.promet);
    }
    // The opening-balance document of a unit.
    const QString tps =
        umetni(testsupport::vlasnikVeze(conn),
               "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Temeljnica početnog stanja')");
    // Asked before the document exists, to show that the kind alone, without a header, does not
    // count.
    EXPECT_FALSE(PostojiTemeljnicaPocetnogStanja(conn, ro, pj, 2025));
    // The header sets Godina and no date, so the answers for 2025 and 2024 below depend on that
    // column.
    conn.Execute(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID,"
        " Godina) VALUES ('" +
        ro + "', '" + pj + "', '" + tps + "', 2025)");
    EXPECT_TRUE(PostojiTemeljnicaPocetnogStanja(conn, ro, pj, 2025));
    EXPECT_FALSE(PostojiTemeljnicaPocetnogStanja(conn, ro, pj, 2024));
}

// Two cash kinds share the description BLA, while the incoming invoice has URA. That shared
// description is what makes separate kinds count as one class in the duplicate search.
class Knjige : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, ura, bla, ostalo, blagajna1, blagajna2, ulazni, partner;
    // Posts a voucher with a header and exactly one line, and returns the header's ID. The date
    // must be written year first, since its first four characters become Godina: "2025-02-01"
    // gives 2025.
    QString nalog(const QString& vrsta, int broj, const QString& datum, const QString& opis,
                  const QString& pp) {
        const QString z =
            umetni(conn, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID,"
                         " Broj, Datum, Godina) VALUES ('" +
                             ro + "', '" + vrsta + "', " + QString::number(broj) + ", '" + datum + "', " +
                             datum.left(4) + ")");
        // Description and partner belong to the line, not the header. A null opis is stored as
        // NULL but an empty one as an empty string, whereas an empty pp becomes NULL.
        conn.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, Opis, PoslovniPartnerID) VALUES ('" + z +
                     "', " + (opis.isNull() ? QString("NULL") : "'" + opis + "'") + ", " +
                     (pp.isEmpty() ? QString("NULL") : "'" + pp + "'") + ")");
        return z;
    }
    // A voucher kind of the test's own: the kinds are the administrator's code list.
    static QString vrsta(const QString& naziv, const QString& opis) {
        // The kind is tied to its class by the description's ID, so opis() has to run before
        // vrsta().
        return umetni(
            testsupport::connOwner(),
            "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES ('" + naziv +
                "', '" + opis + "')");
    }
    // A shipped description of voucher kinds (URA, BLA, TEM ...).
    static QString opis(const QString& naziv) {
        return funkcijetest::isporuceniRed("OpisiDokumenataKnjizenja", "Naziv = '" + naziv + "'",
                                           "INSERT INTO OpisiDokumenataKnjizenja (Naziv) VALUES ('" + naziv +
                                               "')");
    }
    // Rights and the posting period are set before a test posts anything. Each test gets an entity
    // of its own, which keeps vouchers of other tests out of searches limited to ro.
    void SetUp() override {
        // The bookkeeper who posts the vouchers and their VAT book entries, in the years he works in.
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Dodavanje");
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Izmjena");
        testsupport::postaviRazdobljeKnjizenja(conn);
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        ro = umetni(testsupport::connOwner(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Knjige')");
        ura = opis("URA");
        bla = opis("BLA");
        ostalo = opis("TEM");
        ulazni = vrsta(QString::fromUtf8("Ulazni račun"), ura);
        blagajna1 = vrsta("Blagajna kune", bla);
        blagajna2 = vrsta("Blagajna euri", bla);
        partner = umetni(conn, "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač')");
    }
};

TEST_F(Knjige, VouchersWithTheSameDescription) {
    // This voucher and number 8 are the pair to be found. Each of the next three differs from them
    // in one respect that must keep it out of the list.
    const QString z1 = nalog(blagajna1, 3, "2025-02-01", "Račun 17/2025", "");
    nalog(blagajna2, 8, "2025-03-04", "Račun 17/2025", "");
    nalog(blagajna2, 9, "2025-03-05", "Račun 17/2025", partner); // another partner
    nalog(blagajna2, 10, "2024-03-05", "Račun 17/2025", "");     // another year
    nalog(ulazni, 4, "2025-03-05", "Račun 17/2025", "");         // another class
    const QString temeljnica = vrsta("Temeljnica", ostalo);
    // A cash kind finds duplicates among all cash kinds; the edited voucher is left out.
    EXPECT_EQ(DohvatiDokumenteSIstimOpisom(conn, ro, "Financijsko", blagajna2, "", "Račun 17/2025", "", 2025),
              "Blagajna kune br. 3 od 01.02.2025\r\nBlagajna euri br. 8 od 04.03.2025\r\n");
    // With z1 given as the edited voucher, only its counterpart of the other cash kind is left.
    EXPECT_EQ(DohvatiDokumenteSIstimOpisom(conn, ro, "Financijsko", blagajna1, "", "Račun 17/2025", z1, 2025),
              "Blagajna euri br. 8 od 04.03.2025\r\n");
    // The partner has to match as well: number 9 is found here and is missing from the searches
    // without a partner, which therefore do not mean "any partner".
    EXPECT_EQ(
        DohvatiDokumenteSIstimOpisom(conn, ro, "Financijsko", blagajna1, partner, "Račun 17/2025", "", 2025),
        "Blagajna euri br. 9 od 05.03.2025\r\n");
    // An empty description is not searched for, so vouchers without a text are not duplicates of
    // each other.
    EXPECT_EQ(DohvatiDokumenteSIstimOpisom(conn, ro, "Financijsko", blagajna1, "", "", "", 2025), "");
    // The same text exists in 2025, but only on vouchers of the cash and invoice classes, so a
    // kind of class TEM finds none.
    EXPECT_EQ(
        DohvatiDokumenteSIstimOpisom(conn, ro, "Financijsko", temeljnica, "", "Račun 17/2025", "", 2025), "");
    // An unknown ledger name gives an empty result; with "Financijsko" the same arguments would
    // list two vouchers.
    EXPECT_EQ(
        DohvatiDokumenteSIstimOpisom(conn, ro, "Financijsko; DROP", blagajna1, "", "Račun 17/2025", "", 2025),
        "");
}

TEST_F(Knjige, BookNumbersBlockDeletion) {
    const QString z = nalog(ulazni, 1, "2025-01-10", "R1", "");
    // nalog() returns only the header's ID, so the line's ID is read back here. One row is certain
    // because nalog() writes a single line.
    const QString s =
        conn.ExecuteScalar("SELECT ID::text FROM FinancijskoStavke WHERE ZaglavljeID = '" + z + "'")
            .toString();
    // The book entry hangs on the line, not the header. The checks below therefore reach it both
    // ways, through the voucher z and directly through the line s.
    conn.Execute("INSERT INTO FinancijskoURA (StavkaID, RbrKnjigeURA) VALUES ('" + s + "', NULL)");
    EXPECT_FALSE(ImaRbrKnjigeURA(conn, "Financijsko", z, "")); // an entry without a number does not block
    EXPECT_FALSE(ImaRbrKnjigeURA(conn, "Financijsko", "", s));
    conn.Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 12 WHERE StavkaID = '" + s + "'");
    EXPECT_TRUE(ImaRbrKnjigeURA(conn, "Financijsko", z, ""));
    EXPECT_TRUE(ImaRbrKnjigeURA(conn, "Financijsko", "", s));
    // With both IDs empty the answer is true here, so a caller must not take empty IDs to mean
    // that nothing blocks the deletion.
    EXPECT_TRUE(ImaRbrKnjigeURA(conn, "Financijsko", "", ""));
    // The two books are kept apart: a number in URA does not count for IRA. Nor does it count in
    // another ledger, as the same voucher ID under "Obrtnici" shows.
    EXPECT_FALSE(ImaRbrKnjigeIRA(conn, "Financijsko", z, ""));
    EXPECT_FALSE(ImaRbrKnjigeURA(conn, "Obrtnici", z, ""));
}

TEST(AtributiRobe, ValuesOfTheClassifierAndOfALine) {
    ado::TADOConnection& conn = testsupport::connMain();
    const QString klas = umetni(conn, "INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Majice')");
    const QString vel = umetni(conn, "INSERT INTO FakturiranjeAtributi (Naziv) VALUES ('Veličina')");
    const QString boja = umetni(conn, "INSERT INTO FakturiranjeAtributi (Naziv) VALUES ('Boja')");
    auto vrijednost = [&](const QString& a, const char* v) {
        return umetni(conn, "INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost) VALUES ('" + a +
                                "', '" + v + "')");
    };
    const QString m = vrijednost(vel, "M"), l = vrijednost(vel, "L"), plava = vrijednost(boja, "plava");
    // Attributes are linked to the classifier, not to the goods. An article gets them through its
    // KlasifikatorID, which is why the one without a classifier has none.
    conn.Execute("INSERT INTO FakturiranjeKlasifikatoriAtributi (KlasifikatorID, AtributID) VALUES ('" +
                 klas + "', '" + vel + "'), ('" + klas + "', '" + boja + "')");
    const QString majica = umetni(
        conn, "INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) VALUES ('Majica', '" + klas + "')");
    const QString bez = umetni(conn, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Bez klasifikatora')");
    // Values are counted, not attributes: two sizes and one colour make 3, although only two
    // attributes are linked.
    EXPECT_EQ(BrojAtributaRobe(conn, majica), 3);
    EXPECT_EQ(BrojAtributaRobe(conn, bez), 0);
    EXPECT_EQ(BrojAtributaRobe(conn, ""), 0);

    // The attribute functions return the text of a query, so it is run here and each row flattened
    // to one string. Kolicina is added only if the query has that column, which lets one helper
    // serve both the article's and the line's query.
    auto retci = [&conn](const QString& sql) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("Naziv").AsString() + "=" + q.FieldByName("Vrijednost").AsString() +
                     (q.FindField("Kolicina") ? ":" + q.FieldByName("Kolicina").AsString() : QString());
        return r;
    };
    // Rows are ordered by attribute and then by value: L comes before M although M was inserted
    // first.
    EXPECT_EQ(retci(DohvatiAtributeRobe(majica)), (QStringList{"Boja=plava", "Veličina=L", "Veličina=M"}));

    const QString zag = umetni(conn, "INSERT INTO FakturiranjeZaglavlja DEFAULT VALUES");
    const QString stavka =
        umetni(conn, "INSERT INTO FakturiranjeStavke (ZaglavljeID) VALUES ('" + zag + "')");
    // The three quantities are chosen for their edges: a fraction, a zero and a whole number.
    conn.Execute(
        "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina) VALUES"
        " ('" +
        stavka + "', '" + vel + "', '" + m + "', 2.6), ('" + stavka + "', '" + vel + "', '" + l +
        "', 0), ('" + stavka + "', '" + boja + "', '" + plava + "', 3)");
    // With false the line of zero quantity is left out. The 2.6 is expected as 2, so the quantity
    // is cut to a whole number; rounding would give 3.
    EXPECT_EQ(retci(DohvatiAtributeStavke(stavka, "", false)), (QStringList{"Boja=plava:3", "Veličina=M:2"}));
    // With true the zero row is listed too, as "Veličina=L:0".
    EXPECT_EQ(retci(DohvatiAtributeStavke(stavka, "", true)),
              (QStringList{"Boja=plava:3", "Veličina=L:0", "Veličina=M:2"}));
    // An attribute ID as the second argument narrows the list to that attribute, so the colour
    // drops out.
    EXPECT_EQ(retci(DohvatiAtributeStavke(stavka, vel, true)), (QStringList{"Veličina=L:0", "Veličina=M:2"}));
}

TEST(IspisRacuna, SecondCurrencyTemplateLines) {
    // A template line holding #IzlazniIznos# is followed by a line for the second currency, whose
    // placeholders are left to be filled in later. The result ends with a line break even if the
    // template does not.
    EXPECT_EQ(FormirajRedakIznosaDV("#Naziv#\r\n#Kolicina# x #IzlaznaCijena# #IzlazniIznos#", "HRK"),
              "#Naziv#\r\n#Kolicina# x #IzlaznaCijena# #IzlazniIznos#\r\n"
              "            HRK: #IzlaznaCijenaDV# = #IzlazniIznosDV#\r\n");
    // Without the marker nothing is added, but single \n breaks become \r\n. The closing break of
    // the input does not produce an extra empty line.
    EXPECT_EQ(FormirajRedakIznosaDV("bez oznake\nredak 2\n", "HRK"), "bez oznake\r\nredak 2\r\n");
    // Every marked line gets its own addition, also when other text follows the marker.
    EXPECT_EQ(FormirajRedakIznosaDV("#IzlazniIznos#\r\n#IzlazniIznos# b", "EUR"),
              "#IzlazniIznos#\r\n            EUR: #IzlaznaCijenaDV# = #IzlazniIznosDV#\r\n"
              "#IzlazniIznos# b\r\n            EUR: #IzlaznaCijenaDV# = #IzlazniIznosDV#\r\n");
    // The addition goes right after the marked total, set off by an empty line, and the rest of
    // the template follows it. The currency name and the placeholder stand together with no space
    // between.
    EXPECT_EQ(FormirajUkupnoDV("UKUPNO #ukIzlazniIznos#\r\nHvala", "HRK", 40, true),
              "UKUPNO #ukIzlazniIznos#\r\n\r\nUKUPNO HRK#ukIzlazniIznosDV#\r\n#TecajDV#\r\nHvala\r\n");
    // With false as the last argument each of the two added lines is wrapped separately in the
    // #EpsonDW# tags, while the empty line and the original total stay unwrapped.
    EXPECT_EQ(FormirajUkupnoDV("UKUPNO #ukIzlazniIznos#", "HRK", 40, false),
              "UKUPNO #ukIzlazniIznos#\r\n\r\n#EpsonDW#UKUPNO HRK#ukIzlazniIznosDV##/EpsonDW#\r\n"
              "#EpsonDW##TecajDV##/EpsonDW#\r\n");
}

TEST(IspisRacuna, PrintVariantOfTheTill) {
    ado::TADOConnection& conn = testsupport::connMain();
    // The tills are the administrator's rows (his tills' register belongs to the till's module,
    // above these functions).
    ado::TADOConnection& administrator = testsupport::connOwner();
    const QString kasa =
        umetni(administrator, "INSERT INTO POSBlagajnaBlagajne (VarijantaIspisaHtmlRacuna) VALUES (3)");
    const QString bezPostavke = umetni(administrator, "INSERT INTO POSBlagajnaBlagajne DEFAULT VALUES");
    // The variant is reached from the receipt through its till. The three receipts stand for a
    // till with a variant, a till without one and no till at all.
    const QString r1 =
        umetni(conn, "INSERT INTO POSBlagajnaZaglavlja (PosBlagajnaBlagajnaID) VALUES ('" + kasa + "')");
    const QString r2 = umetni(conn, "INSERT INTO POSBlagajnaZaglavlja (PosBlagajnaBlagajnaID) VALUES ('" +
                                        bezPostavke + "')");
    const QString r3 = umetni(conn, "INSERT INTO POSBlagajnaZaglavlja DEFAULT VALUES");
    EXPECT_EQ(DohvatiVarijantuIspisaHtmlRacuna(conn, r1), 3);
    // Wherever the path breaks off the answer is 0: a till without the setting, a receipt without
    // a till, an empty ID and even text that is not an ID.
    EXPECT_EQ(DohvatiVarijantuIspisaHtmlRacuna(conn, r2), 0);
    EXPECT_EQ(DohvatiVarijantuIspisaHtmlRacuna(conn, r3), 0);
    EXPECT_EQ(DohvatiVarijantuIspisaHtmlRacuna(conn, ""), 0);
    EXPECT_EQ(DohvatiVarijantuIspisaHtmlRacuna(conn, "nije-id"), 0);
    IspisiHtmlRacunPoVarijanti(0, 0, "/nema/racun.html"); // variant 0 prints nothing, shows nothing
}

} // namespace
