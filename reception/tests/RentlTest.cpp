// The Rentl client and its reservation import worked from the reception overview as the
// receptionist works them, against a fake of the channel manager on loopback (HTTPS with the test
// authority): the dialog's listing of a period, the chosen reservations imported into the planner's
// rows with their guests, a second import that changes nothing, a changed and a cancelled booking, a
// booking that meets a local reservation (reported, the local one kept), and the settings' and the
// service's failures.
#include "reception/tests/Recepcija.h"

#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "net/PostavkeApi.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/ApiRentlThread.h"
#include "reception/Planer.h"
#include "reception/Prijave.h"
#include "reception/Racuni.h"
#include "reception/RecepcijaRentlPostavke.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmFakturiranjeCjenik.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <unistd.h>

using namespace reception;
using testsupport::FakeHttpsServer;
using Json = nlohmann::json;

namespace {

const QString kKljucRentla = QStringLiteral("rentl-kljuc 5&5");

qint64 unix(const QDate& d, int sat = 0) {
    return QDateTime(d, QTime(sat, 0), Qt::UTC).toSecsSinceEpoch();
}

// The channel manager: one property with two units, the reservations of a period, the details of
// each; every request must carry the key as "apikey".
class LazniRentl {
public:
    LazniRentl() {
        const auto kljuc = [](const FakeHttpsServer::Request& r) {
            return r.param("apikey") == kKljucRentla;
        };
        const auto odbij = [] {
            return FakeHttpsServer::Reply::json(
                R"({"ErrorCode":401,"SystemMessage":"","UserMessage":"Neispravan API ključ."})", 400);
        };
        s.on("GET", "/v1/users/me", [=](const auto& r) {
            return kljuc(r) ? FakeHttpsServer::Reply::json(R"({"id":5,"email":"recepcija@jadran.test"})")
                            : odbij();
        });
        s.on("GET", "/v1/properties", [=](const auto& r) {
            return kljuc(r)
                       ? FakeHttpsServer::Reply::json(R"({"data":[{"id":77},7,"x"],"perPage":20,"total":1})")
                       : odbij();
        });
        s.on("GET", "/v1/properties/77/units", [=](const auto& r) {
            return kljuc(r) ? FakeHttpsServer::Reply::json(R"({"data":[{"id":501},{"id":502}],"total":2})")
                            : odbij();
        });
        s.on("GET", "/v1/reservations", [=, this](const auto& r) {
            if (!kljuc(r))
                return odbij();
            QMutexLocker z(&m);
            Json data = Json::array();
            const QDate od = QDate::fromString(r.param("dateFrom"), Qt::ISODate);
            const QDate do_ = QDate::fromString(r.param("dateTo"), Qt::ISODate);
            for (const Json& d : detalji) {
                const QDate dolazak =
                    QDateTime::fromSecsSinceEpoch(d["arrivalDate"].get<qint64>(), Qt::UTC).date();
                if (dolazak >= od && dolazak <= do_ && r.param("propertiesId") == "77" &&
                    r.param("status") == "1")
                    data.push_back({{"id", d["id"]},
                                    {"unitsId", d["unitsId"]},
                                    {"unitName", d["unitsId"] == 501 ? "Dvokrevetna 501" : "Apartman 502"},
                                    {"guestName", d["holder"]["name"]},
                                    {"arrivalDate", d["arrivalDate"]},
                                    {"departureDate", d["departureDate"]}});
            }
            return FakeHttpsServer::Reply::json(QByteArray::fromStdString(
                Json{{"data", data}, {"perPage", 50}, {"total", data.size()}}.dump()));
        });
        s.on("GET", "/v1/reservations/*", [=, this](const auto& r) {
            if (!kljuc(r))
                return odbij();
            QMutexLocker z(&m);
            for (const Json& d : detalji)
                if ("/v1/reservations/" + QString::number(d["id"].get<int>()) + "/details" == r.path)
                    return FakeHttpsServer::Reply::json(QByteArray::fromStdString(d.dump()));
            return FakeHttpsServer::Reply::json(R"({"SystemMessage":"Not found","UserMessage":""})", 400);
        });
    }
    void dodaj(const Json& d) {
        QMutexLocker z(&m);
        for (Json& postojeca : detalji)
            if (postojeca["id"] == d["id"]) {
                postojeca = d;
                return;
            }
        detalji.push_back(d);
    }
    FakeHttpsServer s;
    QMutex m;
    std::vector<Json> detalji;
};

class Rentl : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        oznaka = QStringLiteral("R%1").arg(++n);
        // A new installation's currencies and rates: the booking's euro and nothing typed.
        pocetniPodaciInstalacije();
        h.napravi(oznaka, QStringLiteral("recepcioner_rentl"));
        testsupport::connOwner().Execute("GRANT welmo_tajne TO " + Hotel::login_);
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
        };
        netio::HttpClient::setDefaultCaFile(servis.s.caFile());
        postavke(servis.s.url() + "/v1", kKljucRentla);
        // The unit is Rentl's property 77 with its accommodation service, the rooms its units 501 and
        // 502, as the receptionist types them into the units' and the partners' registers (the rooms of
        // earlier hotels of this database give the codes up first).
        jedinicaURegistru(QStringLiteral("77"), h.nocenje);
        const QStringList stare =
            tekst("SELECT string_agg(CAST(ID AS text), ',') FROM PoslovniPartneri WHERE PartnerWebOznaka IN "
                  "('501', '502')")
                .split(',', Qt::SkipEmptyParts);
        for (const QString& soba : stare)
            oznakaSobe(soba, QString());
        oznakaSobe(h.soba101, QStringLiteral("501"));
        oznakaSobe(h.soba102, QStringLiteral("502"));
    }
    // The receptionist's connection as the windows' own, for the time of one window.
    auto kaoRecepcioner() {
        framework::ShellHooks& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = h.recepcioner;
        return qScopeGuard([&kuke, prije] { kuke.connMain = prije; });
    }
    // The receptionist's own data of his unit, saved in "Recepcija - Poslovne jedinice": its Rentl
    // property ("Web API oznaka:") and its accommodation service for Rentl.
    void jedinicaURegistru(const QString& web, const QString& usluga) {
        const auto vrati = kaoRecepcioner();
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        masterdata::TfrmPoslovneJedinice f(nullptr, QStringLiteral("Recepcija"), h.ro);
        f.RunCreate();
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
        f.dbnCommand->Button(framework::nbEdit)->click();
        f.qMain->FieldByName(QStringLiteral("WebOznaka"))
            .SetValue(web.isEmpty() ? QVariant() : QVariant(web));
        f.qMain->FieldByName(QStringLiteral("RentlioVrstaUslugeID"))
            .SetValue(usluga.isEmpty() ? QVariant() : QVariant(usluga));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }
    // A room's Rentl unit, typed by the receptionist in the partner register (page "Dodatno",
    // "Rentlio: Web oznaka:"); empty clears it.
    void oznakaSobe(const QString& soba, const QString& oznaka) {
        const auto vrati = kaoRecepcioner();
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Recepcija"), h.ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), soba)) << soba.toStdString();
        f.dbnCommand->Button(framework::nbEdit)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
        f.qMain->FieldByName(QStringLiteral("PartnerWebOznaka"))
            .SetValue(oznaka.isEmpty() ? QVariant() : QVariant(oznaka));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }
    // The administrator's row "rentl" typed into "Program - Postavke API servera" (its address and
    // key); a row without its address, which that window refuses to save, as an older installation
    // left it.
    void postavke(const QString& root, const QString& kljuc) {
        if (root.isEmpty()) {
            ado::TADOConnection& v = testsupport::connOwner();
            v.Execute("UPDATE PostavkeAPI SET ApiRootURL = '', WebApiKey = " +
                      rtl::QuotedStr(net::SakrijTajnuApi(kljuc)) + " WHERE Naziv = 'rentl'");
            return;
        }
        framework::ShellHooks& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = &testsupport::connMain();
        const auto vrati = qScopeGuard([&kuke, prije] { kuke.connMain = prije; });
        testsupport::dajOpcePravo("Postavke");
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        QPointer<net::TfrmPostavkeApi> f =
            framework::CreateForm<net::TfrmPostavkeApi>(nullptr, QStringLiteral("Program"));
        const auto zatvori = qScopeGuard([&f] { delete f.data(); });
        f->show();
        QApplication::processEvents();
        if (f->qMain->Locate(QStringLiteral("Naziv"), QStringLiteral("rentl"))) {
            f->dbnCommand->Button(framework::nbEdit)->click();
        } else {
            f->dbnCommand->Button(framework::nbInsert)->click();
            f->qMain->FieldByName(QStringLiteral("Naziv")).SetAsString(QStringLiteral("rentl"));
        }
        ASSERT_TRUE(ado::InEditModes(f->qMain->State())) << poruke.lastText().toStdString();
        f->qMain->FieldByName(QStringLiteral("ApiRootURL")).SetAsString(root);
        f->edtApiKey->setText(kljuc);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }
    // A booking of the fake, its guests' birthdays as Unix times.
    Json rezervacija(int id, int jedinica, const QDate& dolazak, int nocenja, const Json& nositelj,
                     const Json& gosti = nullptr) {
        Json d = {{"id", id},
                  {"unitsId", jedinica},
                  {"propertiesId", 77},
                  {"arrivalDate", unix(dolazak, 14)},
                  {"departureDate", unix(dolazak.addDays(nocenja), 10)},
                  {"totalCost", 412.345},
                  {"discountPercentage", "5"},
                  {"origin", "booking.com"},
                  {"bookedAt", unix(QDate(2026, 2, 3), 9)},
                  {"holder", nositelj}};
        if (!gosti.is_null())
            d["additionalGuests"] = gosti;
        return d;
    }
    // The overview as the receptionist opens it; "Rentl.io" and the dialog driven by `radnja`.
    void uvezi(const std::function<void(TfrmRecepcijaRentlPostavke&)>& radnja) {
        TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
        u.RunCreate();
        u.show();
        QApplication::processEvents();
        dijalozi.onShownDialog([&](QDialog& d) {
            auto* f = qobject_cast<TfrmRecepcijaRentlPostavke*>(&d);
            ASSERT_NE(f, nullptr);
            radnja(*f);
        });
        u.btnRentl->click();
    }
    static void odaberiSve(TfrmRecepcijaRentlPostavke& f, const QDate& od, const QDate& do_) {
        f.meOdDatuma->SetDate(od);
        f.meDoDatuma->SetDate(do_);
        f.btnPrikazi->click();
        f.btnSelectAll->click();
        f.btnPotvrdi->click();
    }
    // Read as the receptionist, who sees the guests' personal data.
    QString redovi(const QString& rentlID) {
        return h.recepcioner
            ->ExecuteScalar(
                "SELECT string_agg(concat_ws(' | ', KontaktWebOznakaGosta, coalesce(Ime, 'null'), Prezime,"
                " to_char(DatumRodjenja, 'YYYY-MM-DD'), k.Oznaka, PostotakZaCjenuSmjestaja::numeric(5, 0),"
                " Rezervacija, to_char(SmjestajOdDatuma, 'YYYY-MM-DD HH24:MI'),"
                " coalesce(to_char(SmjestajDoDatuma, 'YYYY-MM-DD'), '-'), CijenaUValuti, "
                "PopustPosto::numeric(5, "
                "2),"
                " BrojOsoba, Prijavljen, CAST(p.VrstaUslugeID = " +
                lit(h.nocenje) +
                " AS text)), E'\\n' ORDER BY KnjigaGostijuRedniBroj)"
                " FROM RecepcijaGosti p LEFT JOIN KategorijeBoravisnePristojbe k ON k.ID ="
                " p.KategorijaBoravisnePristojbeID WHERE KontaktWebOznaka = " +
                rtl::QuotedStr(rentlID))
            .toString();
    }

    // The bill of one imported stay in room 101 on `dan`, of the kind the overview's run proposes to
    // a buyer paying by transfer (on a new installation the shipped "Računi").
    ZahtjevRacuna racunBoravka(const QString& boravak, const QDate& dan) {
        ado::TADOConnection& r = *h.recepcioner;
        KupacRacuna kupac;
        kupac.vrstaPlacanja = QStringLiteral("Transakcijski račun");
        ZahtjevRacuna z;
        z.radnaOrganizacijaID = h.ro;
        z.poslovnaJedinicaID = h.jedinica;
        z.dokumentID = VrstaRacunaDijaloga(r, kupac, PrvaVrstaRacuna(r, kupac));
        EXPECT_EQ(z.dokumentID,
                  tekst("SELECT CAST(ID AS text) FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'"));
        z.sobaID = h.soba101;
        z.gostID = boravak;
        z.datum = z.valuta = dan;
        z.korisnik = r.ExecuteScalar("SELECT CAST(session_user AS text)").toString();
        z.smjestaji = {boravak};
        return z;
    }

    LazniRentl servis;
    testsupport::ScriptedDialogs dijalozi;
    Hotel h;
    QString oznaka;
};

} // namespace

