/*
 * Asks the KEKS Pay service for paid bills and moves the matching open till receipts to the KEKS
 * Pay card. A check first claims the business unit through its KeksPayAktivan flag, calls the
 * service, processes the returned transactions and releases the flag again, also after an
 * exception. A receipt issued today has its payment method changed in place once the tax
 * administration accepts it; an older one is reversed and issued anew as two fiscalized copies.
 * Tips and the paid status follow only when that change succeeded. Fiscalization, printing and the
 * service call itself come in through KeksPayUsluge, and refusals are gathered as text and shown
 * to the user in one message.
 */
#include "funkcije/KeksPayProvjera.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PromjenaPlacanjaRacuna.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QUuid>
#include <stdexcept>

namespace funkcije {
namespace {

// Returns a reference to the caller's own function object, so it is meant to be called on the
// spot. An unset service throws std::logic_error, which noviRacunOd tells apart from a failed
// fiscalization.
template <class F> const F& keksUsluga(const F& f, const char* naziv) {
    if (!f)
        throw std::logic_error(std::string("KeksPayUsluge.") + naziv + " nije postavljen");
    return f;
}

// A number as the program's text of a float: up to 15 significant digits, decimal comma.
QString keksBrojTekst(double v) {
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The tip as a number ("." read as ","), 0 when it does not read.
double keksNapojnica(const QString& tip) {
    bool ok = false;
    const double v = QString(tip).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? v : 0;
}

QString keksBroj(double v) {
    return QString::number(v, 'f', 4);
}

// One row of the open receipts query, held in memory so that the query is closed before the
// receipts are changed. The values are those from before the change and are not refreshed while
// the receipt is processed.
struct OtvoreniRacun {
    QString naziv, id, KarticaID, generiraniID, jedinica, pozicija, zki;
    QDateTime fisDatum;
    double nagrada = 0, fisIznos = 0, gotovina = 0, kartice = 0, ostalo = 0;
};

// Runs one statement; a failure adds "[bill]" + the text and, on the next line, the database's.
bool keksIzvrsi(ado::TADOConnection& conn, const QString& sql, const QString& naziv, const QString& tekst,
                QString& greske) {
    // True means that the statement ran, not that it changed a row. Only database errors become
    // text; other exceptions pass to the caller.
    try {
        conn.Execute(sql);
        return true;
    } catch (const ado::EDatabaseError& e) {
        greske += "[" + naziv + "]" + tekst + kCRLF + e.message() + kCRLF;
        return false;
    }
}

// A KEKS Pay tip written into the receipt as other, for no member of staff (its sales document
// moved by the change), by the database's routine of the tip entry; a refusal adds its line (the
// routine's own in its words).
void keksUpisiNapojnicu(ado::TADOConnection& conn, const QString& racunID, double napojnica,
                        const QString& naziv, QString& greske) {
    try {
        // Only `ostalo` is filled, with the tip rounded to two decimals before it reaches the
        // routine.
        NapojnicaRacuna n;
        n.ostalo = rtl::Currency::fromDouble(napojnica).roundedTo(2);
        UpisiNapojnicuRacuna(conn, racunID, n);
    } catch (const ado::EDatabaseError& e) {
        greske += "[" + naziv + "] " +
                  (OdbilaRutinaPlacanja(e) ? QString() : "Neuspjeli upis napojnice (NagradaOstalo)" + kCRLF) +
                  e.message() + kCRLF;
    }
}

// The change of a receipt issued today to the KEKS Pay card after the tax administration approved
// it, in a transaction of its own; a refusal adds its line to the errors.
bool keksPromijeniNacin(ado::TADOConnection& conn, const QString& racunID, const QString& prethodni,
                        const QString& kartica, const QString& naziv, QString& greske) {
    try {
        // A transaction is opened only when the caller has none, and only that one is committed or
        // rolled back here; a caller's transaction stays for the caller to end.
        const bool vlastita = !conn.InTransaction();
        if (vlastita)
            conn.BeginTrans();
        // The inner block rolls back on an exception of whatever kind and throws it on. The outer
        // one then turns database errors into a line of `greske`, while others leave the method.
        try {
            PromijeniNacinPlacanjaRacuna(conn, racunID, prethodni, QStringLiteral("K"), kartica);
            if (vlastita)
                conn.CommitTrans();
        } catch (...) {
            if (vlastita)
                conn.RollbackTrans();
            throw;
        }
        return true;
    } catch (const ado::EDatabaseError& e) {
        greske += "[" + naziv + "] Neuspjeli UPDATE POSBlagajnaZaglavlja. [Promjena načina plaćanja]" +
                  kCRLF + e.message() + kCRLF;
        return false;
    }
}

// The till counter of a new receipt: the entity, kind, unit and till of the receipt it is made
// from, and its date.
struct BrojacRacuna {
    QString RadnaOrganizacijaID, DokumentID, PoslovnaJedinicaID, BlagajnaID;
    QDateTime Datum;
};

// A copy of a receipt with its items under a new ID, the header columns overridden by the
// JSON object (lower-case column names) and the items' quantity and amount negated when asked.
// The copy is a new receipt: it gets its own protective code and identifier from its
// fiscalization, none of the original's, and until then it is not issued. Its number is the
// next of the till's issued receipts, taken under the counter's lock that holds until the copy
// is written; without a number nothing is written. One transaction.
bool kopirajRacun(ado::TADOConnection& conn, const QString& stari, const QString& novi,
                  const BrojacRacuna& brojac, const QString& izmjene, bool negirajStavke) {
    // The copy is made inside the database: the row becomes a JSON object, the object on the right
    // of || overrides its keys, and the result is read back as a row. Columns not named in the
    // overrides are therefore copied as they stand. Keys must be lower case, because that is how
    // PostgreSQL names unquoted columns; a key in another spelling would be ignored.
    const QString s = GuidLiteral(stari), n = GuidLiteral(novi);
    const QString stavke = negirajStavke ? QStringLiteral(", 'izlaznakolicina', -s.IzlaznaKolicina,"
                                                          " 'izlazniiznos', -s.IzlazniIznos")
                                         : QString();
    try {
        conn.BeginTrans();
        const int broj =
            BrojIzdanogRacunaBlagajne(conn, brojac.RadnaOrganizacijaID, brojac.DokumentID,
                                      brojac.PoslovnaJedinicaID, brojac.BlagajnaID, brojac.Datum);
        // No valid number was given, so the transaction is ended before a row is written, which
        // also gives up the counter's lock.
        if (broj < 1) {
            conn.RollbackTrans();
            return false;
        }
        // `izmjene` is pasted in as the last arguments of jsonb_build_object, so it must be a
        // non-empty list of key and value pairs without a comma at either end. Its values may use
        // columns of the original through the alias z.
        conn.Execute(
            "INSERT INTO POSBlagajnaZaglavlja SELECT (jsonb_populate_record(NULL::POSBlagajnaZaglavlja,"
            " to_jsonb(z) || jsonb_build_object('id', " +
            n + ", 'broj', " + QString::number(broj) +
            ", 'fiszastitnikodizdavatelja', NULL, 'fisjir', NULL, 'fisdatumvrijemeslanja', NULL, " + izmjene +
            "))).* FROM POSBlagajnaZaglavlja z WHERE z.ID = " + s);
        // gen_random_uuid() runs for each item row, so the items get IDs of their own, and
        // zaglavljeid ties them to the new header. For a reversal an item of quantity 2 and amount
        // 10 is written as -2 and -10.
        conn.Execute("INSERT INTO POSBlagajnaStavke SELECT (jsonb_populate_record(NULL::POSBlagajnaStavke,"
                     " to_jsonb(s) || jsonb_build_object('id', gen_random_uuid(), 'zaglavljeid', " +
                     n + stavke + "))).* FROM POSBlagajnaStavke s WHERE s.ZaglavljeID = " + s);
        conn.CommitTrans();
        return true;
    } catch (const ado::EDatabaseError&) {
        // BeginTrans itself may be what failed, so the transaction is rolled back only if one is
        // open.
        if (conn.InTransaction())
            conn.RollbackTrans();
        return false;
    }
}

// Items go first, as they refer to the header by ZaglavljeID. A database error is swallowed,
// because the caller is already reporting its own failure.
void obrisiRacun(ado::TADOConnection& conn, const QString& id) {
    try {
        conn.Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + GuidLiteral(id));
        conn.Execute("DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + GuidLiteral(id));
    } catch (const ado::EDatabaseError&) {
    }
}

// The common steps of the reversal and the new receipt: number, copy, activity, status,
// fiscalization, and the copy removed again when it was not fiscalized.
bool noviRacunOd(ado::TADOConnection& conn, const KeksPayUsluge& usluge, const QString& RadnaOrganizacijaID,
                 const QString& stari, const QString& izmjene, bool storno, const QString& aktivnost,
                 const QString& akcija, const QString& aktivnostGreske, const QString& akcijaGreske) {
    // The ID is made here and not by the database, since the activity record, the fiscalization,
    // the removal and the print all need it after the copy.
    const QString novi = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    const QString s = GuidLiteral(stari);
    const QString blagajna =
        TekstIliPrazno(conn, "SELECT PosBlagajnaBlagajnaID::text FROM POSBlagajnaZaglavlja"
                             " WHERE ID = " +
                                 s);
    const QString jedinica = TekstIliPrazno(conn, "SELECT PoslovnaJedinicaID::text FROM POSBlagajnaZaglavlja"
                                                  " WHERE ID = " +
                                                      s);
    const QString vrsta = TekstIliPrazno(conn, "SELECT DokumentFakturiranjaID::text FROM POSBlagajnaZaglavlja"
                                               " WHERE ID = " +
                                                   s);
    // One date serves both the number counter and the copy's datum column, so the number belongs
    // to the date that the receipt carries. The time of issue is taken separately, from the
    // database clock.
    const QDateTime datum = keksUsluga(usluge.DefaultPOSDatum, "DefaultPOSDatum")();
    // Both the reversal and the new receipt point to the original through storniranozaglavljeid.
    // The search for open receipts asks for NULL there, so it picks up neither of them. The text
    // ends with a comma because the caller's own overrides follow it.
    const QString zajednicko = "'datum', " + shell::QuotedStr(datum.toString(Qt::ISODate)) +
                               "::timestamp, 'fisdatumvrijemeizdavanja', localtimestamp, "
                               "'storniranozaglavljeid', " +
                               s + ", ";
    bool uspjeh = kopirajRacun(conn, stari, novi, {RadnaOrganizacijaID, vrsta, jedinica, blagajna, datum},
                               zajednicko + izmjene, storno);
    if (uspjeh) {
        framework::UpisiAktivnost(
            QStringLiteral("POS blagajna"), aktivnost, akcija,
            "Račun od " + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy. hh:mm:ss")) +
                kCRLF + "- ZaglavljeID: " + novi);
        // Only the reversal changes the posting status of the original. An exception here is
        // passed over, so it does not stop the fiscalization that follows.
        if (storno) {
            try {
                PostaviStatusKnjizenjaZaglavlja(conn, QStringLiteral("POSBlagajna"), stari,
                                                QStringLiteral("Z"));
            } catch (const std::exception&) {
            }
        }
        // The handler for std::logic_error has to stand before the one for std::exception, its
        // base class. Otherwise a service that was never set would be shown to the user as an
        // error of the fiscalization.
        try {
            uspjeh = keksUsluga(usluge.FiskalizirajRacun, "FiskalizirajRacun")(QStringLiteral("POSBlagajna"),
                                                                               novi);
        } catch (const std::logic_error&) {
            throw;
        } catch (const std::exception& e) {
            framework::ShowMessage("Greška pri otvaranju forme za unos načina plaćanja!\r\n\r\n" +
                                   QString::fromUtf8(e.what()));
            uspjeh = false;
        }
    } else {
        framework::UpisiAktivnost(QStringLiteral("POS blagajna"), aktivnostGreske, akcijaGreske, stari);
    }
    // This is also reached when the copy was not made; the deletes then match no row, as the
    // copy's transaction was not committed.
    if (!uspjeh) {
        obrisiRacun(conn, novi);
        return false;
    }
    // Printed last, so that paper comes out only for a copy that was fiscalized and stays in the
    // database.
    keksUsluga(usluge.PonovoIspisiPOSRacun, "PonovoIspisiPOSRacun")(novi);
    return true;
}

} // namespace

// Sets the flag whatever its present value, which makes it the way to release a claim. True means
// that the statement ran, even if no unit has this ID.
bool PostaviKeksPayAktivan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID, bool aktivan) {
    if (PoslovnaJedinicaID.trimmed().isEmpty())
        return false;
    try {
        conn.Execute(QStringLiteral("UPDATE FakturiranjePoslovneJedinice SET KeksPayAktivan = %1 WHERE ID = ")
                         .arg(aktivan ? 1 : 0) +
                     GuidLiteral(PoslovnaJedinicaID));
        return true;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// Test and claim are one UPDATE, so two workstations cannot both win. The first changes one row
// and gets true; the second finds the flag at 1, changes none and gets false. Reading the flag
// first and writing it afterwards would let both through. A NULL flag counts as free.
bool ZauzmiKeksPayProvjeru(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    if (PoslovnaJedinicaID.trimmed().isEmpty())
        return false;
    try {
        return conn.Execute("UPDATE FakturiranjePoslovneJedinice SET KeksPayAktivan = 1 WHERE ID = " +
                            GuidLiteral(PoslovnaJedinicaID) + " AND coalesce(KeksPayAktivan, 0) = 0") == 1;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// LIKE is case-sensitive in PostgreSQL: "KEKS Pay" is found, "Keks pay" is not. When no card
// matches, KarticaID comes back empty and `greska` says so.
void DohvatiKeksPayKarticu(ado::TADOConnection& conn, QString& greska, QString& KarticaID) {
    greska.clear();
    KarticaID = conn.ExecuteScalar("SELECT " + GuidTekst("ID") +
                                   " FROM FakturiranjeKartice WHERE Naziv LIKE '%KEKS%Pay%' LIMIT 1")
                    .toString();
    if (KarticaID.isEmpty())
        greska = QStringLiteral("Nije definirana KEKS Pay kartica.");
}

// `filter` is taken by value, so setting FPrikaziJson does not reach the caller. When the unit is
// already claimed, the method returns with `greska` empty and `poruka` untouched.
void ProvjeriKeksPayPlacanje(ado::TADOConnection& conn, const KeksPayUsluge& usluge, const QString& operacija,
                             TFilter filter, bool prikaziJson, QString& greska, QString& poruka) {
    greska.clear();
    const QString jedinica = filter.FPoslovnaJedinicaID;
    if (!ZauzmiKeksPayProvjeru(conn, jedinica))
        return; // another workstation checks this unit now
    KeksPayTransakcije placene;
    try {
        filter.FPrikaziJson = prikaziJson;
        const bool stiglo = keksUsluga(usluge.PozoviKeksPayAPI, "PozoviKeksPayAPI")(operacija, filter,
                                                                                    placene, greska, poruka);
        // Receipts are changed only when the call returned true and left no message; a text in
        // `poruka` is enough to stop here.
        if (poruka.isEmpty() && stiglo) {
            QString rezultat;
            KeksPay_Novo_Exicute(conn, usluge, filter.FRadnaOrganizacijaID, placene, rezultat);
        }
    } catch (...) {
        // The claim must be released on this path too. A flag left at 1 would make
        // ZauzmiKeksPayProvjeru refuse every later check of this unit.
        PostaviKeksPayAktivan(conn, jedinica, false);
        throw;
    }
    PostaviKeksPayAktivan(conn, jedinica, false);
    poruka = poruka.trimmed();
}

// Matches the paid transactions to open receipts by label and takes each receipt through the
// change of payment, the tip and the paid status. A refusal on one receipt is added to the summary
// and the loop goes on to the next; exceptions from the services are not caught here and end the
// whole run.
void KeksPay_Novo_Exicute(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                          const QString& RadnaOrganizacijaID, const KeksPayTransakcije& placene,
                          QString& rezultat) {
    rezultat.clear();
    QString sazetak;
    // The transaction ID is the receipt label as number, premises, register and year, for example
    // 125_P1_2_2024. It comes from outside, so it is quoted before it enters the SQL text.
    QStringList racuni;
    for (const TOutDataRecord& t : placene)
        racuni << shell::QuotedStr(t.ID);
    QString greskaKartice, kartica;
    DohvatiKeksPayKarticu(conn, greskaKartice, kartica);
    if (!greskaKartice.isEmpty())
        sazetak += kCRLF + greskaKartice;
    // Without a card there is nothing to change the receipts to, and an empty list would give "IN
    // ()", which is a syntax error.
    if (greskaKartice.isEmpty() && !kartica.isEmpty() && !racuni.isEmpty()) {
        // The entity's open receipts among the bills: the labels (number, premises, register and
        // year) are unique within one entity only (an error here reaches the caller).
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // In SQL a NULL part makes the whole joined label NULL, so a receipt whose unit or till
        // has no fiscal mark never matches the list. With an empty RadnaOrganizacijaID the entity
        // condition is dropped and the labels are searched across all entities.
        q.SQL.SetText(
            "SELECT z.Broj::text || '_' || pj.FiskalnaOznakaPJ || '_' || b.FiskalnaOznakaBlagajne || '_' ||"
            " extract(year FROM z.Datum)::int::text AS RacunNaziv, z.ID::text AS POSBlagajnaZaglavljaID,"
            " coalesce(z.NagradaOstalo, 0) AS NagradaOstalo, coalesce(" +
            GuidTekst("z.KarticaID") +
            ", '') AS KarticaID, z.FisDatumVrijemeIzdavanja, coalesce(z.FisIznosUkupno, 0) AS FisIznosUkupno,"
            " coalesce(z.FisZastitniKodIzdavatelja, '') AS FisZastitniKodIzdavatelja, coalesce(z.Gotovina, "
            "0) AS"
            " Gotovina, coalesce(z.Kartice, 0) AS Kartice, coalesce(z.Ostalo, 0) AS Ostalo,"
            " coalesce(z.GeneriranFakturiranjeZaglavljaID::text, '') AS GeneriranFakturiranjeZaglavljaID,"
            " coalesce(z.PoslovnaJedinicaID::text, '') AS PoslovnaJedinicaID, coalesce(z.Pozicija, '') AS "
            "Pozicija"
            " FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
            "z.PoslovnaJedinicaID"
            " LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID"
            " WHERE coalesce(z.StatusPlaceno, 0) = 0 AND z.StorniranoZaglavljeID IS NULL AND" +
            (RadnaOrganizacijaID.trimmed().isEmpty()
                 ? QString()
                 : " z.RadnaOrganizacijaID = " + GuidLiteral(RadnaOrganizacijaID) + " AND") +
            " z.Broj::text || '_' || pj.FiskalnaOznakaPJ || '_' || b.FiskalnaOznakaBlagajne || '_' ||"
            " extract(year FROM z.Datum)::int::text IN (" +
            racuni.join(QLatin1Char(',')) + ") ORDER BY z.Datum, z.Broj");
        q.Open();
        QList<OtvoreniRacun> otvoreni;
        for (q.First(); !q.Eof(); q.Next()) {
            OtvoreniRacun r;
            r.naziv = q.FieldByName("RacunNaziv").AsString();
            r.id = q.FieldByName("POSBlagajnaZaglavljaID").AsString();
            r.nagrada = q.FieldByName("NagradaOstalo").AsFloat();
            r.KarticaID = q.FieldByName("KarticaID").AsString();
            r.fisDatum = q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
            r.fisIznos = q.FieldByName("FisIznosUkupno").AsFloat();
            r.zki = q.FieldByName("FisZastitniKodIzdavatelja").AsString();
            r.gotovina = q.FieldByName("Gotovina").AsFloat();
            r.kartice = q.FieldByName("Kartice").AsFloat();
            r.ostalo = q.FieldByName("Ostalo").AsFloat();
            r.generiraniID = q.FieldByName("GeneriranFakturiranjeZaglavljaID").AsString();
            r.jedinica = q.FieldByName("PoslovnaJedinicaID").AsString();
            r.pozicija = q.FieldByName("Pozicija").AsString();
            otvoreni << r;
        }
        q.Close();
        for (const OtvoreniRacun& r : otvoreni) {
            const QString id = GuidLiteral(r.id);
            // Several transactions may carry the same label, so the tips are collected in a list.
            // A tip that is zero or does not read as a number is left out.
            QList<double> napojnice;
            for (const TOutDataRecord& t : placene)
                if (t.ID == r.naziv && keksNapojnica(t.tip) != 0)
                    napojnice << keksNapojnica(t.tip);
            // The receipt is listed before it is checked, so it appears in the message even if
            // nothing is changed. A line may read "125_P1_2_2024 - stol: 7 (12,5 EUR) (Nagrada:
            // 2.50 EUR)", with the tip as the service wrote it.
            sazetak += kCRLF + r.naziv;
            if (!r.pozicija.isEmpty())
                sazetak += " - stol: " + r.pozicija;
            sazetak += " (" + keksBrojTekst(r.fisIznos) + " EUR) ";
            for (const TOutDataRecord& t : placene)
                if (t.ID == r.naziv && keksNapojnica(t.tip) != 0)
                    sazetak += "(Nagrada: " + t.tip + " EUR) ";
            // A receipt without a cash amount is only listed: its payment method, tip and paid
            // status stay as they are.
            if (r.gotovina == 0)
                continue;

            // The payment method changes to KEKS Pay.
            QString prethodni;
            double iznos = 0;
            // The three tests are not exclusive, and the last positive amount wins. With cash 10
            // and card 5, `prethodni` ends as "K" and `iznos` as 5.
            if (r.gotovina > 0) {
                prethodni = QStringLiteral("G");
                iznos = r.gotovina;
            }
            if (r.kartice > 0) {
                prethodni = QStringLiteral("K");
                iznos = r.kartice;
            }
            if (r.ostalo > 0) {
                prethodni = QStringLiteral("O");
                iznos = r.ostalo;
            }
            // The checks do not stop at the first failure, so the user sees all the reasons for
            // one receipt together. Any text in `greske` keeps the receipt from being fiscalized
            // or changed below.
            QString greske;
            const QString oznaka = "[" + r.naziv + "]";
            if (prethodni.isEmpty())
                greske += oznaka +
                          " U izabranom računu ne postoji način plaćanja \"G\" ili \"K\" ili \"O\"." + kCRLF;
            if (r.fisIznos < 0)
                greske += oznaka + " Izabrani račun je storno računa." + kCRLF;
            if (r.fisIznos == 0)
                greske += oznaka + " Izabrani račun nema iznosa za uplatu." + kCRLF;
            if (r.zki.isEmpty())
                greske += oznaka + " Izabrani račun nema Zaštitni kod izdavatelja." + kCRLF;
            if (r.jedinica.isEmpty())
                greske += oznaka + " Nije definirana poslovna jedinica." + kCRLF;
            // Set once the change is done as far as the tax administration is concerned; the tip
            // and the paid status depend on it. The date of issue is compared with the clock of
            // this workstation.
            bool gotovo = false;
            const bool danas = r.fisDatum.date() == QDate::currentDate();
            if (greske.isEmpty()) {
                if (danas) {
                    // The unit's certificate is loaded first, and && skips the report when that
                    // fails. The change is reported with the code "O", while the receipt itself is
                    // moved with "K" and the card in keksPromijeniNacin.
                    if (keksUsluga(usluge.UcitajFiskalniCertifikatPJ,
                                   "UcitajFiskalniCertifikatPJ")(r.jedinica) &&
                        keksUsluga(usluge.FiskalizirajPromjenuNacinaPlacanja,
                                   "FiskalizirajPromjenuNacinaPlacanja")(QStringLiteral("POSBlagajna"), r.id,
                                                                         QStringLiteral("O"))) {
                        // Set before the database is touched, because the report has already been
                        // accepted. If the database then refuses the change, the refusal goes into
                        // `greske`, the receipt is not printed again and the update below is
                        // skipped.
                        gotovo = true;
                        // The receipt and its sales document move to the KEKS Pay card together,
                        // recorded with the reported change, by the database's routine.
                        if (keksPromijeniNacin(conn, r.id, prethodni, kartica, r.naziv, greske))
                            keksUsluga(usluge.PonovoIspisiPOSRacun, "PonovoIspisiPOSRacun")(r.id);
                    }
                } else {
                    // An empty text means that both the reversal and the new receipt went through.
                    const QString greska =
                        PromijeniNacinPlacanjaStornom(conn, usluge, RadnaOrganizacijaID, r.id);
                    gotovo = greska.isEmpty();
                    if (!gotovo)
                        greske += greska + kCRLF;
                }
                if (gotovo && greske.isEmpty()) {
                    // This marks the original receipt. With StatusPlaceno at 1 the search above no
                    // longer finds it, so a later check that returns the same transaction does not
                    // process it again.
                    keksIzvrsi(conn,
                               "UPDATE POSBlagajnaZaglavlja SET StatusPlaceno = 1, IskljuciProvjeru = 1 "
                               "WHERE ID = " +
                                   id,
                               r.naziv, " Neuspjeli UPDATE POSBlagajnaZaglavlja. [Promjena načina plaćanja]",
                               greske);
                    // Only older receipts need this, since for today's the database routine has
                    // already moved the sales document. The amount goes from cash to cards: for 25
                    // the document gets 25.0000 less in Gotovina and 25.0000 more in Kartice. NULL
                    // amounts count as 0.
                    if (!danas && !r.generiraniID.isEmpty())
                        keksIzvrsi(conn,
                                   "UPDATE FakturiranjeZaglavlja SET Gotovina = coalesce(Gotovina, 0) - " +
                                       keksBroj(iznos) + ", Kartice = coalesce(Kartice, 0) + " +
                                       keksBroj(iznos) + " WHERE ID = " + GuidLiteral(r.generiraniID),
                                   r.naziv,
                                   " Neuspjeli UPDATE FakturiranjeZaglavlja. [Promjena načina plaćanja]",
                                   greske);
                }
            }
            if (!greske.isEmpty())
                sazetak += kCRLF + greske.trimmed();
            // A receipt whose change failed gets no tip and no paid status here, so it stays open
            // for the next check.
            if (!gotovo)
                continue;

            // Tips, once: only while the receipt has none.
            if (r.nagrada == 0) {
                // The test for an existing tip uses the value read before the loop, so several
                // tips of one receipt are all gone through. Tips are entered only for a receipt
                // that has a generated sales document.
                for (const double napojnica : napojnice) {
                    if (r.generiraniID.isEmpty())
                        continue;
                    QString greskeNapojnice;
                    keksUpisiNapojnicu(conn, r.id, napojnica, r.naziv, greskeNapojnice);
                    if (!greskeNapojnice.isEmpty())
                        sazetak += kCRLF + greskeNapojnice.trimmed();
                    // The fiscalization service gets only the receipt's ID, not the amount, so the
                    // tip is written to the database first.
                    if (keksUsluga(usluge.UcitajFiskalniCertifikatPJ,
                                   "UcitajFiskalniCertifikatPJ")(r.jedinica))
                        keksUsluga(usluge.FiskalizirajNagradu,
                                   "FiskalizirajNagradu")(QStringLiteral("POSBlagajna"), r.id);
                }
            }

            // Paid status.
            QString greskeStatusa;
            // Both IDs were made into text by GuidTekst, which is what allows a plain comparison.
            // Only a receipt that already held another card when it was read gets here; one
            // without a card is left out.
            if (!r.KarticaID.isEmpty() && r.KarticaID != kartica) {
                if (keksIzvrsi(conn,
                               "UPDATE POSBlagajnaZaglavlja SET KarticaID = " + GuidLiteral(kartica) +
                                   ", Uplata = coalesce(Kartice, 0) WHERE ID = " + id,
                               r.naziv, " Neuspjeli UPDATE POSBlagajnaZaglavlja.KarticaID ", greskeStatusa))
                    keksUsluga(usluge.PonovoIspisiPOSRacun, "PonovoIspisiPOSRacun")(r.id);
            }
            // Runs for every receipt whose change succeeded, including one already marked above;
            // repeating the same values changes nothing.
            keksIzvrsi(conn,
                       "UPDATE POSBlagajnaZaglavlja SET StatusPlaceno = 1, IskljuciProvjeru = 1 WHERE ID = " +
                           id,
                       r.naziv, " Neuspjeli UPDATE POSBlagajnaZaglavlja.StatusPlaceno ", greskeStatusa);
            if (!greskeStatusa.isEmpty())
                sazetak += kCRLF + greskeStatusa.trimmed();
        }
    }
    // Stays silent when no receipt matched and the card was found. A missing card is reported here
    // too, since its text was put into the summary.
    sazetak = sazetak.trimmed();
    if (!sazetak.isEmpty())
        framework::ShowMessage("Računi su plaćeni KeksPay-om: \r\n" + sazetak);
}

// The order matters: the new receipt is made only after the reversal was fiscalized, otherwise the
// same sale would stand twice. The returned text says which of the two steps failed.
QString PromijeniNacinPlacanjaStornom(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                                      const QString& RadnaOrganizacijaID, const QString& ZaglavljeID) {
    if (!StornirajRacunZaKeksPay(conn, usluge, RadnaOrganizacijaID, ZaglavljeID))
        return QStringLiteral("[Promjena plaćanja] Neuspjelo storniranje računa za KeksPay.");
    if (!KreirajNoviRacunZaKeksPay(conn, usluge, RadnaOrganizacijaID, ZaglavljeID))
        return QStringLiteral("[Promjena plaćanja] Neuspjelo kreiranje računa za KeksPay.");
    return {};
}

// Makes the reversal as a copy with opposite signs. A receipt with 30 in cash gets gotovina -30
// and, with the other amounts empty, iznosukupnopotrazuje -30. A NULL amount stays NULL when
// negated, but in the sum it would make the whole total NULL, hence the coalesce on each part.
bool StornirajRacunZaKeksPay(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                             const QString& RadnaOrganizacijaID, const QString& ZaglavljeID) {
    const QString izmjene =
        "'gotovina', -z.Gotovina, 'cekovi', -z.Cekovi, 'kartice', -z.Kartice, 'kredit', -z.Kredit,"
        " 'ostalo', -z.Ostalo, 'uplata', -z.Uplata, 'iznosnadokument', -z.IznosNaDokument,"
        " 'fisiznosukupno', -z.FisIznosUkupno, 'iznosukupnopotrazuje', -(coalesce(z.Gotovina, 0) +"
        " coalesce(z.Cekovi, 0) + coalesce(z.Kartice, 0) + coalesce(z.Kredit, 0) + coalesce(z.Ostalo, 0) +"
        " coalesce(z.IznosNaDokument, 0) + coalesce(z.Odgoda, 0))";
    return noviRacunOd(
        conn, usluge, RadnaOrganizacijaID, ZaglavljeID, izmjene, true,
        QStringLiteral("Storniranje računa KeksPay - Promjena načina plaćanja ako nije današnji datum"),
        QStringLiteral("Formiran račun za storniranje"),
        QStringLiteral("Storniranje računa [KeksPay] - promjena načina plaćanja"),
        QStringLiteral("KeksPay - Storniranje računa nije uspjelo"));
}

// Copies the original, not the reversal, so the amounts and items are positive again. The cash
// amount becomes the card amount: Gotovina 30 is written as gotovina 0 and kartice 30. The copy is
// marked as paid from the start.
bool KreirajNoviRacunZaKeksPay(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                               const QString& RadnaOrganizacijaID, const QString& ZaglavljeID) {
    QString greska, kartica;
    DohvatiKeksPayKarticu(conn, greska, kartica);
    // The card is looked up before the copy is made, so a missing one leaves nothing behind to
    // remove.
    if (kartica.isEmpty()) {
        framework::ShowMessage(greska);
        return false;
    }
    const QString izmjene = "'gotovina', 0, 'kartice', z.Gotovina, 'karticaid', " + GuidLiteral(kartica) +
                            ", 'statusplaceno', 1, 'iskljuciprovjeru', 1";
    return noviRacunOd(
        conn, usluge, RadnaOrganizacijaID, ZaglavljeID, izmjene, false,
        QStringLiteral("Novi račun KeksPay - Promjena načina plaćanja ako nije današnji datum"),
        QStringLiteral("Formiran novi račun nakon storniranja"),
        QStringLiteral("Novi račun storno [KeksPay] - promjena načina plaćanja"),
        QStringLiteral("KeksPay - Novi račun nako storniranja nije uspio"));
}

} // namespace funkcije
