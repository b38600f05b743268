/*
 * Turns a report's filters into SQL conditions and carries their values to the query. The
 * condition functions return a text beginning with AND, or an empty one when an optional filter is
 * not set, to be appended after a WHERE; they name tables by fixed aliases, which the caller's
 * statement has to join. Values go through Upit: vezi writes either a literal or a named
 * placeholder with the value stored beside it, and postavi later hands the text and the stored
 * values to the dataset.
 */
#include "ledger/izvjestaji/Filteri.h"

#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

namespace ledger::izvjestaji {

namespace {

// The value as an SQL literal, NULL for an empty text or date; empty for a value of another kind.
QString literal(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(v.toString());
    case QMetaType::QDate:
        // Written out, not in the ISO form, which is empty for a year past 9999 (the day after
        // 31.12.9999 ends a period).
        return v.toDate().isValid() ? rtl::QuotedStr(v.toDate().toString(QStringLiteral("yyyy-MM-dd")))
                                    : QStringLiteral("NULL");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // In parentheses, so that a negative number after a minus sign cannot open a comment.
        return QStringLiteral("(") + v.toString() + QStringLiteral(")");
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        // The empty result makes vezi fall back to a placeholder, so a statement of literals can
        // still hold bound values.
        return {};
    }
}

} // namespace

// With the type bigint the number 5 becomes CAST((5) AS bigint) as a literal, or CAST(:vN AS
// bigint) with 5 stored under vN.
QString Upit::vezi(const QVariant& v, const QString& tip) {
    if (doslovno)
        if (const QString l = literal(v); !l.isEmpty())
            return tip.isEmpty()
                       ? l
                       : QStringLiteral("CAST(") + l + QStringLiteral(" AS ") + tip + QStringLiteral(")");
    // A new name for each value ties it to its place, so the order in which a statement's parts
    // are evaluated does not matter, and one returned text may be used several times, as
    // TecajValute does.
    const QString ime = QStringLiteral("v") + QString::number(++broj_);
    vrijednosti.append({ime, v});
    return tip.isEmpty()
               ? QStringLiteral(":") + ime
               : QStringLiteral("CAST(:") + ime + QStringLiteral(" AS ") + tip + QStringLiteral(")");
}

void Upit::postavi(ado::TCustomADODataSet& q) const {
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : vrijednosti) {
        // Empty texts and invalid dates are bound as NULL, just as literal writes them, so both
        // modes select alike.
        const bool prazno = (v.typeId() == QMetaType::QString && v.toString().isEmpty()) ||
                            (v.typeId() == QMetaType::QDate && !v.toDate().isValid());
        q.Parameters.ParamByName(ime).SetValue(prazno ? QVariant() : v);
    }
}

QString UvjetRadneOrganizacije(Upit& u, const Filteri& f) {
    return QStringLiteral(" AND z.RadnaOrganizacijaID = ") + u.kljuc(f.RadnaOrganizacijaID);
}

// The upper bound is the day after, excluded: a period up to 31.1. asks for dates before 1.2.,
// which keeps vouchers of 31.1. that carry a time of day. An invalid date leaves its side open.
QString UvjetPerioda(Upit& u, const QDate& od, const QDate& do_) {
    QString s;
    if (od.isValid())
        s += QStringLiteral(" AND z.Datum >= ") + u.datum(od);
    if (do_.isValid())
        s += QStringLiteral(" AND z.Datum < ") + u.datum(do_.addDays(1));
    return s;
}

QString Konto(const Filteri& f) {
    return QStringLiteral("k.") + f.StupacKonta();
}

QString UvjetKonta(Upit& u, const Filteri& f) {
    if (!f.RasponKonta)
        return {};
    return QStringLiteral(" AND ") + Konto(f) + QStringLiteral(" >= ") + u.tekst(f.OdKonta) +
           QStringLiteral(" AND ") + Konto(f) + QStringLiteral(" <= ") + u.tekst(f.DoKonta);
}

QString UvjetProjekta(Upit& u, const Filteri& f) {
    return f.ProjektID.isEmpty() ? QString() : QStringLiteral(" AND s.ProjektID = ") + u.kljuc(f.ProjektID);
}

