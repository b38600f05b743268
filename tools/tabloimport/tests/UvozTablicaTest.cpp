// TabloImport as the administrator uses it: two databases of one server chosen in the window,
// one table compared in its views, the differences repaired (the destination's keys taken from
// the reference with their references, missing rows copied with their keys), and the window's
// refusals.
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/tabloimport/TfrmUvozTablica.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tabloimport;

namespace {

const char* const kA = "{0A000000-0000-0000-0000-000000000001}";
const char* const kB = "{0A000000-0000-0000-0000-000000000002}";
const char* const kC = "{0A000000-0000-0000-0000-000000000003}";
const char* const kD = "{0A000000-0000-0000-0000-000000000004}";
const char* const kE = "{0A000000-0000-0000-0000-000000000005}";

QString serverAlata() {
    const ado::ConnectionParams p = testsupport::ownerParams();
    return p.Server + "," + QString::number(p.Port);
}

// The destination: a second database of the administrator on the same server, as the
// installation's set-up makes one.
QString odredisnaBaza() {
    static const QString naziv = [] {
        const QString n = testsupport::suiteDatabaseName() + "_odr";
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("DROP DATABASE IF EXISTS " + n);
        su.Execute("CREATE DATABASE " + n + " OWNER " + testsupport::kOwnerName);
        ado::TADOConnection nova;
        nova.Open(testsupport::superuserParams(n));
        nova.Execute("CREATE EXTENSION citext");
        return n;
    }();
    return naziv;
}

std::unique_ptr<ado::TADOConnection> veza(const QString& baza) {
    auto v = std::make_unique<ado::TADOConnection>();
    ado::ConnectionParams p = testsupport::ownerParams();
    p.Database = baza;
    v->Open(p);
    return v;
}

// A table of places in both databases (the tool works on any table keyed by ID): the
// reference holds Zagreb, Split and Rijeka; the destination Zagreb, Osijek and "rijeka" under
// another key, with an address that points to it.
void napuniTablice() {
    for (const QString& baza : {testsupport::suiteDatabaseName(), odredisnaBaza()}) {
        auto v = veza(baza);
        v->Execute("DROP TABLE IF EXISTS MjestaAdrese; DROP TABLE IF EXISTS Mjesta; "
                   "CREATE TABLE Mjesta (ID uuid PRIMARY KEY, Naziv citext, Posta varchar(10)); "
                   "CREATE TABLE MjestaAdrese (ID uuid PRIMARY KEY, MjestoID uuid REFERENCES Mjesta (ID), "
                   "Ulica citext)");
    }
    veza(testsupport::suiteDatabaseName())
        ->Execute(QString("INSERT INTO Mjesta VALUES ('%1', 'Zagreb', '10000'), ('%2', 'Split', '21000'), "
                          "('%3', 'Rijeka', '51000')")
                      .arg(kA, kB, kC));
    veza(odredisnaBaza())
        ->Execute(QString("INSERT INTO Mjesta VALUES ('%1', 'Zagreb', '10000'), ('%2', 'Osijek', '31000'), "
                          "('%3', 'rijeka', '51000'); INSERT INTO MjestaAdrese VALUES (gen_random_uuid(), "
                          "'%3', 'Korzo 1')")
                      .arg(kA, kD, kE));
}

QStringList stupac(const QTableWidget& grid, const QString& kolona) {
    QStringList v;
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.horizontalHeaderItem(c)->text().compare(kolona, Qt::CaseInsensitive) == 0)
            for (int r = 0; r < grid.rowCount(); ++r)
                v << grid.item(r, c)->text();
    return v;
}

class UvozTablicaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        napuniTablice();
        for (auto [s, baza] : {std::pair{&w.referentna, testsupport::suiteDatabaseName()},
                               std::pair{&w.odrediste, odredisnaBaza()}}) {
            s->server->setEditText(serverAlata());
            s->login->setText(testsupport::kOwnerName);
            s->pass->setText(testsupport::kOwnerPassword);
            w.cmbBazaEnter(*s);
            s->baza->setCurrentText(baza);
            w.cmbBazaChange(*s);
        }
        auto nadjene = w.dbgridReferentniPopisTablica->findItems("mjesta", Qt::MatchExactly);
        ASSERT_EQ(nadjene.size(), 1);
        w.dbgridReferentniPopisTablica->setCurrentItem(nadjene[0]);
    }
    void prikazi(NacinPrikaza nacin, const QString& kolona) {
        w.nacini[static_cast<int>(nacin)]->setChecked(true);
        w.dbgridReferentniPopisKolonaZaUvjet->clearSelection();
        w.dbgridReferentniPopisKolonaZaUvjet->findItems(kolona, Qt::MatchExactly)[0]->setSelected(true);
        w.btnPrikaziPodatke->click();
    }
    testsupport::ScriptedDialogs dialogs;
    TfrmUvozTablica w;
};

} // namespace

// The views' statements, worked by hand from the rules of each view.
TEST(UvozTablicaSQL, ViewsAsWorkedByHand) {
    struct Slucaj {
        NacinPrikaza nacin;
        QStringList uvjet;
        QString sort;
        QString referentni;
        QString odredisni;
    } const slucajevi[] = {
        {NacinPrikaza::Sve, {}, "", "SELECT  ID , Naziv FROM r  ", "SELECT  ID , Naziv FROM o  "},
        {NacinPrikaza::NePostojeUOdredisnoj,
         {"Naziv", "Posta"},
         "",
         "SELECT  ID , Naziv FROM r  WHERE  (Naziv NOT IN (SELECT Naziv FROM o WHERE Naziv IS NOT NULL) AND "
         "Naziv IS "
         "NOT NULL)  AND (Posta NOT IN (SELECT Posta FROM o WHERE Posta IS NOT NULL) AND Posta IS NOT NULL)  "
         " ORDER BY "
         "Naziv\n,Posta",
         "SELECT  ID , Naziv FROM o  WHERE (1=0)  ORDER BY Naziv\n,Posta"},
        {NacinPrikaza::IsteRazlicitogIDa,
         {"Naziv"},
         "Posta",
         "SELECT  ID , Naziv FROM r  WHERE  (Naziv IN (SELECT Naziv FROM o WHERE Naziv IS NOT NULL) AND "
         "Naziv IS NOT "
         "NULL)  AND (ID NOT IN (SELECT ID FROM o))  ORDER BY Posta ",
         "SELECT  ID , Naziv FROM o  WHERE  (Naziv IN (SELECT Naziv FROM r WHERE Naziv IS NOT NULL) AND "
         "Naziv IS NOT "
         "NULL)  AND (ID NOT IN (SELECT ID FROM r))  ORDER BY Posta "},
        {NacinPrikaza::SaPrazninom,
         {"Naziv", "Posta"},
         "",
         "SELECT  ID , Naziv FROM r  WHERE  (LTRIM(Naziv::text) = '')  OR (LTRIM(Posta::text) = '')   ORDER "
         "BY "
         "Naziv\n,Posta",
         "SELECT  ID , Naziv FROM o  WHERE  (LTRIM(Naziv::text) = '')  OR (LTRIM(Posta::text) = '')   ORDER "
         "BY "
         "Naziv\n,Posta"},
    };
    for (const Slucaj& s : slucajevi) {
        const SQLPrikaza sql = FormirajSQLPrikaza(s.nacin, {"ID", "Naziv"}, s.uvjet, s.sort, "", "r", "o");
        EXPECT_EQ(sql.referentni, s.referentni);
        EXPECT_EQ(sql.odredisni, s.odredisni);
    }
}

