/*
 * Checks, computes and stores purchase documents and carries their selling prices into the sales
 * price lists. Spremi works out the items in memory first, then writes header, costs, items and
 * prices in one transaction. The price methods look for a business unit's valid list in the home
 * currency of the document's date, and the row of a good with the highest RedniBroj is its current
 * price, so new prices are appended and numbered under a lock. Other methods split a supplier's
 * invoice by tax rate and find the last price of a good.
 */
#include "goods/nabava/PravilaNabavnogDokumenta.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZapisniciCijena.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/rtl/Rounding.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace goods::nabava {

namespace {

QVariant guid(const QString& id) {
    return documents::GuidParametar(id);
}

// Divisions and percentages below run in long double and are rounded once at the end, instead of
// being cut to Currency at each step.
long double N(Currency c) {
    return LanacNabavneCijene::Broj(c);
}

// A sales price list is read and written in the home currency of the document's date: sales and the
// till read only that list.
const char* const kValutaCjenika = "ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid)";

// The money columns of the chain and the members that hold them.
struct StupacNovca {
    const char* stupac;
    Currency CijeneStavke::*clan;
};
// One table serves reading a record, writing it back and the insert of new items in Spremi. A line
// added here takes part in all three, so the column has to exist in FakturiranjeStavke and in
// every record passed to CijeneIzSloga and UpisiCijeneUSlog.
const StupacNovca kNovac[] = {
    {"UlaznaKolicina", &CijeneStavke::UlaznaKolicina},
    {"UlaznaCijenaUStranojValuti", &CijeneStavke::UlaznaCijenaUStranojValuti},
    {"UlaznaCijena", &CijeneStavke::UlaznaCijena},
    {"UlazniRabatCijena", &CijeneStavke::UlazniRabatCijena},
    {"UlazniRabatIznos", &CijeneStavke::UlazniRabatIznos},
    {"UlaznaCijenaBezPDVa", &CijeneStavke::UlaznaCijenaBezPDVa},
    {"UlazniIznosBezPDVa", &CijeneStavke::UlazniIznosBezPDVa},
    {"UlaznaPDVCijena", &CijeneStavke::UlaznaPDVCijena},
    {"UlazniPDVIznos", &CijeneStavke::UlazniPDVIznos},
    {"UlaznaCijenaSPDVom", &CijeneStavke::UlaznaCijenaSPDVom},
    {"UlazniIznosSPDVom", &CijeneStavke::UlazniIznosSPDVom},
    {"PovratnaNaknadaCijena", &CijeneStavke::PovratnaNaknadaCijena},
    {"PovratnaNaknadaIznos", &CijeneStavke::PovratnaNaknadaIznos},
    {"UlaznaNabavnaCijena", &CijeneStavke::UlaznaNabavnaCijena},
    {"UlaznaNabavnaCijenaIznos", &CijeneStavke::UlaznaNabavnaCijenaIznos},
    {"RUCCijena", &CijeneStavke::RUCCijena},
    {"RUCIznos", &CijeneStavke::RUCIznos},
    {"ProdajnaCijenaBezPDVa", &CijeneStavke::ProdajnaCijenaBezPDVa},
    {"ProdajniIznosBezPDVa", &CijeneStavke::ProdajniIznosBezPDVa},
    {"ProdajnaCijenaSPDVom", &CijeneStavke::ProdajnaCijenaSPDVom},
    {"ProdajniIznosSPDVom", &CijeneStavke::ProdajniIznosSPDVom},
};
struct StupacBroja {
    const char* stupac;
    long double CijeneStavke::*clan;
};
// These are kept apart from the money columns because they are read and written as floating-point
// numbers and declared as double precision in the insert.
const StupacBroja kBrojevi[] = {
    {"UlaznaCijenaTecaj", &CijeneStavke::UlaznaCijenaTecaj},
    {"UlazniRabatPosto", &CijeneStavke::UlazniRabatPosto},
    {"RUCPosto", &CijeneStavke::RUCPosto},
    {"PorezNaDodanuVrijednostPosto", &CijeneStavke::PorezNaDodanuVrijednostPosto},
    {"PorezNaPotrosnjuPosto", &CijeneStavke::PorezNaPotrosnjuPosto},
};

} // namespace

QStringList KlaseNabavnihDokumenata() {
    return {QStringLiteral("Prijemni list"),     QStringLiteral("Nabava"),
            QStringLiteral("Inventura"),         QStringLiteral("Inventurne izdatnice"),
            QStringLiteral("Inventurne primke"), QStringLiteral("Prijemni listovi proizvodnje")};
}

// The record has to contain every column of both tables and the three columns of each cost, whose
// names are made of the cost's prefix and Posto, Cijena or Iznos.
CijeneStavke CijeneIzSloga(const ado::TDataSet& d) {
    CijeneStavke c;
    for (const StupacNovca& s : kNovac)
        c.*(s.clan) = d.FieldByName(QLatin1String(s.stupac)).AsCurrency();
    for (const StupacBroja& s : kBrojevi)
        c.*(s.clan) = d.FieldByName(QLatin1String(s.stupac)).AsFloat();
    for (int i = 0; i < kBrojTroskova; ++i) {
        const QString p = PrefiksTroska(static_cast<Trosak>(i));
        c.troskovi[i].posto = d.FieldByName(p + QStringLiteral("Posto")).AsFloat();
        c.troskovi[i].cijena = d.FieldByName(p + QStringLiteral("Cijena")).AsCurrency();
        c.troskovi[i].iznos = d.FieldByName(p + QStringLiteral("Iznos")).AsCurrency();
    }
    // The input VAT rate is not among the columns read above, so it is derived from the prices. It
    // has to come last, since it needs the net and gross price already filled in.
    c.NoviUlazniPDVPosto = UlazniPDVPostoStavke(c, std::nullopt);
    return c;
}

// Finds the input VAT rate behind an item's stored amounts. The good's own rate is preferred when
// it explains them; otherwise the rate comes from gross against net; with a zero net price it is
// the good's rate, or 25 without one.
long double UlazniPDVPostoStavke(const CijeneStavke& c, std::optional<long double> stopaRobe) {
    const auto zn4 = [](long double x) { return LanacNabavneCijene::ZaokruziNa(4, x); };
    // Both the unit tax and the total tax have to match to 4 decimals. This keeps small prices
    // from bending the rate: net 0.0333 with tax 0.0083 and gross 0.0416 would give about 24.92 by
    // division, while the test recognises 25.
    if (stopaRobe && zn4(*stopaRobe / 100 * N(c.UlaznaCijenaBezPDVa)) == c.UlaznaPDVCijena &&
        zn4(*stopaRobe / 100 * N(c.UlazniIznosBezPDVa)) == c.UlazniPDVIznos)
        return *stopaRobe;
    if (c.UlaznaCijenaBezPDVa != Currency())
        return static_cast<long double>(
            rtl::RoundTo(4, (N(c.UlaznaCijenaSPDVom) / N(c.UlaznaCijenaBezPDVa) - 1) * 100));
    return stopaRobe.value_or(25);
}

