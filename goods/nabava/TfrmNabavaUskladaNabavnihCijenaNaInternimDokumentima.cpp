/*
 * Lets the user choose a period, one business unit or all, and one internal transfer or all, then
 * runs the purchase price alignment with those values. The constructor binds both lookups to
 * fields of qParametri, so that record carries the choices between the widgets and the run.
 * FormShow has to open it and put it in edit mode before a lookup or radio button writes to it.
 * btnPrikaziClick reads the record and the dates, calls UskladiNabavneCijeneNaInternimDokumentima
 * on the same connection and closes the form. Skip keeps the form's own clearing of a lookup from
 * being taken for user input.
 */
#include "goods/nabava/TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/NapredakNabave.h"
#include "goods/nabava/UskladaNabavnihCijena.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

QString roUsklade() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima::TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima(
    QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaUskladaNabavnihCijenaNaInternimDokumentima"));
    SetCaption(QStringLiteral("Usklada nabavnih cijena na internim dokumentima"));
    qParametri = Query(QStringLiteral("qParametri"), UpitiUskladeNabavnihCijena::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* gDatum = new QGroupBox(QStringLiteral("Period:"), this);
    glavni->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    // The period is handed over as a function, so it is worked out when it is called and not while
    // the form is being built.
    DodajGumbeDatuma(this, dl, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DGTJPM"),
                     [this] { return razdoblje(); });
    // Builds one "all or one" group: the lookup is the return value, the two radio buttons come
    // back through the reference parameters. polje is kept as a bare pointer by the handler of
    // "Sve", so callers must pass a string literal.
    auto grupa = [this, glavni](const char* naslov, const char* polje, const QString& sql, QRadioButton*& sve,
                                QRadioButton*& jedan) {
        auto* g = new QGroupBox(QString::fromUtf8(naslov), this);
        glavni->addWidget(g);
        sve = Row(g, new QRadioButton(QStringLiteral("Sve"), g));
        jedan = Row(g, new QRadioButton(QStringLiteral("Jedna:"), g));
        sve->setChecked(true);
        auto* le = Lookup(g, dsParametri, QString::fromLatin1(polje), QStringLiteral("Oznaka:"),
                          {sql, "Oznaka", "Naziv"});
        // The handlers outlive this call, so they capture the pointer values and not its reference
        // parameters.
        QRadioButton* j = jedan;
        QRadioButton* s = sve;
        // Text in the lookup implies "Jedna", so the button is checked without a click. Its
        // signals are blocked meanwhile, and the earlier blocking state is put back afterwards.
        On(le, &QLineEdit::textChanged, this, [this, le, j] {
            if (Skip || le->text().isEmpty())
                return;
            const bool b = j->blockSignals(true);
            j->setChecked(true);
            j->blockSignals(b);
        });
        On(j, &QRadioButton::clicked, this, [le] { le->setFocus(); });
        // "Sve" must also empty the bound field, or the old ID would stay in the record. Skip is
        // set around both steps because either may change the lookup's text, which would otherwise
        // check "Jedna" again.
        On(s, &QRadioButton::clicked, this, [this, le, polje] {
            Skip = true;
            qParametri->Edit();
            qParametri->FieldByName(QLatin1String(polje)).Clear();
            le->clear();
            Skip = false;
        });
        return le;
    };
    lePoslovnaJedinicaOznaka =
        grupa("Poslovna jedinica:", "PoslovnaJedinicaID", UpitiUskladeNabavnihCijena::SqlJedinica(),
              rbPoslovnaJedinicaSve, rbPoslovnaJedinicaJedna);
    // The parameter is filled on each opening of the unit list, so the list follows the current
    // organisation. The cast relies on the lookup's data set being a TADOQuery.
    lePoslovnaJedinicaOznaka->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roUsklade(), ado::ftGuid);
    };
    leDokumentOznaka = grupa("Interna prijenosnica:", "DokumentID",
                             UpitiUskladeNabavnihCijena::SqlPrijenosnica(), rbDokumentSve, rbDokumentJedan);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

std::pair<QDate, QDate> TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima::razdoblje() const {
    return UpitiUskladeNabavnihCijena::Razdoblje(*qParametri->Connection());
}

// The record is opened and put in edit mode first, since the lookups write into it. The proposed
// period is then set with both dates at midnight.
void TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    qParametri->Edit();
    const auto r = razdoblje();
    dtpOdDatuma->SetDate(QDateTime(r.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(r.second, QTime(0, 0)));
    lePoslovnaJedinicaOznaka->setFocus();
}

// A failed date check leaves the form open with the focus on the start date. An exception from the
// alignment leaves the method before close(), so the form stays open then too.
void TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Provjerite datume"));
        dtpOdDatuma->setFocus();
        return;
    }
    // The radio button decides, not the field: with "Sve" checked pj is an empty string whatever
    // PoslovnaJedinicaID holds. The transfer below is read the same way.
    const QString pj = rbPoslovnaJedinicaJedna->isChecked()
                           ? qParametri->FieldByName("PoslovnaJedinicaID").AsString()
                           : QString();
    const QString dok =
        rbDokumentJedan->isChecked() ? qParametri->FieldByName("DokumentID").AsString() : QString();
    // Declared outside the block because the alignment fills it through the pointer and it is read
    // after the block has ended.
    int izvornih = 0;
    {
        // The block limits the life of the progress object: it is destroyed before a message is
        // shown.
        NapredakNabave napredak(QStringLiteral("Usklada nabavnih cijena."),
                                QStringLiteral("Inicijalizacija ..."));
        napredak.Tekst(QStringLiteral("Usklađivanje..."));
        UskladiNabavneCijeneNaInternimDokumentima(*qParametri->Connection(), roUsklade(),
                                                  dtpOdDatuma->Date().toDate(), dtpDoDatuma->Date().toDate(),
                                                  pj, dok, &izvornih);
    }
    if (izvornih == 0)
        framework::ShowMessage(QStringLiteral("Ne postoji stavka pod zadanim uvjetima."));
    framework::ShowMessage(QStringLiteral("Cijene na internim dokumentima su usklađene."));
    close();
}

} // namespace goods::nabava
