// The check-in, check-out and bill dialogs worked as the receptionist works them: a reservation
// turned into the first guest's check-in, a refused confirmation without the identity data, the
// further guest, the check-out, and the bill's header confirmed in its dialog.
#include "reception/tests/Recepcija.h"

#include "fiskal/StatusKupcaUsluge.h"
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/Prijave.h"
#include "reception/Racuni.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmFilterGrid.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "reception/TfrmRecepcijaUvidNapraviRacun.h"
#include "reception/TfrmRecepcijaUvidOdjava.h"
#include "reception/TfrmRecepcijaUvidPrijave.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeFiscalService.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>
#include <memory>

using namespace reception;

namespace {

class EkraniPrijave : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        h.napravi(QStringLiteral("E%1").arg(++n), QStringLiteral("recepcioner_ekrani"));
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
        };
        ASSERT_FALSE(isporucenaHrvatska().isEmpty());
        // The hotel issues cash bills: fiscalization in force since 2013, the unit's sequence mark,
        // a clerk to bill, and the trial installation's fiscal test mode (no tax service asked).
        testsupport::connOwner().Execute(
            "UPDATE RadneOrganizacije SET DatumPrimjeneFiskalizacije = '2013-01-01' WHERE ID = " + lit(h.ro));
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjePoslovneJedinice SET FisOznakaSlijednosti = 'P' WHERE ID = " +
            lit(h.jedinica));
        // The clerk the cash bills' window signs in at the till: his code, OIB and identifier.
        if (tekst("SELECT count(*) FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 AND "
                  "ISNULL(Identifikator, '') <> '' AND ISNULL(OIB, '') <> '' AND ISNULL(Oznaka, '') <> ''") ==
            "0")
            novi("INSERT INTO FakturiranjeDjelatnici (Ime, Oznaka, OIB, Identifikator) VALUES ('Recepcija', "
                 "'RC', '66666666664', '9090')");
        sales::dokumenti::gotovinskiServisi().FiskalniTestniNacin = [] { return true; };
        // The unit's certificate folder holds the service's certificates of both fiscal modes, which
        // its answers are checked with.
        for (const char* datoteka : {"/fiskalcis.pem", "/fiskalcistest.pem"})
            QFile::copy(testsupport::FiscalTestPki::get().serviceCertPem, certifikati_.path() + datoteka);
        testsupport::connOwner().Execute("UPDATE FakturiranjePoslovneJedinice SET FisPutanjaCertifikat = " +
                                         rtl::QuotedStr(certifikati_.path() + "/") +
                                         " WHERE ID = " + lit(h.jedinica));
    }
    void TearDown() override { sales::dokumenti::gotovinskiServisi().FiskalniTestniNacin = nullptr; }
    static void upisi(TDijalogBoravka& d, const char* stupac, const QString& tekst) {
        auto* e = qobject_cast<QLineEdit*>(d.Polje(QString::fromLatin1(stupac)));
        ASSERT_NE(e, nullptr) << stupac;
        e->setText(tekst);
        emit e->editingFinished();
    }
    static void odaberi(TDijalogBoravka& d, const char* stupac, const QString& tekst) {
        auto* cb = qobject_cast<QComboBox*>(d.Polje(QString::fromLatin1(stupac)));
        ASSERT_NE(cb, nullptr) << stupac;
        cb->setCurrentIndex(cb->findText(tekst));
        ASSERT_GE(cb->currentIndex(), 1) << stupac;
    }
    static framework::TKWDateEdit* datum(TDijalogBoravka& d, const char* stupac) {
        return qobject_cast<framework::TKWDateEdit*>(d.Polje(QString::fromLatin1(stupac)));
    }
    // The identity page of a guest from Zagreb with a Croatian identity card.
    void identitet(TDijalogBoravka& d, const QDate& rodjen, const char* dokument) {
        datum(d, "DatumRodjenja")->SetDate(rodjen);
        emit datum(d, "DatumRodjenja")->editingFinished();
        for (const char* s : {"DrzavaRodjenjaID", "DrzavljanstvoID", "DrzavaPrebivalistaID"})
            odaberi(d, s, QStringLiteral("Hrvatska"));
        upisi(d, "MjestoPrebivalista", QStringLiteral("Zagreb"));
        upisi(d, "BrojOsobnogDokumenta", QString::fromLatin1(dokument));
        odaberi(d, "VrstaOsobnogDokumentaID", QStringLiteral("Osobna iskaznica (domaća)"));
    }
    QTemporaryDir certifikati_;
    testsupport::ScriptedDialogs dijalozi;
    Hotel h;
};

} // namespace

TEST_F(EkraniPrijave, AReservationIsCheckedInOutAndBilledThroughItsDialogs) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba102;
    p.VrstaUslugeID = h.nocenje;
    p.DatumRezervacije = QDate(2026, 5, 2);
    p.Rezervacija = QStringLiteral("E-") + h.soba102.left(6);
    p.OrganizacijskaJedinica = QStringLiteral("Kovač Petra");
    p.ImeIPrezime = QStringLiteral("Petra Kovač");
    p.Ime = QStringLiteral("Petra");
    p.Prezime = QStringLiteral("Kovač");
    p.SmjestajOdDatuma = QDate(2026, 5, 10);
    p.SmjestajDoDatuma = QDate(2026, 5, 12);
    p.BrojOsoba = 2;
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("70"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("140"));
    const QString rez = SpremiRezervaciju(*h.recepcioner, p);

    // "Prijava" on the reservation: the reservation's row becomes Petra's check-in.
    TfrmRecepcijaUvidPrijave prva(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), rez,
                                  QStringLiteral("Izmjeni prijavu"), 1, h.soba102);
    dijalozi.onShownDialog([&](QDialog&) {
        // The receptionist starts on the guest's name, not on a button.
        EXPECT_EQ(prva.focusWidget(), prva.Polje("Ime"));
        EXPECT_EQ(datum(prva, "BoravakDoDatuma")->Date().toDate(), QDate(2026, 5, 12));
        EXPECT_EQ(qobject_cast<QComboBox*>(prva.Polje("OrganizacijaDolaskaID"))->currentText(), "Osobno");
        // The guest arrived on the booked day.
        datum(prva, "BoravakOdDatuma")->SetDate(QDate(2026, 5, 10));
        // Without the identity data the guest book needs, the check-in is refused on its page.
        dijalozi.answer(QMessageBox::Ok, QStringLiteral("Unesite datum rođenja."));
        prva.btnPotvrdi->click();
        EXPECT_EQ(prva.pcUnos->tabText(prva.pcUnos->currentIndex()), QStringLiteral("Dodatno"));
        identitet(prva, QDate(1990, 1, 15), "118000222");
        // The birth date gave the adults' category.
        EXPECT_TRUE(qobject_cast<QComboBox*>(prva.Polje("KategorijaBoravisnePristojbeID"))
                        ->currentText()
                        .startsWith(QStringLiteral("14 - ")));
        prva.btnPotvrdi->click();
    });
    ASSERT_EQ(framework::ShowModal(prva), framework::mrOk);
    EXPECT_EQ(prva.SpremljeniID, rez);
    EXPECT_EQ(BrojPrijavaKojeNedostaju(*h.recepcioner, p.Rezervacija, h.soba102), 1);

    // "Daljnja prijava": the second guest of the room.
    TfrmRecepcijaUvidPrijave druga(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), rez,
                                   QStringLiteral("Dopuna prijave"), 1, h.soba102);
    dijalozi.onShownDialog([&](QDialog&) {
        // A further guest starts on his book date.
        EXPECT_EQ(druga.focusWidget(), druga.Polje("KnjigaGostijuDatum"));
        EXPECT_FALSE(druga.Polje("BrojOsoba")->isEnabled());
        upisi(druga, "Ime", QStringLiteral("Marin"));
        upisi(druga, "Prezime", QStringLiteral("Kovač"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(druga.Polje("ImeIPrezime"))->text(),
                  QStringLiteral("Marin Kovač"));
        identitet(druga, QDate(2015, 3, 3), "119000333");
        druga.btnPotvrdi->click();
    });
    ASSERT_EQ(framework::ShowModal(druga), framework::mrOk);
    EXPECT_EQ(BrojPrijavaKojeNedostaju(*h.recepcioner, p.Rezervacija, h.soba102), 0);
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(ImeIPrezime || ' ' || Prijavljen || ' ' || "
            "PostotakZaCjenuSmjestaja::numeric(5,0) "
            "|| ' ' || k.Oznaka, ', ' ORDER BY KnjigaGostijuRedniBroj) FROM PoslovniPartneriKontakti p JOIN "
            "KategorijeBoravisnePristojbe k ON k.ID = p.KategorijaBoravisnePristojbeID WHERE Rezervacija = " +
            lit(p.Rezervacija)),
        "Petra Kovač 1 100 14, Marin Kovač 1 0 1");

    // "Odjava" of Petra: a check-out before the check-in is refused, at 10:00 of the departure day saved.
    TfrmRecepcijaUvidOdjava odjava(nullptr, *h.recepcioner, rez);
    dijalozi.onShownDialog([&](QDialog&) {
        datum(odjava, "BoravakDoDatuma")->SetDate(QDate(2026, 5, 1));
        dijalozi.answer(QMessageBox::Ok,
                        QStringLiteral("- Boravak \"Od datuma\" je veći od boravka \"Do datuma\"."));
        odjava.btnPotvrdi->click();
        datum(odjava, "BoravakDoDatuma")->SetDate(QDate(2026, 5, 12));
        // The check-in proposed the departure day; the receptionist ticks the check-out.
        auto* odjavljen = qobject_cast<QCheckBox*>(odjava.Polje("Odjavljen"));
        ASSERT_NE(odjavljen, nullptr);
        EXPECT_FALSE(odjavljen->isChecked());
        odjavljen->setChecked(true);
        odjava.btnPotvrdi->click();
    });
    ASSERT_EQ(framework::ShowModal(odjava), framework::mrOk);
    EXPECT_EQ(
        tekst(
            "SELECT to_char(BoravakDoDatuma, 'DD.MM.YYYY') || ' ' || Odjavljen FROM PoslovniPartneriKontakti "
            "WHERE ID = " +
            lit(rez)),
        "12.05.2026 1");

    // The bill's header in its dialog: refused without a kind, then confirmed.
    const QString racuni = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka) VALUES ('Računi sobe " +
                                h.soba102.left(6) + "', 'RS" + h.soba102.left(4) + "')");
    TfrmRecepcijaUvidNapraviRacun d(nullptr, *h.recepcioner, h.ro);
    d.dtpDatum->SetDate(QDate(2026, 5, 12));
    TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbPoslovnaJedinica, h.jedinica);
    TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbSoba, h.soba102);
    TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbGost, rez);
    d.PodesiRokPlacanja();
    EXPECT_EQ(d.Razlozi(), QStringLiteral("- Neispravan broj.\r\n- Niste izabrali dokument.\r\n"));
    TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbDokument, racuni);
    d.InicijalizirajBroj();
    EXPECT_EQ(d.edtBroj->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.Razlozi().isEmpty());
    ZahtjevRacuna z;
    z.smjestaji = {rez};
    d.Popuni(z);
    z.korisnik = QStringLiteral("recepcioner_ekrani");
    const NapravljeniRacunRecepcije b = NapraviRacun(*h.recepcioner, z);
    // Two nights at 70,00 with no price list.
    EXPECT_NEAR(b.iznos, 140.00, 1e-9);
    EXPECT_EQ(tekst("SELECT CAST(PoslovniPartnerKontaktID AS text) FROM FakturiranjeZaglavlja WHERE ID = " +
                    lit(b.id)),
              rez);
}

