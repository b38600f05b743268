/*
 * Writes the open-items statement as HTML: for each partner a table of the items still open, the
 * totals, the balance and a reply part to be signed. Redak closes a partner's statement when the
 * partner changes, and ZatvoriPartnera prints the totals gathered until then. The ledger and the
 * filters choose the layout: a single partner of the non-profit ledger has its own table, other
 * runs share one. PrviRed runs before the parameter block and keeps the partner's lines for
 * Parametri; Pocetak then resets the running state, and Kraj closes the last partner.
 */
#include "ledger/izvjestaji/IzvodOtvorenihStavki.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/Knjige.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "platform/ado/TDataSet.h"
#include "shell/CommonSql.h"

namespace ledger::izvjestaji {

namespace {
// The result is already HTML, so callers join it into the markup as it is and must not pass it
// through Html again.
QString PoljeIzvoda(const ado::TDataSet& r, const char* polje) {
    return Html(r.FieldByName(QString::fromLatin1(polje)).AsString());
}
// Label and value appear together or not at all, so an empty phone number leaves no bare
// "Telefon:" behind. Only the value goes through Html; the label is written as given and is read
// as UTF-8.
QString S(const ado::TDataSet& r, const char* oznaka, const char* polje) {
    const QString v = r.FieldByName(QString::fromLatin1(polje)).AsString();
    return v.isEmpty() ? QString() : QString::fromUtf8(oznaka) + Html(v);
}
QString Crte(int n) {
    return QString(n, QLatin1Char('_'));
}
// The partner's lines of a statement: the address with the post office, the tax numbers and
// the contacts, each labelled part left out with its value.
QStringList RedoviPartnera(const ado::TDataSet& r) {
    // Always three entries, one table row each: Parametri reads them at positions 1 to 3, after
    // the name. An entry whose parts are all empty stays in the list, so the later ones keep their
    // places.
    return {PoljeIzvoda(r, "Adresa") + QStringLiteral(" ") + PoljeIzvoda(r, "PostaBroj") +
                QStringLiteral(" ") + PoljeIzvoda(r, "PostaNaziv"),
            S(r, "OIB: ", "PorezniBroj") + QStringLiteral(" ") + S(r, "MB: ", "MaticniBroj"),
            S(r, " Kontakt osoba: ", "KontaktOsoba") + S(r, " Telefon: ", "Telefon") +
                S(r, " Mobitel: ", "Mobitel") + S(r, " Telefax: ", "Telefax")};
}
// The craftsmen's statement: the address line only when the address, the post code and the post
// office are all there, and one line of the contacts.
QStringList RedoviPartneraObrtnika(const ado::TDataSet& r) {
    const QString adresa = PoljeIzvoda(r, "Adresa"), broj = PoljeIzvoda(r, "PostaBroj"),
                  posta = PoljeIzvoda(r, "PostaNaziv");
    return {adresa.isEmpty() || broj.isEmpty() || posta.isEmpty()
                ? QString()
                : adresa + QStringLiteral(" ") + broj + QStringLiteral(" ") + posta,
            S(r, " Kontakt osoba: ", "KontaktOsoba") + S(r, "Telefon: ", "Telefon") +
                S(r, "Mobitel: ", "Mobitel") + S(r, " Telefax: ", "Telefax")};
}
// The non-profit ledger's statement: the address with the post office as they stand, and one
// line of the contacts.
QStringList RedoviPartneraNeprofitnog(const ado::TDataSet& r) {
    return {PoljeIzvoda(r, "Adresa") + QStringLiteral(" ") + PoljeIzvoda(r, "PostaBroj") +
                QStringLiteral(" ") + PoljeIzvoda(r, "PostaNaziv"),
            S(r, " Kontakt osoba: ", "KontaktOsoba") + S(r, "Telefon: ", "Telefon") +
                S(r, "Mobitel: ", "Mobitel") + S(r, " Telefax: ", "Telefax")};
}
// The ledger is recognised by the address of its object, not by its contents, so f.Knjiga_ has to
// point to the very object Neprofitno() returns.
bool Neprofitni(const Filteri& f) {
    return f.Knjiga_ == &Neprofitno();
}
} // namespace

// The order of the rows matters to the rest of the class: a partner's rows must follow one
// another, and so must an account's rows within them. If partner A came back after B, A would get
// a second statement with its own totals.
Upit IzvodOtvorenihStavki::Sastavi(const Filteri& f) const {
    return UpitOtvorenihStavki(f, false);
}

// No filters are passed here, so the ledger is not known and the lines are prepared in three forms
// for Parametri to choose from. Position 0 is the name; the address and contact lines follow. The
// lists are cleared first, so a run without rows (r is null) does not show the partner of an
// earlier run.
void IzvodOtvorenihStavki::PrviRed(const ado::TDataSet* r) {
    prviPartner_.clear();
    prviObrtnika_.clear();
    prviNeprofitnog_.clear();
    if (r) {
        prviPartner_ = QStringList{PoljeIzvoda(*r, "Naziv1")} + RedoviPartnera(*r);
        prviObrtnika_ = QStringList{PoljeIzvoda(*r, "Naziv1")} + RedoviPartneraObrtnika(*r);
        prviNeprofitnog_ = QStringList{PoljeIzvoda(*r, "Naziv1")} + RedoviPartneraNeprofitnog(*r);
    }
}

// The block is written only for one chosen partner; with many partners, Redak puts a heading above
// each statement instead. The kind of ledger is also noted in neprofitni_ here, although the
// method is const.
bool IzvodOtvorenihStavki::ZaglavljeIzvjestaja(const Filteri& f) const {
    neprofitni_ = Neprofitni(f);
    return !f.PartnerID.isEmpty();
}

void IzvodOtvorenihStavki::Parametri(const Filteri& f) const {
    if (Neprofitni(f)) {
        Parametar(QStringLiteral("Od datuma"), DatumTekst(f.Od));
        Parametar(QStringLiteral("Do datuma"), DatumTekst(f.Do));
        Parametar(QStringLiteral("Valuta"), Html(f.DomacaValuta));
        if (!f.FondID.isEmpty())
            Parametar(QStringLiteral("Fond"), Html(f.FondNaziv));
        // The name from the filter comes first and still needs Html; the fallback from the first
        // row was converted in PrviRed. value() gives an empty string past the end of the list, so
        // a run without rows writes blank cells.
        Parametar(QStringLiteral("Poslovni partner"),
                  f.PartnerNaziv.isEmpty() ? prviNeprofitnog_.value(0) : Html(f.PartnerNaziv));
        for (int i = 1; i <= 2; ++i)
            framework::izvjestaj::RepAppend(QStringLiteral("<tr><td>&nbsp;</td><td>") +
                                            prviNeprofitnog_.value(i) + QStringLiteral("</td></tr>"));
        ParametriKonta(f);
        if (f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute")))
            Parametar(QStringLiteral("Do datuma dospjeća"),
                      DatumTekst(f.Datum(QStringLiteral("dtpDatumValute"))));
        return;
    }
    if (f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute")))
        Parametar(QStringLiteral("Do datuma dospjeća"),
                  DatumTekst(f.Datum(QStringLiteral("dtpDatumValute"))));
    // Without rows the partner's lines stay empty.
    const bool obrtnicki = f.Knjiga_ == &Obrtnici();
    const QStringList& partner = obrtnicki ? prviObrtnika_ : prviPartner_;
    Parametar(QStringLiteral("Poslovni partner"), partner.value(0));
    // The craftsmen's list has two lines after the name and the general one three, so the bound
    // has to follow the list chosen above.
    for (int i = 1; i <= (obrtnicki ? 2 : 3); ++i)
        framework::izvjestaj::RepAppend(QStringLiteral("<tr><td>&nbsp;</td><td>") + partner.value(i) +
                                        QStringLiteral("</td></tr>"));
}

// All running state starts anew here, so the same object can be run again without the totals or
// the e-mail address of the run before.
void IzvodOtvorenihStavki::Pocetak(const Filteri&) {
    partner_.clear();
    konto_.clear();
    email_.clear();
    imaPartnera_ = imaKonto_ = viseKonta_ = false;
    napisanih_ = 0;
    konta_ = partnera_ = Zbroj();
    // Closes the table that is open when the rows begin, as each partner gets tables of its own;
    // Kraj opens one at the end to make up for it.
    Red(QStringLiteral("</table>"));
}

// Writes the totals of an account or of a partner under the four amount columns. The leading blank
// cell spans the columns before them, four in the non-profit table and six in the other, so a
// column added to a table has to be counted here too.
void IzvodOtvorenihStavki::Zbrojevi(const Zbroj& z, bool neprofitno) {
    if (neprofitno) {
        Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"4\">&nbsp;</td><td class=\"sum\">") + Iznos(z.d) +
            QStringLiteral("</td><td class=\"sum\">") + Iznos(z.p) +
            QStringLiteral("</td><td class=\"sum\">") + Iznos(z.od) +
            QStringLiteral("</td><td class=\"sum\">") + Iznos(z.op) + QStringLiteral("</td></tr>"));
        return;
    }
    const QString prazno = QStringLiteral("<td class=\"sum\" colspan=\"6\">&nbsp;</td>");
    auto sum = [](rtl::Currency x, bool bezRuba) {
        return QStringLiteral("<td class=\"sum\"") +
               (bezRuba ? QStringLiteral(" style=\"border-top: none\"") : QString()) + QStringLiteral(">") +
               Iznos(x) + QStringLiteral("</td>");
    };
    Red(QStringLiteral("<tr>") + prazno + sum(z.d, false) + sum(z.p, false) + sum(z.od, false) +
        sum(z.op, false) + QStringLiteral("</tr>"));
    const rtl::Currency nula;
    // The second row sets debit against credit within each pair and writes the difference on the
    // larger side, zero on the other. With d 100 and p 40 it shows 60 and 0; with od 30 and op 50
    // it shows 0 and 20. Equal sides give two zeros.
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"6\" style=\"border-top: none\">&nbsp;</td>") +
        (z.d > z.p ? sum(z.d - z.p, true) + sum(nula, true) : sum(nula, true) + sum(z.p - z.d, true)) +
        (z.od > z.op ? sum(z.od - z.op, true) + sum(nula, true) : sum(nula, true) + sum(z.op - z.od, true)) +
        QStringLiteral("</tr>"));
}

