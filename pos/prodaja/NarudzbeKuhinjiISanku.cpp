/*
 * Hands the unsent items of one position to the kitchen printers, the bar printer or the KWOrder
 * service and records which rows went out. The three sends share one pattern inside UTransakciji:
 * lock the rows whose flag is still 0, build a slip or a JSON order from them, call the caller's
 * callback and set the flag on the rows used. The callbacks print or post and report failure by
 * throwing, which keeps the flag from taking effect. SlanjeNaNarudzbeServis supplies such a
 * posting callback on top of PozoviNarudzbeServis. The recapitulation uses the same slip structure
 * but changes nothing in the database.
 */
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "framework/Poruke.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/Rounding.h"
#include "shell/PostavkeIni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace pos::prodaja {

namespace {

const char kZeroGUID[] = "{00000000-0000-0000-0000-000000000000}";

// Pads to two digits for the order's time text: 7 gives "07", 12 stays "12".
QString dvije(int n) {
    return QString::number(n).rightJustified(2, '0');
}

} // namespace

NarudzbeKuhinjiISanku::NarudzbeKuhinjiISanku(ado::TADOConnection& conn, NaziviTempTablica tablice,
                                             QString blagajnaID, bool bezPozicije)
    : conn_(conn), t_(std::move(tablice)), blagajnaID_(std::move(blagajnaID)),
      dopustiBezPozicije_(bezPozicije) {
    // The item table's name is joined into the SQL text of this class, where a bound parameter
    // cannot stand for a table, so a name that fails the check stops construction. The member is
    // tested because the parameter has already been moved from.
    if (!funkcije::JeNazivTempTablice(t_.Stavke))
        throw std::invalid_argument("Neispravan naziv tablice stavki.");
}

// True when there is nothing to send from. A negative number is refused in both modes, while 0
// depends on the constructor's argument: 0 is refused by default and accepted when the screen
// keeps its receipt there.
bool NarudzbeKuhinjiISanku::bezPozicije(int pozicija) const {
    return pozicija < 0 || (pozicija == 0 && !dopustiBezPozicije_);
}

// Reads one on/off column of this till, with an unset column counting as off. The column name goes
// into the SQL text as it is, so pass only literals, as the callers here do. The value is queried
// on each call and not kept.
bool NarudzbeKuhinjiISanku::zastavicaBlagajne(const char* stupac) const {
    return conn_
               .ExecuteScalar("SELECT ISNULL(" + QString::fromLatin1(stupac) +
                              ", 0) FROM POSBlagajnaBlagajne WHERE ID = " + KljucIliNull(blagajnaID_))
               .toInt() != 0;
}

// Fills what the slips have in common. The callers still have to choose between html and
// indexPrintera; until they do, the slip is text with printer index -1 and an empty item list.
Narudzbenica NarudzbeKuhinjiISanku::slip(VrstaNarudzbenice vrsta, int pozicija) const {
    Narudzbenica n;
    n.vrsta = vrsta;
    n.pozicija = pozicija;
    n.blagajnaID = blagajnaID_;
    n.tablicaStavki = t_.Stavke;
    n.tablicaZaglavlja = t_.Zaglavlja;
    n.poslanoOd = QStringLiteral("POSKnjizenjeNovo");
    return n;
}

// Must run inside a transaction, because the row locks last only as long as it does. The kitchen
// flag splits the goods in two: 1 is kitchen, everything else including an unset value is bar, so
// an item is never returned for both. The inner join leaves out an item whose RobaID matches no
// goods row.
QList<NarudzbeKuhinjiISanku::Stavka> NarudzbeKuhinjiISanku::zakljucaj(int pozicija, bool kuhinja) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The lock names only the item rows (OF s), so goods and printers shared with other positions
    // stay free. Sorting by the second column, the printer name, and then by line number keeps the
    // items of a slip in receipt order.
    q.SQL.SetText("SELECT s.ID, ISNULL(p.NazivPrintera, '') AS NazivPrintera FROM " + t_.Stavke +
                  " s JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN POSPrinteri p ON p.ID = "
                  "r.POSPrinterNarudzbeKuhinjiID WHERE s.Pozicija = " +
                  QString::number(pozicija) + " AND ISNULL(s.NarudzbaKuhinji, 0) = 0 AND " +
                  "ISNULL(r.NarudzbaProizvodnji, 0) " + (kuhinja ? "= 1" : "<> 1") +
                  " ORDER BY 2, s.RedniBroj FOR UPDATE OF s");
    q.Open();
    QList<Stavka> out;
    for (; !q.Eof(); q.Next())
        out << Stavka{q.FieldByName("ID").AsString(), q.FieldByName("NazivPrintera").AsString()};
    return out;
}

