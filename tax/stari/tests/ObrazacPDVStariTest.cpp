// The VAT returns of 2010.01, 2012.03 and 2013.01 as the bookkeeper uses them: a month of each
// ledger's VAT books filled into the window, every amount against a table worked by hand, the
// ObrazacPDV file against its expected file, the totals, the checks and the print.

#include "framework/FormRegistry.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "tax/stari/Modul.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"
#include "tax/tests/KnjigePDV.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {

using namespace tax::stari;
using taxtest::Polja;
using Knjizenje = taxtest::Stupci;

// Both dates must be the first day of their month. The booking helpers add days to them, step a
// month on and a day back to reach the last day, and razdoblje takes the month's length from them.
const QDate kOzujak2012(2012, 3, 1), kOzujak2013(2013, 3, 1);

// Every amount edit of rows I to IV of a layout.
QStringList svaPolja(Izgled i) {
    // This list decides what provjeri looks at. V and VI stay out because the user types them, so
    // "0,00" cannot be expected there after a fill. A row with three columns gives base, base from
    // tax and tax; a row with only a tax, such as III.8 or IV, gives one edit (edtIII8b, edtIVb).
    QStringList l;
    for (const RedObrasca& r : RedoviObrasca(i)) {
        if (r.stupci == Stupci::Vrijednost)
            l << r.vrijednost();
        else if (r.stupci == Stupci::Tri)
            l << r.osnovica() << r.izPoreza() << r.porez();
        else if (QLatin1String(r.kod) != QLatin1String("V") && QLatin1String(r.kod) != QLatin1String("VI"))
            l << r.porez();
    }
    return l;
}

// Books rows into the tables of the current ledger, opens one of its windows by class name, fills
// it, and compares the edits, the written file and the printed page. A test that needs another
// ledger than the fixture's first one must call knjigovodstvo() before it books or opens anything.
class ObrazacPDVStari : public taxtest::KnjigePDV {
protected:
    void SetUp() override {
        // The base set-up has to run first: the update below needs the open database and the
        // entity whose ID is in ro.
        KnjigePDV::SetUp();
        // With this activity code the e-filing checks find no fault in the entity, so a message
        // after a print carries no list of faults. The window test shortens the code to '47' to
        // bring that fault about.
        db().Execute(
            "UPDATE RadneOrganizacije SET SifraDjelatnosti = '4711', ImeOdgovorneOsobeZaPDVObrazac = "
            "'Ivo Kovač' WHERE ID = " +
            lit(ro));
    }

    // The entity's account of a position text of the chart the return reads.
    QString kontoPozicije(const QString& pozicija) {
        // The ledger's prefix is part of the key because each ledger has its own chart: an account
        // of "21" made for one must not be handed out for another. The text is taken as it stands,
        // so "21", "21 " and "\"21 22\"" are different accounts.
        const QString kljuc = prefiks + "|" + pozicija;
        if (!konta.contains(kljuc))
            konta[kljuc] = novi("INSERT INTO " + kontniPlan() + " (Konto, Naziv, PDVPozicija) VALUES ('" +
                                QString::number(konta.size()) + ro.mid(1, 6) + "', 'Konto " + pozicija +
                                "', '" + pozicija + "')");
        // A second call with the same ledger and text comes back here with the account made first.
        // A new one gets the size of the map plus six characters of ro as its number, which keeps
        // the numbers apart. The position is pasted into the SQL between single quotes, so it must
        // not contain one itself.
        return konta[kljuc];
    }

    // A VAT-book row on an item of a voucher of the date; gives the item.
    QString knjizi(const char* tablica, const QDate& datum, const QString& pozicija, const QString& knjiga,
                   const Knjizenje& stupci) {
        // The voucher carries the date, and that date puts the row into a month of the
        // double-entry returns. The item ties the voucher to the account, whose position text
        // decides the row of the return.
        const QString s = stavka(nalog(datum, temeljnica), kontoPozicije(pozicija));
        // Names and values grow side by side in the loop below, so the nth value belongs to the
        // nth column whatever order the map gives them in.
        QStringList imena{"StavkaID", "KnjigaID"}, vrijednosti{lit(s), lit(knjiga)};
        for (auto i = stupci.cbegin(); i != stupci.cend(); ++i) {
            imena << i.key();
            // Values go into the statement unquoted, as SQL literals. Amounts therefore use a
            // decimal point ("10.004"), unlike the window's texts with a comma, and a date has to
            // come ready from taxtest::sqlDatum.
            vrijednosti << i.value();
        }
        db().Execute("INSERT INTO " + prefiks + tablica + " (" + imena.join(", ") + ") VALUES (" +
                     vrijednosti.join(", ") + ")");
        // The craftsmen's tests hand this item to plati, which settles it; the double-entry tests
        // have no use for it.
        return s;
    }