TEST_F(Rentl, TheChosenReservationsAreImportedOnceWithTheirGuests) {
    const QDate danas = QDate::currentDate();
    const QDate dolazak = danas.addDays(30);
    servis.dodaj(rezervacija(9001, 501, dolazak, 3,
                             {{"id", 31}, {"name", "Ana Marija Kovač"}, {"isAdditional", "N"}},
                             Json::array({{{"id", 32},
                                           {"name", "Zrinka"},
                                           {"dateOfBirth", unix(danas.addYears(-20).addDays(1))},
                                           {"isAdditional", "Y"}},
                                          {{"id", 33},
                                           {"name", "Đurđa Šarić"},
                                           {"dateOfBirth", unix(danas.addYears(-12))},
                                           {"isAdditional", "N"}},
                                          42})));
    servis.dodaj(rezervacija(9002, 502, dolazak.addDays(1), 2,
                             {{"id", 41}, {"name", "Ivo Jurić"}, {"dateOfBirth", unix(QDate(1980, 6, 1))}}));
    // A booking of a unit that is no room of this hotel.
    servis.dodaj(rezervacija(9003, 599, dolazak, 2, {{"id", 51}, {"name", "Niko Nitko"}}));
    const QString godina = QString::number(danas.year());
    const int prvi =
        tekst("SELECT coalesce(max(KnjigaGostijuRedniBroj), 0) FROM PoslovniPartneriKontakti WHERE "
              "EXTRACT(YEAR FROM KnjigaGostijuDatum) = " +
              godina)
            .toInt();

    uvezi([&](TfrmRecepcijaRentlPostavke& f) {
        EXPECT_EQ(f.windowTitle(), "Rent postavke");
        // Today's listing is empty; the period of the bookings lists the three, from the from-date on.
        EXPECT_EQ(f.qRadna->RecordCount(), 0);
        f.meOdDatuma->SetDate(dolazak);
        f.meDoDatuma->SetDate(dolazak.addDays(5));
        f.btnPrikazi->click();
        ASSERT_EQ(f.qRadna->RecordCount(), 3);
        EXPECT_EQ(f.grdRezervacije->ColumnTitle(1), "Jedinica");
        testsupport::SlikaProzora(f, QStringLiteral("recepcija-rentl-rezervacije.png"), QSize(760, 420));
        // A period without bookings leaves the listing as it was.
        f.meDoDatuma->SetDate(dolazak.addDays(-1));
        const QDate prije = dolazak.addDays(-3);
        f.meOdDatuma->SetDate(prije);
        f.btnPrikazi->click();
        EXPECT_EQ(f.qRadna->RecordCount(), 3);
        f.meOdDatuma->SetDate(dolazak);
        f.meDoDatuma->SetDate(dolazak.addDays(5));
        QStringList gosti;
        for (f.qRadna->First(); !f.qRadna->Eof(); f.qRadna->Next())
            gosti << f.qRadna->FieldByName("guestName").AsString();
        gosti.sort();
        EXPECT_EQ(gosti, (QStringList{"Ana Marija Kovač", "Ivo Jurić", "Niko Nitko"}));
        // A later from-date hides the first day's arrivals without asking Rentl again for them.
        f.meOdDatuma->SetDate(dolazak.addDays(1));
        f.Grid();
        EXPECT_EQ(f.qRadna->RecordCount(), 1);
        f.meOdDatuma->SetDate(dolazak);
        // Nothing selected: the dialog stays.
        f.Grid();
        f.grdRezervacije->clearSelection();
        dijalozi.answer(QMessageBox::Ok, "Odaberite rezervaciju.");
        f.btnPotvrdi->click();
        EXPECT_TRUE(f.isVisible());
        f.btnSelectAll->click();
        f.btnPotvrdi->click();
    });
    // The overview imported each chosen number with its own run.
    EXPECT_EQ(redovi("9001").toStdString(),
              ("31 | Ana | Marija Kovač | 1970-01-01 | 14 | 100 | " + oznaka + "-" + godina + "-9001 | " +
               dolazak.toString("yyyy-MM-dd") + " 14:00 | " + dolazak.addDays(3).toString("yyyy-MM-dd") +
               " | 412.3500 | 5.00 | 3 | 1 | true\n"
               "32 |  | Zrinka | " +
               danas.addYears(-20).addDays(1).toString("yyyy-MM-dd") + " | 14 | 0 | " + oznaka + "-" +
               godina + "-9001 | " + dolazak.toString("yyyy-MM-dd") + " 14:00 | " +
               dolazak.addDays(3).toString("yyyy-MM-dd") +
               " | 412.3500 | 5.00 | 3 | 1 | true\n"
               "33 | Đurđa | Šarić | " +
               danas.addYears(-12).toString("yyyy-MM-dd") + " | 2 | 0 | " + oznaka + "-" + godina +
               "-9001 | " + dolazak.toString("yyyy-MM-dd") + " 14:00 | " +
               dolazak.addDays(3).toString("yyyy-MM-dd") + " | 412.3500 | 5.00 | 3 | 1 | true")
                  .toStdString());
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9002' AND "
                    "PoslovniPartnerID = " +
                    lit(h.soba102)),
              "1");
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9003'"), "0");
    // The guest-book numbers follow the year's last one.
    EXPECT_EQ(tekst("SELECT string_agg(CAST(KnjigaGostijuRedniBroj - " + QString::number(prvi) +
                    " AS text), ',' ORDER BY KnjigaGostijuRedniBroj) FROM PoslovniPartneriKontakti WHERE "
                    "KontaktWebOznaka IN ('9001', '9002')"),
              "1,2,3,4");
    // The planner's board shows the holder's bar on room 101 over the booked nights.
    const PodaciPlanera plan = UcitajPlaner(*h.recepcioner, ProzorOkoDana(dolazak), {}, danas);
    QStringList bars;
    for (const StavkaPlanera& b : plan.stavke)
        if (b.Rezervacija == oznaka + "-" + godina + "-9001")
            bars << b.Soba + " " + b.od.toString("yyyy-MM-dd") + " " + b.do_.toString("yyyy-MM-dd");
    EXPECT_TRUE(bars.contains(h.naziv(h.soba101) + " " + dolazak.toString("yyyy-MM-dd") + " " +
                              dolazak.addDays(3).toString("yyyy-MM-dd")))
        << bars.join(", ").toStdString();
    // The planner's nights are booked: a local reservation of room 101 on those nights is refused.
    PodaciRezervacije lokalna;
    lokalna.PoslovniPartnerID = h.soba101;
    lokalna.PoslovnaJedinicaID = h.jedinica;
    lokalna.Rezervacija = oznaka + "-L1";
    lokalna.ImeIPrezime = QStringLiteral("Lokalni Gost");
    lokalna.SmjestajOdDatuma = dolazak.addDays(1);
    lokalna.SmjestajDoDatuma = dolazak.addDays(2);
    lokalna.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    EXPECT_THROW(SpremiRezervaciju(*h.recepcioner, lokalna), std::runtime_error);

    // The same import again writes nothing.
    const QString prije = redovi("9001");
    uvezi([&](TfrmRecepcijaRentlPostavke& f) { odaberiSve(f, dolazak, dolazak.addDays(5)); });
    EXPECT_EQ(redovi("9001"), prije);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka IN ('9001', '9002')"),
        "4");

    // Changed at Rentl: a day later and a guest more; cancelled: 9002. The import by number applies both.
    servis.dodaj(rezervacija(9001, 501, dolazak.addDays(1), 3, {{"id", 31}, {"name", "Ana Marija Kovač"}},
                             Json::array({{{"id", 32},
                                           {"name", "Zrinka"},
                                           {"dateOfBirth", unix(danas.addYears(-20).addDays(1))},
                                           {"isAdditional", "Y"}},
                                          {{"id", 33},
                                           {"name", "Đurđa Šarić"},
                                           {"dateOfBirth", unix(danas.addYears(-12))},
                                           {"isAdditional", "N"}},
                                          {{"id", 34}, {"name", "Tin Kovač"}, {"isAdditional", "N"}}})));
    Json otkazana = rezervacija(9002, 502, dolazak.addDays(1), 2, {{"id", 41}, {"name", "Ivo Jurić"}});
    otkazana["status"] = 3;
    servis.dodaj(otkazana);
    for (const char* broj : {"9001", "9002"})
        uvezi([&](TfrmRecepcijaRentlPostavke& f) {
            f.pcRentl->setCurrentIndex(1);
            f.edtBrojRezervacije->setText(QString::fromLatin1(broj));
            f.btnPotvrdi->click();
        });
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(KontaktWebOznakaGosta || ' ' || to_char(SmjestajOdDatuma, 'YYYY-MM-DD'), ', '"
            " ORDER BY KontaktWebOznakaGosta) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9001'"),
        QStringList({"31", "32", "33", "34"}).join(" " + dolazak.addDays(1).toString("yyyy-MM-dd") + ", ") +
            " " + dolazak.addDays(1).toString("yyyy-MM-dd"));
    // The four persons of the booking are four on each of its rows, the one added as well.
    EXPECT_EQ(tekst("SELECT string_agg(CAST(BrojOsoba AS text), ',' ORDER BY KontaktWebOznakaGosta) FROM "
                    "PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9001'"),
              "4,4,4,4");
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9002'"), "0");
    bool otkazanoJavljeno = false;
    for (const auto& p : dijalozi.shown())
        otkazanoJavljeno |= p.text.startsWith("Rezervacija 9002 je otkazana u Rentlu");
    EXPECT_TRUE(otkazanoJavljeno);
}

