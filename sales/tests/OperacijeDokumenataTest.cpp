// The operations on whole sales documents on the test database: storno (open, closed, posted,
// reserved, a partial advance), copy into another kind across the euro changeover, a reservation
// turned into a sale, an advance invoice with its final invoice, and for each of them a statement
// refused half-way that leaves every table exactly as it was.
#include "sales/dokumenti/KopiranjeDokumenta.h"
#include "sales/dokumenti/OpisPlacanja.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/RacunZaPredujam.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/dokumenti/StornoDokumenta.h"
#include "sales/dokumenti/StornoIGeneriranjeProdaje.h"

#include "framework/StatusKnjizenja.h"
#include "funkcije/FiskalniRacun.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace sales;
using namespace sales::dokumenti;

namespace {

// An ID as the database writes it as text.
QString g(const QString& id) {
    // A braced ID loses both braces, because mid(1, 36) keeps the 36 characters between them.
    // Lower case matters as well, since the result is compared with IDs the database casts to
    // text.
    return id.startsWith('{') ? id.mid(1, 36).toLower() : id.toLower();
}

// The operations take the current time as an argument, so expected values can be fixed: the
// advance invoice must show 10.03.2026 09:30 as its time of issue.
const QDateTime kSada(QDate(2026, 3, 10), QTime(9, 30));

// Fixture that starts each test from empty document tables and known master data. The tests run
// one operation, then read the stored rows back as a single text, so one comparison covers many
// columns at once.
class Operacije : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    // IDs that SetUp fills and the tests paste into their SQL through lit(). The exception is
    // gotovinskaVrsta, which stays empty until gotovinskiRacun() is first called in a test.
    QString ro, pj, partner, kupac2, racuni, prodaja, gotovinski, racun, rezervacija, zaduzenje, ponuda,
        predujam, namjena, namjenaUCijeni, pdv, vijak, matica, robaPredujma, djelatnik, nacin, eVrsta,
        eStornoVrsta, eProces, eStornoProces, gotovinskaVrsta;

