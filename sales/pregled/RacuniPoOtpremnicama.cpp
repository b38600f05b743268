/*
 * Turns delivery notes into sales invoices, one per customer, with PostgreSQL temp tables as the
 * working state of a run. One SQL fragment, kIzborOtpremnica, decides which note items belong to a
 * run, and the direction check, the list of missing contract prices and the run itself all build
 * on it with the same parameters. The run freezes that selection in otp_stavke, derives otp_racuni
 * from it, optionally marks items for repricing, numbers the invoices and then writes headers,
 * items, links and note statuses from those two tables. The confirm and the run share the
 * direction check, so both refuse with the same text.
 */
#include "sales/pregled/RacuniPoOtpremnicama.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "sales/pregled/SkupNovihRacuna.h"

#include <stdexcept>

namespace sales::pregled {

namespace {

// The queries compare and store timestamps, so a plain date is passed as its midnight in local
// time.
QDateTime ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// The note items a run invoices: the filters of the dialog, items with a quantity, notes not
// yet linked to an invoice of the entity.
const char* const kIzborOtpremnica =
    "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
    "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
    "LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
    "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
    "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) "
    "AND (CAST(:pjo AS uuid) IS NULL OR z.PoslovnaJedinicaID = CAST(:pjo AS uuid)) "
    "AND (CASE WHEN CAST(:dok AS uuid) IS NULL THEN ISNULL(d.GeneriranjeRacunaPoOtpremnicama, 0) = 1 "
    "ELSE z.DokumentFakturiranjaID = CAST(:dok AS uuid) END) "
    "AND (CAST(:partner AS uuid) IS NULL OR z.PoslovniPartnerID = CAST(:partner AS uuid)) "
    "AND ISNULL(p.InternaOrganizacijskaJedinica, 0) = 0 AND z.Datum >= :od AND z.Datum < :do "
    "AND ISNULL(s.IzlaznaKolicina, 0) <> 0 "
    "AND NOT EXISTS (SELECT 1 FROM FakturiranjeRacuniOtpremnice ro JOIN FakturiranjeZaglavlja rz ON "
    "rz.ID = ro.RacunID WHERE ro.OtpremnicaID = z.ID AND rz.RadnaOrganizacijaID = z.RadnaOrganizacijaID) ";

// The period is half-open: for 1 to 31 March, od is 1 March 00:00 and do is 1 April 00:00, so a
// note dated 31 March 18:30 still falls in and one of 1 April 00:00 does not. In the SQL a null
// pjo or partner switches its filter off, while a null dok switches to the kinds flagged
// GeneriranjeRacunaPoOtpremnicama instead of taking all kinds.
documents::Vrijednosti parametriIzbora(const PodaciOtpremnica& p) {
    return {{QStringLiteral("ro"), documents::GuidParametar(p.radnaOrganizacijaID)},
            {QStringLiteral("pjo"), documents::GuidParametar(p.poslovnaJedinicaOtpremnicaID)},
            {QStringLiteral("dok"), documents::GuidParametar(p.dokumentOtpremniceID)},
            {QStringLiteral("partner"), documents::GuidParametar(p.poslovniPartnerID)},
            {QStringLiteral("od"), ponoc(p.odDatuma)},
            {QStringLiteral("do"), ponoc(p.doDatuma.addDays(1))}};
}

// Values are matched by name, so a caller may append further pairs to the shared selection
// parameters in any order.
void postavi(ado::TADOQuery& q, const documents::Vrijednosti& v) {
    for (const auto& [ime, vrijednost] : v)
        q.Parameters.ParamByName(ime).SetValue(vrijednost);
}

// Formats with a decimal comma and no thousands separator: 1234.5 becomes "1234,50".
QString iznos2(double x) {
    return QString::number(x, 'f', 2).replace('.', ',');
}

// The prices in force on the invoice date for every selected item (contract list, contract
// rebates of the goods and of their classifier, sales list, the goods' own price, the
// partner's rebate group), and whether the item differs from them.
void izracunajCijeneCjenika(ado::TADOConnection& conn, const PodaciOtpremnica& p) {
    // Both the contract list and the sales list must be in this currency to count. It is taken as
    // of the invoice date, like the prices, and not as of the notes' dates.
    const QString valuta = funkcije::IDDomaceValute(conn, ponoc(p.datumRacuna));
    // The price is the first found of contract list, sales list, the goods' own price (Cijena
    // before 2023, CijenaEuro from then on) and 0. A contract price brings its own rebate, with
    // null as 0, and so hides the contract rebates. Without it the rebate for the goods wins over
    // that of the classifier. The group rebate applies only to a sales list price with no contract
    // rebate: list rebate 3 and group rebate 5 give 5, but a contract rebate of 8 gives 8.
    documents::Izvrsi(
        conn,
        QStringLiteral(
            "UPDATE otp_stavke t SET CijenaCjenika = c.Cijena, RabatCjenika = c.Rabat FROM ("
            "SELECT t2.StavkaID, COALESCE(uc.Cijena, pc.Cijena, CASE WHEN CAST(:d AS timestamp) < "
            "'2023-01-01' THEN r.Cijena "
            "ELSE r.CijenaEuro END, 0) AS Cijena, "
            "CASE WHEN uc.Cijena IS NULL AND urr.Rabat IS NULL AND urk.Rabat IS NULL AND pc.Cijena IS NOT "
            "NULL AND rs.PopustUzStavku IS NOT NULL THEN rs.PopustUzStavku "
            "ELSE COALESCE(CASE WHEN uc.Cijena IS NOT NULL THEN COALESCE(uc.Rabat, 0) END, urr.Rabat, "
            "urk.Rabat, CASE WHEN pc.Cijena IS NOT NULL THEN COALESCE(pc.Rabat, 0) END, 0) END AS Rabat "
            "FROM otp_stavke t2 JOIN FakturiranjeRoba r ON r.ID = t2.RobaID "
            "LEFT JOIN LATERAL (SELECT us.Cijena, us.Rabat FROM FakturiranjeUgovorniCjenikZaglavlja uz JOIN "
            "FakturiranjeUgovorniCjenikStavke us ON us.ZaglavljeID = uz.ID WHERE uz.Vazeci = 1 AND "
            "uz.PoslovniPartnerID = t2.PoslovniPartnerID AND uz.PoslovnaJedinicaID = CAST(:pjr AS uuid) AND "
            "uz.ValutaID = CAST(:v AS uuid) AND us.RobaID = t2.RobaID ORDER BY us.RedniBroj DESC LIMIT 1) uc "
            "ON true "
            "LEFT JOIN LATERAL (SELECT rz.ID FROM FakturiranjeUgovorniRabatiZaglavlja rz WHERE "
            "rz.PoslovniPartnerID = t2.PoslovniPartnerID AND rz.PoslovnaJedinicaID = CAST(:pjr AS uuid) AND "
            "rz.Datum <= :d ORDER BY rz.Datum DESC LIMIT 1) urz ON true "
            "LEFT JOIN LATERAL (SELECT Rabat FROM FakturiranjeUgovorniRabatiStavke WHERE ZaglavljeID = "
            "urz.ID "
            "AND RobaID = t2.RobaID LIMIT 1) urr ON true "
            "LEFT JOIN LATERAL (SELECT Rabat FROM FakturiranjeUgovorniRabatiStavke WHERE ZaglavljeID = "
            "urz.ID "
            "AND KlasifikatorID = r.KlasifikatorID LIMIT 1) urk ON true "
            "LEFT JOIN LATERAL (SELECT ps.Cijena, ps.Rabat FROM FakturiranjeProdajniCjenikZaglavlja pz JOIN "
            "FakturiranjeProdajniCjenikStavke ps ON ps.ZaglavljeID = pz.ID WHERE pz.Vazeci = 1 AND "
            "pz.PoslovnaJedinicaID = CAST(:pjr AS uuid) AND pz.ValutaID = CAST(:v AS uuid) AND ps.RobaID = "
            "t2.RobaID ORDER BY ps.RedniBroj DESC LIMIT 1) pc ON true "
            "LEFT JOIN LATERAL (SELECT u.RabatnaSkupinaID FROM PoslovniPartneriUvjetiProdaje u WHERE "
            "u.PoslovniPartnerID = t2.PoslovniPartnerID AND u.OdDatuma <= :d ORDER BY u.OdDatuma DESC LIMIT "
            "1) "
            "uv ON true "
            "LEFT JOIN LATERAL (SELECT PopustUzStavku FROM FakturiranjeRabatneSkupineStavke WHERE "
            "ZaglavljeID = "
            "uv.RabatnaSkupinaID AND OdDatuma <= :d ORDER BY OdDatuma DESC LIMIT 1) rs ON true"
            ") c WHERE c.StavkaID = t.StavkaID"),
        {{QStringLiteral("d"), ponoc(p.datumRacuna)},
         {QStringLiteral("pjr"), documents::GuidParametar(p.poslovnaJedinicaRacunaID)},
         {QStringLiteral("v"), documents::GuidParametar(valuta)}});
    // Prices compare as shown with two decimals, rebates exactly.
    documents::Izvrsi(
        conn,
        QStringLiteral(
            "UPDATE otp_stavke SET Uskladi = (ROUND(CAST(ISNULL(IzlaznaCijena, 0) AS numeric), 2) <> "
            "ROUND(CAST(CijenaCjenika AS numeric), 2) OR CAST(ISNULL(IzlazniRabatPosto, 0) AS numeric) "
            "<> CAST(RabatCjenika AS numeric))"),
        {});
}

// The question per differing item; a No keeps the note's values.
void pitajZaRazlike(ado::TADOConnection& conn, const PodaciOtpremnica& p, const PitanjeCijene& pitaj) {
    // Runs after izracunajCijeneCjenika, which fills Uskladi and the list values read here. An
    // item without goods never gets here: the inner join to FakturiranjeRoba leaves its list price
    // null, so its Uskladi becomes null, which counts as not marked both here and when the items
    // are written.
    ado::TADOQuery q(nullptr, QStringLiteral("qRazlike"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT StavkaID, BrojOtpremnice, DatumOtpremnice, PoslovniPartner, Naziv1, RobaNaziv, "
        "IzlaznaCijena, "
        "IzlazniRabatPosto, CijenaCjenika, RabatCjenika FROM otp_stavke WHERE Uskladi ORDER BY Redoslijed"));
    q.Open();
    // The refusals are collected and written after the loop, so otp_stavke is not changed while
    // its rows are still being read.
    QStringList odbijene;
    for (; !q.Eof(); q.Next()) {
        auto f = [&q](const char* ime) -> ado::TField& { return q.FieldByName(QString::fromLatin1(ime)); };
        // The partner text stored on the note comes first; the name from the partner's own record
        // stands in when that text is empty.
        const QString partner = f("PoslovniPartner").AsString().isEmpty() ? f("Naziv1").AsString()
                                                                          : f("PoslovniPartner").AsString();
        // Prices are shown with two decimals, just as they were compared. Rebates are shown
        // without that rounding because they are compared exactly: 5.125 against 5.12 would
        // otherwise look like no difference. A line reads, for example, "10,50/5".
        const QString tekst =
            QStringLiteral("Na dokumentu ") + p.nazivDokumentaOtpremnice + QStringLiteral(" broj ") +
            f("BrojOtpremnice").AsString() + QStringLiteral(" od ") +
            documents::TekstDatuma(f("DatumOtpremnice").AsDateTime().date()) + QStringLiteral(" za ") +
            partner + QStringLiteral(" za stavku ") + f("RobaNaziv").AsString() +
            QStringLiteral(" razlikuju se cijena/popust od važećeg cjenika.") + "\r\n\r\n" +
            QStringLiteral("Otpremnica: ") + iznos2(f("IzlaznaCijena").AsFloat()) + "/" +
            QString::number(f("IzlazniRabatPosto").AsFloat()) + "\r\n" + QStringLiteral("Cjenik: ") +
            iznos2(f("CijenaCjenika").AsFloat()) + "/" + QString::number(f("RabatCjenika").AsFloat()) +
            "\r\n\r\n" + QStringLiteral("Da li želite da program uzme cijenu iz cjenika?");
        // A Yes needs no action, since Uskladi is already true for the rows of this query. The
        // callback must be set whenever upozorenje is, because calling an empty std::function
        // throws std::bad_function_call.
        if (!pitaj(tekst))
            odbijene << f("StavkaID").AsString();
    }
    // Clearing the mark is enough to keep the note's price, rebate and amounts, since the insert
    // of the items chooses between the two sets by Uskladi alone.
    if (!odbijene.isEmpty())
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "UPDATE otp_stavke SET Uskladi = false WHERE StavkaID = ANY (CAST(string_to_array(:ids, "
                "',') AS uuid[]))"),
            {{QStringLiteral("ids"), documents::PopisID(odbijene)}});
}