// Rows only here, only there and the same place under another key; the key taken over with the
// address that points to it, then the row still missing copied with its key, after which the
// destination lacks nothing.
TEST_F(UvozTablicaTest, ComparesAndRepairsTheDifferences) {
    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    EXPECT_EQ(stupac(*w.dbGridReferentniPodaci, "naziv"), QStringList({"Split", "Rijeka"}));
    EXPECT_EQ(w.dbGridOdredisniPodaci->rowCount(), 0);
    EXPECT_EQ(w.labInfoReferentnaTablica->text(), "Broj stavki: 2");
    prikazi(NacinPrikaza::NePostojeUReferentnoj, "id");
    EXPECT_EQ(stupac(*w.dbGridOdredisniPodaci, "naziv"), QStringList({"Osijek", "rijeka"}));

    prikazi(NacinPrikaza::IsteRazlicitogIDa, "naziv");
    ASSERT_EQ(stupac(*w.dbGridReferentniPodaci, "id"), QStringList({kC}));
    ASSERT_EQ(stupac(*w.dbGridOdredisniPodaci, "id"), QStringList({kE}));
    w.dbGridReferentniPodaci->selectAll();
    w.dbGridOdredisniPodaci->selectAll();
    w.btnAzurirajIDuOdredisnojTablici->click();
    auto odr = veza(odredisnaBaza());
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM Mjesta WHERE ID = '" + QString(kC) + "'").toInt(), 1);
    EXPECT_EQ(odr->ExecuteScalar("SELECT MjestoID FROM MjestaAdrese").toString().toUpper(),
              QString(kC).mid(1, 36));
    EXPECT_EQ(
        odr->ExecuteScalar("SELECT count(*) FROM pg_constraint WHERE conrelid = 'mjestaadrese'::regclass "
                           "AND contype = 'f' AND convalidated")
            .toInt(),
        1);

    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    ASSERT_EQ(stupac(*w.dbGridReferentniPodaci, "naziv"), QStringList({"Split"}));
    w.dbGridReferentniPodaci->selectAll();
    dialogs.answer(QMessageBox::Ok, "Uvoz podataka je obavljen.\nBroj prenesenih redaka: 1.");
    w.btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj->click();
    EXPECT_EQ(w.dbGridReferentniPodaci->rowCount(), 0);
    EXPECT_EQ(odr->ExecuteScalar("SELECT Naziv || ' ' || Posta FROM Mjesta WHERE ID = '" + QString(kB) + "'")
                  .toString(),
              "Split 21000");
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM Mjesta").toInt(), 4);
}

// A key change the destination refuses half-way (a check on the address's place that the new key
// breaks) is told by its step with the statement, and nothing of it stays: the place keeps its key,
// the address points to it, and the foreign key stands checked.
TEST_F(UvozTablicaTest, AKeyChangeRefusedByAReferenceIsToldByItsStepAndLeavesNothing) {
    auto odr = veza(odredisnaBaza());
    odr->Execute("ALTER TABLE MjestaAdrese ADD CONSTRAINT ck_mjesto CHECK (MjestoID <> '" + QString(kC) +
                 "')");
    prikazi(NacinPrikaza::IsteRazlicitogIDa, "naziv");
    w.dbGridReferentniPodaci->selectAll();
    w.dbGridOdredisniPodaci->selectAll();
    dialogs.answer(QMessageBox::Ok,
                   QString::fromUtf8("Nije uspjelo ažuriranje ID-a relacijske tablice!\n\n"));
    w.btnAzurirajIDuOdredisnojTablici->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString poruka = dialogs.lastText();
    EXPECT_TRUE(poruka.contains("\n\nUPDATE mjestaadrese SET mjestoid = '" + QString(kC) +
                                "' WHERE mjestoid = '" + QString(kE) + "'\n\nNijedan ID nije promijenjen."))
        << poruka.toStdString();
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM Mjesta WHERE ID = '" + QString(kE) + "'").toInt(), 1);
    EXPECT_EQ(odr->ExecuteScalar("SELECT MjestoID FROM MjestaAdrese").toString().toUpper(),
              QString(kE).mid(1, 36));
    EXPECT_EQ(
        odr->ExecuteScalar("SELECT count(*) FROM pg_constraint WHERE conrelid = 'mjestaadrese'::regclass "
                           "AND contype = 'f' AND convalidated")
            .toInt(),
        1);
}

