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
    // The text does not reach the answer, because Podaci catches this type and drops it.
    ENevaljanaNaredba() : std::runtime_error("nevaljana naredba") {}
};

// Texts compared as strings enter a statement through here; dates go through Datum and numbers
// through shell::BrojZaSQL. A new filter has to take one of these three ways.
QString Q(const QString& tekst) {
    return rtl::QuotedStr(tekst);
}

// One filter of the request. Only the exact text "false" in Svi makes it limiting; an empty Zapis,
// as given for an absent filter, does not limit.
struct Zapis {
    QString Svi, Oznaka, Naziv;
    bool ogranicava() const { return Svi == "false"; }
};

// An absent or null member is a filter not set. Any other value that is not an object is a faulty
// request and raises a different exception from the one that merely leaves a member out.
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
    // The text is parsed to a QDate and written anew by SQLDatum, so none of its characters reach
    // the statement. Callers test for an empty text first, because a missing date means no limit,
    // not a bad date.
    QDate d;
    if (!rtl::TryStrToDate(tekst.trimmed(), d, rtl::FormatSettings(rtl::userFormatSettings())) ||
        !d.isValid())
        throw ENevaljanaNaredba();
    return shell::SQLDatum(d);
}

// Both sides are trimmed, so " Alfa " in the request finds "Alfa" in the table. The text has no
// leading AND and must stand directly after WHERE; the other condition builders start with " AND "
// and are appended behind it.
QString UvjetRO(const QString& stupac, const Json& t) {
    return "LTRIM(RTRIM(" + stupac + ")) = " + Q(Tekst(t, "RadnaOrganizacija").trimmed());
}

// Business unit and till by their Oznaka, when given.
QString UvjetJedinicaBlagajna(const Json& t) {
    // Only Oznaka is tested here, so a code limits the query whatever Svi says. The statement must
    // join both FakturiranjePoslovneJedinice and POSBlagajnaBlagajne, or the conditions name
    // unknown tables.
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
    // A chosen kind replaces the default instead of adding to it: with Svi "false" and a code,
    // receipts of that kind are taken whether or not it is marked Izlazni. The statement must join
    // FakturiranjeDokumenti.
    const Zapis d = DajZapis(t, "Dokumenti");
    if (d.ogranicava() && !d.Oznaka.isEmpty())
        return " AND FakturiranjeDokumenti.Oznaka = " + Q(d.Oznaka);
    return " AND FakturiranjeDokumenti.Izlazni = 1";
}

// With Svi "false" an empty code still limits, to rows whose code is empty; UvjetNaziva below
// drops the condition in that case. The column comes from the calling code, never from the
// request, as it is not quoted.
QString UvjetOznake(const Json& t, const char* clan, const QString& stupac) {
    const Zapis z = DajZapis(t, clan);
    return z.ogranicava() ? " AND " + stupac + " = " + Q(z.Oznaka) : QString();
}

QString UvjetNaziva(const Json& t, const char* clan, const QString& stupac) {
    const Zapis z = DajZapis(t, clan);
    return z.ogranicava() && !z.Naziv.isEmpty() ? " AND " + stupac + " = " + Q(z.Naziv) : QString();
}

// Either end may be missing, and both are inclusive. The cast to date drops the time of day, so a
// receipt of 23:50 on the last day still counts.
QString UvjetRazdoblja(const Json& t, const QString& stupac) {
    QString s;
    const QString od = Tekst(t, "OdDatuma"), doD = Tekst(t, "DoDatuma");
    if (!od.trimmed().isEmpty())
        s += " AND CAST(" + stupac + " AS date) >= " + Datum(od);
    if (!doD.trimmed().isEmpty())
        s += " AND CAST(" + stupac + " AS date) <= " + Datum(doD);
    return s;
}

// Supplies every table that UvjetiZaglavlja may name, so the two are used together. The outer
// joins keep a receipt that has no till or unit as long as no filter asks for one.
const char* const kIzvorZaglavlja =
    " FROM POSBlagajnaZaglavlja"
    " LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = POSBlagajnaZaglavlja.RadnaOrganizacijaID"
    " LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
    "POSBlagajnaZaglavlja.PoslovnaJedinicaID"
    " LEFT JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
    "POSBlagajnaZaglavlja.DokumentFakturiranjaID"
    " LEFT JOIN POSBlagajnaBlagajne ON POSBlagajnaBlagajne.ID = POSBlagajnaZaglavlja.POSBlagajnaBlagajnaID";

// The receipt list and the search for a single receipt share these conditions, so a receipt shown
// in the list can be found again with the same filters.
QString UvjetiZaglavlja(const Json& t) {
    QString s =
        " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t) + UvjetJedinicaBlagajna(t) + UvjetVrsteDokumenta(t);
    const QString datum = Tekst(t, "Datum");
    // Datum picks a single day, unlike the OdDatuma and DoDatuma pair of the reports.
    if (!datum.trimmed().isEmpty())
        s += " AND CAST(POSBlagajnaZaglavlja.Datum AS date) = " + Datum(datum);
    return s;
}

