/*
 * Edits the WebAPI row of one business entity through the dataset qMain, partly with bound fields
 * and partly with controls that are carried by hand. The radio buttons, the FTP password and the
 * date and time of the last sending have no binding: qMainAfterScroll copies them from the row to
 * the controls, and qMainBeforePost checks them and copies them back before the row is written. A
 * control of this kind therefore needs code in both methods. The insert handlers keep the entity
 * to one row and stamp its ID, and after a post the shell is told to take over the new values.
 */
#include "razmjena/TfrmPostavkeWebAPI.h"

#include "razmjena/WebShop.h"

#include "framework/Poruke.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TajniStupci.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <tuple>

namespace razmjena {

// One flag for the whole program, off until something sets it. In this form it decides only the
// caption of lblInfoZaAPI, which is written in qMainAfterScroll, so a later change of the flag
// shows at the next scroll.
bool TfrmPostavkeWebAPI::WebApiIniAktivan = false;

namespace {

// Help texts of the underlined captions.
const QList<QPair<QString, QString>>& Pomoc() {
    // Each key must equal the caption of a label character for character, colon included, because
    // the constructor finds the labels by comparing texts. A caption reworded in one place only
    // loses its underline and its help without any error.
    static const QList<QPair<QString, QString>> p = {
        {"Interval za automatski export narudžbi:",
         "Interval za automatski export narudžbi:\r\n\r\nWeb API u pravilu ima ograničenje u broju "
         "pristupa.\r\nZa "
         "export sadržaja s weba to je 60 puta u sat vremena.\r\npa ovdje upisujemo minimalno 60 sekundi."},
        {"Interval za automatski import robe:",
         "Interval za automatski import robe na web:\r\n\r\nWeb API u pravilu ima ograničenje u broju "
         "pristupa.\r\nZa "
         "import sadržaja na web to je 60 puta u sat vremena\r\npa ovdje upisujemo minimalno 60 sekundi."},
        {"Maksimalno stavki po jednoj XML datoteci:",
         "Maksimalno stavki po jednoj XML datoteci:\r\n\r\nWeb API u pravilu ima ograničenje u broju stavki "
         "po jednoj "
         "XML datoteci.\r\nAko je to 500 stavki po datoteci onda upisujemo broj 500.\r\nAko ograničenje ne "
         "postoji "
         "onda upisujemo broj 0."},
        {"Zadnji br. narudžbe učitane s weba:", "Zadnji broj narudžbe učitane s weba:\r\n\r\nKoristi se za "
                                                "utvrđivanje od koje narudžbe treba učitavati s "
                                                "weba\r\nda se ne bi učitavale uvijek sve narudžbe."},
        {"Zadnji datum slanja robe na Web:", "Zadnje slanje robe na Web:\r\n\r\nPodatak se ažurira "
                                             "automatski pri slanju podataka o robi na web.\r\n"
                                             "Koristi se za uporedbu s FakturiranjeRoba.UpdateTime kako bi "
                                             "utvrdili\r\nkod koje je robe došlo do promjene "
                                             "od zadnjeg slanja podataka na web."}};
    return p;
}

// Appends a titled box with a form layout to the page, so the groups stand below each other in the
// order of the calls. The constructor casts the layout of a box back to QFormLayout, so the kind
// of layout must stay.
QGroupBox* grupa(QWidget* stranica, const QString& naslov) {
    auto* g = new QGroupBox(naslov, stranica);
    new QFormLayout(g);
    // A widget takes only one layout. The first group of a page creates it and the later ones join
    // it.
    if (!stranica->layout())
        new QVBoxLayout(stranica);
    stranica->layout()->addWidget(g);
    return g;
}

} // namespace

// The base class gets an empty text and the query is set in the body, since the column list
// depends on the connection. The signals are connected last, when every control that PodesiObjekte
// touches exists.
TfrmPostavkeWebAPI::TfrmPostavkeWebAPI(QWidget* owner, const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, QString()), radnaOrganizacijaID_(radnaOrganizacijaID) {
    setObjectName("frmPostavkeWebAPI");
    SetCaption(QStringLiteral("Postavke za web API"));
    ado::TADOConnection& conn = *qMain->Connection();
    // The ID is spliced into the text, hence the quoting. qMainBeforeInsert counts with the same
    // condition, so both speak of the same rows.
    qMain->SQL.SetText("SELECT " + StupciWebApi(conn) + " FROM WebAPI WHERE RadnaOrganizacijaID = " +
                       rtl::QuotedStr(radnaOrganizacijaID) + " ORDER BY Naziv");
    pcUnos->setTabText(pcUnos->indexOf(tsOpcenito), QStringLiteral("Općenito"));
    auto* gbPost = grupa(tsOpcenito, QStringLiteral("POST parametri za API:"));
    Edit(gbPost, dsMain, "Naziv", "Naziv klijenta:");
    edtAccessCode = Edit(gbPost, dsMain, "WebApiAccessCode", "Access code:");
    auto* user = Edit(gbPost, dsMain, "WebApiUserCode", "User code:");
    // Masks only what is displayed; the field behind the box still gets the typed text.
    user->setEchoMode(QLineEdit::Password);
    edtUserCode = user;
    auto* gbVrsta = grupa(tsOpcenito, QStringLiteral("Vrsta prijenosa:"));
    // Radio buttons exclude each other only under a common parent, so the kind of shop and the way
    // of transfer need separate groups.
    rbMarker = Row(gbVrsta, new QRadioButton(QStringLiteral("Marker")));
    rbNivago = Row(gbVrsta, new QRadioButton(QStringLiteral("Nivago")));
    rbDravik = Row(gbVrsta, new QRadioButton(QStringLiteral("Dravik")));
    auto* gbNacin = grupa(tsOpcenito, QStringLiteral("Način prijenosa podataka:"));
    rbNacinPrijenosaAPI = Row(gbNacin, new QRadioButton(QStringLiteral("Preko API-ja")));
    rbNacinPrijenosaFTP = Row(gbNacin, new QRadioButton(QStringLiteral("Preko FTP-a")));
    rbNacinPrijenosaAPI->setObjectName("rbNacinPrijenosaAPI");
    rbNacinPrijenosaFTP->setObjectName("rbNacinPrijenosaFTP");
    gbFTP = grupa(tsOpcenito, QStringLiteral("Podaci FTP servera za upload podataka:"));
    Edit(gbFTP, dsMain, "ftpUpload_URL", "Adresa servera:");
    Edit(gbFTP, dsMain, "ftpUpload_User", "Korisničko ime:");
    auto* lozinka = new QWidget;
    auto* ll = new QHBoxLayout(lozinka);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(QStringLiteral("Lozinka:")));
    // A plain box and not a bound one, because the column keeps the enciphered password.
    // DesifrirajLozinkuFtp fills the box and SifrirajLozinkuFtp converts its text back on saving.
    edtFtpUpload_Pass = new QLineEdit;
    edtFtpUpload_Pass->setObjectName("edtFtpUpload_Pass");
    edtFtpUpload_Pass->setEchoMode(QLineEdit::Password);
    ll->addWidget(edtFtpUpload_Pass);
    btnPrikaziLozinku = new QPushButton(QStringLiteral("Prikaži"));
    btnPrikaziLozinku->setObjectName("btnPrikaziLozinku");
    ll->addWidget(btnPrikaziLozinku);
    Row(gbFTP, lozinka);
    // The stored password only for those who may read the stored credentials.
    ImaTajne = framework::SmijeTajniStupac(conn, "WebAPI", "ftpUpload_Pass");
    // The box is disabled itself, not through its group: Qt keeps a child's own disabled state, so
    // it stays off when PodesiObjekte enables gbFTP again. qMainBeforePost then neither demands
    // nor writes the password.
    if (!ImaTajne) {
        edtFtpUpload_Pass->setEnabled(false);
        edtFtpUpload_Pass->setToolTip(QString::fromUtf8(framework::kBezPravaNaTajne));
    }
    Edit(gbFTP, dsMain, "ftpUpload_Port", "TCP port:");
    CheckBox(gbFTP, dsMain, "ftpUpload_Passive", "Pasivni mod");
    CheckBox(gbFTP, dsMain, "ftpUpload_Autologin", "Auto login");

