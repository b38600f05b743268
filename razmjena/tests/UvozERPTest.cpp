// The outside ERP system's export files read into descriptor records (the format's edge cases
// as a table), and a file of issued and received invoices and a day's turnover posted through
// the import window into vouchers, items and VAT-book rows equal to a hand-worked table; a file
// is imported once, and a file whose amount does not convert leaves nothing behind.
#include "razmjena/UvozERP.h"
#include "razmjena/TfrmFinancijskoUvozPodatakaERP.h"

#include "razmjena/tests/FiksturaRazmjene.h"

#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace razmjenatest;

namespace {

// An entry counts only once a colon closes it, and the leading descriptor number is dropped, so
// the kind becomes entry 0. In "12:1:A:B" the B is not closed and the last entry comes out empty,
// while "12:1:A:B:" gives B and then an empty entry.
TEST(UvozERPFormat, RowsAreSplitIntoEntriesAsTheFormatSays) {
    const QString duga51 = QString(51, 'x'), duga50 = QString(50, 'y');
    const struct {
        QString red;
        // What the splitter must return, the empty last entry included. An entry of 50 characters
        // passes whole, one of 51 is cut to 49, and blanks around a value are kept here, so any
        // trimming is left to the code that uses the entry.
        QStringList podaci;
    } slucajevi[] = {
        {"12:1:A:B", {"1", "A", ""}},
        {"12:1:A:B:", {"1", "A", "B", ""}},
        {"12:1:" + duga51 + ":", {"1", QString(49, 'x'), ""}},
        {"12:1:" + duga50 + ":", {"1", duga50, ""}},
        {"12:1: a :", {"1", " a ", ""}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(razmjena::DohvatiPodatkeZaRedDeskriptora(s.red), s.podaci) << s.red.toStdString();
}

// The first line with a new number opens a record whatever its kind, and is not itself counted as
// a data row: three lines of kind 1 give a record with two rows. After that, a line counts as a
// row when its kind is exactly "1", so " 1" and "1x" add nothing.
TEST(UvozERPFormat, LinesAreGroupedIntoDescriptorRecordsByTheirNumbers) {
    const struct {
        const char* slucaj;
        QStringList linije;
        // The expected records in file order. A number that returns after another one opens a new
        // record, so 12, 13, 12 gives three. A blank or lettered number is held as 0 and opens a
        // record on each line, whereas a written 0 following a written 0 joins the open record.
        QList<std::pair<int, int>> zapisi; // number, rows
    } slucajevi[] = {
        {"kinds 0, 1, 1", {"12:0:", "12:1:a:", "12:1:b:"}, {{12, 2}}},
        {"kinds 1, 1, 1", {"12:1:a:", "12:1:b:", "12:1:c:"}, {{12, 2}}},
        {"a blank kind is no data row", {"12:0:", "12: 1:a:", "12:1x:"}, {{12, 1}}},
        {"empty lines are skipped", {"12:0:", "", "12:1:a:"}, {{12, 1}}},
        {"two records 12 around a 13",
         {"12:0:", "12:1:a:", "13:0:", "13:1:b:", "12:1:c:", "12:1:d:"},
         {{12, 1}, {13, 1}, {12, 1}}},
        {"blank and letter numbers open a record each", {" :1:a:", "xy:1:b:"}, {{0, 0}, {0, 0}}},
        {"0 after 0 is a data row", {"0:0:", "0:1:a:"}, {{0, 1}}},
    };
    for (const auto& s : slucajevi) {
        const razmjena::TMyDeskriptorRecList l = razmjena::ProcitajDeskriptore(s.linije);
        QList<std::pair<int, int>> dobiveno;
        for (const razmjena::TDeskriptorRec& r : l)
            dobiveno.append({r.BrDeskriptora, static_cast<int>(r.Podaci.size())});
        EXPECT_EQ(dobiveno, s.zapisi) << s.slucaj;
    }
    // Fetching by number gathers the rows of all records with that number, in file order and as
    // whole lines, number included. The line that opens each record is left out.
    EXPECT_EQ(razmjena::DohvatiRedDeskriptora(
                  razmjena::ProcitajDeskriptore({"12:0:", "12:1:a:", "13:0:", "12:0:", "12:1:c:"}), 12),
              QStringList({"12:1:a:", "12:1:c:"}));
}

// A row of the descriptor with the given entries and the highest entry `zadnji`.
QString redERP(int deskriptor, const QMap<int, QString>& polja, int zadnji) {
    // The number and the kind "1" come first, so the key i in `polja` is the same index the
    // splitter gives the entry. Entries not named are filled with "0", which counts as present in
    // the column check. Example: redERP(12, {{1, "A"}}, 2) gives "12:1:A:0:".
    QStringList p = {QString::number(deskriptor), "1"};
    for (int i = 1; i <= zadnji; ++i)
        p << polja.value(i, "0");
    // The closing colon matters: without it the last entry would be read as not closed and come
    // out empty.
    return p.join(':') + ':';
}

// The check reads rows by entry position, so each case is a full-length row with one entry
// spoiled. The outcome is a message naming the descriptor and the entry, or a null or empty text
// when nothing is missing.
TEST(UvozERPFormat, TheColumnCheckNamesEveryEmptyRequiredEntry) {
    QMap<int, QString> ura;
    for (int i = 1; i <= 37; ++i)
        ura[i] = "1";
    // A single blank is as good as empty for a required entry, so entry 35 is the one that must be
    // reported.
    ura[35] = " ";
    const QString kratki = redERP(13, ura, 35); // entries 0 to 36: not checked
    const QString dugi = redERP(13, ura, 37);
    // Entry 3 is empty in both turnover cases below; what changes is entry 2. With "DNEVNI PROMET"
    // in capitals the row is taken as a day's turnover and not reported, with small letters it is
    // an ordinary invoice and entry 3 is missed. The recognition therefore depends on letter case.
    QMap<int, QString> promet = {{2, "DNEVNI PROMET"}, {3, ""}};
    EXPECT_EQ(razmjena::ProvjeriKoloneUDeskriptorima(razmjena::ProcitajDeskriptore({"13:0:", kratki})),
              QString());
    EXPECT_EQ(razmjena::ProvjeriKoloneUDeskriptorima(razmjena::ProcitajDeskriptore({"13:0:", dugi})),
              QStringLiteral("- Nedostaje podatak za uvoz URA (deskriptor 13 podatak broj 35)."));
    EXPECT_EQ(razmjena::ProvjeriKoloneUDeskriptorima(
                  razmjena::ProcitajDeskriptore({"12:0:", redERP(12, promet, 30)})),
              QString());
    promet[2] = "dnevni promet";
    EXPECT_EQ(razmjena::ProvjeriKoloneUDeskriptorima(
                  razmjena::ProcitajDeskriptore({"12:0:", redERP(12, promet, 30)})),
              QStringLiteral("- Nedostaje podatak za uvoz IRA (deskriptor 12 - podatak broj 3)."));
    // Counting from the kind as entry 0, the entries are 1, x, y, 16.3.2026 and then nothing, so
    // the empty one is number 4.
    EXPECT_EQ(razmjena::ProvjeriKoloneUDeskriptorima(
                  razmjena::ProcitajDeskriptore({"25:0:", "25:1:x:y:16.3.2026::0:0:"})),
              QStringLiteral("- Nedostaje podatak za uvoz dnevnih prometa (deskriptor 25 podatak broj 4)."));
}

// Default settings and a count of 0 files make each check fail at once, which fixes the whole list
// and its order. The order matters to the window as well: the first line of the message belongs to
// the control that receives the focus.
TEST(UvozERPFormat, MissingSettingsAreListedLastCheckFirst) {
    EXPECT_EQ(razmjena::ProvjeriUpisanePodatke(razmjena::PostavkeERP{}, 0),
              QString::fromUtf8(
                  "- Niste upisali putanju i naziv datoteke za uvoz podataka.\r\n- Niste upisali dokument "
                  "ulaznog računa.\r\n- Niste upisali konto ulaznog računa.\r\n- Niste upisali knjigu "
                  "ulaznog računa.\r\n- Niste upisali dokument izlaznog računa.\r\n- Niste upisali konto "
                  "izlaznog računa.\r\n- Niste upisali knjigu izlaznog računa.\r\n- Niste upisali "
                  "dokument dnevnog prometa.\r\n- Niste upisali knjigu IRA - dnevni prometi."));
}

// The database, the entity and the import folder are made once and shared by the tests, so
// vouchers, partners and registered file names of one test are still there in the next. Tests
// therefore use their own file names and invoice numbers, and compare the item count before and
// after a run instead of expecting an empty entity.
class UvozERP : public ::testing::Test {
protected:
    // Stays null when there is no test cluster; SetUp then skips the test before its body can
    // dereference it.
    static inline std::unique_ptr<Instalacija> a;
    static inline QString ro;
    static inline QTemporaryDir* uvozna = nullptr;

    // Expects a single-row INSERT without a closing semicolon, since the RETURNING clause is
    // appended to the text. The key comes back as text, ready to be quoted into the next
    // statement.
    static QString id(ado::TADOConnection& c, const QString& s) {
        return c.ExecuteScalar(s + " RETURNING ID").toString();
    }

    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        // The process number in the name keeps runs going on at the same time from using the same
        // one.
        a = izvor("erp_" + QString::number(QCoreApplication::applicationPid()));
        uvozna = new QTemporaryDir;
        ado::TADOConnection& v = a->owner();
        ro = id(v, "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Ljekarna', 'Ljekarna "
                   "d.o.o.', "
                   "'76023745044')");
        // The table name goes into the statement as it stands and only the value is quoted, so `t`
        // must be a literal from this code.
        const auto opis = [&](const QString& t, const QString& n) {
            return id(v, "INSERT INTO " + t + " (Naziv) VALUES (" + sql(n) + ")");
        };
        const QString oIra = opis("OpisiDokumenataKnjizenja", "IRA"),
                      oUra = opis("OpisiDokumenataKnjizenja", "URA"),
                      okIra = opis("OpisiPoreznihKnjiga", "IRA"), okUra = opis("OpisiPoreznihKnjiga", "URA");
        ado::TADOConnection& c = *a->knjigovoda;
        // An empty description becomes NULL rather than an empty string, which is not a valid key.
        // The daily turnover document uses this, as it has no description of its own.
        const auto dokument = [&](const QString& naziv, const QString& o) {
            return id(
                c, "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, OpisDokumentaKnjizenjaID) "
                   "VALUES (" +
                       sql(naziv) + ", " + sql(naziv) + ", " + (o.isEmpty() ? "NULL" : sql(o)) + ")");
        };
        // An account of the shipped chart is taken as it is; one it lacks is opened by the bookkeeper.
        const auto konto = [&](const QString& k) {
            const QString postojeci =
                c.ExecuteScalar("SELECT ID FROM KontniPlan WHERE Konto = " + sql(k)).toString();
            return postojeci.isEmpty() ? id(c, "INSERT INTO KontniPlan (Konto, Naziv) VALUES (" + sql(k) +
                                                   ", 'Konto " + k + "')")
                                       : postojeci;
        };
        const auto knjiga = [&](const QString& naziv, const QString& o) {
            return id(v, "INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES (" + sql(naziv) +
                             ", " + sql(o) + ")");
        };
        // Code 001 is what the posted files' names end in (ERP_03_001, ERP11B001) and what the
        // import marks such as "001-1200-0" start with. The posting-period test reads this
        // centre's name back from an item.
        c.Execute("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(ro) +
                  ", '001', 'Ljekarna Centar')");
        // Takes the place of a partner the run cannot identify. In the first window test the
        // received invoice U-7 is posted to it, and the summary counts one such partner.
        const QString neutvrdeni = id(c, "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES "
                                         "('Neutvrđeni partner', '99999999994')");
        // Two lists grown side by side, joined below into the column list and the value list of
        // one INSERT. They must stay equal in length and order, so columns are added through
        // `postavi` and not directly.
        QStringList stupci, vrijednosti;
        const auto postavi = [&](const QString& s, const QString& vr) {
            stupci << s;
            vrijednosti << sql(vr);
        };
        postavi("DefDokumentKnjizenjaID_IRA", dokument("IRA ERP", oIra));
        postavi("DefDokumentKnjizenjaID_URA", dokument("URA ERP", oUra));
        postavi("DefDokumentKnjizenjaID_DnevniPrometi", dokument("Dnevni promet ERP", {}));
        postavi("DefKontoID_IRA", konto("1200"));
        postavi("DefKontoID_URA", konto("2200"));
        postavi("DefKnjigaID_IRA", knjiga("Knjiga IRA", okIra));
        // The turnover uses the same book as the issued invoices. Its key is taken from the value
        // added just before, with the quotes cut off (36 characters of UUID after the first
        // quote), because `postavi` quotes again. A line put between this one and the previous
        // would make it pick up another key.
        postavi("DefKnjigaIRAID_DnevniPrometi", vrijednosti.last().mid(1, 36));
        postavi("DefKnjigaID_URA", knjiga("Knjiga URA", okUra));
        // Accounts for each side of a day's turnover. In the hand-worked table below, the turnover
        // goes to 1000, the cash to 1020, the 25% VAT to 2400 and the revenue to 7500; the others
        // have zero amounts on that day and get no item.
        const std::pair<const char*, const char*> konta[] = {
            {"DefKontoPrometaID_DnevniPrometi", "1000"}, {"DefKontoGotovineID_DnevniPrometi", "1020"},
            {"DefKontoKarticeID_DnevniPrometi", "1025"}, {"DefKontoOstaloID_DnevniPrometi", "1029"},
            {"DefKontoPDV25ID_DnevniPrometi", "2400"},   {"DefKontoPDV13ID_DnevniPrometi", "2401"},
            {"DefKontoPDV5ID_DnevniPrometi", "2402"},    {"DefKontoSudjelovanjaID_DnevniPrometi", "7600"},
            {"DefKontoPrihodaID_DnevniPrometi", "7500"}, {"DefKontoPovratneNaknadeID_DnevniPrometi", "7700"}};
        for (const auto& [s, k] : konta)
            postavi(s, konto(k));
        postavi("NeutvrdeniPoslovniPartnerID", neutvrdeni);
        // The settings name the same temporary folder that the windows receive in their
        // constructor.
        postavi("DefPutanjaZaUvoz", uvozna->path());
        // Removes a settings row that the installation may already hold, so the one inserted next
        // is the row the import reads.
        v.Execute("DELETE FROM PostavkeOpceERP");
        v.Execute("INSERT INTO PostavkeOpceERP (" + stupci.join(", ") + ") VALUES (" +
                  vrijednosti.join(", ") + ")");
    }
    // Also runs when set-up returned early, hence the check on `a`; deleting a null folder pointer
    // does nothing. The installation must be removed while `a` still holds it, and deleting the
    // QTemporaryDir removes the folder with the files left in it.
    static void TearDownTestSuite() {
        if (a)
            ukloni(*a);
        a.reset();
        delete uvozna;
        uvozna = nullptr;
    }
    void SetUp() override {
        // Skipping here, and not in the suite's set-up, marks each test as skipped and keeps its
        // body from running with `a` null.
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
    }

    // Writes the lines as Latin-1 with CR LF after each, the last included, and replaces a file
    // already there. The ASSERT leaves only this helper when the file cannot be opened; the
    // calling test goes on.
    static void zapisi(const QString& put, const QStringList& linije) {
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linije.join("\r\n").toLatin1() + "\r\n");
    }

    // The entity's vouchers with their items and book rows, one line per item.
    static QStringList knjizenja() {
        // Joining with NULL gives NULL in SQL, so the COALESCE around the IRA and URA parts makes
        // an item without a book row end after its open amounts. The items are inner-joined, so a
        // voucher with none gives no line. Ordering by document, voucher number and item number
        // makes the list comparable as one text.
        ado::TADOQuery q;
        q.SetConnection(a->knjigovoda.get());
        q.SQL.SetText(
            "SELECT d.Naziv || ' ' || z.Godina || '/' || z.Broj || ' ' || to_char(z.Datum, 'YYYY-MM-DD') || "
            "' "
            "' || COALESCE(z.OznakaUvoza, '-') || ' #' || s.RedniBroj || ' ' || k.Konto || ' ' || "
            "COALESCE(p.Naziv1, '-') || ' ' || s.Dugovni::numeric(9,2) || '/' || s.Potrazni::numeric(9,2) || "
            "' ' || s.DugovniOtvoren::numeric(9,2) || '/' || s.PotrazniOtvoren::numeric(9,2) || COALESCE(' "
            "IRA ' || i.BrojIzlaznogRacuna || ' ' || i.UkupanIznos::numeric(9,2) || ' ' || "
            "i.Osnovica25::numeric(9,2) || ' ' || i.Porez25::numeric(9,2), '') || COALESCE(' URA ' || "
            "u.BrojUlaznogRacuna || ' ' || u.UkupniIznos::numeric(9,2) || ' ' || u.Osnovica25::numeric(9,2) "
            "|| ' ' || u.Pretporez25MSO::numeric(9,2), '') FROM FinancijskoZaglavlja z JOIN "
            "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON "
            "s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID "
            "= s.PoslovniPartnerID LEFT JOIN FinancijskoIRA i ON i.StavkaID = s.ID LEFT JOIN FinancijskoURA "
            "u ON u.StavkaID = s.ID WHERE z.RadnaOrganizacijaID = " +
            sql(ro) + " ORDER BY d.Naziv, z.Broj, s.RedniBroj");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }
};

// Compares the entity's entire list of items, not a difference, so it has to run before the tests
// that post other files to the same entity. GoogleTest runs them in the order written here unless
// told to shuffle.
TEST_F(UvozERP, TheBookkeeperPostsAFileOfInvoicesAndADayOnceThroughTheWindow) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QString put = uvozna->path() + "/ERP_03_001";
    // Amounts are written both with a comma ("100,00") and with a point ("25.00"); both must reach
    // the VAT book as 100.00 and 25.00.
    QMap<int, QString> ira1 = {{1, "15.03.2026"},  {2, "Kupac d.o.o."}, {3, "125.00"}, {14, "33392005961"},
                               {17, "30.03.2026"}, {24, "100,00"},      {25, "25.00"}, {28, "R-15"}};
    // The second invoice differs where it matters: its date has no leading zeros and falls in
    // April, while entry 17 still says 30.03.2026. The expected voucher is dated 2026-04-30, so
    // entry 1 decides the month. Its name is cleared, so the partner must be found by the tax
    // number the first row brought in.
    QMap<int, QString> ira2 = ira1;
    ira2[1] = "2.4.2026";
    ira2[3] = "50";
    ira2[24] = "40";
    ira2[25] = "10";
    ira2[28] = "R-16";
    ira2[2] = "";
    // Entry 18, "A", comes back as the last part of the import mark "001-2200-A". No partner has
    // the tax number 11111111117, so the invoice goes to the substitute partner.
    QMap<int, QString> ura = {{1, "20.03.2026"}, {3, "U-7"}, {4, "05.04.2026"}, {6, "62.50"},       {18, "A"},
                              {19, ""},          {28, "50"}, {29, "12.50"},     {34, "11111111117"}};
    // A turnover row travels under descriptor 12 like an invoice and is told apart by the text in
    // entry 2, which is also what the VAT book shows in place of an invoice number.
    QMap<int, QString> dan = {{1, "16.03.2026"}, {2, "DNEVNI PROMET 16.03."},
                              {3, "100"},        {17, "16.03.2026"},
                              {24, "80"},        {25, "20"}};
    // The rows of descriptor 25 complete the turnover by date. The one of 16.03. belongs to the
    // day above and gives its 100.00 in cash; the one of 17.03. with 999 has no turnover row, and
    // nothing of it may appear in the vouchers.
    zapisi(put, {"1:0:zaglavlje:", "12:0:", redERP(12, ira1, 30), redERP(12, ira2, 30), redERP(12, dan, 30),
                 "13:0:", redERP(13, ura, 37),
                 "25:0:", "25:1:x:y:16.03.2026:100:0:0:", "25:1:x:y:17.03.2026:999:0:0:"});

