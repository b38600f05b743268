// The employee record as the HR clerk keeps it through the form: a person with his residences,
// a child, a tax-relief period, a work place and an earlier employment entered and read back;
// bad input refused with its message and nothing of it saved; the employee list of each
// module; and the personal data closed to a program user without the HR or payroll rights,
// through the program and over a plain connection.
#include "Kadrovska.h"

#include "framework/FormRegistry.h"
#include "framework/TDBGrid.h"
#include "masterdata/Sifarnici.h"
#include "payroll/hr/Modul.h"
#include "payroll/hr/Oslobodjenja.h"
#include "payroll/hr/RadnaMjesta.h"
#include "payroll/hr/TfrmPorukaInputOdDoDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace hrtest;

namespace {

class Djelatnici : public KadrovskaTest {};

} // namespace

TEST_F(Djelatnici, AnEmployeeWithEveryChildRowIsEnteredThroughTheFormAndReadBack) {
    // The shipped coefficients of the personal allowance (income tax act, in force since
    // 2015): a dependent member and the first child 0.5, the second 0.7, the third 1.0, the
    // fourth 1.4 ... the ninth 4.9; a disabled member 0.3, one with 100 % disability 1.0.
    const payroll::hr::Koeficijenti k = payroll::hr::KoeficijentiNaDan(referent(), QDate(2026, 1, 31));
    const double djeca[9] = {0.5, 0.7, 1.0, 1.4, 1.9, 2.5, 3.2, 4.0, 4.9};
    for (size_t n = 0; n < 9; ++n)
        EXPECT_DOUBLE_EQ(k.dijete[n], djeca[n]) << n + 1 << ". dijete";
    EXPECT_DOUBLE_EQ(k.uzdrzavaniClan, 0.5);
    EXPECT_DOUBLE_EQ(k.invalidnost, 0.3);
    EXPECT_DOUBLE_EQ(k.invalidnost100, 1.0);
    EXPECT_DOUBLE_EQ(payroll::hr::KoeficijentiNaDan(referent(), QDate(2014, 12, 31)).dijete[0], 0.0);
    otvori();
    noviDjelatnik("  Marko ", " Horvat  ", "23456789013");
    const QString posta = sifra("Poste", "10000", "Broj");
    ASSERT_FALSE(posta.isEmpty());
    ASSERT_TRUE(dijete(forma->qPrebivalista, {{"OdDatuma", d(2020, 1, 1)},
                                              {"DoDatuma", d(2022, 12, 31)},
                                              {"Adresa", " Ilica 5 "},
                                              {"Mjesto", "Zagreb"},
                                              {"PostaID", posta}}))
        << seam.lastText().toStdString();
    ASSERT_TRUE(dijete(
        forma->qPrebivalista,
        {{"OdDatuma", d(2023, 1, 1)}, {"Adresa", "Vukovarska 10"}, {"Mjesto", "Zagreb"}, {"PostaID", posta}}))
        << seam.lastText().toStdString();
    ASSERT_TRUE(dijete(forma->qClanoviObitelji, {{"Ime", "Luka"},
                                                 {"Prezime", "Horvat"},
                                                 {"OIB", "34567890125"},
                                                 {"DatumRodjenja", d(2015, 5, 10)},
                                                 {"SrodstvoID", sifra("KadrovskaSrodstva", "Sin")},
                                                 {"Dijete", 1}}));
    // One child counted whole on the shipped coefficient 0.5: the child factor 0.5.
    klik(navigatorDjeteta(forma->qOslobodjenja), framework::nbInsert);
    ASSERT_EQ(forma->qOslobodjenja->State(), ado::dsInsert);
    EXPECT_DOUBLE_EQ(forma->qOslobodjenja->FieldByName("FaktorOsobni").AsFloat(), 1.0);
    forma->qOslobodjenja->FieldByName("OdDatuma").SetAsVariant(d(2024, 1, 1));
    forma->qOslobodjenja->FieldByName("PrvoDijete").SetAsVariant(0);
    forma->DijeteKliknuto(0);
    forma->qOslobodjenja->FieldByName("PrvoDijete").SetAsVariant(1);
    forma->DijeteKliknuto(0);
    EXPECT_DOUBLE_EQ(forma->qOslobodjenja->FieldByName("PrvoDijetePostotak").AsFloat(), 100.0);
    EXPECT_DOUBLE_EQ(forma->qOslobodjenja->FieldByName("FaktorDjeca").AsFloat(), 0.5);
    klik(navigatorDjeteta(forma->qOslobodjenja), framework::nbPost);
    ASSERT_FALSE(ado::InEditModes(forma->qOslobodjenja->State())) << seam.lastText().toStdString();
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2021, 3, 1)))) << seam.lastText().toStdString();
    ASSERT_TRUE(dijete(forma->qZaposlenja, {{"OdDatuma", d(2015, 1, 1)},
                                            {"DoDatuma", d(2021, 2, 28)},
                                            {"RadnaOrganizacija", "Stara firma d.o.o."},
                                            {"ObavljaoPoslove", "knjigovođa"}}));
    ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    slika("Osnovno", "kadrovska-1-djelatnik-osnovno.png");
    slika("Prebivališta", "kadrovska-2-prebivalista.png");
    slika("Osobni odbitak", "kadrovska-3-osobni-odbitak.png");
    slika("Radna mjesta", "kadrovska-4-radna-mjesta.png");

    ado::TADOConnection& c = referent();
    const QString dj = kljuc(forma->qMain->FieldByName("ID").AsString());
    EXPECT_EQ(
        skalar(c, "SELECT Ime || '|' || Prezime || '|' || OIB FROM KadrovskaDjelatnici WHERE ID = " + dj),
        "Marko|Horvat|23456789013");
    EXPECT_EQ(
        skalar(c,
               "SELECT string_agg(Adresa || '@' || to_char(OdDatuma, 'DD.MM.YYYY'), ';' ORDER BY OdDatuma) "
               "FROM KadrovskaDjelatniciPrebivalista WHERE DjelatnikID = " +
                   dj),
        "Ilica 5@01.01.2020;Vukovarska 10@01.01.2023");
    EXPECT_EQ(
        skalar(c, "SELECT Ime || ' ' || Dijete FROM KadrovskaDjelatniciClanoviObitelji WHERE DjelatnikID = " +
                      dj),
        "Luka 1");
    EXPECT_EQ(skalar(c, "SELECT FaktorOsobni::numeric(5,2) || '/' || FaktorDjeca::numeric(5,2) || '/' || "
                        "PotvrdaPodatakaDjelatniciOslobodjenja "
                        "FROM KadrovskaDjelatniciOslobodjenja WHERE DjelatnikID = " +
                            dj),
              "1.00/0.50/1");
    EXPECT_EQ(
        skalar(c,
               "SELECT RadnaOrganizacijaID::text FROM KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = " +
                   dj),
        QString(ro).remove('{').remove('}').toLower());
    EXPECT_EQ(
        skalar(c, "SELECT RadnaOrganizacija FROM KadrovskaDjelatniciZaposlenja WHERE DjelatnikID = " + dj),
        "Stara firma d.o.o.");
    // A saved work place without self-employment gives the form-ID identifier "1".
    EXPECT_EQ(
        skalar(
            c,
            "SELECT I.Identifikator FROM KadrovskaDjelatnici D JOIN PlacaIdentifikatoriObrazacId I ON I.ID "
            "= D.PlacaIdentifikatorObrazacIdID WHERE D.ID = " +
                dj),
        "1");
    // The form opened anew lists him and stands on the last row of each child page.
    otvori();
    ASSERT_TRUE(forma->qMain->Locate(
        "ID", forma->qMain->FieldByName("ID").AsString().isEmpty()
                  ? QVariant()
                  : QVariant(skalar(c, "SELECT ID FROM KadrovskaDjelatnici WHERE ID = " + dj))));
    EXPECT_EQ(forma->qPrebivalista->FieldByName("Adresa").AsString(), "Vukovarska 10");
}

