/*
 * Runs a queue of FTP uploads and downloads, or fetches the server's folder listing, in a modal
 * dialog. The caller first stores the connection data, registers the local folders and queues the
 * transfers; showing the form then starts FormActivate from the event loop, and the two mode flags
 * choose the work. Prenesi logs in once and gives each queued item to prenesiJedan, which checks
 * it, moves it with retries and reports failure by exception. Prenesi turns such an exception into
 * label text, or passes over it for downloads when fModalnoBezGreske is set. Status and progress
 * updates pump the event loop, so button clicks are handled while a transfer is still running.
 */
#include "net/FTPPrijenos.h"

#include "framework/Poruke.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace net {

namespace ftpform_detail {

// A failure of the queue that names its own sentence.
struct EPrijenos : std::runtime_error {
    // Keeps the QString itself, so the handlers in Prenesi can show the sentence without
    // converting it back from what().
    QString poruka;
    explicit EPrijenos(const QString& p) : std::runtime_error(p.toStdString()), poruka(p) {}
};

// The separator is added before comparing so that only whole folder names match: with the folder
// /data/in, the path /data/in/a.txt is inside but /data/in2/a.txt is not. A root folder already
// ends with the slash.
bool unutar(const QString& put, const QString& mapa) {
    return put == mapa || put.startsWith(mapa.endsWith('/') ? mapa : mapa + '/');
}

} // namespace ftpform_detail

using namespace ftpform_detail;

QString VelicinaZaPoruku(qint64 bajtova) {
    constexpr qint64 mb = 1024 * 1024;
    // 1073741824 gives "1024 MB", while 1500000 is no whole multiple and stays "1500000 B". The
    // lower bound keeps 0, which also divides evenly, in bytes.
    if (bajtova >= mb && bajtova % mb == 0)
        return QString::number(bajtova / mb) + QStringLiteral(" MB");
    return QString::number(bajtova) + QStringLiteral(" B");
}

QString SigurnoImeSaPosluzitelja(const QString& ime) {
    if (ime.isEmpty() || ime == "." || ime == ".." || ime.contains('/') || ime.contains('\\'))
        return {};
    // A name passes unchanged or not at all; nothing is stripped, because a repaired name would no
    // longer match the one on the server.
    for (const QChar c : ime)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    return ime;
}

QString ImeIzRetkaListe(const QString& redak) {
    // Skips type and permissions, link count, owner, group, size and three date fields. Exactly
    // one whitespace character is taken before the name, so spaces inside it, and further ones in
    // front of it, stay part of it.
    static const QRegularExpression unix(
        R"(^[-dlcbps][-rwxsStT]{9}\S*\s+\d+\s+\S+\s+\S+\s+\d+\s+\S+\s+\S+\s+\S+\s(.+)$)");
    // Directories show <DIR> where files show a size. Here all the whitespace before the name is
    // swallowed.
    static const QRegularExpression dos(R"(^\d\d-\d\d-\d\d\s+\d\d:\d\d[AP]M\s+(?:<DIR>|\d+)\s+(.+)$)");
    QString ime;
    if (const auto m = unix.match(redak); m.hasMatch())
        ime = m.captured(1);
    else if (const auto m2 = dos.match(redak); m2.hasMatch())
        ime = m2.captured(1);
    // A symbolic link is listed as "tekuci -> arhiva/a.txt"; only "tekuci" is its name. With the
    // target left on, the slash in it would make the check below refuse the entry.
    if (redak.startsWith('l'))
        ime = ime.section(" -> ", 0, 0);
    // A line that fits neither style arrives here with an empty name and so returns empty.
    return SigurnoImeSaPosluzitelja(ime);
}

