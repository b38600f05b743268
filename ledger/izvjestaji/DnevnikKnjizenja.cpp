/*
 * Writes vouchers as HTML rows: a title and column headings for each, its items, then a debit and
 * credit subtotal. Odabir gives the shared SELECT, to which each report's Sastavi appends its
 * conditions and an order that keeps one voucher's items together. Redak notices a new voucher by
 * its ID, closes the one before through ZatvoriTemeljnicu and starts the sums anew; Pocetak has to
 * run first and Kraj last, as the last voucher is closed only there. The voucher list reuses this
 * flow with its own conditions, title wording and ending. A separate query finds the highest
 * voucher number.
 */
#include "ledger/izvjestaji/DnevnikKnjizenja.h"

#include "framework/Upit.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// Each entry is the rest of a cell that Redak begins with an open style attribute: the properties,
// the closing quote and bracket, then the caption. The order has to match the item's cells there,
// four texts and two amounts.
const QString kKolone[] = {
    QStringLiteral("text-align: center; border-bottom: 1px solid gray; border-right: 1px solid gray\">Konto"),
    QStringLiteral(
        "text-align: left; border-bottom: 1px solid gray; border-right: 1px solid gray\">Naziv konta"),
    QStringLiteral(
        "text-align: left; border-bottom: 1px solid gray; border-right: 1px solid gray\">Posl. part. / "
        "Prof. centar / mje. troška"),
    QStringLiteral("text-align: left; border-bottom: 1px solid gray; border-right: 1px solid gray\">Opis"),
    QStringLiteral(
        "text-align: right; border-bottom: 1px solid gray; border-right: 1px solid gray\">Dugovni"),
    QStringLiteral("text-align: right; border-bottom: 1px solid gray\">Potražni"),
};

QString Iznosi(const rtl::Currency& d, const rtl::Currency& p) {
    return QStringLiteral(
               "<td class=\"sum\" colspan=\"4\">&nbsp;</td><td class=\"sum\" style=\"text-align: right; "
               "white-space: nowrap\">") +
           Iznos(d) +
           QStringLiteral("</td><td class=\"sum\" style=\"text-align: right; white-space: nowrap\">") +
           Iznos(p) + QStringLiteral("</td>");
}

} // namespace

// The conditions appended after WHERE true rely on the aliases given here, and Redak reads the
// columns by their names. Partner and cost centre share one column: COALESCE keeps one name when
// the other is NULL, and with both present they are joined without a gap.
QString DnevnikKnjizenja::Odabir(const Filteri& f, const QString& dodatniSpojevi) {
    return QStringLiteral("SELECT z.ID, z.Broj, z.Datum, d.Naziv AS \"Dokument knjiženja\", ") + Konto(f) +
           QStringLiteral(
               " AS Konto, k.Naziv AS \"Naziv konta\", COALESCE(p.Naziv1, '') || COALESCE(m.Naziv, '') "
               "AS \"Posl. part. / Prof. centar / mje. troška\", s.Opis, s.Dugovni, s.Potrazni AS "
               "\"Potražni\" FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON z.ID = "
               "s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN "
               "KontniPlan k ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = "
               "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID") +
           dodatniSpojevi + QStringLiteral(" WHERE true");
}

Upit DnevnikKnjizenja::Sastavi(const Filteri& f) const {
    Upit u;
    // Vouchers alike in date, kind name and number (two kinds of one name) keep their items
    // together.
    u.sql = Odabir(f) + UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
            QStringLiteral(" ORDER BY z.Datum, d.Naziv, z.Broj, z.ID, s.RedniBroj");
    return u;
}

void DnevnikKnjizenja::Pocetak(const Filteri&) {
    temeljnica_ = QStringLiteral("*");
    temeljnica = stavaka = 0;
    dugovni_ = potrazni_ = ukupnoDugovni_ = ukupnoPotrazni_ = rtl::Currency();
}

QString DnevnikKnjizenja::DokumentTemeljnice(const ado::TDataSet& r, const Filteri&) const {
    return r.FieldByName(QStringLiteral("Dokument knjiženja")).AsString();
}

