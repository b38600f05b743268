/*
 * Goes through the active entities, asks the intermediary for each account's settings and collects
 * two texts: entities whose answer is an error, and fiscalization switches that are off. The rows
 * are copied into plain structs and the query is closed before the first account call, so no
 * cursor stays open during network traffic and updates. An entity without a key gets one
 * requested, stored scrambled and used in the same pass. The start-up function runs this check for
 * the current moment and turns the texts into a message box and a web service call.
 */
#include "einvoice/razmjena/ProvjeraKljucevaPosrednika.h"

#include "einvoice/razmjena/RacunPosrednika.h"
#include "framework/Poruke.h"
#include "framework/TajniStupci.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/KWFunctions.h"
#include "shell/UslugeMreze.h"

#include <QList>

namespace einvoice::razmjena {

namespace {

// One row copied out of the query. The password and key are held here in plain text, so a value
// going back to the database must be scrambled again.
struct Subjekt {
    QString id, naziv, root, korisnik, lozinka, kljuc, oib;
};

// Recovers a stored secret with SifrirajTekst, the same function that scrambles the key before the
// update below; this relies on a second pass undoing the first. A blank column gives an empty
// string, which the check takes as a missing key.
QString otkrij(const QString& pohranjeno) {
    const QString s = pohranjeno.trimmed();
    return s.isEmpty() ? QString() : QString::fromLatin1(shell::SifrirajTekst(s.toLatin1())).trimmed();
}

} // namespace

ProvjeraKljuceva ProvjeriKljuceveERacuna(ado::TADOConnection& conn, const QDateTime& sada) {
    ProvjeraKljuceva r;
    ado::TADOQuery q(nullptr, QStringLiteral("qKljuceviERacuna"));
    q.SetConnection(&conn);
    // The LEFT JOIN keeps entities without API settings; their root becomes empty text and they
    // drop out at the address test. A null F2 counts as 0.
    q.SQL.SetText(QStringLiteral(
        "SELECT o.ID, o.Naziv, COALESCE(o.FiskalizacijaF2, 0) AS F2, COALESCE(a.ApiRootURL, '') AS Root, "
        "o.parametarKorisnik_eRacun, o.parametarLozinka_eRacun, o.parametarWebApiKey_eRacun, "
        "trim(o.PorezniBroj::text) AS OIB FROM RetciZaKorisnika(NULL::RadneOrganizacije) o LEFT JOIN "
        "PostavkeAPI "
        "a ON a.ID = o.parametarAPI_eRacunID WHERE COALESCE(o.Neaktivan, 0) = 0 ORDER BY o.Naziv"));
    q.Open();
    // The ping comes second, so without active entities there is no network traffic. An
    // unreachable service gives two empty texts and is not mistaken for a refused key.
    if (q.IsEmpty() || !ProvjeriDostupnostPosrednika())
        return r;
    // The right is asked per column, not per row: if either column is closed to the user, all
    // entities are passed over.
    const bool smije = framework::SmijeTajniStupac(conn, QStringLiteral("RadneOrganizacije"),
                                                   QStringLiteral("parametarLozinka_eRacun")) &&
                       framework::SmijeTajniStupac(conn, QStringLiteral("RadneOrganizacije"),
                                                   QStringLiteral("parametarWebApiKey_eRacun"));
    QList<Subjekt> subjekti;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("F2")).AsInteger() != 1)
            continue;
        Subjekt s;
        s.id = q.FieldByName(QStringLiteral("ID")).AsString();
        s.naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
        s.root = q.FieldByName(QStringLiteral("Root")).AsString();
        s.korisnik = q.FieldByName(QStringLiteral("parametarKorisnik_eRacun")).AsString().trimmed();
        s.lozinka = otkrij(q.FieldByName(QStringLiteral("parametarLozinka_eRacun")).AsString());
        s.kljuc = otkrij(q.FieldByName(QStringLiteral("parametarWebApiKey_eRacun")).AsString());
        s.oib = q.FieldByName(QStringLiteral("OIB")).AsString();
        subjekti << s;
    }
    q.Close();
    // Until this moment an entity must be in the VAT system; from it on the query is not made at
    // all. At 31.12.2026 23:59 the VAT status still decides, at 1.1.2027 00:00 the comparison is
    // already false.
    const QDateTime pocetak2027(QDate(2027, 1, 1), QTime(0, 0));
    for (Subjekt& s : subjekti) {
        if (!s.root.contains(QLatin1String("eposlovanje"), Qt::CaseInsensitive))
            continue;
        if (sada < pocetak2027 && !funkcije::USustavuPDVaNaDan(conn, s.id, sada))
            continue;
        if (!smije)
            continue;
        // A key already stored is used as it is and is not requested again, even if the service
        // then refuses it.
        if (s.kljuc.isEmpty()) {
            const nlohmann::ordered_json tijelo{{"username", s.korisnik.toStdString()},
                                                {"password", s.lozinka.toStdString()},
                                                {"softwareId", "Welmo-001"},
                                                {"vatId", s.oib.toStdString()}};
            // The loop variable is a reference and receives the new key, so the settings call
            // further down can use it at once.
            s.kljuc = DohvatiApiKljucPosrednika(tijelo, s.root).trimmed();
            // Stored only while the entity still has none (another workstation may have stored one).
            if (!s.kljuc.isEmpty()) {
                ado::TADOQuery u(nullptr, QStringLiteral("qUpisKljuca"));
                u.SetConnection(&conn);
                u.SQL.SetText(QStringLiteral("UPDATE RadneOrganizacije SET parametarWebApiKey_eRacun = "
                                             ":kljuc WHERE ID = CAST(:id AS uuid) "
                                             "AND COALESCE(trim(parametarWebApiKey_eRacun), '') = ''"));
                // Scrambled as otkrij expects to find it at the next start.
                u.Parameters.ParamByName(QStringLiteral("kljuc"))
                    .SetValue(QString::fromLatin1(shell::SifrirajTekst(s.kljuc.toLatin1())));
                u.Parameters.ParamByName(QStringLiteral("id")).SetValue(s.id);
                u.ExecSQL();
            }
        }
        if (s.kljuc.isEmpty())
            continue;
        // No answer, or one that is not an object, says nothing about the key, so the entity is
        // left out of both texts.
        const auto postavke = DohvatiF2PostavkePosrednika(s.root, s.kljuc);
        if (!postavke || !postavke->is_object())
            continue;
        // The body of a status 400 also arrives here as an object, which is how a refusal is
        // recognised.
        if (postavke->contains("error")) {
            r.nevazeci += s.naziv + QStringLiteral("\r\n");
            continue;
        }
        // True only for a member that is present, Boolean and false. A missing member or the text
        // "false" does not count as switched off, and the type test keeps get<bool> from throwing.
        const auto iskljucen = [&](const char* kljuc) {
            const auto it = postavke->find(kljuc);
            return it != postavke->end() && it->is_boolean() && !it->get<bool>();
        };
        if (iskljucen("AutomaticFiscalizeOutgoingInvoices"))
            r.servisi +=
                QStringLiteral("Servis za automatsku fiskalizaciju izlaznih eračuna je isključen za ") +
                s.naziv + QStringLiteral(". ");
        if (iskljucen("AutomaticFiscalizeIncomingInvoices"))
            r.servisi +=
                QStringLiteral("Servis za automatsku fiskalizaciju ulaznih eračuna je isključen za ") +
                s.naziv + QStringLiteral(". ");
    }
    return r;
}

// The list of names is shown regardless of webServisAktivan; the switch texts are sent only when
// it is true. With both texts empty the start-up stays silent.
void ProvjeriKljuceveERacunaPriPokretanju(ado::TADOConnection& conn, bool webServisAktivan) {
    const ProvjeraKljuceva r = ProvjeriKljuceveERacuna(conn, QDateTime::currentDateTime());
    if (!r.nevazeci.isEmpty())
        framework::ShowMessage(
            QStringLiteral("Nevažeći api key, provjerite postavke sljedećih radnih organizacija:\r\n") +
            r.nevazeci);
    if (webServisAktivan && !r.servisi.isEmpty())
        shell::uslugeMreze().PozoviWebApi(QStringLiteral("nefiskaliziraniracuni"), QStringLiteral("POST"),
                                          {{QStringLiteral("L_CodeGreske"), QStringLiteral("006")},
                                           {QStringLiteral("L_OpisGreske"), r.servisi}});
}

} // namespace einvoice::razmjena
