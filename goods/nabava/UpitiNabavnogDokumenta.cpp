// The purchase document model's part the form calls: its queries, what a goods choice puts into
// an item, the lock of the selling fields, the last prices, the header's invoice fields and costs
// as the user types them, the invoice dates and the item's row before a save, and the posting
// check of a receipt note.
#include "goods/nabava/PravilaNabavnogDokumenta.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

namespace goods::nabava {

namespace {

QVariant guidUpita(const QString& id) {
    return documents::GuidParametar(id);
}

// The dependent-cost columns of a header or an item.
QStringList stupciTroskovaUpita(const QString& alias) {
    QStringList s;
    // Each cost gives three columns, its prefix with Posto, Cijena and Iznos, in the order of
    // Trosak. The header and the item tables must therefore both have all three for every cost
    // that kBrojTroskova counts.
    for (int i = 0; i < kBrojTroskova; ++i) {
        const QString p = PrefiksTroska(static_cast<Trosak>(i));
        s << alias + p + QStringLiteral("Posto") << alias + p + QStringLiteral("Cijena")
          << alias + p + QStringLiteral("Iznos");
    }
    return s;
}

// Serves twice: UpitZaglavlja puts it into the SQL and poljaUpita cuts it into field names. Each
// entry must therefore be a plain column with the "z." alias, parted from the next by a comma and
// exactly one blank; an expression or an AS would end up as a wrong field name.
const char* const kStupciZaglavlja =
    "z.URBroj, z.URDatum, z.URDatumDokumenta, z.URKnjigaID, z.URNeoporezivo, z.UROsnovica0, z.UROsnovica22, "
    "z.UROsnovica10, z.UROsnovica23, z.URPretporez22MSO, z.URPretporez22NMSO, z.URPretporez10MSO, "
    "z.URPretporez10NMSO, z.URPretporez23MSO, z.URPretporez23NMSO, z.NabavniIznos, z.URValuta, "
    "z.URUkupniIznosUStranojValuti, z.URUkupniIznosValutaID, z.URUkupniIznosTecaj, z.URAmbalaza, z.UROstalo";
// The same for the item's query, with the alias "s." and under the same rules of form.
const char* const kStupciStavke =
    "s.UlaznaCijenaUStranojValuti, s.UlaznaCijenaValutaID, s.UlaznaCijenaTecaj, s.PovratnaNaknadaCijena, "
    "s.PovratnaNaknadaIznos, s.RUCPosto, s.RUCCijena, s.RUCIznos, s.ProdajnaCijenaBezPDVa, "
    "s.ProdajniIznosBezPDVa, s.ProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, s.UlazniKaloPostotak, "
    "s.UlaznaVlagaZitaPosto, s.PostotakPrimjeseZita, s.IzlaznaKolicinaZita, s.PorezNaPotrosnjuID, "
    "s.PorezNaPotrosnjuPosto";

// The field names of a column list, without the table alias.
QStringList poljaUpita(const char* stupci, const QString& alias) {
    // The names come from the same lists that build the queries, so the two cannot drift apart.
    // With the alias "z." the entry "z.URBroj" gives "URBroj"; an entry without the alias is taken
    // as it stands.
    QStringList p;
    for (const QString& s :
         QString::fromLatin1(stupci).split(QStringLiteral(", ")) + stupciTroskovaUpita(alias))
        p << (s.startsWith(alias) ? s.mid(alias.size()) : s);
    return p;
}

// The goods' data an item takes from their choice, at the document's date.
const char* const kRobaStavke =
    "SELECT r.PorezNaDodanuVrijednostID, "
    "(SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
    "r.PorezNaDodanuVrijednostID "
    " AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) AS Porez, "
    "(SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
    " r.UlazniPorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC "
    "LIMIT 1) AS UlazniPorez, ISNULL(r.PlanskaKolicinaZaNarudzbu, 0) AS PlanskaKolicina, "
    "ISNULL(r.VeleprodajnaMarza, 0) AS Marza, CAST(ISNULL(r.AmbalazaIznosPovratneNaknade, 0) "
    "+ ISNULL(r.IznosPosebnogPoreza1, 0) + ISNULL(r.IznosPosebnogPoreza2, 0) + "
    "ISNULL(r.IznosPosebnogPoreza3, 0) AS numeric(19, 4)) AS NaknadaKn, "
    "CAST(ISNULL(r.AmbalazaIznosPovratneNaknadeEUR, 0) + ISNULL(r.IznosPosebnogPoreza1, 0) + "
    "ISNULL(r.IznosPosebnogPoreza2, 0) + ISNULL(r.IznosPosebnogPoreza3, 0) AS numeric(19, 4)) "
    "AS NaknadaEUR, CAST(ISNULL(k.KlasifikatorCijena, 0) AS numeric(19, 4)) AS KlasifikatorCijena, "
    "CAST(ISNULL(k.KlasifikatorUlaznaCijena, 0) AS numeric(19, 4)) AS KlasifikatorUlaznaCijena "
    ", r.PorezNaPotrosnjuID, (SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = "
    "r.PorezNaPotrosnjuID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) AS PorezPotrosnja, "
    "CAST(ISNULL(r.Cijena, 0) AS numeric(19, 4)) AS CijenaKn, "
    "CAST(ISNULL(r.CijenaEuro, 0) AS numeric(19, 4)) AS CijenaEUR "
    "FROM FakturiranjeRoba r LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID "
    "WHERE r.ID = :id";

} // namespace

// Takes the invoice amounts from the dataset's current row. NabavniIznos is not among them,
// because UlazniRacun works it out from the others.
UlazniRacun UlazniRacunIzSloga(const ado::TDataSet& d) {
    auto c = [&d](const char* n) { return d.FieldByName(QLatin1String(n)).AsCurrency(); };
    UlazniRacun r;
    r.URUkupniIznos = c("URUkupniIznos");
    r.URNeoporezivo = c("URNeoporezivo");
    r.UROsnovica0 = c("UROsnovica0");
    r.UROsnovica22 = c("UROsnovica22");
    r.UROsnovica10 = c("UROsnovica10");
    r.UROsnovica23 = c("UROsnovica23");
    r.URPretporez22MSO = c("URPretporez22MSO");
    r.URPretporez22NMSO = c("URPretporez22NMSO");
    r.URPretporez10MSO = c("URPretporez10MSO");
    r.URPretporez10NMSO = c("URPretporez10NMSO");
    r.URPretporez23MSO = c("URPretporez23MSO");
    r.URPretporez23NMSO = c("URPretporez23NMSO");
    return r;
}

// Chooses the set of columns that holds the standard rate by the date alone: 29 February 2012
// still gives the 23 columns, 1 March 2012 and later the 22 ones. The number in a column's name is
// thus not to be read as the rate in force on the date.
QList<IznosStupca> StupciStandardneStope(const UlazniRacun& r, const QDate& datum) {
    if (datum >= QDate(2012, 3, 1))
        return {{QStringLiteral("UROsnovica22"), r.UROsnovica22},
                {QStringLiteral("URPretporez22MSO"), r.URPretporez22MSO},
                {QStringLiteral("URPretporez22NMSO"), r.URPretporez22NMSO}};
    return {{QStringLiteral("UROsnovica23"), r.UROsnovica23},
            {QStringLiteral("URPretporez23MSO"), r.URPretporez23MSO},
            {QStringLiteral("URPretporez23NMSO"), r.URPretporez23NMSO}};
}

// Works on its own copy of the invoice and answers the columns to be written with their amounts;
// the writing is left to the caller. With VAT and item bases the total is spread over those bases,
// with VAT but no bases it goes to the standard rate, and without VAT only the purchase amount and
// the costs are answered.
QList<IznosStupca> RazdiobaUkupnogIznosa(UlazniRacun r, const QList<OsnovicaStope>& osnovice, bool uvjetPDVa,
                                         const QDate& datum,
                                         const std::array<double, kBrojTroskova>& postoTroskova) {
    QList<IznosStupca> upis;
    if (uvjetPDVa && !osnovice.isEmpty()) {
        RazdijeliPoStavkama(r, osnovice);
        // Pairs each column's name with the member that holds its amount. All ten go into the
        // answer, zeros included, so that writing them also replaces what an earlier split left in
        // the record.
        const std::pair<const char*, Currency UlazniRacun::*> stupci[] = {
            {"UROsnovica0", &UlazniRacun::UROsnovica0},
            {"UROsnovica22", &UlazniRacun::UROsnovica22},
            {"UROsnovica10", &UlazniRacun::UROsnovica10},
            {"UROsnovica23", &UlazniRacun::UROsnovica23},
            {"URPretporez22MSO", &UlazniRacun::URPretporez22MSO},
            {"URPretporez10MSO", &UlazniRacun::URPretporez10MSO},
            {"URPretporez23MSO", &UlazniRacun::URPretporez23MSO},
            {"URPretporez22NMSO", &UlazniRacun::URPretporez22NMSO},
            {"URPretporez10NMSO", &UlazniRacun::URPretporez10NMSO},
            {"URPretporez23NMSO", &UlazniRacun::URPretporez23NMSO}};
        for (const auto& [stupac, clan] : stupci)
            upis.append({QLatin1String(stupac), r.*clan});
    } else if (uvjetPDVa) {
        // Here only the three columns of the standard rate are answered, chosen by the same date
        // that the split gets.
        RazdijeliUkupniIznos(r, datum, true);
        upis += StupciStandardneStope(r, datum);
    }
    // Asked only after the split, because the amount is reckoned from r as it then stands.
    upis.append({QStringLiteral("NabavniIznos"), r.NabavniIznos()});
    for (int i = 0; i < kBrojTroskova; ++i) {
        // A cost without a percentage is left out of the answer, so a price or an amount entered
        // for it by hand is not overwritten.
        if (postoTroskova[i] == 0)
            continue;
        const QString p = PrefiksTroska(static_cast<Trosak>(i));
        // The percentage is taken of the purchase amount and rounded to four decimals: 2.5 % of
        // 1000 gives 25. The price and the amount of a header cost get the same value.
        const Currency c = LanacNabavneCijene::ZaokruziNa(4, postoTroskova[i] / 100 *
                                                                 LanacNabavneCijene::Broj(r.NabavniIznos()));
        upis.append({p + QStringLiteral("Cijena"), c});
        upis.append({p + QStringLiteral("Iznos"), c});
    }
    return upis;
}

// Answers the reasons against posting; an empty list lets the note through. The check applies only
// to document kinds that have KnjizenjePrijemniListoviUlazniRacun at 1, and for the others the
// list is empty at once. All conditions are gone through without stopping at the first, so the
// user learns of every missing field in one go.
QList<framework::Odbijanje> PravilaNabavnogDokumenta::ProvjeriKnjizenje(const KnjizenjeZaglavlja& z) const {
    QList<framework::Odbijanje> odbijanja;
    if (framework::Skalar(conn_,
                          "SELECT ISNULL(KnjizenjePrijemniListoviUlazniRacun, 0) FROM FakturiranjeDokumenti "
                          "WHERE ID = :id",
                          {{"id", guidUpita(z.dokumentID)}})
            .toInt() != 1)
        return odbijanja;
    // Each condition carries the name of its field beside the message, so that a refusal can be
    // tied to the field. The messages come out in the order of this table.
    const struct {
        bool ima;
        const char* polje;
        const char* poruka;
    } potrebno[] = {
        {z.imaKnjigu, "URKnjigaID", "Knjiženje nije omogućeno: nije definirana knjiga ulaznih računa!"},
        {z.imaDatum, "URDatum",
         "Knjiženje nije omogućeno - nije upisan datum knjiženja u knjigu ulaznog računa!"},
        {z.imaDatumDokumenta, "URDatumDokumenta",
         "Knjiženje nije omogućeno - nije upisan datum dokumenta ulaznog računa!"},
        {z.imaUkupniIznos, "URUkupniIznos",
         "Knjiženje nije omogućeno - nije upisan ukupan iznos računa u knjigu URA!"}};
    for (const auto& p : potrebno)
        if (!p.ima)
            odbijanja.append({QString::fromUtf8(p.poruka), QLatin1String(p.polje)});
    return odbijanja;
}

// Widens the query by replacing text, so the pattern must match the given query letter for letter,
// blanks included. If it does not, the query comes back unchanged and the marks are missing from
// its result. The new text ends with the same FROM, so the rest of the query stays as it was.
QString PravilaNabavnogDokumenta::UpitVrsta(const QString& upit) {
    // The kind list carries the marks the ribbon's conditions and the print read.
    return QString(upit).replace(
        QStringLiteral(" FROM FakturiranjeDokumenti d "),
        QStringLiteral(
            ", ISNULL(d.InterniPrijemniList, 0) AS InterniPrijemniList, "
            "ISNULL(d.DokumentJeKomisioniPrijemniList, 0) AS KomisioniPrijemniList, "
            "ISNULL(d.NeAzurirajCijenuUProdajnomCjeniku, 0) AS NeAzurirajCijenuUProdajnomCjeniku, "
            "ISNULL(d.NabavaIspisSamoKolicineBezIznosa, 0) AS NabavaIspisSamoKolicineBezIznosa, "
            "ISNULL(d.NabavaIspisSamoNabavneCijene, 0) AS NabavaIspisSamoNabavneCijene, "
            "ISNULL(d.ZaRepromaterijalNeIzracunavajProdajnuCijenu, 0) AS "
            "ZaRepromaterijalNeIzracunavajProdajnuCijenu, ISNULL(d.NabavaNeInicijalizirajDobavljacaURobi, 0) "
            "AS NabavaNeInicijalizirajDobavljacaURobi FROM FakturiranjeDokumenti d "));
}

// Widens the header's query in the same way. The pattern reaches into the join with
// StatusiKnjizenja, so it matches the main FROM and not some other use of the header table. The
// query must keep the alias z, which the added columns and the subquery rely on. The columns are
// added behind the existing ones, whose order does not change.
QString PravilaNabavnogDokumenta::UpitZaglavlja(const QString& upit) {
    return QString(upit).replace(
        QStringLiteral(" FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja"),
        QStringLiteral(", %1, %2, (SELECT u.Naziv FROM FakturiranjeUlazniDokumenti u WHERE u.ID = "
                       "z.UlazniDokumentID) AS UlazniDokumentNaziv FROM FakturiranjeZaglavlja z LEFT "
                       "JOIN StatusiKnjizenja")
            .arg(QLatin1String(kStupciZaglavlja),
                 stupciTroskovaUpita(QStringLiteral("z.")).join(QStringLiteral(", "))));
}

// Books are chosen by the name of their description, 'URA', and not by their own name.
// NeUlaziUPDVObrazac is the mark that UvjetPDVa looks up by ID: a book with 1 there is treated as
// outside VAT.
QString PravilaNabavnogDokumenta::UpitKnjigaURA() {
    return QStringLiteral(
        "SELECT k.ID, k.Naziv, COALESCE(k.NeUlaziUPDVObrazac, 0) AS NeUlaziUPDVObrazac FROM PorezneKnjige k "
        "JOIN "
        "OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv = 'URA' ORDER BY k.Naziv");
}

QString PravilaNabavnogDokumenta::UpitValuta() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Oznaka");
}