// Money and number fields are set only when they are null or differ, so a record whose values are
// unchanged doesn't get those fields written. A null field is filled even when the value is zero.
// The cost fields are set without such a test.
void UpisiCijeneUSlog(ado::TDataSet& d, const CijeneStavke& c) {
    for (const StupacNovca& s : kNovac) {
        ado::TField& f = d.FieldByName(QLatin1String(s.stupac));
        if (f.AsCurrency() != c.*(s.clan) || f.IsNull())
            f.SetAsCurrency(c.*(s.clan));
    }
    for (const StupacBroja& s : kBrojevi) {
        ado::TField& f = d.FieldByName(QLatin1String(s.stupac));
        // The member is narrowed to double before comparing, because the field holds a double. A
        // long double result such as a third would otherwise differ from its own stored value each
        // time.
        if (f.IsNull() || f.AsFloat() != static_cast<double>(c.*(s.clan)))
            f.SetAsFloat(static_cast<double>(c.*(s.clan)));
    }
    for (int i = 0; i < kBrojTroskova; ++i) {
        const QString p = PrefiksTroska(static_cast<Trosak>(i));
        d.FieldByName(p + QStringLiteral("Posto")).SetAsFloat(static_cast<double>(c.troskovi[i].posto));
        d.FieldByName(p + QStringLiteral("Cijena")).SetAsCurrency(c.troskovi[i].cijena);
        d.FieldByName(p + QStringLiteral("Iznos")).SetAsCurrency(c.troskovi[i].iznos);
    }
}

Currency UlazniRacun::URPretporez() const {
    return URPretporez22MSO + URPretporez22NMSO + URPretporez10MSO + URPretporez10NMSO + URPretporez23MSO +
           URPretporez23NMSO;
}

// The untaxed amount counts as a base here, beside the four taxed or zero-rated columns.
Currency UlazniRacun::UROsnovica() const {
    return URNeoporezivo + UROsnovica0 + UROsnovica10 + UROsnovica22 + UROsnovica23;
}

// Splits an invoice total into base and tax when everything taxable bears one rate. A total of 135
// with 10 untaxed, dated 2024, leaves 125, which gives a base of 100 and a tax of 25. When uPDVu
// is false the invoice is left as it was.
void RazdijeliUkupniIznos(UlazniRacun& r, const QDate& datum, bool uPDVu) {
    if (!uPDVu)
        return;
    const bool stopa25 = datum >= QDate(2012, 3, 1);
    // Raw Currency units are ten-thousandths, so 2500 stands for 0.25.
    const Currency stopa = Currency::fromRaw(stopa25 ? 2500 : 500);
    const Currency osnovica =
        (r.URUkupniIznos - r.URNeoporezivo - r.UROsnovica0) / (Currency::fromInt(1) + stopa);
    const Currency porez = osnovica * stopa;
    if (stopa25) {
        r.UROsnovica22 = osnovica;
        r.URPretporez22MSO = porez;
        r.URPretporez22NMSO = Currency();
    } else {
        r.UROsnovica23 = osnovica;
        r.URPretporez23MSO = porez;
        r.URPretporez23NMSO = Currency();
    }
}

// The suffix names a column and not the rate it is taxed at: "22" means 25 %, "10" means 13 %, and
// any other text 5 %. A base of 200 in column "10" therefore gives a tax of 26.
Currency PretporezOsnovice(Currency osnovica, const QString& stupac) {
    const Currency stopa = Currency::fromRaw(stupac == QLatin1String("22")   ? 2500
                                             : stupac == QLatin1String("10") ? 1300
                                                                             : 500);
    return osnovica * stopa;
}

// Fills the base columns from amounts grouped by rate and computes the tax on each column's sum.
// Rates without a column are returned, and their bases are in none of the columns, so the caller
// has to deal with them. The invoice total and the untaxed amount are not changed.
QList<long double> RazdijeliPoStavkama(UlazniRacun& r, const QList<OsnovicaStope>& stavke) {
    QList<long double> bezStupca;
    // Cleared first because the loop adds to them; otherwise a second call on the same invoice
    // would double the bases.
    r.UROsnovica0 = r.UROsnovica22 = r.UROsnovica10 = r.UROsnovica23 = Currency();
    // The rates are compared exactly, which works for the whole percentages that OsnoviceStavaka
    // delivers. A rate of 24.99 would be reported as having no column.
    for (const OsnovicaStope& s : stavke) {
        if (s.stopa == 0)
            r.UROsnovica0 += s.osnovica;
        else if (s.stopa == 25)
            r.UROsnovica22 += s.osnovica;
        else if (s.stopa == 13)
            r.UROsnovica10 += s.osnovica;
        else if (s.stopa == 5)
            r.UROsnovica23 += s.osnovica;
        else
            bezStupca << s.stopa;
    }
    r.URPretporez22MSO = PretporezOsnovice(r.UROsnovica22, QStringLiteral("22"));
    r.URPretporez10MSO = PretporezOsnovice(r.UROsnovica10, QStringLiteral("10"));
    r.URPretporez23MSO = PretporezOsnovice(r.UROsnovica23, QStringLiteral("23"));
    // The whole tax goes to the MSO columns, so the NMSO ones are emptied; an older split left
    // there would be counted again by URPretporez.
    r.URPretporez22NMSO = r.URPretporez10NMSO = r.URPretporez23NMSO = Currency();
    return bezStupca;
}

// Takes the newest rate dated on or before the given day, so a day without its own rate uses the
// last one before it. Without a currency or a valid date the result is an empty QVariant and the
// database isn't asked.
QVariant TecajValuteNaDan(ado::TADOConnection& conn, const QString& valutaID, const QDate& datum) {
    if (valutaID.isEmpty() || !datum.isValid())
        return {};
    return framework::Skalar(
        conn,
        "SELECT Tecaj FROM FakturiranjeTecajevi WHERE ValutaID = CAST(:v AS uuid) AND Datum <= "
        "CAST(:d AS timestamp) ORDER BY Datum DESC LIMIT 1",
        {{"v", QString(valutaID).remove('{').remove('}')}, {"d", QDateTime(datum, QTime(0, 0))}});
}

// The operator says how the rate applies: 100 at a rate of 4 gives 400 with "*" and 25 with "/". A
// zero rate or any other operator gives zero, which also keeps the division from failing.
Currency UDrugojValuti(Currency vrijednost, double tecaj, const QString& oper) {
    if (tecaj == 0)
        return {};
    const long double v = LanacNabavneCijene::Broj(vrijednost);
    if (oper == QLatin1String("*"))
        return LanacNabavneCijene::ZaokruziNa(4, v * tecaj);
    if (oper == QLatin1String("/"))
        return LanacNabavneCijene::ZaokruziNa(4, v / tecaj);
    return {};
}

Currency IznosPoTecaju(Currency iznos, double tecaj) {
    return LanacNabavneCijene::ZaokruziNa(4, N(iznos) * static_cast<long double>(tecaj));
}