    // The order follows the dependencies: the entity comes before its unit, partners, goods and
    // clerk, and the document kinds come before the settings that name another kind by its ID.
    void SetUp() override {
        // The storno adds a document: the user may add sales documents.
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        // References, links and lines go before the headers they belong to. The deletion runs on
        // the owner's connection because the user's is refused for a storno document whose source
        // is cancelled. Empty tables also let numbering begin at 1, which the expected texts count
        // on.
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeZaglavljaReference; DELETE FROM FakturiranjeVeze; DELETE FROM "
            "FakturiranjeRacuniOtpremnice; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        // The shipped statuses the operations set.
        for (const char* o : {"Z", "K", "R", "S", "F", "O"})
            ASSERT_FALSE(
                salestest::isporuceniRed("StatusiKnjizenja", QString("Oznaka = '%1'").arg(o)).isEmpty());
        // The unit, the partners, the goods and the clerk below are all created for this entity,
        // and the requests name it, so its ID has to exist first.
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, ProdajaRokPlacanjaDana) VALUES ('Dućan d.o.o.', '20')");
        // The unit's name is part of an expected message: a second sale from the same reservation
        // is refused with a text that names "Dućan".
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ) "
            "VALUES (" +
            lit(ro) + ", 'Dućan', 'D', 'PJ1')");
        // This partner buys on the documents the helpers make. The second one serves as the new
        // buyer in the copy test, where his name shows that the buyer was changed.
        partner = salestest::partnerIzRegistra(ro, "Kupac d.o.o.");
        kupac2 = salestest::partnerIzRegistra(ro, "Drugi kupac");
        // The shipped classes, e-invoice kinds 380 and 381 and processes P1 and P9.
        racuni = salestest::isporuceniRed("FakturiranjeKlaseDokumenata", "Naziv = 'Računi'");
        // The class of the delivery notes, as the check below confirms. As the owner's class in a
        // storno request it also lifts the demand for storno settings that "Računi" brings.
        prodaja = salestest::isporuceniRed("FakturiranjeKlaseDokumenata", "Naziv = 'Prodaja'");
        gotovinski = salestest::isporuceniRed("FakturiranjeKlaseDokumenata", "Naziv = 'Gotovinski računi'");
        eVrsta = salestest::isporuceniRed("eRacunVrsteDokumenata", "Oznaka = '380'");
        eStornoVrsta = salestest::isporuceniRed("eRacunVrsteDokumenata", "Oznaka = '381'");
        eProces = salestest::isporuceniRed("FakturiranjePoslovniProcesi", "Oznaka = 'P1'");
        eStornoProces = salestest::isporuceniRed("FakturiranjePoslovniProcesi", "Oznaka = 'P9'");
        // The shipped invoices with the till's mark 1 and their e-invoice settings, the shipped
        // delivery notes as the charge a reservation's sale makes, the customer's orders as the
        // reservation and the offers, the two made outgoing kinds by the administrator (who alone
        // sets a kind's direction): all typed into the document kinds' register.
        racun = salestest::vrstaDokumenta("Računi");
        zaduzenje = salestest::vrstaDokumenta("Otpremnice");
        rezervacija = salestest::vrstaDokumenta("Narudžbenica kupca");
        ponuda = salestest::vrstaDokumenta("Ponude");
        // Sorted by name, the delivery notes come before the invoices, hence the class Prodaja
        // first. A changed class or direction of the shipped kinds stops the test here instead of
        // surfacing later as a wrong amount or a refusal.
        ASSERT_EQ(tekst("SELECT string_agg(KlasaID || '/' || ISNULL(Izlazni, 0), ' ' ORDER BY Naziv) FROM "
                        "FakturiranjeDokumenti WHERE ID IN (" +
                        lit(racun) + ", " + lit(zaduzenje) + ")"),
                  prodaja + "/1 " + racuni + "/1");
        // Shared by the invoices and the advance invoices. The first pair is what a regular
        // document carries, the second pair what its storno carries; the offers get neither, which
        // the refusal test uses.
        const std::vector<std::pair<QString, QVariant>> eRacun{
            {"eRacunVrstaDokumentaID", eVrsta},
            {"PoslovniProcesID", eProces},
            {"eRacunStornoVrstaDokumentaID", eStornoVrsta},
            {"eRacunStornoPoslovniProcesID", eStornoProces}};
        auto racunPolja = eRacun;
        racunPolja.push_back({"FiskalnaOznakaBlagajne", "1"});
        // The call answers with an error text, so an empty string means the settings were saved.
        ASSERT_EQ(salestest::postaviVrstuDokumenta("Računi", racunPolja), QString());
        // Besides the direction, the reservation's kind names the delivery note as the document
        // generated from it. This runs on the owner's connection, unlike the settings of the
        // invoices above.
        ASSERT_EQ(salestest::postaviVrstuDokumenta(
                      "Narudžbenica kupca",
                      {{"Izlazni", 1}, {"GeneriranjeNovogDokumentaDefDokumentID", zaduzenje}}, "Prodaja",
                      testsupport::connOwner()),
                  QString());
        ASSERT_EQ(
            salestest::postaviVrstuDokumenta("Ponude", {{"Izlazni", 1}}, "Prodaja", testsupport::connOwner()),
            QString());
        // The advance invoices, a kind the user adds: of the invoices' class, outgoing, with the till's
        // mark 2 and the e-invoice settings.
        predujam = salestest::isporuceni("FakturiranjeDokumenti", "Naziv = 'Račun za predujam'");
        // SetUp clears the documents but not the document kinds, so the kind may remain from an
        // earlier test. It is added once and then found by its name.
        if (predujam.isEmpty()) {
            auto predujamPolja = eRacun;
            for (const std::pair<QString, QVariant>& p :
                 std::vector<std::pair<QString, QVariant>>{{"Oznaka", "RP"},
                                                           {"KlasaID", racuni},
                                                           {"Izlazni", 1},
                                                           {"RacuniZaPredujam", 1},
                                                           {"FiskalnaOznakaBlagajne", "2"}})
                predujamPolja.push_back(p);
            predujam = salestest::novaVrstaDokumenta("Račun za predujam", predujamPolja);
        }
        ASSERT_FALSE(predujam.isEmpty());
        // The shipped purposes, with the tax on top of the price and in it; the shipped 25 %.
        namjena = salestest::namjenaOporezivo();
        // With this purpose an amount of 100.00 already contains its VAT (80.00 + 20.00), while
        // with the one above a price of 10.00 becomes 12.50.
        namjenaUCijeni = salestest::namjenaPorezUCijeni();
        pdv = salestest::pdv("PDV25");
        // The goods from the goods register, the advance among them.
        vijak = salestest::robaIzRegistra(ro, "Vijak M8", "OD-V", "PDV25");
        matica = salestest::robaIzRegistra(ro, "Matica M8", "OD-M", "PDV25");
        // The callback sets the Predujam mark on the record being entered, so this item is the one
        // among the three goods that stands for an advance.
        robaPredujma = salestest::robaIzRegistra(ro, "Predujam", "OD-P", "PDV25", true, [](ado::TDataSet& d) {
            d.FieldByName("Predujam").SetValue(1);
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing ID is
        // reported here and does not end up as an empty value inside a statement.
        ASSERT_FALSE(partner.isEmpty() || kupac2.isEmpty() || namjena.isEmpty() || pdv.isEmpty() ||
                     vijak.isEmpty() || matica.isEmpty() || robaPredujma.isEmpty());
        djelatnik = novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Oznaka, OIB, "
                         "Identifikator) VALUES (" +
                         lit(ro) + ", 'Ana', 'Ana', 'AN', '12345678903', '7')");
        nacin = salestest::isporuceniRed("FakturiranjeNaciniPlacanja", "Oznaka = 'T'");
        // A run that was cut off before its TearDown could leave a refusing trigger behind, and
        // then no document could be saved. The list covers the three tables odbijUnos() is used
        // on; a further table must be added here and in TearDown.
        testsupport::vlasnikVeze(db()).Execute(
            "DROP TRIGGER IF EXISTS odbij ON FakturiranjeStavke; DROP TRIGGER IF EXISTS odbij ON "
            "FakturiranjeZaglavljaReference; DROP TRIGGER IF EXISTS odbij ON FakturiranjeVeze");
    }
    // Runs after a failed assertion too, so a test that stops between odbijUnos() and its own DROP
    // does not hand the trigger on to the next one. The trigger's function may stay, since it is
    // created with OR REPLACE.
    void TearDown() override {
        testsupport::vlasnikVeze(db()).Execute(
            "DROP TRIGGER IF EXISTS odbij ON FakturiranjeStavke; DROP TRIGGER IF EXISTS odbij ON "
            "FakturiranjeZaglavljaReference; DROP TRIGGER IF EXISTS odbij ON FakturiranjeVeze");
        testsupport::postaviNeutralneKuke();
    }

    // A document of the kind dated `datum`: 3 × Vijak at 10.00 and 1 × Matica at 2.00 net, VAT
    // 25 %: 37.50 + 2.50 = 40.00 with VAT.
    SpremljeniDokument dokument(const QString& dok, const QDate& datum, const QString& status = {}) {
        // The document is saved through the same operation the program uses, so its number, total
        // and line amounts are computed and not typed in. The payment, the fiscal code and the
        // status are added by a direct update afterwards.
        NoviDokumentProdaje d;
        d.kljuc = {dok, ro, pj, datum};
        d.poslovniPartnerID = partner;
        d.poslovniPartner = "Kupac d.o.o.";
        d.fakturiraID = djelatnik;
        d.nacinPlacanjaID = nacin;
        d.valuta = datum.addDays(30);
        d.korisnik = "ana";
        // Builds one line with the tax on top of the price: 3 × 10.00 = 30.00 net gives 37.50, and
        // 1 × 2.00 gives 2.50.
        auto stavka = [&](const QString& roba, const QString& naziv, double q, double c) {
            NovaStavkaProdaje s;
            s.robaID = roba;
            // The names passed in, "Vijak" and "Matica", are shorter than the register's "Vijak
            // M8" and "Matica M8". The difference shows where a line's name came from: storno
            // takes the register's name, a sale from a reservation keeps the document's own.
            s.robaNaziv = naziv;
            s.namjenaID = namjena;
            s.porezNaDodanuVrijednostID = pdv;
            s.vrijednosti.Q = q;
            s.vrijednosti.C = c;
            s.vrijednosti.V = 25;
            return s;
        };
        const SpremljeniDokument r =
            SpremiDokumentProdaje(db(), d, {stavka(vijak, "Vijak", 3, 10), stavka(matica, "Matica", 1, 2)});
        // Cash 30 and card 10 add up to the total of 40. The fiscal code is there so that tests
        // can show a new document does not inherit it. For an empty status the subquery compares
        // Oznaka with NULL, finds no row and writes NULL, which leaves the document open.
        db().Execute(
            "UPDATE FakturiranjeZaglavlja SET Gotovina = 30, Kartice = 10, URUkupniIznos = 40, "
            "FisJIR = 'jir-1', StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = " +
            (status.isEmpty() ? QString("NULL") : "'" + status + "'") + ") WHERE ID = " + lit(r.id));
        return r;
    }
    // The shipped retail receipts' kind, given the till's mark 3 in the document kinds' register on
    // first use (the invoices have 1, the advance invoices 2).
    QString gotovinskiRacun() {
        // The ID is kept for the rest of the test, so a second call changes nothing. Each test has
        // its own fixture object and therefore sets the kind again when it needs it.
        if (gotovinskaVrsta.isEmpty()) {
            // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value
            // and cannot be used in a function that returns one.
            EXPECT_EQ(salestest::postaviVrstuDokumenta("Računi krajnja potrošnja",
                                                       {{"FiskalnaOznakaBlagajne", "3"}}),
                      QString());
            gotovinskaVrsta = salestest::vrstaDokumenta("Računi krajnja potrošnja");
            EXPECT_EQ(tekst("SELECT KlasaID || '/' || Izlazni FROM FakturiranjeDokumenti WHERE ID = " +
                            lit(gotovinskaVrsta)),
                      gotovinski + "/1");
        }
        return gotovinskaVrsta;
    }
    // Gives the status mark of a document, or an empty text when it has none. The LEFT JOIN is
    // needed for that: with an inner join a document without a status would yield no row at all.
    QString oznaka(const QString& id) {
        return tekst(
            "SELECT ISNULL(s.Oznaka, '') FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
            "z.StatusKnjizenjaID WHERE z.ID = " +
            lit(id));
    }
    // An advance invoice of 100.00: one item of 100.00 with VAT in the price, dated 1 March 2026.
    SpremljeniDokument predujamOd100() {
        // Both the purpose and the porezUCijeni flag say that VAT is inside the price, so the
        // total stays 100.00 and does not grow to 125.00.
        NoviDokumentProdaje d;
        d.kljuc = {predujam, ro, pj, QDate(2026, 3, 1)};
        d.poslovniPartnerID = partner;
        NovaStavkaProdaje s;
        s.robaID = robaPredujma;
        s.namjenaID = namjenaUCijeni;
        s.nacin.porezUCijeni = true;
        s.vrijednosti.Q = 1;
        s.vrijednosti.C = 100;
        s.vrijednosti.V = 25;
        return SpremiDokumentProdaje(db(), d, {s});
    }
    // A complete request as the invoice form would send it; tests change single fields afterwards.
    // Without a kind it makes an ordinary invoice. Its date lies in 2026, so the storno of a
    // document from December 2025 falls into another numbering year.
    ZahtjevStorna storno(const QString& izvor, const QString& dok = {}) {
        ZahtjevStorna z;
        z.izvorID = izvor;
        z.radnaOrganizacijaID = ro;
        z.poslovnaJedinicaID = pj;
        z.dokumentID = dok.isEmpty() ? racun : dok;
        z.datum = QDate(2026, 3, 10);
        z.valuta = QDate(2026, 3, 25);
        z.klasaVlasnika = "Računi";
        z.korisnik = "ana";
        return z;
    }
    // Row counts and sums of every table the operations write, as one text.
    static QString snimka() {
        // Compared before and after a refused operation. The ISNULL calls matter because one NULL
        // would turn the whole concatenated text into NULL, and equal NULLs would prove nothing.
        // Statuses are listed in the order of header IDs with "-" for none, so a changed status on
        // a single document shows.
        return tekst(
            "SELECT (SELECT COUNT(*) FROM FakturiranjeZaglavlja) || '|' || (SELECT COUNT(*) FROM "
            "FakturiranjeStavke) || '|' || (SELECT ISNULL(SUM(IzlazniIznos), 0) FROM FakturiranjeStavke) || "
            "'|' || (SELECT COUNT(*) FROM FakturiranjeZaglavljaReference) || '|' || (SELECT COUNT(*) FROM "
            "FakturiranjeVeze) || '|' || (SELECT COUNT(*) FROM FakturiranjeRacuniOtpremnice) || '|' || "
            "(SELECT ISNULL(string_agg(ISNULL(CAST(StatusKnjizenjaID AS text), '-'), ',' ORDER BY ID), '') "
            "FROM FakturiranjeZaglavlja) || '|' || (SELECT ISNULL(SUM(IznosUkupnoPotrazuje), 0) FROM "
            "FakturiranjeZaglavlja)");
    }
    // Every insert into the table is refused from now on.
    static void odbijUnos(const QString& tablica) {
        // The exception's text is what the tests later look for, either as it is or replaced by
        // the operation's own message.
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE OR REPLACE FUNCTION odbij_unos() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
            "EXCEPTION 'unos odbijen'; END $$");
        // BEFORE INSERT refuses the first row, while updates and deletes on the table still pass.
        // The trigger has the same name on each table, and creating it twice on one table fails,
        // so it has to be dropped between uses.
        testsupport::vlasnikVeze(db()).Execute("CREATE TRIGGER odbij BEFORE INSERT ON " + tablica +
                                               " FOR EACH ROW EXECUTE FUNCTION odbij_unos()");
    }
};

