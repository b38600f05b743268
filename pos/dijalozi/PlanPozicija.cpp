/*
 * Supplies the table plan screen with its data and small decisions. UcitajPlanPozicija builds
 * rooms and tables from the plan, and the queries on the till's tables tell which positions have
 * items, are locked or have changed. Change times travel as text: a value returned by
 * ZadnjaPromjenaZaglavlja or PromjenePozicija can be passed back as `od` to get only later
 * changes. The remaining functions use no database; they interpret an order reply, screen settings
 * and the logout countdown.
 */
#include "pos/dijalozi/PlanPozicija.h"

#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QJsonArray>
#include <QJsonValue>
#include <algorithm>
#include <stdexcept>

namespace pos::dijalozi {

namespace {

// Only the till's own table names go into a statement.
const QString& tablicaBlagajne(const QString& naziv) {
    if (!funkcije::JeNazivTempTablice(naziv))
        throw std::invalid_argument(("not a till table: " + naziv).toStdString());
    return naziv;
}

// The time stays text until the database casts it back, so no fraction of a second is lost on the
// way through the program.
QString vrijemeLiteral(const QString& t) {
    return rtl::QuotedStr(t) + "::timestamp";
}

} // namespace

QList<ProstorPlana> UcitajPlanPozicija(ado::TADOConnection& conn) {
    QList<ProstorPlana> plan;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT * FROM POSBlagajnaPozicije ORDER BY prName, stOznaka");
    q.Open();
    auto broj = [&q](const char* k) { return q.FieldByName(k).AsInteger(); };
    for (; !q.Eof(); q.Next()) {
        const QString soba = q.FieldByName("prName").AsString();
        // A new room starts when the name differs from the previous row's, which works only
        // because the query sorts by prName. The room's mark and frame come from its first row.
        if (plan.isEmpty() || plan.last().prName != soba) {
            ProstorPlana p;
            p.prName = soba;
            p.prOznaka = q.FieldByName("prOznaka").AsString();
            // The lower limits, 100 for a room and 30 for a table below, keep an entry with a zero
            // or tiny stored size visible.
            p.okvir = QRect(broj("prLeft"), broj("prTop"), std::max(broj("prWidth"), 100),
                            std::max(broj("prHeight"), 100));
            plan << p;
        }
        StolPlana s;
        s.stName = q.FieldByName("stName").AsString();
        s.stOznaka = broj("stOznaka");
        s.okvir = QRect(broj("stLeft"), broj("stTop"), std::max(broj("stWidth"), 30),
                        std::max(broj("stHeight"), 30));
        s.stSlika = q.FieldByName("stSlika").AsString();
        s.stInitCjenik = broj("stInitCjenik");
        plan.last().stolovi << s;
    }
    return plan;
}

// The top 24 pixels stay free of the picture. In a 100 x 80 table it takes 100 x 56; for the
// current table it is inset by 5 at the left, right and bottom, which leaves 90 x 51.
QRect OkvirSlikeStola(QSize stol, bool tekuci) {
    return tekuci ? QRect(5, 24, stol.width() - 10, stol.height() - 29)
                  : QRect(0, 24, stol.width(), stol.height() - 24);
}

QSet<int> PozicijeSPrometom(ado::TADOConnection& conn, const QString& stavke) {
    QSet<int> out;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT p.stOznaka, SUM(s.IzlazniIznos) AS IznosUkupno FROM " + tablicaBlagajne(stavke) +
                  " s LEFT JOIN POSBlagajnaPozicije p ON s.Pozicija = p.stOznaka GROUP BY p.stOznaka ORDER "
                  "BY p.stOznaka");
    q.Open();
    for (; !q.Eof(); q.Next())
        if (!q.FieldByName("stOznaka").IsNull())
            out.insert(q.FieldByName("stOznaka").AsInteger());
    return out;
}

int BrojZakljucanihPozicija(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija) {
    return conn
        .ExecuteScalar("SELECT COUNT(*) AS BrZakljucanihPozicija FROM " + tablicaBlagajne(zaglavlja) +
                       " WHERE Pozicija = " + QString::number(pozicija) + " AND Aktivan = 1")
        .toInt();
}

QString ZadnjaPromjenaZaglavlja(ado::TADOConnection& conn, const QString& zaglavlja, const QString& od) {
    const QVariant v = conn.ExecuteScalar(
        "SELECT MAX(UpdateTime)::text AS ZadnjiUpdateTime FROM " + tablicaBlagajne(zaglavlja) +
        (od.isEmpty() ? QString() : " WHERE UpdateTime > " + vrijemeLiteral(od)));
    // MAX over no rows is NULL, so an empty text means that nothing changed after `od`.
    return v.isNull() ? QString() : v.toString();
}