// A child ticked on the tax-relief page as the clerk works it is counted in the saved factor,
// whether the from-date was typed first or after the box. By hand, shipped coefficient of the
// first child 0.5 from 1.1.2027: factor = 100 / 100 x 0.5 = 0.5, share 100. Ticked before the
// date, no coefficients apply yet: the clerk is told to enter the date and no factor is written
// until he leaves the typed date. Typing 100 over the prefilled share keeps the factor.
TEST_F(Djelatnici, AChildTickedOnThePageIsCountedInTheSavedChildFactor) {
    const struct {
        const char* naziv;
        const char* ime;
        const char* prezime;
        const char* oib;
        bool datumPrvo; // the from-date typed before the box is clicked
    } slucajevi[] = {{"date first, then the box", "Ana", "Horvat", "87654321095", true},
                     {"the box first, then the date", "Ivo", "Kovač", "13579246808", false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        djelatnik(s.ime, s.prezime, s.oib, QDate(2027, 1, 1));
        forma->PrikaziStranicu(QStringLiteral("Osobni odbitak"));
        QApplication::processEvents();
        klik(forma->dbnCommand, framework::nbEdit);
        klik(navigatorDjeteta(forma->qOslobodjenja), framework::nbInsert);
        ASSERT_EQ(forma->qOslobodjenja->State(), ado::dsInsert) << seam.lastText().toStdString();
        QLineEdit* od = nullptr;
        for (auto* e : forma->findChildren<QLineEdit*>(QStringLiteral("edtOdDatuma")))
            if (e->isVisible())
                od = e;
        ASSERT_TRUE(od);
        auto* box = forma->findChild<QCheckBox*>(QStringLiteral("chkPrvoDijete"));
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->isVisible());
        const auto upisiDatum = [&] {
            od->setFocus();
            od->setCursorPosition(0);
            QTest::keyClicks(od, QStringLiteral("01012027"));
            box->setFocus();
            QApplication::processEvents();
        };
        seam.clear();
        if (s.datumPrvo) {
            upisiDatum();
            box->click();
            EXPECT_TRUE(box->isChecked()) << seam.lastText().toStdString();
            EXPECT_DOUBLE_EQ(forma->qOslobodjenja->FieldByName("FaktorDjeca").AsFloat(), 0.5);
            auto* posto = forma->findChild<QLineEdit*>(QStringLiteral("edtPrvoDijetePostotak"));
            ASSERT_TRUE(posto);
            posto->setFocus();
            QApplication::processEvents();
            QTest::keyClicks(posto, QStringLiteral("100"));
            EXPECT_EQ(posto->text(), QStringLiteral("100"));
            box->setFocus();
            QApplication::processEvents();
        } else {
            box->click();
            EXPECT_TRUE(seam.lastText().contains(QStringLiteral("Upišite \"Od datuma:\"")))
                << seam.lastText().toStdString();
            EXPECT_TRUE(forma->qOslobodjenja->FieldByName("FaktorDjeca").IsNull());
            upisiDatum();
        }
        EXPECT_DOUBLE_EQ(forma->qOslobodjenja->FieldByName("FaktorDjeca").AsFloat(), 0.5);
        klik(navigatorDjeteta(forma->qOslobodjenja), framework::nbPost);
        ASSERT_FALSE(ado::InEditModes(forma->qOslobodjenja->State())) << seam.lastText().toStdString();
        EXPECT_EQ(skalar(referent(), "SELECT to_char(OdDatuma, 'DD.MM.YYYY') || '/' || PrvoDijete || '/' || "
                                     "PrvoDijetePostotak::numeric(7,2) || '/' || FaktorDjeca::numeric(7,5) "
                                     "FROM KadrovskaDjelatniciOslobodjenja WHERE DjelatnikID = " +
                                         kljuc(forma->qMain->FieldByName("ID").AsString())),
                  "01.01.2027/1/100.00/0.50000");
        // Saved again untouched: the from-date is still there.
        klik(navigatorDjeteta(forma->qOslobodjenja), framework::nbEdit);
        klik(navigatorDjeteta(forma->qOslobodjenja), framework::nbPost);
        EXPECT_FALSE(ado::InEditModes(forma->qOslobodjenja->State())) << seam.lastText().toStdString();
    }
}