// Adds the item's columns and those of its dependent costs. As with the header, the pattern must
// match exactly and the alias must stay s.
QString PravilaNabavnogDokumenta::UpitStavki(const QString& upit) {
    return QString(upit).replace(
        QStringLiteral(" FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r"),
        QStringLiteral(", %1, %2 FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r")
            .arg(QLatin1String(kStupciStavke),
                 stupciTroskovaUpita(QStringLiteral("s.")).join(QStringLiteral(", "))));
}

// The header's own columns that UpitZaglavlja adds. UlazniDokumentNaziv is not among them: it is a
// name fetched by a subquery and not a column of the header's table.
QStringList PravilaNabavnogDokumenta::DodanaPoljaZaglavlja() {
    return poljaUpita(kStupciZaglavlja, QStringLiteral("z."));
}

QStringList PravilaNabavnogDokumenta::DodanaPoljaStavki() {
    return poljaUpita(kStupciStavke, QStringLiteral("s."));
}

// Answers the mass of the goods only when the organisation has PrimkeInicijalizacijaProdajneCijene
// at 1, otherwise 0. In PredloziStavku a mass of 0 means that the weight rule does not apply, so
// goods without a mass are priced in the ordinary way. Both tables are narrowed by ID, so their
// join without a condition gives one row at most.
long double PravilaNabavnogDokumenta::MasaPravila(const QString& ro, const QString& roba) const {
    if (roba.isEmpty())
        return 0;
    return framework::Skalar(conn_,
                             "SELECT CASE WHEN ISNULL(o.PrimkeInicijalizacijaProdajneCijene, 0) = 1 "
                             "THEN ISNULL(r.Masa, 0) ELSE 0 END FROM FakturiranjeRoba r, "
                             "RadneOrganizacije o WHERE r.ID = :roba AND o.ID = :ro",
                             {{"roba", guidUpita(roba)}, {"ro", guidUpita(ro)}})
        .toDouble();
}