// The marker "*" from Pocetak means that no voucher is open yet, and nothing is written. The
// marker and the voucher's sums are left as they are, so a second call for the same voucher would
// add it to the grand totals twice; Redak sets both anew after the call.
void DnevnikKnjizenja::ZatvoriTemeljnicu() {
    if (temeljnica_ == QLatin1String("*"))
        return;
    Red(QStringLiteral("<tr>") + Iznosi(dugovni_, potrazni_) + QStringLiteral("</tr>"));
    ukupnoDugovni_ += dugovni_;
    ukupnoPotrazni_ += potrazni_;
}

void DnevnikKnjizenja::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString id = r.FieldByName(QStringLiteral("ID")).AsString();
    if (id != temeljnica_) {
        // Has to come before temeljnica_ changes: on the first row the marker is what keeps an
        // empty subtotal from being written.
        ZatvoriTemeljnicu();
        temeljnica_ = id;
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
        Red(QStringLiteral("<tr><td colspan=\"8\" style=\"border-bottom: 1px solid gray\">Datum: ") +
            DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
            (DokumentUNaslovu() ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; ") + OznakaDokumenta() +
                                      Html(DokumentTemeljnice(r, f))
                                : QString()) +
            QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; Broj: ") +
            r.FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral("</td></tr>"));
        QString glava = QStringLiteral("<tr>");
        for (const QString& k : kKolone)
            glava += QStringLiteral("<td class=\"cell\" style=\"") + k + QStringLiteral("</td>");
        Red(glava + QStringLiteral("</tr>"));
        ++temeljnica;
        dugovni_ = potrazni_ = rtl::Currency();
    }
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potražni"));
    QString red = QStringLiteral("<tr>");
    // One of the names has a letter outside ASCII, so they are decoded as UTF-8; as Latin-1 it
    // would not match the column's alias.
    for (const char* polje : {"Konto", "Naziv konta", "Posl. part. / Prof. centar / mje. troška", "Opis"})
        red += QStringLiteral("<td class=\"cell\">") +
               Html(r.FieldByName(QString::fromUtf8(polje)).AsString()) + QStringLiteral("</td>");
    red += QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">") + Iznos(d) +
           QStringLiteral("</td><td class=\"cell\" style=\"text-align: right; white-space: nowrap\">") +
           Iznos(p) + QStringLiteral("</td></tr>");
    Red(red);
    dugovni_ += d;
    potrazni_ += p;
    ++stavaka;
}

void DnevnikKnjizenja::Kraj(const Filteri&) {
    ZatvoriTemeljnicu();
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
    Red(QStringLiteral("<tr>") + Iznosi(ukupnoDugovni_, ukupnoPotrazni_) + QStringLiteral("</tr>"));
    Red(QStringLiteral("</table>"));
    Red(QStringLiteral("<div>&nbsp;</div>"));
    Red(QStringLiteral("<table style=\"border: 1px solid black\" cellpadding=\"0\" cellspacing=\"0\">"));
    Red(QStringLiteral("<tr><td>Ukupno zaglavlja:</td><td style=\"text-align: right\">") +
        QString::number(temeljnica) + QStringLiteral("</td></tr>"));
    Red(QStringLiteral("<tr><td>Ukupno stavaka:</td><td style=\"text-align: right\">") +
        QString::number(stavaka) + QStringLiteral("</td></tr>"));
    // Adds vouchers and items together: 3 vouchers with 10 items print 13.
    Red(QStringLiteral(
            "<tr><td class=\"sum\" style=\"border-top: 1px solid gray\">Sveukupno:</td><td class=\"sum\" "
            "style=\"text-align: right; border-top: 1px solid gray\">") +
        QString::number(temeljnica + stavaka) + QStringLiteral("</td></tr>"));
}

