// The reservation form, the exchange-rate dialog and the room statuses registry as the
// receptionist uses them, offscreen: a new reservation's defaults, the numbering that stays with
// the reservation, the refusals before a save, a cancel that writes nothing, a change of an
// existing reservation, the amount at a rate, and the status picture taken into the icon folder.
#include "reception/tests/Recepcija.h"

#include "reception/Izvjestaji.h"
#include "reception/Modul.h"
#include "reception/OdabirOznakeINaziva.h"
#include "reception/Prijave.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmMaticniPoslovniPartneriStatusi.h"
#include "reception/TfrmRecepcijaFiltriraj.h"
#include "reception/TfrmRecepcijaIspisKnjigaGostiju.h"
#include "reception/TfrmRecepcijaIspisPregledKnjigeGostiju.h"
#include "reception/TfrmRecepcijaIspisPregledSmjestaja.h"
#include "reception/TfrmRecepcijaIspisStatusiSmjestajnihJedinica.h"
#include "reception/TfrmRecepcijaKnjigaGostiju.h"
#include "reception/TfrmRecepcijaUvidRezervacija.h"
#include "reception/TfrmRecepcijaUvidTecaj.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>
#include <memory>

using namespace reception;

namespace {

class Forme : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        oznaka = QStringLiteral("F%1").arg(++n);
        h.napravi(oznaka, QStringLiteral("recepcioner_forme"));
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
        };
    }
    // The hook holds this fixture; the next test must not reach it.
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    // Shows the form as its caller does and lets the user's steps run in it.
    int prikazi(TfrmRecepcijaUvidRezervacija& f,
                const std::function<void(TfrmRecepcijaUvidRezervacija&)>& korisnik) {
        dijalozi.onShownDialog(
            [&korisnik](QDialog& d) { korisnik(dynamic_cast<TfrmRecepcijaUvidRezervacija&>(d)); });
        return framework::ShowModal(f);
    }
    static void upisiNaziv(TfrmRecepcijaUvidRezervacija& r, const QString& naziv) {
        r.edtNaziv->setText(naziv);
        emit r.edtNaziv->editingFinished();
    }
    testsupport::ScriptedDialogs dijalozi;
    Hotel h;
    QString oznaka;
};

} // namespace

TEST_F(Forme, ANewReservationStartsTodayForOneNightInTheUnitsService) {
    TfrmRecepcijaUvidRezervacija f(nullptr, *h.recepcioner);
    const int godina = QDate::currentDate().year();
    const int rezultat = prikazi(f, [&](TfrmRecepcijaUvidRezervacija& r) {
        EXPECT_EQ(r.deDatumRezervacije->Date().toDate(), QDate::currentDate());
        EXPECT_EQ(r.deSmjestajOdDatuma->Date().toDate(), QDate::currentDate());
        EXPECT_EQ(r.deSmjestajDoDatuma->Date().toDate(), QDate::currentDate().addDays(1));
        EXPECT_EQ(r.edtSmjestajBrojDana->text(), QStringLiteral("1"));
        EXPECT_EQ(r.edtBrojOsoba->text(), QStringLiteral("1"));
        EXPECT_EQ(r.edtPlaca->text(), QStringLiteral("100,00"));
        EXPECT_EQ(r.cbUsluga->currentData().toString(), h.nocenje.toUpper().remove('{').remove('}'));
        EXPECT_EQ(r.edtRezervacija->text(), oznaka + "-" + QString::number(godina) + "-1");
        // Typing 3 nights moves the end; the unit price times the nights less 10 % is the total.
        r.edtSmjestajBrojDana->setText(QStringLiteral("3"));
        emit r.edtSmjestajBrojDana->textEdited(QStringLiteral("3"));
        EXPECT_EQ(r.deSmjestajDoDatuma->Date().toDate(), QDate::currentDate().addDays(3));
        r.edtJedinicnaCijena->setText(QStringLiteral("50,00"));
        r.edtPopust->setText(QStringLiteral("10"));
        emit r.edtPopust->editingFinished();
        EXPECT_EQ(r.edtCijena->text(), QStringLiteral("135,00"));
        // Nothing is saved without a name, without the full name or without a room.
        dijalozi.answer(QMessageBox::Ok, QStringLiteral("Morate upisati naziv."));
        r.btnPotvrdi->click();
        r.edtNaziv->setText(QStringLiteral("Novak"));
        dijalozi.answer(QMessageBox::Ok, QStringLiteral("Morate upisati ime i prezime."));
        r.btnPotvrdi->click();
        upisiNaziv(r, QStringLiteral("Novak Petra"));
        dijalozi.answer(QMessageBox::Ok, QStringLiteral("Morate upisati Soba/Apartman."));
        r.btnPotvrdi->click();
        // Choosing the room looks its price up in the price list (none here: 0).
        r.cbSoba->setCurrentIndex(r.cbSoba->findText(h.naziv(h.soba201)));
        EXPECT_EQ(r.edtJedinicnaCijena->text(), QStringLiteral("0,00"));
        EXPECT_EQ(r.edtCijena->text(), QStringLiteral("0,00"));
        r.edtJedinicnaCijena->setText(QStringLiteral("50,00"));
        emit r.edtJedinicnaCijena->editingFinished();
        r.btnPotvrdi->click();
    });
    EXPECT_EQ(rezultat, framework::mrOk);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    const QString id = f.SpremljeniID;
    EXPECT_EQ(tekst("SELECT Rezervacija || '|' || ImeIPrezime || '|' || Cijena::text || '|' || "
                    "PostotakZaCjenuSmjestaja::text"
                    " FROM PoslovniPartneriKontakti WHERE ID = " +
                    lit(id)),
              oznaka + "-" + QString::number(godina) + "-1|Petra Novak|135.0000|100.0000");
    // The next reservation of the year takes the next number.
    EXPECT_EQ(NoviBrojRezervacije(*h.recepcioner, oznaka, godina),
              oznaka + "-" + QString::number(godina) + "-2");
}

