/*
 * Exports the partners found on an organisation's invoicing documents to a file, and imports a
 * semicolon-separated list that sets a contact text on existing partners. The work is done by free
 * functions that report their outcome as text for the user; the two dialogs gather the input, pass
 * it on and show that text. The dialogs also decide by the opening words of the text whether to
 * close, so the wording of the messages is part of the contract between the two halves. The import
 * finds its columns by the names in the first line, and these differ from the column names the
 * export writes.
 */
#include "einvoice/registri/DatotekaKupaca.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace einvoice::registri {

namespace {

// Ends the lines of the exported text and also separates paragraphs in the messages. The import
// does not depend on it: it splits at the line feed and drops a carriage return before it.
const QString kCRLFKupaca = QStringLiteral("\r\n");

// Makes a folder ready for a file name to be appended: "izvoz" becomes "izvoz/", while "izvoz/"
// and a path ending in a backslash stay as they are. An empty path stays empty, since a lone "/"
// would mean the root of the file system.
QString saKosomCrtom(QString mapa) {
    if (!mapa.isEmpty() && !mapa.endsWith(QLatin1Char('/')) && !mapa.endsWith(QLatin1Char('\\')))
        mapa += QLatin1Char('/');
    return mapa;
}

// The fields of a line from the left, one per ";", the last up to the end of the line; the
// reading stops at the first empty field.
QStringList poljaRetka(const QString& redak) {
    QStringList polja;
    for (const QString& p : redak.split(QLatin1Char(';'))) {
        // Fields are kept without gaps, so index + 1 in the result is the column's number in the
        // line. "a;b;;d" gives a and b only; a blank line gives an empty list, which the import
        // passes over without any effect.
        if (p.isEmpty())
            break;
        polja << p;
    }
    return polja;
}

} // namespace

// Suggests the export folder: the one stored for the organisation if it exists on this machine,
// otherwise "izvjestaji/" under the program's data folder. Both come back with a closing
// separator. The second is not checked here; the export itself tests the folder it is given.
QString ZadanaMapaDatotekeKupaca(ado::TADOConnection& veza, const QString& ro) {
    const QString mapa =
        framework::Skalar(veza,
                          QStringLiteral("SELECT EPoreznaPutanjaDoObrazaca FROM RadneOrganizacije "
                                         "WHERE ID = CAST(:ro AS uuid)"),
                          {{QStringLiteral("ro"), ro}})
            .toString()
            .trimmed();
    // The length test comes first, so an empty value or one of one or two characters, such as "C:"
    // or "/", goes to the fallback without a look at the disk.
    if (mapa.size() >= 3 && QFileInfo(mapa).isDir())
        return saKosomCrtom(mapa);
    return shell::PutanjaPodataka() + QStringLiteral("izvjestaji/");
}

