/*
 * Prepares, checks and stores the header of a new receipt, with a NoviRacunEvidencije carrying the
 * data from step to step. Its Datum has to be set first, because the next number, the partner's
 * discounts and the till checks all depend on it. ProvjeriNoviRacun belongs before UpisiNoviRacun,
 * which inserts what it is given without checking. The statements run on the caller's connection,
 * and no transaction is opened here.
 */
#include "pos/registar/NoviRacunEvidencije.h"

#include "funkcije/PozicijeIPopusti.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/IspisIzlaznihRacuna.h"

namespace pos::registar {

namespace {

// Gives NULL when KljucLiteral yields nothing for the id, otherwise the id without braces. The
// braces are removed from a copy, as remove() changes the string it is called on.
QVariant kljucNovog(const QString& id) {
    return funkcije::KljucLiteral(id).isEmpty() ? QVariant() : QVariant(QString(id).remove('{').remove('}'));
}

// Blank text is stored as NULL and other text is trimmed, so "  abc " becomes "abc".
QVariant tekstNovog(const QString& t) {
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

// The unit of the header, or no unit on both sides.
const char kIstaJedinica[] = "(z.PoslovnaJedinicaID = :pj OR (z.PoslovnaJedinicaID IS NULL AND :bezpj = 1))";

// Fills both parameters of kIstaJedinica, so every statement containing that condition needs this
// call. In SQL a comparison with NULL is never true, hence the flag: without a unit, pj is NULL
// and bezpj is 1, which matches the headers that have no unit; with a unit, bezpj is 0 and only
// the equality counts.
void postaviJedinicu(ado::TADOQuery& q, const QString& pj) {
    q.Parameters.ParamByName("pj").SetValue(kljucNovog(pj), ado::ftGuid);
    q.Parameters.ParamByName("bezpj").SetValue(kljucNovog(pj).isNull() ? 1 : 0);
}

} // namespace

// Looks for the oldest receipt of the same till and document kind with no way of paying entered.
// All six payment columns must be NULL; a stored 0 already counts as entered. For any other
// document name, or when none is open, the result is returned as constructed.
OtvoreniRacunEvidencije OtvoreniRacunBezPlacanja(ado::TADOConnection& conn, const NoviRacunEvidencije& z,
                                                 const QString& nazivDokumenta) {
    OtvoreniRacunEvidencije o;
    if (nazivDokumenta != QString::fromUtf8("Računi krajnja potrošnja"))
        return o;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Broj FROM POSBlagajnaZaglavlja z WHERE z.RadnaOrganizacijaID = :ro AND "
        "z.PoslovnaJedinicaID = :pj AND z.POSBlagajnaBlagajnaID = :blag AND z.DokumentFakturiranjaID = :dok "
        "AND z.Gotovina IS NULL AND z.Cekovi IS NULL AND z.Kredit IS NULL AND z.Kartice IS NULL AND "
        "z.Ostalo IS NULL AND z.Odgoda IS NULL ORDER BY z.Datum, z.Broj LIMIT 1"));
    q.Parameters.ParamByName("ro").SetValue(kljucNovog(z.RadnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucNovog(z.PoslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucNovog(z.BlagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucNovog(z.DokumentFakturiranjaID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return o;
    // The general setting decides whether the open receipt blocks a new one or only brings a
    // warning. An empty settings table counts as 0, a warning. It is read before the message is
    // put together, since the second half of the text depends on it.
    o.prekini =
        conn.ExecuteScalar(
                QStringLiteral("SELECT COALESCE(MAX(RobnoNeNoviRacunAkoImaOtvorenih), 0) FROM PostavkeOpce"))
            .toInt() == 1;
    o.poruka =
        "Za račun broj " + q.FieldByName("Broj").AsString() + " niste izabrali način plaćanja." + "\r\n\r\n" +
        (o.prekini ? QString::fromUtf8("Kako u općim postavkama nije dozvoljeno izdavanje novih računa ako "
                                       "ima otvorenih,\r\nprvo morate završiti započeti račun.")
                   : QString::fromUtf8("Kako u općim postavkama nije zabranjeno izdavanje novih računa ako "
                                       "ima otvorenih,\r\nmožete nastaviti s izdavanjem računa."));
    return o;
}

// Both ends of the period count as inside. For a period from the 1st to the 10th, the 5th stays
// the 5th, while the 12th gives the 10th; a day before the period also gives its last day.
QDate DatumNovogRacuna(const QDate& danas, const QDate& od, const QDate& doDatuma) {
    return danas >= od && danas <= doDatuma ? danas : doDatuma;
}

// Numbers run per entity, document kind, unit and year of z.Datum; the till is not a condition, so
// the tills of a unit share one sequence. Gaps are not filled: 1, 2 and 5 give 6, and the first
// receipt of a year gets 1. The number is read, not reserved, and ProvjeriNoviRacun looks it up
// again.
int IduciBrojRacuna(ado::TADOConnection& conn, const NoviRacunEvidencije& z) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT COALESCE(MAX(z.Broj), 0) + 1 AS Broj FROM POSBlagajnaZaglavlja z WHERE "
                       "z.DokumentFakturiranjaID = :dok AND z.RadnaOrganizacijaID = :ro AND ") +
        QString::fromLatin1(kIstaJedinica) + QStringLiteral(" AND EXTRACT(YEAR FROM z.Datum) = :g"));
    q.Parameters.ParamByName("dok").SetValue(kljucNovog(z.DokumentFakturiranjaID), ado::ftGuid);
    q.Parameters.ParamByName("ro").SetValue(kljucNovog(z.RadnaOrganizacijaID), ado::ftGuid);
    postaviJedinicu(q, z.PoslovnaJedinicaID);
    q.Parameters.ParamByName("g").SetValue(z.Datum.year());
    q.Open();
    return q.FieldByName("Broj").AsInteger();
}

void PostaviPartnera(ado::TADOConnection& conn, NoviRacunEvidencije& z, const QString& partnerID) {
    z.kupac = prodaja::KupacIzPartnera(conn, partnerID);
    // Cleared before the early return, so that changing from a partner to none does not leave the
    // former partner's discounts on the header.
    z.Popust1 = z.Popust2 = 0;
    if (z.kupac.PoslovniPartnerID.isEmpty())
        return;
    // Discounts are looked up for the receipt's date, so a later change of z.Datum calls for this
    // method again.
    z.Popust1 = funkcije::DohvatiPopustPoslovnogPartnera(conn, partnerID, QStringLiteral("Rabat1"), z.Datum);
    z.Popust2 = funkcije::DohvatiPopustPoslovnogPartnera(conn, partnerID, QStringLiteral("Rabat2"), z.Datum);
}

// Returns the message of the first check that fails, or an empty string when the header may be
// stored. The duplicate check uses the same entity, kind, unit and year as IduciBrojRacuna, so the
// same number in another year is no obstacle.
QString ProvjeriNoviRacun(ado::TADOConnection& conn, const NoviRacunEvidencije& z, const QString& klasa,
                          const QDate& knjizenjeOd, const QDate& knjizenjeDo) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT COUNT(*) AS Broj FROM POSBlagajnaZaglavlja z WHERE z.RadnaOrganizacijaID "
                       "= :ro AND z.DokumentFakturiranjaID = :dok AND z.Broj = :broj AND ") +
        QString::fromLatin1(kIstaJedinica) + QStringLiteral(" AND EXTRACT(YEAR FROM z.Datum) = :g"));
    q.Parameters.ParamByName("ro").SetValue(kljucNovog(z.RadnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucNovog(z.DokumentFakturiranjaID), ado::ftGuid);
    q.Parameters.ParamByName("broj").SetValue(z.Broj);
    postaviJedinicu(q, z.PoslovnaJedinicaID);
    q.Parameters.ParamByName("g").SetValue(z.Datum.year());
    q.Open();
    if (q.FieldByName("Broj").AsInteger() > 0)
        return QString::fromUtf8("Već postoji zaglavlje s tim brojem.");
    // An invalid bound leaves that side of the posting period open; the bounds themselves are
    // allowed days.
    if ((knjizenjeOd.isValid() && z.Datum < knjizenjeOd) || (knjizenjeDo.isValid() && z.Datum > knjizenjeDo))
        return QStringLiteral("Datum je izvan perioda.");
    // Only the class of cash receipts may go without a partner.
    if (z.kupac.PoslovniPartnerID.isEmpty() && klasa != QString::fromUtf8("Gotovinski računi"))
        return QStringLiteral("Niste izabrali poslovnog partnera.");
    if (funkcije::POSBlagajnaZakljucena(conn, z.PoslovnaJedinicaID, z.BlagajnaID, z.Datum))
        return QString::fromUtf8("Blagajna je za taj datum zaključena.");
    // An earlier day of the unit and kind (any till) still open.
    q.Close();
    // MAX picks the latest of the open earlier days and gives NULL when there is none, which is
    // what the test below relies on. A status whose Zakljucena is NULL counts as open, and the
    // receipt's own day is left out by the strict comparison.
    q.SQL.SetText(QStringLiteral(
        "SELECT to_char(MAX(Datum), 'DD.MM.YYYY') AS Dan FROM POSBlagajnaStatusiBlagajne WHERE "
        "PoslovnaJedinicaID = :pj AND DokumentFakturiranjaID = :dok AND Datum < :dan AND "
        "COALESCE(Zakljucena, 0) "
        "= 0"));
    q.Parameters.ParamByName("pj").SetValue(kljucNovog(z.PoslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucNovog(z.DokumentFakturiranjaID), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(z.Datum);
    q.Open();
    if (!q.FieldByName("Dan").IsNull())
        return "Blagajna za datum " + q.FieldByName("Dan").AsString() +
               QString::fromUtf8(". nije zaključena.");
    return {};
}

// True while the till has no status row for that day and document kind. A row of either state,
// open or closed, makes it false. The cast drops any time of day in Datum, so the row is found by
// its day alone.
bool TrebaPologDana(ado::TADOConnection& conn, const NoviRacunEvidencije& z) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT COUNT(*) AS Broj FROM POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = :pj AND "
        "POSBlagajnaID = :blag AND DokumentFakturiranjaID = :dok AND CAST(Datum AS date) = :dan"));
    q.Parameters.ParamByName("pj").SetValue(kljucNovog(z.PoslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucNovog(z.BlagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucNovog(z.DokumentFakturiranjaID), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(z.Datum);
    q.Open();
    return q.FieldByName("Broj").AsInteger() == 0;
}

// The payment columns are not in the list; OtvoreniRacunBezPlacanja treats a header with all six
// NULL as open. RETURNING makes the INSERT yield a row, so it is run with Open and the new key is
// read like a query result.
QString UpisiNoviRacun(ado::TADOConnection& conn, const NoviRacunEvidencije& z) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, Datum, Broj, "
        "PoslovnaJedinicaID, POSBlagajnaBlagajnaID, FakturiraID, Popust1, Popust2, PoslovniPartnerID, Opis1, "
        "Opis2, Opis3, Opis4, Opis5, Opis6) VALUES (:ro, :dok, :dan, :broj, :pj, :blag, :fak, :p1, :p2, :pp, "
        ":o1, :o2, :o3, :o4, :o5, :o6) RETURNING ID"));
    q.Parameters.ParamByName("ro").SetValue(kljucNovog(z.RadnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucNovog(z.DokumentFakturiranjaID), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(z.Datum);
    q.Parameters.ParamByName("broj").SetValue(z.Broj);
    q.Parameters.ParamByName("pj").SetValue(kljucNovog(z.PoslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucNovog(z.BlagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("fak").SetValue(kljucNovog(z.FakturiraID), ado::ftGuid);
    q.Parameters.ParamByName("p1").SetValue(z.Popust1);
    q.Parameters.ParamByName("p2").SetValue(z.Popust2);
    q.Parameters.ParamByName("pp").SetValue(kljucNovog(z.kupac.PoslovniPartnerID), ado::ftGuid);
    // The order here has to follow the parameter names: index 0 goes to o1 and index 5 to o6.
    // Pointers spare copying the strings.
    const QString* opisi[] = {&z.kupac.Opis1, &z.kupac.Opis2, &z.kupac.Opis3,
                              &z.kupac.Opis4, &z.kupac.Opis5, &z.kupac.Opis6};
    for (int i = 0; i < 6; ++i)
        q.Parameters.ParamByName(QStringLiteral("o%1").arg(i + 1))
            .SetValue(tekstNovog(*opisi[i]), ado::ftString);
    q.Open();
    return q.FieldByName("ID").AsString();
}

} // namespace pos::registar
