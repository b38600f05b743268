/*
 * Tests what a business entity must meet before it is saved or deleted, and the right a user needs
 * to change it. The save check takes the record as a map of column to text, tidies the values in
 * that same map and returns a list of faults, which PorukaSpremanja joins into one message. The
 * checks on main accounts and on a repeated OIB read stored rows, so their tests insert an entity
 * first and delete it at the end. The test of rights works over a second connection, that of a
 * user made for it.
 */
#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Keeps the order of the faults, which the expected lists rely on.
QStringList redci(const QList<Greska>& g) {
    QStringList r;
    for (const Greska& x : g)
        r << x.redak;
    return r;
}

const QString kOIB = QStringLiteral("- Neispravno upisan OIB. Predviđeno je 11 znamenki.");
const QString kNaziv = QStringLiteral("- Niste upisali naziv poslovnog subjekta.");
// The three service texts are only the first of two lines; the rest of each sentence stands in a
// following fault, indented by three blanks.
const QString kServis1 = QStringLiteral("- Ako knjigovodstvo vodi servis morate upisati");
const QString kServisPravna = QStringLiteral("- Ako knjigovodstvo vodi servis koji je pravna osoba");
const QString kServisFizicka = QStringLiteral("- Ako knjigovodstvo vodi fizička osoba, morate upisati");
const QString kGlavni =
    QStringLiteral("- Postoji više računa označenih kao glavni. Samo jedan račun može biti glavni.");

struct SlucajPravilaPoslovnog {
    const char* opis;
    Zapis zapis;
    QStringList ocekivaniRedci; // the lines beginning with "- ", in order
};

// Leaves one line per fault found by dropping the indented continuation lines, so a case need not
// repeat them.
QStringList glavniRedci(const QList<Greska>& g) {
    QStringList r;
    for (const QString& s : redci(g))
        if (s.startsWith("- "))
            r << s;
    return r;
}

TEST(PravilaPoslovnogSubjekta, SaveChecksCollectTheirLines) {
    // With the service switched on, either its name alone or a person's first and last name
    // together is accepted. A service name with a first name brings both service faults, and a
    // first name alone brings the general one. An address field may hold several addresses divided
    // by semicolons, and one bad address refuses the field.
    const QList<SlucajPravilaPoslovnog> slucajevi = {
        {"valid entity", {{"Naziv", "Alfa d.o.o."}, {"PorezniBroj", "12345678903"}}, {}},
        {"empty OIB is accepted", {{"Naziv", "Alfa"}, {"PorezniBroj", ""}}, {}},
        {"ten digits", {{"Naziv", "Alfa"}, {"PorezniBroj", "1234567890"}}, {kOIB}},
        {"eleven with a letter", {{"Naziv", "Alfa"}, {"PorezniBroj", "1234567890A"}}, {kOIB}},
        {"twelve digits", {{"Naziv", "Alfa"}, {"PorezniBroj", "123456789012"}}, {kOIB}},
        {"blank name", {{"Naziv", "   "}}, {kNaziv}},
        {"bad OIB and no name", {{"Naziv", ""}, {"PorezniBroj", "12"}}, {kOIB, kNaziv}},
        {"service name and a first name",
         {{"Naziv", "A"},
          {"KnjigovodstvoVodiServis", "1"},
          {"NazivKnjigovodstvenogServisa", "Servis d.o.o."},
          {"ImeOsobeKnjigovodstvenogServisa", "Ana"}},
         {kServisPravna, kServisFizicka}},
        {"no service name, a first name, no last name",
         {{"Naziv", "A"}, {"KnjigovodstvoVodiServis", "1"}, {"ImeOsobeKnjigovodstvenogServisa", "Ana"}},
         {kServis1}},
        {"service name alone",
         {{"Naziv", "A"}, {"KnjigovodstvoVodiServis", "1"}, {"NazivKnjigovodstvenogServisa", "Servis"}},
         {}},
        {"first and last name alone",
         {{"Naziv", "A"},
          {"KnjigovodstvoVodiServis", "1"},
          {"ImeOsobeKnjigovodstvenogServisa", "Ana"},
          {"PrezimeOsobeKnjigovodstvenogServisa", "Horvat"}},
         {}},
        {"service off ignores the names",
         {{"Naziv", "A"}, {"KnjigovodstvoVodiServis", "0"}, {"ImeOsobeKnjigovodstvenogServisa", "Ana"}},
         {}},
        {"several valid addresses", {{"Naziv", "A"}, {"EMail", "ured@alfa.hr; racuni@alfa.hr"}}, {}},
        {"one bad address among several",
         {{"Naziv", "A"}, {"EmailKontaktOsobePlace", "place@alfa.hr; place.alfa.hr"}},
         {"- Neispravna e-mail adresa kontakta za plaće [Kartica Kontakt osobe]."}},
        {"bad contact address",
         {{"Naziv", "A"}, {"EMail", "ured@"}},
         {"- Neispravna e-mail adresa za kontakt [kartica Općenito]."}},
    };
    PravilaPoslovnogSubjekta p(db());
    for (const SlucajPravilaPoslovnog& s : slucajevi) {
        // The check writes into the record it is given, so it gets a copy and the table of cases
        // stays as written.
        Zapis z = s.zapis;
        EXPECT_EQ(glavniRedci(p.ProvjeriSpremanje(z)), s.ocekivaniRedci) << s.opis;
    }
}

