/*
 * Builds the query for a partner's items with their open amounts and turns its rows, one at a
 * time, into HTML table rows. The general ledger groups by partner and account in Redak and
 * ZatvoriKonto; the non-profit and the craftsmen's ledgers go through RedakPoPartnerima and
 * ZatvoriPartnera. Both compare a row with the partner and account kept from the row before, so
 * they depend on the query's ORDER BY. PrviRed must run before Parametri, which prints the partner
 * it stores, and Pocetak before the first Redak; Kraj closes the last section.
 */
#include "ledger/izvjestaji/OtvoreneStavke.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {
const QString kIznosOtvorenih =
    QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
// Ends inside the style attribute: whoever uses it adds the remaining style, the closing quote and
// bracket, the text and the end tag.
const QString kStupacOtvorenih = QStringLiteral("<th class=\"cell\" style=\"border-right: 1px solid gray; ");
// %1 is the ending of the book's table name, %2 the alias. LEFT JOIN with ON true keeps an item
// that has no row in the book; its columns from that book are then null.
const QString kPrvaKnjiga =
    QStringLiteral(" LEFT JOIN LATERAL (SELECT x.ID, x.DatumDokumenta, x.DatumValute, "
                   "x.ValutaID, x.IznosTecaja FROM Financijsko%1 x WHERE x.StavkaID "
                   "= s.ID ORDER BY x.ID LIMIT 1) %2 ON true");

QString Polje(const ado::TDataSet& r, const char* polje) {
    return r.FieldByName(QString::fromLatin1(polje)).AsString();
}
// The ledger is recognised by the address of the object Obrtnici() returns, not by its content, so
// Knjiga_ must point to that very object; a copy with equal fields would not match.
bool ObrtnickaKnjiga(const Filteri& f) {
    return f.Knjiga_ == &Obrtnici();
}
// The non-profit and the craftsmen's ledgers: an item's open parts as its matching keeps them,
// partner by partner with their sums and balance, a section per account cut to 20 letters.
bool PoPartnerima(const Filteri& f) {
    return f.Knjiga_ == &Neprofitno() || ObrtnickaKnjiga(f);
}
} // namespace

