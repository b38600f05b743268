#include "reception/ApiRentlThread.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "net/HttpCustom.h"
#include "net/PostavkeApi.h"
#include "platform//ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/NetError.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QUrl>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace reception::rentl {

namespace {

using RentlJson = nlohmann::ordered_json;

QString rentlTekst(const RentlJson& o, const char* clan) {
    if (!o.is_object() || !o.contains(clan))
        return {};
    const RentlJson& v = o[clan];
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null() || v.is_object() || v.is_array())
        return {};
    return QString::fromStdString(v.dump());
}

// The answer as a JSON object; none for anything else.
std::optional<RentlJson> RentlParsirajJSON(const QString& odgovor) {
    const QByteArray t = odgovor.toUtf8();
    RentlJson j = RentlJson::parse(t.constData(), t.constData() + t.size(), nullptr, false);
    if (!j.is_object())
        return std::nullopt;
    return j;
}

// The holder of the array being read: an array member with the answer's paging members, which
// are not read further (one answer is one page).
struct TJsonData {
    RentlJson data = RentlJson::array();
    int perPage = 0;
    int total = 0;
};

// Every object element (with a member) of every array member of the answer's top-level object.
template <class F> void zaSveObjekte(const QString& odgovor, F f) {
    const std::optional<RentlJson> j = RentlParsirajJSON(odgovor);
    if (!j)
        return;
    for (const auto& [ime, v] : j->items()) {
        if (!v.is_array())
            continue;
        TJsonData niz;
        niz.data = v;
        for (const RentlJson& e : niz.data)
            if (e.is_object() && !e.empty())
                f(e);
    }
}

QList<QWidget*> otvoreniUvidi() {
    QList<QWidget*> u;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("frmRecepcijaUvid"))
            u << w;
    return u;
}

} // namespace

QString RentlGreskaIzOdgovora(const QByteArray& tijelo) {
    const std::optional<RentlJson> j = RentlParsirajJSON(QString::fromUtf8(tijelo));
    if (!j)
        return QString::fromUtf8(tijelo);
    const TGreska g{rentlTekst(*j, "ErrorCode"), rentlTekst(*j, "SystemMessage"),
                    rentlTekst(*j, "UserMessage")};
    QStringList dijelovi;
    if (!g.SystemMessage.isEmpty())
        dijelovi << QStringLiteral("Sistemska greška: ") + g.SystemMessage;
    if (!g.UserMessage.isEmpty())
        dijelovi << QStringLiteral("Greška: ") + g.UserMessage;
    return dijelovi.join(kCRLF);
}

TPropertiesList ListaObjekataIzJSON(const QString& odgovor) {
    TPropertiesList l;
    zaSveObjekte(odgovor, [&l](const RentlJson& e) { l.append({rentlTekst(e, "id")}); });
    return l;
}

TUnitsList ListaJedinicaIzJSON(const QString& odgovor) {
    TUnitsList l;
    zaSveObjekte(odgovor, [&l](const RentlJson& e) { l.append({rentlTekst(e, "id")}); });
    return l;
}

TReservationsList ListaRezervacijaIzJSON(const QString& odgovor) {
    TReservationsList l;
    zaSveObjekte(odgovor, [&l](const RentlJson& e) {
        l.append({rentlTekst(e, "id"), rentlTekst(e, "unitsId"), rentlTekst(e, "unitName"),
                  rentlTekst(e, "guestName"), rentlTekst(e, "propertiesId"), rentlTekst(e, "arrivalDate"),
                  rentlTekst(e, "departureDate"), rentlTekst(e, "pricePerNight"), rentlTekst(e, "totalPrice"),
                  rentlTekst(e, "totalCost"), rentlTekst(e, "discountPercentage"),
                  rentlTekst(e, "totalReservationPrice")});
    });
    return l;
}