TfrmFTPPrijenos::TfrmFTPPrijenos(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("FTP prijenos podataka"));
    auto* glavni = new QVBoxLayout(this);
    pcStranice = new QStackedWidget(this);
    glavni->addWidget(pcStranice);

    tsPrijenos = new QWidget;
    auto* lp = new QVBoxLayout(tsPrijenos);
    auto* grupa = new QGroupBox(QStringLiteral("Tijek prijenosa"), tsPrijenos);
    auto* lg = new QVBoxLayout(grupa);
    lg->addWidget(new QLabel(QStringLiteral("Trenutno  izvodim:")));
    edStatus = new QLineEdit;
    edStatus->setReadOnly(true);
    lg->addWidget(edStatus);
    lg->addWidget(new QLabel(QStringLiteral("Napredak trenutne datoteke")));
    pbFile = new QProgressBar;
    // An equal minimum and maximum makes Qt show a busy bar; prenesiJedan sets a real range once a
    // file starts.
    pbFile->setRange(0, 0);
    lg->addWidget(pbFile);
    lg->addWidget(new QLabel(QStringLiteral("Ukupan napredak prijenosa")));
    pbUkupno = new QProgressBar;
    lg->addWidget(pbUkupno);
    labRazno = new QLabel;
    labRazno->setWordWrap(true);
    lg->addWidget(labRazno);
    labStanje = new QLabel;
    labGreska = new QLabel;
    labGreska->setWordWrap(true);
    lg->addWidget(labStanje);
    lg->addWidget(labGreska);
    lp->addWidget(grupa);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"));
    auto* red = new QHBoxLayout;
    red->addStretch();
    red->addWidget(btnZatvori);
    lp->addLayout(red);
    pcStranice->addWidget(tsPrijenos);

    tsLista = new QWidget;
    auto* ll = new QVBoxLayout(tsLista);
    auto* grupaL = new QGroupBox(QStringLiteral("Izbor datoteke:"), tsLista);
    auto* lgl = new QVBoxLayout(grupaL);
    labStatusDir = new QLabel;
    labStatusDir->setWordWrap(true);
    ComboBoxDatoteka = new QComboBox;
    // Stays disabled until GetDirLista has filled it.
    ComboBoxDatoteka->setEnabled(false);
    ComboBoxDatoteka->setEditable(true);
    lgl->addWidget(labStatusDir);
    lgl->addWidget(ComboBoxDatoteka);
    ll->addWidget(grupaL);
    btnZatvoriLista = new QPushButton(QStringLiteral("Zatvori"));
    auto* redL = new QHBoxLayout;
    redL->addStretch();
    redL->addWidget(btnZatvoriLista);
    ll->addLayout(redL);
    pcStranice->addWidget(tsLista);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1500);
    // One shot per successful run; the timeout accepts the dialog.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriListaClick(); });
    connect(btnZatvoriLista, &QPushButton::clicked, this, [this] { btnZatvoriListaClick(); });
    resize(420, 300);
}

bool TfrmFTPPrijenos::IncijalizirajFTP(const fiskal::TFTPParametri& p) {
    return IncijalizirajFTP(p.Host, p.UserName, p.Password, p.Port, p.Passive, true);
}

bool TfrmFTPPrijenos::IncijalizirajFTP(const QString& aHost, const QString& aUsername,
                                       const QString& aPassword, int aPort, bool aPassive, bool) {
    // Only stores the settings. The connection is opened by the Login call in Prenesi or
    // GetDirLista, so a wrong host or password shows up there and not in this return value.
    IdFTP1.Host = aHost;
    IdFTP1.Username = aUsername;
    IdFTP1.Password = aPassword;
    // Zero or a negative port means the standard FTP control port.
    IdFTP1.Port = aPort > 0 ? aPort : 21;
    IdFTP1.Passive = aPassive;
    return true;
}

void TfrmFTPPrijenos::DodajLokalnuMapu(const QString& mapa) {
    const QFileInfo fi(mapa);
    // Resolves links and relative parts, so that provjeriPrijenos compares paths of the same form.
    // A folder that does not exist yet gives an empty path and is not registered, so it must be
    // created before this call.
    const QString kanonska = fi.canonicalFilePath();
    if (!kanonska.isEmpty())
        fMape << kanonska;
}

