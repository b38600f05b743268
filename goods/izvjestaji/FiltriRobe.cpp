/*
 * Turns the goods filter into SQL conditions and into the parameter rows printed at the head of a
 * report. The Uvjet functions return a fragment beginning with AND, or an empty string when
 * nothing is chosen, so a caller can append the result to an existing WHERE. The Parametar
 * functions write the same choices as table rows through ParametarRed, and KrajParametaraRobe
 * closes that table. Flags, marks and captions come from shared lists whose positions must match
 * the positions in vrste and statusi.
 */
#include "goods/izvjestaji/FiltriRobe.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "reports/StanjeZaliha.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>

namespace goods::izvjestaji {

using reports::TekstSql;

const std::array<const char*, kVrsta>& ZastaviceVrsta() {
    return reports::ZastaviceVrsta();
}

const std::array<const char*, kVrsta>& NatpisiVrsta() {
    return reports::NatpisiVrsta();
}

const std::array<const char*, kStatusa>& OznakeStatusa() {
    return reports::OznakeStatusa();
}

const std::array<const char*, kStatusa>& NatpisiStatusa() {
    return reports::NatpisiStatusa();
}

bool FiltriRobe::imaVrsta() const {
    return std::find(vrste.begin(), vrste.end(), true) != vrste.end();
}

bool FiltriRobe::imaStatusa() const {
    return std::find(statusi.begin(), statusi.end(), true) != statusi.end();
}

// Joins the chosen kinds with OR, for example AND (r.A = 1 OR r.B = 1). The outer parentheses
// matter: AND binds tighter than OR, so without them the second kind would bypass the rest of the
// WHERE.
QString UvjetVrsta(const FiltriRobe& f, const QString& roba) {
    if (!f.imaVrsta())
        return {};
    QStringList ili;
    for (int k = 0; k < kVrsta; ++k) {
        if (!f.vrste[k])
            continue;
        // An empty flag name stands for goods with no kind set, expressed as the other flags all
        // being 0 or NULL. The inner loop stops one short of kVrsta, so the empty entry has to
        // stay last in the list.
        if (*ZastaviceVrsta()[k] == '\0') {
            QStringList sve;
            for (int j = 0; j < kVrsta - 1; ++j)
                sve << QStringLiteral("isnull(%1.%2, 0) = 0")
                           .arg(roba, QString::fromLatin1(ZastaviceVrsta()[j]));
            ili << QStringLiteral("(") + sve.join(QStringLiteral(" AND ")) + QStringLiteral(")");
        } else {
            ili << QStringLiteral("%1.%2 = 1").arg(roba, QString::fromLatin1(ZastaviceVrsta()[k]));
        }
    }
    return QStringLiteral("AND (") + ili.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// The status argument is the name under which the query joins the status table.
QString UvjetStatusa(const FiltriRobe& f, const QString& status) {
    if (!f.imaStatusa())
        return {};
    QStringList ili;
    for (int k = 0; k < kStatusa; ++k) {
        if (!f.statusi[k])
            continue;
        // The entry with an empty mark selects documents without a status, which requires the
        // caller to use a LEFT JOIN; an INNER JOIN would already have dropped them.
        if (*OznakeStatusa()[k] == '\0')
            ili << status + QStringLiteral(".ID IS NULL");
        else
            ili << status + QStringLiteral(".Oznaka = ") + TekstSql(QString::fromLatin1(OznakeStatusa()[k]));
    }
    return QStringLiteral("AND (") + ili.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// Both bounds are included. The values are substituted in a single arg() call, so a classifier
// mark containing text like %1 is left as it is.
QString UvjetKlasifikatora(const FiltriRobe& f, const QString& klasifikator) {
    if (!f.imaKlasifikatora())
        return {};
    return QStringLiteral("AND %1.Oznaka >= %2 AND %1.Oznaka <= %3")
        .arg(klasifikator, TekstSql(f.klasifikatorOd), TekstSql(f.klasifikatorDo));
}

// The label is escaped here but the value is inserted as HTML, so callers must pass free text
// through HtmlTekst first.
void ParametarRed(const QString& oznaka, const QString& vrijednostHtml) {
    framework::izvjestaj::RepAppend(QStringLiteral(" <tr><td style=\"white-space: nowrap\"><b>") +
                                    framework::izvjestaj::HtmlTekst(oznaka) +
                                    QStringLiteral("</b></td><td>") + vrijednostHtml +
                                    QStringLiteral("</td></tr>"));
}

namespace {
void red(const QString& oznaka, const QString& vrijednostHtml) {
    ParametarRed(oznaka, vrijednostHtml);
}
} // namespace

// kRed holds positions in vrste and must list them once each. If kVrsta grows without a new entry
// here, the gap is filled with 0 and the first kind is printed twice.
void ParametarVrsta(const FiltriRobe& f) {
    if (!f.imaVrsta())
        return;
    // The printed order puts "Neoznačeno" after "Ambalaža".
    static constexpr int kRed[kVrsta] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};
    QString t;
    for (int k : kRed)
        if (f.vrste[k])
            t += framework::izvjestaj::HtmlTekst(QString::fromUtf8(NatpisiVrsta()[k])) +
                 QStringLiteral(" &nbsp;");
    red(QStringLiteral("Vrsta robe:"), t);
}

// Only the printed order differs from the list: with positions 6 and 8 both chosen, 8 is printed
// first.
void ParametarStatusa(const FiltriRobe& f) {
    if (!f.imaStatusa())
        return;
    // The order of the dialogs' status boxes: "Obrađen (O)" and "Automatski generiran (A)" before
    // "Programski generiran (P)".
    static constexpr int kRed[kStatusa] = {0, 1, 2, 3, 4, 5, 8, 7, 6};
    QString t;
    for (int k : kRed)
        if (f.statusi[k])
            t += framework::izvjestaj::HtmlTekst(QString::fromUtf8(NatpisiStatusa()[k])) +
                 QStringLiteral(" &nbsp;");
    red(QStringLiteral("Status dokumenta:"), t);
}

void ParametarKlasifikatora(const FiltriRobe& f) {
    if (!f.imaKlasifikatora())
        return;
    const QString od = f.klasifikatorOd + QStringLiteral(" ") + f.klasifikatorOdNaziv;
    // Equal bounds mean a single classifier, printed as one row instead of a range.
    if (f.klasifikatorOd == f.klasifikatorDo) {
        red(QStringLiteral("Za klasifikator:"), framework::izvjestaj::HtmlTekst(od));
        return;
    }
    red(QStringLiteral("Od klasifikatora:"), framework::izvjestaj::HtmlTekst(od));
    red(QStringLiteral("Do klasifikatora:"),
        framework::izvjestaj::HtmlTekst(f.klasifikatorDo + QStringLiteral(" ") + f.klasifikatorDoNaziv));
}

void ParametarRazdoblja(const FiltriRobe& f) {
    red(QStringLiteral("Od datuma:"), reports::DatumTekst(f.od));
    red(QStringLiteral("Do datuma:"), reports::DatumTekst(f.do_));
}

// The currency mark is requested for midnight at the start of the period's last day, not for
// today.
void ParametarValute(ado::TADOConnection& conn, const FiltriRobe& f) {
    red(QStringLiteral("Valuta:"),
        framework::izvjestaj::HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(f.do_, QTime(0, 0)))));
    if (f.vrijemeIzrade)
        red(QStringLiteral("Dokument izrađen:"),
            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

// Call this after the last parameter row; a row written later would fall outside the table.
void KrajParametaraRobe() {
    framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
    framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
}

QString NemaPodataka() {
    return QStringLiteral("Nema podataka za zadane uvjete.");
}

} // namespace goods::izvjestaji