// Ends the open partner's statement. Redak calls it before each new partner, the first one
// included, and Kraj once more at the end; the flag makes it do nothing when no statement is open.
void IzvodOtvorenihStavki::ZatvoriPartnera(const Filteri& f) {
    if (!imaPartnera_)
        return;
    const bool neprofitno = Neprofitni(f);
    // An account total is written only when a second account has begun; with one account it would
    // repeat the partner's total that follows.
    if (imaKonto_ && viseKonta_)
        Zbrojevi(konta_, neprofitno);
    Zbrojevi(partnera_, neprofitno);
    Red(QStringLiteral("</table>"));
    Red(QStringLiteral("<div><br><br></div>"));
    // The balance is taken from the open parts, not from the full amounts of the items. It is
    // shown without a sign, and the words tell the side: od 500 and op 620 give -120, written as
    // 120 with "U vašu korist". At exactly zero no side is named.
    const rtl::Currency razlika = partnera_.od - partnera_.op;
    const rtl::Currency nula;
    Red(QStringLiteral("<p> <b> &nbsp; Saldo &nbsp;") + Iznos(razlika < nula ? -razlika : razlika) +
        QStringLiteral("</b>") +
        (razlika < nula   ? QStringLiteral("&nbsp; U vašu korist")
         : razlika > nula ? QStringLiteral("&nbsp; U našu korist")
                          : QString()) +
        QStringLiteral("</p>"));
    // The craftsmen's statement spaces its stamp lines with blanks and asks the disputed sum in
    // euro.
    const bool obrtnicki = f.Knjiga_ == &Obrtnici();
    const QString razmak =
        obrtnicki ? QStringLiteral("&nbsp; &nbsp; &nbsp;") : QStringLiteral("&nbsp;&nbsp;&nbsp;");
    if (neprofitno) {
        // The non-profit ledger's confirmation block, line by line, its widths as attributes.
        for (const char* linija :
             {"<table width=\"100%\">", "<tr>", "<td>Pošiljatelj izvoda</td>", "<td width=\"25%\"></td>",
              "<td>Potvrđujemo usklađenost stavki</td>", "</tr>", "<tr>", "<td>&nbsp;</td>", "</tr>", "<tr>",
              "<td><hr><br>M.P.</td>", "<td></td>",
              "<td><hr><br>(Mjesto i datum) &nbsp; &nbsp; &nbsp; M.P.</td>", "</tr>", "</table>"})
            Red(QString::fromUtf8(linija));
    } else {
        Red(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
        Red(QStringLiteral(
            "<tr><td>Pošiljatelj izvoda</td><td style=\"width: 25%\">&nbsp;</td><td>Potvrđujemo "
            "usklađenost stavki</td></tr>"));
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
        Red(QStringLiteral("<tr><td><hr><br>M.P.</td><td>&nbsp;</td><td><hr><br>(Mjesto i datum) ") + razmak +
            QStringLiteral(" M.P.</td></tr>"));
        Red(QStringLiteral("</table>"));
    }
    Red(QStringLiteral("<div><br><br><br></div>"));
    // The craftsmen's and the non-profit ledger's statements ask the disputed sum in euro whatever
    // the period's currency; the non-profit debtor's lines stand right-aligned by the paragraph's
    // own attribute, each on a line of its own.
    Red(QStringLiteral(
            "<p> &nbsp; Osporavamo iskazano stanje u cijelosti &nbsp; - &nbsp; djelomično za svotu od "
            "&nbsp; ") +
        Crte(18) + QStringLiteral(" &nbsp; ") +
        (obrtnicki || neprofitno ? QStringLiteral("EUR") : Html(f.DomacaValuta)) +
        QStringLiteral(" iz ovih razloga &nbsp; ") + Crte(23) + QStringLiteral("<br><br>") + Crte(127) +
        QStringLiteral("</p>"));
    Red(QStringLiteral("<div>&nbsp;</div>"));
    if (neprofitno) {
        // These three calls make one paragraph, opened in the first and closed in the last, so
        // nothing else may be written between them.
        Red(QStringLiteral("<p align=\"right\">Dužnik: ") + Crte(27));
        Red(QStringLiteral("<br><br>"));
        Red(QStringLiteral("M.P.&nbsp; &nbsp; &nbsp; ") + Crte(34) + QStringLiteral("</p>"));
    } else {
        Red(QStringLiteral("<p style=\"text-align: right\">Dužnik: ") + Crte(27) +
            (obrtnicki ? QStringLiteral("<br><br>M.P.") : QStringLiteral(" <br><br>M.P.")) + razmak +
            QStringLiteral(" ") + Crte(34) + QStringLiteral("</p>"));
    }
    imaPartnera_ = false;
}

// The non-profit ledger's statement goes to one partner: number, date, document, text, the item's
// debit and credit and their open parts; a section per account unless one single account is
// chosen.
void IzvodOtvorenihStavki::GlavaNeprofitnog() {
    // The state is set here, not in the row method, because Kraj also calls this when no row came,
    // and the totals must then be zero.
    imaPartnera_ = true;
    imaKonto_ = viseKonta_ = false;
    partnera_ = Zbroj();
    ++napisanih_;
    // c stops inside the style attribute. Each use adds the alignment and the closing quote, so
    // the text joined to it has to start with left or right.
    const QString c = QStringLiteral("<th class=\"cell\" style=\"border-right: 1px solid gray; "
                                     "border-bottom: 1px solid gray; text-align: ");
    Red(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    // The six headings with rowspan reach into the second row, which therefore holds only the two
    // cells under "Otvoreno".
    Red(QStringLiteral("<tr>") + c + QStringLiteral("right\" rowspan=\"2\">Broj</th>") + c +
        QStringLiteral("left\" rowspan=\"2\">Datum</th>") + c +
        QStringLiteral("left\" rowspan=\"2\">Dokument</th>") + c +
        QStringLiteral("left\" rowspan=\"2\">Opis</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Potražni</th>") +
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; text-align: "
                       "center\" colspan=\"2\">Otvoreno</th></tr>"));
    Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") +
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; text-align: "
                       "right\">Potražni</th></tr>"));
    Red(QStringLiteral("</thead>"));
}

