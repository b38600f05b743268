/*
 * Collects the settings for carrying purchasing stock from an old year into an opening-balance
 * document of the new one, and starts the run. Lookups bound to qParametri hold the keys, while
 * radio buttons and check boxes decide which units and classifiers count. Changes in one control
 * update others, and the Skip flag keeps the handlers from reacting to changes made by code. On
 * confirmation the values are checked, ProvjeriPocetnoStanje_OdobriInicNovihStavki looks for an
 * existing opening document, and GodisnjaInicijalizacija does the work for the units that jedinice
 * returns.
 */
#include "goods/nabava/TfrmNabavaGodisnjaInicijalizacija.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/GodisnjaInicijalizacija.h"
#include "goods/nabava/NapredakNabave.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

QString roInicijalizacije() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// A second lookup edit over the same list and key field, showing another column.
framework::TKWLookupEdit* parLookupa(QWidget* panel, framework::TKWLookupEdit* prvi, const QString& stupac,
                                     const QString& drugi, const QString& ime) {
    auto* e = new framework::TKWLookupEdit(panel);
    e->setObjectName(ime);
    // Both edits use the first one's lookup dataset, so its BeforeOpen and parameters serve the
    // second as well.
    e->LookupDataSet = prvi->LookupDataSet;
    e->LookupResultField = stupac;
    e->LookupResultField2 = drugi;
    // Binding to the same field keeps the pair on one key: a choice by code and a choice by name
    // write the same value.
    e->SetDataSet(prvi->BoundDataSet());
    e->SetFieldName(prvi->BoundFieldName());
    // The panel must already have a form layout, as the cast gives null for another kind or for
    // none. The second edit therefore has to be made after the first one has set the panel up.
    qobject_cast<QFormLayout*>(panel->layout())->addRow(QString(), e);
    return e;
}

} // namespace

