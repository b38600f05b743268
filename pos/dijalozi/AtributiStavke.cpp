/*
 * Splits an item's quantity over attribute values and keeps the split in a till table whose name
 * the caller passes. ObaviInicijalniUpis first asks RazloziInicijalnogUpisa whether it may write,
 * then walks the classifier's required attributes and inserts one row per value that has an
 * initial sale quantity. DajBrojUpisanih reads the pieces back, and its sum is what
 * PrijedlogNovogReda and PitanjeZatvaranjaAtributa are meant to compare with the item's quantity.
 * No transaction is opened here, so each insert stands or fails by itself.
 */
#include "pos/dijalozi/AtributiStavke.h"

#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace pos::dijalozi {

namespace {

// The name is concatenated into the SQL because a table name cannot be a bound parameter, so every
// name must pass here first. The result refers to the caller's string and lives only as long as it
// does.
const QString& tablicaAtributa(const QString& naziv) {
    if (!funkcije::JeNazivTempTablice(naziv))
        throw std::invalid_argument(("not a till table: " + naziv).toStdString());
    return naziv;
}

// A key as a uuid literal; NULL for an empty or malformed one.
QString uuidAtributa(const QString& id) {
    QString k = id.trimmed();
    k.remove('{').remove('}');
    static const QRegularExpression uzorak(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    // A comparison with NULL is never true in SQL, so a malformed key finds no rows instead of
    // breaking the statement.
    return uzorak.match(k).hasMatch() ? rtl::QuotedStr(k) : QStringLiteral("NULL");
}

bool cijeli(double q) {
    return std::floor(q) == q;
}

} // namespace

QString KlasifikatorRobe(ado::TADOConnection& conn, const QString& robaID) {
    const QString k =
        conn.ExecuteScalar("SELECT KlasifikatorID FROM FakturiranjeRoba WHERE ID = " + uuidAtributa(robaID))
            .toString();
    return k.isEmpty() ? QString::fromLatin1(kBezKlasifikatora) : k;
}

int DajBrojUpisanih(ado::TADOConnection& conn, const QString& tablica, const QString& stavkaID) {
    return conn
        .ExecuteScalar("SELECT ISNULL(SUM(Kolicina), 0) FROM " + tablicaAtributa(tablica) +
                       " WHERE StavkaID = " + uuidAtributa(stavkaID))
        .toInt();
}

QString RazloziInicijalnogUpisa(ado::TADOConnection& conn, const QString& tablica, const StavkaAtributa& s) {
    QString r;
    // Counts rows instead of summing Kolicina, because an initial write may store rows with
    // quantity 0. Those still block a second one, although DajBrojUpisanih returns 0 for them.
    if (conn.ExecuteScalar("SELECT COUNT(*) FROM " + tablicaAtributa(tablica) +
                           " WHERE StavkaID = " + uuidAtributa(s.stavkaID))
            .toInt() > 0)
        r += QStringLiteral("- Već postoji zapis o atributima.\r\n");
    if (conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeKlasifikatoriAtributi WHERE KlasifikatorID = " +
                           uuidAtributa(s.klasifikatorID) + " AND ObavezanUnos = 1")
            .toInt() == 0)
        r += QStringLiteral("- Ne postoje atributi za taj klasifikator.\r\n");
    // 3.0 passes; 2.5, 0 and -1 are refused. The cast to a whole number in ObaviInicijalniUpis
    // relies on this.
    if (!cijeli(s.kolicina) || s.kolicina <= 0)
        r += QStringLiteral("- Količina u stavkama mora biti cijeli broj.\r\n");
    return r;
}

QString ObaviInicijalniUpis(ado::TADOConnection& conn, const QString& tablica, const StavkaAtributa& s,
                            QStringList& greske) {
    // This call also validates `tablica`, which the INSERT below uses without a check of its own,
    // so it has to stay ahead of the loop.
    const QString razlozi = RazloziInicijalnogUpisa(conn, tablica, s);
    if (!razlozi.isEmpty())
        return razlozi;
    const long long Q = static_cast<long long>(s.kolicina);
    ado::TADOQuery atributi;
    atributi.SetConnection(&conn);
    atributi.SQL.SetText("SELECT AtributID FROM FakturiranjeKlasifikatoriAtributi WHERE KlasifikatorID = " +
                         uuidAtributa(s.klasifikatorID) + " AND ObavezanUnos = 1");
    atributi.Open();
    for (; !atributi.Eof(); atributi.Next()) {
        const QString atribut = atributi.FieldByName("AtributID").AsString();
        ado::TADOQuery v;
        v.SetConnection(&conn);
        v.SQL.SetText(
            "SELECT a.Naziv, a.UkupnaInitKolicinaNabava, a.UkupnaInitKolicinaProdaja, s.ID, s.Vrijednost, "
            "s.InitKolicinaNabava, s.InitKolicinaProdaja FROM FakturiranjeAtributi a JOIN "
            "FakturiranjeAtributiStavke s ON s.ZaglavljeID = a.ID WHERE a.ID = " +
            uuidAtributa(atribut) + " ORDER BY a.Naziv, s.Vrijednost");
        v.Open();
        if (v.IsEmpty())
            continue;
        const long long T = v.FieldByName("UkupnaInitKolicinaProdaja").AsInteger();
        // The multiplier for every value of this attribute. With Q = 12 and T = 6 it is 2, so
        // initial quantities 1, 2 and 3 become 2, 4 and 6. With Q = 10 it is 0, and the rows are
        // still inserted, with quantity 0, to be filled in by hand.
        const long long udio = T > 0 && Q >= T && Q % T == 0 ? Q / T : 0;
        for (; !v.Eof(); v.Next()) {
            const long long init = v.FieldByName("InitKolicinaProdaja").AsInteger();
            if (init <= 0)
                continue;
            try {
                conn.Execute(
                    "INSERT INTO " + tablica +
                    " (ID, StavkaID, AtributID, AtributStavkaID, Kolicina) VALUES (gen_random_uuid(), " +
                    uuidAtributa(s.stavkaID) + ", " + uuidAtributa(atribut) + ", " +
                    uuidAtributa(v.FieldByName("ID").AsString()) + ", " + QString::number(init * udio) + ")");
            } catch (const std::exception& e) {
                greske << "Greška (ObaviInicijalniUpis):\r\n" + QString::fromUtf8(e.what());
            }
        }
    }
    // Empty means the write was attempted, not that every row was stored; the caller has to look
    // at `greske` as well.
    return {};
}

int PrijedlogNovogReda(double kolicinaStavke, int upisano) {
    // 5 pieces with 3 split propose 2, and 5 with 7 split propose 0. A fraction is cut off: 2.5
    // with 1 split proposes 1.
    const double ostatak = kolicinaStavke - upisano;
    return ostatak > 0 ? static_cast<int>(ostatak) : 0;
}

std::optional<QString> PitanjeZatvaranjaAtributa(int a, int c) {
    if (a == c || a < 1)
        return std::nullopt;
    return "Količina po upisanim atributima (" + QString::number(a) + ")" + "\r\n" +
           "je različita od količine u stavkama (" + QString::number(c) + ")." + "\r\n" +
           "Želite završiti s upisom atributa robe?";
}

} // namespace pos::dijalozi
