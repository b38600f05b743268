// The check-in, the check-out and the guest book as the receptionist works them: the tourist-tax
// category by age, the confirmations and their messages, the guest-book numbers of a year, and
// the writes of a stay with the room's status.
#include "reception/tests/Recepcija.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "reception/Prijave.h"
#include "reception/Rezervacije.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace reception;

namespace {

class Prijave : public ::testing::Test {
protected:
    Hotel h;
    QString hrvatska, osobna;
    ado::TADOConnection& r() { return *h.recepcioner; }

    void SetUp() override {
        static int n = 0;
        h.napravi(QStringLiteral("P%1").arg(++n), QStringLiteral("recepcioner_prijave"));
        hrvatska = isporucenaHrvatska();
        osobna = IDPoNazivu(r(), QStringLiteral("VrsteOsobnihDokumenata"), QStringLiteral("Naziv"),
                            QStringLiteral("Osobna iskaznica (domaća)"));
    }

    // A complete check-in of Marko Babić in room 101 for three nights.
    RedPrijave gost(const QDateTime& knjiga) {
        RedPrijave p = NovaPrijava(r(), h.jedinica, knjiga);
        p[QStringLiteral("Ime")] = QStringLiteral("Marko");
        p[QStringLiteral("Prezime")] = QStringLiteral("Babić");
        PostaviNazive(p);
        p[QStringLiteral("PoslovniPartnerID")] = h.soba101;
        p[QStringLiteral("VrstaUslugeID")] = h.nocenje;
        p[QStringLiteral("SmjestajOdDatuma")] = knjiga.date();
        p[QStringLiteral("SmjestajDoDatuma")] = knjiga.date().addDays(3);
        p[QStringLiteral("Cijena")] = 180;
        p[QStringLiteral("PostotakZaCjenuSmjestaja")] = 100;
        p[QStringLiteral("DatumRodjenja")] = QDate(1990, 4, 2);
        p[QStringLiteral("DrzavljanstvoID")] = hrvatska;
        p[QStringLiteral("DrzavaPrebivalistaID")] = hrvatska;
        p[QStringLiteral("VrstaOsobnogDokumentaID")] = osobna;
        p[QStringLiteral("BrojOsobnogDokumenta")] = QStringLiteral("117000111");
        p[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Split");
        return p;
    }
};

} // namespace

TEST(KategorijaPoDobiTest, UnderTwelveFromTwelveToSeventeenAndAdults) {
    struct Slucaj {
        QDate rodjen, danas;
        const char* oznaka;
    };
    const Slucaj slucajevi[] = {
        {QDate(2014, 7, 1), QDate(2026, 6, 30), "1"},  // a day before the twelfth birthday
        {QDate(2014, 7, 1), QDate(2026, 7, 1), "2"},   // exactly twelve
        {QDate(2008, 7, 2), QDate(2026, 7, 1), "2"},   // a day before eighteen
        {QDate(2008, 7, 1), QDate(2026, 7, 1), "14"},  // exactly eighteen
        {QDate(2008, 2, 29), QDate(2026, 2, 28), "2"}, // born on 29 February: still seventeen
        {QDate(2008, 2, 29), QDate(2026, 3, 1), "14"}, // and eighteen on 1 March
        {QDate(2026, 1, 5), QDate(2026, 7, 1), "1"},   // a baby
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(OznakaKategorijePoDobi(s.rodjen, s.danas), QString::fromLatin1(s.oznaka))
            << s.rodjen.toString(Qt::ISODate).toStdString() << " on "
            << s.danas.toString(Qt::ISODate).toStdString();
}

TEST_F(Prijave, TheShippedCodeListsHoldTheRowsTheRulesLookFor) {
    // The age rule's categories with their payment factors, the arrival organisation of every new
    // stay and the document kind of a walk-in.
    EXPECT_EQ(
        tekst("SELECT string_agg(Oznaka || '=' || CAST(KoeficijentPlacanja AS numeric(4, 2)), ' ' ORDER BY "
              "Oznaka) FROM KategorijeBoravisnePristojbe WHERE Oznaka IN ('1', '2', '14')"),
        "1=0.00 14=1.00 2=0.50");
    EXPECT_FALSE(IDPoNazivu(r(), "TuristOrganizacijaDolaska", "Naziv", "Osobno").isEmpty());
    EXPECT_FALSE(osobna.isEmpty());
    EXPECT_EQ(KategorijaPoDobi(r(), QDate(2016, 1, 1), QDate(2026, 7, 1)),
              IDPoNazivu(r(), "KategorijeBoravisnePristojbe", "Oznaka", "1"));
}

TEST_F(Prijave, ACheckInWithoutTheGuestBookDataIsRefusedInItsOrder) {
    const QDateTime dan(QDate(2032, 5, 4), QTime(15, 20));
    struct Slucaj {
        const char* stupac;
        const char* poruka;
        const char* stranica;
    };
    // Each row left without one value: the first refusal in the confirmation's order.
    const Slucaj slucajevi[] = {
        {"PoslovnaJedinicaID", "Morate upisati poslovnu jedinicu.", "Osnovno"},
        {"KnjigaGostijuRedniBroj", "Unesite redni broj veći od nula.", "Osnovno"},
        {"OrganizacijskaJedinica", "Morate upisati naziv.", "Osnovno"},
        {"PoslovniPartnerID", "Unesite smještajnu jedinicu.", "Osnovno"},
        {"VrstaUslugeID", "Morate upisati uslugu.", "Osnovno"},
        {"Cijena", "Unesite cijenu.", "Osnovno"},
        {"DatumRodjenja", "Unesite datum rođenja.", "Dodatno"},
        {"DrzavljanstvoID", "Unesite državljanstvo.", "Dodatno"},
        {"DrzavaPrebivalistaID", "Unesite državu prebivališta.", "Dodatno"},
        {"OrganizacijaDolaskaID", "Unesite organizaciju dolaska.", "Dodatno"},
        {"VrstaOsobnogDokumentaID", "Unesite vrstu osobnog dokumenta.", "Dodatno"},
        {"BrojOsobnogDokumenta", "Unesite broj osobnog dokumenta.", "Dodatno"},
        {"MjestoPrebivalista", "Unesite mjesto prebivališta.", "Dodatno"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.stupac);
        RedPrijave p = gost(dan);
        p.remove(QString::fromLatin1(s.stupac));
        const OdbijenaPrijava o = ProvjeriPrijavu(p);
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka));
        EXPECT_EQ(o.stranica, QString::fromLatin1(s.stranica));
        EXPECT_EQ(o.polje, QString::fromLatin1(s.stupac));
        EXPECT_THROW(SpremiPrijavu(r(), p), std::runtime_error);
    }
    // A departure before the arrival.
    RedPrijave p = gost(dan);
    p[QStringLiteral("SmjestajDoDatuma")] = dan.date().addDays(-1);
    EXPECT_EQ(ProvjeriPrijavu(p).poruka,
              QStringLiteral("Smještaj \"Od datuma\" je veći od smještaja \"Do datuma\"."));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba101)),
        "0");
}