Upit ListaTemeljnica::Sastavi(const Filteri& f) const {
    Upit u;
    QString spojevi;
    // A VAT book is joined only when one is chosen, so otherwise an item with several book rows is
    // not repeated. When it is chosen, the later condition on KnjigaID drops the items without a
    // row in that book; with both books chosen an item needs a row in each.
    if (!o_.knjigaURAID.isEmpty())
        spojevi += QStringLiteral(" LEFT JOIN FinancijskoURA ura ON s.ID = ura.StavkaID");
    if (!o_.knjigaIRAID.isEmpty())
        spojevi += QStringLiteral(" LEFT JOIN FinancijskoIRA ira ON s.ID = ira.StavkaID");
    QString sql = Odabir(f, spojevi) + UvjetRadneOrganizacije(u, f);
    // Both bounds are included, and the period's dates are not used. The options' initial bounds,
    // 1 to 0, match no voucher.
    if (o_.poBroju)
        sql += QStringLiteral(" AND z.Broj >= ") + u.vezi(o_.odBroja, QStringLiteral("bigint")) +
               QStringLiteral(" AND z.Broj <= ") + u.vezi(o_.doBroja, QStringLiteral("bigint")) +
               QStringLiteral(" AND z.Godina = ") + u.vezi(o_.godina, QStringLiteral("integer"));
    else
        sql += UvjetPerioda(u, f.Od, f.Do);
    // The account, VAT-book and amount conditions drop single items, not whole vouchers, so a
    // voucher's subtotal covers only the items listed.
    sql += UvjetDokumenta(u, f) + UvjetKonta(u, f);
    if (!o_.knjigaURAID.isEmpty())
        sql += QStringLiteral(" AND ura.KnjigaID = ") + u.kljuc(o_.knjigaURAID);
    if (!o_.knjigaIRAID.isEmpty())
        sql += QStringLiteral(" AND ira.KnjigaID = ") + u.kljuc(o_.knjigaIRAID);
    sql += UvjetStanjaIznosa(u, f, QStringLiteral("s.Dugovni"), QStringLiteral("s.Potrazni"));
    // The voucher's key after its number: two document kinds may share a name, and their vouchers
    // of one number would otherwise interleave their items.
    u.sql = sql + QStringLiteral(" ORDER BY z.Godina, d.Naziv, z.Broj, z.ID, s.RedniBroj");
    return u;
}

void ListaTemeljnica::Parametri(const Filteri& f) const {
    Parametar(QStringLiteral("Dokument knjiženja"),
              f.DokumentID.isEmpty() ? QStringLiteral("SVI") : Html(f.DokumentNaziv));
    // The account, VAT-book and amount conditions are not named.
    if (o_.godinaKnjizenja) {
        Parametar(QStringLiteral("Od broja"), Html(o_.odBrojaTekst));
        Parametar(QStringLiteral("Do broja"), Html(o_.doBrojaTekst));
        // Returns whatever poBroju says, and before the year and the currency are written.
        return;
    }
    if (o_.poBroju) {
        Parametar(QStringLiteral("Od broja"), Html(o_.odBrojaTekst));
        Parametar(QStringLiteral("Do broja"), Html(o_.doBrojaTekst));
        Parametar(QStringLiteral("Za godinu"), Html(o_.godinaTekst));
    } else {
        Parametar(QStringLiteral("Od datuma"), DatumTekst(f.Od));
        Parametar(QStringLiteral("Do Datuma:"), DatumTekst(f.Do));
    }
    Parametar(QStringLiteral("Valuta"), Html(f.DomacaValuta));
}

QString ListaTemeljnica::DokumentTemeljnice(const ado::TDataSet& r, const Filteri& f) const {
    return f.DokumentID.isEmpty() ? DnevnikKnjizenja::DokumentTemeljnice(r, f) : f.DokumentNaziv;
}

// Does not call the base method, which would also write the grand totals and the counts; here only
// the last voucher still needs its subtotal.
void ListaTemeljnica::Kraj(const Filteri&) {
    ZatvoriTemeljnicu();
}

qint64 NajveciBrojTemeljnice(ado::TADOConnection& conn, const QString& ro, int godina,
                             const QString& dokumentID) {
    // MAX over no rows is NULL, which COALESCE turns into 0. An empty dokumentID is bound as NULL,
    // which lets vouchers of every kind through. remove works in place, hence the copies of the
    // const arguments.
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT COALESCE(MAX(Broj), 0) FROM FinancijskoZaglavlja WHERE "
                              "RadnaOrganizacijaID = CAST(:ro AS uuid) AND Godina = :g AND (CAST(:d AS "
                              "uuid) IS NULL OR DokumentKnjizenjaID = CAST(:d AS uuid))"),
               {{QStringLiteral("ro"), QString(ro).remove('{').remove('}')},
                {QStringLiteral("g"), godina},
                {QStringLiteral("d"),
                 dokumentID.isEmpty() ? QVariant() : QVariant(QString(dokumentID).remove('{').remove('}'))}})
        .toLongLong();
}

} // namespace ledger::izvjestaji
