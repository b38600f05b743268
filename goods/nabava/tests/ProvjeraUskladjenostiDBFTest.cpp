// The consistency check of goods against the dBASE goods table through its dialog as a program
// user with the purchasing rights, on a ROB.DBF the test writes with shapelib: every view's
// findings, goods with codes that are not numbers left out, the delete of goods nothing refers to.
#include "framework/izvjestaj/Cp1250.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaIzvozUDBFProvjeraUskladjenosti.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "pos/radninalozi/StavkeRadnogNaloga.h"
#include "pos/radninalozi/TabliceRadnogNaloga.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <shapefil.h>

namespace {

using goods::nabava::TfrmNabavaIzvozUDBFProvjeraUskladjenosti;

// The tests drive the check from outside: pisiDBF writes ROB.DBF into a temporary folder, otvori
// creates the dialog through the form registry and points it at that folder, a click on btnPrikazi
// runs the check, and redovi parses the report it wrote. SetUp adds to the base fixture's goods
// the classifier, the tax rate and the referenced and non-numeric items that the findings depend
// on. The file must be written before the click. redovi reads the report as it stands on disk, so
// it has to be called again after a click that writes a new one.
class ProvjeraUskladjenostiDBF : public SkladisniDokumentFixture {
protected:
    // Removed with its contents when the fixture object is destroyed, so a ROB.DBF never carries
    // over into another test.
    QTemporaryDir mapa;
    QString klasifikator, koristena, slova;
    void SetUp() override {
        // Must come first: the database connection, roba, ro and primke used below come from the
        // base fixture.
        SkladisniDokumentFixture::SetUp();
        // The shipped rate of 13 %.
        const QString pdv13 = isporuceniId("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV13'");
        // Seven digits against the six that KLS_X holds; the check is expected to show the
        // database side as 123456.
        klasifikator =
            skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('1234567', 'Vijci')");
        db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(klasifikator) +
                     " WHERE ID = " + lit(roba[0]));
        db().Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + lit(pdv13) +
                     " WHERE ID = " + lit(roba[2]));
        // Šaraf (103) is on a document's line; "A12" has no numeric code.
        koristena = skladisniId(
            QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Šaraf', '103')"));
        // This header exists only to carry the line below it; that line's RobaID is the reference
        // that keeps Šaraf from being deleted.
        const QString z =
            skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                        "Datum, Broj) VALUES (" +
                        lit(ro) + ", " + lit(primke) + ", '2025-01-01', 1)");
        db().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
            lit(z) + ", 1, " + lit(koristena) + ", 1)");
        slova = skladisniId("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Slova', 'A12')");
    }
    // ROB.DBF of the older program: code, name, classifier and tax of each row.
    void pisiDBF(const QList<QStringList>& redovi) {
        // shapelib takes the path as bytes, hence encodeName.
        DBFHandle h = DBFCreate(QFile::encodeName(mapa.filePath("ROB.DBF")).constData());
        ASSERT_TRUE(h);
        // The order of these four calls fixes the field numbers 0 to 3 that the write loop uses,
        // so it must match the order of the values in each row. Text longer than a field's width
        // is cut.
        DBFAddField(h, "ROB_X", FTString, 5, 0);
        DBFAddField(h, "NAZIV", FTString, 40, 0);
        DBFAddField(h, "KLS_X", FTString, 6, 0);
        DBFAddField(h, "POR_X", FTString, 2, 0);
        // Each row needs at least four values. An empty list skips the loop and leaves a table
        // with its columns and no records. The text goes in as CP1250, where a letter such as č
        // takes one byte of the field's width.
        for (int r = 0; r < redovi.size(); ++r)
            for (int i = 0; i < 4; ++i)
                DBFWriteStringAttribute(h, r, i, framework::izvjestaj::toCp1250(redovi[r][i]).constData());
        // Closing completes the file on disk and frees the handle, so it has to happen before the
        // dialog reads the table.
        DBFClose(h);
    }
    // The dialog is created without a parent, so the returned pointer is its owner. The cast gives
    // null if the registry has no such form or another class under that name, which the check
    // below reports.
    std::unique_ptr<TfrmNabavaIzvozUDBFProvjeraUskladjenosti> otvori() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs a;
        a.Modul = "Nabava";
        std::unique_ptr<TfrmNabavaIzvozUDBFProvjeraUskladjenosti> d(
            qobject_cast<TfrmNabavaIzvozUDBFProvjeraUskladjenosti*>(
                framework::FormRegistry::instance().create("TfrmNabavaIzvozUDBFProvjeraUskladjenosti",
                                                           nullptr, a)));
        EXPECT_TRUE(d);
        // Called directly, without showing a window. The folder is set afterwards, so nothing done
        // here can replace it.
        d->FormShow();
        d->edtOdrediste->setText(mapa.path() + "/");
        return d;
    }
    // Turns the report into one string per table row, with blank cells kept as empty parts: the
    // cells 1., 103, Šaraf and two blank ones give "1.|103|Šaraf||". A report that can't be opened
    // gives an empty list, so a check for an expected row then fails.
    QStringList redovi() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString html = framework::izvjestaj::fromCp1250(f.readAll());
        QStringList r;
        // The shortest match stops at the first closing tag, and the dot also matches line breaks,
        // so a row may span several lines of HTML.
        static const QRegularExpression red("<tr[^>]*>(.*?)</tr>",
                                            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                               QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression oznake("<[^>]+>");
        for (auto m = red.globalMatch(html); m.hasNext();) {
            QStringList c;
            for (auto n = celija.globalMatch(m.next().captured(1)); n.hasNext();)
                c << n.next().captured(1).remove(oznake).replace("&nbsp;", "").trimmed();
            r << c.join("|");
        }
        return r;
    }
};

