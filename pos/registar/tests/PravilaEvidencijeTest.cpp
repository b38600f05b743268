// The receipt register's buyer entry and prints: the refusals of the buyer entry, the buyer
// locked by an invoiced or posted sales document and handed on to it, the buyer written into
// an issued receipt; how each print command prints on a workstation with and without a receipt
// printer, the copies, the envelope's address; the register window printing a page, refusing a
// receipt whose fiscalization was interrupted, and printing nothing without a receipt printer.
#include "pos/registar/PravilaEvidencije.h"
#include "pos/dijalozi/KupacRacuna.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "pos/prodaja/IspisIzlaznihRacuna.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"

#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"
#include "pos/tests/IsporuceniRedoviBlagajne.h"
#include "sales/pregled/Modul.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaZaduzenja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

using N = pos::registar::NaredbaIspisaEvidencije;
using I = pos::registar::NacinIspisaEvidencije;

// Each row names a command, whether a receipt printer is set and whether the till prints HTML,
// then the expected mode. TekstNaPOS stays text on a till printing HTML, while Pregled and
// NaPOSPrinter turn into a page there. KaoHTML gives the A4 page with or without the printer.
TEST(RegistarIspis, HowEachCommandPrints) {
    struct Slucaj {
        N naredba;
        bool posPrinter, kaoHTML;
        I nacin;
    };
    const Slucaj slucajevi[] = {
        // No receipt printer: a page instead of text; Ctrl+I nothing.
        {N::Pregled, false, false, I::HTMLNaPOS},
        {N::NaPOSPrinter, false, false, I::HTMLNaPOS},
        {N::TekstNaPOS, false, false, I::Nista},
        {N::KaoHTML, false, false, I::HTMLNaA4},
        // A receipt printer: text, shown first for "Pregled"; the till printing HTML a page.
        {N::Pregled, true, false, I::TekstPregled},
        {N::NaPOSPrinter, true, false, I::TekstNaPrinter},
        {N::TekstNaPOS, true, true, I::TekstNaPrinter},
        {N::Pregled, true, true, I::HTMLNaPOS},
        {N::NaPOSPrinter, true, true, I::HTMLNaPOS},
        {N::KaoHTML, true, false, I::HTMLNaA4},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the message gives
    // the command's enum value and the two flags, enough to find the row.
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(pos::registar::NacinIspisa(s.naredba, s.posPrinter, s.kaoHTML), s.nacin)
            << static_cast<int>(s.naredba) << " " << s.posPrinter << s.kaoHTML;
}

// The kind's name decides before its class. "Računi krajnja potrošnja" takes the cash receipts'
// column under either class, and "Računi R1" in the class "Računi" takes the receipts' column. A
// kind named just "Gotovinski računi" gets an empty name although its class is the one in the
// first row, so the class alone does not give a column.
TEST(RegistarIspis, CopiesSettingOfTheKind) {
    struct Slucaj {
        const char *naziv, *klasa, *stupac;
    } slucajevi[] = {
        {"Računi krajnja potrošnja", "Gotovinski računi", "BrojPrimjerakaGotovinskihRacuna"},
        {"Računi krajnja potrošnja", "Računi", "BrojPrimjerakaGotovinskihRacuna"},
        {"Računi R1", "Računi", "BrojPrimjerakaRacuna"},
        {"Gotovinski računi", "Gotovinski računi", ""},
        {"Ponude", "Ponude", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(
            pos::registar::StupacPrimjerakaEvidencije(QString::fromUtf8(s.naziv), QString::fromUtf8(s.klasa)),
            QString::fromUtf8(s.stupac))
            << s.naziv;
    // The marker is recognised with blanks around it, as a fixed-width value would carry them.
    EXPECT_TRUE(pos::registar::FiskalizacijaPrekinuta(" NEDODIJELJEN "));
    EXPECT_FALSE(pos::registar::FiskalizacijaPrekinuta("a1b2"));
    // An empty protection code is not an interrupted fiscalization; only the marker itself counts.
    EXPECT_FALSE(pos::registar::FiskalizacijaPrekinuta(""));
}

// Today's date is a parameter of the checked function, so the change of rule at the turn of the
// year is tested without touching the clock. No row needs the database.
TEST(RegistarKupac, RefusalsOfTheBuyerEntry) {
    const QDate danas(2026, 3, 14);
    struct Slucaj {
        const char* opis;
        // An empty partner means that the receipt has no buyer yet.
        QString partner;
        QDate datum, danas;
        bool pravo;
        // An empty message means that the entry is allowed.
        const char* poruka;
    };
    // The year of today's date switches the date rule on, not the year of the receipt. With today
    // 31.12.2025 a receipt of 1.12.2025 is accepted; with today 1.1.2026 the receipt of the day
    // before is refused. The control right does not lift that refusal: the row for 13.3.2026 has
    // the right and is still refused. The right matters once a buyer is present, as the first two
    // rows show.
    const Slucaj slucajevi[] = {
        {"no buyer yet, today", "", danas, danas, false, ""},
        {"a buyer needs the control right", "{1}", danas, danas, false, pos::registar::kNemaPravaKupca},
        {"with the right", "{1}", danas, danas, true, ""},
        {"yesterday's receipt from 2026 on", "", danas.addDays(-1), danas, true,
         pos::registar::kKupacDrugiDatum},
        {"a receipt of another day before 2026", "", QDate(2025, 12, 1), QDate(2025, 12, 31), false, ""},
        {"the first day of 2026 refuses the last of 2025", "", QDate(2025, 12, 31), QDate(2026, 1, 1), false,
         pos::registar::kKupacDrugiDatum},
    };
    for (const Slucaj& s : slucajevi) {
        // A new record for each row keeps the partner and date of the previous one out. The ID of
        // a sales document is left unset, so just the right and the date are at work.
        pos::registar::KupacEvidencije k;
        k.PoslovniPartnerID = s.partner;
        k.Datum = s.datum;
        EXPECT_EQ(pos::registar::OdbijanjeUnosaKupca(k, s.pravo, s.danas), QString::fromUtf8(s.poruka))
            << s.opis;
    }
}

struct Registar : ::testing::Test {
    // Reports are written under this folder, which QTemporaryDir deletes together with the
    // fixture.
    QTemporaryDir mapa;
    // IDs are held as text and go into SQL through lit(). Compare them through bez(), because
    // braces and letter case may differ between sources.
    QString oznaka, ro, pj, blagajna, gotovinski, racuni, dokGotovinski, dokRacuni, partner, drugi, statusF,
        statusZ;
    // Taken once per fixture, so the receipts and the expectations of one test use the same day.
    const QDate danas = QDate::currentDate();

    Registar() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::postaviNeutralneKuke();
        QDir().mkpath(mapa.filePath("izvjestaji"));
        auto& env = framework::izvjestaj::reportEnvironment();
        // The environment is shared by the whole process, so the folder, user, connection and
        // printer set here apply to every report printed during the test.
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        // With -1 the workstation has no receipt printer. The window test depends on it:
        // TekstNaPOS then prints nothing and Pregled produces a page.
        env.indexPosPrintera = -1;
        // Each insert hands back the ID of its row and the next ones refer to it, hence the order:
        // organisation, unit, classes, kinds, till, partners.
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana')");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID, FiskalnaOznakaPJ, "
            "Prodaja) VALUES ('PJ1', 'Centar', " +
            lit(ro) + ", 'PP1', 1)");
        // Eight characters of a random UUID go into the names of kinds, partners and goods, so
        // they stay distinct from rows that are already in the database.
        oznaka = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        // The class is used if the database already has it and inserted otherwise, which avoids a
        // second class of the same name. The register goes by class names, as the copies test
        // shows.
        gotovinski = tekst(QString::fromUtf8("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = "
                                             "'Gotovinski računi' LIMIT 1"));
        if (gotovinski.isEmpty())
            gotovinski = novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        racuni = tekst(QString::fromUtf8("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi' "
                                         "LIMIT 1"));
        if (racuni.isEmpty())
            racuni = novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        // One kind per class. Several tests turn on the difference: a buyer is handed on to the
        // sales document for the "Računi" kind and not for the cash one.
        dokGotovinski = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Gotovinski " +
                             oznaka + "', " + lit(gotovinski) + ")");
        dokRacuni =
            novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, PrikazUPOSBlagajni) VALUES ('R1 " +
                 oznaka + "', " + lit(racuni) + ", 1)");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra({{"Oznaka", 1},
                                                    {"Naziv", "Blagajna 1"},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"FiskalnaOznakaBlagajne", "1"},
                                                    {"DefDokumentFakturiranjaID", dokGotovinski}},
                                                   ro);
        // The post row is expected to be in the database already; the envelope test reads its
        // number back in "10000 Zagreb".
        const QString posta = tekst("SELECT ID FROM Poste WHERE Broj = '10000' ORDER BY ID LIMIT 1");
        partner =
            novi("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, PostaID) VALUES ('Mlin d.o.o.', "
                 "'Pekara " +
                 oznaka + "', 'Ilica 1', " + lit(posta) + ")");
        // The second partner serves as the replacement buyer, so it has names but no address.
        drugi = novi("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Kamen d.d.', '" + oznaka + "')");
        // The shipped statuses of an invoiced and of a closed document.
        statusF = postest::isporuceniRed(db(), "StatusiKnjizenja", "Oznaka = 'F'");
        statusZ = postest::isporuceniRed(db(), "StatusiKnjizenja", "Oznaka = 'Z'");
        pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
        // No right is held by default. For a right that forbids something this means the action is
        // allowed: POSOnemoguciIspisKopijeRacuna answers false, so copies can be printed until a
        // test replaces this function.
        u.PravoKorisnika = [](const QString&) { return false; };
        u.AutorizirajKorisnika = [](const QString&, const QString&, const QString&, const QString&) {
            return false;
        };
        // Nothing goes out to the network: the name of the operation is noted in prijave and the
        // caller gets a successful answer.
        u.PozoviWebApi = [this](const QString& op, const QString&, const QMap<QString, QString>&) {
            prijave << op;
            return std::optional<QJsonObject>(QJsonObject{{"message", "ok"}});
        };
    }
    // The services outlive the fixture and the web function holds its this pointer. Without the
    // resets a later call would write into a destroyed prijave.
    ~Registar() override {
        pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
        u.PravoKorisnika.reset();
        u.AutorizirajKorisnika.reset();
        u.PozoviWebApi.reset();
    }
    // Operation names in the order of the calls. Tests count "send_welmonotif" here to see whether
    // a print was reported.
    QStringList prijave;

    // Inserts a receipt of today at 08:00 with one line, 2 x 1.5 = 3, paid with 3 in cash, and
    // returns its ID. The zki argument is the protection code; "NEDODIJELJEN" makes the receipt an
    // interrupted one. An empty partner or sales document is stored as NULL, not as an empty text.
    QString racun(int broj, const QString& dok, const QString& zki, const QString& partnerID = {},
                  const QString& generiran = {}) {
        // The number fills %1 and the date both places of %2. The seven texts of the last arg()
        // fill %3 to %9 in one call, so a percent sign inside one of them is not taken for another
        // placeholder.
        const QString id = novi(QString("INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, "
                                        "FisDatumVrijemeIzdavanja, RadnaOrganizacijaID, "
                                        "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, "
                                        "FisZastitniKodIzdavatelja, "
                                        "PoslovniPartnerID, GeneriranFakturiranjeZaglavljaID, Gotovina) "
                                        "VALUES (%1, '%2', '%2 08:00:00', "
                                        "%3, %4, %5, %6, '%7', %8, %9, 3)")
                                    .arg(broj)
                                    .arg(danas.toString(Qt::ISODate))
                                    .arg(lit(ro), lit(pj), lit(dok), lit(blagajna), zki,
                                         partnerID.isEmpty() ? QString("NULL") : lit(partnerID),
                                         generiran.isEmpty() ? QString("NULL") : lit(generiran)));
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
            "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto) VALUES (" +
            lit(id) + ", 1, 'Kava', 2, 1.5, 3, 25)");
        return id;
    }
    // The buyer's name is stored beside the ID and is fixed here, so callers pass partner to keep
    // the two in agreement. Handing a buyer on has to change both columns.
    QString dokument(const QString& status, const QString& partnerID) {
        return novi(
            "INSERT INTO FakturiranjeZaglavlja (StatusKnjizenjaID, PoslovniPartnerID, PoslovniPartner) "
            "VALUES (" +
            lit(status) + ", " + lit(partnerID) + ", 'Mlin d.o.o.')");
    }
    // Reduces an ID to lower case without braces, so that the same UUID compares equal whichever
    // way it was written.
    static QString bez(QString s) { return s.remove('{').remove('}').toLower(); }
    // The report file, line ends removed.
    QByteArray izvjestaj(bool txt) const {
        // A missing file gives an empty array, so isEmpty() reads as "nothing printed". The file
        // of an earlier print stays in place, though: remove it before checking that a later
        // command wrote nothing. Dropping the line ends lets contains() find text that is broken
        // across lines.
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(txt));
        return f.open(QIODevice::ReadOnly) ? f.readAll().replace('\r', "").replace('\n', "") : QByteArray();
    }
};