// The check-in's time box takes the time the receptionist types, however she came into it: a click
// anywhere in the box or the Tab key, then "1400" checks the guest in at 14:00.
TEST_F(EkraniPrijave, TheCheckInTimeTypedIsTheTimeSaved) {
    const struct {
        const char* slucaj;
        int klik; // where in the box she clicks (a share of its width); below 0 she comes by Tab
    } slucajevi[] = {{"a click at the end", 95},
                     {"a click at the start", 5},
                     {"a click on the minutes", 70},
                     {"by Tab", -1}};
    int n = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        PodaciRezervacije p;
        p.PoslovnaJedinicaID = h.jedinica;
        p.PoslovniPartnerID = h.soba102;
        p.VrstaUslugeID = h.nocenje;
        p.DatumRezervacije = QDate(2026, 6, 2);
        p.Rezervacija = QStringLiteral("V%1-").arg(++n) + h.soba102.left(6);
        p.OrganizacijskaJedinica = QStringLiteral("Horvat Ana");
        p.ImeIPrezime = QStringLiteral("Ana Horvat");
        p.Ime = QStringLiteral("Ana");
        p.Prezime = QStringLiteral("Horvat");
        p.SmjestajOdDatuma = QDate(2026, 6, 10 + 2 * n);
        p.SmjestajDoDatuma = QDate(2026, 6, 11 + 2 * n);
        p.BrojOsoba = 1;
        p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
        p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("70"));
        p.Cijena = *rtl::Currency::parse(QStringLiteral("70"));
        const QString rez = SpremiRezervaciju(*h.recepcioner, p);
        TfrmRecepcijaUvidPrijave prijava(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), rez,
                                         QStringLiteral("Izmjeni prijavu"), 1, h.soba102);
        dijalozi.onShownDialog([&](QDialog&) {
            QApplication::setActiveWindow(&prijava);
            framework::TKWDateEdit* od = datum(prijava, "BoravakOdDatuma");
            od->SetDate(p.SmjestajOdDatuma);
            auto* vrijeme = od->parentWidget()->findChild<QTimeEdit*>();
            ASSERT_NE(vrijeme, nullptr);
            vrijeme->setTime(QTime(9, 37));
            if (c.klik >= 0) {
                QTest::mouseClick(vrijeme->findChild<QLineEdit*>(), Qt::LeftButton, {},
                                  QPoint(vrijeme->width() * c.klik / 100, vrijeme->height() / 2));
            } else {
                od->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            ASSERT_EQ(QApplication::focusWidget(), vrijeme);
            for (const char z : {'1', '4', '0', '0'})
                QTest::keyClick(QApplication::focusWidget(), z);
            identitet(prijava, QDate(1985, 4, 4), "117000444");
            prijava.btnPotvrdi->click();
        });
        ASSERT_EQ(framework::ShowModal(prijava), framework::mrOk) << dijalozi.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT to_char(BoravakOdDatuma, 'DD.MM.YYYY HH24:MI') FROM PoslovniPartneriKontakti "
                        "WHERE ID = " +
                        lit(rez)),
                  p.SmjestajOdDatuma.toString("dd.MM.yyyy") + " 14:00");
    }
}

// The check-in's room list is chosen from by typing the room's name: the whole text typed chooses
// the room it names, whatever its case, and a text no room begins with leaves the room chosen.
TEST_F(EkraniPrijave, TheRoomTypedIsTheRoomChosen) {
    const QString n = h.naziv(h.soba101).section(QLatin1Char('-'), 1);
    // A room of the same hotel whose name ends as "Soba 101" does.
    novi("INSERT INTO PoslovniPartneri (Naziv1, SmjestajnaJedinica) VALUES ('Soba 601-" + n + "', 1)");
    TfrmRecepcijaUvidPrijave prijava(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), QString(),
                                     QStringLiteral("Nova prijava"), 0, QString());
    auto* soba = qobject_cast<QComboBox*>(prijava.Polje("PoslovniPartnerID"));
    ASSERT_NE(soba, nullptr);
    ASSERT_FALSE(soba->isEditable());
    prijava.show();
    QApplication::setActiveWindow(&prijava);
    const struct {
        QString upisano, odabrana;
    } slucajevi[] = {
        {"Soba 101-" + n, "Soba 101-" + n},
        {"soba 601-" + n, "Soba 601-" + n},
        {"Soba 102-" + n, "Soba 102-" + n},
        {"Xyz", "Soba 102-" + n}, // no room begins so: the one chosen stays
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.upisano.toStdString());
        soba->setFocus();
        QTest::qWait(1100); // a new text after a pause
        // Typed as at the keyboard: each key goes to the open list or else to the focus.
        for (const QChar z : c.upisano) {
            QWidget* cilj = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget();
            if (QWidget* unutra = cilj->focusWidget())
                cilj = unutra;
            QTest::keyClicks(cilj, QString(z));
        }
        EXPECT_EQ(soba->currentText().toStdString(), c.odabrana.toStdString());
        EXPECT_FALSE(soba->view()->isVisible()) << "the space in the name opened no list";
    }
}

// "Prijava" on a reservation checks its first guest in and goes on to the further guests while any is
// missing; once none is, the receptionist is told so, and "Daljnja prijava" on a complete
// reservation opens nothing.
TEST_F(EkraniPrijave, ACompleteReservationSaysAllCheckInsAreAdded) {
    const struct {
        int osoba;
        int dijalogaNaRezervaciji; // the first guest's check-in, then the further one when missing
        bool svePrijave;
    } slucajevi[] = {{1, 1, true}, {2, 2, false}};
    int broj = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.osoba);
        PodaciRezervacije p;
        p.PoslovnaJedinicaID = h.jedinica;
        p.PoslovniPartnerID = h.soba101;
        p.VrstaUslugeID = h.nocenje;
        p.DatumRezervacije = QDate(2033, 6, 1);
        p.Rezervacija = QStringLiteral("SP%1-").arg(++broj) + h.soba101.left(6);
        p.OrganizacijskaJedinica = QStringLiteral("Horvat Iva");
        p.ImeIPrezime = QStringLiteral("Iva Horvat");
        p.Ime = QStringLiteral("Iva");
        p.Prezime = QStringLiteral("Horvat");
        p.SmjestajOdDatuma = QDate(2033, 6, 10 * broj);
        p.SmjestajDoDatuma = QDate(2033, 6, 10 * broj + 2);
        p.BrojOsoba = s.osoba;
        p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
        p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("60"));
        p.Cijena = *rtl::Currency::parse(QStringLiteral("120"));
        const QString rez = SpremiRezervaciju(*h.recepcioner, p);

        TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
        u.RunCreate();
        u.show();
        QApplication::processEvents();
        u.rbSviDatumi->setChecked(true);
        u.edtRezervacija->setText(p.Rezervacija);
        u.btnPrikazi->click();
        ASSERT_EQ(u.qRezervacije->RecordCount(), 1);
        dijalozi.clear();
        int dijaloga = 0;
        dijalozi.onShownDialog([&](QDialog& d) {
            auto& f = static_cast<TDijalogBoravka&>(d);
            ++dijaloga;
            datum(f, "BoravakOdDatuma")->SetDate(p.SmjestajOdDatuma);
            identitet(f, QDate(1985, 4, 4), "117000444");
            f.btnPotvrdi->click();
        });
        // A further guest's check-in is left unconfirmed.
        dijalozi.onShownDialog([&](QDialog& d) {
            ++dijaloga;
            d.reject();
        });
        u.btnPrijavaOdjava->click();
        EXPECT_EQ(dijaloga, s.dijalogaNaRezervaciji);
        const auto poruka = [&] {
            int n = 0;
            for (const auto& m : dijalozi.shown())
                n += m.text == QStringLiteral("Dodane su sve prijave!");
            return n;
        };
        EXPECT_EQ(poruka(), s.svePrijave ? 1 : 0);
        EXPECT_EQ(tekst("SELECT Prijavljen::text FROM PoslovniPartneriKontakti WHERE ID = " + lit(rez)), "1");

        if (!s.svePrijave)
            continue;
        // "Daljnja prijava" on the checked-in guest of the complete reservation.
        u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsPrijava);
        ASSERT_TRUE(u.qPrijava->Locate(QStringLiteral("ID"), rez, ado::loCaseInsensitive));
        dijalozi.clear();
        u.btnPrijavaOdjava->click();
        EXPECT_EQ(poruka(), 1);
        EXPECT_EQ(dijalozi.shown().size(), 1);
    }
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

