/*
 * Lays out the favourites bar, keeps its positions dense and fills it from past receipts. The
 * geometry is read once per entity and then handed to the function that places each button, which
 * relies on at least one button per row. Renumbering and refilling both work on the whole
 * POSBlagajnaFavorite table, without regard to the entity. The check of a single button looks at
 * its fields alone and does not touch the database.
 */
#include "pos/postavke/FavoriteBar.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/Transakcija.h"
#include "shell/CommonSql.h"

namespace pos::postavke {

GeometrijaFavorita UcitajGeometrijuFavorita(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    GeometrijaFavorita g;
    if (radnaOrganizacijaID.isEmpty())
        return g;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT FavoriteVisina, FavoriteSirina, FavoriteKomada, FavoriteRazmak FROM POSBlagajnaBlagajne "
        "WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(radnaOrganizacijaID) + " ORDER BY Oznaka, Naziv LIMIT 1");
    q.Open();
    if (q.IsEmpty())
        return g;
    // A NULL column falls back to its own default, so a till with only some of the values set
    // still gets a usable layout.
    auto v = [&q](const char* s, int zadano) {
        const ado::TField& f = q.FieldByName(s);
        return f.IsNull() ? zadano : f.AsInteger();
    };
    g = {v("FavoriteVisina", 77), v("FavoriteSirina", 77), v("FavoriteKomada", 15), v("FavoriteRazmak", 6)};
    // PolozajGumbaFavorita() divides by this number, so zero must not get through.
    if (g.komada < 1)
        g.komada = 1;
    return g;
}

// With the defaults, button 17 has column 2 and row 1, so it stands at x = 6 + 2 * 83 = 172 and y
// = 6 + 83 = 89.
QRect PolozajGumbaFavorita(const GeometrijaFavorita& g, int k) {
    const int stupac = k % g.komada;
    const int red = k / g.komada;
    return {g.razmak + stupac * (g.sirina + g.razmak), g.razmak + red * (g.visina + g.razmak), g.sirina,
            g.visina};
}

void PosloziRedniBroj(ado::TADOConnection& conn, int pozicija, int odabranaPozicija) {
    if (pozicija <= 0)
        return;
    const QString smjer = odabranaPozicija != 0 && pozicija >= odabranaPozicija ? QStringLiteral("ASC")
                                                                                : QStringLiteral("DESC");
    // With two rows at position 3 and a call with (3, 0), the order is DESC: the later InsertTime
    // keeps 3 and the other becomes 4. IS DISTINCT FROM skips rows already numbered correctly and,
    // unlike <>, also catches a NULL position.
    conn.Execute(
        "WITH n AS (SELECT ID, row_number() OVER (ORDER BY RedniBroj NULLS LAST, InsertTime " + smjer +
        " NULLS LAST, UpdateTime " + smjer +
        " NULLS LAST) AS rb FROM POSBlagajnaFavorite) UPDATE POSBlagajnaFavorite F SET RedniBroj = n.rb "
        "FROM n WHERE n.ID = F.ID AND F.RedniBroj IS DISTINCT FROM n.rb");
}

int InicijalnoFormirajMeni(ado::TADOConnection& conn, int broj, const QDate& od, const QDate& do_) {
    const QString razdoblje =
        od.isValid() && do_.isValid()
            ? " AND Z.Datum::date >= " + shell::SQLDatum(od) + " AND Z.Datum::date <= " + shell::SQLDatum(do_)
            : QString();
    return prodaja::UTransakciji(conn, [&] {
        // Emptying comes before the test of broj, so zero or less leaves an empty bar. The
        // transaction joins the deletion to the insertion.
        conn.Execute("DELETE FROM POSBlagajnaFavorite");
        if (broj <= 0)
            return 0;
        return conn
            .ExecuteScalar(
                "WITH odabrani AS (SELECT S.RobaID, max(S.IzlaznaKolicina) AS IzlaznaKolicina, "
                "K.Naziv AS KlasifikatoriNaziv, count(*) AS BrojPojavljivanjaRobe FROM POSBlagajnaStavke S "
                "JOIN POSBlagajnaZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN FakturiranjeRoba R ON R.ID = "
                "S.RobaID LEFT JOIN FakturiranjeKlasifikatori K ON K.ID = R.KlasifikatorID WHERE 1 = 1" +
                razdoblje +
                " GROUP BY R.Naziv, S.IzlaznaKolicina, K.Naziv, S.RobaID ORDER BY 2 DESC, 3, 4 DESC LIMIT " +
                QString::number(broj) +
                "), novi AS (INSERT INTO POSBlagajnaFavorite (ID, RedniBroj, RobaID, InsertTime, UpdateTime) "
                "SELECT gen_random_uuid(), row_number() OVER (ORDER BY IzlaznaKolicina DESC, "
                "KlasifikatoriNaziv, BrojPojavljivanjaRobe DESC), RobaID, clock_timestamp(), "
                "clock_timestamp() FROM odabrani RETURNING 1) SELECT count(*) FROM novi")
            .toInt();
    });
}

QDate PocetakPrethodnogMjeseca(const QDate& danas) {
    // addMonths() shortens the day where needed, so 31 March gives the end of February and then 1
    // February.
    const QDate prethodni = danas.addMonths(-1);
    return {prethodni.year(), prethodni.month(), 1};
}

std::vector<GreskaPOS> ProvjeriFavorit(ado::TADOConnection&, const ZapisPOS& z) {
    // Only the first missing field is reported, the position before the item.
    if (z.value("RedniBroj").trimmed().isEmpty())
        return {{QStringLiteral("Nije definirana pozicija."), QStringLiteral("Općenito"),
                 QStringLiteral("RedniBroj")}};
    if (z.value("RobaID").trimmed().isEmpty())
        return {
            {QStringLiteral("Nije definirana roba."), QStringLiteral("Općenito"), QStringLiteral("RobaID")}};
    return {};
}

} // namespace pos::postavke
