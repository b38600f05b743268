/*
 * Records the progress of a card-terminal payment in its database row, converts amounts to and
 * from the terminal's text of hundredths, and finds or adds the card type a terminal names. The
 * two status writers share one helper that builds the UPDATE and absorbs its errors, while the
 * card lookup lets database errors through. The amount conversions are pure text work without a
 * connection and mirror each other: 0,07 goes out as 007 and comes back as 0,07.
 */
#include "funkcije/PlatniTerminal.h"

#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonSql.h"

#include <QUuid>

namespace funkcije {
namespace {

// The column name goes into the statement unquoted, so it must stay a fixed name given by the
// code, as both callers do; the value and the key pass through quoting.
void terminalPostaviStupac(ado::TADOConnection& conn, const QString& id, const char* stupac,
                           const QString& v) {
    if (id.trimmed().isEmpty())
        return;
    try {
        conn.Execute("UPDATE POSBlagajnaZaglavljaPaymentPOS SET " + QLatin1String(stupac) + " = " +
                     shell::QuotedStr(v.trimmed()) + " WHERE ID = " + GuidLiteral(id.trimmed()));
    } catch (const std::exception&) {
    }
}

} // namespace

void PostaviStatusPaymentPOS(ado::TADOConnection& conn, const QString& id, const QString& status) {
    terminalPostaviStupac(conn, id, "Status", status);
}

void PostaviNazivTerminala(ado::TADOConnection& conn, const QString& id, const QString& naziv) {
    terminalPostaviStupac(conn, id, "NazivTerminala", naziv);
}

QString FormatirajIznosZaTerminal(const QString& iznos) {
    const QString t = iznos.trimmed();
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
            c != QLatin1Char('.') && c != QChar(8))
            return QStringLiteral("0");
    long double broj = 0;
    // Text that passes the character test but is no number, such as "1-2", counts as zero and
    // comes out as "000", not as the "0" returned above.
    if (!rtl::TryStrToFloat(t, broj))
        broj = 0;
    // Hundredths rounded half away from zero, as the two-decimal mask writes them.
    const long double stotinke = shell::ZaokruziNa(2, broj) * 100;
    // The cast drops the fraction towards zero, so half is added with the sign of the amount: -50
    // becomes -50.5 and is cut back to -50.
    const qint64 cijele = static_cast<qint64>(stotinke < 0 ? stotinke - 0.5L : stotinke + 0.5L);
    QString tekst = QString::number(qAbs(cijele));
    // At least three digits leave one for the whole part: 7 becomes "007". The sign is put on
    // afterwards and does not count towards the width, so -50 gives "-050".
    while (tekst.size() < 3)
        tekst.prepend(QLatin1Char('0'));
    return (cijele < 0 ? QStringLiteral("-") : QString()) + tekst;
}

QString FormatirajIznosSTerminala(const QString& iznos) {
    const QString t = iznos.trimmed();
    if (t.isEmpty())
        return t;
    if (t.size() == 1)
        return "0,0" + t;
    if (t.size() == 2)
        return "0," + t;
    // The last two characters are the decimals, whatever they are; the text is not checked for
    // digits.
    return t.left(t.size() - 2) + QLatin1Char(',') + t.right(2);
}

QString DohvatiIliDodajKarticu(ado::TADOConnection& conn, const QString& naziv, bool dodaj) {
    const QString ime = naziv.trimmed();
    if (ime.isEmpty())
        return {};
    // The card kind of that very name ("Visa" is not "Visa Electron"); of two spelt alike, the
    // one spelt as asked, then always the same one by its key.
    const QString t = shell::QuotedStr(ime);
    const QVariant id = conn.ExecuteScalar(
        "SELECT " + GuidTekst("ID") + " FROM FakturiranjeKartice WHERE lower(trim(Naziv::text)) = lower(" +
        t + ") ORDER BY (trim(Naziv::text) = " + t + ") DESC, ID LIMIT 1");
    if (!id.isNull())
        return id.toString().trimmed();
    if (!dodaj)
        return {};
    const QString novi = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    conn.Execute("INSERT INTO FakturiranjeKartice (ID, Naziv, Provizija) VALUES (" + GuidLiteral(novi) +
                 ", " + shell::QuotedStr(ime) + ", '1.5')");
    return novi;
}

} // namespace funkcije