TEST(PravilaPoslovnogSubjekta, ServiceLinesComeInPairsAndFaultsPointAtTheirPage) {
    PravilaPoslovnogSubjekta p(db());
    // A service name together with a person's last name gives two faults of two lines each, at 0
    // to 3, and the bad address is the fifth entry.
    Zapis z{{"Naziv", "A"},
            {"KnjigovodstvoVodiServis", "1"},
            {"NazivKnjigovodstvenogServisa", "S"},
            {"PrezimeOsobeKnjigovodstvenogServisa", "H"},
            {"EmailKontaktOsobeKnjigovodstvo", "x"}};
    const QList<Greska> g = p.ProvjeriSpremanje(z);
    // The lines below read the list by index up to 4, so a shorter list has to stop the test here.
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g[1].redak, "   morate upisati Naziv servisa a Ime i Prezime ostaviti prazno.");
    EXPECT_EQ(g[3].redak, "   Ime i Prezime te osobe a Naziv servisa ostaviti prazno.");
    EXPECT_EQ(g[4].stranica, "Kontakt osobe");
    EXPECT_EQ(g[4].polje, "EmailKontaktOsobeKnjigovodstvo");
    // mid(4) leaves the address fault alone, to show the heading, the blank line and the line
    // break after each fault. No faults give an empty message, which is how a caller can tell that
    // the save may go on.
    EXPECT_EQ(PravilaPoslovnogSubjekta::PorukaSpremanja(g.mid(4)),
              "Ne možete spremiti podatke iz ovih razloga:.\r\n\r\n"
              "- Neispravna e-mail adresa kontakta za knjigovodstvo [Kartica Kontakt osobe].\r\n");
    EXPECT_TRUE(PravilaPoslovnogSubjekta::PorukaSpremanja({}).isEmpty());
}

TEST(PravilaPoslovnogSubjekta, NamesAreNormalisedAndTextsTrimmedEvenWhenRefused) {
    PravilaPoslovnogSubjekta p(db());
    // The four-digit OIB makes the check refuse the record, while the other values show the
    // tidying: one blank on each side of &, a short name of 60 characters cut to 50, and
    // characters not allowed in Windows file names taken out of the suffix, so that only _abcd
    // remains.
    Zapis z{{"Naziv", "  Alfa&Beta  "},
            {"Naziv1", "Gama  &   Delta"},
            {"SkraceniNaziv", QString(60, 'x')},
            {"PorezniBroj", " 1234 "},
            {"Adresa", " Ilica 1 "},
            {"EPoreznaSufiksNazivaObrazaca", "_a/b:c*?\"<>|d\\"}};
    EXPECT_EQ(glavniRedci(p.ProvjeriSpremanje(z)), QStringList{kOIB});
    EXPECT_EQ(z["Naziv"], "Alfa & Beta");
    EXPECT_EQ(z["Naziv1"], "Gama & Delta");
    EXPECT_EQ(z["SkraceniNaziv"], QString(50, 'x'));
    EXPECT_EQ(z["PorezniBroj"], "1234");
    EXPECT_EQ(z["Adresa"], "Ilica 1");
    EXPECT_EQ(z["EPoreznaSufiksNazivaObrazaca"], "_abcd");
}

TEST(PravilaPoslovnogSubjekta, TwoMainAccountsBlockTheSave) {
    // Clears what an interrupted run left, the accounts before the organisation they point to,
    // because they are found through its name.
    db().Execute("DELETE FROM Racuni WHERE RadnaOrganizacijaID IN "
                 "(SELECT ID FROM RadneOrganizacije WHERE Naziv = 'Test računi')");
    db().Execute("DELETE FROM RadneOrganizacije WHERE Naziv = 'Test računi'");
    const QString id =
        db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test računi') RETURNING ID")
            .toString();
    // Starts with one main account of two; the UPDATE further down makes both main.
    db().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" + id +
                 "', 'HR1210010051863000160', 1), ('" + id + "', 'HR1723600001101234565', 0)");
    PravilaPoslovnogSubjekta p(db());
    // The record carries no accounts. Its ID is what leads the save check to the stored ones, so
    // an account changed in the database alone is enough to change the result.
    Zapis z{{"ID", id}, {"Naziv", "Test računi"}};
    EXPECT_TRUE(glavniRedci(p.ProvjeriSpremanje(z)).isEmpty()) << "one main account is fine";
    db().Execute("UPDATE Racuni SET Glavni = 1 WHERE RadnaOrganizacijaID = '" + id + "'");
    EXPECT_TRUE(p.ViseGlavnihRacuna(id));
    EXPECT_EQ(glavniRedci(p.ProvjeriSpremanje(z)), QStringList{kGlavni});
    db().Execute("DELETE FROM RadneOrganizacije WHERE ID = '" + id + "'");
}

