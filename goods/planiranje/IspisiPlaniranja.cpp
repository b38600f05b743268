/*
 * Prints production planning papers as fixed-width text: order slips, a work order, material and
 * delivery issue slips, and delivery notes. The Ispisi functions read their rows with Redovi,
 * print nothing for a set without rows, and hand the lines in print order to the caller's `pisi`.
 * Text from the database passes through Pretvarac before alignment. Stranice carries the line
 * count of one printout, so red has to run before a row is printed and zavrsetak before the
 * closing block. The slips for a day's orders share the FROM and WHERE text of dnevneNarudzbe and
 * put their own columns, conditions and grouping around it.
 */
#include "goods/planiranje/IspisiPlaniranja.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <memory>

namespace goods::planiranje {

namespace {

using Red = RedUpita;
using documents::Vrijednosti;

// The third argument of PoravnajTekst picks the side, "L" here and "R" below. Column templates
// further down are drawn for these widths, so a changed width needs a changed template too.
QString L(const QString& t, int n) {
    return shell::PoravnajTekst(t, n, QStringLiteral("L"));
}
QString R(const QString& t, int n) {
    return shell::PoravnajTekst(t, n, QStringLiteral("R"));
}
// Lets row and page numbers be passed as plain integers: R(7, 3) becomes the text "7" aligned in a
// width of 3.
QString R(int broj, int n) {
    return R(QString::number(broj), n);
}
QString praznine(int n) {
    return QString(n, QLatin1Char(' '));
}
QString Q3(const QVariant& v) {
    return shell::FormatirajIznos2(static_cast<long double>(v.toDouble()), 3);
}
QString K3(const QVariant& v) {
    return shell::FormatirajKolicinu(static_cast<long double>(v.toDouble()), 3);
}
QString N0(const QVariant& v) {
    return shell::FormatirajCijeliBroj(static_cast<long double>(v.toDouble()));
}
// The printer codes of a line, by their bytes.
QString kodovi(std::initializer_list<int> bajtovi) {
    // The text grows one character per byte, so a 0 inside a list, as in {27, 67, 0, 6}, stays
    // part of the string instead of ending it.
    QString r;
    for (int b : bajtovi)
        r += QChar(b);
    return r;
}
// The two strings differ only in the last byte, 49 against 48. Title lines open with kW1 and close
// with kW0 within the same string, so the pair has to stay together when a title is edited.
const QString kW1 = kodovi({27, 119, 49});
const QString kW0 = kodovi({27, 119, 48});
// An invalid date gives an empty text. Day 5 of month 3 is written with leading zeros as 05.03.,
// which keeps a valid date at ten characters for the aligned headers.
QString datumTekst(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The converted text of a column (names, codes and addresses from the database).
struct Pretvarac {
    // Held by reference, so a Pretvarac must not outlive the connection. Each print function makes
    // its own local one from its argument.
    ado::TADOConnection& conn;
    // Taking a QVariant lets one operator serve both database values and plain QString literals,
    // which convert to QVariant implicitly.
    QString operator()(const QVariant& v) const { return shell::PretvoriZaPOSPrinter(conn, v.toString(), 0); }
};

// The line counter and page number of one copy: a row that passes the page length begins a new
// page with its page line and (when given) the column header.
struct Stranice {
    const Pisac& pisi;
    // Callers fill these by position: page length, lines already used on the first page, count
    // after a page break, and blanks before the page line. Swapping two of them still compiles,
    // but breaks the paging.
    int duljina, brojac, restart, praznih;
    QStringList zaglavljeStupaca;
    // Starts at 1 because the first page gets its number from the printed header. The first break
    // increments before printing and so shows 2.
    int stranica = 1;
    // Form feed and page line go out as one string, so the page number is the first text on the
    // new sheet. The count is then set to brojacPoslije, not worked out from the header lines just
    // printed, so a caller that changes its column header must adapt that number as well.
    void novaStranica(bool sZaglavljem, int brojacPoslije) {
        pisi(QStringLiteral("\f") + praznine(praznih) + QStringLiteral("Stranica: ") + R(++stranica, 3),
             true);
        if (sZaglavljem)
            for (const QString& l : zaglavljeStupaca)
                pisi(l, true);
        brojac = brojacPoslije;
    }
    // Has to be called before the row is printed, with the number of lines the row takes. On a
    // break the count becomes restart and linija is not added again, so restart must already cover
    // the row that caused the break. With length 31 and count 31, red(1) reaches 32, breaks, and
    // the row is printed on the new page.
    void red(int linija) {
        brojac += linija;
        if (brojac > duljina)
            novaStranica(true, restart);
    }
    // Keeps the closing block in one piece by breaking early when fewer than rezerva lines are
    // left. With length 31 and rezerva 4 a count of 27 stays on the page, while 28 moves the block
    // to a new one.
    void zavrsetak(int rezerva, bool sZaglavljem, int brojacPoslije) {
        if (brojac > duljina - rezerva)
            novaStranica(sZaglavljem, brojacPoslije);
    }
};

// The three header lines of a print, each followed by its right-hand part.
void zaglavljeTvrtke(const Zaglavlje& z, const Pretvarac& p, const Pisac& pisi, const QString& desno1,
                     const QString& desno2, const QString& desno3) {
    // The left parts are aligned to 50, 52 and 50 characters (the last as 4 + 5 + 1 + 40), and
    // callers put leading blanks into the right parts to reach the page edge. For an order slip
    // the first line gives 50 + 12 + 7 + 10 = 79 characters.
    pisi(L(p(z.naziv), 50) + desno1, true);
    pisi(L(z.posta.trimmed() + QStringLiteral(" ") + p(z.mjesto).trimmed() + QStringLiteral(", ") +
               p(z.adresa).trimmed(),
           52) +
             desno2,
         true);
    pisi(QStringLiteral("PJ: ") + L(p(z.pjOznaka), 5) + QStringLiteral(" ") + L(p(z.pjNaziv), 40) + desno3,
         true);
}

// The day's orders to production of a unit: headers `z` of the class "Narudžbenice proizvodnji".
QString dnevneNarudzbe(const QString& spojevi = {}) {
    // Starts at FROM and ends inside the WHERE clause, so a caller puts SELECT columns in front
    // and may append " AND ..." and GROUP BY behind. Extra joins go in through spojevi, before
    // WHERE. The statement needs ro, pj, datum and klasa bound, and a NULL pj matches no header,
    // as there is no branch for all units. The LEFT JOINs keep rows that have no delivery period,
    // shift, measure or workplace.
    return QStringLiteral(
               "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID JOIN "
               "FakturiranjeRoba r ON "
               "r.ID = s.RobaID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
               "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID LEFT JOIN ProizvodnjaPeriodiDostave pd ON "
               "pd.ID = "
               "z.PeriodDostaveID LEFT JOIN ProizvodnjaPeriodiRada pr ON pr.ID = s.PeriodRadaID LEFT JOIN "
               "FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID LEFT JOIN ProizvodnjaRadnaMjesta "
               "rm ON rm.ID = "
               "s.RadnoMjestoID ") +
           spojevi +
           QStringLiteral(
               " WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.PoslovnaJedinicaID = CAST(:pj AS "
               "uuid) AND CAST(z.Datum AS date) = CAST(:datum AS date) AND k.Naziv = :klasa");
}

} // namespace

// Reads the company and, when given, the unit for the print headers. An unknown company gives a
// default Zaglavlje, so the print goes on with empty header texts.
Zaglavlje DohvatiZaglavlje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           const QString& poslovnaJedinicaID) {
    // The unit is joined by the parameter alone, with a LEFT JOIN, so a missing unit still returns
    // the company row with NULL unit columns. IspisiDostavnice relies on this when it passes no
    // unit.
    const auto r = Redovi(
        conn,
        QStringLiteral(
            "SELECT ro.Naziv, po.Broj AS BrojPoste, po.Naziv AS Mjesto, ro.Adresa, pj.Oznaka, pj.Naziv AS "
            "PJNaziv FROM RadneOrganizacije ro LEFT JOIN Poste po ON po.ID = ro.PostaID LEFT JOIN "
            "FakturiranjePoslovneJedinice pj "
            "ON pj.ID = CAST(:pj AS uuid) WHERE ro.ID = CAST(:ro AS uuid)"),
        {{QStringLiteral("ro"), documents::GuidParametar(radnaOrganizacijaID)},
         {QStringLiteral("pj"), documents::GuidParametar(poslovnaJedinicaID)}});
    if (r.isEmpty())
        return {};
    const Red& z = r.first();
    // The values fill the struct by position, so their order must follow its fields. Row keys are
    // lower case although the SELECT writes mixed case: PJNaziv is read as "pjnaziv".
    return {z.value(QStringLiteral("naziv")).toString(),  z.value(QStringLiteral("brojposte")).toString(),
            z.value(QStringLiteral("mjesto")).toString(), z.value(QStringLiteral("adresa")).toString(),
            z.value(QStringLiteral("oznaka")).toString(), z.value(QStringLiteral("pjnaziv")).toString()};
}

// Prints one slip per order header of the document type on the given day and returns how many were
// printed. A NULL unit parameter takes in the orders of all units of the company.
int IspisiNarudzbenice(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                       const QString& poslovnaJedinicaID, const QString& dokumentID,
                       const QString& nazivDokumenta, const QDate& datum, const Pisac& pisi) {
    const Pretvarac p{conn};
    // The day is compared after casting Datum to a date, so a time part in the column does not
    // exclude an order. The cast on :pj appears twice because NULL has to switch the unit
    // condition off.
    const auto zaglavlja =
        Redovi(conn,
               QStringLiteral(
                   "SELECT ID, Broj, Datum, PoslovnaJedinicaID FROM FakturiranjeZaglavlja WHERE "
                   "RadnaOrganizacijaID = CAST(:ro AS uuid) AND DokumentFakturiranjaID = CAST(:dok AS uuid) "
                   "AND CAST(Datum AS date) = CAST(:datum AS date) AND (CAST(:pj AS uuid) IS NULL OR "
                   "PoslovnaJedinicaID = CAST(:pj AS uuid)) ORDER BY Datum, Broj"),
               {{QStringLiteral("ro"), documents::GuidParametar(radnaOrganizacijaID)},
                {QStringLiteral("dok"), documents::GuidParametar(dokumentID)},
                {QStringLiteral("datum"), Ponoc(datum)},
                {QStringLiteral("pj"), documents::GuidParametar(poslovnaJedinicaID)}});
    // Two header lines in one string with a line break inside. It is handed to `pisi` in one call
    // but takes two lines on paper.
    const QStringList stupci = {
        QStringLiteral("! Rbr.! Naziv artikla/usluge                              ! JM  ! Kolicina !PR!\n"
                       "!-----!---------------------------------------------------!-----!----------!--!")};
    int ispisano = 0;
    for (const Red& h : zaglavlja) {
        // The customer and delivery period are repeated on each line row, so no further query is
        // needed for the slip's head. The customer join is an inner one: an order without a
        // matching partner yields no rows and is skipped like one whose quantities are all zero.
        const auto stavke = Redovi(
            conn,
            QStringLiteral(
                "SELECT s.RobaNaziv, jm.Oznaka AS JM, s.IzlaznaKolicina, pr.Oznaka AS PR, p.Naziv1, "
                "p.Adresa, "
                "p.Mjesto, pd.Naziv AS Dostava FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = "
                "s.RobaID JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN PoslovniPartneri p ON "
                "p.ID = z.PoslovniPartnerID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
                "z.PoslovnaJedinicaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
                "LEFT JOIN ProizvodnjaPeriodiDostave pd ON pd.ID = z.PeriodDostaveID LEFT JOIN "
                "ProizvodnjaPeriodiRada pr ON pr.ID = s.PeriodRadaID WHERE s.ZaglavljeID = CAST(:z AS "
                "uuid) AND s.IzlaznaKolicina <> 0 ORDER BY s.RedniBroj"),
            {{QStringLiteral("z"), h.value(QStringLiteral("id"))}});
        if (stavke.isEmpty())
            continue;
        ++ispisano;
        // The unit comes from the order itself and not from the argument, since a run over all
        // units can print orders of different units one after another.
        const Zaglavlje t = DohvatiZaglavlje(conn, radnaOrganizacijaID,
                                             documents::ID(h.value(QStringLiteral("poslovnajedinicaid"))));
        const Red& s0 = stavke.first();
        pisi(kodovi({27, 64, 27, 67, 0, 6, 27, 50, 18}), true);
        zaglavljeTvrtke(t, p, pisi,
                        praznine(12) + QStringLiteral("Datum: ") +
                            datumTekst(h.value(QStringLiteral("datum")).toDateTime().date()),
                        praznine(12) + QStringLiteral(" Stranica: ") + R(1, 3),
                        praznine(15) + R(p(s0.value(QStringLiteral("dostava"))), 13));
        pisi(QStringLiteral(" "), true);
        // The name is trimmed after alignment, so no filler blanks stand between it and "broj:".
        pisi(kW1 + praznine(8) + L(p(nazivDokumenta), 50).trimmed() + QStringLiteral(" broj: ") +
                 h.value(QStringLiteral("broj")).toString() + kW0,
             true);
        pisi(QStringLiteral(" "), true);
        pisi(QStringLiteral("Kupac: ") + L(p(s0.value(QStringLiteral("naziv1"))), 23).trimmed() +
                 QStringLiteral(", ") + L(p(s0.value(QStringLiteral("adresa"))), 25).trimmed() +
                 QStringLiteral(", ") + L(p(s0.value(QStringLiteral("mjesto"))), 20).trimmed(),
             true);
        pisi(QStringLiteral(" "), true);
        pisi(stupci.first(), true);
        // Nine lines count as used, so 22 rows fit on the first page (9 + 22 = 31) and the 23rd
        // starts a new one. There the count begins at 4 with that row included: one page line, two
        // header lines and the row. Later pages thus hold 28 rows.
        Stranice st{pisi, 31, 9, 4, 65, stupci};
        int rb = 0;
        for (const Red& s : stavke) {
            st.red(1);
            pisi(QStringLiteral("!") + R(++rb, 4) + QStringLiteral(".! ") +
                     L(p(s.value(QStringLiteral("robanaziv"))), 50) + QStringLiteral("! ") +
                     R(p(s.value(QStringLiteral("jm"))), 3) + QStringLiteral(" !") +
                     R(Q3(s.value(QStringLiteral("izlaznakolicina"))), 10) + QStringLiteral("!") +
                     R(s.value(QStringLiteral("pr")).toString(), 2) + QStringLiteral("!"),
                 true);
        }
        // The signature block goes without a column header, as no more rows follow. Up to 18 rows
        // leave the count at 27 and the block on the first page; with 19 it moves to the next.
        st.zavrsetak(4, false, 1);
        pisi(QStringLiteral(" "), true);
        pisi(QStringLiteral(" "), true);
        pisi(praznine(51) + QString(21, QLatin1Char('_')), true);
        pisi(QStringLiteral("\f"), false);
    }
    return ispisano;
}

// Prints one work order for all production orders between the two days, both included, with
// quantities split by shift. Returns false and prints nothing when no product remains, which is
// also the result when od lies after doDatuma.
bool IspisiRadniNalog(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                      const QString& poslovnaJedinicaID, const QDate& od, const QDate& doDatuma,
                      const Pisac& pisi) {
    const Pretvarac p{conn};
    // Shift columns go by the start of the shift code: "1.", "2." or "3.". A quantity with another
    // code or no shift counts only in the total, so 10 in shift 1 and 5 without a shift print as
    // 10, 0, 0 and 15. A product without a group coefficient gets 0 kg. The HAVING clause also
    // drops products whose quantities cancel out, such as 5 and -5.
    const auto proizvodi =
        Redovi(conn,
               QStringLiteral(
                   "SELECT ISNULL(r.KataloskaOznaka, '') AS KataloskaOznaka, s.RobaNaziv, ISNULL(jm.Oznaka, "
                   "'') AS Mjera, "
                   "sum(CASE WHEN pr.Oznaka LIKE '1.%' THEN ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) AS "
                   "KolicinaSmjena1, "
                   "sum(CASE WHEN pr.Oznaka LIKE '2.%' THEN ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) AS "
                   "KolicinaSmjena2, "
                   "sum(CASE WHEN pr.Oznaka LIKE '3.%' THEN ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) AS "
                   "KolicinaSmjena3, "
                   "sum(ISNULL(s.IzlaznaKolicina, 0)) AS KolicinaUkupno, sum(ISNULL(s.IzlaznaKolicina, 0) * "
                   "ISNULL(r.KoeficijentGrupeProizvoda, 0)) AS KolicinaKG FROM FakturiranjeZaglavlja z JOIN "
                   "FakturiranjeStavke s ON "
                   "s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN "
                   "FakturiranjeDokumenti d ON d.ID = "
                   "z.DokumentFakturiranjaID LEFT JOIN ProizvodnjaPeriodiRada pr ON pr.ID = s.PeriodRadaID "
                   "LEFT JOIN "
                   "FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID WHERE z.RadnaOrganizacijaID = "
                   "CAST(:ro AS uuid) "
                   "AND z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND CAST(z.Datum AS date) BETWEEN CAST(:od "
                   "AS date) AND "
                   "CAST(:do AS date) AND d.NarudzbeniceProizvodnje = 1 GROUP BY ISNULL(r.KataloskaOznaka, "
                   "''), s.RobaNaziv, "
                   "ISNULL(jm.Oznaka, '') HAVING sum(ISNULL(s.IzlaznaKolicina, 0)) <> 0 ORDER BY 1, 2"),
               {{QStringLiteral("ro"), documents::GuidParametar(radnaOrganizacijaID)},
                {QStringLiteral("pj"), documents::GuidParametar(poslovnaJedinicaID)},
                {QStringLiteral("od"), Ponoc(od)},
                {QStringLiteral("do"), Ponoc(doDatuma)}});
    if (proizvodi.isEmpty())
        return false;
    // Serves as the last header line and as the rule under every product, so each product takes
    // two lines. The row built below must keep these widths: 7 + 6 + 52 + 6 + 5 * 11 = 126
    // characters, the same as the top line of 1 + 124 + 1.
    const QString crta = QStringLiteral("!-----!-----!---------------------------------------------------!---"
                                        "--!----------!----------!----------!---"
                                        "-------!----------!");
    const QStringList stupci = {
        QStringLiteral(" ") + QString(124, QLatin1Char('-')) + QStringLiteral(" "),
        QStringLiteral(
            "!     ! Kat.!                                                   !     !          !          !   "
            "       !          !          !"),
        QStringLiteral("! Rbr.! ozn.! Naziv proizvoda                                   ! JM  ! 1.smjena ! "
                       "2.smjena ! 3.s"
                       "mjena !  Ukupno  !Ukupno kg !"),
        crta};
    const Zaglavlje t = DohvatiZaglavlje(conn, radnaOrganizacijaID, poslovnaJedinicaID);
    pisi(kodovi({27, 64, 27, 48, 27, 15}), true);
    zaglavljeTvrtke(t, p, pisi, praznine(55) + R(datumTekst(QDate::currentDate()), 10),
                    praznine(55) + R(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), 8),
                    praznine(52) + QStringLiteral("Stranica: ") + R(1, 3));
    pisi(QStringLiteral(" "), true);
    pisi(kW1 + praznine(14) + QStringLiteral("RADNI NALOG za ") + datumTekst(od) + QStringLiteral(" - ") +
             datumTekst(doDatuma) + kW0,
         true);
    pisi(QStringLiteral(" "), true);
    for (const QString& l : stupci)
        pisi(l, true);
    // Each product takes two lines, so 38 fit on the first page (12 + 76 = 88) and the 39th would
    // reach 90, over the limit of 89.
    Stranice st{pisi, 89, 12, 6, 102, stupci};
    int rb = 0;
    for (const Red& r : proizvodi) {
        st.red(2);
        QString l = QStringLiteral("!") + R(++rb, 4) + QStringLiteral(".!") +
                    L(p(r.value(QStringLiteral("kataloskaoznaka"))), 5) + QStringLiteral("! ") +
                    L(p(r.value(QStringLiteral("robanaziv"))), 50) + QStringLiteral("! ") +
                    R(p(r.value(QStringLiteral("mjera"))), 3) + QStringLiteral(" !");
        // The order of these keys is the order of the printed columns. They are the lower-case
        // forms of the aliases in the query, so a renamed alias has to be changed here as well.
        for (const char* k :
             {"kolicinasmjena1", "kolicinasmjena2", "kolicinasmjena3", "kolicinaukupno", "kolicinakg"})
            l += R(Q3(r.value(QString::fromUtf8(k))), 10) + QStringLiteral("!");
        pisi(l, true);
        pisi(crta, true);
    }
    // The 15 reserved lines are exactly the entries of kraj, so adding a line there means raising
    // this number. Up to 31 products (12 + 62 = 74) leave room on the first page; with 32 the
    // count is 76 and the block moves on.
    st.zavrsetak(15, true, 4);
    // Entries with Croatian letters go through `p` like database text, while the plain ASCII ones
    // are printed as they are. The last entry also carries byte 18, which the other prints send in
    // their opening codes.
    const QStringList kraj = {
        QStringLiteral(" "),
        p(QStringLiteral(
            "Da su navedene količine materijala utrošene prema normativu (proizv.specif.), da su gore "
            "navedeni proizvodi u")),
        p(QStringLiteral(
            "težini i kvaliteti u skladu s proizvodnom specifikacijom te da se kao takvi mogu staviti u "
            "prodaju, potvrđuju:")),
        QStringLiteral(" "),
        QStringLiteral("Radni nalog izdao:"),
        QStringLiteral(" "),
        QStringLiteral("________________________                                            Mjesac 1. "
                       "________________________"),
        QStringLiteral(" "),
        QStringLiteral("Rukovoditelj proizvodnje:                                           Mjesac 2. "
                       "________________________"),
        QStringLiteral(" "),
        QStringLiteral("________________________                                            Mjesac 3. "
                       "________________________"),
        QStringLiteral(" "),
        QStringLiteral("Gotove proizvode (peciva) preuzeo:                                  Gotove proizvode "
                       "(kruh) preuzeo:"),
        QStringLiteral(" "),
        QStringLiteral("_________________________________                                   "
                       "_______________________________") +
            QChar(18)};
    for (const QString& l : kraj)
        pisi(l, true);
    pisi(QStringLiteral("\f"), false);
    return true;
}