TEST_F(Prijave, AWalkInsPlaceholderIsNoDocumentNumberNorResidence) {
    const QDateTime dan(QDate(2032, 6, 7), QTime(11, 0));
    RedPrijave p = gost(dan);
    p[QStringLiteral("BrojOsobnogDokumenta")] = QStringLiteral("WALK-IN");
    OdbijenaPrijava o = ProvjeriPrijavu(p);
    EXPECT_EQ(o.poruka, QStringLiteral("Unesite broj osobnog dokumenta."));
    EXPECT_EQ(o.stranica, QStringLiteral("Dodatno"));
    EXPECT_EQ(o.polje, QStringLiteral("BrojOsobnogDokumenta"));
    EXPECT_THROW(SpremiPrijavu(r(), p), std::runtime_error);

    p = gost(dan);
    p[QStringLiteral("MjestoPrebivalista")] = QStringLiteral(" walk-in ");
    o = ProvjeriPrijavu(p);
    EXPECT_EQ(o.poruka, QStringLiteral("Unesite mjesto prebivališta."));
    EXPECT_EQ(o.polje, QStringLiteral("MjestoPrebivalista"));
    EXPECT_THROW(SpremiPrijavu(r(), p), std::runtime_error);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba101)),
        "0");
}

TEST_F(Prijave, ACheckInWithoutACategoryTakesItFromTheBirthDate) {
    // An adult (born 1990) and a child born 2020 (under 12 for years to come), neither with a
    // category chosen: the stored stays carry the tourist-tax categories of their ages.
    RedPrijave odrasli = gost(QDateTime(QDate(2035, 8, 1), QTime(14, 0)));
    ASSERT_FALSE(odrasli.contains(QStringLiteral("KategorijaBoravisnePristojbeID")));
    const QString a = SpremiPrijavu(r(), odrasli);
    RedPrijave dijete = gost(QDateTime(QDate(2035, 8, 1), QTime(14, 5)));
    dijete[QStringLiteral("PoslovniPartnerID")] = h.soba102;
    dijete[QStringLiteral("DatumRodjenja")] = QDate(2020, 1, 1);
    const QString d = SpremiPrijavu(r(), dijete);
    const auto oznaka = [](const QString& id) {
        return tekst("SELECT k.Oznaka FROM PoslovniPartneriKontakti p JOIN KategorijeBoravisnePristojbe k ON "
                     "k.ID = p.KategorijaBoravisnePristojbeID WHERE p.ID = " +
                     lit(id));
    };
    EXPECT_EQ(oznaka(a), "14");
    EXPECT_EQ(oznaka(d), "1");
    // A category chosen by hand stays.
    RedPrijave rucno = gost(QDateTime(QDate(2035, 8, 2), QTime(9, 0)));
    rucno[QStringLiteral("PoslovniPartnerID")] = h.soba201;
    rucno[QStringLiteral("KategorijaBoravisnePristojbeID")] = IDPoNazivu(
        r(), QStringLiteral("KategorijeBoravisnePristojbe"), QStringLiteral("Oznaka"), QStringLiteral("2"));
    EXPECT_EQ(oznaka(SpremiPrijavu(r(), rucno)), "2");
}

