/*
 * Writes the account card as HTML table rows in one pass over a sorted result. Sastavi puts the
 * opening sums on the item rows themselves, so Redak can open an account's block from its first
 * row without a second query. Pocetak clears the run's state, Redak watches KontoID for a change
 * and keeps the running sums, and ZatvoriKonto writes the sums of the block that ends: from Redak
 * at a change, from Kraj for the last account. The item table has ten fixed columns plus the
 * chosen extra ones, and the colspans of the sum rows count on that.
 */
#include "ledger/izvjestaji/KarticaKonta.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// Ties an option to an extra column. The heading holds markup (a line break) and is written as it
// stands, not through Html. The column name must equal an alias in the SELECT of Sastavi, as
// DatumUnosa does for the formatted InsertTime, because Redak reads the field by that name.
struct Dodatni {
    const char* opcija;
    const char* zaglavlje;
    const char* stupac;
};
// The order here is the order on paper. Pocetak and the heading in Redak both walk this table, so
// headings and cells stay in step; a new entry also needs its alias in Sastavi.
const Dodatni kDodatni[] = {
    {"cbKolonaDatumUnosa", "Datum<br>promjene", "DatumUnosa"},
    {"cbKolonaVrijemeUnosa", "Vrijeme<br>promjene", "VrijemeUnosa"},
    {"cbKolonaDatumIzmjene", "Datum<br>izmjene", "DatumIzmjene"},
    {"cbKolonaVrijemeIzmjene", "Vrijeme<br>izmjene", "VrijemeIzmjene"},
    {"cbKolonaDjelatnikUnosa", "Djelatnik<br>unosa", "DjelatnikUnosa"},
    {"cbKolonaDjelatnikIzmjene", "Djelatnik<br>izmjene", "DjelatnikIzmjene"},
};

const QString kDesno = QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
// Leaves the style attribute open on purpose: the text that follows has to add its own styles,
// then close the quote and the tag.
const QString kZaglavlje = QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; ");

// The non-profit ledger's card has no options: it lists both sides.
bool Dugovni(const Filteri& f) {
    return f.Knjiga_ == &Neprofitno() || f.Opcija(QStringLiteral("cbIspisDugovniIznos"));
}
// Together with Dugovni this decides the note in Parametri, the opening amounts and which items
// Redak lists, so the three agree on the sides shown.
bool Potrazni(const Filteri& f) {
    return f.Knjiga_ == &Neprofitno() || f.Opcija(QStringLiteral("cbIspisPotrazniIznos"));
}

} // namespace

// The rows come from the items of the period, so an account with an opening balance but no item in
// the period does not appear. The opening is joined by KontoID and repeats on every row of its
// account; an account without earlier items gets zeros through COALESCE. With a display start of 1
// January 2024 and a from-date of 1 March 2024 the opening covers 1 January to 29 February. The
// sort keeps the rows of one KontoID together, which the block change in Redak relies on.
Upit KarticaKonta::Sastavi(const Filteri& f) const {
    Upit u;
    const QString konto = Konto(f);
    // The opening balance of every account of the card: from the user's display period start
    // up to the day before the from-date, whatever the project and document filters say. The
    // non-profit ledger carries in only vouchers whose kind has a document type.
    QString donos =
        QStringLiteral("SELECT s.KontoID, SUM(s.Dugovni) AS Dugovni, SUM(s.Potrazni) AS Potrazni "
                       "FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID "
                       "JOIN KontniPlan k ON k.ID = s.KontoID") +
        (f.Knjiga_ == &Neprofitno()
             ? QStringLiteral(" JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN "
                              "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID")
             : QString()) +
        QStringLiteral(" WHERE true") + UvjetRadneOrganizacije(u, f) +
        UvjetPerioda(u, f.PrikazOdDatuma, f.Od.addDays(-1)) + UvjetKonta(u, f) +
        QStringLiteral(" GROUP BY s.KontoID");
    // Accounts that share an old number (the new chart split them) keep their items together,
    // each one block with its own opening.
    u.sql =
        QStringLiteral("SELECT s.KontoID, ") + konto +
        QStringLiteral(" || ' ' || COALESCE(k.Naziv, '') AS KontoNaziv, z.Datum, d.KratkiNaziv AS Dokument, "
                       "z.Broj, p.Naziv1 AS PoslovniPartner, s.Opis, s.Dugovni, s.Potrazni, "
                       "to_char(s.InsertTime, 'DD.MM.YYYY') AS DatumUnosa, to_char(s.InsertTime, "
                       "'HH24:MI:SS') AS VrijemeUnosa, to_char(s.UpdateTime, 'DD.MM.YYYY') AS DatumIzmjene, "
                       "to_char(s.UpdateTime, 'HH24:MI:SS') AS VrijemeIzmjene, s.InsertUser AS "
                       "DjelatnikUnosa, s.UpdateUser AS DjelatnikIzmjene, v.Naziv AS VrstaKonta, "
                       "COALESCE(o.Dugovni, 0) AS DonosDugovni, COALESCE(o.Potrazni, 0) AS DonosPotrazni "
                       "FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                       "z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN "
                       "KontniPlan k ON k.ID = s.KontoID LEFT JOIN VrsteKonta v ON v.ID = k.VrstaKontaID "
                       "LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN (") +
        donos + QStringLiteral(") o ON o.KontoID = s.KontoID WHERE true") + UvjetRadneOrganizacije(u, f) +
        UvjetProjekta(u, f) + UvjetFonda(u, f) + UvjetKonta(u, f) + UvjetPerioda(u, f.Od, f.Do) +
        UvjetDokumenta(u, f) + QStringLiteral(" ORDER BY ") + konto +
        QStringLiteral(", k.Konto, s.KontoID, z.Datum, z.Broj, s.RedniBroj");
    return u;
}