// Locking the buyer and handing it on are separate decisions. In the first row the document locks
// the buyer and the new one is still handed on; in the second it does not lock and the removal
// goes over as well.
TEST_F(Registar, BuyerLockedAndHandedOnToTheSalesDocument) {
    struct Slucaj {
        const char* opis;
        QString dok, status, noviPartner;
        // samoOpis is the expected lock, where only the description may change; preneseno is the
        // expected return value of the handing on.
        bool samoOpis, preneseno;
        QString partnerDokumenta, nazivDokumenta;
    };
    // The first two rows share the kind and differ in status: F locks, Z does not. The third row
    // differs from them in kind, which stops the handing on, and the fourth has a new buyer equal
    // to the old one. In both of these the function returns false and the document keeps its ID
    // and name.
    const Slucaj slucajevi[] = {
        {"invoiced document of an R1 kind: locked, the new buyer goes over", dokRacuni, statusF, drugi, true,
         true, drugi, "Kamen d.d."},
        {"the buyer removed", dokRacuni, statusZ, "", false, true, "", ""},
        {"a cash receipt's document keeps its buyer", dokGotovinski, statusZ, drugi, false, false, partner,
         "Mlin d.o.o."},
        {"the same buyer: nothing written", dokRacuni, statusZ, partner, false, false, partner,
         "Mlin d.o.o."},
    };
    // Counted up so that each receipt on the one till gets its own number.
    int broj = 1;
    for (const Slucaj& s : slucajevi) {
        // A new document per row, because an earlier row may have changed the buyer of its own.
        const QString generiran = dokument(s.status, partner);
        const QString id = racun(broj++, s.dok, "zki", partner, generiran);
        // Read while the receipt still has its old buyer; the new one is passed to the handing on
        // separately. The receipt itself is not changed in this test.
        const pos::registar::KupacEvidencije k = pos::registar::DohvatiKupcaEvidencije(db(), id);
        EXPECT_EQ(bez(k.GeneriranID), bez(generiran)) << s.opis;
        EXPECT_EQ(pos::registar::SamoOpisKupca(k), s.samoOpis) << s.opis;
        EXPECT_EQ(pos::registar::PrenesiKupcaNaDokument(db(), k, s.noviPartner), s.preneseno) << s.opis;
        // ID and name are checked apart, since they are two columns. After a removal both must
        // read as empty.
        EXPECT_EQ(
            bez(tekst("SELECT PoslovniPartnerID FROM FakturiranjeZaglavlja WHERE ID = " + lit(generiran))),
            bez(s.partnerDokumenta))
            << s.opis;
        EXPECT_EQ(tekst("SELECT PoslovniPartner FROM FakturiranjeZaglavlja WHERE ID = " + lit(generiran)),
                  s.nazivDokumenta)
            << s.opis;
    }
    // A receipt without a sales document is never locked.
    EXPECT_FALSE(pos::registar::SamoOpisKupca(
        pos::registar::DohvatiKupcaEvidencije(db(), racun(9, dokRacuni, "zki"))));
}

