// Open positions among the till's sale screens, the clock check and partner discounts.
#include "funkcije/PozicijeIPopusti.h"

#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace funkcije;

// The classic sale screen in a namespace, as the program has it ("pos::klasicna::TfrmPOSKnjizenje"; this
// binary's other stand-in takes that name): the screen is known by its class's own name.
namespace kasa {

// Checks three separate things: which till positions are open among the sale screens, how many
// hours the last ledger entry lies ahead of the clock, and which discount a partner has on a date.
// The screen class below carries two open queries and one input field, and the fixture's hook
// offers the widgets of an MDI area as the program's open forms. The clock and discount tests use
// no screens; they write their own rows and ask for the result. Dialogs are scripted, so a test
// can also prove that none appeared.
class TfrmPOSKnjizenje : public QWidget {
    Q_OBJECT
public:
    // The open receipt of a position and its items (as many as given).
    TfrmPOSKnjizenje(ado::TADOConnection& conn, int pozicija, int stavki)
        : qTempZaglavlja(this, "qTempZaglavlja"), qTempStavke(this, "qTempStavke") {
        auto* edt = new QLineEdit(this);
        // The activation test looks the field up by this object name to see that it received the
        // focus.
        edt->setObjectName("edtRoba");
        qTempZaglavlja.SetConnection(&conn);
        qTempZaglavlja.SQL.SetText(QString("SELECT %1 AS Pozicija").arg(pozicija));
        qTempZaglavlja.Open();
        qTempStavke.SetConnection(&conn);
        // With 0 items generate_series(1, 0) yields no rows, so the query is open but empty, which
        // is a receipt without items. With 2 it yields rows numbered 1 and 2.
        qTempStavke.SQL.SetText(QString("SELECT i AS RedniBroj FROM generate_series(1, %1) i").arg(stavki));
        qTempStavke.Open();
    }
    ado::TADOQuery qTempZaglavlja;
    ado::TADOQuery qTempStavke;
};

} // namespace kasa

namespace {

using kasa::TfrmPOSKnjizenje;

class PozicijeIPopusti : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QMdiArea area;
    void SetUp() override {
        // The hook hands over the inner widgets, not the QMdiSubWindow frames around them, because
        // the screen's class is that of the inner widget.
        framework::shellHooks().OtvoreneForme = [this] {
            QList<QWidget*> l;
            for (QMdiSubWindow* s : area.subWindowList())
                l.append(s->widget());
            return l;
        };
        area.show();
    }
    // The hook's lambda holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { framework::shellHooks().OtvoreneForme.reset(); }
    // The area takes ownership of the widget through its subwindow, so tests create screens with
    // new and never delete them.
    QWidget* otvori(QWidget* w) {
        area.addSubWindow(w)->show();
        return w;
    }
};

} // namespace

TEST_F(PozicijeIPopusti, PositionsOfOpenSaleScreens) {
    QWidget* prazan = otvori(new TfrmPOSKnjizenje(conn, 5, 0));
    EXPECT_FALSE(PozicijaOtvorenaUPOSFormi(5)); // a receipt without items does not count
    EXPECT_TRUE(AktivirajPOSFormuPozicije(5));  // but its screen is found
    EXPECT_EQ(area.activeSubWindow()->widget(), prazan);

    QWidget* lijevo = otvori(new TfrmPOSKnjizenje(conn, 7, 2));
    // A plain widget sits between the sale screens, so the search also has to pass over a form of
    // another kind.
    otvori(new QWidget);
    QWidget* desno = otvori(new TfrmPOSKnjizenje(conn, 7, 1));
    otvori(new TfrmPOSKnjizenje(conn, 8, 3));
    EXPECT_TRUE(PozicijaOtvorenaUPOSFormi(5) == false);
    EXPECT_TRUE(PozicijaOtvorenaUPOSFormi(7));
    EXPECT_FALSE(PozicijaOtvorenaUPOSFormi(9));
    // Makes the screen of position 5 active first, so the expectation below can hold only if the
    // call itself switched the window.
    area.setActiveSubWindow(area.subWindowList().first());
    ASSERT_TRUE(AktivirajPOSFormuPozicije(7));
    EXPECT_EQ(area.activeSubWindow()->widget(), desno); // the one further right
    // focusWidget() names the child that last asked for the focus within the screen, so the check
    // does not depend on the window having the system's keyboard focus.
    EXPECT_EQ(desno->focusWidget(), desno->findChild<QWidget*>("edtRoba"));
    EXPECT_FALSE(AktivirajPOSFormuPozicije(9));
    Q_UNUSED(lijevo);
}

