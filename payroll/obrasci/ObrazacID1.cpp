/*
 * Turns the pay headers of one organisation and one kind of income into the yearly ID-1 report.
 * Redovi asks the database for rows per recipient, municipality and account designation; Html
 * prints those rows one by one with column totals, while Xml, Provjere and PopratniList first fold
 * them with BlokoviID1 into one block per recipient and municipality. The folding joins only
 * neighbours, so the rows must reach these methods in the order Redovi gives them. RacuniID1 ties
 * the outputs together: its positions number both the tax columns of the page and the account
 * slots of a block.
 */
#include "payroll/obrasci/ObrazacID1.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/JoppdXml.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonText.h"

#include <utility>

namespace payroll::obrasci {

namespace {

QString HtmlID1(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// A block: consecutive rows of one recipient and one municipality code.
struct BlokID1 {
    // Points into the vector given to BlokoviID1, so a block must not outlive that vector. It is
    // null just for the sum over all blocks in Xml, which has no recipient.
    const RedID1* prvi;
    Currency primitak, izdatak, doprinosi, ukupno, isplaceno;
    // One slot for each designation of RacuniID1, at the same index; the 14 has to follow the
    // length of that list.
    std::vector<Currency> racuni = std::vector<Currency>(14);
};

std::vector<BlokID1> BlokoviID1(const std::vector<RedID1>& redovi) {
    std::vector<BlokID1> b;
    for (const RedID1& r : redovi) {
        // The empty test comes first because back() on an empty vector is undefined. The code is
        // cut before it is compared, so 01337 and 01398 both count as 013, the form in which Xml
        // writes it.
        if (b.empty() || b.back().prvi->OIB.trimmed() != r.OIB.trimmed() ||
            b.back().prvi->SifraOpcine.left(3).trimmed() != r.SifraOpcine.left(3).trimmed())
            b.push_back({&r, {}, {}, {}, {}, {}});
        BlokID1& k = b.back();
        k.primitak += r.Bruto;
        k.izdatak += r.Izdatak;
        k.doprinosi += r.Doprinosi;
        k.ukupno += r.PorezPrirez;
        k.isplaceno += r.isplaceno();
        // A designation outside the list, such as the 0 that Redovi puts for a missing one, gives
        // -1 here: its tax is already in ukupno but enters no account slot. Tax of zero or less
        // likewise touches only the total.
        const qsizetype i = RacuniID1().indexOf(r.BrojcanaOznaka.trimmed());
        if (i >= 0 && r.PorezPrirez > Currency())
            k.racuni[static_cast<size_t>(i)] += r.PorezPrirez;
    }
    return b;
}

// Serves both a recipient's block (u = 6) and the closing totals (u = 4), u being the indentation
// of the outer element. Accounts without a positive sum are left out, so a block without tax still
// gets its Racuni element, only with nothing in it.
void PorezPrirezID1(tax::XmlRedovi& x, int u, const BlokID1& b) {
    x.Otvori(u, QStringLiteral("PorezPrirez"));
    x.Otvori(u + 2, QStringLiteral("Racuni"));
    for (int i = 0; i < 14; ++i)
        if (b.racuni[static_cast<size_t>(i)] > Currency()) {
            // The accounts stand at the same depth in a recipient's block and in the totals.
            x.Otvori(8, QStringLiteral("Racun"), {{QStringLiteral("brojRacuna"), RacuniID1()[i]}});
            x.Element(10, QStringLiteral("Iznos"), IznosXml(b.racuni[static_cast<size_t>(i)]));
            x.Zatvori(8, QStringLiteral("Racun"));
        }
    x.Zatvori(u + 2, QStringLiteral("Racuni"));
    x.Element(u + 2, QStringLiteral("Ukupno"), IznosXml(b.ukupno));
    x.Zatvori(u, QStringLiteral("PorezPrirez"));
}

} // namespace

const QStringList& RacuniID1() {
    // The order is binding: the index found in this list picks the slot in BlokID1, the printed
    // cell and the heading above it. Index 3, designation 1465, lands in cell 6 of the 19 amounts,
    // which is column 11 of the page. One more designation means raising the 14, 19 and 23 used in
    // this code and the column spans of the heading as well.
    static const QStringList r{"1422", "1805", "1457", "1465", "1473", "1546", "1570",
                               "1589", "1597", "1600", "1813", "1821", "1830", "1848"};
    return r;
}

QString ObrazacID1::PopratniList(const PoslodavacIP& p, int godina, const std::vector<RedID1>& r,
                                 const QString& datum, int primjeraka) {
    // The number of records is the number of blocks, which is also the number of Obveznik elements
    // Xml writes for the same rows. Three rows that form two blocks are declared as two; counting
    // rows would disagree with the file as soon as a recipient has two designations in one
    // municipality.
    return PopratniListMedija(QStringLiteral("OBRAZAC ID-1 ZA %1. GODINU").arg(godina),
                              {{"ISPLATITELJ",
                                {{"- OIB:", p.PorezniBroj.trimmed()},
                                 {"- Naziv / Ime:", p.Naziv},
                                 {"- Adresa:", p.Adresa + " " + p.Mjesto},
                                 {"- Nadležna ispostava PU:", p.PoreznaUprava}}},
                               {"ODGOVORNA OSOBA",
                                {{"- Prezime i ime:", p.Prezime + " " + p.Ime},
                                 {"- Telefon:", TelefonIP(p.Telefon)},
                                 {"- E-mail:", p.Email.trimmed()}}},
                               {"MEDIJ ZA DOSTAVU",
                                {{"- Broj datoteka na mediju:", QStringLiteral("1")},
                                 {"- Broj slogova na mediju:", QString::number(BlokoviID1(r).size())},
                                 {"- Datum dostave medija:", datum}}}},
                              primjeraka, QStringLiteral("font: 3.5mm Verdana"));
}

QString ObrazacID1::ProvjeriIsplatitelja(const PoslodavacIP& p, int godina) {
    // The checks of the IP's employer, with the report's own words for the e-mail.
    QString t = ProvjeriPoslodavcaIP(p, godina);
    // Both replacements look for the exact wording of ProvjeriPoslodavcaIP. If that wording
    // changes, replace finds nothing and the text passes through as it is, so the phrases here
    // have to be changed with it.
    t.replace(QStringLiteral("- Nije upisana E-MAIL kontakt osobe [Administriranje -> Poslovni subjekti]"),
              QStringLiteral("- Nije upisan E-MAIL kontakt osobe [Administriranje -> Poslovni subjekti]"));
    t.replace(QStringLiteral("- Neispravno upisana E-MAIL kontakt osobe ["),
              QStringLiteral("- Neispravno upisan E-MAIL kontakt osobe ["));
    return t;
}

QString ImenskiProstorID1() {
    // Default namespace of the Id1 root. The version at its end belongs to the element structure
    // that Xml writes, so the two change together.
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/obrasci/id1/v4-0");
}

// The connection is kept by reference and must outlive the object. The kind of income is looked up
// once from modul, and both queries of the class filter by it.
ObrazacID1::ObrazacID1(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), vrstaDohotkaID_(VrstaDohotkaModula(conn, modul)) {}

std::vector<int> ObrazacID1::GodineIsplate(std::vector<int>* obracuna) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&conn_);
    // Counting a column skips nulls, so the group that coalesce labels 0 reports 0 runs, and the
    // descending order puts it last.
    q.SQL.SetText("SELECT coalesce(EXTRACT(YEAR FROM DatumIsplate)::int, 0) AS GodinaIsplate, "
                  "count(DatumIsplate) AS UkupnoObracuna FROM PlacaObracunParametri "
                  "WHERE RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " +
                  funkcije::GuidLiteral(vrstaDohotkaID_) + " GROUP BY 1 ORDER BY 1 DESC");
    q.Open();
    std::vector<int> r;
    // The caller's vector is emptied first, so that afterwards it is as long as the result and the
    // count at index i belongs to the year at index i.
    if (obracuna)
        obracuna->clear();
    for (q.First(); !q.Eof(); q.Next()) {
        r.push_back(q.FieldByName("GodinaIsplate").AsInteger());
        if (obracuna)
            obracuna->push_back(q.FieldByName("UkupnoObracuna").AsInteger());
    }
    return r;
}