    // A month of a double-entry ledger's books: the rows A to N of the hand-worked tables, and
    // rows that must not count.
    void mjesecDvojnogKnjigovodstva(const QDate& m) {
        // The tenth of the month, well inside the period. The rows on m itself and on the month's
        // last day check that both ends of the period count.
        const QDate d = m.addDays(9);
        // One row feeds several places: 1.000,00 / 250,00 go to II.3, 200,00 / 20,00 to II.1 and
        // the export of 300,00 to I.2.1. The 5 % pair joins II.1 only in the month of 2013.01,
        // giving 300,00 / 25,00 there against 200,00 / 20,00 in 2012.03.
        knjizi("IRA", d, "21", knjigaIRA,
               {{"Osnovica25", "1000"},
                {"Porez25", "250"},
                {"Osnovica10", "200"},
                {"Porez10", "20"},
                {"Osnovica5", "100"},
                {"Porez5", "5"},
                {"OslobodjenoIzvoz", "300"}});
        // Dated on the first day. The layouts of 2012.03 and 2013.01 put both rates together in
        // II.2 (150,00 / 34,00), while 2010.01 splits them into II.2 at 22 % (50,00 / 11,00) and
        // II.3 at 23 % (100,00 / 23,00).
        knjizi("IRA", m, "22", knjigaIRA,
               {{"Osnovica23", "100"}, {"Porez23", "23"}, {"Osnovica22", "50"}, {"Porez22", "11"}});
        // Dated on the last day. The third decimal shows that the base from tax is worked out
        // before rounding: 10,004 / 0,25 = 40,016 gives 40,02 in II.4, whereas the rounded 10,00
        // would give 40,00. The booked base stays 40,00.
        knjizi("IRA", m.addMonths(1).addDays(-1), "24", knjigaIRA,
               {{"Osnovica25", "40"}, {"Porez25", "10.004"}});
        // Only the 500,00 counts, in I.1. The 999 sits in a column that position 11 does not bring
        // into the return, so it would show up in II.2 if the position were ignored.
        knjizi("IRA", d, "11", knjigaIRA, {{"NePodlijezeOporezivanju", "500"}, {"Osnovica22", "999"}});
        knjizi("IRA", d, "13", knjigaIRA, {{"VrijednostIsporuke0", "70"}});
        knjizi("IRA", d, "123", knjigaIRA, {{"OslobodjenoTuzemstvo", "80"}, {"OslobodjenoOstalo", "15"}});
        // Not counted: the next month, a book kept out of the return, an account of no position.
        knjizi("IRA", m.addMonths(1), "21", knjigaIRA, {{"Porez25", "99"}});
        // The right date and the right account, so the book alone keeps this row out.
        knjizi("IRA", d, "21", knjigaIzvan, {{"Porez25", "77"}});
        // The account exists but its position text is empty. An amount of its own in each
        // uncounted row (99, 77, 55) makes a wrong total point to the row that slipped in.
        knjizi("IRA", d, "", knjigaIRA, {{"Porez25", "55"}});
        // Input tax splits by rate: 400,00 / 100,00 to III.3 and 50,00 / 5,00 to III.1. The
        // 2010.01 layout has no place for the 25 % part and takes only the 10 % part.
        knjizi("URA", d, "31", knjigaURA,
               {{"Osnovica25", "400"},
                {"Pretporez25MSO", "100"},
                {"Osnovica10", "50"},
                {"Pretporez10MSO", "5"}});
        // The 23 % input tax goes to III.2 in the layouts of 2012.03 and 2013.01, but to III.3 in
        // 2010.01.
        knjizi("URA", d, "32", knjigaURA, {{"Osnovica23", "200"}, {"Pretporez23MSO", "46"}});
        // Of this row the 25 % pair counts, in III.4. The 10 % pair counts nowhere in the
        // double-entry returns: the base of III in 2013.01 is 50,00 + 200,00 + 400,00 + 80,00 +
        // 100,00 = 830,00, without the 30.
        knjizi(
            "URA", d, "34", knjigaURA,
            {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"Osnovica10", "30"}, {"Pretporez10MSO", "3"}});
        knjizi("URA", d, "36", knjigaURA, {{"Osnovica22", "100"}, {"Pretporez22MSO", "22"}});
        // III.8 has a tax and no base. It takes 2,00 + 4,00 = 6,00 in 2013.01 and only the 4,00 in
        // the other layouts; the 9 at 25 % is left out of all of them.
        knjizi("URA", d, "38", knjigaURA,
               {{"Pretporez5MSO", "2"}, {"Pretporez10MSO", "4"}, {"Pretporez25MSO", "9"}});
    }

    // A receipts-and-expenses item of a voucher of the date that settles the amount of a book
    // row's item, entered in a book of the kind.
    void plati(const QDate& datum, const QString& racun, const QString& iznos, const QString& knjigaKPI) {
        // A payment is an item of its own that points to the invoice's item. The row in
        // ObrtniciKPI then says through which book it went, and that book's kind decides whether
        // the return takes it as paid.
        const QString p = placanje(datum, racun, iznos);
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(p) + ", " +
                     lit(knjigaKPI) + ")");
    }

    // A month of the craftsmen's books: invoices of the month before paid in this one, and the
    // issued invoices of a "BLA" book of this month.
    void mjesecObrtnika(const QDate& m) {
        // Three kinds of book with three outcomes: a payment through "KPI" counts, one through
        // "TEM" does not, and an invoice in "BLA" needs no payment at all.
        const QString kpi = knjigaVrste("KPI");
        const QString tem = knjigaVrste("TEM");
        const QString bla = knjigaVrste("BLA");
        // The invoices lie on a voucher ten days before the month (20 February 2012, 19 February
        // 2013), so nothing can count because of its own voucher date; the payments on the
        // fifteenth bring the invoices in. P counts by the share paid: 625 / 1.250 = 0,5, so
        // 500,00 / 125,00 in II.3.
        const QDate prije = m.addDays(-10), d = m.addDays(14);
        // P: half of 1.250,00 paid.
        plati(d,
              knjizi("IRA", prije, "21, 22", knjigaIRA,
                     {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}}),
              "625", kpi);
        // Q: paid in full on the last day.
        plati(m.addMonths(1).addDays(-1),
              knjizi("IRA", prije, "24", knjigaIRA,
                     {{"UkupanIznos", "110"}, {"Osnovica10", "100"}, {"Porez10", "10"}}),
              "110", kpi);
        // R: settled through a "TEM" book, so not paid.
        plati(d,
              knjizi("IRA", prije, "21", knjigaIRA,
                     {{"UkupanIznos", "100"}, {"Osnovica25", "80"}, {"Porez25", "20"}}),
              "100", tem);
        // S: a "BLA" book's invoice of the month counts whole, whatever its account.
        knjizi("IRA", prije, "", bla,
               {{"DatumDokumenta", taxtest::sqlDatum(d)},
                {"UkupanIznos", "193"},
                {"Osnovica23", "100"},
                {"Porez23", "23"},
                {"VrijednostIsporuke0", "40"},
                {"NePodlijezeOporezivanju", "30"}});
        // T: half of a received invoice paid; U: an import at 10 % paid in full.
        plati(d,
              knjizi("URA", prije, "31", knjigaURA,
                     {{"UkupniIznos", "500"}, {"Osnovica25", "400"}, {"Pretporez25MSO", "100"}}),
              "250", kpi);
        // T gives 250 / 500 = 0,5, so 200,00 / 50,00 in III.3; U gives 100,00 / 10,00 in III.4, in
        // the monthly layout of 2013.01 only. Received invoices hold their total in UkupniIznos,
        // issued ones in UkupanIznos, so the column cannot be copied from one kind to the other.
        plati(d,
              knjizi("URA", prije, "34", knjigaURA,
                     {{"UkupniIznos", "110"}, {"Osnovica10", "100"}, {"Pretporez10MSO", "10"}}),
              "110", kpi);
    }

    // Builds the window the way the program does, through the registry and the class name, so a
    // class that is not registered shows here. The registry is local and gone on return, while the
    // window lives on.
    TfrmIspisObrazacPDVStari* prozor(const char* klasa) {
        framework::FormRegistry r;
        registriraj(r);
        // The static_cast checks nothing: klasa has to name a class derived from
        // TfrmIspisObrazacPDVStari.
        auto* f = static_cast<TfrmIspisObrazacPDVStari*>(r.create(klasa, nullptr, {}));
        return otvori(f);
    }

    // The window made the active one, so the focus moves through its edits as the user moves it.
    static void aktiviraj(TfrmIspisObrazacPDVStari* f) {
        // Qt gives the keyboard focus only to a widget of the active window. Without this step
        // setFocus() would leave hasFocus() false in upisiIIzadi and no edit would ever be left.
        f->activateWindow();
        // A fatal assertion returns from this helper only; the calling test goes on and then fails
        // on its own checks of the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    // Types an amount as the user does: the focus enters the edit, the text (if any) is typed,
    // and the focus leaves for the preparer's field of the footer.
    static void upisiIIzadi(TfrmIspisObrazacPDVStari* f, const QString& polje,
                            const std::optional<QString>& tekst = std::nullopt) {
        // No text given is different from an empty text: without one the edit keeps what it has,
        // and the test sees what entering and leaving alone does.
        framework::TKWEdit* e = f->Polje(polje);
        e->setFocus();
        ASSERT_TRUE(e->hasFocus()) << polje.toStdString();
        if (tekst)
            e->setText(*tekst);
        // Leaving the edit is what sets off the new sums; setText alone changes no total. The
        // preparer's field is the target because it is not an amount, so its own text plays no
        // part in the sums.
        f->edtSastavio->setFocus();
        ASSERT_FALSE(e->hasFocus()) << polje.toStdString();
    }

    // Fills the five period edits from the first of the month to its last day. A caller may give
    // another last day, also one the month does not have, such as "31" with April.
    static void razdoblje(TfrmIspisObrazacPDVStari* f, const QDate& m, const QString& doDana = {}) {
        f->edtOdDana->setText("1");
        f->edtOdMjeseca->setText(QString::number(m.month()));
        f->edtDoDana->setText(doDana.isEmpty() ? QString::number(m.daysInMonth()) : doDana);
        f->edtDoMjeseca->setText(QString::number(m.month()));
        f->edtGodina->setText(QString::number(m.year()));
    }

    static void provjeri(TfrmIspisObrazacPDVStari* f, const Polja& ocekivano, const std::string& slucaj) {
        SCOPED_TRACE(slucaj);
        QMap<QString, QString> o;
        for (const auto& [k, v] : ocekivano)
            o[k] = QString::fromUtf8(v);
        // The loop runs over the edits of the window's own layout, not over the table, so an
        // amount that turns up in an unexpected row is caught as well. Part VII is outside the
        // list and needs checks of its own.
        for (const QString& k : svaPolja(f->izgled))
            EXPECT_EQ(f->Polje(k)->text(), o.value(k, "0,00")) << k.toStdString();
    }

    // The file written, with its time stamp and identifier checked and masked.
    static QString datoteka(TfrmIspisObrazacPDVStari* f) {
        // Trouble comes back as a text instead of a failed assertion, so the comparison in the
        // caller prints it beside the expected document.
        QFile d(f->PutanjaDoXmlDatoteke() + f->NazivXmlDatoteke());
        if (!d.open(QIODevice::ReadOnly))
            return "no file " + d.fileName();
        const QByteArray b = d.readAll();
        // The byte-order mark is part of what is tested. Its three bytes are cut off before
        // decoding, so the comparison is about the document's text.
        if (!b.startsWith("\xEF\xBB\xBF"))
            return "no byte-order mark";
        QString t = QString::fromUtf8(b.mid(3));
        // Only a value of exactly this shape is replaced by the asterisk. A malformed time stamp
        // stays in the text and makes the comparison fail, so the masking doubles as a check of
        // the format.
        static const QRegularExpression datum(">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</Datum>");
        // The identifier must have five groups of lower-case hexadecimal digits, 8-4-4-4-12; with
        // capitals or braces it would stay unmasked and differ from the expected file.
        static const QRegularExpression id(
            ">[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}</Identifikator>");
        t.replace(datum, ">*</Datum>");
        t.replace(id, ">*</Identifikator>");
        return t;
    }
    static QString ocekivanaDatoteka(const QString& naziv) {
        QFile d(izvorProjekta() + "/tax/stari/tests/data/" + naziv);
        // The wording differs from the one in datoteka, so two files that both cannot be opened
        // never compare as equal.
        return d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : "no expected file " + naziv;
    }
    // Gives the last printed page as text. A page that cannot be opened gives a null string, in
    // which no search finds anything: checks for a text then fail, but checks that a text is
    // absent pass, so they need one of the other kind beside them.
    static QString stranica() {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }

    // Fills the month, checks every amount, writes the file and compares it.
    void popuniIProvjeri(const char* klasa, const QDate& mjesec, const Polja& ocekivano, const char* xml) {
        // A new window for each call, so amounts and ticks of an earlier case cannot leak into
        // this one.
        auto* f = prozor(klasa);
        razdoblje(f, mjesec);
        f->Button1->click();
        provjeri(f, ocekivano, klasa);
        // The box starts unticked, so one click ticks it; without it the print would write no
        // file.
        f->cbFormirajXmlDatoteku->click();
        // Messages of earlier steps are dropped so that lastText() can only come from the print
        // that follows.
        dialogs.clear();
        f->btnPrikazi->click();
        EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
            << dialogs.lastText().toStdString();
        // The file is read after the print's message, because the path and the name come from the
        // window that has just written it.
        EXPECT_EQ(datoteka(f), ocekivanaDatoteka(xml)) << klasa;
    }
};

// March 2013 and March 2012 of the double-entry books, worked by hand row by row.
const Polja kDvojno201301 = {
    {"edtI1", "500,00"},     {"edtI21", "300,00"},    {"edtI23", "80,00"},        {"edtI24", "15,00"},
    {"edtI3", "70,00"},      {"edtI2", "395,00"},     {"edtI", "965,00"},         {"edtII1a", "300,00"},
    {"edtII1aI", "300,00"},  {"edtII1b", "25,00"},    {"edtII2a", "150,00"},      {"edtII2aI", "150,00"},
    {"edtII2b", "34,00"},    {"edtII3a", "1.000,00"}, {"edtII3aI", "1.000,00"},   {"edtII3b", "250,00"},
    {"edtII4a", "40,00"},    {"edtII4aI", "40,02"},   {"edtII4b", "10,00"},       {"edtIIa", "1.490,00"},
    {"edtIIaI", "1.490,02"}, {"edtIIb", "319,00"},    {"edtIplusII", "2.455,02"}, {"edtIII1a", "50,00"},
    {"edtIII1aI", "50,00"},  {"edtIII1b", "5,00"},    {"edtIII2a", "200,00"},     {"edtIII2aI", "200,00"},
    {"edtIII2b", "46,00"},   {"edtIII3a", "400,00"},  {"edtIII3aI", "400,00"},    {"edtIII3b", "100,00"},
    {"edtIII4a", "80,00"},   {"edtIII4aI", "80,00"},  {"edtIII4b", "20,00"},      {"edtIII6a", "100,00"},
    {"edtIII6aI", "100,00"}, {"edtIII6b", "22,00"},   {"edtIII8b", "6,00"},       {"edtIIIa", "830,00"},
    {"edtIIIaI", "830,00"},  {"edtIIIb", "199,00"},   {"edtIVb", "120,00"}};
// Same rows as 2013 with the 5 % amounts gone: II.1 falls to 200,00 / 20,00 and III.8 to 4,00. So
// IV = 314,00 - 197,00 = 117,00.
const Polja kDvojno201203 = {
    {"edtI1", "500,00"},     {"edtI21", "300,00"},    {"edtI23", "80,00"},        {"edtI24", "15,00"},
    {"edtI3", "70,00"},      {"edtI2", "395,00"},     {"edtI", "965,00"},         {"edtII1a", "200,00"},
    {"edtII1aI", "200,00"},  {"edtII1b", "20,00"},    {"edtII2a", "150,00"},      {"edtII2aI", "150,00"},
    {"edtII2b", "34,00"},    {"edtII3a", "1.000,00"}, {"edtII3aI", "1.000,00"},   {"edtII3b", "250,00"},
    {"edtII4a", "40,00"},    {"edtII4aI", "40,02"},   {"edtII4b", "10,00"},       {"edtIIa", "1.390,00"},
    {"edtIIaI", "1.390,02"}, {"edtIIb", "314,00"},    {"edtIplusII", "2.355,02"}, {"edtIII1a", "50,00"},
    {"edtIII1aI", "50,00"},  {"edtIII1b", "5,00"},    {"edtIII2a", "200,00"},     {"edtIII2aI", "200,00"},
    {"edtIII2b", "46,00"},   {"edtIII3a", "400,00"},  {"edtIII3aI", "400,00"},    {"edtIII3b", "100,00"},
    {"edtIII4a", "80,00"},   {"edtIII4aI", "80,00"},  {"edtIII4b", "20,00"},      {"edtIII6a", "100,00"},
    {"edtIII6aI", "100,00"}, {"edtIII6b", "22,00"},   {"edtIII8b", "4,00"},       {"edtIIIa", "830,00"},
    {"edtIIIaI", "830,00"},  {"edtIIIb", "197,00"},   {"edtIVb", "117,00"}};
