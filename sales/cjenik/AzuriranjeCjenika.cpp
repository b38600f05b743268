/*
 * Turns the prices of saved record items into entries of selling price lists, where the entry with
 * the highest RedniBroj for a goods item is its current price. Both update functions first look up
 * the home currency and the valid list, then the prepared lists, put their questions through
 * RazgovorCjenika, and write only afterwards inside UTransakciji. Entries are appended with
 * PrimkaID set to the record item, and that link is what later lets an edit find its entry, a
 * check find the date of the document behind a price, and VazeceCijeneZaglavlja find the goods a
 * header still prices. The list's counter lock has to be taken before a position is computed.
 */
#include "sales/cjenik/AzuriranjeCjenika.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/cjenik/VrsteZapisnika.h"
#include "shell/CommonSql.h"

#include <QHash>
#include <optional>

namespace sales::cjenik {

namespace {

struct Lista {
    QString id;
    QDate datum;
};

// Midnight of the day, so that a plain date can be bound against the timestamp columns and the
// currency lookup.
QDateTime ponocDatuma(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Prices are compared after rounding to four decimals, so 12.50004 and 12.5 count as the same
// price and raise no question.
long double R4Cijene(long double x) {
    return shell::ZaokruziNa(4, x);
}

QString iznos(double x) {
    return shell::FormatirajIznos(static_cast<long double>(x), 2);
}

// The newest list flagged Vazeci for the unit and currency, with the ID as tie-break so that
// repeated calls pick the same one. An empty optional means there is none, and the callers then
// create it.
std::optional<Lista> vazeciCjenik(ado::TADOConnection& conn, const QString& pj, const QString& valuta) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE PoslovnaJedinicaID = :pj "
                  "AND ValutaID = :v AND Vazeci = 1 ORDER BY Datum DESC, ID LIMIT 1");
    q.Parameters.ParamByName("pj").SetValue(pj);
    q.Parameters.ParamByName("v").SetValue(valuta);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return Lista{q.FieldByName("ID").AsString(), q.FieldByName("Datum").Value().toDate()};
}

// Lists not flagged Vazeci, oldest first, dated on or after the valid list. With a valid list of 1
// March, prepared lists of 1 March and 1 April are returned and one of 28 February is not.
QList<Lista> pripremljeniCjenici(ado::TADOConnection& conn, const QString& pj, const QString& valuta,
                                 const std::optional<Lista>& vazeci) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE PoslovnaJedinicaID = :pj "
                  "AND ValutaID = :v AND ISNULL(Vazeci, 0) = 0 "
                  "AND (CAST(:od AS timestamp) IS NULL OR Datum >= :od) ORDER BY Datum, ID");
    q.Parameters.ParamByName("pj").SetValue(pj);
    q.Parameters.ParamByName("v").SetValue(valuta);
    // Without a valid list, or when it has no date, a null bound switches the date condition off
    // and every prepared list qualifies. The CAST in the query gives that null parameter a type.
    q.Parameters.ParamByName("od").SetValue(
        vazeci && vazeci->datum.isValid() ? QVariant(ponocDatuma(vazeci->datum)) : QVariant());
    q.Open();
    QList<Lista> l;
    for (; !q.Eof(); q.Next())
        l.append({q.FieldByName("ID").AsString(), q.FieldByName("Datum").Value().toDate()});
    return l;
}