// Builds the three tabs, Osnovno, Dodatno and Komisija, and connects the handlers last, so that
// the default check marks set on the way do not trigger them.
TfrmNabavaGodisnjaInicijalizacija::TfrmNabavaGodisnjaInicijalizacija(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaGodisnjaInicijalizacija"));
    SetCaption(QStringLiteral("Nabava - Godišnja inicijalizacija"));
    qParametri = Query(QStringLiteral("qParametri"), GodisnjaInicijalizacija::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);

    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);
    auto* gJedinica = new QGroupBox(QStringLiteral("Poslovna jedinica:"), osnovno);
    o->addWidget(gJedinica);
    rbPoslovnaJedinicaSve = Row(gJedinica, new QRadioButton(QStringLiteral("Sve"), gJedinica));
    rbPoslovnaJedinicaJedna = Row(gJedinica, new QRadioButton(QStringLiteral("Jedna:"), gJedinica));
    rbPoslovnaJedinicaSve->setChecked(true);
    lePoslovnaJedinicaNaziv = Lookup(gJedinica, dsParametri, "PoslovnaJedinicaID",
                                     "Naziv:", {GodisnjaInicijalizacija::SqlJedinica(), "Naziv", "Oznaka"});
    lePoslovnaJedinicaNaziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv"));
    // The list's parameter is named ID but receives the organisation, set just before the list
    // opens. The paired edit made below shares the dataset and so needs no handler of its own.
    lePoslovnaJedinicaNaziv->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ID").SetValue(roInicijalizacije(),
                                                                              ado::ftGuid);
    };
    lePoslovnaJedinicaOznaka = parLookupa(gJedinica, lePoslovnaJedinicaNaziv, "Oznaka", "Naziv",
                                          QStringLiteral("lePoslovnaJedinicaOznaka"));

    auto* gGodina = new QGroupBox(QStringLiteral("Stara godina:"), osnovno);
    o->addWidget(gGodina);
    auto* gl = new QFormLayout(gGodina);
    edtIzGodine = new QLineEdit(gGodina);
    edtIzGodine->setObjectName(QStringLiteral("edtIzGodine"));
    gl->addRow(QStringLiteral("Iz godine:"), edtIzGodine);
    dtpDoDatuma = new framework::TKWDateEdit(gGodina);
    gl->addRow(QStringLiteral("Do datuma knjiženja:"), dtpDoDatuma);
    auto* gNova = new QGroupBox(QStringLiteral("Nova godina:"), osnovno);
    o->addWidget(gNova);
    dtpDatum = new framework::TKWDateEdit(gNova);
    (new QFormLayout(gNova))->addRow(QStringLiteral("Datum dokumenta početnog stanja:"), dtpDatum);
    leDokument = Lookup(gNova, dsParametri, "DokumentID",
                        "Dokument početnog stanja:", {GodisnjaInicijalizacija::SqlDokumenata()});

    auto* dodatno = new QWidget(kartice);
    kartice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* d = new QVBoxLayout(dodatno);
    auto* gKlas = new QGroupBox(QStringLiteral("Klasifikatori:"), dodatno);
    d->addWidget(gKlas);
    rbSviKlasifikatori = Row(gKlas, new QRadioButton(QStringLiteral("Svi"), gKlas));
    rbOdDoKlasifikatora = Row(gKlas, new QRadioButton(QStringLiteral("Od - do:"), gKlas));
    rbSviKlasifikatori->setChecked(true);
    // The two ends of the range use separate queries, one ordered by code and one by name, and
    // separate fields. Each end has a second edit that shows the name.
    leOdKlasifikatora =
        Lookup(gKlas, dsParametri, "OdKlasifikatora",
               "Od:", {GodisnjaInicijalizacija::SqlKlasifikatoraPoOznaci(), "Oznaka", "Naziv"});
    leOdNazivaKlasifikatora =
        parLookupa(gKlas, leOdKlasifikatora, "Naziv", "Oznaka", QStringLiteral("leOdNazivaKlasifikatora"));
    leDoKlasifikatora =
        Lookup(gKlas, dsParametri, "DoKlasifikatora",
               "Do:", {GodisnjaInicijalizacija::SqlKlasifikatoraPoNazivu(), "Oznaka", "Naziv"});
    leDoNazivaKlasifikatora =
        parLookupa(gKlas, leDoKlasifikatora, "Naziv", "Oznaka", QStringLiteral("leDoNazivaKlasifikatora"));
    cbIskljuciInternePrijemneListove = Row(
        dodatno, new QCheckBox(QStringLiteral("Isključi interne prijemne listove iz dohvata nabavne cijene"),
                               dodatno));

    auto* komisija = new QWidget(kartice);
    kartice->addTab(komisija, QStringLiteral("Komisija"));
    // These boxes choose kinds of warehouse and matter only when all units are processed; the
    // handlers disable the group for a single unit.
    gbPoslovneJediniceKomisija = new QGroupBox(QStringLiteral("Poslovne jedinice:"), komisija);
    (new QVBoxLayout(komisija))->addWidget(gbPoslovneJediniceKomisija);
    cbGlavnoSkladiste = Row(gbPoslovneJediniceKomisija,
                            new QCheckBox(QStringLiteral("Glavno skladište"), gbPoslovneJediniceKomisija));
    cbKomisionaSkladista =
        Row(gbPoslovneJediniceKomisija,
            new QCheckBox(QStringLiteral("Komisiona skladišta"), gbPoslovneJediniceKomisija));
    cbNeoznacenaSkladista = Row(gbPoslovneJediniceKomisija,
                                new QCheckBox(QStringLiteral("Neoznačeno"), gbPoslovneJediniceKomisija));
    // Starts with each kind included, so the user narrows the set by clearing boxes.
    for (QCheckBox* c : {cbGlavnoSkladiste, cbKomisionaSkladista, cbNeoznacenaSkladista})
        c->setChecked(true);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // The text signal also fires when code changes the edit, which is why the handler tests Skip.
    On(lePoslovnaJedinicaNaziv, &QLineEdit::textChanged, this, [this] { lePoslovnaJedinicaNazivChange(); });
    // The radio buttons are connected by clicked, not toggled, so only the user's click clears the
    // unit or moves the focus. A setChecked call in another handler does not.
    On(rbPoslovnaJedinicaSve, &QRadioButton::clicked, this, [this] { rbPoslovnaJedinicaSveClick(); });
    On(rbPoslovnaJedinicaJedna, &QRadioButton::clicked, this, [this] { rbPoslovnaJedinicaJednaClick(); });
    // Reacts to typing only, so the year that FormShow writes does not recompute the date.
    On(edtIzGodine, &QLineEdit::textEdited, this, [this] { edtIzGodineKeyUp(); });
    On(leOdKlasifikatora, &QLineEdit::textChanged, this, [this] { leOdKlasifikatoraChange(); });
    On(leDoKlasifikatora, &QLineEdit::textChanged, this, [this] { leDoKlasifikatoraChange(); });
    On(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] { rbSviKlasifikatoriClick(); });
    On(rbOdDoKlasifikatora, &QRadioButton::clicked, this, [this] { rbOdDoKlasifikatoraClick(); });
}

