/*
 * Builds the HTML of a goods receipt print, with one or more copies joined in one string.
 * IspisiPrijemniList makes one IspisPrimke, whose otvori reads the header, the lines and their
 * extras and sets the flags that shape the layout; primjerak then writes one copy, section by
 * section, into h_. Each line adds its amounts to zbroj_ as it is printed, so the totals,
 * recapitulations and currency section must follow the lines. Three switches, P_, M_ and S_,
 * choose the purchase, margin and selling columns, and the headings, line rows and totals row have
 * to agree on them.
 */
#include "goods/nabava/IspisPrijemnogLista.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/LanacNabavneCijene.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"
#include "shell/dmMain.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

namespace goods::nabava {

namespace {

using rtl::Currency;

QString html(const QString& s) {
    return s.toHtmlEscaped();
}

// Escapes first and puts the breaks in afterwards; the other way round the break tags themselves
// would be escaped. Only CR LF pairs turn into breaks.
QString uBr(const QString& s) {
    return html(s).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

QString i2(Currency x) {
    return html(shell::FormatirajIznos(x, 2));
}

QString kol(Currency x) {
    return html(shell::FormatirajIznos2(x, 3));
}

// A null date gives empty text, so the cell around it is still written and the columns keep their
// places.
QString datum(const QVariant& d) {
    return d.isNull() ? QString() : d.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
}

// x goes in as ready markup, so callers escape it. It is added after arg has run, which keeps a
// percent sign in it, as in 25%, from being read as a placeholder.
QString cel(const QString& x, int span = 1) {
    return QStringLiteral("<td class=\"broj\"%1>")
               .arg(span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString()) +
           x + QStringLiteral("</td>");
}

// Same contract as cel, for the totals row: x is markup, and a span of 1 leaves the colspan
// attribute out.
QString sum(const QString& x, int span = 1) {
    return QStringLiteral("<td class=\"sum okvirT\"%1>")
               .arg(span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString()) +
           x + QStringLiteral("</td>");
}

// A percent with no decimals when it is whole, else with one when that shows it exactly (when
// allowed), else with two.
QString posto(long double p, bool jednaDecimala) {
    // Truncation leaves a whole number as it is: 25.0 equals 25 and prints without decimals, while
    // 12.5 is cut to 12 and goes on to the next test.
    if (p == static_cast<long long>(p))
        return shell::FormatirajIznos(p, 0) + "%";
    // 12.5 rounded to one and to four decimals is the same value, so one decimal shows it exactly;
    // 12.25 changes at one decimal and falls through to two. Comparing rounded values also hides
    // the tiny binary remainder of a rate such as 12.1.
    if (jednaDecimala && LanacNabavneCijene::ZaokruziNa(1, p) == LanacNabavneCijene::ZaokruziNa(4, p))
        return shell::FormatirajIznos(p, 1) + "%";
    return shell::FormatirajIznos(p, 2) + "%";
}

// Only the path is escaped here; id and stil must be ready for an attribute. The three values go
// through one arg call, so a percent sign in the path is not taken for a placeholder.
QString slika(const QString& id, const QString& put, const QString& stil) {
    return QStringLiteral("<td style=\"%1\" align=\"center\"><img id=\"%2\" src=\"%3\" alt=\"\"></td>")
        .arg(stil, id, html(put));
}

} // namespace

OkruzenjeIspisaNabave OkruzenjeIspisaIzSesije() {
    OkruzenjeIspisaNabave o;
    o.putanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
    // The right needs a main module, an open rights query with a row and the text 1 in
    // Faksimil_Ukljuci; anything less leaves it off. The order matters, because the later tests
    // reach through the pointer and the row that the earlier ones establish.
    o.faksimilUkljuci =
        shell::dmMain && shell::dmMain->qPrava.Active() && !shell::dmMain->qPrava.IsEmpty() &&
        shell::dmMain->qPrava.FieldByName("Faksimil_Ukljuci").AsString() == QLatin1String("1");
    return o;
}

namespace {

// The header of the print: the supplier, the unit, the kind's marks, the incoming invoice with its
// bases, tax and header costs (%1: the sum of the header's cost amounts).
QString upitZaglavljaIspisa(const QString& troskovi) {
    // The tables beside the header are joined loosely, so a document without a supplier, unit or
    // cost centre still prints with empty fields. Each addend of a sum has its own COALESCE, since
    // one null would make the whole sum null. The bank account is the partner's main one, the
    // first by number when several are marked.
    return QStringLiteral(
               "SELECT z.RadnaOrganizacijaID, z.Broj, z.Datum, z.Napomena, z.Opis, pp.Naziv1 AS Partner, "
               "concat_ws(' ', pp.Mjesto, pp.Adresa) AS Adresa, concat_ws(' ', pp.KontaktOsoba, pp.Telefon) "
               "AS "
               "OsobaTelefon, pp.EMail AS PPEmail, pp.MIBPG AS PPMIBPG, pp.PorezniBroj AS OIB, (SELECT "
               "r.Broj "
               "FROM "
               "Racuni r WHERE r.PoslovniPartnerID = pp.ID AND ISNULL(r.Glavni, 0) = 1 ORDER BY r.Broj LIMIT "
               "1) "
               "AS "
               "PPIBAN, COALESCE(pp.NijeUSustavuPDVa, 0) AS IzvanPDVa, pj.Oznaka AS JedinicaOznaka, pj.Naziv "
               "AS "
               "Jedinica, COALESCE(pj.PorezNaPotrosnju, 0) AS PNP, "
               "COALESCE(ro.NabavaIspisPrijemnogListaUTriReda, 0) AS IspisUTriReda, "
               "COALESCE(ro.NabavaNeIspisujPojedinacneIznoseNaPrijemnomListu, 0) AS "
               "NeIspisujPojedinacneIznose, "
               "ro.Faksimil_SlikaPecata, dj.Faksimil_SlikaPotpisa, COALESCE(z.Faksimil_Ispisi, 0) AS "
               "Faksimil_Ispisi, COALESCE(d.IspisRobaOznaka, 0) AS IspisRobaOznaka, "
               "COALESCE(d.IspisRobaBarCode, 0) "
               "AS IspisRobaBarCode, COALESCE(d.IspisRobaKataloskaOznaka, 0) AS IspisRobaKataloskaOznaka, "
               "COALESCE(d.UnoseSeKomadi, 0) AS UnoseSeKomadi, COALESCE(d.IspisValutaKonverzija, 0) AS "
               "IspisValutaKonverzija, mt.Naziv AS MjestoTroska, "
               "z.URBroj, z.URDatum, COALESCE(z.URUkupniIznos, 0) AS URUkupniIznos, "
               "COALESCE(z.URNeoporezivo, "
               "0) AS "
               "URNeoporezivo, COALESCE(z.UROsnovica0, 0) + COALESCE(z.UROsnovica22, 0) + "
               "COALESCE(z.UROsnovica23, 0) "
               "+ COALESCE(z.UROsnovica10, 0) AS UROsnovica, COALESCE(z.URPretporez22MSO, 0) + "
               "COALESCE(z.URPretporez22NMSO, 0) + COALESCE(z.URPretporez10MSO, 0) + "
               "COALESCE(z.URPretporez10NMSO, 0) "
               "+ COALESCE(z.URPretporez23MSO, 0) + COALESCE(z.URPretporez23NMSO, 0) AS URPretporez, (%1) AS "
               "ZavisniTroskoviZaglavljeIznos, COALESCE(z.TUslugeIznos, 0) AS TroskoviNaRacunu, "
               "z.UlazniDokumentBroj, z.UlazniDokumentDatum, u.Naziv AS UlazniDokumentNaziv "
               "FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
               "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
               "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
               "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.Faksimil_DjelatnikID "
               "LEFT JOIN MjestaTroska mt ON mt.ID = z.MjestoTroskaID "
               "LEFT JOIN FakturiranjeUlazniDokumenti u ON u.ID = z.UlazniDokumentID WHERE z.ID = :id")
        .arg(troskovi);
}

// The lines with their goods (%1, %2: the sum of a line's cost prices and amounts).
QString upitStavkiIspisa(const QString& cijene, const QString& iznosi) {
    // Some amounts are worked out here at four decimals: 3 pieces at 1.3333 give an UlazniIznos of
    // 3.9999, and a net 200 at 25 percent gives a ProdajniPDVIznos of 50. The goods are joined
    // strictly, so a line whose RobaID matches no goods is not read. The names given with AS are
    // the keys by which stavka and kZbrojeniIspisa fetch the values.
    return QStringLiteral(
               "SELECT s.ID AS StavkaID, s.RobaNaziv, s.Opis AS OpisStavke, s.Napomena AS NapomenaStavke, "
               "s.DatumUsluge, r.Naziv2 AS NazivRobe2, r.InicijalnaPozicija AS Pozicija, r.Oznaka AS "
               "OznakaRobe, "
               "r.BarCode, r.KataloskaOznaka, COALESCE(r.Masa, 0) AS Masa, jm.Oznaka AS JedinicaMjere, "
               "jm2.Oznaka AS MedjuodnosJedinicaMjere, COALESCE(s.UlaznaKolicina, 0) AS UlaznaKolicina, "
               "COALESCE(s.UlaznaCijena, 0) AS UlaznaCijena, round(COALESCE(s.UlaznaKolicina, 0) * "
               "COALESCE(s.UlaznaCijena, 0), 4) AS UlazniIznos, COALESCE(s.UlazniRabatPosto, 0) AS "
               "UlazniRabatPosto, "
               "COALESCE(s.UlazniRabatCijena, 0) AS UlazniRabatCijena, COALESCE(s.UlazniRabatIznos, 0) AS "
               "UlazniRabatIznos, (%1) AS ZavisniTroskoviStavkaCijena, (%2) AS ZavisniTroskoviStavkaIznos, "
               "COALESCE(s.UlaznaNabavnaCijena, 0) AS UlaznaNabavnaCijena, "
               "COALESCE(s.UlaznaNabavnaCijenaIznos, "
               "0) AS "
               "UlaznaNabavnaCijenaIznos, COALESCE(s.RUCPosto, 0) AS MarzaPosto, COALESCE(s.RUCCijena, 0) AS "
               "MarzaCijena, COALESCE(s.RUCIznos, 0) AS MarzaIznos, COALESCE(s.RUCIznos, 0) AS RUCIznos, "
               "COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS PDVPosto, COALESCE(s.ProdajnaCijenaBezPDVa, "
               "0) "
               "AS "
               "ProdajnaCijenaBezPDVa, COALESCE(s.ProdajniIznosBezPDVa, 0) AS ProdajniIznosBezPDVa, "
               "COALESCE(s.ProdajnaCijenaSPDVom, 0) AS ProdajnaCijenaSPDVom, COALESCE(s.ProdajniIznosSPDVom, "
               "0) "
               "AS "
               "ProdajniIznosSPDVom, round(COALESCE(s.ProdajnaCijenaBezPDVa, 0) / 100 * "
               "COALESCE(s.PorezNaDodanuVrijednostPosto, 0), 4) AS ProdajnaPDVCijena, "
               "round(COALESCE(s.ProdajniIznosBezPDVa, 0) / 100 * COALESCE(s.PorezNaDodanuVrijednostPosto, "
               "0), "
               "4) AS "
               "ProdajniPDVIznos, round(COALESCE(s.ProdajniIznosBezPDVa, 0) / 100 * "
               "COALESCE(s.PorezNaPotrosnjuPosto, "
               "0), 4) AS PorezNaPotrosnjuIznos, COALESCE(s.UlazniPDVIznos, 0) AS UlazniPDVIznos, "
               "COALESCE(s.UlazniIznosSPDVom, 0) AS UlazniIznosSPDVom, COALESCE(s.PovratnaNaknadaCijena, 0) "
               "AS "
               "PovratnaNaknadaCijena, COALESCE(s.PovratnaNaknadaIznos, 0) AS PovratnaNaknadaIznos, "
               "COALESCE(s.UlazKomada, 0) AS UlazKomada, s.LOTBroj, COALESCE(s.IzlaznaKolicina, 0) AS "
               "IzlaznaKolicina, "
               "COALESCE(s.IzlaznaKolicinaZita, 0) AS IzlaznaKolicinaZita, COALESCE(s.UlazniKaloPostotak, 0) "
               "AS "
               "UlazniKaloPostotak, COALESCE(s.UlaznaVlagaZitaPosto, 0) AS UlaznaVlagaZitaPosto "
               "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
               "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
               "LEFT JOIN FakturiranjeJediniceMjere jm2 ON jm2.ID = r.MedjuodnosJedinicaMjereID "
               "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj")
        .arg(cijene, iznosi);
}

// One printed document: its header and lines read once, each copy written section by section.
class IspisPrimke {
public:
    // The margin needs the selling columns: marza without prodajne leaves M_ false, so code under
    // M_ may count on S_. samoProdajne_ reads S_ and P_, and members are set in the order of their
    // declaration, so it has to stay declared after them.
    IspisPrimke(ado::TADOConnection& conn, const QString& zaglavljeID, const VarijantaIspisa& v,
                const OkruzenjeIspisaNabave& o)
        : conn_(conn), id_(zaglavljeID), o_(o), P_(v.nabavne), M_(v.marza && v.prodajne), S_(v.prodajne),
          samoProdajne_(S_ && !P_) {}
    // False for a missing header; the partner's e-mail address (empty without lines) into email.
    bool otvori(QString* email);
    // May be called repeatedly, but only after otvori has returned true, as it relies on the open
    // queries and the flags set there.
    QString primjerak(const QString& naziv, int primjerak);

private:
    // Except for dodaciStavki, which fills dodaci_, these append their piece to h_, so the order
    // of the calls is the order on paper.
    void dodaciStavki();
    void zaglavlje(const QString& naziv);
    void naslovi();
    void stavka(int n);
    void ukupno();
    void rekapitulacija();
    void rekapitulacijaPoreza();
    void drugaValuta();
    void potpisi(int primjerak);
    // Short readers of the header row: c gives an amount, t text already escaped for HTML, b a
    // flag that holds only for the value 1, and ima tells whether the raw text is non-empty.
    Currency c(const char* n) const { return z_.FieldByName(QLatin1String(n)).AsCurrency(); }
    QString t(const char* n) const { return html(z_.FieldByName(QLatin1String(n)).AsString()); }
    bool b(const char* n) const { return z_.FieldByName(QLatin1String(n)).AsInteger() == 1; }
    bool ima(const char* n) const { return !z_.FieldByName(QLatin1String(n)).AsString().isEmpty(); }