void KarticaKonta::Parametri(const Filteri& f) const {
    if (!f.DokumentID.isEmpty())
        Parametar(QStringLiteral("Dokument"), Html(f.DokumentNaziv));
    // With both sides shown nothing is left out, so no note is written. The non-profit ledger ends
    // here too, since both tests are true for it.
    const bool d = Dugovni(f), p = Potrazni(f);
    if (d && p)
        return;
    framework::izvjestaj::RepAppend(QStringLiteral("<tr>"));
    framework::izvjestaj::RepAppend(
        d   ? QStringLiteral("<td><b>Ispisuju se samo stavke sa DUGOVNIM IZNOSOM <> 0</b></td>")
        : p ? QStringLiteral("<td><b>Ispisuju se samo stavke sa POTRAŽNIM IZNOSOM <> 0</b></td>")
            : QStringLiteral("<td><b>Ispisuju se samo stavke sa DUGOVNIM IZNOSOM <> 0 i POTRAŽNIM IZNOSOM <> "
                             "0</b></td>"));
    framework::izvjestaj::RepAppend(QStringLiteral("</tr>"));
}

// Must run before the first Redak. The opening and period sums are not cleared here, because the
// first row of an account sets them.
void KarticaKonta::Pocetak(const Filteri& f) {
    dodatni_.clear();
    for (const Dodatni& x : kDodatni)
        if (f.Opcija(QString::fromLatin1(x.opcija)))
            dodatni_ << QString::fromLatin1(x.stupac);
    // The count is kept so that sum rows and the opening row can pad the extra columns with as
    // many blank cells.
    dodatnih_ = static_cast<int>(dodatni_.size());
    imaKonto_ = false;
    konto_.clear();
    ukupnoD_ = ukupnoP_ = ukupnoDonosD_ = ukupnoDonosP_ = rtl::Currency();
    redova_ = 0;
}

// Reads the sums of the account that is ending, so Redak has to call it before it takes over the
// new account's opening and clears the period sums. It writes nothing when no account was opened,
// which covers the first row and an empty result.
void KarticaKonta::ZatvoriKonto() {
    if (!imaKonto_)
        return;
    QString prazni;
    for (int i = 0; i < dodatnih_; ++i)
        prazni += QStringLiteral("<td class=\"sum\">&nbsp;</td>");
    // The cells span 5 + 1 + 1 + 2 + 1 = 10 columns: the text columns, the two amounts, the blank
    // pair under the running totals and the balance.
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\" style=\"text-align: left\">U periodu:</td><td "
                       "class=\"sum\">") +
        Iznos(periodD_) + QStringLiteral("</td><td class=\"sum\">") + Iznos(periodP_) +
        QStringLiteral("</td><td class=\"sum\" colspan=\"2\">&nbsp;</td><td class=\"sum\">") +
        Iznos(periodD_ - periodP_) + QStringLiteral("</td>") + prazni + QStringLiteral("</tr>"));
    // Opening plus period. With an opening of 100 and 40 and a period of 50 and 20, the row above
    // shows 50, 20 and 30, and this one 150, 60 and 90.
    const rtl::Currency d = donosD_ + periodD_, p = donosP_ + periodP_;
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Ukupno:</td><td "
                       "class=\"sum\">") +
        Iznos(d) + QStringLiteral("</td><td class=\"sum\">") + Iznos(p) +
        QStringLiteral("</td><td class=\"sum\" colspan=\"2\">&nbsp;</td><td class=\"sum\">") + Iznos(d - p) +
        QStringLiteral("</td>") + prazni + QStringLiteral("</tr>"));
}