// The non-profit ledger's statement goes to one partner: number, date, document, text, the item's
// debit and credit and their open parts; a section per account unless one single account is
// chosen.
void IzvodOtvorenihStavki::RedakNeprofitnog(const ado::TDataSet& r, const Filteri& f) {
    // Only one partner comes here, so the key is not compared again: the first row opens the
    // statement and Kraj closes it.
    if (!imaPartnera_) {
        GlavaNeprofitnog();
        partner_ = r.FieldByName(QStringLiteral("PartnerID")).AsString();
        email_ = r.FieldByName(QStringLiteral("PPEmail")).AsString();
    }
    const rtl::Currency od = Novac(r, QStringLiteral("OtvorenDugovni")),
                        op = Novac(r, QStringLiteral("OtvorenPotrazni"));
    // A row counts as settled when both open parts round to 0.00, as 0.004 does. Leaving before
    // the account test means that such a row neither starts an account section nor adds to the
    // totals.
    if (shell::ZaokruziNa(2, od) == rtl::Currency() && shell::ZaokruziNa(2, op) == rtl::Currency())
        return;
    // Cut before Html is applied, so the limit counts characters of the text and not of the
    // markup. The cut text is also what is compared with the account of the previous row.
    const QString konto = r.FieldByName(QStringLiteral("KontoBrojNaziv")).AsString().left(20);
    if (!f.JedanKonto() && (!imaKonto_ || konto != konto_)) {
        if (imaKonto_) {
            Zbrojevi(konta_, true);
            viseKonta_ = true;
        }
        imaKonto_ = true;
        konto_ = konto;
        konta_ = Zbroj();
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"4\"><b>Konto: ") + Html(konto) +
            QStringLiteral("</b></td></tr>"));
    }
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    // Every listed item goes into both totals; konta_ starts again with each account while
    // partnera_ runs on. Accounts with open debits of 100 and 50 give account totals of 100 and 50
    // and a partner total of 150.
    for (Zbroj* z : {&konta_, &partnera_}) {
        z->d += d;
        z->p += p;
        z->od += od;
        z->op += op;
    }
    const QString desno = QStringLiteral("<td class=\"cell\" style=\"text-align: right\">");
    const QString iznos =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    auto tekst = [&r](const char* polje) {
        const QString t = PoljeIzvoda(r, polje);
        return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : t) +
               QStringLiteral("</td>");
    };
    Red(QStringLiteral("<tr>") + desno + PoljeIzvoda(r, "Broj") + QStringLiteral("</td>") + desno +
        DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) + QStringLiteral("</td>") +
        tekst("Dokument") + tekst("Opis") + iznos + Iznos(d) + QStringLiteral("</td>") + iznos + Iznos(p) +
        QStringLiteral("</td>") + iznos + Iznos(od) + QStringLiteral("</td>") + iznos + Iznos(op) +
        QStringLiteral("</td></tr>"));
}

