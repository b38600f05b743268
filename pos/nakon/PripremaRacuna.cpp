/*
 * Builds new receipts by copying an issued receipt's header and item rows into the open-receipt
 * tables with generated INSERT ... SELECT statements that replace chosen columns by expressions.
 * Each build runs in a transaction that first locks the issued receipt, then checks, draws a
 * number, copies the header and the items and sets the issued receipt's status. Refusals are
 * thrown as Prekid and other failures as std::exception; both leave the transaction before they
 * become the message of an IshodPripreme. A new header and its items share one negative Pozicija,
 * which is what ties them together.
 */
#include "pos/nakon/PripremaRacuna.h"

#include "framework/ShellHooks.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/Numeracija.h"
#include "funkcije/POSRacuniKonstante.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include <QMap>
#include <QSet>
#include <stdexcept>
#include <utility>

namespace pos::nakon {

namespace {

using funkcije::KljucLiteral;

// Unwinds the work's transaction; its text reaches the cashier as the outcome's message.
struct Prekid {
    // Prekid does not derive from std::exception, so the two catch blocks stay apart: a refusal is
    // shown exactly as worded here, while a failure gets a general text followed by the error's
    // own.
    QString poruka;
};

const QString kModulIspravka = QStringLiteral("POS blagajna");
const QString kFormaIspravka = QStringLiteral("Storniranje računa - promjena podataka fiskaliziranom računu");

// Columns never taken over from the issued receipt: its identity, fiscal data and audit.
const QSet<QString> kNeKopiraZaglavlje = {
    "id",
    "datum",
    "statusknjizenjaid",
    "generiranfakturiranjezaglavljaid",
    "fisdatumvrijemeizdavanja",
    "fiszastitnikodizdavatelja",
    "fiszastitnikodjebezpotpisa",
    "fisoznakanaknadnedostave",
    "fisoznakaparagonracuna",
    "fisdatumvrijemeslanja",
    "fisjir",
    "fisspecificnanamjena",
    "inserttime",
    "insertuser",
    "updatetime",
    "updateuser",
    "insertserver",
    "updateserver",
    "pozicija",
};
// Names are in lower case because naredbaKopije compares them with the lowered names from
// stupciTablice; a name with a capital would never match and its column would be copied. The
// source's zaglavljeid must stay out, since it points to the issued receipt's header and not to
// the new one.
const QSet<QString> kNeKopiraStavke = {"id",           "zaglavljeid",  "inserttime",
                                       "insertuser",   "updatetime",   "updateuser",
                                       "insertserver", "updateserver", "pozicija"};

// The payment columns, and their sum that makes a receipt's total (`Uplata` is money handed
// over, not paid).
const char* const kPlacanja[] = {"Gotovina", "Cekovi", "Kartice",        "Kredit",
                                 "Ostalo",   "Odgoda", "IznosNaDokument"};

// Reads the column names from the catalogue, so the copies follow the tables as they are in the
// database. The table name is lowered because PostgreSQL stores unquoted names that way. An
// unknown table gives no rows and is thrown as an error here, before a statement without columns
// could be built from it.
QStringList stupciTablice(ado::TADOConnection& conn, const QString& tablica) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT column_name::text AS Naziv FROM information_schema.columns WHERE table_schema = "
                  "current_schema() AND table_name = " +
                  rtl::QuotedStr(tablica.toLower()) + " ORDER BY ordinal_position");
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next())
        out << q.FieldByName("Naziv").AsString().toLower();
    if (out.isEmpty())
        throw std::runtime_error("Tablica " + tablica.toStdString() + " ne postoji.");
    return out;
}

