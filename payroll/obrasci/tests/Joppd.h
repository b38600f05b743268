#pragma once

// The fixture of the JOPPD tests (and of the composition's suites that pay a month): an entity with
// its payroll contact, employees entered through the employee record (residence, work place with its
// municipality, working time and points, contribution and tax groups), the shipped wage kind "Plaća", other
// wage kinds and runs made through the payroll registries by the payroll clerk, the runs calculated by the
// calculation, and the January 2026 run of eight employees with the hand-worked amounts of
// payroll/obracun/tests/rucni_obracun.py.

#include "funkcije/PlaceDatumi.h"
#include "payroll/hr/tests/UpisDjelatnika.h"
#include "payroll/obracun/DokumentObracunaPlace.h"
#include "payroll/obracun/ObracunPlace.h"
#include "payroll/obrasci/JoppdXml.h"
#include "payroll/obrasci/ObrazacJOPPD.h"
#include "payroll/parametri/Registri.h"
#include "payroll/parametri/tests/Place.h"

#include <QDir>
#include <QTemporaryDir>

namespace joppdtest {

using namespace placetest;

inline QString entitet() {
    static const QString ro = skalar(
        testsupport::connOwner(),
        "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, Adresa_KucniBroj, Adresa_DodatakKucnomBroju, "
        "PorezniBroj, EmailKontaktOsobePlace, ImeKontaktOsobePlace, PrezimeKontaktOsobePlace) VALUES ('JOPPD "
        "& "
        "proba d.o.o.', 'Ilica', 'Zagreb', '3', 'a', '69435151530', 'place@proba.hr', 'Ana', 'Anić') "
        "RETURNING "
        "ID::text");
    return ro;
}

inline ado::TADOConnection& kadrovska() {
    static bool prava = false;
    if (!prava) {
        prava = true;
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
    }
    return referent();
}

// An employee of the entity since 2020 entered through the employee record: residence (empty:
// none), the shipped work place "Računovođa" in Zagreb, full time, the points given (his monthly
// gross on the shipped wage kind "Plaća") with the work coefficient 1, the shipped qualification
// "SSS", paid to his current account; his children's factor (0 or that of one child) worked by
// the record from the shipped allowance coefficients.
inline QString djelatnik(const QString& prezime, const QString& opcina, const QString& oib,
                         bool samoPrviStup = false,
                         const QString& grupaPoreza = QStringLiteral("Porez na dohodak"),
                         const QString& faktorDjeca = QStringLiteral("0"),
                         const QString& bodovi = QStringLiteral("0")) {
    ado::TADOConnection& c = kadrovska();
    hrtest::NoviDjelatnik n;
    n.prezime = prezime;
    n.oib = oib;
    n.radnaOrganizacijaID = entitet();
    n.opcina = opcina;
    n.brojBodova = bodovi;
    n.djeca = faktorDjeca.toDouble() > 0 ? 1 : 0;
    n.grupaDoprinosa = samoPrviStup ? QStringLiteral("Radnik - samo I. stup mirovinskog osiguranja")
                                    : QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
    n.grupaPoreza = grupaPoreza;
    n.polja = {{"StrucnaSpremaID", id("KadrovskaStrucneSpreme", "Oznaka = 'SSS'")},
               {"PlaceNacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '1'")}};
    const QString d = hrtest::upisiDjelatnika(c, n);
    EXPECT_EQ(
        skalar(c, "SELECT coalesce(FaktorDjeca, 0)::numeric(5,2)::text FROM KadrovskaDjelatniciOslobodjenja "
                  "WHERE DjelatnikID = '" +
                      d + "'"),
        QString::number(faktorDjeca.toDouble(), 'f', 2))
        << prezime.toStdString() << ": the children's factor of the hand table";
    return d;
}

// An employee of the entity (the JOPPD fixture's own when none is given) since 2020 entered
// through the employee record, living in the municipality, working in Zagreb full time, both
// pension pillars, on the shipped work place "Računovođa" with the points given (his gross at a
// point value of 1 for the month's hours) and the shipped qualification "SSS", paid to his
// current account; one child ticked when he has one (the record works the factor from the
// shipped allowance coefficients).
inline QString zaposli(const QString& prezime, const QString& oib, bool dijete,
                       const QString& opcina = QStringLiteral("Zagreb"), const QString& ro = entitet(),
                       int bodovi = 2000) {
    hrtest::NoviDjelatnik n;
    n.prezime = prezime;
    n.oib = oib;
    n.radnaOrganizacijaID = ro;
    n.opcina = opcina;
    n.brojBodova = bodovi;
    n.djeca = dijete ? 1 : 0;
    n.grupaDoprinosa = QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
    n.grupaPoreza = QStringLiteral("Porez na dohodak");
    n.polja = {{"StrucnaSpremaID", id("KadrovskaStrucneSpreme", "Oznaka = 'SSS'")},
               {"PlaceNacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '1'")}};
    return hrtest::upisiDjelatnika(kadrovska(), n);
}

