#include "framework/TfrmInheritForm.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "platform/ado/ActingScope.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScreen>

namespace framework {

namespace {
// With no handler or data set saying who acts, the work is that of the window the user works
// in: the modal dialog shown, else the control with the focus (a form inside the main window
// shares its active window).
void PostaviIzvorRada() {
    static const bool postavljen = [] {
        ado::SetActingWindowSource([]() -> const QObject* {
            if (QWidget* modal = QApplication::activeModalWidget())
                return modal;
            if (QWidget* fokus = QApplication::focusWidget())
                return fokus;
            return QApplication::activeWindow();
        });
        return true;
    }();
    Q_UNUSED(postavljen);
}
} // namespace

TfrmInheritForm::TfrmInheritForm(QWidget* owner) : QDialog(owner) {
    PostaviIzvorRada();
    setWindowTitle(QStringLiteral("Form"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    qApp->installEventFilter(this);
}

TfrmInheritForm::~TfrmInheritForm() {
    qApp->removeEventFilter(this);
    // Focus changes while the controls go must not reach the form's handlers.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    // Controls observe the data components: they go first.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    components_.Oslobodi();
}

void TfrmInheritForm::RunCreate() {
    if (created_)
        return;
    created_ = true;
    if (objectName().isEmpty()) {
        QString name = QString::fromLatin1(metaObject()->className()).section("::", -1);
        if (name.startsWith('T'))
            name.remove(0, 1);
        setObjectName(name);
    }
    Guard([this] { FormCreate(); });
}

QString TfrmInheritForm::ModulIzNaslova(const QString& caption) {
    const int p = caption.indexOf('-');
    return p < 0 ? QString() : caption.left(qMax(0, p - 1));
}

QString TfrmInheritForm::FormaIzNaslova(const QString& caption) {
    const int p = caption.indexOf('-');
    return p < 0 ? caption : caption.mid(p + 1);
}

void TfrmInheritForm::ZapisiAktivnost(const QString& akcija, const QString& podatak) const {
    UpisiAktivnost(ModulIzNaslova(Caption()), FormaIzNaslova(Caption()), akcija, podatak);
}

QRect UnutarPodrucja(const QRect& mjesto, const QRect& podrucje) {
    if (podrucje.isEmpty())
        return mjesto;
    QRect r = mjesto;
    r.setSize(r.size().boundedTo(podrucje.size()));
    r.moveLeft(qBound(podrucje.left(), r.left(), podrucje.right() + 1 - r.width()));
    r.moveTop(qBound(podrucje.top(), r.top(), podrucje.bottom() + 1 - r.height()));
    return r;
}

void TfrmInheritForm::FormCreate() {
    QFont f = font();
    f.setPointSize(shellHooks().VelicinaFonta());
    setFont(f);
}

void TfrmInheritForm::FormShow() {
    const ShellHooks& h = shellHooks();
    if (const int skala = h.SkalaEkrana(); skala > 0) {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * skala / 100.0);
        setFont(f);
        resize(size() * skala / 100);
    }
    if (const QSize main = h.VelicinaGlavnogProzora(); !main.isEmpty()) {
        const QRect mjesto(50, 100, main.width() - 100, main.height() - 200);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // Inside the main window the place is that of the form's sub-window: a maximised
            // one stays so (the main window shows its windows maximised), one shown normal
            // stays inside the visible part of the window area.
            if (!sub->isMaximized() && !sub->isMinimized())
                sub->setGeometry(
                    UnutarPodrucja(mjesto, sub->parentWidget() ? sub->parentWidget()->rect() : QRect()));
        } else {
            setGeometry(mjesto);
        }
    }
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
}

void TfrmInheritForm::FormActivate() {
    shellHooks().FormaAktivirana(this);
}

void TfrmInheritForm::FormClose(TCloseAction& action) {
    shellHooks().FormaZatvorena(this);
    action = caFree;
}

void TfrmInheritForm::FormKeyDown(int&, Qt::KeyboardModifiers) {}

void TfrmInheritForm::FormKeyPress(QChar&) {}

void TfrmInheritForm::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    const ShellHooks& h = shellHooks();
    if (shift & Qt::AltModifier) {
        if (key == Qt::Key_F1)
            h.PrebaciProzor(-1);
        else if (key == Qt::Key_F2)
            h.PrebaciProzor(+1);
        return;
    }
    if (key == Qt::Key_F1)
        h.OtvoriPomoc(this, focusWidget());
}