// Runs the same storno for four source statuses and compares the new header, its lines and its
// reference with the source's 40.00 turned negative.
TEST_F(Operacije, StornoNegatesToTheCentLinksAndMarksTheSourceByItsStatus) {
    // The source's status before and after the storno, and whether the result must report the
    // source as cancelled.
    struct Slucaj {
        QString status, nakon;
        bool oznacen;
    };
    // A posted source keeps "K"; an open, closed or reserved one becomes "S".
    const QList<Slucaj> slucajevi{{"", "S", true}, {"Z", "S", true}, {"K", "K", false}, {"R", "S", true}};
    // Counts across the cases, because the documents are not deleted between them: the four
    // stornos are numbered 1 to 4 although each belongs to a different source.
    int broj = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.status.toStdString());
        const SpremljeniDokument izvor = dokument(racun, QDate(2025, 12, 20), s.status);
        ASSERT_NEAR(static_cast<double>(izvor.iznos), 40.00, 1e-9);
        // The result says whether the source was marked, which is then checked against the status
        // actually stored, so the two cannot drift apart.
        const RezultatStorna r = StornoDokumenta(db()).Storniraj(storno(izvor.id), kSada);
        EXPECT_EQ(r.izvorStorniran, s.oznacen);
        EXPECT_EQ(oznaka(izvor.id), s.nakon);
        // The storno itself is left open, whatever status its source had.
        EXPECT_EQ(oznaka(r.id), "");
        // Numbered 1, 2, 3 ... within the storno's own year, not the source's.
        EXPECT_EQ(r.broj, ++broj);
        // The total and the payment amounts change sign. The fiscal code comes out as "-" although
        // the source has 'jir-1', since the storno is a new document. Its e-invoice kind is the
        // storno kind from the settings, and its basis names the source by number and year, for
        // example "STORNO DOK. 1 / 2025".
        EXPECT_EQ(
            tekst(
                "SELECT Broj || ' ' || Godina || ' ' || NaTemelju || ' ' || IznosUkupnoPotrazuje || ' ' || "
                "Gotovina || ' ' || Kartice || ' ' || URUkupniIznos || ' ' || ISNULL(FisJIR, '-') || ' ' || "
                "Zakljucen || ' ' || CAST(eRacunVrstaDokumentaID AS text) FROM FakturiranjeZaglavlja WHERE "
                "ID "
                "= " +
                lit(r.id)),
            QString("%1 2026 STORNO DOK. %2 / 2025 -40.0000 -30.0000 -10.0000 -40.0000 - 0 %3")
                .arg(broj)
                .arg(izvor.broj)
                .arg(g(eStornoVrsta)));
        // The sign sits in the quantity and the amount, line by line: -37.50 and -2.50 give the
        // header's -40.00. The names are the register's, not the shorter ones the source was saved
        // with.
        EXPECT_EQ(
            tekst(
                "SELECT string_agg(RobaNaziv || ':' || IzlaznaKolicina || ':' || IzlazniIznos, ' ' ORDER BY "
                "RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                lit(r.id)),
            "Vijak M8:-3.0000:-37.5000 Matica M8:-1.0000:-2.5000");
        // The reference keeps the source's amount as it was charged, so it is positive 40.00,
        // together with the source's own date and the mark that this is a storno.
        EXPECT_EQ(
            tekst("SELECT TemeljniDokumentID || ' ' || Storniranje || ' ' || IznosPrethodnogDokumenta || ' ' "
                  "|| to_char(DatumPrethodnogDokumenta, 'DD.MM.YYYY') FROM FakturiranjeZaglavljaReference "
                  "WHERE RacunID = " +
                  lit(r.id)),
            g(izvor.id) + " 1 40.0000 20.12.2025");
    }
}

