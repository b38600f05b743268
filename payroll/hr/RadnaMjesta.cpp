/*
 * Holds the rules for saving a work place and for copying it into a new period. For a copy,
 * PredlozeniDatumiKopije offers dates, ProvjeriDatumeKopije tests the chosen ones, and
 * KopirajRadnoMjesto inserts the row through KopirajRedove. The checks answer with a message,
 * empty when nothing is wrong.
 */
#include "payroll/hr/RadnaMjesta.h"

#include "funkcije/PlaceDatumi.h"
#include "payroll/hr/Kopiranje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

namespace payroll::hr {

// For example, 100 points at 20 of 40 contracted hours give 50. The zero test keeps the division
// from yielding infinity or NaN.
std::optional<double> BrojBodova(std::optional<double> bodovi, std::optional<double> sati,
                                 std::optional<double> ugovoreniSati) {
    if (!bodovi || !sati || !ugovoreniSati || *ugovoreniSati == 0)
        return std::nullopt;
    return *bodovi * (*sati / *ugovoreniSati);
}

QString ProvjeriRadnoMjesto(ado::TADOConnection& conn, bool novi, const QString& id,
                            const QString& djelatnikID, const QDate& od, const QDate& do_,
                            const PrimanjaRadnogMjesta& p) {
    if (p.nemaPrimanja && (p.primaPlacu || p.primaDrugiDohodak))
        return QStringLiteral(
            "Ako ste označili Nema primanja ne možete označiti i Prima plaću ili Prima drugi dohodak.");
    // The period check needs to know an edit from an insert, and gets the row's id with it.
    const QString s =
        funkcije::ProvjeriPeriodeDatuma(conn, novi ? QStringLiteral("insert") : QStringLiteral("edit"),
                                        QStringLiteral("KadrovskaDjelatniciRadnaMjesta"), id, djelatnikID,
                                        QStringLiteral("DjelatnikID"), od, do_);
    return s.isEmpty() ? s : "Neispravno upisan datum:\r\n\r\n" + s;
}

// Recognises the refusal from the error text alone, so renaming the constraint in the database
// means changing the name here too.
bool OdbijenoBezPrimanja(const QString& tekst) {
    return tekst.contains(QStringLiteral("CHECK"), Qt::CaseInsensitive) ||
           tekst.contains(QStringLiteral("CK_KadrovskaDjelatniciRadnaMjesta_Primanja"), Qt::CaseInsensitive);
}

QString PorukaBezPrimanja() {
    return QStringLiteral("Morate označiti Prima plaću, Prima drugi dohodak ili Nema primanja.");
}

QString OznakaIdentifikatora(bool samostalni) {
    return samostalni ? QStringLiteral("3") : QStringLiteral("1");
}

// 1 March 2026 itself still gets the proposal; 2 March is the first day without one.
std::optional<std::pair<QDate, QDate>> PredlozeniDatumiKopije(const QDate& danas) {
    if (danas > QDate(2026, 3, 1))
        return std::nullopt;
    return std::pair{QDate(2025, 12, 31), QDate(2026, 1, 1)};
}

QString ProvjeriDatumeKopije(const QDate& zakljucenje, const QDate& noviOd, const QDate& minDatum) {
    QString s;
    if (zakljucenje.isValid() && noviOd.isValid() && zakljucenje > noviOd)
        s += QStringLiteral("Datum zaključenja ne može biti veći od novog datuma.");
    // Both messages can apply: closing on 5 January with a new start of 1 January and an old start
    // of 10 January gives two lines.
    if (zakljucenje.isValid() && minDatum.isValid() && minDatum > zakljucenje) {
        if (!s.isEmpty())
            s += QStringLiteral("\r\n");
        s += QStringLiteral("Datum zaključenja ne može biti manji od prijašnjeg početnog datuma.");
    }
    return s;
}

QString KopirajRadnoMjesto(ado::TADOConnection& conn, const QString& radnoMjestoID, const QDate& noviOd) {
    // The values are SQL expressions, not plain texts, which is why the date arrives quoted and
    // cast. NULL leaves the copy open-ended.
    QHash<QString, QString> zamjene{{QStringLiteral("dodatuma"), QStringLiteral("NULL")}};
    if (noviOd.isValid())
        zamjene.insert(QStringLiteral("oddatuma"),
                       rtl::QuotedStr(noviOd.toString(Qt::ISODate)) + "::timestamp");
    return KopirajRedove(conn, QStringLiteral("KadrovskaDjelatniciRadnaMjesta"), QStringLiteral("ID"),
                         radnoMjestoID, zamjene)
        .value(0);
}

} // namespace payroll::hr
