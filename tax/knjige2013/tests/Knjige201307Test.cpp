// The VAT invoice books of layout 2013.07 as the bookkeeper prints them through their forms,
// against tables worked by hand: the non-profit received-invoice book of a month with its
// ObrazacURA file (schema 1.0) equal to a hand-written file; the craftsmen's received-invoice
// book paid through the book of receipts and expenses; the non-profit issued-invoice book paid
// and unpaid with its numbering; the craftsmen's issued-invoice book with a recognised and an
// unrecognised payment, a daily turnover and the paid carry-over of the year.
#include "tax/ura/tests/KnjigaURAFixture.h"

#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "platform/ado/TADOQuery.h"
#include "tax/knjige2013/Knjige_v201307.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/SlikeProzora.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QXmlStreamReader>

using namespace uratest;
using namespace tax::knjige2013;

namespace {

QList<QStringList> redoviSIznosima(const QString& html, const QString& tekst) {
    static const QRegularExpression celija(">(-?[0-9.]+,[0-9]{2})</td>");
    QList<QStringList> r;
    for (const QString& redak : html.split("\r\n"))
        if (redak.contains(tekst)) {
            QStringList c;
            for (auto m = celija.globalMatch(redak); m.hasNext();)
                c << m.next().captured(1);
            r << c;
        }
    return r;
}

QStringList jedan(const QString& html, const QString& tekst) {
    const QList<QStringList> r = redoviSIznosima(html, tekst);
    return r.size() == 1 ? r.front() : QStringList{QString::number(r.size()) + " redaka"};
}

class Knjige201307 : public KnjigaURA {
protected:
    static QString opis(const char* naziv) {
        const QString id =
            tekst(QStringLiteral("SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = '%1'").arg(naziv));
        return id.isEmpty()
                   ? novi(QStringLiteral("INSERT INTO OpisiPoreznihKnjiga (Naziv) VALUES ('%1')").arg(naziv))
                   : id;
    }

    static void SetUpTestSuite() {
        KnjigaURA::SetUpTestSuite();
        if (!testsupport::haveTestCluster())
            return;
        // The shipped book of issued invoices on the I-RA form and the daily turnover's book.
        iraNP() = isporuceni("PorezneKnjige", "Naziv = 'Knjiga izlaznih računa'");
        bla() = isporuceni("PorezneKnjige", "Naziv = 'Knjiga dnevnih prometa'");
    }
    static QString& iraNP() {
        static QString s;
        return s;
    }
    static QString& bla() {
        static QString s;
        return s;
    }

    QString partnerTocno(const QString& naziv, const QString& drzavaID, const QString& oib) {
        db().Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 = '" + naziv + "'");
        return novi(
            "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, DrzavaID, PorezniBroj, Mjesto, Adresa) "
            "VALUES ('" +
            naziv + "', 0, " + lit(drzavaID) + ", '" + oib + "', 'Split', 'Riva 1')");
    }

    QString zaglavlje(const QDate& datum) {
        return novi("INSERT INTO " + knjigovodstvo +
                    "Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, Broj) VALUES (" +
                    lit(ro) + ", " + lit(suite().dokumenti[knjigovodstvo]) + ", '" +
                    datum.toString(Qt::ISODate) + "', " + QString::number(datum.year()) + ", " +
                    QString::number(++broj) + ")");
    }

    // An issued invoice posted on the date in the book; its item.
    QString izlazni(const QDate& datum, const QString& knjigaID, const QString& partnerID,
                    const QString& opis, const Iznosi& iznosi) {
        const QString s = novi("INSERT INTO " + knjigovodstvo +
                               "Stavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, Opis) VALUES (" +
                               lit(zaglavlje(datum)) + ", 1, " + lit(partnerID) + ", '" + opis + "')");
        QStringList imena{"StavkaID", "KnjigaID", "BrojIzlaznogRacuna", "DatumDokumenta", "DatumValute"};
        QStringList vrijednosti{lit(s), lit(knjigaID), "'" + opis + "'",
                                "'" + datum.toString(Qt::ISODate) + "'",
                                "'" + datum.addDays(15).toString(Qt::ISODate) + "'"};
        for (auto i = iznosi.cbegin(); i != iznosi.cend(); ++i) {
            imena << i.key();
            vrijednosti << i.value();
        }
        db().Execute("INSERT INTO " + knjigovodstvo + "IRA (" + imena.join(", ") + ") VALUES (" +
                     vrijednosti.join(", ") + ")");
        return s;
    }

    // A collection of an issued invoice: its item's credit is the amount; in the craftsmen's
    // books it is entered in the tax book given.
    void uplata(const QDate& datum, const QString& racun, const QString& iznos,
                const QString& knjigaPoreza = {}) {
        const QString s =
            novi("INSERT INTO " + knjigovodstvo + "Stavke (ZaglavljeID, RedniBroj, Potrazni) VALUES (" +
                 lit(zaglavlje(datum)) + ", 1, " + iznos + ")");
        if (!knjigaPoreza.isEmpty())
            db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(s) + ", " +
                         lit(knjigaPoreza) + ")");
        db().Execute("INSERT INTO " + knjigovodstvo +
                     "Veze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" + lit(racun) + ", " +
                     lit(s) + ", " + iznos + ", 0, 1)");
    }

    QString rbrIRA(const QString& stavka) {
        return tekst("SELECT coalesce(RbrKnjigeIRA::text, 'NULL') FROM " + knjigovodstvo +
                     "IRA WHERE StavkaID = " + lit(stavka));
    }
};

} // namespace

TEST_F(Knjige201307, NeprofitnaKnjigaUlaznihIObrazacURAVerzije10) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString p = partnerTocno("Dobavljač 2013", s.hr, "69435151530");
    racun({2026, 3, 10}, s.uraHR, p, "N-1",
          {{"Osnovica0", "40"},
           {"Osnovica25", "100"},
           {"Pretporez25MSO", "20"},
           {"Pretporez25NMSO", "5"},
           {"UkupniIznos", "165"}});
    racun({2026, 3, 20}, s.uraHR, p, "N-2",
          {{"Osnovica10", "50"}, {"Pretporez10MSO", "5"}, {"UkupniIznos", "55"}});
    auto* f = forma<TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307>({2026, 3, 1}, {2026, 3, 31});
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo - Knjiga ulaznih računa (v.2013.07)");
    EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacURANeprofitno");
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
        << dialogs.lastText().toStdString();
    // Not taxable, 10 %, 25 %, total, input VAT, then 10 % and 25 % deductible and not; the
    // layout has no 0 % column (N-1's 40 stays only in its total 165).
    //   10 %: 50 | 25 %: 100 | total 165 + 55 = 220 | input VAT 20 + 5 + 5 = 30 | 5, 0 | 20, 5
    const QStringList mjesec{"0,00", "50,00", "100,00", "220,00", "30,00", "5,00", "0,00", "20,00", "5,00"};
    const QString html = stranica();
    EXPECT_EQ(jedan(html, ">U periodu:</td>"), mjesec);
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), mjesec);

    const QByteArray xml = procitaj(f->XmlDatoteka);
    ASSERT_TRUE(xml.startsWith("\xEF\xBB\xBF"));
    QString t = QString::fromUtf8(xml.mid(3));
    t.replace(QRegularExpression(">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</meta:Datum>"),
              ">2026-04-01T10:00:00</meta:Datum>");
    t.replace(QRegularExpression(">[0-9a-f-]{36}</meta:Identifikator>"),
              ">00000000-0000-0000-0000-000000000000</meta:Identifikator>");
    const QByteArray ocekivano =
        procitaj(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/tax/knjige2013/tests/data/ObrazacURA-v1-0.xml");
    ASSERT_TRUE(ocekivano.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(t.toStdString(), QString::fromUtf8(ocekivano.mid(3)).toStdString());

    // A month without invoices: the file without rows and the hint of this book.
    f->dtpOdDatuma->SetDate(QDate(2026, 4, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 4, 30));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(),
              "XML datoteka je formirana ali ne postoje podaci o računima.\r\nProvjerite da li "
              "je uključen Obračun prema naplaćenim naknadama.\r\n[Poslovni subjekti -> "
              "Pravnost i PDV]\r\nLokacija: " +
                  f->XmlDatoteka + testsupport::napomenaBezSheme("ObrazacURA 1.0"));
}

// The 2013.07 file has no 0 % base: an invoice of a 0 % base alone (80,00, no input VAT) gives
// it no row, nor has the book a 0 % column; the invoice of 25 % (100 + 25) is the file's one row.
//   "U periodu:": not taxable 0 | 25 %: 100 | total 80 + 125 = 205 | input VAT 25 | 25, 0
TEST_F(Knjige201307, RacunSamoSOsnovicom0NijeRedakObrascaURAVerzije10) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString p = partnerTocno("Dobavljač nulte stope", s.hr, "69435151530");
    racun({2026, 3, 5}, s.uraHR, p, "N-0", {{"Osnovica0", "80"}, {"UkupniIznos", "80"}});
    racun({2026, 3, 6}, s.uraHR, p, "N-3",
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    auto* f = forma<TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307>({2026, 3, 1}, {2026, 3, 31});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_FALSE(html.contains(">0%</th>"));
    EXPECT_EQ(jedan(html, ">U periodu:</td>"),
              QStringList({"0,00", "100,00", "205,00", "25,00", "25,00", "0,00"}));
    const QString xml = QString::fromUtf8(procitaj(f->XmlDatoteka));
    EXPECT_EQ(xml.count("<R>"), 1) << dialogs.lastText().toStdString();
    EXPECT_TRUE(xml.contains("<R2>N-3</R2>"));
    EXPECT_FALSE(xml.contains("<R2>N-0</R2>"));
}

TEST_F(Knjige201307, KnjigaUlaznihObrtnikaPlacenaKrozKPI) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString p = partner("Dobavljač", s.hr, "69435151530");
    const QString a = racun({2026, 5, 4}, s.uraHR, p, "O-1",
                            {{"Osnovica25", "200"}, {"Pretporez25MSO", "50"}, {"UkupniIznos", "250"}});
    placanje({2026, 5, 20}, a, "100", 1, s.kpi);
    auto* f = forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga ulaznih računa (v.2013.07)");
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "48");
    EXPECT_TRUE(f->rbPlaceni->isChecked());
    f->btnPrikazi->click();
    const QString html = stranica();
    // 100 of 250 paid: 0.4 of every column.
    const QStringList placeno = jedan(html, ">PLAĆENO:</td>");
    EXPECT_TRUE(placeno.contains("80,00") && placeno.contains("20,00") && placeno.contains("100,00"))
        << placeno.join(' ').toStdString();
}

