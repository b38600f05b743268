/*
 * Turns the filled fields of a filter form into one text condition. UvjetFiltera tests each
 * criterion in turn, while the small helpers before it shape dates, whole numbers and search
 * fragments into the text that a clause needs. It works only from its argument and keeps no state
 * between calls.
 */
#include "sales/servis/FilterRadnihNaloga.h"

#include "platform/ado/TDataSet.h"

#include <QStringList>
#include <stdexcept>

namespace sales::servis {

namespace {

QString datum(const QDate& d) {
    return ado::QuotedFilterStr(d.toString(QStringLiteral("dd.MM.yyyy")));
}

// The text is parsed and written out again, so " 007 " becomes 7 and nothing typed reaches the
// expression unparsed. Text such as "12a", or a number beyond 64 bits, throws with the criterion's
// name as the message.
QString cijeliBroj(const QString& tekst, const char* kriterij) {
    bool ok = false;
    const qlonglong n = tekst.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(kriterij);
    return QString::number(n);
}

// The percent signs go on before quoting so that they end up inside the literal: abc is searched
// as %abc%, a match anywhere in the column.
QString sadrzi(const QString& tekst) {
    return ado::QuotedFilterStr(QLatin1Char('%') + tekst + QLatin1Char('%'));
}

} // namespace

QString UvjetFiltera(const KriterijiFiltera& k) {
    QStringList u;
    if (k.odDatuma.isValid())
        u << QStringLiteral("Datum >= ") + datum(k.odDatuma);
    // Each bound stands alone, so a range may be open at either end; both ends are inclusive.
    if (k.doDatuma.isValid())
        u << QStringLiteral("Datum <= ") + datum(k.doDatuma);
    // The test trims just as cijeliBroj does, so a field holding only spaces is skipped instead of
    // throwing.
    if (!k.brojNaloga.trimmed().isEmpty())
        u << QStringLiteral("Broj = ") + cijeliBroj(k.brojNaloga, "Broj naloga");
    if (!k.predmetID.isEmpty())
        u << QStringLiteral("PredmetRadnogNalogaID = ") + ado::QuotedFilterStr(k.predmetID);
    if (!k.partnerID.isEmpty())
        u << QStringLiteral("PoslovniPartnerID = ") + ado::QuotedFilterStr(k.partnerID);
    if (!k.statusID.isEmpty())
        u << QStringLiteral("StatusKnjizenjaID = ") + ado::QuotedFilterStr(k.statusID);
    if (!k.otvorioID.isEmpty())
        u << QStringLiteral("FakturiraID = ") + ado::QuotedFilterStr(k.otvorioID);
    if (!k.naTemelju.isEmpty())
        u << QStringLiteral("NaTemelju LIKE ") + sadrzi(k.naTemelju);
    if (k.datumZavrsetka.isValid())
        u << QStringLiteral("Valuta = ") + datum(k.datumZavrsetka);
    if (!k.prioritet.trimmed().isEmpty())
        u << QStringLiteral("RedniBrojDostave = ") + cijeliBroj(k.prioritet, "Prioritet");
    if (k.otvoreniNalozi)
        u << QStringLiteral("StatusKnjizenjaID = Null ");
    if (k.predvidenoDo.isValid())
        u << QStringLiteral("DatumDopreme <= ") + datum(k.predvidenoDo);
    if (!k.opis.isEmpty())
        u << QStringLiteral("Opis LIKE ") + sadrzi(k.opis);
    if (!k.napomena.isEmpty())
        u << QStringLiteral("Napomena LIKE ") + sadrzi(k.napomena);
    return u.join(QStringLiteral(" AND "));
}

} // namespace sales::servis