// samoOtvorene chooses between two uses of one query. With true, an item whose two open parts both
// round to 0.00 is dropped: 0.004 goes, 0.005 stays. With false settled items stay in, the
// company's columns are added and the rows of each partner are kept together by p.ID. The inner
// join on PoslovniPartneri leaves out items without a partner in either case.
Upit UpitOtvorenihStavki(const Filteri& f, bool samoOtvorene) {
    Upit u;
    // The plan hangs on the share of the items the partner and the period take: the values stand
    // in the text (the account and cost-centre bounds through rtl::QuotedStr), so that the report
    // run again and again in one session is planned for them every time, not once more for a
    // guessed share.
    u.doslovno = true;
    // The period is a half-open range, from Od up to but not including the day after Do. With Do
    // on 31 March the bound is 1 April, so a voucher stamped 31 March 15:00 still counts. The two
    // texts are used for the voucher dates and, in the general ledger, for the matching links as
    // well.
    const QString od = u.datum(f.Od), do_ = u.datum(f.Do.addDays(1));
    QString valuta;
    QString izvor;
    if (f.UValuti()) {
        // The rate and the amounts in the payment currency, the open ones by the same rule. The
        // card takes a book's own rate when the book is in that currency; the statement converts
        // at the day's rate only.
        izvor = QStringLiteral(" CROSS JOIN LATERAL (SELECT ") +
                TecajValute(u, f, QStringLiteral("COALESCE(ira.DatumDokumenta, ura.DatumDokumenta)"),
                            samoOtvorene) +
                QStringLiteral(" AS Tecaj) r CROSS JOIN LATERAL FinancijskoOtvoreniIznosi(") +
                UValuti(QStringLiteral("s.Dugovni"), QStringLiteral("r.Tecaj")) + QStringLiteral(", ") +
                UValuti(QStringLiteral("s.Potrazni"), QStringLiteral("r.Tecaj")) + QStringLiteral(", ") +
                UValuti(QStringLiteral("o.Iznos1"), QStringLiteral("r.Tecaj")) + QStringLiteral(", ") +
                UValuti(QStringLiteral("o.Iznos2"), QStringLiteral("r.Tecaj")) + QStringLiteral(") ov");
        // The rate is selected twice: as it is, and as float8 under the name TecajBroj, which
        // RedTecaja reads as a floating-point number. These columns exist only when f.UValuti()
        // holds, so a reader of them must test the same condition.
        valuta = QStringLiteral(", r.Tecaj, r.Tecaj::float8 AS TecajBroj, ") +
                 UValuti(QStringLiteral("s.Dugovni"), QStringLiteral("r.Tecaj")) +
                 QStringLiteral(" AS ValDugovni, ") +
                 UValuti(QStringLiteral("s.Potrazni"), QStringLiteral("r.Tecaj")) +
                 QStringLiteral(" AS ValPotrazni, ov.Dugovni AS ValOtvorenDugovni, ov.Potrazni AS "
                                "ValOtvorenPotrazni");
    }
    // Stays empty without the option, and then adds nothing to WHERE. For an item with book rows
    // due on 10 and 30 April and the date 15 April, the first row is enough and the whole item is
    // listed with its full amounts.
    QString uvjetDospijeca;
    if (f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute"))) {
        const QString d = u.datum(f.Datum(QStringLiteral("dtpDatumValute")));
        // An item without book rows passes; one with book rows passes when one of them is due by
        // the date (a row without a due date is not).
        uvjetDospijeca =
            QStringLiteral(" AND ((NOT EXISTS (SELECT 1 FROM FinancijskoURA x WHERE x.StavkaID = s.ID) AND "
                           "NOT EXISTS (SELECT 1 FROM FinancijskoIRA x WHERE x.StavkaID = s.ID)) OR EXISTS "
                           "(SELECT 1 FROM FinancijskoURA x WHERE x.StavkaID = s.ID AND x.DatumValute <= ") +
            d +
            QStringLiteral(") OR EXISTS (SELECT 1 FROM FinancijskoIRA x WHERE x.StavkaID = s.ID AND "
                           "x.DatumValute <= ") +
            d + QStringLiteral("))");
    }
    // The column aliases are the contract with TekstPartnera, RedTecaja and the Redak methods,
    // which read the fields by name. Valuta is the due date here, not a currency. Where an item
    // has rows in both books, COALESCE takes the date from IRA before URA. Iznos1 and Iznos2 are
    // the matched parts: in the ledgers that go by partner, a debit of 100 with 30 open gives
    // Iznos1 = 70.
    u.sql =
        QStringLiteral(
            "SELECT p.ID AS PartnerID, p.Naziv1, p.Naziv2, p.Adresa, ps.Broj AS PostaBroj, ps.Naziv AS "
            "PostaNaziv, p.PorezniBroj, p.MaticniBroj, p.KontaktOsoba, p.Telefon, p.Mobitel, p.Telefax, "
            "p.EMail AS PPEmail, z.Datum, d.Naziv AS Dokument, COALESCE(d.NeUlaziUanalizuDevKartica, 0) AS "
            "NeUlaziUanalizuDevKartica, COALESCE(ira.DatumDokumenta, ura.DatumDokumenta) AS DatumDokumenta, "
            "z.Broj, left(") +
        Konto(f) +
        QStringLiteral(", 40) || ' ' || COALESCE(k.Naziv, '') AS KontoBrojNaziv, s.Opis, "
                       "COALESCE(ira.DatumValute, ura.DatumValute) AS Valuta, s.Dugovni, s.Potrazni, s.ID AS "
                       "StavkaID, m.Naziv AS MjestoTroska, o.Iznos1, o.Iznos2, o.OtvorenDugovni, "
                       "o.OtvorenPotrazni") +
        // The statements carry the company's data of their heading.
        (samoOtvorene
             ? QString()
             : QStringLiteral(", ro.Naziv AS RONaziv, ro.Adresa AS ROAdresa, ro.Mjesto AS ROMjesto, "
                              "ro.PorezniBroj AS ROOIB, (SELECT r.Broj FROM Racuni r WHERE "
                              "r.RadnaOrganizacijaID = ro.ID AND r.Glavni = 1 LIMIT 1) AS ROZiroRacun, "
                              "ro.EMail AS ROEmail, ro.Telefon AS ROTelefon, ro.Telefax AS ROTelefax")) +
        valuta +
        QStringLiteral(
            " FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k "
            "ON k.ID = s.KontoID JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN "
            "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID LEFT JOIN Poste ps ON "
            "ps.ID = p.PostaID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID") +
        // An item may have several book rows; its dates and currency come from the first, so
        // that the item is listed, and its open amount counted, once.
        kPrvaKnjiga.arg(QStringLiteral("IRA"), QStringLiteral("ira")) +
        kPrvaKnjiga.arg(QStringLiteral("URA"), QStringLiteral("ura")) +
        (samoOtvorene ? QString()
                      : QStringLiteral(" JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID")) +
        // The non-profit and the craftsmen's ledgers read an item's open parts as its matching
        // keeps them now; the general ledger takes the links made within the period.
        (PoPartnerima(f)
             ? QStringLiteral(
                   " CROSS JOIN LATERAL (SELECT s.Dugovni - s.DugovniOtvoren AS Iznos1, s.Potrazni - "
                   "s.PotrazniOtvoren AS Iznos2, s.DugovniOtvoren AS OtvorenDugovni, "
                   "s.PotrazniOtvoren AS OtvorenPotrazni) o")
             : QStringLiteral(" CROSS JOIN LATERAL FinancijskoOtvorenost(s.ID, s.Dugovni, s.Potrazni, ") +
                   od + QStringLiteral(", ") + do_ + QStringLiteral(") o")) +
        izvor + QStringLiteral(" WHERE true") + UvjetRadneOrganizacije(u, f) +
        QStringLiteral(" AND z.Datum >= ") + od + QStringLiteral(" AND z.Datum < ") + do_ +
        UvjetPartnera(u, f) + UvjetProjekta(u, f) + UvjetFonda(u, f) + UvjetKonta(u, f) + uvjetDospijeca +
        UvjetMjestaTroska(u, f) +
        // The card lists only the items left open after rounding to cents.
        (samoOtvorene
             ? QStringLiteral(" AND (round(o.OtvorenDugovni, 2) <> 0 OR round(o.OtvorenPotrazni, 2) <> 0)")
             : QString()) +
        // Partners may share a name: each one's statement, and in the non-profit and the craftsmen's
        // ledgers each one's block of the open items, takes its rows together. Those two go by the
        // account's text cut to 20 letters, as their sections do, then by date, voucher type and
        // number.
        QStringLiteral(" ORDER BY p.Naziv1") +
        (samoOtvorene && !PoPartnerima(f) ? QString() : QStringLiteral(", p.ID")) +
        (PoPartnerima(f)
             ? QStringLiteral(", left(") + Konto(f) +
                   QStringLiteral(
                       " || ' ' || COALESCE(k.Naziv, ''), 20), z.Datum, t.Naziv, z.Broj, s.RedniBroj")
             : QStringLiteral(", KontoBrojNaziv") +
                   (f.PoredakPoMjestuTroska ? QStringLiteral(", m.Naziv") : QString()) +
                   QStringLiteral(", z.Datum, DatumDokumenta, t.Naziv, z.Broj, s.RedniBroj"));
    return u;
}