TEST_F(Rentl, ABookingThatMeetsALocalReservationIsReportedAndTheLocalOneKept) {
    const QDate dolazak = QDate::currentDate().addDays(60);
    PodaciRezervacije lokalna;
    lokalna.PoslovniPartnerID = h.soba102;
    lokalna.PoslovnaJedinicaID = h.jedinica;
    lokalna.Rezervacija = oznaka + "-L2";
    lokalna.ImeIPrezime = QStringLiteral("Marin Lokalni");
    lokalna.SmjestajOdDatuma = dolazak.addDays(1);
    lokalna.SmjestajDoDatuma = dolazak.addDays(4);
    lokalna.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    const QString id = SpremiRezervaciju(*h.recepcioner, lokalna);
    servis.dodaj(rezervacija(9100, 502, dolazak, 2, {{"id", 61}, {"name", "Ema Horvat"}},
                             Json::array({{{"id", 62}, {"name", "Ela Horvat"}, {"isAdditional", "N"}}})));
    uvezi([&](TfrmRecepcijaRentlPostavke& f) {
        f.pcRentl->setCurrentIndex(1);
        // No number: the dialog stays.
        dijalozi.answer(QMessageBox::Ok, "Upišite broj rezervacije.");
        f.btnPotvrdi->click();
        EXPECT_TRUE(f.isVisible());
        f.edtBrojRezervacije->setText(" 9100 ");
        f.btnPotvrdi->click();
    });
    EXPECT_EQ(dijalozi.lastText(), "[Uvoz rezervacija] Greška:\r\n" + PorukaZauzeto(h.naziv(h.soba102)));
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9100'"), "0");
    EXPECT_EQ(tekst("SELECT ImeIPrezime || ' ' || to_char(SmjestajOdDatuma, 'YYYY-MM-DD') FROM "
                    "PoslovniPartneriKontakti"
                    " WHERE ID = " +
                    lit(id)),
              "Marin Lokalni " + dolazak.addDays(1).toString("yyyy-MM-dd"));
}