// Takes one changed figure of a header cost and brings the other two in line with it. For an
// ordinary cost with a purchase amount of 1000, 5 percent gives 50, and typing 50 gives 5 percent.
void UpisiTrosakZaglavlja(ZavisniTrosak& z, Trosak t, PoljeTroska polje, long double v,
                          Currency nabavniIznos) {
    const bool usluge = t == Trosak::Usluge;
    auto zn4 = [](long double x) { return LanacNabavneCijene::ZaokruziNa(4, x); };
    switch (polje) {
    case PoljeTroska::Posto:
        z.posto = v;
        z.cijena = zn4(v / 100 * N(nabavniIznos));
        break;
    case PoljeTroska::Cijena:
    case PoljeTroska::Iznos:
        z.cijena = zn4(v);
        // With a zero purchase amount no share can be computed and the earlier percentage stays.
        // Services are left out here because their share has a different divisor, handled below.
        if (!usluge && nabavniIznos != Currency())
            z.posto = N(zn4(N(z.cijena) / N(nabavniIznos) * 100));
        break;
    }
    // A header cost has no quantity, so its price and its amount are the same figure. For services
    // of 100 within a purchase amount of 1100 the percentage then becomes 100 / 1000, that is 10.
    z.iznos = z.cijena;
    // The services billed on the invoice itself are a share of the invoice without them.
    if (usluge && nabavniIznos - z.cijena != Currency())
        z.posto = N(zn4(N(z.cijena) / N(nabavniIznos - z.cijena) * 100));
}

// Returns the first failed check with the name of its field, or an empty refusal when all pass.
// Both ends of the period are allowed. An invalid document or period date is reported as a date
// outside the period.
framework::Odbijanje PravilaNabavnogDokumenta::ProvjeriZaglavlje(const ZaglavljeNabave& z) {
    if (!z.datum.isValid() || !z.knjizenjeOd.isValid() || !z.knjizenjeDo.isValid() ||
        z.datum < z.knjizenjeOd || z.datum > z.knjizenjeDo)
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    if (z.poslovnaJedinicaID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnu jedinicu."), QStringLiteral("PoslovnaJedinicaID")};
    if (z.poslovniPartnerID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnog partnera."), QStringLiteral("PoslovniPartnerID")};
    return {};
}

// Whatever the price chain objects to is reported at the quantity field, since its check returns
// only a text.
framework::Odbijanje PravilaNabavnogDokumenta::ProvjeriStavku(const QString& robaID, const CijeneStavke& c) {
    if (robaID.isEmpty())
        return {QStringLiteral("Niste upisali: Roba/usluga"), QStringLiteral("RobaID")};
    const QString p = LanacNabavneCijene::Provjeri(c);
    if (!p.isEmpty())
        return {p, QStringLiteral("UlaznaKolicina")};
    return {};
}

// Stores a new document and returns its key, number and totals, or the refusal. Checking and
// computing come before the transaction, so a refused header or item costs neither a document
// number nor a rollback.
SpremljeniNabavniDokument PravilaNabavnogDokumenta::Spremi(const NoviNabavniDokument& d,
                                                           const QList<NovaStavkaNabave>& stavke) {
    SpremljeniNabavniDokument r;
    // The document's own date serves as both ends of the period, so for the date this checks only
    // that it is valid.
    r.odbijanje = ProvjeriZaglavlje(
        {d.kljuc.datum, d.kljuc.poslovnaJedinicaID, d.poslovniPartnerID, d.kljuc.datum, d.kljuc.datum});
    if (r.odbijanje)
        return r;
    // Every item is checked and computed before anything is written.
    QJsonArray redovi;
    for (int i = 0; i < stavke.size(); ++i) {
        const NovaStavkaNabave& st = stavke[i];
        CijeneStavke c;
        c.PorezNaDodanuVrijednostPosto = st.prodajniPDVPosto;
        // The item takes over the costs' percentages from the header, but not their amounts, which
        // belong to the whole document. They are set to zero so that the chain can give the item
        // its own.
        c.troskovi = d.troskovi;
        for (auto& t : c.troskovi)
            t.cijena = t.iznos = Currency();
        // The chain works on `c` itself. Quantity and price are therefore set directly on `c`, and
        // this has to be done before the first UpisiPosto, which computes from them.
        LanacNabavneCijene lanac(c, d.uvjeti);
        c.UlaznaKolicina = st.kolicina;
        c.UlaznaCijena = st.cijena;
        // This call is made for every item, while the discount and the margin are entered only
        // when there is one. The margin comes last because it is taken on a purchase price that
        // the discount has already changed.
        lanac.UpisiPosto(Karika::UlazniPDVPosto, st.ulazniPDVPosto);
        if (st.rabatPosto != 0)
            lanac.UpisiPosto(Karika::RabatPosto, st.rabatPosto);
        if (st.rucPosto)
            lanac.UpisiPosto(Karika::RUCPosto, *st.rucPosto);
        if (const framework::Odbijanje o = ProvjeriStavku(st.robaID, c)) {
            // A fresh result is returned because `r` already holds the totals of the items before
            // this one. The message carries the position counted from 1, for example "Stavka 3: "
            // and the reason.
            SpremljeniNabavniDokument odbijen;
            odbijen.odbijanje = {QStringLiteral("Stavka %1: %2").arg(i + 1).arg(o.poruka), o.polje};
            return odbijen;
        }
        r.nabavnaVrijednost += c.UlaznaNabavnaCijenaIznos;
        r.prodajnaVrijednost += c.ProdajniIznosSPDVom;
        // Money is put in as decimal text, so it reaches the numeric columns exactly; as a JSON
        // number it would pass through a double. Percentages and rates are doubles anyway.
        QJsonObject red{{"RedniBroj", i + 1}, {"RobaID", st.robaID}, {"RobaNaziv", st.robaNaziv}};
        for (const StupacNovca& s : kNovac)
            red.insert(QLatin1String(s.stupac), (c.*(s.clan)).toSqlString());
        for (const StupacBroja& s : kBrojevi)
            red.insert(QLatin1String(s.stupac), static_cast<double>(c.*(s.clan)));
        for (int k = 0; k < kBrojTroskova; ++k) {
            const QString p = PrefiksTroska(static_cast<Trosak>(k));
            red.insert(p + QStringLiteral("Posto"), static_cast<double>(c.troskovi[k].posto));
            red.insert(p + QStringLiteral("Cijena"), c.troskovi[k].cijena.toSqlString());
            red.insert(p + QStringLiteral("Iznos"), c.troskovi[k].iznos.toSqlString());
        }
        redovi.append(red);
    }
    // The column list and the record type of the item rows, from the same tables.
    QStringList stupci{QStringLiteral("RedniBroj"), QStringLiteral("RobaID"), QStringLiteral("RobaNaziv")};
    // Each name in `stupci` needs its type here, because the insert selects x.name from the record
    // these definitions declare. The three loops below extend both lists together for that reason.
    QStringList tipovi{QStringLiteral("RedniBroj integer"), QStringLiteral("RobaID uuid"),
                       QStringLiteral("RobaNaziv text")};
    for (const StupacNovca& s : kNovac) {
        stupci << QLatin1String(s.stupac);
        tipovi << QLatin1String(s.stupac) + QStringLiteral(" numeric");
    }
    for (const StupacBroja& s : kBrojevi) {
        stupci << QLatin1String(s.stupac);
        tipovi << QLatin1String(s.stupac) + QStringLiteral(" double precision");
    }
    for (int k = 0; k < kBrojTroskova; ++k) {
        const QString p = PrefiksTroska(static_cast<Trosak>(k));
        stupci << p + QStringLiteral("Posto") << p + QStringLiteral("Cijena") << p + QStringLiteral("Iznos");
        tipovi << p + QStringLiteral("Posto double precision") << p + QStringLiteral("Cijena numeric")
               << p + QStringLiteral("Iznos numeric");
    }
    // Everything from the number to the price list is one unit: if any step fails, no header
    // without items and no price without its receipt remains.
    framework::UTransakciji(conn_, [&] {
        // The number is taken inside the transaction that stores it, so taking and using it
        // succeed or fail together.
        r.broj = documents::PravilaZaglavljaProdaje(conn_).IduciBrojZakljucano(d.kljuc);
        const QDateTime sada = QDateTime::currentDateTime();
        const UlazniRacun& u = d.racun;
        // The partner's name is copied from the partner's record into the header by the same
        // statement. The document number also becomes FiskalniBroj, the date also DatumIzdavanja,
        // and the invoice date fills both of its columns, or leaves them null when invalid. The
        // returned ID is needed by all the steps that follow.
        r.id =
            framework::Skalar(
                conn_,
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, PoslovniPartner, URBroj, URDatum, "
                "URDatumDokumenta, URUkupniIznos, URNeoporezivo, UROsnovica0, UROsnovica22, UROsnovica10, "
                "UROsnovica23, URPretporez22MSO, URPretporez22NMSO, URPretporez10MSO, URPretporez10NMSO, "
                "URPretporez23MSO, URPretporez23NMSO, NabavniIznos, DatumIzdavanja, FiskalniBroj, Zakljucen, "
                "InsertUser, UpdateUser, InsertTime, UpdateTime) "
                "VALUES (:ro, :pj, :dok, :datum, :broj, :partner, (SELECT Naziv1 FROM PoslovniPartneri WHERE "
                "ID = :partner), :urbroj, :urdatum, :urdatum, :uk, :neo, :o0, :o22, :o10, :o23, :p22, :n22, "
                ":p10, :n10, :p23, :n23, :ni, :datum, :broj, 0, :korisnik, :korisnik, :sada, :sada) "
                "RETURNING ID",
                {{"ro", guid(d.kljuc.radnaOrganizacijaID)},
                 {"pj", guid(d.kljuc.poslovnaJedinicaID)},
                 {"dok", guid(d.kljuc.dokumentID)},
                 {"datum", QDateTime(d.kljuc.datum, QTime(0, 0))},
                 {"broj", r.broj},
                 {"partner", guid(d.poslovniPartnerID)},
                 {"urbroj", d.URBroj},
                 {"urdatum", d.URDatum.isValid() ? QVariant(QDateTime(d.URDatum, QTime(0, 0))) : QVariant()},
                 {"uk", QVariant::fromValue(u.URUkupniIznos)},
                 {"neo", QVariant::fromValue(u.URNeoporezivo)},
                 {"o0", QVariant::fromValue(u.UROsnovica0)},
                 {"o22", QVariant::fromValue(u.UROsnovica22)},
                 {"o10", QVariant::fromValue(u.UROsnovica10)},
                 {"o23", QVariant::fromValue(u.UROsnovica23)},
                 {"p22", QVariant::fromValue(u.URPretporez22MSO)},
                 {"n22", QVariant::fromValue(u.URPretporez22NMSO)},
                 {"p10", QVariant::fromValue(u.URPretporez10MSO)},
                 {"n10", QVariant::fromValue(u.URPretporez10NMSO)},
                 {"p23", QVariant::fromValue(u.URPretporez23MSO)},
                 {"n23", QVariant::fromValue(u.URPretporez23NMSO)},
                 {"ni", QVariant::fromValue(u.NabavniIznos())},
                 {"korisnik", d.korisnik},
                 {"sada", sada}})
                .toString();
        for (int k = 0; k < kBrojTroskova; ++k) {
            const QString p = PrefiksTroska(static_cast<Trosak>(k));
            // Only the column names are put into the text, and they come from the fixed cost
            // prefixes; the values are bound as parameters.
            framework::Izvrsi(
                conn_,
                QStringLiteral("UPDATE FakturiranjeZaglavlja SET %1 = :p, %2 = :c, %3 = :i WHERE ID = :id")
                    .arg(p + QStringLiteral("Posto"), p + QStringLiteral("Cijena"),
                         p + QStringLiteral("Iznos")),
                {{"p", static_cast<double>(d.troskovi[k].posto)},
                 {"c", QVariant::fromValue(d.troskovi[k].cijena)},
                 {"i", QVariant::fromValue(d.troskovi[k].iznos)},
                 {"id", r.id}});
        }
        // A document without items is valid. This leaves only the block, so the header and its
        // costs are still stored, and the price list isn't touched.
        if (redovi.isEmpty())
            return;
        // All the items go in with one statement that unpacks the JSON array into rows. The insert
        // list and the select list are both made from `stupci`, so their order can't drift apart.
        // StanjeNabavno starts at the received quantity, and the output columns start at zero.
        framework::Izvrsi(
            conn_,
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, %1, StanjeNabavno, UlazniIznos, "
                "IzlaznaKolicina, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos, InsertUser, "
                "UpdateUser, InsertTime, UpdateTime) "
                "SELECT :z, x.%2, x.UlaznaKolicina, 0, 0, 0, 0, :korisnik, :korisnik, :sada, :sada "
                "FROM jsonb_to_recordset(CAST(:stavke AS jsonb)) AS x(%3)")
                .arg(stupci.join(QStringLiteral(", ")), stupci.join(QStringLiteral(", x.")),
                     tipovi.join(QStringLiteral(", "))),
            {{"z", r.id},
             {"korisnik", d.korisnik},
             {"sada", sada},
             {"stavke", QString::fromUtf8(QJsonDocument(redovi).toJson(QJsonDocument::Compact))}});
        // Comes after the insert because it reads the items back from the table.
        ZapisiCijeneDokumenta(d.kljuc.radnaOrganizacijaID, d.kljuc.poslovnaJedinicaID, r.id);
    });
    return r;
}

// Looks first in the good's input tax group and, if that yields no rate, in its ordinary one. In
// each the newest rate valid on the date wins. The result is empty when neither has one or the
// good doesn't exist.
std::optional<long double> PravilaNabavnogDokumenta::UlaznaStopaRobe(const QString& robaID,
                                                                     const QDate& datum) const {
    const QVariant v = framework::Skalar(
        conn_,
        "SELECT COALESCE((SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "r.UlazniPorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1), "
        "(SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1)) "
        "FROM FakturiranjeRoba r WHERE r.ID = :id",
        {{"datum", QDateTime(datum, QTime(0, 0))}, {"id", guid(robaID)}});
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return static_cast<long double>(v.toDouble());
}