// The same month of 2012 in the layout of 2010 (10 %, 22 %, 23 %).
const Polja kDvojno201001 = {
    {"edtI1", "500,00"},     {"edtI21", "300,00"},   {"edtI23", "80,00"},    {"edtI24", "15,00"},
    {"edtI3", "70,00"},      {"edtI2", "395,00"},    {"edtI", "965,00"},     {"edtII1a", "200,00"},
    {"edtII1aI", "200,00"},  {"edtII1b", "20,00"},   {"edtII2a", "50,00"},   {"edtII2aI", "50,00"},
    {"edtII2b", "11,00"},    {"edtII3a", "100,00"},  {"edtII3aI", "100,00"}, {"edtII3b", "23,00"},
    {"edtIIa", "350,00"},    {"edtIIaI", "350,00"},  {"edtIIb", "54,00"},    {"edtIplusII", "1.315,00"},
    {"edtIII1a", "50,00"},   {"edtIII1aI", "50,00"}, {"edtIII1b", "5,00"},   {"edtIII3a", "200,00"},
    {"edtIII3aI", "200,00"}, {"edtIII3b", "46,00"},  {"edtIII6a", "100,00"}, {"edtIII6aI", "100,00"},
    {"edtIII6b", "22,00"},   {"edtIII8b", "4,00"},   {"edtIIIa", "350,00"},  {"edtIIIaI", "350,00"},
    {"edtIIIb", "77,00"},    {"edtIVb", "-23,00"}};

// I.1 and I.3 are the 30 and the 40 of invoice S, and II.2 its 100,00 / 23,00. II is 10,00 + 23,00
// + 125,00 = 158,00 and III is 50,00 + 10,00 = 60,00, which leaves 98,00 in IV. Nothing of R
// appears: with it, II.3 would be 580,00 / 145,00.
const Polja kObrtnici201301 = {
    {"edtI1", "30,00"},      {"edtI3", "40,00"},      {"edtI", "70,00"},      {"edtII1a", "100,00"},
    {"edtII1aI", "100,00"},  {"edtII1b", "10,00"},    {"edtII2a", "100,00"},  {"edtII2aI", "100,00"},
    {"edtII2b", "23,00"},    {"edtII3a", "500,00"},   {"edtII3aI", "500,00"}, {"edtII3b", "125,00"},
    {"edtIIa", "700,00"},    {"edtIIaI", "700,00"},   {"edtIIb", "158,00"},   {"edtIplusII", "770,00"},
    {"edtIII3a", "200,00"},  {"edtIII3aI", "200,00"}, {"edtIII3b", "50,00"},  {"edtIII4a", "100,00"},
    {"edtIII4aI", "100,00"}, {"edtIII4b", "10,00"},   {"edtIIIa", "300,00"},  {"edtIIIaI", "300,00"},
    {"edtIIIb", "60,00"},    {"edtIVb", "98,00"}};
// Two things differ from 2013.01: the 30 of invoice S is not in I.1, and import U is not in III.4.
// I + II is therefore 740,00 instead of 770,00, and IV is 158,00 - 50,00 = 108,00.
const Polja kObrtnici201203 = {
    {"edtI3", "40,00"},      {"edtI", "40,00"},      {"edtII1a", "100,00"},    {"edtII1aI", "100,00"},
    {"edtII1b", "10,00"},    {"edtII2a", "100,00"},  {"edtII2aI", "100,00"},   {"edtII2b", "23,00"},
    {"edtII3a", "500,00"},   {"edtII3aI", "500,00"}, {"edtII3b", "125,00"},    {"edtIIa", "700,00"},
    {"edtIIaI", "700,00"},   {"edtIIb", "158,00"},   {"edtIplusII", "740,00"}, {"edtIII3a", "200,00"},
    {"edtIII3aI", "200,00"}, {"edtIII3b", "50,00"},  {"edtIIIa", "200,00"},    {"edtIIIaI", "200,00"},
    {"edtIIIb", "50,00"},    {"edtIVb", "108,00"}};
// The same month of 2012 in the layout of 2010 (10 %, 22 %, 23 %): Q in II.1, the "BLA" invoice
// in II.3 and I.3; the 25 % amounts of P and T and the 10 % import U count nowhere.
const Polja kObrtnici201001 = {
    {"edtI3", "40,00"},   {"edtI", "40,00"},     {"edtII1a", "100,00"},  {"edtII1aI", "100,00"},
    {"edtII1b", "10,00"}, {"edtII3a", "100,00"}, {"edtII3aI", "100,00"}, {"edtII3b", "23,00"},
    {"edtIIa", "200,00"}, {"edtIIaI", "200,00"}, {"edtIIb", "33,00"},    {"edtIplusII", "240,00"},
    {"edtIIIa", "0,00"},  {"edtIIIaI", "0,00"},  {"edtIIIb", "0,00"},    {"edtIVb", "33,00"}};

} // namespace

// Both months are booked before any window is opened, so each return also has to leave out the
// other year's rows. The layout of 2010.01 is run over March 2012 on purpose: the same books then
// give three results that differ by layout alone.
TEST_F(ObrazacPDVStari, EachDoubleEntryLedgerFillsItsMonthsAsWorkedByHandAndWritesTheExpectedFiles) {
    struct Slucaj {
        const char* klasa;
        QDate mjesec;
        // A reference to one of the tables at namespace scope, which outlive the cases; a
        // temporary table must not be put here.
        const Polja& ocekivano;
        const char* xml;
    };
    for (const char* knjige : {"Financijsko", "Neprofitno"}) {
        // "Financijsko" is the ledger the fixture starts with, so only the second round has to
        // switch.
        if (QLatin1String(knjige) != QLatin1String("Financijsko"))
            knjigovodstvo(knjige);
        mjesecDvojnogKnjigovodstva(kOzujak2012);
        mjesecDvojnogKnjigovodstva(kOzujak2013);
        const QString k = QLatin1String(knjige);
        const std::vector<Slucaj> slucajevi = {
            {"201301", kOzujak2013, kDvojno201301, "ObrazacPDV-v6-0.xml"},
            {"201203", kOzujak2012, kDvojno201203, "ObrazacPDV-v5-0.xml"},
            {"201001", kOzujak2012, kDvojno201001, "ObrazacPDV-v4-0.xml"},
        };
        // The three ledgers write the same document for the same books.
        for (const Slucaj& c : slucajevi)
            popuniIProvjeri(("Tfrm" + k + "IspisObrazacPDV_v" + c.klasa).toUtf8().constData(), c.mjesec,
                            c.ocekivano, c.xml);
    }
}

// Runs the three monthly layouts over books that count by payment, and shows two effects of the
// window's confirmed state: a print without a fill warns, and a fill that breaks off counts as
// confirmed all the same.
TEST_F(ObrazacPDVStari, TheCraftsmensBooksCountWhatWasPaidInTheMonthAndTheBlaBooksWhole) {
    knjigovodstvo("Obrtnici");
    mjesecObrtnika(kOzujak2012);
    mjesecObrtnika(kOzujak2013);
    // "Prikaži" before any fill warns, then still prints.
    auto* f = prozor("TfrmObrtniciIspisObrazacPDV_v201301");
    EXPECT_EQ(f->btnUcitaj->objectName(), "btnUcitaj");
    dialogs.clear();
    f->btnPrikazi->click();
    // Exactly one message: the warning does not end the print, as the page found below shows, and
    // with the box unticked there is no second message about a file.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Niste upisali period i potvrdili.");
    EXPECT_TRUE(stranica().contains("<title>Knjigovodstvo obrtnika - Obrazac PDV</title>"));
    popuniIProvjeri("TfrmObrtniciIspisObrazacPDV_v201301", kOzujak2013, kObrtnici201301,
                    "ObrazacPDV-v6-0-obrtnici.xml");
    popuniIProvjeri("TfrmObrtniciIspisObrazacPDV_v201203", kOzujak2012, kObrtnici201203,
                    "ObrazacPDV-v5-0-obrtnici.xml");
    popuniIProvjeri("TfrmObrtniciIspisObrazacPDV_v201001", kOzujak2012, kObrtnici201001,
                    "ObrazacPDV-v4-0-obrtnici.xml");
    // A fill stopped by its period still counts as confirmed.
    auto* g = prozor("TfrmObrtniciIspisObrazacPDV_v201001");
    // 30 April exists and the 31st does not, so the dates cannot be formed and the fill stops
    // before it writes any amount.
    razdoblje(g, QDate(2012, 4, 1), "31");
    g->Button1->click();
    EXPECT_TRUE(g->Ok);
    // An empty text and not "0,00" proves that nothing was filled; a period that merely finds no
    // rows gives zeros.
    EXPECT_EQ(g->Polje("edtI")->text(), "");
}

// An account's position text separates its codes by commas and blanks, and double quotes keep
// one code whole. Three issued invoices of February 2013 paid in full in March: on "\"21 22\""
// (one code, none of the return's: counts nowhere), on "21 22" (codes 21 and 22: its 25 % in
// II.3) and on "\"24\"" (code 24: its 10 % in II.1). By hand: II.1 100,00 / 10,00, II.3
// 100,00 / 25,00, part II 200,00 / 35,00, to pay 35,00.
TEST_F(ObrazacPDVStari, QuotedPositionCodesOfTheCraftsmensAccountsAreOneCodeEach) {
    // The ledger has to be chosen before the first booking, because the accounts, the books and
    // the payments belong to it.
    knjigovodstvo("Obrtnici");
    const QString kpi = knjigaVrste("KPI");
    const QDate izdano(2013, 2, 20), placeno(2013, 3, 15);
    // If the quotes were ignored, this invoice would count like the next one and II.3 would show
    // 1.100,00 / 275,00 instead of 100,00 / 25,00.
    plati(placeno,
          knjizi("IRA", izdano, "\"21 22\"", knjigaIRA,
                 {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}}),
          "1250", kpi);
    plati(placeno,
          knjizi("IRA", izdano, "21 22", knjigaIRA,
                 {{"UkupanIznos", "125"}, {"Osnovica25", "100"}, {"Porez25", "25"}}),
          "125", kpi);
    // Quotes round a single code change nothing: "\"24\"" is still code 24. All three invoices are
    // paid in full, so the share is 1 and the booked amounts appear as they are.
    plati(placeno,
          knjizi("IRA", izdano, "\"24\"", knjigaIRA,
                 {{"UkupanIznos", "110"}, {"Osnovica10", "100"}, {"Porez10", "10"}}),
          "110", kpi);
    auto* f = prozor("TfrmObrtniciIspisObrazacPDV_v201301");
    razdoblje(f, kOzujak2013);
    f->Button1->click();
    provjeri(f,
             {{"edtII1a", "100,00"},
              {"edtII1aI", "100,00"},
              {"edtII1b", "10,00"},
              {"edtII3a", "100,00"},
              {"edtII3aI", "100,00"},
              {"edtII3b", "25,00"},
              {"edtIIa", "200,00"},
              {"edtIIaI", "200,00"},
              {"edtIIb", "35,00"},
              {"edtIplusII", "200,00"},
              {"edtIVb", "35,00"}},
             "quoted codes");
}

