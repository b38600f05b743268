/*
 * Writes the item card: the receipt lines of one business unit, grouped by goods, with a subtotal
 * per goods and a grand total. The main query returns its rows unsorted with whole-number keys;
 * redoslijedKartice reads those keys, sorts them in memory and returns record numbers. The writer
 * then jumps to each record in that order, so the query has to stay open until the last row is
 * written. A second query fetches the goods' descriptions in one go, and they are matched by ID.
 * Empty keys are carried as kPrazno, which sorts last and prints as nothing.
 */
#include "pos/izvjestaji/KarticaRobePOS.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// The goods' description as the card's group heading shows it.
const char* const kOpisRobe = "r.Naziv || ' / ' || isnull(r.Oznaka, '') || ' / ' || isnull(r.BarCode, '') || "
                              "' / ' || isnull(r.KataloskaOznaka, '')";

} // namespace

// The business unit is put into the condition without a jedan() test, so one must be chosen. Two
// parts of the column list follow the parameters: Opis1 to Opis6 exist only with opisiDokumenata,
// so nothing may read them otherwise, while SerijskiBrojevi is selected either way, as NULL when
// not wanted, because the writer looks that field up unconditionally. The partner is a LEFT JOIN,
// which keeps receipts without a buyer on the card.
QString UpitKarticeRobePOS(const ParametriPOS& p) {
    QString w = QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id) +
                QStringLiteral(" AND (d.Ulazni = 1 OR d.Izlazni = 1 OR d.Dugovni = 1 OR d.Potrazni = 1)"
                               " AND z.Datum >= ") +
                DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") + DatumSqlPOS(p.do_);
    if (p.partner.jedan())
        w += QStringLiteral(" AND z.PoslovniPartnerID = ") + KljucSql(p.partner.id);
    if (p.smjena.jedan())
        w += QStringLiteral(" AND z.PosBlagajnaSmjenaID = ") + KljucSql(p.smjena.id);
    // The goods by the field they were chosen in; only these four column names are taken.
    static const QStringList polja{QStringLiteral("KataloskaOznaka"), QStringLiteral("Oznaka"),
                                   QStringLiteral("BarCode"), QStringLiteral("Naziv")};
    // The column name goes into the SQL as bare text, so it has to be one of the listed names,
    // while the value is quoted. Oznaka with the value A1 gives " AND r.Oznaka = 'A1'". With
    // another name, or none, the condition is left out and the card covers all goods.
    if (polja.contains(p.robaPolje))
        w += QStringLiteral(" AND r.") + p.robaPolje + QStringLiteral(" = ") +
             rtl::QuotedStr(p.robaVrijednost);
    // The rows are kept narrow: the goods by their rank and key (the description is read once
    // per goods, UpitOpisaRobePOS), the document descriptions only when shown. They come
    // unsorted and the card orders them by their whole-number keys: the database's sort of
    // every line of the period took most of the report's time.
    return QStringLiteral(
               "SELECT rr.rb AS RobaRB, s.RobaID AS Roba, d.Naziv AS Dokument, z.Broj, "
               "(date_part('epoch', z.Datum) * 1000000)::bigint AS DatumKljuc, "
               "(date_part('epoch', z.InsertTime) * 1000000)::bigint AS UnosKljuc, "
               "(date_part('epoch', z.FisDatumVrijemeIzdavanja) * 1000000)::bigint AS IzdavanjeKljuc, ") +
           (p.opisiDokumenata ? QStringLiteral("z.Opis1, z.Opis2, z.Opis3, z.Opis4, z.Opis5, z.Opis6, ")
                              : QString()) +
           QStringLiteral(
               "s.RedniBroj, pp.Naziv1 AS PPNaziv, pp.PorezniBroj AS PPOIB, CASE WHEN pp.Mjesto IS NOT NULL "
               "THEN pp.Mjesto || ', ' ELSE '' END || isnull(pp.Adresa, '') AS PPAdresa, "
               "isnull(s.IzlaznaKolicina, 0) AS IzlaznaKolicina, isnull(s.IzlaznaCijena, 0) AS "
               "IzlaznaCijena, "
               "isnull(s.PorezNaDodanuVrijednostPosto, 0) AS PorezNaDodanuVrijednostPosto, "
               "isnull(s.IzlazniIznos, 0) AS IzlazniIznos") +
           (p.serijskiBrojevi ? QStringLiteral(", sb.SerijskiBrojevi")
                              : QStringLiteral(", NULL AS SerijskiBrojevi")) +
           QStringLiteral(
               " FROM POSBlagajnaZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "JOIN POSBlagajnaStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON r.ID = "
               "s.RobaID LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID"
               // The goods' names are sorted once (case-insensitive texts compare slowly), every
               // line by its goods' rank.
               " JOIN (SELECT ID, row_number() OVER (ORDER BY Naziv, ID) AS rb FROM FakturiranjeRoba) rr ON "
               "rr.ID = r.ID") +
           (p.serijskiBrojevi
                ? QStringLiteral(
                      " LEFT JOIN (SELECT StavkaID, string_agg('- SN: ' || SerijskiBroj || ', Kol: ' || "
                      "trim_scale(isnull(Kolicina, 0))::text, chr(10) ORDER BY SerijskiBroj) AS "
                      "SerijskiBrojevi "
                      "FROM POSBlagajnaStavkeSerijskiBrojevi WHERE isnull(SerijskiBroj, '') <> '' GROUP BY "
                      "StavkaID) sb ON sb.StavkaID = s.ID")
                : QString()) +
           w;
}

