// A new hotel's first look at the accommodation planner, in a database of its own: the room the
// receptionist has just entered in the partner register, with no reservation yet, is not on the
// board, and the board says so, naming the room and where its first reservation is written; with
// that reservation saved the room comes on the board and leaves the notice.
#include "reception/tests/Recepcija.h"

#include "framework/TDBCheckBox.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "reception/Rezervacije.h"
#include "reception/TPlannerSmjestaj.h"
#include "reception/TfrmRecepcijaPregledSmjestaja.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace reception;

namespace {

QStringList sobeNaPlaneru(const TfrmRecepcijaPregledSmjestaja& f) {
    QStringList s;
    for (const TPlannerSmjestaj::Soba& soba : f.plSmjestaj->Sobe())
        s << soba.naziv;
    return s;
}

} // namespace

// A register without a single accommodation unit says where a room is marked as one.
TEST(PlanerNoveSobe, WithoutAnyRoomTheBoardSaysWhereARoomIsMarked) {
    pocetniPodaciInstalacije();
    const QString bilo = tekst("SELECT count(*) FROM PoslovniPartneri WHERE SmjestajnaJedinica = 1");
    ASSERT_EQ(bilo, QStringLiteral("0")) << "this runs first, on the rows a new installation ships";
    auto veza = testsupport::vezaNovogKorisnika(QStringLiteral("recepcioner_bez_soba"),
                                                QStringLiteral("Recepcija.2026"));
    for (const char* pravo : {"Pristup", "Pregled"})
        testsupport::dajPravoModulaKorisniku(QStringLiteral("recepcioner_bez_soba"),
                                             QStringLiteral("Recepcija"), QString::fromLatin1(pravo));
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    TfrmRecepcijaPregledSmjestaja f(nullptr, *veza);
    f.RunCreate();
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(sobeNaPlaneru(f).isEmpty());
    EXPECT_EQ(f.lbSobeIzvanPlanera->text(),
              QString::fromUtf8("Nema nijedne smještajne jedinice: sobu upišite u \"Poslovni partneri\" i na "
                                "stranici \"Statusi\" označite \"Smještajna jedinica:\"."));
}

TEST(PlanerNoveSobe, ARoomWithoutAReservationIsNamedAboveTheBoardUntilItsFirstReservation) {
    Hotel h;
    h.napravi(QStringLiteral("NS1"), QStringLiteral("recepcioner_nove_sobe"));
    framework::ShellHooks& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    kuke.connMain = h.recepcioner;
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });

    // The receptionist enters "Soba 201" and marks it "Smještajna jedinica:".
    const QString naziv = QStringLiteral("Soba 201");
    {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Recepcija"), h.ro);
        f.RunCreate();
        f.show();
        auto* zastavica = f.findChild<framework::TDBCheckBox*>(QStringLiteral("chkSmjestajnaJedinica"));
        ASSERT_TRUE(zastavica);
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert) << poruke.lastText().toStdString();
        f.qMain->FieldByName(QStringLiteral("Naziv1")).SetValue(naziv);
        zastavica->click();
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }
    const QString soba = tekst("SELECT CAST(ID AS text) FROM PoslovniPartneri WHERE Naziv1 = " + lit(naziv));
    ASSERT_FALSE(soba.isEmpty());

    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    TfrmRecepcijaPregledSmjestaja f(nullptr, *h.recepcioner);
    f.RunCreate();
    f.resize(1400, 900);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(sobeNaPlaneru(f).isEmpty()) << sobeNaPlaneru(f).join(", ").toStdString();
    EXPECT_TRUE(poruke.lastText().isEmpty()) << poruke.lastText().toStdString();
    // The hotel's four rooms, none with a reservation, are named in the order of their names.
    const QString ocekivano =
        QString::fromUtf8("Soba se prikazuje na planeru od svoje prve rezervacije. Bez rezervacije "
                          "(4): %1, %2, %3, Soba 201. Prvu rezervaciju sobe upišite u \"Recepcija "
                          "uvid\" gumbom \"Nova rezervacija\".")
            .arg(h.naziv(h.soba201), h.naziv(h.soba101), h.naziv(h.soba102));
    EXPECT_TRUE(f.lbSobeIzvanPlanera->isVisible());
    EXPECT_EQ(f.lbSobeIzvanPlanera->text(), ocekivano);

    // Its first reservation, saved by the reservation routine, brings the room onto the board.
    PodaciRezervacije r;
    r.PoslovnaJedinicaID = h.jedinica;
    r.PoslovniPartnerID = soba;
    r.VrstaUslugeID = h.nocenje;
    r.DatumRezervacije = QDate::currentDate();
    r.Rezervacija = QStringLiteral("NS1-1");
    r.OrganizacijskaJedinica = QString::fromUtf8("Horvat Ana");
    r.ImeIPrezime = r.OrganizacijskaJedinica;
    r.SmjestajOdDatuma = QDate::currentDate().addDays(2);
    r.SmjestajDoDatuma = QDate::currentDate().addDays(4);
    r.BrojOsoba = 2;
    r.PostotakZaCjenuSmjestaja = *rtl::Currency::parse("100");
    r.JedinicnaCijena = *rtl::Currency::parse("50");
    r.Cijena = *rtl::Currency::parse("100");
    ASSERT_FALSE(SpremiRezervaciju(*h.recepcioner, r).isEmpty());
    f.btnOsvjezi->click();
    EXPECT_EQ(sobeNaPlaneru(f), QStringList{naziv});
    ASSERT_EQ(f.plSmjestaj->Stavke().size(), 1);
    EXPECT_EQ(f.plSmjestaj->Stavke()[0].od, QDate::currentDate().addDays(2));
    EXPECT_EQ(f.lbSobeIzvanPlanera->text(),
              QStringLiteral("Soba se prikazuje na planeru od svoje prve rezervacije. Bez rezervacije (3): "
                             "%1, %2, %3. Prvu rezervaciju sobe upišite u \"Recepcija uvid\" gumbom \"Nova "
                             "rezervacija\".")
                  .arg(h.naziv(h.soba201), h.naziv(h.soba101), h.naziv(h.soba102)));
}
