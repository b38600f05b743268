/*
 * Finds the next number of documents, document lines and coded records, mostly by handing
 * SljedeciBroj a counter key and a statement that reads the highest used number plus one. Key and
 * statement must describe the same series, down to the year, so a change to one needs the same
 * change in the other. BrojIzdanogRacunaBlagajne instead takes a lock and reads the maximum
 * itself, inside the caller's transaction. DajSljedeciBrojDokumenta answers 0 when it has no
 * number, while DajSljedeciBrojOznake shows a message and aborts. The remaining functions read
 * header data, recompute header totals and copy fiscal data from a till receipt to an invoice.
 */
#include "funkcije/Numeracija.h"

#include "framework/ShellHooks.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <exception>
#include <stdexcept>

namespace funkcije {

namespace {

// The counting statements of the number routines may scan a large year of documents.
class DuziTimeout {
public:
    // Raises the connection's timeout for the life of the object and remembers the value it found,
    // so the caller's own setting comes back.
    explicit DuziTimeout(ado::TADOConnection& conn) : conn_(conn), stari_(conn.CommandTimeout) {
        conn_.CommandTimeout = kSekundiBrojanja;
    }
    // Runs on a normal return and on an exception alike, so a failed count does not leave the long
    // timeout on the shared connection.
    ~DuziTimeout() { conn_.CommandTimeout = stari_; }

private:
    // Held by reference: the connection must outlive this object.
    ado::TADOConnection& conn_;
    int stari_;
};

// The calendar year of the date as a half-open range on `Datum` (so the index serves it).
QString UvjetGodine(const QString& kolona, const QDateTime& datum) {
    // An invalid date falls back to 1899. The counter keys use the same fallback, so key and range
    // still name the same year. For 15 March 2026 the range is from 1 January 2026 up to, but not
    // including, 1 January 2027, which takes in the whole of 31 December with its times.
    const int g = datum.isValid() ? datum.date().year() : 1899;
    return kolona + " >= " + DatumLiteral(QDate(g, 1, 1)) + " AND " + kolona + " < " +
           DatumLiteral(QDate(g + 1, 1, 1));
}

// The bare GUID text for a counter key: it skips the literal's opening quote and keeps the next 36
// characters, the length of a GUID with hyphens. An empty literal gives an empty part.
QString Kljuc(const QString& id) {
    return QString(KljucLiteral(id)).mid(1, 36);
}

// The counter of a till's receipt numbers: entity, kind, unit, till and year.
QString KljucBrojaBlagajne(const QString& RadnaOrganizacijaID, const QString& DokumentID,
                           const QString& PoslovnaJedinicaID, const QString& BlagajnaID,
                           const QDateTime& Datum) {
    // Both the POS branch of DajSljedeciBrojDokumenta and BrojIzdanogRacunaBlagajne build their
    // key here, so the same till and year have one key text in both.
    return "posblagajnazaglavlja.broj|" + Kljuc(RadnaOrganizacijaID) + "|" + Kljuc(DokumentID) + "|" +
           Kljuc(PoslovnaJedinicaID) + "|" + Kljuc(BlagajnaID) + "|" +
           QString::number(Datum.isValid() ? Datum.date().year() : 1899);
}

// The rows that belong to the counter of KljucBrojaBlagajne. The literals are joined in as they
// are, and an empty one would break the statement, so callers check all four keys first.
QString UvjetBrojaBlagajne(const QString& RadnaOrganizacijaID, const QString& DokumentID,
                           const QString& PoslovnaJedinicaID, const QString& BlagajnaID,
                           const QDateTime& Datum) {
    return "RadnaOrganizacijaID = " + KljucLiteral(RadnaOrganizacijaID) + " AND " +
           UvjetGodine("Datum", Datum) + " AND PoslovnaJedinicaID = " + KljucLiteral(PoslovnaJedinicaID) +
           " AND DokumentFakturiranjaID = " + KljucLiteral(DokumentID) +
           " AND POSBlagajnaBlagajnaID = " + KljucLiteral(BlagajnaID);
}

} // namespace

// Gives the key and the statement of a sales counter without running anything. A missing entity or
// document kind throws, but a missing unit is allowed: it leaves an empty part in the key and
// passes NULL::uuid to the database function.
BrojacProdaje BrojacDokumentaProdaje(const QString& RadnaOrganizacijaID, const QString& DokumentID,
                                     const QString& PoslovnaJedinicaID, int Godina) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    const QString dok = KljucLiteral(DokumentID);
    if (ro.isEmpty() || dok.isEmpty())
        throw std::invalid_argument("A sales document number needs its kind and entity");
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    // The counter's maximum is read by a function of the database, whose statement keeps its plan.
    return {"fakturiranjezaglavlja.broj|" + Kljuc(RadnaOrganizacijaID) + "|" + Kljuc(DokumentID) + "|" +
                Kljuc(PoslovnaJedinicaID) + "|" + QString::number(Godina),
            "SELECT FunkcijeIduciBrojProdaje(" + ro + ", " + dok + ", " +
                (pj.isEmpty() ? QStringLiteral("NULL::uuid") : pj) + ", " + QString::number(Godina) + ")"};
}

