/*
 * Lists the sales documents of a chosen kind and period and hands the marked ones to a single
 * transfer that fills the open receipt. The last query result stays in dokumenti_, and grid row r
 * stands for its element r, which is how confirming turns selected rows back into documents.
 * Choosing another kind or pressing the show button reads the list again, while changed dates or
 * the checkbox take effect only at the next read. The constructor loads the list once itself,
 * after the filters have their defaults.
 */
#include "pos/izdokumenata/TfrmPOSIzradiRacunIzDokumenata.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/SqlVrijednosti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace pos::izdokumenata {

TfrmPOSIzradiRacunIzDokumenata::TfrmPOSIzradiRacunIzDokumenata(QWidget* owner, ado::TADOConnection& conn,
                                                               const prodaja::UvjetiBlagajne& uvjeti,
                                                               const prodaja::NaziviTempTablica& tablice,
                                                               int FPozicija, const QString& blagID)
    : QDialog(owner), conn_(conn), uvjeti_(uvjeti), t_(tablice), pozicija_(FPozicija) {
    setObjectName(QStringLiteral("frmPOSIzradiRacunIzDokumenata"));
    setWindowTitle(QStringLiteral("POS blagajna - Izrada računa iz dokumenata"));
    // The unit comes from the till's own row, not from uvjeti_. If it is empty, the document query
    // leaves out its unit condition and lists the documents of every unit.
    pjID_ = conn_
                .ExecuteScalar("SELECT PoslovnaJedinicaID FROM POSBlagajnaBlagajne WHERE ID = " +
                               prodaja::KljucIliNull(blagID))
                .toString();
    cbDokument = new QComboBox(this);
    {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT ID, Oznaka, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv");
        q.Open();
        // The code goes first in the item text because the default is found by the part before the
        // first space: "PON Ponude" gives "PON". With several matches the last in name order stays
        // selected, with none the first item does.
        for (q.First(); !q.Eof(); q.Next())
            cbDokument->addItem(q.FieldByName("Oznaka").AsString() + " " + q.FieldByName("Naziv").AsString(),
                                q.FieldByName("ID").AsString());
        // The offers ("PON") by default.
        for (int i = 0; i < cbDokument->count(); ++i)
            if (cbDokument->itemText(i).section(' ', 0, 0).compare(QLatin1String("PON"),
                                                                   Qt::CaseInsensitive) == 0)
                cbDokument->setCurrentIndex(i);
    }
    const int godina = QDate::currentDate().year();
    dtpOd = new QDateEdit(QDate(godina, 1, 1), this);
    dtpDo = new QDateEdit(QDate(godina, 12, 31), this);
    for (QDateEdit* d : {dtpOd, dtpDo}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    cbOtvoreniDokumenti = new QCheckBox(QStringLiteral("Otvoreni dokumenti"), this);
    cbOtvoreniDokumenti->setChecked(true);
    btnPrikazi = new QPushButton(QStringLiteral("Prikaži"), this);
    grdDokumenti = new QTableWidget(this);
    grdDokumenti->setColumnCount(4);
    grdDokumenti->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Broj"),
                                             QStringLiteral("Ukupno"), QStringLiteral("Poslovni partner")});
    grdDokumenti->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A plain click toggles a row here, so several documents can be marked without a modifier key.
    // Selecting whole rows matters too, since confirming counts a row only when all its cells are
    // selected.
    grdDokumenti->setSelectionMode(QAbstractItemView::MultiSelection);
    grdDokumenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnOznaciSve = new QPushButton(QStringLiteral("Označi sve"), this);
    btnOdznaciSve = new QPushButton(QStringLiteral("Odznači sve"), this);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Dokument:"), this), 0, 0);
    g->addWidget(cbDokument, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Od datuma:"), this), 1, 0);
    g->addWidget(dtpOd, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Do datuma:"), this), 1, 2);
    g->addWidget(dtpDo, 1, 3);
    g->addWidget(cbOtvoreniDokumenti, 2, 0, 1, 2);
    g->addWidget(btnPrikazi, 2, 3);
    auto* oznake = new QHBoxLayout;
    oznake->addWidget(btnOznaciSve);
    oznake->addWidget(btnOdznaciSve);
    oznake->addStretch();
    oznake->addWidget(btnPotvrdi);
    oznake->addWidget(btnOdustani);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(grdDokumenti, 1);
    v->addLayout(oznake);
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { DohvatiDokumente(); }); });
    // Connected only after the combo is filled and its default chosen, so neither of those steps
    // starts a read.
    connect(cbDokument, &QComboBox::currentIndexChanged, this,
            [this] { framework::Guard([this] { DohvatiDokumente(); }); });
    connect(btnOznaciSve, &QPushButton::clicked, grdDokumenti, &QTableWidget::selectAll);
    connect(btnOdznaciSve, &QPushButton::clicked, grdDokumenti, &QTableWidget::clearSelection);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    DohvatiDokumente();
    // Set after the first load, so an empty list at opening stays silent; later reads that find
    // nothing show a message.
    eventiAktivni = true;
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), windowTitle(), QStringLiteral("Pristup"), {});
}