// The database: 100 Vijak M8 (classifier 123456 of 1234567, 25 %), 101 Matica M8 (25 %), 102
// Brtva (13 %), 103 Šaraf (on a line), A12 (not numeric). ROB.DBF: 100 with another classifier,
// 101 under another name, 102 with tax 25, and 555 the database does not have.
TEST_F(ProvjeraUskladjenostiDBF, EveryViewListsItsFindingsAndOnlyUnreferencedGoodsAreDeleted) {
    seam.allowUnscriptedNotices(true);
    pisiDBF({{"100", "Vijak M8", "654321", "25"},
             {"101", "Matica M10", "", "25"},
             {"102", "Brtva", "", "25"},
             {"555", QString::fromUtf8("Stara čavlić"), "", "25"}});
    auto d = otvori();
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nabava - Provjera usklađenosti DBF tablica"));
    EXPECT_FALSE(d->cbObrisiRobuKojeNemaUDBF->isEnabled());
    // The delete box stays unticked, so this first run only lists and the remark cell of Šaraf is
    // blank.
    for (QCheckBox* c :
         {d->cbPrikazRobeKojeNemaUDBF, d->cbPrikazRobeKojeNemaUMDF, d->cbPrikazRobeRazlicitihNaziva,
          d->cbPrikazRobeRazlicitihKlasifikatora, d->cbPrikazRobeRazlicitihPoreza})
        c->setChecked(true);
    d->btnPrikazi->click();
    const QStringList r = redovi();
    // Where two values are compared, the one from ROB.DBF stands before the one from the database:
    // 654321 then 123456, 25 then 13. The rows are only looked up, so their order and additional
    // rows are not checked.
    for (const char* ocekivani :
         {"PROVJERA USKLAĐENOSTI .DBF I .MDF TABLICA", "PRIKAZ ROBE KOJE NEMA U .DBF TABLICI",
          "Rbr.|OZNAKA|NAZIV ROBE|Napomena|", "1.|103|Šaraf||", "PRIKAZ ROBE KOJE NEMA U .MDF TABLICI",
          "1.|555|Stara čavlić|", "1.|101|Matica M10|Matica M8", "1.|100|Vijak M8|654321|123456",
          "1.|102|Brtva|25|13"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(ocekivani))) << ocekivani << "\n"
                                                              << r.join("\n").toStdString();
    // A12 is missing from ROB.DBF as well, so the first view would list it if codes that are not
    // numbers were not left out.
    EXPECT_FALSE(r.join("\n").contains("A12"));

    // With the delete: Šaraf stays (a line refers to it); an unreferenced one goes.
    const QString nova = skladisniId("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Višak', '104')");
    // The same dialog is used again, so the first view is still ticked from the run above.
    for (QCheckBox* c : {d->cbPrikazRobeKojeNemaUMDF, d->cbPrikazRobeRazlicitihNaziva,
                         d->cbPrikazRobeRazlicitihKlasifikatora, d->cbPrikazRobeRazlicitihPoreza})
        c->setChecked(false);
    d->cbObrisiRobuKojeNemaUDBF->setChecked(true);
    d->btnPrikazi->click();
    const QStringList b = redovi();
    EXPECT_TRUE(b.contains(QString::fromUtf8("1.|103|Šaraf||"))) << b.join("\n").toStdString();
    EXPECT_TRUE(b.contains(QString::fromUtf8("2.|104|Višak|OBRISANO|"))) << b.join("\n").toStdString();
    // The report's OBRISANO is only text; the two counts confirm what happened to the rows
    // themselves.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeRoba WHERE ID = " + lit(nova)), "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeRoba WHERE ID = " + lit(koristena)), "1");
    // Unticking view 1 disables and clears the delete.
    d->cbPrikazRobeKojeNemaUDBF->setChecked(false);
    EXPECT_FALSE(d->cbObrisiRobuKojeNemaUDBF->isEnabled());
    EXPECT_FALSE(d->cbObrisiRobuKojeNemaUDBF->isChecked());
}

