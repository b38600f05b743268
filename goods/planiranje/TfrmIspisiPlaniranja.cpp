#include "goods/planiranje/TfrmIspisiPlaniranja.h"

#include "documents/Zajednicko.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/report/ReportWriter.h"
#include "framework/report/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/planiranje/IspisiPlaniranja.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace goods::planiranje {

namespace {

QDate datumIspisa(framework::TKWDateEdit* e) {
    return e->Date().toDateTime().date();
}
void postaviDatumIspisa(framework::TKWDateEdit* e, const QDate& d) {
    e->SetDate(QDateTime(d, QTime(0, 0)));
}
QString vrste(const QStringList& klase) {
    return QStringLiteral(
               "SELECT d.ID, d.Naziv, d.Ulazni, d.Izlazni FROM FakturiranjeDokumenti d JOIN "
               "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('%1') ORDER BY d.Naziv")
        .arg(klase.join(QStringLiteral("', '")));
}
Pisac uIzvjestaj() {
    return [](const QString& t, bool noviRed) { framework::RepWrite(t, noviRed); };
}
// The kind of the list named so, when it is there.
void postaviVrstu(framework::TKWLookupEdit* e, ado::TADOQuery* parametri, const QString& naziv) {
    if (!e->LookupDataSet)
        return;
    e->LookupDataSet->Open();
    if (e->LookupDataSet->Locate(QStringLiteral("Naziv"), naziv)) {
        parametri->FieldByName(QStringLiteral("DokumentID"))
            .SetValue(e->LookupDataSet->FieldByName(QStringLiteral("ID")).Value());
        e->PrikaziPolje();
    }
}

} // namespace

void TfrmIspisPlaniranja::dodajIzbore(const QStringList& natpisi) {
    auto* g = new QGroupBox(QStringLiteral("Ispis:"), this);
    auto* l = new QVBoxLayout(g);
    glavni->addWidget(g);
    for (QString n : natpisi) {
        const bool oznaci = n.startsWith(QLatin1Char('+'));
        if (oznaci)
            n.remove(0, 1);
        auto* c = new QCheckBox(n, g);
        c->setChecked(oznaci);
        l->addWidget(c);
        izbori << c;
    }
}

bool TfrmIspisPlaniranja::oznacen(int i) const {
    return izbori[i]->isChecked();
}

void TfrmIspisPlaniranja::zavrsi(bool tekst) {
    if (framework::TfrmIzvjestaj* v = framework::RepEnd(this, tekst)) {
        v->FFooter = QStringLiteral(" ");
        v->FMarginTop = QStringLiteral("0.39370");
        v->FMarginBottom = QStringLiteral("0.39370");
        if (!tekst)
            v->FDefaultEmail = proizvodnja::EmailPartneraDokumentaProizvodnje();
    }
}

TfrmProizvodnjaIspisNarudzbenice::TfrmProizvodnjaIspisNarudzbenice(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisNarudzbenice"),
                          QStringLiteral("Proizvodnja - Ispis narudžbenice")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    dodajDokument(this, QStringLiteral("Dokument:"),
                  vrste({QString::fromUtf8(kKlasaDnevnih), QString::fromUtf8(kKlasaGeneralnih)}));
    dodajJedinicu(this);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisNarudzbenice::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
    postaviVrstu(leDokument, qParametri, QString::fromUtf8("Narudžbenica proizvodnji"));
}

void TfrmProizvodnjaIspisNarudzbenice::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        DokumentID().isEmpty())
        return;
    framework::RepBegin(1, true);
    try {
        IspisiNarudzbenice(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                           DokumentID(), leDokument->text(), datumIspisa(dtpOdDatuma), uIzvjestaj());
    } catch (const std::exception& e) {
        framework::RepClose(this, true);
        framework::ShowMessage(QStringLiteral("Dohvat podataka iz zaglavlja nije uspio!\r\n\r\n") +
                               ado::messageOf(e));
        return;
    }
    zavrsi(true);
}