// What the storno run leaves stays for the user who ran it (he may add sales documents, nothing
// more): the cancelled source, open or closed before, keeps its lines and its "S", and the storno
// document is not deleted nor its quantities changed; the storno's own price stays his to write.
// The database's owner may add lines to both.
TEST_F(Operacije, AStornoLeavesTheCancelledSourceAndItsStornoAsItWroteThem) {
    const QString storniran = "Dokument se ne može mijenjati jer je storniran.";
    const QString storno_ = "Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira "
                            "storniran.";
    // One statement the user tries, with the part of the message that must appear when it is
    // refused.
    struct Pokusaj {
        const char* naziv;
        QString sql;    // %1 the source, %2 the storno document
        QString poruka; // empty: written
    };
    // The statements run one after another on the same pair of documents, so what a permitted one
    // writes stays for the next. Each pair of lines in one statement mixes a quantity with a zero,
    // once with the quantity first and once last, so a check that looked at a single row would be
    // noticed.
    const QList<Pokusaj> pokusaji{
        {"the source's price", "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = %1",
         storniran},
        {"a line added to the source",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (%1, 9, 1)",
         storniran},
        {"two lines added to the source in one statement",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (%1, 10, 1), (%1, "
         "11, 0)",
         storniran},
        {"a line with a quantity added to the storno",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (%2, 8, 1)",
         storno_},
        {"two lines added to the storno in one statement, one with a quantity",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (%2, 10, 0), (%2, "
         "11, 2)",
         storno_},
        {"a line without a quantity added to the storno",
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (%2, 12, 0)", ""},
        {"the source reopened", "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = %1",
         storniran},
        {"the storno deleted", "DELETE FROM FakturiranjeZaglavlja WHERE ID = %2", storno_},
        {"the storno's quantity", "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 0 WHERE ZaglavljeID = %2",
         storno_},
        {"the storno's reference", "DELETE FROM FakturiranjeZaglavljaReference WHERE RacunID = %2", storno_},
        {"the storno's price", "UPDATE FakturiranjeStavke SET IzlaznaCijena = 9 WHERE ZaglavljeID = %2", ""},
    };
    // An open and a closed source both end as "S". A posted one is left out because it keeps "K"
    // and is therefore not cancelled.
    for (const QString& status : {QString(), QString("Z")}) {
        const SpremljeniDokument izvor = dokument(racun, QDate(2025, 12, 20), status);
        const RezultatStorna r = StornoDokumenta(db()).Storniraj(storno(izvor.id), kSada);
        ASSERT_EQ(oznaka(izvor.id), "S");
        for (const Pokusaj& p : pokusaji) {
            SCOPED_TRACE(status.toStdString() + ": " + p.naziv);
            const QString prije = snimka();
            QString poruka;
            try {
                // replace() and not arg(): arg() fills the lowest-numbered marker present, so in a
                // statement that has just %2 the source's ID would land in the storno's place.
                db().Execute(QString(p.sql).replace("%1", lit(izvor.id)).replace("%2", lit(r.id)));
            } catch (const ado::EDatabaseError& e) {
                poruka = e.message();
            }
            // An empty expected text means the statement must pass, so any message at all is a
            // failure. Otherwise the expected text may stand anywhere within the database's
            // message.
            EXPECT_TRUE(p.poruka.isEmpty() ? poruka.isEmpty() : poruka.contains(p.poruka))
                << poruka.toStdString();
            // The comparison is made for refused statements alone, because a permitted one may
            // change the counts: the line without a quantity adds a row.
            if (!p.poruka.isEmpty()) {
                EXPECT_EQ(snimka(), prije);
            }
        }
        // After all the attempts the source still has its quantities 3 and 1 and its prices 10 and
        // 2, which the sums in the snapshot alone would not show.
        EXPECT_EQ(tekst("SELECT string_agg(IzlaznaKolicina || '×' || IzlaznaCijena, ' ' ORDER BY RedniBroj) "
                        "FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                        lit(izvor.id)),
                  "3.0000×10.000000 1.0000×2.000000");
        // The database's owner may still add lines with a quantity to both, refused above to the user.
        auto& vlasnik = testsupport::vlasnikVeze(db());
        // Line number 9 is free on both documents: the user's attempt to use it on the source was
        // refused, and his one line that passed on the storno is number 12. The count below thus
        // sees the owner's lines alone.
        for (const QString& id : {izvor.id, r.id}) {
            vlasnik.Execute(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina) VALUES (" +
                lit(id) + ", 9, 1)");
        }
        // Groups by whether the line belongs to the source, which gives one group for the storno
        // and one for the source. "1 1" therefore means one added line on each, not two on one of
        // them.
        EXPECT_EQ(tekst("SELECT string_agg(CAST(count AS text), ' ' ORDER BY z) FROM (SELECT ZaglavljeID = " +
                        lit(izvor.id) +
                        " AS z, COUNT(*) FROM FakturiranjeStavke WHERE RedniBroj = 9 AND "
                        "ZaglavljeID IN (" +
                        lit(izvor.id) + ", " + lit(r.id) + ") GROUP BY 1) x"),
                  "1 1");
    }
}

TEST_F(Operacije, StornoOfAReceiptPaidWithChangeClosesWithNothingToGiveBack) {
    // 40.00 paid 30.00 in cash and 10.00 by card; the buyer handed over 50.00 and got 10.00 back.
    const SpremljeniDokument izvor = dokument(gotovinskiRacun(), QDate(2026, 3, 1));
    // 50.00 handed over against a total of 40.00 is the 10.00 of change. The helper does not set
    // this column, so it is written here.
    db().Execute("UPDATE FakturiranjeZaglavlja SET Uplata = 50 WHERE ID = " + lit(izvor.id));
    ZahtjevStorna z = storno(izvor.id, gotovinskiRacun());
    // The helper's request speaks for the invoices' class, while this receipt belongs to the
    // retail receipts' class.
    z.klasaVlasnika = "Gotovinski računi";
    const RezultatStorna r = StornoDokumenta(db()).Storniraj(z, kSada);
    // The amount handed over becomes -40.00, the storno's own total, and not -50.00, the source's
    // value negated. The difference between the two is then 0, so there is no change to settle.
    EXPECT_EQ(tekst("SELECT IznosUkupnoPotrazuje || ' ' || Gotovina || ' ' || Kartice || ' ' || Uplata FROM "
                    "FakturiranjeZaglavlja WHERE ID = " +
                    lit(r.id)),
              "-40.0000 -30.0000 -10.0000 -40.0000");
    // The payment dialog's checks accept the storno as it was made.
    PlacanjeRacuna p;
    p.Iznos = rtl::Currency::fromDouble(-40);
    p.Gotovina = rtl::Currency::fromDouble(-30);
    p.Kartice = rtl::Currency::fromDouble(-10);
    // Read back from the stored storno and not typed in, so the check below judges the value the
    // operation really wrote.
    p.Uplata = rtl::Currency::fromDouble(
        db().ExecuteScalar("SELECT CAST(Uplata AS double precision) FROM FakturiranjeZaglavlja WHERE ID = " +
                           lit(r.id))
            .toDouble());
    // A card has to be chosen because part of the amount is on a card, and the two lines are those
    // the helper document has.
    UvjetiPlacanja u;
    u.karticaIzabrana = true;
    u.brojStavaka = 2;
    u.fiskalnaOznakaBlagajne = "1";
    // The check returns a list of objections, so an empty list means that the payment may be
    // closed.
    EXPECT_EQ(PlacanjeGotovinskogRacuna::Provjeri(p, u, nullptr), QStringList());
}

// The note of what an earlier document charged takes its bases and VAT by the document amounts
// rule: two lines of 0,33 + 0,08 VAT stored as 0,41 each and a retail line of 0,83, all at 25 %,
// are 0,66 x 25 % = 0,165 -> 0,17 and 0,83 - 0,66 (not 1,65 / 1,25 worked backwards).
TEST_F(Operacije, PaymentNoteOfAnEarlierDocumentFollowsTheAmountsRule) {
    // Used as a shell: its lines are rewritten below to the amounts that make the rounding
    // visible.
    const SpremljeniDokument d = dokument(racun, QDate(2026, 3, 10));
    // This update sets every line to 0.41 and has to come first. The next one then raises one line
    // to 0.83; in the opposite order that value would be overwritten.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeStavke SET IzlazniIznos = 0.41, PovratnaNaknadaIznos = 0 WHERE ZaglavljeID = " +
        lit(d.id));
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeStavke SET IzlazniIznos = 0.83, NamjenaID = " + lit(namjenaUCijeni) +
        " WHERE ZaglavljeID = " + lit(d.id) + " AND RobaNaziv = 'Matica'");
    // The third line completes the group with VAT on top of the price: two lines of 0.41, each
    // 0.33 net, next to the one retail line.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaNaziv, NamjenaID, "
        "PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES (" +
        lit(d.id) + ", 3, 'Podloška', " + lit(namjena) + ", 25, 0.41)");
    const QStringList redovi =
        sales::dokumenti::OpisiPlacanjePoDokumentima(db(), d.id, false, QDate(2026, 3, 10))
            .split(QStringLiteral("\r\n"));
    // Fatal, because the three rows are addressed by index below.
    ASSERT_EQ(redovi.size(), 3) << redovi.join('|').toStdString();
    // The amounts in the next row are sums over both groups: base 0.66 + 0.66 = 1.32 and VAT 0.17
    // + 0.17 = 0.34.
    EXPECT_TRUE(redovi[0].startsWith("Plaćeno po računu: ")) << redovi[0].toStdString();
    // (the home currency's mark, whatever the test database names it, follows each amount)
    EXPECT_TRUE(redovi[1].startsWith("Osnovica 25%: 1,32 ") && redovi[1].contains(" PDV 25%: 0,34 "))
        << redovi[1].toStdString();
    // The total is base plus VAT, 1.32 + 0.34 = 1.66. The stored line amounts add up to 0.41 +
    // 0.41 + 0.83 = 1.65, so the note cannot have been made by summing them.
    EXPECT_TRUE(redovi[2].startsWith("Ukupni iznos: 1,66")) << redovi[2].toStdString();
}

// Each refusal must give its exact message and leave the snapshot unchanged. Afterwards the offer
// refused in the first case is cancelled successfully from another class.
TEST_F(Operacije, StornoRefusalsWriteNothing) {
    const SpremljeniDokument izvor = dokument(racun, QDate(2026, 3, 1));
    const SpremljeniDokument bezPostavki = dokument(ponuda, QDate(2026, 3, 1));
    // The request is a function so that it is built after the preparation has run. The preparation
    // brings the database into the state that causes the refusal.
    struct Slucaj {
        const char* naziv;
        std::function<ZahtjevStorna()> zahtjev;
        std::function<void()> priprema;
        QString poruka;
    };
    // The order matters, since the preparations are not undone: the second case marks the source
    // as cancelled and the third has to clear that mark again.
    const QList<Slucaj> slucajevi{
        {"a kind without storno settings from the invoice form",
         [&] { return storno(bezPostavki.id, ponuda); }, [] {}, "Postavke za storniranje nisu unešene."},
        {"a cancelled source", [&] { return storno(izvor.id); },
         [&] {
             // Sets the status directly and makes no storno document, so the refusal can come from
             // the status alone.
             db().Execute(
                 "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
                 "WHERE Oznaka = 'S') WHERE ID = " +
                 lit(izvor.id));
         },
         "Dokument s tim statusom knjiženja ne može se stornirati."},
        {"no status S", [&] { return storno(izvor.id); },
         [] {
             // Clearing the statuses removes the mark from the previous case, which would
             // otherwise cause that refusal again, and leaves no document pointing at the status
             // about to be deleted.
             db().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL");
             testsupport::connOwner().Execute("DELETE FROM StatusiKnjizenja WHERE Oznaka = 'S'");
         },
         "Ažurirajte statuse knjiženja.\r\nNe postoji status knjiženja s oznakom S"}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Runs before the snapshot, so its own changes are not taken for something the refused
        // storno wrote.
        s.priprema();
        const QString prije = snimka();
        try {
            StornoDokumenta(db()).Storniraj(s.zahtjev(), kSada);
            ADD_FAILURE() << "not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), s.poruka);
        }
        EXPECT_EQ(snimka(), prije);
    }
    // The administrator's work writes the cancelled status back as it shipped.
    framework::StatusiKnjizenja(testsupport::connOwner()).IDStatusa("S");
    // Fatal, because the storno below has to set this status and the SetUp of later tests insists
    // on finding it.
    ASSERT_EQ(tekst("SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = 'S'"), "Storniran dokument");
    // From another class the storno settings are not required; the kind's own data are taken.
    ZahtjevStorna z = storno(bezPostavki.id, ponuda);
    // The same offer was refused above with the class "Računi". With this class the missing storno
    // settings no longer stand in the way.
    z.klasaVlasnika = "Prodaja";
    const RezultatStorna r = StornoDokumenta(db()).Storniraj(z, kSada);
    // The storno of an offer is stored without a fiscal issue time, which the query shows as "-".
    EXPECT_EQ(tekst("SELECT ISNULL(CAST(FisDatumVrijemeIzdavanja AS text), '-') FROM FakturiranjeZaglavlja "
                    "WHERE ID = " +
                    lit(r.id)),
              "-");
}

// Follows one advance through two stornos, 40.00 and then 60.00, and checks after each how much is
// left and whether the source counts as cancelled.
TEST_F(Operacije, PartialStornoOfAnAdvanceTakesTheRestInTwoSteps) {
    // An advance invoice of 100.00 (one item 100.00 with VAT).
    const SpremljeniDokument adv = predujamOd100();
    ASSERT_NEAR(static_cast<double>(adv.iznos), 100, 1e-9);
    StornoDokumenta st(db());
    // With no storno yet, the rest is the whole advance.
    EXPECT_DOUBLE_EQ(st.PreostaliIznosPredujma(adv.id), 100);

    ZahtjevStorna z = storno(adv.id, predujam);
    // A set amount asks for a partial storno. Left unset, as in the other tests, the request
    // cancels the whole document.
    z.stornoIznosPredujma = 40;
    const RezultatStorna prvi = st.Storniraj(z, kSada);
    // 60.00 is still open, so the source must not be marked; with the status "S" a further storno
    // would be refused.
    EXPECT_FALSE(prvi.izvorStorniran);
    EXPECT_EQ(oznaka(adv.id), "");
    // The partial storno has one line for the requested amount: quantity -1 at a price of 40.00.
    // The minus is in the quantity, and the price stays positive.
    EXPECT_EQ(
        tekst("SELECT IzlaznaKolicina || ' ' || IzlaznaCijena || ' ' || IzlazniIznos FROM FakturiranjeStavke "
              "WHERE ZaglavljeID = " +
              lit(prvi.id)),
        "-1.0000 40.000000 -40.0000");
    // The storno references the advance, so the rest is 60.00.
    EXPECT_DOUBLE_EQ(st.PreostaliIznosPredujma(adv.id), 60);

    // Exactly the rest, 100.00 - 40.00 = 60.00. This storno uses up the advance, so it is the one
    // that marks the source as cancelled.
    z.stornoIznosPredujma = 60;
    const RezultatStorna drugi = st.Storniraj(z, kSada);
    EXPECT_TRUE(drugi.izvorStorniran);
    EXPECT_EQ(oznaka(adv.id), "S");
    EXPECT_DOUBLE_EQ(st.PreostaliIznosPredujma(adv.id), 0);
}

TEST_F(Operacije, PartialStornoOfAnAdvanceRefusesANegativeAmount) {
    // An advance invoice of 100.00; a negative part would add to it instead of cancelling.
    const SpremljeniDokument adv = predujamOd100();
    StornoDokumenta st(db());
    // The requested part, whether it must be accepted, and what is left of the advance afterwards.
    struct Slucaj {
        double iznos;
        bool prihvacen;
        double ostatak; // the advance's rest afterwards
    };
    // The accepted amount comes last because it changes the rest from 100.00 to 60.00 for whatever
    // would follow. -0.01 checks that even the smallest negative amount is refused.
    const Slucaj slucajevi[] = {{-40, false, 100}, {-0.01, false, 100}, {40, true, 60}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.iznos);
        ZahtjevStorna z = storno(adv.id, predujam);
        z.stornoIznosPredujma = c.iznos;
        const QString prije = snimka();
        try {
            const RezultatStorna r = st.Storniraj(z, kSada);
            // Reached when nothing was thrown, so for the negative amounts this line reports the
            // missing refusal.
            EXPECT_TRUE(c.prihvacen) << "not refused";
            EXPECT_EQ(tekst("SELECT IzlazniIznos FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(r.id)),
                      "-40.0000");
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(c.prihvacen) << e.what();
            EXPECT_EQ(QString::fromUtf8(e.what()), "Iznos za storniranje ne može biti negativan!");
            EXPECT_EQ(snimka(), prije);
        }
        // Checked in both outcomes: a refused amount must leave the rest at 100.00, an accepted
        // one must lower it by exactly 40.00.
        EXPECT_DOUBLE_EQ(st.PreostaliIznosPredujma(adv.id), c.ostatak);
        EXPECT_EQ(oznaka(adv.id), "");
    }
}

// Copies one kuna offer twice, into the euro period and within the kuna period, and checks which
// data are taken over, which are computed anew and which are dropped.
TEST_F(Operacije, CopyIntoAnotherKindKeepsTheTermAndConvertsAcrossTheChangeover) {
    // Home currency periods as the installation ships them: kuna to the end of 2022 (shown in euro
    // at 7.5345), euro after.
    const QString hrk = salestest::kuna();
    const QString eur = salestest::euro();
    // An offer of 15.12.2022: 1 × 75.345 net, VAT 25 %: 94.18 with VAT.
    NoviDokumentProdaje d;
    // The offer is due 30 days after its date, on 14.01.2023, and it is this span that the copies
    // keep.
    d.kljuc = {ponuda, ro, pj, QDate(2022, 12, 15)};
    d.poslovniPartnerID = partner;
    d.valuta = QDate(2023, 1, 14);
    NovaStavkaProdaje s;
    s.robaID = vijak;
    // Differs from the register's name on purpose: the copy's line must read "Vijak M8".
    s.robaNaziv = "stari naziv";
    s.namjenaID = namjena;
    s.vrijednosti.Q = 1;
    s.vrijednosti.C = 75.345;
    s.vrijednosti.V = 25;
    const SpremljeniDokument izvor = SpremiDokumentProdaje(db(), d, {s});
    // Gives the offer a fiscal code and closes it, so that the "-" and 0 expected below show the
    // copy takes over neither.
    db().Execute("UPDATE FakturiranjeZaglavlja SET FisJIR = 'jir', Zakljucen = 1 WHERE ID = " +
                 lit(izvor.id));

    struct Slucaj {
        QDate datum;
        // Expected by hand: 75.345 / 7.5345 = 10, its line 12.50 with VAT; the kuna line 75.345 is
        // 75.35 to the lipa, with 25 % VAT 18.84 (18.8375): 94.19.
        QString cijenaIIznos;
        QString valuta;
        QString ukupno; // the header total: the copied line's amount
    };
    // The due dates are each copy's date plus the offer's 30 days: 10.01. gives 09.02. and 20.12.
    // gives 19.01. The first copy is in euro and its price is converted; the second stays in kuna
    // with the price unchanged.
    const QList<Slucaj> slucajevi{{QDate(2023, 1, 10), "10.000000 12.5000", "09.02.2023", "12.5000"},
                                  {QDate(2022, 12, 20), "75.345000 94.1900", "19.01.2023", "94.1900"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        ZahtjevKopije z;
        z.izvorID = izvor.id;
        z.radnaOrganizacijaID = ro;
        z.poslovnaJedinicaID = pj;
        z.dokumentID = racun;
        z.klasa = "Računi";
        z.datum = c.datum;
        z.broj = 77; // stored as entered
        // The request gives the new buyer's ID and no name, so the expected "Drugi kupac" has to
        // be looked up by the copy.
        z.poslovniPartnerID = kupac2;
        const QString id = KopiranjeDokumenta(db()).Kopiraj(z, kSada);
        EXPECT_EQ(
            tekst("SELECT Broj || ' ' || to_char(Valuta, 'DD.MM.YYYY') || ' ' || PoslovniPartner || ' ' || "
                  "ISNULL(FisJIR, '-') || ' ' || Zakljucen || ' ' || CAST(DokumentFakturiranjaID AS text) || "
                  "' ' || "
                  "IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = " +
                  lit(id)),
            "77 " + c.valuta + " Drugi kupac - 0 " + g(racun) + " " + c.ukupno);
        // The amount is recomputed from the price in the copy's currency, so the line must agree
        // with the total in the header checked above.
        EXPECT_EQ(tekst("SELECT RobaNaziv || ' ' || IzlaznaCijena || ' ' || IzlazniIznos FROM "
                        "FakturiranjeStavke WHERE "
                        "ZaglavljeID = " +
                        lit(id)),
                  "Vijak M8 " + c.cijenaIIznos);
        // Source and copy are not linked.
        EXPECT_EQ(tekst("SELECT COUNT(*) FROM FakturiranjeZaglavljaReference WHERE RacunID = " + lit(id)),
                  "0");
    }
    // Without a source due date: the entity's term, 15 days when it has none.
    EXPECT_EQ(KopiranjeDokumenta::NovaValuta(QDate(2026, 1, 1), {}, QDate(2026, 2, 1), "20"),
              QDate(2026, 2, 21));
    // A term that is not a number counts as none: 1 February plus 15 days is 16 February. With the
    // term "20" above the result is 21 February.
    EXPECT_EQ(KopiranjeDokumenta::NovaValuta(QDate(2026, 1, 1), {}, QDate(2026, 2, 1), "x"),
              QDate(2026, 2, 16));
}

// One call makes two documents from the reservation: a charge document that negates it and the
// sale itself. The test checks both, their links and the reservation's new status.
TEST_F(Operacije, ReservationBecomesASaleWithChargeDocumentAndLinks) {
    const SpremljeniDokument rez = dokument(rezervacija, QDate(2026, 3, 2), "R");
    // A kind-of-work row is stored apart from header and lines, so it has to be carried over to
    // the sale on its own.
    db().Execute("INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv) VALUES (" +
                 lit(rez.id) + ", 1, 'Montaža')");
    ZahtjevGeneriranjaProdaje z;
    z.izvorID = rez.id;
    z.radnaOrganizacijaID = ro;
    z.poslovnaJedinicaID = pj;
    z.dokumentID = racun;
    z.klasa = "Računi";
    // The kind of the charge document; the sale's own kind is dokumentID.
    z.sljedecaVrstaID = zaduzenje;
    z.datum = QDate(2026, 3, 10);
    z.valuta = QDate(2026, 4, 9);
    z.broj = 5;
    z.poslovniPartnerID = partner;
    z.fakturiraID = djelatnik;
    z.nacinPlacanjaID = nacin;
    StornoIGeneriranjeProdaje gen(db());
    // An invoice needs a payment method.
    ZahtjevGeneriranjaProdaje bez = z;
    // Changed on a copy, so that z stays complete for the real run. Provjeri() answers with a
    // message and does not throw.
    bez.nacinPlacanjaID.clear();
    EXPECT_EQ(gen.Provjeri(bez), "Niste izabrali način plaćanja.");

    const RezultatGeneriranjaProdaje r = gen.Generiraj(z, kSada);
    // The reservation passes from "R" to "F", and that status is what protects the documents made
    // from it.
    EXPECT_EQ(oznaka(rez.id), "F");
    // The charge document gets the first number of its own kind, not the 5 requested for the sale,
    // and the reservation's total with the sign turned.
    EXPECT_EQ(
        tekst(
            "SELECT Broj || ' ' || IznosUkupnoPotrazuje || ' ' || CAST(DokumentFakturiranjaID AS text) FROM "
            "FakturiranjeZaglavlja WHERE ID = " +
            lit(r.zaduzenjeID)),
        "1 -40.0000 " + g(zaduzenje));
    EXPECT_EQ(tekst("SELECT string_agg(IzlaznaKolicina || ':' || IzlazniIznos, ' ' ORDER BY RedniBroj) FROM "
                    "FakturiranjeStavke WHERE ZaglavljeID = " +
                    lit(r.zaduzenjeID)),
              "-3.0000:-37.5000 -1.0000:-2.5000");
    // The sale has the requested number and the positive total. It takes its e-invoice kind from
    // the invoices' settings, and it does not inherit the reservation's 'jir-1'.
    EXPECT_EQ(tekst("SELECT Broj || ' ' || IznosUkupnoPotrazuje || ' ' || CAST(eRacunVrstaDokumentaID AS "
                    "text) || ' ' "
                    "|| ISNULL(FisJIR, '-') FROM FakturiranjeZaglavlja WHERE ID = " +
                    lit(r.prodajaID)),
              "5 40.0000 " + g(eVrsta) + " -");
    // The names are those of the reservation's lines, "Vijak" and "Matica", unlike a storno or a
    // copy, which show the register's names.
    EXPECT_EQ(tekst("SELECT string_agg(RobaNaziv || ':' || IzlaznaKolicina, ' ' ORDER BY RedniBroj) FROM "
                    "FakturiranjeStavke WHERE ZaglavljeID = " +
                    lit(r.prodajaID)),
              "Vijak:3.0000 Matica:1.0000");
    EXPECT_EQ(
        tekst("SELECT Naziv FROM FakturiranjeZaglavljaVrstePosla WHERE ZaglavljeID = " + lit(r.prodajaID)),
        "Montaža");
    // The same pair is recorded in both link tables, with the reservation as NaTemeljuID in one
    // and as OtpremnicaID in the other. Each table must have it exactly once.
    EXPECT_EQ(tekst("SELECT (SELECT COUNT(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(rez.id) +
                    " AND RacunID = " + lit(r.prodajaID) +
                    ") || ' ' || (SELECT COUNT(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = " +
                    lit(rez.id) + " AND RacunID = " + lit(r.prodajaID) + ")"),
              "1 1");
    // A second attempt names the sale already made (by its kind's name, the shipped "Računi") and
    // writes nothing.
    const QString prije = snimka();
    // The same request again: the reservation is already invoiced, so the message must name the
    // existing sale with its number, unit and date.
    try {
        gen.Generiraj(z, kSada);
        ADD_FAILURE() << "generated twice";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Za taj dokument napravljen je Računi br. 5 u posl. jed. Dućan s datumom "
                  "10.03.2026.");
    }
    EXPECT_EQ(snimka(), prije);
}

// The sale made from a reservation holds it invoiced ("F"). The clerk's later deletion of the
// documents made from it, the sale with the charge document, would leave it invoiced with nothing
// made from it (and no sale could be made from it again): it is refused when his transaction
// commits, whether the headers go or their links alone, and nothing is deleted. Deleting and making
// the sale anew in one transaction keeps it invoiced, and passes.
TEST_F(Operacije, TheDocumentsMadeFromAnInvoicedReservationStayWhileItStaysInvoiced) {
    const SpremljeniDokument rez = dokument(rezervacija, QDate(2026, 3, 2), "R");
    ZahtjevGeneriranjaProdaje z;
    z.izvorID = rez.id;
    z.radnaOrganizacijaID = ro;
    z.poslovnaJedinicaID = pj;
    z.dokumentID = racun;
    z.klasa = "Računi";
    z.sljedecaVrstaID = zaduzenje;
    z.datum = QDate(2026, 3, 10);
    z.valuta = QDate(2026, 4, 9);
    z.broj = 5;
    z.poslovniPartnerID = partner;
    z.fakturiraID = djelatnik;
    z.nacinPlacanjaID = nacin;
    const RezultatGeneriranjaProdaje r = StornoIGeneriranjeProdaje(db()).Generiraj(z, kSada);
    ASSERT_EQ(oznaka(rez.id), "F");
    // Ready for an IN list: the sale and its charge document, the two documents made from the
    // reservation.
    const QString izvedeni = lit(r.prodajaID) + ", " + lit(r.zaduzenjeID);
    const QString prije = snimka();
    // The first statement removes the lines and then the headers. The second leaves the documents
    // in place and removes just the rows that tie them to the reservation.
    for (const QString& brisanje :
         {"DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + izvedeni +
              "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + izvedeni + ")",
          "DELETE FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(rez.id) +
              "; DELETE FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = " + lit(rez.id)}) {
        SCOPED_TRACE(brisanje.toStdString());
        try {
            // No transaction is open here, so the check made at commit answers from within
            // Execute. The snapshot then shows that rows already deleted by the same text are back
            // as well.
            db().Execute(brisanje);
            ADD_FAILURE() << "deleted";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(
                "Dokument izrađen iz dokumenta broj " +
                tekst("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = " + lit(rez.id)) +
                " ne može se obrisati: taj dokument ostao bi fakturiran"))
                << e.message().toStdString();
        }
        EXPECT_EQ(snimka(), prije);
        EXPECT_EQ(oznaka(rez.id), "F");
    }
    // Within an open transaction the reservation may be without a link for a moment, because the
    // check waits for the commit.
    db().BeginTrans();
    // The deletions take away all links of the reservation, and one row is written back to
    // FakturiranjeVeze. That row is enough to pass; the pair in FakturiranjeRacuniOtpremnice is
    // not restored.
    db().Execute("DELETE FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(rez.id) +
                 " AND RacunID = " + lit(r.prodajaID) +
                 "; DELETE FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = " + lit(rez.id) +
                 "; DELETE FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(rez.id) +
                 "; INSERT INTO FakturiranjeVeze (RacunID, NaTemeljuID) VALUES (" + lit(r.prodajaID) + ", " +
                 lit(rez.id) + ")");
    // The point where the check runs, so a refusal would be thrown here and not by the Execute
    // above.
    EXPECT_NO_THROW(db().CommitTrans());
    EXPECT_EQ(oznaka(rez.id), "F");
}