// One statement that copies rows of `izvor` into `cilj` by column name: every column of the
// target with a namesake in the source that is not excluded, and the given expressions for the
// columns they name (written over the source's alias "x").
QString naredbaKopije(ado::TADOConnection& conn, const QString& cilj, const QString& izvor,
                      const QSet<QString>& iskljuceni, const QMap<QString, QString>& izrazi,
                      const QString& uvjet) {
    const QStringList ciljni = stupciTablice(conn, cilj);
    const QSet<QString> izvorni = [&] {
        const QStringList s = stupciTablice(conn, izvor);
        return QSet<QString>(s.begin(), s.end());
    }();
    // The callers write column names in mixed case ("Broj"), the catalogue gives "broj"; without
    // lowering the keys no expression would be found.
    QMap<QString, QString> mali;
    for (auto it = izrazi.begin(); it != izrazi.end(); ++it)
        mali.insert(it.key().toLower(), it.value());
    QStringList stupci, vrijednosti;
    // An expression wins over the exclusion list, which is how "id" and "datum" are excluded and
    // still written with new values. A target column with neither an expression nor a usable
    // namesake is left out of the INSERT and gets its default. An expression for a column the
    // target lacks is dropped silently. With target columns id, broj and gotovina and expressions
    // for the first two, the lists become "id, broj, gotovina" and "<id>, <broj>, x.gotovina".
    for (const QString& s : ciljni) {
        if (mali.contains(s)) {
            stupci << s;
            vrijednosti << mali.value(s);
        } else if (izvorni.contains(s) && !iskljuceni.contains(s)) {
            stupci << s;
            vrijednosti << "x." + s;
        }
    }
    return "INSERT INTO " + cilj + " (" + stupci.join(", ") + ") SELECT " + vrijednosti.join(", ") +
           " FROM " + izvor + " x WHERE " + uvjet;
}

// Builds SQL text, not a number: the sum is computed by the database from the source row "x".
// ISNULL is needed because one NULL amount would make the whole sum NULL. For 30 in cash and 20 by
// card, the prefix "-" gives -50 and an empty prefix gives 50.
QString zbrojPlacanja(const QString& predznak) {
    QStringList d;
    for (const char* p : kPlacanja)
        d << QStringLiteral("ISNULL(x.%1, 0)").arg(QLatin1String(p));
    return predznak + "(" + d.join(" + ") + ")";
}

// Midnight at the start of the day, so a date written or compared through this literal carries no
// time of day.
QString datumLiteral(const QDate& d) {
    return funkcije::DatumVrijemeLiteral(d.startOfDay());
}

// `id` is the key as the caller passed it and `idL` the same key as an SQL literal, ready to be
// joined into a statement. `broj` and `datum` are those of the issued receipt, not of the one
// being built.
struct Racun {
    QString id, idL;
    int broj = 0;
    QDateTime datum;
};

// The receipt, locked for the rest of the transaction so that two workstations do not build
// on it at once.
Racun zakljucajRacun(ado::TADOConnection& conn, const QString& racunID) {
    Racun r;
    r.idL = KljucLiteral(racunID);
    // An empty literal means the key cannot be used; it is refused here because the WHERE clause
    // below would otherwise end after "ID =".
    if (r.idL.isEmpty())
        throw Prekid{QStringLiteral("Ne postoji račun pod tim uvjetima.")};
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID, Broj, Datum FROM POSBlagajnaZaglavlja WHERE ID = " + r.idL + " FOR UPDATE");
    q.Open();
    if (q.Eof())
        throw Prekid{QStringLiteral("Ne postoji račun pod tim uvjetima.")};
    r.id = racunID;
    r.broj = q.FieldByName("Broj").AsInteger();
    r.datum = q.FieldByName("Datum").AsDateTime();
    return r;
}