void TfrmFTPPrijenos::DodajUPrijenos(const QString& aDatotekaLokalno, const QString& aDatotekaNaServeru,
                                     TTipPrijenosa aTipPrijenosa) {
    // Nothing is checked here; a bad name or folder comes to light when the item's turn comes.
    // Prenesi leaves the queue as it is, so a second run moves the same items again.
    fPrijenos.push_back({aDatotekaLokalno, aDatotekaNaServeru, aTipPrijenosa});
}

int TfrmFTPPrijenos::PrenesiModalno() {
    fModalno = true;
    return framework::ShowModal(*this);
}

int TfrmFTPPrijenos::DirListaModalno() {
    // FormActivate tests the two flags one after the other, so without this reset an earlier
    // PrenesiModalno would make the queue run again before the listing.
    fModalno = false;
    fModalnoDirLista = true;
    return framework::ShowModal(*this);
}

void TfrmFTPPrijenos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Prenesi and GetDirLista do not return until their work is done. The zero timer lets the show
    // event finish first and starts them from the event loop.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TfrmFTPPrijenos::FormActivate() {
    labStanje->clear();
    labGreska->clear();
    if (fModalno)
        Prenesi();
    if (fModalnoDirLista)
        GetDirLista();
}

void TfrmFTPPrijenos::btnZatvoriListaClick() {
    // After a successful run the timer may still be pending; left running, it would call done a
    // second time with Accepted after the user's Rejected.
    Timer1->stop();
    done(QDialog::Rejected);
}

void TfrmFTPPrijenos::Timer1Timer() {
    done(QDialog::Accepted);
}

void TfrmFTPPrijenos::IdFTP1Status(const QString& tekst) {
    edStatus->setText(tekst);
    // Both pages get the text, so the caller need not know which of them is showing.
    labStatusDir->setText(tekst);
    // The run occupies the GUI thread, so without this the labels would not repaint until it
    // ended.
    QApplication::processEvents();
}

// The checks before a transfer: the server name is a path without ".." or control
// characters, the local file lies in one of the chosen folders.
QString TfrmFTPPrijenos::provjeriPrijenos(const TPrijenos& p) const {
    const QString s = p.datotekaNaServeru;
    bool dobroIme = !s.isEmpty() && !s.startsWith('/') && !s.contains('\\');
    // Splitting catches more than "..": "a//b" and "a/" both yield an empty part and are refused,
    // while "izvoz/a.txt" passes.
    for (const QString& dio : s.split('/'))
        dobroIme = dobroIme && !dio.isEmpty() && dio != "." && dio != "..";
    for (const QChar c : s)
        dobroIme = dobroIme && c.unicode() >= 0x20 && c.unicode() != 0x7F;
    if (!dobroIme)
        return QStringLiteral("Naziv datoteke na poslužitelju nije dopušten: ") + s;
    const QFileInfo fi(p.DatotekaLokalno);
    // Only the folder is resolved, since the file of a download usually does not exist yet and its
    // own canonical path would be empty. A missing folder leaves the path empty, and the item is
    // refused below.
    const QString mapa = QFileInfo(fi.absolutePath()).canonicalFilePath();
    QString put = mapa.isEmpty() ? QString() : QDir(mapa).filePath(fi.fileName());
    // A link lying in a chosen folder is judged by its target, which may be elsewhere. A link with
    // no existing target resolves to an empty path and is refused.
    if (QFileInfo(put).isSymLink())
        put = QFileInfo(put).canonicalFilePath();
    // With no folder registered this stays false, so every transfer is refused until
    // DodajLokalnuMapu has accepted one.
    bool unutra = false;
    for (const QString& m : fMape)
        unutra = unutra || (!put.isEmpty() && unutar(put, m));
    if (!unutra)
        return QStringLiteral("Lokalna datoteka je izvan odabranih mapa: ") + p.DatotekaLokalno;
    return {};
}

