// Open forms and their queries, the SQL executor, re-reading a row, and the till's sale
// screens among the open forms.
#include "funkcije/FormeIUpiti.h"

#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace funkcije;

// Stand-ins of the till's sale screens, named and placed as the program's: in the till's
// namespace, the touch screen beside the classic one, not below it.
namespace pos::klasicna {
class TfrmPOSKnjizenje : public QWidget {
    Q_OBJECT
};
} // namespace pos::klasicna
namespace pos::prodaja {
class TfrmPOSKnjizenjeNovo : public QWidget {
    Q_OBJECT
};
} // namespace pos::prodaja
namespace pos::radninalozi {
class TfrmPOSKnjizenjeRadniNalozi : public QWidget {
    Q_OBJECT
};
class TfrmPOSKnjizenjeRadniNaloziPrimke : public TfrmPOSKnjizenjeRadniNalozi {
    Q_OBJECT
};
} // namespace pos::radninalozi

namespace {
using pos::klasicna::TfrmPOSKnjizenje;
using pos::prodaja::TfrmPOSKnjizenjeNovo;
using pos::radninalozi::TfrmPOSKnjizenjeRadniNalozi;

class FormeIUpiti : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QMdiArea area;
    void SetUp() override {
        framework::shellHooks().OtvoreneForme = [this] {
            QList<QWidget*> l;
            for (QMdiSubWindow* s : area.subWindowList())
                l.append(s->widget());
            return l;
        };
        framework::shellHooks().FormaAktivirana.reset();
        area.show();
    }
    void TearDown() override { framework::shellHooks().OtvoreneForme.reset(); }
    QWidget* otvori(QWidget* w, const QString& ime) {
        w->setObjectName(ime);
        area.addSubWindow(w)->show();
        return w;
    }
};

} // namespace

TEST_F(FormeIUpiti, OpenFormsAndQueriesBeingEdited) {
    conn.Execute(
        "DELETE FROM FakturiranjeDjelatnici; INSERT INTO FakturiranjeDjelatnici (Naziv) VALUES ('A')");
    QWidget* a = otvori(new QWidget, "frmPostavkeWeb");
    QWidget* b = otvori(new QWidget, "frmPostavkeWeb");
    QWidget* c = otvori(new QWidget, "frmDrugi");
    auto upit = [&](QWidget* vlasnik) {
        auto* q = new ado::TADOQuery(vlasnik, "qMain");
        q->SetConnection(&conn);
        q->SQL.SetText("SELECT ID, Naziv FROM FakturiranjeDjelatnici");
        q->Open();
        QObject::connect(vlasnik, &QObject::destroyed, [q] { delete q; });
        return q;
    };
    upit(a);
    ado::TADOQuery* qb = upit(b);
    ado::TADOQuery* qc = upit(c);
    auto* drugiNaziv = new ado::TADOQuery(b, "qStavke");
    drugiNaziv->SetConnection(&conn);
    drugiNaziv->SQL.SetText("SELECT ID, Naziv FROM FakturiranjeDjelatnici");
    drugiNaziv->Open();
    drugiNaziv->Edit();

    EXPECT_TRUE(FormaOtvorena("frmPostavkeWeb", false));
    EXPECT_FALSE(FormaOtvorena("frmpostavkeweb", false)); // exact, case included
    EXPECT_FALSE(FormaOtvorena("qMain", false));

    EXPECT_FALSE(UpitUUredjivanjuNaFormi("frmPostavkeWeb", "qMain", true));
    qc->Edit(); // another form's query of the same name
    EXPECT_FALSE(UpitUUredjivanjuNaFormi("frmPostavkeWeb", "qMain", true));
    area.setActiveSubWindow(area.subWindowList().first());
    qb->Edit();
    QList<QWidget*> aktivirane;
    framework::shellHooks().FormaAktivirana = [&](QWidget* f) { aktivirane.append(f); };
    EXPECT_TRUE(UpitUUredjivanjuNaFormi("frmPostavkeWeb", "qMain", true));
    EXPECT_EQ(area.activeSubWindow()->widget(), b); // the one that edits comes forward
    EXPECT_EQ(aktivirane, QList<QWidget*>{b});
    EXPECT_FALSE(UpitUUredjivanjuNaFormi("frmPostavkeWeb", "qmain", false));
    qb->Cancel();
    EXPECT_FALSE(UpitUUredjivanjuNaFormi("frmPostavkeWeb", "qMain", false));

    aktivirane.clear();
    EXPECT_TRUE(FormaOtvorena("frmPostavkeWeb", true)); // every match is brought forward in turn
    EXPECT_EQ(aktivirane, (QList<QWidget*>{a, b}));
    delete drugiNaziv;
}