// Opens the parameter row for editing, then sets defaults for the change of year: opened in 2031,
// it proposes year 2030, documents up to 31 December 2030 and an opening document dated 1 January
// 2031.
void TfrmNabavaGodisnjaInicijalizacija::FormShow() {
    TfrmInheritForm::FormShow();
    // Holds the handlers back while the defaults are written.
    Skip = true;
    qParametri->Open();
    qParametri->Edit();
    const int godina = QDate::currentDate().year();
    edtIzGodine->setText(QString::number(godina - 1));
    dtpDoDatuma->SetDate(QDateTime(QDate(godina - 1, 12, 31), QTime(0, 0)));
    dtpDatum->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    auto& conn = *qParametri->Connection();
    const QVariant dok = GodisnjaInicijalizacija::PredlozeniDokument(conn);
    // Without a proposed document the field stays as it was, and btnPrikaziClick asks for one if
    // it is empty.
    if (!dok.isNull())
        qParametri->FieldByName("DokumentID").SetValue(dok);
    leDokument->PrikaziPolje();
    // Must be cleared before the unit is shown below. Its text change has to reach
    // lePoslovnaJedinicaNazivChange, otherwise the choice would stay on all units with a unit
    // filled in.
    Skip = false;
    // The entity's default purchasing unit: filling it ticks the single unit.
    const QVariant pj = GodisnjaInicijalizacija::ZadanaJedinica(conn, roInicijalizacije());
    if (!pj.isNull()) {
        qParametri->FieldByName("PoslovnaJedinicaID").SetValue(pj);
        lePoslovnaJedinicaNaziv->PrikaziPolje();
        lePoslovnaJedinicaOznaka->PrikaziPolje();
    }
}

// Entering a unit implies a run for that one unit, so the radio button follows the text. An
// emptied text changes nothing, which lets the user clear the edit without switching back to all
// units.
void TfrmNabavaGodisnjaInicijalizacija::lePoslovnaJedinicaNazivChange() {
    if (Skip || lePoslovnaJedinicaNaziv->text().isEmpty())
        return;
    // Silences the button while code checks it, then restores the earlier blocking state rather
    // than simply unblocking it.
    const bool b = rbPoslovnaJedinicaJedna->blockSignals(true);
    rbPoslovnaJedinicaJedna->setChecked(true);
    rbPoslovnaJedinicaJedna->blockSignals(b);
    gbPoslovneJediniceKomisija->setEnabled(false);
}

// Returning to all units drops the key and both texts, so that no earlier unit remains on screen.
// Skip covers the clearing, and the kinds of warehouse become available again.
void TfrmNabavaGodisnjaInicijalizacija::rbPoslovnaJedinicaSveClick() {
    Skip = true;
    qParametri->Edit();
    qParametri->FieldByName("PoslovnaJedinicaID").Clear();
    lePoslovnaJedinicaNaziv->clear();
    lePoslovnaJedinicaOznaka->clear();
    Skip = false;
    gbPoslovneJediniceKomisija->setEnabled(true);
}

// Sends the user straight to the unit's code. Nothing has been chosen yet at this point, and
// btnPrikaziClick refuses the run if it stays so.
void TfrmNabavaGodisnjaInicijalizacija::rbPoslovnaJedinicaJednaClick() {
    lePoslovnaJedinicaOznaka->setFocus();
    gbPoslovneJediniceKomisija->setEnabled(false);
}

// Keeps the closing date in the typed year, as btnPrikaziClick requires both to agree: 2029 gives
// 31 December 2029. It runs on each edit, so a half-typed year sets a date too, which the next
// digit replaces. Text that is not a positive whole number leaves the date alone.
void TfrmNabavaGodisnjaInicijalizacija::edtIzGodineKeyUp() {
    bool ok = false;
    const int g = edtIzGodine->text().trimmed().toInt(&ok);
    if (ok && g > 0)
        dtpDoDatuma->SetDate(QDateTime(QDate(g, 12, 31), QTime(0, 0)));
}

