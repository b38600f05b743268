#include "payroll/obracun/TfrmPlaceObracunPregledIzmjena.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "payroll/hr/PravilaDjelatnika.h"
#include "payroll/obracun/Mreze.h"
#include "payroll/obracun/ObracunPlace.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

namespace {

// An amount as the user writes it ("1.234,56") as a decimal text.
QString IznosIzUnosa(const QString& t) {
    QString s = t.trimmed();
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.isEmpty() ? QStringLiteral("0") : s;
}

} // namespace

TfrmPlaceObracunPregledIzmjena::TfrmPlaceObracunPregledIzmjena(QWidget* owner, const QString& zaglavljeID)
    : QDialog(owner), zaglavlje_(zaglavljeID.trimmed()) {
    setObjectName(QStringLiteral("frmPlaceObracunPregledIzmjena"));
    setWindowTitle(QStringLiteral("Pregled"));
    auto* l = new QVBoxLayout(this);
    auto* tabovi = new QTabWidget(this);
    auto* osnovno = new QWidget(tabovi);
    auto* lo = new QVBoxLayout(osnovno);
    auto* oznaka = new QHBoxLayout;
    Label99 = new QLabel(QStringLiteral("Oznaka načina umanjenja MIO1 osnovice:"), osnovno);
    oznaka->addWidget(Label99);
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1 = new QLineEdit(osnovno);
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setObjectName(
        QStringLiteral("dbeOznakaNacinaUmanjenjaOsnoviceMIO1"));
    oznaka->addWidget(dbeOznakaNacinaUmanjenjaOsnoviceMIO1);
    btnAzurirajOznakuNacinaUmanjenjaMIO1 =
        Gumb(osnovno, oznaka, QStringLiteral("Ažuriraj"), "btnAzurirajOznakuNacinaUmanjenjaMIO1");
    lo->addLayout(oznaka);
    const auto polje = [](QWidget* roditelj, QFormLayout* f, const QString& natpis, const char* ime) {
        auto* e = new QLineEdit(roditelj);
        e->setObjectName(QString::fromLatin1(ime));
        e->setAlignment(Qt::AlignRight);
        f->addRow(natpis, e);
        return e;
    };
    gbPostotakUmanjenjaPoreza =
        new QGroupBox(QStringLiteral("Oznaka 2 - koriste se podaci Porezne uprave "), osnovno);
    gbPostotakUmanjenjaPoreza->setObjectName(QStringLiteral("gbPostotakUmanjenjaPoreza"));
    auto* f2 = new QFormLayout(gbPostotakUmanjenjaPoreza);
    dbeMIO1IznosUmanjenja =
        polje(gbPostotakUmanjenjaPoreza, f2, QStringLiteral("Iznos umanjenja mjesečne MIO1 osnovice :"),
              "dbeMIO1IznosUmanjenja");
    lo->addWidget(gbPostotakUmanjenjaPoreza);
    gbIzjavePoslodavaca =
        new QGroupBox(QStringLiteral("Oznaka 3 - Djelatnik dostavlja Izjave svim poslodavcima"), osnovno);
    gbIzjavePoslodavaca->setObjectName(QStringLiteral("gbIzjavePoslodavaca"));
    auto* f3 = new QFormLayout(gbIzjavePoslodavaca);
    dbeIznosBrutoPlaceSvihPoslodavaca =
        polje(gbIzjavePoslodavaca, f3, QStringLiteral("Ukupna bruto plaća svih poslodavaca:"),
              "dbeIznosBrutoPlaceSvihPoslodavaca");
    dbePostotakPrimjeneOsnoviceMIO1 =
        polje(gbIzjavePoslodavaca, f3, QStringLiteral("Postotak primjene MIO1 osnovice:"),
              "dbePostotakPrimjeneOsnoviceMIO1");
    Label2 = new QLabel(QStringLiteral("Iznos umanjenja mjesečne MIO1 osnovice :"), gbIzjavePoslodavaca);
    lbMIO1IznosUmanjenja3 = Label2;
    dbeMIO1IznosUmanjenja3 = new QLineEdit(gbIzjavePoslodavaca);
    dbeMIO1IznosUmanjenja3->setObjectName(QStringLiteral("dbeMIO1IznosUmanjenja3"));
    dbeMIO1IznosUmanjenja3->setReadOnly(true);
    dbeMIO1IznosUmanjenja3->setEnabled(false);
    f3->addRow(Label2, dbeMIO1IznosUmanjenja3);
    lo->addWidget(gbIzjavePoslodavaca);
    tabovi->addTab(osnovno, QStringLiteral("&Osnovno"));
    l->addWidget(tabovi);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnPotvrdi");
    btnZatvori = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnZatvori");
    l->addLayout(gumbi);
    Label99->installEventFilter(this);
    Label2->installEventFilter(this);
    dbeIznosBrutoPlaceSvihPoslodavaca->installEventFilter(this);

    connect(dbeOznakaNacinaUmanjenjaOsnoviceMIO1, &QLineEdit::editingFinished, this,
            [this] { dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit(); });
    connect(btnAzurirajOznakuNacinaUmanjenjaMIO1, &QPushButton::clicked, this,
            [this] { btnAzurirajOznakuNacinaUmanjenjaMIO1Click(); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);

    if (zaglavlje_.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT coalesce(PostotakPrimjeneOsnoviceMIO1, 0)::numeric(19, 2)::text, "
                  "coalesce(OznakaNacinaUmanjenjaOsnoviceMIO1, ''), "
                  "coalesce(IznosBrutoPlaceSvihPoslodavaca, 0)::numeric(19, 2)::text, "
                  "coalesce(MIO1IznosUmanjenja, 0)::numeric(19, 2)::text FROM PlacaZaglavlja WHERE ID = " +
                  funkcije::GuidLiteral(zaglavlje_));
    q.Open();
    if (q.Eof())
        return;
    pronadjeno_ = true;
    dbePostotakPrimjeneOsnoviceMIO1->setText(Iznos(q.Fields(0).AsString()));
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setText(q.Fields(1).AsString());
    dbeIznosBrutoPlaceSvihPoslodavaca->setText(Iznos(q.Fields(2).AsString()));
    dbeMIO1IznosUmanjenja->setText(Iznos(q.Fields(3).AsString()));
    dbeMIO1IznosUmanjenja3->setText(Iznos(q.Fields(3).AsString()));
    const QString m = q.Fields(1).AsString().trimmed();
    if (m == QLatin1String("2"))
        gbIzjavePoslodavaca->hide();
    else if (m == QLatin1String("3"))
        gbPostotakUmanjenjaPoreza->hide();
}

void TfrmPlaceObracunPregledIzmjena::Grupe(const QString& m) {
    if (m == QLatin1String("0")) {
        gbPostotakUmanjenjaPoreza->show();
        gbIzjavePoslodavaca->show();
    } else if (m == QLatin1String("2")) {
        gbIzjavePoslodavaca->hide();
        gbPostotakUmanjenjaPoreza->show();
    } else if (m == QLatin1String("3")) {
        gbPostotakUmanjenjaPoreza->hide();
        gbIzjavePoslodavaca->show();
        lbMIO1IznosUmanjenja3->hide();
        dbeMIO1IznosUmanjenja3->hide();
    }
}

void TfrmPlaceObracunPregledIzmjena::dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit() {
    const QString m = dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text().trimmed();
    Grupe(m);
    if (m == QLatin1String("2")) {
        dbeIznosBrutoPlaceSvihPoslodavaca->setText(QStringLiteral("0,00"));
        dbePostotakPrimjeneOsnoviceMIO1->setText(QStringLiteral("100,00"));
        dbeMIO1IznosUmanjenja->setFocus();
    } else if (m == QLatin1String("3")) {
        dbeMIO1IznosUmanjenja->setText(QStringLiteral("0,00"));
        dbeMIO1IznosUmanjenja3->setText(QStringLiteral("0,00"));
        dbeIznosBrutoPlaceSvihPoslodavaca->setFocus();
    } else if (m == QLatin1String("0")) {
        for (QLineEdit* e : {dbeMIO1IznosUmanjenja, dbeMIO1IznosUmanjenja3, dbeIznosBrutoPlaceSvihPoslodavaca,
                             dbePostotakPrimjeneOsnoviceMIO1})
            e->setText(QStringLiteral("0,00"));
        btnPotvrdi->setFocus();
    }
}

void TfrmPlaceObracunPregledIzmjena::dbeIznosBrutoPlaceSvihPoslodavacaClick() {
    lbMIO1IznosUmanjenja3->hide();
    dbeMIO1IznosUmanjenja3->hide();
}

bool TfrmPlaceObracunPregledIzmjena::OznakaUmanjenjaIspravna(const QString& oznaka) {
    const QString poruka = payroll::hr::ProvjeriOznakuUmanjenjaMIO1(oznaka, false);
    if (poruka.isEmpty())
        return true;
    framework::ShowMessage(poruka);
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setFocus();
    return false;
}

void TfrmPlaceObracunPregledIzmjena::btnAzurirajOznakuNacinaUmanjenjaMIO1Click() {
    const QString m = dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text().trimmed();
    if (zaglavlje_.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nedostaje zaglavlje."));
        return;
    }
    if (m.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Oznaka načina umanjenja MIO1 osnovice ne može biti prazna. "));
        return;
    }
    if (!OznakaUmanjenjaIspravna(m))
        return;
    try {
        Veza().Execute("UPDATE PlacaZaglavlja SET OznakaNacinaUmanjenjaOsnoviceMIO1 = " + rtl::QuotedStr(m) +
                       " WHERE ID = " + funkcije::GuidLiteral(zaglavlje_));
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(e.message());
        return;
    }
    reject();
}

void TfrmPlaceObracunPregledIzmjena::btnPotvrdiClick() {
    // The dialog stays open on a wrong mark or amount and on the database's refusal, so the
    // caller never recalculates the payroll on values that were not saved.
    const QString oznaka = dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text().trimmed();
    if (!OznakaUmanjenjaIspravna(oznaka))
        return;
    QStringList iznosi;
    for (QLineEdit* e :
         {dbeMIO1IznosUmanjenja, dbeIznosBrutoPlaceSvihPoslodavaca, dbePostotakPrimjeneOsnoviceMIO1}) {
        iznosi << IznosSql(IznosIzUnosa(e->text()));
        if (iznosi.last() == QLatin1String("NULL")) {
            framework::ShowMessage(PorukaNeispravnogIznosa());
            e->setFocus();
            return;
        }
    }
    try {
        Veza().Execute(
            "UPDATE PlacaZaglavlja SET OznakaNacinaUmanjenjaOsnoviceMIO1 = " + rtl::QuotedStr(oznaka) +
            ", MIO1IznosUmanjenja = " + iznosi.at(0) + ", IznosBrutoPlaceSvihPoslodavaca = " + iznosi.at(1) +
            ", PostotakPrimjeneOsnoviceMIO1 = " + iznosi.at(2) +
            " WHERE ID = " + funkcije::GuidLiteral(zaglavlje_));
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(e.message());
        return;
    }
    accept();
}

bool TfrmPlaceObracunPregledIzmjena::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label2)
            framework::ShowMessage(
                QStringLiteral("Izračunava se automatski temeljem ukupnog bruta kod svih "
                               "poslodavaca\r\ni bruto plaće koja se izračuna u ovom obračunu"));
        else if (o == Label99) {
            const QString crta(76, QLatin1Char('-'));
            framework::ShowMessage(
                QStringLiteral("Ukupna bruto plaća - više isplata ili kod više poslodavaca   \r\n") + crta +
                QStringLiteral("\r\nOznaka načina umanjenja osnovice MIO1 doprinosa na plaću     \r\n") +
                crta +
                QStringLiteral(
                    "\r\n2 - koriste se podaci Porezne uprave\r\n\r\n3 - radi kod više poslodavaca i "
                    "dostavlja Izjave svima\r\n") +
                crta +
                QStringLiteral("\r\n0 - nema prava na umanjenje \r\n1 - radi kod jednog poslodavca\r\n") +
                crta +
                QStringLiteral(
                    "\r\nAko je postotak primjene MIO1 osnovice = 0 tada je i Oznaka 0 (*)\r\nKada nema "
                    "pravo na umanjenje koristite postotak primjene MIO1 osnovice = 0\r\n") +
                crta + QStringLiteral("\r\nOznake 0, 1 - program popunjava automatski temeljem iznosa\r\n") +
                QString(21, QLatin1Char(' ')) +
                QStringLiteral("osim u slučaju * kada se inicijalizira Oznaka 0"));
        } else if (o == dbeIznosBrutoPlaceSvihPoslodavaca)
            dbeIznosBrutoPlaceSvihPoslodavacaClick();
    }
    return QDialog::eventFilter(o, e);
}

} // namespace payroll::obracun
