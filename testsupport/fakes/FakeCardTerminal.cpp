/*
 * Plays a card terminal on a loopback socket, with one background thread that serves the
 * connections one after another. For each connection run() calls posluzi(), which reads the
 * request frame, checks it, picks a script, sends the first byte and then carries out the steps.
 * The test thread adds scripts and reads the results through the public methods, and the two sides
 * share the queue, the chooser and the lists under Impl's mutex. A pipe wakes the thread out of
 * its waits when the object is destroyed. To see the results of a finished exchange, call
 * pricekaj() before zahtjevi() or greske().
 */
#include "testsupport/fakes/FakeCardTerminal.h"

#include <QDateTime>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ACK = 0x06;

// ETX is appended before the XOR is taken, so it counts in the check byte while STX does not. For
// the message "A" the sum is 0x41 ^ 0x03 = 0x42 and the frame is 02 41 03 42.
QByteArray terminalniOkvir(const QByteArray& poruka) {
    QByteArray tijelo = poruka + ETX;
    char lrc = 0;
    for (const char c : tijelo)
        lrc = static_cast<char>(lrc ^ c);
    return STX + tijelo + lrc;
}

} // namespace

// The mutex covers skripte, izbor, zahtjevi, greske and zavrseno. The descriptors and port are set
// before the thread starts, and veza is touched by that thread alone, so these go without it.
struct FakeCardTerminal::Impl {
    int listenFd = -1;
    // The destructor writes one byte that is not read back, so the read end stays readable and
    // every later poll on it returns at once.
    int wakePipe[2] = {-1, -1};
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<Skripta> skripte;
    std::function<Skripta(const QString&)> izbor;
    QStringList zahtjevi, greske;
    int veza = 0;
    int zavrseno = 0; // connections ended

