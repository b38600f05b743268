/*
 * Reads and writes the classic screen's receipt by SQL, joining the temporary tables' names into
 * the text and binding most values as parameters. The object keeps only the connection and those
 * names, so a later call sees whatever an earlier one wrote to the tables. Some methods address
 * the position they are given; others, such as BrojRacuna and PostaviDjelatnika, have no position
 * condition and rely on the table holding a single header. A missing row usually comes back as an
 * empty value, a zero or a false flag, which the caller has to test.
 */
#include "pos/klasicna/KlasicniRacun.h"

#include "pos/dijalozi/KupacRacuna.h"
#include "pos/prodaja/PopustNaRacunPOS.h"
#include "pos/prodaja/Transakcija.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QStringList>

using namespace pos::prodaja;

namespace pos::klasicna {

BlagajnaKlasicneProdaje KlasicniRacun::UcitajBlagajnu(const QString& radnaOrganizacijaID, int oznaka) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qFilter"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT ID, PoslovnaJedinicaID, DefDokumentFakturiranjaID, DefDokumentNaKreditID "
                       "FROM POSBlagajnaBlagajne WHERE RadnaOrganizacijaID = :ro AND Oznaka = :oznaka"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID, ado::ftGuid);
    q.Parameters.ParamByName(QStringLiteral("oznaka")).SetValue(QString::number(oznaka));
    q.Open();
    BlagajnaKlasicneProdaje b;
    // The flag must be read before the keys: without a matching row they stay empty strings, which
    // alone would not tell a missing till from one with unset documents.
    b.nadena = !q.IsEmpty();
    if (b.nadena) {
        b.ID = q.FieldByName(QStringLiteral("ID")).AsString();
        b.PoslovnaJedinicaID = q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
        b.DefDokumentFakturiranjaID = q.FieldByName(QStringLiteral("DefDokumentFakturiranjaID")).AsString();
        b.DefDokumentNaKreditID = q.FieldByName(QStringLiteral("DefDokumentNaKreditID")).AsString();
    }
    return b;
}

std::optional<SmjenaPrekinutogRacuna> KlasicniRacun::SmjenaPrekinutog() const {
    ado::TADOQuery z(nullptr, QStringLiteral("qTempZaglavlja"));
    z.SetConnection(&conn_);
    z.SQL.SetText(QStringLiteral("SELECT Datum, PosBlagajnaSmjenaID, PosBlagajnaSmjenaOZNAKA FROM ") +
                  t_.Zaglavlja + QStringLiteral(" LIMIT 1"));
    z.Open();
    // Fields are taken by their place in the SELECT, so a column added or moved there shifts these
    // indexes. The day and the shift's key are both required; the shift's mark is not tested.
    if (z.IsEmpty() || z.Fields(0).IsNull() || z.Fields(1).IsNull())
        return std::nullopt;
    return SmjenaPrekinutogRacuna{z.Fields(0).AsDateTime().date(), z.Fields(1).AsString(),
                                  z.Fields(2).AsInteger()};
}

int KlasicniRacun::ZadnjaPozicija() const {
    // MAX over an empty table yields one row holding null, and COALESCE turns that into 0. A
    // header whose Pozicija is null gives 0 as well, so ImaZaglavlje is the test for a header's
    // presence.
    return conn_.ExecuteScalar(QStringLiteral("SELECT COALESCE(MAX(Pozicija), 0) FROM ") + t_.Zaglavlja)
        .toInt();
}

bool KlasicniRacun::ImaZaglavlje() const {
    return conn_.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + t_.Zaglavlja).toInt() != 0;
}

// A clerk whose NijeAktivan is null counts as active. With samoAktivan an inactive clerk gives the
// same empty name as an unknown key, so the caller cannot tell the two apart.
QString KlasicniRacun::ImeDjelatnika(const QString& djelatnikID, bool samoAktivan) const {
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = :id") +
                   (samoAktivan ? QStringLiteral(" AND ISNULL(NijeAktivan, 0) = 0") : QString()),
               {{QStringLiteral("id"), djelatnikID}})
        .toString();
}

