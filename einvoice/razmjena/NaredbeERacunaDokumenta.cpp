#include "einvoice/razmjena/NaredbeERacunaDokumenta.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/ERacunPretinac.h"
#include "einvoice/razmjena/TfrmSlanjeERacuna.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCoreApplication>
#include <QTime>

#include <memory>

namespace einvoice::razmjena {

namespace {

QString isoVrijemeNaredbe(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") +
           t.toString(QStringLiteral("HH:mm:ss"));
}

framework::TfrmInheritZaglavljaStavkeOsnova* formaDokumenta(QWidget& forma) {
    auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->IsEmpty())
        return nullptr;
    return f;
}

// The current header read again from the server; when that fails the list is read anew and
// stands on the same header.
void ponovoProcitajZaglavlje(framework::TfrmInheritZaglavljaStavkeOsnova& f) {
    const QString id = f.qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
    try {
        f.qZaglavlja->RefreshRecord();
    } catch (const std::exception&) {
        f.qZaglavlja->Requery();
        f.qZaglavlja->Locate(QStringLiteral("ID"), id);
    }
}

std::unique_ptr<framework::TfrmProgressKruzni> zauzetoERacun(const QString& tekst) {
    auto z = std::make_unique<framework::TfrmProgressKruzni>();
    z->setWindowTitle(QStringLiteral("eRačun"));
    z->labPoruka->setText(tekst);
    z->show();
    QCoreApplication::processEvents();
    return z;
}

void dodajTekst(QStringList& tekstovi, const QString& t) {
    if (!t.trimmed().isEmpty())
        tekstovi << t.trimmed();
}

void prikaziAkoIma(const QString& tekst) {
    if (!tekst.trimmed().isEmpty())
        framework::ShowMessage(tekst);
}

} // namespace

UskladaDokumenta PodaciUskladeDokumenta(ado::TADOConnection& conn, const QString& zaglavljeID,
                                        const QDateTime& sada) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Broj, pj.FiskalnaOznakaPJ, d.FiskalnaOznakaBlagajne, z.Godina, z.Datum, z.InsertTime "
        "FROM FakturiranjeZaglavlja z "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    q.Open();
    UskladaDokumenta u;
    u.doVremena = sada;
    if (q.IsEmpty())
        return u;
    u.naziv = q.FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral("-") +
              q.FieldByName(QStringLiteral("FiskalnaOznakaPJ")).AsString() + QStringLiteral("-") +
              q.FieldByName(QStringLiteral("FiskalnaOznakaBlagajne")).AsString() + QStringLiteral("/") +
              q.FieldByName(QStringLiteral("Godina")).AsString();
    const QDateTime datum(q.FieldByName(QStringLiteral("Datum")).AsDate(), QTime(0, 0));
    const ado::TField& upisano = q.FieldByName(QStringLiteral("InsertTime"));
    u.od = !upisano.IsNull() && datum > upisano.AsDateTime() ? upisano.AsDateTime() : datum;
    return u;
}

