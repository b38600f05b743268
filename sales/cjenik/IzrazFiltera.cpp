/*
 * Builds a filter text from the dialog's fields by collecting one condition per filled field and
 * joining them. The payment ticks are handled after the join, because they add their own " AND "
 * parts directly to the finished text.
 */
#include "sales/cjenik/IzrazFiltera.h"

#include "platform/ado/TDataSet.h"

#include <QStringList>

namespace sales::cjenik {

namespace {

// Dates enter the expression as day.month.year without quotes, so this format must match what the
// list's filter reads.
QString datum(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The percent signs are added before quoting, so they end up inside the quoted text and LIKE finds
// it anywhere in the column.
QString sadrzi(const QString& tekst) {
    return ado::QuotedFilterStr(QStringLiteral("%") + tekst + QStringLiteral("%"));
}

} // namespace

QString IzrazFiltera(const UvjetiFiltera& u) {
    QStringList c;
    if (u.odDatuma.isValid())
        c << "Datum >= " + datum(u.odDatuma);
    if (u.doDatuma.isValid())
        c << "Datum <= " + datum(u.doDatuma);
    // Trimming first makes a field holding just blanks count as not filled.
    if (!u.broj.trimmed().isEmpty())
        c << "Broj = " + u.broj.trimmed();
    // Pairs each ID field with its column. The pointers refer into u, which outlives the loop, so
    // no string is copied.
    const std::pair<const QString*, const char*> veze[] = {{&u.periodDostaveID, "PeriodDostaveID"},
                                                           {&u.nacinDopremeID, "NacinDopremeID"},
                                                           {&u.poslovniPartnerID, "PoslovniPartnerID"},
                                                           {&u.kontaktID, "PoslovniPartnerKontaktID"},
                                                           {&u.statusID, "StatusKnjizenjaID"}};
    for (const auto& [id, stupac] : veze)
        if (!id->isEmpty())
            c << QString::fromLatin1(stupac) + " = " + ado::QuotedFilterStr(*id);
    if (u.bezStatusa)
        c << QStringLiteral("StatusKnjizenjaID = NULL");
    if (!u.fakturiraID.isEmpty())
        c << "FakturiraID = " + ado::QuotedFilterStr(u.fakturiraID);
    if (!u.naTemelju.isEmpty())
        c << "NaTemelju LIKE " + sadrzi(u.naTemelju);
    if (!u.urBroj.isEmpty())
        c << "URBroj LIKE " + sadrzi(u.urBroj);
    if (u.valuta.isValid())
        c << "Valuta = " + datum(u.valuta);
    if (!u.opis.isEmpty())
        c << "Opis LIKE " + sadrzi(u.opis);
    if (!u.napomena.isEmpty())
        c << "Napomena LIKE " + sadrzi(u.napomena);
    // A fiscal number also requires Zakljucen = 1, so a document not yet concluded cannot match by
    // its number.
    if (!u.fiskalniBroj.trimmed().isEmpty())
        c << "Zakljucen = 1 AND FiskalniBroj = " + u.fiskalniBroj.trimmed();
    if (u.fiskalizirani)
        c << QStringLiteral("Zakljucen = 1");
    if (u.nefiskalizirani)
        c << QStringLiteral("Zakljucen = 0");
    // Columns count from 1 and the array from 0: text in opisPos[0] filters Opis1.
    if (u.posVidljiv)
        for (int i = 0; i < 6; ++i)
            if (!u.opisPos[i].isEmpty())
                c << QStringLiteral("Opis%1 LIKE ").arg(i + 1) + sadrzi(u.opisPos[i]);
    QString izraz = c.join(QStringLiteral(" AND "));
    // A document passes only when every ticked method carries an amount, unless all are ticked.
    if (u.posVidljiv && std::find(u.placanja.begin(), u.placanja.end(), false) != u.placanja.end()) {
        // The order must follow the indexes of placanja; index 2, for example, is IznosNaDokument.
        // Ticking indexes 0 and 3 adds conditions on Gotovina and Kredit, and both must be
        // nonzero.
        const char* const nacini[] = {" AND Gotovina <> 0 ",        " AND Kartice  <> 0 ",
                                      " AND IznosNaDokument <> 0 ", " AND Kredit   <> 0 ",
                                      " AND Odgoda   <> 0 ",        " AND Ostalo   <> 0 "};
        for (int i = 0; i < 6; ++i)
            if (u.placanja[i])
                izraz += QString::fromLatin1(nacini[i]) + "\r\n";
    }
    return izraz;
}

} // namespace sales::cjenik