// DajTablicuZaglavlja.
Json DajTablicuZaglavlja(ado::TADOConnection& veza, const Json& t) {
    // Without an entity the answer is null and the database is not asked.
    if (Tekst(t, "RadnaOrganizacija").isEmpty())
        return nullptr;
    // The year sorts before the number, so number 12 of 2023 comes ahead of number 3 of 2024. The
    // amount is delivered under the name IznosBezPopusta.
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
    // Works in two steps: the filters first have to settle on one receipt ID, then the items are
    // read by that ID alone.
    QString sql = "SELECT POSBlagajnaZaglavlja.ID AS POSBlagajna_ZaglavljeID" + QString(kIzvorZaglavlja) +
                  UvjetiZaglavlja(t);
    const QString broj = Tekst(t, "BrojIzZaglavlja");
    if (!broj.trimmed().isEmpty())
        sql += " AND POSBlagajnaZaglavlja.Broj = " + shell::BrojZaSQL(broj.trimmed());
    // Two rows are enough to tell a single match from several. Number 15 without a date, found in
    // two years, gives two rows and therefore null instead of the items of an arbitrary receipt.
    const Json id = RedoviKaoJson(veza, sql + " LIMIT 2");
    if (!id.is_array() || id.size() != 1)
        return nullptr;
    // The ID is taken out as a string, so RedoviKaoJson has to deliver it as JSON text; get would
    // throw on a number or null.
    return RedoviKaoJson(
        veza, "SELECT FakturiranjeRoba.Naziv AS Roba, POSBlagajnaStavke.IzlaznaKolicina, "
              "POSBlagajnaStavke.IzlaznaCijena FROM POSBlagajnaStavke LEFT JOIN FakturiranjeRoba ON "
              "FakturiranjeRoba.ID = POSBlagajnaStavke.RobaID WHERE POSBlagajnaStavke.ZaglavljeID = " +
                  Q(QString::fromStdString(id.front()["POSBlagajna_ZaglavljeID"].get<std::string>())));
}

// Columns of the entity for report headings. Racun comes from Racuni, so a statement using them
// must also add kGlavniRacun, and one that aggregates must group by kGrupaSubjekta.
const char* const kStupciSubjekta =
    "RadneOrganizacije.Naziv AS RoNaziv, RadneOrganizacije.Adresa AS RoAdresa, RadneOrganizacije.MaticniBroj "
    "AS "
    "RoMB, RadneOrganizacije.PorezniBroj AS RoOIB, Racuni.Broj AS Racun, RadneOrganizacije.EMail AS RoEmail, "
    "RadneOrganizacije.Telefon AS RoTelefon, RadneOrganizacije.Telefax AS RoTelefax";
// The same columns as kStupciSubjekta without their aliases. A column added there has to be added
// here too, or the grouped statement selects a value it does not group by.
const char* const kGrupaSubjekta =
    "RadneOrganizacije.Naziv, RadneOrganizacije.Adresa, RadneOrganizacije.MaticniBroj, "
    "RadneOrganizacije.PorezniBroj, Racuni.Broj, RadneOrganizacije.EMail, RadneOrganizacije.Telefon, "
    "RadneOrganizacije.Telefax";
// Glavni = 1 stands in the join and not in WHERE, so an entity without a main account keeps its
// row with an empty Racun. More than one main account would repeat the row.
const char* const kGlavniRacun =
    " LEFT JOIN Racuni ON Racuni.RadnaOrganizacijaID = RadneOrganizacije.ID AND Racuni.Glavni = 1";

