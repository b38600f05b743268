/*
 * Builds the trial balance statement and turns its rows into two kinds of HTML report, one with an
 * optional xlsx workbook. UpitBrutoBilance fixes the column names, CitajRed reads a row by those
 * names, and RedBilance derives the totals and the split balance. Both reports run Pocetak, then
 * Redak per row, then Kraj, and keep their state in members between the calls. GrupiranaBilanca
 * passes sums from group to skupina to class to grand total, which needs rows ordered by number.
 * RavnaBilanca writes each row independently and keeps its workbook open until Kraj.
 */
#include "ledger/planovi/Bilanca.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TDataSet.h"

#include <xlsxwriter.h>

namespace ledger::planovi {

using izvjestaji::Html;
using izvjestaji::Iznos;
using izvjestaji::Parametar;
using izvjestaji::Red;

// Gives the excess of d over p, and zero instead of a negative amount. With d = 100 and p = 30
// this is 70 while SaldoPotrazni gives 0; with equal sides both are 0.
rtl::Currency SaldoDugovni(rtl::Currency d, rtl::Currency p) {
    const rtl::Currency x = d - p;
    return x > rtl::Currency() ? x : rtl::Currency();
}

rtl::Currency SaldoPotrazni(rtl::Currency d, rtl::Currency p) {
    return SaldoDugovni(p, d);
}

Upit UpitBrutoBilance(const Filteri& f, Razina razina) {
    Upit u;
    const bool poMjestu = razina == Razina::Mjesto;
    const bool saMjestom = razina == Razina::KontoIMjesto;
    QString kljuc, grupa, red, odabir;
    if (poMjestu) {
        // A cost centre goes out under the account's column names, so CitajRed and
        // GrupiranaBilanca handle both kinds of row alike. No single account stands behind such a
        // row, hence the null KontoID.
        odabir =
            QStringLiteral("COALESCE(m.Oznaka, '') AS Konto, m.Naziv AS NazivKonta, '' AS MTROznaka, '' AS "
                           "MTRNaziv, CAST(NULL AS uuid) AS KontoID");
        grupa = QStringLiteral("COALESCE(m.Oznaka, ''), m.Naziv");
        red = QStringLiteral("COALESCE(m.Oznaka, ''), m.Naziv");
    } else {
        // Rows are grouped by number and name, not by the chart's ID, so several chart entries may
        // fall into one row. The min over the ID's text picks one of them for KontoID.
        odabir =
            izvjestaji::Konto(f) + QStringLiteral(" AS Konto, k.Naziv AS NazivKonta, ") +
            (saMjestom
                 ? QStringLiteral("COALESCE(m.Oznaka, '') AS MTROznaka, COALESCE(m.Naziv, '') AS MTRNaziv")
                 : QStringLiteral("'' AS MTROznaka, '' AS MTRNaziv")) +
            QStringLiteral(", CAST(min(CAST(k.ID AS text)) AS uuid) AS KontoID");
        // Each table column that odabir uses outside an aggregate must also be covered here, or
        // the database rejects the statement.
        grupa = izvjestaji::Konto(f) + QStringLiteral(", k.Naziv") +
                (saMjestom ? QStringLiteral(", COALESCE(m.Oznaka, ''), COALESCE(m.Naziv, '')") : QString());
        red = izvjestaji::Konto(f) + QStringLiteral(", k.Naziv") +
              (saMjestom ? QStringLiteral(", COALESCE(m.Oznaka, '')") : QString());
    }
    // The items are summed first by their key (account and cost centre) and by their voucher's
    // document kind, with nothing else joined to them, so that the sums may be split over
    // parallel workers; the opening sums and the turnover are told apart on those few sums, by
    // the kind's description read once. The chart and the cost centres join the sums. The values
    // stand in the text: the plan is made for this period and entity, not for a guessed share.
    u.doslovno = true;
    // A cost-centre range needs the centre in the inner key even when the rows are per account:
    // the range is tested on m after the summing, and the outer GROUP BY then merges the centres
    // into one row per account.
    const bool mjestoUKljucu = saMjestom || f.RasponMjestaTroska;
    const QString kljucevi = poMjestu        ? QStringLiteral("s.MjestoTroskaID")
                             : mjestoUKljucu ? QStringLiteral("s.KontoID, s.MjestoTroskaID")
                                             : QStringLiteral("s.KontoID");
    // The COALESCE makes pst false for a document kind without a description. A null pst would
    // pass neither FILTER, and the amounts would be missing from both opening and turnover. A SUM
    // whose FILTER lets no row through is null, which CitajRed keeps as an empty optional.
    QString sql =
        QStringLiteral("WITH sume AS (SELECT ") + kljucevi +
        QStringLiteral(", z.DokumentKnjizenjaID, SUM(s.Dugovni) AS D, SUM(s.Potrazni) AS P FROM "
                       "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID WHERE true") +
        izvjestaji::UvjetRadneOrganizacije(u, f) + izvjestaji::UvjetPerioda(u, f.Od, f.Do) +
        izvjestaji::UvjetProjekta(u, f) + QStringLiteral(" GROUP BY ") + kljucevi +
        QStringLiteral(
            ", z.DokumentKnjizenjaID), b AS (SELECT sume.*, COALESCE(d.OpisDokumentaKnjizenjaID = "
            "ANY (ARRAY(SELECT o.ID FROM OpisiDokumenataKnjizenja o WHERE o.Naziv = 'PST')), false) "
            "AS pst FROM sume JOIN FinancijskoDokumentiKnjizenja d ON d.ID = sume.DokumentKnjizenjaID) "
            "SELECT ") +
        odabir +
        QStringLiteral(
            ", SUM(b.D) FILTER (WHERE b.pst) AS PocetnoDugovni, SUM(b.P) FILTER (WHERE b.pst) AS "
            "PocetnoPotrazni, SUM(b.D) FILTER (WHERE NOT b.pst) AS PrometDugovni, SUM(b.P) FILTER (WHERE NOT "
            "b.pst) AS PrometPotrazni FROM b ") +
        (poMjestu ? QStringLiteral("JOIN MjestaTroska m ON m.ID = b.MjestoTroskaID ")
         : mjestoUKljucu
             ? QStringLiteral("JOIN KontniPlan k ON k.ID = b.KontoID LEFT JOIN MjestaTroska m ON m.ID = "
                              "b.MjestoTroskaID ")
             : QStringLiteral("JOIN KontniPlan k ON k.ID = b.KontoID ")) +
        QStringLiteral("WHERE true");
    // Per cost centre the chart is not joined, so the account condition is left out and the
    // account filter does not narrow those rows.
    if (!poMjestu)
        sql += izvjestaji::UvjetKonta(u, f);
    // Both ends are included and the codes are compared as text. Once a range is set, an item
    // without a cost centre has a null m.Oznaka after the LEFT JOIN, fails the comparison and is
    // left out.
    if (f.RasponMjestaTroska)
        sql += QStringLiteral(" AND m.Oznaka >= ") + u.tekst(f.OdMjestaTroska) +
               QStringLiteral(" AND m.Oznaka <= ") + u.tekst(f.DoMjestaTroska);
    u.sql = sql + QStringLiteral(" GROUP BY ") + grupa + QStringLiteral(" ORDER BY ") + red;
    return u;
}

rtl::Currency RedBilance::UD() const {
    return PD.value_or(rtl::Currency()) + TD.value_or(rtl::Currency());
}

rtl::Currency RedBilance::UP() const {
    return PP.value_or(rtl::Currency()) + TP.value_or(rtl::Currency());
}

// The positions matter: Glava lays out its columns in this order, the grouped sums add by index,
// and RavnaBilanca::Izracunaj reads the first four by number.
std::array<rtl::Currency, 8> RedBilance::Iznosi() const {
    const rtl::Currency n;
    return {PD.value_or(n), PP.value_or(n), TD.value_or(n), TP.value_or(n), UD(), UP(), SD(), SP()};
}

// The level is not looked at, because UpitBrutoBilance returns the same column names for each one.
RedBilance CitajRed(const ado::TDataSet& r, Razina) {
    RedBilance b;
    b.Konto = r.FieldByName(QStringLiteral("Konto")).AsString();
    b.Naziv = r.FieldByName(QStringLiteral("NazivKonta")).AsString();
    b.MTROznaka = r.FieldByName(QStringLiteral("MTROznaka")).AsString();
    b.MTRNaziv = r.FieldByName(QStringLiteral("MTRNaziv")).AsString();
    // Null stays distinct from zero in the row; RedBilance puts zero in its place only when it
    // calculates.
    auto iznos = [&r](const char* polje) -> std::optional<rtl::Currency> {
        const ado::TField& p = r.FieldByName(QString::fromLatin1(polje));
        if (p.IsNull())
            return std::nullopt;
        return p.AsCurrency();
    };
    b.PD = iznos("PocetnoDugovni");
    b.PP = iznos("PocetnoPotrazni");
    b.TD = iznos("PrometDugovni");
    b.TP = iznos("PrometPotrazni");
    return b;
}

namespace {

QString celijaIznosa(rtl::Currency x, bool podebljano, const QString& rub = {}) {
    QString s = QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap") +
                (rub.isEmpty() ? QString() : QStringLiteral("; border-top: ") + rub) + QStringLiteral("\">");
    return s + (podebljano ? QStringLiteral("<b>") + Iznos(x) + QStringLiteral("</b>") : Iznos(x)) +
           QStringLiteral("</td>");
}

QString tekst(const QString& t) {
    return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) +
           QStringLiteral("</td>");
}

} // namespace