TfrmProizvodnjaIspisRadnogNaloga::TfrmProizvodnjaIspisRadnogNaloga(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisRadnogNaloga"),
                          QStringLiteral("Proizvodnja - Ispis radnog naloga")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = dodajDatum(this, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    dodajIzbore({QStringLiteral("+Sumarni radni nalog"), QStringLiteral("Radni nalog po periodima rada"),
                 QStringLiteral("Obrazac za djelatnike")});
    dodajJedinicu(this);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisRadnogNaloga::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate());
    postaviDatumIspisa(dtpDoDatuma, QDate::currentDate());
}

void TfrmProizvodnjaIspisRadnogNaloga::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma) || PoslovnaJedinicaID().isEmpty() ||
        !(oznacen(0) || oznacen(1) || oznacen(2)))
        return;
    framework::RepBegin(1, true);
    // The work orders by work period and the workers' form have no page of their own.
    if (oznacen(0))
        IspisiRadniNalog(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                         datumIspisa(dtpOdDatuma), datumIspisa(dtpDoDatuma), uIzvjestaj());
    zavrsi(true);
}

TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala::TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala(
    QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisPripremaIzdatniceRepromaterijala"),
                          QStringLiteral("Proizvodnja - Ispis pripreme izdatnice repromaterijala")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    dodajJedinicu(this);
    dodajIzbore({QStringLiteral("+Sumarna izdatnica"), QStringLiteral("+Izdatnica po periodima rada")});
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
}

void TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        PoslovnaJedinicaID().isEmpty() || !(oznacen(0) || oznacen(1)))
        return;
    framework::RepBegin(1, true);
    IspisiPripremuIzdatnice(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                            datumIspisa(dtpOdDatuma), oznacen(0), oznacen(1), uIzvjestaj());
    zavrsi(true);
}

TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave::TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisIzdatnicaPoPlanuDostave"),
                          QStringLiteral("Proizvodnja - Ispis izdatnice proizvodnje po planu dostave")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    dodajIzbore({QStringLiteral("Sumarna izdatnica po smjenama"),
                 QStringLiteral("+Sumarna izdatnica po planu dostave"),
                 QStringLiteral("Sumarna izdatnica po radnim mjestima"),
                 QStringLiteral("+Sumarna izdatnica po radnim mjestima i smjenama")});
    dodajJedinicu(this);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
}

void TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        PoslovnaJedinicaID().isEmpty() || !(oznacen(0) || oznacen(1) || oznacen(2) || oznacen(3)))
        return;
    framework::RepBegin(1, true);
    IspisiIzdatnicePoPlanuDostave(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                                  datumIspisa(dtpOdDatuma), {oznacen(0), oznacen(1), oznacen(2), oznacen(3)},
                                  uIzvjestaj(), [](const QString& t) { framework::ShowMessage(t); });
    zavrsi(true);
}

