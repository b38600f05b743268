/*
 * Adds a test preset button and a demo page for trying out a terminal to the register window. Each
 * demo button copies the terminal settings from the current row into one shared DemoTerminala,
 * runs its action and then shows the collected Log. The actions all go through ePaySend, which
 * makes the exchange and, when the answer reports an open transaction, calls potvrdi, which sends
 * the decision through ePaySend again.
 */
#include "pos/postavke/TerminaliPOS.h"

#include "framework/DialogSeam.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "shell/CommonRights.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::postavke {

// The separator goes in front of a line only when there is one before it: "a" and then "b" give
// "a\r\nb", with no empty line at either end.
void DemoTerminala::dodaj(const QString& redak) {
    Log += (Log.isEmpty() ? QString() : QStringLiteral("\r\n")) + redak;
}

// Exchanges can nest, and the log shows it: the outer text comes first, then the decision with its
// whole inner exchange, and last the outer time and answer. The outer time therefore includes the
// wait for the cashier and the confirming exchange.
void DemoTerminala::ePaySend(const QString& akcija, const QString& logTekst, const QString& raw) {
    QElapsedTimer sat;
    sat.start();
    dodaj(logTekst);
    QString tekst;
    try {
        const RazmjenaTerminala r =
            SendRawTECR_TCPClient(akcija.trimmed(), Postavke.Oznaka, Postavke.TCP_IP, Postavke.TCP_Port,
                                  raw.trimmed(), true, vrijemeCitanja_);
        // Action "1001" needs a decision, taken from Odluka if set and otherwise from the question
        // box. Only the first button, "Potvrdi", equals kCustomButtonBase, so any other result
        // rejects the transaction. The "[AutoComplete]" form is confirmed without asking.
        if (r.odgovor.action == QLatin1String("1001"))
            potvrdi(r.odgovor.InvoiceNumber,
                    Odluka ? Odluka(r.odgovor.InvoiceNumber)
                           : framework::dialogSeam().message(
                                 {framework::MessageKind::Confirmation,
                                  {},
                                  QStringLiteral("Potrebno je potvrditi ili odbiti transakciju br. ") +
                                      QString::number(r.odgovor.InvoiceNumber),
                                  QMessageBox::NoButton,
                                  {QStringLiteral("Potvrdi"), QStringLiteral("Odbi")}}) ==
                                 framework::kCustomButtonBase,
                    false);
        else if (r.odgovor.action == QLatin1String("1001[AutoComplete]"))
            potvrdi(r.odgovor.InvoiceNumber, true, true);
        tekst = r.odgovor.lMessage.trimmed();
    } catch (const std::exception& e) {
        // A failed exchange becomes the answer's text, so the log still gets its time line and the
        // action ends normally. An exception from a nested confirmation is caught in the inner
        // call and does not replace the outer answer.
        tekst = QString::fromUtf8(e.what());
    }
    dodaj(QStringLiteral("[%1ms]\r\n").arg(sat.elapsed()) + tekst);
}

void DemoTerminala::potvrdi(int brojRacuna, bool potvrda, bool automatski) {
    dodaj(potvrda ? QStringLiteral("# Potvrda transakcije.") : QStringLiteral("# Odbijanje transakcije."));
    // The flag automatski changes only the log text; what is sent depends on potvrda alone.
    ePaySend(QStringLiteral("SendRaw"),
             automatski ? QStringLiteral("*Send raw - [Auto Confirm] Confirm transaction!")
             : potvrda  ? QStringLiteral("*Send raw - Confirm transaction!")
                        : QStringLiteral("*Send raw - Reject transaction!"),
             PorukaPotvrdeTransakcije(Postavke.NazivTerminala, brojRacuna, potvrda));
}

void DemoTerminala::Connect(const QString& raw) {
    // Connecting starts a new log, whereas Posalji adds to the existing one.
    Log.clear();
    ePaySend(QStringLiteral("Connect"), QStringLiteral("Connecting..."), raw);
}

void DemoTerminala::Posalji(const QString& raw) {
    ePaySend(QStringLiteral("SendRaw"), QStringLiteral("*Send raw"), raw);
}

void DemoTerminala::PrikaziPrilagodjeniZaslon() {
    // Assigning instead of calling dodaj drops the earlier log, so the custom screen starts under
    // its own title.
    Log = QStringLiteral("== Custom screen ==");
    dodaj(QStringLiteral("# Nakon prikaza zaslona na terminalu više puta pritisnite [Stop] gumb."));
    ePaySend(QStringLiteral("CustomScreen"), QStringLiteral("*Custom screen"), PorukaPrilagodjenogZaslona());
}

QString PorukaPrilagodjenogZaslona() {
    // The terminal identifier is fixed in the text and not taken from Postavke; it is the same one
    // PopuniTestniTerminal writes to NazivTerminala.
    return QStringLiteral(
        "62350498|090|{\"title\":{\"txt\":\"Custom screen\",\"font\":3,\"layout\":3},\"keybeep\":true,"
        "\"backlight_lcd\":255,\"backlight_key\":255,\"texts\":[{\"txt\":\"Line 1\",\"font\":3,\"layout\":1},"
        "{\"txt\":\"Line 2\",\"font\":2,\"layout\":2},{\"txt\":\"Part 1\",\"font\":3,\"layout\":3},"
        "{\"txt\":\"Part 2\",\"font\":1,\"layout\":563}],\"commands\":[{\"button\":1},{\"button\":5},"
        "{\"button\":2},{\"button\":11,\"txt\":\"Left\"},{\"button\":12,\"txt\":\"Center\"},"
        "{\"button\":13,\"txt\":\"Right\"}]}|0");
}