QString GrupiranaBilanca::Naziv() const {
    return razina_ == Razina::Mjesto ? QStringLiteral("Bruto bilanca po mjestu troška")
                                     : QStringLiteral("Bruto bilanca");
}

// A per-account report without cost centres prints nothing here, even when a range is set. A
// per-cost-centre report without a range prints nothing either, since the last branch excludes
// that level.
void GrupiranaBilanca::Parametri(const Filteri& f) const {
    // The cost centres: the range, one cost centre, or all of them when they are included.
    const bool ukljucena = razina_ == Razina::Mjesto || f.PrikazMjestaTroska;
    if (!ukljucena)
        return;
    if (f.RasponMjestaTroska && f.OdMjestaTroska == f.DoMjestaTroska)
        Parametar(QStringLiteral("Mjesto troška:"),
                  Html(f.OdMjestaTroska + QStringLiteral(" ") + f.OdMjestaTroskaNaziv));
    else if (f.RasponMjestaTroska) {
        Parametar(QStringLiteral("Od mjesta troška:"),
                  Html(f.OdMjestaTroska + QStringLiteral(" ") + f.OdMjestaTroskaNaziv));
        Parametar(QStringLiteral("Do mjesta troška:"),
                  Html(f.DoMjestaTroska + QStringLiteral(" ") + f.DoMjestaTroskaNaziv));
    } else if (razina_ != Razina::Mjesto)
        Parametar(QStringLiteral("Mjesto troška:"), QStringLiteral("Sva mjesta troška"));
}