void NarudzbeKuhinjiISanku::oznaci(const QStringList& ids) {
    // An empty list would produce "IN ()", which is not valid SQL.
    if (ids.isEmpty())
        return;
    QStringList kljucevi;
    for (const QString& id : ids)
        kljucevi << KljucIliNull(id);
    conn_.Execute("UPDATE " + t_.Stavke + " SET NarudzbaKuhinji = 1 WHERE ID IN (" + kljucevi.join(", ") +
                  ")");
}

// Works in two passes. The first collects the distinct printer names, the second opens a
// transaction per name and reads the items again. Items for printers A, A and B give the groups A
// and B, so two slips and a result of 2.
int NarudzbeKuhinjiISanku::IspisNarudzbeniceKuhinji(int pozicija, const PrinteriRadnogMjesta& printeri,
                                                    const IndeksPrintera& indeks,
                                                    const IspisNarudzbenice& ispisi) {
    if (bezPozicije(pozicija) || zastavicaBlagajne("NeIspisujNarudzbeniceKuhinji") ||
        printeri.IndexPosPrintera < 0)
        return 0;
    // One slip per kitchen printer of the goods, each written whole and marking only its own
    // items: the slips printed before a failure stay sent. An HTML slip lists the goods of the
    // printer it is written for too, so each printer's goods get a page of their own, printed on
    // the default printer.
    const bool html = zastavicaBlagajne("POSNarudzbenicuKuhinjiIspisiKaoHTML");
    // The footer goes under the slip only when the kitchen printer's own footer setting is empty.
    // For HTML the setting is not queried at all.
    const bool podnozjeKuhinje =
        !html && funkcije::DohvatiPostavkuPOSPrintera(conn_, QStringLiteral("POSNarudzbenicaKuhinjiPodnozje"),
                                                      printeri.OznakaPosPrinteraKuhinje)
                     .isEmpty();
    QStringList skupine;
    // The locks of this pass end with its transaction, so the list tells only which printers to
    // visit. It must not be used as the list of items to print.
    for (const Stavka& x : UTransakciji(conn_, [&] { return zakljucaj(pozicija, true); }))
        if (!skupine.contains(x.printer))
            skupine << x.printer;
    int ispisano = 0;
    for (const QString& printer : skupine)
        ispisano += UTransakciji(conn_, [&] {
            Narudzbenica n = slip(VrstaNarudzbenice::Kuhinja, pozicija);
            // Reads and locks again, since another sender may have taken items after the first
            // pass. The query returns the kitchen items of all printers, so those of the current
            // one are picked out here and the rest stay unmarked.
            for (const Stavka& x : zakljucaj(pozicija, true))
                if (x.printer == printer)
                    n.stavke << x.ID;
            // Another sender has already handed over this printer's items: no slip is written and
            // nothing is counted.
            if (n.stavke.isEmpty())
                return 0;
            n.nazivPrintera = printer;
            n.html = html;
            if (!html) {
                // An empty name is not looked up. It gives -1 like a name that is not found, and
                // both then fall back to the workstation's kitchen printer.
                n.indexPrintera = printer.isEmpty() ? -1 : indeks(printer);
                if (n.indexPrintera < 0)
                    n.indexPrintera = printeri.IndexPosPrinteraKuhinje;
                // The footer belongs to the receipt printer, so a slip sent to a different printer
                // gets none.
                n.podnozje = n.indexPrintera == printeri.IndexPosPrintera && podnozjeKuhinje;
            }
            // Printing comes before marking: when ispisi throws, the update is not reached and
            // this printer's items remain unsent.
            ispisi(n);
            oznaci(n.stavke);
            return 1;
        });
    return ispisano;
}