// Fetches the descriptions of all listed goods in one round trip, with the keys joined by commas
// into a single uuid array. The rows come in no set order, so the caller has to match them by
// Roba.
QString UpitOpisaRobePOS(const QStringList& robaIDs) {
    QStringList kljucevi;
    kljucevi.reserve(robaIDs.size());
    for (const QString& id : robaIDs)
        kljucevi << KljucSql(id);
    return QStringLiteral("SELECT r.ID AS Roba, ") + QLatin1String(kOpisRobe) +
           QStringLiteral(" AS RobaOpis FROM FakturiranjeRoba r WHERE r.ID = ANY (ARRAY[") +
           kljucevi.join(QLatin1Char(',')) + QStringLiteral("]::uuid[])");
}

namespace {

// A line of the card in its order: its record, its goods' rank, its posting and issue times,
// its receipt and line numbers.
struct RedakKartice {
    // The record's position in the open query, counted from 1, as SetRecNo takes it.
    int rec;
    // A value that was null in the query is held here as kPrazno.
    qint64 roba, knjizenje, izdavanje, broj, redniBroj;
};

// The largest possible key, so that a plain ascending sort puts empty values last. brojKartice and
// vrijemeKartice turn it back into empty text.
constexpr qint64 kPrazno = std::numeric_limits<qint64>::max();

// The open lines in the card's order: goods rank, posting time, entry time, receipt number,
// line number, an empty key after the others.
std::vector<RedakKartice> redoslijedKartice(ado::TADOQuery& q) {
    // A row while sorting: izdavanje is only carried along and takes no part in the comparison.
    struct Redak {
        std::array<qint64, 5> kljuc;
        int rec;
        qint64 izdavanje;
    };
    // The first five fields must stand in the order of kljuc, because the loop below copies them
    // by index and that order is the sort order. The issue time, at index 5, is read separately.
    const std::array<const ado::TField*, 6> polja{
        &q.FieldByName(QStringLiteral("RobaRB")),    &q.FieldByName(QStringLiteral("DatumKljuc")),
        &q.FieldByName(QStringLiteral("UnosKljuc")), &q.FieldByName(QStringLiteral("Broj")),
        &q.FieldByName(QStringLiteral("RedniBroj")), &q.FieldByName(QStringLiteral("IzdavanjeKljuc"))};
    // Tests for null first, since toLongLong would turn a null into 0 and sort it to the front.
    const auto broj = [](const ado::TField* f) {
        const QVariant v = f->Value();
        return v.isNull() ? kPrazno : v.toLongLong();
    };
    std::vector<Redak> retci;
    int rec = 0;
    // This pass leaves the query at its end, so callers must set a record before they read a
    // field.
    for (q.First(); !q.Eof(); q.Next()) {
        // The counter is raised before use, so the first row gets record number 1.
        Redak r{{}, ++rec, broj(polja[5])};
        for (size_t i = 0; i < r.kljuc.size(); ++i)
            r.kljuc[i] = broj(polja[i]);
        retci.push_back(r);
    }
    // std::sort does not keep equal elements in place. The record number as last criterion settles
    // ties, so lines with the same five keys stay in the order the query gave them.
    std::sort(retci.begin(), retci.end(), [](const Redak& a, const Redak& b) {
        return std::tie(a.kljuc, a.rec) < std::tie(b.kljuc, b.rec);
    });
    std::vector<RedakKartice> redoslijed;
    redoslijed.reserve(retci.size());
    // The entry time, kljuc[2], is dropped here because only the sort needed it.
    for (const Redak& r : retci)
        redoslijed.push_back({r.rec, r.kljuc[0], r.kljuc[1], r.izdavanje, r.kljuc[3], r.kljuc[4]});
    return redoslijed;
}

// Amounts written once per value: the card writes the same prices, rates and quantities on
// many lines.
template <class Pisac> class ZapamceniIznosi {
public:
    // The writer passed in must depend on the amount alone, as its first result for a value is
    // reused for the life of the object.
    explicit ZapamceniIznosi(Pisac pisi) : pisi_(std::move(pisi)) {}
    // Returns a reference into the hash. Use it before the next call, because inserting a new
    // amount may move the entries.
    const QString& operator()(rtl::Currency x) {
        auto it = tekstovi_.find(x.raw());
        if (it == tekstovi_.end())
            it = tekstovi_.insert(x.raw(), pisi_(x));
        return *it;
    }

private:
    Pisac pisi_;
    QHash<qint64, QString> tekstovi_;
};

QString brojKartice(qint64 n) {
    return n == kPrazno ? QString() : QString::number(n);
}

// A time key of the query (microseconds from 1 January 1970, no time zone) as its day and its
// time of day "hh:mm:ss" (seconds cut, not rounded); both empty for an empty key.
struct VrijemeKartice {
    QString datum, vrijeme;
};
// Splits the key into whole days and a remainder within the day. For 90061500000 that is 1 day and
// 3661500000 microseconds, so 3661 whole seconds: the second of January 1970, "01:01:01".
VrijemeKartice vrijemeKartice(qint64 kljuc) {
    if (kljuc == kPrazno)
        return {};
    constexpr qint64 uDanu = 86400LL * 1000000;
    qint64 dani = kljuc / uDanu, ostatak = kljuc % uDanu;
    // C++ division rounds toward zero, so a time before 1970 leaves a negative remainder. The key
    // -1 gives day 0 and remainder -1; the correction makes it day -1 and 86399999999, which is
    // 23:59:59 on the last day of 1969.
    if (ostatak < 0) {
        --dani;
        ostatak += uDanu;
    }
    const qint64 sekunde = ostatak / 1000000;
    // The buffer starts uninitialized. The three pairs of digits and two colons written below fill
    // exactly its 8 characters, so a change of format must change this length too.
    QString t(8, Qt::Uninitialized);
    QChar* o = t.data();
    // Writes n as two digits and moves o past them, so the order of the calls is the order of the
    // text. It holds for 0 to 99 only, which hours, minutes and seconds within one day satisfy.
    const auto dvije = [&o](qint64 n) {
        *o++ = QLatin1Char(static_cast<char>('0' + n / 10));
        *o++ = QLatin1Char(static_cast<char>('0' + n % 10));
    };
    dvije(sekunde / 3600);
    *o++ = QLatin1Char(':');
    dvije(sekunde / 60 % 60);
    *o++ = QLatin1Char(':');
    dvije(sekunde % 60);
    return {DatumPOS(QDate(1970, 1, 1).addDays(dani)), t};
}

// Joins the document's descriptions with commas, skipping empty ones after the first. A comma goes
// before each later part without checking that anything precedes it, so call this only when Opis1
// is not blank, as IspisiKarticuRobePOS does.
QString opisDokumentaKartice(const ado::TADOQuery& q) {
    const auto o = [&](const char* ime) { return q.FieldByName(QLatin1String(ime)).AsString().trimmed(); };
    QString t = o("Opis1");
    // Opis6 comes before Opis4 and Opis5 in the printed text.
    for (const char* ime : {"Opis2", "Opis3", "Opis6"})
        if (!o(ime).isEmpty())
            t += QStringLiteral(", ") + o(ime);
    const QString opis4 = o("Opis4");
    // Opis4 gets the label "OIB: " when its first 11 characters pass JeBroj and the text does not
    // already begin with "OIB", which avoids a doubled label.
    if (!opis4.isEmpty())
        t += (!opis4.startsWith(QStringLiteral("OIB")) && shell::JeBroj(opis4.left(11))
                  ? QStringLiteral(", OIB: ")
                  : QStringLiteral(", ")) +
             opis4;
    if (!o("Opis5").isEmpty())
        t += QStringLiteral(", ") + o("Opis5");
    return t;
}

// Writes a total row for one goods or for the whole card. The spans 7 + 1 + 2 + 1 cover the card's
// 11 columns and put the sums under "Količina" and "Ukupno", so a new column means new spans here.
void zbrojKartice(const QString& natpis, rtl::Currency kolicina, rtl::Currency iznos) {
    // The embedded quotes end the class value early and add a style attribute to the same cell,
    // which draws the line above the totals.
    const QString k = QStringLiteral("cell\" style=\"border-top: 1px solid gray");
    RepWrite(QStringLiteral("<tr>") +
             CelijaPOS(k, "right", QStringLiteral("<b>") + natpis + QStringLiteral("</b>"),
                       QStringLiteral("colspan=\"7\"")) +
             CelijaPOS(k, "right",
                       QStringLiteral("<b>") + shell::FormatirajIznos2(kolicina, 3) + QStringLiteral("</b>"),
                       QStringLiteral("nowrap")) +
             CelijaPOS(k, "right", QStringLiteral("&nbsp;"), QStringLiteral("colspan=\"2\"")) +
             CelijaPOS(k, "right", QStringLiteral("<b>") + IznosPOS(iznos) + QStringLiteral("</b>"),
                       QStringLiteral("nowrap")) +
             QStringLiteral("</tr>"));
}

} // namespace

