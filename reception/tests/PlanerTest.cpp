// The accommodation planner as the receptionist works it, offscreen: the window around a day, the
// rooms and bars it loads, a reservation made from chosen cells through the reservation form, a
// bar moved, stretched and deleted through the board's own mouse and menu paths, every move
// checked against the room's other reservations; the overview lists what the board shows; and the
// reservation printout.
#include "reception/tests/Recepcija.h"

#include "reception/Modul.h"
#include "reception/Planer.h"
#include "reception/Rezervacije.h"
#include "reception/TPlannerSmjestaj.h"
#include "reception/TfrmRecepcijaIspisStatusiSmjestajnihJedinica.h"
#include "reception/TfrmRecepcijaPregledSmjestaja.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "reception/TfrmRecepcijaUvidIspis.h"
#include "reception/TfrmRecepcijaUvidRezervacija.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reception;

namespace {

// Delivers one synthetic mouse event synchronously: sendEvent returns only when the widget's
// handler is done, and it takes no ownership, so the event can live on the stack.
void mis(QWidget* w, QEvent::Type tip, const QPoint& p, Qt::MouseButton gumb = Qt::LeftButton) {
    // Qt reports the buttons still held after the event, so a release of the single button leaves
    // none, while press and move carry it.
    const Qt::MouseButtons gumbi = tip == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(gumb);
    // A move has no causing button of its own, hence NoButton there; the held button is seen only
    // in the button set. A handler that tests for a drag depends on this difference.
    QMouseEvent e(tip, QPointF(p), QPointF(w->mapToGlobal(p)), tip == QEvent::MouseMove ? Qt::NoButton : gumb,
                  gumbi, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A drag on the board from one point to another, as the mouse does it.
void povuci(TPlannerSmjestaj* pl, const QPoint& od, const QPoint& do_) {
    // The points are in viewport coordinates, the same ones PravokutnikStavke is used with. The
    // release falls on the point of the last move, so the drop is judged where the drag ended.
    mis(pl->viewport(), QEvent::MouseButtonPress, od);
    mis(pl->viewport(), QEvent::MouseMove, (od + do_) / 2);
    mis(pl->viewport(), QEvent::MouseMove, do_);
    mis(pl->viewport(), QEvent::MouseButtonRelease, do_);
}

// Matches the whole caption exactly and looks only at the menu's own actions, not into submenus.
// It gives nullptr when nothing matches, and the tests trigger the result directly, so a changed
// menu caption must be changed here too.
QAction* akcija(QMenu* m, const QString& natpis) {
    for (QAction* a : m->actions())
        if (a->text() == natpis)
            return a;
    return nullptr;
}

// Gives each test a hotel of its own and a number prefix that marks its reservations. The helpers
// translate between the three ways a thing is known here: database ID, name on the board, and
// index in the board's lists.
class Planer : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        // The counter is static because gtest builds a new fixture object for each test; the
        // prefixes run P1, P2 and so on within one process and keep the reservation numbers of
        // different tests apart.
        oznaka = QStringLiteral("P%1").arg(++n);
        h.napravi(oznaka, QStringLiteral("recepcioner_planer"));
        // The hook answers "ID" with the hotel's organisation and any other column with its
        // business unit, reading h at the time of the call.
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
        };
    }
    // Saves a stay with the receptionist's connection through the same routine the program uses
    // and returns the ID it reports. The departure must be later than the arrival for a positive
    // total.
    QString spremi(const QString& soba, QDate od, QDate do_, const QString& broj,
                   const char* gost = "Horvat Ana") {
        PodaciRezervacije r;
        r.PoslovnaJedinicaID = h.jedinica;
        r.PoslovniPartnerID = soba;
        r.VrstaUslugeID = h.nocenje;
        r.DatumRezervacije = QDate::currentDate();
        r.Rezervacija = broj;
        r.OrganizacijskaJedinica = QString::fromUtf8(gost);
        r.ImeIPrezime = QString::fromUtf8(gost);
        r.SmjestajOdDatuma = od;
        r.SmjestajDoDatuma = do_;
        r.BrojOsoba = 2;
        // A full share of the price makes this the guest whose row becomes a bar; the loading test
        // below shows that a share of 0 gives none.
        r.PostotakZaCjenuSmjestaja = *rtl::Currency::parse("100");
        r.JedinicnaCijena = *rtl::Currency::parse("50");
        // Fifty for each night, the departure day not counted: 10 to 13 January is 3 nights, so
        // 150.
        r.Cijena = rtl::Currency::fromInt(50 * static_cast<int>(od.daysTo(do_)));
        return SpremiRezervaciju(*h.recepcioner, r);
    }
    // The board knows rooms by name, so the ID is first turned into one. The result is the row
    // number that a bar's pozicija is compared with, or -1 for a room that is not on the board.
    int red(const TfrmRecepcijaPregledSmjestaja& f, const QString& soba) const {
        const QString naziv = h.naziv(soba);
        for (int i = 0; i < f.plSmjestaj->Sobe().size(); ++i)
            if (f.plSmjestaj->Sobe()[i].naziv == naziv)
                return i;
        return -1;
    }
    // Finds the bar through the ID packed into its hint, ignoring letter case. The index holds
    // only until the board reloads its list, so the tests ask again after each OsvjeziIsti.
    int stavka(const TfrmRecepcijaPregledSmjestaja& f, const QString& id) const {
        for (int i = 0; i < f.plSmjestaj->Stavke().size(); ++i)
            if (ProcitajLociranje(f.plSmjestaj->Stavke()[i].hint).id.compare(id, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // Reads the stored value, independent of what the board displays. The cast to text fixes the
    // form of the expected strings: an amount reads "100.0000" and a date at midnight ends in "
    // 00:00:00".
    QString polje(const QString& stupac, const QString& id) const {
        return tekst("SELECT " + stupac + "::text FROM PoslovniPartneriKontakti WHERE ID = " + lit(id));
    }
    Hotel h;
    // Compared together with the following "-", since "P1" alone would also match the numbers of
    // "P10".
    QString oznaka;
};

} // namespace

TEST(ProzorPlaneraTest, SixWholeWeeksFromTheWeekBeforeTheDaysWeek) {
    struct Slucaj {
        QDate dan, pocetak, kraj;
    } const slucajevi[] = {
        {QDate(2026, 1, 14), QDate(2026, 1, 5), QDate(2026, 2, 15)}, // a Wednesday: 9 days back, 32 on
        {QDate(2026, 1, 18), QDate(2026, 1, 5), QDate(2026, 2, 15)}, // a Sunday: 13 back, 28 on
        {QDate(2026, 1, 12), QDate(2026, 1, 5), QDate(2026, 2, 15)}, // a Monday: 7 back, 34 on
        {QDate(2026, 3, 1), QDate(2026, 2, 16), QDate(2026, 3, 29)}, // a Sunday across a month
    };
    for (const Slucaj& s : slucajevi) {
        // The start is the Monday of the day's week less seven days, and the end 41 days later.
        // For Wednesday 14 January the Monday is the 12th, giving 5 January to 15 February.
        const ProzorPlanera p = ProzorOkoDana(s.dan);
        EXPECT_EQ(p.pocetak, s.pocetak) << s.dan.toString().toStdString();
        EXPECT_EQ(p.kraj, s.kraj) << s.dan.toString().toStdString();
        // Both ends are counted: 5 January and 15 February lie 41 days apart and make 42 columns.
        EXPECT_EQ(p.dana(), 42);
    }
}

TEST_F(Planer, RoomsWithStayRowsAndTheBarsOfTheWindow) {
    // Fixed dates work on any day the test runs, because the loader is handed both the window and
    // the day to treat as today.
    const ProzorPlanera p = ProzorOkoDana(QDate(2026, 1, 14));
    const QString u = spremi(h.soba101, QDate(2026, 1, 10), QDate(2026, 1, 13), oznaka + "-2026-1");
    spremi(h.soba102, QDate(2019, 5, 1), QDate(2019, 5, 3), oznaka + "-2019-1");
    // A second guest under the same number, room and dates, written directly so that the price
    // share can be 0.
    db().Execute(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica, Rezervacija,"
        " SmjestajOdDatuma, SmjestajDoDatuma, PostotakZaCjenuSmjestaja) VALUES (" +
        lit(h.soba101) + ", 'Drugi gost', '" + oznaka + "-2026-1', '2026-01-10', '2026-01-13', 0)");
    const PodaciPlanera d = UcitajPlaner(*h.recepcioner, p, {}, QDate(2026, 1, 14));
    QStringList sobe;
    for (const SobaPlanera& s : d.sobe)
        sobe << s.Soba;
    // The room of a stay years back keeps its row; a room without rows has none.
    EXPECT_TRUE(sobe.contains(h.naziv(h.soba101)));
    EXPECT_TRUE(sobe.contains(h.naziv(h.soba102)));
    EXPECT_FALSE(sobe.contains(h.naziv(h.soba201)));
    int nase = 0;
    for (const StavkaPlanera& s : d.stavke) {
        if (s.Soba != h.naziv(h.soba101))
            continue;
        ++nase;
        // IDs are compared in one letter case, as text from different queries need not agree in
        // it.
        EXPECT_EQ(s.ID.toUpper(), u.toUpper());
        EXPECT_EQ(s.od, QDate(2026, 1, 10));
        EXPECT_EQ(s.do_, QDate(2026, 1, 13));
        // Four fields, each closed by a semicolon, the last included: room, guest, reservation
        // number, ID.
        EXPECT_EQ(s.PodaciZaLociranje(),
                  h.naziv(h.soba101) + ";Horvat Ana;" + oznaka + "-2026-1;" + s.ID + ";");
        // Only the beginning is compared; it ends with the user who saved the reservation, and
        // whatever follows is left open.
        EXPECT_TRUE(s.opis.startsWith("<br><br>Rezervacija: " + oznaka +
                                      "-2026-1 Broj osoba: 2 recepcioner_planer "));
    }
    EXPECT_EQ(nase, 1); // the further guest with no share of the price is no bar
    // With this filter a room needs a stay inside the window: room 101 has one from 10 January,
    // while room 102, kept above for its stay in 2019, drops out.
    FilterPlanera samoPromet;
    samoPromet.samoPromet = true;
    QStringList prometne;
    for (const SobaPlanera& s : UcitajPlaner(*h.recepcioner, p, samoPromet, QDate(2026, 1, 14)).sobe)
        prometne << s.Soba;
    EXPECT_TRUE(prometne.contains(h.naziv(h.soba101)));
    EXPECT_FALSE(prometne.contains(h.naziv(h.soba102)));
    FilterPlanera dolasci;
    dolasci.danasnjiDolasci = true;
    QStringList danas;
    // The window is unchanged, only the day moves to 10 January, the arrival date of room 101's
    // stay.
    for (const SobaPlanera& s : UcitajPlaner(*h.recepcioner, p, dolasci, QDate(2026, 1, 10)).sobe)
        danas << s.Soba;
    EXPECT_TRUE(danas.contains(h.naziv(h.soba101)));
    EXPECT_FALSE(danas.contains(h.naziv(h.soba102)));
}

TEST_F(Planer, AReservationFromChosenCellsIsMovedStretchedAndDeletedOnTheBoard) {
    testsupport::ScriptedDialogs dijalozi;
    TfrmRecepcijaPregledSmjestaja f(nullptr, *h.recepcioner);
    f.RunCreate();
    f.resize(1400, 900);
    // Both rooms need a reservation to get a row at all. This one, 20 to 22 days ahead, is also
    // the obstacle for the last stretch; the one in room 101 ended 29 days ago, before the
    // six-week window, and so only supplies the row.
    spremi(h.soba102, QDate::currentDate().addDays(20), QDate::currentDate().addDays(22), oznaka + "-2026-9",
           "Kovač Ivan");
    spremi(h.soba101, QDate::currentDate().addDays(-30), QDate::currentDate().addDays(-29),
           oznaka + "-2026-8");
    f.show();
    QApplication::processEvents();
    TPlannerSmjestaj* pl = f.plSmjestaj;
    const int r101 = red(f, h.soba101);
    ASSERT_GE(r101, 0);
    // Cells are addressed by column, counted from the first day shown. On a board that begins nine
    // days back, the day three days ahead is column 12.
    const int prvi = static_cast<int>(pl->Pocetak().daysTo(QDate::currentDate().addDays(3)));

    // Three cells chosen: a stay from the first day to the third.
    pl->PostaviOdabir({{r101, prvi, prvi + 2}});
    // Registered before the action is triggered, because the form runs modally and control returns
    // here only after it closes. The cast to a reference throws if some other dialog comes up.
    dijalozi.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<TfrmRecepcijaUvidRezervacija&>(d);
        EXPECT_EQ(r.cbSoba->currentText(), h.naziv(h.soba101));
        EXPECT_EQ(r.deSmjestajOdDatuma->Date().toDate(), QDate::currentDate().addDays(3));
        EXPECT_EQ(r.deSmjestajDoDatuma->Date().toDate(), QDate::currentDate().addDays(5));
        EXPECT_TRUE(r.edtRezervacija->text().startsWith(oznaka + "-" +
                                                        QString::number(QDate::currentDate().year()) + "-"));
        r.edtNaziv->setText(QStringLiteral("  Babić Marija "));
        // setText called from code does not emit editingFinished, so the signal is sent by hand
        // for the form to react as it does to typing. Two nights at 50,00 then give 100,00.
        emit r.edtNaziv->editingFinished();
        r.edtJedinicnaCijena->setText(QStringLiteral("50,00"));
        emit r.edtJedinicnaCijena->editingFinished();
        EXPECT_EQ(r.edtCijena->text(), QStringLiteral("100,00"));
        r.btnPotvrdi->click();
    });
    akcija(f.pmCelije, QStringLiteral("Nova rezervacija"))->trigger();
    // The new row is found by guest and room, and with the trimmed name, so this also proves that
    // the spaces typed around it were not stored.
    const QString id =
        tekst("SELECT ID FROM PoslovniPartneriKontakti WHERE OrganizacijskaJedinica = 'Babić Marija'"
              " AND PoslovniPartnerID = " +
              lit(h.soba101));
    ASSERT_FALSE(id.isEmpty());
    // Entered surname first, stored here with the first name in front.
    EXPECT_EQ(polje("ImeIPrezime", id), QStringLiteral("Marija Babić"));
    EXPECT_EQ(polje("Cijena", id), QStringLiteral("100.0000"));
    EXPECT_EQ(polje("InsertUser", id), QStringLiteral("recepcioner_planer"));
    // No refresh is called in between: the board has to pick up the new reservation by itself.
    int i = stavka(f, id);
    ASSERT_GE(i, 0) << "the board shows the new reservation";

