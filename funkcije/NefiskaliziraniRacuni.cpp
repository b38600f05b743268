/*
 * Counts receipts and invoices whose fiscalization or closing is incomplete, and turns some of
 * those counts into the notices of the start-up box. The sales counts share one join and one basic
 * condition, kSpojProdaje and UvjetProdaje, to which a caller adds its own part.
 * BrojNefiskaliziranihRacuna reports database errors itself, while the two smaller counts let them
 * through to the caller. ObavijestiONefiskaliziranimRacunima therefore guards only the count that
 * can throw.
 */
#include "funkcije/NefiskaliziraniRacuni.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"

#include <exception>

namespace funkcije {

namespace {

// The condition of a sales header that counts: the entity, on or after the start date, the marks
// of the kind and the premises, premises not closed.
QString UvjetProdaje(const QString& ro) {
    // The text opens the WHERE clause, so callers may append only AND parts, and its aliases z,
    // ro, pj and d come from kSpojProdaje. The argument is a finished SQL literal, not a raw key.
    // An entity without a start date counts nothing, because a comparison with NULL is not true.
    return " WHERE z.RadnaOrganizacijaID = " + ro +
           " AND z.Datum >= ro.DatumPrimjeneFiskalizacije AND ISNULL(d.FiskalnaOznakaBlagajne, '') <> '' "
           "AND ISNULL(pj.FiskalnaOznakaPJ, '') <> '' AND ISNULL(pj.FisOznakaZatvaranja, '') = '' "
           "AND ISNULL(z.FisJIR, '') = '' AND z.Godina >= 2026";
}

// These are inner joins: a header without a unit, a document kind or a class drops out of the
// counts built on them.
const QString kSpojProdaje =
    QStringLiteral(" FROM FakturiranjeZaglavlja z JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
                   "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
                   "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                   "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID");

// The moment that many hours before now, as SQL text. The sign of the argument does not matter: 48
// and -48 both give dateadd('hour', -48, getdate()).
QString Starost(int sati) {
    return "dateadd('hour', " + QString::number(-std::abs(sati)) + ", getdate())";
}

} // namespace

// Queues one statement per chosen ledger and adds up their results at the end. An empty ledger
// queues the till and the sales statement, and a name other than the three known ones queues
// nothing and gives 0.
int BrojNefiskaliziranihRacuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const QString& Knjiga, const QString& PoslovnaJedinicaID,
                               const QString& BlagajnaIliDokumentID, const QString& IzuzetoZaglavljeID,
                               int StarostUSatima) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    if (ro.isEmpty())
        return 0;
    // Given keys that are not GUIDs match nothing (NULL).
    const QString pj =
        PoslovnaJedinicaID.trimmed().isEmpty() ? QString() : NullIli(KljucLiteral(PoslovnaJedinicaID));
    // This key is compared with the till in one statement and with the document kind in the other,
    // so it is useful only together with a named ledger.
    const QString bd =
        BlagajnaIliDokumentID.trimmed().isEmpty() ? QString() : NullIli(KljucLiteral(BlagajnaIliDokumentID));
    const QString izuzeto = IzuzetoZaglavljeID.trimmed().isEmpty()
                                ? QString()
                                : NullIli(KljucLiteral(IzuzetoZaglavljeID.trimmed()));
    QStringList upiti;
    if (Knjiga.isEmpty() || Knjiga == "POSBlagajna") {
        // A till receipt counts only once it has a protective code. RTRIM makes a code of spaces
        // count as none, and a JIR that is NULL or empty counts as missing.
        QString sql =
            "SELECT COUNT(z.Broj) FROM POSBlagajnaZaglavlja z "
            "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
            "JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID "
            "JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
            "WHERE z.RadnaOrganizacijaID = " +
            ro +
            " AND z.Datum >= ro.DatumPrimjeneFiskalizacije AND ISNULL(b.FiskalnaOznakaBlagajne, '') <> '' "
            "AND ISNULL(pj.FiskalnaOznakaPJ, '') <> '' AND ISNULL(pj.FisOznakaZatvaranja, '') = '' "
            "AND ISNULL(z.FisJIR, '') = '' AND ISNULL(RTRIM(z.FisZastitniKodIzdavatelja), '') <> '' "
            "AND z.RNProizvodID IS NULL";
        if (!pj.isEmpty())
            sql += " AND z.PoslovnaJedinicaID = " + pj;
        if (!bd.isEmpty())
            sql += " AND z.PosBlagajnaBlagajnaID = " + bd;
        if (StarostUSatima != 0)
            sql += " AND z.FisDatumVrijemeIzdavanja <= " + Starost(StarostUSatima);
        // IS DISTINCT FROM also holds against NULL. A key that is no GUID has become NULL by now
        // and so leaves out no receipt, whereas <> NULL would leave out every one.
        if (!izuzeto.isEmpty())
            sql += " AND z.ID IS DISTINCT FROM " + izuzeto;
        upiti << sql;
    }
    if (Knjiga.isEmpty() || Knjiga == "Fakturiranje") {
        // A cash invoice counts here when all five payment columns are filled; zero is a recorded
        // amount, NULL is not. A document kind with OmogucenaProdajaNaTransakcijski = 1 counts
        // whatever its payment columns hold.
        QString sql =
            "SELECT COUNT(z.Broj)" + kSpojProdaje + UvjetProdaje(ro) +
            " AND ((k.Naziv = 'Gotovinski računi' AND z.Gotovina IS NOT NULL AND z.Kartice IS NOT NULL "
            "AND z.Kredit IS NOT NULL AND z.Cekovi IS NOT NULL AND z.Ostalo IS NOT NULL) "
            "OR d.OmogucenaProdajaNaTransakcijski = 1)";
        if (!pj.isEmpty())
            sql += " AND z.PoslovnaJedinicaID = " + pj;
        if (!bd.isEmpty())
            sql += " AND z.DokumentFakturiranjaID = " + bd;
        if (StarostUSatima != 0)
            sql += " AND ISNULL(z.FisDatumVrijemeIzdavanja, z.InsertTime) <= dateadd('hour', -24, getdate())";
        if (!izuzeto.isEmpty())
            sql += " AND z.ID IS DISTINCT FROM " + izuzeto;
        upiti << sql;
    }
    if (Knjiga == "FiskalizacijaF2") {
        // An invoice counts while it is not closed, or while both electronic IDs are empty. A
        // closed invoice with one of the two IDs is done; an open one still counts even if it has
        // an ID.
        QString sql =
            "SELECT COUNT(z.Broj) FROM FakturiranjeZaglavlja z "
            "JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
            "JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
            "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.RadnaOrganizacijaID = " +
            ro +
            " AND z.DatumIzdavanja >= '2026-01-01' AND ro.FiskalizacijaF2 = 1 AND k.Naziv = 'Računi' "
            "AND d.FiskalizacijaF2 = 1 AND ISNULL(pp.NeSaljiERacune, 0) = 0 AND (ISNULL(z.Zakljucen, 0) = 0 "
            "OR (ISNULL(z.ElectronicID, '') = '' AND ISNULL(z.DravikElectronicID, '') = ''))";
        if (StarostUSatima != 0)
            sql += " AND z.InsertTime <= " + Starost(StarostUSatima);
        upiti << sql;
    }
    int ukupno = 0;
    for (const QString& sql : upiti) {
        try {
            ukupno += conn.ExecuteScalar(sql).toInt();
        } catch (const std::exception& e) {
            PorukaGreske("Neuspio dohvat broja nefiskaliziranih računa.\r\n\r\n" + TekstGreske(e));
        }
    }
    return ukupno;
}

