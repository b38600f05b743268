// A receptionist as the administrator makes one on the users screen, with the rights of
// "Recepcija" only, after the modules' tables were given to their rights: he opens the planner
// and the overview as the ribbon opens them, enters a new hotel's first reservation from the
// overview and a second one from chosen cells of the board.
#include "reception/tests/Recepcija.h"

#include "admin/AdministracijaKorisnika.h"
#include "reception/Modul.h"
#include "reception/Planer.h"
#include "reception/TPlannerSmjestaj.h"
#include "reception/TfrmRecepcijaPregledSmjestaja.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "reception/TfrmRecepcijaUvidRezervacija.h"
#include "testsupport/ScriptedDialogs.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace reception;

namespace {

// Compares the whole caption, letter case included, and returns the first action that has it, or
// nullptr when the menu holds none.
QAction* stavkaIzbornika(QMenu* m, const QString& natpis) {
    for (QAction* a : m->actions())
        if (a->text() == natpis)
            return a;
    return nullptr;
}

// Fills in the guest, room and unit price but neither confirms nor touches the dates: the caller
// clicks btnPotvrdi, and the stay's dates remain those the dialog opened with.
void upisiRezervaciju(TfrmRecepcijaUvidRezervacija& r, const QString& gost, const QString& soba,
                      const char* cijena) {
    r.edtNaziv->setText(gost);
    // QLineEdit's setText does not emit editingFinished, so it is emitted by hand here and after
    // the price; otherwise the dialog's handlers for a finished entry would not run.
    emit r.edtNaziv->editingFinished();
    // Room names end in the hotel's running number ("Soba 101-1"), so the text finds this test's
    // room only; a name missing from the list gives -1, which leaves no room chosen.
    r.cbSoba->setCurrentIndex(r.cbSoba->findText(soba));
    r.edtJedinicnaCijena->setText(QString::fromLatin1(cijena));
    emit r.edtJedinicnaCijena->editingFinished();
}

} // namespace