Currency PravilaNabavnogDokumenta::CijenaIzCjenika(const QString& pj, const QString& roba,
                                                   const QDate& datum) const {
    return TrenutnaCijenaUCjeniku(pj, roba, datum).CijenaSPDV;
}

// The date matters because price lists are kept per currency: a document dated before a change of
// the home currency works with the list in the former currency.
QString PravilaNabavnogDokumenta::ValutaCjenika(const QDate& datum) const {
    return funkcije::IDDomaceValute(conn_, QDateTime(datum, QTime(0, 0)));
}

// An item has no date of its own, so the currency follows from the date of its document.
QString PravilaNabavnogDokumenta::valutaStavke(const QString& stavkaID) const {
    const QVariant d =
        framework::Skalar(conn_,
                          "SELECT z.Datum FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z "
                          "ON z.ID = s.ZaglavljeID WHERE s.ID = :s",
                          {{"s", guid(stavkaID)}});
    return ValutaCjenika(d.toDateTime().date());
}

// Returns the newest valid list of the unit in the given currency and creates one when there is
// none, so even a lookup can write. The callers here run it inside their transaction, which
// removes a new list again if the prices can't be written.
QString PravilaNabavnogDokumenta::vazeciCjenik(const QString& ro, const QString& pj,
                                               const QString& valuta) const {
    QString cjenik =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                                         "PoslovnaJedinicaID = :pj AND %1 AND ISNULL(Vazeci, 0) = 1 "
                                         "ORDER BY Datum DESC LIMIT 1")
                              .arg(QLatin1String(kValutaCjenika)),
                          {{"pj", guid(pj)}, {"valuta", guid(valuta)}})
            .toString();
    if (cjenik.isEmpty())
        cjenik = framework::Skalar(conn_,
                                   "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                   "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (:ro, :pj, "
                                   "CAST(:valuta AS uuid), current_date, 1) RETURNING ID",
                                   {{"ro", guid(ro)}, {"pj", guid(pj)}, {"valuta", guid(valuta)}})
                     .toString();
    return cjenik;
}

