#include "masterdata/DodaciPolja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace masterdata {

namespace {

QFormLayout* RasporedPolja(QWidget* polje) {
    QWidget* p = polje ? polje->parentWidget() : nullptr;
    return p ? qobject_cast<QFormLayout*>(p->layout()) : nullptr;
}

// A click on the caption shows its text.
class KlikNaNatpis : public QObject {
public:
    KlikNaNatpis(QLabel* natpis, std::function<QString()> tekst)
        : QObject(natpis), tekst_(std::move(tekst)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            framework::Guard([this] { framework::ShowMessage(tekst_()); });
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<QString()> tekst_;
};

} // namespace

QPushButton* GumbUzPolje(QWidget* polje, const QString& natpis, const QString& ime) {
    auto* gumb = new QPushButton(natpis);
    gumb->setObjectName(ime);
    gumb->setAutoDefault(false);
    UzPolje(polje, gumb);
    return gumb;
}

void UzPolje(QWidget* polje, QWidget* dodatak) {
    QWidget* redak = polje->parentWidget();
    // A field already in a row of its own takes the button after it; a field of a form layout
    // first gets a box holding the field and its buttons.
    auto* okvir = qobject_cast<QHBoxLayout*>(redak ? redak->layout() : nullptr);
    if (!okvir) {
        auto* novi = new QWidget;
        novi->setObjectName(QLatin1String("uz") + polje->objectName());
        okvir = new QHBoxLayout(novi);
        okvir->setContentsMargins(0, 0, 0, 0);
        if (QFormLayout* raspored = RasporedPolja(polje)) {
            // The layout hands back the field's former item: it is ours to delete.
            delete raspored->replaceWidget(polje, novi);
            // The caption stays the field's buddy.
            if (auto* natpis = qobject_cast<QLabel*>(raspored->labelForField(novi)))
                natpis->setBuddy(polje);
        }
        okvir->addWidget(polje, 1);
    }
    okvir->addWidget(dodatak);
}

void PomocNatpisa(QWidget* polje, const std::function<QString()>& tekst) {
    if (!polje)
        return;
    QWidget* red = polje;
    if (QWidget* p = polje->parentWidget(); p && p->objectName() == QLatin1String("uz") + polje->objectName())
        red = p;
    QFormLayout* raspored = RasporedPolja(red);
    auto* natpis = raspored ? qobject_cast<QLabel*>(raspored->labelForField(red)) : nullptr;
    if (!natpis)
        return;
    natpis->setObjectName(QLatin1String("lbl") + polje->objectName().mid(3));
    natpis->setCursor(Qt::WhatsThisCursor);
    natpis->installEventFilter(new KlikNaNatpis(natpis, tekst));
    const QString hint = tekst();
    natpis->setToolTip(hint);
    polje->setToolTip(hint);
}

void PomocNatpisa(QWidget* polje, const QString& tekst) {
    PomocNatpisa(polje, [tekst] { return tekst; });
}

} // namespace masterdata
