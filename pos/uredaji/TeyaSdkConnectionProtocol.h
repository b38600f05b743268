#pragma once

// The client of the Teya cloud payment API: the till logs in by the OAuth device flow (the
// provider's verification address opened in the user's browser), keeps the access token in
// the terminal settings (scrambled), and sends payment requests that the provider pushes to
// a card terminal. Through the maker's proxy every request body is encrypted. Each client
// object runs one action; what it has to say is shown in one message box at the end.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::uredaji {

enum class TeyaStanje { stIdle, stRedy, stSending, stOk, stError };

class TeyaSdkConnectionInterface {
public:
    // Runs the action ("oauth-login", "oauth-token", "payment-requests", "card-present").
    // Without request data nothing happens.
    TeyaSdkConnectionInterface(ado::TADOConnection& conn, const QString& akcija, TeyaStanje& status,
                               const QJsonObject* requestData, int vrijemeCitanjaMs = 95000);

    // The Idempotency-Key of this object: a new GUID in braces.
    const QString& IdempotencyKey() const { return kljuc_; }
    // The texts the action gathered (also shown).
    const QStringList& Poruke() const { return poruke_; }

private:
    bool postavi();
    QString posalji(const QString& akcija, const QJsonObject& podaci);
    QString TSendHttpPost(const QString& url, const QByteArray& tijelo);

    ado::TADOConnection& conn_;
    int vrijemeCitanja_;
    QString kljuc_;
    QStringList poruke_;
    QString root_, storeId_, terminalId_, clientId_, clientSecret_, token_, prefiksProxyja_;
    bool proxy_ = false;
};

// The access token of the store, kept in PostavkePaymentPOS (Oznaka "teya", Naziv "teya_" +
// store); saving again replaces it. False (after its message) when it could not be stored.
bool SpremiTeyaToken(ado::TADOConnection& conn, const QString& storeId, const QString& token);
QString DohvatiTeyaToken(ado::TADOConnection& conn, const QString& storeId);

QString New_CIdempotencyKey();

// The body of a request through the proxy: the text encrypted with AES-128-CBC (PKCS #7)
// under a key and vector made of the prefix both ends of the proxy know and the timestamp,
// Base64. The prefix is a setting (the Teya row's `VektorPotpisa`, scrambled), never built in.
QString Dravik_Encription(const QString& podaci, const QString& xTimestamp, const QString& prefiks);

} // namespace pos::uredaji