    auto* tsURL = new QWidget;
    pcUnos->addTab(tsURL, QStringLiteral("API - URL"));
    gbB2C = grupa(tsURL, QStringLiteral("API URL za import na web / export s weba [B2C]:"));
    gbB2B = grupa(tsURL, QStringLiteral("API URL za import na web / export s weba [B2B]:"));
    // Both groups get the same five addresses, ten boxes in all. The column of the second group is
    // the first one's name with a suffix: WebApiURLImport becomes WebApiURLImportB2B.
    for (auto [g, sufiks] : {std::pair{gbB2C, ""}, std::pair{gbB2B, "B2B"}})
        for (const auto& [stupac, natpis] : {std::pair{"WebApiURLImport", "Import podataka:"},
                                             std::pair{"WebApiURLImportFile", "Import datoteka:"},
                                             std::pair{"WebApiURLExportRoba", "Export robe:"},
                                             std::pair{"WebApiURLExportVarijacije", "Export varijacija:"},
                                             std::pair{"WebApiURLExportNarudzbe", "Export narudžbi:"}})
            Edit(g, dsMain, QString::fromLatin1(stupac) + sufiks, QString::fromUtf8(natpis));

    auto* tsOstalo = new QWidget;
    pcUnos->addTab(tsOstalo, QStringLiteral("Ostalo"));
    auto* gbInfo = grupa(tsOstalo, QStringLiteral("Info za API:"));
    lblInfoZaAPI = Row(gbInfo, new QLabel);
    lblInfoZaAPI->setObjectName("lblInfoZaAPI");
    auto* gbImport = grupa(tsOstalo, QStringLiteral("Način importa robe na web:"));
    Edit(gbImport, dsMain, "WebApiImportMaksimalnoStavki", "Maksimalno stavki po jednoj XML datoteci:");
    CheckBox(gbImport, dsMain, "WebApiAutoImportRobe", "Radi automatski import robe na web");
    Edit(gbImport, dsMain, "WebApiAutoImportRobeIntervalSec", "Interval za automatski import robe:");
    auto* gbExport = grupa(tsOstalo, QStringLiteral("Način exporta narudžbi s weba:"));
    CheckBox(gbExport, dsMain, "WebApiAutoExportNarudzbe", "Radi automatski export narudžbi s weba");
    Edit(gbExport, dsMain, "WebApiAutoExportNarudzbeIntervalSec", "Interval za automatski export narudžbi:");
    auto* gbOstali = grupa(tsOstalo, QStringLiteral("Ostali podaci:"));
    auto* zadnji = new QWidget;
    auto* lz = new QHBoxLayout(zadnji);
    lz->setContentsMargins(0, 0, 0, 0);
    dtpZadnjiPostDatum = new QDateEdit;
    dtpZadnjiPostDatum->setDisplayFormat("dd.MM.yyyy");
    // The lower limit equals the date that qMainAfterScroll shows for NULL. With a higher limit
    // the editor would move that date up and the next save would store the moved one.
    dtpZadnjiPostDatum->setMinimumDate(QDate(1899, 12, 30));
    dtpZadnjiPostVrijeme = new QTimeEdit;
    dtpZadnjiPostVrijeme->setDisplayFormat("HH:mm:ss");
    lz->addWidget(dtpZadnjiPostDatum);
    lz->addWidget(dtpZadnjiPostVrijeme);
    // addRow makes a QLabel out of the text, and the help loop below depends on finding it.
    qobject_cast<QFormLayout*>(gbOstali->layout())
        ->addRow(QStringLiteral("Zadnji datum slanja robe na Web:"), zadnji);
    Edit(gbOstali, dsMain, "WebApiZadnjiBrojNarudzbe", "Zadnji br. narudžbe učitane s weba:");
    // The captions with a help text are underlined and explain themselves when clicked.
    for (auto* l : findChildren<QLabel*>())
        for (const auto& [natpis, tekst] : Pomoc())
            if (l->text() == natpis) {
                QFont f = l->font();
                f.setUnderline(true);
                l->setFont(f);
                // The property is the mark by which eventFilter recognises a caption with help.
                // The loop sees only labels that exist by now, so new rows belong above it.
                l->setProperty("pomoc", tekst);
            }
    // The clicks on these captions and on "Prikaži" reach eventFilter through the base form's
    // watch of the whole application; a filter of their own would hand each click over twice.
    connect(rbNacinPrijenosaAPI, &QRadioButton::clicked, this, [this] { PodesiObjekte("API"); });
    connect(rbNacinPrijenosaFTP, &QRadioButton::clicked, this, [this] { PodesiObjekte("FTP"); });
    // clicked comes only from the user, while toggled also follows setChecked in qMainAfterScroll.
    // Watching one button of the pair is enough, since they exclude each other: API going off
    // means FTP.
    connect(rbNacinPrijenosaAPI, &QRadioButton::toggled, this,
            [this](bool on) { PodesiObjekte(on ? "API" : "FTP"); });
}