// A new hotel whose entity names no default sales unit: a booking takes the unit that is its property at
// Rentl ("Web API oznaka:") with that unit's service for Rentl, both chosen in the units' window; a
// property no unit is, or a unit without the service, refuses the booking naming where it is set, and
// writes none of its rows (never a stay without a unit or a service that no bill can take).
TEST_F(Rentl, WithoutTheEntitysDefaultUnitABookingTakesTheUnitOfItsProperty) {
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
        return stupac == QLatin1String("ID") ? h.ro : QString();
    };
    const auto jedinica = [&](const QString& web, const QString& usluga) { jedinicaURegistru(web, usluga); };
    const auto uveziBroj = [&](int broj) {
        uvezi([&](TfrmRecepcijaRentlPostavke& f) {
            f.pcRentl->setCurrentIndex(1);
            f.edtBrojRezervacije->setText(QString::number(broj));
            f.btnPotvrdi->click();
        });
    };
    const QDate dolazak = QDate::currentDate().addDays(90);
    const QString broj =
        tekst("SELECT Oznaka FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica)) + "-" +
        QString::number(QDate::currentDate().year()) + "-9200";
    servis.dodaj(rezervacija(9200, 501, dolazak, 2, {{"id", 71}, {"name", "Lea Lovrić"}}));
    uveziBroj(9200);
    EXPECT_EQ(tekst("SELECT concat_ws(' | ', CAST(PoslovnaJedinicaID AS text), CAST(VrstaUslugeID AS text), "
                    "Rezervacija) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9200'"),
              h.jedinica + " | " + h.nocenje + " | " + broj)
        << dijalozi.lastText().toStdString();

    const struct {
        int broj;
        QString web, usluga;
        const char* razlog;
    } odbijene[] = {
        {9201, QString(), h.nocenje, "nije poznata poslovna jedinica Rentl objekta \"77\""},
        {9202, QStringLiteral("77"), QString(), "nema odabranu uslugu smještaja iz Rentla"},
    };
    for (const auto& o : odbijene) {
        jedinica(o.web, o.usluga);
        servis.dodaj(rezervacija(o.broj, 502, dolazak.addDays(5), 2, {{"id", o.broj}, {"name", "Ivo Ivić"}}));
        uveziBroj(o.broj);
        EXPECT_TRUE(dijalozi.lastText().startsWith("[Uvoz rezervacija] Greška:\r\nRezervacija " +
                                                   QString::number(o.broj) + ": "))
            << dijalozi.lastText().toStdString();
        EXPECT_TRUE(dijalozi.lastText().contains(QString::fromUtf8(o.razlog)))
            << dijalozi.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = " +
                        lit(QString::number(o.broj))),
                  "0");
    }
    jedinica(QStringLiteral("77"), h.nocenje);
}

