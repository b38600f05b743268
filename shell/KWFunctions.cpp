/*
 * Scrambles text with a repeating XOR key, hashes bytes with SHA-1 through OpenSSL and times
 * intervals on the steady clock. One key serves the whole process: it begins as the built-in
 * default, and setting or loading another changes the scrambling calls that follow.
 */
#include "shell/KWFunctions.h"

#include "shell/CommonMessage.h"

#include <QSettings>
#include <chrono>
#include <openssl/evp.h>

namespace shell {

namespace {

// The function-local static is filled from the default on first use; returning a reference lets
// PostaviKljucSifriranja assign into it.
QByteArray& kwKey() {
    static QByteArray key = ZadaniKljucSifriranja();
    return key;
}

int64_t kwNowTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The built-in default key: 69 characters.
constexpr char kwDefaultKey[] = "Welmo poslovni sustav: kljuc za lozinke u postavkama, godina 2026 KW!";
static_assert(sizeof(kwDefaultKey) - 1 == 69);

QByteArray ZadaniKljucSifriranja() {
    return QByteArray(kwDefaultKey, sizeof(kwDefaultKey) - 1);
}

QByteArray KljucSifriranja() {
    return kwKey();
}

// An empty key is never stored, so the modulo in SifrirajTekst cannot divide by zero.
void PostaviKljucSifriranja(const QByteArray& kljuc) {
    kwKey() = kljuc.isEmpty() ? ZadaniKljucSifriranja() : kljuc;
}

// A missing entry reads as an empty string, so a key set earlier also gives way to the default.
void UcitajKljucSifriranja(const QString& datotekaPostavki) {
    QSettings ini(datotekaPostavki, QSettings::IniFormat);
    const QString kljuc = ini.value("Sigurnost/KljucSifriranja").toString();
    PostaviKljucSifriranja(kljuc.toLatin1());
}

QByteArray SifrirajTekst(const QByteArray& tekst) {
    const QByteArray& key = kwKey();
    const qsizetype l = key.size();
    QByteArray out(tekst.size(), Qt::Uninitialized);
    // The key is entered at its second byte: with three key bytes, text bytes 0 to 3 meet key[1],
    // key[2], key[0], key[1].
    for (qsizetype i = 0; i < tekst.size(); ++i)
        out[i] = static_cast<char>(tekst[i] ^ ~key[(i + 1) % l]);
    return out;
}

QString IzracunajHashHex(const QByteArray& tekst) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(tekst.constData(), static_cast<size_t>(tekst.size()), digest, &len, EVP_sha1(), nullptr) !=
        1)
        throw std::runtime_error("SHA-1 nije izračunat");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), len).toHex());
}

TStopWatch::TStopWatch(bool pokreni) {
    // Ticks are nanoseconds, so 2,500,000 of them give 2 ms, the fraction being cut off.
    fFrequency = 1000000000;
    fIsHighResolution = true;
    if (pokreni)
        Start();
}

void TStopWatch::Start() {
    fStartCount = kwNowTicks();
    fIsRunning = true;
}

void TStopWatch::Stop() {
    fStopCount = kwNowTicks();
    fIsRunning = false;
}

void TStopWatch::ShowElapsed() const {
    shell::detail::informacija(QStringLiteral("Proteklo tickova: %1 ").arg(ElapsedTicks()));
}

void TStopWatch::ShowElapsedMiliseconds() const {
    shell::detail::informacija(
        QStringLiteral("Proteklo vrijeme: %1 .").arg(ElapsedMiliseconds(), 8, 10, QLatin1Char('0')));
}

} // namespace shell
