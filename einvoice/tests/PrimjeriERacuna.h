/*
 * Builds complete e-invoice documents in memory for tests to check, change or write out.
 * OsnovniRacun fills a valid base document; ReprezentativniRacuni starts each variant from a new
 * copy of it and overwrites what differs, so parties, dates and payment data not reassigned come
 * from the base. Stavka and Pdv make the lines and their VAT categories. A change to the base
 * therefore reaches every variant and the tests that expect it to pass the mandatory-data check.
 */
#pragma once

// The representative documents of the e-invoice tests: a complete domestic invoice and the
// variants the rule sets must accept (several VAT rates with an exempt line, reverse charge,
// a credit note, document discounts and charges, an advance and the final invoice deducting
// it, a foreign currency, a deposit return fee).

#include "einvoice/zapis/PodaciERacuna.h"

#include <QList>

namespace einvoice::test {

// Fills the fields the samples share and leaves the rest, such as unit, barcode and packaging, at
// the defaults of StavkaERacuna for the caller to change afterwards. Leaving out kpd gives a
// classified line; a line without classification needs an explicit empty QString().
inline zapis::StavkaERacuna Stavka(const QString& naziv, double kolicina, double cijena,
                                   const zapis::PoreznaKategorija& k,
                                   const QString& kpd = QStringLiteral("25.11.23")) {
    zapis::StavkaERacuna s;
    s.naziv = naziv;
    // The code comes from the length of the name, so it is repeatable but not unique: "Kruh" gives
    // R-4, and so would any other name of four characters.
    s.sifra = QStringLiteral("R-") + QString::number(naziv.size());
    s.kolicina = kolicina;
    s.cijena = cijena;
    s.kategorija = k;
    s.kpd = kpd;
    return s;
}

// For the standard rate only, in percent (25, not 0.25). The zero-rated, exempt and fee categories
// take no rate and call Za directly with their kind.
inline zapis::PoreznaKategorija Pdv(double stopa) {
    return zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::Standardna, stopa);
}

// A complete domestic invoice at 25 %.
inline zapis::ERacun OsnovniRacun() {
    // One line of 4 × 12.5 gives 50.00 net, 12.50 VAT and 62.50 in total. Currency and document
    // type are not set here: they keep the defaults of ERacun, which the check accepts.
    zapis::ERacun r;
    r.poslovniProces = QStringLiteral("P1");
    r.broj = QStringLiteral("12-PP1-1");
    r.datumIzdavanja = QDate(2026, 3, 2);
    r.vrijemeIzdavanja = QTime(10, 15, 30);
    r.datumDospijeca = QDate(2026, 3, 17);
    r.datumIsporuke = QDate(2026, 3, 1);
    r.datumNarudzbe = QDate(2026, 2, 27);
    r.datumPorezneObveze = QDate(2026, 3, 1);
    // The ampersand and angle brackets are XML markup and must be escaped in the output; the š
    // also needs the right text encoding.
    r.napomena = QStringLiteral("Hvala na povjerenju & dobrodošli <ponovo>");
    // The last digit of an OIB is a check digit computed from the first ten, so none of the OIBs
    // here can be altered freely: ending this one in 0 makes the check report it as invalid.
    r.prodavatelj.oib = QStringLiteral("12345678903");
    r.prodavatelj.naziv = QStringLiteral("Drvo i Kamen d.o.o.");
    r.prodavatelj.puniNaziv = QStringLiteral("Drvo i Kamen d.o.o. za trgovinu");
    r.prodavatelj.ulica = QStringLiteral("Ilica 12");
    r.prodavatelj.grad = QStringLiteral("Zagreb");
    r.prodavatelj.postanskiBroj = QStringLiteral("10000");
    r.prodavatelj.adresaUJednojLiniji = QStringLiteral("Ilica 12, 10000 Zagreb");
    r.prodavatelj.kontaktIme = QStringLiteral("Ana Horvat");
    r.prodavatelj.kontaktEmail = QStringLiteral("ana@drvoikamen.hr");
    r.kupac.oib = QStringLiteral("98765432106");
    r.kupac.naziv = QStringLiteral("Gradnja Jadran d.d.");
    r.kupac.puniNaziv = QStringLiteral("Gradnja Jadran d.d.");
    r.kupac.adresaUJednojLiniji = QStringLiteral("Obala 3, 21000 Split");
    r.kupac.grad = QStringLiteral("Split");
    r.kupac.postanskiBroj = QStringLiteral("21000");
    r.oznakaOperatera = QStringLiteral("Operater1");
    r.oibOperatera = QStringLiteral("11111111119");
    r.model = QStringLiteral("HR00");
    r.pozivNaBroj = QStringLiteral("12-2026");
    r.opisPlacanja = QStringLiteral("Plaćanje po računu 12-PP1-1");
    r.iban = QStringLiteral("HR1210010051863000160");
    r.stavke = {Stavka(QStringLiteral("Daska hrastova"), 4, 12.5, Pdv(25))};
    return r;
}