// The checks of one list before its entry is written: the user's answers decide whether it is.
bool smijeUpisati(ado::TADOConnection& conn, const QString& lista, const StavkaZaCjenik& s,
                  const RazgovorCjenika& r) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The goods' newest entry in the list, when a document item wrote it.
    q.SQL.SetText(
        "SELECT c.Cijena, c.CijenaSPDV, z.Datum FROM FakturiranjeProdajniCjenikStavke c "
        "JOIN FakturiranjeStavke i ON i.ID = c.PrimkaID "
        "JOIN FakturiranjeZaglavlja z ON z.ID = i.ZaglavljeID "
        "WHERE c.ID = (SELECT c2.ID FROM FakturiranjeProdajniCjenikStavke c2 WHERE c2.ZaglavljeID = :l "
        "AND c2.RobaID = :r ORDER BY c2.RedniBroj DESC LIMIT 1)");
    q.Parameters.ParamByName("l").SetValue(lista);
    q.Parameters.ParamByName("r").SetValue(s.RobaID);
    q.Open();
    // Empty when the goods have no entry in the list, or when the newest entry has no document
    // item behind it, because the joins drop it. There is then no document date to compare, so the
    // write goes ahead.
    if (q.IsEmpty())
        return true;
    const double cijena = q.FieldByName("Cijena").AsFloat();
    // An unchanged price without VAT is written without a word, whatever the date of the document
    // behind the current entry.
    if (R4Cijene(cijena) == R4Cijene(s.ProdajnaCijenaBezPDVa))
        return true;
    const QDate datum = q.FieldByName("Datum").Value().toDate();
    // The three date cases: a current price from a later document is replaced only if the user
    // says yes, one from the same day is replaced with a notice, and one from an earlier day is
    // replaced silently.
    bool dozvoljeno = true;
    if (datum > s.Datum)
        dozvoljeno =
            r.pitaj(QStringLiteral("Pozor!\r\nDatum trenutne primke manji je od datuma u cjeniku.\r\n"
                                   "Trenutna prodajna cijena je: ") +
                    iznos(q.FieldByName("CijenaSPDV").AsFloat()) + " (" + iznos(cijena) + ")" + "\r\n" +
                    QStringLiteral("Želite da cijena s ove primke postane prodajna cijena?"));
    if (datum == s.Datum)
        r.obavijesti(
            QStringLiteral("Pozor!\r\nUnosom ovog dokumenta promijenili ste trenutnu prodajnu cijenu."));
    return dozvoljeno;
}

void upisi(ado::TADOConnection& conn, const QString& lista, const StavkaZaCjenik& s) {
    // The list's counter lock, shared with every writer of items, so two never take the same position.
    masterdata::ZakljucajBrojeveStavki(conn, lista);
    // The aggregate yields one row even for a list without entries, so the first entry gets
    // position 1, and a list whose highest position is 7 gets 8. Being the highest, the new
    // position makes this price the current one. The maximum is read after the lock above; read
    // earlier, it could be stale by the time of the insert.
    framework::Izvrsi(
        conn,
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
        "RUC, Cijena, CijenaSPDV, PrimkaID) "
        "SELECT :l, ISNULL(MAX(RedniBroj), 0) + 1, :r, :n, :ruc, :c, :g, :p "
        "FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :l",
        {{"l", lista},
         {"r", s.RobaID},
         {"n", static_cast<double>(s.UlaznaNabavnaCijena)},
         {"ruc", static_cast<double>(s.RUCCijena)},
         {"c", static_cast<double>(s.ProdajnaCijenaBezPDVa)},
         {"g", static_cast<double>(s.ProdajnaCijenaSPDVom)},
         {"p", s.ID}});
}

} // namespace

bool BezUpisaUCjenik(const QString& nazivDokumenta) {
    return nazivDokumenta == kOdobreniPopust;
}

