// The depreciation of a year as the bookkeeper runs it: the ten assets of the fixture entered
// through the card form, the calculation against a table worked out by hand (a decimal script
// outside the program), the accelerated rate, the posting with its general-ledger voucher, a
// second posting, the posting refused in a closed period, and the deletion of the date's
// depreciation.
#include "OsnovnaSredstva.h"

#include "assets/Amortizacija.h"
#include "assets/Registri.h"
#include "assets/TfrmOsnovnaDijalozi.h"
#include "assets/TfrmOsnovnaKnjizenje.h"
#include "assets/TfrmOsnovnaObracunAmortizacije.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/knjizenje/Temeljnica.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ostest;

namespace {

class Amortizacija : public OsnovnaTest {
public:
    // The rows of the user's calculation: name, identifier, from, to, value, book value, amount.
    QStringList redovi(const QString& stupacIznosa = "IznosAmortizacije") {
        ado::TADOQuery q;
        q.SetConnection(&knjigovodja());
        q.SQL.SetText(
            "SELECT Naziv, VeznaOznaka, OdDatuma::date::text AS Od, DoDatuma::date::text AS Do_, "
            "NabavniIznos::numeric(19,2)::text AS N, KnjigovodstvenaVrijednost::numeric(19,2)::text AS KV, " +
            stupacIznosa +
            "::numeric(19,2)::text AS I FROM OsnovnaObracunAmortizacije WHERE "
            "RadnaOrganizacijaID = " +
            kljuc(ro) + " ORDER BY Naziv, VeznaOznaka, OdDatuma");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << QStringList{q.FieldByName("Naziv").AsString(), q.FieldByName("VeznaOznaka").AsString(),
                             q.FieldByName("Od").AsString(),    q.FieldByName("Do_").AsString(),
                             q.FieldByName("N").AsString(),     q.FieldByName("KV").AsString(),
                             q.FieldByName("I").AsString()}
                     .join(" | ");
        return r;
    }
    // Every line of the entity's cards, as a snapshot of the books.
    QString stanje() {
        return skalar("SELECT string_agg(z.Naziv || ':' || s.RedniBroj || ':' || s.Datum::date || ':' || "
                      "COALESCE(s.IspravakPotrazniIznos::text, '-'), ',' ORDER BY z.Naziv, s.RedniBroj, "
                      "s.Datum, s.IspravakPotrazniIznos, s.ID) FROM "
                      "OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                      "z.RadnaOrganizacijaID = " +
                      kljuc(ro)) +
               "|" +
               skalar("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro));
    }
    // The depreciation form opened for 2025, calculated.
    assets::TfrmOsnovnaObracunAmortizacije* obracun() {
        obr = std::make_unique<assets::TfrmOsnovnaObracunAmortizacije>(nullptr, "Osnovna sredstva", ro);
        obr->RunCreate();
        obr->show();
        obr->edtZaGodinu->setText("2025");
        obr->btnPotvrdi->click();
        EXPECT_FALSE(seam.lastText().startsWith("Greška")) << seam.lastText().toStdString();
        return obr.get();
    }
    int panel(const QString& grupa) {
        for (size_t i = 0; i < obr->Paneli.size(); ++i)
            if (obr->Paneli[i].naziv == grupa)
                return static_cast<int>(i);
        ADD_FAILURE() << grupa.toStdString();
        return 0;
    }
    std::unique_ptr<assets::TfrmOsnovnaObracunAmortizacije> obr;
};

// "&Potvrdi": the progress window of the calculation shows while the cards are read, with its
// text and no bar (its range 0 to 0), and goes before the grids open; it goes also when the period is
// refused.
TEST_F(Amortizacija, TheCalculationShowsItsProgressWindowWhileItReadsTheCards) {
    desetSredstava(*this);
    const QString naslov =
        QString::fromUtf8("Inicijalizacija podataka koji sudjeluju u obračunu amortizacije");
    obracun();
    {
        StanjaNapretka napredak;
        obr->btnPotvrdi->click();
        EXPECT_EQ(napredak.stanja, QStringList({naslov, "Inicijalizacija podataka u tijeku... 0/0"}));
        EXPECT_TRUE(napredak.zatvoreni());
    }
    StanjaNapretka napredak;
    obr->edtDoMjeseca->setText("13");
    obr->btnPotvrdi->click();
    EXPECT_EQ(napredak.stanja.value(0), naslov);
    EXPECT_TRUE(napredak.zatvoreni());
}

// The hand-worked table of 2025, months 1 to 12 (rows sorted by name, identifier, start): the
// value and the book value at the row's start, the depreciation at the group's rate and at the
// doubled ("Ubrzana stopa") rate, never above the book value, nor above what the card keeps after
// its lines of the year: the printer sold whole in June keeps nothing, so its months up to the
// sale (6/12 of 800,00 at 50 % = 200,00) are not depreciated after the sale line.
struct Red {
    const char* naziv;
    int ident;
    const char *od, *do_, *nabavni, *knjigovodstvena, *iznos, *ubrzano;
};
const Red kTablica2025[] = {
    {"Brusilica", 1, "2025-02-01", "2025-08-31", "5000.00", "5000.00", "729.17", "1458.33"},
    {"Brusilica", 1, "2025-09-01", "2025-12-31", "6000.00", "5270.83", "500.00", "1000.00"},
    {"Dostavna vozila", 1, "2025-01-01", "2025-09-30", "40000.00", "36666.67", "6000.00", "12000.00"},
    {"Dostavna vozila", 1, "2025-10-01", "2025-12-31", "20000.00", "12333.34", "1000.00", "2000.00"},
    {"Kombi", 1, "2025-08-01", "2025-12-31", "33333.33", "33333.33", "2777.78", "5555.56"},
    {"Kompresor", 1, "2025-01-01", "2025-12-31", "8000.00", "7000.00", "2000.00", "4000.00"},
    {"Kompresor", 2, "2025-06-01", "2025-12-31", "2400.00", "2400.00", "350.00", "700.00"},
    {"Laptop Dell", 1, "2025-01-01", "2025-12-31", "1500.00", "250.00", "250.00", "250.00"},
    {"Pisač", 1, "2025-01-01", "2025-06-30", "800.00", "433.33", "0.00", "0.00"},
    {"Pisač", 1, "2025-07-01", "2025-12-31", "0.00", "0.00", "0.00", "0.00"},
    {"Server", 1, "2025-04-01", "2025-12-31", "9999.99", "9999.99", "3750.00", "7499.99"},
    {"Tokarski stroj", 1, "2025-01-01", "2025-12-31", "12000.00", "9750.00", "3000.00", "6000.00"},
    {"Viličar", 1, "2025-03-01", "2025-12-31", "30000.00", "30000.00", "6250.00", "12500.00"},
};

// In the order a Croatian reader sorts the names.
QStringList poredano(QStringList r) {
    std::sort(r.begin(), r.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return r;
}

QStringList ocekivano(bool ubrzano) {
    QStringList r;
    for (const Red& x : kTablica2025)
        r << QStringList{QString::fromUtf8(x.naziv), QString::number(x.ident),     x.od, x.do_, x.nabavni,
                         x.knjigovodstvena,          ubrzano ? x.ubrzano : x.iznos}
                 .join(" | ");
    return poredano(r);
}

} // namespace

TEST_F(Amortizacija, TheYearEqualsTheHandWorkedTableSegmentBySegment) {
    desetSredstava(*this);
    obracun();
    const QStringList r = poredano(redovi()), o = ocekivano(false);
    EXPECT_EQ(r.join("\n").toStdString(), o.join("\n").toStdString());
    // The December acquisition has no row; the asset sold in full depreciates to its month.
    EXPECT_EQ(skalar("SELECT count(*) FROM OsnovnaObracunAmortizacije WHERE Naziv = 'Osobni automobil' AND "
                     "RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "0");
}

TEST_F(Amortizacija, TheAcceleratedRateDoublesAndClearingItRestores) {
    desetSredstava(*this);
    obracun();
    for (const char* g :
         {"Nematerijalna imovina, oprema, vozila, strojevi",
          "Računala, računalna oprema i programi, mobiteli", "Osnovno stado, osobni automobili"})
        obr->Paneli[static_cast<size_t>(panel(QString::fromUtf8(g)))].cbUbrzana->click();
    QStringList r = poredano(redovi());
    EXPECT_EQ(r.join("\n").toStdString(), ocekivano(true).join("\n").toStdString());
    EXPECT_EQ(skalar("SELECT DISTINCT Stopa::numeric(9,2)::text FROM OsnovnaObracunAmortizacije WHERE Naziv "
                     "= 'Server' "
                     "AND RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "100.00");
    for (auto& p : obr->Paneli)
        if (p.cbUbrzana->isChecked())
            p.cbUbrzana->click();
    r = poredano(redovi());
    EXPECT_EQ(r.join("\n").toStdString(), ocekivano(false).join("\n").toStdString());
    // A rate that is no number changes nothing.
    auto& a = obr->Paneli[static_cast<size_t>(panel("Osnovno stado, osobni automobili"))];
    a.edtStopa->setText("dvadeset");
    emit a.edtStopa->editingFinished();
    EXPECT_EQ(
        skalar("SELECT IznosAmortizacije::text FROM OsnovnaObracunAmortizacije WHERE Naziv = 'Kombi' AND "
               "RadnaOrganizacijaID = " +
               kljuc(ro)),
        "2777.78");
}

TEST_F(Amortizacija, AnInvalidPeriodTouchesNothing) {
    desetSredstava(*this);
    obracun();
    const int prije =
        skalar("SELECT count(*) FROM OsnovnaObracunAmortizacije WHERE RadnaOrganizacijaID = " + kljuc(ro))
            .toInt();
    // Each refusal names the field at fault and what it takes.
    for (
        const auto& [od, do_, g, poruka] :
        {std::tuple{"7", "3", "2025",
                    "Neispravno razdoblje obračuna: \"Od mjeseca\" (7) ne može biti iza \"Do mjeseca\" (3)."},
         {"0", "12", "2025",
          "Neispravno razdoblje obračuna: mjeseci \"Od mjeseca\" i \"Do mjeseca\" su od 1 do 12 (upisano 0 i "
          "12)."},
         {"1", "13", "2025",
          "Neispravno razdoblje obračuna: mjeseci \"Od mjeseca\" i \"Do mjeseca\" su od 1 do 12 (upisano 1 i "
          "13)."},
         {"1", "12", "1899", "Neispravno razdoblje obračuna: godina je od 1900 do 2100 (upisano 1899)."}}) {
        obr->edtOdMjeseca->setText(od);
        obr->edtDoMjeseca->setText(do_);
        obr->edtZaGodinu->setText(g);
        obr->btnPotvrdi->click();
        EXPECT_EQ(seam.lastText().toStdString(), poruka) << od << do_ << g;
        EXPECT_EQ(
            skalar("SELECT count(*) FROM OsnovnaObracunAmortizacije WHERE RadnaOrganizacijaID = " + kljuc(ro))
                .toInt(),
            prije);
    }
}

TEST_F(Amortizacija, ThePostingBalancesEqualsTheTotalsByAccountAndHappensOnce) {
    desetSredstava(*this);
    const QString prije = stanje();
    obracun();
    obr->btnKnjizi->click();
    EXPECT_EQ(seam.lastText().section("\r\n", 0, 0), "Ukupno proknjiženih stavki: 11");
    // Each non-zero row is a line of "Amortizacija" on 31.12.2025 with its period and rate.
    EXPECT_EQ(
        skalar(
            "SELECT string_agg(s.OpisKnjizenja || '=' || s.IspravakPotrazniIznos::numeric(19,2), ',' ORDER "
            "BY "
            "s.OpisKnjizenja, s.IspravakPotrazniIznos) FROM OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID "
            "= "
            "s.ZaglavljeID JOIN OsnovnaDokumenti d ON d.ID = s.DokumentID WHERE d.Naziv = 'Amortizacija' AND "
            "s.Datum = '2025-12-31' AND z.Naziv = 'Brusilica' AND z.RadnaOrganizacijaID = " +
            kljuc(ro)),
        "2-8/2025=729.17,9-12/2025=500.00");
    EXPECT_EQ(
        skalar("SELECT count(DISTINCT s.RedniBroj) FROM OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = "
               "s.ZaglavljeID WHERE s.Datum = '2025-12-31' AND z.Naziv = 'Brusilica' AND "
               "z.RadnaOrganizacijaID = " +
               kljuc(ro)),
        "1");
    // The voucher: the expense debited with the total, each value-adjustment account credited
    // with its cards' sum (groups 25 % and 50 % on 0292, 20 % on 0293).
    EXPECT_EQ(
        skalar("SELECT string_agg(k.Konto || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
               "s.Potrazni::numeric(19,2), ', ' "
               "ORDER BY k.Konto) FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
               "s.ZaglavljeID JOIN "
               "KontniPlan k ON k.ID = s.KontoID WHERE z.Datum = '2025-12-31' AND z.RadnaOrganizacijaID = " +
               kljuc(ro)),
        "0292 0.00 16829.17, 0293 0.00 9777.78, 4300 26606.95 0.00");
    EXPECT_EQ(skalar("SELECT SUM(s.Dugovni) - SUM(s.Potrazni) FROM FinancijskoStavke s JOIN "
                     "FinancijskoZaglavlja z ON z.ID "
                     "= s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                     kljuc(ro))
                  .toDouble(),
              0.0);
    // The report's total is the voucher's.
    obr->btnIspisi->click();
    framework::izvjestaj::RepClose();
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(f.readAll()).contains("<b>26.606,95</b>"));
    // Posting the same calculation again changes nothing.
    const QString posle = stanje();
    obr->btnKnjizi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Amortizacija na datum 31.12.2025 je već proknjižena"))
        << seam.lastText().toStdString();
    EXPECT_EQ(stanje().toStdString(), posle.toStdString());
    // Deleting the date's depreciation gives back the books as they were, voucher and all.
    assets::ObrisiAmortizacijuNaDatum(
        knjigovodja(), ro, sifra("OsnovnaKnjige", "Osnovna sredstva u upotrebi"), QDate(2025, 12, 31), false);
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
}

TEST_F(Amortizacija, APostingIntoAClosedPeriodIsRefusedWhole) {
    desetSredstava(*this);
    const QString prije = stanje();
    obracun();
    testsupport::postaviRazdobljeKnjizenja(knjigovodja(), "2025-01-01", "2025-11-30");
    obr->btnKnjizi->click();
    testsupport::postaviRazdobljeKnjizenja(knjigovodja());
    EXPECT_TRUE(seam.lastText().contains("Datum je izvan perioda.")) << seam.lastText().toStdString();
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
}

TEST_F(Amortizacija, DeletingADateTakesOnlyItsDepreciationOfTheBook) {
    desetSredstava(*this);
    const QString knjiga = sifra("OsnovnaKnjige", "Osnovna sredstva u upotrebi");
    // 31.12.2024 carries depreciation lines of five cards; a sale of that date would stay.
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(knjigovodja(), ro, knjiga, QDate(2024, 12, 30), false), 0);
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(knjigovodja(), ro, sifra("OsnovnaKnjige", "Sitan inventar"),
                                                QDate(2024, 12, 31), false),
              0);
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(knjigovodja(), ro, knjiga, QDate(2024, 12, 31), false), 5);
    EXPECT_EQ(
        skalar("SELECT count(*) FROM OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
               "z.RadnaOrganizacijaID = " +
               kljuc(ro) + " AND s.Datum = '2024-12-31'"),
        "0");
}

// The deletion dialog's query display: a click on its bottom panel switches it on; the next
// deletion puts its selection on the clipboard, then the command over it, and switches it off.
// The selection shown is the one the deletion ran: it keeps the lines that stay (none of that
// date and book left) and picks the depreciation lines put back on that date.
TEST_F(Amortizacija, TheDeletionDialogShowsItsQueriesOnceWhenAsked) {
    desetSredstava(*this);
    struct Meduspremnik : testsupport::ScriptedDialogs {
        QStringList isjecci;
        int message(const framework::MessageRequest& r) override {
            if (r.text == QLatin1String("SQL.Text je u Clipboardu..."))
                isjecci << QApplication::clipboard()->text();
            return ScriptedDialogs::message(r);
        }
    } dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    QStringList zapisi;
    framework::shellHooks().UpisiAktivnost =
        [&zapisi](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                  const QString& podatak) { zapisi << modul + "|" + forma + "|" + akcija + "|" + podatak; };
    assets::TfrmOsnovnaBrisanjeAmortizacijeNaDatum f(nullptr, ro);
    f.RunCreate();
    f.show();
    f.leOsnovnaKnjige->setCurrentIndex(f.leOsnovnaKnjige->findText("Osnovna sredstva u upotrebi"));
    f.dtpNaDatum->setText("31.12.2024");
    QTest::mouseClick(f.pnlDno, Qt::LeftButton);
    EXPECT_EQ(dijalozi.lastText(), "Prikaz upita aktiviran.");
    f.btnPotvrdiClick();
    EXPECT_EQ(dijalozi.lastText(), "Ukupno obrisanih stavki: 5");
    EXPECT_EQ(zapisi.value(zapisi.size() - 1),
              "Osnovna sredstva|Brisanje amortizacije na datum|Brisanje na datum "
              "31.12.2024|Ukupno obrisanih stavki: 5");
    ASSERT_EQ(dijalozi.isjecci.size(), 2);
    const QString dohvat = "-- SQL.Text za dohvat:\r\n";
    const QString brisanje = "-- SQL.Text za brisanje:\r\nDELETE FROM OsnovnaStavke WHERE ID IN (";
    ASSERT_TRUE(dijalozi.isjecci[0].startsWith(dohvat)) << dijalozi.isjecci[0].toStdString();
    const QString upit = dijalozi.isjecci[0].mid(dohvat.size());
    EXPECT_EQ(dijalozi.isjecci[1], brisanje + upit + ")");
    const QString broj = "SELECT count(*) FROM (" + upit + ") x";
    EXPECT_EQ(skalar(broj), "0");
    otvori("Osnovna sredstva u upotrebi");
    ASSERT_TRUE(forma->qMain->Locate("Naziv", QVariant(QStringLiteral("Tokarski stroj"))));
    ASSERT_TRUE(stavka({1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "2250.00"}))
        << seam.lastText().toStdString();
    EXPECT_EQ(skalar(broj), "1");
    // Switched off by the run: the next deletion leaves the clipboard alone.
    f.btnPotvrdiClick();
    EXPECT_EQ(dijalozi.lastText(), "Ukupno obrisanih stavki: 1");
    EXPECT_EQ(dijalozi.isjecci.size(), 2);
    QTest::mouseClick(f.pnlDno, Qt::LeftButton);
    EXPECT_EQ(dijalozi.lastText(), "Prikaz upita aktiviran.");
    QTest::mouseClick(f.pnlDno, Qt::LeftButton);
    EXPECT_EQ(dijalozi.lastText(), "Prikaz upita deaktiviran.");
}

// A keeper of the asset books without the general ledger's rights deletes a date's depreciation
// that was never posted; one posted to the ledger he is refused before anything goes, the books
// and the voucher left as they were.
TEST_F(Amortizacija, AUserWithoutLedgerRightsDeletesOnlyUnpostedDepreciation) {
    desetSredstava(*this);
    obracun();
    obr->btnKnjizi->click();
    ASSERT_EQ(seam.lastText().section("\r\n", 0, 0), "Ukupno proknjiženih stavki: 11");
    const QString ime = "inventar_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Inventar-9");
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Osnovna sredstva"), QString::fromLatin1(o));
    ado::TADOConnection& inventar = *veza;
    const QString knjiga = sifra("OsnovnaKnjige", "Osnovna sredstva u upotrebi");

    const QString prije = stanje();
    try {
        assets::ObrisiAmortizacijuNaDatum(inventar, ro, knjiga, QDate(2025, 12, 31), false);
        ADD_FAILURE() << "the posted depreciation was deleted";
    } catch (const assets::OdbijenaAmortizacija& e) {
        EXPECT_EQ(e.Poruka(),
                  "Amortizacija na taj datum proknjižena je u financijsko knjigovodstvo, a nemate pravo "
                  "brisanja temeljnica financijskog knjigovodstva.");
    }
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());

