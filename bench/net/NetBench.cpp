// The REST API server: checking a token, a code-list request answered by the server's
// request code on a database of 100,000 business partners (the small business-unit list,
// and the partner list itself), the same list under load from wrk over loopback HTTPS, and
// one call of the HTTPS client against the local fake.
#include "net/HttpCustom.h"
#include "net/Jwt.h"
#include "net/WebRestServer.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <httplib.h>
#include <sys/resource.h>
#include <thread>

namespace {

void BM_JwtVerify(benchmark::State& state) {
    const net::TJwtSigner s;
    const QString token = s.Issue("api@primjer.hr");
    for (auto _ : state) {
        const QJsonObject c = s.Verify(token);
        if (c.isEmpty())
            state.SkipWithError("token refused");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_JwtVerify);

struct Posluzitelj {
    QTemporaryDir dir;
    std::unique_ptr<net::TWebServer> server;
    std::string token;

    Posluzitelj() {
        auto& c = testsupport::connMain();
        c.Execute("INSERT INTO PostavkeAPI (Naziv, ApiKorisnickoIme, ApiLozinka) VALUES ('webServer', 'api', "
                  "'x');"
                  "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Alfa');"
                  "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv) SELECT g::text, 'Jedinica ' || g "
                  "FROM generate_series(1, 20) g;"
                  "INSERT INTO PoslovniPartneri (Naziv1) SELECT 'Partner ' || g FROM generate_series(1, "
                  "100000) g;");
        testsupport::connOwner().Execute("ANALYZE PoslovniPartneri");
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                      "/CN=127.0.0.1", "-keyout", dir.filePath("ca.key"), "-out",
                                      dir.filePath("ca.crt")});
        net::TWebServer::Opcije o;
        o.baza = testsupport::suiteParams();
        o.certifikatiMapa = dir.path();
        o.portovi = {0};
        o.adresa = "127.0.0.1";
        server = std::make_unique<net::TWebServer>(o);
        token = "Basic " + server->Potpisnik()->Issue("api").toStdString();
    }
};

Posluzitelj& posluzitelj() {
    static Posluzitelj p;
    return p;
}

void BM_RestCodeList(benchmark::State& state) {
    Posluzitelj& p = posluzitelj();
    const std::string putanja =
        state.range(0) == 0 ? "/api/Pretraga/PoslovneJedinice" : "/api/Pretraga/Kupci";
    size_t bajtova = 0;
    for (auto _ : state) {
        const auto o = p.server->ObradiNaredbu("POST", putanja, p.token, R"({"RadnaOrganizacija":"Alfa"})");
        if (o.status != 200 || o.tijelo.size() < 100)
            state.SkipWithError("no list");
        bajtova += o.tijelo.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bajtova));
    state.SetLabel(putanja);
}
BENCHMARK(BM_RestCodeList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Load from outside: wrk (Debian) against the listening server on loopback for 5 seconds,
// POSTing the business-unit list request with a valid token, or with a token signed by
// another key. Counters: requests per second, the 99th percentile latency, answers with a
// 5xx status, answers that carry data (none may for a bad token), connection errors, and the
// server's processor time per request (this process's, wrk being another): the machine's load
// lowers the requests per second but hardly this, so that a change of the server shows apart
// from a busy machine. With a valid token the same run then loads a trivial server of the same
// library (trivial_rps, trivial_greske_veze) and reports the REST server's share of its
// requests per second (ratio_to_trivial).
const char* const kWrkSkripta = R"(
wrk.method = "POST"
wrk.body = '{"RadnaOrganizacija":"Alfa"}'
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = os.getenv("WELMO_TOKEN")
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init(args) s5xx = 0; sPodacima = 0; s200 = 0 end
function response(status, headers, body)
  if status >= 500 then s5xx = s5xx + 1 end
  if status == 200 then s200 = s200 + 1 end
  if string.find(body, "Jedinica", 1, true) then sPodacima = sPodacima + 1 end
end
function done(summary, latency, requests)
  local a, b, c = 0, 0, 0
  for _, t in ipairs(threads) do a = a + t:get("s5xx"); b = b + t:get("sPodacima"); c = c + t:get("s200") end
  io.write(string.format("WELMO rps=%.1f n=%d p99us=%d s5xx=%d podaci=%d ok=%d greske=%d\n",
    summary.requests / (summary.duration / 1e6), summary.requests, latency:percentile(99), a, b, c,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end
)";

// One wrk run of 5 seconds at the given connections against url with the token; the summary's
// values by name (rps, n, p99us, s5xx, podaci, ok, greske), empty when wrk did not run.
QMap<QString, double> pokreniWrk(const QString& skripta, int veze, const std::string& token,
                                 const QString& url) {
    QProcess wrk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WELMO_TOKEN", QString::fromStdString(token));
    wrk.setProcessEnvironment(env);
    wrk.start("wrk", {"-t", QString::number(std::min(veze, 4)), "-c", QString::number(veze), "-d", "5s",
                      "--timeout", "5s", "-s", skripta, url});
    QMap<QString, double> v;
    if (!wrk.waitForFinished(60000) || wrk.exitCode() != 0)
        return v;
    const QString izlaz = QString::fromUtf8(wrk.readAllStandardOutput());
    const qsizetype i = izlaz.indexOf("WELMO ");
    if (i < 0)
        return v;
    for (const QString& par : izlaz.mid(i + 6).section('\n', 0, 0).split(' ', Qt::SkipEmptyParts))
        v[par.section('=', 0, 0)] = par.section('=', 1).toDouble();
    return v;
}

// The yardstick of the machine at the moment: a server of the same library, certificate, threads
// and keep-alive as the REST server that answers every request with a fixed short text, reading
// no token and no database. Its requests per second at the same connections, measured right after
// the REST server's, tell the machine's load apart from the server's own cost.
struct GoliPosluzitelj {
    httplib::SSLServer s;
    std::thread nit;
    std::atomic<bool> gotovo = false;
    int port = 0;

    explicit GoliPosluzitelj(const QString& mapa)
        : s((mapa + "/ca.crt").toLocal8Bit().constData(), (mapa + "/ca.key").toLocal8Bit().constData()) {
        s.new_task_queue = [] { return new httplib::ThreadPool(32); };
        s.set_tcp_nodelay(true);
        s.set_keep_alive_max_count(1000);
        s.set_keep_alive_timeout(2);
        s.Post(".*", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("[{\"Naziv\":\"Jedinica 1\"}]", "text/plain; charset=utf-8");
        });
        port = s.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return;
        nit = std::thread([this] {
            s.listen_after_bind();
            gotovo = true;
        });
        // Until the server runs, stop() does not reach it and the thread would never end: wait
        // for it to run, or for its listening to have failed.
        while (!s.is_running() && !gotovo)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!s.is_running())
            port = 0;
    }
    ~GoliPosluzitelj() {
        s.stop();
        if (nit.joinable())
            nit.join();
    }
};