// The result is ready HTML with the values passed through Html, so it must not be escaped again.
// It is also the key by which the Redak methods tell one partner from the next: a field taken out
// of it can join two neighbouring partners into one block. brojevi = false leaves out the line
// with OIB and MB.
QString TekstPartnera(const ado::TDataSet& r, bool brojevi) {
    auto h = [&r](const char* polje) { return Html(Polje(r, polje)); };
    // Puts a label only before a value that is there, so a partner without a telephone leaves no
    // bare label behind. h above has no label to drop and is used for the name and address.
    auto s = [&r](const char* oznaka, const char* polje) {
        const QString v = Polje(r, polje);
        return v.isEmpty() ? QString() : QString::fromUtf8(oznaka) + Html(v);
    };
    return h("Naziv1") + QStringLiteral(" ") + h("Naziv2") + QStringLiteral("<br>") + h("Adresa") +
           QStringLiteral(" ") + h("PostaBroj") + QStringLiteral(" ") + h("PostaNaziv") +
           QStringLiteral("<br>") +
           (brojevi ? s("OIB: ", "PorezniBroj") + QStringLiteral(" ") + s("MB: ", "MaticniBroj") +
                          QStringLiteral("<br>")
                    : QString()) +
           s("Kontakt osoba: ", "KontaktOsoba") + s(" Telefon: ", "Telefon") + s(" Mobitel: ", "Mobitel") +
           s(" Telefax: ", "Telefax");
}

