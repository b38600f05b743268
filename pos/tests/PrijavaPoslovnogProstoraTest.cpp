// The check, at the opening of the till, that the working hours of the unit's premises are
// registered with the tax administration, on the test database with a stand-in service.
#include "pos/prodaja/ZakljucakProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A new entity's unit "Kavana" saved in the units' register with its premises mark (none when
// empty); the times of its premises' and working hours' confirmations, which only the tax
// administration's answer writes (no window sets them), written directly when given. Its key,
// braced.
QString jedinicaSProstorom(ado::TADOConnection& c, const QString& oznaka, const QString& slanje = {},
                           const QString& prijava = {}) {
    const QString ro = postest::subjektIzRegistra({{"Naziv", "Kavana d.o.o."}});
    postest::PoljaRegistraPOS polja = {{"Naziv", "Kavana"}};
    // An empty mark is left out of the fields altogether, not saved as an empty text.
    if (!oznaka.isEmpty())
        polja << qMakePair(QString("FiskalnaOznakaPJ"), QVariant(oznaka));
    const QString pj = postest::uViticama(postest::jedinicaIzRegistra(ro, polja));
    // A time becomes a quoted literal and an empty one the bare word NULL, so that the column is
    // cleared and not given an empty string.
    const auto vrijeme = [](const QString& v) { return v.isEmpty() ? QString("NULL") : "'" + v + "'"; };
    // Both columns are written together: with only slanje given, the confirmation time is set to
    // NULL. With neither given the row stays as the register saved it.
    if (!slanje.isEmpty() || !prijava.isEmpty())
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = " + vrijeme(slanje) +
            ", FisDatumVrijemePrijaveNovogRadnogVremena = " + vrijeme(prijava) +
            " WHERE ID = " + postest::g(pj));
    return pj;
}

using postest::g;

// Heading of the refusals about missing hours or a missing answer. Errors returned by the service
// come without it, as the expected texts of those cases show.
const QString naslov = "\r\n[Provjera prijave poslovnog prostora] \r\n";
const QString zabrana =
    "Nije obavljena potvrda radnog vremena i dok se to ne napravi ne možete izdavati račune.";

enum class Servis { Pronadjeno, Nista, Prazno, Greske };