// Exceptions pass through, both for missing keys and for database errors. DajSljedeciBrojDokumenta
// is the variant that turns them into 0.
int SljedeciBrojDokumentaProdaje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& DokumentID, const QString& PoslovnaJedinicaID, int Godina) {
    const BrojacProdaje b =
        BrojacDokumentaProdaje(RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID, Godina);
    DuziTimeout t(conn);
    return static_cast<int>(SljedeciBroj(conn, b.kljuc, b.upit));
}

// The ledger picks the table and the condition. Sales and till receipts return from their own
// branches; the general ledgers and the cash vouchers only fill tablica, uvjet and kljuc and share
// the statement at the end. The result 0 means no number: an unknown ledger, a missing key or a
// failed statement.
int DajSljedeciBrojDokumenta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& DokumentID, const QString& Knjiga,
                             const QString& PoslovnaJedinicaID, const QDateTime& Datum,
                             const QString& BlagajnaID) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    const QString dok = KljucLiteral(DokumentID);
    if (ro.isEmpty() || dok.isEmpty())
        return 0;
    QString tablica, uvjet, kljuc;
    // The table name is made from the ledger's name, so "Obrtnici" reads ObrtniciZaglavlja.
    // Joining it into SQL is possible because only these three exact names get here. kljuc stays
    // empty, which leaves an empty part in the counter key.
    if (Knjiga == "Financijsko" || Knjiga == "Neprofitno" || Knjiga == "Obrtnici") {
        tablica = Knjiga + "Zaglavlja";
        uvjet = "DokumentKnjizenjaID = " + dok;
    } else if (Knjiga == "Blagajna") {
        // Cash vouchers: one counter per entity, cash desk, cash document and year.
        const QString blagajna = KljucLiteral(BlagajnaID);
        if (blagajna.isEmpty())
            return 0;
        tablica = QStringLiteral("BlagajnaZaglavlja");
        uvjet = "DokumentID = " + dok + " AND BlagajnaID = " + blagajna;
        // The cash desk joins the key because the condition is limited to it too; without it two
        // desks with separate series would share one key.
        kljuc = Kljuc(BlagajnaID);
    } else if (Knjiga == "Fakturiranje") {
        if (KljucLiteral(PoslovnaJedinicaID).isEmpty())
            return 0;
        try {
            return SljedeciBrojDokumentaProdaje(conn, RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID,
                                                Datum.isValid() ? Datum.date().year() : 1899);
        } catch (const std::exception&) {
            return 0;
        }
    } else if (Knjiga == "POS") {
        // Unlike the general ledgers, a till series needs both the unit and the till, and
        // KljucBrojaBlagajne and UvjetBrojaBlagajne rely on this check.
        if (KljucLiteral(PoslovnaJedinicaID).isEmpty() || KljucLiteral(BlagajnaID).isEmpty())
            return 0;
        try {
            DuziTimeout t(conn);
            return static_cast<int>(SljedeciBroj(
                conn,
                KljucBrojaBlagajne(RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID, BlagajnaID, Datum),
                "SELECT ISNULL(MAX(Broj), 0) + 1 AS RBR FROM POSBlagajnaZaglavlja WHERE " +
                    UvjetBrojaBlagajne(RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID, BlagajnaID,
                                       Datum)));
        } catch (const std::exception&) {
            return 0;
        }
    } else {
        return 0;
    }
    const int godina = Datum.isValid() ? Datum.date().year() : 1899;
    try {
        DuziTimeout t(conn);
        // The highest number plus one, so gaps are not filled: 1, 2 and 5 give 6. A year without
        // documents gives 1, since ISNULL turns the missing maximum into 0.
        const QString upit = "SELECT ISNULL(MAX(Broj), 0) + 1 AS RBR FROM " + tablica +
                             " WHERE RadnaOrganizacijaID = " + ro + " AND " + UvjetGodine("Datum", Datum) +
                             " AND " + uvjet;
        return static_cast<int>(SljedeciBroj(conn,
                                             tablica.toLower() + ".broj|" + Kljuc(RadnaOrganizacijaID) + "|" +
                                                 Kljuc(DokumentID) + "|" + kljuc + "|" +
                                                 QString::number(godina),
                                             upit));
    } catch (const std::exception&) {
        return 0;
    }
}