// Fetches both marks with one query, as a text: "1/0" means that the unit keeps the return fee but
// has no consumption tax. Anything other than exactly "1" in a part counts as no. An empty unit
// gets the structure's initial values without a query.
SvojstvaJediniceNabave PravilaNabavnogDokumenta::SvojstvaJedinice(const QString& pj) const {
    SvojstvaJediniceNabave j;
    if (pj.isEmpty())
        return j;
    const QString s =
        framework::Skalar(conn_,
                          "SELECT ISNULL(PovratnaNaknada, 0) || '/' || ISNULL(PorezNaPotrosnju, 0) "
                          "FROM FakturiranjePoslovneJedinice WHERE ID = :pj",
                          {{"pj", guidUpita(pj)}})
            .toString();
    j.povratnaNaknada = s.section('/', 0, 0) == QLatin1String("1");
    j.porezNaPotrosnju = s.section('/', 1, 1) == QLatin1String("1");
    return j;
}

bool PravilaNabavnogDokumenta::JeRepromaterijal(const QString& roba) const {
    return framework::Skalar(conn_, "SELECT ISNULL(Repromaterijal, 0) FROM FakturiranjeRoba WHERE ID = :id",
                             {{"id", guidUpita(roba)}})
               .toInt() == 1;
}

bool PravilaNabavnogDokumenta::OsnovnaRobaIliRepromaterijal(const QString& roba) const {
    return framework::Skalar(
               conn_,
               "SELECT CASE WHEN ISNULL(OsnovnaRoba, 0) = 1 OR ISNULL(Repromaterijal, 0) = 1 THEN 1 "
               "ELSE 0 END FROM FakturiranjeRoba WHERE ID = :id",
               {{"id", guidUpita(roba)}})
               .toInt() == 1;
}

