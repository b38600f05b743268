/*
 * Looks up and adds document kinds, counts items and headers, checks document numbers, and reads
 * or sets the posting status of a header. Counts are plain SQL with table names and keys put into
 * the text, so names are checked before they are used there; the status work is handed to
 * framework::StatusiKnjizenja. Errors are mostly turned into a neutral answer (0, -1, false or
 * empty), with or without a message depending on the function. Setting a status is the exception:
 * its database failures end in an abort that leaves the function by throwing.
 */
#include "funkcije/Dokumenti.h"

#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <exception>

namespace funkcije {

namespace {

// A kind (or its class) that is missing and could not be added: which one, and who adds it. A
// refused write is the administrator's to make; another failure says what the server answered.
void NedostajeVrsta(const QString& NazivDokumenta, const QString& NazivKlase, const std::exception& e) {
    // The handler catches std::exception, so the cast finds out whether a server error with an
    // SQLSTATE is at hand. Code 42501 is PostgreSQL's insufficient privilege; any other error
    // keeps its own text.
    const auto* g = dynamic_cast<const ado::EDatabaseError*>(&e);
    const QString razlog = g && g->sqlState() == QLatin1String("42501")
                               ? QStringLiteral("Nemate pravo dodavanja vrsta dokumenata.")
                               : TekstGreske(e);
    PorukaGreske(QStringLiteral("Nedostaje vrsta dokumenta \"%1\" (klasa \"%2\") i nije ju "
                                "bilo moguće dodati.\r\n%3\r\n\r\nVrstu dokumenta dodaje administrator "
                                "(nova instalacija je donosi s početnim podacima).")
                     .arg(NazivDokumenta, NazivKlase, razlog));
}

} // namespace

QString DajIliDodajDokumentFakturiranja(ado::TADOConnection& conn, const QString& NazivDokumenta,
                                        const QString& NazivKlase, bool Dodaj, const QString& Oznaka,
                                        const ZastavicaDokumenta& z) {
    // One handler covers both the lookup and the adding, so the caller gets an empty key instead
    // of an exception from either.
    try {
        const QString dokument = KljucTekst(framework::Skalar(
            conn, QStringLiteral("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = :n LIMIT 1"),
            {{QStringLiteral("n"), NazivDokumenta}}));
        // With Dodaj off, a missing kind is a normal empty answer and shows no message.
        if (!dokument.isEmpty() || !Dodaj)
            return dokument;
        // The kinds are the administration's: the owner's routine adds the missing kind (and its
        // class) for whoever saves the document, and changes none that exists.
        const auto b = [](bool x) { return QVariant(x ? 1 : 0); };
        // The routine answers the key of the kind, so no second lookup follows. The flags travel
        // as the integers 1 and 0: a kind with only Izlazni and Prodaja set sends 1 for those two
        // and 0 for the other seven.
        return KljucTekst(framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT DodajVrstuDokumenta(:naziv, :oznaka, :klasa, :skladisno, :nabava, :prodaja, "
                ":proizvodnja, :ulazni, :izlazni, :dugovni, :potrazni, :pozitivan)"),
            {{QStringLiteral("naziv"), NazivDokumenta},
             {QStringLiteral("oznaka"), Oznaka},
             {QStringLiteral("klasa"), NazivKlase},
             {QStringLiteral("skladisno"), b(z.Skladisno)},
             {QStringLiteral("nabava"), b(z.Nabava)},
             {QStringLiteral("prodaja"), b(z.Prodaja)},
             {QStringLiteral("proizvodnja"), b(z.Proizvodnja)},
             {QStringLiteral("ulazni"), b(z.Ulazni)},
             {QStringLiteral("izlazni"), b(z.Izlazni)},
             {QStringLiteral("dugovni"), b(z.Dugovni)},
             {QStringLiteral("potrazni"), b(z.Potrazni)},
             {QStringLiteral("pozitivan"), b(z.Pozitivan)}}));
    } catch (const std::exception& e) {
        NedostajeVrsta(NazivDokumenta, NazivKlase, e);
        return {};
    }
}

int BrojStavakaDokumenta(ado::TADOConnection& conn, const QString& ZaglavljeID, const QString& Knjiga) {
    // Knjiga becomes part of a table name, which cannot be quoted like a value, so the whole name
    // has to pass JeNaziv first. "Fakturiranje" reads from FakturiranjeStavke.
    if (!JeNaziv(Knjiga + "Stavke"))
        return -1;
    try {
        return conn
            .ExecuteScalar("SELECT COUNT(*) AS uk FROM " + Knjiga +
                           "Stavke WHERE ZaglavljeID = " + NullIli(KljucLiteral(ZaglavljeID)))
            .toInt();
    } catch (const std::exception&) {
        // No message is shown here; -1 lets the caller tell a failed count from a header without
        // items, which gives 0.
        return -1;
    }
}

int BrojStavakaSPopustom(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    // A null discount counts as zero. The test is for a difference from zero, so a negative
    // percentage is counted too.
    const QString sql =
        "SELECT COUNT(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " + NullIli(KljucLiteral(ZaglavljeID)) +
        " AND ISNULL(IzlazniRabatPosto, 0) <> 0";
    try {
        return conn.ExecuteScalar(sql).toInt();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri stavki s popustom.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" + sql);
        // Zero also stands for a failed query, told apart from a header without discounts only by
        // the message just shown.
        return 0;
    }
}

