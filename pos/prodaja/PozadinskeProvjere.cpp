/*
 * Supplies the work behind the sale screen's background checks and notices: request parameters,
 * message texts, the queries that decide whether something is due, and the follow-up actions.
 * Services are reached through uslugeProdaje() or a callback from the caller. The text and
 * parameter builders take the current time or the data as arguments, so their results depend only
 * on what is passed in.
 */
#include "pos/prodaja/PozadinskeProvjere.h"

#include "framework/Poruke.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/ProgramskiZapisnik.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QMutex>
#include <QSet>

namespace pos::prodaja {

// The window runs from a day before to a day after the given moment, with the month first: noon on
// 10 March 2024 gives 03.09.2024. 12:00:00 to 03.11.2024. 12:00:00.
QMap<QString, QString> ParametriWebNarudzbi(const QDateTime& sada) {
    const QString oblik = QStringLiteral("MM.dd.yyyy. hh:mm:ss");
    QMap<QString, QString> p;
    p.insert(QStringLiteral("narudzbaPreuzeta"), QStringLiteral("False"));
    p.insert(QStringLiteral("narudzbaOdbijena"), QStringLiteral("False"));
    p.insert(QStringLiteral("startdate"), sada.addDays(-1).toString(oblik));
    p.insert(QStringLiteral("enddate"), sada.addDays(1).toString(oblik));
    return p;
}

QMap<QString, QString> ParametriObavijestiPonistenja(const QString& radnaOrganizacijaID,
                                                     const QDateTime& sada) {
    QJsonObject obavijest;
    obavijest.insert(QStringLiteral("Naslov"), QStringLiteral("Poništenje unosa"));
    obavijest.insert(QStringLiteral("ROID"), radnaOrganizacijaID);
    obavijest.insert(QStringLiteral("Datum"), sada.toString(QStringLiteral("dd.MM.yyyy. hh:mm:ss")));
    QMap<QString, QString> p;
    // The parameter is a single text holding a JSON array with one object. Its date is written day
    // first, unlike the web order parameters.
    p.insert(QStringLiteral("data"),
             QString::fromUtf8(QJsonDocument(QJsonArray{obavijest}).toJson(QJsonDocument::Compact)));
    return p;
}

// Adds up the non-empty objects in every top-level array, whatever its name:
// {"a":[{"x":1},{}],"b":"ok"} counts as 1.
int BrojWebNarudzbi(const QJsonObject& odgovor) {
    int broj = 0;
    for (auto it = odgovor.begin(); it != odgovor.end(); ++it) {
        if (!it.value().isArray())
            continue;
        for (const QJsonValue& v : it.value().toArray())
            if (v.isObject() && !v.toObject().isEmpty())
                ++broj;
    }
    return broj;
}

QString BlokNagrade(const NagradaRacuna& n) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("Na računu: ") + n.broj + QLatin1Char('/') + n.fisDatumVrijeme + crlf +
                QString(57, QLatin1Char('-'));
    const struct {
        const char* naziv;
        double iznos;
    } iznosi[] = {{"Gotovina: ", n.gotovina},
                  {"Kartice: ", n.kartice},
                  {"Transakcijski: ", n.cek},
                  {"Ostalo: ", n.ostalo}};
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    // Amounts of 0 get no line. The others are written in Croatian form with two decimals, so
    // 1234.5 in cash reads Gotovina: 1.234,50.
    for (const auto& i : iznosi)
        if (i.iznos != 0)
            t += crlf + QString::fromUtf8(i.naziv) + hr.toString(i.iznos, 'f', 2);
    return t;
}

// Logs each check once per run of the program and returns true only that first time; a later call
// with another reason for the same check is not logged. The mutex guards the shared set across
// threads. It is still held while the log is written, so the logging must not call back into this
// function, as a QMutex is not recursive.
bool ZapisiProvjeruBezUsluge(const QString& provjera, const QString& razlog) {
    static QMutex zastita;
    static QSet<QString> zapisane;
    QMutexLocker lock(&zastita);
    if (zapisane.contains(provjera))
        return false;
    zapisane.insert(provjera);
    shell::ZapisiDogadaj(QStringLiteral("POS"), QStringLiteral("Provjera \"") + provjera +
                                                    QStringLiteral("\" se ne pokreće: ") + razlog +
                                                    QLatin1Char('.'));
    return true;
}

// Returns a text block for each reward that the callback reports as done. This function does not
// write FisNagradaDatumVrijemeIzdavanja itself, so a row drops out of later passes only once that
// column has been filled elsewhere.
QStringList
FiskalizirajNagradeNaCekanju(ado::TADOConnection& conn,
                             const std::function<bool(const QString& zaglavljeID)>& fiskaliziraj) {
    QStringList blokovi;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT ID, FisDatumVrijemeIzdavanja, Broj, ISNULL(NagradaGotovina, 0) AS NagradaGotovina, "
            "ISNULL(NagradaKartice, 0) AS NagradaKartice, ISNULL(NagradaCek, 0) AS NagradaCek, "
            "ISNULL(NagradaOstalo, 0) AS NagradaOstalo FROM POSBlagajnaZaglavlja "
            "WHERE Datum >= '20240101' AND FisNagradaDatumVrijemeIzdavanja IS NULL AND "
            "(ISNULL(NagradaGotovina, 0) > 0 OR ISNULL(NagradaKartice, 0) > 0 OR ISNULL(NagradaCek, 0) > 0 "
            "OR ISNULL(NagradaOstalo, 0) > 0) ORDER BY Datum, Broj");
        q.Open();
        struct Redak {
            QString id;
            NagradaRacuna n;
        };
        // The rows are copied and the query closed before the first callback, so no result set is
        // open while fiscalization runs. If a callback throws, the remaining rows are skipped but
        // the blocks gathered so far are still returned.
        QList<Redak> redci;
        for (; !q.Eof(); q.Next()) {
            Redak r;
            r.id = q.FieldByName(QStringLiteral("ID")).AsString();
            r.n.broj = q.FieldByName(QStringLiteral("Broj")).AsString();
            r.n.fisDatumVrijeme = q.FieldByName(QStringLiteral("FisDatumVrijemeIzdavanja")).AsString();
            r.n.gotovina = q.FieldByName(QStringLiteral("NagradaGotovina")).AsFloat();
            r.n.kartice = q.FieldByName(QStringLiteral("NagradaKartice")).AsFloat();
            r.n.cek = q.FieldByName(QStringLiteral("NagradaCek")).AsFloat();
            r.n.ostalo = q.FieldByName(QStringLiteral("NagradaOstalo")).AsFloat();
            redci.append(r);
        }
        q.Close();
        for (const Redak& r : redci)
            if (fiskaliziraj(r.id))
                blokovi.append(BlokNagrade(r.n));
    } catch (const std::exception&) {
        // A failed pass is tried again at the next tick; the fiscal dialogs report their own errors.
    }
    return blokovi;
}