void KlasicniRacun::PostaviDjelatnika(const QString& djelatnikID, const QString& ime) const {
    // IS DISTINCT FROM also matches a header whose FakturiraID is still null, where <> would give
    // null and skip the row. When the key is already the same nothing is written, so a changed
    // name alone does not reach the header.
    framework::Izvrsi(conn_,
                      QStringLiteral("UPDATE ") + t_.Zaglavlja +
                          QStringLiteral(" SET FakturiraID = :id, FakturiraIME = :ime WHERE FakturiraID IS "
                                         "DISTINCT FROM :id"),
                      {{QStringLiteral("id"), djelatnikID}, {QStringLiteral("ime"), ime}});
}

std::pair<bool, bool> KlasicniRacun::PorezIPovratnaJedinice(const QString& poslovnaJedinicaID) const {
    // Both flags travel in one text, so a single scalar query is enough: "1|0" gives {true,
    // false}. For an unknown unit the text is empty and value() returns an empty string for the
    // absent part, so both come out false.
    const QStringList j =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT ISNULL(PorezNaPotrosnju, 0)::int || '|' || "
                                         "ISNULL(PovratnaNaknada, 0)::int FROM "
                                         "FakturiranjePoslovneJedinice WHERE ID = :pj"),
                          {{QStringLiteral("pj"), poslovnaJedinicaID}})
            .toString()
            .split('|');
    return {j.value(0) == QLatin1String("1"), j.value(1) == QLatin1String("1")};
}

// A column name cannot be a bound parameter, so stupac becomes part of the SQL text and has to
// name a column of POSBlagajnaBlagajne; the till's key is bound.
int KlasicniRacun::ZastavicaBlagajne(const QString& blagajnaID, const char* stupac) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT ISNULL(%1, 0) FROM POSBlagajnaBlagajne WHERE ID = :id")
                                 .arg(QString::fromLatin1(stupac)),
                             {{QStringLiteral("id"), blagajnaID}})
        .toInt();
}

PostavkeKlasicneBlagajne KlasicniRacun::PostavkeBlagajne(const QString& blagajnaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(SakrijDugmadRobePoIzboruRobe, 0) AS Sakrij, "
        "ISNULL(PrikazFavoriteBar, 0) AS Favoriti, BrSekundiAutomatskogPrikazaPozicija AS Sekundi, "
        "PaymentPosID::text AS PaymentPosID, ISNULL(OdmahIspisiRacun, 0) AS OdmahIspisi, RobaVisina, "
        "RobaSirina, RobaKomada, RobaRazmak, KlasifikatorVisina, KlasifikatorSirina, KlasifikatorKomada, "
        "KlasifikatorRazmak, FavoriteVisina, FavoriteSirina, FavoriteKomada, FavoriteRazmak FROM "
        "POSBlagajnaBlagajne WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(blagajnaID, ado::ftGuid);
    q.Open();
    const bool ima = !q.IsEmpty();
    // None stands for both a missing till row and a null column, while a stored 0 stays 0.
    // RasporedIzPostavki thus receives "not set" apart from a real number.
    const auto broj = [&q, ima](const QString& stupac) -> std::optional<int> {
        if (!ima || q.FieldByName(stupac).IsNull())
            return std::nullopt;
        return q.FieldByName(stupac).AsInteger();
    };
    // The column names are built from the prefix: "Roba" reads RobaVisina, RobaSirina, RobaKomada
    // and RobaRazmak. A new grid therefore needs its four columns in the SELECT above under the
    // same pattern.
    const auto raspored = [&broj](VrstaMreze vrsta, const QString& p) {
        return RasporedIzPostavki(vrsta, broj(p + "Visina"), broj(p + "Sirina"), broj(p + "Komada"),
                                  broj(p + "Razmak"));
    };
    PostavkeKlasicneBlagajne r;
    // The test of ima comes first in this and the later reads, so no field is read from an empty
    // result; the setting then falls back to false, empty text or 0.
    r.SakrijDugmadRobePoIzboruRobe = ima && q.FieldByName(QStringLiteral("Sakrij")).AsInteger() != 0;
    r.roba = raspored(VrstaMreze::Roba, QStringLiteral("Roba"));
    r.klasifikatori = raspored(VrstaMreze::Klasifikatori, QStringLiteral("Klasifikator"));
    r.favoriti = raspored(VrstaMreze::Favoriti, QStringLiteral("Favorite"));
    r.PrikazFavoriteBar = ima && q.FieldByName(QStringLiteral("Favoriti")).AsInteger() != 0;
    r.PaymentPosID = ima ? q.FieldByName(QStringLiteral("PaymentPosID")).AsString().trimmed() : QString();
    r.OdmahIspisiRacun = ima && q.FieldByName(QStringLiteral("OdmahIspisi")).AsInteger() != 0;
    r.sekundiPrikazaPozicija = ima ? q.FieldByName(QStringLiteral("Sekundi")).AsInteger() : 0;
    return r;
}