// Adds a second row under an item shown in the payment currency: its amount in the home currency
// and the rate used. It needs TecajBroj, which the query selects only for a report in a currency.
void RedTecaja(const ado::TDataSet& r, const Filteri& f) {
    const double tecaj = r.FieldByName(QStringLiteral("TecajBroj")).AsFloat();
    // Written as a negation so that NaN leaves here too, not just zero and negative rates.
    if (!(tecaj > 0))
        return;
    const rtl::Currency nula;
    const rtl::Currency hd = Novac(r, QStringLiteral("Dugovni")), hp = Novac(r, QStringLiteral("Potrazni"));
    QString c;
    // The debit is tried first and one side is shown. With neither side above zero, for instance a
    // reversal of -50, c stays empty and the row below holds just its blank cell.
    if (hd > nula)
        c = QStringLiteral("<td class=\"cell\">Dugovni: ") + Iznos(hd);
    else if (hp > nula)
        c = QStringLiteral("<td class=\"cell\">Potražni: ") + Iznos(hp);
    if (!c.isEmpty())
        c += QStringLiteral("&nbsp;") + Html(f.DomacaValuta) + QStringLiteral("  Tečaj: ") +
             TecajTekst(tecaj) + QStringLiteral("</td>");
    Red(QStringLiteral("<tr><td class=\"cell\">&nbsp;</td>") + c + QStringLiteral("</tr>"));
}

// Keeps the partner of the first row for Parametri. The filters are not passed in here, so the
// ledger is unknown and both forms of the text are prepared, with and without the numbers. Without
// a row both become empty, which also removes the partner of an earlier run.
void OtvoreneStavke::PrviRed(const ado::TDataSet* r) {
    prviPartner_ = r ? TekstPartnera(*r) : QString();
    prviPartnerObrtnika_ = r ? TekstPartnera(*r, false) : QString();
}

void OtvoreneStavke::Parametri(const Filteri& f) const {
    if (f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute")))
        Parametar(QStringLiteral("Do datuma dospjeća"),
                  DatumTekst(f.Datum(QStringLiteral("dtpDatumValute"))));
    // The non-profit ledger names the one partner chosen by his block, as on his card.
    if (f.Knjiga_ == &Neprofitno() && !f.PartnerID.isEmpty())
        Parametar(QStringLiteral("Poslovni partner"), prviPartner_);
    // Writes its row straight to the report, aligned to the top because the partner's text has
    // several lines. The text is the one without OIB and MB, the same form RedakPoPartnerima uses
    // for this ledger.
    if (ObrtnickaKnjiga(f) && !f.PartnerID.isEmpty())
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td style=\"vertical-align: top\"><b>Poslovni partner:</b></td><td "
                           "style=\"vertical-align: top\">") +
            prviPartnerObrtnika_ + QStringLiteral("</td></tr>"));
}

// Forgets the last partner and account, so that the first row of a new run opens its own headings
// and does not continue a section of the run before. The sums of an account and of a partner are
// not cleared here; they are zeroed where their section or block opens.
void OtvoreneStavke::Pocetak(const Filteri&) {
    partner_.clear();
    konto_.clear();
    email_.clear();
    imaKonto_ = imaPartnera_ = viseKonta_ = false;
    ukupnoOd_ = ukupnoOp_ = rtl::Currency();
}

namespace {
// prva is a complete cell, celija only an opening tag: it is repeated before each amount and
// closed here.
void RedZbroja(const QString& prva, std::initializer_list<rtl::Currency> iznosi, const QString& celija) {
    QString red = QStringLiteral("<tr>") + prva;
    for (const rtl::Currency& x : iznosi)
        red += celija + Iznos(x) + QStringLiteral("</td>");
    Red(red + QStringLiteral("</tr>"));
}
// One side's excess over the other, never negative: 120 and 80 give 40, 80 and 120 give zero, and
// so do equal amounts. Called twice with the sides swapped it fills a pair of balance cells.
rtl::Currency Visak(rtl::Currency a, rtl::Currency b) {
    return a > b ? a - b : rtl::Currency();
}
} // namespace