TEST_F(PozicijeIPopusti, ClockCheckOfTheLedgersHeaders) {
    // User triggers stay off during the loop, so none of them can alter the UpdateTime the test
    // inserts.
    testsupport::connOwner().Execute(
        "DELETE FROM POSBlagajnaZaglavlja; ALTER TABLE POSBlagajnaZaglavlja DISABLE TRIGGER USER");
    // Hour boundaries crossed, as the database counts them: computed here from the hour the
    // row's time falls into.
    const QDateTime sada = QDateTime::currentDateTime();
    for (int sati : {2, 1}) {
        const QDateTime kasnije = sada.addSecs(sati * 3600);
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaZaglavlja; INSERT INTO POSBlagajnaZaglavlja (Broj, UpdateTime) "
            "VALUES (1, '" +
            kasnije.toString("yyyy-MM-dd HH:mm:ss") + "')");
        // Both times are cut to the full hour before subtracting, with their dates kept. At 23:30
        // and two hours ahead, 23:00 to 01:00 of the next day is 7200 seconds, which gives 2.
        const int ocekivano =
            static_cast<int>(QDateTime(sada.date(), QTime(sada.time().hour(), 0))
                                 .secsTo(QDateTime(kasnije.date(), QTime(kasnije.time().hour(), 0))) /
                             3600);
        EXPECT_EQ(RazlikaSatiSistemskoVrijeme(conn, "POSBlagajna"), ocekivano) << sati;
    }
    testsupport::connOwner().Execute(
        "DELETE FROM POSBlagajnaZaglavlja; ALTER TABLE POSBlagajnaZaglavlja ENABLE TRIGGER USER");
    // The table is empty now, so the difference runs back to the zero date. A million hours is
    // about 114 years, and 1899 lies further back than that.
    EXPECT_LT(RazlikaSatiSistemskoVrijeme(conn, "POSBlagajna"), -1000000); // back to 30.12.1899
    // A name that is not a plain table prefix gives 0 without a message, as the next line
    // confirms. A well-formed name whose table does not exist also gives 0, but shows the error.
    EXPECT_EQ(RazlikaSatiSistemskoVrijeme(conn, "POSBlagajna; DROP TABLE x; --"), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The answer must be queued before the call. That none is pending afterwards proves the dialog
    // was really shown.
    dialogs.answer(QMessageBox::Ok, QString::fromUtf8("Greška u dohvatu zadnjeg datuma knjiženja.\r\n\r\n"));
    EXPECT_EQ(RazlikaSatiSistemskoVrijeme(conn, "Nepostojeca"), 0);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(PozicijeIPopusti, DiscountsOfAPartnerOnADate) {
    // Condition and discount rows are inserted without fixed keys, so they are cleared first or
    // they would pile up. The partners and the group have fixed keys and are skipped on conflict.
    conn.Execute("DELETE FROM PoslovniPartneriUvjetiProdaje; DELETE FROM FakturiranjeRabatneSkupineStavke");
    // The discount is reached in steps: the partner's conditions valid on the date name a group,
    // and the group's latest line starting on or before the date gives the value. On 31.5.2024 the
    // January line decides, from 1.6.2024 the June line.
    conn.Execute(
        "INSERT INTO PoslovniPartneri (ID, Naziv1) VALUES ('5e000000-0000-4000-8000-000000000001', 'Kupac'), "
        "('5e000000-0000-4000-8000-000000000002', 'Bez uvjeta') ON CONFLICT DO NOTHING;"
        "INSERT INTO FakturiranjeRabatneSkupineZaglavlja (ID, Naziv) VALUES "
        "('5e000000-0000-4000-8000-000000000011', "
        "'A') ON CONFLICT DO NOTHING;"
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, Rabat1, Rabat2, Provizija, "
        "PopustUzStavku) "
        "VALUES ('5e000000-0000-4000-8000-000000000011', '2024-01-01', 5, 1, 2, NULL), "
        "('5e000000-0000-4000-8000-000000000011', '2024-06-01', 10, 3, 4, 7.5);"
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, DoDatuma, RabatnaSkupinaID) "
        "VALUES "
        "('5e000000-0000-4000-8000-000000000001', '2024-01-01', '2024-12-31', "
        "'5e000000-0000-4000-8000-000000000011')");
    const QString kupac = "{5E000000-0000-4000-8000-000000000001}";
    const struct {
        // Only the exact name of a discount column is accepted. Naziv1 is a real column of the
        // partner's table and still gives 0.
        QString kolona;
        QDate datum;
        double ocekivano;
    } slucajevi[] = {
        {"Rabat1", QDate(2024, 3, 1), 5},
        {"Rabat1", QDate(2024, 6, 1), 10},
        {"Rabat2", QDate(2024, 7, 1), 3},
        {"Provizija", QDate(2024, 5, 31), 2},
        {"PopustUzStavku", QDate(2024, 5, 31), 0}, // null
        {"PopustUzStavku", QDate(2024, 12, 31), 7.5},
        {"Rabat1", QDate(2025, 1, 1), 0},   // conditions ended
        {"Rabat1", QDate(2023, 12, 31), 0}, // not yet valid
        {"rabat1", QDate(2024, 3, 1), 0},   // names are exact
        {"Naziv1", QDate(2024, 3, 1), 0},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(DohvatiPopustPoslovnogPartnera(conn, kupac, s.kolona, s.datum), s.ocekivano)
            << s.kolona.toStdString() << " " << s.datum.toString().toStdString();
    EXPECT_EQ(DohvatiPopustPoslovnogPartnera(conn, "{5E000000-0000-4000-8000-000000000002}", "Rabat1",
                                             QDate(2024, 3, 1)),
              0);
    // Open-ended conditions.
    conn.Execute("UPDATE PoslovniPartneriUvjetiProdaje SET DoDatuma = NULL");
    // The group's June line has no later successor, so it still decides in 2030 and gives 10.
    EXPECT_EQ(DohvatiPopustPoslovnogPartnera(conn, kupac, "Rabat1", QDate(2030, 1, 1)), 10);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

#include "PozicijeIPopustiTest.moc"
