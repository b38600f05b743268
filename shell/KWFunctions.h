#pragma once

// Unit KWFunctions: the stored-password scrambler, the SHA-1 digest and the stopwatch.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace shell {

// The scrambler's key: a setting of the installation. Every installation that shares
// settings or a database must use the same key; values scrambled under one key read back
// only under it. Until set, the built-in default (69 characters) is used.
QByteArray KljucSifriranja();
QByteArray ZadaniKljucSifriranja();
// An empty key restores the default.
void PostaviKljucSifriranja(const QByteArray& kljuc);
// Reads the key from [Sigurnost] KljucSifriranja of the settings file (as Latin-1 text);
// the default stays when the file has none.
void UcitajKljucSifriranja(const QString& datotekaPostavki);

// Symmetric scrambling of 8-bit text: byte i XOR NOT key[(i + 1) mod key length]. The same
// call scrambles and unscrambles; the result has the length of the text.
QByteArray SifrirajTekst(const QByteArray& tekst);

// The SHA-1 digest of the bytes as 40 lower-case hexadecimal characters.
QString IzracunajHashHex(const QByteArray& tekst);

// A stopwatch on the monotonic clock (nanosecond ticks).
class TStopWatch {
public:
    explicit TStopWatch(bool pokreni = false);
    void Start();
    void Stop();
    int64_t ElapsedTicks() const { return fStopCount - fStartCount; }
    int64_t ElapsedMiliseconds() const { return (fStopCount - fStartCount) * 1000 / fFrequency; }
    bool IsRunning() const { return fIsRunning; }
    bool IsHighResolution() const { return fIsHighResolution; }
    void ShowElapsed() const;
    void ShowElapsedMiliseconds() const;

private:
    int64_t fFrequency = 1000;
    bool fIsRunning = false;
    bool fIsHighResolution = false;
    int64_t fStartCount = 0;
    int64_t fStopCount = 0;
};

} // namespace shell
