/*
 * Writes the partner card as HTML rows in one pass, in three layouts: the general one, the
 * non-profit ledger's and the craftsmen's. Sastavi selects the columns for all three and sorts by
 * partner and account; PrviRed keeps the first row's partner text for Parametri. Redak opens
 * partner and account sections when their texts change, with Zaglavlje for the column heads and
 * Medjuzbroj for the sums. The heads, the item cells and the colspans of the sums are written in
 * separate methods, so a change of columns in one layout has to be made in all of them.
 */
#include "ledger/izvjestaji/KarticaPartnera.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {
const QString kIznosKartice =
    QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");

QString PoljeKartice(const ado::TDataSet& r, const char* polje) {
    return r.FieldByName(QString::fromLatin1(polje)).AsString();
}
// Asked both by Sastavi, which adds the condition, and by Parametri, which names the date, so the
// printed block tells when the condition applies.
bool AnalizaDospijeca(const Filteri& f) {
    return f.Opcija(QStringLiteral("cbAnalizaDoDatumaValute"));
}
bool Neprofitna(const Filteri& f) {
    return f.Knjiga_ == &Neprofitno();
}
// The craftsmen's card: the short name of the document after the date, its own head, the running
// totals through all accounts of a partner.
bool Obrtnicka(const Filteri& f) {
    return f.Knjiga_ == &Obrtnici();
}
// The placeholder takes the number of columns to span; the cell is complete, while the one below
// is left open for an amount.
const QString kPraznaSuma = QStringLiteral("<td class=\"sum\" colspan=\"%1\">&nbsp;</td>");
const QString kSuma = QStringLiteral("<td class=\"sum\" style=\"white-space: nowrap\">");
} // namespace

