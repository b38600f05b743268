/*
 * Shows a dialog for working out change while both euros and kuna are accepted. The amounts and
 * the rules live in the KalkulatorPovrata behind k_, and the fields are only a view of it: leaving
 * a field parses its text, stores the value, runs that field's rule and lets prikazi rewrite every
 * amount. Buttons follow the same path of changing k_ and then redrawing. Pokreni is meant to run
 * before the dialog is shown, since it answers whether there is a rate to calculate with, and done
 * handles the screen keyboard on closing.
 */
#include "pos/postavke/TfrmKalkulatorPovrataNovca.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::postavke {

namespace {

// Writes Croatian notation, so 1234.5 becomes "1.234,50", and vrijednost has to read the same
// notation back. Only two decimals survive the trip: 2.346 is shown as "2,35" and read again as
// 2.35.
QString iznos(long double v) {
    return QLocale(QLocale::Croatian).toString(static_cast<double>(v), 'f', 2);
}

} // namespace

// This constructor takes the bill amount before the rate, but KalkulatorPovrata takes the rate
// first. Both are long double, so swapped arguments would compile without complaint.
TfrmKalkulatorPovrataNovca::TfrmKalkulatorPovrataNovca(QWidget* owner, long double iznosRacunaEur,
                                                       long double tecaj, const QDate& danas)
    : QDialog(owner), k_(std::make_unique<KalkulatorPovrata>(tecaj, iznosRacunaEur)), danas_(danas) {
    setObjectName("frmKalkulatorPovrataNovca");
    setWindowTitle(QStringLiteral("Kalkulator povrata novca 1.1.2023 - 14.1.2023"));
    auto* layout = new QVBoxLayout(this);
    // The label is fixed text; the rate handed to the calculator is the tecaj argument.
    auto* tecajTekst = new QLabel(QStringLiteral("FIKSNI TEČAJ KONVERZIJE 1 € = 7.53450 kn"));
    tecajTekst->setAlignment(Qt::AlignCenter);
    layout->addWidget(tecajTekst);

    auto* primitak = new QGroupBox;
    auto* g = new QGridLayout(primitak);
    auto polje = [](const char* ime, bool samoCitanje = false) {
        auto* e = new QLineEdit;
        e->setObjectName(ime);
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(samoCitanje);
        return e;
    };
    auto ocisti = [this](std::function<void()> radnja, QLineEdit* fokus) {
        auto* b = new QPushButton(QStringLiteral("x"));
        b->setFixedWidth(28);
        // The redraw has to follow the clearing, as the fields show k_ only after prikazi. Where a
        // click moves the focus to the button, a field being edited is left first, so its own rule
        // runs before the clearing.
        connect(b, &QPushButton::clicked, this, [this, radnja, fokus] {
            framework::Guard([&] {
                radnja();
                prikazi();
                if (fokus)
                    fokus->setFocus();
            });
        });
        return b;
    };
    edtIznosRacunaEUR = polje("edtIznosRacunaEUR");
    edtDodatniIznosEUR = polje("edtDodatniIznosEUR");
    edtDodatniIznosEUR->hide();
    edtPrimljenoHRK = polje("edtPrimljenoHRK");
    edtPrimljenoEUR = polje("edtPrimljenoEUR");
    // The total is the one read-only field: it shows a result, and no handler reads it back.
    edtUkupnoPovratEUR = polje("edtUkupnoPovratEUR", true);
    QFont podebljano = edtUkupnoPovratEUR->font();
    podebljano.setBold(true);
    edtUkupnoPovratEUR->setFont(podebljano);
    edtPovratEUR = polje("edtPovratEUR");
    edtPovratHRK = polje("edtPovratHRK");
    btnDodaj = new QPushButton(QStringLiteral("+"));
    btnDodaj->setObjectName("btnDodaj");
    btnJednako = new QPushButton(QStringLiteral("="));
    btnJednako->setObjectName("btnJednako");
    btnJednako->hide();
    lblZbroj = new QLabel;
    lblZbroj->setObjectName("lblZbroj");

    g->addWidget(new QLabel(QStringLiteral("Iznos računa u eurima:")), 0, 0);
    g->addWidget(edtIznosRacunaEUR, 0, 1);
    // The additional amount shares its grid cell with the bill amount, and "=" shares one with
    // "+". prikazi shows one of each pair according to Dodavanje, so their visibility must change
    // together.
    g->addWidget(edtDodatniIznosEUR, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("€")), 0, 2);
    g->addWidget(ocisti([this] { k_->OcistiSve(); }, edtIznosRacunaEUR), 0, 3);
    g->addWidget(btnDodaj, 0, 4);
    g->addWidget(btnJednako, 0, 4);
    g->addWidget(lblZbroj, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Primljeno kuna:")), 2, 0);
    g->addWidget(edtPrimljenoHRK, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("kn")), 2, 2);
    // Clearing one currency moves the focus to the other one's field, ready for the amount to be
    // typed there; the two return fields below work the same way.
    g->addWidget(ocisti([this] { k_->OcistiPrimljenoHRK(); }, edtPrimljenoEUR), 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Primljeno eura:")), 3, 0);
    g->addWidget(edtPrimljenoEUR, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("€")), 3, 2);
    g->addWidget(ocisti([this] { k_->OcistiPrimljenoEUR(); }, edtPrimljenoHRK), 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Iznos povrata u eurima:")), 4, 0);
    g->addWidget(edtUkupnoPovratEUR, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("€")), 4, 2);
    layout->addWidget(primitak);

    auto* povrat = new QGroupBox;
    povrat->setToolTip(QStringLiteral("Koristite u slučaju da nemate mogućnost povrata cijelog iznosa u €!"));
    auto* p = new QGridLayout(povrat);
    p->addWidget(new QLabel(QStringLiteral("Iznos povrata u eurima:")), 0, 0);
    p->addWidget(edtPovratEUR, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("€")), 0, 2);
    p->addWidget(ocisti([this] { k_->OcistiPovratEUR(); }, edtPovratHRK), 0, 3);
    p->addWidget(new QLabel(QStringLiteral("Ostatak povrata u kunama:")), 1, 0);
    p->addWidget(edtPovratHRK, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("kn")), 1, 2);
    p->addWidget(ocisti([this] { k_->OcistiPovratHRK(); }, edtPovratEUR), 1, 3);
    layout->addWidget(
        new QLabel(QStringLiteral("Koristite u slučaju da nemate mogućnost povrata cijelog iznosa u €!")));
    layout->addWidget(povrat);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName("btnZatvori");
    layout->addWidget(btnZatvori);
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);

    // Leaving a field applies its rule, with the typed value.
    auto napusti = [this](QLineEdit* e, std::function<void(long double)> postavi,
                          std::function<void()> pravilo) {
        connect(e, &QLineEdit::editingFinished, this, [this, e, postavi, pravilo] {
            framework::Guard([&] {
                // The value must be stored before the rule runs, because the rule takes no
                // argument and works on what k_ holds. prikazi comes last, since a rule may change
                // other amounts too.
                postavi(vrijednost(e));
                pravilo();
                prikazi();
            });
        });
    };
    napusti(
        edtIznosRacunaEUR, [this](long double v) { k_->PostaviIznosRacuna(v); },
        [this] { k_->NapustenIznosRacuna(); });
    napusti(
        edtPrimljenoHRK, [this](long double v) { k_->PostaviPrimljenoHRK(v); },
        [this] { k_->NapustenoPrimljenoHRK(); });
    napusti(
        edtPrimljenoEUR, [this](long double v) { k_->PostaviPrimljenoEUR(v); },
        [this] { k_->NapustenoPrimljenoEUR(); });
    napusti(
        edtPovratEUR, [this](long double v) { k_->PovratEUR = v; }, [this] { k_->NapustenPovratEUR(); });
    napusti(
        edtPovratHRK, [this](long double v) { k_->PovratHRK = v; }, [this] { k_->NapustenPovratHRK(); });
    napusti(
        edtDodatniIznosEUR, [this](long double v) { k_->DodatniIznosEUR = v; },
        [this] {
            // The signal can also arrive when adding is already over, for example when the field
            // is hidden while it has the focus. Without this test the rule would then run again
            // and pull the focus to edtPrimljenoHRK.
            if (k_->Dodavanje) {
                k_->NapustenDodatniIznos();
                edtPrimljenoHRK->setFocus();
            }
        });
    connect(btnDodaj, &QPushButton::clicked, this, [this] {
        framework::Guard([this] {
            k_->PocniDodavanje();
            // The field is hidden until prikazi sees Dodavanje, and a hidden widget cannot take
            // the focus, so the redraw comes first. Selecting the text lets typing replace the
            // shown amount.
            prikazi();
            edtDodatniIznosEUR->setFocus();
            edtDodatniIznosEUR->selectAll();
        });
    });
    connect(btnJednako, &QPushButton::clicked, this, [this] {
        framework::Guard([this] {
            k_->ZavrsiDodavanje();
            prikazi();
            edtPrimljenoHRK->setFocus();
        });
    });
    prikazi();
}