TEST_F(Forme, CancelWritesNothingAndAChangeKeepsTheNumber) {
    TfrmRecepcijaUvidRezervacija novi(nullptr, *h.recepcioner);
    const QString prije = tekst("SELECT count(*) FROM PoslovniPartneriKontakti");
    EXPECT_EQ(prikazi(novi,
                      [&](TfrmRecepcijaUvidRezervacija& r) {
                          upisiNaziv(r, QStringLiteral("Jurić Ivo"));
                          r.cbSoba->setCurrentIndex(r.cbSoba->findText(h.naziv(h.soba101)));
                          r.btnOdustani->click();
                      }),
              framework::mrCancel);
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti"), prije);

    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba101;
    p.Rezervacija = oznaka + "-2026-7";
    p.DatumRezervacije = QDate(2026, 2, 1);
    p.OrganizacijskaJedinica = QStringLiteral("Jurić Ivo");
    p.ImeIPrezime = QStringLiteral("Ivo Jurić");
    p.SmjestajOdDatuma = QDate(2026, 12, 1);
    p.SmjestajDoDatuma = QDate(2026, 12, 4);
    p.PostotakZaCjenuSmjestaja = rtl::Currency::fromInt(100);
    const QString id = SpremiRezervaciju(*h.recepcioner, p);
    TfrmRecepcijaUvidRezervacija izmjena(nullptr, *h.recepcioner);
    izmjena.TRezervacijaID = id;
    EXPECT_EQ(prikazi(izmjena,
                      [&](TfrmRecepcijaUvidRezervacija& r) {
                          EXPECT_TRUE(r.IzmjenaRezervacije);
                          EXPECT_EQ(r.edtRezervacija->text(), oznaka + "-2026-7");
                          EXPECT_EQ(r.cbSoba->currentText(), h.naziv(h.soba101));
                          r.edtMjesto->setText(QStringLiteral("Split"));
                          r.btnPotvrdi->click();
                      }),
              framework::mrOk);
    EXPECT_EQ(h.recepcioner
                  ->ExecuteScalar("SELECT Rezervacija || '|' || MjestoPrebivalista || '|' || "
                                  "SmjestajDoDatuma::date::text FROM RecepcijaGosti WHERE ID = " +
                                  lit(id))
                  .toString(),
              oznaka + "-2026-7|Split|2026-12-04");
}

TEST_F(Forme, ABookedRoomIsRefusedWithItsMessageAfterTheQuestion) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba102;
    p.Rezervacija = oznaka + "-2026-1";
    p.OrganizacijskaJedinica = QStringLiteral("Prvi Gost");
    p.ImeIPrezime = QStringLiteral("Gost Prvi");
    p.SmjestajOdDatuma = QDate(2026, 11, 10);
    p.SmjestajDoDatuma = QDate(2026, 11, 15);
    p.PostotakZaCjenuSmjestaja = rtl::Currency::fromInt(100);
    SpremiRezervaciju(*h.recepcioner, p);
    TfrmRecepcijaUvidRezervacija f(nullptr, *h.recepcioner);
    f.TSmjestajOdDatuma = QDate(2026, 11, 12).startOfDay();
    f.TSmjestajDoDatuma = QDate(2026, 11, 14).startOfDay();
    f.TSobaApartman = h.naziv(h.soba102);
    int rezultat = prikazi(f, [&](TfrmRecepcijaUvidRezervacija& r) {
        upisiNaziv(r, QStringLiteral("Drugi Gost"));
        dijalozi.answer(QMessageBox::No, QStringLiteral("Unutar perioda postoji rezervacija."));
        r.btnPotvrdi->click();
        dijalozi.answer(QMessageBox::Yes, QStringLiteral("Unutar perioda postoji rezervacija."));
        dijalozi.answer(QMessageBox::Ok, PorukaZauzeto(h.naziv(h.soba102)));
        r.btnPotvrdi->click();
        r.done(framework::mrCancel);
    });
    EXPECT_EQ(rezultat, framework::mrCancel);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba102)),
        QStringLiteral("1"));
}