TEST_F(Rentl, TheSettingsAndTheServicesFailuresAreNamed) {
    // Answers read member by member, non-objects passed over.
    EXPECT_EQ(rentl::ListaObjekataIzJSON(R"({"data":[{"id":77},7,"x",{}],"perPage":20})").size(), 1);
    EXPECT_TRUE(rentl::ListaRezervacijaIzJSON("Došlo je do greške prilikom slanja zahtjeva: \r\n").isEmpty());
    struct Greska {
        const char *tijelo, *tekst;
    };
    const Greska greske[] = {
        {R"({"ErrorCode":1,"SystemMessage":"","UserMessage":"Nema prava."})", "Greška: Nema prava."},
        {R"({"SystemMessage":"Db timeout","UserMessage":""})", "Sistemska greška: Db timeout"},
        {R"({"SystemMessage":"A","UserMessage":"B"})", "Sistemska greška: A\r\nGreška: B"},
    };
    for (const Greska& g : greske)
        EXPECT_EQ(rentl::RentlGreskaIzOdgovora(g.tijelo), QString::fromUtf8(g.tekst));

    ado::TADOConnection& r = *h.recepcioner;
    const auto izvrsi = [&](const QString& operacija, const QMap<QString, QString>& p = {}) {
        rentl::TURIParamFilter f;
        f.URIParams = p;
        rentl::RentlRun run(r, operacija, f, {h.jedinica, h.ro});
        run.Izvrsi();
        return run;
    };
    // The units of every property, and the key sent in the query only.
    servis.s.clearReceived();
    const rentl::RentlRun jedinice = izvrsi("getJSONListAllUnits");
    EXPECT_EQ(jedinice.odgovori, "\r\n"
                                 R"({"data":[{"id":77},7,"x"],"perPage":20,"total":1})"
                                 "\r\n"
                                 R"({"data":[{"id":501},{"id":502}],"total":2})");
    for (const auto& z : servis.s.received()) {
        EXPECT_EQ(z.param("apikey"), kKljucRentla);
        EXPECT_TRUE(z.body.isEmpty());
    }
    EXPECT_EQ(izvrsi("getReservationDetails").xmlOdgovor, "Nedostaje ID rezervacije.");
    EXPECT_EQ(izvrsi("getReservationDetails", {{"getReservationDetailsId", "1234"}}).xmlOdgovor,
              "Sistemska greška: Not found");
    postavke(servis.s.url() + "/v1", "kriv");
    EXPECT_EQ(izvrsi("getMyData").xmlOdgovor.toStdString(), "Greška: Neispravan API ključ.");
    postavke("", kKljucRentla);
    EXPECT_EQ(izvrsi("getMyData").xmlOdgovor, "Nedostaje Api-URL! Provjerite postavke API servera.");
    servis.s.clearReceived();
    postavke(servis.s.url() + "/v1", "");
    EXPECT_EQ(izvrsi("getMyData").xmlOdgovor, "Nedostaje api-key! Provjerite postavke API servera.");
    EXPECT_TRUE(servis.s.received().empty());
    // The worker run shows the missing key itself.
    dijalozi.answer(QMessageBox::Ok, "Nedostaje api-key! Provjerite postavke API servera.");
    rentl::PricekajRentlRun(rentl::PokreniRentlThread(r, "getMyData", "Rentl", {}, {}));
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    // A time-out is a transport failure of its own text.
    postavke(servis.s.url() + "/v1", kKljucRentla);
    servis.s.on("GET", "/v1/users/me", [](const auto&) {
        FakeHttpsServer::Reply o = FakeHttpsServer::Reply::json("{}");
        o.delayMs = 2000;
        return o;
    });
    rentl::RentlReadTimeoutMs = 600;
    EXPECT_TRUE(
        izvrsi("getMyData").xmlOdgovor.startsWith("Došlo je do greške prilikom slanja zahtjeva: \r\n"));
    rentl::RentlReadTimeoutMs = 30000;
}

// The process's resident memory in bytes.
qint64 zauzetaMemorija() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// A channel manager that answers with far more than any listing holds (64 MB): the client stops
// reading at its bound and the run says so; what the run keeps is the message, not the answer,
// so the program's memory has not grown by it once the service is gone.
TEST_F(Rentl, AnOversizedAnswerIsRefusedAndNotKept) {
    const qint64 prije = zauzetaMemorija();
    std::optional<rentl::RentlRun> run;
    {
        FakeHttpsServer golem;
        golem.on("GET", "/v1/users/me", [](const auto&) {
            return FakeHttpsServer::Reply::json("\"" + QByteArray(64 * 1024 * 1024, 'a') + "\"");
        });
        postavke(golem.url() + "/v1", kKljucRentla);
        run.emplace(*h.recepcioner, QStringLiteral("getMyData"), rentl::TURIParamFilter{},
                    rentl::OkolinaUvoza{h.jedinica, h.ro});
        run->Izvrsi();
        EXPECT_EQ(golem.received().size(), 1u);
    }
    EXPECT_EQ(run->xmlOdgovor, "Došlo je do greške prilikom slanja zahtjeva: \r\nOdgovor poslužitelja "
                               "127.0.0.1 veći je od dopuštenih 16777216 bajtova.");
    EXPECT_LT(run->odgovori.size(), 1000);
    EXPECT_LT(zauzetaMemorija() - prije, 32 * 1024 * 1024);
}

TEST_F(Rentl, ThePeriodButtonsOnlySetTheDates) {
    TfrmRecepcijaRentlPostavke f(nullptr, *h.recepcioner, QString());
    ASSERT_TRUE(f.Pripremi());
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(f.meOdDatuma->Date().toDate(), danas);
    const QDate prosliMjesec = QDate(danas.year(), danas.month(), 1).addMonths(-1);
    struct Slucaj {
        QPushButton* gumb;
        const char* savjet;
        QDate od, do_;
    };
    const Slucaj slucajevi[] = {
        {f.btnJ, "Jučerašnji datum", danas.addDays(-1), danas.addDays(-1)},
        {f.btnT, "Cijela tekuća godina", QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)},
        {f.btnP, "Prošla godina", QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31)},
        {f.btnM, "Prošli mjesec", prosliMjesec,
         QDate(prosliMjesec.year(), prosliMjesec.month(), prosliMjesec.daysInMonth())},
        {f.btnD, "Današnji datum", danas, danas},
    };
    servis.s.clearReceived();
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.savjet);
        EXPECT_EQ(s.gumb->toolTip(), QString::fromUtf8(s.savjet));
        s.gumb->click();
        EXPECT_EQ(f.meOdDatuma->Date().toDate(), s.od);
        EXPECT_EQ(f.meDoDatuma->Date().toDate(), s.do_);
    }
    EXPECT_TRUE(servis.s.received().empty());
}

TEST_F(Rentl, ARunThatCannotReadTheKeySaysSoAndPutsNothingOnTheClipboard) {
    // A receptionist the administrator has not let use the stored credentials.
    testsupport::connOwner().Execute("REVOKE welmo_tajne FROM " + Hotel::login_);
    const QString odbijeno = QString::fromUtf8(
        "Nemate pravo čitanja pristupnih podataka vanjskih servisa (postavke API servera). Pravo "
        "dodjeljuje administrator programa.");
    QApplication::clipboard()->setText(QStringLiteral("prije"));
    servis.s.clearReceived();
    {
        TfrmRecepcijaRentlPostavke f(nullptr, *h.recepcioner, QString());
        ASSERT_TRUE(f.Pripremi());
        f.btnDohvatiJson->click();
    }
    testsupport::connOwner().Execute("GRANT welmo_tajne TO " + Hotel::login_);
    // The listing on showing and the JSON run both name the refusal; nothing was asked of Rentl.
    QStringList tekstovi;
    for (const auto& p : dijalozi.shown())
        tekstovi << p.text;
    EXPECT_EQ(tekstovi, QStringList({odbijeno, odbijeno}));
    EXPECT_EQ(QApplication::clipboard()->text(), "prije");
    EXPECT_TRUE(servis.s.received().empty());
}