// Each case fixes the stored dates, the moment of opening and the answer of the service, then
// checks four things: whether the service was asked, whether the till may open, what was written
// to the unit and which texts came back.
TEST(PrijavaPoslovnogProstora, WorkingHoursRegisteredBeforeAndAfterTheDeadline) {
    ado::TADOConnection& c = testsupport::connMain();
    const QDateTime prije(QDate(2026, 9, 20), QTime(12, 0)); // 9 days and 12 hours before the deadline
    // The first moment of 30 September already counts as the deadline reached, so this is the
    // boundary itself and not a time well past it.
    const QDateTime poslije(QDate(2026, 9, 30), QTime(0, 0));
    struct {
        const char* opis;
        const char* oznaka;
        // Which of the two times the unit has before the check. Only the pair of them makes the
        // question to the service unnecessary.
        bool slanje, prijava;
        QDateTime sada;
        Servis servis;
        // upisanoSlanje is the state after the check, so it is also true where the sending date
        // was there before. dijalog and obavijest say whether the matching text is filled or
        // empty.
        bool pitan, dopusteno, upisanoSlanje, dijalog, obavijest;
        // Two separate refusals: greska for a failed check of the hours, zabrana for a deadline
        // that has passed without the confirmation. The last case shows that the sending date is
        // written even when zabrana then refuses.
        QString greska, zabrana;
    } const slucajevi[] = {
        {"found: the sending date is written, the dialog counts the days", "PP1", false, false, prije,
         Servis::Pronadjeno, true, true, true, true, false, "", ""},
        {"found, hours confirmed: no dialog", "PP1", false, true, prije, Servis::Pronadjeno, true, true, true,
         false, false, "", ""},
        {"no premises mark: nothing asked", "", false, false, prije, Servis::Pronadjeno, false, false, false,
         false, false, naslov + "Nije pronađeno radno vrijeme.", ""},
        {"no hours at the tax administration", "PP1", false, false, prije, Servis::Nista, true, false, false,
         false, false, naslov + "Nije pronađeno radno vrijeme.", ""},
        {"no answer", "PP1", false, false, prije, Servis::Prazno, true, false, false, false, false,
         naslov + " Nije moguće dohvatiti podatke sa servisa.", ""},
        {"sent earlier: errors of the service do not refuse", "PP1", true, false, prije, Servis::Greske, true,
         true, true, false, true, "\r\nNeispravan OIB.\r\nPotpis nije valjan.", ""},
        {"both dates set: nothing asked, even after the deadline", "PP1", true, true, poslije,
         Servis::Pronadjeno, false, true, true, false, false, "", ""},
        {"deadline reached without the confirmation", "PP1", true, false, poslije, Servis::Pronadjeno, true,
         false, true, false, false, "", zabrana},
        {"deadline reached: found, written, still refused", "PP1", false, false, poslije, Servis::Pronadjeno,
         true, false, true, false, false, "", zabrana},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // A unit's name and premises mark are unique within its entity: one entity a case.
        const QString pj = jedinicaSProstorom(c, QString::fromUtf8(s.oznaka),
                                              s.slanje ? QString("2026-02-01 08:00") : QString(),
                                              s.prijava ? QString("2026-02-02 09:00") : QString());
        // Keeps every request of the case, so that a missing call and a repeated one both show in
        // its size.
        std::vector<pos::prodaja::ZahtjevRadnogVremena> zahtjevi;
        const auto servis = [&](const pos::prodaja::ZahtjevRadnogVremena& z) {
            zahtjevi.push_back(z);
            pos::prodaja::OdgovorRadnogVremena o;
            o.prazan = s.servis == Servis::Prazno;
            o.pronadjeno = s.servis == Servis::Pronadjeno;
            // The blank error in the middle must leave no trace: greska becomes two lines and
            // obavijest two texts joined directly, with nothing for the blank one.
            if (s.servis == Servis::Greske)
                o.greske = {"Neispravan OIB.", "  ", "Potpis nije valjan."};
            return o;
        };
        // The number passed has 14 digits on purpose: the requests must carry only the first 11,
        // 12345678901, as an OIB has 11 digits. The argument true lets the errors of the service
        // reach obavijest.
        const pos::prodaja::PrijavaPoslovnogProstora r =
            pos::prodaja::ZakljucakProdaje::ProvjeraPrijavePoslovnogProstora(c, pj, "12345678901999", s.sada,
                                                                             true, servis);
        EXPECT_EQ(r.dopusteno, s.dopusteno);
        EXPECT_EQ(r.greska, s.greska);
        EXPECT_EQ(r.zabrana, s.zabrana);
        // Has to stop the test, since the checks that follow read zahtjevi[0] and there is no such
        // element when nothing was asked.
        ASSERT_EQ(zahtjevi.size(), s.pitan ? 1u : 0u);
        if (s.pitan) {
            EXPECT_EQ(zahtjevi[0].Oib, "12345678901");
            EXPECT_EQ(zahtjevi[0].OibOper, "12345678901");
            EXPECT_EQ(zahtjevi[0].OznPosPr, "PP1");
            EXPECT_EQ(zahtjevi[0].VrstaRadnogVremena, "SVE");
            EXPECT_EQ(zahtjevi[0].pjID, pj);
        }
        // Read back from the table, because the returned structure is not what proves that the
        // date was stored.
        const QVariant slanje = c.ExecuteScalar(
            "SELECT FisDatumVrijemeSlanja FROM FakturiranjePoslovneJedinice WHERE ID = " + g(pj));
        EXPECT_EQ(!slanje.isNull(), s.upisanoSlanje);
        // A sending date from before is kept: even when the service finds the hours again, 1
        // February 08:00 must not be replaced by the time of this check.
        if (s.slanje) {
            EXPECT_EQ(slanje.toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
        }
        // From 20 September 12:00 to 30 September 00:00 there are 9 days and 12 hours, and the
        // text counts the 9 whole ones.
        if (s.dijalog)
            EXPECT_EQ(
                r.porukaRadnogVremena,
                "U tablici desno prikazano je radno vrijeme koje je prijavljeno na Poreznoj upravi.\r\n\r\n"
                "Radno vrijeme je potrebno provjeriti i potvrditi kroz program najkasnije do 30.09.2026. "
                "(Ostalo je još 9 dana za potvrdu ili unos prijave novog radnog vremena.)\r\n\r\n"
                "Potvrdu ovog radnog vremena ili unos novog radnog vremena radi ovlašteni djelatnik kroz "
                "module POS ili Prodaja - Posebne obrade - Prijava radnog vremena. \r\n");
        else
            EXPECT_EQ(r.porukaRadnogVremena, "");
        EXPECT_EQ(r.obavijest, s.obavijest ? "Neispravan OIB.Potpis nije valjan." : "");
    }
}

// The same kind of error that is let through for a unit with a sending date refuses here, because
// this unit has none. With the fifth argument false the text goes to greska alone and obavijest
// stays empty.
TEST(PrijavaPoslovnogProstora, ServiceErrorsAreNotPostedUnlessTheWebServicesAreOn) {
    ado::TADOConnection& c = testsupport::connMain();
    const QString pj = jedinicaSProstorom(c, "PP1");
    const pos::prodaja::PrijavaPoslovnogProstora r =
        pos::prodaja::ZakljucakProdaje::ProvjeraPrijavePoslovnogProstora(
            c, pj, "12345678901", QDateTime(QDate(2026, 5, 1), QTime(8, 0)), false, [](const auto&) {
                pos::prodaja::OdgovorRadnogVremena o;
                // States that the service did answer, so the refusal comes from the error and not
                // from a missing answer.
                o.prazan = false;
                o.greske = {"Neispravan OIB."};
                return o;
            });
    EXPECT_FALSE(r.dopusteno);
    EXPECT_EQ(r.greska, "\r\nNeispravan OIB.");
    EXPECT_EQ(r.obavijest, "");
}

} // namespace