// The comparison is exact, and any text other than "API" counts as FTP. Only the enabled state
// changes; values on the disabled side stay in the row and are saved with it.
void TfrmPostavkeWebAPI::PodesiObjekte(const QString& Vrsta) {
    const bool api = Vrsta == QLatin1String("API");
    edtAccessCode->setEnabled(api);
    edtUserCode->setEnabled(api);
    gbB2C->setEnabled(api);
    gbFTP->setEnabled(!api);
}

// Sees events of many objects, so each branch first checks which one it got. The password is
// readable only while the button is held down: the press switches to plain text and the release
// masks it again. The info caption names the settings file to the user "sa" and sends others to
// support; missing global parameters count as another user. A help text is shown for an object
// that carries the "pomoc" property.
bool TfrmPostavkeWebAPI::eventFilter(QObject* o, QEvent* e) {
    if (o == btnPrikaziLozinku &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease))
        edtFtpUpload_Pass->setEchoMode(e->type() == QEvent::MouseButtonPress ? QLineEdit::Normal
                                                                             : QLineEdit::Password);
    else if (e->type() == QEvent::MouseButtonRelease && o == lblInfoZaAPI)
        framework::ShowMessage(
            shell::GlobalniParametri && shell::GlobalniParametri->User == QLatin1String("sa")
                ? QString::fromUtf8(
                      "Postavke automatskog importa i exporta podataka\r\nbit će uvažene samo ako "
                      "u datoteci ") +
                      QFileInfo(shell::PostavkeIniDatoteka).fileName() +
                      QStringLiteral("\r\npostoji sekcija [WebAPI] s parametrom Aktivan=1")
                : QStringLiteral(
                      "Za omogućavanje i onemogućavanje automatskog\r\nimporta i exporta obratite se "
                      "podršci Dravika."));
    else if (e->type() == QEvent::MouseButtonRelease && o->property("pomoc").isValid())
        framework::ShowMessage(o->property("pomoc").toString());
    // The base class gets every event, handled here or not, and decides whether it goes on to its
    // target.
    return TfrmInheritAzuriranje::eventFilter(o, e);
}