TEST_F(Prijave, CheckInNumbersTheBookAndSetsTheRoomsStatus) {
    const QString zauzeto =
        tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriStatusi WHERE Naziv = 'Zauzeto'");
    // A year whose highest number is 41 proposes 42.
    RedPrijave prvi = gost(QDateTime(QDate(2033, 2, 1), QTime(9, 0)));
    prvi[QStringLiteral("KnjigaGostijuRedniBroj")] = 41;
    SpremiPrijavu(r(), prvi);
    RedPrijave drugi = gost(QDateTime(QDate(2033, 3, 1), QTime(9, 0)));
    EXPECT_EQ(drugi.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt(), 42);
    drugi[QStringLiteral("PoslovniPartnerID")] = h.soba102;
    const QString id = SpremiPrijavu(r(), drugi);
    EXPECT_EQ(
        tekst(
            "SELECT KnjigaGostijuRedniBroj || ' ' || Prijavljen || ' ' || OrganizacijskaJedinica || ' / ' || "
            "ImeIPrezime || ' ' || RacunZaSmjestaj FROM PoslovniPartneriKontakti WHERE ID = " +
            lit(id)),
        "42 1 Babić Marko / Marko Babić 1");
    // Another year starts at 1.
    EXPECT_EQ(SljedeciRedniBrojKnjige(r(), 2034), 1);

    // With the rooms' statuses kept, a guest checked in today makes the room "Zauzeto".
    ASSERT_EQ(opcePostavke({{"RecepcijaNoviPrikazStatusaSoba", true}}), "");
    RedPrijave danas = gost(QDateTime::currentDateTime());
    danas[QStringLiteral("PoslovniPartnerID")] = h.soba201;
    SpremiPrijavu(r(), danas);
    EXPECT_EQ(opcePostavke({{"RecepcijaNoviPrikazStatusaSoba", false}}), "");
    EXPECT_EQ(tekst("SELECT CAST(PoslovniPartneriStatusiID AS text) FROM PoslovniPartneri WHERE ID = " +
                    lit(h.soba201)),
              zauzeto);

    // A second workstation that proposed the same number is refused when it confirms.
    RedPrijave treci = gost(QDateTime(QDate(2033, 3, 2), QTime(9, 0)));
    treci[QStringLiteral("KnjigaGostijuRedniBroj")] = 42;
    try {
        SpremiPrijavu(r(), treci);
        ADD_FAILURE() << "two guests took one number";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Već postoji redni broj u navedenoj godini.");
    }
    // Even past the check (the check and the write of two workstations at once): the database
    // holds one number a year.
    EXPECT_TRUE(RedniBrojKnjigeZauzet(r(), 42, 2033));
    EXPECT_THROW(
        framework::Izvrsi(r(),
                          "UPDATE PoslovniPartneriKontakti SET KnjigaGostijuRedniBroj = 42 WHERE ID = "
                          "CAST(:id AS uuid)",
                          {{"id", tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE "
                                        "KnjigaGostijuRedniBroj = 41 AND EXTRACT(YEAR FROM "
                                        "KnjigaGostijuDatum) = 2033")}}),
        std::exception);
}