// Goes through one window step by step, and each step builds on the sums of the one before; a line
// moved or left out changes the numbers expected after it.
TEST_F(ObrazacPDVStari, TypedAmountsRecomputeTheTotalsOnLeavingAnEdit) {
    auto* f = prozor("TfrmFinancijskoIspisObrazacPDV_v201301");
    aktiviraj(f);
    const auto upisi = [f](const char* polje, const char* tekst) {
        upisiIIzadi(f, QString::fromLatin1(polje), QString::fromUtf8(tekst));
    };
    // In a window never filled the totals are empty; the button alone turns them into "0,00",
    // since empty edits count as nothing.
    f->btnPreracunaj->click();
    for (const char* p : {"edtI", "edtI2", "edtIplusII", "edtIIa", "edtIIaI", "edtIIb", "edtIIIa", "edtIIIaI",
                          "edtIIIb", "edtIVb"})
        EXPECT_EQ(f->Polje(p)->text(), "0,00") << p;
    upisi("edtI1", "1000");
    // The typed text stays as the user wrote it. Only the totals are written in the form with dot
    // and comma.
    EXPECT_EQ(f->Polje("edtI1")->text(), "1000");
    EXPECT_EQ(f->Polje("edtI")->text(), "1.000,00");
    EXPECT_EQ(f->Polje("edtIplusII")->text(), "1.000,00");
    // A dot groups thousands, a comma marks the decimals, letters count as nothing; a sum on a
    // half cent rounds away from zero.
    upisi("edtI21", "12.5");
    upisi("edtI22", "12,5");
    upisi("edtI23", "abc");
    upisi("edtI24", "2,005");
    // Traced: "12.5" is 125, since the dot is only a separator, "12,5" is 12,50, "abc" is 0 and
    // "2,005" keeps its third decimal. The sum 139,505 becomes 139,51; rounding half to even or
    // cutting off would give another result.
    EXPECT_EQ(f->Polje("edtI2")->text(), "139,51");
    EXPECT_EQ(f->Polje("edtI")->text(), "1.139,51");
    // The base column is summed apart; only the base from tax enters I + II.
    f->Polje("edtII1a")->setText("900,00");
    // II.1's base was set without entering its edit, so it joins the sums only when this edit is
    // left. The two columns differ, 900,00 and 1.000,00, so the next checks can tell which one I +
    // II takes: 1.139,51 + 1.000,00 = 2.139,51.
    upisi("edtII1aI", "1.000,00");
    upisi("edtII1b", "50");
    EXPECT_EQ(f->Polje("edtIIa")->text(), "900,00");
    EXPECT_EQ(f->Polje("edtIIaI")->text(), "1.000,00");
    EXPECT_EQ(f->Polje("edtIplusII")->text(), "2.139,51");
    // III.8 enters only the tax of III; more input tax than tax gives a refund.
    upisi("edtIII1b", "300");
    // III.8 has no base, so the base of III stays "0,00" while its tax becomes 300,00 + 30,00 =
    // 330,00. IV is 50,00 - 330,00 = -280,00, with the minus sign kept.
    upisi("edtIII8b", "30");
    EXPECT_EQ(f->Polje("edtIIIaI")->text(), "0,00");
    EXPECT_EQ(f->Polje("edtIIIb")->text(), "330,00");
    EXPECT_EQ(f->Polje("edtIVb")->text(), "-280,00");
    // V and VI are the user's: leaving them recomputes nothing.
    f->Polje("edtI3")->setText("5");
    upisi("edtVb", "7");
    EXPECT_EQ(f->Polje("edtI")->text(), "1.139,51");
    EXPECT_EQ(f->Polje("edtVb")->text(), "7");
    // Entering a typed edit and leaving it unchanged recomputes too: I gains the 5 of I.3.
    upisiIIzadi(f, "edtI1");
    EXPECT_EQ(f->Polje("edtI")->text(), "1.144,51");
    EXPECT_EQ(f->Polje("edtIplusII")->text(), "2.144,51");
}

TEST_F(ObrazacPDVStari, LeavingATypedAmountOfTheAnnualReturnRecomputesPartSeven) {
    auto* f = prozor("TfrmFinancijskoIspisObrazacPDVK_v201301");
    aktiviraj(f);
    // Typed without leaving the edit, VII.1.1 is in no total yet.
    f->Polje("edt711")->setText("100");
    f->Polje("edt72")->setText("50,5");
    EXPECT_EQ(f->Polje("edt71")->text(), "");
    // Entering I.1 and leaving it as it was: 1 = 1.1 = 100,00; the total 1 + 2 = 150,50.
    upisiIIzadi(f, "edtI1");
    EXPECT_EQ(f->Polje("edt71")->text(), "100,00");
    EXPECT_EQ(f->Polje("edt76")->text(), "150,50");
    EXPECT_EQ(f->Polje("edtI")->text(), "0,00");
}

// Goes through the nine monthly windows, one for each ledger and layout. They share their
// behaviour but differ in small things that users see, and the table fixes those per class, so a
// change to a shared part must not level them out.
TEST_F(ObrazacPDVStari, TheWindowShowsTheTaxpayerAndPrintsAndFilesWithTheChecksOfItsLayout) {
    // Set before any window opens, because the fields checked right after opening come from this
    // record. The short code and the empty address bring the two faults listed in the message, and
    // the suffix becomes part of the file name.
    db().Execute("UPDATE RadneOrganizacije SET SifraDjelatnosti = '47', EmailKontaktOsobeKnjigovodstvo = '', "
                 "EPoreznaSufiksNazivaObrazaca = '_01' WHERE ID = " +
                 lit(ro));
    struct Slucaj {
        const char* klasa;
        const char* caption;
        // The object name of the fill button, which is btnOk in some windows and btnUcitaj in
        // others; it is looked up by name in the children.
        const char* gumb;
        // Whether the taxpayer's box can be edited: not in the three windows of the general
        // ledger, but in the other six.
        bool zaglavljeUredivo;
        // The line breaks between the first sentence of the message and the list of faults, one
        // pair or two by class. The whole message is compared, so a missing pair fails.
        const char* prijeNedostataka;
        const char* obrazac; // the form and its schema's version, as the notice names them
    };
    const Slucaj slucajevi[] = {
        {"TfrmFinancijskoIspisObrazacPDV_v201001", "Financijsko knjigovodstvo - Obrazac PDV (v.2010.01)",
         "btnOk", false, "\r\n", "ObrazacPDV 4.0"},
        {"TfrmFinancijskoIspisObrazacPDV_v201203", "Financijsko knjigovodstvo - Obrazac PDV (v.2012.03)",
         "btnOk", false, "\r\n\r\n", "ObrazacPDV 5.0"},
        {"TfrmFinancijskoIspisObrazacPDV_v201301", "Financijsko knjigovodstvo - Obrazac PDV (v.2013.01)",
         "btnOk", false, "\r\n", "ObrazacPDV 6.0"},
        {"TfrmNeprofitnoIspisObrazacPDV_v201001", "Neprofitno knjigovodstvo - Obrazac PDV (v.2010.01)",
         "btnUcitaj", true, "\r\n\r\n", "ObrazacPDV 4.0"},
        {"TfrmNeprofitnoIspisObrazacPDV_v201203", "Neprofitno knjigovodstvo - Obrazac PDV (v.2012.03)",
         "btnOk", true, "\r\n\r\n", "ObrazacPDV 5.0"},
        {"TfrmNeprofitnoIspisObrazacPDV_v201301", "Neprofitno knjigovodstvo - Obrazac PDV (v.2013.01)",
         "btnUcitaj", true, "\r\n", "ObrazacPDV 6.0"},
        {"TfrmObrtniciIspisObrazacPDV_v201001", "Knjigovodstvo obrtnika - Obrazac PDV (v.2010.01)", "btnOk",
         true, "\r\n\r\n", "ObrazacPDV 4.0"},
        {"TfrmObrtniciIspisObrazacPDV_v201203", "Knjigovodstvo obrtnika - Obrazac PDV (v.2012.03)", "btnOk",
         true, "\r\n\r\n", "ObrazacPDV 5.0"},
        {"TfrmObrtniciIspisObrazacPDV_v201301", "Knjigovodstvo obrtnika - Obrazac PDV (v.2013.01)",
         "btnUcitaj", true, "\r\n", "ObrazacPDV 6.0"},
    };
    for (const Slucaj& c : slucajevi) {
        // Names the class in each failure below; without it a failed check would not tell which of
        // the nine windows it came from.
        SCOPED_TRACE(c.klasa);
        auto* f = prozor(c.klasa);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_NE(f->findChild<QPushButton*>(c.gumb), nullptr);
        EXPECT_EQ(f->memoPorezniObveznik->toPlainText(), "Trgovina Lipa & Hrast d.o.o.\nIlica\nZagreb");
        EXPECT_EQ(f->memoPorezniObveznik->isEnabled(), c.zaglavljeUredivo);
        EXPECT_EQ(f->edtOIB->text(), "12345678903");
        EXPECT_EQ(f->edtSastavio->text(), "Ana Horvat");
        EXPECT_EQ(f->edtPorezniZastupnik->text(), QString::fromUtf8("Ivo Kovač"));
        EXPECT_EQ(f->edtTelefon->text(), "01/234-5678");
        EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacPDV_01");
        EXPECT_EQ(f->NazivXmlDatoteke(), "ObrazacPDV_01.xml");
        EXPECT_TRUE(f->PutanjaDoXmlDatoteke().endsWith("izvjestaji/"));
        EXPECT_EQ(f->edtOdDana->text(), "1");
        // The panel with the file's name follows the box, and the copy button waits for a written
        // file; both are off in a fresh window and are checked again after the tick and the print.
        EXPECT_FALSE(f->pnlDatoteka->isEnabled());
        EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
        // The bookkeeper fills March 2012, types the refund and files the return.
        razdoblje(f, kOzujak2012);
        f->Button1->click();
        // Typed after the fill, because a fill overwrites I.1. The page below must show this
        // amount and not the filled one.
        f->Polje("edtI1")->setText("1.234,50");
        f->edtPovrat->setText("12,00");
        f->cbFormirajXmlDatoteku->click();
        EXPECT_TRUE(f->pnlDatoteka->isEnabled());
        dialogs.clear();
        f->btnPrikazi->click();
        const QString putanja = f->PutanjaDoXmlDatoteke() + "ObrazacPDV_01.xml";
        // The faults do not stop the file: the message says it was written and lists them in
        // between. Path and notice come last, so the text is compared whole and not by its
        // beginning.
        EXPECT_EQ(dialogs.lastText(),
                  "XML datoteka je formirana." + QString::fromUtf8(c.prijeNedostataka) +
                      QString::fromUtf8("Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n"
                                        "- Šifra djelatnosti podnositelja obrasca\r\n"
                                        "- E-mail kontakt osobe za knjigovodstvo\r\n") +
                      "\r\nLokacija: " + putanja +
                      testsupport::napomenaBezSheme(QString::fromLatin1(c.obrazac)));
        EXPECT_TRUE(QFile::exists(putanja));
        // Checked for form only: no return of the period is recorded as filed.
        EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " +
                                     lit(ro))
                      .toInt(),
                  0);
        EXPECT_EQ(f->NazivXmlDatoteke(), "ObrazacPDV_01.xml");
        EXPECT_TRUE(f->btnKopirajDatoteku->isEnabled());
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
        const QString s = stranica();
        for (const char* dio :
             {"<td class=\"br\" colspan=\"2\" rowspan=\"2\">Trgovina Lipa &amp; Hrast "
              "d.o.o.<br>Ilica<br>Zagreb</td>",
              "OD <b>1.3.</b> DO <b>31.3.</b> GOD. <b>2012.</b>",
              "<td class=\"br\" style=\"text-align: right; padding-right: 20mm\">1.234,50</td>",
              "<td class=\"b\" style=\"text-align: right; padding-right: 20mm\">X X X X X</td>",
              "<td class=\"br\" style=\"text-align: right; padding-right: 20mm\">&nbsp;</td>",
              "<span style=\"width: 20mm; border-bottom: 1px solid black\">12,00&nbsp;kn</span>"})
            EXPECT_TRUE(s.contains(QString::fromUtf8(dio))) << dio;
        // Only the oldest layout has the heading with its three rates and a row at 23 % where the
        // others have 25 %. The first check works both ways: the text must be there for 2010.01
        // and absent elsewhere.
        const bool v2010 = QString::fromLatin1(c.klasa).endsWith("201001");
        EXPECT_EQ(s.contains("POREZ PO STOPI OD 10%, 22% I 23%<br>(iznos u valuti obračuna)"), v2010);
        EXPECT_EQ(s.contains(v2010 ? "po stopi od 23%<br>" : "po stopi od 25%<br>"), true);
        f->close();
    }
}