// A partner's close: the last account's total when he had more than one account section, his
// total and his balance, the excess of each side over the other (equal sides: nothing on either).
void OtvoreneStavke::ZatvoriPartnera(const Filteri& f) {
    // Lets the method be called at any time: before the first partner, or from Kraj after a run
    // without rows, there is no block to close.
    if (!imaPartnera_)
        return;
    imaPartnera_ = false;
    // Counts the columns before the amounts: date, document, number, text and due date make 5, and
    // the craftsmen's document date makes 6. It has to follow the headings in RedakPoPartnerima,
    // or the sums slide under the wrong columns.
    const QString sirina = ObrtnickaKnjiga(f) ? QStringLiteral("6") : QStringLiteral("5");
    const QString prazno =
        QStringLiteral("<td class=\"sum\" colspan=\"") + sirina + QStringLiteral("\">&nbsp;</td>");
    const QString sum = QStringLiteral("<td class=\"sum\">");
    // With a single account section its total would equal the partner's total below and stand
    // there twice.
    if (imaKonto_ && viseKonta_)
        RedZbroja(prazno, {d_, p_, od_, op_}, sum);
    RedZbroja(prazno, {pd_, pp_, pod_, pop_}, sum);
    const QString bez = QStringLiteral("<td class=\"sum\" style=\"border-top: none\"");
    // The balance row. Sums of 500 debit, 300 credit, 250 open debit and 50 open credit give 200,
    // 0, 200, 0.
    RedZbroja(bez + QStringLiteral(" colspan=\"") + sirina + QStringLiteral("\">&nbsp;</td>"),
              {Visak(pd_, pp_), Visak(pp_, pd_), Visak(pod_, pop_), Visak(pop_, pod_)},
              bez + QLatin1Char('>'));
}

// The non-profit and the craftsmen's open items: with all partners a heading row of each
// partner's block; the headings date, document, number, text, due date (the craftsmen's with the
// document's date after the document), debit, credit and the open parts; a section per account
// unless one single account is chosen.
void OtvoreneStavke::RedakPoPartnerima(const ado::TDataSet& r, const Filteri& f) {
    const bool obrtnicka = ObrtnickaKnjiga(f);
    const QString partner = TekstPartnera(r, !obrtnicka);
    // Cut to the same 20 letters the query sorts by. Within that key the rows go by date, so
    // comparing the full text could switch back and forth between two accounts that agree in those
    // letters; this way they share one section.
    const QString konto = Polje(r, "KontoBrojNaziv").left(20);
    const QString prazno = obrtnicka ? QStringLiteral("<td class=\"sum\" colspan=\"6\">&nbsp;</td>")
                                     : QStringLiteral("<td class=\"sum\" colspan=\"5\">&nbsp;</td>");
    if (!imaPartnera_ || partner != partner_) {
        // The old block must be closed first, since it prints the sums that are zeroed a few lines
        // below.
        ZatvoriPartnera(f);
        imaPartnera_ = true;
        partner_ = partner;
        imaKonto_ = viseKonta_ = false;
        pd_ = pp_ = pod_ = pop_ = rtl::Currency();
        // With one partner chosen his name already stands among the parameters, so the block gets
        // no heading row, and his e-mail address is kept instead. With all partners email_ stays
        // empty.
        if (!f.PartnerID.isEmpty())
            email_ = Polje(r, "PPEmail");
        else
            Red(QStringLiteral("<tr><td style=\"vertical-align: top; padding-top: 10mm\"><b>Poslovni "
                               "partner:</b></td><td colspan=\"") +
                (obrtnicka ? QStringLiteral("11") : QStringLiteral("10")) +
                QStringLiteral("\" style=\"padding-top: 10mm\">") + partner + QStringLiteral("</td></tr>"));
        const QString c = QStringLiteral("<th class=\"cell\" style=\"border-right: 1px solid gray; "
                                         "border-bottom: 1px solid gray; text-align: ");
        if (obrtnicka) {
            QString glava = QStringLiteral("<tr>") + c + QStringLiteral("left\">Datum</th>") + c +
                            QStringLiteral("center\" rowspan=\"2\">Dokument</th>") + c +
                            QStringLiteral("left\">Datum</th>");
            // These names pass through fromLatin1, so they must stay within Latin-1. Potražni has
            // a letter outside it and is written with QStringLiteral.
            for (const char* naziv : {"Broj", "Opis", "Valuta"})
                glava += c + QStringLiteral("center\" rowspan=\"2\">") + QString::fromLatin1(naziv) +
                         QStringLiteral("</th>");
            Red(glava + c + QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
                QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
                QStringLiteral("center\" colspan=\"2\">Otvoreno</th></tr>"));
            // The second heading row fills only the places that no rowspan from the first row
            // covers: the lower halves of the two dates and the two columns under Otvoreno.
            Red(QStringLiteral("<tr>") + c + QStringLiteral("left\">knjiženja</th>") + c +
                QStringLiteral("left\">dokumenta</th>") + c + QStringLiteral("right\">Dugovni</th>") + c +
                QStringLiteral("right\">Potražni</th></tr>"));
        } else {
            QString glava = QStringLiteral("<tr>");
            for (const char* naziv : {"Datum", "Dokument", "Broj", "Opis", "Valuta"})
                glava += c + QStringLiteral("center\" rowspan=\"2\">") + QString::fromLatin1(naziv) +
                         QStringLiteral("</th>");
            Red(glava + c + QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
                QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
                QStringLiteral("center\" colspan=\"2\">Otvoreno</th></tr>"));
            Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") + c +
                QStringLiteral("right\">Potražni</th></tr>"));
        }
    }
    // With one single account chosen no section is opened: imaKonto_ stays false, so d_ to op_ run
    // on but are not printed, and the partner's total is the only one.
    if (!f.JedanKonto() && (!imaKonto_ || konto != konto_)) {
        if (imaKonto_) {
            RedZbroja(prazno, {d_, p_, od_, op_}, QStringLiteral("<td class=\"sum\">"));
            // Only a second section proves that there are several. ZatvoriPartnera reads this to
            // decide whether the last section needs a total of its own.
            viseKonta_ = true;
        }
        imaKonto_ = true;
        konto_ = konto;
        d_ = p_ = od_ = op_ = rtl::Currency();
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"4\"><b>Konto: ") + Html(konto) +
            QStringLiteral("</b></td></tr>"));
    }
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    const rtl::Currency od = Novac(r, QStringLiteral("OtvorenDugovni")),
                        op = Novac(r, QStringLiteral("OtvorenPotrazni"));
    // The item is added to the account's sums and to the partner's. This has to come after the
    // checks above: added earlier, it would be counted in the section being closed and then lost
    // when the sums are zeroed.
    d_ += d;
    p_ += p;
    od_ += od;
    op_ += op;
    pd_ += d;
    pp_ += p;
    pod_ += od;
    pop_ += op;
    const QString desno = QStringLiteral("<td class=\"cell\" style=\"text-align: right\">");
    auto datum = [&](const char* polje) {
        return desno + DatumTekst(r.FieldByName(QString::fromLatin1(polje)).AsDateTime().date()) +
               QStringLiteral("</td>");
    };
    // An empty text becomes a non-breaking space, so that the cell is not left without content.
    auto tekst = [&r](const char* polje) {
        const QString t = Polje(r, polje);
        return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) +
               QStringLiteral("</td>");
    };
    const QString broj = desno + Html(Polje(r, "Broj")) + QStringLiteral("</td>");
    // The document's date goes between document and number for the craftsmen only, which makes ten
    // cells against nine, in step with the headings.
    Red(QStringLiteral("<tr>") + datum("Datum") + tekst("Dokument") +
        (obrtnicka ? datum("DatumDokumenta") + broj : broj) + tekst("Opis") + datum("Valuta") +
        kIznosOtvorenih + Iznos(d) + QStringLiteral("</td>") + kIznosOtvorenih + Iznos(p) +
        QStringLiteral("</td>") + kIznosOtvorenih + Iznos(od) + QStringLiteral("</td>") + kIznosOtvorenih +
        Iznos(op) + QStringLiteral("</td></tr>"));
}