// The inner join to the partners leaves out items without one. The amount condition gets the
// domestic columns of the item, so it works on domestic amounts in a currency run as well.
Upit KarticaPartnera::Sastavi(const Filteri& f) const {
    Upit u;
    const bool valuta = f.UValuti();
    // The domestic amounts go under names of their own in every run, since in a currency run the
    // plain names carry converted amounts. The rate row in Redak reads them.
    QString stupci = QStringLiteral("s.Dugovni AS DomDugovni, s.Potrazni AS DomPotrazni, s.DugovniOtvoren AS "
                                    "DomDugovniOtvoren, s.PotrazniOtvoren AS DomPotrazniOtvoren");
    QString tecaj;
    // The lateral join works out the rate once per item, under one name that the four converted
    // columns share. It refers to the ira and ura rows, so it has to stand after their joins in
    // the FROM part.
    if (valuta) {
        tecaj = QStringLiteral(" CROSS JOIN LATERAL (SELECT ") +
                TecajValute(u, f, QStringLiteral("COALESCE(ira.DatumDokumenta, ura.DatumDokumenta)")) +
                QStringLiteral(" AS Tecaj) r");
        // The rate as it is for the rate row (the amounts are converted in the statement).
        stupci += QStringLiteral(", r.Tecaj, r.Tecaj::float8 AS TecajBroj");
        // The converted columns take the same names as the plain ones in the other branch, so
        // Redak reads Dugovni and Potrazni without asking which run it is.
        for (const char* x : {"Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren"})
            stupci += QStringLiteral(", ") +
                      UValuti(QStringLiteral("s.") + QString::fromLatin1(x), QStringLiteral("r.Tecaj")) +
                      QStringLiteral(" AS ") + QString::fromLatin1(x);
    } else
        stupci += QStringLiteral(", s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren");
    QString dospijece;
    // EXISTS asks whether a due row is there and does not join it. An item with book rows due on
    // 10 and 20 May, tested against 15 May, passes through the first and still comes once.
    if (AnalizaDospijeca(f)) {
        const QString d = u.datum(f.Datum(QStringLiteral("dtpDatumValute")));
        // An item without book rows passes; one with a book row passes when a row is due by the
        // date (a row without a due date is not). Each item is listed once.
        dospijece =
            QStringLiteral(" AND ((NOT EXISTS (SELECT 1 FROM FinancijskoURA x WHERE x.StavkaID = s.ID) AND "
                           "NOT EXISTS (SELECT 1 FROM FinancijskoIRA x WHERE x.StavkaID = s.ID)) OR EXISTS "
                           "(SELECT 1 FROM FinancijskoURA x WHERE x.StavkaID = s.ID AND x.DatumValute <= ") +
            d +
            QStringLiteral(") OR EXISTS (SELECT 1 FROM FinancijskoIRA x WHERE x.StavkaID = s.ID AND "
                           "x.DatumValute <= ") +
            d + QStringLiteral("))");
    }
    // Takes the book row with the lowest ID, at most one per item. A plain join would repeat an
    // item with several book rows and count its amounts several times; the left join keeps items
    // without any. The two placeholders are the table's ending and the alias.
    const QString knjiga = QStringLiteral(" LEFT JOIN LATERAL (SELECT x.DatumDokumenta, x.DatumValute, "
                                          "x.ValutaID, x.IznosTecaja FROM Financijsko%1 x "
                                          "WHERE x.StavkaID = s.ID ORDER BY x.ID LIMIT 1) %2 ON true");
    // The sort by name and then ID keeps a partner's rows together even when two partners share a
    // name, and Redak needs that for its section changes. The account comes next, before an
    // optional cost centre and the date, so that each account forms one run of rows within a
    // partner. The invoice text is also limited to one row, so a voucher linked to several
    // invoices does not multiply its items.
    u.sql =
        QStringLiteral("SELECT p.ID AS PartnerID, p.Naziv1, p.Naziv2, p.Adresa, ps.Broj AS PostaBroj, "
                       "ps.Naziv AS PostaNaziv, "
                       "p.PorezniBroj, p.MaticniBroj, p.KontaktOsoba, p.Telefon, p.Mobitel, p.Telefax, "
                       "p.EMail AS PPEmail, "
                       "z.Datum, d.Naziv AS Dokument, COALESCE(d.NeUlaziUanalizuDevKartica, 0) AS "
                       "NeUlaziUanalizuDevKartica, "
                       "z.Broj, COALESCE(ira.DatumDokumenta, ura.DatumDokumenta) AS DatumDokumenta, "
                       "COALESCE(ura.DatumValute, "
                       "ira.DatumValute) AS Valuta, ") +
        Konto(f) + QStringLiteral(" || ' ' || COALESCE(k.Naziv, '') AS Konto, left(") + Konto(f) +
        QStringLiteral(" || ' ' || COALESCE(k.Naziv, ''), 20) AS Konto20, d.KratkiNaziv AS KratkiNaziv, ") +
        QStringLiteral("s.Opis, m.Naziv AS MjestoTroska, fk.Opis AS "
                       "FaktOpis, fk.Napomena AS FaktNapomena, ") +
        stupci +
        QStringLiteral(
            " FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON "
            "k.ID = s.KontoID JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN Poste ps ON "
            "ps.ID = p.PostaID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID") +
        knjiga.arg(QStringLiteral("IRA"), QStringLiteral("ira")) +
        knjiga.arg(QStringLiteral("URA"), QStringLiteral("ura")) +
        QStringLiteral(" LEFT JOIN LATERAL (SELECT fz.Opis, fz.Napomena FROM FakturiranjeFinancijsko ff JOIN "
                       "FakturiranjeZaglavlja fz ON fz.ID = ff.FakturiranjeZaglavljeID WHERE "
                       "ff.FinancijskoZaglavljeID = z.ID LIMIT 1) fk ON true") +
        tecaj + QStringLiteral(" WHERE true") + UvjetRadneOrganizacije(u, f) + UvjetMjestaTroska(u, f) +
        dospijece + UvjetPartnera(u, f) + UvjetProjekta(u, f) + UvjetFonda(u, f) +
        UvjetStanjaIznosa(u, f, QStringLiteral("s.Dugovni"), QStringLiteral("s.Potrazni")) +
        UvjetDokumenta(u, f) + UvjetKonta(u, f) + UvjetPerioda(u, f.Od, f.Do) +
        // The non-profit ledger's card goes by the account's text cut to 20 letters.
        (Neprofitna(f) ? QStringLiteral(" ORDER BY p.Naziv1, p.ID, Konto20")
                       : QStringLiteral(" ORDER BY p.Naziv1, p.ID, Konto")) +
        (f.PoredakPoMjestuTroska ? QStringLiteral(", m.Naziv") : QString()) +
        QStringLiteral(", z.Datum, z.Broj, s.RedniBroj");
    return u;
}