// The hand-worked row of one employee: gross, pension I, pension II, health, net, allowance,
// tax base, tax, payout.
struct Red {
    const char* prezime;
    const char* opcina;
    const char* sifraOpcine; // of the tax administration's list
    bool samoPrviStup;
    const char* grupaPoreza;
    const char* faktorDjeca;
    const char *bruto, *mio1, *mio2, *zdravstveno, *neto, *odbitak, *osnovica, *porez, *isplata,
        *umanjenjeMIO1;
};

inline const char* const kOpci = "Porez na dohodak";

inline const Red kSijecanj2026[] = {
    {"Zagreb970", "Zagreb", "01333", false, kOpci, "0", "970.00", "120.75", "48.50", "160.05", "800.75",
     "600.00", "200.75", "46.17", "754.58", "165.00"},
    {"Samobor1500", "Samobor", "03808", false, kOpci, "0", "1500.00", "225.00", "75.00", "247.50", "1200.00",
     "600.00", "600.00", "120.00", "1080.00", "0.00"},
    {"ZagrebDijete", "Zagreb", "01333", false, kOpci, "0.5", "2500.00", "375.00", "125.00", "412.50",
     "2000.00", "900.00", "1100.00", "253.00", "1747.00", "0.00"},
    {"Samobor5600", "Samobor", "03808", false, kOpci, "0", "5600.00", "840.00", "280.00", "924.00", "4480.00",
     "600.00", "3880.00", "776.00", "3704.00", "0.00"},
    {"Zagreb7000", "Zagreb", "01333", false, kOpci, "0", "7000.00", "1050.00", "350.00", "1155.00", "5600.00",
     "600.00", "5000.00", "1150.00", "4450.00", "0.00"},
    {"Mladi24", "Zagreb", "01333", false, "Mladi do 25 godina - oslobođenje 100 %", "0", "1500.00", "225.00",
     "75.00", "247.50", "1200.00", "600.00", "600.00", "0.00", "1200.00", "0.00"},
    {"PrviStup", "Samobor", "03808", true, kOpci, "0", "2500.00", "500.00", "0.00", "412.50", "2000.00",
     "600.00", "1400.00", "280.00", "1720.00", "0.00"},
    {"Mladi28", "Zagreb", "01333", false, "Mladi od 26 do 30 godina - oslobođenje 50 %", "0", "2500.00",
     "375.00", "125.00", "412.50", "2000.00", "600.00", "1400.00", "161.00", "1839.00", "0.00"},
};

// A valid OIB for the n-th employee (ISO 7064 MOD 11,10 check digit).
inline QString oib(int n) {
    QString s = QStringLiteral("1234567%1").arg(n, 3, 10, QLatin1Char('0'));
    int a = 10;
    for (QChar c : s) {
        a = (a + c.digitValue()) % 10;
        if (a == 0)
            a = 10;
        a = (a * 2) % 11;
    }
    const int k = 11 - a;
    return s + QString::number(k == 10 ? 0 : k);
}

class JoppdTest : public PlaceTest {
public:
    // A wage kind made in the registry "Vrste zarada" of the payroll clerk, with its JOPPD codes.
    QString vrstaZarade(const QString& naziv, const QString& stjecatelj, const QString& primitak) {
        const QString postoji = id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
        if (!postoji.isEmpty())
            return postoji;
        otvori("TfrmPlaceVrsteZarada");
        novi();
        polje("Naziv", naziv);
        polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'"));
        polje("ObracunDoprinosa", true);
        polje("ObracunPoreza", true);
        polje("KoeficijentVrsteZarada", 1);
        polje("StjecateljPrimitakaID", id("PlacaStjecateljiPrimitaka", "Oznaka = '" + stjecatelj + "'"));
        polje("Primitak_ObvezaDoprinosaID",
              id("PlacaPrimici_ObvezeDoprinosa", "Oznaka = '" + primitak + "'"));
        polje("NacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '1'"));
        polje("OznakaMjesecaUOSiguranjuID", id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'"));
        polje("NaloziVrstaOsobnogPrimanjaID",
              skalar(referent(), "SELECT ID::text FROM NaloziVrsteOsobnihPrimanja "
                                 "ORDER BY Oznaka LIMIT 1"));
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
    }

