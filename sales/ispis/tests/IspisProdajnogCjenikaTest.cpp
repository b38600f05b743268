// The selling price list print on the test database: its rows and groups, the computed price
// columns worked out by hand, the classifier range, the workbook read back by Python's zipfile
// and XML reader, and the column order set on the form.
#include "sales/ispis/IspisProdajnogCjenika.h"
#include "framework/izvjestaj/Cp1250.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "sales/ispis/TfrmFakturiranjeIspisProdajniCjenik.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

// The cells of the sheet "Prodajni cjenik" as "A1=text" lines, read with Python's own zip and
// XML modules (shared strings resolved), and the sheet names.
QString procitajXlsx(const QString& datoteka) {
    // A cell of type "s" holds an index into the shared strings, the others their own text. Cells
    // without a value print nothing, so they are missing from the result instead of showing as
    // empty. A workbook without the shared strings part gives an empty list.
    const char* skripta = R"(import sys, zipfile, xml.etree.ElementTree as E
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
wb = E.fromstring(z.read('xl/workbook.xml'))
print('sheets=' + ','.join(s.get('name') for s in wb.find('m:sheets', ns)))
ss = [''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])) for si in E.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns)] if 'xl/sharedStrings.xml' in z.namelist() else []
sh = E.fromstring(z.read('xl/worksheets/sheet1.xml'))
for c in sh.iter('{%s}c' % ns['m']):
    v = c.find('m:v', ns)
    if v is None:
        continue
    print(c.get('r') + '=' + (ss[int(v.text)] if c.get('t') == 's' else v.text))
)";
    QProcess p;
    p.start("python3", {"-c", skripta, datoteka});
    p.waitForFinished(30000);
    // The error output is appended, so a traceback of the script appears in the failed comparison.
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// The texts of the body cells of each goods row, one row per line, cells joined by "|".
QStringList redovi(const QString& html) {
    QStringList l;
    // Cutting at <tbody> keeps the heading row out of the matches.
    const qsizetype tijelo = html.indexOf("<tbody>");
    // A goods row is known by its first cell: class "cell", or an inline style with centred text.
    // Group headings are <th> cells and drop out.
    auto it =
        QRegularExpression("<tr>((?:<td class=\"cell\"|<td style=\"[^\"]*text-align: center\").*?)</tr>")
            .globalMatch(html.mid(tijelo));
    while (it.hasNext()) {
        QString red = it.next().captured(1);
        // Opening tags vanish and closing ones become bars, so two cells give "Vijak|0,63|"; the
        // chop then takes off the last bar.
        red.replace(QRegularExpression("<td[^>]*>"), "").replace("</td>", "|");
        red.chop(1);
        l << red;
    }
    return l;
}

class IspisProdajnogCjenika : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    // The directory and the files written into it are removed with the fixture object, after each
    // test.
    QTemporaryDir program;
    QString ro, cjenik;

    // RETURNING ID is appended to the text, so the statement must be a single INSERT without a
    // closing semicolon.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        ASSERT_TRUE(program.isValid());
        // Removes the price lists of earlier tests, the lines before the headers they refer to.
        conn.Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
        const QString eur = salestest::euro();
        const QString kn = salestest::kuna();
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Adresa, MaticniBroj) VALUES ('Cjenik d.o.o.', 'Ilica "
            "2', '0123')");
        const QString pj =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
               "', 'Trgovina')");
        // The list's date decides the currency its prices are read in: 2026 means euros. The kuna
        // test moves the date back to 2022.
        cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, Oznaka,"
                    " Naziv, Datum) VALUES ('" +
                    ro + "', '" + pj + "', 'MPC', 'Maloprodajni', '2026-01-10')");
        const QString namjestaj =
            id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('01', 'Namještaj')");
        const QString knjige =
            id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('02', 'Knjige')");
        const QString jm = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka) VALUES ('kom')");
        // The code is the first three letters in capitals, so Stol gets STO and Ormar ORM. An
        // empty class becomes an unquoted NULL. The four texts are filled in by one arg call, so a
        // percent sign in one can't be taken for a placeholder of another.
        const auto roba = [&](const char* naziv, const QString& klasa, int aktivnost, int prikaz) {
            return id(
                QStringLiteral("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, JedinicaMjereID,"
                               " StatusAktivnosti, PrikazUCjeniku) VALUES ('%1', '%2', %3, '%4', %5, %6)")
                    .arg(QString::fromUtf8(naziv), QString::fromUtf8(naziv).left(3).toUpper(),
                         klasa.isEmpty() ? "NULL" : "'" + klasa + "'", jm)
                    .arg(aktivnost)
                    .arg(prikaz));
        };
        // Each single arg call fills the lowest placeholder still left, so the calls must keep the
        // order of %3 to %7.
        const auto stavka = [&](const QString& r, int rbr, double cijena, double sPDV, double rabatVP,
                                int akcija) {
            conn.Execute(QStringLiteral(
                             "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj,"
                             " Cijena, CijenaSPDV, Rabat_VP, Akcija) VALUES ('%1', '%2', %3, %4, %5, %6, %7)")
                             .arg(cjenik, r)
                             .arg(rbr)
                             .arg(cijena)
                             .arg(sPDV)
                             .arg(rabatVP)
                             .arg(akcija));
        };
        // The ID is kept because two lines of the list use the same goods.
        const QString stol = roba("Stol", namjestaj, 0, 0);
        stavka(stol, 1, 100, 125, 0, 0);
        stavka(stol, 2, 120, 150, 10, 0); // the later row of the same goods wins
        stavka(roba("Ormar", namjestaj, 0, 0), 3, 80.1234, 100.15, 0, 1);
        stavka(roba("Roman", knjige, 0, 0), 4, 10, 10.5, 0, 0);
        // Without a classifier this one falls into the group "Bez klasifikatora".
        stavka(roba("Vijak", {}, 0, 0), 5, 0.5, 0.63, 0, 0);
        stavka(roba("Stari", knjige, 1, 0), 6, 1, 1.25, 0, 0);    // inactive
        stavka(roba("Skriveni", knjige, 0, 1), 7, 1, 1.25, 0, 0); // not shown in price lists
    }

    OpcijeIspisaCjenika opcije(QStringList kolone) const {
        OpcijeIspisaCjenika o;
        o.CjenikID = cjenik;
        o.Kolone = std::move(kolone);
        o.PutanjaPrograma = program.path() + "/";
        o.RadnaOrganizacijaID = ro;
        // A fixed day, so the date printed among the parameters is the same on every run.
        o.Danas = QDate(2026, 2, 3);
        return o;
    }
};

