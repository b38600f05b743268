/*
 * Turns the records of a data set into an HTML report, either as one wide table or as a card per
 * record, together with the rows of the data sets that have it as their master. One dialog lets
 * the user choose between the current record, all records and a hand-picked list, which is
 * gathered in a second, non-modal window. Each of these choices ends in IspisiPodatkeHTML, which
 * opens the report, writes the records and closes it. Printing moves the data sets themselves, so
 * the current IDs are noted first and sought again afterwards.
 */
#include "framework/izvjestaj/IspisPodataka.h"

#include "framework/DialogSeam.h"
#include "framework/FormHelpers.h"
#include "framework/izvjestaj/ReportMessage.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace framework::izvjestaj {
namespace {

// Upper bound on the detail data sets printed with one master; those found beyond it are left out
// of the report.
constexpr int kMaxDetailDataSets = 100;

// An amount with two decimals as the reports show it: 1.234,56.
QString formatAmount(rtl::Currency amount) {
    // Rounds first and then counts in whole cents, so that the digits come from integers: 1234.56
    // becomes 123456, which / 100 and % 100 split into 1234 and 56.
    const qint64 cents = amount.roundedTo(2).raw() / (rtl::Currency::kScale / 100);
    const qint64 absolute = cents < 0 ? -cents : cents;
    QString whole = QString::number(absolute / 100);
    // Runs from the right, so that an inserted dot does not shift the places still to come:
    // 1234567 gets a dot at 4, then at 1, giving 1.234.567. With three digits or fewer the loop
    // does not start.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    // The sign is taken from the cents because the whole part of -0.05 is a plain 0; padding keeps
    // its cents as 05, which gives -0,05.
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') +
           QString::number(absolute % 100).rightJustified(2, QLatin1Char('0'));
}

// One cell of a field: card value cells are left-aligned.
QString fieldCell(const ado::TField& field, bool card) {
    switch (field.DataType()) {
    case ado::ftBCD:
    case ado::ftCurrency:
        // A null amount leaves the cell empty, so that it cannot be mistaken for a real 0,00.
        return QStringLiteral("<td class=\"cell\" style=\"text-align: %1; white-space: nowrap\">")
                   .arg(card ? QStringLiteral("left") : QStringLiteral("right")) +
               (field.IsNull() ? QString() : formatAmount(field.AsCurrency())) + QStringLiteral("</td>");
    case ado::ftInteger:
    case ado::ftDateTime:
        return QStringLiteral("<td class=\"cell\" style=\"text-align: %1\">")
                   .arg(card ? QStringLiteral("left") : QStringLiteral("right")) +
               HtmlTekst(field.DisplayText()) + QStringLiteral("</td>");
    case ado::ftBoolean:
        return QStringLiteral("<td class=\"cell\" style=\"text-align: %1\">%2</td>")
            .arg(card ? QStringLiteral("left") : QStringLiteral("center"),
                 field.AsBoolean() ? QStringLiteral("DA") : QStringLiteral("NE"));
    default: {
        const QString text = HtmlTekst(field.DisplayText());
        // The non-breaking space gives an empty cell a line of content, so that a row of empty
        // texts keeps its height.
        return text.isEmpty() ? QStringLiteral("<td class=\"cell\">&nbsp;</td>")
                              : QStringLiteral("<td class=\"cell\">") + text + QStringLiteral("</td>");
    }
    }
}

// The key by which a row is picked and found again. A data set without an ID field gives an empty
// string, which the callers take as no row to return to.
QString recordId(const ado::TDataSet& dataSet) {
    const ado::TField* id = dataSet.FindField(QStringLiteral("ID"));
    return id ? id->AsString() : QString();
}

// The query components of the same owner whose master is the printed data set.
QList<ado::TDataSet*> detailDataSets(const ado::TDataSet& master) {
    QList<ado::TDataSet*> details;
    for (ado::TDataSet* candidate : ado::registry::dataSetsOf(master.Owner())) {
        auto* query = dynamic_cast<ado::TCustomADODataSet*>(candidate);
        // The master is matched by identity and one level deep: details of a detail are not
        // gathered. The order found here is used for the table's headings and for its cells alike.
        if (query && query->DataSource() && query->DataSource()->DataSet() == &master &&
            details.size() < kMaxDetailDataSets)
            details.append(candidate);
    }
    return details;
}

// The window that owns the data set, when it is a window.
const QWidget* ownerForm(const ado::TDataSet& dataSet) {
    // Addresses are compared as bare pointers, so nothing is asked of the owner's type. An owner
    // that is no existing widget gives null, and the report then has an empty caption.
    for (QWidget* widget : QApplication::allWidgets())
        if (static_cast<const void*>(widget) == dataSet.Owner())
            return widget;
    return nullptr;
}

// Runs over the rows of a detail data set and comes back to its current row.
template <typename RowWriter> void forEachRow(ado::TDataSet& dataSet, RowWriter writeRow) {
    dataSet.DisableControls();
    // Has to be read before First() leaves the row.
    const QString current = recordId(dataSet);
    dataSet.First();
    while (!dataSet.Eof()) {
        writeRow();
        dataSet.Next();
    }
    // Without an ID there is nothing to seek, and the data set stays past its last row.
    if (!current.isEmpty())
        dataSet.Locate(QStringLiteral("ID"), current);
    dataSet.EnableControls();
}

// Puts the first row of a detail beside the master's cells, in the same table row. The row is
// therefore left open after the master's cells and closed once, after the details.
void writeTableRow(ado::TDataSet& dataSet, const QList<ado::TDataSet*>& details) {
    QString row = QStringLiteral("<tr>");
    int cells = 0;
    for (const auto& field : dataSet.FieldList())
        if (field->Visible()) {
            row += fieldCell(*field, false);
            ++cells;
        }
    RepWrite(row);
    for (ado::TDataSet* detail : details) {
        const int rows = detail->RecordCount();
        int n = 0;
        forEachRow(*detail, [&] {
            QString line;
            for (const auto& field : detail->FieldList())
                if (field->Visible())
                    line += fieldCell(*field, false);
            // A new table row is opened just when another detail row follows. With 3 master cells
            // and 2 detail rows, the first pass (1 < 2) closes the row and starts one with a blank
            // cell spanning 3 columns; the second (2 < 2) adds nothing, and the closing tag after
            // the loop ends the row.
            if (++n < rows)
                line += QStringLiteral("</tr><tr><td class=\"cell\" colspan=\"%1\">&nbsp;</td>").arg(cells);
            RepWrite(line);
        });
    }
    RepWrite(QStringLiteral("</tr>"));
}

// Writes one record as label and value pairs, then the visible fields of each detail under their
// own headings. The page break at the end sets the next record apart; it follows the last card
// too.
void writeCard(ado::TDataSet& dataSet, const QList<ado::TDataSet*>& details) {
    RepWrite(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    for (const auto& field : dataSet.FieldList()) {
        if (field->Visible())
            RepWrite(QStringLiteral("<tr><td class=\"cell\" style=\"font-weight: bold\">") +
                     HtmlTekst(field->DisplayLabel()) + QStringLiteral(":</td>") + fieldCell(*field, true) +
                     QStringLiteral("</tr>"));
        else
            RepWrite(QStringLiteral("<tr></tr>"));
    }
    for (ado::TDataSet* detail : details) {
        QString head = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
        for (const auto& field : detail->FieldList())
            if (field->Visible())
                head += QStringLiteral("<th class=\"cell\">") + HtmlTekst(field->DisplayLabel()) +
                        QStringLiteral("</th>");
        RepWrite(head);
        forEachRow(*detail, [&] {
            QString line = QStringLiteral("<tr>");
            for (const auto& field : detail->FieldList())
                if (field->Visible())
                    line += fieldCell(*field, false);
            RepWrite(line + QStringLiteral("</tr>"));
        });
        RepWrite(QStringLiteral("</table>"));
    }
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("<br style=\"page-break-after: always\">"));
}

} // namespace