TEST_F(Prijave, AFurtherGuestOfAReservationSharesItsStayButNotItsPrice) {
    RedPrijave prvi = gost(QDateTime(QDate(2035, 8, 1), QTime(14, 0)));
    prvi[QStringLiteral("Rezervacija")] = QStringLiteral("P-2035-7");
    prvi[QStringLiteral("BrojOsoba")] = 2;
    const QString id = SpremiPrijavu(r(), prvi);
    const std::optional<RedPrijave> d = DaljnjaPrijava(r(), id);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->value(QStringLiteral("PoslovniPartnerID")).toString(), h.soba101);
    EXPECT_EQ(d->value(QStringLiteral("Rezervacija")).toString(), QStringLiteral("P-2035-7"));
    EXPECT_EQ(d->value(QStringLiteral("PostotakZaCjenuSmjestaja")).toInt(), 0);
    EXPECT_EQ(d->value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt(),
              prvi.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt() + 1);
    EXPECT_TRUE(d->value(QStringLiteral("Ime")).isNull());
    // The second guest of the room and day is not the one whose accommodation is billed.
    EXPECT_FALSE(RacunZaSmjestaj(r(), h.soba101, QDate(2035, 8, 1)));
    EXPECT_TRUE(RacunZaSmjestaj(r(), h.soba102, QDate(2035, 8, 1)));
    EXPECT_FALSE(DaljnjaPrijava(r(), QStringLiteral("00000000-0000-0000-0000-000000000001")).has_value());
}

TEST_F(Prijave, ACheckOutBeforeTheCheckInIsRefused) {
    RedPrijave p = gost(QDateTime(QDate(2036, 7, 10), QTime(14, 0)));
    const QString id = SpremiPrijavu(r(), p);
    RedPrijave o = *UcitajPrijavu(r(), id);
    // The check-in proposed the booked departure day as the check-out.
    EXPECT_EQ(o.value(QStringLiteral("BoravakDoDatuma")).toDateTime(), QDateTime());
    PripremiPrijavu(r(), o, QDateTime(QDate(2036, 7, 10), QTime(14, 0)));
    EXPECT_EQ(o.value(QStringLiteral("BoravakDoDatuma")).toDate(), QDate(2036, 7, 13));

    struct Slucaj {
        QDateTime odjava;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {QDateTime(QDate(2036, 7, 10), QTime(10, 0)),
         "- Boravak \"Od datuma\" je veći od boravka \"Do datuma\".\r\n"},
        {QDateTime(QDate(2036, 7, 10), QTime(14, 0)), ""},
        {QDateTime(QDate(2036, 7, 9), QTime(18, 0)),
         "- Boravak \"Od datuma\" je veći od boravka \"Do datuma\".\r\n"},
        {QDateTime(QDate(2036, 7, 13), QTime(10, 0)), ""},
    };
    for (const Slucaj& s : slucajevi) {
        o[QStringLiteral("BoravakDoDatuma")] = s.odjava;
        o[QStringLiteral("Odjavljen")] = 1;
        EXPECT_EQ(ProvjeriOdjavu(o).poruka, QString::fromUtf8(s.poruka)) << s.odjava.toString().toStdString();
    }
    // No name and no room: both lines in order, the focus on the room.
    RedPrijave bez = o;
    bez.remove(QStringLiteral("OrganizacijskaJedinica"));
    bez.remove(QStringLiteral("PoslovniPartnerID"));
    const OdbijenaPrijava b = ProvjeriOdjavu(bez);
    EXPECT_EQ(b.poruka, QStringLiteral("- Morate upisati naziv.\r\n- Unesite smještajnu jedinicu.\r\n"));
    EXPECT_EQ(b.polje, QStringLiteral("PoslovniPartnerID"));
    // Checked out without a check-out day.
    RedPrijave bezDana = o;
    bezDana.remove(QStringLiteral("BoravakDoDatuma"));
    EXPECT_EQ(ProvjeriOdjavu(bezDana).poruka,
              QStringLiteral("- Ne može biti označena odjava boravka, ako nije upisano \"Do datuma\".\r\n"));

    // Confirmed: the check-out is stored with its moment.
    o[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate(2036, 7, 13), QTime(10, 0));
    SpremiOdjavu(r(), o);
    EXPECT_EQ(tekst("SELECT to_char(BoravakDoDatuma, 'DD.MM.YYYY HH24:MI') || ' ' || Odjavljen FROM "
                    "PoslovniPartneriKontakti WHERE ID = " +
                    lit(id)),
              "13.07.2036 10:00 1");
    o[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate(2036, 7, 9), QTime(10, 0));
    EXPECT_THROW(SpremiOdjavu(r(), o), std::runtime_error);
}