// A "Naziv" typed into a new check-in whose names are empty gives them, surname first, and "Naziv 2"
// as the given name, a blank and the surname; one word is the given name alone; names already typed
// are kept. A check-in named so is saved (its texts without the blanks around them).
TEST_F(EkraniPrijave, TheNameTypedIntoNazivGivesTheEmptyNames) {
    const struct {
        const char *ime, *prezime, *naziv, *ocekivanoIme, *ocekivanoPrezime, *ocekivanNaziv2;
        const char* dokument;
    } slucajevi[] = {
        {"", "", "  Kovač Ivan Marko ", "Ivan Marko", "Kovač", "Ivan Marko Kovač", "118000301"},
        {"", "", "Ana", "Ana", "", "Ana ", "118000302"},
        {"Petra", "", "Horvat Iva", "Petra", "", "", nullptr},
        {"", "Babić", "Horvat Iva", "", "Babić", "", nullptr},
    };
    const QString usluga = tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje));
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        TfrmRecepcijaUvidPrijave d(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), {},
                                   QStringLiteral("Nova prijava"), 0, h.soba101);
        dijalozi.onShownDialog([&](QDialog&) {
            upisi(d, "Ime", QString::fromUtf8(s.ime));
            upisi(d, "Prezime", QString::fromUtf8(s.prezime));
            upisi(d, "OrganizacijskaJedinica", QString::fromUtf8(s.naziv));
            EXPECT_EQ(qobject_cast<QLineEdit*>(d.Polje("Ime"))->text(), QString::fromUtf8(s.ocekivanoIme));
            EXPECT_EQ(qobject_cast<QLineEdit*>(d.Polje("Prezime"))->text(),
                      QString::fromUtf8(s.ocekivanoPrezime));
            EXPECT_EQ(qobject_cast<QLineEdit*>(d.Polje("ImeIPrezime"))->text(),
                      QString::fromUtf8(s.ocekivanNaziv2));
            if (!s.dokument) {
                d.reject();
                return;
            }
            odaberi(d, "PoslovniPartnerID", h.naziv(h.soba101));
            odaberi(d, "VrstaUslugeID", usluga);
            upisi(d, "Cijena", QStringLiteral("80,00"));
            identitet(d, QDate(1988, 3, 4), s.dokument);
            d.btnPotvrdi->click();
        });
        const int ishod = framework::ShowModal(d);
        if (!s.dokument)
            continue;
        ASSERT_EQ(ishod, framework::mrOk) << dijalozi.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT OrganizacijskaJedinica || '|' || ImeIPrezime || '|' || Ime || '|' || "
                        "COALESCE(Prezime, '') FROM PoslovniPartneriKontakti WHERE ID = " +
                        lit(d.SpremljeniID)),
                  QString::fromUtf8(s.naziv).trimmed() + QLatin1Char('|') +
                      QString::fromUtf8(s.ocekivanNaziv2).trimmed() + QLatin1Char('|') +
                      QString::fromUtf8(s.ocekivanoIme) + QLatin1Char('|') +
                      QString::fromUtf8(s.ocekivanoPrezime));
    }
}

// "Prijava" on the reservations and "Daljnja prijava" on the check-ins with no reservation listed
// open nothing and tell the receptionist what to choose.
TEST_F(EkraniPrijave, CheckInWithNoReservationChosenSaysWhatToChoose) {
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbSviDatumi->setChecked(true);
    u.edtRezervacija->setText(QStringLiteral("NEMA-") + h.soba101.left(6));
    u.btnPrikazi->click();
    ASSERT_EQ(u.qRezervacije->RecordCount(), 0);
    const struct {
        int stranica;
        const char* dio;
    } slucajevi[] = {{TfrmRecepcijaUvid::tsRezervacije, "odaberite rezervaciju"},
                     {TfrmRecepcijaUvid::tsPrijava, "Nova prijava"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.stranica);
        u.pcUnos->setCurrentIndex(s.stranica);
        dijalozi.clear();
        int dijaloga = 0;
        dijalozi.onShownDialog([&](QDialog& d) {
            ++dijaloga;
            d.reject();
        });
        u.btnPrijavaOdjava->click();
        EXPECT_EQ(dijaloga, 0);
        ASSERT_EQ(dijalozi.shown().size(), 1);
        EXPECT_TRUE(dijalozi.lastText().startsWith(QStringLiteral("Nije odabrana")))
            << dijalozi.lastText().toStdString();
        EXPECT_TRUE(dijalozi.lastText().contains(QString::fromUtf8(s.dio)))
            << dijalozi.lastText().toStdString();
    }
}

// "Napravi račun" asks the buyer's status before anything else: a failing choice shows its error,
// a cancelled one ends the run, a chosen one goes on to the confirmation.
TEST_F(EkraniPrijave, TheBillAsksTheBuyersStatusFirst) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba201;
    p.VrstaUslugeID = h.nocenje;
    p.Rezervacija = QStringLiteral("S-") + h.soba201.left(6);
    p.OrganizacijskaJedinica = QStringLiteral("Babić Ivo");
    p.ImeIPrezime = QStringLiteral("Ivo Babić");
    p.SmjestajOdDatuma = QDate(2026, 6, 3);
    p.SmjestajDoDatuma = QDate(2026, 6, 5);
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("120"));
    const QString rez = SpremiRezervaciju(*h.recepcioner, p);
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbSviDatumi->setChecked(true);
    u.btnPrikazi->click();
    // Only the stay is billed: the check-outs page's current row of earlier tests' guests is unmarked
    // ("Odznači sve").
    u.Selektiraj(TfrmRecepcijaUvid::tsOdjava, false);
    u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsSmjestaj);
    ado::TADOQuery* q = u.Upit(TfrmRecepcijaUvid::tsSmjestaj);
    const int id = q->FieldByName("ID").Index();
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->ValueAt(r, id).toString().compare(rez, Qt::CaseInsensitive) == 0)
            u.Grid(TfrmRecepcijaUvid::tsSmjestaj)
                ->selectionModel()
                ->select(u.Grid(TfrmRecepcijaUvid::tsSmjestaj)->model()->index(r, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const auto racuna = [&] {
        return tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerKontaktID = " +
                     lit(rez));
    };
    auto& s = fiskal::statusKupcaUsluge();
    s.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Gotovinski račun"); };
    s.OdaberiStatusKupca = [](bool, const QString&, const QString&) -> fiskal::OdabirKupca {
        throw std::runtime_error("Partner nije pronađen.");
    };
    u.btnNapraviRacun->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("[Način plaćanja] Greška: Partner nije pronađen."));
    // Cancelled: nothing further is asked.
    bool samoTransakcijski = true;
    QString predlozeno;
    s.OdaberiStatusKupca = [&](bool t, const QString& v, const QString&) {
        samoTransakcijski = t;
        predlozeno = v;
        return fiskal::OdabirKupca{};
    };
    const qsizetype prije = dijalozi.shown().size();
    u.btnNapraviRacun->click();
    EXPECT_EQ(dijalozi.shown().size(), prije);
    EXPECT_FALSE(samoTransakcijski);
    EXPECT_EQ(predlozeno, QStringLiteral("Gotovinski račun"));
    // Chosen: the run goes on to its confirmation, here declined.
    s.OdaberiStatusKupca = [](bool, const QString&, const QString&) {
        return fiskal::OdabirKupca{QStringLiteral("Transakcijski"), true};
    };
    dijalozi.answer(QMessageBox::No, QStringLiteral("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:"));
    u.btnNapraviRacun->click();
    EXPECT_TRUE(dijalozi.lastText().startsWith(QStringLiteral("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:")))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(racuna(), "0");
    s.DohvatiDokumentZaStatusKupca = nullptr;
    s.OdaberiStatusKupca = nullptr;
}

