/*
 * Prices, saves and deletes the items of a receipt in the register and reads the goods and stock
 * offered for them. ParametriRobeRacuna gives the partner, unit, entity and date of the header to
 * the stock, price and after-save steps. A new item goes through PostaviRobuStavke, then
 * UpisiStavkuEvidencije, which gives it its key, and then NakonUpisaStavkeEvidencije, which works
 * under that key. The Zabrana functions only answer with a refusal text and the writing functions
 * don't repeat their checks, so the caller asks them first. Row versions read before an edit make
 * a save or a delete throw when the row has changed since.
 */
#include "pos/registar/StavkeEvidencije.h"

#include "funkcije/Cijene.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/NabavnaCijena.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/UvjetiRobe.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZapisniciCijena.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/Transakcija.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QVariant>

namespace pos::registar {

namespace {

using DugiBroj = long double;

// A value shown with n decimals and read back.
double zaokruzeno(int n, DugiBroj x) {
    return static_cast<double>(shell::ZaokruziNa(n, x));
}

// An unusable key is bound as NULL. In a condition it then matches nothing, so a delete with it
// removes no row; in a written column it stands for "none".
QVariant kljucStavke(const QString& id) {
    return funkcije::KljucLiteral(id).isEmpty() ? QVariant() : QVariant(QString(id).remove('{').remove('}'));
}

// A blank text is stored as NULL and not as an empty string; any other loses the spaces around it.
QVariant tekstStavke(const QString& t) {
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

// `postoji` tells a header that was not found from one whose fields are empty.
struct ZaglavljeStavki {
    bool postoji = false;
    QString PoslovnaJedinicaID, BlagajnaID, ZKI, GeneriraniDokumentID;
    QDate Datum;
};

ZaglavljeStavki procitajZaglavlje(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    ZaglavljeStavki z;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A missing protective code is read as an empty text, so one test on ZKI covers both NULL and
    // blank.
    q.SQL.SetText(QStringLiteral(
        "SELECT PoslovnaJedinicaID, POSBlagajnaBlagajnaID, CAST(Datum AS date) AS Dan, "
        "COALESCE(FisZastitniKodIzdavatelja, '') AS ZKI, GeneriranFakturiranjeZaglavljaID FROM "
        "POSBlagajnaZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucStavke(ZaglavljeID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return z;
    z.postoji = true;
    z.PoslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
    z.BlagajnaID = q.FieldByName("POSBlagajnaBlagajnaID").AsString();
    z.Datum = q.FieldByName("Dan").AsDateTime().date();
    z.ZKI = q.FieldByName("ZKI").AsString().trimmed();
    z.GeneriraniDokumentID = q.FieldByName("GeneriranFakturiranjeZaglavljaID").AsString();
    return z;
}

// These locks hold for changes of items and for deleting the receipt alike. Any code that is not
// blank locks the receipt, whatever it says, and then the till's day is not even asked about.
QString zabranaZaglavlja(ado::TADOConnection& conn, const ZaglavljeStavki& z) {
    if (!z.ZKI.isEmpty())
        return QString::fromUtf8(kRacunSaZastitnimKodom);
    if (funkcije::POSBlagajnaZakljucena(conn, z.PoslovnaJedinicaID, z.BlagajnaID, z.Datum))
        return QString::fromUtf8("Blagajna je za taj datum zaključena.");
    return {};
}

// `uvjet` is a column name put straight into the SQL, so it must stay a fixed text from the code
// ("ID" for one item, "ZaglavljeID" for the whole receipt); the value itself goes as a parameter.
// There is no transaction in here: the callers open it, so that the three deletes stand or fall
// together.
void obrisiStavke(ado::TADOConnection& conn, const QString& uvjet, const QVariant& id) {
    // The serial numbers and attributes go first, because their rows are found through the items;
    // once those were deleted, the inner select would find nothing and the rows would be left
    // behind.
    for (const char* tablica : {"POSBlagajnaStavkeSerijskiBrojevi", "POSBlagajnaStavkeAtributi"}) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tablica) +
                      QStringLiteral(" WHERE StavkaID IN (SELECT ID FROM POSBlagajnaStavke WHERE ") + uvjet +
                      QStringLiteral(" = :id)"));
        q.Parameters.ParamByName("id").SetValue(id, ado::ftGuid);
        q.ExecSQL();
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("DELETE FROM POSBlagajnaStavke WHERE ") + uvjet + QStringLiteral(" = :id"));
    q.Parameters.ParamByName("id").SetValue(id, ado::ftGuid);
    q.ExecSQL();
}

} // namespace

// The owner's right is tested before the database is read, and only its text depends on the kind
// of change. The receipt's own state is judged afterwards and gives the same text for adding,
// changing and deleting.
QString ZabranaPromjeneStavki(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              PromjenaEvidencije promjena) {
    if (!vlasnikBaze)
        return QString::fromUtf8(promjena == PromjenaEvidencije::Dodavanje
                                     ? "Nije dozvoljeno dodavanje podataka."
                                 : promjena == PromjenaEvidencije::Izmjena ? kNijeDozvoljenaIzmjena
                                                                           : kNijeDozvoljenoBrisanje);
    const ZaglavljeStavki z = procitajZaglavlje(conn, ZaglavljeID);
    if (!z.postoji)
        return QStringLiteral("Nije izabran račun.");
    return zabranaZaglavlja(conn, z);
}

// For an unknown receipt the date stays invalid, which ProcitajStanjeRobe takes as the sign that
// there is no header.
RobaParametriEvidencije ParametriRobeRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    RobaParametriEvidencije p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT PoslovniPartnerID, PoslovnaJedinicaID, RadnaOrganizacijaID, CAST(Datum AS "
                       "date) AS Dan FROM POSBlagajnaZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucStavke(ZaglavljeID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return p;
    p.RobaParametriPoslovniPartnerID = q.FieldByName("PoslovniPartnerID").AsString();
    p.RobaParametriPoslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
    p.RobaParametriRadnaOrganizacijaID = q.FieldByName("RadnaOrganizacijaID").AsString();
    p.RobaParametriDatum = q.FieldByName("Dan").AsDateTime().date();
    return p;
}

namespace {

// The stock of the goods in the entity for the year (and the previous one when the entity
// counts it), over every unit or over `jedinica`.
QString stanjeRobe(const QString& roba, const QString& jedinica) {
    // The arguments are parameter names and not values: ":roba" and ":pj" give a condition on both
    // goods and unit, an empty `jedinica` leaves the unit out. The sum has no grouping, so it
    // gives one row even without stock, and COALESCE makes that 0. For a receipt of 2025 the rows
    // of 2025 count, and those of 2024 only if the entity has the setting on.
    return QStringLiteral("(SELECT ROUND(COALESCE(SUM(st.Stanje), 0), 4) FROM FakturiranjeStanje st WHERE "
                          "st.RobaID = %1 AND st.RadnaOrganizacijaID = :ro %2 AND (st.Godina = :godina OR "
                          "(st.Godina = :godina - 1 AND EXISTS (SELECT 1 FROM RadneOrganizacije o WHERE o.ID "
                          "= :ro AND COALESCE(o.RobnoStanjeIZaPrethodnuGodinu, 0) <> 0))))")
        .arg(roba,
             jedinica.isEmpty() ? QString() : QStringLiteral("AND st.PoslovnaJedinicaID = ") + jedinica);
}

} // namespace

// The FILTER clause takes the receipt's unit out of the same pass that sums the whole entity, so
// the stock table isn't searched again for each goods item. Goods without stock rows stay in the
// list with 0 through the left join. Sorting by ID after the name keeps the order steady among
// goods of the same name.
QString SqlPopisaRobeEvidencije() {
    // The stock of every goods item in one grouped pass over the entity's rows of the year.
    return QStringLiteral(
        "SELECT r.ID, r.Naziv, r.Naziv2, r.Naziv3, r.Oznaka, r.KataloskaOznaka, r.BarCode, kl.Naziv AS "
        "Klasifikator, COALESCE(r.Usluga, 0) AS Usluga, r.Slika, jm.Oznaka AS JedinicaMjere, "
        "COALESCE(z.Stanje, 0) AS Stanje, COALESCE(z.Veleprodaja, 0) AS Veleprodaja FROM FakturiranjeRoba r "
        "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID LEFT JOIN "
        "FakturiranjeJediniceMjere "
        "jm ON jm.ID = r.JedinicaMjereID LEFT JOIN (SELECT st.RobaID, ROUND(SUM(st.Stanje), 4) AS Stanje, "
        "ROUND(COALESCE(SUM(st.Stanje) FILTER (WHERE st.PoslovnaJedinicaID = :pj), 0), 4) AS Veleprodaja "
        "FROM "
        "FakturiranjeStanje st WHERE st.RadnaOrganizacijaID = :ro AND (st.Godina = :godina OR (st.Godina = "
        ":godina - 1 AND EXISTS (SELECT 1 FROM RadneOrganizacije o WHERE o.ID = :ro AND "
        "COALESCE(o.RobnoStanjeIZaPrethodnuGodinu, 0) <> 0))) GROUP BY st.RobaID) z ON z.RobaID = r.ID WHERE "
        "COALESCE(r.PrikazUProdaji, 0) = 0 AND COALESCE(r.StatusAktivnosti, 0) = 0 ORDER BY r.Naziv, r.ID");
}

// The parameters must come from a receipt that was found: the year of an invalid date is 0, and
// the list would then be asked for the stock of year 0.
void OtvoriPopisRobeEvidencije(ado::TADOQuery& q, const RobaParametriEvidencije& p) {
    q.Close();
    q.SQL.SetText(SqlPopisaRobeEvidencije());
    q.Parameters.ParamByName("ro").SetValue(kljucStavke(p.RobaParametriRadnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucStavke(p.RobaParametriPoslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("godina").SetValue(p.RobaParametriDatum.year());
    q.Open();
}

// Gives zeros and an empty list when there are no goods or no header. The year is that of the
// receipt and not the current one, so an old receipt shows the stock of its own year.
StanjeRobeEvidencije ProcitajStanjeRobe(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                        const QString& RobaID) {
    StanjeRobeEvidencije st;
    const RobaParametriEvidencije p = ParametriRobeRacuna(conn, ZaglavljeID);
    if (RobaID.isEmpty() || !p.RobaParametriDatum.isValid())
        return st;
    // Binds what both queries share; `pj` stands only in the first one and is set there
    // separately.
    const auto postavi = [&](ado::TADOQuery& q) {
        q.Parameters.ParamByName("ro").SetValue(kljucStavke(p.RobaParametriRadnaOrganizacijaID), ado::ftGuid);
        q.Parameters.ParamByName("godina").SetValue(p.RobaParametriDatum.year());
        q.Parameters.ParamByName("roba").SetValue(kljucStavke(RobaID), ado::ftGuid);
    };
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("SELECT ") + stanjeRobe(QStringLiteral(":roba"), QString()) +
                      QStringLiteral(" AS Stanje, ") +
                      stanjeRobe(QStringLiteral(":roba"), QStringLiteral(":pj")) +
                      QStringLiteral(" AS Veleprodaja"));
        postavi(q);
        q.Parameters.ParamByName("pj").SetValue(kljucStavke(p.RobaParametriPoslovnaJedinicaID), ado::ftGuid);
        q.Open();
        st.Stanje = q.FieldByName("Stanje").AsFloat();
        st.Veleprodaja = q.FieldByName("Veleprodaja").AsFloat();
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The strict join leaves out stock rows without a unit, so the list can add up to less than
    // the total read above. Grouping by the key as well keeps two units of the same name apart.
    q.SQL.SetText(QStringLiteral(
        "SELECT pj.Naziv, ROUND(COALESCE(SUM(st.Stanje), 0), 4) AS Stanje FROM FakturiranjeStanje st JOIN "
        "FakturiranjePoslovneJedinice pj ON pj.ID = st.PoslovnaJedinicaID WHERE st.RobaID = :roba AND "
        "st.RadnaOrganizacijaID = :ro AND (st.Godina = :godina OR (st.Godina = :godina - 1 AND EXISTS "
        "(SELECT 1 "
        "FROM RadneOrganizacije o WHERE o.ID = :ro AND COALESCE(o.RobnoStanjeIZaPrethodnuGodinu, 0) <> 0))) "
        "GROUP BY pj.ID, pj.Naziv ORDER BY pj.Naziv"));
    postavi(q);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        st.poJedinicama.emplace_back(q.FieldByName("Naziv").AsString(), q.FieldByName("Stanje").AsFloat());
    return st;
}

// No value means that nothing has to be asked. Only a new item is checked (its ID is still empty):
// a saved one may already be counted in the stock.
std::optional<QString> UpozorenjeNaMinusEvidencije(ado::TADOConnection& conn, const StavkaEvidencije& s,
                                                   bool RobnoNeUpozoriNaMinus) {
    if (RobnoNeUpozoriNaMinus || !s.ID.isEmpty() || s.RobaID.isEmpty())
        return std::nullopt;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The goods and the header have no link of their own here; each is picked by its key, so the
    // result is one row, or none when either is missing.
    q.SQL.SetText(QStringLiteral(
        "SELECT r.Naziv, r.Oznaka, r.KataloskaOznaka, COALESCE(r.Usluga, 0) AS Usluga, jm.Oznaka AS JM, "
        "COALESCE(d.Izlazni, 0) AS Izlazni FROM FakturiranjeRoba r LEFT JOIN FakturiranjeJediniceMjere jm ON "
        "jm.ID = r.JedinicaMjereID, POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID WHERE r.ID = :roba AND z.ID = :zag"));
    q.Parameters.ParamByName("roba").SetValue(kljucStavke(s.RobaID), ado::ftGuid);
    q.Parameters.ParamByName("zag").SetValue(kljucStavke(s.ZaglavljeID), ado::ftGuid);
    q.Open();
    // Only goods that leave the stock can bring it below zero: the document kind must be outgoing
    // and the goods must not be a service.
    if (q.IsEmpty() || q.FieldByName("Izlazni").AsInteger() != 1 || q.FieldByName("Usluga").AsInteger() != 0)
        return std::nullopt;
    // The total over all units is compared, so a shortage in the receipt's own unit gives no
    // warning while the entity as a whole has enough.
    const double stanje = ProcitajStanjeRobe(conn, s.ZaglavljeID, s.RobaID).Stanje;
    const double razlika = stanje - s.c.Q;
    // Reaching exactly zero is allowed: stock 5 and quantity 5 pass, quantity 7 warns with "-2".
    if (!(razlika < 0))
        return std::nullopt;
    // Fifteen significant digits hide the binary remainder of the subtraction: 0.1 - 0.3 is shown
    // as "-0,2" and not as -0,19999999999999998.
    const auto broj = [](double v) { return QString::number(v, 'g', 15).replace('.', ','); };
    const QString jm = q.FieldByName("JM").AsString();
    return QString::fromUtf8("Molimo Vas da provjerite da li artikal-roba:\r\n\r\n") +
           q.FieldByName("Naziv").AsString() + " - Oznaka: " + q.FieldByName("Oznaka").AsString() +
           " - Kat.oznaka: " + q.FieldByName("KataloskaOznaka").AsString() + "\r\n\r\n" +
           "odlazi u minus: " + broj(razlika) + " " + jm + "\r\n\r\n" +
           "Ukupno stanje zaliha na svim poslovnim jedinicama: " + broj(stanje) + " " + jm;
}

// Works from the item's present amounts, so it follows each recalculation; the purchase price is
// the one last loaded by UcitajCjenikStavke or PostaviRobuStavke.
double RUCProdajniStavke(const StavkaEvidencije& s) {
    return RUCProdajni(s.c, s.NabavnaCijenaIzProdajnogCjenika);
}

namespace {

// The goods' conditions with the receipt's partner, unit, entity and date; both price-list
// units are the receipt's unit.
funkcije::ParametriRobe parametriUvjeta(ado::TADOConnection& conn, const RobaParametriEvidencije& par) {
    funkcije::ParametriRobe p;
    p.poslovniPartnerID = par.RobaParametriPoslovniPartnerID;
    p.datum = par.RobaParametriDatum;
    p.radnaOrganizacijaID = par.RobaParametriRadnaOrganizacijaID;
    p.poslovnaJedinicaID = p.prodajniCjenikPoslovnaJedinicaID = p.ugovorCjenikPoslovnaJedinicaID =
        par.RobaParametriPoslovnaJedinicaID;
    // The home currency is taken for the receipt's day, so an older receipt is priced in the
    // currency of its time.
    p.valutaID = funkcije::IDDomaceValute(conn, QDateTime(par.RobaParametriDatum, QTime(0, 0)));
    return p;
}

} // namespace

// Refreshes only the two price-list values and leaves the item's own amounts alone. They are
// cleared first, so that an item without goods doesn't keep the values of the goods chosen before.
void UcitajCjenikStavke(ado::TADOConnection& conn, StavkaEvidencije& s) {
    s.CijenaIzProdajnogCjenika = s.NabavnaCijenaIzProdajnogCjenika = 0;
    if (s.RobaID.isEmpty())
        return;
    const funkcije::UvjetiRobe u = funkcije::UcitajUvjeteRobe(
        conn, parametriUvjeta(conn, ParametriRobeRacuna(conn, s.ZaglavljeID)), s.RobaID);
    s.CijenaIzProdajnogCjenika = u.cijenaIzProdajnogCjenika.value_or(0);
    s.NabavnaCijenaIzProdajnogCjenika = u.nabavnaCijenaIzProdajnogCjenika;
}

// Builds the prices in a fresh `c` and hands it to the item at the end of either path, so a new
// choice of goods also resets the quantity to 1 and drops a typed price or rebate.
void PostaviRobuStavke(ado::TADOConnection& conn, StavkaEvidencije& s, bool uSustavuPDV) {
    const RobaParametriEvidencije par = ParametriRobeRacuna(conn, s.ZaglavljeID);
    CijeneStavkeEvidencije c;
    // Set before any calculation, because the recalculation derives the fee's amount only with
    // this flag on. Without a unit there is no key to ask with, so the flag stays off.
    c.naknadaUpisiva =
        !par.RobaParametriPoslovnaJedinicaID.isEmpty() &&
        conn.ExecuteScalar(
                "SELECT COALESCE(PovratnaNaknada, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " +
                funkcije::KljucLiteral(par.RobaParametriPoslovnaJedinicaID))
                .toInt() == 1;
    const QDateTime datum(par.RobaParametriDatum, QTime(0, 0));
    const funkcije::ParametriRobe p = parametriUvjeta(conn, par);
    const funkcije::UvjetiRobe u = funkcije::UcitajUvjeteRobe(conn, p, s.RobaID);
    // Cleared before it is known whether the goods exist, so the path for goods not found leaves
    // no prices of the former goods in the item.
    s.IzlaznaCijenaCjenik = s.IzlaznaOsnovnaCijena = 0;
    s.IzlaznaCijenaCjenikSPDVom = s.IzlaznaOsnovnaCijenaSPDVom = 0;
    s.CijenaIzProdajnogCjenika = s.NabavnaCijenaIzProdajnogCjenika = 0;
    // Goods not found leave an item without goods, quantity 1 and price 0, but with a valid
    // purpose and the tax in the price, as on the normal path.
    if (!u.pronadjena) {
        s.RobaID.clear();
        s.RobaNaziv.clear();
        s.PorezNaDodanuVrijednostID.clear();
        c.Q = 1;
        s.NamjenaID = funkcije::DajIDNamjene(conn, 1, 1);
        c.porezUCijeni = true;
        ObracunajStavkuEvidencije(c);
        s.c = c;
        return;
    }
    // Cut to the length the save uses, so the name shown is the one stored.
    s.RobaNaziv = u.naziv.left(50);
    // The goods come with the purpose with the tax not in the price.
    const bool oporezivo = uSustavuPDV;
    // The goods' own rate applies only if `uSustavuPDV` is set and the goods have one. Otherwise
    // the item gets the key of the earliest 0% rate, so that its VAT column still points to a
    // rate.
    if (oporezivo && !u.porezNaDodanuVrijednostID.isEmpty()) {
        s.PorezNaDodanuVrijednostID = u.porezNaDodanuVrijednostID;
        c.p = u.porez;
    } else {
        s.PorezNaDodanuVrijednostID =
            conn.ExecuteScalar(QStringLiteral("SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke WHERE "
                                              "Stopa = 0 ORDER BY OdDatuma LIMIT 1"))
                .toString();
        c.p = 0;
    }
    // The return fee is held in two currencies; the one that was the home currency on the
    // receipt's day decides.
    const double naknada =
        funkcije::OznakaDomaceValute(conn, datum) == QLatin1String("HRK") ? u.naknada : u.naknadaEUR;
    c.Q = 1;
    const DugiBroj k = 1 + static_cast<DugiBroj>(c.p) / 100;
    // Where the unit sells at prices with VAT, the net price is worked back from that price: 12.60
    // with a fee of 0.10 at 25% gives (12.60 - 0.10) / 1.25 = 10.0000. Elsewhere the net price is
    // taken as it stands.
    c.C = funkcije::DajPoCijeniSaPDVom(conn, par.RobaParametriPoslovnaJedinicaID)
              ? zaokruzeno(4, (static_cast<DugiBroj>(u.CijenaSPDVom()) - naknada) / k)
              : zaokruzeno(4, u.Cijena());
    s.IzlaznaCijenaCjenik = u.cijenaIzProdajnogCjenika.value_or(0);
    s.IzlaznaOsnovnaCijena = u.Cijena();
    s.IzlaznaCijenaCjenikSPDVom = s.IzlaznaOsnovnaCijenaSPDVom = zaokruzeno(2, u.CijenaSPDVom());
    s.CijenaIzProdajnogCjenika = u.cijenaIzProdajnogCjenika.value_or(0);
    s.NabavnaCijenaIzProdajnogCjenika = u.nabavnaCijenaIzProdajnogCjenika;
    // The partner's own discount may replace only a rebate that comes from the sales price list.
    // What is tested is whether a discount exists, not its size, so a discount of 0 also replaces
    // the list's rebate.
    const std::optional<double> popust =
        u.RabatIzProdajnogCjenika() ? funkcije::PopustUzStavkuPartnera(conn, p.poslovniPartnerID, p.datum)
                                    : std::nullopt;
    c.R = popust ? *popust : u.Rabat();
    if (c.naknadaUpisiva)
        c.f = naknada;
    // The item is first worked out with the tax outside the price, since the price found above is
    // net. PreracunajPoNamjeni converts a price only when the treatment changes; with the flag set
    // to true here, the net price would stay and pass for one with tax.
    c.porezUCijeni = false;
    ObracunajStavkuEvidencije(c);
    // Then the purpose with the tax in the price.
    s.NamjenaID = funkcije::DajIDNamjene(conn, 1, 1);
    // The rate stays and only the treatment changes: a net price of 10 at 25% with a fee of 0.10
    // becomes 10 × 1.25 + 0.10 = 12.60.
    PreracunajPoNamjeni(c, true, c.p);
    s.c = c;
}

// An empty ID means a new item, any other an update of that item on the same receipt. Failures
// come as exceptions out of the transaction; the returned key is also put into `s`.
QString UpisiStavkuEvidencije(ado::TADOConnection& conn, StavkaEvidencije& s) {
    return prodaja::UTransakciji(conn, [&] {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The new item's number comes from the same statement that writes it: after items 1, 2 and
        // 5 it is 6, and on an empty receipt the aggregate still gives one row, so the first is 1.
        // An update leaves the number as it was. Both statements return the key, so both are
        // opened like a select.
        if (s.ID.isEmpty())
            q.SQL.SetText(QStringLiteral(
                "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID, Opis, "
                "Napomena, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, IzlazniRabatCijena, "
                "IzlazniRabatIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, IzlazniIznos, "
                "PovratnaNaknadaCijena, PovratnaNaknadaIznos, IzlaznaCijenaCjenik, IzlaznaOsnovnaCijena, "
                "IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom) SELECT :zag, "
                "COALESCE(MAX(RedniBroj), 0) "
                "+ 1, :roba, :naziv, :namjena, :opis, :nap, :q, :c, :r, :rc, :ri, :pdv, :p, :a, :f, :ff, "
                ":cc, :oc, "
                ":ccp, :ocp FROM POSBlagajnaStavke WHERE ZaglavljeID = :zag RETURNING ID"));
        else
            q.SQL.SetText(QStringLiteral(
                "UPDATE POSBlagajnaStavke SET RobaID = :roba, RobaNaziv = :naziv, NamjenaID = :namjena, Opis "
                "= "
                ":opis, Napomena = :nap, IzlaznaKolicina = :q, IzlaznaCijena = :c, IzlazniRabatPosto = :r, "
                "IzlazniRabatCijena = :rc, IzlazniRabatIznos = :ri, PorezNaDodanuVrijednostID = :pdv, "
                "PorezNaDodanuVrijednostPosto = :p, IzlazniIznos = :a, PovratnaNaknadaCijena = :f, "
                "PovratnaNaknadaIznos = :ff, IzlaznaCijenaCjenik = :cc, IzlaznaOsnovnaCijena = :oc, "
                "IzlaznaCijenaCjenikSPDVom = :ccp, IzlaznaOsnovnaCijenaSPDVom = :ocp WHERE ID = :id AND "
                "ZaglavljeID = :zag AND (COALESCE(:verzija, '') = '' OR xmin::text = :verzija) RETURNING "
                "ID"));
        // The header is held to the end of the save: nobody changes it between the check and the write.
        if (!s.VerzijaZaglavlja.isEmpty()) {
            // Locking the row does not change its xmin, the mark PostgreSQL gives a row when it is
            // written, so the caller's header version stays good for the next item. Without a
            // version the header is neither checked nor held.
            ado::TADOQuery z;
            z.SetConnection(&conn);
            z.SQL.SetText(
                QStringLiteral("SELECT xmin::text AS Verzija FROM POSBlagajnaZaglavlja WHERE ID = :id FOR "
                               "UPDATE"));
            z.Parameters.ParamByName("id").SetValue(kljucStavke(s.ZaglavljeID), ado::ftGuid);
            z.Open();
            // A header deleted in the meantime counts as changed; either way the save stops before
            // the item is written.
            if (z.IsEmpty() || z.FieldByName("Verzija").AsString() != s.VerzijaZaglavlja)
                throw std::runtime_error(kSpremanjeMijenjano);
        }
        auto& par = q.Parameters;
        // These two parameters exist only in the text of the update. An empty version turns its
        // test off and the item is then written whatever its state.
        if (!s.ID.isEmpty()) {
            par.ParamByName("id").SetValue(kljucStavke(s.ID), ado::ftGuid);
            par.ParamByName("verzija").SetValue(s.VerzijaStavke, ado::ftString);
        }
        par.ParamByName("zag").SetValue(kljucStavke(s.ZaglavljeID), ado::ftGuid);
        par.ParamByName("roba").SetValue(kljucStavke(s.RobaID), ado::ftGuid);
        par.ParamByName("naziv").SetValue(tekstStavke(s.RobaNaziv.left(50)), ado::ftString);
        par.ParamByName("namjena").SetValue(kljucStavke(s.NamjenaID), ado::ftGuid);
        par.ParamByName("opis").SetValue(tekstStavke(s.Opis), ado::ftString);
        par.ParamByName("nap").SetValue(tekstStavke(s.Napomena.left(200)), ado::ftString);
        par.ParamByName("q").SetValue(s.c.Q);
        par.ParamByName("c").SetValue(zaokruzeno(4, s.c.C));
        // The rebate goes unrounded, since it may have been worked back from a typed price: 3
        // brought down to 2 is 33.333…%, and a shortened percentage would not lead back to 2.
        par.ParamByName("r").SetValue(s.c.R);
        // The recalculation leaves the rebate per unit unrounded while it brings the line's
        // amounts to their decimals itself, so the rounding is done here.
        par.ParamByName("rc").SetValue(zaokruzeno(4, s.c.RC));
        par.ParamByName("ri").SetValue(s.c.RI);
        par.ParamByName("pdv").SetValue(kljucStavke(s.PorezNaDodanuVrijednostID), ado::ftGuid);
        par.ParamByName("p").SetValue(s.c.p);
        par.ParamByName("a").SetValue(s.c.A);
        par.ParamByName("f").SetValue(s.c.f);
        par.ParamByName("ff").SetValue(s.c.F);
        par.ParamByName("cc").SetValue(s.IzlaznaCijenaCjenik);
        par.ParamByName("oc").SetValue(s.IzlaznaOsnovnaCijena);
        par.ParamByName("ccp").SetValue(s.IzlaznaCijenaCjenikSPDVom);
        par.ParamByName("ocp").SetValue(s.IzlaznaOsnovnaCijenaSPDVom);
        q.Open();
        // Only the update can come back without a row. With a version given, the item was changed
        // or deleted by someone else; without one, it simply isn't on this receipt.
        if (q.IsEmpty())
            throw std::runtime_error(s.VerzijaStavke.isEmpty() ? "Stavka nije pronađena na računu."
                                                               : kSpremanjeMijenjano);
        // With the key set, the next save of the same item updates it and doesn't add a second
        // one. The item's version is not renewed here; it has to be read again with
        // VerzijaStavkeEvidencije before another save.
        s.ID = q.FieldByName("ID").AsString();
        return s.ID;
    });
}

// Must follow a successful save, because it works under the key which that gave to the item. The
// result is true only when a new record of the approved discount was made.
bool NakonUpisaStavkeEvidencije(ado::TADOConnection& conn, const StavkaEvidencije& s) {
    const RobaParametriEvidencije p = ParametriRobeRacuna(conn, s.ZaglavljeID);
    funkcije::RobnoObradiNabavnuCijenu(conn, p.RobaParametriRadnaOrganizacijaID, s.ID, s.RobaID,
                                       p.RobaParametriPoslovnaJedinicaID, s.c.Q);
    // The item's former record is removed first and in every case, so a changed item doesn't end
    // with two and one that no longer needs a record keeps none.
    funkcije::ObrisiStavkuZapisnikaOOdobrenomPopustu(conn, s.ID, true);
    // The record is made only for a unit that sells at prices with VAT; for others the second call
    // isn't reached.
    return funkcije::DajPoCijeniSaPDVom(conn, p.RobaParametriPoslovnaJedinicaID) &&
           funkcije::GenerirajZapisnikOOdobrenomPopustu(conn, s.ID);
}

// To be read before the edit begins and handed to the save or the delete. PostgreSQL gives the row
// a new xmin at each update, so a differing text means that somebody wrote it in between. An item
// that no longer exists gives an empty text.
QString VerzijaStavkeEvidencije(ado::TADOConnection& conn, const QString& StavkaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT xmin::text AS Verzija FROM POSBlagajnaStavke WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucStavke(StavkaID), ado::ftGuid);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("Verzija").AsString();
}

// The check, the purchase price and the deletes share one transaction, with the item locked from
// the first read on, so it can't change after its version was compared.
void ObrisiStavkuEvidencije(ado::TADOConnection& conn, const QString& StavkaID, const QString& verzija) {
    prodaja::UTransakciji(conn, [&] {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The entity is read along with the item, since the purchase price step needs it and the
        // way to the header is gone once the item is deleted. Only the item's row is locked, not
        // the header.
        q.SQL.SetText(
            QStringLiteral("SELECT s.xmin::text AS Verzija, z.RadnaOrganizacijaID FROM POSBlagajnaStavke s "
                           "JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = :id FOR "
                           "UPDATE OF s"));
        q.Parameters.ParamByName("id").SetValue(kljucStavke(StavkaID), ado::ftGuid);
        q.Open();
        // An item already deleted by someone else throws too, even when no version was given.
        if (q.IsEmpty() || (!verzija.isEmpty() && q.FieldByName("Verzija").AsString() != verzija))
            throw std::runtime_error(kBrisanjeMijenjano);
        // Done while the item's row still exists; the delete comes last.
        funkcije::RobnoObrisiNabavnuCijenu(conn, q.FieldByName("RadnaOrganizacijaID").AsString(), StavkaID);
        obrisiStavke(conn, QStringLiteral("ID"), kljucStavke(StavkaID));
        return 0;
    });
}

// With `iStavke` the caller accepts that the items go with the receipt. The refusals run from the
// right, through the code and the closed day, to the sales document and the items, and the first
// that applies is the one shown.
QString ZabranaBrisanjaRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              bool iStavke) {
    if (!vlasnikBaze)
        return QString::fromUtf8(kNijeDozvoljenoBrisanje);
    const ZaglavljeStavki z = procitajZaglavlje(conn, ZaglavljeID);
    if (!z.postoji)
        return QStringLiteral("Nije izabran račun.");
    if (const QString zabrana = zabranaZaglavlja(conn, z); !zabrana.isEmpty())
        return zabrana;
    // Unlike a change of an item, deleting the receipt is also refused when a sales document was
    // made of it, which would otherwise be left without its source.
    if (!z.GeneriraniDokumentID.isEmpty())
        return QString::fromUtf8(kRacunUDokumentu);
    // The only guard for a receipt that still has items: ObrisiRacunEvidencije deletes them
    // without asking.
    if (!iStavke && conn.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
                                       funkcije::KljucLiteral(ZaglavljeID))
                            .toInt() > 0)
        return QString::fromUtf8(kPostojeStavke);
    return {};
}

// The items go before the header, as they are found by its key and would otherwise be left without
// a receipt. One transaction covers both, so a failure at the header doesn't leave an emptied
// receipt.
void ObrisiRacunEvidencije(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    prodaja::UTransakciji(conn, [&] {
        obrisiStavke(conn, QStringLiteral("ZaglavljeID"), kljucStavke(ZaglavljeID));
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("DELETE FROM POSBlagajnaZaglavlja WHERE ID = :id"));
        q.Parameters.ParamByName("id").SetValue(kljucStavke(ZaglavljeID), ado::ftGuid);
        q.ExecSQL();
        return 0;
    });
}

} // namespace pos::registar