// Goes from an order of 40.00 through an advance of 25.00 and a refund of 5.00 to the final
// invoice, checking that both the total and the VAT are reduced by what was advanced.
TEST_F(Operacije, AdvanceInvoiceAndFinalInvoiceDeductTheAdvanceAtItsVat) {
    // The order: 40.00 with VAT (base 32.00, VAT 8.00).
    const SpremljeniDokument narudzba = dokument(ponuda, QDate(2026, 3, 1));
    RacunZaPredujam rp(db());
    ZahtjevPredujma z;
    z.temeljID = narudzba.id;
    z.radnaOrganizacijaID = ro;
    z.dokumentID = predujam;
    z.robaID = robaPredujma;
    z.fakturiraID = djelatnik;
    z.datumUplate = QDate(2026, 3, 9);
    z.iznos = "1.0";
    EXPECT_EQ(RacunZaPredujam::Provjeri(z, "AN", "P", "RP"), QStringList{});
    z.iznos = "0";
    // The missing clerk is recognised by his empty mark, although the request still has his ID.
    // Both objections are returned together, not just the first.
    EXPECT_EQ(RacunZaPredujam::Provjeri(z, "", "P", "RP"),
              (QStringList{"- Nije unesen djelatnik.", "- Iznos predujma ne može biti 0."}));
    // Amounts are text as the user types it: the dot separates thousands, the comma decimals, and
    // the value is rounded to two places, so 1250.456 becomes 1250.46.
    EXPECT_DOUBLE_EQ(RacunZaPredujam::Iznos("1.250,456"), 1250.46);

    z.iznos = "25,00";
    // The document's date is the day of payment, 09.03., while the time of issue is the clock
    // passed in. The request names no buyer; his name comes from the order.
    const RezultatPredujma a = rp.Generiraj(z, kSada);
    // From 2026 the advance carries the next open fiscal number and its issue time.
    EXPECT_EQ(
        tekst("SELECT Broj || ' ' || FiskalniBroj || ' ' || NaTemelju || ' ' || to_char(DatumIzdavanja, "
              "'DD.MM.YYYY HH24:MI') || ' ' || to_char(Datum, 'DD.MM.YYYY') || ' ' || PoslovniPartner FROM "
              "FakturiranjeZaglavlja WHERE ID = " +
              lit(a.id)),
        "1 1 RP-1 10.03.2026 09:30 09.03.2026 Kupac d.o.o.");
    // The amount is taken as including VAT, so price and line amount are both 25.00, made up of
    // 20.00 base and 5.00 VAT. The final invoice deducts exactly these parts.
    EXPECT_EQ(tekst("SELECT RobaNaziv || ' ' || IzlaznaKolicina || ' ' || IzlaznaCijena || ' ' || "
                    "IzlazniIznos || ' ' "
                    "|| PorezNaDodanuVrijednostPosto FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                    lit(a.id)),
              "Predujam 1.0000 25.000000 25.0000 25.0000");
    // The amount in the reference is the order's total of 40.00, not the advance's 25.00, and the
    // refund mark is 0.
    EXPECT_EQ(
        tekst("SELECT IznosPrethodnogDokumenta || ' ' || PovratPredujma FROM FakturiranjeZaglavljaReference "
              "WHERE RacunID = " +
              lit(a.id)),
        "40.0000 0");
    // A refund of 5.00 is written negative and listed with its mark.
    z.iznos = "5";
    // The amount is entered as a positive 5, and this flag makes the operation write it as -5.00.
    z.povrat = true;
    rp.Generiraj(z, kSada);
    const QList<IzdaniPredujam> l = rp.Predujmovi(narudzba.id);
    // Fatal, because both entries are read by index. The payment is listed first and the refund
    // after it.
    ASSERT_EQ(l.size(), 2);
    EXPECT_DOUBLE_EQ(l[0].iznos, 25);
    EXPECT_FALSE(l[0].povrat);
    EXPECT_DOUBLE_EQ(l[1].iznos, -5);
    EXPECT_TRUE(l[1].povrat);

    // The final invoice: 40.00 less the advances 25.00 and -5.00 = 20.00; VAT 8.00 - 5.00 + 1.00.
    ZahtjevKonacnogRacuna k;
    // The request does not list the advances: the invoice finds them through the order they were
    // made from.
    k.temeljID = narudzba.id;
    k.radnaOrganizacijaID = ro;
    k.dokumentID = racun;
    k.datum = QDate(2026, 3, 10);
    k.fakturiraID = djelatnik;
    k.nacinPlacanjaID = nacin;
    const RezultatPredujma f = rp.KonacniRacun(k, kSada);
    EXPECT_EQ(tekst("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = " + lit(f.id)),
              "20.0000");
    funkcije::recRekapitulacijaRacuna rek;
    // The VAT is recomputed from the stored invoice. The base is 32.00 - 20.00 + 4.00 = 16.00, and
    // 25 % of it is the expected 4.00. All lines have the same rate, so there is one VAT row.
    funkcije::IzracunajRekapitulacijuRacuna(db(), "Fakturiranje", f.id, rek);
    ASSERT_EQ(rek.PDV_array.size(), 1u);
    EXPECT_NEAR(rek.PDV_array[0].Stopa, 25, 1e-9);
    EXPECT_NEAR(rek.PDV_array[0].Osnovica, 16.00, 0.005);
    EXPECT_NEAR(rek.PDV_array[0].Iznos, 4.00, 0.005);
    // One reference for each deducted document, the advance and the refund.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM FakturiranjeZaglavljaReference WHERE RacunID = " + lit(f.id)), "2");
}

// Refuses the inserts into one chosen table while an operation runs, and checks that what the
// operation had written before that point is undone too.
TEST_F(Operacije, AStatementRefusedHalfWayLeavesEveryTableAsItWas) {
    // Both documents serve several cases. That works because each case must leave them as they
    // were: the invoice is cancelled in vain twice and still has to be "Z" for the second attempt.
    const SpremljeniDokument izvor = dokument(racun, QDate(2026, 3, 1), "Z");
    const SpremljeniDokument rez = dokument(rezervacija, QDate(2026, 3, 2), "R");
    // The operation to run, the table whose inserts are refused meanwhile, and a text that must
    // occur somewhere in the error.
    struct Slucaj {
        const char* naziv;
        QString tablica;
        std::function<void()> radnja;
        QString pocetak;
    };
    // The expected text differs by operation: the storno and the advance invoice report the
    // failure in their own words, while the copy and the sale let the trigger's message through.
    const QList<Slucaj> slucajevi{{"storno, the items", "FakturiranjeStavke",
                                   [&] { StornoDokumenta(db()).Storniraj(storno(izvor.id), kSada); },
                                   "Greška, dokument nije storniran."},
                                  {"storno, the reference", "FakturiranjeZaglavljaReference",
                                   [&] { StornoDokumenta(db()).Storniraj(storno(izvor.id), kSada); },
                                   "Greška, dokument nije storniran."},
                                  {"copy, the items", "FakturiranjeStavke",
                                   [&] {
                                       ZahtjevKopije z;
                                       z.izvorID = izvor.id;
                                       z.radnaOrganizacijaID = ro;
                                       z.poslovnaJedinicaID = pj;
                                       z.dokumentID = ponuda;
                                       z.datum = QDate(2026, 3, 10);
                                       z.broj = 1;
                                       KopiranjeDokumenta(db()).Kopiraj(z, kSada);
                                   },
                                   "unos odbijen"},
                                  {"sale from a reservation, the links", "FakturiranjeVeze",
                                   [&] {
                                       // The sale is made as an offer in the class "Prodaja", so
                                       // it needs no payment method. With an invoice and none
                                       // chosen, the request would be refused before it reached
                                       // the links.
                                       ZahtjevGeneriranjaProdaje z;
                                       z.izvorID = rez.id;
                                       z.radnaOrganizacijaID = ro;
                                       z.poslovnaJedinicaID = pj;
                                       z.dokumentID = ponuda;
                                       z.klasa = "Prodaja";
                                       z.sljedecaVrstaID = zaduzenje;
                                       z.datum = QDate(2026, 3, 10);
                                       z.broj = 1;
                                       StornoIGeneriranjeProdaje(db()).Generiraj(z, kSada);
                                   },
                                   "unos odbijen"},
                                  {"advance invoice, its item", "FakturiranjeStavke",
                                   [&] {
                                       ZahtjevPredujma z;
                                       z.temeljID = izvor.id;
                                       z.radnaOrganizacijaID = ro;
                                       z.dokumentID = predujam;
                                       z.robaID = robaPredujma;
                                       z.datumUplate = QDate(2026, 3, 9);
                                       z.iznos = "10";
                                       RacunZaPredujam(db()).Generiraj(z, kSada);
                                   },
                                   "Neuspio upis u tablicu FakturiranjeZaglavlja/Stavke:"}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const QString prije = snimka();
        // The trigger is set after the snapshot and after both documents were saved, so it can
        // stop nothing but the operation under test.
        odbijUnos(s.tablica);
        try {
            s.radnja();
            ADD_FAILURE() << "the refused statement went unnoticed";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(s.pocetak)) << e.what();
        }
        // Needed before the next case, which may refuse the same table again, where the trigger's
        // name must be free, or a later one, which must not fail too early.
        testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER odbij ON " + s.tablica);
        // Counts, sums and statuses must match the state before the attempt, so no header may
        // remain from an operation that failed at its lines or links.
        EXPECT_EQ(snimka(), prije);
    }
}

} // namespace