QString UvjetPartnera(Upit& u, const Filteri& f) {
    return f.PartnerID.isEmpty() ? QString()
                                 : QStringLiteral(" AND s.PoslovniPartnerID = ") + u.kljuc(f.PartnerID);
}

QString UvjetFonda(Upit& u, const Filteri& f) {
    return f.FondID.isEmpty() ? QString() : QStringLiteral(" AND s.FondID = ") + u.kljuc(f.FondID);
}

QString UvjetMjestaTroska(Upit& u, const Filteri& f) {
    QString s;
    if (!f.MjestoTroskaID.isEmpty())
        s += QStringLiteral(" AND s.MjestoTroskaID = ") + u.kljuc(f.MjestoTroskaID);
    // Needs the cost centres joined as m; items without one have NULL there and drop out.
    if (f.RasponMjestaTroska)
        s += QStringLiteral(" AND m.Oznaka >= ") + u.tekst(f.OdMjestaTroska) +
             QStringLiteral(" AND m.Oznaka <= ") + u.tekst(f.DoMjestaTroska);
    return s;
}

QString UvjetDokumenta(Upit& u, const Filteri& f) {
    return f.DokumentID.isEmpty() ? QString()
                                  : QStringLiteral(" AND z.DokumentKnjizenjaID = ") + u.kljuc(f.DokumentID);
}

namespace {
// An operator cannot be bound as a value and goes into the text itself, so only these six pass;
// anything else becomes <.
QString Operator(const QString& op) {
    static const QStringList dopusteni{"<", ">", "=", "<=", ">=", "<>"};
    return dopusteni.contains(op) ? op : QStringLiteral("<");
}
} // namespace

// A missing amount counts as 0, so a condition "= 0" also finds items whose amount is NULL.
QString UvjetStanjaIznosa(Upit& u, const Filteri& f, const QString& dugovni, const QString& potrazni) {
    QString s;
    if (f.Dugovni.ukljucen)
        s += QStringLiteral(" AND COALESCE(") + dugovni + QStringLiteral(", 0) ") + Operator(f.Dugovni.op) +
             QStringLiteral(" ") + u.vezi(f.Dugovni.iznos, QStringLiteral("numeric"));
    if (f.Potrazni.ukljucen)
        s += QStringLiteral(" AND COALESCE(") + potrazni + QStringLiteral(", 0) ") + Operator(f.Potrazni.op) +
             QStringLiteral(" ") + u.vezi(f.Potrazni.iznos, QStringLiteral("numeric"));
    return s;
}

// Takes the latest rate dated on or before the document's date, or the voucher's when that is
// NULL, and 0 when there is none. With knjige, an invoice in the chosen currency uses its own
// rate, 1 if that is NULL, and the caller must have joined ura and ira.
QString TecajValute(Upit& u, const Filteri& f, const QString& datumDokumenta, bool knjige) {
    const QString valuta = u.kljuc(f.ValutaID);
    const QString dana = QStringLiteral("COALESCE((SELECT CASE WHEN d.KoristiSrednjiTecaj = 1 THEN "
                                        "t.SrednjiTecaj ELSE t.Tecaj END FROM FakturiranjeTecajevi t WHERE "
                                        "t.ValutaID = ") +
                         valuta + QStringLiteral(" AND t.Datum <= COALESCE(") + datumDokumenta +
                         QStringLiteral(", z.Datum) ORDER BY t.Datum DESC LIMIT 1), 0)");
    if (!knjige)
        return QStringLiteral("(") + dana + QStringLiteral(")");
    return QStringLiteral("(CASE WHEN ura.ValutaID = ") + valuta +
           QStringLiteral(" THEN COALESCE(ura.IznosTecaja, 1) WHEN ira.ValutaID = ") + valuta +
           QStringLiteral(" THEN COALESCE(ira.IznosTecaja, 1) ELSE ") + dana + QStringLiteral(" END)");
}

// A rate of 0, which TecajValute gives when it finds none, yields 0 in place of a division by
// zero; 150 at a rate of 7.5 yields 20.
QString UValuti(const QString& iznos, const QString& tecaj) {
    return QStringLiteral("(CASE WHEN ") + tecaj + QStringLiteral(" > 0 THEN COALESCE(") + iznos +
           QStringLiteral(", 0) / ") + tecaj + QStringLiteral(" ELSE 0 END)");
}

} // namespace ledger::izvjestaji
