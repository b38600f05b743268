/*
 * Writes balances per partner and account as an HTML table, with partners in alternating
 * background colours. Sastavi builds a query that sums the items and sorts them by partner;
 * Pocetak resets the state and writes the head; Redak adds a row and calls ZatvoriPartnera when
 * the partner changes; Kraj closes the last partner and writes the grand total. The subtotals p_,
 * the totals u_, the line count and the colour flag live between these calls, so they must run in
 * that order. The book in the filters decides the columns, the cell style, the contact line and
 * what counts as one partner.
 */
#include "ledger/izvjestaji/StanjeAnalitike.h"

#include "ledger/Knjige.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {
// Names of the query's columns in the order of the table's amounts. The signed Saldo stands last
// so that a count of four simply leaves it out.
const char* const kIzSaldaAnalitike[5] = {"Dugovni", "Potrazni", "SaldoDugovni", "SaldoPotrazni", "Saldo"};

QString PoljeAnalitike(const ado::TDataSet& r, const char* polje) {
    return r.FieldByName(QString::fromLatin1(polje)).AsString();
}

// The craftsmen's books list the plain analytic accounts and the two balances alone, and their
// contact line is the contact person, the address and the place, then the telephones.
bool Obrtnicko(const Filteri& f) {
    // The book is recognised by its address, so Knjiga_ must point at the very object that
    // Obrtnici() returns.
    return f.Knjiga_ == &Obrtnici();
}
// Rows, subtotals and the grand total all loop to this count, and the head in Pocetak leaves out
// the last column under the same test.
int BrojIznosa(const Filteri& f) {
    return Obrtnicko(f) ? 4 : 5;
}

// A cell's style in the partner's colour, followed by the rest of the style: the non-profit
// ledger writes the short property closed by its semicolon.
QString Stil(const Filteri& f, const QString& boja, const QString& ostalo = {}) {
    // For white and a right alignment this gives "background: #FFFFFF; text-align: right", in the
    // other books "background-color: #FFFFFF; text-align: right".
    if (f.Knjiga_ == &Neprofitno())
        return QStringLiteral("background: ") + boja + QStringLiteral(";") +
               (ostalo.isEmpty() ? QString() : QStringLiteral(" ") + ostalo);
    return QStringLiteral("background-color: ") + boja +
           (ostalo.isEmpty() ? QString() : QStringLiteral("; ") + ostalo);
}
} // namespace