TEST_F(Prijave, AGuestsPersonalDataAreReadOnlyWithTheReceptionsRights) {
    RedPrijave p = gost(QDateTime(QDate(2036, 4, 10), QTime(12, 0)));
    const QString id = SpremiPrijavu(r(), p);
    // The stay is a contact row of the room; the identity sits in the guests' own table.
    EXPECT_EQ(framework::Skalar(r(),
                                "SELECT BrojOsobnogDokumenta || ' ' || MjestoPrebivalista || ' ' || "
                                "to_char(DatumRodjenja, 'YYYY-MM-DD') FROM RecepcijaOsobniPodaciGostiju "
                                "WHERE KontaktID = CAST(:id AS uuid)",
                                {{"id", id}})
                  .toString(),
              QStringLiteral("117000111 Split 1990-04-02"));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM information_schema.columns WHERE table_name = "
              "'poslovnipartnerikontakti' AND column_name IN ('brojosobnogdokumenta', 'datumrodjenja')"),
        "0");
    // The receptionist reads them back.
    const std::optional<RedPrijave> u = UcitajPrijavu(r(), id);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->value(QStringLiteral("BrojOsobnogDokumenta")).toString(), QStringLiteral("117000111"));

    // A cashier of the till and the sales clerk read the stay's name, not the guest's identity, and
    // cannot write one.
    static std::unique_ptr<ado::TADOConnection> blagajnik;
    if (!blagajnik) {
        blagajnik = testsupport::vezaNovogKorisnika(QStringLiteral("blagajnik_gosti"),
                                                    QStringLiteral("Blagajna.2026"));
        for (const char* modul : {"POS blagajna", "Prodaja"})
            for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(QStringLiteral("blagajnik_gosti"),
                                                     QString::fromUtf8(modul), QString::fromLatin1(pravo));
    }
    ado::TADOConnection& b = *blagajnik;
    const auto citaj = [&b](const QString& sql, const QString& kljuc) {
        return framework::Skalar(b, sql, {{QStringLiteral("id"), kljuc}}).toString();
    };
    EXPECT_EQ(citaj("SELECT ImeIPrezime FROM PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)", id),
              QStringLiteral("Marko Babić"));
    EXPECT_EQ(
        citaj("SELECT coalesce(BrojOsobnogDokumenta, '-') FROM RecepcijaGosti WHERE ID = CAST(:id AS uuid)",
              id),
        QStringLiteral("-"));
    EXPECT_EQ(
        citaj("SELECT count(*) FROM RecepcijaOsobniPodaciGostiju WHERE KontaktID = CAST(:id AS uuid)", id),
        QStringLiteral("0"));
    const std::optional<RedPrijave> c = UcitajPrijavu(b, id);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->contains(QStringLiteral("BrojOsobnogDokumenta")));
    EXPECT_THROW(
        framework::Izvrsi(b,
                          "INSERT INTO RecepcijaOsobniPodaciGostiju (KontaktID, BrojOsobnogDokumenta) "
                          "SELECT ID, 'X1' FROM PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)",
                          {{"id", id}}),
        std::exception);
    // A change is refused or finds no row it may see.
    int promijenjeno = -1;
    try {
        promijenjeno =
            framework::Izvrsi(b,
                              "UPDATE RecepcijaOsobniPodaciGostiju SET BrojOsobnogDokumenta = 'X1' "
                              "WHERE KontaktID = CAST(:id AS uuid)",
                              {{"id", id}});
    } catch (const std::exception&) {
    }
    EXPECT_LE(promijenjeno, 0);
    EXPECT_EQ(UcitajPrijavu(r(), id)->value(QStringLiteral("BrojOsobnogDokumenta")).toString(),
              QStringLiteral("117000111"));
}