std::vector<RedID1> ObrazacID1::Redovi(int godina, const QString& jedinicaID) const {
    // A header enters when its gross, net or hours are above zero. The conditions on O stand in
    // WHERE, so despite the LEFT JOIN a header without its run drops out, and so does one whose
    // run has no payout date, because a null year equals no number.
    QString uvjet =
        "Z.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_) +
        " AND EXTRACT(YEAR FROM O.DatumIsplate) = " + QString::number(godina) +
        " AND (coalesce(Z.BrutoUkupno, 0) > 0 OR coalesce(Z.NetoUkupno, 0) > 0 OR coalesce(Z.SatiUkupno, 0) "
        "> 0) AND O.VrstaDohotkaID = " +
        funkcije::GuidLiteral(vrstaDohotkaID_);
    if (!jedinicaID.isEmpty())
        uvjet += " AND Z.OrganizacijskaJedinicaID = " + funkcije::GuidLiteral(jedinicaID);
    ado::TADOQuery q(nullptr, QStringLiteral("qStavke"));
    q.SetConnection(&conn_);
    // Amounts are rounded to two decimals per header before they are summed, so 10.004 and 10.004
    // give 20.00 and not 20.01. The contributions come from a subquery for each header; joining
    // their table directly would repeat the header once per contribution and multiply its gross.
    // Only those marked DoprinosIzPlace = 1 are taken.
    q.SQL.SetText(
        "SELECT coalesce(D.Ime, '') AS Ime, coalesce(D.Prezime, '') AS Prezime, coalesce(D.OIB, '') AS OIB, "
        "coalesce(Op.SifraOpcineREGOS, '') AS SifraOpcine, coalesce(Z.BrojcanaOznaka, '0') AS "
        "BrojcanaOznaka, "
        "sum(round(coalesce(Z.BrutoUkupno, 0), 2)) AS Bruto, sum(round(coalesce(Z.PriznatiIzdatakIznos, 0), "
        "2) + "
        "round(coalesce(Z.DodatniIzdatakIznos, 0), 2)) AS Izdatak, sum(round(coalesce((SELECT "
        "sum(P.IznosDoprinosa) FROM "
        "PlacaDoprinosiPrometna P JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = P.OsnovniDoprinosiStavkeID "
        "WHERE "
        "P.ZaglavljeID = Z.ID AND S.DoprinosIzPlace = 1), 0), 2)) AS Doprinosi, "
        "sum(round(coalesce(Z.PorezIznos, 0), 2) "
        "+ round(coalesce(Z.PrirezIznos, 0), 2)) AS PorezPrirez FROM PlacaZaglavlja Z LEFT JOIN "
        "PlacaObracunParametri O "
        "ON O.ID = Z.ObracunID LEFT JOIN Opcine Op ON Op.ID = Z.OpcinaID LEFT JOIN KadrovskaDjelatnici D ON "
        "D.ID = "
        "Z.DjelatnikID WHERE " +
        uvjet +
        " GROUP BY D.OIB, D.Prezime, D.Ime, Op.SifraOpcineREGOS, coalesce(Z.BrojcanaOznaka, '0') ORDER BY "
        "D.Prezime, D.Ime, D.OIB, Op.SifraOpcineREGOS");
    // Ordering by surname, name, OIB and municipality puts the designations of one recipient in
    // one municipality side by side, as BlokoviID1 needs. The designation is not part of the
    // order, so nothing may rely on its sequence.
    q.Open();
    std::vector<RedID1> r;
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    const auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
    // The values follow the field order of RedID1, five texts and then four amounts. Two swapped
    // neighbours of the same type would still compile.
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({t("Ime"), t("Prezime"), t("OIB"), t("SifraOpcine"), t("BrojcanaOznaka"), c("Bruto"),
                     c("Izdatak"), c("Doprinosi"), c("PorezPrirez")});
    return r;
}