int BrojDokumenataNaDan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                        const QString& DokumentID, const QDateTime& Datum) {
    try {
        return conn
            .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = " +
                           NullIli(KljucLiteral(PoslovnaJedinicaID)) + " AND DokumentFakturiranjaID = " +
                           NullIli(KljucLiteral(DokumentID)) + " AND Datum = " + DatumVrijemeLiteral(Datum))
            .toInt();
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspjela provjera da li dokument već postoji.\r\n" + TekstGreske(e));
        // After the message, a failed count looks to the caller like no document on that date.
        return 0;
    }
}

bool PostojiBrojDokumenta(ado::TADOConnection& conn, int Broj, const QString& DokumentID,
                          const QString& PoslovnaJedinicaID, const QDateTime& Datum) {
    // Only the year of Datum matters. Number 15 with a date of 3 March 2024 looks for Godina =
    // 2024 and Broj = 15, so the same number under another year, kind or unit does not count as
    // taken.
    try {
        return conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE Godina = " +
                                  QString::number(Datum.date().year()) +
                                  " AND Broj = " + QString::number(Broj) +
                                  " AND DokumentFakturiranjaID = " + NullIli(KljucLiteral(DokumentID)) +
                                  " AND PoslovnaJedinicaID = " + NullIli(KljucLiteral(PoslovnaJedinicaID)))
                   .toInt() > 0;
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspjela provjera da li broj dokumenta već postoji.\r\n" + TekstGreske(e));
        return false;
    }
}

QString NazivStatusaKnjizenja(const QString& Oznaka) {
    // StatusPoOznaci answers a null pointer for a letter it does not know.
    // PostaviStatusKnjizenjaZaglavlja relies on the empty name that results to refuse such
    // letters.
    const framework::StatusKnjizenja* s = framework::StatusPoOznaci(Oznaka);
    return s ? QString::fromUtf8(s->naziv) : QString();
}

QString DajIDStatusaKnjizenja(ado::TADOConnection& conn, const QString& Oznaka) {
    // A blank letter is answered without asking the database.
    if (Oznaka.trimmed().isEmpty())
        return {};
    try {
        return KljucTekst(conn.ExecuteScalar(
            "SELECT ID FROM StatusiKnjizenja WHERE Oznaka = " + rtl::QuotedStr(Oznaka) + " LIMIT 1"));
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu statusa knjiženja.\r\n\r\n" + TekstGreske(e));
        return {};
    }
}

QString DajOznakuStatusaKnjizenja(ado::TADOConnection& conn, const QString& Tablica,
                                  const QString& ZaglavljeID) {
    const QString id = KljucTekst(ZaglavljeID);
    // The table name and the key are both checked before the status class sees them. A refused
    // argument, a failed read and a header without status give the same empty text, with no
    // message.
    if (!JeGuid(ZaglavljeID) || !JeNaziv(Tablica))
        return {};
    try {
        return framework::StatusiKnjizenja(conn).OznakaZaglavlja(Tablica, id);
    } catch (const std::exception&) {
        return {};
    }
}

bool PostaviStatusKnjizenjaZaglavlja(ado::TADOConnection& conn, const QString& Vrsta,
                                     const QString& ZaglavljeID, const QString& Oznaka) {
    // Vrsta is limited to these two because the table name is built from it below, as in
    // "POSBlagajnaZaglavlja".
    if ((Vrsta != "POSBlagajna" && Vrsta != "Fakturiranje") || ZaglavljeID.trimmed().isEmpty())
        return false;
    // A key that is no GUID names no header; a letter outside the code table is no status.
    if (!JeGuid(ZaglavljeID) || (!Oznaka.isEmpty() && NazivStatusaKnjizenja(Oznaka).isEmpty()))
        return false;
    // An empty Oznaka gets this far on purpose, as it clears the status. Only EStatusKnjizenja is
    // handled here; other exceptions pass to the caller.
    try {
        return framework::StatusiKnjizenja(conn).PostaviStatus(Vrsta + "Zaglavlja", KljucTekst(ZaglavljeID),
                                                               Oznaka);
    } catch (const framework::EStatusKnjizenja& e) {
        // The exception carries the step that failed, which picks the heading of the message. For
        // Sifarnik the text is shown as it is, without a heading.
        switch (e.korak) {
        case framework::EStatusKnjizenja::Dohvat:
            PorukaGreske("Greška u dohvatu statusa knjiženja.\r\n\r\n" + e.greska);
            break;
        case framework::EStatusKnjizenja::Dodavanje:
            PorukaGreske("Greška u dodavanju novog statusa knjiženja.\r\n\r\n" + e.greska);
            break;
        case framework::EStatusKnjizenja::Azuriranje:
            PorukaGreske("Greška u ažuriranju statusa knjiženja.\r\n\r\n" + e.greska);
            break;
        case framework::EStatusKnjizenja::Sifarnik:
            PorukaGreske(e.greska);
            break;
        case framework::EStatusKnjizenja::Zaglavlje:
            PorukaGreske("Greška u ažuriranju statusa knjiženja u " + Vrsta + "Zaglavlja.\r\n\r\n" +
                         e.greska);
            break;
        }
        // Abort throws, so no return value follows it, and a caller cannot mistake a database
        // failure for the false of a refused argument.
        ado::Abort();
    }
}

} // namespace funkcije
