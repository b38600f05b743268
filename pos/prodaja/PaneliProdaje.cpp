/*
 * Loads the classifiers, favourites and cards of the sale panels with one query each, and searches
 * lists already in memory. The loaders pass identifiers through KljucProdaje, and the goods
 * searches normalise both sides the same way, so a key matches whatever its case or braces. The
 * searches return indexes or a pointer into the caller's list, which hold only while that list
 * stays unchanged.
 */
#include "pos/prodaja/PaneliProdaje.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace pos::prodaja {

QString KljucProdaje(const QString& id) {
    // Both ab-1 and {AB-1} become {AB-1}. An empty id must not turn into {}, because the searches
    // below test for a missing key with isEmpty.
    return id.isEmpty() ? id : "{" + id.toUpper().remove('{').remove('}') + "}";
}

QList<KlasifikatorProdaje> UcitajKlasifikatoreProdaje(ado::TADOConnection& conn) {
    QList<KlasifikatorProdaje> klasifikatori;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Rbr is numbered by name after the WHERE, while the rows come in key order: Pića on key 1 and
    // Hrana on key 2 arrive in that order with Rbr 2 and 1.
    q.SQL.SetText(
        "SELECT ID, BrziPristup, Naziv, SlikaMala, BojaPozadineKlasifikatora, ROW_NUMBER() OVER (ORDER BY "
        "Naziv, ID) AS Rbr FROM FakturiranjeKlasifikatori WHERE ISNULL(BrziPristup, '') <> '' ORDER BY "
        "BrziPristup, Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        klasifikatori << KlasifikatorProdaje{KljucProdaje(q.FieldByName("ID").AsString()),
                                             q.FieldByName("BrziPristup").AsString(),
                                             q.FieldByName("Naziv").AsString(),
                                             q.FieldByName("SlikaMala").AsString(),
                                             q.FieldByName("BojaPozadineKlasifikatora").AsString(),
                                             q.FieldByName("Rbr").AsInteger()};
    return klasifikatori;
}

QList<FavoritProdaje> UcitajFavoriteProdaje(ado::TADOConnection& conn) {
    QList<FavoritProdaje> favoriti;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The LEFT JOIN keeps a favourite whose goods row is missing, so its place on the bar is still
    // reported.
    q.SQL.SetText(
        "SELECT f.RedniBroj, f.RobaID, r.Naziv AS RobaNaziv, r.SlikaMala, "
        "ISNULL(r.POSIspisiNazivRobeNaDugmetu, 0) AS POSIspisNazivRobeNaDugmetu FROM POSBlagajnaFavorite "
        "f LEFT JOIN FakturiranjeRoba r ON r.ID = f.RobaID ORDER BY f.RedniBroj");
    q.Open();
    for (; !q.Eof(); q.Next())
        favoriti << FavoritProdaje{
            q.FieldByName("RedniBroj").AsInteger(), KljucProdaje(q.FieldByName("RobaID").AsString()),
            q.FieldByName("RobaNaziv").AsString(), q.FieldByName("SlikaMala").AsString(),
            q.FieldByName("POSIspisNazivRobeNaDugmetu").AsInteger() != 0};
    return favoriti;
}

QList<KarticaProdaje> UcitajKarticeProdaje(ado::TADOConnection& conn) {
    QList<KarticaProdaje> kartice;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A null flag counts as an active card.
    q.SQL.SetText(
        "SELECT ID, Naziv, SlikaMala FROM FakturiranjeKartice WHERE ISNULL(KarticaNijeAktivna, 0) = 0 "
        "ORDER BY Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        kartice << KarticaProdaje{KljucProdaje(q.FieldByName("ID").AsString()),
                                  q.FieldByName("Naziv").AsString(), q.FieldByName("SlikaMala").AsString()};
    return kartice;
}

const KlasifikatorProdaje* KlasifikatorPoBrzomPristupu(const QList<KlasifikatorProdaje>& klasifikatori,
                                                       const QString& brziPristup) {
    if (brziPristup.isEmpty())
        return nullptr;
    // The comparison is exact, case included. When two classifiers share a key, the first in the
    // list wins.
    for (const KlasifikatorProdaje& k : klasifikatori)
        if (k.BrziPristup == brziPristup)
            return &k;
    return nullptr;
}

QList<int> RobaZaDugmad(const QList<RobaProdaje>& roba, const QString& klasifikatorID,
                        const QString& filterNaziva) {
    QList<int> indeksi;
    const QString klasifikator = KljucProdaje(klasifikatorID);
    for (int i = 0; i < roba.size(); ++i) {
        if (!klasifikator.isEmpty() && KljucProdaje(roba[i].KlasifikatorID) != klasifikator)
            continue;
        if (!filterNaziva.isEmpty() && !roba[i].Naziv.contains(filterNaziva, Qt::CaseInsensitive))
            continue;
        indeksi << i;
    }
    return indeksi;
}

int IndeksRobe(const QList<RobaProdaje>& roba, const QString& robaID) {
    const QString k = KljucProdaje(robaID);
    // Without this check an empty identifier would match the first goods row that has an empty ID.
    if (k.isEmpty())
        return -1;
    for (int i = 0; i < roba.size(); ++i)
        if (KljucProdaje(roba[i].ID) == k)
            return i;
    return -1;
}

} // namespace pos::prodaja