// Covers the window's handling apart from the amounts: moving through the period edits, periods
// that cannot be filled, the file name that windows of a class share, copying the file, and
// closing with Escape.
TEST_F(ObrazacPDVStari, ThePeriodMovesOnByTwoCharactersAnImpossibleOneFillsNothingAndTheFileIsCopied) {
    knjigovodstvo("Neprofitno");
    mjesecDvojnogKnjigovodstva(kOzujak2012);
    auto* f = prozor("TfrmNeprofitnoIspisObrazacPDV_v201203");
    // Each key a new event, as the window system delivers them.
    std::vector<std::unique_ptr<QKeyEvent>> dogadaji;
    const auto pusti = [&dogadaji](QWidget* w, int key) {
        // sendEvent does not take the event over, so the vector owns it until the test ends. Each
        // event keeps an address of its own, also when the vector grows, since only the pointers
        // move.
        dogadaji.push_back(std::make_unique<QKeyEvent>(QEvent::KeyRelease, key, Qt::NoModifier));
        QCoreApplication::sendEvent(w, dogadaji.back().get());
    };
    struct Korak {
        framework::TKWEdit* edit;
        const char* tekst;
        int key;
        QWidget* fokus;
    };
    // The focus moves on when exactly two characters stand in the edit: "3" and "310" stay, "15"
    // and "30" move. Releasing Tab does not count, or arriving by Tab in a filled edit would skip
    // it, while the right arrow does move on.
    const Korak koraci[] = {
        {f->edtOdDana, "15", Qt::Key_5, f->edtOdMjeseca},
        {f->edtOdMjeseca, "3", Qt::Key_3, f->edtOdMjeseca},
        {f->edtOdMjeseca, "12", Qt::Key_Tab, f->edtOdMjeseca},
        {f->edtOdMjeseca, "12", Qt::Key_Right, f->edtDoDana},
        {f->edtDoDana, "310", Qt::Key_0, f->edtDoDana},
        {f->edtDoDana, "30", Qt::Key_0, f->edtDoMjeseca},
        {f->edtDoMjeseca, "04", Qt::Key_4, f->edtGodina},
    };
    for (const Korak& k : koraci) {
        k.edit->setFocus();
        k.edit->setText(k.tekst);
        pusti(k.edit, k.key);
        // focusWidget() of the window tells which child holds its focus even when the window is
        // not active, so this test does not need aktiviraj.
        EXPECT_EQ(f->focusWidget(), k.fokus) << k.edit->objectName().toStdString() << " " << k.tekst;
    }
    // 31 April is no day: the fill stops without a word and changes nothing.
    razdoblje(f, QDate(2012, 4, 1), "31");
    f->Polje("edtI1")->setText("7");
    dialogs.clear();
    f->btnOk->click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(f->Polje("edtI1")->text(), "7");
    EXPECT_EQ(f->Polje("edtI")->text(), "");
    // A period whose start lies after its end fills zeros.
    razdoblje(f, kOzujak2012);
    f->edtOdDana->setText("31");
    f->edtDoDana->setText("1");
    f->btnOk->click();
    // Unlike 31 April, both dates exist here, so the fill runs, finds no row between 31 March and
    // 1 March and overwrites the 7 with "0,00", although the month has bookings.
    EXPECT_EQ(f->Polje("edtI1")->text(), "0,00");
    EXPECT_EQ(f->Polje("edtIplusII")->text(), "0,00");

    // Two windows of one class share the file; the last "Prikaži" decides what is copied.
    auto* g = prozor("TfrmNeprofitnoIspisObrazacPDV_v201203");
    razdoblje(f, kOzujak2012);
    f->Button1->click();
    f->cbFormirajXmlDatoteku->click();
    f->edtDatotekaNaziv->setText("PDV-ozujak");
    dialogs.clear();
    f->btnPrikazi->click();
    // The second window was never touched, yet it gives the new name: the name belongs to the
    // class and is set by the print, not by typing in the edit.
    EXPECT_EQ(g->NazivXmlDatoteke(), "PDV-ozujak.xml");
    const QString cilj = program.filePath("kopija-za-poreznu.xml");
    dialogs.clear();
    // The answer has to be in place before the click, because the click opens the file dialog and
    // returns only once it has been answered. The title is checked first, as the cast to
    // QFileDialog relies on the right dialog being open.
    dialogs.onDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Kopiranje XML datoteke");
        static_cast<QFileDialog&>(d).selectFile(cilj);
        return int(QDialog::Accepted);
    });
    f->btnKopirajDatoteku->click();
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Datoteka je uspješno kopirana!"));
    QFile izvor(f->PutanjaDoXmlDatoteke() + "PDV-ozujak.xml"), kopija(cilj);
    ASSERT_TRUE(izvor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the byte-order mark and the line ends have to survive the copying
    // too.
    EXPECT_EQ(kopija.readAll(), izvor.readAll());
    // Escape in a field closes the window.
    f->edtGodina->setFocus();
    // Closing hangs on the key press, while moving between the period edits hangs on the release.
    // The event is sent to an edit and not to the window, since that is where the user's focus is.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f->edtGodina, &escape);
    EXPECT_FALSE(f->isVisible());
}

// The folder must exist while the window opens and be gone when it prints, so that the path is
// taken over and only the writing fails. The print itself must go on.
TEST_F(ObrazacPDVStari, AFileThatCannotBeWrittenIsReportedAndTheReturnIsStillPrinted) {
    // The entity's e-filing folder, removed after the window was opened.
    const QString mapa = program.filePath("eporezna");
    ASSERT_TRUE(QDir().mkpath(mapa));
    db().Execute("UPDATE RadneOrganizacije SET EPoreznaPutanjaDoObrazaca = " + lit(mapa) +
                 " WHERE ID = " + lit(ro));
    auto* f = prozor("TfrmFinancijskoIspisObrazacPDV_v201301");
    EXPECT_EQ(f->PutanjaDoXmlDatoteke(), mapa + "/");
    ASSERT_TRUE(QDir(mapa).removeRecursively());
    razdoblje(f, kOzujak2013);
    f->Button1->click();
    f->cbFormirajXmlDatoteku->click();
    // A name typed with a folder stays inside the e-filing folder.
    f->edtDatotekaNaziv->setText("../ObrazacPDV");
    // The page of an earlier print would pass the check below; removing it first makes sure the
    // page found was written after the failed file.
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString poruka = dialogs.lastText();
    EXPECT_TRUE(poruka.startsWith("XML datoteka NIJE formirana.\r\n")) << poruka.toStdString();
    // "../ObrazacPDV" loses its folder part: the message names ObrazacPDV.xml inside the e-filing
    // folder, and the check after it looks one level up, where the typed name would have led.
    EXPECT_TRUE(poruka.endsWith("\r\nLokacija: " + mapa + "/ObrazacPDV.xml")) << poruka.toStdString();
    EXPECT_FALSE(QFile::exists(program.filePath("ObrazacPDV.xml")));
    EXPECT_TRUE(stranica().contains("<title>Financijsko knjigovodstvo - Obrazac PDV</title>"));
    // Without the box ticked nothing is checked or written and no message is shown.
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_FALSE(f->pnlDatoteka->isEnabled());
}