    // Kept as a reference, so the connection must outlive the object.
    ado::TADOConnection& conn_;
    const QString id_;
    const OkruzenjeIspisaNabave o_;
    const bool P_, M_, S_, samoProdajne_;
    // Both queries stay open between copies: z_ rests on its single row, and s_ is walked again
    // from the start for each copy.
    ado::TADOQuery z_{nullptr, QStringLiteral("qIspisZaglavlja")};
    ado::TADOQuery s_{nullptr, QStringLiteral("qIspisStavki")};
    // The serial numbers and attributes of the lines, by line.
    QMap<QString, QString> dodaci_;
    QDateTime dan_;
    // Set once in otvori and the same for all copies.
    bool uPDVu_ = false, pnp_ = false, triReda_ = false, bezPojedinacnih_ = false;
    bool oznaka_ = false, barKod_ = false, katalog_ = false, komadi_ = false, iznosiURA_ = false;
    QString kratica_;
    // The span of a line's text, return-fee and LOT cells after the name column.
    int raspon_ = 0;
    // Keyed by the column names of the lines' query, with ZitoIzlazna and ZitoUlazna added for
    // grain. A key never written reads as zero through value, so a document without lines still
    // gets a totals row.
    QMap<QString, Currency> zbroj_;
    QString h_;
};

// The line amounts summed into the totals.
const char* const kZbrojeniIspisa[] = {"UlaznaKolicina",
                                       "UlazniIznos",
                                       "UlazniRabatIznos",
                                       "ZavisniTroskoviStavkaIznos",
                                       "UlaznaNabavnaCijenaIznos",
                                       "MarzaIznos",
                                       "ProdajniIznosBezPDVa",
                                       "ProdajniPDVIznos",
                                       "ProdajniIznosSPDVom",
                                       "RUCIznos",
                                       "UlazniPDVIznos",
                                       "UlazniIznosSPDVom",
                                       "PovratnaNaknadaIznos",
                                       "PorezNaPotrosnjuIznos",
                                       "Masa"};

bool IspisPrimke::otvori(QString* email) {
    QStringList troskoviZaglavlja, troskoviStavke, cijeneTroskova;
    // Builds three sums over the kinds of cost. For a prefix X the parts read COALESCE(z.XIznos,
    // 0), COALESCE(s.XIznos, 0) and COALESCE(s.XCijena, 0), so each prefix needs an Iznos and a
    // Cijena column on the lines and an Iznos column on the header.
    for (int k = 0; k < kBrojTroskova; ++k) {
        const QString t = PrefiksTroska(static_cast<Trosak>(k));
        troskoviZaglavlja << QStringLiteral("COALESCE(z.%1Iznos, 0)").arg(t);
        troskoviStavke << QStringLiteral("COALESCE(s.%1Iznos, 0)").arg(t);
        cijeneTroskova << QStringLiteral("COALESCE(s.%1Cijena, 0)").arg(t);
    }
    z_.SetConnection(&conn_);
    z_.SQL.SetText(upitZaglavljaIspisa(troskoviZaglavlja.join(QStringLiteral(" + "))));
    z_.Parameters.ParamByName("id").SetValue(documents::GuidParametar(id_), ado::ftGuid);
    z_.Open();
    // Leaves before email is touched, so on a missing header the caller's string keeps what it
    // held.
    if (z_.IsEmpty())
        return false;
    dan_ = z_.FieldByName("Datum").AsDateTime();
    // Asked for the document's date and not for the day of printing, so an older document follows
    // the VAT status of its own day.
    uPDVu_ = funkcije::USustavuPDVaNaDan(conn_, z_.FieldByName("RadnaOrganizacijaID").AsString(), dan_);
    pnp_ = b("PNP");
    triReda_ = b("IspisUTriReda");
    bezPojedinacnih_ = b("NeIspisujPojedinacneIznose");
    oznaka_ = b("IspisRobaOznaka");
    barKod_ = b("IspisRobaBarCode");
    katalog_ = b("IspisRobaKataloskaOznaka");
    komadi_ = b("UnoseSeKomadi");
    // A total or a base is enough to show the invoice's amounts; with both at zero their cells are
    // left out.
    iznosiURA_ = c("URUkupniIznos") != Currency() || c("UROsnovica") != Currency();
    kratica_ = html(funkcije::KraticaDomaceValute(conn_, dan_));
    // Column counts of the wide layout less the name column. The quantity is followed by 5
    // purchase, 2 margin and 4 selling columns, so all together give 1 + 5 + 2 + 4 = 12, and
    // purchase alone gives 1 + 5 = 6. Zero stands for neither purchase nor selling columns. A
    // column added to the table changes these numbers too.
    raspon_ = P_ && S_ ? (M_ ? 12 : 10) : P_ ? 6 : S_ ? (M_ ? 7 : 5) : 0;
    s_.SetConnection(&conn_);
    // The prices must go first and the amounts second, matching %1 and %2; exchanged, the query
    // would still run and print amounts in the price column.
    s_.SQL.SetText(upitStavkiIspisa(cijeneTroskova.join(QStringLiteral(" + ")),
                                    troskoviStavke.join(QStringLiteral(" + "))));
    s_.Parameters.ParamByName("id").SetValue(documents::GuidParametar(id_), ado::ftGuid);
    s_.Open();
    // email may be null when the caller has no use for the address.
    if (email)
        *email = s_.IsEmpty() ? QString() : z_.FieldByName("PPEmail").AsString();
    dodaciStavki();
    return true;
}

// Collects the extras of all lines in two queries and files them under the line's ID, ready for
// stavka to append as escaped markup. Serial numbers are read first and so stand above the
// attributes. Entries are only added to, so a second call would double them.
void IspisPrimke::dodaciStavki() {
    ado::TADOQuery sb(nullptr, QStringLiteral("qSerijskiBrojevi"));
    sb.SetConnection(&conn_);
    // Entries without a serial number are left out, so no empty SN is printed.
    sb.SQL.SetText(QStringLiteral(
        "SELECT b.StavkaID, b.SerijskiBroj, COALESCE(b.Kolicina, 0) AS Kolicina FROM "
        "FakturiranjeStavkeSerijskiBrojevi b JOIN FakturiranjeStavke f ON f.ID = b.StavkaID WHERE "
        "f.ZaglavljeID = :id AND COALESCE(b.SerijskiBroj, '') <> '' ORDER BY b.StavkaID, "
        "b.SerijskiBroj"));
    sb.Parameters.ParamByName("id").SetValue(documents::GuidParametar(id_), ado::ftGuid);
    sb.Open();
    for (sb.First(); !sb.Eof(); sb.Next())
        dodaci_[sb.FieldByName("StavkaID").AsString()] +=
            "<br>- SN: " + html(sb.FieldByName("SerijskiBroj").AsString()) +
            ", Kol: " + kol(sb.FieldByName("Kolicina").AsCurrency());
    ado::TADOQuery at(nullptr, QStringLiteral("qAtributi"));
    at.SetConnection(&conn_);
    // The attribute and its value are joined loosely, so an entry prints even when one of them is
    // not found.
    at.SQL.SetText(QStringLiteral(
        "SELECT s.StavkaID, a.Naziv, v.Vrijednost, COALESCE(s.Kolicina, 0) AS Kolicina, s.Opis FROM "
        "FakturiranjeStavkeAtributi s JOIN FakturiranjeStavke f ON f.ID = s.StavkaID LEFT JOIN "
        "FakturiranjeAtributiStavke v ON v.ID = s.AtributStavkaID LEFT JOIN FakturiranjeAtributi a ON "
        "a.ID = "
        "s.AtributID WHERE f.ZaglavljeID = :id ORDER BY s.StavkaID, a.Naziv, v.Vrijednost"));
    at.Parameters.ParamByName("id").SetValue(documents::GuidParametar(id_), ado::ftGuid);
    at.Open();
    for (at.First(); !at.Eof(); at.Next()) {
        // The subscript creates an empty entry for a line seen for the first time, so a line
        // without serial numbers needs no separate case.
        QString& d = dodaci_[at.FieldByName("StavkaID").AsString()];
        d += "<br>- " + html(at.FieldByName("Naziv").AsString()) + ": " +
             html(at.FieldByName("Vrijednost").AsString()) +
             ", Kol: " + kol(at.FieldByName("Kolicina").AsCurrency());
        if (!at.FieldByName("Opis").AsString().isEmpty())
            d += "<br>&nbsp;&nbsp;" + html(at.FieldByName("Opis").AsString());
    }
}

// Starts each copy from nothing. Without clearing zbroj_ a total of 100 would show as 200 on the
// second copy, and without clearing h_ the second copy would contain the first, which the caller
// has already joined.
QString IspisPrimke::primjerak(const QString& naziv, int primjerak) {
    h_.clear();
    zbroj_.clear();
    zaglavlje(naziv);
    naslovi();
    int n = 0;
    // The copy before left the query at its end, so First must rewind it. n numbers the printed
    // lines from 1, whatever RedniBroj they carry.
    for (s_.First(); !s_.Eof(); s_.Next())
        stavka(++n);
    ukupno();
    // The recapitulation sets purchase, margin and selling totals side by side, so it appears only
    // when all three groups of columns are printed; the tax table further needs an entity in the
    // VAT system on the document's date.
    if (P_ && M_ && S_) {
        rekapitulacija();
        if (uPDVu_)
            rekapitulacijaPoreza();
    }
    drugaValuta();
    potpisi(primjerak);
    return h_;
}

// The header block: unit, supplier, incoming invoice, header costs, accompanying document, cost
// centre and the description.
void IspisPrimke::zaglavlje(const QString& naziv) {
    h_ += QStringLiteral("<h2>") + html(naziv) + QStringLiteral(" br. ") + t("Broj") +
          QStringLiteral("</h2>\n<table width=\"100%\" border=\"0\" cellspacing=\"0\">\n");
    h_ += QStringLiteral("<tr><td><b>PJ:</b></td><td>") + t("JedinicaOznaka") + " " + t("Jedinica") + "</td>";
    // The supplier's cell covers this row and the next two, which is why the date and currency
    // rows below put only one empty cell, under the label, before the invoice's cells.
    if (!samoProdajne_) {
        h_ += QStringLiteral("<td><b>Dobavljač:</b></td><td rowspan=\"3\">") + t("Partner");
        if (ima("Adresa"))
            h_ += "<br>" + t("Adresa");
        if (ima("OsobaTelefon"))
            h_ += "<br>" + t("OsobaTelefon");
        // Either number opens the line, so a partner with only a MIBPG still gets the break before
        // it.
        if (ima("OIB") || ima("PPMIBPG")) {
            h_ += "<br>";
            if (ima("OIB"))
                h_ += QStringLiteral("OIB: ") + t("OIB");
            if (ima("PPMIBPG"))
                h_ += QStringLiteral(" MIBPG:") + t("PPMIBPG");
        }
        if (ima("PPIBAN"))
            h_ += QStringLiteral("<br>IBAN: ") + t("PPIBAN");
        h_ += "</td>";
        if (ima("URBroj"))
            h_ += QStringLiteral("<td><b>URA broj:</b></td><td>") + t("URBroj") + "</td>";
    } else {
        h_ += "<td></td><td></td>";
    }
    h_ += "</tr>\n<tr><td><b>Datum:</b></td><td>" + html(datum(dan_)) + "</td>";
    if (!samoProdajne_ && iznosiURA_)
        h_ += QStringLiteral("<td></td><td><b>Datum/Iznos:</b></td><td>") +
              html(datum(z_.FieldByName("URDatum").Value())) + " " + i2(c("URUkupniIznos")) + "</td>";
    h_ += QStringLiteral("</tr>\n<tr><td><b>Valuta:</b></td><td>") +
          html(funkcije::OznakaDomaceValute(conn_, dan_)) + "</td>";
    if (!samoProdajne_ && iznosiURA_)
        h_ += QStringLiteral("<td></td><td><b>Osnovica/Neoporezivo:</b></td><td>") + i2(c("UROsnovica")) +
              " / " + i2(c("URNeoporezivo")) + "</td>";
    h_ += QStringLiteral("</tr>\n<tr><td><b>Broj:</b></td><td>") + t("Broj") + "</td>";
    // The supplier's cell has ended by this row, so a document without header costs needs two
    // empty cells to keep the invoice's tax in the last two columns.
    if (!samoProdajne_) {
        if (c("ZavisniTroskoviZaglavljeIznos") != Currency())
            h_ += QStringLiteral("<td><b>Zav.trošak:</b></td><td>") + i2(c("ZavisniTroskoviZaglavljeIznos")) +
                  "</td>";
        else
            h_ += "<td></td><td></td>";
        if (iznosiURA_)
            h_ += QStringLiteral("<td><b>Porez na URA:</b></td><td>") + i2(c("URPretporez")) + "</td>";
    }
    h_ += "</tr>\n";
    // Shown in the selling-only variant too, as the test is on the number alone. The two empty
    // cells move the date under the supplier's columns.
    if (ima("UlazniDokumentBroj"))
        h_ += QStringLiteral("<tr><td></td><td></td><td><b>Datum dok:</b></td><td>") +
              html(datum(z_.FieldByName("UlazniDokumentDatum").Value())) + "</td><td><b>" +
              t("UlazniDokumentNaziv") + ": </b></td><td>" + t("UlazniDokumentBroj") + "</td></tr>\n";
    if (ima("MjestoTroska"))
        h_ += QStringLiteral("<tr><td><b>Mjesto troška:</b></td><td>") + t("MjestoTroska") + "</td></tr>\n";
    h_ += "</table>\n<div><br><br></div>\n";
    if (ima("Opis"))
        h_ += QStringLiteral(
                  "<div style=\"text-align: justify; border: 1px solid black; padding: 3mm\"><b>Opis: ") +
              uBr(z_.FieldByName("Opis").AsString()) + "</b></div><div>&nbsp;</div>\n";
}

// The two heading rows of the lines' table.
void IspisPrimke::naslovi() {
    // The labels follow the order in which stavka prints the codes in its amount row, and the same
    // three flags decide on both.
    QString natpisSifre;
    if (oznaka_)
        natpisSifre += QStringLiteral("Oznaka ");
    if (barKod_)
        natpisSifre += QStringLiteral("- Bar kod ");
    if (katalog_)
        natpisSifre += QStringLiteral("- Kat.oznaka");
    h_ += QStringLiteral("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">\n<tr><th>Naziv "
                         "robe</th><th>Količina</th>");
    // In the three-row layout the discount, margin and VAT take one column each, with the percent
    // above and the amount below; otherwise each spans two. The choices made on triReda_ here have
    // their counterparts in stavka and ukupno, and a cell added in one place alone shifts the
    // columns of the rest.
    if (P_)
        h_ +=
            QStringLiteral("<th>Ulaz.cijena</th>") +
            (triReda_ ? QStringLiteral("<th>Rabat %</th>") : QStringLiteral("<th colspan=\"2\">Rabat</th>")) +
            QStringLiteral("<th>Zav.</th><th>Nab.cijena</th>");
    if (M_)
        h_ += triReda_ ? QStringLiteral("<th>Marža %</th>") : QStringLiteral("<th colspan=\"2\">Marža</th>");
    if (S_)
        h_ += QStringLiteral("<th>Bez PDV-a</th>") +
              (triReda_ ? QStringLiteral("<th>PDV %</th>") : QStringLiteral("<th colspan=\"2\">PDV</th>")) +
              QStringLiteral("<th>Cijena</th>");
    h_ += QStringLiteral("</tr>\n<tr><th>") + html(natpisSifre) + QStringLiteral("</th><th>Mjera</th>");
    // Second-row headings of a percent and amount pair: the three-row layout names only the
    // amount, since its percent heading is already in the first row.
    const QString dvaIznosa =
        triReda_ ? QStringLiteral("<th>Iznos</th>") : QStringLiteral("<th>%</th><th>Iznos</th>");
    if (P_)
        h_ += QStringLiteral("<th>Iznos</th>") + dvaIznosa + QStringLiteral("<th>troš</th><th>Iznos</th>");
    if (M_)
        h_ += dvaIznosa;
    if (S_)
        h_ += QStringLiteral("<th>Iznos</th>") + dvaIznosa + QStringLiteral("<th>Iznos</th>");
    h_ += "</tr>\n";
}

// The rows of one line: prices, the three-row layout's second row, pieces, amounts, texts, the
// return fee and the LOT; its amounts into the totals.
void IspisPrimke::stavka(int n) {
    // Both readers take the current row of s_, so primjerak must have placed the query on the line
    // before the call.
    auto f = [this](const char* ime) { return s_.FieldByName(QLatin1String(ime)).AsCurrency(); };
    auto tx = [this](const char* ime) { return s_.FieldByName(QLatin1String(ime)).AsString(); };
    // One colour for all rows of a line, so that they read as a block: odd lines get #FAFAFA, even
    // ones #F0F0F0.
    const QString red =
        "<tr style=\"background-color: " + (n % 2 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0")) +
        "\">";
    // A zero mass gives empty text, which the amount row treats as nothing to print.
    const QString masa = f("Masa") != Currency() ? html(shell::FormatirajIznos2(f("Masa"), 3)) + " " +
                                                       html(tx("MedjuodnosJedinicaMjere"))
                                                 : QString();
    // The price row.
    QString naziv = html(tx("RobaNaziv"));
    if (!tx("NazivRobe2").isEmpty())
        naziv += "<br>" + html(tx("NazivRobe2"));
    // A non-zero IzlaznaKolicinaZita marks the line as grain; the same test at the end of the
    // method decides whether it enters the grain totals.
    if (f("IzlaznaKolicinaZita") != Currency())
        naziv += "<br>- Količina iz vagarinke: " + i2(f("IzlaznaKolicina")) +
                 "<br>- Ulazni kalo %: " + i2(f("UlazniKaloPostotak")) + " % " +
                 "<br>- Ulazna količina: " + i2(f("UlaznaKolicina")) +
                 "<br>- Ulazna vlaga: " + i2(f("UlaznaVlagaZitaPosto")) + " % ";
    // Already escaped when it was collected, so it does not go through html again; a line without
    // extras yields empty text.
    naziv += dodaci_.value(tx("StavkaID"));
    h_ += red + "<td>" + naziv + "</td>" + cel(kol(f("UlaznaKolicina")));
    if (P_) {
        h_ += cel(html(shell::FormatirajIznos(f("UlaznaCijena"), 4))) +
              cel(html(posto(s_.FieldByName("UlazniRabatPosto").AsFloat(), true)));
        // The wide layout shows the unit discount beside its percent; in the three-row layout it
        // belongs to the second row.
        if (!triReda_)
            h_ += cel(i2(f("UlazniRabatCijena")));
        h_ += cel(i2(f("ZavisniTroskoviStavkaCijena"))) + cel(i2(f("UlaznaNabavnaCijena")));
    }
    if (M_) {
        // No single decimal for the margin: 12.5 prints with two decimals here, but with one in
        // the discount's cell.
        h_ += cel(html(posto(s_.FieldByName("MarzaPosto").AsFloat(), false)));
        if (!triReda_)
            h_ += cel(i2(f("MarzaCijena")));
    }
    if (S_) {
        h_ += cel(i2(f("ProdajnaCijenaBezPDVa"))) +
              cel(html(shell::FormatirajIznos(static_cast<long double>(s_.FieldByName("PDVPosto").AsFloat()),
                                              0)) +
                  "%");
        if (!triReda_)
            h_ += cel(i2(f("ProdajnaPDVCijena")));
        h_ += cel(i2(f("ProdajnaCijenaSPDVom")));
    }
    h_ += "</tr>\n";
    // The second row of the three-row layout: the number, position and mass, the per-unit amounts.
    const bool drugiRed = triReda_ && !bezPojedinacnih_;
    // Both the layout and the entity's setting have to allow this row; when it is not printed, the
    // amount row takes over the mass.
    if (drugiRed) {
        h_ += red + "<td>" + QString::number(n) + ". &nbsp;";
        if (!tx("Pozicija").isEmpty())
            h_ += "Pozicija: " + html(tx("Pozicija")) + " ";
        h_ += masa + "</td>";
        // The wide cell covers the quantity, price and discount columns, so it ends where the
        // discount does, and two blanks pass the costs and the purchase price. Without purchase
        // columns one blank passes the quantity before the margin, or two pass the quantity and
        // the net price before the VAT.
        if (P_)
            h_ += cel(i2(f("UlazniRabatCijena")), 3) + "<td></td><td></td>";
        else
            h_ += QStringLiteral("<td></td>").repeated(M_ ? 1 : S_ ? 2 : 1);
        // M_ implies S_, so the blank after the margin has the net price column above it.
        if (M_)
            h_ += cel(i2(f("MarzaCijena"))) + "<td></td>";
        if (S_)
            h_ += cel(i2(f("ProdajnaPDVCijena"))) + "<td></td>";
        h_ += "</tr>\n";
    }
    // The pieces of the line.
    if (komadi_ && f("UlazKomada") != Currency())
        h_ += red + "<td>Komada: " + html(shell::FormatirajIznos2(f("UlazKomada"), 0)) +
              " - Težina po komadu: " +
              html(shell::FormatirajIznos2(LanacNabavneCijene::Broj(f("UlaznaKolicina")) /
                                               LanacNabavneCijene::Broj(f("UlazKomada")),
                                           3)) +
              " " + html(tx("JedinicaMjere")) + "</td><td colspan=\"12\"></td></tr>\n";
    // The amount row.
    h_ += red + "<td>" + (triReda_ ? QStringLiteral("&nbsp;") : QString::number(n) + ". &nbsp;");
    if (oznaka_)
        h_ += "<b>Š" + html(tx("OznakaRobe")) + "</b>&nbsp;";
    if (barKod_)
        h_ += html(tx("BarCode")) + "&nbsp;";
    if (katalog_)
        h_ += html(tx("KataloskaOznaka")) + "&nbsp;";
    // Only when the second row has not already shown the mass, so that it prints once for the
    // line.
    if (!drugiRed && !masa.isEmpty())
        h_ += masa + "&nbsp;";
    h_ += "</td><td>" + html(tx("JedinicaMjere")) + "</td>";
    // In the wide layout the percent column has nothing to show in this row, so a blank keeps the
    // discount under its amount heading; the margin and VAT below do the same.
    if (P_) {
        h_ += cel(i2(f("UlazniIznos")));
        if (!triReda_)
            h_ += "<td></td>";
        h_ += cel(i2(f("UlazniRabatIznos"))) + cel(i2(f("ZavisniTroskoviStavkaIznos"))) +
              cel(i2(f("UlaznaNabavnaCijenaIznos")));
    }
    if (M_) {
        if (!triReda_)
            h_ += "<td></td>";
        h_ += cel(i2(f("MarzaIznos")));
    }
    if (S_) {
        h_ += cel(i2(f("ProdajniIznosBezPDVa")));
        if (!triReda_)
            h_ += "<td></td>";
        h_ += cel(i2(f("ProdajniPDVIznos"))) + cel(i2(f("ProdajniIznosSPDVom")));
    }
    h_ += "</tr>\n";
    // A colspan must be greater than zero, hence the plain cell when neither purchase nor selling
    // columns are printed.
    const QString rasponCelije =
        raspon_ > 0 ? QStringLiteral("<td colspan=\"%1\">").arg(raspon_) : QStringLiteral("<td>");
    // The line's texts, its return fee and its LOT.
    if (!tx("OpisStavke").isEmpty() || !tx("NapomenaStavke").isEmpty() ||
        !s_.FieldByName("DatumUsluge").IsNull()) {
        h_ += red + "<td></td>" + rasponCelije;
        if (!tx("OpisStavke").isEmpty())
            h_ += uBr(tx("OpisStavke")) + "<br>";
        if (!tx("NapomenaStavke").isEmpty())
            h_ += uBr(tx("NapomenaStavke")) + "<br>";
        if (!s_.FieldByName("DatumUsluge").IsNull())
            h_ += "Datum: " + html(datum(s_.FieldByName("DatumUsluge").Value()));
        h_ += "</td></tr>\n";
    }
    // Either a unit fee or an amount above zero brings the sentence; zero or negative values do
    // not.
    if (f("PovratnaNaknadaCijena") > Currency() || f("PovratnaNaknadaIznos") > Currency())
        h_ += red + "<td></td>" + rasponCelije + "U cijeni je uključena povratna naknada " +
              i2(f("PovratnaNaknadaCijena")) + " " + kratica_ + ", iznos " + i2(f("PovratnaNaknadaIznos")) +
              " " + kratica_ + ".</td></tr>\n";
    if (!tx("LOTBroj").isEmpty())
        h_ += red + QStringLiteral("<td align=\"left\" colspan=\"%1\">").arg(raspon_ > 0 ? raspon_ : 2) +
              "Serija: " + html(tx("LOTBroj")) + "</td></tr>\n";
    // Adds the values as read, not as printed: two lines of 1.0040 each show 1.00, while their
    // total of 2.0080 shows 2.01. Each name in kZbrojeniIspisa must be a column of the lines'
    // query.
    for (const char* k : kZbrojeniIspisa)
        zbroj_[QLatin1String(k)] += f(k);
    // Kept apart from the general quantity total, so a document that mixes grain with other goods
    // gives these figures for the grain lines alone.
    if (f("IzlaznaKolicinaZita") != Currency()) {
        zbroj_[QStringLiteral("ZitoIzlazna")] += f("IzlaznaKolicina");
        zbroj_[QStringLiteral("ZitoUlazna")] += f("UlaznaKolicina");
    }
}

// The totals row, the grain totals and the header's note.
void IspisPrimke::ukupno() {
    // A percent has no total, so in the wide layout the amount's cell spans the percent column
    // too.
    const int dva = triReda_ ? 1 : 2;
    h_ += "<tr>" + sum(QStringLiteral("<b>UKUPNO:</b>")) + sum(kol(zbroj_.value("UlaznaKolicina")));
    if (P_)
        h_ += sum(i2(zbroj_.value("UlazniIznos"))) + sum(i2(zbroj_.value("UlazniRabatIznos")), dva) +
              sum(i2(zbroj_.value("ZavisniTroskoviStavkaIznos"))) +
              sum(i2(zbroj_.value("UlaznaNabavnaCijenaIznos")));
    if (M_)
        h_ += sum(i2(zbroj_.value("MarzaIznos")), dva);
    if (S_)
        h_ += sum(i2(zbroj_.value("ProdajniIznosBezPDVa"))) + sum(i2(zbroj_.value("ProdajniPDVIznos")), dva) +
              sum(i2(zbroj_.value("ProdajniIznosSPDVom")));
    h_ += "</tr>\n</table>\n";
    // Both totals must be non-zero; without grain lines neither key exists, value gives zero and
    // the table is left out.
    if (zbroj_.value("ZitoIzlazna") != Currency() && zbroj_.value("ZitoUlazna") != Currency())
        h_ += "<table>\n<tr><td><b>UKUPNA KOLIČINA IZ VAGARINKE:</b></td><td class=\"broj\">" +
              i2(zbroj_.value("ZitoIzlazna")) +
              "</td></tr>\n<tr><td><b>UKUPNA KOLIČINA UMANJENA ZA ULAZNI KALO:</b></td><td "
              "class=\"broj\">" +
              i2(zbroj_.value("ZitoUlazna")) + "</td></tr>\n</table>\n";
    if (ima("Napomena"))
        h_ += QStringLiteral("<div>&nbsp;</div><div style=\"text-align: justify; border: 1px solid black; "
                             "padding: 3mm\"><b>Napomena:</b> ") +
              uBr(z_.FieldByName("Napomena").AsString()) + "</div>\n";
    h_ += "<div><br><br></div>\n";
}

// What the supplier is owed: the invoice's services and the purchase value, with VAT for a
// supplier in the VAT system, the return fees unless the unit pays consumption tax.
void IspisPrimke::rekapitulacija() {
    const Currency usluge = c("TroskoviNaRacunu");
    const bool izvanPDVa = b("IzvanPDVa");
    // With 100 for services, a purchase value of 1000 and line amounts of 1250 with VAT, a
    // supplier in the VAT system is owed 100 * 1.25 + 1250 = 1375, and one outside it 100 + 1000 =
    // 1100.
    Currency obaveze = izvanPDVa ? usluge + zbroj_.value("UlaznaNabavnaCijenaIznos")
                                 : usluge * Currency::fromDouble(1.25) + zbroj_.value("UlazniIznosSPDVom");
    // pnp_ makes the return fee and the consumption tax exclude each other: the fee is added here
    // and listed below only when the unit pays no such tax.
    if (!pnp_)
        obaveze += zbroj_.value("PovratnaNaknadaIznos");
    h_ += "<table width=\"100%\">\n<tr><td colspan=\"2\"><b>REKAPITULACIJA:</b></td></tr>\n";
    // Writes one row of label and amount; the labels are UTF-8 literals and have to be decoded as
    // such to keep their Croatian letters.
    const auto rek = [this](const char* natpis, Currency x) {
        h_ += "<tr><td>" + html(QString::fromUtf8(natpis)) + "</td><td class=\"broj\">" + i2(x) +
              "</td></tr>\n";
    };
    rek("Obaveze dobavljaču:", obaveze);
    rek("Razlika u cijeni:", zbroj_.value("RUCIznos"));
    rek("Rabat dobavljača:", zbroj_.value("UlazniRabatIznos"));
    // The total with VAT prints once either way: here for an entity outside the VAT system, near
    // the end of the table for one inside it.
    if (uPDVu_) {
        rek("Prodajna vrijednost bez poreza:", zbroj_.value("ProdajniIznosBezPDVa"));
        // Taxes the services by the same share as the amount owed above, so the two factors must
        // change together: 100 of services and 200 of tax on the lines give 225.
        rek("Pretporez:", usluge * Currency::fromDouble(0.25) + zbroj_.value("UlazniPDVIznos"));
        rek("Porez na dodanu vrijednost:", zbroj_.value("ProdajniPDVIznos"));
    } else {
        rek("Ukupno zaduženje:", zbroj_.value("ProdajniIznosSPDVom"));
    }
    rek("Zavisni troškovi:", zbroj_.value("ZavisniTroskoviStavkaIznos"));
    if (pnp_)
        rek("Iznos poreza na potrošnju:", zbroj_.value("PorezNaPotrosnjuIznos"));
    else
        rek("Iznos povratne naknade:", zbroj_.value("PovratnaNaknadaIznos"));
    if (uPDVu_) {
        rek("Nabavna vrijednost:", zbroj_.value("UlaznaNabavnaCijenaIznos"));
        rek("Ukupno zaduženje:", zbroj_.value("ProdajniIznosSPDVom"));
    }
    if (zbroj_.value("Masa") != Currency())
        h_ += "<tr><td>Ukupno masa:</td><td class=\"broj\">" +
              html(shell::FormatirajIznos(zbroj_.value("Masa"), 3)) + "</td></tr>\n";
    h_ += "</table>\n";
}

// The tax recapitulation by rate.
void IspisPrimke::rekapitulacijaPoreza() {
    ado::TADOQuery r(nullptr, QStringLiteral("qRekapitulacijaPoreza"));
    r.SetConnection(&conn_);
    // The base is worked back from the gross selling amount less the return fee: 130 with a fee of
    // 2, VAT 25 and consumption tax 3 gives 128 / 1.28 = 100, and so 25 of VAT. The rates are cast
    // to numeric so that dividing by 100 keeps the fraction. Grouping includes the consumption tax
    // rate, which is not printed, so lines with equal VAT but different consumption tax stand in
    // separate rows. The sums are rounded, not the single lines.
    r.SQL.SetText(QStringLiteral(
        "SELECT p.Oznaka, p.Naziv, x.pdv AS PDVPosto, round(sum(x.osnovica), 4) AS Osnovica, "
        "round(sum(x.osnovica * x.pdv / 100), 4) AS PDVIznos, round(sum(CASE WHEN x.pnp <> 0 "
        "THEN "
        "x.bez / 100 * x.pnp ELSE 0 END), 4) AS PNPIznos, round(sum(x.pn), 4) AS Povratna, "
        "round(sum(x.sa), 4) AS Ukupno FROM (SELECT s.PorezNaDodanuVrijednostID AS porez, "
        "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) AS pdv, "
        "CAST(COALESCE(s.PorezNaPotrosnjuPosto, 0) AS numeric) AS pnp, "
        "COALESCE(s.ProdajniIznosBezPDVa, "
        "0) AS bez, COALESCE(s.ProdajniIznosSPDVom, 0) AS sa, COALESCE(s.PovratnaNaknadaIznos, "
        "0) AS pn, "
        "(COALESCE(s.ProdajniIznosSPDVom, 0) - COALESCE(s.PovratnaNaknadaIznos, 0)) / (1 + "
        "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100 + "
        "CAST(COALESCE(s.PorezNaPotrosnjuPosto, 0) AS numeric) / 100) AS osnovica FROM "
        "FakturiranjeStavke s JOIN FakturiranjeRoba g ON g.ID = s.RobaID WHERE s.ZaglavljeID = "
        ":id) x "
        "LEFT JOIN PoreziNaDodanuVrijednostZaglavlja p ON p.ID = x.porez GROUP BY p.Oznaka, "
        "p.Naziv, "
        "x.pdv, x.pnp ORDER BY x.pdv, p.Oznaka"));
    r.Parameters.ParamByName("id").SetValue(documents::GuidParametar(id_), ado::ftGuid);
    r.Open();
    // The sixth column holds either the consumption tax or the return fee; its heading and its
    // cells below must choose by the same flag.
    h_ += QStringLiteral("<div><br></div>\n<table width=\"100%\">\n<tr><td><b>REKAPITULACIJA "
                         "POREZA:</b></td></tr>\n<tr><th>Oznaka</th><th>Naziv</th><th>Osnovica</th><th>PDV "
                         "%</th><th>PDV iznos</th><th>") +
          (pnp_ ? QStringLiteral("PNP iznos") : QStringLiteral("Povratna naknada")) +
          "</th><th>Ukupno</th></tr>\n";
    for (r.First(); !r.Eof(); r.Next()) {
        auto g = [&r](const char* ime) { return r.FieldByName(QLatin1String(ime)).AsCurrency(); };
        h_ += "<tr><td>" + html(r.FieldByName("Oznaka").AsString()) + "</td><td>" +
              html(r.FieldByName("Naziv").AsString()) + "</td><td class=\"broj\">" + i2(g("Osnovica")) +
              "</td><td class=\"broj\">" + i2(g("PDVPosto")) + "</td><td class=\"broj\">" +
              i2(g("PDVIznos")) + "</td><td class=\"broj\">" + i2(pnp_ ? g("PNPIznos") : g("Povratna")) +
              "</td><td class=\"broj\">" + i2(g("Ukupno")) + "</td></tr>\n";
    }
    h_ += "</table>\n";
}

// The total in the display currency.
void IspisPrimke::drugaValuta() {
    // Needs both the kind's setting and a second currency to show on the document's date.
    if (b("IspisValutaKonverzija") && funkcije::IskazUDrugojValuti(conn_, true, dan_)) {
        // Takes the purchase value when the purchase columns are printed, otherwise the selling
        // value with VAT, so a print with selling columns only converts the total it shows.
        const Currency ukupno =
            P_ ? zbroj_.value("UlaznaNabavnaCijenaIznos") : zbroj_.value("ProdajniIznosSPDVom");
        // The amount leaves Currency for double only for this conversion and is brought to two
        // decimals when printed.
        const double preracunato = funkcije::PretvoriIznosUValutuIskaza(
            conn_, true, static_cast<double>(LanacNabavneCijene::Broj(ukupno)), dan_);
        h_ += "<table>\n<tr><td colspan=\"2\">&nbsp;</td></tr>\n<tr><td><b>1 Euro = " +
              html(shell::FormatirajIznos(
                  static_cast<long double>(funkcije::TecajValuteIskaza(conn_, true, dan_)), 5)) +
              " Kuna</b></td><td><b> - UKUPNO " + html(funkcije::OznakaValuteIskaza(conn_, true, dan_)) +
              ":</b></td><td class=\"broj\">" +
              html(shell::FormatirajIznos(static_cast<long double>(preracunato), 2)) +
              "</td></tr>\n</table>\n";
    }
}

// The signatures, with the stamp and the signature pictures of the facsimile.
void IspisPrimke::potpisi(int primjerak) {
    // The session's right and the document's own flag must both be set.
    const bool faksimil = o_.faksimilUkljuci && b("Faksimil_Ispisi");
    // Gives a path only when the facsimile is on, the name is filled and the file exists; an empty
    // result makes the signature table fall back on blank space. The folder and Logo/ are joined
    // as they are, so putanjaPrograma has to end with a separator.
    const auto datoteka = [&](const char* stupac) {
        const QString ime = z_.FieldByName(QLatin1String(stupac)).AsString();
        const QString put = o_.putanjaPrograma + QStringLiteral("Logo/") + ime;
        return faksimil && !ime.isEmpty() && QFileInfo(put).isFile() ? put : QString();
    };
    // Looked up separately, so a missing stamp does not hold back the signature picture, nor the
    // other way round.
    const QString pecat = datoteka("Faksimil_SlikaPecata"), potpis = datoteka("Faksimil_SlikaPotpisa");
    const QString crta = QStringLiteral("width: 35mm; border-bottom: 1px solid black");
    // The picture ids carry the number of the copy, pecat1, pecat2 and so on, which keeps them
    // unique when several copies stand in one HTML text.
    h_ += "<div><br><br><br><br></div>\n<table class=\"potpisi\"><tr><td>Robu "
          "zadužio:</td><td>M.P.</td><td>"
          "Odgovorna osoba:</td></tr>\n<tr><td style=\"" +
          crta + "\">&nbsp;</td>" +
          (pecat.isEmpty()
               ? QStringLiteral("<td style=\"width: 35mm\">&nbsp;</td>")
               : slika(QStringLiteral("pecat%1").arg(primjerak), pecat, QStringLiteral("width: 35mm"))) +
          (potpis.isEmpty() ? "<td style=\"" + crta + "\">&nbsp;<br>&nbsp;</td>"
                            : slika(QStringLiteral("potpis%1").arg(primjerak), potpis, crta)) +
          "</tr></table>\n";
}

} // namespace

// An empty result means a missing header or fewer than one copy asked for; in the second case
// email, when given, has still been set.
QString IspisiPrijemniList(ado::TADOConnection& conn, const QString& zaglavljeID,
                           const QString& nazivDokumenta, int brojPrimjeraka, const VarijantaIspisa& v,
                           const OkruzenjeIspisaNabave& o, QString* email) {
    // One object serves all the copies, so the header, lines and extras are queried once and used
    // again, while the tax recapitulation runs its query for each copy that prints it.
    IspisPrimke ispis(conn, zaglavljeID, v, o);
    if (!ispis.otvori(email))
        return {};
    QString h;
    for (int primjerak = 1; primjerak <= brojPrimjeraka; ++primjerak)
        h += ispis.primjerak(nazivDokumenta, primjerak);
    return h;
}

} // namespace goods::nabava