    // Dragged to the next room without the switch: refused and put back.
    const int r102 = red(f, h.soba102);
    ASSERT_GE(r102, 0);
    QRect rc = pl->PravokutnikStavke(i);
    // Twelve pixels in from the left edge the press grips the bar as a whole; the stretches
    // further down press two pixels from the right edge to grip its end.
    const QPoint sredina(rc.left() + 12, rc.center().y());
    // Answers are queued before the drag, since the message box appears while the mouse events are
    // still being handled.
    dijalozi.answer(QMessageBox::Ok,
                    QStringLiteral("Opcija premještanja smještaja na novu poziciju nije omogućena."));
    // The row difference times the row height reaches room 102 whether it lies above or below. The
    // column stays the same, so the dates must not change.
    povuci(pl, sredina, sredina + QPoint(0, (r102 - r101) * pl->VisinaReda()));
    EXPECT_EQ(pl->Stavke()[i].pozicija, r101);
    EXPECT_EQ(polje("PoslovniPartnerID", id).toUpper(), h.soba101.toUpper());

    // Switched on: one drag is saved (with the reminder of the changed room), the next one refused.
    mis(pl->viewport(), QEvent::MouseButtonPress, sredina, Qt::RightButton);
    akcija(f.pmStavke, QStringLiteral("Uključi premještanje na novu poziciju"))->trigger();
    // Triggering an action from code does not close the popup menu, so it is hidden before further
    // mouse events are sent.
    f.pmStavke->hide();
    dijalozi.answer(QMessageBox::Ok, QStringLiteral("Došlo je do promjene smještajne jedinice."));
    povuci(pl, sredina, sredina + QPoint(0, (r102 - r101) * pl->VisinaReda()));
    EXPECT_EQ(polje("PoslovniPartnerID", id).toUpper(), h.soba102.toUpper());
    EXPECT_EQ(polje("SmjestajOdDatuma", id),
              QDate::currentDate().addDays(3).toString(Qt::ISODate) + " 00:00:00");
    // One saved move uses up the permission. It concerns moving only: the stretch that follows is
    // saved without switching it on again.
    EXPECT_FALSE(f.premjestanjeDozvoljeno);

