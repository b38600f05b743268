/*
 * Shows the description and note of one header row for editing and writes them back through the
 * same open query. The constructor opens qMain and fills the widgets; the row stays open for the
 * dialog's whole life, so the confirm handler can compare the typed text with the stored one and
 * post only a real change. The two texts are copied by hand, while the date editors are bound to
 * the query's fields.
 */
#include "sales/dokumenti/TfrmUnosOpisaNapomene.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/DokumentProdaje.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sales::dokumenti {

TfrmUnosOpisaNapomene::TfrmUnosOpisaNapomene(QWidget* owner, ado::TADOConnection& conn,
                                             const QString& zaglavljeTablica, const QString& zaglavljeID)
    : QDialog(owner), qMain(std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qMain"))) {
    setWindowTitle(QStringLiteral("Prodaja - Način plaćanja"));
    auto* l = new QFormLayout(this);
    dbmOpis = new QPlainTextEdit(this);
    dbmNapomena = new QPlainTextEdit(this);
    meDatumDopreme = new framework::TKWDateEdit(this);
    meValuta = new framework::TKWDateEdit(this);
    lbDatumDopreme = new QLabel(QStringLiteral("Datum isporuke:"), this);
    lbValuta = new QLabel(QStringLiteral("Datum dospijeća:"), this);
    l->addRow(QStringLiteral("Opis:"), dbmOpis);
    l->addRow(QStringLiteral("Napomena:"), dbmNapomena);
    l->addRow(lbDatumDopreme, meDatumDopreme);
    l->addRow(lbValuta, meValuta);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });

    // Stays false without a table or ID. The query is then never opened, the editors remain empty,
    // the dates are hidden, and confirming just closes the dialog.
    bool datumi = false;
    // Saving uses this connection again later, so it has to outlive the dialog.
    qMain->SetConnection(&conn);
    if (!zaglavljeTablica.isEmpty() && !zaglavljeID.isEmpty()) {
        // The table name is one of the program's header tables, checked as an identifier.
        datumi = zaglavljeTablica.compare(QLatin1String("FakturiranjeZaglavlja"), Qt::CaseInsensitive) == 0;
        qMain->SQL.SetText(DokumentProdaje::SqlOpisaNapomene(zaglavljeTablica));
        qMain->Parameters.ParamByName("id").SetValue(zaglavljeID, ado::ftGuid);
        qMain->Open();
        if (!qMain->IsEmpty()) {
            dbmOpis->setPlainText(qMain->FieldByName("Opis").AsString());
            dbmNapomena->setPlainText(qMain->FieldByName("Napomena").AsString());
            // The date editors work directly on fields of qMain, so qMain must stay open while
            // they are shown. They are bound only when a row was found.
            meDatumDopreme->SetDataSet(qMain.get());
            meDatumDopreme->SetFieldName(QStringLiteral("DatumDopreme"));
            meValuta->SetDataSet(qMain.get());
            meValuta->SetFieldName(QStringLiteral("Valuta"));
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lbDatumDopreme, meDatumDopreme, lbValuta, meValuta})
        w->setVisible(datumi);
}

// Defined here because the header only forward-declares TADOQuery, and unique_ptr needs the
// complete type to delete it.
TfrmUnosOpisaNapomene::~TfrmUnosOpisaNapomene() = default;

void TfrmUnosOpisaNapomene::btnPotvrdiClick() {
    // Without an open row there are no fields to compare with or write to, so the save is skipped.
    if (qMain->Active() && !qMain->IsEmpty()) {
        // A failed save is shown and the dialog still closes confirmed.
        framework::Guard([this] {
            // Texts are compared with the stored values. A date change is recognized by the query
            // already being in an edit state, since the bound editors bypass this comparison.
            const bool promjena = dbmOpis->toPlainText() != qMain->FieldByName("Opis").AsString() ||
                                  dbmNapomena->toPlainText() != qMain->FieldByName("Napomena").AsString() ||
                                  ado::InEditModes(qMain->State());
            if (!promjena)
                return;
            // A bound date may have started the edit already; Edit is called only when it has not.
            if (!ado::InEditModes(qMain->State()))
                qMain->Edit();
            // Both texts are written even if just one of them or a date changed; an unchanged one
            // gets its old value again.
            qMain->FieldByName("Opis").SetAsString(dbmOpis->toPlainText());
            qMain->FieldByName("Napomena").SetAsString(dbmNapomena->toPlainText());
            qMain->Post();
        });
    }
    accept();
}

} // namespace sales::dokumenti