// The craftsmen's 2013.07 received-invoice book counts an R2 supplier's book among its regular
// books (only EU and TPPO books stay out): its invoice takes the next number of the year and its
// earlier payment enters the paid carry-over; the 2023.01 book leaves the R2 book out of both.
TEST_F(Knjige201307, KnjigaR2DobavljacaUKnjiziUlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString r2 = isporuceni("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa - R2 dobavljači'");
    const QString p = partner("Dobavljač R2", s.hr, "69435151530");
    const QString redovni = racun({2026, 4, 2}, s.uraHR, p, "R-1",
                                  {{"Osnovica25", "40"}, {"Pretporez25MSO", "10"}, {"UkupniIznos", "50"}});
    const QString naR2 = racun({2026, 4, 10}, r2, p, "R2-1",
                               {{"Osnovica25", "200"}, {"Pretporez25MSO", "50"}, {"UkupniIznos", "250"}});
    // 100 of 250 paid in April through the book of receipts and expenses: 0.4 of each column.
    placanje({2026, 4, 20}, naR2, "100", 1, s.kpi);
    const auto rbrObrtnici = [&](const QString& stavka) {
        return tekst("SELECT coalesce(RbrKnjigeURA::text, 'NULL') FROM ObrtniciURA WHERE StavkaID = " +
                     lit(stavka));
    };

    // The file (and so the numbering) asks for "Plaćeni", the form's default.
    auto* f = forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>({2026, 1, 1}, {2026, 4, 30});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(rbrObrtnici(redovni), "1") << dialogs.lastText().toStdString();
    EXPECT_EQ(rbrObrtnici(naR2), "2");

    f->cbFormirajXmlDatoteku->click();
    f->dtpOdDatuma->SetDate(QDate(2026, 5, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 5, 31));
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QStringList donos = jedan(stranica(), ">DONOS PLAĆENI</td>");
    EXPECT_TRUE(donos.contains("80,00") && donos.contains("20,00") && donos.contains("100,00"))
        << donos.join(' ').toStdString();

    auto* novija = forma<tax::ura::TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>({2026, 5, 1}, {2026, 5, 31});
    novija->rbPlaceni->click();
    novija->btnPrikazi->click();
    const QStringList bezR2 = jedan(stranica(), ">DONOS PLAĆENI</td>");
    EXPECT_FALSE(bezR2.isEmpty());
    EXPECT_FALSE(bezR2.contains("100,00") || bezR2.contains("80,00")) << bezR2.join(' ').toStdString();
}

// The R2 supplier's invoice that the 2013.07 craftsmen's book numbers is also a row of that book
// and of its file. A craftsman on cash-basis VAT, April, "Plaćeni": R-1 (25 %: 40 + 10 = 50) and
// R2-1 (200 + 50 = 250), each paid in full in April through the book of receipts and expenses.
//   cells: not taxable, base 25 %, total, input tax, 25 % deductible, 25 % not deductible
//   "U periodu:" = "Ukupno:" = "Plaćeno u periodu:" = 0 | 40 + 200 = 240 | 50 + 250 = 300 | 10 + 50 = 60 | 60
//   | 0 file: two rows; R2-1's base 25 % 200.00, total 250.00, input tax 50.00.
TEST_F(Knjige201307, RacunR2DobavljacaURedovimaIDatoteciKnjigeUlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString r2 = isporuceni("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa - R2 dobavljači'");
    const QString p = partner("Dobavljač R2", s.hr, "69435151530");
    const QString r1 = racun({2026, 4, 2}, s.uraHR, p, "R-1",
                             {{"Osnovica25", "40"}, {"Pretporez25MSO", "10"}, {"UkupniIznos", "50"}});
    const QString naR2 = racun({2026, 4, 10}, r2, p, "R2-1",
                               {{"Osnovica25", "200"}, {"Pretporez25MSO", "50"}, {"UkupniIznos", "250"}});
    placanje({2026, 4, 20}, r1, "50", 1, s.kpi);
    placanje({2026, 4, 21}, naR2, "250", 1, s.kpi);

    auto* f = forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>({2026, 4, 1}, {2026, 4, 30});
    ASSERT_TRUE(f->rbPlaceni->isChecked());
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    const QString html = stranica();
    const QStringList april{"0,00", "240,00", "300,00", "60,00", "60,00", "0,00"};
    EXPECT_EQ(jedan(html, ">U periodu:</td>"), april) << dialogs.lastText().toStdString();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"), april);
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), april);

    QXmlStreamReader xml(procitaj(f->XmlDatoteka));
    QList<QMap<QString, QString>> racuni;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("R"))
                racuni << QMap<QString, QString>{};
            else if (!racuni.isEmpty() && xml.name().startsWith(QLatin1String("R")))
                racuni.last()[xml.name().toString()] = xml.readElementText();
        }
    ASSERT_EQ(racuni.size(), 2) << dialogs.lastText().toStdString();
    const auto redakR2 = std::find_if(racuni.cbegin(), racuni.cend(), [](const QMap<QString, QString>& r) {
        return r.value("R2") == "R2-1";
    });
    ASSERT_NE(redakR2, racuni.cend());
    EXPECT_EQ(redakR2->value("R10"), "200.00");
    EXPECT_EQ(redakR2->value("R11"), "250.00");
    EXPECT_EQ(redakR2->value("R12"), "50.00");
}

// The craftsmen's 2013.07 received-invoice form: "P" gives 1 January of the previous year to
// today's day and month of it (today 2.1.2027: 1.1.2026 to 2.1.2026); "Svi" and "Plaćeni" keep the
// chosen due-date option.
TEST_F(Knjige201307, GumbPIKriterijKnjigeUlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    auto* f = forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>({2026, 4, 1}, {2026, 4, 30});
    const QDate danas = QDate::currentDate();
    f->btnDatumProslaGodina->click();
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(danas.year() - 1, 1, 1));
    // (29 February has no day of the previous year: what it gives is not fixed.)
    if (const QDate dan(danas.year() - 1, danas.month(), danas.day()); dan.isValid())
        EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), dan);
    f->rbNeplaceniDoDatuma->click();
    EXPECT_TRUE(f->rbNeplaceni->isChecked());
    f->rbSvi->click();
    EXPECT_TRUE(f->rbNeplaceniDoDatuma->isChecked());
    f->rbPlaceni->click();
    EXPECT_TRUE(f->rbNeplaceniDoDatuma->isChecked());
}

// The craftsmen's 2013.07 file always asks for "Plaćeni" under its own heading, also outside
// cash-basis VAT; "Plaćeni" passes without a notice.
TEST_F(Knjige201307, DatotekaKnjigeUlaznihObrtnikaTraziPlacene) {
    knjigovodstvo = "Obrtnici";
    auto* f = forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>({2026, 4, 1}, {2026, 4, 30});
    f->cbFormirajXmlDatoteku->click();
    f->rbSvi->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Kada je izabrano formiranje XML datoteke\r\nmoraju biti izabrane ove "
                                  "opcije:\r\n\r\n- u sekciji Kriterij mora biti označeno Plaćeni\r\n");
    f->rbPlaceni->click();
    dialogs.clear();
    f->btnPrikazi->click();
    for (const auto& d : dialogs.shown())
        EXPECT_FALSE(d.text.startsWith("Kada je izabrano") || d.text.startsWith("Formira se"))
            << d.text.toStdString();
}

// With the SQL-text switch on (a click on the bottom panel's free area), the craftsmen's paid
// print copies the carry-over's statement and names it by its payment links' read.
TEST_F(Knjige201307, PrekidacSqlTekstaImenujeDonosPlacenihKnjigeUlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString a = racun({2026, 4, 4}, s.uraHR, partner("Dobavljač", s.hr, "69435151530"), "O-1",
                            {{"Osnovica25", "200"}, {"Pretporez25MSO", "50"}, {"UkupniIznos", "250"}});
    placanje({2026, 4, 20}, a, "100", 1, s.kpi);
    auto* f = forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    const QPoint tocka(2, 2);
    QMouseEvent klik(QEvent::MouseButtonPress, tocka, f->pnlBottom->mapToGlobal(tocka), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->pnlBottom, &klik);
    ASSERT_TRUE(f->sqlTextPrikazi);
    f->rbPlaceni->click();
    dialogs.clear();
    f->btnPrikazi->click();
    QStringList poruke;
    for (const auto& d : dialogs.shown())
        poruke << d.text;
    EXPECT_TRUE(poruke.contains("SQL.Text je u Clipboardu (qDonosPlaceniKPI)..."))
        << poruke.join('|').toStdString();
    EXPECT_FALSE(poruke.contains("SQL.Text je u Clipboardu (DONOS PLAĆENI STAVKE)..."));
    // The 2013 book names its column check and its rows in its own words, the column check first.
    const qsizetype kolone = poruke.indexOf("SQL.Text je u Clipboardu (provjera kolona)...");
    const qsizetype stavke = poruke.indexOf("SQL.Text je u Clipboardu (STAVKE)...");
    EXPECT_GE(kolone, 0) << poruke.join('|').toStdString();
    EXPECT_GT(stavke, kolone);
    EXPECT_FALSE(poruke.contains("SQL.Text je u Clipboardu (DOHVAT STAVKI)..."));
}

TEST_F(Knjige201307, NeprofitnaKnjigaIzlaznihPlacenaNeplacenaINumeriranje) {
    knjigovodstvo = "Neprofitno";
    const PodaciSuite& s = suite();
    const QString k = partner("Kupac", s.hr, "69435151530");
    const QString a = izlazni({2026, 4, 10}, iraNP(), k, "A-1",
                              {{"Osnovica25", "100"}, {"Porez25", "25"}, {"UkupanIznos", "125"}});
    uplata({2026, 4, 20}, a, "125");
    const QString b = izlazni({2026, 5, 5}, iraNP(), k, "B-1",
                              {{"Osnovica25", "200"}, {"Porez25", "50"}, {"UkupanIznos", "250"}});
    uplata({2026, 5, 20}, b, "100");
    const QString c =
        izlazni({2026, 5, 12}, iraNP(), k, "C-1", {{"OslobodjenoIzvoz", "80"}, {"UkupanIznos", "80"}});

    auto* f = forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2013.07)");
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "24");
    EXPECT_TRUE(f->rbPlaceni->isChecked());
    testsupport::SlikaProzora(*f, QStringLiteral("knjiga-ira-v201307-neprofitno.png"), QSize(800, 600));
    f->btnPrikazi->click();
    QString html = stranica();
    EXPECT_TRUE(html.contains(">OSLOBOĐENO</th>") && html.contains(">Izvoz</th>") &&
                html.contains(">25%</th>"));
    EXPECT_FALSE(html.contains(">Tuzemstvo</th>") || html.contains(">5%</th>"));
    // Total, not taxable, export, 0 % value, 25 % base and VAT.
    const QList<std::pair<const char*, QStringList>> ocekivano = {
        {">DONOS</td>", {"125,00", "0,00", "0,00", "0,00", "100,00", "25,00"}},
        {">DONOS PLAĆENI</td>", {"125,00", "0,00", "0,00", "0,00", "100,00", "25,00"}},
        {">PLAĆENO:</td>", {"100,00", "0,00", "0,00", "0,00", "80,00", "20,00"}},
        {">U periodu:</td>", {"330,00", "0,00", "80,00", "0,00", "200,00", "50,00"}},
        {">Plaćeno u periodu:</td>", {"100,00", "0,00", "0,00", "0,00", "80,00", "20,00"}},
        {">Ukupno:</td>", {"455,00", "0,00", "80,00", "0,00", "300,00", "75,00"}},
        {">Ukupno plaćeno:</td>", {"225,00", "0,00", "0,00", "0,00", "180,00", "45,00"}}};
    for (const auto& [oznaka, iznosi] : ocekivano)
        EXPECT_EQ(jedan(html, oznaka), iznosi) << oznaka;

    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    html = stranica();
    EXPECT_TRUE(html.contains("C-1<br>")) << html.toStdString();
    EXPECT_FALSE(html.contains("B-1<br>"));
    // The partners with five unpaid invoices or more: none; with one: the buyer and his subtotal.
    f->cbNeplaceniDodatno->click();
    EXPECT_TRUE(f->rbNeplaceniDodatnoBrojNeplacenih->isChecked());
    f->btnPrikazi->click();
    EXPECT_FALSE(stranica().contains("C-1<br>"));
    f->edtBrojNeplacenih->setText("1");
    f->btnPrikazi->click();
    html = stranica();
    EXPECT_TRUE(html.contains("C-1<br>"));
    EXPECT_EQ(redoviSIznosima(html, "colspan=\"5\" style=\"text-align: left\">Kupac").value(0),
              QStringList({"80,00", "0,00", "80,00", "0,00", "0,00", "0,00"}));
    f->cbNeplaceniDodatno->click();

    // The numbering: refused while April is unnumbered, then the year from 1 January.
    f->rbSvi->click();
    f->cbGenerirajRedneBrojeve->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(
        dialogs.lastText(),
        "Zbog ispravnog iniciranja Rbr. Knjige IRA\r\nprvo izaberite period od 1.1.2026. do 01.05.2026.");
    EXPECT_EQ(rbrIRA(b), "NULL");
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->btnPrikazi->click();
    EXPECT_EQ(QStringList({rbrIRA(a), rbrIRA(b), rbrIRA(c)}), QStringList({"1", "2", "3"}));
}