// Moves one item or throws: EPrijenos for failures with a sentence of their own, otherwise the
// network error as it came. Returning normally means the item is complete, which is what Prenesi
// records in Preneseno.
void TfrmFTPPrijenos::prenesiJedan(const TPrijenos& p) {
    const QString greska = provjeriPrijenos(p);
    if (!greska.isEmpty())
        throw EPrijenos(greska);
    const bool upload = p.TipPrijenosa == TTipPrijenosa::Upload;
    qint64 velicina = 0;
    if (upload) {
        velicina = QFileInfo(p.DatotekaLokalno).size();
        if (!QFileInfo::exists(p.DatotekaLokalno))
            throw EPrijenos(QStringLiteral("Nije pronađena datoteka za prijenos."));
    } else {
        velicina = IdFTP1.Size(p.datotekaNaServeru);
    }
    // Uploads have no bound; zero switches off both the check here and the one in the progress
    // callback.
    const qint64 najvise = upload ? 0 : NajvecaDatoteka;
    const QString prevelika = najvise > 0
                                  ? QStringLiteral("Datoteka ") + p.datotekaNaServeru +
                                        QStringLiteral(" na poslužitelju veća je od ") +
                                        VelicinaZaPoruku(najvise) + QStringLiteral(" i nije preuzeta.")
                                  : QString();
    if (najvise > 0 && velicina > najvise)
        throw EPrijenos(prevelika);
    // A server that does not tell the size is held to the bound as the bytes come.
    bool preko = false;
    pbFile->setRange(0, 1000);
    pbFile->setValue(0);
    // Returning false asks the client to stop. preko tells the catch block below that the stop
    // came from the bound and not from the network.
    IdFTP1.OnProgress = [this, velicina, najvise, &preko](qint64 done, qint64 total) {
        if (najvise > 0 && done > najvise) {
            preko = true;
            return false;
        }
        const qint64 ukupno = velicina > 0 ? velicina : total;
        // The bar counts thousandths: 512000 of 2048000 bytes gives 250. The cap holds it at 1000
        // if more bytes arrive than the size announced. With no size known the bar stays where it
        // is.
        if (ukupno > 0)
            pbFile->setValue(static_cast<int>(qMin<qint64>(1000, done * 1000 / ukupno)));
        QApplication::processEvents();
        return true;
    };
    IdFTP1Status(QStringLiteral("Prijenos"));
    // The last argument of Put and Get is false on the first attempt and true on later ones, so
    // only a retry continues a partial file.
    for (int pokusaj = 1;; ++pokusaj) {
        try {
            if (upload)
                IdFTP1.Put(p.DatotekaLokalno, p.datotekaNaServeru, pokusaj > 1);
            else
                IdFTP1.Get(p.datotekaNaServeru, p.DatotekaLokalno, pokusaj > 1);
            break;
        } catch (const netio::ENetError& e) {
            // Tested before the error kinds, so that a stop caused by the bound is never retried.
            if (preko) {
                QFile::remove(p.DatotekaLokalno);
                throw EPrijenos(prevelika);
            }
            // A download the local disk refuses names the file and the system's reason.
            if (!upload && e.kind() == netio::NetErrorKind::LocalFile)
                throw EPrijenos(QStringLiteral("Preuzetu datoteku nije moguće zapisati: ") + e.detail());
            const bool prekid =
                e.kind() == netio::NetErrorKind::Dropped || e.kind() == netio::NetErrorKind::Timeout;
            // With BrojPokusaja at 3, a break in attempt 1 or 2 goes round again and one in
            // attempt 3 is final. Other kinds of error end the item at once.
            if (!prekid || pokusaj >= BrojPokusaja) {
                // A download given up is no file to read: its part goes (the first attempt of a
                // later run starts the file again anyway).
                if (!upload)
                    QFile::remove(p.DatotekaLokalno);
                // Rethrows the same exception object, so Prenesi can still read its kind.
                throw;
            }
            // The connection broke off: connect again and continue where the file ends.
            IdFTP1.Disconnect();
            IdFTP1Status(QStringLiteral("Spajam se"));
        }
    }
    pbFile->setValue(1000);
    IdFTP1Status(QStringLiteral("Spremno"));
}

