#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// An ePay card terminal on loopback TCP, scripted by the test. Each connection takes the next
// script; a request frame (STX, message, ETX, LF) is recorded, checked as the terminal would
// check it, acknowledged with ACK and answered by the script's steps. A connection with no
// script left answers a confirmation ("030") with "030" and anything else with nothing.
// Terminal frames are STX, message, ETX and the LRC (XOR of the bytes after STX up to ETX).
class FakeCardTerminal {
public:
    struct Korak {
        enum class Vrsta { Okvir, Odgovor, Bajtovi, Cekaj, Zatvori, Zadrzi, Potvrda } vrsta;
        QByteArray podaci; // Okvir: message text; Bajtovi: raw bytes; Potvrda: the byte for ACK
        int broj = 0;      // Odgovor: TransactionStatus; Cekaj: milliseconds
    };
    using Skripta = std::vector<Korak>;

    // A terminal frame with that message.
    static Korak okvir(const QString& poruka);
    // The transaction response ("010", 81 fields) to the request of the connection: its
    // terminal name and amount, its invoice number (a void's) or 1000 + the connection's
    // number, the status.
    static Korak odgovor(int transactionStatus);
    static Korak bajtovi(const QByteArray& b);
    static Korak cekaj(int ms);
    // Closes the connection.
    static Korak zatvori();
    // Keeps the connection open without a word until the till closes it.
    static Korak zadrzi();
    // As the first step: the request is answered with that byte instead of ACK.
    static Korak potvrda(char bajt);
    static Korak nak() { return potvrda(0x15); }

    // Ready-made scripts of a sale.
    static Skripta odobri();           // card obtained, reader state, approved response
    static Skripta odbij();            // declined response
    static Skripta dogadjaj(int broj); // error or event "002" with that number

    // Listens on the loopback port given, or on a free one (0).
    explicit FakeCardTerminal(int port = 0);
    ~FakeCardTerminal();
    FakeCardTerminal(const FakeCardTerminal&) = delete;
    FakeCardTerminal& operator=(const FakeCardTerminal&) = delete;

    // The script of the next connection not yet scripted.
    void dodaj(Skripta s);
    // The script of a connection when none was added, chosen by its request message (called on
    // the terminal's thread); an empty script answers as above.
    void naZahtjev(std::function<Skripta(const QString& poruka)> izbor);
    int port() const;
    QString portTekst() const { return QString::number(port()); }
    // The request messages received so far (frame characters removed), in order.
    QStringList zahtjevi() const;
    // What the terminal found wrong in the requests (frame, fields, amount).
    QStringList greske() const;
    // Waits until that many connections have ended (scripts with late steps included).
    void pricekaj(int brojVeza, int timeoutMs = 5000) const;

    // The 81 fields of a transaction response as the terminal sends them.
    static QString porukaOdgovora(const QString& terminal, const QString& iznos, int invoiceNumber,
                                  int transactionStatus);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace testsupport
