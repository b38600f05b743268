#pragma once

// The fixture of the payroll-report tests: an entity with three employees of the hand-worked
// January 2026 table of payroll/obracun/tests/rucni_obracun.py (Zagreb 970,00, Samobor
// 1.500,00, Zagreb 7.000,00), their run made in the run-parameters registry as the payroll clerk
// makes it, the employees put into it, their gross entered and the run calculated by the
// calculation's rule class; the report dialogs opened on the clerk's connection and the page
// read back from the report file.

#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "payroll/hr/tests/UpisDjelatnika.h"
#include "payroll/obracun/ObracunPlace.h"
#include "payroll/parametri/Registri.h"
#include "payroll/parametri/tests/Place.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>

#include <ostream>

// A text as the failure messages show it.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace izvjestajitest {

using namespace placetest;

// The pages of a report, split where a new printed page starts.
inline QStringList stranice(const QString& html) {
    return html.split(QStringLiteral("page-break-before: always"));
}

// The texts of the cells of the first table row holding the text u after the text sidro (markup
// taken out, non-breaking spaces as blanks, trimmed).
inline QStringList celije(const QString& html, const QString& u, const QString& sidro = {}) {
    const qsizetype pocetak = sidro.isEmpty() ? 0 : html.indexOf(sidro);
    const qsizetype i = pocetak < 0 ? -1 : html.indexOf(u, pocetak);
    if (i < 0)
        return {"(nema: " + u + ")"};
    const qsizetype od = html.lastIndexOf(QStringLiteral("<tr"), i);
    const QString r = html.mid(od, html.indexOf(QStringLiteral("</tr>"), i) - od);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"));
    static const QRegularExpression oznake(QStringLiteral("<[^>]*>"));
    QStringList v;
    for (const QRegularExpressionMatch& m : td.globalMatch(r))
        v << QString(m.captured(1))
                 .remove(oznake)
                 .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
                 .trimmed();
    return v;
}

// With WELMO_SCREENSHOT_DIR set, the page drawn for docs/.
inline void slika(const QString& html, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTextDocument doc;
    doc.setHtml(html);
    doc.setTextWidth(900);
    QImage s(900, static_cast<int>(std::min(doc.size().height(), 1100.0)), QImage::Format_RGB32);
    s.fill(Qt::white);
    QPainter p(&s);
    doc.drawContents(&p);
    p.end();
    s.save(dir + "/" + ime);
}
// With WELMO_SCREENSHOT_DIR set, the dialog as it is shown.
inline void slikaDijaloga(QWidget* w, const QString& ime) {
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(dir + "/" + ime);
}

inline QString placa() {
    return id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
}

struct Osoba {
    const char* prezime;
    const char* opcina;
    const char* bruto;
};

// The hand table's rows: gross, MIO I, MIO II, health, net, tax base, tax, payout.
struct Red {
    Osoba osoba;
    const char *mio1, *mio2, *zdravstveno, *neto, *osnovica, *porez, *isplata;
};

inline const Red kRedovi[] = {
    {{"Samobor1500", "Samobor", "1500.00"},
     "225,00",
     "75,00",
     "247,50",
     "1.200,00",
     "600,00",
     "120,00",
     "1.080,00"},
    {{"Zagreb7000", "Zagreb", "7000.00"},
     "1.050,00",
     "350,00",
     "1.155,00",
     "5.600,00",
     "5.000,00",
     "1.150,00",
     "4.450,00"},
    {{"Zagreb970", "Zagreb", "970.00"}, "120,75", "48,50", "160,05", "800,75", "200,75", "46,17", "754,58"},
};

class IzvjestajiTest : public PlaceTest {
public:
    void SetUp() override {
        PlaceTest::SetUp();
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "place";
        env.connection = &referent();
        static bool prava = false;
        if (!prava) {
            prava = true;
            for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
        }
    }