TEST_F(FormeIUpiti, MethodsByName) {
    QWidget* f = otvori(new QWidget, "frmNabava");
    ASSERT_TRUE(f->isVisible());
    PozoviMetoduForme(f, "PodesiFilterUqRoba"); // not a method of the form: nothing
    EXPECT_TRUE(f->isVisible());
    PozoviMetoduForme(f, "hide");
    EXPECT_FALSE(f->isVisible());
    PozoviMetoduForme(nullptr, "hide");
}

TEST_F(FormeIUpiti, SaleScreensOfTheTill) {
    auto prodaja = [&](QWidget* w, const QString& tablica) {
        w->setProperty("FNazivTabliceZaglavlja", tablica);
        return otvori(w, "frmPOS");
    };
    EXPECT_EQ(BrojOtvorenihPOSFormi(), 0);
    prodaja(new TfrmPOSKnjizenje, "_POS_1_Zaglavlja_A");
    prodaja(new TfrmPOSKnjizenjeNovo, "_POS_2_Zaglavlja_B");
    prodaja(new TfrmPOSKnjizenjeRadniNalozi, "_RN_1_Zaglavlja_C");
    prodaja(new pos::radninalozi::TfrmPOSKnjizenjeRadniNaloziPrimke, "_RN_2_Zaglavlja_D");
    otvori(new QWidget, "frmOstalo");
    EXPECT_EQ(BrojOtvorenihPOSFormi(), 2); // the classic and the touch screen
    EXPECT_EQ(BrojOtvorenihPOSFormiNovo(), 1);
    EXPECT_EQ(BrojOtvorenihPOSFormiRadnihNaloga(), 2); // a descendant counts as its base
    EXPECT_TRUE(POSIzdavanjeOtvorenoZaBlagajnu("_POS_1_Zaglavlja_A"));
    EXPECT_TRUE(POSIzdavanjeOtvorenoZaBlagajnu("_POS_2_Zaglavlja_B"));
    EXPECT_FALSE(POSIzdavanjeOtvorenoZaBlagajnu("_RN_1_Zaglavlja_C"));
    EXPECT_TRUE(POSRadniNaloziOtvorenoZaBlagajnu("_RN_1_Zaglavlja_C"));
    EXPECT_FALSE(POSRadniNaloziOtvorenoZaBlagajnu("_POS_1_Zaglavlja_A"));
}

TEST_F(FormeIUpiti, SqlExecutorAndRowRefresh) {
    QString greska = "staro";
    IzvrsiSQLNaredbu(conn, "DELETE FROM FakturiranjeDjelatnici", greska);
    EXPECT_EQ(greska, "");
    IzvrsiSQLNaredbu(conn, "UPDATE NemaTakveTablice SET x = 1", greska);
    EXPECT_TRUE(greska.startsWith(QString::fromUtf8("GREŠKA U IZVRŠENJU SQL-a: \r\n\r\n")))
        << greska.toStdString();
    EXPECT_TRUE(greska.contains("nematakvetablice", Qt::CaseInsensitive));

    conn.Execute("INSERT INTO FakturiranjeDjelatnici (Naziv) VALUES ('Prvi'), ('Drugi')");
    ado::TADOQuery q(nullptr, "qMain");
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID, Naziv FROM FakturiranjeDjelatnici ORDER BY Naziv");
    EXPECT_FALSE(OsvjeziTrenutniZapis(q)); // closed
    q.Open();
    q.Next(); // "Prvi"
    conn.Execute("UPDATE FakturiranjeDjelatnici SET Naziv = 'Prvi, promijenjen' WHERE Naziv = 'Prvi'");
    conn.Execute("UPDATE FakturiranjeDjelatnici SET Naziv = 'Drugi, promijenjen' WHERE Naziv = 'Drugi'");
    ASSERT_TRUE(OsvjeziTrenutniZapis(q));
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Prvi, promijenjen");
    q.First();
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Drugi"); // only the current row was read again
    conn.Execute("DELETE FROM FakturiranjeDjelatnici WHERE Naziv LIKE 'Drugi%'");
    EXPECT_FALSE(OsvjeziTrenutniZapis(q));
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Drugi");
}

#include "FormeIUpitiTest.moc"