namespace {

// A second month lets the annual returns sum more than one. The uncounted rows of the next month
// fall on 1 April and 1 December, outside the month but inside the year.
const QDate kStudeni2012(2012, 11, 1), kStudeni2013(2013, 11, 1);

// The annual returns of 2013 and 2012 over March and November of the double-entry books,
// worked by hand: twice each month's rows. In 2013.01 the 25 % tax of the rows dated on
// the first day of the following month (1 April, 1 December) counts too, and the derived
// base of II.4 comes from the year's tax 20,008 (80,03), not from the months' rounded ones.
const Polja kDvojnoK201301 = {
    {"edtI1", "1.000,00"},    {"edtI21", "600,00"},    {"edtI23", "160,00"},       {"edtI24", "30,00"},
    {"edtI3", "140,00"},      {"edtI2", "790,00"},     {"edtI", "1.930,00"},       {"edtII1a", "400,00"},
    {"edtII1aI", "400,00"},   {"edtII1b", "40,00"},    {"edtII2a", "300,00"},      {"edtII2aI", "300,00"},
    {"edtII2b", "68,00"},     {"edtII3a", "2.000,00"}, {"edtII3aI", "2.792,00"},   {"edtII3b", "698,00"},
    {"edtII4a", "80,00"},     {"edtII4aI", "80,03"},   {"edtII4b", "20,01"},       {"edtIIa", "2.780,00"},
    {"edtIIaI", "3.572,03"},  {"edtIIb", "826,01"},    {"edtIplusII", "5.502,03"}, {"edtIII1a", "100,00"},
    {"edtIII1aI", "100,00"},  {"edtIII1b", "10,00"},   {"edtIII2a", "400,00"},     {"edtIII2aI", "400,00"},
    {"edtIII2b", "92,00"},    {"edtIII3a", "800,00"},  {"edtIII3aI", "800,00"},    {"edtIII3b", "200,00"},
    {"edtIII4a", "160,00"},   {"edtIII4aI", "160,00"}, {"edtIII4b", "40,00"},      {"edtIII6a", "200,00"},
    {"edtIII6aI", "200,00"},  {"edtIII6b", "44,00"},   {"edtIII8b", "8,00"},       {"edtIIIa", "1.660,00"},
    {"edtIIIaI", "1.660,00"}, {"edtIIIb", "394,00"},   {"edtIVb", "432,01"}};
// 2010.01 knows no 25 %: the year is exactly twice the month.
const Polja kDvojnoK201001 = {
    {"edtI1", "1.000,00"},   {"edtI21", "600,00"},    {"edtI23", "160,00"},   {"edtI24", "30,00"},
    {"edtI3", "140,00"},     {"edtI2", "790,00"},     {"edtI", "1.930,00"},   {"edtII1a", "400,00"},
    {"edtII1aI", "400,00"},  {"edtII1b", "40,00"},    {"edtII2a", "100,00"},  {"edtII2aI", "100,00"},
    {"edtII2b", "22,00"},    {"edtII3a", "200,00"},   {"edtII3aI", "200,00"}, {"edtII3b", "46,00"},
    {"edtIIa", "700,00"},    {"edtIIaI", "700,00"},   {"edtIIb", "108,00"},   {"edtIplusII", "2.630,00"},
    {"edtIII1a", "100,00"},  {"edtIII1aI", "100,00"}, {"edtIII1b", "10,00"},  {"edtIII3a", "400,00"},
    {"edtIII3aI", "400,00"}, {"edtIII3b", "92,00"},   {"edtIII6a", "200,00"}, {"edtIII6aI", "200,00"},
    {"edtIII6b", "44,00"},   {"edtIII8b", "8,00"},    {"edtIIIa", "700,00"},  {"edtIIIaI", "700,00"},
    {"edtIIIb", "154,00"},   {"edtIVb", "-46,00"}};
// The craftsmen's March and November: twice the month of the 2012.03 and 2010.01 layouts (the
// cash-register book adds nothing to I.1, the 10 % import nothing to III.4).
const Polja kObrtniciK201301 = {
    {"edtI3", "80,00"},      {"edtI", "80,00"},        {"edtII1a", "200,00"},      {"edtII1aI", "200,00"},
    {"edtII1b", "20,00"},    {"edtII2a", "200,00"},    {"edtII2aI", "200,00"},     {"edtII2b", "46,00"},
    {"edtII3a", "1.000,00"}, {"edtII3aI", "1.000,00"}, {"edtII3b", "250,00"},      {"edtIIa", "1.400,00"},
    {"edtIIaI", "1.400,00"}, {"edtIIb", "316,00"},     {"edtIplusII", "1.480,00"}, {"edtIII3a", "400,00"},
    {"edtIII3aI", "400,00"}, {"edtIII3b", "100,00"},   {"edtIIIa", "400,00"},      {"edtIIIaI", "400,00"},
    {"edtIIIb", "100,00"},   {"edtIVb", "216,00"}};
// Twice the month: 80,00 in I.3, 200,00 / 20,00 in II.1 and 200,00 / 46,00 in II.3. Part III is
// zero because input tax T is at 25 %, which this layout lacks, so IV equals the tax of II, 66,00.
const Polja kObrtniciK201001 = {
    {"edtI3", "80,00"},   {"edtI", "80,00"},     {"edtII1a", "200,00"},  {"edtII1aI", "200,00"},
    {"edtII1b", "20,00"}, {"edtII3a", "200,00"}, {"edtII3aI", "200,00"}, {"edtII3b", "46,00"},
    {"edtIIa", "400,00"}, {"edtIIaI", "400,00"}, {"edtIIb", "66,00"},    {"edtIplusII", "480,00"},
    {"edtIIIa", "0,00"},  {"edtIIIaI", "0,00"},  {"edtIIIb", "0,00"},    {"edtIVb", "66,00"}};

// The messages of one print, each seen with the window as it stands at that moment.
class Poruke : public testsupport::ScriptedDialogs {
public:
    // Takes the messages over for as long as the object lives, so it is meant for a short block.
    // Whatever pri refers to has to outlive it, and pri must not be empty, since calling an empty
    // std::function throws.
    explicit Poruke(std::function<void()> pri) : pri_(std::move(pri)) {}
    int message(const framework::MessageRequest& r) override {
        // The callback comes before the scripted answer, so it sees the window while the print is
        // still waiting for the message to be answered.
        pri_();
        return ScriptedDialogs::message(r);
    }

private:
    std::function<void()> pri_;
};

// Sets the period of an annual return, 1 January to 31 December of the year, as razdoblje does for
// a month.
void godina(TfrmIspisObrazacPDVStari* f, int g) {
    f->edtOdDana->setText("1");
    f->edtOdMjeseca->setText("1");
    f->edtDoDana->setText("31");
    f->edtDoMjeseca->setText("12");
    f->edtGodina->setText(QString::number(g));
}

// Part VII as the bookkeeper types it: the totals follow, the text stays out of the file.
void upisiDioVII(TfrmIspisObrazacPDVStari* f) {
    // Sets the texts without leaving an edit, so the totals of part VII change only at the next
    // fill or print: 1 becomes 100,00 and the total 100,00 + 50,50 = 150,50.
    f->Polje("edt711")->setText("100");
    f->Polje("edt72")->setText("50,5");
    f->Polje("edt77")->setText(QString::fromUtf8("Početak 1.3."));
}

} // namespace

// The year is summed anew and not added up from monthly returns, and the tables show it: in
// 2013.01 the tax of II.3 is 2 x 250 + 2 x 99 = 698,00 and the base from it 2.792,00, while the
// booked base stays 2.000,00 because the rows of 99 have none.
TEST_F(ObrazacPDVStari, TheAnnualReturnOfEachDoubleEntryLedgerSumsItsYearAsWorkedByHandAndFilesIt) {
    for (const char* knjige : {"Financijsko", "Neprofitno"}) {
        if (QLatin1String(knjige) != QLatin1String("Financijsko"))
            knjigovodstvo(knjige);
        for (const QDate& m : {kOzujak2012, kStudeni2012, kOzujak2013, kStudeni2013})
            mjesecDvojnogKnjigovodstva(m);
        struct Slucaj {
            const char* izgled;
            int godina;
            // Refers to the tables above, which live as long as the program; copying them for each
            // case is not needed.
            const Polja& ocekivano;
            const char* xml;
            const char* obrazac;
        };
        for (const Slucaj& c :
             {Slucaj{"201301", 2013, kDvojnoK201301, "ObrazacPDVK-v4-0.xml", "ObrazacPDVK 4.0"},
              Slucaj{"201001", 2012, kDvojnoK201001, "ObrazacPDVK-v3-0.xml", "ObrazacPDVK 3.0"}}) {
            const QString klasa = "Tfrm" + QLatin1String(knjige) + "IspisObrazacPDVK_v" + c.izgled;
            SCOPED_TRACE(klasa.toStdString());
            auto* f = prozor(klasa.toUtf8().constData());
            godina(f, c.godina);
            // Part VII is typed before the fill and must survive it: the fill recomputes its
            // totals but leaves the typed amounts, unlike the 2009.03 window, where it sets them
            // to zero.
            upisiDioVII(f);
            f->Button1->click();
            provjeri(f, c.ocekivano, klasa.toStdString());
            EXPECT_EQ(f->Polje("edt71")->text(), "100,00");
            EXPECT_EQ(f->Polje("edt76")->text(), "150,50");
            f->cbFormirajXmlDatoteku->click();
            dialogs.clear();
            f->btnPrikazi->click();
            // The whole message is compared and has no list of faults, so it also shows that the
            // entity's record as SetUp leaves it passes the checks of both annual forms.
            EXPECT_EQ(dialogs.lastText(),
                      "XML datoteka je formirana.\r\nLokacija: " + f->PutanjaDoXmlDatoteke() +
                          "ObrazacPDVK.xml" + testsupport::napomenaBezSheme(QString::fromLatin1(c.obrazac)));
            EXPECT_EQ(datoteka(f), ocekivanaDatoteka(c.xml));
        }
    }
}

// Payments of March and November fall into one year, so each counted amount is twice the month's.
// The other year's payments are booked as well and must stay out.
TEST_F(ObrazacPDVStari, TheCraftsmensAnnualReturnCountsWhatWasPaidInTheYear) {
    knjigovodstvo("Obrtnici");
    for (const QDate& m : {kOzujak2012, kStudeni2012, kOzujak2013, kStudeni2013})
        mjesecObrtnika(m);
    // The tables are held by address, because a tuple built this way would copy them otherwise.
    for (const auto& [klasa, g, ocekivano] :
         {std::tuple{"TfrmObrtniciIspisObrazacPDVK_v201301", 2013, &kObrtniciK201301},
          std::tuple{"TfrmObrtniciIspisObrazacPDVK_v201001", 2012, &kObrtniciK201001}}) {
        auto* f = prozor(klasa);
        dialogs.clear();
        // A fresh window for each class, so the warning about the unconfirmed period is tested
        // before its first fill; the print goes on and the page is there.
        f->btnPrikazi->click();
        EXPECT_EQ(dialogs.lastText(), "Niste upisali period i potvrdili.");
        EXPECT_TRUE(stranica().contains("<title>Knjigovodstvo obrtnika - Obrazac PDV-K</title>"));
        godina(f, g);
        f->Button1->click();
        provjeri(f, *ocekivano, klasa);
        // Part VII left empty keeps its totals empty.
        EXPECT_EQ(f->Polje("edt71")->text(), "");
        EXPECT_EQ(f->Polje("edt76")->text(), "");
    }
}

