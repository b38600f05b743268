/*
 * Gives classifier and goods buttons their background colours with a few set-wide SQL updates.
 * InicijalizirajBoje first refuses requests it cannot carry out, then numbers the rows in button
 * order and lets the database pick each colour by row number. izrazBoje is the SQL twin of
 * BojaUKrugu, so a change to the turn has to be made in both.
 */
#include "pos/prodaja/InicijalizacijaBoja.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

namespace pos::prodaja {

namespace {

// The turn as SQL over the row number n (from 0) of an item.
QString izrazBoje(const QStringList& boje, int duljinaReda, const QString& n) {
    // The list must not be empty, because its size is the divisor; InicijalizirajBoje sees to that
    // through boji. PostgreSQL arrays count from 1, hence the final + 1: with three colours, row 4
    // gives 4 % 3 + 1 = 2, the second colour.
    QStringList tekstovi;
    for (const QString& b : boje)
        tekstovi << rtl::QuotedStr(b);
    const QString r = QString::number(duljinaReda);
    return "(ARRAY[" + tekstovi.join(", ") + "]::citext[])[((" + n + " + CASE WHEN " + n + " >= " + r +
           " + 1 AND (" + n + " - (" + r + " + 1)) % " + r + " = 0 THEN 1 ELSE 0 END) % " +
           QString::number(boje.size()) + ") + 1]";
}

} // namespace

int BojaUKrugu(int k, int n, int duljinaReda) {
    if (n < 1)
        return -1;
    // With rows of 999 and three colours, item 1000 starts a row and gets (1000 + 1) % 3 = 2
    // instead of 1, the same colour as item 1001. The lower bound is needed because for k = 1 the
    // remainder of -999 by 999 is also 0.
    const bool pocetakReda = k >= duljinaReda + 1 && (k - (duljinaReda + 1)) % duljinaReda == 0;
    return (k + (pocetakReda ? 1 : 0)) % n;
}

QList<KlasifikatorZaBoje> KlasifikatoriBrzogPristupa(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A NULL key and an empty one both count as no quick access.
    q.SQL.SetText(
        "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori WHERE ISNULL(BrziPristup, '') <> '' "
        "ORDER BY BrziPristup, Oznaka, Naziv");
    q.Open();
    QList<KlasifikatorZaBoje> r;
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName("ID").AsString(), q.FieldByName("Oznaka").AsString(),
                  q.FieldByName("Naziv").AsString()});
    return r;
}

QString InicijalizirajBoje(ado::TADOConnection& conn, const ZahtjevBoja& z) {
    if (!z.proizvodi && !z.klasifikatori)
        return QStringLiteral("Potrebno je odabrati klasifikatore ili proizvode za inicijalizaciju. ");
    // The choice of one classifier belongs to the classifier box.
    const bool jedan = z.klasifikatori && z.jedanKlasifikator;
    if (jedan && !z.proizvodi)
        return QStringLiteral(
            "Odabran je jedan klasifikator. Potrebno je odabrati proizvode za inicijalizaciju. ");
    // The text NULL stands for no usable key; in the condition below it would become ID = NULL,
    // which matches no row.
    if (jedan && KljucIliNull(z.klasifikatorID) == "NULL")
        return QStringLiteral("Nije odabran klasifikator. ");
    // One unreadable colour refuses the whole request before anything is written.
    for (const QString& b : z.boje)
        if (!BojaIzTeksta(b))
            return "Neispravna boja: " + b;

    // The classifiers that have buttons, in button order.
    const QString klasifikatori =
        "SELECT ID, ROW_NUMBER() OVER (ORDER BY BrziPristup, Oznaka, Naziv, ID) - 1 AS n FROM "
        "FakturiranjeKlasifikatori WHERE ISNULL(BrziPristup, '') <> ''" +
        (jedan ? " AND ID = " + KljucIliNull(z.klasifikatorID) : QString());
    // False without colours, and also when no classifier qualifies. In the second case the
    // clearing branch runs over an empty set and changes nothing.
    const bool boji =
        !z.boje.isEmpty() && conn.ExecuteScalar("SELECT COUNT(*) FROM (" + klasifikatori + ") k").toInt() > 0;
    UTransakciji(conn, [&] {
        if (boji) {
            // With a single classifier chosen its own colour is left alone here; the choice only
            // narrows which goods are coloured.
            if (z.klasifikatori && !jedan)
                conn.Execute("UPDATE FakturiranjeKlasifikatori t SET BojaPozadineKlasifikatora = " +
                             izrazBoje(z.boje, kDuljinaRedaKlasifikatora, "kl.n") + " FROM (" +
                             klasifikatori + ") kl WHERE t.ID = kl.ID");
            if (z.proizvodi) {
                // Goods with a picture show the picture and take no turn.
                conn.Execute("UPDATE FakturiranjeRoba SET BojaPozadineArtikla = NULL WHERE ISNULL(SlikaMala, "
                             "'') <> '' "
                             "AND KlasifikatorID IN (SELECT ID FROM (" +
                             klasifikatori + ") k)");
                // The numbering restarts for each classifier, so its first item without a picture
                // gets the first colour. Goods without an order number sort as 9999, and the ID
                // settles ties so that a repeated run gives the same colours.
                conn.Execute("UPDATE FakturiranjeRoba t SET BojaPozadineArtikla = " +
                             izrazBoje(z.boje, kDuljinaRedaRobe, "rb.n") +
                             " FROM (SELECT R.ID, ROW_NUMBER() OVER (PARTITION BY R.KlasifikatorID ORDER BY "
                             "ISNULL(R.POSRedniBrojZaPrikazRobe, 9999), R.Naziv, R.ID) - 1 AS n FROM "
                             "FakturiranjeRoba R "
                             "WHERE ISNULL(R.SlikaMala, '') = '' AND R.KlasifikatorID IN (SELECT ID FROM (" +
                             klasifikatori + ") k)) rb WHERE t.ID = rb.ID");
            }
        } else {
            if (z.klasifikatori)
                conn.Execute(
                    "UPDATE FakturiranjeKlasifikatori SET BojaPozadineKlasifikatora = NULL WHERE ID IN "
                    "(SELECT ID FROM (" +
                    klasifikatori + ") k)");
            // There is no picture test here: the goods of these classifiers lose their colour with
            // or without a picture.
            if (z.proizvodi)
                conn.Execute(
                    "UPDATE FakturiranjeRoba SET BojaPozadineArtikla = NULL WHERE KlasifikatorID IN (SELECT "
                    "ID FROM (" +
                    klasifikatori + ") k)");
        }
        return 0;
    });
    return {};
}

} // namespace pos::prodaja