// A filled-in count takes precedence over cijeliNaziv, because the cut starts again from the full
// name. An empty count gives 20 characters or the whole name, "12" gives 12, "0" gives an empty
// name, and "abc" or "-1" falls back to 50.
QString GrupiranaBilanca::Skrati(const QString& naziv, const Ispis& ispis) {
    QString n = ispis.cijeliNaziv ? naziv : naziv.left(20);
    if (!ispis.brojZnakova.trimmed().isEmpty()) {
        bool ok = false;
        const int broj = ispis.brojZnakova.trimmed().toInt(&ok);
        n = naziv.left(ok && broj >= 0 ? broj : 50);
    }
    return n;
}

// The head spans ten columns: two cells over both rows, then four pairs. Redak, Zbroj and Kraj
// must keep to the same ten, the sums by letting their label span the first two.
void GrupiranaBilanca::Glava() {
    const QString th =
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid black; border-right: 1px "
                       "solid black; text-align: ");
    const bool mjesto = razina_ == Razina::Mjesto;
    Red(QStringLiteral("<tr>") + th + QStringLiteral("center\" rowspan=\"2\">") +
        (mjesto ? QStringLiteral("Oznaka") : QStringLiteral("Konto")) + QStringLiteral("</th>") + th +
        QStringLiteral("left\" rowspan=\"2\">") +
        (mjesto ? QStringLiteral("Naziv mjesta troška") : QStringLiteral("Naziv konta")) +
        QStringLiteral("</th>") + th + QStringLiteral("center\" colspan=\"2\">Početno</th>") + th +
        QStringLiteral("center\" colspan=\"2\">Promet</th>") + th +
        QStringLiteral(
            "center\" colspan=\"2\">Ukupno</th><th class=\"cell\" style=\"border-bottom: 1px solid "
            "black; text-align: center\" colspan=\"2\">Saldo</th></tr>"));
    // Even positions are debit and odd ones credit, matching RedBilance::Iznosi. The last cell
    // goes without the right border.
    QString strane = QStringLiteral("<tr>");
    for (int i = 0; i < 8; ++i)
        strane += (i < 7 ? th
                         : QStringLiteral(
                               "<th class=\"cell\" style=\"border-bottom: 1px solid black; text-align: ")) +
                  QStringLiteral("right\">") +
                  (i % 2 == 0 ? QStringLiteral("Duguje") : QStringLiteral("Potražuje")) +
                  QStringLiteral("</th>");
    Red(strane + QStringLiteral("</tr>"));
}

