/*
 * Decides, from the descriptions of the document kind and the account, whether an item belongs in
 * the VAT book of incoming (URA) or outgoing (IRA) invoices. One pair of functions words the
 * question to ask, the other answers for an item just saved. They compare text exactly, including
 * case, and keep no state.
 */
#include "ledger/knjizenje/KnjigePDV.h"

namespace ledger::knjizenje {

// PST passes as a document kind but not as an account. For dok "PST" and konto "PST" the result is
// therefore the account's sentence followed by the question.
QString PitanjeKnjigeURA(const QString& dok, const QString& konto) {
    const bool dokOk = dok == QLatin1String("URA") || dok == QLatin1String("PST");
    const bool kontoOk = konto == QLatin1String("URA");
    if (dokOk && kontoOk)
        return {};
    QString p;
    if (!dokOk)
        p += QStringLiteral("Ovaj dokument nije za knjigu URA.\r\n");
    if (!kontoOk)
        p += QStringLiteral("Ovaj konto nije za knjigu URA.\r\n");
    return p + QStringLiteral("Želite otvoriti knjigu URA?");
}

QString PitanjeKnjigeIRA(const QString& dok, const QString& konto) {
    const bool dokOk =
        dok == QLatin1String("IRA") || dok == QLatin1String("BLA") || dok == QLatin1String("PST");
    const bool kontoOk = konto == QLatin1String("IRA") || konto == QLatin1String("BLA");
    if (dokOk && kontoOk)
        return {};
    QString p;
    if (!dokOk)
        p += QStringLiteral("Ovaj dokument nije za knjigu IRA.\r\n");
    if (!kontoOk)
        p += QStringLiteral("Ovaj konto nije za knjigu IRA.\r\n");
    return p + QStringLiteral("Želite otvoriti knjigu IRA?");
}

// Tests for an amount other than zero, not above it, so a negative credit, such as -100, opens the
// book too.
bool OtvaraURA(const QString& dok, const QString& konto, rtl::Currency potrazni) {
    return konto == QLatin1String("URA") && (dok == QLatin1String("URA") || dok == QLatin1String("PST")) &&
           potrazni.raw() != 0;
}

// Any mix of IRA and BLA between kind and account is accepted, so a BLA document on an IRA account
// opens the book.
bool OtvaraIRA(const QString& dok, const QString& konto, rtl::Currency dugovni) {
    return (konto == QLatin1String("IRA") || konto == QLatin1String("BLA")) &&
           (dok == QLatin1String("IRA") || dok == QLatin1String("BLA") || dok == QLatin1String("PST")) &&
           dugovni.raw() != 0;
}

} // namespace ledger::knjizenje