TEST_F(Registar, BuyerOfAnIssuedReceiptAndTheEnvelope) {
    const QString id = racun(1, dokRacuni, "zki");
    // Without a buyer the address still has its four lines, all empty, so a caller can rely on the
    // count.
    EXPECT_EQ(pos::registar::AdresaZaOmotnicu(db(), id), QStringList({"", "", "", ""}));
    // The key accepts an ID in braces here and the bare one in the dialog test below.
    const pos::dijalozi::RedKupca red = pos::dijalozi::RedKupca::IzdaniRacun("{" + id + "}");
    // The lines saved on the receipt differ on purpose from the partner's record: the second is
    // "Pekara" here and "Pekara " plus the mark there. The envelope check below can thus tell the
    // two sources apart.
    pos::dijalozi::SpremiKupca(db(), red,
                               {partner, "Mlin d.o.o.", "Pekara", "Ilica 1", "HR12345678903", "", "Zagreb"});
    const pos::dijalozi::KupacR1R2 k = pos::dijalozi::ProcitajKupca(db(), red);
    EXPECT_EQ(bez(k.PoslovniPartnerID), bez(partner));
    EXPECT_EQ(k.Opis4, "HR12345678903");
    EXPECT_EQ(k.Opis5, ""); // empty stays NULL
    // Reading the buyer back gives an empty text for NULL and for '' alike, so the column is asked
    // directly.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE Opis5 IS NULL AND ID = " + lit(id)),
              "1");
    // The second line carries the mark, so the address comes from the partner's record and not
    // from the lines saved on the receipt.
    EXPECT_EQ(pos::registar::AdresaZaOmotnicu(db(), id),
              QStringList({"Mlin d.o.o.", "Pekara " + oznaka, "Ilica 1", "10000 Zagreb"}));
    // Text that is not an ID is refused already when the key is built, before any query runs.
    EXPECT_THROW(pos::dijalozi::RedKupca::IzdaniRacun("1; DROP TABLE x"), std::invalid_argument);
    // A well-formed ID without a receipt passes that check and fails at the reading, with an
    // exception instead of an empty buyer.
    EXPECT_THROW(pos::dijalozi::ProcitajKupca(
                     db(), pos::dijalozi::RedKupca::IzdaniRacun(QUuid::createUuid().toString())),
                 std::runtime_error);
}

