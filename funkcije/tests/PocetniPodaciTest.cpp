// The shipped initial data agrees with the routines that read it.
#include "funkcije/Cijene.h"
#include "funkcije/Dokumenti.h"
#include "shell/ConstantValues.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

TEST(PocetniPodaci, PostingStatusesAndVatRatesOfTheShippedFile) {
    auto& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    {
        const testsupport::BezZadanihPrava zadanaPrava;
        // The first run's routine, as the administrator runs it.
        ASSERT_TRUE(shell::InicijalizacijaPodataka(
            testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini"))
            << dialogs.lastText().toStdString();
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT Oznaka, Naziv FROM StatusiKnjizenja ORDER BY Oznaka");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 10);
    for (; !q.Eof(); q.Next())
        EXPECT_EQ(NazivStatusaKnjizenja(q.FieldByName("Oznaka").AsString()),
                  q.FieldByName("Naziv").AsString());

    struct Slucaj {
        const char* oznaka;
        QDate datum;
        double stopa;
    } slucajevi[] = {
        {"PDV25", {2012, 2, 29}, 0}, {"PDV25", {2012, 3, 1}, 25}, {"PDV13", {2013, 12, 31}, 0},
        {"PDV13", {2014, 1, 1}, 13}, {"PDV5", {2024, 6, 1}, 5},
    };
    for (const auto& s : slucajevi) {
        const QString id =
            conn.ExecuteScalar(QString("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = '%1'")
                                   .arg(s.oznaka))
                .toString();
        EXPECT_EQ(DajStopuPDVa(conn, id, false, QDateTime(s.datum, QTime(12, 0))), s.stopa) << s.oznaka;
    }

    // A receipt note takes goods in on the debit side: the stock card by purchase price values
    // the lines of input documents on the debit side only, and a note on the credit side would
    // show its quantities at 0,00.
    EXPECT_EQ(conn.ExecuteScalar("SELECT concat_ws(' ', coalesce(Ulazni, 0), coalesce(Izlazni, 0), "
                                 "coalesce(Dugovni, 0), coalesce(Potrazni, 0)) FROM FakturiranjeDokumenti "
                                 "WHERE Naziv = 'Prijemni listovi'")
                  .toString(),
              "1 0 1 0");
}