bool DetaljiRezervacijeIzJSON(const QString& odgovor, TReservationDetailsList& detalji,
                              TReservationDetails_additionalGuestsList& gosti) {
    const std::optional<RentlJson> j = RentlParsirajJSON(odgovor);
    if (!j)
        return false;
    const RentlJson& o = *j;
    TReservationDetails d{rentlTekst(o, "id"),
                          rentlTekst(o, "unitsId"),
                          rentlTekst(o, "propertiesId"),
                          rentlTekst(o, "arrivalDate"),
                          rentlTekst(o, "departureDate"),
                          rentlTekst(o, "pricePerNight"),
                          rentlTekst(o, "totalPrice"),
                          rentlTekst(o, "totalCost"),
                          rentlTekst(o, "origin"),
                          rentlTekst(o, "discountPercentage"),
                          rentlTekst(o, "totalReservationPrice"),
                          {},
                          rentlTekst(o, "bookedAt"),
                          rentlTekst(o, "status")};
    if (o.contains("holder") && o["holder"].is_object()) {
        const RentlJson& h = o["holder"];
        d.holder = {rentlTekst(h, "id"), rentlTekst(h, "name"), rentlTekst(h, "dateOfBirth"),
                    rentlTekst(h, "touristTaxCategoriesId"), rentlTekst(h, "isAdditional")};
    }
    detalji.append(d);
    if (o.contains("additionalGuests") && o["additionalGuests"].is_array())
        for (const RentlJson& g : o["additionalGuests"])
            if (g.is_object())
                gosti.append({rentlTekst(g, "id"), rentlTekst(g, "name"), rentlTekst(g, "dateOfBirth"),
                              rentlTekst(g, "isAdditional")});
    return true;
}

RentlRun::RentlRun(ado::TADOConnection& conn, QString operacija, TURIParamFilter parametri,
                   OkolinaUvoza okolina)
    : conn_(conn), operacija_(std::move(operacija)), parametri_(std::move(parametri)),
      okolina_(std::move(okolina)) {}

QString RentlRun::upit(const char* parametar) const {
    QString u = QStringLiteral("?") + apiKljuc_;
    const QString p = parametri_.URIParams.value(QString::fromLatin1(parametar));
    if (!p.isEmpty())
        u += QStringLiteral("&") + p;
    return u;
}

QString RentlRun::RentlZahtjev(const QString& adresa, const QString& upitniDio, const QByteArray& metoda) {
    QString odgovor;
    net::TCustomIdHTTP http;
    http.ReadTimeout = RentlReadTimeoutMs;
    http.MaxResponseBytes = RentlNajveciOdgovor;
    http.HandleRedirects = true;
    http.ContentType = "application/json";
    http.Accept = "application/json";
    http.AcceptCharset = "utf-8";
    try {
        netio::HttpResponse r;
        if (metoda == "GET")
            r = http.Request("GET", adresa + upitniDio);
        else if (metoda == "POST")
            r = http.Request("POST", adresa, upitniDio.toUtf8());
        else
            r = http.Request(metoda, adresa);
        if (r.status < 200 || r.status >= 300) {
            if (r.status == 400)
                odgovor = RentlGreskaIzOdgovora(r.body);
            else
                odgovor = QStringLiteral("Došlo je do greške prilikom slanja zahtjeva (") +
                          QString::number(r.status) + "): " + kCRLF + QString::fromUtf8(r.body);
        } else {
            odgovor = QString::fromUtf8(r.body);
        }
    } catch (const netio::ENetError& e) {
        odgovor = QStringLiteral("Došlo je do greške prilikom slanja zahtjeva: \r\n") + e.message();
    }
    odgovori += kCRLF + odgovor;
    return odgovor;
}

QString RentlRun::DohvatiMojePodatke() {
    return RentlZahtjev(urls_.RootUrl + QStringLiteral("/users/me"), QStringLiteral("?") + apiKljuc_, "GET");
}

QString RentlRun::DohvatiObjekte() {
    return RentlZahtjev(urls_.RootUrl + QStringLiteral("/properties"), upit("AllProperties"), "GET");
}

QString RentlRun::DohvatiJedinice(const QString& objekt) {
    return RentlZahtjev(urls_.RootUrl + QStringLiteral("/properties/") + objekt + QStringLiteral("/units"),
                        upit("ListAllUnits"), "GET");
}