IshodCjenika AzurirajCjenikIzZapisnika(ado::TADOConnection& conn, const StavkaZaCjenik& s,
                                       const RazgovorCjenika& r, const QDate& danas) {
    IshodCjenika ishod;
    if (BezUpisaUCjenik(s.NazivDokumenta))
        return ishod;
    // An edit asks nothing and adds no entry. It finds its entry through PrimkaID, so the position
    // stays as it was and an edited old item does not overtake newer prices.
    if (!s.izUnosa) {
        // The item corrects the first entry it wrote; later entries of the goods stay current.
        framework::UTransakciji(conn, [&] {
            ishod.ispravljeno =
                framework::Izvrsi(
                    conn,
                    "UPDATE FakturiranjeProdajniCjenikStavke SET NabavnaCijena = :n, RUC = :ruc, "
                    "Cijena = :c, CijenaSPDV = :g WHERE ID = (SELECT ID FROM "
                    "FakturiranjeProdajniCjenikStavke WHERE PrimkaID = :p ORDER BY RedniBroj LIMIT 1)",
                    {{"n", static_cast<double>(s.UlaznaNabavnaCijena)},
                     {"ruc", static_cast<double>(s.RUCCijena)},
                     {"c", static_cast<double>(s.ProdajnaCijenaBezPDVa)},
                     {"g", static_cast<double>(s.ProdajnaCijenaSPDVom)},
                     {"p", s.ID}}) > 0;
        });
        // Set even if no entry matched; ispravljeno tells whether a row was really changed.
        ishod.osvjezi = true;
        return ishod;
    }

    // The currency follows the record date, not today, and both list lookups below depend on it.
    const QString H = funkcije::IDDomaceValute(conn, ponocDatuma(s.Datum));
    const std::optional<Lista> vazeci = vazeciCjenik(conn, s.PoslovnaJedinicaID, H);

    // First every question, then the writes.
    QStringList liste;
    // Records that the user accepted a prepared list, not that an entry will go into it:
    // smijeUpisati can still refuse that list. It decides below whether the valid list needs a
    // question of its own.
    bool prihvacenPripremljeni = false;
    for (const Lista& l : pripremljeniCjenici(conn, s.PoslovnaJedinicaID, H, vazeci)) {
        if (!r.pitaj(QStringLiteral("Postoji cjenik novijeg datuma (") + l.datum.toString("d.M.yyyy") +
                     QStringLiteral(") od trenutno važećeg cjenika.") + "\r\n" +
                     QStringLiteral("Želite zapisati cijenu i u njega?")))
            continue;
        prihvacenPripremljeni = true;
        if (smijeUpisati(conn, l.id, s, r))
            liste.append(l.id);
    }
    // With no prepared list accepted, the valid list is the default target and no question is put.
    // After an accepted one the user chooses whether the price goes into the valid list too.
    bool uVazeci;
    if (prihvacenPripremljeni)
        uVazeci =
            r.pitaj(QStringLiteral("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?"));
    else
        uVazeci = true;
    // A valid list that is still to be created has no entries, so there is no current price to
    // check against.
    if (uVazeci && vazeci)
        uVazeci = smijeUpisati(conn, vazeci->id, s, r);

    // Nothing in here waits for the user, so the counter locks taken by upisi are not held across
    // a question. An error in one list also undoes the entries already made in the others.
    framework::UTransakciji(conn, [&] {
        QString vazeciID = vazeci ? vazeci->id : QString();
        if (!vazeci) {
            // The new list is dated danas, although its currency was chosen by the record date.
            // RETURNING hands back the ID that the entry below needs.
            vazeciID =
                framework::Skalar(conn,
                                  "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                  "PoslovnaJedinicaID, Datum, ValutaID, Vazeci) VALUES (:ro, :pj, :d, :v, 1) "
                                  "RETURNING ID",
                                  {{"ro", s.RadnaOrganizacijaID},
                                   {"pj", s.PoslovnaJedinicaID},
                                   {"d", ponocDatuma(danas)},
                                   {"v", H}})
                    .toString();
            ishod.stvorenVazeci = true;
        }
        // Appended last, so the result names the prepared lists by date and then the valid one.
        if (uVazeci)
            liste.append(vazeciID);
        for (const QString& l : liste)
            upisi(conn, l, s);
    });
    ishod.upisaniCjenici = liste;
    ishod.osvjezi = !liste.isEmpty();
    return ishod;
}