TEST_F(Registar, WindowPrintsPagesAndRefusesWhatItMayNot) {
    // Declared before the window, so that messages are collected from the start instead of waiting
    // for a click.
    testsupport::ScriptedDialogs seam;
    racun(1, dokGotovinski, "zki");
    const QString prekinut = racun(2, dokGotovinski, "NEDODIJELJEN");
    pos::registar::TfrmPOSEvidencijaRacuna f(nullptr, db(), "POS blagajna", QString(), ro, blagajna,
                                             QString());
    // An ASSERT, because the rows are addressed by index from here on: row 0 is receipt 1, row 1
    // the interrupted receipt 2.
    ASSERT_EQ(f.model->rowCount(), 2);
    f.grdZaglavlja->setCurrentIndex(f.model->index(0, 0));
    // No receipt printer: Ctrl+I prints and reports nothing; "Pregled" prints the page.
    f.Ispisi(N::TekstNaPOS);
    EXPECT_TRUE(izvjestaj(true).isEmpty());
    EXPECT_TRUE(prijave.isEmpty());
    f.Ispisi(N::Pregled);
    const QByteArray html = izvjestaj(false);
    EXPECT_TRUE(html.contains("<title>Evidencija POS ra")) << html.left(400).constData();
    // Receipt number, fiscal mark of the unit and fiscal mark of the till: receipt 1, PP1, till 1.
    EXPECT_TRUE(html.contains("RN br.: 1-PP1-1"));
    // One printed page makes one report; the count must stay at 1 through the views and refusals
    // that follow.
    EXPECT_EQ(prijave.count("send_welmonotif"), 1);
    // The views are no copies: not reported.
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    // The old page was removed just before, so the one found now was written by this call.
    f.Pregledaj(false, true);
    EXPECT_TRUE(izvjestaj(false).contains("<title>Prodaja</title>"));
    EXPECT_EQ(prijave.count("send_welmonotif"), 1);
    // The interrupted receipt: refused before anything is written.
    f.grdZaglavlja->setCurrentIndex(f.model->index(1, 0));
    // Makes sure that the refusals below concern the interrupted receipt and not the printable
    // one.
    ASSERT_EQ(bez(f.TekuceZaglavljeID()), bez(prekinut));
    // Clears the page of the view; otherwise the emptiness check after the two commands would read
    // it.
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    f.Ispisi(N::Pregled);
    f.Ispisi(N::KaoHTML);
    EXPECT_TRUE(izvjestaj(false).isEmpty());
    EXPECT_EQ(prijave.count("send_welmonotif"), 1);
    // Collects the texts anew at each call, so it also serves the check at the end of the test.
    const auto tekstovi = [&seam] {
        QStringList l;
        for (const auto& p : seam.shown())
            l << p.text;
        return l;
    };
    const QStringList poruke = tekstovi();
    // One message for each of the two refused commands. The opening notice is not among them,
    // because the window is never shown in this test.
    ASSERT_EQ(poruke.size(), 2);
    EXPECT_TRUE(poruke[0].startsWith(QString::fromUtf8("Fiskalizacija je prekinuta")));
    EXPECT_EQ(poruke[1], QString::fromUtf8(pos::registar::kPrvoFiskalizirati));
    // A user without the copy right, not authorised by another: nothing printed.
    f.grdZaglavlja->setCurrentIndex(f.model->index(0, 0));
    // Answering true here takes something away, as the right forbids printing copies. The
    // constructor's AutorizirajKorisnika still answers false, so nobody else can approve the copy.
    pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& p) {
        return p == "POSOnemoguciIspisKopijeRacuna";
    };
    f.Ispisi(N::KaoHTML);
    // No page has been written since the last removal, so an empty result still means that this
    // command printed nothing.
    EXPECT_TRUE(izvjestaj(false).isEmpty());
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nemate pravo ispisa kopije računa u POS blagajni"));
    // The refused status commands of the posting menu.
    for (const char* naziv : {"Storniranje izdanog računa", "Kopiraj dokument u novi"})
        f.pmKnjizenje->findChild<QAction*>(QString::fromUtf8(naziv))->trigger();
    // Only the last two messages are compared, in the order of the triggers; the earlier refusals
    // stay in the list.
    EXPECT_EQ(tekstovi().mid(tekstovi().size() - 2),
              QStringList({QString::fromUtf8(pos::registar::kStorniranjeNijeOmoguceno),
                           QString::fromUtf8(pos::registar::kKopiranjeNijeOmoguceno)}));
}