void IzvodOtvorenihStavki::Redak(const ado::TDataSet& r, const Filteri& f) {
    // Both parts of the condition count: the non-profit ledger without a chosen partner goes
    // through the common layout below. Kraj tests the same two and has to stay in step.
    if (Neprofitni(f) && !f.PartnerID.isEmpty()) {
        RedakNeprofitnog(r, f);
        return;
    }
    const QString partner = PoljeIzvoda(r, "Naziv1");
    // A statement per partner by its key: partners may share the first line of their name.
    const QString partnerID = r.FieldByName(QStringLiteral("PartnerID")).AsString();
    if (!imaPartnera_ || partnerID != partner_) {
        // Must come before the resets below, since the previous partner's totals are printed from
        // partnera_, konta_ and viseKonta_.
        ZatvoriPartnera(f);
        imaPartnera_ = true;
        partner_ = partnerID;
        imaKonto_ = viseKonta_ = false;
        partnera_ = Zbroj();
        // Kept only for a single chosen partner; a run over many partners has no one recipient.
        if (!f.PartnerID.isEmpty())
            email_ = r.FieldByName(QStringLiteral("PPEmail")).AsString();
        // With no partner chosen there is no parameter block, so each statement carries its own
        // heading: parameters in the left half, the RO fields of the row in the right.
        if (f.PartnerID.isEmpty()) {
            // napisanih_ is raised only further down, so the first statement gets no page break:
            // three partners give two breaks.
            if (napisanih_ > 0)
                Red(QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
            const QString l = QStringLiteral("<td style=\"width: 15%\"><b>"),
                          v = QStringLiteral("<td style=\"width: 35%\">");
            const QString d = QStringLiteral("<td style=\"width: 50%; text-align: right\">");
            Red(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
            Red(QStringLiteral("<tr><td class=\"okvirB\" style=\"text-align: left; font-size: 4mm;\" "
                               "colspan=\"2\"><b>Izvod otvorenih stavki</b></td><td class=\"okvirB\" "
                               "style=\"text-align: "
                               "right\"><b>") +
                PoljeIzvoda(r, "RONaziv") + QStringLiteral("</b></td></tr>"));
            Red(QStringLiteral("<tr><td colspan=\"2\"><b>Financijsko knjigovodstvo</b></td>") + d +
                PoljeIzvoda(r, "ROAdresa") + QStringLiteral(", ") + PoljeIzvoda(r, "ROMjesto") +
                QStringLiteral("</td></tr>"));
            Red(QStringLiteral("<tr><td colspan=\"2\">&nbsp;</td>") + d + QStringLiteral("OIB: ") +
                PoljeIzvoda(r, "ROOIB") + QStringLiteral("</td></tr>"));
            Red(QStringLiteral("<tr>") + l + QStringLiteral("Od datuma:</b></td>") + v + DatumTekst(f.Od) +
                QStringLiteral("</td>") + d + QStringLiteral("Žiro-račun: ") + PoljeIzvoda(r, "ROZiroRacun") +
                QStringLiteral("</td></tr>"));
            Red(QStringLiteral("<tr>") + l + QStringLiteral("Do datuma:</b></td>") + v + DatumTekst(f.Do) +
                QStringLiteral("</td>") + d + QStringLiteral("E-mail: ") + PoljeIzvoda(r, "ROEmail") +
                QStringLiteral("</td></tr>"));
            Red(QStringLiteral("<tr>") + l + QStringLiteral("Valuta:</b></td>") + v + Html(f.DomacaValuta) +
                QStringLiteral("</td>") + d + QStringLiteral("Tel.: ") + PoljeIzvoda(r, "ROTelefon") +
                QStringLiteral(", Fax: ") + PoljeIzvoda(r, "ROTelefax") + QStringLiteral("</td></tr>"));
            auto red = [&](const QString& oznaka, const QString& vrijednost) {
                Red(QStringLiteral("<tr>") + l + oznaka + QStringLiteral("</b></td>") + v + vrijednost +
                    QStringLiteral("</td><td>&nbsp;</td></tr>"));
            };
            if (f.JedanKonto())
                red(QStringLiteral("Konto:"), Html(f.OdKonta + QStringLiteral(" ") + f.OdKontaNaziv));
            else if (f.RasponKonta) {
                red(QStringLiteral("Od konta:"), Html(f.OdKonta + QStringLiteral(" ") + f.OdKontaNaziv));
                red(QStringLiteral("Do konta:"), Html(f.DoKonta + QStringLiteral(" ") + f.DoKontaNaziv));
            }
            if (f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute")))
                red(QStringLiteral("Do datuma dospjeća:"),
                    DatumTekst(f.Datum(QStringLiteral("dtpDatumValute"))));
            red(QStringLiteral("Poslovni partner:"),
                QStringLiteral("<b>") + partner + QStringLiteral("</b>"));
            for (const QString& x : RedoviPartnera(r))
                Red(QStringLiteral("<tr><td>&nbsp;</td><td colspan=\"2\">") + x +
                    QStringLiteral("</td></tr>"));
            Red(QStringLiteral("</table>"));
            Red(QStringLiteral("<div>&nbsp;</div>"));
        }
        ++napisanih_;
        // The options are tried in this order and the first one set wins; with none set, no title
        // is written.
        const QString oznaka = f.Opcija(QStringLiteral("rbOznakaOpomena")) ? QStringLiteral("O P O M E N A")
                               : f.Opcija(QStringLiteral("rbOznakaOpomenaPredTuzbu"))
                                   ? QStringLiteral("OPOMENA PRED TUŽBU")
                               : f.Opcija(QStringLiteral("rbOznakaPodsjetnikZaPlacanje"))
                                   ? QStringLiteral("PODSJETNIK ZA PLAĆANJE")
                                   : QString();
        if (!oznaka.isEmpty()) {
            Red(QStringLiteral(
                    "<table style=\"width: 100%\" cellspacing=\"0\"><tr><td style=\"text-align: center; "
                    "font-size: 4mm\"><b>") +
                oznaka + QStringLiteral("</b></td></tr></table>"));
            Red(QStringLiteral("<div>&nbsp;</div>"));
        }
        if (f.UValuti())
            Red(QStringLiteral("<table><tr><td><b>Valuta:</b></td><td>&nbsp;&nbsp;&nbsp;&nbsp;") +
                Html(f.ValutaOznaka) + QStringLiteral(" (") + Html(f.ValutaNaziv) +
                QStringLiteral(") </td></tr><tr><td> &nbsp; </td></tr></table>"));
        const QString c =
            QStringLiteral("<th class=\"cell\" style=\"border-right: 1px solid gray; border-bottom: 1px "
                           "solid gray; text-align: ");
        Red(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
        Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
        // The date columns take their heading from both rows, "Datum" above and "knjiženja",
        // "dokumenta" or "valute" below. Cells with rowspan are left out of the second row, which
        // is why it has only five.
        Red(QStringLiteral("<tr>") + c + QStringLiteral("left\">Datum</th>") + c +
            QStringLiteral("center\" rowspan=\"2\">Dokument</th>") + c + QStringLiteral("left\">Datum</th>") +
            c + QStringLiteral("right\" rowspan=\"2\">Broj</th>") + c + QStringLiteral("left\">Datum</th>") +
            c + QStringLiteral("left\" rowspan=\"2\">Opis</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
            QStringLiteral(
                "center\" colspan=\"2\">Ukupno</th><th class=\"cell\" style=\"border-bottom: 1px solid "
                "gray; text-align: right\" rowspan=\"2\">Saldo</th></tr>"));
        Red(QStringLiteral("<tr>") + c + QStringLiteral("left\">knjiženja</th>") + c +
            QStringLiteral("left\">dokumenta</th>") + c + QStringLiteral("left\">valute</th>") + c +
            QStringLiteral("right\">Dugovni</th>") + c + QStringLiteral("right\">Potražni</th></tr>"));
        Red(QStringLiteral("</thead>"));
    }
    // Account sections are written for a single account or when no range is set; a wider range
    // lists its items together. imaKonto_ then stays false, so konta_ is still added to but never
    // printed.
    const bool grupiraj = !f.RasponKonta || f.JedanKonto();
    const QString konto = PoljeIzvoda(r, "KontoBrojNaziv");
    if (grupiraj && (!imaKonto_ || konto != konto_)) {
        if (imaKonto_) {
            Zbrojevi(konta_);
            viseKonta_ = true;
        }
        imaKonto_ = true;
        konto_ = konto;
        konta_ = Zbroj();
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"5\"><b>Konto: ") + konto +
            QStringLiteral("</b></td></tr>"));
    }
    // One choice for the whole row keeps items and totals in the same currency: the Val fields in
    // a foreign-currency run, the home ones otherwise.
    const bool valuta = f.UValuti();
    const rtl::Currency od =
        Novac(r, valuta ? QStringLiteral("ValOtvorenDugovni") : QStringLiteral("OtvorenDugovni"));
    const rtl::Currency op =
        Novac(r, valuta ? QStringLiteral("ValOtvorenPotrazni") : QStringLiteral("OtvorenPotrazni"));
    // Read apart from od and op, which may be in a foreign currency. The test below looks only at
    // these two: an item with 0.004 open at home is left out even if its Val fields show more, and
    // it adds nothing to the totals.
    const rtl::Currency hod = Novac(r, QStringLiteral("OtvorenDugovni")),
                        hop = Novac(r, QStringLiteral("OtvorenPotrazni"));
    // Listed when open after rounding to cents, in the home currency.
    if (shell::ZaokruziNa(2, hod) == rtl::Currency() && shell::ZaokruziNa(2, hop) == rtl::Currency())
        return;
    const rtl::Currency d = Novac(r, valuta ? QStringLiteral("ValDugovni") : QStringLiteral("Dugovni"));
    const rtl::Currency p = Novac(r, valuta ? QStringLiteral("ValPotrazni") : QStringLiteral("Potrazni"));
    for (Zbroj* z : {&konta_, &partnera_}) {
        z->d += d;
        z->p += p;
        z->od += od;
        z->op += op;
    }
    auto datum = [&r](const char* polje) {
        return QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
               DatumTekst(r.FieldByName(QString::fromLatin1(polje)).AsDateTime().date()) +
               QStringLiteral("</td>");
    };
    const QString iznos =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    // The field Valuta is a date, shown under "Datum valute"; it has nothing to do with the flag
    // valuta, which stands for a foreign-currency run.
    Red(QStringLiteral("<tr>") + datum("Datum") + QStringLiteral("<td class=\"cell\">") +
        PoljeIzvoda(r, "Dokument") + QStringLiteral("</td>") + datum("DatumDokumenta") +
        QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") + PoljeIzvoda(r, "Broj") +
        QStringLiteral("</td>") + datum("Valuta") + QStringLiteral("<td class=\"cell\">") +
        PoljeIzvoda(r, "Opis") + QStringLiteral("</td>") + iznos + Iznos(d) + QStringLiteral("</td>") +
        iznos + Iznos(p) + QStringLiteral("</td>") + iznos + Iznos(od) + QStringLiteral("</td>") + iznos +
        Iznos(op) + QStringLiteral("</td></tr>"));
    // Comes after the test for open items, so a rate row is written only below an item that is
    // listed.
    if (valuta && f.IspisTecaja)
        RedTecaja(r, f);
}

void IzvodOtvorenihStavki::Kraj(const Filteri& f) {
    // A partner with nothing listed still gets the headings, a total of zeros and the reply part.
    if (Neprofitni(f) && !f.PartnerID.isEmpty() && !imaPartnera_)
        GlavaNeprofitnog();
    // Does nothing in the common layout when no row came, so such a run writes no statement at
    // all.
    ZatvoriPartnera(f);
    // Makes up for the closing tag that Pocetak wrote, so the report's own table tags balance.
    Red(QStringLiteral("<table>"));
}

} // namespace ledger::izvjestaji