// The goods leave the stock once: an output invoice of notes that took them out would take them
// out again, and an invoice that moves no goods of notes that did not take out their goods (not
// services; a kind marked not to be checked aside) would never take them out. The refusal names
// the notes' kinds, the invoice kind, the invoice kind to choose instead (for output notes the
// shipped "Računi po otpremnicama" first, else another kind of invoices that moves no goods; for
// the others "Računi" first, else another output kind of invoices) and where it is set; empty when
// the run's notes and its invoice kind agree.
QString smjerRobeOtpremnica(ado::TADOConnection& conn, const PodaciOtpremnica& p) {
    // For a kind that exists the expression is either true or false, so a null result means that
    // no such kind was found. There is then no direction to compare and no objection is raised.
    const QVariant izlazniRacun = documents::Skalar(
        conn,
        QStringLiteral("SELECT ISNULL(Izlazni, 0) = 1 FROM FakturiranjeDokumenti WHERE ID = CAST(:d AS "
                       "uuid)"),
        {{QStringLiteral("d"), documents::GuidParametar(p.dokumentRacunaID)}});
    if (izlazniRacun.isNull())
        return {};
    const bool izlazni = izlazniRacun.toBool();
    const QString racun =
        documents::Skalar(
            conn, QStringLiteral("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = CAST(:d AS uuid)"),
            {{QStringLiteral("d"), documents::GuidParametar(p.dokumentRacunaID)}})
            .toString();
    // string_agg over no rows yields NULL, which is how agreement is recognised below. The
    // separator closes and reopens the quotes that already surround %1 in the message, so kinds A
    // and B read ("A", "B"). One conflicting item is enough to refuse the whole run. The added
    // conditions rely on the aliases d, s and r of kIzborOtpremnica and must start with AND, as
    // that text ends inside its WHERE clause.
    const QVariant otpremnice = documents::Skalar(
        conn,
        QStringLiteral("SELECT string_agg(DISTINCT d.Naziv, '\", \"' ORDER BY d.Naziv) ") +
            QString::fromLatin1(kIzborOtpremnica) +
            (izlazni
                 ? QStringLiteral("AND ISNULL(d.Izlazni, 0) = 1")
                 : QStringLiteral("AND ISNULL(d.Izlazni, 0) = 0 AND ISNULL(d.NeKontrolirajPostavkeDokumenta, "
                                  "0) = 0 AND s.RobaID IS NOT NULL AND ISNULL(r.Usluga, 0) = 0")),
        parametriIzbora(p));
    if (otpremnice.isNull())
        return {};
    // Looks for the opposite direction: an output invoice kind searches for 0, any other for 1. In
    // PostgreSQL true sorts after false, so the DESC on the name comparison puts the preferred
    // name first, and the alphabetical order decides among the rest. The result stays empty when
    // there is no kind of that direction, and the message then asks for one to be added.
    const QString zamjena =
        documents::Skalar(
            conn,
            QStringLiteral("SELECT d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
                           "ON k.ID = d.KlasaID WHERE k.Naziv = 'Računi' AND ISNULL(d.Izlazni, 0) = :izlazni "
                           "ORDER BY d.Naziv = :naziv DESC, d.Naziv LIMIT 1"),
            {{QStringLiteral("izlazni"), izlazni ? 0 : 1},
             {QStringLiteral("naziv"),
              izlazni ? QStringLiteral("Računi po otpremnicama") : QStringLiteral("Računi")}})
            .toString();
    const QString gdje = QStringLiteral("Program > Postavke, stranica \"Robno knjigovodstvo\", polje "
                                        "\"Inicijalni dokument računa kod generiranja po otpremnicama\"");
    const QString razlog =
        izlazni
            ? QStringLiteral("U otpremnicama koje fakturirate postoje dokumenti koji su izlazni (\"%1\"): s "
                             "njima je roba već izašla sa skladišta.\r\nTakve dokumente ne možete "
                             "fakturirati izlaznim dokumentom \"%2\" jer bi ista roba izašla drugi "
                             "put.\r\n\r\n")
            : QStringLiteral(
                  "U otpremnicama koje fakturirate postoji roba koja nije usluga, a dokumenti (\"%1\") "
                  "nisu izlazni: s njima roba nije izašla sa skladišta.\r\nTakve dokumente morate "
                  "fakturirati izlaznim dokumentom, a \"%2\" nije izlazni.\r\n\r\n");
    // The two-argument form of arg fills %1 and %2 in one pass, so a kind name that itself
    // contains "%2" stays as it is. The advice is joined on afterwards and is not touched by that
    // replacement.
    return razlog.arg(otpremnice.toString(), racun) +
           (zamjena.isEmpty()
                ? (izlazni ? QStringLiteral("Dodajte vrstu računa koja nije izlazna (Prodaja > Dokumenti) i "
                                            "izaberite je: ")
                           : QStringLiteral(
                                 "Dodajte izlaznu vrstu računa (Prodaja > Dokumenti) i izaberite je: ")) +
                      gdje
                : QStringLiteral("Izaberite dokument računa \"%1\": ").arg(zamjena) + gdje) +
           QStringLiteral(". To postavlja administrator programa.");
}

} // namespace