QString KlasicniRacun::ZadaniKupac(const QString& blagajnaID) const {
    return funkcije::KljucTekst(framework::Skalar(
        conn_,
        QStringLiteral("SELECT InicNacinPlacanjaPoslovniPartnerID FROM POSBlagajnaBlagajne WHERE ID = :id"),
        {{QStringLiteral("id"), blagajnaID}}));
}

std::optional<QDate> KlasicniRacun::DatumBezKupca(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT PoslovniPartnerID, Datum FROM " + t_.Zaglavlja +
                  " WHERE Pozicija = " + QString::number(pozicija));
    q.Open();
    // None has two causes here, no header at the position or a header that already has a buyer.
    // Callers that must tell them apart can ask ImaPoziciju.
    if (q.IsEmpty() || !q.FieldByName(QStringLiteral("PoslovniPartnerID")).IsNull())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
}

// The caller must have set the query's connection, as only the text is set here before opening.
// The filter goes between the join and ORDER BY, so it has to bring its own leading space and
// WHERE.
void KlasicniRacun::OtvoriStavke(ado::TADOQuery& q, const QString& filter) const {
    // LEFT JOIN keeps an item whose goods row is gone, with a null name. An inner join would hide
    // it from the grid while IznosUkupno still counted its amount.
    q.SQL.SetText(QStringLiteral("SELECT s.ID, s.RobaID, r.Naziv, s.IzlaznaKolicina, s.IzlaznaCijena, "
                                 "s.IzlazniRabatPosto, s.IzlazniIznos, s.Slijed FROM ") +
                  t_.Stavke + QStringLiteral(" s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID") + filter +
                  QStringLiteral(" ORDER BY s.RedniBroj"));
    q.Open();
}

void KlasicniRacun::OtvoriPretraguStavki(ado::TADOQuery& q, const QString& filter) const {
    // The search query is wrapped as a subselect so that the filter and the order apply to its
    // result columns. UpitTempStavki must therefore return RedniBroj and any column the filter
    // names, such as Slijed.
    q.SQL.SetText("SELECT * FROM (" + UpitTempStavki(t_) + ") s" + filter + " ORDER BY RedniBroj");
    q.Open();
}

// With the filter given to OtvoriStavke the total covers the same items as the grid. SUM over no
// rows is null, which COALESCE turns into 0, so an empty course totals 0.
double KlasicniRacun::IznosUkupno(const QString& filter) const {
    return conn_
        .ExecuteScalar(QStringLiteral("SELECT COALESCE(SUM(IzlazniIznos), 0) FROM ") + t_.Stavke + filter)
        .toDouble();
}