TEST_F(Rentl, AStayDatedAtTheCheckInKeepsItsDatesWhenTheBookingIsImportedAgain) {
    const QDate dolazak = QDate::currentDate().addDays(90);
    servis.dodaj(rezervacija(9300, 501, dolazak, 3, {{"id", 71}, {"name", "Lea Perić"}},
                             Json::array({{{"id", 72}, {"name", "Mia Perić"}, {"isAdditional", "Y"}}})));
    const auto poBroju = [&] {
        uvezi([&](TfrmRecepcijaRentlPostavke& f) {
            f.pcRentl->setCurrentIndex(1);
            f.edtBrojRezervacije->setText(QStringLiteral("9300"));
            f.btnPotvrdi->click();
        });
    };
    poBroju();
    const QString lea =
        tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = "
              "'9300' AND KontaktWebOznakaGosta = '71'");
    ASSERT_FALSE(lea.isEmpty());
    // Lea arrives at 16:40 and leaves a day early; the check-in's routine writes her stay.
    RedPrijave p = *UcitajPrijavu(*h.recepcioner, lea);
    p[QStringLiteral("BoravakOdDatuma")] = QDateTime(dolazak, QTime(16, 40));
    p[QStringLiteral("VrstaOsobnogDokumentaID")] =
        IDPoNazivu(*h.recepcioner, "VrsteOsobnihDokumenata", "Naziv", "Osobna iskaznica (domaća)");
    p[QStringLiteral("Spol")] = QStringLiteral("Ž");
    p[QStringLiteral("Cijena")] = 412.35;
    const QString drzava = isporucenaHrvatska();
    for (const char* s : {"DrzavljanstvoID", "DrzavaRodjenjaID", "DrzavaPrebivalistaID"})
        p[QString::fromLatin1(s)] = drzava;
    p[QStringLiteral("OrganizacijaDolaskaID")] =
        IDPoNazivu(*h.recepcioner, "TuristOrganizacijaDolaska", "Naziv", "Osobno");
    p[QStringLiteral("BrojOsobnogDokumenta")] = QStringLiteral("118000301");
    p[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Rijeka");
    SpremiPrijavu(*h.recepcioner, p);
    db().Execute("UPDATE PoslovniPartneriKontakti SET BoravakDoDatuma = " +
                 rtl::QuotedStr(QDateTime(dolazak.addDays(2), QTime(9, 0)).toString("yyyy-MM-dd HH:mm")) +
                 " WHERE ID = " + lit(lea));
    const auto boravak = [&](const char* gost) {
        return tekst("SELECT to_char(SmjestajOdDatuma, 'YYYY-MM-DD HH24:MI') || ' ' || "
                     "to_char(BoravakOdDatuma, 'YYYY-MM-DD HH24:MI') || ' ' || "
                     "to_char(BoravakDoDatuma, 'YYYY-MM-DD HH24:MI') FROM PoslovniPartneriKontakti"
                     " WHERE KontaktWebOznaka = '9300' AND KontaktWebOznakaGosta = '" +
                     QString::fromLatin1(gost) + "'");
    };
    const QString d = dolazak.toString("yyyy-MM-dd");
    // The unchanged booking imported again leaves her stay as she was checked in.
    poBroju();
    EXPECT_EQ(
        boravak("71").toStdString(),
        (d + " 14:00 " + d + " 16:40 " + dolazak.addDays(2).toString("yyyy-MM-dd") + " 09:00").toStdString());
    // The booking moved a day later: the booked nights of both follow it; Mia's undated stay follows
    // as well, Lea's own dates stay.
    servis.dodaj(rezervacija(9300, 501, dolazak.addDays(1), 3, {{"id", 71}, {"name", "Lea Perić"}},
                             Json::array({{{"id", 72}, {"name", "Mia Perić"}, {"isAdditional", "Y"}}})));
    poBroju();
    const QString d1 = dolazak.addDays(1).toString("yyyy-MM-dd");
    EXPECT_EQ(boravak("71").toStdString(),
              (d1 + " 14:00 " + d + " 16:40 " + dolazak.addDays(2).toString("yyyy-MM-dd") + " 09:00")
                  .toStdString());
    EXPECT_EQ(boravak("72").toStdString(),
              (d1 + " 14:00 " + d1 + " 14:00 " + dolazak.addDays(4).toString("yyyy-MM-dd") + " 10:00")
                  .toStdString());
    // Cancelled at Rentl: Mia's booked row goes, Lea, checked in at the desk with her identity
    // data, stays and is named.
    Json otkazana = rezervacija(9300, 501, dolazak.addDays(1), 3, {{"id", 71}, {"name", "Lea Perić"}},
                                Json::array({{{"id", 72}, {"name", "Mia Perić"}, {"isAdditional", "Y"}}}));
    otkazana["status"] = 3;
    servis.dodaj(otkazana);
    poBroju();
    EXPECT_EQ(tekst("SELECT string_agg(KontaktWebOznakaGosta, ',') FROM PoslovniPartneriKontakti WHERE "
                    "KontaktWebOznaka = '9300'"),
              "71");
    bool javljeno = false;
    for (const auto& poruka : dijalozi.shown())
        javljeno |= poruka.text.contains(QString::fromUtf8(
            "Rezervacija 9300 je otkazana u Rentlu: obrisano redova 1.\r\nNisu obrisani redovi prijavljenih "
            "gostiju, prijavljeni na eVisitor, odjavljeni ili naplaćeni: 1."));
    EXPECT_TRUE(javljeno);
}

// A booking imported again after the desk changed a guest's price and discount: her stay keeps
// them (the booking's own price in its currency follows), while the other guest's discount, still
// as imported, follows the booking's; a guest the booking drops goes.
TEST_F(Rentl, APriceSetAtTheDeskIsKeptWhenTheBookingIsImportedAgain) {
    const QDate dolazak = QDate::currentDate().addDays(120);
    const auto rez = [&](double cijena, const char* popust) {
        Json r = rezervacija(9400, 501, dolazak, 2, {{"id", 81}, {"name", "Iva Babić"}},
                             Json::array({{{"id", 82}, {"name", "Ana Babić"}, {"isAdditional", "N"}}}));
        r["totalCost"] = cijena;
        r["discountPercentage"] = popust;
        return r;
    };
    const auto poBroju = [&] {
        uvezi([&](TfrmRecepcijaRentlPostavke& f) {
            f.pcRentl->setCurrentIndex(1);
            f.edtBrojRezervacije->setText(QStringLiteral("9400"));
            f.btnPotvrdi->click();
        });
    };
    servis.dodaj(rez(300.0, "5"));
    poBroju();
    const QString iva =
        tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = "
              "'9400' AND KontaktWebOznakaGosta = '81'");
    ASSERT_FALSE(iva.isEmpty());
    // The desk gives Iva another price and discount with her check-in's routine.
    RedPrijave p = *UcitajPrijavu(*h.recepcioner, iva);
    p[QStringLiteral("Cijena")] = 250;
    p[QStringLiteral("PopustPosto")] = 10;
    p[QStringLiteral("VrstaOsobnogDokumentaID")] =
        IDPoNazivu(*h.recepcioner, "VrsteOsobnihDokumenata", "Naziv", "Osobna iskaznica (domaća)");
    p[QStringLiteral("Spol")] = QStringLiteral("Ž");
    const QString drzava = isporucenaHrvatska();
    for (const char* s : {"DrzavljanstvoID", "DrzavaRodjenjaID", "DrzavaPrebivalistaID"})
        p[QString::fromLatin1(s)] = drzava;
    p[QStringLiteral("OrganizacijaDolaskaID")] =
        IDPoNazivu(*h.recepcioner, "TuristOrganizacijaDolaska", "Naziv", "Osobno");
    p[QStringLiteral("BrojOsobnogDokumenta")] = QStringLiteral("118000402");
    p[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Split");
    SpremiPrijavu(*h.recepcioner, p);
    const auto cijene = [&] {
        return tekst(
                   "SELECT string_agg(KontaktWebOznakaGosta || ' ' || coalesce(Cijena::numeric(19,2)::text, "
                   "'-') || '/' || coalesce(CijenaUValuti::numeric(19,2)::text, '-') || ' ' || "
                   "coalesce(PopustPosto::numeric(19,2)::text, '-'), ', ' ORDER BY "
                   "KontaktWebOznakaGosta) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9400'")
            .toStdString();
    };
    // Booked on 3.2.2026, when the euro is the home currency: Ana's price is the booking's at 1.
    ASSERT_EQ(cijene(), "81 250.00/300.00 10.00, 82 300.00/300.00 5.00");
    // Rentl changes the price and the discount: Ana's follow, Iva's stay as the desk set them.
    servis.dodaj(rez(320.0, "8"));
    poBroju();
    EXPECT_EQ(cijene(), "81 250.00/320.00 10.00, 82 320.00/320.00 8.00");
    // Imported once more unchanged, nothing moves.
    poBroju();
    EXPECT_EQ(cijene(), "81 250.00/320.00 10.00, 82 320.00/320.00 8.00");
    // Ana no longer travels: her row, still as imported, goes; Iva's stays.
    Json bezAne = rez(320.0, "8");
    bezAne.erase("additionalGuests");
    servis.dodaj(bezAne);
    poBroju();
    EXPECT_EQ(cijene(), "81 250.00/320.00 10.00");
}

