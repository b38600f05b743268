/*
 * Gives commercial documents their fiscal numbers and reads number texts, amounts and links of a
 * document from the database. A save goes through SpremiSFiskalnimBrojem, which opens or joins a
 * transaction, applies the rule of ZakljuciDokumentFiskalnimBrojem and then writes the header.
 * From 2026 the rule takes the counter's advisory lock, reads its highest number and adds one, so
 * lock, read and write must share one connection and one transaction. What ties concurrent writers
 * together is the lock key text built by kljucBrojaca. The query functions at the end take no lock
 * and give an empty text or 0 for an ID that is not a GUID.
 */
#include "fiskal/FiskalnoBrojenje.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>

namespace fiskal {

namespace {

// A GUID as an SQL literal, or empty when the text is not a GUID (it then matches no row).
QString guidLiteral(const QString& text) {
    // The literal is rebuilt from the parsed value, so only hex digits and hyphens of the caller's
    // text can reach the SQL that the functions below join together. Braces, upper case and outer
    // blanks are accepted and normalized. QUuid reports unreadable text and the null GUID alike,
    // so both give the empty result.
    const QUuid id = QUuid::fromString(text.trimmed());
    if (id.isNull())
        return {};
    return "'" + id.toString(QUuid::WithoutBraces) + "'::uuid";
}

// A key's normal text (lower-case GUID), so that every spelling locks the same counter.
QString guidText(const QString& text) {
    // Unlike guidLiteral, text that does not parse comes back trimmed instead of empty, so a lock
    // key can still be formed from it.
    const QUuid id = QUuid::fromString(text.trimmed());
    return id.isNull() ? text.trimmed() : id.toString(QUuid::WithoutBraces);
}

// Counts the first try too: the fifth unique violation is passed on to the caller, so there are at
// most four repeats.
constexpr int kPokusajaUpisa = 5;

// 23505 is PostgreSQL's SQLSTATE for a unique violation. The test does not look at which
// constraint was hit, so a duplicate in another unique index also counts.
bool jedinstvenostPovrijedjena(const ado::EDatabaseError& e) {
    return e.sqlState() == QLatin1String("23505");
}

// Runs f in the connection's open transaction, or in one of its own.
template <typename F> void uTransakciji(ado::TADOConnection& conn, F f) {
    // A joined transaction is neither committed nor rolled back here; its owner decides, and the
    // counter's lock stays held until then.
    if (conn.InTransaction()) {
        f();
        return;
    }
    conn.BeginTrans();
    try {
        f();
        conn.CommitTrans();
    } catch (...) {
        // CommitTrans is inside the try as well, so the transaction may already be over when an
        // error arrives; only one still open is rolled back. The original exception then goes on
        // to the caller.
        if (conn.InTransaction())
            conn.RollbackTrans();
        throw;
    }
}

// Numbers and writes once per attempt; a unique violation starts the next attempt from the
// header as it was given.
template <typename Z, typename Pokusaj>
void spremiUzPonavljanje(ado::TADOConnection& conn, const Z& izvorno, Pokusaj pokusaj) {
    // The loop has no end condition of its own: it leaves by the return after a successful attempt
    // or by the rethrow. An error other than a unique violation is rethrown at once.
    for (int i = 1;; ++i) {
        try {
            uTransakciji(conn, [&] { pokusaj(izvorno); });
            return;
        } catch (const ado::EDatabaseError& e) {
            if (!jedinstvenostPovrijedjena(e) || i >= kPokusajaUpisa)
                throw;
        }
    }
}

// The one spelling of a counter's lock key.
QString kljucBrojaca(const QString& RadnaOrganizacijaID, const QString& DokumentFakturiranjaID,
                     const QString& PoslovnaJedinicaID, bool Zakljucen, int godina) {
    // Entity, document type, unit, year and open/closed flag are joined with "|", so closed
    // documents of 2026 end in "|2026|1" and open ones in "|2026|0". The lock is taken on a hash
    // of this text: change the spelling in one place only and two writers of the same counter no
    // longer wait for each other.
    return QStringLiteral("fakturiranjezaglavlja.fiskalnibroj|") + guidText(RadnaOrganizacijaID) + "|" +
           guidText(DokumentFakturiranjaID) + "|" + guidText(PoslovnaJedinicaID) + "|" +
           QString::number(godina) + "|" + (Zakljucen ? "1" : "0");
}

// The keys of a counter that can number anything (empty or foreign keys count nothing).
bool brojiviKljucevi(const QString& RadnaOrganizacijaID, const QString& DokumentFakturiranjaID,
                     const QString& PoslovnaJedinicaID) {
    // The numbering queries cast the keys to uuid on the server, where text that is no GUID would
    // raise an error; callers use this test to answer 0 instead.
    return !DokumentFakturiranjaID.trimmed().isEmpty() && !PoslovnaJedinicaID.trimmed().isEmpty() &&
           !guidLiteral(RadnaOrganizacijaID).isEmpty() && !guidLiteral(DokumentFakturiranjaID).isEmpty() &&
           !guidLiteral(PoslovnaJedinicaID).isEmpty();
}

} // namespace

QString KljucFiskalnogBrojaca(const QString& RadnaOrganizacijaID, const QString& DokumentFakturiranjaID,
                              const QString& PoslovnaJedinicaID, bool Zakljucen, int godina) {
    return kljucBrojaca(RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, Zakljucen, godina);
}

void ZakljucajFiskalniBrojac(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                             bool Zakljucen, int godina) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The advisory lock needs a number, so the key text is hashed to 64 bits. Two counters whose
    // hashes happen to meet would merely wait for each other. The seed 0 is part of the lock's
    // identity and must be the same wherever this lock is taken.
    q.SQL.SetText(QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(:k, 0))"));
    q.Parameters.ParamByName(QStringLiteral("k"))
        .SetValue(
            kljucBrojaca(RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, Zakljucen, godina));
    // Opening the query is what takes the lock, and the call blocks until it is granted. The
    // result holds nothing of use; closing the query does not release the lock, which ends with
    // the transaction.
    q.Open();
    q.Close();
}