TEST_F(Forme, TheExchangeRateDialogTurnsTheForeignAmountIntoTheTotal) {
    TfrmRecepcijaUvidRezervacija f(nullptr, *h.recepcioner);
    prikazi(f, [&](TfrmRecepcijaUvidRezervacija& r) {
        dijalozi.onShownDialog([](QDialog& d) {
            auto& t = dynamic_cast<TfrmRecepcijaUvidTecaj&>(d);
            t.edtIznos->setText(QStringLiteral("100"));
            t.edtTecaj->setText(QStringLiteral("7,53450"));
            EXPECT_EQ(t.edtRezultat->text(), QStringLiteral("753,45"));
            t.btnPotvrdi->click();
        });
        r.btnCijenaValuta->click();
        EXPECT_EQ(r.edtCijena->text(), QStringLiteral("753,45"));
        dijalozi.onShownDialog([](QDialog& d) {
            auto& t = dynamic_cast<TfrmRecepcijaUvidTecaj&>(d);
            EXPECT_EQ(t.edtIznos->text(), QStringLiteral("0,00"));
            t.edtIznos->setText(QStringLiteral("10,005"));
            t.edtTecaj->setText(QStringLiteral("1"));
            EXPECT_EQ(t.edtRezultat->text(), QStringLiteral("10,01"));
            t.edtTecaj->clear();
            EXPECT_EQ(t.edtRezultat->text(), QStringLiteral("0,00"));
            t.done(framework::mrCancel);
        });
        r.btnPredujamValuta->click();
        EXPECT_EQ(r.edtIznosPredujma->text(), QStringLiteral("0,00"));
        r.done(framework::mrCancel);
    });
}

// The reception's reports open only for a user with the reception's right "Pristup"; without it
// the registry makes no form.
TEST(IzvjestajiRecepcije, OpenOnlyWithTheReceptionsRight) {
    Hotel h;
    h.napravi(QStringLiteral("R9"), QStringLiteral("recepcioner_hotela"));
    framework::shellHooks().connMain = h.recepcioner;
    framework::FormRegistry registar;
    reception::registriraj(registar);
    QStringList pitano;
    bool ima = false;
    framework::shellHooks().ProvjeriPravoModula = [&](const QString& modul, const QString& pravo, bool) {
        pitano << modul + "/" + pravo;
        return ima;
    };
    for (const char* forma :
         {"TfrmRecepcijaIspisKnjigaGostiju", "TfrmRecepcijaIspisPregledSmjestaja",
          "TfrmRecepcijaIspisPregledKnjigeGostiju", "TfrmRecepcijaIspisStatusiSmjestajnihJedinica"}) {
        SCOPED_TRACE(forma);
        pitano.clear();
        ima = false;
        EXPECT_EQ(registar.create(QString::fromLatin1(forma), nullptr,
                                  framework::FormArgs{.Modul = QStringLiteral("Recepcija")}),
                  nullptr);
        EXPECT_EQ(pitano, QStringList{"Recepcija/Pristup"});
        ima = true;
        std::unique_ptr<QWidget> f(registar.create(
            QString::fromLatin1(forma), nullptr, framework::FormArgs{.Modul = QStringLiteral("Recepcija")}));
        EXPECT_NE(f, nullptr);
    }
    testsupport::postaviNeutralneKuke();
}

// In the guest book a "Naziv" typed into a new row whose names are empty gives them, surname
// first (one word the given name alone), and "Naziv 2" as the given name, a blank and the surname;
// a row whose names are typed keeps them. A reservation's row named so is saved as it shows.
TEST_F(Forme, TheGuestBooksNazivGivesTheEmptyNames) {
    framework::shellHooks().connMain = h.recepcioner;
    TfrmRecepcijaKnjigaGostiju f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner);
    f.RunCreate();
    f.show();
    ado::TDataSet& d = *f.qMain;
    ASSERT_TRUE(d.Active()) << dijalozi.lastText().toStdString();
    const struct {
        const char *ime, *naziv, *ocekivanoIme, *ocekivanoPrezime, *ocekivanNaziv2;
        int danSpremanja; // 0: not saved
    } slucajevi[] = {{"", "Babić Ivo Ante", "Ivo Ante", "Babić", "Ivo Ante Babić", 0},
                     {"", "Ivo", "Ivo", "", "Ivo ", 12},
                     {"", "Perić Lea", "Lea", "Perić", "Lea Perić", 15},
                     {"Marta", "Babić Ivo", "Marta", "", "", 0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(d.State(), ado::dsInsert);
        if (*s.ime)
            d.FieldByName("Ime").SetAsString(QString::fromUtf8(s.ime));
        d.FieldByName("OrganizacijskaJedinica").SetAsString(QString::fromUtf8(s.naziv));
        EXPECT_EQ(d.FieldByName("Ime").AsString(), QString::fromUtf8(s.ocekivanoIme));
        EXPECT_EQ(d.FieldByName("Prezime").AsString(), QString::fromUtf8(s.ocekivanoPrezime));
        EXPECT_EQ(d.FieldByName("ImeIPrezime").AsString(), QString::fromUtf8(s.ocekivanNaziv2));
        if (!s.danSpremanja) {
            f.dbnPC->Button(framework::nbCancel)->click();
            continue;
        }
        d.FieldByName("SmjestajOdDatuma").SetValue(QDateTime(QDate(2037, 6, s.danSpremanja), QTime()));
        d.FieldByName("SmjestajDoDatuma").SetValue(QDateTime(QDate(2037, 6, s.danSpremanja + 2), QTime()));
        d.FieldByName("PoslovniPartnerID").SetAsString(h.soba102);
        d.FieldByName("VrstaUslugeID").SetAsString(h.nocenje);
        d.FieldByName("Cijena").SetValue(90.0);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(d.State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT ImeIPrezime || '|' || Ime || '|' || COALESCE(Prezime, '') FROM "
                        "PoslovniPartneriKontakti WHERE ID = " +
                        lit(d.FieldByName("ID").AsString())),
                  QString::fromUtf8(s.ocekivanNaziv2) + QLatin1Char('|') + QString::fromUtf8(s.ocekivanoIme) +
                      QLatin1Char('|') + QString::fromUtf8(s.ocekivanoPrezime));
    }
}