// Each bad value is refused with its message, and the value is not written.
TEST_F(Djelatnici, BadInputIsRefusedWithItsMessageAndNothingOfItIsSaved) {
    struct Slucaj {
        const char* naziv;
        std::function<bool(Djelatnici&)> unos; // true when the form accepted the row
        const char* poruka;
        const char* provjera; // SQL that counts what must not be there
    };
    const QList<Slucaj> slucajevi = {
        {"OIB of ten digits",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             t.forma->qMain->FieldByName("OIB").SetAsString("2345678901");
             return t.spremi();
         },
         "Neispravno upisan OIB. Predviđeno je 11 znamenki.",
         "SELECT count(*) FROM KadrovskaDjelatnici WHERE OIB = '2345678901'"},
        {"OIB with a letter",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             t.forma->qMain->FieldByName("OIB").SetAsString("2345678901A");
             return t.spremi();
         },
         "Neispravno upisan OIB. Predviđeno je 11 znamenki.",
         "SELECT count(*) FROM KadrovskaDjelatnici WHERE OIB = '2345678901A'"},
        {"OIB with a wrong check digit, born in no country given",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             t.forma->qMain->FieldByName("OIB").SetAsString("45678901238");
             return t.spremi();
         },
         "- Neispravna kontrolna znamenka OIB-a 45678901238.",
         "SELECT count(*) FROM KadrovskaDjelatnici WHERE OIB = '45678901238'"},
        {"OIB with a wrong check digit, born in Croatia",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             t.forma->qMain->FieldByName("DrzavaRodenjaID").SetAsString(sifra("Drzave", "Hrvatska"));
             t.forma->qMain->FieldByName("OIB").SetAsString("45678901230");
             return t.spremi();
         },
         "- Neispravna kontrolna znamenka OIB-a 45678901230.",
         "SELECT count(*) FROM KadrovskaDjelatnici WHERE OIB = '45678901230'"},
        {"IBAN with a bad check",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             t.forma->qMain->FieldByName("PlaceBrojTekucegRacuna").SetAsString("HR1210010051863000161");
             return t.spremi();
         },
         "Neispravan IBAN računa za isplatu plaće.",
         "SELECT count(*) FROM KadrovskaDjelatnici WHERE PlaceBrojTekucegRacuna = 'HR1210010051863000161'"},
        {"residence ending before it starts",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             return t.dijete(t.forma->qPrebivalista, {{"OdDatuma", d(2024, 6, 1)},
                                                      {"DoDatuma", d(2024, 1, 1)},
                                                      {"Adresa", "Ilica 7"},
                                                      {"PostaID", sifra("Poste", "10000", "Broj")}});
         },
         "\"Od datuma\" ne može biti veći od \"Do datuma\"",
         "SELECT count(*) FROM KadrovskaDjelatniciPrebivalista WHERE Adresa = 'Ilica 7'"},
        {"work place ending before it starts",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             auto polja = t.radnoMjesto(QDate(2025, 6, 1), QDate(2025, 1, 1));
             polja.append(std::pair<QString, QVariant>{"MjestoRada", "Pogrešno"});
             return t.dijete(t.forma->qRadnaMjesta, polja);
         },
         "\"Od datuma\" ne može biti veći od \"Do datuma\"",
         "SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta WHERE MjestoRada = 'Pogrešno'"},
        {"child born after today",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             return t.dijete(t.forma->qClanoviObitelji,
                             {{"Ime", "Nerođeni"},
                              {"Prezime", "Kovač"},
                              {"DatumRodjenja", QDateTime(QDate::currentDate().addDays(1), QTime())},
                              {"Dijete", 1}});
         },
         "Datum rođenja člana obitelji ne može biti nakon današnjeg dana.",
         "SELECT count(*) FROM KadrovskaDjelatniciClanoviObitelji WHERE Ime = 'Nerođeni'"},
        {"family member's OIB of twelve digits",
         [](Djelatnici& t) {
             t.forma->qMain->Edit();
             return t.dijete(t.forma->qClanoviObitelji,
                             {{"Ime", "Dvanaest"}, {"Prezime", "Kovač"}, {"OIB", "234567890130"}});
         },
         "Neispravno upisan OIB člana obitelji.",
         "SELECT count(*) FROM KadrovskaDjelatniciClanoviObitelji WHERE Ime = 'Dvanaest'"},
    };
    djelatnik("Iva", "Kovač", "45678901239", QDate(2022, 1, 1));
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        seam.clear();
        EXPECT_FALSE(s.unos(*this));
        bool prikazana = false;
        for (const auto& p : seam.shown())
            prikazana = prikazana || p.text.contains(QString::fromUtf8(s.poruka));
        EXPECT_TRUE(prikazana) << seam.lastText().toStdString();
        odustani();
        EXPECT_EQ(skalar(referent(), QString::fromUtf8(s.provjera)), "0");
    }
}

