#include "pos/postavke/TerminalECR.h"

#include <QStringList>
#include <QTcpSocket>
#include <stdexcept>
#include <string>

namespace pos {

namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char LF = 0x0A;

int broj(const QStringList& polja, int i) {
    return i < polja.size() ? polja[i].trimmed().toInt() : 0;
}

// The text between the frame's control characters, blanks trimmed.
QString bezKontrolnih(const QByteArray& okvir) {
    QString t = QString::fromLatin1(okvir);
    int p = 0, k = t.size();
    while (p < k && (t[p].unicode() < 0x20 || t[p] == ' '))
        ++p;
    while (k > p && (t[k - 1].unicode() < 0x20 || t[k - 1] == ' '))
        --k;
    return t.mid(p, k - p);
}

class Veza {
public:
    Veza(bool trag, int vrijeme) : trag_(trag), vrijeme_(vrijeme) {}
    QTcpSocket socket;
    RazmjenaTerminala r;

    // A trace line of the connection steps replaces the message.
    void tragZamijeni(const QString& t) { r.odgovor.lMessage = trag_ ? t : QString(); }
    // A trace line of the exchange is appended after CR LF.
    void tragDodaj(const QString& t) {
        r.odgovor.lMessage += QStringLiteral("\r\n") + (trag_ ? t : QString());
    }

    bool spoji(const QString& adresa, quint16 port) {
        socket.connectToHost(adresa, port);
        if (socket.waitForConnected(vrijeme_))
            return true;
        tragZamijeni(QStringLiteral("Not Connected!\r\n") + socket.errorString());
        r.stanje = StanjeTerminala::stError;
        socket.abort();
        return false;
    }

    QByteArray citajBajt() {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(vrijeme_))
            throw std::runtime_error(socket.errorString().toStdString());
        char c = 0;
        socket.getChar(&c);
        return QByteArray(1, c);
    }

    // Up to and including ETX, then the check byte.
    QByteArray citajOkvir(char& provjera) {
        QByteArray okvir;
        for (;;) {
            const QByteArray b = citajBajt();
            okvir += b;
            if (b[0] == ETX)
                break;
        }
        provjera = citajBajt()[0];
        return okvir;
    }

    void razmijeni(const QString& poruka) {
        OdgovorTerminala& o = r.odgovor;
        o.lIdentifier = QStringLiteral("000");
        o.lMessage.clear();
        try {
            QByteArray okvir;
            okvir += STX;
            okvir += poruka.toLatin1();
            okvir += ETX;
            okvir += LF;
            socket.write(okvir);
            if (!socket.waitForBytesWritten(vrijeme_))
                throw std::runtime_error(socket.errorString().toStdString());
            tragDodaj(QStringLiteral("Send> ") + poruka);
            tragDodaj(QStringLiteral("([ACK] Recive)< ") +
                      QString::number(static_cast<uchar>(citajBajt()[0])));
            for (;;) {
                char provjera = 0;
                const QString tekst = bezKontrolnih(citajOkvir(provjera));
                tragDodaj(QStringLiteral("[LRC](%1) Received message:").arg(static_cast<uchar>(provjera)) +
                          tekst);
                const QString vrsta = tekst.left(3);
                const QStringList polja = tekst.split('|');
                if (vrsta == QLatin1String("002")) {
                    o.action = QString::number(broj(polja, 3));
                    o.InvoiceNumber = broj(polja, 5);
                    o.lIdentifier = vrsta;
                    return;
                }
                if (vrsta == QLatin1String("010")) {
                    if (polja.size() < 81)
                        throw std::runtime_error("Transaction response with " + std::to_string(polja.size()) +
                                                 " fields");
                    o.InvoiceNumber = broj(polja, 7);
                    o.TransactionStatus = broj(polja, 12);
                    o.action = o.TransactionStatus == 1 ? QStringLiteral("1[AutoComplete]")
                                                        : QStringLiteral("2[AutoComplete]");
                    o.lIdentifier = vrsta;
                    return;
                }
                if (vrsta == QLatin1String("030"))
                    return;
                // events ("001"), reader states ("062") and others: keep waiting
            }
        } catch (const std::exception& e) {
            const QString t = QString::fromUtf8(e.what());
            if (!t.contains(QLatin1String("Connection Closed Gracefully")) &&
                !t.contains(QLatin1String("remote host closed"), Qt::CaseInsensitive))
                o.lMessage += QStringLiteral("\r\nERROR [Cli Socket - Connection]: ") + t;
        }
    }

private:
    bool trag_;
    int vrijeme_;
};

} // namespace

RazmjenaTerminala RazmijeniSTerminalom(const QString& akcija, const QString& uredjaj, const QString& adresa,
                                       const QString& port, const QString& poruka, bool trag,
                                       int vrijemeCitanjaMs) {
    Veza v(trag, vrijemeCitanjaMs);
    const QString host = adresa.trimmed().isEmpty() ? QStringLiteral("localhost") : adresa.trimmed();
    bool ok = false;
    const int p = (port.trimmed().isEmpty() ? QStringLiteral("6666") : port.trimmed()).toInt(&ok);
    const quint16 brojPorta = ok && p > 0 && p < 65536 ? static_cast<quint16>(p) : 6666;
    if (akcija == QLatin1String("Connect") && v.spoji(host, brojPorta))
        v.tragZamijeni(QStringLiteral("Connected!"));
    if (v.socket.state() != QAbstractSocket::ConnectedState)
        v.spoji(host, brojPorta);
    if (v.socket.state() == QAbstractSocket::ConnectedState) {
        if (akcija == QLatin1String("Disconnect")) {
            v.socket.disconnectFromHost();
            if (v.socket.state() != QAbstractSocket::UnconnectedState &&
                !v.socket.waitForDisconnected(vrijemeCitanjaMs)) {
                v.tragZamijeni(QStringLiteral("Not Disconnected!"));
                v.r.stanje = StanjeTerminala::stError;
            } else
                v.tragZamijeni(QStringLiteral("Disconnected!"));
        } else if (uredjaj.trimmed() == QLatin1String("ePay") &&
                   (akcija == QLatin1String("SendRaw") || akcija == QLatin1String("Transaction") ||
                    akcija == QLatin1String("CustomScreen")) &&
                   !poruka.trimmed().isEmpty())
            v.razmijeni(poruka);
    } else
        v.r.odgovor.lMessage = QStringLiteral("Provjerite terminal.");
    v.socket.abort();
    return v.r;
}

QString PorukaPotvrdeTransakcije(const QString& nazivTerminala, int brojRacuna, bool potvrdi) {
    return QStringList{nazivTerminala, QStringLiteral("030"), QString::number(brojRacuna),
                       QString::number(potvrdi ? 1 : 0)}
        .join('|');
}

} // namespace pos