// Ends an account section of the general ledger with a row of sums and a row of balances. Clearing
// imaKonto_ makes a second call do nothing, which Redak relies on: a new partner closes the
// section first, and the account check right after it calls this again.
void OtvoreneStavke::ZatvoriKonto(const Filteri& f) {
    if (!imaKonto_)
        return;
    imaKonto_ = false;
    // The columns before the amounts, 6 or 7 with the cost centre; it must match the headings
    // written in Redak.
    const QString prazno = QStringLiteral("<td class=\"sum\" colspan=\"") +
                           (f.PrikazMjestaTroska ? QStringLiteral("7") : QStringLiteral("6")) +
                           QStringLiteral("\">&nbsp;</td>");
    auto sum = [](rtl::Currency x, bool bezRuba = false) {
        return QStringLiteral("<td class=\"sum\"") +
               (bezRuba ? QStringLiteral(" style=\"border-top: none\"") : QString()) + QStringLiteral(">") +
               Iznos(x) + QStringLiteral("</td>");
    };
    Red(QStringLiteral("<tr>") + prazno + sum(d_) + sum(p_) + sum(od_) + sum(op_) + QStringLiteral("</tr>"));
    const rtl::Currency nula;
    // The balance stands on the heavier side: 500 against 300 puts 200 under debit and zero under
    // credit. Equal sides take the second branch and give zero on both. The filler cell is copied
    // before replace, which changes the string it is called on.
    Red(QStringLiteral("<tr>") +
        QString(prazno).replace(QStringLiteral("\">&nbsp;"),
                                QStringLiteral("\" style=\"border-top: none\">&nbsp;")) +
        (d_ > p_ ? sum(d_ - p_, true) + sum(nula, true) : sum(nula, true) + sum(p_ - d_, true)) +
        (od_ > op_ ? sum(od_ - op_, true) + sum(nula, true) : sum(nula, true) + sum(op_ - od_, true)) +
        QStringLiteral("</tr>"));
}