int NarudzbeKuhinjiISanku::IspisNarudzbeniceSanku(const QString& PoslanoOd, int pozicija,
                                                  const PrinteriRadnogMjesta& printeri,
                                                  const IspisNarudzbenice& ispisi) {
    if (bezPozicije(pozicija) || !zastavicaBlagajne("IspisujNarudzbeniceSanku") ||
        printeri.IndexPosPrintera < 0)
        return 0;
    const bool html = zastavicaBlagajne("POSRacunIspisiKaoHTML");
    return UTransakciji(conn_, [&] {
        // All bar items go on a single slip whatever their printer, so one transaction covers
        // reading, printing and marking.
        const QList<Stavka> s = zakljucaj(pozicija, false);
        if (s.isEmpty())
            return 0;
        Narudzbenica n = slip(VrstaNarudzbenice::Sank, pozicija);
        // Replaces the sender set by slip(), because this method serves both the screen and the
        // waiters' server.
        n.poslanoOd = PoslanoOd;
        for (const Stavka& x : s)
            n.stavke << x.ID;
        // Serves both as the decision to print and as the result. It drops to 0 only in the last
        // branch, where there is no printer to use.
        int ispisano = 1;
        if (html) {
            n.html = true;
        } else if (printeri.IndexPosPrinteraSanka >= 0) {
            n.indexPrintera = printeri.IndexPosPrinteraSanka;
            n.podnozje =
                printeri.IndexPosPrinteraSanka == printeri.IndexPosPrintera &&
                funkcije::DohvatiPostavkuPOSPrintera(conn_, QStringLiteral("POSNarudzbenicaSankuPodnozje"),
                                                     printeri.OznakaPosPrinteraSanka)
                    .isEmpty();
        } else if (PoslanoOd == QLatin1String("POSHttpServer")) {
            n.indexPrintera = printeri.IndexPosPrintera;
        } else {
            ispisano = 0;
        }
        if (ispisano)
            ispisi(n);
        // Runs also when no slip was printed. With bar index -1 and a call from the screen the
        // method returns 0, yet the items are flagged, so a result of 0 does not mean that nothing
        // changed.
        oznaci(n.stavke);
        return ispisano;
    });
}

// Takes no locks and sets no flags, so it can be repeated for the same position without affecting
// the kitchen or bar slips. The item list stays empty. A receipt printer is required even when the
// output is HTML.
bool NarudzbeKuhinjiISanku::IspisRekapitulacijePozicije(int pozicija, const PrinteriRadnogMjesta& printeri,
                                                        const IspisNarudzbenice& ispisi) {
    if (bezPozicije(pozicija) || printeri.IndexPosPrintera < 0)
        return false;
    Narudzbenica n = slip(VrstaNarudzbenice::Rekapitulacija, pozicija);
    if (zastavicaBlagajne("POSRacunIspisiKaoHTML")) {
        n.html = true;
    } else if (printeri.IndexPosPrinteraSanka >= 0) {
        n.indexPrintera = printeri.IndexPosPrinteraSanka;
        n.podnozje =
            printeri.IndexPosPrinteraSanka == printeri.IndexPosPrintera &&
            funkcije::DohvatiPostavkuPOSPrintera(conn_, QStringLiteral("POSNarudzbenicaSankuPodnozje"),
                                                 printeri.OznakaPosPrinteraSanka)
                .isEmpty();
    } else {
        return false;
    }
    ispisi(n);
    return true;
}