// Returns changed headers, newest first. The comparison with `od` is strict, so the change that
// supplied that time is not reported again. The flag is false when the position has no item
// amounts, since SUM is then NULL; a total of 0 still gives true.
QList<PromjenaPozicije> PromjenePozicija(ado::TADOConnection& conn, const QString& zaglavlja,
                                         const QString& stavke, const QString& od) {
    QList<PromjenaPozicije> out;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT p.stName, SUM(s.IzlazniIznos) AS IznosUkupno, z.UpdateTime::text AS ZadnjiUpdateTime FROM " +
        tablicaBlagajne(zaglavlja) +
        " z LEFT JOIN POSBlagajnaPozicije p ON z.Pozicija = p.stOznaka LEFT JOIN " + tablicaBlagajne(stavke) +
        " s ON s.Pozicija = z.Pozicija" +
        (od.isEmpty() ? QString() : " WHERE z.UpdateTime > " + vrijemeLiteral(od)) +
        " GROUP BY p.stName, z.UpdateTime ORDER BY z.UpdateTime DESC");
    q.Open();
    for (; !q.Eof(); q.Next())
        out << PromjenaPozicije{q.FieldByName("stName").AsString(), !q.FieldByName("IznosUkupno").IsNull(),
                                q.FieldByName("ZadnjiUpdateTime").AsString()};
    return out;
}

NarudzbeStolova ProcitajNarudzbeStolova(const QJsonObject& odgovor) {
    NarudzbeStolova n;
    // Every array in the reply is searched, whatever its key. A non-empty order sets `postoje`
    // even if it carries no table number, so orders can exist while the table list is empty.
    for (auto it = odgovor.begin(); it != odgovor.end(); ++it) {
        if (!it.value().isArray())
            continue;
        for (const QJsonValue& v : it.value().toArray()) {
            const QJsonObject narudzba = v.toObject();
            if (!narudzba.isEmpty())
                n.postoje = true;
            const QJsonValue stol = narudzba.value(QStringLiteral("brojstola"));
            if (stol.isUndefined() || stol.isNull())
                continue;
            // The field's text without its quotes; a number as JSON writes it.
            QString tekst = stol.isString()   ? stol.toString()
                            : stol.isDouble() ? QString::number(stol.toDouble(), 'g', 15)
                                              : QString();
            tekst = tekst.replace('"', ' ').trimmed();
            if (tekst.isEmpty())
                continue;
            // Both 7 and "7" give table 7; text that is no whole number gives 0 and is still
            // added. Repeated tables stay in the list.
            n.stolovi << tekst.toInt();
        }
    }
    return n;
}

int IntervalProvjereNarudzbi(const QString& postavka, const QString& apiRootURL) {
    const int n = postavka.trimmed().toInt();
    // A setting of "15" gives 15000. An unreadable or non-positive setting, or a blank address,
    // gives 0.
    return n > 0 && !apiRootURL.trimmed().isEmpty() ? n * 1000 : 0;
}

ProzorPozicija PostavkeProzoraPozicija(const QMap<QString, QString>& ekran, bool blagajnaCijeliEkran,
                                       int blagajnaVisina, int blagajnaSirina) {
    ProzorPozicija p;
    const QString cijeli = ekran.value(QStringLiteral("ZaslonPozicijeCijeliEkran")).trimmed();
    // Each setting falls back to the till's own only when blank. For the full screen only "-1"
    // means yes, so "1" or "0" means no.
    p.cijeliEkran = cijeli.isEmpty() ? blagajnaCijeliEkran : cijeli == QLatin1String("-1");
    const QString visina = ekran.value(QStringLiteral("ZaslonPozicijeVisina")).trimmed();
    const QString sirina = ekran.value(QStringLiteral("ZaslonPozicijeSirina")).trimmed();
    p.visina = visina.isEmpty() ? blagajnaVisina : visina.toInt();
    p.sirina = sirina.isEmpty() ? blagajnaSirina : sirina.toInt();
    return p;
}

// Expects one call per second and returns true when the time is up. From 3, focused calls go 3 to
// 2, 2 to 1, and the third returns true and restarts the count. Without focus a count of 2 or more
// goes back to the full time. A limit of 0 or less turns the countdown off.
bool OdbrojavanjeOdjave::Sekunda(bool fokusiran) {
    if (SekundeDoOdjave <= 0)
        return false;
    if (PreostaloDoOdjave >= 2) {
        PreostaloDoOdjave = fokusiran ? PreostaloDoOdjave - 1 : SekundeDoOdjave;
        return false;
    }
    PreostaloDoOdjave = SekundeDoOdjave;
    return true;
}

} // namespace pos::dijalozi