// Runs the six annual windows over a year without bookings, so what is compared is the wording of
// the page, the message and the state of the buttons, not the sums of the ledger.
TEST_F(ObrazacPDVStari, TheAnnualWindowsPrintTheirLayoutWithPartSevenOnASecondPage) {
    db().Execute("UPDATE RadneOrganizacije SET EmailKontaktOsobeKnjigovodstvo = '' WHERE ID = " + lit(ro));
    struct Slucaj {
        const char* klasa;
        const char* caption;
        const char* gumb;
        bool prikaziSiv; // "Prikaži" greyed while it prints
        const char* prijeNedostataka;
        const char* obrazac; // the form and its schema's version, as the notice names them
    };
    const Slucaj slucajevi[] = {
        {"TfrmFinancijskoIspisObrazacPDVK_v201001", "Financijsko knjigovodstvo - Obrazac PDV-K (v.2010.01)",
         "btnOk", false, "\r\n\r\n", "ObrazacPDVK 3.0"},
        {"TfrmFinancijskoIspisObrazacPDVK_v201301", "Financijsko knjigovodstvo - Obrazac PDV-K (v.2013.01)",
         "btnOk", false, "\r\n", "ObrazacPDVK 4.0"},
        {"TfrmNeprofitnoIspisObrazacPDVK_v201001", "Neprofitno knjigovodstvo - Obrazac PDV-K (v.2010.01)",
         "btnUcitaj", true, "\r\n\r\n", "ObrazacPDVK 3.0"},
        {"TfrmNeprofitnoIspisObrazacPDVK_v201301", "Neprofitno knjigovodstvo - Obrazac PDV-K (v.2013.01)",
         "btnOk", false, "\r\n", "ObrazacPDVK 4.0"},
        {"TfrmObrtniciIspisObrazacPDVK_v201001", "Knjigovodstvo obrtnika - Obrazac PDV-K (v.2010.01)",
         "btnOk", false, "\r\n\r\n", "ObrazacPDVK 3.0"},
        {"TfrmObrtniciIspisObrazacPDVK_v201301", "Knjigovodstvo obrtnika - Obrazac PDV-K (v.2013.01)",
         "btnUcitaj", true, "\r\n", "ObrazacPDVK 4.0"},
    };
    QString poruka;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.klasa);
        auto* f = prozor(c.klasa);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_NE(f->findChild<QPushButton*>(c.gumb), nullptr);
        EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacPDVK");
        EXPECT_EQ(f->NazivXmlDatoteke(), "ObrazacPDVK.xml");
        EXPECT_TRUE(f->memoPorezniObveznik->isEnabled());
        EXPECT_TRUE(f->edtOIB->isEnabled());
        // 1 is a total and cannot be typed into, while its part 1.1 can.
        EXPECT_FALSE(f->Polje("edt71")->isEnabled());
        EXPECT_TRUE(f->Polje("edt711")->isEnabled());
        godina(f, 2013);
        f->Button1->click();
        upisiDioVII(f);
        // A fifth typed amount with one decimal, set after the fill, so only the print can bring
        // it into the total: 100,00 + 1.000,40 = 1.100,40.
        f->Polje("edt714")->setText("1000,4");
        f->cbFormirajXmlDatoteku->click();
        // The message of the file tells whether "Prikaži" is greyed while the print runs.
        bool sivTijekom = false;
        {
            // The block ends the life of this object before the next window opens. Its message is
            // copied into poruka first, since it is needed after the block.
            Poruke poruke([&] { sivTijekom = !f->btnPrikazi->isEnabled(); });
            f->btnPrikazi->click();
            ASSERT_EQ(poruke.shown().size(), 1) << poruke.shown().last().text.toStdString();
            poruka = poruke.lastText();
        }
        EXPECT_EQ(sivTijekom, c.prikaziSiv);
        // The button is usable again after the print, also in the windows that grey it meanwhile;
        // otherwise a second print would be impossible.
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
        EXPECT_EQ(poruka, "XML datoteka je formirana." + QString::fromUtf8(c.prijeNedostataka) +
                              QString::fromUtf8("Pronađeni su neispravni podaci za obrazac e-porezne:"
                                                "\r\n\r\n- E-mail kontakt osobe za knjigovodstvo\r\n") +
                              "\r\nLokacija: " + f->PutanjaDoXmlDatoteke() + "ObrazacPDVK.xml" +
                              testsupport::napomenaBezSheme(QString::fromLatin1(c.obrazac)));
        // The sums are recomputed before the print.
        EXPECT_EQ(f->Polje("edt71")->text(), "1.100,40");
        // Only the tax heading and the label of own consumption depend on the layout; the other
        // fragments must appear on the pages of all six windows.
        const bool v2010 = QString::fromLatin1(c.klasa).endsWith("201001");
        const QString s = stranica();
        for (const QString& dio :
             {QString(" <tr>\r\n  <td style=\"font-size: 4mm; font-weight: bold; text-align: right\">Obrazac "
                      "PDV-K</td>\r\n </tr>\r\n"),
              QString("  <td class=\"br\" colspan=\"2\" rowspan=\"2\">Trgovina Lipa &amp; Hrast "
                      "d.o.o.<br>Ilica<br>Zagreb<br></td>\r\n"),
              QString("  <td style=\"text-align: center\">OD <b>1.1.</b> DO <b>31.12.</b> GOD. "
                      "<b>2013.</b></td>\r\n"),
              QString(v2010
                          ? "POREZ PO STOPI OD 10%, 22% I 23%<br>(iznos u valuti obračuna)</td>\r\n</tr>\r\n"
                          : "IZNOS POREZA<br>(iznos u valuti obračuna)</td>\r\n</tr>\r\n"),
              QString(v2010 ? "VLASTITA POTROŠNJA po stopi od 22%<br>(čl. 2,"
                            : "VLASTITA POTROŠNJA po stopi od 22% i 23%<br>(čl. 2,"),
              QString("<tr>\r\n<td style=\"font-size: 2mm; text-align: center\">POVRAT</td>\r\n"),
              QString("page-break-before: always\">\r\n<tr>\r\n<td style=\"font-weight: bold; text-align: "
                      "right\">Obrazac PDV-K</td>\r\n</tr>\r\n"),
              QString(
                  "<td class=\"br\" style=\"font-weight: bold; padding-left: 5mm; font-size: 2mm\">1. Za "
                  "ispravak pretporeza (Ukupno 1.1 + 1.2 + 1.3 + 1.4 + 1.5 + 1.6)</td>\r\n<td class=\"br\" "
                  "style=\"text-align: right; padding-right: 20mm\">1.100,40&nbsp;</td>\r\n"),
              QString(
                  "<td class=\"br\" style=\"text-align: right; padding-right: 20mm\">&nbsp;&nbsp;</td>\r\n"),
              QString("<td class=\"br\" style=\"text-align: left; padding-right: 20mm\">Početak "
                      "1.3.&nbsp;</td>\r\n"),
              QString("  <td style=\"font-size: 2mm\">KONTAKT<br>(TEL/FAK/MAIL)</td>\r\n  <td style=\"width: "
                      "45mm; border-bottom: 1px solid black\">01/234-5678</td>\r\n"),
              QString(
                  "  <tr>\r\n  <td style=\"font-size: 2mm\">POTPIS I PEČAT<br>POREZNOG OBVEZNIKA</td>\r\n"),
              QString(" </tr>\r\n</table>\r\n</body>\r\n</html>\r\n")})
            EXPECT_TRUE(s.contains(dio)) << dio.toStdString();
        f->close();
    }
}

namespace {

// A month of 2009 worked by hand for the layout 2009.03: unpaid export ('24') and the later
// exemption of export ('25') take their 22 % and 23 % apart and give their 10 % to II.1; '124'
// counts nowhere; input tax '31' with '33', and more input tax than output tax.
const Polja kDvojnoK200903 = {
    {"edtI1", "500,00"},     {"edtI21", "300,00"},     {"edtI22", "80,00"},        {"edtI23", "15,00"},
    {"edtI2", "395,00"},     {"edtI3", "70,00"},       {"edtI", "965,00"},         {"edtII1a", "100,00"},
    {"edtII1aI", "100,00"},  {"edtII1b", "10,00"},     {"edtII2a", "50,00"},       {"edtII2aI", "50,00"},
    {"edtII2b", "11,00"},    {"edtII4a", "200,00"},    {"edtII4aI", "200,00"},     {"edtII4b", "45,00"},
    {"edtII5a", "200,00"},   {"edtII5aI", "200,00"},   {"edtII5b", "45,00"},       {"edtIIa", "550,00"},
    {"edtIIaI", "550,00"},   {"edtIIb", "111,00"},     {"edtIplusII", "1.515,00"}, {"edtIII1a", "80,00"},
    {"edtIII1aI", "80,00"},  {"edtIII1b", "8,00"},     {"edtIII2a", "1.000,00"},   {"edtIII2aI", "1.000,00"},
    {"edtIII2b", "220,00"},  {"edtIII4a", "200,00"},   {"edtIII4aI", "200,00"},    {"edtIII4b", "45,00"},
    {"edtIII7a", "200,00"},  {"edtIII7aI", "200,00"},  {"edtIII7b", "46,00"},      {"edtIII8b", "4,00"},
    {"edtIIIa", "1.480,00"}, {"edtIIIaI", "1.480,00"}, {"edtIIIb", "323,00"},      {"edtIVb", "212,00"}};

} // namespace