// A reader who may only open the non-profit ledger asks for the I-RA numbering: refused in words
// naming who may number (no database error), nothing numbered, and no book printed.
TEST_F(Knjige201307, CitateljBezPravaIzmjeneNeNumeriraKnjiguIzlaznih) {
    knjigovodstvo = "Neprofitno";
    const QString a = izlazni({2026, 1, 10}, iraNP(), partner("Kupac", suite().hr, "69435151530"), "A-1",
                              {{"Osnovica25", "100"}, {"Porez25", "25"}, {"UkupanIznos", "125"}});
    const QString citatelj = "welmo_test_ira_citatelj_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(citatelj, "Lozinka.1");
    testsupport::dajPravoModulaKorisniku(citatelj, "Neprofitno knjigovodstvo", "Pristup");
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(citatelj, "Lozinka.1");
    framework::shellHooks().connMain = veza.get();
    framework::izvjestaj::reportEnvironment().connection = veza.get();
    auto* f = forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>({2026, 1, 1}, {2026, 1, 31});
    f->rbSvi->click();
    f->cbGenerirajRedneBrojeve->click();
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "Redne brojeve Knjige IRA za Obrazac IRA može dodijeliti samo korisnik s "
                                  "pravom izmjene modula Neprofitno knjigovodstvo.\r\nKnjigu s rednim "
                                  "brojevima može ispisati samo takav korisnik.");
    EXPECT_EQ(rbrIRA(a), "NULL");
    EXPECT_EQ(stranica(), "");
    framework::shellHooks().connMain = &korisnik;
    framework::izvjestaj::reportEnvironment().connection = &korisnik;
}

TEST_F(Knjige201307, KnjigaIzlaznihObrtnikaPriznatoNepriznatoDnevniPromet) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", s.hr, "69435151530");
    const QString a = izlazni({2026, 4, 10}, ira, k, "A-1",
                              {{"Osnovica25", "100"}, {"Porez25", "25"}, {"UkupanIznos", "125"}});
    uplata({2026, 4, 20}, a, "50", s.kpi);
    // An invoice of March paid in May: its row and payment are in May's book, its amounts in "DONOS".
    const QString m =
        izlazni({2026, 3, 2}, ira, k, "M-1", {{"Osnovica25", "8"}, {"Porez25", "2"}, {"UkupanIznos", "10"}});
    uplata({2026, 5, 3}, m, "10", s.kpi);
    const QString b = izlazni({2026, 5, 5}, ira, k, "B-1",
                              {{"Osnovica25", "200"}, {"Porez25", "50"}, {"UkupanIznos", "250"}});
    uplata({2026, 5, 15}, b, "125", s.kpi);
    uplata({2026, 5, 25}, b, "25", s.tem);
    izlazni({2026, 5, 31}, bla(), k, "D-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});

    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga izlaznih računa (v.2013.07)");
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "41");
    EXPECT_FALSE(f->cbIspisKolonaPorezNaPotrosnju->isChecked());
    f->pcMain->setCurrentWidget(f->tsOstalo);
    testsupport::SlikaProzora(*f, QStringLiteral("knjiga-ira-v201307-obrtnici-ostalo.png"), QSize(800, 600));
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    const QList<std::pair<const char*, QStringList>> ocekivano = {
        {">DONOS</td>", {"135,00", "0,00", "0,00", "108,00", "27,00"}},
        {">DONOS PLAĆENI</td>", {"50,00", "0,00", "0,00", "40,00", "10,00"}},
        {">NEPRIZNATO:</td>", {"25,00", "0,00", "0,00", "20,00", "5,00"}},
        {">DNEVNI PROMET </td>", {"50,00", "0,00", "0,00", "40,00", "10,00"}},
        {">U periodu:</td>", {"300,00", "0,00", "0,00", "240,00", "60,00"}},
        {">Plaćeno u periodu:</td>", {"185,00", "0,00", "0,00", "148,00", "37,00"}},
        {">Nepriznato u periodu:</td>", {"25,00", "0,00", "0,00", "20,00", "5,00"}},
        {">Ukupno:</td>", {"435,00", "0,00", "0,00", "348,00", "87,00"}},
        {">Ukupno plaćeno:</td>", {"235,00", "0,00", "0,00", "188,00", "47,00"}}};
    for (const auto& [oznaka, iznosi] : ocekivano)
        EXPECT_EQ(jedan(html, oznaka), iznosi) << oznaka;
    EXPECT_EQ(redoviSIznosima(html, ">PLAĆENO:</td>"),
              QList<QStringList>({{"10,00", "0,00", "0,00", "8,00", "2,00"},
                                  {"125,00", "0,00", "0,00", "100,00", "25,00"}}));
    EXPECT_TRUE(html.contains(">M-1</td>"));
    // The April invoice paid before the month is no row of May's paid book.
    EXPECT_FALSE(html.contains(">A-1</td>"));
}