// Clearing the sums lets the same object run again without carrying over old amounts. When account
// rows are hidden the head is written once here; otherwise Redak writes it for each group.
void GrupiranaBilanca::Pocetak(const Filteri&) {
    prethodni_.clear();
    prvi_ = true;
    grupa_ = skupina_ = klasa_ = ukupno_ = Iznosi{};
    if (!ispis_.osnovna) {
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
        Glava();
    }
}

// The sum is passed on to dalje and cleared even when its line is not printed, so hiding the group
// lines does not change the class or grand totals. Without the clearing, the next group would
// include this one again.
void GrupiranaBilanca::Zbroj(const QString& oznaka, Iznosi& zbroj, Iznosi* dalje, const QString& rub,
                             bool ispisi) {
    if (ispisi) {
        QString red = QStringLiteral("<tr><td colspan=\"2\" style=\"border-top: ") + rub +
                      QStringLiteral("\"><b>") + oznaka + QStringLiteral("</b></td>");
        for (const rtl::Currency& x : zbroj)
            red += celijaIznosa(x, true, rub);
        Red(red + QStringLiteral("</tr>"));
    }
    for (size_t i = 0; i < zbroj.size(); ++i)
        (*dalje)[i] += zbroj[i];
    zbroj = Iznosi{};
}

// The breaks after the previous row, looking at the next row's number (none at the end). A row
// with an empty number suppresses the breaks until the end of the data.
void GrupiranaBilanca::Prijelomi(const QString& sljedeci) {
    const bool kraj = sljedeci.isNull();
    if (!kraj && prethodni_.isEmpty())
        return;
    // The narrowest level closes first, because each sum must reach the next one before that is
    // printed. Going from 1200 to 1310, "120" and "12" both change and are closed, while class "1"
    // stays open. A change in a shorter prefix is also a change in the longer ones, so no level is
    // skipped.
    const QString tanki = QStringLiteral("1px solid black");
    if (kraj || sljedeci.left(3) != prethodni_.left(3))
        Zbroj(Html(prethodni_.left(3)), grupa_, &skupina_, tanki, ispis_.grupe);
    if (kraj || sljedeci.left(2) != prethodni_.left(2))
        Zbroj(Html(prethodni_.left(2)), skupina_, &klasa_, tanki, ispis_.skupine);
    if (kraj || sljedeci.left(1) != prethodni_.left(1))
        Zbroj(QStringLiteral("Ukupno Klasa: ") + Html(prethodni_.left(1)), klasa_, &ukupno_,
              QStringLiteral("3px double black"), ispis_.klase);
}

void GrupiranaBilanca::Redak(const ado::TDataSet& r, const Filteri&) {
    const RedBilance b = CitajRed(r, razina_);
    // Finished groups are closed before this row's amounts are added, or they would be counted in
    // the previous group.
    if (!prvi_)
        Prijelomi(b.Konto);
    // Each change in the first three characters starts a new block with its own heading, but only
    // when the account rows themselves are shown.
    if ((prvi_ || b.Konto.left(3) != prethodni_.left(3)) && ispis_.osnovna) {
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
        if (ispis_.zaglavljaGrupa)
            Red(QStringLiteral("<tr><td colspan=\"10\" style=\"border-bottom: 1px solid black\">Grupa: <b>") +
                Html(b.Konto.left(3)) + QStringLiteral("</b>&nbsp;&nbsp;Klasa: <b>") + Html(b.Konto.left(1)) +
                QStringLiteral("</b></td></tr>"));
        if (ispis_.zaglavlja)
            Glava();
    }
    const Iznosi x = b.Iznosi();
    if (ispis_.osnovna) {
        QString red = QStringLiteral("<tr>") + tekst(b.Konto) + tekst(Skrati(b.Naziv, ispis_));
        for (const rtl::Currency& i : x)
            red += celijaIznosa(i, false);
        Red(red + QStringLiteral("</tr>"));
    }
    // The two balance columns are added up like the others, not recalculated from the totals.
    // Accounts with balances of 70 debit and 20 credit give a group line with 70 and 20, not 50
    // and 0.
    for (size_t i = 0; i < x.size(); ++i)
        grupa_[i] += x[i];
    prethodni_ = b.Konto;
    prvi_ = false;
}