// Replaces the list and the grid together, which also drops the marks made so far. If the query
// throws, both still hold the previous list and stay in step.
void TfrmPOSIzradiRacunIzDokumenata::DohvatiDokumente() {
    UvjetiDokumenata u;
    u.RadnaOrganizacijaID = uvjeti_.RadnaOrganizacijaID;
    u.DokumentFakturiranjaID = cbDokument->currentData().toString();
    u.PoslovnaJedinicaID = pjID_;
    // Both days count: the query compares with the day after the end date, so 31.12. becomes
    // "before 1.1." of the next year. A start later than the end drops the date condition
    // altogether instead of giving an empty list.
    u.OdDatuma = dtpOd->date();
    u.DoDatuma = dtpDo->date();
    u.samoOtvoreni = cbOtvoreniDokumenti->isChecked();
    // The circular busy window while the documents are read.
    auto napredak = std::make_unique<framework::TfrmProgressKruzni>(this);
    napredak->setWindowTitle(QString::fromUtf8("Dohvat računa"));
    napredak->labPoruka->setText(QStringLiteral("Dohvat u tijeku..."));
    dokumenti_ = DohvatiDokumenteZaRacun(conn_, u);
    // Emptied first, so that the rows added below get the same indexes as their documents in
    // dokumenti_.
    grdDokumenti->setRowCount(0);
    for (const DokumentZaRacun& d : dokumenti_) {
        const int r = grdDokumenti->rowCount();
        grdDokumenti->insertRow(r);
        grdDokumenti->setItem(r, 0, new QTableWidgetItem(d.Datum.toString(QStringLiteral("dd.MM.yyyy"))));
        grdDokumenti->setItem(r, 1, new QTableWidgetItem(QString::number(d.Broj)));
        grdDokumenti->setItem(r, 2, new QTableWidgetItem(QString::number(d.Ukupno, 'f', 2)));
        grdDokumenti->setItem(r, 3, new QTableWidgetItem(d.PoslovniPartner));
        // The indicator cycles through 1 to 12: row 0 gives 1, row 11 gives 12 and row 12 starts
        // again at 1.
        napredak->Indikator->setPosition(r % 12 + 1);
    }
    // The busy window goes before the message, so the two are not shown together; on an exception
    // the unique_ptr removes it.
    napredak.reset();
    if (dokumenti_.isEmpty() && eventiAktivni)
        framework::ShowMessage(QStringLiteral("Ne postoje stavke pod zadanim uvjetima."));
}

// Closes the dialog only when the transfer succeeds: an exception from it skips accept(), so the
// marks remain for another try. An empty list is refused with a message, but a filled list with
// nothing marked passes an empty selection on, writes nothing and still closes as accepted.
void TfrmPOSIzradiRacunIzDokumenata::btnPotvrdiClick() {
    if (dokumenti_.isEmpty()) {
        framework::ShowMessage(QStringLiteral("- Ne postoje dokumenti pod zadanim uvjetima."));
        return;
    }
    QList<DokumentZaRacun> oznaceni;
    // Going through the rows in grid order keeps the documents in list order, whatever order they
    // were clicked in. Sorting the grid by a column would break the match between r and
    // dokumenti_.
    for (int r = 0; r < grdDokumenti->rowCount(); ++r)
        if (grdDokumenti->selectionModel()->isRowSelected(r, {}))
            oznaceni.append(dokumenti_.at(r));
    // All marked documents go in one call because the call is one transaction: if the second of
    // two fails, the first is undone as well. The result names just the stornos made, so it can be
    // shorter than the selection or empty.
    const QStringList storna = RacunIzDokumenata(conn_, t_, uvjeti_, pozicija_).Prenesi(oznaceni);
    if (!storna.isEmpty())
        framework::ShowMessage("Formirani su storno dokumenti broj: " + storna.join(QStringLiteral(", ")));
    accept();
}

} // namespace pos::izdokumenata