    bool zaustavljen() const {
        pollfd p{wakePipe[0], POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }

    // Waits up to ms for input on the connection; false when stopped or the time is up.
    bool cekajUlaz(int c, int ms) const {
        pollfd fds[2] = {{c, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        // A timeout and a poll error both count as no input, and a stop request wins even when the
        // connection has data waiting.
        if (poll(fds, 2, ms) <= 0 || fds[1].revents)
            return false;
        return true;
    }

    // The request frame: up to ETX LF. Empty when the till closed or sent nothing.
    QByteArray citajZahtjev(int c) {
        QByteArray z;
        char b = 0;
        // The 3000 ms run anew for each byte, so they limit a pause and not the whole frame.
        // Reading single bytes leaves whatever follows the frame in the socket.
        while (cekajUlaz(c, 3000) && read(c, &b, 1) == 1) {
            z += b;
            // A line feed ends the frame only right after ETX, so one inside the message is kept.
            // If the frame never ends, the part received is returned and provjeri() notes its
            // shape.
            if (b == '\n' && z.size() > 1 && z[z.size() - 2] == ETX)
                break;
        }
        return z;
    }

    // Gathers the faults in a local list and takes the mutex just to append them, so the caller
    // must not hold it. A fault does not change what the terminal answers.
    void provjeri(const QByteArray& okvir, const QString& poruka) {
        QStringList g;
        if (!okvir.startsWith(STX) || !okvir.endsWith(QByteArray(1, ETX) + '\n'))
            g << QStringLiteral("okvir nije STX ... ETX LF");
        const QStringList polja = poruka.split(QLatin1Char('|'));
        // value() gives an empty text for a field that is not there, so a short message is
        // reported as faulty instead of being indexed past its end.
        const QString vrsta = polja.value(1);
        if (polja.value(0).isEmpty())
            g << QStringLiteral("nema naziva terminala");
        if (vrsta == QLatin1String("010") || vrsta == QLatin1String("014")) {
            if (polja.size() != 15)
                g << QStringLiteral("zahtjev ima %1 polja").arg(polja.size());
            const QString iznos = polja.value(3);
            bool ok = false;
            iznos.toLongLong(&ok);
            // The amount must be a whole number of cents: 1250 passes, while 12.50 and an empty
            // field are noted.
            if (!ok || iznos.contains(QLatin1Char('.')) || iznos.contains(QLatin1Char(',')))
                g << QStringLiteral("iznos nije u stotinkama: ") + iznos;
            if (vrsta == QLatin1String("014") && polja.value(2).isEmpty())
                g << QStringLiteral("storno bez broja transakcije");
        } else if (vrsta == QLatin1String("030")) {
            if (polja.size() != 4 ||
                (polja.value(3) != QLatin1String("0") && polja.value(3) != QLatin1String("1")))
                g << QStringLiteral("potvrda nije naziv|030|broj|0/1");
        }
        std::lock_guard l(mutex);
        greske << g;
    }

    // Writes the bytes; false when the till is gone.
    static bool posalji(int c, const QByteArray& b) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the whole test process. A partial write also counts as failure.
        return send(c, b.constData(), static_cast<size_t>(b.size()), MSG_NOSIGNAL) == b.size();
    }

    void posluzi(int c, int broj) {
        const QByteArray okvir = citajZahtjev(c);
        // A connection that sent nothing is not recorded and uses up no script, but run() still
        // counts it as ended.
        if (okvir.isEmpty())
            return;
        // Latin-1 maps each byte to one character, so no input can fail to decode. The frame
        // characters are removed wherever they stand, not just at the ends.
        const QString poruka =
            QString::fromLatin1(okvir).remove(QChar(STX)).remove(QChar(ETX)).remove(QChar('\n'));
        provjeri(okvir, poruka);
        Skripta s;
        {
            // The chooser is called with the mutex held, so it must not call dodaj(), zahtjevi()
            // or another method that locks it. Added scripts go first, and the chooser is asked
            // once the queue is empty.
            std::lock_guard l(mutex);
            zahtjevi << poruka;
            if (!skripte.empty()) {
                s = std::move(skripte.front());
                skripte.pop_front();
            } else if (izbor) {
                s = izbor(poruka);
            }
        }
        const QStringList polja = poruka.split(QLatin1Char('|'));
        // The default for a confirmation names the terminal back: "T|030|5|1" is answered with the
        // frame "030|T". A script given by the test, if not empty, takes its place.
        if (s.empty() && polja.value(1) == QLatin1String("030"))
            s = {FakeCardTerminal::okvir("030|" + polja.value(0))};
        // Potvrda has an effect as the first step alone, because the byte goes out before the
        // steps run; the loop below passes over it anywhere.
        const bool zamjena = !s.empty() && s.front().vrsta == Korak::Vrsta::Potvrda;
        if (!posalji(c, zamjena ? s.front().podaci : QByteArray(1, ACK)))
            return;
        for (const Korak& k : s) {
            switch (k.vrsta) {
            case Korak::Vrsta::Okvir:
                posalji(c, terminalniOkvir(k.podaci));
                break;
            case Korak::Vrsta::Odgovor:
                // Takes the terminal name from field 0 and the amount from field 3. With field 2
                // empty the third connection gets invoice number 1000 + 3 = 1003; with "17" in it,
                // 17.
                posalji(c, terminalniOkvir(
                               porukaOdgovora(polja.value(0), polja.value(3),
                                              polja.value(2).isEmpty() ? 1000 + broj : polja.value(2).toInt(),
                                              k.broj)
                                   .toLatin1()));
                break;
            case Korak::Vrsta::Bajtovi:
                posalji(c, k.podaci);
                break;
            case Korak::Vrsta::Cekaj: {
                pollfd p{wakePipe[0], POLLIN, 0};
                // Polls the wake pipe for the wait instead of sleeping, so destroying the terminal
                // cuts a long step short.
                if (poll(&p, 1, k.broj) > 0)
                    return;
                break;
            }
            case Korak::Vrsta::Zatvori:
                return;
            case Korak::Vrsta::Potvrda:
                break;
            case Korak::Vrsta::Zadrzi: {
                char b = 0;
                // Throws away what the till sends until it closes, the terminal is stopped or 60
                // seconds pass without a byte.
                while (cekajUlaz(c, 60000) && read(c, &b, 1) == 1) {
                }
                return;
            }
            }
        }
        // A terminal that has said its piece waits for the till to close.
        char b = 0;
        // Draining the input first matters because closing a TCP socket with unread data can reset
        // the connection, and the till could then lose the last frames.
        while (cekajUlaz(c, 2000) && read(c, &b, 1) == 1) {
        }
    }

    void run() {
        for (;;) {
            pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
            // An interrupted poll is simply tried again.
            if (poll(fds, 2, -1) < 0)
                continue;
            // Looked at before accept(), so a connection that is still waiting does not hold up
            // the stop.
            if (fds[1].revents)
                return;
            const int c = accept(listenFd, nullptr, nullptr);
            if (c < 0)
                continue;
            // Each step leaves at once, as a terminal's frames do.
            const int jedan = 1;
            setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &jedan, sizeof jedan);
            // Runs to its end before the next accept(), so a second till waits in the listen
            // queue. Connections are numbered from 1.
            posluzi(c, ++veza);
            close(c);
            // Counted after the close, so a test woken by pricekaj() finds the connection already
            // finished. The change is made under the mutex so that the waiter cannot miss it.
            std::lock_guard l(mutex);
            ++zavrseno;
            changed.notify_all();
        }
    }
};

FakeCardTerminal::Korak FakeCardTerminal::okvir(const QString& poruka) {
    // Holds the bare message; terminalniOkvir() adds STX, ETX and the check byte when the step is
    // sent. Characters outside Latin-1 do not survive this conversion.
    return {Korak::Vrsta::Okvir, poruka.toLatin1(), 0};
}
FakeCardTerminal::Korak FakeCardTerminal::odgovor(int transactionStatus) {
    return {Korak::Vrsta::Odgovor, {}, transactionStatus};
}
FakeCardTerminal::Korak FakeCardTerminal::bajtovi(const QByteArray& b) {
    return {Korak::Vrsta::Bajtovi, b, 0};
}
FakeCardTerminal::Korak FakeCardTerminal::cekaj(int ms) {
    return {Korak::Vrsta::Cekaj, {}, ms};
}
FakeCardTerminal::Korak FakeCardTerminal::zatvori() {
    return {Korak::Vrsta::Zatvori, {}, 0};
}
FakeCardTerminal::Korak FakeCardTerminal::zadrzi() {
    return {Korak::Vrsta::Zadrzi, {}, 0};
}

FakeCardTerminal::Korak FakeCardTerminal::potvrda(char bajt) {
    return {Korak::Vrsta::Potvrda, QByteArray(1, bajt), 0};
}

FakeCardTerminal::Skripta FakeCardTerminal::odobri() {
    // The order is the one the till sees: two progress frames, then the response with status 1,
    // which is built from the request when the step runs.
    return {okvir(QStringLiteral("001|T|17|Kartica ocitana")), okvir(QStringLiteral("062|T|1|0")),
            odgovor(1)};
}
FakeCardTerminal::Skripta FakeCardTerminal::odbij() {
    return {okvir(QStringLiteral("001|T|17|Kartica ocitana")), odgovor(0)};
}
FakeCardTerminal::Skripta FakeCardTerminal::dogadjaj(int broj) {
    // With broj 12 the message is "002|T|12|Dogadjaj|77|5|A1|1250|". No response follows, so the
    // till gets the event and then silence until the connection ends.
    return {okvir(QStringLiteral("002|T|%1|Dogadjaj|77|5|A1|1250|").arg(broj))};
}

QString FakeCardTerminal::porukaOdgovora(const QString& terminal, const QString& iznos, int invoiceNumber,
                                         int transactionStatus) {
    // Starts with 81 empty fields, so those not set below still hold their place and the joined
    // text has 80 separators.
    QStringList p(81);
    p[0] = QStringLiteral("010");
    p[1] = terminal;
    p[2] = iznos;
    p[4] = QStringLiteral("978");
    p[5] = QStringLiteral("EUR");
    p[6] = QStringLiteral("************4321");
    p[7] = QString::number(invoiceNumber);
    p[8] = QStringLiteral("2812");
    // Status 1 alone counts as approved: it fills field 9 and gives ODOBRENO, while any other
    // number leaves field 9 empty and gives ODBIJENO.
    p[9] = transactionStatus == 1 ? QStringLiteral("A1B2C3") : QString();
    p[11] = transactionStatus == 1 ? QStringLiteral("ODOBRENO") : QStringLiteral("ODBIJENO");
    p[12] = QString::number(transactionStatus);
    p[13] = QStringLiteral("1");
    p[14] = QStringLiteral("2");
    p[15] = QStringLiteral("26/12/18");
    p[16] = QStringLiteral("10:15:30");
    p[18] = QStringLiteral("MASTERCARD");
    p[19] = QStringLiteral("TID00042");
    p[22] = QStringLiteral("7");
    p[24] = QStringLiteral("000123");
    p[25] = QStringLiteral("MID998877");
    p[30] = QStringLiteral("A1B2C3");
    p[31] = QStringLiteral("A0000000041010");
    p[33] = QStringLiteral("0000008000");
    p[34] = QStringLiteral("1F0302");
    p[39] = QStringLiteral("0042");
    p[41] = QStringLiteral("MASTERCARD");
    p[71] = QStringLiteral("REF-%1").arg(invoiceNumber);
    return p.join(QLatin1Char('|'));
}

FakeCardTerminal::FakeCardTerminal(int port) : d(std::make_unique<Impl>()) {
    d->listenFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const int jedan = 1;
    if (d->listenFd >= 0)
        setsockopt(d->listenFd, SOL_SOCKET, SO_REUSEADDR, &jedan, sizeof jedan);
    // The conditions run from left to right and stop at the first failure, so listen() is reached
    // only on a bound socket.
    if (d->listenFd < 0 || bind(d->listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(d->listenFd, 8) != 0 || pipe(d->wakePipe) != 0)
        throw std::runtime_error("FakeCardTerminal: cannot listen on loopback");
    socklen_t len = sizeof addr;
    // With port 0 the system picks the port during bind(), so the real number has to be read back
    // from the socket.
    getsockname(d->listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    d->port = ntohs(addr.sin_port);
    // Started last because run() uses the listening socket and the wake pipe at once and without a
    // lock.
    d->thread = std::thread([this] { d->run(); });
}

FakeCardTerminal::~FakeCardTerminal() {
    const char x = 1;
    // The byte has to come before join(), since the thread otherwise waits in poll() without a
    // time limit. The descriptors are closed after join() because the thread still polls them
    // until then.
    [[maybe_unused]] const ssize_t written = write(d->wakePipe[1], &x, 1);
    d->thread.join();
    close(d->listenFd);
    close(d->wakePipe[0]);
    close(d->wakePipe[1]);
}

void FakeCardTerminal::dodaj(Skripta s) {
    std::lock_guard l(d->mutex);
    // Scripts are used in the order they were added, one for each connection that sends a request.
    d->skripte.push_back(std::move(s));
}

void FakeCardTerminal::naZahtjev(std::function<Skripta(const QString& poruka)> izbor) {
    std::lock_guard l(d->mutex);
    d->izbor = std::move(izbor);
}

int FakeCardTerminal::port() const {
    return d->port;
}

QStringList FakeCardTerminal::zahtjevi() const {
    std::lock_guard l(d->mutex);
    return d->zahtjevi;
}

QStringList FakeCardTerminal::greske() const {
    std::lock_guard l(d->mutex);
    return d->greske;
}

void FakeCardTerminal::pricekaj(int brojVeza, int timeoutMs) const {
    std::unique_lock l(d->mutex);
    // The count runs from construction, so after two connections the next one is awaited with 3. A
    // timeout returns without any sign, and the test has to check the outcome itself.
    d->changed.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] { return d->zavrseno >= brojVeza; });
}

} // namespace testsupport