TEST_F(Knjige201307, PorezNaPotrosnjuUKnjiziIzlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    db().Execute("UPDATE RadneOrganizacije SET PorezNaPotrosnju = 1 WHERE ID = " + lit(ro));
    const QString k = partner("Gost", suite().hr, "69435151530");
    izlazni({2026, 5, 5}, bla(), k, "E-1",
            {{"Osnovica25", "80"}, {"Porez25", "20"}, {"PorezNaPotrosnju", "10"}, {"UkupanIznos", "110"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_TRUE(f->cbIspisKolonaPorezNaPotrosnju->isChecked());
    EXPECT_TRUE(f->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked());
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_TRUE(html.contains(">Porez<br>na<br>potrošnju</th>"));
    // Total less the tax on consumption, not taxable, 0 % value, 25 % base and VAT, the tax.
    const QStringList promet{"100,00", "0,00", "0,00", "80,00", "20,00", "10,00"};
    EXPECT_EQ(jedan(html, ">E-1</td>"), promet);
    EXPECT_EQ(jedan(html, ">DNEVNI PROMET </td>"), promet);
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"), promet);
}

// Half of an invoice of 110,00 with 10,00 tax on consumption paid, the total shown less the tax:
// the payment takes half of every column, 50,00 of the total and 5,00 of the tax.
TEST_F(Knjige201307, PlacanjeRacunaSPorezomNaPotrosnjuDijeliCijeliIznos) {
    knjigovodstvo = "Obrtnici";
    db().Execute("UPDATE RadneOrganizacije SET PorezNaPotrosnju = 1 WHERE ID = " + lit(ro));
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Gost", suite().hr, "69435151530");
    const QString r = izlazni(
        {2026, 5, 5}, ira, k, "P-1",
        {{"Osnovica25", "80"}, {"Porez25", "20"}, {"PorezNaPotrosnju", "10"}, {"UkupanIznos", "110"}});
    uplata({2026, 5, 20}, r, "55", suite().kpi);
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total less the tax, not taxable, 0 % value, 25 % base and VAT, the tax on consumption.
    EXPECT_EQ(jedan(html, ">P-1</td>"), QStringList({"100,00", "0,00", "0,00", "80,00", "20,00", "10,00"}));
    const QStringList pola{"50,00", "0,00", "0,00", "40,00", "10,00", "5,00"};
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"), pola);
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"), pola);
}

// A daily turnover is paid on its own date: April's is part of May's "DONOS PLAĆENI".
TEST_F(Knjige201307, DnevniPrometPrijePeriodaUDonosuPlacenih) {
    knjigovodstvo = "Obrtnici";
    const QString k = partner("Gost", suite().hr, "69435151530");
    izlazni({2026, 4, 10}, bla(), k, "D-4", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    izlazni({2026, 5, 10}, bla(), k, "D-5", {{"Osnovica25", "20"}, {"Porez25", "5"}, {"UkupanIznos", "25"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    const QStringList travanj{"50,00", "0,00", "0,00", "40,00", "10,00"};
    const QStringList svibanj{"25,00", "0,00", "0,00", "20,00", "5,00"};
    EXPECT_EQ(jedan(html, ">DONOS</td>"), travanj);
    EXPECT_EQ(jedan(html, ">DONOS PLAĆENI</td>"), travanj);
    EXPECT_EQ(jedan(html, ">DNEVNI PROMET </td>"), svibanj);
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"), svibanj);
    EXPECT_EQ(jedan(html, ">Ukupno plaćeno:</td>"), QStringList({"75,00", "0,00", "0,00", "60,00", "15,00"}));
    EXPECT_FALSE(html.contains(">D-4</td>"));
}

// "Svi" lists the month's invoices alone: no payment rows, no daily-turnover rows.
TEST_F(Knjige201307, SviRacuniObrtnikaBezPodredaka) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString b = izlazni({2026, 5, 5}, ira, k, "B-1",
                              {{"Osnovica25", "200"}, {"Porez25", "50"}, {"UkupanIznos", "250"}});
    uplata({2026, 5, 15}, b, "125", suite().kpi);
    izlazni({2026, 5, 31}, bla(), k, "D-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSvi->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_EQ(jedan(html, ">B-1</td>"), QStringList({"250,00", "0,00", "0,00", "200,00", "50,00"}));
    EXPECT_EQ(jedan(html, ">D-1</td>"), QStringList({"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_FALSE(html.contains(">PLAĆENO:</td>"));
    EXPECT_FALSE(html.contains(">DNEVNI PROMET </td>"));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"300,00", "0,00", "0,00", "240,00", "60,00"}));
}

// With all regular books the craftsmen's issued-invoice book takes every book that is neither an
// EU nor a TPPO book, whatever its kind: an invoice of a book of the kind "IRA-U" (200 + 50) is
// in it beside one of the kind "IRA" (40 + 10); one of an EU book is not.
//   "Ukupno:": total 250 + 50 = 300,00 | not taxable 0 | 0 % 0 | 25 %: 240,00, 60,00
TEST_F(Knjige201307, SveKnjigeIzlaznihObrtnikaBiloKojeVrste) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString druga =
        novi("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES ('I-RA usluge " + ro.mid(1, 8) +
             "', " + lit(opis("IRA-U")) + ")");
    const QString eu = knjigaURegistru("IRA", "I-RA EU " + ro.mid(1, 8), {{"KnjigaEU", true}});
    const QString k = partner("Kupac", suite().hr, "69435151530");
    izlazni({2026, 5, 5}, druga, k, "U-1",
            {{"Osnovica25", "200"}, {"Porez25", "50"}, {"UkupanIznos", "250"}});
    izlazni({2026, 5, 6}, ira, k, "I-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    izlazni({2026, 5, 7}, eu, k, "E-1", {{"Osnovica25", "400"}, {"Porez25", "100"}, {"UkupanIznos", "500"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    ASSERT_TRUE(f->rbKnjigaSve->isChecked());
    f->rbSvi->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_EQ(jedan(html, ">U-1</td>"), QStringList({"250,00", "0,00", "0,00", "200,00", "50,00"}));
    EXPECT_FALSE(html.contains(">E-1</td>"));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"300,00", "0,00", "0,00", "240,00", "60,00"}));
}

// Pages of the craftsmen's paid book, 41 rows in portrait with a tax column printed: 41 less 3
// lines, two a book row, so the first "Za prijenos:" follows the 19th invoice.
TEST_F(Knjige201307, StraniceKnjigeIzlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    for (int i = 0; i < 20; ++i)
        izlazni({2026, 5, 1 + i}, ira, k, "S-" + QString::number(i),
                {{"Osnovica25", "8"}, {"Porez25", "2"}, {"UkupanIznos", "10"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT of 19 invoices.
    EXPECT_EQ(jedan(html, ">Za prijenos:</td>"), QStringList({"190,00", "0,00", "0,00", "152,00", "38,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"200,00", "0,00", "0,00", "160,00", "40,00"}));
}

// Pages of the non-profit paid book, 24 rows in portrait with a tax column printed: the first page
// holds 21 invoices, a later one 30 less 3, its head the first line, so 26 more.
TEST_F(Knjige201307, StraniceNeprofitneKnjigeIzlaznih) {
    knjigovodstvo = "Neprofitno";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    for (int i = 0; i < 48; ++i)
        izlazni({2026, 5, 1 + i % 28}, iraNP(), k, "N-" + QString::number(i),
                {{"Osnovica25", "8"}, {"Porez25", "2"}, {"UkupanIznos", "10"}});
    auto* f = forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_EQ(redoviSIznosima(html, ">Za prijenos:</td>"),
              QList<QStringList>({{"210,00", "0,00", "0,00", "168,00", "42,00"},
                                  {"470,00", "0,00", "0,00", "376,00", "94,00"}}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"480,00", "0,00", "0,00", "384,00", "96,00"}));
}

// The craftsmen's unpaid view: 500,00 paid of 1.250,00 shows its payment (0,4) and its remainder
// (0,6), only the remainder summed; invoices settled in full through "KPI" or "TEM" are paid.
TEST_F(Knjige201307, NeplaceniRacuniObrtnikaSRazlikom) {
    knjigovodstvo = "Obrtnici";
    const PodaciSuite& s = suite();
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", s.hr, "69435151530");
    const QString a = izlazni({2026, 5, 4}, ira, k, "A-1",
                              {{"Osnovica25", "1000"}, {"Porez25", "250"}, {"UkupanIznos", "1250"}});
    uplata({2026, 5, 14}, a, "500", s.kpi);
    const QString b = izlazni({2026, 5, 5}, ira, k, "B-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    uplata({2026, 5, 15}, b, "100", s.kpi);
    const QString c = izlazni({2026, 5, 6}, ira, k, "C-1",
                              {{"Osnovica25", "160"}, {"Porez25", "40"}, {"UkupanIznos", "200"}});
    uplata({2026, 5, 16}, c, "200", s.tem);
    izlazni({2026, 5, 7}, ira, k, "D-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(jedan(html, ">A-1</td>"), QStringList({"1.250,00", "0,00", "0,00", "1.000,00", "250,00"}));
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"), QStringList({"500,00", "0,00", "0,00", "400,00", "100,00"}));
    EXPECT_EQ(jedan(html, ">RAZLIKA:</td>"), QStringList({"750,00", "0,00", "0,00", "600,00", "150,00"}));
    // The remainder row is set off by a line above it: its caption over two columns, a blank over
    // three, the amounts unbroken.
    EXPECT_TRUE(
        html.contains("<tr><td class=\"cell\" style=\"border-top: 1px solid silver; background: #F0F0F0\" "
                      "colspan=\"2\">RAZLIKA:</td><td class=\"cell\" style=\"border-top: 1px solid "
                      "silver; background: #F0F0F0\" colspan=\"3\">&nbsp;</td><td class=\"cell\" "
                      "style=\"border-top: 1px solid silver; background: #F0F0F0; text-align: right; "
                      "white-space: nowrap\">750,00</td>"));
    EXPECT_EQ(jedan(html, ">D-1</td>"), QStringList({"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_FALSE(html.contains(">B-1</td>"));
    EXPECT_FALSE(html.contains(">C-1</td>"));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"800,00", "0,00", "0,00", "640,00", "160,00"}));
}

// The non-profit unpaid view by partner closes each partner with his subtotal.
TEST_F(Knjige201307, NeplaceniNeprofitnogPoPartneruSMeduzbrojem) {
    knjigovodstvo = "Neprofitno";
    const QString prvi = "Prvi " + ro.mid(1, 8), drugi = "Drugi " + ro.mid(1, 8);
    izlazni({2026, 5, 4}, iraNP(), partnerTocno(prvi, suite().hr, "69435151530"), "P-1",
            {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    izlazni({2026, 5, 5}, iraNP(), partnerTocno(drugi, suite().hr, "69435151530"), "Q-1",
            {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    auto* f = forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSortPoPoslovnomPartneru->click();
    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_EQ(jedan(html, "left\">" + prvi + "<br></td>"),
              QStringList({"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_EQ(jedan(html, "left\">" + drugi + "<br></td>"),
              QStringList({"50,00", "0,00", "0,00", "40,00", "10,00"}));
}

// The non-profit received-invoice book calls a mistyped range of the unpaid's dates so.
TEST_F(Knjige201307, NeprofitnaKnjigaUlaznihPeriodDatumaPlacanja) {
    knjigovodstvo = "Neprofitno";
    auto* f = forma<TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbNeplaceniOdDoDatuma->click();
    f->dtpDoDatumaValute->SetDate(QVariant());
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Period datuma plaćanja nije ispravno upisan.");
}

// The craftsmen's paid book carries and totals the unrecognised payments apart: a page of 7 less
// 3 lines closes after an invoice (2) and its "NEPRIZNATO:" row (2).
TEST_F(Knjige201307, NepriznatoUPrijenosuIUkupnoKnjigeObrtnika) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString a = izlazni({2026, 5, 4}, ira, k, "A-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    uplata({2026, 5, 14}, a, "100", suite().tem);
    izlazni({2026, 5, 5}, ira, k, "B-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->edtIspisPortretBrojStavki->setText("7");
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    const QStringList nula{"0,00", "0,00", "0,00", "0,00", "0,00"};
    const QStringList prvi{"100,00", "0,00", "0,00", "80,00", "20,00"};
    EXPECT_EQ(jedan(html, ">DONOS NEPRIZNATO</td>"), nula);
    EXPECT_EQ(jedan(html, ">Za prijenos:</td>"), prvi);
    EXPECT_EQ(jedan(html, ">Za prijenos plaćeni:</td>"), nula);
    EXPECT_EQ(jedan(html, ">Za prijenos nepriznato:</td>"), prvi);
    EXPECT_EQ(jedan(html, ">Nepriznato u periodu:</td>"), prvi);
    EXPECT_EQ(jedan(html, ">Ukupno nepriznato:</td>"), prvi);
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), QStringList({"150,00", "0,00", "0,00", "120,00", "30,00"}));
}

// The craftsmen's paid book of May carries forward an invoice of April collected through the
// "TEM" book in April, whole, and adds it to the unrecognised total; the bookkeeper closes each
// collection against its invoice from the collection's side, through the ledger's matching. By
// hand: DONOS NEPRIZNATO 100,00 (80,00 + 20,00); Ukupno nepriznato: 100,00 + 50,00 = 150,00,
// base 80,00 + 40,00 = 120,00, VAT 20,00 + 10,00 = 30,00.
TEST_F(Knjige201307, DonosNepriznatogKnjigeIzlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const auto racunZaZatvaranje = [&](const QDate& datum, const QString& broj, const Iznosi& iznosi) {
        const QString r = izlazni(datum, ira, k, broj, iznosi);
        db().Execute("UPDATE ObrtniciStavke SET Dugovni = " + iznosi.value("UkupanIznos") +
                     ", DugovniOtvoren = " + iznosi.value("UkupanIznos") + " WHERE ID = " + lit(r));
        return r;
    };
    const auto zatvori = [&](const QDate& datum, const QString& r, const QString& iznos) {
        const QString u =
            novi("INSERT INTO ObrtniciStavke (ZaglavljeID, RedniBroj, Potrazni, PotrazniOtvoren) VALUES (" +
                 lit(zaglavlje(datum)) + ", 1, " + iznos + ", " + iznos + ")");
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(u) + ", " +
                     lit(suite().tem) + ")");
        ado::TADOQuery q;
        q.SetConnection(&korisnik);
        q.SQL.SetText("SELECT sp_Obrtnici_Zatvori_Stavku(CAST(:S1 AS uuid), CAST(:S2 AS uuid),"
                      " CAST(:D AS numeric), 0)");
        q.Parameters.ParamByName("S1").SetValue(u);
        q.Parameters.ParamByName("S2").SetValue(r);
        q.Parameters.ParamByName("D").SetValue(iznos);
        q.Open();
    };
    zatvori({2026, 4, 14},
            racunZaZatvaranje({2026, 4, 4}, "A-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}}),
            "100");
    zatvori({2026, 5, 14},
            racunZaZatvaranje({2026, 5, 5}, "B-1",
                              {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}}),
            "50");
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    const QStringList travanj{"100,00", "0,00", "0,00", "80,00", "20,00"};
    EXPECT_EQ(jedan(html, ">DONOS</td>"), travanj) << html.toStdString();
    EXPECT_EQ(jedan(html, ">DONOS PLAĆENI</td>"), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">DONOS NEPRIZNATO</td>"), travanj);
    EXPECT_EQ(jedan(html, ">Nepriznato u periodu:</td>"),
              QStringList({"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno nepriznato:</td>"),
              QStringList({"150,00", "0,00", "0,00", "120,00", "30,00"}));
}

// A 5 % invoice and its credit note: the 5 % tax sums to 0, its columns are hidden, and each
// written row and payment row with 5 % amounts warns once.
TEST_F(Knjige201307, UpozorenjeSkriveneStopeKnjigeObrtnika) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString a =
        izlazni({2026, 5, 4}, ira, k, "A-1", {{"Osnovica5", "100"}, {"Porez5", "5"}, {"UkupanIznos", "105"}});
    uplata({2026, 5, 14}, a, "52.5", suite().kpi);
    izlazni({2026, 5, 5}, ira, k, "O-1", {{"Osnovica5", "-100"}, {"Porez5", "-5"}, {"UkupanIznos", "-105"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    dialogs.clear();
    f->btnPrikazi->click();
    const QString kraj = QStringLiteral(
        "Osnovice i poreza 5%, a to je krivo, pa vas molimo da u kartici Ostalo isključite Ispiši samo "
        "kolone poreza koje imaju promet i ponovite izvješće!");
    const QString redak = "Zbog specifičnog dohvata podataka NE prikazuju se kolone " + kraj;
    const QString placanje = "Zbog specifičnog dohvata podataka NE prikazuju se kolone plaćanja " + kraj;
    QStringList poruke;
    for (const auto& p : dialogs.shown())
        poruke << p.text;
    EXPECT_EQ(poruke, QStringList({redak, placanje, redak}));
    // Total, not taxable, 0 % value: no 5 % column.
    EXPECT_EQ(jedan(stranica(), ">A-1</td>"), QStringList({"105,00", "0,00", "0,00"}));
}

// The craftsmen's paid book reads the invoices of the year, so it shows the columns of the year's
// turnover: a 13 % invoice of January (100 + 13 = 113) paid in full in March, with no 13 % turnover
// in March, keeps its 13 % columns and gives no warning of hidden columns.
//   "Plaćeno u periodu:": total 113,00 | not taxable 0 | 0 % value 0 | 13 %: 100,00, 13,00
TEST_F(Knjige201307, PlaceniObrtnikaKoloneStopaPrometaGodine) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString j = izlazni({2026, 1, 12}, ira, k, "J-1",
                              {{"Osnovica13", "100"}, {"Porez13", "13"}, {"UkupanIznos", "113"}});
    uplata({2026, 3, 16}, j, "113", suite().kpi);
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 3, 1}, {2026, 3, 31});
    ASSERT_TRUE(f->rbPlaceni->isChecked());
    dialogs.clear();
    f->btnPrikazi->click();
    QStringList poruke;
    for (const auto& p : dialogs.shown())
        poruke << p.text;
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
    const QString html = stranica();
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              QStringList({"113,00", "0,00", "0,00", "100,00", "13,00"}));
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"), QStringList({"113,00", "0,00", "0,00", "100,00", "13,00"}));
}

// An item's text with markup is printed as text, not as part of the page.
TEST_F(Knjige201307, TekstStavkeKaoTekstUKnjiziIzlaznih) {
    knjigovodstvo = "Neprofitno";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    izlazni({2026, 5, 4}, iraNP(), k, "<b>R&1</b>",
            {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    auto* f = forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_TRUE(html.contains("&lt;b&gt;R&amp;1&lt;/b&gt;<br>"));
    EXPECT_FALSE(html.contains("<b>R&1"));
}

// The general ledger's received-invoice book of 2013.07: the month of the non-profit book's first
// test posted in the general ledger gives the same sums and the same hand-written ObrazacURA 1.0
// file; the unpaid are limited by "datum valute".
TEST_F(Knjige201307, KnjigaUlaznihGlavneKnjigeIObrazacURAVerzije10) {
    knjigovodstvo = "Financijsko";
    const PodaciSuite& s = suite();
    const QString p = partnerTocno("Dobavljač 2013", s.hr, "69435151530");
    racun({2026, 3, 10}, s.uraHR, p, "N-1",
          {{"Osnovica0", "40"},
           {"Osnovica25", "100"},
           {"Pretporez25MSO", "20"},
           {"Pretporez25NMSO", "5"},
           {"UkupniIznos", "165"}});
    racun({2026, 3, 20}, s.uraHR, p, "N-2",
          {{"Osnovica10", "50"}, {"Pretporez10MSO", "5"}, {"UkupniIznos", "55"}});
    auto* f = forma<TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201307>({2026, 3, 1}, {2026, 3, 31});
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Knjiga ulaznih računa (v.2013.07)");
    EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacURAFinancijsko");
    EXPECT_EQ(f->rbNeplaceniDoDatuma->text(), "Do datuma valute:");
    f->rbSvi->click();
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
        << dialogs.lastText().toStdString();
    // Not taxable, 0 %, 10 %, 25 %, total, input VAT, then 10 % and 25 % deductible and not.
    const QStringList mjesec{"0,00",  "40,00", "50,00", "100,00", "220,00",
                             "30,00", "5,00",  "0,00",  "20,00",  "5,00"};
    const QString html = stranica();
    EXPECT_EQ(iznosiRetka(html, "U periodu:"), mjesec);
    EXPECT_EQ(iznosiRetka(html, "Ukupno:"), mjesec);
    QString t = QString::fromUtf8(procitaj(f->XmlDatoteka).mid(3));
    t.replace(QRegularExpression(">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</meta:Datum>"),
              ">2026-04-01T10:00:00</meta:Datum>");
    t.replace(QRegularExpression(">[0-9a-f-]{36}</meta:Identifikator>"),
              ">00000000-0000-0000-0000-000000000000</meta:Identifikator>");
    const QByteArray ocekivano =
        procitaj(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/tax/knjige2013/tests/data/ObrazacURA-v1-0.xml");
    EXPECT_EQ(t.toStdString(), QString::fromUtf8(ocekivano.mid(3)).toStdString());
}

// The general ledger's issued-invoice book of 2013.07: paid through any link as the non-profit
// book, its page of 45 rows, and the column of the tax on consumption of an entity liable to it,
// the total shown whole.
TEST_F(Knjige201307, KnjigaIzlaznihGlavneKnjigePlacenaIPorezNaPotrosnju) {
    knjigovodstvo = "Financijsko";
    db().Execute("UPDATE RadneOrganizacije SET PorezNaPotrosnju = 1 WHERE ID = " + lit(ro));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString a = izlazni({2026, 4, 10}, iraNP(), k, "A-1",
                              {{"Osnovica25", "100"}, {"Porez25", "25"}, {"UkupanIznos", "125"}});
    uplata({2026, 4, 20}, a, "125");
    const QString b = izlazni(
        {2026, 5, 5}, iraNP(), k, "B-1",
        {{"Osnovica25", "200"}, {"Porez25", "50"}, {"PorezNaPotrosnju", "10"}, {"UkupanIznos", "260"}});
    uplata({2026, 5, 20}, b, "130");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_EQ(f->windowTitle(), "Financijsko knjigovodstvo - Knjiga izlaznih računa (v.2013.07)");
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "45");
    EXPECT_EQ(f->edtIspisPejzazBrojStavki->text(), "24");
    EXPECT_TRUE(f->cbIspisKolonaPorezNaPotrosnju->isChecked());
    EXPECT_FALSE(f->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked());
    EXPECT_EQ(f->rbNeplaceniOdDoDatuma->text(), "Od datuma dospjeća:");
    EXPECT_EQ(f->cbIspisiSamoKoloneSPrometom->text(), "Ispiši samo kolone poreza koje imaju promet");
    f->pcMain->setCurrentWidget(f->tsOstalo);
    testsupport::SlikaProzora(*f, QStringLiteral("knjiga-ira-v201307-financijsko-ostalo.png"),
                              QSize(800, 600));
    f->pcMain->setCurrentWidget(f->tsOsnovno);
    // A due-date range typed wrong is refused with the general ledger's message.
    f->rbNeplaceni->click();
    f->rbNeplaceniOdDoDatuma->click();
    f->dtpDoDatumaValute->SetDate(QVariant());
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "Period dospjeća valute nije ispravno upisan.");
    f->rbNeplaceniSvi->click();
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_TRUE(html.contains(">Porez<br>na<br>potrošnju</th>"));
    // The page's head: the title on its own line and the six padding rules of the cells.
    EXPECT_TRUE(
        html.contains("<title>\r\nKNJIGA IZLAZNIH RAČUNA ZA DOBRA I USLUGE\r\n</title>\r\n"
                      "<style type=\"text/css\">\r\nth { padding: 1mm }\r\ntd { padding: 1mm }\r\n"
                      "th.cell { padding: 1mm }\r\ntd.cell { padding: 1mm }\r\nth.sum { padding: 1mm }\r\n"
                      "td.sum { padding: 1mm }\r\n</style>\r\n</head>"));
    // Total, not taxable, 0 % value, 25 % base and VAT, the tax on consumption; half of B-1 paid.
    const QList<std::pair<const char*, QStringList>> ocekivano = {
        {">DONOS</td>", {"125,00", "0,00", "0,00", "100,00", "25,00", "0,00"}},
        {">B-1</td>", {"260,00", "0,00", "0,00", "200,00", "50,00", "10,00"}},
        {">PLAĆENO:</td>", {"130,00", "0,00", "0,00", "100,00", "25,00", "5,00"}},
        {">Plaćeno u periodu:</td>", {"130,00", "0,00", "0,00", "100,00", "25,00", "5,00"}},
        {">Ukupno:</td>", {"385,00", "0,00", "0,00", "300,00", "75,00", "10,00"}}};
    for (const auto& [oznaka, iznosi] : ocekivano)
        EXPECT_EQ(jedan(html, oznaka), iznosi) << oznaka;
    // This book prints no paid carry-over and no paid total of the year.
    EXPECT_FALSE(html.contains(">DONOS PLAĆENI</td>"));
    EXPECT_FALSE(html.contains(">Ukupno plaćeno:</td>"));
}

// The automatic number counts every row read: in the unpaid view by date the paid invoice of 5 May
// is left out but keeps its number 1, so the unpaid one of 12 May is number 2.
TEST_F(Knjige201307, AutomatskiRedniBrojBrojiSvakiProcitaniRedak) {
    knjigovodstvo = "Neprofitno";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString x = izlazni({2026, 5, 5}, iraNP(), k, "X-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    uplata({2026, 5, 20}, x, "100");
    izlazni({2026, 5, 12}, iraNP(), k, "Y-1",
            {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    auto* f = forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSortPoDatumu->click();
    f->rbRedniBrojAutomatski->click();
    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    const QString celija = QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">Y-1<br>");
    EXPECT_TRUE(html.contains(">2" + celija)) << html.toStdString();
    EXPECT_FALSE(html.contains("X-1<br>"));
}

// The general ledger's issued-invoice book of 2013.07 takes a payment's share from the amount its
// link closes, not from the whole paying item: one collection of 300,00 settles A-1 (100,00) and
// B-1 (200,00), each paid whole; 20,00 of C-1 (50,00) is 40 % of it. A partly paid invoice stays in
// the unpaid view; the two paid whole leave it.
TEST_F(Knjige201307, KnjigaIzlaznihGlavneKnjigeDioIzIznosaVeze) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString a = izlazni({2026, 5, 4}, iraNP(), k, "A-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    const QString b = izlazni({2026, 5, 5}, iraNP(), k, "B-1",
                              {{"Osnovica25", "160"}, {"Porez25", "40"}, {"UkupanIznos", "200"}});
    const QString c = izlazni({2026, 5, 6}, iraNP(), k, "C-1",
                              {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    const QString s = novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, Potrazni) VALUES (" +
                           lit(zaglavlje({2026, 5, 20})) + ", 1, 300)");
    for (const auto& [racun, iznos] : {std::pair{a, "100"}, std::pair{b, "200"}})
        db().Execute("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                     lit(racun) + ", " + lit(s) + ", 0, " + iznos + ", 1)");
    uplata({2026, 5, 21}, c, "20");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSortPoDatumu->click();
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(redoviSIznosima(html, ">PLAĆENO:</td>"),
              (QList<QStringList>{{"100,00", "0,00", "0,00", "80,00", "20,00"},
                                  {"200,00", "0,00", "0,00", "160,00", "40,00"},
                                  {"20,00", "0,00", "0,00", "16,00", "4,00"}}));
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              (QStringList{"320,00", "0,00", "0,00", "256,00", "64,00"}));
    f->rbNeplaceni->click();
    f->btnPrikazi->click();
    html = stranica();
    EXPECT_EQ(jedan(html, ">C-1</td>"), (QStringList{"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_FALSE(html.contains(">A-1</td>"));
    EXPECT_FALSE(html.contains(">B-1</td>"));
    // The unpaid row shows its payment, and the closing sums what is paid and what is left.
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"), (QStringList{"20,00", "0,00", "0,00", "16,00", "4,00"}));
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              (QStringList{"20,00", "0,00", "0,00", "16,00", "4,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), (QStringList{"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_EQ(jedan(html, ">Neplaćeno:</td>"), (QStringList{"30,00", "0,00", "0,00", "24,00", "6,00"}));
}

// The craftsmen's issued-invoice book has its own head texts and first cells: the number cell holds
// the book's number alone, the document, voucher and item stand under a domestic customer's tax
// number, the date is centred, and the services' rate of 10 % is headed "10%/13% (usluge)"; a
// foreign customer's cell is his VAT prefix and number alone.
TEST_F(Knjige201307, VlastitaGlavaIPrveCelijeKnjigeIzlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString stranac = partner("Stranac", suite().de, "123");
    const QString t1 =
        izlazni({2026, 5, 5}, ira, k, "T-1",
                {{"Osnovica10_Usluge", "100"}, {"Porez10_Usluge", "13"}, {"UkupanIznos", "113"}});
    izlazni({2026, 5, 6}, ira, stranac, "T-2",
            {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 1, 1}, {2026, 5, 31});
    f->rbPlaceni->click();
    f->cbGenerirajRedneBrojeve->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 0) << dialogs.lastText().toStdString();
    const QString html = stranica();
    const QString tem = tekst("SELECT left(KratkiNaziv, 10) FROM ObrtniciDokumentiKnjizenja WHERE ID = " +
                              lit(suite().dokumenti["Obrtnici"]));
    const QString broj = tekst("SELECT Z.Broj::text FROM ObrtniciZaglavlja Z JOIN ObrtniciStavke S ON "
                               "S.ZaglavljeID = Z.ID WHERE S.ID = " +
                               lit(t1));
    for (const char* glava :
         {">Rbr.</th>", ">Ime, prezime i<br>sjed/preb/borav</th>", ">OIB/VAT No<br>Tem.</th>",
          ">10%/13% (usluge)</th>", ">Vrijed-<br>nost<br>ispor.<br>0%</th>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(glava))) << glava;
    EXPECT_TRUE(html.contains("<tr><td class=\"cell\" style=\"text-align: right\">1</td><td class=\"cell\" "
                              "style=\"text-align: right\">T-1</td><td class=\"cell\" style=\"text-align: "
                              "center\">5.5.2026<br>20.5.2026</td>"))
        << html.toStdString();
    EXPECT_TRUE(
        html.contains("<td class=\"cell\" style=\"\">69435151530<br>" + tem + "-" + broj + "-1&nbsp;</td>"));
    EXPECT_TRUE(html.contains(">2</td><td class=\"cell\" style=\"text-align: right\">T-2</td>"));
    EXPECT_TRUE(html.contains("<td class=\"cell\" style=\"\">DE123&nbsp;</td>"));
    // Its viewer prints with the book's own margins and no header.
    framework::izvjestaj::TfrmIzvjestaj* v = nullptr;
    for (const auto& w : prozori)
        if (auto* p = dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(w.get()))
            v = p;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FMarginLeft, "0.39370");
    EXPECT_EQ(v->FMarginRight, "0.39370");
    EXPECT_EQ(v->FMarginTop, "0.19685");
    EXPECT_EQ(v->FMarginBottom, "0.19685");
    EXPECT_TRUE(v->FHeader.isEmpty());
}

// The general ledger's issued-invoice book has its own head texts and framed first cells: an
// unnumbered row's number cell is empty, the dates keep their leading zeros and a missing due date
// reads "bez valute", and the services' rate of 25 % is headed "23/25% (usl.)".
TEST_F(Knjige201307, VlastitaGlavaIPrveCelijeKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString g1 =
        izlazni({2026, 5, 5}, iraNP(), k, "G-1",
                {{"Osnovica25_Usluge", "100"}, {"Porez25_Usluge", "25"}, {"UkupanIznos", "125"}});
    const QString g2 = izlazni({2026, 5, 6}, iraNP(), k, "G-2",
                               {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    db().Execute("UPDATE FinancijskoIRA SET DatumValute = NULL WHERE StavkaID = " + lit(g2));
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSvi->click();
    f->rbSortPoDatumu->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    const QString tem = tekst("SELECT left(KratkiNaziv, 10) FROM FinancijskoDokumentiKnjizenja WHERE ID = " +
                              lit(suite().dokumenti["Financijsko"]));
    const QString broj = tekst("SELECT Z.Broj::text FROM FinancijskoZaglavlja Z JOIN FinancijskoStavke S ON "
                               "S.ZaglavljeID = Z.ID WHERE S.ID = " +
                               lit(g1));
    for (const char* glava :
         {"rowspan=\"3\">Rbr</th>", ">Ime, prezime i<br>sjed/preb/borav</th>", ">OIB/VAT No<br>Tem.</th>",
          ">23/25% (usl.)</th>", ">Vrijed-<br>nost<br>ispor.<br>0%</th>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(glava))) << glava;
    EXPECT_TRUE(
        html.contains("<tr><td class=\"okvirT\" style=\"text-align: right\"></td><td class=\"okvirT\" "
                      "style=\"text-align: right\">G-1</td><td class=\"okvirT\" style=\"text-align: "
                      "right\">05.05.2026<br>20.05.2026</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<td class=\"okvirT\" style=\"\">69435151530<br>" + tem + "-" + broj +
                              "-1&nbsp;</td>"));
    EXPECT_TRUE(html.contains(">G-2</td><td class=\"okvirT\" style=\"text-align: right\">06.05.2026<br>bez "
                              "valute</td>"));
}

// Pages of the general ledger's issued-invoice book: an invoice takes two lines, a later page 8
// more than the first; with 10 rows in portrait and every column printed the first "Za prijenos:"
// follows the 5th invoice and the second the 14th.
TEST_F(Knjige201307, StraniceKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    for (int i = 1; i <= 15; ++i)
        izlazni({2026, 5, i}, iraNP(), k, QStringLiteral("R-%1").arg(i, 2, 10, QLatin1Char('0')),
                {{"Osnovica25", "8"}, {"Porez25", "2"}, {"UkupanIznos", "10"}});
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSvi->click();
    f->rbSortPoDatumu->click();
    f->cbIspisiSamoKoloneSPrometom->setChecked(false);
    f->edtIspisPortretBrojStavki->setText("10");
    f->btnPrikazi->click();
    const QStringList redovi = stranica().split("\r\n");
    QStringList prije;
    for (int i = 1; i < redovi.size(); ++i)
        if (redovi[i].contains(">Za prijenos:</td>")) {
            static const QRegularExpression racun(">(R-\\d\\d)</td>");
            prije << racun.match(redovi[i - 1]).captured(1);
        }
    EXPECT_EQ(prije, QStringList({"R-05", "R-14"}));
    // Each page's table ends and the next one opens with the column head again.
    const QString html = stranica();
    EXPECT_EQ(html.count("<thead"), 3);
    EXPECT_EQ(html.count("</table>\r\n<div style=\"page-break-after: always\">&nbsp;</div>\r\n<table "
                         "cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"),
              2);
    EXPECT_FALSE(html.contains("<tr style=\"page-break-after"));
}

// The general ledger's cancellation: a credit note of -100,00 closed against the invoice of 100,00
// (a link of two debit items, marked 0) prints "STORNO:" at 100 % and "Storno u periodu:", and
// adds nothing to the paid sums.
TEST_F(Knjige201307, StornoUKnjiziIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString a = izlazni({2026, 5, 4}, iraNP(), k, "A-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    const QString odobrenje =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, Dugovni) VALUES (" +
             lit(zaglavlje({2026, 5, 18})) + ", 1, -100)");
    db().Execute("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" + lit(a) +
                 ", " + lit(odobrenje) + ", -100, 0, 0)");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(jedan(html, ">STORNO:</td>"), (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_FALSE(html.contains(">PLAĆENO:</td>"));
    EXPECT_EQ(jedan(html, ">Storno u periodu:</td>"),
              (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
}

namespace {

// The messages of a print with the progress window's text at the moment each is shown.
class PorukeSNapretkom : public testsupport::ScriptedDialogs {
public:
    QStringList poruke;
    int message(const framework::MessageRequest& m) override {
        QString korak;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* k = qobject_cast<framework::TfrmProgressKruzni*>(w); k && k->isVisible())
                korak = k->labPoruka->text();
            if (auto* p = qobject_cast<framework::TfrmProgress*>(w); p && p->isVisible())
                korak = p->Label1->text() + " " + QString::number(p->Progress->value());
        }
        const int odgovor = ScriptedDialogs::message(m);
        poruke << korak + " | " + lastText();
        return odgovor;
    }
};

} // namespace

// The general ledger's issued-invoice book with its SQL diagnostics on: the numbering's window
// "Ažuriranje Rbr. Knjige IRA..." moves on at each read, every data read is named in the progress
// window before it runs and in the general ledger's own words, the column read has no message, and
// the diagnostics go off by themselves after the rows are read.
TEST_F(Knjige201307, DijagnostikaIKoraciKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString a = izlazni({2026, 1, 5}, iraNP(), k, "A-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 1, 1}, {2026, 1, 31});
    f->rbSvi->click();
    f->rbPlaceni->click();
    PorukeSNapretkom snimac;
    f->sqlTextPrikazi = true;
    f->btnPrikazi->click();
    EXPECT_EQ(
        snimac.poruke,
        QStringList({"Dohvat podataka [plaćeno]... | SQL.Text je u Clipboardu (-- qPlaceno)...",
                     "Dohvat podataka [donos]... | SQL.Text je u Clipboardu (-- DONOS)...",
                     "Dohvat podataka [donos plaćeni]... | SQL.Text je u Clipboardu (-- DONOS PLAĆENI)...",
                     "Dohvat podataka [stavke]... | SQL.Text je u Clipboardu (-- DOHVAT STAVKI)..."}));
    EXPECT_FALSE(f->sqlTextPrikazi);

    // The numbering: its window through its three reads, then the print's reads.
    f->rbSvi->click();
    f->cbGenerirajRedneBrojeve->click();
    snimac.poruke.clear();
    f->sqlTextPrikazi = true;
    f->btnPrikazi->click();
    ASSERT_GE(snimac.poruke.size(), 3);
    EXPECT_EQ(
        snimac.poruke.mid(0, 2),
        QStringList(
            {"Ažuriranje Rbr. Knjige IRA... 2 | SQL.Text je u Clipboardu (dohvat zadnjiRbrKnjigeIRA)...",
             "Ažuriranje Rbr. Knjige IRA... 3 | SQL.Text je u Clipboardu (računi bez RbrKnjigeIra)..."}));
    EXPECT_EQ(rbrIRA(a), "1");
}

// The general ledger's issued-invoice book opens on the user's display period (its end, since
// today lies after it) and, for an entity that does not account VAT by collected fees, on "Svi";
// an entity that does opens on "Plaćeni", and leaving "Do datuma:" on a date without that regime
// turns the criterion to "Svi".
TEST_F(Knjige201307, OtvaranjeKnjigeIzlaznihGlavneKnjige) {
    testsupport::postaviRazdobljeKnjizenja(korisnik, "2025-01-01", "2025-12-31");
    testsupport::connOwner().Execute("UPDATE FinancijskoPostavke SET PrikazOdDatuma = '2024-01-01', "
                                     "PrikazDoDatuma = '2024-12-31' WHERE UserID = (SELECT uid FROM sysusers "
                                     "WHERE login = '" +
                                     imeKnjigovodje() + "' LIMIT 1)");
    const auto otvori = [this] {
        auto* f = new TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307(nullptr);
        prozori.emplace_back(f);
        f->RunCreate();
        f->show();
        return f;
    };
    auto* f = otvori();
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(2024, 12, 31));
    EXPECT_TRUE(f->rbSvi->isChecked());

    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    f = otvori();
    EXPECT_TRUE(f->rbPlaceni->isChecked());
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 0 WHERE ID = " + lit(ro));
    emit f->dtpDoDatuma->exited();
    EXPECT_TRUE(f->rbSvi->isChecked());

    // The quick dates and the book's lookup button are on the form; "P" is the whole last year.
    for (QWidget* w : std::initializer_list<QWidget*>{f->btnDatumDanasnji, f->btnDatumProslaGodina,
                                                      f->btnDatumProsliMjesec, f->lbKnjiga})
        EXPECT_TRUE(w->isVisibleTo(f)) << w->objectName().toStdString();
    f->btnDatumProslaGodina->click();
    const int lani = QDate::currentDate().year() - 1;
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(lani, 1, 1));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(lani, 12, 31));
}

// The general ledger's issued-invoice book limited to one document kind: only the invoices of its
// vouchers are read, rows and sums; the kind must be named, and the numbering asks for all kinds.
TEST_F(Knjige201307, JedanDokumentKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    // The shipped kind of issued invoices, beside the kind of received invoices the suite's vouchers
    // are on.
    const QString naziv = QStringLiteral("Izlazni računi");
    const QString dok = isporuceni("FinancijskoDokumentiKnjizenja", "Naziv = 'Izlazni računi'");
    const QString k = partner("Kupac", suite().hr, "69435151530");
    izlazni({2026, 5, 4}, iraNP(), k, "X-1",
            {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    const QString y = izlazni({2026, 5, 5}, iraNP(), k, "Y-1",
                              {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    db().Execute("UPDATE FinancijskoZaglavlja SET DokumentKnjizenjaID = " + lit(dok) +
                 " WHERE ID = (SELECT ZaglavljeID FROM FinancijskoStavke WHERE ID = " + lit(y) + ")");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    EXPECT_TRUE(f->rbDokumentSvi->isChecked());
    f->rbSvi->click();
    f->rbDokumentJedan->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "Niste odabrali Dokument.");
    f->leNazivDokumenta->setText(naziv);
    dialogs.clear();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_FALSE(html.contains(">X-1</td>"));
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(jedan(html, ">Y-1</td>"), (QStringList{"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), (QStringList{"50,00", "0,00", "0,00", "40,00", "10,00"}));
    f->cbGenerirajRedneBrojeve->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.lastText().contains("- u sekciji Osnovno mora biti označeno Svi dokumenti\r\n"))
        << dialogs.lastText().toStdString();
    f->rbDokumentSvi->click();
    EXPECT_TRUE(f->leNazivDokumenta->text().isEmpty());
}

// The general ledger's issued-invoice book: a second range of posting dates narrows the rows and
// is named in the head; the analysis over every book chooses "Neplaćeni", whose head names the
// unpaid invoices and the due dates; "?" tells how the rows per page are chosen.
TEST_F(Knjige201307, KnjizeniOdDoIAnalizaKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    izlazni({2026, 5, 4}, iraNP(), k, "X-1",
            {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    izlazni({2026, 5, 20}, iraNP(), k, "Y-1",
            {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    // The report header shows the print's parameters; the installation's header is given back after.
    const QString zaglavlje =
        tekst("SELECT coalesce(quote_literal(IzvjestajZaglavlje), 'NULL') FROM PostavkeOpce LIMIT 1");
    const auto vrati = qScopeGuard(
        [&zaglavlje] { db().Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = " + zaglavlje); });
    db().Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = '# I Param #'");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSvi->click();
    f->cbOdDoDatumaIzdavanja->click();
    f->dtpOdDatumaIzdavanja->SetDate(QDate(2026, 5, 15));
    f->dtpDoDatumaIzdavanja->SetDate(QDate(2026, 5, 31));
    f->btnPrikazi->click();
    QString html = stranica();
    EXPECT_FALSE(html.contains(">X-1</td>"));
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), (QStringList{"50,00", "0,00", "0,00", "40,00", "10,00"}));
    EXPECT_TRUE(html.contains("<tr><td><b>Knjiženi od datuma:</b></td><td>15.05.2026</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Knjiženi do datuma:</b></td><td>31.05.2026</td></tr>"));

    f->cbOdDoDatumaIzdavanja->click();
    f->cbAnalizaPoSvimKnjigama->click();
    EXPECT_TRUE(f->rbNeplaceni->isChecked());
    f->rbNeplaceniOdDoDatuma->click();
    f->dtpOdDatumaValute->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatumaValute->SetDate(QDate(2026, 12, 31));
    f->btnPrikazi->click();
    html = stranica();
    EXPECT_TRUE(html.contains("<tr><td colspan=\"2\"><b>Neplaćeni računi</b></td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Neplaćeni od datuma dospjeća:</b></td><td>01.01.2026</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Neplaćeni do datuma dospjeća:</b></td><td>31.12.2026</td></tr>"));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), (QStringList{"150,00", "0,00", "0,00", "120,00", "30,00"}));

    dialogs.clear();
    f->btnHelp->click();
    EXPECT_TRUE(dialogs.lastText().endsWith(
        "Npr. ako je za portret HTML broj stavki 25, za PDF postavite na 23.\r\n"))
        << dialogs.lastText().toStdString();
}

// The general ledger's paid book reads the whole year: an invoice of March paid in May is printed
// for May with its payment, and adds nothing to the rows' sums of the period.
TEST_F(Knjige201307, PlacenaKnjigaIzlaznihGlavneKnjigeCijeleGodine) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString m = izlazni({2026, 3, 10}, iraNP(), k, "M-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    uplata({2026, 5, 12}, m, "100");
    izlazni({2026, 6, 2}, iraNP(), k, "J-1",
            {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbPlaceni->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(jedan(html, ">M-1</td>"), (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_EQ(jedan(html, ">PLAĆENO:</td>"), (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_FALSE(html.contains(">J-1</td>"));
    EXPECT_EQ(jedan(html, ">DONOS</td>"), (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_EQ(jedan(html, ">U periodu:</td>"), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(jedan(html, ">Plaćeno u periodu:</td>"),
              (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), (QStringList{"100,00", "0,00", "0,00", "80,00", "20,00"}));
}

// The general ledger's partner totals in the paid view by partner: K1 has 300,00 of invoices of
// which 100,00 paid, K2 50,00 of which 20,00; all partners 350,00 less no carry-over, 120,00 paid.
// Without the rows only the blocks are printed.
TEST_F(Knjige201307, UkupnoZaPartneraKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k1 = partner("K1", suite().hr, "69435151530");
    const QString k2 = partner("K2", suite().hr, "69435151530");
    const QString a = izlazni({2026, 5, 4}, iraNP(), k1, "A-1",
                              {{"Osnovica25", "80"}, {"Porez25", "20"}, {"UkupanIznos", "100"}});
    uplata({2026, 5, 14}, a, "100");
    izlazni({2026, 5, 5}, iraNP(), k1, "B-1",
            {{"Osnovica25", "160"}, {"Porez25", "40"}, {"UkupanIznos", "200"}});
    const QString c = izlazni({2026, 5, 6}, iraNP(), k2, "C-1",
                              {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    uplata({2026, 5, 16}, c, "20");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbPlaceni->click();
    f->rbSortPoPoslovnomPartneru->click();
    f->cbUkupnoZaPP->click();
    f->btnPrikazi->click();
    const QString sifra = ro.mid(1, 8);
    const auto blok = [](const QString& naslov, const char* prvi, const char* racuni, const char* placeno,
                         const char* ostalo, bool br) {
        return "colspan=\"2\"><b>" + naslov +
               "</b></td>\r\n<td class=\"okvirT\" style=\"text-align: right; white-space: nowrap\" "
               "colspan=\"4\">\r\n" +
               QString::fromUtf8(prvi) + racuni + "<br>\r\nukupan iznos plaćenih: " + placeno +
               "<br>\r\nukupan iznos neplaćenih: " + ostalo + (br ? "<br>" : "") + "\r\n</td>\r\n</tr>";
    };
    const QString k1Blok = blok("UKUPNO ZA<br>K1 " + sifra + "<br>", "ukupan iznos računa: ", "300,00",
                                "100,00", "200,00", false);
    const QString k2Blok =
        blok("UKUPNO ZA<br>K2 " + sifra + "<br>", "ukupan iznos računa: ", "50,00", "20,00", "30,00", false);
    const QString sviBlok = blok("UKUPNO ZA SVE<br>POSLOVNE PARTNERE", "ukupan iznos - donos: ", "350,00",
                                 "120,00", "230,00", true);
    QString html = stranica();
    EXPECT_TRUE(html.contains(k1Blok)) << html.toStdString();
    EXPECT_TRUE(html.contains(k2Blok));
    EXPECT_TRUE(html.contains(sviBlok));
    EXPECT_LT(html.indexOf(">B-1</td>"), html.indexOf(k1Blok));
    EXPECT_LT(html.indexOf(k1Blok), html.indexOf(">C-1</td>"));
    EXPECT_TRUE(html.contains(">U periodu:</td>"));

    f->rbUkupnoZaPPbezStavki->click();
    f->btnPrikazi->click();
    html = stranica();
    EXPECT_TRUE(html.contains(k1Blok));
    EXPECT_TRUE(html.contains(k2Blok));
    EXPECT_TRUE(html.contains(sviBlok));
    for (const char* bez :
         {">A-1</td>", ">PLAĆENO:</td>", ">DONOS</td>", ">U periodu:</td>", ">Ukupno:</td>"})
        EXPECT_FALSE(html.contains(QString::fromUtf8(bez))) << bez;

    // Four lines a page, every column printed: the page breaks after B-1 (2 + 1 + 2 lines), closes
    // with "ZA PRIJENOS" over the invoices and payments so far, and its table ends; the next page's
    // table opens with the column head again.
    f->rbUkupnoZaPPsaStavkama->click();
    f->cbIspisiSamoKoloneSPrometom->setChecked(false);
    f->edtIspisPortretBrojStavki->setText("4");
    f->btnPrikazi->click();
    html = stranica();
    const QString prijenos =
        "<tr>\r\n<td class=\"okvirT\" style=\"text-align: left; white-space: nowrap\" " +
        blok("ZA PRIJENOS", "ukupan iznos računa: ", "300,00", "100,00", "200,00", true) +
        "\r\n</table>\r\n<div style=\"page-break-after: always\">&nbsp;</div>\r\n<table "
        "cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">\r\n<thead";
    EXPECT_TRUE(html.contains(prijenos)) << html.toStdString();
    EXPECT_LT(html.indexOf(">B-1</td>"), html.indexOf(prijenos));
    EXPECT_LT(html.indexOf(prijenos), html.indexOf(">C-1</td>"));
}

// The craftsmen's daily turnover row: its text over two columns, the voucher date centred and an
// empty cell over two; with the unpaid rows left out it carries the row's number and text instead.
// A row without a due date shows its invoice date alone.
TEST_F(Knjige201307, DnevniPrometIDatumKnjigeIzlaznihObrtnika) {
    knjigovodstvo = "Obrtnici";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    izlazni({2026, 5, 31}, bla(), k, "D-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString e =
        izlazni({2026, 5, 7}, ira, k, "E-1", {{"Osnovica25", "8"}, {"Porez25", "2"}, {"UkupanIznos", "10"}});
    db().Execute("UPDATE ObrtniciIRA SET DatumValute = NULL WHERE StavkaID = " + lit(e));
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbPlaceni->click();
    f->rbSortPoDatumu->click();
    f->btnPrikazi->click();
    const QString siva = "<td class=\"cell\" style=\"background: #F0F0F0";
    QString html = stranica();
    EXPECT_TRUE(html.contains("<tr>" + siva + "\" colspan=\"2\">DNEVNI PROMET </td>" + siva +
                              "; text-align: center\">31.5.2026</td>" + siva +
                              "\" colspan=\"2\">&nbsp;</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(">E-1</td><td class=\"cell\" style=\"text-align: center\">7.5.2026</td>"));

    f->rbRedniBrojAutomatski->click();
    f->cbNeIspisujNeplacene->click();
    f->btnPrikazi->click();
    html = stranica();
    EXPECT_TRUE(html.contains("<tr>" + siva + "; text-align: right\">2</td>" + siva +
                              "\">DNEVNI PROMET </td>" + siva + "; text-align: center\">31.5.2026</td>" +
                              siva + "; text-align: left\">D-1</td>" + siva + "\">&nbsp;</td>"))
        << html.toStdString();
}

// The craftsmen's "Ne ispisuj stavke računa koji nisu plaćeni" keeps the rows whose item is at
// least partly settled, whatever the date of the payment: F-1 of May, half paid on 10 June through
// the matching function, is written in May's paid book; G-1, open, is not, but both are summed.
TEST_F(Knjige201307, NeIspisujNeplaceneKnjigeIzlaznihObrtnikaPoOtvorenomIznosu) {
    knjigovodstvo = "Obrtnici";
    const QString ira = knjigaURegistru("IRA", "I-RA obrt " + ro.mid(1, 8));
    const QString k = partner("Kupac", suite().hr, "69435151530");
    // F-1's item and its payment carry their amounts open, as the journal posts them on a customer's
    // account, so that the match lowers their open parts.
    const QString f1 =
        novi("INSERT INTO ObrtniciStavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, Opis, Dugovni, "
             "DugovniOtvoren) VALUES (" +
             lit(zaglavlje({2026, 5, 6})) + ", 1, " + lit(k) + ", 'F-1', 100, 100)");
    db().Execute(
        "INSERT INTO ObrtniciIRA (StavkaID, KnjigaID, BrojIzlaznogRacuna, DatumDokumenta, DatumValute, "
        "Osnovica25, Porez25, UkupanIznos) VALUES (" +
        lit(f1) + ", " + lit(ira) + ", 'F-1', '2026-05-06', '2026-05-21', 80, 20, 100)");
    izlazni({2026, 5, 8}, ira, k, "G-1", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    const QString naplata =
        novi("INSERT INTO ObrtniciStavke (ZaglavljeID, RedniBroj, Potrazni, PotrazniOtvoren) "
             "VALUES (" +
             lit(zaglavlje({2026, 6, 10})) + ", 1, 50, 50)");
    ledger::ZatvoriStavku(db(), ledger::Obrtnici(), f1, naplata, rtl::Currency(), rtl::Currency::fromInt(50));
    auto* f = forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbPlaceni->click();
    f->cbNeIspisujNeplacene->click();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_TRUE(html.contains(">F-1</td>")) << html.toStdString();
    EXPECT_FALSE(html.contains(">G-1</td>"));
    // Total, not taxable, 0 % value, 25 % base and VAT.
    EXPECT_EQ(jedan(html, ">Ukupno:</td>"), (QStringList{"150,00", "0,00", "0,00", "120,00", "30,00"}));
}

// The general ledger's unpaid view: a page that a payment line fills carries "Za prijenos plaćeni:"
// too. Four rows a page less the unpaid view's line, every column printed: C-1 (2 lines) and its
// payment of 20,00 (1 line) fill the first page.
TEST_F(Knjige201307, PrijenosPlacenihNeplacenihKnjigeIzlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const QString k = partner("Kupac", suite().hr, "69435151530");
    const QString c = izlazni({2026, 5, 6}, iraNP(), k, "C-1",
                              {{"Osnovica25", "40"}, {"Porez25", "10"}, {"UkupanIznos", "50"}});
    uplata({2026, 5, 21}, c, "20");
    auto* f = forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbNeplaceni->click();
    f->cbIspisiSamoKoloneSPrometom->setChecked(false);
    f->edtIspisPortretBrojStavki->setText("4");
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_EQ(jedan(html, ">Za prijenos:</td>").mid(0, 1), QStringList{"50,00"});
    const QStringList placeno = jedan(html, ">Za prijenos plaćeni:</td>");
    ASSERT_FALSE(placeno.isEmpty());
    EXPECT_EQ(placeno.front(), "20,00") << placeno.join(' ').toStdString();
}

namespace {

// The texts the circular progress window shows, each time it is drawn.
class NatpisiNapretka : public QObject {
public:
    NatpisiNapretka() { qApp->installEventFilter(this); }
    ~NatpisiNapretka() override { qApp->removeEventFilter(this); }
    QStringList natpisi;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (auto* w = qobject_cast<framework::TfrmProgressKruzni*>(o);
            w && (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint))
            if (natpisi.isEmpty() || natpisi.last() != w->labPoruka->text())
                natpisi << w->labPoruka->text();
        return false;
    }
};

} // namespace

// The general ledger's received-invoice book of 2013.07 names every step of its reads, the paid
// carry-forward's two it does not read among them; a numbering the database refuses numbers no
// row and is told as the failed read of the unnumbered rows.
TEST_F(Knjige201307, KoraciIGreskaNumeriranjaKnjigeUlaznihGlavneKnjige) {
    knjigovodstvo = "Financijsko";
    const PodaciSuite& s = suite();
    const QString p = partnerTocno("Dobavljač koraka", s.hr, "69435151530");
    racun({2026, 5, 10}, s.uraHR, p, "K-1",
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    auto* f = forma<TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201307>({2026, 5, 1}, {2026, 5, 31});
    f->rbSvi->click();
    {
        NatpisiNapretka snimac;
        f->btnPrikazi->click();
        EXPECT_EQ(
            snimac.natpisi,
            QStringList({"Dohvat podataka [plaćeno]...", "Dohvat podataka [donos]...",
                         "Dohvat podataka [donos plaćeni]...", "Dohvat podataka [broj plaćenih donosa]...",
                         "Dohvat podataka [broj kolona]...", "Dohvat podataka [stavke]..."}));
    }
    ado::TADOConnection& v = testsupport::connOwner();
    v.Execute(
        "ALTER TABLE FinancijskoURA ADD CONSTRAINT bez_rbr_knjige CHECK (RbrKnjigeURA IS NULL) NOT VALID");
    const auto vrati =
        qScopeGuard([&v] { v.Execute("ALTER TABLE FinancijskoURA DROP CONSTRAINT bez_rbr_knjige"); });
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    QString poruka;
    for (const auto& d : dialogs.shown())
        if (d.text.startsWith("Došlo je do greške"))
            poruka = d.text;
    EXPECT_TRUE(
        poruka.startsWith("Došlo je do greške u dohvatu podataka (qTemp - RbrKnjigeURA IS NULL): \r\n"))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(poruka.contains("bez_rbr_knjige")) << poruka.toStdString();
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT count(*) FROM FinancijskoURA WHERE RbrKnjigeURA IS NOT NULL AND "
                                 "BrojUlaznogRacuna = 'K-1'")
                  .toInt(),
              0);
}