    // The five cards' lines of 31.12.2024 were entered on the cards, never posted.
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(inventar, ro, knjiga, QDate(2024, 12, 31), false), 5);
    EXPECT_EQ(
        skalar("SELECT count(*) FROM OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
               "z.RadnaOrganizacijaID = " +
               kljuc(ro) + " AND s.Datum = '2024-12-31'"),
        "0");
    // A date without depreciation is nothing to delete for him either.
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(inventar, ro, knjiga, QDate(2024, 12, 30), false), 0);
}

// A fixed-assets clerk without the ledger's rights runs the year in the form: the posting, which
// writes the ledger's voucher too, is refused before anything is written, naming the right and
// who gives it (the database's refusal named only the table "FinancijskoZaglavlja").
TEST_F(Amortizacija, AClerkWithoutLedgerRightsIsToldWhichRightThePostingNeeds) {
    desetSredstava(*this);
    const QString ime = "inventar_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Inventar-9");
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Osnovna sredstva"), QString::fromLatin1(o));
    const QString prije = stanje();
    framework::shellHooks().connMain = veza.get();
    obracun();
    // His own calculation, which the work table shows him alone.
    const QString redova =
        veza->ExecuteScalar("SELECT count(*) FROM OsnovnaObracunAmortizacije WHERE IznosAmortizacije <> 0")
            .toString();
    obr->btnKnjizi->click();
    framework::shellHooks().connMain = &knjigovodja();
    EXPECT_EQ(redova, "11");
    EXPECT_EQ(seam.lastText().toStdString(),
              "Knjiženje amortizacije upisuje i temeljnicu u financijsko knjigovodstvo, a nemate pravo "
              "dodavanja temeljnica financijskog knjigovodstva.\r\nPravo \"Dodavanje\" modula "
              "\"Financijsko knjigovodstvo\" daje administrator u prozoru \"Korisnici\", ili amortizaciju "
              "knjiži knjigovođa koji ima to pravo.");
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
}

