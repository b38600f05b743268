#pragma once

// Card payments on an ePay terminal reached over TCP. The till plays the cash register (ECR):
// it opens a connection, sends one request frame, reads the terminal's event, status, error
// and transaction-response frames until one decides the exchange, and closes. Every card
// transaction has its row in the journal POSBlagajnaZaglavljaPaymentPOS.
//
// Frames: ours are STX, the message, ETX, LF; the terminal answers each of ours with one byte
// (ACK or NAK) and then sends frames that end with ETX and a check byte (LRC). Message fields
// are separated by "|"; the first three characters of a terminal message are its type.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace pos::uredaji {

// The connection state handed back to the caller.
enum class TState { stIdle, stSendingMsg, stWaitingForAck, stWaitingForMsg, stError };

// What one exchange hands back.
struct TOdgovor {
    QString POSBlagajnaZaglavljaPaymentPOS_ID; // the journal row of this transaction
    QString action;                            // outcome code ("1[AutoComplete]", an event number ...)
    QString lMessage;                          // messages gathered (the trace lines with the trace on)
    int InvoiceNumber = 0;
    int TransactionStatus = 0;
    QString lIdentifier = QStringLiteral("000"); // type of the message that decided the outcome
};

// A request to the terminal, every field a text.
struct ePayTransactionRecord {
    QString TransactionSchema, TerminalName, TransactionTypeIdentifier, InvoiceNumber, TransactionAmount1,
        TransactionAmount2, ApprovalCode, AuthorizationSequence, Accept, LanguageCode,
        DirectPaymentAcquirerId, PreferredNumberOfInstallments, OriginalTransactionReferenceNumber,
        Restrictions, CustomECRPayload, PreferredGracePeriod, CashbackAmount;
};

// The confirmation of a transaction the terminal waits on ("030").
struct ePayTransactionConfirmRequestRecord {
    QString TransactionSchema, TerminalName, Identifier;
    int InvoiceNumber = 0;
    int ConfirmFlag = 0; // 1 confirm, 0 reject
};

// The terminal's event ("001"), card reader status ("062") and error or event needing the
// ECR ("002"), read from the message's fields.
struct eInfoMessageReceived {
    QString Identifier, TerminalName;
    int EventType = 0;
    QString lMessage;
    static eInfoMessageReceived Procitaj(const QStringList& polja);
};
struct eCardReaderStatus {
    QString Identifier, TerminalName;
    int Status = 0, StatusV2 = 0;
    static eCardReaderStatus Procitaj(const QStringList& polja);
};
struct eErrorMessageRecived {
    QString Identifier, TerminalName;
    int EventType = 0;
    QString lMessage;
    int InvoiceNumber = 0;
    QString AuthorisationSequence, ApprovalCode, Amount, TransactionDetail;
    static eErrorMessageRecived Procitaj(const QStringList& polja);
};

// The receipt a transaction pays; the journal writes the zero key until the receipt is written.
struct TData {
    QString POSBlagajnaZaglavljeID;
};

// The terminal's transaction response ("010"): 81 fields in wire order, read by name.
class eTransactionResponse {
public:
    static constexpr int kBrojPolja = 81;
    // Names of the fields in wire order.
    static const char* const kNazivi[kBrojPolja];

    eTransactionResponse() = default;
    // The fields of a message; fewer than 81 throws std::runtime_error.
    explicit eTransactionResponse(const QStringList& polja);

    QString operator[](const char* naziv) const;
    // An integer field: 0 when it is not a number.
    int broj(const char* naziv) const;

    // Members of the record that the wire does not fill.
    QString TerminalAuthenticationToken, AccountBalance, StoreIDNumber;
    int ReversalStatus = 0;

private:
    QStringList polja_;
};

namespace ePayInterface {
// Empties the 16 request fields after TransactionSchema.
void Inc_ePayrec_Transaction(ePayTransactionRecord& r);
// The request's faults, each after CR LF; true when there is none.
bool TransactionProvjera(const ePayTransactionRecord& r, QString& greska);
// The sale request text when the request passes the check, else an empty message; the
// trimmed faults in `greska`.
void FormatTransaction(const ePayTransactionRecord& r, QString& greska, QString& poruka);
// The message that confirms (1) or rejects (0) a transaction the terminal waits on.
QString PorukaPotvrde(const QString& nazivTerminala, int invoiceNumber, bool potvrdi);
QString FormatConfirm(const ePayTransactionConfirmRequestRecord& r);
} // namespace ePayInterface

// The frame of a message from the till: STX, the message as single-byte characters, ETX, LF.
QByteArray OkvirECR(const QString& poruka);
// The check byte of a terminal frame: XOR of every byte after STX up to and including ETX.
quint8 LRC(const QByteArray& okvirBezSTX);
// The text of a terminal frame, the control characters and blanks around it trimmed.
QString TekstOkvira(const QByteArray& okvir);