TfrmProizvodnjaIspisDostavniceOtpremnice::TfrmProizvodnjaIspisDostavniceOtpremnice(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisDostavniceOtpremnice"),
                          QStringLiteral("Proizvodnja - Ispis dostavnice / otpremnice")) {
    auto* g = new QGroupBox(QStringLiteral("Datum i dan:"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dtpOdDatuma = dodajDatum(g, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    auto* red = new QWidget(g);
    g->layout()->addWidget(red);
    auto* f = new QFormLayout(red);
    cbDan = new QComboBox(red);
    for (const DanProizvodnje& d : DaniProizvodnje())
        cbDan->addItem(QString::fromUtf8(d.naziv));
    f->addRow(QStringLiteral("Inicijaliziraj narudžbu za dan:"), cbDan);
    dodajDokument(this, QStringLiteral("Dokument:"),
                  QStringLiteral("SELECT ID, Naziv, Ulazni, Izlazni, TekstZaglavlja, TekstPodnozja FROM "
                                 "FakturiranjeDokumenti WHERE Naziv = 'Otpremnice' ORDER BY Naziv"));
    dodajJedinicu(this);
    dodajPeriodDostave(this, QStringLiteral("Period dostave:"));
    auto* brojevi = new QGroupBox(QStringLiteral("Broj dokumenta:"), this);
    auto* fb = new QFormLayout(brojevi);
    glavni->addWidget(brojevi);
    edtOdBroja = new QLineEdit(brojevi);
    edtDoBroja = new QLineEdit(brojevi);
    fb->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    fb->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    // Leaving the date chooses the weekday of the day after it.
    framework::On(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] {
        const QDate d = datumIspisa(dtpOdDatuma);
        if (d.isValid())
            cbDan->setCurrentIndex(DanUTjednu(d.addDays(1)));
    });
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisDostavniceOtpremnice::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
    cbDan->setCurrentIndex(DanUTjednu(QDate::currentDate().addDays(2)));
    postaviVrstu(leDokument, qParametri, QStringLiteral("Otpremnice"));
}

void TfrmProizvodnjaIspisDostavniceOtpremnice::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        DokumentID().isEmpty())
        return;
    const int od = edtOdBroja->text().trimmed().toInt(), doBroja = edtDoBroja->text().trimmed().toInt();
    if (!edtOdBroja->text().trimmed().isEmpty() && (od <= 0 || doBroja < od))
        return;
    framework::RepBegin(1, true);
    IspisiDostavnice(*qParametri->Connection(),
                     {RadnaOrganizacijaID(),
                      DokumentID(),
                      leDokument->text(),
                      PoslovnaJedinicaID(),
                      PeriodDostaveID(),
                      {},
                      datumIspisa(dtpOdDatuma),
                      od,
                      od > 0 ? doBroja : 0,
                      cbDan->currentIndex()},
                     uIzvjestaj());
    zavrsi(true);
}