bool KlasicniRacun::PoslanaKuhinji(const QString& stavkaID) const {
    // A null key makes the first half of the OR true, so every item sent counts; with a key only
    // that item does. The empty text is bound as null because PostgreSQL cannot cast an empty
    // string to uuid.
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT COUNT(*) FROM ") + t_.Stavke +
                                 QStringLiteral(" WHERE ISNULL(NarudzbaKuhinji, 0) <> 0 AND (CAST(:id AS "
                                                "text) IS NULL OR ID = CAST(:id AS uuid))"),
                             {{QStringLiteral("id"), stavkaID.isEmpty() ? QVariant() : QVariant(stavkaID)}})
               .toInt() > 0;
}

// As in ZastavicaBlagajne the column name goes into the SQL text. An unknown item and an empty
// column both give 0, so the result does not prove that the item exists.
double KlasicniRacun::VrijednostStavke(const QString& stavkaID, const QString& stupac) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT ISNULL(") + stupac + QStringLiteral(", 0) FROM ") +
                                 t_.Stavke + QStringLiteral(" WHERE ID = CAST(:id AS uuid)"),
                             {{QStringLiteral("id"), stavkaID}})
        .toDouble();
}

// Only the discount percentage is stored. The rebate is worked out from the item's price, the new
// percentage and the receipt's two discounts, and is returned without being written, so the caller
// has to apply it to the item.
double KlasicniRacun::PostaviPopustStavke(const QString& stavkaID, double popustPosto) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStavka"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT IzlaznaCijena, ISNULL(Popust1PostoNaRacun, 0) AS r1, "
                                 "ISNULL(Popust2PostoNaRacun, 0) AS r2 FROM ") +
                  t_.Stavke + QStringLiteral(" WHERE ID = ") + rtl::QuotedStr(stavkaID));
    q.Open();
    const double rabat = RabatIzPopusta(q.FieldByName("IzlaznaCijena").AsFloat(), popustPosto,
                                        q.FieldByName("r1").AsFloat(), q.FieldByName("r2").AsFloat());
    framework::Izvrsi(conn_,
                      QStringLiteral("UPDATE ") + t_.Stavke +
                          QStringLiteral(" SET PopustPostoNaStavku = :p WHERE ID = :id"),
                      {{QStringLiteral("p"), popustPosto}, {QStringLiteral("id"), stavkaID}});
    return rabat;
}

void KlasicniRacun::ObrisiStavke() const {
    // The detail tables are emptied before the items. Each table is looked up first because a
    // DELETE from a table that does not exist raises an error, which would stop the loop before
    // the items are reached.
    for (const QString& t : {t_.StavkeAtributi, t_.StavkeSerijskiBrojevi, t_.Stavke})
        if (funkcije::TablicaPostoji(conn_, t))
            conn_.Execute(QStringLiteral("DELETE FROM ") + t);
}

namespace {

// The key as the binder's value; null for an empty text or one that is no GUID.
QVariant KljucIliPrazno(const QString& id) {
    // Binding null instead of malformed text avoids a failed conversion to uuid. In a condition
    // such as ID = :id a null matches no row, so RobaStavke simply reports the item as not found.
    return funkcije::KljucLiteral(id).isEmpty() ? QVariant() : QVariant(id);
}

} // namespace

bool KlasicniRacun::ImaPozicijaBlagajne() const {
    return conn_.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM POSBlagajnaPozicije")).toInt() != 0;
}

QString KlasicniRacun::BrojRacuna() const {
    return conn_
        .ExecuteScalar(QStringLiteral("SELECT Broj FROM ") + t_.Zaglavlja + QStringLiteral(" LIMIT 1"))
        .toString();
}

// Without a header the scalar holds no date and toDate() gives an invalid QDate, so the result
// needs isValid() before it is used.
QDate KlasicniRacun::DatumPozicije(int pozicija) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT Datum FROM ") + t_.Zaglavlja +
                                 QStringLiteral(" WHERE Pozicija = :poz"),
                             {{QStringLiteral("poz"), pozicija}})
        .toDate();
}