    // The window deletes itself after a finished run, so it is created on the heap and watched
    // through a QPointer, which turns null when that happens.
    QPointer<razmjena::TfrmFinancijskoUvozPodatakaERP> f =
        new razmjena::TfrmFinancijskoUvozPodatakaERP(nullptr, *a->knjigovoda, ro, uvozna->path());
    // Must be set before the window is shown, as showing it otherwise opens the file choice.
    f->bezIzboraPriOtvaranju = true;
    f->RunCreate();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Financijsko - uvoz podataka iz ERP sustava"));
    EXPECT_EQ(f->findChild<QComboBox*>("DefDokumentKnjizenjaID_IRA")->currentText(),
              QStringLiteral("IRA ERP"));
    EXPECT_EQ(f->findChild<QComboBox*>("DefKontoPDV25ID_DnevniPrometi")->currentText(),
              QStringLiteral("2400 Obveza za PDV 25%")); // the shipped chart's account
    f->DodajDatoteke({put});
    f->cbKnjizenjeDnevnihPrometa->setChecked(true);
    // The server's clock is used, not the workstation's, since the server's rows are compared with
    // it. It is cut to milliseconds, the precision a QDateTime holds.
    const QString sat = "SELECT date_trunc('milliseconds', localtimestamp)";
    const QDateTime prije = a->knjigovoda->ExecuteScalar(sat).toDateTime();
    {
        // The two observers live only in this block, so they record the run that the click starts
        // and nothing before or after it. The click returns when the import is finished, so the
        // results can be checked directly below.
        Napredci n;
        TikoviUTransakciji tikovi(*a->knjigovoda);
        f->btnPrikazi->click();
        // The window repaints; no timer of the program runs inside the file's transaction.
        EXPECT_EQ(tikovi.uTransakciji, 0);
        // The run's window: its steps with the position of twelve, the file's passes by two, the
        // move by four.
        EXPECT_EQ(n.naslovi, QStringList{"Uvoz podataka iz ERP sustava"});
        EXPECT_EQ(n.tekstovi.join('|').toStdString(),
                  "Uvoz podataka u tijeku... (0)|Uvoz podataka iz datoteke ERP_03_001 (0)|Uvoz podataka iz "
                  "datoteke ERP_03_001 [IRA].  (2)|Uvoz podataka iz datoteke ERP_03_001 [URA].  (4)|Uvoz "
                  "podataka iz datoteke ERP_03_001 [Dnevni prometi].  (6)|Premještanje datoteke ERP_03_001.  "
                  "(10)");
    }
    // Guards the index two from the end. The summary is shown first and the closing notice after
    // it.
    ASSERT_GE(dijalozi.shown().size(), 2);
    EXPECT_TRUE(dijalozi.shown()[dijalozi.shown().size() - 2].text.contains(QString::fromUtf8(
        "Broj neutvrđenih poslovnih partnera: 1\r\nNeutvrđene poslovne partnere zamjenjuje: "
        "Neutvrđeni partner")));
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Završen uvoz podataka. "));
    EXPECT_EQ(dijalozi.shown().last().kind, framework::MessageKind::Information);
    // A deletion asked for with deleteLater waits for the event loop, which does not run here, so
    // the pending ones are carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());

