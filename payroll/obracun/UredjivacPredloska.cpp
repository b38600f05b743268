#include "payroll/obracun/UredjivacPredloska.h"

#include "payroll/obracun/Mreze.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

namespace {

// A number as the user types it ("1.500,00") as a decimal text.
QString Decimalno(const QLineEdit* e) {
    return e->text().trimmed().remove('.').replace(',', '.');
}

} // namespace

UredjivacPredloska::UredjivacPredloska(QWidget* roditelj, const QString& radnaOrganizacijaID)
    : QWidget(roditelj), ro_(radnaOrganizacijaID), predlozak_(Veza(), radnaOrganizacijaID) {
    auto* lt = new QVBoxLayout(this);
    lt->setContentsMargins(0, 0, 0, 0);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Vrsta zarade:"), this));
    cmbPredlozakVrstaZarade = new QComboBox(this);
    cmbPredlozakVrstaZarade->setObjectName(QStringLiteral("cmbPredlozakVrstaZarade"));
    red->addWidget(cmbPredlozakVrstaZarade);
    const auto polje = [&](const QString& naslov, const char* ime) {
        red->addWidget(new QLabel(naslov, this));
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ime));
        red->addWidget(e);
        return e;
    };
    edtPredlozakSati = polje(QStringLiteral("Broj sati"), "edtPredlozakSati");
    edtPredlozakDani = polje(QStringLiteral("Broj dana"), "edtPredlozakDani");
    edtPredlozakNaRuke = polje(QStringLiteral("Isplata na ruke"), "edtPredlozakNaRuke");
    edtPredlozakNeto = polje(QStringLiteral("Neto plaća"), "edtPredlozakNeto");
    edtPredlozakBruto = polje(QStringLiteral("Bruto plaća"), "edtPredlozakBruto");
    btnPredlozakDodaj = Gumb(this, red, QStringLiteral("Dodaj"), "btnPredlozakDodaj");
    btnPredlozakObrisi = Gumb(this, red, QStringLiteral("Obriši"), "btnPredlozakObrisi");
    lt->addLayout(red);
    grdPredlozak = Mreza(this, "grdPredlozak");
    lt->addWidget(grdPredlozak);
    labPredlozakUkupno = new QLabel(this);
    labPredlozakUkupno->setObjectName(QStringLiteral("labPredlozakUkupno"));
    lt->addWidget(labPredlozakUkupno);

    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT V.ID::text, V.Naziv FROM PlacaVrsteZarada V JOIN PlacaVrsteDohotka D ON D.ID = "
                  "V.VrstaDohotkaID WHERE D.Naziv = 'Plaća' ORDER BY V.Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        cmbPredlozakVrstaZarade->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());

    connect(btnPredlozakDodaj, &QPushButton::clicked, this, [this] { btnPredlozakDodajClick(); });
    connect(btnPredlozakObrisi, &QPushButton::clicked, this, [this] { btnPredlozakObrisiClick(); });
}

void UredjivacPredloska::Osvjezi() {
    if (!obracunID_.isEmpty())
        predlozak_.UMjesecObracuna(obracunID_);
    Napuni(grdPredlozak,
           "SELECT P.ID::text, to_char(P.OdDatuma, 'DD.MM.YYYY'), to_char(P.DoDatuma, 'DD.MM.YYYY'), "
           "V.Naziv, M.Oznaka, N.Oznaka, P.Koeficijent::numeric(19, 2)::text, P.BrojSati::numeric(19, "
           "2)::text, P.BrojDana::numeric(19, 2)::text, P.IsplataNaRukeIznos, P.NetoPlaca, P.BrutoPlaca FROM "
           "PlacaPredlosci P LEFT JOIN PlacaVrsteZarada V ON V.ID = P.VrstaZaradeID LEFT JOIN "
           "PlacaOznakeMjesecaUOsiguranju M ON M.ID = P.OznakaMjesecaUOsiguranjuID LEFT JOIN "
           "PlacaNaciniIsplate N ON N.ID = P.NacinIsplateID WHERE P.RadnaOrganizacijaID = " +
               funkcije::GuidLiteral(ro_) + " ORDER BY P.RedniBroj",
           {QString(), QStringLiteral("Od datuma"), QStringLiteral("Do datuma"),
            QStringLiteral("Vrsta zarade"), QStringLiteral("Mj"), QStringLiteral("NI"),
            QStringLiteral("Koeficijent"), QStringLiteral("Broj sati"), QStringLiteral("Broj dana"),
            QStringLiteral("Isplata na ruke"), QStringLiteral("Neto plaća"), QStringLiteral("Bruto plaća")},
           {6, 7, 8, 9, 10, 11});
    const UkupnoPredloska u = predlozak_.Ukupno();
    labPredlozakUkupno->setText(QStringLiteral("Ukupno:   Sati: %1   Neto: %2   Bruto: %3")
                                    .arg(Iznos(u.sati), Iznos(u.neto), Iznos(u.bruto)));
}

void UredjivacPredloska::btnPredlozakDodajClick() {
    if (obracunID_.isEmpty() || !framework::shellHooks().ProvjeriPravoModula(
                                    QStringLiteral("Plaće"), QStringLiteral("Dodavanje"), true))
        return;
    const StavkaPredloska s{cmbPredlozakVrstaZarade->currentData().toString(),
                            Decimalno(edtPredlozakSati),
                            Decimalno(edtPredlozakDani),
                            Decimalno(edtPredlozakNaRuke),
                            Decimalno(edtPredlozakNeto),
                            Decimalno(edtPredlozakBruto)};
    predlozak_.DodajStavku(obracunID_, s);
    if (!predlozak_.Greska().isEmpty())
        framework::ShowMessage(predlozak_.Greska());
    for (QLineEdit* e :
         {edtPredlozakSati, edtPredlozakDani, edtPredlozakNaRuke, edtPredlozakNeto, edtPredlozakBruto})
        e->clear();
    Osvjezi();
}

void UredjivacPredloska::btnPredlozakObrisiClick() {
    const QString id = Kljuc(grdPredlozak);
    if (id.isEmpty() || !framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                                     QStringLiteral("Brisanje"), true))
        return;
    predlozak_.ObrisiStavku(id);
    Osvjezi();
}

} // namespace payroll::obracun