// Checks the folder and dates, builds one query from the fixed part and the condition for the
// chosen documents, and writes the result as PoslovniPartneri with the extension of the format.
// Failures are returned as text, not thrown. A saved file is reported with the opening
// "Spremljeno: ", which the dialog's Potvrdi looks for.
QString IzveziDatotekuKupaca(ado::TADOConnection& veza, const QString& ro, const QDate& od,
                             const QDate& doDatuma, const IzborDokumenataKupaca& izbor,
                             FormatDatotekeKupaca format, const QString& mapaIzvoza) {
    QString mapa = mapaIzvoza.trimmed();
    // A path that is not an existing folder is treated like an empty one, so both end in the same
    // message and no folder is created.
    if (!mapa.isEmpty() && !QFileInfo(mapa).isDir())
        mapa.clear();
    if (mapa.isEmpty())
        return QStringLiteral("Lokacija izvoza nije dostupna.");
    if (!od.isValid() || !doDatuma.isValid())
        return QStringLiteral("Upišite datume ili izaberite izvoz za sve datume.");
    // CSV and TXT differ only in this extension; their content is produced by the same branch
    // below. The extension is in capitals, which matters on file systems that tell case apart.
    const QString nastavak = format == FormatDatotekeKupaca::CSV   ? QStringLiteral("CSV")
                             : format == FormatDatotekeKupaca::TXT ? QStringLiteral("TXT")
                                                                   : QStringLiteral("XML");
    const QString putanja = saKosomCrtom(mapa) + QStringLiteral("PoslovniPartneri.") + nastavak;
    using V = IzborDokumenataKupaca::Vrsta;
    // Each condition starts with " AND" because it is inserted between the fixed WHERE clause and
    // GROUP BY.
    QString uvjet;
    switch (izbor.vrsta) {
    // Both single-document choices filter by the document's ID alone; they differ only in which
    // list of the dialog supplied it. The :dok parameter exists only in this variant of the query.
    case V::JedanRacun:
    case V::JedanIzlazni:
        uvjet = QStringLiteral(" AND z.DokumentFakturiranjaID = CAST(:dok AS uuid)");
        break;
    case V::SviRacuni:
        uvjet = QStringLiteral(" AND k.Naziv IN ('Računi', 'Gotovinski računi')");
        break;
    case V::SviIzlazni:
        uvjet = QStringLiteral(" AND d.Izlazni = 1");
        break;
    }
    try {
        ado::TADOQuery q;
        q.SetConnection(&veza);
        // Grouping gives one row for each different combination of tax number and two names,
        // however many documents the partner has, and those with the most documents come first.
        // Documents without a partner are joined with empty partner columns and then dropped by
        // the Naziv1 condition.
        q.SQL.SetText(
            QStringLiteral("SELECT ISNULL(p.PorezniBroj, '') AS OIB, p.Naziv1, ISNULL(p.Naziv2, '') AS Naziv2"
                           " FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri p ON p.ID = "
                           "z.PoslovniPartnerID JOIN FakturiranjeDokumenti d ON d.ID = "
                           "z.DokumentFakturiranjaID JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID"
                           " WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND p.Naziv1 IS NOT NULL"
                           " AND z.Datum >= :od AND z.Datum < :do") +
            uvjet +
            QStringLiteral(" GROUP BY p.PorezniBroj, p.Naziv1, p.Naziv2 ORDER BY count(*) DESC, p.Naziv1"));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Parameters.ParamByName(QStringLiteral("od")).SetValue(od);
        // The upper bound is exclusive, so the last day counts in full even when Datum carries a
        // time: for 31.12. as the end date the query asks for everything before 1.1. of the next
        // year.
        q.Parameters.ParamByName(QStringLiteral("do")).SetValue(doDatuma.addDays(1));
        // Set under the same condition that put :dok into the text; for the other choices the
        // query has no such parameter.
        if (izbor.vrsta == V::JedanRacun || izbor.vrsta == V::JedanIzlazni)
            q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(izbor.dokumentID);
        q.Open();
        if (format == FormatDatotekeKupaca::XML) {
            // An earlier export is removed first, since the existence check at the end could
            // otherwise take the old file for the new one.
            QFile::remove(putanja);
            q.SaveToFile(putanja, ado::pfXML);
        } else {
            QString tekst = QStringLiteral("OIB;Naziv1;Naziv2") + kCRLFKupaca;
            for (int i = 0; i < q.RecordCount(); ++i)
                tekst += q.ValueAt(i, 0).toString() + QLatin1Char(';') + q.ValueAt(i, 1).toString() +
                         QLatin1Char(';') + q.ValueAt(i, 2).toString() + kCRLFKupaca;
            // QSaveFile writes to a temporary file and puts it in place only on commit. An error
            // in either write below also makes commit fail, so their results need no check of
            // their own.
            QSaveFile f(putanja);
            if (!f.open(QIODevice::WriteOnly))
                throw std::runtime_error(f.errorString().toStdString());
            // The UTF-8 byte order mark tells readers the encoding, so letters such as č and ž are
            // read correctly. UveziDatotekuKupaca recognises a file's encoding by the same kind of
            // mark.
            f.write("\xEF\xBB\xBF");
            f.write(tekst.toUtf8());
            if (!f.commit())
                throw std::runtime_error(f.errorString().toStdString());
        }
    } catch (const std::exception& e) {
        // After any exception, including one from the query before writing began, no file of this
        // name is left, not even one from an earlier export.
        QFile::remove(putanja);
        return QStringLiteral("Izvoz datoteke nije uspjelo.") + kCRLFKupaca + kCRLFKupaca +
               QString::fromUtf8(e.what());
    }
    // Writing ended without an exception but no file is there: the empty text makes the dialog
    // show nothing and stay open.
    if (!QFileInfo::exists(putanja))
        return {};
    return QStringLiteral("Spremljeno: ") + kCRLFKupaca + kCRLFKupaca + QDir::toNativeSeparators(putanja);
}

