#pragma once

#include "framework/TDBEdit.h"
#include "platform/ado/TDataSource.h"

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
// It follows the field: a date written by code (a default on a new row) is shown, and
// leaving the control writes back only text that was changed in it.
class TKWDateEdit : public QLineEdit, public TDataAware {
    Q_OBJECT
public:
    explicit TKWDateEdit(QWidget* owner = nullptr);

    QVariant Date() const;
    void SetDate(const QVariant& value);
    bool DateValid() const;
    ado::TDataSet* DataSet() const { return source_.DataSet(); }
    void SetDataSet(ado::TDataSet* dataSet);
    const QString& FieldName() const { return link_.DataField(); }
    ado::TDataSet* BoundDataSet() const override { return source_.DataSet(); }
    QString BoundFieldName() const override { return link_.DataField(); }
    bool BoundReadOnly() const override { return isReadOnly(); }
    void SetFieldName(const QString& name);
    // Drops text changed in the control and shows the bound field's date again.
    void PrikaziPolje();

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
    // A click into an empty box starts the date at its first digit, wherever it landed.
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool IsValidDate(const QString& text) const;
    QVariant toDate(const QString& text) const;
    QString formatDate(const QDate& d) const;
    QString textOf(const QVariant& value, QDate* date = nullptr) const;
    void showText(const QString& text);
    void fieldEvent();
    bool boundAndEditing() const;
    bool zapocniUredjivanje();
    void writeField(const QVariant& value);
    void Change();
    void DoExit();

    QString fPrazniTxtDate;
    QString fEditMask;
    QString fShortDateFmt;
    int posDan = 0, posMjesec = 0, posGodina = 0, lenGodina = 0;
    // Text changed since the field was last shown or written from the control.
    bool modified_ = false;
    bool showing_ = false;
    bool pocinjeUredjivanje_ = false;
    ado::TDataSource source_;
    FieldLink link_;
};

} // namespace framework