// On an entity whose VAT position was never entered, "Napravi račun" refuses before its first
// dialog (the buyer's status is not asked) in the words the cash bills' window refuses with, and
// writes nothing.
TEST_F(EkraniPrijave, TheBillRefusesAnEntityWithoutItsVATPositionBeforeItsFirstDialog) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba201;
    p.VrstaUslugeID = h.nocenje;
    p.Rezervacija = QStringLiteral("P-") + h.soba201.left(6);
    p.OrganizacijskaJedinica = QStringLiteral("Perić Ana");
    p.ImeIPrezime = QStringLiteral("Ana Perić");
    p.SmjestajOdDatuma = QDate(2026, 6, 3);
    p.SmjestajDoDatuma = QDate(2026, 6, 5);
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("120"));
    const QString rez = SpremiRezervaciju(*h.recepcioner, p);
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = NULL WHERE ID = " +
                                     lit(h.ro));
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbSviDatumi->setChecked(true);
    u.btnPrikazi->click();
    // Only the stay is billed: the check-outs page's current row of earlier tests' guests is unmarked
    // ("Odznači sve").
    u.Selektiraj(TfrmRecepcijaUvid::tsOdjava, false);
    u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsSmjestaj);
    ado::TADOQuery* q = u.Upit(TfrmRecepcijaUvid::tsSmjestaj);
    const int id = q->FieldByName("ID").Index();
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->ValueAt(r, id).toString().compare(rez, Qt::CaseInsensitive) == 0)
            u.Grid(TfrmRecepcijaUvid::tsSmjestaj)
                ->selectionModel()
                ->select(u.Grid(TfrmRecepcijaUvid::tsSmjestaj)->model()->index(r, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto& s = fiskal::statusKupcaUsluge();
    bool pitano = false;
    s.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Gotovinski račun"); };
    s.OdaberiStatusKupca = [&pitano](bool, const QString&, const QString&) {
        pitano = true;
        return fiskal::OdabirKupca{QStringLiteral("Gotovinski račun"), true};
    };
    u.btnNapraviRacun->click();
    EXPECT_FALSE(pitano);
    EXPECT_EQ(
        dijalozi.lastText(),
        QString::fromUtf8("Izdavanje računa nije omogućeno zbog nepotpunih postavki:\r\nza poslovni "
                          "subjekt nije upisano je li danas u sustavu PDV-a (Program > Matični podaci > "
                          "Poslovni subjekti, stranica \"Pravnost i PDV\"); upisuje ga administrator."));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerKontaktID = " + lit(rez)),
        "0");
    s.DohvatiDokumentZaStatusKupca = nullptr;
    s.OdaberiStatusKupca = nullptr;
}

// The kind the bill's dialog proposes follows the buyer's status: a company paying by transfer
// gets an invoice ("Računi") with the transfer preset, a private buyer paying by transfer the
// settings' transactional kind, a cash payment the settings' cash-bill kind, or without one the
// kind the overview's document filter generates into; its list holds the kinds of that class.
TEST_F(EkraniPrijave, TheBillsKindFollowsTheBuyersStatus) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba102;
    p.VrstaUslugeID = h.nocenje;
    p.Rezervacija = QStringLiteral("V-") + h.soba102.left(6);
    p.OrganizacijskaJedinica = QStringLiteral("Lukić Ema");
    p.ImeIPrezime = QStringLiteral("Ema Lukić");
    p.SmjestajOdDatuma = QDate(2026, 8, 3);
    p.SmjestajDoDatuma = QDate(2026, 8, 5);
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("150"));
    const QString rez = SpremiRezervaciju(*h.recepcioner, p);
    const QString k = h.soba102.left(4);
    // The kinds' classes: invoices, cash bills, and the sales class of the offers and extras.
    const auto klasa = [](const char* naziv, int prodaja) {
        return novi(
            QStringLiteral("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('%1', %2)")
                .arg(QString::fromUtf8(naziv))
                .arg(prodaja));
    };
    const QString klRacuni = klasa("Računi", 0), klGotovinski = klasa("Gotovinski računi", 0),
                  klProdaja = klasa("Prodaja recepcije", 1);
    const QString gotovinski = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) VALUES "
                                    "('Gotovinski računi sobe " +
                                    k + "', 'G" + k + "', " + lit(klGotovinski) + ")");
    const QString transakcijski =
        novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, OmogucenaProdajaNaTransakcijski) "
             "VALUES ('Transakcijski građana " +
             k + "', 'T" + k + "', " + lit(klRacuni) + ", 1)");
    QString racuni =
        tekst("SELECT CAST(ID AS text) FROM FakturiranjeDokumenti WHERE Naziv = 'Računi' LIMIT 1");
    if (racuni.isEmpty())
        racuni = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka) VALUES ('Računi', 'R" + k + "')");
    db().Execute("UPDATE FakturiranjeDokumenti SET KlasaID = " + lit(klRacuni) +
                 " WHERE ID = " + lit(racuni) + " AND KlasaID IS NULL");
    // The minibar's kind, which generates the room's cash bills into a kind of its own.
    const QString sobniGotovinski = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID) VALUES "
                                         "('Gotovinski računi minibara " +
                                         k + "', 'H" + k + "', " + lit(klGotovinski) + ")");
    const QString minibar =
        novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, "
             "GeneriranjeDokumentaProdajeDefDokumentID) VALUES ('Minibar " +
             k + "', 'M" + k + "', " + lit(klProdaja) + ", " + lit(sobniGotovinski) + ")");
    const auto nudi = [](TfrmRecepcijaUvidNapraviRacun& d, const QString& id) {
        return d.cbDokument->findData(id.toLower()) >= 0;
    };
    // The shipped payment method (the administration's code list).
    ASSERT_EQ(tekst("SELECT count(*) FROM FakturiranjeNaciniPlacanja WHERE Naziv = 'Transakcijski račun'"),
              "1");
    // The general settings name the cash bills' and the current account's kinds.
    ASSERT_EQ(
        opcePostavke({{"DefDokumentGotRacunaID", gotovinski}, {"DefDokumentTransakcijskiID", transakcijski}}),
        "");
    // The receptionist's sales settings name the clerk who bills.
    const QString djelatnik =
        novi("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Recepcionarka " + k + "')");
    // The receptionist's sales settings row, which his reception rights do not let him write in
    // "Prodaja - Postavke", written by the administrator.
    const QString korisnik =
        "(SELECT uid FROM sysusers WHERE login = " + lit(h.recepcioner->Params().User) + " LIMIT 1)";
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjePostavke (UserID) SELECT " + korisnik +
        " WHERE NOT EXISTS (SELECT 1 FROM FakturiranjePostavke WHERE UserID = " + korisnik + ")");
    testsupport::connOwner().Execute("UPDATE FakturiranjePostavke SET DefFakturiraID = " + lit(djelatnik) +
                                     " WHERE UserID = " + korisnik);
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbSviDatumi->setChecked(true);
    u.btnPrikazi->click();
    // Only the stay is billed: the check-outs page's current row of earlier tests' guests is unmarked
    // ("Odznači sve").
    u.Selektiraj(TfrmRecepcijaUvid::tsOdjava, false);
    u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsSmjestaj);
    ado::TADOQuery* q = u.Upit(TfrmRecepcijaUvid::tsSmjestaj);
    const int id = q->FieldByName("ID").Index();
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->ValueAt(r, id).toString().compare(rez, Qt::CaseInsensitive) == 0)
            u.Grid(TfrmRecepcijaUvid::tsSmjestaj)
                ->selectionModel()
                ->select(u.Grid(TfrmRecepcijaUvid::tsSmjestaj)->model()->index(r, 0),
                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto& s = fiskal::statusKupcaUsluge();
    s.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Transakcijski"); };
    // The list offers the kinds of the buyer's class: a company paying by transfer the invoices,
    // a cash payment the cash bills, a private buyer the cash bills and the kinds sold by transfer;
    // each the sales class (the offers and extras) besides.
    struct Slucaj {
        const char* opis;
        fiskal::OdabirKupca kupac;
        QString dokument;
        QString nacin;
        QStringList nudi, neNudi;
        bool filterMinibara = false;
    };
    const Slucaj slucajevi[] = {
        {"company by transfer",
         {QStringLiteral("Transakcijski"), false},
         racuni,
         QStringLiteral("Transakcijski račun"),
         {racuni, transakcijski, minibar},
         {gotovinski}},
        {"private buyer by transfer",
         {QStringLiteral("Transakcijski"), true},
         transakcijski,
         QStringLiteral("Transakcijski račun"),
         {gotovinski, transakcijski, minibar},
         {racuni}},
        {"cash",
         {QStringLiteral("Gotovinski račun"), true},
         gotovinski,
         QString(),
         {gotovinski, minibar},
         {racuni}},
        // With the overview filtered on the minibar's kind and no cash-bill kind set, a cash bill
        // is of the kind the minibar generates into.
        {"cash from the minibar's filter",
         {QStringLiteral("Gotovinski račun"), false},
         sobniGotovinski,
         QString(),
         {gotovinski, sobniGotovinski},
         {racuni, transakcijski},
         true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.filterMinibara) {
            ASSERT_EQ(opcePostavke({{"DefDokumentGotRacunaID", QVariant()}}), "");
            u.leDokumenti->setCurrentIndex(u.leDokumenti->findData(minibar));
            ASSERT_GT(u.leDokumenti->currentIndex(), 0);
        }
        s.OdaberiStatusKupca = [&c](bool, const QString&, const QString&) { return c.kupac; };
        dijalozi.answer(QMessageBox::Yes, QStringLiteral("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:"));
        bool prikazan = false;
        dijalozi.onShownDialog([&](QDialog& dlg) {
            auto& d = dynamic_cast<TfrmRecepcijaUvidNapraviRacun&>(dlg);
            prikazan = true;
            EXPECT_EQ(d.focusWidget(), d.cbDokument);
            const int izabran = d.cbDokument->currentIndex();
            EXPECT_GT(izabran, 0);
            EXPECT_EQ(d.cbNacinPlacanja->currentText(), c.nacin);
            EXPECT_EQ(d.cbFakturira->currentText(), "Recepcionarka " + k);
            // A cash bill has no payment method to choose.
            EXPECT_EQ(d.cbNacinPlacanja->isVisibleTo(&d), !c.nacin.isEmpty());
            for (const QString& id : c.nudi)
                EXPECT_TRUE(nudi(d, id))
                    << tekst("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + lit(id)).toStdString();
            for (const QString& id : c.neNudi)
                EXPECT_FALSE(nudi(d, id))
                    << tekst("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + lit(id)).toStdString();
            TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbDokument, c.dokument);
            EXPECT_EQ(izabran, d.cbDokument->currentIndex()) << d.cbDokument->itemText(izabran).toStdString();
            d.btnOdustani->click();
        });
        u.btnNapraviRacun->click();
        EXPECT_TRUE(prikazan);
    }
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerKontaktID = " + lit(rez)),
        "0");
    EXPECT_EQ(
        opcePostavke({{"DefDokumentGotRacunaID", QVariant()}, {"DefDokumentTransakcijskiID", QVariant()}}),
        "");
    testsupport::connOwner().Execute("UPDATE FakturiranjePostavke SET DefFakturiraID = NULL WHERE UserID = " +
                                     korisnik);
    s.DohvatiDokumentZaStatusKupca = nullptr;
    s.OdaberiStatusKupca = nullptr;
}