    // Stretched by two days at its right end: saved with the price reminder, the total 200.
    f.OsvjeziIsti();
    // The reload rebuilds the list, and the bar now sits in another row, so both index and
    // rectangle are taken afresh.
    i = stavka(f, id);
    ASSERT_GE(i, 0);
    EXPECT_EQ(pl->Stavke()[i].pozicija, red(f, h.soba102));
    rc = pl->PravokutnikStavke(i);
    const QPoint rub(rc.right() - 2, rc.center().y());
    dijalozi.answer(QMessageBox::Ok, QStringLiteral("Prodajna cijena je 200,00"));
    // Two cell widths to the right carry the departure from day 5 to day 7: four nights at 50 make
    // the 200,00 of the reminder.
    povuci(pl, rub, rub + QPoint(2 * pl->SirinaCelije(), 0));
    EXPECT_EQ(polje("SmjestajDoDatuma", id),
              QDate::currentDate().addDays(7).toString(Qt::ISODate) + " 00:00:00");
    EXPECT_EQ(polje("Cijena", id), QStringLiteral("200.0000"));

    // Stretched onto Kovač's nights in the same room: refused, the bar and the row stay.
    f.OsvjeziIsti();
    i = stavka(f, id);
    rc = pl->PravokutnikStavke(i);
    const QPoint rub2(rc.right() - 2, rc.center().y());
    // Two notices come in this order, the price reminder and then the refusal. The amount is left
    // out, as only part of the text has to match.
    dijalozi.answer(QMessageBox::Ok, QStringLiteral("Prodajna cijena je"));
    dijalozi.answer(QMessageBox::Ok, QStringLiteral("je u tom razdoblju već rezervirana"));
    // Fifteen cells take the departure from day 7 to day 22, across Kovač's nights from day 20,
    // and still within the window, which reaches at least 28 days ahead.
    povuci(pl, rub2, rub2 + QPoint(15 * pl->SirinaCelije(), 0));
    EXPECT_EQ(polje("SmjestajDoDatuma", id),
              QDate::currentDate().addDays(7).toString(Qt::ISODate) + " 00:00:00");
    // The bar in memory is checked besides the row, because a refused stretch has to be undone on
    // the board as well.
    EXPECT_EQ(pl->Stavke()[i].do_, QDate::currentDate().addDays(7));