// Numbers a receipt at the moment it is written. The caller must insert the receipt in the same
// transaction, because the number is not stored here: after a rollback the maximum is unchanged
// and the same number is given again. Database errors reach the caller.
int BrojIzdanogRacunaBlagajne(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& DokumentID, const QString& PoslovnaJedinicaID,
                              const QString& BlagajnaID, const QDateTime& Datum) {
    // The advisory lock lasts until its transaction ends. Outside one it would be released as soon
    // as its own statement finished, and two tills' sessions could read the same maximum.
    if (!conn.InTransaction())
        throw std::logic_error("A till receipt is numbered inside the transaction that writes it");
    if (KljucLiteral(RadnaOrganizacijaID).isEmpty() || KljucLiteral(DokumentID).isEmpty() ||
        KljucLiteral(PoslovnaJedinicaID).isEmpty() || KljucLiteral(BlagajnaID).isEmpty())
        return 0;
    DuziTimeout t(conn);
    // A second session with the same key waits here until the first commits or rolls back. The
    // lock must come before the maximum and in a statement of its own, so that at the usual
    // read-committed level the next statement sees the receipt just committed: after 41 is
    // written, the waiting session gets 42.
    conn.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" +
                       rtl::QuotedStr(KljucBrojaBlagajne(RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID,
                                                         BlagajnaID, Datum)) +
                       ", 0))");
    return conn
        .ExecuteScalar(
            "SELECT ISNULL(MAX(Broj), 0) + 1 FROM POSBlagajnaZaglavlja WHERE " +
            UvjetBrojaBlagajne(RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID, BlagajnaID, Datum))
        .toInt();
}

// Only sales lines are numbered; another ledger, a key that is no GUID or a failed statement gives
// 0. The series belongs to a single header, so a document without lines starts at 1.
int DajSljedeciRedniBrojStavke(ado::TADOConnection& conn, const QString& ZaglavljeID, const QString& Knjiga) {
    if (Knjiga != "Fakturiranje")
        return 0;
    const QString z = KljucLiteral(ZaglavljeID);
    if (z.isEmpty())
        return 0;
    try {
        return static_cast<int>(SljedeciBroj(
            conn, "fakturiranjestavke.rednibroj|zaglavljeid=" + KljucTekst(ZaglavljeID),
            "SELECT ISNULL(MAX(RedniBroj), 0) + 1 AS RBR FROM FakturiranjeStavke WHERE ZaglavljeID = " + z));
    } catch (const std::exception&) {
        return 0;
    }
}

// The document kind is in neither the key nor the condition, so one series per entity, unit, till
// and year runs across all kinds of till receipts. A missing key or a failed statement gives 0.
int DajSljedeciBrojPratecegDokumenta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& PoslovnaJedinicaID, const QString& BlagajnaID,
                                     const QDateTime& Datum) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    const QString bl = KljucLiteral(BlagajnaID);
    if (ro.isEmpty() || pj.isEmpty() || bl.isEmpty())
        return 0;
    const int godina = Datum.isValid() ? Datum.date().year() : 1899;
    try {
        DuziTimeout t(conn);
        return static_cast<int>(SljedeciBroj(
            conn,
            "posblagajnazaglavlja.brojpratecegdokumenta|" + Kljuc(RadnaOrganizacijaID) + "|" +
                Kljuc(PoslovnaJedinicaID) + "|" + Kljuc(BlagajnaID) + "|" + QString::number(godina),
            "SELECT ISNULL(MAX(BrojPratecegDokumenta), 0) + 1 AS RBR FROM POSBlagajnaZaglavlja"
            " WHERE RadnaOrganizacijaID = " +
                ro + " AND PoslovnaJedinicaID = " + pj + " AND POSBlagajnaBlagajnaID = " + bl + " AND " +
                UvjetGodine("Datum", Datum)));
    } catch (const std::exception&) {
        return 0;
    }
}

