// Protective code, request build and signature, and the full round trip of a receipt
// against the fake fiscalization service over loopback HTTPS.
#include "fiskal/FiskalnePoruke.h"
#include "fiskal/Potpisnik.h"
#include "fiskal/ProgramLog.h"
#include "fiskal/TFiskalProcesor.h"
#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeFiscalService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rsa.h>

using namespace fiskal;

namespace {

const testsupport::FiscalTestPki& pki() {
    return testsupport::FiscalTestPki::get();
}

struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<TKWF> kwf;
    std::unique_ptr<testsupport::FakeFiscalService> fake;

    Setup() {
        const QString cert = dir.path() + "/certifikati/";
        QDir().mkpath(cert);
        QFile::copy(pki().clientPfx, cert + "fiskal.pfx");
        QFile::copy(pki().serviceCertPem, cert + "fiskalcis.pem");
        kwf = std::make_unique<TKWF>(QStringList{dir.path() + "/welmo"}, dir.path() + "/welmo", "Welmo.ini");
        TCertifikat c;
        c.oib = pki().clientOib;
        c.cert_file = "fiskal.pfx";
        c.cert_password = pki().clientPassword;
        kwf->PostaviParametreCertifikata(c);
        kwf->OIBRadneOrganizacije = [] { return pki().clientOib; };
        fake = std::make_unique<testsupport::FakeFiscalService>();
        TSOAPParametri p;
        p.URL = fake->url();
        p.Port = fake->port();
        p.Action = fake->action();
        p.Timeout = 5000;
        p.CAFile = pki().serviceCaPem;
        kwf->setSOAPParametri(p);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

TRacunZahtjev receipt(int number) {
    TRacunZahtjev z;
    TRacun& r = z.Racun;
    r.Oib = pki().clientOib;
    r.USustPdv = true;
    r.DatVrijeme = QDateTime::currentDateTime().addSecs(-1);
    r.OznSlijed = "P";
    r.BrRac = {QString::number(number), "PJ1", "1"};
    r.Pdv = {{25, 80, 20}, {13, 8, 1.04}};
    r.IznosUkupno = 109.04;
    r.NacinPlac = "G";
    r.OibOper = "01234567890";
    return z;
}

// CPU time of every thread of the process (the worker, the fake's threads, the log writer).
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median time of one RSA-2048 signature with SHA-256 on this host at this moment, by the
// library the engine signs with: the yardstick the round trip is measured against, since a
// receipt takes three of them (the protective code, the request, the service's answer).
double rsaSignatureMs() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    if (!key)
        return 0;
    const unsigned char data[] = "Welmo fiskalizacija";
    std::vector<unsigned char> sig(EVP_PKEY_get_size(key));
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t len = sig.size();
        const bool ok = EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
                        EVP_DigestSign(ctx, sig.data(), &len, data, sizeof data - 1) == 1;
        EVP_MD_CTX_free(ctx);
        if (!ok)
            break;
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    EVP_PKEY_free(key);
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void latencyCounters(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_ZastitniKod(benchmark::State& state) {
    Setup& s = setup();
    TRacun r = receipt(1).Racun;
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(TFiskalizacija::GetZastitniKodRacuna(*s.kwf, r, false));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    latencyCounters(state, ms);
}
BENCHMARK(BM_ZastitniKod)->Unit(benchmark::kMillisecond);

// The protective code of a user who may not read the certificate: the unit's key in the
// database (the committed test key, stored as the administrator's save stores it) signs the
// digest for the sales clerk's connection, one round trip and one RSA-2048 signature in the
// database's arithmetic.
void BM_ZastitniKodUBazi(benchmark::State& state) {
    Setup& s = setup();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString ro =
        vlasnik
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Ključ d.o.o.', "
                           "'69435151530') RETURNING ID::text")
            .toString();
    const QString pj =
        vlasnik
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID) "
                           "VALUES ('Dućan', '" +
                           ro + "') RETURNING ID::text")
            .toString();
    const QString greska = PohraniKljucJedinice(
        vlasnik, pj, qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/data/zki-test.pfx", "zki-test");
    if (!greska.isEmpty()) {
        state.SkipWithError(greska.toStdString().c_str());
        return;
    }
    auto baza = std::make_shared<PotpisnikBaze>(testsupport::connMain(), pj);
    baza->PostaviModul("Prodaja");
    s.kwf->PostaviPotpisnikaBaze(baza);
    TRacun r = receipt(1).Racun;
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const TGenZastitniKodResult z = TFiskalizacija::GetZastitniKodRacuna(*s.kwf, r, false);
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (z.IzracunBezPotpisa) {
            state.SkipWithError("the database did not sign");
            break;
        }
    }
    s.kwf->PostaviPotpisnikaBaze(nullptr);
    latencyCounters(state, ms);
}
BENCHMARK(BM_ZastitniKodUBazi)->Unit(benchmark::kMillisecond);

