#pragma once

#include "framework/TDBEdit.h"
#include "platform/ado/TDataSource.h"

#include <QLineEdit>

namespace ado {
class TDataSet;
class TField;
} // namespace ado

namespace framework {

// What a lookup control looks up: resolved from its own LookupDataSet (key field "ID"), or
// from the bound field when that is a lookup field.
struct LookupTarget {
    ado::TDataSet* lookupDataSet = nullptr;
    QString resultField;
    QString resultField2;
    QString keyField;       // in the bound data set
    QString lookupKeyField; // in the lookup data set
};
// Resolves and opens the lookup data set (hourglass meanwhile). Throws when nothing to look up.
LookupTarget ResolveLookup(ado::TDataSet* dataSet, const QString& fieldName, ado::TDataSet* lookupDataSet,
                           const QString& resultField, const QString& resultField2);

// An edit that completes the typed text from a lookup data set, fills a paired edit with a
// second field of the found row, writes the row's key into the bound field and opens the
// pick list on F8, Alt+Down or its arrow button. Bound, it follows the field: a key written
// by code shows its row's text. The pick list's title is the caption of the edit's label.
class TKWLookupEdit : public QLineEdit, public TDataAware {
    Q_OBJECT
public:
    explicit TKWLookupEdit(QWidget* owner = nullptr);

    bool Crtica() const { return FCrtica; }
    void SetCrtica(bool on) { FCrtica = on; }
    ado::TDataSet* DataSet() const { return source_.DataSet(); }
    void SetDataSet(ado::TDataSet* ds);
    const QString& FieldName() const { return link_.DataField(); }
    // Shows the text of the bound key's row (of LookupDataSet by "ID", else the field's text).
    void PrikaziPolje();
    void SetFieldName(const QString& name);
    ado::TDataSet* LookupDataSet = nullptr;
    QString LookupResultField;
    QString LookupResultField2;
    QLineEdit* Pair = nullptr;
    QString ColumnWidths;

    // The arrow at the edit's right end that opens the pick list.
    QAction* GumbPopisa() const { return gumbPopisa_; }
    // The caption the user reads for this edit: its label's text, else the bound field's caption.
    QString Natpis() const;

    ado::TDataSet* BoundDataSet() const override { return source_.DataSet(); }
    QString BoundFieldName() const override { return link_.DataField(); }
    bool BoundReadOnly() const override { return isReadOnly(); }

signals:
    void keyUp(int key, Qt::KeyboardModifiers shift);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

    // Leaving the edit (Tab, Enter, a click elsewhere) or saving its row with a text that is not
    // the chosen row's: the one row whose result field equals the text (or whose "Oznaka" does),
    // else the one row whose result field begins with it, is chosen; a text that matches none or
    // several rows is refused with a message naming the edit, the chosen row's text shown again
    // and the focus kept in the edit (false; a save then keeps the row in editing).
    bool PotvrdiUpisano();

private:
    void KeyUp(int key);
    void openDialog();
    void writeKey(const QString& keyField, const QVariant& value);

    bool Oznaceno = false;
    bool FCrtica = false;
    // The control itself edits the row or writes the key: its text already says what it should.
    bool writing_ = false;
    // The text of the row last shown or completed: a letter typed after it starts a new search.
    QString prikazano_;
    // Typed into since a row was last shown (the completion's own texts do not count).
    bool upisano_ = false;
    // The key of a select all pressed and not yet released.
    int odabirSvega_ = 0;
    QAction* gumbPopisa_;
    ado::TDataSource source_;
    FieldLink link_;
};

} // namespace framework