Json DajZaglavljeIzvjestaja(ado::TADOConnection& veza, const Json& t) {
    return RedoviKaoJson(veza, "SELECT " + QString(kStupciSubjekta) + " FROM RadneOrganizacije" +
                                   kGlavniRacun + " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t));
}

// A null amount counts as 0. Without this a single null payment would turn the whole sum of its
// receipt into null, and the receipt would drop out of the total.
QString N(const char* stupac) {
    return QString("ISNULL(POSBlagajnaZaglavlja.%1, 0)").arg(QString::fromLatin1(stupac));
}

// Daily closing of the tills: receipts are summed by kind of payment. UkupnoSaldo is the cash plus
// the till's float, UkupnoPromet all seven kinds without the float: with a float of 200, cash 100
// and cards 50 they are 300 and 150.
QString SQLSaldoZakljucakBlagajne(const Json& t) {
    // PologBlagajne belongs to the till, not to a receipt, so it is added outside SUM and listed
    // in GROUP BY; inside, it would count once for each receipt. The entity is reached through the
    // till here, not through the receipt as in kIzvorZaglavlja. Receipts with an RNProizvodID are
    // not counted.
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
    // Without a date all days are read, and the grouping still gives each its own row.
    const QString datum = Tekst(t, "Datum");
    if (!datum.trimmed().isEmpty())
        sql += " AND CAST(POSBlagajnaZaglavlja.Datum AS date) = " + Datum(datum);
    // These conditions belong to WHERE, so they have to be appended before the GROUP BY below.
    sql += UvjetOznake(t, "Djelatnici", "FakturiranjeDjelatnici.Oznaka") +
           UvjetOznake(t, "Smjene", "POSBlagajnaSmjene.Oznaka");
    sql += " GROUP BY POSBlagajnaBlagajne.PologBlagajne, " + QString(kGrupaSubjekta) +
           ", FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
           "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, CAST(POSBlagajnaZaglavlja.Datum AS "
           "date)";
    return sql;
}

// Splits by the sign of each receipt, not of the total: receipts of 100 and -30 give 100 here and
// -30 in Negativno, and the two add up to the net 70. Zero falls on this side and changes nothing.
QString Pozitivno(const QString& izraz) {
    return "SUM(CASE WHEN " + izraz + " >= 0 THEN " + izraz + " ELSE 0 END)";
}
QString Negativno(const QString& izraz) {
    return "SUM(CASE WHEN " + izraz + " < 0 THEN " + izraz + " ELSE 0 END)";
}

QString SQLKnjigaPrometa(const Json& t) {
    // Credit and deferred payment are reported as one, and the sign is tested on their sum: 50 and
    // -20 on one receipt count as a positive 30.
    const QString kredit = N("Kredit") + " + " + N("Odgoda");
    // Used in the main statement and in the services subquery alike, so that both cover the same
    // receipts. A filter added to only one of them would make UkupnoUsluge disagree with the
    // turnover beside it.
    const QString uvjeti = " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t) +
                           UvjetRazdoblja(t, "POSBlagajnaZaglavlja.Datum") + UvjetJedinicaBlagajna(t) +
                           UvjetVrsteDokumenta(t) +
                           UvjetNaziva(t, "KlaseDokumenata", "FakturiranjeKlaseDokumenata.Naziv") +
                           UvjetOznake(t, "Smjene", "POSBlagajnaSmjene.Oznaka") +
                           UvjetOznake(t, "Djelatnici", "FakturiranjeDjelatnici.Oznaka");
    // Also shared by both statements. It must join each table named in uvjeti, including the
    // classes, shifts and employees that appear only when filtered.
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
    // Services under the same conditions per day and way of naming other payments (a day has a row
    // for each), joined to the row of the same day and naming.
    const QString usluge =
        "SELECT FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
        "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, "
        "CAST(POSBlagajnaZaglavlja.Datum AS date) AS Dan, "
        "SUM(ISNULL(POSBlagajnaStavke.IzlazniIznos, 0)) AS Iznos" +
        izvor +
        " INNER JOIN POSBlagajnaStavke ON POSBlagajnaStavke.ZaglavljeID = POSBlagajnaZaglavlja.ID"
        " INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = POSBlagajnaStavke.RobaID" +
        uvjeti +
        " AND FakturiranjeRoba.Usluga = 1"
        " GROUP BY FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
        "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, "
        "CAST(POSBlagajnaZaglavlja.Datum AS date)";
    // The services row is joined to each receipt of its group, so MAX takes the repeated value
    // once; with five receipts, SUM would turn 40 into 200. IS NOT DISTINCT FROM lets two nulls
    // match, where "=" would lose the services of units with no naming set. A day without services
    // gets 0 through the outer join and ISNULL. UkupnoPromet nets positive and negative amounts.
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
           ") Usluge ON Usluge.Dan = CAST(POSBlagajnaZaglavlja.Datum AS date)"
           " AND Usluge.FisNacinPlacanjaZaOstalo IS NOT DISTINCT FROM "
           "FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo"
           " AND Usluge.PrikaziNacinPlacanjaOstaloKao IS NOT DISTINCT FROM "
           "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao" +
           uvjeti +
           " GROUP BY FakturiranjePoslovneJedinice.FisNacinPlacanjaZaOstalo, "
           "FakturiranjePoslovneJedinice.PrikaziNacinPlacanjaOstaloKao, CAST(POSBlagajnaZaglavlja.Datum AS "
           "date)"
           " ORDER BY CAST(POSBlagajnaZaglavlja.Datum AS date)";
}

// "Opadajuca" sorts descending.
QString Smjer(const Json& t) {
    // Any other text, or none, sorts ascending. The result is appended to each sort key
    // separately, since DESC applies to one key only.
    return Tekst(t, "DirekcijeIspisa") == "Opadajuca" ? QStringLiteral(" DESC") : QString();
}

// Goods code numerically when it reads as a number (commas removed), else as text.
QString PoOznaciRobe(const QString& smjer) {
    // Codes "9", "10" and "A1" get the keys 9, 10 and null, so 9 precedes 10, which text order
    // would reverse; "1,000" sorts as 1000. The CASE keeps CAST away from texts that are not
    // numbers, and the code itself as second key orders those among themselves.
    const QString broj = "REPLACE(ISNULL(FakturiranjeRoba.Oznaka, ''), ',', '')";
    return "CASE WHEN isnumeric(" + broj + ") = 1 THEN CAST(" + broj + " AS numeric) END" + smjer +
           ", FakturiranjeRoba.Oznaka" + smjer;
}

// An inclusive range in which either end may be missing. Codes compare as text, so "10" lies
// before "9". Once an end is set, goods without a classifier fall out, because a null code meets
// neither comparison.
QString UvjetKlasifikatora(const Json& t) {
    QString s;
    const Zapis od = DajZapis(t, "OdKlasifikatora"), doK = DajZapis(t, "DoKlasifikatora");
    if (od.ogranicava() && !od.Oznaka.isEmpty())
        s += " AND FakturiranjeKlasifikatori.Oznaka >= " + Q(od.Oznaka);
    if (doK.ogranicava() && !doK.Oznaka.isEmpty())
        s += " AND FakturiranjeKlasifikatori.Oznaka <= " + Q(doK.Oznaka);
    return s;
}

// Sales overview: POS sales grouped by goods and VAT rate, with the totals of each classifier.
QString SQLPregledProdaje(const Json& t) {
    // Serves both the rows and the classifier totals. Joining POSBlagajnaStavke makes an item the
    // unit being summed, so only item columns may be summed over it; an amount of the receipt
    // would repeat with each item.
    const QString izvor =
        " FROM POSBlagajnaZaglavlja"
        " INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
        "POSBlagajnaZaglavlja.DokumentFakturiranjaID"
        " LEFT JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
        "FakturiranjeDokumenti.KlasaID"
        " INNER JOIN POSBlagajnaStavke ON POSBlagajnaStavke.ZaglavljeID = POSBlagajnaZaglavlja.ID"
        " INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = POSBlagajnaStavke.RobaID"
        " LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
        "FakturiranjeRoba.JedinicaMjereID"
        " LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
        "FakturiranjeRoba.KlasifikatorID"
        " INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
        "POSBlagajnaZaglavlja.PoslovnaJedinicaID"
        " LEFT JOIN FakturiranjeDjelatnici ON FakturiranjeDjelatnici.ID = POSBlagajnaZaglavlja.FakturiraID"
        " LEFT JOIN PoslovniPartneri Dobavljaci ON Dobavljaci.ID = FakturiranjeRoba.DobavljacID"
        " LEFT JOIN PoslovniPartneri Kupci ON Kupci.ID = POSBlagajnaZaglavlja.PoslovniPartnerID"
        " LEFT JOIN POSBlagajnaBlagajne ON POSBlagajnaBlagajne.ID = "
        "POSBlagajnaZaglavlja.POSBlagajnaBlagajnaID"
        " LEFT JOIN POSBlagajnaSmjene ON POSBlagajnaSmjene.ID = POSBlagajnaZaglavlja.SmjenaID"
        " LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = POSBlagajnaZaglavlja.RadnaOrganizacijaID";
    QString stopa;
    const Zapis pdv = DajZapis(t, "PorezneStope");
    // An item without a rate counts as 0 percent, so a filter of 0 finds it too. The rate is a
    // number and goes through BrojZaSQL, which may raise.
    if (pdv.ogranicava() && !pdv.Oznaka.isEmpty())
        stopa = " AND ISNULL(POSBlagajnaStavke.PorezNaDodanuVrijednostPosto, 0) = " +
                shell::BrojZaSQL(pdv.Oznaka.trimmed());
    // The conditions of the classifier totals: all but supplier, employee and buyer.
    const QString zajednicki = " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t) +
                               " AND ISNULL(FakturiranjeDokumenti.ProdajaNeUlaziUAnalizuProdaje, 0) = 0" +
                               UvjetRazdoblja(t, "POSBlagajnaZaglavlja.Datum") + UvjetJedinicaBlagajna(t) +
                               UvjetVrsteDokumenta(t) + stopa +
                               UvjetNaziva(t, "KlaseDokumenata", "FakturiranjeKlaseDokumenata.Naziv") +
                               UvjetKlasifikatora(t) + UvjetOznake(t, "Smjene", "POSBlagajnaSmjene.Oznaka");
    // Extends zajednicki, which already holds the WHERE. Choosing a supplier, employee or buyer
    // therefore narrows the rows but not the totals, and the rows of a classifier need not add up
    // to its ukKlasifikatorIznos.
    const QString uvjeti = zajednicki + UvjetNaziva(t, "Dobavljaci", "Dobavljaci.Naziv1") +
                           UvjetOznake(t, "Djelatnici", "FakturiranjeDjelatnici.Oznaka") +
                           UvjetNaziva(t, "Kupci", "Kupci.Naziv1");
    // The totals are joined on this expression with "=", which null never satisfies; the "*" lets
    // goods without a classifier find their own total.
    const QString klasifikator = "ISNULL(FakturiranjeKlasifikatori.Oznaka, '*')";
    const QString kolicina = "ISNULL(POSBlagajnaStavke.IzlaznaKolicina, 0)";
    const QString iznos = "ISNULL(POSBlagajnaStavke.IzlazniIznos, 0)";
    const QString smjer = Smjer(t);
    const QString poredak = Tekst(t, "PoredakIspisa");
    // Sorts the goods inside their classifier, since KlasifikatorOznaka always comes first in
    // ORDER BY. The quantity and amount keys name result columns and so sort by the sums. An
    // unknown order falls back to the classifier's name, whereas SQLStanjeZaliha refuses it.
    QString redoslijed;
    if (poredak == "PoNazivuRobe")
        redoslijed = "FakturiranjeRoba.Naziv" + smjer;
    else if (poredak == "PoOznaciRobe")
        redoslijed = PoOznaciRobe(smjer);
    else if (poredak == "PoKataloskojOznaci")
        redoslijed = "FakturiranjeRoba.KataloskaOznaka" + smjer;
    else if (poredak == "PoKolicini")
        redoslijed = "IzlaznaKolicina" + smjer;
    else if (poredak == "PoIznosu")
        redoslijed = "IzlazniIznos" + smjer;
    else
        redoslijed = "KlasifikatorNaziv" + smjer;
    // tekCijena is the average price, amount over quantity: 2 pieces for 10.00 and 1 for 4.00 give
    // 14 / 3 = 4.67, and a quantity of 0 gives null instead of a division by zero. Each classifier
    // total is repeated on the joined items, so MAX reads it once. Grouping by the goods' ID keeps
    // different goods of the same name apart.
    return "SELECT " + klasifikator +
           " AS KlasifikatorOznaka, ISNULL(FakturiranjeKlasifikatori.Naziv, 'Bez klasifikatora') AS "
           "KlasifikatorNaziv, FakturiranjeRoba.Naziv, ISNULL(FakturiranjeRoba.Oznaka, '') AS Oznaka, "
           "ISNULL(FakturiranjeRoba.KataloskaOznaka, '') AS KataloskaOznaka, "
           "ISNULL(FakturiranjeRoba.BarCode, '') "
           "AS Barcode, ISNULL(FakturiranjeJediniceMjere.Oznaka, '') AS Mjera, "
           "ISNULL(POSBlagajnaStavke.PorezNaDodanuVrijednostPosto, 0) AS PorezNaDodanuVrijednostPosto, SUM(" +
           kolicina + ") AS IzlaznaKolicina, SUM(" + iznos + ") AS IzlazniIznos, CASE WHEN SUM(" + kolicina +
           ") = 0 THEN NULL ELSE ROUND(SUM(" + iznos + ") / SUM(" + kolicina +
           "), 2) END AS tekCijena, MAX(Ukupno.Kolicina) AS ukKlasifikatorKolicina, MAX(Ukupno.Iznos) AS "
           "ukKlasifikatorIznos" +
           izvor + " LEFT JOIN (SELECT " + klasifikator + " AS Klasifikator, ROUND(SUM(" + kolicina +
           "), 2) AS Kolicina, ROUND(SUM(" + iznos + "), 2) AS Iznos" + izvor + zajednicki + " GROUP BY " +
           klasifikator + ") Ukupno ON Ukupno.Klasifikator = " + klasifikator + uvjeti +
           " GROUP BY FakturiranjeKlasifikatori.Oznaka, FakturiranjeKlasifikatori.Naziv, "
           "FakturiranjeRoba.ID, "
           "FakturiranjeRoba.Naziv, FakturiranjeRoba.Oznaka, FakturiranjeRoba.KataloskaOznaka, "
           "FakturiranjeRoba.BarCode, FakturiranjeJediniceMjere.Oznaka, "
           "POSBlagajnaStavke.PorezNaDodanuVrijednostPosto"
           " ORDER BY KlasifikatorOznaka, " +
           redoslijed;
}

// Stock level over the sales-module documents, valued by the price basis "Cijene".
QString SQLStanjeZaliha(const Json& t) {
    const QString cijene = Tekst(t, "Cijene");
    // For these price bases the statement delivers quantities but zero amounts, along with the
    // extra columns added below.
    static const QStringList nula = {"PoZadnjojUlaznojNabavnojCijeni", "PoNabavnojCijeniDoDatuma",
                                     "PoCijeniSpdvNabavnojCijeniZaRepromaterijale"};
    QString vodeci;
    // vodeci opens both the SELECT and the GROUP BY list, so each piece must end with a comma.
    // Stock is then split by business unit.
    if (nula.contains(cijene))
        vodeci = "FakturiranjeZaglavlja.PoslovnaJedinicaID, ";
    // Relies on the order of the list above: this basis has to stay its last entry, or another one
    // would get the Repromaterijal column.
    if (cijene == nula.last())
        vodeci += "FakturiranjeRoba.Repromaterijal, ";

    auto s = [](const QString& stupac) { return "ISNULL(FakturiranjeStavke." + stupac + ", 0)"; };
    // Sums an expression over the items whose document meets the condition and adds 0 for the
    // rest, so incoming and outgoing figures come from one pass over the same rows.
    auto kad = [](const QString& uvjet, const QString& izraz) {
        return "SUM(CASE WHEN " + uvjet + " THEN " + izraz + " ELSE 0 END)";
    };
    // Quantities follow the flags Ulazni and Izlazni, while the amounts below also depend on
    // Dugovni and Potrazni; a document may count in one and not in the other.
    const QString ulazKol = kad("FakturiranjeDokumenti.Ulazni = 1", s("UlaznaKolicina"));
    const QString izlazKol = kad("FakturiranjeDokumenti.Izlazni = 1", s("IzlaznaKolicina"));
    const QString stanje = "(" + ulazKol + " - " + izlazKol + ")";
    // Stock that rounds to 0 at three decimals is replaced by 1, which prevents a division by zero
    // and absurd prices from a remainder such as 0.0002. CIJENA is then the undivided value.
    const QString djelitelj = "(CASE WHEN ROUND(" + stanje + ", 3) = 0 THEN 1 ELSE " + stanje + " END)";
    // A rate of 25 gives 1.25, so dividing 125 by it leaves 100 without tax.
    const QString pdv = "(1 + " + s("PorezNaDodanuVrijednostPosto") + " / 100)";

    QString vrijednosti;
    if (cijene == "PoNabavnojCijeni") {
        // A document counts here only when it carries both the value flag and the quantity flag.
        // The incoming value is multiplied from price and quantity, the outgoing one is read as a
        // stored amount.
        const QString ulaz = kad("FakturiranjeDokumenti.Dugovni = 1 AND FakturiranjeDokumenti.Ulazni = 1",
                                 s("UlaznaNabavnaCijena") + " * " + s("UlaznaKolicina"));
        const QString izlaz = kad("FakturiranjeDokumenti.Potrazni = 1 AND FakturiranjeDokumenti.Izlazni = 1",
                                  s("IzlaznaNabavnaCijenaIznos"));
        vrijednosti = ulaz + " AS ULAZNIIZNOS, " + izlaz + " AS IZLAZNIIZNOS, " + ulaz + " - " + izlaz +
                      " AS SALDO, (SUM(" + s("UlaznaNabavnaCijenaIznos") + ") - SUM(" +
                      s("IzlaznaNabavnaCijenaIznos") + ")) / " + djelitelj + " AS CIJENA";
    } else if (cijene == "PoKnjigovodstvenojProdajnojCijeniSpdv") {
        const QString ulaz =
            "ROUND(" + kad("FakturiranjeDokumenti.Dugovni = 1", s("ProdajniIznosSPDVom")) + ", 2)";
        // The header's two discounts and the commission are applied one after another, not added:
        // 100 with 10 and 5 percent and no commission gives 100 * 0.9 * 0.95 = 85.50. A null
        // percentage leaves the amount unchanged.
        const QString izlaz =
            "ROUND(" +
            kad("FakturiranjeDokumenti.Potrazni = 1",
                s("IzlazniIznos") + " * (1 - ISNULL(FakturiranjeZaglavlja.Popust1, 0) / 100) * (1 - "
                                    "ISNULL(FakturiranjeZaglavlja.Popust2, 0) / 100) * (1 - "
                                    "ISNULL(FakturiranjeZaglavlja.Provizija, 0) / 100)") +
            ", 2)";
        // Both sides are already rounded to two decimals, so SALDO equals the difference of the
        // two columns shown.
        vrijednosti = ulaz + " AS ULAZNIIZNOS, " + izlaz + " AS IZLAZNIIZNOS, " + ulaz + " - " + izlaz +
                      " AS SALDO, (" + ulaz + " - " + izlaz + ") / " + djelitelj + " AS CIJENA";
    } else if (cijene == "PoProdajnojCijeniBezPdv") {
        // The return fee is deducted before the tax is taken out: (125.50 - 0.50) / 1.25 = 100.
        // The division happens per item, inside the sum, because items may have different rates.
        const QString ulaz =
            kad("FakturiranjeDokumenti.Dugovni = 1",
                "(" + s("ProdajniIznosSPDVom") + " - " + s("PovratnaNaknadaIznos") + ") / " + pdv);
        const QString izlaz = kad("FakturiranjeDokumenti.Potrazni = 1",
                                  "(" + s("IzlazniIznos") + " - " + s("PovratnaNaknadaIznos") + ") / " + pdv);
        // The balance is taken from four decimals and the columns show two, so they can differ
        // slightly: 10.0040 and 3.0060 appear as 10.00 and 3.01, while SALDO is 6.9980.
        const QString saldo = "(ROUND(" + ulaz + ", 4) - ROUND(" + izlaz + ", 4))";
        vrijednosti = "ROUND(" + ulaz + ", 2) AS ULAZNIIZNOS, ROUND(" + izlaz + ", 2) AS IZLAZNIIZNOS, " +
                      saldo + " AS SALDO, " + saldo + " / " + djelitelj + " AS CIJENA";
    } else if (nula.contains(cijene) || cijene == "PoPlanskojCijeni") {
        // Looks up the goods in the planned price list of the business unit and takes the line
        // with the highest RedniBroj, less its rebate: 200 with 10 percent gives 180, and no line
        // gives 0. The subquery refers to RobaID and RobnoPlanskiCjenikID, so both must stay in
        // GROUP BY.
        if (cijene == "PoPlanskojCijeni")
            vrijednosti = "ISNULL((SELECT Cjenik.Cijena * (1 - ISNULL(Cjenik.Rabat, 0) / 100) FROM "
                          "FakturiranjeUgovorniCjenikStavke Cjenik WHERE Cjenik.ZaglavljeID = "
                          "FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID AND Cjenik.RobaID = "
                          "FakturiranjeStavke.RobaID ORDER BY Cjenik.RedniBroj DESC LIMIT 1), 0) AS "
                          "UgovorniCjenikCijena, ";
        // Appended, so that the planned price stays in front. The zero columns keep the names that
        // the sort keys below may ask for.
        vrijednosti += "0.00 AS ULAZNIIZNOS, 0.00 AS IZLAZNIIZNOS, 0.00 AS SALDO, 0.00 AS CIJENA";
    } else {
        // An unknown or empty price basis has no default; the exception leaves Report out of the
        // answer.
        throw ENevaljanaNaredba();
    }

    const QString smjer = Smjer(t);
    // The request's word only selects a key; the text put into ORDER BY is the one written here.
    // The keys without a table name are result columns, so they sort by the computed figures.
    static const QMap<QString, QString> poredci = {
        {"PoNazivuRobe", "FakturiranjeRoba.Naziv"},
        {"PoKataloskojOznaci", "FakturiranjeRoba.KataloskaOznaka"},
        {"PoUlaznojKolicini", "UlaznaKolicina"},
        {"PoIzlaznojKolicini", "IzlaznaKolicina"},
        {"PoStanju", "STANJE"},
        {"PoDugovnomIznosu", "ULAZNIIZNOS"},
        {"PoPotraznomIznosu", "IZLAZNIIZNOS"},
        {"PoSaldu", "SALDO"},
    };
    const QString poredak = Tekst(t, "PoredakIspisa");
    QString redoslijed;
    if (poredak == "PoOznaciRobe")
        redoslijed = PoOznaciRobe(smjer);
    else if (poredci.contains(poredak))
        redoslijed = poredci.value(poredak) + smjer;
    else
        throw ENevaljanaNaredba();

    // The brackets are needed because AND binds tighter than OR: without them the entity would
    // limit only the first alternative, and documents of other entities would get in.
    QString uvjeti = " WHERE " + UvjetRO("RadneOrganizacije.Naziv", t) +
                     " AND (FakturiranjeDokumenti.Ulazni = 1 OR FakturiranjeDokumenti.Izlazni = 1 OR "
                     "FakturiranjeDokumenti.Dugovni = 1 OR FakturiranjeDokumenti.Potrazni = 1)";
    // UvjetJedinicaBlagajna cannot be used here, as it may name the till table, which this
    // statement does not join.
    const Zapis pj = DajZapis(t, "PoslovneJedinice");
    if (!pj.Oznaka.isEmpty())
        uvjeti += " AND FakturiranjePoslovneJedinice.Oznaka = " + Q(pj.Oznaka);
    uvjeti += UvjetNaziva(t, "Dobavljaci", "Dobavljaci.Naziv1");
    const Zapis grupa = DajZapis(t, "PorezneGrupe");
    if (grupa.ogranicava() && !grupa.Oznaka.isEmpty())
        uvjeti += " AND PoreziNaDodanuVrijednostZaglavlja.Oznaka = " + Q(grupa.Oznaka);
    // The period goes by the date of the document. If only DoDatuma is given, the result is the
    // stock at the end of that day.
    uvjeti += UvjetRazdoblja(t, "FakturiranjeZaglavlja.Datum") + UvjetKlasifikatora(t);

    QString grupiranje = vodeci;
    // RobaID in the grouping keeps different goods of the same name apart. RobnoPlanskiCjenikID is
    // grouped under every price basis, so units with different planned price lists give separate
    // rows for the same goods. The placeholder texts stand in for nulls only in the output.
    return "SELECT " + vodeci +
           "ISNULL(FakturiranjeKlasifikatori.Oznaka, '***') AS KlasifikatorOznaka, "
           "ISNULL(FakturiranjeKlasifikatori.Naziv, 'Neupisan klasifikator') AS KlasifikatorNaziv, "
           "ISNULL(FakturiranjeRoba.Naziv, 'Neupisan naziv robe') AS Naziv, ISNULL(FakturiranjeRoba.Oznaka, "
           "' - ') AS "
           "OznakaRobe, ISNULL(FakturiranjeRoba.KataloskaOznaka, '-') AS KataloskaOznaka, "
           "ISNULL(FakturiranjeRoba.BarCode, ' - ') AS BarCode, " +
           ulazKol + " AS UlaznaKolicina, " + izlazKol + " AS IzlaznaKolicina, " + stanje + " AS STANJE, " +
           vrijednosti +
           " FROM FakturiranjeZaglavlja"
           " INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID"
           " INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
           "FakturiranjeZaglavlja.DokumentFakturiranjaID"
           " INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
           "FakturiranjeDokumenti.KlasaID"
           " INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID"
           " INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
           "FakturiranjeZaglavlja.PoslovnaJedinicaID"
           " LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID"
           " LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
           "FakturiranjeRoba.KlasifikatorID"
           " LEFT JOIN StatusiKnjizenja ON StatusiKnjizenja.ID = FakturiranjeZaglavlja.StatusKnjizenjaID"
           " LEFT JOIN PoslovniPartneri Dobavljaci ON Dobavljaci.ID = FakturiranjeRoba.DobavljacID"
           " LEFT JOIN PoreziNaDodanuVrijednostZaglavlja ON PoreziNaDodanuVrijednostZaglavlja.ID = "
           "FakturiranjeRoba.PorezNaDodanuVrijednostID"
           " LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = "
           "FakturiranjeZaglavlja.RadnaOrganizacijaID" +
           uvjeti + " GROUP BY " + grupiranje +
           "FakturiranjeKlasifikatori.Oznaka, FakturiranjeKlasifikatori.Naziv, FakturiranjeRoba.Naziv, "
           "FakturiranjeRoba.Oznaka, FakturiranjeRoba.KataloskaOznaka, FakturiranjeRoba.BarCode, "
           "FakturiranjeStavke.RobaID, FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID ORDER BY " +
           redoslijed;
}

// DajIzvjestaj: the report chosen by its name; the member is left out when its statement
// cannot be built.
void DajIzvjestaj(ado::TADOConnection& veza, const Json& t, Json& odgovor) {
    const QString naziv = Tekst(t, "NazivIzvjestaja");
    // A missing entity or report name is answered with null, which the caller can tell from a
    // Report that is absent because its statement could not be built.
    if (Tekst(t, "RadnaOrganizacija").isEmpty() || naziv.isEmpty()) {
        odgovor["Report"] = nullptr;
        return;
    }
    QString sql;
    // Answers with a fixed row and without a query, though the entity must still be given.
    if (naziv == "TEST") {
        odgovor["Report"] = Json::array({Json{{"Odgovor", "TEST"}}});
        return;
    }
    if (naziv == "SaldoZakljucakBlagajne")
        sql = SQLSaldoZakljucakBlagajne(t);
    else if (naziv == "KnjigaPrometa")
        sql = SQLKnjigaPrometa(t);
    else if (naziv == "PregledProdaje")
        sql = SQLPregledProdaje(t);
    else if (naziv == "Stanjezaliha")
        sql = SQLStanjeZaliha(t);
    else {
        // An unknown name gives one row with an empty Odgovor, not an error.
        odgovor["Report"] = Json::array({Json{{"Odgovor", ""}}});
        return;
    }
    // The statement is complete before the answer is touched, so an exception from a builder
    // leaves no Report member behind.
    odgovor["Report"] = RedoviKaoJson(veza, sql);
}

} // namespace

// Compares the whole path and fills odgovor in place; a path not listed leaves it unchanged. Only
// the two exceptions below are absorbed, and members written before one of them stay in the
// answer. Anything else, such as a request member of the wrong kind, goes on to the caller.
void Podaci(ado::TADOConnection& veza, const std::string& putanja, const Json& tijelo, Json& odgovor) {
    try {
        if (putanja == "/api/podaci/DohvatiTablicuZaglavlja") {
            // Set before the query, so the answer keeps the column names even when a bad date
            // leaves Zaglavlja out.
            odgovor["TablicaZaglavlja"] = Json{{"Datum", "Datum"}, {"Broj", "Broj"}, {"Iznos", "Iznos"}};
            // The right side of an assignment is evaluated first, so when it throws, the member is
            // not created at all.
            odgovor["Zaglavlja"] = DajTablicuZaglavlja(veza, tijelo);
        } else if (putanja == "/api/podaci/DohvatiTablicuStavaka") {
            odgovor["Stavke"] = DajTablicuStavaka(veza, tijelo);
        } else if (putanja == "/api/podaci/reports") {
            // The heading is read first and on its own, so it is delivered even when the report
            // that follows cannot be built.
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