TEST_F(IspisProdajnogCjenika, RowsGroupsAndComputedPrices) {
    OpcijeIspisaCjenika o = opcije(
        {"Naziv", "Cijena bez PDV-a", "Cijena s PDV-om", "Cijena VP", "Cijena EUR", "Cijena HRK", "Akcija"});
    // Four decimals apply to the price without VAT and to the VP, EUR and HRK columns; "Cijena s
    // PDV-om" keeps two.
    o.CetiriDecimale = true;
    const IspisCjenika r = FormirajProdajniCjenik(conn, o);
    // By hand: Stol's later row 120,00 / 150,00 less 10 % VP rebate -> 108,0000; the list dates
    // from 2026, so EUR is the price with VAT and HRK that at 7,5345 (150 x 7,5345 = 1.130,175).
    const QStringList ocekivano{
        "Vijak|0,5000|0,63|0,5000|0,6300|4,7500|NE",
        "Ormar|80,1234|100,15|80,1234|100,1500|754,5800|DA",
        "Stol|120,0000|150,00|108,0000|150,0000|1.130,1800|NE",
        "Roman|10,0000|10,50|10,0000|10,5000|79,1100|NE",
    };
    EXPECT_EQ(redovi(r.html), ocekivano);
    // Seven lines are stored; the earlier Stol, the inactive Stari and the hidden Skriveni drop
    // out.
    EXPECT_EQ(r.redova, 4);
    // Groups in code order, "Bez klasifikatora" first, a spacer row between groups.
    const qsizetype bez = r.html.indexOf(">Bez klasifikatora</th>"),
                    n01 = r.html.indexOf(">01 Namještaj</th>"), n02 = r.html.indexOf(">02 Knjige</th>");
    EXPECT_TRUE(bez > 0 && bez < n01 && n01 < n02);
    // Three groups have two gaps between them.
    EXPECT_EQ(r.html.count("border-bottom: 1px solid gray\">&nbsp;</td>"), 2);
    EXPECT_EQ(r.html.count("background: #E0E0E0"), 2 * 7); // every other row, all its cells
    // The options were not told so: active goods only is their default.
    EXPECT_TRUE(r.parametri.contains("SAMO AKTIVNI ARTIKLI"));
    EXPECT_TRUE(r.parametri.contains("03.02.2026."));

    // The page parses without errors.
    QFile f(program.path() + "/cjenik.html");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(framework::izvjestaj::toCp1250(r.pocetak + r.html));
    // Closed first, so that the whole page is on disk when xmllint reads it.
    f.close();
    QProcess x;
    x.start("xmllint", {"--html", "--noout", f.fileName()});
    x.waitForFinished(30000);
    EXPECT_EQ(x.readAllStandardError().toStdString(), "");
}

