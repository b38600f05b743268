#pragma once

#include "framework/TDBEdit.h"

#include <QLineEdit>
#include <QVariant>

namespace ado {
class TDataSet;
}

namespace framework {

// The date entry of every screen: a masked edit built from the short date format, so the
// user types only digits between fixed separators. Date is Null when nothing is entered;
// the zero date 30.12.1899 is never shown. Bound to a field (DataSet + FieldName), it writes
// the date into the field while the data set is being edited or inserted, never otherwise.
class TKWDateEdit : public QLineEdit, public TDataAware {
    Q_OBJECT
public:
    explicit TKWDateEdit(QWidget* owner = nullptr);

    QVariant Date() const;
    void SetDate(const QVariant& value);
    bool DateValid() const;
    ado::TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(ado::TDataSet* dataSet);
    const QString& FieldName() const { return FFieldName; }
    ado::TDataSet* BoundDataSet() const override { return FDataSet; }
    QString BoundFieldName() const override { return FFieldName; }
    bool BoundReadOnly() const override { return isReadOnly(); }
    void SetFieldName(const QString& name);

    // The control's text as the user sees it (blanks in the empty digit places).
    QString Text() const { return displayText(); }
    void SetText(const QString& text) { setText(text); }
    const QString& PrazniTxtDate() const { return fPrazniTxtDate; }
    const QString& EditMask() const { return fEditMask; }

    // Positions (1-based) and year length the calendar check reads, for a date format.
    struct Layout {
        QString emptyMask; // "99.99.9999."
        QString emptyText; // "  .  .    ."
        int posDan = 0, posMjesec = 0, posGodina = 0, lenGodina = 0;
    };
    static Layout layoutOf(const QString& shortDateFormat);

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool IsValidDate(const QString& text) const;
    QVariant toDate(const QString& text) const;
    QString formatDate(const QDate& d) const;
    bool boundAndEditing() const;
    void writeField(const QVariant& value);
    void Change();
    void DoExit();

    QString fPrazniTxtDate;
    QString fEditMask;
    QString fShortDateFmt;
    int posDan = 0, posMjesec = 0, posGodina = 0, lenGodina = 0;
    ado::TDataSet* FDataSet = nullptr;
    QString FFieldName;
};

} // namespace framework