QString PredlozeniDokumentRacuna(ado::TADOConnection& conn) {
    const QString postavka =
        documents::Skalar(conn,
                          QStringLiteral("SELECT CAST(DefDokumentRacunaKodGenPoOtpID AS text) FROM "
                                         "PostavkeOpce ORDER BY ID LIMIT 1"),
                          {})
            .toString();
    // An empty text stands for both a missing settings row and a setting left null, so either case
    // goes on to the search by name.
    if (!postavka.isEmpty())
        return postavka;
    // The comparison sorted DESC puts "Računi po otpremnicama" ahead of "Računi", and ID makes the
    // choice repeatable when a name occurs more than once.
    return documents::Skalar(
               conn,
               QStringLiteral("SELECT CAST(ID AS text) FROM FakturiranjeDokumenti WHERE Naziv IN ('Računi po "
                              "otpremnicama', 'Računi') ORDER BY Naziv = 'Računi po otpremnicama' DESC, ID "
                              "LIMIT 1"),
               {})
        .toString();
}

// The order decides which message the user sees first: payment method, then employee, then the
// direction of the goods.
QString ProvjeriRacunePoOtpremnicama(ado::TADOConnection& conn, const PodaciOtpremnica& p) {
    const QString klasa =
        documents::Skalar(conn,
                          QStringLiteral("SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN "
                                         "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = "
                                         "CAST(:d AS uuid)"),
                          {{QStringLiteral("d"), documents::GuidParametar(p.dokumentRacunaID)}})
            .toString();
    // The payment method and the employee are demanded for this class alone, because the insert of
    // the headers stores them for this class alone and leaves them null for others. The two
    // conditions have to change together.
    if (klasa == QStringLiteral("Računi")) {
        if (p.nacinPlacanjaID.isEmpty())
            return QStringLiteral("Niste izabrali način plaćanja.");
        if (p.fakturiraID.isEmpty())
            return QStringLiteral("Niste izabrali djelatnika.");
    }
    // GenerirajRacunePoOtpremnicama repeats this check inside its transaction, since notes and
    // kinds can change between the confirm and the run.
    return smjerRobeOtpremnica(conn, p);
}

