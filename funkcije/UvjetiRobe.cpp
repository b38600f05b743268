/*
 * Gathers in one UvjetiRobe record what several tables say about a goods item, then answers from
 * it which price and rebate apply. UcitajUvjeteRobe reads the goods row first, because that row
 * supplies the tax IDs and the classifier needed later, then the contract list, the sales list and
 * the partner's rebates. Each source keeps its own fields, so none overwrites another. Cijena,
 * CijenaSPDVom and Rabat choose among those fields without touching the database, so the record
 * must be loaded before they are asked. PopustUzStavkuPartnera stands apart and runs a query of
 * its own.
 */
#include "funkcije/UvjetiRobe.h"

#include "funkcije/Cijene.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace funkcije {

namespace {

using Vrijednosti = std::vector<std::pair<const char*, QVariant>>;

// Opens a query whose ":name" parameters are IDs (as GUIDs) or other values.
void otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql, Vrijednosti vrijednosti,
            std::initializer_list<const char*> guidovi) {
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : vrijednosti) {
        bool guid = false;
        for (const char* g : guidovi)
            guid = guid || qstrcmp(g, ime) == 0;
        // An empty ID is bound as NULL, since an empty text is no uuid; a condition such as
        // s.KlasifikatorID = :klasifikator then matches no row.
        if (guid)
            q.Parameters.ParamByName(QLatin1String(ime))
                .SetValue(v.toString().isEmpty() ? QVariant() : v, ado::ftGuid);
        else
            q.Parameters.ParamByName(QLatin1String(ime)).SetValue(v);
    }
    q.Open();
}

// Keeps a NULL column apart from a stored 0, as an empty optional.
std::optional<double> broj(const ado::TField& f) {
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

// A goods column that the goods register may not have yet, read as a number (0 when missing).
QString stupacRobe(const char* ime) {
    // Going through to_jsonb(r) turns an unknown column into NULL, where naming it directly would
    // make the whole query fail. The keys are lower case because PostgreSQL folds unquoted column
    // names, so "Usluga" is looked up as 'usluga'. The query must give the goods table the alias
    // r.
    return QStringLiteral("ISNULL(CAST(to_jsonb(r) ->> '%1' AS numeric), 0)")
        .arg(QString::fromLatin1(ime).toLower());
}

} // namespace

// A listed price of 0 counts as no price, just like a missing row, so the choice moves on to the
// next source.
bool UvjetiRobe::imaUgovornuCijenu() const {
    return cijenaIzUgovornogCjenika.value_or(0) != 0;
}

bool UvjetiRobe::imaProdajnuCijenu() const {
    return cijenaIzProdajnogCjenika.value_or(0) != 0;
}

// With no contract price, a sales list price of 80 and an own price of 100 this gives 80; if the
// sales list held 0 it would give 100.
double UvjetiRobe::Cijena() const {
    if (imaUgovornuCijenu())
        return *cijenaIzUgovornogCjenika;
    if (imaProdajnuCijenu())
        return *cijenaIzProdajnogCjenika;
    return cijenaUzRobu;
}

// Tests the net prices in the same order as Cijena, so both amounts come from one source. A list
// row with a price but no CijenaSPDV therefore gives 0 and does not fall back. The own price is
// the one that is computed: 100 at a rate of 25 gives 100 * (1 + 25 / 100) = 125.
double UvjetiRobe::CijenaSPDVom() const {
    if (imaUgovornuCijenu())
        return cijenaSPDVUgovorni.value_or(0);
    if (imaProdajnuCijenu())
        return cijenaSPDVProdajniCjenik.value_or(0);
    return cijenaUzRobu * (1 + porez / 100);
}

// True when Rabat would reach its sales list branch, so the two must change together.
bool UvjetiRobe::RabatIzProdajnogCjenika() const {
    return !imaUgovornuCijenu() && !ugovorniRabatRobe && !ugovorniRabatKlasifikatora && imaProdajnuCijenu();
}

// The partner's rebates are tested for presence, not for value: a goods rebate of 0 beats a
// classifier rebate of 5 and a sales list rebate of 10. The contract price, by contrast, must be
// non-zero, and once it is, its own list's rebate applies even if that is NULL, read as 0.
double UvjetiRobe::Rabat() const {
    if (imaUgovornuCijenu())
        return rabatUgovorni.value_or(0);
    if (ugovorniRabatRobe)
        return *ugovorniRabatRobe;
    if (ugovorniRabatKlasifikatora)
        return *ugovorniRabatKlasifikatora;
    if (imaProdajnuCijenu())
        return rabatProdajni.value_or(0);
    return 0;
}

// Sales list price less the purchase price of the same row, even when a contract price applies; 0
// when the list had no row.
double UvjetiRobe::RUCOsnovni() const {
    return cijenaIzProdajnogCjenika.value_or(0) - nabavnaCijenaIzProdajnogCjenika;
}