int ZakljucajIDohvatiZadnjiFiskalniBroj(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                        const QString& DokumentFakturiranjaID,
                                        const QString& PoslovnaJedinicaID, bool Zakljucen,
                                        const QDate& danas) {
    // Keys that can count nothing still take the lock, under whatever text they hold, and report
    // 0, so the caller would number from 1.
    if (!brojiviKljucevi(RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID)) {
        ZakljucajFiskalniBrojac(conn, RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID,
                                Zakljucen, danas.year());
        return 0;
    }
    // The server takes the lock and then reads in a statement of its own, so the read sees
    // what the lock's previous holder committed.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT FiskalniBrojacZadnjiBroj(CAST(:k AS text), CAST(:ro AS uuid), CAST(:dok AS uuid), CAST(:pj AS"
        " uuid), CAST(:godina AS integer), CAST(:zakljucen AS integer)) AS ZadnjiFiskalniBroj"));
    // The server function gets the finished key text besides the separate keys; both must describe
    // the same counter, which is why the year and the flag come from the same arguments in both.
    q.Parameters.ParamByName(QStringLiteral("k"))
        .SetValue(kljucBrojaca(RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, Zakljucen,
                               danas.year()));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(guidText(RadnaOrganizacijaID));
    q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(guidText(DokumentFakturiranjaID));
    q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(guidText(PoslovnaJedinicaID));
    q.Parameters.ParamByName(QStringLiteral("godina")).SetValue(danas.year());
    q.Parameters.ParamByName(QStringLiteral("zakljucen")).SetValue(Zakljucen ? 1 : 0);
    q.Open();
    // No row and a NULL both mean that nothing is numbered yet and become 0.
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v.isNull() ? 0 : v.toInt();
}