    // Hand-worked: a voucher per pass and month, dated the month's last day; only the receivable
    // and payable sides of the invoices; the day as turnover, cash, VAT and revenue.
    const QStringList ocekivano = {
        "Dnevni promet ERP 2026/1 2026-03-31 001-1000-0 #1 1000 - 100.00/100.00 0.00/0.00 IRA DNEVNI PROMET "
        "16.03. "
        "100.00 80.00 20.00",
        "Dnevni promet ERP 2026/1 2026-03-31 001-1000-0 #2 1020 - 100.00/0.00 0.00/0.00",
        "Dnevni promet ERP 2026/1 2026-03-31 001-1000-0 #3 2400 - 0.00/20.00 0.00/0.00",
        "Dnevni promet ERP 2026/1 2026-03-31 001-1000-0 #4 7500 - 0.00/80.00 0.00/0.00",
        "IRA ERP 2026/1 2026-03-31 001-1200-0 #1 1200 Kupac d.o.o. 125.00/0.00 125.00/0.00 IRA R-15 125.00 "
        "100.00 "
        "25.00",
        "IRA ERP 2026/2 2026-04-30 001-1200-0 #1 1200 Kupac d.o.o. 50.00/0.00 50.00/0.00 IRA R-16 50.00 "
        "40.00 10.00",
        "URA ERP 2026/1 2026-03-31 001-2200-A #1 2200 Neutvrđeni partner 0.00/62.50 0.00/62.50 URA U-7 62.50 "
        "50.00 "
        "12.50"};
    // Compared as one text, so a failure prints the two lists line by line. The amounts follow
    // from the file: invoice R-15 is 100.00 + 25.00 = 125.00, and the day is 80.00 + 20.00 =
    // 100.00, with debit and credit of the turnover account both 100.00.
    EXPECT_EQ(knjizenja().join("\n").toStdString(), ocekivano.join("\n").toStdString());
    // The buyer the run added carries the bookkeeper's login and a time within the run.
    const QDateTime poslije = a->knjigovoda->ExecuteScalar(sat).toDateTime();
    ado::TADOQuery novi;
    novi.SetConnection(a->knjigovoda.get());
    novi.SQL.SetText("SELECT InsertUser, InsertTime FROM PoslovniPartneri WHERE PorezniBroj = '33392005961'");
    novi.Open();
    // Stops here if the partner is missing or doubled, because the fields below are read from the
    // first row. Two invoices carried this tax number, and they must have added one partner.
    ASSERT_EQ(novi.RecordCount(), 1);
    EXPECT_EQ(novi.FieldByName("InsertUser").AsString(), a->korisnik);
    const QDateTime dodan = novi.FieldByName("InsertTime").AsDateTime();
    EXPECT_TRUE(dodan >= prije && dodan <= poslije)
        << dodan.toString(Qt::ISODateWithMs).toStdString() << " outside "
        << prije.toString(Qt::ISODateWithMs).toStdString() << " - "
        << poslije.toString(Qt::ISODateWithMs).toStdString();
    // A file is registered once for each of its three passes, under the file's name without the
    // folder.
    EXPECT_EQ(a->knjigovoda
                  ->ExecuteScalar("SELECT string_agg(OznakaDokumenta, ',' ORDER BY OznakaDokumenta) FROM "
                                  "FinancijskoDatotekeUvoza WHERE OznakaDatotekeUvoza = 'ERP_03_001'")
                  .toString(),
              QStringLiteral("DnPrometi,IRA,URA"));
    // After a successful import the file leaves the import folder for its "Temp" subfolder.
    EXPECT_FALSE(QFile::exists(put));
    EXPECT_TRUE(QFile::exists(uvozna->path() + "/Temp/ERP_03_001"));