void BM_RestWrk(benchmark::State& state) {
    Posluzitelj& p = posluzitelj();
    const int veze = static_cast<int>(state.range(0));
    const bool losToken = state.range(1) != 0;
    QTemporaryDir dir;
    QFile skripta(dir.filePath("rest.lua"));
    skripta.open(QIODevice::WriteOnly);
    skripta.write(kWrkSkripta);
    skripta.close();
    const net::TJwtSigner drugi; // another key
    const std::string token = losToken ? "Basic " + drugi.Issue("api").toStdString() : p.token;
    for (auto _ : state) {
        rusage prije{};
        getrusage(RUSAGE_SELF, &prije);
        const QMap<QString, double> v = pokreniWrk(
            skripta.fileName(), veze, token,
            QString("https://127.0.0.1:%1/api/Pretraga/PoslovneJedinice").arg(p.server->Portovi().value(0)));
        rusage poslije{};
        getrusage(RUSAGE_SELF, &poslije);
        if (v.isEmpty()) {
            state.SkipWithError("wrk did not run, or gave no summary");
            return;
        }
        const auto us = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + t.tv_usec; };
        const double procesor =
            us(poslije.ru_utime) - us(prije.ru_utime) + us(poslije.ru_stime) - us(prije.ru_stime);
        state.counters["rps"] = v["rps"];
        state.counters["p99_ms"] = v["p99us"] / 1000.0;
        state.counters["s5xx"] = v["s5xx"];
        state.counters["s_podacima"] = v["podaci"];
        state.counters["greske_veze"] = v["greske"];
        if (v["n"] > 0)
            state.counters["cpu_us_per_request"] = procesor / v["n"];
        if (v["s5xx"] > 0 || (losToken && (v["podaci"] > 0 || v["ok"] > 0)))
            state.SkipWithError("5xx answers, or data for a bad token");
        if (!losToken) {
            const GoliPosluzitelj goli(p.dir.path());
            const QMap<QString, double> g =
                goli.port > 0
                    ? pokreniWrk(skripta.fileName(), veze, token,
                                 QString("https://127.0.0.1:%1/api/Pretraga/PoslovneJedinice").arg(goli.port))
                    : QMap<QString, double>();
            if (g.isEmpty() || g["rps"] <= 0) {
                state.SkipWithError("the trivial server did not start, or wrk gave no summary of it");
                return;
            }
            state.counters["trivial_rps"] = g["rps"];
            state.counters["trivial_greske_veze"] = g["greske"];
            state.counters["ratio_to_trivial"] = v["rps"] / g["rps"];
        }
    }
    state.SetLabel(losToken ? "token drugog kljuca" : "ispravan token");
}
BENCHMARK(BM_RestWrk)->ArgsProduct({{1, 8, 64}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);

// One call of the HTTPS client against the local fake: TLS handshake, request, JSON answer.
void BM_HttpsGetJson(benchmark::State& state) {
    static testsupport::FakeHttpsServer server;
    server.on("GET", "/podaci", [](const testsupport::FakeHttpsServer::Request&) {
        return testsupport::FakeHttpsServer::Reply::json(R"({"connected":"F_OK","verzija":"2026.1"})");
    });
    netio::HttpClient::setDefaultCaFile(server.caFile());
    const QString url = server.url() + "/podaci";
    for (auto _ : state) {
        net::TCustomIdHTTP http;
        const nlohmann::json j = netio::JsonOdgovor(http.Get(url));
        if (j.value("connected", "") != "F_OK")
            state.SkipWithError("bad answer");
        benchmark::DoNotOptimize(j);
    }
    netio::HttpClient::setDefaultCaFile({});
}
BENCHMARK(BM_HttpsGetJson)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