// Takes a null pointer when there is no row and then leaves both texts empty. Parametri uses them,
// so this has to run first. The craftsmen's card takes a variant of the text, and as the ledger is
// not known here, both are prepared.
void KarticaPartnera::PrviRed(const ado::TDataSet* r) {
    prviPartner_ = r ? TekstPartnera(*r) : QString();
    prviPartnerObrtnika_ = r ? TekstPartnera(*r, false) : QString();
}

// Stores the ledger's layout before the base class writes the heading, so the flags are already
// right while that runs. The method is const, which is why the flags have to be mutable.
bool KarticaPartnera::ZaglavljeIzvjestaja(const Filteri& f) const {
    neprofitna_ = Neprofitna(f);
    obrtnicka_ = Obrtnicka(f);
    return Izvjestaj::ZaglavljeIzvjestaja(f);
}

// The order of the calls is the order on paper. The two ledgers with their own block write the
// period and the currency before the partner and the accounts after him; the general card adds
// just the partner and the due date here. For a chosen partner without rows, the general and
// non-profit cards fall back to the name from the filter. That name goes through Html, while the
// prepared partner text is inserted as it is.
void KarticaPartnera::Parametri(const Filteri& f) const {
    const bool vlastiti = Neprofitna(f) || Obrtnicka(f);
    if (vlastiti) {
        Parametar(QStringLiteral("Od datuma"), DatumTekst(f.Od));
        Parametar(QStringLiteral("Do datuma"), DatumTekst(f.Do));
        Parametar(QStringLiteral("Valuta"), Html(f.DomacaValuta));
        if (Neprofitna(f) && !f.FondID.isEmpty())
            Parametar(QStringLiteral("Fond"), Html(f.FondNaziv));
    }
    // The craftsmen's card names the partner by the block of its first row, none without rows.
    if (!f.PartnerID.isEmpty())
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td style=\"vertical-align: top\"><b>Poslovni partner:</b></td><td "
                           "style=\"vertical-align: top\">") +
            (Obrtnicka(f)             ? prviPartnerObrtnika_
             : prviPartner_.isEmpty() ? Html(f.PartnerNaziv)
                                      : prviPartner_) +
            QStringLiteral("</td></tr>"));
    if (vlastiti)
        ParametriKonta(f);
    if (AnalizaDospijeca(f))
        Parametar(QStringLiteral("Do datuma dospjeća"),
                  DatumTekst(f.Datum(QStringLiteral("dtpDatumValute"))));
}

// The address is cleared too, so that a run without a chosen partner, which does not set it, keeps
// none from the run before.
void KarticaPartnera::Pocetak(const Filteri&) {
    partner_.clear();
    konto_.clear();
    email_.clear();
    imaPartnera_ = imaKonto_ = false;
    d_ = p_ = ukupnoD_ = ukupnoP_ = rtl::Currency();
}

// Called while the sums still belong to the section that ends, so before the new row's amounts are
// added. The open-item columns get no sums, just one blank cell over both when they are shown.
void KarticaPartnera::Medjuzbroj(const Filteri& f) {
    const QString otvoreno = f.Opcija(QStringLiteral("cbOtvoreno"))
                                 ? QStringLiteral("<td class=\"sum\" colspan=\"2\">&nbsp;</td>")
                                 : QString();
    // The craftsmen's sum row stands under the item's amounts and the balance; it repeats the
    // partner's running totals at that point, which go on through his next account.
    if (Obrtnicka(f)) {
        // Returns without clearing the sums. With 100 debit on the first account and 30 credit on
        // the second, the second sum row shows 100, 30 and 70, where the other cards would show 0,
        // 30 and -30. The cells span 6 + 1 + 1 + 2 + 1 = 11 columns.
        Red(QStringLiteral("<tr>") + kPraznaSuma.arg(6) + kSuma + Iznos(d_) + QStringLiteral("</td>") +
            kSuma + Iznos(p_) + QStringLiteral("</td>") + kPraznaSuma.arg(2) +
            QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">") +
            Iznos(d_ - p_) + QStringLiteral("</td>") + otvoreno + QStringLiteral("</tr>"));
        return;
    }
    // Here the sums stand under the running totals, not under the item's amounts, so the blank
    // cell spans the text columns and the two amounts: 5 + 2 = 7 for the non-profit card, 6 + 2 =
    // 8 for the general one and 9 with the cost centre.
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"") +
        (Neprofitna(f)          ? QStringLiteral("7")
         : f.PrikazMjestaTroska ? QStringLiteral("9")
                                : QStringLiteral("8")) +
        QStringLiteral("\">&nbsp;</td><td class=\"sum\" style=\"white-space: nowrap\">") + Iznos(d_) +
        QStringLiteral("</td><td class=\"sum\" style=\"white-space: nowrap\">") + Iznos(p_) +
        QStringLiteral("</td><td class=\"sum\" style=\"text-align: right; white-space: nowrap\">") +
        Iznos(d_ - p_) + QStringLiteral("</td>") + otvoreno + QStringLiteral("</tr>"));
    // The next account, or the next partner, starts from zero.
    d_ = p_ = rtl::Currency();
}

