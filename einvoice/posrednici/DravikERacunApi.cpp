// The client of the Dravik e-invoice service (module Dravik_eRacun_api): credentials in the
// body, every action posted, two identifiers per document ("id" and "dravik_id"), and the
// register data of approval, note and cost centre.

#include "einvoice/posrednici/KlijentStranaka.h"
#include "einvoice/posrednici/ObradaERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "shell/PostavkeIni.h"

#include <QUrl>

namespace einvoice::posrednici {

namespace {

OpisKlijenta opisDravik() {
    OpisKlijenta o;
    o.naziv = QStringLiteral("Dravik");
    o.nazivUBazi = QStringLiteral("Dravik");
    o.oznakaPovezi = QStringLiteral("[DravikERacun-api]: ");
    o.oznakaNaredbe = QStringLiteral("[DravikERacun-api] Dohvat podataka za eRačun: \r\n");
    o.oznakaPoziva = QStringLiteral("[Dravik_api] ");
    o.nedostupan = QStringLiteral("Dravik eRačuni server je trenutno nedostupan. ");
    o.nedostupanDohvata = QStringLiteral("DravikERacun-api server je trenutno nedostupan. ");
    o.kodNeuspjeha = QStringLiteral("0");
    o.prefiksPoruke = QStringLiteral("Dravik: ");
    o.putanje = {
        {akcija::SlanjeDokumenta, QStringLiteral("api/send")},
        {akcija::DohvatiDokument, QStringLiteral("api/get")},
        {akcija::QueryInbox, QStringLiteral("api/incoming")},
        {akcija::QueryOutbox, QStringLiteral("api/outgoing")},
        {akcija::QueryDocProcessStatusOutbox, QStringLiteral("api/status")},
        {akcija::DodatnaProvjeraERacuna, QStringLiteral("api/outgoing")},
        {akcija::Prilozi, QStringLiteral("api/attachments")},
        {akcija::Update, QStringLiteral("api/update")},
        {akcija::Likvidiraj, QStringLiteral("api/likvidiraj")},
    };
    o.poljaZahtjeva = {"Fusername",     "Fpassword",           "Fauthorization", "Fcompanyid",
                       "Fcompanybu",    "Fsoftwareid",         "Fdocument",      "Ffilter",
                       "Felectronicid", "Fdravikelectronicid", "Fstatusid",      "Ffrom",
                       "Fto",           "Fdocumentnr",         "Fstatus"};
    o.tajnaPolja = {QStringLiteral("password"), QStringLiteral("authorization")};
    return o;
}

// The document as the service takes it: trimmed, each line break as the two characters "\n",
// each tab as a blank.
QString dokumentZaSlanje(const QString& xml) {
    QString t = xml.trimmed();
    for (const QString& prijelom : {QStringLiteral("\r\n"), QStringLiteral("\n\r"), QStringLiteral("\n"),
                                    QStringLiteral("\r"), QString(QChar(0x2028)), QString(QChar(0x2029))})
        t.replace(prijelom, QStringLiteral("\\n"));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

class KlijentDravik : public KlijentStranaka {
public:
    KlijentDravik() : KlijentStranaka(opisDravik()) {}

    // The ledger state of e-invoices, to the fixed root (display and raw answer off).
    QString PrijaviStanjeKnjiga(const QList<PlaceniERacunPosrednika>& racuni, const QString& baza) {
        const QString greska = Povezi(VjerodajniceSubjekta(), postavkePosrednika().dravikFiksniRoot, false);
        if (!greska.isEmpty())
            return greska;
        const TERacun_SvaPoljaRequests z = VjerodajniceSubjekta();
        nlohmann::ordered_json tijelo{{"username", z.FUsername.toStdString()},
                                      {"password", z.FPassword.toStdString()},
                                      {"companyid", z.FCompanyId.toStdString()},
                                      {"baza", baza.toStdString()},
                                      {"eRacuni", nlohmann::ordered_json::array()}};
        for (const PlaceniERacunPosrednika& r : racuni)
            tijelo["eRacuni"].push_back({{"id", r.eRacunDravikElectronicId.toStdString()},
                                         {"broj_racuna", r.BrojRacuna.toStdString()},
                                         {"otvoreni_iznos", r.Otvoren},
                                         {"knjizeno", r.Knjizen}});
        zadnjiKod_ = 0;
        const QString tekst = PozoviAkciju(QByteArray::fromStdString(tijelo.dump()), akcija::Update, "POST");
        // The upload of payments tells a failed call by the service's tag.
        if (zadnjiKod_ >= 400 && !tekst.startsWith(opis_.oznakaPoziva))
            return opis_.oznakaPoziva + tekst;
        return tekst;
    }

    // An approval or rejection request of the incoming register, to the fixed root: the
    // answer body, or the failure text.
    QString Likvidiraj(const QByteArray& tijelo) {
        const QString greska = Povezi(VjerodajniceSubjekta(), postavkePosrednika().dravikFiksniRoot, false);
        if (!greska.isEmpty())
            return greska;
        try {
            const netio::HttpResponse r = http_->Request("POST", DajURLAkcije(akcija::Likvidiraj), tijelo);
            if (r.status < 200 || r.status > 307)
                return opis_.oznakaPoziva + QString::number(r.status) + QStringLiteral(" greška: ") +
                       QString::fromUtf8(r.body).trimmed();
            return QString::fromUtf8(r.body);
        } catch (const std::exception& e) {
            return opis_.oznakaPoziva +
                   QStringLiteral(" (0) - Došlo je do greške prilikom slanja zahtjeva: \r\n") +
                   QString::fromUtf8(e.what());
        }
    }

protected:
    void kopirajZajednicko(const TERacun_SvaPoljaRequests& z) override {
        postavi("Fusername", z.FUsername);
        postavi("Fpassword", z.FPassword);
        postavi("Fauthorization", z.FAuthorization);
        postavi("Fcompanyid", z.FCompanyId);
        postavi("Fcompanybu", z.FCompanyBu);
        postavi("Fsoftwareid", z.FSoftwareId);
        postavi("Fdocument", z.FFile);
        postavi("Ffilter", z.FFilter);
        postavi("Felectronicid", z.FElectronicId);
        postavi("Fdravikelectronicid", z.FDravikElectronicId);
        postavi("Fstatusid", z.FStatusId);
        postavi("Ffrom", z.FFrom);
        postavi("Fto", z.FTo);
        postavi("Fdocumentnr", z.FDocumentNr);
    }

    void napuniZahtjev(const TeRacunPoljaFilterRec& f) override {
        postavi("Ffilter", f.FFilter);
        postavi("Felectronicid", f.FElectronicId);
        postavi("Fdravikelectronicid", f.FDravikElectronicId);
        postavi("Ffrom", f.FFrom);
        postavi("Fto", f.FTo);
        postavi("Fdocument", dokumentZaSlanje(f.FxmlDokument));
        if (!f.FDocumentNr.trimmed().isEmpty())
            postavi("Fdocumentnr", f.FDocumentNr);
    }

    void pripremiDohvat(const TeRacunInitData& p) override {
        postavi("Felectronicid", p.FElectronicID.trimmed());
        postavi("Fdravikelectronicid", p.FDravikElectronicID.trimmed());
    }

    // The service also tells approval, note and cost centre; its row is found by its own ID.
    void pripremiUvoz(recObradaERacunDatoteke& o, const TeRacunInitData& p,
                      const QString& tablica) const override {
        const auto q = upit(QStringLiteral("SELECT ID FROM %1 WHERE eRacunDravikElectronicId = :d AND "
                                           "RadnaOrganizacijaID = :ro LIMIT 1")
                                .arg(tablica),
                            {{QStringLiteral("d"), p.FDravikElectronicID.trimmed()},
                             {QStringLiteral("ro"), radnaOrganizacijaPosrednika()}});
        const QString id = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("ID")).AsString();
        if (tablica == QLatin1String("FinancijskoUlazniERacuni"))
            o.FFinancijskoUlazniERacuniID = id;
        else
            o.FFinancijskoIzlazniERacuniID = id;
        o.FeRacunPosrednikElectronicId = p.FElectronicID.trimmed();
        o.FeRacunDravikElectronicId = p.FDravikElectronicID.trimmed();
        o.FNapomena = p.FNapomena.trimmed();
        o.FMjestoTroska = p.FMjestoTroska;
        o.FOdbijeno = p.FOdbijeno;
        o.FLikvidirano = p.FLikvidirano;
        o.FDatumLikvidacije = p.FDatumLikvidacije;
    }

    QString adresa(const QString& a) const override {
        QString adr = DajURLAkcije(a);
        const QString id = tekstPolja("Fdravikelectronicid").trimmed();
        if ((a == akcija::DohvatiDokument || a == akcija::QueryDocProcessStatusOutbox ||
             a == akcija::Prilozi) &&
            !id.isEmpty())
            adr += QStringLiteral("/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
        return adr;
    }

    int citanjeMs(const QString& a) const override {
        return a == akcija::QueryInbox || a == akcija::QueryOutbox ? postavkePosrednika().citanjeListeMs
                                                                   : postavkePosrednika().citanjeMs;
    }

    QList<StatusPoslanog> statusi(const TOdgovorList& lista) const {
        QList<StatusPoslanog> r;
        for (const auto& o : lista) {
            StatusPoslanog s;
            s.electronicId = o.i(QStringLiteral("id"));
            s.dravikId = o.s(QStringLiteral("dravik_id"));
            s.kod = QString::number(o.i(QStringLiteral("status")));
            s.poslano = procitajVrijeme(o.s(QStringLiteral("insertedOn")), false);
            s.brojDokumenta = o.s(QStringLiteral("documentId"));
            r << s;
        }
        return r;
    }

    QList<RedakPretinca> retciPretinca(const TOdgovorList& lista) const {
        QList<RedakPretinca> r;
        for (const auto& o : lista) {
            RedakPretinca p;
            p.electronicId = o.i(QStringLiteral("id"));
            p.dravikId = o.s(QStringLiteral("dravik_id"));
            p.saLikvidacijom = true;
            p.likvidirano = o.b(QStringLiteral("likvidirano"));
            p.odbijeno = o.b(QStringLiteral("odbijeno"));
            p.napomena = o.s(QStringLiteral("napomena"));
            p.nazivDokumenta = o.s(QStringLiteral("documentId"));
            p.kod = QString::number(o.i(QStringLiteral("status")));
            p.oibPosiljatelja = o.s(QStringLiteral("supplierPartyVATId"));
            p.nazivPosiljatelja = o.s(QStringLiteral("supplierPartyName"));
            p.mjestoTroska = o.s(QStringLiteral("mjesto_troska"));
            p.slanje = procitajVrijeme(o.s(QStringLiteral("issuedOn")), true);
            p.likvidacija = procitajVrijeme(o.s(QStringLiteral("likvidirano_datum")), true);
            r << p;
        }
        return r;
    }

    QString obradiListu(const TOdgovorList& sve, const QString& a, const QByteArray& tijelo) override {
        QString t;
        if (a == akcija::Update) {
            try {
                const auto j =
                    nlohmann::ordered_json::parse(tijelo.constData(), tijelo.constData() + tijelo.size());
                if (j.is_array())
                    for (const auto& e : j) {
                        const OdgovorPosrednika o(e);
                        t += QStringLiteral("[") + o.s(QStringLiteral("broj_racuna")) + QStringLiteral("] ") +
                             o.s(QStringLiteral("message")) + QStringLiteral("\r\n\r\n");
                    }
            } catch (const std::exception& e) {
                t += kCRLF + QStringLiteral("Pogreška prilikom obrade odgovora. EJSONException: ") +
                     QString::fromUtf8(e.what());
            }
            return t;
        }
        if (a == akcija::Prilozi) {
            const auto j = nlohmann::ordered_json::parse(tijelo.constData(),
                                                         tijelo.constData() + tijelo.size(), nullptr, false);
            return t + kCRLF + OtvoriPrilogeERacuna(j.is_discarded() ? nlohmann::ordered_json::object() : j);
        }
        const TOdgovorList lista = samoNase(sve, a, t);
        if (lista.isEmpty())
            return t;
        if (a == akcija::SlanjeDokumenta) {
            t += kCRLF + SpremiStatusPoslanih(statusi(lista), NacinTrazenja::ID, true);
        } else if (a == akcija::QueryOutbox) {
            t += kCRLF + NapuniPrivremenaZaglavlja(retciPretinca(lista));
            t += kCRLF + SpremiStatusPoslanih(statusi(lista), NacinTrazenja::DravikElectronicID, false);
            t += kCRLF + AzurirajIzlazneERacune(retciRegistra(lista, false, true));
        } else if (a == akcija::QueryInbox || a == akcija::DodatnaProvjeraERacuna) {
            t += kCRLF + NapuniPrivremenaZaglavlja(retciPretinca(lista));
            t += kCRLF + AzurirajUlazneERacune(retciRegistra(lista, true, true));
        } else if (a == akcija::QueryDocProcessStatusOutbox) {
            for (const auto& o : lista)
                if (!o.s(QStringLiteral("documentId")).trimmed().isEmpty())
                    t += kCRLF + QStringLiteral("[") + o.s(QStringLiteral("documentId")) +
                         QStringLiteral("] ") +
                         DohvatiOpisStatusaERacuna(QString::number(o.i(QStringLiteral("status"))),
                                                   opis_.naziv, QStringLiteral("Naziv")) +
                         QStringLiteral(" ") +
                         SpremiStatusPoslanih(statusi({o}), NacinTrazenja::DravikElectronicID, false);
        }
        porukeOdgovora(lista, t);
        return t;
    }
};

} // namespace

namespace {

// The fixed root of the service (from [eRacun] DravikRoot until set); empty when none.
QString fiksniRootDravika() {
    if (postavkePosrednika().dravikFiksniRoot.trimmed().isEmpty())
        postavkePosrednika().dravikFiksniRoot =
            shell::citajPostavku(QStringLiteral("eRacun/DravikRoot")).toString().trimmed();
    return postavkePosrednika().dravikFiksniRoot.trimmed();
}

const QString kBezRootaDravika =
    QStringLiteral("[Dravik_api] Adresa servisa eRačuna nije postavljena (postavka [eRacun] DravikRoot).");

} // namespace

QString LikvidirajERacuneKodPosrednika(const QString& json) {
    if (fiksniRootDravika().isEmpty())
        return kBezRootaDravika;
    try {
        KlijentDravik k;
        return k.Likvidiraj(json.toUtf8());
    } catch (const std::exception& e) {
        return QStringLiteral("[Dravik_api]  (0) - Došlo je do greške prilikom slanja zahtjeva: \r\n") +
               QString::fromUtf8(e.what());
    }
}

QString OznaciPlaceneERacuneKodPosrednika(const QList<PlaceniERacunPosrednika>& racuni, const QString& baza) {
    if (fiksniRootDravika().isEmpty())
        return kBezRootaDravika;
    try {
        KlijentDravik k;
        return k.PrijaviStanjeKnjiga(racuni, baza);
    } catch (const std::exception& e) {
        return QStringLiteral("[Dravik_api]  (0) - Došlo je do greške prilikom slanja zahtjeva: \r\n") +
               QString::fromUtf8(e.what());
    }
}

std::unique_ptr<KlijentPosrednika> NapraviKlijentDravik() {
    return std::make_unique<KlijentDravik>();
}

} // namespace einvoice::posrednici