TEST_F(Amortizacija, APeriodTypedAfterTheCalculationIsNotPosted) {
    desetSredstava(*this);
    const QString prije = stanje();
    obracun();
    // The year or the to-month changed without a new calculation: 2025's amounts would be dated
    // into 2026 or June; the posting refuses and writes nothing.
    obr->edtZaGodinu->setText("2026");
    obr->btnKnjizi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Obračun je napravljen za razdoblje 1-12/2025, a knjiži se na "
                                           "31.12.2026."))
        << seam.lastText().toStdString();
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
    obr->edtZaGodinu->setText("2025");
    obr->edtDoMjeseca->setText("6");
    obr->btnKnjizi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Obračun je napravljen za razdoblje 1-12/2025, a knjiži se na "
                                           "30.06.2025."))
        << seam.lastText().toStdString();
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
    // Back on the calculated period it posts.
    obr->edtDoMjeseca->setText("12");
    obr->btnKnjizi->click();
    EXPECT_EQ(seam.lastText().section("\r\n", 0, 0), "Ukupno proknjiženih stavki: 11");
}

TEST_F(Amortizacija, ThePostingTakesTheGroupsOfTheCalculationShown) {
    desetSredstava(*this);
    obracun();
    // A group chosen after the calculation of all groups, without "Potvrdi": every shown group
    // is still posted, not only that group's three rows.
    obr->leAmortizacijskaSkupina->setCurrentIndex(
        obr->leAmortizacijskaSkupina->findText("Osnovno stado, osobni automobili"));
    obr->btnKnjizi->click();
    EXPECT_EQ(seam.lastText().section("\r\n", 0, 0), "Ukupno proknjiženih stavki: 11");
    EXPECT_EQ(skalar("SELECT SUM(s.IspravakPotrazniIznos)::numeric(19,2)::text FROM OsnovnaStavke s JOIN "
                     "OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.Datum = '2025-12-31' AND "
                     "z.RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "26606.95");
}

TEST_F(Amortizacija, AWholeYearRunDeductsTheYearsPostedDepreciationUntilARateChanges) {
    desetSredstava(*this);
    obracun();
    obr->edtDoMjeseca->setText("6");
    obr->btnPotvrdi->click();
    obr->btnKnjizi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Ukupno proknjiženih stavki:")) << seam.lastText().toStdString();
    obr->edtDoMjeseca->setText("12");
    obr->btnPotvrdi->click();
    // By hand: the lathe (12.000,00 at 25 %, 2.250,00 written off in 2024) had 1.500,00 posted on
    // 30.6.; the year's 3.000,00 less that, from a book value of 12.000 - 2.250 - 1.500. The server
    // (9.999,99 at 50 % from 1.4.) had 3/12 = 1.250,00 posted; 9/12 = 3.750,00 less it.
    const auto red = [&](const char* naziv) {
        return skalar(
            "SELECT KnjigovodstvenaVrijednost::numeric(19,2) || ' ' || IznosAmortizacije::text FROM "
            "OsnovnaObracunAmortizacije WHERE Naziv = '" +
            QString::fromUtf8(naziv) + "' AND RadnaOrganizacijaID = " + kljuc(ro));
    };
    EXPECT_EQ(red("Tokarski stroj"), "8250.00 1500.00");
    EXPECT_EQ(red("Server"), "8749.99 2500.00");
    // A rate change recomputes the amounts without the deduction.
    auto& a = obr->Paneli[static_cast<size_t>(panel("Nematerijalna imovina, oprema, vozila, strojevi"))];
    a.cbUbrzana->click();
    a.cbUbrzana->click();
    EXPECT_EQ(red("Tokarski stroj"), "8250.00 3000.00");
}

namespace {

const char* kKnjigaEuro = "Osnovna sredstva u upotrebi";
const char* kKnjigaPogon = "Osnovna sredstva - pogon";
const char* kSkupinaStrojeva = "Nematerijalna imovina, oprema, vozila, strojevi";

// A second euro book of fixed assets, as the administrator adds it to the books.
void dodajKnjiguPogona() {
    knjigovodja().Execute(QStringLiteral(
        "INSERT INTO OsnovnaKnjige (Naziv, VrstaKnjigeID, ValutaID) SELECT 'Osnovna sredstva - pogon', "
        "VrstaKnjigeID, ValutaID FROM OsnovnaKnjige k WHERE k.Naziv = 'Osnovna sredstva u upotrebi' AND NOT "
        "EXISTS (SELECT 1 FROM OsnovnaKnjige WHERE Naziv = 'Osnovna sredstva - pogon')"));
}

} // namespace

// Two euro books posted together: each book's depreciation has its own automatic voucher, and
// deleting one book's date takes exactly its voucher out of the ledger. By hand: 6.000,00 at
// 25 % from 1.2. (put into use 20.1.), 11 months = 1.375,00; 12.000,00 at 25 % from 1.4., 9 months
// = 2.250,00.
TEST_F(Amortizacija, EachBookHasItsOwnVoucherAndDeletingOneBooksDateTakesOnlyIts) {
    dodajKnjiguPogona();
    kartica(kKnjigaEuro, "Bušilica", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 1, 20), "Upotreba", "6000.00", {}, {}, {}}});
    kartica(kKnjigaPogon, "Preša", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 3, 10), "Upotreba", "12000.00", {}, {}, {}}});
    obracun();
    obr->btnKnjizi->click();
    EXPECT_EQ(seam.lastText().section("\r\n", 0, 0), "Ukupno proknjiženih stavki: 2");
    const auto glavna = [&] {
        return skalar(
            "SELECT string_agg(st.Oznaka || ' ' || k.Konto || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
            "s.Potrazni::numeric(19,2), ', ' ORDER BY s.Dugovni + s.Potrazni, k.Konto) FROM "
            "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k "
            "ON k.ID = s.KontoID LEFT JOIN FinancijskoStatusi st ON st.ID = z.StatusID WHERE "
            "z.RadnaOrganizacijaID = " +
            kljuc(ro));
    };
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro)),
              "2");
    EXPECT_EQ(glavna(), "A 0292 0.00 1375.00, A 4300 1375.00 0.00, A 0292 0.00 2250.00, A 4300 2250.00 0.00");
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(knjigovodja(), ro, sifra("OsnovnaKnjige", kKnjigaPogon),
                                                QDate(2025, 12, 31), false),
              1);
    EXPECT_EQ(glavna(), "A 0292 0.00 1375.00, A 4300 1375.00 0.00");
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(knjigovodja(), ro, sifra("OsnovnaKnjige", kKnjigaEuro),
                                                QDate(2025, 12, 31), false),
              1);
    EXPECT_EQ(glavna(), "");
}