// Whether a storno of the receipt is being built in an open-receipt header table: the one
// given and every other sale screen's (another workstation's), found in the catalogue by the
// column that links a storno. Only names of the open-receipt form are read, so no name from the
// catalogue carries SQL.
bool StornoUIzradi(ado::TADOConnection& conn, const QString& idL, const QString& tablicaZaglavlja) {
    QStringList tablice;
    if (!tablicaZaglavlja.isEmpty())
        tablice << tablicaZaglavlja;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The backslashes make the underscores literal, since a bare "_" in LIKE stands for any one
    // character. The pattern only narrows the list; JeNazivTempTablice decides which names are
    // accepted.
    q.SQL.SetText("SELECT table_name::text AS Naziv FROM information_schema.columns WHERE table_schema = "
                  "current_schema() AND column_name = 'storniranozaglavljeid' AND table_name LIKE "
                  "'\\_%\\_zaglavlja\\_%' ORDER BY table_name");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString t = q.FieldByName("Naziv").AsString();
        // The caller's own table usually turns up in the catalogue too, perhaps in another case,
        // so the comparison ignores case and the table is not queried twice.
        if (funkcije::JeNazivTempTablice(t) && !tablice.contains(t, Qt::CaseInsensitive))
            tablice << t;
    }
    if (tablice.isEmpty())
        return false;
    // One EXISTS per table, joined with OR, answers for all the screens in a single query. The
    // list cannot be empty here, which matters because "CASE WHEN THEN" would not be valid SQL.
    QStringList postoji;
    for (const QString& t : tablice)
        postoji << "EXISTS (SELECT 1 FROM " + t + " WHERE StorniranoZaglavljeID = " + idL + ")";
    return conn.ExecuteScalar("SELECT CASE WHEN " + postoji.join(" OR ") + " THEN 1 ELSE 0 END").toInt() == 1;
}

} // namespace

// Gathers every reason that applies, so the cashier sees them all at once; only an unusable key
// returns at once, as the queries below need it. The text has no heading of its own:
// StornirajRacun puts kNeMozeteStornirati before it.
QString ProvjeriStorno(ado::TADOConnection& conn, const QString& racunID, const QString& tablicaZaglavlja) {
    QString linije;
    const QString id = KljucLiteral(racunID);
    if (id.isEmpty())
        return "\r\n- Ne postoje računi pod zadanim uvjetima.";
    if (funkcije::POSRacunStorniran(conn, racunID))
        linije += "\r\n" + QString::fromUtf8(kStorniranRacun);
    // A storno is recognised by its negative total. A total of NULL or 0 passes this check.
    if (conn.ExecuteScalar("SELECT ISNULL(FisIznosUkupno, 0) FROM POSBlagajnaZaglavlja WHERE ID = " + id)
            .toDouble() < 0)
        linije += "\r\n" + QString::fromUtf8(kRacunJeStorno);
    if (StornoUIzradi(conn, id, tablicaZaglavlja)) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT Broj, FisDatumVrijemeIzdavanja FROM POSBlagajnaZaglavlja WHERE ID = " + id);
        q.Open();
        linije += "\r\nRačun br. " + q.FieldByName("Broj").AsString() + " od " +
                  q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime().toString("dd.MM.yyyy. HH:mm:ss") +
                  " je već u fazi storniranja na drugom računalu.";
    }
    return linije;
}

QString NapomenaStorna(ado::TADOConnection& conn, const QString& racunID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // LEFT JOINs keep the receipt in the result even when its business unit or till is not found;
    // the fiscal marks are then NULL and the note falls back to the bare number.
    q.SQL.SetText(
        "SELECT z.Broj, z.FisDatumVrijemeIzdavanja, z.Datum, pj.FiskalnaOznakaPJ, "
        "b.FiskalnaOznakaBlagajne FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjePoslovneJedinice pj "
        "ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN POSBlagajnaBlagajne b ON b.ID = "
        "z.PosBlagajnaBlagajnaID WHERE z.ID = " +
        KljucLiteral(racunID));
    q.Open();
    if (q.Eof())
        return {};
    QString broj = q.FieldByName("Broj").AsString();
    const QString pj = q.FieldByName("FiskalnaOznakaPJ").AsString().trimmed();
    const QString blag = q.FieldByName("FiskalnaOznakaBlagajne").AsString().trimmed();
    // Both marks or neither: with number 5, unit PP1 and till 3 the note says "5/PP1/3", but if
    // either mark is blank it says just "5".
    if (!pj.isEmpty() && !blag.isEmpty())
        broj += "/" + pj + "/" + blag;
    // Datum stands in when the receipt has no fiscal issue time.
    const QDateTime izdan = q.FieldByName("FisDatumVrijemeIzdavanja").IsNull()
                                ? q.FieldByName("Datum").AsDateTime()
                                : q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
    return "STORNO računa br. " + broj + " od " + izdan.toString("dd.MM.yyyy. HH:mm");
}