// The null string closes all open levels, and only that brings the last class into ukupno_, so it
// must come before the grand total. With no rows the breaks are skipped and the total line shows
// zeros.
void GrupiranaBilanca::Kraj(const Filteri&) {
    if (!prvi_)
        Prijelomi(QString());
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
    QString red =
        QStringLiteral("<tr><td colspan=\"2\" style=\"border-top: 1px solid black; border-bottom: 3px "
                       "double black\"><b>Sveukupno:</b></td>");
    for (const rtl::Currency& x : ukupno_)
        red += QStringLiteral(
                   "<td class=\"cell\" style=\"text-align: right; white-space: nowrap; border-top: 1px "
                   "solid black; border-bottom: 3px double black\"><b>") +
               Iznos(x) + QStringLiteral("</b></td>");
    Red(red + QStringLiteral("</tr>"));
}

// The workbook of the flat layout.
struct RavnaBilanca::Knjiga {
    lxw_workbook* wb = nullptr;
    lxw_worksheet* list = nullptr;
    QByteArray ime;
};

// Covers a run that ended before Kraj. workbook_close is also what frees the workbook, and Kraj
// resets the pointer so that it is not closed twice.
RavnaBilanca::~RavnaBilanca() {
    if (izvoz_) {
        workbook_close(izvoz_->wb);
        delete izvoz_;
    }
}

RavnaBilanca::Ravni RavnaBilanca::Izracunaj(const RedBilance& r, const Filteri& f) const {
    Ravni v;
    v.R = r.Konto.left(1);
    v.SK = r.Konto.left(2);
    v.SIN = r.Konto.left(3);
    v.Konto = r.Konto;
    // The replacement code is used only when cost centres are included, and it also goes into
    // KontoMTR: account "1200" with replacement "00" gives "120000".
    v.MTR = r.MTROznaka.isEmpty() && mjesta_ ? zamjena_ : r.MTROznaka;
    v.KontoMTR = r.Konto + v.MTR;
    // Unlike in GrupiranaBilanca::Skrati, the default is 50 characters, and the full-name option
    // wins over a count.
    int n = 50;
    bool ok = false;
    const int broj = brojZnakova_.trimmed().toInt(&ok);
    if (ok && broj >= 0)
        n = broj;
    v.NazivKonta = cijeli_ ? r.Naziv : r.Naziv.left(n);
    v.NazivMTR = cijeli_ ? r.MTRNaziv : r.MTRNaziv.left(n);
    // The opening balance and Saldo are signed here, not split by side. Opening 100 debit and 40
    // credit with turnover 30 and 80 gives Pocetno 60 and Saldo 10; a negative result is a credit
    // balance.
    const auto x = r.Iznosi();
    v.Pocetno = x[0] - x[1];
    v.Duguje = x[2];
    v.Potrazuje = x[3];
    v.Saldo = x[0] - x[1] + x[2] - x[3];
    v.Od = izvjestaji::DatumTekst(f.Od);
    v.Do = izvjestaji::DatumTekst(f.Do);
    return v;
}