// The pay's contributions of an employee carry the mark of how the first-pillar base is reduced:
// one of the four marks of the contribution rules (0 none, 1 one employer, 2 the tax
// administration's data, 3 several employers), or none for the calculation to fill; anything else,
// a mark longer than one of them too, is refused with the payroll review's message, nothing saved.
// A mark typed with spaces is stored without them (the calculation compares it with '3'); a blank
// one is stored as none.
TEST_F(Djelatnici, TheFirstPillarReductionMarkIsOneOfTheFourOrNone) {
    const struct {
        const char* oznaka;
        bool primljena;
        const char* spremljena; // as the table holds it, "-" for none
    } slucajevi[] = {{"3", true, "3"},      {"", true, "-"},        {"0", true, "0"},
                     {" 3", true, "3"},     {"3 ", true, "3"},      {" ", true, "-"},
                     {"4", false, nullptr}, {"12", false, nullptr}, {"1234567890", false, nullptr}};
    djelatnik("Marta", "Stupić", "86420975314", QDate(2022, 1, 1));
    const QString grupa = sifra("PlacaGrupaDoprinosa", "Radnik - I. i II. stup mirovinskog osiguranja");
    int dan = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.oznaka);
        seam.clear();
        forma->qMain->Edit();
        const QDate od(2023, 1, ++dan);
        const bool spremljena = dijete(
            forma->qDoprinosiZaPlace, {{"VaziOdDatuma", QDateTime(od, QTime())},
                                       {"GrupaDoprinosaID", grupa},
                                       {"OznakaNacinaUmanjenjaOsnoviceMIO1", QString::fromLatin1(c.oznaka)}});
        EXPECT_EQ(spremljena, c.primljena) << seam.lastText().toStdString();
        if (!c.primljena)
            EXPECT_EQ(seam.lastText(), "Oznaka načina umanjenja MIO1 osnovice mora biti 0, 1, 2 ili 3.");
        odustani();
        EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaDjelatnikDoprinos WHERE VaziOdDatuma = '" +
                                         od.toString(Qt::ISODate) + "'"),
                  c.primljena ? "1" : "0");
        if (c.primljena)
            EXPECT_EQ(skalar(referent(), "SELECT coalesce(OznakaNacinaUmanjenjaOsnoviceMIO1, '-') FROM "
                                         "PlacaDjelatnikDoprinos WHERE VaziOdDatuma = '" +
                                             od.toString(Qt::ISODate) + "'"),
                      QString::fromLatin1(c.spremljena));
    }
}

// The save of an employee lists every missing value of the work place that receives pay, and
// the missing work place of one who has none.
TEST_F(Djelatnici, TheSaveListsWhatTheWorkPlaceLacks) {
    otvori();
    noviDjelatnik("Bez", "Radnogmjesta");
    EXPECT_FALSE(spremi());
    EXPECT_TRUE(seam.lastText().contains("- Niste upisali radno mjesto djelatnika."))
        << seam.lastText().toStdString();
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, {{"OdDatuma", d(2024, 1, 1)}, {"PrimaPlacu", 1}}))
        << seam.lastText().toStdString();
    forma->qMain->Edit();
    forma->qMain->FieldByName("Ime").SetAsString("Bez");
    EXPECT_FALSE(spremi());
    const QString t = seam.lastText();
    for (const char* red :
         {"- Radno mjesto na kartici radna mjesta.", "- Radno vrijeme na kartici radna mjesta.",
          "- Koeficijent rada na kartici radna mjesta.", "- Broj bodova na kartici radna mjesta."})
        EXPECT_TRUE(t.contains(QString::fromUtf8(red))) << red;
    EXPECT_FALSE(t.contains("Niste upisali radno mjesto djelatnika."));
}

// A newcomer whose save was refused and who was then cancelled leaves nothing behind, however far
// his work place got: saved on its own navigator, or left open while the clerk clicked another
// page (the page stays until the row is saved or cancelled, and he is told so; once it is saved
// the page changes).
// Mended and saved, he is there for every connection. Counted over another connection than the
// form's, so that rows an open transaction holds back do not count.
TEST_F(Djelatnici, ARefusedNewcomerWhoIsCancelledLeavesNothingBehind) {
    const struct {
        const char* naziv;
        const char* prezime;
        bool spremiRadnoMjesto; // the work place saved through its own navigator
        bool popravi;           // the missing working time given and the newcomer saved
    } slucajevi[] = {{"work place saved, newcomer cancelled", "Odbijenić", true, false},
                     {"work place left open, newcomer cancelled", "Otvorenić", false, false},
                     {"work place saved, newcomer mended and saved", "Popravljenić", true, true}};
    // The activity log tells an added employee only once he is saved.
    QStringList dodani;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString&, const QString&,
                                                 const QString& akcija, const QString&) {
        if (akcija == QStringLiteral("Dodan zapis"))
            dodani << akcija;
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        dodani.clear();
        otvori();
        noviDjelatnik("Novi", QString::fromUtf8(s.prezime));
        forma->PrikaziStranicu(QStringLiteral("Radna mjesta"));
        framework::TDBNavigator* radnaMjesta = navigatorDjeteta(forma->qRadnaMjesta);
        klik(radnaMjesta, framework::nbInsert);
        ASSERT_EQ(forma->qRadnaMjesta->State(), ado::dsInsert) << seam.lastText().toStdString();
        for (const auto& [p, v] : radnoMjesto(QDate(2024, 1, 1)))
            if (p != QLatin1String("RadnoVrijemeID"))
                forma->qRadnaMjesta->FieldByName(p).SetAsVariant(v);
        if (s.spremiRadnoMjesto) {
            klik(radnaMjesta, framework::nbPost);
            ASSERT_FALSE(ado::InEditModes(forma->qRadnaMjesta->State())) << seam.lastText().toStdString();
        }
        QTabBar* kartice = forma->pcUnos->tabBar();
        int prebivalista = -1;
        for (int i = 0; i < forma->pcUnos->count(); ++i)
            if (forma->pcUnos->tabText(i) == QStringLiteral("Prebivališta"))
                prebivalista = i;
        ASSERT_GE(prebivalista, 0);
        seam.clear();
        QTest::mouseClick(kartice, Qt::LeftButton, {}, kartice->tabRect(prebivalista).center());
        EXPECT_EQ(forma->pcUnos->tabText(forma->pcUnos->currentIndex()).toStdString(),
                  s.spremiRadnoMjesto ? "Prebivališta" : "Radna mjesta");
        // Kept on the page, he is told why.
        EXPECT_EQ(seam.lastText().toStdString(),
                  s.spremiRadnoMjesto ? ""
                                      : "Redak na kartici \"Radna mjesta\" nije spremljen: spremite ga ili "
                                        "odustanite od njega pa prijeđite na drugu karticu.");
        EXPECT_FALSE(spremi());
        EXPECT_TRUE(seam.lastText().contains(QStringLiteral("- Radno vrijeme na kartici radna mjesta.")))
            << seam.lastText().toStdString();
        if (s.popravi) {
            klik(radnaMjesta, framework::nbEdit);
            forma->qRadnaMjesta->FieldByName("RadnoVrijemeID")
                .SetAsString(sifra("KadrovskaRadnaVremena", "Puno radno vrijeme"));
            klik(radnaMjesta, framework::nbPost);
            ASSERT_FALSE(ado::InEditModes(forma->qRadnaMjesta->State())) << seam.lastText().toStdString();
            EXPECT_TRUE(spremi()) << seam.lastText().toStdString();
        } else {
            klik(forma->dbnPC, framework::nbCancel);
            EXPECT_FALSE(ado::InEditModes(forma->qMain->State()));
        }
        const char* n = s.popravi ? "1" : "0";
        EXPECT_EQ(dodani.size(), s.popravi ? 1 : 0);
        ado::TADOConnection& druga = testsupport::connOwner();
        const QString prezime = rtl::QuotedStr(QString::fromUtf8(s.prezime));
        EXPECT_EQ(skalar(druga, "SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = " + prezime)
                      .toStdString(),
                  n);
        EXPECT_EQ(
            skalar(druga, "SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta R JOIN KadrovskaDjelatnici D "
                          "ON D.ID = R.DjelatnikID WHERE D.Prezime = " +
                              prezime)
                .toStdString(),
            n);
    }
}