// The touch screen asks to confirm the hours in its own words; whole days are counted, so a
// day and a half before the deadline leaves 1 and half a day leaves 0.
TEST(PrijavaPoslovnogProstora, TouchScreenReminderCountsWholeDaysLeft) {
    ado::TADOConnection& c = testsupport::connMain();
    const struct {
        QDateTime sada;
        const char* dana;
    } slucajevi[] = {{QDateTime(QDate(2026, 9, 28), QTime(12, 0)), "1"},
                     {QDateTime(QDate(2026, 9, 29), QTime(12, 0)), "0"}};
    for (const auto& s : slucajevi) {
        // The sending date is set and the confirmation is not, which is the state in which the
        // reminder is due. Each pass makes its own entity, so the mark PP1 can be used again.
        const QString pj = jedinicaSProstorom(c, "PP1", "2026-02-01 08:00");
        // The last argument, true, selects the touch screen's wording; the calls above leave it
        // out and get the longer text that mentions the table on the right.
        const pos::prodaja::PrijavaPoslovnogProstora r =
            pos::prodaja::ZakljucakProdaje::ProvjeraPrijavePoslovnogProstora(
                c, pj, "12345678901", s.sada, false,
                [](const auto&) {
                    pos::prodaja::OdgovorRadnogVremena o;
                    o.prazan = false;
                    o.pronadjeno = true;
                    return o;
                },
                true);
        // Even with 0 whole days left the till opens, as the deadline itself has not been reached.
        EXPECT_TRUE(r.dopusteno);
        EXPECT_EQ(
            r.porukaRadnogVremena,
            "Potvrdite prijavljeno radno vrijeme.\r\n\r\nRadno vrijeme je potrebno potvrditi kroz program "
            "najkasnije do 30.09.2026. (Ostalo je još " +
                QString(s.dana) +
                " dana za potvrdu ili unos prijave novog radnog vremena.)\r\nPotvrda i unos novog radnog "
                "vremena radi se kroz module POS ili Prodaja - Posebne obrade - Prijava radnog vremena. "
                "\r\n");
    }
}
