/*
 * Turns the amounts of received invoices into the ObrazacURA XML file. RacunIzIznosa folds one
 * invoice's ledger columns into the numbered fields of the form, RacuniXml::Dodaj collects the
 * invoices with their totals, and XmlObrascaURA writes the header and then the body in the given
 * edition of the form. ProvjeriZaglavljeURA and ProvjeriRacuneURA return the errors as text, empty
 * when they find none; the writing functions do not call them. The amounts and their names share
 * one order, that of IznosXmlURA, with the 0 % base first.
 */
#include "tax/ura/ObrazacURA.h"

#include "funkcije/ProvjeraOIB.h"

namespace tax::ura {

namespace {

// Must keep the order of Iznosi() and kNaziviR: index 0 is field 19 and index 4 is field 11. With
// field 19 first, an edition without it only has to start its loops at 1.
const char* const kOznake[BrojIznosaXml] = {"19", "8",  "9",  "10", "11", "12",
                                            "13", "14", "15", "16", "17", "18"};

// Lengths 2 and 128 themselves are allowed. An empty text is out of range, so this check also
// makes a field required.
bool izvanDuljine(const QString& t) {
    return t.size() < 2 || t.size() > 128;
}

} // namespace

QString OznakaIznosa(IznosXmlURA i) {
    return QString::fromLatin1(kOznake[i]);
}

// Tests the sum of the pretax columns, to which the 0 % base is added only if asked. An invoice
// with Osnovica0 100 and no pretax gives true with osnovica0 and false without it; taxed bases
// alone do not count.
bool ImaIznoseZaXml(const IznosiURA& a, bool osnovica0) {
    rtl::Currency z = osnovica0 ? a[Osnovica0] : rtl::Currency();
    for (Stupac s :
         {Pretporez5MSO, Pretporez5NMSO, Pretporez10MSO, Pretporez10NMSO, Pretporez13MSO, Pretporez13NMSO,
          Pretporez23MSO, Pretporez23NMSO, Pretporez25MSO, Pretporez25NMSO, Pretporez22MSO, Pretporez22NMSO,
          Pretporez5MSO_Usluge, Pretporez5NMSO_Usluge, Pretporez10MSO_Usluge, Pretporez10NMSO_Usluge,
          Pretporez25MSO_Usluge, Pretporez25NMSO_Usluge})
        z += a[s];
    return z != rtl::Currency();
}

RacunXml RacunIzIznosa(const IsporuciteljURA& p, const IznosiURA& a) {
    RacunXml r;
    r.R1_RedniBrojRacuna = p.rbrKnjigeURA;
    r.R2_BrojRacuna = p.brojRacuna.left(25);
    r.R3_DatumRacuna = p.datumRacuna;
    r.R4_NazivIsporucitelja = p.naziv.left(128);
    r.R5_SjedisteIsporucitelja = (p.mjesto + QStringLiteral(", ") + p.adresa).left(200);
    r.R6_IdentifikacijskiBrojIsporucitelja = QString::number(p.vrstaPoreznogBroja);
    r.R7_OIB_PDVID = p.oib;
    r.R19_Osnovica0 = a[Osnovica0];
    r.R8_Osnovica5 = a[Osnovica5] + a[Osnovica5_Usluge];
    // Rates without a field of their own join a higher one: 10 % goes with 13 %, and 22 % and 23 %
    // go with 25 %. The pretax fields below group the same way, so a base and its pretax land
    // under the same rate.
    r.R9_Osnovica13 = a[Osnovica13] + a[Osnovica10] + a[Osnovica10_Usluge];
    r.R10_Osnovica25 = a[Osnovica25] + a[Osnovica25_Usluge] + a[Osnovica22] + a[Osnovica23];
    r.R13_Pretporez5MSO = a[Pretporez5MSO] + a[Pretporez5MSO_Usluge];
    r.R14_Pretporez5NMSO = a[Pretporez5NMSO] + a[Pretporez5NMSO_Usluge];
    r.R15_Pretporez13MSO = a[Pretporez13MSO] + a[Pretporez10MSO] + a[Pretporez10MSO_Usluge];
    r.R16_Pretporez13NMSO = a[Pretporez13NMSO] + a[Pretporez10NMSO] + a[Pretporez10NMSO_Usluge];
    r.R17_Pretporez25MSO =
        a[Pretporez25MSO] + a[Pretporez25MSO_Usluge] + a[Pretporez22MSO] + a[Pretporez23MSO];
    r.R18_Pretporez25NMSO =
        a[Pretporez25NMSO] + a[Pretporez25NMSO_Usluge] + a[Pretporez22NMSO] + a[Pretporez23NMSO];
    // Adds the fields merged above, so it must follow them, and R11 must follow R12. With a 25 %
    // base of 200 and pretax of 30 MSO and 20 NMSO, R12 is 50 and R11 is 250.
    r.R12_IznosPretporeza = r.R13_Pretporez5MSO + r.R14_Pretporez5NMSO + r.R15_Pretporez13MSO +
                            r.R16_Pretporez13NMSO + r.R17_Pretporez25MSO + r.R18_Pretporez25NMSO;
    r.R11_IznosRacunaSPDVom =
        r.R19_Osnovica0 + r.R8_Osnovica5 + r.R9_Osnovica13 + r.R10_Osnovica25 + r.R12_IznosPretporeza;
    return r;
}

// Callers read the amounts by position, so moving one here without the enum and the name arrays
// would put it under another field's name.
std::array<rtl::Currency, BrojIznosaXml> recXmlRacuni::Iznosi() const {
    return {R19_Osnovica0,         R8_Osnovica5,        R9_Osnovica13,      R10_Osnovica25,
            R11_IznosRacunaSPDVom, R12_IznosPretporeza, R13_Pretporez5MSO,  R14_Pretporez5NMSO,
            R15_Pretporez13MSO,    R16_Pretporez13NMSO, R17_Pretporez25MSO, R18_Pretporez25NMSO};
}

// Keeps ukupno equal to the sum of the rows; an invoice pushed straight into racuni would be
// missing from the totals.
void RacuniXml::Dodaj(const RacunXml& r) {
    racuni.push_back(r);
    const auto iznosi = r.Iznosi();
    for (int k = 0; k < BrojIznosaXml; ++k)
        ukupno[k] += iznosi[k];
}

QString ProvjeriZaglavljeURA(const ZaglavljeURA& z) {
    QString r;
    const auto redak = [&r](bool uvjet, const char* tekst) {
        if (uvjet)
            r += QString::fromUtf8(tekst) + QStringLiteral("\r\n");
    };
    // The OIB may be empty, but then the PDVID must be filled. An OIB of 10 characters gives the
    // first line, both empty give the second, and a PDVID alone gives neither.
    redak(!z.oib.isEmpty() && z.oib.size() != 11, "- OIB podnositelja obrasca");
    redak(z.oib.isEmpty() && z.pdvID.isEmpty(), "- PDVID (VatNumber) podnositelja obrasca");
    // obrt decides between first and last name or a single name, the same choice
    // UpisiZaglavljeObrascaURA makes when it writes them.
    redak(!z.obrt && izvanDuljine(z.naziv), "- Naziv podnositelja obrasca");
    redak(z.obrt && izvanDuljine(z.ime), "- Ime podnositelja obrasca");
    redak(z.obrt && izvanDuljine(z.prezime), "- Prezime podnositelja obrasca");
    redak(izvanDuljine(z.mjesto), "- Mjesto podnositelja obrasca");
    redak(izvanDuljine(z.ulica), "- Ulica podnositelja obrasca");
    redak(z.broj.size() > 10, "- Kućni broj podnositelja obrasca");
    redak(z.podrucjeDjelatnosti.size() > 1, "- Područje djelatnosti");
    redak(izvanDuljine(z.kontaktIme), "- Ime kontakt osobe za knjigovodstvo");
    redak(izvanDuljine(z.kontaktPrezime), "- Prezime kontakt osobe za knjigovodstvo");
    redak(z.vodiServis && izvanDuljine(z.servisOIB), "- OIB knjigovodstvenog servisa");
    // An empty servisNaziv means that the bookkeeping service is a person, whose first and last
    // names are then required instead.
    redak(z.vodiServis && !z.servisNaziv.isEmpty() && izvanDuljine(z.servisNaziv),
          "- Naziv knjigovodstvenog servisa");
    redak(z.vodiServis && z.servisNaziv.isEmpty() && izvanDuljine(z.servisIme),
          "- Ime fizičke osobe u knjigovodstvenom servisu");
    redak(z.vodiServis && z.servisNaziv.isEmpty() && izvanDuljine(z.servisPrezime),
          "- Prezime fizičke osobe u knjigovodstvenom servisu");
    return r;
}

QString ProvjeriRacuneURA(const std::vector<RacunXml>& racuni) {
    QString r;
    for (const RacunXml& x : racuni) {
        const QString rbr = QString::number(x.R1_RedniBrojRacuna);
        const QString za =
            QStringLiteral("- za ") + x.R4_NazivIsporucitelja + QStringLiteral(" račun br. ") + rbr;
        // 0 counts as no number, since the numbering in AzurirajRbrKnjige starts at 1. One invoice
        // can add several lines, one for each failed check.
        if (x.R1_RedniBrojRacuna == 0)
            r += QStringLiteral("- nema rednog broja računa za ") + x.R4_NazivIsporucitelja + "\r\n";
        if (x.R2_BrojRacuna.trimmed().isEmpty())
            r += za + QStringLiteral(" nema broja računa\r\n");
        if (x.R4_NazivIsporucitelja.trimmed().isEmpty())
            r += QStringLiteral("- za račun br. ") + rbr + QStringLiteral(" nema naziva isporučitelja\r\n");
        if (x.R5_SjedisteIsporucitelja.trimmed().isEmpty())
            r += za + QStringLiteral(" nema sjedišta isporučitelja\r\n");
        // A blank number gives only this line. The OIB check applies just to kind "1"; a number of
        // another kind need only be filled in.
        if (x.R7_OIB_PDVID.trimmed().isEmpty())
            r += za + QStringLiteral(" nema OIB/PDVID isporučitelja\r\n");
        else if (x.R6_IdentifikacijskiBrojIsporucitelja == QLatin1String("1") &&
                 !funkcije::ProvjeriOIB(x.R7_OIB_PDVID, false))
            r += za + QStringLiteral(" neispravan OIB isporučitelja\r\n");
    }
    return r;
}

QString InacicaObrascaURA::Oznaka() const {
    // Gives "v2-0" for "2.0". replace changes the string in place, so it works on a copy and
    // verzija keeps its dot.
    return QLatin1Char('v') + QString(verzija).replace(QLatin1Char('.'), QLatin1Char('-'));
}

const InacicaObrascaURA& ObrazacURA_v20() {
    static const InacicaObrascaURA v{QStringLiteral("2.0"), QStringLiteral("Obrazac U-RA"), true};
    return v;
}

const InacicaObrascaURA& ObrazacURA_v10() {
    static const InacicaObrascaURA v{QStringLiteral("1.0"),
                                     QStringLiteral("Knjiga primljenih (ulaznih) računa"), false};
    return v;
}

QString ImenskiProstorURA(const InacicaObrascaURA& v) {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacURA/") + v.Oznaka();
}

Metapodaci MetapodaciObrascaURA(const InacicaObrascaURA& v) {
    return NoviMetapodaci(v.naslov, QStringLiteral("Dravik"), QStringLiteral("ObrazacURA-") + v.Oznaka());
}

// Leaves the root element open: UpisiTijeloObrascaURA closes it, so the body must follow in the
// same x for the XML to be well formed.
void UpisiZaglavljeObrascaURA(XmlRedovi& x, const ZaglavljeURA& z, const Metapodaci& m,
                              const InacicaObrascaURA& v) {
    // The root's start tag runs over two rows; its closing bracket comes at the end of the second.
    x.Redak(QStringLiteral("<ObrazacURA verzijaSheme=\"") + v.verzija +
            QStringLiteral("\" xsi:schemaLocation=\"") + ImenskiProstorURA(v) +
            QStringLiteral(" ObrazacURA-") + v.Oznaka() + QStringLiteral(".xsd\" "));
    x.Redak(QStringLiteral("xmlns=\"") + ImenskiProstorURA(v) + QStringLiteral("\" xmlns:meta=\"") +
            ImenskiProstorMetapodataka() +
            QStringLiteral("\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"));
    UpisiMetapodatke(x, m, 2, QStringLiteral("meta"));
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    x.Element(6, "DatumOd", z.od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", z.do_.toString("yyyy-MM-dd"));
    x.Zatvori(4, "Razdoblje");
    x.Otvori(4, "Obveznik");
    if (!z.oib.isEmpty())
        x.Element(6, "OIB", z.oib);
    else
        x.Element(6, "PDVID", z.pdvID);
    if (z.obrt) {
        x.Element(6, "Ime", z.ime);
        x.Element(6, "Prezime", z.prezime);
    } else {
        x.Element(6, "Naziv", z.naziv);
    }
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", z.mjesto);
    x.Element(8, "Ulica", z.ulica);
    x.Element(8, "Broj", z.broj);
    // Optional elements are left out when empty rather than written without content.
    if (!z.dodatakBroju.isEmpty())
        x.Element(8, "DodatakKucnomBroju", z.dodatakBroju);
    x.Zatvori(6, "Adresa");
    if (!z.podrucjeDjelatnosti.isEmpty())
        x.Element(6, "PodrucjeDjelatnosti", z.podrucjeDjelatnosti);
    if (!z.sifraDjelatnosti.isEmpty())
        x.Element(6, "SifraDjelatnosti", z.sifraDjelatnosti);
    x.Zatvori(4, "Obveznik");
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", z.kontaktIme);
    x.Element(6, "Prezime", z.kontaktPrezime);
    if (z.vodiServis) {
        x.Otvori(6, "PoslovniSubjekt");
        x.Element(8, "OIB", z.servisOIB);
        if (!z.servisNaziv.isEmpty()) {
            x.Element(8, "Naziv", z.servisNaziv);
        } else {
            x.Element(8, "Ime", z.servisIme);
            x.Element(8, "Prezime", z.servisPrezime);
        }
        x.Zatvori(6, "PoslovniSubjekt");
    }
    x.Zatvori(4, "ObracunSastavio");
    x.Zatvori(2, "Zaglavlje");
}

void UpisiTijeloObrascaURA(XmlRedovi& x, const RacuniXml& r, const InacicaObrascaURA& v) {
    // Without the 0 % base in the file the invoice amount leaves it out too.
    const int prvi = v.osnovica0 ? 0 : 1;
    // Serves the rows and the totals alike, so both leave out the same amount. With a 0 % base of
    // 100 and 250 in other bases and pretax, the edition with that base writes R19 100 and R11
    // 350; the one without it writes R11 250 and no R19.
    const auto iznos = [&v](const std::array<rtl::Currency, BrojIznosaXml>& a, int i) {
        return !v.osnovica0 && i == R11 ? a[R11] - a[R19] : a[i];
    };
    static const QString kNaziviR[BrojIznosaXml] = {
        QStringLiteral("R19"), QStringLiteral("R8"),  QStringLiteral("R9"),  QStringLiteral("R10"),
        QStringLiteral("R11"), QStringLiteral("R12"), QStringLiteral("R13"), QStringLiteral("R14"),
        QStringLiteral("R15"), QStringLiteral("R16"), QStringLiteral("R17"), QStringLiteral("R18")};
    x.Otvori(2, QStringLiteral("Tijelo"));
    x.Otvori(4, QStringLiteral("Racuni"));
    for (const RacunXml& k : r.racuni) {
        x.Otvori(6, QStringLiteral("R"));
        x.Element(8, QStringLiteral("R1"), QString::number(k.R1_RedniBrojRacuna));
        x.Element(8, QStringLiteral("R2"), k.R2_BrojRacuna);
        x.Element(8, QStringLiteral("R3"), k.R3_DatumRacuna.toString("yyyy-MM-dd"));
        x.Element(8, QStringLiteral("R4"), k.R4_NazivIsporucitelja);
        x.Element(8, QStringLiteral("R5"), k.R5_SjedisteIsporucitelja);
        x.Element(8, QStringLiteral("R6"), k.R6_IdentifikacijskiBrojIsporucitelja);
        x.Element(8, QStringLiteral("R7"), k.R7_OIB_PDVID);
        const auto iznosi = k.Iznosi();
        for (int i = prvi; i < BrojIznosaXml; ++i)
            x.Element(8, kNaziviR[i], IznosXml(iznos(iznosi, i)));
        x.Zatvori(6, QStringLiteral("R"));
    }
    x.Zatvori(4, QStringLiteral("Racuni"));
    x.Otvori(4, QStringLiteral("Ukupno"));
    // The totals follow the same index as the rows, as U19, U8 and so on, and are read from ukupno
    // instead of being added up again here.
    for (int i = prvi; i < BrojIznosaXml; ++i)
        x.Element(6, QStringLiteral("U") + OznakaIznosa(IznosXmlURA(i)), IznosXml(iznos(r.ukupno, i)));
    x.Zatvori(4, QStringLiteral("Ukupno"));
    x.Zatvori(2, QStringLiteral("Tijelo"));
    x.Zatvori(0, QStringLiteral("ObrazacURA"));
}

XmlRedovi XmlObrascaURA(const ZaglavljeURA& z, const Metapodaci& m, const RacuniXml& r,
                        const InacicaObrascaURA& v) {
    XmlRedovi x;
    UpisiZaglavljeObrascaURA(x, z, m, v);
    UpisiTijeloObrascaURA(x, r, v);
    return x;
}

} // namespace tax::ura