// Dots are dropped as thousands separators before the comma becomes the decimal point: "1.234,50"
// turns into "1234.50" and gives 1234.5. A typed dot is thus never a decimal point, and "12.50"
// reads as 1250. Empty or unreadable text gives 0.
long double TfrmKalkulatorPovrataNovca::vrijednost(QLineEdit* e) const {
    QString t = e->text().trimmed();
    t.remove('.').replace(',', '.');
    return t.toDouble();
}

void TfrmKalkulatorPovrataNovca::prikazi() {
    const KalkulatorPovrata& k = *k_;
    const std::pair<QLineEdit*, long double> polja[] = {{edtIznosRacunaEUR, k.IznosRacunaEUR},
                                                        {edtDodatniIznosEUR, k.DodatniIznosEUR},
                                                        {edtPrimljenoHRK, k.PrimljenoHRK},
                                                        {edtPrimljenoEUR, k.PrimljenoEUR},
                                                        {edtUkupnoPovratEUR, k.UkupnoPovratEUR},
                                                        {edtPovratEUR, k.PovratEUR},
                                                        {edtPovratHRK, k.PovratHRK}};
    for (const auto& [e, v] : polja) {
        // Signals are blocked while the text is replaced, so refreshing the view cannot set off
        // handlers of the fields.
        const QSignalBlocker b(e);
        e->setText(iznos(v + 0.0L)); // + 0 turns a negative zero into zero
    }
    edtIznosRacunaEUR->setVisible(!k.Dodavanje);
    btnDodaj->setVisible(!k.Dodavanje);
    edtDodatniIznosEUR->setVisible(k.Dodavanje);
    btnJednako->setVisible(k.Dodavanje);
    lblZbroj->setText(k.Zbroj);
}