PripremaRacuna::PripremaRacuna(ado::TADOConnection& conn, OkvirIspravka okvir)
    : conn_(conn), okvir_(std::move(okvir)) {}

IshodPripreme PripremaRacuna::StornirajRacun(const QString& racunID) {
    IshodPripreme ishod;
    try {
        ishod = prodaja::UTransakciji(conn_, [&] {
            // The lock comes before the checks. A second workstation cancelling the same receipt
            // waits here until the first transaction ends, and only then does ProvjeriStorno look
            // for a storno in progress.
            const Racun r = zakljucajRacun(conn_, racunID);
            const QString odbijeno = ProvjeriStorno(conn_, racunID, okvir_.tablice.Zaglavlja);
            if (!odbijeno.isEmpty())
                throw Prekid{QString::fromUtf8(kNeMozeteStornirati) + odbijeno};
            IshodPripreme i;
            i.pozicija = funkcije::DajNovuNajmanjuPoziciju(conn_, okvir_.tablice.Zaglavlja);
            // Receipts built here live at negative positions; zero or above means that no usable
            // position was obtained, and nothing is written.
            if (i.pozicija >= 0)
                throw Prekid{QString::fromUtf8(kNemaStornoRacuna)};
            const QDateTime datum = okvir_.DefaultPOSDatum.startOfDay();
            const int broj = funkcije::DajSljedeciBrojDokumenta(
                conn_, okvir_.RadnaOrganizacijaID, okvir_.DokumentID, QStringLiteral("POS"),
                okvir_.PoslovnaJedinicaID, datum, okvir_.BlagajnaID);
            // The key is fetched before the copy because it is needed twice: in the new header row
            // and in the outcome handed to the caller.
            i.ZaglavljeID = conn_.ExecuteScalar("SELECT gen_random_uuid()::text").toString();
            // The expressions are evaluated on the issued receipt's row, so "x.ID" stores the link
            // to the cancelled receipt and both totals are the negated sum of its payments. The
            // number, date, position and note are constants put into the SELECT. The issue time is
            // cut to whole seconds.
            QMap<QString, QString> izrazi{
                {"ID", KljucLiteral(i.ZaglavljeID)},
                {"Datum", datumLiteral(okvir_.DefaultPOSDatum)},
                {"Broj", QString::number(broj)},
                {"Pozicija", QString::number(i.pozicija)},
                {"FisDatumVrijemeIzdavanja", "date_trunc('second', localtimestamp)"},
                {"StorniranoZaglavljeID", "x.ID"},
                {"IznosUkupnoPotrazuje", zbrojPlacanja("-")},
                {"FisIznosUkupno", zbrojPlacanja("-")},
                {"Uplata", "-x.Uplata"},
                {"Napomena", rtl::QuotedStr(NapomenaStorna(conn_, racunID))},
            };
            for (const char* p : kPlacanja)
                izrazi.insert(QLatin1String(p), "-x." + QLatin1String(p));
            // Without a usable clerk key no expression is added, and since the column is not in
            // kNeKopiraZaglavlje the issued receipt's clerk is copied instead.
            if (!KljucLiteral(okvir_.FakturiraID).isEmpty())
                izrazi.insert("FakturiraID", KljucLiteral(okvir_.FakturiraID));
            conn_.Execute(naredbaKopije(conn_, okvir_.tablice.Zaglavlja, "POSBlagajnaZaglavlja",
                                        kNeKopiraZaglavlje, izrazi, "x.ID = " + r.idL));
            QMap<QString, QString> stavke{{"ID", "gen_random_uuid()"},
                                          {"Pozicija", QString::number(i.pozicija)}};
            // Only the quantity and the amounts change sign: an item of 2 pieces for 10.00 becomes
            // -2 and -10.00. The other copied columns keep their values, so a price or percentage
            // must not be added to this list.
            for (const char* s :
                 {"IzlaznaKolicina", "IzlazniIznos", "IzlazniRabatIznos", "PovratnaNaknadaIznos"})
                stavke.insert(QLatin1String(s), "-x." + QLatin1String(s));
            const int stavki =
                conn_.Execute(naredbaKopije(conn_, okvir_.tablice.Stavke, "POSBlagajnaStavke",
                                            kNeKopiraStavke, stavke, "x.ZaglavljeID = " + r.idL));
            // A header without items is no receipt. The header is already inserted at this point,
            // and the throw is what takes it back with the transaction.
            if (stavki <= 0)
                throw Prekid{QString::fromUtf8(kNemaStornoRacuna)};
            // Marks the issued receipt, not the new one. If the status cannot be set, the storno
            // just copied is undone as well.
            if (!funkcije::PostaviStatusKnjizenjaZaglavlja(conn_, QStringLiteral("POSBlagajna"), racunID,
                                                           QStringLiteral("Z")))
                throw std::runtime_error("Status knjiženja Z nije postavljen.");
            i.izgraden = true;
            framework::UpisiAktivnost(
                kModulIspravka,
                QStringLiteral("Storniranje računa - Promjena podataka fiskaliziranom računu"),
                QStringLiteral("Formiran račun za storniranje"),
                "Račun br. " + QString::number(broj) + " od " +
                    okvir_.DefaultPOSDatum.toString("dd.MM.yyyy.") +
                    "\r\n- stornirano zaglavlje ID: " + r.id);
            return i;
        });
    } catch (const Prekid& o) {
        ishod = IshodPripreme{};
        ishod.poruka = o.poruka;
    } catch (const std::exception& e) {
        ishod = IshodPripreme{};
        ishod.poruka = QString::fromUtf8(kNemaStornoRacuna) + QString::fromUtf8(kDosloJeDoProblema) +
                       funkcije::TekstGreske(e);
    }
    // Refusals and failures both arrive here with izgraden false, and the attempt is logged once,
    // after the transaction has ended.
    if (!ishod.izgraden)
        framework::UpisiAktivnost(kModulIspravka, kFormaIspravka,
                                  QStringLiteral("Storniranje računa nije uspjelo"), {});
    return ishod;
}