// The password box is unbound, so it is filled from the row here as well as on scrolling, after
// the base class has done its own work.
void TfrmPostavkeWebAPI::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    edtFtpUpload_Pass->setText(DesifrirajLozinkuFtp(qMain->FieldByName("ftpUpload_Pass").AsString()));
}

// Works in two parts: the date, the time and the info caption are set in every state, the radio
// buttons and the password only while the row is not being edited.
void TfrmPostavkeWebAPI::qMainAfterScroll(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterScroll(dataSet);
    // NULL appears as 30.12.1899. at midnight, because the editors cannot be empty.
    // qMainBeforePost writes what they show, so saving such a row stores that date in place of the
    // NULL.
    const QDateTime zadnji = qMain->FieldByName("WebApiZadnjiPostNaWeb").IsNull()
                                 ? QDateTime(QDate(1899, 12, 30), QTime(0, 0))
                                 : qMain->FieldByName("WebApiZadnjiPostNaWeb").AsDateTime();
    dtpZadnjiPostDatum->setDate(zadnji.date());
    dtpZadnjiPostVrijeme->setTime(zadnji.time());
    lblInfoZaAPI->setText(QStringLiteral("Automatski import i export je ") +
                          (WebApiIniAktivan ? QStringLiteral("OMOGUĆEN.") : QStringLiteral("ONEMOGUĆEN.")));
    // While a row is being edited the buttons and the password hold choices that are not in the
    // fields yet; reloading them here would throw those choices away.
    if (ado::InEditModes(qMain->State()))
        return;
    // Only 1 counts as switched on; every other value reads as off.
    const auto b = [&](const char* s) { return qMain->FieldByName(s).AsInteger() == 1; };
    for (auto [rb, stupac] :
         {std::pair{rbMarker, "webApiVrstaMarker"}, std::pair{rbNivago, "webApiVrstaNivago"},
          std::pair{rbDravik, "webApiVrstaDravik"}}) {
        // Qt refuses to uncheck the checked button of an exclusive set, so the exclusivity is
        // lifted for the moment of the change. Otherwise a row with 0, 0, 0 would keep the choice
        // of the row shown before. With 0, 1, 0 only Nivago ends up checked.
        rb->setAutoExclusive(false);
        rb->setChecked(b(stupac));
        rb->setAutoExclusive(true);
    }
    const bool ftp = b("PrijenosPrekoFTP");
    // Checking either button clears the other. Unchecking the checked one is ignored by Qt, but
    // the call with true then does the switch, so the pair ends up right in both directions.
    rbNacinPrijenosaFTP->setChecked(ftp);
    rbNacinPrijenosaAPI->setChecked(!ftp);
    // Needed besides the toggled signal, which stays silent when the state does not change: on a
    // first row with FTP the API button was never checked, so nothing is toggled.
    PodesiObjekte(ftp ? "FTP" : "API");
    if (qMain->Active())
        edtFtpUpload_Pass->setText(DesifrirajLozinkuFtp(qMain->FieldByName("ftpUpload_Pass").AsString()));
}