// Each layout writes two heading rows. A cell that is not two rows high needs its partner in the
// second row, in the same order from left to right, or the headings shift against the columns.
void KarticaPartnera::Zaglavlje(const Filteri& f) {
    const QString c =
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px "
                       "solid gray; text-align: ");
    const bool otvoreno = f.Opcija(QStringLiteral("cbOtvoreno"));
    // The non-profit ledger's card: the date, the due date, the document's short name, the
    // number and the text, each two rows high.
    if (Neprofitna(f)) {
        // The names hold letters outside Latin-1's plain ASCII part and are read as UTF-8; the
        // alignments are plain ASCII.
        QString prvi = QStringLiteral("<tr>");
        for (const auto& [naziv, strana] :
             {std::pair{"Datum", "center"}, std::pair{"Valuta", "center"}, std::pair{"Dok.", "center"},
              std::pair{"Broj", "right"}, std::pair{"Opis", "center"}, std::pair{"Dugovni", "right"},
              std::pair{"Potražni", "right"}})
            prvi += c + QString::fromLatin1(strana) + QStringLiteral("\" rowspan=\"2\">") +
                    QString::fromUtf8(naziv) + QStringLiteral("</th>");
        prvi += c + QStringLiteral("center\" colspan=\"2\">Ukupno</th>") + c +
                QStringLiteral("right\" rowspan=\"2\">Saldo</th>");
        if (otvoreno)
            prvi += c + QStringLiteral("right\" rowspan=\"2\">Dug. otv.</th>") + c +
                    QStringLiteral("right\" rowspan=\"2\">Pot. otv.</th>");
        Red(prvi + QStringLiteral("</tr>"));
        Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") + c +
            QStringLiteral("right\">Potražni</th></tr>"));
        return;
    }
    // The craftsmen's card: the posting date, the document's short name and the number, then the
    // document and due dates.
    if (Obrtnicka(f)) {
        // Five columns are left open for the second row: the three dates and the two under
        // \"Ukupno\". The second row fills them in that order.
        QString prvi = QStringLiteral("<tr>") + c + QStringLiteral("left\">Datum</th>") + c +
                       QStringLiteral("center\" rowspan=\"2\">Dok.</th>") + c +
                       QStringLiteral("right\" rowspan=\"2\">Broj</th>") + c +
                       QStringLiteral("left\">Datum</th>") + c + QStringLiteral("left\">Datum</th>") + c +
                       QStringLiteral("left\" rowspan=\"2\">Opis</th>") + c +
                       QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
                       QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
                       QStringLiteral("center\" colspan=\"2\">Ukupno</th>") + c +
                       QStringLiteral("right\" rowspan=\"2\">Saldo</th>");
        if (otvoreno)
            prvi += c + QStringLiteral("right\" rowspan=\"2\">Dug. otv.</th>") + c +
                    QStringLiteral("right\" rowspan=\"2\">Pot. otv.</th>");
        Red(prvi + QStringLiteral("</tr>"));
        Red(QStringLiteral("<tr>") + c + QStringLiteral("left\">knjiženja</th>") + c +
            QStringLiteral("left\">dokumenta</th>") + c + QStringLiteral("left\">valute</th>") + c +
            QStringLiteral("right\">Dugovni</th>") + c + QStringLiteral("right\">Potražni</th></tr>"));
        return;
    }
    // Both rows are built side by side, so that the optional cost centre column can be put into
    // each at the same place, between the due date and the text.
    QString prvi =
        QStringLiteral("<tr>") + c + QStringLiteral("left\">Datum</th>") + c +
        QStringLiteral("center\" rowspan=\"2\">Dokument</th>") + c + QStringLiteral("left\">Datum</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Broj</th>") + c + QStringLiteral("left\">Datum</th>");
    QString drugi = QStringLiteral("<tr>") + c + QStringLiteral("left\">knjiženja</th>") + c +
                    QStringLiteral("left\">dokumenta</th>") + c + QStringLiteral("left\">valute</th>");
    if (f.PrikazMjestaTroska) {
        prvi += c + QStringLiteral("left\">Profitni centar</th>");
        drugi += c + QStringLiteral("left\">Mjesto troška</th>");
    }
    prvi += c + QStringLiteral("left\" rowspan=\"2\">Opis</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
            QStringLiteral("center\" colspan=\"2\">Ukupno</th>") + c +
            QStringLiteral("right\" rowspan=\"2\">Saldo</th>");
    drugi += c + QStringLiteral("right\">Dugovni</th>") + c + QStringLiteral("right\">Potražni</th>");
    if (f.Opcija(QStringLiteral("cbOtvoreno")))
        prvi += c + QStringLiteral("right\" rowspan=\"2\">Dug. otv.</th>") + c +
                QStringLiteral("right\" rowspan=\"2\">Pot. otv.</th>");
    Red(prvi + QStringLiteral("</tr>"));
    Red(drugi + QStringLiteral("</tr>"));
}