namespace {

// The header of a replacement receipt: a copy of the cancelled one, new identity, number and
// issue time, at the position given; the items copied as they are.
IshodPripreme novaKopija(ado::TADOConnection& conn, const OkvirIspravka& okvir, const QString& racunID,
                         int pozicija, QMap<QString, QString> izrazi) {
    // `izrazi` holds the caller's payment expressions and is taken by value because the identity
    // columns are added to it below. An empty map is allowed: the payments are then copied as they
    // were.
    return prodaja::UTransakciji(conn, [&] {
        const Racun r = zakljucajRacun(conn, racunID);
        // The position must be negative and free. A storno still waiting there makes the count 1,
        // and the replacement is refused until the storno has left the table.
        if (pozicija >= 0 || conn.ExecuteScalar("SELECT COUNT(*) FROM " + okvir.tablice.Zaglavlja +
                                                " WHERE Pozicija = " + QString::number(pozicija))
                                     .toInt() > 0)
            throw Prekid{QString::fromUtf8(kNijePromijenjenNacin)};
        IshodPripreme i;
        i.pozicija = pozicija;
        const int broj = funkcije::DajSljedeciBrojDokumenta(
            conn, okvir.RadnaOrganizacijaID, okvir.DokumentID, QStringLiteral("POS"),
            okvir.PoslovnaJedinicaID, QDate::currentDate().startOfDay(), okvir.BlagajnaID);
        i.ZaglavljeID = conn.ExecuteScalar("SELECT gen_random_uuid()::text").toString();
        // QMap::insert replaces an existing key, so the identity values set here win over anything
        // the caller supplied under the same name.
        izrazi.insert("ID", KljucLiteral(i.ZaglavljeID));
        izrazi.insert("Datum", datumLiteral(okvir.DefaultPOSDatum));
        izrazi.insert("Broj", QString::number(broj));
        izrazi.insert("Pozicija", QString::number(pozicija));
        izrazi.insert("FisDatumVrijemeIzdavanja", "date_trunc('second', localtimestamp)");
        if (!KljucLiteral(okvir.FakturiraID).isEmpty())
            izrazi.insert("FakturiraID", KljucLiteral(okvir.FakturiraID));
        conn.Execute(naredbaKopije(conn, okvir.tablice.Zaglavlja, "POSBlagajnaZaglavlja", kNeKopiraZaglavlje,
                                   izrazi, "x.ID = " + r.idL));
        const int stavki =
            conn.Execute(naredbaKopije(conn, okvir.tablice.Stavke, "POSBlagajnaStavke", kNeKopiraStavke,
                                       {{"ID", "gen_random_uuid()"}, {"Pozicija", QString::number(pozicija)}},
                                       "x.ZaglavljeID = " + r.idL));
        if (stavki <= 0)
            throw Prekid{QString::fromUtf8(kNijePromijenjenNacin)};
        funkcije::PostaviStatusKnjizenjaZaglavlja(conn, QStringLiteral("POSBlagajna"), racunID,
                                                  QStringLiteral("Z"));
        i.izgraden = true;
        framework::UpisiAktivnost(kModulIspravka, kFormaIspravka, QStringLiteral("Formiran novi račun"),
                                  "Račun br. " + QString::number(r.broj) + " od " +
                                      r.datum.toString("dd.MM.yyyy."));
        return i;
    });
}

// Turns the exceptions of both replacement methods into an outcome, as StornirajRacun does for
// itself. It must stay outside the transaction: catching inside would hide the failure from
// UTransakciji.
IshodPripreme izvedi(const std::function<IshodPripreme()>& posao) {
    IshodPripreme ishod;
    try {
        ishod = posao();
    } catch (const Prekid& o) {
        ishod = IshodPripreme{};
        ishod.poruka = o.poruka;
    } catch (const std::exception& e) {
        ishod = IshodPripreme{};
        ishod.poruka = QString::fromUtf8(kNijePromijenjenNacin) + QString::fromUtf8(kDosloJeDoProblema) +
                       funkcije::TekstGreske(e);
    }
    if (!ishod.izgraden)
        framework::UpisiAktivnost(kModulIspravka, kFormaIspravka,
                                  QStringLiteral("Izdavanje novog računa nije uspjelo"), {});
    return ishod;
}

} // namespace

