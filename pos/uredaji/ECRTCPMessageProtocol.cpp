/*
 * Exchanges '|'-separated messages with the card terminal over TCP, journals a card transaction in
 * POSBlagajnaZaglavljaPaymentPOS and builds the slips. CRTCPClientControl reads the settings and
 * constructs a TECR_TCPClient, whose constructor runs one whole connection through Veza: connect,
 * send, wait for ACK, read frames until one ends the exchange, abort. The outcome returns in the
 * caller's TOdgovor: `action` selects the next step, `lMessage` collects errors and trace. The
 * confirmation or rejection of a result travels over a second connection, opened after the first
 * is closed. Everything blocks the calling thread, with a time-out for each step.
 */
#include "pos/uredaji/ECRTCPMessageProtocol.h"

#include "framework/DialogSeam.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PlatniTerminal.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTcpSocket>
#include <QUuid>
#include <stdexcept>

namespace pos::uredaji {

namespace {

// STX and ETX bracket a message. ACK and NAK are single bytes the terminal sends before its first
// frame, so they are read outside the frame reader.
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char LF = 0x0A;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
// The longest terminal frame the till reads: a transaction response of 81 fields is well under
// it; anything longer is no terminal's.
constexpr int kNajduziOkvir = 16 * 1024;

// A missing field and one that is not a number both give 0, so callers cannot tell them from a
// real 0. For a transaction status that is harmless to the decision: anything but 1 is handled as
// declined.
int broj(const QStringList& polja, int i) {
    return i < polja.size() ? polja[i].trimmed().toInt() : 0;
}
// Short messages are tolerated here: a field beyond the end reads as empty. The text is returned
// untrimmed, so callers that compare or store it trim it themselves.
QString tekst(const QStringList& polja, int i) {
    return i < polja.size() ? polja[i] : QString();
}

// The peer closed the connection: the exchange ends without a word of its own.
struct ZatvorenaVeza : std::runtime_error {
    // Thrown when the peer closes before the first byte of an answer. ClientSocketConnection
    // swallows it without adding an error text, unlike a close in the middle of a frame, which is
    // reported.
    ZatvorenaVeza() : std::runtime_error("Connection Closed Gracefully.") {}
};

} // namespace

// ---------------------------------------------------------------- records and frames

const char* const eTransactionResponse::kNazivi[kBrojPolja] = {"Identifier",
                                                               "TerminalName",
                                                               "TransactionAmount1",
                                                               "TransactionAmount2",
                                                               "CurrencyCode",
                                                               "CurrencyLabel",
                                                               "PAN",
                                                               "InvoiceNumber",
                                                               "CardExpirationDate",
                                                               "ApprovalCode",
                                                               "AuthorizationReturnCode",
                                                               "AuthorizationMessage",
                                                               "TransactionStatus",
                                                               "TransactionType",
                                                               "AuthorizationType",
                                                               "TransactionDate",
                                                               "TransactionTime",
                                                               "PINBlock",
                                                               "CardName",
                                                               "HostLogicalIDTID",
                                                               "Track2",
                                                               "Track1",
                                                               "BatchNumber",
                                                               "HostName",
                                                               "AuthorizationSequence",
                                                               "MerchantIDMID",
                                                               "MerchantName",
                                                               "MerchantAddress1",
                                                               "IsPINLocked",
                                                               "IsEMVTransaction",
                                                               "EMVAuthorizationApprovalCode",
                                                               "EMVApplicationIdentifier",
                                                               "EMVCryptogram",
                                                               "EMVTerminalVerificationResult",
                                                               "EMVCVM",
                                                               "CardholderVerificationMethod",
                                                               "EMVCryptoInfoData",
                                                               "EMVIssuerApplicationData",
                                                               "EMVUnpredictedNumber",
                                                               "EMVApplicationTransactionNumber",
                                                               "EMVTransactionType",
                                                               "EMVApplicationName",
                                                               "PINEventStatus",
                                                               "AdditionalCardInfo",
                                                               "EMVTSI",
                                                               "ContactlessCardDeviceUsed",
                                                               "MerchantTitle",
                                                               "MerchantAddress2",
                                                               "MerchantCity",
                                                               "MerchantZIP",
                                                               "MerchantCountry",
                                                               "MerchantPhone",
                                                               "CardIssuerMerchantId",
                                                               "PrintAuthorizationResult",
                                                               "AuthorizationResultCode",
                                                               "AuthorizationResultString",
                                                               "NumberOfInstalments",
                                                               "IsDCCDynamicCurrencyConversion",
                                                               "DCCAmount",
                                                               "DCCCurrencyCode",
                                                               "DCCCurrencyLabel",
                                                               "DCCExchangeRate",
                                                               "DCCExchangeMargin",
                                                               "DCCTransactionReferenceNumber",
                                                               "TransactionLanguage",
                                                               "NFCAvOfflineSpendingAmBalance",
                                                               "RBICAField",
                                                               "AcquirerName",
                                                               "PaymentMethod",
                                                               "DCCAcquirer",
                                                               "GracePeriod",
                                                               "ReferenceNumber",
                                                               "CustomECRPayload",
                                                               "EncryptedPAN",
                                                               "EncryptedPANKSN",
                                                               "PANToken",
                                                               "AuthorizedCashbackAmount",
                                                               "DCCProvider",
                                                               "DCCExchangeMarginPercent",
                                                               "CardIssuer",
                                                               "MerchantToken"};

// The position of a field in the message is its meaning: 0 and 1 are texts, 2 is the event number
// that obradi tests. The braces fill the record in the order of its declaration, so reordering its
// members would silently move values.
eInfoMessageReceived eInfoMessageReceived::Procitaj(const QStringList& polja) {
    return {tekst(polja, 0), tekst(polja, 1), broj(polja, 2), tekst(polja, 3)};
}

eCardReaderStatus eCardReaderStatus::Procitaj(const QStringList& polja) {
    return {tekst(polja, 0), tekst(polja, 1), broj(polja, 2), broj(polja, 3)};
}

// The event number in field 2 becomes `action` in the caller's answer and so decides whether the
// user is asked, told of a cancellation or given a refusal slip.
eErrorMessageRecived eErrorMessageRecived::Procitaj(const QStringList& polja) {
    return {tekst(polja, 0), tekst(polja, 1), broj(polja, 2),  tekst(polja, 3), broj(polja, 4),
            tekst(polja, 5), tekst(polja, 6), tekst(polja, 7), tekst(polja, 8)};
}

// Refuses a response shorter than the name table, so that every name in kNazivi has a field behind
// it. Surplus fields are accepted and cannot be reached by name. During an exchange the exception
// is caught in ClientSocketConnection and ends up as an error text, with `action` still empty.
eTransactionResponse::eTransactionResponse(const QStringList& polja) : polja_(polja) {
    if (polja.size() < kBrojPolja)
        throw std::runtime_error("Transaction response with " + std::to_string(polja.size()) + " fields, " +
                                 std::to_string(kBrojPolja) + " expected.");
}

// The index of the name in kNazivi is the index of the field, so the order of that table must
// follow the order of the message. For example "TransactionAmount1" is third in the table and
// returns the third field of the frame.
QString eTransactionResponse::operator[](const char* naziv) const {
    for (int i = 0; i < kBrojPolja; ++i)
        if (qstrcmp(kNazivi[i], naziv) == 0)
            return tekst(polja_, i);
    // An unknown name is a programming error, not a terminal error, hence logic_error. Inside
    // Azuriraj it is caught with everything else and shows only as a false result, so check a new
    // field name there against kNazivi.
    throw std::logic_error(std::string("eTransactionResponse: no field ") + naziv);
}

// Empty or non-numeric text gives 0. Use operator[] with a checked conversion where 0 must be told
// apart from no value, as TekstSlipa does for the verification method.
int eTransactionResponse::broj(const char* naziv) const {
    return (*this)[naziv].trimmed().toInt();
}

namespace ePayInterface {

void Inc_ePayrec_Transaction(ePayTransactionRecord& r) {
    // The schema is copied out first because the next assignment replaces the whole record with
    // its defaults. It is the one value that survives from one transaction to the next.
    const QString sheme = r.TransactionSchema;
    r = ePayTransactionRecord{};
    r.TransactionSchema = sheme;
}

// Collects all the missing fields rather than stopping at the first, so the user can correct them
// together. Each message starts with CR LF, which leaves one in front of the text;
// FormatTransaction trims it off.
bool TransactionProvjera(const ePayTransactionRecord& r, QString& greska) {
    greska.clear();
    if (r.TerminalName.trimmed().isEmpty())
        greska += funkcije::kCRLF + QStringLiteral("Nedostaje naziv terminala.");
    const QString tip = r.TransactionTypeIdentifier.trimmed();
    if (tip.isEmpty())
        greska += funkcije::kCRLF + QStringLiteral("Nedostaje identifikator tipa transakcije.");
    // These types act on an earlier transaction and need its number; other types may leave it
    // empty.
    if ((tip == QLatin1String("013") || tip == QLatin1String("014") || tip == QLatin1String("114")) &&
        r.InvoiceNumber.trimmed().isEmpty())
        greska += funkcije::kCRLF + QStringLiteral("Invoice numer je obavezan za identifikatore tipa "
                                                   "Completion/Void transaction/Monri Loyalty Reversal.");
    return greska.isEmpty();
}

// On a failed check `poruka` stays empty and `greska` holds the reasons. TECR_TCPClient starts no
// exchange for an empty message, so a refused record cannot reach the terminal by that way.
void FormatTransaction(const ePayTransactionRecord& r, QString& greska, QString& poruka) {
    poruka.clear();
    const bool ispravno = TransactionProvjera(r, greska);
    greska = greska.trimmed();
    if (!ispravno)
        return;
    // The order is the wire format and must not change. Veza reads the same message back by
    // position when it checks an approval: 0 is the terminal, 1 the type, 2 the invoice number, 3
    // the amount.
    const QString polja[] = {r.TerminalName,
                             r.TransactionTypeIdentifier,
                             r.InvoiceNumber,
                             r.TransactionAmount1,
                             r.TransactionAmount2,
                             r.ApprovalCode,
                             r.AuthorizationSequence,
                             r.Accept,
                             r.LanguageCode,
                             r.DirectPaymentAcquirerId,
                             r.PreferredNumberOfInstallments,
                             r.OriginalTransactionReferenceNumber,
                             r.Restrictions,
                             r.CustomECRPayload,
                             r.PreferredGracePeriod};
    QStringList dijelovi;
    // Empty fields are kept so that later ones hold their places. Terminal "T1", type "010", no
    // invoice number and amount "1250" give a message starting "T1|010||1250|"; dropping the empty
    // field would put the amount where the invoice number belongs.
    for (const QString& p : polja)
        dijelovi << p.trimmed();
    poruka = dijelovi.join('|');
}

// Terminal "T1", invoice number 57 and flag 1 give "T1|030|57|1"; with flag 0 the same message
// rejects transaction 57.
QString FormatConfirm(const ePayTransactionConfirmRequestRecord& r) {
    return QStringList{r.TerminalName, QStringLiteral("030"), QString::number(r.InvoiceNumber),
                       QString::number(r.ConfirmFlag)}
        .join('|');
}

QString PorukaPotvrde(const QString& nazivTerminala, int invoiceNumber, bool potvrdi) {
    ePayTransactionConfirmRequestRecord r;
    r.TerminalName = nazivTerminala;
    r.InvoiceNumber = invoiceNumber;
    r.ConfirmFlag = potvrdi ? 1 : 0;
    return FormatConfirm(r);
}

} // namespace ePayInterface

// The text goes out as Latin-1, one byte for each character, so characters outside that set do not
// survive. Received frames are decoded with the same set in TekstOkvira.
QByteArray OkvirECR(const QString& poruka) {
    QByteArray okvir;
    okvir += STX;
    okvir += poruka.toLatin1();
    okvir += ETX;
    okvir += LF;
    return okvir;
}

// XOR of all the bytes given. The caller leaves out STX but includes ETX: for the text "01" that
// is 0x30 ^ 0x31 ^ 0x03 = 0x02. An empty input gives 0.
quint8 LRC(const QByteArray& okvirBezSTX) {
    quint8 l = 0;
    for (const char c : okvirBezSTX)
        l ^= static_cast<quint8>(c);
    return l;
}

// Strips control characters and spaces from both ends, which removes STX and ETX along with any
// control bytes read before STX. Without this the message type, taken from the first three
// characters, would begin with STX and match nothing. Empty fields inside the message keep their
// separators; a frame of control characters alone gives an empty text.
QString TekstOkvira(const QByteArray& okvir) {
    const QString t = QString::fromLatin1(okvir);
    int p = 0, k = static_cast<int>(t.size());
    while (p < k && (t[p].unicode() < 0x20 || t[p] == QLatin1Char(' ')))
        ++p;
    while (k > p && (t[k - 1].unicode() < 0x20 || t[k - 1] == QLatin1Char(' ')))
        --k;
    return t.mid(p, k - p);
}

// ---------------------------------------------------------------- journal

void DnevnikTerminala::Zapocni() {
    // The identifier is made here rather than by the database, so later updates can address the
    // row without reading it back. It also marks that a transaction has begun: code in this
    // exchange tests ID() for being empty before it journals a result.
    id_ = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    conn_.Execute(
        "INSERT INTO POSBlagajnaZaglavljaPaymentPOS (ID, DatumVrijemeTransakcije, "
        "POSBlagajnaZaglavljaID, Status, Pozicija) VALUES (" +
        funkcije::GuidLiteral(id_) + ", " +
        shell::QuotedStr(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))) +
        ", '00000000-0000-0000-0000-000000000000', 'BEGIN TRANSACTION', " + QString::number(pozicija_) + ")");
}

