#include "einvoice/razmjena/LikvidacijaERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <nlohmann/json.hpp>

namespace einvoice::razmjena {

QString LikvidirajERacuneKodDravika(const QStringList& ids, bool odbij, const QString& razlog,
                                    const QString& kod) {
    if (ids.isEmpty())
        return {};
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    const QString popis = ids.join(QLatin1Char(','));
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(
        QStringLiteral("SELECT ID, BrojRacuna, eRacunDravikElectronicId, eRacunPosrednikElectronicId "
                       "FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = :ro AND "
                       "ID = ANY(CAST(string_to_array(:ids, ',') AS uuid[])) ORDER BY BrojRacuna"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
    q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(popis);
    q.Open();
    if (q.IsEmpty())
        return {};

    const posrednici::TERacun_SvaPoljaRequests z = posrednici::VjerodajniceSubjekta();
    nlohmann::ordered_json zahtjev{{"username", z.FUsername.toStdString()},
                                   {"password", z.FPassword.toStdString()},
                                   {"companyid", z.FCompanyId.toStdString()},
                                   {"db", "ura"},
                                   {"eRacuni", nlohmann::ordered_json::array()}};
    QStringList poslani;
    for (q.First(); !q.Eof(); q.Next()) {
        poslani << q.FieldByName(QStringLiteral("ID")).AsString();
        zahtjev["eRacuni"].push_back(
            {{"id", q.FieldByName(QStringLiteral("eRacunDravikElectronicId")).AsString().toStdString()},
             {"Likvidiran", !odbij},
             {"Odbijen", odbij},
             {"RazlogOdbijanja", odbij ? razlog.toStdString() : std::string()},
             {"KodOdbijanja", odbij ? kod.toStdString() : std::string()},
             {"BrojRacuna", q.FieldByName(QStringLiteral("BrojRacuna")).AsString().toStdString()},
             {"ElectronicId",
              q.FieldByName(QStringLiteral("eRacunPosrednikElectronicId")).AsString().toStdString()}});
    }
    const QString odgovor =
        posrednici::LikvidirajERacuneKodPosrednika(QString::fromStdString(zahtjev.dump()));

    // The answer lists the e-invoices that failed; anything else is the reason nothing went through.
    const QByteArray tijelo = odgovor.toUtf8();
    const auto neuspjeli =
        nlohmann::ordered_json::parse(tijelo.constData(), tijelo.constData() + tijelo.size(), nullptr, false);
    if (neuspjeli.is_discarded() || !neuspjeli.is_array())
        return odgovor.trimmed();
    // A member as text, whether the service writes it as a string or a number.
    auto tekst = [](const nlohmann::ordered_json& e, const char* kljuc) {
        if (!e.is_object() || !e.contains(kljuc))
            return QString();
        const auto& v = e[kljuc];
        return v.is_string() ? QString::fromStdString(v.get<std::string>())
                             : QString::fromStdString(v.dump());
    };
    QString izvjestaj;
    nlohmann::ordered_json neuspjeliID = nlohmann::ordered_json::array();
    for (const auto& e : neuspjeli) {
        izvjestaj += QStringLiteral("\r\n[") + tekst(e, "BrojRacuna") +
                     (odbij ? QStringLiteral("] je neuspješno odbijen")
                            : QStringLiteral("] je neuspješno likvidiran"));
        neuspjeliID.push_back(tekst(e, "ElectronicId").toStdString());
    }
    // Every row sent whose electronic ID the answer does not name, in one statement.
    framework::Izvrsi(
        c,
        QStringLiteral("UPDATE FinancijskoUlazniERacuni SET %1 WHERE RadnaOrganizacijaID = :ro AND "
                       "ID = ANY(CAST(string_to_array(:ids, ',') AS uuid[])) AND "
                       "coalesce(eRacunPosrednikElectronicId, '') NOT IN "
                       "(SELECT jsonb_array_elements_text(CAST(:neuspjeli AS jsonb)))")
            .arg(odbij ? QStringLiteral("Odbijeno = 1")
                       : QStringLiteral("Likvidirano = 1, DatumLikvidacije = now()")),
        {{QStringLiteral("ro"), ro},
         {QStringLiteral("ids"), poslani.join(QLatin1Char(','))},
         {QStringLiteral("neuspjeli"), QString::fromStdString(neuspjeliID.dump())}});
    return izvjestaj.trimmed();
}

} // namespace einvoice::razmjena