// In the register a partner chosen in the buyer dialog fills the buyer's lines from the partner;
// the free line stays as typed, and what was confirmed is what the receipt keeps.
TEST_F(Registar, BuyerDialogFillsTheLinesFromThePartner) {
    testsupport::ScriptedDialogs seam;
    const QString id = racun(1, dokRacuni, "zki");
    // The fixture's partner has no tax number or place. They are added here because the fourth
    // line of the buyer is filled from the tax number.
    db().Execute("UPDATE PoslovniPartneri SET PorezniBroj = '69435151530', Mjesto = 'Zagreb' WHERE ID = " +
                 lit(partner));
    pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 d(nullptr, db(),
                                                                 pos::dijalozi::RedKupca::IzdaniRacun(id));
    // The dialog gets the buyer's lines through this function, and the register's way is to read
    // them from the partner.
    d.KupacIzPartnera = [](const QString& p) { return pos::prodaja::KupacIzPartnera(db(), p); };
    // Typed before the partner is chosen, so that a fill which overwrote the free line would show.
    d.edtOpis5->setText("Sastanak");
    // Choosing a partner is played in two steps: the ID goes into the lookup's data set first,
    // then the signal is sent by hand to start the filling.
    d.lePoslovniPartner->DataSet()->FieldByName("PoslovniPartnerID").SetValue(partner);
    Q_EMIT d.lePoslovniPartner->editingFinished();
    EXPECT_EQ(d.edtOpis1->text(), "Mlin d.o.o.");
    EXPECT_EQ(d.edtOpis2->text(), "Pekara " + oznaka);
    EXPECT_EQ(d.edtOpis3->text(), "Ilica 1");
    EXPECT_EQ(d.edtOpis4->text(), "69435151530");
    EXPECT_EQ(d.edtOpis5->text(), "Sastanak");
    // Calls the confirming handler directly. The buyer is then read from the database, so the
    // checks below cover what was saved and not what the fields display.
    d.btnPotvrdiClick();
    const pos::dijalozi::KupacR1R2 k =
        pos::dijalozi::ProcitajKupca(db(), pos::dijalozi::RedKupca::IzdaniRacun(id));
    EXPECT_EQ(bez(k.PoslovniPartnerID), bez(partner));
    EXPECT_EQ(k.Opis1, "Mlin d.o.o.");
    EXPECT_EQ(k.Opis5, "Sastanak");
}