void BM_RequestBuildSign(benchmark::State& state) {
    Setup& s = setup();
    TRacunZahtjev z = receipt(2);
    z.Zaglavlje.IdPoruke = TFiskalizacija::NewGuidAsString();
    z.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
    z.Racun.ZastKod = "0123456789abcdef0123456789abcdef";
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QByteArray env = FiskalnePoruke::RacunZahtjevXML(*s.kwf, z, QDate::currentDate());
        benchmark::DoNotOptimize(TFiskalizacija::PotpisiXML(*s.kwf, env, "racunId",
                                                            s.kwf->PutanjaCertifikata(),
                                                            s.kwf->LozinkaCertifikata(), "RacunZahtjev"));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    latencyCounters(state, ms);
}
BENCHMARK(BM_RequestBuildSign)->Unit(benchmark::kMillisecond);

// One receipt from the worker's start to its answer on the main thread: protective code,
// envelope, signature, stored request, HTTPS post, the service's schema and signature
// checks and signed answer, stored answer, reading and the answer's signature check.
// Besides the whole, the service's own share (its handling of each request, as the fake
// service times it) and the rest of each receipt, which is the program's side with the
// TLS transfer of both ends.
void BM_FiscalRoundTrip(benchmark::State& state) {
    Setup& s = setup();
    s.fake->clearReceived();
    int number = 100;
    std::vector<double> ms;
    bool failed = false;
    const double rsaPrije = rsaSignatureMs();
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto* p = new TFiskalProcesor(s.kwf.get(), receipt(++number), false);
        QString jir;
        p->RacunOdgovor = [&](TFiskalProcesor*, TRacunOdgovor& a) {
            jir = a.JIR;
            ms.push_back(t.nsecsElapsed() / 1e6);
        };
        QEventLoop loop;
        QObject::connect(p, &QObject::destroyed, &loop, &QEventLoop::quit);
        p->start();
        // The worker reports on this thread until its last status; it then deletes itself.
        loop.exec();
        failed = failed || jir.isEmpty();
    }
    if (failed)
        state.SkipWithError("a receipt came back without JIR");
    if (state.iterations() > 0)
        state.counters["process_cpu_ms"] =
            (processCpuMs() - cpuStart) / static_cast<double>(state.iterations());
    // Each receipt made one request, in the order of the receipts.
    const std::vector<testsupport::FakeFiscalService::Received> primljeni = s.fake->received();
    std::vector<double> servis;
    std::vector<double> program;
    if (primljeni.size() == ms.size()) {
        for (std::size_t i = 0; i < ms.size(); ++i) {
            servis.push_back(primljeni[i].handlingMs);
            program.push_back(ms[i] - primljeni[i].handlingMs);
        }
    } else {
        state.SkipWithError("the service did not receive one request per receipt");
    }
    latencyCounters(state, ms);
    const auto medijan = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["service_ms"] = medijan(servis);
    state.counters["client_ms"] = medijan(program);
    // The same run's signature, before and after the receipts (the host's speed drifts), and the
    // round trip's median counted in signatures, the whole and the program's side.
    const double rsa = (rsaPrije + rsaSignatureMs()) / 2;
    state.counters["rsa_sign_ms"] = rsa;
    if (rsa > 0 && state.counters.count("median_ms")) {
        state.counters["round_trip_in_signatures"] = state.counters["median_ms"] / rsa;
        state.counters["client_in_signatures"] = state.counters["client_ms"] / rsa;
    }
}
BENCHMARK(BM_FiscalRoundTrip)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