// The oldest annual layout has rows, button, footer and rounding out of the common scheme, so it
// gets books of its own. By hand, II is 10,00 + 11,00 + 45,00 + 45,00 = 111,00 and III is 8,00 +
// 220,00 + 45,00 + 46,00 + 4,00 = 323,00.
TEST_F(ObrazacPDVStari, TheGeneralLedgersReturnOf2009HasItsOwnRowsResetsPartSevenAndPrintsWithoutAFile) {
    db().Execute("UPDATE RadneOrganizacije SET MaticniBroj = '01234567', ImeOdgovorneOsobe = 'Ana Horvat' "
                 "WHERE ID = " +
                 lit(ro));
    // One date in the middle of the year is enough, because the period's ends are tested with the
    // other layouts.
    const QDate d(2009, 6, 10);
    const auto ira = [&](const char* pozicija, const Knjizenje& stupci) {
        knjizi("IRA", d, pozicija, knjigaIRA, stupci);
    };
    const auto ura = [&](const char* pozicija, const Knjizenje& stupci) {
        knjizi("URA", d, pozicija, knjigaURA, stupci);
    };
    // Both rates of this position go together into II.4, 200,00 / 45,00. The next position does
    // the same in II.5, and only its 10 % goes to II.1.
    ira("24", {{"Osnovica22", "100"}, {"Porez22", "22"}, {"Osnovica23", "100"}, {"Porez23", "23"}});
    ira("25", {{"Osnovica22", "100"},
               {"Porez22", "22"},
               {"Osnovica23", "100"},
               {"Porez23", "23"},
               {"Osnovica10", "100"},
               {"Porez10", "10"}});
    ira("21", {{"Osnovica22", "50"}, {"Porez22", "11"}, {"NePodlijezeOporezivanju", "500"}});
    // The same export amount is booked on 124 and on 123. I.2.1 shows 300,00 and not 600,00, which
    // proves that 124 does not count.
    ira("124", {{"OslobodjenoIzvoz", "300"}});
    ira("123", {{"OslobodjenoTuzemstvo", "80"}, {"OslobodjenoOstalo", "15"}, {"OslobodjenoIzvoz", "300"}});
    ira("13", {{"VrijednostIsporuke0", "70"}});
    ura("31", {{"Osnovica10", "50"}, {"Pretporez10MSO", "5"}});
    ura("33", {{"Osnovica10", "30"}, {"Pretporez10MSO", "3"}});
    ura("32", {{"Osnovica22", "1000"}, {"Pretporez22MSO", "220"}});
    // The 22 % and 23 % parts make 200,00 / 45,00 in III.4. The 10 % part counts nowhere: III.1 is
    // 50,00 + 30,00 = 80,00 from positions 31 and 33 alone.
    ura("34", {{"Osnovica22", "100"},
               {"Pretporez22MSO", "22"},
               {"Osnovica23", "100"},
               {"Pretporez23MSO", "23"},
               {"Osnovica10", "40"},
               {"Pretporez10MSO", "4"}});
    ura("37", {{"Osnovica23", "200"}, {"Pretporez23MSO", "46"}});
    // III.8 takes the 4 at 10 % and leaves the 9 at 22 % out.
    ura("38", {{"Pretporez10MSO", "4"}, {"Pretporez22MSO", "9"}});

    auto* f = prozor("TfrmFinancijskoIspisObrazacPDVK_v200903");
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Financijsko knjigovodstvo - Obrazac PDV-K (v.2009.03)"));
    EXPECT_EQ(f->edtMB->text(), "01234567");
    EXPECT_EQ(f->edtSastavio->text(), "Ana Horvat");
    // No e-filing, no second fill button, no totals button, no telephone or representative.
    EXPECT_EQ(f->findChild<QGroupBox*>("gbEPorezna"), nullptr);
    // These pointers are null in this window, so shared code has to test them before use; btnOk is
    // the one button that fills.
    EXPECT_EQ(f->Button1, nullptr);
    EXPECT_EQ(f->btnPreracunaj, nullptr);
    EXPECT_EQ(f->findChild<QLineEdit*>("edtTelefon"), nullptr);
    EXPECT_EQ(f->findChild<QLineEdit*>("edtI24"), nullptr);
    ASSERT_NE(f->btnOk, nullptr);

    godina(f, 2009);
    // Set before the fill, so that the zeros checked afterwards can only come from the fill.
    for (const char* vii : {"edt71", "edt711", "edt717", "edt73"})
        f->Polje(vii)->setText("100");
    f->btnOk->click();
    provjeri(f, kDvojnoK200903, "2009.03");
    for (const char* vii :
         {"edt71", "edt711", "edt712", "edt713", "edt714", "edt715", "edt716", "edt717", "edt72", "edt73"})
        EXPECT_EQ(f->Polje(vii)->text(), "0,00") << vii;

    // Typing changes no total until an edit is left; leaving V recomputes them, IV keeps no sign.
    aktiviraj(f);
    f->Polje("edtII1b")->setText("20,00");
    EXPECT_EQ(f->Polje("edtIIb")->text(), "111,00");
    upisiIIzadi(f, "edtVb");
    EXPECT_EQ(f->Polje("edtIIb")->text(), "121,00");
    // 121,00 - 323,00 is -202,00, shown without its sign, where the later layouts show a minus.
    EXPECT_EQ(f->Polje("edtIVb")->text(), "202,00");
    // The old amount is back but the totals still hold the sums with 20,00. The print has to
    // recompute them, and IV at 212,00 after it shows that it does.
    f->Polje("edtII1b")->setText("10,00");
    f->Polje("edt715")->setText("");

    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(f->Polje("edtIVb")->text(), "212,00");
    const QString s = stranica();
    // Looks for a cell indented by exactly one blank. The taxpayer's cell below starts with two
    // and does not match, so both checks can hold together.
    EXPECT_FALSE(s.contains("<tr>\r\n <")) << "an indented cell";
    for (
        const QString& dio :
        {QString("<title>Financijsko knjigovodstvo - Obrazac PDV-K</title>"),
         QString("style=\"width: 100%; border: 0px\">\r\n<tr>\r\n<td style=\"font-weight: bold; text-align: "
                 "right\">Obrazac PDV-K</td>\r\n</tr>\r\n"),
         QString("<tr>\r\n  <td class=\"br\" colspan=\"2\" rowspan=\"2\">Trgovina Lipa &amp; Hrast "
                 "d.o.o.<br>Ilica<br>Zagreb<br></td>\r\n"),
         QString("<td class=\"br\" style=\"font-weight: bold; text-align: center\">MB ILI JMBG</td>\r\n"),
         QString(
             "<td class=\"r\" style=\"text-align: center\">01234567&nbsp;</td>\r\n<td style=\"text-align: "
             "center\">OD <b>1.1</b> DO <b>31.12</b> GOD. <b>2009</b></td>\r\n"),
         QString("POREZ PO STOPI OD 10%, 22% I 23%<br>(iznos u valuti obračuna)</td>\r\n"),
         QString(
             "<b>5.</b> NAKNADNO OSLOBOĐENJE IZVOZA U OKVIRU OSOBNOG PUTNIČKOG PROMETA<br>(čl. 21. st. 3. "
             "Zakona)</td>\r\n<td class=\"br\" style=\"text-align: right; padding-right: 20mm\">200,00</td>"),
         QString("<td class=\"b\" style=\"text-align: right; padding-right: 20mm\">212,00</td>"),
         QString("</table>\r\n<div>&nbsp;</div>\r\n<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: "
                 "100%; border: 0px; page-break-before: always\">"),
         QString("1.7. Prodaja ostale dugotrajne imovine</td>\r\n<td class=\"br\" style=\"text-align: right; "
                 "padding-right: 20mm\">&nbsp;</td>\r\n"),
         QString("<div><br><br><br></div>"),
         QString("<td style=\"width: 45mm; border-bottom: 1px solid black; font-size: 2mm\">Ana "
                 "Horvat&nbsp;</td>\r\n<td style=\"width: 15mm\">&nbsp;</td>\r\n<td style=\"font-size: "
                 "2mm\">NADNEVAK PRIMITKA</td>\r\n"),
         QString("<tr>\r\n<td style=\"font-size: 5mm\">&nbsp;</td>\r\n</tr>\r\n"),
         QString("POREZNE UPRAVE</td>\r\n<td style=\"width: 45mm; border-bottom: 1px solid "
                 "black\">&nbsp;</td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n")})
        EXPECT_TRUE(s.contains(dio)) << dio.toStdString();
    // This layout has no telephone, so the contact line must be missing from the footer.
    EXPECT_FALSE(s.contains("KONTAKT"));
    // An empty cell holds one hard blank here, whereas the annual pages of 2010.01 and 2013.01 are
    // expected to hold two.
    EXPECT_FALSE(s.contains("&nbsp;&nbsp;</td>"));
}

// The first print writes a file, the second breaks off before writing. The name and the copy
// button must still stand for the first file, or the user could no longer copy it. One annual and
// two monthly windows go through it.
TEST_F(ObrazacPDVStari, APrintEndedByAnImpossiblePeriodLeavesTheFileNameSoTheWrittenFileIsCopied) {
    const struct {
        const char* klasa;
        // Chooses how the period is filled in: the whole year or March.
        bool godisnji;
        const char* datoteka;
    } slucajevi[] = {
        {"TfrmFinancijskoIspisObrazacPDVK_v201301", true, "ObrazacPDVK.xml"},
        {"TfrmFinancijskoIspisObrazacPDV_v201301", false, "ObrazacPDV.xml"},
        {"TfrmObrtniciIspisObrazacPDV_v201203", false, "ObrazacPDV.xml"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.klasa);
        auto* f = prozor(c.klasa);
        if (c.godisnji)
            godina(f, 2013);
        else
            razdoblje(f, kOzujak2013);
        f->Button1->click();
        f->cbFormirajXmlDatoteku->click();
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
            << dialogs.lastText().toStdString();
        // The 32nd day: the next print ends with the conversion error before its file is written.
        f->edtDoDana->setText("32");
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        // The one message must not be about the file, neither written nor failed, because the
        // print ended before that step.
        EXPECT_FALSE(dialogs.lastText().startsWith("XML datoteka")) << dialogs.lastText().toStdString();
        EXPECT_EQ(f->NazivXmlDatoteke(), c.datoteka);
        // "Kopiraj datoteku" still copies the file of the last print that wrote one.
        const QString cilj = program.filePath(QString::fromLatin1(c.klasa) + ".xml");
        // A target of its own for each class, so a copy left by an earlier round cannot stand in
        // for this one.
        dialogs.clear();
        dialogs.onDialog([&](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(cilj);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(f->btnKopirajDatoteku->isEnabled());
        f->btnKopirajDatoteku->click();
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Datoteka je uspješno kopirana!"));
        QFile izvor(f->PutanjaDoXmlDatoteke() + c.datoteka), kopija(cilj);
        ASSERT_TRUE(izvor.open(QIODevice::ReadOnly));
        ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
        EXPECT_EQ(kopija.readAll(), izvor.readAll());
        f->close();
    }
}

// The same text must mean the same number in the totals and on the page. "1.250" is the telling
// case: read with the dot as decimal mark it would be one and a quarter.
TEST_F(ObrazacPDVStari, ThePagePrintsTypedAmountsAsTheTotalsAndTheFileReadThem) {
    // Worked by hand: a "." groups thousands, "," marks the decimals, so 1.250 is 1.250,00,
    // 1.234,5 is 1.234,50 and 12.5 is 125,00; I.2 = 1.234,50 + 125,00 = 1.359,50 and
    // I = I + II = 1.250,00 + 1.359,50 = 2.609,50.
    auto* f = prozor("TfrmFinancijskoIspisObrazacPDV_v201301");
    f->Polje("edtI1")->setText("1.250");
    f->Polje("edtI21")->setText("1.234,5");
    f->Polje("edtI22")->setText("12.5");
    dialogs.clear();
    f->btnPrikazi->click();
    // The general ledger's window was never filled, and still there is no warning about the period
    // as in the craftsmen's windows.
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(f->Polje("edtI")->text(), "2.609,50");
    const QString celija = "<td class=\"br\" style=\"text-align: right; padding-right: 20mm\">%1</td>";
    QString s = stranica();
    for (const char* iznos : {"1.250,00", "1.234,50", "125,00", "1.359,50", "2.609,50"})
        EXPECT_TRUE(s.contains(celija.arg(QLatin1String(iznos)))) << iznos;
    EXPECT_FALSE(s.contains("1.250,50"));

    // Part VII of the annual return: 1.250 typed in VII.1.1 prints 1.250,00, as its total 1
    // and the total of part VII (1 + 2 + 3 + 4 + 5) do.
    auto* k = prozor("TfrmFinancijskoIspisObrazacPDVK_v201301");
    k->Polje("edt711")->setText("1.250");
    dialogs.clear();
    k->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(k->Polje("edt71")->text(), "1.250,00");
    s = stranica();
    // Three cells: VII.1.1, its total 1 and the total of part VII. They are equal because nothing
    // else was typed, and the count fails if one of them prints the number differently.
    EXPECT_EQ(s.count(celija.arg("1.250,00&nbsp;")), 3);

    // A text that is no amount stops the page with the conversion error, named in Croatian.
    f->Polje("edtI23")->setText("12a");
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().contains(
        QString::fromUtf8("Iznos \"12a\" nije broj: ispravite ga pa ponovno pritisnite \"Prikaži\".")))
        << dialogs.lastText().toStdString();
}

// The blanks are booked after one code and before the other, so both ends of the text are tested.
// The double-entry returns must read such a position like the bare code.
TEST_F(ObrazacPDVStari, AnAccountsPositionWithBlanksAroundItCountsAsThatPosition) {
    // Worked by hand for March 2013: the issued invoice of 1.000,00 + 250,00 at 25 % on an
    // account "21 " is II.3 (base from tax 250,00 / 25 % = 1.000,00), the received one of
    // 400,00 + 100,00 on " 31" is III.3; IV = 250,00 - 100,00 = 150,00.
    const QDate d = kOzujak2013.addDays(4);
    // kontoPozicije keeps the text untouched, so the account really has the blank in the database,
    // and the reading of the return has to deal with it.
    knjizi("IRA", d, "21 ", knjigaIRA, {{"Osnovica25", "1000"}, {"Porez25", "250"}});
    knjizi("URA", d, " 31", knjigaURA, {{"Osnovica25", "400"}, {"Pretporez25MSO", "100"}});
    auto* f = prozor("TfrmFinancijskoIspisObrazacPDV_v201301");
    razdoblje(f, kOzujak2013);
    f->Button1->click();
    // The amounts not listed must be zero, so the two rows may not appear in another place either.
    provjeri(f,
             {{"edtII3a", "1.000,00"},
              {"edtII3aI", "1.000,00"},
              {"edtII3b", "250,00"},
              {"edtIIa", "1.000,00"},
              {"edtIIaI", "1.000,00"},
              {"edtIIb", "250,00"},
              {"edtIplusII", "1.000,00"},
              {"edtIII3a", "400,00"},
              {"edtIII3aI", "400,00"},
              {"edtIII3b", "100,00"},
              {"edtIIIa", "400,00"},
              {"edtIIIaI", "400,00"},
              {"edtIIIb", "100,00"},
              {"edtIVb", "150,00"}},
             "positions with blanks");
}