QString RentlRun::DohvatiRezervacije() {
    return RentlZahtjev(urls_.RootUrl + QStringLiteral("/reservations"), upit("AllReservations"), "GET");
}

QString RentlRun::DohvatiDetaljeRezervacije(const QString& rezervacija) {
    return RentlZahtjev(urls_.RootUrl + QStringLiteral("/reservations/") + rezervacija +
                            QStringLiteral("/details"),
                        QStringLiteral("?") + apiKljuc_, "GET");
}

QString RentlApiKljuc(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ID, WebApiKey FROM PostavkeAPI WHERE Naziv = 'rentl' LIMIT 1"));
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        // The stored credentials are read only by the users the administrator lets use them.
        if (e.sqlState() == QLatin1String("42501"))
            throw std::runtime_error(PorukaBezPravaNaPristupnePodatke().toStdString());
        throw;
    }
    return q.Eof() ? QString() : net::OtkrijTajnuApi(q.FieldByName("WebApiKey").AsString()).trimmed();
}

QString PorukaBezPravaNaPristupnePodatke() {
    return QStringLiteral("Nemate pravo čitanja pristupnih podataka vanjskih servisa (postavke API "
                          "servera). Pravo dodjeljuje administrator programa.");
}

bool RentlRun::Izvrsi() {
    xmlOdgovor.clear();
    odgovori.clear();
    const QString kljuc = RentlApiKljuc(conn_);
    if (kljuc.isEmpty()) {
        xmlOdgovor = QStringLiteral("Nedostaje api-key! Provjerite postavke API servera.");
        return false;
    }
    apiKljuc_ = QStringLiteral("apikey=") + QString::fromLatin1(QUrl::toPercentEncoding(kljuc));
    const QString root =
        conn_
            .ExecuteScalar(QStringLiteral("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'rentl' LIMIT 1"))
            .toString()
            .trimmed();
    if (root.isEmpty()) {
        xmlOdgovor = QStringLiteral("Nedostaje Api-URL! Provjerite postavke API servera.");
        return false;
    }
    urls_.RootUrl = root;
    if (operacija_ == QLatin1String("getMyData")) {
        xmlOdgovor += DohvatiMojePodatke();
    } else if (operacija_ == QLatin1String("getJSONListAllUnits")) {
        for (const TProperties& p : ListaObjekataIzJSON(DohvatiObjekte()))
            DohvatiJedinice(p.id);
    } else if (operacija_ == QLatin1String("getJSONAllReservations")) {
        DohvatiRezervacije();
    } else if (operacija_ == QLatin1String("getListAllReservations")) {
        rezervacije = ListaRezervacijaIzJSON(DohvatiRezervacije());
        if (!rezervacije.isEmpty() && NapuniRadnuTablicu)
            NapuniRadnuTablicu(rezervacije);
    } else if (operacija_ == QLatin1String("getReservationDetails")) {
        const QString id = parametri_.URIParams.value(QStringLiteral("getReservationDetailsId")).trimmed();
        if (id.isEmpty()) {
            xmlOdgovor = QStringLiteral("Nedostaje ID rezervacije.");
        } else {
            TReservationDetailsList detalji;
            TReservationDetails_additionalGuestsList gosti;
            if (DetaljiRezervacijeIzJSON(
                    DohvatiDetaljeRezervacije(QString::fromLatin1(QUrl::toPercentEncoding(id))), detalji,
                    gosti))
                xmlOdgovor += detalji.UveziRezervacije(conn_, gosti, okolina_);
            else
                xmlOdgovor += odgovori.mid(kCRLF.size());
        }
    } else if (operacija_ == QLatin1String("getTEST")) {
        for (const TProperties& p : ListaObjekataIzJSON(DohvatiObjekte()))
            for (const TUnits& u : ListaJedinicaIzJSON(DohvatiJedinice(p.id))) {
                parametri_.URIParams[QStringLiteral("AllReservations")] = QStringLiteral("unitsId=") + u.id;
                DohvatiRezervacije();
            }
    }
    return true;
}