// The price goes to the valid list and is linked to the item; finding or creating that list and
// writing the price are undone together.
bool PravilaNabavnogDokumenta::ZapisiCijenuUCjenik(const QString& ro, const QString& pj,
                                                   const QString& stavkaID) const {
    bool zapisano = false;
    framework::UTransakciji(conn_, [&] {
        zapisano = ZapisiCijenuUCjenik(vazeciCjenik(ro, pj, valutaStavke(stavkaID)), stavkaID, true);
    });
    return zapisano;
}

// Puts the item's selling price into the given list as the newest row of its good. The result is
// false when the item has no selling price; its earlier linked row is gone in that case too.
bool PravilaNabavnogDokumenta::ZapisiCijenuUCjenik(const QString& cjenik, const QString& stavkaID,
                                                   bool sPrimkom) const {
    bool zapisano = false;
    framework::UTransakciji(conn_, [&] {
        // The item's own earlier row is removed so that writing a corrected receipt again replaces
        // its price instead of adding a second one.
        framework::Izvrsi(
            conn_, "DELETE FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :c AND PrimkaID = :s",
            {{"c", guid(cjenik)}, {"s", guid(stavkaID)}});
        // The next number is read as the maximum plus one, so two writers at once could get the
        // same one. The lock is held per list, and ZapisiCijeneDokumenta uses the same key; a
        // changed key in one place would let them collide.
        framework::Zakljucaj(conn_, QStringLiteral("FakturiranjeProdajniCjenikStavke:") + cjenik);
        // If the highest number in the list is 41, this row gets 42 and thereby becomes the
        // current price. The link to the item is stored only when sPrimkom is true; a row without
        // it can't be found by the delete above later.
        zapisano =
            framework::Izvrsi(
                conn_,
                "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                "NabavnaCijena, RUC, Cijena, CijenaSPDV, Rabat, PrimkaID, DatumPrimke) "
                "SELECT :c, (SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM FakturiranjeProdajniCjenikStavke "
                "WHERE ZaglavljeID = :c), s.RobaID, s.UlaznaNabavnaCijena, s.RUCCijena, "
                "s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom, k.KlasifikatorRabat, "
                "CASE WHEN :veza = 1 THEN s.ID END, z.Datum "
                "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
                "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                "LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID "
                "WHERE s.ID = :s AND ISNULL(s.ProdajnaCijenaSPDVom, 0) <> 0",
                {{"c", guid(cjenik)}, {"s", guid(stavkaID)}, {"veza", sPrimkom ? 1 : 0}}) > 0;
    });
    return zapisano;
}

// The current price is the good's row with the highest RedniBroj, not the one with the latest
// receipt date. Null figures are read as zero, so `ima` is what tells a missing price from a price
// of zero.
PravilaNabavnogDokumenta::TrenutnaCijena
PravilaNabavnogDokumenta::TrenutnaCijenaUCjeniku(const QString& pj, const QString& roba,
                                                 const QDate& datum) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qVazeciCjenik"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(ISNULL(s.NabavnaCijena, 0) AS numeric(19, 4)) AS NabavnaCijena, "
                       "CAST(ISNULL(s.RUC, 0) AS numeric(19, 4)) AS RUC, CAST(ISNULL(s.Cijena, 0) AS "
                       "numeric(19, 4)) AS Cijena, "
                       "CAST(ISNULL(s.CijenaSPDV, 0) AS numeric(19, 4)) AS CijenaSPDV FROM "
                       "FakturiranjeProdajniCjenikStavke s "
                       "JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID "
                       "WHERE z.PoslovnaJedinicaID = :pj AND z.") +
        QLatin1String(kValutaCjenika) +
        QStringLiteral(
            " AND ISNULL(z.Vazeci, 0) = 1 AND s.RobaID = :roba ORDER BY s.RedniBroj DESC LIMIT 1"));
    q.Parameters.ParamByName("pj").SetValue(guid(pj), ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(guid(ValutaCjenika(datum)), ado::ftGuid);
    q.Parameters.ParamByName("roba").SetValue(guid(roba), ado::ftGuid);
    q.Open();
    TrenutnaCijena t;
    if (q.IsEmpty())
        return t;
    t.ima = true;
    t.NabavnaCijena = q.FieldByName("NabavnaCijena").AsCurrency();
    t.RUC = q.FieldByName("RUC").AsCurrency();
    t.Cijena = q.FieldByName("Cijena").AsCurrency();
    t.CijenaSPDV = q.FieldByName("CijenaSPDV").AsCurrency();
    return t;
}

// Finds the lists that are not valid yet but could follow the valid one: those dated on or after
// the newest valid list, or all of them when the unit has no valid list in this currency. Both
// cases look only at lists in the home currency of the given date, oldest first.
QList<PravilaNabavnogDokumenta::Cjenik> PravilaNabavnogDokumenta::NovijiCjenici(const QString& pj,
                                                                                const QDate& datum) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qNovijiCjenici"));
    q.SetConnection(&conn_);
    const QString valuta = QLatin1String(kValutaCjenika);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT c.ID, c.Datum FROM FakturiranjeProdajniCjenikZaglavlja c WHERE c.PoslovnaJedinicaID = "
            ":pj "
            "AND c.%1 AND ISNULL(c.Vazeci, 0) = 0 AND (c.Datum >= (SELECT max(v.Datum) FROM "
            "FakturiranjeProdajniCjenikZaglavlja v WHERE v.PoslovnaJedinicaID = :pj AND v.%1 AND "
            "ISNULL(v.Vazeci, 0) = 1) OR NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikZaglavlja v "
            "WHERE v.PoslovnaJedinicaID = :pj AND v.%1 AND ISNULL(v.Vazeci, 0) = 1)) ORDER BY c.Datum, c.ID")
            .arg(valuta));
    q.Parameters.ParamByName("pj").SetValue(guid(pj), ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(guid(ValutaCjenika(datum)), ado::ftGuid);
    q.Open();
    QList<Cjenik> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date()});
    return r;
}