TfrmProizvodnjaIspisDokumenata::TfrmProizvodnjaIspisDokumenata(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisDokumenata"),
                          QStringLiteral("Proizvodnja - Ispis dokumenata")) {
    dodajDokument(this, QStringLiteral("Dokument:"),
                  vrste({QStringLiteral("Primke proizvodnje"), QStringLiteral("Izdatnice proizvodnje"),
                         QStringLiteral("Prodaja"), QStringLiteral("Računi")}));
    dodajJedinicu(this, true);
    auto* g = new QGroupBox(QStringLiteral("Datum knjiženja:"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dtpOdDatuma = dodajDatum(g, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = dodajDatum(g, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    auto* brojevi = new QGroupBox(QStringLiteral("Broj dokumenta:"), this);
    auto* fb = new QFormLayout(brojevi);
    glavni->addWidget(brojevi);
    edtOdBroja = new QLineEdit(brojevi);
    edtDoBroja = new QLineEdit(brojevi);
    fb->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    fb->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    framework::On(leDokument, &QLineEdit::textChanged, this, [this] { PodesiMaxBroj(); });
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisDokumenata::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    const auto period =
        Redovi(*qParametri->Connection(),
               QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM ProizvodnjaPostavke p "
                              "JOIN sysusers u ON u.uid = p.UserID WHERE :k IN (u.name, u.login) LIMIT 1"),
               {{QStringLiteral("k"), framework::dokumentServisi().Korisnik()}});
    const QDate od =
        period.isEmpty() ? QDate() : period[0].value(QStringLiteral("knjizenjeoddatuma")).toDate();
    const QDate doDatuma =
        period.isEmpty() ? QDate() : period[0].value(QStringLiteral("knjizenjedodatuma")).toDate();
    const int g = QDate::currentDate().year();
    postaviDatumIspisa(dtpOdDatuma, od.isValid() ? od : QDate(g, 1, 1));
    postaviDatumIspisa(dtpDoDatuma, doDatuma.isValid() ? doDatuma : QDate(g, 12, 31));
    postaviVrstu(leDokument, qParametri, QStringLiteral("Primke proizvodnje"));
    PodesiMaxBroj();
}

void TfrmProizvodnjaIspisDokumenata::PodesiMaxBroj() {
    if (!qParametri->Active())
        return;
    const QVariant max = framework::Skalar(
        *qParametri->Connection(),
        QStringLiteral(
            "SELECT max(z.Broj) FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = :ro AND "
            "CAST(z.Datum AS date) BETWEEN CAST(:od AS date) AND CAST(:do AS date) AND (CAST(:pj AS uuid) "
            "IS NULL OR z.PoslovnaJedinicaID = CAST(:pj AS uuid)) AND (CAST(:dok AS uuid) IS NULL OR "
            "z.DokumentFakturiranjaID = CAST(:dok AS uuid))"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID()},
         {QStringLiteral("od"), dtpOdDatuma->Date()},
         {QStringLiteral("do"), dtpDoDatuma->Date()},
         {QStringLiteral("pj"), PoslovnaJedinicaID().isEmpty() ? QVariant() : QVariant(PoslovnaJedinicaID())},
         {QStringLiteral("dok"), DokumentID().isEmpty() ? QVariant() : QVariant(DokumentID())}});
    edtOdBroja->setText(max.isNull() ? QStringLiteral("0") : QStringLiteral("1"));
    edtDoBroja->setText(max.isNull() ? QStringLiteral("0") : max.toString());
}

void TfrmProizvodnjaIspisDokumenata::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    // The documents of one print are in one home currency (the check shows its own message).
    if (!funkcije::RazdobljeUKunama(*qParametri->Connection(),
                                    QDateTime(datumIspisa(dtpOdDatuma), QTime(0, 0)),
                                    QDateTime(datumIspisa(dtpDoDatuma), QTime(0, 0))) ||
        DokumentID().isEmpty())
        return;
    const int od = edtOdBroja->text().trimmed().toInt(), doBroja = edtDoBroja->text().trimmed().toInt();
    edtOdBroja->setText(QString::number(od));
    edtDoBroja->setText(QString::number(doBroja));
    if (od == 0 || doBroja == 0 || doBroja < od)
        return;
    ado::TADOConnection& conn = *qParametri->Connection();
    const auto dokumenti = Redovi(
        conn,
        QStringLiteral(
            "SELECT z.ID, z.Broj, z.Datum, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS Izlazni "
            "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.DokumentFakturiranjaID = CAST(:dok AS "
            "uuid) AND CAST(z.Datum AS date) BETWEEN CAST(:od AS date) AND CAST(:do AS date) AND z.Broj "
            "BETWEEN :b1 AND :b2 AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = CAST(:pj AS uuid)) "
            "ORDER BY z.Datum, z.Broj"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID()},
         {QStringLiteral("dok"), DokumentID()},
         {QStringLiteral("od"), dtpOdDatuma->Date()},
         {QStringLiteral("do"), dtpDoDatuma->Date()},
         {QStringLiteral("b1"), od},
         {QStringLiteral("b2"), doBroja},
         {QStringLiteral("pj"),
          PoslovnaJedinicaID().isEmpty() ? QVariant() : QVariant(PoslovnaJedinicaID())}});
    framework::RepBegin(static_cast<int>(dokumenti.size()), false);
    for (const char* l :
         {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", "<html>", "<head>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
          "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">", "<title>Proizvodnja</title>",
          "<style>th { padding: 0.5mm; background: #E4E4E4; } td { padding: 0.5mm; } td.sum { padding: "
          "0.5mm; }</style>",
          "</head>", "<body>"})
        framework::RepWrite(QString::fromUtf8(l));
    for (int i = 0; i < dokumenti.size(); ++i) {
        const RedUpita& d = dokumenti[i];
        proizvodnja::IspisiDokumentProizvodnje(conn, sales::pregled::ID(d.value(QStringLiteral("id"))),
                                               leDokument->text(), 1,
                                               d.value(QStringLiteral("ulazni")).toInt() == 1,
                                               d.value(QStringLiteral("izlazni")).toInt() == 1, false);
        if (i + 1 < dokumenti.size())
            framework::RepWrite(QStringLiteral("<br style=\"page-break-after: always\">"));
    }
    framework::RepWrite(QStringLiteral("</body>"));
    framework::RepWrite(QStringLiteral("</html>"));
    zavrsi(false);
}

} // namespace goods::planiranje
