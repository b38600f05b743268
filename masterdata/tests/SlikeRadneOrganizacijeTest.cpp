// The entity's pictures beside the program: copied in under their own names, never over a file
// already there, never out of their folder; folder and file names matched without regard to case.
#include "masterdata/SlikeRadneOrganizacije.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

void pisi(const QString& putanja, const QByteArray& sadrzaj) {
    QFile f(putanja);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << putanja.toStdString();
    f.write(sadrzaj);
}

QByteArray citaj(const QString& putanja) {
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SlikeRadneOrganizacije, ChosenPicturesAreCopiedUnderTheirOwnNames) {
    QTemporaryDir program, izvor;
    const QString p = program.path() + "/";
    const QString diakritik = QString::fromUtf8("Račun žig.png");
    pisi(izvor.filePath("logo.png"), "prvi");
    pisi(izvor.filePath(diakritik), "žig");
    struct Slucaj {
        const char* naziv;
        QString izabrana;
        const char* mapa;
        bool bezDijakritika;
        QString ime;        // stored in the column; empty when refused
        QString kopija;     // the file in the picture folder, relative to the program's folder
        const char* greska; // the beginning of the message
    };
    const Slucaj slucajevi[] = {
        {"a logo", izvor.filePath("logo.png"), kMapaLogo, true, "logo.png", "Logo/logo.png", ""},
        {"a diacritic in a logo's name", izvor.filePath(diakritik), kMapaLogo, true, "", "",
         "Naziv datoteke ne može sadržavati HR dijakritike\r\njer tada pri izvozu u PDF slika neće biti "
         "prikazana."},
        {"a diacritic in an icon's name", izvor.filePath(diakritik), kMapaIkone, false, diakritik,
         "Ikone/" + diakritik, ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const KopijaSlike k = KopirajSliku(p, s.mapa, s.izabrana, s.bezDijakritika);
        EXPECT_EQ(k.greska, QString::fromUtf8(s.greska));
        if (s.ime.isEmpty())
            continue;
        EXPECT_EQ(k.ime, s.ime);
        EXPECT_EQ(QDir::cleanPath(k.putanja), QDir::cleanPath(p + s.kopija));
        EXPECT_EQ(citaj(p + s.kopija), citaj(s.izabrana));
    }
    EXPECT_FALSE(QFileInfo::exists(p + "Logo/" + diakritik));
}

TEST(SlikeRadneOrganizacije, AFileAlreadyThereIsKeptWhateverTheCaseOfItsName) {
    QTemporaryDir program, izvor;
    const QString p = program.path() + "/";
    // The folder exists in lower case and holds the first copy.
    ASSERT_TRUE(QDir().mkpath(p + "logo"));
    pisi(p + "logo/Znak.PNG", "prvi");
    pisi(izvor.filePath("znak.png"), "drugi");
    const KopijaSlike k = KopirajSliku(p, kMapaLogo, izvor.filePath("znak.png"), true);
    EXPECT_TRUE(k.greska.isEmpty()) << k.greska.toStdString();
    EXPECT_EQ(k.ime, "znak.png");
    EXPECT_EQ(citaj(k.putanja), "prvi");
    EXPECT_FALSE(QFileInfo::exists(p + "Logo")) << "no second folder beside the one there";
    EXPECT_EQ(QDir(p + "logo").entryList(QDir::Files), QStringList{"Znak.PNG"});
    // Loading finds it by the stored name.
    EXPECT_EQ(QFileInfo(DatotekaSlike(p, kMapaLogo, "ZNAK.png")).fileName(), "Znak.PNG");
    EXPECT_EQ(DatotekaSlike(p, kMapaLogo, "nema.png"), "");
    EXPECT_EQ(DatotekaSlike(p, kMapaIkone, "znak.png"), "") << "another folder";
}

TEST(SlikeRadneOrganizacije, NamesThatWouldLeaveTheFolderAreRefused) {
    QTemporaryDir program, izvor;
    const QString p = program.path() + "/";
    // On this system a backslash is an ordinary character of a file name; on another it is a
    // separator, so such a name is refused.
    const QString kosa = izvor.filePath("..\\..\\izvan.png");
    pisi(kosa, "x");
    const KopijaSlike k = KopirajSliku(p, kMapaLogo, kosa, true);
    EXPECT_TRUE(k.greska.startsWith("Neispravan naziv datoteke")) << k.greska.toStdString();
    EXPECT_TRUE(k.ime.isEmpty() || !SiguranNazivDatoteke(k.ime));
    EXPECT_TRUE(QDir(p).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // A stored name is never followed out of the folder either.
    pisi(p + "tajna.png", "t");
    ASSERT_TRUE(QDir().mkpath(p + "Logo"));
    for (const char* ime : {"../tajna.png", "..", ".", "", "a/../../tajna.png", "..\\tajna.png"}) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(SiguranNazivDatoteke(ime));
        EXPECT_EQ(DatotekaSlike(p, kMapaLogo, ime), "");
    }
    EXPECT_TRUE(SiguranNazivDatoteke(QString::fromUtf8("Logo tvrtke (1).png")));
}