// A walk-in from the planner is priced per person at 25,00: 1 person 25,00, 3 persons 75,00, then
// 2 persons 50,00; the surname hands the focus on to "Broj osoba".
TEST_F(EkraniPrijave, AWalkInsPriceFollowsItsPersons) {
    const QDate dan(2031, 6, 14);
    TfrmRecepcijaUvidPrijave w(nullptr, *h.recepcioner, QStringLiteral("Pregled smještaja"), {},
                               QStringLiteral("IWalk-in"), 0, {});
    w.F_DatumRezervacije = QDateTime(dan, QTime(9, 30));
    w.F_Rezervacija = kWalkIn;
    w.F_SmjestajOdDatuma = w.F_BoravakOdDatuma = QDateTime(dan, QTime(10, 0));
    w.F_SmjestajDoDatuma = w.F_BoravakDoDatuma = QDateTime(dan, QTime(18, 0));
    w.F_SobaApartmanNaziv = h.naziv(h.soba201);
    w.F_RobaID = h.dnevniOdmor;
    const auto cijena = [&w] { return qobject_cast<QLineEdit*>(w.Polje("Cijena"))->text(); };
    dijalozi.onShownDialog([&](QDialog&) {
        EXPECT_EQ(cijena(), QStringLiteral("25,00"));
        upisi(w, "Ime", QStringLiteral("Goran"));
        w.Polje("Prezime")->setFocus();
        upisi(w, "Prezime", QStringLiteral("Šimić"));
        EXPECT_EQ(w.focusWidget(), w.Polje("BrojOsoba"));
        upisi(w, "BrojOsoba", QStringLiteral("3"));
        EXPECT_EQ(cijena(), QStringLiteral("75,00"));
        upisi(w, "BrojOsoba", QStringLiteral("2"));
        EXPECT_EQ(cijena(), QStringLiteral("50,00"));
        // The names typed stay as they were.
        EXPECT_EQ(qobject_cast<QLineEdit*>(w.Polje("ImeIPrezime"))->text(), QStringLiteral("Goran Šimić"));
        identitet(w, QDate(1985, 2, 2), "118000777");
        w.btnPotvrdi->click();
    });
    ASSERT_EQ(framework::ShowModal(w), framework::mrOk) << dijalozi.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT BrojOsoba || ' ' || Cijena::numeric(9,2) || ' ' || Rezervacija FROM "
                    "PoslovniPartneriKontakti WHERE ID = " +
                    lit(w.SpremljeniID)),
              "2 50.00 WALK-IN");
}

