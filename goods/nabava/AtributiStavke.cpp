/*
 * Reads and writes the attribute rows of one document item and works out their starting
 * quantities. The goods lead to a classifier, the classifier to its attributes, and an attribute
 * to its values, which come back as pairs of ID and text. InicijalniAtributi builds its rows in
 * memory, and the item's stored rows change only when SpremiAtributeStavke replaces them. The
 * functions share no state beyond the connection passed in, and the two checks on quantities
 * return text for the user, empty when there is nothing to say.
 */
#include "goods/nabava/AtributiStavke.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <cmath>

namespace goods::nabava {

namespace {

QVariant guidAtributa(const QString& id) {
    return documents::GuidParametar(id);
}

bool nabava(const QString& modul) {
    return modul == QLatin1String("Nabava");
}

} // namespace

// The module is checked before the word, so an unknown module gives an empty result even for a
// known word. "Recepcija" with "Kolicina" gives "IzlaznaKolicina", "Nabava" with "Kolicina" gives
// "UlaznaKolicina". An unknown word also gives an empty string, so test the result before using it
// as a column name.
QString KolonaStavkeZaAtribute(const QString& modul, const QString& rijec) {
    const bool prodaja = modul == QLatin1String("Prodaja") || modul == QLatin1String("Recepcija");
    if (!nabava(modul) && !prodaja)
        return {};
    if (rijec == QLatin1String("Kolicina"))
        return prodaja ? QStringLiteral("IzlaznaKolicina") : QStringLiteral("UlaznaKolicina");
    if (rijec == QLatin1String("Roba"))
        return prodaja ? QStringLiteral("Roba") : QStringLiteral("RobaNaziv");
    return {};
}

StavkaZaAtribute PodaciStavkeZaAtribute(ado::TADOConnection& conn, const QString& robaID) {
    StavkaZaAtribute s;
    s.robaID = robaID;
    s.klasifikatorID = framework::Skalar(conn, "SELECT KlasifikatorID FROM FakturiranjeRoba WHERE ID = :id",
                                         {{"id", guidAtributa(robaID)}})
                           .toString();
    // A null classifier turns into empty text here, and the substitute keeps klasifikatorID a
    // well-formed GUID for the queries that take it as a parameter.
    if (s.klasifikatorID.isEmpty())
        s.klasifikatorID = QStringLiteral("00000000-0000-0000-0000-000000000000");
    return s;
}

namespace {

// Shared reader for the pick lists. The SQL must name its parameter :id and select the key first
// and the text second, because the columns are read by position; the row order is that of the
// query.
QList<Izbor> izbori(ado::TADOConnection& conn, const QString& sql, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("id").SetValue(guidAtributa(id), ado::ftGuid);
    q.Open();
    QList<Izbor> r;
    for (q.First(); !q.Eof(); q.Next())
        r << Izbor{q.Fields(0).AsString(), q.Fields(1).AsString()};
    return r;
}

} // namespace

QList<Izbor> AtributiKlasifikatora(ado::TADOConnection& conn, const QString& klasifikatorID) {
    return izbori(
        conn,
        QStringLiteral(
            "SELECT a.ID, a.Naziv FROM FakturiranjeAtributi a JOIN FakturiranjeKlasifikatoriAtributi "
            "k ON k.AtributID = a.ID WHERE k.KlasifikatorID = :id ORDER BY a.Naziv"),
        klasifikatorID);
}

QList<Izbor> VrijednostiAtributa(ado::TADOConnection& conn, const QString& atributID) {
    return izbori(
        conn,
        QStringLiteral("SELECT ID, Vrijednost FROM FakturiranjeAtributiStavke WHERE ZaglavljeID = :id "
                       "ORDER BY Vrijednost"),
        atributID);
}

// The left joins keep a stored row even when its attribute or value has no match in the master
// tables; its names are then null in the result. An inner join would hide such a row, and the next
// save of the list would delete it.
QList<RedAtributa> AtributiStavke(ado::TADOConnection& conn, const QString& stavkaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT s.AtributID, a.Naziv AS Atribut, s.AtributStavkaID, v.Vrijednost, CAST(ISNULL(s.Kolicina, 0) "
        "AS "
        "double precision) AS Kolicina, s.Opis FROM FakturiranjeStavkeAtributi s LEFT JOIN "
        "FakturiranjeAtributi "
        "a ON a.ID = s.AtributID LEFT JOIN FakturiranjeAtributiStavke v ON v.ID = s.AtributStavkaID WHERE "
        "s.StavkaID = :id ORDER BY a.Naziv, v.Vrijednost"));
    q.Parameters.ParamByName("id").SetValue(guidAtributa(stavkaID), ado::ftGuid);
    q.Open();
    QList<RedAtributa> r;
    // The initialiser is positional, so the order here must follow the fields of RedAtributa.
    for (q.First(); !q.Eof(); q.Next())
        r << RedAtributa{q.FieldByName("AtributID").AsString(),       q.FieldByName("Atribut").AsString(),
                         q.FieldByName("AtributStavkaID").AsString(), q.FieldByName("Vrijednost").AsString(),
                         q.FieldByName("Kolicina").AsFloat(),         q.FieldByName("Opis").AsString()};
    return r;
}