// "Izmjeni" waits for a row to change, on the employee list of an entity without employees and
// on a newcomer's empty child list (there it would start a new row); "Dodaj" is there.
TEST_F(Djelatnici, ChangeIsOfferedOnlyWithARowToChange) {
    otvori("Kadrovska evidencija", radnaOrganizacija("Bez djelatnika d.o.o."));
    ASSERT_TRUE(forma->qMain->IsEmpty());
    EXPECT_FALSE(forma->dbnCommand->Button(framework::nbEdit)->isEnabled());
    EXPECT_TRUE(forma->dbnCommand->Button(framework::nbInsert)->isEnabled());
    noviDjelatnik("Prazan", "Popisić");
    framework::TDBNavigator* n = navigatorDjeteta(forma->qPrebivalista);
    EXPECT_TRUE(n->Button(framework::nbInsert)->isEnabled());
    EXPECT_FALSE(n->Button(framework::nbEdit)->isEnabled());
    ASSERT_TRUE(dijete(forma->qPrebivalista, {{"OdDatuma", d(2024, 1, 1)},
                                              {"Adresa", "Ilica 7"},
                                              {"Mjesto", "Zagreb"},
                                              {"PostaID", sifra("Poste", "10000", "Broj")}}))
        << seam.lastText().toStdString();
    EXPECT_TRUE(n->Button(framework::nbEdit)->isEnabled());
}

// The contribution and tax grids head their columns with the captions of their entry panels.
TEST_F(Djelatnici, TheContributionAndTaxGridsHeadTheirColumnsWithThePanelsCaptions) {
    otvori();
    const struct {
        const char* grid;
        const char* naslovi;
    } slucajevi[] = {
        {"grdDoprinosiZaPlace",
         "Od datuma|Umanj. dopr. na plaću %|Postotak promjene osnovice "
         "doprinosa za plaću|Postotak primjene osnovice MIO1 za plaću|Bruto plaća|Oznaka "
         "umanjenja MIO1 osn."},
        {"grdDoprinosiZaDrugeDohotke", "Od datuma"},
        {"grdPoreziZaPlace", "Od datuma"},
        {"grdPoreziZaDrugeDohotke", "Od datuma"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.grid);
        auto* g = forma->findChild<framework::TDBGrid*>(QString::fromLatin1(s.grid));
        ASSERT_TRUE(g);
        QStringList naslovi;
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (!g->isColumnHidden(c))
                naslovi << g->ColumnTitle(c);
        EXPECT_EQ(naslovi.join('|').toStdString(), s.naslovi);
    }
}

// Two employees of one entity may not share an OIB; the same OIB in another entity is allowed.
TEST_F(Djelatnici, AnOibTakenInTheEntityIsRefusedButNotOneOfAnotherEntity) {
    djelatnik("Prvi", "Isti", "56789012343", QDate(2020, 1, 1));
    otvori();
    noviDjelatnik("Drugi", "Isti", "56789012343");
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2020, 1, 1))));
    EXPECT_FALSE(spremi());
    EXPECT_TRUE(seam.lastText().contains("- Već postoji djelatnik s OIB-om 56789012343"))
        << seam.lastText().toStdString();
    odustani();
    otvori("Kadrovska evidencija", ro2);
    noviDjelatnik("Treći", "Isti", "56789012343");
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2020, 1, 1))));
    EXPECT_TRUE(spremi()) << seam.lastText().toStdString();
}