// Prints the materials needed for the day's orders, worked out from the products' bills. The two
// flags are independent: with both set, the slip for all shifts comes first and one slip per shift
// follows.
void IspisiPripremuIzdatnice(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             const QString& poslovnaJedinicaID, const QDate& datum, bool sumarna,
                             bool poSmjenama, const Pisac& pisi) {
    const Pretvarac p{conn};
    const Zaglavlje t = DohvatiZaglavlje(conn, radnaOrganizacijaID, poslovnaJedinicaID);
    // The bills valid on the day: of each product every bill of its latest OdDatuma not after it.
    const auto sastavi = [](const QString& uvjet) {
        // The condition in uvjet lands behind the WHERE clause and so must begin with " AND". With
        // bills dated day 1 and day 10, an order of day 5 uses the first and an order of day 10
        // the second. The bills are joined with inner joins, so a product without a bill valid on
        // the day drops out. The needed amount is ordered quantity times bill quantity: 20 pieces
        // at 0.5 add 10.
        return QStringLiteral(
                   "SELECT c.Oznaka, s.RobaNaziv, ISNULL(cjm.Oznaka, '') AS Mjera, sum(s.IzlaznaKolicina) AS "
                   "IzlaznaKolicina, avg(ks.Kolicina) AS Utrosak, sum(s.IzlaznaKolicina * ks.Kolicina) AS "
                   "KolicinaUkupno ") +
               dnevneNarudzbe(QStringLiteral(
                   "JOIN ProizvodnjaSastavniceZaglavlja sz ON sz.ProizvodID = s.RobaID AND sz.OdDatuma = "
                   "(SELECT "
                   "max(x.OdDatuma) FROM ProizvodnjaSastavniceZaglavlja x WHERE x.ProizvodID = s.RobaID AND "
                   "CAST(x.OdDatuma AS date) <= CAST(:datum AS date)) JOIN ProizvodnjaSastavniceStavke ks ON "
                   "ks.ZaglavljeID = sz.ID JOIN FakturiranjeRoba c ON c.ID = ks.RobaID LEFT JOIN "
                   "FakturiranjeJediniceMjere cjm ON cjm.ID = c.JedinicaMjereID")) +
               uvjet +
               QStringLiteral(
                   " GROUP BY s.RobaNaziv, c.Oznaka, ISNULL(cjm.Oznaka, '') ORDER BY c.Oznaka, s.RobaNaziv");
    };
    // Shared by all queries of this function. The subquery for the bill date uses :datum too, so
    // the bills follow the same day as the orders.
    const Vrijednosti v{{QStringLiteral("ro"), documents::GuidParametar(radnaOrganizacijaID)},
                        {QStringLiteral("pj"), documents::GuidParametar(poslovnaJedinicaID)},
                        {QStringLiteral("datum"), Ponoc(datum)},
                        {QStringLiteral("klasa"), QString::fromUtf8(kKlasaDnevnih)}};
    const QString crta =
        QStringLiteral("!-----!-------------------------------!---!----------!----------!----------!");
    const QStringList stupci = {
        QStringLiteral("! Ozn.! Naziv sirovine                ! JM! Po nalogu!  Izdano  ! Utroseno !"), crta};
    // Prints one complete slip, or nothing for an empty list, so a shift without orders wastes no
    // paper. The title is printed unconverted, which is why callers pass names through `p` first.
    const auto ispis = [&](const QString& naslov, const QList<Red>& grupe) {
        if (grupe.isEmpty())
            return;
        pisi(kodovi({27, 64, 27, 48, 18}), true);
        zaglavljeTvrtke(t, p, pisi, praznine(16) + R(datumTekst(QDate::currentDate()), 10),
                        praznine(16) + R(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), 8),
                        praznine(13) + QStringLiteral("Stranica: ") + R(1, 3));
        pisi(QStringLiteral(" "), true);
        pisi(kW1 + praznine(14) + QStringLiteral("IZDATNICA za ") + datumTekst(datum) +
                 QStringLiteral(".  -  ") + naslov + kW0,
             true);
        pisi(QStringLiteral(" "), true);
        for (const QString& l : stupci)
            pisi(l, true);
        // A material row takes two lines, an empty frame line and the values, so 39 rows fit on
        // the first page (10 + 78 = 88) before the 40th breaks.
        Stranice st{pisi, 89, 10, 4, 63, stupci};
        for (const Red& g : grupe) {
            st.red(2);
            pisi(QStringLiteral(
                     "!     !                               !   !          !          !          !"),
                 true);
            // Only the ordered amount is filled in. The issued and used columns are printed as
            // underscores, to be written in by hand.
            pisi(QStringLiteral("!") + L(p(g.value(QStringLiteral("oznaka"))), 5) + QStringLiteral("! ") +
                     L(p(g.value(QStringLiteral("robanaziv"))), 30) + QStringLiteral("!") +
                     R(p(g.value(QStringLiteral("mjera"))), 3) + QStringLiteral("!") +
                     R(Q3(g.value(QStringLiteral("kolicinaukupno"))), 10) +
                     QStringLiteral("!__________!__________!"),
                 true);
        }
        st.zavrsetak(7, true, 4);
        for (const QString& l :
             {QStringLiteral(" "),
              p(QStringLiteral(
                  "Da su navedene količine materijala utrošene prema normativu (proizv.specif.),")),
              p(QStringLiteral("da su gore navedeni proizvodi u težini i kvaliteti u skladu s proizvodnom")),
              p(QStringLiteral("specifikacijom te da se kao takvi mogu staviti u prodaju, potvrđuju:")),
              QStringLiteral(" "),
              p(QStringLiteral("Radni nalog izdao:                           Materijal izdao skladištar:")),
              QStringLiteral(" "),
              QStringLiteral("_________________________                    _________________________")})
            pisi(l, true);
        pisi(QStringLiteral("\f"), false);
    };
    // This slip includes order lines without a shift. The slips per shift below cannot show them,
    // because a NULL shift code never equals :smjena.
    if (sumarna)
        ispis(QStringLiteral("SVE SMJENE"), Redovi(conn, sastavi({}), v));
    if (!poSmjenama)
        return;
    const auto qSmjene =
        Redovi(conn, QStringLiteral("SELECT Oznaka, Naziv FROM ProizvodnjaPeriodiRada ORDER BY Oznaka"), {});
    // Without defined shifts the whole day is printed once under a notice as title, so the request
    // still gives a slip. The loop below then has nothing to run over.
    if (qSmjene.isEmpty())
        ispis(p(QStringLiteral("* NEMA DEFINIRANIH SMJENA!")), Redovi(conn, sastavi({}), v));
    for (const Red& smjena : qSmjene) {
        // Each shift works on its own copy of the shared values. Appending to `v` itself would
        // pile up one smjena entry per shift.
        Vrijednosti vs = v;
        vs.append({QStringLiteral("smjena"), smjena.value(QStringLiteral("oznaka"))});
        ispis(p(smjena.value(QStringLiteral("naziv"))),
              Redovi(conn, sastavi(QStringLiteral(" AND pr.Oznaka = :smjena")), vs));
    }
}