void TfrmInheritForm::SetUpHeighDPI() {
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    if (qRound(dpi) == 96)
        return;
    for (QGroupBox* g : findChildren<QGroupBox*>())
        g->resize(g->size() * dpi / 96.0);
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setFixedHeight(qRound(c->height() * dpi / 96.0));
}

void TfrmInheritForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous() || postavljena_)
        return;
    postavljena_ = true;
    Guard([this] { FormShow(); });
}

void TfrmInheritForm::done(int r) {
    postavljena_ = false;
    QDialog::done(r);
}

void TfrmInheritForm::closeEvent(QCloseEvent* e) {
    TCloseAction action = caHide;
    bool done = false;
    Guard([&] {
        FormClose(action);
        done = true;
    });
    if (!done || action == caNone) {
        e->ignore();
        return;
    }
    if (action == caFree)
        setAttribute(Qt::WA_DeleteOnClose);
    postavljena_ = false;
    QDialog::closeEvent(e);
}

void TfrmInheritForm::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Guard([this] { FormActivate(); });
}

bool TfrmInheritForm::event(QEvent* e) {
    // As an MDI child the form is activated with its sub-window, which the window system
    // does not report to the form itself.
    if (e->type() == QEvent::ParentChange) {
        disconnect(mdiActivation_);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            mdiActivation_ = connect(sub, &QMdiSubWindow::windowStateChanged, this,
                                     [this](Qt::WindowStates before, Qt::WindowStates now) {
                                         if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                                             Guard([this] { FormActivate(); });
                                     });
    }
    return QDialog::event(e);
}

void TfrmInheritForm::keyPressEvent(QKeyEvent* e) {
    // Escape belongs to the form's own handlers, it does not close the window.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmInheritForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != this && !isAncestorOf(w)))
        return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    // A key travels up the parents when a control ignores it; the form sees it once. A form
    // created while a key is handled adds its application filter in front of the others, and
    // the application then hands the same key to the same control again: seen once as well.
    if (e == lastKey_ && e->type() == lastKeyType_ && lastReceiver_) {
        if (w != lastReceiver_ && w->isAncestorOf(lastReceiver_))
            return false;
        if (w == lastReceiver_ && ke->key() == lastKeyCode_ && ke->timestamp() == lastKeyTime_)
            return false;
    }
    lastKey_ = e;
    lastKeyType_ = e->type();
    lastKeyCode_ = ke->key();
    lastKeyTime_ = ke->timestamp();
    lastReceiver_ = w;
    int key = ke->key();
    const Qt::KeyboardModifiers shift = ke->modifiers();
    keyShift_ = shift;
    // What the form's key handlers start is the form's own work.
    ado::ActingScope acting(w);
    if (e->type() == QEvent::KeyRelease) {
        if (ke->isAutoRepeat())
            return false;
        Guard([&] { FormKeyUp(key, shift); });
        return false;
    }
    Guard([&] { FormKeyDown(key, shift); });
    if (key == 0)
        return true;
    QChar ch = key == Qt::Key_Return || key == Qt::Key_Enter
                   ? QChar('\r')
                   : (ke->text().isEmpty() ? QChar() : ke->text()[0]);
    if (ch.isNull())
        return false;
    Guard([&] { FormKeyPress(ch); });
    return ch.isNull();
}

const void* TfrmInheritForm::KljucVlasnika() const {
    return static_cast<const void*>(static_cast<const QWidget*>(this));
}

void TfrmInheritForm::DrziTransakciju(ado::TADOConnection& veza) const {
    veza.HoldTransaction(this, KljucVlasnika());
}

ado::TADOQuery* TfrmInheritForm::AddQuery(const QString& name) {
    auto* q = Own<ado::TADOQuery>(KljucVlasnika(), name);
    q->SetOwnerObject(this);
    q->SetConnection(shellHooks().connMain);
    return q;
}

ado::TDataSource* TfrmInheritForm::AddDataSource(ado::TDataSet* dataSet) {
    return Own<ado::TDataSource>(dataSet);
}

} // namespace framework
