/*
 * Independent helpers for other modules, with no state shared between them. Two work through the
 * data layer, one summing advance payments with a query and one writing old values back into a
 * data set's fields; the rest compute from their arguments, and the VAT look-up may also extend
 * the list it is given.
 */
#include "funkcije/SitneFunkcije.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"


namespace funkcije {

qint64 MilisekundeOdUnixEpohe(const QDateTime& datumVrijeme) {
    // Both ends as UTC wall-clock values, so that the local time is taken as it reads.
    const QDateTime kao = QDateTime(datumVrijeme.date(), datumVrijeme.time(), Qt::UTC);
    // 2.1.1970 00:00 gives 86400000 in every time zone, and so does 31.12.1969 00:00 because the
    // sign is dropped.
    const QDateTime epoha(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    return qAbs(epoha.msecsTo(kao));
}

double DohvatiIznosPredujmova(ado::TADOConnection& conn, const QString& dokumentID) {
    // The reference row leads from the base document (TemeljniDokumentID) to the linked invoice
    // (RacunID), and the document type then keeps only advance invoices. Without coalesce a sum
    // over no rows would be null.
    const QString sql = "SELECT coalesce(sum(s.IzlazniIznos), 0) FROM FakturiranjeZaglavljaReference r"
                        " JOIN FakturiranjeZaglavlja z ON z.ID = r.RacunID"
                        " JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
                        " JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID"
                        " WHERE r.TemeljniDokumentID = " +
                        GuidLiteral(dokumentID) + " AND d.RacuniZaPredujam = 1";
    return conn.ExecuteScalar(sql).toDouble();
}

void VratiStareVrijednostiPolja(ado::TDataSet& dataSet, bool vrati) {
    if (!vrati)
        return;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        ado::TField& polje = dataSet.Fields(i);
        const QVariant staro = polje.OldValue();
        // Fields that already hold their old value are not written at all.
        if (staro != polje.Value())
            polje.SetValue(staro);
    }
}

QVariant TekstUVarijantu(const QString& tekst) {
    const QString t = tekst.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Rates are compared as exact doubles, so callers must pass the same value for the same rate.
int IndeksStopePDV(recPDVSF1& lista, double stopa) {
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].Stopa == stopa)
            return static_cast<int>(i);
    // The search for the place runs from the end and relies on the list being ascending already:
    // 13 put into 5, 25 stops at index 1. Inserting shifts the higher rates, so indexes obtained
    // earlier may then point at another rate.
    size_t mjesto = lista.size();
    while (mjesto > 0 && lista[mjesto - 1].Stopa > stopa)
        --mjesto;
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(mjesto), recPDVF1{stopa, 0, 0});
    return static_cast<int>(mjesto);
}

} // namespace funkcije