// Gives the column's number counted from 1, or 0 when the name is not in the line. The comparison
// is exact, including case and spaces, and the first of two equal names wins. With "OIB
// partnera;Naziv partnera" the name "Naziv partnera" gives 2. A column standing after an empty
// heading is not found, because poljaRetka stops there.
int nfFieldNumber(const QString& prviRedak, const QString& naziv) {
    const QStringList polja = poljaRetka(prviRedak);
    for (int i = 0; i < polja.size(); ++i)
        if (polja[i] == naziv)
            return i + 1;
    return 0;
}

// Reads the whole file, decodes it, finds the three columns by the first line and then goes
// through the rows, looking up the partner by tax number and storing the information beside it.
// Partners are neither created nor renamed. The returned text opens differently for a file that
// can't be found, an error, partners not found and success, and the dialog relies on the first two
// openings.
QString UveziDatotekuKupaca(ado::TADOConnection& veza, const QString& putanja) {
    if (putanja.trimmed().isEmpty() || !QFileInfo(putanja).isFile())
        return QStringLiteral("Nije moguće pronaći datoteku za uvoz kupaca. ");
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Nije moguće pronaći datoteku za uvoz kupaca. ");
    // A customers file is a list of partners, never this large; a bigger file is not read.
    if (f.size() > 50LL * 1024 * 1024)
        return QStringLiteral("Došlo je do greške u dohvatu podataka: ") + kCRLFKupaca + kCRLFKupaca +
               QStringLiteral("Datoteka je prevelika.");
    const QByteArray sadrzaj = f.readAll();
    // The encoding is taken from the byte order mark at the start; a file without one is decoded
    // in the system's encoding.
    const auto kodiranje = QStringConverter::encodingForData(sadrzaj);
    QStringDecoder dekoder(kodiranje.value_or(QStringConverter::System));
    QString tekst = dekoder.decode(sadrzaj);
    // A mark left at the start would become part of the first column's name, and the exact
    // comparison in nfFieldNumber would then miss that column.
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    QStringList retci = tekst.split(QLatin1Char('\n'));
    for (QString& r : retci)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    // The line break that ends the last row leaves an empty element after the split. Once such
    // elements are removed, a file of nothing but line breaks counts as empty.
    while (!retci.isEmpty() && retci.last().isEmpty())
        retci.removeLast();
    // An empty file gives an empty text, which the dialog treats as done: it closes without a
    // message. A file with only the heading line goes on and ends with the success message.
    if (retci.isEmpty())
        return {};
    // A missing column gets 0, and as the columns of a row are counted from 1, it never matches
    // there and its branch is simply not taken.
    const int stupacOib = nfFieldNumber(retci.first(), QStringLiteral("OIB partnera"));
    const int stupacInfo = nfFieldNumber(retci.first(), QStringLiteral("Informacija o zaprimanju eRačuna"));
    const int stupacNaziv = nfFieldNumber(retci.first(), QStringLiteral("Naziv partnera"));
    // Declared outside the transaction's function because the list is read after it ends. When an
    // exception is caught, the error text is returned instead and this list is not shown.
    QString nepronadjeni;
    try {
        framework::UTransakciji(veza, [&] {
            for (int r = 1; r < retci.size(); ++r) {
                // Starts empty for each row, so a row without a tax number can't write to the
                // partner of the row before it.
                QString partnerID;
                const QStringList polja = poljaRetka(retci[r]);
                // Columns are handled from left to right and the later ones use the partnerID
                // found on the way. The tax number must therefore stand before the information and
                // the name: an information column ahead of it is not stored, and a name ahead of
                // it is listed as not found.
                for (int i = 0; i < polja.size(); ++i) {
                    const int stupac = i + 1;
                    const QString vrijednost = polja[i].trimmed();
                    // When several partners share the tax number, the first by name and then by ID
                    // is taken, so repeated imports of the same data choose the same one, and only
                    // that partner is updated.
                    if (stupac == stupacOib)
                        partnerID = framework::Skalar(
                                        veza,
                                        QStringLiteral("SELECT ID FROM PoslovniPartneri WHERE "
                                                       "PorezniBroj = :oib ORDER BY Naziv1, ID LIMIT 1"),
                                        {{QStringLiteral("oib"), vrijednost}})
                                        .toString();
                    else if (stupac == stupacInfo && !partnerID.isEmpty())
                        framework::Izvrsi(
                            veza,
                            QStringLiteral("UPDATE PoslovniPartneri SET eRacunKontaktEmail = :info "
                                           "WHERE ID = CAST(:id AS uuid)"),
                            {{QStringLiteral("info"), vrijednost}, {QStringLiteral("id"), partnerID}});
                    else if (stupac == stupacNaziv && partnerID.isEmpty())
                        nepronadjeni += kCRLFKupaca + QStringLiteral("- ") + vrijednost;
                }
            }
        });
    } catch (const std::exception& e) {
        return QStringLiteral("Došlo je do greške u dohvatu podataka: ") + kCRLFKupaca + kCRLFKupaca +
               QString::fromUtf8(e.what());
    }
    // Unknown partners don't stop the import: the rows whose partner was found have been updated
    // by the time this list is returned.
    if (!nepronadjeni.isEmpty())
        return QStringLiteral("Nisu pronađeni poslovni partneri: ") + nepronadjeni;
    return QStringLiteral("Završen uvoz podataka. ");
}

