#include "ledger/izvjestaji/StanjePoKontima.h"

#include "ledger/Knjige.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

Upit StanjePoKontima::Sastavi(const Filteri& f) const {
    Upit u;
    // The plan hangs on the period's and the entity's share of the items: the values stand in the
    // text, so that the report run again and again in one session is planned for them every time,
    // not once more for a guessed share (which reads the year's items several times slower). They
    // are keys and dates only, which no renaming of the tables for another book can touch.
    u.doslovno = true;
    const QString konto = Konto(f);
    // The items are summed by account key first (one pass over the period's items), the
    // accounts' numbers and names joined to the few sums afterwards.
    u.sql = QStringLiteral("SELECT ") + konto +
            QStringLiteral(
                " AS Konto, k.Naziv, SUM(b.Dugovni) AS Dugovni, SUM(b.Potrazni) AS Potrazni, "
                "GREATEST(SUM(b.Dugovni) - SUM(b.Potrazni), 0) AS SaldoDugovni, GREATEST(SUM(b.Potrazni) - "
                "SUM(b.Dugovni), 0) AS SaldoPotrazni FROM (SELECT s.KontoID, COALESCE(SUM(s.Dugovni), 0) AS "
                "Dugovni, COALESCE(SUM(s.Potrazni), 0) AS Potrazni FROM FinancijskoZaglavlja z JOIN "
                "FinancijskoStavke s ON s.ZaglavljeID = z.ID") +
            // One book's entries: only the items entered in it.
            (f.KnjigaKPIID.isEmpty()
                 ? QString()
                 : QStringLiteral(" JOIN FinancijskoKPI kp ON kp.StavkaID = s.ID AND kp.KnjigaID = ") +
                       u.kljuc(f.KnjigaKPIID)) +
            QStringLiteral(" WHERE true") + UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
            UvjetDokumenta(u, f) + UvjetFonda(u, f) +
            QStringLiteral(" GROUP BY s.KontoID) b JOIN KontniPlan k ON k.ID = b.KontoID GROUP BY ") + konto +
            QStringLiteral(", k.Naziv ORDER BY ") + konto + QStringLiteral(" NULLS FIRST, k.Naziv");
    return u;
}

void StanjePoKontima::Pocetak(const Filteri& f) {
    rbr_ = 0;
    d_ = p_ = sd_ = sp_ = rtl::Currency();
    const QString c =
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px "
                       "solid gray; text-align: ");
    // The non-profit ledger: the ordinal right-aligned, the account's number and name centred.
    const bool neprofitno = f.Knjiga_ == &Neprofitno();
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(QStringLiteral("<tr>") + c + (neprofitno ? QStringLiteral("right") : QStringLiteral("center")) +
        QStringLiteral("\" rowspan=\"2\">Rbr.</th>") + c +
        (neprofitno ? QStringLiteral("center") : QStringLiteral("left")) +
        QStringLiteral("\" rowspan=\"2\">Konto</th>") + c +
        (neprofitno ? QStringLiteral("center") : QStringLiteral("left")) +
        QStringLiteral("\" rowspan=\"2\">Naziv konta</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
        QStringLiteral(
            "right\" rowspan=\"2\">Potražni</th><th class=\"cell\" style=\"border-bottom: 1px solid "
            "gray; text-align: center\" colspan=\"2\">Saldo</th></tr>"));
    Red(QStringLiteral("<tr>") + c +
        QStringLiteral(
            "right\">Dugovni</th><th class=\"cell\" style=\"border-bottom: 1px solid gray; text-align: "
            "right\">Potražni</th></tr>"));
    Red(QStringLiteral("</thead>"));
}

void StanjePoKontima::Redak(const ado::TDataSet& r, const Filteri&) {
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    const rtl::Currency sd = Novac(r, QStringLiteral("SaldoDugovni")),
                        sp = Novac(r, QStringLiteral("SaldoPotrazni"));
    d_ += d;
    p_ += p;
    sd_ += sd;
    sp_ += sp;
    auto tekst = [&r](const char* polje) {
        const QString t = r.FieldByName(QString::fromLatin1(polje)).AsString();
        return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) +
               QStringLiteral("</td>");
    };
    const QString iznos =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    Red(QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">") + QString::number(++rbr_) +
        QStringLiteral("</td>") + tekst("Konto") + tekst("Naziv") + iznos + Iznos(d) +
        QStringLiteral("</td>") + iznos + Iznos(p) + QStringLiteral("</td>") + iznos + Iznos(sd) +
        QStringLiteral("</td>") + iznos + Iznos(sp) + QStringLiteral("</td></tr>"));
}

void StanjePoKontima::Kraj(const Filteri&) {
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"3\">&nbsp;</td><td class=\"sum\">") + Iznos(d_) +
        QStringLiteral("</td><td class=\"sum\">") + Iznos(p_) + QStringLiteral("</td><td class=\"sum\">") +
        Iznos(sd_) + QStringLiteral("</td><td class=\"sum\">") + Iznos(sp_) + QStringLiteral("</td></tr>"));
}

} // namespace ledger::izvjestaji