// The overview's check-in and check-out pages take the period's days whole: a guest checked in on
// 10.05. and out at 10:00 on 12.05. is listed for 10.05. to 12.05., not for 10.05. to 11.05.
TEST_F(EkraniPrijave, TheOverviewListsACheckOutAtTenOnThePeriodsLastDay) {
    RedPrijave r = NovaPrijava(*h.recepcioner, h.jedinica, QDateTime(QDate(2032, 5, 10), QTime(14, 0)));
    r[QStringLiteral("Ime")] = QStringLiteral("Lana");
    r[QStringLiteral("Prezime")] = QStringLiteral("Odjavić");
    PostaviNazive(r);
    r[QStringLiteral("PoslovniPartnerID")] = h.soba101;
    r[QStringLiteral("VrstaUslugeID")] = h.nocenje;
    r[QStringLiteral("SmjestajOdDatuma")] = QDate(2032, 5, 10);
    r[QStringLiteral("SmjestajDoDatuma")] = QDate(2032, 5, 12);
    r[QStringLiteral("Cijena")] = 160;
    r[QStringLiteral("DatumRodjenja")] = QDate(1988, 7, 7);
    r[QStringLiteral("DrzavljanstvoID")] = r[QStringLiteral("DrzavaPrebivalistaID")] = IDPoNazivu(
        *h.recepcioner, QStringLiteral("Drzave"), QStringLiteral("Naziv"), QStringLiteral("Hrvatska"));
    r[QStringLiteral("VrstaOsobnogDokumentaID")] =
        IDPoNazivu(*h.recepcioner, QStringLiteral("VrsteOsobnihDokumenata"), QStringLiteral("Naziv"),
                   QStringLiteral("Osobna iskaznica (domaća)"));
    r[QStringLiteral("BrojOsobnogDokumenta")] = QStringLiteral("118000888");
    r[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Split");
    const QString id = SpremiPrijavu(*h.recepcioner, r);

    TfrmRecepcijaUvidOdjava odjava(nullptr, *h.recepcioner, id);
    dijalozi.onShownDialog([&](QDialog&) {
        datum(odjava, "BoravakDoDatuma")->SetDate(QDate(2032, 5, 12));
        auto* vrijeme = datum(odjava, "BoravakDoDatuma")->parentWidget()->findChild<QTimeEdit*>();
        ASSERT_NE(vrijeme, nullptr);
        vrijeme->setTime(QTime(10, 0));
        qobject_cast<QCheckBox*>(odjava.Polje("Odjavljen"))->setChecked(true);
        odjava.btnPotvrdi->click();
    });
    ASSERT_EQ(framework::ShowModal(odjava), framework::mrOk) << dijalozi.lastText().toStdString();
    ASSERT_EQ(tekst("SELECT to_char(BoravakDoDatuma, 'DD.MM.YYYY HH24:MI') FROM PoslovniPartneriKontakti "
                    "WHERE ID = " +
                    lit(id)),
              "12.05.2032 10:00");

    dijalozi.allowUnscriptedNotices(true);
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    const auto navedeni = [&](ado::TADOQuery* q) {
        bool ima = false;
        for (q->First(); !q->Eof(); q->Next())
            ima = ima || q->FieldByName("ID").AsString().compare(id, Qt::CaseInsensitive) == 0;
        return ima;
    };
    const struct {
        QDate doDatuma;
        bool naveden;
    } slucajevi[] = {{QDate(2032, 5, 12), true}, {QDate(2032, 5, 11), false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.doDatuma.toString(Qt::ISODate).toStdString());
        u.rbPeriod->setChecked(true);
        u.meOdDatuma->SetDate(QDate(2032, 5, 10));
        u.meDoDatuma->SetDate(s.doDatuma);
        u.btnPrikazi->click();
        EXPECT_EQ(navedeni(u.qPrijava), s.naveden);
        EXPECT_EQ(navedeni(u.qOdjava), s.naveden);
    }
}

// The overview's reservations show their price in the Croatian way, on the selected row as on the
// others: two reservations (of two rooms) of 351 and 1.234,5, the first one selected.
TEST_F(EkraniPrijave, TheOverviewShowsThePriceOfTheSelectedRowInCroatian) {
    const auto rezervacija = [&](const QString& soba, const char* oznaka, const char* cijena) {
        PodaciRezervacije p;
        p.PoslovnaJedinicaID = h.jedinica;
        p.PoslovniPartnerID = soba;
        p.VrstaUslugeID = h.nocenje;
        p.DatumRezervacije = QDate(2033, 3, 1);
        p.Rezervacija = QString::fromLatin1(oznaka) + h.soba102.left(6);
        p.OrganizacijskaJedinica = QStringLiteral("Babić Iva");
        p.ImeIPrezime = QStringLiteral("Iva Babić");
        p.Ime = QStringLiteral("Iva");
        p.Prezime = QStringLiteral("Babić");
        p.SmjestajOdDatuma = QDate(2033, 3, 10);
        p.SmjestajDoDatuma = QDate(2033, 3, 11);
        p.BrojOsoba = 1;
        p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
        p.JedinicnaCijena = *rtl::Currency::parse(QString::fromLatin1(cijena));
        p.Cijena = *rtl::Currency::parse(QString::fromLatin1(cijena));
        return SpremiRezervaciju(*h.recepcioner, p);
    };
    const QString prva = rezervacija(h.soba102, "C1-", "351");
    rezervacija(h.soba101, "C2-", "1234.5");
    dijalozi.allowUnscriptedNotices(true);
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbPeriod->setChecked(true);
    u.meOdDatuma->SetDate(QDate(2033, 3, 1));
    u.meDoDatuma->SetDate(QDate(2033, 3, 31));
    u.btnPrikazi->click();
    ASSERT_EQ(u.qRezervacije->RecordCount(), 2);
    QAbstractItemModel* m = u.grdRezervacije->model();
    int stupac = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Cijena"))
            stupac = c;
    ASSERT_GE(stupac, 0);
    // The receptionist clicks the row of the first reservation.
    int red = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (u.qRezervacije->ValueAt(r, u.qRezervacije->FieldByName("ID").Index())
                .toString()
                .compare(prva, Qt::CaseInsensitive) == 0)
            red = r;
    ASSERT_GE(red, 0);
    u.pcUnos->setCurrentWidget(u.grdRezervacije);
    QApplication::processEvents();
    QTest::mouseClick(u.grdRezervacije->viewport(), Qt::LeftButton, {},
                      u.grdRezervacije->visualRect(m->index(red, stupac)).center());
    QApplication::processEvents();
    ASSERT_EQ(u.qRezervacije->FieldByName("ID").AsString().compare(prva, Qt::CaseInsensitive), 0);
    QStringList cijene;
    for (int r = 0; r < m->rowCount(); ++r)
        cijene << m->index(r, stupac).data().toString();
    cijene.sort();
    EXPECT_EQ(cijene.join(" | ").toStdString(), "1.234,50 | 351,00");
    const int tekuci = u.grdRezervacije->currentIndex().row();
    ASSERT_GE(tekuci, 0);
    EXPECT_EQ(m->index(tekuci, stupac).data().toString().toStdString(), "351,00");
}

// "..." beside the names: "Traži" lists each earlier guest once (his latest stay), keeps the
// names beginning with what is typed, and the chosen one's personal data fill the check-in.
TEST_F(EkraniPrijave, AnEarlierGuestsDataAreTakenOverFromTheSearch) {
    const QString hrvatska = tekst("SELECT CAST(ID AS text) FROM Drzave WHERE Naziv = 'Hrvatska' LIMIT 1");
    const QString ime = QStringLiteral("Zrinka") + h.soba101.left(4);
    const auto boravak = [&](const QDate& dan, const char* dokument) {
        RedPrijave r = NovaPrijava(*h.recepcioner, h.jedinica, QDateTime(dan, QTime(12, 0)));
        r[QStringLiteral("Ime")] = ime;
        r[QStringLiteral("Prezime")] = QStringLiteral("Ranić");
        PostaviNazive(r);
        r[QStringLiteral("PoslovniPartnerID")] = h.soba101;
        r[QStringLiteral("VrstaUslugeID")] = h.nocenje;
        r[QStringLiteral("SmjestajOdDatuma")] = dan;
        r[QStringLiteral("SmjestajDoDatuma")] = dan.addDays(2);
        r[QStringLiteral("Cijena")] = 100;
        r[QStringLiteral("DatumRodjenja")] = QDate(1979, 11, 23);
        r[QStringLiteral("DrzavljanstvoID")] = r[QStringLiteral("DrzavaPrebivalistaID")] = hrvatska;
        r[QStringLiteral("VrstaOsobnogDokumentaID")] =
            IDPoNazivu(*h.recepcioner, QStringLiteral("VrsteOsobnihDokumenata"), QStringLiteral("Naziv"),
                       QStringLiteral("Osobna iskaznica (domaća)"));
        r[QStringLiteral("BrojOsobnogDokumenta")] = QString::fromLatin1(dokument);
        r[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Zadar");
        SpremiPrijavu(*h.recepcioner, r);
    };
    // Two stays of one guest: the one changed last gives his data (a new identity card).
    boravak(QDate(2031, 4, 1), "117000501");
    boravak(QDate(2031, 9, 1), "117000502");
    TfrmRecepcijaUvidPrijave d(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), {},
                               QStringLiteral("Nova prijava"), 1, h.soba102);
    dijalozi.onShownDialog([&](QDialog& dlg) {
        auto& t = dynamic_cast<TfrmFilterGrid&>(dlg);
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Traži"));
        EXPECT_EQ(t.SearchedFieldName, QStringLiteral("OrganizacijskaJedinica"));
        EXPECT_TRUE(t.AutoFilterRecords);
        ado::TDataSet& ds = *t.DataSet();
        // The name, the place of residence and the birth date are shown.
        QStringList naslovi;
        for (int c = 0; c < t.grdMain->ColumnCount(); ++c)
            naslovi << t.grdMain->ColumnTitle(c);
        EXPECT_EQ(naslovi, QStringList({"Naziv", "Mjesto prebivalista", "Datum rođenja"}));
        int nasi = 0;
        for (ds.First(); !ds.Eof(); ds.Next())
            nasi += ds.FieldByName("OrganizacijskaJedinica").AsString() == QStringLiteral("Ranić ") + ime;
        EXPECT_EQ(nasi, 1);
        t.edtPretrazivanje->setText(QStringLiteral("rANIĆ ") + ime.left(8));
        emit t.edtPretrazivanje->textEdited(t.edtPretrazivanje->text());
        EXPECT_TRUE(ds.Filtered());
        for (ds.First(); !ds.Eof(); ds.Next())
            EXPECT_TRUE(ds.FieldByName("OrganizacijskaJedinica")
                            .AsString()
                            .startsWith(QStringLiteral("Ranić ") + ime.left(8)));
        ds.First();
        ASSERT_FALSE(ds.IsEmpty());
        EXPECT_EQ(ds.FieldByName("DatumRodjenja").AsDateTime().date(), QDate(1979, 11, 23));
        t.btnPotvrdi->click();
    });
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.focusWidget(), d.Polje("Ime"));
    // The category's caption tells where the tourist tax's item and amount are set.
    {
        QLabel* natpis = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral(">Kat. boravišne pristojbe:<")))
                natpis = l;
        ASSERT_NE(natpis, nullptr);
        emit natpis->linkActivated(QStringLiteral("#"));
        EXPECT_EQ(
            dijalozi.lastText(),
            QStringLiteral("- Stavku za knjiženje turističke pristojbe ažurirajte\r\n   pod Program -> Opće "
                           "postavke -> Ostalo.\r\n\r\n- Iznos turističke pristojbe ažurirajte\r\n   pod "
                           "Poslovne jedinice  -> Ostalo."));
    }
    d.btnRanijiGost->click();
    const RedPrijave r = d.Red();
    EXPECT_EQ(r.value(QStringLiteral("BrojOsobnogDokumenta")).toString(), QStringLiteral("117000502"));
    EXPECT_EQ(r.value(QStringLiteral("MjestoPrebivalista")).toString(), QStringLiteral("Zadar"));
    EXPECT_EQ(r.value(QStringLiteral("Ime")).toString(), ime);
    EXPECT_EQ(r.value(QStringLiteral("DatumRodjenja")).toDate(), QDate(1979, 11, 23));
}

// "Traži" over a data set of earlier guests, as the check-in opens it.
class PopisGostiju : public ::testing::Test {
protected:
    void SetUp() override {
        gosti.SetConnection(&db());
        gosti.SQL.SetText(QStringLiteral("SELECT * FROM (VALUES (1, 'Babić Ivo', 'Split', DATE '1980-02-01', "
                                         "false), (2, 'Horvat Ana', 'Zagreb', "
                                         "DATE '1987-07-22', true), (3, 'Horvat Ivan', 'Zagreb', DATE "
                                         "'1985-03-10', false), (4, 'Ljubić Petra', "
                                         "'Osijek', DATE '1990-05-05', true)) v(ID, OrganizacijskaJedinica, "
                                         "MjestoPrebivalista, DatumRodjenja, "
                                         "Prijavljen) ORDER BY OrganizacijskaJedinica"));
        gosti.Open();
        t = std::make_unique<TfrmFilterGrid>(nullptr);
        t->dsMain->SetDataSet(&gosti);
    }
    void TearDown() override { t.reset(); }
    QString trenutni() { return gosti.FieldByName("OrganizacijskaJedinica").AsString(); }
    ado::TADOQuery gosti;
    std::unique_ptr<TfrmFilterGrid> t;
};

