#pragma once

// The fixture of the JOPPD tests: an entity with its payroll contact, employees as the employee
// record keeps them (residence, work place with its municipality, working time and points,
// contribution and tax groups), the shipped wage kind "Plaća", other wage kinds and runs made
// through the payroll registries by the payroll clerk,
// the runs calculated by the calculation, and the January 2026 run of eight employees with the
// hand-worked amounts of payroll/obracun/tests/rucni_obracun.py.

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

// An employee of the entity since 2020: residence (empty: none), work place in Zagreb, full time,
// the points of his work place (his monthly gross on the shipped wage kind "Plaća") with the
// work coefficient 1, the shipped qualification "SSS", paid to his current account.
inline QString djelatnik(const QString& prezime, const QString& opcina, const QString& oib,
                         bool samoPrviStup = false,
                         const QString& grupaPoreza = QStringLiteral("Porez na dohodak"),
                         const QString& faktorDjeca = QStringLiteral("0"),
                         const QString& bodovi = QStringLiteral("0")) {
    ado::TADOConnection& c = kadrovska();
    const QString d =
        skalar(c, "INSERT INTO KadrovskaDjelatnici (Ime, Prezime, OIB, StrucnaSpremaID, PlaceNacinIsplateID) "
                  "SELECT 'Test', '" +
                      prezime + "', " + (oib.isEmpty() ? QStringLiteral("NULL") : "'" + oib + "'") +
                      ", ID, (SELECT ID FROM PlacaNaciniIsplate WHERE Oznaka = '1') FROM "
                      "KadrovskaStrucneSpreme WHERE Oznaka = 'SSS' RETURNING ID::text");
    const QString od = QStringLiteral("'2020-01-01'");
    if (!opcina.isEmpty())
        c.Execute("INSERT INTO KadrovskaDjelatniciPrebivalista (DjelatnikID, OdDatuma, OpcinaID) SELECT '" +
                  d + "', " + od + ", ID FROM Opcine WHERE Naziv = '" + opcina + "'");
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, RadnaOrganizacijaID, OdDatuma, PrimaPlacu, "
        "OpcinaRadaID, RadnoVrijemeID, BrojBodova, KoeficijentRada) SELECT '" +
        d + "', '" + entitet() + "', " + od +
        ", 1, (SELECT ID FROM Opcine WHERE Naziv = 'Zagreb' LIMIT 1), (SELECT ID FROM KadrovskaRadnaVremena "
        "WHERE Naziv = 'Puno radno vrijeme' LIMIT 1), " +
        bodovi + ", 1");
    c.Execute("INSERT INTO KadrovskaDjelatniciOslobodjenja (DjelatnikID, OdDatuma, FaktorOsobni, "
              "FaktorDjeca) VALUES ('" +
              d + "', " + od + ", 1, " + faktorDjeca + ")");
    const QString grupaDop = samoPrviStup ? QStringLiteral("Radnik - samo I. stup mirovinskog osiguranja")
                                          : QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
    const QString placa = id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
    c.Execute(
        "INSERT INTO PlacaDjelatnikDoprinos (DjelatnikID, VaziOdDatuma, GrupaDoprinosaID, VrstaDohotkaID) "
        "SELECT '" +
        d + "', " + od + ", ID, '" + placa + "' FROM PlacaGrupaDoprinosa WHERE Naziv = '" + grupaDop + "'");
    c.Execute("INSERT INTO PlacaDjelatnikPorez (DjelatnikID, VaziOdDatuma, GrupaPorezaID, VrstaDohotkaID) "
              "SELECT '" +
              d + "', " + od + ", ID, '" + placa + "' FROM PlacaGrupaPoreza WHERE Naziv = '" + grupaPoreza +
              "'");
    return d;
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

    QString shema() const {
        return qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/joppd-v1.1/ObrazacJOPPD-v1-1.xsd";
    }

    payroll::obracun::ObracunPlace calc{referent()};
    QTemporaryDir mapa;
};

inline QString iznos(const rtl::Currency& c) {
    return payroll::obrasci::IznosXml(c);
}

} // namespace joppdtest