// The posted voucher is an automatic one: the ledger refuses to delete or change it, and the
// card form refuses to delete or change its card line; only the deletion of the date's
// depreciation takes both.
TEST_F(Amortizacija, ThePostedVoucherAndItsCardLineGoOnlyTogether) {
    kartica(kKnjigaEuro, "Bušilica", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 1, 20), "Upotreba", "6000.00", {}, {}, {}}});
    obracun();
    obr->btnKnjizi->click();
    const QString temeljnica =
        skalar("SELECT ID FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro));
    ASSERT_FALSE(temeljnica.isEmpty());
    const QString prije = stanje();
    EXPECT_EQ(
        ledger::knjizenje::RazlogZabraneBrisanjaTemeljnice(knjigovodja(), temeljnica, true, "knjigovodja")
            .poruka,
        "Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem.");
    EXPECT_ANY_THROW(ledger::knjizenje::ObrisiTemeljnicu(knjigovodja(), temeljnica));
    EXPECT_ANY_THROW(knjigovodja().Execute(
        "UPDATE FinancijskoStavke SET Dugovni = Dugovni + 1 WHERE ZaglavljeID = " + kljuc(temeljnica) +
        " AND Dugovni <> 0"));
    // The card form: the posted line is the card's last one.
    otvori(QString::fromUtf8(kKnjigaEuro));
    forma->qStavke->Requery();
    for (forma->qStavke->First();
         !forma->qStavke->Eof() &&
         forma->qStavke->FieldByName("IspravakPotrazniIznos").AsCurrency() == rtl::Currency();
         forma->qStavke->Next()) {
    }
    ASSERT_FALSE(forma->qStavke->Eof()) << forma->qStavke->RecordCount();
    try {
        forma->qStavke->Delete();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Stavka je proknjižena u glavnu knjigu."))
            << e.what();
    }
    forma->qStavke->Edit();
    forma->qStavke->FieldByName("IspravakPotrazniIznos").SetAsString("100.00");
    try {
        forma->qStavke->Post();
    } catch (...) {
    }
    if (ado::InEditModes(forma->qStavke->State()))
        forma->qStavke->Cancel();
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
    EXPECT_EQ(assets::ObrisiAmortizacijuNaDatum(knjigovodja(), ro, sifra("OsnovnaKnjige", kKnjigaEuro),
                                                QDate(2025, 12, 31), false),
              1);
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro)),
              "0");
}