// Typing completes the name to the first row beginning so (the part not typed selected, so
// typing goes on over it) and, with AutoFilterRecords, keeps only such rows; a letter nothing
// begins with empties the box and shows every row again (but "l" and "n", which may begin "lj"
// and "nj"); the box's arrow and end keys move in the list, a letter typed in the list searches
// from the box, and "&Potvrdi" takes the current row. The key column is hidden, a Boolean one is a
// check box, and the second column is searched when no field is named.
TEST_F(PopisGostiju, TheSearchIsWorkedFromTheKeyboard) {
    t->AutoFilterRecords = true;
    t->show();
    QApplication::processEvents();
    EXPECT_EQ(t->SearchedFieldName, QStringLiteral("OrganizacijskaJedinica"));
    ASSERT_EQ(t->grdMain->ColumnCount(), 5);
    EXPECT_EQ(t->grdMain->ColumnField(0)->FieldName(), QStringLiteral("ID"));
    EXPECT_TRUE(t->grdMain->isColumnHidden(0));
    const auto kvacica = [&](int red) {
        return t->grdMain->model()->data(t->grdMain->model()->index(red, 4), Qt::CheckStateRole).toInt();
    };
    EXPECT_EQ(kvacica(0), Qt::Unchecked); // Babić
    EXPECT_EQ(kvacica(1), Qt::Checked);   // Horvat Ana
    const QFontMetrics m = t->grdMain->horizontalHeader()->fontMetrics();
    for (int c = 1; c < 3; ++c)
        EXPECT_GT(t->grdMain->columnWidth(c), m.horizontalAdvance(t->grdMain->ColumnTitle(c))) << c;

    QLineEdit* box = t->edtPretrazivanje;
    QTest::keyClicks(box, QStringLiteral("ho"));
    EXPECT_EQ(box->text(), QStringLiteral("Horvat Ana"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("rvat Ana"));
    EXPECT_EQ(trenutni(), QStringLiteral("Horvat Ana"));
    // "h" completed to "Horvat Ana"; the "o" typed over the rest leaves "Ho".
    EXPECT_EQ(gosti.Filter(), QStringLiteral("OrganizacijskaJedinica LIKE 'Ho%'"));
    EXPECT_EQ(gosti.RecordCount(), 2);
    QTest::keyClicks(box, QStringLiteral("rvat i"));
    EXPECT_EQ(box->text(), QStringLiteral("Horvat Ivan"));
    EXPECT_EQ(trenutni(), QStringLiteral("Horvat Ivan"));
    EXPECT_EQ(gosti.RecordCount(), 1);
    // With WELMO_SCREENSHOT_DIR set, a picture of the completed search for docs/.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        t->grab().save(dir + QStringLiteral("/recepcija-trazi-gosta.png"));
    // Nothing begins "Horvat Iz": the box starts again with every row; "Hn" is kept (the "h"
    // completed to "Horvat Ana" first).
    QTest::keyClick(box, Qt::Key_Z);
    EXPECT_EQ(box->text(), QString());
    EXPECT_FALSE(gosti.Filtered());
    EXPECT_EQ(gosti.RecordCount(), 4);
    QTest::keyClicks(box, QStringLiteral("hn"));
    EXPECT_EQ(box->text(), QStringLiteral("Hn"));

    // The box's keys move in the list and give it the focus.
    box->clear();
    emit box->textEdited(QString());
    gosti.First();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(trenutni(), QStringLiteral("Horvat Ana"));
    EXPECT_EQ(t->focusWidget(), t->grdMain);
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(trenutni(), QStringLiteral("Ljubić Petra"));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(trenutni(), QStringLiteral("Horvat Ivan"));

    // A letter typed in the list: the first row beginning with it, all but the letter selected.
    QTest::keyClick(t->grdMain, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(trenutni(), QStringLiteral("Babić Ivo"));
    EXPECT_EQ(box->text(), QStringLiteral("Babić Ivo"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("abić Ivo"));
    EXPECT_EQ(t->focusWidget(), box);

    // "&Potvrdi" takes the current row's name into the box.
    QTest::keyClick(box, Qt::Key_End);
    box->clear();
    t->btnPotvrdi->click();
    EXPECT_EQ(box->text(), QStringLiteral("Ljubić Petra"));
    EXPECT_EQ(t->result(), framework::mrOk);
}

// Without AutoFilterRecords typing completes but keeps every row; a double click takes the row.
TEST_F(PopisGostiju, WithoutAutoFilterEveryRowStaysAndADoubleClickTakesTheRow) {
    t->SearchedFieldName = QStringLiteral("MjestoPrebivalista");
    t->show();
    QApplication::processEvents();
    QTest::keyClicks(t->edtPretrazivanje, QStringLiteral("za"));
    EXPECT_EQ(t->edtPretrazivanje->text(), QStringLiteral("Zagreb"));
    EXPECT_FALSE(gosti.Filtered());
    EXPECT_EQ(gosti.RecordCount(), 4);
    EXPECT_EQ(trenutni(), QStringLiteral("Horvat Ana"));
    emit t->grdMain->doubleClicked(t->grdMain->model()->index(1, 1));
    EXPECT_EQ(t->result(), framework::mrOk);
    EXPECT_EQ(trenutni(), QStringLiteral("Horvat Ana"));
}

// What is typed is matched as typed: a wildcard, a quote or a backslash in the box is a character
// of the name, never a pattern or the end of the text.
TEST(PopisGostijuZnakovi, TheTypedTextIsMatchedAsTyped) {
    ado::TADOQuery gosti;
    gosti.SetConnection(&db());
    gosti.SQL.SetText(QStringLiteral(
        "SELECT * FROM (VALUES (1, 'A_B Ana'), (2, 'AxB Ivo'), (3, '50% Popust'), (4, '50 Kuna'), "
        "(5, 'O''Brien Sean'), (6, 'Obrien Ivo'), (7, E'C\\\\D Test'), (8, 'CxD Test'), "
        "(9, 'B*a Mia'), (10, 'Bba Mia'), (11, 'D?o Eva'), (12, 'Dzo Eva')) "
        "v(ID, OrganizacijskaJedinica) ORDER BY OrganizacijskaJedinica"));
    gosti.Open();
    ASSERT_EQ(gosti.RecordCount(), 12);
    TfrmFilterGrid t(nullptr);
    t.dsMain->SetDataSet(&gosti);
    t.AutoFilterRecords = true;
    t.show();
    QApplication::processEvents();
    const struct {
        const char* upisano;
        QStringList redovi;
    } slucajevi[] = {
        {"a_", {"A_B Ana"}},
        {"50%", {"50% Popust"}},
        {"o'b", {"O'Brien Sean"}},
        {"c\\d", {"C\\D Test"}},
        {"b*", {"B*a Mia"}},
        {"d?", {"D?o Eva"}},
        {"50", {"50 Kuna", "50% Popust"}},
    };
    for (const auto& s : slucajevi) {
        const QString upisano = QString::fromUtf8(s.upisano);
        t.edtPretrazivanje->setText(upisano);
        emit t.edtPretrazivanje->textEdited(upisano);
        QStringList vidljivi;
        for (gosti.First(); !gosti.Eof(); gosti.Next())
            vidljivi << gosti.FieldByName("OrganizacijskaJedinica").AsString();
        vidljivi.sort();
        EXPECT_TRUE(gosti.Filtered()) << s.upisano;
        EXPECT_EQ(vidljivi, s.redovi) << s.upisano;
    }
    t.edtPretrazivanje->clear();
    emit t.edtPretrazivanje->textEdited(QString());
    EXPECT_EQ(gosti.RecordCount(), 12);
}

// When the next number of the bill's kind cannot be found, the run says so before its dialog.
TEST_F(EkraniPrijave, TheBillIsRefusedWhenItsNumberCannotBeFound) {
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba201;
    p.VrstaUslugeID = h.nocenje;
    p.Rezervacija = QStringLiteral("N-") + h.soba201.left(6);
    p.OrganizacijskaJedinica = QStringLiteral("Babić Ivo");
    p.ImeIPrezime = QStringLiteral("Ivo Babić");
    p.SmjestajOdDatuma = QDate(2026, 6, 13);
    p.SmjestajDoDatuma = QDate(2026, 6, 15);
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("120"));
    const QString rez = SpremiRezervaciju(*h.recepcioner, p);
    if (tekst("SELECT count(*) FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'") == "0")
        novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka) VALUES ('Računi', 'R')");
    // The entity's sales unit is a key the counter's query cannot read.
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
        return stupac == QLatin1String("ID") ? h.ro : QStringLiteral("nije-kljuc");
    };
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbSviDatumi->setChecked(true);
    u.btnPrikazi->click();
    // Only the stay is billed: the check-outs page's current row of earlier tests' guests is unmarked
    // ("Odznači sve").
    u.Selektiraj(TfrmRecepcijaUvid::tsOdjava, false);
    u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsSmjestaj);
    ado::TADOQuery* q = u.Upit(TfrmRecepcijaUvid::tsSmjestaj);
    const int id = q->FieldByName("ID").Index();
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->ValueAt(r, id).toString().compare(rez, Qt::CaseInsensitive) == 0)
            u.Grid(TfrmRecepcijaUvid::tsSmjestaj)
                ->selectionModel()
                ->select(u.Grid(TfrmRecepcijaUvid::tsSmjestaj)->model()->index(r, 0),
                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto& s = fiskal::statusKupcaUsluge();
    s.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Transakcijski"); };
    s.OdaberiStatusKupca = [](bool, const QString&, const QString&) {
        return fiskal::OdabirKupca{QStringLiteral("Transakcijski"), false};
    };
    dijalozi.answer(QMessageBox::Yes, QStringLiteral("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:"));
    dijalozi.answer(QMessageBox::Ok, QStringLiteral("Ne možete nastaviti iz ovih razloga:"));
    u.btnNapraviRacun->click();
    EXPECT_EQ(dijalozi.lastText(), QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n- Nije uspjelo "
                                                  "utvrđivanje novog broja dokumenta.\r\n"));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerKontaktID = " + lit(rez)),
        "0");
    s.DohvatiDokumentZaStatusKupca = nullptr;
    s.OdaberiStatusKupca = nullptr;
}

