// The routes under "/podaci/": POS receipts of an entity, the items of one receipt, and the
// reports computed in the database. Filter texts from the request enter the statements only
// as literals; the report name and the order keys only choose among the server's own texts.
#include "net/WebRestRute.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace net::rest {

namespace {

// A statement that cannot be built (a date that is not one, an unknown order): its member is
// left out.
struct ENevaljanaNaredba : std::runtime_error {
    ENevaljanaNaredba() : std::runtime_error("nevaljana naredba") {}
};

QString Q(const QString& tekst) {
    return rtl::QuotedStr(tekst);
}

struct Zapis {
    QString Svi, Oznaka, Naziv;
    bool ogranicava() const { return Svi == "false"; }
};

Zapis DajZapis(const Json& t, const char* clan) {
    const auto it = t.find(clan);
    if (it == t.end() || it->is_null())
        return {};
    if (!it->is_object())
        throw ENeispravanZahtjev(std::string("Član ") + clan + " nije objekt");
    return {Tekst(*it, "Svi"), Tekst(*it, "Oznaka"), Tekst(*it, "Naziv")};
}

// The date literal of a text in the workstation's date format.
QString Datum(const QString& tekst) {
    QDate d;
    if (!rtl::TryStrToDate(tekst.trimmed(), d, rtl::FormatSettings(rtl::userFormatSettings())) ||
        !d.isValid())
        throw ENevaljanaNaredba();
    return shell::SQLDatum(d);
}

QString UvjetRO(const QString& stupac, const Json& t) {
    return "LTRIM(RTRIM(" + stupac + ")) = " + Q(Tekst(t, "RadnaOrganizacija").trimmed());
}

// Business unit and till by their Oznaka, when given.
QString UvjetJedinicaBlagajna(const Json& t) {
    QString s;
    const Zapis pj = DajZapis(t, "PoslovneJedinice");
    if (!pj.Oznaka.isEmpty())
        s += " AND FakturiranjePoslovneJedinice.Oznaka = " + Q(pj.Oznaka);
    const Zapis bl = DajZapis(t, "POSBlagajne");
    if (!bl.Oznaka.isEmpty())
        s += " AND POSBlagajnaBlagajne.Oznaka = " + Q(bl.Oznaka);
    return s;
}

// The document-kind rule of every query on POS receipts.
QString UvjetVrsteDokumenta(const Json& t) {
    const Zapis d = DajZapis(t, "Dokumenti");
    if (d.ogranicava() && !d.Oznaka.isEmpty())
        return " AND FakturiranjeDokumenti.Oznaka = " + Q(d.Oznaka);
    return " AND FakturiranjeDokumenti.Izlazni = 1";
}

QString UvjetOznake(const Json& t, const char* clan, const QString& stupac) {
    const Zapis z = DajZapis(t, clan);
    return z.ogranicava() ? " AND " + stupac + " = " + Q(z.Oznaka) : QString();
}

QString UvjetNaziva(const Json& t, const char* clan, const QString& stupac) {
    const Zapis z = DajZapis(t, clan);
    return z.ogranicava() && !z.Naziv.isEmpty() ? " AND " + stupac + " = " + Q(z.Naziv) : QString();
}

QString UvjetRazdoblja(const Json& t, const QString& stupac) {
    QString s;
    const QString od = Tekst(t, "OdDatuma"), doD = Tekst(t, "DoDatuma");
    if (!od.trimmed().isEmpty())
        s += " AND CAST(" + stupac + " AS date) >= " + Datum(od);
    if (!doD.trimmed().isEmpty())
        s += " AND CAST(" + stupac + " AS date) <= " + Datum(doD);
    return s;
}

const char* const kIzvorZaglavlja =
    " FROM POSBlagajnaZaglavlja"
    " LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = POSBlagajnaZaglavlja.RadnaOrganizacijaID"
    " LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
    "POSBlagajnaZaglavlja.PoslovnaJedinicaID"
    " LEFT JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
    "POSBlagajnaZaglavlja.DokumentFakturiranjaID"
    " LEFT JOIN POSBlagajnaBlagajne ON POSBlagajnaBlagajne.ID = POSBlagajnaZaglavlja.POSBlagajnaBlagajnaID";

QString UvjetiZaglavlja(const Json& t) {
    QString s =
        " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t) + UvjetJedinicaBlagajna(t) + UvjetVrsteDokumenta(t);
    const QString datum = Tekst(t, "Datum");
    if (!datum.trimmed().isEmpty())
        s += " AND CAST(POSBlagajnaZaglavlja.Datum AS date) = " + Datum(datum);
    return s;
}

// DajTablicuZaglavlja.
Json DajTablicuZaglavlja(ado::TADOConnection& veza, const Json& t) {
    if (Tekst(t, "RadnaOrganizacija").isEmpty())
        return nullptr;
    return RedoviKaoJson(veza, "SELECT POSBlagajnaZaglavlja.Datum, POSBlagajnaZaglavlja.Broj, "
                               "POSBlagajnaZaglavlja.IznosUkupnoPotrazuje AS IznosBezPopusta" +
                                   QString(kIzvorZaglavlja) +
                                   " LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = "
                                   "POSBlagajnaZaglavlja.PoslovniPartnerID" +
                                   UvjetiZaglavlja(t) +
                                   " ORDER BY YEAR(POSBlagajnaZaglavlja.Datum), POSBlagajnaZaglavlja.Broj");
}

// DajIDZaglavlja and DajTablicuStavaka: the items of the one receipt that matches.
Json DajTablicuStavaka(ado::TADOConnection& veza, const Json& t) {
    if (Tekst(t, "RadnaOrganizacija").isEmpty())
        return nullptr;
    QString sql = "SELECT POSBlagajnaZaglavlja.ID AS POSBlagajna_ZaglavljeID" + QString(kIzvorZaglavlja) +
                  UvjetiZaglavlja(t);
    const QString broj = Tekst(t, "BrojIzZaglavlja");
    if (!broj.trimmed().isEmpty())
        sql += " AND POSBlagajnaZaglavlja.Broj = " + shell::BrojZaSQL(broj.trimmed());
    const Json id = RedoviKaoJson(veza, sql + " LIMIT 2");
    if (!id.is_array() || id.size() != 1)
        return nullptr;
    return RedoviKaoJson(
        veza, "SELECT FakturiranjeRoba.Naziv AS Roba, POSBlagajnaStavke.IzlaznaKolicina, "
              "POSBlagajnaStavke.IzlaznaCijena FROM POSBlagajnaStavke LEFT JOIN FakturiranjeRoba ON "
              "FakturiranjeRoba.ID = POSBlagajnaStavke.RobaID WHERE POSBlagajnaStavke.ZaglavljeID = " +
                  Q(QString::fromStdString(id.front()["POSBlagajna_ZaglavljeID"].get<std::string>())));
}

const char* const kStupciSubjekta =
    "RadneOrganizacije.Naziv AS RoNaziv, RadneOrganizacije.Adresa AS RoAdresa, RadneOrganizacije.MaticniBroj "
    "AS "
    "RoMB, RadneOrganizacije.PorezniBroj AS RoOIB, Racuni.Broj AS Racun, RadneOrganizacije.EMail AS RoEmail, "
    "RadneOrganizacije.Telefon AS RoTelefon, RadneOrganizacije.Telefax AS RoTelefax";
const char* const kGrupaSubjekta =
    "RadneOrganizacije.Naziv, RadneOrganizacije.Adresa, RadneOrganizacije.MaticniBroj, "
    "RadneOrganizacije.PorezniBroj, Racuni.Broj, RadneOrganizacije.EMail, RadneOrganizacije.Telefon, "
    "RadneOrganizacije.Telefax";
const char* const kGlavniRacun =
    " LEFT JOIN Racuni ON Racuni.RadnaOrganizacijaID = RadneOrganizacije.ID AND Racuni.Glavni = 1";

Json DajZaglavljeIzvjestaja(ado::TADOConnection& veza, const Json& t) {
    return RedoviKaoJson(veza, "SELECT " + QString(kStupciSubjekta) + " FROM RadneOrganizacije" +
                                   kGlavniRacun + " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t));
}

QString N(const char* stupac) {
    return QString("ISNULL(POSBlagajnaZaglavlja.%1, 0)").arg(QString::fromLatin1(stupac));
}

QString SQLSaldoZakljucakBlagajne(const Json& t) {
    QString sql =
        "SELECT ISNULL(POSBlagajnaBlagajne.PologBlagajne, 0) AS PologBlagajne, " + QString(kStupciSubjekta) +
        ", SUM(" + N("Gotovina") + ") AS IznosGotovina, SUM(" + N("Cekovi") + ") AS IznosCekovi, SUM(" +
        N("Kartice") + ") AS IznosKartice, SUM(" + N("Kredit") + ") AS IznosKredit, SUM(" + N("Ostalo") +
        ") AS IznosOstalo, SUM(" + N("Odgoda") + ") AS IznosOdgode, SUM(" + N("IznosNaDokument") +
        ") AS IznosNaDokument, FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
        "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, SUM(" +
        N("Gotovina") + ") + ISNULL(POSBlagajnaBlagajne.PologBlagajne, 0) AS UkupnoSaldo, ROUND(SUM(" +
        N("Gotovina") + " + " + N("Cekovi") + " + " + N("Kartice") + " + " + N("Kredit") + " + " +
        N("Ostalo") + " + " + N("Odgoda") + " + " + N("IznosNaDokument") +
        "), 2) AS UkupnoPromet"
        " FROM POSBlagajnaZaglavlja"
        " INNER JOIN POSBlagajnaBlagajne ON POSBlagajnaBlagajne.ID = "
        "POSBlagajnaZaglavlja.POSBlagajnaBlagajnaID"
        " LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = POSBlagajnaBlagajne.RadnaOrganizacijaID" +
        QString(kGlavniRacun) +
        " LEFT JOIN FakturiranjeDjelatnici ON FakturiranjeDjelatnici.ID = POSBlagajnaZaglavlja.FakturiraID"
        " LEFT JOIN POSBlagajnaSmjene ON POSBlagajnaSmjene.ID = POSBlagajnaZaglavlja.SmjenaID"
        " INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
        "POSBlagajnaZaglavlja.PoslovnaJedinicaID"
        " WHERE " +
        UvjetRO("RadneOrganizacije.Naziv", t) + " AND POSBlagajnaZaglavlja.RNProizvodID IS NULL" +
        UvjetJedinicaBlagajna(t);
    const QString datum = Tekst(t, "Datum");
    if (!datum.trimmed().isEmpty())
        sql += " AND CAST(POSBlagajnaZaglavlja.Datum AS date) = " + Datum(datum);
    sql += UvjetOznake(t, "Djelatnici", "FakturiranjeDjelatnici.Oznaka") +
           UvjetOznake(t, "Smjene", "POSBlagajnaSmjene.Oznaka");
    sql += " GROUP BY POSBlagajnaBlagajne.PologBlagajne, " + QString(kGrupaSubjekta) +
           ", FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
           "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, CAST(POSBlagajnaZaglavlja.Datum AS "
           "date)";
    return sql;
}

QString Pozitivno(const QString& izraz) {
    return "SUM(CASE WHEN " + izraz + " >= 0 THEN " + izraz + " ELSE 0 END)";
}
QString Negativno(const QString& izraz) {
    return "SUM(CASE WHEN " + izraz + " < 0 THEN " + izraz + " ELSE 0 END)";
}

QString SQLKnjigaPrometa(const Json& t) {
    const QString kredit = N("Kredit") + " + " + N("Odgoda");
    const QString uvjeti = " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t) +
                           UvjetRazdoblja(t, "POSBlagajnaZaglavlja.Datum") + UvjetJedinicaBlagajna(t) +
                           UvjetVrsteDokumenta(t) +
                           UvjetNaziva(t, "KlaseDokumenata", "FakturiranjeKlaseDokumenata.Naziv") +
                           UvjetOznake(t, "Smjene", "POSBlagajnaSmjene.Oznaka") +
                           UvjetOznake(t, "Djelatnici", "FakturiranjeDjelatnici.Oznaka");
    const QString izvor =
        " FROM POSBlagajnaZaglavlja"
        " INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
        "POSBlagajnaZaglavlja.DokumentFakturiranjaID"
        " INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
        "POSBlagajnaZaglavlja.PoslovnaJedinicaID"
        " LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = POSBlagajnaZaglavlja.RadnaOrganizacijaID"
        " LEFT JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
        "FakturiranjeDokumenti.KlasaID"
        " LEFT JOIN POSBlagajnaBlagajne ON POSBlagajnaBlagajne.ID = "
        "POSBlagajnaZaglavlja.POSBlagajnaBlagajnaID"
        " LEFT JOIN POSBlagajnaSmjene ON POSBlagajnaSmjene.ID = POSBlagajnaZaglavlja.SmjenaID"
        " LEFT JOIN FakturiranjeDjelatnici ON FakturiranjeDjelatnici.ID = POSBlagajnaZaglavlja.FakturiraID";
    // Services per day under the same conditions, joined to the day's row.
    const QString usluge =
        "SELECT CAST(POSBlagajnaZaglavlja.Datum AS date) AS Dan, "
        "SUM(ISNULL(POSBlagajnaStavke.IzlazniIznos, 0)) AS Iznos" +
        izvor +
        " INNER JOIN POSBlagajnaStavke ON POSBlagajnaStavke.ZaglavljeID = POSBlagajnaZaglavlja.ID"
        " INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = POSBlagajnaStavke.RobaID" +
        uvjeti + " AND FakturiranjeRoba.Usluga = 1 GROUP BY CAST(POSBlagajnaZaglavlja.Datum AS date)";
    return "SELECT CAST(POSBlagajnaZaglavlja.Datum AS date) AS Datum, " + Pozitivno(N("Gotovina")) +
           " AS IznosGotovina, " + Pozitivno(N("IznosNaDokument")) + " AS IznosNaDokument, " +
           Pozitivno(N("Kartice")) + " AS IznosKartice, " + Pozitivno(N("Ostalo")) + " AS IznosOstalo, " +
           Pozitivno(kredit) + " AS IznosKredit, " + Negativno(N("Gotovina")) + " AS StornoGotovina, " +
           Negativno(N("IznosNaDokument")) + " AS StornoNaDokument, " + Negativno(N("Kartice")) +
           " AS StornoKartice, " + Negativno(N("Ostalo")) + " AS StornoOstalo, " + Negativno(kredit) +
           " AS StornoKredit, FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
           "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, "
           "ISNULL(MAX(Usluge.Iznos), 0) AS UkupnoUsluge, SUM(" +
           N("Gotovina") + " + " + N("IznosNaDokument") + " + " + N("Kartice") + " + " + N("Kredit") + " + " +
           N("Ostalo") + " + " + N("Odgoda") + ") AS UkupnoPromet" + izvor + " LEFT JOIN (" + usluge +
           ") Usluge ON Usluge.Dan = CAST(POSBlagajnaZaglavlja.Datum AS date)" + uvjeti +
           " GROUP BY FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
           "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, CAST(POSBlagajnaZaglavlja.Datum AS "
           "date)"
           " ORDER BY CAST(POSBlagajnaZaglavlja.Datum AS date)";
}

// DajIzvjestaj: the report chosen by its name; the member is left out when its statement
// cannot be built.
void DajIzvjestaj(ado::TADOConnection& veza, const Json& t, Json& odgovor) {
    const QString naziv = Tekst(t, "NazivIzvjestaja");
    if (Tekst(t, "RadnaOrganizacija").isEmpty() || naziv.isEmpty()) {
        odgovor["Report"] = nullptr;
        return;
    }
    QString sql;
    if (naziv == "TEST") {
        odgovor["Report"] = Json::array({Json{{"Odgovor", "TEST"}}});
        return;
    }
    if (naziv == "SaldoZakljucakBlagajne")
        sql = SQLSaldoZakljucakBlagajne(t);
    else if (naziv == "KnjigaPrometa")
        sql = SQLKnjigaPrometa(t);
    else if (naziv == "PregledProdaje" || naziv == "Stanjezaliha")
        // Sales overview and stock level are not served yet: no member, as for a statement
        // that cannot be built.
        return;
    else {
        odgovor["Report"] = Json::array({Json{{"Odgovor", ""}}});
        return;
    }
    odgovor["Report"] = RedoviKaoJson(veza, sql);
}

} // namespace

void Podaci(ado::TADOConnection& veza, const std::string& putanja, const Json& tijelo, Json& odgovor) {
    try {
        if (putanja == "/api/podaci/DohvatiTablicuZaglavlja") {
            odgovor["TablicaZaglavlja"] = Json{{"Datum", "Datum"}, {"Broj", "Broj"}, {"Iznos", "Iznos"}};
            odgovor["Zaglavlja"] = DajTablicuZaglavlja(veza, tijelo);
        } else if (putanja == "/api/podaci/DohvatiTablicuStavaka") {
            odgovor["Stavke"] = DajTablicuStavaka(veza, tijelo);
        } else if (putanja == "/api/podaci/reports") {
            odgovor["Zaglavlje"] = DajZaglavljeIzvjestaja(veza, tijelo);
            DajIzvjestaj(veza, tijelo, odgovor);
        }
    } catch (const ENevaljanaNaredba&) {
        // The member of the statement that could not be built is left out.
    } catch (const rtl::EConvertError&) {
        // A number that is not one: likewise.
    }
}

} // namespace net::rest