// IDs takes precedence over Svi: a given list prints the records it names, otherwise Svi prints
// all, and with neither the current record is printed without moving the master.
void IspisiPodatkeHTML(ado::TDataSet& DataSet, const QStringList* IDs, bool Svi, bool Kartice) {
    const QList<ado::TDataSet*> details = detailDataSets(DataSet);
    const QWidget* form = ownerForm(DataSet);
    const QString caption = form ? form->windowTitle() : QString();
    RepBegin(IDs ? static_cast<int>(IDs->size()) : Svi ? DataSet.RecordCount() : 1, false);
    RepPocetakHTML(caption);
    RepWrite(QStringLiteral("<div class=\"naslov\">") + HtmlTekst(caption.toUpper()) +
             QStringLiteral("</div>"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    if (!Kartice) {
        RepWrite(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">"));
        // A header group is repeated by the print engine at the top of each page the table runs
        // onto.
        RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
        QString head = QStringLiteral("<tr>");
        // Master first, then the details in their list order, the same order in which
        // writeTableRow lays out the cells; changing one without the other puts headings over the
        // wrong columns.
        for (const ado::TDataSet* set : QList<const ado::TDataSet*>{&DataSet} +
                                            QList<const ado::TDataSet*>(details.begin(), details.end()))
            for (const auto& field : set->FieldList())
                if (field->Visible())
                    head += QStringLiteral("<th class=\"cell\">") + HtmlTekst(field->DisplayLabel()) +
                            QStringLiteral("</th>");
        RepWrite(head + QStringLiteral("</tr>"));
        RepWrite(QStringLiteral("</thead>"));
    }
    auto writeRecord = [&] {
        // While the registry's controls are frozen its details do not follow it; each
        // printed record reads its own detail rows.
        if (DataSet.ControlsDisabled())
            for (ado::TDataSet* detail : details)
                if (auto* query = dynamic_cast<ado::TCustomADODataSet*>(detail))
                    query->masterChanged();
        RepStep();
        if (Kartice)
            writeCard(DataSet, details);
        else
            writeTableRow(DataSet, details);
    };
    if (IDs || Svi) {
        // The details' rows are noted before the master moves, since they follow it and lose their
        // place during the walk.
        QStringList detailRows;
        for (const ado::TDataSet* detail : details)
            detailRows.append(recordId(*detail));
        DataSet.DisableControls();
        const QString current = recordId(DataSet);
        DataSet.First();
        while (!DataSet.Eof()) {
            // The walk follows the data set, so chosen records are printed in its order and not in
            // the order they were picked. An ID no longer present is passed over.
            if (!IDs || IDs->contains(recordId(DataSet)))
                writeRecord();
            DataSet.Next();
        }
        if (!current.isEmpty())
            DataSet.Locate(QStringLiteral("ID"), current);
        DataSet.EnableControls();
        // Comes after the master is back on its record and the controls are enabled, because the
        // noted detail rows belong to that record.
        for (qsizetype i = 0; i < details.size(); ++i)
            if (!detailRows[i].isEmpty())
                details[i]->Locate(QStringLiteral("ID"), detailRows[i]);
    } else {
        writeRecord();
    }
    if (!Kartice)
        RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    RepEnd(const_cast<QWidget*>(form), false);
}

// The pointer is set even for an empty list, which therefore prints no records rather than falling
// back to the current one.
void IspisiOdabranePodatkeHTML(ado::TDataSet& DataSet, const QStringList& IDs, bool Kartice) {
    IspisiPodatkeHTML(DataSet, &IDs, false, Kartice);
}

void IspisiTrenutniIliSvePodatke(ado::TDataSet& DataSet, bool Svi, bool Kartice) {
    IspisiPodatkeHTML(DataSet, nullptr, Svi, Kartice);
}

TfrmIspis::TfrmIspis(QWidget* Owner, ado::TDataSet& qMain, const QString& prikazPolje)
    : QDialog(Owner), qMain_(qMain), prikazPolje_(prikazPolje) {
    setObjectName(QStringLiteral("Ispis"));
    setWindowTitle(QStringLiteral("Ispis"));
    auto* layout = new QVBoxLayout(this);
    // The groups receive the addresses of the button pointers and fill them in, so each must be
    // built before its setChecked call.
    auto* podaci = GrupaIzbora(this, QStringLiteral("Podaci za ispis:"),
                               {{&rbTrenutni, QStringLiteral("Trenutni")},
                                {&rbSvi, QStringLiteral("Svi")},
                                {&rbOdabir, QStringLiteral("Odabir")}});
    rbTrenutni->setChecked(true);
    auto* oblik =
        GrupaIzbora(this, QStringLiteral("Oblik ispisa:"),
                    {{&rbKartice, QStringLiteral("Kartice")}, {&rbTablica, QStringLiteral("Tablica")}});
    rbKartice->setChecked(true);
    layout->addWidget(podaci);
    layout->addWidget(oblik);
    auto* btnPotvrdi = DodajPotvrdiZatvori(this, layout, QStringLiteral("&Zatvori"));
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
}

void TfrmIspis::btnPotvrdiClick() {
    if (rbOdabir->isChecked()) {
        // Owned by this dialog's parent and not by the dialog, which is closed below while the
        // selection window stays open.
        auto* odabir = new TfrmIspisOdabir(parentWidget(), qMain_, prikazPolje_);
        odabir->Kartice = rbKartice->isChecked();
        odabir->adjustSize();
        const QRect screen = odabir->screen() ? odabir->screen()->geometry() : QRect(0, 0, 1024, 768);
        // Needs the size set by adjustSize(). On the fallback 1024 x 768 screen a window of 300 x
        // 200 goes to 700, 468, near the bottom right corner, leaving the form behind it usable.
        odabir->move(screen.width() - odabir->width() - 24, screen.height() - odabir->height() - 100);
        odabir->show();
        frmIspisOdabir = odabir;
    } else {
        IspisiTrenutniIliSvePodatke(qMain_, rbSvi->isChecked(), rbKartice->isChecked());
    }
    accept();
}

// Holds a reference to the data set, which must outlive the window. The user moves through the
// records elsewhere and adds the current one here.
TfrmIspisOdabir::TfrmIspisOdabir(QWidget* Owner, ado::TDataSet& qMain, const QString& prikazPolje)
    : QWidget(Owner, Qt::Tool | Qt::WindowStaysOnTopHint), qMain_(qMain), prikazPolje_(prikazPolje) {
    setObjectName(QStringLiteral("IspisOdabir"));
    setWindowTitle(QStringLiteral("Odabir za ispis"));
    // The window is created with new and shown without waiting, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    lbOdabrani = new QListWidget(this);
    layout->addWidget(lbOdabrani);
    auto* buttons = new QHBoxLayout;
    const std::pair<QString, void (TfrmIspisOdabir::*)()> actions[] = {
        {QStringLiteral("&Dodaj"), &TfrmIspisOdabir::btnDodajClick},
        {QStringLiteral("&Makni"), &TfrmIspisOdabir::btnMakniClick},
        {QStringLiteral("&Potvrdi"), &TfrmIspisOdabir::btnPotvrdiClick}};
    for (const auto& [caption, handler] : actions) {
        auto* button = new QPushButton(caption, this);
        buttons->addWidget(button);
        // The handler is copied by name into the capture, since a structured binding cannot be
        // captured directly before C++20.
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    }
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    buttons->addWidget(btnOdustani);
    connect(btnOdustani, &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(buttons);
}

void TfrmIspisOdabir::btnDodajClick() {
    const QString id = recordId(qMain_);
    // A record without an ID could not be found again when printing, and a duplicate would raise
    // the announced record count without printing twice.
    if (id.isEmpty() || IDs.contains(id))
        return;
    const ado::TField* field = qMain_.FindField(prikazPolje_);
    lbOdabrani->addItem(field ? field->DisplayText() : id);
    // IDs and the list's items run in parallel: item n shows the record whose ID is IDs[n].
    // Sorting the list or changing one side alone would break the removal by row.
    IDs.append(id);
}

void TfrmIspisOdabir::btnMakniClick() {
    const int row = lbOdabrani->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it is deleted here; the same row is then
    // dropped from IDs to keep the two in step.
    delete lbOdabrani->takeItem(row);
    IDs.removeAt(row);
}

void TfrmIspisOdabir::btnPotvrdiClick() {
    if (IDs.isEmpty()) {
        showReportMessage(MessageKind::Information,
                          QStringLiteral("Niste odabrali niti jedan podatak za ispis."));
        return;
    }
    // Prints before closing, because the report reads the ID list that this window owns. With an
    // empty list the window stays open for another try.
    IspisiOdabranePodatkeHTML(qMain_, IDs, Kartice);
    close();
}

} // namespace framework::izvjestaj
