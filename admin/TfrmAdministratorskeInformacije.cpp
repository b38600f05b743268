#include "admin/TfrmAdministratorskeInformacije.h"

#include "framework/Poruke.h"
#include "funkcije/IntegritetBaze.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/Trigeri.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {

namespace {

// The command line as started, a password after "/login <user>" shown as asterisks.
QString komandnaLinija() {
    QStringList a = QCoreApplication::arguments();
    for (int i = 0; i + 2 < a.size(); ++i)
        if (a[i].compare("/login", Qt::CaseInsensitive) == 0)
            a[i + 2] = QString(a[i + 2].size(), '*');
    return a.join(' ');
}

QPlainTextEdit* popisInformacija(QWidget* w, QVBoxLayout* l, const char* naslov) {
    l->addWidget(new QLabel(QString::fromUtf8(naslov), w));
    auto* m = new QPlainTextEdit(w);
    m->setReadOnly(true);
    l->addWidget(m);
    return m;
}

} // namespace

TfrmAdministratorskeInformacije::TfrmAdministratorskeInformacije(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setWindowTitle("Administratorske informacije");
    auto* l = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    l->addWidget(pcMain);

    auto* parametri = new QWidget(pcMain);
    auto* pl = new QVBoxLayout(parametri);
    lblKomandnaLinija = new QLabel(komandnaLinija(), parametri);
    lblKomandnaLinija->setWordWrap(true);
    pl->addWidget(lblKomandnaLinija);
    pl->addWidget(new QLabel("POZOR:\n- nazivi su osjetljivi na veličinu slova\n"
                             "- ispred i iza znaka jednakosti ne koristite razmak",
                             parametri));
    pl->addStretch();
    pcMain->addTab(parametri, "Parametri za poziv &WELMO-a");

    auto* korisnik = new QWidget(pcMain);
    auto* kf = new QFormLayout(korisnik);
    kf->addRow(new QLabel("Podaci o trenutnom korisniku", korisnik));
    lblKorisnik = new QLabel(conn.ExecuteScalar("SELECT session_user").toString(), korisnik);
    kf->addRow("Name:", lblKorisnik);
    kf->addRow("Parametri.User:", new QLabel(conn.Params().User, korisnik));
    kf->addRow("Naziv baze:", new QLabel(conn.Params().Database, korisnik));
    pcMain->addTab(korisnik, "&Korisnik");

    auto* baza = new QWidget(pcMain);
    auto* bl = new QVBoxLayout(baza);
    bl->addWidget(new QLabel("Podaci o ispravnosti baze", baza));
    bl->addWidget(
        new QLabel("POZOR: Postojanje tablica bez primarnog ključa te isključenih relacija ili trigera može "
                   "upućivati na neispravnost baze!",
                   baza));
    mBezPrimarnogKljuca = popisInformacija(baza, bl, "POPIS TABLICA BEZ PRIMARNOG KLJUČA:");
    mIskljuceneRelacije = popisInformacija(baza, bl, "POPIS TABLICA S ISKLJUČENIM RELACIJAMA:");
    mIskljuceniTrigeri = popisInformacija(baza, bl, "POPIS TABLICA S ISKLJUČENIM TRIGERIMA:");
    auto* gumbi = new QHBoxLayout;
    const std::pair<const char*, void (TfrmAdministratorskeInformacije::*)()> radnje[] = {
        {"Uključi isključene relacije", &TfrmAdministratorskeInformacije::btnUkljuciRelacijeClick},
        {"Uključi isključene trigere", &TfrmAdministratorskeInformacije::btnUkljuciTrigereClick},
        {"Provjeri okidanje trigera", &TfrmAdministratorskeInformacije::btnProvjeriOkidanjeClick},
        {"Poništi CONTEXT_INFO", &TfrmAdministratorskeInformacije::btnPonistiContextInfoClick},
    };
    for (const auto& [natpis, radnja] : radnje) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), baza);
        gumbi->addWidget(b);
        connect(b, &QPushButton::clicked, this, radnja);
    }
    bl->addLayout(gumbi);
    pcMain->addTab(baza, "Provjera baze");

    auto* zatvori = new QPushButton("&Zatvori", this);
    connect(zatvori, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(zatvori, 0, Qt::AlignRight);
    PopuniProvjeruBaze();
    pcMain->setCurrentIndex(0);
}

void TfrmAdministratorskeInformacije::PopuniProvjeruBaze() {
    QString lista;
    funkcije::DohvatiTabliceBezPrimarnogKljuca(conn_, lista);
    mBezPrimarnogKljuca->setPlainText(lista.isEmpty() ? "SVE TABLICE IMAJU PRIMARY KEY" : lista);
    lista.clear();
    funkcije::DohvatiIskljuceneRelacije(conn_, lista);
    mIskljuceneRelacije->setPlainText(lista.isEmpty() ? "SVE RELACIJE SU UKLJUČENE" : lista);
    lista.clear();
    funkcije::DohvatiIskljuceneTrigere(conn_, lista);
    mIskljuceniTrigeri->setPlainText(lista.isEmpty() ? "SVI TRIGERI SU UKLJUČENI" : lista);
}

void TfrmAdministratorskeInformacije::btnUkljuciRelacijeClick() {
    QString lista;
    funkcije::DohvatiIskljuceneRelacije(conn_, lista);
    if (!lista.isEmpty())
        funkcije::UkljuciIskljuceneRelacije(conn_);
    PopuniProvjeruBaze();
}

void TfrmAdministratorskeInformacije::btnUkljuciTrigereClick() {
    QString lista;
    funkcije::DohvatiIskljuceneTrigere(conn_, lista);
    if (!lista.isEmpty())
        funkcije::UkljuciIskljuceneTrigere(conn_);
    PopuniProvjeruBaze();
}

void TfrmAdministratorskeInformacije::btnProvjeriOkidanjeClick() {
    if (funkcije::TrigeriOkidaju(conn_))
        framework::ShowMessage("Okidanje trigera je ispravno.");
    else
        framework::ErrorBox(
            "Okidanje trigera je iz nepoznatih razloga onemogućeno.\r\nPrekinite s radom, zatvorite "
            "Welmo i ponovno pokrenite računalo.\r\nNapravite restart SQL Servera ako je na drugom "
            "računalu.");
}

void TfrmAdministratorskeInformacije::btnPonistiContextInfoClick() {
    QString prije;
    try {
        prije = conn_.ExecuteScalar("SELECT encode(context_info(), 'hex')").toString();
    } catch (const std::exception&) {
        // Counts as empty.
    }
    funkcije::PonistiContextInfo(conn_);
    framework::ShowMessage(prije.trimmed().isEmpty() ? "CONTEXT_INFO je već bio poništen."
                                                     : "CONTEXT_INFO je bio setiran pa je sada poništen.");
}

} // namespace admin