int DohvatiZadnjiFiskalniBroj(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                              bool Zakljucen, const QDate& danas) {
    // Reads without a lock, so another connection may use the next number before the caller does.
    // Numbering inside a transaction goes through ZakljucajIDohvatiZadnjiFiskalniBroj instead.
    if (DokumentFakturiranjaID.trimmed().isEmpty() || PoslovnaJedinicaID.trimmed().isEmpty())
        return 0;
    // The literals serve here only as a validity check; the query itself receives the same GUIDs
    // as parameters through guidText.
    const QString ro = guidLiteral(RadnaOrganizacijaID);
    const QString dok = guidLiteral(DokumentFakturiranjaID);
    const QString pj = guidLiteral(PoslovnaJedinicaID);
    if (ro.isEmpty() || dok.isEmpty() || pj.isEmpty())
        return 0;
    // The keys as parameters: the connection keeps the statement prepared for every counter.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The server's one read of a counter's highest number (the lock's read takes it too).
    q.SQL.SetText(QStringLiteral(
        "SELECT FiskalniBrojZadnji(CAST(:ro AS uuid), CAST(:dok AS uuid), CAST(:pj AS uuid), CAST(:godina AS"
        " integer), CAST(:zakljucen AS integer)) AS ZadnjiFiskalniBroj"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(guidText(RadnaOrganizacijaID));
    q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(guidText(DokumentFakturiranjaID));
    q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(guidText(PoslovnaJedinicaID));
    q.Parameters.ParamByName(QStringLiteral("godina")).SetValue(danas.year());
    q.Parameters.ParamByName(QStringLiteral("zakljucen")).SetValue(Zakljucen ? 1 : 0);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v.isNull() ? 0 : v.toInt();
}

bool ZakljuciDokumentFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     TFiskalnoZaglavlje* z, bool Zakljucen, const QDateTime& sada) {
    if (!z)
        return true;
    // The moment of saving chooses the rule, not the document's own date: a header dated
    // 31.12.2025 and saved on 02.01.2026 is numbered by the new one.
    if (sada.date() >= kDatumFiskalnogBrojenja) {
        // A closed document keeps its number and issue date; saving it again changes nothing.
        if (z->Zakljucen)
            return true;
        z->DatumIzdavanja = sada;
        // The counter is chosen by the requested flag, not by the header's current one, so closing
        // an open document gives it a number from the closed counter. If that counter stands at
        // 14, the document gets 15. Without a transaction the lock would end with its own
        // statement, so a plain read is used.
        const int zadnji =
            conn.InTransaction()
                ? ZakljucajIDohvatiZadnjiFiskalniBroj(conn, RadnaOrganizacijaID, z->DokumentFakturiranjaID,
                                                      z->PoslovnaJedinicaID, Zakljucen, sada.date())
                : DohvatiZadnjiFiskalniBroj(conn, RadnaOrganizacijaID, z->DokumentFakturiranjaID,
                                            z->PoslovnaJedinicaID, Zakljucen, sada.date());
        z->FiskalniBroj = zadnji + 1;
        z->Zakljucen = Zakljucen;
    } else {
        // Before the changeover there is no counter and no lock: the issue date is the document
        // date at midnight, or empty if there is none, and the fiscal number repeats Broj.
        z->DatumIzdavanja = z->Datum.isValid() ? QDateTime(z->Datum, QTime(0, 0)) : QDateTime();
        z->FiskalniBroj = z->Broj;
        z->Zakljucen = Zakljucen;
    }
    return true;
}

bool ZakljuciDokumentFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     ado::TDataSet* ds, bool Zakljucen, const QDateTime& sada) {
    if (!ds)
        return true;
    // Fields can be set only in an edit state. A record being inserted or edited is left as it is,
    // so its pending values survive.
    if (!ado::InEditModes(ds->State()))
        ds->Edit();
    // The record is copied into a plain header so that both overloads share one rule; only the
    // three fields that the rule changes are written back.
    TFiskalnoZaglavlje z;
    z.PoslovnaJedinicaID = ds->FieldByName("PoslovnaJedinicaID").AsString();
    z.DokumentFakturiranjaID = ds->FieldByName("DokumentFakturiranjaID").AsString();
    z.Datum = ds->FieldByName("Datum").AsDateTime().date();
    z.Broj = ds->FieldByName("Broj").Value();
    z.DatumIzdavanja = ds->FieldByName("DatumIzdavanja").AsDateTime();
    z.FiskalniBroj = ds->FieldByName("FiskalniBroj").Value();
    z.Zakljucen = ds->FieldByName("Zakljucen").AsBoolean();
    // Returns before the write-back, so the fields of a closed record are not touched, though the
    // data set stays in edit state.
    if (sada.date() >= kDatumFiskalnogBrojenja && z.Zakljucen)
        return true;
    ZakljuciDokumentFiskalnimBrojem(conn, RadnaOrganizacijaID, &z, Zakljucen, sada);
    // An invalid date is written as a null value.
    ds->FieldByName("DatumIzdavanja")
        .SetValue(z.DatumIzdavanja.isValid() ? QVariant(z.DatumIzdavanja) : QVariant());
    ds->FieldByName("FiskalniBroj").SetValue(z.FiskalniBroj);
    ds->FieldByName("Zakljucen").SetValue(z.Zakljucen);
    return true;
}