IshodCjenika AzurirajCjenikIzGeneriranogZapisnika(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                  const RazgovorCjenika& r, const QDate& danas) {
    IshodCjenika ishod;
    ado::TADOQuery z;
    z.SetConnection(&conn);
    z.SQL.SetText(
        "SELECT RadnaOrganizacijaID, PoslovnaJedinicaID, Datum FROM FakturiranjeZaglavlja WHERE ID = :z");
    z.Parameters.ParamByName("z").SetValue(zaglavljeID);
    z.Open();
    // An unknown header gives the default result before any question is asked.
    if (z.IsEmpty())
        return ishod;
    const QString ro = z.FieldByName("RadnaOrganizacijaID").AsString();
    const QString pj = z.FieldByName("PoslovnaJedinicaID").AsString();
    const QDate datum = z.FieldByName("Datum").Value().toDate();
    const QString H = funkcije::IDDomaceValute(conn, ponocDatuma(datum));
    const std::optional<Lista> vazeci = vazeciCjenik(conn, pj, H);

    QStringList liste;
    bool prihvacenPripremljeni = false;
    for (const Lista& l : pripremljeniCjenici(conn, pj, H, vazeci))
        if (r.pitaj(QStringLiteral("Postoji cjenik novijeg datuma (") + l.datum.toString("d.M.yyyy") +
                    QStringLiteral(") od trenutno važećeg cjenika.") + "\r\n" +
                    QStringLiteral("Želite zapisati cijenu i u njega?"))) {
            prihvacenPripremljeni = true;
            liste.append(l.id);
        }
    // The question is reached only if a prepared list was accepted; otherwise the short circuit
    // selects the valid list directly.
    const bool uVazeci =
        !prihvacenPripremljeni ||
        r.pitaj(QStringLiteral("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?"));
    // A missing valid list joins liste later, inside the transaction. The check loop below skips
    // it without loss, as a new list holds no prices to defend.
    if (uVazeci && vazeci)
        liste.append(vazeci->id);

    // Per list, the goods whose current entry another document wrote with another price with
    // VAT: a later document asks, the same date tells.
    QHash<QString, QStringList> odbijeno;
    for (const QString& lista : liste) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // LATERAL picks each goods item's newest entry in this list. Rows come back only where the
        // price with VAT differs at four decimals and the entry's document is dated on or after
        // the record, so prices from older documents are replaced silently.
        q.SQL.SetText(
            "SELECT i.RobaID, c.Cijena, c.CijenaSPDV, dz.Datum FROM FakturiranjeStavke i "
            "JOIN LATERAL (SELECT c2.Cijena, c2.CijenaSPDV, c2.PrimkaID FROM "
            "FakturiranjeProdajniCjenikStavke c2 "
            "WHERE c2.ZaglavljeID = :l AND c2.RobaID = i.RobaID ORDER BY c2.RedniBroj DESC LIMIT 1) c ON "
            "true "
            "JOIN FakturiranjeStavke ci ON ci.ID = c.PrimkaID JOIN FakturiranjeZaglavlja dz ON dz.ID = "
            "ci.ZaglavljeID WHERE i.ZaglavljeID = :z AND ROUND(CAST(c.CijenaSPDV AS numeric), 4) <> "
            "ROUND(CAST(i.ProdajnaCijenaSPDVom AS numeric), 4) AND CAST(dz.Datum AS date) >= CAST(:d AS "
            "date) "
            "ORDER BY i.RedniBroj");
        q.Parameters.ParamByName("l").SetValue(lista);
        q.Parameters.ParamByName("z").SetValue(zaglavljeID);
        q.Parameters.ParamByName("d").SetValue(ponocDatuma(datum));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            // A notice does not block: the goods stay out of odbijeno and are written.
            if (q.FieldByName("Datum").Value().toDate() == datum) {
                r.obavijesti(
                    QStringLiteral("Pozor!\r\nUnosom ovog dokumenta mijenjate trenutnu prodajnu cijenu."));
                continue;
            }
            // A refusal counts for this list alone, so goods refused in the valid list can still
            // get their new price in a prepared one.
            if (!r.pitaj(QStringLiteral("Pozor!\r\nDatum trenutne primke manji je od datuma u cjeniku.\r\n"
                                        "Trenutna prodajna cijena je: ") +
                         iznos(q.FieldByName("CijenaSPDV").AsFloat()) + " (" +
                         iznos(q.FieldByName("Cijena").AsFloat()) + ")" + "\r\n" +
                         QStringLiteral("Želite da cijena s ove primke postane prodajna cijena?")))
                odbijeno[lista].append(q.FieldByName("RobaID").AsString());
        }
    }

    framework::UTransakciji(conn, [&] {
        // The list is created only if it will be written to, and before the loop, so that it
        // receives entries like the others.
        if (uVazeci && !vazeci) {
            liste.append(
                framework::Skalar(conn,
                                  "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                  "PoslovnaJedinicaID, Datum, ValutaID, Vazeci) VALUES (:ro, :pj, :d, :v, 1) "
                                  "RETURNING ID",
                                  {{"ro", ro}, {"pj", pj}, {"d", ponocDatuma(danas)}, {"v", H}})
                    .toString());
            ishod.stvorenVazeci = true;
        }
        for (const QString& lista : liste) {
            masterdata::ZakljucajBrojeveStavki(conn, lista);
            // The subquery sees the maximum from before the insert, and row_number counts on from
            // it: after position 7, three items get 8, 9 and 10 in record order. If goods occur
            // twice, the later item becomes the current price. RUC is the price without VAT less
            // the old purchase price, so 15 and 10 give 5, and a null old price counts as 0.
            // Refused ids are stripped of braces and lowercased because they are compared with the
            // text form of RobaID.
            const int pisano = framework::Izvrsi(
                conn,
                "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                "NabavnaCijena, RUC, "
                "Cijena, CijenaSPDV, PrimkaID) SELECT :l, (SELECT ISNULL(MAX(RedniBroj), 0) FROM "
                "FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :l) + row_number() OVER (ORDER BY "
                "i.RedniBroj), "
                "i.RobaID, i.UlaznaNabavnaCijena, i.ProdajnaCijenaBezPDVa - ISNULL(i.StaraNabavnaCijena, 0), "
                "i.ProdajnaCijenaBezPDVa, i.ProdajnaCijenaSPDVom, i.ID FROM FakturiranjeStavke i WHERE "
                "i.ZaglavljeID = "
                ":z AND i.RobaID IS NOT NULL AND NOT (CAST(i.RobaID AS text) = ANY "
                "(string_to_array(:odbijeno, ',')))",
                {{"l", lista},
                 {"z", zaglavljeID},
                 {"odbijeno", odbijeno.value(lista).join(',').remove('{').remove('}').toLower()}});
            // A list whose goods were all refused gets no rows and is left out of the result,
            // which also keeps osvjezi false if it was the only one.
            if (pisano > 0)
                ishod.upisaniCjenici.append(lista);
        }
    });
    ishod.osvjezi = !ishod.upisaniCjenici.isEmpty();
    return ishod;
}