// Tells whether the selling fields of an item are locked, and whether that is because the goods
// are raw material in a kind that sets no selling price for it. Without goods nothing is looked
// up.
ProdajnaPoljaStavke PravilaNabavnogDokumenta::ProdajnaPolja(const QString& ro, const QString& pj,
                                                            const QString& roba, const QDate& datum,
                                                            bool bezProdajneZaRepromaterijal) const {
    ProdajnaPoljaStavke p;
    if (roba.isEmpty())
        return p;
    p.repromaterijal = bezProdajneZaRepromaterijal && JeRepromaterijal(roba);
    // The second reason needs three things together: the organisation forbids the change, the unit
    // has stock of the goods in the date's year, and the price list has a current price. Goods
    // without stock or without a price can thus still be given one. Stock is compared with zero
    // for inequality, so a negative one locks too. The cheap setting is tested first, and the
    // stock and price queries run only when it is on.
    p.zakljucano = p.repromaterijal ||
                   (framework::Skalar(conn_,
                                      "SELECT ISNULL(ProizvodnjaNeDozvolitiIzmjenuProdajneCijene, 0) FROM "
                                      "RadneOrganizacije WHERE ID = :ro",
                                      {{"ro", guidUpita(ro)}})
                            .toInt() == 1 &&
                    funkcije::DajStanjeZaliha(conn_, ro, pj, roba, datum.year()) != Currency() &&
                    TrenutnaCijenaUCjeniku(pj, roba, datum).ima);
    return p;
}

// Tells whether the invoice is to be split with VAT. A book marked NeUlaziUPDVObrazac settles it
// with no, whatever the organisation's status; otherwise, and also when no book is chosen, the
// organisation's VAT status on the given date decides.
bool PravilaNabavnogDokumenta::UvjetPDVa(const QString& knjiga, const QString& ro,
                                         const QDateTime& datum) const {
    if (!knjiga.isEmpty() &&
        framework::Skalar(conn_, "SELECT COALESCE(NeUlaziUPDVObrazac, 0) FROM PorezneKnjige WHERE ID = :id",
                          {{"id", guidUpita(knjiga)}})
                .toInt() == 1)
        return false;
    return funkcije::USustavuPDVaNaDan(conn_, ro, datum);
}

// The user's own default book comes first. If the user has no settings row, or no book in it,
// COALESCE goes on to the book with the fixed name, the lowest ID if several bear it. If there is
// none either, the answer is null.
QVariant PravilaNabavnogDokumenta::ZadanaKnjigaURA() const {
    return framework::Skalar(
        conn_,
        "SELECT COALESCE((SELECT f.DefKnjigaURAID FROM FinancijskoPostavke f WHERE f.UserID = :uid "
        "LIMIT 1), (SELECT k.ID FROM PorezneKnjige k WHERE k.Naziv = :naziv ORDER BY k.ID LIMIT 1))",
        {{"naziv", QStringLiteral("Knjiga ulaznih računa")}, {"uid", framework::UidKorisnika(conn_)}});
}