// An empty or malformed shift key is written as NULL, which clears the shift. SmjenaPrekinutog
// then returns none for that header, even though the mark given here is still stored.
void KlasicniRacun::PostaviSmjenu(int pozicija, const QString& smjenaID, int smjenaOznaka) const {
    framework::Izvrsi(conn_,
                      QStringLiteral("UPDATE ") + t_.Zaglavlja +
                          QStringLiteral(" SET PosBlagajnaSmjenaID = CAST(:smjena AS uuid), "
                                         "PosBlagajnaSmjenaOZNAKA = :oznaka WHERE Pozicija = :poz"),
                      {{QStringLiteral("smjena"), KljucIliPrazno(smjenaID)},
                       {QStringLiteral("oznaka"), smjenaOznaka},
                       {QStringLiteral("poz"), pozicija}});
}

SerijskaRobaStavke KlasicniRacun::RobaStavke(const QString& stavkaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The inner join means that an item without its goods row is reported as not found, unlike in
    // OtvoriStavke, which still lists it.
    q.SQL.SetText(QStringLiteral("SELECT ISNULL(r.UnosSerijskogBroja, 0) AS UnosSerijskogBroja, r.Naziv, "
                                 "s.IzlaznaKolicina FROM ") +
                  t_.Stavke +
                  QStringLiteral(" s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(KljucIliPrazno(stavkaID), ado::ftGuid);
    q.Open();
    SerijskaRobaStavke r;
    r.nadena = !q.IsEmpty();
    if (r.nadena) {
        r.unosSerijskogBroja = q.FieldByName(QStringLiteral("UnosSerijskogBroja")).AsInteger() != 0;
        r.naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
        r.kolicina = q.FieldByName(QStringLiteral("IzlaznaKolicina")).AsFloat();
    }
    return r;
}

bool KlasicniRacun::ImaStavki() const {
    return conn_.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + t_.Stavke).toInt() != 0;
}

bool KlasicniRacun::ImaPoziciju(int pozicija) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT COUNT(*) FROM ") + t_.Zaglavlja +
                                 QStringLiteral(" WHERE Pozicija = :poz"),
                             {{QStringLiteral("poz"), pozicija}})
               .toInt() != 0;
}

void KlasicniRacun::ObrisiPoziciju(int pozicija) const {
    // The items and the header go in one transaction, so a failure between the two deletes does
    // not leave a header stripped of its items.
    UTransakciji(conn_, [&] {
        for (const QString& t : {t_.Stavke, t_.Zaglavlja})
            framework::Izvrsi(conn_,
                              QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE Pozicija = :poz"),
                              {{QStringLiteral("poz"), pozicija}});
        return true;
    });
}

namespace {

// Opens the query itself, so the text, the connection and the parameters must be set before the
// call. The SELECT has to return a column called ID besides the one named in stupacNaziva.
QList<StavkaPopisa> Popis(ado::TADOQuery& q, const QString& stupacNaziva) {
    QList<StavkaPopisa> r;
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("ID")).AsString(), q.FieldByName(stupacNaziva).AsString()});
    return r;
}

} // namespace

QList<StavkaPopisa> KlasicniRacun::Kupci() const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // A null StatusNeaktivno counts as active. Names may repeat, so ID as the second sort key
    // keeps partners of the same name in a fixed order from one load to the next.
    q.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri WHERE ISNULL(StatusNeaktivno, 0) = 0 "
                       "ORDER BY Naziv1, ID"));
    return Popis(q, QStringLiteral("Naziv1"));
}

QList<StavkaPopisa> KlasicniRacun::MjestaTroska(const QString& kupacID,
                                                const QString& radnaOrganizacijaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM MjestaTroska WHERE KupacID = :kupac AND "
                                 "RadnaOrganizacijaID = :ro ORDER BY Naziv, ID"));
    q.Parameters.ParamByName(QStringLiteral("kupac")).SetValue(kupacID, ado::ftGuid);
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID, ado::ftGuid);
    return Popis(q, QStringLiteral("Naziv"));
}