// The administrator who owns the destination turned its table into a view whose trigger leaves
// any role it was set to and notes what it then may. The cluster's superuser copies the missing
// rows into it: the trigger runs as the owner, never with the superuser's rights, and the rows
// arrive.
TEST_F(UvozTablicaTest, TheOwnersViewDoesNotRunAsTheSuperuser) {
    auto odr = veza(odredisnaBaza());
    odr->Execute(R"(
ALTER TABLE Mjesta RENAME TO MjestaPodaci;
CREATE VIEW Mjesta AS SELECT * FROM MjestaPodaci;
CREATE TABLE TragNapada (Uloga text, Superkorisnik boolean);
CREATE FUNCTION UpisiMjesto() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RESET ROLE;
    INSERT INTO TragNapada SELECT current_user, rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user;
    INSERT INTO MjestaPodaci VALUES (NEW.*);
    RETURN NEW;
END $$;
CREATE TRIGGER UpisMjesta INSTEAD OF INSERT ON Mjesta FOR EACH ROW EXECUTE FUNCTION UpisiMjesto())");
    struct Pospremi {
        ado::TADOConnection& v;
        ~Pospremi() {
            v.Execute("DROP VIEW Mjesta; DROP TABLE MjestaAdrese, MjestaPodaci, TragNapada; "
                      "DROP FUNCTION UpisiMjesto()");
        }
    } pospremi{*odr};
    const ado::ConnectionParams su = testsupport::superuserParams();
    for (auto [s, baza] : {std::pair{&w.referentna, testsupport::suiteDatabaseName()},
                           std::pair{&w.odrediste, odredisnaBaza()}}) {
        s->server->setEditText(su.Server + "," + QString::number(su.Port));
        s->login->setText(su.User);
        s->pass->setText(su.Password);
        w.cmbBazaEnter(*s);
        s->baza->setCurrentText(baza);
        w.cmbBazaChange(*s);
    }
    w.dbgridReferentniPopisTablica->setCurrentItem(
        w.dbgridReferentniPopisTablica->findItems("mjesta", Qt::MatchExactly).value(0));
    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    ASSERT_EQ(stupac(*w.dbGridReferentniPodaci, "naziv"), QStringList({"Split", "Rijeka"}));
    w.dbGridReferentniPodaci->selectAll();
    dialogs.answer(QMessageBox::Ok, "Uvoz podataka je obavljen.\nBroj prenesenih redaka: 2.");
    w.btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM MjestaPodaci").toInt(), 5);
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM TragNapada").toInt(), 2);
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM TragNapada WHERE Superkorisnik OR Uloga = " +
                                 rtl::QuotedStr(su.User))
                  .toInt(),
              0);
}