QList<NedostajucaCijena> NedostajuceUgovorneCijene(ado::TADOConnection& conn, const PodaciOtpremnica& p) {
    ado::TADOQuery q(nullptr, QStringLiteral("qNedostajuceCijene"));
    q.SetConnection(&conn);
    // DISTINCT reduces goods that occur in several notes of a partner to one row, and the ORDER BY
    // uses column positions because a DISTINCT query can sort only by what it selects. The added
    // condition uses the aliases z and s of the shared selection. An item without goods, or a note
    // without a partner, equals no price list row and is therefore listed as well.
    q.SQL.SetText(
        QStringLiteral("SELECT DISTINCT p.Naziv1 AS Partner, r.KataloskaOznaka, r.Naziv AS Roba ") +
        QString::fromLatin1(kIzborOtpremnica) +
        QStringLiteral(
            "AND NOT EXISTS (SELECT 1 FROM FakturiranjeUgovorniCjenikZaglavlja uz JOIN "
            "FakturiranjeUgovorniCjenikStavke us ON us.ZaglavljeID = uz.ID WHERE uz.Vazeci = 1 AND "
            "uz.PoslovniPartnerID = z.PoslovniPartnerID AND uz.PoslovnaJedinicaID = z.PoslovnaJedinicaID "
            "AND uz.ValutaID = CAST(:valuta AS uuid) AND us.RobaID = s.RobaID) ORDER BY 1, 3"));
    documents::Vrijednosti v = parametriIzbora(p);
    // The shared selection knows nothing of a currency, so its value is appended to this copy of
    // the parameters.
    v << std::pair{QStringLiteral("valuta"),
                   documents::GuidParametar(funkcije::IDDomaceValute(conn, ponoc(p.doDatuma)))};
    postavi(q, v);
    q.Open();
    QList<NedostajucaCijena> l;
    for (; !q.Eof(); q.Next())
        l.append({q.FieldByName(QStringLiteral("Partner")).AsString(),
                  q.FieldByName(QStringLiteral("KataloskaOznaka")).AsString(),
                  q.FieldByName(QStringLiteral("Roba")).AsString()});
    return l;
}