// A stay deleted at the second workstation while the first saves a change to it: the save waits
// for the deletion and then reports that the row is gone, instead of a save that wrote nothing.
TEST_F(Prijave, ASaveOfAStayDeletedMeanwhileIsReportedNotDone) {
    RedPrijave p = gost(QDateTime(QDate(2036, 11, 2), QTime(12, 0)));
    const QString id = SpremiPrijavu(r(), p);
    RedPrijave izmjena = *UcitajPrijavu(r(), id);
    izmjena[QStringLiteral("Napomena")] = QStringLiteral("Kasni dolazak");

    std::unique_ptr<ado::TADOConnection> druga = Hotel::drugaVeza();
    druga->BeginTrans();
    framework::Izvrsi(*druga, "DELETE FROM RecepcijaGosti WHERE ID = CAST(:id AS uuid)", {{"id", id}});
    std::atomic<int> ishod{-1}; // 0 saved, 1 refused
    std::thread prva([&] {
        std::unique_ptr<ado::TADOConnection> veza = Hotel::drugaVeza();
        try {
            SpremiPrijavu(*veza, izmjena);
            ishod = 0;
        } catch (const std::exception&) {
            ishod = 1;
        }
    });
    // The first workstation's save waits on the deleted row.
    bool ceka = false;
    for (int i = 0; i < 200 && !ceka; ++i) {
        ceka = testsupport::connOwner()
                   .ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                  "AND cardinality(pg_blocking_pids(pid)) > 0")
                   .toInt() > 0;
        if (!ceka)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    druga->CommitTrans();
    prva.join();
    EXPECT_TRUE(ceka);
    EXPECT_EQ(ishod.load(), 1);
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)), "0");
}

// The receptionist corrects the guest-book number at the check-out to one another guest of the
// year already holds: the database refuses it, the message tells him the partner exists and the
// stay keeps its number and stays checked in.
TEST_F(Prijave, ACheckOutTakingABookNumberOfTheYearIsRefusedWithItsOwnMessage) {
    RedPrijave prvi = gost(QDateTime(QDate(2037, 5, 3), QTime(12, 0)));
    prvi[QStringLiteral("KnjigaGostijuRedniBroj")] = 7;
    SpremiPrijavu(r(), prvi);
    RedPrijave drugi = gost(QDateTime(QDate(2037, 5, 4), QTime(12, 0)));
    drugi[QStringLiteral("PoslovniPartnerID")] = h.soba102;
    drugi[QStringLiteral("KnjigaGostijuRedniBroj")] = 8;
    const QString id = SpremiPrijavu(r(), drugi);

    RedPrijave o = *UcitajPrijavu(r(), id);
    PripremiOdjavu(o, QDateTime(QDate(2037, 5, 7), QTime(9, 30)));
    o[QStringLiteral("KnjigaGostijuRedniBroj")] = 7;
    o[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate(2037, 5, 7), QTime(9, 30));
    o[QStringLiteral("Odjavljen")] = 1;
    ASSERT_FALSE(ProvjeriOdjavu(o));
    const QString uvod = QString::fromUtf8("Poslovni partner s tim Nazivom 1 i Nazivom 2 već postoji!\r\n"
                                           "Potražite ga u popisu poslovnih partnera.\r\n\r\n");
    try {
        SpremiOdjavu(r(), o);
        ADD_FAILURE() << "two guests of 2037 hold number 7";
    } catch (const std::runtime_error& e) {
        const QString poruka = QString::fromUtf8(e.what());
        EXPECT_TRUE(poruka.startsWith(uvod)) << e.what();
        EXPECT_GT(poruka.size(), uvod.size()) << "the server's reason follows";
        EXPECT_FALSE(poruka.contains(QStringLiteral("Odjava nije uspjela!"))) << e.what();
    }
    EXPECT_EQ(tekst("SELECT KnjigaGostijuRedniBroj || ' ' || COALESCE(Odjavljen, 0) FROM "
                    "PoslovniPartneriKontakti WHERE ID = " +
                    lit(id)),
              "8 0");

    // Another failure keeps the general message: a check-out moment the column cannot hold.
    RedPrijave daleko = *UcitajPrijavu(r(), id);
    PripremiOdjavu(daleko, QDateTime(QDate(2037, 5, 7), QTime(9, 30)));
    daleko[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate(300000, 1, 1), QTime(9, 0));
    daleko[QStringLiteral("Odjavljen")] = 1;
    try {
        SpremiOdjavu(r(), daleko);
        ADD_FAILURE() << "a check-out in the year 300000 was stored";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Odjava nije uspjela!\r\n\r\n")))
            << e.what();
    }
}