// Copies the lower end into the upper one, so a single choice gives a range of just that
// classifier. It overwrites an upper end chosen earlier, so a wider range is set by choosing the
// lower end first and the upper end after it.
void TfrmNabavaGodisnjaInicijalizacija::leOdKlasifikatoraChange() {
    if (Skip)
        return;
    // Without this, showing the copied value would run leDoKlasifikatoraChange in the middle of
    // the update.
    Skip = true;
    qParametri->Edit();
    if (qParametri->FieldByName("OdKlasifikatora").IsNull()) {
        // An emptied lower end empties the upper one too, and the radio button stays where it is.
        qParametri->FieldByName("DoKlasifikatora").Clear();
    } else {
        qParametri->FieldByName("DoKlasifikatora")
            .SetValue(qParametri->FieldByName("OdKlasifikatora").Value());
        rbOdDoKlasifikatora->setChecked(true);
    }
    leDoKlasifikatora->PrikaziPolje();
    leDoNazivaKlasifikatora->PrikaziPolje();
    Skip = false;
}

// Only switches to the range; unlike the lower end it changes no other value, so the upper end can
// be moved freely.
void TfrmNabavaGodisnjaInicijalizacija::leDoKlasifikatoraChange() {
    if (!Skip && !leDoKlasifikatora->text().isEmpty())
        rbOdDoKlasifikatora->setChecked(true);
}

// Clears both keys and the four edits that show them. Skip is needed because clearing the lower
// edit would otherwise start its handler while the others still hold text.
void TfrmNabavaGodisnjaInicijalizacija::rbSviKlasifikatoriClick() {
    Skip = true;
    qParametri->Edit();
    qParametri->FieldByName("OdKlasifikatora").Clear();
    qParametri->FieldByName("DoKlasifikatora").Clear();
    for (framework::TKWLookupEdit* e :
         {leOdKlasifikatora, leOdNazivaKlasifikatora, leDoKlasifikatora, leDoNazivaKlasifikatora})
        e->clear();
    Skip = false;
}

void TfrmNabavaGodisnjaInicijalizacija::rbOdDoKlasifikatoraClick() {
    if (!Skip)
        leOdKlasifikatora->setFocus();
}

// Gives the IDs of the units to process: the chosen one alone, or those of the organisation that
// match the ticked warehouse kinds. The conditions object carries only the organisation here, as
// the query for units is made before the other settings matter.
QStringList TfrmNabavaGodisnjaInicijalizacija::jedinice() const {
    if (rbPoslovnaJedinicaJedna->isChecked())
        return {qParametri->FieldByName("PoslovnaJedinicaID").AsString()};
    UvjetiInicijalizacije u;
    u.RadnaOrganizacijaID = roInicijalizacije();
    return GodisnjaInicijalizacija(*qParametri->Connection(), u)
        .Jedinice(cbGlavnoSkladiste->isChecked(), cbKomisionaSkladista->isChecked(),
                  cbNeoznacenaSkladista->isChecked());
}

// Looks for an opening document of the chosen type and date. Returns true only when an open one
// exists and the user agrees to add the items it lacks. False also covers the ordinary case of no
// such document, so it is not a refusal: btnPrikaziClick passes the value on to Pokreni and
// continues.
bool TfrmNabavaGodisnjaInicijalizacija::ProvjeriPocetnoStanje_OdobriInicNovihStavki() {
    UvjetiInicijalizacije u;
    u.RadnaOrganizacijaID = roInicijalizacije();
    u.DokumentID = qParametri->FieldByName("DokumentID").AsString();
    u.Datum = dtpDatum->Date().toDate();
    QStringList sve = jedinice();
    // For all units the search passes all three kinds as false instead of the ticked boxes, so it
    // does not depend on the choice on the Komisija tab.
    if (!rbPoslovnaJedinicaJedna->isChecked())
        sve = GodisnjaInicijalizacija(*qParametri->Connection(), u).Jedinice(false, false, false);
    switch (GodisnjaInicijalizacija(*qParametri->Connection(), u).Postojeci(sve)) {
    case PostojeciDokument::Zakljucen:
        framework::WarningBox(QStringLiteral(
            "Ne možete obaviti godišnju inicijalizaciju jer je dokument početnog stanja zaključen."));
        return false;
    case PostojeciDokument::Otvoren:
        return framework::AskYesNo(
                   QStringLiteral("Već postoji dokument početnog stanja!\nŽelite inicijalizirati nove "
                                  "stavke koje nisu na tom dokumentu?")) == QMessageBox::Yes;
    case PostojeciDokument::Nema:
        break;
    }
    return false;
}