// The guest-book window saves a checked-in guest only with what his check-in needs, the identity
// data among them; a reservation's row without them. The personal data go to the guests' table;
// the first guest of a room and day is the one billed.
TEST_F(Forme, TheGuestBookSavesACheckedInGuestOnlyWithHisIdentityData) {
    const QString hrvatska = isporucenaHrvatska();
    framework::shellHooks().connMain = h.recepcioner;
    TfrmRecepcijaKnjigaGostiju f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner);
    f.RunCreate();
    f.show();
    ado::TDataSet& d = *f.qMain;
    ASSERT_TRUE(d.Active()) << dijalozi.lastText().toStdString();
    // The category's caption tells where the tourist tax's item and amount are set.
    {
        QLabel* natpis = nullptr;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral(">Kat. boravišne pristojbe:<")))
                natpis = l;
        ASSERT_NE(natpis, nullptr);
        emit natpis->linkActivated(QStringLiteral("#"));
        EXPECT_EQ(dijalozi.lastText(),
                  QStringLiteral("- Stavku za knjiženje turističke pristojbe ažurirajte\r\n   pod Program -> "
                                 "Opće postavke -> Ostalo.\r\n\r\n- Iznos turističke pristojbe "
                                 "ažurirajte\r\n   pod Poslovne jedinice  -> Ostalo."));
    }
    const auto novi_ = [&](const char* prezime, bool prijavljen) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        d.FieldByName("Ime").SetAsString("Ana");
        d.FieldByName("Prezime").SetAsString(QString::fromUtf8(prezime));
        d.FieldByName("SmjestajOdDatuma").SetValue(QDateTime(QDate(2037, 5, 2), QTime()));
        d.FieldByName("SmjestajDoDatuma").SetValue(QDateTime(QDate(2037, 5, 4), QTime()));
        d.FieldByName("PoslovniPartnerID").SetAsString(h.soba102);
        d.FieldByName("VrstaUslugeID").SetAsString(h.nocenje);
        d.FieldByName("Cijena").SetValue(90.0);
        if (prijavljen) {
            d.FieldByName("BoravakOdDatuma").SetValue(QDateTime(QDate(2037, 5, 2), QTime(14, 0)));
            d.FieldByName("Prijavljen").SetValue(1);
        }
    };
    const auto spremi = [&] { f.dbnPC->Button(framework::nbPost)->click(); };
    // Checked in without a birth date, then without the document number: refused each time.
    novi_("Kovač", true);
    spremi();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Unesite datum rođenja."));
    ASSERT_NE(d.State(), ado::dsBrowse);
    d.FieldByName("DatumRodjenja").SetValue(QDateTime(QDate(1985, 3, 9), QTime()));
    d.FieldByName("DrzavljanstvoID").SetAsString(hrvatska);
    d.FieldByName("DrzavaPrebivalistaID").SetAsString(hrvatska);
    d.FieldByName("VrstaOsobnogDokumentaID")
        .SetAsString(
            IDPoNazivu(*h.recepcioner, "VrsteOsobnihDokumenata", "Naziv", "Osobna iskaznica (domaća)"));
    d.FieldByName("MjestoPrebivalista").SetAsString("Osijek");
    spremi();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Unesite broj osobnog dokumenta."));
    ASSERT_NE(d.State(), ado::dsBrowse);
    EXPECT_EQ(
        tekst(
            "SELECT count(*) FROM PoslovniPartneriKontakti WHERE Prezime = 'Kovač' AND PoslovniPartnerID = " +
            lit(h.soba102)),
        "0");
    d.FieldByName("BrojOsobnogDokumenta").SetAsString("118000222");
    spremi();
    ASSERT_EQ(d.State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    EXPECT_EQ(
        h.recepcioner
            ->ExecuteScalar("SELECT o.BrojOsobnogDokumenta || ' ' || o.MjestoPrebivalista FROM "
                            "PoslovniPartneriKontakti k JOIN RecepcijaOsobniPodaciGostiju o ON o.KontaktID = "
                            "k.ID WHERE k.Prezime = 'Kovač' AND k.PoslovniPartnerID = " +
                            lit(h.soba102))
            .toString(),
        QStringLiteral("118000222 Osijek"));
    // A reservation's row, not checked in, needs none of them. Entered second for the room and
    // the day, it is warned of the overlap and is not the billed one; the first is.
    novi_("Horvat", false);
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Datumi smještaja se preklapaju! "));
    spremi();
    ASSERT_EQ(d.State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT string_agg(Prezime || ' ' || ISNULL(RacunZaSmjestaj, 0), ', ' ORDER BY Prezime) "
                    "FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " +
                    lit(h.soba102)),
              "Horvat 0, Kovač 1");

    // "&Filtriraj" keeps the rows the dialog's conditions give: here the last name, over the
    // stays of 2037 (the dialog proposes the current year's).
    dijalozi.onShownDialog([&](QDialog& dlg) {
        auto& fd = dynamic_cast<TfrmRecepcijaFiltriraj&>(dlg);
        EXPECT_EQ(fd.windowTitle(), QStringLiteral("Filtriranje"));
        fd.meSmjestajOd->SetDate(QDate(2037, 1, 1));
        fd.meSmjestajDo->SetDate(QDate(2037, 12, 31));
        fd.edtPrezime->setText(QStringLiteral("orv"));
        fd.leSmjestajnaJedinica->setCurrentIndex(fd.leSmjestajnaJedinica->findData(h.soba102));
        fd.btnFiltriraj->click();
    });
    f.btnFiltriraj->click();
    EXPECT_TRUE(d.Filtered());
    ASSERT_EQ(d.RecordCount(), 1) << d.Filter().toStdString();
    EXPECT_EQ(d.FieldByName("Prezime").AsString(), QStringLiteral("Horvat"));
    testsupport::postaviNeutralneKuke();
}

