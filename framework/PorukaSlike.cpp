/*
 * Adds four hidden icon labels to a dialog's layout and later shows the one whose object name
 * equals the requested name, hiding the others.
 */
#include "framework/PorukaSlike.h"

#include <QBoxLayout>
#include <QStyle>

namespace framework {

void PorukaSlike::create(QWidget* parent, QBoxLayout* layout) {
    auto make = [&](const char* name, QStyle::StandardPixmap pixmap) {
        auto* l = new QLabel(parent);
        // The object name is the key that show() compares, exactly and with case.
        l->setObjectName(QString::fromLatin1(name));
        l->setPixmap(parent->style()->standardIcon(pixmap).pixmap(32, 32));
        l->setAlignment(Qt::AlignTop);
        l->hide();
        layout->addWidget(l);
        return l;
    };
    imgUpitnik = make("imgUpitnik", QStyle::SP_MessageBoxQuestion);
    imgUsklicnik = make("imgUsklicnik", QStyle::SP_MessageBoxWarning);
    imgInfo = make("imgInfo", QStyle::SP_MessageBoxInformation);
    imgZnakUsklicnik = make("imgZnakUsklicnik", QStyle::SP_MessageBoxCritical);
}

void PorukaSlike::show(const QString& nazivSlike) {
    // create() must have run first, since the pointers are null until then.
    for (QLabel* l : {imgUpitnik, imgUsklicnik, imgInfo, imgZnakUsklicnik})
        l->setVisible(l->objectName() == nazivSlike);
}

} // namespace framework