// Checks the input one item at a time and stops at the first problem with its message. The work
// starts only after the last check, and the conditions are filled from the values just checked.
void TfrmNabavaGodisnjaInicijalizacija::btnPrikaziClick() {
    if (rbPoslovnaJedinicaJedna->isChecked() && lePoslovnaJedinicaNaziv->text().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali poslovnu jedinicu."));
        return;
    }
    // Tests both the key and the text on screen, so the document has to be present in both.
    if (qParametri->FieldByName("DokumentID").IsNull() || leDokument->text().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali dokument."));
        return;
    }
    if (edtIzGodine->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste upisali godinu."));
        return;
    }
    bool ok = false;
    const int godina = edtIzGodine->text().trimmed().toInt(&ok);
    const bool doValjan = dtpDoDatuma->DateValid() && !dtpDoDatuma->Date().isNull();
    // A blank or invalid date is let through here, so that it gets its own message in the next
    // check. Year 2030 with a closing date of 15 January 2031 is refused.
    if (!ok || (doValjan && dtpDoDatuma->Date().toDate().year() != godina)) {
        framework::ShowMessage(QStringLiteral(
            "Godina iz koje radimo inicijalizaciju i do datuma knjiženja moraju pripadati istoj godini!"));
        return;
    }
    if (!doValjan) {
        framework::ShowMessage(QStringLiteral("Niste upisali datum do kojeg program uzima dokumente."));
        return;
    }
    if (!dtpDatum->DateValid() || dtpDatum->Date().isNull()) {
        framework::ShowMessage(QStringLiteral("Niste upisali datum."));
        return;
    }
    UvjetiInicijalizacije u;
    // The range goes over as the texts shown in the two edits, not as field values, and both ends
    // are required. With all classifiers chosen, the two strings keep their initial value.
    if (rbOdDoKlasifikatora->isChecked()) {
        u.OdKlasifikatora = leOdKlasifikatora->text();
        u.DoKlasifikatora = leDoKlasifikatora->text();
        if (u.OdKlasifikatora.isEmpty() || u.DoKlasifikatora.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste izabrali klasifikator."));
            return;
        }
    }
    // Runs before the progress display opens, because it may have to ask the user a question.
    const bool odobri = ProvjeriPocetnoStanje_OdobriInicNovihStavki();
    u.RadnaOrganizacijaID = roInicijalizacije();
    u.DokumentID = qParametri->FieldByName("DokumentID").AsString();
    u.IzGodine = godina;
    u.DoDatuma = dtpDoDatuma->Date().toDate();
    u.Datum = dtpDatum->Date().toDate();
    u.IskljuciInternePrijemneListove = cbIskljuciInternePrijemneListove->isChecked();
    framework::HourglassCursor();
    int bezCijene = 0;
    {
        // The block closes the progress display before the final message appears.
        NapredakNabave napredak(QStringLiteral("Nabava - Godišnja inicijalizacija"),
                                QStringLiteral("Dohvat podataka ..."));
        // The unit list is worked out again here with the ticked kinds. Pokreni reports its stages
        // through the callback and returns the number of items for which it found no price.
        bezCijene = GodisnjaInicijalizacija(*qParametri->Connection(), u)
                        .Pokreni(jedinice(), odobri, [&](const QString& t) { napredak.Tekst(t); });
    }
    // The closing message is for a run over all units; after a single unit the window just closes.
    // The count is added only when above zero, so 3 gives "Broj stavki bez cijene je 3."
    if (!rbPoslovnaJedinicaJedna->isChecked())
        framework::ShowMessage(QStringLiteral("Godišnja inicijalizacija je završena.") +
                               (bezCijene > 0 ? QStringLiteral("\nBroj stavki bez cijene je ") +
                                                    QString::number(bezCijene) + QLatin1Char('.')
                                              : QString()));
    close();
}

} // namespace goods::nabava