// A price change record is needed only for the two receipt classes named here, only if the company
// hasn't switched automatic records off, and only for a real change of an existing price.
bool PravilaNabavnogDokumenta::TrebaZapisnik(const QString& ro, const QString& klasa, Currency stara,
                                             Currency nova) const {
    if (klasa != QLatin1String("Prijemni list") && klasa != QLatin1String("Prijemni listovi proizvodnje"))
        return false;
    if (framework::Skalar(
            conn_, "SELECT ISNULL(RobnoNeRadiAutomatskuNivelaciju, 0) FROM RadneOrganizacije WHERE ID = :ro",
            {{"ro", guid(ro)}})
            .toInt() == 1)
        return false;
    // Prices are compared at two decimals: 10.004 against 10.00 is no change. An old price that
    // rounds to zero counts as no price, so a good's first price needs no record.
    return stara.roundedTo(2) != Currency() && stara.roundedTo(2) != nova.roundedTo(2);
}

// Gives the quantity that was in stock besides this receipt, which is what the price change
// applies to. With 15 in stock, 5 of them from this item, the result is 10. An unknown item gives
// 0.
long double PravilaNabavnogDokumenta::KolicinaZaZapisnik(const QString& ro, const QString& pj,
                                                         const QString& stavkaID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkaZapisnika"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT s.RobaID, z.Datum, CAST(ISNULL(s.UlaznaKolicina, 0) AS numeric(19, 4)) "
                       "AS UlaznaKolicina FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON "
                       "z.ID = s.ZaglavljeID WHERE s.ID = :s"));
    q.Parameters.ParamByName("s").SetValue(guid(stavkaID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return 0;
    // The stock is that of the year of the document's date, not of the current year.
    const Currency stanje = funkcije::DajStanjeZaliha(conn_, ro, pj, q.FieldByName("RobaID").AsString(),
                                                      q.FieldByName("Datum").AsDateTime().date().year());
    return LanacNabavneCijene::Broj(LanacNabavneCijene::ZaokruziNa(
        3, LanacNabavneCijene::Broj(stanje - q.FieldByName("UlaznaKolicina").AsCurrency())));
}

namespace {
// Unwinds the price-list transaction when its record could not be written; never leaves
// ZapisiCijeneStavke.
struct PonistiCijene {};
} // namespace

// Writes the item's price to the chosen newer lists, to the valid one if asked, and then the price
// change record. Prices and record belong together, so a failed record takes the prices back as
// well. On success `zapisano` is the number of lists that received the price.
ZapisaneCijeneStavke
PravilaNabavnogDokumenta::ZapisiCijeneStavke(const QString& ro, const QString& pj, const QString& stavkaID,
                                             const QStringList& noviji, bool uVazeci, bool sPrimkom,
                                             const std::optional<ZapisnikPromjene>& zapisnik) const {
    ZapisaneCijeneStavke r;
    try {
        framework::UTransakciji(conn_, [&] {
            for (const QString& c : noviji)
                r.zapisano += ZapisiCijenuUCjenik(c, stavkaID, sPrimkom) ? 1 : 0;
            if (uVazeci)
                r.zapisano +=
                    ZapisiCijenuUCjenik(vazeciCjenik(ro, pj, valutaStavke(stavkaID)), stavkaID, sPrimkom) ? 1
                                                                                                          : 0;
            // Without a written price there is no change to record, so an item with a zero selling
            // price skips this. The throw is what makes the transaction roll back; it is caught
            // just outside and becomes a refusal.
            if (r.zapisano > 0 && zapisnik &&
                !funkcije::GenerirajZapisnikOPromjeniCijena(
                    conn_, stavkaID, static_cast<double>(zapisnik->kolicina),
                    zapisnik->staraNabavnaCijena.toDouble(), static_cast<double>(zapisnik->stariRUCPosto),
                    zapisnik->staraRUCCijena.toDouble(), zapisnik->staraCijenaBezPDVa.toDouble(),
                    zapisnik->staraCijenaSPDVom.toDouble()))
                throw PonistiCijene{};
        });
    } catch (const PonistiCijene&) {
        // The count is given as 0 and not taken from `r`, because the prices counted there have
        // been rolled back.
        return {{QStringLiteral("Zapisnik o promjeni cijena nije generiran."), {}}, 0};
    }
    return r;
}

// Changes only the purchase price and the margin of the good's current row and leaves the selling
// price alone. It adds no row: a good without a price in the valid list gives false.
bool PravilaNabavnogDokumenta::AzurirajNabavnuCijenuUCjeniku(const QString& pj,
                                                             const QString& stavkaID) const {
    return framework::Izvrsi(
               conn_,
               "UPDATE FakturiranjeProdajniCjenikStavke c SET NabavnaCijena = s.UlaznaNabavnaCijena, RUC = "
               "s.RUCCijena FROM FakturiranjeStavke s WHERE s.ID = :s AND c.ID = (SELECT t.ID FROM "
               "FakturiranjeProdajniCjenikStavke t JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
               "t.ZaglavljeID WHERE z.PoslovnaJedinicaID = :pj AND z.ValutaID IS NOT DISTINCT FROM "
               "CAST(:valuta AS uuid) AND ISNULL(z.Vazeci, 0) = 1 AND t.RobaID = s.RobaID ORDER BY "
               "t.RedniBroj DESC LIMIT 1)",
               {{"s", guid(stavkaID)}, {"pj", guid(pj)}, {"valuta", guid(valutaStavke(stavkaID))}}) > 0;
}

// True while the item's linked row is the last one of its good in a valid list. If this item wrote
// row 7 and another receipt later wrote row 9 for the same good, the answer is false.
bool PravilaNabavnogDokumenta::StavkaDrziVazecuCijenu(const QString& stavkaID) const {
    return framework::Skalar(
               conn_,
               "SELECT count(*) FROM FakturiranjeProdajniCjenikStavke c JOIN "
               "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = c.ZaglavljeID WHERE c.PrimkaID = :s "
               "AND ISNULL(z.Vazeci, 0) = 1 AND c.RedniBroj = (SELECT max(t.RedniBroj) FROM "
               "FakturiranjeProdajniCjenikStavke t WHERE t.ZaglavljeID = c.ZaglavljeID AND "
               "t.RobaID = c.RobaID)",
               {{"s", guid(stavkaID)}})
               .toInt() > 0;
}

// Looks for the newest price of the good that came from another receipt and tells how the two
// dates compare. Rows without a linked receipt are left out by the inner join, as they have no
// receipt date to compare.
PravilaNabavnogDokumenta::SukobCijene
PravilaNabavnogDokumenta::ProvjeriCijenuUCjeniku(const QString& pj, const QString& stavkaID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qTrenutnaCijena"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(c.Cijena AS numeric(19, 4)) AS Cijena, CAST(c.CijenaSPDV AS numeric(19, 4)) AS "
        "CijenaSPDV, "
        "pz.Datum AS DatumPrimke, z.Datum AS Datum, s.ProdajnaCijenaBezPDVa "
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.PoslovnaJedinicaID = :pj AND ISNULL(cz.Vazeci, 0) "
        "= 1 AND cz.ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid) "
        "JOIN FakturiranjeProdajniCjenikStavke c ON c.ZaglavljeID = cz.ID AND c.RobaID = s.RobaID "
        "AND (c.PrimkaID IS NULL OR c.PrimkaID <> s.ID) "
        "JOIN FakturiranjeStavke ps ON ps.ID = c.PrimkaID JOIN FakturiranjeZaglavlja pz ON pz.ID = "
        "ps.ZaglavljeID "
        "WHERE s.ID = :s ORDER BY c.RedniBroj DESC LIMIT 1"));
    q.Parameters.ParamByName("pj").SetValue(guid(pj), ado::ftGuid);
    q.Parameters.ParamByName("s").SetValue(guid(stavkaID), ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(guid(valutaStavke(stavkaID)), ado::ftGuid);
    q.Open();
    SukobCijene r;
    if (q.IsEmpty())
        return r;
    r.cijena = q.FieldByName("Cijena").AsCurrency();
    r.cijenaSPDV = q.FieldByName("CijenaSPDV").AsCurrency();
    // Equal net prices at two decimals are no conflict. The found prices are still returned, but
    // `vrsta` keeps its initial value.
    if (r.cijena.roundedTo(2) == q.FieldByName("ProdajnaCijenaBezPDVa").AsCurrency().roundedTo(2))
        return r;
    const QDate njena = q.FieldByName("DatumPrimke").AsDateTime().date();
    const QDate ova = q.FieldByName("Datum").AsDateTime().date();
    // The kind describes the other receipt: with that one dated 10 May and this one 8 May the
    // result is Kasnija, with the dates swapped Ranija.
    r.vrsta = njena > ova    ? SukobCijene::Kasnija
              : njena == ova ? SukobCijene::IstiDatum
                             : SukobCijene::Ranija;
    return r;
}

