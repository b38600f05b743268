// The client of Moj-eRačun's REST/JSON API (module MojERacun_api): credentials in the body,
// every action posted.

#include "einvoice/posrednici/KlijentPosrednika.h"
#include "einvoice/posrednici/Posrednici.h"
#include "platform/ado/TADOQuery.h"

#include <QDate>

namespace einvoice::posrednici {

namespace {

OpisKlijenta opisMojERacun() {
    OpisKlijenta o;
    o.naziv = QStringLiteral("Moj_eRacun");
    o.nazivUBazi = QStringLiteral("Moj-eRacun");
    o.oznakaPovezi = QStringLiteral("[Moj-eRačun-api]: ");
    o.oznakaNaredbe = QStringLiteral("[eRačun-api] Dohvat podataka za eRačun: \r\n");
    o.oznakaPoziva = QStringLiteral("[Moj_eRačun] ");
    o.nedostupan = QStringLiteral("MeR server je trenutno nedostupan. ");
    o.oznakaDohvata = QStringLiteral("[MeR-api] Dohvat podataka za eRačun: \r\n");
    o.kodNeuspjeha = QStringLiteral("9");
    o.prefiksPoruke = QStringLiteral("Moj-eRačun: ");
    o.putanje = {
        {akcija::SlanjeDokumenta, QStringLiteral("apis/v2/send")},
        {akcija::DohvatiDokument, QStringLiteral("apis/v2/receive")},
        {akcija::QueryInbox, QStringLiteral("apis/v2/queryDocumentProcessStatusInbox")},
        {akcija::QueryOutbox, QStringLiteral("apis/v2/queryDocumentProcessStatusOutbox")},
        {akcija::QueryDocProcessStatusOutbox, QStringLiteral("apis/v2/queryDocumentProcessStatusOutbox")},
        {akcija::DodatnaProvjeraERacuna, QStringLiteral("apis/v2/queryDocumentProcessStatusOutbox")},
        {akcija::OdbijDokument, QStringLiteral("apis/v2/UpdateDokumentProcessStatus")},
        {akcija::OdobriDokument, QStringLiteral("apis/v2/UpdateDokumentProcessStatus")},
        {akcija::OdbijDokumentEIzvjestavanje, QStringLiteral("api/fiscalization/reject")},
        {akcija::ProvjeraNeuspjelogStatusa, QStringLiteral("apis/as4details/queryexchangeErrorDetails")},
        {akcija::PrijaviPlacanjeEIzvjestavanje,
         QStringLiteral("api/fiscalization/markPaidWithoutElectronicID")},
        {akcija::ProvjeriPlacanjeEIzvjestavanje, QStringLiteral("api/fiscalization/statusOutbox")},
        {akcija::NotifyImport, QStringLiteral("apis/v2/notifyimport/DocumentId")},
        {akcija::DocumentAction, QStringLiteral("apis/v2/documentAction")},
    };
    o.poljaZahtjeva = {"FUsername",
                       "FPassword",
                       "FCompanyId",
                       "FCompanyBu",
                       "FSoftwareId",
                       "FFile",
                       "FFilter",
                       "FElectronicId",
                       "FStatusId",
                       "FFrom",
                       "FTo",
                       "FDocumentNr",
                       "FRejectReason",
                       "FrejectionDate",
                       "FrejectionReasonType",
                       "FrejectionReasonDescription",
                       "FrejectionDescription",
                       "FInternalMark",
                       "FIssueDate",
                       "FsenderIdentifierValue",
                       "FrecipientIdentifierValue",
                       "FpaymentDate",
                       "FpaymentAmount",
                       "FpaymentMethod",
                       "FmessageType",
                       "FdateFrom",
                       "FdateTo",
                       "FfiscalizationRequestId"};
    o.tajnaPolja = {QStringLiteral("Password")};
    return o;
}

class KlijentMojERacun : public KlijentPosrednika {
public:
    KlijentMojERacun() : KlijentPosrednika(opisMojERacun()) {}

protected:
    void kopirajZajednicko(const TERacun_SvaPoljaRequests& z) override {
        postavi("FUsername", z.FUsername);
        postavi("FPassword", z.FPassword);
        postavi("FCompanyId", z.FCompanyId);
        postavi("FCompanyBu", z.FCompanyBu);
        postavi("FSoftwareId", z.FSoftwareId);
        postavi("FFile", z.FFile);
        postavi("FFilter", z.FFilter);
        postavi("FElectronicId", z.FElectronicId);
        postavi("FStatusId", z.FStatusId);
        postavi("FFrom", z.FFrom);
        postavi("FTo", z.FTo);
        postavi("FDocumentNr", z.FDocumentNr);
    }