bool SpremiSFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            TFiskalnoZaglavlje* z, bool Zakljucen,
                            const std::function<void(const TFiskalnoZaglavlje&)>& upisi,
                            const QDateTime& sada) {
    if (!z)
        return true;
    spremiUzPonavljanje(conn, *z, [&](const TFiskalnoZaglavlje& izvorno) {
        *z = izvorno;
        // spremiUzPonavljanje runs this inside a transaction, so the rule takes the locking path.
        ZakljuciDokumentFiskalnimBrojem(conn, RadnaOrganizacijaID, z, Zakljucen, sada);
        // The callback must write on the same connection, so that the row is committed together
        // with the lock's release, and must report failure by throwing, since a normal return
        // leads to the commit.
        upisi(*z);
    });
    return true;
}

bool SpremiSFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, ado::TDataSet* ds,
                            bool Zakljucen, const QDateTime& sada) {
    if (!ds)
        return true;
    if (!ado::InEditModes(ds->State()))
        ds->Edit();
    // Holds the values of the three fields the rule changes, taken before the first attempt. As
    // QVariants they also keep a null, which a plain date or bool would lose.
    struct Polja {
        QVariant DatumIzdavanja, FiskalniBroj, Zakljucen;
    };
    const Polja izvorno{ds->FieldByName("DatumIzdavanja").Value(), ds->FieldByName("FiskalniBroj").Value(),
                        ds->FieldByName("Zakljucen").Value()};
    spremiUzPonavljanje(conn, izvorno, [&](const Polja& p) {
        // The fields are put back before the rule runs: a failed attempt may have left Zakljucen
        // set, and the rule would then take the record for a closed one and keep the number that
        // collided.
        ds->FieldByName("DatumIzdavanja").SetValue(p.DatumIzdavanja);
        ds->FieldByName("FiskalniBroj").SetValue(p.FiskalniBroj);
        ds->FieldByName("Zakljucen").SetValue(p.Zakljucen);
        ZakljuciDokumentFiskalnimBrojem(conn, RadnaOrganizacijaID, ds, Zakljucen, sada);
        ds->Post();
    });
    return true;
}

QString OznakaBroja(const QString& broj, const QString& prostor, const QString& uredjaj) {
    const QString p = prostor.trimmed(), u = uredjaj.trimmed();
    // Both marks are needed: "15" with "PJ1" and "1" gives "15-PJ1-1", while "15" with "PJ1" and a
    // blank device gives just "15".
    if (p.isEmpty() || u.isEmpty())
        return broj.trimmed();
    return broj.trimmed() + "-" + p + "-" + u;
}

QString DohvatiBrojRacunaZaIspis(ado::TADOConnection& conn, const QString& dokumentID, const QDate& danas) {
    if (dokumentID.trimmed().isEmpty())
        return {};
    const QString id = guidLiteral(dokumentID);
    if (id.isEmpty())
        return {};
    // The year and extension depend on danas, not on the document's date, so the same document is
    // printed without them once danas reaches 2026.
    const QString prije2026 = danas < kDatumFiskalnogBrojenja ? "true" : "false";
    // The left joins keep a document whose unit or type is not found; its mark is then empty, and
    // an empty mark or year makes the whole text empty.
    const QVariant v = conn.ExecuteScalar(
        "SELECT CASE WHEN trim(fb) = '' OR trim(pj) = '' OR trim(bl) = '' OR trim(g) = '' THEN ''"
        " ELSE trim(fb) || '-' || trim(pj) || '-' || trim(bl)"
        "   || CASE WHEN " +
        prije2026 +
        " THEN '/' || trim(g) || CASE WHEN ext <> '' THEN '-' || ext ELSE '' END"
        "      ELSE '' END END"
        " FROM (SELECT COALESCE(z.Godina::text, '') AS g, COALESCE(z.FiskalniBroj, 0)::text AS fb,"
        "        COALESCE(z.eRacunEkstenzije, '')::text AS ext,"
        "        COALESCE(pj.FiskalnaOznakaPJ, '')::text AS pj, COALESCE(d.FiskalnaOznakaBlagajne, '')::text "
        "AS bl"
        "       FROM FakturiranjeZaglavlja z"
        "       LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID"
        "       LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
        "       WHERE z.ID = " +
        id + ") x");
    return v.isNull() ? QString() : v.toString();
}