    // Deleted from the bar's menu after the question.
    f.OsvjeziIsti();
    i = stavka(f, id);
    rc = pl->PravokutnikStavke(i);
    mis(pl->viewport(), QEvent::MouseButtonPress, QPoint(rc.left() + 12, rc.center().y()), Qt::RightButton);
    // The right press selects the reservation under the pointer, and that selection is what the
    // menu's delete works on.
    EXPECT_EQ(f.odabranaRezervacija.toUpper(), id.toUpper());
    dijalozi.answer(QMessageBox::Yes, QStringLiteral("Želite obrisati zapis?"));
    akcija(f.pmStavke, QStringLiteral("Brisanje rezervacije"))->trigger();
    f.pmStavke->hide();
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)),
              QStringLiteral("0"));
    EXPECT_LT(stavka(f, id), 0);
    // Proves that every scripted notice and question really came up; a step that was refused
    // silently would leave its answer waiting.
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

TEST_F(Planer, ACheckedInReservationIsNotDeletedFromTheBoard) {
    testsupport::ScriptedDialogs dijalozi;
    const QString id =
        spremi(h.soba201, QDate::currentDate(), QDate::currentDate().addDays(2), oznaka + "-2026-1");
    // The check-in is written straight to the row before the board is created, so the board loads
    // the stay as already checked in.
    db().Execute(
        "UPDATE PoslovniPartneriKontakti SET Prijavljen = 1, BoravakOdDatuma = localtimestamp WHERE ID = " +
        lit(id));
    TfrmRecepcijaPregledSmjestaja f(nullptr, *h.recepcioner);
    f.RunCreate();
    f.resize(1400, 900);
    f.show();
    QApplication::processEvents();
    const int i = stavka(f, id);
    ASSERT_GE(i, 0);
    const QRect rc = f.plSmjestaj->PravokutnikStavke(i);
    mis(f.plSmjestaj->viewport(), QEvent::MouseButtonPress, QPoint(rc.left() + 10, rc.center().y()),
        Qt::RightButton);
    // Only this notice is scripted, not the delete question: the refusal has to come instead of
    // it. The text comes from the program's own function, so rewording it does not break the test.
    dijalozi.answer(QMessageBox::Ok, PorukaNijeMogucePobrisati());
    akcija(f.pmStavke, QStringLiteral("Brisanje rezervacije"))->trigger();
    f.pmStavke->hide();
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)),
              QStringLiteral("1"));
}