Upit StanjeAnalitike::Sastavi(const Filteri& f) const {
    Upit u;
    const bool odD = f.Opcija(QStringLiteral("cbAnalizaOdDatumaValute"));
    const bool doD = f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute"));
    QString dospijece;
    // With neither bound set no condition is added at all, so items with undated book rows pass
    // too.
    if (odD || doD) {
        // An item passes when it has no book rows, or when a row of one book is due within the
        // bounds (a row without a due date never is). Tested per item, so that an item with
        // several book rows is summed once.
        QString test;
        // Both bounds stand inside one EXISTS and so must hold for the same row. With bounds of 1
        // and 31 January, an item with rows due on 15 December and 15 February does not pass.
        for (const QString& x : {QStringLiteral("URA"), QStringLiteral("IRA")}) {
            QString t;
            if (odD)
                t += QStringLiteral(" AND x.DatumValute >= ") +
                     u.datum(f.Datum(QStringLiteral("dtpOdDatumaValute")));
            if (doD)
                t += QStringLiteral(" AND x.DatumValute <= ") +
                     u.datum(f.Datum(QStringLiteral("dtpDoDatumaValute")));
            test += QStringLiteral(" OR EXISTS (SELECT 1 FROM Financijsko") + x +
                    QStringLiteral(" x WHERE x.StavkaID = s.ID") + t + QStringLiteral(")");
        }
        dospijece =
            QStringLiteral(" AND ((NOT EXISTS (SELECT 1 FROM FinancijskoURA x WHERE x.StavkaID = s.ID) "
                           "AND NOT EXISTS (SELECT 1 FROM FinancijskoIRA x WHERE x.StavkaID = s.ID))") +
            test + QStringLiteral(")");
    }
    QString partneri;
    // A null status counts as active. The two options exclude each other: with both on, no partner
    // passes.
    if (f.Opcija(QStringLiteral("cbSamoNeaktivni")))
        partneri += QStringLiteral(" AND p.StatusNeaktivno = 1");
    if (f.Opcija(QStringLiteral("cbSviOsimNeaktivni")))
        partneri += QStringLiteral(" AND (p.StatusNeaktivno = 0 OR p.StatusNeaktivno IS NULL)");
    const QString konto = Konto(f);
    // The inner query sums by partner and account, and the names are joined to the sums
    // afterwards. A debit of 300 and a credit of 100 give the balances 200 and 0 and the signed
    // 200; swapped, they give 0, 200 and -200. The non-zero test works per account line, so a
    // partner with 100 on one account and -100 on another keeps both lines. The order must bring a
    // partner's rows together, since Redak compares a row only with the one before it; p.ID
    // separates partners of one name.
    u.sql =
        QStringLiteral("SELECT p.ID AS PartnerID, p.Naziv1, p.Naziv2, p.PorezniBroj, p.Adresa, p.Mjesto, "
                       "p.KontaktOsoba, p.Telefon, p.Mobitel, ") +
        konto +
        QStringLiteral(
            " AS Konto, b.Dugovni, b.Potrazni, GREATEST(b.Dugovni - b.Potrazni, 0) AS SaldoDugovni, "
            "GREATEST(b.Potrazni - b.Dugovni, 0) AS SaldoPotrazni, b.Dugovni - b.Potrazni AS Saldo "
            "FROM (SELECT s.PoslovniPartnerID, s.KontoID, SUM(COALESCE(s.Dugovni, 0)) AS Dugovni, "
            "SUM(COALESCE(s.Potrazni, 0)) AS Potrazni FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID JOIN "
            "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID JOIN VrsteKonta v ON v.ID = "
            "k.VrstaKontaID WHERE true") +
        UvjetRadneOrganizacije(u, f) + dospijece + partneri +
        (Obrtnicko(f) || f.Knjiga_ == &Neprofitno()
             ? QStringLiteral(" AND v.Naziv = 'Analitički'")
             : QStringLiteral(" AND v.Naziv IN ('Analitički', 'Analitički s mjestom troška')")) +
        UvjetPerioda(u, f.Od, f.Do) + UvjetProjekta(u, f) + UvjetFonda(u, f) + UvjetKonta(u, f) +
        QStringLiteral(" GROUP BY s.PoslovniPartnerID, s.KontoID) b JOIN PoslovniPartneri p ON p.ID = "
                       "b.PoslovniPartnerID JOIN KontniPlan k ON k.ID = b.KontoID") +
        (f.Opcija(QStringLiteral("cbPrikaziSamoKadaSaldoNijeNula"))
             ? QStringLiteral(" WHERE b.Dugovni - b.Potrazni <> 0")
             : QString()) +
        // The non-profit ledger groups partners by their whole text, so that partners of one
        // text come together account by account; with the contact line the text goes on with
        // the contact, so partners of one name and other contacts stay apart.
        (f.Knjiga_ != &Neprofitno() ? QStringLiteral(" ORDER BY p.Naziv1, p.ID, ")
         : f.Opcija(QStringLiteral("cbKontakt"))
             ? QStringLiteral(" ORDER BY p.Naziv1, COALESCE(p.KontaktOsoba, ''), COALESCE(p.Adresa, ''), "
                              "COALESCE(p.Mjesto, ''), COALESCE(p.Telefon, ''), COALESCE(p.Mobitel, ''), ")
             : QStringLiteral(" ORDER BY p.Naziv1, ")) +
        konto;
    return u;
}