// Fills an item's prices from several sources in turn: the goods' record, the price list, the
// classifier under the weight rule, and the last receipt. The order matters, since later sources
// overwrite earlier ones or fill what is still zero. c is a copy, so the caller's prices stay
// untouched until it takes p.cijene. If the goods are not found, the proposal comes back with
// nothing filled in; a failed price lookup only adds a line to greske.
PrijedlogStavke PravilaNabavnogDokumenta::PredloziStavku(const OdabirRobe& o, CijeneStavke c) const {
    PrijedlogStavke p;
    ado::TADOQuery r(nullptr, QStringLiteral("qRoba"));
    r.SetConnection(&conn_);
    // For each tax the query takes the latest rate that starts on or before the document's date.
    // With rates from 1 January and from 1 March, a document of 15 February gets the January one.
    r.SQL.SetText(QLatin1String(kRobaStavke));
    r.Parameters.ParamByName("datum").SetValue(o.datum);
    r.Parameters.ParamByName("id").SetValue(guidUpita(o.robaID));
    r.Open();
    if (r.IsEmpty())
        return p;
    p.ima = true;
    // Chooses between the Kn and the EUR columns read below. It goes by the document's date and
    // not by today's, so an older document entered later still gets its own currency.
    const bool kune = funkcije::OznakaDomaceValute(conn_, o.datum) == QLatin1String("HRK");
    c.PorezNaDodanuVrijednostPosto = r.FieldByName("Porez").AsFloat();
    // The input rate falls back to the goods' ordinary rate only when it is null. A rate of 0 is a
    // real rate and must stay, which is why null is tested and not zero.
    c.NoviUlazniPDVPosto = r.FieldByName("UlazniPorez").IsNull() ? r.FieldByName("Porez").AsFloat()
                                                                 : r.FieldByName("UlazniPorez").AsFloat();
    // The quantity: a stock-taking count starts from the unit's stock of the date's year, else 1;
    // otherwise, unless exactly 1, the goods' planned order quantity, else 1.
    if (o.inventura) {
        const Currency zaliha = funkcije::DajStanjeZaliha(conn_, o.radnaOrganizacijaID, o.poslovnaJedinicaID,
                                                          o.robaID, o.datum.date().year());
        // The test is for inequality with zero, so a negative stock is proposed as well.
        c.UlaznaKolicina = zaliha != Currency() ? zaliha : Currency::fromInt(1);
    } else if (c.UlaznaKolicina != Currency::fromInt(1)) {
        // A planned quantity of 24 turns an entered 5 into 24; with none planned the 5 becomes 1.
        const double planska = r.FieldByName("PlanskaKolicina").AsFloat();
        c.UlaznaKolicina = planska != 0 ? Currency::fromDouble(planska) : Currency::fromInt(1);
    }
    // The goods' margin; a price-list row below brings its own.
    c.RUCPosto = r.FieldByName("Marza").AsFloat();
    // The return fee of a unit that keeps one: the packaging fee of the date's home currency and the
    // three special taxes.
    if (o.jedinica.povratnaNaknada)
        c.PovratnaNaknadaCijena =
            r.FieldByName(kune ? QStringLiteral("NaknadaKn") : QStringLiteral("NaknadaEUR")).AsCurrency();
    // The goods' current price: the receipt that wrote it gives the supplier price, discount and margin.
    try {
        // If this fails, p.izCjenika keeps its initial state, the message is noted and the
        // proposal goes on with the other sources.
        p.izCjenika = Dohvati_qZadnjeCijeneIzCjenika(o.poslovnaJedinicaID, o.robaID, o.datum.date());
    } catch (const std::exception& e) {
        p.greske << QStringLiteral("Neuspjelo otvaranje qZadnjeCijeneIzCjenika (qStavkeRobaIDChange):\r\n") +
                        QString::fromUtf8(e.what());
    }
    const ZadnjaCijena& izCjenika = p.izCjenika;
    // From here on a zero amount means that there is no price; the tests further down rely on
    // that.
    Currency cjenik = izCjenika.nadjena ? izCjenika.CijenaSPDV : Currency();
    // Without a row in the list the goods are sold at their own price (without VAT, in the date's home
    // currency), as sales offers them; only goods without one are sold at their margin.
    const Currency cijenaRobe =
        izCjenika.nadjena
            ? Currency()
            : r.FieldByName(kune ? QStringLiteral("CijenaKn") : QStringLiteral("CijenaEUR")).AsCurrency();
    // The list's margin replaces the goods' margin set above, even when it is 0, and its discount
    // and margin amount come with it.
    if (izCjenika.nadjena) {
        c.UlazniRabatPosto = izCjenika.UlazniRabatPosto;
        c.RUCPosto = izCjenika.RUCPosto;
        c.RUCCijena = izCjenika.RUCCijena;
        if (izCjenika.UlaznaCijena != Currency()) {
            c.UlaznaCijena = izCjenika.UlaznaCijena;
            c.UlaznaCijenaBezPDVa = izCjenika.UlaznaCijenaBezPDVa;
        } else {
            // Without a supplier price the cost stands in for it, first that of the receipt and
            // then that of the list. With 0, 12.50 and 11.00 the item gets 12.50, and the same
            // 12.50 as its price without VAT if the list has none.
            c.UlaznaCijena = izCjenika.UlaznaNabavnaCijena != Currency() ? izCjenika.UlaznaNabavnaCijena
                                                                         : izCjenika.NabavnaCijena;
            c.UlaznaCijenaBezPDVa =
                izCjenika.UlaznaCijenaBezPDVa != Currency() ? izCjenika.UlaznaCijenaBezPDVa : c.UlaznaCijena;
        }
    }
    // Under the weight rule the classifier's prices: its selling price with VAT for each mass unit,
    // and, without a price-list row, its supplier price.
    if (o.masa != 0) {
        // This replaces the list's price even when a row was found: a classifier price of 3.20 and
        // a mass of 1.5 give 4.80. A classifier without a price gives 0, and then the price from
        // the goods' record has its turn below, if the list had no row.
        cjenik = LanacNabavneCijene::ZaokruziNa(
            2, LanacNabavneCijene::Broj(r.FieldByName("KlasifikatorCijena").AsCurrency()) * o.masa);
        if (!izCjenika.nadjena)
            c.UlaznaCijena = r.FieldByName("KlasifikatorUlaznaCijena").AsCurrency();
    }
    // Without a purchase price from the list, the last receipt of the goods in this unit and kind.
    if (c.UlaznaCijena == Currency()) {
        try {
            p.izStavki = Dohvati_qZadnjeCijeneIzStavki(o.poslovnaJedinicaID, o.dokumentID, o.robaID,
                                                       o.datum.date(), o.stavkaID);
        } catch (const std::exception& e) {
            // The item is filled on without the last receipt.
            p.greske << QStringLiteral("Neuspjelo Dohvati_qZadnjeCijeneIzStavki:\r\n") +
                            QString::fromUtf8(e.what());
        }
        if (p.izStavki.nadjena) {
            // The price, the discount and the price without VAT are taken together, so that they
            // come from one and the same receipt. The margin is not touched.
            c.UlaznaCijena = p.izStavki.UlaznaCijena;
            c.UlazniRabatPosto = p.izStavki.UlazniRabatPosto;
            c.UlaznaCijenaBezPDVa = p.izStavki.UlaznaCijenaBezPDVa;
        }
    }
    // When the conditions exclude a selling price, none of the steps below that enter one or
    // restore the margin is taken.
    const bool prodajna = !o.uvjeti.bezProdajneCijene;
    if (cjenik != Currency() && prodajna)
        c.ProdajnaCijenaSPDVom = cjenik;
    p.porezNaDodanuVrijednostID = r.FieldByName("PorezNaDodanuVrijednostID").Value();
    // A consumption-tax unit takes the goods' consumption tax valid on the date.
    if (o.jedinica.porezNaPotrosnju) {
        // Only units with this tax take it over; for the others the proposal keeps its initial ID
        // and the item's percentage stays as it was handed in.
        p.porezNaPotrosnjuID = r.FieldByName("PorezNaPotrosnjuID").Value();
        c.PorezNaPotrosnjuPosto = r.FieldByName("PorezPotrosnja").AsFloat();
    }
    // The chain works on c itself, so its results are read from c afterwards. c must therefore be
    // filled completely before this line.
    LanacNabavneCijene lanac(c, o.uvjeti);
    // Kept before the chain runs, because the chain may change RUCPosto; it is put back below when
    // there is no cost to reckon a margin from.
    const long double marza = c.RUCPosto;
    lanac.Preracunaj();
    // Comes after Preracunaj, so that a known selling price has the last word over one reckoned
    // from the margin. The price in cjenik includes VAT and the goods' own price does not, so each
    // is entered at its own link. If both are zero, the result of Preracunaj stands.
    if (cjenik != Currency() && prodajna)
        lanac.Upisi(Karika::ProdajnaCijenaSPDVom, cjenik);
    else if (cijenaRobe != Currency() && prodajna)
        lanac.Upisi(Karika::ProdajnaCijenaBezPDVa, cijenaRobe);
    // Without a cost yet the goods' margin waits for the price: the item is then sold at it.
    if (c.UlaznaNabavnaCijena == Currency() && prodajna)
        c.RUCPosto = marza;
    p.cijene = c;
    return p;
}