// --- the two windows

TfrmFakturiranjeERacunGeneriranjeDatoteke::TfrmFakturiranjeERacunGeneriranjeDatoteke(
    ado::TADOConnection& veza, const QString& ro, QWidget* owner)
    : TModalDialog(owner), veza_(veza), ro_(ro) {
    setWindowTitle(QStringLiteral("Generiranje datoteke (eRačun)"));
    auto* glavni = new QVBoxLayout(this);
    auto* period = new QFormLayout;
    const QDate danas = QDate::currentDate();
    // The period offered is the whole current calendar year, from 1 January to 31 December, both
    // days included in the export.
    edtOdDatuma = new QDateEdit(QDate(danas.year(), 1, 1), this);
    edtDoDatuma = new QDateEdit(QDate(danas.year(), 12, 31), this);
    for (QDateEdit* e : {edtOdDatuma, edtDoDatuma}) {
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        e->setCalendarPopup(true);
    }
    period->addRow(QStringLiteral("Od datuma:"), edtOdDatuma);
    period->addRow(QStringLiteral("Do datuma:"), edtDoDatuma);
    glavni->addLayout(period);

    auto* dokumenti = new QGroupBox(QStringLiteral("Dokumenti:"), this);
    auto* d = new QGridLayout(dokumenti);
    rbRacuni = new QRadioButton(QStringLiteral("Računi"), dokumenti);
    rbIzlazniDokumenti = new QRadioButton(QStringLiteral("Izlazni dokumenti"), dokumenti);
    rbSviRacuni = new QRadioButton(QStringLiteral("Svi računi"), dokumenti);
    // Has no caption of its own; the list placed beside it in the grid shows which document is
    // meant.
    rbJedanRacun = new QRadioButton(dokumenti);
    rbSviIzlazni = new QRadioButton(QStringLiteral("Svi izlazni dokumenti"), dokumenti);
    rbJedanIzlazni = new QRadioButton(dokumenti);
    cmbRacun = new QComboBox(dokumenti);
    cmbIzlazni = new QComboBox(dokumenti);
    // Three groups of buttons: the kind, and the choice within each.
    auto* vrsta = new QButtonGroup(this);
    vrsta->addButton(rbRacuni);
    vrsta->addButton(rbIzlazniDokumenti);
    auto* racuni = new QButtonGroup(this);
    racuni->addButton(rbSviRacuni);
    racuni->addButton(rbJedanRacun);
    auto* izlazni = new QButtonGroup(this);
    izlazni->addButton(rbSviIzlazni);
    izlazni->addButton(rbJedanIzlazni);
    d->addWidget(rbRacuni, 0, 0);
    d->addWidget(rbSviRacuni, 1, 1);
    d->addWidget(rbJedanRacun, 2, 1);
    d->addWidget(cmbRacun, 2, 2);
    d->addWidget(rbIzlazniDokumenti, 3, 0);
    d->addWidget(rbSviIzlazni, 4, 1);
    d->addWidget(rbJedanIzlazni, 5, 1);
    d->addWidget(cmbIzlazni, 5, 2);
    glavni->addWidget(dokumenti);
    // Fills a list with the document's name as the visible text and its ID as the item's data,
    // which Potvrdi reads. If the query fails the list is left empty and the window still opens;
    // the choices for all documents don't need it.
    const auto napuni = [this](QComboBox* c, const QString& sql) {
        ado::TADOQuery q;
        q.SetConnection(&veza_);
        q.SQL.SetText(sql);
        try {
            q.Open();
            for (int i = 0; i < q.RecordCount(); ++i)
                c->addItem(q.ValueAt(i, 1).toString(), q.ValueAt(i, 0).toString());
        } catch (const std::exception&) {
            c->clear();
        }
        // Adding the first item to an empty list selects it, so the selection is cleared here.
        // Potvrdi takes an index of 0 or more as a document picked by the user.
        c->setCurrentIndex(-1);
    };
    napuni(cmbRacun,
           QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata"
                          " k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski računi') ORDER BY "
                          "d.Naziv"));
    napuni(cmbIzlazni,
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Izlazni = 1 ORDER BY Naziv"));
    // One button is checked in each of the three groups, so the inner choice is already valid when
    // the user switches between the kinds.
    rbRacuni->setChecked(true);
    rbSviRacuni->setChecked(true);
    rbSviIzlazni->setChecked(true);
    // The clicked signal comes from the user only, not from setChecked, which is why the list
    // handlers below and the end of the constructor call osvjeziIzbor themselves.
    for (QRadioButton* b :
         {rbRacuni, rbIzlazniDokumenti, rbSviRacuni, rbJedanRacun, rbSviIzlazni, rbJedanIzlazni})
        connect(b, &QRadioButton::clicked, this, [this] { osvjeziIzbor(); });
    // Picking a document in the list also selects the button beside it; otherwise the export would
    // still run for all documents.
    connect(cmbRacun, &QComboBox::activated, this, [this] {
        rbJedanRacun->setChecked(true);
        osvjeziIzbor();
    });
    connect(cmbIzlazni, &QComboBox::activated, this, [this] {
        rbJedanIzlazni->setChecked(true);
        osvjeziIzbor();
    });

    auto* formatGrupa = new QGroupBox(QStringLiteral("Format izvoza:"), this);
    auto* fr = new QHBoxLayout(formatGrupa);
    // These three need no button group: radio buttons with the same parent exclude each other, and
    // their own group box keeps them apart from the document choices.
    rbCSV = new QRadioButton(QStringLiteral(".CSV"), formatGrupa);
    rbTXT = new QRadioButton(QStringLiteral(".TXT"), formatGrupa);
    rbXML = new QRadioButton(QStringLiteral(".XML"), formatGrupa);
    rbCSV->setChecked(true);
    for (QRadioButton* b : {rbCSV, rbTXT, rbXML})
        fr->addWidget(b);
    glavni->addWidget(formatGrupa);

    auto* lokacija = new QHBoxLayout;
    edtLokacija = new QLineEdit(ZadanaMapaDatotekeKupaca(veza_, ro_), this);
    btnLokacija = new QPushButton(QStringLiteral("..."), this);
    lokacija->addWidget(edtLokacija, 1);
    lokacija->addWidget(btnLokacija);
    auto* lokacijaForma = new QFormLayout;
    lokacijaForma->addRow(QStringLiteral("Disk:"), lokacija);
    glavni->addLayout(lokacijaForma);
    connect(btnLokacija, &QPushButton::clicked, this, [this] {
        QFileDialog izbor(this, QStringLiteral("Izbor mape"), shell::PutanjaPodataka());
        izbor.setFileMode(QFileDialog::Directory);
        izbor.setOption(QFileDialog::ShowDirsOnly, true);
        if (framework::dialogSeam().showModal(izbor) == QDialog::Accepted && !izbor.selectedFiles().isEmpty())
            edtLokacija->setText(saKosomCrtom(izbor.selectedFiles().constFirst()));
    });

    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    osvjeziIzbor();
}