UvjetiRobe UcitajUvjeteRobe(ado::TADOConnection& conn, const ParametriRobe& p, const QString& robaID) {
    UvjetiRobe u;
    if (robaID.trimmed().isEmpty())
        return u;
    // Midnight of the document date, so a rebate list stamped later that same day would not count.
    const QDateTime datum(p.datum, QTime(0, 0));
    QString klasifikatorID;
    {
        ado::TADOQuery q;
        otvori(q, conn,
               "SELECT r.Naziv, r.PorezNaDodanuVrijednostID, r.PorezNaPotrosnjuID, r.KlasifikatorID, " +
                   stupacRobe("Usluga") + " AS Usluga, " + stupacRobe("Proizvod") + " AS Proizvod, " +
                   stupacRobe("FiskalizacijaNePodlijezeOporezivanju") + " + " +
                   stupacRobe("FiskalizacijaPosebanPostupakOporezivanjaMarze") + " + " +
                   stupacRobe("FiskalizacijaPosebanPostupakPutnickeAgencije") + " + " +
                   stupacRobe("FiskalizacijaPosebanPostupakUmjetnickaDjela") + " + " +
                   stupacRobe("FiskalizacijaPosebanPostupakKolekcionarskiPredmeti") +
                   " AS Neoporezivo, "
                   "CAST(to_jsonb(r) ->> CASE WHEN :datum < '2023-01-01' THEN 'cijena' ELSE 'cijenaeuro' END "
                   "AS numeric) AS CijenaUzRobu, " +
                   stupacRobe("AmbalazaIznosPovratneNaknade") + " AS Naknada, " +
                   stupacRobe("AmbalazaIznosPovratneNaknadeEUR") + " AS NaknadaEUR, " +
                   stupacRobe("IznosPosebnogPoreza1") + " AS Posebni1, " +
                   stupacRobe("IznosPosebnogPoreza2") + " AS Posebni2, " +
                   stupacRobe("IznosPosebnogPoreza3") +
                   " AS Posebni3 FROM FakturiranjeRoba r WHERE r.ID = :roba",
               {{"datum", datum}, {"roba", robaID}}, {"roba"});
        if (q.IsEmpty())
            return u;
        u.pronadjena = true;
        u.naziv = q.FieldByName("Naziv").AsString();
        u.usluga = q.FieldByName("Usluga").AsFloat() != 0;
        u.proizvod = q.FieldByName("Proizvod").AsFloat() != 0;
        u.fiskalnoNeoporezivo = q.FieldByName("Neoporezivo").AsFloat() != 0;
        u.porezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
        u.porezNaPotrosnjuID = q.FieldByName("PorezNaPotrosnjuID").AsString();
        klasifikatorID = q.FieldByName("KlasifikatorID").AsString();
        u.cijenaUzRobu = q.FieldByName("CijenaUzRobu").AsFloat();
        u.naknada = q.FieldByName("Naknada").AsFloat();
        u.naknadaEUR = q.FieldByName("NaknadaEUR").AsFloat();
        u.posebniPorez1 = q.FieldByName("Posebni1").AsFloat();
        u.posebniPorez2 = q.FieldByName("Posebni2").AsFloat();
        u.posebniPorez3 = q.FieldByName("Posebni3").AsFloat();
    }
    if (!u.porezNaDodanuVrijednostID.isEmpty())
        u.porez = funkcije::DajStopuPDVa(conn, u.porezNaDodanuVrijednostID, false, datum);
    if (!u.porezNaPotrosnjuID.isEmpty())
        u.porezPotrosnja = funkcije::DajStopuPNP(conn, u.porezNaPotrosnjuID, false, datum);

    // The goods' current row (highest RedniBroj) in the newest valid list of the kind.
    const auto cjenik = [&](const QString& vrsta, const QString& pj, bool partner) {
        auto q = std::make_unique<ado::TADOQuery>();
        // The goods is matched before the newest list is picked, so a newer valid list without
        // this goods does not hide an older one that has it. The document date is not tested here;
        // Vazeci alone decides validity.
        otvori(*q, conn,
               QStringLiteral(
                   "SELECT s.Cijena, s.CijenaSPDV, s.NabavnaCijena, s.Rabat, %1 z.ValutaID FROM "
                   "Fakturiranje%2CjenikStavke s JOIN Fakturiranje%2CjenikZaglavlja z ON z.ID = "
                   "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND "
                   "z.ValutaID = :valuta AND z.Vazeci = 1 AND s.RobaID = :roba %3 ORDER BY z.Datum "
                   "DESC, s.RedniBroj DESC LIMIT 1")
                   .arg(vrsta == QLatin1String("Prodajni") ? QStringLiteral("s.Rabat_VP, s.Rabat_akcija,")
                                                           : QString(),
                        vrsta, partner ? QStringLiteral("AND z.PoslovniPartnerID = :partner") : QString()),
               partner ? Vrijednosti{{"ro", p.radnaOrganizacijaID},
                                     {"pj", pj},
                                     {"valuta", p.valutaID},
                                     {"roba", robaID},
                                     {"partner", p.poslovniPartnerID}}
                       : Vrijednosti{{"ro", p.radnaOrganizacijaID},
                                     {"pj", pj},
                                     {"valuta", p.valutaID},
                                     {"roba", robaID}},
               {"ro", "pj", "valuta", "roba", "partner"});
        return q;
    };
    if (!p.poslovniPartnerID.isEmpty() && !p.valutaID.isEmpty()) {
        const auto q = cjenik(QStringLiteral("Ugovorni"), p.ugovorCjenikPoslovnaJedinicaID, true);
        if (!q->IsEmpty()) {
            u.cijenaIzUgovornogCjenika = broj(q->FieldByName("Cijena"));
            u.cijenaSPDVUgovorni = broj(q->FieldByName("CijenaSPDV"));
            u.rabatUgovorni = broj(q->FieldByName("Rabat"));
            u.ugovorniCjenikValutaID = q->FieldByName("ValutaID").AsString();
        }
    }
    if (!p.valutaID.isEmpty()) {
        const auto q = cjenik(QStringLiteral("Prodajni"), p.prodajniCjenikPoslovnaJedinicaID, false);
        if (!q->IsEmpty()) {
            u.cijenaIzProdajnogCjenika = broj(q->FieldByName("Cijena"));
            u.cijenaSPDVProdajniCjenik = broj(q->FieldByName("CijenaSPDV"));
            u.rabatProdajni = broj(q->FieldByName("Rabat"));
            u.nabavnaCijenaIzProdajnogCjenika = q->FieldByName("NabavnaCijena").AsFloat();
            u.rabatVP = q->FieldByName("Rabat_VP").AsFloat();
            u.rabatAkcija = q->FieldByName("Rabat_akcija").AsFloat();
            u.prodajniCjenikValutaID = q->FieldByName("ValutaID").AsString();
        }
    }
    // The partner's contract discounts: the newest list for the contract unit not after the date.
    if (!p.poslovniPartnerID.isEmpty()) {
        ado::TADOQuery q;
        // Here the list is chosen first and searched afterwards, the reverse of the price lists:
        // if the newest one lacks both the goods and its classifier, an older one is not
        // consulted.
        otvori(
            q, conn,
            "SELECT s.RobaID, s.Rabat FROM FakturiranjeUgovorniRabatiStavke s WHERE s.ZaglavljeID = (SELECT "
            "z.ID FROM FakturiranjeUgovorniRabatiZaglavlja z WHERE z.PoslovniPartnerID = :partner AND "
            "z.PoslovnaJedinicaID = :pj AND z.Datum <= :datum ORDER BY z.Datum DESC LIMIT 1) AND (s.RobaID = "
            ":roba OR s.KlasifikatorID = :klasifikator)",
            {{"partner", p.poslovniPartnerID},
             {"pj", p.ugovorCjenikPoslovnaJedinicaID},
             {"datum", datum},
             {"roba", robaID},
             {"klasifikator", klasifikatorID}},
            {"partner", "pj", "roba", "klasifikator"});
        for (q.First(); !q.Eof(); q.Next()) {
            // A line with a RobaID is for the goods itself, the others matched by classifier; both
            // are kept because Rabat chooses between them.
            if (!q.FieldByName("RobaID").IsNull())
                u.ugovorniRabatRobe = q.FieldByName("Rabat").AsFloat();
            else
                u.ugovorniRabatKlasifikatora = q.FieldByName("Rabat").AsFloat();
        }
    }
    return u;
}

std::optional<double> PopustUzStavkuPartnera(ado::TADOConnection& conn, const QString& poslovniPartnerID,
                                             const QDate& datum) {
    if (poslovniPartnerID.isEmpty())
        return std::nullopt;
    ado::TADOQuery q;
    // The first and last day of the conditions both count as valid, and an empty DoDatuma leaves
    // the period open. With group rows from 1 January and 1 March, a date of 15 February takes the
    // January row.
    otvori(
        q, conn,
        "SELECT r.PopustUzStavku FROM PoslovniPartneriUvjetiProdaje u JOIN FakturiranjeRabatneSkupineStavke "
        "r "
        "ON r.ZaglavljeID = u.RabatnaSkupinaID WHERE u.PoslovniPartnerID = :partner AND u.OdDatuma <= :datum "
        "AND (u.DoDatuma >= :datum OR u.DoDatuma IS NULL) AND r.OdDatuma <= :datum ORDER BY r.OdDatuma DESC "
        "LIMIT 1",
        {{"partner", poslovniPartnerID}, {"datum", QDateTime(datum, QTime(0, 0))}}, {"partner"});
    if (q.IsEmpty())
        return std::nullopt;
    return broj(q.FieldByName("PopustUzStavku"));
}

} // namespace funkcije