// The stay's check-in and check-out times are picked beside their dates and saved into them; a
// time without its date is refused, 00:00 without a date is no time at all.
TEST_F(Forme, TheGuestBookSavesTheCheckInAndCheckOutTimesIntoTheStaysDates) {
    framework::shellHooks().connMain = h.recepcioner;
    TfrmRecepcijaKnjigaGostiju f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner);
    f.RunCreate();
    f.show();
    ado::TDataSet& d = *f.qMain;
    ASSERT_TRUE(d.Active()) << dijalozi.lastText().toStdString();
    ASSERT_NE(f.dtpPrijava, nullptr);
    ASSERT_NE(f.dtpOdjava, nullptr);
    // The eVisitor group holds the guest's eVisitor identifier with its two moments.
    EXPECT_NE(f.findChild<QLineEdit*>(QStringLiteral("edteVisitorID")), nullptr);
    const auto spremi = [&] { f.dbnPC->Button(framework::nbPost)->click(); };
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.dtpPrijava->time(), QTime(0, 0));
    d.FieldByName("Ime").SetAsString("Maja");
    d.FieldByName("Prezime").SetAsString("Vrijemić " + oznaka);
    d.FieldByName("SmjestajOdDatuma").SetValue(QDateTime(QDate(2037, 6, 2), QTime()));
    d.FieldByName("SmjestajDoDatuma").SetValue(QDateTime(QDate(2037, 6, 4), QTime()));
    d.FieldByName("PoslovniPartnerID").SetAsString(h.soba201);
    d.FieldByName("BoravakOdDatuma").Clear();
    d.FieldByName("BoravakDoDatuma").Clear();
    struct Slucaj {
        QTime prijava, odjava;
        const char* poruka;
        const char* fokus;
    };
    const Slucaj odbijeni[] = {
        {QTime(8, 30), QTime(0, 0), "Nedostaje: Od datuma boravka.", "edtBoravakOdDatuma"},
        {QTime(0, 0), QTime(9, 15), "Nedostaje: Do datuma boravka.", "edtBoravakDoDatuma"},
        {QTime(0, 1), QTime(9, 15), "Nedostaje: Od datuma boravka.", "edtBoravakOdDatuma"}};
    for (const Slucaj& c : odbijeni) {
        SCOPED_TRACE(c.poruka);
        f.dtpPrijava->setTime(c.prijava);
        f.dtpOdjava->setTime(c.odjava);
        spremi();
        EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_NE(d.State(), ado::dsBrowse);
        ASSERT_NE(f.focusWidget(), nullptr);
        EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(c.fokus));
    }
    // Both at 00:00 without dates: saved, no stay dates.
    f.dtpPrijava->setTime(QTime(0, 0));
    f.dtpOdjava->setTime(QTime(0, 0));
    spremi();
    ASSERT_EQ(d.State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    const QString gost =
        "(SELECT ID FROM PoslovniPartneriKontakti WHERE Prezime = " + lit("Vrijemić " + oznaka) + ")";
    EXPECT_EQ(
        tekst("SELECT ISNULL(CAST(BoravakOdDatuma AS text), '-') FROM PoslovniPartneriKontakti WHERE ID = " +
              gost),
        "-");
    // The dates with their times: 2.6. at 15:45 to 4.6. at 10:30.
    d.Edit();
    d.FieldByName("BoravakOdDatuma").SetValue(QDateTime(QDate(2037, 6, 2), QTime()));
    d.FieldByName("BoravakDoDatuma").SetValue(QDateTime(QDate(2037, 6, 4), QTime()));
    f.dtpPrijava->setTime(QTime(15, 45));
    f.dtpOdjava->setTime(QTime(10, 30));
    spremi();
    ASSERT_EQ(d.State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    const auto boravak = [&] {
        return tekst(
            "SELECT to_char(BoravakOdDatuma, 'DD.MM.YYYY HH24:MI') || ' - ' || "
            "to_char(BoravakDoDatuma, 'DD.MM.YYYY HH24:MI') FROM PoslovniPartneriKontakti WHERE ID = " +
            gost);
    };
    EXPECT_EQ(boravak(), "02.06.2037 15:45 - 04.06.2037 10:30");
    // A time changed alone edits the row; the pickers show the row's times when it is reached.
    f.dtpOdjava->setTime(QTime(11, 0));
    EXPECT_EQ(d.State(), ado::dsEdit);
    spremi();
    EXPECT_EQ(boravak(), "02.06.2037 15:45 - 04.06.2037 11:00");
    d.First();
    d.Last();
    ASSERT_TRUE(d.Locate("Prezime", "Vrijemić " + oznaka));
    EXPECT_EQ(f.dtpPrijava->time(), QTime(15, 45));
    EXPECT_EQ(f.dtpOdjava->time(), QTime(11, 0));
    // A new row starts without the times of the row before it.
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.dtpPrijava->time(), QTime(0, 0));
    EXPECT_EQ(f.dtpOdjava->time(), QTime(0, 0));
    f.dbnPC->Button(framework::nbCancel)->click();
    ASSERT_TRUE(d.Locate("Prezime", "Vrijemić " + oznaka));
    // The picker's "<" takes the time of now.
    f.findChild<QPushButton*>("dtpPrijavaSada")->click();
    EXPECT_LE(qAbs(f.dtpPrijava->time().secsTo(QTime::currentTime())), 120);
    f.dbnPC->Button(framework::nbCancel)->click();
    EXPECT_EQ(d.State(), ado::dsBrowse);
    testsupport::postaviNeutralneKuke();
}