// Negative rates are refused by the forms with their messages and by the database.
TEST_F(Amortizacija, NegativeRatesAreRefused) {
    kartica(kKnjigaEuro, "Bušilica", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 1, 20), "Upotreba", "6000.00", {}, {}, {}}});
    EXPECT_EQ(assets::ProvjeriStavku("EUR", QDate(2025, 1, 20), true, true),
              "- Postotak amortizacije ne može biti negativan.\r\n");
    // A card line with a negative rate: refused by the form and by the table.
    forma->qStavke->Append();
    forma->qStavke->FieldByName("VeznaOznaka").SetAsInteger(1);
    forma->qStavke->FieldByName("Datum").SetValue(QDateTime(QDate(2025, 5, 5), QTime()));
    forma->qStavke->FieldByName("NabavniDugovniIznos").SetAsString("100.00");
    forma->qStavke->FieldByName("PostotakAmortizacije").SetAsString("-10");
    try {
        forma->qStavke->Post();
    } catch (...) {
    }
    EXPECT_TRUE(seam.lastText().contains("Postotak amortizacije ne može biti negativan."))
        << seam.lastText().toStdString();
    EXPECT_TRUE(ado::InEditModes(forma->qStavke->State()));
    forma->qStavke->Cancel();
    const QString kartica =
        skalar("SELECT ID FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro));
    EXPECT_ANY_THROW(knjigovodja().Execute(
        "INSERT INTO OsnovnaStavke (ZaglavljeID, Datum, NabavniDugovniIznos, PostotakAmortizacije) VALUES (" +
        kljuc(kartica) + ", '2025-05-05', 100, -10)"));
    // The group's rate in its registry.
    for (const auto& r : assets::RegistriOsnovnih())
        if (QString::fromLatin1(r.klasa) == "TfrmOsnovnaAmortizacijskeSkupine") {
            ASSERT_TRUE(r.provjera);
            EXPECT_EQ(r.provjera({{"Naziv", "X"}, {"Stopa", "-5,00"}}),
                      "Stopa amortizacijske skupine ne može biti negativna.");
            EXPECT_EQ(r.provjera({{"Naziv", "X"}, {"Stopa", "5,00"}}), "");
            EXPECT_EQ(r.provjera({{"Naziv", "X"}, {"Stopa", "0"}}), "");
        }
    // The rate edits of the calculation: nothing changes; nor does a row's rate in the table.
    obracun();
    const QStringList prije = redovi();
    auto& a = obr->Paneli[static_cast<size_t>(panel(kSkupinaStrojeva))];
    a.edtStopa->setText("-25");
    emit a.edtStopa->editingFinished();
    EXPECT_TRUE(seam.lastText().contains("Stopa amortizacije ne može biti negativna."))
        << seam.lastText().toStdString();
    EXPECT_EQ(redovi(), prije);
    EXPECT_ANY_THROW(knjigovodja().Execute(
        "UPDATE OsnovnaObracunAmortizacije SET Stopa = -25 WHERE RadnaOrganizacijaID = " + kljuc(ro)));
}