// The checks are independent, so one call can return up to three lines and the user sees every
// obstacle at once.
QString RazloziInicijalnogUpisa(bool imaRedova, bool imaObaveznih, double kolicina) {
    QString r;
    if (imaRedova)
        r += QStringLiteral("- Već postoji zapis o atributima.\r\n");
    if (!imaObaveznih)
        r += QStringLiteral("- Ne postoje atributi za taj klasifikator.\r\n");
    // Written as !(kolicina > 0) so that NaN is refused along with zero and negatives. 2.5 fails
    // the second test because its floor is 2; 3.0 passes.
    if (!(kolicina > 0) || kolicina != std::floor(kolicina))
        r += QStringLiteral("- Količina u stavkama mora biti cijeli broj.\r\n");
    return r;
}

// l >= 1 is tested first, which keeps a zero package size from reaching the division. With
// packages of 12, a quantity of 24 gives 2, while 25 and 6 both give 0.
int MnozilacPaketa(int g, int l) {
    return l >= 1 && g >= l && g % l == 0 ? g / l : 0;
}

QList<RedAtributa> InicijalniAtributi(ado::TADOConnection& conn, const QString& klasifikatorID,
                                      const QString& modul, int kolicina) {
    // Any module other than "Nabava" takes the sales quantities, unlike KolonaStavkeZaAtribute,
    // which turns unknown modules away. The suffix completes two column names, as arg() replaces
    // both %1 marks; it is one of two constants, so no caller text enters the SQL.
    const QString sufiks = nabava(modul) ? QStringLiteral("Nabava") : QStringLiteral("Prodaja");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT a.ID AS AtributID, a.Naziv AS Atribut, v.ID AS VrijednostID, v.Vrijednost, "
            "ISNULL(a.UkupnaInitKolicina%1, 0) AS Paket, ISNULL(v.InitKolicina%1, 0) AS Init "
            "FROM FakturiranjeKlasifikatoriAtributi k JOIN FakturiranjeAtributi a ON a.ID = k.AtributID "
            "JOIN FakturiranjeAtributiStavke v ON v.ZaglavljeID = a.ID WHERE k.KlasifikatorID = :id AND "
            "ISNULL(k.ObavezanUnos, 0) = 1 ORDER BY a.Naziv, a.ID, v.Vrijednost")
            .arg(sufiks));
    q.Parameters.ParamByName("id").SetValue(guidAtributa(klasifikatorID), ado::ftGuid);
    q.Open();
    QList<RedAtributa> r;
    for (q.First(); !q.Eof(); q.Next()) {
        const int h = q.FieldByName("Init").AsInteger();
        if (h <= 0)
            continue;
        // The package size belongs to the attribute, the initial quantity to the value. For a
        // quantity of 24, a package of 12 and an initial quantity of 3, the row gets 3 * 2 = 6.
        // For 25 the multiplier is 0, and the row is still returned, with quantity 0.
        const int m = MnozilacPaketa(kolicina, q.FieldByName("Paket").AsInteger());
        r << RedAtributa{q.FieldByName("AtributID").AsString(),
                         q.FieldByName("Atribut").AsString(),
                         q.FieldByName("VrijednostID").AsString(),
                         q.FieldByName("Vrijednost").AsString(),
                         static_cast<double>(h * m),
                         QString()};
    }
    return r;
}

void SpremiAtributeStavke(ado::TADOConnection& conn, const QString& stavkaID,
                          const QList<RedAtributa>& redovi) {
    // Delete and inserts share one transaction so that a failed insert doesn't leave the item
    // without its earlier rows. An empty list simply clears the item.
    framework::UTransakciji(conn, [&] {
        framework::Izvrsi(conn, "DELETE FROM FakturiranjeStavkeAtributi WHERE StavkaID = :s",
                          {{"s", guidAtributa(stavkaID)}});
        for (const RedAtributa& r : redovi)
            if (!r.atributID.isEmpty() && !r.vrijednostID.isEmpty())
                framework::Izvrsi(
                    conn,
                    "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, "
                    "Kolicina, Opis) VALUES (:s, :a, :v, :k, :o)",
                    {{"s", guidAtributa(stavkaID)},
                     {"a", guidAtributa(r.atributID)},
                     {"v", guidAtributa(r.vrijednostID)},
                     {"k", r.kolicina},
                     {"o", r.opis.isEmpty() ? QVariant() : QVariant(r.opis)}});
    });
}

// A total below 1 counts as nothing entered and raises no question, whatever the item's quantity.
// With n = 8 and q = 10 the user is asked; with n = 0 and q = 10 not.
QString PitanjeZaAtribute(int n, int q) {
    if (n == q || n < 1)
        return {};
    return QStringLiteral("Količina po upisanim atributima (") + QString::number(n) +
           QStringLiteral(")\r\nje različita od količine u stavkama (") + QString::number(q) +
           QStringLiteral(").\r\nŽelite završiti s upisom atributa robe?");
}

// Uses the same mandatory test as InicijalniAtributi, but true doesn't promise rows there: an
// attribute without values, or with no initial quantity above 0, adds none.
bool ImaObaveznihAtributa(ado::TADOConnection& conn, const QString& klasifikatorID) {
    return framework::Skalar(conn,
                             "SELECT count(*) FROM FakturiranjeKlasifikatoriAtributi WHERE "
                             "KlasifikatorID = :k AND ISNULL(ObavezanUnos, 0) = 1",
                             {{"k", documents::GuidParametar(klasifikatorID)}})
               .toInt() > 0;
}

} // namespace goods::nabava