// A date of the filter that cannot be read gets the focus and is left out of the filter.
TEST_F(Forme, TheGuestBookFilterLeavesOutAnUnreadableDateAndFocusesIt) {
    TfrmRecepcijaFiltriraj fd(nullptr, *h.recepcioner);
    fd.meRezervacijeOd->setText(QStringLiteral("31.02.2037"));
    ASSERT_FALSE(fd.meRezervacijeOd->DateValid());
    fd.btnFiltriraj->click();
    EXPECT_EQ(fd.focusWidget(), fd.meRezervacijeOd);
    EXPECT_FALSE(fd.FilterString.contains(QStringLiteral("DatumRezervacije")));
    const int godina = QDate::currentDate().year();
    EXPECT_EQ(fd.FilterString,
              QStringLiteral("SmjestajOdDatuma >= 01.01.%1 AND SmjestajDoDatuma <= 31.12.%1").arg(godina));
}

// The guest book's filter: each filled field one condition, in the dialog's order, texts quoted
// for the filter with "%" around, dates as dd.mm.yyyy; nothing filled, no filter.
TEST(FilterKnjigeTest, TheConditionsOfTheFilledFields) {
    EXPECT_EQ(FilterKnjigeGostiju({}), QString());
    UvjetiFiltraKnjige u;
    u.knjigaOd = QDate(2026, 7, 1);
    u.knjigaDo = QDate(2026, 7, 31);
    u.naziv = QStringLiteral("Horvat");
    u.ime = QStringLiteral(" Ana ");
    u.prezime = QStringLiteral("O'Brien");
    u.smjestajOd = QDate(2026, 1, 1);
    u.smjestajDo = QDate(2026, 12, 31);
    u.sobaID = QStringLiteral("9f1c0a52-0000-4000-8000-000000000101");
    u.rezervacijeOd = QDate(2026, 3, 1);
    u.rezervacijeDo = QDate(2026, 3, 2);
    u.rezervacija = QStringLiteral("R-1");
    u.boravakOd = QDate(2026, 7, 2);
    u.boravakDo = QDate(2026, 7, 9);
    u.bezEVisitorID = u.bezEVisitorPrijave = true;
    EXPECT_EQ(
        FilterKnjigeGostiju(u),
        QStringLiteral("KnjigaGostijuDatum >= 01.07.2026 AND KnjigaGostijuDatum <= 31.07.2026 AND "
                       "OrganizacijskaJedinica LIKE '%Horvat%' AND Ime LIKE '%Ana%' AND Prezime LIKE "
                       "'%O''Brien%' AND SmjestajOdDatuma >= 01.01.2026 AND SmjestajDoDatuma <= 31.12.2026 "
                       "AND PoslovniPartnerID = '9f1c0a52-0000-4000-8000-000000000101' AND "
                       "DatumRezervacije >= 01.03.2026 AND DatumRezervacije <= 02.03.2026 AND Rezervacija "
                       "LIKE '%R-1%' AND BoravakOdDatuma >= 02.07.2026 AND BoravakDoDatuma <= 09.07.2026 AND "
                       "eVisitorID = NULL AND eVisitorDatumVrijemePrijave = NULL"));
    UvjetiFiltraKnjige v;
    v.bezEVisitorPrijave = true;
    EXPECT_EQ(FilterKnjigeGostiju(v), QStringLiteral("eVisitorDatumVrijemePrijave = NULL"));
}

TEST(SlikaStatusaTest, APictureIsTakenIntoTheIconFolderUnlessItsNameHasDiacritics) {
    QTemporaryDir izvor, program;
    const QString ikone = program.path() + "/Ikone/";
    QImage crvena(8, 8, QImage::Format_RGB32);
    crvena.fill(Qt::red);
    ASSERT_TRUE(crvena.save(izvor.path() + "/zauzeto.png"));
    ASSERT_TRUE(crvena.save(izvor.path() + "/čisto.png"));
    const SlikaStatusa a = PreuzmiSlikuStatusa(izvor.path() + "/zauzeto.png", ikone);
    EXPECT_EQ(a.naziv, QStringLiteral("zauzeto.png"));
    EXPECT_TRUE(a.poruka.isEmpty());
    EXPECT_TRUE(QFile::exists(ikone + "zauzeto.png"));
    const SlikaStatusa b = PreuzmiSlikuStatusa(izvor.path() + "/čisto.png", ikone);
    EXPECT_EQ(b.poruka, QStringLiteral("Naziv datoteke ne može sadržavati HR dijakritike."));
    EXPECT_FALSE(QFile::exists(ikone + "čisto.png"));
    // A file of that name in the folder is kept as it is.
    QImage plava(8, 8, QImage::Format_RGB32);
    plava.fill(Qt::blue);
    QDir().mkpath(izvor.path() + "/drugi");
    ASSERT_TRUE(plava.save(izvor.path() + "/drugi/zauzeto.png"));
    EXPECT_EQ(PreuzmiSlikuStatusa(izvor.path() + "/drugi/zauzeto.png", ikone).naziv,
              QStringLiteral("zauzeto.png"));
    EXPECT_EQ(QImage(ikone + "zauzeto.png").pixelColor(0, 0), QColor(Qt::red));
}