// Handles one item in a fixed order: skip test, partner change, account change, sums, then the row
// itself. The sums are raised before the row is written, so the running totals on a row include
// its own amounts.
void KarticaPartnera::Redak(const ado::TDataSet& r, const Filteri& f) {
    const bool valuta = f.UValuti();
    // Documents marked to stay out of the currency card are passed over before any section is
    // opened, so a partner who has nothing else gets no heading and no sums. In a domestic run
    // they are listed like the rest.
    if (valuta && PoljeKartice(r, "NeUlaziUanalizuDevKartica") == QStringLiteral("1"))
        return;
    const bool neprofitna = Neprofitna(f);
    const bool obrtnicka = Obrtnicka(f);
    // The partner's text serves both as the caption and as the key for the section change. It is
    // inserted below without Html, unlike the account's text.
    const QString partner = TekstPartnera(r, !obrtnicka);
    // The non-profit card is sorted by the cut text, so it has to be compared by the same text;
    // accounts whose first 20 letters agree form one section.
    const QString konto = PoljeKartice(r, neprofitna ? "Konto20" : "Konto");
    // The non-profit and the craftsmen's cards make a section of every account unless one single
    // account is chosen.
    const bool poKontima = neprofitna || obrtnicka ? !f.JedanKonto() : !f.RasponKonta || f.JedanKonto();
    // The cost centre column belongs to the general card alone, whatever the filter says, which
    // agrees with Zaglavlje, where the other two layouts return before adding it.
    const bool mt = f.PrikazMjestaTroska && !neprofitna && !obrtnicka;
    if (!imaPartnera_ || partner != partner_) {
        // The sum row must be written before the totals are cleared below. That clearing matters
        // most for the craftsmen's card, where Medjuzbroj leaves the totals standing.
        if (imaPartnera_)
            Medjuzbroj(f);
        // A partner's running totals start from nothing.
        d_ = p_ = rtl::Currency();
        imaPartnera_ = true;
        partner_ = partner;
        // Makes the partner's first account get its caption even when the last partner ended with
        // the same account, and keeps the account test below from writing a second sum row.
        imaKonto_ = false;
        // A caption is written when no partner is chosen; a chosen one already stands in the
        // parameter block, and then his e-mail address is kept instead. The captions differ by the
        // width of the layout.
        if (f.PartnerID.isEmpty() && obrtnicka) {
            Red(QStringLiteral("<tr><td style=\"vertical-align: top; padding-top: 10mm\"><b>Poslovni "
                               "partner:</b></td><td colspan=\"9\" style=\"padding-top: 10mm\">") +
                partner + QStringLiteral("</td></tr>"));
        } else if (f.PartnerID.isEmpty() && neprofitna) {
            Red(QStringLiteral("<tr><td style=\"vertical-align: top; padding-top: 10mm\"><b>Poslovni "
                               "partner:</b></td><td colspan=\"11\" style=\"padding-top: 10mm\">") +
                partner + QStringLiteral("</td></tr>"));
        } else if (f.PartnerID.isEmpty()) {
            Red(QStringLiteral("<tr><td style=\"vertical-align: top; padding-top: 10mm\"><b>Poslovni "
                               "partner:</b></td><td colspan=\"") +
                (mt ? QStringLiteral("11") : QStringLiteral("10")) +
                QStringLiteral("\" style=\"padding-top: 10mm\">") + partner + QStringLiteral("</td></tr>"));
            Red(QStringLiteral("<tr><td colspan=\"") + (mt ? QStringLiteral("12") : QStringLiteral("11")) +
                QStringLiteral("\">&nbsp;</td></tr>"));
        } else
            email_ = PoljeKartice(r, "PPEmail");
        Zaglavlje(f);
    }
    // In the general card accounts get sections unless a range of several is chosen, and a single
    // account gets one too. In the other two cards a range is split into sections as well, and a
    // single account has none; there the partner's heading is followed directly by the items.
    if (poKontima && (!imaKonto_ || konto != konto_)) {
        if (imaKonto_)
            Medjuzbroj(f);
        imaKonto_ = true;
        konto_ = konto;
        Red(obrtnicka ? QStringLiteral("<tr><td class=\"cell\" colspan=\"4\"><b>Konto: ") + Html(konto) +
                            QStringLiteral("</b></td></tr>")
                      : QStringLiteral("<tr><td class=\"cell\" colspan=\"4\">Konto: ") + Html(konto) +
                            QStringLiteral("</td></tr>"));
    }
    // In a currency run these are the converted amounts, so the running totals and sums of the
    // card are in that currency too.
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    d_ += d;
    p_ += p;
    if (!valuta) {
        ukupnoD_ += d;
        ukupnoP_ += p;
    }
    auto datum = [&r](const char* polje) {
        return QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
               DatumTekst(r.FieldByName(QString::fromLatin1(polje)).AsDateTime().date()) +
               QStringLiteral("</td>");
    };
    // The cells follow the heads that Zaglavlje writes for the same layout. The general and
    // craftsmen's cards both carry three dates but place the document's number differently: before
    // the document date in the craftsmen's card, after it in the general one.
    QString red =
        obrtnicka ? QStringLiteral("<tr>") + datum("Datum") + QStringLiteral("<td class=\"cell\">") +
                        Html(PoljeKartice(r, "KratkiNaziv")) + QStringLiteral("</td>") +
                        QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
                        Html(PoljeKartice(r, "Broj")) + QStringLiteral("</td>") + datum("DatumDokumenta") +
                        datum("Valuta")
        : neprofitna
            ? QStringLiteral("<tr>") + datum("Datum") + datum("Valuta") +
                  QStringLiteral("<td class=\"cell\">") + Html(PoljeKartice(r, "KratkiNaziv")) +
                  QStringLiteral("</td>") +
                  QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
                  Html(PoljeKartice(r, "Broj")) + QStringLiteral("</td>")
            : QStringLiteral("<tr>") + datum("Datum") + QStringLiteral("<td class=\"cell\">") +
                  Html(PoljeKartice(r, "Dokument")) + QStringLiteral("</td>") + datum("DatumDokumenta") +
                  QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") +
                  Html(PoljeKartice(r, "Broj")) + QStringLiteral("</td>") + datum("Valuta");
    if (mt)
        red += QStringLiteral("<td class=\"cell\">") + Html(PoljeKartice(r, "MjestoTroska")) +
               QStringLiteral("</td>");
    // The table row goes out in pieces: this call opens it, the next ones build the text cell, and
    // the amounts close it. No other row may be written in between.
    Red(red);
    Red(QStringLiteral("<td class=\"cell\">") + Html(PoljeKartice(r, "Opis")));
    // The invoice's text and note are added to the item's own text within the same cell, each on a
    // new line, so they need no column and no change of any colspan.
    if (f.Opcija(QStringLiteral("cbOpisi")))
        Red(QStringLiteral("<br>") + Html(PoljeKartice(r, "FaktOpis")));
    if (f.Opcija(QStringLiteral("cbNapomene")))
        Red(QStringLiteral("<br>") + Html(PoljeKartice(r, "FaktNapomena")));
    Red(QStringLiteral("</td>"));
    QString iznosi = kIznosKartice + Iznos(d) + QStringLiteral("</td>") + kIznosKartice + Iznos(p) +
                     QStringLiteral("</td>") + kIznosKartice + Iznos(d_) + QStringLiteral("</td>") +
                     kIznosKartice + Iznos(p_) + QStringLiteral("</td>") + kIznosKartice + Iznos(d_ - p_) +
                     QStringLiteral("</td>");
    // The open amounts are shown per item and are not summed; Medjuzbroj leaves their columns
    // blank.
    if (f.Opcija(QStringLiteral("cbOtvoreno")))
        iznosi += kIznosKartice + IznosNbsp(Novac(r, QStringLiteral("DugovniOtvoren"))) +
                  QStringLiteral("</td>") + kIznosKartice +
                  IznosNbsp(Novac(r, QStringLiteral("PotrazniOtvoren"))) + QStringLiteral("</td>");
    Red(iznosi + QStringLiteral("</tr>"));
    // An extra row under the item gives its domestic amount and the rate used.
    if (valuta && f.IspisTecaja) {
        const rtl::Currency nula, hd = Novac(r, QStringLiteral("DomDugovni")),
                                  hp = Novac(r, QStringLiteral("DomPotrazni"));
        // The rate column is selected in a currency run alone, so it must not be read outside this
        // branch.
        const QString t = TecajTekst(r.FieldByName(QStringLiteral("TecajBroj")).AsFloat());
        QString c;
        // The debit side goes first, and the credit side is looked at when the debit is not above
        // zero. With a domestic debit of 0 and a credit of 250 the cell shows the credit, the
        // currency and the rate. If neither is above zero, the text stays empty and the row holds
        // just its blank cell.
        if (hd > nula)
            c = QStringLiteral("<td class=\"cell\">Dugovni: ") + Iznos(hd);
        else if (hp > nula)
            c = QStringLiteral("<td class=\"cell\">Potražni: ") + Iznos(hp);
        if (!c.isEmpty())
            c += QStringLiteral("&nbsp;") + Html(f.DomacaValuta) + QStringLiteral("  Tečaj: ") + t +
                 QStringLiteral("</td>");
        Red(QStringLiteral("<tr><td class=\"cell\">&nbsp;</td>") + c + QStringLiteral("</tr>"));
    }
}