QString ERacunApiDohvati(const QString& akcija, const QDate& od) {
    QStringList tekstovi;
    dodajTekst(tekstovi, posrednici::UcitajPostavkePosrednika());
    if (tekstovi.isEmpty()) {
        posrednici::TeRacunPoljaFilterRec f;
        f.FApiAction = akcija;
        f.FFrom = isoVrijemeNaredbe(QDateTime(od, QTime(0, 0)));
        f.FTo = isoVrijemeNaredbe(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        dodajTekst(tekstovi, posrednici::PosaljiNaredbuPosredniku(f));
    }
    posrednici::OslobodiPostavkePosrednika();
    return tekstovi.join(posrednici::kCRLF);
}

QString ProvjeriDodatniStatusERacuna(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ElectronicID, DravikElectronicID, DatumIzdavanja "
                                 "FROM FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    q.Open();
    const QString electronicID =
        q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ElectronicID")).AsString();
    const QString dravikID =
        q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DravikElectronicID")).AsString();
    if (electronicID.trimmed().isEmpty() && dravikID.trimmed().isEmpty())
        return QStringLiteral("eRačun nije poslan iz Welmo-a. ");
    QStringList tekstovi;
    dodajTekst(tekstovi, posrednici::UcitajPostavkePosrednika());
    if (tekstovi.isEmpty()) {
        posrednici::TeRacunPoljaFilterRec f;
        f.FApiAction = posrednici::akcija::QueryDocProcessStatusOutbox;
        f.FFakturiranjeZaglavljeID = zaglavljeID;
        f.FElectronicId = electronicID.toInt();
        f.FDocumentNr = fiskal::DohvatiOznakuFiskalnogRacuna(conn, zaglavljeID);
        f.FDocumentDate =
            q.FieldByName(QStringLiteral("DatumIzdavanja")).AsDate().toString(QStringLiteral("yyyy-MM-dd"));
        f.FDravikElectronicId = dravikID;
        dodajTekst(tekstovi, posrednici::PosaljiNaredbuPosredniku(f));
    }
    posrednici::OslobodiPostavkePosrednika();
    return tekstovi.join(posrednici::kCRLF);
}

bool ProvjeraIzlaznogPretincaDokumenta(QWidget& forma) {
    auto* f = formaDokumenta(forma);
    if (!f)
        return false;
    QString tekst;
    {
        auto zauzeto = zauzetoERacun(QStringLiteral("eRačun..."));
        const QDate od = forma.property("eRacunPeriodOd").toDate();
        tekst = ERacunApiDohvati(posrednici::akcija::QueryOutbox, od.isValid() ? od : QDate::currentDate());
        zauzeto->labPoruka->setText(QStringLiteral("Osvježavanje podataka"));
        const QString id = f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
        f->qZaglavlja->Requery();
        f->qZaglavlja->Locate(QStringLiteral("ID"), id);
    }
    prikaziAkoIma(tekst);
    return true;
}

bool DodatnaProvjeraStatusaDokumenta(QWidget& forma) {
    auto* f = formaDokumenta(forma);
    if (!f)
        return false;
    const QString id = f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
    QString tekst;
    {
        auto zauzeto = zauzetoERacun(QStringLiteral("Provjera statusa eRačuna..."));
        tekst = ProvjeriDodatniStatusERacuna(*f->qZaglavlja->Connection(), id);
        ponovoProcitajZaglavlje(*f);
    }
    prikaziAkoIma(tekst);
    return true;
}

bool UskladaElectronicIDDokumenta(QWidget& forma) {
    auto* f = formaDokumenta(forma);
    if (!f)
        return false;
    try {
        auto& conn = *f->qZaglavlja->Connection();
        const UskladaDokumenta u = PodaciUskladeDokumenta(
            conn, f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString(), QDateTime::currentDateTime());
        ado::TADOQuery filter;
        filter.SetConnection(&conn);
        filter.SQL.SetText(QStringLiteral("SELECT CAST(:n AS text) AS ERacunNazivDokumenta, "
                                          "CAST(:od AS timestamp) AS FFrom, CAST(:do AS timestamp) AS FTo"));
        filter.Parameters.ParamByName(QStringLiteral("n")).SetValue(u.naziv);
        filter.Parameters.ParamByName(QStringLiteral("od")).SetValue(u.od);
        filter.Parameters.ParamByName(QStringLiteral("do")).SetValue(u.doVremena);
        TfrmERacunPretinac kutija(&forma, &filter, posrednici::akcija::DodatnaProvjeraERacuna);
        framework::dialogSeam().showModal(kutija);
        ponovoProcitajZaglavlje(*f);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Greška] Izlazni pretinac. \r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
    return true;
}

bool OtvoriSlanjeERacunaDokumenta(QWidget& forma) {
    auto* f = formaDokumenta(forma);
    if (!f) {
        framework::ShowMessage(QStringLiteral("Nije označen račun."));
        return false;
    }
    try {
        auto& conn = *f->qZaglavlja->Connection();
        const QString id = f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
        ado::TADOQuery proces;
        proces.SetConnection(&conn);
        proces.SQL.SetText(
            QStringLiteral("SELECT pp.Oznaka FROM FakturiranjeZaglavlja z JOIN FakturiranjePoslovniProcesi "
                           "pp ON pp.ID = z.PoslovniProcesID WHERE z.ID = CAST(:id AS uuid)"));
        proces.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        proces.Open();
        if (!proces.IsEmpty() && proces.Fields(0).AsString().trimmed() == QLatin1String("P12"))
            framework::ShowMessage(QStringLiteral(
                "Odabrani eRačun je pod poslovnim procesom P12 - samoizdavanje.\r\nXML ovoga računa će se "
                "generirati kao ulazni dokument kojem je odabrani poslovni partner izdavatelj, a vi kupac."));
        TfrmSlanjeERacuna d(conn, id, &forma);
        const int rezultat = framework::dialogSeam().showModal(d);
        ponovoProcitajZaglavlje(*f);
        return rezultat == framework::mrOk;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri slanju eRačuna.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace einvoice::razmjena
