// Persisted recordsets: a result saved with its field definitions in the XML rowset form
// and loaded back read-only.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ado;

namespace {

class PersistedRecordset : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute(
                "DROP TABLE IF EXISTS PersKonta;"
                "CREATE TABLE PersKonta (ID uuid PRIMARY KEY, Konto varchar(10) NOT NULL, Naziv citext, "
                "Iznos numeric(19,4), Tecaj float, Datum timestamp, Dan date, Aktivan kwbit, RedniBroj "
                "integer, "
                "Velik bigint, Slika bytea);"
                "INSERT INTO PersKonta VALUES "
                "('6f9619ff-8b86-d011-b42d-00c04fc964ff', '1000', 'Žiro-račun <glavni> & \"prvi\" ''a''', "
                "1234.5, "
                "7.5345, '2024-01-31 13:45:10', '2024-02-29', 1, 1, 9007199254740993, '\\x00ff10'),"
                "('00000000-0000-0000-0000-000000000002', '2200', NULL, -0.0001, NULL, NULL, NULL, 0, 2, "
                "NULL, "
                "NULL)");
    }
    void roundTrip(TPersistFormat format);
};

TEST_F(PersistedRecordset, SavedFileMatchesTheGoldenForm) {
    QTemporaryDir dir;
    auto q = adotest::query("SELECT * FROM PersKonta ORDER BY RedniBroj");
    q->Open();
    const QString file = dir.filePath("PersKonta.XML");
    q->SaveToFile(file);
    QFile saved(file),
        golden(QString(qgetenv("WELMO_SOURCE_DIR")) + "/platform/ado/tests/golden/PersKonta.xml");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray actual = saved.readAll();
    if (actual != golden.readAll()) {
        QFile out(QDir::temp().filePath("PersKonta.actual.xml"));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
        ADD_FAILURE() << "saved file differs from the golden one; it is in " << qPrintable(out.fileName());
    }
}

TEST_F(PersistedRecordset, RoundTripKeepsFieldsTypesAndValues) {
    for (const TPersistFormat format : {pfXML, pfADTG}) {
        SCOPED_TRACE(format == pfXML ? "XML" : "binary");
        roundTrip(format);
    }
}

void PersistedRecordset::roundTrip(TPersistFormat format) {
    QTemporaryDir dir;
    auto q = adotest::query("SELECT * FROM PersKonta ORDER BY RedniBroj");
    q->Open();
    const QString file = dir.filePath("PersKonta.dat");
    q->SaveToFile(file, format);

    TADODataSet loaded(nullptr, "qUcitano");
    loaded.LoadFromFile(file);
    ASSERT_TRUE(loaded.Active());
    ASSERT_EQ(loaded.RecordCount(), 2);
    ASSERT_EQ(loaded.FieldCount(), q->FieldCount());
    for (int i = 0; i < q->FieldCount(); ++i) {
        SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
        EXPECT_EQ(loaded.Fields(i).FieldName(), q->Fields(i).FieldName());
        EXPECT_EQ(loaded.Fields(i).DataType(), q->Fields(i).DataType());
    }
    for (q->First(); !q->Eof(); q->Next(), loaded.Next())
        for (int i = 0; i < q->FieldCount(); ++i) {
            SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
            EXPECT_EQ(loaded.Fields(i).Value(), q->Fields(i).Value());
        }
    EXPECT_TRUE(loaded.Eof());
    loaded.First();
    EXPECT_EQ(loaded.FieldByName("ID").AsString(), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    EXPECT_EQ(loaded.FieldByName("Iznos").AsCurrency(), rtl::Currency::parse("1234.5").value());
    EXPECT_EQ(loaded.FieldByName("Aktivan").AsString(), "True");
    EXPECT_EQ(loaded.FieldByName("Konto").Size(), 10);
    EXPECT_THROW(loaded.Edit(), EDatabaseError) << "a loaded recordset is read-only";
    EXPECT_TRUE(loaded.Locate("Konto", "2200"));
    EXPECT_TRUE(loaded.FieldByName("Naziv").IsNull());
}

TEST_F(PersistedRecordset, ForeignOrBrokenFilesAreRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath("los.XML");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<xml><s:Schema");
    f.close();
    TADODataSet ds;
    EXPECT_THROW(ds.LoadFromFile(file), EDatabaseError);
    EXPECT_THROW(ds.LoadFromFile(dir.filePath("nema.XML")), EDatabaseError);
    EXPECT_FALSE(ds.Active());
}

} // namespace