// Prints up to four kinds of issue slips for the day's orders, one after another as chosen in
// izbor: by workplace and shift, by workplace, by shift, and by delivery period. The first three
// are cross tables with a column per delivery period; the last is a plain list with one total.
void IspisiIzdatnicePoPlanuDostave(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                   const QString& poslovnaJedinicaID, const QDate& datum,
                                   const IzdatniceDostave& izbor, const Pisac& pisi,
                                   const std::function<void(const QString&)>& obavijest) {
    const Pretvarac p{conn};
    const Zaglavlje t = DohvatiZaglavlje(conn, radnaOrganizacijaID, poslovnaJedinicaID);
    const auto qDostave = Redovi(
        conn, QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiDostave ORDER BY Oznaka"), {});
    const auto qSmjene = Redovi(
        conn, QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiRada ORDER BY Oznaka"), {});
    const auto mjesta = Redovi(
        conn, QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaRadnaMjesta ORDER BY Oznaka"), {});
    // One sum column per delivery period, in code order, computed by the database.
    QString kolone;
    // Column numbers follow the order of the period codes, so the first period becomes
    // KolicinaDostave1. The call to mid(1, 36) leaves out the first character and keeps 36, the
    // bare form of a GUID in braces. Each piece starts with a comma, so without any period kolone
    // stays empty and the statement is still complete.
    for (int i = 0; i < qDostave.size(); ++i)
        kolone += QStringLiteral(
                      ", sum(CASE WHEN z.PeriodDostaveID = CAST('%1' AS uuid) THEN ISNULL(s.IzlaznaKolicina, "
                      "0) ELSE 0 END) AS KolicinaDostave%2")
                      .arg(documents::ID(qDostave[i].value(QStringLiteral("id"))).mid(1, 36))
                      .arg(i + 1);
    const QString pocetak =
        QStringLiteral("SELECT ISNULL(r.KataloskaOznaka, '') AS KataloskaOznaka, s.RobaNaziv, "
                       "ISNULL(jm.Oznaka, '') AS Mjera");
    const QString kraj =
        QStringLiteral(" GROUP BY ISNULL(r.KataloskaOznaka, ''), s.RobaNaziv, ISNULL(jm.Oznaka, '') "
                       "ORDER BY 1, 2");
    const Vrijednosti v{{QStringLiteral("ro"), documents::GuidParametar(radnaOrganizacijaID)},
                        {QStringLiteral("pj"), documents::GuidParametar(poslovnaJedinicaID)},
                        {QStringLiteral("datum"), Ponoc(datum)},
                        {QStringLiteral("klasa"), QString::fromUtf8(kKlasaDnevnih)}};
    // Builds the statement in fixed order: columns, period sums, total, shared FROM and WHERE,
    // condition, grouping. As the condition lands inside WHERE it must begin with " AND" or be
    // empty, and its parameters come in dodatno, added to a copy of the shared values.
    const auto unakrsno = [&](const QString& uvjet, const Vrijednosti& dodatno) {
        Vrijednosti vv = v;
        vv += dodatno;
        return Redovi(conn,
                      pocetak + kolone +
                          QStringLiteral(", sum(ISNULL(s.IzlaznaKolicina, 0)) AS KolicinaUkupno ") +
                          dnevneNarudzbe() + uvjet + kraj,
                      vv);
    };
    const QStringList stupci = {
        QStringLiteral("Naziv proizvoda        !  1.  !  2.  !  3.  !  4.  !  5.  !  6.  !  7.  !  8.  !"),
        QStringLiteral("-----------------------!------!------!------!------!------!------!------!------!")};
    // Takes the workplace and shift names unconverted and runs them through `p` itself, unlike the
    // slip function for materials. Passing an already converted text would convert it twice.
    const auto ispisSumarni = [&](const QString& mjesto, const QString& smjena, const QList<Red>& proizvodi) {
        if (proizvodi.isEmpty())
            return;
        pisi(kodovi({27, 64, 27, 67, 0, 12, 27, 50, 18}), true);
        zaglavljeTvrtke(t, p, pisi, praznine(20) + R(datumTekst(QDate::currentDate()), 10),
                        praznine(20) + R(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), 8),
                        praznine(17) + QStringLiteral("Stranica: ") + R(1, 3));
        pisi(QStringLiteral(" "), true);
        pisi(kW1 + praznine(4) + QStringLiteral("SUMARNA IZDATNICA za ") + datumTekst(datum) +
                 QStringLiteral(".  -  ") + p(mjesto) + QStringLiteral(" ") + p(smjena) + kW0,
             true);
        pisi(QStringLiteral(" "), true);
        for (const QString& l : stupci)
            pisi(l, true);
        // One line per product: 57 rows fit on the first page (10 + 57 = 67) and the 58th opens a
        // new one, where the count starts at 4 for page line, two header lines and the row.
        Stranice st{pisi, 67, 10, 4, 67, stupci};
        for (const Red& r : proizvodi) {
            st.red(1);
            QString l = L(p(r.value(QStringLiteral("robanaziv"))), 23) + QStringLiteral("!");
            for (int k = 1; k <= 8; ++k) {
                // The form has eight fixed columns. With three periods the query returns no
                // kolicinadostave4, so that value is invalid and the cell stays blank. A zero is
                // left blank too, so only periods with an ordered quantity show a number.
                const QVariant x = r.value(QStringLiteral("kolicinadostave%1").arg(k));
                l += (x.isValid() && x.toDouble() != 0 ? R(N0(x), 6) : praznine(6)) + QStringLiteral("!");
            }
            pisi(l, true);
        }
        st.zavrsetak(4, true, 4);
        for (const QString& l :
             {QStringLiteral(" "),
              QStringLiteral("Robu izdao:                                    Robu primio:"),
              QStringLiteral(" "),
              QStringLiteral(
                  "_________________________________              _______________________________")})
            pisi(l, true);
        pisi(QStringLiteral("\f"), false);
    };
    // An empty workplace or shift list is reported through obavijest, not on paper, and the nested
    // loops then do nothing. The two checks are separate, so both messages can appear.
    if (izbor.poRadnimMjestimaISmjenama) {
        if (mjesta.isEmpty())
            obavijest(
                QStringLiteral(" Nema definiranih radnih mjesta za izvješće po radnim mjestima i smjenama!"));
        if (qSmjene.isEmpty())
            obavijest(QStringLiteral(" Nema definiranih smjena za izvješće po radnim mjestima i smjenama!"));
        // One query runs for every pair, so 5 workplaces and 3 shifts mean 15 queries. Pairs
        // without orders return no rows and print no slip.
        for (const Red& m : mjesta)
            for (const Red& s : qSmjene)
                ispisSumarni(
                    m.value(QStringLiteral("naziv")).toString(), s.value(QStringLiteral("naziv")).toString(),
                    unakrsno(QStringLiteral(" AND s.RadnoMjestoID = CAST(:rm AS uuid) AND s.PeriodRadaID = "
                                            "CAST(:pr AS uuid)"),
                             {{QStringLiteral("rm"), m.value(QStringLiteral("id"))},
                              {QStringLiteral("pr"), s.value(QStringLiteral("id"))}}));
    }
    // Shared by the slips per workplace and per shift; `mjesto` decides which of the two title
    // texts receives the name. The column name in stupac is pasted into the statement, as an
    // identifier cannot be bound, so it has to be a literal from the code. With an empty list
    // everything is printed once under the notice in nema.
    const auto poJednom = [&](const QList<Red>& popis, const char* stupac, const QString& nema, bool mjesto) {
        if (popis.isEmpty())
            ispisSumarni(mjesto ? nema : QString(), mjesto ? QString() : nema, unakrsno({}, {}));
        for (const Red& x : popis) {
            const QString naziv = x.value(QStringLiteral("naziv")).toString();
            ispisSumarni(
                mjesto ? naziv : QString(), mjesto ? QString() : naziv,
                unakrsno(QStringLiteral(" AND s.%1 = CAST(:x AS uuid)").arg(QString::fromUtf8(stupac)),
                         {{QStringLiteral("x"), x.value(QStringLiteral("id"))}}));
        }
    };
    if (izbor.poRadnimMjestima)
        poJednom(mjesta, "RadnoMjestoID", QStringLiteral("* NEMA DEFINIRANIH RADNIH MJESTA!"), true);
    if (izbor.poSmjenama)
        poJednom(qSmjene, "PeriodRadaID", QStringLiteral("* NEMA DEFINIRANIH SMJENA!"), false);
    if (!izbor.poDostavi)
        return;
    const QString crta =
        QStringLiteral("!-----!-------------------------------!---!----------!----------!----------!");
    const QStringList stupciDostave = {
        QStringLiteral("! Kat.!                               !   !          !          !          !"),
        QStringLiteral("! ozn.! Naziv proizvoda               !JM ! Naruceno ! Izdano   !Vraceno kg!"), crta};
    // The plain delivery slip: name and one total per product, with the last two columns left
    // empty for handwriting. It converts the period name itself, so callers pass it as read.
    const auto ispisDostave = [&](const QString& dostava, const QList<Red>& proizvodi) {
        if (proizvodi.isEmpty())
            return;
        pisi(kodovi({27, 64, 27, 67, 0, 12, 27, 48, 18}), true);
        zaglavljeTvrtke(t, p, pisi, praznine(16) + R(datumTekst(QDate::currentDate()), 10),
                        praznine(16) + R(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), 8),
                        praznine(13) + QStringLiteral("Stranica: ") + R(1, 3));
        pisi(QStringLiteral(" "), true);
        pisi(kW1 + praznine(8) + QStringLiteral("SUMARNA IZDATNICA za ") + datumTekst(datum) +
                 QStringLiteral(".  -  ") + p(dostava) + kW0,
             true);
        pisi(QStringLiteral(" "), true);
        for (const QString& l : stupciDostave)
            pisi(l, true);
        // A product takes two lines, its values and a rule, so 39 products fill the first page
        // exactly (11 + 78 = 89).
        Stranice st{pisi, 89, 11, 5, 66, stupciDostave};
        for (const Red& r : proizvodi) {
            st.red(2);
            pisi(QStringLiteral("!") + L(p(r.value(QStringLiteral("kataloskaoznaka"))), 5) +
                     QStringLiteral("! ") + L(p(r.value(QStringLiteral("robanaziv"))), 30) +
                     QStringLiteral("!") + R(p(r.value(QStringLiteral("mjera"))), 3) + QStringLiteral("!") +
                     R(Q3(r.value(QStringLiteral("kolicinaukupno"))), 10) +
                     QStringLiteral("!          !          !"),
                 true);
            pisi(crta, true);
        }
        // Changes the indent of the page line from 66 to 67 blanks for the closing block only, as
        // all rows are already printed here. It has an effect only if zavrsetak really breaks the
        // page.
        st.praznih = 67;
        st.zavrsetak(4, true, 4);
        for (const QString& l :
             {QStringLiteral(" "),
              QStringLiteral("Robu izdao:                                    Robu primio:"),
              QStringLiteral(" "),
              QStringLiteral("____________________________                   __________________________")})
            pisi(l, true);
        pisi(QStringLiteral("\f"), false);
    };
    // The counterpart of unakrsno without the period columns. It shares the opening columns, the
    // grouping and the bound values with it, so a change to pocetak or kraj affects both kinds of
    // slip.
    const auto poDostavi = [&](const QString& uvjet, const Vrijednosti& dodatno) {
        Vrijednosti vv = v;
        vv += dodatno;
        return Redovi(conn,
                      pocetak + QStringLiteral(", sum(ISNULL(s.IzlaznaKolicina, 0)) AS KolicinaUkupno ") +
                          dnevneNarudzbe() + uvjet + kraj,
                      vv);
    };
    // If no periods are defined, all orders of the day go on one slip under the notice. Otherwise
    // each period filters by its code, and orders without a period do not appear on these slips.
    if (qDostave.isEmpty())
        ispisDostave(QStringLiteral("* NEMA DEFINIRANIH DOSTAVA!"), poDostavi({}, {}));
    for (const Red& d : qDostave)
        ispisDostave(d.value(QStringLiteral("naziv")).toString(),
                     poDostavi(QStringLiteral(" AND pd.Oznaka = :dostava"),
                               {{QStringLiteral("dostava"), d.value(QStringLiteral("oznaka"))}}));
}

// Prints the delivery notes chosen by izbor, each as its own printout with delivered and ordered
// quantities side by side. Company, header and footer texts are read once before the loop, the
// rows anew for each note.
int IspisiDostavnice(ado::TADOConnection& conn, const IzborDostavnica& izbor, const Pisac& pisi) {
    const Pretvarac p{conn};
    const Vrijednosti v{{QStringLiteral("ro"), documents::GuidParametar(izbor.radnaOrganizacijaID)},
                        {QStringLiteral("dok"), documents::GuidParametar(izbor.dokumentID)},
                        {QStringLiteral("datum"), Ponoc(izbor.datum)},
                        {QStringLiteral("pj"), documents::GuidParametar(izbor.poslovnaJedinicaID)},
                        {QStringLiteral("pd"), documents::GuidParametar(izbor.periodDostaveID)},
                        {QStringLiteral("pp"), documents::GuidParametar(izbor.poslovniPartnerID)},
                        {QStringLiteral("od"), izbor.odBroja},
                        {QStringLiteral("do"), izbor.doBroja}};
    // The unit, period and partner conditions are switched off by NULL, and the number range by an
    // od of 0. The window count gives the number of chosen notes per period code, so a narrower
    // choice also lowers the total printed on each note. The loop's numbering depends on this sort
    // order.
    const auto dostavnice = Redovi(
        conn,
        QStringLiteral(
            "SELECT z.ID, z.Broj, z.Datum, z.PoslovniPartnerID, z.PeriodDostaveID, z.DostavnoVrijeme, "
            "ISNULL(pd.Oznaka, '') AS PeriodDostaveOznaka, ISNULL(z.RedniBrojDostave, 0) AS "
            "RedniBrojDostave, "
            "count(*) OVER (PARTITION BY ISNULL(pd.Oznaka, '')) AS UkupnoUDostavi FROM FakturiranjeZaglavlja "
            "z "
            "LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID LEFT JOIN ProizvodnjaPeriodiDostave "
            "pd ON pd.ID = z.PeriodDostaveID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
            "z.DokumentFakturiranjaID = CAST(:dok AS uuid) AND CAST(z.Datum AS date) = CAST(:datum AS date) "
            "AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = CAST(:pj AS uuid)) AND (CAST(:pd AS "
            "uuid) IS NULL OR z.PeriodDostaveID = CAST(:pd AS uuid)) AND (CAST(:pp AS uuid) IS NULL OR "
            "z.PoslovniPartnerID = CAST(:pp AS uuid)) AND (CAST(:od AS integer) = 0 OR z.Broj BETWEEN "
            "CAST(:od AS integer) AND CAST(:do AS integer)) ORDER BY z.Datum, pd.Naziv, z.DostavnoVrijeme, "
            "ISNULL(z.RedniBrojDostave, 0), z.Broj"),
        v);
    // No unit is passed, as the unit's code and name are taken from the rows of each note.
    const Zaglavlje tvrtka = DohvatiZaglavlje(conn, izbor.radnaOrganizacijaID, {});
    const auto tekstovi =
        Redovi(conn,
               QStringLiteral("SELECT TekstZaglavlja, TekstPodnozja FROM FakturiranjeDokumenti WHERE "
                              "ID = CAST(:dok AS uuid)"),
               {{QStringLiteral("dok"), documents::GuidParametar(izbor.dokumentID)}});
    // Returns the lines of one text column of the document type, each converted for the printer.
    // The column name has to be in lower case, like other row keys.
    const auto linije = [&](const char* stupac) {
        QStringList r;
        if (tekstovi.isEmpty())
            return r;
        const QString t = tekstovi.first().value(QString::fromUtf8(stupac)).toString();
        // Splitting an empty text would give one empty line, which would be printed and counted.
        // Returning early keeps it out.
        if (t.isEmpty())
            return r;
        // The two-character line end comes first in the pattern, so it is matched as one break.
        // With the single characters first it would count as two and leave an empty line in
        // between.
        for (const QString& l : t.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            r << p(l);
        return r;
    };
    const QStringList tekstZaglavlja = linije("tekstzaglavlja"), tekstPodnozja = linije("tekstpodnozja");
    // Estimates how many paper lines the header text takes when long lines wrap: up to 78
    // characters count as 1, 79 to 157 as 2. The sum goes into the starting line count of each
    // note.
    int brojZaglavlja = 0;
    for (const QString& l : tekstZaglavlja)
        brojZaglavlja += l.size() / 79 + 1;
    QString zadnjaDostava;
    int mjesto = 0;
    // A negative day means no restriction. Otherwise the value is an index into DaniProizvodnje
    // and must lie within that table. The condition names alias g, so it limits only the general
    // orders and never the delivered rows.
    const QString dan =
        izbor.dan >= 0
            ? QStringLiteral(" AND g.%1 = 1").arg(QString::fromUtf8(DaniProizvodnje()[izbor.dan].stupac))
            : QString();
    // The query in this loop joins two sources: the note's own lines fill the delivered quantity,
    // and general orders with the same partner, period and delivery number fill the ordered one.
    // Rows that agree in article, date, remark and the other grouped columns merge, so 40
    // delivered and 50 ordered become one row with 40 and 50. If one of these columns differs, the
    // article appears on separate rows.
    for (const Red& d : dostavnice) {
        const QString oznaka = d.value(QStringLiteral("perioddostaveoznaka")).toString();
        // Numbers the notes within a period code and restarts when the code changes: codes A, A, B
        // give 1, 2, 1. This happens before the check for empty rows, so the position stays in
        // step with the total, which also counts a note that is skipped later.
        mjesto = oznaka == zadnjaDostava && mjesto > 0 ? mjesto + 1 : 1;
        zadnjaDostava = oznaka;
        const int ukupno = d.value(QStringLiteral("ukupnoudostavi")).toInt();
        // The delivered rows and the general orders' rows of the note's run, grouped as printed.
        const auto stavke = Redovi(
            conn,
            QStringLiteral(
                "WITH redovi AS (SELECT pj.Oznaka AS PJOznaka, pj.Naziv AS PJNaziv, p.Naziv1, p.Adresa, "
                "p.Mjesto, "
                "ISNULL(p.InternaOrganizacijskaJedinica, 0) AS Interna, pd.Naziv AS PeriodDostaveNaziv, "
                "ISNULL(kl.Oznaka, '') AS Klasifikator, s.RobaNaziv, ISNULL(r.KataloskaOznaka, '') AS "
                "KataloskaOznaka, "
                "jm.Oznaka AS JedinicaMjere, s.DatumUsluge, NULLIF(s.Napomena, '') AS Napomena, s.RedniBroj, "
                "ISNULL(s.IzlaznaCijena * (1 + ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100), 0) AS "
                "Cijena, "
                "s.IzlaznaKolicina AS Isporuceno, CAST(0 AS numeric) AS Naruceno, CASE WHEN left(pr.Oznaka, "
                "1) "
                "BETWEEN '0' AND '9' THEN CAST(left(pr.Oznaka, 1) AS integer) ELSE 0 END AS Smjena FROM "
                "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                "FakturiranjeRoba r "
                "ON r.ID = s.RobaID JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID JOIN "
                "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN "
                "FakturiranjeJediniceMjere "
                "jm ON jm.ID = r.JedinicaMjereID LEFT JOIN ProizvodnjaPeriodiDostave pd ON pd.ID = "
                "z.PeriodDostaveID "
                "LEFT JOIN ProizvodnjaPeriodiRada pr ON pr.ID = s.PeriodRadaID LEFT JOIN "
                "FakturiranjeKlasifikatori kl "
                "ON kl.ID = r.KlasifikatorID WHERE z.ID = CAST(:z AS uuid) UNION ALL SELECT pj.Oznaka, "
                "pj.Naziv, "
                "p.Naziv1, p.Adresa, p.Mjesto, ISNULL(p.InternaOrganizacijskaJedinica, 0), pd.Naziv, "
                "ISNULL(kl.Oznaka, "
                "''), s.RobaNaziv, ISNULL(r.KataloskaOznaka, ''), jm.Oznaka, s.DatumUsluge, "
                "NULLIF(s.Napomena, ''), "
                "999999, ISNULL(s.IzlaznaCijena * (1 + ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100), 0), "
                "0, "
                "s.IzlaznaKolicina, 0 FROM FakturiranjeZaglavlja z JOIN FakturiranjeZaglavlja g ON "
                "ISNULL(g.RedniBrojDostave, 0) = ISNULL(z.RedniBrojDostave, 0) AND g.PoslovniPartnerID IS "
                "NOT "
                "DISTINCT FROM z.PoslovniPartnerID AND g.PeriodDostaveID IS NOT DISTINCT FROM "
                "z.PeriodDostaveID JOIN "
                "FakturiranjeDokumenti gd ON gd.ID = g.DokumentFakturiranjaID AND gd.Naziv = :generalne JOIN "
                "FakturiranjeStavke s ON s.ZaglavljeID = g.ID JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                "JOIN "
                "PoslovniPartneri p ON p.ID = z.PoslovniPartnerID JOIN FakturiranjePoslovneJedinice pj ON "
                "pj.ID = "
                "z.PoslovnaJedinicaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
                "LEFT JOIN "
                "ProizvodnjaPeriodiDostave pd ON pd.ID = z.PeriodDostaveID LEFT JOIN "
                "FakturiranjeKlasifikatori kl ON "
                "kl.ID = r.KlasifikatorID WHERE z.ID = CAST(:z AS uuid)%1) SELECT PJOznaka, PJNaziv, Naziv1, "
                "Adresa, "
                "Mjesto, Interna, PeriodDostaveNaziv, Klasifikator, RobaNaziv, KataloskaOznaka, "
                "JedinicaMjere, "
                "DatumUsluge, Napomena, min(RedniBroj) AS RedniBroj, avg(Cijena) AS Cijena, sum(Isporuceno) "
                "AS "
                "Isporuceno, sum(Naruceno) AS Naruceno, max(Smjena) AS Smjena FROM redovi GROUP BY PJOznaka, "
                "PJNaziv, "
                "Naziv1, Adresa, Mjesto, Interna, PeriodDostaveNaziv, Klasifikator, RobaNaziv, "
                "KataloskaOznaka, "
                "JedinicaMjere, DatumUsluge, Napomena ORDER BY Klasifikator, RobaNaziv, min(RedniBroj)")
                .arg(dan),
            {{QStringLiteral("z"), d.value(QStringLiteral("id"))},
             {QStringLiteral("generalne"), QString::fromUtf8(kKlasaGeneralnih)}});
        // A note with neither lines of its own nor matching general orders is not printed.
        if (stavke.isEmpty())
            continue;
        // Both halves of the query take unit, partner and period from the note's header, so these
        // values are the same on all rows and the first row can supply them for the head of the
        // note.
        const Red& prvi = stavke.first();
        const bool interna = prvi.value(QStringLiteral("interna")).toInt() == 1;
        // The same flag chooses a byte in the opening codes, 6 or 12, and the page length of the
        // line counter, 31 or 67. The two choices belong together and have to be changed together.
        const bool mala = stavke.size() < 18;
        pisi(kodovi({27, 64, 27, 67, 0, mala ? 6 : 12, 27, 50, 18}), true);
        // The three head lines are each laid out for 79 characters: 60 + 2 + 17 here, 60 + 6 + 10
        // + 3 in the next and 50 + 1 + 28 in the third.
        pisi(L(p(tvrtka.naziv), 60) + praznine(2) +
                 R(QStringLiteral("Datum: ") +
                       datumTekst(d.value(QStringLiteral("datum")).toDateTime().date()),
                   17),
             true);
        pisi(L(tvrtka.posta.trimmed() + QStringLiteral(" ") + p(tvrtka.mjesto) + QStringLiteral(", ") +
                   p(tvrtka.adresa),
               60) +
                 praznine(6) + QStringLiteral("Stranica: ") + R(1, 3),
             true);
        // Without a delivery time the QTime is invalid, and the place between the two commas in
        // the line below stays empty.
        const QTime vrijeme = d.value(QStringLiteral("dostavnovrijeme")).toDateTime().time();
        pisi(L(QStringLiteral("PJ: ") + p(prvi.value(QStringLiteral("pjoznaka"))).trimmed() +
                   QStringLiteral(" ") + p(prvi.value(QStringLiteral("pjnaziv"))).trimmed(),
               50) +
                 QStringLiteral(" ") +
                 R(p(prvi.value(QStringLiteral("perioddostavenaziv"))) + QStringLiteral(", ") +
                       (vrijeme.isValid() ? vrijeme.toString(QStringLiteral("hh:mm")) : QString()) +
                       QStringLiteral(", ") + QString::number(mjesto) + QStringLiteral("/") +
                       QString::number(ukupno),
                   28),
             true);
        pisi(QStringLiteral(" "), true);
        const QString naslov =
            interna ? QStringLiteral("Otpremnica - Prijemni list") : p(izbor.nazivDokumenta);
        // The number is joined from document number, period code, position and total. Note 15,
        // second of five in period A, reads 15-A-2/5.
        pisi(kW1 + praznine(10) + L(naslov, 50).trimmed() + QStringLiteral(" broj: ") +
                 d.value(QStringLiteral("broj")).toString() + QStringLiteral("-") + oznaka +
                 QStringLiteral("-") + QString::number(mjesto) + QStringLiteral("/") +
                 QString::number(ukupno) + kW0,
             true);
        pisi(QStringLiteral(" "), true);
        pisi(L(QStringLiteral("Kupac: ") + p(prvi.value(QStringLiteral("naziv1"))).trimmed() +
                   QStringLiteral(" ") + p(prvi.value(QStringLiteral("adresa"))).trimmed() +
                   QStringLiteral(" ") + p(prvi.value(QStringLiteral("mjesto"))).trimmed(),
               79),
             true);
        for (const QString& l : tekstZaglavlja)
            pisi(l, true);
        pisi(QStringLiteral(" "), true);
        // The two layouts differ in the price column, which only internal units get; their article
        // name is 32 characters wide instead of 34 to make room for it. Both row formats below add
        // up to 80 characters, the length of the dashed line.
        const QStringList stupci = {
            interna ? QStringLiteral(
                          "Ozn.   Naziv artikla / usluge           PR JM  Cijena Isporuceno Povrat Naruceno")
                    : QStringLiteral(
                          "Ozn.   Naziv artikla / usluge             PR JM   Isporuceno  Povrat  Naruceno"),
            QString(80, QLatin1Char('-'))};
        for (const QString& l : stupci)
            pisi(l, true);
        // The count starts at 12 plus the estimated header text lines, so a long header text
        // leaves less room for rows. With two such lines it starts at 14, and 17 single-line rows
        // reach exactly 31 on a short note.
        Stranice st{pisi, mala ? 31 : 67, brojZaglavlja + 12, 5, 66, stupci};
        for (const Red& s : stavke) {
            st.red(1);
            const QString kat = L(p(s.value(QStringLiteral("kataloskaoznaka"))), 6);
            const QString smjena = R(s.value(QStringLiteral("smjena")).toString(), 2);
            const QString jm = R(p(s.value(QStringLiteral("jedinicamjere"))), 3);
            if (interna) {
                // A price of exactly 0 is printed as blanks, which keeps the columns in place
                // without showing a zero price.
                const double cijena = s.value(QStringLiteral("cijena")).toDouble();
                pisi(kat + QStringLiteral(" ") + L(p(s.value(QStringLiteral("robanaziv"))), 32) +
                         QStringLiteral(" ") + smjena + QStringLiteral(" ") + jm + QStringLiteral(" ") +
                         R(cijena == 0 ? QString()
                                       : shell::FormatirajIznos(static_cast<long double>(cijena), 2),
                           6) +
                         QStringLiteral(" ") + R(K3(s.value(QStringLiteral("isporuceno"))), 5) +
                         QStringLiteral(" ____") + QStringLiteral(" _____ ") +
                         R(K3(s.value(QStringLiteral("naruceno"))), 5) + QStringLiteral(" ___"),
                     true);
            } else {
                pisi(kat + QStringLiteral(" ") + L(p(s.value(QStringLiteral("robanaziv"))), 34) +
                         QStringLiteral(" ") + smjena + QStringLiteral(" ") + jm + QStringLiteral(" ") +
                         R(K3(s.value(QStringLiteral("isporuceno"))), 5) + QStringLiteral(" _____") +
                         QStringLiteral("   _____") + R(K3(s.value(QStringLiteral("naruceno"))), 5) +
                         QStringLiteral("  _____"),
                     true);
            }
            // The date line is printed only when the column has a value. It is counted after
            // printing and without a page check, so it always stays directly under its article,
            // and the next call to red takes it into account.
            if (s.value(QStringLiteral("datumusluge")).isValid() &&
                !s.value(QStringLiteral("datumusluge")).isNull()) {
                pisi(QStringLiteral("       Datum proizvodnje: ") +
                         datumTekst(s.value(QStringLiteral("datumusluge")).toDateTime().date()),
                     true);
                ++st.brojac;
            }
            // The remark is printed under the label for the use-by date and counted in the same
            // way. An article with both extra lines takes three lines in total.
            if (!s.value(QStringLiteral("napomena")).toString().isEmpty()) {
                pisi(QStringLiteral("       Rok upotrebe: ") + L(p(s.value(QStringLiteral("napomena"))), 50),
                     true);
                ++st.brojac;
            }
        }
        // The closing block goes to a new page without a column header when fewer than 4 lines are
        // left. On a short note that happens once the count passes 27.
        st.zavrsetak(4, false, 1);
        for (const QString& l :
             {QStringLiteral(" "),
              QStringLiteral("Izdao:                    Primio:                      Povrat preuzeo:"),
              QStringLiteral(" "),
              QStringLiteral("__________________        _____________________        _____________________")})
            pisi(l, true);
        for (const QString& l : tekstPodnozja)
            pisi(l, true);
        pisi(QStringLiteral("\f"), false);
    }
    return static_cast<int>(dostavnice.size());
}

} // namespace goods::planiranje
