#pragma once

// Unit ApiSudRegNovoThread: the court register's public REST API (an OAuth 2
// client-credentials token, then the details of a subject by its tax number). Runs on its
// caller's thread; the callers show their progress window meanwhile.

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace net {

struct TeRequestParameters_Rec {
    QString Ftip_identifikatora; // "oib"
    QString Fidentifikator;      // the tax number, trimmed
    bool Fexpand_relations = true;
    QString Ftimestamp_id; // optional
};

// Asks the court register. An empty Log means success; Odgovor holds the parsed answer of
// the details request (an answer that is a bare array comes as the member
// "ArrayJsonOdgovor"). HTTP errors are texts of the log; failures of the transport (no
// connection, TLS, time-out) raise netio::ENetError, whose message the callers show after
// "[Api - Sudski registar] Greška: \r\n".
void DohvatiSudskiRegistar(ado::TADOConnection& conn, const QString& Operacija, const QString& Metoda,
                           const TeRequestParameters_Rec& Parametri, QString& Log,
                           std::optional<nlohmann::ordered_json>& Odgovor);

// The read time-out of both requests (72 s).
extern int SudRegReadTimeoutMs;

} // namespace net