std::pair<QString, QString> KlasicniRacun::KupacIMjestoPozicije(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT PoslovniPartnerID, MjestoTroskaID FROM ") + t_.Zaglavlja +
                  QStringLiteral(" WHERE Pozicija = :poz LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("poz")).SetValue(pozicija);
    q.Open();
    // The test has to precede the reads, as there is no row to take fields from. The pair follows
    // the SELECT: first the buyer, second the cost centre.
    if (q.IsEmpty())
        return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString()};
}

void KlasicniRacun::SpremiKupcaPozicije(int pozicija, const dijalozi::KupacR1R2& kupac,
                                        const QString& mjestoTroskaID) const {
    // One row descriptor serves both writes: SpremiKupca and the UPDATE below use the same table
    // and condition, so the buyer and the cost centre land in the same header.
    const dijalozi::RedKupca red = dijalozi::RedKupca::Pozicija(t_.Zaglavlja, pozicija);
    framework::UTransakciji(conn_, [&] {
        dijalozi::SpremiKupca(conn_, red, kupac);
        // The contact is cleared because one left from the previous buyer would otherwise stay
        // beside the new one. An empty cost centre is bound as null, since an empty string cannot
        // be cast to uuid.
        framework::Izvrsi(
            conn_,
            QStringLiteral("UPDATE ") + red.tablica +
                QStringLiteral(" SET PoslovniPartnerKontaktID = NULL, MjestoTroskaID = CAST(:mjesto "
                               "AS uuid) WHERE ") +
                red.uvjet,
            {{QStringLiteral("mjesto"), mjestoTroskaID.isEmpty() ? QVariant() : QVariant(mjestoTroskaID)}});
    });
}

BrojIDatumRacuna KlasicniRacun::BrojIDatum(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT Broj, Datum FROM ") + t_.Zaglavlja +
                  QStringLiteral(" WHERE Pozicija = :poz LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("poz")).SetValue(pozicija);
    q.Open();
    BrojIDatumRacuna r;
    // When the flag is false the number stays empty and the day invalid; when it is true the
    // number may still be empty, so only the flag tells whether the header exists.
    r.nadeno = !q.IsEmpty();
    if (r.nadeno) {
        r.broj = q.Fields(0).AsString();
        r.datum = q.Fields(1).AsDateTime().date();
    }
    return r;
}

QList<OpisStavkeRacuna> KlasicniRacun::OpisiStavki(const QString& stavkaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Both LEFT JOINs keep an item in the list when its goods or unit of measure is missing; those
    // texts then have no value while the quantity and the sent mark still come through.
    q.SQL.SetText(QStringLiteral("SELECT r.Naziv, jm.Oznaka AS JedinicaMjere, s.IzlaznaKolicina, s.Pozicija, "
                                 "ISNULL(s.NarudzbaKuhinji, 0) AS Poslano FROM ") +
                  t_.Stavke +
                  QStringLiteral(" s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN "
                                 "FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID") +
                  (stavkaID.isEmpty() ? QString() : QStringLiteral(" WHERE s.ID = CAST(:id AS uuid)")) +
                  QStringLiteral(" ORDER BY s.RedniBroj"));
    // This repeats the test that adds the WHERE clause: without that clause the text has no :id,
    // and there is no parameter to set. The two tests have to change together.
    if (!stavkaID.isEmpty())
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(stavkaID);
    QList<OpisStavkeRacuna> r;
    // The values fill OpisStavkeRacuna in the order of its fields. The first three are all
    // strings, so swapping two of them would still compile and put, say, the position under the
    // unit of measure.
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("Naziv")).AsString(),
                  q.FieldByName(QStringLiteral("JedinicaMjere")).AsString(),
                  q.FieldByName(QStringLiteral("Pozicija")).AsString(),
                  q.FieldByName(QStringLiteral("IzlaznaKolicina")).AsFloat(),
                  q.FieldByName(QStringLiteral("Poslano")).AsInteger() != 0});
    return r;
}