// The calls must keep this order: the page start, the company header, the table, and last the
// closing tags of the document, after which nothing more can be added to the page. An empty list
// still gives a complete page with just the heading row of the table.
void IspisiNedostajuceCijene(const QList<NedostajucaCijena>& redovi) {
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Generiranje računa po otpremnicama"));
    framework::izvjestaj::RepHeader(
        QStringLiteral("Prodaja"),
        QStringLiteral("Generiranje računa po otpremnicama - Podaci koji nedostaju u ugovornom "
                       "cjeniku"));
    framework::izvjestaj::RepWrite(QStringLiteral("<br>"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table><tr><th>Poslovni partner</th><th>Roba - kat. oznaka</th>"
                       "<th>Roba - naziv</th></tr>"));
    // All three cells are filled by one arg call, so a "%3" inside a partner's name or a catalogue
    // code is not mistaken for a place marker.
    for (const NedostajucaCijena& r : redovi)
        framework::izvjestaj::RepWrite(QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                                           .arg(framework::izvjestaj::HtmlTekst(r.partner),
                                                framework::izvjestaj::HtmlTekst(r.kataloskaOznaka),
                                                framework::izvjestaj::HtmlTekst(r.roba)));
    framework::izvjestaj::RepWrite(QStringLiteral("</table></body></html>"));
}