TEST(PravilaPoslovnogSubjekta, DuplicateOIBWarnsWithTheOtherEntities) {
    testsupport::ScriptedDialogs seam;
    db().Execute("DELETE FROM RadneOrganizacije WHERE PorezniBroj = '69435151530'");
    const QString a = db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Naziv1, Naziv2, PorezniBroj) "
                                         "VALUES ('Prva', 'P1', 'P2', '69435151530') RETURNING ID")
                          .toString();
    PravilaPoslovnogSubjekta p(db());
    // The second argument is the entity to leave out. An entity not yet saved has no ID, so an
    // empty one compares with all stored entities.
    EXPECT_TRUE(p.UpozorenjeIstiOIB("69435151530", a).isEmpty()) << "the entity itself is left out";
    EXPECT_EQ(p.UpozorenjeIstiOIB("69435151530", QString()),
              "POZOR!\r\n\r\nVeć postoji radna organizacija s tim OIB-om:\r\n- Prva - P1 - P2\r\n");
    // Without this rule entities with no OIB could be reported as duplicates of one another.
    EXPECT_TRUE(p.UpozorenjeIstiOIB("", QString()).isEmpty());
    db().Execute("DELETE FROM RadneOrganizacije WHERE ID = '" + a + "'");
}

TEST(PravilaPoslovnogSubjekta, TheEntityInUseIsNeverDeleted) {
    // The IDs are compared without regard to case, so {a} is still the entity in use. The count
    // only chooses the advice: with 1 the user is told to change the existing data, with 3 to pick
    // another entity first. Another entity, or none in use, lets the delete go on, even with a
    // count of 1.
    struct {
        const char* id;
        const char* trenutni;
        int broj;
        const char* nastavak; // empty: the delete goes on
    } const slucajevi[] = {
        {"{A}", "{A}", 1, "Pošto nema drugih poslovnih subjekata dovoljno je izmijeniti postojeće podatke."},
        {"{A}", "{a}", 3, "Prvo izaberite drugi poslovni subjekt pa onda pokrenite brisanje ovoga."},
        {"{B}", "{A}", 3, ""},
        {"{B}", "", 1, ""},
    };
    for (const auto& s : slucajevi) {
        const QString r = PravilaPoslovnogSubjekta::ZabranaBrisanja(s.id, s.trenutni, s.broj);
        if (*s.nastavak == 0)
            EXPECT_TRUE(r.isEmpty()) << s.id << s.trenutni;
        else
            EXPECT_EQ(r, "Ne možete obrisati poslovni subjekt na kojem trenutno radite!\r\n" +
                             QString(s.nastavak));
    }
}

TEST(PravaKorisnika, AUserWithoutTheRightIsRefused) {
    // A program user made in "Korisnici" with no general right, over his own login; then given
    // one right through the users screen's routine.
    testsupport::ScriptedDialogs seam;
    EXPECT_TRUE(ImaPravo(testsupport::connOwner(), "VazniMaticniIFiskalniPodaci"))
        << "the database owner holds every right";
    EXPECT_FALSE(ImaPravo(db(), "Vazni; DROP TABLE Prava")) << "only a plain column name";
    // The process number keeps the login apart from those of other test programs running at the
    // same time.
    const QString login = "bez_prava_" + QString::number(QCoreApplication::applicationPid());
    auto korisnik = testsupport::vezaNovogKorisnika(login, "BezPrava-26");
    EXPECT_FALSE(ImaPravo(*korisnik, "VazniMaticniIFiskalniPodaci"));
    // ImaPravo only answers, while ProvjeriPravo also shows the given text when the right is
    // missing, which the scripted dialogs record.
    EXPECT_FALSE(
        ProvjeriPravo(*korisnik, "RadneOrganizacije", "Niste ovlašteni za ažuriranje poslovnih subjekata."));
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni za ažuriranje poslovnih subjekata.");
    testsupport::dajOpcePravoKorisniku(login, "VazniMaticniIFiskalniPodaci");
    // Asked over the connection opened before the right was given: it must take effect without a
    // new login, so an answer kept from the first question would fail here.
    EXPECT_TRUE(ImaPravo(*korisnik, "VazniMaticniIFiskalniPodaci"));
    // One general right does not bring another with it.
    EXPECT_FALSE(ImaPravo(*korisnik, "RadneOrganizacije"));
}

} // namespace