// Ctrl+G "Generiraj novi dokument" over a till receipt of an output kind: the charge document of
// sales documents, written as the clerk with the right to add sales documents, valued at the last
// purchase price of the receipt's unit; the receipt linked and processed ("O"); made once.
TEST_F(Registar, GenerateNewDocumentMakesTheChargeDocumentOfTheReceipt) {
    testsupport::ScriptedDialogs seam;
    // The right has to be there before the command is used, since the new document is written as
    // this user.
    testsupport::dajPravoModula("Prodaja", "Dodavanje");
    // Registers the sales forms; the command opens the charge dialog, which belongs to them.
    sales::pregled::registriraj(framework::FormRegistry::instance());
    const QString nabava =
        novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Nabava) VALUES ('Nabava " + oznaka + "', 1)");
    // An incoming kind with two uses: the old purchase receipt that supplies the price, and the
    // charge document itself. That is why the counts of this kind below go from 1 to 2.
    const QString primke = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) VALUES "
                                "('Primke " +
                                oznaka + "', 'PR', " + lit(nabava) + ", 1)");
    // The receiving unit. The receipt belongs to the fixture's unit, so goods go from there to
    // here.
    const QString ducan =
        novi("INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID, "
             "Nabava) VALUES ('D', 'Dućan', " +
             lit(ro) + ", 1)");
    // Two goods, of which only the coffee gets a purchase price, so one receipt covers both the
    // valued and the unvalued line.
    const QString kava =
        novi("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Kava " + oznaka + "', 'K')");
    const QString sok =
        novi("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Sok " + oznaka + "', 'S')");
    // The euro is the home currency; the coffee's last purchase price in the receipt's unit: 0,80.
    if (tekst("SELECT count(*) FROM Valute WHERE TroslovnaOznaka = 'EUR'") == "0") {
        const QString eur = noviAdministratora(
            "INSERT INTO Valute (Naziv, TroslovnaOznaka, Oznaka) VALUES ('Euro', 'EUR', 'EUR')");
        // A rate of 1 over a long period, so that the currency does not alter the amounts.
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma, TecajValute) VALUES (" + lit(eur) +
            ", '2023-01-01', '2099-12-31', 1)");
    }
    // Placed in the receipt's own unit and dated five days back, so it precedes the receipt and
    // its price counts as the last one there.
    const QString primka = novi("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                                lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", '" +
                                danas.addDays(-5).toString(Qt::ISODate) + "', 1)");
    testsupport::vlasnikVeze(db()).Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                                           "UlaznaKolicina, UlaznaNabavnaCijena) VALUES (" +
                                           lit(primka) + ", 1, " + lit(kava) + ", 10, 0.80)");
    // The kinds: the cash receipts are an output kind that proposes the receipts kind; R1 is not one.
    db().Execute("UPDATE FakturiranjeDokumenti SET Izlazni = 1, GeneriranjeNovogDokumentaDefDokumentID = " +
                 lit(primke) + " WHERE ID = " + lit(dokGotovinski));
    const QString id = racun(1, dokGotovinski, "zki");
    // A description on the receipt, to see it carried over to the charge document.
    db().Execute("UPDATE POSBlagajnaZaglavlja SET Opis = 'Za šank' WHERE ID = " + lit(id));
    // The line made by racun() has a name but no goods ID, and the purchase price is looked up by
    // goods. It is replaced by two lines with IDs: 2 coffees at 1.5 and 1 juice at 2.5.
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + lit(id) +
        "; INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlaznaCijena, "
        "IzlazniIznos, PorezNaDodanuVrijednostPosto) VALUES (" +
        lit(id) + ", 1, " + lit(kava) + ", 2, 1.5, 3, 25), (" + lit(id) + ", 2, " + lit(sok) +
        ", 1, 2.5, 2.5, 25)");
    const QString r1 = racun(2, dokRacuni, "zki");

    pos::registar::TfrmPOSEvidencijaRacuna f(nullptr, db(), "POS blagajna", QString(), ro, blagajna,
                                             QString());
    QAction* generiraj = f.pmKnjizenje->findChild<QAction*>(QString::fromUtf8("Generiraj novi dokument"));
    ASSERT_TRUE(generiraj);
    // Selects the document kind in the filter by its ID, which leaves that kind's receipt as the
    // current row. An ID that is not in the list changes nothing, so each use is followed by a
    // check of the current receipt.
    const auto vrsta = [&f](const QString& dok) {
        for (int i = 0; i < f.cmbFilter->count(); ++i)
            if (bez(f.cmbFilter->itemData(i).toString()) == bez(dok))
                f.cmbFilter->setCurrentIndex(i);
    };
    // R1 is no output kind: nothing opens.
    vrsta(dokRacuni);
    ASSERT_EQ(bez(f.TekuceZaglavljeID()), bez(r1));
    generiraj->trigger();
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(primke)),
        "1"); // the purchase receipt alone

    vrsta(dokGotovinski);
    ASSERT_EQ(bez(f.TekuceZaglavljeID()), bez(id));
    // The checks of the dialog sit in a callback that would simply not run if no dialog opened;
    // this flag turns that into a failure.
    bool prikazan = false;
    seam.onShownDialog([&](QDialog& d) {
        // The cast to a reference throws if some other dialog appears, so the checks cannot run on
        // the wrong window.
        auto& g = dynamic_cast<sales::pregled::TfrmFakturiranjeGeneriranjeDokumentaZaduzenja&>(d);
        prikazan = true;
        // Proposed: the kind's charge kind, the receipt's date, the first number.
        EXPECT_EQ(g.DokumentZ.naziv->text(), "Primke " + oznaka);
        EXPECT_EQ(g.dtpDatumZ->Date().toDate(), danas);
        EXPECT_EQ(g.edtBrojZ->text(), "1");
        // The partner first: picking one takes its receiving unit (none here).
        ASSERT_TRUE(g.PoslovniPartnerZ.Postavi(partner));
        // A failed ASSERT leaves the callback, not the test. The button is then not clicked, no
        // document is made, and the check of the link below fails.
        ASSERT_TRUE(g.PoslovnaJedinicaZ.Postavi(ducan));
        // Typed over the proposed 1, to show that the clerk's number is the one written.
        g.edtBrojZ->setText("4");
        testsupport::SlikaProzora(g, "ostalo-1-generiranje-iz-racuna.png", QSize(520, 260));
        g.btnPrikazi->click();
    });
    generiraj->trigger();
    ASSERT_TRUE(prikazan);
    // The link table ties the receipt, NaTemeljuID, to the new document, RacunID. From here on
    // this variable hides the insert helper of the same name.
    const QString novi = tekst("SELECT RacunID FROM POSBlagajnaZaduzenjaVeze WHERE NaTemeljuID = " + lit(id));
    ASSERT_FALSE(novi.isEmpty()) << seam.lastText().toStdString();
    // A query with the column left open; each check puts in a column or a whole expression.
    const QString h = "SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = " + lit(novi);
    EXPECT_EQ(tekst(h.arg("Broj")), "4");
    EXPECT_EQ(bez(tekst(h.arg("PoslovnaJedinicaID"))), bez(ducan));
    EXPECT_EQ(tekst(h.arg("PoslovniPartner")), "Mlin d.o.o.");
    // The receipt's number 1 is kept as the incoming document's number, beside the charge
    // document's own 4.
    EXPECT_EQ(tekst(h.arg("UlazniDokumentBroj")), "1");
    EXPECT_EQ(tekst(h.arg("Opis")), QString::fromUtf8("Za šank"));
    EXPECT_EQ(tekst(h.arg("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)")), "A");
    // No payment or fiscal data of the receipt on the charge document.
    EXPECT_EQ(tekst(h.arg("COALESCE(FisZastitniKodIzdavatelja, '') || COALESCE(CAST(Gotovina AS text), '')")),
              "");
    // Worked by hand, coffee 2 x 1,50 at 25 %: net 3 / 1,25 = 2,40; purchase 2 x 0,80 = 1,60, with VAT
    // 0,80 x 1,25 = 1,00 each, 2,00; margin 1,20 - 0,80 = 0,40 each, 0,80. The juice has no purchase price.
    struct Stupac {
        const char* stupac;
        double kava, sok;
    } const stupci[] = {
        {"UlaznaKolicina", 2, 1},         {"ProdajniIznosSPDVom", 3, 2.5}, {"ProdajnaCijenaSPDVom", 1.5, 2.5},
        {"ProdajniIznosBezPDVa", 2.4, 2}, {"UlaznaNabavnaCijena", 0.8, 0}, {"UlazniIznosBezPDVa", 1.6, 0},
        {"UlazniIznosSPDVom", 2, 0},      {"RUCCijena", 0.4, 2},           {"RUCIznos", 0.8, 2}};
    for (const Stupac& c : stupci)
        for (int rb : {1, 2})
            EXPECT_NEAR(
                db().ExecuteScalar(QString("SELECT CAST(%1 AS double precision) FROM FakturiranjeStavke "
                                           "WHERE ZaglavljeID = %2 AND RedniBroj = %3")
                                       .arg(c.stupac, lit(novi))
                                       .arg(rb))
                    .toDouble(),
                rb == 1 ? c.kava : c.sok, 1e-9)
                << c.stupac << " " << rb;
    // Searches all messages, as the warning need not be the last one shown.
    const auto rekao = [&seam](const QString& dio) {
        for (const auto& p : seam.shown())
            if (p.text.contains(dio))
                return true;
        return false;
    };
    // A missing purchase price brings a warning and does not stop the document: the juice line was
    // written with 0.
    EXPECT_TRUE(rekao("Za Sok " + oznaka + " nema nabavne cijene.")) << seam.lastText().toStdString();
    // The selling prices went into the receiving unit's list.
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke c JOIN "
              "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = c.ZaglavljeID WHERE z.PoslovnaJedinicaID = " +
              lit(ducan) + " AND c.RobaID IN (" + lit(kava) + ", " + lit(sok) + ")"),
        "2");
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM POSBlagajnaZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(id)),
              "O");
    // Made once: the next Ctrl+G says so and writes nothing.
    seam.onShownDialog([](QDialog&) {});
    // The callback was emptied just before, so a dialog opening now would not be filled in and
    // confirmed again by the earlier one.
    generiraj->trigger();
    // The notice names the kind, number and unit of the existing document; the 4 is the number
    // typed in the dialog.
    EXPECT_TRUE(seam.lastText().startsWith("Za taj dokument napravljen je Primke " + oznaka +
                                           " br. 4 u posl. jed. "
                                           "Dućan"))
        << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(primke)),
        "2"); // the old purchase receipt and the charge document
}

// The opening notice comes once, not again each time the window is shown over the viewer.
TEST_F(Registar, OpeningNoticeOnlyOnce) {
    testsupport::ScriptedDialogs seam;
    pos::registar::TfrmPOSEvidencijaRacuna f(nullptr, db(), "POS blagajna", QString(), ro, blagajna,
                                             QString());
    // Hiding in between makes the second round a real new showing, since show() on a visible
    // window does nothing.
    for (int i = 0; i < 2; ++i) {
        f.show();
        f.hide();
    }
    // Exactly one message after two showings: it must appear, and must not appear again. The
    // ASSERT also guards the reading of the last text.
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Inicijalno će biti prikazani samo računi")));
}

} // namespace