double DohvatiIznosDokumenta(ado::TADOConnection& conn, const QString& dokumentID) {
    const QString id = guidLiteral(dokumentID);
    if (id.isEmpty())
        return 0;
    // A document without items still yields one joined row, which COALESCE turns into 0. An
    // unknown ID yields no row, so the sum is NULL and becomes 0 below.
    const QVariant v =
        conn.ExecuteScalar("SELECT SUM(COALESCE(s.IzlazniIznos, 0)) FROM FakturiranjeZaglavlja z"
                           " LEFT JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID WHERE z.ID = " +
                           id);
    return v.isNull() ? 0 : v.toDouble();
}

QString DohvatiOznakuFiskalnogRacuna(ado::TADOConnection& conn, const QString& dokumentID) {
    const QString id = guidLiteral(dokumentID);
    if (id.isEmpty())
        return {};
    // Here the document's own issue date decides, unlike in DohvatiBrojRacunaZaIspis. From 2026
    // the fiscal number is used only for a closed document whose type has FiskalizacijaF2 set,
    // otherwise Broj, as in "15-PJ1-1". An earlier or missing issue date takes the ELSE branch
    // with the year, as in "15-PJ1-1/2025". Empty marks keep their hyphens.
    const QVariant v = conn.ExecuteScalar(
        "SELECT CASE WHEN z.DatumIzdavanja >= DATE '2026-01-01' THEN"
        "   CASE WHEN COALESCE(z.Zakljucen, 0) = 1 AND COALESCE(d.FiskalizacijaF2, 0) = 1"
        "        THEN COALESCE(z.FiskalniBroj::text, '') ELSE COALESCE(z.Broj::text, '') END"
        "   || '-' || COALESCE(pj.FiskalnaOznakaPJ::text, '') || '-' || "
        "COALESCE(d.FiskalnaOznakaBlagajne::text, '')"
        " ELSE COALESCE(z.Broj::text, '') || '-' || COALESCE(pj.FiskalnaOznakaPJ::text, '') || '-'"
        "   || COALESCE(d.FiskalnaOznakaBlagajne::text, '') || '/' || COALESCE(z.Godina::text, '') END"
        " FROM FakturiranjeZaglavlja z"
        " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID"
        " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
        " WHERE z.ID = " +
        id);
    return v.isNull() ? QString() : v.toString();
}

QString ProvjeriGeneriraniDokument(ado::TADOConnection& conn, const QString& dokumentID) {
    const QString id = guidLiteral(dokumentID);
    if (id.isEmpty())
        return {};
    // The caller's FROM part must name a link table as v with a RacunID column, which leads to the
    // document that was made; the WHERE part picks the source document. Both are put into the SQL
    // as they stand, so they may hold only fixed text and a guidLiteral.
    auto recenica = [&conn](const QString& from, const QString& where) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // If several documents were made from the source, the one with the earliest date is named,
        // then the lowest number. The inner join drops links whose header does not exist.
        q.SQL.SetText("SELECT d.Naziv AS Dokument, z.Broj, pj.Naziv AS PoslovnaJedinica, z.Datum " + from +
                      " JOIN FakturiranjeZaglavlja z ON z.ID = v.RacunID"
                      " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID"
                      " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE " +
                      where + " ORDER BY z.Datum, z.Broj LIMIT 1");
        q.Open();
        if (q.Eof())
            return QString();
        return "Za taj dokument napravljen je " + q.FieldByName("Dokument").AsString() + " br. " +
               q.FieldByName("Broj").AsString() + " u posl. jed. " +
               q.FieldByName("PoslovnaJedinica").AsString() + " s datumom " +
               q.FieldByName("Datum").AsDateTime().date().toString("dd.MM.yyyy") + ".";
    };
    QString text = recenica("FROM FakturiranjeRacuniOtpremnice v", "v.OtpremnicaID = " + id);
    // Both link tables are asked, and a document made on the basis of this one takes precedence
    // over an invoice made from it as a delivery note.
    const QString naTemelju = recenica("FROM FakturiranjeVeze v", "v.NaTemeljuID = " + id);
    if (!naTemelju.isEmpty())
        text = naTemelju;
    return text.trimmed();
}

} // namespace fiskal