    void napuniZahtjev(const TeRacunPoljaFilterRec& f) override {
        postavi("FFile", f.FxmlDokument);
        postavi("FFilter", f.FFilter);
        postavi("FElectronicId", f.FElectronicId);
        postavi("FFrom", f.FFrom);
        postavi("FTo", f.FTo);
        const QString a = f.FApiAction;
        if (a == akcija::OdbijDokument) {
            postavi("FStatusId", 1);
            postavi("FRejectReason", f.FRazlogOdbijanja);
            postavi("FrejectionDate", QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
            postavi("FrejectionReasonType", f.FKodOdbijanja);
            postavi("FrejectionReasonDescription", f.FRazlogOdbijanja);
            postavi("FrejectionDescription", f.FRazlogOdbijanja);
        } else if (a == akcija::QueryDocProcessStatusOutbox || a == akcija::ProvjeraNeuspjelogStatusa) {
            postavi("FInternalMark", f.FDocumentNr);
            postavi("FIssueDate", f.FDocumentDate);
        } else if (a == akcija::OdobriDokument) {
            postavi("FStatusId", 0);
        } else if (a == akcija::PrijaviPlacanjeEIzvjestavanje) {
            postavi("FInternalMark", f.FDocumentNr);
            postavi("FIssueDate", f.FDocumentDate);
            postavi("FsenderIdentifierValue", zajednicki_.FCompanyId);
            postavi("FrecipientIdentifierValue", f.FOibKupca);
            postavi("FpaymentDate", f.FDatumPlacanja);
            postavi("FpaymentAmount", f.FIznosPlacanja);
            postavi("FpaymentMethod", f.FNacinPlacanja);
        } else if (a == akcija::ProvjeriPlacanjeEIzvjestavanje) {
            postavi("FmessageType", QStringLiteral("3"));
            if (!f.FPrijavaID.trimmed().isEmpty())
                postavi("FfiscalizationRequestId", f.FPrijavaID);
            else {
                postavi("FdateFrom", f.FFrom);
                postavi("FdateTo", f.FTo);
            }
            postavi("FInternalMark", f.FDocumentNr);
        }
    }

    void pripremiDohvat(const TeRacunInitData& p) override {
        postavi("FElectronicId", p.FElectronicID.trimmed().toInt());
    }

    bool poziviBezRoota() const override { return false; }

    static QString kodOdgovora(const OdgovorPosrednika& o, bool* neisporucen = nullptr) {
        if (neisporucen)
            *neisporucen = false;
        const int status = static_cast<int>(o.i(QStringLiteral("StatusId")));
        return status == 0
                   ? QStringLiteral("9")
                   : MapirajStatusMojERacun(status,
                                            static_cast<int>(o.i(QStringLiteral("DocumentProcessStatusId"))),
                                            neisporucen);
    }

    static QList<StatusPoslanog> statusi(const TOdgovorList& lista) {
        QList<StatusPoslanog> r;
        for (const auto& o : lista) {
            StatusPoslanog s;
            s.electronicId = o.i(QStringLiteral("ElectronicId"));
            s.kod = kodOdgovora(o, &s.neisporucen);
            s.poslano = procitajVrijeme(o.s(QStringLiteral("Sent")), false);
            s.brojDokumenta = o.s(QStringLiteral("DocumentNr"));
            r << s;
        }
        return r;
    }

    static QList<RedakPretinca> retciPretinca(const TOdgovorList& lista) {
        QList<RedakPretinca> r;
        for (const auto& o : lista) {
            RedakPretinca p;
            p.electronicId = o.i(QStringLiteral("ElectronicId"));
            p.nazivDokumenta = o.s(QStringLiteral("DocumentNr"));
            p.kod = kodOdgovora(o);
            p.oibPosiljatelja = o.s(QStringLiteral("SenderBusinessNumber"));
            p.nazivPosiljatelja = o.s(QStringLiteral("SenderBusinessName"));
            p.odbijeno = p.kod == QLatin1String("6");
            const QString sent = o.s(QStringLiteral("Sent")).trimmed();
            p.slanje = procitajVrijeme(sent.isEmpty() ? o.s(QStringLiteral("Delivered")) : sent, true);
            r << p;
        }
        return r;
    }

    static QList<RedakRegistra> retciRegistra(const TOdgovorList& lista, bool ulazni) {
        QList<RedakRegistra> r;
        for (const auto& o : lista) {
            RedakRegistra g;
            g.oibPartnera = o.s(ulazni ? QStringLiteral("SenderBusinessNumber")
                                       : QStringLiteral("RecipientBusinessNumber"));
            g.glnPartnera = g.oibPartnera;
            g.datum = o.s(QStringLiteral("Sent")).left(10);
            g.brojRacuna = o.s(QStringLiteral("DocumentNr"));
            g.electronicId = QString::number(o.i(QStringLiteral("ElectronicId")));
            g.odbijeno = kodOdgovora(o) == QLatin1String("6");
            r << g;
        }
        return r;
    }

    QString obradiListu(const TOdgovorList& lista, const QString& a, const QByteArray& tijelo) override {
        QString t;
        if (!lista.isEmpty()) {
            if (a == akcija::OdbijDokument) {
                t += kCRLF + OznaciOdbijene(lista, QStringLiteral("ElectronicId"));
                t += QStringLiteral("\r\n\r\n") +
                     PozoviAkciju(tijeloZahtjeva(), akcija::OdbijDokumentEIzvjestavanje, "POST");
            } else if (a == akcija::OdobriDokument) {
                t += kCRLF + OznaciLikvidirane(lista, QStringLiteral("ElectronicId"));
            } else if (a == akcija::OdbijDokumentEIzvjestavanje) {
                t += kCRLF + QStringLiteral("Odbijeni eRačun je prijavljen u eIzvještavanje");
            } else if (a == akcija::SlanjeDokumenta) {
                t += kCRLF + SpremiStatusPoslanih(statusi(lista), NacinTrazenja::ID, true);
            } else if (a == akcija::QueryOutbox) {
                t += kCRLF + NapuniPrivremenaZaglavlja(retciPretinca(lista));
                t += kCRLF + SpremiStatusPoslanih(statusi(lista), NacinTrazenja::ElectronicID, false);
                t += kCRLF + AzurirajIzlazneERacune(retciRegistra(lista, false));
            } else if (a == akcija::QueryInbox || a == akcija::DodatnaProvjeraERacuna) {
                t += kCRLF + NapuniPrivremenaZaglavlja(retciPretinca(lista));
                t += kCRLF + AzurirajUlazneERacune(retciRegistra(lista, true));
            } else if (a == akcija::QueryDocProcessStatusOutbox) {
                for (const auto& o : lista) {
                    t += kCRLF +
                         DohvatiOpisStatusaERacuna(QString::number(o.i(QStringLiteral("StatusId"))),
                                                   opis_.naziv, QStringLiteral("Naziv")) +
                         QStringLiteral(" ") +
                         SpremiStatusPoslanih(statusi(lista), NacinTrazenja::ElectronicID, false) + kCRLF +
                         QString(54, QLatin1Char('-')) + QStringLiteral("\r\n\r\n") +
                         DohvatiOpisStatusaERacuna(
                             QString::number(o.i(QStringLiteral("AdditionalDokumentStatusId"))), opis_.naziv,
                             QStringLiteral("DodatniStatusDokumenta"));
                }
                if (!zaglavljeID_.trimmed().isEmpty() && neuspjelaIsporuka())
                    t += QStringLiteral("\r\n\r\n") +
                         PozoviAkciju(tijeloZahtjeva(), akcija::ProvjeraNeuspjelogStatusa, "POST");
            }
            for (const auto& o : lista) {
                const QString value = o.s(QStringLiteral("Value"));
                if (!value.trimmed().isEmpty())
                    t += kCRLF + value;
                for (const QString& poruka : o.lista(QStringLiteral("Messages"))) {
                    if (poruka.isEmpty())
                        continue;
                    t += kCRLF + opis_.prefiksPoruke + poruka;
                    upisiEidIzPoruke(poruka);
                }
            }
        }
        if (a == akcija::PrijaviPlacanjeEIzvjestavanje) {
            const auto j = nlohmann::ordered_json::parse(tijelo.constData(),
                                                         tijelo.constData() + tijelo.size(), nullptr, false);
            if (j.is_object() && j.contains("fiscalizationRequestId")) {
                const OdgovorPosrednika o(j);
                ZapisiPrijavuNaplate(o.s(QStringLiteral("fiscalizationRequestId")), true, kPoslanoIPu);
            }
        }
        if (a == akcija::ProvjeriPlacanjeEIzvjestavanje &&
            !tekstPolja("FfiscalizationRequestId").trimmed().isEmpty()) {
            const auto j = nlohmann::ordered_json::parse(tijelo.constData(),
                                                         tijelo.constData() + tijelo.size(), nullptr, false);
            if (j.is_array() && !j.empty() && j[0].is_object() && j[0].contains("messages") &&
                j[0]["messages"].is_object()) {
                const OdgovorPosrednika poruke(j[0]["messages"]);
                const qint64 status = poruke.i(QStringLiteral("Status"));
                if (status == 0)
                    ZapisiPrijavuNaplate(QVariant(), false, kUpisanoUPU);
                else if (status == 1)
                    t += kCRLF + NeuspjelaPrijavaNaplate(tekstPolja("FInternalMark"),
                                                         poruke.s(QStringLiteral("errorCodeDescription")));
            }
        }
        if (a == akcija::ProvjeraNeuspjelogStatusa) {
            try {
                const auto j =
                    nlohmann::ordered_json::parse(tijelo.constData(), tijelo.constData() + tijelo.size());
                if (j.is_object() && j.contains("items") && j["items"].is_array() && !j["items"].empty()) {
                    t += kCRLF + QString(54, QLatin1Char('-')) + kCRLF +
                         QStringLiteral("Razlozi neuspješnog izdavanja eRačuna:");
                    for (const auto& e : j["items"])
                        t += kCRLF + OdgovorPosrednika(e).s(QStringLiteral("shortErrorDetail"));
                }
            } catch (const std::exception& e) {
                t += kCRLF + QStringLiteral("Pogreška prilikom obrade odgovora. EJSONException: ") +
                     QString::fromUtf8(e.what());
            }
        }
        return t;
    }

private:
    // The remembered document is in the failed-delivery status.
    bool neuspjelaIsporuka() {
        const QString neuspjeh =
            DohvatiOpisStatusaERacuna(QStringLiteral("9"), opis_.naziv, QStringLiteral("ID"));
        if (neuspjeh.isEmpty())
            return false;
        return !upit(QStringLiteral(
                         "SELECT ID FROM FakturiranjeZaglavlja WHERE ID = :id AND eStatusiID = :status"),
                     {{QStringLiteral("id"), zaglavljeID_}, {QStringLiteral("status"), neuspjeh}})
                    ->IsEmpty();
    }

    // "... EID=12345.. ..." names the electronic ID of the remembered document.
    void upisiEidIzPoruke(const QString& poruka) {
        const int p = poruka.indexOf(QLatin1String("EID="));
        if (p < 0 || zaglavljeID_.trimmed().isEmpty())
            return;
        const int pocetak = p + 4;
        const int kraj = poruka.indexOf(QLatin1String(".. "), pocetak);
        if (kraj < 0)
            return;
        const QString eid = poruka.mid(pocetak, kraj - pocetak).trimmed();
        if (eid.isEmpty())
            return;
        const Parametri kljuc{{QStringLiteral("id"), zaglavljeID_},
                              {QStringLiteral("ro"), radnaOrganizacijaPosrednika()}};
        if (upit(QStringLiteral(
                     "SELECT ID FROM FakturiranjeZaglavlja WHERE ID = :id AND RadnaOrganizacijaID = :ro"),
                 kljuc)
                ->RecordCount() != 1)
            return;
        bool ok = false;
        const int broj = eid.toInt(&ok);
        Parametri p2 = kljuc;
        p2.append({QStringLiteral("eid"), QString::number(ok ? broj : 0)});
        izvrsiSql(QStringLiteral("UPDATE FakturiranjeZaglavlja SET ElectronicID = :eid WHERE ID = :id AND "
                                 "RadnaOrganizacijaID = :ro"),
                  p2);
    }
};

} // namespace

std::unique_ptr<KlijentPosrednika> NapraviKlijentMojERacun() {
    return std::make_unique<KlijentMojERacun>();
}

} // namespace einvoice::posrednici