TEST_F(Planer, TheOverviewListsTheReservationsTheBoardShows) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QDate d = QDate::currentDate();
    spremi(h.soba101, d.addDays(1), d.addDays(3), oznaka + "-2026-1");
    spremi(h.soba102, d.addDays(2), d.addDays(6), oznaka + "-2026-2", "Kovač Ivan");
    spremi(h.soba201, d.addDays(4), d.addDays(5), oznaka + "-2026-3", "Perić Ana");
    TfrmRecepcijaPregledSmjestaja f(nullptr, *h.recepcioner);
    f.RunCreate();
    f.show();
    QApplication::processEvents();
    QSet<QString> naPlaneru;
    // Collects the IDs from the bars' hints in upper case, leaving out reservations that do not
    // carry this test's prefix.
    for (const TPlannerSmjestaj::Stavka& s : f.plSmjestaj->Stavke()) {
        const Lociranje l = ProcitajLociranje(s.hint);
        if (l.rezervacija.startsWith(oznaka + "-"))
            naPlaneru << l.id.toUpper();
    }
    // Without this count the comparison below would also pass if both sets were empty.
    EXPECT_EQ(naPlaneru.size(), 3);
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.meOdDatuma->SetDate(f.plSmjestaj->Pocetak());
    // Both dates are inclusive, so the last day is the start plus one less than the number of
    // days: 42 days end 41 after the first.
    u.meDoDatuma->SetDate(f.plSmjestaj->Pocetak().addDays(f.plSmjestaj->Dana() - 1));
    u.btnPrikazi->click();
    QSet<QString> uUvidu;
    for (u.qRezervacije->First(); !u.qRezervacije->Eof(); u.qRezervacije->Next())
        if (u.qRezervacije->FieldByName("Rezervacija").AsString().startsWith(oznaka + "-"))
            uUvidu << u.qRezervacije->FieldByName("ID").AsString().toUpper();
    // Equality of sets ignores order and catches a reservation missing on either side.
    EXPECT_EQ(uUvidu, naPlaneru);
    // One room's filter from the board's double click.
    f.OtvoriUvid(-1);
    u.FiltrirajNaBoravak(d.addDays(2), d.addDays(6), h.naziv(h.soba102), QStringLiteral("Kovač Ivan"),
                         oznaka + "-2026-2");
    // Fatal on failure, because the next line reads the guest from the current record.
    ASSERT_EQ(u.qRezervacije->RecordCount(), 1);
    EXPECT_EQ(u.qRezervacije->FieldByName("Turist").AsString(), QStringLiteral("Kovač Ivan"));
}