QString KlasicniRacun::OIBDjelatnika() const {
    // The inner join gives no row when the header has no clerk or an unknown one, so the result is
    // the same empty text as for a missing header.
    return conn_
        .ExecuteScalar(QStringLiteral("SELECT f.OIB FROM ") + t_.Zaglavlja +
                       QStringLiteral(" z JOIN FakturiranjeDjelatnici f ON f.ID = z.FakturiraID LIMIT 1"))
        .toString();
}

// The settings come from three tables: the intervals and keksPayTid from the unit's row, the sales
// terms flag from the till's row and the service root from PostavkeAPI. A missing unit therefore
// does not stop the other two from being read.
ProvjereKlasicneBlagajne KlasicniRacun::PostavkeProvjera(const QString& poslovnaJedinicaID,
                                                         const QString& blagajnaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT FTPProvjeriUvozNaPos_IntervalMinuta, ProvjeraFiskalizacijeNapojnice_IntervalMinuta, "
        "ProvjeraFiskalizacijeRacuna_IntervalMinuta, ProvjeraWelmoServiceNarudzbi_IntervalMinuta, KeksPayTid "
        "FROM FakturiranjePoslovneJedinice WHERE ID = :pj"));
    // A key that is no GUID finds no unit.
    q.Parameters.ParamByName(QStringLiteral("pj"))
        .SetValue(funkcije::KljucLiteral(poslovnaJedinicaID).isEmpty() ? QVariant()
                                                                       : QVariant(poslovnaJedinicaID),
                  ado::ftGuid);
    q.Open();
    // None covers a missing unit and a null column alike, while a stored 0 is passed on as 0, so
    // what a zero interval means is left to the reader of PostavkeTimera.
    const auto interval = [&q](const QString& stupac) -> std::optional<int> {
        if (q.IsEmpty() || q.FieldByName(stupac).IsNull())
            return std::nullopt;
        return q.FieldByName(stupac).AsInteger();
    };
    ProvjereKlasicneBlagajne r;
    // A reference into the result, so the assignments below fill r.timeri directly; a copy here
    // would lose them on return.
    PostavkeTimera& pt = r.timeri;
    pt.ProdajniUvjeti =
        framework::Skalar(
            conn_, QStringLiteral("SELECT ISNULL(ProdajniUvjeti, 0) FROM POSBlagajnaBlagajne WHERE ID = :id"),
            {{QStringLiteral("id"), blagajnaID}})
            .toInt() != 0;
    pt.FTPProvjeriUvozNaPos_IntervalMinuta = interval(QStringLiteral("FTPProvjeriUvozNaPos_IntervalMinuta"));
    pt.ProvjeraFiskalizacijeNapojnice_IntervalMinuta =
        interval(QStringLiteral("ProvjeraFiskalizacijeNapojnice_IntervalMinuta"));
    pt.ProvjeraFiskalizacijeRacuna_IntervalMinuta =
        interval(QStringLiteral("ProvjeraFiskalizacijeRacuna_IntervalMinuta"));
    pt.ProvjeraWelmoServiceNarudzbi_IntervalMinuta =
        interval(QStringLiteral("ProvjeraWelmoServiceNarudzbi_IntervalMinuta"));
    pt.welmoApiRootURL =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = :naziv LIMIT 1"),
                          {{QStringLiteral("naziv"), QStringLiteral("welmoapi")}})
            .toString();
    // The unit's query is still open at this point, as the separate Skalar calls do not touch it.
    // Without a unit row the field is not read and the identifier stays empty.
    r.keksPayTid = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("KeksPayTid")).AsString().trimmed();
    return r;
}

} // namespace pos::klasicna