// The name is a bare pointer that owns nothing, so it must outlive the entry; the string literals
// used below do. The document is held by value.
struct PrimjerERacuna {
    const char* naziv;
    zapis::ERacun racun;
};

// Each document has its own number, 13 to 21. An entry is a copy made by append, so a field set on
// the local variable after that call would not reach the list.
inline QList<PrimjerERacuna> ReprezentativniRacuni() {
    QList<PrimjerERacuna> p;

    zapis::ERacun stope = OsnovniRacun();
    stope.broj = QStringLiteral("13-PP1-1");
    stope.stavke = {
        Stavka(QStringLiteral("Daska hrastova"), 3, 19.99, Pdv(25)),
        Stavka(QStringLiteral("Kruh"), 10, 1.15, Pdv(13)),
        Stavka(QStringLiteral("Dječja hrana"), 7, 3.33, Pdv(5)),
        Stavka(QStringLiteral("Knjiga"), 2, 15,
               zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::NultaStopa)),
        Stavka(QStringLiteral("Poštanska usluga"), 1, 4.2,
               zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::Neoporezivo)),
    };
    // Amount and percentage describe the same discount and must agree: 3 × 19.99 = 59.97, of which
    // 4.95 % is 2.9685, rounded to 2.97, leaving 57.00.
    stope.stavke[0].popust = 2.97;
    stope.stavke[0].popustPosto = 4.95;
    stope.stavke[1].barkod = QStringLiteral("3850123456789");
    p.append({"cetiri-stope-i-oslobodjenje", stope});

    zapis::ERacun ae = OsnovniRacun();
    ae.broj = QStringLiteral("14-PP1-1");
    ae.stavke = {Stavka(QStringLiteral("Građevinski radovi"), 120, 35,
                        zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::PrijenosObveze),
                        QStringLiteral("43.99.90"))};
    // HUR is the UN/ECE unit code for an hour; the work is 120 hours at 35, or 4200 without
    // charged VAT.
    ae.stavke[0].jedinicaMjere = QStringLiteral("HUR");
    p.append({"prijenos-porezne-obveze", ae});

    zapis::ERacun cn = OsnovniRacun();
    // The flag and type code 381 are set together to mark a credit note. Its quantity stays
    // positive, 2 × 12.5 = 25.00, and the reference repeats the number and issue date of the base
    // invoice.
    cn.odobrenje = true;
    cn.broj = QStringLiteral("15-PP1-1");
    cn.vrstaRacuna = QStringLiteral("381");
    cn.reference = {{QStringLiteral("12-PP1-1"), QDate(2026, 3, 2), QStringLiteral("Povrat robe"), 0, true}};
    cn.stavke = {Stavka(QStringLiteral("Daska hrastova"), 2, 12.5, Pdv(25))};
    cn.projekt = QStringLiteral("Projekt Obala");
    p.append({"odobrenje", cn});

    zapis::ERacun pt = OsnovniRacun();
    pt.broj = QStringLiteral("16-PP1-1");
    pt.stavke = {
        Stavka(QStringLiteral("Ručak"), 4, 25, Pdv(25)),
        Stavka(QStringLiteral("Piće"), 8, 6.25, Pdv(13)),
    };
    pt.popusti = {{QStringLiteral("Popust 1"), 10}, {QStringLiteral("Provizija"), 2}};
    zapis::TrosakZaglavlja pp;
    pp.razlog = QStringLiteral("Porez na potrošnju");
    pp.postotak = 3;
    // The base is the drinks line alone, 8 × 6.25 = 50, not the whole 150 of the document; 3 % of
    // it is the 1.50 below. The tourist fee that follows has an amount only.
    pp.osnovica = 50;
    pp.iznos = 1.5;
    pp.kategorija = zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::PorezNaPotrosnju);
    zapis::TrosakZaglavlja tz;
    tz.razlog = QStringLiteral("#HR:N#Turistička pristojba");
    tz.iznos = 4;
    tz.kategorija = zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::TuristickaPristojba);
    pt.troskovi = {pp, tz};
    p.append({"popusti-i-troskovi", pt});

    zapis::ERacun predujam = OsnovniRacun();
    predujam.broj = QStringLiteral("17-PP1-1");
    predujam.vrstaRacuna = QStringLiteral("386");
    predujam.racunZaPredujam = true;
    // The empty last argument overrides the default classification, which the check does not
    // demand on a type 386 document.
    predujam.stavke = {Stavka(QStringLiteral("Predujam za građevinske radove"), 1, 1000, Pdv(25), QString())};
    p.append({"predujam", predujam});

    zapis::ERacun konacni = OsnovniRacun();
    konacni.broj = QStringLiteral("18-PP1-1");
    // Number and date must match the advance above. The amount includes VAT: 1000 + 250 = 1250,
    // against a final invoice of 3000 + 750 = 3750, leaving 2500.
    konacni.reference = {
        {QStringLiteral("17-PP1-1"), QDate(2026, 3, 2), QStringLiteral("Račun za predujam"), 1250}};
    konacni.stavke = {
        Stavka(QStringLiteral("Građevinski radovi"), 1, 3000, Pdv(25), QStringLiteral("43.99.90"))};
    p.append({"konacni-racun", konacni});

    zapis::ERacun usd = OsnovniRacun();
    usd.broj = QStringLiteral("19-PP1-1");
    usd.valuta = QStringLiteral("USD");
    usd.valutaPoreza = QStringLiteral("EUR");
    // A VAT currency other than the document's needs a rate. The VAT here, 25 % of 3 × 99.99, is
    // 74.9925 and so has to be rounded.
    usd.tecajValutePoreza = 0.92;
    usd.stavke = {Stavka(QStringLiteral("Software licence"), 3, 99.99, Pdv(25), QStringLiteral("58.29.11"))};
    p.append({"strana-valuta", usd});

    zapis::ERacun povratna = OsnovniRacun();
    povratna.broj = QStringLiteral("20-PP1-1");
    zapis::StavkaERacuna voda =
        Stavka(QStringLiteral("Voda 0,5 l"), 12, 0.8, Pdv(25), QStringLiteral("11.07.11"));
    voda.ambalazaKolicina = 12;
    // The fee is per piece. The same 12 × 0.1 = 1.20 also appears as a separate line below, with
    // the same packaging classification but its own category, outside the 25 % of the water.
    voda.ambalazaIznos = 0.1;
    voda.ambalazaKpd = QStringLiteral("22.22.14");
    zapis::StavkaERacuna naknada = Stavka(
        QStringLiteral("Povratna naknada"), 12, 0.1,
        zapis::PoreznaKategorija::Za(zapis::VrstaKategorije::PovratnaNaknada), QStringLiteral("22.22.14"));
    povratna.stavke = {voda, naknada};
    p.append({"povratna-naknada", povratna});

    // Every extra datum of the header and an advance referenced as prepaid.
    zapis::ERacun dodatni = OsnovniRacun();
    dodatni.broj = QStringLiteral("21-PP1-1");
    dodatni.narudzba = QStringLiteral("NAR-2026-45");
    dodatni.interniIdentifikatorKupca = QStringLiteral("KUP-778");
    dodatni.fakturiraniObjekt = QStringLiteral("OBJ-Split-12");
    dodatni.shemaFakturiranogObjekta = QStringLiteral("AAG");
    dodatni.racunovodstvenaOznaka = QStringLiteral("MT-300");
    dodatni.uvjetiPlacanja = QStringLiteral("Plaćanje u roku od 15 dana");
    dodatni.projekt = QStringLiteral("Projekt Riva");
    dodatni.ugovor = QStringLiteral("UG-11/2026");
    dodatni.nalogZaIsporuku = QStringLiteral("NI-5");
    dodatni.primka = QStringLiteral("PR-81");
    dodatni.otpremnica = QStringLiteral("OT-17");
    dodatni.javnoNadmetanje = QStringLiteral("JN-2026/4 lot 2");
    dodatni.datumPorezneObveze = QDate(2026, 2, 28);
    // An advance of 100 + 25 VAT, against goods of 400 + 100. It shares its number with the
    // advance sample but not its date or amount, so the two samples do not form a pair.
    dodatni.reference = {
        {QStringLiteral("17-PP1-1"), QDate(2026, 2, 20), QStringLiteral("Račun za predujam"), 125}};
    dodatni.stavke = {Stavka(QStringLiteral("Kameni prag"), 2, 200, Pdv(25), QStringLiteral("23.70.11"))};
    p.append({"dodatni-podaci", dodatni});

    return p;
}

} // namespace einvoice::test