// The module decides the income kind of the list: pay, other income, or any work place.
TEST_F(Djelatnici, EachModuleListsTheEmployeesOfItsIncomeKind) {
    otvori();
    noviDjelatnik("Honorarac", "Samodrugi");
    auto polja = radnoMjesto(QDate(2023, 1, 1));
    polja.removeIf([](const auto& p) { return p.first == "PrimaPlacu"; });
    polja.append(std::pair<QString, QVariant>{"PrimaDrugiDohodak", 1});
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, polja)) << seam.lastText().toStdString();
    ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    auto ima = [this](const QString& modul) {
        otvori(modul);
        return forma->qMain->Locate("Prezime", "Samodrugi");
    };
    EXPECT_FALSE(ima("Plaće"));
    EXPECT_TRUE(ima("Drugi dohoci"));
    EXPECT_TRUE(ima("Kadrovska evidencija"));
}

// The entity's list holds the people with a work place in it, by surname in the Croatian order
// (C before Č before Ć, whatever order they were entered in); "Prikaz aktivnih djelatnika" keeps
// those whose work place is open or ended at most 30 days ago. Someone working only in the other
// entity is on neither list.
TEST_F(Djelatnici, TheListHoldsTheEntitysPeopleInOrderAndTheActiveOnesOnRequest) {
    const QDate danas = QDate::currentDate();
    djelatnik("Ema", "Ćosić", {}, QDate(2020, 1, 1), danas.addDays(-60));
    djelatnik("Ivo", "Čulić", {}, QDate(2020, 1, 1), danas.addDays(-10));
    djelatnik("Ana", "Cvitić", {}, QDate(2020, 1, 1));
    otvori(QStringLiteral("Kadrovska evidencija"), ro2);
    noviDjelatnik("Marko", "Cerić");
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2020, 1, 1))));
    ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    const QStringList nasi = {"Cerić", "Cvitić", "Čulić", "Ćosić"};
    auto lista = [this, &nasi] {
        QStringList r;
        for (forma->qMain->First(); !forma->qMain->Eof(); forma->qMain->Next())
            if (nasi.contains(forma->qMain->FieldByName("Prezime").AsString()))
                r << forma->qMain->FieldByName("Prezime").AsString();
        return r.join(", ").toStdString();
    };
    otvori();
    EXPECT_EQ(lista(), "Cvitić, Čulić, Ćosić");
    forma->cbPrikazAktivnih->click();
    EXPECT_EQ(lista(), "Cvitić, Čulić");
    forma->cbPrikazAktivnih->click();
    EXPECT_EQ(lista(), "Cvitić, Čulić, Ćosić");
}

// A work place needs one income kind: "Nema primanja" beside pay is refused by the form, none
// at all by the database, each with its message.
TEST_F(Djelatnici, AWorkPlaceNeedsExactlyOneWayOfIncome) {
    otvori();
    noviDjelatnik("Bez", "Primanja");
    auto oba = radnoMjesto(QDate(2024, 1, 1));
    oba.append(std::pair<QString, QVariant>{"NemaPrimanja", 1});
    EXPECT_FALSE(dijete(forma->qRadnaMjesta, oba));
    EXPECT_TRUE(seam.lastText().contains("Ako ste označili Nema primanja ne možete označiti i Prima plaću"));
    forma->qRadnaMjesta->Cancel();
    forma->qMain->Edit();
    auto nijedno = radnoMjesto(QDate(2024, 1, 1));
    nijedno.removeIf([](const auto& p) { return p.first == "PrimaPlacu"; });
    EXPECT_FALSE(dijete(forma->qRadnaMjesta, nijedno));
    EXPECT_TRUE(
        seam.lastText().contains("Morate označiti Prima plaću, Prima drugi dohodak ili Nema primanja."))
        << seam.lastText().toStdString();
    forma->qRadnaMjesta->Cancel();
}

// "+" closes the open work place on the closing date and starts its copy on the new date,
// every other value the same; the dialog keeps wrong dates back.
TEST_F(Djelatnici, TheWorkPlaceIsCopiedIntoANewPeriod) {
    const QString id = djelatnik("Ana", "Kopić", "67890123455", QDate(2019, 4, 1));
    forma->qMain->Edit();
    seam.onDialog([](QDialog& dlg) {
        auto& u = static_cast<payroll::hr::TfrmPorukaInputOdDoDatum&>(dlg);
        u.edtDoDatuma->setText("05.01.2026");
        u.edtOdDatuma->setText("01.01.2026");
        u.btnPrihvatiClick();
        EXPECT_EQ(u.result(), 0);
        u.edtDoDatuma->setText("31.03.2019");
        u.btnPrihvatiClick();
        EXPECT_EQ(u.result(), 0);
        u.edtDoDatuma->setText("31.12.2025");
        u.btnPrihvatiClick();
        return u.result();
    });
    forma->btnKopirajRadnaMjestaClick();
    bool vece = false, manje = false;
    for (const auto& p : seam.shown()) {
        vece = vece || p.text == "Datum zaključenja ne može biti veći od novog datuma.";
        manje = manje || p.text == "Datum zaključenja ne može biti manji od prijašnjeg početnog datuma.";
    }
    EXPECT_TRUE(vece);
    EXPECT_TRUE(manje);
    EXPECT_EQ(skalar(referent(),
                     "SELECT string_agg(to_char(OdDatuma, 'DD.MM.YYYY') || '-' || coalesce(to_char(DoDatuma, "
                     "'DD.MM.YYYY'), '') || ' ' || KoeficijentRada::numeric(5,2) || ' ' || "
                     "BrojBodova::numeric(6,0), ';' ORDER "
                     "BY OdDatuma) FROM KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = " +
                         kljuc(id)),
              "01.04.2019-31.12.2025 1.50 100;01.01.2026- 1.50 100");
    EXPECT_EQ(forma->qRadnaMjesta->FieldByName("OdDatuma").AsDateTime().date(), QDate(2026, 1, 1));
}