// Looks up the last prices for an item already entered and changes nothing in it. Each lookup has
// its own try, so a failed price list does not keep the last receipt from being asked for; the
// messages are gathered in greske for the caller.
ZadnjeCijeneStavke PravilaNabavnogDokumenta::ZadnjeCijene(const QString& pj, const QString& dokumentID,
                                                          const QString& roba, const QDate& datum,
                                                          const QString& stavkaID) const {
    ZadnjeCijeneStavke z;
    try {
        z.izCjenika = Dohvati_qZadnjeCijeneIzCjenika(pj, roba, datum);
    } catch (const std::exception& e) {
        z.greske << QStringLiteral("Neuspjelo otvaranje qZadnjeCijeneIzCjenika (qStavkeAfterScroll):\r\n") +
                        QString::fromUtf8(e.what());
    }
    const ZadnjaCijena& c = z.izCjenika;
    // Uses the same order as PredloziStavku: the supplier price, then the cost of the receipt,
    // then the cost of the list. The value only decides whether the last receipt is needed and is
    // not answered itself.
    const Currency nabavna = !c.nadjena                            ? Currency()
                             : c.UlaznaCijena != Currency()        ? c.UlaznaCijena
                             : c.UlaznaNabavnaCijena != Currency() ? c.UlaznaNabavnaCijena
                                                                   : c.NabavnaCijena;
    // A purchase price from the list is enough, and the second query is spared.
    if (nabavna != Currency())
        return z;
    try {
        z.izStavki = Dohvati_qZadnjeCijeneIzStavki(pj, dokumentID, roba, datum, stavkaID);
    } catch (const std::exception& e) {
        z.greske << QStringLiteral("Neuspjelo Dohvati_qZadnjeCijeneIzStavki:\r\n") +
                        QString::fromUtf8(e.what());
    }
    return z;
}