// Both accepting and rejecting a QDialog end here, Esc and the window's close button included, so
// the keyboard is handled on each of these ways out. The hooks are optional and are tested before
// use; ZatvoriKeybNumPad picks which name the keyboard hook gets.
void TfrmKalkulatorPovrataNovca::done(int r) {
    framework::ShellHooks& h = framework::shellHooks();
    if (h.PrikaziTouchKeyBoard && h.PrikaziTouchKeyBoard() && h.PostaviTipkovnicuNaEkranu)
        h.PostaviTipkovnicuNaEkranu(nullptr, ZatvoriKeybNumPad ? QStringLiteral("POSKnjizenje")
                                                               : QStringLiteral("POSNacinPlacanja"));
    QDialog::done(r);
}

// The date messages only inform: before 1.1.2023 and from 15.1.2023 on the user is told, but the
// function goes on. On 14.1.2023 neither message appears. Only a missing rate makes it return
// false.
bool TfrmKalkulatorPovrataNovca::Pokreni() {
    if (danas_ < QDate(2023, 1, 1))
        framework::ShowMessage(
            QStringLiteral("KALKULATOR POVRATA NOVCA\r\n\r\nKorisiti se u periodu 1.1.2023 - "
                           "14.1.2023\r\nkada se može plaćati i eurima i kunama.\r\n\r\nVan "
                           "perioda dvojnog opticaja kalkulator se koristi za obuku"));
    else if (danas_ >= QDate(2023, 1, 15))
        framework::ErrorBox(
            QStringLiteral("KALKULATOR POVRATA NOVCA - VIŠE SE NE KORISTI\r\n\r\nOd 15.1.2023 "
                           "plaćanje je isključivo u EURIMA"));
    // Without a rate the amounts cannot be converted, so the function stops before preparing the
    // fields, and the caller should not show the dialog.
    if (!k_->ImaTecaj()) {
        framework::ErrorBox(
            QStringLiteral("Nije pronađen tečaj konverzije eura na dan 1.1.2023. (tečajna lista "
                           "valute iskaza).\r\nKalkulator povrata novca ne može računati."));
        return false;
    }
    prikazi();
    edtIznosRacunaEUR->setFocus();
    return true;
}

} // namespace pos::postavke