TApiRentlThread::TApiRentlThread(ado::ConnectionParams prijava, QString operacija, TURIParamFilter parametri,
                                 OkolinaUvoza okolina)
    : prijava_(std::move(prijava)), operacija_(std::move(operacija)), parametri_(std::move(parametri)),
      okolina_(std::move(okolina)) {
    connect(this, &QThread::finished, this, [this] { ThreadTerminated(); });
}

void TApiRentlThread::run() {
    try {
        ado::TADOConnection conn;
        conn.Open(prijava_);
        RentlRun r(conn, operacija_, parametri_, okolina_);
        if (NapuniRadnuTablicu) {
            // The working table and the grid belong to the main thread: the listing is handed
            // over and this thread waits until it is written.
            r.NapuniRadnuTablicu = [this](const TReservationsList& l) {
                QMetaObject::invokeMethod(
                    qApp, [this, l] { framework::Guard([this, &l] { NapuniRadnuTablicu(l); }); },
                    Qt::BlockingQueuedConnection);
            };
        }
        porukaPostavki_ = !r.Izvrsi();
        xmlOdgovor = r.xmlOdgovor;
        odgovori_ = r.odgovori;
    } catch (const std::exception& e) {
        xmlOdgovor += kCRLF + ado::messageOf(e);
        neuspjeh_ = true;
    }
}

void TApiRentlThread::ThreadTerminated() {
    delete progres_.data();
    for (QWidget* w : otvoreniUvidi()) {
        w->setEnabled(true);
        if (auto* uvid = qobject_cast<TfrmRecepcijaUvid*>(w))
            framework::Guard([uvid] { uvid->btnPrikaziClick(); });
    }
    QApplication::restoreOverrideCursor();
    if (neuspjeh_) {
        // A run that failed says so, whatever its operation: no listing, no answer on the clipboard.
        framework::ShowMessage(xmlOdgovor.trimmed());
    } else if (porukaPostavki_ ||
               (operacija_ == QLatin1String("getReservationDetails") && !xmlOdgovor.trimmed().isEmpty())) {
        framework::ShowMessage(xmlOdgovor);
    } else if (operacija_ == QLatin1String("getJSONListAllUnits") ||
               operacija_ == QLatin1String("getJSONAllReservations")) {
        QApplication::clipboard()->setText(odgovori_);
        framework::ShowMessage(QStringLiteral("[JSON_allUnits] Odgovor je u Clipboard-u!"));
    }
    deleteLater();
}

TApiRentlThread* PokreniRentlThread(ado::TADOConnection& conn, const QString& operacija,
                                    const QString& poruka, const QStringList&,
                                    const TURIParamFilter& parametri,
                                    std::function<void(const TReservationsList&)> napuniRadnuTablicu) {
    OkolinaUvoza okolina;
    try {
        okolina.poslovnaJedinicaID = framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    } catch (const std::exception&) {
        okolina.poslovnaJedinicaID.clear();
    }
    try {
        okolina.radnaOrganizacijaID =
            framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    } catch (const std::exception&) {
        okolina.radnaOrganizacijaID.clear();
    }
    auto* t = new TApiRentlThread(conn.Params(), operacija, parametri, okolina);
    t->NapuniRadnuTablicu = std::move(napuniRadnuTablicu);
    for (QWidget* w : otvoreniUvidi())
        w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        t->progres_ = new framework::TfrmProgressKruzni(QApplication::activeWindow());
        t->progres_->setWindowTitle(QStringLiteral("Rentl API"));
        t->progres_->labPoruka->setText(poruka);
        t->progres_->repaint();
        t->start(QThread::NormalPriority);
    } catch (const std::exception&) {
        delete t->progres_.data();
        for (QWidget* w : otvoreniUvidi())
            w->setEnabled(true);
        QApplication::restoreOverrideCursor();
        delete t;
        return nullptr;
    }
    return t;
}

void PricekajRentlRun(TApiRentlThread* t) {
    if (!t)
        return;
    QPointer<TApiRentlThread> p(t);
    QEventLoop petlja;
    QObject::connect(t, &QObject::destroyed, &petlja, &QEventLoop::quit);
    if (p)
        petlja.exec();
}

} // namespace reception::rentl