    // Brought back and imported again: refused, nothing written twice.
    ASSERT_TRUE(QFile::copy(uvozna->path() + "/Temp/ERP_03_001", put));
    // Run without the window, by the class the import itself is in. The file is back in its place
    // and readable, so the refusal can rest only on the names registered above.
    razmjena::UvozERPPodataka ponovo(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
    EXPECT_EQ(ponovo.UveziERPPodatke({put}, true).sazetak,
              QString::fromUtf8("- Datoteka ERP_03_001 je već uvezena."));
    EXPECT_EQ(knjizenja().size(), ocekivano.size());
}

// A text that is no amount, "NaN" and an infinity alike.
TEST_F(UvozERP, AnAmountThatDoesNotConvertEndsTheRunWithNothingOfTheFileWritten) {
    int n = 0;
    // Numeric parsers commonly accept "NaN" and "inf" as numbers, so they need a case of their own
    // beside plain text.
    for (const char* iznos : {"abc", "NaN", "inf"}) {
        // Gives each round its own file names, since the files of the earlier rounds stay in the
        // folder.
        ++n;
        const QString los = uvozna->path() + QStringLiteral("/ERP_LOS_00%1").arg(n),
                      sljedeca = uvozna->path() + QStringLiteral("/ERP_ZADNJA_00%1").arg(n);
        QMap<int, QString> ira = {{1, "10.05.2026"}, {3, "10"}, {17, "10.05.2026"}, {28, "R-20"}};
        QMap<int, QString> dan = {{1, "11.05.2026"}, {2, "PROMET"}, {3, "10"}, {17, "11.05.2026"}};
        // The file also holds a good invoice, R-20, and a good turnover row; the bad amount stands
        // last, in descriptor 25. An unchanged item count then shows that the good rows are not
        // kept either.
        zapisi(los, {"12:0:", redERP(12, ira, 30), redERP(12, dan, 30),
                     "25:0:", QStringLiteral("25:1:x:y:11.05.2026:%1:0:0:").arg(QLatin1String(iznos))});
        // A sound file placed after the bad one. It must stay untouched, because a conversion
        // failure ends the whole run and not just its own file.
        zapisi(sljedeca, {"12:0:", redERP(12, ira, 30)});
        const int prije = static_cast<int>(knjizenja().size());
        razmjena::UvozERPPodataka uvoz(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
        const razmjena::RezultatUvozaERP r = uvoz.UveziERPPodatke({los, sljedeca}, true);
        EXPECT_EQ(r.sazetak,
                  QString::fromUtf8("Greška: '%1' nije ispravan iznos.").arg(QLatin1String(iznos)));
        EXPECT_EQ(knjizenja().size(), prije) << iznos;
        EXPECT_TRUE(QFile::exists(los));
        EXPECT_TRUE(QFile::exists(sljedeca));
        // ExecuteScalar gives an invalid value when no row is found, so this asserts that neither
        // name was registered and both files can be imported later.
        EXPECT_FALSE(
            a->knjigovoda
                ->ExecuteScalar("SELECT 1 FROM FinancijskoDatotekeUvoza WHERE OznakaDatotekeUvoza IN (" +
                                rtl::QuotedStr(QFileInfo(los).fileName()) + ", " +
                                rtl::QuotedStr(QFileInfo(sljedeca).fileName()) + ")")
                .isValid())
            << iznos;
    }
}

TEST_F(UvozERP, AFileImportedMeanwhileOnAnotherWorkstationIsNotImportedAgain) {
    const QString put = uvozna->path() + "/ERP_06_001";
    QMap<int, QString> ira = {{1, "10.06.2026"}, {3, "10"}, {17, "10.06.2026"}, {28, "R-30"}};
    zapisi(put, {"12:0:", redERP(12, ira, 30)});
    // The same clerk on a second workstation imports the same file while this run reads it.
    ado::TADOConnection druga;
    // A session of its own with the same login, so the two runs meet in the database as two
    // workstations would.
    druga.Open(a->knjigovoda->Params());
    razmjena::RezultatUvozaERP tamo;
    razmjena::UvozERPPodataka uvoz(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
    // The progress call is used as a hook into the middle of the outer run: when it announces the
    // IRA pass, the file has already got past the first check for earlier imports. The inner run
    // then finishes completely inside the call. Both share one thread, so a lock held by the outer
    // run that the inner one needed would hang the test.
    uvoz.Napredak = [&](const QString& t, int) {
        if (t.endsWith(QStringLiteral("[IRA]. ")))
            tamo = razmjena::UvozERPPodataka(druga, ro, razmjena::UcitajPostavkeERP(druga))
                       .UveziERPPodatke({put}, false);
    };
    const razmjena::RezultatUvozaERP ovdje = uvoz.UveziERPPodatke({put}, false);
    EXPECT_EQ(tamo.uvezene, QStringList{"ERP_06_001"});
    // The outer run has to notice the registration made after it started and give the same answer
    // as for a file imported long ago.
    EXPECT_EQ(ovdje.sazetak, QString::fromUtf8("- Datoteka ERP_06_001 je već uvezena."));
    EXPECT_TRUE(ovdje.uvezene.isEmpty());
    // Counts the item of invoice R-30 by its description; two would mean that both runs had posted
    // it.
    EXPECT_EQ(a->knjigovoda
                  ->ExecuteScalar("SELECT count(*) FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON "
                                  "z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                                  sql(ro) + " AND s.Opis = 'IRA R-30'")
                  .toInt(),
              1);
    // Three is one set of registrations, one for each pass; a second import would have made six.
    EXPECT_EQ(
        a->knjigovoda
            ->ExecuteScalar(
                "SELECT count(*) FROM FinancijskoDatotekeUvoza WHERE OznakaDatotekeUvoza = 'ERP_06_001'")
            .toInt(),
        3);
}

// The move happens while the window opens, with no import started. The file beginning with "ERP"
// is the control that shows the choice goes by the first letter.
TEST_F(UvozERP, OpeningTheWindowMovesTheFilesBeginningWithCIntoTemp) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QString bez = uvozna->path() + "/C0316001", sa = uvozna->path() + "/C0316002.TXT",
                  ostala = uvozna->path() + "/ERP_07_001";
    for (const QString& put : {bez, sa, ostala})
        zapisi(put, {"12:0:"});
    QPointer<razmjena::TfrmFinancijskoUvozPodatakaERP> f =
        new razmjena::TfrmFinancijskoUvozPodatakaERP(nullptr, *a->knjigovoda, ro, uvozna->path());
    f->bezIzboraPriOtvaranju = true;
    f->RunCreate();
    f->show();
    // Files with and without an extension alike; the others stay.
    EXPECT_TRUE(QFile::exists(uvozna->path() + "/Temp/C0316001"));
    EXPECT_TRUE(QFile::exists(uvozna->path() + "/Temp/C0316002.TXT"));
    EXPECT_FALSE(QFile::exists(bez));
    EXPECT_FALSE(QFile::exists(sa));
    EXPECT_TRUE(QFile::exists(ostala));
    f->close();
    // Removed so that nothing but the new C file is in play when the second window opens.
    QFile::remove(ostala);

    // A file of the same name moved there before is kept under the next free name.
    zapisi(bez, {"12:0:", "12:1:novi:"});
    QPointer<razmjena::TfrmFinancijskoUvozPodatakaERP> g =
        new razmjena::TfrmFinancijskoUvozPodatakaERP(nullptr, *a->knjigovoda, ro, uvozna->path());
    g->bezIzboraPriOtvaranju = true;
    g->RunCreate();
    g->show();
    // The newcomer takes the plain name, and it is the file already in "Temp" that is set aside as
    // C0316001.1. The contents prove which is which: the one with the row "novi" is the new one.
    EXPECT_EQ(procitaj(uvozna->path() + "/Temp/C0316001"), QByteArray("12:0:\r\n12:1:novi:\r\n"));
    EXPECT_EQ(procitaj(uvozna->path() + "/Temp/C0316001.1"), QByteArray("12:0:\r\n"));
    EXPECT_FALSE(QFile::exists(bez));
    g->close();
}

// Showing the window opens the file choice in the import folder; a choice that fails is told
// with its folder and leaves the list as it was; a missing setting takes the focus to its
// control (the last one checked), the empty list to the list.
TEST_F(UvozERP, TheFileChoiceAndTheFocusOfWhatIsMissing) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QString put = uvozna->path() + "/ERP_08_001";
    zapisi(put, {"12:0:"});
    QString naslov, mapa;
    // Stands in for the user: notes the title and folder the dialog was opened with, then picks
    // the file and accepts. The cast is unchecked and holds because the file choice is the one
    // dialog this step opens.
    dijalozi.onDialog([&](QDialog& d) {
        auto& izbor = static_cast<QFileDialog&>(d);
        naslov = izbor.windowTitle();
        mapa = izbor.directory().absolutePath();
        izbor.selectFile(put);
        return int(QDialog::Accepted);
    });
    QPointer<razmjena::TfrmFinancijskoUvozPodatakaERP> f =
        new razmjena::TfrmFinancijskoUvozPodatakaERP(nullptr, *a->knjigovoda, ro, uvozna->path());
    f->RunCreate();
    f->show();
    EXPECT_EQ(naslov, QStringLiteral("Izbor datoteke"));
    EXPECT_EQ(mapa, QDir(uvozna->path()).absolutePath());
    // Must stop on failure, since the first element is read in the next lines. The list keeps the
    // full path, while the window shows the bare file name.
    ASSERT_EQ(f->datoteke.size(), 1);
    EXPECT_EQ(f->datoteke[0].FileLocation, put);
    EXPECT_EQ(f->treeDatotekeZaUvoz->item(0)->text(), QStringLiteral("ERP_08_001"));

    // From here the dialog fails instead of answering. The window must catch the exception, show
    // its text together with the folder, and keep the one file already in the list.
    dijalozi.onDialog([](QDialog&) -> int { throw std::runtime_error("Dijalog nije dostupan."); });
    f->btnDodajDatotekuZaUvoz->click();
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Izbor putanje nije uspio!\r\n\r\nPutanja: ") +
                                       uvozna->path() + QStringLiteral("\r\n\r\nDijalog nije dostupan."));
    EXPECT_EQ(dijalozi.shown().last().kind, framework::MessageKind::Error);
    EXPECT_EQ(f->datoteke.size(), 1);

    // Each case names the choices to clear, whether the file is taken off the list, the message
    // expected and the object name of the control that should hold the focus. The combo boxes are
    // named after their settings columns, so the same strings serve to find them.
    const struct {
        QStringList prazne;
        bool bezDatoteka;
        const char* poruka;
        const char* fokus;
    } slucajevi[] = {
        {{"DefKontoID_IRA", "DefKnjigaID_URA"},
         false,
         "- Niste upisali knjigu ulaznog računa.\r\n- Niste upisali konto izlaznog računa.",
         "DefKnjigaID_URA"},
        // The choices of the first case stay empty.
        {{},
         true,
         "- Niste upisali putanju i naziv datoteke za uvoz podataka.\r\n- Niste upisali knjigu ulaznog "
         "računa.\r\n- Niste upisali konto izlaznog računa.",
         "treeDatotekeZaUvoz"},
    };
    for (const auto& s : slucajevi) {
        // Index 0 is the blank choice of each combo box.
        for (const QString& stupac : s.prazne)
            f->findChild<QComboBox*>(stupac)->setCurrentIndex(0);
        if (s.bezDatoteka)
            f->btnUkloniDatotekuZaUvozClick();
        f->btnPrikazi->click();
        EXPECT_EQ(dijalozi.lastText().toStdString(), s.poruka);
        EXPECT_EQ(dijalozi.shown().last().kind, framework::MessageKind::Warning);
        ASSERT_NE(f->focusWidget(), nullptr);
        EXPECT_EQ(f->focusWidget()->objectName(), QLatin1String(s.fokus));
        // The run was stopped before it began: a file that had been imported would be in "Temp" by
        // now.
        EXPECT_TRUE(QFile::exists(put));
    }
    f->close();
    QFile::remove(put);
}

// The run's refusals through the window as the bookkeeper meets them: a file the run fails on
// (a tax number with a blank inside) is told as an error, a file passed over (gone from its
// place) as a warning; either way the window stays open with its list, and nothing is written.
TEST_F(UvozERP, TheWindowTellsAFailedFileAsAnErrorAndAPassedOverOneAsAWarning) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QString los = uvozna->path() + "/ERP_12_001", nestala = uvozna->path() + "/ERP_12_002";
    zapisi(los, {"12:0:", redERP(12,
                                 {{1, "12.12.2026"},
                                  {2, "Kupac s razmakom d.o.o."},
                                  {3, "10"},
                                  {14, "33392 005961"},
                                  {17, "12.12.2026"},
                                  {28, "R-401"}},
                                 30)});
    // The first file exists and fails while being read; the second is never written, so the run
    // finds nothing at its path. The two differ in the kind of notice the window must show.
    const struct {
        const char* slucaj;
        QString put;
        framework::MessageKind vrsta;
        QString poruka;
    } slucajevi[] = {
        {"neuspjela", los, framework::MessageKind::Error,
         QString::fromUtf8(
             "Greška: Redak 2: porezni broj \"33392 005961\" nije ispravan (razmak ili kontrolni "
             "znak unutar broja).")},
        {"preskočena", nestala, framework::MessageKind::Warning,
         QString::fromUtf8("- Na izabranoj lokaciji uvoza ne postoji datoteka: ") + nestala},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        // Drops the notices of the previous case, so the last text and kind read below belong to
        // this one.
        dijalozi.clear();
        const int prije = static_cast<int>(knjizenja().size());
        QPointer<razmjena::TfrmFinancijskoUvozPodatakaERP> f =
            new razmjena::TfrmFinancijskoUvozPodatakaERP(nullptr, *a->knjigovoda, ro, uvozna->path());
        f->bezIzboraPriOtvaranju = true;
        f->RunCreate();
        f->show();
        f->DodajDatoteke({c.put});
        f->btnPrikazi->click();
        ASSERT_FALSE(dijalozi.shown().isEmpty());
        EXPECT_EQ(dijalozi.lastText().toStdString(), c.poruka.toStdString());
        EXPECT_EQ(dijalozi.shown().last().kind, c.vrsta);
        // Carries out any pending deletion first. If the window had scheduled its own, as it does
        // after a successful run, the pointer would be null at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->treeDatotekeZaUvoz->count(), 1);
        EXPECT_EQ(knjizenja().size(), prije);
        f->close();
        // Lets the closed window be disposed of before the next case opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(QFile::exists(los));
    QFile::remove(los);
}

// A chosen file whose name trims to nothing, or to a dot, has no name to be kept under in
// "Temp": it is not moved (a dot is told), and "Temp" stays the folder it is.
TEST_F(UvozERP, AFileNamedWithBlanksOrADotIsNotMovedAndTempStays) {
    const QString temp = uvozna->path() + "/Temp";
    // Trimmed, the first name is empty and the second is a dot, so a target path built from them
    // would be the "Temp" folder itself. The blank name is passed over silently, the dot gives a
    // message.
    const struct {
        const char* ime;
        const char* sazetak;
    } slucajevi[] = {
        {"   ", ""},
        {". ", "- Nije moguće premjestiti datoteku: . \r\nGreška: Naziv datoteke nije ispravan."},
    };
    for (const auto& c : slucajevi) {
        const QString put = uvozna->path() + "/" + QLatin1String(c.ime);
        zapisi(put, {"12:0:"});
        razmjena::UvozERPPodataka uvoz(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
        EXPECT_EQ(uvoz.UveziERPPodatke({put}, false).sazetak.toStdString(), c.sazetak) << c.ime;
        EXPECT_TRUE(QFileInfo(temp).isDir()) << c.ime;
        // A file already holding the target name is set aside with ".1". Had "Temp" been taken for
        // such a file, it would now be called "Temp.1".
        EXPECT_FALSE(QFileInfo::exists(temp + ".1")) << c.ime;
        EXPECT_TRUE(QFile::exists(put)) << c.ime;
        QFile::remove(put);
        // Clears any registration the run left under this name, through the owner's connection.
        a->owner().Execute("DELETE FROM FinancijskoDatotekeUvoza WHERE OznakaDatotekeUvoza = " +
                           sql(QLatin1String(c.ime)));
    }
}

// A file above the bound is not read: it is told, left where it is and not registered, while
// the next file of the run is imported.
TEST_F(UvozERP, AFileAboveTheBoundIsToldAndLeftWhileTheNextIsImported) {
    const QString velika = uvozna->path() + "/ERP_VELIKA", mala = uvozna->path() + "/ERP_09_001";
    zapisi(velika, {"12:0:"});
    QFile f(velika);
    // One byte over the bound, the smallest size that must be refused. Resizing works on the
    // closed file by its name and spares the test from writing the content.
    ASSERT_TRUE(f.resize(razmjena::kNajvecaDatotekaERP + 1));
    QMap<int, QString> ira = {{1, "10.09.2026"}, {3, "10"}, {17, "10.09.2026"}, {28, "R-90"}};
    zapisi(mala, {"12:0:", redERP(12, ira, 30)});
    razmjena::UvozERPPodataka uvoz(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
    const razmjena::RezultatUvozaERP r = uvoz.UveziERPPodatke({velika, mala}, false);
    EXPECT_EQ(r.sazetak, QString::fromUtf8("- Datoteka ERP_VELIKA je veća od 64 MB i nije uvezena."));
    // Going past a file that is too large does not end the run, unlike an amount that does not
    // convert: the small file after it is imported.
    EXPECT_EQ(r.uvezene, QStringList{"ERP_09_001"});
    EXPECT_TRUE(QFile::exists(velika));
    EXPECT_FALSE(a->knjigovoda
                     ->ExecuteScalar("SELECT 1 FROM FinancijskoDatotekeUvoza WHERE OznakaDatotekeUvoza = "
                                     "'ERP_VELIKA'")
                     .isValid());
    QFile::remove(velika);
}

// The partner's tax number as the ERP system pads it: two rows of " 69435151530" give one partner
// stored under the bare number, and a later file naming the customer without the blank finds
// that partner, and a foreign VAT number with its hyphen and dots is a tax number as it stands.
// A row whose tax number has a blank inside, and a new partner whose name
// another tax number already holds, refuse the file at that row's line with nothing written.
TEST_F(UvozERP, APaddedTaxNumberIsKeptTrimmedAndARefusedRowIsToldWithItsLine) {
    // Lists all partners of a name with each number in brackets, so a stray blank or a second
    // partner shows up in the text. No partner at all gives an empty text.
    const auto partneri = [](const QString& naziv) {
        return a->knjigovoda
            ->ExecuteScalar(
                "SELECT string_agg('[' || PorezniBroj || ']', ',' ORDER BY ID) FROM PoslovniPartneri "
                "WHERE Naziv1 = " +
                rtl::QuotedStr(naziv))
            .toString();
    };
    const auto racun = [](const char* broj, const char* naziv, const char* oib) {
        return redERP(12,
                      {{1, "12.10.2026"},
                       {2, QString::fromUtf8(naziv)},
                       {3, "10"},
                       {14, QString::fromLatin1(oib)},
                       {17, "12.10.2026"},
                       {28, QString::fromLatin1(broj)}},
                      30);
    };
    const QString prva = uvozna->path() + "/ERP_10_001", druga = uvozna->path() + "/ERP_10_002";
    zapisi(prva, {"12:0:", racun("R-101", "Razmaknuti kupac d.o.o.", " 69435151530"),
                  racun("R-102", "Razmaknuti kupac d.o.o.", " 69435151530")});
    // In the second file the first customer comes without the padding, and the Swiss number has a
    // blank after it. Trimming takes that blank off but leaves the hyphen and the dots.
    zapisi(druga, {"12:0:", racun("R-103", "Razmaknuti kupac d.o.o.", "69435151530"),
                   racun("R-104", "Švicarski kupac AG", "CHE-116.281.710 ")});
    razmjena::UvozERPPodataka uvoz(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
    const razmjena::RezultatUvozaERP r = uvoz.UveziERPPodatke({prva, druga}, false);
    EXPECT_EQ(r.sazetak, "");
    EXPECT_EQ(r.uvezene, (QStringList{"ERP_10_001", "ERP_10_002"}));
    EXPECT_EQ(partneri("Razmaknuti kupac d.o.o."), "[69435151530]");
    // Reads the partner through each invoice's item, which shows that all three invoices of the
    // first customer lead to the same record and that the foreign number was stored without its
    // closing blank.
    EXPECT_EQ(
        a->knjigovoda
            ->ExecuteScalar("SELECT string_agg(i.BrojIzlaznogRacuna || ' ' || p.PorezniBroj, ',' ORDER BY "
                            "i.BrojIzlaznogRacuna) FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID "
                            "= i.StavkaID JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE "
                            "i.BrojIzlaznogRacuna IN ('R-101', 'R-102', 'R-103', 'R-104')")
            .toString(),
        "R-101 69435151530,R-102 69435151530,R-103 69435151530,R-104 CHE-116.281.710");

    const struct {
        const char* datoteka;
        QStringList linije;
        const char* poruka;
    } odbijene[] = {
        {"ERP_10_003",
         {"12:0:", racun("R-105", "Razmaknuti kupac d.o.o.", "69435151530"),
          racun("R-106", "Treći kupac d.o.o.", "69435 151530")},
         "Greška: Redak 3: porezni broj \"69435 151530\" nije ispravan (razmak ili kontrolni znak unutar "
         "broja)."},
        {"ERP_10_004",
         {"12:0:", "", racun("R-107", "Razmaknuti kupac d.o.o.", "94577403194")},
         "Greška: Redak 3: poslovni partner \"Razmaknuti kupac d.o.o.\" s poreznim brojem 94577403194 ne "
         "može se dodati: taj naziv već ima poslovni partner s poreznim brojem \"69435151530\"."},
    };
    for (const auto& o : odbijene) {
        SCOPED_TRACE(o.datoteka);
        const QString put = uvozna->path() + "/" + o.datoteka;
        zapisi(put, o.linije);
        const int prije = static_cast<int>(knjizenja().size());
        razmjena::UvozERPPodataka u(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
        const razmjena::RezultatUvozaERP ro2 = u.UveziERPPodatke({put}, false);
        EXPECT_EQ(ro2.sazetak, QString::fromUtf8(o.poruka));
        EXPECT_TRUE(ro2.uvezene.isEmpty());
        // Invoice R-105 stands before the refused row of the first file, so an unchanged count
        // shows it was taken back with the rest.
        EXPECT_EQ(knjizenja().size(), prije);
        EXPECT_TRUE(QFile::exists(put));
        QFile::remove(put);
    }
    // The name still has its one partner, so the refused number 94577403194 was not added beside
    // it.
    EXPECT_EQ(partneri("Razmaknuti kupac d.o.o."), "[69435151530]");
    EXPECT_EQ(partneri(QString::fromUtf8("Treći kupac d.o.o.")), "");
}

// The bookkeeper posts in 2026 only: a file whose second invoice is dated in January 2027 is
// refused at that row's line in the database's own words, with nothing of the file written, not
// even its first invoice of November 2026. Another entity keeps a cost centre of the files' code
// "001" (its key sorting first): the items of this entity's file take the entity's own.
TEST_F(UvozERP, ARowOutsideThePostingPeriodIsToldWithItsLineAndItemsKeepTheEntitysCostCentre) {
    ado::TADOConnection& v = a->owner();
    const QString druga = id(v, "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Druga "
                                "ljekarna', 'Druga ljekarna d.o.o.', '94577403194')");
    // The key is set by hand to a very low value, so a search by code alone that takes the first
    // key would land on this foreign centre.
    v.Execute("INSERT INTO MjestaTroska (ID, RadnaOrganizacijaID, Oznaka, Naziv) VALUES "
              "('00000000-0000-0000-0000-000000000001', " +
              sql(druga) + ", '001', 'Druga ljekarna Centar')");
    // A subquery pasted into the statements below in place of a user key; LIMIT 1 keeps it to the
    // single value a comparison needs.
    const QString korisnik =
        "(SELECT uid FROM sysusers WHERE login = " + sql(a->knjigovoda->Params().User) + " LIMIT 1)";
    // Makes sure the bookkeeper has a settings row, because the UPDATE that follows would
    // otherwise change nothing and no period would apply.
    v.Execute("INSERT INTO FinancijskoPostavke (UserID) SELECT " + korisnik +
              " WHERE NOT EXISTS (SELECT 1 FROM FinancijskoPostavke WHERE UserID = " + korisnik + ")");
    v.Execute("UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '2026-01-01', KnjizenjeDoDatuma = "
              "'2026-12-31' WHERE UserID = " +
              korisnik);
    // Takes the period off again however the test ends. The settings belong to the shared
    // installation, so a period left behind would bind later postings by the same login.
    const auto bezRazdoblja = qScopeGuard([&] {
        v.Execute("UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = NULL, KnjizenjeDoDatuma = NULL WHERE "
                  "UserID = " +
                  korisnik);
    });
    const auto racun = [](const char* broj, const char* datum) {
        return redERP(12,
                      {{1, QString::fromLatin1(datum)},
                       {2, "Kupac d.o.o."},
                       {3, "125"},
                       {14, "33392005961"},
                       {17, QString::fromLatin1(datum)},
                       {24, "100"},
                       {25, "25"},
                       {28, QString::fromLatin1(broj)}},
                      30);
    };
    const QString odbijena = uvozna->path() + "/ERP11A001", uvezena = uvozna->path() + "/ERP11B001";
    zapisi(odbijena, {"12:0:", racun("R-301", "20.11.2026"), racun("R-302", "05.01.2027")});
    zapisi(uvezena, {"12:0:", racun("R-303", "20.11.2026")});
    const int prije = static_cast<int>(knjizenja().size());
    razmjena::UvozERPPodataka uvoz(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
    const razmjena::RezultatUvozaERP r = uvoz.UveziERPPodatke({odbijena}, false);
    // The text after the line number is the database's own message, which the import passes on
    // with "Redak 3" put in front.
    EXPECT_EQ(r.sazetak, "Greška: Redak 3: Datum je izvan perioda.");
    EXPECT_TRUE(r.uvezene.isEmpty());
    EXPECT_EQ(knjizenja().size(), prije);
    EXPECT_TRUE(QFile::exists(odbijena));
    QFile::remove(odbijena);

    // The same kind of invoice with the date inside the period goes through, so the refusal above
    // was due to the January row and not to the period as such.
    razmjena::UvozERPPodataka drugi(*a->knjigovoda, ro, razmjena::UcitajPostavkeERP(*a->knjigovoda));
    EXPECT_EQ(drugi.UveziERPPodatke({uvezena}, false).sazetak, "");
    // Joins the names of the cost centres on all items of R-303. The exact match shows one item,
    // and on this entity's centre although the other entity's has the same code.
    EXPECT_EQ(
        a->knjigovoda
            ->ExecuteScalar("SELECT string_agg(m.Naziv, ',') FROM FinancijskoIRA i JOIN FinancijskoStavke "
                            "s ON s.ID = i.StavkaID JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE "
                            "i.BrojIzlaznogRacuna = 'R-303'")
            .toString(),
        "Ljekarna Centar");
}

} // namespace
