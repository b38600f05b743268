/*
 * Works on rectangles, sizes and name lists handed in by the caller and keeps nothing between
 * calls. A new object's place and name follow from the objects already there, so the order of
 * those lists matters. Only the table number query and the two geometry updates, which find rows
 * by object name, reach the database.
 */
#include "pos/postavke/PozicijePOS.h"

#include "platform/ado/TADOConnection.h"
#include "shell/CommonSql.h"

namespace pos::postavke {

QPoint OgraniciPomak(QPoint p, QSize roditelj) {
    // In a parent 200 wide, x = -5 becomes 1, 0 stays 0 and 190 becomes 170.
    if (p.x() < 0)
        p.setX(1);
    if (p.y() < 0)
        p.setY(1);
    if (p.x() + kNajmanjiStol > roditelj.width())
        p.setX(roditelj.width() - kNajmanjiStol);
    if (p.y() + kNajmanjiStol > roditelj.height())
        p.setY(roditelj.height() - kNajmanjiStol);
    return p;
}

// The sides are judged apart and exactly 30 is refused: 80 x 60 dragged to 30 x 90 gives 80 x 90.
QSize OgraniciVelicinu(QSize staro, QSize novo) {
    return {novo.width() > kNajmanjiStol ? novo.width() : staro.width(),
            novo.height() > kNajmanjiStol ? novo.height() : staro.height()};
}

QPoint NoviPolozajProstora(const std::vector<QRect>& prostori) {
    QPoint p(10, 10);
    for (const QRect& r : prostori)
        p = QPoint(r.left(), r.top() + r.height() + 10);
    return p;
}

QPoint NoviPolozajStola(const std::vector<QRect>& stolovi, QSize prostor, int& visinaProstora) {
    visinaProstora = prostor.height();
    QPoint p(10, 10);
    for (const QRect& s : stolovi) {
        // In a room 300 x 200, a table at left 200 and width 50 gives 310 here, so a new row
        // starts. With top 100 and height 50 the next test gives 210, the room grows to 250 and
        // the place is (10, 160).
        if (s.left() + s.width() + 60 < prostor.width())
            p = QPoint(s.left() + s.width() + 10, s.top());
        else {
            if (s.top() + s.height() + 60 >= visinaProstora)
                visinaProstora += 50;
            p = QPoint(10, s.top() + s.height() + 10);
        }
    }
    return p;
}

// Numbers may be skipped, because a taken index moves on by the count of matching names: stol1 and
// stol2 give n = 2, step 2, result stol4.
QString NoviIndexZaName(const QString& prefiks, const QStringList& postojeci) {
    int n = 1;
    for (int i = 0; i < postojeci.size(); ++i)
        if (postojeci[i].startsWith(prefiks))
            n = i + 1; // one more than its place in the list
    auto zauzeto = [&](int k) { return postojeci.contains(prefiks + QString::number(k)); };
    const int korak =
        qMax(1, static_cast<int>(std::count_if(postojeci.begin(), postojeci.end(),
                                               [&](const QString& s) { return s.startsWith(prefiks); })));
    while (zauzeto(n))
        n += korak;
    return prefiks + QString::number(n);
}

int NoviRbrStolaIzBaze(ado::TADOConnection& conn) {
    try {
        // coalesce turns the NULL maximum of an empty table into 0, so numbering starts at 1.
        return conn
            .ExecuteScalar("SELECT coalesce(max(stOznaka), 0) + 1 AS stOznaka FROM POSBlagajnaPozicije")
            .toInt();
    } catch (const std::exception&) {
        return 1;
    }
}

std::vector<GreskaPOS> ProvjeriPoziciju(ado::TADOConnection&, const ZapisPOS& z) {
    if (z.value("Naziv").trimmed().isEmpty())
        return {
            {QStringLiteral("Morate upisati naziv."), QStringLiteral("Općenito"), QStringLiteral("Naziv")}};
    if (z.value("prOznaka").trimmed().isEmpty())
        return {{QStringLiteral("Morate upisati oznaku prostora."), QStringLiteral("Općenito"),
                 QStringLiteral("prOznaka")}};
    // toInt gives 0 for empty or non-numeric text, so this one test refuses those too.
    if (z.value("stOznaka").trimmed().toInt() <= 0)
        return {{QStringLiteral("Morate upisati brojčanu oznaku stola."), QStringLiteral("Općenito"),
                 QStringLiteral("stOznaka")}};
    return {};
}

void SpremiStol(ado::TADOConnection& conn, const QString& stName, const QRect& r) {
    // The name is filled in last: a %1 inside it, put in earlier, would be replaced by the next
    // arg.
    conn.Execute(
        QStringLiteral("UPDATE POSBlagajnaPozicije SET stWidth = %1, stHeight = %2, stLeft = %3, stTop = %4 "
                       "WHERE stName = %5")
            .arg(r.width())
            .arg(r.height())
            .arg(r.left())
            .arg(r.top())
            .arg(shell::QuotedStr(stName)));
}

void SpremiProstor(ado::TADOConnection& conn, const QString& prName, const QRect& r) {
    conn.Execute(
        QStringLiteral("UPDATE POSBlagajnaPozicije SET prWidth = %1, prHeight = %2, prLeft = %3, prTop = %4 "
                       "WHERE prName = %5")
            .arg(r.width())
            .arg(r.height())
            .arg(r.left())
            .arg(r.top())
            .arg(shell::QuotedStr(prName)));
}

} // namespace pos::postavke