TEST_F(IspisProdajnogCjenika, RangeActiveGoodsAndAListOfKuna) {
    OpcijeIspisaCjenika o = opcije({"Naziv", "Cijena EUR", "Cijena HRK"});
    o.RasponKlasifikatora = true;
    // Both ends of the range belong to it, so equal ends select one group. Vijak, which has no
    // classifier, falls outside.
    o.OdKlasifikatora = o.DoKlasifikatora = "02";
    // Lets the inactive Stari in; Skriveni stays out, as its price list flag is a separate
    // condition.
    o.SamoAktivni = false;
    conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Datum = '2022-12-31'");
    // Before 2023 the prices are in kuna: EUR = price / 7,5345 (10,50 -> 1,39; 1,25 -> 0,17).
    EXPECT_EQ(redovi(FormirajProdajniCjenik(conn, o).html),
              (QStringList{"Roman|1,39|10,50", "Stari|0,17|1,25"}));
    o.SamoAktivni = true;
    EXPECT_EQ(redovi(FormirajProdajniCjenik(conn, o).html), QStringList{"Roman|1,39|10,50"});
    o.Kolone.clear(); // no column: the rows are still read, the table has no cells
    const IspisCjenika prazno = FormirajProdajniCjenik(conn, o);
    EXPECT_EQ(prazno.redova, 1);
    EXPECT_TRUE(prazno.html.contains("<th colspan=\"0\""));
}

TEST_F(IspisProdajnogCjenika, WorkbookHoldsTheSameRows) {
    const QString xlsx = program.path() + "/web_cjenik.xlsx";
    QString greska;
    ASSERT_TRUE(ZapisiProdajniCjenikXlsx(
        conn, opcije({"Naziv", "Cijena s PDV-om", "Kataloška oznaka", "Akcija"}), xlsx, &greska))
        << greska.toStdString();
    const QString celije = procitajXlsx(xlsx);
    // Row 1 is the heading, a group name fills column A only, and a row with a single space parts
    // the groups. An empty catalogue code is written as a space too, so its cell has a value and
    // is listed. Prices are text with a decimal comma.
    const QStringList ocekivano{
        "sheets=Prodajni cjenik",
        "A1=Naziv",
        "B1=Cijena s PDV-om",
        "C1=Kataloška oznaka",
        "D1=Akcija",
        "A2=Bez klasifikatora",
        "A3=Vijak",
        "B3=0,63",
        "C3= ",
        "D3=NE",
        "A4= ",
        "A5=01 Namještaj",
        "A6=Ormar",
        "B6=100,15",
        "C6= ",
        "D6=DA",
        "A7=Stol",
        "B7=150,00",
        "C7= ",
        "D7=NE",
        "A8= ",
        "A9=02 Knjige",
        "A10=Roman",
        "B10=10,50",
        "C10= ",
        "D10=NE",
    };
    // trimmed() takes only the outer blanks, so the last line feed goes and the lone spaces
    // inside, as in "A4= ", stay.
    EXPECT_EQ(celije.trimmed().split('\n'), ocekivano) << celije.toStdString();
    // The folder does not exist, so the write fails, and the reason comes back in the last
    // argument.
    EXPECT_FALSE(
        ZapisiProdajniCjenikXlsx(conn, opcije({"Naziv"}), program.path() + "/nema/mape/x.xlsx", &greska));
    EXPECT_TRUE(greska.startsWith("Nije moguće")) << greska.toStdString();
}

TEST_F(IspisProdajnogCjenika, TheFormOrdersAndChecksTheCatalogue) {
    TfrmFakturiranjeIspisProdajniCjenik f(nullptr, conn, cjenik);
    QListWidget* l = f.clbZaIspis;
    ASSERT_EQ(l->count(), 26);
    const int sPDV = 15; // "Cijena s PDV-om"
    EXPECT_EQ(l->item(sPDV)->text(), "Cijena s PDV-om");
    l->setCurrentRow(sPDV);
    // Fifteen moves bring the row from 15 to 0; the other five must leave it there.
    for (int i = 0; i < 20; ++i)
        f.btnGoreClick(); // stops at the top
    EXPECT_EQ(l->item(0)->text(), "Cijena s PDV-om");
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    // The column definitions move together with the visible items, so both lists keep the same
    // index.
    EXPECT_TRUE(
        f.lstKolone[0].startsWith("FakturiranjeProdajniCjenikStavke.CijenaSPDV | Cijena<br>s PDV-om"));
    EXPECT_EQ(l->item(1)->text(), "Oznaka");
    f.btnOdznaciSveClick();
    // A column checked by hand before the defaults are applied. Afterwards exactly the four
    // default columns are checked, in the list's present order, which is why the moved price comes
    // first.
    l->item(3)->setCheckState(Qt::Checked);
    f.btnOznaciPretpClick();
    QStringList oznaceni;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            oznaceni << l->item(i)->text();
    EXPECT_EQ(oznaceni, (QStringList{"Cijena s PDV-om", "Oznaka", "Naziv", "Jedinica mjere"}));

    // Text that is no number, empty text included, gives the width 30, a negative number gives 0,
    // and blanks around a number are ignored.
    const struct {
        const char* tekst;
        int sirina;
    } sirine[] = {{"45", 45}, {"abc", 30}, {"", 30}, {"-5", 0}, {" 12 ", 12}};
    for (const auto& s : sirine)
        EXPECT_EQ(SirinaSlikeCjenika(s.tekst), s.sirina) << s.tekst;
}

} // namespace