// The kind of account comes from the account itself, so it is the same on all rows of a block, and
// the cells below keep the layout chosen for the block's heading.
void KarticaKonta::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString konto = r.FieldByName(QStringLiteral("KontoID")).AsString();
    const bool analiticki =
        r.FieldByName(QStringLiteral("VrstaKonta")).AsString() == QStringLiteral("Analitički");
    // The flag is tested besides the ID so that the first row opens a block whatever its ID is.
    // The block opens before the amounts are tested, so an account whose items are all left out
    // still shows its heading, opening and sums.
    if (!imaKonto_ || konto != konto_) {
        ZatvoriKonto();
        imaKonto_ = true;
        konto_ = konto;
        // The non-profit ledger's card: its caption over the result's columns less two, the
        // document's heading in full.
        const bool neprofitna = f.Knjiga_ == &Neprofitno();
        // The caption is needed only where several accounts can follow one another; a card of one
        // account goes without it.
        if (!f.JedanKonto())
            Red(QStringLiteral("<tr><td colspan=\"") +
                (neprofitna ? QStringLiteral("8") : QStringLiteral("14")) +
                QStringLiteral("\" style=\"padding-top: 10mm\"><b>Konto:</b> ") +
                Html(r.FieldByName(QStringLiteral("KontoNaziv")).AsString()) + QStringLiteral("</td></tr>"));
        // The heading takes two rows: most cells are two rows high, and the \"Ukupno\" cell is one
        // row high over two columns, filled by the second row.
        QString h =
            QStringLiteral("<tr>") + kZaglavlje +
            QStringLiteral("border-right: 1px solid gray; text-align: left\" rowspan=\"2\">Datum</th>") +
            kZaglavlje + QStringLiteral("border-right: 1px solid gray; text-align: center\" rowspan=\"2\">") +
            (neprofitna ? QStringLiteral("Dokument") : QStringLiteral("Dok.")) + QStringLiteral("</th>") +
            kZaglavlje +
            QStringLiteral("border-right: 1px solid gray; text-align: right\" rowspan=\"2\">Broj</th>");
        // Either way two columns are used, partner and text or a text of double width, so the
        // amounts start in the sixth column for all accounts and the sum rows fit both.
        if (analiticki)
            h += kZaglavlje +
                 QStringLiteral("border-right: 1px solid gray; text-align: center\" rowspan=\"2\">Poslovni "
                                "partner</th>") +
                 kZaglavlje +
                 QStringLiteral("border-right: 1px solid gray; text-align: left\" rowspan=\"2\">Opis</th>");
        else
            h += kZaglavlje + QStringLiteral("border-right: 1px solid gray; text-align: left\" rowspan=\"2\" "
                                             "colspan=\"2\">Opis</th>");
        h += kZaglavlje +
             QStringLiteral("border-right: 1px solid gray; text-align: right\" rowspan=\"2\">Dugovni</th>") +
             kZaglavlje +
             QStringLiteral("border-right: 1px solid gray; text-align: right\" rowspan=\"2\">Potražni</th>") +
             kZaglavlje +
             QStringLiteral("border-right: 1px solid gray; text-align: center\" colspan=\"2\">Ukupno</th>") +
             kZaglavlje + QStringLiteral("text-align: right\" rowspan=\"2\">Saldo</th>");
        for (const Dodatni& x : kDodatni)
            if (dodatni_.contains(QString::fromLatin1(x.stupac)))
                h += kZaglavlje +
                     QStringLiteral("border-left: 1px solid gray; text-align: left\" rowspan=\"2\">") +
                     QString::fromLatin1(x.zaglavlje) + QStringLiteral("</th>");
        Red(h + QStringLiteral("</tr>"));
        Red(QStringLiteral("<tr>") + kZaglavlje +
            QStringLiteral("border-right: 1px solid gray; text-align: right\">Dugovni</th>") + kZaglavlje +
            QStringLiteral("border-right: 1px solid gray; text-align: right\">Potražni</th></tr>"));
        // Any row of the account would give the same opening, so the first is enough. A side that
        // is not shown counts as zero, here and in all totals built on it.
        donosD_ = Dugovni(f) ? Novac(r, QStringLiteral("DonosDugovni")) : rtl::Currency();
        donosP_ = Potrazni(f) ? Novac(r, QStringLiteral("DonosPotrazni")) : rtl::Currency();
        // Added once per account at the block's start; adding it on every row would count the
        // opening as many times as the account has items.
        ukupnoDonosD_ += donosD_;
        ukupnoDonosP_ += donosP_;
        periodD_ = periodP_ = rtl::Currency();
        QString prazni;
        for (int i = 0; i < dodatnih_; ++i)
            prazni += QStringLiteral("<td class=\"cell\">&nbsp;</td>");
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"5\"><b>DONOS:</b></td><td class=\"cell\" "
                           "style=\"text-align: right\">") +
            Iznos(donosD_) + QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") +
            Iznos(donosP_) +
            (neprofitna
                 ? QStringLiteral("</td><td class=\"cell\" style=\"text-align: right; white-space: "
                                  "nowrap\" colspan=\"3\">")
                 : QStringLiteral("</td><td class=\"cell\" colspan=\"3\" style=\"text-align: right\">")) +
            Iznos(donosD_ - donosP_) + QStringLiteral("</td>") + prazni + QStringLiteral("</tr>"));
    }
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    const rtl::Currency nula;
    // An item passes when a shown side is not zero, so negative amounts pass as well. With only
    // the debit side shown, an item of 0 and 200 is left out: it enters no sum and is not counted.
    if (!((Dugovni(f) && d != nula) || (Potrazni(f) && p != nula)))
        return;
    periodD_ += d;
    periodP_ += p;
    ukupnoD_ += d;
    ukupnoP_ += p;
    ++redova_;
    // An empty field becomes a non-breaking space, so the cell is not left without content.
    auto cell = [&r](const char* polje) {
        const QString t = r.FieldByName(QString::fromLatin1(polje)).AsString();
        return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) +
               QStringLiteral("</td>");
    };
    QString red = QStringLiteral("<tr><td class=\"cell\">") +
                  DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                  QStringLiteral("</td>") + cell("Dokument") +
                  QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
                  Html(r.FieldByName(QStringLiteral("Broj")).AsString()) + QStringLiteral("</td>");
    if (analiticki)
        red += cell("PoslovniPartner") + cell("Opis");
    else {
        const QString t = r.FieldByName(QStringLiteral("Opis")).AsString();
        red += QStringLiteral("<td class=\"cell\" colspan=\"2\">") +
               (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) + QStringLiteral("</td>");
    }
    // The running totals and the balance cover the period alone. After an opening balance of 60, a
    // first debit item of 50 shows a balance of 50; the opening joins in the block's \"Ukupno\"
    // row.
    red += kDesno + Iznos(d) + QStringLiteral("</td>") + kDesno + Iznos(p) + QStringLiteral("</td>") +
           kDesno + Iznos(periodD_) + QStringLiteral("</td>") + kDesno + Iznos(periodP_) +
           QStringLiteral("</td>") + kDesno + Iznos(periodD_ - periodP_) + QStringLiteral("</td>");
    // The byte array made by toLatin1 lives until the call ends, and the lambda turns the pointer
    // into a QString within that time.
    for (const QString& s : dodatni_)
        red += cell(s.toLatin1().constData());
    Red(red + QStringLiteral("</tr>"));
}