// The edges of the run, worked by hand from the rules:
// - an acquisition line on the 1st of the segment start writes no segment and moves the start on:
//   12.000,00 at 25 % put into use 15.1. (start 1.2.), 1.200,00 more on 1.2.: one row 1.3.-31.12.,
//   10/12 of 13.200,00 x 25 % = 2.750,00;
// - an identifier whose last line falls after the run gets no row: 8.000,00 put into use 1.6.2024,
//   1.000,00 written off 31.12.2024, 2.000,00 sold 15.9.2025; run 1-6/2025 nothing, run 1-12 rows
//   1.1.-30.9. (9/12 of 8.000,00 = 1.500,00) and 1.10.-31.12. (3/12 of 6.000,00 = 375,00 from
//   6.000 - 1.000 - 1.500 = 3.500,00).
TEST_F(Amortizacija, TheSegmentStartLineAndALastLineAfterTheRun) {
    kartica(kKnjigaEuro, "Glodalica", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 1, 15), "Upotreba", "12000.00", {}, {}, {}},
             {1, QDate(2025, 2, 1), "Nadogradnja", "1200.00", {}, {}, {}}});
    kartica(kKnjigaEuro, "Kompresor", kSkupinaStrojeva, "0292",
            {{1, QDate(2024, 6, 1), "Upotreba", "8000.00", {}, {}, {}},
             {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "1000.00"},
             {1, QDate(2025, 9, 15), "Prodaja", {}, "2000.00", {}, {}, "1"}});
    obracun();
    EXPECT_EQ(redovi(), poredano({"Glodalica | 1 | 2025-03-01 | 2025-12-31 | 13200.00 | 13200.00 | 2750.00",
                                  "Kompresor | 1 | 2025-01-01 | 2025-09-30 | 8000.00 | 7000.00 | 1500.00",
                                  "Kompresor | 1 | 2025-10-01 | 2025-12-31 | 6000.00 | 3500.00 | 375.00"}));
    obr->edtDoMjeseca->setText("6");
    obr->btnPotvrdi->click();
    EXPECT_EQ(redovi(),
              QStringList{"Glodalica | 1 | 2025-03-01 | 2025-06-30 | 13200.00 | 13200.00 | 1100.00"});
}