// Prints a line per row and not per block, so a recipient with two designations takes two lines,
// and the municipality code appears uncut.
QString ObrazacID1::Html(const QString& modul, int godina, const PoslodavacIP& p,
                         const QString& identifikator, const std::vector<RedID1>& redovi, bool ukupno,
                         const QString& datum) {
    QString h = HtmlGlava(modul + QStringLiteral(" - OBRAZAC ID-1"));
    h += QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\"><tr><td width=\"85%\">&nbsp;</td><td "
             "class=\"okvirLTRB\" width=\"15%\" align=\"center\"><b>Obrazac ID-1</b></td></tr>\r\n<tr><td "
             "colspan=\"2\" align=\"center\"><b>IZVJEŠĆE O ISPLAĆENOM PRIMITKU, DOHOTKU, UPLAĆENOM "
             "DOPRINOSU, POREZU PO ODBITKU I PRIREZU U %1. GODINI</b></td></tr></table>\r\n")
             .arg(godina);
    h += QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB bojaSiva\" colspan=\"2\">I. "
             "PODACI O ISPLATITELJU</td><td class=\"okvirTRB bojaSiva\">IDENTIFIKATOR <sup>(1)</sup></td>"
             "</tr>\r\n<tr><td>1. Naziv:</td><td>%1</td><td rowspan=\"3\" "
             "align=\"center\">%2</td></tr>\r\n<tr>"
             "<td>2. OIB:</td><td>%3</td></tr>\r\n<tr><td>3. Adresa:</td><td>%4</td></tr></table>\r\n")
             .arg(HtmlID1(p.Naziv), HtmlID1(identifikator), HtmlID1(p.PorezniBroj),
                  HtmlID1(p.Adresa + " - " + p.Mjesto));
    h += QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\"><thead><tr><td colspan=\"21\">II. PODACI O DOHOTKU, "
        "UPLAĆENOM POREZU I PRIREZU</td><td colspan=\"2\" align=\"right\">[u valuti plaćanja]</td></tr>"
        "\r\n<tr><td>R.<br>br.</td><td>Ime i prezime<br>poreznog<br>obveznika</td><td>OIB</td><td>Oznaka"
        "<br>grada/<br>općine</td><td>Iznos<br>primitka</td><td>Iznos<br>izdatka</td><td>Uplaćeni<br>"
        "doprinosi<br>iz primitka</td>");
    for (const QString& r : RacuniID1())
        h += QStringLiteral("<td>%1</td>").arg(r);
    h += QStringLiteral(
        "<td>Ukupno</td><td>Isplaćeni<br>iznos<br>primitka</td></tr>\r\n<tr><td colspan=\"7\"></td><td "
        "colspan=\"15\">IZNOS UPLAĆENOG POREZA I PRIREZA NA RAČUN BROJČANE OZNAKE</td><td></td></tr>\r\n"
        "<tr>");
    // Four leading columns and 19 amounts make 23. The spans of the heading add up to the same
    // number: 21 + 2 in the first line, 7 + 15 + 1 in the third.
    for (int i = 1; i <= 23; ++i)
        h += QStringLiteral("<td class=\"fontNajmanji\" align=\"center\">%1</td>").arg(i);
    h += QStringLiteral("</tr></thead>\r\n");
    // The cells c and the sums zbroj share one index: 0 to 2 are receipt, expenses and
    // contributions, 3 to 16 the accounts, 17 the whole tax and 18 the amount paid.
    std::vector<Currency> zbroj(19);
    int n = 0;
    for (const RedID1& r : redovi) {
        // The number goes in first, the three texts then in a single arg call. Such a call fills
        // its markers in one pass, so a percent sign and digit inside a name are not taken for a
        // marker.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td>")
                 .arg(++n)
                 .arg(HtmlID1(r.Ime + " " + r.Prezime), HtmlID1(r.OIB), HtmlID1(r.SifraOpcine));
        std::vector<QString> c(19);
        const qsizetype k = RacuniID1().indexOf(r.BrojcanaOznaka.trimmed());
        const Currency v[] = {r.Bruto, r.Izdatak, r.Doprinosi};
        for (int i = 0; i < 3; ++i) {
            c[static_cast<size_t>(i)] = IznosIspisa(v[i]);
            zbroj[static_cast<size_t>(i)] += v[i];
        }
        // With an unlisted designation no account cell is filled, while cell 17 still shows the
        // tax. Account cells left empty print blank, not as zero.
        if (k >= 0) {
            c[static_cast<size_t>(3 + k)] = IznosIspisa(r.PorezPrirez);
            zbroj[static_cast<size_t>(3 + k)] += r.PorezPrirez;
        }
        c[17] = IznosIspisa(r.PorezPrirez);
        // A receipt of 1000.00 with contributions of 200.00 and tax of 120.00 gives 680.00; the
        // expenses in cell 1 do not lower it.
        c[18] = IznosIspisa(r.isplaceno());
        zbroj[17] += r.PorezPrirez;
        zbroj[18] += r.isplaceno();
        for (const QString& s : c)
            h += QStringLiteral("<td align=\"right\">%1</td>").arg(s);
        h += QStringLiteral("</tr>\r\n");
    }
    if (ukupno) {
        h += QStringLiteral("<tr><td></td><td colspan=\"3\"><b>U K U P N O :</b></td>");
        for (const Currency& z : zbroj)
            h += QStringLiteral("<td align=\"right\">%1</td>").arg(IznosIspisa(z));
        h += QStringLiteral("</tr>\r\n");
    }
    h += QStringLiteral(
             "</table>\r\n<table width=\"100%\"><tr><td "
             "align=\"center\">%1</td><td></td><td></td></tr><tr><td "
             "align=\"center\">(datum sastavljanja)</td><td align=\"center\">M.P.</td><td "
             "align=\"center\">(potpis ovlaštene osobe)</td></tr></table>\r\n<p class=\"fontNajmanji\">"
             "<sup>(1)</sup><br><b>1</b> - za oporezive primitke<br><b>2</b> - za neoporezive primitke od "
             "dividendi i udjela u dobiti iz ESOP programa (čl. 41. st.7. Pravilnika)<br><b>3</b> - za "
             "neoporezive primitke od dividendi i udjela iz dobiti koji su iskorišteni za uvećanje temeljnog "
             "kapitala društva (čl. 41. st. 11. Pravilnika)</p>\r\n</body>\r\n</html>\r\n")
             .arg(datum.isEmpty() ? QStringLiteral("&nbsp;") : HtmlID1(datum));
    return h;
}

