#pragma once

#include "framework/Komponente.h"
#include "framework/TDBNavigator.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QFormLayout;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {

class TDBCheckBox;
class TDBColorBox;
class TDBEdit;
class TDBGrid;
class TKWDateEdit;
class TKWLookupEdit;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// The place moved and, where larger, cut so that it lies inside the area (a window area's
// visible rectangle); an empty area leaves the place as it is.
QRect UnutarPodrucja(const QRect& mjesto, const QRect& podrucje);

// The form nearly every window descends from. Its behaviour sits in its handlers; a
// descendant that needs more on an event overrides the handler and calls the base one
// first. The form previews the keys of its controls (FormKeyDown, FormKeyPress and
// FormKeyUp run before the focused control sees the key; setting the key to 0 swallows
// it). Create forms with CreateForm, which runs FormCreate once the descendant's
// constructor has built its components.
class TfrmInheritForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInheritForm(QWidget* owner = nullptr);
    ~TfrmInheritForm() override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(TCloseAction& action);
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void FormKeyPress(QChar& key);
    virtual void FormKeyUp(int& key, Qt::KeyboardModifiers shift);
    void SetUpHeighDPI();

    // Module and form parts of a caption "Module - Title" as the activity log splits it.
    static QString ModulIzNaslova(const QString& caption);
    static QString FormaIzNaslova(const QString& caption);
    // Writes an activity entry with this form's caption split into module and form.
    void ZapisiAktivnost(const QString& akcija, const QString& podatak) const;

    // Runs FormCreate through the handler wrapper (a silent abort ends it, the form stays).
    // Only the first call runs it, so a factory and the opener may both call it.
    void RunCreate();

    // The form owns its data components (queries, data sources): they live until the form
    // is destroyed, after its controls, and go in the reverse order of their creation.
    template <class T, class... Args> T* Own(Args&&... args) {
        return components_.Own<T>(std::forward<Args>(args)...);
    }
    // A query the form owns, on the main connection, and a data source the form owns.
    ado::TADOQuery* AddQuery(const QString& name);
    ado::TDataSource* AddDataSource(ado::TDataSet* dataSet);
    // The key the form's data sets carry as their owner.
    const void* KljucVlasnika() const;
    // Records the form as the holder of the transaction it has just begun on the connection:
    // until it ends, only the form's own work (its handlers, its data sets, the dialogs it opens)
    // writes on the connection; another window's is refused with the reason.
    void DrziTransakciju(ado::TADOConnection& veza) const;

    // Binding helpers, so that a screen reads as a list of its queries, fields and lookups.
    // A query the form owns with its SQL text, chained to a master data source when given.
    ado::TADOQuery* Query(const QString& name, const QString& sql, ado::TDataSource* master = nullptr);
    // A data-aware edit bound to a field, added with its label as the next row of the
    // panel's form layout (made on first use). The control is named "edt" + field.
    TDBEdit* Edit(QWidget* panel, ado::TDataSource* ds, const QString& field, const QString& label);
    // The same for a date.
    TKWDateEdit* DateEdit(QWidget* panel, ado::TDataSource* ds, const QString& field, const QString& label);
    // A data-aware check box for a Boolean field, with its caption as the row's label. The
    // control is named "chk" + field.
    TDBCheckBox* CheckBox(QWidget* panel, ado::TDataSource* ds, const QString& field, const QString& label);
    // A colour picker for a colour kept as text, named "edt" + field.
    TDBColorBox* ColorBox(QWidget* panel, ado::TDataSource* ds, const QString& field, const QString& label);
    // A lookup described as data: the rows it looks up and the column it shows (and a
    // second column for a paired edit).
    struct LookupSpec {
        QString sql;
        QString result = QStringLiteral("Naziv");
        QString result2 = {};
    };
    // A lookup edit bound to a key field, its rows in a query of the form named "q" + field.
    TKWLookupEdit* Lookup(QWidget* panel, ado::TDataSource* ds, const QString& field, const QString& label,
                          const LookupSpec& spec);
    // A read-only grid and a navigator over a data source, each on a whole row.
    TDBGrid* Grid(QWidget* panel, ado::TDataSource* ds, const QString& name);
    TDBNavigator* Navigator(QWidget* panel, ado::TDataSource* ds,
                            std::initializer_list<TNavigateBtn> buttons);
    // A control on a whole row of the panel's form layout (a sub-panel, a button).
    template <class T> T* Row(QWidget* panel, T* control) {
        addRow(panel, control);
        return control;
    }
    // Display labels of a data set's fields; an empty label hides the field.
    static void Columns(ado::TDataSet* dataSet, std::initializer_list<std::pair<QString, QString>> labels);

    // Accepted or rejected, the form is set up anew when it is shown again.
    void done(int r) override;

protected:
    // The modifier keys of the key being handled (for FormKeyPress).
    Qt::KeyboardModifiers KeyShift() const { return keyShift_; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The form layout of a panel that the binding helpers add rows to.
    static QFormLayout* formLayout(QWidget* panel);
    static void addRow(QWidget* panel, QWidget* control);

    Komponente components_;
    Qt::KeyboardModifiers keyShift_;
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastReceiver_;
    QMetaObject::Connection mdiActivation_;
    int lastKeyType_ = 0;
    int lastKeyCode_ = 0;
    quint64 lastKeyTime_ = 0;
    bool created_ = false;
    // Set up by FormShow since it was last closed: shown again (after a minimise, another
    // window, a report) it keeps what it shows, what was chosen and what is being typed.
    bool postavljena_ = false;
};

// Creates a form and runs its creation handlers.
template <class T, class... Args> T* CreateForm(Args&&... args) {
    T* form = new T(std::forward<Args>(args)...);
    form->RunCreate();
    return form;
}

} // namespace framework
