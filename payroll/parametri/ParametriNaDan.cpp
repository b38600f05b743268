#include "payroll/parametri/ParametriNaDan.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

namespace payroll::parametri {

namespace {

QString DanSql(const QDate& d) {
    return rtl::QuotedStr(d.toString(Qt::ISODate)) + "::date";
}

QList<sales::Zapis> Redovi(ado::TADOConnection& conn, const QString& sql) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    QList<sales::Zapis> r;
    while (!q.Eof()) {
        sales::Zapis z;
        for (int i = 0; i < q.FieldCount(); ++i) {
            ado::TField& f = q.Fields(i);
            QString t;
            if (f.IsNull())
                t = QString();
            else if (f.DataType() == ado::ftBoolean)
                t = f.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
            else if (f.DataType() == ado::ftDate || f.DataType() == ado::ftDateTime)
                t = f.AsDateTime().date().toString(Qt::ISODate);
            else
                t = f.AsString();
            z.insert(f.FieldName().toLower(), t);
        }
        r << z;
        q.Next();
    }
    return r;
}

sales::Zapis Prvi(const QList<sales::Zapis>& r) {
    return r.isEmpty() ? sales::Zapis() : r.first();
}

} // namespace

sales::Zapis PorezNaDan(ado::TADOConnection& conn, const QString& grupa, const QDate& dan) {
    return Prvi(Redovi(conn, "SELECT * FROM PlacaPorezNaDan(" + funkcije::GuidLiteral(grupa) + ", " +
                                 DanSql(dan) + ")"));
}

QList<sales::Zapis> DoprinosiNaDan(ado::TADOConnection& conn, const QString& grupa, const QDate& dan) {
    return Redovi(conn, "SELECT RedniBroj, Sifra, OsnovniDoprinosiStavkeID, VaziOdDatuma, BrutoPostotak, "
                        "DoprinosIzPlace FROM PlacaDoprinosiNaDan(" +
                            funkcije::GuidLiteral(grupa) + ", " + DanSql(dan) + ")");
}

sales::Zapis StopeOpcineNaDan(ado::TADOConnection& conn, const QString& opcina, const QDate& dan) {
    return Prvi(Redovi(conn, "SELECT * FROM PlacaStopeOpcineNaDan(" + funkcije::GuidLiteral(opcina) + ", " +
                                 DanSql(dan) + ")"));
}

QString VrstaDohotkaModula(ado::TADOConnection& conn, const QString& modul) {
    const QString naziv =
        modul == QStringLiteral("Plaće") ? QStringLiteral("Plaća") : QStringLiteral("Drugi dohodak");
    return conn
        .ExecuteScalar("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = " + rtl::QuotedStr(naziv) +
                       " LIMIT 1")
        .toString();
}

} // namespace payroll::parametri