// A job picked on the work place brings the points kept for it in the registry "Radna mjesta" as
// the contracted points; the month's points follow from them by the weekly hours (contracted
// 40, worked 20: 120 x 20 / 40 = 60), or are the job's when no contracted hours are given. A job
// with no points leaves what was typed.
TEST_F(Djelatnici, APickedJobBringsItsPoints) {
    framework::FormRegistry registar;
    payroll::hr::registriraj(registar);
    framework::FormArgs a;
    a.Modul = QStringLiteral("Kadrovska evidencija");
    for (const auto& [naziv, bodovi] :
         {std::pair<const char*, QVariant>{"Knjigovođa 120", 120},
          std::pair<const char*, QVariant>{"Pripravnik bez bodova", QVariant()}}) {
        std::unique_ptr<masterdata::TfrmSifarnik> r(dynamic_cast<masterdata::TfrmSifarnik*>(
            registar.create(QStringLiteral("TfrmKadrovskaRadnaMjesta"), nullptr, a)));
        ASSERT_TRUE(r);
        r->show();
        r->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(r->qMain->State(), ado::dsInsert);
        r->qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8(naziv));
        r->qMain->FieldByName("BrojBodova").SetAsVariant(bodovi);
        r->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    const struct {
        const char* posao;
        QVariant ugovoreniSati;
        const char* ugovoreniBodovi;
        const char* bodovi;
    } slucajevi[] = {{"Knjigovođa 120", 40, "120", "60"},
                     {"Knjigovođa 120", 0, "120", "120"},
                     {"Pripravnik bez bodova", 40, "", "77"}};
    otvori();
    noviDjelatnik("Bodovni", "Kovač");
    klik(navigatorDjeteta(forma->qRadnaMjesta), framework::nbInsert);
    ASSERT_EQ(forma->qRadnaMjesta->State(), ado::dsInsert);
    ado::TADOQuery& rm = *forma->qRadnaMjesta;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.posao);
        rm.FieldByName("RadnoMjestoID").Clear();
        rm.FieldByName("UgovoreniBrojBodova").Clear();
        rm.FieldByName("BrojRadnihSati").SetAsVariant(20);
        rm.FieldByName("UgovoreniBrojRadnihSati").SetAsVariant(c.ugovoreniSati);
        rm.FieldByName("BrojBodova").SetAsVariant(77);
        rm.FieldByName("RadnoMjestoID")
            .SetAsString(sifra("KadrovskaRadnaMjesta", QString::fromUtf8(c.posao)));
        EXPECT_EQ(rm.FieldByName("UgovoreniBrojBodova").IsNull()
                      ? QString()
                      : QString::number(rm.FieldByName("UgovoreniBrojBodova").AsFloat()),
                  QString::fromLatin1(c.ugovoreniBodovi));
        EXPECT_EQ(QString::number(rm.FieldByName("BrojBodova").AsFloat()), QString::fromLatin1(c.bodovi));
    }
    rm.Cancel();
}

// The rules of the copy and of the points, worked by hand.
TEST(RadnaMjestaPravila, PointsAndTheProposedDatesOfTheCopy) {
    EXPECT_DOUBLE_EQ(*payroll::hr::BrojBodova(100, 20, 40), 50.0);
    EXPECT_FALSE(payroll::hr::BrojBodova(100, 20, 0).has_value());
    const auto p = payroll::hr::PredlozeniDatumiKopije(QDate(2026, 2, 15));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->first, QDate(2025, 12, 31));
    EXPECT_EQ(p->second, QDate(2026, 1, 1));
    EXPECT_TRUE(payroll::hr::PredlozeniDatumiKopije(QDate(2026, 3, 1)).has_value());
    EXPECT_FALSE(payroll::hr::PredlozeniDatumiKopije(QDate(2026, 3, 2)).has_value());
    EXPECT_TRUE(
        payroll::hr::ProvjeriDatumeKopije(QDate(2026, 1, 1), QDate(2026, 1, 1), QDate(2020, 1, 1)).isEmpty());
}

// The factors of a tax-relief period worked by hand.
TEST(OslobodjenjaPravila, FactorsFromTheCoefficientsOfTheDay) {
    payroll::hr::Koeficijenti k;
    k.dijete = {1.0, 1.4, 1.9, 2.5, 3.2, 4.0, 5.0, 6.0, 7.0};
    k.uzdrzavaniClan = 0.5;
    k.invalidnost = 0.4;
    k.invalidnost100 = 1.5;
    struct Slucaj {
        std::array<bool, 9> djeca;
        std::array<double, 9> postotci;
        double ocekivano;
    };
    for (const Slucaj& s : {Slucaj{{true, true}, {100, 50}, 1.7},
                            Slucaj{{false, false, true}, {0, 0, 100}, 1.9}, Slucaj{{}, {}, 0.0}})
        EXPECT_NEAR(payroll::hr::FaktorDjece(s.djeca, s.postotci, k), s.ocekivano, 1e-12);
    EXPECT_NEAR(payroll::hr::FaktorObitelj(2, 50, k), 0.5, 1e-12);
    EXPECT_NEAR(payroll::hr::FaktorInvalidnosti(1, 100, 1, 50, k), 1.15, 1e-12);
    EXPECT_FALSE(payroll::hr::BrojClanovaVrijedi(0));
    EXPECT_TRUE(payroll::hr::BrojClanovaVrijedi(1));
}

// An own factor other than 1 is refused for periods starting in 2017 to 2023 only.
TEST_F(Djelatnici, TheOwnFactorIsOneForPeriodsFrom2017To2023) {
    const QString id = djelatnik("Faktor", "Osobni", {}, QDate(2010, 1, 1));
    struct Slucaj {
        QDate od;
        bool prima;
    };
    for (const Slucaj& s : {Slucaj{QDate(2020, 1, 1), false}, Slucaj{QDate(2016, 12, 31), true},
                            Slucaj{QDate(2024, 1, 1), true}}) {
        SCOPED_TRACE(s.od.toString(Qt::ISODate).toStdString());
        const QString p = payroll::hr::ProvjeriOslobodjenje(referent(), true, {}, id, s.od, {}, 0.8);
        EXPECT_EQ(p.isEmpty(), s.prima) << p.toStdString();
        if (!s.prima) {
            EXPECT_TRUE(p.contains("- Od 1.1.2017. Faktor osobni mora biti 1."));
        }
    }
}