// The two report dialogs refuse what cannot be reported, with the user's message.
TEST_F(Forme, TheOverviewAndTheStatusesRefuseAMissingChoice) {
    TfrmRecepcijaIspisPregledKnjigeGostiju pregled(nullptr, *h.recepcioner);
    pregled.RunCreate();
    pregled.rbSmjestajnaJedinicaOdDo->setChecked(true);
    pregled.rbUslugaJedna->setChecked(true);
    pregled.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText().toStdString(),
              QStringLiteral("Ne možete generirati izvješće iz ovih razloga:\r\n\r\n- Nije "
                             "izabrana smještajna jedinica.\r\n- Nije izabrana usluga.")
                  .toStdString());
    // Typing a room completes its name and selects the range; "Sve smještajne jedinice" empties it
    // again. A service typed selects the one-service choice.
    pregled.rbSmjestajnaJedinicaSve->click();
    pregled.rbUslugaSve->click();
    QTest::keyClicks(pregled.leSmjestajnaJedinicaOd, QStringLiteral("apartman 201-"));
    EXPECT_TRUE(pregled.leSmjestajnaJedinicaOd->text().startsWith(QStringLiteral("Apartman 201-")));
    EXPECT_TRUE(pregled.rbSmjestajnaJedinicaOdDo->isChecked());
    pregled.rbSmjestajnaJedinicaSve->click();
    EXPECT_TRUE(pregled.leSmjestajnaJedinicaOd->text().isEmpty());
    EXPECT_TRUE(pregled.rbSmjestajnaJedinicaSve->isChecked());
    const QString nocenje = tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje));
    QTest::keyClicks(pregled.leUsluga, QStringLiteral("No"));
    EXPECT_TRUE(pregled.rbUslugaJedna->isChecked());
    pregled.leUsluga->setText(nocenje);
    EXPECT_EQ(pregled.Uvjeti().uslugaID.toLower().remove('{').remove('}'), h.nocenje.toLower());
    pregled.rbUslugaSve->click();
    EXPECT_TRUE(pregled.leUsluga->text().isEmpty());

    TfrmRecepcijaIspisStatusiSmjestajnihJedinica statusi(nullptr, *h.recepcioner);
    statusi.RunCreate();
    EXPECT_TRUE(statusi.cbStatusZaCiscenje->isChecked());
    statusi.rbStatusiJedan->setChecked(true);
    statusi.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Nije izabran status. "));
    EXPECT_EQ(statusi.focusWidget(), statusi.status->oznaka);
    // No room ticked while none is to be cleaned under a clean status: nothing to report.
    h.recepcioner->Execute(
        "INSERT INTO PoslovniPartneriStatusi (Oznaka, Naziv, StatusZaCiscenje) VALUES ('C" + oznaka +
        "', 'Čista " + oznaka + "', 0)");
    TfrmRecepcijaIspisStatusiSmjestajnihJedinica druga(nullptr, *h.recepcioner);
    druga.RunCreate();
    // While the report reads its rooms the shared progress window says so, and closes after.
    struct Napredak : QObject {
        QStringList prikazano;
        QList<QPointer<QWidget>> prozori;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (auto* p = e->type() == QEvent::Show ? qobject_cast<framework::TfrmProgress*>(o) : nullptr) {
                prikazano << p->windowTitle() + " / " + p->Label1->text();
                prozori << p;
            }
            return false;
        }
    } napredak;
    qApp->installEventFilter(&napredak);
    // Typing the status's code completes it, fills its name and chooses that status.
    QTest::keyClicks(druga.status->oznaka, QStringLiteral("C") + oznaka);
    EXPECT_TRUE(druga.rbStatusiJedan->isChecked());
    EXPECT_EQ(druga.status->naziv->text(), QStringLiteral("Čista ") + oznaka);
    EXPECT_EQ(druga.chklbStatusiSmjestajnihJedinica->count(), 0);
    druga.btnPrikazi->click();
    qApp->removeEventFilter(&napredak);
    EXPECT_EQ(dijalozi.lastText(),
              QStringLiteral("Nisu pronađeni statusi smještajnih jedinica pod zadanim uvjetima."));
    EXPECT_EQ(napredak.prikazano,
              QStringList{QStringLiteral("Ispis statusa smještajnih jedinica / Dohvat podataka...")});
    for (const auto& p : napredak.prozori)
        EXPECT_TRUE(!p || !p->isVisible());
}

// The receptionist, whose reception rights do not write the sales settings, opens "Prodaja -
// Postavke" for his own period: the opening names the missing right, and "&Potvrdi" then says that
// nothing was saved instead of sending the server a statement without his row; no row is written.
TEST_F(Forme, TheSalesSettingsOfAReceptionistWithoutTheirRightSaveNothing) {
    const QString korisnik =
        "(SELECT uid FROM sysusers WHERE login = " + lit(h.recepcioner->Params().User) + " LIMIT 1)";
    testsupport::connOwner().Execute("DELETE FROM FakturiranjePostavke WHERE UserID = " + korisnik);
    EXPECT_EQ(
        postavkeProdaje(*h.recepcioner, {{"KnjizenjeOdDatuma", QDate(2024, 3, 1)},
                                         {"KnjizenjeDoDatuma", QDate(2025, 6, 30)}}),
        "Nemate pravo na tu radnju u tablici FakturiranjePostavke; prava daje administrator u prozoru "
        "\"Korisnici\" (prava modula). | Postavke nisu spremljene: prozor pri otvaranju nije učitao vaš "
        "redak postavki.");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjePostavke WHERE UserID = " + korisnik), "0");
}