    // The shipped qualification's coefficient and base written in the registry "Stručne spreme"
    // (a new installation ships them empty).
    void upisiStrucnuSpremu(const QString& oznaka) {
        kadrovska();
        otvori("TfrmKadrovskaStrucneSpreme");
        ASSERT_TRUE(forma->qMain->Locate("Oznaka", oznaka));
        uredi();
        polje("KoeficijentStrucneSpreme", 1);
        polje("OsnovicaStrucneSpreme", 1000);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
    }

    // A run of the entity made in the registry "Parametri obračuna": calculated on the month's
    // last day, paid on the day given (none: no payment date), submitted by a legal person.
    QString obracun(int godina, int mjesec, const QDate& isplata) {
        zatvori();
        auto* f = new payroll::parametri::TfrmPlaceObracunParametri(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        forma = f;
        novi();
        polje("DatumObracuna", dan(godina, mjesec, QDate(godina, mjesec, 1).daysInMonth()));
        f->btnPridruziClick();
        if (isplata.isValid())
            polje("DatumIsplate", QDateTime(isplata, QTime()));
        polje("BrojObracunaUMjesecu", 1);
        polje("MjesecnaSatnica", 176);
        polje("VrijednostBoda", 1);
        polje("PodnositeljIzvjescaID", id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'"));
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString run = forma->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        zatvori();
        return run;
    }

    // The January 2026 run paid on 10 February 2026, one line per employee of the shipped wage
    // kind "Plaća" for the run's 176 hours: the points of his work place are his gross.
    QString sijecanj() {
        const QString run = obracun(2026, 1, QDate(2026, 2, 10));
        upisiStrucnuSpremu("SSS");
        const QString placa = id("PlacaVrsteZarada", "Naziv = 'Plaća'");
        int n = 0;
        for (const Red& r : kSijecanj2026) {
            const QString d = djelatnik(QString::fromUtf8(r.prezime), QString::fromUtf8(r.opcina), oib(++n),
                                        r.samoPrviStup, QString::fromUtf8(r.grupaPoreza),
                                        QString::fromLatin1(r.faktorDjeca), QString::fromLatin1(r.bruto));
            const QString h = calc.DodajDjelatnika(run, d);
            EXPECT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
            calc.DodajStavku(h, placa, QStringLiteral("176"));
        }
        EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        return run;
    }

    // The run of the month as the calculation window proposes and saves it: its hours from the
    // month's working days at 8 hours a day, paid on the 10th of the month after, its JOPPD mark
    // from that day.
    QString obracunMjeseca(int godina, int mjesec, const QString& ro = entitet()) {
        payroll::obracun::DokumentObracunaPlace obracuni(referent(), ro);
        payroll::obracun::ParametriObracuna o = obracuni.Novi(QDate(godina, mjesec, 1).addMonths(2));
        EXPECT_EQ(obracuni.PromijeniGodinu(o, godina, QDate(godina, mjesec, 1)).poruka.toStdString(), "");
        EXPECT_EQ(obracuni.PromijeniMjesec(o, mjesec, QDate(godina, mjesec, 1)).poruka.toStdString(), "");
        EXPECT_EQ(
            obracuni.SatiMjeseca(o, "8,00", funkcije::RadniDaniMjeseca(godina, mjesec)).poruka.toStdString(),
            "");
        o.datumIsplate = QDate(godina, mjesec, 10).addMonths(1);
        o.podnositeljIzvjescaID = id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'");
        const payroll::obracun::NalazObracuna n = obracuni.Provjeri(o);
        EXPECT_FALSE(n.Zaustavlja()) << n.Poruka().toStdString();
        // The window's JOPPD mark from the payment date: proposed without a question for a new run.
        QString oznaka;
        EXPECT_EQ(obracuni.PitanjeOznakeJOPPD(o, oznaka), QString());
        EXPECT_EQ(obracuni.Spremi(o).poruka.toStdString(), "");
        mjesecnaSatnica = o.mjesecnaSatnica;
        return o.id.remove('{').remove('}').toLower();
    }

    // The employees' payrolls, one line of the wage kind each with the run's hours.
    void isplati(const QString& run, const QStringList& djelatnici, const QString& vrstaZarade) {
        for (const QString& d : djelatnici) {
            const QString h = calc.DodajDjelatnika(run, d);
            ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
            calc.DodajStavku(h, vrstaZarade, mjesecnaSatnica);
        }
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    }

    QString shema() const {
        return qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/joppd-v1.1/ObrazacJOPPD-v1-1.xsd";
    }

    payroll::obracun::ObracunPlace calc{referent()};
    QString mjesecnaSatnica;
    QTemporaryDir mapa;
};

inline QString iznos(const rtl::Currency& c) {
    return payroll::obrasci::IznosXml(c);
}

} // namespace joppdtest