void OtvoreneStavke::Redak(const ado::TDataSet& r, const Filteri& f) {
    if (PoPartnerima(f)) {
        RedakPoPartnerima(r, f);
        return;
    }
    const bool mt = f.PrikazMjestaTroska;
    const bool valuta = f.UValuti();
    // In a currency report, a voucher type marked NeUlaziUanalizuDevKartica is kept out of the
    // rows and sums; in the home currency the mark has no effect.
    const bool izuzeto =
        valuta && r.FieldByName(QStringLiteral("NeUlaziUanalizuDevKartica")).AsString() == "1";
    const QString partner = TekstPartnera(r);
    const QString konto = Polje(r, "KontoBrojNaziv");
    // The totals over all partners are in the home currency and are taken before the check for
    // excluded items. The two do not collide: exclusion happens only in a currency report, and
    // there Kraj does not print these totals.
    ukupnoOd_ += Novac(r, QStringLiteral("OtvorenDugovni"));
    ukupnoOp_ += Novac(r, QStringLiteral("OtvorenPotrazni"));
    if (partner != partner_) {
        // Closes the previous partner's last account before the new heading is written. It also
        // resets imaKonto_, so the new partner gets his own section even when his first account is
        // the same as the one just closed.
        ZatvoriKonto(f);
        partner_ = partner;
        konto_.clear();
        Red(QStringLiteral(
                "<tr><td class=\"cell\" style=\"vertical-align: top; padding-top: 10mm\"><b>Poslovni "
                "partner:</b></td><td class=\"cell\" colspan=\"") +
            (mt ? QStringLiteral("10") : QStringLiteral("9")) +
            QStringLiteral("\" style=\"padding-top: 10mm\">") + partner + QStringLiteral("</td></tr>"));
        if (!f.PartnerID.isEmpty())
            email_ = Polje(r, "PPEmail");
    }
    if (!imaKonto_ || konto != konto_) {
        ZatvoriKonto(f);
        imaKonto_ = true;
        konto_ = konto;
        // With one account chosen its name is left out, but the column headings below are still
        // written for each section.
        if (!f.JedanKonto()) {
            Red(QStringLiteral("<tr><td colspan=\"") + (mt ? QStringLiteral("11") : QStringLiteral("10")) +
                QStringLiteral("\">&nbsp;</td></tr>"));
            Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"4\"><b>Konto: ") + Html(konto) +
                QStringLiteral("</b></td></tr>"));
        }
        // The line under the headings belongs to the lowest cell of each column: cells that span
        // both rows get it in the first row, divided columns only in the second.
        const QString dno = QStringLiteral("border-bottom: 1px solid gray; ");
        Red(QStringLiteral("<tr>") + kStupacOtvorenih + QStringLiteral("text-align: left\">Datum</th>") +
            kStupacOtvorenih + dno + QStringLiteral("text-align: center\" rowspan=\"2\">Dokument</th>") +
            kStupacOtvorenih + QStringLiteral("text-align: left\">Datum</th>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: right\" rowspan=\"2\">Broj</th>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: left\" rowspan=\"2\">Opis</th>") +
            (mt ? kStupacOtvorenih + QStringLiteral("text-align: left\">Profitni centar</th>") : QString()) +
            kStupacOtvorenih + QStringLiteral("text-align: left\">Datum</th>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: right\" rowspan=\"2\">Dugovni</th>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: right\" rowspan=\"2\">Potražni</th>") + kStupacOtvorenih +
            QStringLiteral("text-align: center\" colspan=\"2\">Ukupno</th></tr>"));
        Red(QStringLiteral("<tr>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: left\">knjiženja</th>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: left\">dokumenta</th>") +
            (mt ? kStupacOtvorenih + dno + QStringLiteral("text-align: left\">Mjesto troška</th>")
                : QString()) +
            kStupacOtvorenih + dno + QStringLiteral("text-align: left\">valute</th>") + kStupacOtvorenih +
            dno + QStringLiteral("text-align: right\">Dugovni</th>") + kStupacOtvorenih + dno +
            QStringLiteral("text-align: right\">Potražni</th></tr>"));
        // Only now may the sums start again from zero, after ZatvoriKonto above has printed them.
        d_ = p_ = od_ = op_ = rtl::Currency();
    }
    // Stands after the headings, so a section whose items are all excluded still appears, with
    // zero sums.
    if (izuzeto)
        return;
    // The Val columns are in the query only for a currency report, so the names are chosen by the
    // same condition. The section sums are thus in the currency of the rows shown.
    const char* dug = valuta ? "ValDugovni" : "Dugovni";
    const char* pot = valuta ? "ValPotrazni" : "Potrazni";
    const char* otvD = valuta ? "ValOtvorenDugovni" : "OtvorenDugovni";
    const char* otvP = valuta ? "ValOtvorenPotrazni" : "OtvorenPotrazni";
    const rtl::Currency d = Novac(r, QString::fromLatin1(dug)), p = Novac(r, QString::fromLatin1(pot));
    const rtl::Currency od = Novac(r, QString::fromLatin1(otvD)), op = Novac(r, QString::fromLatin1(otvP));
    d_ += d;
    p_ += p;
    od_ += od;
    op_ += op;
    auto datum = [&r](const char* polje) {
        return QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
               DatumTekst(r.FieldByName(QString::fromLatin1(polje)).AsDateTime().date()) +
               QStringLiteral("</td>");
    };
    auto tekst = [&r](const char* polje) {
        return QStringLiteral("<td class=\"cell\">") + Html(Polje(r, polje)) + QStringLiteral("</td>");
    };
    Red(QStringLiteral("<tr>") + datum("Datum") + tekst("Dokument") + datum("DatumDokumenta") +
        QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") + Html(Polje(r, "Broj")) +
        QStringLiteral("</td>") + tekst("Opis") + (mt ? tekst("MjestoTroska") : QString()) + datum("Valuta") +
        kIznosOtvorenih + Iznos(d) + QStringLiteral("</td>") + kIznosOtvorenih + Iznos(p) +
        QStringLiteral("</td>") + kIznosOtvorenih + Iznos(od) + QStringLiteral("</td>") + kIznosOtvorenih +
        Iznos(op) + QStringLiteral("</td></tr>"));
    // The rate row needs both conditions: without the currency the query has no TecajBroj field to
    // read.
    if (valuta && f.IspisTecaja)
        RedTecaja(r, f);
}

