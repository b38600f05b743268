/*
 * Decides whether a bank account may be saved. ProvjeriRacun returns the first reason it meets:
 * another main account, found by a query, then a missing number, then a failed IBAN check, which
 * needs no database.
 */
#include "sales/RacuniPoslovnogSubjekta.h"

#include "framework/Poruke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>

namespace sales {

bool IspravanIBAN(const QString& iban) {
    QString s = iban;
    s.remove(' ');
    s = s.toUpper();
    if (s.size() < 15 || s.size() > 34 || !s[0].isLetter() || !s[1].isLetter() || !s[2].isDigit() ||
        !s[3].isDigit())
        return false;
    // The country letters and control digits move to the end before the remainder is taken.
    const QString preslozen = s.mid(4) + s.left(4);
    int ostatak = 0;
    for (QChar c : preslozen) {
        // The remainder is carried along character by character, so even 34 characters fit an int.
        // A letter stands for two digits (A = 10, Z = 35) and therefore shifts by 100: remainder 5
        // followed by H gives 517 % 97 = 32.
        if (c >= u'0' && c <= u'9')
            ostatak = (ostatak * 10 + (c.unicode() - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            ostatak = (ostatak * 100 + (c.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return ostatak == 1;
}

bool RacuniPoslovnogSubjekta::ViseGlavnihRacuna(const QString& ROID, const QString& tekRacunID) const {
    try {
        QString sql = "SELECT count(*) FROM Racuni WHERE RadnaOrganizacijaID = " + rtl::QuotedStr(ROID) +
                      " AND Glavni = 1";
        if (!tekRacunID.isEmpty())
            sql += " AND ID <> " + rtl::QuotedStr(tekRacunID);
        const int broj = conn_.ExecuteScalar(sql).toInt();
        return tekRacunID.isEmpty() ? broj > 1 : broj > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Neuspjela provjera glavnih računa.\r\n\r\n" + e.message());
        return false;
    }
}

QString RacuniPoslovnogSubjekta::ProvjeriRacun(const QString& ROID, const QString& racunID, bool glavni,
                                               const QString& broj) const {
    // The query runs only for an account marked as main.
    if (glavni && ViseGlavnihRacuna(ROID, racunID))
        return QStringLiteral("Već postoji račun označen kao Glavni.\r\nSamo jedan račun može biti glavni.");
    if (broj.trimmed().isEmpty())
        return QStringLiteral("Morate upisati broj računa.");
    // Only a number written as an IBAN (country letters, control digits) is checked as one.
    static const QRegularExpression oblikIBAN(QStringLiteral("^[A-Za-z]{2}[0-9]{2}"));
    // "HR12..." has the IBAN form and must pass the check; a number such as "1234-567" does not
    // and is accepted as typed.
    if (oblikIBAN.match(broj.trimmed()).hasMatch() && !IspravanIBAN(broj))
        return QStringLiteral("Neispravan IBAN: ") + broj.trimmed() +
               QStringLiteral("\r\nProvjerite upisani broj računa.");
    return {};
}

} // namespace sales