// Closes the last partner's section, which no further row would do; an empty result has none to
// close.
void KarticaPartnera::Kraj(const Filteri& f) {
    if (imaPartnera_)
        Medjuzbroj(f);
    // The grand total needs its option and a card over all partners, as with one chosen partner
    // the section's own sums are enough. The craftsmen's card has none.
    if (Obrtnicka(f) || !f.PartnerID.isEmpty() || !f.Opcija(QStringLiteral("cbIspisUkupnoNaKraju")))
        return;
    const bool mt = f.PrikazMjestaTroska;
    Red(QStringLiteral("<tr><td colspan=\"") + (mt ? QStringLiteral("12") : QStringLiteral("11")) +
        QStringLiteral("\">&nbsp;</td></tr>"));
    // These sums run on through all partners, while the section sums start again. Partners with
    // 100 and 30, then 50 and 80, give 150, 110 and a balance of 40.
    Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"") +
        (mt ? QStringLiteral("9") : QStringLiteral("8")) +
        QStringLiteral("\">UKUPNO ZA SVE:</td><td class=\"sum\">") + Iznos(ukupnoD_) +
        QStringLiteral("</td><td class=\"sum\">") + Iznos(ukupnoP_) +
        QStringLiteral("</td><td class=\"sum\">") + Iznos(ukupnoD_ - ukupnoP_) + QStringLiteral("</td>") +
        (f.Opcija(QStringLiteral("cbOtvoreno"))
             ? QStringLiteral("<td class=\"sum\" colspan=\"2\">&nbsp;</td>")
             : QString()) +
        QStringLiteral("</tr>"));
}

} // namespace ledger::izvjestaji