// A cash bill made in the overview opens in the cash bills' window on its kind, after the clerk
// signed in; given up at the sign-in, the bill stays written and no window opens, and never the
// general sales-document window.
TEST_F(EkraniPrijave, ACashBillOpensInTheCashBillsWindowAfterTheClerkSignsIn) {
    const QString k = h.soba201.left(4);
    const QString klGotovinski = novi(QString::fromUtf8(
        "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Gotovinski računi', 0)"));
    const QString gotovinski =
        novi("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, FiskalnaOznakaBlagajne) VALUES "
             "('Gotovinski računi recepcije " +
             k + "', 'C" + k + "', " + lit(klGotovinski) + ", 1)");
    const QString nazivVrste = QString::fromUtf8("Gotovinski računi recepcije ") + k;
    ASSERT_EQ(opcePostavke({{"DefDokumentGotRacunaID", gotovinski}}), "");
    const QString djelatnik =
        novi("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Blagajnica " + k + "')");
    // The receptionist's sales settings row, which his reception rights do not let him write in
    // "Prodaja - Postavke", written by the administrator.
    const QString korisnik =
        "(SELECT uid FROM sysusers WHERE login = " + lit(h.recepcioner->Params().User) + " LIMIT 1)";
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjePostavke (UserID) SELECT " + korisnik +
        " WHERE NOT EXISTS (SELECT 1 FROM FakturiranjePostavke WHERE UserID = " + korisnik + ")");
    testsupport::connOwner().Execute("UPDATE FakturiranjePostavke SET DefFakturiraID = " + lit(djelatnik) +
                                     " WHERE UserID = " + korisnik);

    // The windows the run asks for, by form name, with the kind and the module they get.
    QStringList otvoreno;
    for (const char* forma : {"TfrmFakturiranjeKnjizenje", "TfrmFakturiranjeGotovinskiRacuni"})
        framework::FormRegistry::instance().registerForm(
            forma, [&otvoreno, forma](QWidget*, const framework::FormArgs& args) -> QWidget* {
                otvoreno << QString::fromLatin1(forma) + QStringLiteral(" ") + args.Modul +
                                QStringLiteral(" ") + args.VrijednostFiltera;
                return nullptr;
            });
    QString prijavljen = QStringLiteral("-");
    sales::dokumenti::gotovinskiServisi().PostaviDjelatnika = [&prijavljen](const QString& d) {
        prijavljen = d;
    };
    // The tax administration answers that the unit's premises are not registered.
    auto& g = sales::dokumenti::gotovinskiServisi();
    g.FiskalniTestniNacin = [] { return false; };
    g.DohvatiRadnoVrijeme = [](const auto&) {
        return QString::fromUtf8(
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
            "<tns:DohvatiRadnoVrijemeOdgovor xmlns:tns=\"http://www.apis-it.hr/fin/2012/types/f73\">"
            "<tns:Greske><tns:Greska><tns:SifraGreske>s006</tns:SifraGreske><tns:PorukaGreske>Prostor nije "
            "prijavljen.</tns:PorukaGreske></tns:Greska></tns:Greske>"
            "</tns:DohvatiRadnoVrijemeOdgovor></soap:Body></soap:Envelope>");
    };
    auto& s = fiskal::statusKupcaUsluge();
    s.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Gotovinski račun"); };
    s.OdaberiStatusKupca = [](bool, const QString&, const QString&) {
        return fiskal::OdabirKupca{QStringLiteral("Gotovinski račun"), true};
    };
    const auto vrati = qScopeGuard([&] {
        for (const char* forma : {"TfrmFakturiranjeKnjizenje", "TfrmFakturiranjeGotovinskiRacuni"})
            framework::FormRegistry::instance().unregister(QString::fromLatin1(forma));
        sales::dokumenti::gotovinskiServisi().PostaviDjelatnika = [](const QString&) {};
        g.FiskalniTestniNacin = nullptr;
        g.DohvatiRadnoVrijeme = nullptr;
        s.DohvatiDokumentZaStatusKupca = nullptr;
        s.OdaberiStatusKupca = nullptr;
        EXPECT_EQ(opcePostavke({{"DefDokumentGotRacunaID", QVariant()}}), "");
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjePostavke SET DefFakturiraID = NULL WHERE UserID = " + korisnik);
    });

    // prostor: the premises registered, so that the run goes on to its confirmation.
    const auto racun = [&](const char* gost, const QDate& od, bool prijava, bool prostor = true) {
        PodaciRezervacije p;
        p.PoslovnaJedinicaID = h.jedinica;
        p.PoslovniPartnerID = h.soba201;
        p.VrstaUslugeID = h.nocenje;
        p.Rezervacija = QStringLiteral("G-") + QString::fromLatin1(gost) + k;
        p.OrganizacijskaJedinica = p.ImeIPrezime = QString::fromUtf8(gost);
        p.SmjestajOdDatuma = od;
        p.SmjestajDoDatuma = od.addDays(2);
        p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
        p.Cijena = *rtl::Currency::parse(QStringLiteral("120"));
        const QString rez = SpremiRezervaciju(*h.recepcioner, p);
        TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
        u.RunCreate();
        u.show();
        QApplication::processEvents();
        u.rbSviDatumi->setChecked(true);
        u.btnPrikazi->click();
        u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsSmjestaj);
        ado::TADOQuery* q = u.Upit(TfrmRecepcijaUvid::tsSmjestaj);
        const int id = q->FieldByName("ID").Index();
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->ValueAt(r, id).toString().compare(rez, Qt::CaseInsensitive) == 0)
                u.Grid(TfrmRecepcijaUvid::tsSmjestaj)
                    ->selectionModel()
                    ->select(u.Grid(TfrmRecepcijaUvid::tsSmjestaj)->model()->index(r, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Only the stay: no check-out or extra of the earlier guests goes with it.
        for (const int stranica : {TfrmRecepcijaUvid::tsOdjava, TfrmRecepcijaUvid::tsDodatno})
            u.Grid(stranica)->clearSelection();
        if (prostor)
            dijalozi.answer(QMessageBox::Yes, QStringLiteral("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:"));
        else
            dijalozi.answer(QMessageBox::Ok,
                            QStringLiteral("Poslovni prostor i radno vrijeme nisu prijavljeni"));
        dijalozi.onShownDialog([&](QDialog& dlg) {
            auto& d = dynamic_cast<TfrmRecepcijaUvidNapraviRacun&>(dlg);
            EXPECT_EQ(d.cbDokument->currentData().toString(), gotovinski.toLower());
            d.btnPotvrdi->click();
        });
        // The clerk's sign-in of the cash bills, as sales asks for it.
        dijalozi.onDialog([&](QDialog& d) {
            auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
            EXPECT_NE(izbor, nullptr);
            if (!izbor || !prijava)
                return static_cast<int>(framework::mrCancel);
            izbor->DefaultFakturiraDjelatnikID = djelatnik;
            return static_cast<int>(framework::mrOk);
        });
        u.btnNapraviRacun->click();
        return tekst("SELECT d.Naziv FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                     "z.DokumentFakturiranjaID WHERE z.PoslovniPartnerKontaktID = " +
                     lit(rez));
    };

    // The premises not registered: the cash bill is refused before its first dialog, in the words of
    // the cash bills' window and where the registration is confirmed, and no window opens.
    EXPECT_EQ(racun("Eva Kos", QDate(2026, 8, 25), true, false), QString());
    EXPECT_EQ(
        dijalozi.lastText(),
        QString::fromUtf8("Poslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne. Ne "
                          "mogu se izdavati računi dok se ne izvrši prijava: \r\n\r\nProstor nije "
                          "prijavljen.\r\n\r\nPoslovni prostor i radno vrijeme prijavljuju se u sustavu "
                          "ePorezna; prijavu potvrđuje administrator u Prodaja > Poslovne jedinice, gumb "
                          "\"Potvrda prijave poslovnog prostora\" (radno vrijeme: \"Potvrdi radno "
                          "vrijeme\")."));
    EXPECT_TRUE(otvoreno.isEmpty()) << otvoreno.join(QStringLiteral("; ")).toStdString();
    // The clerk's sign-in scripted for that bill was never asked.
    dijalozi.clear();
    // The fiscal test mode of a trial installation asks no service.
    g.FiskalniTestniNacin = [] { return true; };

    // Given up at the sign-in: the bill is written, nothing opens.
    EXPECT_EQ(racun("Ana Novak", QDate(2026, 9, 1), false), nazivVrste) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(otvoreno.isEmpty()) << otvoreno.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(prijavljen.isEmpty());
    // Signed in: the cash bills' window on the bill's kind, in the sales module.
    EXPECT_EQ(racun("Iva Horvat", QDate(2026, 9, 5), true), nazivVrste) << dijalozi.lastText().toStdString();
    EXPECT_EQ(otvoreno,
              QStringList{QStringLiteral("TfrmFakturiranjeGotovinskiRacuni Prodaja ") + nazivVrste});
    EXPECT_EQ(prijavljen, djelatnik);
}