// A booking on a new installation, nothing typed: priced in euro, the home currency on the day it
// was booked (3.2.2026), so its home-currency price is the booking's at the rate 1, and the bill of
// the stay carries it. Hand-worked: totalCost 412,345 to the cent 412,35; rate 1,00; price 412,35;
// the stay has no unit price and no price list, pays 100 %: one line 1 x 412,35 = 412,35.
// The hotel's own list prices room 101 at 100,00 a night; the booking was made at Rentl for 412,35 the
// three nights, and that is what the guest is billed: 1 x 412,35, not 3 x 100,00 = 300,00.
TEST_F(Rentl, ABookingInEuroOnANewInstallationBillsItsPrice) {
    const QDate dolazak = QDate::currentDate().addDays(150);
    {
        framework::ShellHooks& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = h.recepcioner;
        const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
        dijalozi.allowUnscriptedNotices(true);
        TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Sezona ") + oznaka);
        f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(oznaka);
        f.qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(h.jedinica);
        f.qMain->FieldByName(QStringLiteral("DatumOd"))
            .SetValue(QDateTime(dolazak.addDays(-10), QTime(0, 0)));
        f.qMain->FieldByName(QStringLiteral("DatumDo")).SetValue(QDateTime(dolazak.addDays(10), QTime(0, 0)));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).SetValue(h.soba101);
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetValue(h.nocenje);
        f.qStavke->FieldByName(QStringLiteral("CijenaSPDV")).SetValue(100.0);
        f.qStavke->Post();
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    }
    Json r = rezervacija(9500, 501, dolazak, 3, {{"id", 91}, {"name", "Eva Novak"}});
    r["discountPercentage"] = "0";
    servis.dodaj(r);
    uvezi([&](TfrmRecepcijaRentlPostavke& f) {
        f.pcRentl->setCurrentIndex(1);
        f.edtBrojRezervacije->setText(QStringLiteral("9500"));
        f.btnPotvrdi->click();
    });
    EXPECT_EQ(tekst("SELECT CijenaUValuti::numeric(19,2) || '/' || CijenaTecajIznos::numeric(19,2) || '/' || "
                    "Cijena::numeric(19,2) || '/' || v.TroslovnaOznaka FROM PoslovniPartneriKontakti k JOIN "
                    "FakturiranjeValute v ON v.ID = k.CijenaValutaID WHERE KontaktWebOznaka = '9500'"),
              "412.35/1.00/412.35/EUR");
    const QString eva =
        tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = "
              "'9500'");
    // The bill, of the shipped kind the overview's run proposes, by the reception's billing routine.
    const NapravljeniRacunRecepcije b = NapraviRacun(*h.recepcioner, racunBoravka(eva, dolazak.addDays(3)));
    EXPECT_EQ(tekst("SELECT count(*) || '/' || string_agg(IzlaznaKolicina::numeric(19,2) || ' x ' || "
                    "IzlaznaCijena::numeric(19,2) || ' = ' || IzlazniIznos::numeric(19,2), ', ') FROM "
                    "FakturiranjeStavke WHERE ZaglavljeID = " +
                    lit(b.id)),
              "1/1.00 x 412.35 = 412.35");
}