TEST_F(Amortizacija, ShownAgainTheFormKeepsItsYearAndPanelsAndRebuildsThemSafely) {
    desetSredstava(*this);
    obracun();
    const size_t panela = obr->Paneli.size();
    ASSERT_GT(panela, 0u);
    QLineEdit* stopa = obr->Paneli[0].edtStopa;
    const QStringList prije = poredano(redovi());
    // The rate edit of a panel holds the focus while the report window hides and shows the form again.
    stopa->setFocus();
    obr->hide();
    obr->show();
    EXPECT_EQ(obr->edtZaGodinu->text(), "2025");
    ASSERT_EQ(obr->Paneli.size(), panela);
    EXPECT_EQ(obr->Paneli[0].edtStopa, stopa);
    EXPECT_EQ(poredano(redovi()), prije);
    // "Potvrdi" with the focus in a panel rebuilds them: the old ones go once the events are done.
    stopa->setFocus();
    obr->btnPotvrdi->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(obr->Paneli.size(), panela);
    EXPECT_EQ(obr->findChildren<QLineEdit*>("edtStopa0").size(), 1);
    EXPECT_EQ(poredano(redovi()), ocekivano(false));
}

// A rate typed on a panel and confirmed with the form's Alt+P (the focus still in the rate edit) is
// applied and kept through the new calculation, with no message; the group's own rate typed back
// gives the plain calculation again. By hand, group 20 %, the van of 33.333,33 from 1.8.2025:
// 5/12 x 33.333,33 x 30 % = 4.166,67 (at 20 %: 2.777,78).
TEST_F(Amortizacija, ARateConfirmedByTheShortcutIsKeptWithoutAMessage) {
    desetSredstava(*this);
    obracun();
    const auto kombi = [&] {
        return skalar(
            "SELECT IznosAmortizacije::text FROM OsnovnaObracunAmortizacije WHERE Naziv = 'Kombi' AND "
            "RadnaOrganizacijaID = " +
            kljuc(ro));
    };
    ASSERT_EQ(kombi(), "2777.78");
    obr->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(obr.get()));
    const QString skupina = "Osnovno stado, osobni automobili";
    QLineEdit* stopa = obr->Paneli[static_cast<size_t>(panel(skupina))].edtStopa;
    stopa->setFocus();
    stopa->selectAll();
    QTest::keyClicks(stopa, "30,00");
    const qsizetype poruka = seam.shown().size();
    // The button's shortcut clicks it a moment later, as it shows the button pressed.
    QTest::keyClick(obr->windowHandle(), Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return obr->Paneli.at(static_cast<size_t>(panel(skupina))).edtStopa != stopa; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(seam.shown().size(), poruka) << seam.lastText().toStdString();
    EXPECT_EQ(kombi(), "4166.67");
    EXPECT_EQ(obr->Paneli[static_cast<size_t>(panel(skupina))].edtStopa->text(), "30,00");
    // Confirmed once more by the button, the rate stays.
    obr->btnPotvrdi->click();
    EXPECT_EQ(kombi(), "4166.67");
    EXPECT_EQ(obr->Paneli[static_cast<size_t>(panel(skupina))].edtStopa->text(), "30,00");
    // The test platform makes every window it shows the active one, the run's progress window too:
    // the form is the clerk's active window again when he types.
    obr->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(obr.get()));
    stopa = obr->Paneli[static_cast<size_t>(panel(skupina))].edtStopa;
    stopa->setFocus();
    stopa->selectAll();
    QTest::keyClicks(stopa, "20,00");
    // The button's shortcut clicks it a moment later, as it shows the button pressed.
    QTest::keyClick(obr->windowHandle(), Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return obr->Paneli.at(static_cast<size_t>(panel(skupina))).edtStopa != stopa; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(seam.shown().size(), poruka) << seam.lastText().toStdString();
    EXPECT_EQ(kombi(), "2777.78");
}