// Enables only the choices of the selected kind. Disabling does not uncheck a button or clear a
// list, so the other kind's choice is still there when the user returns to it.
void TfrmFakturiranjeERacunGeneriranjeDatoteke::osvjeziIzbor() {
    const bool racuni = rbRacuni->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{rbSviRacuni, rbJedanRacun, cmbRacun})
        w->setEnabled(racuni);
    for (QWidget* w : std::initializer_list<QWidget*>{rbSviIzlazni, rbJedanIzlazni, cmbIzlazni})
        w->setEnabled(!racuni);
}

// Turns the state of the window into the export's arguments, shows the returned text and closes
// only when a file was saved. After any other outcome the window stays open so the input can be
// corrected.
void TfrmFakturiranjeERacunGeneriranjeDatoteke::Potvrdi() {
    IzborDokumenataKupaca izbor;
    using V = IzborDokumenataKupaca::Vrsta;
    if (rbRacuni->isChecked()) {
        // "One document" with nothing picked in the list falls back to all documents of that kind.
        // The ID is then empty, but the export reads it only for the single-document choices.
        izbor.vrsta =
            rbJedanRacun->isChecked() && cmbRacun->currentIndex() >= 0 ? V::JedanRacun : V::SviRacuni;
        izbor.dokumentID = cmbRacun->currentData().toString();
    } else {
        izbor.vrsta =
            rbJedanIzlazni->isChecked() && cmbIzlazni->currentIndex() >= 0 ? V::JedanIzlazni : V::SviIzlazni;
        izbor.dokumentID = cmbIzlazni->currentData().toString();
    }
    const FormatDatotekeKupaca format = rbTXT->isChecked()   ? FormatDatotekeKupaca::TXT
                                        : rbXML->isChecked() ? FormatDatotekeKupaca::XML
                                                             : FormatDatotekeKupaca::CSV;
    // The unusable path is replaced in the field by this word, which is then passed on as the
    // folder, so the export answers that the location is not available. An empty field is left as
    // it is and ends in the same message.
    if (!edtLokacija->text().trimmed().isEmpty() && !QFileInfo(edtLokacija->text().trimmed()).isDir())
        edtLokacija->setText(QStringLiteral("nedostupan"));
    const QString poruka = IzveziDatotekuKupaca(veza_, ro_, edtOdDatuma->date(), edtDoDatuma->date(), izbor,
                                                format, edtLokacija->text());
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
    // The match is on the exact opening of the success text in IzveziDatotekuKupaca; a change
    // there must be made here too, or the window won't close after a successful export.
    if (poruka.startsWith(QLatin1String("Spremljeno: ")))
        done(framework::mrOk);
}