IshodPripreme PripremaRacuna::IzdajNoviRacun_NoviNacinPlacanja(const QString& racunID, int pozicija,
                                                               NoviNacinPlacanja nacin,
                                                               const QString& KarticaID) {
    // Checked before any transaction starts, so this refusal neither locks the receipt nor reaches
    // the failure log in izvedi.
    if (nacin == NoviNacinPlacanja::Kartica && KljucLiteral(KarticaID).isEmpty()) {
        IshodPripreme i;
        i.poruka = QStringLiteral("Niste izabrali karticu za promjenu načina plaćanja.");
        return i;
    }
    // The whole amount of the cancelled receipt, by the new method: a receipt paid by several
    // methods (or on a document) is replaced by one that pays all its items, so that the payment
    // dialog can issue it (one method's amount alone never equals the items).
    const QString iznos = zbrojPlacanja(QString());
    // Every payment column starts at 0 and the switch then fills one. The sums still see the old
    // amounts, because they read the source row "x" and not the row being written. A receipt of 30
    // in cash and 20 by card changed to card gets Kartice 50, Gotovina 0 and both totals 50.
    QMap<QString, QString> izrazi{{"Cekovi", "0"},          {"Kredit", "0"},
                                  {"Ostalo", "0"},          {"Odgoda", "0"},
                                  {"IznosNaDokument", "0"}, {"Gotovina", "0"},
                                  {"Uplata", "0"},          {"Kartice", "0"},
                                  {"KarticaID", "NULL"},    {"IznosUkupnoPotrazuje", iznos},
                                  {"FisIznosUkupno", iznos}};
    switch (nacin) {
    case NoviNacinPlacanja::Gotovina:
        izrazi["Gotovina"] = iznos;
        // The money handed over equals the amount due, so the new cash receipt shows no change to
        // give back.
        izrazi["Uplata"] = iznos;
        break;
    case NoviNacinPlacanja::Ostalo:
        izrazi["Ostalo"] = iznos;
        break;
    case NoviNacinPlacanja::Kartica:
        izrazi["Kartice"] = iznos;
        // The only branch that sets a card; with the other methods KarticaID stays NULL, even if
        // the issued receipt had one.
        izrazi["KarticaID"] = KljucLiteral(KarticaID);
        break;
    }
    return izvedi([&] { return novaKopija(conn_, okvir_, racunID, pozicija, izrazi); });
}

