/*
 * Builds the XML file of the VAT return and checks its header beforehand.
 * ProvjeriZaglavljeObrascaPDV yields the faulty header values as lines of text, and
 * OdbijanjeZaglavljaObrascaPDV turns those lines into the message for the user. XmlObrascaPDV
 * writes the document from the same contents, reading amounts by control name. The version text
 * runs through the namespace, the schema lookup and the metadata, so they all speak of the same
 * layout.
 */
#include "tax/ObrazacPDVXml.h"

#include "platform/xml/ProvjeraSheme.h"
#include "tax/ZbrojeviPDV.h"

namespace tax {

QString IznosZaXML(const QString& tekst) {
    // Rounding comes first so that the two characters cut off are zeros. The cut relies on
    // toSqlString giving four decimals: "12.5000" becomes "12.50".
    QString t = DajBroj(tekst).roundedTo(2).toSqlString();
    t.chop(2);
    return t;
}

QString ImenskiProstorObrascaPDV(const QString& verzija) {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPDV/v") + verzija;
}

bool ProvjeravaSeShemomObrascaPDV(const QString& verzija) {
    return xml::ImaSluzbenuShemu(ImenskiProstorObrascaPDV(verzija));
}

Metapodaci MetapodaciObrascaPDV(const QString& verzija) {
    return NoviMetapodaci(QStringLiteral("Prijava poreza na dodanu vrijednost"),
                          QStringLiteral("Dravik d.o.o. Zagreb"), QStringLiteral("ObrazacPDV-v") + verzija);
}

QString ProvjeriZaglavljeObrascaPDV(const SadrzajObrascaPDV& s) {
    PodaciPodnositelja p;
    p.naziv = s.obveznikNaziv;
    p.oib = s.obveznikOIB;
    p.mjesto = s.obveznikMjesto;
    p.ulica = s.obveznikUlica;
    p.kucniBroj = s.obveznikKucniBroj.isEmpty() ? QStringLiteral("bb") : s.obveznikKucniBroj;
    p.brojIspostave = s.ispostavaBroj;
    p.ime = s.kontaktIme;
    p.prezime = s.kontaktPrezime;
    p.telefon = s.kontaktTelefon;
    p.email = s.kontaktEmail;
    return ProvjeriPodatkePodnositelja(p, false);
}

QString OdbijanjeZaglavljaObrascaPDV(const QString& provjera) {
    // An empty result means there is nothing to refuse, so callers can test the returned text
    // itself.
    if (provjera.trimmed().isEmpty())
        return {};
    // Where each value of the header comes from: the entity's register, which the administrator keeps.
    const QString subjekt = QStringLiteral(
        "upisuje ga administrator u podatke poslovnog subjekta (Poslovni subjekti, stranica \"Općenito\")");
    const QString ispostava =
        QStringLiteral("ispostavu porezne uprave upisuje administrator u podatke poslovnog subjekta "
                       "(Poslovni subjekti, stranica \"Općenito\", polje \"Porezna ispostava\")");
    const QString kontakt =
        QStringLiteral("upisuje ga administrator u podatke poslovnog subjekta (Poslovni subjekti, stranica "
                       "\"Kontakt osobe\", polja za knjigovodstvo)");
    QString t = QStringLiteral("Obrazac PDV nije formiran ni zapisan kao predan: nedostaju ili nisu ispravni "
                               "ovi podaci zaglavlja:\r\n");
    for (const QString& redak : provjera.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QString r = redak.trimmed();
        // The hint is chosen by words in the check's own line: "ispostave" is tried first, then
        // "kontakt osobe", and anything else is taken as data of the entity. Rewording the check's
        // messages would send users to the wrong place.
        const QString tko = r.contains(QStringLiteral("ispostave"))       ? ispostava
                            : r.contains(QStringLiteral("kontakt osobe")) ? kontakt
                                                                          : subjekt;
        t += QStringLiteral("\r\n") + r + QStringLiteral(": ") + tko;
    }
    return t + QStringLiteral("\r\n\r\nPodaci se mogu i ispraviti u zaglavlju obrasca prije ponovnog "
                              "pritiska na \"Prikaži\".");
}

XmlRedovi XmlObrascaPDV(const SadrzajObrascaPDV& s, const QString& verzija, const Metapodaci& m,
                        const std::function<void(XmlRedovi&)>& elementiIzgleda) {
    XmlRedovi x;
    QString verzijaSheme = verzija;
    // The version is spelled in two ways: "10-0" stays in the namespace, while the attribute
    // verzijaSheme gets "10.0".
    verzijaSheme.replace('-', '.');
    x.Otvori(0, "ObrazacPDV", {{"xmlns", ImenskiProstorObrascaPDV(verzija)}, {"verzijaSheme", verzijaSheme}});
    UpisiMetapodatke(x, m, 2);
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    x.Element(6, "DatumOd", s.od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", s.do_.toString("yyyy-MM-dd"));
    x.Zatvori(4, "Razdoblje");
    x.Otvori(4, "Obveznik");
    x.Element(6, "Naziv", s.obveznikNaziv);
    x.Element(6, "OIB", s.obveznikOIB);
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", s.obveznikMjesto);
    x.Element(8, "Ulica", s.obveznikUlica);
    x.Element(8, "Broj", s.obveznikKucniBroj.isEmpty() ? QStringLiteral("bb") : s.obveznikKucniBroj);
    x.Zatvori(6, "Adresa");
    x.Zatvori(4, "Obveznik");
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", s.kontaktIme);
    x.Element(6, "Prezime", s.kontaktPrezime);
    x.Zatvori(4, "ObracunSastavio");
    x.Element(4, "Ispostava", s.ispostavaBroj);
    x.Zatvori(2, "Zaglavlje");

    x.Otvori(2, "Tijelo");
    // Writes a line with one amount, for example Podatak101 from edt101osn.
    const auto jedan = [&](int kod, const QString& kontrola) {
        x.Element(4, QStringLiteral("Podatak%1").arg(kod), IznosZaXML(s.polje(kontrola)));
    };
    // Writes a line with a base and a tax: Podatak201 holds Vrijednost from edt201osn and Porez
    // from edt201pdv. The osnDisable amounts do not go into the file.
    const auto par = [&](int kod) {
        const QString k = QStringLiteral("Podatak%1").arg(kod);
        x.Otvori(4, k);
        x.Element(6, "Vrijednost", IznosZaXML(s.polje(QStringLiteral("edt%1osn").arg(kod))));
        x.Element(6, "Porez", IznosZaXML(s.polje(QStringLiteral("edt%1pdv").arg(kod))));
        x.Zatvori(4, k);
    };
    x.Element(4, "Podatak000", IznosZaXML(s.polje("edt000osn")));
    // The loops start at 100, 200 and 300, so each section's total precedes its lines. The order
    // of these calls is the order of elements in the file.
    for (int kod = 100; kod <= 111; ++kod)
        jedan(kod, QStringLiteral("edt%1osn").arg(kod));
    for (int kod = 200; kod <= 215; ++kod)
        par(kod);
    for (int kod = 300; kod <= 314; ++kod)
        par(kod);
    jedan(315, "edt315pdv");
    jedan(400, "edt400pdv");
    // These controls have no osn or pdv ending, as in "edt500". Code 600 is absent because it is
    // just the heading of section VI.
    for (int kod : {500, 610, 611, 612, 613, 614, 615, 620, 630, 640, 650})
        jedan(kod, QStringLiteral("edt%1").arg(kod));
    x.Element(4, "Podatak660", s.cb660 ? QStringLiteral("true") : QStringLiteral("false"));
    // The layout's own elements go in while Tijelo is still open. The test is needed because
    // calling an empty std::function throws.
    if (elementiIzgleda)
        elementiIzgleda(x);
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, "ObrazacPDV");
    return x;
}

} // namespace tax