// The last account has no following row to close it, so it is closed here, whether or not the
// grand totals are wanted. One option governs both the grand totals and the row count.
void KarticaKonta::Kraj(const Filteri& f) {
    ZatvoriKonto();
    if (!f.Opcija(QStringLiteral("cbBrojRedova")))
        return;
    Red(QStringLiteral("<tr><td class=\"cell\">&nbsp;</td></tr>"));
    Red(QStringLiteral(
            "<tr><td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Svekupno u periodu:</td>"
            "<td class=\"sum\">") +
        Iznos(ukupnoD_) + QStringLiteral("</td><td class=\"sum\">") + Iznos(ukupnoP_) +
        QStringLiteral("</td><td class=\"sum\" colspan=\"3\">") + Iznos(ukupnoD_ - ukupnoP_) +
        QStringLiteral("</td></tr>"));
    // The opening part holds the openings of all accounts that got a block, including those whose
    // items were all left out.
    const rtl::Currency d = ukupnoD_ + ukupnoDonosD_, p = ukupnoP_ + ukupnoDonosP_;
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Svekupno:</td><td "
                       "class=\"sum\">") +
        Iznos(d) + QStringLiteral("</td><td class=\"sum\">") + Iznos(p) +
        QStringLiteral("</td><td class=\"sum\" colspan=\"3\">") + Iznos(d - p) +
        QStringLiteral("</td></tr>"));
    // Counts the item rows written, without openings, sums or items left out. The number goes
    // through Currency so that Iznos can format it.
    Red(QStringLiteral(
            "<tr><td class=\"sum\" colspan=\"4\" style=\"text-align: left\">Ukupni broj redova:</td>"
            "<td class=\"sum\">") +
        Iznos(rtl::Currency::fromInt(redova_)) + QStringLiteral("</td></tr>"));
}

} // namespace ledger::izvjestaji