// Does for a whole document what ZapisiCijenuUCjenik does for one item, with a single delete and a
// single insert. It writes to the valid list only and links each row to its item. The result is
// the number of prices written.
int PravilaNabavnogDokumenta::ZapisiCijeneDokumenta(const QString& ro, const QString& pj,
                                                    const QString& zaglavljeID) const {
    int zapisano = 0;
    framework::UTransakciji(conn_, [&] {
        const QDate datum = framework::Skalar(conn_, "SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = :z",
                                              {{"z", guid(zaglavljeID)}})
                                .toDateTime()
                                .date();
        const QString cjenik = vazeciCjenik(ro, pj, ValutaCjenika(datum));
        // Taken before the delete and held until the end of the transaction, because the numbers
        // below continue from the highest one in the list.
        framework::Zakljucaj(conn_, QStringLiteral("FakturiranjeProdajniCjenikStavke:") + cjenik);
        framework::Izvrsi(conn_,
                          "DELETE FROM FakturiranjeProdajniCjenikStavke c USING FakturiranjeStavke s "
                          "WHERE c.ZaglavljeID = :c AND c.PrimkaID = s.ID AND s.ZaglavljeID = :z",
                          {{"c", guid(cjenik)}, {"z", guid(zaglavljeID)}});
        // The items are numbered on from the maximum in their own order: after 41, three priced
        // items get 42, 43 and 44. Items without a selling price are filtered out before numbering
        // and leave no gap. If a good appears twice, the later item has the higher number and sets
        // the current price.
        zapisano = framework::Izvrsi(
            conn_,
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
            "RUC, "
            "Cijena, CijenaSPDV, PrimkaID, DatumPrimke) "
            "SELECT :c, (SELECT ISNULL(MAX(RedniBroj), 0) FROM FakturiranjeProdajniCjenikStavke WHERE "
            "ZaglavljeID = "
            ":c) + row_number() OVER (ORDER BY s.RedniBroj), s.RobaID, s.UlaznaNabavnaCijena, s.RUCCijena, "
            "s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom, s.ID, z.Datum "
            "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
            "WHERE s.ZaglavljeID = :z AND ISNULL(s.ProdajnaCijenaSPDVom, 0) <> 0",
            {{"c", guid(cjenik)}, {"z", guid(zaglavljeID)}});
    });
    return zapisano;
}

namespace {

// The line's price chain of a last-price query (the receipt's input side, margin and selling price).
void ProcitajLanacCijene(ado::TADOQuery& q, ZadnjaCijena& z) {
    // The query has to stand on a row and supply these eight columns under exactly these names;
    // both last-price queries below select them for this purpose.
    z.UlaznaCijena = q.FieldByName("UlaznaCijena").AsCurrency();
    z.UlazniRabatPosto = q.FieldByName("UlazniRabatPosto").AsFloat();
    z.UlaznaCijenaBezPDVa = q.FieldByName("UlaznaCijenaBezPDVa").AsCurrency();
    z.UlaznaNabavnaCijena = q.FieldByName("UlaznaNabavnaCijena").AsCurrency();
    z.RUCPosto = q.FieldByName("RUCPosto").AsFloat();
    z.RUCCijena = q.FieldByName("RUCCijena").AsCurrency();
    z.ProdajnaCijenaBezPDVa = q.FieldByName("ProdajnaCijenaBezPDVa").AsCurrency();
    z.ProdajnaCijenaSPDVom = q.FieldByName("ProdajnaCijenaSPDVom").AsCurrency();
}

} // namespace

// Sums the items' net purchase amounts by VAT rate, the input that RazdijeliPoStavkama expects.
QList<OsnovicaStope> PravilaNabavnogDokumenta::OsnoviceStavaka(const QString& zaglavljeID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qOsnoviceStavaka"));
    q.SetConnection(&conn_);
    // The rate isn't stored, so it is computed as tax over net and rounded to a whole percent:
    // 24.98 on 99.90 gives 25. The rounding gathers items that differ by cents into one group.
    // Items with a zero net amount are left out, which also avoids dividing by zero.
    q.SQL.SetText(QStringLiteral(
        "SELECT round(ISNULL(s.UlazniPDVIznos, 0) / s.UlazniIznosBezPDVa * 100) AS Stopa, "
        "CAST(sum(s.UlazniIznosBezPDVa) AS numeric(19, 4)) AS Osnovica FROM FakturiranjeStavke s "
        "WHERE s.ZaglavljeID = :z AND ISNULL(s.UlazniIznosBezPDVa, 0) <> 0 GROUP BY 1 ORDER BY 1"));
    q.Parameters.ParamByName("z").SetValue(guid(zaglavljeID), ado::ftGuid);
    q.Open();
    QList<OsnovicaStope> o;
    for (q.First(); !q.Eof(); q.Next())
        o.append({static_cast<long double>(q.FieldByName("Stopa").AsFloat()),
                  q.FieldByName("Osnovica").AsCurrency()});
    return o;
}