TfrmFakturiranjeERacunImportDatotekeKupaca::TfrmFakturiranjeERacunImportDatotekeKupaca(
    ado::TADOConnection& veza, QWidget* owner)
    : TModalDialog(owner), veza_(veza) {
    setWindowTitle(QStringLiteral("Import datoteke kupaca (eRačun)"));
    auto* glavni = new QVBoxLayout(this);
    auto* red = new QHBoxLayout;
    edtDatoteka = new QLineEdit(this);
    btnDatoteka = new QPushButton(QStringLiteral("..."), this);
    red->addWidget(edtDatoteka, 1);
    red->addWidget(btnDatoteka);
    auto* forma = new QFormLayout;
    forma->addRow(QStringLiteral("Datoteka:"), red);
    glavni->addLayout(forma);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnDatoteka, &QPushButton::clicked, this, [this] {
        QFileDialog izbor(this, QStringLiteral("Izbor datoteke"), QDir::homePath(),
                          QStringLiteral("CSV (*.csv)"));
        izbor.setFileMode(QFileDialog::ExistingFile);
        // The path is shown with the platform's separators; Potvrdi turns them back into forward
        // slashes before the import.
        if (framework::dialogSeam().showModal(izbor) == QDialog::Accepted && !izbor.selectedFiles().isEmpty())
            edtDatoteka->setText(QDir::toNativeSeparators(izbor.selectedFiles().constFirst()));
    });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    resize(520, 100);
}

void TfrmFakturiranjeERacunImportDatotekeKupaca::Potvrdi() {
    const QString poruka =
        UveziDatotekuKupaca(veza_, QDir::fromNativeSeparators(edtDatoteka->text().trimmed()));
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
    // Only a file that can't be found and an error keep the window open. A list of partners not
    // found, which opens with "Nisu pronađeni", and the empty text for an empty file both count as
    // finished. The two openings must match those in UveziDatotekuKupaca.
    if (!poruka.startsWith(QStringLiteral("Nije moguće pronaći")) &&
        !poruka.startsWith(QStringLiteral("Došlo je do greške")))
        done(framework::mrOk);
}

} // namespace einvoice::registri