// Counts in the table and not among the loaded rows, so a row stored elsewhere after this form was
// opened also blocks the insert.
void TfrmPostavkeWebAPI::qMainBeforeInsert(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforeInsert(dataSet);
    if (qMain->Connection()
            ->ExecuteScalar("SELECT count(*) FROM WebAPI WHERE RadnaOrganizacijaID = " +
                            rtl::QuotedStr(radnaOrganizacijaID_))
            .toInt() > 0) {
        framework::ShowMessage(QStringLiteral("Za sada je predviđeno spajanje sa samo jednim WEB API-jem."));
        // EAbort stops the insert; the reason has already been shown to the user.
        throw ado::EAbort();
    }
}

void TfrmPostavkeWebAPI::qMainAfterInsert(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterInsert(dataSet);
    // No control shows this column. Without it the new row would match neither this form's query
    // nor the count in qMainBeforeInsert.
    qMain->FieldByName("RadnaOrganizacijaID").SetAsString(radnaOrganizacijaID_);
}

// Runs before the row is written, and every refusal leaves by EAbort, so the post does not take
// place. Fields copied before a refused check keep their new values in the edited row; the next
// attempt copies them again from the controls.
void TfrmPostavkeWebAPI::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    // Ends by throwing, so the code after a call needs no return of its own.
    const auto odbij = [](const QString& poruka) {
        framework::ShowMessage(poruka);
        throw ado::EAbort();
    };
    if (!rbMarker->isChecked() && !rbNivago->isChecked() && !rbDravik->isChecked())
        odbij(QStringLiteral("Morate odabrati vrstu API-ja."));
    const auto f = [&](const char* s) -> ado::TField& { return qMain->FieldByName(s); };
    // The buttons exclude each other and one is checked by now, so exactly one of the three
    // columns gets 1: Nivago gives 0, 1, 0.
    f("webApiVrstaMarker").SetAsInteger(rbMarker->isChecked() ? 1 : 0);
    f("webApiVrstaNivago").SetAsInteger(rbNivago->isChecked() ? 1 : 0);
    f("webApiVrstaDravik").SetAsInteger(rbDravik->isChecked() ? 1 : 0);
    f("PrijenosPrekoFTP").SetAsInteger(rbNacinPrijenosaFTP->isChecked() ? 1 : 0);
    const auto prazno = [&](const char* s) { return f(s).AsString().trimmed().isEmpty(); };
    // Only the chosen way of transfer must be complete. FTP needs the address, the user, a port
    // other than 0 and, from those who may see it, the password. The API needs both codes and the
    // import address; the other addresses may stay blank. Text made of spaces counts as blank.
    if (rbNacinPrijenosaFTP->isChecked()) {
        if (prazno("ftpUpload_URL") || prazno("ftpUpload_User") ||
            (ImaTajne && edtFtpUpload_Pass->text().isEmpty()) || f("ftpUpload_Port").AsInteger() == 0)
            odbij(QStringLiteral("Morate popuniti podatke o FTP serveru za upload podataka."));
    } else if (prazno("WebApiAccessCode") || prazno("WebApiUserCode") || prazno("WebApiURLImport")) {
        odbij(QStringLiteral("Morate popuniti parametre i URL za API."));
    }
    // An emptied box is stored as NULL and not as an enciphered empty text; that can happen with
    // API transfer, where no password is required. Without the right to it the stored value is
    // left as it is.
    if (ImaTajne) {
        if (edtFtpUpload_Pass->text().isEmpty())
            f("ftpUpload_Pass").SetValue(QVariant());
        else
            f("ftpUpload_Pass").SetAsString(SifrirajLozinkuFtp(edtFtpUpload_Pass->text()));
    }
    // The time is put together from hours, minutes and seconds, so fractions are dropped:
    // 14:05:09.730 is stored as 14:05:09, just as the editor shows it.
    f("WebApiZadnjiPostNaWeb")
        .SetValue(QDateTime(dtpZadnjiPostDatum->date(),
                            QTime(dtpZadnjiPostVrijeme->time().hour(), dtpZadnjiPostVrijeme->time().minute(),
                                  dtpZadnjiPostVrijeme->time().second())));
    // The limit holds only for a run that is switched on; a shorter interval of a run that is off
    // is saved unchanged. The first breach ends the save, so with both wrong the export is
    // reported first and the import at the next attempt.
    for (const auto& [ukljuceno, interval, natpis, oznaka] :
         {std::tuple{"WebApiAutoExportNarudzbe", "WebApiAutoExportNarudzbeIntervalSec",
                     "Radi automatski export narudžbi s weba", "Interval za automatski export narudžbi"},
          std::tuple{"WebApiAutoImportRobe", "WebApiAutoImportRobeIntervalSec",
                     "Radi automatski import robe na web", "Interval za automatski import robe"}}) {
        if (f(ukljuceno).AsInteger() == 1 && f(interval).AsInteger() < 60) {
            framework::ShowMessage("Ako je uključeno \"" + QString::fromUtf8(natpis) +
                                   "\"\r\nonda podatak \"" + QString::fromUtf8(oznaka) +
                                   "\"\r\nmora biti veći ili jednak 60 sekundi.");
            // The field is corrected before the abort: 30 becomes 60, the user sees it and can
            // save again at once.
            f(interval).SetAsInteger(60);
            // The box is looked up by the name "edt" plus the column. If none is found, only the
            // focus is skipped.
            if (auto* box = findChild<QWidget*>(QStringLiteral("edt") + interval))
                box->setFocus();
            throw ado::EAbort();
        }
    }
}

// The query in dmMain is a separate dataset and keeps the old row until it is requeried, which is
// done only if it is open and before the main window reloads its parameters. Either shell object
// may be null, and its step is then left out.
void TfrmPostavkeWebAPI::qMainAfterPost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterPost(dataSet);
    if (shell::dmMain && shell::dmMain->qPostavkeWebAPI.Active())
        shell::dmMain->qPostavkeWebAPI.Requery();
    if (shell::frmMain)
        shell::frmMain->UcitajWebApiParametre();
}

} // namespace razmjena