// Lists a due-date bound under the same option that makes Sastavi apply it.
void StanjeAnalitike::Parametri(const Filteri& f) const {
    if (f.Opcija(QStringLiteral("cbAnalizaOdDatumaValute")))
        Parametar(QStringLiteral("Od datuma dospjeća"),
                  DatumTekst(f.Datum(QStringLiteral("dtpOdDatumaValute"))));
    if (f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute")))
        Parametar(QStringLiteral("Do datuma dospjeća"),
                  DatumTekst(f.Datum(QStringLiteral("dtpDoDatumaValute"))));
}

void StanjeAnalitike::Pocetak(const Filteri& f) {
    // Everything carried between rows is reset, so that a second run of the same object starts
    // clean with a white first partner.
    partner_.clear();
    imaPartnera_ = false;
    bijela_ = true;
    linija_ = 0;
    for (int i = 0; i < 5; ++i)
        p_[i] = u_[i] = rtl::Currency();
    const QString c =
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px "
                       "solid gray; text-align: ");
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    // Cells with rowspan 2 cover both head rows; "Saldo" with colspan 2 leaves room for the pair
    // below it. For a single account the account column is missing here, and the row methods
    // repeat that test.
    Red(QStringLiteral("<tr>") + c + QStringLiteral("left\" rowspan=\"2\">Posl. partner</th>") +
        (f.JedanKonto()               ? QString()
         : f.Knjiga_ == &Neprofitno() ? c + QStringLiteral("left\" rowspan=\"2\">Konto</th>")
                                      : c + QStringLiteral("center\" rowspan=\"2\">Konto</th>")) +
        c + QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
        QStringLiteral("center\" colspan=\"2\">Saldo</th>") +
        (Obrtnicko(f) ? QStringLiteral("</tr>")
                      : c + QStringLiteral("right\" rowspan=\"2\">Saldo</th></tr>")));
    Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") + c +
        QStringLiteral("right\">Potražni</th></tr>"));
    Red(QStringLiteral("</thead>"));
}

// Ends the open partner: Redak calls it before the first row of another one, Kraj after the last
// row.
void StanjeAnalitike::ZatvoriPartnera(const Filteri& f) {
    // Before the first row there is nothing to end, and leaving early keeps the first partner
    // white.
    if (!imaPartnera_)
        return;
    const QString boja = bijela_ ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
    // With a single line the subtotal would only repeat it.
    if (linija_ >= 2) {
        QString red = QStringLiteral("<tr><td class=\"cell\" style=\"") + Stil(f, boja) +
                      QStringLiteral("\"") + (f.JedanKonto() ? QString() : QStringLiteral(" colspan=\"2\"")) +
                      QStringLiteral(">&nbsp;</td>");
        for (int i = 0; i < BrojIznosa(f); ++i)
            red += QStringLiteral("<td class=\"sum\" style=\"") + Stil(f, boja) + QStringLiteral("\">") +
                   Iznos(p_[i]) + QStringLiteral("</td>");
        Red(red + QStringLiteral("</tr>"));
    }
    // Cleared even when no subtotal was written, or a one-line partner's amounts would run into
    // the next partner's subtotal.
    for (rtl::Currency& x : p_)
        x = rtl::Currency();
    linija_ = 0;
    bijela_ = !bijela_;
}