// The card-terminal journal: one row per card transaction, written as the exchange goes.
class DnevnikTerminala {
public:
    DnevnikTerminala(ado::TADOConnection& conn, int pozicija) : conn_(conn), pozicija_(pozicija) {}
    // A new row in "BEGIN TRANSACTION" with the till's clock; its ID becomes the current one.
    void Zapocni();
    // The approved response into the current row ("UPDATE TRANSACTION"); false when the
    // statement failed.
    bool Azuriraj(const eTransactionResponse& o);
    void PostaviStatus(const QString& status);
    void PostaviNazivTerminala(const QString& naziv);
    const QString& ID() const { return id_; }

private:
    ado::TADOConnection& conn_;
    int pozicija_;
    QString id_;
};

// One TCP connection to the terminal: the constructor runs the whole exchange of the action
// ("Connect", "Disconnect", "Transaction", "SendRaw", "CustomScreen", "TerminalState[Yomani]").
// A blank address or port is "localhost" or "6666". With `trag` the trace lines go into the
// answer's message. A "Transaction" journals into `dnevnik` when there is one. The terminal's
// ACK and each whole frame of its (at most 16 KB, its LRC checked) arrive within
// `vrijemeCitanjaMs`. An approval counts only when its terminal, amount, invoice number and
// kind are those of the request; another is rejected to the terminal and pays nothing.
class TECR_TCPClient {
public:
    TECR_TCPClient(const QString& akcija, TOdgovor& odgovor, TState& stanje, bool trag, const QString& upit,
                   const QString& port, const QString& adresa, const QString& uredjaj,
                   DnevnikTerminala* dnevnik = nullptr, int vrijemeCitanjaMs = 32000);
};

// The terminal settings of the till (PostavkePaymentPOS): a blank ID takes the row marked
// "ePay"; missing values are "localhost" and "6666". The row's time-out (TCP_Timeout, above
// 0) bounds each read instead of the client's own.
struct PostavkeTerminalaECR {
    QString host = QStringLiteral("localhost");
    QString port = QStringLiteral("6666");
    QString NazivTerminala;
    int vrijemeCitanjaMs = 0;
};
PostavkeTerminalaECR UcitajPostavkeTerminala(ado::TADOConnection& conn, const QString& paymentPosID);

// The text of the slip of a transaction the terminal refused, by its event number.
QString TekstOdbijeneTransakcije(const QString& action);

// The card slip of a transaction response: the merchant's header and the transaction's
// details in label columns, each line after CR LF.
QString TekstSlipa(const eTransactionResponse& o);
// The slip in the format "txt" written to the user's report file and sent to the session's
// receipt printer, or with `PrikaziIzvjesce` opened for viewing; false (nothing written) for
// another format or without a receipt printer.
bool FormatSlipHtmlTxt(ado::TADOConnection& conn, const eTransactionResponse& o, const QString& Format,
                       bool PrikaziIzvjesce);

// One complete card transaction as the payment dialog runs it: the exchange, the cashier's
// confirmation when the terminal waits for it, the confirmation of an approved or declined
// transaction, the slip of a refused one. Reads wait the terminal row's time-out, else
// `vrijemeCitanjaMs`.
class CRTTCP {
public:
    explicit CRTTCP(ado::TADOConnection& conn, int vrijemeCitanjaMs = 32000)
        : conn_(conn), vrijemeCitanja_(vrijemeCitanjaMs) {}

    // The cashier's answer to a transaction the terminal holds open (true "Potvrdi"); unset:
    // the question box of the dialog seam.
    std::function<bool(int invoiceNumber)> Odluka;
    // Prints the slip text of a refused transaction on the receipt printer; unset: the
    // session's receipt printer through the report file.
    std::function<void(const QString& tekst)> IspisSlipa;
    // `Ok` tells whether the card payment succeeded. Mode "PRODUCTION" switches the trace off.
    void CRTCPClientControl(const QString& akcija, bool& Ok, TOdgovor& Odgovor, int pozicija,
                            const QString& mode, const QString& rawText, const QString& paymentPosID,
                            const QString& oznaka);
    bool SetMsgConfirmRejectTransaction(const QString& paymentPosID, int invoiceNumber);
    bool AutoConfirmTransaction(const QString& paymentPosID, int invoiceNumber);

private:
    bool posaljiPotvrdu(const QString& paymentPosID, int invoiceNumber, bool potvrdi);
    int vrijemeCitanja(const PostavkeTerminalaECR& p) const;
    void IspisiOdbijenuTransakciju(const QString& action, const QString& idTransakcije);

    ado::TADOConnection& conn_;
    int vrijemeCitanja_;
    PostavkeTerminalaECR postavke_;
};

} // namespace pos::uredaji
