/*
 * Reads and writes the serial-number rows of a single item, with the table and the item fixed when
 * the object is made. The constructor checks the table name once, and the methods then build their
 * SQL with it. Each statement is limited to the item's StavkaID, so rows of other items in the
 * same table stay untouched.
 */
#include "pos/radninalozi/SerijskiBrojevi.h"

#include "pos/prodaja/SqlVrijednosti.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>
#include <stdexcept>

namespace pos::radninalozi {

SerijskiBrojeviStavke::SerijskiBrojeviStavke(ado::TADOConnection& conn, const QString& tablica,
                                             const QString& stavkaID)
    : conn_(conn), tablica_(tablica), stavkaID_(stavkaID) {
    // The name is joined into SQL text as an identifier, where no quoting of values applies, so
    // both tests must pass before it is kept. An items table of the same set fails the second one.
    if (!funkcije::JeNazivTempTablice(tablica) ||
        !tablica.contains("_StavkeSerijskiBrojevi_", Qt::CaseInsensitive))
        throw std::invalid_argument("SerijskiBrojeviStavke: not a serial-number table");
}

QList<SerijskiBroj> SerijskiBrojeviStavke::Ucitaj() const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, StavkaID, SerijskiBroj, Opis, Kolicina FROM " + tablica_ +
                  " WHERE 1 = 1 AND StavkaID = " + prodaja::KljucIliNull(stavkaID_) +
                  " ORDER BY SerijskiBroj");
    q.Open();
    QList<SerijskiBroj> out;
    for (; !q.Eof(); q.Next())
        out.append({q.FieldByName("ID").AsString(), q.FieldByName("SerijskiBroj").AsString(),
                    q.FieldByName("Kolicina").AsInteger(), q.FieldByName("Opis").AsString()});
    return out;
}

QString SerijskiBrojeviStavke::Spremi(const SerijskiBroj& s) {
    // A blank number writes nothing, also for an existing row, which keeps its old values; the
    // empty result tells the caller so.
    if (s.SerijskiBroj.trimmed().isEmpty())
        return {};
    // The ID is made here, not by the database, so it can be returned without reading the row
    // back.
    if (s.ID.isEmpty()) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The number is cut to 50 characters and the description to 100. Spaces around the number
        // are ignored by the test above but stored.
        conn_.Execute("INSERT INTO " + tablica_ + " (ID, StavkaID, SerijskiBroj, Kolicina, Opis) VALUES (" +
                      funkcije::KljucLiteral(id) + ", " + prodaja::KljucIliNull(stavkaID_) + ", " +
                      rtl::QuotedStr(s.SerijskiBroj.left(50)) + ", " + QString::number(s.Kolicina) + ", " +
                      prodaja::TekstIliNull(s.Opis.left(100)) + ")");
        return id;
    }
    // Both keys must match; the ID is returned even when no row did.
    conn_.Execute("UPDATE " + tablica_ + " SET SerijskiBroj = " + rtl::QuotedStr(s.SerijskiBroj.left(50)) +
                  ", Kolicina = " + QString::number(s.Kolicina) + ", Opis = " +
                  prodaja::TekstIliNull(s.Opis.left(100)) + " WHERE ID = " + prodaja::KljucIliNull(s.ID) +
                  " AND StavkaID = " + prodaja::KljucIliNull(stavkaID_));
    return s.ID;
}

void SerijskiBrojeviStavke::Obrisi(const QString& id) {
    conn_.Execute("DELETE FROM " + tablica_ + " WHERE ID = " + prodaja::KljucIliNull(id) +
                  " AND StavkaID = " + prodaja::KljucIliNull(stavkaID_));
}

// SUM over no rows is NULL, hence the ISNULL to 0. Quantities are added, not rows: three rows of
// 1, 1 and 5 give 7.
int SerijskiBrojeviStavke::DajBrojUpisanih() const {
    return conn_
        .ExecuteScalar("SELECT ISNULL( SUM(Kolicina), 0) AS uk FROM " + tablica_ +
                       " WHERE StavkaID = " + prodaja::KljucIliNull(stavkaID_))
        .toInt();
}

} // namespace pos::radninalozi