// A till's open work order names its product only by RNProizvodID, a column without a foreign
// key: the delete keeps that product and still removes an item nothing names.
TEST_F(ProvjeraUskladjenostiDBF, TheDeleteKeepsAProductThatATillsWorkOrderNames) {
    seam.allowUnscriptedNotices(true);
    // Neither 105 nor 104 is on a document line; the work order is the only difference between
    // them.
    const QString proizvod =
        skladisniId("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Stol po mjeri', '105')");
    const QString visak = skladisniId(
        QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Višak', '104')"));
    // The same set of table names must go to every call below, up to the one that drops the
    // tables.
    const pos::prodaja::NaziviTempTablica t = pos::radninalozi::NoviNaziviRadnogNaloga(97);
    QString greska;
    ASSERT_TRUE(pos::radninalozi::FormirajTabliceRadnogNaloga(*veza, t, false, greska))
        << greska.toStdString();
    pos::radninalozi::PodaciZaglavljaRadnogNaloga z;
    z.oznakaBlagajne = 97;
    z.RadnaOrganizacijaID = ro;
    z.PoslovnaJedinicaID = pj;
    z.PosBlagajnaBlagajnaID = QUuid::createUuid().toString();
    z.DokumentFakturiranjaID = izdatnice;
    z.Datum = QDate(2025, 3, 4);
    ASSERT_EQ(pos::radninalozi::UpisiZaglavljeRadnogNaloga(*veza, t, z), "");
    pos::radninalozi::ProizvodNaloga n;
    n.RNKolicina = 1;
    n.RNCijena = n.RNIznos = 480;
    // Puts the product's key into RNProizvodID of the work order's header table, which the last
    // query reads back.
    pos::radninalozi::UpisiProizvodNaloga(*veza, t, proizvod, n, QString(), 25, QString(), 0);

    // With only 100 in the file, other goods of the fixture are listed too, so the rows below are
    // matched without their numbers.
    pisiDBF({{"100", "Vijak M8", "123456", "25"}});
    auto d = otvori();
    d->cbPrikazRobeKojeNemaUDBF->setChecked(true);
    d->cbObrisiRobuKojeNemaUDBF->setChecked(true);
    d->btnPrikazi->click();
    const QStringList b = redovi();
    // Matches a row by its ending. The bar at the start of the searched text makes the code match
    // as a whole cell, so 105 is not found in 1105.
    const auto red = [&](const QString& kraj) {
        return std::any_of(b.begin(), b.end(), [&](const QString& r) { return r.endsWith(kraj); });
    };
    EXPECT_TRUE(red("|105|Stol po mjeri||")) << b.join("\n").toStdString();
    EXPECT_TRUE(red(QString::fromUtf8("|104|Višak|OBRISANO|"))) << b.join("\n").toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeRoba WHERE ID = " + lit(proizvod)), "1");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeRoba WHERE ID = " + lit(visak)), "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM " + t.Zaglavlja + " WHERE RNProizvodID = " + lit(proizvod)), "1");
    // The checks above do not stop the test when they fail, so the tables are still dropped.
    pos::radninalozi::ObrisiTabliceRadnogNaloga(*veza, t);
}

// Takes one dialog through three cases: no view ticked and no folder given are answered with a
// message, while a table without records is reported as a row of the page.
TEST_F(ProvjeraUskladjenostiDBF, AnEmptyTableAndMissingChoicesAreSaidSo) {
    seam.allowUnscriptedNotices(true);
    pisiDBF({});
    auto d = otvori();
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran niti jedan prikaz."));
    d->cbPrikazRobeRazlicitihNaziva->setChecked(true);
    d->btnPrikazi->click();
    EXPECT_TRUE(redovi().contains("Tablica ROB.DBF je prazna")) << redovi().join("\n").toStdString();
    // The view stays ticked, so the folder is the only choice missing now.
    d->edtOdrediste->clear();
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije definirana odredišna mapa .DBF datoteka."));
}

} // namespace
