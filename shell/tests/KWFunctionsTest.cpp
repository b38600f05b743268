/*
 * Checks the password scrambling, its key setting, the SHA-1 hex digest and the stopwatch.
 * Scrambling is a XOR, so the same call hides and restores a text. Its key is state shared by the
 * whole process: loading a settings file replaces it, and later calls use the new one. Tests that
 * scramble therefore hold a guard that resets the key when they end.
 */
#include "shell/KWFunctions.h"

#include "testsupport/ScriptedDialogs.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

class KeyGuard {
public:
    // A failed ASSERT returns from the test body at once; a destructor still runs then, a last
    // statement would not.
    ~KeyGuard() { PostaviKljucSifriranja({}); }
};

TEST(SifrirajTekst, IsItsOwnInverseAndKeepsTheLength) {
    KeyGuard guard;
    EXPECT_EQ(SifrirajTekst(QByteArray()), QByteArray());
    const QByteArray key = KljucSifriranja();
    // The indexes below count on this length, so a different one stops the test here.
    ASSERT_EQ(key.size(), 69);
    // character i is text[i] XOR NOT key[(i + 1) mod 69]
    const QByteArray a = SifrirajTekst("ab");
    // The operands are promoted to int, so both sides are cut back to one byte before comparing.
    EXPECT_EQ(static_cast<unsigned char>(a[0]), static_cast<unsigned char>('a' ^ ~key[1]));
    EXPECT_EQ(static_cast<unsigned char>(a[1]), static_cast<unsigned char>('b' ^ ~key[2]));
    EXPECT_EQ(SifrirajTekst("abc").left(2), a);
    // position 68 wraps to key character 0
    const QByteArray zeros(70, '\0');
    // Zero XOR a byte is that byte, so the result shows the inverted key itself; 70 bytes reach
    // (69 + 1) mod 69 = 1.
    const QByteArray s = SifrirajTekst(zeros);
    EXPECT_EQ(s[68], static_cast<char>(~key[0]));
    EXPECT_EQ(s[69], static_cast<char>(~key[1]));
}

// Random passwords, shorter and longer than the key, are scrambled into a settings file,
// read back and unscrambled.
TEST(SifrirajTekst, PasswordsRoundTripThroughTheSettingsFile) {
    KeyGuard guard;
    QTemporaryDir dir;
    const QString file = dir.filePath("postavke.ini");
    QRandomGenerator rng(115);
    // The length 10 is given because the leading NUL would otherwise end the literal.
    QList<QByteArray> passwords = {"", "lozinka", QByteArray(69, 'x'), QByteArray("\0\xff\x01 ;=[]\"\\", 10)};
    for (int i = 0; i < 200; ++i) {
        QByteArray p(rng.bounded(0, 200), Qt::Uninitialized);
        for (auto& c : p)
            c = static_cast<char>(rng.bounded(256));
        passwords.append(p);
    }
    for (const QByteArray& clear : passwords) {
        {
            // The inner block destroys the writer, which saves its changes, before the reader
            // opens the file.
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue("User/Name", "admin");
            ini.setValue("User/Password", SifrirajTekst(clear));
        }
        QSettings ini(file, QSettings::IniFormat);
        const QByteArray stored = ini.value("User/Password").toByteArray();
        // An empty password scrambles to an empty one, so the two would be equal.
        if (!clear.isEmpty()) {
            EXPECT_NE(stored, clear);
        }
        ASSERT_EQ(SifrirajTekst(stored), clear) << clear.toHex().toStdString();
    }
}

TEST(SifrirajTekst, KeyIsASettingOfTheInstallation) {
    KeyGuard guard;
    QTemporaryDir dir;
    const QString file = dir.filePath("postavke.ini");
    const QByteArray underDefault = SifrirajTekst("tajna");
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue("Sigurnost/KljucSifriranja", "drugi kljuc ove instalacije");
    }
    UcitajKljucSifriranja(file);
    EXPECT_EQ(KljucSifriranja(), QByteArray("drugi kljuc ove instalacije"));
    const QByteArray underOwn = SifrirajTekst("tajna");
    EXPECT_NE(underOwn, underDefault);
    EXPECT_EQ(SifrirajTekst(underOwn), QByteArray("tajna"));
    // No such file was created: loading it must drop the key loaded above and fall back to the
    // default.
    UcitajKljucSifriranja(dir.filePath("nema.ini"));
    EXPECT_EQ(KljucSifriranja(), ZadaniKljucSifriranja());
}

TEST(IzracunajHashHex, PublishedSha1Vectors) {
    EXPECT_EQ(IzracunajHashHex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(IzracunajHashHex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // 56 bytes leave no room for SHA-1's padding and length in one 64-byte block (56 + 1 + 8 =
    // 65), so a second is hashed.
    EXPECT_EQ(IzracunajHashHex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(IzracunajHashHex(QByteArray("\x00\xff\xe8", 3)), "dfa7fb9f9e1886ddcbe676fd635a3dc31897373d");
}

TEST(TStopWatch, MeasuresAndShowsElapsedTime) {
    testsupport::ScriptedDialogs dialogs;
    TStopWatch w(true);
    EXPECT_TRUE(w.IsRunning());
    EXPECT_TRUE(w.IsHighResolution());
    w.Stop();
    EXPECT_FALSE(w.IsRunning());
    // Zero is accepted, as start and stop may fall on the same tick.
    EXPECT_GE(w.ElapsedTicks(), 0);
    w.ShowElapsedMiliseconds();
    EXPECT_TRUE(dialogs.lastText().startsWith("Proteklo vrijeme: 0000000"))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().endsWith(" ."));
    w.ShowElapsed();
    EXPECT_TRUE(dialogs.lastText().startsWith("Proteklo tickova: "));
}

} // namespace
