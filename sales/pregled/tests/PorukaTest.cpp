// The subject and body of a mailed document.
#include "sales/pregled/SlanjeNaMail.h"

#include <gtest/gtest.h>

using namespace sales::pregled;

namespace {

PotpisPoruke potpis() {
    PotpisPoruke p;
    p.korisnik = QStringLiteral("ana");
    p.naziv = QStringLiteral("Primjer d.o.o.");
    p.naziv1 = QStringLiteral("Trgovina Primjer");
    p.mjesto = QStringLiteral("Zagreb");
    p.adresa = QStringLiteral("Ilica 1");
    p.ime = QStringLiteral("Ivo");
    p.prezime = QStringLiteral("Ivić");
    p.telefon = QStringLiteral("01 234");
    p.emailKnjigovodstvo = QStringLiteral("knjige@primjer.hr");
    p.emailText = QStringLiteral("  Hvala.  ");
    return p;
}

TEST(Poruka, SubjectAndBodyAsTheReaderSeesThem) {
    EXPECT_EQ(NaslovPoruke("Računi", "Kupac d.d.", "7", "02.03.2026"),
              "Računi za Kupac d.d. broj 7 od 02.03.2026");
    const QString n = "\r\n";
    const QString tijelo = n + "Poštovani, dokument je u privitku!" + n +
                           "Dokument: Računi za Kupac d.d. broj 7 od 02.03.2026" + n + n + "Hvala." + n + n +
                           "Za Primjer d.o.o." + n + "Ana" + n + n + "Primjer d.o.o." + n +
                           "Trgovina Primjer" + n + "Zagreb, Ilica 1" + n + n + "Kontakt osoba:" + n +
                           "Ivo Ivić" + n + "Telefon: 01 234" + n + n + "E-mail: knjige@primjer.hr" + n;
    EXPECT_EQ(TijeloPoruke(potpis(), "Računi", "Kupac d.d.", "7", "02.03.2026").toStdString(),
              tijelo.toStdString());
}

TEST(Poruka, OwnerAndRepeatedNamesAreLeftOut) {
    const struct {
        const char* opis;
        QString korisnik, naziv1;
        bool zaKorisnika, naziv1Vidljiv;
    } slucajevi[] = {
        {"a user", "ana", "Trgovina Primjer", true, true},
        {"the database owner", "DBO", "Trgovina Primjer", false, true},
        {"a second name of the same five letters", "ana", "Primjer d.d.", true, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        PotpisPoruke p = potpis();
        p.korisnik = s.korisnik;
        p.naziv1 = s.naziv1;
        const QString t = TijeloPoruke(p, "Računi", "K", "1", "01.01.2026");
        EXPECT_EQ(t.contains("\r\nZa Primjer d.o.o.\r\n"), s.zaKorisnika);
        EXPECT_EQ(t.contains("\r\n" + s.naziv1 + "\r\n"), s.naziv1Vidljiv);
    }
}

} // namespace