// Tests the recipient's own data once per block and the designation once per row, so a wrong OIB
// gives one message even when the person has several rows in the block. The index i moves through
// redovi alongside the blocks and is not reset between them.
QString ObrazacID1::Provjere(const std::vector<RedID1>& redovi) {
    QString t;
    const std::vector<BlokID1> blokovi = BlokoviID1(redovi);
    size_t i = 0;
    for (const BlokID1& b : blokovi) {
        const RedID1& r = *b.prvi;
        const QString ime = shell::VelikaSlova(r.Ime.trimmed()),
                      prezime = shell::VelikaSlova(r.Prezime.trimmed());
        const QString naziv = prezime + " " + ime;
        if (r.OIB.trimmed().size() != 11)
            t += QStringLiteral("- Neispravan OIB primatelja [%1: %2]\r\n").arg(naziv, r.OIB.trimmed());
        // Lengths are taken from the trimmed upper-case text, the form Xml writes. 2 and 51
        // characters still pass, and an empty name gets its own message without also being
        // reported for its length.
        if (ime.isEmpty())
            t += QStringLiteral("- Nije upisano IME primatelja.\r\n");
        else if (ime.size() < 2 || ime.size() > 51)
            t += QStringLiteral("- Neispravna duljina IMENA primatelja (max. 51) [%1]\r\n").arg(ime);
        if (prezime.isEmpty())
            t += QStringLiteral("- Nije upisano PREZIME primatelja.\r\n");
        else if (prezime.size() < 2 || prezime.size() > 51)
            t += QStringLiteral("- Neispravna duljina PREZIMENA primatelja (max. 51) [%1]\r\n").arg(prezime);
        // The cut comes before the trim, so a code of two characters and a space leaves two
        // characters and is reported.
        const QString sifra = r.SifraOpcine.left(3).trimmed();
        if (sifra.size() != 3)
            t += QStringLiteral("- Neispravna OZNAKA GRADA/OPĆINE primatelja [%1: %2]\r\n").arg(naziv, sifra);
        // Finds the block's first row by its address, which works because prvi points into redovi
        // itself; a copied row would never match.
        for (; i < redovi.size() && &redovi[i] != b.prvi; ++i) {
        }
        // Walks the rows of the block by the same keys BlokoviID1 joins on, so the two conditions
        // have to change together. The 0 that stands for a missing designation has one character
        // and is reported here.
        for (; i < redovi.size() && redovi[i].OIB.trimmed() == r.OIB.trimmed() &&
               redovi[i].SifraOpcine.left(3).trimmed() == sifra;
             ++i)
            if (redovi[i].BrojcanaOznaka.trimmed().size() != 4)
                t += QStringLiteral("- Neispravna BROJČANA OZNAKA RAČUNA primatelja [%1: %2]\r\n")
                         .arg(naziv, redovi[i].BrojcanaOznaka.trimmed());
    }
    return t;
}