// Finds the next code of the form prefix plus number. With Mod 1 it first looks for a gap in the
// series and takes the highest number plus one only when there is none; other values of Mod go
// straight to the highest. Every failure shows a message and leaves through Abort, so a returned
// code is a usable text and the caller has no error value to test.
QString DajSljedeciBrojOznake(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                              const QString& Prefiks, const QString& DodatniUvjet, int Mod,
                              const QString& FormatBroja) {
    const QString porukaMod1 = "Neuspjelo utvrđivanje prvog neiskorištenog broja u nizu.\r\n\r\n";
    const QString porukaMod2 = "Neuspjelo utvrđivanje sljedećeg većeg broja.\r\n\r\n";
    // Table and column names cannot be passed as bound values and become part of the statement
    // text, so both must pass JeNaziv before any SQL is built.
    if (!JeNaziv(Tablica) || !JeNaziv(Kolona)) {
        PorukaGreske((Mod == 1 ? porukaMod1 : porukaMod2) + "Neispravan naziv tablice ili kolone.");
        ado::Abort();
    }
    const int L = static_cast<int>(Prefiks.size());
    // The part of the code after the prefix. SQL positions start at 1, so for the prefix "AB" the
    // number begins at position 3 and "AB012" yields "012", which is read as 12.
    const QString dio = "SUBSTRING(" + Kolona + ", " + QString::number(L + 1) + ", 50)";
    QString uvjetPrefiksa = "ISNUMERIC(" + dio + ") = 1";
    if (L > 0)
        uvjetPrefiksa +=
            " AND SUBSTRING(" + Kolona + ", 1, " + QString::number(L) + ") = " + rtl::QuotedStr(Prefiks);
    // The numbers are compared as numbers, not as text, where "9" would come after "10".
    const QString brojevi =
        "SELECT CAST(" + dio + " AS float) AS n FROM " + Tablica + " WHERE " + uvjetPrefiksa;
    // Takes the smallest number whose successor is free and gives that successor: 1, 2, 4 and 7
    // give 3. The highest number is left out, as its successor is no gap. Numbers below the
    // smallest used one are not offered, so 3, 4 and 7 give 5. A series without gaps returns no
    // row.
    const QString upitMod1 = "WITH b AS (" + brojevi +
                             ") SELECT CAST(t1.n + 1 AS bigint) AS SljedeciBroj FROM b t1"
                             " WHERE NOT EXISTS (SELECT 1 FROM b t2 WHERE t2.n = t1.n + 1)"
                             " AND t1.n < (SELECT MAX(n) FROM b) ORDER BY 1 LIMIT 1";
    // The additional condition narrows only the search for the highest number. It arrives as SQL
    // text and is put in brackets, so an OR inside it cannot loosen the prefix test.
    QString uvjetMod2 = uvjetPrefiksa;
    if (!DodatniUvjet.trimmed().isEmpty())
        uvjetMod2 += " AND (" + DodatniUvjet + ")";
    const QString upitMod2 = "SELECT CAST(ISNULL(MAX(CAST(" + dio +
                             " AS float)), 0) + 1 AS bigint) AS SljedeciBroj FROM " + Tablica + " WHERE " +
                             uvjetMod2;
    // Asks whether a number, given as $1, is already used under the prefix. Codes are compared by
    // value, so "007" and "7" count as the same number.
    const QString postoji = "SELECT EXISTS (SELECT 1 FROM " + Tablica + " WHERE " + uvjetPrefiksa +
                            " AND CAST(" + dio + " AS float) = $1)";
    // The prefix is part of the key, so prefixes in one column count separately: table T, column K
    // and prefix "AB" give "t.k|prefiks=AB".
    const QString kljuc = Tablica.toLower() + "." + Kolona.toLower() + "|prefiks=" + Prefiks;

    bool prazninaNadjena = false;
    if (Mod == 1) {
        try {
            // This run only decides which statement to use. The number itself comes from
            // SljedeciBroj below, which receives the chosen statement.
            prazninaNadjena = !conn.ExecuteScalar(upitMod1).isNull();
        } catch (const std::exception& e) {
            PorukaGreske(porukaMod1 + TekstGreske(e));
            ado::Abort();
        }
    }
    QString broj;
    try {
        broj = QString::number(SljedeciBroj(conn, kljuc, prazninaNadjena ? upitMod1 : upitMod2, postoji));
    } catch (const std::exception& e) {
        PorukaGreske((prazninaNadjena ? porukaMod1 : porukaMod2) + TekstGreske(e));
        ado::Abort();
    }
    // Numbering starts at 1, so a result of 0 is replaced.
    if (broj.isEmpty() || broj == "0")
        broj = "1";
    if (!DodatniUvjet.trimmed().isEmpty()) {
        bool zauzet = false;
        try {
            zauzet = conn.ExecuteScalar("SELECT COUNT(*) FROM " + Tablica + " WHERE " + Kolona + " = " +
                                        rtl::QuotedStr(broj))
                         .toLongLong() > 0;
        } catch (const std::exception& e) {
            PorukaGreske("Neuspjelo utvrđivanje sljedećeg broja.\r\n\r\n" + TekstGreske(e));
            ado::Abort();
        }
        if (zauzet) {
            PorukaGreske("Oznaka " + broj + " već postoji.");
            ado::Abort();
        }
    }
    // Formatting comes last because the steps above need the plain number. With the format "0000"
    // and the prefix "AB", 7 becomes "AB0007".
    if (!FormatBroja.isEmpty())
        broj = rtl::FormatFloat(FormatBroja, static_cast<long double>(broj.toLongLong()));
    return Prefiks + broj;
}