TEST_F(Planer, ThePrintoutShowsTheReservationAndItsAmounts) {
    const QString drzava = "Hrvatska " + oznaka;
    const QString hrvatska = novi("INSERT INTO Drzave (Naziv) VALUES ('" + drzava + "')");
    // The dollar a new installation ships.
    pocetniPodaciInstalacije();
    // The currency row exists only after the initial data above has been loaded.
    const QString usd =
        tekst("SELECT CAST(ID AS text) FROM FakturiranjeValute WHERE TroslovnaOznaka = 'USD'");
    const QString a = spremi(h.soba101, QDate(2026, 7, 1), QDate(2026, 7, 4), oznaka + "-2026-1");
    // Written through RecepcijaGosti on the receptionist's connection, under the ID returned by
    // the save. The date has no time, so the printout is expected to show the date alone.
    h.recepcioner->Execute(
        "UPDATE RecepcijaGosti SET AdresaPrebivalista = 'Ilica 1', MjestoPrebivalista = 'Zagreb',"
        " DrzavaPrebivalistaID = " +
        lit(hrvatska) + ", DatumRezervacije = '2026-03-02' WHERE ID = " + lit(a));
    const QString b =
        spremi(h.soba102, QDate(2026, 7, 1), QDate(2026, 7, 3), oznaka + "-2026-2", "Smith <John>");
    // The amounts agree with each other: two nights at 50 less 10 % are 90, and 90 divided by the
    // rate 0.8612 is about 104.5.
    db().Execute("UPDATE PoslovniPartneriKontakti SET PopustPosto = 10, Cijena = 90, IznosPredujma = 30,"
                 " CijenaUValuti = 104.5, CijenaValutaID = " +
                 lit(usd) +
                 ", CijenaTecajIznos = 0.8612,"
                 " DatumRezervacije = '2026-03-02 14:30:00' WHERE ID = " +
                 lit(b));
    const QString jedinica =
        tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    // Builds one expected table row character by character, including the space before the value,
    // since the rows are compared as exact strings.
    const auto r = [](const QString& l, const QString& v) {
        return "<tr><td width=\"20%\" style=\"text-align: left\">" + l +
               "</td><td width=\"80%\" style=\"text-align: left\"> " + v + "</td></tr>";
    };
    const QString napomena = r("Napomena: ", "U cijeni smještaja nije uključena turistička pristojba");
    const QString pristojba =
        "<tr><td width=\"20%\" style=\"text-align: left\"> </td><td width=\"80%\" style=\"text-"
        "align: left\">Iznos turističke pristojbe izračunava se po osobi i po danu boravka</td></tr>";
    // Closes each reservation's block, so its count tells how many reservations were printed.
    const QString prazan = "<tr><td>&nbsp;</td><td>&nbsp;</td></tr>";
    // The order counts as well as the content. Discount, currency and advance rows are absent,
    // because reservation a has none of these.
    const QStringList ocekivano{
        r("Poslovna jedinica: ", jedinica),
        r("Datum rezervacije: ", "02.03.2026."),
        r("Broj rezervacija: ", oznaka + "-2026-1"),
        r("Naziv gosta: ", "Horvat Ana"),
        r("Adresa: ", "Ilica 1"),
        r("Mjesto: ", "Zagreb"),
        r("Država: ", drzava),
        r("Soba / Apartman: ", h.naziv(h.soba101)),
        r("Od - Do datuma: ", "01.07.2026. - 04.07.2026."),
        r("Broj osoba: ", "2"),
        r("Usluga: ", tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(h.nocenje))),
        r("Cijena: ", "150&nbsp;EUR"),
        napomena,
        pristojba,
        prazan};
    EXPECT_EQ(RedoviIspisaRezervacija(*h.recepcioner, {a}, false), ocekivano);
    const QStringList s = RedoviIspisaRezervacija(*h.recepcioner, {b}, false);
    EXPECT_TRUE(s.contains(r("Datum rezervacije: ", "02.03.2026. 14:30:00")));
    // The guest's name has to be escaped, otherwise the angle brackets would be read as a tag in
    // the report.
    EXPECT_TRUE(s.contains(r("Naziv gosta: ", "Smith &lt;John&gt;")));
    EXPECT_TRUE(s.contains(r("Jedinična cijena: ", "50&nbsp;EUR")));
    EXPECT_TRUE(s.contains(r("Popust: ", "10&nbsp;%")));
    EXPECT_TRUE(s.contains(r("Cijena s popustom: ", "90&nbsp;EUR")));
    EXPECT_TRUE(s.contains(r("Cijena u valuti: ", QStringLiteral("104,5&nbsp;$ (tečaj 0,8612)"))));
    EXPECT_TRUE(s.contains(r("Iznos predujma: ", "30&nbsp;EUR")));
    // With a discount the single price row gives way to the unit price, the discount and the
    // discounted price.
    EXPECT_FALSE(s.contains(r("Cijena: ", "90&nbsp;EUR")));
    const QStringList en = RedoviIspisaRezervacija(*h.recepcioner, {a, b}, true);
    EXPECT_EQ(en.count(prazan), 2);
    EXPECT_TRUE(en.contains(r("Price: ", "150&nbsp;EUR")));
    // The row is kept even when its value is empty.
    EXPECT_TRUE(en.contains(r("Service name: ", "")));

    // The dialog writes both, one after the other, and the free text once at the end.
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    // The folder is deleted when this object goes out of scope, so the report has to be read
    // before the test ends.
    QTemporaryDir mapa;
    QDir(mapa.path()).mkdir("izvjestaji");
    framework::izvjestaj::reportEnvironment().programFolder = mapa.path() + "/";
    framework::izvjestaj::reportEnvironment().userName = "recepcija";
    framework::izvjestaj::reportEnvironment().connection = h.recepcioner;
    framework::izvjestaj::reportEnvironment().currentEntityId = [this] { return h.ro; };
    TfrmRecepcijaUvidIspis f(nullptr, *h.recepcioner, QStringLiteral("Recepcija"), {a, b});
    f.RunCreate();
    f.memoDodatnoIspisNaKrajuIzvjestaja->setPlainText(QStringLiteral("Hvala na povjerenju"));
    f.IspisRezervacije({a, b}, 2);
    // The report is closed before it is opened for reading, so that its whole content is in the
    // file.
    framework::izvjestaj::RepClose();
    QFile datoteka(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly));
    const QString stranica = framework::izvjestaj::fromCp1250(datoteka.readAll());
    EXPECT_TRUE(stranica.contains(QStringLiteral("Recepcija - Rezervacije")));
    EXPECT_EQ(stranica.count(QStringLiteral("Hvala na povjerenju")), 2); // once a copy
    // Two reservations in each of two copies.
    EXPECT_EQ(stranica.count(QStringLiteral("Naziv gosta: ")), 4);
    // The break stands between the copies and not after the last one, so two copies have one.
    EXPECT_EQ(stranica.count(QStringLiteral("<br style=\"page-break-after: always\">")), 1);
}

