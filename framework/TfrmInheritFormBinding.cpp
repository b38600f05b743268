/*
 * Builds the data-bound controls of a form in code. Each field builder creates its control, names
 * it after the field, binds it and adds it as a labelled row to the form layout that formLayout
 * finds or makes for the panel. Edits, check boxes and colour boxes are bound through the data
 * source, date and lookup edits straight to its data set. Lookup also creates the query its list
 * is read from, while Grid and Navigator are placed through Row without a label.
 */
#include "framework/TDBCheckBox.h"
#include "framework/TDBColorBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QFormLayout>

namespace framework {

// The layout is made on first use and found again on later calls, so builders can be called in any
// number and order for one panel. Rows appear in the order of the calls.
QFormLayout* TfrmInheritForm::formLayout(QWidget* panel) {
    if (!panel->layout())
        return new QFormLayout(panel);
    if (auto* l = qobject_cast<QFormLayout*>(panel->layout()))
        return l;
    // A panel laid out otherwise gets its rows in a part of its own, appended once.
    auto* rows = panel->findChild<QWidget*>(QStringLiteral("pnlPolja"), Qt::FindDirectChildrenOnly);
    if (!rows) {
        rows = new QWidget(panel);
        rows->setObjectName(QStringLiteral("pnlPolja"));
        // The constructor installs the layout on the widget, so the pointer is not kept. The cast
        // at the end relies on this: a direct child called pnlPolja must carry a form layout.
        new QFormLayout(rows);
        panel->layout()->addWidget(rows);
    }
    return static_cast<QFormLayout*>(rows->layout());
}

void TfrmInheritForm::addRow(QWidget* panel, QWidget* control) {
    // The control is handed to the panel whatever parent it had. Added without a label, it spans
    // both columns of the row.
    control->setParent(panel);
    formLayout(panel)->addRow(control);
}

ado::TADOQuery* TfrmInheritForm::Query(const QString& name, const QString& sql, ado::TDataSource* master) {
    ado::TADOQuery* q = AddQuery(name);
    q->SQL.SetText(sql);
    if (master)
        q->SetDataSource(master);
    return q;
}

TDBEdit* TfrmInheritForm::Edit(QWidget* panel, ado::TDataSource* ds, const QString& field,
                               const QString& label) {
    auto* e = new TDBEdit(panel);
    e->setObjectName(QStringLiteral("edt") + field);
    e->SetDataSource(ds);
    e->SetDataField(field);
    formLayout(panel)->addRow(label, e);
    return e;
}

TKWDateEdit* TfrmInheritForm::DateEdit(QWidget* panel, ado::TDataSource* ds, const QString& field,
                                       const QString& label) {
    auto* e = new TKWDateEdit(panel);
    e->setObjectName(QStringLiteral("edt") + field);
    // The data set is taken from the source once, at this call, so the source must have it
    // assigned before the control is built.
    e->SetDataSet(ds->DataSet());
    e->SetFieldName(field);
    formLayout(panel)->addRow(label, e);
    return e;
}

TDBCheckBox* TfrmInheritForm::CheckBox(QWidget* panel, ado::TDataSource* ds, const QString& field,
                                       const QString& label) {
    auto* c = new TDBCheckBox(QString(), panel);
    c->setObjectName(QStringLiteral("chk") + field);
    c->SetDataSource(ds);
    c->SetDataField(field);
    formLayout(panel)->addRow(label, c);
    return c;
}

TDBColorBox* TfrmInheritForm::ColorBox(QWidget* panel, ado::TDataSource* ds, const QString& field,
                                       const QString& label) {
    auto* c = new TDBColorBox(panel);
    c->setObjectName(QStringLiteral("edt") + field);
    c->SetDataSource(ds);
    c->SetDataField(field);
    formLayout(panel)->addRow(label, c);
    return c;
}

TKWLookupEdit* TfrmInheritForm::Lookup(QWidget* panel, ado::TDataSource* ds, const QString& field,
                                       const QString& label, const LookupSpec& spec) {
    auto* e = new TKWLookupEdit(panel);
    e->setObjectName(QStringLiteral("edt") + field);
    // For a field "MjestoID" the query is called "qMjestoID" and the control "edtMjestoID". No
    // master is passed, so the list does not follow another data set.
    e->LookupDataSet = Query(QStringLiteral("q") + field, spec.sql);
    e->LookupResultField = spec.result;
    e->LookupResultField2 = spec.result2;
    e->SetDataSet(ds->DataSet());
    e->SetFieldName(field);
    formLayout(panel)->addRow(label, e);
    return e;
}

TDBGrid* TfrmInheritForm::Grid(QWidget* panel, ado::TDataSource* ds, const QString& name) {
    auto* g = Row(panel, new TDBGrid(panel));
    g->setObjectName(name);
    g->SetDataSource(ds);
    return g;
}

TDBNavigator* TfrmInheritForm::Navigator(QWidget* panel, ado::TDataSource* ds,
                                         std::initializer_list<TNavigateBtn> buttons) {
    auto* n = Row(panel, new TDBNavigator(buttons, panel));
    n->SetDataSource(ds);
    return n;
}

void TfrmInheritForm::Columns(ado::TDataSet* dataSet,
                              std::initializer_list<std::pair<QString, QString>> labels) {
    // The grids showing the data set lay out their columns once for the whole list.
    const ado::TFieldLayoutBatch jednom(*dataSet);
    for (const auto& [field, label] : labels) {
        ado::TField& f = dataSet->FieldByName(field);
        if (label.isEmpty())
            f.SetVisible(false);
        else
            f.SetDisplayLabel(label);
    }
}

} // namespace framework