TEST(RecepcionerSEkranaKorisnika, OpensThePlannerAndSavesReservationsFromTheOverviewAndTheBoard) {
    Hotel h;
    h.napravi(QStringLiteral("K1"), QStringLiteral("recepcioner_hotela"));
    // The entity's ID answers the column "ID"; every other column gets the sales unit.
    framework::dokumentServisi().PodatakRadneOrganizacije = [&h](const QString& stupac) {
        return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
    };

    // The users screen: a new user with the reception's rights only; then the administrator's
    // step after the scripts, the modules' tables to their rights.
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // The suite shares one database, so the module is added only when no earlier test has left it
    // there.
    vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Recepcija', 'Recepcija'"
                    " WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = 'Recepcija')");
    admin::AdministracijaKorisnika korisnici(vlasnik);
    // A second login, apart from the one napravi made: this user gets his account and rights
    // through AdministracijaKorisnika alone.
    const QString login = QStringLiteral("recepcija_s_ekrana");
    const int uid = korisnici.DodajKorisnika(login, QStringLiteral("Recepcija.2026"));
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        korisnici.PostaviPravoModula(uid, QStringLiteral("Recepcija"), QString::fromLatin1(pravo), true);
    vlasnik.Execute("SELECT UrediPravaKorisnika()");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = login;
    p.Password = QStringLiteral("Recepcija.2026");
    ado::TADOConnection recepcioner;
    recepcioner.Open(p);
    framework::shellHooks().connMain = &recepcioner;
    // Declared after the connection and before the windows, so on every exit, a failed ASSERT
    // included, the windows close first, then the hook returns to db(), and only then is the
    // receptionist's connection destroyed.
    struct Vrati {
        ~Vrati() { framework::shellHooks().connMain = &db(); }
    } vrati;

    framework::FormRegistry registar;
    reception::registriraj(registar);
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<QWidget> planer(
        registar.create(QStringLiteral("TfrmRecepcijaPregledSmjestaja"), nullptr,
                        framework::FormArgs{.Modul = QStringLiteral("Recepcija")}));
    auto* f = qobject_cast<TfrmRecepcijaPregledSmjestaja*>(planer.get());
    ASSERT_TRUE(f);
    f->resize(1400, 900);
    f->show();
    QApplication::processEvents();
    // Looks the room up by name in the board's current rows, -1 when it has none. An index holds
    // only until the next refresh, so it is asked for again after one.
    const auto red = [&](const QString& soba) {
        for (int i = 0; i < f->plSmjestaj->Sobe().size(); ++i)
            if (f->plSmjestaj->Sobe()[i].naziv == h.naziv(soba))
                return i;
        return -1;
    };
    // A bar is recognised by the stay's ID read out of its hint; letter case is ignored.
    const auto naPlaneru = [&](const QString& id) {
        for (const TPlannerSmjestaj::Stavka& s : f->plSmjestaj->Stavke())
            if (ProcitajLociranje(s.hint).id.compare(id, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    EXPECT_EQ(red(h.soba101), -1); // a new hotel's room has no stay yet

    // The first reservation from the overview's "Nova rezervacija".
    std::unique_ptr<QWidget> uvid(registar.create(QStringLiteral("TfrmRecepcijaUvid"), nullptr,
                                                  framework::FormArgs{.Modul = QStringLiteral("Recepcija")}));
    auto* u = qobject_cast<TfrmRecepcijaUvid*>(uvid.get());
    ASSERT_TRUE(u);
    u->show();
    QApplication::processEvents();
    // Set before the click, since the saved row is looked up as soon as click() returns. The cast
    // to a reference throws if a dialog of another type appears.
    dijalozi.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<TfrmRecepcijaUvidRezervacija&>(d);
        upisiRezervaciju(r, QStringLiteral("Horvat Ana"), h.naziv(h.soba101), "60,00");
        r.btnPotvrdi->click();
    });
    ASSERT_EQ(u->btnDodaj->text(), QStringLiteral("Nova rezervacija"));
    u->btnDodaj->click();
    const QString prva =
        tekst("SELECT ID FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba101) +
              " AND OrganizacijskaJedinica = 'Horvat Ana'");
    ASSERT_FALSE(prva.isEmpty()) << dijalozi.lastText().toStdString();
    // InsertUser shows that the row was written under the receptionist's own login. No date was
    // entered, so the stay is expected to start today, at one times the unit price of 60,00.
    EXPECT_EQ(tekst("SELECT InsertUser || '|' || Cijena::text || '|' || SmjestajOdDatuma::date::text FROM "
                    "PoslovniPartneriKontakti WHERE ID = " +
                    lit(prva)),
              login + "|60.0000|" + QDate::currentDate().toString(Qt::ISODate));

    // The board now has the room and its bar; three cells chosen a week on give the second one.
    f->OsvjeziIsti();
    const int r101 = red(h.soba101);
    ASSERT_GE(r101, 0);
    EXPECT_TRUE(naPlaneru(prva));
    const QDate od = QDate::currentDate().addDays(7);
    // Columns count days from the board's first day: with a board starting 3 days before today, a
    // day 7 days ahead is column 10, and columns 10 to 12 are chosen.
    const int stupac = static_cast<int>(f->plSmjestaj->Pocetak().daysTo(od));
    f->plSmjestaj->PostaviOdabir({{r101, stupac, stupac + 2}});
    dijalozi.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<TfrmRecepcijaUvidRezervacija&>(d);
        upisiRezervaciju(r, QStringLiteral("Kovač Ivo"), h.naziv(h.soba101), "60,00");
        r.btnPotvrdi->click();
    });
    // The action is triggered directly, without opening the menu; it works on the selection set
    // above.
    stavkaIzbornika(f->pmCelije, QStringLiteral("Nova rezervacija"))->trigger();
    const QString druga =
        tekst("SELECT ID FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba101) +
              " AND OrganizacijskaJedinica = 'Kovač Ivo'");
    ASSERT_FALSE(druga.isEmpty()) << dijalozi.lastText().toStdString();
    // The first chosen cell is the arrival and the third the departure, so three cells make two
    // nights: 2 x 60,00 = 120,00.
    EXPECT_EQ(
        tekst("SELECT InsertUser || '|' || Cijena::text || '|' || SmjestajOdDatuma::date::text || '|' || "
              "SmjestajDoDatuma::date::text FROM PoslovniPartneriKontakti WHERE ID = " +
              lit(druga)),
        login + "|120.0000|" + od.toString(Qt::ISODate) + "|" + od.addDays(2).toString(Qt::ISODate));
    // Unlike after the first reservation, OsvjeziIsti is not called here: the board must show the
    // new bar by itself once the dialog is confirmed.
    EXPECT_TRUE(naPlaneru(druga));
}