void RavnaBilanca::Pocetak(const Filteri&) {
    static const char* const glave[] = {"R",         "SK",          "SIN",       "KONTO",   "MTR",
                                        "KontoMTR",  "NAZIV KONTA", "NAZIV MTR", "POČETNO", "DUGUJE",
                                        "POTRAŽUJE", "SALDO",       "Datum od",  "Datum do"};
    // The table head repeats on every printed page.
    Red(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"));
    for (int i = 0; i < 14; ++i)
        Red(QStringLiteral("<th class=\"") +
            (i == 0 ? QStringLiteral("okvirLTRB") : QStringLiteral("okvirTRB")) +
            QStringLiteral("\" style=\"text-align: ") +
            (i < 8 ? QStringLiteral("left") : QStringLiteral("right")) + QStringLiteral("\">") +
            Html(QString::fromUtf8(glave[i])) + QStringLiteral("</th>"));
    Red(QStringLiteral("</tr></thead>"));
    // Sheet rows count from zero and row 0 holds the headings, so data starts at 1.
    red_ = 1;
    if (datoteka_.isEmpty())
        return;
    auto* k = new Knjiga;
    k->ime = datoteka_.toLocal8Bit();
    k->wb = workbook_new(k->ime.constData());
    k->list = k->wb ? workbook_add_worksheet(k->wb, "BrutoBilanca") : nullptr;
    // On failure izvoz_ stays null, so Redak and Kraj skip the workbook and the page is still
    // written. A workbook without a sheet must still be closed to free it.
    if (!k->list) {
        if (k->wb)
            workbook_close(k->wb);
        delete k;
        ishod_->greska =
            QStringLiteral("Nije moguće otvoriti knjigu [BrutoBilanca]\r\nu datoteci ") + datoteka_;
        return;
    }
    // Set only once the sheet exists, so a non-null izvoz_ means that both wb and list can be
    // used.
    izvoz_ = k;
    const char* const prvi[] = {"R ",        "SK",          "SIN",       "KONTO",   "MTR",
                                "KontoMTR",  "NAZIV KONTA", "NAZIV MTR", "POČETNO", "DUGUJE",
                                "POTRAŽUJE", "SALDO",       "Datum od",  "Datum do"};
    for (lxw_col_t c = 0; c < 14; ++c)
        worksheet_write_string(k->list, 0, c, prvi[c], nullptr);
}

void RavnaBilanca::Redak(const ado::TDataSet& r, const Filteri& f) {
    const Ravni v = Izracunaj(CitajRed(r, mjesta_ ? Razina::KontoIMjesto : Razina::Konto), f);
    const QString desno =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    QString red = QStringLiteral("<tr>") + tekst(v.R) + tekst(v.SK) + tekst(v.SIN) + tekst(v.Konto) +
                  QStringLiteral("<td class=\"cell\">") + Html(v.MTR) + QStringLiteral("&nbsp;</td>") +
                  QStringLiteral("<td class=\"cell\">") + Html(v.KontoMTR) + QStringLiteral("&nbsp;</td>") +
                  tekst(v.NazivKonta) + tekst(v.NazivMTR);
    for (const rtl::Currency& x : {v.Pocetno, v.Duguje, v.Potrazuje, v.Saldo})
        red += desno + Iznos(x) + QStringLiteral("</td>");
    Red(red + desno + v.Od + QStringLiteral("</td>") + desno + v.Do + QStringLiteral("</td></tr>"));
    if (!izvoz_)
        return;
    const lxw_row_t n = static_cast<lxw_row_t>(red_++);
    const QString tekstovi[] = {v.R, v.SK, v.SIN, v.Konto, v.MTR, v.KontoMTR, v.NazivKonta, v.NazivMTR};
    // The library expects UTF-8. The temporary byte array lives until the call returns, which is
    // enough because the library keeps its own copy of the text.
    for (lxw_col_t c = 0; c < 8; ++c)
        worksheet_write_string(izvoz_->list, n, c, tekstovi[c].toUtf8().constData(), nullptr);
    // Amounts go in as numeric cells, so the sheet can calculate with them; the dates below are
    // written as text.
    const rtl::Currency iznosi[] = {v.Pocetno, v.Duguje, v.Potrazuje, v.Saldo};
    for (lxw_col_t c = 0; c < 4; ++c)
        worksheet_write_number(izvoz_->list, n, 8 + c, iznosi[c].toDouble(), nullptr);
    worksheet_write_string(izvoz_->list, n, 12, v.Od.toUtf8().constData(), nullptr);
    worksheet_write_string(izvoz_->list, n, 13, v.Do.toUtf8().constData(), nullptr);
}

void RavnaBilanca::Kraj(const Filteri&) {
    if (!izvoz_)
        return;
    // The library writes the file only on closing, so success is not known before this point. The
    // workbook is freed whatever the result, hence the pointer is reset before the error is looked
    // at.
    const lxw_error e = workbook_close(izvoz_->wb);
    delete izvoz_;
    izvoz_ = nullptr;
    if (e != LXW_NO_ERROR)
        ishod_->greska =
            QStringLiteral("Nije moguće otvoriti knjigu [BrutoBilanca]\r\nu datoteci ") + datoteka_;
    else
        ishod_->zapisan = true;
}

} // namespace ledger::planovi
