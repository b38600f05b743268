/*
 * Reports changed payment states of booked e-invoices to the e-invoice service, and adds helpers
 * for advance totals, column lookup and text cleaning. The upload takes each requested book in
 * turn: a query finds the candidates, the hook in the shared eRacunUsluge object sends them, and
 * the same query is walked again to stamp the register rows. The stamped time is what the next run
 * compares with the ledger item's update time, so a row left without a stamp is offered again.
 */
#include "fiskalmodul/ERacuniPomocne.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Cursor.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <memory>
#include <stdexcept>

namespace fiskalmodul {

// One object for the whole program, made at the first call, so the module that sets the hook and
// the upload that calls it meet in the same place.
ERacunUsluge& eRacunUsluge() {
    static ERacunUsluge u;
    return u;
}

QString OsvjeziPlacanjaERacuna(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                               const QString& vrsta, bool prikaziNapredak) {
    // The words name tables and columns: only the known ones are taken.
    if (!QStringList{"Financijsko", "Neprofitno", "Obrtnici"}.contains(knjiga) ||
        !QStringList{"URA", "IRA", "SVE"}.contains(vrsta))
        throw std::invalid_argument(("Nepoznata knjiga: " + knjiga + " " + vrsta).toStdString());
    // Restores the cursor on every way out, also when a query throws. It is declared before the
    // progress window, so the window is destroyed first and the cursor changes back last.
    struct Cekanje {
        bool aktivno;
        explicit Cekanje(bool a) : aktivno(a) {
            if (aktivno)
                framework::HourglassCursor();
        }
        ~Cekanje() {
            if (aktivno)
                framework::NormalCursor();
        }
    } cekanje(prikaziNapredak);
    std::unique_ptr<framework::TfrmProgressKruzni> napredak;
    if (prikaziNapredak) {
        napredak = std::make_unique<framework::TfrmProgressKruzni>();
        napredak->setWindowTitle(knjiga == QLatin1String("Obrtnici")
                                     ? QStringLiteral("Knjiga primitaka i izdataka")
                                     : QStringLiteral("Bankovni izvodi"));
        napredak->labPoruka->setText(QStringLiteral("Prijava naplata u web aplikaciju..."));
        // One step is done before the loop and one follows per reported book: SVE ends at 3, a
        // single book at 2.
        napredak->Indikator->setPosition(1);
        if (QScreen* ekran = QApplication::primaryScreen())
            napredak->move(ekran->availableGeometry().center() - napredak->rect().center());
    }
    const QString oib =
        JednaVrijednost(veza, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :RO", {{"RO", ro}})
            .toString();
    QString zapis;
    for (const QString dio : {"URA", "IRA"}) {
        if (vrsta != dio && vrsta != QLatin1String("SVE"))
            continue;
        const bool ulazni = dio == QLatin1String("URA");
        const QString registar =
            ulazni ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
        const QString knjizen = "Knjizenje" + dio;
        ado::TADOQuery q;
        q.SetConnection(&veza);
        // The WHERE conditions on S and RO drop register rows without a booking, although the
        // joins are LEFT. Partner and year must match too, because an invoice number alone can
        // repeat. A register row never uploaded counts as uploaded in 1970, so its item qualifies.
        q.SQL.SetText(
            "SELECT R.ID, R.BrojRacuna, coalesce(S." +
            QString(ulazni ? "PotrazniOtvoren" : "DugovniOtvoren") + ", 0) AS Otvoren, coalesce(R." +
            knjizen + ", 0) AS Knjizen, R.eRacunDravikElectronicId, S.ID AS StavkaID, S.ZaglavljeID FROM " +
            registar + " R LEFT JOIN " + knjiga + dio + " B ON B." +
            (ulazni ? "BrojUlaznogRacuna" : "BrojIzlaznogRacuna") + " = R.BrojRacuna LEFT JOIN " + knjiga +
            "Stavke S ON S.ID = B.StavkaID LEFT JOIN " + knjiga +
            "Zaglavlja Z ON Z.ID = S.ZaglavljeID LEFT JOIN RadneOrganizacije RO ON RO.ID ="
            " Z.RadnaOrganizacijaID WHERE S.PoslovniPartnerID = R.PoslovniPartnerID AND RO.PorezniBroj = :OIB"
            " AND year(B.DatumDokumenta) = year(R.Datum) AND coalesce(R.eRacunDravikElectronicId, '') <> ''"
            " AND S.UpdateTime > coalesce(R.UploadTime, timestamp '1970-01-01') ORDER BY R.BrojRacuna");
        q.Parameters.ParamByName("OIB").SetValue(oib);
        q.Open();
        if (!q.IsEmpty()) {
            QVector<PlaceniERacun> racuni;
            for (q.First(); !q.Eof(); q.Next())
                racuni.push_back({q.FieldByName("eRacunDravikElectronicId").AsString(),
                                  q.FieldByName("BrojRacuna").AsString(), q.FieldByName("Otvoren").AsFloat(),
                                  q.FieldByName("Knjizen").AsInteger() == 1});
            const QString odgovor = eRacunUsluge().OznaciPlaceneERacuneKodPosrednika(racuni, dio);
            zapis += "\r\n\r\n" + odgovor;
            // After a failed call nothing is stamped, so the same rows are selected again on the
            // next run.
            if (!odgovor.contains(QLatin1String("[Dravik_api]"))) {
                // The rows the service took: booked, with their item and voucher (kept when
                // already named) and the time of this upload. One transaction.
                Transakcija t(veza);
                // One time for the whole batch, so its rows carry an identical UploadTime.
                const QDateTime sada = QDateTime::currentDateTime();
                for (q.First(); !q.Eof(); q.Next()) {
                    // A row whose invoice number appears in the answer is left unstamped and stays
                    // a candidate.
                    if (odgovor.contains(q.FieldByName("BrojRacuna").AsString()))
                        continue;
                    Izvrsi(veza,
                           "UPDATE " + registar + " SET " + knjizen + " = 1, " + knjiga +
                               "StavkaID = coalesce(" + knjiga + "StavkaID, CAST(:S AS uuid)), " + knjiga +
                               "ZaglavljaID = coalesce(" + knjiga +
                               "ZaglavljaID, CAST(:Z AS uuid)), UploadTime = :Sada WHERE ID = :ID AND"
                               " RadnaOrganizacijaID = :RO",
                           {{"S", q.FieldByName("StavkaID").Value()},
                            {"Z", q.FieldByName("ZaglavljeID").Value()},
                            {"Sada", sada},
                            {"ID", q.FieldByName("ID").Value()},
                            {"RO", ro}});
                }
                // Reached only when the loop has ended without an exception.
                t.Potvrdi();
            }
        }
        if (napredak)
            napredak->Indikator->setPosition(napredak->Indikator->Position() + 1);
    }
    return zapis.trimmed();
}

double DohvatiUkupniPredujam(ado::TADOConnection& veza, const QString& ro, const QString& pp) {
    if (pp.trimmed().isEmpty())
        return 0;
    // The inner coalesce counts a null amount as 0, the outer one turns the null sum of no rows
    // into 0. The date comparison is strict, so an invoice dated exactly at that midnight is left
    // out.
    return JednaVrijednost(
               veza,
               "SELECT CAST(coalesce(sum(coalesce(Z.IznosUkupnoPotrazuje, 0)), 0) AS double precision)"
               " FROM FakturiranjeZaglavlja Z"
               " JOIN FakturiranjeDokumenti D ON D.ID = Z.DokumentFakturiranjaID"
               " WHERE Z.RadnaOrganizacijaID = :RO AND Z.PoslovniPartnerID = :PP"
               " AND D.RacuniZaPredujam = 1 AND Z.Datum > timestamp '2026-01-01'",
               {{"RO", ro}, {"PP", pp}})
        .toDouble();
}

bool PostojiStupac(ado::TADOConnection& veza, const QString& tablica, const QString& stupac) {
    // Names as PostgreSQL keeps them: folded to lower case.
    return JednaVrijednost(veza,
                           "SELECT count(*) > 0 FROM information_schema.columns WHERE table_name = lower(:T)"
                           " AND (:S = '' OR column_name = lower(:S))",
                           {{"T", tablica.trimmed()}, {"S", stupac.trimmed()}})
        .toBool();
}

QString OcistiRTFOznake(const QString& tekst) {
    QString s = tekst;
    // The forms ending in 0 must go before the short ones: removing the short bold word first
    // would turn the bold-off word into a stray 0 in the text.
    for (const char* oznaka : {"\\\\b0", "\\\\ul0", "\\\\ul", "\\\\b"})
        s.remove(QLatin1String(oznaka));
    s.replace(QLatin1String("\\\\\""), QLatin1String("\\\""));
    return s;
}

} // namespace fiskalmodul