// Works in three passes over the data: sort the keys, collect the descriptions, then write the
// rows. The field references taken below always show the current record of q, so each read depends
// on the SetRecNo before it.
void IspisiKarticuRobePOS(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitKarticeRobePOS(p));
    GlavaPOSStranice(p.modul + QStringLiteral(" - Kartica robe u POS blagajni"));
    ParametarPOS(QStringLiteral("Poslovna jedinica:"), p.jedinica.naziv);
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    if (p.smjena.jedan())
        ParametarPOS(QStringLiteral("Smjena:"), p.smjena.naziv);
    if (p.partner.jedan())
        ParametarPOS(QStringLiteral("Poslovni partner:"),
                     p.partner.naziv + QStringLiteral(", ") + p.partnerMjesto);
    ZaglavljePOS(p.modul, QStringLiteral("Kartica robe u POS  blagajni"));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    const QString c = QStringLiteral("cell");
    const QString glava = QStringLiteral("style=\"border: 1px solid gray\"");
    // The first two are cleared at each new goods; the other two run through the whole card.
    rtl::Currency kolicina, iznos, sveKolicina, sveIznos;
    // The fields looked up once: the loop reads every item line of the period.
    const ado::TField& fDokument = q->FieldByName(QStringLiteral("Dokument"));
    const ado::TField& fIzlaznaCijena = q->FieldByName(QStringLiteral("IzlaznaCijena"));
    const ado::TField& fIzlaznaKolicina = q->FieldByName(QStringLiteral("IzlaznaKolicina"));
    const ado::TField& fIzlazniIznos = q->FieldByName(QStringLiteral("IzlazniIznos"));
    const ado::TField& fPPAdresa = q->FieldByName(QStringLiteral("PPAdresa"));
    const ado::TField& fPPNaziv = q->FieldByName(QStringLiteral("PPNaziv"));
    const ado::TField& fPPOIB = q->FieldByName(QStringLiteral("PPOIB"));
    const ado::TField& fPorezNaDodanuVrijednostPosto =
        q->FieldByName(QStringLiteral("PorezNaDodanuVrijednostPosto"));
    const ado::TField& fRoba = q->FieldByName(QStringLiteral("Roba"));
    const ado::TField& fSerijskiBrojevi = q->FieldByName(QStringLiteral("SerijskiBrojevi"));
    // Has to come before the passes below, which both take their record numbers from it.
    const std::vector<RedakKartice> redoslijed = redoslijedKartice(*q);
    // The descriptions of the goods on the card, read once from each goods' first line.
    QHash<QString, QString> opisRobe;
    QStringList robaIDs;
    // Lines of the same goods are neighbours after the sort, so comparing with the previous rank
    // finds each goods once. Ranks 4, 4, 9 pick the indexes 0 and 2.
    for (size_t i = 0; i < redoslijed.size(); ++i)
        if (i == 0 || redoslijed[i].roba != redoslijed[i - 1].roba) {
            // fRoba reads the current record, so the query must first stand on this line.
            q->SetRecNo(redoslijed[i].rec);
            robaIDs << fRoba.AsString();
        }
    // An empty card needs no second query.
    if (!robaIDs.isEmpty()) {
        auto o = OtvoriPOSUpit(conn, UpitOpisaRobePOS(robaIDs));
        const ado::TField& fID = o->FieldByName(QStringLiteral("Roba"));
        const ado::TField& fOpis = o->FieldByName(QStringLiteral("RobaOpis"));
        for (o->First(); !o->Eof(); o->Next())
            opisRobe.insert(fID.AsString(), fOpis.AsString());
    }
    qint64 robaRB = -1;
    bool prvi = true;
    const QString v = QStringLiteral("valign=\"top\"");
    const QString b = QStringLiteral("valign=\"top\" nowrap");
    QString red; // one line's row, its capacity kept from line to line
    // Each format has its own cache. With a shared one, the amount 25 first written as a quantity
    // with three decimals would come back in that form as a price or a tax rate.
    ZapamceniIznosi kolicinaTekst([](rtl::Currency x) { return shell::FormatirajIznos2(x, 3); });
    ZapamceniIznosi iznosTekst([](rtl::Currency x) { return IznosPOS(x); });
    ZapamceniIznosi postoTekst([](rtl::Currency x) { return IznosPOS(x, 0); });
    qint64 knjizenje = kPrazno; // the posting time of the last line and its text
    QString datumKnjizenja;
    red.reserve(1024);
    for (const RedakKartice& r : redoslijed) {
        q->SetRecNo(r.rec);
        // A change of rank starts a new group: the old subtotal is written first, then the sums
        // are cleared, then the heading and the column titles follow.
        if (prvi || r.roba != robaRB) {
            if (!prvi)
                zbrojKartice(QStringLiteral("Ukupno:"), kolicina, iznos);
            prvi = false;
            robaRB = r.roba;
            kolicina = iznos = {};
            framework::izvjestaj::RepStep();
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(c, "left",
                               QStringLiteral("<b>") + HtmlTekst(opisRobe.value(fRoba.AsString())) +
                                   QStringLiteral("</b>"),
                               QStringLiteral("colspan=\"9\"")) +
                     QStringLiteral("</tr>"));
            QString h = QStringLiteral("<tr>");
            // The flag marks right-aligned columns. The titles and their order must match the
            // cells added to red further down.
            for (const auto& [naslov, desno] : {std::pair{"Dokument", false},
                                                {"Broj", true},
                                                {"Stavka", true},
                                                {"Datum knj.", false},
                                                {"Datum izd.", false},
                                                {"Vrijeme izd.", false},
                                                {"Poslovni partner", false},
                                                {"Količina", true},
                                                {"Cijena", true},
                                                {"PDV %", true},
                                                {"Ukupno", true}})
                h += CelijaPOS(c, desno ? "right" : "left", QString::fromUtf8(naslov), glava);
            RepWrite(h + QStringLiteral("</tr>"));
        }
        QString dokument = HtmlTekst(fDokument.AsString());
        // The query joins the serial numbers with a line feed, and here each one gets its own line
        // in the cell. A null or empty list yields no parts and adds nothing.
        if (p.serijskiBrojevi)
            for (const QString& sn : fSerijskiBrojevi.AsString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                dokument += QStringLiteral("<br>") + HtmlTekst(sn);
        QString partner = HtmlTekst(fPPNaziv.AsString());
        const QString adresa = fPPAdresa.AsString();
        // The address decides for both lines, so the OIB appears only together with an address. A
        // receipt without a buyer has an empty PPAdresa and gets neither.
        if (p.oibIAdresa && !adresa.isEmpty())
            partner += QStringLiteral("<br>OIB: ") + HtmlTekst(fPPOIB.AsString()) + QStringLiteral("<br>") +
                       HtmlTekst(adresa);
        const rtl::Currency kol = fIzlaznaKolicina.AsCurrency();
        const rtl::Currency izn = fIzlazniIznos.AsCurrency();
        kolicina = kolicina + kol;
        iznos = iznos + izn;
        sveKolicina = sveKolicina + kol;
        sveIznos = sveIznos + izn;
        // resize(0) keeps the reserved buffer for the next row, where clear() would release it.
        red.resize(0);
        red.append(QLatin1String("<tr>"));
        DodajCelijuPOS(red, c, "left", dokument, v);
        DodajCelijuPOS(red, c, "right", brojKartice(r.broj), v);
        DodajCelijuPOS(red, c, "right", brojKartice(r.redniBroj), v);
        const VrijemeKartice izdano = vrijemeKartice(r.izdavanje);
        // Lines of one goods are sorted by posting time, so neighbours often share it and the date
        // text is reused. The isNull test also covers the start, when no text has been made yet.
        if (r.knjizenje != knjizenje || datumKnjizenja.isNull()) {
            knjizenje = r.knjizenje;
            datumKnjizenja = vrijemeKartice(r.knjizenje).datum;
        }
        DodajCelijuPOS(red, c, "left", datumKnjizenja, v);
        DodajCelijuPOS(red, c, "left", izdano.datum, v);
        DodajCelijuPOS(red, c, "left", izdano.vrijeme, v);
        DodajCelijuPOS(red, c, "left", partner, v);
        DodajCelijuPOS(red, c, "right", kolicinaTekst(kol), b);
        DodajCelijuPOS(red, c, "right", iznosTekst(fIzlaznaCijena.AsCurrency()), b);
        DodajCelijuPOS(red, c, "right", postoTekst(fPorezNaDodanuVrijednostPosto.AsCurrency()), b);
        DodajCelijuPOS(red, c, "right", iznosTekst(izn), b);
        red.append(QLatin1String("</tr>"));
        RepWrite(red);
        // The parameter must be tested first: without it the query has no Opis1 column to ask for.
        // A blank Opis1 suppresses the whole row, even if the other descriptions are filled. The
        // spans 6 + 5 again make 11 columns.
        if (p.opisiDokumenata && !q->FieldByName(QStringLiteral("Opis1")).AsString().trimmed().isEmpty())
            RepWrite(
                QStringLiteral("<tr>") +
                CelijaPOS(c, "left", QStringLiteral("&nbsp;"), QStringLiteral("colspan=\"6\"")) +
                CelijaPOS(c, "left", HtmlTekst(opisDokumentaKartice(*q)), QStringLiteral("colspan=\"5\"")) +
                QStringLiteral("</tr>"));
    }
    // Closes the last goods, which no following change of rank would do. Nothing is written when
    // the card has no lines.
    if (!prvi)
        zbrojKartice(QStringLiteral("Ukupno:"), kolicina, iznos);
    // The grand total is left out only when both sums are zero, as on an empty card or when a
    // quantity of 2 and a return of -2 at the same price cancel out.
    if (sveKolicina.raw() != 0 || sveIznos.raw() != 0)
        zbrojKartice(QStringLiteral("Sveukupno:"), sveKolicina, sveIznos);
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
