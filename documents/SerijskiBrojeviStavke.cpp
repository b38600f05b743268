/*
 * Reads, replaces and checks the serial numbers that belong to one document item. The module name
 * is first turned into a table prefix, and the read and the write both build their table name from
 * that prefix through one check, so they reach the same table. The column lookup and the closing
 * question touch no database and depend only on their arguments.
 */
#include "documents/SerijskiBrojeviStavke.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace documents {

QString PrefiksSerijskihBrojeva(const QString& modul) {
    return modul == QLatin1String("POS blagajna") ? QStringLiteral("POSBlagajna")
                                                  : QStringLiteral("Fakturiranje");
}

QString KolonaStavkeZaSerijskeBrojeve(const QString& modul, const QString& rijec) {
    const bool izlaz = modul == QLatin1String("Prodaja") || modul == QLatin1String("Recepcija") ||
                       modul == QLatin1String("POS blagajna");
    const bool ulaz = modul == QLatin1String("Nabava") || modul == QLatin1String("Proizvodnja") ||
                      modul == QStringLiteral("Skladišno poslovanje");
    // A module in neither group gets an empty name, so the caller must test for it before using
    // the result as a column.
    if (!izlaz && !ulaz)
        return {};
    if (rijec == QLatin1String("Kolicina"))
        return izlaz ? QStringLiteral("IzlaznaKolicina") : QStringLiteral("UlaznaKolicina");
    if (rijec == QLatin1String("Roba"))
        return izlaz ? QStringLiteral("Roba") : QStringLiteral("RobaNaziv");
    return {};
}

namespace {

QString tablicaSerijskih(const QString& prefiks) {
    // A table name cannot be bound as a parameter and is joined into the statement text, so only
    // the two known prefixes pass; any other throws before SQL is run.
    if (prefiks != QLatin1String("POSBlagajna") && prefiks != QLatin1String("Fakturiranje"))
        throw std::invalid_argument("serial numbers: unknown table family");
    return prefiks + QStringLiteral("StavkeSerijskiBrojevi");
}

} // namespace

QList<SerijskiBroj> SerijskiBrojeviStavke(ado::TADOConnection& conn, const QString& prefiks,
                                          const QString& stavkaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A null quantity is read as 0, not as the 1 a new SerijskiBroj starts with.
    q.SQL.SetText("SELECT SerijskiBroj, CAST(ISNULL(Kolicina, 0) AS integer) AS Kolicina, Opis FROM " +
                  tablicaSerijskih(prefiks) + " WHERE StavkaID = :id ORDER BY SerijskiBroj");
    q.Parameters.ParamByName("id").SetValue(GuidParametar(stavkaID), ado::ftGuid);
    q.Open();
    QList<SerijskiBroj> r;
    for (q.First(); !q.Eof(); q.Next())
        r << SerijskiBroj{q.FieldByName("SerijskiBroj").AsString(), q.FieldByName("Kolicina").AsInteger(),
                          q.FieldByName("Opis").AsString()};
    return r;
}

void SpremiSerijskeBrojeve(ado::TADOConnection& conn, const QString& prefiks, const QString& stavkaID,
                           const QList<SerijskiBroj>& brojevi) {
    const QString tab = tablicaSerijskih(prefiks);
    // Delete and inserts share one transaction: if an insert fails, the old rows must not be lost.
    // An empty list simply clears the item.
    framework::UTransakciji(conn, [&] {
        framework::Izvrsi(conn, "DELETE FROM " + tab + " WHERE StavkaID = :id",
                          {{"id", GuidParametar(stavkaID)}});
        // A number of blanks only counts as none, and the others are stored trimmed: " A1 "
        // becomes "A1". Duplicates in the list are not filtered here.
        for (const SerijskiBroj& b : brojevi)
            if (!b.serijskiBroj.trimmed().isEmpty())
                framework::Izvrsi(conn,
                                  "INSERT INTO " + tab +
                                      " (StavkaID, SerijskiBroj, Kolicina, Opis) VALUES (:id, :sb, :k, :o)",
                                  {{"id", GuidParametar(stavkaID)},
                                   {"sb", b.serijskiBroj.trimmed()},
                                   {"k", b.kolicina},
                                   {"o", b.opis.isEmpty() ? QVariant() : QVariant(b.opis)}});
    });
}

QString PitanjeZaSerijskeBrojeve(int n, int q) {
    // With 3 numbers for a quantity of 5 the question is asked; 5 for 5, or 0 for 5, gives the
    // empty text.
    if (n == q || n < 1)
        return {};
    return QStringLiteral("Broj upisanih serijskih brojeva (") + QString::number(n) +
           QStringLiteral(") je različit od količine u stavkama (") + QString::number(q) +
           QStringLiteral(").\r\nŽelite završiti s upisom serijskih brojeva?");
}

} // namespace documents