// An item is named only while its entry is the newest for its goods. If this header wrote position
// 4 and another document later wrote 9, deleting the header does not touch the current price and
// the goods are not listed.
QStringList VazeceCijeneZaglavlja(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Per item: its entry in the valid list of the record's unit in the home currency of the
    // record date, when that entry is still the goods' newest in the list.
    q.SQL.SetText(
        "SELECT i.RobaNaziv, r.Naziv AS Roba, d.Naziv AS Vrsta, z.Datum, z.PoslovnaJedinicaID, "
        "c.ZaglavljeID, "
        "c.RedniBroj, i.RobaID FROM FakturiranjeStavke i "
        "JOIN FakturiranjeZaglavlja z ON z.ID = i.ZaglavljeID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = i.RobaID "
        "JOIN FakturiranjeProdajniCjenikStavke c ON c.PrimkaID = i.ID "
        "JOIN FakturiranjeProdajniCjenikZaglavlja l ON l.ID = c.ZaglavljeID AND l.Vazeci = 1 "
        "AND l.PoslovnaJedinicaID = z.PoslovnaJedinicaID "
        "WHERE i.ZaglavljeID = :z AND c.RedniBroj = (SELECT MAX(c2.RedniBroj) FROM "
        "FakturiranjeProdajniCjenikStavke c2 WHERE c2.ZaglavljeID = c.ZaglavljeID AND c2.RobaID = c.RobaID) "
        "ORDER BY i.RedniBroj");
    q.Parameters.ParamByName("z").SetValue(zaglavljeID);
    q.Open();
    QStringList nazivi;
    QString valuta;
    for (; !q.Eof(); q.Next()) {
        // All rows share one header and therefore one kind, so the first row settles this before
        // any name is collected.
        if (!PromjenaCijenaPoZalihi(q.FieldByName("Vrsta").AsString()))
            return {};
        // The record date is the same on every row, so the currency is looked up once.
        if (valuta.isNull())
            valuta = funkcije::IDDomaceValute(conn, q.FieldByName("Datum").Value().toDateTime());
        const QString listaValute =
            framework::Skalar(conn,
                              "SELECT ValutaID FROM FakturiranjeProdajniCjenikZaglavlja "
                              "WHERE ID = :l",
                              {{"l", q.FieldByName("ZaglavljeID").AsString()}})
                .toString();
        // Entries in valid lists of another currency are passed over. The ids are compared without
        // regard to letter case, since the two come from different lookups.
        if (listaValute.compare(valuta, Qt::CaseInsensitive) != 0)
            continue;
        // The name stored on the item wins; the goods' own name fills in when it is empty.
        const QString naziv = q.FieldByName("RobaNaziv").AsString();
        nazivi.append(naziv.isEmpty() ? q.FieldByName("Roba").AsString() : naziv);
    }
    return nazivi;
}

} // namespace sales::cjenik