QDateTime DajDatumDokumenta(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    return DajDatumZaglavlja(conn, "Fakturiranje", ZaglavljeID);
}

QDateTime DajDatumZaglavlja(ado::TADOConnection& conn, const QString& Prefiks, const QString& ZaglavljeID) {
    // The prefix becomes part of the table name, so only these five are accepted; another one
    // gives an invalid date without a message, as does a key that is no GUID.
    if (Prefiks != "Fakturiranje" && Prefiks != "POSBlagajna" && Prefiks != "Financijsko" &&
        Prefiks != "Neprofitno" && Prefiks != "Obrtnici")
        return {};
    const QString id = KljucLiteral(ZaglavljeID);
    if (id.isEmpty())
        return {};
    try {
        return DatumIzVrijednosti(
            conn.ExecuteScalar("SELECT Datum FROM " + Prefiks + "Zaglavlja WHERE ID = " + id));
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu podataka [DajDatumZaglavlja]\r\n" + TekstGreske(e));
        return {};
    }
}

// Gives an empty text for an unknown document kind and for a failed read alike, with no message,
// so the caller cannot tell the two apart.
QString DajNazivKlaseDokumenta(ado::TADOConnection& conn, const QString& DokumentID) {
    const QString id = KljucLiteral(DokumentID);
    if (id.isEmpty())
        return {};
    try {
        return conn
            .ExecuteScalar("SELECT k.Naziv AS KlasaNaziv FROM FakturiranjeDokumenti d"
                           " JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = " +
                           id)
            .toString();
    } catch (const std::exception&) {
        return {};
    }
}

QString POSRacunDajVrstuRacuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    // A key that is no GUID turns into ID = NULL, which matches no row, so the statement stays
    // valid and finds nothing.
    const QString sql = "SELECT ISNULL(VrsteRacuna.Naziv, '') AS VrstaRacuna FROM RadneOrganizacije"
                        " LEFT JOIN VrsteRacuna ON VrsteRacuna.ID = RadneOrganizacije.VrstaRacunaID"
                        " WHERE RadneOrganizacije.ID = " +
                        (ro.isEmpty() ? QString("NULL") : ro);
    try {
        return conn.ExecuteScalar(sql).toString();
    } catch (const std::exception& e) {
        PorukaGreske("Neuspio dohvat vrste računa [POSRacunDajVrstuRacuna].\r\n\r\n" + TekstGreske(e) +
                     "\r\n\r\n" + sql);
        return {};
    }
}