// A section is otherwise closed by the row that starts the next one, so the last one has to be
// closed here or it would end without its sums. After a run without rows the closing calls do
// nothing.
void OtvoreneStavke::Kraj(const Filteri& f) {
    if (PoPartnerima(f)) {
        ZatvoriPartnera(f);
        return;
    }
    ZatvoriKonto(f);
    // For one chosen partner a total of all partners would only repeat his own figures.
    if (!f.PartnerID.isEmpty())
        return;
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
    // The totals were gathered in the home currency, while the sections above show the payment
    // currency, so they are not set beneath them.
    if (f.UValuti())
        return;
    const QString siva = QStringLiteral("<td class=\"sum\" style=\"background-color: #E0E0E0");
    // Covers the columns up to and including debit and credit, 8 or 9 with the cost centre, so
    // that the two totals fall under the open debit and open credit.
    const QString sirina = f.PrikazMjestaTroska ? QStringLiteral("9") : QStringLiteral("8");
    Red(QStringLiteral("<tr>") + siva + QStringLiteral("; text-align: left\" colspan=\"") + sirina +
        QStringLiteral("\">Ukupan iznos otvorenosti svih poslovnih partnera:</td>") + siva +
        QStringLiteral("\">") + Iznos(ukupnoOd_) + QStringLiteral("</td>") + siva + QStringLiteral("\">") +
        Iznos(ukupnoOp_) + QStringLiteral("</td></tr>"));
    // One signed difference across both open columns, not split by side as in ZatvoriKonto: 1000
    // open debit and 1200 open credit give -200.
    Red(QStringLiteral("<tr>") + siva + QStringLiteral("\" colspan=\"") + sirina +
        QStringLiteral("\">&nbsp;</td>") + siva + QStringLiteral("; text-align: center\" colspan=\"2\">") +
        Iznos(ukupnoOd_ - ukupnoOp_) + QStringLiteral("</td></tr>"));
}

} // namespace ledger::izvjestaji