// Overwrites the listed columns of the current row, whatever they held, and leaves the row
// unposted, so the user can still change or cancel it.
void PopuniTestniTerminal(ado::TDataSet& d, const QString& putanjaPrograma) {
    if (!ado::InEditModes(d.State()))
        d.Edit();
    // Numbers and flags are given as text too, because one loop writes them all with SetAsString.
    // The log path is joined to putanjaPrograma directly, which therefore has to end with a
    // separator.
    const std::pair<const char*, QString> vrijednosti[] = {
        {"Oznaka", QStringLiteral("ePay")},
        {"Naziv", QStringLiteral("ePay_MonriPayments[TEST]")},
        {"NazivTerminala", QStringLiteral("62350498")},
        {"Model", QStringLiteral("Yomani ML Worldline - SinglePOS byMonry")},
        {"JezikOznaka", QStringLiteral("ML")},
        // The test terminal's address in the shop's private network; the administrator
        // changes it to his own.
        {"TCP_IP", QStringLiteral("192.168.1.100")},
        {"TCP_Port", QStringLiteral("6666")},
        {"TCP_Timeout", QStringLiteral("30000")},
        {"TCP", QStringLiteral("1")},
        {"OstaviKonekcijuOtvorenu", QStringLiteral("1")},
        {"LogRutaDatoteka", putanjaPrograma + QStringLiteral("LOG/ECRTCP/ecrtcp_logfile.log")},
        {"SpremajULogDatoteku", QStringLiteral("0")},
        {"RijesiGreskeCekanjemPotvrde", QStringLiteral("1")},
    };
    for (const auto& [polje, vrijednost] : vrijednosti)
        d.FieldByName(polje).SetAsString(vrijednost);
}

namespace {

// A missing column and a null value both read as empty text, so the caller need not tell them
// apart.
QString tekstPolja(const ado::TDataSet& d, const char* polje) {
    const ado::TField* f = d.FindField(polje);
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

void PostavkePaymentPOSDodaci(TfrmRegistarPOS& forma) {
    QWidget* opcenito = forma.Stranica(QStringLiteral("Općenito"));
    auto* preset =
        forma.Row(opcenito, new QPushButton(QStringLiteral("ePay [TEST] (Monri Payments d.o.o.)")));
    preset->setObjectName("btnEPayTest");
    QObject::connect(preset, &QPushButton::clicked, &forma, [&forma] {
        framework::Guard([&forma] {
            // Without an open dataset there is no row to edit, so the click does nothing.
            if (!forma.qMain->Active())
                return;
            PopuniTestniTerminal(*forma.qMain, shell::PutanjaPrograma());
            framework::ShowMessage(
                QStringLiteral("POS terminal [info] \r\nAko se terminal koristi u POS blagajni moraju biti "
                               "zadovoljeni uvjeti: \r\n- POS Blagajne -> Dodatno -> PayPOSTerminal \r\n"
                               "- Kartice -> Općenito -> PayPos Terminal aktivan [ ✓ ]")
                    .trimmed());
        });
    });

    // The terminal is reached over TCP only.
    if (auto* tcp = forma.findChild<QWidget*>(QStringLiteral("chkTCP")))
        tcp->setEnabled(false);

    QWidget* demo = forma.Stranica(QStringLiteral("Demo"));
    auto* ecr = forma.Row(demo, new QGroupBox(QStringLiteral("ECR:")));
    auto* ecrLayout = new QVBoxLayout(ecr);
    auto* raw = new QLineEdit;
    raw->setObjectName("edtRaw");
    auto* log = new QPlainTextEdit;
    log->setObjectName("memLog");
    log->setReadOnly(true);
    ecrLayout->addWidget(raw);
    ecrLayout->addWidget(log);
    auto* terminal = forma.Row(demo, new QGroupBox(QStringLiteral("Terminal:")));
    auto* gumbi = new QHBoxLayout(terminal);
    auto* demoStanje = new DemoTerminala;
    // DemoTerminala is no QObject and has no parent to free it. The signal is sent from the
    // QObject destructor, after the form's child widgets are gone, so no button can still use the
    // pointer.
    QObject::connect(&forma, &QObject::destroyed, [demoStanje] { delete demoStanje; });
    auto gumb = [&](const char* ime, const QString& natpis, std::function<void()> radnja) {
        auto* b = new QPushButton(natpis);
        b->setObjectName(ime);
        gumbi->addWidget(b);
        // This handler outlives the call of gumb, so it holds copies of radnja and the pointers;
        // only the form is held by reference.
        QObject::connect(b, &QPushButton::clicked, &forma, [&forma, demoStanje, log, radnja] {
            framework::Guard([&] {
                const ado::TDataSet& d = *forma.qMain;
                // The values are matched to the members of PostavkeTerminala by position, so their
                // order must follow the struct. Reading them at each click lets edits in the
                // current row take effect without reopening the window.
                demoStanje->Postavke = {tekstPolja(d, "Oznaka"), tekstPolja(d, "NazivTerminala"),
                                        tekstPolja(d, "TCP_IP"), tekstPolja(d, "TCP_Port")};
                radnja();
                log->setPlainText(demoStanje->Log);
            });
        });
    };
    gumb("btnConnect", QStringLiteral("Connect"), [demoStanje, raw] { demoStanje->Connect(raw->text()); });
    gumb("btnPosalji", QStringLiteral("Pošalji"), [demoStanje, raw] { demoStanje->Posalji(raw->text()); });
    gumb("btnPrilagodjeniZaslon", QStringLiteral("Prikaz prilagođenog zaslona"),
         [demoStanje] { demoStanje->PrikaziPrilagodjeniZaslon(); });
}

} // namespace pos::postavke