IshodPripreme PripremaRacuna::IzdajNoviRacun_NoviPDV(const QString& racunID, int pozicija) {
    return izvedi([&] {
        // novaKopija runs a transaction of its own; this outer one joins the copy and the tax
        // update, so a failed update does not leave a copy with the old taxes.
        return prodaja::UTransakciji(conn_, [&] {
            IshodPripreme i = novaKopija(conn_, okvir_, racunID, pozicija, {});
            // Each item of goods takes the goods' VAT and consumption tax with the rates valid
            // today (no rate: NULL); items without goods keep theirs.
            const QString danas = datumLiteral(QDate::currentDate());
            // Builds a subquery for the newest rate that has already begun. With rates of 10 from
            // 1 January and 12 from 1 July, 15 March gives 10, and 1 July itself gives 12 because
            // the comparison includes the day. A tax without such a rate gives NULL.
            auto stopa = [&](const char* stavke, const char* kolona) {
                return QStringLiteral(
                           "(SELECT s.Stopa FROM %1 s WHERE s.ZaglavljeID = r.%2 AND s.OdDatuma <= %3 "
                           "ORDER BY s.OdDatuma DESC LIMIT 1)")
                    .arg(QLatin1String(stavke), QLatin1String(kolona), danas);
            };
            // The join on RobaID is what leaves items without goods untouched, and the position
            // keeps the update away from other open receipts in the table. Only the tax keys and
            // percentages are rewritten; the item amounts and the header's payments stay as
            // copied.
            conn_.Execute("UPDATE " + okvir_.tablice.Stavke +
                          " t SET PorezNaDodanuVrijednostID = r.PorezNaDodanuVrijednostID, "
                          "PorezNaDodanuVrijednostPosto = " +
                          stopa("PoreziNaDodanuVrijednostStavke", "PorezNaDodanuVrijednostID") +
                          ", PorezNaPotrosnjuID = r.PorezNaPotrosnjuID, PorezNaPotrosnjuPosto = " +
                          stopa("PoreziNaPotrosnjuStavke", "PorezNaPotrosnjuID") +
                          " FROM FakturiranjeRoba r WHERE r.ID = t.RobaID AND t.Pozicija = " +
                          QString::number(pozicija));
            return i;
        });
    });
}

} // namespace pos::nakon