// Builds the object from its arguments alone, without the database or the clock, so the same input
// gives the same order.
QJsonObject NarudzbeKuhinjiISanku::NarudzbaKWOrder(int stol, const QString& poslovnaJedinicaNaziv,
                                                   const QString& poslovnaJedinicaID, const QString& operater,
                                                   const QDateTime& sada,
                                                   const QList<StavkaKWOrder>& stavke) {
    QJsonObject o;
    o["poslovna_jedinica"] = poslovnaJedinicaNaziv;
    // A 38-character identifier in braces becomes the plain 36-character form. The copy is needed
    // because remove() changes the string in place.
    o["poslovna_jedinica_id"] = QString(poslovnaJedinicaID).remove('{').remove('}').trimmed().left(36);
    o["operater"] = operater;
    o["stol"] = QString::number(stol);
    const QDate d = sada.date();
    const QTime t = sada.time();
    // The format is fixed here and does not follow the system's locale: day 5 and month 3 at
    // 9:07:03 give "05. 03. ", the year, then "09:07:03".
    o["time"] = dvije(d.day()) + ". " + dvije(d.month()) + ". " + QString::number(d.year()) + ". " +
                dvije(t.hour()) + ":" + dvije(t.minute()) + ":" + dvije(t.second());
    o["kworder"] = false;
    o["status"] = QStringLiteral("Naručeno");
    QJsonArray items;
    qint64 ukupno = 0;
    for (const StavkaKWOrder& s : stavke) {
        // Quantity and price travel as whole numbers, halves to the even neighbour.
        const qint64 kolicina = rtl::Round(static_cast<long double>(s.kolicina));
        const qint64 cijena = rtl::Round(static_cast<long double>(s.cijena));
        QJsonObject i;
        i["artiklSifra"] = s.artiklSifra;
        i["RedniBroj"] = s.RedniBroj;
        i["naziv"] = s.naziv;
        i["kolicina"] = kolicina;
        i["cjena"] = cijena;
        i["Status"] = QStringLiteral("New");
        // Travels as the text "True" or "False", unlike kworder and showItemsMenu, which are JSON
        // booleans.
        i["kuhinji"] = s.kuhinji ? QStringLiteral("True") : QStringLiteral("False");
        // Braces are removed before one pair is added, so the identifier comes out the same
        // whether or not it was stored with them. An item without a printer still carries the key.
        i["printer_id"] = s.printerID.isEmpty()
                              ? QString::fromLatin1(kZeroGUID)
                              : "{" + QString(s.printerID).remove('{').remove('}').toUpper() + "}";
        i["showItemsMenu"] = false;
        // The key is present only for a note with visible text, as an array holding that one
        // trimmed note.
        if (!s.napomena.trimmed().isEmpty())
            i["poruke"] = QJsonArray{s.napomena.trimmed()};
        items.append(i);
        // The total uses the rounded numbers, so it agrees with the items in the same object:
        // quantity 2.5 and price 3.5 travel as 2 and 4 and add 8.
        ukupno += cijena * kolicina;
    }
    o["Ukupno"] = ukupno;
    if (!items.isEmpty())
        o["items"] = items;
    return o;
}

int NarudzbeKuhinjiISanku::PosaljiNarudzbeniceKWOrder(int stol, const QString& poslovnaJedinicaNaziv,
                                                      const QString& poslovnaJedinicaID,
                                                      const QString& operater, const QDateTime& sada,
                                                      const SlanjeNarudzbe& posalji) {
    return UTransakciji(conn_, [&] {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // The left join keeps items without a matching goods row, unlike the slip query. The flag
        // tested here is separate from the one for slips, so printing a slip does not stop an item
        // from going to KWOrder.
        q.SQL.SetText("SELECT s.ID, s.RedniBroj, s.IzlaznaKolicina, s.IzlaznaCijena, s.Napomena, r.Oznaka, "
                      "r.Naziv, ISNULL(r.NarudzbaProizvodnji, 0) AS NarudzbaProizvodnji, "
                      "r.POSPrinterNarudzbeKuhinjiID FROM " +
                      t_.Stavke + " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.Pozicija = " +
                      QString::number(stol) +
                      " AND ISNULL(s.kw_order_narudzba, 0) = 0 ORDER BY s.RedniBroj DESC FOR UPDATE OF s");
        q.Open();
        QList<StavkaKWOrder> stavke;
        QStringList ids;
        for (; !q.Eof(); q.Next()) {
            StavkaKWOrder s;
            s.artiklSifra = q.FieldByName("Oznaka").AsString();
            s.RedniBroj = q.FieldByName("RedniBroj").AsInteger();
            s.naziv = q.FieldByName("Naziv").AsString();
            s.kolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
            s.cijena = q.FieldByName("IzlaznaCijena").AsFloat();
            s.kuhinji = q.FieldByName("NarudzbaProizvodnji").AsInteger() != 0;
            s.printerID = q.FieldByName("POSPrinterNarudzbeKuhinjiID").AsString();
            s.napomena = q.FieldByName("Napomena").AsString();
            stavke << s;
            // These are finished SQL keys, ready to be joined into the update, whereas oznaci()
            // converts raw IDs itself.
            ids << KljucIliNull(q.FieldByName("ID").AsString());
        }
        q.Close();
        if (stavke.isEmpty())
            return 0;
        // Marks first and posts last, so a failed update sends no order, and a throw from posalji
        // leaves the transaction before the flags are committed. The rows stay locked while
        // posalji runs.
        conn_.Execute("UPDATE " + t_.Stavke + " SET kw_order_narudzba = 1 WHERE ID IN (" + ids.join(", ") +
                      ")");
        posalji(QString::fromLatin1(OperacijaNarudzbe),
                QJsonDocument(
                    NarudzbaKWOrder(stol, poslovnaJedinicaNaziv, poslovnaJedinicaID, operater, sada, stavke))
                    .toJson(QJsonDocument::Compact));
        return static_cast<int>(stavke.size());
    });
}