// The guest-book printout and the occupancy grid open on the week before to four weeks after
// today, and their six buttons set the period: today, yesterday, this year, last year up to
// today's day, last month, and the whole years of the user's sales posting period.
TEST_F(Forme, TheReportsPeriodButtonsSetTheirDates) {
    // The receptionist's sales period: his row of the sales settings, which his reception rights
    // do not let him write in "Prodaja - Postavke", written by the administrator.
    const QString login = h.recepcioner->Params().User;
    const QString korisnik = "(SELECT uid FROM sysusers WHERE login = " + lit(login) + " LIMIT 1)";
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjePostavke (UserID) SELECT " + korisnik +
        " WHERE NOT EXISTS (SELECT 1 FROM FakturiranjePostavke WHERE UserID = " + korisnik + ")");
    testsupport::connOwner().Execute("UPDATE FakturiranjePostavke SET KnjizenjeOdDatuma = '2024-03-01', "
                                     "KnjizenjeDoDatuma = '2025-06-30' WHERE UserID = " +
                                     korisnik);
    const QDate danas = QDate::currentDate();
    const QDate prviOvog(danas.year(), danas.month(), 1);
    struct Slucaj {
        const char* gumb;
        QDate od, do_;
    };
    const Slucaj slucajevi[] = {
        {"btnDatumDanasnji", danas, danas},
        {"btnDatumJucerasnji", danas.addDays(-1), danas.addDays(-1)},
        {"btnDatumGodinaTekuca", QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)},
        {"btnDatumProslaGodina", QDate(danas.year() - 1, 1, 1), danas.addYears(-1)},
        {"btnDatumProsliMjesec", prviOvog.addMonths(-1), prviOvog.addDays(-1)},
        {"btnDatumGodinaKnjizenja", QDate(2024, 1, 1), QDate(2025, 12, 31)}};
    TfrmRecepcijaIspisKnjigaGostiju knjiga(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    TfrmRecepcijaIspisPregledSmjestaja popunjenost(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    const std::pair<QWidget*, std::pair<framework::TKWDateEdit*, framework::TKWDateEdit*>> prozori[] = {
        {&knjiga, {knjiga.meOdDatuma, knjiga.meDoDatuma}},
        {&popunjenost, {popunjenost.meOdDatuma, popunjenost.meDoDatuma}}};
    for (const auto& [prozor, datumi] : prozori) {
        SCOPED_TRACE(prozor->windowTitle().toStdString());
        EXPECT_EQ(datumi.first->Date().toDate(), danas.addDays(-7));
        EXPECT_EQ(datumi.second->Date().toDate(), danas.addDays(28));
        for (const Slucaj& s : slucajevi) {
            SCOPED_TRACE(s.gumb);
            auto* b = prozor->findChild<QPushButton*>(QString::fromLatin1(s.gumb));
            ASSERT_NE(b, nullptr);
            b->click();
            EXPECT_EQ(datumi.first->Date().toDate(), s.od);
            EXPECT_EQ(datumi.second->Date().toDate(), s.do_);
        }
    }
}

// The occupancy grid's room range: typing a room selects it, each end must be filled, "Sve"
// empties both.
TEST_F(Forme, TheOccupancyGridsRoomRangeIsTypedAndBothEndsAreNeeded) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba201;
    p.VrstaUslugeID = h.nocenje;
    p.Rezervacija = QStringLiteral("O-") + oznaka;
    p.OrganizacijskaJedinica = QStringLiteral("Perić Ana");
    p.ImeIPrezime = QStringLiteral("Ana Perić");
    p.SmjestajOdDatuma = QDate(2036, 8, 1);
    p.SmjestajDoDatuma = QDate(2036, 8, 3);
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    SpremiRezervaciju(*h.recepcioner, p);
    TfrmRecepcijaIspisPregledSmjestaja f(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    f.RunCreate();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Recepcija - pregled smještaja"));
    EXPECT_TRUE(f.rbSmjestajnaJedinicaSve->isChecked());
    f.rbSmjestajnaJedinicaJedna->setChecked(true);
    f.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Unesite od smještajne jedinice."));
    EXPECT_EQ(f.focusWidget(), f.leOdSmjestajneJediniceNaziv);
    f.rbSmjestajnaJedinicaSve->click();
    QTest::keyClicks(f.leOdSmjestajneJediniceNaziv, h.naziv(h.soba201));
    EXPECT_EQ(f.leOdSmjestajneJediniceNaziv->text(), h.naziv(h.soba201));
    EXPECT_TRUE(f.rbSmjestajnaJedinicaJedna->isChecked());
    f.btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Unesite do smještajne jedinice."));
    EXPECT_EQ(f.focusWidget(), f.leDoSmjestajneJediniceNaziv);
    f.rbSmjestajnaJedinicaSve->click();
    EXPECT_TRUE(f.leOdSmjestajneJediniceNaziv->text().isEmpty());
}