// A report chosen in the board's menu belongs to the main window (which gives it a frame of its
// own), not to the board, inside whose frame it would never be seen.
TEST_F(Planer, TheBoardsReportsOpenAsWindowsOfTheMainWindow) {
    framework::shellHooks().connMain = h.recepcioner;
    // Every right is granted, so that the menu entry is enabled whatever rights the receptionist
    // has.
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // The registry is shared by the whole process, so the module is registered only if no earlier
    // code has done it.
    if (!framework::FormRegistry::instance().hasForm(
            QStringLiteral("TfrmRecepcijaIspisStatusiSmjestajnihJedinica")))
        reception::registriraj(framework::FormRegistry::instance());
    // A plain widget is enough as the main window, as only parentage is examined. Declared before
    // the board, it outlives it.
    QWidget glavni;
    framework::izvjestaj::reportEnvironment().mainWindow = &glavni;
    TfrmRecepcijaPregledSmjestaja f(nullptr, *h.recepcioner);
    f.RunCreate();
    QAction* statusi = nullptr;
    for (QAction* a : f.pmDodatno->actions())
        if (a->text() == QStringLiteral("Statusi smještajnih jedinica"))
            statusi = a;
    ASSERT_NE(statusi, nullptr);
    // Triggering a disabled action does nothing, which would otherwise show up only later as a
    // report that cannot be found.
    ASSERT_TRUE(statusi->isEnabled());
    statusi->trigger();
    // Cleared before the checks below, since a failing ASSERT leaves the test at once and the
    // shared pointer would outlast the local widget.
    framework::izvjestaj::reportEnvironment().mainWindow = nullptr;
    testsupport::postaviNeutralneKuke();
    auto* s = glavni.findChild<TfrmRecepcijaIspisStatusiSmjestajnihJedinica*>();
    ASSERT_NE(s, nullptr);
    // findChild searches all levels, so the direct parent is checked separately.
    EXPECT_EQ(s->parentWidget(), &glavni);
    EXPECT_EQ(f.findChild<TfrmRecepcijaIspisStatusiSmjestajnihJedinica*>(), nullptr);
    // A deleted child detaches itself from its parent, so glavni does not delete the report a
    // second time.
    delete s;
}