// Recomputes the header totals from their lines in one statement. The two discounts and the
// commission are applied one after another, not added: 200 with discounts of 10 and 5 and no
// commission gives 200 * 0.9 * 0.95 = 171, not 170. A header without lines has the total 0, and if
// its stored value is NULL it stays NULL, because both sides compare as 0.
bool AzurirajIznosUkupnoPotrazuje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, bool Sve,
                                  const QDate& OdDatuma, const QDate& DoDatuma) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    // Stays empty when Sve is set, and the dates are then ignored. Otherwise the end date is
    // included whole: for 31 January the limit is "before 1 February", which keeps headers with a
    // time on the last day.
    QString period;
    if (!Sve)
        period = " AND z.Datum >= " + DatumLiteral(OdDatuma) + " AND z.Datum < " +
                 DatumLiteral(DoDatuma.addDays(1));
    // The column keeps four decimals: a header whose stored value equals the total rounded
    // to four decimals is left as it is.
    const QString sql =
        "UPDATE FakturiranjeZaglavlja z SET IznosUkupnoPotrazuje = x.Iznos"
        " FROM (SELECT z2.ID, ROUND(ISNULL((SELECT SUM(ISNULL(s.IzlazniIznos, 0)"
        "   * (1 - ISNULL(s.Popust1, 0)::numeric / 100) * (1 - ISNULL(s.Popust2, 0)::numeric / 100)"
        "   * (1 - ISNULL(s.Provizija, 0)::numeric / 100)) FROM FakturiranjeStavke s WHERE s.ZaglavljeID = "
        "z2.ID), 0), 4)"
        "   AS Iznos FROM FakturiranjeZaglavlja z2 WHERE z2.RadnaOrganizacijaID = " +
        (ro.isEmpty() ? QString("NULL") : ro) +
        ") x WHERE z.ID = x.ID AND ISNULL(z.IznosUkupnoPotrazuje, 0) <> x.Iznos" + period;
    try {
        conn.Execute(sql);
    } catch (const std::exception& e) {
        PorukaGreske("Ažuriranje IznosUkupnoPotrazuje u zaglavljima nije uspjelo!\r\n" + TekstGreske(e));
        return false;
    }
    framework::UpisiAktivnost("Robno", "Ažuriranje IznosUkupnoPotrazuje u zaglavljima",
                              "Ažuriranje IznosUkupnoPotrazuje u zaglavljima obavljeno", {});
    return true;
}

// Copies the time of issue, the protective code and the JIR of a till receipt to its invoice,
// overwriting all three, also with NULL where the receipt has none. A missing receipt or key gives
// false without a message; a failed statement shows one.
bool PrepisiFiskalnePodatkeURacun(ado::TADOConnection& conn, const QString& POSZaglavljeID,
                                  const QString& FakturiranjeZaglavljeID) {
    const QString pos = KljucLiteral(POSZaglavljeID);
    const QString fakt = KljucLiteral(FakturiranjeZaglavljeID);
    if (pos.isEmpty() || fakt.isEmpty())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT FisDatumVrijemeIzdavanja, FisZastitniKodIzdavatelja, FisJIR FROM POSBlagajnaZaglavlja"
        " WHERE ID = " +
        pos);
    try {
        q.Open();
    } catch (const std::exception& e) {
        PorukaGreske("Otvaranje POSBlagajnaZaglavlja nije uspjelo!\r\n" + TekstGreske(e));
        return false;
    }
    if (q.Eof())
        return false;
    // A blank code is written as NULL, not as an empty text. This matters to conditions such as
    // FisJIR IS NOT NULL, which would take an empty text for a JIR.
    auto kod = [](const QString& t) {
        return t.trimmed().isEmpty() ? QString("NULL") : rtl::QuotedStr(t.trimmed());
    };
    const QDateTime vrijeme = DatumIzVrijednosti(q.FieldByName("FisDatumVrijemeIzdavanja").Value());
    try {
        conn.Execute(
            "UPDATE FakturiranjeZaglavlja SET FisDatumVrijemeIzdavanja = " +
            (vrijeme.isValid() ? DatumVrijemeLiteral(vrijeme) : QString("NULL")) +
            ", FisZastitniKodIzdavatelja = " + kod(q.FieldByName("FisZastitniKodIzdavatelja").AsString()) +
            ", FisJIR = " + kod(q.FieldByName("FisJIR").AsString()) + " WHERE ID = " + fakt);
    } catch (const std::exception& e) {
        PorukaGreske("Ažuriranje ZKI i JIR-a pratećeg dokumenta nije uspjelo!\r\n" + TekstGreske(e));
        return false;
    }
    return true;
}

} // namespace funkcije