bool TfrmFTPPrijenos::Prenesi() {
    pcStranice->setCurrentWidget(tsPrijenos);
    // The results describe one run only, so the previous run's are dropped even if the login then
    // fails.
    Preneseno.clear();
    PreskocenaGreska.clear();
    try {
        IdFTP1Status(QStringLiteral("Spajam se"));
        IdFTP1.Login();
        IdFTP1Status(QStringLiteral("Spojen"));
        pbUkupno->setRange(0, static_cast<int>(fPrijenos.size()));
        pbUkupno->setValue(0);
        for (const TPrijenos& p : fPrijenos) {
            try {
                prenesiJedan(p);
                Preneseno << p.datotekaNaServeru;
            } catch (const std::exception& e) {
                // Only downloads may be passed over; a failed upload ends the run, and the items
                // after it are not tried.
                if (!(fModalnoBezGreske && p.TipPrijenosa == TTipPrijenosa::Download))
                    throw;
                const auto* r = dynamic_cast<const EPrijenos*>(&e);
                const auto* n = dynamic_cast<const netio::ENetError*>(&e);
                PreskocenaGreska = r ? r->poruka : n ? n->message() : QString::fromUtf8(e.what());
            }
            // Passed-over items count too, so the bar reaches its end; Preneseno tells which ones
            // really completed.
            pbUkupno->setValue(pbUkupno->value() + 1);
        }
        IdFTP1Status(QStringLiteral("Odspajam se"));
        IdFTP1.Disconnect();
        IdFTP1Status(QStringLiteral("Odspojeno"));
        // Started only on success. After an error the form stays open until the user closes it, so
        // the message can be read.
        Timer1->start();
        labStanje->setText(QStringLiteral("Prijenos je uspješno završen"));
        labStanje->setStyleSheet(QStringLiteral("color: green"));
        return true;
    } catch (const std::exception& e) {
        QString savjet;
        if (const auto* p = dynamic_cast<const EPrijenos*>(&e)) {
            savjet = p->poruka;
        } else if (const auto* n = dynamic_cast<const netio::ENetError*>(&e)) {
            // A local file error that gets this far comes from an upload, since prenesiJedan has
            // already reworded those of downloads. That is why the text speaks of a file not
            // found.
            if (n->kind() == netio::NetErrorKind::LocalFile)
                savjet = QStringLiteral("Nije pronađena datoteka za prijenos.");
            else if (n->kind() == netio::NetErrorKind::Timeout)
                savjet = QStringLiteral("Isteklo vrijeme odaziva. Provjerite vatrozid, antivirus i dr.");
            else
                savjet = n->message();
        } else {
            savjet = QString::fromUtf8(e.what());
        }
        labGreska->setText(savjet);
        labStanje->setText(QStringLiteral("Prijenos je prekinut zbog greške"));
        labStanje->setStyleSheet(QStringLiteral("color: red"));
        IdFTP1.Disconnect();
        IdFTP1Status(QStringLiteral("Prekinuto"));
        return false;
    }
}

bool TfrmFTPPrijenos::GetDirLista() {
    pcStranice->setCurrentWidget(tsLista);
    try {
        IdFTP1Status(QStringLiteral("Spajam se"));
        IdFTP1.Login();
        IdFTP1Status(QStringLiteral("Spojen"));
        // Fetched before the box is cleared, so a failed listing leaves the earlier entries in
        // place.
        const QStringList redovi = IdFTP1.List();
        ComboBoxDatoteka->clear();
        // These are whole listing lines as List returns them; ImeIzRetkaListe is not applied here,
        // so an entry is not yet a file name.
        ComboBoxDatoteka->addItems(redovi);
        IdFTP1.Disconnect();
        IdFTP1Status(QStringLiteral("Odspojeno"));
        ComboBoxDatoteka->setEnabled(true);
        ComboBoxDatoteka->setFocus();
    } catch (const netio::ENetError& e) {
        IdFTP1.Disconnect();
        labStatusDir->setText(e.message());
        btnZatvoriLista->setFocus();
    }
    return false;
}

} // namespace net