// The class name is tested in WHERE, so a header without a document kind or class does not count
// in spite of the LEFT JOINs. The pattern accepts "Gotovinski računi" as well as other endings of
// both words.
int BrojGotovinskihRacunaBezFiskalneOznake(ado::TADOConnection& conn) {
    return conn
        .ExecuteScalar(
            "SELECT COUNT(z.ID) FROM FakturiranjeZaglavlja z "
            "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
            "WHERE k.Naziv LIKE '%Gotovinsk%račun%' AND ISNULL(d.FiskalnaOznakaBlagajne, '') <> '' "
            "AND z.FisJIR IS NOT NULL AND z.Godina >= 2026 AND ISNULL(z.Zakljucen, 0) = 0")
        .toInt();
}

// One unrecorded payment column of the five is enough. The shared sales condition applies as well,
// so an invoice that already has a JIR is not counted. A database error reaches the caller.
int BrojNedovrsenihGotovinskihRacuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    if (ro.isEmpty())
        return 0;
    return conn
        .ExecuteScalar(
            "SELECT COUNT(z.Broj)" + kSpojProdaje + UvjetProdaje(ro) +
            " AND (z.Gotovina IS NULL OR z.Kartice IS NULL OR z.Kredit IS NULL OR z.Cekovi IS NULL "
            "OR z.Ostalo IS NULL) AND k.Naziv = 'Gotovinski računi'")
        .toInt();
}

QString ObavijestiONefiskaliziranimRacunima(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    QStringList obavijesti;
    // Adds a notice only for a count above zero: 3 gives the heading and "- Imate ukupno 3
    // nefiskaliziranih računa.", 0 gives nothing.
    auto dodaj = [&](int broj, const QString& naslov, const QString& opis) {
        if (broj > 0)
            obavijesti << naslov + "\r\n- Imate ukupno " + QString::number(broj) + " " + opis + ".";
    };
    dodaj(BrojNefiskaliziranihRacuna(conn, RadnaOrganizacijaID, "POSBlagajna", {}, {}, {}, 0),
          "OBAVIJEST O NEFISKALIZIRANIM RAČUNIMA U POS-u:", "nefiskaliziranih računa");
    dodaj(BrojNefiskaliziranihRacuna(conn, RadnaOrganizacijaID, "Fakturiranje", {}, {}, {}, 0),
          "OBAVIJEST O NEFISKALIZIRANIM RAČUNIMA U PRODAJI:", "nefiskaliziranih računa");
    try {
        dodaj(BrojNedovrsenihGotovinskihRacuna(conn, RadnaOrganizacijaID),
              "OBAVIJEST O RAČUNIMA U PRODAJI U PRIPREMI:", "računa u pripremi");
    } catch (const std::exception&) {
        // The start goes on without this notice.
    }
    // A blank line separates the notices, and an empty list joins to an empty text.
    return obavijesti.join("\r\n\r\n");
}

} // namespace funkcije