// A family's booking of three nights at Rentl, 412,345 EUR for the whole stay, booked in 2026 (the euro
// the home currency, rate 1): the holder Marko, his wife Petra, whom Rentl marks "N" (no additional
// guest), and their son Luka, marked "Y". Rentl's total is the whole booking's price: the holder's row
// pays it and neither guest pays a share, so the overview lists the booking once among the stays, and
// "Označi sve" there bills it once: 1 x 412,35 = 412,35 (not two lines, 824,70). A row an earlier
// import wrote for Petra with the whole share pays none once the booking is imported again.
TEST_F(Rentl, AGuestMarkedNPaysNoShareAndTheBookingIsBilledOnce) {
    const QDate dolazak = QDate::currentDate().addDays(170);
    Json r = rezervacija(9700, 501, dolazak, 3, {{"id", 701}, {"name", "Marko Matić"}},
                         Json::array({{{"id", 702}, {"name", "Petra Matić"}, {"isAdditional", "N"}},
                                      {{"id", 703},
                                       {"name", "Luka Matić"},
                                       {"dateOfBirth", unix(QDate::currentDate().addYears(-9))},
                                       {"isAdditional", "Y"}}}));
    r["discountPercentage"] = "0";
    servis.dodaj(r);
    const auto poBroju = [&] {
        uvezi([&](TfrmRecepcijaRentlPostavke& f) {
            f.pcRentl->setCurrentIndex(1);
            f.edtBrojRezervacije->setText(QStringLiteral("9700"));
            f.btnPotvrdi->click();
        });
    };
    poBroju();
    const auto udjeli = [&] {
        return tekst(
            "SELECT string_agg(KontaktWebOznakaGosta || ' ' || PostotakZaCjenuSmjestaja::numeric(5, 0), "
            "', ' ORDER BY KontaktWebOznakaGosta) FROM PoslovniPartneriKontakti WHERE "
            "KontaktWebOznaka = '9700'");
    };
    EXPECT_EQ(udjeli(), "701 100, 702 0, 703 0") << dijalozi.lastText().toStdString();

    // The booking imported before this was mended: Petra's row with the whole share as well.
    db().Execute("UPDATE PoslovniPartneriKontakti SET PostotakZaCjenuSmjestaja = 100 WHERE "
                 "KontaktWebOznaka = '9700' AND KontaktWebOznakaGosta = '702'");
    poBroju();
    EXPECT_EQ(udjeli(), "701 100, 702 0, 703 0");

    // The overview over the booked nights: "Označi sve" on the stays marks the booking once.
    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbPeriod->setChecked(true);
    u.meOdDatuma->SetDate(dolazak);
    u.meDoDatuma->SetDate(dolazak.addDays(3));
    u.btnPrikazi->click();
    u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsSmjestaj);
    QApplication::processEvents();
    u.btnSelecAll->click();
    const QString marko =
        tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9700' AND "
              "KontaktWebOznakaGosta = '701'");
    QStringList booking;
    for (const QString& id : u.OdabraniKljucevi(TfrmRecepcijaUvid::tsSmjestaj))
        if (tekst("SELECT KontaktWebOznaka FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)) == "9700")
            booking << id;
    ASSERT_EQ(booking, QStringList{marko});

    ZahtjevRacuna z = racunBoravka(marko, dolazak.addDays(3));
    z.smjestaji = booking;
    const NapravljeniRacunRecepcije b = NapraviRacun(*h.recepcioner, z);
    EXPECT_EQ(tekst("SELECT count(*) || '/' || string_agg(IzlaznaKolicina::numeric(19,2) || ' x ' || "
                    "IzlaznaCijena::numeric(19,2) || ' = ' || IzlazniIznos::numeric(19,2), ', ') FROM "
                    "FakturiranjeStavke WHERE ZaglavljeID = " +
                    lit(b.id)),
              "1/1.00 x 412.35 = 412.35");
    EXPECT_NEAR(b.iznos, 412.35, 1e-9);
}

// A booking of the kuna era is priced in a foreign currency, the euro: at the latest rate of the
// register "Tečajevi" on or before the day it was booked, kept with the register's decimals (only
// the amount is rounded, to the cent); with no such rate it is refused, naming the currency and the
// day, and nothing is written. A new installation ships no daily rate: the receptionist types four
// into the register's window, among them the fixed conversion rate 7,5345 of 12.7.2022.
// Hand-worked, totalCost 412,35:
//   booked 20.5.2022: no rate on or before it          refused
//   booked 15.6.2022: 1.6.2022 7,52                     412,35 x 7,52   = 3.100,872    -> 3.100,87
//   booked  1.7.2022: 20.6.2022 7,55                    412,35 x 7,55   = 3.113,2425   -> 3.113,24
//   booked 15.7.2022: 12.7.2022 7,5345                  412,35 x 7,5345 = 3.106,851075 -> 3.106,85
//   booked  1.10.2022: 30.9.2022 7,5312                 412,35 x 7,5312 = 3.105,49032  -> 3.105,49
TEST_F(Rentl, AKunaEraBookingTakesTheLatestRateOnOrBeforeItsDayOrIsRefused) {
    {
        // The receptionist types them into "Recepcija > Matični podaci > Tečajevi".
        auto& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = h.recepcioner;
        const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
        dijalozi.allowUnscriptedNotices(true);
        masterdata::TfrmSifarnik f(nullptr, QString(),
                                   *masterdata::NadjiSifarnik("TfrmFakturiranjeTecajevi"));
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dijalozi.lastText().toStdString();
        const QString euro =
            tekst("SELECT CAST(ID AS text) FROM FakturiranjeValute WHERE TroslovnaOznaka = 'EUR'");
        for (const auto& [dan, tecaj] :
             {std::pair{QDate(2022, 6, 1), 7.52}, std::pair{QDate(2022, 9, 30), 7.5312},
              std::pair{QDate(2022, 6, 20), 7.55}, std::pair{QDate(2022, 7, 12), 7.5345}}) {
            f.dbnCommand->Button(framework::nbInsert)->click();
            f.qMain->FieldByName("Datum").SetAsDateTime(QDateTime(dan, QTime()));
            f.qMain->FieldByName("ValutaID").SetAsString(euro);
            f.qMain->FieldByName("Tecaj").SetAsFloat(tecaj);
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
        }
    }
    struct Slucaj {
        int id;
        QDate rezervirano;
        const char* cijena; // the stay's home-currency price, or the refusal's day
        bool odbijena;
    };
    const Slucaj slucajevi[] = {{9601, QDate(2022, 5, 20), "20.05.2022.", true},
                                {9602, QDate(2022, 6, 15), "7.5200/3100.87", false},
                                {9603, QDate(2022, 7, 1), "7.5500/3113.24", false},
                                {9604, QDate(2022, 10, 1), "7.5312/3105.49", false},
                                {9605, QDate(2022, 7, 15), "7.5345/3106.85", false}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.id);
        Json r = rezervacija(s.id, 501, QDate::currentDate().addDays(200 + 5 * (s.id - 9600)), 2,
                             {{"id", s.id * 10}, {"name", "Petra Kos"}});
        r["totalCost"] = 412.35;
        r["bookedAt"] = unix(s.rezervirano, 11);
        servis.dodaj(r);
        uvezi([&](TfrmRecepcijaRentlPostavke& f) {
            f.pcRentl->setCurrentIndex(1);
            f.edtBrojRezervacije->setText(QString::number(s.id));
            f.btnPotvrdi->click();
        });
        const QString red =
            tekst("SELECT CijenaTecajIznos::numeric(19,4) || '/' || Cijena::numeric(19,2) FROM "
                  "PoslovniPartneriKontakti WHERE KontaktWebOznaka = '" +
                  QString::number(s.id) + "'");
        if (s.odbijena) {
            EXPECT_EQ(red, "");
            EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '" +
                            QString::number(s.id) + "'"),
                      "0");
            EXPECT_EQ(dijalozi.lastText(),
                      "[Uvoz rezervacija] Greška:\r\nRezervacija " + QString::number(s.id) +
                          ": Za valutu EUR nema tečaja na dan " + QString::fromLatin1(s.cijena) +
                          " ni prije njega: upišite tečaj u \"Recepcija > Matični podaci > Tečajevi\".");
        } else {
            EXPECT_EQ(red, QString::fromLatin1(s.cijena));
        }
    }
    // The booking of 15.7.2022 billed: no unit price and no price list, pays 100 %, so one line of
    // its home-currency price at the typed rate, 1 x 3.106,85 = 3.106,85.
    const QString petra =
        tekst("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = '9605'");
    ASSERT_FALSE(petra.isEmpty());
    const QDate dolazak = QDate::currentDate().addDays(225);
    const NapravljeniRacunRecepcije b = NapraviRacun(*h.recepcioner, racunBoravka(petra, dolazak.addDays(2)));
    EXPECT_EQ(tekst("SELECT count(*) || '/' || string_agg(IzlaznaKolicina::numeric(19,2) || ' x ' || "
                    "IzlaznaCijena::numeric(19,2) || ' = ' || IzlazniIznos::numeric(19,2), ', ') FROM "
                    "FakturiranjeStavke WHERE ZaglavljeID = " +
                    lit(b.id)),
              "1/1.00 x 3106.85 = 3106.85");
    EXPECT_NEAR(b.iznos, 3106.85, 1e-9);
}