// Sets the fields of an item's row that follow from others, just before the save. It reads the
// incoming quantity and cost from the row, so these must be final by then.
void PravilaNabavnogDokumenta::PripremiStavku(ado::TDataSet& d, bool povratDobavljacu, bool ulazni) const {
    d.FieldByName("RobaNaziv").SetValue(NazivRobe(d.FieldByName("RobaID").AsString()));
    // Cleared in every case, so that a row saved earlier under other conditions does not keep old
    // outgoing values; the return to the supplier then fills three of them again.
    for (const char* f :
         {"IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos", "UlazniIznos", "IzlaznaKolicina"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    // A return is entered in the incoming fields, and the same quantity, cost and cost amount are
    // copied to the outgoing ones. An entry of 5 pieces at 10 thus goes out as 5 at 10.
    if (povratDobavljacu) {
        d.FieldByName("IzlaznaKolicina").SetValue(d.FieldByName("UlaznaKolicina").Value());
        d.FieldByName("IzlaznaNabavnaCijena").SetValue(d.FieldByName("UlaznaNabavnaCijena").Value());
        d.FieldByName("IzlaznaNabavnaCijenaIznos")
            .SetValue(d.FieldByName("UlaznaNabavnaCijenaIznos").Value());
    }
    // For other documents the field keeps the value it has.
    if (ulazni)
        d.FieldByName("StanjeNabavno").SetValue(d.FieldByName("UlaznaKolicina").Value());
}

// Works out the header fields that follow from the one the user has just changed, whose name is in
// polje. The order of the branches matters: UROsnovica0 has to be caught before the test for names
// that begin with UROsnovica, as it has no input tax columns. Any name not tested for reaches the
// last branch, which reckons the total from the foreign amount and its rate.
void PravilaNabavnogDokumenta::UpisiPromjenuUlaznogRacuna(ado::TDataSet& z, const QString& polje,
                                                          const QString& ro) const {
    auto f = [&z](const char* n) -> ado::TField& { return z.FieldByName(QLatin1String(n)); };
    // A lambda and not a value, because the answer costs queries and only some of the branches
    // need it.
    const auto uvjetPDVa = [&] { return UvjetPDVa(f("URKnjigaID").AsString(), ro, f("Datum").AsDateTime()); };
    if (polje == QLatin1String("URNeoporezivo") || polje == QLatin1String("UROsnovica0")) {
        // A note with lines keeps the bases its lines give.
        if (uvjetPDVa() && (z.State() == ado::dsInsert || OsnoviceStavaka(f("ID").AsString()).isEmpty())) {
            // Only the total, the untaxed amount and the zero-rate base are handed over. The old
            // standard-rate base and tax are left out on purpose, since the split is to work them
            // out anew, and only those columns are written back.
            UlazniRacun r;
            r.URUkupniIznos = f("URUkupniIznos").AsCurrency();
            r.URNeoporezivo = f("URNeoporezivo").AsCurrency();
            r.UROsnovica0 = f("UROsnovica0").AsCurrency();
            RazdijeliUkupniIznos(r, f("Datum").AsDate(), true);
            for (const IznosStupca& u : StupciStandardneStope(r, f("Datum").AsDate()))
                z.FieldByName(u.stupac).SetAsCurrency(u.iznos);
        }
    } else if (polje.startsWith(QLatin1String("UROsnovica"))) {
        if (uvjetPDVa()) {
            // Cuts off the ten letters of "UROsnovica", so "UROsnovica22" leaves "22" and leads to
            // URPretporez22MSO and URPretporez22NMSO.
            const QString x = polje.mid(10);
            z.FieldByName(QStringLiteral("URPretporez") + x + QStringLiteral("MSO"))
                .SetAsCurrency(PretporezOsnovice(z.FieldByName(polje).AsCurrency(), x));
            // The whole tax goes to the MSO column and the NMSO one is set to zero, so a division
            // between the two made earlier is lost when the base changes.
            z.FieldByName(QStringLiteral("URPretporez") + x + QStringLiteral("NMSO")).SetAsCurrency({});
        }
    } else if (polje == QLatin1String("URDatumDokumenta")) {
        // The due date is 15 days after the document's date, at midnight: 20 March gives 4 April.
        // It replaces a due date already entered, whereas clearing the document's date leaves the
        // due date alone.
        if (!f("URDatumDokumenta").IsNull())
            f("URValuta").SetValue(QDateTime(f("URDatumDokumenta").AsDate().addDays(15), QTime(0, 0)));
    } else if (polje == QLatin1String("URUkupniIznosValutaID")) {
        // The rate is that of the header's own date, not of the invoice's. Only the rate is
        // written here; URUkupniIznos is left as it is.
        f("URUkupniIznosTecaj")
            .SetValue(TecajValuteNaDan(conn_, f("URUkupniIznosValutaID").AsString(), f("Datum").AsDate()));
    } else {
        f("URUkupniIznos")
            .SetAsCurrency(IznosPoTecaju(f("URUkupniIznosUStranojValuti").AsCurrency(),
                                         f("URUkupniIznosTecaj").AsFloat()));
    }
}

// Fills gaps only. If the document's date is missing and the booking date is known, the first is
// taken from the second, and the due date is set 15 days later unless there is one already. When
// the document's date is present, nothing changes, not even an empty due date.
void PravilaNabavnogDokumenta::UpisiDatumeRacuna(ado::TDataSet& z) {
    if (!z.FieldByName("URDatumDokumenta").IsNull() || z.FieldByName("URDatum").IsNull())
        return;
    z.FieldByName("URDatumDokumenta").SetValue(z.FieldByName("URDatum").Value());
    if (z.FieldByName("URValuta").IsNull())
        z.FieldByName("URValuta")
            .SetValue(QDateTime(z.FieldByName("URDatum").AsDate().addDays(15), QTime(0, 0)));
}

// Links the dataset with the cost rule: it reads the three values of one cost, lets
// UpisiTrosakZaglavlja bring them in line with each other and with NabavniIznos, and writes all
// three back. pt says which of them the user has changed.
void PravilaNabavnogDokumenta::UpisiTrosakZaglavljaUSlog(ado::TDataSet& d, Trosak t, PoljeTroska pt) {
    const QString p = PrefiksTroska(t);
    ZavisniTrosak z{d.FieldByName(p + QStringLiteral("Posto")).AsFloat(),
                    d.FieldByName(p + QStringLiteral("Cijena")).AsCurrency(),
                    d.FieldByName(p + QStringLiteral("Iznos")).AsCurrency()};
    // The changed value is read from the record, so it must already be there when this is called.
    const long double v = pt == PoljeTroska::Posto    ? static_cast<long double>(z.posto)
                          : pt == PoljeTroska::Cijena ? LanacNabavneCijene::Broj(z.cijena)
                                                      : LanacNabavneCijene::Broj(z.iznos);
    UpisiTrosakZaglavlja(z, t, pt, v, d.FieldByName("NabavniIznos").AsCurrency());
    d.FieldByName(p + QStringLiteral("Posto")).SetAsFloat(static_cast<double>(z.posto));
    d.FieldByName(p + QStringLiteral("Cijena")).SetAsCurrency(z.cijena);
    d.FieldByName(p + QStringLiteral("Iznos")).SetAsCurrency(z.iznos);
}

QString PravilaNabavnogDokumenta::NazivRobe(const QString& roba) const {
    return framework::Skalar(conn_, "SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id",
                             {{"id", guidUpita(roba)}})
        .toString();
}

QString PravilaNabavnogDokumenta::NazivPartnera(const QString& partner) const {
    return framework::Skalar(conn_, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :id",
                             {{"id", guidUpita(partner)}})
        .toString();
}

// Fetches the supplier of the goods with his name and the consignment mark. The LEFT JOIN keeps
// goods that have no supplier, so an empty answer means that the goods themselves were not found.
DobavljacRobe PravilaNabavnogDokumenta::Dobavljac(const QString& roba) const {
    ado::TADOQuery r(nullptr, QStringLiteral("qRobaDobavljac"));
    r.SetConnection(&conn_);
    r.SQL.SetText(
        QStringLiteral("SELECT r.DobavljacID, p.Naziv1 AS Dobavljac, ISNULL(r.KomisionaRoba, 0) AS "
                       "KomisionaRoba FROM FakturiranjeRoba r LEFT JOIN PoslovniPartneri p ON p.ID = "
                       "r.DobavljacID WHERE r.ID = :id"));
    r.Parameters.ParamByName("id").SetValue(guidUpita(roba), ado::ftGuid);
    r.Open();
    if (r.IsEmpty())
        return {};
    // The leading true says that the goods exist, not that they have a supplier; for that the
    // caller has to look at the ID.
    return {true, r.FieldByName("DobavljacID").AsString(), r.FieldByName("Dobavljac").AsString(),
            r.FieldByName("KomisionaRoba").AsInteger() == 1};
}

// The join leaves out goods without a classifier, while ISNULL turns a classifier's missing
// discount into 0.
double PravilaNabavnogDokumenta::RabatKlasifikatora(const QString& roba) const {
    return framework::Skalar(conn_,
                             "SELECT ISNULL(k.KlasifikatorRabat, 0) FROM FakturiranjeRoba r JOIN "
                             "FakturiranjeKlasifikatori k "
                             "ON k.ID = r.KlasifikatorID WHERE r.ID = :id",
                             {{"id", guidUpita(roba)}})
        .toDouble();
}

// Reads the drying and shrinkage percentages of the goods together with their unit of measure. The
// LEFT JOIN keeps goods without a unit, and missing percentages come as 0, so an empty answer
// means that the goods were not found.
ZitoRobe PravilaNabavnogDokumenta::Zito(const QString& roba) const {
    ado::TADOQuery r(nullptr, QStringLiteral("qRobaZito"));
    r.SetConnection(&conn_);
    r.SQL.SetText(QStringLiteral("SELECT ISNULL(r.PostotakOsusenogZita, 0) AS PostotakOsusenogZita, "
                                 "ISNULL(r.UlazniKaloSusenjaZitaPosto, 0) "
                                 "AS UlazniKalo, ISNULL(r.IzlazniKaloSusenjaZitaPosto, 0) AS IzlazniKalo, "
                                 "ISNULL(r.KaloKodPovrata, 0) AS "
                                 "KaloKodPovrata, jm.Oznaka AS JedinicaMjere FROM FakturiranjeRoba r LEFT "
                                 "JOIN FakturiranjeJediniceMjere jm "
                                 "ON jm.ID = r.JedinicaMjereID WHERE r.ID = :id"));
    r.Parameters.ParamByName("id").SetValue(guidUpita(roba), ado::ftGuid);
    r.Open();
    if (r.IsEmpty())
        return {};
    return {true,
            {r.FieldByName("PostotakOsusenogZita").AsFloat(), r.FieldByName("UlazniKalo").AsFloat(),
             r.FieldByName("IzlazniKalo").AsFloat()},
            r.FieldByName("KaloKodPovrata").AsFloat(),
            r.FieldByName("JedinicaMjere").AsString()};
}

// Builds the old side of a price change record. The values come either all from the last receipt
// or all from the current price, never mixed, so that cost, price and margin belong together.
PravilaNabavnogDokumenta::ZapisnikPromjene PravilaNabavnogDokumenta::ZapisnikIz(long double kolicina,
                                                                                const ZadnjaCijena& zadnja,
                                                                                const TrenutnaCijena& stara) {
    ZapisnikPromjene z;
    z.kolicina = kolicina;
    // A receipt found without a selling price with VAT is no use as the old price, so the current
    // price takes its place then too.
    if (zadnja.nadjena && zadnja.ProdajnaCijenaSPDVom != Currency()) {
        z.staraNabavnaCijena = zadnja.UlaznaNabavnaCijena;
        z.staraCijenaBezPDVa = zadnja.ProdajnaCijenaBezPDVa;
        z.staraCijenaSPDVom = zadnja.ProdajnaCijenaSPDVom;
        z.stariRUCPosto = zadnja.RUCPosto;
        z.staraRUCCijena = zadnja.RUCCijena;
    } else {
        z.staraNabavnaCijena = stara.NabavnaCijena;
        z.staraCijenaBezPDVa = stara.Cijena;
        z.staraCijenaSPDVom = stara.CijenaSPDV;
        z.staraRUCCijena = stara.RUC;
        // The margin as a percentage of the cost, unrounded as the record keeps it.
        const auto b = LanacNabavneCijene::Broj;
        // A margin of 2.50 on a cost of 10.00 gives 25. With a cost of zero there is nothing to
        // divide by, and the percentage keeps its initial value.
        if (z.staraNabavnaCijena != Currency())
            z.stariRUCPosto = b(z.staraRUCCijena) * 100 / b(z.staraNabavnaCijena);
    }
    return z;
}

} // namespace goods::nabava