// A sale within the year ends the depreciation: the sale line takes the asset's value (and what
// was written off) off the card, and the run's lines come after it on the period's end. Worked by
// hand, group 25 %:
// - an excavator of 12.000,00 put into use 10.1.2025 (start 1.2.) and sold whole on 20.5.2025
//   (12.000,00 off the acquisition value, nothing written off yet): the months 2 to 5 would be
//   4/12 x 12.000,00 x 25 % = 1.000,00 and leave the card at -1.000,00; the card keeps 0,00 after
//   the sale, so the row is 0,00, at any rate, and the row after the sale has no value;
// - a crane of 1.000,00 put into use 10.1.2023, 700,00 written off by 2024, half sold on 30.6.2025
//   (500,00 and its 350,00 written off): the card keeps 500 - 350 = 150,00; 1.1.-30.6. 6/12 x
//   1.000,00 x 25 % = 125,00 of the 300,00 left; 1.7.-31.12. 6/12 x 500,00 x 25 % = 62,50, but
//   only 150 - 125 = 25,00 is left: 25,00, the card at 0,00;
// - a forklift of 6.000,00 put into use 10.1.2025 and kept: 11/12 x 6.000,00 x 25 % = 1.375,00.
// The accelerated rate (50 %) gives the crane 6/12 x 1.000,00 x 50 % = 250,00, held at the 150,00
// the card keeps, and its second row 25,00: 175,00 against 150,00, so the posting is refused whole,
// naming the crane and the -25,00 it would reach; the forklift's 2.750,00 is not posted either.
TEST_F(Amortizacija, ASaleEndsTheDepreciationAndABookValueBelowZeroIsNotPosted) {
    kartica(kKnjigaEuro, "Bager", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 1, 10), "Upotreba", "12000.00", {}, {}, {}},
             {1, QDate(2025, 5, 20), "Prodaja", {}, "12000.00", {}, {}, "1"}});
    kartica(kKnjigaEuro, "Dizalica", kSkupinaStrojeva, "0292",
            {{1, QDate(2023, 1, 10), "Upotreba", "1000.00", {}, {}, {}},
             {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "700.00"},
             {1, QDate(2025, 6, 30), "Prodaja", {}, "500.00", "350.00", {}, "1"}});
    kartica(kKnjigaEuro, "Viljuškar", kSkupinaStrojeva, "0292",
            {{1, QDate(2025, 1, 10), "Upotreba", "6000.00", {}, {}, {}}});
    obracun();
    const QStringList izracunato =
        poredano({"Bager | 1 | 2025-02-01 | 2025-05-31 | 12000.00 | 12000.00 | 0.00",
                  "Bager | 1 | 2025-06-01 | 2025-12-31 | 0.00 | 0.00 | 0.00",
                  "Dizalica | 1 | 2025-01-01 | 2025-06-30 | 1000.00 | 300.00 | 125.00",
                  "Dizalica | 1 | 2025-07-01 | 2025-12-31 | 500.00 | 25.00 | 25.00",
                  "Viljuškar | 1 | 2025-02-01 | 2025-12-31 | 6000.00 | 6000.00 | 1375.00"});
    EXPECT_EQ(redovi(), izracunato);

    auto& a = obr->Paneli[static_cast<size_t>(panel(kSkupinaStrojeva))];
    a.cbUbrzana->click();
    EXPECT_EQ(redovi(), poredano({"Bager | 1 | 2025-02-01 | 2025-05-31 | 12000.00 | 12000.00 | 0.00",
                                  "Bager | 1 | 2025-06-01 | 2025-12-31 | 0.00 | 0.00 | 0.00",
                                  "Dizalica | 1 | 2025-01-01 | 2025-06-30 | 1000.00 | 300.00 | 150.00",
                                  "Dizalica | 1 | 2025-07-01 | 2025-12-31 | 500.00 | 25.00 | 25.00",
                                  "Viljuškar | 1 | 2025-02-01 | 2025-12-31 | 6000.00 | 6000.00 | 2750.00"}));
    const QString prije = stanje();
    obr->btnKnjizi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Knjigovodstvena vrijednost ne može biti negativna"))
        << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("Dizalica (inv. br. ") +
                                         skalar("SELECT InventurniBroj FROM OsnovnaZaglavlja WHERE Naziv = "
                                                "'Dizalica' AND RadnaOrganizacijaID = " +
                                                kljuc(ro)) +
                                         ", ident 1): -25.00"))
        << seam.lastText().toStdString();
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());

    // Back at the group's rate the run posts the crane's two rows and the forklift, and the crane's
    // card ends at 0,00.
    a.cbUbrzana->click();
    EXPECT_EQ(redovi(), izracunato);
    obr->btnKnjizi->click();
    EXPECT_EQ(seam.lastText().section("\r\n", 0, 0), "Ukupno proknjiženih stavki: 3");
    EXPECT_EQ(
        skalar("SELECT (SUM(COALESCE(s.NabavniDugovniIznos, 0) - COALESCE(s.NabavniPotrazniIznos, 0) - "
               "COALESCE(s.IspravakPotrazniIznos, 0) + COALESCE(s.IspravakDugovniIznos, 0)))::numeric(19,2) "
               "FROM OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Naziv = "
               "'Dizalica' AND z.RadnaOrganizacijaID = " +
               kljuc(ro)),
        "0.00");
}