// Fills the started row from the approval. False means that no row was begun or that something in
// building or running the update threw; obradi turns that into a different `action` instead of
// letting the exception end the exchange.
bool DnevnikTerminala::Azuriraj(const eTransactionResponse& o) {
    if (id_.trimmed().isEmpty())
        return false;
    try {
        const auto t = [&](const char* polje) { return funkcije::TekstIliNull(o[polje].trimmed()); };
        // Numeric columns get the digits unquoted, so text that is not an integer must become
        // null; otherwise it would enter the SQL as it stands.
        const auto b = [&](const char* polje) {
            const QString v = o[polje].trimmed();
            bool ok = false;
            v.toInt(&ok);
            return ok ? v : QStringLiteral("null");
        };
        // The terminal sends hundredths without a decimal mark, so the amount is formatted before
        // it is converted for SQL. An empty result is stored as null, not as zero.
        const QString iznos = funkcije::FormatirajIznosSTerminala(o["TransactionAmount1"]);
        QString sql =
            "UPDATE POSBlagajnaZaglavljaPaymentPOS SET Identifikator = " + t("Identifier") +
            ", NazivTerminala = " + t("TerminalName") +
            ", IznosTransakcije = " + (iznos.isEmpty() ? QStringLiteral("null") : shell::BrojZaSQL(iznos)) +
            ", StatusTransakcije = " + b("TransactionStatus") + ", TipTransakcije = " + b("TransactionType") +
            ", TipAutorizacije = " + b("AuthorizationType") + ", PAN = " + t("PAN") +
            ", TID = " + t("HostLogicalIDTID") + ", BrojPotvrde = " + t("InvoiceNumber") +
            ", BrojSerije = " + t("AuthorizationSequence") +
            ", PovratniKodAutorizacije = " + t("EMVAuthorizationApprovalCode") +
            ", EMVAIdentifikator = " + t("EMVApplicationIdentifier") +
            ", EMVANaziv = " + t("EMVApplicationName") +
            ", EMVABrojTransakcije = " + t("EMVApplicationTransactionNumber") + ", EMVCVM = " + t("EMVCVM") +
            ", EMVTRezultatVertifikacije = " + t("EMVTerminalVerificationResult") +
            ", TrgovacMID = " + t("MerchantIDMID") +
            ", Status = 'UPDATE TRANSACTION', POSBlagajnaZaglavljaID = "
            "'00000000-0000-0000-0000-000000000000'";
        const QDateTime vrijeme = shell::TekstECRUDatumVrijeme(QStringLiteral("yy/mm/dd"),
                                                               o["TransactionDate"], o["TransactionTime"]);
        // When the terminal's date and time cannot be read, the column is left out of the update
        // and keeps the till's time written by Zapocni.
        if (vrijeme.isValid())
            sql += ", DatumVrijemeTransakcije = " +
                   shell::QuotedStr(vrijeme.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        conn_.Execute(sql + " WHERE ID = " + funkcije::GuidLiteral(id_));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DnevnikTerminala::PostaviStatus(const QString& status) {
    funkcije::PostaviStatusPaymentPOS(conn_, id_, status);
}

void DnevnikTerminala::PostaviNazivTerminala(const QString& naziv) {
    funkcije::PostaviNazivTerminala(conn_, id_, naziv);
}

// ---------------------------------------------------------------- one connection

namespace {

// One socket with the exchange that runs over it. It holds references to the caller's answer and
// state and writes to them as it goes, so both must outlive it; TECR_TCPClient keeps it as a local
// for that reason. `socket` is public because the constructor there drives connecting and
// disconnecting itself.
class Veza {
public:
    Veza(TOdgovor& o, TState& s, bool trag, int vrijeme) : o_(o), s_(s), trag_(trag), vrijeme_(vrijeme) {}
    QTcpSocket socket;

    // A trace line of the connection steps replaces the message.
    void tragZamijeni(const QString& t) { o_.lMessage = trag_ ? t : QString(); }
    // A trace line of the exchange is appended after CR LF.
    void tragDodaj(const QString& t) { o_.lMessage += funkcije::kCRLF + (trag_ ? t : QString()); }

    // A failure leaves the state at stError and aborts the socket, which returns it to unconnected
    // so that a further attempt can start on the same object.
    bool spoji(const QString& adresa, quint16 port) {
        socket.connectToHost(adresa, port);
        if (socket.waitForConnected(vrijeme_))
            return true;
        tragZamijeni(QStringLiteral("Not Connected!") + funkcije::kCRLF + socket.errorString());
        s_ = TState::stError;
        socket.abort();
        return false;
    }

    // One byte, waiting at most until the deadline of the step it belongs to.
    char citajBajt(bool usredOkvira, const QDeadlineTimer& rok) {
        // Bytes already received are handed out without looking at the deadline; it limits waiting
        // only. A frame that arrived complete is therefore read to its end even if the time ran
        // out meanwhile.
        if (socket.bytesAvailable() == 0) {
            const int preostalo = static_cast<int>(qMax<qint64>(0, rok.remainingTime()));
            if (preostalo == 0 || !socket.waitForReadyRead(preostalo)) {
                // A closed connection is told apart from a time-out first, because
                // waitForReadyRead returns false for both. The message to the user and the
                // handling in ClientSocketConnection differ.
                if (socket.error() == QAbstractSocket::RemoteHostClosedError ||
                    socket.state() == QAbstractSocket::UnconnectedState) {
                    // A close between frames is an ordinary end; a close after the first byte of a
                    // frame means a message was cut off and has to be reported.
                    if (usredOkvira)
                        throw std::runtime_error("Veza je prekinuta usred poruke terminala.");
                    throw ZatvorenaVeza();
                }
                if (preostalo == 0 || socket.error() == QAbstractSocket::SocketTimeoutError)
                    throw std::runtime_error("Terminal nije odgovorio na vrijeme.");
                throw std::runtime_error(socket.errorString().toStdString());
            }
        }
        char c = 0;
        socket.getChar(&c);
        return c;
    }

    // Up to and including ETX, then the check byte: the whole frame within one read time-out
    // and within the longest frame; a check byte that does not match refuses the frame.
    QByteArray citajOkvir(quint8& provjera) {
        // One deadline covers all the bytes of the frame, so a peer that sends a byte now and then
        // cannot stretch the wait. The next frame gets a new deadline: with a time-out of 60 s,
        // several information messages may keep the exchange going well beyond a minute in all.
        const QDeadlineTimer rok(vrijeme_);
        QByteArray okvir;
        for (;;) {
            const char b = citajBajt(!okvir.isEmpty(), rok);
            okvir += b;
            if (b == ETX)
                break;
            // Tested after the byte is appended and found not to be ETX, so the buffer can exceed
            // the limit by one byte at most before the read is given up.
            if (okvir.size() > kNajduziOkvir)
                throw std::runtime_error("Poruka terminala je preduga.");
        }
        // The check byte is taken by its position, straight after ETX, and may have any value,
        // including that of ETX or STX. It has to be read here even if the frame is refused later,
        // or it would be taken for the start of the next frame.
        provjera = static_cast<quint8>(citajBajt(true, rok));
        // Bytes in front of STX do not count in the check. A frame without STX is refused like one
        // with a wrong check byte, since there is nothing to compute from.
        const qsizetype pocetak = okvir.indexOf(STX);
        if (pocetak < 0 || LRC(okvir.mid(pocetak + 1)) != provjera)
            throw std::runtime_error("Neispravan kontrolni znak (LRC) poruke terminala.");
        return okvir;
    }

    // Sends one request and handles messages until obradi reports the end. Exceptions stop here:
    // the caller learns of them from `lMessage`, with `action` left empty if no result had been
    // read. The identifier "000" stands until a result or error message replaces it.
    void ClientSocketConnection(const QString& akcija, const QString& poruka, DnevnikTerminala* dnevnik) {
        o_.lIdentifier = QStringLiteral("000");
        o_.lMessage.clear();
        zahtjev_ = poruka.split(QLatin1Char('|'));
        // A card transaction is paid only by an approval of what it asked; the settings page's
        // raw messages pay nothing and are shown as the terminal answers them.
        provjeriOdobrenje_ = akcija == QLatin1String("Transaction");
        // The journal row is inserted before anything is sent. If that throws, the request never
        // leaves the till, so no card is charged without a row to hold the result.
        try {
            if (akcija == QLatin1String("Transaction") && dnevnik)
                dnevnik->Zapocni();
            s_ = TState::stSendingMsg;
            socket.write(OkvirECR(poruka));
            if (!socket.waitForBytesWritten(vrijeme_))
                throw std::runtime_error(socket.errorString().toStdString());
            tragDodaj(QStringLiteral("Send> ") + poruka);
            s_ = TState::stWaitingForAck;
            // The acknowledgement has its own full time-out, separate from that of the frames
            // after it. The customer's time at the terminal falls under the frame time-out,
            // because ACK confirms receipt of the message and not the payment.
            const char potvrda = citajBajt(false, QDeadlineTimer(vrijeme_));
            tragDodaj(QStringLiteral("([ACK] Recive)< ") + QString::number(static_cast<uchar>(potvrda)));
            if (potvrda == NAK)
                throw std::runtime_error("Terminal nije prihvatio poruku (NAK).");
            if (potvrda != ACK)
                throw std::runtime_error("Terminal nije potvrdio primitak poruke (ACK).");
            s_ = TState::stWaitingForMsg;
            for (;;) {
                quint8 provjera = 0;
                const QString t = TekstOkvira(citajOkvir(provjera));
                tragDodaj(QStringLiteral("[LRC](%1) Received message:").arg(provjera) + t);
                if (obradi(t, dnevnik))
                    break;
            }
        } catch (const ZatvorenaVeza&) {
        } catch (const std::exception& e) {
            // ZatvorenaVeza is itself a runtime_error, so its handler has to stay ahead of this
            // one; in the other order an ordinary close would be reported as an error.
            o_.lMessage += funkcije::kCRLF + QStringLiteral("ERROR [Cli Socket - Connection]: ") +
                           QString::fromUtf8(e.what());
        }
        // The state ends at idle after an error as well. Whether the exchange succeeded is read
        // from `action` and `lMessage`, not from the state.
        s_ = TState::stIdle;
    }

private:
    // What in an approval differs from the request sent (empty when nothing): the terminal, the
    // amount in hundredths, the invoice number (a void's must be the one voided, a sale's a
    // number the terminal gave) and the kind (a sale and a void of one are sales).
    QString neslaganje(const eTransactionResponse& r) const {
        // For the request "T1|010||1250|..." an approval from T1 with amount 1250, invoice number
        // 57 and type "1" gives an empty text. With amount 1200 it gives "iznos 1200", which
        // obradi puts into the message to the user. A request without a terminal name skips that
        // comparison.
        QStringList razlike;
        const QString terminal = zahtjev_.value(0).trimmed();
        if (!terminal.isEmpty() && r["TerminalName"].trimmed() != terminal)
            razlike << QStringLiteral("terminal %1").arg(r["TerminalName"].trimmed());
        bool okZ = false, okO = false;
        // Amounts are compared as numbers, so leading zeros do not matter: "000000001250" equals
        // "1250". The two flags are needed because a failed conversion gives 0, and two unreadable
        // amounts would otherwise count as equal.
        const qint64 trazeno = zahtjev_.value(3).trimmed().toLongLong(&okZ);
        const qint64 odobreno = r["TransactionAmount1"].trimmed().toLongLong(&okO);
        if (!okZ || !okO || trazeno != odobreno)
            razlike << QStringLiteral("iznos %1").arg(r["TransactionAmount1"].trimmed());
        const QString broj = zahtjev_.value(2).trimmed();
        bool okB = false;
        const qint64 odobrenBroj = r["InvoiceNumber"].trimmed().toLongLong(&okB);
        // A number in the request that cannot be read converts to 0 and so differs from any
        // accepted number, which is above zero. It is reported as a mismatch rather than ignored.
        if (!okB || odobrenBroj <= 0 || (!broj.isEmpty() && broj.toLongLong() != odobrenBroj))
            razlike << QStringLiteral("broj transakcije %1").arg(r["InvoiceNumber"].trimmed());
        const QString vrsta = zahtjev_.value(1).trimmed();
        if ((vrsta == QLatin1String("010") || vrsta == QLatin1String("014")) &&
            r["TransactionType"].trimmed() != QLatin1String("1"))
            razlike << QStringLiteral("vrsta transakcije %1").arg(r["TransactionType"].trimmed());
        return razlike.join(QStringLiteral(", "));
    }

    // One terminal message; true when it ends the exchange.
    bool obradi(const QString& t, DnevnikTerminala* dnevnik) {
        // The first three characters select the kind of message, and they are also the start of
        // field 0. Messages that return false leave the loop in ClientSocketConnection waiting for
        // the next frame.
        const QString vrsta = t.left(3);
        const QStringList polja = t.split(QLatin1Char('|'));
        if (vrsta == QLatin1String("001")) {
            // Information messages only move the journal's status along; they neither end the
            // exchange nor change the answer.
            const int dogadjaj = eInfoMessageReceived::Procitaj(polja).EventType;
            if (dnevnik && dogadjaj == 14)
                dnevnik->PostaviStatus(QStringLiteral("DCC PROMPT"));
            if (dnevnik && dogadjaj == 17)
                dnevnik->PostaviStatus(QStringLiteral("CARD OBTAINED"));
            return false;
        }
        if (vrsta == QLatin1String("010")) {
            // Built before anything is written to the answer. If the response is too short, the
            // exception leaves `action` empty, and CRTCPClientControl then confirms nothing and
            // reports no payment.
            const eTransactionResponse r(polja);
            // The text in brackets is part of the value that CRTCPClientControl compares.
            // "1[AutoComplete]" is the provisional value of an approval; the branches below
            // replace it for a mismatch, a failed journal update and a refusal.
            o_.action = QStringLiteral("1[AutoComplete]");
            o_.InvoiceNumber = r.broj("InvoiceNumber");
            o_.TransactionStatus = r.broj("TransactionStatus");
            o_.lIdentifier = vrsta;
            // Refusals are not compared: they pay nothing, and their fields need not repeat the
            // request.
            const QString razlika =
                provjeriOdobrenje_ && o_.TransactionStatus == 1 ? neslaganje(r) : QString();
            if (!razlika.isEmpty()) {
                // An approval of something else than was asked pays nothing; the terminal is
                // told to reject it.
                if (dnevnik && !dnevnik->ID().isEmpty())
                    dnevnik->PostaviStatus(QStringLiteral("NEISPRAVAN ODGOVOR"));
                o_.action = QStringLiteral("3[Neodgovarajuci]");
                o_.lMessage += funkcije::kCRLF +
                               QStringLiteral("Odobrenje terminala ne odgovara zahtjevu (%1); plaćanje nije "
                                              "prihvaćeno.")
                                   .arg(razlika);
            } else if (o_.TransactionStatus == 1) {
                // Only a transaction that began its row is journaled (the settings page's raw
                // messages are not).
                const bool journal = dnevnik && !dnevnik->ID().isEmpty();
                // The order matters: Azuriraj writes its own value, 'UPDATE TRANSACTION', to the
                // same Status column after this one.
                if (journal)
                    dnevnik->PostaviStatus(QStringLiteral("PAID"));
                if (journal && !dnevnik->Azuriraj(r)) {
                    // Without the bracketed suffix the value matches no confirming branch in
                    // CRTCPClientControl, so no confirmation is sent and `Ok` stays false.
                    o_.action = QStringLiteral("2");
                    tragDodaj(QStringLiteral("Neuspio upis u tablicu POSBlagajnaZaglavljaPaymentPOS."));
                }
            } else {
                if (dnevnik)
                    dnevnik->PostaviStatus(QStringLiteral("DECLINED"));
                // A refusal is acknowledged to the terminal like an approval, but
                // CRTCPClientControl sets `Ok` to false afterwards.
                o_.action = QStringLiteral("2[AutoComplete]");
            }
            return true;
        }
        if (vrsta == QLatin1String("002")) {
            const eErrorMessageRecived g = eErrorMessageRecived::Procitaj(polja);
            if (dnevnik)
                dnevnik->PostaviNazivTerminala(g.TerminalName);
            // Here `action` is a bare number, for example "1001" when the user has to decide or
            // "2003" when the operation was cancelled. CRTCPClientControl compares these as texts.
            o_.action = QString::number(g.EventType);
            o_.InvoiceNumber = g.InvoiceNumber;
            o_.lIdentifier = vrsta;
            return true;
        }
        if (vrsta == QLatin1String("062")) {
            eCardReaderStatus::Procitaj(polja); // the reader's state only keeps it waiting
            return false;
        }
        // "030" answers a confirmation; other messages keep it waiting.
        return vrsta == QLatin1String("030");
    }

    TOdgovor& o_;
    TState& s_;
    // With trace off the trace texts are replaced by empty ones, though tragDodaj still appends
    // its CR LF. Code that tests `lMessage` for being empty therefore has to trim it first.
    bool trag_;
    // In milliseconds. It applies separately to connecting, writing, the acknowledgement and each
    // frame, not to the exchange as a whole.
    int vrijeme_;
    QStringList zahtjev_; // the fields of the request sent
    bool provjeriOdobrenje_ = false;
};

} // namespace

// The constructor does all the work and the object keeps no connection afterwards. Both output
// arguments are reset first, so nothing of an earlier call remains in them. `dnevnik` may be null,
// which runs the exchange without a journal, as for confirmations.
TECR_TCPClient::TECR_TCPClient(const QString& akcija, TOdgovor& odgovor, TState& stanje, bool trag,
                               const QString& upit, const QString& port, const QString& adresa,
                               const QString& uredjaj, DnevnikTerminala* dnevnik, int vrijemeCitanjaMs) {
    odgovor = TOdgovor{};
    stanje = TState::stIdle;
    Veza v(odgovor, stanje, trag, vrijemeCitanjaMs);
    const QString host = adresa.trimmed().isEmpty() ? QStringLiteral("localhost") : adresa.trimmed();
    bool ok = false;
    // A blank port, text that is not a number and a value out of range all lead to 6666: "70000"
    // is a number but no TCP port, so it falls back too. The range is tested before the cast to 16
    // bits, which would otherwise wrap 70000 to 4464.
    const int p = (port.trimmed().isEmpty() ? QStringLiteral("6666") : port.trimmed()).toInt(&ok);
    const quint16 brojPorta = ok && p > 0 && p < 65536 ? static_cast<quint16>(p) : 6666;
    if (akcija == QLatin1String("Connect") && v.spoji(host, brojPorta))
        v.tragZamijeni(QStringLiteral("Connected!"));
    // For actions other than "Connect" this is the first attempt. For a "Connect" that failed it
    // is the second.
    if (v.socket.state() != QAbstractSocket::ConnectedState)
        v.spoji(host, brojPorta);
    if (v.socket.state() == QAbstractSocket::ConnectedState) {
        if (akcija == QLatin1String("Disconnect")) {
            v.socket.disconnectFromHost();
            // The socket may be unconnected already when disconnectFromHost returns, and
            // waitForDisconnected would then give false; the state is tested first so that this
            // does not count as a failure.
            if (v.socket.state() != QAbstractSocket::UnconnectedState &&
                !v.socket.waitForDisconnected(vrijemeCitanjaMs)) {
                v.tragZamijeni(QStringLiteral("Not Disconnected!"));
                stanje = TState::stError;
            } else
                v.tragZamijeni(QStringLiteral("Disconnected!"));
        } else if (uredjaj.trimmed() == QLatin1String("ePay") &&
                   (akcija == QLatin1String("SendRaw") || akcija == QLatin1String("Transaction") ||
                    akcija == QLatin1String("CustomScreen")) &&
                   !upit.trimmed().isEmpty())
            v.ClientSocketConnection(akcija, upit, dnevnik);
    } else
        odgovor.lMessage = QStringLiteral("Provjerite terminal.");
    // Closes the connection at once after every action, "Connect" included, which thus serves as a
    // test of reachability. A later confirmation needs a connection of its own.
    v.socket.abort();
}

// ---------------------------------------------------------------- settings and slips

PostavkeTerminalaECR UcitajPostavkeTerminala(ado::TADOConnection& conn, const QString& paymentPosID) {
    // Starts from the defaults of the structure. No settings row, or a row with a blank address or
    // port, leaves those defaults in place.
    PostavkeTerminalaECR p;
    const QString uvjet = paymentPosID.trimmed().isEmpty()
                              ? QStringLiteral("Oznaka = 'ePay'")
                              : "ID = " + funkcije::GuidLiteral(paymentPosID.trimmed());
    // The four columns come back as one text separated by character 1. Each coalesce is needed
    // because concat_ws skips nulls: with a null address the port would move to position 0 and be
    // taken for the host. Empty strings keep their place.
    const QVariant red = funkcije::VrijednostIliNull(
        conn,
        "SELECT concat_ws(chr(1), coalesce(TCP_IP, ''), coalesce(TCP_Port, ''), coalesce(NazivTerminala, "
        "''), coalesce(TCP_Timeout, 0)) FROM PostavkePaymentPOS WHERE " +
            uvjet + " LIMIT 1");
    if (red.isNull())
        return p;
    const QStringList v = red.toString().split(QChar(1));
    if (!v.value(0).trimmed().isEmpty())
        p.host = v.value(0).trimmed();
    if (!v.value(1).trimmed().isEmpty())
        p.port = v.value(1).trimmed();
    p.NazivTerminala = v.value(2).trimmed();
    // Negative values become 0, and 0 means not set: vrijemeCitanja then uses the client's own
    // time-out.
    p.vrijemeCitanjaMs = qMax(0, v.value(3).toInt());
    return p;
}

// Maps the event number of an error message to the text on the refusal slip. An action that is not
// a number is treated as 1 and gives the terminal error text; a number outside the listed ones
// gives the general text at the end.
QString TekstOdbijeneTransakcije(const QString& action) {
    bool ok = false;
    int n = action.trimmed().toInt(&ok);
    if (!ok)
        n = 1;
    if (n >= 1 && n <= 13)
        return QStringLiteral("Greška s POS terminalom");
    if (n == 1020)
        return QStringLiteral("Kartica je istekla");
    if (n == 1021)
        return QStringLiteral("Kartica nije podržana");
    // Must come before the ranges below, which include two of these numbers: 2003 would otherwise
    // read as a card reading error and 4002 as a PIN error.
    if (n == 1100 || n == 2003 || n == 4002)
        return QStringLiteral("Zaustavljena transakcija");
    if (n >= 2002 && n <= 2009)
        return QStringLiteral("Greška sa čitanjem kartice");
    if (n >= 4001 && n <= 4009)
        return QStringLiteral("Greška s upisom PIN-a");
    return QStringLiteral("Došlo je do greške");
}

// Builds the slip as plain text; printer codes are added later by the caller. Every line begins
// with CR LF, so the text starts with a line break and has none at its end.
QString TekstSlipa(const eTransactionResponse& o) {
    const QString crta(40, QLatin1Char('-'));
    const QString uvlaka(12, QLatin1Char(' '));
    QString t;
    const auto red = [&t](const QString& r) { t += funkcije::kCRLF + r; };
    // The merchant lines are printed even when empty, so the heading has the same height on every
    // slip.
    for (const QString& z : {o["MerchantTitle"], o["MerchantName"], o["MerchantAddress1"],
                             o["MerchantAddress2"], o["MerchantZIP"] + QLatin1Char(' ') + o["MerchantCity"],
                             o["MerchantCountry"], o["CardIssuerMerchantId"]})
        red(uvlaka + z);
    red(crta);
    red(QStringLiteral("Purchase details are omitted"));
    red(crta);
    red(QStringLiteral("TRANSACTION DETAILS"));
    red(crta);
    const auto stupac = [&red](const QString& naziv, const QString& vrijednost) {
        // Labels are padded to 18 characters so that the colons line up: "TSI" gets 15 spaces. A
        // label longer than 18 would not be cut and would push its value to the right.
        red(naziv.leftJustified(18, QLatin1Char(' ')) + QStringLiteral(":  ") + vrijednost.trimmed());
    };
    stupac(QStringLiteral("Merchant no."), o["MerchantIDMID"]);
    stupac(QStringLiteral("Transaction ID."),
           o["BatchNumber"] + QLatin1Char('-') + o["AuthorizationSequence"]);
    stupac(QStringLiteral("Terminal ID"), o["HostLogicalIDTID"]);
    stupac(QStringLiteral("Transaction date"), o["TransactionDate"]);
    stupac(QStringLiteral("PAN entry "), o.broj("ContactlessCardDeviceUsed") == 1
                                             ? QStringLiteral("Contactless")
                                             : QStringLiteral("Not contactless"));
    stupac(QStringLiteral("Card number"), o["PAN"]);
    stupac(QStringLiteral("Expiration date"), o["CardExpirationDate"]);
    stupac(QStringLiteral("TSI"), o["EMVTSI"]);
    stupac(QStringLiteral("TVR"), o["EMVTerminalVerificationResult"]);
    stupac(QStringLiteral("Host message"), o["AuthorizationMessage"] + QLatin1Char('-') + o["ApprovalCode"]);
    stupac(QStringLiteral("Application ID"), o["EMVApplicationIdentifier"]);
    stupac(QStringLiteral("Application"), o["EMVApplicationName"]);
    static const char* const kProvjere[] = {"No cardholder verification", "Signature requested",
                                            "Online PIN requested", "Offline PIN requested",
                                            "Confirmation code verified (NFC)"};
    bool ok = false;
    const int cvm = o["CardholderVerificationMethod"].trimmed().toInt(&ok);
    // `ok` matters because a failed conversion gives 0, which would print "No cardholder
    // verification" for a field that says nothing. Without a usable value from 0 to 4 the line is
    // left out; the upper bound also keeps the index inside kProvjere.
    if (ok && cvm >= 0 && cvm <= 4)
        stupac(QStringLiteral("Verification"), QString::fromLatin1(kProvjere[cvm]));
    stupac(QStringLiteral("Iss"), o["CardName"]);
    const int vrsta = o.broj("TransactionType");
    // Other types, and a missing one read as 0, print no line instead of a guess.
    if (vrsta == 1 || vrsta == 2)
        stupac(QStringLiteral("Trx"), vrsta == 1 ? QStringLiteral("SALE") : QStringLiteral("Refund"));
    stupac(QStringLiteral("Amount"), funkcije::FormatirajIznosSTerminala(o["TransactionAmount1"]) +
                                         QLatin1Char(' ') + o["CurrencyLabel"]);
    stupac(QStringLiteral("Reference number"), o["ReferenceNumber"]);
    stupac(QStringLiteral("AcquirerName"), o["AcquirerName"]);
    return t;
}

// Handles the "txt" format alone, and only with a POS printer selected; otherwise it returns false
// before a report is begun. PrikaziIzvjesce opens the finished report on screen in place of
// printing it. A failed display is shown to the user, while the result is still true.
bool FormatSlipHtmlTxt(ado::TADOConnection& conn, const eTransactionResponse& o, const QString& Format,
                       bool PrikaziIzvjesce) {
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    if (Format != QLatin1String("txt") || env.indexPosPrintera < 0)
        return false;
    framework::izvjestaj::RepBegin(1, true);
    framework::izvjestaj::RepWrite(shell::PretvoriZaPOSPrinter(conn, TekstSlipa(o), env.oznakaPosPrintera));
    // The report has to be closed before the file is opened or sent to the printer, since both
    // read it by its name.
    framework::izvjestaj::RepClose(nullptr, true);
    if (PrikaziIzvjesce) {
        if (!framework::izvjestaj::reportEnvironment().openFile(env.reportFile(true)))
            framework::dialogSeam().message({framework::MessageKind::Error,
                                             QStringLiteral("Slip - Ispis"),
                                             QStringLiteral("Prikaz forme izvještaja nije uspio!"),
                                             QMessageBox::Ok,
                                             {}});
    } else
        shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
    return true;
}

// ---------------------------------------------------------------- the card transaction

namespace {

// The shared circular progress window while a transaction runs.
class Napredak {
public:
    Napredak() {
        // Without a QApplication no widget may be created. The window pointer then stays null and
        // the other methods do nothing, so the transaction also runs in a program without windows.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        prozor_ = new framework::TfrmProgressKruzni(QApplication::activeWindow());
        prozor_->setWindowTitle(QStringLiteral("POS terminal"));
        postavi(QStringLiteral("Nastavite na kartičnom terminalu..."), 2);
    }
    // The window is a child of the active window and may be destroyed together with it. The
    // QPointer is then null, and deleting null does nothing, so there is no double deletion.
    ~Napredak() { delete prozor_.data(); }
    void postavi(const QString& tekst, int pozicija) {
        if (!prozor_)
            return;
        prozor_->labPoruka->setText(tekst);
        prozor_->Indikator->setPosition(pozicija);
        prozor_->show();
        // Painted at once, because the calling thread blocks in socket waits right afterwards and
        // would not get round to a queued paint event.
        prozor_->repaint();
    }
    void sakrij() {
        if (prozor_)
            prozor_->hide();
    }

private:
    QPointer<framework::TfrmProgressKruzni> prozor_;
};

} // namespace

// Runs one action and decides in `Ok` whether it counts as paid: that takes an approval, or the
// user's consent, and a confirmation exchange that left no error. Exceptions are appended to
// `lMessage` and do not reach the caller.
void CRTTCP::CRTCPClientControl(const QString& akcija, bool& Ok, TOdgovor& Odgovor, int pozicija,
                                const QString& mode, const QString& rawText, const QString& paymentPosID,
                                const QString& oznaka) {
    Ok = false;
    // Any mode but "PRODUCTION" turns the trace on, so `lMessage` then holds the whole exchange
    // and is not a sign of failure by being filled.
    const bool trag = mode != QLatin1String("PRODUCTION");
    Napredak napredak;
    DnevnikTerminala dnevnik(conn_, pozicija);
    try {
        postavke_ = UcitajPostavkeTerminala(conn_, paymentPosID);
        TState stanje = TState::stIdle;
        TECR_TCPClient(akcija, Odgovor, stanje, trag, rawText.trimmed(), postavke_.port, postavke_.host,
                       oznaka.trimmed(), &dnevnik, vrijemeCitanja(postavke_));
        const QString a = Odgovor.action;
        if (a == QLatin1String("1001")) {
            // The progress window is hidden while the user answers and shown again by the next
            // step, so that it does not stand in front of the question.
            napredak.sakrij();
            Ok = SetMsgConfirmRejectTransaction(paymentPosID, Odgovor.InvoiceNumber);
            napredak.postavi(QStringLiteral("Obrada..."), 7);
        } else if (a == QLatin1String("1[AutoComplete]") || a == QLatin1String("2[AutoComplete]")) {
            Ok = AutoConfirmTransaction(paymentPosID, Odgovor.InvoiceNumber);
            // The confirmation is still sent for a refused transaction; only its result is
            // discarded, since a delivered confirmation does not make a refusal a payment.
            if (a == QLatin1String("2[AutoComplete]"))
                Ok = false;
        } else if (a == QLatin1String("3[Neodgovarajuci]")) {
            // The flag false tells the terminal to reject the approval that did not match the
            // request. The result of sending is not used: `Ok` is false either way.
            posaljiPotvrdu(paymentPosID, Odgovor.InvoiceNumber, false);
            Ok = false;
        } else if (a == QLatin1String("2003")) {
            Odgovor.lMessage += funkcije::kCRLF + QStringLiteral("Korisnik je prekinuo operaciju.");
            Ok = false;
        }
        // A slip is printed for error messages only, not for a refusal that came as a transaction
        // response. A cancellation, "2003", gets both the message above and a slip.
        if (Odgovor.lIdentifier == QLatin1String("002") && a != QLatin1String("1001") &&
            a != QLatin1String("1002") && a != QLatin1String("1018"))
            IspisiOdbijenuTransakciju(a, dnevnik.ID());
        // Lets the caller tie the journal row to the receipt. It is empty when the action began no
        // transaction.
        Odgovor.POSBlagajnaZaglavljaPaymentPOS_ID = dnevnik.ID().trimmed();
    } catch (const std::exception& e) {
        Odgovor.lMessage += funkcije::kCRLF + QStringLiteral("CRTCP - Client control:") + funkcije::kCRLF +
                            QString::fromUtf8(e.what());
    }
}

int CRTTCP::vrijemeCitanja(const PostavkeTerminalaECR& p) const {
    return p.vrijemeCitanjaMs > 0 ? p.vrijemeCitanjaMs : vrijemeCitanja_;
}

// Opens a new connection with settings read afresh, without trace and without a journal, so the
// confirmation cannot alter the row of the transaction. The "SendRaw" action also keeps the
// approval check out of it.
bool CRTTCP::posaljiPotvrdu(const QString& paymentPosID, int invoiceNumber, bool potvrdi) {
    const PostavkeTerminalaECR p = UcitajPostavkeTerminala(conn_, paymentPosID);
    TOdgovor o;
    TState s = TState::stIdle;
    TECR_TCPClient(QStringLiteral("SendRaw"), o, s, false,
                   ePayInterface::PorukaPotvrde(p.NazivTerminala, invoiceNumber, potvrdi), p.port, p.host,
                   QStringLiteral("ePay"), nullptr, vrijemeCitanja(p));
    // With the trace off, a clean exchange leaves nothing but line breaks in the message, and
    // trimming makes them empty. Error texts, including the one for an unreachable terminal,
    // remain and give false.
    return o.lMessage.trimmed().isEmpty();
}

bool CRTTCP::SetMsgConfirmRejectTransaction(const QString& paymentPosID, int invoiceNumber) {
    bool potvrdi = false;
    // A set `Odluka` replaces the dialog, so the decision can come from elsewhere than a window.
    if (Odluka)
        potvrdi = Odluka(invoiceNumber);
    else
        potvrdi = framework::dialogSeam().message(
                      {framework::MessageKind::Confirmation,
                       {},
                       QStringLiteral("Potrebno je potvrditi ili odbiti transakciju br. ") +
                           QString::number(invoiceNumber),
                       QMessageBox::NoButton,
                       {QStringLiteral("Potvrdi"), QStringLiteral("Odbi")}}) == framework::kCustomButtonBase;
    // The terminal is told in both cases, as a refusal also has to reach it. True needs the
    // consent and an errorless sending together: agreeing to 57 while the terminal cannot be
    // reached gives false.
    const bool poslano = posaljiPotvrdu(paymentPosID, invoiceNumber, potvrdi);
    return potvrdi && poslano;
}

bool CRTTCP::AutoConfirmTransaction(const QString& paymentPosID, int invoiceNumber) {
    return posaljiPotvrdu(paymentPosID, invoiceNumber, true);
}

// Composes the refusal slip from the journal row and the error number. A set `IspisSlipa` receives
// the text in place of the printer; without it and without a POS printer nothing is printed.
void CRTTCP::IspisiOdbijenuTransakciju(const QString& action, const QString& idTransakcije) {
    const QVariant red = funkcije::VrijednostIliNull(
        conn_, "SELECT concat_ws(chr(1), coalesce(DatumVrijemeTransakcije, ''), coalesce(NazivTerminala, ''))"
               " FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = " +
                   funkcije::GuidLiteral(idTransakcije));
    // If the row is not found, the text is empty and the split gives one empty element. value()
    // returns an empty text for a missing position, so the slip is printed without the time and
    // terminal lines.
    const QStringList v = red.toString().split(QChar(1));
    QStringList redovi{QStringLiteral("----------------------------------------"),
                       QStringLiteral("ODBIJENA TRANSAKCIJA"), TekstOdbijeneTransakcije(action),
                       QStringLiteral("----------------------------------------")};
    if (!v.value(0).isEmpty())
        redovi << QStringLiteral("Vrijeme: ") + v.value(0);
    if (!v.value(1).isEmpty())
        redovi << QStringLiteral("Terminal: ") + v.value(1);
    const QString slip = redovi.join(funkcije::kCRLF);
    if (IspisSlipa) {
        IspisSlipa(slip);
        return;
    }
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    if (env.indexPosPrintera < 0)
        return;
    framework::izvjestaj::RepBegin(1, true);
    // A print of its own: the printer is reset and set to its code page first.
    framework::izvjestaj::RepWrite(funkcije::PocetakIspisaPisaca(conn_, env.oznakaPosPrintera) +
                                   shell::PretvoriZaPOSPrinter(conn_, slip, env.oznakaPosPrintera));
    framework::izvjestaj::RepClose(nullptr, true);
    // Sent only after RepClose has finished the file, as in FormatSlipHtmlTxt.
    shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

} // namespace pos::uredaji