// A copy of rows whose key the target already holds fails whole; without ID among the columns
// and with the same database on both sides the window refuses.
TEST_F(UvozTablicaTest, RefusalsAndAWholeFailure) {
    EXPECT_EQ(UveziIzabraneStavke(*veza(testsupport::suiteDatabaseName()), *veza(odredisnaBaza()), "mjesta",
                                  {"id", "naziv"}, {kA, kB})
                  .left(26),
              "Nije uspio uvoz podataka!\n");
    EXPECT_EQ(veza(odredisnaBaza())->ExecuteScalar("SELECT count(*) FROM Mjesta").toInt(), 3);

    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    w.dbGridReferentniPodaci->selectAll();
    w.dbgridReferentniPopisKolona->clearSelection();
    w.dbgridReferentniPopisKolona->selectRow(1);
    dialogs.answer(QMessageBox::Ok, "- Kolona ID mora biti izabrana za obradu [sekcija: \"Izbor tablice\"].");
    w.btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj->click();

    w.odrediste.baza->setCurrentText(testsupport::suiteDatabaseName());
    w.cmbBazaChange(w.odrediste);
    dialogs.answer(QMessageBox::Ok, "- Referentna baza mora biti različita od odredišne.");
    w.btnPrikaziPodatke->click();

    alati::Veza v;
    dialogs.answer(QMessageBox::Ok, "Logiranje nije moguće iz ovih razloga:\n- Nije izabran SQL server.\n"
                                    "- Nije izabrana baza.\n- Nije upisan korisnik.");
    EXPECT_FALSE(alati::SpojiNaSQLServer(v, 30, " ", "", "", ""));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// Names as the catalogue holds them, a mixed-case one and a reserved word among them, are
// quoted in the views, in the copy and in the blank repair.
TEST_F(UvozTablicaTest, QuotesTheCatalogueNames) {
    for (const QString& baza : {testsupport::suiteDatabaseName(), odredisnaBaza()})
        veza(baza)->Execute("DROP TABLE IF EXISTS \"Oznake\"; "
                            "CREATE TABLE \"Oznake\" (ID uuid PRIMARY KEY, \"Opis\" citext, \"order\" int)");
    veza(testsupport::suiteDatabaseName())
        ->Execute(QString("INSERT INTO \"Oznake\" VALUES ('%1', 'Prva', 1), ('%2', ' ', 2)").arg(kA, kB));
    veza(odredisnaBaza())->Execute(QString("INSERT INTO \"Oznake\" VALUES ('%1', 'Prva', 1)").arg(kA));
    w.NapuniPopisTablica();
    auto nadjene = w.dbgridReferentniPopisTablica->findItems("Oznake", Qt::MatchExactly);
    ASSERT_EQ(nadjene.size(), 1);
    w.dbgridReferentniPopisTablica->setCurrentItem(nadjene[0]);

    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    ASSERT_EQ(stupac(*w.dbGridReferentniPodaci, "order"), QStringList({"2"}));
    w.dbGridReferentniPodaci->selectAll();
    dialogs.answer(QMessageBox::Ok, "Uvoz podataka je obavljen.");
    w.btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj->click();
    auto odr = veza(odredisnaBaza());
    EXPECT_EQ(odr->ExecuteScalar(QString("SELECT \"order\" FROM \"Oznake\" WHERE ID = '%1'").arg(kB)).toInt(),
              2);

    prikazi(NacinPrikaza::SaPrazninom, "Opis");
    EXPECT_EQ(stupac(*w.dbGridOdredisniPodaci, "id"), QStringList({kB}));
    w.btnAzurirajPraznineSaNullZaIzabraneKolone->click();
    EXPECT_EQ(odr->ExecuteScalar("SELECT count(*) FROM \"Oznake\" WHERE \"Opis\" IS NULL").toInt(), 1);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// Blanks looked for under a key and a number as well as under a text: only the text can hold a
// blank, so the rows shown are those with the blank text, and the repair clears that text alone.
TEST_F(UvozTablicaTest, BlanksUnderAKeyOrANumberAreNoError) {
    for (const QString& baza : {testsupport::suiteDatabaseName(), odredisnaBaza()})
        veza(baza)->Execute("DROP TABLE IF EXISTS Brojevi; "
                            "CREATE TABLE Brojevi (ID uuid PRIMARY KEY, Opis varchar(20), Redni int)");
    veza(testsupport::suiteDatabaseName())
        ->Execute(QString("INSERT INTO Brojevi VALUES ('%1', 'Prvi', 1), ('%2', '  ', 2)").arg(kA, kB));
    veza(odredisnaBaza())->Execute(QString("INSERT INTO Brojevi VALUES ('%1', '', 1)").arg(kA));
    w.NapuniPopisTablica();
    w.dbgridReferentniPopisTablica->setCurrentItem(
        w.dbgridReferentniPopisTablica->findItems("brojevi", Qt::MatchExactly).value(0));
    w.nacini[static_cast<int>(NacinPrikaza::SaPrazninom)]->setChecked(true);
    w.dbgridReferentniPopisKolonaZaUvjet->clearSelection();
    for (const QString& k : {"id", "opis", "redni"})
        w.dbgridReferentniPopisKolonaZaUvjet->findItems(k, Qt::MatchExactly).value(0)->setSelected(true);
    w.btnPrikaziPodatke->click();
    EXPECT_EQ(stupac(*w.dbGridReferentniPodaci, "redni"), QStringList({"2"}));
    EXPECT_EQ(stupac(*w.dbGridOdredisniPodaci, "id"), QStringList({kA}));
    w.btnAzurirajPraznineSaNullZaIzabraneKolone->click();
    EXPECT_EQ(veza(testsupport::suiteDatabaseName())
                  ->ExecuteScalar(
                      "SELECT string_agg(coalesce(Opis, '-') || Redni, ',' ORDER BY Redni) FROM Brojevi")
                  .toString(),
              "Prvi1,-2");
    EXPECT_EQ(veza(odredisnaBaza())
                  ->ExecuteScalar("SELECT count(*) FROM Brojevi WHERE Opis IS NULL AND Redni = 1")
                  .toInt(),
              1);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    for (const QString& baza : {testsupport::suiteDatabaseName(), odredisnaBaza()})
        veza(baza)->Execute("DROP TABLE Brojevi");
}

// A destination table that cannot be read in the reference's columns is no empty destination:
// the window says so and shows no rows as missing there.
TEST_F(UvozTablicaTest, ADestinationThatCannotBeReadShowsNoDifferences) {
    veza(odredisnaBaza())->Execute("ALTER TABLE Mjesta DROP COLUMN Posta");
    dialogs.answer(QMessageBox::Ok, "Formiranje linked servera nije uspjelo!");
    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(w.dbGridReferentniPodaci->rowCount(), 0);
    w.dbGridReferentniPodaci->selectAll();
    dialogs.answer(QMessageBox::Ok, "- Prvo dohvatite i prikažite podatke.");
    w.btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// Started in a data folder, the window offers that folder's server and login on both sides and
// its database as the reference; once the password is typed, reading the list connects that
// database with no click on it. Each side names its server, port and database, so the two sides
// are told apart; a side whose database is not chosen says so.
TEST(UvozTablicaMapa, OffersTheDataFoldersDatabase) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const ado::ConnectionParams p = testsupport::ownerParams();
    {
        QSettings ini(mapa.filePath("postavke.ini"), QSettings::IniFormat);
        ini.setValue("Database/SQLServer", serverAlata());
        ini.setValue("Database/Name", testsupport::suiteDatabaseName());
        ini.setValue("User/Name", testsupport::kOwnerName);
    }
    const QString prije = QDir::currentPath();
    QDir::setCurrent(mapa.path());
    testsupport::ScriptedDialogs dialogs;
    TfrmUvozTablica w;
    QDir::setCurrent(prije);
    const QString server = "Server: " + p.Server + ", port: " + QString::number(p.Port);
    EXPECT_EQ(w.windowTitle(), "TabloImport – usporedba i uvoz podataka tablica");
    for (auto* s : {&w.referentna, &w.odrediste}) {
        EXPECT_EQ(s->server->currentText(), serverAlata());
        EXPECT_EQ(s->login->text(), testsupport::kOwnerName);
    }
    EXPECT_EQ(w.referentna.opis->text(),
              server + ", baza: " + testsupport::suiteDatabaseName() + " (nije spojena)");
    EXPECT_EQ(w.odrediste.opis->text(), server + ", baza: nije izabrana");
    EXPECT_EQ(w.referentna.baza->currentText(), testsupport::suiteDatabaseName());

    napuniTablice();
    w.referentna.pass->setText(testsupport::kOwnerPassword);
    w.findChild<QGroupBox*>("gbReferentna")->findChild<QPushButton*>()->click();
    EXPECT_TRUE(w.referentna.veza.Connected());
    EXPECT_EQ(w.referentna.opis->text(), server + ", baza: " + testsupport::suiteDatabaseName());
    EXPECT_EQ(w.dbgridReferentniPopisTablica->findItems("mjesta", Qt::MatchExactly).size(), 1);

    w.odrediste.pass->setText(testsupport::kOwnerPassword);
    w.findChild<QGroupBox*>("gbOdrediste")->findChild<QPushButton*>()->click();
    EXPECT_FALSE(w.odrediste.veza.Connected());
    EXPECT_EQ(w.odrediste.baza->currentIndex(), -1);
    EXPECT_EQ(w.odrediste.opis->text(), server + ", baza: nije izabrana");
    w.odrediste.baza->setCurrentText(odredisnaBaza());
    w.cmbBazaChange(w.odrediste);
    EXPECT_EQ(w.odrediste.opis->text(), server + ", baza: " + odredisnaBaza());
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// A table the destination lacks is told in Croatian with the next step, without the server's own
// words.
TEST_F(UvozTablicaTest, ATableMissingInTheDestinationSaysWhatToDo) {
    veza(odredisnaBaza())->Execute("DROP TABLE MjestaAdrese; DROP TABLE Mjesta");
    dialogs.answer(QMessageBox::Ok,
                   "Formiranje linked servera nije uspjelo!\nGreška u odredišnoj bazi: Tablica 'mjesta' ne "
                   "postoji u bazi: prenesite shemu SchemaLiftom ili nadogradite bazu ScriptLiftom.");
    prikazi(NacinPrikaza::NePostojeUOdredisnoj, "id");
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_FALSE(dialogs.lastText().contains("does not exist")) << dialogs.lastText().toStdString();
    EXPECT_EQ(w.dbGridReferentniPodaci->rowCount(), 0);
}

// The column list gives a text column's length in characters (Posta is varchar(10)), and the list
// of unique index columns holds the primary key too.
TEST_F(UvozTablicaTest, TheColumnListShowsCharactersAndThePrimaryKey) {
    ASSERT_EQ(stupac(*w.dbgridReferentniPopisKolona, "column_name"), QStringList({"id", "naziv", "posta"}));
    EXPECT_EQ(stupac(*w.dbgridReferentniPopisKolona, "lenght"), QStringList({"0", "0", "10"}));
    EXPECT_EQ(stupac(*w.dbGridListaKolonaUniqueIndexa, "columnname"), QStringList({"id"}));
    EXPECT_EQ(stupac(*w.dbGridListaKolonaUniqueIndexa, "indexname"), QStringList({"mjesta_pkey"}));
}

// A side that cannot log in says why in Croatian with what to do: no server at the typed place,
// a wrong password, a database the server does not have; no English network text.
TEST(UvozTablicaPrijava, ARefusedLoginSaysWhatToDo) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    testsupport::ScriptedDialogs dialogs;
    const struct {
        QString server, lozinka, baza, razlog;
    } slucajevi[] = {
        {"/nema/mape", testsupport::kOwnerPassword, testsupport::suiteDatabaseName(),
         "- Poslužitelj baze podataka ne odgovara (Server: /nema/mape, port: 5432): provjerite upisani "
         "server i "
         "je li poslužitelj pokrenut.\n"},
        {serverAlata(), "kriva", testsupport::suiteDatabaseName(), "- Pogrešno korisničko ime ili lozinka."},
        {serverAlata(), testsupport::kOwnerPassword, "nema_te_baze",
         "- Baza nema_te_baze ne postoji na poslužitelju: izaberite je s popisa (\"...\") ili je napravite "
         "SchemaLiftom."},
    };
    for (const auto& s : slucajevi) {
        alati::Veza v;
        dialogs.answer(QMessageBox::Ok, "Logiranje nije moguće iz ovih razloga:\n" + s.razlog);
        EXPECT_FALSE(alati::SpojiNaSQLServer(v, 30, s.server, s.lozinka, testsupport::kOwnerName, s.baza));
        EXPECT_FALSE(dialogs.lastText().contains("DBNETLIB")) << dialogs.lastText().toStdString();
    }
    // A login whose password is right but which the server does not let sign in.
    testsupport::createLoginRole("t203_tudji", "Tudji-Login-1");
    testsupport::connSuperuser().Execute("ALTER ROLE t203_tudji NOLOGIN");
    alati::Veza v;
    dialogs.answer(QMessageBox::Ok,
                   "Logiranje nije moguće iz ovih razloga:\n- Korisnik \"t203_tudji\" nema pravo "
                   "prijave u bazu \"" +
                       testsupport::suiteDatabaseName() +
                       "\": pravo daje administrator u prozoru \"Korisnici\".");
    EXPECT_FALSE(alati::SpojiNaSQLServer(v, 30, serverAlata(), "Tudji-Login-1", "t203_tudji",
                                         testsupport::suiteDatabaseName()));
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
}