// Returns true when the later fiscalization was started, which says nothing about its outcome.
bool PonudiNaknadnuFiskalizaciju(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                 const QString& poslovnaJedinicaID, const QString& blagajnaID) {
    // A run in progress ends the check before the database is queried. The service is asked only
    // when there are receipts waiting, and the clerk only when it is available.
    UslugeProdaje& u = uslugeProdaje();
    if (u.FiskalizacijaUTijeku)
        return false;
    const int broj = funkcije::BrojNefiskaliziranihRacuna(
        conn, radnaOrganizacijaID, QStringLiteral("POSBlagajna"), poslovnaJedinicaID, blagajnaID, {}, 0);
    if (broj <= 0 || !u.FiskalizacijaDostupna())
        return false;
    if (framework::AskYesNo(
            QStringLiteral("Server fiskalizacije je dostupan. Da li želite da se fiskaliziraju računi?")) !=
        QMessageBox::Yes)
        return false;
    u.NaknadnaFiskalizacija(poslovnaJedinicaID, blagajnaID, false);
    return true;
}

std::optional<int> CijenaProdajnihUvjeta(ado::TADOConnection& conn) {
    // A row counts when it is active, covers the present moment and has today's weekday column
    // set; ISODOW 7 falls to the ELSE, Nedelja. The shortest period wins, so terms of two hours
    // beat terms of a month that overlap them, and ID settles a tie.
    const QVariant izabrana = conn.ExecuteScalar(
        "SELECT IzabranaCijena FROM POSBlagajnaProdajniUvjeti WHERE ISNULL(Aktivan, 0) <> 0 AND getdate() "
        "BETWEEN OdDatumVrijeme AND DoDatumVrijeme AND ISNULL(CASE EXTRACT(ISODOW FROM getdate())::int WHEN "
        "1 THEN "
        "Ponedeljak WHEN 2 THEN Utorak WHEN 3 THEN Srijeda WHEN 4 THEN Cetvrtak WHEN 5 THEN Petak WHEN 6 "
        "THEN "
        "Subota ELSE Nedelja END, 0) <> 0 ORDER BY DoDatumVrijeme - OdDatumVrijeme, ID LIMIT 1");
    // Null means no selected price, kept apart from a selected price of 0.
    if (izabrana.isNull())
        return std::nullopt;
    return izabrana.toInt();
}

// Index 0 is named as the sales price list and ignores the name passed in.
QString PorukaAktivnogCjenika(int indeks, const QString& naziv) {
    return "Aktivan je " + (indeks == 0 ? QStringLiteral("prodajni") : naziv) + " cjenik.";
}

// Returns true when the notice was saved through SpremiObavijest and false when the web service
// accepted it. With web services off, no answer, or an answer other than ok, it takes the saving
// path, so the notice is not dropped.
bool ObavijestiPonistenjaRacuna(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                bool webServisi) {
    UslugeProdaje& u = uslugeProdaje();
    if (webServisi) {
        const std::optional<QJsonObject> odgovor =
            u.PozoviWebApi(QStringLiteral("send_welmonotif"), QStringLiteral("POST"),
                           ParametriObavijestiPonistenja(radnaOrganizacijaID, QDateTime::currentDateTime()));
        if (odgovor && odgovor->value(QStringLiteral("message")).toString() == QLatin1String("ok")) {
            // The second message goes out unless some settings row turns it off; an empty table
            // counts as not turned off. Its answer is ignored and does not change the result.
            if (conn.ExecuteScalar(
                        "SELECT ISNULL(MAX(IskljuciSlanjeObavjestiWelmoWeb::int), 0) FROM PostavkeOpce")
                    .toInt() == 0)
                u.PozoviWebApi(
                    QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
                    {{QStringLiteral("Obavjest"), QStringLiteral("Došlo je do poništavanja pozicije")}});
            return false;
        }
    }
    u.SpremiObavijest(radnaOrganizacijaID, QStringLiteral("Poništenje unosa"));
    return true;
}

QString PorukaFiskaliziranihNagrada(const QStringList& blokovi) {
    // No blocks give an empty text, so the caller can tell that there is nothing to show.
    if (blokovi.isEmpty())
        return {};
    return QStringLiteral("Fiskalizirane su nagrade: \r\n\r\n") + blokovi.join(QStringLiteral("\r\n\r\n"));
}

} // namespace pos::prodaja