int GenerirajRacunePoOtpremnicama(ado::TADOConnection& conn, const PodaciOtpremnica& p,
                                  const PitanjeCijene& pitaj, const QDateTime& sada) {
    // Declared outside the lambda so that the count outlives the transaction block.
    int racuna = 0;
    framework::UTransakciji(conn, [&] {
        // One run per entity at a time, so no note is invoiced twice.
        framework::Zakljucaj(conn, QStringLiteral("RacuniPoOtpremnicama|") + p.radnaOrganizacijaID);
        // Checked after the lock is taken and before the temp tables are made. The exception
        // leaves the lambda, so the run ends with nothing written.
        if (const QString odbijeno = smjerRobeOtpremnica(conn, p); !odbijeno.isEmpty())
            throw std::runtime_error(odbijeno.toStdString());
        // ON COMMIT DROP removes the tables only when the transaction commits, and CREATE fails on
        // a name that already exists in the session, so leftovers are cleared first.
        documents::Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS otp_stavke, otp_racuni"), {});
        // From here on the run reads its items from this copy, so a note entered meanwhile cannot
        // join halfway. RacunID and the two list columns are placeholders filled by later updates,
        // and Uskladi starts as false so that a run without the price control keeps the notes'
        // values. Redoslijed is one numbering across all customers: it fixes which note of a
        // customer counts as first, the order of the invoices and the order of their items.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE otp_stavke ON COMMIT DROP AS SELECT s.ID AS StavkaID, z.ID AS "
                "OtpremnicaID, z.PoslovniPartnerID, z.PoslovniPartner, p.Naziv1, z.Broj AS "
                "BrojOtpremnice, z.Datum AS DatumOtpremnice, z.Popust1, z.Popust2, z.Provizija, "
                "s.RobaID, r.Naziv AS RobaNaziv, r.PorezNaDodanuVrijednostID AS RobaPorezID, s.NamjenaID, "
                "s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniRabatPosto, s.IzlazniRabatCijena, "
                "s.IzlazniRabatIznos, s.PorezNaDodanuVrijednostPosto, s.PovratnaNaknadaCijena, "
                "s.PovratnaNaknadaIznos, s.IzlazniIznos, CAST(NULL AS uuid) AS RacunID, CAST(NULL AS "
                "numeric) AS CijenaCjenika, CAST(NULL AS numeric) AS RabatCjenika, false AS Uskladi, "
                "row_number() OVER (ORDER BY p.Naziv1, z.PoslovniPartnerID, z.Datum, z.Broj, z.ID, "
                "s.RedniBroj, s.ID) AS Redoslijed ") +
                QString::fromLatin1(kIzborOtpremnica),
            parametriIzbora(p));
        // One invoice per customer, with the discounts of the customer's first note.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE otp_racuni ON COMMIT DROP AS SELECT gen_random_uuid() AS RacunID, "
                "CAST(:pjr AS uuid) AS PoslovnaJedinicaID, f.PoslovniPartnerID, f.PoslovniPartner, "
                "f.Popust1, f.Popust2, f.Provizija, f.Redoslijed FROM (SELECT DISTINCT ON "
                "(PoslovniPartnerID) * FROM otp_stavke ORDER BY PoslovniPartnerID, Redoslijed) f"),
            {{QStringLiteral("pjr"), documents::GuidParametar(p.poslovnaJedinicaRacunaID)}});
        racuna = documents::Skalar(conn, QStringLiteral("SELECT COUNT(*) FROM otp_racuni"), {}).toInt();
        // Leaves only the lambda, so the function returns 0. It stands before the numbering, so a
        // run without notes takes no invoice numbers.
        if (racuna == 0)
            return;
        // Notes without a partner form one group in DISTINCT ON and so share one invoice. A plain
        // = never matches null and would leave their items without a RacunID, hence IS NOT
        // DISTINCT FROM.
        documents::Izvrsi(
            conn,
            QStringLiteral("UPDATE otp_stavke s SET RacunID = r.RacunID FROM otp_racuni r WHERE "
                           "r.PoslovniPartnerID IS NOT DISTINCT FROM s.PoslovniPartnerID"),
            {});
        // This step only sets marks and list values; the insert of the items applies them. For a
        // marked item with list price 100, rebate 10, quantity 3, VAT 25 and a return fee of 0.07,
        // the rebate is 10 per unit and 30 in all, and the total is 3 * (100 * 0.9 * 1.25 + 0.07)
        // = 337.71. When the item's NamjenaID has PorezUCijeni set, VAT is not added and the total
        // is 270.21.
        if (p.kontrolaUgovornogCjenika) {
            izracunajCijeneCjenika(conn, p);
            // Without the warning, all differing items are aligned without a question.
            if (p.upozorenje)
                pitajZaRazlike(conn, p, pitaj);
        }
        // The insert of the headers reads Broj, DatumIzdavanja and FiskalniBroj from otp_racuni,
        // which was created without them, so this call has to come first.
        NumerirajNoveRacune(conn, QStringLiteral("otp_racuni"), p.radnaOrganizacijaID, p.dokumentRacunaID,
                            p.datumRacuna, true, sada);
        // The notes are locked in the order of their keys, after the counters as the invoice from
        // selected documents takes them, and asked again whether they are invoiced: a note another
        // workstation invoiced since the selection above refuses the run before anything is written.
        documents::Skalar(
            conn,
            QStringLiteral("SELECT count(*) FROM (SELECT z.ID FROM FakturiranjeZaglavlja z WHERE z.ID IN "
                           "(SELECT OtpremnicaID FROM otp_stavke) ORDER BY z.ID FOR NO KEY UPDATE OF z) l"),
            {});
        // This is a statement of its own, after the locking one, so that it can see links
        // committed while the lock was being waited for. A link to an invoice of another entity
        // does not count, the same rule as in the selection.
        if (!documents::Skalar(
                 conn,
                 QStringLiteral("SELECT 1 FROM FakturiranjeRacuniOtpremnice ro JOIN FakturiranjeZaglavlja rz "
                                "ON rz.ID = ro.RacunID WHERE ro.OtpremnicaID IN (SELECT OtpremnicaID FROM "
                                "otp_stavke) AND rz.RadnaOrganizacijaID = CAST(:ro AS uuid) LIMIT 1"),
                 {{QStringLiteral("ro"), documents::GuidParametar(p.radnaOrganizacijaID)}})
                 .isNull())
            throw std::runtime_error("Za neke ili sve od odabranih dokumenata već postoji račun.");

        // The same text goes into both NaTemelju and DostavnicaBroj of each invoice, so it names
        // the period and not single notes.
        const QString naTemelju = p.nazivDokumentaOtpremnice + QStringLiteral(" od ") +
                                  documents::TekstDatuma(p.odDatuma) + QStringLiteral(" do ") +
                                  documents::TekstDatuma(p.doDatuma);
        // Valuta is a due date: the invoice date plus the days of the partner's latest terms in
        // force, else the entity's default, else 15. With neither set, an invoice of 10 March
        // falls due on 25 March. LIMIT 1 in the lateral join keeps one header per invoice even
        // when a partner has several terms. The headers go in before the items and links that
        // carry their IDs.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, PoslovniPartner, PoslovniProcesID, "
                "eRacunVrstaDokumentaID, NaTemelju, DostavnicaBroj, Valuta, Popust1, Popust2, Provizija, "
                "FisDatumVrijemeIzdavanja, NacinPlacanjaID, FakturiraID, DatumIzdavanja, FiskalniBroj, "
                "Zakljucen) "
                "SELECT r.RacunID, CAST(:ro AS uuid), r.PoslovnaJedinicaID, d.ID, :d, r.Broj, "
                "r.PoslovniPartnerID, "
                "r.PoslovniPartner, (SELECT ID FROM FakturiranjePoslovniProcesi WHERE Oznaka = 'P7' ORDER BY "
                "ID "
                "LIMIT 1), d.eRacunVrstaDokumentaID, :nt, :nt, CAST(:d AS timestamp) + make_interval(days => "
                "COALESCE("
                "u.RokPlacanja, (SELECT ProdajaRokPlacanjaDana FROM RadneOrganizacije WHERE ID = "
                "CAST(:ro AS "
                "uuid)), 15)), r.Popust1, r.Popust2, r.Provizija, CASE WHEN k.Naziv = 'Računi' THEN "
                "CAST(:sada AS timestamp) END, CASE WHEN k.Naziv = 'Računi' THEN CAST(:np AS uuid) END, CASE "
                "WHEN k.Naziv = 'Računi' THEN CAST(:fak AS uuid) END, r.DatumIzdavanja, r.FiskalniBroj, 0 "
                "FROM otp_racuni r JOIN FakturiranjeDokumenti d ON d.ID = CAST(:dok AS uuid) LEFT JOIN "
                "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID LEFT JOIN LATERAL (SELECT u.RokPlacanja "
                "FROM PoslovniPartneriUvjetiProdaje u WHERE u.PoslovniPartnerID = r.PoslovniPartnerID AND "
                "u.OdDatuma <= :d ORDER BY u.OdDatuma DESC LIMIT 1) u ON true ORDER BY r.Redoslijed"),
            {{QStringLiteral("ro"), documents::GuidParametar(p.radnaOrganizacijaID)},
             {QStringLiteral("d"), ponoc(p.datumRacuna)},
             {QStringLiteral("nt"), naTemelju},
             {QStringLiteral("sada"), sada},
             {QStringLiteral("np"), documents::GuidParametar(p.nacinPlacanjaID)},
             {QStringLiteral("fak"), documents::GuidParametar(p.fakturiraID)},
             {QStringLiteral("dok"), documents::GuidParametar(p.dokumentRacunaID)}});
        // Every note item once; an aligned item takes the list price and rebate.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, NamjenaID, RobaID, RobaNaziv, "
                "IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, "
                "PorezNaDodanuVrijednostPosto, PorezNaDodanuVrijednostID, PovratnaNaknadaCijena, "
                "PovratnaNaknadaIznos, IzlazniIznos, IzvornaStavkaID, DatumUsluge) "
                "SELECT s.RacunID, row_number() OVER (PARTITION BY s.RacunID ORDER BY s.Redoslijed), "
                "s.NamjenaID, "
                "s.RobaID, s.RobaNaziv, s.IzlaznaKolicina, "
                "CASE WHEN s.Uskladi THEN s.CijenaCjenika ELSE s.IzlaznaCijena END, "
                "CASE WHEN s.Uskladi THEN s.RabatCjenika ELSE s.IzlazniRabatPosto END, "
                "CASE WHEN s.Uskladi THEN s.CijenaCjenika * s.RabatCjenika / 100 ELSE s.IzlazniRabatCijena "
                "END, "
                "CASE WHEN s.Uskladi THEN s.CijenaCjenika * s.RabatCjenika / 100 * s.IzlaznaKolicina ELSE "
                "s.IzlazniRabatIznos END, s.PorezNaDodanuVrijednostPosto, s.RobaPorezID, "
                "s.PovratnaNaknadaCijena, "
                "s.PovratnaNaknadaIznos, "
                "ROUND(CAST(CASE WHEN s.Uskladi THEN s.IzlaznaKolicina * (s.CijenaCjenika * (1 - "
                "s.RabatCjenika "
                "/ 100) * CASE WHEN ISNULL(n.PorezUCijeni, 0) = 1 THEN 1 ELSE 1 + "
                "ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100 END + ISNULL(s.PovratnaNaknadaCijena, 0)) "
                "ELSE s.IzlazniIznos END AS numeric), 2), s.StavkaID, s.DatumOtpremnice "
                "FROM otp_stavke s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID"),
            {});
        // DISTINCT turns a note with five items into one link. This link is what the selection
        // tests, so it keeps a later run from taking the note again. It covers the whole note: an
        // item skipped for its zero quantity will not be picked up by a later run either.
        documents::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeRacuniOtpremnice (RacunID, OtpremnicaID) SELECT DISTINCT "
                           "RacunID, OtpremnicaID FROM otp_stavke"),
            {});
        documents::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeVeze (RacunID, NaTemeljuID) SELECT DISTINCT RacunID, "
                           "OtpremnicaID FROM otp_stavke"),
            {});
        // A status with the mark 'F' has to exist, because an empty subquery would set the notes'
        // status to null.
        documents::Izvrsi(
            conn,
            QStringLiteral("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM "
                           "StatusiKnjizenja WHERE Oznaka = 'F' ORDER BY ID LIMIT 1) WHERE ID IN (SELECT "
                           "OtpremnicaID FROM otp_stavke)"),
            {});
    });
    // Reached only when the transaction block ended without an exception, so a caller never
    // receives a count for a run that failed.
    return racuna;
}

} // namespace sales::pregled