void StanjeAnalitike::Redak(const ado::TDataSet& r, const Filteri& f) {
    QString tekst = Html(PoljeAnalitike(r, "Naziv1"));
    // The craftsmen's and the non-profit ledger's contact line: the person (or a hyphen), the
    // address, the place and the phones.
    if (f.Opcija(QStringLiteral("cbKontakt")) && (Obrtnicko(f) || f.Knjiga_ == &Neprofitno())) {
        // Person, address and place always keep their positions between commas, while a phone is
        // added only when present.
        const QString osoba = PoljeAnalitike(r, "KontaktOsoba");
        tekst += QStringLiteral("<br>") + (osoba.isEmpty() ? QStringLiteral("-") : Html(osoba)) +
                 QStringLiteral(", ") + Html(PoljeAnalitike(r, "Adresa")) + QStringLiteral(", ") +
                 Html(PoljeAnalitike(r, "Mjesto"));
        for (const auto& [oznaka, polje] :
             {std::pair{", Tel: ", "Telefon"}, std::pair{", Mobitel: ", "Mobitel"}})
            if (const QString v = PoljeAnalitike(r, polje); !v.isEmpty())
                tekst += QString::fromLatin1(oznaka) + Html(v);
    } else if (f.Opcija(QStringLiteral("cbKontakt"))) {
        // The other books show a hyphen for a missing second name or tax number.
        auto ili = [&r](const char* polje) {
            const QString v = PoljeAnalitike(r, polje);
            return v.isEmpty() ? QStringLiteral("-") : Html(v);
        };
        tekst += QStringLiteral("<br>") + ili("Naziv2") + QStringLiteral(", ") + ili("PorezniBroj") +
                 QStringLiteral(", ") + Html(PoljeAnalitike(r, "Adresa")) + QStringLiteral(", ") +
                 Html(PoljeAnalitike(r, "Mjesto"));
        for (const auto& [oznaka, polje] :
             {std::pair{", Tel: ", "KontaktOsoba"}, std::pair{", Tel: ", "Telefon"},
              std::pair{", Mobitel: ", "Mobitel"}})
            if (const QString v = PoljeAnalitike(r, polje); !v.isEmpty())
                tekst += QString::fromLatin1(oznaka) + Html(v);
    }
    // In the non-profit ledger the whole text is the key, so two partners with identical text form
    // one group with one subtotal. Elsewhere the ID keeps partners of one name apart.
    const QString partner = f.Knjiga_ == &Neprofitno() ? tekst : PoljeAnalitike(r, "PartnerID");
    // The flag is needed because partner_ holds no real key before the first row.
    const bool novi = !imaPartnera_ || partner != partner_;
    if (novi) {
        // This must come before the colour is chosen below, because closing a partner flips
        // bijela_, and before the amounts are added, because it clears p_ and linija_.
        ZatvoriPartnera(f);
        imaPartnera_ = true;
        partner_ = partner;
    }
    const QString boja = bijela_ ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
    const QString celija =
        QStringLiteral("<td class=\"cell\" style=\"") + Stil(f, boja) + QStringLiteral("\">");
    // The partner's text stands on the first of its lines; the others get a blank cell.
    QString red =
        QStringLiteral("<tr>") + celija + (novi ? tekst : QStringLiteral("&nbsp;")) + QStringLiteral("</td>");
    if (!f.JedanKonto()) {
        const QString k = PoljeAnalitike(r, "Konto");
        red += celija + (k.isEmpty() ? QStringLiteral("&nbsp;") : Html(k)) + QStringLiteral("</td>");
    }
    for (int i = 0; i < BrojIznosa(f); ++i) {
        const rtl::Currency x = Novac(r, QString::fromLatin1(kIzSaldaAnalitike[i]));
        // The debit and credit balances are added per line without netting. Accounts with balances
        // of 200 and -50 give a partner 200 debit, 50 credit and a signed 150.
        p_[i] += x;
        u_[i] += x;
        red += QStringLiteral("<td class=\"cell\" style=\"") +
               Stil(f, boja, QStringLiteral("text-align: right; white-space: nowrap")) +
               QStringLiteral("\">") + Iznos(x) + QStringLiteral("</td>");
    }
    ++linija_;
    Red(red + QStringLiteral("</tr>"));
}

void StanjeAnalitike::Kraj(const Filteri& f) {
    // The last partner has no following row to trigger its subtotal.
    ZatvoriPartnera(f);
    const QString rub = QStringLiteral("<td class=\"sum\" style=\"border-top: 3px solid black\"");
    QString red = QStringLiteral("<tr>") + rub +
                  (f.JedanKonto() ? QString() : QStringLiteral(" colspan=\"2\"")) +
                  QStringLiteral(">&nbsp;</td>");
    // The totals were gathered from the rows themselves, apart from p_, so clearing the subtotals
    // does not touch them. With no rows this line shows zeros.
    for (int i = 0; i < BrojIznosa(f); ++i)
        red += rub + QStringLiteral(">") + Iznos(u_[i]) + QStringLiteral("</td>");
    Red(red + QStringLiteral("</tr>"));
}

} // namespace ledger::izvjestaji