QString NarudzbeKuhinjiISanku::PorukaNeuspjeleNarudzbeKWOrder(const QString& greska) {
    return "Došlo je do greške prilikom slanja narudžbe u KWOrder aplikaciju\r\n\r\n" + greska;
}

QString DohvatiApiRootURL(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'welmoapi' LIMIT 1");
    q.Open();
    // An empty result stands only for a missing row, since the other path always ends in "/".
    // PozoviNarudzbeServis relies on this to tell the two apart.
    if (q.IsEmpty())
        return {};
    QString adresa = q.Fields(0).AsString();
    if (adresa.trimmed().isEmpty())
        adresa = shell::citajPostavku(QStringLiteral("WelmoApi/ZadaniRootURL")).toString();
    if (!adresa.trimmed().endsWith('/'))
        adresa += '/';
    return adresa.trimmed();
}

QJsonObject PozoviNarudzbeServis(ado::TADOConnection& conn, const QString& Putanja, const QString& TimeoutMs,
                                 const QString& Metoda, const QJsonObject& Zahtjev) {
    const QString root = DohvatiApiRootURL(conn);
    // Without the row the bare path is no address: said at once, not after a name look-up.
    if (root.isEmpty())
        throw std::runtime_error("U postavkama API-ja nije upisana adresa servisa welmoapi.");
    // The address and the time-out are both checked before the client is created, so a bad setting
    // throws with nothing sent. The whole text must be a number: "10000" passes, "10 s" does not.
    bool ok = false;
    const int cekanje = TimeoutMs.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + TimeoutMs + "' is not a valid integer value").toStdString());
    netio::HttpClient http;
    http.ReadTimeout = cekanje;
    http.ContentType = "application/json; charset=utf-8";
    http.Accept = "*/*";
    http.setHeader("User-Agent", "PostmanRuntime/7.36.1");
    http.setHeader("Connection", "keep-alive");
    QJsonObject odgovor;
    netio::HttpResponse r;
    // The method name is compared with case, so "post" falls through to the last branch and
    // returns an object with neither `result` nor `error`.
    if (Metoda == QLatin1String("POST"))
        r = http.Post(root + Putanja, QJsonDocument(Zahtjev).toJson(QJsonDocument::Compact));
    else if (Metoda == QLatin1String("GET"))
        r = http.Get(root + Putanja);
    else
        return odgovor;
    if (r.isError()) {
        const QString tekst = QString::fromUtf8(r.body);
        framework::ErrorBox(tekst);
        odgovor["error"] = tekst;
    } else {
        // The body is stored as plain text even when it is JSON; a caller that needs its fields
        // has to parse it.
        odgovor["result"] = QString::fromUtf8(r.body);
    }
    return odgovor;
}

SlanjeNarudzbe SlanjeNaNarudzbeServis(ado::TADOConnection& conn) {
    // The connection is captured by reference, so it must outlive the returned function. The body
    // is parsed back into an object because PozoviNarudzbeServis takes one and serialises it
    // again.
    return [&conn](const QString& putanja, const QByteArray& tijelo) {
        const QJsonObject odgovor = PozoviNarudzbeServis(
            conn, putanja, QString::fromLatin1(NarudzbeKuhinjiISanku::VrijemeCekanjaNarudzbe),
            QStringLiteral("POST"), QJsonDocument::fromJson(tijelo).object());
        // Tests for the key and not for its text, so an error answer with an empty body also
        // throws and the items stay unsent.
        if (odgovor.contains(QLatin1String("error")))
            throw NarudzbaOdbijena(odgovor.value(QLatin1String("error")).toString().toStdString());
    };
}

} // namespace pos::prodaja