// Personal data are closed to a program user without the HR or payroll rights: over psql he
// sees no row and writes none, and the form lists nobody.
TEST_F(Djelatnici, AUserWithoutTheRightsReadsAndWritesNoPersonalData) {
    const hrtest::VracanjeTablicaSuiteu vrati;
    djelatnik("Tajni", "Podatak", "11111111119", QDate(2021, 1, 1));
    ASSERT_GT(skalar(referent(), "SELECT count(*) FROM KadrovskaDjelatnici").toInt(), 0);
    const QString ime = "bez_kadrovske_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Bez-Prava-1");
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Bez-Prava-1";
    ado::TADOConnection drugi;
    drugi.Open(p);
    for (const char* t :
         {"KadrovskaDjelatnici", "KadrovskaDjelatniciPrebivalista", "KadrovskaDjelatniciClanoviObitelji",
          "KadrovskaDjelatniciRadnaMjesta", "KadrovskaDjelatniciOslobodjenja", "PlacaKrediti"})
        EXPECT_EQ(skalar(drugi, QString("SELECT count(*) FROM ") + t), "0") << t;
    EXPECT_THROW(drugi.Execute("INSERT INTO KadrovskaDjelatnici (Ime, Prezime) VALUES ('Uljez', 'Uljezić')"),
                 ado::EDatabaseError);
    // Refused by the module's rights before the row policy is asked.
    EXPECT_THROW(drugi.Execute("UPDATE KadrovskaDjelatnici SET Ime = 'X' WHERE Prezime = 'Podatak'"),
                 ado::EDatabaseError);
    EXPECT_EQ(skalar(referent(), "SELECT Ime FROM KadrovskaDjelatnici WHERE Prezime = 'Podatak'"), "Tajni");
    framework::shellHooks().connMain = &drugi;
    payroll::hr::TfrmKadrovskaDjelatnici f(nullptr, "Kadrovska evidencija", ro);
    f.qMain->SetConnection(&drugi);
    f.RunCreate();
    f.show();
    EXPECT_TRUE(f.qMain->IsEmpty());
    f.close();
    framework::shellHooks().connMain = &referent();
}

// A sales clerk holds the rights of his own module only; over a plain connection he can neither
// give himself the HR rights nor rename his module into one of the HR modules (the rights are
// found by the module's name), and so reads no employee even inside a transaction he undoes.
TEST_F(Djelatnici, AClerkOfAnotherModuleCannotTakeTheHrRightsOverAPlainConnection) {
    djelatnik("Skriveni", "Zaposlenik", "77777777778", QDate(2021, 1, 1));
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    for (const char* m : {"Prodaja", "Plaće"})
        vlasnik.Execute(QString("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT '%1', '%1' WHERE NOT EXISTS "
                                "(SELECT 1 FROM Moduli WHERE Naziv = '%1')")
                            .arg(QString::fromUtf8(m)));
    const QString ime = "prodavac_" + QString::number(QCoreApplication::applicationPid());
    auto prodavac = testsupport::vezaNovogKorisnika(ime, "Samo-Prodaja-1");
    vlasnik.Execute("SELECT UrediPravaKorisnika()");
    const QString uid = skalar(vlasnik, "SELECT uid FROM sysusers WHERE login = '" + ime + "'");
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        vlasnik.Execute(QString("SELECT PostaviPravoModulaKorisnika(%1, 'Prodaja', '%2', true)").arg(uid, o));
    ASSERT_EQ(skalar(*prodavac, "SELECT count(*) FROM KadrovskaDjelatnici"), "0");

    EXPECT_THROW(prodavac->Execute("UPDATE PravaModuli SET Pristup = 1 WHERE UserID = " + uid),
                 ado::EDatabaseError);
    EXPECT_THROW(prodavac->Execute("SELECT PostaviPravoModulaKorisnika(" + uid +
                                   ", 'Kadrovska evidencija', 'Pristup', true)"),
                 ado::EDatabaseError);

    prodavac->BeginTrans();
    bool preimenovano = true;
    try {
        prodavac->Execute("UPDATE Moduli SET Naziv = Naziv || ' (staro)' WHERE Naziv = 'Plaće'");
        prodavac->Execute("UPDATE Moduli SET Naziv = 'Plaće' WHERE Naziv = 'Prodaja'");
    } catch (const ado::EDatabaseError&) {
        preimenovano = false;
    }
    const QString vidi = preimenovano ? skalar(*prodavac, "SELECT count(*) FROM KadrovskaDjelatnici") : "0";
    const QString mijenja =
        preimenovano ? skalar(*prodavac, "UPDATE KadrovskaDjelatnici SET Ime = 'X' RETURNING 1") : "";
    prodavac->RollbackTrans();
    EXPECT_FALSE(preimenovano);
    EXPECT_EQ(vidi, "0");
    EXPECT_EQ(mijenja, "");
    EXPECT_EQ(skalar(*prodavac, "SELECT count(*) FROM KadrovskaDjelatnici"), "0");
    EXPECT_EQ(skalar(vlasnik, "SELECT count(*) FROM Moduli WHERE Naziv IN ('Prodaja', 'Plaće')"), "2");
    // Nor does he add a module: the modules are the administration's.
    EXPECT_THROW(prodavac->Execute("INSERT INTO Moduli (Naziv) VALUES ('Zz modul " + ime + "')"),
                 ado::EDatabaseError);
    EXPECT_EQ(skalar(vlasnik, "SELECT count(*) FROM Moduli WHERE Naziv = 'Zz modul " + ime + "'"), "0");
}