// Builds the file in memory from the blocks. It neither tests nor saves anything, so Provjere and
// ProvjeriIsplatitelja have to be called apart. The number in front of a name is its indentation,
// and an Otvori is closed by a Zatvori of the same depth and name.
tax::XmlRedovi ObrazacID1::Xml(const PoslodavacIP& p, int godina, const QString& identifikator, bool storno,
                               const std::vector<RedID1>& redovi) {
    const std::vector<BlokID1> blokovi = BlokoviID1(redovi);
    tax::XmlRedovi x;
    x.Otvori(0, QStringLiteral("Id1"),
             {{QStringLiteral("storno"), storno ? QStringLiteral("true") : QStringLiteral("false")},
              {QStringLiteral("xmlns"), ImenskiProstorID1()},
              {QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
    x.Element(2, QStringLiteral("Identifikator"), identifikator);
    x.Element(2, QStringLiteral("IsplataUGodini"), QString::number(godina));
    x.Otvori(2, QStringLiteral("Isplatitelj"), {{QStringLiteral("oib"), p.PorezniBroj.trimmed()}});
    x.Otvori(4, QStringLiteral("KontaktOsoba"));
    x.Element(6, QStringLiteral("Ime"), shell::VelikaSlova(p.Ime.trimmed()));
    x.Element(6, QStringLiteral("Prezime"), shell::VelikaSlova(p.Prezime.trimmed()));
    x.Otvori(6, QStringLiteral("Telefoni"));
    x.Element(8, QStringLiteral("Telefon"), TelefonIP(p.Telefon));
    x.Zatvori(6, QStringLiteral("Telefoni"));
    x.Element(6, QStringLiteral("Email"), p.Email.trimmed());
    x.Zatvori(4, QStringLiteral("KontaktOsoba"));
    x.Zatvori(2, QStringLiteral("Isplatitelj"));
    x.Otvori(2, QStringLiteral("Obveznici"));
    // Collects the sums of the blocks instead of going through redovi again, so the closing Ukupno
    // is what the Obveznik elements add up to. Its prvi stays null, which PorezPrirezID1 does not
    // read.
    BlokID1 sve{nullptr, {}, {}, {}, {}, {}};
    for (const BlokID1& b : blokovi) {
        x.Otvori(4, QStringLiteral("Obveznik"),
                 {{QStringLiteral("oib"), b.prvi->OIB.trimmed()},
                  {QStringLiteral("oznGrOp"), b.prvi->SifraOpcine.left(3).trimmed()}});
        x.Element(6, QStringLiteral("Ime"), shell::VelikaSlova(b.prvi->Ime.trimmed()));
        x.Element(6, QStringLiteral("Prezime"), shell::VelikaSlova(b.prvi->Prezime.trimmed()));
        x.Element(6, QStringLiteral("Primitak"), IznosXml(b.primitak));
        x.Element(6, QStringLiteral("Izdatak"), IznosXml(b.izdatak));
        x.Element(6, QStringLiteral("IzdatakDoprinosa"), IznosXml(b.doprinosi));
        PorezPrirezID1(x, 6, b);
        x.Element(6, QStringLiteral("IsplaceniPrimitak"), IznosXml(b.isplaceno));
        x.Zatvori(4, QStringLiteral("Obveznik"));
        sve.primitak += b.primitak;
        sve.izdatak += b.izdatak;
        sve.doprinosi += b.doprinosi;
        sve.ukupno += b.ukupno;
        sve.isplaceno += b.isplaceno;
        for (int i = 0; i < 14; ++i)
            sve.racuni[static_cast<size_t>(i)] += b.racuni[static_cast<size_t>(i)];
    }
    x.Zatvori(2, QStringLiteral("Obveznici"));
    x.Otvori(2, QStringLiteral("Ukupno"));
    x.Element(4, QStringLiteral("Primitak"), IznosXml(sve.primitak));
    x.Element(4, QStringLiteral("Izdatak"), IznosXml(sve.izdatak));
    x.Element(4, QStringLiteral("IzdatakDoprinosa"), IznosXml(sve.doprinosi));
    PorezPrirezID1(x, 4, sve);
    x.Element(4, QStringLiteral("IsplaceniPrimitak"), IznosXml(sve.isplaceno));
    x.Zatvori(2, QStringLiteral("Ukupno"));
    x.Zatvori(0, QStringLiteral("Id1"));
    return x;
}

} // namespace payroll::obrasci