    // The entity of the tests, made once, with its main account; a test that sums a whole year
    // works in an entity of its own (vlastitiEntitet).
    static QString entitet() {
        static const QString ro = noviEntitet();
        return vlastiti().isEmpty() ? ro : vlastiti();
    }
    static QString noviEntitet() {
        ado::TADOConnection& v = testsupport::connOwner();
        const QString r =
            v.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj, "
                            "FunkcijaOdgovorneOsobe, ImeOdgovorneOsobe) VALUES ('Isplate d.o.o.', "
                            "'Ilica 5', 'Zagreb', '69435151530', 'Direktor', 'Ana Anić') "
                            "RETURNING ID::text")
                .toString();
        v.Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" + r +
                  "', 'HR1210010051863000160', 1)");
        return r;
    }
    static QString& vlastiti() {
        static QString r;
        return r;
    }
    void TearDown() override {
        vlastiti().clear();
        PlaceTest::TearDown();
    }

    // An employee's master data entered through the employee record, valid since 2020: his OIB
    // (one of his own, as the record wants within the entity) and current account, his residence,
    // the shipped work place "Računovođa" in Zagreb, full time, his relief period without
    // children, both pension pillars and the tax group given; the record's other fields given
    // (his bank, another account) typed after those.
    QString djelatnik(const Osoba& o, const QList<std::pair<QString, QVariant>>& polja = {},
                      const QString& grupaPoreza = QStringLiteral("Porez na dohodak")) {
        static int n = 0;
        hrtest::NoviDjelatnik d;
        d.prezime = QString::fromUtf8(o.prezime);
        d.oib = hrtest::ispravanOIB(QStringLiteral("2345678%1").arg(++n, 3, 10, QLatin1Char('0')));
        d.radnaOrganizacijaID = entitet();
        d.opcina = QString::fromUtf8(o.opcina);
        d.adresa = QStringLiteral("Trg 1");
        d.grupaDoprinosa = QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
        d.grupaPoreza = grupaPoreza;
        d.polja = QList<std::pair<QString, QVariant>>{{"PlaceBrojTekucegRacuna",
                                                       QStringLiteral("HR8923400093216548794")}} +
                  polja;
        return hrtest::upisiDjelatnika(referent(), d);
    }

    // A run made in the run-parameters registry: calculated on the day given and paid on the
    // other, with the JOPPD mark of the payment day (year and day of the year); an entrepreneur's
    // own pay and the loans' instalments when asked.
    QString obracun(const QDate& obracunDan, const QDate& isplata, bool obustave = false,
                    bool poduzetnicka = false, bool krediti = false) {
        const QString joppd = QStringLiteral("%1%2")
                                  .arg(isplata.year() % 100, 2, 10, QChar('0'))
                                  .arg(isplata.dayOfYear(), 3, 10, QChar('0'));
        auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        forma = f;
        novi();
        polje("DatumObracuna", QDateTime(obracunDan, QTime()));
        f->btnPridruziClick();
        polje("DatumIsplate", QDateTime(isplata, QTime()));
        polje("OznakaObrascaJOPPD", joppd);
        polje("MjesecnaSatnica", 176);
        polje("VrijednostBoda", 1);
        polje("ObradaObustava", obustave);
        if (poduzetnicka)
            polje("Poduzetnicka", 1);
        if (krediti)
            polje("ObradaKredita", 1);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString id = forma->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        zatvori();
        return id;
    }

    // The January 2026 run of the hand table, calculated; answers the headers in table order.
    QStringList sijecanj() {
        run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 10));
        const QString bruto = vrstaZarade();
        QStringList z;
        for (const Red& r : kRedovi) {
            const QString h = calc.DodajDjelatnika(run, djelatnik(r.osoba));
            EXPECT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
            calc.DodajStavku(h, bruto, QString::fromLatin1(r.osoba.bruto));
            z << h;
        }
        EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        return z;
    }

    // A wage kind paid by its gross, with contributions and tax, the receipt code of pay and the
    // IP1 mark of salaries, entered in the wage-kind registry as the clerk enters it (once).
    QString vrstaZarade(const QString& naziv = QStringLiteral("Plaća u bruto iznosu")) {
        const QString postoji = id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
        if (!postoji.isEmpty())
            return postoji;
        spremiVrstuZarade(
            {}, {{"Naziv", naziv},
                 {"JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'")},
                 {"NaloziVrstaOsobnogPrimanjaID", id("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'")},
                 {"ObracunDoprinosa", true},
                 {"ObracunPoreza", true},
                 {"KoeficijentVrsteZarada", 1},
                 {"AopObrazacIP1", "06.02.0201"}});
        return id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
    }
    // The wage kind of that name changed in the wage-kind registry (or, with no name, a new one
    // added there) with the fields given.
    void spremiVrstuZarade(const QString& naziv, const QList<QPair<QString, QVariant>>& polja) {
        spremiURegistar("TfrmPlaceVrsteZarada", naziv, polja);
    }
    // The row of that name changed in the payroll registry named (or, with no name, a new one
    // added there) with the fields given, as the clerk saves it there.
    void spremiURegistar(const char* klasa, const QString& naziv,
                         const QList<QPair<QString, QVariant>>& polja) {
        framework::FormArgs a;
        a.Modul = QStringLiteral("Plaće");
        std::unique_ptr<masterdata::TfrmSifarnik> f(
            dynamic_cast<masterdata::TfrmSifarnik*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
        ASSERT_TRUE(f);
        f->show();
        if (naziv.isEmpty())
            f->dbnCommand->Button(framework::nbInsert)->click();
        else {
            ASSERT_TRUE(f->qMain->Locate("Naziv", naziv)) << naziv.toStdString();
            f->dbnCommand->Button(framework::nbEdit)->click();
        }
        for (const auto& [stupac, v] : polja)
            f->qMain->FieldByName(stupac).SetValue(v);
        f->dbnPC->Button(framework::nbPost)->click();
        if (f->qMain->State() != ado::dsBrowse) {
            f->qMain->Cancel();
            FAIL() << seam.lastText().toStdString();
        }
    }

    // The page of the last report, as the viewer would show it.
    QString izvjestaj() {
        framework::izvjestaj::RepClose();
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("(nema izvještaja)");
        return framework::izvjestaj::fromCp1250(f.readAll());
    }

    // The key of the run's employee of that surname.
    QString djelatnikObracuna(const QString& prezime) {
        return skalar(referent(),
                      "SELECT Z.DjelatnikID::text FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici K ON "
                      "K.ID = Z.DjelatnikID WHERE Z.ObracunID = '" +
                          run + "' AND K.Prezime = '" + prezime + "' LIMIT 1");
    }

    QTemporaryDir program;
    payroll::obracun::ObracunPlace calc{referent()};
    QString run;
};

} // namespace izvjestajitest