// Rewrites the invoice columns of the header from the stored items. Rates without a column are
// returned after the rest has been written. An empty result can also mean that there were no items
// with an amount, in which case the header isn't changed.
QList<long double> PravilaNabavnogDokumenta::UpisiUlazniRacunIzStavaka(const QString& zaglavljeID) const {
    const QList<OsnovicaStope> osnovice = OsnoviceStavaka(zaglavljeID);
    if (osnovice.isEmpty())
        return {};
    ado::TADOQuery z(nullptr, QStringLiteral("qUlazniRacun"));
    z.SetConnection(&conn_);
    z.SQL.SetText(QStringLiteral("SELECT CAST(ISNULL(URUkupniIznos, 0) AS numeric(19, 4)) AS Ukupno, "
                                 "CAST(ISNULL(URNeoporezivo, 0) AS numeric(19, 4)) AS Neoporezivo FROM "
                                 "FakturiranjeZaglavlja WHERE ID = :z"));
    z.Parameters.ParamByName("z").SetValue(guid(zaglavljeID), ado::ftGuid);
    z.Open();
    UlazniRacun r;
    r.URUkupniIznos = z.FieldByName("Ukupno").AsCurrency();
    r.URNeoporezivo = z.FieldByName("Neoporezivo").AsCurrency();
    const QList<long double> bezStupca = RazdijeliPoStavkama(r, osnovice);
    // A total that was already entered is kept, even if the items add up differently. Only a zero
    // total is replaced, and that has to wait until the split above has filled the columns it is
    // computed from.
    if (r.URUkupniIznos == Currency())
        r.URUkupniIznos = r.URUkupno();
    const auto v = [](Currency c) { return QVariant::fromValue(c); };
    // The NMSO columns are set to zero here to match the split, which puts all the tax into the
    // MSO ones.
    framework::Izvrsi(
        conn_,
        "UPDATE FakturiranjeZaglavlja SET URUkupniIznos = :uk, UROsnovica0 = :o0, "
        "UROsnovica22 = :o22, UROsnovica10 = :o10, UROsnovica23 = :o23, URPretporez22MSO = :p22, "
        "URPretporez10MSO = :p10, URPretporez23MSO = :p23, URPretporez22NMSO = 0, "
        "URPretporez10NMSO = 0, URPretporez23NMSO = 0, NabavniIznos = :ni WHERE ID = :z",
        {{"uk", v(r.URUkupniIznos)},
         {"o0", v(r.UROsnovica0)},
         {"o22", v(r.UROsnovica22)},
         {"o10", v(r.UROsnovica10)},
         {"o23", v(r.UROsnovica23)},
         {"p22", v(r.URPretporez22MSO)},
         {"p10", v(r.URPretporez10MSO)},
         {"p23", v(r.URPretporez23MSO)},
         {"ni", v(r.NabavniIznos())},
         {"z", guid(zaglavljeID)}});
    return bezStupca;
}

// Gives the good's current price from the valid list, with the price chain of the receipt item it
// came from. `nadjena` is false when the good has no price there.
ZadnjaCijena PravilaNabavnogDokumenta::Dohvati_qZadnjeCijeneIzCjenika(const QString& pj, const QString& roba,
                                                                      const QDate& datum) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qZadnjeCijeneIzCjenika"));
    q.SetConnection(&conn_);
    // The newest row is chosen before its price is tested, so a newest price of zero means "not
    // found" and doesn't fall back to an older row. The receipt is joined from the left: a price
    // entered without one is still found, with zeros in the chain.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Datum, CAST(c.CijenaSPDV AS numeric(19, 4)) AS CijenaSPDV, CAST(ISNULL(c.NabavnaCijena, 0) "
        "AS "
        "numeric(19, 4)) AS NabavnaCijena, CAST(ISNULL(s.UlaznaCijena, 0) AS numeric(19, 4)) AS "
        "UlaznaCijena, "
        "ISNULL(s.UlazniRabatPosto, 0) AS UlazniRabatPosto, ISNULL(s.UlaznaCijenaBezPDVa, 0) AS "
        "UlaznaCijenaBezPDVa, ISNULL(s.UlaznaNabavnaCijena, 0) AS UlaznaNabavnaCijena, ISNULL(s.RUCPosto, 0) "
        "AS "
        "RUCPosto, ISNULL(s.RUCCijena, 0) AS RUCCijena, ISNULL(s.ProdajnaCijenaBezPDVa, 0) AS "
        "ProdajnaCijenaBezPDVa, ISNULL(s.ProdajnaCijenaSPDVom, 0) AS ProdajnaCijenaSPDVom "
        "FROM (SELECT t.* FROM FakturiranjeProdajniCjenikStavke t JOIN FakturiranjeProdajniCjenikZaglavlja h "
        "ON "
        "h.ID = t.ZaglavljeID WHERE h.PoslovnaJedinicaID = :pj AND h.ValutaID IS NOT DISTINCT FROM "
        "CAST(:valuta AS uuid) AND ISNULL(h.Vazeci, 0) = 1 AND t.RobaID = :roba "
        "ORDER BY t.RedniBroj DESC LIMIT 1) c LEFT JOIN FakturiranjeStavke s ON s.ID = c.PrimkaID "
        "LEFT JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE ISNULL(c.CijenaSPDV, 0) <> 0"));
    q.Parameters.ParamByName("pj").SetValue(guid(pj), ado::ftGuid);
    q.Parameters.ParamByName("roba").SetValue(guid(roba), ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(guid(ValutaCjenika(datum)), ado::ftGuid);
    q.Open();
    ZadnjaCijena z;
    if (q.IsEmpty())
        return z;
    z.nadjena = true;
    z.datum = q.FieldByName("Datum").AsDateTime().date();
    z.CijenaSPDV = q.FieldByName("CijenaSPDV").AsCurrency();
    z.NabavnaCijena = q.FieldByName("NabavnaCijena").AsCurrency();
    ProcitajLanacCijene(q, z);
    return z;
}

// Finds the good's last item in documents of the same unit and kind up to the given day.
// `bezStavke` leaves out one item, so that an item being edited doesn't find itself.
ZadnjaCijena PravilaNabavnogDokumenta::Dohvati_qZadnjeCijeneIzStavki(const QString& pj, const QString& dok,
                                                                     const QString& roba, const QDate& datum,
                                                                     const QString& bezStavke) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qZadnjeCijeneIzStavki"));
    q.SetConnection(&conn_);
    // The upper bound is the start of the next day, so documents stored with a time on the given
    // day are included; those before 1 January 2023 are not considered. On the same date the
    // higher document number wins, and within a document the later item.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Datum, CAST(s.UlaznaCijena AS numeric(19, 4)) AS UlaznaCijena, "
        "ISNULL(s.UlazniRabatPosto, 0) AS UlazniRabatPosto, s.UlaznaCijenaBezPDVa, s.UlaznaNabavnaCijena, "
        "ISNULL(s.RUCPosto, 0) AS RUCPosto, s.RUCCijena, s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom "
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "WHERE z.PoslovnaJedinicaID = :pj AND z.DokumentFakturiranjaID = :dok AND s.RobaID = :roba "
        "AND z.Datum < CAST(:datum AS date) + 1 AND z.Datum >= '2023-01-01' "
        "AND (CAST(:bez AS uuid) IS NULL OR s.ID <> :bez) "
        "ORDER BY z.Datum DESC, z.Broj DESC, s.RedniBroj DESC LIMIT 1"));
    q.Parameters.ParamByName("pj").SetValue(guid(pj), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(guid(dok), ado::ftGuid);
    q.Parameters.ParamByName("roba").SetValue(guid(roba), ado::ftGuid);
    q.Parameters.ParamByName("datum").SetValue(QDateTime(datum, QTime(0, 0)));
    q.Parameters.ParamByName("bez").SetValue(guid(bezStavke), ado::ftGuid);
    q.Open();
    ZadnjaCijena z;
    if (q.IsEmpty())
        return z;
    z.nadjena = true;
    z.datum = q.FieldByName("Datum").AsDateTime().date();
    // The list's own figures, CijenaSPDV and NabavnaCijena, are not set on this path; the selling
    // price is in ProdajnaCijenaSPDVom.
    ProcitajLanacCijene(q, z);
    return z;
}

QString PravilaNabavnogDokumenta::IspisHTML(const QString& zaglavljeID, const QString& nazivDokumenta,
                                            const VarijantaIspisa& v, const OkruzenjeIspisaNabave& o,
                                            QString* email) const {
    return IspisiPrijemniList(conn_, zaglavljeID, nazivDokumenta, 1, v, o, email);
}

} // namespace goods::nabava
